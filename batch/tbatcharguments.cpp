/*
 * Parses the options and positional arguments of one batch command and turns a mistake into an
 * EBatchUsage exception. A command first declares its options with AddOption and AddFlag, then
 * calls Parse, and only then reads values. The typed readers convert the text when they are
 * called, so a bad number shows up at its reader and not in Parse. The checks end in Fail, which
 * does not return; that is why YesNo needs no return after it.
 */
#include "tbatcharguments.h"

#include <batch/ebatchusage.h>
#include <util/textfunctions.h>

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// A value no name, caption, number or path of the program holds: a control
// character, or bytes that were not UTF-8 (decoded as U+FFFD).
bool IsPlainText(const QString &value)
{
    return !HasControlChar(value) && !value.contains(QChar::ReplacementCharacter);
}

} // namespace

TBatchArguments::TBatchArguments(const QString &command, const QString &usage)
    : FCommand(command)
    , FUsage(usage)
{
    // A single dash then starts a long name too: -rate is read as --rate, not as the short options
    // r, a, t and e.
    FParser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

void TBatchArguments::AddOption(const QString &name, const QString &valueName)
{
    // The value name is what makes the parser expect a value; with an empty one the option would
    // be a flag.
    FParser.addOption(QCommandLineOption(name, QString(), valueName));
}

void TBatchArguments::AddFlag(const QString &name)
{
    FParser.addOption(QCommandLineOption(name));
}

void TBatchArguments::Parse(const QStringList &arguments, int minPositional, int maxPositional)
{
    // The parser skips the first item as the program name.
    if (!FParser.parse(QStringList{FCommand} + arguments))
        Fail(FParser.errorText());
    const int count = int(FParser.positionalArguments().size());
    if (count < minPositional)
        Fail(QStringLiteral("missing argument"));
    // With a limit of 2, the message names the argument at index 2, the first one too many. A
    // negative limit skips this test.
    if (maxPositional >= 0 && count > maxPositional)
        Fail(QStringLiteral("unexpected argument '%1'").arg(FParser.positionalArguments().at(maxPositional)));
    for (const QString &argument : FParser.positionalArguments()) {
        if (!IsPlainText(argument))
            Fail(QStringLiteral("an argument holds a control character or is not UTF-8"));
    }
    for (const QString &name : FParser.optionNames()) {
        if (!std::all_of(FParser.values(name).cbegin(), FParser.values(name).cend(), IsPlainText))
            Fail(QStringLiteral("--%1 holds a control character or is not UTF-8").arg(name));
    }
}

QString TBatchArguments::Required(const QString &name) const
{
    // Only presence is tested: "--name=" passes with an empty value.
    if (!FParser.isSet(name))
        Fail(QStringLiteral("--%1 is required").arg(name));
    return FParser.value(name);
}

std::optional<bool> TBatchArguments::YesNo(const QString &name) const
{
    if (!FParser.isSet(name))
        return std::nullopt;
    // Lower case serves the comparison only; the message below quotes the value as typed.
    const QString value = FParser.value(name).toLower();
    if (value == QStringLiteral("yes"))
        return true;
    if (value == QStringLiteral("no"))
        return false;
    Fail(QStringLiteral("--%1 takes yes or no, not '%2'").arg(name, FParser.value(name)));
}

std::optional<int> TBatchArguments::Integer(const QString &name) const
{
    if (!FParser.isSet(name))
        return std::nullopt;
    bool ok = false;
    // The C locale keeps the result independent of the user's settings. A number beyond the range
    // of int, such as 3000000000, fails just as a word does.
    const int value = QLocale::c().toInt(FParser.value(name), &ok);
    if (!ok)
        Fail(QStringLiteral("--%1 takes a whole number, not '%2'").arg(name, FParser.value(name)));
    return value;
}

std::optional<double> TBatchArguments::Number(const QString &name) const
{
    if (!FParser.isSet(name))
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(FParser.value(name), &ok);
    // "nan" and "inf" read as numbers.
    if (!ok || !std::isfinite(value))
        Fail(QStringLiteral("--%1 takes a number, not '%2'").arg(name, FParser.value(name)));
    return value;
}

std::optional<double> TBatchArguments::Number(const QString &name, double lowest, double highest) const
{
    const std::optional<double> value = Number(name);
    // Both bounds are allowed: from 0 to 1000, the value 1000 passes and 1000.5 fails. An option
    // that is not given skips the test and stays empty.
    if (value && (*value < lowest || *value > highest))
        Fail(QStringLiteral("--%1 takes a number from %2 to %3, not '%4'")
                 .arg(name, QString::number(lowest), QString::number(highest), FParser.value(name)));
    return value;
}

void TBatchArguments::Fail(const QString &message) const
{
    throw EBatchUsage(FCommand + QStringLiteral(": ") + message + QStringLiteral("\nusage: plova-batch ")
                      + FUsage);
}
