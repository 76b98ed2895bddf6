// The provenance record of an export: one JSON file, provenance.json, in
// the project's directory, written into the staged tree with the other
// outputs so that it is put in place with them. It says what the files rest
// on and lets them be checked later (plova-batch verify):
//  - Program, Schema: the program's and the drift calculator's versions, the
//    database's schema version;
//  - ReferenceData: the reference-data version and, for every reference table
//    the export reads, its status, rows and checksum;
//  - Store: embedded or server, the database and for a server its user
//    (never a password);
//  - Project, Substances (each with the library's checksum), Options, Time
//    (UTC), User (the login, as the system gives it);
//  - Files: path below the project directory, size and SHA-256 of every file
//    written; ReportCreation: the creation minute the report shows;
//  - ModelRows: the rows written for MACRO and KAVREN, a checksum per table
//    (TTableChecksum).
#pragma once

#include <export/tprojectexport.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class TMacroRowPlan;
class TProject;

class TExportProvenance
{
public:
    static inline const QString cFileName = QStringLiteral("provenance.json");
    /// Version of the record's own layout.
    static constexpr int cFormat = 1;

    /// Records the reference-data version with the project, in the running
    /// transaction, and writes the record of the export of `project` with
    /// `options` into `outputDir`, the directory that stands in for the
    /// project's (nothing when that could not be made). `macroRows` are
    /// MACRO's rows the export writes, null without MACRO input. Throws
    /// EPlovaError when the file cannot be written.
    static void Write(const TProject &project, const TExportOptions &options, const QString &outputDir,
                      const TMacroRowPlan *macroRows);

    /// The record of an export into `outputDir` at `time`.
    static QJsonObject Record(const TProject &project, const TExportOptions &options,
                              const QString &outputDir, const TMacroRowPlan *macroRows,
                              const QDateTime &time);
    /// The record as the project's directory holds it; empty when there is
    /// none or it cannot be read.
    static QJsonObject Read(const QString &projectDir);

    /// Every file below `dir` but the record itself, by path: Path, Size, SHA256.
    static QJsonArray Files(const QString &dir);
    /// The reference tables the export reads: Table, Status, Version, Rows, CheckSum.
    static QJsonArray ReferenceTables();
    /// Each substance of the project's runs: GUID, Code, CheckSum (the library's).
    static QJsonArray Substances(const TProject &project);
    /// The rows the export writes for MACRO (`macroRows`, when given) and
    /// KAVREN (the project's rows in the store): Model, Table, Rows, CheckSum.
    static QJsonArray ModelRows(const TProject &project, const TMacroRowPlan *macroRows);
};
