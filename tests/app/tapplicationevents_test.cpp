/*
 * Checks that TApplicationEvents, installed as an event filter on the application, turns a wheel
 * movement over a list or table into a step of the current row. Turn sends a made-up wheel event
 * to the native window, and Qt passes it on to the widget at that position, which is where the
 * filter can step in. The views start with row 2 current, and the tests compare the row
 * afterwards. One test leaves the filter out to show Qt's own behaviour.
 */
#include <app/tapplicationevents.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTableWidget>
#include <QWheelEvent>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

// One notch of a mouse wheel: 120 eighths of a degree.
constexpr int cNotch = 120;

std::unique_ptr<QAbstractItemView> MakeList()
{
    auto list = std::make_unique<QListWidget>();
    for (int row = 0; row < 5; ++row)
        list->addItem(QStringLiteral("row %1").arg(row));
    return list;
}

std::unique_ptr<QAbstractItemView> MakeTable()
{
    auto table = std::make_unique<QTableWidget>(5, 2);
    // The table takes ownership of the items, so they are not deleted here.
    for (int row = 0; row < 5; ++row)
        table->setItem(row, 0, new QTableWidgetItem(QStringLiteral("row %1").arg(row)));
    return table;
}

/// A vertical wheel turn over the middle of `view`'s rows, delivered to its
/// top-level window as the windowing system delivers it.
void Turn(QAbstractItemView &view, int distance)
{
    QWidget *window = view.window();
    // The event goes to the window, and Qt chooses the receiving widget by position, so the centre
    // of the rows has to be given in window coordinates.
    const QPoint inWindow = view.viewport()->mapTo(window, view.viewport()->rect().center());
    QWheelEvent wheel(inWindow, window->mapToGlobal(inWindow), QPoint(), QPoint(0, distance), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // windowHandle() is null until the widget has a native window, so the view must have been
    // shown. sendEvent delivers at once, which lets the event live on the stack and the caller
    // check the row right after.
    QApplication::sendEvent(window->windowHandle(), &wheel);
}

/// A shown view of five rows with row 2 current.
std::unique_ptr<QAbstractItemView> ShowView(const std::function<std::unique_ptr<QAbstractItemView>()> &make)
{
    std::unique_ptr<QAbstractItemView> view = make();
    view->resize(300, 300);
    view->show();
    // The middle one of five rows, so a step either way does not run into an end.
    view->setCurrentIndex(view->model()->index(2, 0));
    return view;
}

class TApplicationEventsTest : public ::testing::Test
{
protected:
    void SetUp() override { qApp->installEventFilter(&FHook); }
    // The application object outlives the fixture, and the test without the hook relies on no
    // filter being left on it.
    void TearDown() override { qApp->removeEventFilter(&FHook); }

    TApplicationEvents FHook;
};

struct TWheelCase
{
    const char *Name;
    // A function and not a finished view, because gtest copies its parameters and a unique_ptr
    // cannot be copied.
    std::function<std::unique_ptr<QAbstractItemView>()> Make;
    int Distance;    // > 0 away from the user
    int ExpectedRow; // starting from row 2
};

// gtest calls this to show the parameter. Without it a failure would print the raw bytes of the
// struct.
void PrintTo(const TWheelCase &wheelCase, std::ostream *out)
{
    *out << wheelCase.Name;
}

class TApplicationEventsWheelTest : public TApplicationEventsTest,
                                    public ::testing::WithParamInterface<TWheelCase>
{
};

TEST_P(TApplicationEventsWheelTest, a_wheel_turn_moves_the_current_row_by_one)
{
    const TWheelCase wheelCase = GetParam();
    std::unique_ptr<QAbstractItemView> view = ShowView(wheelCase.Make);
    Turn(*view, wheelCase.Distance);
    EXPECT_EQ(view->currentIndex().row(), wheelCase.ExpectedRow);
}

// Only the direction counts, not the size: 15 is an eighth of a notch and still moves a whole row,
// from 2 to 1. A distance of 0 leaves row 2 current.
INSTANTIATE_TEST_SUITE_P(Views, TApplicationEventsWheelTest,
                         ::testing::Values(TWheelCase{"ListAway", MakeList, cNotch, 1},
                                           TWheelCase{"ListTowards", MakeList, -cNotch, 3},
                                           TWheelCase{"TableAway", MakeTable, cNotch, 1},
                                           TWheelCase{"TableTowards", MakeTable, -cNotch, 3},
                                           TWheelCase{"TableSmallTouchPadStepAway", MakeTable, 15, 1},
                                           TWheelCase{"ListWithoutVerticalTurn", MakeList, 0, 2}),
                         [](const ::testing::TestParamInfo<TWheelCase> &info) {
                             return std::string(info.param.Name);
                         });

TEST_F(TApplicationEventsTest, the_widget_under_the_wheel_moves_not_the_one_with_the_focus)
{
    QWidget window;
    // The layout and the lists become children of the window on the stack and are deleted with it.
    auto *layout = new QHBoxLayout(&window);
    auto *focused = new QListWidget;
    auto *underWheel = new QListWidget;
    for (QListWidget *list : {focused, underWheel}) {
        list->addItems({"row 0", "row 1", "row 2", "row 3", "row 4"});
        layout->addWidget(list);
    }
    window.resize(600, 300);
    window.show();
    focused->setCurrentRow(2);
    // Both lists start at row 2, so whichever one reacts can be told by its row.
    underWheel->setCurrentRow(2);
    focused->setFocus();

    Turn(*underWheel, -cNotch);

    EXPECT_EQ(underWheel->currentRow(), 3);
    EXPECT_EQ(focused->currentRow(), 2);
}

// A plain TEST without the fixture, so no filter is installed. The same turn with the filter ends
// at row 3, as the ListTowards case shows.
TEST(TApplicationEvents, without_the_hook_the_wheel_scrolls_and_keeps_the_current_row)
{
    std::unique_ptr<QAbstractItemView> view = ShowView(MakeList);
    Turn(*view, -cNotch);
    EXPECT_EQ(view->currentIndex().row(), 2);
}

} // namespace
