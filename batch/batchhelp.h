// What `plova-batch help COMMAND` and `COMMAND --help` print.
#pragma once

#include <QString>

/// The help of `command`: its synopsis as the tool's command list
/// `commands` gives it, its purpose, the units of its values where they
/// differ between commands, and an example. Empty when the list lacks it.
QString CommandHelp(const QString &commands, const QString &command);
