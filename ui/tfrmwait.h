// The progress window of long operations: a comment and a bar that the
// caller advances while it works on the same thread.
#pragma once

#include <util/iprogress.h>

#include <QDialog>

#include <memory>

class QLabel;
class QProgressBar;

class TfrmWait final : public QDialog, public IProgress
{
    Q_OBJECT

public:
    /// The window with `comment` and a bar from 0 to `count`, centred on
    /// the active window; not shown yet.
    static std::unique_ptr<TfrmWait> GetWaitForm(const QString &comment = QStringLiteral("Please wait."),
                                                 int count = 0);
    /// Makes this window the progress display of every long operation.
    static void InstallAsProgress();

    /// Shows the window (not modally) at 0 and paints it at once.
    void Start() override;
    /// Advances the bar by one and, when the shown percentage moves,
    /// repaints without waiting for the event loop.
    void NextStep() override;
    /// Hides the window; destroying it releases it.
    void Stop() override;

    QLabel *lblComment;
    QProgressBar *Gauge1;

private:
    TfrmWait(const QString &comment, int count);
    int ShownPercent() const;
};
