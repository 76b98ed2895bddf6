// Base of the domain collections: holds the element constraint.
#pragma once

#include <domain/icollection.h>
#include <domain/trootobject.h>

class TCollection : public TRootObject, public virtual ICollection
{
public:
    TCollection() = default;
    // Lists hand out references to their elements; a copy would share or
    // double-free them.
    TCollection(const TCollection &) = delete;
    TCollection &operator=(const TCollection &) = delete;

protected:
    /// Not owned; null when there is no constraint.
    TPredicate *FConstraint = nullptr;
};
