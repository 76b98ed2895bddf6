/*
 * Checks KeepOnScreen with a table of wanted window rectangles against one fixed screen area. Each
 * row becomes a test of its own, named by the row, and compares the returned top-left corner with
 * the expected one.
 */
#include <ui/screenplacement.h>

#include <gtest/gtest.h>

namespace {

struct TPlacementCase
{
    const char *Name;
    QRect Wanted;
    QPoint Placed;
};

void PrintTo(const TPlacementCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TKeepOnScreenTest : public ::testing::TestWithParam<TPlacementCase>
{
};

// A 1280x1000 screen area starting at (0, 24), below a panel.
const QRect cScreen(0, 24, 1280, 1000);

TEST_P(TKeepOnScreenTest, a_window_moves_only_as_far_as_it_must)
{
    EXPECT_EQ(KeepOnScreen(GetParam().Wanted, cScreen), GetParam().Placed);
}

// The area ends at x 1280 and y 1024. A window 784 high wanted at y 281 would end at 1065, so it
// moves up to 1024 - 784 = 240, and one 1067 wide goes no further right than 1280 - 1067 = 213. A
// window larger than the area keeps its top or left edge on the screen: 1200 high gives y 24.
INSTANTIATE_TEST_SUITE_P(
    Places, TKeepOnScreenTest,
    ::testing::Values(TPlacementCase{"fits_where_wanted", QRect(100, 200, 1067, 784), QPoint(100, 200)},
                      TPlacementCase{"touches_the_bottom_edge", QRect(100, 240, 1067, 784), QPoint(100, 240)},
                      TPlacementCase{"below_the_bottom_edge", QRect(100, 281, 1067, 784), QPoint(100, 240)},
                      TPlacementCase{"above_the_top_edge", QRect(100, 3, 1067, 784), QPoint(100, 24)},
                      TPlacementCase{"beyond_the_right_edge", QRect(300, 100, 1067, 784), QPoint(213, 100)},
                      TPlacementCase{"left_of_the_screen", QRect(-50, 100, 1067, 784), QPoint(0, 100)},
                      TPlacementCase{"taller_than_the_screen", QRect(100, 200, 1067, 1200), QPoint(100, 24)},
                      TPlacementCase{"wider_than_the_screen", QRect(-10, 200, 1400, 784), QPoint(0, 200)}),
    [](const ::testing::TestParamInfo<TPlacementCase> &info) { return std::string(info.param.Name); });

} // namespace
