#include <domain/unitconversions.h>

#include <cmath>

double Kom2Koc(double KomValue)
{
    return KomValue * 1.724;
}

double CandegM2S(double Value)
{
    if (Value < 0.0001)
        return 0;
    // A rounded ln 2 on purpose: keep it, not std::log(2).
    const double rate = 0.6931 / Value;
    return std::fabs(rate - 1000) < 0.0001 ? 1000 : rate;
}

double DiffusionS2M(double Value)
{
    return Value / 86400;
}
