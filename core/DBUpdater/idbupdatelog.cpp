/*
 * Words the log line for one schema step and hands it to AddText; after the step, it reports
 * success only if the version reached equals the target.
 */
#include "idbupdatelog.h"

void IDBUpdateLog::AddLine(int aTargetVersion, int aCurrentVersion, bool aFinished, const QString &aTitle)
{
    if (!aFinished)
        AddText(QStringLiteral("Starting database upgrade to version %1 (%2)...")
                    .arg(aTargetVersion)
                    .arg(aTitle));
    else if (aCurrentVersion == aTargetVersion)
        AddText(QStringLiteral("Finished database upgrade to version %1").arg(aTargetVersion));
    else
        AddText(QStringLiteral("This database could not be upgraded to version %1").arg(aTargetVersion));
}
