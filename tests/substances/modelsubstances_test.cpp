// The substance data written for MACRO (tables compound and metab) and for
// PRZM (project list, substance records and their count) from the real
// substance library with its shipped examples.
#include "librarystore.h"
#include "tlibraryfixture.h"

#include <db/tdmplovaado.h>
#include <export/tdmmacroado.h>
#include <export/tmacrosubstances.h>
#include <substances/tprzmshellinput.h>
#include <util/eplovaerror.h>

#include <support/qstringprinter.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>

#include <clocale>
#include <cmath>

namespace {

// The PRZM input as the PRZM shell's start runs it, the project list written too.
bool WritePrzmInput()
{
    // A failure of the project list comes back as text and not as an exception, so it is checked
    // here for every test that uses this helper. The EXPECT marks the calling test as failed but
    // lets it go on.
    QString projectListFailure;
    const bool written = TPRZMShellInput(*dmPlovaADO, *dmPlovaADO->iDrav).Write(projectListFailure);
    EXPECT_TRUE(projectListFailure.isEmpty()) << projectListFailure.toStdString();
    return written;
}

// Sets up the loaded library, the MACRO module and two old PRZM files. A test changes the runs or
// the store, writes with TMacroSubstances or WritePrzmInput, and reads the result back from the
// tables or files.
class TModelSubstancesTest : public TLibraryFixture
{
protected:
    void SetUp() override
    {
        LoadLibrary();
        dmMacroADO = std::make_unique<TdmMacroADO>();
        QDir().mkpath(Folder() + QStringLiteral("PRZM/wpic"));
        // The export insists on an existing chmdat.dat, and the recognizable old contents tell
        // later whether a file was replaced or left alone.
        WriteFile(ChmDat(), "old records");
        WriteFile(ChmNum(), "9\r\n");
    }
    void TearDown() override { dmMacroADO.reset(); }

    QString ChmDat() const { return Folder() + QStringLiteral("PRZM/wpic/chmdat.dat"); }
    QString ChmNum() const { return Folder() + QStringLiteral("PRZM/wpic/chmnum.dat"); }

    // ASSERT_TRUE returns from the function it stands in, so this has to be void; a failure ends
    // the writing, not the calling test. The file is flushed and closed when the object goes.
    static void WriteFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    static QByteArray ReadFile(const QString &path)
    {
        QFile file(path);
        // A missing file must differ from an empty one, since an export without substances writes
        // an empty chmdat.dat.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Points all runs of one project at another substance. The records follow the projects: with
    // ExampleD for project 3, Record(2) is ExampleD in place of ExampleC.
    static void UseSubstance(int projectID, const QString &guid)
    {
        dmPlovaADO->Execute(QStringLiteral("UPDATE Runs SET SubstanceGUID = ? WHERE ProjectID = ?"),
                            {guid, projectID});
    }
    // Writes to the store directly, so that values such as "abc" get in as they would from another
    // program.
    void SetAttribute(const QString &guid, const QString &name, const QString &value) const
    {
        EditLibraryStore(
            Folder(), QStringLiteral("UPDATE Attribute SET Value = ? WHERE SubstanceGUID = ? AND Name = ?"),
            {value, guid, name});
    }

    // Runs a statement on MACRO's database behind the module's back.
    void Macro(const QString &sql) const
    {
        // Opened and closed around the one statement, so the export under test finds the module
        // closed as usual.
        ASSERT_NO_THROW(dmMacroADO->OpenDataBaseMACRO());
        QSqlQuery query(dmMacroADO->Database());
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        dmMacroADO->CloseDataBaseMACRO();
    }
    // The rows of a MACRO table in row order, each column by name.
    std::vector<QSqlRecord> Rows(const QString &table) const
    {
        // The records are copies and stay valid after the database is closed. Ordering by rowid
        // keeps the order in which the rows were inserted.
        std::vector<QSqlRecord> rows;
        EXPECT_NO_THROW(dmMacroADO->OpenDataBaseMACRO());
        QSqlQuery query(dmMacroADO->Database());
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table)));
        while (query.next())
            rows.push_back(query.record());
        dmMacroADO->CloseDataBaseMACRO();
        return rows;
    }
    static QStringList Names(const std::vector<QSqlRecord> &rows)
    {
        QStringList names;
        for (const QSqlRecord &row : rows)
            names << row.value(QStringLiteral("name")).toString();
        return names;
    }

    // The record of a substance in chmdat.dat.
    QByteArray Record(int index) const { return ReadFile(ChmDat()).mid(qsizetype(760) * index, 760); }
};

