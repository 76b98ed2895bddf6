// The runs and applications editor: the application pattern of every run of
// one project, with the applications of the current run below. It works on
// its own copies of the runs; only "Save" stores them.
#pragma once

#include <commands/trunseditor.h>

#include <QDialog>
#include <QStringList>
#include <QVector>

#include <memory>

class QModelIndex;
class QPrinter;
class QTableView;
class TApplicationGridModel;
class TPickListDelegate;
class TRunGridModel;

namespace Ui {
class TfrmRuns2;
}

class TfrmRuns2 : public QDialog
{
    Q_OBJECT

public:
    /// Builds the grids and the two application-method pick lists. The
    /// runs of the project are loaded when the window is first shown.
    explicit TfrmRuns2(int projectID, QWidget *parent = nullptr);
    ~TfrmRuns2() override;

    /// Before the window is shown: a single-application project keeps the
    /// number of applications and the interval of its runs.
    void SetSingleAppicationsProject(bool value) { FSingleAppicationsProject = value; }

    /// Runs or applications were changed and not saved.
    bool Modified() const { return FEditor.Modified(); }

    /// Prints the window's image, landscape and scaled to the page, without
    /// the "Print" button; the printer is left in portrait.
    void PrintWindow(QPrinter &printer);

    /// "Close", Escape and the window's close control: asks to save first
    /// when something was changed.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    /// Loads the runs of the project and shows the first.
    void OpenRuns();
    /// The columns to their contents and pick lists, once the runs are
    /// loaded; the widths stay from then on.
    void FitColumns();
    void FillApplicationGrid();
    /// Makes the run of grid row `row` current (none for -1): pick lists,
    /// application grid and substance caption follow it.
    void UpdateRow(int row);
    void RunCellEntered(int row, int column, int previousRow, int previousColumn);
    void SelectRunCell(int row, int column);
    void RestoreRunCell(int row, int column);
    /// After a refused edit: the focus goes back to the refused cell.
    void KeepFocusIn(QTableView *grid, const QModelIndex &index);
    /// Shows "All Runs are saved"; false when nothing was stored (shown).
    bool Save();

    void btnCopyClick();
    void btnDefaultClick();
    void btnPrintClick();

    std::unique_ptr<Ui::TfrmRuns2> ui;
    const int FProjectID;
    TRunsEditor FEditor;
    // Declared after the editor they read: they go before it.
    std::unique_ptr<TRunGridModel> FRunModel;
    std::unique_ptr<TApplicationGridModel> FApplicationModel;
    TPickListDelegate *FRunDelegate = nullptr;
    TPickListDelegate *FApplicationDelegate = nullptr;
    /// The method pick lists of air-blast crops and of all other crops.
    QStringList AppMeth_AirBlast;
    QStringList AppMeth_Groundspray;
    /// Index of the current run; -1 for none.
    int currentRun = -1;
    bool FSingleAppicationsProject = false;
    /// False after a refused edit: the next attempt to leave the row is refused.
    bool AllowRowChange = true;
    /// Set while the window itself fills the grids or moves their cursor.
    bool FUpdating = false;
    bool FShown = false;
};
