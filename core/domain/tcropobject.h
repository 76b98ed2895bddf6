// A crop as the reference cache keeps it, for lookups by identifier.
#pragma once

#include <domain/trootobject.h>

class TCropObject : public TRootObject
{
public:
    int ID() const { return FID; }
    void SetID(int value) { FID = value; }
    /// The crop's name in folder and file names of the model inputs.
    const QString &Dir_name() const { return FDir_name; }
    void SetDir_name(const QString &value) { FDir_name = value; }
    const QString &Caption() const { return FCaption; }
    void SetCaption(const QString &value) { FCaption = value; }

private:
    int FID = 0;
    QString FDir_name;
    QString FCaption;
};
