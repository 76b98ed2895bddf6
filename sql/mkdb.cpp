// Build-time tool: creates a database file and fills it from SQL text files.
//
//   plova_mkdb firebird OUT.FDB file.sql...   embedded Firebird (the application database)
//   plova_mkdb sqlite   OUT.mdb file.sql...   SQLite (MACRO's desktop database)
//
// A statement ends with a line whose last non-blank character is ";".
// Lines starting with "--" are comments. The whole fill is one transaction.

#include <db/firebirdlock.h>

#include <ibase.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fail(const QString &message)
{
    std::fprintf(stderr, "plova_mkdb: %s\n", qPrintable(message));
    std::exit(1);
}

QStringList ReadStatements(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        Fail(QStringLiteral("cannot read %1").arg(path));
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    QStringList statements;
    QString current;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("--")))
            continue;
        current += line + QLatin1Char('\n');
        if (trimmed.endsWith(QLatin1Char(';'))) {
            current = current.trimmed();
            current.chop(1);
            statements << current;
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        Fail(QStringLiteral("%1 ends inside a statement").arg(path));
    return statements;
}

// The embedded engine keeps every page it has read until the file is closed;
// a cache of 256 pages (2 MB) bounds what a large store costs in memory, and
// the system's file cache still serves the pages read again.
constexpr int cPageBuffers = 256;

[[noreturn]] void FailWithStatus(const QString &what, const ISC_STATUS_ARRAY status)
{
    char text[512];
    const ISC_STATUS *vector = status;
    QString message;
    while (fb_interpret(text, sizeof text, &vector))
        message += QString::fromLocal8Bit(text) + QLatin1Char(' ');
    Fail(QStringLiteral("%1: %2").arg(what, message));
}

void CreateFirebirdFile(const QString &path)
{
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    const QByteArray sql = QStringLiteral("CREATE DATABASE '%1' USER 'SYSDBA' PAGE_SIZE 8192 "
                                          "DEFAULT CHARACTER SET UTF8")
                               .arg(path)
                               .toUtf8();
    if (isc_dsql_execute_immediate(status, &db, &tr, 0, sql.constData(), 3, nullptr))
        FailWithStatus(QStringLiteral("cannot create %1").arg(path), status);
    isc_detach_database(status, &db);

    // The cache size is kept in the file's header: every copy of it inherits it.
    const char user[] = "SYSDBA";
    QByteArray dpb;
    dpb.append(char(isc_dpb_version1));
    dpb.append(char(isc_dpb_user_name)).append(char(sizeof user - 1)).append(user, sizeof user - 1);
    dpb.append(char(isc_dpb_set_page_buffers)).append(char(4));
    for (int shift = 0; shift < 32; shift += 8)
        dpb.append(char((cPageBuffers >> shift) & 0xff));
    const QByteArray file = QFile::encodeName(path);
    if (isc_attach_database(status, 0, file.constData(), &db, short(dpb.size()), dpb.constData()))
        FailWithStatus(QStringLiteral("cannot set the page cache of %1").arg(path), status);
    isc_detach_database(status, &db);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    PrepareFirebirdLock();
    const QStringList args = app.arguments();
    if (args.size() < 4)
        Fail(QStringLiteral("usage: plova_mkdb firebird|sqlite OUT file.sql..."));

    const QString kind = args.at(1);
    const QString out = QFileInfo(args.at(2)).absoluteFilePath();
    QDir().mkpath(QFileInfo(out).absolutePath());
    QFile::remove(out);

    QSqlDatabase db;
    if (kind == QLatin1String("firebird")) {
        CreateFirebirdFile(out);
        db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"));
        db.setUserName(QStringLiteral("SYSDBA"));
    } else if (kind == QLatin1String("sqlite")) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    } else {
        Fail(QStringLiteral("unknown kind %1").arg(kind));
    }
    db.setDatabaseName(out);
    if (!db.open())
        Fail(QStringLiteral("cannot open %1: %2").arg(out, db.lastError().text()));

    // Tables must exist before rows go in: Firebird wants DDL committed first.
    for (int i = 3; i < args.size(); ++i) {
        const QStringList statements = ReadStatements(args.at(i));
        db.transaction();
        QSqlQuery query(db);
        for (const QString &statement : statements) {
            if (!query.exec(statement))
                Fail(QStringLiteral("%1: %2\n%3").arg(args.at(i), query.lastError().text(), statement));
        }
        if (!db.commit())
            Fail(QStringLiteral("%1: commit failed: %2").arg(args.at(i), db.lastError().text()));
    }
    db.close();
    return 0;
}
