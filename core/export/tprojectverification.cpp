/*
 * Checks a project in two rounds against the provenance record of its last export. The first round
 * holds the files on disk, the reference tables and the substances against the record. The second
 * runs the export again into a temporary folder and holds its files and model rows against the
 * same record. Each comparison indexes the JSON entries by key fields and appends what disagrees
 * to one shared list, so the result keeps the order of the checks. Verify returns early only when
 * there is no record it can read; a failure while deriving is thrown.
 */
#include "tprojectverification.h"

#include <db/tdbtransaction.h>
#include <db/tdmplovaado.h>
#include <domain/tproject.h>
#include <export/tdmmacroado.h>
#include <export/texportprovenance.h>
#include <export/texportwriters.h>
#include <export/tmacrorowplan.h>
#include <export/tprojectexport.h>
#include <export/tprojectreport.h>
#include <util/eplovaerror.h>
#include <util/progress.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>

namespace {

using TDifferences = std::vector<TProjectVerification::TDifference>;

// Entries of a record's array by their key fields.
QMap<QString, QJsonObject> ByKey(const QJsonArray &entries, const QStringList &keys)
{
    // The map gives lookup by key and a sorted walk, so differences come out in key order whatever
    // the order of the arrays. When two entries share a key, the later one replaces the earlier.
    QMap<QString, QJsonObject> byKey;
    for (const QJsonValue &entry : entries) {
        QStringList parts;
        // The key is the field texts joined by a slash: Model "A" and Table "B" give "A/B". A
        // missing field counts as an empty text.
        for (const QString &key : keys)
            parts << entry[key].toString();
        byKey.insert(parts.join(QLatin1Char('/')), entry.toObject());
    }
    return byKey;
}

// Files (Path, Size, SHA256) of `found` against those `recorded`; files
// not recorded count only when `unrecordedDiffer` (in the project's
// directory they are the models' outputs).
void CompareFiles(const QJsonArray &recorded, const QJsonArray &found, const QString &kind,
                  bool unrecordedDiffer, TDifferences &out)
{
    const QStringList key{QStringLiteral("Path")};
    const QMap<QString, QJsonObject> expected = ByKey(recorded, key);
    const QMap<QString, QJsonObject> actual = ByKey(found, key);
    for (auto file = expected.begin(); file != expected.end(); ++file) {
        const auto other = actual.find(file.key());
        // Sizes serve only the message. The checksum alone decides, so a file of equal size with
        // other content is still reported.
        if (other == actual.end())
            out.push_back({kind, file.key(), QStringLiteral("missing")});
        else if ((*other)[QStringLiteral("SHA256")] != (*file)[QStringLiteral("SHA256")])
            out.push_back({kind, file.key(),
                           QStringLiteral("%1 bytes, recorded %2 bytes with another SHA-256")
                               .arg((*other)[QStringLiteral("Size")].toInteger())
                               .arg((*file)[QStringLiteral("Size")].toInteger())});
    }
    // The flag stands in the loop condition, so the whole pass is skipped when unrecorded files
    // are allowed.
    for (auto file = actual.begin(); unrecordedDiffer && file != actual.end(); ++file)
        if (!expected.contains(file.key()))
            out.push_back({kind, file.key(), QStringLiteral("not in the record")});
}

void CompareReferenceData(const QJsonObject &recorded, TDifferences &out)
{
    const QMap<QString, QJsonObject> now
        = ByKey(TExportProvenance::ReferenceTables(), {QStringLiteral("Table")});
    // The walk goes over the recorded tables only; a table that exists now but is not in the
    // record is not reported.
    for (const QJsonValue &table : recorded[QStringLiteral("Tables")].toArray()) {
        const QString name = table[QStringLiteral("Table")].toString();
        // For a table that is gone, value() gives an empty object. Its missing checksum differs
        // from the recorded one, and the message then says version 0 with 0 rows.
        const QJsonObject current = now.value(name);
        if (current[QStringLiteral("CheckSum")] == table[QStringLiteral("CheckSum")])
            continue;
        out.push_back({TProjectVerification::cReferenceDataChanged, name,
                       QStringLiteral("version %1 with %2 rows at the export, now version %3 with %4 rows "
                                      "and another checksum")
                           .arg(table[QStringLiteral("Version")].toInt())
                           .arg(table[QStringLiteral("Rows")].toInt())
                           .arg(current[QStringLiteral("Version")].toInt())
                           .arg(current[QStringLiteral("Rows")].toInt())});
    }
}

void CompareSubstances(const QJsonArray &recorded, const TProject &project, TDifferences &out)
{
    // Substances are matched by GUID, while the differences name them by code, which is what the
    // user sees. A changed code under the same GUID is therefore still the same substance here.
    const QMap<QString, QJsonObject> now
        = ByKey(TExportProvenance::Substances(project), {QStringLiteral("GUID")});
    for (const QJsonValue &substance : recorded) {
        const QString guid = substance[QStringLiteral("GUID")].toString();
        const QString code = substance[QStringLiteral("Code")].toString();
        if (!now.contains(guid))
            out.push_back({TProjectVerification::cSubstanceChanged, code,
                           QStringLiteral("no run of the project uses it now")});
        else if (now[guid][QStringLiteral("CheckSum")] != substance[QStringLiteral("CheckSum")])
            out.push_back({TProjectVerification::cSubstanceChanged, code,
                           QStringLiteral("its data in the substance library changed since the export")});
    }
    // The reverse direction: the loop above can only find recorded substances that changed or went
    // away, so newly used ones need their own pass.
    const QMap<QString, QJsonObject> then = ByKey(recorded, {QStringLiteral("GUID")});
    for (auto substance = now.begin(); substance != now.end(); ++substance)
        if (!then.contains(substance.key()))
            out.push_back({TProjectVerification::cSubstanceChanged,
                           (*substance)[QStringLiteral("Code")].toString(),
                           QStringLiteral("used by the runs now, not at the export")});
}

// MACRO's rows of the derivation are planned, never written.
class TMacroPlanning
{
public:
    // Hands dmMacroADO the address of this object's own member, and the destructor takes it back.
    // The pointer must not outlive the object, also when an exception leaves the scope. Copying is
    // deleted because a copy's destructor would end the planning while the first object still
    // relies on it.
    TMacroPlanning() { dmMacroADO->PlanRows(&Rows); }
    ~TMacroPlanning() { dmMacroADO->PlanRows(nullptr); }
    TMacroPlanning(const TMacroPlanning &) = delete;
    TMacroPlanning &operator=(const TMacroPlanning &) = delete;