// ---- MACRO ----

TEST_F(TModelSubstancesTest, macro_gets_one_compound_row_per_used_substance_with_converted_values)
{
    // The runs use the three parents; their metabolites get no row in compound.
    ASSERT_TRUE(TMacroSubstances(*dmMacroADO, *dmPlovaADO->iDrav).Write());
    const std::vector<QSqlRecord> compound = Rows(QStringLiteral("compound"));
    EXPECT_EQ(Names(compound), (QStringList{"ExampleA", "ExampleB", "ExampleC"}));
    const QSqlRecord &a = compound.at(0);
    EXPECT_EQ(a.value("inform").toString(), "Example A, herbicide (parent only)");
    // The library holds 58 for sorption to organic matter; MACRO gets it times 1.724, about 99.99.
    EXPECT_DOUBLE_EQ(a.value("koc").toDouble(), 58 * 1.724);
    EXPECT_DOUBLE_EQ(a.value("halflife").toDouble(), 28);
    EXPECT_DOUBLE_EQ(a.value("tref").toDouble(), 20);
    // Passed on as stored, while the PRZM record has the same value times 1000.
    EXPECT_DOUBLE_EQ(a.value("vap").toDouble(), 2.1E-05);
    EXPECT_DOUBLE_EQ(a.value("vptemp").toDouble(), 20);
    EXPECT_EQ(a.value("pf").toInt(), 2);
    EXPECT_DOUBLE_EQ(a.value("expb").toDouble(), 0.49);
    EXPECT_DOUBLE_EQ(a.value("tresp").toDouble(), 0.0948);
    EXPECT_DOUBLE_EQ(a.value("freund").toDouble(), 0.9);
    // From a value per day to one per second: a day has 86400 seconds.
    EXPECT_DOUBLE_EQ(a.value("diffusion").toDouble(), 4.3E-05 / 86400);
    EXPECT_DOUBLE_EQ(a.value("fstar").toDouble(), 0.5);
    // 50 divided by 1000.
    EXPECT_DOUBLE_EQ(a.value("fext").toDouble(), 0.05); // FACWASCRP 50
    // A rate from a half-life of 10 days: 0.6931 / 10 = 0.06931. The comparison is tight enough to
    // tell the rounded 0.6931 from the exact ln 2.
    EXPECT_DOUBLE_EQ(a.value("candeg").toDouble(), 0.6931 / 10);
    EXPECT_EQ(a.value("ORBIKtest").toInt(), 1); // the examples are imported locked
    EXPECT_DOUBLE_EQ(a.value("MolMas").toDouble(), 284.3);
    EXPECT_DOUBLE_EQ(a.value("Slb").toDouble(), 120);
    EXPECT_DOUBLE_EQ(a.value("SlbTemp").toDouble(), 20);
}

