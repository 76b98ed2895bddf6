// Numbers as the drift calculator shows and reads them: "." decimals and ","
// thousands whatever the user's locale.
#pragma once

#include <QString>

#include <optional>

/// `value` rounded once, to at most `precision` significant digits and at
/// most `digits` decimals, then shown with exactly `digits` decimals
/// ("3867.9000"). In scientific form ("1.2345679E+09") when the integer part
/// has more than `precision` digits.
QString FormatFixed(double value, int precision, int digits);

/// FormatFixed with "," between groups of three integer digits ("1,235.00").
QString FormatNumber(double value, int precision, int digits);

/// The number in `text` (spaces around it allowed, no thousands
/// separators); nothing when it holds none.
std::optional<double> TryParseFloat(const QString &text);

/// TryParseFloat that throws EPlovaError "'abc' is not a valid floating point value" otherwise.
double ParseFloat(const QString &text);
/// What the user typed: ParseFloat that also reads the user's decimal
/// separator and says which forms it reads when it refuses.
double ParseTypedFloat(const QString &text);
