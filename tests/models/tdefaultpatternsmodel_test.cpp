/*
 * Drives the grid model of default patterns as a view would, through setData, and compares the
 * texts it then displays. A day stands in two cells, as text and as number, and the tests follow
 * how an edit of one reaches the other. Refused edits must leave the row alone and raise a
 * message, which is collected instead of shown. The last test covers adding and removing rows,
 * down to the blank row that stays when no pattern is left.
 */
#include <models/tdefaultpatternsmodel.h>

#include <commands/defaultpatterns.h>

#include <support/qstringprinter.h>
#include <support/tplovadatabase.h>
#include <support/tscriptedmessages.h>

#include <gtest/gtest.h>

namespace {

// Row is the complete row and not just the edited cell, so a change that spills into another
// column fails the case.
struct TEditCase
{
    const char *Name;
    int Column;
    const char *Text;
    bool Accepted;
    /// The row after the edit, from the new pattern's row.
    QStringList Row;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of TEditCase.
// Failures then show the case's name instead of its raw bytes.
void PrintTo(const TEditCase &c, std::ostream *out)
{
    *out << c.Name;
}

// The texts of a fresh pattern in column order. The tests pick cells by column constant, so the
// order here must follow those constants.
const QStringList cNewRow
    = {"Cereals, spring", "1st", "D1_Ditch", "ground spray", "1", "1-Jan", "1", "31-Dec", "365", "1"};

class TDefaultPatternsModelTest : public ::testing::Test
{
protected:
    TDefaultPatternsModelTest()
    {
        // What the window shows of a check.
        QObject::connect(&FModel, &TDefaultPatternsModel::EditChecked,
                         [](const QModelIndex &, const TEditCheck &notices) { notices.Show(); });
    }

    /// The grid's texts, one list per row.
    QVector<QStringList> Rows() const
    {
        // Goes by the model's own row count, so the blank row of an empty model appears here as a
        // list of empty texts.
        QVector<QStringList> rows;
        for (int row = 0; row < FModel.rowCount(); ++row) {
            QStringList texts;
            for (int column = 0; column < cDefaultsColumnCount; ++column)
                texts << FModel.index(row, column).data().toString();
            rows << texts;
        }
        return rows;
    }

    // Members are built from top to bottom and destroyed in reverse, so the database and the
    // message guard are there for the model's whole life.
    TPlovaDatabase FDatabase;
    TScriptedMessages::TGuard FMessages;
    TDefaultPatternsModel FModel;
};

class TDefaultPatternsModelEditTest : public TDefaultPatternsModelTest,
                                      public ::testing::WithParamInterface<TEditCase>
{
};

TEST_P(TDefaultPatternsModelEditTest, an_edit_takes_its_derived_cells_or_leaves_the_row)
{
    FModel.AddRow(NewDefaultPattern());
    // The expected rows are variations of this one, so a different start would make the
    // comparisons below meaningless.
    ASSERT_EQ(Rows(), QVector<QStringList>{cNewRow});
    const TEditCase &edit = GetParam();
    EXPECT_EQ(FModel.setData(FModel.index(0, edit.Column), QString::fromLatin1(edit.Text)), edit.Accepted);
    EXPECT_EQ(Rows(), QVector<QStringList>{edit.Row});
    // A message must appear exactly when the edit is refused.
    EXPECT_EQ(FMessages->Texts().isEmpty(), edit.Accepted);
}

// Changes a copy of the fresh row, so a case lists just the cells that its edit should alter,
// derived ones included.
QStringList With(std::initializer_list<std::pair<int, const char *>> cells)
{
    QStringList row = cNewRow;
    for (const auto &[column, text] : cells)
        row[column] = QString::fromLatin1(text);
    return row;
}

// 1-Feb is day 31 + 1 = 32. Day 300 is 27-Oct, because the months to the end of September hold 273
// days in a year of 365. The two refused cases expect the fresh row unchanged.
INSTANTIATE_TEST_SUITE_P(
    Edits, TDefaultPatternsModelEditTest,
    ::testing::Values(TEditCase{"day_text", colFirstDay, "1-Feb", true,
                                With({{colFirstDay, "1-Feb"}, {colFirstDayNr, "32"}})},
                      TEditCase{"day_number", colLastDayNr, "300", true,
                                With({{colLastDay, "27-Oct"}, {colLastDayNr, "300"}})},
                      TEditCase{"method", colMethod, "air blast", true, With({{colMethod, "air blast"}})},
                      TEditCase{"bad_day_text", colFirstDay, "32-Feb", false, cNewRow},
                      TEditCase{"bad_number", colNrOfAppls, "x", false, cNewRow}),
    [](const ::testing::TestParamInfo<TEditCase> &info) { return std::string(info.param.Name); });

// The row keeps the day as a number; the text cell shows what was typed
// until the number is edited, and the save takes the number either way.
TEST_F(TDefaultPatternsModelTest, a_typed_day_text_shows_as_typed_until_its_number_is_edited)
{
    FModel.AddRow(NewDefaultPattern());
    ASSERT_TRUE(FModel.setData(FModel.index(0, colFirstDay), QStringLiteral("12-sep")));
    // An edit in another column comes in between to show that the typed text outlasts it.
    ASSERT_TRUE(FModel.setData(FModel.index(0, colMinInterval), QStringLiteral("2")));
    // The text and number columns stand side by side, so two cells from the first one give the
    // pair. 12-sep is day 243 + 12 = 255.
    EXPECT_EQ(Rows()[0].mid(colFirstDay, 2), (QStringList{"12-sep", "255"}));
    EXPECT_EQ(FModel.Patterns()[0].FirstDayInYearApplication(), 255);

    // Day 100 is 90 days to the end of March plus 10. The text is now derived from the number, so
    // the typed spelling is gone.
    ASSERT_TRUE(FModel.setData(FModel.index(0, colFirstDayNr), QStringLiteral("100")));
    EXPECT_EQ(Rows()[0].mid(colFirstDay, 2), (QStringList{"10-Apr", "100"}));
    // A refused text leaves the shown one.
    EXPECT_FALSE(FModel.setData(FModel.index(0, colLastDay), QStringLiteral("31-feb")));
    EXPECT_EQ(Rows()[0].mid(colLastDay, 2), (QStringList{"31-Dec", "365"}));
}

TEST_F(TDefaultPatternsModelTest, the_single_row_is_filled_by_add_and_emptied_by_remove)
{
    const QStringList empty(cDefaultsColumnCount, QString());
    // An empty model still shows one blank row, so the row count cannot tell whether there are
    // patterns; HoldsPatterns does.
    EXPECT_EQ(Rows(), QVector<QStringList>{empty});
    EXPECT_FALSE(FModel.HoldsPatterns());
    // The first pattern takes the place of the blank row and gets index 0; the second is appended
    // as row 1.
    EXPECT_EQ(FModel.AddRow(NewDefaultPattern()), 0);
    EXPECT_TRUE(FModel.HoldsPatterns());
    EXPECT_EQ(FModel.AddRow(NewDefaultPattern()), 1);
    EXPECT_EQ(FModel.rowCount(), 2);

    // With two rows the index -1 is refused. Further down, with a single row left, the same index
    // removes it.
    EXPECT_FALSE(FModel.RemovePattern(-1));
    EXPECT_TRUE(FModel.RemovePattern(0));
    EXPECT_EQ(Rows(), QVector<QStringList>{cNewRow});
    EXPECT_TRUE(FModel.RemovePattern(-1));
    EXPECT_EQ(Rows(), QVector<QStringList>{empty});
    EXPECT_FALSE(FModel.HoldsPatterns());
}

} // namespace
