/*
 * Tests the default application patterns from a typed cell to the stored row. Cell edits pass the
 * checks of the commands, and the results are read back as grid texts through
 * TDefaultPatternsModel. Messages are caught by TScriptedMessages, so a test can tell which were
 * shown and how often. The store tests save and load patterns for one substance GUID in a test
 * database.
 */
#include <commands/defaultpatterns.h>
#include <db/tdefaultitemrowmapper.h>
#include <db/tdmplovaado.h>
#include <models/tdefaultpatternsmodel.h>
#include <util/eplovaerror.h>

#include <support/qstringprinter.h>
#include <support/tplovadatabase.h>
#include <support/tscriptedmessages.h>

#include <gtest/gtest.h>

#include <QSqlQuery>

namespace {

const QString cGUID = QStringLiteral("{6A1D0C2E-0003-4C00-9A00-00000000000C}");

// Sets just the four fields that decide whether two patterns repeat each other; the others keep
// the defaults of TDefaultItem.
TDefaultItem Key(const QString &guid, int cropID, int locationID, const QString &nrInSeason)
{
    TDefaultItem pattern;
    pattern.SetSubstanceGUID(guid);
    pattern.SetCropID(cropID);
    pattern.SetLocationID(locationID);
    pattern.SetNrInSeason(nrInSeason);
    return pattern;
}

/// The grid texts of a pattern, one per column.
QStringList Texts(const TDefaultItem &pattern)
{
    // Goes through the model, so the tests compare what the grid displays, with days as dates and
    // IDs as names.
    TDefaultPatternsModel model;
    model.SetPatterns({pattern});
    QStringList texts;
    for (int column = 0; column < cDefaultsColumnCount; ++column)
        texts << model.index(0, column).data().toString();
    return texts;
}

/// An edit of one cell as the window makes it: checked, the notices shown.
bool CheckDefaultPatternEdit(TDefaultItem &pattern, int column, const QString &text)
{
    // Pick-list columns are taken over here without a check and return at once.
    if (SetDefaultPatternChoice(pattern, column, text))
        return true;
    TPatternInput input;
    // The fields of TPatternField are counted from colMethod, so the column has to be shifted by
    // it.
    input.Read(TPatternField(column - colMethod), text);
    // With two arguments this is the check from the commands, not a call of this function itself.
    const TEditCheck check = CheckDefaultPatternEdit(pattern, input);
    check.Show();
    return check.Accepted();
}

// Counts through a separate query, so the result does not rest on the code that saves the
// patterns.
int StoredCount(const QString &guid)
{
    return dmPlovaADO
        ->SelectValue(
            QStringLiteral("SELECT COUNT(*) FROM OrbikSubstancexCropxLocation WHERE SubstanceGUID = ?"),
            {guid})
        .toInt();
}

// Blanks around a number are ignored, but an empty text and a fraction are refused. The message
// quotes the text as typed.
TEST(DefaultPatterns, integer_cells_read_whole_numbers_only)
{
    EXPECT_EQ(ToInteger(QStringLiteral(" 12 ")), 12);
    EXPECT_EQ(ToInteger(QStringLiteral("-3")), -3);
    for (const QString &text : {QStringLiteral("x"), QStringLiteral(""), QStringLiteral("1.5")}) {
        try {
            ToInteger(text);
            // Reached only when no exception came.
            ADD_FAILURE() << text.toStdString();
        } catch (const EPlovaError &error) {
            EXPECT_EQ(error.Message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
        }
    }
}

// The result is the index of the later pattern of a repeated pair, or -1 without one. In the list
// of four, `first` stands at 1 and again at 3, which gives 3. Method and application days do not
// count, so otherMethod still repeats `first`.
TEST(DefaultPatterns, a_pattern_repeats_another_with_the_same_substance_crop_scenario_and_season)
{
    TDefaultItem first = Key(cGUID, 4, 1, "1st");
    TDefaultItem otherMethod = Key(cGUID, 4, 1, "1st");
    otherMethod.SetMethodID(2);
    otherMethod.SetFirstDayInYearApplication(100);
    EXPECT_EQ(FirstRepeatedDefaultPattern({first, otherMethod}), 1);
    EXPECT_EQ(FirstRepeatedDefaultPattern({first, Key(cGUID, 4, 1, "2nd")}), -1);
    EXPECT_EQ(FirstRepeatedDefaultPattern({first, Key(cGUID, 4, 2, "1st")}), -1);
    EXPECT_EQ(FirstRepeatedDefaultPattern({first, Key(cGUID, 5, 1, "1st")}), -1);
    EXPECT_EQ(FirstRepeatedDefaultPattern({Key(cGUID, 5, 1, "1st"), first, Key(cGUID, 5, 2, "1st"), first}),
              3);
    EXPECT_EQ(FirstRepeatedDefaultPattern({}), -1);
}

// The hint for the last day depends on the number of applications: with one it counts 30 days from
// the first day, with two it counts back from the harvest.
TEST(DefaultPatterns, hints_follow_the_column_and_the_number_of_applications)
{
    EXPECT_EQ(DefaultPatternHint(colCrop, 1), QStringLiteral("<click to edit>"));
    EXPECT_EQ(DefaultPatternHint(colNrOfAppls, 1), QStringLiteral("<click to edit>"));
    EXPECT_EQ(DefaultPatternHint(colFirstDayNr, 3),
              QStringLiteral("default is 2 weeks before emergence date"));
    EXPECT_EQ(DefaultPatternHint(colLastDay, 1), QStringLiteral("default is 30 days after first day."));
    EXPECT_EQ(DefaultPatternHint(colLastDayNr, 2), QStringLiteral("default is 2 weeks before harvest day"));
    EXPECT_EQ(DefaultPatternHint(colMinInterval, 2), QString());
}

TEST(DefaultPatterns, an_edit_check_shows_each_failure_and_changes_nothing_when_refused)
{
    TPlovaDatabase database;
    TScriptedMessages::TGuard messages;
    // The reference for the refused edits: after each of them the row must show the same texts as
    // this one.
    const TDefaultItem original = NewDefaultPattern();
    TDefaultItem row = original;
    EXPECT_FALSE(CheckDefaultPatternEdit(row, colFirstDayNr, "0"));
    EXPECT_EQ(messages->Texts(), (QStringList{"Invalid daynumber. Should be between 1 and 365"}));
    EXPECT_EQ(Texts(row), Texts(original));
    // The day number and the window rule both fail on "x"; the message shows once.
    messages->Clear();
    EXPECT_FALSE(CheckDefaultPatternEdit(row, colLastDayNr, "x"));
    EXPECT_EQ(messages->Texts(), (QStringList{"'x' is not a valid integer value"}));
    EXPECT_EQ(Texts(row), Texts(original));
    // A failing conversion does not stop the window rule.
    messages->Clear();
    // Set directly, past the check, so that the window rule has a count to refuse while another
    // cell is being edited.
    row.SetNrOfAppls(9);
    EXPECT_FALSE(CheckDefaultPatternEdit(row, colFirstDay, "12-sept"));
    // Two messages are expected, but only the text of the second, from the window rule, is pinned.
    ASSERT_EQ(messages->Texts().size(), 2);
    EXPECT_EQ(messages->Texts()[1], QStringLiteral("Number of Applications should be < 9"));
    row = original;

    messages->Clear();
    EXPECT_TRUE(CheckDefaultPatternEdit(row, colNrOfAppls, "3"));
    EXPECT_TRUE(messages->Texts().isEmpty());
    EXPECT_EQ(Texts(row)[colNrOfAppls], QStringLiteral("3"));
    // Three applications 14 days apart need 58 days: 1 to 58 is too short.
    EXPECT_TRUE(CheckDefaultPatternEdit(row, colMinInterval, "14"));
    // The window must exceed 30 + (3 - 1) * 14 = 58 days, counted with both ends. 27-Feb is day 58
    // and gives exactly 58 days; 28-Feb is day 59 and gives 59.
    EXPECT_FALSE(CheckDefaultPatternEdit(row, colLastDay, "27-Feb"));
    EXPECT_TRUE(CheckDefaultPatternEdit(row, colLastDay, "28-Feb"));
    // Editing the date also moves the day number in the next column: 31 + 28 = 59.
    EXPECT_EQ(Texts(row).mid(colLastDay, 2), (QStringList{"28-Feb", "59"}));
    // Pick-list columns have no check.
    EXPECT_TRUE(CheckDefaultPatternEdit(row, colMethod, "air blast"));
    EXPECT_EQ(Texts(row)[colMethod], QStringLiteral("air blast"));
}

// One text typed into the interval cell, with the number of applications that the window rule
// multiplies it by.
struct TIntervalCase
{
    const char *Name;
    QString NrOfAppls;
    QString Interval;
    QStringList Errors; // empty: accepted
};

// GoogleTest finds this by the argument's type and prints the name in failure messages instead of
// the bytes of the struct.
void PrintTo(const TIntervalCase &c, std::ostream *out)
{
    *out << c.Name;
}

class DefaultPatternInterval : public ::testing::TestWithParam<TIntervalCase>
{
};

TEST_P(DefaultPatternInterval, is_a_whole_number_of_days_from_1_to_365)
{
    const TIntervalCase &c = GetParam();
    TScriptedMessages::TGuard messages;
    TDefaultItem row = NewDefaultPattern();
    // Set directly, so that messages about the number of applications cannot mix with those about
    // the interval.
    row.SetNrOfAppls(c.NrOfAppls.toInt());
    const QStringList before = Texts(row);
    EXPECT_EQ(CheckDefaultPatternEdit(row, colMinInterval, c.Interval), c.Errors.isEmpty());
    EXPECT_EQ(messages->Texts("Error"), c.Errors);
    // An accepted interval shows as typed; a refused one leaves the former text in the cell.
    EXPECT_EQ(Texts(row)[colMinInterval], c.Errors.isEmpty() ? c.Interval : before[colMinInterval]);
}

const QString cWindowTooSmall
    = QStringLiteral("application window too small: it must be > 30 d + ((no_of_appl -1) * min. interval)");

// With one application the interval is multiplied by 0, so only the range check can object to a
// large value. With eight, 7 * 400000000 = 2800000000 lies above 2147483647, the limit of a 32-bit
// int, and both messages are expected. Zero lies outside the range too, but gets only its own
// message.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultPatternInterval,
    ::testing::Values(
        TIntervalCase{"a_year_with_one_application", "1", "365", {}},
        TIntervalCase{
            "a_day_more_with_one_application", "1", "366", {"366 is not in valid range [1 .. 365]"}},
        TIntervalCase{
            "huge_with_one_application", "1", "400000000", {"400000000 is not in valid range [1 .. 365]"}},
        // Seven such intervals overflowed the window rule's int and were accepted.
        TIntervalCase{"huge_with_eight_applications",
                      "8",
                      "400000000",
                      {"400000000 is not in valid range [1 .. 365]", cWindowTooSmall}},
        TIntervalCase{"zero_has_the_window_rule_message_alone", "1", "0", {"Minimum Interval should be > 0"}},
        TIntervalCase{"not_a_number_shows_once", "1", "x", {"'x' is not a valid integer value"}}),
    [](const ::testing::TestParamInfo<TIntervalCase> &info) { return std::string(info.param.Name); });

// GoogleTest builds a new fixture for each test, so patterns stored by one test are not seen by
// the next.
class DefaultPatternsStore : public ::testing::Test
{
protected:
    TPlovaDatabase FDatabase;
    TScriptedMessages::TGuard FMessages;
};

TEST_F(DefaultPatternsStore, patterns_load_from_the_defaults_query_with_every_field)
{
    // Values that differ from each other, so that fields swapped while storing or loading show up.
    TDefaultItem stored = Key(cGUID, 4, 3, "2nd");
    stored.SetMethodID(2);
    stored.SetNrOfAppls(3);
    stored.SetFirstDayInYearApplication(100);
    stored.SetLastDayInYearApplication(200);
    stored.SetMinimumIntervalBetweenApplications(14);
    dmPlovaADO->Defaults().InsertDefault(stored);
    TDataSet *defaults = &dmPlovaADO->Defaults().OpenDefaults(cGUID);
    ASSERT_NE(defaults, nullptr);
    // Reads the rows into patterns of their own before CloseDefaults ends the query.
    const std::vector<TDefaultItem> patterns = TDefaultItemRowMapper::ReadAll(*defaults);
    dmPlovaADO->Defaults().CloseDefaults();
    ASSERT_EQ(patterns.size(), 1u);
    const TDefaultItem &pattern = patterns[0];
    EXPECT_EQ(pattern.SubstanceGUID(), cGUID);
    EXPECT_EQ(pattern.CropID(), 4);
    // Only IDs were set on the stored pattern; the names of crop, location and method come with
    // the query.
    EXPECT_EQ(pattern.CropName(), QStringLiteral("Cereals, spring"));
    EXPECT_EQ(pattern.NrInSeason(), QStringLiteral("2nd"));
    EXPECT_EQ(pattern.LocationID(), 3);
    EXPECT_EQ(pattern.Location(), QStringLiteral("D2_Ditch"));
    EXPECT_EQ(pattern.MethodID(), 2);
    EXPECT_EQ(pattern.Method(), QStringLiteral("air blast"));
    EXPECT_EQ((QList<int>{pattern.NrOfAppls(), pattern.FirstDayInYearApplication(),
                          pattern.LastDayInYearApplication(), pattern.MinimumIntervalBetweenApplications()}),
              (QList<int>{3, 100, 200, 14}));
    // Days of the year appear as dates of a year without 29 February: day 100 is 90 days up to
    // March plus 10, day 200 is 181 days up to June plus 19.
    EXPECT_EQ(Texts(pattern), (QStringList{"Cereals, spring", "2nd", "D2_Ditch", "air blast", "3", "10-Apr",
                                           "100", "19-Jul", "200", "14"}));
}

// The grid reads a number cell once: a text that is no number never
// reaches the pattern, so the save stores the pattern as it was.
TEST_F(DefaultPatternsStore, a_non_numeric_number_cell_is_refused_before_the_save_and_the_pattern_kept)
{
    TDefaultPatternsModel model;
    // Takes the part of the window here: the model only reports the result of the check, and the
    // receiver shows it.
    QObject::connect(&model, &TDefaultPatternsModel::EditChecked,
                     [](const QModelIndex &, const TEditCheck &notices) { notices.Show(); });
    model.AddRow(NewDefaultPattern());
    EXPECT_FALSE(model.setData(model.index(0, colMinInterval), QStringLiteral("two")));
    EXPECT_EQ(FMessages->Texts("Error"), QStringList{"'two' is not a valid integer value"});
    EXPECT_EQ(model.index(0, colMinInterval).data().toString(), QStringLiteral("1"));
    // The result is the number of patterns stored.
    EXPECT_EQ(SaveDefaultPatterns(cGUID, model.Patterns()), 1);
    EXPECT_EQ(dmPlovaADO
                  ->SelectValue(QStringLiteral("SELECT DefMinIntervalApps FROM OrbikSubstancexCropxLocation "
                                               "WHERE SubstanceGUID = ?"),
                                {cGUID})
                  .toInt(),
              1);
}

// The two equal patterns are the first and second that have a crop, but the message has to say row
// 3, where the user sees the repeated one in the grid.
TEST_F(DefaultPatternsStore, rows_without_crop_are_left_out_and_the_row_number_counts_them)
{
    const TDefaultItem spring = NewDefaultPattern();
    const TDefaultItem empty;
    try {
        SaveDefaultPatterns(cGUID, {spring, empty, spring});
        ADD_FAILURE() << "the save went through";
    } catch (const EPlovaError &error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Default pattern in row 3 is not unique"));
    }
    // The repetition stops the whole save, so the first pattern is not stored either.
    EXPECT_EQ(StoredCount(cGUID), 0);
    EXPECT_EQ(SaveDefaultPatterns(cGUID, {empty, spring}), 1);
    EXPECT_EQ(StoredCount(cGUID), 1);
}

TEST_F(DefaultPatternsStore, a_refusal_of_the_database_is_raised_once_and_keeps_the_stored_patterns)
{
    dmPlovaADO->Defaults().InsertDefault(Key(cGUID, 1, 1, "1st"));
    // The added constraint lets the database itself refuse the 6 applications below, after the
    // checks of the program have let them pass.
    dmPlovaADO->Execute(QStringLiteral("ALTER TABLE OrbikSubstancexCropxLocation "
                                       "ADD CONSTRAINT chkTestFewApps CHECK (DefNumberOfApps < 5)"));
    TDefaultItem many = NewDefaultPattern();
    many.SetNrOfAppls(6);
    EXPECT_THROW(SaveDefaultPatterns(cGUID, {many}), EPlovaError);
    // Shown by the window that saves, not also here.
    EXPECT_TRUE(FMessages->Shown().empty());
    // The pattern stored at the start is still there, so a failed save does not lose what it was
    // going to replace.
    EXPECT_EQ(StoredCount(cGUID), 1);
}

} // namespace
