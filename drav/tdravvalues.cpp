/*
 * Turns written text into one canonical spelling per value, and canonical text back into what a
 * window shows. Normalize makes the checks common to all types and passes the trimmed text to the
 * helper for the attribute's type, which returns the canonical form or throws EDravError with a
 * reason that can be shown to the user. Display changes only the decimal separator, since other
 * types are shown as stored. Apart from the two boolean texts there is no shared state, so the
 * calls need no particular order.
 */
#include "tdravvalues.h"

#include <drav/edraverror.h>

#include <QLocale>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace {

// Enough for any value typed in decimal; fewer than a double's 17 keep
// "0.35" from turning into 0.34999999999999998.
constexpr int cSignificantDigits = 15;

// Setting the options replaces the whole set, so both are named. Omitting group separators keeps
// 1234567 from being written with commas; rejecting them makes "1,234" an error instead of 1234.
QLocale Numbers()
{
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

// The text with the decimal separator replaced by "."; a "." in a text
// written with another separator is refused rather than guessed at.
QString WithPoint(const QString &text, QChar decimalSeparator)
{
    if (decimalSeparator == QLatin1Char('.'))
        return text;
    // The null text returned here cannot be read as a number, so NormalizeNumber reports it: with
    // "," as the separator "1.5" is refused, while "1,5" reads as 1.5.
    if (text.contains(QLatin1Char('.')))
        return QString();
    QString result = text;
    return result.replace(decimalSeparator, QLatin1Char('.'));
}

void CheckRange(const TDravAttribute &attribute, double value, const QString &text)
{
    // Only the lower limit can be exclusive. With an exclusive Min of 0 and a Max of 1, the value
    // 0 is refused while 0.001 and 1 pass.
    const bool belowMin = attribute.MinExclusive ? value <= attribute.Min : value < attribute.Min;
    if (belowMin || value > attribute.Max)
        throw EDravError(
            QStringLiteral("%1 is outside the range %2").arg(text, TDravAttributes::RangeText(attribute)));
}

QString NormalizeNumber(const TDravAttribute &attribute, const QString &text, QChar decimalSeparator)
{
    bool ok = false;
    const double value = Numbers().toDouble(WithPoint(text, decimalSeparator), &ok);
    // The C locale also reads "inf" and "nan" as numbers, and NaN would pass CheckRange because
    // comparisons with it are false.
    if (!ok || !std::isfinite(value))
        throw EDravError(QStringLiteral("\"%1\" is not a number").arg(text));
    CheckRange(attribute, value, text);
    // Writing the parsed value back merges its spellings: "0.350" and "3.5e-1" both become "0.35".
    return Numbers().toString(value, 'g', cSignificantDigits);
}

QString NormalizeInteger(const TDravAttribute &attribute, const QString &text)
{
    bool ok = false;
    // The conversion fails for fractions and for values beyond int, so "1.5" and "3000000000" get
    // the same message.
    const int value = Numbers().toInt(text, &ok);
    if (!ok)
        throw EDravError(QStringLiteral("\"%1\" is not a whole number").arg(text));
    CheckRange(attribute, value, text);
    return QString::number(value);
}

QString NormalizeText(const TDravAttribute &attribute, const QString &text)
{
    // For a text the limits bound its length in QChar units, not a value.
    if (text.size() < attribute.Min || text.size() > attribute.Max)
        throw EDravError(
            QStringLiteral("\"%1\" must have %2").arg(text, TDravAttributes::RangeText(attribute)));
    return text;
}

QString NormalizeGuid(const QString &text)
{
    const QUuid guid = QUuid::fromString(text);
    if (guid.isNull())
        throw EDravError(QStringLiteral("\"%1\" is not a GUID of the form %2")
                             .arg(text, TDravAttributes::RangeText(TDravAttributes::Get(cAttrGuid))));
    // One fixed form lets equal GUIDs match as plain text, whatever letter case or braces they
    // were typed with.
    return guid.toString(QUuid::WithBraces).toUpper();
}

} // namespace

const QString TDravValues::cTrue = QStringLiteral("True");
const QString TDravValues::cFalse = QStringLiteral("False");

// TDravSubstance::IsLocked compares with cTrue exactly, so a boolean has to be stored in this
// spelling; a typed "true" becomes "True" on its way through ToBoolean.
QString TDravValues::BooleanText(bool value)
{
    return value ? cTrue : cFalse;
}

bool TDravValues::ToBoolean(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(cTrue, Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.isEmpty() || trimmed.compare(cFalse, Qt::CaseInsensitive) == 0)
        return false;
    throw EDravError(QStringLiteral("\"%1\" is not %2 or %3").arg(text, cTrue, cFalse));
}

QString TDravValues::Normalize(const TDravAttribute &attribute, const QString &text, QChar decimalSeparator)
{
    const QString trimmed = text.trimmed();
    // Checked before the type is looked at, so an empty boolean is refused here and does not turn
    // into "False" through ToBoolean.
    if (trimmed.isEmpty())
        throw EDravError(QStringLiteral("the value is empty"));
    // The answers are zero-terminated texts: a U+0000 would cut them short.
    if (trimmed.contains(QChar()))
        throw EDravError(QStringLiteral("U+0000 is not allowed in a value"));
    switch (attribute.Type) {
    case TDravType::Guid:
        return NormalizeGuid(trimmed);
    case TDravType::Text:
        return NormalizeText(attribute, trimmed);
    case TDravType::Number:
        return NormalizeNumber(attribute, trimmed, decimalSeparator);
    case TDravType::Integer:
        return NormalizeInteger(attribute, trimmed);
    case TDravType::Boolean:
        return BooleanText(ToBoolean(trimmed));
    }
    // Reached only when the type matches none of the cases.
    return trimmed;
}

QString TDravValues::Display(const TDravAttribute &attribute, const QString &canonical,
                             QChar decimalSeparator)
{
    // In other types a "." belongs to the value, as in a name, and must stay. An empty text stays
    // empty, so fields for absent values can be filled through here too.
    if (attribute.Type != TDravType::Number || decimalSeparator == QLatin1Char('.'))
        return canonical;
    QString result = canonical;
    return result.replace(QLatin1Char('.'), decimalSeparator);
}

QString TDravValues::LongestText(const TDravAttribute &attribute, QChar decimalSeparator)
{
    const QString sign = attribute.Min < 0 ? QStringLiteral("-") : QString();
    if (attribute.Type == TDravType::Integer) {
        // The limit with the larger magnitude decides the digit count: a range from -10 to 200
        // gives 200, three digits, hence "-888".
        const double widest = std::max(std::abs(attribute.Min), std::abs(attribute.Max));
        return sign + QString(QString::number(widest, 'f', 0).size(), QLatin1Char('8'));
    }
    // All significant digits and a three-digit negative exponent, as in
    // 1.23456789012345e-100: no value in a range up to 1e15 is written longer.
    return sign + QLatin1Char('8') + decimalSeparator + QString(cSignificantDigits - 1, QLatin1Char('8'))
           + QStringLiteral("e-888");
}

QString TDravValues::NewGuid()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}
