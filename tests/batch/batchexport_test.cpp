// What a script sees of plova-batch export: a refusal changes nothing, and
// an export that writes nothing ends with exit 1 and says why.
#include "tbatchtooltest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

// Runs the export and report commands as a script would and judges them by exit code, both output
// streams, the stored projects and the files on disk. The helpers build the smallest project a
// test needs: one runoff run, which can then be given two applications.
class TBatchExportTest : public TBatchToolTest
{
protected:
    // A new project on one runoff scenario (so no MACRO input) of `substance`;
    // its run ID.
    QString CreateRunoffProject(const QString &name, const QString &substance) const
    {
        EXPECT_EQ(Json({QStringLiteral("create"), name, QStringLiteral("--substance"), substance,
                        QStringLiteral("--crop"), QStringLiteral("1"), QStringLiteral("--locations"),
                        QStringLiteral("R1_Pond")})
                      .object()[QStringLiteral("Runs")]
                      .toInt(),
                  1);
        // The create command answers with the number of runs, so the ID that set-applications
        // needs is read back from the run list. An empty list gives an empty string, and the
        // command that uses it then fails with its own message.
        const QJsonArray runs = Json({QStringLiteral("runs"), name}).array();
        return runs.isEmpty() ? QString() : QString::number(runs.first()[QStringLiteral("RunID")].toInt());
    }

    // Two ground spray applications: the export offers the single-application copy.
    void SprayTwice(const QString &project, const QString &run) const
    {
        // The end of the window is set before the pattern, in a call of its own. Two applications
        // 10 days apart need a window of more than 30 + (2 - 1) * 10 = 40 days, and a pattern that
        // does not fit is refused.
        for (const QStringList &edit :
             {QStringList{QStringLiteral("--last"), QStringLiteral("30-Nov")},
              QStringList{QStringLiteral("--method"), QStringLiteral("ground spray"),
                          QStringLiteral("--count"), QStringLiteral("2"), QStringLiteral("--interval"),
                          QStringLiteral("10")}}) {
            const TResult result = Run(QStringList{QStringLiteral("set-applications"), project, run} + edit);
            // A failed ASSERT leaves this helper but not the test that called it, which goes on
            // with the run as it is.
            ASSERT_EQ(result.ExitCode, 0) << result.Err.toStdString();
        }
    }

    // The raw bytes, so that comparing two calls shows a project added, removed or renumbered
    // without parsing the JSON.
    QByteArray ProjectList() const { return Run({QStringLiteral("--json"), QStringLiteral("projects")}).Out; }
};

// The refusal has to come before the copy is made. The project has two applications, and both the
// copy and overwriting are agreed to, so the MACRO request, which a runoff scenario cannot meet,
// is what stops the call.
TEST_F(TBatchExportTest, a_refused_export_makes_no_single_application_copy)
{
    const QString run = CreateRunoffProject(QStringLiteral("Runoff"), QStringLiteral("ExampleA"));
    SprayTwice(QStringLiteral("Runoff"), run);
    const QByteArray before = ProjectList();

    const TResult result = Run({QStringLiteral("export"), QStringLiteral("Runoff"), QStringLiteral("--macro"),
                                QStringLiteral("yes"), QStringLiteral("--single-application"),
                                QStringLiteral("yes"), QStringLiteral("--overwrite"), QStringLiteral("yes")});

    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_TRUE(result.Err.startsWith(QStringLiteral("MACRO input cannot be created for this project.")))
        << result.Err.toStdString();
    // The store and the disk are checked apart: a copy could be left as a project without a
    // folder, or as a folder without a project.
    EXPECT_EQ(ProjectList(), before);
    EXPECT_FALSE(QFileInfo::exists(Projects() + QStringLiteral("/Runoff_1AP")));
}

// The counterpart of the refused export: the same project without the MACRO request gives both the
// export of the original and the copy Runoff_1AP.
TEST_F(TBatchExportTest, the_single_application_copy_is_made_when_the_export_goes_ahead)
{
    const QString run = CreateRunoffProject(QStringLiteral("Runoff"), QStringLiteral("ExampleA"));
    SprayTwice(QStringLiteral("Runoff"), run);

    const TResult result = Run({QStringLiteral("export"), QStringLiteral("Runoff"),
                                QStringLiteral("--single-application"), QStringLiteral("yes")});

    EXPECT_EQ(result.ExitCode, 0) << result.Err.toStdString();
    EXPECT_TRUE(result.Err.contains(QStringLiteral("The elements of the copied project are:")));
    EXPECT_TRUE(QFileInfo::exists(Projects() + QStringLiteral("/Runoff/KAVREN")));
    // The original run has two applications, its copy one. The size is asserted first because the
    // next lines read the first run.
    const QJsonArray copyRuns = Json({QStringLiteral("runs"), QStringLiteral("Runoff_1AP")}).array();
    ASSERT_EQ(copyRuns.size(), 1);
    EXPECT_EQ(copyRuns.first()[QStringLiteral("Applications")].toArray().size(), 1);

    // As in the runs editor, the copy's number of applications stays.
    const TResult more = Run({QStringLiteral("set-applications"), QStringLiteral("Runoff_1AP"),
                              QString::number(copyRuns.first()[QStringLiteral("RunID")].toInt()),
                              QStringLiteral("--count"), QStringLiteral("2")});
    // Raising the count from 1 to 2 would turn the copy into an ordinary project, so the call is
    // refused as a whole.
    EXPECT_EQ(more.ExitCode, 1);
    EXPECT_EQ(more.Err, QStringLiteral("The number of applications and the minimum interval of the single "
                                       "application project Runoff_1AP cannot be changed.\n"));
}

