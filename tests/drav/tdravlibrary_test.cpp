/*
 * Checks what the library reports about its records: the name=value lists of substances and
 * metabolite links, the completeness flags, the problem texts and the checksum. Which attributes
 * are required depends on the model versions registered so far, and registrations add up within
 * one library, so the order of those calls matters. The examples are imported locked; a test that
 * edits one unlocks it through the store and then saves through the editor. A checksum covers a
 * substance together with the metabolites below it and does not depend on the registered versions.
 */
#include <drav/edraverror.h>
#include <drav/tdravlibrary.h>

#include "dravexamples.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <functional>

namespace {

class TDravLibraryTest : public ::testing::Test
{
protected:
    TDravLibraryTest() { ImportExamples(FLibrary); }

    // Registrations accumulate, so afterwards an attribute is required if at least one of the
    // three versions needs it. A failing ASSERT ends only this helper, not the test that called
    // it.
    void RegisterAll()
    {
        for (const QString &version : {cMacro, cPrzm, cKavren})
            ASSERT_TRUE(FLibrary.SetModelVersions(version));
    }

    /// The value of `name` in a "name=value" list; "<absent>" when missing.
    static std::string ValueOf(const QStringList &items, const QString &name)
    {
        for (const QString &item : items) {
            // Splits at the first equals sign only, so a value that contains one itself is
            // returned whole.
            if (item.section(QLatin1Char('='), 0, 0) == name)
                return item.section(QLatin1Char('='), 1).toStdString();
        }
        // A marker of its own keeps a missing entry apart from one with an empty value.
        return "<absent>";
    }

    /// An unlocked record that the test may change (the examples are locked).
    void Unlock(const QString &guid)
    {
        // Saved through the store and not the editor, because the editor refuses changes to a
        // locked record, even this one.
        TDravSubstance substance = *FLibrary.Store().Substance(guid);
        substance.Values.insert(cAttrLocked, TDravValues::cFalse);
        FLibrary.Store().SaveSubstance(substance);
    }

    void SetValue(const QString &guid, const QString &name, const QString &value)
    {
        TDravSubstance substance = *FLibrary.Store().Substance(guid);
        // An empty string means no value: the attribute is taken out of the record, which is what
        // makes it count as missing.
        if (value.isEmpty())
            substance.Values.remove(name);
        else
            substance.Values.insert(name, value);
        // The editor refuses locked records, so an example must go through Unlock before it is
        // passed here.
        FLibrary.Editor().SaveSubstance(substance);
    }

