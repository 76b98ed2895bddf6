/*
 * Checks that TNotices holds messages back while a piece of work runs and shows them afterwards,
 * in order, even when the work throws. A scripted message guard records what would be shown, and
 * the same work runs once to its end and once into an exception.
 */
#include <util/tnotices.h>

#include <util/eplovaerror.h>

#include <support/qstringprinter.h>
#include <support/tscriptedmessages.h>

#include <gtest/gtest.h>

namespace {

// Joins kind and text, as in "Warning:path kept", so one list comparison covers kind, text and
// order.
QStringList Shown(const TScriptedMessages &messages)
{
    QStringList shown;
    for (const TScriptedMessages::TShown &notice : messages.Shown())
        shown << notice.Kind + QLatin1Char(':') + notice.Text;
    return shown;
}

// What a command said before it failed is shown before the failure goes on.
TEST(TNotices, show_after_shows_what_was_added_in_order_whether_the_work_returns_or_throws)
{
    // The guard and the notices are made anew in each round, so nothing recorded in the first can
    // count in the second.
    for (const bool fails : {false, true}) {
        TScriptedMessages::TGuard messages;
        TNotices notices;
        const auto work = [&] {
            notices.Inform(QStringLiteral("copy made"));
            notices.Warn(QStringLiteral("path kept"));
            EXPECT_TRUE(messages->Shown().empty()) << "shown while the work runs";
            if (fails)
                throw EPlovaError(QStringLiteral("disk full"));
            notices.Fail(QStringLiteral("one part failed"));
        };
        if (fails)
            EXPECT_THROW(notices.ShowAfter(work), EPlovaError);
        else
            notices.ShowAfter(work);
        const QStringList expected
            = fails ? QStringList{"Information:copy made", "Warning:path kept"}
                    : QStringList{"Information:copy made", "Warning:path kept", "Error:one part failed"};
        EXPECT_EQ(Shown(*messages), expected) << (fails ? "throws" : "returns");
    }
}

} // namespace
