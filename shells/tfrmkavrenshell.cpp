/*
 * Shows three query results from the application database in tables and can start PLOVA as a child
 * process. Refresh decides whether the database may be read now; if so, ReadTables opens a
 * connection, fills the tables and drops the connection again. FPlova is the shared state: it is
 * set from StartPlova until PlovaEnded, and meanwhile it disables the start button, blocks closing
 * and marks the lock file as this window's own.
 */
#include "tfrmkavrenshell.h"

#include <db/tdatabasestore.h>
#include <shells/querytable.h>
#include <util/files.h>
#include <util/messages.h>
#include <util/plovadir.h>
#include <util/twindowbeacon.h>

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <unistd.h>

namespace {

// The left join keeps runs whose project is missing; their Project cell is then empty.
const QString cRunsSql = QStringLiteral(
    "SELECT r.RunID, p.Caption AS Project, r.Caption AS Run, r.OptTimStp, r.TimestepSediment, "
    "r.TimStpWat, r.TimestepHydrology, r.OptSimHydrology, r.OptLatEntryModel, r.OptDelTimPrn, "
    "r.OptLoadingHourDay, r.InitialConcWL, r.nrOfHydrologyCurves, r.LatEntryFile, r.StartDate, "
    "r.EndDate, r.ThicknessSedimentOutput, r.StartDistanceEntries, r.EndDistanceEntries, "
    "r.RatioUpstreamBound, r.optInputUpstreamBound, r.RatioInfiltration, r.ThicknessSedEroAdded, "
    "r.FraMetForDraRnfUps "
    "FROM Runs r LEFT JOIN Projects p ON p.ProjectID = r.ProjectID ORDER BY r.RunID");
// Applications belong to a scheme, not to a run, so they repeat for each run using it: two runs
// sharing a scheme of three applications give six rows.
const QString cApplicationsSql = QStringLiteral(
    "SELECT r.RunID, a.ApplicationNr, a.Rate, a.DriftPerc, a.OrbikPrzmCAMTypeID, "
    "a.OrbikPrzmApplicationMethodID, a.OrbikPrzmDepi "
    "FROM AbsoluteApplications a JOIN Runs r ON r.ApplicationSchemeID = a.ApplicationsSchemeID "
    "ORDER BY r.RunID, a.ApplicationNr");
const QString cCorrectionFactorsSql
    = QStringLiteral("SELECT CFID, RUNID, SUBSTANCEGUID, CORRECTIONFACTOR FROM CFMETABOLITEUPSTREAMCATCHMENT "
                     "ORDER BY RUNID, CFID");

int NextConnectionNumber()
{
    static int number = 0;
    return ++number;
}

} // namespace

// FProgramFolder gets its trailing slash here because paths are built by plain appending.
// FDataFolder is computed from it, so it must stay declared after it in the class.
TfrmKavrenShell::TfrmKavrenShell(const QString &programFolder, const QString &plovaWindowTitle,
                                 QWidget *parent)
    : QWidget(parent)
    , FProgramFolder(programFolder.endsWith(QLatin1Char('/')) ? programFolder
                                                              : programFolder + QLatin1Char('/'))
    , FDataFolder(WritableCounterpart(FProgramFolder))
    , FPlovaWindowTitle(plovaWindowTitle)
    , FConnectionName(QStringLiteral("kavren-shell-%1").arg(NextConnectionNumber()))
    , lblStatus(new QLabel(this))
    , btnStartPlova(new QPushButton(QStringLiteral("Start &PLOVA"), this))
    , grdRuns(new QTableWidget(this))
    , grdApplications(new QTableWidget(this))
    , grdCorrectionFactors(new QTableWidget(this))
{
    setWindowTitle(QStringLiteral("KAVREN_GUI"));
    resize(1000, 560);
    lblStatus->setWordWrap(true);
    auto *pages = new QTabWidget(this);
    pages->addTab(grdRuns, QStringLiteral("Runs"));
    pages->addTab(grdApplications, QStringLiteral("Applications"));
    pages->addTab(grdCorrectionFactors, QStringLiteral("Correction factors"));

    auto *btnRefresh = new QPushButton(QStringLiteral("&Refresh"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnStartPlova);
    buttons->addStretch();
    buttons->addWidget(btnRefresh);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("Stand-in for the KAVREN shell: what PLOVA wrote for KAVREN into %1")
                       .arg(Store().Database()),
                   this));
    layout->addWidget(pages);
    layout->addWidget(lblStatus);
    layout->addLayout(buttons);

    connect(btnRefresh, &QPushButton::clicked, this, &TfrmKavrenShell::Refresh);
    connect(btnStartPlova, &QPushButton::clicked, this, &TfrmKavrenShell::StartPlova);
    // Comes last because it needs the finished tables, button and label.
    Refresh();
}

TfrmKavrenShell::~TfrmKavrenShell()
{
    // A set FPlova means that this window wrote the lock; a lock written by another is left alone.
    if (FPlova)
        QFile::remove(KavrenLockFile());
}

