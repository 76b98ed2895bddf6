// A crop of the scenario set, with what the drift calculation needs of it.
#pragma once

#include <domain/trootobject.h>

class TCrop : public TRootObject
{
public:
    TCrop(int aCropID, const QString &aCaption, int aGanzelmeierCode, double aDistance);

    /// The caption.
    QString asString() const override;

    int CropID() const { return FCropID; }
    const QString &Caption() const { return FCaption; }
    /// The crop's spray-drift class.
    int GanzelmeierCode() const { return FGanzelmeierCode; }
    /// From the crop edge to the bank.
    double DistanceToBank() const { return FDistanceToBank; }

private:
    int FCropID;
    QString FCaption;
    int FGanzelmeierCode;
    double FDistanceToBank;
};
