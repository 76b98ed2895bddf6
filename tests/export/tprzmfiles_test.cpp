// PRZM files: whole .pzm files against texts written by hand from the file
// layout, for runs made here and for the example projects of the store; the
// warnings for runs of one crop directory that differ; the runs that write
// nothing; trimming a transfer file; the progress display; file errors and
// the locale.
#include <export/tprzmfiles.h>

#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <util/eplovaerror.h>

#include <support/qstringprinter.h>
#include <support/tgermancatalogue.h>
#include <support/tplovadatabase.h>
#include <support/tprogressrecorder.h>
#include <support/trunbuilder.h>
#include <support/tscriptedmessages.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>

namespace {

// MakeRun gives this substance to each run it builds; the golden text shows it as
// SubstanceCode=ExampleC with Relationship=4.
const QString cExampleC = QStringLiteral("{6A1D0C2E-0003-4C00-9A00-00000000000C}");
// CAM type descriptions of the reference data and their numbers.
const char *const cSoilApplied = "soil applied, no canopy interception";  // 1
const char *const cFoliarLinear = "foliar, linear canopy interception";   // 2
const char *const cFoliarExp = "foliar, exponential canopy interception"; // 3
const char *const cIncorporated = "incorporated, uniform to depth";       // 4
const char *const cNoCAM = "";                                            // 0

// Location IDs: 10 D6_Ditch, 11 R1_Pond, 12 R1_Stream, 13 R2_Stream, 14 R3_Stream.
constexpr int cD6Ditch = 10;
// MakeRun compares with this value: a location ID of 11 or more gets ltRUNOFF as its lateral
// entry, a lower one gets 1. The R locations must therefore stay at or above it and the ditch
// below it.
constexpr int cR1Pond = 11;
// Shares the group R1 with the pond, so runs at the two locations compete for the single R1 entry
// of a .pzm file.
constexpr int cR1Stream = 12;
constexpr int cR2Stream = 13;
constexpr int cR3Stream = 14;
constexpr int cMaize = 9;

// One application, which becomes one numbered line of the file: {10.125, cFoliarLinear, 12.5} in
// second place is expected as "1=10.1250  2    12.5", with four decimals for the rate, the CAM as
// its number and one decimal for the depth.
struct TAppSpec
{
    double Rate;
    const char *CAM;
    double Depth;
};

// The cases fill this by position. FirstDay, LastDay and Interval are neighbouring ints, so
// swapping or inserting a field there would still compile and silently shift the values of the
// existing cases.
struct TRunSpec
{
    // Written with five digits, 15 as 00015, and also used for ranking: of several runs in one
    // group the highest is entered.
    int RunID;
    int LocationID;
    const char *Method;
    QList<TAppSpec> Applications;
    int FirstDay;
    int LastDay;
    int Interval;
    // A run with false here does not cause a file by itself, but its number can still be the one
    // entered for its group when another run of that group is exported.
    bool SelectedForExport;
};

// Opened without text mode, so CR LF reaches the comparison unchanged. A file that cannot be
// opened comes back as a text with its path, which makes a failed comparison name the file instead
// of showing an empty side.
QByteArray ReadFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing ") + fileName.toUtf8() + '>';
    return file.readAll();
}

