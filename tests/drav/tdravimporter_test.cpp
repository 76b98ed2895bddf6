/*
 * Tests the import of substance and metabolite files into a library on a temporary store. Most
 * tests write a small CSV text, import it through a helper that turns an EDravError into its
 * message, and then look into the store. Further tests cover the two-step path, in which
 * PrepareSubstances holds a file back until ImportMetabolites or StorePending stores it. A table
 * of bad files checks the exact message of each refusal and that the store stays as it was.
 */
#include <drav/edraverror.h>
#include <drav/tdravimporter.h>

#include "dravexamples.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// None of the examples has this GUID, so finding it in the store proves that a row of the test's
// own file was stored.
const QString cNewParent = QStringLiteral("{6A1D0C2E-00AA-4C00-9A00-0000000000AA}");
const QString cUnknownGuid = QStringLiteral("{6A1D0C2E-0099-4C00-9A00-000000000099}");
const QString cNewMetabolite = QStringLiteral("{6A1D0C2E-00AB-4C00-9A01-0000000000AB}");
const QString cExampleDM1 = QStringLiteral("{6A1D0C2E-0004-4C00-9A01-00000000000D}");
// Fits a header of GUID, code and one number column. It is built from cNewParent, which must stay
// above it: objects at this level are initialised in the order of their definition.
const QString cGoodRow = cNewParent + QStringLiteral(",New,10\n");
// The columns of a link between parent and metabolite; the metabolite's own GUID and code follow
// the fraction.
const QString cLinkHeader
    = QStringLiteral("PARENTGUID,COMPARTMENTID,FRAPRTDAU,SubstanceGUID,SubstanceCode\n");

class TDravImporterTest : public ::testing::Test
{
protected:
    QString Write(const QString &name, const QString &text) { return WriteText(FDir.path(), name, text); }

    /// The error of importing `text` as a substance file, empty when it imported.
    QString SubstanceError(const QString &text, TDravReplace replace = TDravReplace::Always)
    {
        // Only EDravError becomes a text. Another exception leaves the helper and fails the test.
        // The fixed file name matters, since the expected messages begin with it, and the records
        // are stored locked.
        try {
            FLibrary.ImportSubstances(Write(QStringLiteral("Substances.csv"), text), ExampleFormat(), true,
                                      replace);
        } catch (const EDravError &error) {
            return error.Message();
        }
        return QString();
    }

    // The same for a metabolite file, under the name Metabolites.csv. When a substance file is
    // pending, this import stores it too.
    QString MetaboliteError(const QString &text, TDravReplace replace = TDravReplace::Always)
    {
        try {
            FLibrary.ImportMetabolites(Write(QStringLiteral("Metabolites.csv"), text), ExampleFormat(), true,
                                       replace);
        } catch (const EDravError &error) {
            return error.Message();
        }
        return QString();
    }

    // Must stay before FLibrary: members are destroyed in reverse order, so the library lets go of
    // its store before the folder is removed.
    QTemporaryDir FDir;
    TDravLibrary FLibrary{FDir.path(), QLatin1Char('.')};
};

TEST_F(TDravImporterTest, imports_the_shipped_examples_locked)
{
    ImportExamples(FLibrary);
    EXPECT_EQ(FLibrary.SubstanceGuids().size(), 7);
    EXPECT_EQ(FLibrary.MetaboliteGuids().size(), 7);
    const TDravSubstance a = *FLibrary.Store().Substance(cExampleA);
    EXPECT_EQ(a.Code().toStdString(), "ExampleA");
    EXPECT_EQ(a.Name().toStdString(), "Example A, herbicide (parent only)");
    EXPECT_TRUE(a.IsLocked());
    // Values are kept as text, so this compares the stored spelling of the number and not just its
    // size.
    EXPECT_EQ(a.Values.value(QStringLiteral("PREVAPREF")).toStdString(), "2.1e-05");
    EXPECT_EQ(FLibrary.MetaboliteGuids(cExampleB, cCompartmentSoil), QStringList{cExampleBSoil});
    EXPECT_EQ(FLibrary.MetaboliteGuids(cExampleB, cCompartmentWater), QStringList{cExampleBWater});
    // A metabolite can itself be a parent: this asks for what is formed from the first metabolite
    // of ExampleC.
    EXPECT_EQ(FLibrary.MetaboliteGuids(cExampleCM1, cCompartmentSoil), QStringList{cExampleCM2});
    EXPECT_EQ(FLibrary.Store().GuidsByCode(QStringLiteral("ExampleF")),
              (QStringList{cExampleF1, cExampleF2}));
}

