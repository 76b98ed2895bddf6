// The default chemical application method and incorporation depth of an
// application method, as the reference cache keeps them.
#pragma once

#include <domain/trootobject.h>

class TCAMDefaults : public TRootObject
{
public:
    /// Depth of incorporation.
    double Depi() const { return FDepi; }
    void SetDepi(double value) { FDepi = value; }
    int CAMTypeID() const { return FCAMTypeID; }
    void SetCAMTypeID(int value) { FCAMTypeID = value; }
    int AppMethodID() const { return FAppMethodID; }
    void SetAppMethodID(int value) { FAppMethodID = value; }

private:
    double FDepi = 0;
    int FCAMTypeID = 0;
    int FAppMethodID = 0;
};
