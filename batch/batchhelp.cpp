/*
 * Composes the help text of one batch command from two sources: the caller's command list supplies
 * the synopsis, and the table here supplies purpose, units and example. The command list decides
 * whether a command exists; the table only adds to what was found there. The two are joined by the
 * command's name, so a name has to be spelled alike in both.
 */
#include "batchhelp.h"

#include <QStringList>

namespace {

// One row of help. The texts are read as Latin-1 and the pointers are used unchecked, so a field
// with nothing to say holds an empty string, not null.
struct TCommandText
{
    const char *Name;
    const char *Purpose;
    const char *Units;
    const char *Example;
};

// Searched from top to bottom without stopping at a match, so each name may appear once only; a
// second row of the same name would be printed too. The order of the rows has no effect on the
// output.
const TCommandText cTexts[] = {
    {"substances", "Lists the parent substances of the substance library with their state.", "",
     "plova-batch substances"},
    {"crops", "Lists the crops a project can be made for, with their drift class.", "", "plova-batch crops"},
    {"locations", "Lists the scenario locations, or those allowed for a crop.", "",
     "plova-batch locations --crop Maize"},
    {"projects", "Lists the stored projects with their substance and status.", "",
     "plova-batch --json projects"},
    {"runs", "Lists the runs of a project: method, window, interval and applications.",
     "Days as DD-Mmm (with --json as day numbers), rates in kg/ha, depths in cm.",
     "plova-batch runs Example_PomeFruit"},
    {"create", "Makes a project with its runs, as the wizards do.", "",
     "plova-batch create Maize_A --substance ExampleA --crop Maize --waterbodies D,S"},
    {"copy", "Copies a project with its runs under a new name.", "",
     "plova-batch copy Example_PomeFruit Pome_Copy"},
    {"remove", "Removes a project, or some of its runs.", "", "plova-batch remove Pome_Copy --confirm yes"},
    {"set-applications",
     "Changes the application pattern of a run, and of its related runs, under the runs editor's rules.",
     "--rate in kg/ha (0 to 999.99), --depth in cm, --first and --last as DD-Mmm, --interval in days.",
     "plova-batch set-applications Example_PomeFruit 8 --count 2 --interval 14 --last 30-Jun --rate 0.5"},
    {"select", "Chooses the runs of a project that go into the export and the report.", "",
     "plova-batch select Example_PomeFruit 8 9 --export no"},
    {"export", "Writes the model inputs and the report of one or more projects.", "",
     "plova-batch export --all --single-application no --overwrite yes"},
    {"report", "Prints the report of an exported project, or copies the reports of several.", "",
     "plova-batch report Example_PomeFruit --output pome_report.txt"},
    {"verify",
     "Checks a project's files against the provenance record of its export and against what the program "
     "gives for its inputs now: prints \"agrees\", or a line per difference and fails.",
     "", "plova-batch verify Example_PomeFruit"},
    {"drift", "Computes the spray drift of one application, as the drift calculator does.",
     "--rate in g/ha (0 to 999990), distances in m; deposition in % of the rate, mass loading in mg/m2, "
     "concentration in ug/L.",
     "plova-batch drift --crop Maize --method \"ground spray\" --applications 2 --rate 500 --water "
     "orbik_pond"},
    {"refdata",
     "Lists every reference table with its status (published, derived or provisional), version, rows and "
     "checksum, and what a provisional one means for results.",
     "", "plova-batch --json refdata"},
    {"refresh", "Checks the substance data of every run again and stores the run status.", "",
     "plova-batch refresh"},
    {"import-substances", "Imports substances and metabolites into the substance library.", "",
     "plova-batch import-substances Substances.csv Metabolites.csv"},
    {"init-store", "Sets up a team store on a Firebird server.", "",
     "plova-batch --database server/3050:plova init-store"},
    {"grant-user", "Lets a user of the server work on the team store.", "",
     "plova-batch --database server/3050:plova grant-user alice"},
    {"upgrade-store", "Brings a team store's schema to this program's version.", "",
     "plova-batch --database server/3050:plova upgrade-store"},
};

/// The command's lines of the command list: its synopsis and the lines
/// that continue it (indented further).
QStringList Synopsis(const QString &commands, const QString &command)
{
    // Doubles as the state of the search: while empty, the command's entry is still being looked
    // for; once filled, only its continuation lines are taken.
    QStringList lines;
    for (const QString &line : commands.split(QLatin1Char('\n'))) {
        const QString entry = line.trimmed();
        // Three spaces tell a continuation from a new entry, which has two. For "create" this
        // collects the entry and the deeper line after it, then stops at "  copy PROJECT NEWNAME".
        // A heading without indentation ends the block as well. The test on `lines` keeps the
        // continuations of earlier commands out.
        if (!lines.isEmpty() && line.startsWith(QStringLiteral("   ")))
            lines << line; // NOLINT(bugprone-branch-clone): a continuation, as the synopsis below
        else if (!lines.isEmpty())
            break;
        else if (line.startsWith(QStringLiteral("  "))
                 && (entry == command || entry.startsWith(command + QLatin1Char(' '))))
            lines << line;
    }
    return lines;
}

} // namespace

QString CommandHelp(const QString &commands, const QString &command)
{
    // An empty result means the list has no such command; the caller relies on the empty help to
    // report it as unknown.
    const QStringList synopsis = Synopsis(commands, command);
    if (synopsis.isEmpty())
        return QString();
    // List entries start with two spaces and mid(1) drops one, so the other separates tool and
    // command: "  runs PROJECT" becomes "usage: plova-batch runs PROJECT". Continuation lines keep
    // their full indentation.
    QString help
        = QStringLiteral("usage: plova-batch") + synopsis.join(QLatin1Char('\n')).mid(1) + QLatin1Char('\n');
    for (const TCommandText &text : cTexts) {
        if (command != QLatin1String(text.Name))
            continue;
        help += QLatin1Char('\n') + QLatin1String(text.Purpose) + QLatin1Char('\n');
        // Looks at the first character only, so an empty text leaves out the whole line with its
        // label.
        if (*text.Units)
            help += QStringLiteral("Units: ") + QLatin1String(text.Units) + QLatin1Char('\n');
        help += QStringLiteral("Example: ") + QLatin1String(text.Example) + QLatin1Char('\n');
    }
    // A command that is in the list but has no table row still gets its usage line.
    return help;
}
