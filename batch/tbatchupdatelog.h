// The schema upgrade's log as plova-batch shows it: each line on standard
// output as it happens.
#pragma once

#include <DBUpdater/idbupdatelog.h>

class TBatchUpdateLog final : public IDBUpdateLog
{
public:
    void SetApplicationTitle(const QString &title) override;
    void AddText(const QString &line) override;
    /// Nothing to wait for: the command ends.
    void Finish() override;
};
