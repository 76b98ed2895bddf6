// Whether a model shell's button can be pressed, and the hint that says why not.
#pragma once

#include <QString>

struct TShellButton
{
    bool Enabled = false;
    QString ToolTip;
};

/// The button of a shell that can be started when its executable `shellPath` exists.
TShellButton InstalledShellButton(const QString &hint, const QString &shellPath);
/// The KAVREN button: pressable unless the KAVREN shell runs, which its `lockFile` shows.
TShellButton KavrenShellButton(const QString &hint, const QString &lockFile);