TEST_F(TModelSubstancesTest, macro_gets_a_metab_row_per_direct_soil_metabolite_only)
{
    ASSERT_TRUE(TMacroSubstances(*dmMacroADO, *dmPlovaADO->iDrav).Write());
    const std::vector<QSqlRecord> metab = Rows(QStringLiteral("metab"));
    // Not the water metabolite ExampleB-W1, not ExampleC-M2 (a metabolite's metabolite).
    EXPECT_EQ(Names(metab), (QStringList{"ExampleB-M1", "ExampleC-M1"}));
    const QSqlRecord &m = metab.at(0);
    // In metab this column links the row to its parent by name, whereas in compound it holds a
    // description.
    EXPECT_EQ(m.value("inform").toString(), "ExampleB");
    // The formation fraction is scaled by the molar masses, metabolite over parent: 0.35 x 268.2 /
    // 312.8 is about 0.3001.
    EXPECT_DOUBLE_EQ(m.value("fconvert").toDouble(), 0.35 * (268.2 / 312.8));
    EXPECT_DOUBLE_EQ(m.value("koc").toDouble(), 45 * 1.724);
    EXPECT_DOUBLE_EQ(m.value("halflife").toDouble(), 90);
    EXPECT_DOUBLE_EQ(m.value("vap").toDouble(), 1.0E-06);
    EXPECT_EQ(m.value("pf").toInt(), 2);
    EXPECT_DOUBLE_EQ(m.value("diffusion").toDouble(), 4.3E-05 / 86400);
    EXPECT_DOUBLE_EQ(m.value("MolMas").toDouble(), 268.2);
    EXPECT_DOUBLE_EQ(m.value("Slb").toDouble(), 240);
    // The same rule for ExampleC: 0.6 x 211.6 / 255.7, about 0.4965.
    EXPECT_DOUBLE_EQ(metab.at(1).value("fconvert").toDouble(), 0.6 * (211.6 / 255.7));
    EXPECT_EQ(metab.at(1).value("inform").toString(), "ExampleC");
}

TEST_F(TModelSubstancesTest, macro_rows_of_earlier_substances_are_replaced)
{
    // Names the library does not know: both tables are emptied before writing, so rows are not
    // merely updated by name.
    Macro(QStringLiteral("INSERT INTO compound (name) VALUES ('Gone')"));
    Macro(QStringLiteral("INSERT INTO metab (name) VALUES ('Gone-M1')"));
    ASSERT_TRUE(TMacroSubstances(*dmMacroADO, *dmPlovaADO->iDrav).Write());
    EXPECT_EQ(Names(Rows(QStringLiteral("compound"))), (QStringList{"ExampleA", "ExampleB", "ExampleC"}));
    EXPECT_EQ(Names(Rows(QStringLiteral("metab"))), (QStringList{"ExampleB-M1", "ExampleC-M1"}));
}

TEST_F(TModelSubstancesTest, incomplete_ambiguous_and_deleted_substances_reach_neither_model)
{
    // One reason for exclusion per project, so that no substance remains for either model.
    UseSubstance(1, cExampleE); // incomplete
    // ExampleD's two metabolites, one with a metabolite of its own: a scheme neither model carries.
    UseSubstance(2, cExampleD);
    // Links the first metabolite to the second, which the parent also forms directly. The link
    // goes straight into the store, unchecked.
    AddSoilLinkInStore(Folder(), QStringLiteral("{6A1D0C2E-0004-4C00-9A01-00000000000D}"),
                       QStringLiteral("{6A1D0C2E-0004-4C00-9A02-00000000000D}"));
    UseSubstance(3, QStringLiteral("{6A1D0C2E-0999-4C00-9A00-000000000999}")); // not in the library
    // Leaving a substance out is no failure: the answer stays true even when nothing is left to
    // write.
    ASSERT_TRUE(TMacroSubstances(*dmMacroADO, *dmPlovaADO->iDrav).Write());
    EXPECT_TRUE(Rows(QStringLiteral("compound")).empty());
    EXPECT_TRUE(Rows(QStringLiteral("metab")).empty());
    ASSERT_TRUE(WritePrzmInput());
    // The file is there but has no bytes, and the count agrees with it. Old records must not
    // survive next to a count of zero.
    EXPECT_EQ(ReadFile(ChmDat()), QByteArray());
    EXPECT_EQ(ReadFile(ChmNum()), QByteArray("0\r\n"));
}

