// The ORBIK wizard, driven headless: its pick lists, the name and path
// rules both wizards share, the refusals and a project stored with its runs.
#include "twizardtest.h"

#include <ui/tfrmorbikwizard.h>
#include <ui/ttranslations.h>
#include <util/plovadir.h>
#include <util/registry.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Each test starts with the library loaded and the wizard already shown. The helpers look the
// controls up by object name at each call, so they hold no pointers into a window that may be
// replaced.
class TfrmOrbikWizardTest : public TWizardTest
{
protected:
    // The library comes first, because the wizard fills its pick lists when it is built.
    void SetUp() override
    {
        LoadLibrary();
        FWindow = std::make_unique<TfrmOrbikWizard>();
        FWindow->show();
    }

    QLineEdit *Name() const { return Child<QLineEdit>(*FWindow, "edtName"); }
    QLineEdit *Path() const { return Child<QLineEdit>(*FWindow, "edtPath"); }
    QComboBox *Substances() const { return Child<QComboBox>(*FWindow, "cmbSubstance"); }
    QComboBox *Crops() const { return Child<QComboBox>(*FWindow, "cmbCrop"); }
    void Click(const char *button) const
    {
        QTest::mouseClick(Child<QPushButton>(*FWindow, button), Qt::LeftButton);
    }

    std::unique_ptr<TfrmOrbikWizard> FWindow;
};

TEST_F(TfrmOrbikWizardTest, opens_with_the_marked_substances_the_crops_and_the_projects_directory)
{
    EXPECT_EQ(FWindow->windowTitle(), QStringLiteral("ORBIK Wizard"));
    EXPECT_EQ(Items(Substances()), cMarkedSubstances);
    EXPECT_EQ(Substances()->currentIndex(), 0);
    // Index 24 below is the last of the 25 crops, so the checks cover both ends of the list.
    EXPECT_EQ(Crops()->count(), 25);
    EXPECT_EQ(Crops()->currentText(), QStringLiteral("Cereals, winter"));
    EXPECT_EQ(Crops()->itemText(24), QStringLiteral("Vines, late applns"));
    EXPECT_EQ(Path()->text(), cProjectsPath);
    EXPECT_TRUE(Path()->isReadOnly());
    // The cursor waits in the name field, so the tests can type a name straight away.
    EXPECT_EQ(FWindow->focusWidget(), Name());
    const auto *createRuns = Child<QPushButton>(*FWindow, "btnCreateRuns");
    EXPECT_EQ(ShownText(*createRuns), QStringLiteral("Create runs!"));
    EXPECT_TRUE(createRuns->isDefault());
    EXPECT_TRUE(createRuns->font().bold());
}

// The warning informs and does not block. The cases run in one window, and the unmarked substance
// comes last to show that an earlier warning is taken away again.
TEST_F(TfrmOrbikWizardTest, picking_a_marked_substance_says_why_its_runs_cannot_be_exported)
{
    const auto *warning = Child<QLabel>(*FWindow, "lblSubstanceWarning");
    EXPECT_FALSE(warning->isVisible());
    const struct
    {
        const char *Substance;
        const char *Warning;
    } cases[]
        = {{"ExampleE(incomplete)", "This substance lacks attributes the models need: its runs cannot be "
                                    "exported until the library completes it."},
           {"ExampleF(ambiguous)", "The metabolite scheme of this substance is ambiguous: its runs cannot "
                                   "be exported until the scheme is mended."},
           {"ExampleB", ""}};
    for (const auto &c : cases) {
        Substances()->setFocus();
        Choose(Substances(), QLatin1String(c.Substance));
        // An empty warning text stands for a hidden label: the expression looks at the first
        // character, which is zero for ExampleB.
        EXPECT_EQ(warning->isVisible(), *c.Warning != 0) << c.Substance;
        EXPECT_EQ(warning->text(), QLatin1String(c.Warning)) << c.Substance;
    }
    // The flow stays: the marked substance may still be chosen.
    EXPECT_TRUE(Child<QPushButton>(*FWindow, "btnCreateRuns")->isEnabled());
}

