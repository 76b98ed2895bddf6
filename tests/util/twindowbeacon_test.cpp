/*
 * Checks how a running program announces itself under a window title and how a later start finds
 * it and asks it to come forward. The first two tests use the runtime folder the environment
 * gives; the fixture's tests point XDG_RUNTIME_DIR at a fresh temporary folder, so their sockets
 * and leftovers stay there. In most tests the listener and the caller share one process, so the
 * raise request is awaited with QSignalSpy::wait, which runs the event loop meanwhile.
 */
#include <util/twindowbeacon.h>

#include <util/eplovaerror.h>

#include <support/filemode.h>
#include <support/tscriptedmessages.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// The process id keeps test programs that run at the same time apart, while every call within one
// process gives the same title: process 4711 uses "PLOVA_TEST_4711" throughout.
QString TestTitle()
{
    return QStringLiteral("PLOVA_TEST_%1").arg(QCoreApplication::applicationPid());
}

} // namespace

TEST(TWindowBeaconTest, a_listening_window_is_found_and_asked_to_come_forward)
{
    const QString title = TestTitle();
    EXPECT_FALSE(TWindowBeacon::Exists(title));

    TWindowBeacon beacon(title);
    ASSERT_TRUE(beacon.Listen());
    // The spy is attached before the request goes out, since it records only what is emitted after
    // its construction.
    QSignalSpy raised(&beacon, &TWindowBeacon::RaiseRequested);
    EXPECT_TRUE(TWindowBeacon::RestoreOrBringForward(title));
    EXPECT_TRUE(raised.wait(2000));

    TWindowBeacon second(title);
    EXPECT_FALSE(second.Listen()) << "a second program took the name of a running one";
}

TEST(TWindowBeaconTest, nobody_answers_for_a_title_nobody_listens_on)
{
    EXPECT_FALSE(TWindowBeacon::RestoreOrBringForward(QStringLiteral("PLOVA_TEST_NOBODY")));
}

// The socket lives in the user's runtime folder, out of other users' reach.
class TWindowBeaconRuntimeFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FRuntime.isValid());
        FSaved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(FRuntime.path()));
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", FSaved); }

    // Deletes the folder and what is left in it when the fixture object is destroyed, which is
    // after TearDown has run.
    QTemporaryDir FRuntime;
    QByteArray FSaved;
    TScriptedMessages::TGuard FMessages;
};

TEST_F(TWindowBeaconRuntimeFolder, listens_on_a_socket_there)
{
    const QString socket = TWindowBeacon::SocketPath(TestTitle());
    EXPECT_EQ(QFileInfo(socket).absolutePath(), QFileInfo(FRuntime.path()).absoluteFilePath());

    TWindowBeacon beacon(TestTitle());
    ASSERT_TRUE(beacon.Listen());
    // Read and write for the owner, nothing for group and others.
    EXPECT_EQ(FileMode(socket), 0600);
    EXPECT_TRUE(TWindowBeacon::Exists(TestTitle()));
}

TEST_F(TWindowBeaconRuntimeFolder, takes_over_the_name_a_crashed_program_left)
{
    // An ordinary empty file at the socket's path: the name is occupied, yet nobody answers behind
    // it.
    QFile leftover(TWindowBeacon::SocketPath(TestTitle()));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();

    TWindowBeacon beacon(TestTitle());
    EXPECT_EQ(beacon.Claim(), TWindowBeacon::TClaim::Listening);
    EXPECT_TRUE(TWindowBeacon::Exists(TestTitle()));
    EXPECT_TRUE(FMessages->Texts().isEmpty());
}

TEST_F(TWindowBeaconRuntimeFolder, a_start_beside_a_running_program_brings_that_one_forward_silently)
{
    TWindowBeacon running(TestTitle());
    ASSERT_TRUE(running.Listen());
    QSignalSpy raised(&running, &TWindowBeacon::RaiseRequested);

    TWindowBeacon second(TestTitle());
    EXPECT_EQ(second.Claim(), TWindowBeacon::TClaim::AnotherRuns);
    EXPECT_TRUE(raised.wait(2000));
    EXPECT_TRUE(FMessages->Texts().isEmpty());
    EXPECT_TRUE(TWindowBeacon::Exists(TestTitle())) << "the running program lost its name";
}

TEST_F(TWindowBeaconRuntimeFolder, a_second_start_of_plova_brings_the_first_forward_and_says_so)
{
    // The first copy, as far as a second start can tell.
    TWindowBeacon running(QStringLiteral("ORBIK_PLOVA_M_alpha"));
    // The title has to be the one the started program claims; under another it would find nobody,
    // and the wait below would run out.
    ASSERT_TRUE(running.Listen());
    QSignalSpy raised(&running, &TWindowBeacon::RaiseRequested);

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRuntime.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(PLOVA_BUILD_DIR "/plova"), QStringList());
    ASSERT_TRUE(second.waitForStarted());
    // The request is awaited before the exit, because waitForFinished does not run the event loop
    // in which this process's beacon takes it.
    EXPECT_TRUE(raised.wait(20000));
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(QString::fromLocal8Bit(second.readAllStandardError())
                    .contains(QStringLiteral(
                        "PLOVA is already running for this user: its window was brought to the front.\n")));
}

TEST_F(TWindowBeaconRuntimeFolder, a_name_that_cannot_be_taken_is_reported)
{
    // Longer than a local socket path may be.
    const QString title = TestTitle() + QString(200, QLatin1Char('x'));
    TWindowBeacon beacon(title);
    try {
        beacon.Claim();
        FAIL() << "claimed";
    } catch (const EPlovaError &error) {
        EXPECT_TRUE(error.Message().startsWith(
            QStringLiteral("PLOVA cannot start: its window could not be announced as \"%1\" (").arg(title)))
            << error.what();
    }
    // The program shows it: the beacon itself shows nothing.
    EXPECT_TRUE(FMessages->Texts().isEmpty());
}
