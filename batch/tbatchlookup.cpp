/*
 * Turns what a user typed for a project, crop or substance into the stored object or GUID, by
 * searching the data module's stores or the substance list. The three functions share no state of
 * their own, and each throws EPlovaError rather than return an empty result.
 */
#include "tbatchlookup.h"

#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tcrop.h>
#include <domain/tproject.h>
#include <substances/substancestates.h>
#include <util/eplovaerror.h>

std::unique_ptr<TProject> FindProject(const QString &project)
{
    bool isNumber = false;
    int id = project.toInt(&isNumber);
    // Text that parses as a number is taken only as an ID, so a project named "2020" is not found
    // by that name. Zero and negative IDs never reach GetProject.
    if (!isNumber && dmPlovaADO->Projects().IsUniqueProjectName(project, id))
        id = 0;
    std::unique_ptr<TProject> found = id > 0 ? dmPlovaADO->Projects().GetProject(id) : nullptr;
    if (!found)
        throw EPlovaError(QStringLiteral("Project not found: ") + project);
    return found;
}

std::unique_ptr<TCrop> FindCrop(const QString &crop, bool inclAll)
{
    // This list lives only for the call, so a match is handed back as a new TCrop.
    const std::unique_ptr<TAggregationList> crops = dmPlovaADO->Reference().GetAllCrops(inclAll);
    bool isNumber = false;
    const int id = crop.toInt(&isNumber);
    for (int i = crops->getFirstIndex(); i <= crops->getLastIndex(); ++i) {
        const auto *candidate = static_cast<const TCrop *>(crops->getItem(i));
        if (isNumber ? candidate->CropID() == id : candidate->Caption() == crop)
            return std::make_unique<TCrop>(candidate->CropID(), candidate->Caption(),
                                           candidate->GanzelmeierCode(), candidate->DistanceToBank());
    }
    throw EPlovaError(QStringLiteral("Crop not found: ") + crop);
}

QString FindSubstanceGUID(const QString &substance)
{
    QStringList found;
    for (const TListedSubstance &listed : ListSubstances()) {
        // A GUID match wins at once, even after code matches were collected; codes must match in
        // letter case too.
        if (listed.GUID.compare(substance, Qt::CaseInsensitive) == 0)
            return listed.GUID;
        if (listed.Code == substance)
            found << listed.GUID;
    }
    if (found.isEmpty())
        throw EPlovaError(QStringLiteral("Substance not found: ") + substance);
    if (found.size() > 1)
        throw EPlovaError(QStringLiteral("Substance code %1 is not unique: give its GUID").arg(substance));
    return found.first();
}
