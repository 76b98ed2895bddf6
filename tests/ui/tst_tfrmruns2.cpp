/*
 * Drives the editor for runs and applications through its grids and buttons, on a sample database
 * and with message boxes answered from a script. A test builds the window for a project ID, opens
 * it, types or clicks, and then compares the grid texts, the recorded messages and, where saving
 * matters, the rates read back from the database. Planned answers and handlers for modal windows
 * must be in place before the click that needs them, because that click does not return until the
 * box or window is gone. The expected texts and numbers depend on the sample data, so a change
 * there shows up here.
 */
#include <commands/trunseditor.h>
#include <ui/tfrmdefaults.h>
#include <ui/tfrmmain2.h>
#include <ui/tfrmruns2.h>
#include <ui/ttranslations.h>

#include <db/tdataset.h>
#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tapplicationscheme.h>
#include <domain/tproject.h>
#include <domain/trunapplication.h>

#include <support/columnfit.h>
#include <support/qstringprinter.h>
#include <support/tplovadatabase.h>
#include <support/tscriptedmessages.h>
#include <support/windowchecks.h>
#include <support/windowinput.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// Project IDs in the sample database. The cereals project holds runs 1 to 7 and the pome fruit
// project runs 8 to 13; grid rows count from 0 within each project.
constexpr int cCereals = 1;
constexpr int cPomeFruit = 2;
constexpr int cMaizeAndVegetables = 3;
const QString cSaveFirst = QStringLiteral("Runs or applications are modified, do you want to save first?");
const QString cSaved = QStringLiteral("All Runs are saved");
// The lists are compared as a whole, so the order of the methods counts as well as their presence.
const QStringList cAirBlastMethods = {"aerial appl.", "air blast", "granular appl.", "soil incorp."};
const QStringList cGroundsprayMethods = {"aerial appl.", "granular appl.", "ground spray", "soil incorp."};

// GoogleTest builds a new fixture for each test, so edits and saved rates do not carry over. The
// windows are locals of the test bodies and are gone before the database and the message script
// are destroyed.
class TfrmRuns2Test : public ::testing::Test
{
protected:
    void SetUp() override { FDatabase.LoadSubstanceLibrary(); }

    static QTableView *Runs(const QWidget &window) { return Child<QTableView>(window, "grdRuns"); }
    static QTableView *Applications(const QWidget &window)
    {
        return Child<QTableView>(window, "grdApplications");
    }

    /// Shows the editor on the project, as the overview opens it.
    static void Open(TfrmRuns2 &window, bool singleApplication = false)
    {
        // The mode is set before the window is shown, so a single-application project is in that
        // state from its first display.
        window.SetSingleAppicationsProject(singleApplication);
        window.show();
    }

    static QString Text(const QTableView *grid, int row, int column) { return CellText(grid, row, column); }

    static QColor Background(const QTableView *grid, int row, int column)
    {
        // A cell without a background gives a default brush, whose colour is black. A comparison
        // with the information colour then simply fails to match.
        return grid->model()->index(row, column).data(Qt::BackgroundRole).value<QBrush>().color();
    }

    static bool IsEditable(const QTableView *grid, int row, int column)
    {
        // This asks the model for its flags and opens no editor, so the current cell stays where
        // it is.
        return grid->model()->flags(grid->model()->index(row, column)) & Qt::ItemIsEditable;
    }

    static QStringList Column(const QTableView *grid, int column)
    {
        QStringList texts;
        // One text per row from top to bottom, so comparing the list also checks the number of
        // rows.
        for (int row = 0; row < RowCount(grid); ++row)
            texts << Text(grid, row, column);
        return texts;
    }

    static QStringList Row(const QTableView *grid, int row)
    {
        QStringList texts;
        // The count comes from the model, so columns hidden in the view are included. A row of the
        // applications grid therefore gives the CAM and depth texts even when the user does not
        // see them.
        for (int column = 0; column < grid->model()->columnCount(); ++column)
            texts << Text(grid, row, column);
        return texts;
    }

