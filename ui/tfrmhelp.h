// The main window: a launcher for every other window, document and model shell.
#pragma once

#include <util/models.h>

#include <QMainWindow>

#include <memory>

class QDialog;
class TNotices;

namespace Ui {
class TfrmHelp;
} // namespace Ui

class TfrmHelp : public QMainWindow
{
    Q_OBJECT

public:
    /// Runs the start-up steps (database, schema, connection, projects
    /// directory, ...). A failure is shown at once and leaves
    /// HelpWasCreatedOK() false. Installs the application's wheel hook.
    explicit TfrmHelp(QWidget *parent = nullptr);
    /// Destroys the reference cache.
    ~TfrmHelp() override;

    bool HelpWasCreatedOK() const { return FHelpWasCreatedOK; }

    /// Restores the window when minimised, else brings it forward.
    void RestoreOrBringForward();

    /// Opens a document (a local path), a web page or a mail-to address with
    /// the system's default handler.
    void DoShellExecute(const QString &target);

    /// Shows the about window modally; the flag is not used.
    void ShowAbout(bool);

protected:
    /// The first showing runs FormShow.
    void showEvent(QShowEvent *event) override;
    /// Closes the database connection.
    void closeEvent(QCloseEvent *event) override;

private:
    void ConnectCommands();
    /// Records which shells are installed and enables their buttons.
    void FormShow();

    /// The substance library's own window.
    void OpenSubstances();
    /// Shows `dialog` modally and gives this window the keyboard back afterwards.
    int ShowModal(QDialog &dialog);
    /// The scenario information window on its page `pageIndex`.
    void ShowInfo(int pageIndex);
    /// The drift calculator, centred over this window and 21 pixels above its top.
    void ShowDriftCalculator();
    void RunMACROShell();
    void RunPRZMShell();
    /// Writes a shell's input before it starts; a failure is shown. Whether
    /// the shell may start.
    static bool WriteShellInput(TNotices (*write)());
    /// The hand-over: no database connection and no substance library
    /// while the KAVREN shell runs; everything is built again afterwards,
    /// also when the shell could not be started.
    void RunKAVRENShell();
    /// Disables and minimises the window, runs the shell `executable` of the
    /// program folder's `folder`, working in that folder's writable
    /// counterpart, and waits for it, then restores and
    /// enables the window. A shell that cannot be started is named after
    /// `notFoundText`.
    void RunShellMinimised(ModelType model, const QString &notFoundText);
    void ReleaseDatabaseAndLibrary();
    void RecreateDatabaseAndLibrary();

    std::unique_ptr<Ui::TfrmHelp> ui;
    bool FHelpWasCreatedOK = false;
};
