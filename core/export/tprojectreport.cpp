/*
 * Writes the plain-text report of a project and reads the creation time back from such a file.
 * WriteReport puts out the fixed header and table head first, then passes each run selected for
 * export to WriteRun, which calculates the drift per application and prints one line for it. The
 * table has no separators that a program could split on: its columns line up only because the cell
 * widths, the captions and the continuation lines agree, so they have to change together. Every
 * line goes through WriteLine, which turns a failed write into an exception that ends the report.
 */
#include "tprojectreport.h"

#include <db/tdbtransaction.h>
#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tapplicationscheme.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <domain/trunapplication.h>
#include <domain/twaterlayer.h>
#include <domain/waterbodytypes.h>
#include <drift/rundrift.h>
#include <drift/tdriftlookups.h>
#include <util/daynumbers.h>
#include <util/eplovaerror.h>
#include <util/iprogress.h>
#include <util/programversion.h>
#include <util/textfunctions.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringList>

#include <memory>

namespace {

const QString cMargin = QStringLiteral("      ");
// Both Header and ReadCreation use this text and the format below. A change to either means that
// ReadCreation no longer finds or parses the time in reports written earlier.
const QString cCreationCaption = QStringLiteral("* Creation    : ");
// English month names whatever the desktop, like the day texts.
const QString cCreationFormat = QStringLiteral("dd-MMM-yyyy, HH:mm");

// Width of the start of an application line: margin aside, the run's cells
// up to the application number.
constexpr int cRunCellsWidth = 91;
// Captions from this length on are cut and keep the whole crop number.
constexpr int cLongCropCaption = 20;

// One line of the file: Latin-1, CR LF.
void WriteLine(QFile &file, const QString &text)
{
    // Converted here and not by a text stream, so the bytes and line ends are the same on every
    // platform. Characters outside Latin-1 are lost in the conversion.
    const QByteArray line = text.toLatin1() + QByteArrayLiteral("\r\n");
    // A short write counts as a failure too. QFile buffers, so a full disk may show up only at a
    // later write or at the final flush in WriteReport.
    if (file.write(line) != line.size())
        throw EPlovaError(
            QStringLiteral("Cannot write file %1: %2").arg(file.fileName(), file.errorString()));
}

void WriteLines(QFile &file, const QStringList &texts)
{
    for (const QString &text : texts)
        WriteLine(file, cMargin + text);
}

// `ReportName` is printed as given. WriteReport passes the path in the project's own directory,
// which can differ from the path of the file being written.
QStringList Header(const TProject &project, const QString &ReportName, const QDateTime &Creation)
{
    return {
        QStringLiteral("* PLOVA report file"),
        QStringLiteral("* made by ORBIK-PLOVA UI ") + cProgramVersion,
        QStringLiteral("*"),
        QStringLiteral("* File Name   : ") + ReportName,
        QStringLiteral("* Description : ") + project.Description,
        QStringLiteral("* Substance   : ") + project.GetSubstanceName(),
        QStringLiteral("*"),
        cCreationCaption + QLocale::c().toString(Creation, cCreationFormat),
        QStringLiteral("*"),
        QStringLiteral(
            "* Remarks : PLOVA report helps you to set up the needed runs to calculate the PECsw and "
            "PECsed, occuring in the EU"),
        QStringLiteral("*           for the selected substance, used on the selected crop. The scenario code "
                       "informs you which models you need to"),
        QStringLiteral("*           run for this scenario."),
        QStringLiteral(
            "*           D1-D6: drainage entries calculated by the MACRO model, fate in surface water "
            "calculated by the KAVREN model"),
        QStringLiteral("*                  "),
        QStringLiteral("*           R1-R4: runoff and erosion entries calculated by the PRZM model, fate in "
                       "surface water calculated by the KAVREN model"),
        QStringLiteral("*                  "),
        QStringLiteral("*"),
        QStringLiteral(
            "*           For STREAMS the Mean Deposition and Mass Loading, as calculated by the ORBIK "
            "Drift Calculator, have been multiplied by a "),
        QStringLiteral("*           factor 1.2 to account for pesticide mass incoming from the upstream "
                       "catchment as decided by the ORBIK Surface Water "),
        QStringLiteral("*           Scenarios Working Group."),
        QStringLiteral("*"),
    };
}

QStringList TableHead()
{
    // The captions are spaced by hand to fit the cells of RunCells and WriteRun: the first "|"
    // stands in column 55, and the cells before the application method also take 2 + 6 + 25 + 10 +
    // 12 = 55 characters.
    const QString stars(130, QLatin1Char('*'));
    return {
        stars,
        QStringLiteral("*  CREATED RUNS"),
        stars,
        QStringLiteral("*"),
        QStringLiteral("*") + QString(53, QLatin1Char(' '))
            + QStringLiteral("|--------------- APPLICATION -----------------|----- on Water Surface -----|"),
        QStringLiteral("* -ID------Crop(1st/2nd)-------Scenario-WaterbodyType-|-Method--------First/Last/"
                       "Interval--#---Rate-|-Mean Deposition-Mass Loading"),
        QString(80, QLatin1Char(' ')) + QStringLiteral("(d)          (kg/ha) (% of Appl. Rate)    (mg/m2)"),
    };
}

QString CropCell(const TRun &run)
{
    const QString caption = run.GetCropCaption();
    const QString cropNr = QStringLiteral("(") + run.CropNr + QStringLiteral(") ");
    // The long form is one character wider than the cell: readers of the
    // file expect it so.
    if (caption.size() >= cLongCropCaption)
        return FillString(caption, cLongCropCaption) + cropNr;
    // With a three-character crop number such as "1st", the number takes 6 characters with its
    // brackets and space, so the longest caption of this branch, 19 characters, fills the 25
    // exactly. The long form above gives 20 + 6 = 26.
    return FillString(caption + cropNr, 25);
}

// The cells of a run's first line before the application number.
QString RunCells(const TRun &run)
{
    // The widths add up to 2 + 6 + 25 + 10 + 12 + 15 + 6 + 7 + 8 = 91, which is cRunCellsWidth;
    // change both together. The 12 blanks leave the WaterbodyType column empty.
    return QStringLiteral("* ") + FillString(QString::number(run.RunID), 6) + CropCell(run)
           + FillString(run.GetLocationCaption(), 10) + FillString(QString(), 12)
           + FillString(run.ApplicationMethod, 15)
           + FillString(DayNrToDayStr(run.FirstDayInYearApplication), 6)
           + FillString(QStringLiteral("/") + DayNrToDayStr(run.LastDayInYearApplication), 7)
           + FillString(QStringLiteral("/") + QString::number(run.MinimumIntervalBetweenApplications), 8);
}

bool IsStreamRun(const TRun &run, TDriftLookups &lookups)
{
    // A location without a water layer counts as no stream, so its values are printed unscaled.
    const TWaterLayer *waterLayer = lookups.WaterLayer(run.LocationID);
    return waterLayer && HasWaterbodyType(waterLayer->Caption(), STREAM_STEM);
}

// One line per application of the scheme, in scheme order, then "*". The
// first line also carries the run's cells.
void WriteRun(QFile &file, const TRun &run, TDriftLookups &lookups)
{
    const double factor = IsStreamRun(run, lookups) ? cStreamUpstreamFactor : 1.0;
    // A run with no scheme or an empty one gets only the closing "*" line, since its cells are
    // printed with the first application.
    const int count = run.ApplicationScheme ? run.ApplicationScheme->GetCount() : 0;
    for (int AppNr = 1; AppNr <= count; ++AppNr) {
        // `AppNr` counts from 1, as CalculateRunDrift takes it, while the scheme is indexed from
        // 0.
        const TRunApplication &application = *run.ApplicationScheme->GetApplication(AppNr - 1);
        double deposition = 0;
        double massLoading = 0;
        // Filled by the calculation but not printed.
        double concentration = 0;
        CalculateRunDrift(lookups, run, AppNr, deposition, massLoading, concentration);
        // Later applications repeat only the "*" and pad up to the application number, so their
        // figures stand below those of the first line.
        const QString start = AppNr == 1 ? RunCells(run) : FillString(QStringLiteral("*"), cRunCellsWidth);
        WriteLine(file, cMargin + start + FillString(QString::number(application.NrOfAppl), 3)
                            + FillString(QString::number(application.Rate, 'f', 4), 13)
                            + FillString(QString::number(factor * deposition, 'f', 3), 16)
                            + QString::number(factor * massLoading, 'f', 3));
    }
    WriteLine(file, cMargin + QStringLiteral("*"));
}

// Shared by GetReportName and CreateReport, so that the file keeps its name when the directory it
// was written in takes the place of the project's.
QString ReportFileName(const TProject &project)
{
    return project.GetName() + QStringLiteral("_report.txt");
}

} // namespace

