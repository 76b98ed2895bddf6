/*
 * Creates a project with its runs from one command line. The arguments are parsed and the name and
 * description checked before a TProject is filled in memory: substance and crop first, then the
 * waterbody types, then the locations that go with them. CreateProject is called only when the
 * location selection is valid, and the project ID and number of runs are then printed from the
 * same object.
 */
#include "tbatchcreatecommand.h"

#include <batch/tbatcharguments.h>
#include <batch/tbatchlookup.h>
#include <batch/tbatchoutput.h>
#include <commands/projectcommands.h>
#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tcrop.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <domain/waterbodytypes.h>
#include <util/eplovaerror.h>

#include <QJsonObject>

namespace {

const QString cUsage = QStringLiteral("create NAME --substance CODE|GUID --crop CROP [--waterbodies D,P,S]\n"
                                      "       [--locations L1,L2,...] [--description TEXT] [--path DIR]");

// Gives the types in the fixed order of the list below and without duplicates: "S,D,S" becomes D,
// S. Without the option all three are taken.
QStringList WaterbodyTypes(const TBatchArguments &parsed)
{
    const QStringList all{DITCH_STEM, POND_STEM, STREAM_STEM};
    if (!parsed.IsSet(QStringLiteral("waterbodies")))
        return all;
    const QStringList chosen = parsed.Value(QStringLiteral("waterbodies")).split(QLatin1Char(','));
    QStringList types;
    // In the wizard's order of its check boxes.
    for (const QString &type : all) {
        if (chosen.contains(type))
            types << type;
    }
    // A second pass, because the loop above passes over unknown entries silently. An empty entry,
    // as in "D,,S", is refused too. A list that gets through has at least one type.
    for (const QString &type : chosen) {
        if (!all.contains(type))
            parsed.Fail(QStringLiteral("--waterbodies takes D, P and S, not '%1'").arg(type));
    }
    return types;
}

} // namespace

void TBatchCreateCommand::Create(const QStringList &arguments, TBatchOutput &output)
{
    TBatchArguments parsed(QStringLiteral("create"), cUsage);
    parsed.AddOption(QStringLiteral("substance"), QStringLiteral("CODE|GUID"));
    parsed.AddOption(QStringLiteral("crop"), QStringLiteral("CROP"));
    parsed.AddOption(QStringLiteral("waterbodies"), QStringLiteral("D,P,S"));
    parsed.AddOption(QStringLiteral("locations"), QStringLiteral("L1,L2,..."));
    parsed.AddOption(QStringLiteral("description"), QStringLiteral("TEXT"));
    parsed.AddOption(QStringLiteral("path"), QStringLiteral("DIR"));
    parsed.Parse(arguments, 1, 1);
    // The required options and the waterbody types are checked first, so a usage error comes
    // before the lookups below.
    const QString substance = parsed.Required(QStringLiteral("substance"));
    const QString cropName = parsed.Required(QStringLiteral("crop"));
    const QStringList waterbodyTypes = WaterbodyTypes(parsed);

    const QString name = parsed.Positional().at(0);
    // Optional: without the option this is an empty text.
    const QString description = parsed.Value(QStringLiteral("description"));
    CheckNewProjectTexts(name, description);
    TProject project;
    project.SetName(name);
    project.SetDescription(description);
    project.SelectedSubstanceGUID = FindSubstanceGUID(substance);
    project.UpdateSelectedCrop(*dmPlovaADO->Reference().GetAllCrops(false),
                               FindCrop(cropName, false)->Caption());
    project.SelectedWaterBodyTypes = waterbodyTypes;
    // Both branches work on the project as filled so far, so the crop and the waterbody types must
    // be set before them.
    if (parsed.IsSet(QStringLiteral("locations")))
        SelectNamedLocations(project, parsed.Value(QStringLiteral("locations")).split(QLatin1Char(',')));
    else
        SelectAllowedLocations(project);
    if (!project.ValidLocationSelection())
        throw EPlovaError(QStringLiteral("No scenario of the crop for these waterbody types"));
    if (parsed.IsSet(QStringLiteral("path")))
        SetProjectFolder(project, parsed.Value(QStringLiteral("path")));

    // A failure reaches main as an error: the tool ends with exit 1.
    CreateProject(project).Show();
    // Read after CreateProject, so that the count is that of the project as created.
    const TAggregationList &runs = *project.Runs;
    // The last index is included, hence the + 1: indexes 0 to 11 make 12 runs.
    output.Record({QStringLiteral("ProjectID"), QStringLiteral("Runs")},
                  QJsonObject{{QStringLiteral("ProjectID"), project.ID},
                              {QStringLiteral("Runs"), runs.getLastIndex() - runs.getFirstIndex() + 1}});
}
