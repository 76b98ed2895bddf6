/*
 * Builds and sizes widgets for dialogs. The two makers return objects without a parent, so the
 * caller owns them until a layout or parent widget takes them over, while FitToText works on a
 * field that already exists.
 */
#include "editdialogparts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

QLabel *MakeProblemLabel()
{
    auto *label = new QLabel;
    label->setObjectName(QStringLiteral("lblError"));
    label->setStyleSheet(QStringLiteral("color: #b00000"));
    label->setWordWrap(true);
    // A hidden label takes no room in a layout; the caller shows it once there is a problem to
    // report.
    label->hide();
    return label;
}

QDialogButtonBox *MakeOkCancel(QDialog &dialog)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("btnBox"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

void FitToText(QLineEdit &edit, const QString &longest)
{
    // As QLineEdit sizes itself: the text, its margins inside the frame
    // (2 pixels each side) and the frame the style draws around it.
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth
        = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    const QMargins margins = edit.textMargins();
    // With an advance of 100 pixels and text margins of 3 on each side this is 110, before the
    // style adds its frame.
    const QSize text(edit.fontMetrics().horizontalAdvance(longest) + 4 + margins.left() + margins.right(),
                     edit.fontMetrics().height());
    edit.setMinimumWidth(edit.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, &edit).width()
                         + 1);
}
