/*
 * Drives the runs editor through its two grid models as a window would, and checks what the cells
 * show, which related runs follow an edit and which messages appear. An edit is checked first; if
 * accepted, its pattern is written to the run and to those that share it, otherwise nothing
 * changes. Edits stay in the editor until Save, so tests of storage save and then load again or
 * read the project afresh. Which runs follow depends on the field: days and method go to the group
 * code, while runoff runs share their applications across groups.
 */
#include <commands/trunseditor.h>

#include <db/tdataset.h>
#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tapplicationscheme.h>
#include <domain/tproject.h>
#include <domain/trunapplication.h>
#include <models/tapplicationgridmodel.h>
#include <models/trungridmodel.h>
#include <util/eplovaerror.h>
#include <util/messages.h>

#include <support/qstringprinter.h>
#include <support/tplovadatabase.h>
#include <support/tscriptedmessages.h>

#include <gtest/gtest.h>

namespace {

// Example project 1: winter cereals, drainage runs 1 to 7; runs 1 and 2 (D1
// ditch and stream) share group code D1. Example project 2: pome fruit, runs
// 8 to 10 drainage, 11 and 12 runoff of group R1, 13 runoff of group R3.
constexpr int cCereals = 1;
constexpr int cPomeFruit = 2;
// The window is the last day minus the first. With 3 applications at an interval of 14 days it
// must be longer than 30 + 2 * 14 = 58 days.
const QString cTooSmall
    = QStringLiteral("application window too small: it must be > 30 d + ((no_of_appl -1) * min. interval)");
const QString cYearWrap
    = QStringLiteral("Last day should always be later than First day, so Last day is assigned to next year.");

// Joins the shown messages in order as "Kind:Text", separated by a bar, and gives an empty text
// when there are none. The expected messages of the edit cases are written in this form.
QString Shown(const TScriptedMessages &messages)
{
    QStringList texts;
    for (const TScriptedMessages::TShown &shown : messages.Shown())
        texts << shown.Kind + QLatin1Char(':') + shown.Text;
    return texts.join(QLatin1Char('|'));
}

// Declaration order matters at the end of this class: the database and the message guard come
// before the editor, and the editor before the two models that are built from it. Destruction runs
// the other way, so the models go first.
class TRunsEditorTest : public ::testing::Test
{
protected:
    // The models report by signal and show nothing themselves. These connections turn the signals
    // into message calls, which the message checks of the grid edits depend on.
    TRunsEditorTest()
    {
        // What the window shows of the models' checks.
        QObject::connect(&FRunModel, &TRunGridModel::EditChecked,
                         [](const QModelIndex &, bool, const TEditCheck &notices) { notices.Show(); });
        QObject::connect(&FApplicationModel, &TApplicationGridModel::EditRefused,
                         [](const QModelIndex &, const QString &reason) { ShowErrorBox(reason); });
    }

    // The model is reset after the editor has loaded, so the grid reads the new runs. Loading also
    // discards edits that were not saved, which the storage tests use. A failed ASSERT here leaves
    // this function but not the test that called it.
    void Load(int projectID)
    {
        FEditor.LoadRuns(projectID);
        FRunModel.Reset();
        ASSERT_GT(FEditor.RunCount(), 0);
    }

    /// A run grid edit as the window makes it: checked, then repeated on the group.
    bool Edit(int index, int column, const QString &text)
    {
        return FRunModel.setData(FRunModel.index(index, column), text);
    }

    /// An application grid edit of one cell.
    bool EditApplication(int index, int application, int column, const QString &text)
    {
        // The application model shows one run at a time, so the run has to be chosen before an
        // index is made.
        FApplicationModel.SetRun(index);
        return FApplicationModel.setData(FApplicationModel.index(application, column), text);
    }

    QString Cell(int index, int column) const { return FRunModel.index(index, column).data().toString(); }

    /// The run grid texts of a run, one per column.
    QStringList RunRow(int index) const
    {
        QStringList texts;
        for (int column = 0; column < cRunColumnCount; ++column)
            texts << Cell(index, column);
        return texts;
    }

    /// The application grid texts of a run, one row per application.
    QVector<QStringList> ApplicationRows(int index)
    {
        // This moves the application model to the given run and leaves it there; EditApplication
        // chooses its run again and does not depend on it.
        FApplicationModel.SetRun(index);
        QVector<QStringList> rows;
        // A run may have no application scheme; it then counts as having no rows.
        const int count
            = FEditor.Run(index).ApplicationScheme ? FEditor.Run(index).ApplicationScheme->GetCount() : 0;
        for (int row = 0; row < count; ++row) {
            QStringList texts;
            for (int column = 0; column < cApplicationColumnCount; ++column)
                texts << FApplicationModel.index(row, column).data().toString();
            rows << texts;
        }
        return rows;
    }

