/*
 * Checks the application-wide event filter TApplicationEvents in its two tasks: a wheel turn moves
 * the current row of the view under the pointer, and F1 opens the manual at the section for the
 * window in use. The base fixture installs the filter for the length of one test; the help fixture
 * adds a database and a recorder that receives file addresses in place of the desktop. Wheel tests
 * send the event to the native window and read the row, F1 tests press the key on a focused
 * control and compare the recorded addresses. The last test needs no filter: it compares the
 * topics in the form sources with the anchors in the manual.
 */
#include <ui/tapplicationevents.h>

#include <db/tdataset.h>
#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tproject.h>
#include <ui/tfrmabout.h>
#include <ui/tfrminfo.h>
#include <ui/tfrmmain2.h>
#include <ui/tfrmorbikwizard.h>
#include <ui/tfrmprojectfiles.h>
#include <ui/tfrmruns2.h>
#include <ui/tfrmuserwizard.h>

#include <support/qstringprinter.h>
#include <support/tplovadatabase.h>
#include <support/tscriptedmessages.h>
#include <support/windowinput.h>

#include "turlrecorder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QUrl>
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
    // Items are set in the first column only, which is enough because the tests look at rows. The
    // table takes ownership of them.
    for (int row = 0; row < 5; ++row)
        table->setItem(row, 0, new QTableWidgetItem(QStringLiteral("row %1").arg(row)));
    return table;
}

/// A vertical wheel turn over the middle of `view`'s rows, delivered to its
/// top-level window as the windowing system delivers it.
void Turn(QAbstractItemView &view, int distance)
{
    QWidget *window = view.window();
    // Qt chooses the receiving widget by this position, so it has to be given in the coordinates
    // of the top-level window, not of the view.
    const QPoint inWindow = view.viewport()->mapTo(window, view.viewport()->rect().center());
    QWheelEvent wheel(inWindow, window->mapToGlobal(inWindow), QPoint(), QPoint(0, distance), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent to the native window and not to the view, so that Qt looks up the widget and the
    // application's filter sees the event on its way. windowHandle() is null until the window has
    // been created, so the view must be shown before. sendEvent returns after delivery, and the
    // row can be read at once.
    QApplication::sendEvent(window->windowHandle(), &wheel);
}

/// A shown view of five rows with row 2 current.
std::unique_ptr<QAbstractItemView> ShowView(const std::function<std::unique_ptr<QAbstractItemView>()> &make)
{
    std::unique_ptr<QAbstractItemView> view = make();
    view->resize(300, 300);
    view->show();
    // Row 2 of 0 to 4 has two rows on either side, so a turn that moved too far would end on a
    // different row from the expected 1 or 3.
    view->setCurrentIndex(view->model()->index(2, 0));
    return view;
}

class TApplicationEventsTest : public ::testing::Test
{
protected:
    // A filter on qApp sees the events of every widget in the main thread. It has to come off
    // again in TearDown, before FHook is destroyed, and so that tests without the fixture run
    // without it.
    void SetUp() override { qApp->installEventFilter(&FHook); }
    void TearDown() override { qApp->removeEventFilter(&FHook); }

    TApplicationEvents FHook;
};

struct TWheelCase
{
    const char *Name;
    std::function<std::unique_ptr<QAbstractItemView>()> Make;
    int Distance;    // > 0 away from the user
    int ExpectedRow; // starting from row 2
};

void PrintTo(const TWheelCase &wheelCase, std::ostream *out)
{
    *out << wheelCase.Name;
}

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from the fixture.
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

// Only the direction of the turn counts, not its size: 15, an eighth of a notch, moves one row up
// just as 120 does, and 0 leaves row 2 current.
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
    // addWidget makes both lists children of the window, which deletes them when it goes out of
    // scope.
    auto *layout = new QHBoxLayout(&window);
    auto *focused = new QListWidget;
    auto *underWheel = new QListWidget;
    for (QListWidget *list : {focused, underWheel}) {
        list->addItems({"row 0", "row 1", "row 2", "row 3", "row 4"});
        layout->addWidget(list);
    }
    window.resize(600, 300);
    window.show();
    // Both lists start on the same row, so the numbers at the end tell which of them the turn
    // reached.
    focused->setCurrentRow(2);
    underWheel->setCurrentRow(2);
    focused->setFocus();

    Turn(*underWheel, -cNotch);

    EXPECT_EQ(underWheel->currentRow(), 3);
    EXPECT_EQ(focused->currentRow(), 2);
}

