// The batch form of the project wizards: a new project with its runs.
#pragma once

#include <QStringList>

class TBatchOutput;

class TBatchCreateCommand
{
public:
    /// The ORBIK wizard's project (every allowed scenario of the crop for
    /// the --waterbodies types), or with --locations the user's own choice
    /// of scenarios; prints the project ID and the number of runs created.
    static void Create(const QStringList &arguments, TBatchOutput &output);
};
