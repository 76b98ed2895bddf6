/*
 * Redirects the user and machine settings into a temporary folder and accesses the INI files there
 * directly. Each access opens a new QSettings on the same path.
 */
#include "ttestdravsettings.h"

#include <util/registry.h>

#include <QDir>
#include <QFile>

TTestDravSettings::TTestDravSettings()
{
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // Static and process-wide: it affects QSettings objects constructed later, so this helper has
    // to exist before the code under test opens its settings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, File(QStringLiteral("user")));
    SetMachineSettingsFolder(File(QStringLiteral("machine")));
}

QString TTestDravSettings::MakeFile(const QString &relative) const
{
    const QString path = File(relative);
    // QFile::open does not create missing parent folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("not a library");
    return path;
}

QSettings TTestDravSettings::Machine() const
{
    return QSettings(File(QStringLiteral("machine/Tolvane/DRAV.ini")), QSettings::IniFormat);
}

QSettings TTestDravSettings::UserStore() const
{
    return QSettings(File(QStringLiteral("user/Tolvane/DRAV.ini")), QSettings::IniFormat);
}

void TTestDravSettings::SetMachine(const QString &name, const QString &value) const
{
    QSettings settings = Machine();
    // The destructor of the local QSettings writes the change out on return.
    settings.setValue(name, value);
}

void TTestDravSettings::SetUser(const QString &name, const QString &value) const
{
    QSettings settings = UserStore();
    settings.setValue(name, value);
}

bool TTestDravSettings::UserHas(const QString &name) const
{
    return UserStore().contains(name);
}

QString TTestDravSettings::User(const QString &name) const
{
    // A missing name gives an empty string, so UserHas is needed to tell it from an empty value.
    return UserStore().value(name).toString();
}

bool TTestDravSettings::MachineHas(const QString &name) const
{
    return Machine().contains(name);
}
