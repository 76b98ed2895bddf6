// Runs from the rows of the store's run statements: the one place that
// knows which column gives which field of a run.
#pragma once

#include <memory>
#include <vector>

class TDataSet;
class TdmPlovaADO;
class TRun;

class TRunRowMapper
{
public:
    /// The columns both run statements have: identity, crop, location,
    /// water layer, method, number of applications, window, interval,
    /// lateral entry type and substance; the group code from the reference
    /// cache.
    static void ReadRun(const TDataSet &row, TRun &run);
    /// The columns of the project's listed runs (TdmPlovaADO::GetRuns) beyond
    /// those: checksum, selections and status flags.
    static void ReadListing(const TDataSet &row, TRun &run);

    /// The runs of the project's run list (TdmPlovaADO::OpenRuns), in its
    /// order, each with its scheme, group code and the emergence and
    /// harvest days of its scenario (harvest above 365 in the next year),
    /// for the runs editor: two reads, whatever the number of runs.
    static std::vector<std::unique_ptr<TRun>> RunsToEdit(TdmPlovaADO &module, int projectID);
};
