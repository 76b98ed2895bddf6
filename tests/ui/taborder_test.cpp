// Tab from the first control of a window visits every control the user can
// work with once, in reading order.
#include <ui/tfrmdbupdatelog.h>
#include <ui/tfrmdefaults.h>
#include <ui/tfrmmain2.h>
#include <ui/tfrmorbikwizard.h>
#include <ui/tfrmruns2.h>
#include <ui/tfrmuserwizard.h>

#include <support/qstringprinter.h>
#include <support/tplovadatabase.h>
#include <support/tscriptedmessages.h>
#include <support/windowchecks.h>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

struct TTabCase
{
    const char *Name;
    std::function<std::unique_ptr<QWidget>()> Make;
    /// What the user does first, after the window is shown.
    std::function<void(QWidget &)> Then;
    QStringList Order;
};

// GoogleTest finds this overload through the namespace of TTabCase and prints the name in a
// failure instead of the bytes of the struct.
void PrintTo(const TTabCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TTabOrderTest : public ::testing::TestWithParam<TTabCase>
{
protected:
    void SetUp() override { FDatabase.LoadSubstanceLibrary(); }

    TPlovaDatabase FDatabase;
    TScriptedMessages::TGuard FMessages;
};

TEST_P(TTabOrderTest, tab_visits_every_control_once_in_reading_order)
{
    const std::unique_ptr<QWidget> window = GetParam().Make();
    window->show();
    // Cases that need no preparation pass an empty function, and calling that would throw.
    if (GetParam().Then)
        GetParam().Then(*window);
    const QStringList order = TabOrder(*window);
    EXPECT_EQ(order.join(QStringLiteral(", ")), GetParam().Order.join(QStringLiteral(", ")));
    // The second check does not depend on the list written in the case: it compares the visited
    // controls with the window's tab stops, leaving order aside. Sorting keeps duplicates, so a
    // control visited twice makes the two texts differ just as a skipped one does.
    QStringList stops = TabStops(*window);
    QStringList visited = order;
    stops.sort();
    visited.sort();
    EXPECT_EQ(visited.join(QStringLiteral(", ")), stops.join(QStringLiteral(", ")));
}

// Gives a function that builds the window, not the window itself. The case list is evaluated
// before SetUp of any test has run, so a window built there would come before the database is
// filled.
template<typename T> std::function<std::unique_ptr<QWidget>()> Make()
{
    return [] {
        return std::make_unique<T>();
    };
}

/// The user wizard moved on from the substance to step `step`, as the user does.
std::function<void(QWidget &)> UserWizardAt(int step)
{
    // The step is captured by value because the returned function runs long after UserWizardAt has
    // ended.
    return [step](QWidget &window) {
        auto *substance = window.findChild<QComboBox *>(QStringLiteral("cmbSubstance"));
        // ExampleB has to be in the substance library loaded by SetUp; for an unknown text
        // findText gives -1, which would leave the box with no selection.
        substance->setCurrentIndex(substance->findText(QStringLiteral("ExampleB")));
        const auto next = [&window] {
            QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("btnNext")), Qt::LeftButton);
        };
        const auto click = [&window](const char *name) {
            QTest::mouseClick(window.findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
        };
        // The conditions add up, they do not exclude each other: step 4 runs the first three
        // blocks and so presses Next three times, with all crops added on the way.
        if (step >= 2)
            next();
        // Crops have to be added before Next is pressed: the user_wizard_crops case shows that
        // Next is no tab stop while none is selected. The scenarios further down work the same
        // way, whereas the waterbody types need no choice first.
        if (step >= 3) {
            click("btnAddAllCrops");
            next();
        }
        if (step >= 4)
            next();
        if (step >= 5) {
            click("btnAddAllScenarios");
            next();
        }
    };
}

std::unique_ptr<QWidget> FinishedUpgradeLog()
{
    // The button is enabled by hand below because a disabled one takes no focus and would be
    // missing from the order.
    auto log = std::make_unique<TfrmDBUpdateLog>();
    log->AddText(QStringLiteral("Database updated."));
    // As Finish leaves it, without waiting in its own loop.
    log->findChild<QPushButton *>(QStringLiteral("btnContinue"))->setEnabled(true);
    return log;
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores. TfrmRuns2 has a function of its own because Make cannot pass a constructor
// argument.
INSTANTIATE_TEST_SUITE_P(
    Windows, TTabOrderTest,
    ::testing::Values(
        TTabCase{"overview",
                 Make<TfrmMain2>(),
                 {},
                 {"grdProjects", "btnExport", "btnViewReport", "btnCopyProject", "btnRemoveProject",
                  "grdRuns", "chkSelectAll", "btnRemoveRun", "btnEditApplications", "btnSave", "btnClose"}},
        TTabCase{"runs_editor",
                 [] { return std::make_unique<TfrmRuns2>(1); },
                 {},
                 {"grdRuns", "grdApplications", "btnCopy", "btnDefault", "btnPrint", "btnSave", "btnClose"}},
        TTabCase{
            "defaults_editor", Make<TfrmDefaults>(), {}, {"edtSubstance", "btnAdd", "btnSave", "btnClose"}},
        TTabCase{"defaults_editor_with_a_pattern",
                 Make<TfrmDefaults>(),
                 [](QWidget &window) {
                     // Adding a pattern brings grdDefaults and btnRemove into the order; the case
                     // before this one shows that neither is a stop without it.
                     QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("btnAdd")),
                                       Qt::LeftButton);
                 },
                 {"edtSubstance", "grdDefaults", "btnAdd", "btnRemove", "btnSave", "btnClose"}},
        TTabCase{"orbik_wizard",
                 Make<TfrmOrbikWizard>(),
                 {},
                 {"edtName", "edtDescription", "btnPath", "cmbSubstance", "cmbCrop", "btnCreateRuns",
                  "btnCancel"}},
        TTabCase{"user_wizard", Make<TfrmUserWizard>(), {}, {"cmbSubstance", "btnCancel", "btnNext"}},
        TTabCase{"user_wizard_crops",
                 Make<TfrmUserWizard>(),
                 UserWizardAt(2),
                 {"lstAvailableCrops", "btnAddCrop", "btnAddAllCrops", "lstSelectedCrops", "btnCancel",
                  "btnBack"}},
        TTabCase{"user_wizard_waterbody_types",
                 Make<TfrmUserWizard>(),
                 UserWizardAt(3),
                 {"chkDitch", "chkPond", "chkStream", "btnCancel", "btnBack", "btnNext"}},
        TTabCase{"user_wizard_scenarios",
                 Make<TfrmUserWizard>(),
                 UserWizardAt(4),
                 {"lstAvailableScenarios", "btnAddScenario", "btnAddAllScenarios", "lstSelectedScenarios",
                  "btnCancel", "btnBack"}},
        TTabCase{"user_wizard_project",
                 Make<TfrmUserWizard>(),
                 UserWizardAt(5),
                 {"edtName", "edtDescription", "btnPath", "btnCancel", "btnBack", "btnFinish"}},
        TTabCase{"upgrade_log", FinishedUpgradeLog, {}, {"edtLog", "btnContinue"}}),
    [](const ::testing::TestParamInfo<TTabCase> &info) { return std::string(info.param.Name); });

} // namespace
