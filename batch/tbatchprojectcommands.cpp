#include "tbatchprojectcommands.h"

#include <batch/ebatchusage.h>
#include <batch/tbatcharguments.h>
#include <batch/tbatchlookup.h>
#include <batch/tbatchmessages.h>
#include <batch/tbatchoutput.h>
#include <commands/projectcommands.h>
#include <commands/reportfile.h>
#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <export/tprojectexport.h>
#include <export/tprojectverification.h>
#include <substances/substancestates.h>
#include <util/eplovaerror.h>
#include <util/messages.h>

#include <cstdio>
#include <functional>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QVector>

namespace {

const QString cExportUsage = QStringLiteral(
    "export (PROJECT... | --all) [--przm yes|no] [--macro yes|no] [--single-application yes|no]\n"
    "       [--overwrite yes|no]");
const QString cReportUsage = QStringLiteral("report (PROJECT... | --all) [--output FILE|DIR]");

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

    // The project comes straight from the store and is not edited here, so there is nothing to
    // save, and SaveModified and Reload can stay empty.
    bool IsModified() const override { return false; }
    void SaveModified() override {}
    TProject *CurrentProject() const override { return FProject.get(); }
    int CurrentRow() const override { return 0; }

    // The library's problem list is a window of its own: the tool names the substance.
    bool CheckSubstanceComplete(const QString &substanceGUID) const override
    {
        const TSubstanceUse use = SubstanceUse(substanceGUID);
        if (use == TSubstanceUse::Unknown)
            ShowErrorBox(UnknownSubstanceText());
        else if (use == TSubstanceUse::Incomplete)
            ShowErrorBox(
                QStringLiteral("The substance data of %1 are incomplete.").arg(FProject->GetSubstanceName()));
        return use == TSubstanceUse::Exportable;
    }

    std::optional<TExportOptions> ChooseOptions(const TProject &project) override
    {
        // Starts from what the dialog would offer, so options without a flag here keep their
        // offered value.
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

QByteArray ReadReport(const QString &reportName)
{
    QFile report(reportName);
    if (!report.open(QIODevice::ReadOnly))
        throw EPlovaError(QStringLiteral("Cannot read file %1: %2").arg(reportName, report.errorString()));
    return report.readAll();
}

void CopyReport(const QString &reportName, const QString &target)
{
    const QByteArray text = ReadReport(reportName);
    QFile copy(target);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate) || copy.write(text) != text.size())
        throw EPlovaError(
            QStringLiteral("Cannot write file %1: %2").arg(copy.fileName(), copy.errorString()));
}

/// A project as the command line names it, and as its line shows it.
struct TNamedProject
{
    QString Key;
    QString Shown;
    /// Listed by --all: its ID is the key.
    bool Listed = false;
};

/// PROJECT... or, with --all, every stored project (by ID, shown by name),
/// from the project list alone: each is loaded when its turn comes.
QVector<TNamedProject> ProjectNames(const TBatchArguments &parsed)
{
    const QStringList named = parsed.Positional();
    if (named.isEmpty() == !parsed.IsSet(QStringLiteral("all")))
        parsed.Fail(QStringLiteral("name the projects or give --all"));
    QVector<TNamedProject> projects;
    for (const QString &name : named)
        projects.push_back({name, name});
    if (named.isEmpty()) {
        for (const TProjectStore::TListedProject &listed : dmPlovaADO->Projects().GetProjectList())
            projects.push_back({QString::number(listed.ID), listed.Caption, true});
    }
    return projects;
}

/// The project `named`; null when --all listed it and it is gone since
/// (a single-application copy that an export of this call replaced).
/// Throws EPlovaError when a project named on the command line is not found.
std::unique_ptr<TProject> LoadProject(const TNamedProject &named)
{
    return named.Listed ? dmPlovaADO->Projects().GetProject(named.Key.toInt()) : FindProject(named.Key);
}

enum class TProjectResult { Done, Refused };

using TOneProject = std::function<TProjectResult(std::unique_ptr<TProject>)>;