TEST_F(TModelSubstancesTest, a_parent_of_molar_mass_zero_gives_conversion_factor_zero)
{
    // The parent's molar mass is the divisor of the conversion factor, so zero needs a result of
    // its own.
    SetAttribute(cExampleB, QStringLiteral("MOLMASS"), QStringLiteral("0"));
    ASSERT_TRUE(TMacroSubstances(*dmMacroADO, *dmPlovaADO->iDrav).Write());
    const std::vector<QSqlRecord> metab = Rows(QStringLiteral("metab"));
    ASSERT_EQ(Names(metab).first(), "ExampleB-M1");
    EXPECT_EQ(metab.at(0).value("fconvert").toDouble(), 0.0);
    // Only the factor becomes zero; the row and its other columns are written as usual.
    EXPECT_DOUBLE_EQ(metab.at(0).value("koc").toDouble(), 45 * 1.724);
}

TEST_F(TModelSubstancesTest, a_compound_table_without_the_newer_columns_is_written_without_them)
{
    Macro(QStringLiteral("DROP TABLE compound"));
    // The table as before, but without MolMas, Slb and SlbTemp.
    Macro(QStringLiteral(
        "CREATE TABLE compound (name TEXT, inform TEXT, koc REAL, halflife REAL, tref REAL, "
        "vap REAL, vptemp REAL, pf INTEGER, expb REAL, tresp REAL, freund REAL, diffusion REAL, "
        "fstar REAL, fext REAL, candeg REAL, ORBIKtest INTEGER)"));
    ASSERT_TRUE(TMacroSubstances(*dmMacroADO, *dmPlovaADO->iDrav).Write());
    const std::vector<QSqlRecord> compound = Rows(QStringLiteral("compound"));
    EXPECT_EQ(Names(compound), (QStringList{"ExampleA", "ExampleB", "ExampleC"}));
    EXPECT_FALSE(compound.at(0).contains("MolMas"));
    // The remaining columns still get their values, so a missing column costs only itself. The
    // columns are checked for each table separately, as metab shows.
    EXPECT_DOUBLE_EQ(compound.at(0).value("halflife").toDouble(), 28);
    // metab still has them.
    EXPECT_DOUBLE_EQ(Rows(QStringLiteral("metab")).at(0).value("MolMas").toDouble(), 268.2);
}

TEST_F(TModelSubstancesTest, without_a_compound_table_nothing_is_changed_and_the_answer_is_false)
{
    // This row would vanish if metab were emptied before compound is known to exist.
    Macro(QStringLiteral("INSERT INTO metab (name) VALUES ('Kept')"));
    Macro(QStringLiteral("DROP TABLE compound"));
    // A missing table is answered with false, unlike a missing database or a bad value, which
    // throw.
    EXPECT_FALSE(TMacroSubstances(*dmMacroADO, *dmPlovaADO->iDrav).Write());
    EXPECT_EQ(Names(Rows(QStringLiteral("metab"))), QStringList{"Kept"});
}

TEST_F(TModelSubstancesTest, without_the_macro_database_the_export_throws_and_shows_nothing)
{
    QFile::remove(Folder() + QStringLiteral("MACRO/pest_orbik.mdb"));
    try {
        TMacroSubstances(*dmMacroADO, *dmPlovaADO->iDrav).Write();
        FAIL() << "no failure";
    } catch (const EPlovaError &error) {
        EXPECT_EQ(error.Message(), "Unable to open MACRO database: " + Folder() + "MACRO/pest_orbik.mdb");
    }
    // The exception is the only report; showing it is left to the caller.
    EXPECT_EQ(FMessages->Texts(), QStringList());
    // SQLite makes an empty file when it opens a name that does not exist, so a failed export
    // could otherwise leave a database without tables behind.
    EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral("MACRO/pest_orbik.mdb")));
}

