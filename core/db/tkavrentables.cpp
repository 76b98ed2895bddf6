// The KAVREN input: run columns, applications with their drift and the
// upstream correction factors of stream runs.
#include "tkavrentables.h"

#include <db/tdmplovaado.h>

#include <domain/trunapplication.h>

namespace {

// A date column at midnight; NULL for an undefined date.
QVariant TimestampValue(const QDate &date)
{
    return date.isValid() ? QVariant(date.startOfDay()) : QVariant(QMetaType::fromType<QDateTime>());
}

// Rows of (owner, highest ID) as a map.
std::map<int, int> HighestIDsByOwner(TDataSet rows)
{
    // Both callers group by owner, so each owner comes once. An owner without rows is missing from
    // the map instead of having a zero, because their inner joins drop it.
    std::map<int, int> highest;
    for (rows.First(); !rows.Eof(); rows.Next())
        highest.emplace(rows.Field(0).toInt(), rows.Field(1).toInt());
    return highest;
}

} // namespace

TKavrenTables::TKavrenTables(TdmPlovaADO &module)
    : FModule(module)
{}

// Returns whether a run with this ID was found and updated. The columns are written together in
// one statement, so a run never has only some of them from the new input.
bool TKavrenTables::UpdateKAVRENRunColumns(int aRunID, const TKavrenRunColumns &columns)
{
    // The upstream-boundary columns, where a run has them, go in the same statement.
    const bool upstream = columns.RatioUpstreamBound && columns.optInputUpstreamBound;
    // The values are bound by position and must keep the order of the SET list below. There are 19
    // here; with the run ID the statement takes 20 values, or 22 with the upstream pair. A new
    // column needs its place in both lists, and in the Runs query of KavrenRowChecksums if a
    // change to it is to show there.
    QVariantList values{columns.OptTimStp,
                        columns.TimestepSediment,
                        columns.TimStpWat,
                        columns.TimestepHydrology,
                        columns.OptSimHydrology,
                        columns.OptLatEntryModel,
                        columns.OptDelTimPrn,
                        columns.OptLoadingHourDay,
                        columns.InitialConcWL,
                        columns.nrOfHydrologyCurves,
                        columns.LatEntryFile,
                        TimestampValue(columns.StartDate),
                        TimestampValue(columns.EndDate),
                        columns.ThicknessSedimentOutput,
                        columns.StartDistanceEntries,
                        columns.EndDistanceEntries,
                        columns.RatioInfiltration,
                        columns.ThicknessSedEroAdded,
                        columns.FraMetForDraRnfUps};
    // The pair goes in after the 19 fixed values and before the run ID, just where the SQL text
    // adds its two placeholders. If either value is unset, neither column is named and both keep
    // what is stored.
    if (upstream)
        values << *columns.RatioUpstreamBound << *columns.optInputUpstreamBound;
    values << aRunID;
    return FModule.Execute(
               QStringLiteral("UPDATE Runs SET OptTimStp = ?, TimestepSediment = ?, TimStpWat = ?, "
                              "TimestepHydrology = ?, OptSimHydrology = ?, OptLatEntryModel = ?, "
                              "OptDelTimPrn = ?, OptLoadingHourDay = ?, InitialConcWL = ?, "
                              "nrOfHydrologyCurves = ?, LatEntryFile = ?, StartDate = ?, EndDate = ?, "
                              "ThicknessSedimentOutput = ?, StartDistanceEntries = ?, "
                              "EndDistanceEntries = ?, RatioInfiltration = ?, ThicknessSedEroAdded = ?, "
                              "FraMetForDraRnfUps = ?")
                   + (upstream ? QStringLiteral(", RatioUpstreamBound = ?, optInputUpstreamBound = ?")
                               : QString())
                   + QStringLiteral(" WHERE RunID = ?"),
               values)
           > 0;
}

// Applications belong to the scheme and not to a run, so all runs that use this scheme lose them.
// Returns the number of rows deleted, 0 for a scheme that had none.
int TKavrenTables::DeleteSchemeApplications(int aSchemeID)
{
    return FModule.Execute(QStringLiteral("DELETE FROM AbsoluteApplications WHERE ApplicationsSchemeID = ?"),
                           {aSchemeID});
}

