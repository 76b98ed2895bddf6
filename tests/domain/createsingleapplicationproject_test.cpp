// The single-application copy offered before an export: when it is offered,
// what the copy holds, the overwrite question, and all-or-nothing storing.
#include <db/tdmplovaado.h>
#include <domain/createsingleapplicationproject.h>
#include <domain/tapplicationscheme.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <domain/trunapplication.h>
#include <util/eplovaerror.h>

#include <support/qstringprinter.h>
#include <support/tplovadatabase.h>
#include <support/tscriptedmessages.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Compared in full with the question that is asked, so a change to its wording or to its line
// breaks has to be made on both sides.
const QString cOffer = QStringLiteral(
    "You have defined runs with multiple applications in combination with either the ground spray, air blast "
    "or "
    "the aerial application method. \n\rIn this case a single application assessment is also needed.\n\r\n\r"
    "Do you want to create a copy of this project for the single application assessment?");
const QString cOverwrite = QStringLiteral(
    "New single applcitions project with the name: Example_WinterCereal_1AP already exists.\n\r\n\r"
    "Do you want to overwrite this existing project?");
const QString cCopyName = QStringLiteral("Example_WinterCereal_1AP");

// Replaces the applications of example scheme `schemeID` by `count` of the
// method, the first with `firstRate`.
void GiveApplications(int schemeID, int count, int methodID, double firstRate)
{
    // The old rows go first, so the scheme ends up with exactly `count` applications. The new IDs
    // are 100 times the scheme plus the number: three for scheme 3 become 301, 302 and 303. A
    // count of 100 or more would run into the next scheme's range.
    dmPlovaADO->Execute(
        QStringLiteral("DELETE FROM AbsoluteApplications WHERE ApplicationsSchemeID = %1").arg(schemeID));
    for (int nr = 1; nr <= count; ++nr)
        dmPlovaADO->Execute(
            QStringLiteral("INSERT INTO AbsoluteApplications (AbsoluteApplicationID, ApplicationNr, "
                           "ApplicationsSchemeID, Rate, DriftPerc, OrbikPrzmCAMTypeID, "
                           "OrbikPrzmApplicationMethodID, OrbikPrzmDepi) "
                           "VALUES (?, ?, ?, ?, 100, 2, ?, 0)"),
            {100 * schemeID + nr, nr, schemeID, nr == 1 ? firstRate : 1.0, methodID});
    // The rows went in by plain SQL, while SysTables keeps a highest ID for this table that has to
    // follow them.
    dmPlovaADO->UpdateApplicationsinSysTables();
}

// Each test gets its own fixture, and so starts with its own FDatabase and script of answers.
// Answers must be planned before Run, in the order in which the questions come up.
class TSingleApplicationCopyTest : public ::testing::Test
{
protected:
    // The questions for example project 1, then the copy when they ask for
    // it, as the export does once it goes ahead.
    void Run()
    {
        const std::unique_ptr<TProject> project = dmPlovaADO->Projects().GetProject(1);
        FChoice = AskSingleApplicationProject(project.get());
        // FMade is set only on this path. A second Run that makes nothing leaves the value of the
        // first one standing, so look at FChoice.Make there.
        if (FChoice.Make)
            FMade = MakeSingleApplicationProject(*project, FChoice);
    }

    // Run, which is to fail: the text it raises for the caller to show.
    QString Refused()
    {
        // Only EPlovaError counts as a refusal; any other exception passes through and fails the
        // test.
        try {
            Run();
        } catch (const EPlovaError &error) {
            return error.Message();
        }
        // FAIL cannot be used here because it returns without a value, so the failure is recorded
        // and an empty text handed back.
        ADD_FAILURE() << "no failure";
        return QString();
    }

    static int CopyID()
    {
        // When the name is taken, the call fills in the ID of the project that has it. 0 therefore
        // stands for "no copy".
        int projectID = 0;
        return dmPlovaADO->Projects().IsUniqueProjectName(cCopyName, projectID) ? 0 : projectID;
    }

    // Declared first and so destroyed last, after the message guard and the results below.
    TPlovaDatabase FDatabase;
    TScriptedMessages::TGuard FMessages;
    TSingleApplicationChoice FChoice;
    std::optional<TNotices> FMade;
};

TEST_F(TSingleApplicationCopyTest, missing_project_is_an_error)
{
    try {
        AskSingleApplicationProject(nullptr);
        // Reached only when the call returns normally; it ends the test as failed.
        FAIL() << "no error";
    } catch (const EPlovaError &error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Project not assigned in: CreateSingleApplicationProject"));
    }
    EXPECT_TRUE(FMessages->Texts().isEmpty());
}