QString TProjectReport::GetReportName(const TProject &project)
{
    return QDir(project.GetPath()).filePath(ReportFileName(project));
}

QString TProjectReport::CreateReport(const TProject &project, const QString &outputDir,
                                     const TProgressFactory &progress)
{
    const QString fileName = QDir(outputDir).filePath(ReportFileName(project));
    WriteReport(project, fileName, QDateTime::currentDateTime(), progress);
    return fileName;
}

void TProjectReport::WriteReport(const TProject &project, const QString &fileName, const QDateTime &Creation,
                                 const TProgressFactory &progress)
{
    // Without a run list the count is 0, and the loop below then never touches `project.Runs`. The
    // report still gets its header, table head and closing line.
    const int runCount = project.Runs ? project.Runs->size() : 0;
    const std::unique_ptr<IProgress> wait
        = progress(QCoreApplication::translate("TProjectReport", "Creating report"), runCount);
    wait->Start();

    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EPlovaError(QStringLiteral("Cannot create file %1: %2").arg(fileName, file.errorString()));
    for (int i = 0; i < 3; ++i)
        WriteLine(file, QString());
    WriteLines(file, Header(project, GetReportName(project), Creation));
    WriteLine(file, cMargin + QStringLiteral("*"));
    WriteLines(file, TableHead());
    WriteLine(file, cMargin + QStringLiteral("*"));

    {
        // The lookups of every run in one transaction, so their statements are prepared once;
        // the reference rows read once for the whole report.
        TDbTransaction transaction(*dmPlovaADO);
        // Declared after the transaction and therefore destroyed before it, also when a run's
        // calculation throws.
        TDriftLookups lookups(*dmPlovaADO);
        for (int i = 0; i < runCount; ++i) {
            // The list's own first index is added because its numbering need not start at 0.
            const auto &run = *project.Runs->getItemAs<TRun>(project.Runs->getFirstIndex() + i);
            if (run.SelectedForExport)
                WriteRun(file, run, lookups);
            // Stepped for runs that are not selected as well, because the display was given the
            // count of all runs.
            wait->NextStep();
        }
        transaction.Commit();
    }
    wait->Stop();

    const QString stars(50, QLatin1Char('*'));
    WriteLine(file, cMargin + stars + QStringLiteral(" Plovarine ") + stars);
    // Forces out what is still buffered while an error can still be raised; closing the file in
    // the destructor would report nothing.
    if (!file.flush())
        throw EPlovaError(QStringLiteral("Cannot write file %1: %2").arg(fileName, file.errorString()));
}

QDateTime TProjectReport::ReadCreation(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    while (!file.atEnd()) {
        // Trimming takes off the margin in front and the CR LF behind, so the caption is found at
        // the start and only the time follows it. The first matching line decides; if its time
        // cannot be parsed, the result is invalid.
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        if (line.startsWith(cCreationCaption))
            return QLocale::c().toDateTime(line.mid(cCreationCaption.size()), cCreationFormat);
    }
    return {};
}
