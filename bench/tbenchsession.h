// The program's data objects on a bench folder, as start-up leaves them:
// the connection, the active substance library and the reference cache.
#pragma once

#include <QString>

class TBenchSession
{
public:
    /// Enters the program folder `folder` and opens its data/PLOVA.FDB.
    explicit TBenchSession(const QString &folder);
    ~TBenchSession();
    TBenchSession(const TBenchSession &) = delete;
    TBenchSession &operator=(const TBenchSession &) = delete;
};
