// The substance check: complete substances of the library and of the
// stored runs, and which metabolite schemes pass.
#include "tlibraryfixture.h"
#include "tschemelibrary.h"

#include <substances/substancestates.h>
#include <substances/tsubstancecheck.h>

#include <support/qstringprinter.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Keeps the list's order and its repeats, so a comparison with an expected list also fails on a
// wrong order or a doubled code.
QStringList Codes(const TSubstanceCheck &check)
{
    QStringList codes;
    for (const TSubstance &substance : check.SubstanceList())
        codes << substance.substanceCode;
    return codes;
}

// One library of parents and soil metabolites, and the parents that pass
// (in library order, which is by code); every other parent fails.
struct TSchemeCase
{
    // Doubles as the suffix of the generated test name, so gtest needs it unique among the cases
    // and made of letters, digits and underscores.
    const char *Name;
    // A std::function, so that a case can give either a lambda or a plain function such as Solo.
    std::function<void(TSchemeLibrary &)> Build;
    // Compared as a whole list, so its order counts: "Pair" stands before "Solo" even though Solo
    // is added to the library first.
    QStringList Passing;
    QStringList Failing;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of TSchemeCase;
// without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const TSchemeCase &scheme, std::ostream *out)
{
    *out << scheme.Name;
}

class TSubstanceCheckSchemeTest : public TLibraryFixture, public ::testing::WithParamInterface<TSchemeCase>
{
protected:
    void SetUp() override
    {
        // The scheme must be filled before the next line, which hands it to LoadLibrary as the
        // library to load.
        GetParam().Build(FScheme);
        LoadLibrary(&FScheme);
    }

