// The project report: the whole file against an expected file written by
// hand from the layout, the crop-caption rule, the stream factor, the runs
// left out, the progress display, file errors and the locale.
//
// Drift figures in the expected texts were worked out with python3 from the
// drift formulas and the reference data, or come from the published
// regression table (support/tpublisheddrift.h), not from this code.
#include <export/tprojectreport.h>

#include <db/tdatasingleton.h>
#include <db/tdmplovaado.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <util/eplovaerror.h>
#include <util/iprogress.h>

#include <support/qstringprinter.h>
#include <support/tgermancatalogue.h>
#include <support/tplovadatabase.h>
#include <support/tprogressrecorder.h>
#include <support/tpublisheddrift.h>
#include <support/trunbuilder.h>
#include <support/tscriptedmessages.h>
#include <support/ttestprogramfolder.h>

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// The runs built by MakeRun carry this key, and the report's header names the substance it stands
// for as ExampleA.
const QString cExampleA = QStringLiteral("{6A1D0C2E-0001-4C00-9A00-00000000000A}");
// Six blanks. The tests that cut cells out of a line add this width as a literal 6, so the two
// must change together.
const QString cMargin = QStringLiteral("      ");
// An application line without the run's cells: margin, "*" and 90 blanks.
const QString cLaterApplication = cMargin + QStringLiteral("*") + QString(90, QLatin1Char(' '));
// Lines before the first run: 3 empty, 21 header, "*", 7 table head, "*".
constexpr int cLinesBeforeRuns = 33;
// Where the expected file has the report's own name, which lies in a temp folder.
const QByteArray cReportNameMark = QByteArrayLiteral("@REPORT_NAME@");

// Opened without QIODevice::Text, so CR LF ends reach the comparisons unchanged. A file that can't
// be opened looks the same as an empty one, so a test that compares two results needs to know that
// at least one of them has content.
QByteArray ReadFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Early vines 3 m from the bank of a ditch 0.5 m from the bank and 1 m
// wide, three applications: the mean deposition (%) of the published row,
// and the mass loading (mg/m²) of `rate` kg/ha, as the report prints them.
QString VinesDeposition()
{
    // The strip of water runs from 3 + 0.5 = 3.5 m to 3.5 + 1 = 4.5 m.
    return QString::number(PublishedStripMean(PublishedRegression(4, 3), 3.5, 4.5), 'f', 3);
}

// No conversion factor is needed: 1 kg/ha is 100 mg/m², and a percentage divides by 100 again. The
// product is taken from the unrounded deposition and rounded once, so it can differ in the last
// digit from rate times the printed deposition.
QString VinesMassLoading(double rate)
{
    return QString::number(rate * PublishedStripMean(PublishedRegression(4, 3), 3.5, 4.5), 'f', 3);
}

// The expected file's drift figures of run 501 (marks as wide as the figures).
QByteArray Expected(const QString &reportName)
{
    // The three mass loadings belong to the rates 0.75, 0.5 and 0.25 of run 501 in GoldenProject,
    // in that order; a change to those rates has to be made here too. The rest of the fixture is
    // compared as it stands. If the fixture can't be read the result is empty, since the
    // replacements then find nothing.
    return ReadFile(QStringLiteral(PLOVA_SOURCE_DIR "/tests/fixtures/GoldenReport_report.txt"))
        .replace(cReportNameMark, reportName.toLatin1())
        .replace("#DEP#", VinesDeposition().toLatin1())
        .replace("#ML1#", VinesMassLoading(0.75).toLatin1())
        .replace("#ML2#", VinesMassLoading(0.5).toLatin1())
        .replace("#ML3#", VinesMassLoading(0.25).toLatin1());
}

