// Substances: which substances the stored runs use.
#include "tdmplovaado.h"

QStringList TdmPlovaADO::UsedSubstanceGUIDs()
{
    TDataSet guids(QStringLiteral("SELECT DISTINCT SubstanceGUID FROM Runs"));
    guids.Open(FStatements, Database());
    QStringList used;
    for (guids.First(); !guids.Eof(); guids.Next())
        used << guids.Field(0).toString();
    return used;
}
