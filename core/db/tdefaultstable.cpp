// The default application patterns that the user stores per substance,
// crop, location and season, and the defaults composed where none is stored.
#include "tdefaultstable.h"

#include <db/tdbtransaction.h>
#include <db/tdefaultpatterns.h>
#include <db/tdmplovaado.h>
#include <domain/tdefaultitem.h>

namespace {

// Closes `dataSet`, gives it the statement and opens it (OpenDataSet).
TDataSet &Reopen(TdmPlovaADO &module, TDataSet &dataSet, const QString &sql, const QVariantList &values = {})
{
    // The values bind to the question marks of the statement in order, and both must be set before
    // the data set is opened.
    dataSet.SetSql(sql);
    dataSet.SetParameters(values);
    module.OpenDataSet(dataSet);
    return dataSet;
}

} // namespace

TDefaultsTable::TDefaultsTable(TdmPlovaADO &module)
    : FModule(module)
{}

void TDefaultsTable::GetDefaultApplicationValues(const QString &substanceGUID, int cropID, int locationID,
                                                 const QString &cropNr, QString &method, int &number,
                                                 int &first, int &last, int &interval)
{
    // Reads the patterns of this one crop, which still takes all three queries. For many crops or
    // runs, fetch one TDefaultPatterns and call its Get instead.
    const TDefaultPatterns::TPattern pattern
        = GetDefaultApplicationPatterns(substanceGUID, cropID).Get(cropID, locationID, cropNr);
    method = pattern.Method;
    number = pattern.Number;
    first = pattern.First;
    last = pattern.Last;
    interval = pattern.Interval;
}

TDefaultPatterns TDefaultsTable::GetDefaultApplicationPatterns(const QString &substanceGUID,
                                                               std::optional<int> cropID)
{
    // Fixed texts only: the crop is a bound value. Each table is read as t.
    const QString ofCrop = cropID ? QStringLiteral(" AND t.CropID = ?") : QString();
    // Holds one value exactly when ofCrop holds a question mark; the two have to change together.
    const QVariantList crop = cropID ? QVariantList{*cropID} : QVariantList();
    TDefaultPatterns patterns;
    // The condition 1 = 1 is there so that ofCrop, which starts with AND, can be appended or left
    // empty.
    for (TDataSet crops = FModule.Query(
             QStringLiteral("SELECT t.CropID, t.AirBlast FROM OrbikCrops t WHERE 1 = 1") + ofCrop, crop);
         !crops.Eof(); crops.Next()) {
        // Only flagged crops are recorded; Get takes the absence of a crop as "ground spray".
        if (crops.FieldAsFlag(QStringLiteral("AirBlast")))
            patterns.AddAirBlastCrop(crops.Field(0).toInt());
    }
    // The substance is bound before the crop because its question mark comes first. Fields 3 to 7
    // fill TPattern in its declared order (method, number, first, last, interval), so the select
    // list and the struct must stay aligned. A row whose method ID is not in the methods table
    // drops out of the join, and Get then composes a default for it.
    for (TDataSet stored = FModule.Query(
             QStringLiteral("SELECT t.CropID, t.LocationID, t.CropNr, m.Method, t.DefNumberOfApps, "
                            "t.DefFirstDayYrApp, t.DefLastDayYrApp, t.DefMinIntervalApps "
                            "FROM OrbikSubstancexCropxLocation t "
                            "JOIN OrbikPrzmApplicationMethods m ON m.ApplicationMethodID = t.DefAppMethodID "
                            "WHERE t.SubstanceGUID = ?")
                 + ofCrop,
             QVariantList{substanceGUID} + crop);
         !stored.Eof(); stored.Next())
        patterns.AddStored(stored.Field(0).toInt(), stored.Field(1).toInt(), stored.Field(2).toString(),
                           {stored.Field(3).toString(), stored.Field(4).toInt(), stored.Field(5).toInt(),
                            stored.Field(6).toInt(), stored.Field(7).toInt()});
    // Sorting by CropNr within crop and location gives the order that AddScenario asks for and
    // Scenarios hands on. The substance plays no part here: scenarios belong to crop and location
    // alone.
    for (TDataSet scenarios = FModule.Query(
             QStringLiteral("SELECT t.CropID, t.LocationID, t.CropNr, t.LocationGroupCode, "
                            "t.LateralEntryTypeID, t.EmergenceDate FROM OrbikScenarios t WHERE 1 = 1")
                 + ofCrop + QStringLiteral(" ORDER BY t.CropID, t.LocationID, t.CropNr"),
             crop);
         !scenarios.Eof(); scenarios.Next())
        patterns.AddScenario(scenarios.Field(0).toInt(), scenarios.Field(1).toInt(),
                             {scenarios.Field(2).toString(), scenarios.Field(3).toString(),
                              scenarios.Field(4).toInt(), scenarios.Field(5).toDate()});
    return patterns;
}

TDataSet &TDefaultsTable::OpenDefaults(const QString &substanceGUID)
{
    // The result is the member qryDefaults, so the next call replaces the rows under a reference
    // still held from an earlier one. Rows whose location, crop or method does not exist are
    // missing because of the inner joins. c.CropNr sorts by the crop's own number, d.CropNr by the
    // season within it.
    return Reopen(
        FModule, qryDefaults,
        QStringLiteral("SELECT d.SubstanceGUID, l.Caption AS LocationCaption, "
                       "l.LocationID AS lLocationID, d.CropNr AS fCropNr, d.DefAppMethodID, "
                       "d.DefNumberOfApps, d.DefFirstDayYrApp, d.DefLastDayYrApp, "
                       "d.DefMinIntervalApps, c.Caption AS CropCaption, c.CropID AS fCropID, "
                       "m.Method AS AppMethod "
                       "FROM OrbikSubstancexCropxLocation d "
                       "JOIN Locations l ON l.LocationID = d.LocationID "
                       "JOIN OrbikCrops c ON c.CropID = d.CropID "
                       "JOIN OrbikPrzmApplicationMethods m ON m.ApplicationMethodID = d.DefAppMethodID "
                       "WHERE d.SubstanceGUID = ? ORDER BY c.CropNr, d.CropNr, l.LocationID"),
        {substanceGUID});
}

void TDefaultsTable::CloseDefaults()
{
    qryDefaults.Close();
}

void TDefaultsTable::InsertDefault(const TDefaultItem &item)
{
    // If Execute throws, the guard rolls back while the exception passes through, before the
    // caller sees it.
    TDbTransaction transaction(FModule);
    // The values follow the column list, in which the interval comes before the first and last
    // day, unlike in the selects above.
    FModule.Execute(
        QStringLiteral("INSERT INTO OrbikSubstancexCropxLocation (SubstanceGUID, CropID, LocationID, "
                       "CropNr, DefAppMethodID, DefNumberOfApps, DefMinIntervalApps, "
                       "DefFirstDayYrApp, DefLastDayYrApp, DefRate) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"),
        {item.SubstanceGUID(), item.CropID(), item.LocationID(), item.NrInSeason(), item.MethodID(),
         item.NrOfAppls(), item.MinimumIntervalBetweenApplications(), item.FirstDayInYearApplication(),
         item.LastDayInYearApplication()});
    transaction.Commit();
}

void TDefaultsTable::RemoveDefaults(const QString &substanceGUID)
{
    TDbTransaction transaction(FModule);
    // A substance without stored patterns is no error: no row is deleted and the transaction
    // commits as usual.
    FModule.Execute(QStringLiteral("DELETE FROM OrbikSubstancexCropxLocation WHERE SubstanceGUID = ?"),
                    {substanceGUID});
    transaction.Commit();
}