    QStringList Column(int column) const
    {
        QStringList texts;
        for (int index = 0; index < FEditor.RunCount(); ++index)
            texts << Cell(index, column);
        return texts;
    }

    // Takes the rate texts from the application grid, so a comparison covers the number of
    // applications as well as their formatted rates.
    QStringList Rates(int index)
    {
        QStringList rates;
        for (const QStringList &row : ApplicationRows(index))
            rates << row[acRate];
        return rates;
    }

    /// Save as the window makes it: a failure shown once.
    bool Save()
    {
        try {
            FEditor.Save();
            return true;
        } catch (const EPlovaError &error) {
            ShowErrorBox(error.Message());
            return false;
        }
    }

    TPlovaDatabase FDatabase;
    TScriptedMessages::TGuard FMessages;
    TRunsEditor FEditor;
    TRunGridModel FRunModel{FEditor};
    TApplicationGridModel FApplicationModel{FEditor};
};

// Checks one full row and then selected columns. Day numbers count from 1 January, so 6-Oct is 273
// + 6 = 279. The harvest number 593 is above 365 because the crop is harvested in the year after
// its emergence. The second Load shows that one editor can change projects.
TEST_F(TRunsEditorTest, loads_the_runs_of_the_project_with_their_scenario_days)
{
    Load(cCereals);
    EXPECT_EQ(Column(rcID), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(RunRow(0),
              (QStringList{"1", "D1_Ditch", "Cereals, winter", "1st", "D1_Ditch", "ground spray", "1",
                           "6-Oct", "279", "5-Nov", "309", "1", "D1", "20-Oct", "293", "15-Aug", "593"}));
    EXPECT_EQ(Column(rcGroupCode), (QStringList{"D1", "D1", "D2", "D3", "D4", "D5", "D6"}));
    EXPECT_EQ(ApplicationRows(0),
              (QVector<QStringList>{{"1", "1", "soil applied, no canopy interception", "0"}}));
    EXPECT_FALSE(FEditor.Run(0).IsRunoff());
    EXPECT_FALSE(FEditor.Modified());

    Load(cPomeFruit);
    EXPECT_EQ(Column(rcID), (QStringList{"8", "9", "10", "11", "12", "13"}));
    EXPECT_TRUE(FEditor.Run(3).IsRunoff());
    EXPECT_EQ(Cell(3, rcGroupCode), QStringLiteral("R1"));
}

// The last day is moved first because the loaded window of 309 - 279 = 30 days is too short for 2
// applications, which need more than 31. With day 340 the window is 61 days, enough for 3
// applications as well. Run 2 follows through group D1; the other runs keep one application.
TEST_F(TRunsEditorTest, the_number_of_applications_changes_on_every_run_of_the_group_only)
{
    Load(cCereals);
    ASSERT_TRUE(Edit(0, rcLastDayNr, "340"));
    ASSERT_TRUE(Edit(0, rcNrOfAppls, "2"));
    ASSERT_TRUE(EditApplication(0, 1, acRate, "2.5"));
    EXPECT_EQ(Rates(1), (QStringList{"1", "2.5"}));

    ASSERT_TRUE(Edit(0, rcNrOfAppls, "3"));
    EXPECT_EQ(Column(rcNrOfAppls), (QStringList{"3", "3", "1", "1", "1", "1", "1"}));
    EXPECT_EQ(Column(rcLastDayNr), (QStringList{"340", "340", "316", "323", "302", "337", "323"}));
    for (const int index : {0, 1}) {
        // The third is a copy of the first.
        const QVector<QStringList> applications = ApplicationRows(index);
        EXPECT_EQ(applications,
                  (QVector<QStringList>{{"1", "1", "soil applied, no canopy interception", "0"},
                                        {"2", "2.5", "soil applied, no canopy interception", "0"},
                                        {"3", "1", "soil applied, no canopy interception", "0"}}));
        // The grid does not show the method an application holds, so the copied one is checked on
        // the object.
        EXPECT_EQ(FEditor.Run(index).ApplicationScheme->GetApplication(2)->ApplicationMethodID, 4);
    }

    // Lowering the number drops applications from the end, so the rate of 2.5 entered for the
    // second one survives.
    ASSERT_TRUE(Edit(0, rcNrOfAppls, "2"));
    EXPECT_EQ(Rates(0), (QStringList{"1", "2.5"}));
    EXPECT_EQ(Rates(1), (QStringList{"1", "2.5"}));
    EXPECT_EQ(Rates(2), (QStringList{"1"}));
    EXPECT_TRUE(FEditor.Modified());
    EXPECT_TRUE(FMessages->Texts().isEmpty()) << Shown(*FMessages).toStdString();
}

// The method is held twice, on the run and on each of its applications, and both have to change
// together. Run 12 follows run 11 because both are in group R1; run 13 is runoff too, but its
// group is R3 and it keeps its method.
TEST_F(TRunsEditorTest, a_method_edit_sets_the_method_of_the_group_and_its_applications)
{
    Load(cPomeFruit);
    ASSERT_TRUE(Edit(3, rcMethod, "aerial appl."));
    EXPECT_EQ(Column(rcMethod), (QStringList{"air blast", "air blast", "air blast", "aerial appl.",
                                             "aerial appl.", "air blast"}));
    EXPECT_EQ(FEditor.Run(4).ApplicationScheme->GetApplication(0)->ApplicationMethodID, 1);
    EXPECT_EQ(FEditor.Run(5).ApplicationScheme->GetApplication(0)->ApplicationMethodID, 2);
}

// Unlike the days and the method, the number of applications of a runoff run goes to the runoff
// runs of other groups as well. Each run is judged by its own window: run 13 is too short at
// first, keeps its single application and is named in the warning.
TEST_F(TRunsEditorTest, a_runoff_number_of_applications_goes_to_the_runoff_runs_whose_window_allows_it)
{
    Load(cPomeFruit);
    ASSERT_TRUE(Edit(3, rcLastDayNr, "150"));
    ASSERT_TRUE(Edit(3, rcNrOfAppls, "3"));
    EXPECT_EQ(Column(rcNrOfAppls), (QStringList{"1", "1", "1", "3", "3", "1"}));
    EXPECT_EQ(
        FMessages->Texts("Warning"),
        (QStringList{"Application pattern is not copied to the following run(s) \r\nrun 13 \r\n"
                     "because the application window was too small.\r\n"
                     "Please, extend the application window such, that:\r\n"
                     "Last day - First day > 30 d + ((no_of_appl-1) * min interval)\n\r\n\r"
                     "N.B. All R scenarios should have the same appln rate, appln method and no. of applns "
                     "for one crop."}));

    // The warning of the first half has to go, because the last check expects no message at all
    // after run 13 got a longer window.
    FMessages->Clear();
    ASSERT_TRUE(Edit(5, rcLastDayNr, "200"));
    ASSERT_TRUE(Edit(3, rcNrOfAppls, "4"));
    EXPECT_EQ(Column(rcNrOfAppls), (QStringList{"1", "1", "1", "4", "4", "4"}));
    EXPECT_EQ(FEditor.Run(5).ApplicationScheme->GetCount(), 4);
    // The other run keeps its own window.
    EXPECT_EQ(Cell(5, rcLastDayNr), QStringLiteral("200"));
    EXPECT_TRUE(FMessages->Texts().isEmpty()) << Shown(*FMessages).toStdString();
}

struct TRunEditCase
{
    int Column;
    QString Text;
    bool Accepted;
    // A day and its day number are two cells for one value, so editing one must change the other.
    // -1 means that no derived cell is checked.
    int DerivedColumn;
    QString Derived;
    QString Messages;
};

// No name generator is given for these cases, so the tests are named by index and this text tells
// which edit failed.
void PrintTo(const TRunEditCase &edit, std::ostream *out)
{
    *out << edit.Column << " <- " << edit.Text.toStdString();
}

class TRunEditTest : public TRunsEditorTest, public ::testing::WithParamInterface<TRunEditCase>
{
};

// Run 1: window 279 to 309, emergence 293 (20-Oct), harvest 593 (15-Aug of the next year).
TEST_P(TRunEditTest, checks_the_edit_and_derives_the_other_day_cell)
{
    const TRunEditCase &edit = GetParam();
    Load(cCereals);
    const QStringList before = RunRow(0);
    // Goes below the model to the steps behind a grid edit: read the text into a field, check it
    // against the run, then write the resulting pattern. Reading does not report a bad text; the
    // check does.
    TPatternInput input;
    input.Read(RunPatternField(edit.Column), edit.Text);
    TDefaultPatterns::TPattern pattern;
    // The check fills the pattern with the run's values as they would be after the edit. It is
    // used further down only when the edit was accepted, and a refusal has to leave the row as it
    // was.
    const TEditCheck check = FEditor.CheckRunEdit(0, input, pattern);
    check.Show();
    EXPECT_EQ(check.Accepted(), edit.Accepted);
    EXPECT_EQ(Shown(*FMessages), edit.Messages);
    if (!edit.Accepted) {
        EXPECT_EQ(RunRow(0), before);
        return;
    }
    // This is the step that writes to the grid, for the run and its group. Until then the accepted
    // pattern exists just in the local variable.
    FEditor.UpdateRunsWithSameGroupCode(0, pattern);
    // The grid shows the day text as it formats it.
    EXPECT_EQ(Cell(0, edit.Column).compare(edit.Text.trimmed(), Qt::CaseInsensitive), 0)
        << Cell(0, edit.Column).toStdString();
    if (edit.DerivedColumn >= 0) {
        EXPECT_EQ(Cell(0, edit.DerivedColumn), edit.Derived);
    }
}

// Day 320 is 304 + 16, so 16-Nov. First day 12-sep is 255, below 293 - 14 = 279, which warns but
// is accepted. Last day 20 lies before 279 and moves to the next year. Last day 300 leaves 21 days
// and is refused. An interval of 365 passes because a single application multiplies it by 0. The
// refused numbers 366 and 9 are the first values past their limits.
INSTANTIATE_TEST_SUITE_P(
    Cells, TRunEditTest,
    ::testing::Values(
        TRunEditCase{rcLastDayNr, "320", true, rcLastDay, "16-Nov", ""},
        TRunEditCase{rcLastDay, "1-dec", true, rcLastDayNr, "335", ""},
        TRunEditCase{rcMethod, "aerial appl.", true, -1, "", ""},
        // The pick list of a crop without air blast.
        TRunEditCase{rcMethod, "air blast", false, -1, "",
                     "Error:Application method air blast is not offered for Cereals, winter"},
        TRunEditCase{rcMethod, "teleport", false, -1, "", "Error:Application method not found: teleport"},
        TRunEditCase{rcFirstDay, "12-sep", true, rcFirstDayNr, "255",
                     "Warning:\n\rFirstday more than 14 days before Emergence date "},
        TRunEditCase{rcLastDayNr, "20", true, rcLastDay, "20-Jan", "Warning:" + cYearWrap},
        TRunEditCase{rcFirstDay, "12-sept", false, -1, "",
                     "Error:'12--1999' is not a valid date\nInvalid date. Use format dd-mmm (e.g. 12-sep)"},
        TRunEditCase{rcLastDayNr, "366", false, -1, "",
                     "Error:Invalid daynumber. Should be between 1 and 365"},
        TRunEditCase{rcLastDayNr, "300", false, -1, "", "Error:" + cTooSmall},
        TRunEditCase{rcNrOfAppls, "9", false, -1, "", "Error:Number of Applications should be < 9"},
        TRunEditCase{rcMinInterval, "x", false, -1, "", "Error:'x' is not a valid integer value"},
        TRunEditCase{rcMinInterval, "365", true, -1, "", ""},
        TRunEditCase{rcMinInterval, "400000000", false, -1, "",
                     "Error:400000000 is not in valid range [1 .. 365]"}));

// plova-batch enters several cells at once, in any order: each is read once,
// the failures come in column order, and a number that did not read leaves
// no window to judge.
TEST_F(TRunsEditorTest, an_input_of_several_cells_reports_each_failure_in_column_order)
{
    // The cells are entered as interval, first day, number, method, but the errors come back as
    // method, number, first day, interval. The text about a small window is absent, since no
    // window can be worked out from values that did not read.
    Load(cCereals);
    const QStringList before = RunRow(0);
    TPatternInput input;
    input.Read(TPatternField::MinInterval, QStringLiteral("400"));
    input.Read(TPatternField::FirstDay, QStringLiteral("12-sept"));
    input.Read(TPatternField::NrOfAppls, QStringLiteral("x"));
    input.Read(TPatternField::Method, QStringLiteral("teleport"));
    TDefaultPatterns::TPattern pattern;
    const TEditCheck check = FEditor.CheckRunEdit(0, input, pattern);
    EXPECT_EQ(check.Errors(),
              (QStringList{"Application method not found: teleport", "'x' is not a valid integer value",
                           "'12--1999' is not a valid date\nInvalid date. Use format dd-mmm (e.g. 12-sep)",
                           "400 is not in valid range [1 .. 365]"}));
    EXPECT_TRUE(check.Warnings().isEmpty());
    EXPECT_EQ(RunRow(0), before);
    EXPECT_TRUE(FMessages->Texts().isEmpty());

    // Read again, a cell replaces what it held: the pattern is judged as a whole.
    input.Read(TPatternField::Method, QStringLiteral("aerial appl."));
    input.Read(TPatternField::NrOfAppls, QStringLiteral("3"));
    input.Read(TPatternField::FirstDay, QStringLiteral("1-Apr"));
    input.Read(TPatternField::MinInterval, QStringLiteral("14"));
    input.Read(TPatternField::LastDay, QStringLiteral("30-Apr"));
    // Day 91 to day 120 is 29 days, while 3 applications at 14 days need more than 58. The cells
    // are valid one by one, so the only error is about the window.
    EXPECT_EQ(FEditor.CheckRunEdit(0, input, pattern).Errors(), QStringList{cTooSmall});
    input.Read(TPatternField::LastDay, QStringLiteral("30-Jun"));
    // 30-Jun is day 181, which makes the window 90 days. The four replaced fields now read well,
    // and no old error is left over in the input.
    ASSERT_TRUE(FEditor.CheckRunEdit(0, input, pattern).Accepted());
    EXPECT_EQ(pattern.Method, QStringLiteral("aerial appl."));
    EXPECT_EQ((QList<int>{pattern.Number, pattern.First, pattern.Last, pattern.Interval}),
              (QList<int>{3, 91, 181, 14}));
}

// Both edits warn. After the first the window starts at 350 and ends at 309, after the second at
// 20, and each end lies before its start. Day 20 counts as 385, so the window is 35 days and long
// enough. The row checked is that of run 2, which follows through the group.
TEST_F(TRunsEditorTest, a_window_from_day_350_to_day_20_is_accepted_with_the_year_wrap_warning)
{
    Load(cCereals);
    ASSERT_TRUE(Edit(0, rcFirstDayNr, "350"));
    ASSERT_TRUE(Edit(0, rcLastDayNr, "20"));
    EXPECT_EQ(FMessages->Texts(), (QStringList{cYearWrap, cYearWrap}));
    EXPECT_EQ(RunRow(1).mid(rcFirstDay, 4), (QStringList{"16-Dec", "350", "20-Jan", "20"}));
}

struct TSeasonCase
{
    int First;
    int Last;
    int Emergence;
    // Above 365 when the harvest falls in the year after emergence, which changes how a window is
    // compared with the season.
    int Harvest;
    QString Warning;
};

void PrintTo(const TSeasonCase &season, std::ostream *out)
{
    *out << season.First << "-" << season.Last << " in " << season.Emergence << "-" << season.Harvest;
}

class TEmergenceAndHarvestTest : public ::testing::TestWithParam<TSeasonCase>
{
};

// The function is static and works on four numbers, so neither an editor nor a database is set up.
TEST_P(TEmergenceAndHarvestTest, warns_about_a_window_outside_the_season)
{
    const TSeasonCase &season = GetParam();
    EXPECT_EQ(
        TRunsEditor::EmergenceAndHarvestWarning(season.First, season.Last, season.Emergence, season.Harvest),
        season.Warning);
}

// With emergence at 120 the earliest first day without a warning is 106, and 105 is the first that
// warns. A harvest of 593 is day 228 of the next year, so days from 229 to 278 fall between
// harvest and the next season. 250 and 270 both lie there; in 200 to 260 just the last day does.
INSTANTIATE_TEST_SUITE_P(
    Seasons, TEmergenceAndHarvestTest,
    ::testing::Values(
        TSeasonCase{120, 200, 120, 250, ""}, TSeasonCase{106, 250, 120, 250, ""},
        TSeasonCase{105, 200, 120, 250, "Firstday more than 14 days before Emergence date"},
        TSeasonCase{
            50, 90, 120, 250,
            "Firstday more than 14 days before Emergence date\n\rLastday before Emergence date (minus 14 "
            "days)"},
        TSeasonCase{120, 251, 120, 250, "\n\rLastday after Harvest date"},
        TSeasonCase{260, 300, 120, 250, "\n\rFirstday after Harvest date\n\rLastday after Harvest date"},
        TSeasonCase{279, 20, 293, 593, ""},
        TSeasonCase{250, 270, 293, 593,
                    "\n\rFirstday more than 14 days before Emergence date \n\rLastday after Harvest date and "
                    "before Emergence date (minus 14 days)"},
        TSeasonCase{200, 260, 293, 593,
                    "\n\rLastday after Harvest date and before Emergence date (minus 14 days)"}));

// A text typed into a number cell of the application grid, the cell's
// value afterwards and the error shown (empty: accepted).
struct TCellEditCase
{
    QString Text;
    QString Value;
    QString Error;
};

void PrintTo(const TCellEditCase &edit, std::ostream *out)
{
    *out << edit.Text.toStdString();
}

class TRateTest : public TRunsEditorTest, public ::testing::WithParamInterface<TCellEditCase>
{
};

// An accepted rate has to reach run 2 of the same group and mark the editor as modified. A refused
// one leaves both runs at 1 and the editor unmodified, so a mistyped cell does not call for a
// save.
TEST_P(TRateTest, a_rate_outside_0_to_999_99_or_no_number_changes_nothing)
{
    const TCellEditCase &rate = GetParam();
    Load(cCereals);
    EXPECT_EQ(EditApplication(0, 0, acRate, rate.Text), rate.Error.isEmpty());
    EXPECT_EQ(FMessages->Texts("Error"), rate.Error.isEmpty() ? QStringList() : QStringList{rate.Error});
    EXPECT_EQ(Rates(0), QStringList{rate.Value});
    // The run of the same group follows.
    EXPECT_EQ(Rates(1), QStringList{rate.Value});
    EXPECT_EQ(FEditor.Modified(), rate.Error.isEmpty());
}

// Both limits are accepted values. The comparison uses the full number and the message a rounded
// one, so 999.991 is refused with the text 999.99. "nan" and "inf" do parse as numbers and are
// stopped by the range, while "2,5" fails as a number because of its comma.
INSTANTIATE_TEST_SUITE_P(
    Rates, TRateTest,
    ::testing::Values(TCellEditCase{"999.99", "999.99", ""}, TCellEditCase{"0", "0", ""},
                      TCellEditCase{" 2.5 ", "2.5", ""},
                      TCellEditCase{"999.991", "1", "999.99 is not in valid range [0 .. 999.99]"},
                      TCellEditCase{"-0.01", "1", "-0.01 is not in valid range [0 .. 999.99]"},
                      TCellEditCase{"2,5", "1", "2,5 is not a valid value\nWrite numbers as 0.5"},
                      TCellEditCase{"abc", "1", "abc is not a valid value\nWrite numbers as 0.5"},
                      TCellEditCase{"nan", "1", "nan is not in valid range [0 .. 999.99]"},
                      TCellEditCase{"inf", "1", "inf is not in valid range [0 .. 999.99]"}));

class TDepthTest : public TRunsEditorTest, public ::testing::WithParamInterface<TCellEditCase>
{
};

// Works on index 3, run 11, and reads the depth back from the grid, so a refused value must show
// the old 0 again.
TEST_P(TDepthTest, a_depth_outside_what_przm_can_hold_changes_nothing)
{
    const TCellEditCase &depth = GetParam();
    // The first runoff run of pome fruit, whose grid shows the depth.
    Load(cPomeFruit);
    EXPECT_EQ(EditApplication(3, 0, acDepth, depth.Text), depth.Error.isEmpty());
    EXPECT_EQ(FMessages->Texts("Error"), depth.Error.isEmpty() ? QStringList() : QStringList{depth.Error});
    EXPECT_EQ(ApplicationRows(3).at(0).at(acDepth), depth.Value);
}

// The upper limit 9999.9 is accepted and 10000 is refused. As with the rate, "nan" is reported as
// out of range and not as unreadable.
INSTANTIATE_TEST_SUITE_P(
    Depths, TDepthTest,
    ::testing::Values(TCellEditCase{"0", "0", ""}, TCellEditCase{"9999.9", "9999.9", ""},
                      TCellEditCase{"10000", "0", "10000 is not in valid range [0 .. 9999.9]"},
                      TCellEditCase{"-0.5", "0", "-0.5 is not in valid range [0 .. 9999.9]"},
                      TCellEditCase{"nan", "0", "nan is not in valid range [0 .. 9999.9]"}));

// A rate edited on drainage run 1 reaches run 2 of its group and stops there. An application edit
// on runoff run 11 reaches runs 12 and 13, although run 13 has another group code, and leaves the
// drainage runs 8 to 10 alone.
TEST_F(TRunsEditorTest, application_edits_go_to_the_related_runs)
{
    Load(cCereals);
    ASSERT_TRUE(EditApplication(0, 0, acRate, "2.5"));
    EXPECT_EQ(Rates(1), QStringList{"2.5"});
    for (int index = 2; index < FEditor.RunCount(); ++index)
        EXPECT_EQ(Rates(index), QStringList{"1"}) << index;

    // Runoff runs of the crop share applications whatever their group.
    Load(cPomeFruit);
    ASSERT_TRUE(EditApplication(3, 0, acCAM, "foliar, exponential canopy interception"));
    ASSERT_TRUE(EditApplication(3, 0, acDepth, "2"));
    for (const int index : {3, 4, 5}) {
        EXPECT_EQ(ApplicationRows(index),
                  (QVector<QStringList>{{"1", "1", "foliar, exponential canopy interception", "2"}}))
            << index;
        // The grid shows the text but the application holds an ID, so the ID is checked separately
        // to see that both changed.
        EXPECT_EQ(FEditor.Run(index).ApplicationScheme->GetApplication(0)->CAMTypeID, 3);
    }
    for (const int index : {0, 1, 2})
        EXPECT_EQ(ApplicationRows(index),
                  (QVector<QStringList>{{"1", "1", "foliar, linear canopy interception", "0"}}))
            << index;

    EXPECT_FALSE(EditApplication(3, 0, acDepth, "deep"));
    EXPECT_EQ(FMessages->Texts("Error"),
              (QStringList{"'deep' is not a valid floating point value\nWrite numbers as 0.5"}));
}

// Copying reaches beyond the group to the runs of the crop, each judged by its own window. Run 3
// was stretched to 286 to 350, 64 days, and takes the 2 applications, which need more than 31.
// Runs 4 to 7 still have 30 days and are listed in the warning.
TEST_F(TRunsEditorTest, copy_gives_the_pattern_to_the_runs_of_the_crop_whose_window_allows_it)
{
    Load(cCereals);
    ASSERT_TRUE(Edit(2, rcLastDayNr, "350"));
    ASSERT_TRUE(Edit(0, rcLastDayNr, "340"));
    ASSERT_TRUE(Edit(0, rcMethod, "aerial appl."));
    ASSERT_TRUE(Edit(0, rcNrOfAppls, "2"));
    ASSERT_TRUE(EditApplication(0, 1, acRate, "3"));
    // Clears what the preparing edits may have shown, so that one warning, the one from the copy,
    // is expected.
    FMessages->Clear();

    // CopyPattern returns its notices and shows nothing itself; without the call to Show the
    // warning would never reach the scripted messages.
    FEditor.CopyPattern(0).Show();
    EXPECT_EQ(
        FMessages->Texts("Warning"),
        (QStringList{"Application pattern is not copied to the following runs because the application window "
                     "was too small.\r\nrun 4 \r\nrun 5 \r\nrun 6 \r\nrun 7 \r\n"
                     "Please, extend the application window such, that:\r\n"
                     "Last day - First day > 30 d + ((no_of_appl-1) * min interval)"}));
    EXPECT_EQ(Column(rcMethod), (QStringList{"aerial appl.", "aerial appl.", "aerial appl.", "ground spray",
                                             "ground spray", "ground spray", "ground spray"}));
    EXPECT_EQ(Column(rcNrOfAppls), (QStringList{"2", "2", "2", "1", "1", "1", "1"}));
    EXPECT_EQ(Rates(2), (QStringList{"1", "3"}));
    // First and last days stay the run's own.
    EXPECT_EQ(Cell(2, rcLastDayNr), QStringLiteral("350"));
    EXPECT_EQ(Cell(2, rcFirstDayNr), QStringLiteral("286"));

    ASSERT_TRUE(Save());
    // Loads again so that the columns compared next come from the store and not from the edits
    // still held in the editor.
    Load(cCereals);
    EXPECT_EQ(Column(rcMethod), (QStringList{"aerial appl.", "aerial appl.", "aerial appl.", "ground spray",
                                             "ground spray", "ground spray", "ground spray"}));
    EXPECT_EQ(Rates(2), (QStringList{"1", "3"}));
}

// Changes a grouped run and the last run, so the comparison covers edited runs, a run that
// followed its group and untouched ones. After the save the editor must count as unmodified.
TEST_F(TRunsEditorTest, save_stores_every_run_and_the_application_bookkeeping)
{
    Load(cCereals);
    ASSERT_TRUE(Edit(0, rcLastDayNr, "340"));
    ASSERT_TRUE(Edit(0, rcNrOfAppls, "2"));
    ASSERT_TRUE(Edit(6, rcMinInterval, "3"));
    ASSERT_TRUE(EditApplication(6, 0, acRate, "4.25"));
    ASSERT_TRUE(Save());
    EXPECT_FALSE(FEditor.Modified());
    EXPECT_TRUE(FMessages->Texts().isEmpty()) << Shown(*FMessages).toStdString();

    // The project is fetched anew from the store, which keeps the editor's own copy of the runs
    // out of the comparison.
    const std::unique_ptr<TProject> project = dmPlovaADO->Projects().GetProject(cCereals);
    QStringList stored;
    for (int i = project->Runs->getFirstIndex(); i <= project->Runs->getLastIndex(); ++i) {
        const TRun &run = *project->Runs->getItemAs<TRun>(i);
        stored << QStringLiteral("%1:%2-%3/%4x%5@%6")
                      .arg(run.RunID)
                      .arg(run.FirstDayInYearApplication)
                      .arg(run.LastDayInYearApplication)
                      .arg(run.MinimumIntervalBetweenApplications)
                      .arg(run.ApplicationScheme->GetCount())
                      .arg(run.ApplicationScheme->GetApplication(0)->Rate);
    }
    EXPECT_EQ(stored, (QStringList{"1:279-340/1x2@1", "2:279-340/1x2@1", "3:286-316/1x1@1", "4:293-323/1x1@1",
                                   "5:272-302/1x1@1", "6:307-337/1x1@1", "7:293-323/3x1@4.25"}));
    // The highest application ID is also kept in a table row of its own. It must agree with the
    // last ID the data module reports, or the two would disagree about which ID comes next.
    EXPECT_EQ(dmPlovaADO
                  ->SelectValue(QStringLiteral("SELECT HighestID FROM SysTables WHERE TableName = ?"),
                                {QStringLiteral("ABSOLUTEAPPLICATIONS")})
                  .toInt(),
              dmPlovaADO->GetLastApplicationID());
}

// Saving is all or nothing. The rates 1.5 and 1 lie on one side of the injected limit of 2 and the
// 5 of run 7 on the other, so the runs are not treated alike and rows already written have to be
// undone.
TEST_F(TRunsEditorTest, a_run_the_store_refuses_keeps_nothing_of_the_save)
{
    Load(cCereals);
    ASSERT_TRUE(Edit(0, rcLastDayNr, "340"));
    ASSERT_TRUE(EditApplication(0, 0, acRate, "1.5"));
    // The last run is stored last.
    ASSERT_TRUE(EditApplication(6, 0, acRate, "5"));
    const QStringList before = TPlovaDatabase::UserTableContents();
    TPlovaDatabase::RefuseRows(QStringLiteral("AbsoluteApplications"), QStringLiteral("Rate < 2"));

    EXPECT_FALSE(Save());
    ASSERT_EQ(FMessages->Texts("Error").size(), 1) << Shown(*FMessages).toStdString();
    EXPECT_TRUE(FMessages->Texts("Error").first().contains(QStringLiteral("INJECTED")));
    // The shown text holds the cause first and the plain outcome on its last line, in a single
    // error message.
    EXPECT_TRUE(FMessages->Texts("Error").first().endsWith(QStringLiteral("\nRuns are not saved.")));
    // The editor keeps its edits and stays modified after a failed save, which is what allows the
    // same edits to be saved again below.
    EXPECT_TRUE(FEditor.Modified());
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), before);
    EXPECT_EQ(Cell(0, rcLastDayNr), QStringLiteral("340"));

