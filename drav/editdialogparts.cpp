/*
 * Makes widgets without a parent: the caller must put them in a layout or give them a parent,
 * which then owns and deletes them.
 */
#include "editdialogparts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>

QLabel *MakeProblemLabel()
{
    auto *label = new QLabel;
    label->setObjectName(QStringLiteral("lblError"));
    label->setStyleSheet(QStringLiteral("color: #b00000"));
    label->setWordWrap(true);
    label->hide();
    return label;
}

QDialogButtonBox *MakeOkCancel(QDialog &dialog)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("btnBox"));
    // Only the connections use dialog; it does not become the parent.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}
