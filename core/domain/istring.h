// Objects that have a text form.
#pragma once

#include <QString>

class IString
{
public:
    virtual ~IString() = default;

    virtual QString asString() const = 0;
};