// Keyed by scheme ID. Several runs of the project may share a scheme; the join then repeats its
// applications, but the grouping folds them into one entry and the maximum is not affected. For
// example, two runs on scheme 7 with applications 12 and 15 give the single entry 7 to 15.
std::map<int, int> TKavrenTables::GetSchemeApplicationHighestIDs(int aProjectID)
{
    return HighestIDsByOwner(
        FModule.Query(QStringLiteral("SELECT r.ApplicationSchemeID, max(a.AbsoluteApplicationID) "
                                     "FROM Runs r JOIN AbsoluteApplications a "
                                     "ON a.ApplicationsSchemeID = r.ApplicationSchemeID "
                                     "WHERE r.ProjectID = ? GROUP BY r.ApplicationSchemeID"),
                      {aProjectID}));
}

void TKavrenTables::InsertKAVRENApplication(int aID, int aApplicationNr, int aSchemeID,
                                            const TRunApplication &Appl, double aDriftPerc)
{
    // The caller chooses the ID, so it is passed to Reserve before the insert uses it.
    // InsertCFUpstreamCatchment keeps the same order.
    FModule.Reserve(QStringLiteral("AbsoluteApplications"), QStringLiteral("AbsoluteApplicationID"), aID);
    FModule.Execute(
        QStringLiteral("INSERT INTO AbsoluteApplications (AbsoluteApplicationID, ApplicationNr, "
                       "ApplicationsSchemeID, Rate, OrbikPrzmCAMTypeID, OrbikPrzmApplicationMethodID, "
                       "OrbikPrzmDepi, DriftPerc) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {aID, aApplicationNr, aSchemeID, Appl.Rate, Appl.CAMTypeID, Appl.ApplicationMethodID, Appl.Depi,
         aDriftPerc});
}

// Removes the factors of all substances for this one run and returns how many rows went; 0 means
// the run had none.
int TKavrenTables::DeleteCFUpstreamCatchment(int aRunID)
{
    return FModule.Execute(QStringLiteral("DELETE FROM CFMETABOLITEUPSTREAMCATCHMENT WHERE RUNID = ?"),
                           {aRunID});
}

// Keyed by run ID, unlike the application map, since these factors belong to the run itself. A run
// without factors has no entry.
std::map<int, int> TKavrenTables::GetRunCFUpstreamCatchmentHighestIDs(int aProjectID)
{
    return HighestIDsByOwner(
        FModule.Query(QStringLiteral("SELECT r.RunID, max(c.CFID) FROM Runs r "
                                     "JOIN CFMETABOLITEUPSTREAMCATCHMENT c ON c.RUNID = r.RunID "
                                     "WHERE r.ProjectID = ? GROUP BY r.RunID"),
                      {aProjectID}));
}

// Stores one factor for one substance of one run, so a run with three substances takes three
// calls, each with its own aCFID.
void TKavrenTables::InsertCFUpstreamCatchment(int aCFID, int aRunID, const QString &aSubstanceGUID,
                                              double aCorrectionFactor)
{
    FModule.Reserve(QStringLiteral("CFMETABOLITEUPSTREAMCATCHMENT"), QStringLiteral("CFID"), aCFID);
    FModule.Execute(QStringLiteral("INSERT INTO CFMETABOLITEUPSTREAMCATCHMENT (CFID, RUNID, SUBSTANCEGUID, "
                                   "CORRECTIONFACTOR) VALUES (?, ?, ?, ?)"),
                    {aCFID, aRunID, aSubstanceGUID, aCorrectionFactor});
}

// Only sets the flag, never clears it. Returns false when no project has this ID.
bool TKavrenTables::SetProjectExported(int aProjectID)
{
    return FModule.Execute(QStringLiteral("UPDATE Projects SET Exported = ? WHERE ProjectID = ?"),
                           {TdmPlovaADO::GetDatabaseBoolStr(true), aProjectID})
           > 0;
}