TEST_F(TModelSubstancesTest, a_bad_attribute_value_ends_the_macro_export_and_keeps_the_old_rows)
{
    Macro(QStringLiteral("INSERT INTO compound (name) VALUES ('Kept')"));
    // ExampleC is the last of the three, so the failure comes when ExampleA and ExampleB have
    // nothing wrong with them.
    SetAttribute(cExampleC, QStringLiteral("KOMEQL"), QStringLiteral("abc"));
    try {
        TMacroSubstances(*dmMacroADO, *dmPlovaADO->iDrav).Write();
        FAIL() << "no failure";
    } catch (const EPlovaError &error) {
        // The message names attribute, substance and value, which is what the user needs to find
        // the entry.
        EXPECT_EQ(error.Message(), "KOMEQL of ExampleC: \"abc\" is not a number");
    }
    // All or nothing: neither the rows of the good substances nor an emptied table may remain.
    EXPECT_EQ(Names(Rows(QStringLiteral("compound"))), QStringList{"Kept"});
}

// ---- PRZM ----

// ExampleA (parent only) as PRZM reads it, field by field from the layout.
QByteArray ExampleARecord()
{
    // Two forms of zero that fill unused fields: 10 characters with a three-digit exponent, and 7
    // characters with two decimals.
    const QByteArray zeroE = "0.000E+000";
    const QByteArray zero2 = "   0.00";
    QByteArray r;
    // Subcode and name, 20 characters each, both taken from the substance code.
    r += "ExampleA            ExampleA            ";
    r += "011111"; // icheck1 (OPTTRABIP False), icheck2, icheck3, icombo3 1, icheck5, iqfac
    // 58 x 1.724 = 99.992, written with four digits as 9.999E+001. This block ends at offset 64.
    r += "100"
         "  0"
         " 0"
         "9.999E+001"; // kdtyp1 apptyp1 apprel1 dknum1 napp1 kdsp1 (58 x 1.724)
    // The half-life goes in as days, 28.00, not as a rate. Together with the next five fields
    // these numbers of 7 characters reach offset 127.
    r += "  28.00"
         "   0.90"
         "   0.00"
         "   0.00"; // drate1a1 frndcf1 drate1c1 drate2a1
    r += "   0.50"
         "  10.00"
         "   0.00"
         "   2.58"
         "  20.00"; // fextrc1 pldkrt1 prtrn12 q10fac1 qbase1
    // The block of the first metabolite, blank here: 20 + 8 + 10 + 13 x 7 = 129 characters,
    // offsets 127 to 255.
    r += QByteArray(20, ' ')
         + "000"
           "  0"
           " 0"
         + zeroE + zero2.repeated(13);
    // The block of the second metabolite is longer by four numbers, 157 characters, offsets 256 to
    // 412.
    r += QByteArray(20, ' ')
         + "000"
           "  0"
           " 0"
         + zeroE + zero2.repeated(17);
    r += "1"; // iqfac_
    // From here on the fields come in threes: parent, first metabolite, second metabolite.
    r += "  0.700"
         "  0.000"
         "  0.000"; // mseff
    r += "100.000"
         "  0.000"
         "  0.000";                    // mslab
    r += "1.200E+002" + zeroE + zeroE; // solub
    r += " 284.30" + zero2 + zero2;    // mwght
    r += "  0.500"
         "  0.000"
         "  0.000";                    // uptkf
    r += "2.100E-002" + zeroE + zeroE; // vp (2.1E-05 x 1000)
    r += "1110";                       // iset1-3, icheck6
    // Fifteen fields of 5 characters in each of two forms, 150 in all.
    r += QByteArray("    0").repeated(15) + QByteArray(" 0.00").repeated(15);
    r += "  94.886"
         "   0.000"
         "   0.000"; // enpy (22.7 x 4.18)
    r += "4300.000"
         "   0.000"
         "   0.000"; // dair (0.43 x 10000)
    // The pieces add up to 760 characters, the record length that Record() cuts by. A changed
    // width shifts every offset used in the scheme tests below.
    return r;
}

