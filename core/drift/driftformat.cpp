/*
 * Rounds numbers into text with a fixed count of decimals and reads such text back. Both writers
 * share Format and differ in the thousands commas alone. The readers share ReadDecimal and refuse
 * infinities and NaN; ParseTypedFloat repeats that check because it reads with the user's
 * separator.
 */
#include "driftformat.h"

#include <util/decimalinput.h>
#include <util/eplovaerror.h>

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

QString Format(double value, int precision, int digits, bool thousands)
{
    const QLocale c = QLocale::c();
    int decimals = digits;
    if (value != 0) {
        // The exponent of the leading digit once rounded to `precision` digits.
        const QString scientific = c.toString(value, 'e', precision - 1);
        // Taking the exponent after rounding catches a carry: 999.96 at precision 4 gives
        // 1.000e+03, so 4 integer digits and no decimals remain, and 2 digits show it as 1000.00.
        const int integerDigits = scientific.mid(scientific.indexOf(QLatin1Char('e')) + 1).toInt() + 1;
        if (integerDigits > precision)
            return c.toString(value, 'E', precision - 1);
        decimals = std::min(digits, precision - integerDigits);
    }

    // The original value is rounded here; the padding after it appends zeros, with a point when no
    // decimals were left.
    QString text = c.toString(value, 'f', decimals);
    if (decimals < digits)
        text += (decimals == 0 ? QStringLiteral(".") : QString())
                + QString(digits - decimals, QLatin1Char('0'));
    if (thousands) {
        // Inserting from the right keeps the positions further left valid, and stopping at the
        // first digit avoids "-,123.00".
        const int firstDigit = text.startsWith(QLatin1Char('-')) ? 1 : 0;
        const int point = text.indexOf(QLatin1Char('.'));
        for (int i = (point < 0 ? int(text.size()) : point) - 3; i > firstDigit; i -= 3)
            text.insert(i, QLatin1Char(','));
    }
    return text;
}

} // namespace

QString FormatFixed(double value, int precision, int digits)
{
    return Format(value, precision, digits, false);
}

QString FormatNumber(double value, int precision, int digits)
{
    return Format(value, precision, digits, true);
}

std::optional<double> TryParseFloat(const QString &text)
{
    const std::optional<double> value = ReadDecimal(text, QLatin1Char('.'));
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

double ParseFloat(const QString &text)
{
    const std::optional<double> value = TryParseFloat(text);
    if (!value)
        throw EPlovaError(
            QCoreApplication::translate("driftformat", "'%1' is not a valid floating point value").arg(text));
    return *value;
}

double ParseTypedFloat(const QString &text)
{
    const std::optional<double> value = ReadDecimal(text, UserDecimalSeparator());
    if (!value || !std::isfinite(*value))
        throw EPlovaError(
            QCoreApplication::translate("driftformat", "'%1' is not a valid floating point value").arg(text)
            + QLatin1Char('\n') + DecimalFormsHint(UserDecimalSeparator()));
    return *value;
}
