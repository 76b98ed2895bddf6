/*
 * Builds the JSON record of an export from three sources: the database, the project in memory and
 * the files already in the output directory. Write first notes the reference-data version with the
 * project, then has Record gather the parts and saves the result; Read gets it back. Because the
 * files are hashed and the KAVREN rows read as they stand at that moment, the writers must be done
 * before Write is called.
 */
#include "texportprovenance.h"

#include <db/tdmplovaado.h>
#include <db/treferencedata.h>
#include <domain/taggregationlist.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <drav_units/tdravinterface.h>
#include <drift/driftcalculation.h>
#include <export/tmacrorowplan.h>
#include <export/tprojectreport.h>
#include <util/eplovaerror.h>
#include <util/programversion.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

#include <map>

namespace {

// The reference tables the writers read; the mitigation distances serve the
// drift calculator only.
bool ReadByTheExport(const QString &table)
{
    return table != QStringLiteral("OrbikMitigation");
}

QJsonArray ChecksumRows(const QString &model, const TTableChecksums &tables)
{
    // The model's name is repeated in every row because ModelRows joins the rows of both models in
    // one flat array.
    QJsonArray rows;
    for (const auto &[table, checksum] : tables)
        rows.append(QJsonObject{{QStringLiteral("Model"), model},
                                {QStringLiteral("Table"), table},
                                {QStringLiteral("Rows"), checksum.Rows},
                                {QStringLiteral("CheckSum"), checksum.CheckSum}});
    return rows;
}

QString FileChecksum(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EPlovaError(QStringLiteral("Cannot read file %1: %2").arg(path, file.errorString()));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Given the device, the hash reads it to the end in pieces, so a large output is not held in
    // memory whole.
    hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

QString LoginName()
{
    // Windows sets USERNAME, Unix systems USER. With neither set the record holds an empty name.
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? qEnvironmentVariable("USERNAME") : user;
}

QJsonObject Store()
{
    const QSqlDatabase db = dmPlovaADO->Database();
    if (!dmPlovaADO->IsServerStore())
        return {{QStringLiteral("Kind"), QStringLiteral("embedded")},
                {QStringLiteral("Database"), db.databaseName()}};
    return {{QStringLiteral("Kind"), QStringLiteral("server")},
            {QStringLiteral("Database"), db.databaseName()},
            {QStringLiteral("User"), db.userName()}};
}

} // namespace

void TExportProvenance::Write(const TProject &project, const TExportOptions &options,
                              const QString &outputDir, const TMacroRowPlan *macroRows)
{
    // Done before the directory is looked at, so the project gets its version even when no record
    // can be written.
    dmPlovaADO->Kavren().SetProjectExportedReferenceData(project.ID,
                                                         TReferenceData::Version(dmPlovaADO->Database()));
    // A project directory that could not be made was reported: no files, nothing to record.
    if (!QFileInfo(outputDir).isDir())
        return;
    const QJsonObject record
        = Record(project, options, outputDir, macroRows, QDateTime::currentDateTimeUtc());
    // QSaveFile writes to a temporary file and renames it on commit, so a failure leaves no
    // half-written record under the final name. It is opened after Record has listed the
    // directory, which keeps the temporary file out of Files.
    QSaveFile file(QDir(outputDir).filePath(cFileName));
    if (!file.open(QIODevice::WriteOnly)
        || file.write(QJsonDocument(record).toJson(QJsonDocument::Indented)) < 0 || !file.commit())
        throw EPlovaError(
            QStringLiteral("Cannot write file %1: %2").arg(file.fileName(), file.errorString()));
}

QJsonObject TExportProvenance::Record(const TProject &project, const TExportOptions &options,
                                      const QString &outputDir, const TMacroRowPlan *macroRows,
                                      const QDateTime &time)
{
    // The time is turned into UTC here whatever zone the caller's value has, so the text ends in
    // Z.
    QJsonObject record{
        {QStringLiteral("Format"), cFormat},
        {QStringLiteral("Program"),
         QJsonObject{{QStringLiteral("Version"), cProgramVersion.trimmed()},
                     {QStringLiteral("DriftCalculator"), QString::fromLatin1(DriftVersion)}}},
        {QStringLiteral("Schema"), dmPlovaADO->GetDBVersion()},
        {QStringLiteral("ReferenceData"),
         QJsonObject{{QStringLiteral("Version"), TReferenceData::Version(dmPlovaADO->Database())},
                     {QStringLiteral("Tables"), ReferenceTables()}}},
        {QStringLiteral("Store"), Store()},
        {QStringLiteral("Project"), QJsonObject{{QStringLiteral("ID"), project.ID},
                                                {QStringLiteral("Name"), project.GetName()},
                                                {QStringLiteral("Path"), project.GetPath()}}},
        {QStringLiteral("Substances"), Substances(project)},
        {QStringLiteral("Options"), QJsonObject{{QStringLiteral("Report"), options.Report},
                                                {QStringLiteral("PRZM"), options.PRZM},
                                                {QStringLiteral("MACRO"), options.MACRO},
                                                {QStringLiteral("KAVREN"), options.KAVREN}}},
        {QStringLiteral("Time"), time.toUTC().toString(Qt::ISODate)},
        {QStringLiteral("User"), LoginName()},
        {QStringLiteral("Files"), Files(outputDir)},
        {QStringLiteral("ModelRows"), ModelRows(project, macroRows)},
    };
    // Only the file name of the report is used, joined to outputDir, because the report lies in
    // the staged tree and not yet in the project's own directory.
    const QDateTime creation = TProjectReport::ReadCreation(
        QDir(outputDir).filePath(QFileInfo(TProjectReport::GetReportName(project)).fileName()));
    // Without a chosen report, or with no valid time read from it, the key is left out rather than
    // written empty.
    if (options.Report && creation.isValid())
        record.insert(QStringLiteral("ReportCreation"),
                      creation.toString(QStringLiteral("yyyy-MM-ddTHH:mm")));
    return record;
}

QJsonObject TExportProvenance::Read(const QString &projectDir)
{
    QFile file(QDir(projectDir).filePath(cFileName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Text that is no JSON object also ends as an empty object, so a caller cannot tell a missing
    // record from a damaged one.
    return QJsonDocument::fromJson(file.readAll()).object();
}

QJsonArray TExportProvenance::Files(const QString &dir)
{
    // QDirIterator gives files in no fixed order; the map sorts them by relative path, so equal
    // trees give equal lists.
    std::map<QString, QString> files;
    // Hidden files are listed too. Directories are not, so an empty one leaves no trace in the
    // record.
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(dir).relativeFilePath(path);
        // The record cannot hold its own checksum. The relative path is compared, so only the file
        // at the top is left out; sub/provenance.json would be listed.
        if (relative != cFileName)
            files.emplace(relative, path);
    }
    QJsonArray rows;
    for (const auto &[relative, path] : files)
        rows.append(QJsonObject{{QStringLiteral("Path"), relative},
                                {QStringLiteral("Size"), QFileInfo(path).size()},
                                {QStringLiteral("SHA256"), FileChecksum(path)}});
    return rows;
}

QJsonArray TExportProvenance::ReferenceTables()
{
    QJsonArray rows;
    for (const TReferenceTable &table : TReferenceData::Recorded(dmPlovaADO->Database())) {
        if (!ReadByTheExport(table.Name))
            continue;
        // Status and version are those recorded for the table, while rows and checksum are taken
        // from Current.
        const TTableChecksum current = TReferenceData::Current(dmPlovaADO->Database(), table.Name);
        rows.append(QJsonObject{{QStringLiteral("Table"), table.Name},
                                {QStringLiteral("Status"), table.Status},
                                {QStringLiteral("Version"), table.DataVersion},
                                {QStringLiteral("Rows"), current.Rows},
                                {QStringLiteral("CheckSum"), current.CheckSum}});
    }
    return rows;
}

QJsonArray TExportProvenance::Substances(const TProject &project)
{
    // One entry per substance, sorted by GUID. emplace keeps the first run it meets: runs with the
    // substances A, B, A give two entries, and A's caption and checksum come from the first run.
    std::map<QString, const TRun *> runs;
    // A project without a run list gives an empty array. The list has its own first index, so
    // positions are counted from getFirstIndex().
    for (int i = 0; project.Runs && i < project.Runs->size(); ++i) {
        const auto *run = project.Runs->getItemAs<TRun>(project.Runs->getFirstIndex() + i);
        runs.emplace(run->SubstanceGUID, run);
    }
    QJsonArray rows;
    // A run without library gets a JSON null as checksum; the substance itself is still listed.
    for (const auto &[guid, run] : runs)
        rows.append(QJsonObject{
            {QStringLiteral("GUID"), guid},
            {QStringLiteral("Code"), run->GetSubstanceCaption()},
            {QStringLiteral("CheckSum"),
             run->iDrav ? QJsonValue(run->iDrav->GetSubstanceChecksumByGUID(guid)) : QJsonValue()}});
    return rows;
}

QJsonArray TExportProvenance::ModelRows(const TProject &project, const TMacroRowPlan *macroRows)
{
    QJsonArray rows;
    if (macroRows)
        for (const QJsonValue &row : ChecksumRows(QStringLiteral("MACRO"), macroRows->RowChecksums()))
            rows.append(row);
    // Read from the store by project ID, without regard to the options, so the rows of an export
    // in progress show only once its KAVREN writer has run.
    for (const QJsonValue &row :
         ChecksumRows(QStringLiteral("KAVREN"), dmPlovaADO->Kavren().KavrenRowChecksums(project.ID)))
        rows.append(row);
    return rows;
}
