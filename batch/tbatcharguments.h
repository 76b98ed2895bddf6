// The options and arguments of one batch command.
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

class TBatchArguments
{
public:
    /// `usage` is the command's synopsis, shown with every usage error.
    TBatchArguments(const QString &command, const QString &usage);

    /// An option with a value; `valueName` as in the synopsis.
    void AddOption(const QString &name, const QString &valueName);
    /// An option without a value.
    void AddFlag(const QString &name);

    /// Parses the arguments after the command name. Throws EBatchUsage for
    /// an unknown option, a missing value, a count of positional arguments
    /// outside `minPositional` to `maxPositional` (-1: any), or a value with
    /// a control character or bytes that are not UTF-8.
    void Parse(const QStringList &arguments, int minPositional, int maxPositional);

    QStringList Positional() const { return FParser.positionalArguments(); }
    bool IsSet(const QString &name) const { return FParser.isSet(name); }
    QString Value(const QString &name) const { return FParser.value(name); }
    /// The value of an option that must be given.
    QString Required(const QString &name) const;
    /// "yes" or "no" (any case); nothing when the option is not given.
    std::optional<bool> YesNo(const QString &name) const;
    /// A whole number; nothing when the option is not given.
    std::optional<int> Integer(const QString &name) const;
    /// A finite number with "." decimals; nothing when the option is not given.
    std::optional<double> Number(const QString &name) const;
    /// The same from `lowest` to `highest`.
    std::optional<double> Number(const QString &name, double lowest, double highest) const;

    /// EBatchUsage with the message and the synopsis.
    [[noreturn]] void Fail(const QString &message) const;

private:
    QString FCommand;
    QString FUsage;
    QCommandLineParser FParser;
};
