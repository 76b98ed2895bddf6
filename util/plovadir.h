// The program folder: where the executable, its databases and shells live.
#pragma once

#include <QString>

/// The folder of the running executable, with a trailing "/".
QString GetPlovaDir();
/// The full path of the running executable.
QString PathToRunningExe();
/// Makes another folder the program folder (tests work on a copy).
void SetPlovaDir(const QString &folder);

/// The projects directory, with a trailing "/": set at start-up from the
/// DataPath setting, changed by the wizards.
extern QString cProjectsPath;
/// Where the first-start dialog begins: the user's home + "/Plovaprojects".
QString DefaultProjectsPath();
