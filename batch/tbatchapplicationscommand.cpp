/*
 * Changes one run of a project through TRunsEditor. The flags go two ways: those in cPatternFlags
 * are gathered into one TPatternInput and checked and applied together, while --rate and --depth
 * are read on their own and written to the run's applications. The order is parse, find the
 * project, load its runs, check, update, save. Both updates work on the same editor, and Save
 * comes last, so a refusal or exception before it ends the command without reaching Save.
 */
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

/// The pattern cells the flags enter.
const std::pair<const char *, TPatternField> cPatternFlags[] = {{"method", TPatternField::Method},
                                                                {"count", TPatternField::NrOfAppls},
                                                                {"first", TPatternField::FirstDay},
                                                                {"last", TPatternField::LastDay},
                                                                {"interval", TPatternField::MinInterval}};

// Finds the row by RunID, not by position: with runs 12, 15 and 20 loaded, "15" gives index 1.
// Text that is no int, or an ID that is not among the loaded runs, ends in the exception, so a
// returned index is a valid row.
int RunIndex(const TRunsEditor &editor, const QString &run, const TProject &project)
{
    bool isNumber = false;
    const int id = run.toInt(&isNumber);
    // isNumber belongs in the condition: toInt gives 0 on failure, and that 0 must not be compared
    // with the run IDs.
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
    for (const auto &[option, field] : cPatternFlags)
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
    TPatternInput input;
    for (const auto &[option, field] : cPatternFlags) {
        if (parsed.IsSet(QLatin1String(option)))
            input.Read(field, parsed.Value(QLatin1String(option)));
    }
    TDefaultPatterns::TPattern pattern;
    const TEditCheck check = editor.CheckRunEdit(index, input, pattern);
    // The errors mark the command failed: nothing is stored.
    check.Show();
    // A refused pattern also drops a --rate or --depth given with it.
    if (!check.Accepted())
        return;
    if (!input.IsEmpty())
        editor.UpdateRunsWithSameGroupCode(index, pattern).Show();

    const bool rate = parsed.IsSet(QStringLiteral("rate"));
    const bool depth = parsed.IsSet(QStringLiteral("depth"));
    if (rate || depth) {
        // Read after the pattern update, so the list is that of the run as just edited. index must
        // still point at the same run here.
        std::vector<TApplicationValues> applications = TRunsEditor::ApplicationValues(editor.Run(index));
        // The 0 is never used, as the loop tests the same flag. With only --rate 1.5, each
        // application gets that rate and keeps its own Depi.
        const double newRate = rate ? editor.ReadRate(parsed.Value(QStringLiteral("rate"))) : 0;
        const double newDepth = depth ? editor.ReadDepth(parsed.Value(QStringLiteral("depth"))) : 0;
        for (TApplicationValues &application : applications) {
            if (rate)
                application.Rate = newRate;
            if (depth)
                application.Depi = newDepth;
        }
        editor.UpdateApplications(index, applications);
    }
    if (editor.Modified())
        editor.Save();
}
