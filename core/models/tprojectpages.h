// The overview's projects, read a page at a time: the IDs of the whole list
// at once, a project's own row when its row is first asked for, together
// with the rows around it. A store of many projects then shows its list
// without reading every project first.
#pragma once

#include <QSet>

#include <memory>
#include <vector>

class TProject;

class TProjectPages
{
public:
    /// Rows read together: about what a grid shows and measures at once.
    static constexpr int cPageRows = 200;

    TProjectPages();
    ~TProjectPages();

    /// Reads the listed IDs again, releasing every project read before.
    void Load();
    /// The listed rows, in the order of the project list.
    int Count() const { return int(FIDs.size()); }
    int ID(int row) const { return FIDs[std::size_t(row)]; }
    /// The project of `row`, its page read when not yet; null outside the
    /// rows and for a project gone from the store since the IDs were read.
    /// Throws EPlovaError when the store fails.
    TProject *Project(int row);
    /// Takes the row out of the list; a project read stays (Read()).
    void RemoveRow(int row);
    /// The IDs still listed.
    QSet<int> ListedIDs() const;
    /// Every project read so far, removed rows' included.
    const std::vector<std::unique_ptr<TProject>> &Read() const { return FRead; }

private:
    void ReadPage(int row);

    std::vector<int> FIDs;
    /// Per row: its project, null until read (or gone).
    std::vector<TProject *> FRows;
    /// Per row: whether its page was read.
    std::vector<bool> FPageRead;
    std::vector<std::unique_ptr<TProject>> FRead;
};
