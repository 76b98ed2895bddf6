// The export options dialog: what it shows, which options the installed
// models and the project's runs offer, and what it hands back.
#include <ui/tfrmprojectfiles.h>

#include <domain/taggregationlist.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <util/models.h>

#include <support/qstringprinter.h>
#include <support/windowchecks.h>
#include <support/windowinput.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// One run to put into the test project; MakeProject turns Runoff into the run's lateral entry type
// and copies the export flag as it is.
struct TRunKind
{
    bool Runoff;
    bool SelectedForExport;
};

// Installed models and runs go in, the expected offers come out. The cases below fill the fields
// by position, so the two installed flags and the two offered flags must keep their order here.
struct TOfferCase
{
    const char *Name;
    bool PRZMInstalled;
    bool MACROInstalled;
    std::vector<TRunKind> Runs;
    bool PRZMOffered;
    bool MACROOffered;
};

// GoogleTest finds this overload through the argument's type, so it must stay in the same
// namespace as TOfferCase; a failing case is then reported by its name.
void PrintTo(const TOfferCase &c, std::ostream *out)
{
    *out << c.Name;
}

// Which models count as installed is state outside the fixture that SetModel changes. The
// constructor records it before a test body runs and the destructor puts it back, also when an
// assertion has ended the body early, so tests do not depend on their order.
class TfrmProjectFilesTest : public ::testing::Test
{
protected:
    TfrmProjectFilesTest()
        : FPRZMInstalled(IsInstalled(iPRZM))
        , FMACROInstalled(IsInstalled(iMACRO))
    {}

    ~TfrmProjectFilesTest() override
    {
        SetModel(iPRZM, FPRZMInstalled);
        SetModel(iMACRO, FMACROInstalled);
    }

    static std::unique_ptr<TProject> MakeProject(const std::vector<TRunKind> &runs)
    {
        auto project = std::make_unique<TProject>(QStringLiteral("Vines"));
        project->SetPath(QStringLiteral("/data/projects/Vines"));
        project->Runs = std::make_unique<TAggregationList>();
        for (const TRunKind &kind : runs) {
            // The run is held by the unique_ptr while it is filled in. After release() nothing in
            // this function deletes it any more; the list holds the pointer.
            auto run = std::make_unique<TRun>(nullptr);
            // Any type other than ltRUNOFF would do for the other kind as long as the dialog takes
            // it for drainage; {false, true} becomes a run of type 1 that is selected for export.
            run->LateralEntryTypeID = kind.Runoff ? ltRUNOFF : 1;
            run->SelectedForExport = kind.SelectedForExport;
            project->Runs->add(run.release());
        }
        return project;
    }

