// Both settings hives of the library's whereabouts redirected into a temp
// folder, with helpers to set and read the "drav_dll" values.
#pragma once

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

class TTestDravSettings
{
public:
    TTestDravSettings();

    QString Folder() const { return FDir.path(); }
    QString File(const QString &relative) const { return FDir.filePath(relative); }
    /// Creates a file (with any content) and returns its path.
    QString MakeFile(const QString &relative) const;

    /// Writes the machine-wide value, as an installation does.
    void SetMachine(const QString &name, const QString &value) const;
    void SetUser(const QString &name, const QString &value) const;
    bool UserHas(const QString &name) const;
    QString User(const QString &name) const;
    bool MachineHas(const QString &name) const;

private:
    QSettings Machine() const;
    QSettings UserStore() const;

    QTemporaryDir FDir;
};
