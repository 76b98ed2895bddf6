// The MACRO shell stand-in, MACRO/MACRO_Orbik in the program folder.
#include <shells/tfrmmacroshell.h>

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TfrmMacroShell window(QCoreApplication::applicationDirPath() + QStringLiteral("/pest_orbik.mdb"));
    window.show();
    return QApplication::exec();
}
