/*
 * Reads the drift tables with one SELECT per call and keeps nothing between calls. An absent row
 * shows as zeros or an empty list, not as an error.
 */
#include "driftqueries.h"

#include <db/tdmplovaado.h>

TRegParams GetRegressionParams(TdmPlovaADO &dm, int GanzelmeierCode, int nrOfApps, float &DistanceChangeReg)
{
    // Class 7 asked for 5 applications reads its row for 1.
    const TDataSet regression = dm.Query(
        QStringLiteral(
            "SELECT GanzelmeierID, NrOfApplications, ParamA, ParamB, ParamC, ParamD, DistanceChange "
            "FROM OrbikRegression WHERE GanzelmeierID = ? AND NrOfApplications = ?"),
        {GanzelmeierCode, GanzelmeierCode == cAerialDriftClass ? 1 : nrOfApps});
    if (regression.Eof()) {
        DistanceChangeReg = 0;
        return {0, 0, 0, 0};
    }
    // The field numbers follow the SELECT list: 2 to 5 are A to D and 6 is the hinge. Reordering
    // the columns would mix them up silently.
    DistanceChangeReg = float(regression.Field(6).toDouble());
    return {regression.Field(2).toDouble(), regression.Field(3).toDouble(), regression.Field(4).toDouble(),
            regression.Field(5).toDouble()};
}

int GetDrift(TdmPlovaADO &dm, int nrOfAppl)
{
    return dm.SelectValue(QStringLiteral("SELECT DriftPerc FROM OrbikDrift WHERE NrOfAppl = ?"), {nrOfAppl})
        .toInt();
}

QStringList GetMitigationDistances(TdmPlovaADO &dm)
{
    TDataSet distances(
        QStringLiteral("SELECT MitigationID, MitigationDistance FROM OrbikMitigation ORDER BY MitigationID"));
    distances.Open(dm.Database());
    QStringList result;
    for (distances.First(); !distances.Eof(); distances.Next())
        result << distances.Field(1).toString();
    return result;
}