TEST_F(TDravImporterTest, ensure_updates_a_stored_record_and_its_absence_refuses_it)
{
    const QString header = QStringLiteral("SubstanceGUID,SubstanceCode,DT50REF\n");
    ASSERT_EQ(SubstanceError(header + cNewParent + QStringLiteral(",New,10\n")).toStdString(), "");
    // Never refuses a GUID that is already stored. The value read next is still 10, so the refused
    // row changed nothing; the default, Always, then replaces it with 20.
    EXPECT_TRUE(SubstanceError(header + cNewParent + QStringLiteral(",New,20\n"), TDravReplace::Never)
                    .contains(QStringLiteral("is already stored; import with the ensure flag")));
    EXPECT_EQ(FLibrary.Store().Substance(cNewParent)->Values.value(QStringLiteral("DT50REF")).toStdString(),
              "10");
    ASSERT_EQ(SubstanceError(header + cNewParent + QStringLiteral(",New,20\n")).toStdString(), "");
    EXPECT_EQ(FLibrary.Store().Substance(cNewParent)->Values.value(QStringLiteral("DT50REF")).toStdString(),
              "20");
}

// The window's import replaces the user's records but never a locked one,
// also one locked after the user was asked.
TEST_F(TDravImporterTest, a_locked_record_is_replaced_only_when_any_record_may_be)
{
    ImportExamples(FLibrary);
    const QString header = QStringLiteral("SubstanceGUID,SubstanceCode,DT50REF\n");
    // Row 1 is the header and row 2 a good new record; row 3 hits the locked ExampleA. The check
    // after this one shows that row 2 was not stored either.
    EXPECT_EQ(SubstanceError(header + cGoodRow + cExampleA + QStringLiteral(",ExampleA,99\n"),
                             TDravReplace::Unlocked)
                  .toStdString(),
              ("Substances.csv, row 3, column 1 (SubstanceGUID): ExampleA (" + cExampleA
               + ") is locked and cannot be replaced")
                  .toStdString());
    EXPECT_FALSE(FLibrary.Store().Substance(cNewParent));
    // The metabolite import respects the lock as well: ExampleD-M1 is locked by ImportExamples, so
    // its row is refused although its GUID and code are the stored ones.
    const QString metaboliteError = MetaboliteError(
        cLinkHeader + cExampleD + ",1,0.3," + cExampleDM1 + ",ExampleD-M1\n", TDravReplace::Unlocked);
    EXPECT_TRUE(metaboliteError.contains(QStringLiteral("is locked and cannot be replaced")))
        << metaboliteError.toStdString();

    // Imported without the lock, unlike in the helpers, so that the Unlocked import after it finds
    // a record it may replace.
    FLibrary.ImportSubstances(Write(QStringLiteral("Mine.csv"), header + cGoodRow), ExampleFormat(), false,
                              TDravReplace::Always);
    EXPECT_EQ(SubstanceError(header + cNewParent + QStringLiteral(",New,20\n"), TDravReplace::Unlocked)
                  .toStdString(),
              "");
    EXPECT_EQ(FLibrary.Store().Substance(cNewParent)->Values.value(QStringLiteral("DT50REF")).toStdString(),
              "20");
}

TEST_F(TDravImporterTest, the_lock_flag_decides_whether_records_are_locked)
{
    const QString path
        = Write(QStringLiteral("Substances.csv"),
                QStringLiteral("SubstanceGUID,SubstanceCode\n") + cNewParent + QStringLiteral(",New\n"));
    FLibrary.ImportSubstances(path, ExampleFormat(), false, TDravReplace::Always);
    EXPECT_FALSE(FLibrary.Store().Substance(cNewParent)->IsLocked());
    // The second import of the same file sets the lock on the stored record: the flag of the
    // latest import decides.
    FLibrary.ImportSubstances(path, ExampleFormat(), true, TDravReplace::Always);
    EXPECT_TRUE(FLibrary.Store().Substance(cNewParent)->IsLocked());
}

