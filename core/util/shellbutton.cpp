/*
 * Judges by the file system, at the moment of the call, whether a shell's button is enabled; each
 * public function passes its test and its reason to Button, which forms the tool tip.
 */
#include "shellbutton.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

TShellButton Button(const QString &hint, bool enabled, const QString &reason)
{
    // Both texts go into one arg call, so a "%2" inside the hint is not taken for a placeholder.
    return {enabled,
            enabled
                ? hint
                : QCoreApplication::translate("TShellButton", "%1 (not available: %2)").arg(hint, reason)};
}

} // namespace

TShellButton InstalledShellButton(const QString &hint, const QString &shellPath)
{
    return Button(hint, QFileInfo::exists(shellPath),
                  QCoreApplication::translate("TShellButton", "shell not found at %1").arg(shellPath));
}

TShellButton KavrenShellButton(const QString &hint, const QString &lockFile)
{
    return Button(hint, !QFileInfo::exists(lockFile),
                  QCoreApplication::translate("TShellButton", "KAVREN is running, its lock file %1 exists")
                      .arg(lockFile));
}
