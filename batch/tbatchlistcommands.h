// The batch commands that only read: the library's substances, the crops,
// the scenario locations, the projects, the runs of a project and the
// reference tables.
#pragma once

#include <QStringList>

class TBatchOutput;

class TBatchListCommands
{
public:
    static void Substances(const QStringList &arguments, TBatchOutput &output);
    static void Crops(const QStringList &arguments, TBatchOutput &output);
    static void Locations(const QStringList &arguments, TBatchOutput &output);
    static void Projects(const QStringList &arguments, TBatchOutput &output);
    static void Runs(const QStringList &arguments, TBatchOutput &output);
    /// Every reference table: status, the version of its rows, count and
    /// checksum as it holds them now, whether they are as recorded, and
    /// for a provisional table what that means for results.
    static void ReferenceData(const QStringList &arguments, TBatchOutput &output);
};
