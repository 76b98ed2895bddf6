// What an export does after the commit that decides it: its staged tree
// put in place, MACRO's rows written, the intent marked finished. The
// export runs it at once; start-up, and the next export of the project,
// run it for an export that a kill or a failure interrupted after that
// commit, so that files and both databases end all new.
#pragma once

#include <db/tdmplovaado.h>
#include <util/tnotices.h>

#include <QString>

class TExportCompletion
{
public:
    /// Finishes one recorded export; each step may have been made already.
    /// Throws EPlovaError when a step fails (the intent stays recorded).
    /// The caller holds the lock of the export's project directory.
    static void Finish(const TExportIntents::TExportIntent &intent);
    /// Finishes the project's recorded exports staged in `projectsFolder`,
    /// before it is exported again. Those of an export another process is
    /// running are left to it.
    static void FinishProject(int projectID, const QString &projectsFolder);
    /// Finishes the recorded exports staged in `projectsFolder`; one that
    /// fails is answered as a warning for the caller to show and left to a
    /// later start, one that another process is running is left to it.
    static TNotices FinishRecorded(const QString &projectsFolder);

private:
    /// Finish, unless another process holds the lock of the export's
    /// project directory.
    static void FinishUnlessHeld(const TExportIntents::TExportIntent &intent);
};
