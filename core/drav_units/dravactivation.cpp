/*
 * Prepares the library singleton, which must exist already, for work: the model versions are
 * registered, then the example substances are imported. A refused version only adds a warning,
 * while an exception from any step ends activation. The import can also run alone with other
 * files.
 */
#include "dravactivation.h"

#include <drav_units/tdravinterface.h>
#include <util/eplovaerror.h>

#include <QDir>

namespace {

const QStringList cModelVersions{QStringLiteral("MODEL=MACRO/SHELL=ORBIK_PLOVA;1"),
                                 QStringLiteral("MODEL=PRZM/SHELL=ORBIK_PLOVA;1"),
                                 QStringLiteral("MODEL=KAVREN/SHELL=ORBIK_KAVREN;1")};

} // namespace

TDRAVInterface *ActivateDrav(const QString &programFolder, TNotices &notices)
{
    try {
        TDRAVInterface *drav = TDRAVInterface::GetSingleton();
        for (const QString &version : cModelVersions) {
            if (!drav->SetModelVersions(version))
                notices.Warn(QStringLiteral("Failed to initialize DRAV with modelversion %1. DRAV now has no "
                                            "modelversion context!")
                                 .arg(version));
        }
        const QDir folder(programFolder);
        ImportSubstanceFiles(folder.filePath(QStringLiteral("Substances.csv")),
                             folder.filePath(QStringLiteral("Metabolites.csv")));
        return drav;
    } catch (const std::exception &error) {
        // Whatever was thrown, the caller gets a plain EPlovaError, so an EDRAVException can no
        // longer be told apart here.
        throw EPlovaError(
            ExceptionMessage(error)
            + QStringLiteral("\n\nThis means PLOVA is unable to use the substance information from "
                             "DRAV, \nPLOVA will not work properly."));
    }
}

void ImportSubstanceFiles(const QString &substancesFile, const QString &metabolitesFile)
{
    TDRAVInterface *drav = TDRAVInterface::GetSingleton();
    const QString qualifier = QStringLiteral("\"");
    // Parents go first: the library holds them back and stores them in one transaction with the
    // metabolites of the next call. The last argument lets a repeated import update stored records
    // instead of failing on them.
    drav->ImportSubstances(substancesFile, QStringLiteral(","), QStringLiteral("."), qualifier, true, true);
    if (!metabolitesFile.isEmpty())
        drav->ImportMetabolites(metabolitesFile, QStringLiteral(","), QStringLiteral("."), qualifier, true);
}

void DeactivateDrav()
{
    TDRAVInterface::DestroySingleton();
}
