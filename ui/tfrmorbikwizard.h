// The ORBIK wizard: a new project of one substance and one crop, with every
// predefined scenario that grows the crop, for all three waterbody types.
#pragma once

#include <QDialog>

#include <memory>

class TProject;
class TProjectWizardFields;

namespace Ui {
class TfrmOrbikWizard;
}

class TfrmOrbikWizard : public QDialog
{
    Q_OBJECT

public:
    /// Shows the projects directory, fills the substance and crop pick
    /// lists (first entries selected) and makes the name field active.
    explicit TfrmOrbikWizard(QWidget *parent = nullptr);
    ~TfrmOrbikWizard() override;

private:
    /// Checks the name, fills the project from the choices and saves it
    /// with its runs; closes with OK when that succeeded.
    void btnCreateRunsClick();

    std::unique_ptr<Ui::TfrmOrbikWizard> ui;
    std::unique_ptr<TProject> FProject;
    std::unique_ptr<TProjectWizardFields> FFields;
};
