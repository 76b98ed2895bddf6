// The batch commands on stored projects: the run selection, the export of
// the model inputs, the project report and the check of a project's files.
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
    /// The overview's export of each project named (or --all): the
    /// questions it asks are answered by --single-application and
    /// --overwrite, its outputs chosen by --przm and --macro (by default what
    /// the options dialog offers). Several projects: a line for each and a
    /// summary; the tool fails when one was not exported. A project that
    /// --all listed and that is gone by its turn (a single-application copy
    /// this call replaced) has no line.
    static void Export(const QStringList &arguments, TBatchMessages &messages, TBatchOutput &output);
    /// The report the last export wrote, on standard output (with --json
    /// its path and text) or copied to --output FILE. Several projects (or
    /// --all): a line for each, their reports copied into --output DIR.
    static void Report(const QStringList &arguments, TBatchMessages &messages, TBatchOutput &output);
    /// Checks the project's files against its provenance record and what
    /// the program gives for its inputs now: prints "agrees", or every
    /// difference and then fails.
    static void Verify(const QStringList &arguments, TBatchOutput &output);
};
