// The body of the gtest mains: `TApplication` (QGuiApplication for the core's
// tests, QApplication for the windows' tests) on the offscreen platform, also
// when ctest discovers the tests at build time.
#pragma once

#include <gtest/gtest.h>

#include <ibase.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

template<class TApplication> int RunTests(int argc, char *argv[])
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
    TApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Stop the embedded database engine's threads before the process ends,
    // so that the leak check at exit does not race them.
    fb_shutdown(0, fb_shutrsn_app_stopped);
    return result;
}
