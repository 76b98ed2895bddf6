#include "tfrmdbupdatelog.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmDBUpdateLog::TfrmDBUpdateLog(QWidget *parent)
    : QDialog(parent)
    , edtLog(new QPlainTextEdit(this))
    , btnContinue(new QPushButton(tr("&Continue opening this database"), this))
{
    setObjectName(QStringLiteral("frmDBUpdateLog"));
    edtLog->setObjectName(QStringLiteral("edtLog"));
    edtLog->setReadOnly(true);
    edtLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the log for the button, which the keyboard must reach.
    edtLog->setTabChangesFocus(true);
    btnContinue->setObjectName(QStringLiteral("btnContinue"));
    btnContinue->setEnabled(false);
    btnContinue->setAutoDefault(false);
    connect(btnContinue, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(edtLog);
    layout->addWidget(btnContinue, 0, Qt::AlignRight);
    resize(560, 320);
}

void TfrmDBUpdateLog::SetApplicationTitle(const QString &title)
{
    setWindowTitle(tr("Database update log for %1...").arg(title));
}

void TfrmDBUpdateLog::AddText(const QString &line)
{
    if (!isVisible())
        show();
    edtLog->appendPlainText(line);
    // The steps run on this thread: let the window paint before the next one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmDBUpdateLog::Finish()
{
    hide();
    btnContinue->setEnabled(true);
    // The one thing left to do: Return or Space continues.
    btnContinue->setDefault(true);
    btnContinue->setFocus();
    exec();
}

// Closing the window and Escape both end here: refused while the upgrade runs.
void TfrmDBUpdateLog::reject()
{
    if (btnContinue->isEnabled())
        QDialog::reject();
}
