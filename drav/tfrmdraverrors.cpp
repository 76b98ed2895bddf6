/*
 * Shows a list of problem texts under a heading, with Close as the only button. The constructor
 * for a substance just composes title and heading, including a sentence for an empty list, and
 * leaves building the window to the general constructor.
 */
#include "tfrmdraverrors.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

TfrmDravErrors::TfrmDravErrors(const QString &substanceCode, const QStringList &problems, QWidget *parent)
    : TfrmDravErrors(tr("Substance %1").arg(substanceCode),
                     problems.isEmpty() ? tr("Nothing is missing or wrong for %1.").arg(substanceCode)
                                        : tr("Missing or wrong for %1:").arg(substanceCode),
                     problems, parent)
{}

TfrmDravErrors::TfrmDravErrors(const QString &title, const QString &heading, const QStringList &problems,
                               QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    auto *lblTitle = new QLabel(heading);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    auto *lstMessages = new QListWidget;
    lstMessages->setObjectName(QStringLiteral("lstMessages"));
    lstMessages->addItems(problems);
    auto *btnClose = new QDialogButtonBox(QDialogButtonBox::Close);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // Close has the reject role in a QDialogButtonBox, so its click arrives as rejected and not as
    // accepted; without this connection the button would do nothing.
    connect(btnClose, &QDialogButtonBox::rejected, this, &TfrmDravErrors::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(lstMessages, 1);
    layout->addWidget(btnClose);
    resize(640, 360);
}
