// What PRZM's shell reads before it starts: its project list PRZM/przm.prj
// and the substance records (TPRZMSubstanceFile) of the stored runs'
// substances that are complete and pass the metabolite check.
#pragma once

#include <QString>

class TDRAVInterface;
class TdmPlovaADO;

class TPRZMShellInput
{
public:
    TPRZMShellInput(TdmPlovaADO &store, TDRAVInterface &drav);

    /// Writes the project list: one 117-character line per row of the
    /// store's project list. Throws EPlovaError when it cannot.
    void WriteProjectList();
    /// Rewrites the project list, then the substance records and their
    /// count. A failure of the list does not stop the records: its text
    /// ("Failed to update PRZM project-file (przm.prj)" and the cause) goes
    /// to `projectListFailure` for the caller to show, else that is empty.
    /// True once the records are written; their errors are raised and leave
    /// the previous record file in place.
    bool Write(QString &projectListFailure);

private:
    TdmPlovaADO &FStore;
    TDRAVInterface &FDrav;
};