TEST_F(TfrmOrbikWizardTest, create_runs_stores_the_project_with_every_scenario_row_of_the_crop)
{
    QTest::keyClicks(Name(), QStringLiteral("roots_b"));
    QTest::keyClicks(Child<QLineEdit>(*FWindow, "edtDescription"), QStringLiteral("root vegetables"));
    Choose(Substances(), QStringLiteral("ExampleB"));
    Choose(Crops(), QStringLiteral("Vegetables, root"));
    // Counted before the click, because the database already holds projects of its own.
    const int before = Projects();
    Click("btnCreateRuns");

    EXPECT_EQ(FWindow->result(), QDialog::Accepted);
    EXPECT_FALSE(FWindow->isVisible());
    // Nine scenarios grow root vegetables, three of them also as second crop.
    EXPECT_EQ(FMessages->Texts(), QStringList{"Created runs: 12"});
    EXPECT_EQ(Projects(), before + 1);
    EXPECT_EQ(RunsOf(QStringLiteral("roots_b")), 12);
    // Counts again with the substance and the description as conditions. The same 12 shows that
    // each of the runs carries the chosen substance and belongs to the project with the typed
    // description.
    EXPECT_EQ(
        Count(QStringLiteral("SELECT COUNT(*) FROM Runs r JOIN Projects p ON p.ProjectID = r.ProjectID "
                             "WHERE p.Caption = 'roots_b' AND r.SubstanceGUID = ? AND p.Description = ?"),
              {cExampleB, QStringLiteral("root vegetables")}),
        12);
    // The project gets a directory named after it below the projects path, which ends with a
    // slash.
    EXPECT_TRUE(QDir(cProjectsPath + QStringLiteral("roots_b")).exists());
    // No override cursor may be left behind, or the application would go on showing it after the
    // window has closed.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The refusal leaves the window open and puts the focus where the user has to type.
TEST_F(TfrmOrbikWizardTest, an_empty_name_is_refused_and_nothing_is_stored)
{
    const int before = Projects();
    Click("btnCreateRuns");
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Warning")), QStringList{"Enter project name"});
    EXPECT_TRUE(FWindow->isVisible());
    EXPECT_EQ(FWindow->focusWidget(), Name());
    EXPECT_EQ(Projects(), before);
}

// The window from SetUp was built before the catalogue was loaded, so this test builds a second
// one. The catalogue object has to live as long as the texts are checked.
TEST_F(TfrmOrbikWizardTest, speaks_german_under_the_german_catalogue_down_to_the_name_rules)
{
    const TTranslations german{QLocale(QLocale::German, QLocale::Germany)};
    TfrmOrbikWizard window;
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ORBIK-Assistent"));
    EXPECT_EQ(ShownText(*Child<QPushButton>(window, "btnCreateRuns")), QStringLiteral("Läufe anlegen!"));
    EXPECT_EQ(ShownText(*Child<QPushButton>(window, "btnCancel")), QStringLiteral("Abbrechen"));

    // Clicked with the name still empty, which brings the first of the two warnings expected
    // below.
    QTest::mouseClick(Child<QPushButton>(window, "btnCreateRuns"), Qt::LeftButton);
    auto *name = Child<QLineEdit>(window, "edtName");
    QTest::keyClicks(name, QStringLiteral("EXAMPLE_winterCEREAL"));
    QTest::mouseClick(Child<QPushButton>(window, "btnCreateRuns"), Qt::LeftButton);
    // The texts add up over the test: the empty name gave the first, the stored name in another
    // letter case the second.
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Warning")),
              (QStringList{"Bitte einen Projektnamen eingeben", "Der Projektname existiert bereits"}));
    name->clear();
    // The point is refused while it is typed, without a click on the button, and gives one error
    // although more letters follow.
    QTest::keyClicks(name, QStringLiteral("my.project"));
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Error")),
              QStringList{"ungültige Zeichen: <Leerzeichen> = / \\ ( ) * : ? \" < > | , . "});
}

// Names are compared without regard to letter case. The typed name differs from the stored example
// project in case alone.
TEST_F(TfrmOrbikWizardTest, a_stored_name_in_another_letter_case_is_refused)
{
    QTest::keyClicks(Name(), QStringLiteral("EXAMPLE_winterCEREAL"));
    const int before = Projects();
    Click("btnCreateRuns");
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Warning")), QStringList{"Project name already exists"});
    EXPECT_TRUE(FWindow->isVisible());
    EXPECT_EQ(FWindow->focusWidget(), Name());
    EXPECT_EQ(Projects(), before);
}

