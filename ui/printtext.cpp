#include "printtext.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <QTextDocument>

namespace {

constexpr int cPointSize = 10;

QFont FontOf(const QString &family)
{
    QFont font(family, cPointSize);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

} // namespace

QFont FixedPitchFont()
{
    // Where "Courier New" is missing, the font matched for it, and even the
    // system's fixed font, may be one the font database does not call
    // fixed-pitch; then take a family it does.
    const QFont courier = FontOf(QStringLiteral("Courier New"));
    if (QFontInfo(courier).fixedPitch())
        return courier;
    QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    system.setPointSize(cPointSize);
    if (QFontInfo(system).fixedPitch())
        return system;
    for (const QString &family : QFontDatabase::families()) {
        if (QFontDatabase::isFixedPitch(family))
            return FontOf(family);
    }
    return courier;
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
