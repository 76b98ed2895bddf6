// A collection whose elements stand at 1-based positions.
#pragma once

#include <domain/icollection.h>

class IIndexedCollection : public virtual ICollection
{
public:
    virtual int getFirstIndex() const = 0;
    virtual int getLastIndex() const = 0;
    /// Throws EAssertionFailure unless 1 <= i <= size().
    virtual TRootObject *getItem(int i) const = 0;
    /// Overwrites without consulting the constraint; throws EAssertionFailure
    /// unless 1 <= i <= size().
    virtual void setItem(int i, TRootObject *obj) = 0;
    virtual void swap(int i, int j) = 0;
    /// Position of the first occurrence of the reference, 0 when absent.
    virtual int indexOf(const TRootObject *obj) const = 0;
    /// Inserts before the element now at `i` (size() + 1 appends) without
    /// consulting the constraint.
    virtual void insert(int i, TRootObject *obj) = 0;
    virtual void deleteAt(int i) = 0;
};
