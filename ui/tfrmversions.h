// The versions window: the program's and database's versions and those of
// the drift calculator and the installed model shells.
#pragma once

#include <QDialog>

class QGridLayout;

class TfrmVersions : public QDialog
{
    Q_OBJECT

public:
    /// Reads every value now: the database version from dmPlovaADO, the
    /// models' from the versionnum.dat files of their program folders.
    explicit TfrmVersions(QWidget *parent = nullptr);

    /// "v. 5 (internal version 5.1.0, 02 April 2015) ", with its trailing blank.
    static QString ProgramVersion();
    /// "v. 3 (internal version N, April 2015)", N the database's schema version.
    QString DatabaseVersion() const { return FDatabaseVersion; }
    /// "v. N, P of T tables provisional": the reference data's version and
    /// how many of its tables still hold provisional values.
    static QString ReferenceDataVersion();

private:
    /// A caption and its value label, named `name`, in the next row.
    void AddValue(QGridLayout &grid, int column, const QString &caption, const QString &name,
                  const QString &value);

    QString FDatabaseVersion;
};