TEST_F(TBatchExportTest, declining_to_overwrite_the_single_application_copy_is_no_export)
{
    const QString run = CreateRunoffProject(QStringLiteral("Runoff"), QStringLiteral("ExampleA"));
    SprayTwice(QStringLiteral("Runoff"), run);
    // An ordinary copy under the name the export would choose is enough to cause the conflict, as
    // the export goes by the name Runoff_1AP.
    ASSERT_EQ(Run({QStringLiteral("copy"), QStringLiteral("Runoff"), QStringLiteral("Runoff_1AP")}).ExitCode,
              0);
    const QByteArray before = ProjectList();

    const TResult result
        = Run({QStringLiteral("export"), QStringLiteral("Runoff"), QStringLiteral("--single-application"),
               QStringLiteral("yes"), QStringLiteral("--overwrite"), QStringLiteral("no")});

    // Declining stops the whole call, not just the copy: the original is not exported either, as
    // the missing KAVREN folder shows. A script can therefore take exit 0 to mean that what it
    // asked for was written.
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_EQ(result.Err, QStringLiteral("Project not exported: the single application project Runoff_1AP "
                                         "exists and is not overwritten.\n"));
    EXPECT_EQ(ProjectList(), before);
    EXPECT_FALSE(QFileInfo::exists(Projects() + QStringLiteral("/Runoff/KAVREN")));
}

// The substance is given by its GUID because its code would fit two parents. Creating the project
// works; the scheme is judged at export.
TEST_F(TBatchExportTest, a_project_whose_substance_may_not_be_exported_ends_with_exit_1_and_its_reason)
{
    // The first of the two parents that share a code: an ambiguous metabolite scheme.
    CreateRunoffProject(QStringLiteral("Ambiguous"),
                        QStringLiteral("{6A1D0C2E-0006-4C00-9A00-00000000000F}"));

    const TResult result = Run({QStringLiteral("export"), QStringLiteral("Ambiguous")});

    EXPECT_EQ(result.ExitCode, 1);
    // Incomplete and Changed are both False, so the ambiguous scheme alone is enough to refuse.
    // The lines inside the message end with \r\n and the tool closes it with a plain \n; the
    // comparison is exact and covers both.
    EXPECT_EQ(result.Err,
              QStringLiteral("Project not exported.\r\nParent or metabolite parameters are not ok:\r\n"
                             "- Incomplete: False\r\n- Changed: False\r\n"
                             "- Ambiguous metabolite scheme: True\n"));
    EXPECT_FALSE(QFileInfo::exists(Projects() + QStringLiteral("/Ambiguous/KAVREN")));
}

