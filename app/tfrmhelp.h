// The main window: a launcher for every other window, document and model shell.
#pragma once

#include <QMainWindow>

#include <memory>

namespace Ui {
class TfrmHelp;
}

class TfrmHelp : public QMainWindow
{
    Q_OBJECT

public:
    /// Runs the start-up steps (database, schema, connection, projects
    /// directory, ...). A failure is shown at once and leaves
    /// HelpWasCreatedOK() false.
    explicit TfrmHelp(QWidget *parent = nullptr);
    /// Destroys the reference cache.
    ~TfrmHelp() override;

    bool HelpWasCreatedOK() const { return FHelpWasCreatedOK; }

    /// Restores the window when minimised, else brings it forward.
    void RestoreOrBringForward();

protected:
    /// Closes the database connection.
    void closeEvent(QCloseEvent *event) override;

private:
    void ConnectCommands();

    std::unique_ptr<Ui::TfrmHelp> ui;
    bool FHelpWasCreatedOK = false;
};
