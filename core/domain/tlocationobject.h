// A location as the reference cache keeps it, for lookups by identifier.
#pragma once

#include <domain/trootobject.h>

class TLocationObject : public TRootObject
{
public:
    int ID() const { return FID; }
    void SetID(int value) { FID = value; }
    const QString &Caption() const { return FCaption; }
    void SetCaption(const QString &value) { FCaption = value; }

private:
    int FID = 0;
    QString FCaption;
};
