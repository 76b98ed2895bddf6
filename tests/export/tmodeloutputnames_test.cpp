/*
 * Checks that the PRZM and MACRO output names of a run carry the number of the highest run in its
 * group. A group is formed by crop, location group code and season. The tests fill a project's run
 * list through AddRun, ask for the names of one run and compare them with fixed strings.
 */
#include <domain/taggregationlist.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <export/tmodeloutputnames.h>

#include <support/qstringprinter.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

TRun *AddRun(TProject &project, int runID, int cropID, const QString &group, const QString &cropNr)
{
    auto run = std::make_unique<TRun>(nullptr);
    run->RunID = runID;
    run->CropID = cropID;
    run->LocationGroupCode = group;
    run->CropNr = cropNr;
    // Taken before release() hands the run to the list; the returned pointer serves the test for
    // as long as the list keeps the run.
    TRun *added = run.get();
    project.Runs->add(run.release());
    return added;
}

struct TNameCase
{
    int HighestRunID;
    QString Przm;
    QString Macro;
};

void PrintTo(const TNameCase &c, std::ostream *out)
{
    *out << "highest run " << c.HighestRunID;
}

class TModelOutputNamesTest : public ::testing::TestWithParam<TNameCase>
{
};

TEST_P(TModelOutputNamesTest, every_run_of_a_group_names_the_output_of_its_highest_run)
{
    TProject project(QStringLiteral("names"));
    // AddRun adds through project.Runs, so the list must be there first.
    project.Runs = std::make_unique<TAggregationList>();
    const int highest = GetParam().HighestRunID;
    TRun *first = AddRun(project, 1, 4, QStringLiteral("R1"), QStringLiteral("1st"));
    AddRun(project, highest, 4, QStringLiteral("R1"), QStringLiteral("1st"));
    // Neighbours outside the group by crop, group code or season do not count.
    AddRun(project, highest + 7, 5, QStringLiteral("R1"), QStringLiteral("1st"));
    // With 42 as the highest, this neighbour is run 50; if it counted, the names would carry
    // 00050.
    AddRun(project, highest + 8, 4, QStringLiteral("R2"), QStringLiteral("1st"));
    AddRun(project, highest + 9, 4, QStringLiteral("R1"), QStringLiteral("2nd"));

    EXPECT_EQ(TModelOutputNames::GetPRZM_P2T(project, *first), GetParam().Przm);
    EXPECT_EQ(TModelOutputNames::GetMACRO_M2T(project, *first), GetParam().Macro);
}

// Numbers are padded with zeros to five digits, so 42 becomes 00042 and 99999 just fits. A
// six-digit number is cut to its first four: 123456 gives 1234.
INSTANTIATE_TEST_SUITE_P(Widths, TModelOutputNamesTest,
                         ::testing::Values(TNameCase{42, "00042-C1.p2t", "macro00042_p.m2t"},
                                           TNameCase{99999, "99999-C1.p2t", "macro99999_p.m2t"},
                                           TNameCase{123456, "1234-C1.p2t", "macro1234_p.m2t"}));

TEST(TModelOutputNamesSingleTest, a_run_alone_in_its_group_names_its_own_output)
{
    TProject project(QStringLiteral("alone"));
    project.Runs = std::make_unique<TAggregationList>();
    const TRun *run = AddRun(project, 7, 1, QStringLiteral("D1"), QStringLiteral("1st"));
    EXPECT_EQ(TModelOutputNames::GetMACRO_M2T(project, *run), QStringLiteral("macro00007_p.m2t"));
}

} // namespace