struct TOfferCase
{
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char *Name;
    // As the cases below pair them: 1 aerial, 2 air blast, 3 granular, 4 ground spray, 5 soil
    // incorporated.
    int MethodID;
    int Count;
    bool Offered;
};

// GoogleTest finds this by its name and argument type and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const TOfferCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TSingleApplicationOfferTest : public TSingleApplicationCopyTest,
                                    public ::testing::WithParamInterface<TOfferCase>
{
};

TEST_P(TSingleApplicationOfferTest, is_offered_only_for_repeated_spray_applications)
{
    // Scheme 3 belongs to run 3 of the example project, so changing it is enough to make the whole
    // project qualify or not.
    GiveApplications(3, GetParam().Count, GetParam().MethodID, 1.0);
    const QStringList before = TPlovaDatabase::UserTableContents();
    // The answer is planned only where a question is expected, and it is "no", so that no case
    // goes on to make a copy.
    if (GetParam().Offered)
        FMessages->PlanAnswer(false);
    Run();
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Ask")),
              GetParam().Offered ? QStringList{cOffer} : QStringList{});
    // Equal counts mean that no message of another kind was shown.
    EXPECT_EQ(FMessages->Texts().size(), FMessages->Texts(QStringLiteral("Ask")).size());
    EXPECT_FALSE(FChoice.Make);
    // Declining the offer does not stop the export; declining to overwrite does, as
    // existing_copy_is_replaced_only_when_the_user_agrees shows.
    EXPECT_TRUE(FChoice.Proceed);
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), before);
}

// Both conditions are needed. Two granular applications are repeated but not sprayed, and one air
// blast is sprayed but not repeated, so neither leads to the offer.
INSTANTIATE_TEST_SUITE_P(
    Methods, TSingleApplicationOfferTest,
    ::testing::Values(TOfferCase{"two_ground_spray", 4, 2, true}, TOfferCase{"two_air_blast", 2, 2, true},
                      TOfferCase{"three_aerial", 1, 3, true}, TOfferCase{"two_granular", 3, 2, false},
                      TOfferCase{"four_soil_incorporated", 5, 4, false},
                      TOfferCase{"one_air_blast", 2, 1, false}, TOfferCase{"one_ground_spray", 4, 1, false}),
    [](const ::testing::TestParamInfo<TOfferCase> &info) { return std::string(info.param.Name); });

TEST_F(TSingleApplicationCopyTest, copy_holds_one_application_per_run_at_the_first_rate)
{
    GiveApplications(3, 3, 2, 2.5); // run 3: three air-blast applications
    FMessages->PlanAnswer(true);
    Run();
    // Method and rate come from run 3, the one given several applications, and the copy then uses
    // them for all its runs.
    EXPECT_EQ(FChoice.Method, QStringLiteral("air blast"));
    EXPECT_DOUBLE_EQ(FChoice.Rate, 2.5);
    ASSERT_TRUE(FMade.has_value());
    EXPECT_EQ(FMessages->Texts(), QStringList{cOffer});
    // The notices are returned for the caller to show; the message list above holds nothing but
    // the offer.
    EXPECT_EQ(FMade->Texts(), QStringList{QStringLiteral("Created runs: 7")});

    // The example database has three projects, so the copy becomes the fourth.
    ASSERT_EQ(CopyID(), 4);
    const std::unique_ptr<TProject> copy = dmPlovaADO->Projects().GetProject(4);
    EXPECT_EQ(copy->Description, QStringLiteral("Single application project from: Example_WinterCereal"));
    EXPECT_TRUE(copy->SingleApp());
    EXPECT_EQ(copy->GetPath(), cProjectsPath + cCopyName);
    EXPECT_TRUE(QFileInfo(copy->GetPath()).isDir());
    ASSERT_EQ(copy->Runs->size(), 7);
    // The bounds come from the list itself, and the same index finds the matching run in project
    // 1.
    for (int i = copy->Runs->getFirstIndex(); i <= copy->Runs->getLastIndex(); ++i) {
        const TRun &run = *copy->Runs->getItemAs<TRun>(i);
        EXPECT_EQ(run.Name, dmPlovaADO->Projects().GetProject(1)->GetRun(i)->Name);
        EXPECT_EQ(run.ApplicationMethod, QStringLiteral("air blast"));
        ASSERT_EQ(run.ApplicationScheme->GetCount(), 1);
        // GetAppRate counts from 1 and GetApplication from 0, so both lines look at the one
        // application left. Its rate is the first of the original three, 2.5, and not the 1.0 of
        // the other two.
        EXPECT_DOUBLE_EQ(run.GetAppRate(1), 2.5);
        EXPECT_EQ(run.ApplicationScheme->GetApplication(0)->CAMTypeID, 2);
        QString method;
        int number = 0, first = 0, last = 0, interval = 0;
        // Fills its last five arguments. Only the first and last day are compared, to show that
        // the copy's application window is the default for its substance, crop and location.
        dmPlovaADO->Defaults().GetDefaultApplicationValues(run.SubstanceGUID, run.CropID, run.LocationID,
                                                           run.CropNr, method, number, first, last, interval);
        EXPECT_EQ(run.FirstDayInYearApplication, first);
        EXPECT_EQ(run.LastDayInYearApplication, last);
    }
    EXPECT_EQ(dmPlovaADO
                  ->SelectValue(QStringLiteral("SELECT HighestID FROM SysTables "
                                               "WHERE TableName = 'ABSOLUTEAPPLICATIONS'"))
                  .toInt(),
              dmPlovaADO->GetLastApplicationID());
    // The project being exported keeps its applications.
    EXPECT_EQ(dmPlovaADO->Projects().GetProject(1)->GetRun(3)->NumberOfApplications, 3);
}

