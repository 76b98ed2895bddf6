// Stand-in for the MACRO shell: shows the rows PLOVA wrote into MACRO's
// database (the run definitions and the substance tables).
#pragma once

#include <QWidget>

class QLabel;
class QTabWidget;
class QTableWidget;

class TfrmMacroShell : public QWidget
{
    Q_OBJECT

public:
    /// Reads `databaseFile` (MACRO's pest_orbik.mdb) at once.
    explicit TfrmMacroShell(const QString &databaseFile, QWidget *parent = nullptr);

    /// Reads the four tables again; the database is open only while reading.
    void Refresh();

    /// The table that shows `tableName` ("run", "applications", "compound", "metab").
    QTableWidget *Table(const QString &tableName) const;
    QString Status() const;

private:
    QString FDatabaseFile;
    QLabel *lblStatus;
    QTabWidget *pgcTables;
};
