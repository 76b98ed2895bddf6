/*
 * Pins down the text that TDravListText::Join makes of a list of items: semicolons between them,
 * and quotes around an item that is empty or holds a blank, a semicolon, a quote or a control
 * character.
 */
#include <drav/tdravlisttext.h>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct TJoinCase
{
    const char *Label;
    QStringList Items;
    QString Expected;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const TJoinCase &c, std::ostream *os)
{
    *os << c.Label;
}

class TDravListTextJoin : public ::testing::TestWithParam<TJoinCase>
{
};

TEST_P(TDravListTextJoin, writes_the_delimited_form)
{
    EXPECT_EQ(TDravListText::Join(GetParam().Items).toStdString(), GetParam().Expected.toStdString());
}

// An empty item is written as two quotes while a list without items gives an empty text, so the
// two stay distinct. The labels become test names and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Items, TDravListTextJoin,
    ::testing::Values(
        TJoinCase{"plain_items_unquoted",
                  {QStringLiteral("A"), QStringLiteral("B=1.5")},
                  QStringLiteral("A;B=1.5")},
        TJoinCase{"blank_quoted",
                  {QStringLiteral("NAME=Example A"), QStringLiteral("X")},
                  QStringLiteral("\"NAME=Example A\";X")},
        TJoinCase{"delimiter_quoted", {QStringLiteral("a;b")}, QStringLiteral("\"a;b\"")},
        TJoinCase{
            "inner_quotes_doubled", {QStringLiteral("say \"hi\"")}, QStringLiteral("\"say \"\"hi\"\"\"")},
        TJoinCase{"control_character_quoted", {QStringLiteral("a\tb")}, QStringLiteral("\"a\tb\"")},
        TJoinCase{"empty_item_quoted", {QString(), QStringLiteral("B")}, QStringLiteral("\"\";B")},
        TJoinCase{"no_items_empty_text", {}, QString()}),
    [](const auto &info) { return std::string(info.param.Label); });

} // namespace
