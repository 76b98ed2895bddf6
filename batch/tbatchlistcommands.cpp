/*
 * Lists the program's data as rows: substances, crops, locations, projects, the runs of one
 * project, and the reference tables. The commands share one course: parse the arguments, so that a
 * usage error comes before any reading, build one QJsonObject per row, and hand the rows to
 * TBatchOutput with a list of column names. That list may name fewer fields than the objects hold.
 * The helpers at the top turn parts of a location or run into values for a row.
 */
#include "tbatchlistcommands.h"

#include <batch/tbatcharguments.h>
#include <batch/tbatchlookup.h>
#include <batch/tbatchoutput.h>
#include <db/tdmplovaado.h>
#include <db/treferencedata.h>
#include <domain/taggregationlist.h>
#include <domain/tapplicationscheme.h>
#include <domain/tassociationlist.h>
#include <domain/tcrop.h>
#include <domain/tlocation.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <domain/trunapplication.h>
#include <domain/waterbodytypes.h>
#include <drav_units/tdravattributelist.h>
#include <drav_units/tdravinterface.h>
#include <substances/substancestates.h>
#include <util/daynumbers.h>

#include <QHash>

namespace {

// The waterbody type codes of the location's water layers.
QString WaterbodyCodes(const TLocation &location)
{
    // The code is the fourth character of a layer's name in upper case: "abcd_x" gives D. Layers
    // with the fourth characters d, s and d give "D,S", each code once and in order of first
    // appearance.
    QStringList codes;
    // The list can be null; the result is then an empty text.
    if (const QStringList *layers = location.WaterbodyTypes())
        for (const QString &layer : *layers)
            codes << layer.mid(3, 1).toUpper();
    codes.removeDuplicates();
    return codes.join(QLatin1Char(','));
}

// Gives one object per application, in the order of the scheme. A run without a scheme gives an
// empty array, not null, so a reader of the JSON can loop over it either way.
QJsonArray ApplicationsOf(const TRun &run)
{
    QJsonArray applications;
    const TApplicationScheme *scheme = run.ApplicationScheme.get();
    // The test of scheme stands in the condition, so that GetCount is not called on a null
    // pointer.
    for (int i = 0; scheme && i < scheme->GetCount(); ++i) {
        const TRunApplication &application = *scheme->GetApplication(i);
        // The day of an application is the models' choice within the window.
        applications.append(QJsonObject{{QStringLiteral("Number"), application.NrOfAppl},
                                        {QStringLiteral("Day"), QJsonValue::Null},
                                        {QStringLiteral("Rate"), application.Rate},
                                        {QStringLiteral("Depth"), application.Depi}});
    }
    return applications;
}

// A reference the store no longer has is listed as such, never left out.
QString Listed(const QString &caption)
{
    return caption.isEmpty() ? QStringLiteral("(missing)") : caption;
}

// The table shows a day as the runs editor does; JSON keeps the day number.
QString DayText(const QJsonValue &day)
{
    // toInt gives 0 for a value that is not a number. Runs hands this function to the output for
    // its two day columns.
    return DayNrToDayStr(day.toInt());
}

} // namespace

void TBatchListCommands::Substances(const QStringList &arguments, TBatchOutput &output)
{
    // The command has no options; the parser is here to refuse whatever is given. It can be a
    // temporary because nothing is read from it afterwards.
    TBatchArguments(QStringLiteral("substances"), QStringLiteral("substances")).Parse(arguments, 0, 0);
    TDRAVInterface &drav = *TDRAVInterface::GetSingleton();
    QJsonArray rows;
    for (const TListedSubstance &substance : ListSubstances()) {
        // A new list for each substance, so that no attribute of the one before can remain in it.
        TDRAVAttributeList attributes;
        drav.GetSubstanceInfoListByGUID(substance.GUID, false, attributes);
        // Only the name comes from the attributes; GUID, code and state come with the listed
        // substance.
        rows.append(QJsonObject{{QStringLiteral("GUID"), substance.GUID},
                                {QStringLiteral("Code"), substance.Code},
                                {QStringLiteral("Name"), attributes.Value(QStringLiteral("NAME"))},
                                {QStringLiteral("State"), SubstanceStateText(substance.State)}});
    }
    output.Rows(
        {QStringLiteral("GUID"), QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("State")},
        rows);
}