TEST_F(TSingleApplicationCopyTest, existing_copy_is_replaced_only_when_the_user_agrees)
{
    GiveApplications(3, 2, 4, 1.5);
    FMessages->PlanAnswer(true);
    Run();
    ASSERT_EQ(CopyID(), 4);
    const QString marker = cProjectsPath + cCopyName + QStringLiteral("/report.txt");
    // The temporary QFile closes at once and leaves an empty file. Whether that file survives
    // tells whether the old copy's directory was left alone.
    QFile(marker).open(QIODevice::WriteOnly);

    FMessages->Clear();
    const QStringList before = TPlovaDatabase::UserTableContents();
    // The first answer is for the offer, the second for the overwrite question.
    FMessages->PlanAnswer(true);
    FMessages->PlanAnswer(false);
    Run();
    EXPECT_EQ(FMessages->Texts(), (QStringList{cOffer, cOverwrite}));
    EXPECT_FALSE(FChoice.Proceed);
    EXPECT_FALSE(FChoice.Make);
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), before);
    EXPECT_TRUE(QFileInfo::exists(marker));

    FMessages->Clear();
    FMessages->PlanAnswer(true);
    FMessages->PlanAnswer(true);
    // The two steps are called separately here, not through Run, so that the state between the
    // answers and the making can be checked.
    const std::unique_ptr<TProject> project = dmPlovaADO->Projects().GetProject(1);
    const TSingleApplicationChoice choice = AskSingleApplicationProject(project.get());
    EXPECT_TRUE(choice.Proceed);
    EXPECT_TRUE(choice.Make);
    // The answers alone change nothing.
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), before);
    EXPECT_TRUE(QFileInfo::exists(marker));
    EXPECT_TRUE(MakeSingleApplicationProject(*project, choice));
    EXPECT_FALSE(QFileInfo::exists(marker));
    // Its directory is made anew, and nothing of the old one is left beside it.
    EXPECT_TRUE(
        QDir(cProjectsPath + cCopyName).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    // The trailing wildcard also catches a directory set aside under a longer name that starts
    // with the copy's.
    EXPECT_EQ(
        QDir(cProjectsPath).entryList({cCopyName + QStringLiteral("*")}, QDir::AllEntries | QDir::Hidden),
        QStringList{cCopyName});
    // The replacement takes a new ID (a removed project's is not given
    // again) and only its own runs.
    ASSERT_EQ(CopyID(), 5);
    EXPECT_EQ(dmPlovaADO->Projects().GetProject(5)->Runs->size(), 7);
    // Three example projects and one copy: the old copy's row is gone.
    EXPECT_EQ(dmPlovaADO->SelectValue(QStringLiteral("SELECT COUNT(*) FROM Projects")).toInt(), 4);
}

TEST_F(TSingleApplicationCopyTest, a_replacement_that_cannot_be_stored_keeps_the_old_copy_and_its_files)
{
    GiveApplications(3, 2, 4, 1.5);
    FMessages->PlanAnswer(true);
    Run();
    ASSERT_EQ(CopyID(), 4);
    const QString marker = cProjectsPath + cCopyName + QStringLiteral("/report.txt");
    // Asserted, because the last check of this test means nothing unless the file was there.
    ASSERT_TRUE(QFile(marker).open(QIODevice::WriteOnly));
    // The replacement's rows are numbered above every ID in use.
    TPlovaDatabase::RefuseRows(
        QStringLiteral("AbsoluteApplications"),
        QStringLiteral("AbsoluteApplicationID <= %1").arg(dmPlovaADO->GetLastApplicationID()));

    FMessages->Clear();
    const QStringList before = TPlovaDatabase::UserTableContents();
    FMessages->PlanAnswer(true);
    FMessages->PlanAnswer(true);
    // The injected text shows that the refused row caused the failure and not something earlier.
    EXPECT_TRUE(Refused().contains(QStringLiteral("INJECTED")));
    EXPECT_TRUE(FMessages->Texts(QStringLiteral("Error")).isEmpty());
    // The old copy's rows must be back as well, so removing them and storing the new ones succeed
    // or fail together.
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), before);
    EXPECT_TRUE(QFileInfo::exists(marker));
}