TEST_F(TDravImporterTest, reads_the_separators_it_is_given)
{
    // The name is in single quotes and contains the field separator, the decimal separator and
    // double quotes. All of them must come through unchanged, while 284,3 in the number column is
    // stored as 284.3.
    const QString path = Write(QStringLiteral("Substances.csv"),
                               QStringLiteral("SubstanceGUID;SubstanceCode;NAME;MOLMASS\n") + cNewParent
                                   + QStringLiteral(";New;'Mix; \"1,5\"';284,3\n"));
    FLibrary.ImportSubstances(path, TDravImporter::Format(";", ",", "'"), true, TDravReplace::Always);
    const TDravSubstance substance = *FLibrary.Store().Substance(cNewParent);
    EXPECT_EQ(substance.Name().toStdString(), "Mix; \"1,5\"");
    EXPECT_EQ(substance.Values.value(QStringLiteral("MOLMASS")).toStdString(), "284.3");
    // Equal separators would make a comma ambiguous, and a separator has to be a single character;
    // both are refused before a file is read.
    EXPECT_THROW(TDravImporter::Format(",", ",", "\""), EDravError);
    EXPECT_THROW(TDravImporter::Format(",,", ".", "\""), EDravError);
}

// ExampleD forms D-M1 (0.3) and D-M2 (0.25) in soil, ExampleB its soil
// metabolite (0.35): a replaced link counts with its new fraction only, and
// each parent and compartment adds up on its own.
TEST_F(TDravImporterTest, formation_fractions_add_up_per_parent_and_compartment)
{
    ImportExamples(FLibrary);
    // For ExampleD in soil the new 0.7 replaces 0.3, and 0.7 + 0.25 = 0.95 is allowed; counting
    // the old fraction too would give 1.25. The 0.9 in water is a sum of its own. ExampleB in soil
    // reaches 0.35 + 0.65 = 1, and exactly 1 is still allowed. The new metabolite may have two
    // parents because its values agree on both rows.
    const QString error = MetaboliteError(cLinkHeader + cExampleD + ",1,0.7," + cExampleDM1 + ",ExampleD-M1\n"
                                          + cExampleD + ",2,0.9," + cNewParent + ",NewM\n" + cExampleB
                                          + ",1,0.65," + cNewParent + ",NewM\n");
    ASSERT_EQ(error.toStdString(), "");
    EXPECT_EQ(FLibrary.Store().Link(cExampleD, cExampleDM1, cCompartmentSoil)->Fraction.toStdString(), "0.7");
    EXPECT_EQ(FLibrary.MetaboliteGuids(cExampleB, cCompartmentSoil),
              (QStringList{cExampleBSoil, cNewParent}));
    EXPECT_EQ(FLibrary.MetaboliteGuids(cExampleD, cCompartmentWater), QStringList{cNewParent});
}

// A substance file waits for its metabolite file: both are stored in one
// transaction, or neither, and nothing of a failed pair is left to undo.
class TDravImportPairTest : public TDravImporterTest
{
protected:
    // Each pair test starts with ExampleA stored, with a half-life of 28, so a changed value shows
    // whether the pending file was written.
    TDravImportPairTest() { ImportExamples(FLibrary); }

    /// ExampleA with a changed half-life, and a new parent.
    void PrepareChangedExampleA()
    {
        // Reads and checks the file but writes nothing yet; the rows wait inside the library.
        FLibrary.PrepareSubstances(Write(QStringLiteral("Substances.csv"),
                                         QStringLiteral("SubstanceGUID,SubstanceCode,DT50REF\n") + cExampleA
                                             + QStringLiteral(",ExampleA,99\n") + cGoodRow),
                                   ExampleFormat(), true, TDravReplace::Always);
    }

