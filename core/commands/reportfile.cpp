/*
 * Derives the report's name from the project and returns it only when a regular file stands there;
 * otherwise it throws the user's text.
 */
#include "reportfile.h"

#include <export/tprojectreport.h>
#include <util/eplovaerror.h>

#include <QCoreApplication>
#include <QFileInfo>

QString ExistingReportName(const TProject &project)
{
    const QString reportName = TProjectReport::GetReportName(project);
    if (!QFileInfo(reportName).isFile())
        throw EPlovaError(QCoreApplication::translate(
            "reportfile", "Report not available. Please create it with aid 'Export ORBIK input...' button"));
    return reportName;
}
