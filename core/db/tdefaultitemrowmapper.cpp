/*
 * Turns each row of the open defaults query into a TDefaultItem, reading the columns by name.
 * Names such as lLocationID and fCropID are aliases from the select in
 * TDefaultsTable::OpenDefaults, so an alias must be renamed in both places.
 */
#include "tdefaultitemrowmapper.h"

#include <db/tdataset.h>

std::vector<TDefaultItem> TDefaultItemRowMapper::ReadAll(TDataSet &defaults)
{
    std::vector<TDefaultItem> patterns;
    // Rewinding first makes the result independent of where an editor left the cursor. Afterwards
    // the data set stands at its end, and a query without rows gives an empty vector.
    for (defaults.First(); !defaults.Eof(); defaults.Next()) {
        TDefaultItem pattern;
        pattern.SetSubstanceGUID(defaults.FieldByName(QStringLiteral("SubstanceGUID")).toString());
        pattern.SetCropID(defaults.FieldByName(QStringLiteral("fCropID")).toInt());
        pattern.SetCropName(defaults.FieldByName(QStringLiteral("CropCaption")).toString());
        pattern.SetNrInSeason(defaults.FieldByName(QStringLiteral("fCropNr")).toString());
        pattern.SetLocationID(defaults.FieldByName(QStringLiteral("lLocationID")).toInt());
        pattern.SetLocation(defaults.FieldByName(QStringLiteral("LocationCaption")).toString());
        pattern.SetMethodID(defaults.FieldByName(QStringLiteral("DefAppMethodID")).toInt());
        pattern.SetMethod(defaults.FieldByName(QStringLiteral("AppMethod")).toString());
        pattern.SetNrOfAppls(defaults.FieldByName(QStringLiteral("DefNumberOfApps")).toInt());
        pattern.SetFirstDayInYearApplication(
            defaults.FieldByName(QStringLiteral("DefFirstDayYrApp")).toInt());
        pattern.SetLastDayInYearApplication(defaults.FieldByName(QStringLiteral("DefLastDayYrApp")).toInt());
        pattern.SetMinimumIntervalBetweenApplications(
            defaults.FieldByName(QStringLiteral("DefMinIntervalApps")).toInt());
        patterns.push_back(pattern);
    }
    return patterns;
}