    TMacroRowPlan Rows;
};

// The outputs the export with the recorded options would write now, into
// `outputDir`, and their model rows; the store's rows are rolled back.
QJsonArray Derive(const TProject &project, const QJsonObject &record, const QString &outputDir,
                  QJsonArray &modelRows)
{
    // An option absent from the record reads as false, so that model is not run.
    const QJsonObject recorded = record[QStringLiteral("Options")].toObject();
    TExportOptions options;
    options.Report = recorded[QStringLiteral("Report")].toBool();
    options.PRZM = recorded[QStringLiteral("PRZM")].toBool();
    options.MACRO = recorded[QStringLiteral("MACRO")].toBool();
    options.KAVREN = recorded[QStringLiteral("KAVREN")].toBool();
    // Dated as the export's report, so that the same inputs give the same bytes.
    QDateTime creation = QDateTime::fromString(record[QStringLiteral("ReportCreation")].toString(),
                                               QStringLiteral("yyyy-MM-ddTHH:mm"));
    // Without a readable date the report is dated now, and its bytes can then differ from the
    // recorded ones for that reason alone.
    if (!creation.isValid())
        creation = QDateTime::currentDateTime();
    TExportWriters writers = TExportWriters::Standard();
    // Replaces the standard report writer by one that uses the recorded date. Only the file name
    // of GetReportName is kept, so the report lands in the given directory and not in a path that
    // belongs to the project. The date is captured by reference, which holds because the writers
    // do not outlive this function.
    writers.CreateReport = [&creation](const TProject &exported, const QString &dir) {
        TProjectReport::WriteReport(
            exported, QDir(dir).filePath(QFileInfo(TProjectReport::GetReportName(exported)).fileName()),
            creation, GetWaitForm);
    };
    // Must be open before the writers run, since it is what lets their rows in the store be
    // undone. The MACRO plan is declared after it and is therefore detached first, before the
    // transaction ends.
    TDbTransaction application(*dmPlovaADO);
    TMacroPlanning macroRows;
    // Without its directories the files cannot be written again: no comparison.
    const TNotices notMade = TProjectExport::CreateProjectDir(project, outputDir);
    // The exception passes through Verify as well, so the caller gets no list at all, not even the
    // differences already found.
    if (!notMade.IsEmpty())
        throw EPlovaError(notMade.Texts().join(QLatin1Char('\n')));
    writers.Run(project, options, outputDir);
    // The rows have to be read here, while the transaction is still open and the plan still
    // filled; after the return both are gone. Without MACRO in the options a null plan is passed.
    modelRows = TExportProvenance::ModelRows(project, options.MACRO ? &macroRows.Rows : nullptr);
    return TExportProvenance::Files(outputDir);
}

void CompareModelRows(const QJsonArray &recorded, const QJsonArray &derived, TDifferences &out)
{
    const QStringList keys{QStringLiteral("Model"), QStringLiteral("Table")};
    const QMap<QString, QJsonObject> now = ByKey(derived, keys);
    const QMap<QString, QJsonObject> then = ByKey(recorded, keys);
    for (auto table = then.begin(); table != then.end(); ++table) {
        // A table no longer derived gives an empty object, so it is reported as 0 rows now. Equal
        // row counts with different checksums are reported too.
        const QJsonObject current = now.value(table.key());
        if (current[QStringLiteral("CheckSum")] != (*table)[QStringLiteral("CheckSum")])
            out.push_back({TProjectVerification::cOutputDiffers, table.key(),
                           QStringLiteral("%1 rows now, %2 rows at the export, other values")
                               .arg(current[QStringLiteral("Rows")].toInt())
                               .arg((*table)[QStringLiteral("Rows")].toInt())});
    }
}

} // namespace

