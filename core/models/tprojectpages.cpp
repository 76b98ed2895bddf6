#include "tprojectpages.h"

#include <db/tdmplovaado.h>
#include <domain/tproject.h>

#include <algorithm>

TProjectPages::TProjectPages() = default;

TProjectPages::~TProjectPages() = default;

void TProjectPages::Load()
{
    FRows.clear();
    FPageRead.clear();
    FRead.clear();
    FIDs = dmPlovaADO->Projects().GetProjectListIDs();
    FRows.assign(FIDs.size(), nullptr);
    FPageRead.assign(FIDs.size(), false);
}

TProject *TProjectPages::Project(int row)
{
    if (row < 0 || row >= Count())
        return nullptr;
    if (!FPageRead[std::size_t(row)])
        ReadPage(row);
    return FRows[std::size_t(row)];
}

void TProjectPages::ReadPage(int row)
{
    // Removed rows shift the rest: a page is the rows from the multiple of
    // its size at or below `row`, those read before left as they are (a
    // project may hold its runs and the user's pending choices).
    const int first = row - row % cPageRows;
    const int last = std::min(first + cPageRows, Count()) - 1;
    // The IDs are in ascending order: a project's row is found by its ID.
    std::vector<std::unique_ptr<TProject>> page
        = dmPlovaADO->Projects().GetProjectsWithoutRuns(ID(first), ID(last));
    for (std::unique_ptr<TProject> &project : page) {
        const auto at = std::lower_bound(FIDs.begin() + first, FIDs.begin() + last + 1, project->ID);
        const std::size_t slot = std::size_t(at - FIDs.begin());
        if (at == FIDs.begin() + last + 1 || *at != project->ID || FPageRead[slot])
            continue;
        FRows[slot] = project.get();
        FRead.push_back(std::move(project));
    }
    std::fill(FPageRead.begin() + first, FPageRead.begin() + last + 1, true);
}

void TProjectPages::RemoveRow(int row)
{
    FIDs.erase(FIDs.begin() + row);
    FRows.erase(FRows.begin() + row);
    FPageRead.erase(FPageRead.begin() + row);
}

QSet<int> TProjectPages::ListedIDs() const
{
    return QSet<int>(FIDs.begin(), FIDs.end());
}
