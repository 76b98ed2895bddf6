/*
 * Fits text into fixed-width fields, and finds or strips characters by comparing their codes with
 * fixed limits or a list.
 */
#include "textfunctions.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace {

const QString cIllegalChars = QStringLiteral(" /\\()><*:\"|,.+=?");

bool IsControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

bool IsExtended(QChar c)
{
    // Both halves of a surrogate pair lie above this limit, so stripping removes such a character
    // whole.
    return c.unicode() >= 128;
}

} // namespace

QString FillString(const QString &text, int length)
{
    // The last argument makes leftJustified cut longer text, which it would otherwise return
    // whole.
    return text.leftJustified(length, QLatin1Char(' '), true);
}

void String2Char(char *field, std::size_t length, const QString &text)
{
    // With a length of 5, "AB" becomes "AB" and three spaces, and "ABCDEFG" becomes "ABCDE".
    std::memset(field, ' ', length);
    const QByteArray bytes = text.toLatin1();
    std::memcpy(field, bytes.constData(), std::min(length, static_cast<std::size_t>(bytes.size())));
}

bool HasIllegalChar(const QString &text)
{
    return HasControlChar(text)
           || std::any_of(text.begin(), text.end(), [](QChar c) { return cIllegalChars.contains(c); });
}

bool HasControlChar(const QString &text)
{
    return std::any_of(text.begin(), text.end(), IsControl);
}

bool HasExtendedAscii(const QString &text)
{
    return std::any_of(text.begin(), text.end(), IsExtended);
}

QString StripExtendedAscii(const QString &text)
{
    QString plain = text;
    plain.removeIf(IsExtended);
    return plain;
}