TEST_F(TModelSubstancesTest, przm_gets_one_record_per_used_substance_and_their_count)
{
    ASSERT_TRUE(WritePrzmInput());
    // 3 x 760 = 2280 bytes: the records follow each other without a separator or line end.
    EXPECT_EQ(ReadFile(ChmDat()).size(), 3 * 760);
    EXPECT_EQ(ReadFile(ChmNum()), QByteArray("3\r\n"));
    EXPECT_EQ(Record(0), ExampleARecord());
}

// Guards against a decimal comma: 28.00 must not become 28,00, whether a number is formatted by Qt
// or by the C library.
TEST_F(TModelSubstancesTest, a_german_locale_writes_the_same_przm_bytes)
{
    // A default-constructed QLocale is the current default, kept here to be put back.
    const QLocale previous;
    // Copied into a string, because the next setlocale call may overwrite the buffer the pointer
    // refers to.
    const std::string cLocale = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const bool written = WritePrzmInput();
    // Both locales are restored before the first assertion: ASSERT_TRUE returns at once and would
    // leave the other tests running in German.
    QLocale::setDefault(previous);
    std::setlocale(LC_ALL, cLocale.c_str());
    ASSERT_TRUE(written);
    EXPECT_EQ(Record(0), ExampleARecord());
}

TEST_F(TModelSubstancesTest, scheme_2_names_one_metabolite_with_its_fraction)
{
    ASSERT_TRUE(WritePrzmInput());
    // The second record, that of ExampleB. The offsets follow from the field widths in
    // ExampleARecord().
    const QByteArray b = Record(1);
    EXPECT_EQ(b.mid(0, 20), "ExampleB            ");
    // icombo3, after 40 characters of names and three flags. It holds the scheme: 1 for a parent
    // alone, 2 for one metabolite, 3 for two from the parent, 4 for a chain.
    EXPECT_EQ(b.mid(43, 1), "2");
    EXPECT_EQ(b.mid(127, 20), "ExampleB-M1         ");
    EXPECT_EQ(b.mid(256, 20), QByteArray(20, ' '));
    // The numbers of the first metabolite start at 165, 7 characters each, so the fifth is at 193.
    // PRZM gets the plain fraction 0.35, without the molar masses that go into MACRO's fconvert.
    EXPECT_EQ(b.mid(193, 7), "   0.35");     // dtr121a
    EXPECT_EQ(b.mid(147, 1), "1");           // kdtyp2
    // 45 x 1.724 = 77.58.
    EXPECT_EQ(b.mid(155, 10), "7.758E+001"); // kdsp2: 45 x 1.724
    EXPECT_EQ(b.mid(165, 7), "  90.00");     // drate1a2
    // Zero although ExampleB-M1 has a one in the same field: the block of a metabolite that does
    // not exist keeps its zeros.
    EXPECT_EQ(b.mid(276, 1), "0");           // kdtyp3 untouched
    EXPECT_EQ(b.mid(294, 7), "   0.00");
}

TEST_F(TModelSubstancesTest, scheme_4_chains_parent_metabolite_1_metabolite_2)
{
    ASSERT_TRUE(WritePrzmInput());
    // PRZM carries the whole chain, including ExampleC-M2, which the MACRO tables leave out.
    const QByteArray c = Record(2);
    EXPECT_EQ(c.mid(0, 20), "ExampleC            ");
    EXPECT_EQ(c.mid(40, 1), "1"); // icheck1: OPTTRABIP True
    EXPECT_EQ(c.mid(43, 1), "4");
    EXPECT_EQ(c.mid(49, 3), " 30");     // dknum1
    EXPECT_EQ(c.mid(85, 7), "  45.00"); // drate2a1
    EXPECT_EQ(c.mid(127, 20), "ExampleC-M1         ");
    EXPECT_EQ(c.mid(256, 20), "ExampleC-M2         ");
    EXPECT_EQ(c.mid(193, 7), "   0.60");                         // dtr121a
    // The second metabolite's numbers start at 294; the ninth, at 350, is the fraction formed from
    // the first metabolite. The fifth, at 322, is the fraction formed from the parent and stays
    // zero in a chain.
    EXPECT_EQ(c.mid(350, 7), "   0.45");                         // dtr231a
    EXPECT_EQ(c.mid(322, 7), "   0.00");                         // dtr131a
    EXPECT_EQ(c.mid(150, 3), "  0");                             // dknum2: the metabolite is not biphasic
    // 8 x 1.724 = 13.792, rounded to four digits.
    EXPECT_EQ(c.mid(284, 10), "1.379E+001");                     // kdsp3: 8 x 1.724
    EXPECT_EQ(c.mid(294, 7), "  55.00");                         // drate1a3
    // Three values of 10 characters without a blank between them: 410, 1200 and 5400.
    EXPECT_EQ(c.mid(456, 30), "4.100E+0021.200E+0035.400E+003"); // solub of the three
}