// The file's lines without their CR LF ends.
QStringList Lines(const QString &fileName)
{
    // A bare LF doesn't split, so a wrong line end shows up as a wrong line or a wrong number of
    // lines.
    QStringList lines = QString::fromLatin1(ReadFile(fileName)).split(QStringLiteral("\r\n"));
    // The split leaves one empty piece behind the final CR LF. Just that piece is dropped: a real
    // empty line at the end still counts, and an empty file gives an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The German desktop conventions for the C library and Qt's default
// locale, for the lifetime of the object.
class TGermanLocale
{
public:
    TGermanLocale()
        : FPreviousC(std::setlocale(LC_ALL, nullptr))
        , FPreviousQt(QLocale())
    {
        // setlocale returns null and changes nothing when the system lacks the locale. That is
        // only recorded here; the test has to ask Active() before it relies on the C library being
        // German.
        FActive = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~TGermanLocale()
    {
        std::setlocale(LC_ALL, FPreviousC.c_str());
        QLocale::setDefault(FPreviousQt);
    }
    // A copy would restore the saved locales a second time, at the end of its own life.
    TGermanLocale(const TGermanLocale &) = delete;
    TGermanLocale &operator=(const TGermanLocale &) = delete;

    bool Active() const { return FActive; }

private:
    std::string FPreviousC;
    QLocale FPreviousQt;
    bool FActive = false;
};

// snprintf takes its decimal sign from the C locale, so this shows whether the switch in
// TGermanLocale has reached the C library: 1.5 gives "1.5" or "1,5".
std::string PrintfOneDecimal(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// "dd-mmm-yyyy, hh:nn" with English month names, built without QLocale.
QString CreationText(const QDateTime &time)
{
    // Fixed names keep the expected text independent of the locale and of the code under test.
    // QDate counts months from 1, hence the - 1 below: March is 3 and takes entry 2.
    static const char *const months[]
        = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate date = time.date();
    // Day, hour and minute are filled with zeros to two digits and the seconds are dropped: 5
    // March 2024, 9:07:41 becomes "05-Mar-2024, 09:07".
    return QStringLiteral("%1-%2-%3, %4:%5")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(months[date.month() - 1]))
        .arg(date.year())
        .arg(time.time().hour(), 2, 10, QLatin1Char('0'))
        .arg(time.time().minute(), 2, 10, QLatin1Char('0'));
}

// The tests fill this by position, so a field that is moved or inserted silently shifts the values
// in their lists wherever the types still fit.
struct TRunSpec
{
    int RunID;
    int CropID;
    const char *CropNr;
    int LocationID;
    const char *Method;
    // In kg/ha, one entry per application, so the length of the list is the number of
    // applications.
    QList<double> Rates;
    // Days are numbered within a year of 365 days: 279 is 6 October (273 days to the end of
    // September, plus 6) and 309 is 5 November. The valid range is 1 to 365; one test passes 0 on
    // purpose to cause an error.
    int FirstDay;
    int LastDay;
    int Interval;
    bool SelectedForExport;
};

// A run of ExampleA with one application per rate.
std::unique_ptr<TRun> MakeRun(const TRunSpec &spec)
{
    return TRunBuilder(spec.RunID, cExampleA)
        .Crop(spec.CropID, QString::fromLatin1(spec.CropNr))
        .Location(spec.LocationID)
        .Method(QString::fromLatin1(spec.Method))
        .Window(spec.FirstDay, spec.LastDay, spec.Interval)
        .Selected(spec.SelectedForExport)
        .Rates(spec.Rates)
        .Build();
}

// The members are ready before the constructor body runs, in the order of their declaration, so
// the database is up when the body uses it. It is also the last of them to be destroyed.
class TProjectReportTest : public ::testing::Test
{
protected:
    TProjectReportTest()
    {
        FDatabase.LoadSubstanceLibrary();
        // A crop with a caption of 25 characters.
        TDataSingleton::DestroySingleton();
        dmPlovaADO->Execute(QStringLiteral(
            "INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, "
            "AirBlast) VALUES (90, 'Grass / alfalfa, late cut', 'grass_alfalfa_late', 1, 0.5, 0, 'NO')"));
        TDataSingleton::CreateSingleton();
    }

    // A project of ExampleA in its own folder under the projects directory.
    std::unique_ptr<TProject> MakeProject(const QString &name, const QList<TRunSpec> &runs) const
    {
        auto project = std::make_unique<TProject>(
            name, QStringLiteral("Golden report: vines on a ditch, grass on a stream"));
        project->SetPath(cProjectsPath + name);
        // Writing a report doesn't create its folder, as the test with the missing directory
        // shows, so the folder is made here.
        QDir().mkpath(project->GetPath());
        project->Runs = TRunBuilder::Runs(runs, MakeRun);
        return project;
    }

    // The project of the expected file: a 3-application run on a ditch with
    // a 19-character crop caption, a stream run with a 25-character caption,
    // a run not selected for export and a run whose method gives no drift.
    std::unique_ptr<TProject> GoldenProject() const
    {
        return MakeProject(QStringLiteral("GoldenReport"),
                           {TRunSpec{501, 24, "1st", 1, "air blast", {0.75, 0.5, 0.25}, 91, 181, 14, true},
                            TRunSpec{502, 90, "2nd", 2, "ground spray", {1.2}, 152, 243, 7, true},
                            TRunSpec{503, 1, "1st", 3, "ground spray", {1.0}, 279, 309, 1, false},
                            TRunSpec{504, 9, "1st", 11, "granular appl.", {2.5}, 100, 130, 1, true}});
    }

    // The report of `project` under its own name, dated as the expected file.
    QString Write(const TProject &project)
    {
        const QString name = TProjectReport::GetReportName(project);
        TProjectReport::WriteReport(project, name, FCreation, FProgress.Factory());
        return name;
    }

    TPlovaDatabase FDatabase;
    TScriptedMessages::TGuard FMessages;
    // The 41 seconds are there on purpose: the report prints minutes only, and reading it back
    // must give 9:07 sharp.
    const QDateTime FCreation{QDate(2024, 3, 5), QTime(9, 7, 41)};
    TProgressRecorder FProgress;
};

TEST_F(TProjectReportTest, golden_project_gives_the_expected_file_byte_for_byte)
{
    const auto project = GoldenProject();
    const QString name = Write(*project);
    const QByteArray expected = Expected(name);
    // Without this check, an unreadable fixture and an unreadable report would both be empty and
    // compare as equal.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(ReadFile(name).toStdString(), expected.toStdString());
}

// The report is the models' document: English whatever the language of the windows.
TEST_F(TProjectReportTest, german_locale_and_catalogue_give_the_same_bytes)
{
    const auto project = GoldenProject();
    // Both objects must live until the report has been written; they are undone in reverse order
    // at the end of the test.
    const TGermanLocale german;
    const TGermanCatalogue catalogue;
    ASSERT_EQ(catalogue.Language(), QStringLiteral("de_DE"));
    // This and the two checks below prove that the comma is really in force. Without them the byte
    // comparison would also pass on a system where nothing had been switched. A missing locale
    // thus fails the test instead of skipping it.
    ASSERT_TRUE(german.Active()) << "locale de_DE.UTF-8 is not installed";
    ASSERT_EQ(PrintfOneDecimal(1.5), "1,5");
    ASSERT_EQ(QLocale().toString(1.5), QStringLiteral("1,5"));

    const QString name = Write(*project);
    // The expected figures are worked out while the German locale is active. That does no harm, as
    // QString::number uses the C conventions whatever the default locale is.
    EXPECT_EQ(ReadFile(name).toStdString(), Expected(name).toStdString());
}

TEST_F(TProjectReportTest, the_creation_read_back_is_the_minute_written_and_nothing_without_the_line)
{
    const auto project = GoldenProject();
    const QString name = Write(*project);
    EXPECT_EQ(TProjectReport::ReadCreation(name), QDateTime(QDate(2024, 3, 5), QTime(9, 7)));
    QFile other(FDatabase.Folder.File(QStringLiteral("other.txt")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // The words of a creation line stand here inside the description, so a search for "Creation"
    // anywhere in a line would find a date where there is none.
    other.write("      * Description : Creation    : 05-Mar-2024, 09:07\r\n");
    // Closing writes out the buffered text, so that ReadCreation sees the line.
    other.close();
    EXPECT_FALSE(TProjectReport::ReadCreation(other.fileName()).isValid());
    EXPECT_FALSE(
        TProjectReport::ReadCreation(FDatabase.Folder.File(QStringLiteral("missing.txt"))).isValid());
}

// The folder may be given with or without a slash at its end; the name gets exactly one in both
// cases. No file is touched, so the path needn't exist.
TEST_F(TProjectReportTest, report_lies_in_the_project_directory_under_the_project_name)
{
    TProject project(QStringLiteral("Alpha"));
    project.SetPath(QStringLiteral("/data/projects/Alpha"));
    EXPECT_EQ(TProjectReport::GetReportName(project),
              QStringLiteral("/data/projects/Alpha/Alpha_report.txt"));
    project.SetPath(QStringLiteral("/data/projects/Alpha/"));
    EXPECT_EQ(TProjectReport::GetReportName(project),
              QStringLiteral("/data/projects/Alpha/Alpha_report.txt"));
}

TEST_F(TProjectReportTest, create_report_writes_the_report_name_dated_now)
{
    const auto project = GoldenProject();
    // The report takes its own time, which the test can't know, so it is bracketed by two readings
    // of the clock. If the minute turns during the call, the text matches one or the other.
    const QDateTime before = QDateTime::currentDateTime();
    const QString name = TProjectReport::CreateReport(*project, project->GetPath(), FProgress.Factory());
    const QDateTime after = QDateTime::currentDateTime();

    EXPECT_EQ(name, TProjectReport::GetReportName(*project));
    QStringList lines = Lines(name);
    ASSERT_EQ(lines.size(), 42);
    // Index 10 is the eighth line of the header, after the 3 empty lines.
    const QString creation = lines[10];
    EXPECT_TRUE(creation == cMargin + QStringLiteral("* Creation    : ") + CreationText(before)
                || creation == cMargin + QStringLiteral("* Creation    : ") + CreationText(after))
        << creation.toStdString();

    // Apart from the time it is the file of the fixed date.
    lines[10] = cMargin + QStringLiteral("* Creation    : 05-Mar-2024, 09:07");
    // The expected text is split without dropping the empty piece behind the last CR LF, so mid(0,
    // 42) cuts it down to the real lines.
    EXPECT_EQ(lines, QString::fromLatin1(Expected(name)).split(QStringLiteral("\r\n")).mid(0, 42));
}

TEST_F(TProjectReportTest, progress_shows_creating_report_with_one_step_per_run)
{
    const auto project = GoldenProject();
    Write(*project);
    ASSERT_EQ(FProgress.Records().size(), 1u);
    EXPECT_EQ(FProgress.Records()[0]->Comment, QStringLiteral("Creating report"));
    // Four runs, though 503 isn't selected for export: runs that are left out still count and
    // still take a step, so the display reaches its end.
    EXPECT_EQ(FProgress.Records()[0]->Count, 4);
    EXPECT_EQ(FProgress.Records()[0]->Steps, 4);
    EXPECT_TRUE(FProgress.Records()[0]->Started);
    EXPECT_TRUE(FProgress.Records()[0]->Stopped);
}

struct TCropCellCase
{
    const char *Name;
    int CropID;
    const char *CropNr;
    // The run's first line from the crop cell to the end of the location cell.
    const char *CropAndLocation;
};

// GoogleTest finds this overload through the namespace of the type, so it has to stay next to the
// struct. Failure messages then show the case's name instead of the raw bytes of the struct.
void PrintTo(const TCropCellCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TProjectReportCropCellTest : public TProjectReportTest,
                                   public ::testing::WithParamInterface<TCropCellCase>
{
};

TEST_P(TProjectReportCropCellTest, crop_caption_of_twenty_or_more_is_cut_and_keeps_the_crop_number)
{
    const TCropCellCase &c = GetParam();
    const auto project
        = MakeProject(QStringLiteral("Crops"),
                      {TRunSpec{7, c.CropID, c.CropNr, 1, "ground spray", {1.0}, 279, 309, 1, true}});
    const QStringList lines = Lines(Write(*project));
    ASSERT_GT(lines.size(), cLinesBeforeRuns);
    const QString expected = QString::fromLatin1(c.CropAndLocation);
    // The crop cell starts behind the margin of 6 and the 8 characters of "* " and the run number
    // cell, so at index 14.
    EXPECT_EQ(lines[cLinesBeforeRuns].mid(6 + 8, expected.size()), expected);
    // The location cell is 22 wide: the 10 characters in the case's text and these 12 blanks. This
    // shows that a wide crop cell moves the location to the right and doesn't eat into it.
    EXPECT_EQ(lines[cLinesBeforeRuns].mid(6 + 8 + expected.size(), 12), QString(12, QLatin1Char(' ')));
}

// The cases lie on both sides of the limit of 20. A caption of 19 with "(1st)" fills the 24 places
// of the cell; one of 20 needs 25 and pushes the rest of the line one place to the right. Longer
// ones are cut to 20 before the crop number is added, so they take 25 as well.
INSTANTIATE_TEST_SUITE_P(
    Captions, TProjectReportCropCellTest,
    ::testing::Values(
        TCropCellCase{"15 characters, padded", 1, "1st", "Cereals, winter(1st)     D1_Ditch  "},
        TCropCellCase{"19 characters, exactly filled", 24, "1st", "Vines, early applns(1st) D1_Ditch  "},
        TCropCellCase{"20 characters, one wider", 21, "2nd", "Vegetables, fruiting(2nd) D1_Ditch  "},
        TCropCellCase{"21 characters, cut", 10, "1st", "Oil seed rape, sprin(1st) D1_Ditch  "},
        TCropCellCase{"25 characters, cut", 90, "1st", "Grass / alfalfa, lat(1st) D1_Ditch  "}));

TEST_F(TProjectReportTest, stream_run_shows_1_2_times_the_deposition_and_mass_loading_of_a_ditch_run)
{
    // The stream with the ditch's distances, so that only the factor differs.
    dmPlovaADO->Execute(
        QStringLiteral("UPDATE WaterLayer SET DistanceBankWater = 0.5 WHERE WaterLayerID = 2"));
    const auto project = MakeProject(QStringLiteral("Streams"),
                                     {TRunSpec{1, 1, "1st", 1, "ground spray", {2.0}, 279, 309, 1, true},
                                      TRunSpec{2, 1, "1st", 2, "ground spray", {2.0}, 279, 309, 1, true}});
    const QStringList lines = Lines(Write(*project));
    // Two runs of one application take 2 lines each, and the footer makes 5. The stream run
    // therefore starts at index 33 + 2.
    ASSERT_EQ(lines.size(), cLinesBeforeRuns + 5);
    // Cereals, winter: class 1, one application, water from 1 m to 2 m: 1.927 %.
    EXPECT_TRUE(lines[cLinesBeforeRuns].endsWith(QStringLiteral("2.0000       1.927           3.855")))
        << lines[cLinesBeforeRuns].toStdString();
    EXPECT_TRUE(lines[cLinesBeforeRuns + 2].endsWith(QStringLiteral("2.0000       2.313           4.626")))
        << lines[cLinesBeforeRuns + 2].toStdString();
}

TEST_F(TProjectReportTest, three_applications_give_three_lines_and_one_closing_line)
{
    const auto project
        = MakeProject(QStringLiteral("Three"),
                      {TRunSpec{9, 24, "1st", 1, "air blast", {0.75, 0.5, 0.25}, 91, 181, 14, true}});
    const QStringList lines = Lines(Write(*project));
    // Three application lines, the closing "*" and the footer.
    ASSERT_EQ(lines.size(), cLinesBeforeRuns + 5);
    EXPECT_TRUE(
        lines[cLinesBeforeRuns].startsWith(cMargin + QStringLiteral("* 9     Vines, early applns(1st) ")));
    // The second and third lines leave the run's own cells blank and repeat the deposition; only
    // the rate and the mass loading change.
    EXPECT_EQ(lines[cLinesBeforeRuns + 1], cLaterApplication
                                               + QStringLiteral("2  0.5000       %1           %2")
                                                     .arg(VinesDeposition(), VinesMassLoading(0.5)));
    EXPECT_EQ(lines[cLinesBeforeRuns + 2], cLaterApplication
                                               + QStringLiteral("3  0.2500       %1           %2")
                                                     .arg(VinesDeposition(), VinesMassLoading(0.25)));
    EXPECT_EQ(lines[cLinesBeforeRuns + 3], cMargin + QStringLiteral("*"));
}

TEST_F(TProjectReportTest, project_without_runs_selected_for_export_gets_header_table_head_and_footer)
{
    const auto project = MakeProject(QStringLiteral("GoldenReport"),
                                     {TRunSpec{3, 1, "1st", 1, "ground spray", {1.0}, 279, 309, 1, false},
                                      TRunSpec{4, 9, "1st", 2, "ground spray", {1.0}, 279, 309, 1, false}});
    const QString name = Write(*project);
    QStringList expected = QString::fromLatin1(Expected(name)).split(QStringLiteral("\r\n"));
    // The footer is the last of the golden file's 42 lines, at index 41, and here it directly
    // follows the table head.
    expected = expected.mid(0, cLinesBeforeRuns) + expected.mid(41, 1);
    EXPECT_EQ(Lines(name), expected);
    ASSERT_FALSE(FProgress.Records().empty());
    // Both runs are left out, yet each takes its step.
    EXPECT_EQ(FProgress.Records().back()->Steps, 2);
}

TEST_F(TProjectReportTest, example_project_from_the_store_lists_its_runs)
{
    const auto project = dmPlovaADO->Projects().GetProject(1);
    ASSERT_NE(project, nullptr);
    project->SetPath(cProjectsPath + project->GetName());
    QDir().mkpath(project->GetPath());
    const QStringList lines = Lines(Write(*project));

    // Seven runs with one application each take 2 lines per run, and the footer adds one. Run n
    // starts at index 33 + 2(n - 1), so run 5 is found 8 lines after the first.
    ASSERT_EQ(lines.size(), cLinesBeforeRuns + 7 * 2 + 1);
    EXPECT_EQ(lines[8], cMargin + QStringLiteral("* Substance   : ExampleA"));
    EXPECT_EQ(lines[cLinesBeforeRuns],
              cMargin
                  + QStringLiteral(
                      "* 1     Cereals, winter(1st)     D1_Ditch              ground spray   6-Oct /5-Nov "
                      "/1      1  1.0000       1.927           1.927"));
    // The stream's figure is below the ditch's 1.927 in spite of the factor 1.2, because here the
    // stream keeps its own distance from the bank: 1.716 / 1.2 is 1.43 before the factor. With a
    // rate of 1 the mass loading equals the deposition.
    EXPECT_EQ(lines[cLinesBeforeRuns + 2],
              cMargin
                  + QStringLiteral(
                      "* 2     Cereals, winter(1st)     D1_Stream             ground spray   6-Oct /5-Nov "
                      "/1      1  1.0000       1.716           1.716"));
    EXPECT_EQ(lines[cLinesBeforeRuns + 8],
              cMargin
                  + QStringLiteral(
                      "* 5     Cereals, winter(1st)     D4_Pond               ground spray   29-Sep/29-Oct"
                      "/1      1  1.0000       0.219           0.219"));
}

TEST_F(TProjectReportTest, existing_report_is_replaced_as_a_whole)
{
    const auto project = GoldenProject();
    const QString name = TProjectReport::GetReportName(*project);
    {
        // The block closes the file before the report is written. The filler is long, so that a
        // report written over it without truncation would leave a tail of x behind.
        QFile old(name);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(10000, 'x'));
    }
    Write(*project);
    EXPECT_EQ(ReadFile(name).toStdString(), Expected(name).toStdString());
}

TEST_F(TProjectReportTest, missing_directory_gives_an_error_naming_the_file)
{
    const auto project = GoldenProject();
    // Set after GoldenProject has made its own folder, so the new path has no folder behind it.
    project->SetPath(cProjectsPath + QStringLiteral("missing/GoldenReport"));
    const QString name = TProjectReport::GetReportName(*project);
    try {
        TProjectReport::WriteReport(*project, name, FCreation, FProgress.Factory());
        // FAIL returns from the test and throws nothing, so the handler below sees errors of
        // WriteReport only.
        FAIL() << "no error";
    } catch (const EPlovaError &error) {
        // The text behind the colon isn't compared, as the reason for a failed open is worded
        // differently from system to system.
        EXPECT_TRUE(
            error.Message().startsWith(QStringLiteral("Cannot create file ") + name + QStringLiteral(": ")))
            << error.what();
    }
    EXPECT_FALSE(QFileInfo::exists(name));
}

TEST_F(TProjectReportTest, folder_in_place_of_the_file_gives_an_error)
{
    const auto project = GoldenProject();
    const QString name = TProjectReport::GetReportName(*project);
    // A folder with the report's own name keeps the file from being opened, although the project's
    // folder exists. It must still be a folder afterwards.
    ASSERT_TRUE(QDir().mkpath(name));
    try {
        TProjectReport::WriteReport(*project, name, FCreation, FProgress.Factory());
        FAIL() << "no error";
    } catch (const EPlovaError &error) {
        EXPECT_TRUE(error.Message().startsWith(QStringLiteral("Cannot create file ") + name)) << error.what();
    }
    EXPECT_TRUE(QFileInfo(name).isDir());
}

TEST_F(TProjectReportTest, invalid_day_ends_the_report_and_keeps_what_was_written)
{
    const auto project = MakeProject(QStringLiteral("GoldenReport"),
                                     {TRunSpec{1, 1, "1st", 1, "ground spray", {1.0}, 279, 309, 1, true},
                                      TRunSpec{2, 1, "1st", 1, "ground spray", {1.0}, 0, 309, 1, true}});
    const QString name = TProjectReport::GetReportName(*project);
    try {
        TProjectReport::WriteReport(*project, name, FCreation, FProgress.Factory());
        FAIL() << "no error";
    } catch (const EPlovaError &error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Invalid daynumber. Should be between 1 and 365"));
    }
    const QStringList lines = Lines(name);
    // The first run's line and its closing line are kept. Nothing of the second run and no footer
    // follows, so a report that broke off can be told by its missing last line.
    ASSERT_EQ(lines.size(), cLinesBeforeRuns + 2);
    EXPECT_EQ(lines.mid(0, cLinesBeforeRuns),
              QString::fromLatin1(Expected(name)).split(QStringLiteral("\r\n")).mid(0, cLinesBeforeRuns));
    EXPECT_TRUE(lines[cLinesBeforeRuns].startsWith(cMargin + QStringLiteral("* 1     ")));
}

} // namespace
