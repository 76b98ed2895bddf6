// Entry of plova-batch: the program's commands without windows, on the same
// program folder, database, settings and substance library.
#include <DBUpdater/upgradeatstartup.h>
#include <batch/batchhelp.h>
#include <batch/ebatchusage.h>
#include <batch/tbatchapplicationscommand.h>
#include <batch/tbatchcreatecommand.h>
#include <batch/tbatchdriftcommand.h>
#include <batch/tbatchlibrarycommands.h>
#include <batch/tbatchlistcommands.h>
#include <batch/tbatchmessages.h>
#include <batch/tbatchoutput.h>
#include <batch/tbatchprojectcommands.h>
#include <batch/tbatchsession.h>
#include <batch/tbatchstorecommands.h>
#include <batch/tbatchupdatelog.h>
#include <db/tdatabasestore.h>
#include <db/tteamstoresetup.h>
#include <startup/startup.h>
#include <util/eplovaerror.h>
#include <util/messages.h>
#include <util/process.h>

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <functional>
#include <map>

namespace {

// Exit codes for calling scripts: 1 means the command was understood but failed, 2 that the
// command line must change, which includes a question whose answering flag was not given.
constexpr int cDone = 0;
constexpr int cFailed = 1;
constexpr int cUsage = 2;

// Printed as it stands, but also parsed by CommandHelp: an entry is indented by exactly two
// spaces, its continuation by three or more. An entry with other indentation would not be found by
// `help COMMAND`. The names must match the keys of the two command maps below.
const char cCommands[] = "Commands:\n"
                         "  substances\n"
                         "  crops\n"
                         "  locations [--crop CROP]\n"
                         "  projects\n"
                         "  runs PROJECT\n"
                         "  create NAME --substance CODE|GUID --crop CROP [--waterbodies D,P,S]\n"
                         "         [--locations L1,L2,...] [--description TEXT] [--path DIR]\n"
                         "  copy PROJECT NEWNAME [--description TEXT]\n"
                         "  remove PROJECT [RUN...] [--confirm yes|no]\n"
                         "  set-applications PROJECT RUN [--method M] [--count N] [--first DD-Mmm]\n"
                         "         [--last DD-Mmm] [--interval DAYS] [--rate KG_HA] [--depth CM]\n"
                         "  select PROJECT (RUN... | --all) [--export yes|no] [--report yes|no]\n"
                         "  export (PROJECT... | --all) [--przm yes|no] [--macro yes|no]\n"
                         "         [--single-application yes|no] [--overwrite yes|no]\n"
                         "  report (PROJECT... | --all) [--output FILE|DIR]\n"
                         "  verify PROJECT\n"
                         "  drift --crop CROP --method METHOD --applications N --rate G_HA --water LAYER\n"
                         "        [--crop-distance M] [--bank-distance M]\n"
                         "  refdata\n"
                         "  refresh\n"
                         "  import-substances SUBSTANCES.csv [METABOLITES.csv]\n"
                         "Team store (the server's administrator):\n"
                         "  init-store\n"
                         "  grant-user NAME\n"
                         "  upgrade-store";

// The commands that only read the store: their start writes nothing to it
// (verify's derivation is rolled back, so it changes no row either).
const QStringList cReadOnlyCommands{QStringLiteral("substances"), QStringLiteral("crops"),
                                    QStringLiteral("locations"),  QStringLiteral("projects"),
                                    QStringLiteral("runs"),       QStringLiteral("drift"),
                                    QStringLiteral("refdata"),    QStringLiteral("verify")};

// Holds references to locals of Run and to the message service, so it is valid only during the
// call; a command must not store it.
struct TCommandContext
{
    const QStringList &Arguments;
    TBatchOutput &Output;
    TBatchMessages &Messages;
};

using TCommand = std::function<void(const TCommandContext &)>;

// The commands that set up a team store work on the bare database: no
// start-up steps, no schema check.
using TStoreCommand = std::function<void(const QStringList &arguments, const TDatabaseStore &store)>;

// Built on the first call and kept for the process. Returning the same map each time is what lets
// Run compare an iterator from one call with end() from another.
const std::map<QString, TStoreCommand> &StoreCommands()
{
    static const std::map<QString, TStoreCommand> commands{
        {QStringLiteral("init-store"),
         [](const QStringList &arguments, const TDatabaseStore &store) {
             // Arguments are checked before the store is touched, so a mistyped call changes
             // nothing.
             if (!arguments.isEmpty())
                 throw EBatchUsage(QStringLiteral("init-store takes no arguments."));
             TTeamStoreSetup::InitStore(store);
             std::printf("The team store %s is set up.\n", store.Database().toLocal8Bit().constData());
         }},
        {QStringLiteral("grant-user"),
         [](const QStringList &arguments, const TDatabaseStore &store) {
             // Exactly one name: both a missing and a second argument are refused, so no extra
             // name is silently skipped.
             if (arguments.size() != 1)
                 throw EBatchUsage(QStringLiteral("grant-user takes one user name."));
             TTeamStoreSetup::GrantUser(store, arguments.first());
         }},
        {QStringLiteral("upgrade-store"),
         [](const QStringList &arguments, const TDatabaseStore &store) {
             if (!arguments.isEmpty())
                 throw EBatchUsage(QStringLiteral("upgrade-store takes no arguments."));
             // Kept in a local because both messages below need the bytes to outlive the
             // conversion.
             const QByteArray name = store.Database().toLocal8Bit();
             // The result is the version the store had before the call, so equality with the
             // current version means there was nothing to upgrade.
             const int from = UpgradeTeamStore(store, cApplicationTitle,
                                               [] { return std::make_unique<TBatchUpdateLog>(); });
             // Leaves before the grant below, since a store already at the current version has
             // gained no tables.
             if (from == TfrmDBUpdate::cCurrentDBVersion) {
                 std::printf("The team store %s is up to date: version %d.\n", name.constData(), from);
                 return;
             }
             // A step may have added a table the users must reach.
             TTeamStoreSetup::GrantRole(store);
             std::printf("The team store %s is upgraded from version %d to version %d.\n", name.constData(),
                         from, TfrmDBUpdate::cCurrentDBVersion);
         }},
    };
    return commands;
}

// The commands that run inside a full session, looked up by the exact name typed. A new one also
// needs an entry in cCommands and in the help table, and belongs in cReadOnlyCommands if it only
// reads; otherwise its start does the full start-up work.
const std::map<QString, TCommand> &Commands()
{
    static const std::map<QString, TCommand> commands{
        {QStringLiteral("substances"),
         [](const TCommandContext &c) {
             TBatchListCommands::Substances(c.Arguments, c.Output);
         }},
        {QStringLiteral("crops"),
         [](const TCommandContext &c) {
             TBatchListCommands::Crops(c.Arguments, c.Output);
         }},
        {QStringLiteral("locations"),
         [](const TCommandContext &c) {
             TBatchListCommands::Locations(c.Arguments, c.Output);
         }},
        {QStringLiteral("projects"),
         [](const TCommandContext &c) {
             TBatchListCommands::Projects(c.Arguments, c.Output);
         }},
        {QStringLiteral("runs"),
         [](const TCommandContext &c) {
             TBatchListCommands::Runs(c.Arguments, c.Output);
         }},
        {QStringLiteral("create"),
         [](const TCommandContext &c) {
             TBatchCreateCommand::Create(c.Arguments, c.Output);
         }},
        {QStringLiteral("copy"),
         [](const TCommandContext &c) {
             TBatchStoreCommands::Copy(c.Arguments);
         }},
        {QStringLiteral("remove"),
         [](const TCommandContext &c) {
             TBatchStoreCommands::Remove(c.Arguments, c.Messages);
         }},
        {QStringLiteral("set-applications"),
         [](const TCommandContext &c) {
             TBatchApplicationsCommand::SetApplications(c.Arguments);
         }},
        {QStringLiteral("select"),
         [](const TCommandContext &c) {
             TBatchProjectCommands::Select(c.Arguments);
         }},
        {QStringLiteral("export"),
         [](const TCommandContext &c) {
             TBatchProjectCommands::Export(c.Arguments, c.Messages, c.Output);
         }},
        {QStringLiteral("report"),
         [](const TCommandContext &c) {
             TBatchProjectCommands::Report(c.Arguments, c.Messages, c.Output);
         }},
        {QStringLiteral("verify"),
         [](const TCommandContext &c) {
             TBatchProjectCommands::Verify(c.Arguments, c.Output);
         }},
        {QStringLiteral("drift"),
         [](const TCommandContext &c) {
             TBatchDriftCommand::Drift(c.Arguments, c.Output);
         }},
        {QStringLiteral("refdata"),
         [](const TCommandContext &c) {
             TBatchListCommands::ReferenceData(c.Arguments, c.Output);
         }},
        {QStringLiteral("refresh"),
         [](const TCommandContext &c) {
             TBatchLibraryCommands::Refresh(c.Arguments);
         }},
        {QStringLiteral("import-substances"),
         [](const TCommandContext &c) {
             TBatchLibraryCommands::ImportSubstances(c.Arguments);
         }},
    };
    return commands;
}

// Writes to stderr, so that standard output carries only results, such as the JSON document. The
// text goes through "%s" because it may contain percent signs of its own.
void PrintError(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

void PrintHelp(const QString &command)
{
    // No command named, as with a bare `plova-batch help`: prints the whole list.
    if (command.isEmpty()) {
        std::printf("usage: plova-batch [OPTIONS] COMMAND [ARGS]\n%s\n"
                    "plova-batch help COMMAND (or COMMAND --help) tells more of one command.\n",
                    cCommands);
        return;
    }
    const QString help = CommandHelp(QLatin1String(cCommands), command);
    // Thrown, not printed, so that `help` for an unknown name ends with the usage exit code like
    // any other unknown command.
    if (help.isEmpty())
        throw EBatchUsage(QStringLiteral("Unknown command '%1'.\n").arg(command) + QLatin1String(cCommands));
    std::printf("%s", help.toLocal8Bit().constData());
}

// Works from the outside in: global options, help, store commands, then the session and the
// command itself. Each stage that can refuse the command line comes before the session starts.
// Returns the exit code; usage errors leave as EBatchUsage and are turned into a code by main.
int Run(const QCoreApplication &app, TBatchMessages &messages)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("PLOVA's commands without windows.\n\n")
                                     + QLatin1String(cCommands));
    // Everything after the command belongs to the command: in `create Maize_A --substance
    // ExampleA` the parser would otherwise reject --substance as unknown. It follows that global
    // options must come first: `--json runs X` switches JSON on, while `runs X --json` hands
    // "--json" to the command as an argument.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption programFolder(QStringLiteral("program-folder"),
                                           QStringLiteral("The program folder (default: the tool's own)."),
                                           QStringLiteral("DIR"));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("One JSON document on standard output."));
    const QCommandLineOption projectsDir(
        QStringLiteral("projects-dir"),
        QStringLiteral("The projects directory to choose when none is set yet (first start)."),
        QStringLiteral("DIR"));
    const QCommandLineOption database(
        QStringLiteral("database"),
        QStringLiteral(
            "The team store's Firebird connection string instead of the "
            "Database setting; user and password from ISC_USER and ISC_PASSWORD, else the settings."),
        QStringLiteral("HOST/PORT:DATABASE"));
    parser.addOptions({programFolder, json, projectsDir, database});
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("The command and its arguments."),
                                 QStringLiteral("COMMAND [ARGS]"));

    // parse() only reports a failure, where process() would print and exit by itself; this way the
    // error reaches main and gets the tool's own usage code.
    if (!parser.parse(app.arguments()))
        throw EBatchUsage(parser.errorText());
    // showHelp and showVersion end the process and do not return. Only a --help placed before the
    // command gets here; one after it is still among the positional arguments.
    if (parser.isSet(help))
        parser.showHelp(cDone);
    if (parser.isSet(version))
        parser.showVersion();
    QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty())
        throw EBatchUsage(QStringLiteral("No command given.\n") + QLatin1String(cCommands));
    // Takes the name off the list, so a command sees its own arguments only: `runs
    // Example_PomeFruit` gives the name "runs" and one argument.
    const QString name = arguments.takeFirst();
    // Help needs no store: `help`, `help COMMAND`, `COMMAND --help`.
    if (name == QLatin1String("help") || arguments.contains(QStringLiteral("--help"))
        || arguments.contains(QStringLiteral("-h"))) {
        // value(0) yields an empty string when nothing follows `help`, which PrintHelp answers
        // with the whole list; first() would require an argument.
        PrintHelp(name == QLatin1String("help") ? arguments.value(0) : name);
        return cDone;
    }
    // The embedded file's path follows from the program folder.
    TBatchSession::UseProgramFolder(parser.value(programFolder));
    // Without --database the option's value is empty.
    const TDatabaseStore store = TDatabaseStore::Chosen(parser.value(database));
    const auto storeCommand = StoreCommands().find(name);
    // These commands return before a TBatchSession exists, because its start-up work expects a
    // store that is already set up.
    if (storeCommand != StoreCommands().end()) {
        storeCommand->second(arguments, store);
        return cDone;
    }
    const auto command = Commands().find(name);
    // Checked before the session is made, so a mistyped name is refused without any start-up work
    // on the store.
    if (command == Commands().end())
        throw EBatchUsage(QStringLiteral("Unknown command '%1'.\n").arg(name) + QLatin1String(cCommands));

    // Has to precede the session: its start may ask for the projects directory, and there is no
    // window in which to answer.
    messages.AnswerDirectory(QStringLiteral("projects-dir"), parser.value(projectsDir));
    TBatchOutput output(parser.isSet(json));
    // A named local, so the session stays open until Run returns, while the command works.
    // Commands missing from the read-only list get the full start-up, which may write to the
    // store.
    const TBatchSession session(parser.value(programFolder), store,
                                cReadOnlyCommands.contains(name) ? TStartupWork::ReadOnly
                                                                 : TStartupWork::Full);
    // Start-up can report an error as a message without throwing; the command must not run after
    // that.
    if (messages.ErrorShown())
        return cFailed;
    command->second(TCommandContext{arguments, output, messages});
    // A command may likewise show an error and return normally; the message service remembers it,
    // so the exit code still tells of the failure.
    return messages.ErrorShown() ? cFailed : cDone;
}

} // namespace

int main(int argc, char *argv[])
{
    // Before any password is read.
    KeepOutOfCoreDumps();
    // The application object without a GUI, so the tool also runs where there is no display.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("plova-batch"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PLOVA_VERSION));
    auto owned = std::make_unique<TBatchMessages>();
    // Taken before the ownership moves to the installed service. Run and the last catch below both
    // use this reference, so the service must stay installed until main returns.
    TBatchMessages &messages = *owned;
    InstallMessageService(std::move(owned));
    try {
        return Run(app, messages);
    } catch (const EBatchUsage &error) {
        PrintError(error.Message());
        return cUsage;
    } catch (const std::exception &error) {
        PrintError(ExceptionMessage(error));
        // A question without its flag, raised again by the command.
        return messages.MissingFlag().isEmpty() ? cFailed : cUsage;
    }
}
