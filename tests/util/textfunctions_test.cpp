/*
 * Checks the helpers that fit text into fixed lengths and those that find or strip unwanted
 * characters. Most tests are tables: a small struct holds an input and its expected result, and
 * one test body runs for each row. String2Char is tested directly on a byte array, because the
 * bytes beyond the given length matter as much as those within it.
 */
#include <util/textfunctions.h>

#include <support/qstringprinter.h>

#include <gtest/gtest.h>

#include <array>
#include <ostream>

namespace {

struct TFillCase
{
    const char *Text;
    int Length;
    const char *Expected;
};

class FillStringTest : public ::testing::TestWithParam<TFillCase>
{
};

TEST_P(FillStringTest, cuts_or_pads_to_exactly_the_length)
{
    const QString filled = FillString(QLatin1String(GetParam().Text), GetParam().Length);
    EXPECT_EQ(filled, QLatin1String(GetParam().Expected));
    // The size is checked as well, since the result must have the length asked for whether the
    // text was cut, padded or empty.
    EXPECT_EQ(filled.size(), GetParam().Length);
}

// The row " a " with length 4 shows that blanks in the text are kept: one blank is added at the
// end and nothing is trimmed. Length 0 gives an empty string.
INSTANTIATE_TEST_SUITE_P(Texts, FillStringTest,
                         ::testing::Values(TFillCase{"abc", 5, "abc  "}, TFillCase{"abcdef", 3, "abc"},
                                           TFillCase{"abc", 3, "abc"}, TFillCase{"", 4, "    "},
                                           TFillCase{"abc", 0, ""}, TFillCase{" a ", 4, " a  "}));

TEST(String2Char, blanks_the_whole_field_and_copies_from_the_start)
{
    std::array<char, 8> field;
    // The last two bytes lie outside the length of 6 passed below; as they stay '#', neither
    // padding nor a terminating zero is written past the field.
    field.fill('#');
    String2Char(field.data(), 6, QStringLiteral("abc"));
    EXPECT_EQ(std::string(field.data(), 8), "abc   ##");

    // Ten characters are cut to six, and the field is then full with no terminator, so a reader
    // has to know its length.
    String2Char(field.data(), 6, QStringLiteral("abcdefghij"));
    EXPECT_EQ(std::string(field.data(), 8), "abcdef##");

    String2Char(field.data(), 6, QString());
    EXPECT_EQ(std::string(field.data(), 8), "      ##");
}

TEST(String2Char, writes_latin1_bytes)
{
    std::array<char, 3> field;
    // The accented letter must take one byte, 0xE9; as UTF-8 it would take two and push the "a" to
    // the end of the field.
    String2Char(field.data(), field.size(), QStringLiteral("\u00e9a"));
    // The literal is split because a hex escape takes all hex digits that follow, and the "a"
    // would be read as one of them.
    EXPECT_EQ(std::string(field.data(), 3), "\xe9"
                                            "a ");
}

struct TIllegalCase
{
    QString Text;
    bool Illegal;
};

class HasIllegalCharTest : public ::testing::TestWithParam<TIllegalCase>
{
};

TEST_P(HasIllegalCharTest, finds_the_characters_a_file_name_cannot_hold)
{
    EXPECT_EQ(HasIllegalChar(GetParam().Text), GetParam().Illegal) << GetParam().Text.toStdString();
}

std::vector<TIllegalCase> IllegalCases()
{
    std::vector<TIllegalCase> cases = {{QStringLiteral("my.project"), true},
                                       {QStringLiteral("a+b"), true},
                                       {QStringLiteral("my_project-2"), false},
                                       {QString(), false},
                                       {QStringLiteral("Abc_09-!#$%&'[]{}~;@^`"), false}};
    // Each forbidden character is placed in the middle of a harmless name, so a check of only the
    // first or last character would fail.
    for (const QChar c : QStringLiteral(" /\\()><*:\"|,.+=?"))
        cases.push_back({QStringLiteral("ab") + c + QStringLiteral("cd"), true});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Names, HasIllegalCharTest, ::testing::ValuesIn(IllegalCases()));

struct TControlCase
{
    char16_t Char;
    bool Control;
};

void PrintTo(const TControlCase &c, std::ostream *out)
{
    *out << "U+" << std::hex << int(c.Char);
}

class HasControlCharTest : public ::testing::TestWithParam<TControlCase>
{
};

TEST_P(HasControlCharTest, finds_the_characters_below_blank_and_delete)
{
    // A QString stores its length, so the zero character does not cut the text short and is looked
    // for like the others.
    const QString text = QStringLiteral("ab") + QChar(GetParam().Char) + QStringLiteral("cd");
    EXPECT_EQ(HasControlChar(text), GetParam().Control) << int(GetParam().Char);
    // No name may hold one either.
    if (GetParam().Control) {
        EXPECT_TRUE(HasIllegalChar(text)) << int(GetParam().Char);
    }
}

INSTANTIATE_TEST_SUITE_P(Characters, HasControlCharTest,
                         ::testing::Values(TControlCase{u'\0', true}, TControlCase{u'\t', true},
                                           TControlCase{u'\n', true}, TControlCase{u'\r', true},
                                           TControlCase{u'\x1f', true}, TControlCase{u'\x7f', true},
                                           TControlCase{u' ', false}, TControlCase{u'~', false},
                                           TControlCase{u'\u00e9', false}));

struct TAsciiCase
{
    QString Text;
    QString Stripped;
};

class ExtendedAsciiTest : public ::testing::TestWithParam<TAsciiCase>
{
};

TEST_P(ExtendedAsciiTest, strips_codes_of_128_and_more)
{
    EXPECT_EQ(StripExtendedAscii(GetParam().Text), GetParam().Stripped);
    // The finder must agree with the stripper: it reports true exactly when stripping changes the
    // text.
    EXPECT_EQ(HasExtendedAscii(GetParam().Text), GetParam().Text != GetParam().Stripped);
}

// Code 127 is the highest one kept. The emoji is two UTF-16 units, both above 127, so both go and
// "abc" remains.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExtendedAsciiTest,
    ::testing::Values(TAsciiCase{QStringLiteral("plain ~\x7f text"), QStringLiteral("plain ~\x7f text")},
                      TAsciiCase{QStringLiteral("M\u00fcnchen"), QStringLiteral("Mnchen")},
                      TAsciiCase{QStringLiteral("\u0080x\u00ff"), QStringLiteral("x")},
                      TAsciiCase{QStringLiteral("a\u20acb\U0001F600c"), QStringLiteral("abc")},
                      TAsciiCase{QString(), QString()}));

} // namespace
