// The KAVREN shell stand-in, KAVREN/KAVREN_GUI in the program folder. It
// announces itself as "KAVREN_GUI", which PLOVA's start looks for.
#include <db/firebirdlock.h>
#include <shells/tfrmkavrenshell.h>
#include <ui/tqtmessageservice.h>
#include <util/messages.h>
#include <util/plovadir.h>
#include <util/twindowbeacon.h>

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    InstallMessageService(std::make_unique<TQtMessageService>());
    const QString title = QStringLiteral("KAVREN_GUI");
    if (TWindowBeacon::RestoreOrBringForward(title))
        return 0;
    // The program folder first: its engine configuration is the shell's too.
    SetPlovaDir(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    // The same lock folder and engine mode as PLOVA's.
    PrepareFirebirdLock();
    TWindowBeacon beacon(title);
    beacon.Listen();

    TfrmKavrenShell window(GetPlovaDir(), QStringLiteral("ORBIK_PLOVA_M_alpha"));
    QObject::connect(&beacon, &TWindowBeacon::RaiseRequested, &window, [&window] {
        if (window.isMinimized())
            window.showNormal();
        window.raise();
        window.activateWindow();
    });
    window.show();
    return QApplication::exec();
}
