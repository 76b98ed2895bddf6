/*
 * Drives the database update log window through its life: hidden until the first line arrives,
 * open without blocking and impossible to close while the upgrade runs, then modal until
 * "Continue" is pressed. That last phase blocks inside Finish, so a helper that watches the
 * window's events has to be installed beforehand to press the button and note what was on show.
 * The final test runs a real upgrade from version 1 and compares the window's text with the
 * expected log lines.
 */
#include <support/tdbupdatetestfolder.h>
#include <support/trecordingupdatelog.h>

#include <DBUpdater/upgradeatstartup.h>
#include <db/tdatabasestore.h>
#include <support/tscriptedmessages.h>
#include <ui/tfrmdbupdatelog.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <support/qstringprinter.h>

#include <gtest/gtest.h>

namespace {

QPushButton *ContinueButton(QWidget &window)
{
    return window.findChild<QPushButton *>(QStringLiteral("btnContinue"));
}

QPlainTextEdit *LogText(QWidget &window)
{
    return window.findChild<QPlainTextEdit *>(QStringLiteral("edtLog"));
}

// Presses "Continue" as soon as the window is shown with the button enabled,
// noting what the window showed at that moment.
class TContinueWhenReady : public QObject
{
public:
    enum class TBy { Mouse, Keyboard };

    // Becomes a child of the window. On the stack, as in the tests of Finish, it is destroyed
    // before the window and detaches itself; created with new, as in the upgrade test, it is
    // deleted by the window.
    explicit TContinueWhenReady(TfrmDBUpdateLog &window, TBy by = TBy::Mouse)
        : QObject(&window)
        , FWindow(window)
        , FBy(by)
    {
        window.installEventFilter(this);
    }

