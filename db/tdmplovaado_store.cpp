// Projects and runs: loading, saving, removing and identifier bookkeeping.
#include "tdmplovaado.h"

#include <db/tdbtransaction.h>

namespace {

const QString cExampleProjectIDs = QStringLiteral("(1, 2, 3)");

} // namespace

void TdmPlovaADO::UpdateExampleProjects(const QString &aPath)
{
    // The SQL joins folder and caption directly, so a missing separator is added here: "/data/p"
    // and the caption "A" give "/data/p/A".
    QString folder = aPath;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    TDbTransaction transaction(*this);
    // The CAST gives the bound value a type, which Firebird cannot derive from a bare parameter in
    // a concatenation.
    Execute(QStringLiteral("UPDATE Projects SET Path = CAST(? AS VARCHAR(255)) || Caption "
                           "WHERE ProjectID IN ")
                + cExampleProjectIDs,
            {folder});
    transaction.Commit();
}
