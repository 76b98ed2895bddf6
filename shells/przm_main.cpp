// The PRZM shell stand-in, PRZM/pfsw in the program folder.
#include <shells/tfrmprzmshell.h>

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TfrmPRZMShell window(QCoreApplication::applicationDirPath());
    window.show();
    return QApplication::exec();
}