// Gives no result, so a project ID that matches no row passes without notice.
void TKavrenTables::SetProjectExportedReferenceData(int aProjectID, int aVersion)
{
    FModule.Execute(QStringLiteral("UPDATE Projects SET ExportedReferenceData = ? WHERE ProjectID = ?"),
                    {aVersion, aProjectID});
}

// Takes one checksum per table over the columns that the methods above write, limited to the rows
// of this project. AbsoluteApplicationID and CFID are left out of the queries, so the same content
// inserted again under new IDs selects the same values. Run and scheme IDs are included, so a row
// moved to another owner does change them.
TTableChecksums TKavrenTables::KavrenRowChecksums(int aProjectID)
{
    const QSqlDatabase db = FModule.Database();
    // Each entry is named after its table. For applications, DISTINCT makes two runs on one scheme
    // count its rows once. For the upstream factors, the test for a non-null RUNID drops the runs
    // that the outer join keeps without factors, which leaves the rows an inner join would give.
    return {
        {QStringLiteral("Runs"),
         TTableChecksum::Of(
             db,
             QStringLiteral("SELECT RunID, OptTimStp, TimestepSediment, TimStpWat, "
                            "TimestepHydrology, OptSimHydrology, OptLatEntryModel, OptDelTimPrn, "
                            "OptLoadingHourDay, InitialConcWL, nrOfHydrologyCurves, LatEntryFile, "
                            "StartDate, EndDate, ThicknessSedimentOutput, StartDistanceEntries, "
                            "EndDistanceEntries, RatioUpstreamBound, optInputUpstreamBound, "
                            "RatioInfiltration, ThicknessSedEroAdded, FraMetForDraRnfUps "
                            "FROM Runs WHERE ProjectID = ?"),
             {aProjectID})},
        {QStringLiteral("AbsoluteApplications"),
         TTableChecksum::Of(
             db,
             // From the project's schemes, each once: IN (SELECT ...) read every
             // application of the store.
             QStringLiteral(
                 "SELECT a.ApplicationsSchemeID, a.ApplicationNr, a.Rate, a.DriftPerc, "
                 "a.OrbikPrzmCAMTypeID, a.OrbikPrzmApplicationMethodID, a.OrbikPrzmDepi "
                 "FROM (SELECT DISTINCT r.ApplicationSchemeID FROM Runs r WHERE r.ProjectID = ?) p "
                 "JOIN AbsoluteApplications a ON a.ApplicationsSchemeID = p.ApplicationSchemeID"),
             {aProjectID})},
        {QStringLiteral("CFMETABOLITEUPSTREAMCATCHMENT"),
         TTableChecksum::Of(db,
                            // The outer join keeps its order: the project's runs first.
                            QStringLiteral("SELECT c.RUNID, c.SUBSTANCEGUID, c.CORRECTIONFACTOR FROM Runs r "
                                           "LEFT JOIN CFMETABOLITEUPSTREAMCATCHMENT c ON c.RUNID = r.RunID "
                                           "WHERE r.ProjectID = ? AND c.RUNID IS NOT NULL"),
                            {aProjectID})},
    };
}

// Follows the location to its water layer and on to the correction factor of that layer. If any of
// these links is missing, no row comes back, the result is false and both output arguments keep
// the values the caller gave them, so check the result before using them.
bool TKavrenTables::GetCorrectionFactors(int aLocationID, double &aTemperature, int &aTcons)
{
    TDataSet rows = FModule.Query(QStringLiteral("SELECT c.TEMPERATURE, c.TCONS FROM Locations l "
                                                 "JOIN WaterLayer w ON w.WaterLayerID = l.WaterLayerID "
                                                 "JOIN CorrectionFactor c ON c.WaterLayerID = w.WaterLayerID "
                                                 "WHERE l.LocationID = ?"),
                                  {aLocationID});
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // A NULL in either column converts to 0 and still counts as found.
        aTemperature = rows.Field(0).toDouble();
        aTcons = rows.Field(1).toInt();
    }
    return rows.RecordCount() > 0;
}
