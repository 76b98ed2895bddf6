// A test that a collection applies to its elements (see setElementConstraint).
#pragma once

class TRootObject;

class TPredicate
{
public:
    virtual ~TPredicate() = default;

    virtual bool evaluate(const TRootObject *obj) = 0;
};
