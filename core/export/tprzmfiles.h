// The PRZM input of a project: per crop directory under the project's PRZM
// directory one file przm.pzm that names the crop's runoff runs (R1 to R4),
// their common applications and each scenario's application window.
//
// The runs of one crop directory are first gathered in a transfer file
// przm.ini (an INI file, held in memory as its bytes), which is then trimmed
// into przm.pzm.
// Files are 8-bit text with CR LF line ends and "." decimals, whatever the
// user's locale.
#pragma once

#include <util/progress.h>
#include <util/tnotices.h>

#include <QString>

class TProject;
class TRun;

class TPrzmFiles
{
public:
    /// Writes the .pzm files of the project's runoff runs selected for
    /// export into the PRZM directory of `outputDir`, the directory that
    /// stands in for the project's; `progress` makes the display "Updating
    /// PRZM files" with one step per run. The PRZM directory must exist.
    /// Differences between the runs of one crop directory do not stop it:
    /// they are answered as warnings for the caller to show. File errors
    /// throw EPlovaError.
    static TNotices CreatePRZMFiles(const TProject &project, const QString &outputDir,
                                    const TProgressFactory &progress);

    /// Writes the transfer file's sections GeneralSettings, Applications and
    /// R1 to R4 (those with keys) to the file of the same name with the
    /// extension ".pzm", replacing it. Nothing when `aFileName` does not exist.
    static void TrimTransferFile(const QString &aFileName);
};
