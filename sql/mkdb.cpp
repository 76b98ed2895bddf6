// Build-time tool: creates a database file and fills it from SQL text files.
//
//   plova_mkdb firebird OUT.FDB file.sql...   embedded Firebird (the application database)
//   plova_mkdb sqlite   OUT.mdb file.sql...   SQLite (MACRO's desktop database)
//
// The files are read and applied as TSqlScript does (one transaction each); the
// application database then gets the checksums of its reference tables.

#include <db/firebirdlock.h>
#include <db/indexstatistics.h>
#include <db/treferencedata.h>
#include <db/tsqlscript.h>
#include <util/eplovaerror.h>

#include <ibase.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fail(const QString &message)
{
    std::fprintf(stderr, "plova_mkdb: %s\n", qPrintable(message));
    std::exit(1);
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

    try {
        TSqlScript::Apply(db, args.mid(3));
        if (kind == QLatin1String("firebird")) {
            TReferenceData::WriteChecksums(db);
            // The indexes were made on empty tables: their selectivity is that
            // of the rows the files wrote.
            RecomputeIndexStatistics(db);
        }
    } catch (const EPlovaError &error) {
        Fail(error.Message());
    }
    db.close();
    return 0;
}