TEST_F(TfrmOrbikWizardTest, a_point_in_the_name_is_refused_and_the_previous_name_comes_back)
{
    QTest::keyClicks(Name(), QStringLiteral("my.project"));
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Error")), QStringList{cNameRule});
    // Each key is checked as it comes. The field holds "my" when the point is refused, goes back
    // to "my", and then takes "project".
    EXPECT_EQ(Name()->text(), QStringLiteral("myproject"));
}

TEST_F(TfrmOrbikWizardTest, the_name_field_takes_twenty_characters)
{
    QTest::keyClicks(Name(), QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    // The 26 letters typed end at "t", the twentieth; the other six are dropped.
    EXPECT_EQ(Name()->text(), QStringLiteral("abcdefghijklmnopqrst"));
}

// Unlike a point, which is refused with an error, these characters disappear without a message and
// the rest of the text stays.
TEST_F(TfrmOrbikWizardTest, characters_beyond_ascii_are_stripped_from_name_and_description)
{
    Type(Name(), QStringLiteral("ab\u00e9c"));
    EXPECT_EQ(Name()->text(), QStringLiteral("abc"));
    auto *description = Child<QLineEdit>(*FWindow, "edtDescription");
    Type(description, QStringLiteral("caf\u00e9 au lait"));
    EXPECT_EQ(description->text(), QStringLiteral("caf au lait"));
    EXPECT_TRUE(FMessages->Shown().empty());
}

// The question about a new default comes up just for a path that differs from the present one, so
// no answer is planned here.
TEST_F(TfrmOrbikWizardTest, choosing_the_default_path_again_asks_nothing)
{
    FMessages->PlanChoice(cProjectsPath);
    Click("btnPath");
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Ask")), QStringList{});
    EXPECT_EQ(Path()->text(), cProjectsPath);
}

// Covers the No branch: the chosen path serves this project, while the default in memory and in
// the registry stays as it was.
TEST_F(TfrmOrbikWizardTest, another_path_kept_for_this_project_only_on_no)
{
    // A copy to compare with, since cProjectsPath changes while the program runs when the user
    // answers Yes.
    const QString defaultPath = cProjectsPath;
    const QString chosen = FDatabase.Folder.File(QStringLiteral("elsewhere/new"));
    // Both replies are planned before the click, because the directory dialog and the question
    // come up while the click is being handled.
    FMessages->PlanChoice(chosen);
    FMessages->PlanAnswer(false);
    Click("btnPath");
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Ask")), QStringList{"Save as default project path?"});
    EXPECT_EQ(Path()->text(), chosen + QLatin1Char('/'));
    // The test has made no such directory: choosing the path creates it.
    EXPECT_TRUE(QDir(chosen).exists());
    EXPECT_EQ(cProjectsPath, defaultPath);
    // The registry entry stays empty, so the next start would not find the chosen path as a
    // default.
    EXPECT_TRUE(ReadRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDataPath).isEmpty());

    QTest::keyClicks(Name(), QStringLiteral("elsewhere_one"));
    Click("btnCreateRuns");
    EXPECT_TRUE(QDir(chosen + QStringLiteral("/elsewhere_one")).exists());
    // The project is stored with its own directory, name included and without a slash at the end.
    EXPECT_EQ(
        Count(QStringLiteral("SELECT COUNT(*) FROM Projects WHERE Caption = 'elsewhere_one' AND Path = ?"),
              {chosen + QStringLiteral("/elsewhere_one")}),
        1);
}

// Yes changes three places alike: the path in memory, the registry value and the field in the
// window. All three hold the chosen path with a slash added.
TEST_F(TfrmOrbikWizardTest, another_path_becomes_the_default_on_yes)
{
    const QString chosen = FDatabase.Folder.File(QStringLiteral("elsewhere"));
    FMessages->PlanChoice(chosen);
    FMessages->PlanAnswer(true);
    Click("btnPath");
    EXPECT_EQ(cProjectsPath, chosen + QLatin1Char('/'));
    EXPECT_EQ(ReadRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDataPath),
              chosen + QLatin1Char('/'));
    EXPECT_EQ(Path()->text(), chosen + QLatin1Char('/'));
}

TEST_F(TfrmOrbikWizardTest, a_path_that_cannot_be_created_is_refused_and_the_path_stays)
{
    // A file where the chosen directory's parent would be.
    QFile blocker(FDatabase.Folder.File(QStringLiteral("blocker")));
    // The test means nothing without this file: a directory cannot be created below a plain file.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString chosen = FDatabase.Folder.File(QStringLiteral("blocker/projects"));
    FMessages->PlanChoice(chosen);
    Click("btnPath");
    // The %1 is followed by a slash because the wizard adds one to the chosen path before it tries
    // to create it. No question about the default follows, so none is answered.
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Warning")),
              QStringList{QStringLiteral("Cannot create the directory %1/").arg(chosen)});
    EXPECT_EQ(Path()->text(), cProjectsPath);
}

