// A throw-away program folder for one test: fresh copies of the pristine
// databases, and the settings stores redirected into it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TTestProgramFolder
{
public:
    /// Creates the folder with data/_PLOVA.FDB and data/PLOVA.FDB (both
    /// copies of the pristine database) and MACRO/pest_orbik.mdb, makes it
    /// the program folder and points both settings hives into it.
    TTestProgramFolder();
    ~TTestProgramFolder();
    TTestProgramFolder(const TTestProgramFolder &) = delete;
    TTestProgramFolder &operator=(const TTestProgramFolder &) = delete;

    /// The folder, with a trailing "/".
    QString Path() const;
    /// Path() + relative.
    QString File(const QString &relative) const;
    /// data/PLOVA.FDB
    QString Database() const;
    /// The user's data location (redirected beside the folder, so that it
    /// stays writable when the folder is made read-only) + "Tolvane/PLOVA/"
    /// + relative.
    QString UserData(const QString &relative = QString()) const;

    /// Makes an existing folder laid out by a TTestProgramFolder the program
    /// folder and points both settings hives into it, as the constructor
    /// does: for a child process working on its parent's folder.
    static void Adopt(const QString &folder);

    /// Puts a copy of the built substance library into DRAV/, points the
    /// machine-wide setting at it and adds the example substance files, as
    /// an installation does. The library's store is then made in DRAV/.
    void InstallSubstanceLibrary() const;

private:
    QTemporaryDir FDir;
    QTemporaryDir FDataHome;
    QByteArray FSavedDataHome = qgetenv("XDG_DATA_HOME");
};
