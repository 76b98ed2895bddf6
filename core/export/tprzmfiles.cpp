#include "tprzmfiles.h"

#include <db/tdatasingleton.h>
#include <domain/taggregationlist.h>
#include <domain/tapplicationscheme.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <domain/trunapplication.h>
#include <export/tinifile.h>
#include <export/tmodeloutputnames.h>
#include <substances/przmsubstancedata.h>
#include <util/eplovaerror.h>
#include <util/iprogress.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>

#include <memory>

namespace {

const QString cGeneralSettings = QStringLiteral("generalsettings");
const QString cApplications = QStringLiteral("Applications");
const QString cAppMethod = QStringLiteral("AppMethod");
const QString cNumberOfApp = QStringLiteral("NumberOfApp");
const QString cScenarioCodes[]
    = {QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3"), QStringLiteral("R4")};
// The CAM number of an application line starts in this column (0-based).
constexpr int cCAMColumn = 9;

bool IsPRZMRun(const TRun &run)
{
    return run.IsRunoff() && run.SelectedForExport;
}

int RunCount(const TProject &project)
{
    return project.Runs ? project.Runs->size() : 0;
}

const TRun &RunAt(const TProject &project, int i)
{
    return *project.Runs->getItemAs<TRun>(project.Runs->getFirstIndex() + i);
}

int ApplicationCount(const TRun &run)
{
    return run.ApplicationScheme ? run.ApplicationScheme->GetCount() : 0;
}

int CAMNumber(const TRunApplication &application)
{
    return TDataSingleton::GetSingleton().GetCAMnr(application.CAM);
}

// Rate with four decimals left-aligned in 8 columns, a blank, the CAM
// number, two blanks, depth with one decimal right-aligned in 6 columns.
QString ApplicationLine(const TRunApplication &application)
{
    return QString::number(application.Rate, 'f', 4).leftJustified(8) + QLatin1Char(' ')
           + QString::number(CAMNumber(application)) + QStringLiteral("  ")
           + QString::number(application.Depi, 'f', 1).rightJustified(6);
}

// The CAM number in the line of the first application; -1 when there is none.
int ReferenceCAM(const TIniFile &ini)
{
    const QString line = ini.ReadString(cApplications, QStringLiteral("0"), QString());
    return line.size() > cCAMColumn && line[cCAMColumn].isDigit() ? line[cCAMColumn].digitValue() : -1;
}

void WarnDifferentCAM(const TRun &run, TNotices &notices)
{
    notices.Warn(QCoreApplication::translate("TPrzmFiles", "Different CAM for RunID: ") + run.GetPRZM_ID());
}

// What the general settings take from the library, asked once per substance.
struct TPrzmSubstance
{
    QString Code;
    int Relationship;
};
using TPrzmSubstances = QHash<QString, TPrzmSubstance>;

void WriteGeneralSettings(TIniFile &ini, const TProject &project, const TRun &run,
                          TPrzmSubstances &substances)
{
    if (!run.iDrav)
        throw EPlovaError(QStringLiteral("No substance library for the PRZM files of run ")
                          + QString::number(run.RunID));
    auto substance = substances.find(run.SubstanceGUID);
    if (substance == substances.end())
        substance = substances.insert(
            run.SubstanceGUID, TPrzmSubstance{run.GetSubstanceCaption(),
                                              GetCombinationOfMetabolites(*run.iDrav, run.SubstanceGUID)});
    ini.WriteString(cGeneralSettings, QStringLiteral("ProjectName"), project.GetName());
    ini.WriteString(cGeneralSettings, QStringLiteral("SubstanceCode"), substance->Code);
    ini.WriteInteger(cGeneralSettings, QStringLiteral("Relationship"), substance->Relationship);
    ini.WriteString(cGeneralSettings, QStringLiteral("CropCode"), run.CropCodePRZM());
    for (const QString &code : cScenarioCodes)
        ini.WriteString(cGeneralSettings, code, QString());
}

// A later run of the crop directory must have the applications of the first.
void CompareApplications(const TIniFile &ini, const TRun &run, TNotices &notices)
{
    if (ini.ReadString(cApplications, cAppMethod, QString()) != run.ApplicationMethod)
        notices.Warn(QCoreApplication::translate("TPrzmFiles", "Different application method for RunID: ")
                     + run.GetPRZM_ID());
    if (ini.ReadInteger(cApplications, cNumberOfApp, 0) != run.NumberOfApplications)
        notices.Warn(QCoreApplication::translate("TPrzmFiles", "Different number of applications for RunID: ")
                     + run.GetPRZM_ID());
    const int reference = ReferenceCAM(ini);
    for (int i = 0; i < ApplicationCount(run); ++i) {
        if (CAMNumber(*run.ApplicationScheme->GetApplication(i)) != reference)
            WarnDifferentCAM(run, notices);
    }
}

void WriteApplications(TIniFile &ini, const TRun &run, TNotices &notices)
{
    ini.WriteString(cApplications, cAppMethod, run.ApplicationMethod);
    ini.WriteInteger(cApplications, cNumberOfApp, run.NumberOfApplications);
    int reference = 0;
    for (int i = 0; i < ApplicationCount(run); ++i) {
        const TRunApplication &application = *run.ApplicationScheme->GetApplication(i);
        ini.WriteString(cApplications, QString::number(i), ApplicationLine(application));
        const int cam = CAMNumber(application);
        if (reference == 0)
            reference = cam;
        else if (cam != reference)
            WarnDifferentCAM(run, notices);
    }
}

// The section with its keys in file order; the section itself even without keys.
void CopySection(const TIniFile &source, const QString &section, TIniFile &target)
{
    target.AddSection(section);
    for (const QString &key : source.ReadSection(section))
        target.WriteString(section, key, source.ReadString(section, key, QString()));
}

// Makes the run's crop directory (one level) under the PRZM directory when missing.
void MakeCropDirectory(const QDir &przmDir, const TRun &run)
{
    const QString cropDir = run.GetCropDirName();
    if (!przmDir.exists(cropDir) && !przmDir.mkdir(cropDir))
        throw EPlovaError(QStringLiteral("Cannot create directory ") + przmDir.filePath(cropDir));
}

// Adds the run to its crop's transfer file: the general settings when new,
// the applications of the first run (later runs are only compared with
// them), the run's PRZM ID under its scenario code and the scenario's
// application window. The file goes through its bytes after each run, as it
// would through the disk, so that what the models read stays the same.
void AddToTransferFile(const TProject &project, const TRun &run, QByteArray &transferFile,
                       TPrzmSubstances &substances, TNotices &notices)
{
    TIniFile ini = TIniFile::FromText(transferFile);
    if (!ini.SectionExists(cGeneralSettings))
        WriteGeneralSettings(ini, project, run, substances);
    if (ini.SectionExists(cApplications))
        CompareApplications(ini, run, notices);
    else
        WriteApplications(ini, run, notices);

    // PRZM names its output after this ID, and every run of the group reads
    // the output of the group's highest run, selected for export or not.
    const QString scenario = run.GetLocationCaptionMACROPRZM();
    ini.WriteString(cGeneralSettings, scenario,
                    TModelOutputNames::HighestRunOfGroup(project, run).GetPRZM_ID());
    ini.WriteInteger(scenario, QStringLiteral("FirstDayYrApp"), run.FirstDayInYearApplication);
    ini.WriteInteger(scenario, QStringLiteral("LastDayYrApp"), run.LastDayInYearApplication);
    ini.WriteInteger(scenario, QStringLiteral("MinIntervalApps"), run.MinimumIntervalBetweenApplications);
    transferFile = ini.Text();
}

void WriteTrimmed(const TIniFile &ini, const QString &pzmFileName)
{
    TIniFile trimmed;
    CopySection(ini, QStringLiteral("GeneralSettings"), trimmed);
    CopySection(ini, cApplications, trimmed);
    for (const QString &code : cScenarioCodes) {
        if (!ini.ReadSection(code).isEmpty())
            CopySection(ini, code, trimmed);
    }
    trimmed.SaveToFile(pzmFileName);
}

} // namespace

TNotices TPrzmFiles::CreatePRZMFiles(const TProject &project, const QString &outputDir,
                                     const TProgressFactory &progress)
{
    TNotices notices;
    const int runCount = RunCount(project);
    const std::unique_ptr<IProgress> wait
        = progress(QCoreApplication::translate("TPrzmFiles", "Updating PRZM files"), runCount);
    wait->Start();
    const QDir przmDir(QDir(outputDir).filePath(QStringLiteral("PRZM")));
    // The transfer file of each crop directory, by the directory.
    QMap<QString, QByteArray> transferFiles;
    TPrzmSubstances substances;
    for (int i = 0; i < runCount; ++i) {
        const TRun &run = RunAt(project, i);
        if (IsPRZMRun(run)) {
            const QString cropDir = run.GetCropDirName();
            auto file = transferFiles.find(cropDir);
            if (file == transferFiles.end()) {
                MakeCropDirectory(przmDir, run);
                file = transferFiles.insert(cropDir, QByteArray());
            }
            AddToTransferFile(project, run, *file, substances, notices);
        }
        wait->NextStep();
    }
    for (auto file = transferFiles.cbegin(); file != transferFiles.cend(); ++file)
        WriteTrimmed(TIniFile::FromText(file.value()),
                     przmDir.filePath(file.key() + QStringLiteral("/przm.pzm")));
    wait->Stop();
    return notices;
}

void TPrzmFiles::TrimTransferFile(const QString &aFileName)
{
    const QFileInfo transferFile(aFileName);
    if (!transferFile.exists())
        return;
    WriteTrimmed(TIniFile(aFileName),
                 transferFile.dir().filePath(transferFile.completeBaseName() + QStringLiteral(".pzm")));
}