TEST_F(TModelSubstancesTest, scheme_3_forms_two_metabolites_from_the_parent)
{
    UseSubstance(3, cExampleD);
    ASSERT_TRUE(WritePrzmInput());
    const QByteArray d = Record(2);
    EXPECT_EQ(d.mid(0, 20), "ExampleD            ");
    EXPECT_EQ(d.mid(43, 1), "3");
    EXPECT_EQ(d.mid(127, 20), "ExampleD-M1         ");
    EXPECT_EQ(d.mid(256, 20), "ExampleD-M2         ");
    // Both fractions come from the parent, so the two fields at 193 and 322 are filled and the one
    // for a chain, at 350, stays zero.
    EXPECT_EQ(d.mid(193, 7), "   0.30"); // dtr121a
    EXPECT_EQ(d.mid(322, 7), "   0.25"); // dtr131a
    EXPECT_EQ(d.mid(350, 7), "   0.00"); // dtr231a
}

TEST_F(TModelSubstancesTest, a_code_longer_than_twenty_characters_is_cut_in_subcode_and_name)
{
    // 25 characters, of which the first 20 are kept. A longer field would push all later ones out
    // of their columns.
    SetAttribute(cExampleA, QStringLiteral("SubstanceCode"), QStringLiteral("ExampleA-with-a-long-code"));
    ASSERT_TRUE(WritePrzmInput());
    // The two fields touch, as no padding is left between them.
    EXPECT_EQ(Record(0).mid(0, 40), "ExampleA-with-a-longExampleA-with-a-long");
}

TEST_F(TModelSubstancesTest, a_bad_attribute_value_ends_the_przm_export_and_keeps_the_old_files)
{
    // The value belongs to the last record, yet the two files must keep their old contents
    // together.
    SetAttribute(cExampleCM2, QStringLiteral("DT50REF"), QStringLiteral(""));
    EXPECT_THROW(WritePrzmInput(), EPlovaError);
    EXPECT_EQ(ReadFile(ChmDat()), QByteArray("old records"));
    EXPECT_EQ(ReadFile(ChmNum()), QByteArray("9\r\n"));
}

TEST_F(TModelSubstancesTest, a_count_that_cannot_be_written_leaves_the_old_records_too)
{
    // The count file gives way to a folder of the same name, so the failure comes at the writing
    // and not in the data.
    ASSERT_TRUE(QFile::remove(ChmNum()));
    ASSERT_TRUE(QDir().mkpath(ChmNum())); // a folder cannot be replaced by the count
    try {
        WritePrzmInput();
        FAIL() << "no failure";
    } catch (const EPlovaError &error) {
        EXPECT_TRUE(error.Message().startsWith("Cannot write " + ChmNum())) << error.what();
    }
    // Records and count belong together: new records beside an old count would make PRZM read the
    // wrong number of them.
    EXPECT_EQ(ReadFile(ChmDat()), QByteArray("old records"));
    // Hidden files are listed too, so a temporary file left by the attempt would show. The folder
    // in place of the count is not a file and does not appear.
    EXPECT_EQ(QDir(Folder() + QStringLiteral("PRZM/wpic")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("chmdat.dat")});
}

