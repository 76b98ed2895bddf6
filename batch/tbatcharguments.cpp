/*
 * Wraps Qt's command line parser for a single command and turns every rejected input into an
 * EBatchUsage that carries the command's synopsis. A command first declares its options, then
 * calls Parse, and only then reads values. The typed getters tell an absent option (nothing) from
 * a malformed one (an exception).
 */
#include "tbatcharguments.h"

#include <batch/ebatchusage.h>

#include <QLocale>

TBatchArguments::TBatchArguments(const QString &command, const QString &usage)
    : FCommand(command)
    , FUsage(usage)
{
    // Makes "-crop" mean the same as "--crop"; by default Qt would read it as the four short
    // options c, r, o and p.
    FParser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

void TBatchArguments::AddOption(const QString &name, const QString &valueName)
{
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
    // Positions count from 0, so at(maxPositional) is the first surplus argument: with a maximum
    // of 2 and three given, at(2) names the third.
    if (maxPositional >= 0 && count > maxPositional)
        Fail(QStringLiteral("unexpected argument '%1'").arg(FParser.positionalArguments().at(maxPositional)));
}

QString TBatchArguments::Required(const QString &name) const
{
    if (!FParser.isSet(name))
        Fail(QStringLiteral("--%1 is required").arg(name));
    return FParser.value(name);
}

std::optional<bool> TBatchArguments::YesNo(const QString &name) const
{
    if (!FParser.isSet(name))
        return std::nullopt;
    const QString value = FParser.value(name).toLower();
    if (value == QStringLiteral("yes"))
        return true;
    if (value == QStringLiteral("no"))
        return false;
    // The lower-case copy is only for comparing; the message quotes the value as typed. Fail does
    // not return, so no result is needed here.
    Fail(QStringLiteral("--%1 takes yes or no, not '%2'").arg(name, FParser.value(name)));
}

std::optional<int> TBatchArguments::Integer(const QString &name) const
{
    if (!FParser.isSet(name))
        return std::nullopt;
    bool ok = false;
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
    // The C locale reads "0.5" alike on every machine, whatever decimal sign the user's system
    // has.
    const double value = QLocale::c().toDouble(FParser.value(name), &ok);
    if (!ok)
        Fail(QStringLiteral("--%1 takes a number, not '%2'").arg(name, FParser.value(name)));
    return value;
}

void TBatchArguments::Fail(const QString &message) const
{
    throw EBatchUsage(FCommand + QStringLiteral(": ") + message + QStringLiteral("\nusage: plova-batch ")
                      + FUsage);
}
