/*
 * Drives TfrmDefaults through its named child widgets and compares cell texts, scripted messages
 * and database rows with expected values. Each test builds the window on its own stack, opens it
 * through Open and then edits cells or presses buttons. Rows reads what the grid shows and Stored
 * reads the table behind it with plain SQL, so a test can tell a pending edit from a saved one.
 * Patterns that the window should load have to be inserted before Open, and an answer to the save
 * question has to be planned before the step that closes the window.
 */
#include <commands/defaultpatterns.h>
#include <db/tdmplovaado.h>
#include <domain/tdefaultitem.h>
#include <ui/tfrmdefaults.h>

#include <support/columnfit.h>
#include <support/qstringprinter.h>
#include <support/tplovadatabase.h>
#include <support/tscriptedmessages.h>
#include <support/windowchecks.h>
#include <support/windowinput.h>

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

namespace {

// Open uses this substance unless told otherwise. Rows stored under cOtherGUID are there to show
// that loading and saving leave another substance alone.
const QString cGUID = QStringLiteral("{6A1D0C2E-0001-4C00-9A00-00000000000A}");
const QString cOtherGUID = QStringLiteral("{6A1D0C2E-0002-4C00-9A00-00000000000B}");
// The row that Add produces, in grid column order. Saved unchanged it becomes
// "4|1|1st|4|1|1|365|1|1" in the form Stored returns: crop 4, location 1, season "1st", method 4,
// one application, days 1 to 365, interval 1 and rate 1.
const QStringList cNewRow
    = {"Cereals, spring", "1st", "D1_Ditch", "ground spray", "1", "1-Jan", "1", "31-Dec", "365", "1"};
// Ten null strings, one for each grid column. QString compares null and empty as equal, so this
// matches a row of blank cells.
const QStringList cEmptyRow = QVector<QString>(10).toList();
const QString cSaveFirst = QStringLiteral("Defaults are modified, do you want to save first?");

// Builds a pattern for direct insertion, bypassing the window. The rate is not set here, yet such
// rows come back from Stored with 1 as their last field. The last day may be smaller than the
// first: 300 and 20 describe a window that runs over the turn of the year.
TDefaultItem Pattern(const QString &guid, int cropID, int locationID, const QString &nrInSeason, int methodID,
                     int number, int first, int last, int interval)
{
    TDefaultItem pattern;
    pattern.SetSubstanceGUID(guid);
    pattern.SetCropID(cropID);
    pattern.SetLocationID(locationID);
    pattern.SetNrInSeason(nrInSeason);
    pattern.SetMethodID(methodID);
    pattern.SetNrOfAppls(number);
    pattern.SetFirstDayInYearApplication(first);
    pattern.SetLastDayInYearApplication(last);
    pattern.SetMinimumIntervalBetweenApplications(interval);
    return pattern;
}

// Gives each test a fresh database and message guard. The window is a local of the test body, so
// it is destroyed before these members are.
class TfrmDefaultsTest : public ::testing::Test
{
protected:
    static QTableView *Grid(const TfrmDefaults &window) { return Child<QTableView>(window, "grdDefaults"); }

    // Takes a snapshot of the texts in the grid, so it must be called again after every step whose
    // effect is to be checked.
    static QVector<QStringList> Rows(const TfrmDefaults &window)
    {
        const QTableView *grid = Grid(window);
        QVector<QStringList> rows;
        for (int row = 0; row < RowCount(grid); ++row) {
            QStringList texts;
            for (int column = 0; column < grid->model()->columnCount(); ++column)
                texts << CellText(grid, row, column);
            rows << texts;
        }
        return rows;
    }