    /// Stored rates of every run of the project, in run order.
    static QStringList StoredRates(int projectID)
    {
        // The project is fetched anew from the database and not from the window, which separates
        // what was saved from what was only edited. It is held in a local because the schemes
        // below are references into it.
        const std::unique_ptr<TProject> project = dmPlovaADO->Projects().GetProject(projectID);
        QStringList rates;
        // The last index is itself valid, hence the <=. Each run gives one entry with its rates
        // joined by commas: rates of 1 and 2.5 become "1,2.5".
        for (int i = project->Runs->getFirstIndex(); i <= project->Runs->getLastIndex(); ++i) {
            const TApplicationScheme &scheme = *project->Runs->getItemAs<TRun>(i)->ApplicationScheme;
            QStringList run;
            for (int a = 0; a < scheme.GetCount(); ++a)
                run << QString::number(scheme.GetApplication(a)->Rate);
            rates << run.join(QLatin1Char(','));
        }
        return rates;
    }

    TPlovaDatabase FDatabase;
    TScriptedMessages::TGuard FMessages;
};

TEST_F(TfrmRuns2Test, opens_with_the_first_run_current_in_the_method_column)
{
    TfrmRuns2 window(cCereals);
    Open(window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Applications"));
    EXPECT_EQ(window.property("helpTopic").toInt(), 10021);

    QTableView *runs = Runs(window);
    const QStringList headers
        = {"ID",           "Scenario",          "Crop",      "Nr in season",  "Waterbody",
           "Appl. Method", "# Appls.",          "First",     "DayNr",         "Last",
           "DayNr",        "Min. Interval (d)", "Groupcode", "Emergence Day", "Emergence DayNr",
           "Harvest Day",  "Harvest DayNr"};
    // A fatal check, because the loop below indexes the headers and the model up to column 16.
    ASSERT_EQ(runs->model()->columnCount(), 17);
    for (int column = 0; column < 17; ++column)
        EXPECT_EQ(HeaderText(runs, column), headers[column]);
    // The three zeros stand at Groupcode, Emergence DayNr and Harvest DayNr; the row below still
    // carries their texts "D1", "293" and "593".
    ExpectColumnsFit(*runs, {50, 70, 130, 66, 72, 85, 45, 42, 37, 42, 37, 84, 0, 84, 0, 84, 0});
    EXPECT_EQ(Column(runs, rcID), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    // Day numbers run on past the end of the year: 20-Oct is 293, and the harvest on 15-Aug of the
    // next year is 593, which is 365 + 228 with that next year a leap year.
    EXPECT_EQ(Row(runs, 0),
              (QStringList{"1", "D1_Ditch", "Cereals, winter", "1st", "D1_Ditch", "ground spray", "1",
                           "6-Oct", "279", "5-Nov", "309", "1", "D1", "20-Oct", "293", "15-Aug", "593"}));
    EXPECT_EQ(CurrentRow(runs), 0);
    EXPECT_EQ(CurrentColumn(runs), rcMethod);
    EXPECT_EQ(runs->toolTip(), QStringLiteral("<click to edit>"));
    // Read-only columns in the information colour.
    const QColor info = window.palette().color(QPalette::ToolTipBase);
    for (const int column : {rcID, rcWaterbody, rcEmergenceDay, rcHarvestDay})
        EXPECT_EQ(Background(runs, 0, column), info) << column;
    EXPECT_NE(Background(runs, 0, rcNrOfAppls), info);
    EXPECT_FALSE(IsEditable(runs, 0, rcCrop));
    EXPECT_TRUE(IsEditable(runs, 0, rcMinInterval));

    QTableView *applications = Applications(window);
    EXPECT_EQ(HeaderText(applications, acRate), QStringLiteral("Rate (kg/ha)"));
    EXPECT_EQ(Row(applications, 0), (QStringList{"1", "1", "soil applied, no canopy interception", "0"}));
    EXPECT_EQ(Child<QLabel>(window, "lblSubstance")->text(), QStringLiteral("ExampleA"));
    EXPECT_EQ(Child<QLabel>(window, "lblPossibleDays")->text(),
              QStringLiteral("- Possible days of Applications -"));
    for (const char *button : {"btnCopy", "btnDefault", "btnPrint", "btnSave", "btnClose"})
        EXPECT_TRUE(Child<QPushButton>(window, button)->isVisible()) << button;
    EXPECT_FALSE(window.Modified());
}

// Row counts from 0 in the runs grid. Runoff says whether the CAM and depth columns and the PRZM
// caption are expected to show for that row.
struct TRowCase
{
    int Project;
    int Row;
    QStringList Methods;
    bool Runoff;
};

void PrintTo(const TRowCase &row, std::ostream *out)
{
    *out << "project " << row.Project << " row " << row.Row;
}

class TfrmRuns2RowTest : public TfrmRuns2Test, public ::testing::WithParamInterface<TRowCase>
{
};

TEST_P(TfrmRuns2RowTest, the_row_sets_the_method_list_and_the_przm_columns)
{
    const TRowCase &row = GetParam();
    TfrmRuns2 window(row.Project);
    Open(window);
    // No cell is clicked in this test, so asking for the pick list is the only step that can bring
    // the window to the row. It must stay ahead of the column checks, which differ between rows 0
    // and 3 of the same project.
    EXPECT_EQ(PickList(Runs(window), row.Row, rcMethod), row.Methods);

    QTableView *applications = Applications(window);
    EXPECT_EQ(applications->isColumnHidden(acCAM), !row.Runoff);
    EXPECT_EQ(applications->isColumnHidden(acDepth), !row.Runoff);
    if (row.Runoff) {
        EXPECT_GE(applications->columnWidth(acCAM), 150);
        EXPECT_GE(applications->columnWidth(acDepth), 105);
    }
    EXPECT_EQ(Child<QLabel>(window, "lblPRZMInput")->isVisible(), row.Runoff);
    EXPECT_EQ(applications->toolTip(), row.Runoff ? QStringLiteral("See help, subject CAM") : QString());
    // The CAM list is checked only where the column shows. The expected list is looked up for the
    // method in the same row, so it follows the sample data.
    if (row.Runoff) {
        EXPECT_EQ(PickList(applications, 0, acCAM),
                  dmPlovaADO->Reference().GetAllowedCAMTypes(Text(Runs(window), row.Row, rcMethod)));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, TfrmRuns2RowTest,
                         ::testing::Values(TRowCase{cPomeFruit, 3, cAirBlastMethods, true},
                                           TRowCase{cPomeFruit, 0, cAirBlastMethods, false},
                                           TRowCase{cCereals, 2, cGroundsprayMethods, false},
                                           TRowCase{cMaizeAndVegetables, 1, cGroundsprayMethods, true}));

TEST_F(TfrmRuns2Test, the_days_caption_stands_over_the_day_columns_in_english_and_german)
{
    for (const bool inGerman : {false, true}) {
        // The translation is created before the window and destroyed after it, so the window has
        // its texts for its whole life. The English pass holds a null pointer and installs
        // nothing.
        const std::unique_ptr<TTranslations> german
            = inGerman ? std::make_unique<TTranslations>(QLocale(QLocale::German, QLocale::Germany))
                       : nullptr;
        TfrmRuns2 window(cCereals);
        Open(window);
        EXPECT_EQ(CaptionOverColumnsProblems(*Child<QLabel>(window, "lblPossibleDays"), *Runs(window),
                                             rcFirstDay, rcLastDayNr),
                  QStringList())
            << inGerman;
    }
}

TEST_F(TfrmRuns2Test, an_edit_shows_on_every_run_of_the_group)
{
    TfrmRuns2 window(cCereals);
    Open(window);
    QTableView *runs = Runs(window);
    // Rows 0 and 1 form one group, so both change while the others keep their dates. The typed
    // "6-dec" comes back as "6-Dec", and the day number follows: 334 days up to the end of
    // November plus 6 is 340.
    TypeIntoCell(runs, 0, rcLastDay, "6-dec");
    EXPECT_EQ(Column(runs, rcLastDay),
              (QStringList{"6-Dec", "6-Dec", "12-Nov", "19-Nov", "29-Oct", "3-Dec", "19-Nov"}));
    EXPECT_EQ(Column(runs, rcLastDayNr), (QStringList{"340", "340", "316", "323", "302", "337", "323"}));
    // The edit is made in the second row this time, to show that a group is updated from any of
    // its rows and not just from the first.
    TypeIntoCell(runs, 1, rcNrOfAppls, "2");
    EXPECT_EQ(Column(runs, rcNrOfAppls), (QStringList{"2", "2", "1", "1", "1", "1", "1"}));
    EXPECT_EQ(Column(Applications(window), acNr), (QStringList{"1", "2"}));
    EXPECT_TRUE(FMessages->Texts().isEmpty());
    EXPECT_TRUE(window.Modified());
}

TEST_F(TfrmRuns2Test, a_refused_edit_keeps_the_row_once_and_columns_before_the_method_cannot_be_entered)
{
    TfrmRuns2 window(cCereals);
    Open(window);
    QTableView *runs = Runs(window);
    // The first day is 279, so day 300 leaves a window of 21 days, less than the 30 + (1 - 1) * 1
    // = 30 that one application needs.
    TypeIntoCell(runs, 0, rcLastDayNr, "300");
    EXPECT_EQ(
        FMessages->Texts("Error"),
        (QStringList{"application window too small: it must be > 30 d + ((no_of_appl -1) * min. interval)"}));
    EXPECT_EQ(Text(runs, 0, rcLastDayNr), QStringLiteral("309"));
    EXPECT_FALSE(window.Modified());

    // The first click after a refusal is used up and leaves the current cell on the refused one;
    // the same click repeated moves to row 3.
    ClickCell(runs, 3, rcMethod);
    EXPECT_EQ(CurrentRow(runs), 0);
    EXPECT_EQ(CurrentColumn(runs), rcLastDayNr);
    ClickCell(runs, 3, rcMethod);
    EXPECT_EQ(CurrentRow(runs), 3);

    // Crop lies before the method column, so this click changes neither the row nor the column.
    ClickCell(runs, 1, rcCrop);
    EXPECT_EQ(CurrentRow(runs), 3);
    EXPECT_EQ(CurrentColumn(runs), rcMethod);
    ClickCell(runs, 3, rcLastDay);
    EXPECT_EQ(runs->toolTip(), QStringLiteral("default is 30 days after first day."));
    ClickCell(runs, 3, rcNrOfAppls);
    EXPECT_EQ(runs->toolTip(), QString());
}

TEST_F(TfrmRuns2Test, a_refused_rate_shows_the_previous_rate_again)
{
    TfrmRuns2 window(cCereals);
    Open(window);
    QTableView *applications = Applications(window);
    // The limit is compared with the value as typed: 999.991 is above 999.99 and is refused,
    // although the message shows it with two decimals. Exactly 999.99 is accepted below.
    TypeIntoCell(applications, 0, acRate, "999.991");
    EXPECT_EQ(FMessages->Texts("Error"), (QStringList{"999.99 is not in valid range [0 .. 999.99]"}));
    EXPECT_EQ(Text(applications, 0, acRate), QStringLiteral("1"));
    EXPECT_FALSE(window.Modified());

    TypeIntoCell(applications, 0, acRate, "999.99");
    EXPECT_EQ(Text(applications, 0, acRate), QStringLiteral("999.99"));
    // Row 1 shares the group of row 0 and shows the new rate; row 2 belongs to another group and
    // still has 1.
    ClickCell(Runs(window), 1, rcMethod);
    EXPECT_EQ(Text(applications, 0, acRate), QStringLiteral("999.99"));
    ClickCell(Runs(window), 2, rcMethod);
    EXPECT_EQ(Text(applications, 0, acRate), QStringLiteral("1"));
}

TEST_F(TfrmRuns2Test, after_a_refused_value_the_focus_is_back_in_its_cell)
{
    TfrmRuns2 window(cCereals);
    Open(window);
    QApplication::setActiveWindow(&window);
    // The error box takes the focus while it is up and gives the window back
    // its activation after the editor is gone.
    QWidget box;
    // Showing and activating another window takes the focus out of the cell editor while the
    // refusal is still being handled, as a real message box would.
    FMessages->WhenErrorShows([&box] {
        box.show();
        QApplication::setActiveWindow(&box);
        box.hide();
    });
    struct TRefusal
    {
        const char *Grid;
        int Row;
        int Column;
        const char *Typed;
    };
    // One refusal per grid: text that is not a number as a rate, and a fraction as a number of
    // applications.
    for (const TRefusal &refusal :
         {TRefusal{"grdApplications", 0, acRate, "0.5x"}, TRefusal{"grdRuns", 0, rcNrOfAppls, "0.75"}}) {
        auto *grid = Child<QTableView>(window, refusal.Grid);
        TypeIntoCell(grid, refusal.Row, refusal.Column, QString::fromLatin1(refusal.Typed));
        // Activation goes back to the editor window and the pending events are processed first,
        // since the focus may only return to the grid through them.
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
        // Exactly one error: losing the focus to the box must not check the same text a second
        // time. The script is cleared at the end of the pass so that the next grid counts from
        // zero.
        EXPECT_EQ(FMessages->Texts("Error").size(), 1) << refusal.Grid;
        EXPECT_EQ(QApplication::focusWidget(), grid) << refusal.Grid;
        EXPECT_EQ(CurrentRow(grid), refusal.Row) << refusal.Grid;
        EXPECT_EQ(CurrentColumn(grid), refusal.Column) << refusal.Grid;
        FMessages->Clear();
    }
}

TEST_F(TfrmRuns2Test, a_refused_depth_shows_the_previous_depth_again)
{
    TfrmRuns2 window(cPomeFruit);
    Open(window);
    // The first runoff run, whose grid shows the depth.
    ClickCell(Runs(window), 3, rcMethod);
    QTableView *applications = Applications(window);
    // The old depth is read from the grid and not written out here, so the test holds whatever
    // depth the sample run has.
    const QString before = Text(applications, 0, acDepth);
    TypeIntoCell(applications, 0, acDepth, "-1");
    EXPECT_EQ(FMessages->Texts("Error"), (QStringList{"-1 is not in valid range [0 .. 9999.9]"}));
    EXPECT_EQ(Text(applications, 0, acDepth), before);
    EXPECT_FALSE(window.Modified());

    FMessages->Clear();
    TypeIntoCell(applications, 0, acDepth, "2.5");
    EXPECT_TRUE(FMessages->Texts().isEmpty());
    EXPECT_EQ(Text(applications, 0, acDepth), QStringLiteral("2.5"));
    EXPECT_TRUE(window.Modified());
}

TEST_F(TfrmRuns2Test, a_single_application_project_keeps_number_and_interval)
{
    TfrmRuns2 window(cCereals);
    Open(window, true);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Applications (Nr of applications cannot be changed)"));
    QTableView *runs = Runs(window);
    const QColor info = window.palette().color(QPalette::ToolTipBase);
    for (const int column : {rcNrOfAppls, rcMinInterval}) {
        // No editor opens for these two columns, and they take the colour of the read-only ones.
        // The last day can still be edited, and the edit reaches row 1 of the group.
        EXPECT_EQ(OpenEditor(runs, 0, column), nullptr) << column;
        EXPECT_EQ(Background(runs, 0, column), info) << column;
    }
    TypeIntoCell(runs, 0, rcLastDayNr, "340");
    EXPECT_EQ(Text(runs, 1, rcLastDayNr), QStringLiteral("340"));
}

TEST_F(TfrmRuns2Test, save_stores_every_run_and_says_so)
{
    TfrmRuns2 window(cPomeFruit);
    Open(window);
    // Row 0 is current after opening, so this rate belongs to the first drainage run. It stays on
    // that run alone, whereas the 0.75 typed for row 3 reaches rows 3, 4 and 5.
    TypeIntoCell(Applications(window), 0, acRate, "2.5");
    ClickCell(Runs(window), 3, rcMethod);
    TypeIntoCell(Applications(window), 0, acRate, "0.75");
    Click(window, "btnSave");
    EXPECT_EQ(FMessages->Texts(), (QStringList{cSaved}));
    EXPECT_FALSE(window.Modified());
    // Drainage runs of one group; runoff runs of the crop whatever their group.
    EXPECT_EQ(StoredRates(cPomeFruit), (QStringList{"2.5", "1", "1", "0.75", "0.75", "0.75"}));

    FMessages->Clear();
    // Saving has cleared the modified state, so closing asks nothing.
    Click(window, "btnClose");
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(FMessages->Texts().isEmpty());
}

// The answer given to the question on closing, whether the window is still open afterwards, and
// the stored rates, one entry per run.
struct TCloseCase
{
    TYesNoCancel Answer;
    bool StaysOpen;
    QStringList Rates;
};

void PrintTo(const TCloseCase &close, std::ostream *out)
{
    *out << int(close.Answer);
}

class TfrmRuns2CloseTest : public TfrmRuns2Test, public ::testing::WithParamInterface<TCloseCase>
{
};

TEST_P(TfrmRuns2CloseTest, closing_after_a_rate_edit_asks_to_save_first)
{
    const TCloseCase &close = GetParam();
    TfrmRuns2 window(cCereals);
    Open(window);
    TypeIntoCell(Applications(window), 0, acRate, "3");
    // The answer is planned before the click, because the question comes up while the click is
    // still being handled.
    FMessages->PlanYesNoCancel(close.Answer);
    Click(window, "btnClose");
    EXPECT_EQ(FMessages->Texts("AskYesNoCancel"), (QStringList{cSaveFirst}));
    EXPECT_EQ(window.isVisible(), close.StaysOpen);
    EXPECT_EQ(StoredRates(cCereals), close.Rates);
}

// Only Yes writes: the edited rate 3 is stored for the two runs of the group, and the other five
// keep 1. Cancel and No store the same, but Cancel leaves the window open with its edits.
INSTANTIATE_TEST_SUITE_P(
    Answers, TfrmRuns2CloseTest,
    ::testing::Values(TCloseCase{TYesNoCancel::Cancel, true, {"1", "1", "1", "1", "1", "1", "1"}},
                      TCloseCase{TYesNoCancel::No, false, {"1", "1", "1", "1", "1", "1", "1"}},
                      TCloseCase{TYesNoCancel::Yes, false, {"3", "3", "1", "1", "1", "1", "1"}}));

TEST_F(TfrmRuns2Test, a_refused_save_on_closing_keeps_the_window_with_the_edits)
{
    TfrmRuns2 window(cCereals);
    Open(window);
    TypeIntoCell(Applications(window), 0, acRate, "3");
    // The condition matches the unedited rates of 1 and not the edited 3, so some rows could be
    // written before one is refused. That every stored rate is still 1 at the end shows that a
    // failed save leaves nothing behind.
    TPlovaDatabase::RefuseRows(QStringLiteral("AbsoluteApplications"), QStringLiteral("Rate < 2"));
    FMessages->PlanYesNoCancel(TYesNoCancel::Yes);
    // This goes through close() and not the button, so the question must also come when the window
    // is closed by other means.
    window.close();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.Modified());
    // One box: the store's refusal, then what it means.
    ASSERT_EQ(FMessages->Texts("Error").size(), 1);
    EXPECT_TRUE(FMessages->Texts("Error").first().contains(QStringLiteral("INJECTED")));
    EXPECT_TRUE(FMessages->Texts("Error").first().endsWith(QStringLiteral("\nRuns are not saved.")));
    EXPECT_TRUE(FMessages->Texts("Information").isEmpty());
    EXPECT_EQ(Text(Applications(window), 0, acRate), QStringLiteral("3"));
    EXPECT_EQ(StoredRates(cCereals), (QStringList{"1", "1", "1", "1", "1", "1", "1"}));
}

TEST_F(TfrmRuns2Test, copy_shows_the_method_on_every_run_of_the_crop)
{
    TfrmRuns2 window(cPomeFruit);
    Open(window);
    QTableView *runs = Runs(window);
    // A method reaches only the group, here rows 3 and 4. Row 5 has the same crop and keeps "air
    // blast" until the copy, which takes the method of the current row to all six.
    PickInCell(runs, 3, rcMethod, "aerial appl.");
    EXPECT_EQ(Column(runs, rcMethod), (QStringList{"air blast", "air blast", "air blast", "aerial appl.",
                                                   "aerial appl.", "air blast"}));
    Click(window, "btnCopy");
    EXPECT_EQ(Column(runs, rcMethod), QStringList(6, QStringLiteral("aerial appl.")));
    EXPECT_TRUE(FMessages->Texts().isEmpty());
    EXPECT_TRUE(window.Modified());
}

TEST_F(TfrmRuns2Test, default_opens_the_patterns_of_the_runs_substance)
{
    TfrmRuns2 window(cPomeFruit);
    Open(window);
    QString substance;
    // The handler is set up first, because the click on btnDefault blocks while the modal window
    // is open. It has to close that window, or the click would not return. The substance is copied
    // out before the window goes.
    WhenModal(&window, [&substance](QWidget *modal) {
        auto *defaults = qobject_cast<TfrmDefaults *>(modal);
        // A fatal assertion in a lambda leaves just the lambda, not the test; its purpose here is
        // to keep a null pointer from being used below.
        ASSERT_NE(defaults, nullptr);
        substance = Child<QLineEdit>(*defaults, "edtSubstance")->text();
        Click(*defaults, "btnClose");
    });
    Click(window, "btnDefault");
    EXPECT_EQ(substance, QStringLiteral("ExampleB"));
    EXPECT_EQ(
        FMessages->Texts(),
        (QStringList{"When two waterbodies exist for the location the default application pattern must be "
                     "defined for both waterbodies, and must be exactly the same."}));
}

TEST_F(TfrmRuns2Test, print_puts_the_window_on_a_landscape_page_and_shows_the_button_again)
{
    TfrmRuns2 window(cCereals);
    Open(window);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString file = FDatabase.Folder.File(QStringLiteral("runs.pdf"));
    printer.setOutputFileName(file);
    window.PrintWindow(printer);
    // A missing file also has size 0, so this covers both a file that was not written and an empty
    // one.
    EXPECT_GT(QFileInfo(file).size(), 0);
    EXPECT_TRUE(Child<QPushButton>(window, "btnPrint")->isVisible());
    // The printer started in portrait, and the caller gets it back that way after the landscape
    // page.
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
}

TEST_F(TfrmRuns2Test, the_overview_opens_the_editor_on_its_current_project_and_reloads)
{
    TfrmMain2 overview;
    overview.show();
    QTableView *projects = Child<QTableView>(overview, "grdProjects");
    ClickCell(projects, 1, 1);
    // A fatal check, because the run IDs and texts expected further down hold for project 2 only.
    ASSERT_EQ(Text(projects, 1, 0), QStringLiteral("2"));
    auto *edit = Child<QPushButton>(overview, "btnEditApplications");
    EXPECT_TRUE(edit->isEnabled());

    QStringList ids;
    WhenModal(&overview, [&ids](QWidget *modal) {
        auto *editor = qobject_cast<TfrmRuns2 *>(modal);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->windowTitle(), QStringLiteral("Applications"));
        ids = Column(Runs(*editor), rcID);
        // The last day is set before the number is raised: two applications need a window of 30 +
        // (2 - 1) * interval days, where one needs 30.
        TypeIntoCell(Runs(*editor), 0, rcLastDayNr, "150");
        TypeIntoCell(Runs(*editor), 0, rcNrOfAppls, "2");
        Click(*editor, "btnSave");
        Click(*editor, "btnClose");
    });
    // The click returns only after the handler has saved and closed the editor, so the IDs and the
    // reloaded overview can be checked straight away.
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_EQ(ids, (QStringList{"8", "9", "10", "11", "12", "13"}));
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Information")), (QStringList{cSaved}));
    // The overview shows the stored number of applications.
    EXPECT_EQ(Text(Child<QTableView>(overview, "grdRuns"), 0, 7), QStringLiteral("2"));
}

} // namespace