// A plain TEST has no fixture to install the hook. That the row stays at 2 shows that the moves in
// the tests above come from the hook and not from Qt's own wheel handling.
TEST(TApplicationEvents, without_the_hook_the_wheel_scrolls_and_keeps_the_current_row)
{
    std::unique_ptr<QAbstractItemView> view = ShowView(MakeList);
    Turn(*view, -cNotch);
    EXPECT_EQ(view->currentIndex().row(), 2);
}

// ---- F1: the user manual on the window the user is in

// Topics of a chain grandparent > parent > child; 0 for a widget without one.
struct TTopicCase
{
    const char *Name;
    int Grandparent;
    int Parent;
    int Child;
    int Expected;
};

void PrintTo(const TTopicCase &topicCase, std::ostream *out)
{
    *out << topicCase.Name;
}

class TApplicationEventsTopicTest : public ::testing::TestWithParam<TTopicCase>
{
};

TEST_P(TApplicationEventsTopicTest, the_nearest_topic_up_the_parents_counts)
{
    const TTopicCase &topicCase = GetParam();
    QWidget grandparent;
    auto *parent = new QWidget(&grandparent);
    auto *child = new QLineEdit(parent);
    const QList<std::pair<QWidget *, int>> topics
        = {{&grandparent, topicCase.Grandparent}, {parent, topicCase.Parent}, {child, topicCase.Child}};
    // A topic of 0 leaves the property unset, so the search has to pass over widgets that do not
    // have it at all.
    for (const auto &[widget, topic] : topics)
        if (topic)
            widget->setProperty("helpTopic", topic);
    EXPECT_EQ(TApplicationEvents::HelpTopic(child), topicCase.Expected);
}

// In "NearestOfTwo" the child has no topic, the parent's 10022 is found and the grandparent's
// 10020 is not reached. In "Window" two widgets are passed over before 10018 is found, and "None"
// runs out of parents and gives 0.
INSTANTIATE_TEST_SUITE_P(Chains, TApplicationEventsTopicTest,
                         ::testing::Values(TTopicCase{"None", 0, 0, 0, 0},
                                           TTopicCase{"Own", 10020, 0, 10021, 10021},
                                           TTopicCase{"Parent", 0, 10024, 0, 10024},
                                           TTopicCase{"NearestOfTwo", 10020, 10022, 0, 10022},
                                           TTopicCase{"Window", 10018, 0, 0, 10018}),
                         [](const ::testing::TestParamInfo<TTopicCase> &info) {
                             return std::string(info.param.Name);
                         });

/// A test database with the substance library, the hook installed and the
/// addresses F1 opens recorded.
class TApplicationEventsHelpTest : public TApplicationEventsTest
{
protected:
    void SetUp() override
    {
        TApplicationEventsTest::SetUp();
        FDatabase.LoadSubstanceLibrary();
        // From here on QDesktopServices::openUrl hands file addresses to the Open slot of
        // FRecorder and starts no browser. The handler holds for the whole process, so TearDown
        // has to remove it while FRecorder still exists.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &FRecorder, "Open");
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        TApplicationEventsTest::TearDown();
    }

    /// The addresses opened by F1 pressed on `widget`, which has the focus.
    QList<QUrl> PressF1(QWidget *widget)
    {
        // Cleared on each call, so a test can press F1 several times and get only the addresses of
        // the latest press. keyClick delivers the key before it returns, so the list is complete
        // on the next line.
        FRecorder.Urls.clear();
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_F1);
        return FRecorder.Urls;
    }

    /// The manual in the program folder, at `anchor` when given.
    QUrl Manual(const QString &anchor = QString()) const
    {
        QUrl manual = QUrl::fromLocalFile(FDatabase.Folder.File(QStringLiteral("docs/manual.html")));
        // Without an anchor no fragment is set at all, and the address ends with the file name.
        if (!anchor.isEmpty())
            manual.setFragment(anchor);
        return manual;
    }

    TPlovaDatabase FDatabase;
    TScriptedMessages::TGuard FMessages;
    TUrlRecorder FRecorder;
};

TEST_F(TApplicationEventsHelpTest, a_window_without_topic_opens_the_manual_at_its_top)
{
    QWidget window;
    auto *edit = new QLineEdit(&window);
    window.show();
    const QList<QUrl> opened = PressF1(edit);
    EXPECT_EQ(opened, QList<QUrl>{Manual()});
    // value(0) gives an empty address when nothing was opened, whereas at(0) would be out of
    // range; the EXPECT above does not stop the test in that case.
    EXPECT_FALSE(opened.value(0).hasFragment());
}

