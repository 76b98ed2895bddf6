// An application method as the reference cache keeps it.
#pragma once

#include <domain/trootobject.h>

class TApplicationMethod : public TRootObject
{
public:
    int ApplicationMethodID() const { return FApplicationMethodID; }
    void SetApplicationMethodID(int value) { FApplicationMethodID = value; }
    /// The method's name, e.g. "ground spray".
    const QString &Method() const { return FMethod; }
    void SetMethod(const QString &value) { FMethod = value; }

private:
    int FApplicationMethodID = 0;
    QString FMethod;
};