    // Takes the store as an argument so that a test can also read through a second connection.
    // ExampleA must be stored, since the result is dereferenced unchecked.
    QString HalfLifeOfA(TDravStore &store)
    {
        return store.Substance(cExampleA)->Values.value(QStringLiteral("DT50REF"));
    }

    // A metabolite import from this path fails, which stands for the second half of a pair going
    // wrong.
    const QString cMissing = QStringLiteral("/no/such/Metabolites.csv");
};

TEST_F(TDravImportPairTest, a_pending_file_is_stored_with_the_metabolites_or_alone_on_demand)
{
    PrepareChangedExampleA();
    // Looking into the store directly does not store the pending file, so the new parent is still
    // absent.
    EXPECT_FALSE(FLibrary.Store().Substance(cNewParent));
    // The parent of this row exists only in the pending file. The import succeeds because the
    // pending substances are taken into account when parents are looked up.
    ASSERT_EQ(
        MetaboliteError(cLinkHeader + cNewParent + ",1,0.5," + cNewMetabolite + ",NewM\n").toStdString(), "");
    EXPECT_EQ(HalfLifeOfA(FLibrary.Store()).toStdString(), "99");
    EXPECT_EQ(FLibrary.MetaboliteGuids(cNewParent, cCompartmentSoil), QStringList{cNewMetabolite});

    FLibrary.PrepareSubstances(
        Write(QStringLiteral("Substances.csv"), QStringLiteral("SubstanceGUID,SubstanceCode,DT50REF\n")
                                                    + cExampleA + QStringLiteral(",ExampleA,42\n")),
        ExampleFormat(), true, TDravReplace::Always);
    // Stores the waiting file without any metabolites.
    FLibrary.StorePending();
    EXPECT_EQ(HalfLifeOfA(FLibrary.Store()).toStdString(), "42");
    // Nothing stays pending: a later failing metabolite file undoes nothing.
    EXPECT_THROW(FLibrary.ImportMetabolites(cMissing, ExampleFormat(), true, TDravReplace::Always),
                 EDravError);
    EXPECT_EQ(HalfLifeOfA(FLibrary.Store()).toStdString(), "42");
}

TEST_F(TDravImportPairTest, a_failed_pair_stores_nothing_and_keeps_another_process_edit)
{
    PrepareChangedExampleA();
    // A second connection to the same database file plays the other process. Its edit falls
    // between preparing and importing, the moment at which a saved old state would already be out
    // of date.
    TDravStore other(FLibrary.Store().FilePath());
    TDravSubstance edited = *other.Substance(cExampleA);
    edited.Values.insert(QStringLiteral("DT50REF"), QStringLiteral("7"));
    other.SaveSubstance(edited);

    EXPECT_THROW(FLibrary.ImportMetabolites(cMissing, ExampleFormat(), true, TDravReplace::Always),
                 EDravError);
    // The 7 must survive. Had preparing written 99 and the failure put back the earlier 28, the
    // edit would be lost.
    EXPECT_EQ(HalfLifeOfA(other).toStdString(), "7");
    EXPECT_FALSE(other.Substance(cNewParent));
    // The failure dropped the pending file.
    FLibrary.StorePending();
    EXPECT_FALSE(other.Substance(cNewParent));
}

TEST_F(TDravImportPairTest, a_bad_substance_file_fails_when_it_is_prepared)
{
    // The half-life -1 is out of range, and the error comes at once instead of with the metabolite
    // file. Nothing is left pending.
    EXPECT_THROW(FLibrary.PrepareSubstances(Write(QStringLiteral("Substances.csv"),
                                                  QStringLiteral("SubstanceGUID,SubstanceCode,DT50REF\n")
                                                      + cExampleA + QStringLiteral(",ExampleA,-1\n")),
                                            ExampleFormat(), true, TDravReplace::Always),
                 EDravError);
    // The metabolite import still works, because ExampleA is stored from the examples. The
    // half-life stays 28, so no part of the refused file came along with it.
    ASSERT_EQ(MetaboliteError(cLinkHeader + cExampleA + ",1,0.5," + cNewMetabolite + ",NewM\n").toStdString(),
              "");
    EXPECT_EQ(HalfLifeOfA(FLibrary.Store()).toStdString(), "28");
}

