// The batch commands on one stored project: the run selection, the export
// of the model inputs, the project report and the check of its files.
#pragma once

#include <QStringList>

class TBatchMessages;
class TBatchOutput;

class TBatchProjectCommands
{
public:
    /// Selects the given runs (or --all) for the export and report, or takes
    /// them out with "no"; every run is stored in one transaction.
    static void Select(const QStringList &arguments);
    /// The overview's export: the questions it asks are answered by
    /// --single-application and --overwrite, its outputs chosen by --przm
    /// and --macro (by default what the options dialog offers).
    static void Export(const QStringList &arguments, TBatchMessages &messages);
    /// The report the last export wrote, on standard output (with --json
    /// its path and text) or copied to --output FILE.
    static void Report(const QStringList &arguments, TBatchOutput &output);
    /// Checks the project's files against its provenance record and what
    /// the program gives for its inputs now: prints "agrees", or every
    /// difference and then fails.
    static void Verify(const QStringList &arguments, TBatchOutput &output);
};