// The tool used the crop's drift class and distance for aerial application,
// the export the aerial rule: their figures for one run differed.
TEST_F(TBatchExportTest, drift_gives_the_deposition_the_export_writes_for_an_aerial_run)
{
    // One location gives one run, so the report has a single aerial run to compare with the drift
    // command.
    ASSERT_EQ(Json({QStringLiteral("create"), QStringLiteral("Aerial"), QStringLiteral("--substance"),
                    QStringLiteral("ExampleA"), QStringLiteral("--crop"), QStringLiteral("Maize"),
                    QStringLiteral("--locations"), QStringLiteral("D4_Pond")})
                  .object()[QStringLiteral("Runs")]
                  .toInt(),
              1);
    const QString run = QString::number(Json({QStringLiteral("runs"), QStringLiteral("Aerial")})
                                            .array()
                                            .first()[QStringLiteral("RunID")]
                                            .toInt());
    const TResult edited = Run({QStringLiteral("set-applications"), QStringLiteral("Aerial"), run,
                                QStringLiteral("--method"), QStringLiteral("aerial appl."),
                                QStringLiteral("--count"), QStringLiteral("2"), QStringLiteral("--interval"),
                                QStringLiteral("10"), QStringLiteral("--last"), QStringLiteral("30-Nov")});
    ASSERT_EQ(edited.ExitCode, 0) << edited.Err.toStdString();
    const TResult exported = Run({QStringLiteral("export"), QStringLiteral("Aerial"),
                                  QStringLiteral("--single-application"), QStringLiteral("no")});
    ASSERT_EQ(exported.ExitCode, 0) << exported.Err.toStdString();
    const QString report = QString::fromLatin1(Run({QStringLiteral("report"), QStringLiteral("Aerial")}).Out);

    // The same case as the stored run, put as plain options: crop, method, number of applications
    // and water body must match it or the two figures could differ rightly. The drift command
    // takes its rate in g/ha and set-applications in kg/ha, so 1000 here is the 1.0000 of the
    // report line.
    const QJsonObject drift
        = Json({QStringLiteral("drift"), QStringLiteral("--crop"), QStringLiteral("Maize"),
                QStringLiteral("--method"), QStringLiteral("aerial appl."), QStringLiteral("--applications"),
                QStringLiteral("2"), QStringLiteral("--rate"), QStringLiteral("1000"),
                QStringLiteral("--water"), QStringLiteral("D4_Pond")})
              .object();
    // Rounded to three decimals, as the report prints it, because the two are compared as text.
    const QString deposition = QString::number(drift[QStringLiteral("MeanDeposition")].toDouble(), 'f', 3);
    // The distance of the aerial rule. A crop distance for maize here would mean that the method
    // was ignored.
    EXPECT_EQ(drift[QStringLiteral("CropDistance")].toDouble(), 5.0);
    // Section 1 is the text between the first and the second "aerial appl.", and its first line is
    // the rest of the row where the method is first named. From "x aerial appl.  1  1.0000\ny"
    // this leaves "  1  1.0000".
    const QString line
        = report.section(QStringLiteral("aerial appl."), 1, 1).section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(line.contains(QStringLiteral("  1  1.0000       ") + deposition))
        << line.toStdString() << " / " << deposition.toStdString();
}

TEST_F(TBatchExportTest, several_projects_are_exported_in_one_call_past_a_refused_and_an_unknown_one)
{
    CreateRunoffProject(QStringLiteral("Ambiguous"),
                        QStringLiteral("{6A1D0C2E-0006-4C00-9A00-00000000000F}"));

    // The refused and the unknown project stand between two good ones, so Example_PomeFruit shows
    // that the call goes on after both kinds of trouble.
    const TResult result = Run({QStringLiteral("export"), QStringLiteral("Example_WinterCereal"),
                                QStringLiteral("Ambiguous"), QStringLiteral("Nowhere"), cProject});

    EXPECT_EQ(result.ExitCode, 1);
    // One row per argument, in the order given. A refused project has an empty message column,
    // while a failed one carries its error there.
    EXPECT_EQ(result.Out, QByteArray("Project\tResult\tMessage\n"
                                     "Example_WinterCereal\texported\t\n"
                                     "Ambiguous\trefused\t\n"
                                     "Nowhere\tfailed\tProject not found: Nowhere\n"
                                     "Example_PomeFruit\texported\t\n"));
    // One project not exported is enough for exit 1, even though the other two were written. The
    // summary is the last line, after whatever the single exports had to say.
    EXPECT_TRUE(result.Err.endsWith(QStringLiteral("2 of 4 projects exported.\n")))
        << result.Err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(Projects() + QStringLiteral("/Example_WinterCereal/KAVREN")));
    EXPECT_TRUE(QFileInfo::exists(ProjectDir() + QStringLiteral("/KAVREN")));
    EXPECT_FALSE(QFileInfo::exists(Projects() + QStringLiteral("/Ambiguous/KAVREN")));
}

TEST_F(TBatchExportTest, all_projects_are_exported_and_their_reports_copied_into_a_folder)
{
    const TResult exported
        = Run({QStringLiteral("--json"), QStringLiteral("export"), QStringLiteral("--all")});
    ASSERT_EQ(exported.ExitCode, 0) << exported.Err.toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(exported.Out).array();
    QStringList names;
    for (const QJsonValue &row : rows) {
        names << row[QStringLiteral("Project")].toString();
        EXPECT_EQ(row[QStringLiteral("Result")].toString(), QStringLiteral("exported"));
    }
    // The order of the project list, not of the alphabet; the folder listing below is sorted by
    // name and so has a different order.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Example_WinterCereal"), cProject,
                                  QStringLiteral("Example_UserDefined")}));

    const QString folder = FFolder.File(QStringLiteral("reports"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const TResult reported
        = Run({QStringLiteral("report"), QStringLiteral("--all"), QStringLiteral("--output"), folder});
    EXPECT_EQ(reported.ExitCode, 0) << reported.Err.toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              (QStringList{QStringLiteral("Example_PomeFruit_report.txt"),
                           QStringLiteral("Example_UserDefined_report.txt"),
                           QStringLiteral("Example_WinterCereal_report.txt")}));
    // The copy must equal the report in the project's own folder byte for byte. A missing name
    // would give an empty value on either side, so the file list above is what proves that the
    // copy is there.
    EXPECT_EQ(FilesBelow(folder).value(QStringLiteral("Example_PomeFruit_report.txt")),
              FilesBelow(ProjectDir()).value(QStringLiteral("Example_PomeFruit_report.txt")));
}

