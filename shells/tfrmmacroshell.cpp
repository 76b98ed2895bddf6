/*
 * Shows four tables of an SQLite database, one tab per table, with a status line below. The
 * constructor builds the grids and then calls Refresh, which empties them, opens the file
 * read-only, fills them again and drops the connection before it returns. Table() finds a grid by
 * its object name, so the tabs have to exist before the first Refresh.
 */
#include "tfrmmacroshell.h"

#include <shells/querytable.h>

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Each name serves as SQL table name, tab title and the object name that Table() searches for.
const QStringList cTables = {QStringLiteral("run"), QStringLiteral("applications"),
                             QStringLiteral("compound"), QStringLiteral("metab")};
const QString cConnection = QStringLiteral("macro-shell");

} // namespace

TfrmMacroShell::TfrmMacroShell(const QString &databaseFile, QWidget *parent)
    : QWidget(parent)
    , FDatabaseFile(databaseFile)
    , lblStatus(new QLabel(this))
    , pgcTables(new QTabWidget(this))
{
    setWindowTitle(QStringLiteral("MACRO shell"));
    resize(900, 500);
    auto *btnRefresh = new QPushButton(QStringLiteral("&Refresh"), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("Stand-in for the MACRO shell: what PLOVA wrote into %1").arg(databaseFile), this));
    layout->addWidget(pgcTables);
    layout->addWidget(lblStatus);
    layout->addWidget(btnRefresh, 0, Qt::AlignRight);
    for (const QString &name : cTables) {
        auto *table = new QTableWidget(this);
        table->setObjectName(name);
        pgcTables->addTab(table, name);
    }
    connect(btnRefresh, &QPushButton::clicked, this, &TfrmMacroShell::Refresh);
    Refresh();
}

void TfrmMacroShell::Refresh()
{
    // Emptied before the file is looked at, so a failed refresh can't leave old rows under an
    // error message. clear() keeps the row count, hence the second call.
    for (const QString &name : cTables) {
        Table(name)->clear();
        Table(name)->setRowCount(0);
    }
    // SQLite would create a missing file; the database belongs to this shell's installation.
    if (!QFileInfo::exists(FDatabaseFile)) {
        lblStatus->setText(QStringLiteral("MACRO database not found: ") + FDatabaseFile);
        return;
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), cConnection);
        db.setDatabaseName(FDatabaseFile);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            lblStatus->setText(QStringLiteral("Cannot open the MACRO database: ") + db.lastError().text());
        } else {
            QStringList counts;
            for (const QString &name : cTables) {
                // The table names are this shell's own fixed names.
                QSqlQuery query(db);
                // A table that can't be read puts its error text into the status line, and the
                // remaining tables are still shown.
                if (!query.exec(QStringLiteral("SELECT * FROM ") + name)) {
                    counts << name + QStringLiteral(": ") + query.lastError().text();
                    continue;
                }
                FillTable(*Table(name), query);
                counts << QStringLiteral("%1: %2 rows").arg(name).arg(Table(name)->rowCount());
            }
            lblStatus->setText(counts.join(QStringLiteral(", ")));
        }
        db.close();
    }
    // The handle and its queries must be gone before this call, or Qt warns that the connection is
    // still in use; the inner block ends their lifetime.
    QSqlDatabase::removeDatabase(cConnection);
}

QTableWidget *TfrmMacroShell::Table(const QString &tableName) const
{
    return pgcTables->findChild<QTableWidget *>(tableName);
}

QString TfrmMacroShell::Status() const
{
    return lblStatus->text();
}
