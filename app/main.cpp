// Entry of PLOVA: refuses to run beside a running copy or an independently
// running KAVREN shell, creates the process-wide objects in order and runs
// the message loop.
#include <db/firebirdlock.h>
#include <db/tdmplovaado.h>
#include <drav_units/tdravinterface.h>
#include <export/tdmmacroado.h>
#include <ui/tfrmhelp.h>
#include <ui/tfrmwait.h>
#include <ui/tplovaapplication.h>
#include <ui/tqtmessageservice.h>
#include <ui/tterminationhandler.h>
#include <ui/ttranslations.h>
#include <util/eplovaerror.h>
#include <util/logging.h>
#include <util/messages.h>
#include <util/plovadir.h>
#include <util/process.h>
#include <util/regionalsettings.h>
#include <util/registry.h>
#include <util/twindowbeacon.h>

#include <QFileInfo>

#include <cstdio>

namespace {

const QString cOwnWindowTitle = QStringLiteral("ORBIK_PLOVA_M_alpha");
const QString cKavrenWindowTitle = QStringLiteral("KAVREN_GUI");

// A start from a terminal would otherwise end without a word.
void ReportRunningCopy()
{
    std::fputs("PLOVA is already running for this user: its window was brought to the front.\n", stderr);
}

int RunPlova(TWindowBeacon &beacon)
{
    TDRAVInterface::CreateSingleton(QStringLiteral("."));
    dmPlovaADO = std::make_unique<TdmPlovaADO>();
    dmMacroADO = std::make_unique<TdmMacroADO>();
    TfrmHelp frmHelp;
    if (!frmHelp.HelpWasCreatedOK())
        throw EPlovaError(QString());
    QObject::connect(&beacon, &TWindowBeacon::RaiseRequested, &frmHelp, &TfrmHelp::RestoreOrBringForward);
    TTerminationHandler termination;
    QObject::connect(&termination, &TTerminationHandler::TerminationRequested, &frmHelp, &QWidget::close);
    frmHelp.show();
    qCDebug(lcStartup) << "main window shown";
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    // Before any password is read.
    KeepOutOfCoreDumps();
    TPlovaApplication app(argc, argv);
    // Before the first text is made; numbers in files stay "." whatever the language.
    const TTranslations translations(QLocale::system());
    InstallMessageService(std::make_unique<TQtMessageService>());
    TfrmWait::InstallAsProgress();

    if (TWindowBeacon::RestoreOrBringForward(cOwnWindowTitle)) {
        ReportRunningCopy();
        return 0;
    }
    if (TWindowBeacon::Exists(cKavrenWindowTitle)
        && !QFileInfo::exists(GetPlovaDataDir() + QStringLiteral("KAVREN/kavren.lck"))) {
        Warning(QCoreApplication::translate("main", "KAVREN is already running. First stop KAVREN or "
                                                    "start PLOVA from KAVREN shell."));
        return 0;
    }

    SetRegionalSettings();
    QApplication::setApplicationName(QStringLiteral("ORBIK_PLOVA"));
    SetMachineSettingsFolder(GetPlovaDir() + QStringLiteral("settings"));
    PrepareFirebirdLock();
    qCDebug(lcStartup) << "program folder" << GetPlovaDir() << "data folder" << GetPlovaDataDir();

    // Listen before the database is touched, so that a second start finds this one.
    TWindowBeacon beacon(cOwnWindowTitle);
    switch (beacon.ListenOrReport()) {
    case TWindowBeacon::TClaim::Listening:
        break;
    case TWindowBeacon::TClaim::AnotherRuns:
        ReportRunningCopy();
        return 0;
    case TWindowBeacon::TClaim::Failed:
        return 1;
    }

    int result = 1;
    try {
        result = RunPlova(beacon);
    } catch (const std::exception &error) {
        ShowErrorBox(QCoreApplication::translate("main", "Unable to start Plova, ") + ExceptionMessage(error)
                     + QLatin1Char('"'));
    }
    dmMacroADO.reset();
    dmPlovaADO.reset();
    TDRAVInterface::DestroySingleton();
    return result;
}
