// Every window of the program on a 1366x768 screen, the commonest laptop
// size: it fits, and its buttons are in sight, in English and in German
// (longer texts, other access keys).
#include <ui/tfrmabout.h>
#include <ui/tfrmcopyproject.h>
#include <ui/tfrmdefaults.h>
#include <ui/tfrmfileview.h>
#include <ui/tfrminfo.h>
#include <ui/tfrmintro.h>
#include <ui/tfrmmain2.h>
#include <ui/tfrmorbikwizard.h>
#include <ui/tfrmruns2.h>
#include <ui/tfrmuserwizard.h>
#include <ui/tfrmversions.h>
#include <ui/ttranslations.h>

#include <commands/defaultpatterns.h>
#include <commands/trunseditor.h>

#include <support/columnfit.h>
#include <support/tplovadatabase.h>
#include <support/tscriptedmessages.h>
#include <support/windowchecks.h>
#include <support/windowinput.h>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>

#include <functional>
#include <memory>

namespace {

// 1366x768 less a 30 pixel panel.
const QSize cLaptop(1366, 738);

// Holds a factory and not a window, because gtest evaluates the parameter list before the tests
// run. The window is thus built inside the test, after SetUp and, in the German test, after the
// translations are in place.
struct TWindowCase
{
    const char *Name;
    std::function<std::unique_ptr<QWidget>()> Make;
    /// Whether its buttons and buddied labels are checked for access keys too.
    bool AccessKeys;
};

// gtest finds this function by argument-dependent lookup and prints the name of the case in its
// messages instead of the bytes of the struct.
void PrintTo(const TWindowCase &c, std::ostream *out)
{
    *out << c.Name;
}

/// Whether the test runs on its screen; ctest gives it one, a run by hand
/// names it: QT_QPA_PLATFORM=offscreen:configfile=tests/ui/laptopscreen.json.
::testing::AssertionResult OnLaptopScreen()
{
    // availableGeometry leaves out the panel, so the height to expect is 768 - 30 = 738. Any other
    // size fails with a hint on how to start the test, since the measurements below would mean
    // nothing on it.
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    if (screen == cLaptop)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the screen is " << screen.width() << "x" << screen.height()
                                         << ", not 1366x738: run with QT_QPA_PLATFORM="
                                            "offscreen:configfile=tests/ui/laptopscreen.json";
}

class TWindowTest : public ::testing::Test
{
protected:
    // Runs before each test body, so the substance library is loaded by the time a window is
    // constructed.
    void SetUp() override { FDatabase.LoadSubstanceLibrary(); }

    TPlovaDatabase FDatabase;
    TScriptedMessages::TGuard FMessages;
};

class TWindowFitTest : public TWindowTest, public ::testing::WithParamInterface<TWindowCase>
{
protected:
    // The screen is checked first, and the window is shown before it is measured because layouts
    // settle their sizes on showing. A failed ASSERT returns from this helper only, so a caller
    // that adds steps after it must expect them to run anyway.
    void ExpectFits() const
    {
        ASSERT_TRUE(OnLaptopScreen());
        const std::unique_ptr<QWidget> window = GetParam().Make();
        window->show();
        // Comparing with an empty list, rather than testing for emptiness, makes gtest print the
        // problems found.
        EXPECT_EQ(ScreenFitProblems(*window, cLaptop), QStringList());
        if (GetParam().AccessKeys) {
            EXPECT_EQ(AccessKeyProblems(*window), QStringList());
        }
    }
};

TEST_P(TWindowFitTest, fits_a_1366x768_screen_with_its_buttons_in_sight)
{
    ExpectFits();
}

TEST_P(TWindowFitTest, fits_the_same_screen_in_german)
{
    // Must exist before ExpectFits builds the window and stay alive until it returns. The check of
    // the language keeps the test from passing on English texts when German could not be had.
    const TTranslations german{QLocale(QLocale::German, QLocale::Germany)};
    ASSERT_EQ(german.Language(), QStringLiteral("de_DE"));
    ExpectFits();
}

// Serves windows with a default constructor and converts the pointer to the base class. Windows
// that need arguments, such as TfrmRuns2, have a lambda of their own in the tables.
template<typename T> std::function<std::unique_ptr<QWidget>()> Make()
{
    return [] {
        return std::make_unique<T>();
    };
}

// The closing lambda turns Name into the last part of the test's name. gtest accepts only letters,
// digits and underscores there, and each name must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Windows, TWindowFitTest,
    ::testing::Values(TWindowCase{"orbik_wizard", Make<TfrmOrbikWizard>(), true},
                      TWindowCase{"user_wizard", Make<TfrmUserWizard>(), true},
                      TWindowCase{"overview", Make<TfrmMain2>(), true},
                      TWindowCase{"runs_editor", [] { return std::make_unique<TfrmRuns2>(1); }, true},
                      TWindowCase{"defaults_editor", Make<TfrmDefaults>(), true},
                      TWindowCase{"information", [] { return std::make_unique<TfrmInfo>(0); }, true},
                      TWindowCase{"file_view", Make<TfrmFileView>(), true},
                      TWindowCase{"versions", Make<TfrmVersions>(), true},
                      TWindowCase{"about", Make<TfrmAbout>(), true},
                      TWindowCase{"introduction", Make<TfrmIntro>(), true},
                      TWindowCase{"copy_project",
                                  [] {
                                      return std::make_unique<TfrmCopyProject>(QStringLiteral("p"),
                                                                               QStringLiteral("d"));
                                  },
                                  true}),
    [](const ::testing::TestParamInfo<TWindowCase> &info) { return std::string(info.param.Name); });

