// The copy-project dialog: shows the project to copy and asks for the new
// project's name and description. Checking and copying are the caller's.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmCopyProject;
}

class TfrmCopyProject : public QDialog
{
    Q_OBJECT

public:
    /// Shows `name` and `description` read-only and proposes "Copy_of_"
    /// followed by each as the new ones.
    TfrmCopyProject(const QString &name, const QString &description, QWidget *parent = nullptr);
    ~TfrmCopyProject() override;

    QString NewName() const;
    QString NewDescription() const;

private:
    std::unique_ptr<Ui::TfrmCopyProject> ui;
};
