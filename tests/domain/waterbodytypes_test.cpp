// Which waterbody type a water layer's caption names.
#include <domain/waterbodytypes.h>

#include <gtest/gtest.h>

namespace {

// Runs HasWaterbodyType over pairs of a caption and a type code and compares the answer with the
// expected one. The cases show that the fourth character of the caption decides, in upper or lower
// case, and that a caption too short to have one gives false.
struct TWaterbodyCase
{
    const char *caption;
    QString code;
    bool belongs;
};

// Quotes both texts so that an empty caption or code stays visible in a failure message.
void PrintTo(const TWaterbodyCase &c, std::ostream *os)
{
    *os << '"' << c.caption << "\" / \"" << c.code.toStdString() << '"';
}

class HasWaterbodyTypeTest : public ::testing::TestWithParam<TWaterbodyCase>
{
};

TEST_P(HasWaterbodyTypeTest, compares_the_fourth_character_without_regard_to_case)
{
    const TWaterbodyCase &c = GetParam();
    EXPECT_EQ(HasWaterbodyType(QString::fromLatin1(c.caption), c.code), c.belongs);
}

// In D1_ditch the fourth character is the d after the underscore; in orbik_ditch it is an i, so
// the word ditch further on does not count. D1_ has only three characters, and a null code does
// not match either.
INSTANTIATE_TEST_SUITE_P(Captions, HasWaterbodyTypeTest,
                         ::testing::Values(TWaterbodyCase{"D1_ditch", DITCH_STEM, true},
                                           TWaterbodyCase{"D1_Ditch", DITCH_STEM, true},
                                           TWaterbodyCase{"D1_DITCH", QStringLiteral("d"), true},
                                           TWaterbodyCase{"D4_pond", POND_STEM, true},
                                           TWaterbodyCase{"R1_stream", STREAM_STEM, true},
                                           TWaterbodyCase{"D1_ditch", STREAM_STEM, false},
                                           // The scenario code's letter is not the waterbody type.
                                           TWaterbodyCase{"D4_pond", DITCH_STEM, false},
                                           TWaterbodyCase{"orbik_ditch", DITCH_STEM, false},
                                           TWaterbodyCase{"D1_", DITCH_STEM, false},
                                           TWaterbodyCase{"", DITCH_STEM, false},
                                           TWaterbodyCase{"D1_ditch", QString(), false}));

} // namespace