TEST_F(TSingleApplicationCopyTest, folder_of_no_project_in_the_copys_place_is_refused_and_kept)
{
    GiveApplications(3, 2, 4, 1.5);
    const QString stray = cProjectsPath + cCopyName + QStringLiteral("/notes.txt");
    ASSERT_TRUE(QDir().mkpath(cProjectsPath + cCopyName));
    ASSERT_TRUE(QFile(stray).open(QIODevice::WriteOnly));
    const QStringList before = TPlovaDatabase::UserTableContents();
    // One answer is enough: the overwrite question is about a project of that name, and here only
    // a folder has it.
    FMessages->PlanAnswer(true);
    EXPECT_EQ(Refused(),
              QStringLiteral("The directory %1 already exists and belongs to no project: remove or "
                             "rename it, or choose another project name")
                  .arg(cProjectsPath + cCopyName));
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), before);
    EXPECT_TRUE(QFileInfo::exists(stray));
}

TEST_F(TSingleApplicationCopyTest, copy_that_cannot_be_made_is_reported_and_leaves_nothing)
{
    GiveApplications(3, 2, 1, 1.0);
    // The second argument is the condition a row must meet to be let in, so schemes numbered from
    // 20 up are refused.
    TPlovaDatabase::RefuseRows(QStringLiteral("ApplicationSchemes"),
                               QStringLiteral("ApplicationSchemeID < 20"));
    const QStringList before = TPlovaDatabase::UserTableContents();
    FMessages->PlanAnswer(true);
    // One text for the caller to show: what failed, then the driver's refusal.
    const QString refused = Refused();
    EXPECT_TRUE(refused.startsWith(
        QStringLiteral("Failed to make a single application copy of the project: Example_WinterCereal\n\r")))
        << refused.toStdString();
    EXPECT_TRUE(refused.contains(QStringLiteral("INJECTED"))) << refused.toStdString();
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), before);
    // The failure is raised and not also shown as a message, so the user does not see it twice.
    EXPECT_EQ(FMessages->Texts(), QStringList{cOffer});
}

TEST_F(TSingleApplicationCopyTest, refusal_while_resetting_the_copy_leaves_nothing)
{
    // This uses IDs 301 to 303. The condition below still lets in 304 to 312 and refuses 313, so
    // the failure comes after the copy's own rows have been stored.
    GiveApplications(3, 3, 4, 2.0);
    // Storing the copy takes application IDs up to 312; the reset needs more.
    TPlovaDatabase::RefuseRows(QStringLiteral("AbsoluteApplications"),
                               QStringLiteral("AbsoluteApplicationID < 313"));
    const QStringList before = TPlovaDatabase::UserTableContents();
    FMessages->PlanAnswer(true);
    EXPECT_TRUE(Refused().contains(QStringLiteral("INJECTED")));
    // Rows already stored for the copy have to be undone too, not just the step that was refused.
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), before);
    EXPECT_TRUE(FMessages->Texts(QStringLiteral("Error")).isEmpty());
    // Neither a directory nor "Created runs" for rows that were not kept.
    EXPECT_FALSE(QFileInfo::exists(cProjectsPath + cCopyName));
    EXPECT_TRUE(FMessages->Texts(QStringLiteral("Information")).isEmpty());
}

TEST_F(TSingleApplicationCopyTest, copy_whose_directory_cannot_be_made_is_an_error_and_leaves_nothing)
{
    GiveApplications(3, 2, 4, 1.5);
    // A plain file under the directory's name makes creating the directory fail. Since it is no
    // folder, the error differs from the one for a stray directory.
    ASSERT_TRUE(QFile(cProjectsPath + cCopyName).open(QIODevice::WriteOnly));
    const QStringList before = TPlovaDatabase::UserTableContents();
    FMessages->PlanAnswer(true);
    // Stays empty when nothing is raised, and the comparison below then fails.
    QString raised;
    try {
        Run();
    } catch (const EPlovaError &error) {
        raised = error.Message();
    }
    EXPECT_EQ(raised, QStringLiteral("Cannot create the directory ") + cProjectsPath + cCopyName);
    // A directory that cannot be made undoes the database work as well, so no project is left
    // without its folder.
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), before);
    EXPECT_EQ(FMessages->Texts(), QStringList{cOffer});
}

} // namespace
