// Fixed-width fields and the plain-ASCII rules for names and descriptions.
#pragma once

#include <QString>

#include <cstddef>

/// `text` cut to `length` characters, or padded with spaces on the right to them.
QString FillString(const QString &text, int length);
/// Fills the `length` characters of `field` with spaces, then copies `text`
/// (Latin-1, cut to the field) from the first position; no terminating zero.
void String2Char(char *field, std::size_t length, const QString &text);

/// True when `text` holds a space, a control character or one of
/// / \ ( ) > < * : " | , . + = ?
bool HasIllegalChar(const QString &text);
/// True when `text` holds a character below U+0020 or U+007F.
bool HasControlChar(const QString &text);
/// True when a character has a code of 128 or more.
bool HasExtendedAscii(const QString &text);
/// `text` without the characters of code 128 or more.
QString StripExtendedAscii(const QString &text);