    QTemporaryDir FDir;
    // The comma is the decimal sign of the lists, so the MOLMASS of ExampleC reads 255,7. The
    // folder is declared above because its path is needed here.
    TDravLibrary FLibrary{FDir.path(), QLatin1Char(',')};
};

struct TRequiredCase
{
    const char *Label;
    QStringList Versions;
    QStringList Present;
    QStringList Absent;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const TRequiredCase &c, std::ostream *os)
{
    *os << c.Label;
}

class TDravLibraryRequired : public TDravLibraryTest, public ::testing::WithParamInterface<TRequiredCase>
{
};

TEST_P(TDravLibraryRequired, only_required_lists_hold_identity_and_what_the_versions_need)
{
    // Each case has its own library, so nothing is registered before this loop; the case "none"
    // leaves it that way and must find none of the model values it names.
    for (const QString &version : GetParam().Versions)
        ASSERT_TRUE(FLibrary.SetModelVersions(version));
    const QStringList items = FLibrary.SubstanceInfo(cExampleC, true);
    // These names must be present whatever is registered; the case adds those its versions need.
    for (const QString &name :
         QStringList{cAttrGuid, cAttrCode, cAttrName, cAttrLocked, cAttrIncomplete, cAttrIncompleteMetabs}
             + GetParam().Present)
        EXPECT_NE(ValueOf(items, name), "<absent>") << name.toStdString();
    for (const QString &name : GetParam().Absent)
        EXPECT_EQ(ValueOf(items, name), "<absent>") << name.toStdString();
}

// The absent names show that a version asks for no more than it needs: KAVREN alone leaves out
// DT50REF, while MACRO alone leaves out DT50WatRef. With all three registered the required
// attributes are joined, so nothing is expected to be absent.
INSTANTIATE_TEST_SUITE_P(
    Versions, TDravLibraryRequired,
    ::testing::Values(
        TRequiredCase{"none", {}, {}, {"MOLMASS", "DT50REF", "DT50WatRef"}},
        TRequiredCase{"macro",
                      {cMacro},
                      {"KOMEQL", "PFTRA", "EXPLIQTRACAL", "COFDIFWATREF", "DT50DSPCRP"},
                      {"OPTTRABIP", "Q10FACTRASOL", "DT50WatRef"}},
        TRequiredCase{"przm",
                      {cPrzm},
                      {"OPTTRABIP", "NUMDAYLAGTRABIP", "Q10FACTRASOL", "MOLENTVAP", "COFDIFAIRREF"},
                      {"PFTRA", "COFDIFWATREF", "TEMREFVAP", "DT50WatRef"}},
        TRequiredCase{"kavren", {cKavren}, {"MOLMASS", "DT50WatRef", "TemRefTraWat"}, {"DT50REF", "FACUPT"}},
        TRequiredCase{"all", {cMacro, cPrzm, cKavren}, {"PFTRA", "OPTTRABIP", "DT50WatRef"}, {}}),
    [](const auto &info) { return std::string(info.param.Label); });

TEST_F(TDravLibraryTest, refuses_unknown_model_versions_and_full_lists_hold_every_value)
{
    // An unknown version of a known model is refused, and the failed call registers nothing.
    EXPECT_FALSE(FLibrary.SetModelVersions(QStringLiteral("MODEL=MACRO/SHELL=ORBIK_PLOVA;2")));
    EXPECT_EQ(FLibrary.Models(), 0u);
    // Letter case and outer blanks are ignored in a version string.
    EXPECT_TRUE(FLibrary.SetModelVersions(QStringLiteral(" model=macro/shell=orbik_plova;1 ")));
    // With false the list is not limited to required attributes, so DT50WatRef appears although
    // MACRO, the only registered model, does not need it.
    const QStringList all = FLibrary.SubstanceInfo(cExampleC, false);
    EXPECT_EQ(ValueOf(all, QStringLiteral("DT50WatRef")), "6");
    EXPECT_EQ(ValueOf(all, QStringLiteral("MOLMASS")), "255,7");
    EXPECT_EQ(ValueOf(all, cAttrName), "Example C, insecticide (soil chain of two metabolites)");
    EXPECT_EQ(ValueOf(all, cAttrLocked), "True");
    // A well-formed GUID that is not stored gives an empty list, whereas a blank one is an error.
    EXPECT_TRUE(
        FLibrary.SubstanceInfo(QStringLiteral("{6A1D0C2E-0099-4C00-9A00-000000000099}"), false).isEmpty());
    EXPECT_THROW(FLibrary.SubstanceInfo(QStringLiteral(" "), false), EDravError);
}

TEST_F(TDravLibraryTest, metabolite_lists_carry_the_link)
{
    // The list joins values of the metabolite with those of the link, so parent, metabolite and
    // compartment are needed together. The same pair is not linked in water, which gives an empty
    // list; compartment 3 does not exist, which is an error.
    const QStringList items = FLibrary.MetaboliteInfo(cExampleB, cExampleBSoil, cCompartmentSoil, true);
    EXPECT_EQ(ValueOf(items, cAttrGuid), cExampleBSoil.toStdString());
    EXPECT_EQ(ValueOf(items, cAttrCode), "ExampleB-M1");
    EXPECT_EQ(ValueOf(items, cAttrParentCode), "ExampleB");
    EXPECT_EQ(ValueOf(items, cAttrMetaboliteCode), "ExampleB-M1");
    EXPECT_EQ(ValueOf(items, cAttrCompartment), "1");
    EXPECT_EQ(ValueOf(items, cAttrFraction), "0,35");
    EXPECT_TRUE(FLibrary.MetaboliteInfo(cExampleB, cExampleBSoil, cCompartmentWater, true).isEmpty());
    EXPECT_THROW(FLibrary.MetaboliteGuids(cExampleB, 3), EDravError);
}

TEST_F(TDravLibraryTest, completeness_follows_the_registered_versions_and_the_metabolites)
{
    // One copy serves the direct checks below: the answer is worked out from its values and the
    // versions registered at the time of the call, so it can change while the record does not.
    const TDravSubstance e = *FLibrary.Store().Substance(cExampleE);
    // With no version registered nothing is required, so nothing can be missing.
    EXPECT_FALSE(FLibrary.IsIncomplete(e));
    ASSERT_TRUE(FLibrary.SetModelVersions(cKavren));
    EXPECT_FALSE(FLibrary.IsIncomplete(e));
    ASSERT_TRUE(FLibrary.SetModelVersions(cMacro));
    // E has no DT50REF. KAVREN does not need it but MACRO does, so the second registration turns
    // the answer around.
    EXPECT_TRUE(FLibrary.IsIncomplete(e));
    EXPECT_EQ(ValueOf(FLibrary.SubstanceInfo(cExampleE, true), cAttrIncomplete), "True");
    EXPECT_EQ(ValueOf(FLibrary.SubstanceInfo(cExampleC, true), cAttrIncomplete), "False");
    EXPECT_EQ(ValueOf(FLibrary.SubstanceInfo(cExampleC, true), cAttrIncompleteMetabs), "False");

    // A metabolite two levels down lacks a required value.
    Unlock(cExampleCM2);
    SetValue(cExampleCM2, QStringLiteral("KOMEQL"), QString());
    // The two flags are separate: the gap is in C-M2, so C itself stays complete and shows the gap
    // in its metabolite flag, which is found by way of C-M1.
    EXPECT_EQ(ValueOf(FLibrary.SubstanceInfo(cExampleC, true), cAttrIncomplete), "False");
    EXPECT_EQ(ValueOf(FLibrary.SubstanceInfo(cExampleC, true), cAttrIncompleteMetabs), "True");
    EXPECT_EQ(ValueOf(FLibrary.SubstanceInfo(cExampleCM2, true), cAttrIncomplete), "True");
}

TEST_F(TDravLibraryTest, problems_name_what_is_missing_for_the_substance_and_its_metabolites)
{
    RegisterAll();
    EXPECT_TRUE(FLibrary.Problems(cExampleC).isEmpty());
    // One text for each missing attribute, naming the registered models that need it: DT50REF is
    // needed by two of them, DT50TRABIP by PRZM alone.
    EXPECT_EQ(
        FLibrary.Problems(cExampleE),
        (QStringList{"DT50REF (Half-life of transformation in soil at reference conditions) is missing; "
                     "required by MACRO, PRZM",
                     "DT50TRABIP (Half-life of the second phase of biphasic transformation) is missing; "
                     "required by PRZM"}));
    Unlock(cExampleCM2);
    SetValue(cExampleCM2, QStringLiteral("TemRefTraWat"), QString());
    // A gap further down the chain is listed for C too, with the code of the metabolite in front
    // to tell whose value is missing.
    EXPECT_EQ(
        FLibrary.Problems(cExampleC),
        QStringList{"Metabolite ExampleC-M2: TemRefTraWat (Reference temperature of transformation in water) "
                    "is missing; required by KAVREN"});
}

struct TChecksumCase
{
    const char *Label;
    /// Changes the library, or leaves the data of ExampleC as it was.
    std::function<void(TDravLibrary &)> Change;
    // Whether the checksum of ExampleC must differ once `Change` has run.
    bool Changes;
};

void PrintTo(const TChecksumCase &c, std::ostream *os)
{
    *os << c.Label;
}

class TDravLibraryChecksum : public TDravLibraryTest, public ::testing::WithParamInterface<TChecksumCase>
{
};

TEST_P(TDravLibraryChecksum, changes_exactly_when_the_substances_data_change)
{
    // The whole chain is unlocked because the cases edit C, C-M2 and the link between C-M1 and
    // C-M2. This comes before the first checksum, so only the change of the case lies between the
    // two that are compared.
    for (const QString &guid : {cExampleC, cExampleCM1, cExampleCM2})
        Unlock(guid);
    const QString before = FLibrary.Checksum(cExampleC);
    // Also rules out an empty text, with which the cases that expect no change would pass without
    // proving anything.
    ASSERT_EQ(before.size(), 40);
    GetParam().Change(FLibrary);
    EXPECT_EQ(FLibrary.Checksum(cExampleC) != before, GetParam().Changes);
    // The spelling of the GUID in the call must not matter: lower case finds the same record and
    // gives the same checksum.
    EXPECT_EQ(FLibrary.Checksum(cExampleC.toLower()).toStdString(),
              FLibrary.Checksum(cExampleC).toStdString());
}

// Saves through the editor, so the record must be unlocked already; the test does that for
// ExampleC and its chain before a case runs.
void Change(TDravLibrary &library, const QString &guid, const QString &name, const QString &value)
{
    TDravSubstance substance = *library.Store().Substance(guid);
    substance.Values.insert(name, value);
    library.Editor().SaveSubstance(substance);
}

// The cases with true cover values, links and metabolites at each level below C. Those with false
// mark the limits: saving equal data, registering versions and copying C must not move its
// checksum. The copy refers to the same metabolites, yet only what lies below C counts, not what
// else points there.
INSTANTIATE_TEST_SUITE_P(
    Changes, TDravLibraryChecksum,
    ::testing::Values(
        TChecksumCase{"attribute", [](TDravLibrary &l) { Change(l, cExampleC, "DT50REF", "13"); }, true},
        TChecksumCase{"name", [](TDravLibrary &l) { Change(l, cExampleC, "NAME", "Renamed"); }, true},
        TChecksumCase{"attribute_removed",
                      [](TDravLibrary &l) {
                          TDravSubstance s = *l.Store().Substance(cExampleC);
                          s.Values.remove("MOLENTVAP");
                          l.Editor().SaveSubstance(s);
                      },
                      true},
        TChecksumCase{"fraction",
                      [](TDravLibrary &l) {
                          // The old link is handed over so that it is replaced; without it the
                          // same parent, metabolite and compartment would be refused as a
                          // duplicate.
                          const TDravLink old = *l.Store().Link(cExampleC, cExampleCM1, cCompartmentSoil);
                          l.Editor().SaveLink({cExampleC, cExampleCM1, cCompartmentSoil, "0.5"}, &old);
                      },
                      true},
        TChecksumCase{"link_added",
                      [](TDravLibrary &l) {
                          l.Editor().SaveLink({cExampleC, cExampleBWater, cCompartmentWater, "0.1"});
                      },
                      true},
        TChecksumCase{"link_removed",
                      [](TDravLibrary &l) {
                          // This link starts at C-M1 and not at C, so the checksum has to follow
                          // the links down the chain to notice that it is gone.
                          l.Editor().DeleteLink(*l.Store().Link(cExampleCM1, cExampleCM2, cCompartmentSoil));
                      },
                      true},
        TChecksumCase{"metabolite_two_levels_down",
                      [](TDravLibrary &l) { Change(l, cExampleCM2, "DT50REF", "56"); }, true},
        TChecksumCase{"same_values_saved_again",
                      [](TDravLibrary &l) { l.Editor().SaveSubstance(*l.Store().Substance(cExampleC)); },
                      false},
        TChecksumCase{"same_value_written_differently",
                      [](TDravLibrary &l) {
                          TDravSubstance s = *l.Store().Substance(cExampleC);
                          QStringList problems;
                          // Compose brings 255,70 to the same stored text as the value already
                          // there, so the trailing zero leaves no difference to save.
                          s = l.Editor().Compose(s, {{"MOLMASS", "255,70"}}, QLatin1Char(','), problems);
                          l.Editor().SaveSubstance(s);
                      },
                      false},
        TChecksumCase{"model_versions_registered",
                      [](TDravLibrary &l) {
                          l.SetModelVersions(cMacro);
                          l.SetModelVersions(cPrzm);
                      },
                      false},
        TChecksumCase{"another_substance", [](TDravLibrary &l) { l.Editor().CopySubstance(cExampleC); },
                      false}),
    [](const auto &info) { return std::string(info.param.Label); });

TEST_F(TDravLibraryTest, reimporting_the_examples_keeps_every_checksum)
{
    QStringList before;
    // The checksums are gathered in the order of SubstanceGuids and compared as lists, so the
    // second import must keep that order too.
    for (const QString &guid : FLibrary.SubstanceGuids())
        before << FLibrary.Checksum(guid);
    ImportExamples(FLibrary);
    QStringList after;
    for (const QString &guid : FLibrary.SubstanceGuids())
        after << FLibrary.Checksum(guid);
    EXPECT_EQ(before, after);
    // The checksums must also differ from one another; one that was equal for every substance
    // would pass the comparison above.
    EXPECT_EQ(QSet<QString>(before.cbegin(), before.cend()).size(), before.size());
}

} // namespace
