/*
 * Prepares PRZM's input in two steps: a fixed-width list of the projects, then one record for each
 * substance that passes the check. Write runs both and lets the second go ahead when the first
 * fails. For the records, TSubstanceCheck collects and filters the substances, UpdatePRZMSubstance
 * fills a record for each, and TPRZMSubstanceFile writes them with their count.
 */
#include "tprzmshellinput.h"

#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <substances/przmsubstancedata.h>
#include <substances/tprzm_substance.h>
#include <substances/tprzmsubstancefile.h>
#include <substances/tsubstancecheck.h>
#include <util/daynumbers.h>
#include <util/eplovaerror.h>
#include <util/plovadir.h>
#include <util/textfunctions.h>

#include <QSaveFile>

TPRZMShellInput::TPRZMShellInput(TdmPlovaADO &store, TDRAVInterface &drav)
    : FStore(store)
    , FDrav(drav)
{}

void TPRZMShellInput::WriteProjectList()
{
    const QString fileName = ProvideWritableFile(QStringLiteral("PRZM/przm.prj"));
    QByteArray lines;
    for (const TProjectStore::TProjectListRow &project : FStore.Projects().ProjectListRows()) {
        // The date column fits exactly: 2 + 1 + 3 + 1 + 4 + 1 + 5 = 17 characters, as in
        // "05-Jan-1975-00:00".
        const QString line = FillString(project.Caption, 20) + FillString(project.Path, 80)
                             + FillString(FormatDate(project.CreationDate.date()), 17);
        // Latin-1 takes one byte per character, so the columns keep their width in the file.
        lines += line.toLatin1() + "\r\n";
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(lines) != lines.size() || !file.commit())
        throw EPlovaError(QStringLiteral("Cannot write %1: %2").arg(fileName, file.errorString()));
}

bool TPRZMShellInput::Write(QString &projectListFailure)
{
    projectListFailure.clear();
    try {
        WriteProjectList();
    } catch (const std::exception &error) {
        projectListFailure
            = QStringLiteral("Failed to update PRZM project-file (przm.prj)\n") + ExceptionMessage(error);
    }
    // Constructed before the library is queried, so that a missing record file raises its error
    // first.
    const TPRZMSubstanceFile file;
    TSubstanceCheck check;
    // The list must be filled before CheckMetabolites, which only removes entries from it.
    check.GetPlovaSubstanceCompleteList();
    check.CheckMetabolites();
    TAggregationList substances;
    for (const TSubstance &substance : check.SubstanceList()) {
        auto *record = new TPRZM_Substance;
        substances.add(record);
        UpdatePRZMSubstance(FDrav, substance.substanceGUID, *record);
    }
    return file.WriteSubstances(substances);
}
