// The export options dialog "Create project files": shows the project's
// path and lets the user choose the outputs; the export reads them after OK.
#pragma once

#include <export/tprojectexport.h>

#include <QDialog>

#include <memory>

class TProject;

namespace Ui {
class TfrmProjectFiles;
}

class TfrmProjectFiles : public QDialog
{
    Q_OBJECT

public:
    /// The PRZM and MACRO options are enabled, and checked, as far as
    /// TProjectExport::OfferedOptions offers them for `project`.
    explicit TfrmProjectFiles(const TProject &project, QWidget *parent = nullptr);
    ~TfrmProjectFiles() override;

    /// The four check boxes.
    TExportOptions Options() const;

private:
    std::unique_ptr<Ui::TfrmProjectFiles> ui;
};