    /// A click on the box itself, not on the free space right of its text.
    static void ClickBox(QCheckBox *box)
    {
        // Without a position QTest clicks the centre of the widget, which in a box stretched wider
        // than its text can miss the area that reacts. Six pixels from the left at half height
        // hits the indicator.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }

private:
    bool FPRZMInstalled;
    bool FMACROInstalled;
};

class TfrmProjectFilesOfferTest : public TfrmProjectFilesTest,
                                  public ::testing::WithParamInterface<TOfferCase>
{
};

TEST_P(TfrmProjectFilesOfferTest, model_options_are_enabled_and_checked_exactly_when_offered)
{
    const TOfferCase &c = GetParam();
    // Both models are set before the dialog is built, so it meets the state of the case whether it
    // looks on construction or on showing. The project is declared before the dialog that refers
    // to it and so outlives it.
    SetModel(iPRZM, c.PRZMInstalled);
    SetModel(iMACRO, c.MACROInstalled);
    const auto project = MakeProject(c.Runs);
    TfrmProjectFiles dialog(*project);
    dialog.show();

    const auto *przm = Child<QCheckBox>(dialog, "chkPRZM");
    const auto *macro = Child<QCheckBox>(dialog, "chkMACRO");
    EXPECT_EQ(ShownText(*przm), QStringLiteral("files required to run PRZM"));
    // Enabled and checked are compared with the same flag: an option that is not offered must be
    // cleared as well as greyed, or Options() could still report it.
    EXPECT_EQ(przm->isEnabled(), c.PRZMOffered);
    EXPECT_EQ(przm->isChecked(), c.PRZMOffered);
    EXPECT_EQ(ShownText(*macro), QStringLiteral("export ORBIK input to MACRO database"));
    EXPECT_EQ(macro->isEnabled(), c.MACROOffered);
    EXPECT_EQ(macro->isChecked(), c.MACROOffered);

    // These two boxes do not depend on the case. The report is a free choice that starts checked;
    // KAVREN is checked but disabled.
    const auto *report = Child<QCheckBox>(dialog, "chkReport");
    EXPECT_EQ(ShownText(*report), QStringLiteral("Project report"));
    EXPECT_TRUE(report->isEnabled());
    EXPECT_TRUE(report->isChecked());
    const auto *kavren = Child<QCheckBox>(dialog, "chkKAVREN");
    EXPECT_EQ(ShownText(*kavren), QStringLiteral("ORBIK input for KAVREN automatically prepared"));
    EXPECT_FALSE(kavren->isEnabled());
    EXPECT_TRUE(kavren->isChecked());
}

// An option is offered when its model is installed and at least one run of its kind is selected
// for export. In the last case both models are installed, but the only runoff run is {true,
// false}, so PRZM is not offered while the selected drainage run still offers MACRO.
INSTANTIATE_TEST_SUITE_P(
    Projects, TfrmProjectFilesOfferTest,
    ::testing::Values(
        TOfferCase{"runoff only", true, true, {{true, true}, {true, true}}, true, false},
        TOfferCase{"drainage only", true, true, {{false, true}}, false, true},
        TOfferCase{"both kinds", true, true, {{false, true}, {true, true}}, true, true},
        TOfferCase{
            "both kinds, no model installed", false, false, {{false, true}, {true, true}}, false, false},
        TOfferCase{"PRZM installed only", true, false, {{false, true}, {true, true}}, true, false},
        TOfferCase{
            "runoff runs not selected for export", true, true, {{false, true}, {true, false}}, false, true}));

TEST_F(TfrmProjectFilesTest, shows_the_project_path_read_only_and_the_question)
{
    const auto project = MakeProject({{false, true}});
    TfrmProjectFiles dialog(*project);
    dialog.show();

    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Create project files"));
    EXPECT_EQ(dialog.property("helpTopic").toInt(), 10024);
    EXPECT_EQ(Child<QLabel>(dialog, "lblPath")->text(), QStringLiteral("Project path:"));
    const auto *path = Child<QLineEdit>(dialog, "edtPath");
    EXPECT_EQ(path->text(), QStringLiteral("/data/projects/Vines"));
    EXPECT_TRUE(path->isReadOnly());
    const auto *question = Child<QLabel>(dialog, "lblQuestion");
    EXPECT_EQ(question->text(), QStringLiteral("Are all run specifications, incl. applications, correct?"));
    EXPECT_TRUE(question->font().bold());
    EXPECT_EQ(Child<QGroupBox>(dialog, "grpOptions")->title(), QStringLiteral(" Select options "));
}

TEST_F(TfrmProjectFilesTest, ok_hands_back_the_boxes_as_the_user_left_them)
{
    SetModel(iPRZM, true);
    SetModel(iMACRO, true);
    const auto project = MakeProject({{false, true}, {true, true}});
    TfrmProjectFiles dialog(*project);
    dialog.show();
    // With both models installed and a selected run of each kind, all four boxes start checked.
    // One click each clears the report and MACRO, and PRZM is left alone to show that an untouched
    // box keeps its value.
    ClickBox(Child<QCheckBox>(dialog, "chkReport"));
    ClickBox(Child<QCheckBox>(dialog, "chkMACRO"));
    // The KAVREN option cannot be cleared.
    ClickBox(Child<QCheckBox>(dialog, "chkKAVREN"));
    QTest::mouseClick(Child<QPushButton>(dialog, "btnOK"), Qt::LeftButton);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The options are read after OK has closed the dialog, so Options() must still answer then.
    const TExportOptions options = dialog.Options();
    EXPECT_FALSE(options.Report);
    EXPECT_TRUE(options.PRZM);
    EXPECT_FALSE(options.MACRO);
    EXPECT_TRUE(options.KAVREN);
}

TEST_F(TfrmProjectFilesTest, cancel_rejects_the_dialog)
{
    const auto project = MakeProject({{false, true}});
    TfrmProjectFiles dialog(*project);
    dialog.show();
    QTest::mouseClick(Child<QPushButton>(dialog, "btnCancel"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace

namespace {

TEST_F(TfrmProjectFilesTest, return_accepts_and_every_button_and_box_has_its_access_key)
{
    const auto project = MakeProject({{false, true}});
    TfrmProjectFiles dialog(*project);
    dialog.show();
    // Shortcuts such as Alt+R only fire in the active window, so the dialog is activated before
    // any key is sent.
    QApplication::setActiveWindow(&dialog);
    EXPECT_TRUE(Child<QPushButton>(dialog, "btnOK")->isDefault());
    EXPECT_EQ(AccessKeyProblems(dialog), QStringList());
    // Alt+R takes the report off; Return from a box accepts with that choice.
    // The box toggles a moment after the press, as a clicked button does.
    QSignalSpy toggled(Child<QCheckBox>(dialog, "chkReport"), &QCheckBox::toggled);
    // The spy has to exist before this key press, and wait() only returns true for a signal that
    // arrives while it is waiting. Reading the box straight after the press would still find it
    // checked.
    QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(toggled.wait());
    EXPECT_FALSE(Child<QCheckBox>(dialog, "chkReport")->isChecked());
    // A check box does not use Return itself, so the key travels up to the dialog, which clicks
    // its default button. That is why btnOK must be the default.
    QTest::keyClick(Child<QCheckBox>(dialog, "chkReport"), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.Options().Report);
}

} // namespace
