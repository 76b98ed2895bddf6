/*
 * Feeds short CSV texts to the reader and compares the outcome exactly: well-formed texts by their
 * records, with fields and starting rows, malformed ones by the message of the EDravError they
 * raise. The reader gets its separator and qualifier when it is built and the text with Read, so
 * each test makes its own reader and no state passes between tests.
 */
#include <drav/edraverror.h>
#include <drav/tdravcsvreader.h>

#include <gtest/gtest.h>

#include <ostream>

namespace {

TEST(TDravCsvReader, reads_qualified_fields_with_separators_quotes_and_line_breaks)
{
    // The row numbers checked below count lines of the text, not records: the empty row 3 yields
    // no record but is counted, so the next one is on row 4, and the break inside its quotes uses
    // up row 5, which puts the last record on row 6.
    const QString text = QStringLiteral("A,B,C\r\n"
                                        "1, plain ,\"x, \"\"y\"\"\"\r\n"
                                        "\r\n"
                                        "2,\"two\nlines\",\r\n"
                                        "3,last,end");
    const std::vector<TDravCsvRecord> records = TDravCsvReader(QLatin1Char(','), QLatin1Char('"')).Read(text);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[1].Fields, (QStringList{"1", "plain", "x, \"y\""}));
    EXPECT_EQ(records[1].Line, 2);
    EXPECT_EQ(records[2].Fields, (QStringList{"2", "two\nlines", ""}));
    EXPECT_EQ(records[2].Line, 4);
    EXPECT_EQ(records[3].Fields, (QStringList{"3", "last", "end"}));
    EXPECT_EQ(records[3].Line, 6);
}

TEST(TDravCsvReader, without_qualifier_keeps_quotes_and_uses_the_given_separator)
{
    // A null QChar switches the qualifier off, so the quotes stay in the field; the commas stay
    // too, as only the semicolon separates.
    const std::vector<TDravCsvRecord> records
        = TDravCsvReader(QLatin1Char(';'), QChar()).Read(QStringLiteral("a;\"b,c\";1,5\n"));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Fields, (QStringList{"a", "\"b,c\"", "1,5"}));
}

struct TMalformedCase
{
    const char *Label;
    QString Text;
    QString Error;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const TMalformedCase &c, std::ostream *os)
{
    *os << c.Label;
}

class TDravCsvReaderMalformed : public ::testing::TestWithParam<TMalformedCase>
{
};

TEST_P(TDravCsvReaderMalformed, names_row_and_column)
{
    try {
        TDravCsvReader(QLatin1Char(','), QLatin1Char('"')).Read(GetParam().Text);
        // Reached only when Read returns normally; without it a malformed text that is accepted
        // would pass.
        ADD_FAILURE() << "no error";
    } catch (const EDravError &error) {
        EXPECT_EQ(error.Message().toStdString(), GetParam().Error.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TDravCsvReaderMalformed,
    ::testing::Values(TMalformedCase{"unclosed_qualifier", "A,B\n1,\"open\n2,3\n",
                                     "row 2, column 2: the qualified field is not closed"},
                      TMalformedCase{"text_after_qualifier", "A,B,C\n1,2,\"x\"y\n",
                                     "row 2, column 3: text after the closing qualifier"}),
    [](const auto &info) { return std::string(info.param.Label); });

} // namespace
