#include <util/teditcheck.h>

#include <support/qstringprinter.h>
#include <support/tscriptedmessages.h>

#include <gtest/gtest.h>

namespace {

// Several checks add to one edit's notices: an error found twice is shown
// once, a warning as often as it is given, and in the order found.
TEST(TEditCheck, shows_each_error_once_and_every_warning_in_the_order_found)
{
    TEditCheck first;
    first.AddWarning(QStringLiteral("wrap"));
    first.AddError(QStringLiteral("not a number"));
    EXPECT_FALSE(first.Accepted());
    TEditCheck second;
    second.AddError(QStringLiteral("not a number"));
    second.AddWarning(QStringLiteral("wrap"));
    first.Add(second);

    TScriptedMessages::TGuard messages;
    first.Show();
    QStringList shown;
    for (const TScriptedMessages::TShown &notice : messages->Shown())
        shown << notice.Kind + QLatin1Char(':') + notice.Text;
    EXPECT_EQ(shown, (QStringList{"Warning:wrap", "Error:not a number", "Warning:wrap"}));
}

TEST(TEditCheck, warnings_alone_accept_the_edit)
{
    TEditCheck check;
    EXPECT_TRUE(check.Accepted());
    check.AddWarning(QStringLiteral("outside the season"));
    EXPECT_TRUE(check.Accepted());
    EXPECT_EQ(check.Warnings(), QStringList{"outside the season"});
    EXPECT_TRUE(check.Errors().isEmpty());
}

} // namespace