TEST_F(TApplicationEventsHelpTest, other_keys_and_shift_F1_open_nothing)
{
    QWidget window;
    window.setProperty("helpTopic", 10020);
    auto *edit = new QLineEdit(&window);
    window.show();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_F2);
    QTest::keyClicks(edit, QStringLiteral("ab"));
    EXPECT_TRUE(FRecorder.Urls.isEmpty());
    // The hook must let other keys through: the letters still have to arrive in the field.
    EXPECT_EQ(edit->text(), QStringLiteral("ab"));
}

/// A window opened as the program opens it, and what it needs to live.
struct TOpenWindow
{
    // Declared before Window and therefore destroyed after it, so a dialog built on the project
    // never outlives it. Null for windows that need none.
    std::shared_ptr<TProject> Project;
    std::unique_ptr<QWidget> Window;
};

TOpenWindow OpenOverview()
{
    return {nullptr, std::make_unique<TfrmMain2>()};
}

TOpenWindow OpenRunsEditor()
{
    return {nullptr, std::make_unique<TfrmRuns2>(1)};
}

TOpenWindow OpenExportOptions()
{
    auto project = std::make_shared<TProject>(QStringLiteral("Vines"));
    project->SetPath(QStringLiteral("/data/projects/Vines"));
    project->Runs = std::make_unique<TAggregationList>();
    auto dialog = std::make_unique<TfrmProjectFiles>(*project);
    // The dialog was built from the object project points to. Returning the shared pointer with it
    // keeps that object alive, at the same address, once this function has ended.
    return {project, std::move(dialog)};
}

TOpenWindow OpenAbout()
{
    return {nullptr, std::make_unique<TfrmAbout>()};
}

TOpenWindow OpenOrbikWizard()
{
    return {nullptr, std::make_unique<TfrmOrbikWizard>()};
}

TOpenWindow OpenUserWizard()
{
    return {nullptr, std::make_unique<TfrmUserWizard>()};
}

struct TWindowCase
{
    const char *Name;
    std::function<TOpenWindow()> Open;
    const char *Focused; // the child that gets the focus
    const char *Anchor;
};

void PrintTo(const TWindowCase &windowCase, std::ostream *out)
{
    *out << windowCase.Name;
}

class TApplicationEventsWindowTest : public TApplicationEventsHelpTest,
                                     public ::testing::WithParamInterface<TWindowCase>
{
};

TEST_P(TApplicationEventsWindowTest, F1_opens_the_manual_at_the_window_s_section)
{
    const TWindowCase &windowCase = GetParam();
    // The window is opened here and not in the case list, because it needs the database that SetUp
    // has filled.
    const TOpenWindow open = windowCase.Open();
    open.Window->show();
    QWidget *focused = Child<QWidget>(*open.Window, windowCase.Focused);
    // PressF1 uses the widget without a check, so a wrong name in the case has to end the test
    // here.
    ASSERT_NE(focused, nullptr);
    // Comparing whole lists also makes sure that one key press opens exactly one address.
    EXPECT_EQ(PressF1(focused), QList<QUrl>{Manual(QString::fromLatin1(windowCase.Anchor))});
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TApplicationEventsWindowTest,
    ::testing::Values(TWindowCase{"Overview", OpenOverview, "grdRuns", "topic-10020"},
                      TWindowCase{"RunsEditor", OpenRunsEditor, "grdApplications", "topic-10021"},
                      TWindowCase{"ExportOptions", OpenExportOptions, "chkReport", "topic-10024"},
                      TWindowCase{"OrbikWizard", OpenOrbikWizard, "cmbCrop", "topic-10018"},
                      TWindowCase{"UserWizard", OpenUserWizard, "cmbSubstance", "topic-10019"},
                      TWindowCase{"About", OpenAbout, "btnClose", "topic-10002"}),
    [](const ::testing::TestParamInfo<TWindowCase> &info) { return std::string(info.param.Name); });

struct TInfoTabCase
{
    int Tab;
    const char *InTab; // a control on that tab
    const char *Anchor;
};

void PrintTo(const TInfoTabCase &tabCase, std::ostream *out)
{
    *out << "tab " << tabCase.Tab;
}

