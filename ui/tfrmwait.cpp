/*
 * Shows progress while a long operation keeps the GUI thread busy. InstallAsProgress registers a
 * factory that creates these windows; the operation then calls Start, NextStep for its steps and
 * Stop. Start and NextStep paint the window themselves, as the event loop does not run between
 * them.
 */
#include "tfrmwait.h"

#include <util/progress.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

// These flags give a title bar without a close button.
TfrmWait::TfrmWait(const QString &comment, int count)
    : QDialog(QApplication::activeWindow(), Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , lblComment(new QLabel(comment, this))
    , Gauge1(new QProgressBar(this))
{
    setObjectName(QStringLiteral("frmWait"));
    setWindowTitle(tr("Please wait ..."));
    lblComment->setObjectName(QStringLiteral("lblComment"));
    QFont bold = lblComment->font();
    bold.setBold(true);
    lblComment->setFont(bold);
    lblComment->setAlignment(Qt::AlignCenter);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    // With a count of 0 the range is empty and Qt draws a busy indicator instead of a filling bar.
    Gauge1->setRange(0, count);
    Gauge1->setValue(0);
    Gauge1->setTextVisible(false);
    Gauge1->setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid gray; background: white; }"
                                         "QProgressBar::chunk { background-color: red; }"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblComment);
    layout->addWidget(Gauge1);
    setMinimumWidth(320);
}

std::unique_ptr<TfrmWait> TfrmWait::GetWaitForm(const QString &comment, int count)
{
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<TfrmWait>(new TfrmWait(comment, count));
}

void TfrmWait::InstallAsProgress()
{
    InstallProgressFactory([](const QString &comment, int count) -> std::unique_ptr<IProgress> {
        return GetWaitForm(comment, count);
    });
}

void TfrmWait::Start()
{
    Gauge1->setValue(0);
    show();
    raise();
    // The caller keeps the thread: let the window appear and paint now.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

void TfrmWait::NextStep()
{
    const int shown = ShownPercent();
    Gauge1->setValue(Gauge1->value() + 1);
    // Drawn at once, as the caller keeps the thread; but only when the shown
    // percentage moves, so that thousands of steps cost a hundred repaints.
    if (ShownPercent() != shown)
        repaint();
}

// With 4000 steps, value 39 gives 0 and value 40 gives 1, so the percentage moves on every 40th
// step. The 64-bit product keeps large counts from overflowing when multiplied by 100.
int TfrmWait::ShownPercent() const
{
    const qint64 range = qint64(Gauge1->maximum()) - Gauge1->minimum();
    return range > 0 ? int((qint64(Gauge1->value()) - Gauge1->minimum()) * 100 / range) : 0;
}

void TfrmWait::Stop()
{
    hide();
}
