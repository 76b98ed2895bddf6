// The MACRO shell stand-in, MACRO/MACRO_Orbik in the program folder.
#include <shells/tfrmmacroshell.h>
#include <util/plovadir.h>

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // PLOVA's program folder is the one above; the database is in its writable counterpart.
    SetPlovaDir(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    TfrmMacroShell window(GetPlovaDataDir() + QStringLiteral("MACRO/pest_orbik.mdb"));
    window.show();
    return QApplication::exec();
}
