/*
 * Runs the main window: the constructor wires its buttons and menu entries and does the start-up
 * work, each showing by the program checks again which model shells are installed, and the
 * commands open modal dialogs, open documents or start an external shell. Dialogs go through
 * ShowModal, which gives the keyboard back to this window, and shells go through
 * RunShellMinimised, which keeps the window disabled until the shell ends. The commands share the
 * data modules dmPlovaADO and dmMacroADO. The KAVREN run destroys both before the shell starts and
 * builds them again afterwards, so no pointer to them may be kept across it.
 */
#include "tfrmhelp.h"
#include "ui_tfrmhelp.h"

#include <commands/shellinput.h>
#include <db/tdatasingleton.h>
#include <db/tdmplovaado.h>
#include <drav_units/dravactivation.h>
#include <drav_units/tdravinterface.h>
#include <export/tdmmacroado.h>
#include <startup/startup.h>
#include <substances/runstatusrefresh.h>
#include <ui/screenplacement.h>
#include <ui/tapplicationevents.h>
#include <ui/tfrmabout.h>
#include <ui/tfrmdbupdatelog.h>
#include <ui/tfrmdrift.h>
#include <ui/tfrminfo.h>
#include <ui/tfrmintro.h>
#include <ui/tfrmmain2.h>
#include <ui/tfrmorbikwizard.h>
#include <ui/tfrmuserwizard.h>
#include <ui/tfrmversions.h>
#include <util/eplovaerror.h>
#include <util/failurelog.h>
#include <util/files.h>
#include <util/logging.h>
#include <util/messages.h>
#include <util/models.h>
#include <util/opendocument.h>
#include <util/plovadir.h>
#include <util/process.h>
#include <util/shellbutton.h>

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QUrl>

namespace {

// The documents and addresses behind the Help menu (the manual's place is
// TApplicationEvents::HelpUrl's, which F1 uses too). The documents ship in
// the program folder; the web addresses are placeholders until the product
// has its own pages.
const QString cReleaseNotes = QStringLiteral("docs/release-notes.html");
const QString cOrbikWebsite = QStringLiteral("https://orbik.example.org/");
const QString cPlovaWebsite = QStringLiteral("https://plova.example.org/");
const QString cSupportMail = QStringLiteral("mailto:support@example.org?subject=PLOVA");

// Lock files shared with the KAVREN shell.
const QString cKavrenLockFile = QStringLiteral("KAVREN/kavren.lck");
const QString cPlovaLockFile = QStringLiteral("plova.lck");

void ShowShellButton(QPushButton &button, const TShellButton &state)
{
    button.setEnabled(state.Enabled);
    button.setToolTip(state.ToolTip);
}

// Creates the file or cuts an existing one to zero length, so a leftover file is no obstacle. The
// file is closed when the function returns and stays on disk as a marker.
void WriteEmptyFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EPlovaError(QCoreApplication::translate("TfrmHelp", "Cannot create file %1: %2")
                              .arg(path, file.errorString()));
}

} // namespace

TfrmHelp::TfrmHelp(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TfrmHelp>())
{
    ui->setupUi(this);
    // Needs the widgets that setupUi has just created.
    ConnectCommands();
    // Puts the window's centre on the screen's: with 1920 x 1040 available from 0,0 and a window
    // of 800 x 600, 959,519 minus 399,299 gives a top left corner of 560,220. Without a screen the
    // position is left to the system.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // A child of this window, so the hook ends with it.
    qApp->installEventFilter(new TApplicationEvents(this));

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    TNotices notices;
    try {
        notices.ShowAfter([&notices] {
            RunMainWindowCreation([] { return std::make_unique<TfrmDBUpdateLog>(); }, notices);
        });
        // Reached only when the start-up work threw nothing. After a failure the window object
        // still comes into being, so this flag is what tells the two outcomes apart.
        FHelpWasCreatedOK = true;
    } catch (const std::exception &error) {
        ShowErrorBox(ExceptionMessage(error));
    }
    QGuiApplication::restoreOverrideCursor();
}

