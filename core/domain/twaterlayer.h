// The waterbody of a location, with the geometry the drift calculation uses.
#pragma once

#include <QString>

class TWaterLayer
{
public:
    TWaterLayer(int aID, const QString &aCaption, int aWidth, int aSegmentLength, int aTotalLength,
                double aDepth, double aDistance);

    int ID() const { return FID; }
    /// Its fourth character is the waterbody type code.
    const QString &Caption() const { return FCaption; }
    int Width() const { return FWidth; }
    int SegmentLength() const { return FSegmentLength; }
    int TotalLength() const { return FTotalLength; }
    double Depth() const { return FDepth; }
    double DistanceBankWater() const { return FDistanceBankWater; }

private:
    int FID;
    QString FCaption;
    int FWidth;
    int FSegmentLength;
    int FTotalLength;
    double FDepth;
    double FDistanceBankWater;
};