void TfrmKavrenShell::Refresh()
{
    for (QTableWidget *table : {grdRuns, grdApplications, grdCorrectionFactors}) {
        // clear() removes cells and headers but keeps the table's dimensions, so both counts are
        // reset too.
        table->clear();
        table->setRowCount(0);
        table->setColumnCount(0);
    }
    // FPlova is tested as well because a PLOVA that has just been started may not have its beacon
    // yet.
    const bool plovaRuns = FPlova || TWindowBeacon::Exists(FPlovaWindowTitle);
    btnStartPlova->setEnabled(!plovaRuns);
    if (plovaRuns && !QFileInfo::exists(FDataFolder + QStringLiteral("plova.lck"))) {
        lblStatus->setText(QStringLiteral("PLOVA is running and holds the database. Start KAVREN "
                                          "from PLOVA to see its input."));
        return;
    }
    ReadTables();
}

void TfrmKavrenShell::ReadTables()
{
    {
        // The inner block ends the life of `db` and the queries before removeDatabase, which Qt
        // requires for a connection to be removed properly.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), FConnectionName);
        Store().ApplyTo(db);
        if (!db.open()) {
            lblStatus->setText(QStringLiteral("Cannot open the database: ") + db.lastError().text());
        } else {
            // A failing query does not stop the others: its table stays empty and its error text
            // replaces the counts in the status line.
            QStringList problems;
            const QList<QPair<QTableWidget *, QString>> reads
                = {{grdRuns, cRunsSql},
                   {grdApplications, cApplicationsSql},
                   {grdCorrectionFactors, cCorrectionFactorsSql}};
            for (const auto &[table, sql] : reads) {
                QSqlQuery query(db);
                query.setForwardOnly(true);
                if (query.exec(sql))
                    FillTable(*table, query);
                else
                    problems << query.lastError().text();
            }
            lblStatus->setText(problems.isEmpty()
                                   ? QStringLiteral("%1 runs, %2 applications, %3 correction factors")
                                         .arg(grdRuns->rowCount())
                                         .arg(grdApplications->rowCount())
                                         .arg(grdCorrectionFactors->rowCount())
                                   : problems.join(QLatin1Char('\n')));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(FConnectionName);
}

TDatabaseStore TfrmKavrenShell::Store() const
{
    // PLOVA's settings choose a team store; the file is the one beside our
    // program folder.
    const TDatabaseStore chosen = TDatabaseStore::Chosen();
    return chosen.IsServer() ? chosen
                             : TDatabaseStore::Embedded(FDataFolder + QStringLiteral("data/PLOVA.FDB"));
}

void TfrmKavrenShell::StartPlova()
{
    const QString program = FProgramFolder + QStringLiteral("plova");
    if (!QFileInfo(program).isExecutable()) {
        Warning(QStringLiteral("PLOVA could not be started: ") + program);
        return;
    }
    // The lock is written before the process starts, so it is in place from PLOVA's first moment.
    // If it cannot be created, PLOVA is not started.
    QFile lock(KavrenLockFile());
    ForceDirectories(QFileInfo(lock).absolutePath());
    if (!lock.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Warning(QStringLiteral("Cannot create %1: %2").arg(lock.fileName(), lock.errorString()));
        return;
    }
    lock.close();
    // A child, not detached: its end is what removes the lock.
    FPlova = new QProcess(this);
    FPlova->setProgram(program);
    FPlova->setWorkingDirectory(FProgramFolder);
    FPlova->setProcessChannelMode(QProcess::ForwardedChannels);
    // The database engine keeps its lock and trace files open without
    // close-on-exec; PLOVA's own engine must not inherit them.
    FPlova->setChildProcessModifier([] { close_range(3, ~0U, CLOSE_RANGE_CLOEXEC); });
    connect(FPlova, &QProcess::finished, this, &TfrmKavrenShell::PlovaEnded);
    // Qt emits no finished signal when a process fails to start, so the clean-up is called here.
    // Other errors, such as a crash, are left to finished; handling them here too would run
    // PlovaEnded a second time with FPlova already null.
    connect(FPlova, &QProcess::errorOccurred, this, [this, program](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            Warning(QStringLiteral("PLOVA could not be started: ") + program);
            PlovaEnded();
        }
    });
    FPlova->start();
    // FPlova is set by now, so this disables the start button and empties the tables unless
    // plova.lck exists.
    Refresh();
}

void TfrmKavrenShell::PlovaEnded()
{
    QFile::remove(KavrenLockFile());
    // This runs inside a signal of the process object itself, so deletion has to wait for the
    // event loop. FPlova must be null before Refresh, which would otherwise still count PLOVA as
    // running.
    FPlova->deleteLater();
    FPlova = nullptr;
    Refresh();
}

QString TfrmKavrenShell::KavrenLockFile() const
{
    return FDataFolder + QStringLiteral("KAVREN/kavren.lck");
}

QString TfrmKavrenShell::Status() const
{
    return lblStatus->text();
}

void TfrmKavrenShell::closeEvent(QCloseEvent *event)
{
    if (FPlova) {
        InfoMes(QStringLiteral("PLOVA, started from here, still runs. Close PLOVA first."));
        event->ignore();
        return;
    }
    event->accept();
}
