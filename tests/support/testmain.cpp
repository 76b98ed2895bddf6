// gtest main for every PLOVA test executable: a QApplication on the
// offscreen platform (also when ctest discovers the tests at build time).
#include <gtest/gtest.h>

#include <ibase.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Each test process locks its databases in a folder of its own: hundreds
    // of short-lived processes attaching to and tearing down one shared lock
    // table at once is not what the embedded engine is made for. Child
    // processes (the model shells) inherit the folder.
    QTemporaryDir lockFolder(QDir::tempPath() + QStringLiteral("/plova-test-lock-XXXXXX"));
    if (lockFolder.isValid())
        qputenv("FIREBIRD_LOCK", QFile::encodeName(lockFolder.path()));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Stop the embedded database engine's threads before the process ends,
    // so that the leak check at exit does not race them.
    fb_shutdown(0, fb_shutrsn_app_stopped);
    return result;
}
