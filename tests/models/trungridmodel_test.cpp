/*
 * Checks the grid of runs against an editor loaded with an example project. One group of cases
 * asks which columns can be edited and which carry the information colour, with and without single
 * applications. The other test makes edits through setData and follows them into the editor, the
 * other run of the group, the messages and the signal that reports the check. The runs must be
 * loaded into the editor before the model is reset.
 */
#include <models/trungridmodel.h>

#include <support/qstringprinter.h>
#include <support/tplovadatabase.h>
#include <support/tscriptedmessages.h>

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

// Example project 1: winter cereals, runs 1 to 7; runs 1 and 2 share group code D1.
constexpr int cCereals = 1;

// Editable and Info are separate expectations because they are not opposites: the group code
// column has neither.
struct TColumnCase
{
    const char *Name;
    bool SingleApplications;
    int Column;
    bool Editable;
    bool Info;
};

// GoogleTest picks this up from the type's own namespace and prints the name in place of raw
// bytes.
void PrintTo(const TColumnCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TRunGridModelTest : public ::testing::Test
{
protected:
    TRunGridModelTest()
        : FModel(FEditor)
    {
        // Gives the model a brush the tests know, so an information cell can be recognised by
        // comparing its background.
        FModel.SetInfoBrush(FInfo);
        // What the window shows of a check.
        QObject::connect(&FModel, &TRunGridModel::EditChecked,
                         [](const QModelIndex &, bool, const TEditCheck &notices) { notices.Show(); });
        // The runs go straight into the editor and not through the model, so the model is reset
        // afterwards to present them.
        FEditor.LoadRuns(cCereals);
        FModel.Reset();
    }

    QString Text(int row, int column) const { return FModel.index(row, column).data().toString(); }

    TPlovaDatabase FDatabase;
    TScriptedMessages::TGuard FMessages;
    const QBrush FInfo{Qt::yellow};
    // Must stay above the model, which is constructed from it; members are built in the order of
    // their declaration.
    TRunsEditor FEditor;
    TRunGridModel FModel;
};

class TRunGridModelColumnTest : public TRunGridModelTest, public ::testing::WithParamInterface<TColumnCase>
{
};

TEST_P(TRunGridModelColumnTest, columns_are_editable_or_inform_as_the_project_allows)
{
    FModel.SetSingleApplications(GetParam().SingleApplications);
    const QModelIndex cell = FModel.index(0, GetParam().Column);
    EXPECT_EQ(bool(FModel.flags(cell) & Qt::ItemIsEditable), GetParam().Editable);
    // A cell without a background yields a default brush, which differs from the yellow one, so it
    // counts as not informing.
    EXPECT_EQ(cell.data(Qt::BackgroundRole).value<QBrush>() == FInfo, GetParam().Info);
}

// The number and interval columns appear twice: they turn from editable to informing when the
// project has single applications. The last day stays editable in that mode.
INSTANTIATE_TEST_SUITE_P(Columns, TRunGridModelColumnTest,
                         ::testing::Values(TColumnCase{"id", false, rcID, false, true},
                                           TColumnCase{"waterbody", false, rcWaterbody, false, true},
                                           TColumnCase{"method", false, rcMethod, true, false},
                                           TColumnCase{"number", false, rcNrOfAppls, true, false},
                                           TColumnCase{"interval", false, rcMinInterval, true, false},
                                           TColumnCase{"number_single", true, rcNrOfAppls, false, true},
                                           TColumnCase{"interval_single", true, rcMinInterval, false, true},
                                           TColumnCase{"last_day_single", true, rcLastDayNr, true, false},
                                           TColumnCase{"group_code", false, rcGroupCode, false, false},
                                           TColumnCase{"emergence", false, rcEmergenceDay, false, true},
                                           TColumnCase{"harvest", false, rcHarvestDay, false, true}),
                         [](const ::testing::TestParamInfo<TColumnCase> &info) {
                             return std::string(info.param.Name);
                         });

TEST_F(TRunGridModelTest, an_accepted_edit_shows_on_the_runs_of_the_group_and_a_refused_one_nowhere)
{
    // Set up before the first edit, so that its signals can be counted at the end.
    QSignalSpy checked(&FModel, &TRunGridModel::EditChecked);
    EXPECT_TRUE(FModel.setData(FModel.index(0, rcLastDayNr), QStringLiteral("340")));
    // Day 340 is 334 days to the end of November plus 6, so the text cell follows the number.
    EXPECT_EQ(Text(0, rcLastDay), QStringLiteral("6-Dec"));
    // Row 1 was not edited itself; it takes the value because it shares the group code with row 0.
    EXPECT_EQ(Text(1, rcLastDayNr), QStringLiteral("340"));
    EXPECT_TRUE(FEditor.Modified());

    EXPECT_FALSE(FModel.setData(FModel.index(0, rcLastDayNr), QStringLiteral("x")));
    // The earlier accepted value must survive the refused text.
    EXPECT_EQ(Text(0, rcLastDayNr), QStringLiteral("340"));
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Error")),
              QStringList{QStringLiteral("'x' is not a valid integer value")});
    // A read-only column takes nothing and asks nothing.
    EXPECT_FALSE(FModel.setData(FModel.index(0, rcCrop), QStringLiteral("Maize")));

    // Three edits give two signals, as the read-only column reports no check. This assertion is
    // fatal because the entries are indexed next.
    ASSERT_EQ(checked.size(), 2);
    // The second argument of the signal tells whether the edit was accepted: first the 340, then
    // the refused x.
    EXPECT_TRUE(checked[0][1].toBool());
    EXPECT_FALSE(checked[1][1].toBool());
}

} // namespace
