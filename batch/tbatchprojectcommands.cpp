#include "tbatchprojectcommands.h"

#include <batch/tbatcharguments.h>
#include <batch/tbatchlookup.h>
#include <batch/tbatchmessages.h>
#include <batch/tbatchoutput.h>
#include <commands/projectcommands.h>
#include <commands/reportfile.h>
#include <domain/taggregationlist.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <export/tprojectexport.h>
#include <substances/substancestates.h>
#include <util/eplovaerror.h>
#include <util/messages.h>

#include <QFile>
#include <QSet>

namespace {

const QString cExportUsage = QStringLiteral(
    "export PROJECT [--przm yes|no] [--macro yes|no] [--single-application yes|no] [--overwrite yes|no]");

// The project overview as the export command needs it, on one project
// loaded from the store; the options dialog's answers come from the flags.
class TBatchOverview : public TProjectExport::IOverview
{
public:
    TBatchOverview(std::unique_ptr<TProject> project, std::optional<bool> przm, std::optional<bool> macro)
        : FProject(std::move(project))
        , FPRZM(przm)
        , FMACRO(macro)
    {}

    bool IsModified() const override { return false; }
    void SaveModified() override {}
    TProject *CurrentProject() const override { return FProject.get(); }
    int CurrentRow() const override { return 0; }

    // The library's problem list is a window of its own: the tool names the substance.
    bool CheckSubstanceComplete(const QString &substanceGUID) const override
    {
        return ::CheckSubstanceComplete(substanceGUID, [this] {
            ShowErrorBox(
                QStringLiteral("The substance data of %1 are incomplete.").arg(FProject->GetSubstanceName()));
        });
    }

    std::optional<TExportOptions> ChooseOptions(const TProject &project) override
    {
        TExportOptions options = TProjectExport::OfferedOptions(project);
        options.PRZM = Chosen(FPRZM, options.PRZM, QStringLiteral("PRZM"));
        options.MACRO = Chosen(FMACRO, options.MACRO, QStringLiteral("MACRO"));
        return options;
    }

    void Reload(int) override {}

private:
    // The dialog offers a model only when it is installed and the project
    // has runs for it.
    static bool Chosen(std::optional<bool> wanted, bool offered, const QString &model)
    {
        if (wanted.value_or(offered) && !offered)
            throw EPlovaError(QStringLiteral("%1 input cannot be created for this project.").arg(model));
        return wanted.value_or(offered);
    }

    std::unique_ptr<TProject> FProject;
    const std::optional<bool> FPRZM;
    const std::optional<bool> FMACRO;
};

/// Why an export that ended without an error wrote nothing, for a script:
/// empty when it wrote the files or has shown its reason.
QString NotWrittenMessage(TExportOutcome outcome, const QString &project)
{
    switch (outcome) {
    case TExportOutcome::CopyKept:
        return QStringLiteral("Project not exported: the single application project %1_1AP exists and is "
                              "not overwritten.")
            .arg(project);
    case TExportOutcome::FilesKept:
        return QStringLiteral("Project not exported: the files of its earlier export are kept.");
    case TExportOutcome::Cancelled:
        return QStringLiteral("Project not exported.");
    case TExportOutcome::Refused:
    case TExportOutcome::Exported:
        break;
    }
    return QString();
}

} // namespace