TEST_F(TModelSubstancesTest, a_missing_record_file_is_reported_and_nothing_written)
{
    QFile::remove(ChmDat());
    try {
        WritePrzmInput();
        FAIL() << "no failure";
    } catch (const EPlovaError &error) {
        // The file has to exist beforehand and is not made anew; the error gives its full path.
        EXPECT_EQ(error.Message(), "File not found: " + ChmDat());
    }
    EXPECT_FALSE(QFile::exists(ChmDat()));
    // The count is left alone as well, so the failure changes neither file.
    EXPECT_EQ(ReadFile(ChmNum()), QByteArray("9\r\n"));
}

TEST_F(TModelSubstancesTest, przm_project_list_has_a_line_of_117_characters_per_project_and_substance)
{
    ASSERT_TRUE(WritePrzmInput());
    // A line is 20 characters of project name, padded, then 80 blanks and 17 characters of date
    // and time: 117 before the line end.
    const QByteArray blanks80(80, ' ');
    EXPECT_EQ(ReadFile(Folder() + QStringLiteral("PRZM/przm.prj")), "Example_WinterCereal" + blanks80
                                                                        + "15-Jan-2010-00:00\r\n"
                                                                          "Example_PomeFruit   "
                                                                        + blanks80
                                                                        + "15-Jan-2010-00:00\r\n"
                                                                          "Example_UserDefined "
                                                                        + blanks80 + "15-Jan-2010-00:00\r\n");
}

// One way to make the project list fail, applied to the program folder after the fixture is set
// up.
struct TProjectListFailure
{
    // Also used as the suffix of the test name, so only letters, digits and underscores may occur.
    const char *Name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they reach
    // the database through the global module.
    void (*Break)(const QString &folder);
    const char *Reason; // part of the second message
};

void PrintTo(const TProjectListFailure &c, std::ostream *out)
{
    *out << c.Name;
}

class TProjectListFailureTest : public TModelSubstancesTest,
                                public ::testing::WithParamInterface<TProjectListFailure>
{
};

// One failure, one account of it, and the records written all the same.
TEST_P(TProjectListFailureTest, a_failed_project_list_is_shown_once_and_the_records_still_written)
{
    GetParam().Break(Folder());
    // Calls Write directly, because WritePrzmInput() treats a failed project list as an error of
    // the test.
    QString failure;
    ASSERT_TRUE(TPRZMShellInput(*dmPlovaADO, *dmPlovaADO->iDrav).Write(failure));
    // The caller shows it, in one box.
    EXPECT_TRUE(FMessages->Texts().isEmpty());
    // A fixed first line, then the cause on the next.
    EXPECT_TRUE(failure.startsWith(QStringLiteral("Failed to update PRZM project-file (przm.prj)\n")))
        << failure.toStdString();
    // Compared without regard to case, since the file name comes in small letters and the database
    // reports its column in capitals.
    EXPECT_TRUE(failure.contains(QLatin1String(GetParam().Reason), Qt::CaseInsensitive))
        << failure.toStdString();
    // The list and the substance records are independent: losing the first still leaves a complete
    // count of three.
    EXPECT_EQ(ReadFile(ChmNum()), QByteArray("3\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Causes, TProjectListFailureTest,
    ::testing::Values(
        // A folder cannot be replaced by the list.
        TProjectListFailure{
            "file_not_writable",
            [](const QString &folder) { QDir().mkpath(folder + QStringLiteral("PRZM/przm.prj")); },
            "przm.prj"},
        TProjectListFailure{"project_list_not_readable",
                            [](const QString &) {
                                // Renaming the column breaks only the query for the list; the
                                // records do not need it, so they are still written.
                                dmPlovaADO->Execute(QStringLiteral(
                                    "ALTER TABLE Projects ALTER COLUMN Description TO Remark"));
                            },
                            "DESCRIPTION"}),
    [](const ::testing::TestParamInfo<TProjectListFailure> &info) { return std::string(info.param.Name); });

} // namespace