// One bad file: its text, the import it is meant for and the complete message expected.
struct TBadFileCase
{
    // Also becomes the last part of the test name, so it must be unique in the table and use only
    // letters, digits and underscores.
    const char *Label;
    // True sends the text through the metabolite import, false through the substance import.
    bool Metabolites;
    QString Text;
    QString Error;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const TBadFileCase &c, std::ostream *os)
{
    *os << c.Label;
}

// TDravImporterTest already derives from ::testing::Test, so only the parameter interface is
// added; TestWithParam would bring in a second Test base.
class TDravImporterBadFile : public TDravImporterTest, public ::testing::WithParamInterface<TBadFileCase>
{
};

// Every bad file names row and column (where there is one) and leaves the
// store as it was, also the good rows before the bad one.
TEST_P(TDravImporterBadFile, is_refused_as_a_whole)
{
    ImportExamples(FLibrary);
    // Taken before the import and compared afterwards, to notice a change to a stored record that
    // the counts would miss.
    const QString checksum = FLibrary.Checksum(cExampleB);
    const TBadFileCase &c = GetParam();
    const QString error = c.Metabolites ? MetaboliteError(c.Text) : SubstanceError(c.Text);
    EXPECT_EQ(error.toStdString(), c.Error.toStdString());
    // Many of the files have a good row for this GUID before the bad one, so its absence shows
    // that the import is all or nothing.
    EXPECT_FALSE(FLibrary.Store().Substance(cNewParent));
    EXPECT_EQ(FLibrary.SubstanceGuids().size(), 7);
    EXPECT_EQ(FLibrary.MetaboliteGuids().size(), 7);
    EXPECT_EQ(FLibrary.Checksum(cExampleB).toStdString(), checksum.toStdString());
}

