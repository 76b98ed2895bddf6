/*
 * Keeps one installed flag per model and builds each shell's path from the program folder.
 * Detection looks at the disk and stores the result, while IsInstalled reads only the flags, so a
 * shell added later counts after the next detection or SetModel call.
 */
#include "models.h"

#include <util/plovadir.h>

#include <QFileInfo>

namespace {

bool MACRO_Installed = false;
bool KAVREN_Installed = false;
bool PRZM_Installed = false;

// Gives SetModel and IsInstalled the same mapping; null stands for a value outside the
// enumeration.
bool *Flag(ModelType model)
{
    switch (model) {
    case iMACRO:
        return &MACRO_Installed;
    case iKAVREN:
        return &KAVREN_Installed;
    case iPRZM:
        return &PRZM_Installed;
    }
    return nullptr;
}

} // namespace

bool SetModel(ModelType model, bool installed)
{
    if (bool *flag = Flag(model))
        *flag = installed;
    return IsInstalled(model);
}

bool IsInstalled(ModelType model)
{
    const bool *flag = Flag(model);
    return flag && *flag;
}

QString ModelFolderName(ModelType model)
{
    switch (model) {
    case iMACRO:
        return QStringLiteral("MACRO");
    case iKAVREN:
        return QStringLiteral("KAVREN");
    case iPRZM:
        return QStringLiteral("PRZM");
    }
    return QString();
}

QString ModelShellPath(ModelType model)
{
    switch (model) {
    case iMACRO:
        // GetPlovaDir ends in "/", so "/opt/plova/" gives "/opt/plova/MACRO/MACRO_Orbik".
        return GetPlovaDir() + ModelFolderName(model) + QStringLiteral("/MACRO_Orbik");
    case iKAVREN:
        return GetPlovaDir() + ModelFolderName(model) + QStringLiteral("/KAVREN_GUI");
    case iPRZM:
        return GetPlovaDir() + ModelFolderName(model) + QStringLiteral("/pfsw");
    }
    return QString();
}

void DetectInstalledModels()
{
    // The KAVREN flag is left as it was.
    SetModel(iPRZM, QFileInfo::exists(ModelShellPath(iPRZM)));
    SetModel(iMACRO, QFileInfo::exists(ModelShellPath(iMACRO)));
}
