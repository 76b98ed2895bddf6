/*
 * Checks the layout and the reader of the fixed-width PRZM substance records. The layout is
 * compared field by field with expected places and then walked from end to end, so that a wrong
 * width shows even in a field the samples leave out. The reader is given records built from blanks
 * with a few values put in at their offsets, and is asked for these values by field name.
 */
#include <shells/tprzmsubstancerecords.h>

#include <support/qstringprinter.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// The expected place of one field, counted in bytes from the start of the record.
struct TPlacedField
{
    const char *Name;
    int Offset;
    int Width;
};

// Makes GoogleTest print a failing case as, for example, "kdsp1 at 54".
void PrintTo(const TPlacedField &field, std::ostream *out)
{
    *out << field.Name << " at " << field.Offset;
}

class TPRZMSubstanceRecordsLayoutTest : public ::testing::TestWithParam<TPlacedField>
{
};

// Offsets and widths as PLOVA's record writer places them.
TEST_P(TPRZMSubstanceRecordsLayoutTest, places_the_field_where_the_writer_puts_it)
{
    const TPlacedField expected = GetParam();
    // Searches by name and leaves the test at the first match, so the failure after the loop is
    // reached just for a field the layout lacks.
    for (const TPRZMSubstanceRecords::TField &field : TPRZMSubstanceRecords::Layout()) {
        if (field.Name == QLatin1String(expected.Name)) {
            EXPECT_EQ(field.Offset, expected.Offset);
            EXPECT_EQ(field.Width, expected.Width);
            return;
        }
    }
    ADD_FAILURE() << "no field " << expected.Name;
}

// A sample with the first and last fields. Neighbours fit together: dknum1 at 49 with width 3 ends
// at 52, where napp1 starts, and napp1 with width 2 ends at 54, where kdsp1 starts.
INSTANTIATE_TEST_SUITE_P(
    Fields, TPRZMSubstanceRecordsLayoutTest,
    ::testing::Values(
        TPlacedField{"subcode", 0, 20}, TPlacedField{"pstnam1", 20, 20}, TPlacedField{"icombo3", 43, 1},
        TPlacedField{"dknum1", 49, 3}, TPlacedField{"napp1", 52, 2}, TPlacedField{"kdsp1", 54, 10},
        TPlacedField{"qbase1", 120, 7}, TPlacedField{"pstnam2", 127, 20}, TPlacedField{"kdsp2", 155, 10},
        TPlacedField{"dtr121a", 193, 7}, TPlacedField{"qbase2", 249, 7}, TPlacedField{"pstnam3", 256, 20},
        TPlacedField{"dtr131a", 322, 7}, TPlacedField{"dtr232a", 371, 7}, TPlacedField{"prtrn23", 392, 7},
        TPlacedField{"iqfac_", 413, 1}, TPlacedField{"mseff2", 421, 7}, TPlacedField{"mslab1", 435, 7},
        TPlacedField{"solub3", 476, 10}, TPlacedField{"mwght1", 486, 7}, TPlacedField{"uptkf3", 521, 7},
        TPlacedField{"vp1", 528, 10}, TPlacedField{"iset1", 558, 1}, TPlacedField{"icheck6", 561, 1},
        TPlacedField{"kddays1_1", 562, 5}, TPlacedField{"kddays2_3", 597, 5},
        TPlacedField{"kdfac1_1", 637, 5}, TPlacedField{"kdfac3_5", 707, 5}, TPlacedField{"enpy1", 712, 8},
        TPlacedField{"dair3", 752, 8}),
    [](const ::testing::TestParamInfo<TPlacedField> &info) { return std::string(info.param.Name); });

TEST(TPRZMSubstanceRecords, the_fields_cover_the_record_without_gaps_or_overlaps)
{
    // The offset at which the next field must begin. A larger offset means a gap, a smaller one an
    // overlap, and after the last field it must equal the record size.
    int next = 0;
    for (const TPRZMSubstanceRecords::TField &field : TPRZMSubstanceRecords::Layout()) {
        EXPECT_EQ(field.Offset, next) << field.Name.toStdString();
        next = field.Offset + field.Width;
    }
    EXPECT_EQ(next, TPRZMSubstanceRecords::cRecordSize);
}

// Builds a blank record with texts at given offsets. Each text replaces as many bytes as it has,
// so the size stays the same as long as the text ends within the record.
QByteArray Record(const QList<QPair<int, QByteArray>> &placed)
{
    QByteArray record(TPRZMSubstanceRecords::cRecordSize, ' ');
    for (const auto &[offset, text] : placed)
        record.replace(offset, text.size(), text);
    return record;
}

TEST(TPRZMSubstanceRecords, reads_each_record_and_reports_a_broken_tail)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("chmdat.dat"));
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Offset 756 lies within dair3, which covers 752 to 759, so "1.25" fills its last four bytes
    // and the value must come back without the leading blanks.
    file.write(Record({{0, "ExampleA"}, {54, "5.000E-001"}, {756, "1.25"}}));
    file.write(Record({{0, "ExampleB"}, {20, "ExampleB"}, {127, "ExampleB-M1"}, {193, "   0.50"}}));
    // Seven bytes, too few for a record: they are counted as trailing bytes and do not make a
    // third record.
    file.write("partial");
    file.close();

    TPRZMSubstanceRecords records;
    ASSERT_TRUE(records.Load(fileName));
    ASSERT_EQ(records.Count(), 2);
    EXPECT_EQ(records.TrailingBytes(), 7);
    EXPECT_EQ(records.Value(0, QStringLiteral("subcode")), QStringLiteral("ExampleA"));
    EXPECT_EQ(records.Value(0, QStringLiteral("kdsp1")), QStringLiteral("5.000E-001"));
    EXPECT_EQ(records.Value(0, QStringLiteral("dair3")), QStringLiteral("1.25"));
    EXPECT_EQ(records.Value(1, QStringLiteral("pstnam2")), QStringLiteral("ExampleB-M1"));
    EXPECT_EQ(records.Value(1, QStringLiteral("dtr121a")), QStringLiteral("0.50"));
    // An unknown field name gives an empty value and no failure.
    EXPECT_EQ(records.Value(1, QStringLiteral("nosuchfield")), QString());
}

TEST(TPRZMSubstanceRecords, a_missing_file_gives_no_records)
{
    TPRZMSubstanceRecords records;
    EXPECT_FALSE(records.Load(QStringLiteral("/nonexistent/chmdat.dat")));
    EXPECT_EQ(records.Count(), 0);
}

} // namespace