    // The stored patterns of a substance, one text per row in key order.
    static QStringList Stored(const QString &guid)
    {
        // Goes straight to the table instead of through Defaults(), so the result does not depend
        // on the code that the window uses for loading and saving.
        QSqlQuery query(dmPlovaADO->Database());
        query.prepare(QStringLiteral("SELECT CropID, LocationID, CropNr, DefAppMethodID, DefNumberOfApps, "
                                     "DefFirstDayYrApp, DefLastDayYrApp, DefMinIntervalApps, DefRate "
                                     "FROM OrbikSubstancexCropxLocation WHERE SubstanceGUID = ? "
                                     "ORDER BY CropID, CropNr, LocationID"));
        query.addBindValue(guid);
        // An ASSERT cannot be used in a function that returns a value. If the query fails, the
        // test is marked as failed and the loop below finds no records.
        EXPECT_TRUE(query.exec());
        QStringList rows;
        while (query.next()) {
            QStringList fields;
            // The limit of nine has to follow the number of fields in the SELECT above; the
            // expected texts in the tests list the fields in that same order.
            for (int field = 0; field < 9; ++field)
                fields << query.value(field).toString();
            rows << fields.join(QLatin1Char('|'));
        }
        return rows;
    }

    // A click on a cell of the grid, which moves there.
    static void ClickCell(const TfrmDefaults &window, int row, int column)
    {
        // This member hides the support function of the same name, so the call below needs its ::
        // prefix to reach the one that takes a grid.
        QTableView *grid = Grid(window);
        ::ClickCell(grid, row, column);
        // Checks that the click really moved the current cell, since Remove and the column hints
        // depend on it. A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(CurrentRow(grid), row);
        ASSERT_EQ(CurrentColumn(grid), column);
    }

    // Loads the patterns before showing the window. Showing it matters for the tests that click
    // and for those that check isVisible after closing.
    void Open(TfrmDefaults &window, const QString &guid = cGUID)
    {
        window.OpenDefaults(QStringLiteral("ExampleA"), guid);
        window.show();
    }

