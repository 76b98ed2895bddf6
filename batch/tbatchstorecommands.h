// The batch form of the overview's copy and removal of projects and runs,
// with the example-project rules.
#pragma once

#include <QStringList>

class TBatchMessages;

class TBatchStoreCommands
{
public:
    /// Copies PROJECT as NEWNAME (description by default as the copy
    /// dialog proposes it).
    static void Copy(const QStringList &arguments);
    /// Removes PROJECT, or the named runs of it (all of its runs: the whole
    /// project); the overview's questions are answered by --confirm.
    static void Remove(const QStringList &arguments, TBatchMessages &messages);
};
