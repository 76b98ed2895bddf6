/*
 * Turns rows of the run queries into TRun objects, matching columns to fields by name. ReadRun
 * fills the basic fields and ReadListing adds the checksum and flags; neither moves the row
 * cursor, so the caller positions it. RunsToEdit opens a project's run list, walks it with
 * ReadRun, and adds the scheme and the scenario days to each run.
 */
#include "trunrowmapper.h"

#include <db/tdataset.h>
#include <db/tdatasingleton.h>
#include <db/tdmplovaado.h>
#include <db/tschemerowmapper.h>
#include <domain/trun.h>
#include <util/daynumbers.h>

void TRunRowMapper::ReadRun(const TDataSet &row, TRun &run)
{
    // A NULL column arrives as 0 or as an empty string, indistinguishable here from a stored 0 or
    // empty text.
    run.RunID = row.FieldByName(QStringLiteral("RunID")).toInt();
    run.Name = row.FieldByName(QStringLiteral("Caption")).toString();
    run.LocationID = row.FieldByName(QStringLiteral("LocationID")).toInt();
    run.CropID = row.FieldByName(QStringLiteral("CropID")).toInt();
    run.CropNr = row.FieldByName(QStringLiteral("OrbikCropNr")).toString();
    run.WaterbodyTypeCode = row.FieldByName(QStringLiteral("Waterlayer")).toString();
    run.ApplicationMethod = row.FieldByName(QStringLiteral("Method")).toString();
    run.NumberOfApplications = row.FieldByName(QStringLiteral("NrOfApps")).toInt();
    run.FirstDayInYearApplication = row.FieldByName(QStringLiteral("OrbikFirstDayYrApp")).toInt();
    run.LastDayInYearApplication = row.FieldByName(QStringLiteral("OrbikLastDayYrApp")).toInt();
    run.MinimumIntervalBetweenApplications = row.FieldByName(QStringLiteral("OrbikMinIntervalApps")).toInt();
    run.LateralEntryTypeID = row.FieldByName(QStringLiteral("LateralEntryTypeID")).toInt();
    run.SubstanceGUID = row.FieldByName(QStringLiteral("SubstanceGUID")).toString();
    // Must follow the reads of CropID and LocationID above, which form the lookup key.
    run.LocationGroupCode = TDataSingleton::GetSingleton().GetLocationGroupCode(run.CropID, run.LocationID);
}

// Leaves the fields of ReadRun untouched. RunsToEdit does not call this, so its runs keep the
// checksum and flags they were constructed with.
void TRunRowMapper::ReadListing(const TDataSet &row, TRun &run)
{
    run.SubstanceCheckSum = row.FieldByName(QStringLiteral("SubstanceCheckSum")).toString();
    run.Selected = row.FieldAsFlag(QStringLiteral("Selected"));
    run.SelectedForExport = row.FieldAsFlag(QStringLiteral("SelectedForExport"));
    run.Incomplete = row.FieldAsFlag(QStringLiteral("Incomplete"));
    run.Changed = row.FieldAsFlag(QStringLiteral("Changed"));
    run.Ambiguous = row.FieldAsFlag(QStringLiteral("Ambiguous"));
    run.CanExport = row.FieldAsFlag(QStringLiteral("Export"));
}

std::vector<std::unique_ptr<TRun>> TRunRowMapper::RunsToEdit(TdmPlovaADO &module, int projectID)
{
    std::vector<std::unique_ptr<TRun>> runs;
    module.Projects().OpenRuns(projectID);
    TSchemeRowMapper schemes = module.Projects().GetProjectSchemes(projectID);
    // A reference to the module's own table: the loop moves that shared cursor and leaves it at
    // the end.
    TDataSet &rows = module.Projects().RunTable();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        auto run = std::make_unique<TRun>(module.iDrav);
        ReadRun(rows, *run);
        run->ApplicationScheme
            = schemes.Scheme(rows.FieldByName(QStringLiteral("ApplicationSchemeID")).toInt());
        QDate emergence = rows.FieldByName(QStringLiteral("EmergenceDate")).toDate();
        QDate harvest = rows.FieldByName(QStringLiteral("HarvestDate")).toDate();
        // Without a scenario the dates are replaced by 1 January and 31 December 1900 before the
        // conversion to day numbers.
        if (rows.FieldByName(QStringLiteral("ScenarioCropNr")).isNull())
            TReferenceTables::NoScenarioDates(emergence, harvest);
        run->SetEmergenceDate(DateToDayNr(emergence));
        run->SetHarvestDate(DateToDayNrHarvest(harvest));
        runs.push_back(std::move(run));
    }
    return runs;
}