    // Declared before the message guard, so it is constructed first and destroyed last.
    TPlovaDatabase FDatabase;
    TScriptedMessages::TGuard FMessages;
};

TEST_F(TfrmDefaultsTest, shows_caption_headers_labels_and_the_substance)
{
    TfrmDefaults window;
    Open(window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Default Application Pattern"));
    EXPECT_EQ(window.property("helpTopic").toInt(), 10022);
    EXPECT_EQ(Child<QLabel>(window, "lblSubstance")->text(), QStringLiteral("Substance: "));
    auto *substance = Child<QLineEdit>(window, "edtSubstance");
    EXPECT_EQ(substance->text(), QStringLiteral("ExampleA"));
    EXPECT_TRUE(substance->isReadOnly());
    EXPECT_EQ(Child<QLabel>(window, "lblPossibleDays")->text(),
              QStringLiteral("-- Possible days of Applications --"));

    QTableView *grid = Grid(window);
    // Two columns share the caption "DayNr", one beside First and one beside Last, so headers can
    // be told apart only by position.
    const QStringList headers = {"Crop",  "Nr in season", "Scenario", "Method", "# Appls",
                                 "First", "DayNr",        "Last",     "DayNr",  "Min. Interval (d)"};
    ASSERT_EQ(grid->model()->columnCount(), 10);
    for (int column = 0; column < 10; ++column)
        EXPECT_EQ(HeaderText(grid, column), headers[column]);
    ExpectColumnsFit(*grid, {170, 70, 85, 85, 45, 42, 37, 42, 37, 87});
    for (const char *button : {"btnAdd", "btnRemove", "btnSave", "btnClose"})
        EXPECT_TRUE(Child<QPushButton>(window, button)->isVisible()) << button;
    EXPECT_EQ(ShownText(*Child<QPushButton>(window, "btnAdd")), QStringLiteral("Add"));
    EXPECT_EQ(ShownText(*Child<QPushButton>(window, "btnRemove")), QStringLiteral("Remove"));
    EXPECT_EQ(ShownText(*Child<QPushButton>(window, "btnSave")), QStringLiteral("Save"));
    EXPECT_EQ(ShownText(*Child<QPushButton>(window, "btnClose")), QStringLiteral("Close"));
}

// With nothing stored the grid still holds one blank row as a placeholder. It cannot be edited or
// removed, and it does not count as a modification.
TEST_F(TfrmDefaultsTest, a_substance_without_patterns_opens_with_one_empty_disabled_row)
{
    TfrmDefaults window;
    Open(window);
    EXPECT_EQ(Rows(window), (QVector<QStringList>{cEmptyRow}));
    EXPECT_FALSE(Grid(window)->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(window, "btnRemove")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(window, "btnAdd")->isEnabled());
    EXPECT_FALSE(window.Modified());
}

// The first Add fills the placeholder, so there is one row afterwards and not two. The second Add
// appends an identical row: duplicates are accepted while editing and are refused only on saving.
TEST_F(TfrmDefaultsTest, add_fills_the_empty_row_with_the_new_pattern_and_enables_the_grid)
{
    TfrmDefaults window;
    Open(window);
    Click(window, "btnAdd");
    EXPECT_EQ(Rows(window), (QVector<QStringList>{cNewRow}));
    EXPECT_TRUE(Grid(window)->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(window, "btnRemove")->isEnabled());
    EXPECT_TRUE(window.Modified());

    Click(window, "btnAdd");
    EXPECT_EQ(Rows(window), (QVector<QStringList>{cNewRow, cNewRow}));
}

TEST_F(TfrmDefaultsTest, added_rows_show_whole_and_the_days_label_stands_over_the_day_columns)
{
    TfrmDefaults window;
    Open(window);
    Click(window, "btnAdd");
    QTableView *grid = Grid(window);
    ExpectColumnsFit(*grid, QVector<int>(grid->model()->columnCount(), 1));

    // The range covers four columns: First, its DayNr, Last and its DayNr. An empty list means
    // that no problem was found.
    EXPECT_EQ(CaptionOverColumnsProblems(*Child<QLabel>(window, "lblPossibleDays"), *grid, colFirstDay,
                                         colLastDayNr),
              QStringList());
}

TEST_F(TfrmDefaultsTest, pick_lists_offer_crops_seasons_methods_and_after_add_the_scenarios_of_the_crop)
{
    TfrmDefaults window;
    Open(window);
    // Needed before the lists can be opened, because the grid is disabled while it holds just the
    // blank row, and the scenario list depends on the crop in the row.
    Click(window, "btnAdd");

    QStringList crops;
    dmPlovaADO->Reference().GetCrops(false, crops);
    // Fixes the size first; otherwise two empty lists would compare as equal in the next check.
    ASSERT_EQ(crops.size(), 25);
    EXPECT_EQ(PickList(Grid(window), 0, colCrop), crops);
    EXPECT_EQ(PickList(Grid(window), 0, colNrInSeason), (QStringList{"1st", "2nd"}));
    EXPECT_EQ(PickList(Grid(window), 0, colMethod),
              (QStringList{"aerial appl.", "air blast", "granular appl.", "ground spray", "soil incorp."}));
    EXPECT_EQ(PickList(Grid(window), 0, colScenario),
              (QStringList{"D1_Ditch", "D1_Stream", "D2_Ditch", "D2_Stream", "D3_Ditch", "D4_Pond",
                           "D4_Stream", "D5_Pond", "D5_Stream", "R1_Pond", "R1_Stream", "R4_Stream"}));
    // Opening and leaving a list changes nothing.
    EXPECT_EQ(Rows(window), (QVector<QStringList>{cNewRow}));
}

TEST_F(TfrmDefaultsTest, stored_patterns_load_in_query_order_and_close_without_question)
{
    // Inserted in the reverse of the expected order: crop 4 goes in first but is shown second,
    // after crop 1. Loading in order of insertion would therefore fail the test.
    dmPlovaADO->Defaults().InsertDefault(Pattern(cGUID, 4, 3, "2nd", 2, 3, 100, 200, 14));
    dmPlovaADO->Defaults().InsertDefault(Pattern(cGUID, 1, 1, "1st", 4, 1, 300, 20, 1));
    dmPlovaADO->Defaults().InsertDefault(Pattern(cOtherGUID, 5, 1, "1st", 4, 1, 1, 365, 1));

    TfrmDefaults window;
    Open(window);
    // Day numbers count in a year of 365 days. Day 300 is 273 days to the end of September plus
    // 27, so 27-Oct; day 100 is 90 plus 10, so 10-Apr; day 200 is 181 plus 19, so 19-Jul.
    EXPECT_EQ(Rows(window), (QVector<QStringList>{{"Cereals, winter", "1st", "D1_Ditch", "ground spray", "1",
                                                   "27-Oct", "300", "20-Jan", "20", "1"},
                                                  {"Cereals, spring", "2nd", "D2_Ditch", "air blast", "3",
                                                   "10-Apr", "100", "19-Jul", "200", "14"}}));
    EXPECT_TRUE(Grid(window)->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(window, "btnRemove")->isEnabled());
    EXPECT_FALSE(window.Modified());

    // No answer is planned, because an unmodified window must close without asking. The empty
    // message list also shows that loading the window from day 300 to day 20 gives no warning.
    Click(window, "btnClose");
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(FMessages->Texts().isEmpty());
}

TEST_F(TfrmDefaultsTest, save_replaces_the_stored_patterns_and_reports_their_number)
{
    dmPlovaADO->Defaults().InsertDefault(Pattern(cGUID, 1, 1, "1st", 4, 1, 300, 20, 1));
    dmPlovaADO->Defaults().InsertDefault(Pattern(cOtherGUID, 5, 1, "1st", 4, 1, 1, 365, 1));
    TfrmDefaults window;
    Open(window);
    Click(window, "btnAdd");
    // Row index 1 is the added row, behind the loaded one. "air blast" is stored as method 2, as
    // the second expected record below shows.
    PickInCell(Grid(window), 1, colMethod, "air blast");
    TypeIntoCell(Grid(window), 1, colNrOfAppls, "2");

    Click(window, "btnSave");
    // The number covers all rows of the grid, the loaded one included, and not just the added one.
    EXPECT_EQ(FMessages->Texts(), (QStringList{"Saved 2 default application patterns."}));
    EXPECT_EQ(FMessages->Texts("Information").size(), 1);
    EXPECT_FALSE(window.Modified());
    EXPECT_EQ(Stored(cGUID), (QStringList{"1|1|1st|4|1|300|20|1|1", "4|1|1st|2|2|1|365|1|1"}));
    EXPECT_EQ(Stored(cOtherGUID), (QStringList{"5|1|1st|4|1|1|365|1|1"}));
    // Run creation now finds the pattern.
    QString method;
    // Start values of 0 differ from all the expected results, so a value that the lookup leaves
    // unfilled would show up.
    int number = 0, first = 0, last = 0, interval = 0;
    dmPlovaADO->Defaults().GetDefaultApplicationValues(cGUID, 4, 1, "1st", method, number, first, last,
                                                       interval);
    EXPECT_EQ(method, QStringLiteral("air blast"));
    EXPECT_EQ((QList<int>{number, first, last, interval}), (QList<int>{2, 1, 365, 1}));

    // Drops the report of the save, so that the check after closing sees only messages caused by
    // closing.
    FMessages->Clear();
    Click(window, "btnClose");
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(FMessages->Texts().isEmpty());
}

TEST_F(TfrmDefaultsTest, rows_differing_only_in_method_or_dates_are_not_unique_and_nothing_is_stored)
{
    dmPlovaADO->Defaults().InsertDefault(Pattern(cGUID, 1, 1, "1st", 4, 1, 300, 20, 1));
    TfrmDefaults window;
    Open(window);
    Click(window, "btnAdd");
    // The second and third rows now share crop, scenario and season number. The edits that follow
    // change only method and dates, which do not make a pattern distinct.
    Click(window, "btnAdd");
    PickInCell(Grid(window), 2, colMethod, "air blast");
    TypeIntoCell(Grid(window), 2, colFirstDayNr, "100");
    // Makes sure the edit was accepted before saving; day 100 must have brought its day text
    // along.
    ASSERT_EQ(Rows(window)[2][colFirstDay], QStringLiteral("10-Apr"));

    Click(window, "btnSave");
    // The message counts rows from 1, so grid row index 2 is reported as row 3. The later row of
    // the pair is the one named.
    EXPECT_EQ(FMessages->Texts("Error"), (QStringList{"Default pattern in row 3 is not unique"}));
    EXPECT_TRUE(FMessages->Texts("Information").isEmpty());
    // The check for duplicates covers the whole grid before anything is written: the second row,
    // valid by itself, is not stored either.
    EXPECT_EQ(Stored(cGUID), (QStringList{"1|1|1st|4|1|300|20|1|1"}));
    EXPECT_TRUE(window.Modified());

    // Another crop number in season makes it unique.
    FMessages->Clear();
    PickInCell(Grid(window), 2, colNrInSeason, "2nd");
    Click(window, "btnSave");
    EXPECT_EQ(FMessages->Texts(), (QStringList{"Saved 3 default application patterns."}));
    EXPECT_EQ(Stored(cGUID),
              (QStringList{"1|1|1st|4|1|300|20|1|1", "4|1|1st|4|1|1|365|1|1", "4|1|2nd|2|1|100|365|1|1"}));
}

TEST_F(TfrmDefaultsTest, remove_on_the_only_row_empties_it_and_saving_then_removes_every_pattern)
{
    dmPlovaADO->Defaults().InsertDefault(Pattern(cGUID, 1, 1, "1st", 4, 1, 300, 20, 1));
    dmPlovaADO->Defaults().InsertDefault(Pattern(cOtherGUID, 5, 1, "1st", 4, 1, 1, 365, 1));
    TfrmDefaults window;
    Open(window);
    // The only row is blanked and not deleted, which brings back the placeholder state of a
    // substance without patterns, except that the window now counts as modified.
    Click(window, "btnRemove");
    EXPECT_EQ(Rows(window), (QVector<QStringList>{cEmptyRow}));
    EXPECT_FALSE(Grid(window)->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(window, "btnRemove")->isEnabled());
    EXPECT_TRUE(window.Modified());

    Click(window, "btnSave");
    // The blank row is not counted or stored as a pattern, so saving it amounts to deleting the
    // patterns of this substance alone.
    EXPECT_EQ(FMessages->Texts(), (QStringList{"Saved 0 default application patterns."}));
    EXPECT_TRUE(Stored(cGUID).isEmpty());
    EXPECT_EQ(Stored(cOtherGUID).size(), 1);
}

TEST_F(TfrmDefaultsTest, remove_with_several_rows_deletes_the_current_row)
{
    TfrmDefaults window;
    Open(window);
    Click(window, "btnAdd");
    Click(window, "btnAdd");
    // Makes the two rows distinguishable; otherwise the remaining row would look the same
    // whichever one was removed.
    PickInCell(Grid(window), 1, colNrInSeason, "2nd");
    // Moves the current cell away from the row just edited, so that Remove has to act on row 0 and
    // leave the "2nd" row.
    ClickCell(window, 0, colScenario);
    Click(window, "btnRemove");
    ASSERT_EQ(Rows(window).size(), 1);
    EXPECT_EQ(Rows(window)[0][colNrInSeason], QStringLiteral("2nd"));
    EXPECT_TRUE(Child<QPushButton>(window, "btnRemove")->isEnabled());
}

TEST_F(TfrmDefaultsTest, a_day_text_writes_its_day_number_and_a_day_number_its_text)
{
    TfrmDefaults window;
    Open(window);
    Click(window, "btnAdd");
    // A typed day text stays as it was typed, in lower case here, and only its number is derived:
    // 243 days to the end of August plus 12 gives 255. A typed number rewrites the text in the
    // window's own form, such as "1-Mar".
    TypeIntoCell(Grid(window), 0, colFirstDay, "12-sep");
    EXPECT_EQ(Rows(window)[0].mid(colFirstDay, 2), (QStringList{"12-sep", "255"}));
    // Day 60 is 31 plus 28 plus 1, so 1-Mar: February has 28 days in this conversion.
    TypeIntoCell(Grid(window), 0, colFirstDayNr, "60");
    EXPECT_EQ(Rows(window)[0].mid(colFirstDay, 2), (QStringList{"1-Mar", "60"}));
    TypeIntoCell(Grid(window), 0, colLastDayNr, "200");
    EXPECT_EQ(Rows(window)[0].mid(colLastDay, 2), (QStringList{"19-Jul", "200"}));
    TypeIntoCell(Grid(window), 0, colLastDay, "31-DEC");
    EXPECT_EQ(Rows(window)[0].mid(colLastDay, 2), (QStringList{"31-DEC", "365"}));
    EXPECT_TRUE(FMessages->Texts().isEmpty());

    Click(window, "btnSave");
    EXPECT_EQ(Stored(cGUID), (QStringList{"4|1|1st|4|1|60|365|1|1"}));
}

TEST_F(TfrmDefaultsTest, an_invalid_day_text_or_number_is_refused_with_the_conversion_error)
{
    TfrmDefaults window;
    Open(window);
    Click(window, "btnAdd");
    ASSERT_TRUE(window.Modified());
    // Saves first to clear the modified state. Only then can the last check show that refused
    // input does not set it again.
    ASSERT_NO_FATAL_FAILURE(Click(window, "btnSave"));
    FMessages->Clear();

    TypeIntoCell(Grid(window), 0, colFirstDay, "12-sept");
    ASSERT_EQ(FMessages->Texts("Error").size(), 1);
    // Compares just the end of the message, because other text stands before the line break.
    EXPECT_TRUE(FMessages->Texts("Error")[0].endsWith("\nInvalid date. Use format dd-mmm (e.g. 12-sep)"))
        << FMessages->Texts("Error")[0].toStdString();
    FMessages->Clear();
    // The first number above the accepted range; 365 itself is accepted in the test before.
    TypeIntoCell(Grid(window), 0, colLastDayNr, "366");
    EXPECT_EQ(FMessages->Texts(), (QStringList{"Invalid daynumber. Should be between 1 and 365"}));
    FMessages->Clear();
    TypeIntoCell(Grid(window), 0, colFirstDayNr, "x");
    EXPECT_EQ(FMessages->Texts(), (QStringList{"'x' is not a valid integer value"}));

    EXPECT_EQ(Rows(window), (QVector<QStringList>{cNewRow}));
    EXPECT_FALSE(window.Modified());
}

TEST_F(TfrmDefaultsTest, an_edit_that_breaks_the_window_rule_is_refused_and_leaves_the_row)
{
    TfrmDefaults window;
    Open(window);
    Click(window, "btnAdd");
    // The smallest refused number, which makes 8 the largest that this rule lets through.
    TypeIntoCell(Grid(window), 0, colNrOfAppls, "9");
    EXPECT_EQ(FMessages->Texts("Error"), (QStringList{"Number of Applications should be < 9"}));
    FMessages->Clear();
    TypeIntoCell(Grid(window), 0, colMinInterval, "0");
    EXPECT_EQ(FMessages->Texts("Error"), (QStringList{"Minimum Interval should be > 0"}));
    FMessages->Clear();
    // The day text converts, but the window 1 to 20 is too small: neither cell changes.
    TypeIntoCell(Grid(window), 0, colLastDayNr, "20");
    // One application with interval 1 asks for more than 30 + (1 - 1) * 1 = 30 days, and day 1 to
    // day 20 falls short of that. The day text belonging to the refused number must stay at 31-Dec
    // as well.
    EXPECT_EQ(
        FMessages->Texts("Error"),
        (QStringList{"application window too small: it must be > 30 d + ((no_of_appl -1) * min. interval)"}));
    EXPECT_EQ(Rows(window), (QVector<QStringList>{cNewRow}));
}

TEST_F(TfrmDefaultsTest, a_minimum_interval_beyond_a_year_is_refused_with_its_range)
{
    TfrmDefaults window;
    Open(window);
    Click(window, "btnAdd");
    // As with the invalid days, the row is saved first so that a refused edit can be seen to leave
    // the window unmodified.
    ASSERT_NO_FATAL_FAILURE(Click(window, "btnSave"));
    FMessages->Clear();
    // One application: the window rule alone would take any interval.
    TypeIntoCell(Grid(window), 0, colMinInterval, "400000000");
    EXPECT_EQ(FMessages->Texts(), (QStringList{"400000000 is not in valid range [1 .. 365]"}));
    EXPECT_EQ(Rows(window), (QVector<QStringList>{cNewRow}));
    EXPECT_FALSE(window.Modified());

    FMessages->Clear();
    // The upper bound itself is accepted. With a single application the interval adds nothing to
    // the required window, so days 1 to 365 still suffice.
    TypeIntoCell(Grid(window), 0, colMinInterval, "365");
    EXPECT_TRUE(FMessages->Texts().isEmpty());
    EXPECT_EQ(Rows(window)[0][colMinInterval], QStringLiteral("365"));
    EXPECT_TRUE(window.Modified());
}

TEST_F(TfrmDefaultsTest, a_last_day_before_the_first_is_taken_into_next_year_with_a_warning)
{
    TfrmDefaults window;
    Open(window);
    Click(window, "btnAdd");
    // The first day has to move before the last one. With the first day still at 1, a last day of
    // 20 would be refused as too small a window, while 300 to 365 is long enough to pass silently.
    TypeIntoCell(Grid(window), 0, colFirstDayNr, "300");
    ASSERT_TRUE(FMessages->Texts().isEmpty());
    TypeIntoCell(Grid(window), 0, colLastDay, "20-jan");
    // A warning does not refuse the edit. Taken into the next year, the window has about 85 days,
    // from 300 to 365 and on to 20, so the window rule is met.
    EXPECT_EQ(FMessages->Texts("Warning"),
              (QStringList{
                  "Last day should always be later than First day, so Last day is assigned to next year."}));
    EXPECT_TRUE(FMessages->Texts("Error").isEmpty());
    EXPECT_EQ(Rows(window)[0].mid(colFirstDay), (QStringList{"27-Oct", "300", "20-jan", "20", "1"}));
}

TEST_F(TfrmDefaultsTest, entering_a_column_sets_its_hint)
{
    TfrmDefaults window;
    Open(window);
    Click(window, "btnAdd");
    QTableView *grid = Grid(window);
    // Relies on the column constants being consecutive from colCrop to colNrOfAppls.
    for (int column = colCrop; column <= colNrOfAppls; ++column) {
        ClickCell(window, 0, column);
        EXPECT_EQ(grid->toolTip(), QStringLiteral("<click to edit>")) << column;
    }
    ClickCell(window, 0, colFirstDay);
    EXPECT_EQ(grid->toolTip(), QStringLiteral("default is 2 weeks before emergence date"));
    ClickCell(window, 0, colFirstDayNr);
    EXPECT_EQ(grid->toolTip(), QStringLiteral("default is 2 weeks before emergence date"));
    ClickCell(window, 0, colLastDay);
    EXPECT_EQ(grid->toolTip(), QStringLiteral("default is 30 days after first day."));
    // This column has no hint, so entering it must clear the one left by the column before.
    ClickCell(window, 0, colMinInterval);
    EXPECT_EQ(grid->toolTip(), QString());
    // The last-day hint above was read with one application. With three, the hint on the day
    // number column speaks of the harvest day instead.
    TypeIntoCell(Grid(window), 0, colNrOfAppls, "3");
    ClickCell(window, 0, colLastDayNr);
    EXPECT_EQ(grid->toolTip(), QStringLiteral("default is 2 weeks before harvest day"));
}

TEST_F(TfrmDefaultsTest, closing_a_modified_window_asks_and_cancel_stays)
{
    TfrmDefaults window;
    Open(window);
    Click(window, "btnAdd");
    FMessages->PlanYesNoCancel(TYesNoCancel::Cancel);
    Click(window, "btnClose");
    EXPECT_EQ(FMessages->Texts("AskYesNoCancel"), (QStringList{cSaveFirst}));
    EXPECT_TRUE(window.isVisible());

    // Each question uses an answer planned beforehand. Escape must lead to the same question as
    // the Close button; the count becomes 2 because the messages are not cleared in between.
    FMessages->PlanYesNoCancel(TYesNoCancel::No);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(FMessages->Texts("AskYesNoCancel").size(), 2);
    EXPECT_FALSE(window.isVisible());
    // Answering No discards the added row without storing it.
    EXPECT_TRUE(Stored(cGUID).isEmpty());
}

TEST_F(TfrmDefaultsTest, closing_with_yes_saves_first)
{
    TfrmDefaults window;
    Open(window);
    Click(window, "btnAdd");
    FMessages->PlanYesNoCancel(TYesNoCancel::Yes);
    // Closes the window directly, without the button, so the question has to come from closing
    // itself. The expected messages also fix the order: question first, then the report of the
    // save.
    window.close();
    EXPECT_EQ(FMessages->Texts(), (QStringList{cSaveFirst, "Saved 1 default application patterns."}));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(Stored(cGUID), (QStringList{"4|1|1st|4|1|1|365|1|1"}));
}

TEST_F(TfrmDefaultsTest, closing_with_yes_and_a_failing_save_keeps_the_window_open)
{
    TfrmDefaults window;
    Open(window);
    Click(window, "btnAdd");
    // The second, identical row makes the save fail, and the answer Yes must then not close the
    // window, or the edits would be lost.
    Click(window, "btnAdd");
    FMessages->PlanYesNoCancel(TYesNoCancel::Yes);
    Click(window, "btnClose");
    EXPECT_EQ(FMessages->Texts(), (QStringList{cSaveFirst, "Default pattern in row 2 is not unique"}));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(Stored(cGUID).isEmpty());
}

TEST_F(TfrmDefaultsTest, a_refused_insert_leaves_the_stored_patterns_as_they_were)
{
    // Its single application satisfies the constraint added next, so the table accepts the
    // constraint while holding this row.
    dmPlovaADO->Defaults().InsertDefault(Pattern(cGUID, 1, 1, "1st", 4, 1, 300, 20, 1));
    // The database refuses what the editor lets through.
    dmPlovaADO->Execute(QStringLiteral("ALTER TABLE OrbikSubstancexCropxLocation "
                                       "ADD CONSTRAINT chkTestFewApps CHECK (DefNumberOfApps < 5)"));
    TfrmDefaults window;
    Open(window);
    // Removing the loaded pattern and adding two others means that the save has to replace
    // everything stored.
    Click(window, "btnRemove");
    Click(window, "btnAdd");
    Click(window, "btnAdd");
    PickInCell(Grid(window), 1, colNrInSeason, "2nd");
    // Six applications pass the editor, which allows up to 8, but not the constraint. Row 0 has
    // one application and would be accepted, so the refusal concerns only the second pattern.
    TypeIntoCell(Grid(window), 1, colNrOfAppls, "6");
    ASSERT_TRUE(FMessages->Texts().isEmpty());

    Click(window, "btnSave");
    EXPECT_EQ(FMessages->Texts("Error").size(), 1);
    EXPECT_TRUE(FMessages->Texts("Information").isEmpty());
    // Neither the removal of the old pattern nor the acceptable first row may survive the failed
    // save, and the window stays modified.
    EXPECT_EQ(Stored(cGUID), (QStringList{"1|1|1st|4|1|300|20|1|1"}));
    EXPECT_TRUE(window.Modified());
}

TEST_F(TfrmDefaultsTest, the_defaults_query_is_closed_when_the_window_closes)
{
    TfrmDefaults window;
    Open(window);
    // Keeps the address of the dataset opened for the same substance, so that its state can still
    // be read after the window has closed.
    TDataSet *defaults = &dmPlovaADO->Defaults().OpenDefaults(cGUID);
    ASSERT_NE(defaults, nullptr);
    Click(window, "btnClose");
    EXPECT_FALSE(defaults->IsOpen());
}

} // namespace