    bool Pressed = false;
    bool WasModal = false;
    QString ShownText;
    /// With the keyboard: the focus when shown, and after Tab from the log.
    QString FocusShown;
    QString FocusAfterTab;

protected:
    // Waits for a Show event that comes with the button enabled. The show at the first log line,
    // with the button still disabled, passes without effect, so the helper may be installed before
    // the upgrade starts.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && ContinueButton(FWindow)->isEnabled()) {
            // The press is queued because the Show event arrives before the modal wait has begun;
            // the zero timer fires once that event loop runs.
            QTimer::singleShot(0, this, [this] {
                WasModal = FWindow.isModal();
                ShownText = LogText(FWindow)->toPlainText();
                Pressed = true;
                if (FBy == TBy::Mouse) {
                    QTest::mouseClick(ContinueButton(FWindow), Qt::LeftButton);
                    return;
                }
                FocusShown = FocusName();
                LogText(FWindow)->setFocus();
                QTest::keyClick(LogText(FWindow), Qt::Key_Tab);
                FocusAfterTab = FocusName();
                // Space goes to whichever widget holds the focus, so the window closes only if Tab
                // really moved from the log to the button.
                QTest::keyClick(FWindow.focusWidget(), Qt::Key_Space);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString FocusName() const
    {
        return FWindow.focusWidget() ? FWindow.focusWidget()->objectName() : QString();
    }

    TfrmDBUpdateLog &FWindow;
    TBy FBy;
};

class TfrmDBUpdateLogTest : public ::testing::Test
{
protected:
    TfrmDBUpdateLog FWindow;
};

} // namespace

TEST_F(TfrmDBUpdateLogTest, names_the_application_in_its_caption)
{
    FWindow.SetApplicationTitle(QStringLiteral("ORBIK_PLOVA"));
    EXPECT_EQ(FWindow.windowTitle(), QStringLiteral("Database update log for ORBIK_PLOVA..."));
}

TEST_F(TfrmDBUpdateLogTest, shows_itself_without_blocking_at_the_first_line)
{
    EXPECT_FALSE(FWindow.isVisible());

    FWindow.AddText(QStringLiteral("first"));
    FWindow.AddLine(2, 2, true, QStringLiteral("Clear project paths"));

    EXPECT_TRUE(FWindow.isVisible());
    EXPECT_FALSE(FWindow.isModal());
    EXPECT_EQ(LogText(FWindow)->toPlainText(),
              QStringLiteral("first\nFinished database upgrade to version 2"));
    EXPECT_TRUE(LogText(FWindow)->isReadOnly());
    EXPECT_EQ(LogText(FWindow)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(ContinueButton(FWindow)->text(), QStringLiteral("&Continue opening this database"));
    EXPECT_FALSE(ContinueButton(FWindow)->isEnabled());
}

TEST_F(TfrmDBUpdateLogTest, cannot_be_closed_while_the_upgrade_runs)
{
    FWindow.AddText(QStringLiteral("Starting database upgrade to version 2 (Clear project paths)..."));

    // close() returns false when the window refuses the close event. Escape and a click on the
    // disabled button are the other two ways out tried here.
    EXPECT_FALSE(FWindow.close());
    QTest::keyClick(&FWindow, Qt::Key_Escape);
    QTest::mouseClick(ContinueButton(FWindow), Qt::LeftButton);

    EXPECT_TRUE(FWindow.isVisible());
}

TEST_F(TfrmDBUpdateLogTest, waits_modally_at_the_end_until_continue_is_pressed)
{
    FWindow.AddText(QStringLiteral("The database upgrade is complete"));
    TContinueWhenReady user(FWindow);

    // Returns only after the helper's press, so the checks below see the window after it has
    // closed.
    FWindow.Finish();

    EXPECT_TRUE(user.Pressed);
    EXPECT_TRUE(user.WasModal);
    EXPECT_EQ(user.ShownText, QStringLiteral("The database upgrade is complete"));
    EXPECT_EQ(FWindow.result(), QDialog::Accepted);
    EXPECT_FALSE(FWindow.isVisible());
}

TEST_F(TfrmDBUpdateLogTest, continue_has_the_focus_at_the_end_and_tab_reaches_it_from_the_log)
{
    FWindow.AddText(QStringLiteral("The database upgrade is complete"));
    TContinueWhenReady user(FWindow, TContinueWhenReady::TBy::Keyboard);

    FWindow.Finish();

    EXPECT_EQ(user.FocusShown, QStringLiteral("btnContinue"));
    EXPECT_EQ(user.FocusAfterTab, QStringLiteral("btnContinue"));
    EXPECT_EQ(FWindow.result(), QDialog::Accepted);
    EXPECT_FALSE(FWindow.isVisible());
}

TEST(TfrmDBUpdateLogUpgrade, shows_every_step_of_a_real_upgrade)
{
    TDBUpdateTestFolder folder;
    folder.FillExampleProjectPaths();
    folder.SetVersion(1);
    TScriptedMessages::TGuard messages;
    int windows = 0;
    QString shown;
    QString caption;
    TNotices notices;

    CheckAndUpgradeDatabase(
        TDatabaseStore::Embedded(folder.Database()), QStringLiteral("ORBIK_PLOVA"),
        [&] {
            ++windows;
            auto window = std::make_unique<TfrmDBUpdateLog>();
            auto *user = new TContinueWhenReady(*window);
            // The upgrade is handed the window and may have destroyed it by the time it returns,
            // so text and caption are copied at the moment of acceptance.
            QObject::connect(window.get(), &QDialog::accepted, [&shown, &caption, user, w = window.get()] {
                shown = user->ShownText;
                caption = w->windowTitle();
            });
            return window;
        },
        notices);

    EXPECT_TRUE(notices.IsEmpty());
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(caption, QStringLiteral("Database update log for ORBIK_PLOVA..."));
    EXPECT_EQ(shown, TRecordingUpdateLog::CompleteUpgradeLines(1).join(QLatin1Char('\n')));
    EXPECT_EQ(folder.StoredVersion(), TfrmDBUpdate::cCurrentDBVersion);
}
