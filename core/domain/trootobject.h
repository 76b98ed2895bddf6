// Root of the domain classes; what the lists of the domain hold.
#pragma once

#include <domain/istring.h>

class TRootObject : public IString
{
public:
    /// The name of the object's class, e.g. "TRun".
    QString asString() const override;
};