struct TGridCase
{
    const char *Name;
    std::function<std::unique_ptr<QWidget>()> Make;
    // The name by which Child looks up the table in the window.
    const char *Grid;
    /// Columns whose pick-list editor must show every entry in full.
    QList<int> PickColumns;
    /// What the user does first, after the window is shown.
    std::function<void(QWidget &)> Then;
};

void PrintTo(const TGridCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TGridFitTest : public TWindowTest, public ::testing::WithParamInterface<TGridCase>
{
};

TEST_P(TGridFitTest, columns_show_headers_and_pick_lists_in_full_without_a_scroll_bar)
{
    ASSERT_TRUE(OnLaptopScreen());
    const TGridCase &gridCase = GetParam();
    const std::unique_ptr<QWidget> window = gridCase.Make();
    window->show();
    // A case with {} here holds an empty function, and calling that would throw
    // std::bad_function_call.
    if (gridCase.Then)
        gridCase.Then(*window);
    // Looked up after Then has run, so the grid is measured in the state the user's action left it
    // in.
    QTableView *grid = Child<QTableView>(*window, gridCase.Grid);
    ASSERT_NE(grid, nullptr);
    ExpectAllColumnsInView(*grid);
    for (int column = 0; column < grid->model()->columnCount(); ++column) {
        // A hidden column has no header in view that could be cut off. For the others the
        // section's size hint is the width the header needs to show its text in full.
        if (!grid->isColumnHidden(column)) {
            EXPECT_GE(grid->columnWidth(column), grid->horizontalHeader()->sectionSizeHint(column))
                << HeaderText(grid, column).toStdString();
        }
    }
    for (const int column : gridCase.PickColumns) {
        // Opens the editor in row 0, so the grid needs at least one row by now. The cast gives
        // null both when no editor opened and when it is not a combo box, and the assertion covers
        // both.
        auto *editor = qobject_cast<QComboBox *>(OpenEditor(grid, 0, column));
        ASSERT_NE(editor, nullptr) << column;
        // By default a combo box's size hint has room for its longest entry, so an editor at least
        // that wide cuts off none.
        EXPECT_GE(editor->width(), editor->sizeHint().width()) << HeaderText(grid, column).toStdString();
    }
}

std::unique_ptr<QWidget> DefaultsOfExampleA()
{
    // OpenDefaults belongs to TfrmDefaults, so it is called before the return turns the pointer
    // into one to QWidget.
    auto window = std::make_unique<TfrmDefaults>();
    window->OpenDefaults(QStringLiteral("ExampleA"),
                         QStringLiteral("{6A1D0C2E-0001-4C00-9A00-00000000000A}"));
    return window;
}

INSTANTIATE_TEST_SUITE_P(
    Grids, TGridFitTest,
    ::testing::Values(TGridCase{"runs_editor_ground_spray_crop",
                                [] { return std::make_unique<TfrmRuns2>(1); },
                                "grdRuns",
                                {rcMethod},
                                {}},
                      TGridCase{"runs_editor_air_blast_crop",
                                [] { return std::make_unique<TfrmRuns2>(2); },
                                "grdRuns",
                                {rcMethod},
                                {}},
                      TGridCase{"runs_editor_applications_of_a_runoff_run",
                                [] { return std::make_unique<TfrmRuns2>(2); },
                                "grdApplications",
                                {acCAM},
                                // Run 11, the first runoff run of the pome fruit project.
                                [](QWidget &window) {
                                    // Rows count from 0, so 3 is the fourth row. The click comes
                                    // before grdApplications is measured.
                                    ClickCell(Child<QTableView>(window, "grdRuns"), 3, rcMethod);
                                }},
                      TGridCase{"defaults_editor",
                                DefaultsOfExampleA,
                                "grdDefaults",
                                {colCrop, colNrInSeason, colScenario, colMethod},
                                [](QWidget &window) {
                                    Click(window, "btnAdd");
                                }},
                      TGridCase{"overview_projects", Make<TfrmMain2>(), "grdProjects", {}, {}},
                      TGridCase{"overview_runs_after_a_reload",
                                Make<TfrmMain2>(),
                                "grdRuns",
                                {},
                                [](QWidget &window) {
                                    // The runs grid is measured after this click, so the column
                                    // widths have to survive what the click sets off.
                                    Click(window, "btnSave");
                                }}),
    [](const ::testing::TestParamInfo<TGridCase> &info) { return std::string(info.param.Name); });

TEST_F(TWindowTest, the_overview_takes_the_screen_within_a_frame_and_gives_the_runs_the_height)
{
    ASSERT_TRUE(OnLaptopScreen());
    TfrmMain2 window;
    window.show();
    const QRect available = window.screen()->availableGeometry();
    // Room for a frame on every side, but not much more.
    EXPECT_TRUE(available.contains(window.geometry().adjusted(-1, -1, 1, 1)));
    // On the 1366x738 area this asks for a width of at least 1336 and a height of at least 678,
    // while the line above keeps one pixel free on each side.
    EXPECT_GE(window.width(), available.width() - 30);
    EXPECT_GE(window.height(), available.height() - 60);
    const auto *runs = Child<QTableView>(window, "grdRuns");
    const auto *projects = Child<QTableView>(window, "grdProjects");
    EXPECT_GT(runs->height(), 2 * projects->height());
    // The integer division counts whole rows only: at 24 pixels a row, a viewport of 288 pixels
    // gives 12 and one of 287 gives 11.
    EXPECT_GE(runs->viewport()->height() / runs->verticalHeader()->defaultSectionSize(), 12);
}

} // namespace