// The ASSERT macros need a void function and leave only this one: after a failure here the calling
// test goes on, already marked as failed.
void WriteFile(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

// The lines joined with CR LF, one after the last as well.
QByteArray CrLf(const QStringList &lines)
{
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

// Sorted by name, files and directories alike, so a comparison with a literal list also catches an
// entry nobody expected. Expected lists must be in name order. A directory that does not exist
// gives an empty list, just like an empty one.
QStringList Entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

// The lines of the .pzm's [Applications] section, heading included.
QStringList ApplicationsSection(const QByteArray &pzm)
{
    const QStringList lines = QString::fromLatin1(pzm).split(QStringLiteral("\r\n"));
    // Becomes -1 when the heading is missing. The loop below then starts at index 0, which is
    // still within the list, and the return statement turns the case into an empty list.
    const int start = lines.indexOf(QStringLiteral("[Applications]"));
    int end = start + 1;
    // Stops at the next heading or at the end of the file. In the golden text that is [R1], which
    // leaves five lines: the heading, the method, the number and two applications.
    while (end < lines.size() && !lines[end].startsWith(QLatin1Char('[')))
        ++end;
    return start < 0 ? QStringList() : lines.mid(start, end - start);
}

// Projects are built in memory, given a folder below cProjectsPath, written by Create and then
// read back from disk as bytes. The tests therefore see what the writer left on disk, and in
// addition the notices and progress records collected in the members.
class TPrzmFilesTest : public ::testing::Test
{
protected:
    // The library has to be there before a test builds its runs: the writer refuses a run without
    // one, as the test that clears iDrav shows.
    TPrzmFilesTest() { FDatabase.LoadSubstanceLibrary(); }

    // A project of ExampleC on maize in its own folder with its PRZM directory.
    std::unique_ptr<TProject> MakeProject(const QString &name, const QList<TRunSpec> &runs) const
    {
        auto project = std::make_unique<TProject>(name);
        project->Runs = TRunBuilder::Runs(runs, MakeRun);
        // Comes after the project has its name, since the folder is named after it. Two projects
        // of the same name would share one folder.
        PlaceInProjectsDirectory(*project);
        return project;
    }

    static void PlaceInProjectsDirectory(TProject &project)
    {
        project.SetPath(cProjectsPath + project.GetName());
        // The writer makes the crop directory but not PRZM itself, so without this line Create
        // would end in an error. mkpath also makes the project folder above it.
        QDir().mkpath(project.GetPath() + QStringLiteral("/PRZM"));
    }

    static std::unique_ptr<TRun> MakeRun(const TRunSpec &spec)
    {
        TRunBuilder run(spec.RunID, cExampleC);
        run.Crop(cMaize, QStringLiteral("1st"))
            .Location(spec.LocationID)
            .LateralEntry(spec.LocationID >= cR1Pond ? ltRUNOFF : 1)
            .GroupCodeOfLocation()
            .Method(QString::fromLatin1(spec.Method))
            .Window(spec.FirstDay, spec.LastDay, spec.Interval)
            .Selected(spec.SelectedForExport);
        // The order of the list is the order in the file: the first application is written as
        // "0=", the next as "1=".
        for (const TAppSpec &application : spec.Applications)
            run.Application(application.Rate, QString::fromLatin1(application.CAM), application.Depth);
        return run.Build();
    }

    static QString PrzmDir(const TProject &project) { return project.GetPath() + QStringLiteral("/PRZM"); }
    // For the crop directory maize this is PRZM/maize/przm.pzm below the project's folder.
    static QString PzmFile(const TProject &project, const QString &cropDir)
    {
        return PrzmDir(project) + QLatin1Char('/') + cropDir + QStringLiteral("/przm.pzm");
    }

    // Runs R1 (twice, the later one wins), R3, and two that write nothing: a
    // drainage run and a runoff run not selected for export.
    std::unique_ptr<TProject> GoldenProject() const
    {
        // The two applications differ in the width of their numbers to pin the columns: 1.2500 and
        // 10.1250 are both filled up to nine characters, 0.0 and 12.5 are both right-aligned in
        // eight.
        const QList<TAppSpec> apps{{1.25, cFoliarLinear, 0.0}, {10.125, cFoliarLinear, 12.5}};
        // The values tell which run was used. Runs 7 and 15 differ by one day, so
        // FirstDayYrApp=101 can only come from run 15. Run 9 has another method, rate and CAM, so
        // taking it in by mistake would fill R2 or raise warnings.
        auto project
            = MakeProject(QStringLiteral("PrzmGolden"),
                          {TRunSpec{7, cR1Pond, "ground spray", apps, 100, 160, 14, true},
                           TRunSpec{8, cD6Ditch, "ground spray", apps, 90, 150, 7, true},
                           TRunSpec{9, cR2Stream, "air blast", {{2.0, cFoliarExp, 1.0}}, 80, 140, 3, false},
                           TRunSpec{12, cR3Stream, "ground spray", apps, 120, 170, 10, true},
                           TRunSpec{15, cR1Stream, "ground spray", apps, 101, 161, 14, true}});
        return project;
    }

    // All four groups are listed under [GeneralSettings], those without a run with nothing after
    // the equals sign, but only groups with a run get a section of their own. R2 and R4 therefore
    // appear once each.
    static QByteArray GoldenPzm()
    {
        return CrLf({"[GeneralSettings]",
                     "ProjectName=PrzmGolden",
                     "SubstanceCode=ExampleC",
                     "Relationship=4",
                     "CropCode=Maize",
                     "R1=00015",
                     "R2=",
                     "R3=00012",
                     "R4=",
                     "[Applications]",
                     "AppMethod=ground spray",
                     "NumberOfApp=2",
                     "0=1.2500   2     0.0",
                     "1=10.1250  2    12.5",
                     "[R1]",
                     "FirstDayYrApp=101",
                     "LastDayYrApp=161",
                     "MinIntervalApps=14",
                     "[R3]",
                     "FirstDayYrApp=120",
                     "LastDayYrApp=170",
                     "MinIntervalApps=10"});
    }

    // The writer shows nothing itself: its notices are the caller's.
    void Create(const TProject &project)
    {
        // Replaces the notices of an earlier call. An error thrown by the writer passes straight
        // through to the test, which leaves FNotices as it was and skips the check below; the
        // tests of error cases rely on this.
        FNotices = TPrzmFiles::CreatePRZMFiles(project, project.GetPath(), FProgress.Factory());
        EXPECT_TRUE(FMessages->Shown().empty()) << FMessages->Texts().join(QLatin1Char('\n')).toStdString();
    }

    // Keeps only the notices of the warning kind, in the order they were given, for comparison
    // with a whole list.
    QStringList Warnings() const { return FNotices.Texts(TNotices::TKind::Warning); }

    // Declared before the other members, so it is constructed first and destroyed last.
    TPlovaDatabase FDatabase;
    TScriptedMessages::TGuard FMessages;
    TProgressRecorder FProgress;
    TNotices FNotices;
};

// Selection decides whether a file is written, the highest run number decides which run is named
// in it. Run 7 alone is selected and brings the file about; run 15 supplies the entry.
TEST_F(TPrzmFilesTest, a_scenario_names_its_groups_highest_run_also_when_that_one_is_not_exported)
{
    // Run 15 is the R1 group's highest: the KAVREN input of run 7 reads its output.
    const QList<TAppSpec> apps{{1.25, cFoliarLinear, 0.0}};
    const auto project = MakeProject(QStringLiteral("PrzmGroup"),
                                     {TRunSpec{7, cR1Pond, "ground spray", apps, 100, 160, 14, true},
                                      TRunSpec{15, cR1Stream, "ground spray", apps, 100, 160, 14, false}});
    Create(*project);
    const QByteArray pzm = ReadFile(PzmFile(*project, QStringLiteral("maize")));
    // The line ends on both sides make this match a whole line, so neither a longer number nor
    // another key ending in R1 would pass.
    EXPECT_TRUE(pzm.contains("\r\nR1=00015\r\n")) << pzm.toStdString();
    EXPECT_TRUE(pzm.contains("\r\nFirstDayYrApp=100\r\n")) << pzm.toStdString();
}

TEST_F(TPrzmFilesTest, runs_for_r1_and_r3_of_one_crop_give_one_pzm_file_byte_for_byte)
{
    const auto project = GoldenProject();
    Create(*project);
    // Compared as std::string so that a failure prints both texts in readable form.
    EXPECT_EQ(ReadFile(PzmFile(*project, QStringLiteral("maize"))).toStdString(), GoldenPzm().toStdString());
    // No transfer file is left, and the runs that write nothing made no directory.
    EXPECT_EQ(Entries(PrzmDir(*project)), QStringList{QStringLiteral("maize")});
    EXPECT_EQ(Entries(PrzmDir(*project) + QStringLiteral("/maize")), QStringList{QStringLiteral("przm.pzm")});
    // The exported runs use the same applications and method, so there is nothing to warn about.
    // Run 9, which differs, must not cause a notice either, because it is not written.
    EXPECT_TRUE(FNotices.IsEmpty()) << FNotices.Texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(TPrzmFilesTest, german_locale_and_catalogue_give_the_same_bytes)
{
    const auto project = GoldenProject();
    // Has to live until after Create, so that translated texts are in force while the file is
    // written.
    const TGermanCatalogue catalogue;
    ASSERT_EQ(catalogue.Language(), QStringLiteral("de_DE"));
    // Copied into a string at once, because setlocale returns a pointer to storage that its next
    // call may overwrite.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    const QLocale previousQt;
    // The result is only remembered here and asserted after both locales are restored. A failing
    // ASSERT leaves the test at once and would otherwise hand the German locale on to the tests
    // that follow.
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Create(*project);
    // Taken while the German default is still set. The "1,5" expected below proves that a decimal
    // comma was in force during the run, without which equal bytes would say nothing.
    const QString decimal = QLocale().toString(1.5);
    QLocale::setDefault(previousQt);
    std::setlocale(LC_ALL, previousC.c_str());

    ASSERT_TRUE(german) << "locale de_DE.UTF-8 is not installed";
    ASSERT_EQ(decimal, QStringLiteral("1,5"));
    EXPECT_EQ(ReadFile(PzmFile(*project, QStringLiteral("maize"))).toStdString(), GoldenPzm().toStdString());
}

TEST_F(TPrzmFilesTest, progress_shows_updating_przm_files_with_one_step_per_run)
{
    const auto project = GoldenProject();
    Create(*project);
    ASSERT_EQ(FProgress.Records().size(), 1u);
    const TProgressRecord &record = *FProgress.Records()[0];
    EXPECT_EQ(record.Comment, QStringLiteral("Updating PRZM files"));
    // Counts all runs of the project, also the drainage run and the one not selected, although
    // only runs 12 and 15 end up in the file.
    EXPECT_EQ(record.Count, 5);
    EXPECT_EQ(record.Steps, 5);
    EXPECT_TRUE(record.Started);
    EXPECT_TRUE(record.Stopped);
}

TEST_F(TPrzmFilesTest, project_without_runoff_runs_for_export_writes_nothing)
{
    const QList<TAppSpec> apps{{1.0, cFoliarLinear, 0.0}};
    // One run for each reason to be left out: the ditch run is selected but is not runoff, the
    // pond run is runoff but not selected.
    const auto project = MakeProject(QStringLiteral("Nothing"),
                                     {TRunSpec{3, cD6Ditch, "ground spray", apps, 90, 150, 7, true},
                                      TRunSpec{4, cR1Pond, "ground spray", apps, 90, 150, 7, false}});
    Create(*project);
    EXPECT_TRUE(Entries(PrzmDir(*project)).isEmpty())
        << Entries(PrzmDir(*project)).join(QLatin1Char(' ')).toStdString();
    // Runs that write nothing still advance the progress, so both are counted.
    EXPECT_EQ(FProgress.Records().back()->Steps, 2);
}

TEST_F(TPrzmFilesTest, missing_przm_directory_is_not_created_and_gives_an_error)
{
    const auto project = GoldenProject();
    // MakeProject has just made this directory; it is removed again to get a project folder
    // without PRZM.
    ASSERT_TRUE(QDir(PrzmDir(*project)).removeRecursively());
    try {
        Create(*project);
        FAIL() << "no error";
    } catch (const EPlovaError &error) {
        // The error names the crop directory and not PRZM, because that is the directory the
        // writer tried to make. It makes one level only and does not add the missing parent.
        EXPECT_EQ(error.Message(),
                  QStringLiteral("Cannot create directory ") + PrzmDir(*project) + QStringLiteral("/maize"));
    }
    EXPECT_FALSE(QFileInfo::exists(PrzmDir(*project)));
}

TEST_F(TPrzmFilesTest, run_without_substance_library_gives_an_error_instead_of_a_relationship)
{
    const auto project = MakeProject(
        QStringLiteral("NoLibrary"),
        {TRunSpec{7, cR1Pond, "ground spray", {{1.0, cFoliarLinear, 0.0}}, 100, 160, 14, true}});
    // The project has a single run, so the first index is run 7. The library is taken away only
    // after building, since the builder itself sets up complete runs.
    project->Runs->getItemAs<TRun>(project->Runs->getFirstIndex())->iDrav = nullptr;
    try {
        Create(*project);
        FAIL() << "no error";
    } catch (const EPlovaError &error) {
        // This message gives the run number as it is, "run 7", whereas the warnings fill it up to
        // five digits.
        EXPECT_EQ(error.Message(), QStringLiteral("No substance library for the PRZM files of run 7"));
    }
    EXPECT_FALSE(QFileInfo::exists(PzmFile(*project, QStringLiteral("maize"))));
}

// Describes how the second of two runs differs from the first. The number of CAMs is also its
// number of applications, so a list of another length tests the count as well.
struct TSecondRunCase
{
    const char *Name;
    const char *Method;
    QList<const char *> CAMs;
    QStringList Warnings;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay next to
// the type. Without it a failing case would be printed as raw bytes.
void PrintTo(const TSecondRunCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TPrzmFilesSecondRunTest : public TPrzmFilesTest, public ::testing::WithParamInterface<TSecondRunCase>
{
};

TEST_P(TPrzmFilesSecondRunTest, differences_warn_and_keep_the_applications_of_the_first_run)
{
    const TSecondRunCase &c = GetParam();
    QList<TAppSpec> secondApps;
    // Rate 3.0 and depth 5.0 differ from the first run's 1.0 and 0.0 in every case. The case "same
    // pattern" expects no warning all the same, so rate and depth are not compared, and a section
    // taken from the second run would show at once.
    for (const char *cam : c.CAMs)
        secondApps << TAppSpec{3.0, cam, 5.0};
    const auto project = MakeProject(QStringLiteral("Second"),
                                     {TRunSpec{7,
                                               cR1Pond,
                                               "ground spray",
                                               {{1.0, cFoliarLinear, 0.0}, {1.0, cFoliarLinear, 0.0}},
                                               100,
                                               160,
                                               14,
                                               true},
                                      TRunSpec{12, cR3Stream, c.Method, secondApps, 120, 170, 10, true}});
    Create(*project);

    // Compares number and order: method first, then number of applications, then CAM.
    EXPECT_EQ(Warnings(), c.Warnings);
    const QByteArray pzm = ReadFile(PzmFile(*project, QStringLiteral("maize")));
    EXPECT_EQ(ApplicationsSection(pzm),
              QStringList({"[Applications]", "AppMethod=ground spray", "NumberOfApp=2",
                           "0=1.0000   2     0.0", "1=1.0000   2     0.0"}));
    // The second run is still entered.
    EXPECT_TRUE(pzm.contains("\r\nR3=00012\r\n"));
    // The [R3] section closes the file with the days and interval of run 12 itself; only the
    // applications are shared with the first run.
    EXPECT_TRUE(pzm.endsWith("[R3]\r\nFirstDayYrApp=120\r\nLastDayYrApp=170\r\nMinIntervalApps=10\r\n"));
}

// The case with three applications of CAM 2 expects the warning about the number alone, so the
// surplus one does not count as another CAM. "Ground spray" against "ground spray" does warn: the
// comparison of methods is case-sensitive.
INSTANTIATE_TEST_SUITE_P(
    Differences, TPrzmFilesSecondRunTest,
    ::testing::Values(TSecondRunCase{"same pattern", "ground spray", {cFoliarLinear, cFoliarLinear}, {}},
                      TSecondRunCase{"other method",
                                     "air blast",
                                     {cFoliarLinear, cFoliarLinear},
                                     {"Different application method for RunID: 00012"}},
                      TSecondRunCase{"method in other case",
                                     "Ground spray",
                                     {cFoliarLinear, cFoliarLinear},
                                     {"Different application method for RunID: 00012"}},
                      TSecondRunCase{"more applications",
                                     "ground spray",
                                     {cFoliarLinear, cFoliarLinear, cFoliarLinear},
                                     {"Different number of applications for RunID: 00012"}},
                      TSecondRunCase{"one other CAM",
                                     "ground spray",
                                     {cFoliarLinear, cFoliarExp},
                                     {"Different CAM for RunID: 00012"}},
                      TSecondRunCase{"everything other",
                                     "air blast",
                                     {cIncorporated},
                                     {"Different application method for RunID: 00012",
                                      "Different number of applications for RunID: 00012",
                                      "Different CAM for RunID: 00012"}}));

// For the CAMs within a single run. Warnings is just a count, because each warning has the same
// text for run 7.
struct TOneRunCAMCase
{
    const char *Name;
    QList<const char *> CAMs;
    int Warnings;
    QStringList ApplicationLines;
};

void PrintTo(const TOneRunCAMCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TPrzmFilesOneRunCAMTest : public TPrzmFilesTest, public ::testing::WithParamInterface<TOneRunCAMCase>
{
};

TEST_P(TPrzmFilesOneRunCAMTest, the_first_non_zero_cam_is_the_reference_of_the_run)
{
    const TOneRunCAMCase &c = GetParam();
    QList<TAppSpec> apps;
    // Rate and depth stay the same throughout, so the lines of a case differ only in their index
    // and the CAM column.
    for (const char *cam : c.CAMs)
        apps << TAppSpec{1.0, cam, 0.0};
    const auto project = MakeProject(QStringLiteral("OneRun"),
                                     {TRunSpec{7, cR1Pond, "ground spray", apps, 100, 160, 14, true}});
    Create(*project);

    // The list constructor repeats the text as often as given: 2 expects the same warning twice,
    // one for each application that differs from the reference, and 0 expects an empty list.
    EXPECT_EQ(Warnings(),
              QStringList(QList<QString>(c.Warnings, QStringLiteral("Different CAM for RunID: 00007"))));
    const QStringList section = ApplicationsSection(ReadFile(PzmFile(*project, QStringLiteral("maize"))));
    // Skips the heading, AppMethod and NumberOfApp, which leaves the numbered lines.
    EXPECT_EQ(section.mid(3), c.ApplicationLines);
}

// CAMs 2, 3, 2 give one warning because the reference stays at 2; comparing neighbours would give
// two. With 0, 3, 3 the reference is the first 3 and nothing warns. With 2, 0 the zero comes after
// the reference and does count as different.
INSTANTIATE_TEST_SUITE_P(
    CAMs, TPrzmFilesOneRunCAMTest,
    ::testing::Values(
        TOneRunCAMCase{"one other in between",
                       {cFoliarLinear, cFoliarExp, cFoliarLinear},
                       1,
                       {"0=1.0000   2     0.0", "1=1.0000   3     0.0", "2=1.0000   2     0.0"}},
        TOneRunCAMCase{"each other",
                       {cSoilApplied, cFoliarExp, cIncorporated},
                       2,
                       {"0=1.0000   1     0.0", "1=1.0000   3     0.0", "2=1.0000   4     0.0"}},
        TOneRunCAMCase{"unknown first is no reference",
                       {cNoCAM, cFoliarExp, cFoliarExp},
                       0,
                       {"0=1.0000   0     0.0", "1=1.0000   3     0.0", "2=1.0000   3     0.0"}},
        TOneRunCAMCase{"unknown after the reference",
                       {cFoliarLinear, cNoCAM},
                       1,
                       {"0=1.0000   2     0.0", "1=1.0000   0     0.0"}}));

struct TStoreCase
{
    const char *Name;
    int ProjectID;
    // All directories expected below PRZM, in name order as Entries returns them.
    QStringList CropDirs;
    // The expected file of this one of them.
    const char *PzmDir;
    QByteArray Pzm;
};

void PrintTo(const TStoreCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TPrzmFilesStoreTest : public TPrzmFilesTest, public ::testing::WithParamInterface<TStoreCase>
{
};

TEST_P(TPrzmFilesStoreTest, example_project_gives_one_pzm_per_crop_directory)
{
    const TStoreCase &c = GetParam();
    const auto project = dmPlovaADO->Projects().GetProject(c.ProjectID);
    ASSERT_NE(project, nullptr);
    // Gives the project from the store a folder of its own in the test's projects directory, with
    // the PRZM directory the writer needs.
    PlaceInProjectsDirectory(*project);
    Create(*project);

    EXPECT_EQ(Entries(PrzmDir(*project)), c.CropDirs);
    // Only the one directory named by the case is compared byte for byte; for the others their
    // presence is checked above.
    EXPECT_EQ(ReadFile(PzmFile(*project, QString::fromLatin1(c.PzmDir))).toStdString(), c.Pzm.toStdString());
    EXPECT_TRUE(FNotices.IsEmpty()) << FNotices.Texts().join(QLatin1Char('\n')).toStdString();
}

// In the second case R3 is the only group with a run, so its section follows the applications
// directly. The crop season is part of both the directory name and CropCode there, which keeps the
// two leafy crops apart.
INSTANTIATE_TEST_SUITE_P(
    Examples, TPrzmFilesStoreTest,
    ::testing::Values(
        // Runs 11 and 12 are both R1: the later one is entered.
        TStoreCase{"pome fruit, R1 and R3",
                   2,
                   {"pome_stone_fruit_early"},
                   "pome_stone_fruit_early",
                   CrLf({"[GeneralSettings]",
                         "ProjectName=Example_PomeFruit",
                         "SubstanceCode=ExampleB",
                         "Relationship=2",
                         "CropCode=Pome/stone fruit, early applns",
                         "R1=00012",
                         "R2=",
                         "R3=00013",
                         "R4=",
                         "[Applications]",
                         "AppMethod=air blast",
                         "NumberOfApp=1",
                         "0=1.0000   2     0.0",
                         "[R1]",
                         "FirstDayYrApp=63",
                         "LastDayYrApp=93",
                         "MinIntervalApps=1",
                         "[R3]",
                         "FirstDayYrApp=46",
                         "LastDayYrApp=76",
                         "MinIntervalApps=1"})},
        // Leafy vegetables of the first and second crop go to their own directories.
        TStoreCase{"leafy vegetables, second crop",
                   3,
                   {"maize", "vegetables_leafy_1st", "vegetables_leafy_2nd"},
                   "vegetables_leafy_2nd",
                   CrLf({"[GeneralSettings]", "ProjectName=Example_UserDefined", "SubstanceCode=ExampleC",
                         "Relationship=4", "CropCode=Vegetables, leafy 2nd", "R1=", "R2=", "R3=00019", "R4=",
                         "[Applications]", "AppMethod=ground spray", "NumberOfApp=1", "0=1.0000   1     0.0",
                         "[R3]", "FirstDayYrApp=199", "LastDayYrApp=229", "MinIntervalApps=1"})}));

TEST_F(TPrzmFilesTest, trimming_keeps_the_przm_sections_in_their_order_whatever_their_case)
{
    const QString dir = cProjectsPath + QStringLiteral("trim");
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString transferFile = dir + QStringLiteral("/przm.ini");
    // Mixes up everything trimming has to settle: LF line ends, headings in other case, sections
    // out of order, an unknown section and an [r2] without keys. Expected are CR LF, the usual
    // spelling and order of the headings, and neither [Extra] nor [R2]; keys such as appmethod
    // keep their case.
    WriteFile(transferFile, QByteArrayLiteral("[R3]\nFirstDayYrApp=5\n"
                                              "[APPLICATIONS]\nappmethod=ground spray\n0=1.0000   2     0.0\n"
                                              "[Extra]\nkey=value\n"
                                              "[r2]\n"
                                              "[generalsettings]\nProjectName=Trim\nR1=00001\n"
                                              "[r1]\nFirstDayYrApp=7\n"));
    // An old file longer than the new one: if it were overwritten without being truncated, some of
    // the x would remain at its end.
    WriteFile(dir + QStringLiteral("/przm.pzm"), QByteArray(500, 'x'));

    // Only the transfer file is named; the result goes to przm.pzm in the same directory.
    TPrzmFiles::TrimTransferFile(transferFile);

    EXPECT_EQ(
        ReadFile(dir + QStringLiteral("/przm.pzm")).toStdString(),
        CrLf({"[GeneralSettings]", "ProjectName=Trim", "R1=00001", "[Applications]", "appmethod=ground spray",
              "0=1.0000   2     0.0", "[R1]", "FirstDayYrApp=7", "[R3]", "FirstDayYrApp=5"})
            .toStdString());
    // Trimming leaves its input in place. That no transfer file remains after a whole run is up to
    // the caller.
    EXPECT_TRUE(QFileInfo::exists(transferFile));
}

TEST_F(TPrzmFilesTest, trimming_a_missing_transfer_file_writes_nothing)
{
    const QString dir = cProjectsPath + QStringLiteral("none");
    // The directory has to exist for the last check to mean something, because Entries also
    // returns an empty list for a missing one.
    ASSERT_TRUE(QDir().mkpath(dir));
    TPrzmFiles::TrimTransferFile(dir + QStringLiteral("/przm.ini"));
    EXPECT_TRUE(Entries(dir).isEmpty());
}

} // namespace
