// The program folder: where the executable, its databases and shells live,
// and its writable counterpart for everything the program writes.
#pragma once

#include <QString>

/// The folder of the running executable, with a trailing "/".
QString GetPlovaDir();
/// The full path of the running executable.
QString PathToRunningExe();
/// Makes another folder the program folder (tests work on a copy; the model
/// shells name the folder above their own).
void SetPlovaDir(const QString &folder);

/// Whether the program folder takes the files the program writes: it is not
/// an installation (settings/installed, which the install rules write), the
/// user may write it and its mode grants writing to someone. An installation
/// or a folder without any write permission counts as read-only even for the
/// superuser, who could write it anyway.
bool IsPlovaDirWritable();
/// The user's data location for PLOVA (organisation "Tolvane", application
/// "PLOVA", whichever program of the suite asks), with a trailing "/".
QString UserDataDir();
/// Where everything the program writes lives, with a trailing "/": the
/// program folder when it is writable, else UserDataDir(), laid out like
/// the program folder.
QString GetPlovaDataDir();
/// The writable counterpart of a path: inside the program folder the same
/// relative path under GetPlovaDataDir(); any other path is its own.
QString WritableCounterpart(const QString &path);
/// GetPlovaDataDir() + relativePath for a file the program folder ships and
/// the program rewrites (MACRO's database, PRZM's shell files). In the
/// user's data location its folder is made and, when the file is missing
/// there, the program folder's copy is put there first. Throws EPlovaError
/// when the folder or the copy cannot be made.
QString ProvideWritableFile(const QString &relativePath);

/// The projects directory, with a trailing "/": set at start-up from the
/// DataPath setting, changed by the wizards.
extern QString cProjectsPath;
/// Where the first-start dialog begins: the user's home + "/Plovaprojects".
QString DefaultProjectsPath();
