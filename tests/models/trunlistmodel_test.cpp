/*
 * Tests the table model of a project's runs: the cells it shows, the edits it takes, the selection
 * it hands back and the order a sort proxy gives it. Each test gets a fresh fixture that loads the
 * example project and passes it to the model. Rows are addressed by position, so the expected IDs
 * rest on runs 8 to 13 standing in rows 0 to 5.
 */
#include <models/trunlistmodel.h>

#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tproject.h>
#include <domain/trun.h>

#include <support/tplovadatabase.h>

#include <gtest/gtest.h>

#include <QSortFilterProxyModel>

#include <memory>

namespace {

// Example project 2: pome fruit, runs 8 to 13, all selected.
constexpr int cPomeFruit = 2;

class TRunListModelTest : public ::testing::Test
{
protected:
    TRunListModelTest()
        : FProject(dmPlovaADO->Projects().GetProject(cPomeFruit))
    {
        FModel.SetProject(FProject.get());
    }

    QModelIndex Selected(int row) const { return FModel.index(row, TRunListModel::colSelected); }

    // Must stay the first member: members are built in declaration order, and FProject's
    // initializer already reads through dmPlovaADO.
    TPlovaDatabase FDatabase;
    std::unique_ptr<TProject> FProject;
    // Declared after FProject, so the model holding its raw pointer is destroyed before the
    // project.
    TRunListModel FModel;
};

TEST_F(TRunListModelTest, lists_the_runs_with_their_stored_selection_as_check_states)
{
    ASSERT_EQ(FModel.rowCount(), 6);
    EXPECT_EQ(FModel.headerData(TRunListModel::colSelected, Qt::Horizontal).toString(),
              QStringLiteral("Selected for Report"));
    EXPECT_EQ(FModel.index(0, TRunListModel::colID).data().toInt(), 8);
    EXPECT_EQ(Selected(0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // No cell text stands for the selection.
    EXPECT_FALSE(Selected(0).data(Qt::DisplayRole).isValid());
    EXPECT_TRUE(FModel.flags(Selected(0)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(FModel.flags(FModel.index(0, TRunListModel::colCaption)) & Qt::ItemIsUserCheckable);
}

TEST_F(TRunListModelTest, the_listed_runs_carry_the_check_states_and_leave_out_removed_rows)
{
    EXPECT_TRUE(FModel.setData(Selected(1), Qt::Unchecked, Qt::CheckStateRole));
    // Only the check state of the selection column is data to set.
    EXPECT_FALSE(
        FModel.setData(FModel.index(2, TRunListModel::colCaption), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(FModel.setData(Selected(2), QStringLiteral("False"), Qt::EditRole));
    // Takes out run 8, so run 9, unchecked above, moves up to row 0; the list below is therefore
    // looked up by run ID, not by row.
    ASSERT_TRUE(FModel.removeRow(0));

    const TListedRuns listed = FModel.ListedRuns();
    EXPECT_EQ(listed.size(), 5);
    EXPECT_FALSE(listed.contains(8));
    // A missing key would give false as well; the count of five without run 8 shows that run 9 is
    // still listed.
    EXPECT_FALSE(listed.value(9));
    EXPECT_TRUE(listed.value(10));
    // The project itself is untouched until the overview applies the list.
    EXPECT_TRUE(FProject->Runs->getItemAs<TRun>(FProject->Runs->getFirstIndex() + 1)->SelectedForExport);

    FModel.SetAllSelected(false);
    for (const bool selected : FModel.ListedRuns())
        EXPECT_FALSE(selected);
}

struct TSortCase
{
    const char *Name;
    // With -1 the proxy stops sorting and returns to the source model's order.
    int Column;
    Qt::SortOrder Order;
    QList<int> RunIDs;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of TSortCase.
void PrintTo(const TSortCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TRunListModelSortTest : public TRunListModelTest, public ::testing::WithParamInterface<TSortCase>
{
};

TEST_P(TRunListModelSortTest, the_proxy_sorts_by_the_column_s_own_kind_of_value)
{
    // Runs 9 and 12 not selected, so that the selection column has an order too.
    FModel.setData(Selected(1), Qt::Unchecked, Qt::CheckStateRole);
    FModel.setData(Selected(4), Qt::Unchecked, Qt::CheckStateRole);
    QSortFilterProxyModel order;
    order.setSourceModel(&FModel);
    // The proxy sorts by display text unless told otherwise, and the selection column has none.
    order.setSortRole(TGridModel::SortRole);
    // Unchecked sorts below checked, and equal rows keep their source order: ascending gives 9,
    // 12, then 8, 10, 11, 13.
    order.sort(GetParam().Column, GetParam().Order);
    QList<int> ids;
    for (int row = 0; row < order.rowCount(); ++row)
        ids << order.index(row, TRunListModel::colID).data().toInt();
    EXPECT_EQ(ids, GetParam().RunIDs);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, TRunListModelSortTest,
    ::testing::Values(
        // As numbers: 10 after 9, not before 8 as a text would sort.
        TSortCase{"id_ascending", TRunListModel::colID, Qt::AscendingOrder, {8, 9, 10, 11, 12, 13}},
        TSortCase{"id_descending", TRunListModel::colID, Qt::DescendingOrder, {13, 12, 11, 10, 9, 8}},
        TSortCase{"selected_first_the_unselected",
                  TRunListModel::colSelected,
                  Qt::AscendingOrder,
                  {9, 12, 8, 10, 11, 13}},
        TSortCase{"the_run_order_again", -1, Qt::AscendingOrder, {8, 9, 10, 11, 12, 13}}),
    [](const ::testing::TestParamInfo<TSortCase> &info) { return std::string(info.param.Name); });

} // namespace