    // With the refusal gone the same editor saves without any edit being repeated. The values are
    // then read after a new load, run 2 included, which got its values through the group.
    TPlovaDatabase::DropRefusal(QStringLiteral("AbsoluteApplications"));
    EXPECT_TRUE(Save());
    Load(cCereals);
    EXPECT_EQ(Cell(1, rcLastDayNr), QStringLiteral("340"));
    EXPECT_EQ(Rates(1), QStringList{"1.5"});
    EXPECT_EQ(Rates(6), QStringList{"5"});
}

// The hint for the last day depends on the number of applications: with 1 it counts 30 days from
// the first day, with 2 it goes back from the harvest. Both cells of a day give the same hint, and
// the columns in the final loop give none.
TEST(RunColumnHint, follows_the_column_and_the_number_of_applications)
{
    EXPECT_EQ(RunColumnHint(rcMethod, 1), QStringLiteral("<click to edit>"));
    for (const int column : {rcFirstDay, rcFirstDayNr})
        EXPECT_EQ(RunColumnHint(column, 1), QStringLiteral("default is 2 weeks before emergence date"));
    for (const int column : {rcLastDay, rcLastDayNr}) {
        EXPECT_EQ(RunColumnHint(column, 1), QStringLiteral("default is 30 days after first day."));
        EXPECT_EQ(RunColumnHint(column, 2), QStringLiteral("default is 2 weeks before harvest day"));
    }
    for (const int column : {rcNrOfAppls, rcMinInterval, rcGroupCode, rcEmergenceDay, rcHarvestDayNr})
        EXPECT_EQ(RunColumnHint(column, 2), QString()) << column;
}

} // namespace
