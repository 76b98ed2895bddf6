/*
 * Parses typed numbers by turning the user's separator into a point and reading the result in the
 * C locale, so the program's default locale has no influence.
 */
#include "decimalinput.h"

#include <QCoreApplication>
#include <QLocale>

std::optional<double> ReadDecimal(const QString &text, QChar alsoDecimal)
{
    QString written = text.trimmed();
    if (alsoDecimal != QLatin1Char('.') && written.contains(alsoDecimal)) {
        // "1.000,5" is refused rather than guessed at.
        if (written.contains(QLatin1Char('.')))
            return std::nullopt;
        // Each occurrence is replaced, so "1,0,5" becomes "1.0.5" and fails to parse.
        written.replace(alsoDecimal, QLatin1Char('.'));
    }
    QLocale c = QLocale::c();
    // Without this option the C locale would read "1,000" as one thousand when alsoDecimal is a
    // point; with it the text is refused.
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(written, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString DecimalFormsHint(QChar alsoDecimal)
{
    if (alsoDecimal == QLatin1Char('.'))
        return QCoreApplication::translate("decimalinput", "Write numbers as 0.5");
    return QCoreApplication::translate("decimalinput", "Write numbers as 0.5 or %1")
        .arg(QLatin1Char('0') + alsoDecimal + QLatin1Char('5'));
}

QChar UserDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    // A QChar holds one UTF-16 unit, so a separator of any other length falls back to the point.
    return point.size() == 1 ? point.front() : QLatin1Char('.');
}
