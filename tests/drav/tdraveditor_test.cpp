/*
 * Checks the rules the editor enforces on a library filled with the example records: which links
 * it accepts, what it refuses for locked records, how it copies a record and how it turns typed
 * entries into values. Each test gets a fresh library in its own temporary folder. After a change
 * is made or refused, the store is read back, so a refusal must also have left no trace there.
 * Compose only builds a record and collects problems; storing it is a separate call to
 * SaveSubstance.
 */
#include <drav/edraverror.h>
#include <drav/tdraveditor.h>

#include "dravexamples.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

const QString cExampleDM1 = QStringLiteral("{6A1D0C2E-0004-4C00-9A01-00000000000D}");

class TDravEditorTest : public ::testing::Test
{
protected:
    // Runs after both members below are built, so the library is ready; the records it imports are
    // locked.
    TDravEditorTest() { ImportExamples(FLibrary); }

    TDravEditor &Editor() { return FLibrary.Editor(); }
    TDravStore &Store() { return FLibrary.Store(); }

    // Declared before the library, which takes its path: members are built in this order and
    // destroyed in reverse, so the folder outlives the library.
    QTemporaryDir FDir;
    TDravLibrary FLibrary{FDir.path(), QLatin1Char('.')};
};

struct TLinkCase
{
    const char *Label;
    QString Parent;
    QString Metabolite;
    int Compartment;
    QString Fraction;
    /// Part of the first problem; empty when the link is allowed.
    QString Problem;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const TLinkCase &c, std::ostream *os)
{
    *os << c.Label;
}

class TDravEditorLinks : public TDravEditorTest, public ::testing::WithParamInterface<TLinkCase>
{
};

TEST_P(TDravEditorLinks, allows_only_sound_links)
{
    const TLinkCase &c = GetParam();
    // The null second argument means that no earlier link is being replaced, so the link of the
    // case is judged as an additional one.
    const QStringList problems
        = Editor().LinkProblems({c.Parent, c.Metabolite, c.Compartment, c.Fraction}, nullptr);
    if (c.Problem.isEmpty()) {
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
        return;
    }
    ASSERT_FALSE(problems.isEmpty());
    // Only the first problem is compared, so the rule a case is about must be the first one
    // reported.
    EXPECT_TRUE(problems.front().contains(c.Problem)) << problems.front().toStdString();
}

// The outcomes rest on the example links: C-M1 forms C-M2 in soil, so a link back closes a loop,
// and D already forms 0.3 and 0.25 in soil, so another 0.5 gives 1.05.
INSTANTIATE_TEST_SUITE_P(
    Rules, TDravEditorLinks,
    ::testing::Values(
        TLinkCase{"new_link", cExampleA, cExampleDM1, cCompartmentSoil, "0.5", ""},
        TLinkCase{"cycle", cExampleCM2, cExampleCM1, cCompartmentSoil, "0.1",
                  "would become a metabolite of itself"},
        TLinkCase{"self", cExampleCM1, cExampleCM1, cCompartmentWater, "0.1",
                  "would become a metabolite of itself"},
        TLinkCase{"parent_as_metabolite", cExampleA, cExampleB, cCompartmentSoil, "0.1", "is a parent"},
        TLinkCase{"duplicate", cExampleB, cExampleBSoil, cCompartmentSoil, "0.1",
                  "is already formed from ExampleB"},
        TLinkCase{"fractions_above_one", cExampleD, cExampleBSoil, cCompartmentSoil, "0.5", "add up to 1.05"},
        TLinkCase{"unknown_compartment", cExampleA, cExampleDM1, 3, "0.5", "neither 1 (soil) nor 2 (water)"},
        TLinkCase{"fraction_out_of_range", cExampleA, cExampleDM1, cCompartmentSoil, "1.5",
                  "outside the range"},
        TLinkCase{"unknown_metabolite", cExampleA, QStringLiteral("{6A1D0C2E-0005-4C00-9A07-00000000000E}"),
                  cCompartmentSoil, "0.5", "there is no metabolite"}),
    [](const auto &info) { return std::string(info.param.Label); });

TEST_F(TDravEditorTest, locked_records_cannot_be_changed_deleted_or_given_links)
{
    // A copy of the stored record; changing it leaves the store alone until SaveSubstance accepts
    // it.
    TDravSubstance changed = *Store().Substance(cExampleA);
    changed.Values.insert(QStringLiteral("DT50REF"), QStringLiteral("99"));
    EXPECT_THROW(Editor().SaveSubstance(changed), EDravError);
    EXPECT_THROW(Editor().DeleteSubstance(cExampleA), EDravError);
    EXPECT_THROW(Editor().SaveLink({cExampleA, cExampleDM1, cCompartmentSoil, QStringLiteral("0.5")}),
                 EDravError);
    EXPECT_EQ(Store().Substance(cExampleA)->Values.value(QStringLiteral("DT50REF")).toStdString(), "28");
    EXPECT_TRUE(Store().LinksFrom(cExampleA).empty());
}

TEST_F(TDravEditorTest, a_copy_is_unlocked_has_a_free_code_and_the_same_metabolites)
{
    const TDravSubstance copy = Editor().CopySubstance(cExampleB);
    EXPECT_NE(copy.GUID.toStdString(), cExampleB.toStdString());
    // The source's code gets a number to make it free; the second copy below gets 3 because this
    // one still holds 2.
    EXPECT_EQ(copy.Code().toStdString(), "ExampleB_2");
    EXPECT_FALSE(copy.IsLocked());
    EXPECT_EQ(FLibrary.MetaboliteGuids(copy.GUID, cCompartmentSoil), QStringList{cExampleBSoil});
    EXPECT_EQ(FLibrary.MetaboliteGuids(copy.GUID, cCompartmentWater), QStringList{cExampleBWater});

    TDravSubstance edited = copy;
    edited.Values.insert(QStringLiteral("DT50REF"), QStringLiteral("70"));
    Editor().SaveSubstance(edited);
    EXPECT_EQ(Store().Substance(copy.GUID)->Values.value(QStringLiteral("DT50REF")).toStdString(), "70");
    EXPECT_EQ(Store().Substance(cExampleB)->Values.value(QStringLiteral("DT50REF")).toStdString(), "62");
    EXPECT_EQ(Editor().CopySubstance(cExampleB).Code().toStdString(), "ExampleB_3");
}

TEST_F(TDravEditorTest, composing_reports_each_bad_entry_once_and_keeps_the_good_ones)
{
    TDravSubstance base;
    // A new GUID, so the last check can tell that nothing was stored under it.
    base.GUID = TDravValues::NewGuid();
    QStringList problems;
    const TDravSubstance result = Editor().Compose(base,
                                                   {{cAttrCode, QString()},
                                                    {QStringLiteral("MOLMASS"), QStringLiteral("abc")},
                                                    {QStringLiteral("DT50REF"), QStringLiteral("12,5")}},
                                                   QLatin1Char(','), problems);
    // The list is compared in order: the missing code comes last although its entry was first. The
    // bad entries do not stop the good one: 12,5 is read with the decimal comma and kept as 12.5.
    EXPECT_EQ(problems, (QStringList{QStringLiteral("MOLMASS: \"abc\" is not a number"),
                                     QStringLiteral("SubstanceCode: a code is required")}));
    EXPECT_EQ(result.Values.value(QStringLiteral("DT50REF")).toStdString(), "12.5");
    // Compose returned a record in spite of the problems; it is still without a code, and saving
    // it is refused.
    EXPECT_THROW(Editor().SaveSubstance(result), EDravError);
    EXPECT_FALSE(Store().Substance(base.GUID));
}

} // namespace
