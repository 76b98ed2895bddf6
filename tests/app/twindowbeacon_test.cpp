/*
 * Checks that a beacon listening on a title can be found and asked to come forward from outside,
 * and that a title has one listener at a time.
 */
#include <app/twindowbeacon.h>

#include <gtest/gtest.h>

#include <QSignalSpy>

TEST(TWindowBeaconTest, a_listening_window_is_found_and_asked_to_come_forward)
{
    // The process ID keeps test runs at the same time from answering each other.
    const QString title = QStringLiteral("PLOVA_TEST_%1").arg(QCoreApplication::applicationPid());
    EXPECT_FALSE(TWindowBeacon::Exists(title));

    TWindowBeacon beacon(title);
    ASSERT_TRUE(beacon.Listen());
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
