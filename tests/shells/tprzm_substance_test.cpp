// The 760-character PRZM substance record, checked against the record
// layout written out by hand, and against the PRZM stand-in's decoder.
#include <shells/tprzmsubstancerecords.h>
#include <substances/tprzm_substance.h>
#include <util/eplovaerror.h>

#include <support/qstringprinter.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>

#include <clocale>

namespace {

QByteArray Times(int n, const QByteArray &piece)
{
    return piece.repeated(n);
}

QByteArray Blanks(int n)
{
    return QByteArray(n, ' ');
}

// A freshly created record: blank names, zeros in their field formats.
QByteArray EmptyRecord()
{
    // The exponent has three digits, making the field ten characters wide; the two-decimal field
    // below is seven wide.
    const QByteArray zeroE = "0.000E+000";
    const QByteArray zero2 = "   0.00";
    QByteArray r;
    r += Blanks(40); // subcode, pstnam1
    // The adjacent literals join before any + is applied, giving 14 characters at offsets 40 to
    // 53. The ten-character kdsp follows at 54 and nine seven-character fields start at 64, so the
    // first chemical ends at 127.
    r += "000000"
         "000"
         "  0"
         " 0"
         + zeroE + Times(9, zero2); // chemical 1 to qbase1
    // The second chemical starts at 127 and has four more two-decimal fields than the first, for
    // the dtr12 values: 20 + 3 + 3 + 2 + 10 + 13 * 7 = 129 characters, up to 256.
    r += Blanks(20)
         + "000"
           "  0"
           " 0"
         + zeroE + Times(13, zero2);
    // The third chemical has eight extra fields, four each for dtr13 and dtr23. It takes 157
    // characters and ends at 413.
    r += Blanks(20)
         + "000"
           "  0"
           " 0"
         + zeroE + Times(17, zero2);
    r += "0"; // iqfac_
    // From here on values are grouped by quantity, three chemicals side by side: mseff at 414,
    // mslab at 435, solub at 456.
    r += Times(3, "  0.000") + Times(3, "  0.000") + Times(3, zeroE);
    // mwght starts at 486, uptkf at 507 and vp at 528.
    r += Times(3, zero2) + Times(3, "  0.000") + Times(3, zeroE);
    r += "0000"; // iset1-3, icheck6
    // Five kddays for each of three chemicals start at 562, and the kdfac values in the same order
    // at 637; all are five characters wide.
    r += Times(15, "    0") + Times(15, " 0.00");
    // Three enpy from 712 and three dair from 736, each eight wide, bring the record to 760.
    r += Times(6, "   0.000");
    return r;
}

// The field at `offset` of the layout, `width` characters.
QByteArray Field(const QByteArray &record, int offset, int width)
{
    // Offsets count from zero. mid returns fewer characters if the record is too short, so a
    // comparison with a full-width text then fails.
    return record.mid(offset, width);
}

TEST(TPRZM_SubstanceTest, a_created_record_is_blank_names_and_zeros_in_760_characters)
{
    const QByteArray record = TPRZM_Substance().AsRecord();
    EXPECT_EQ(record.size(), 760);
    EXPECT_EQ(record, EmptyRecord());
}

TEST(TPRZM_SubstanceTest, texts_go_left_numbers_right_in_their_fields)
{
    TPRZM_Substance s;
    s.subcode = QStringLiteral("Sub");
    s.pstname = {QStringLiteral("Sub"), QStringLiteral("Met-1"), QStringLiteral("Met-2")};
    s.icombo3 = 4;
    // One, two and three digits show the padding of a three-character field, with 123 filling it
    // completely.
    s.dknum = {30, 7, 123};
    s.napp = {12, 0, 0};
    s.kdsp = {0.5, 0.00025, 206.88};
    s.drate1a = {12, 0.125, 2.675};
    s.dtr121a = 0.6;
    s.dtr231a = 0.45;
    s.iqfac = 1;
    s.mseff = {0.7, 0, 0};
    s.solub = {410, 0, 0};
    s.vp = {0.12, 0, 0};
    s.kddays[1][4] = 365;
    s.kdfac[2][0] = 1.5;
    s.enpy = {94.886, 0, 0};
    s.dair = {0, 0, 4300};
    const QByteArray r = s.AsRecord();
    // Later offsets mean nothing if the length is off, so the test stops here.
    ASSERT_EQ(r.size(), 760);
    EXPECT_EQ(Field(r, 0, 20), "Sub                 ");
    EXPECT_EQ(Field(r, 20, 20), "Sub                 ");
    EXPECT_EQ(Field(r, 127, 20), "Met-1               ");
    EXPECT_EQ(Field(r, 256, 20), "Met-2               ");
    EXPECT_EQ(Field(r, 43, 1), "4");
    // iqfac is written twice, here among the flags and again at 413 after the third chemical.
    EXPECT_EQ(Field(r, 45, 1), "1");
    EXPECT_EQ(Field(r, 413, 1), "1");
    EXPECT_EQ(Field(r, 49, 3), " 30");
    EXPECT_EQ(Field(r, 150, 3), "  7");
    EXPECT_EQ(Field(r, 279, 3), "123");
    EXPECT_EQ(Field(r, 52, 2), "12");
    EXPECT_EQ(Field(r, 54, 10), "5.000E-001");
    EXPECT_EQ(Field(r, 155, 10), "2.500E-004");
    // 206.88 is 2.0688E+002, which rounds to three decimals as 2.069.
    EXPECT_EQ(Field(r, 284, 10), "2.069E+002");
    EXPECT_EQ(Field(r, 64, 7), "  12.00");
    EXPECT_EQ(Field(r, 165, 7), "   0.13"); // a half rounds away from zero
    EXPECT_EQ(Field(r, 294, 7), "   2.67"); // 2.675 is stored just below the half
    // Four fields past drate1a of the second chemical, 165 + 4 * 7 = 193, comes dtr121a.
    EXPECT_EQ(Field(r, 193, 7), "   0.60");
    // dtr231a lies eight fields past drate1a of the third chemical: 294 + 8 * 7 = 350. The field
    // at 322, four past it, belongs to the other group and must stay zero.
    EXPECT_EQ(Field(r, 350, 7), "   0.45");
    EXPECT_EQ(Field(r, 322, 7), "   0.00");
    EXPECT_EQ(Field(r, 414, 7), "  0.700");
    EXPECT_EQ(Field(r, 456, 10), "4.100E+002");
    EXPECT_EQ(Field(r, 528, 10), "1.200E-001");
    // kddays[1][4] skips one chemical of 5 * 5 characters and then four days of five, landing at
    // 607.
    EXPECT_EQ(Field(r, 562 + 25 + 20, 5), "  365");
    // kdfac[2][0] skips two chemicals of 25 characters each, landing at 687.
    EXPECT_EQ(Field(r, 637 + 50, 5), " 1.50");
    EXPECT_EQ(Field(r, 712, 8), "  94.886");
    // The third dair value, two fields of eight past 736; 4300.000 uses the full width.
    EXPECT_EQ(Field(r, 736 + 16, 8), "4300.000");
}

TEST(TPRZM_SubstanceTest, a_german_locale_gives_the_same_bytes)
{
    TPRZM_Substance s;
    s.kdsp = {99.992, 0, 0};
    s.drate1a = {28.5, 0, 0};
    s.mseff = {0.7, 0, 0};
    s.enpy = {94.886, 0, 0};
    const QByteArray english = s.AsRecord();
    const QLocale previous;
    // Copied into a string because a later setlocale call may overwrite the buffer it returned.
    const std::string cLocale = std::setlocale(LC_ALL, nullptr);
    // The C locale and Qt's default locale are separate settings, and both would use a decimal
    // comma in German. The test fails here if de_DE.UTF-8 is not installed.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QByteArray german = s.AsRecord();
    // Both locales are restored before the checks, so that a failed one cannot leave German
    // settings to later tests.
    QLocale::setDefault(previous);
    std::setlocale(LC_ALL, cLocale.c_str());
    EXPECT_EQ(german, english);
    EXPECT_EQ(Field(german, 54, 10), "9.999E+001");
    EXPECT_EQ(Field(german, 64, 7), "  28.50");
    EXPECT_EQ(Field(german, 712, 8), "  94.886");
}

TEST(TPRZM_SubstanceTest, a_number_wider_than_its_field_is_refused)
{
    TPRZM_Substance s;
    s.subcode = QStringLiteral("Wide");
    s.kdsp = {-0.5, 0, 0}; // "-5.000E-001" has 11 characters
    EXPECT_THROW(s.AsRecord(), EPlovaError);
    // Reset to a value that fits, so that the next exception can come only from dknum, whose 1000
    // needs four characters in a field of three.
    s.kdsp = {0.5, 0, 0};
    s.dknum = {1000, 0, 0};
    EXPECT_THROW(s.AsRecord(), EPlovaError);
}

TEST(TPRZM_SubstanceTest, names_longer_than_twenty_characters_are_cut)
{
    TPRZM_Substance s;
    s.pstname[1] = QStringLiteral("A-name-of-twenty-five-chr");
    // The 25 characters keep their first 20. The "0" at 147 shows that the rest did not spill into
    // the field behind the name.
    EXPECT_EQ(Field(s.AsRecord(), 127, 20), "A-name-of-twenty-fiv");
    EXPECT_EQ(Field(s.AsRecord(), 147, 1), "0");
}

TEST(TPRZM_SubstanceTest, as_string_right_aligns_the_three_names)
{
    TPRZM_Substance s;
    s.pstname = {QStringLiteral("P"), QStringLiteral("M1"), QString()};
    // Each name is padded on the left to 20 characters and the three are joined by " - "; the
    // empty name becomes 20 blanks.
    EXPECT_EQ(s.AsString(), QString(19, ' ') + "P - " + QString(18, ' ') + "M1 - " + QString(20, ' '));
}

// Every field gets its own value; the stand-in's decoder must read each
// back from where this writer put it.
TEST(TPRZM_SubstanceTest, the_przm_stand_in_decodes_every_field_as_written)
{
    TPRZM_Substance s;
    s.subcode = QStringLiteral("Code");
    s.pstname = {QStringLiteral("Code"), QStringLiteral("M1"), QStringLiteral("M2")};
    s.icheck1 = 1;
    s.icheck2 = 2;
    s.icheck3 = 3;
    s.icombo3 = 4;
    s.icheck5 = 5;
    s.iqfac = 6;
    s.icheck6 = 7;
    s.iset1 = 8;
    s.iset2 = 9;
    // A one-character field holds only 0 to 9, so this value repeats that of icheck3.
    s.iset3 = 3;
    // The offsets keep the values within their field widths and mostly distinct between chemicals
    // and quantities, so a swapped or shifted field shows up as a wrong number.
    for (int c = 0; c < 3; ++c) {
        s.kdtyp[c] = c + 1;
        s.apptyp[c] = c + 4;
        s.apprel[c] = c + 7;
        s.dknum[c] = 100 + c;
        s.napp[c] = 10 + c;
        s.kdsp[c] = 1.5 + c;
        s.drate1a[c] = 11 + c;
        s.frndcf[c] = 21 + c;
        s.drate1c[c] = 31 + c;
        s.drate2a[c] = 41 + c;
        s.fextrc[c] = 51 + c;
        s.pldkrt[c] = 61 + c;
        s.q10fac[c] = 71 + c;
        s.qbase[c] = 81 + c;
        s.mseff[c] = 0.1 + c;
        s.mslab[c] = 0.2 + c;
        s.solub[c] = 300 + c;
        s.mwght[c] = 400 + c;
        s.uptkf[c] = 0.3 + c;
        s.vp[c] = 0.004 + c;
        s.enpy[c] = 500 + c;
        s.dair[c] = 600 + c;
        for (int k = 0; k < 5; ++k) {
            // Runs from 0 to 24: chemical 2, day 3 gives 23, and kdfac gets 2.3 for the same
            // indexes.
            s.kddays[c][k] = 10 * c + k;
            s.kdfac[c][k] = c + k / 10.0;
        }
    }
    s.prtrn12 = 1.01;
    s.prtrn13 = 1.02;
    s.prtrn23 = 1.03;
    s.dtr121a = 2.01;
    s.dtr121b = 2.02;
    s.dtr121c = 2.03;
    s.dtr122a = 2.04;
    s.dtr131a = 3.01;
    s.dtr131b = 3.02;
    s.dtr131c = 3.03;
    s.dtr132a = 3.04;
    s.dtr231a = 4.01;
    s.dtr231b = 4.02;
    s.dtr231c = 4.03;
    s.dtr232a = 4.04;

    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("chmdat.dat"));
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(s.AsRecord());
    // Closing flushes the record to disk before Load reads the file by name.
    file.close();
    TPRZMSubstanceRecords records;
    ASSERT_TRUE(records.Load(fileName));
    ASSERT_EQ(records.Count(), 1);
    // One record with no bytes left over confirms that writer and decoder agree on the length.
    EXPECT_EQ(records.TrailingBytes(), 0);

