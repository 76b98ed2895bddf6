/*
 * Raises a real SIGTERM in the test process and waits up to two seconds for the handler's signal.
 */
#include <ui/tterminationhandler.h>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <csignal>

TEST(TTerminationHandlerTest, sigterm_asks_for_an_orderly_close_instead_of_being_swallowed)
{
    TTerminationHandler handler;
    QSignalSpy requested(&handler, &TTerminationHandler::TerminationRequested);
    std::raise(SIGTERM);
    EXPECT_TRUE(requested.wait(2000));
}
