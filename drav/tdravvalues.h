// Values of attributes: the canonical text kept in the store (numbers with
// ".", booleans as the library's boolean texts, GUIDs in upper case with
// braces) and its conversion from and to what users and files write.
#pragma once

#include <drav/tdravattributes.h>

#include <QChar>
#include <QString>

class TDravValues
{
public:
    static const QString cTrue;
    static const QString cFalse;

    static QString BooleanText(bool value);
    /// The true or false text in any letter case; an empty text reads false.
    /// Throws EDravError for any other text.
    static bool ToBoolean(const QString &text);

    /// The canonical form of `text` (trimmed; numbers written with
    /// `decimalSeparator`). Throws EDravError with the reason when the text is
    /// empty or not a valid value of the attribute.
    static QString Normalize(const TDravAttribute &attribute, const QString &text, QChar decimalSeparator);
    /// A canonical value as written with `decimalSeparator`.
    static QString Display(const TDravAttribute &attribute, const QString &canonical, QChar decimalSeparator);
    /// The longest text Display gives for a value of a number or integer
    /// attribute, with the widest digit: what a field must show whole.
    static QString LongestText(const TDravAttribute &attribute, QChar decimalSeparator);

    /// A new GUID in canonical form.
    static QString NewGuid();
};