std::vector<TProjectVerification::TDifference> TProjectVerification::Verify(const TProject &project)
{
    // An empty object stands for a record that is missing or unreadable; the two cases are not
    // told apart.
    const QJsonObject record = TExportProvenance::Read(project.GetPath());
    if (record.isEmpty())
        return {{cNoRecord, QDir(project.GetPath()).filePath(TExportProvenance::cFileName),
                 QStringLiteral("missing or unreadable: export the project to make one")}};
    // A record without a format number reads as 0. The layout is checked before any other field is
    // used, because the comparisons below rely on the field names of this layout.
    const int format = record[QStringLiteral("Format")].toInt();
    if (format != TExportProvenance::cFormat)
        return {{cNoRecord, QDir(project.GetPath()).filePath(TExportProvenance::cFileName),
                 QStringLiteral("of layout %1; this program reads layout %2")
                     .arg(format)
                     .arg(TExportProvenance::cFormat)}};
    TDifferences differences;
    // Only recorded files count here, since the project directory also collects the models'
    // outputs. The derived folder is compared below with the flag set to true, because there a
    // file without a record means that the program now writes something new. One file can appear
    // in both rounds, under different kinds.
    CompareFiles(record[QStringLiteral("Files")].toArray(), TExportProvenance::Files(project.GetPath()),
                 cFileChanged, false, differences);
    CompareReferenceData(record[QStringLiteral("ReferenceData")].toObject(), differences);
    CompareSubstances(record[QStringLiteral("Substances")].toArray(), project, differences);

    // Removes the folder and its files when Verify ends, by return or by exception, so it has to
    // live until Derive has read them.
    QTemporaryDir work;
    if (!work.isValid())
        throw EPlovaError(QStringLiteral("Cannot make a temporary folder: %1").arg(work.errorString()));
    // The subfolder carries the last part of the project's path: for /data/P1 it is P1 inside the
    // temporary folder. Derive creates it.
    const QString outputDir = QDir(work.path()).filePath(QFileInfo(project.GetPath()).fileName());
    QJsonArray modelRows;
    const QJsonArray derived = Derive(project, record, outputDir, modelRows);
    CompareFiles(record[QStringLiteral("Files")].toArray(), derived, cOutputDiffers, true, differences);
    CompareModelRows(record[QStringLiteral("ModelRows")].toArray(), modelRows, differences);
    return differences;
}
