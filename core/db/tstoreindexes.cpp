// The store's indexes in database files made before they were part of the
// schema: created once, at start-up, when missing.
#include "tstoreindexes.h"

#include <db/indexstatistics.h>
#include <db/tdbtransaction.h>
#include <db/tdmplovaado.h>

#include <QSet>

namespace {

struct TIndex
{
    // The name as the catalogue holds it: Firebird folds the undelimited name in Definition to
    // upper case, and ProvideIndexes compares exactly. With "RunsProject" here the index would
    // count as missing at each start and its creation be tried again.
    const char *Name;
    const char *Definition;
};

// The same indexes as at the end of sql/plova_schema.sql.
const TIndex cIndexes[] = {
    {"RUNSPROJECT", "CREATE INDEX RunsProject ON Runs (ProjectID, RunID)"},
    {"RUNSSCHEME", "CREATE INDEX RunsScheme ON Runs (ApplicationSchemeID)"},
    {"RUNSSUBSTANCE", "CREATE INDEX RunsSubstance ON Runs (SubstanceGUID)"},
    {"CFUPSTREAMRUN", "CREATE INDEX CFUpstreamRun ON CFMETABOLITEUPSTREAMCATCHMENT (RUNID)"},
    {"PROJECTSHIGHESTID", "CREATE DESCENDING INDEX ProjectsHighestID ON Projects (ProjectID)"},
    {"RUNSHIGHESTID", "CREATE DESCENDING INDEX RunsHighestID ON Runs (RunID)"},
    {"SCHEMESHIGHESTID",
     "CREATE DESCENDING INDEX SchemesHighestID ON ApplicationSchemes (ApplicationSchemeID)"},
    {"APPLICATIONSHIGHESTID",
     "CREATE DESCENDING INDEX ApplicationsHighestID ON AbsoluteApplications (AbsoluteApplicationID)"},
    {"CFUPSTREAMHIGHESTID",
     "CREATE DESCENDING INDEX CFUpstreamHighestID ON CFMETABOLITEUPSTREAMCATCHMENT (CFID)"},
    {"PROJECTSCAPTION", "CREATE INDEX ProjectsCaption ON Projects COMPUTED BY (UPPER(Caption))"},
};

} // namespace

TStoreIndexes::TStoreIndexes(TdmPlovaADO &module)
    : FModule(module)
{}

// Compares the catalogue's names with cIndexes and runs the definitions of those not there. A
// second call finds them and returns 0.
int TStoreIndexes::ProvideIndexes()
{
    QSet<QString> present;
    // The catalogue pads names with blanks; without TRIM the lookups in the set would not match.
    const TDataSet indexes
        = OpenQuery(FModule.Database(), QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES"));
    for (TDataSet rows = indexes; !rows.Eof(); rows.Next())
        present.insert(rows.Field(0).toString());
    int created = 0;
    for (const TIndex &index : cIndexes) {
        if (present.contains(QString::fromLatin1(index.Name)))
            continue;
        // Definitions take effect at commit: each index is its own transaction.
        TDbTransaction transaction(FModule);
        FModule.Execute(QString::fromLatin1(index.Definition));
        transaction.Commit();
        // Counted after the commit, so the result covers indexes that exist; those made before a
        // failure stay.
        ++created;
    }
    return created;
}

bool TStoreIndexes::RefreshStaleIndexStatistics()
{
    QSqlDatabase db = FModule.Database();
    // With statistics that are not stale the method ends here and recomputes nothing.
    if (!IndexStatisticsStale(db))
        return false;
    RecomputeIndexStatistics(db);
    return true;
}
