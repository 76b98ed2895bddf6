// Stand-in for the KAVREN shell: shows the runs' KAVREN settings, their
// applications and the upstream correction factors that PLOVA wrote into
// the application database, and can start PLOVA.
//
// The database file is PLOVA's too. This window opens it only to read, and
// only while PLOVA has released it (plova.lck in the writable data folder) or
// PLOVA does not run; it closes it again at once.
#pragma once

#include <db/tdatabasestore.h>

#include <QWidget>

class QLabel;
class QProcess;
class QPushButton;
class QTableWidget;

class TfrmKavrenShell : public QWidget
{
    Q_OBJECT

public:
    /// `programFolder` holds plova; data/PLOVA.FDB and the lock files are in
    /// its writable counterpart (WritableCounterpart); a running
    /// PLOVA answers to `plovaWindowTitle` (TWindowBeacon). Reads at once.
    TfrmKavrenShell(const QString &programFolder, const QString &plovaWindowTitle, QWidget *parent = nullptr);
    /// Removes KAVREN/kavren.lck when this window wrote it.
    ~TfrmKavrenShell() override;

    /// Reads the tables again when plova.lck exists or no PLOVA runs;
    /// otherwise empties them and says why. Start PLOVA is offered only
    /// while no PLOVA runs.
    void Refresh();
    /// Writes KAVREN/kavren.lck and starts PLOVA; the lock goes when PLOVA ends.
    void StartPlova();

    QTableWidget *Runs() const { return grdRuns; }
    QTableWidget *Applications() const { return grdApplications; }
    QTableWidget *CorrectionFactors() const { return grdCorrectionFactors; }
    QPushButton *StartPlovaButton() const { return btnStartPlova; }
    QString Status() const;

protected:
    /// Refused while the PLOVA started from here runs: closing would end it.
    void closeEvent(QCloseEvent *event) override;

private:
    /// The team store of the settings, else the file in the data folder.
    TDatabaseStore Store() const;
    void ReadTables();
    void PlovaEnded();
    QString KavrenLockFile() const;

    QString FProgramFolder;
    /// Where the database and the lock files are: the program folder's
    /// writable counterpart.
    QString FDataFolder;
    QString FPlovaWindowTitle;
    QString FConnectionName;
    QProcess *FPlova = nullptr;
    QLabel *lblStatus;
    QPushButton *btnStartPlova;
    QTableWidget *grdRuns;
    QTableWidget *grdApplications;
    QTableWidget *grdCorrectionFactors;
};
