// Large stores made quickly: every stored project copied by SQL, with its
// runs, status rows, schemes and applications, under new IDs (the copies of
// project P are P + k × the highest project ID, and so on for each table),
// the captions and paths made unique by "_k", SysTables set to the highest
// IDs. The index statistics are left as they were, as a store that grew
// through daily use has them.
#pragma once

#include <QSqlDatabase>

class TStoreClone
{
public:
    /// Adds `copies` copies of every stored project, in one transaction.
    /// Throws std::runtime_error with the driver's message.
    static void CopyProjects(const QSqlDatabase &db, int copies);
};