void TBatchProjectCommands::Select(const QStringList &arguments)
{
    TBatchArguments parsed(
        QStringLiteral("select"),
        QStringLiteral("select PROJECT (RUN... | --all) [--export yes|no] [--report yes|no]"));
    parsed.AddFlag(QStringLiteral("all"));
    parsed.AddOption(QStringLiteral("export"), QStringLiteral("yes|no"));
    parsed.AddOption(QStringLiteral("report"), QStringLiteral("yes|no"));
    parsed.Parse(arguments, 1, -1);
    QStringList runs = parsed.Positional();
    const QString projectName = runs.takeFirst();
    if (runs.isEmpty() == !parsed.IsSet(QStringLiteral("all")))
        parsed.Fail(QStringLiteral("name the runs or give --all"));
    // One selection serves the export and the report.
    const std::optional<bool> forExport = parsed.YesNo(QStringLiteral("export"));
    const std::optional<bool> forReport = parsed.YesNo(QStringLiteral("report"));
    if (!forExport && !forReport)
        parsed.Fail(QStringLiteral("--export or --report is required"));
    if (forExport && forReport && *forExport != *forReport)
        parsed.Fail(QStringLiteral("runs go into the export and the report together"));
    const bool selected = forExport.value_or(forReport.value_or(false));

    const std::unique_ptr<TProject> project = FindProject(projectName);
    QSet<int> wanted;
    for (const QString &run : runs) {
        bool isNumber = false;
        const int id = run.toInt(&isNumber);
        if (!isNumber)
            parsed.Fail(QStringLiteral("a run is named by its RunID, not '%1'").arg(run));
        if (!project->GetRun(id))
            throw EPlovaError(
                QStringLiteral("Run %1 is not a run of project %2").arg(run, project->GetName()));
        wanted.insert(id);
    }
    // The overview's run list: every run listed, so none is removed.
    TListedRuns listed;
    const TAggregationList &projectRuns = *project->Runs;
    for (int i = projectRuns.getFirstIndex(); i <= projectRuns.getLastIndex(); ++i) {
        const TRun &run = *projectRuns.getItemAs<TRun>(i);
        const bool chosen = wanted.isEmpty() || wanted.contains(run.RunID);
        listed.insert(run.RunID, chosen ? selected : run.SelectedForExport);
    }
    SaveListedRuns(*project, listed);
}

void TBatchProjectCommands::Export(const QStringList &arguments, TBatchMessages &messages)
{
    TBatchArguments parsed(QStringLiteral("export"), cExportUsage);
    for (const char *option : {"przm", "macro", "single-application", "overwrite"})
        parsed.AddOption(QLatin1String(option), QStringLiteral("yes|no"));
    parsed.Parse(arguments, 1, 1);
    const std::optional<bool> overwrite = parsed.YesNo(QStringLiteral("overwrite"));
    messages.Answer(QStringLiteral("You have defined runs with multiple applications"),
                    QStringLiteral("single-application"), parsed.YesNo(QStringLiteral("single-application")));
    messages.Answer(QStringLiteral("New single applcitions project with the name"),
                    QStringLiteral("overwrite"), overwrite);
    messages.Answer(QStringLiteral("Are you sure you want to overwrite existing input files"),
                    QStringLiteral("overwrite"), overwrite);

    std::unique_ptr<TProject> project = FindProject(parsed.Positional().at(0));
    const QString name = project->GetName();
    TBatchOverview overview(std::move(project), parsed.YesNo(QStringLiteral("przm")),
                            parsed.YesNo(QStringLiteral("macro")));
    const TExportOutcome outcome = TProjectExport(overview, TExportWriters::Standard()).Execute();
    if (outcome == TExportOutcome::Exported)
        return;
    // A script tells an export from none by the exit code.
    const QString notWritten = NotWrittenMessage(outcome, name);
    if (notWritten.isEmpty())
        messages.Failed();
    else
        ShowErrorBox(notWritten);
}

void TBatchProjectCommands::Report(const QStringList &arguments, TBatchOutput &output)
{
    TBatchArguments parsed(QStringLiteral("report"), QStringLiteral("report PROJECT [--output FILE]"));
    parsed.AddOption(QStringLiteral("output"), QStringLiteral("FILE"));
    parsed.Parse(arguments, 1, 1);
    const std::unique_ptr<TProject> project = FindProject(parsed.Positional().at(0));
    const QString reportName = ExistingReportName(*project);
    QFile report(reportName);
    if (!report.open(QIODevice::ReadOnly))
        throw EPlovaError(QStringLiteral("Cannot read file %1: %2").arg(reportName, report.errorString()));
    const QByteArray text = report.readAll();
    if (!parsed.IsSet(QStringLiteral("output"))) {
        // The report is Latin-1 text.
        output.Text({QStringLiteral("Path"), QStringLiteral("Report")},
                    QJsonObject{{QStringLiteral("Path"), reportName},
                                {QStringLiteral("Report"), QString::fromLatin1(text)}},
                    text);
        return;
    }
    QFile copy(parsed.Value(QStringLiteral("output")));
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate) || copy.write(text) != text.size())
        throw EPlovaError(
            QStringLiteral("Cannot write file %1: %2").arg(copy.fileName(), copy.errorString()));
}
