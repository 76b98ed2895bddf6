// The progress window as the user sees it while the caller keeps the thread.
#include <ui/tfrmwait.h>
#include <util/progress.h>

#include <support/qstringprinter.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

namespace {

// Counts the paint events a widget receives.
class TPaintCounter : public QObject
{
public:
    int Count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++Count;
        return false;
    }
};

TEST(TfrmWaitTest, shows_the_comment_and_counts_up_to_the_given_steps)
{
    const std::unique_ptr<TfrmWait> wait = TfrmWait::GetWaitForm(QStringLiteral("Saving Runs"), 3);
    EXPECT_FALSE(wait->isVisible());
    EXPECT_EQ(wait->windowTitle(), QStringLiteral("Please wait ..."));
    EXPECT_EQ(wait->lblComment->text(), QStringLiteral("Saving Runs"));
    EXPECT_TRUE(wait->lblComment->font().bold());
    EXPECT_EQ(wait->Gauge1->maximum(), 3);

    wait->Start();
    EXPECT_TRUE(wait->isVisible());
    EXPECT_FALSE(wait->isModal());
    EXPECT_EQ(wait->Gauge1->value(), 0);
    wait->NextStep();
    wait->NextStep();
    EXPECT_EQ(wait->Gauge1->value(), 2);
    wait->Stop();
    EXPECT_FALSE(wait->isVisible());
}

TEST(TfrmWaitTest, default_comment_is_please_wait)
{
    EXPECT_EQ(TfrmWait::GetWaitForm()->lblComment->text(), QStringLiteral("Please wait."));
}

// The caller keeps the thread, so nothing else would draw the window: the
// comment must be drawn again at every step (it may have been covered).
TEST(TfrmWaitTest, repaints_comment_and_bar_each_step_without_the_event_loop)
{
    const std::unique_ptr<TfrmWait> wait = TfrmWait::GetWaitForm(QStringLiteral("Creating Runs"), 4);
    TPaintCounter comment;
    TPaintCounter bar;
    wait->lblComment->installEventFilter(&comment);
    wait->Gauge1->installEventFilter(&bar);
    wait->Start();
    EXPECT_GT(comment.Count, 0);
    EXPECT_GT(bar.Count, 0);
    for (int step = 1; step <= 4; ++step) {
        const int commentBefore = comment.Count;
        const int barBefore = bar.Count;
        wait->NextStep();
        EXPECT_GT(comment.Count, commentBefore) << "step " << step;
        EXPECT_GT(bar.Count, barBefore) << "step " << step;
    }
}

// Thousands of steps (the status refresh of a large store) would otherwise
// spend most of their time drawing: the window is drawn again whenever the
// shown percentage moves, and the bar ends full.
TEST(TfrmWaitTest, a_long_run_of_steps_repaints_once_per_percent)
{
    const int steps = 2000;
    const std::unique_ptr<TfrmWait> wait = TfrmWait::GetWaitForm(QStringLiteral("Updating projects"), steps);
    TPaintCounter comment;
    wait->lblComment->installEventFilter(&comment);
    wait->Start();
    const int atStart = comment.Count;
    int repaintedSteps = 0;
    for (int step = 1; step <= steps; ++step) {
        const int before = comment.Count;
        wait->NextStep();
        if (comment.Count > before)
            ++repaintedSteps;
    }
    EXPECT_GT(atStart, 0);
    EXPECT_EQ(repaintedSteps, 100);
    EXPECT_EQ(wait->Gauge1->value(), steps);
}

TEST(TfrmWaitTest, bar_fills_red)
{
    const std::unique_ptr<TfrmWait> wait = TfrmWait::GetWaitForm(QStringLiteral("Creating report"), 2);
    wait->Start();
    const QRect bar = wait->Gauge1->rect();
    const QPoint left(bar.width() / 4, bar.height() / 2);
    const QPoint right(3 * bar.width() / 4, bar.height() / 2);

    wait->NextStep();
    QImage image = wait->Gauge1->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(left)), QColor(Qt::red));
    EXPECT_NE(QColor(image.pixel(right)), QColor(Qt::red));

    wait->NextStep();
    image = wait->Gauge1->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(right)), QColor(Qt::red));
}

TEST(TfrmWaitTest, installed_as_progress_it_is_what_long_operations_get)
{
    TfrmWait::InstallAsProgress();
    const std::unique_ptr<IProgress> progress = GetWaitForm(QStringLiteral("Updating projects"), 5);
    InstallProgressFactory(nullptr);
    const auto *window = dynamic_cast<const TfrmWait *>(progress.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->lblComment->text(), QStringLiteral("Updating projects"));
    EXPECT_EQ(window->Gauge1->maximum(), 5);
    EXPECT_EQ(dynamic_cast<const TfrmWait *>(GetWaitForm(QString(), 1).get()), nullptr);
}

} // namespace