    // A member rather than a local of SetUp, because the test body still needs it to turn the
    // codes of the case into GUIDs.
    TSchemeLibrary FScheme;
};

// The order of the calls matters: GetDravSubstanceCompleteList fills the list with complete
// substances, and CheckMetabolites then takes out of that list the parents whose scheme is
// ambiguous.
TEST_P(TSubstanceCheckSchemeTest, keeps_exactly_the_parents_whose_scheme_passes)
{
    TSubstanceCheck check;
    check.GetDravSubstanceCompleteList();
    check.CheckMetabolites();
    EXPECT_EQ(Codes(check), GetParam().Passing);
    // Asks the same question by GUID, the way SubstanceOKinList takes it, since the comparison
    // above only looks at codes.
    for (const QString &code : GetParam().Passing)
        EXPECT_TRUE(check.SubstanceOKinList(FScheme.Guid(code))) << code.toStdString();
    // Covers both ways of failing: a parent that CheckMetabolites removes, such as "Triple", and
    // one that never enters the list, such as "Broken".
    for (const QString &code : GetParam().Failing)
        EXPECT_FALSE(check.SubstanceOKinList(FScheme.Guid(code))) << code.toStdString();
}

// Every library holds "Solo", a parent without metabolites, beside the
// scheme of the case: a check that refuses everything fails the cases.
void Solo(TSchemeLibrary &library)
{
    // Has the signature of TSchemeCase::Build, so the first case uses it directly as its whole
    // library.
    library.AddParent(QStringLiteral("Solo"));
}

// Taken together the cases fix the rule: two metabolites pass if neither has its own, one passes
// with a single one of its own, and three, or a fork on the second level, fail. Sharing a
// metabolite code can fail parents whose own scheme would pass. To add a case, call Solo first and
// list the passing parents by code, with "Solo" among them.
INSTANTIATE_TEST_SUITE_P(
    Schemes, TSubstanceCheckSchemeTest,
    ::testing::Values(TSchemeCase{"a_parent_without_metabolites_passes", Solo, {QStringLiteral("Solo")}, {}},
                      TSchemeCase{"three_metabolites_are_ambiguous",
                                  [](TSchemeLibrary &l) {
                                      Solo(l);
                                      // Three metabolites directly under the parent fail without
                                      // any second level.
                                      l.AddParent(QStringLiteral("Triple"));
                                      for (const char *m : {"T1", "T2", "T3"})
                                          l.AddMetabolite(QStringLiteral("Triple"), QString::fromLatin1(m));
                                  },
                                  {QStringLiteral("Solo")},
                                  {QStringLiteral("Triple")}},
                      TSchemeCase{"two_metabolites_without_their_own_pass",
                                  [](TSchemeLibrary &l) {
                                      Solo(l);
                                      l.AddParent(QStringLiteral("Pair"));
                                      l.AddMetabolite(QStringLiteral("Pair"), QStringLiteral("P1"));
                                      // The second and last metabolite. Neither P1 nor P2 gets one
                                      // of its own, which is what lets Pair pass.
                                      l.AddMetabolite(QStringLiteral("Pair"), QStringLiteral("P2"));
                                  },
                                  {QStringLiteral("Pair"), QStringLiteral("Solo")},
                                  {}},
                      TSchemeCase{"two_metabolites_of_which_one_has_its_own_are_ambiguous",
                                  [](TSchemeLibrary &l) {
                                      Solo(l);
                                      l.AddParent(QStringLiteral("Pair"));
                                      l.AddMetabolite(QStringLiteral("Pair"), QStringLiteral("P1"));
                                      l.AddMetabolite(QStringLiteral("Pair"), QStringLiteral("P2"));
                                      // Naming P2 as the parent puts P2a on the second level. This
                                      // row is the only difference from the case before, and it
                                      // turns Pair from passing to failing.
                                      l.AddMetabolite(QStringLiteral("P2"), QStringLiteral("P2a"));
                                  },
                                  {QStringLiteral("Solo")},
                                  {QStringLiteral("Pair")}},
                      TSchemeCase{"one_metabolite_with_one_of_its_own_passes",
                                  [](TSchemeLibrary &l) {
                                      Solo(l);
                                      l.AddParent(QStringLiteral("Chain"));
                                      l.AddMetabolite(QStringLiteral("Chain"), QStringLiteral("C1"));
                                      // One metabolite on each of the two levels, Chain to C1 to
                                      // C2, leaves a single path, so Chain passes.
                                      l.AddMetabolite(QStringLiteral("C1"), QStringLiteral("C2"));
                                  },
                                  {QStringLiteral("Chain"), QStringLiteral("Solo")},
                                  {}},
                      TSchemeCase{"deeper_levels_of_a_chain_are_not_inspected",
                                  [](TSchemeLibrary &l) {
                                      Solo(l);
                                      l.AddParent(QStringLiteral("Chain"));
                                      l.AddMetabolite(QStringLiteral("Chain"), QStringLiteral("C1"));
                                      l.AddMetabolite(QStringLiteral("C1"), QStringLiteral("C2"));
                                      // C2 forks into C3a and C3b, but on the third level. The
                                      // same fork one level higher fails in the next case, so this
                                      // one marks how deep the check looks.
                                      l.AddMetabolite(QStringLiteral("C2"), QStringLiteral("C3a"));
                                      l.AddMetabolite(QStringLiteral("C2"), QStringLiteral("C3b"));
                                  },
                                  {QStringLiteral("Chain"), QStringLiteral("Solo")},
                                  {}},
                      TSchemeCase{"one_metabolite_with_two_of_its_own_is_ambiguous",
                                  [](TSchemeLibrary &l) {
                                      Solo(l);
                                      l.AddParent(QStringLiteral("Fork"));
                                      l.AddMetabolite(QStringLiteral("Fork"), QStringLiteral("F1"));
                                      l.AddMetabolite(QStringLiteral("F1"), QStringLiteral("F1a"));
                                      // Without this row F1 would have one metabolite and Fork the
                                      // same shape as the passing Chain.
                                      l.AddMetabolite(QStringLiteral("F1"), QStringLiteral("F1b"));
                                  },
                                  {QStringLiteral("Solo")},
                                  {QStringLiteral("Fork")}},
                      TSchemeCase{"parents_sharing_a_metabolite_are_ambiguous_when_the_first_has_two",
                                  [](TSchemeLibrary &l) {
                                      Solo(l);
                                      l.AddParent(QStringLiteral("Alpha"));
                                      l.AddParent(QStringLiteral("Beta"));
                                      l.AddMetabolite(QStringLiteral("Alpha"), QStringLiteral("A1"));
                                      l.AddMetabolite(QStringLiteral("Alpha"), QStringLiteral("Shared"));
                                      // Alpha with A1 and Shared has the shape of the passing
                                      // Pair. Only this row, which puts Shared under Beta as well,
                                      // makes the two parents fail, and Beta fails although it has
                                      // a single metabolite.
                                      l.AddMetabolite(QStringLiteral("Beta"), QStringLiteral("Shared"));
                                  },
                                  {QStringLiteral("Solo")},
                                  {QStringLiteral("Alpha"), QStringLiteral("Beta")}},
                      TSchemeCase{"parents_sharing_a_metabolite_are_ambiguous_when_the_second_has_two",
                                  [](TSchemeLibrary &l) {
                                      Solo(l);
                                      l.AddParent(QStringLiteral("Alpha"));
                                      l.AddParent(QStringLiteral("Beta"));
                                      l.AddMetabolite(QStringLiteral("Alpha"), QStringLiteral("Shared"));
                                      l.AddMetabolite(QStringLiteral("Beta"), QStringLiteral("Shared"));
                                      // The mirror of the case before: the second metabolite now
                                      // belongs to Beta, the later parent by code. Alpha must fail
                                      // all the same, so the result may not depend on which of the
                                      // two comes first.
                                      l.AddMetabolite(QStringLiteral("Beta"), QStringLiteral("B1"));
                                  },
                                  {QStringLiteral("Solo")},
                                  {QStringLiteral("Alpha"), QStringLiteral("Beta")}},
                      TSchemeCase{"the_black_list_holds_codes_and_matches_them_in_any_letter_case",
                                  [](TSchemeLibrary &l) {
                                      Solo(l);
                                      // Alpha's metabolite is another record than the
                                      // one Beta and Gamma share, but has its code.
                                      l.AddParent(QStringLiteral("Alpha"));
                                      l.AddParent(QStringLiteral("Beta"));
                                      l.AddParent(QStringLiteral("Gamma"));
                                      // Differs from "Common" in letter case alone. Alpha shares
                                      // no record with the others, so a case-sensitive comparison
                                      // of codes, or one of records, would find nothing against
                                      // it.
                                      l.AddMetabolite(QStringLiteral("Alpha"), QStringLiteral("COMMON"));
                                      l.AddMetabolite(QStringLiteral("Beta"), QStringLiteral("Common"));
                                      // Repeating the code "Common" gives Gamma the record that
                                      // Beta already has, not a second one.
                                      l.AddMetabolite(QStringLiteral("Gamma"), QStringLiteral("Common"));
                                  },
                                  {QStringLiteral("Solo")},
                                  {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")}},
                      TSchemeCase{"an_incomplete_parent_is_not_in_the_complete_list",
                                  [](TSchemeLibrary &l) {
                                      Solo(l);
                                      // The false makes the parent incomplete. Broken has no
                                      // metabolites, so its scheme cannot be the reason that it is
                                      // refused.
                                      l.AddParent(QStringLiteral("Broken"), false);
                                  },
                                  {QStringLiteral("Solo")},
                                  {QStringLiteral("Broken")}}),
    [](const ::testing::TestParamInfo<TSchemeCase> &info) { return std::string(info.param.Name); });

// Adds nothing to the fixture but gives these tests a suite of their own, as gtest requires all
// tests of one suite to share one fixture class.
class TSubstanceCheckTest : public TLibraryFixture
{
};

TEST_F(TSubstanceCheckTest, the_shipped_examples_pass_except_the_incomplete_and_the_twins)
{
    LoadLibrary();
    TSubstanceCheck check;
    check.GetDravSubstanceCompleteList();
    // ExampleE is missing because it is incomplete, while ExampleF stands here twice: filling the
    // list does not merge two records of one code.
    EXPECT_EQ(Codes(check),
              (QStringList{"ExampleA", "ExampleB", "ExampleC", "ExampleD", "ExampleF", "ExampleF"}));
    check.CheckMetabolites();
    // Both records of ExampleF are gone, not just the second; the others keep their order.
    EXPECT_EQ(Codes(check), (QStringList{"ExampleA", "ExampleB", "ExampleC", "ExampleD"}));
}

TEST_F(TSubstanceCheckTest, substance_ok_in_list_ignores_the_letter_case_of_the_guid)
{
    LoadLibrary();
    TSubstanceCheck check;
    check.GetDravSubstanceCompleteList();
    check.CheckMetabolites();
    EXPECT_TRUE(check.SubstanceOKinList(cExampleB.toLower()));
    EXPECT_FALSE(check.SubstanceOKinList(cExampleF1.toLower()));
    // A null GUID is answered with false like any GUID that is not in the list.
    EXPECT_FALSE(check.SubstanceOKinList(QString()));
}

// GetDravSubstanceCompleteList does not clear what an earlier call left, so whoever wants a fresh
// list needs a new TSubstanceCheck. With the six entries of the shipped library the second call
// gives twelve.
TEST_F(TSubstanceCheckTest, filling_twice_appends)
{
    LoadLibrary();
    TSubstanceCheck check;
    check.GetDravSubstanceCompleteList();
    // Taken before the second call, as the list afterwards holds the entries of both.
    const std::size_t once = check.SubstanceList().size();
    check.GetDravSubstanceCompleteList();
    EXPECT_EQ(check.SubstanceList().size(), 2 * once);
}

TEST_F(TSubstanceCheckTest, the_stored_runs_give_their_complete_substances_by_code)
{
    LoadLibrary();
    // Project 2's runs move to the incomplete ExampleE and to a substance
    // the library does not know; projects 1 and 3 keep ExampleA and ExampleC.
    dmPlovaADO->Execute(QStringLiteral("UPDATE Runs SET SubstanceGUID = ? WHERE RunID = 8"), {cExampleE});
    // The condition RunID <> 8 spares the run just moved to ExampleE; without it that run would be
    // overwritten and the incomplete substance no longer tested.
    dmPlovaADO->Execute(
        QStringLiteral("UPDATE Runs SET SubstanceGUID = ? WHERE ProjectID = 2 AND RunID <> 8"),
        {QStringLiteral("{00000000-0000-0000-0000-0000000000FF}")});
    // Created and filled after the updates, so that the list is drawn from the changed runs.
    TSubstanceCheck check;
    check.GetPlovaSubstanceCompleteList();
    // The incomplete and the unknown substance both drop out without CheckMetabolites having been
    // called.
    EXPECT_EQ(Codes(check), (QStringList{"ExampleA", "ExampleC"}));
}

// The export's test of its substance answers; showing is the caller's.
TEST_F(TSubstanceCheckTest, the_export_may_use_known_complete_substances_and_nothing_is_shown)
{
    LoadLibrary();
    EXPECT_EQ(SubstanceUse(cExampleA), TSubstanceUse::Exportable);
    EXPECT_EQ(SubstanceUse(cExampleE), TSubstanceUse::Incomplete);
    // A GUID that the library lacks is told apart from a known but incomplete substance, so a
    // caller can word its message for each.
    EXPECT_EQ(SubstanceUse(QStringLiteral("{00000000-0000-0000-0000-0000000000FF}")), TSubstanceUse::Unknown);
    // Stands after all three calls, so it covers both refusals as well as the accepted substance;
    // a failure prints the texts that were shown.
    EXPECT_TRUE(FMessages->Texts().isEmpty()) << FMessages->Texts().join('|').toStdString();
}

} // namespace