void TBatchListCommands::Crops(const QStringList &arguments, TBatchOutput &output)
{
    TBatchArguments(QStringLiteral("crops"), QStringLiteral("crops")).Parse(arguments, 0, 0);
    QJsonArray rows;
    // One row per entry, in the order of the crop table. GanzelmeierID is given out under the name
    // DriftClass.
    for (const TReferenceTables::TCropTableRow &crop : dmPlovaADO->Reference().GetCropTable(false))
        rows.append(QJsonObject{{QStringLiteral("CropID"), crop.CropID},
                                {QStringLiteral("CropNr"), crop.CropNr},
                                {QStringLiteral("Caption"), crop.Caption},
                                {QStringLiteral("DriftClass"), crop.GanzelmeierID}});
    output.Rows({QStringLiteral("CropID"), QStringLiteral("CropNr"), QStringLiteral("Caption"),
                 QStringLiteral("DriftClass")},
                rows);
}

void TBatchListCommands::Locations(const QStringList &arguments, TBatchOutput &output)
{
    TBatchArguments parsed(QStringLiteral("locations"), QStringLiteral("locations [--crop CROP]"));
    parsed.AddOption(QStringLiteral("crop"), QStringLiteral("CROP"));
    parsed.Parse(arguments, 0, 0);

    // Filled by one of the two branches below, so that the loop over the locations is the same
    // with and without --crop.
    std::unique_ptr<TAggregationList> locations;
    if (parsed.IsSet(QStringLiteral("crop"))) {
        const std::unique_ptr<TCrop> crop = FindCrop(parsed.Value(QStringLiteral("crop")), false);
        // GetAllowedLocations takes a list, so the one crop is put in a list of its own. The list
        // gets a plain pointer while the unique_ptr keeps ownership, so it must not delete the
        // crop. As it is declared after crop, it is also destroyed before it.
        TAssociationList crops;
        crops.add(crop.get());
        // All three waterbody types are passed, so only the crop narrows the choice.
        locations = dmPlovaADO->Reference().GetAllowedLocations(crops, {DITCH_STEM, POND_STEM, STREAM_STEM});
    } else {
        locations = dmPlovaADO->Reference().GetAllLocations();
    }
    QJsonArray rows;
    // The last index is part of the list, hence <= and not <.
    for (int i = locations->getFirstIndex(); i <= locations->getLastIndex(); ++i) {
        const auto &location = *locations->getItemAs<TLocation>(i);
        // The scenario is the first two characters of the caption: "D3 ditch" gives "D3".
        rows.append(QJsonObject{{QStringLiteral("LocationID"), location.LocationID()},
                                {QStringLiteral("Caption"), location.Caption()},
                                {QStringLiteral("Scenario"), location.Caption().left(2)},
                                {QStringLiteral("WaterbodyType"), WaterbodyCodes(location)}});
    }
    output.Rows({QStringLiteral("LocationID"), QStringLiteral("Caption"), QStringLiteral("Scenario"),
                 QStringLiteral("WaterbodyType")},
                rows);
}

void TBatchListCommands::Projects(const QStringList &arguments, TBatchOutput &output)
{
    TBatchArguments(QStringLiteral("projects"), QStringLiteral("projects")).Parse(arguments, 0, 0);
    QJsonArray rows;
    // The library is asked once per substance, not once per project.
    QHash<QString, QString> substanceNames;
    // Gives a project's substance name and keeps it by GUID: for 40 projects on 3 substances, at
    // most 3 names are asked for with a run. The lambda holds references to local variables, so it
    // must not outlive this method.
    const auto substanceName = [&](const TProjectStore::TListedProject &project) {
        // Such a project has no run to take a substance from. The null pointer asks for the text
        // of that case, and nothing is stored under its GUID.
        if (!project.HasListedRun)
            return TProject::SubstanceNameOf(nullptr);
        auto name = substanceNames.constFind(project.SubstanceGUID);
        if (name == substanceNames.constEnd()) {
            // SubstanceNameOf takes a run, so a local one is made that carries just the GUID. It
            // is not added to a project.
            TRun first(dmPlovaADO->iDrav);
            first.SubstanceGUID = project.SubstanceGUID;
            // insert returns the position of the new entry, so name is valid on both paths without
            // a second search.
            name = substanceNames.insert(project.SubstanceGUID, TProject::SubstanceNameOf(&first));
        }
        return *name;
    };
    for (const TProjectStore::TListedProject &project : dmPlovaADO->Projects().GetProjectList()) {
        // OK is the reverse of Incomplete. ReferenceData becomes a JSON null when the project has
        // no such value, which keeps it apart from an empty or zero one.
        rows.append(QJsonObject{
            {QStringLiteral("ProjectID"), project.ID},
            {QStringLiteral("Name"), project.Caption},
            {QStringLiteral("Substance"), substanceName(project)},
            {QStringLiteral("Description"), project.Description},
            {QStringLiteral("Path"), project.Path},
            {QStringLiteral("OK"), !project.Incomplete},
            {QStringLiteral("Changed"), project.Changed},
            {QStringLiteral("Ambiguous"), project.Ambiguous},
            {QStringLiteral("Export"), project.CanExport},
            {QStringLiteral("ReferenceData"),
             project.ExportedReferenceData ? QJsonValue(*project.ExportedReferenceData) : QJsonValue()}});
    }
    // Description is in the objects but not among these columns.
    output.Rows({QStringLiteral("ProjectID"), QStringLiteral("Name"), QStringLiteral("Substance"),
                 QStringLiteral("OK"), QStringLiteral("Changed"), QStringLiteral("Ambiguous"),
                 QStringLiteral("Export"), QStringLiteral("ReferenceData"), QStringLiteral("Path")},
                rows);
}