// The body runs before the members and child widgets are destroyed, so the data singleton goes
// while the window's parts still exist.
TfrmHelp::~TfrmHelp()
{
    TDataSingleton::DestroySingleton();
}

// Only a minimised window is set to its normal state. Raising changes the stacking order and
// activating asks for the keyboard, so both calls are needed.
void TfrmHelp::RestoreOrBringForward()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

// Blocks until the dialog closes and returns its result, which the wizard commands compare with
// QDialog::Accepted.
int TfrmHelp::ShowModal(QDialog &dialog)
{
    const int result = dialog.exec();
    // The window that was active last may have been a box of the dialog's,
    // gone with it: without this the keyboard reaches nothing until a click.
    activateWindow();
    return result;
}

// Takes file paths and addresses alike: an absolute path becomes a file URL, while text with a
// scheme such as mailto: keeps it.
void TfrmHelp::DoShellExecute(const QString &target)
{
    OpenDocument(QUrl::fromUserInput(target, QString(), QUrl::AssumeLocalFile));
}

void TfrmHelp::ShowAbout(bool)
{
    TfrmAbout about(this);
    ShowModal(about);
}

void TfrmHelp::showEvent(QShowEvent *event)
{
    // Only the window's own showing: restoring it from the task bar is not one.
    if (!event->spontaneous())
        FormShow();
    QMainWindow::showEvent(event);
}

// Closes the connection but leaves the data module itself alive. The module can be null here.
// Restoring the cursor does nothing in Qt when no override is set.
void TfrmHelp::closeEvent(QCloseEvent *event)
{
    if (dmPlovaADO)
        dmPlovaADO->CloseDataBasePLOVA();
    QGuiApplication::restoreOverrideCursor();
    event->accept();
}

void TfrmHelp::FormShow()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const TShellButton przm = InstalledShellButton(tr("Start PRZM shell"), ModelShellPath(iPRZM));
    const TShellButton macro = InstalledShellButton(tr("Start Macro shell"), ModelShellPath(iMACRO));
    // Started from the KAVREN shell: that shell already runs.
    const TShellButton kavren
        = KavrenShellButton(tr("Start KAVREN shell"), GetPlovaDataDir() + cKavrenLockFile);
    // The shell's availability is recorded for the rest of the program as well as on the button:
    // without a PRZM shell, iPRZM is set to false and its button is disabled. KAVREN gets only the
    // button state.
    SetModel(iPRZM, przm.Enabled);
    SetModel(iMACRO, macro.Enabled);
    ShowShellButton(*ui->btnPRZM, przm);
    ShowShellButton(*ui->btnMACRO, macro);
    ShowShellButton(*ui->btnKAVREN, kavren);
    ui->pgcMain->setCurrentIndex(0);
    QGuiApplication::restoreOverrideCursor();
}

