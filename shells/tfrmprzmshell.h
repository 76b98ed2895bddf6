// Stand-in for the PRZM shell: shows the project list, the substance
// records and a project's transfer files that PLOVA wrote for PRZM.
#pragma once

#include <shells/tprzmprojectlist.h>

#include <QWidget>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTableWidget;

class TfrmPRZMShell : public QWidget
{
    Q_OBJECT

public:
    /// Reads przm.prj and wpic/chmdat.dat of `przmFolder` at once.
    explicit TfrmPRZMShell(const QString &przmFolder, QWidget *parent = nullptr);

    void Refresh();
    /// Lists the transfer files of the project in row `row` of the project list.
    void ShowProject(int row);
    /// Shows the text of the transfer file in row `row` of the file list.
    void ShowTransferFile(int row);

    QTableWidget *Projects() const { return grdProjects; }
    /// Rows are the record fields, columns the substances.
    QTableWidget *Substances() const { return grdSubstances; }
    QListWidget *TransferFiles() const { return lstTransferFiles; }
    QPlainTextEdit *TransferText() const { return edtTransferFile; }
    QString ProjectStatus() const;
    QString SubstanceStatus() const;

private:
    void ReadProjects();
    void ReadSubstances();

    QString FFolder;
    TPRZMProjectList FProjects;
    QTableWidget *grdProjects;
    QLabel *lblProjects;
    QListWidget *lstTransferFiles;
    QPlainTextEdit *edtTransferFile;
    QTableWidget *grdSubstances;
    QLabel *lblSubstances;
};
