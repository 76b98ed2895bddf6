// The PRZM shell stand-in, PRZM/pfsw in the program folder.
#include <shells/tfrmprzmshell.h>
#include <util/plovadir.h>

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // PLOVA's program folder is the one above; the shell files are in its writable counterpart.
    SetPlovaDir(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    TfrmPRZMShell window(GetPlovaDataDir() + QStringLiteral("PRZM/"));
    window.show();
    return QApplication::exec();
}