// Makes the database refuse the rows of Runs, so the save fails after it has begun, and checks
// that nothing of the project is left in the tables or on disk.
TEST_F(TfrmOrbikWizardTest, a_failed_save_says_so_keeps_the_window_and_stores_nothing)
{
    TPlovaDatabase::RefuseRows(QStringLiteral("Runs"), QStringLiteral("RunID < 0"));
    QTest::keyClicks(Name(), QStringLiteral("refused"));
    const int before = Projects();
    // Taken after the refusal is set up and before the click, so the comparison below sees the
    // effect of the save alone.
    const QStringList stored = TPlovaDatabase::UserTableContents();
    Click("btnCreateRuns");
    // One box: the store's refusal, then what it means.
    const QStringList shown = FMessages->Texts();
    // An assertion, since the checks below take the first text.
    ASSERT_EQ(shown.size(), 1) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Error")), shown);
    EXPECT_TRUE(shown.first().startsWith(QStringLiteral("Inserting run "))) << shown.first().toStdString();
    EXPECT_TRUE(shown.first().contains(QStringLiteral("INJECTED"))) << shown.first().toStdString();
    EXPECT_TRUE(shown.first().endsWith(QStringLiteral("\nError creating runs")));
    EXPECT_TRUE(FWindow->isVisible());
    // After a failed save the focus goes to Cancel, not to the name field as after a refused name:
    // another name would not help.
    EXPECT_EQ(FWindow->focusWidget(), Child<QPushButton>(*FWindow, "btnCancel"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Compared while the refusal is still in place, as it was when the first contents were read.
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), stored);
    TPlovaDatabase::DropRefusal(QStringLiteral("Runs"));
    EXPECT_EQ(Projects(), before);
    // The directory must be absent too, not just the rows.
    EXPECT_FALSE(QDir(cProjectsPath + QStringLiteral("refused")).exists());
}

// The inserted text is refused as a whole: "two" is lost with the line break, and the field holds
// "one" again.
TEST_F(TfrmOrbikWizardTest, a_line_break_in_the_description_is_refused_and_the_previous_text_comes_back)
{
    auto *description = Child<QLineEdit>(*FWindow, "edtDescription");
    QTest::keyClicks(description, QStringLiteral("one"));
    // As a paste would bring it.
    description->insert(QStringLiteral("\ntwo"));
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Error")), QStringList{cNameRule});
    EXPECT_EQ(description->text(), QStringLiteral("one"));
}

// Here the directory fails and not the database; the outcome is the same error ending, focus on
// Cancel and no new project.
TEST_F(TfrmOrbikWizardTest, a_project_directory_that_cannot_be_made_is_an_error_and_stores_nothing)
{
    const QString blocked = cProjectsPath + QStringLiteral("blocked");
    // The temporary QFile closes at the end of the statement, but the empty file stays and takes
    // the name the project directory needs.
    ASSERT_TRUE(QFile(blocked).open(QIODevice::WriteOnly));
    QTest::keyClicks(Name(), QStringLiteral("blocked"));
    const int before = Projects();
    Click("btnCreateRuns");
    EXPECT_EQ(FMessages->Texts(), (QStringList{QStringLiteral("Cannot create the directory ") + blocked
                                               + QStringLiteral("\nError creating runs")}));
    EXPECT_TRUE(FWindow->isVisible());
    EXPECT_EQ(FWindow->focusWidget(), Child<QPushButton>(*FWindow, "btnCancel"));
    EXPECT_EQ(Projects(), before);
    // The file in the way is left alone, not replaced by a directory.
    EXPECT_TRUE(QFileInfo(blocked).isFile());
}

// The name is valid and the lists have a choice, so Create runs would have stored a project.
TEST_F(TfrmOrbikWizardTest, cancel_stores_nothing)
{
    QTest::keyClicks(Name(), QStringLiteral("cancelled"));
    const int before = Projects();
    Click("btnCancel");
    EXPECT_EQ(FWindow->result(), QDialog::Rejected);
    EXPECT_FALSE(FWindow->isVisible());
    EXPECT_EQ(Projects(), before);
}

} // namespace
