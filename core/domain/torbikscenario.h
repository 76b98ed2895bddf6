// A crop-at-location scenario as the reference cache keeps it.
#pragma once

#include <domain/trootobject.h>

// A plain record filled through setters that check nothing; a field not yet set reads as an empty
// code or an ID of 0.
class TOrbikScenario : public TRootObject
{
public:
    const QString &LocationGroupCode() const { return FLocationGroupCode; }
    void SetLocationGroupCode(const QString &value) { FLocationGroupCode = value; }
    int LocationID() const { return FLocationID; }
    void SetLocationID(int value) { FLocationID = value; }
    int CropID() const { return FCropID; }
    void SetCropID(int value) { FCropID = value; }

private:
    QString FLocationGroupCode;
    int FLocationID = 0;
    int FCropID = 0;
};
