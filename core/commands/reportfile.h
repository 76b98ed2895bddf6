// The report of a project as its last export left it, for the overview's
// "View Report" and plova-batch report.
#pragma once

#include <QString>

class TProject;

/// The full name of the project's report file. Throws EPlovaError "Report
/// not available. Please create it with aid 'Export ORBIK input...' button"
/// when there is no such file.
QString ExistingReportName(const TProject &project);
