/*
 * These tests drive a TfrmKavrenShell window against a private program folder with a real
 * database, and check when it reads that database and how it handles the start and end of PLOVA. A
 * TWindowBeacon under the test's own title makes PLOVA appear to be running, while an executable
 * script named plova in the folder plays the program that the window launches. The window decides
 * in its constructor whether to read the database, so rows, beacon and lock file must be in place
 * before it is built. Starting PLOVA is followed through the QProcess child of the window, the
 * file KAVREN/kavren.lck and the recorded messages.
 */
#include <shells/tfrmkavrenshell.h>
#include <util/twindowbeacon.h>

#include <support/qstringprinter.h>
#include <support/tscriptedmessages.h>
#include <support/ttestprogramfolder.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>

#include <memory>

namespace {

// A title of this test process's own, so that tests running side by side and a
// real PLOVA do not meet.
const QString cPlovaWindowTitle
    = QStringLiteral("ORBIK_PLOVA_M_alpha-test-%1").arg(QCoreApplication::applicationPid());
const QString cCFGuid = QStringLiteral("{6A1D0C2E-0002-4C00-9A00-0000000000B1}");

class TfrmKavrenShellTest : public ::testing::Test
{
protected:
    // The window's lock file is looked for in KAVREN, so the folder has to exist before a test
    // body runs. mkpath also succeeds if the folder is already there.
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(FFolder.File(QStringLiteral("KAVREN")))); }

    /// Runs statements on the application database through a connection of its own.
    QVariant Execute(const QString &sql)
    {
        // Declared outside the inner block because the value must outlive the connection.
        QVariant result;
        {
            // The database and query objects live in this block so that both are gone before
            // removeDatabase runs; Qt warns about a connection still in use otherwise. The checks
            // are EXPECT because ASSERT needs a function returning void.
            QSqlDatabase db
                = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("kavren-test"));
            db.setDatabaseName(FFolder.Database());
            db.setUserName(QStringLiteral("SYSDBA"));
            EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
            // Only the first column of the first row is returned. INSERT and UPDATE statements, or
            // an empty result, give an invalid QVariant.
            if (query.isSelect() && query.next())
                result = query.value(0);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("kavren-test"));
        return result;
    }

    // Writes an executable shell script into the program folder. A failed ASSERT leaves only this
    // helper, not the calling test.
    void WriteScript(const QString &relative, const QString &body)
    {
        QFile file(FFolder.File(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("#!/bin/sh\n" + body + "\n").toUtf8());
        file.close();
        // Without the owner's execute bit QProcess could not start the script.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // An absent file yields "<missing>", which a failed comparison shows as distinct from an empty
    // file. Trimming drops the newline that echo appends.
    QString ReadText(const QString &relative) const
    {
        QFile file(FFolder.File(relative));
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("<missing>");
        return QString::fromUtf8(file.readAll()).trimmed();
    }

    TTestProgramFolder FFolder;
    TScriptedMessages::TGuard FMessages;
};

// One case of the access test: the first two flags set up the surroundings, and DatabaseRead is
// the expected outcome.
struct TPlovaState
{
    const char *Name;
    bool PlovaRuns;
    // Creates plova.lck in the program folder. With PLOVA running, the window reads the database
    // only if this file exists.
    bool PlovaLock;
    bool DatabaseRead;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TPlovaState; failures then print the case name instead of raw bytes.
void PrintTo(const TPlovaState &state, std::ostream *out)
{
    *out << state.Name;
}

class TfrmKavrenShellAccessTest : public TfrmKavrenShellTest,
                                  public ::testing::WithParamInterface<TPlovaState>
{
};

TEST_P(TfrmKavrenShellAccessTest, reads_the_database_only_when_plova_has_released_it_or_does_not_run)
{
    const TPlovaState state = GetParam();
    Execute(QStringLiteral("INSERT INTO CFMETABOLITEUPSTREAMCATCHMENT (CFID, RUNID, SUBSTANCEGUID, "
                           "CORRECTIONFACTOR) VALUES (9001, 1, '%1', 0.125)")
                .arg(cCFGuid));
    const int runs = Execute(QStringLiteral("SELECT count(*) FROM Runs")).toInt();
    // With no runs, a table that was filled could not be told from one left empty.
    ASSERT_GT(runs, 0);
    // Held at test scope so that the beacon keeps listening until after the last check.
    std::unique_ptr<TWindowBeacon> plova;
    if (state.PlovaRuns) {
        plova = std::make_unique<TWindowBeacon>(cPlovaWindowTitle);
        ASSERT_TRUE(plova->Listen());
    }
    if (state.PlovaLock) {
        // Opening for writing creates the file; the QFile closes it at the end of the block, but
        // the file itself stays.
        QFile lock(FFolder.File(QStringLiteral("plova.lck")));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    }

    TfrmKavrenShell window(FFolder.Path(), cPlovaWindowTitle);

    if (state.DatabaseRead) {
        EXPECT_EQ(window.Runs()->rowCount(), runs);
        ASSERT_EQ(window.CorrectionFactors()->rowCount(), 1);
        EXPECT_EQ(window.CorrectionFactors()->item(0, 2)->text(), cCFGuid);
        EXPECT_TRUE(window.Status().startsWith(QStringLiteral("%1 runs, ").arg(runs)))
            << window.Status().toStdString();
    } else {
        EXPECT_EQ(window.Runs()->rowCount(), 0);
        EXPECT_EQ(window.CorrectionFactors()->rowCount(), 0);
        EXPECT_TRUE(window.Status().startsWith(QStringLiteral("PLOVA is running and holds the database.")));
    }
    // The button depends on PLOVA running alone. In the third case the database is read and the
    // button is still disabled.
    EXPECT_EQ(window.StartPlovaButton()->isEnabled(), !state.PlovaRuns);
}

INSTANTIATE_TEST_SUITE_P(
    PlovaStates, TfrmKavrenShellAccessTest,
    ::testing::Values(TPlovaState{"PlovaNotRunning", false, false, true},
                      TPlovaState{"PlovaRunningAndHoldingTheDatabase", true, false, false},
                      TPlovaState{"PlovaRunningTheShell", true, true, true}),
    [](const ::testing::TestParamInfo<TPlovaState> &info) { return std::string(info.param.Name); });

TEST_F(TfrmKavrenShellTest, the_runs_table_shows_the_kavren_columns)
{
    Execute(QStringLiteral("UPDATE Runs SET OptLatEntryModel = 3, LatEntryFile = '00042-C1.p2t', "
                           "EndDistanceEntries = 30 WHERE RunID = 1"));
    TfrmKavrenShell window(FFolder.Path(), cPlovaWindowTitle);
    QTableWidget *runs = window.Runs();
    QStringList headers;
    // Upper-casing makes the lookup independent of the case in which the headers are shown.
    for (int column = 0; column < runs->columnCount(); ++column)
        headers << runs->horizontalHeaderItem(column)->text().toUpper();
    const int latEntryFile = headers.indexOf(QStringLiteral("LATENTRYFILE"));
    const int model = headers.indexOf(QStringLiteral("OPTLATENTRYMODEL"));
    // indexOf gives -1 for an absent column, and item() would then return null, so this must stop
    // the test before the cells are read.
    ASSERT_GE(latEntryFile, 0);
    ASSERT_GE(model, 0);
    ASSERT_GT(runs->rowCount(), 0);
    EXPECT_EQ(runs->item(0, 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(runs->item(0, latEntryFile)->text(), QStringLiteral("00042-C1.p2t"));
    EXPECT_EQ(runs->item(0, model)->text(), QStringLiteral("3"));
}

TEST_F(TfrmKavrenShellTest, starts_plova_with_kavren_lck_present_and_removes_it_when_plova_ends)
{
    // Both paths are relative, so the test also requires that PLOVA is started with the program
    // folder as its working directory.
    WriteScript(QStringLiteral("plova"),
                QStringLiteral("if [ -e KAVREN/kavren.lck ]; then echo present; else echo missing; fi "
                               "> lock-during-plova.txt"));
    TfrmKavrenShell window(FFolder.Path(), cPlovaWindowTitle);
    window.StartPlova();
    auto *process = window.findChild<QProcess *>();
    ASSERT_NE(process, nullptr);
    // The spy counts only signals emitted after its creation. wait runs the event loop for up to
    // 10 seconds and returns false on timeout.
    QSignalSpy finished(process, &QProcess::finished);
    ASSERT_TRUE(finished.wait(10000));

    EXPECT_EQ(ReadText(QStringLiteral("lock-during-plova.txt")), QStringLiteral("present"));
    EXPECT_FALSE(QFileInfo::exists(FFolder.File(QStringLiteral("KAVREN/kavren.lck"))));
    EXPECT_TRUE(window.StartPlovaButton()->isEnabled());
    EXPECT_GT(window.Runs()->rowCount(), 0);
}

TEST_F(TfrmKavrenShellTest, refuses_to_close_while_the_plova_it_started_runs)
{
    // Runs until the test lets it end.
    WriteScript(QStringLiteral("plova"), QStringLiteral("while [ ! -e end-plova ]; do sleep 0.05; done"));
    TfrmKavrenShell window(FFolder.Path(), cPlovaWindowTitle);
    window.show();
    window.StartPlova();
    auto *process = window.findChild<QProcess *>();
    ASSERT_NE(process, nullptr);
    ASSERT_TRUE(process->waitForStarted());
    EXPECT_FALSE(window.StartPlovaButton()->isEnabled());

    // close() returns false when the window rejects the close event; the lock must survive the
    // refusal because PLOVA still runs.
    EXPECT_FALSE(window.close());
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Information")),
              QStringList{QStringLiteral("PLOVA, started from here, still runs. Close PLOVA first.")});
    EXPECT_TRUE(QFileInfo::exists(FFolder.File(QStringLiteral("KAVREN/kavren.lck"))));

    QSignalSpy finished(process, &QProcess::finished);
    // The temporary QFile creates an empty end-plova, which the script sees at its next check,
    // about 0.05 seconds later at most. The spy already exists, so the end cannot be missed.
    QFile(FFolder.File(QStringLiteral("end-plova"))).open(QIODevice::WriteOnly);
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_FALSE(QFileInfo::exists(FFolder.File(QStringLiteral("KAVREN/kavren.lck"))));
    EXPECT_TRUE(window.close());
}

TEST_F(TfrmKavrenShellTest, a_plova_that_cannot_be_started_leaves_no_lock_and_the_runs_shown)
{
    const int runs = Execute(QStringLiteral("SELECT count(*) FROM Runs")).toInt();
    TfrmKavrenShell window(FFolder.Path(), cPlovaWindowTitle);
    // No plova script was written here, so the start fails. The window must then keep no QProcess
    // child, name the full path in a warning and remove its lock.
    window.StartPlova();
    EXPECT_EQ(window.findChild<QProcess *>(), nullptr);
    EXPECT_EQ(
        FMessages->Texts(QStringLiteral("Warning")),
        QStringList{QStringLiteral("PLOVA could not be started: ") + FFolder.File(QStringLiteral("plova"))});
    EXPECT_FALSE(QFileInfo::exists(FFolder.File(QStringLiteral("KAVREN/kavren.lck"))));
    EXPECT_TRUE(window.StartPlovaButton()->isEnabled());
    EXPECT_EQ(window.Runs()->rowCount(), runs);
}

} // namespace