class TApplicationEventsInfoTest : public TApplicationEventsHelpTest,
                                   public ::testing::WithParamInterface<TInfoTabCase>
{
};

TEST_P(TApplicationEventsInfoTest, the_information_window_s_topic_follows_the_tab_the_user_chose)
{
    const TInfoTabCase &tabCase = GetParam();
    TfrmInfo window(0);
    window.show();
    QTabBar *tabs = Child<QTabWidget>(window, "pgcInfo")->tabBar();
    // A click on the tab bar instead of setCurrentIndex, to take the path the user takes. The
    // ASSERT that follows keeps a click that missed from testing the topic of another tab.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tabCase.Tab).center());
    ASSERT_EQ(tabs->currentIndex(), tabCase.Tab);

    const QUrl expected = Manual(QString::fromLatin1(tabCase.Anchor));
    EXPECT_EQ(PressF1(Child<QWidget>(window, tabCase.InTab)), QList<QUrl>{expected});
    // The Close button lies outside the tabs: the window's own topic counts.
    EXPECT_EQ(PressF1(Child<QWidget>(window, "btnClose")), QList<QUrl>{expected});
}

INSTANTIATE_TEST_SUITE_P(Tabs, TApplicationEventsInfoTest,
                         ::testing::Values(TInfoTabCase{0, "lstCrops", "topic-10029"},
                                           TInfoTabCase{1, "grdLocations", "topic-10030"},
                                           TInfoTabCase{2, "rbtPond", "topic-10031"}));

TEST_F(TApplicationEventsHelpTest, the_information_window_opened_on_a_tab_has_that_tab_s_topic)
{
    // The window starts on the third tab and no tab is clicked, so a topic set only when the user
    // changes tabs would not be enough.
    TfrmInfo window(2);
    window.show();
    EXPECT_EQ(PressF1(Child<QWidget>(window, "btnClose")),
              QList<QUrl>{Manual(QStringLiteral("topic-10031"))});
}

// ---- every topic a window carries has its section in the manual

QString ReadSource(const QString &relative)
{
    // PLOVA_SOURCE_DIR has to be defined as a string literal by the build, since it is joined with
    // "/" at compile time.
    QFile file(QStringLiteral(PLOVA_SOURCE_DIR "/") + relative);
    // ASSERT cannot be used in a function that returns a value. After a failed open the test is
    // marked as failed and goes on with an empty text.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
    return QString::fromUtf8(file.readAll());
}

QSet<QString> Captures(const QString &text, const QString &pattern)
{
    // Collects the first group of each match, so id="topic-10020" gives 10020. Being a set, it
    // holds a topic carried by several forms once.
    QSet<QString> found;
    QRegularExpressionMatchIterator match = QRegularExpression(pattern).globalMatch(text);
    while (match.hasNext())
        found << match.next().captured(1);
    return found;
}

TEST(TApplicationEventsManual, every_help_topic_of_the_windows_has_its_anchor_in_the_manual)
{
    const QSet<QString> anchors
        = Captures(ReadSource(QStringLiteral("docs/manual.html")), QStringLiteral("id=\"topic-(\\d+)\""));
    QSet<QString> topics;
    for (const QString &folder : {QStringLiteral("ui"), QStringLiteral("app"), QStringLiteral("drift")}) {
        const QDir dir(QStringLiteral(PLOVA_SOURCE_DIR "/") + folder);
        for (const QString &form : dir.entryList({QStringLiteral("*.ui")}, QDir::Files))
            topics += Captures(ReadSource(folder + QLatin1Char('/') + form),
                               QStringLiteral("name=\"helpTopic\"[^>]*>\\s*<number>(\\d+)</number>"));
    }
    // The forms must be found at all, and the About window builds itself without one.
    const QSet<QString> known
        = {"10018", "10019", "10020", "10021", "10022", "10024", "10029", "10030", "10031"};
    // contains() asks for a subset, so a new form may bring further topics without a change here.
    // Without this check a wrong folder or pattern would leave the loop below nothing to compare,
    // and it would pass.
    EXPECT_TRUE(topics.contains(known)) << QStringList(topics.values()).join(QLatin1Char(' ')).toStdString();
    topics << QStringLiteral("10002");

    // Works in one direction: a topic without an anchor fails, an anchor that no window uses does
    // not. EXPECT lets one run report all that are missing.
    for (const QString &topic : topics)
        EXPECT_TRUE(anchors.contains(topic)) << "no anchor topic-" << topic.toStdString();
}

} // namespace