    // Values come back as text without their padding but with the written decimals, so the
    // comparisons are on strings.
    const auto value = [&](const char *field) {
        return records.Value(0, QString::fromLatin1(field));
    };
    EXPECT_EQ(value("subcode"), "Code");
    EXPECT_EQ(value("pstnam1"), "Code");
    EXPECT_EQ(value("pstnam2"), "M1");
    EXPECT_EQ(value("pstnam3"), "M2");
    EXPECT_EQ(value("icheck1"), "1");
    EXPECT_EQ(value("icheck2"), "2");
    EXPECT_EQ(value("icheck3"), "3");
    EXPECT_EQ(value("icombo3"), "4");
    EXPECT_EQ(value("icheck5"), "5");
    // Both places of the flag must decode to the single iqfac member.
    EXPECT_EQ(value("iqfac"), "6");
    EXPECT_EQ(value("iqfac_"), "6");
    EXPECT_EQ(value("icheck6"), "7");
    EXPECT_EQ(value("iset1"), "8");
    EXPECT_EQ(value("iset2"), "9");
    EXPECT_EQ(value("iset3"), "3");
    EXPECT_EQ(value("prtrn12"), "1.01");
    EXPECT_EQ(value("prtrn13"), "1.02");
    EXPECT_EQ(value("prtrn23"), "1.03");
    EXPECT_EQ(value("dtr121a"), "2.01");
    EXPECT_EQ(value("dtr121b"), "2.02");
    EXPECT_EQ(value("dtr121c"), "2.03");
    EXPECT_EQ(value("dtr122a"), "2.04");
    EXPECT_EQ(value("dtr131a"), "3.01");
    EXPECT_EQ(value("dtr131b"), "3.02");
    EXPECT_EQ(value("dtr131c"), "3.03");
    EXPECT_EQ(value("dtr132a"), "3.04");
    EXPECT_EQ(value("dtr231a"), "4.01");
    EXPECT_EQ(value("dtr231b"), "4.02");
    EXPECT_EQ(value("dtr231c"), "4.03");
    EXPECT_EQ(value("dtr232a"), "4.04");
    for (int c = 0; c < 3; ++c) {
        // Field names count chemicals from 1, while the arrays count from 0.
        const QString n = QString::number(c + 1);
        const auto chem = [&](const char *field) {
            return records.Value(0, QString::fromLatin1(field) + n);
        };
        EXPECT_EQ(chem("kdtyp"), QString::number(c + 1));
        EXPECT_EQ(chem("apptyp"), QString::number(c + 4));
        EXPECT_EQ(chem("apprel"), QString::number(c + 7));
        EXPECT_EQ(chem("dknum"), QString::number(100 + c));
        EXPECT_EQ(chem("napp"), QString::number(10 + c));
        // 1.5 + c stays below ten, so the exponent is zero for all three and only the leading
        // digit changes.
        EXPECT_EQ(chem("kdsp"), QStringLiteral("%1.500E+000").arg(c + 1));
        EXPECT_EQ(chem("drate1a"), QStringLiteral("%1.00").arg(11 + c));
        EXPECT_EQ(chem("frndcf"), QStringLiteral("%1.00").arg(21 + c));
        EXPECT_EQ(chem("drate1c"), QStringLiteral("%1.00").arg(31 + c));
        EXPECT_EQ(chem("drate2a"), QStringLiteral("%1.00").arg(41 + c));
        EXPECT_EQ(chem("fextrc"), QStringLiteral("%1.00").arg(51 + c));
        EXPECT_EQ(chem("pldkrt"), QStringLiteral("%1.00").arg(61 + c));
        EXPECT_EQ(chem("q10fac"), QStringLiteral("%1.00").arg(71 + c));
        EXPECT_EQ(chem("qbase"), QStringLiteral("%1.00").arg(81 + c));
        EXPECT_EQ(chem("mseff"), QStringLiteral("%1.100").arg(c));
        EXPECT_EQ(chem("mslab"), QStringLiteral("%1.200").arg(c));
        EXPECT_EQ(chem("solub"), (QStringList{"3.000E+002", "3.010E+002", "3.020E+002"}.at(c)));
        EXPECT_EQ(chem("mwght"), QStringLiteral("%1.00").arg(400 + c));
        EXPECT_EQ(chem("uptkf"), QStringLiteral("%1.300").arg(c));
        EXPECT_EQ(chem("enpy"), QStringLiteral("%1.000").arg(500 + c));
        EXPECT_EQ(chem("dair"), QStringLiteral("%1.000").arg(600 + c));
        for (int k = 0; k < 5; ++k) {
            // Builds the suffix chemical_day, both from 1: c = 2, k = 3 reads kddays3_4 and
            // expects 23, and kdfac3_4 expects "2.30".
            const QString day = n + QLatin1Char('_') + QString::number(k + 1);
            EXPECT_EQ(records.Value(0, QStringLiteral("kddays") + day), QString::number(10 * c + k));
            EXPECT_EQ(records.Value(0, QStringLiteral("kdfac") + day),
                      QStringLiteral("%1.%2").arg(c).arg(k) + "0");
        }
    }
    // 0.004 needs another exponent than 1.004 and 2.004, so vp is checked value by value instead
    // of through a pattern in the loop.
    EXPECT_EQ(value("vp1"), "4.000E-003");
    EXPECT_EQ(value("vp2"), "1.004E+000");
    EXPECT_EQ(value("vp3"), "2.004E+000");
}

} // namespace
