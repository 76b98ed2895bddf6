// The PRZM input of a project: per crop directory under the project's PRZM
// directory one file przm.pzm that names the crop's runoff runs (R1 to R4),
// their common applications and each scenario's application window.
//
// The runs of one crop directory are first gathered in a transfer file
// przm.ini (an INI file), which is then trimmed into przm.pzm and deleted.
// Files are 8-bit text with CR LF line ends and "." decimals, whatever the
// user's locale.
#pragma once

#include <util/progress.h>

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
    /// Differences between the runs of one crop directory are shown as
    /// warnings and do not stop it; file errors throw EPlovaError.
    static void CreatePRZMFiles(const TProject &project, const QString &outputDir,
                                const TProgressFactory &progress);

    /// The PRZM directory of `outputDir`, the run's crop directory and "przm.ini".
    static QString GetTranferFileName(const QString &outputDir, const TRun &aRun);
    /// Creates the run's crop directory (one level) and an empty transfer
    /// file when they are missing. Throws EPlovaError when it cannot.
    static void CreatePRZMIniFile(const QString &outputDir, const TRun &aRun);
    /// Adds the run to its crop's transfer file: the general settings when
    /// new, the applications of the first run (later runs are only compared
    /// with them), the run's PRZM ID under its scenario code and the
    /// scenario's application window. Needs the run's substance library.
    static void CreateTransferFile(const TProject &project, const QString &outputDir, const TRun &aRun);
    /// Writes the transfer file's sections GeneralSettings, Applications and
    /// R1 to R4 (those with keys) to the file of the same name with the
    /// extension ".pzm", replacing it. Nothing when `aFileName` does not exist.
    static void TrimTransferFile(const QString &aFileName);
};