// To be called once per window: a second call would connect everything twice, and one click would
// then run its handler two times.
void TfrmHelp::ConnectCommands()
{
    // Ctrl+Q, as the desktop's other programs quit.
    ui->actExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(ui->actExit, &QAction::triggered, this, &QWidget::close);
    connect(ui->btnExit, &QPushButton::clicked, this, &QWidget::close);
    // This button only shows a message; the calculator opens from btnDriftCalculator and actDrift
    // below.
    connect(ui->btnDrift, &QPushButton::clicked, this,
            [] { InfoMes(tr("Is done automatically when writing KAVREN input files!")); });

    connect(ui->btnSubstances, &QPushButton::clicked, this, &TfrmHelp::OpenSubstances);
    connect(ui->actSubstances, &QAction::triggered, this, &TfrmHelp::OpenSubstances);
    connect(ui->btnMACRO, &QPushButton::clicked, this, &TfrmHelp::RunMACROShell);
    connect(ui->btnPRZM, &QPushButton::clicked, this, &TfrmHelp::RunPRZMShell);
    connect(ui->btnKAVREN, &QPushButton::clicked, this, &TfrmHelp::RunKAVRENShell);

    // The manual at its top: the same document F1 opens at a window's section.
    const auto openManual = [] {
        OpenDocument(TApplicationEvents::HelpUrl(nullptr));
    };
    connect(ui->btnHelp, &QPushButton::clicked, this, openManual);
    connect(ui->actHelpManual, &QAction::triggered, this, openManual);
    // The file name is appended directly, so GetPlovaDir() has to end with a separator.
    connect(ui->actWhatsNew, &QAction::triggered, this,
            [this] { DoShellExecute(GetPlovaDir() + cReleaseNotes); });
    connect(ui->actOrbikWebsite, &QAction::triggered, this, [this] { DoShellExecute(cOrbikWebsite); });
    connect(ui->actEmailSupport, &QAction::triggered, this, [this] { DoShellExecute(cSupportMail); });
    connect(ui->actPlovaWebsite, &QAction::triggered, this, [this] { DoShellExecute(cPlovaWebsite); });

    connect(ui->btnIntroduction, &QPushButton::clicked, this, [this] {
        TfrmIntro intro(this);
        ShowModal(intro);
    });
    const auto showVersions = [this] {
        TfrmVersions versions(this);
        ShowModal(versions);
    };
    connect(ui->btnVersions, &QPushButton::clicked, this, showVersions);
    connect(ui->actVersions, &QAction::triggered, this, showVersions);
    connect(ui->actAbout, &QAction::triggered, this, [this] { ShowAbout(false); });

    // The numbers select the page TfrmInfo opens with, so they must follow the order of its pages.
    connect(ui->btnScenarios, &QPushButton::clicked, this, [this] { ShowInfo(0); });
    connect(ui->actCrops, &QAction::triggered, this, [this] { ShowInfo(0); });
    connect(ui->actMaps, &QAction::triggered, this, [this] { ShowInfo(1); });
    connect(ui->actWaterbodyTypes, &QAction::triggered, this, [this] { ShowInfo(2); });
    connect(ui->btnDriftCalculator, &QPushButton::clicked, this, &TfrmHelp::ShowDriftCalculator);
    connect(ui->actDrift, &QAction::triggered, this, &TfrmHelp::ShowDriftCalculator);

    connect(ui->btnOrbikWizard, &QPushButton::clicked, this, [this] {
        TfrmOrbikWizard wizard(this);
        // A cancelled wizard leaves the run status as it is; only an accepted one has it updated
        // for all projects.
        if (ShowModal(wizard) == QDialog::Accepted)
            UpdateRunStatusForAllProjects();
    });
    connect(ui->btnUserWizard, &QPushButton::clicked, this, [this] {
        TfrmUserWizard wizard(this);
        if (ShowModal(wizard) == QDialog::Accepted)
            UpdateRunStatusForAllProjects();
    });

    const auto showProjects = [this] {
        TfrmMain2 overview(this);
        ShowModal(overview);
    };
    connect(ui->btnRuns, &QPushButton::clicked, this, showProjects);
    connect(ui->actRuns, &QAction::triggered, this, showProjects);
}

// Does not go through ShowModal, so it activates the window itself. No result is looked at: the
// run status is updated after every visit.
void TfrmHelp::OpenSubstances()
{
    TDRAVInterface::GetSingleton()->OpenUI(QString(), false);
    activateWindow();
    UpdateRunStatusForAllProjects();
}

void TfrmHelp::ShowInfo(int pageIndex)
{
    TfrmInfo info(pageIndex, this);
    ShowModal(info);
}

void TfrmHelp::ShowDriftCalculator()
{
    TfrmDrift drift(*dmPlovaADO, this);
    // Must come before the placement, which uses the dialog's final size.
    drift.FitInto(screen()->availableGeometry());
    // Centred over this window and 21 pixels above it, as long as it then
    // fits on the screen; on a small screen the calculator would reach
    // beyond its bottom edge.
    const QRect wanted(QPoint(qRound(x() + (width() - drift.width()) / 2.0), y() - 21), drift.size());
    drift.move(KeepOnScreen(wanted, screen()->availableGeometry()));
    ShowModal(drift);
}

