// The plans of the store's reads of one project: none reads a table that
// grows with the store in full, so that a project costs the same in a store
// of ten projects as in one of a hundred thousand.
#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tproject.h>
#include <domain/trun.h>

#include <support/qstringprinter.h>
#include <support/tplovadatabase.h>
#include <support/tscriptedmessages.h>
#include <support/tstatementplan.h>
#include <support/tstatementrecorder.h>
#include <support/tstoreclone.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

const QStringList cGrowingTables{QStringLiteral("PROJECTS"),
                                 QStringLiteral("RUNS"),
                                 QStringLiteral("RUNSTATUS"),
                                 QStringLiteral("APPLICATIONSCHEMES"),
                                 QStringLiteral("ABSOLUTEAPPLICATIONS"),
                                 QStringLiteral("CFMETABOLITEUPSTREAMCATCHMENT")};

constexpr int cProject = 2;
// Project 2's substance.
const QString cExampleB = QStringLiteral("{6A1D0C2E-0002-4C00-9A00-00000000000B}");

int FirstSchemeOf(int projectID)
{
    return dmPlovaADO
        ->SelectValue(
            QStringLiteral("SELECT FIRST 1 ApplicationSchemeID FROM Runs WHERE ProjectID = ? ORDER BY RunID"),
            {projectID})
        .toInt();
}

struct TRead
{
    const char *Name;
    std::function<void()> Run;
    /// What the read may scan in full: the list of all projects reads every
    /// project and the substance of every run.
    QStringList Listed;
};

void PrintTo(const TRead &read, std::ostream *out)
{
    *out << read.Name;
}

const TRead cReads[] = {
    {"project_list",
     [] { dmPlovaADO->Projects().OpenProjects(); },
     {QStringLiteral("PROJECTS"), QStringLiteral("RUNS")}},
    {"project_list_without_runs",
     [] { dmPlovaADO->Projects().GetProjectList(); },
     {QStringLiteral("PROJECTS")}},
    {"project_list_ids", [] { dmPlovaADO->Projects().GetProjectListIDs(); }, {QStringLiteral("PROJECTS")}},
    {"project_list_page", [] { dmPlovaADO->Projects().GetProjectList(cProject, cProject + 50); }, {}},
    {"project_with_runs_and_schemes", [] { dmPlovaADO->Projects().GetProject(cProject); }, {}},
    {"runs", [] { dmPlovaADO->Projects().GetRuns(cProject); }, {}},
    {"run_list", [] { dmPlovaADO->Projects().OpenRuns(cProject); }, {}},
    {"scheme", [] { dmPlovaADO->Projects().GetApplicationScheme(FirstSchemeOf(cProject)); }, {}},
    {"project_by_name",
     [] { dmPlovaADO->Projects().IsUniqueProjectName(QStringLiteral("No such project")); },
     {}},
    {"run_status_of_one_project",
     [] {
         dmPlovaADO->RunStatus().ForEachProjectRunStatus({cProject},
                                                         [](const TRunStatusTable::TProjectRunStatus &) {});
     },
     {}},
    {"projects_of_a_substance", [] { dmPlovaADO->RunStatus().ProjectsOfSubstance(cExampleB, 10); }, {}},
    {"kavren_row_checksums", [] { dmPlovaADO->Kavren().KavrenRowChecksums(cProject); }, {}},
};

// Each statement a read prepared, with the growing tables its plan reads in
// full beyond those the read may.
QStringList FullScansOf(const TRead &read)
{
    TStatementRecorder recorder;
    read.Run();
    EXPECT_FALSE(recorder.Statements().isEmpty()) << read.Name;
    QStringList found;
    for (const QString &sql : recorder.Statements()) {
        const TStatementPlan plan(dmPlovaADO->Database(), sql);
        QStringList scans = plan.FullScans(cGrowingTables);
        for (const QString &listed : read.Listed)
            scans.removeAll(listed);
        if (!scans.isEmpty())
            found << scans.join(QLatin1Char(',')) + QStringLiteral(" in ") + sql + QLatin1Char('\n')
                         + plan.Text();
    }
    return found;
}

// The example projects copied into a store of some hundred projects whose
// index statistics still describe the pristine file: what a store grown by
// daily use looks like to the engine.
class TGrownStore
{
public:
    TGrownStore() { TStoreClone::CopyProjects(dmPlovaADO->Database(), 40); }
};

class TReadPlanTest : public ::testing::TestWithParam<TRead>
{
protected:
    TPlovaDatabase FDatabase;
    TGrownStore FGrown;
    TScriptedMessages::TGuard FMessages;
};

TEST_P(TReadPlanTest, reads_no_growing_table_in_full)
{
    ASSERT_NE(dmPlovaADO->Projects().GetProject(cProject), nullptr);
    EXPECT_EQ(FullScansOf(GetParam()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Reads, TReadPlanTest, ::testing::ValuesIn(cReads),
                         [](const auto &info) { return std::string(info.param.Name); });

// Without one of its indexes a read does scan: the check sees what it is for.
struct TDroppedIndex
{
    const char *Index;
    const char *Read;
    const char *Scanned;
};

void PrintTo(const TDroppedIndex &dropped, std::ostream *out)
{
    *out << dropped.Index;
}

class TDroppedIndexTest : public ::testing::TestWithParam<TDroppedIndex>
{
protected:
    TPlovaDatabase FDatabase;
    TGrownStore FGrown;
    TScriptedMessages::TGuard FMessages;
};

TEST_P(TDroppedIndexTest, a_read_without_its_index_scans_the_table)
{
    dmPlovaADO->Execute(QStringLiteral("DROP INDEX %1").arg(QLatin1String(GetParam().Index)));
    const TRead *read = std::find_if(std::begin(cReads), std::end(cReads),
                                     [](const TRead &r) { return qstrcmp(r.Name, GetParam().Read) == 0; });
    ASSERT_NE(read, std::end(cReads));
    const QStringList scans = FullScansOf(*read);
    ASSERT_EQ(scans.size(), 1) << qPrintable(scans.join(QStringLiteral("\n\n")));
    EXPECT_TRUE(scans.first().startsWith(QLatin1String(GetParam().Scanned) + QLatin1Char(' ')))
        << qPrintable(scans.first());
}

const TDroppedIndex cDroppedIndexes[] = {
    {"AbsoluteApplicationsScheme", "scheme", "ABSOLUTEAPPLICATIONS"},
    {"RunsProject", "run_list", "RUNS"},
    {"ProjectsCaption", "project_by_name", "PROJECTS"},
    {"RunsSubstance", "projects_of_a_substance", "RUNS"},
};

INSTANTIATE_TEST_SUITE_P(Indexes, TDroppedIndexTest, ::testing::ValuesIn(cDroppedIndexes),
                         [](const auto &info) { return std::string(info.param.Index); });

} // namespace
