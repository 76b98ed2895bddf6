/*
 * These tests check that a TfrmMacroShell window shows the rows of a MACRO database file and
 * reports row counts in its status. Rows go in through a separate SQLite connection that is closed
 * before the window is built on the same path. A second test gives a path with no file, where the
 * window must name the path and leave the disk unchanged.
 */
#include <shells/tfrmmacroshell.h>

#include <support/qstringprinter.h>
#include <support/ttestprogramfolder.h>

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>

namespace {

class TfrmMacroShellTest : public ::testing::Test
{
protected:
    // The file carries the .mdb extension but is opened with the QSQLITE driver.
    QString DatabaseFile() const { return FFolder.File(QStringLiteral("MACRO/pest_orbik.mdb")); }

    // Rows as PLOVA's export and substance step write them.
    void WriteRows()
    {
        {
            // The block ends the lifetime of database and query before removeDatabase, which
            // expects the connection to be out of use.
            QSqlDatabase db
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("macro-test"));
            db.setDatabaseName(DatabaseFile());
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            // Adjacent literals join into one statement and a comma starts the next, so the list
            // holds five statements. They are only INSERTs, so the tables must already exist in
            // the folder's database file.
            for (const char *sql : // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one statement
                 {"INSERT INTO run (runid, first_day, last_day, num_apps, min_int, app_method, compound, "
                  "cropname, text_info, location, pathinout, projectname, projectID) VALUES (42, 100, 160, "
                  "2, "
                  "14, 0, 'ExampleB', 'Cereals, winter', 'Example', 'D1', '/p/MACRO/cereals', 'Example', 7)",
                  "INSERT INTO applications (RunID, ApplicationNr, Dose) VALUES (42, 1, 500)",
                  "INSERT INTO applications (RunID, ApplicationNr, Dose) VALUES (42, 2, 250)",
                  "INSERT INTO compound (name, inform, koc) VALUES ('ExampleB', 'Example B', 60)",
                  "INSERT INTO metab (name, inform, fconvert) VALUES ('ExampleB-M1', 'ExampleB', 0.8)"})
                ASSERT_TRUE(query.exec(QString::fromLatin1(sql))) << query.lastError().text().toStdString();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("macro-test"));
    }

    /// The texts of one table row.
    static QStringList Row(const QTableWidget &table, int row)
    {
        QStringList texts;
        for (int column = 0; column < table.columnCount(); ++column)
            texts << table.item(row, column)->text();
        return texts;
    }

    TTestProgramFolder FFolder;
};

TEST_F(TfrmMacroShellTest, shows_the_run_application_and_substance_rows)
{
    WriteRows();
    TfrmMacroShell window(DatabaseFile());

    QTableWidget *runs = window.Table(QStringLiteral("run"));
    ASSERT_EQ(runs->rowCount(), 1);
    // The expected texts follow the column order of the INSERT, and "Cereals, winter" stays one
    // cell despite its comma. The outer parentheses keep the macro from splitting the list at its
    // commas.
    EXPECT_EQ(Row(*runs, 0), (QStringList{"42", "100", "160", "2", "14", "0", "ExampleB", "Cereals, winter",
                                          "Example", "D1", "/p/MACRO/cereals", "Example", "7"}));
    QTableWidget *applications = window.Table(QStringLiteral("applications"));
    ASSERT_EQ(applications->rowCount(), 2);
    // Row 1 is the second application, with dose 250.
    EXPECT_EQ(Row(*applications, 1), (QStringList{"42", "2", "250"}));
    EXPECT_EQ(window.Table(QStringLiteral("compound"))->item(0, 0)->text(), QStringLiteral("ExampleB"));
    EXPECT_EQ(window.Table(QStringLiteral("metab"))->item(0, 1)->text(), QStringLiteral("ExampleB"));
    EXPECT_EQ(window.Status(),
              QStringLiteral("run: 1 rows, applications: 2 rows, compound: 1 rows, metab: 1 rows"));
}

TEST_F(TfrmMacroShellTest, a_missing_database_is_named_and_not_created)
{
    const QString missing = FFolder.File(QStringLiteral("MACRO/missing.mdb"));
    TfrmMacroShell window(missing);
    EXPECT_EQ(window.Status(), QStringLiteral("MACRO database not found: ") + missing);
    EXPECT_EQ(window.Table(QStringLiteral("run"))->rowCount(), 0);
    // SQLite creates an absent file when it opens one for writing, so merely trying to open the
    // path could leave an empty database behind.
    EXPECT_FALSE(QFileInfo::exists(missing));
}

} // namespace
