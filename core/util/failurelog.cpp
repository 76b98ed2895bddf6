/*
 * Appends failures to a per-user text log. LoggingFailures wraps an action and hands its exception
 * to the exception overload of LogFailure, which adds the store details and passes the text on to
 * the string overload. That one masks passwords, indents and writes, so both ways of logging get
 * the same treatment.
 */
#include "failurelog.h"

#include <util/eplovaerror.h>
#include <util/files.h>
#include <util/plovadir.h>
#include <util/registry.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

QString FailureLogFile()
{
    return UserDataDir() + QStringLiteral("log/plova.log");
}

void LogFailure(const QString &action, const QString &message)
{
    QString text = message;
    // The team store's password may come from the environment, as for every
    // Firebird tool.
    for (const QString &password : {DatabaseAdminPassword(), qEnvironmentVariable("ISC_PASSWORD")}) {
        // Replacing an empty text would insert the asterisks between all characters of the
        // message.
        if (!password.isEmpty())
            text.replace(password, QStringLiteral("***"));
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Continuation lines are indented so that only the start of an entry begins at the margin. CR
    // LF is reduced first, or a stray CR would stay at each line end.
    text.replace(QLatin1Char('\n'), QStringLiteral("\n    "));

    const QString fileName = FailureLogFile();
    if (!ForceDirectories(QFileInfo(fileName).absolutePath(), TFileAccess::OwnerOnly))
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    // Set before the entry is written, so that a newly created file is narrowed to its owner
    // before it holds any text.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const QString entry = QDateTime::currentDateTime().toString(Qt::ISODate) + QLatin1Char(' ') + action
                          + QStringLiteral(" failed: ") + text + QLatin1Char('\n');
    file.write(entry.toUtf8());
}

void LogFailure(const QString &action, const std::exception &error)
{
    QString text = ExceptionMessage(error);
    const auto *plova = dynamic_cast<const EPlovaError *>(&error);
    // Ordinary errors have no operation and are logged with their message alone.
    if (plova && !plova->Operation().isEmpty()) {
        text += QStringLiteral("\nin store operation: ") + plova->Operation();
        if (!plova->Statement().isEmpty())
            text += QStringLiteral("\nstatement: ") + plova->Statement();
    }
    LogFailure(action, text);
}

void LoggingFailures(const QString &action, const std::function<void()> &work)
{
    try {
        work();
    } catch (const std::exception &error) {
        LogFailure(action, error);
        // A bare throw passes on the original object with its own type. Exceptions not derived
        // from std::exception bypass this handler and are not logged.
        throw;
    }
}