/// `one` for each project: one project as a command of its own (its failure
/// the tool's); several, or --all, going on past a refused or failed one,
/// with a line for each and a summary on standard output, progress on
/// standard error when that is a terminal, and the tool failing when any did.
/// A project --all listed that is gone by its turn has no line.
void EachProject(const QVector<TNamedProject> &projects, const TBatchArguments &parsed,
                 TBatchMessages &messages, TBatchOutput &output, const QString &done, const TOneProject &one)
{
    if (projects.size() == 1 && !parsed.IsSet(QStringLiteral("all"))) {
        if (one(LoadProject(projects.first())) != TProjectResult::Done && !messages.ErrorShown())
            messages.Failed();
        return;
    }
    const bool terminal = isatty(STDERR_FILENO);
    QJsonArray rows;
    int succeeded = 0;
    for (int i = 0; i < int(projects.size()); ++i) {
        const TNamedProject &project = projects[i];
        QString result = done;
        QString message;
        try {
            std::unique_ptr<TProject> loaded = LoadProject(project);
            if (!loaded)
                continue;
            if (terminal)
                std::fprintf(stderr, "[%d/%d] %s\n", i + 1, int(projects.size()),
                             project.Shown.toLocal8Bit().constData());
            if (one(std::move(loaded)) != TProjectResult::Done)
                result = QStringLiteral("refused");
        } catch (const EBatchUsage &) {
            // A question without its flag stops every project alike.
            throw;
        } catch (const std::exception &error) {
            result = QStringLiteral("failed");
            message = ExceptionMessage(error);
            ShowErrorBox(message);
        }
        if (result == done)
            ++succeeded;
        rows.append(QJsonObject{{QStringLiteral("Project"), project.Shown},
                                {QStringLiteral("Result"), result},
                                {QStringLiteral("Message"), message.section(QLatin1Char('\n'), 0, 0)}});
    }
    output.Rows({QStringLiteral("Project"), QStringLiteral("Result"), QStringLiteral("Message")}, rows);
    std::fprintf(stderr, "%d of %d projects %s.\n", succeeded, int(rows.size()),
                 done.toLocal8Bit().constData());
    if (succeeded < rows.size())
        messages.Failed();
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

void TBatchProjectCommands::Export(const QStringList &arguments, TBatchMessages &messages,
                                   TBatchOutput &output)
{
    TBatchArguments parsed(QStringLiteral("export"), cExportUsage);
    parsed.AddFlag(QStringLiteral("all"));
    for (const char *option : {"przm", "macro", "single-application", "overwrite"})
        parsed.AddOption(QLatin1String(option), QStringLiteral("yes|no"));
    parsed.Parse(arguments, 0, -1);
    const QVector<TNamedProject> projects = ProjectNames(parsed);
    const std::optional<bool> overwrite = parsed.YesNo(QStringLiteral("overwrite"));
    messages.Answer(QStringLiteral("You have defined runs with multiple applications"),
                    QStringLiteral("single-application"), parsed.YesNo(QStringLiteral("single-application")));
    messages.Answer(QStringLiteral("New single applcitions project with the name"),
                    QStringLiteral("overwrite"), overwrite);
    messages.Answer(QStringLiteral("Are you sure you want to overwrite existing input files"),
                    QStringLiteral("overwrite"), overwrite);
    const std::optional<bool> przm = parsed.YesNo(QStringLiteral("przm"));
    const std::optional<bool> macro = parsed.YesNo(QStringLiteral("macro"));

    const auto exportOne = [&](std::unique_ptr<TProject> project) {
        const QString name = project->GetName();
        TBatchOverview overview(std::move(project), przm, macro);
        TNotices notices;
        TExportOutcome outcome = TExportOutcome::Exported;
        notices.ShowAfter(
            [&] { outcome = TProjectExport(overview, TExportWriters::Standard()).Execute(notices); });
        if (outcome == TExportOutcome::Exported)
            return TProjectResult::Done;
        // A script tells an export from none by the exit code.
        const QString notWritten = NotWrittenMessage(outcome, name);
        if (!notWritten.isEmpty())
            ShowErrorBox(notWritten);
        return TProjectResult::Refused;
    };
    EachProject(projects, parsed, messages, output, QStringLiteral("exported"), exportOne);
}

void TBatchProjectCommands::Report(const QStringList &arguments, TBatchMessages &messages,
                                   TBatchOutput &output)
{
    TBatchArguments parsed(QStringLiteral("report"), cReportUsage);
    parsed.AddFlag(QStringLiteral("all"));
    parsed.AddOption(QStringLiteral("output"), QStringLiteral("FILE|DIR"));
    parsed.Parse(arguments, 0, -1);
    const QVector<TNamedProject> projects = ProjectNames(parsed);
    if (parsed.IsSet(QStringLiteral("all")) || projects.size() > 1) {
        // Several reports: each one's path, or a copy of each in the folder.
        const QString folder = parsed.Value(QStringLiteral("output"));
        EachProject(projects, parsed, messages, output, QStringLiteral("reported"),
                    [&](std::unique_ptr<TProject> project) {
                        const QString reportName = ExistingReportName(*project);
                        if (!folder.isEmpty())
                            CopyReport(reportName, QDir(folder).filePath(QFileInfo(reportName).fileName()));
                        return TProjectResult::Done;
                    });
        return;
    }
    const std::unique_ptr<TProject> project = FindProject(projects.first().Key);
    const QString reportName = ExistingReportName(*project);
    if (parsed.IsSet(QStringLiteral("output"))) {
        CopyReport(reportName, parsed.Value(QStringLiteral("output")));
        return;
    }
    const QByteArray text = ReadReport(reportName);
    // The report is Latin-1 text.
    output.Text({QStringLiteral("Path"), QStringLiteral("Report")},
                QJsonObject{{QStringLiteral("Path"), reportName},
                            {QStringLiteral("Report"), QString::fromLatin1(text)}},
                text);
}

void TBatchProjectCommands::Verify(const QStringList &arguments, TBatchOutput &output)
{
    TBatchArguments parsed(QStringLiteral("verify"), QStringLiteral("verify PROJECT"));
    parsed.Parse(arguments, 1, 1);
    const std::unique_ptr<TProject> project = FindProject(parsed.Positional().at(0));
    const std::vector<TProjectVerification::TDifference> differences = TProjectVerification::Verify(*project);
    QJsonArray rows;
    QByteArray text = differences.empty() ? QByteArrayLiteral("agrees\n") : QByteArray();
    for (const TProjectVerification::TDifference &difference : differences) {
        rows.append(QJsonObject{{QStringLiteral("Kind"), difference.Kind},
                                {QStringLiteral("Subject"), difference.Subject},
                                {QStringLiteral("Detail"), difference.Detail}});
        text += QStringLiteral("%1\t%2\t%3\n")
                    .arg(difference.Kind, difference.Subject, difference.Detail)
                    .toUtf8();
    }
    output.Text({QStringLiteral("Project"), QStringLiteral("Agrees"), QStringLiteral("Differences")},
                QJsonObject{{QStringLiteral("Project"), project->GetName()},
                            {QStringLiteral("Agrees"), differences.empty()},
                            {QStringLiteral("Differences"), rows}},
                text);
    if (!differences.empty())
        throw EPlovaError(QStringLiteral("The project %1 does not agree with its export: %2 differences.")
                              .arg(project->GetName())
                              .arg(differences.size()));
}