void TfrmHelp::RunMACROShell()
{
    if (WriteShellInput(WriteMacroSubstances))
        RunShellMinimised(iMACRO, tr("MACRO shell not found: "));
}

void TfrmHelp::RunPRZMShell()
{
    if (WriteShellInput(WritePrzmSubstances))
        RunShellMinimised(iPRZM, tr("PRZM shell not found: "));
}

// Calls the given writer and shows its notices before the shell starts. On an EPlovaError it shows
// the message and returns false, so the caller does not start the shell with incomplete input;
// other exceptions pass through.
bool TfrmHelp::WriteShellInput(TNotices (*write)())
{
    try {
        write().Show();
        return true;
    } catch (const EPlovaError &error) {
        ShowErrorBox(error.Message());
        return false;
    }
}

// The database and library are released before the lock file appears and the shell starts. A shell
// that is not found only brings a warning, so the lock file is removed then too. Rebuilding stands
// after the catch block and therefore also follows a failure.
void TfrmHelp::RunKAVRENShell()
{
    const QString lockFile = GetPlovaDataDir() + cPlovaLockFile;
    try {
        ReleaseDatabaseAndLibrary();
        WriteEmptyFile(lockFile);
        RunShellMinimised(iKAVREN, tr("KAVREN shell not found: "));
        QFile::remove(lockFile);
    } catch (const std::exception &error) {
        ShowErrorBox(ExceptionMessage(error));
    }
    RecreateDatabaseAndLibrary();
}

// Returns only when the shell has ended or could not be started. Disabling the window keeps the
// user from giving a second command meanwhile.
void TfrmHelp::RunShellMinimised(ModelType model, const QString &notFoundText)
{
    setEnabled(false);
    showMinimized();
    const QString program = ModelShellPath(model);
    // A shell works in its folder's writable counterpart, where its files are.
    const QString workingFolder = GetPlovaDataDir() + ModelFolderName(model);
    // The folder has to exist before the shell is started in it.
    ForceDirectories(workingFolder);
    qCDebug(lcShells) << "starting" << program << "in" << workingFolder;
    const bool ran = ExecuteAndWait(program, QString(), workingFolder);
    qCDebug(lcShells) << program << (ran ? "ended" : "could not be started");
    if (!ran)
        Warning(notFoundText + program);
    showNormal();
    setEnabled(true);
}

// Works from the user down to the used: the data module drops its library interface before the
// library is deactivated, and its connection is closed before the module is destroyed. The null
// checks allow a call when no module exists.
void TfrmHelp::ReleaseDatabaseAndLibrary()
{
    if (dmPlovaADO)
        dmPlovaADO->iDrav = nullptr;
    DeactivateDrav();
    if (dmPlovaADO)
        dmPlovaADO->CloseDataBasePLOVA();
    dmPlovaADO.reset();
    dmMacroADO.reset();
    YieldNow();
}

// Builds up in the reverse direction: modules, connection, interface singleton, then the library,
// whose interface is handed to the data module.
void TfrmHelp::RecreateDatabaseAndLibrary()
{
    dmMacroADO = std::make_unique<TdmMacroADO>();
    dmPlovaADO = std::make_unique<TdmPlovaADO>();
    if (dmPlovaADO->Connected()) {
        InfoMes(tr("Already connected"));
        return;
    }
    dmPlovaADO->Connect(TDatabaseStore::Chosen());
    TDRAVInterface::CreateSingleton(QStringLiteral("."));
    TNotices notices;
    notices.ShowAfter([&notices] {
        // The interface is set before the run status is updated, so the update already finds the
        // library in place.
        dmPlovaADO->iDrav = ActivateDrav(GetPlovaDir(), notices);
        UpdateRunStatusForAllProjects();
    });
}
