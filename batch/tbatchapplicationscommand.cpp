#include "tbatchapplicationscommand.h"

#include <batch/tbatcharguments.h>
#include <batch/tbatchlookup.h>
#include <commands/trunseditor.h>
#include <domain/tproject.h>
#include <util/eplovaerror.h>

#include <utility>

namespace {

const QString cUsage
    = QStringLiteral("set-applications PROJECT RUN [--method M] [--count N] [--first DD-Mmm]\n"
                     "       [--last DD-Mmm] [--interval DAYS] [--rate KG_HA] [--depth CM]");

/// The run grid's cells the flags enter.
const std::pair<const char *, int> cRunCells[] = {{"method", rcMethod},
                                                  {"count", rcNrOfAppls},
                                                  {"first", rcFirstDay},
                                                  {"last", rcLastDay},
                                                  {"interval", rcMinInterval}};

int RunIndex(const TRunsEditor &editor, const QString &run, const TProject &project)
{
    bool isNumber = false;
    const int id = run.toInt(&isNumber);
    for (int i = 0; isNumber && i < editor.RunCount(); ++i) {
        if (editor.Run(i).RunID == id)
            return i;
    }
    throw EPlovaError(QStringLiteral("Run %1 is not a run of project %2").arg(run, project.GetName()));
}

} // namespace

void TBatchApplicationsCommand::SetApplications(const QStringList &arguments)
{
    TBatchArguments parsed(QStringLiteral("set-applications"), cUsage);
    for (const auto &[option, column] : cRunCells)
        parsed.AddOption(QLatin1String(option), QStringLiteral("VALUE"));
    parsed.AddOption(QStringLiteral("rate"), QStringLiteral("KG_HA"));
    parsed.AddOption(QStringLiteral("depth"), QStringLiteral("CM"));
    parsed.Parse(arguments, 2, 2);
    const std::unique_ptr<TProject> project = FindProject(parsed.Positional().at(0));
    // The editor does not let these be edited in a single-application project.
    if (project->SingleApp()
        && (parsed.IsSet(QStringLiteral("count")) || parsed.IsSet(QStringLiteral("interval"))))
        throw EPlovaError(QStringLiteral("The number of applications and the minimum interval of the single "
                                         "application project %1 cannot be changed.")
                              .arg(project->GetName()));
    TRunsEditor editor;
    editor.LoadRuns(project->ID);
    const int index = RunIndex(editor, parsed.Positional().at(1), *project);

    // The whole new pattern is checked once, as one edit of the run's row.
    QMap<int, QString> edits;
    for (const auto &[option, column] : cRunCells) {
        if (parsed.IsSet(QLatin1String(option)))
            edits.insert(column, parsed.Value(QLatin1String(option)));
    }
    QStringList row = editor.RunRow(index);
    // The editor has shown why: nothing is stored.
    if (!TRunsEditor::CheckRunEdits(row, edits))
        return;
    if (!edits.isEmpty())
        editor.UpdateRunsWithSameGroupCode(index, row);

    if (parsed.IsSet(QStringLiteral("rate")) || parsed.IsSet(QStringLiteral("depth"))) {
        QVector<QStringList> applications = TRunsEditor::ApplicationRows(editor.Run(index));
        for (QStringList &application : applications) {
            if (parsed.IsSet(QStringLiteral("rate")))
                application[acRate] = parsed.Value(QStringLiteral("rate"));
            if (parsed.IsSet(QStringLiteral("depth")))
                application[acDepth] = parsed.Value(QStringLiteral("depth"));
        }
        if (!editor.UpdateApplications(index, applications))
            return;
    }
    if (editor.Modified())
        editor.Save();
}
