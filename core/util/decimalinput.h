// Numbers as users type them into the windows: with "." or with the decimal
// separator of their locale. Files, the report and plova-batch read and
// write "." only.
#pragma once

#include <QChar>
#include <QString>

#include <optional>

/// The number in `text` (blanks around it allowed, no thousands
/// separators) written with "." or with `alsoDecimal`, but not both; nothing
/// when it holds none. "nan" and "inf" read as what they say.
std::optional<double> ReadDecimal(const QString &text, QChar alsoDecimal);
/// The line that tells which forms are read: "Write numbers as 0.5" or
/// "Write numbers as 0.5 or 0,5".
QString DecimalFormsHint(QChar alsoDecimal);
/// The decimal separator of the user's locale (QLocale::system(), which
/// follows LC_ALL, LC_NUMERIC and LANG), whatever the program formats with.
QChar UserDecimalSeparator();