// The second call lists the first one's copy, which its export of the
// original replaces under a new ID before the copy's turn.
TEST_F(TBatchExportTest, exporting_all_again_replaces_the_single_application_copy_without_a_failure)
{
    const QStringList exportAll{
        QStringLiteral("export"), QStringLiteral("--all"),       QStringLiteral("--single-application"),
        QStringLiteral("yes"),    QStringLiteral("--overwrite"), QStringLiteral("yes")};
    // Looks the copy up anew at each call, because its ID changes when it is replaced. 0 means
    // that there is no such project, which the assertion after the first export rules out.
    const auto copyID = [this] {
        for (const QJsonValue &row : Json({QStringLiteral("projects")}).array())
            if (row[QStringLiteral("Name")].toString() == QStringLiteral("Runoff_1AP"))
                return row[QStringLiteral("ProjectID")].toInt();
        return 0;
    };
    // The project is created while the arguments are evaluated, so it exists before the
    // applications are set.
    SprayTwice(QStringLiteral("Runoff"),
               CreateRunoffProject(QStringLiteral("Runoff"), QStringLiteral("ExampleA")));
    ASSERT_EQ(Run(exportAll).ExitCode, 0);
    const int firstCopyID = copyID();
    ASSERT_GT(firstCopyID, 0);

    const TResult again = Run(exportAll);

    EXPECT_EQ(again.ExitCode, 0) << again.Err.toStdString();
    // Five projects are stored by now, but Runoff_1AP gets no row and is not counted: 4 of 4. Its
    // listed ID is gone when its turn comes, and that must not appear as a failure.
    EXPECT_EQ(again.Out, QByteArray("Project\tResult\tMessage\n"
                                    "Example_WinterCereal\texported\t\n"
                                    "Example_PomeFruit\texported\t\n"
                                    "Example_UserDefined\texported\t\n"
                                    "Runoff\texported\t\n"));
    EXPECT_TRUE(again.Err.endsWith(QStringLiteral("4 of 4 projects exported.\n"))) << again.Err.toStdString();
    // A higher ID proves that the copy was made anew; an untouched one would have kept the first
    // ID.
    EXPECT_GT(copyID(), firstCopyID);
}

// Progress is for a person watching: on a terminal only.
TEST_F(TBatchExportTest, several_projects_show_progress_on_a_terminal_and_not_in_a_log)
{
    // Two projects are the fewest that show a counter such as [1/2]. Run captures the output
    // through pipes, so this first call is the case of a log.
    const QStringList export2{QStringLiteral("export"), QStringLiteral("Example_WinterCereal"), cProject};
    const TResult logged = Run(export2);
    EXPECT_EQ(logged.ExitCode, 0) << logged.Err.toStdString();
    EXPECT_FALSE(logged.Err.contains(QStringLiteral("[1/2]"))) << logged.Err.toStdString();

    // script(1) gives the tool a terminal.
    QStringList command;
    // script takes the command as one string for a shell, so each word is put in single quotes;
    // this holds for words without a quote of their own. Overwriting is agreed to because the
    // first call has already exported both projects.
    for (const QString &word :
         QStringList{QStringLiteral(PLOVA_BATCH)}
             + Arguments(export2 + QStringList{QStringLiteral("--overwrite"), QStringLiteral("yes")}))
        command << QLatin1Char('\'') + word + QLatin1Char('\'');
    QProcess terminal;
    terminal.setProcessEnvironment(Environment());
    // -q leaves out script's own messages, -e passes on the exit code of the tool and -c gives the
    // command; the transcript goes to /dev/null. On the terminal both streams of the tool become
    // one, so the progress arrives on script's standard output.
    terminal.start(QStringLiteral("script"),
                   {QStringLiteral("-qec"), command.join(QLatin1Char(' ')), QStringLiteral("/dev/null")});
    ASSERT_TRUE(terminal.waitForFinished(60000));
    const QString shown = QString::fromLocal8Bit(terminal.readAllStandardOutput());
    EXPECT_EQ(terminal.exitCode(), 0) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("[1/2] Example_WinterCereal"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("[2/2] Example_PomeFruit"))) << shown.toStdString();
}

} // namespace
