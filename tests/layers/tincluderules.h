// The folders of the source tree as layers, read from the layer table, and
// the one rule over them: a folder includes only folders below it, besides
// the upward edges the table names with their reasons.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class TIncludeRules
{
public:
    /// Reads the table. Throws std::runtime_error naming the line of a fault:
    /// a folder listed twice, an edge without a reason or between folders the
    /// table does not list, a line it cannot read.
    explicit TIncludeRules(const QString &table);
    /// The table from a file; throws as the constructor, or when it cannot be read.
    static TIncludeRules FromFile(const QString &path);

    /// Every fault of the tree at `sourceDir`, in path order: an include of a
    /// .cpp or .h the table does not allow ("file:line: ..."), a source file
    /// in a folder the table does not list, and an upward edge of the table
    /// that no include needs any more. Build folders (holding CMakeCache.txt)
    /// and hidden folders are not read.
    QStringList Violations(const QString &sourceDir) const;

private:
    struct TEdge
    {
        QString From;
        QString To;
        int Line;
    };

    void ReadLine(const QString &line, int number);
    /// The longest listed folder holding `relativePath`; empty when none does.
    QString FolderOf(const QString &relativePath) const;
    /// The tree-relative path of the file an include names, empty when the
    /// file is outside the tree (Qt, the C++ library, generated files).
    QString IncludedFile(const QString &sourceDir, const QString &includingFile, bool quoted,
                         const QString &name) const;
    bool Allows(const QString &from, const QString &to) const;
    void CheckFile(const QString &sourceDir, const QString &relativePath, QStringList &violations,
                   QSet<QString> &usedEdges) const;

    QStringList FRoots;
    QHash<QString, int> FLayerOf;
    QList<TEdge> FUpward;
};
