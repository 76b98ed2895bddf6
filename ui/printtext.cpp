#include "printtext.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <QTextDocument>

QFont FixedPitchFont()
{
    QFont font(QStringLiteral("Courier New"), 10);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

void PrintFixedPitchText(QPrinter &printer, const QString &title, const QString &text)
{
    QTextDocument document;
    document.setDefaultFont(FixedPitchFont());
    document.setPlainText(text);
    printer.setDocName(title);
    document.print(&printer);
}

bool ChoosePrinter(QWidget *parent, QPrinter &printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}
