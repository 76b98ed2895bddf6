// The project report: a plain-text file in the project directory that says
// which models each scenario needs and lists the runs selected for export
// with their application pattern and, per application, the drift deposition
// on the water surface and the mass loading it gives.
//
// The file is Latin-1 text with CR LF line ends and "." decimals, whatever
// the user's locale.
#pragma once

#include <util/progress.h>

#include <QDateTime>
#include <QString>

class TProject;

class TProjectReport
{
public:
    /// The project's directory, a "/", the project name and "_report.txt".
    static QString GetReportName(const TProject &project);

    /// Writes the report of `project`, dated now, into `outputDir`, the
    /// directory that stands in for the project's, under the file name of
    /// GetReportName, and returns the name of the file written. As
    /// WriteReport otherwise.
    static QString CreateReport(const TProject &project, const QString &outputDir,
                                const TProgressFactory &progress);

    /// Writes the report of `project` to the file `fileName` (created
    /// anew), with `Creation` as its creation time. The report names itself
    /// GetReportName, where it lies once the export is complete. `progress` makes the display
    /// "Creating report" with one step per run. Reads the reference data
    /// through dmPlovaADO. Throws EPlovaError when the file cannot be
    /// created or written (what was written stays) and passes on the errors
    /// of the drift calculation and of the day texts.
    static void WriteReport(const TProject &project, const QString &fileName, const QDateTime &Creation,
                            const TProgressFactory &progress);
    /// The creation time (to the minute) a report file shows; invalid when
    /// the file cannot be read or has no creation line.
    static QDateTime ReadCreation(const QString &fileName);
};