// Rows count from the header as row 1. A sum above 1 is reported on the row that exceeds it. Two
// links in one file: 0.6 + 0.5 = 1.1. One link on top of the stored ones: 0.3 + 0.25 + 0.5 = 1.05.
// With a replaced link, 0.7 + 0.25 = 0.95 passes on row 2 and 0.1 more fails on row 3. In the
// cycle case ExampleC-M2 is already formed from ExampleC-M1, so the opposite link would close a
// loop. QChar() is the character U+0000.
INSTANTIATE_TEST_SUITE_P(
    Files, TDravImporterBadFile,
    ::testing::Values(
        TBadFileCase{"not_a_number", false,
                     "SubstanceGUID,SubstanceCode,DT50REF\n" + cGoodRow + cExampleA + ",ExampleA,abc\n",
                     "Substances.csv, row 3, column 3 (DT50REF): \"abc\" is not a number"},
        TBadFileCase{"out_of_range", false,
                     "SubstanceGUID,SubstanceCode,DT50REF\n" + cGoodRow + cExampleA + ",ExampleA,-4\n",
                     "Substances.csv, row 3, column 3 (DT50REF): -4 is outside the range > 0 and ≤ 100000 d"},
        TBadFileCase{"missing_code", false,
                     "SubstanceGUID,SubstanceCode,DT50REF\n" + cGoodRow + cExampleA + ",,4\n",
                     "Substances.csv, row 3, column 2 (SubstanceCode): a code is required"},
        TBadFileCase{"missing_guid", false,
                     "SubstanceGUID,SubstanceCode,DT50REF\n" + cGoodRow + ",Nameless,4\n",
                     "Substances.csv, row 3, column 1 (SubstanceGUID): a value is required"},
        TBadFileCase{"field_count", false,
                     "SubstanceGUID,SubstanceCode,DT50REF\n" + cGoodRow + cExampleA + ",X\n",
                     "Substances.csv, row 3: 2 fields, the header row has 3"},
        TBadFileCase{"duplicate_guid", false, "SubstanceGUID,SubstanceCode,DT50REF\n" + cGoodRow + cGoodRow,
                     "Substances.csv, row 3, column 1 (SubstanceGUID): " + cNewParent
                         + " is already on row 2"},
        TBadFileCase{"nul_in_a_value", false,
                     "SubstanceGUID,SubstanceCode,NAME\n" + cNewParent + ",New,a" + QChar() + "b\n",
                     "Substances.csv, row 2, column 3 (NAME): U+0000 is not allowed in a value"},
        TBadFileCase{"unknown_column", false, "SubstanceGUID,SubstanceCode,DT50\n" + cGoodRow,
                     "Substances.csv, row 1, column 3: unknown column \"DT50\""},
        TBadFileCase{"missing_column", false, "SubstanceGUID,DT50REF\n" + cNewParent + ",10\n",
                     "Substances.csv, row 1: the column SubstanceCode is missing"},
        TBadFileCase{"metabolite_as_parent", false,
                     "SubstanceGUID,SubstanceCode\n" + cNewParent + ",New\n" + cExampleBSoil + ",M\n",
                     "Substances.csv, row 3, column 1 (SubstanceGUID): " + cExampleBSoil
                         + " is stored as a metabolite"},
        TBadFileCase{"unknown_parent", true,
                     "PARENTGUID,COMPARTMENTID,FRAPRTDAU,SubstanceGUID,SubstanceCode\n" + cExampleE
                         + ",1,0.5," + cNewParent + ",NewM\n" + cUnknownGuid + ",1,0.5," + cNewParent
                         + ",NewM\n",
                     "Metabolites.csv, row 3, column 1 (PARENTGUID): there is no substance " + cUnknownGuid},
        TBadFileCase{"differing_metabolite_values", true,
                     "PARENTGUID,COMPARTMENTID,FRAPRTDAU,SubstanceGUID,SubstanceCode,DT50REF\n" + cExampleA
                         + ",1,0.5," + cNewParent + ",NewM,10\n" + cExampleE + ",1,0.5," + cNewParent
                         + ",NewM,11\n",
                     "Metabolites.csv, row 3, column 4 (SubstanceGUID): the values of " + cNewParent
                         + " differ from those on row 2"},
        TBadFileCase{"fraction_out_of_range", true,
                     "PARENTGUID,COMPARTMENTID,FRAPRTDAU,SubstanceGUID,SubstanceCode\n" + cExampleA
                         + ",1,1.2," + cNewParent + ",NewM\n",
                     "Metabolites.csv, row 2, column 3 (FRAPRTDAU): 1.2 is outside the range ≥ 0 and ≤ 1"},
        TBadFileCase{
            "cycle", true,
            "PARENTGUID,COMPARTMENTID,FRAPRTDAU,SubstanceGUID,SubstanceCode\n" + cExampleCM2 + ",1,0.1,"
                + cExampleCM1 + ",ExampleC-M1\n",
            "Metabolites.csv, row 2, column 4 (SubstanceGUID): ExampleC-M2 would become a metabolite of "
            "itself"},
        TBadFileCase{
            "fractions_of_the_file_above_one", true,
            cLinkHeader + cExampleA + ",1,0.6," + cNewParent + ",NewM\n" + cExampleA + ",1,0.5,"
                + cNewMetabolite + ",NewM2\n",
            "Metabolites.csv, row 3, column 3 (FRAPRTDAU): the fractions formed from ExampleA in soil "
            "add up to 1.1, more than 1"},
        TBadFileCase{
            "fractions_with_the_stored_above_one", true,
            cLinkHeader + cExampleD + ",1,0.5," + cNewParent + ",NewM\n",
            "Metabolites.csv, row 2, column 3 (FRAPRTDAU): the fractions formed from ExampleD in soil "
            "add up to 1.05, more than 1"},
        TBadFileCase{
            "fractions_with_a_replaced_link_above_one", true,
            cLinkHeader + cExampleD + ",1,0.7," + cExampleDM1 + ",ExampleD-M1\n" + cExampleD + ",1,0.1,"
                + cNewParent + ",NewM\n",
            "Metabolites.csv, row 3, column 3 (FRAPRTDAU): the fractions formed from ExampleD in soil "
            "add up to 1.05, more than 1"}),
    [](const auto &info) { return std::string(info.param.Label); });

} // namespace
