// The batch commands that only read: the library's substances, the crops,
// the scenario locations, the projects and the runs of a project.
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
};
