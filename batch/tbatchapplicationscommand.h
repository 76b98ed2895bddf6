// The batch form of the runs and applications editor: one run's pattern
// changed under the editor's rules and saved.
#pragma once

#include <QStringList>

class TBatchApplicationsCommand
{
public:
    /// Gives the run the flags' values as the editor's cells take them (its
    /// checks, messages and related runs); a refused value stores nothing.
    static void SetApplications(const QStringList &arguments);
};