void TBatchListCommands::Runs(const QStringList &arguments, TBatchOutput &output)
{
    TBatchArguments parsed(QStringLiteral("runs"), QStringLiteral("runs PROJECT"));
    parsed.Parse(arguments, 1, 1);
    const std::unique_ptr<TProject> project = FindProject(parsed.Positional().at(0));
    QJsonArray rows;
    // This refers to the list held by project, so project must stay alive until the loop has
    // ended.
    const TAggregationList &runs = *project->Runs;
    for (int i = runs.getFirstIndex(); i <= runs.getLastIndex(); ++i) {
        const TRun &run = *runs.getItemAs<TRun>(i);
        // The four texts that refer to other data go through Listed, so an empty one shows as
        // "(missing)". The days are stored as plain numbers here and only turned into text for the
        // table.
        rows.append(QJsonObject{{QStringLiteral("RunID"), run.RunID},
                                {QStringLiteral("Crop"), Listed(run.GetCropCaption())},
                                {QStringLiteral("CropNr"), run.CropNr},
                                {QStringLiteral("Location"), Listed(run.GetLocationCaption())},
                                {QStringLiteral("WaterLayer"), Listed(run.WaterbodyTypeCode)},
                                {QStringLiteral("Method"), Listed(run.ApplicationMethod)},
                                {QStringLiteral("FirstDay"), run.FirstDayInYearApplication},
                                {QStringLiteral("LastDay"), run.LastDayInYearApplication},
                                {QStringLiteral("Interval"), run.MinimumIntervalBetweenApplications},
                                {QStringLiteral("Applications"), ApplicationsOf(run)},
                                {QStringLiteral("SelectedForExport"), run.SelectedForExport},
                                {QStringLiteral("SelectedForReport"), run.SelectedForExport}});
    }
    // The last argument ties a function to a column by its name, so the names there must match
    // those in the column list.
    output.Rows({QStringLiteral("RunID"), QStringLiteral("Crop"), QStringLiteral("CropNr"),
                 QStringLiteral("Location"), QStringLiteral("WaterLayer"), QStringLiteral("Method"),
                 QStringLiteral("FirstDay"), QStringLiteral("LastDay"), QStringLiteral("Interval"),
                 QStringLiteral("Applications"), QStringLiteral("SelectedForExport"),
                 QStringLiteral("SelectedForReport")},
                rows, {{QStringLiteral("FirstDay"), DayText}, {QStringLiteral("LastDay"), DayText}});
}

void TBatchListCommands::ReferenceData(const QStringList &arguments, TBatchOutput &output)
{
    TBatchArguments(QStringLiteral("refdata"), QStringLiteral("refdata")).Parse(arguments, 0, 0);
    const QSqlDatabase db = dmPlovaADO->Database();
    QJsonArray rows;
    // The loop runs over the recorded tables, so a table without a record is not listed.
    for (const TReferenceTable &table : TReferenceData::Recorded(db)) {
        // Determined from the table of that name as it is now, while table holds what was recorded
        // for it.
        const TTableChecksum current = TReferenceData::Current(db, table.Name);
        // Rows and CheckSum show the present figures; Status and Version come from the record.
        // AsRecorded needs both figures to agree: with 120 rows recorded and 121 now it is false,
        // and equal row counts with different checksums give false too. Meaning is filled only for
        // a provisional table and is a JSON null for the others.
        rows.append(QJsonObject{
            {QStringLiteral("Table"), table.Name},
            {QStringLiteral("Status"), table.Status},
            {QStringLiteral("Version"), table.DataVersion},
            {QStringLiteral("Rows"), current.Rows},
            {QStringLiteral("CheckSum"), current.CheckSum},
            {QStringLiteral("AsRecorded"),
             current.Rows == table.Recorded.Rows && current.CheckSum == table.Recorded.CheckSum},
            {QStringLiteral("Meaning"),
             table.Status == TReferenceData::cProvisional ? QJsonValue(table.Meaning) : QJsonValue()}});
    }
    output.Rows({QStringLiteral("Table"), QStringLiteral("Status"), QStringLiteral("Version"),
                 QStringLiteral("Rows"), QStringLiteral("CheckSum"), QStringLiteral("AsRecorded"),
                 QStringLiteral("Meaning")},
                rows);
}
