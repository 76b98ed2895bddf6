/*
 * Runs the library's refresh and import from the command line; an import ends with the refresh so
 * that run statuses follow the new substance data.
 */
#include "tbatchlibrarycommands.h"

#include <batch/tbatcharguments.h>
#include <drav_units/dravactivation.h>
#include <substances/runstatusrefresh.h>

#include <QFileInfo>

void TBatchLibraryCommands::Refresh(const QStringList &arguments)
{
    // This parser has no options and only serves to reject any argument.
    TBatchArguments(QStringLiteral("refresh"), QStringLiteral("refresh")).Parse(arguments, 0, 0);
    UpdateRunStatusForAllProjects();
}

void TBatchLibraryCommands::ImportSubstances(const QStringList &arguments)
{
    TBatchArguments parsed(QStringLiteral("import-substances"),
                           QStringLiteral("import-substances SUBSTANCES.csv [METABOLITES.csv]"));
    parsed.Parse(arguments, 1, 2);
    const QStringList files = parsed.Positional();
    // An omitted metabolites file is passed as a null string.
    ImportSubstanceFiles(QFileInfo(files.at(0)).absoluteFilePath(),
                         files.size() > 1 ? QFileInfo(files.at(1)).absoluteFilePath() : QString());
    UpdateRunStatusForAllProjects();
}
