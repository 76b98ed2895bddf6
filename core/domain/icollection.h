// A collection of domain objects with an optional element constraint.
#pragma once

#include <memory>

class IIterator;
class TPredicate;
class TRootObject;

class ICollection
{
public:
    virtual ~ICollection() = default;

    /// Adds the element when the constraint accepts it; silently ignores it otherwise.
    virtual void add(TRootObject *obj) = 0;
    /// Takes the first occurrence of the reference out; never frees it.
    virtual void remove(const TRootObject *obj) = 0;
    virtual int size() const = 0;
    virtual bool includes(const TRootObject *obj) const = 0;
    /// A new iterator at the first element; the caller owns it.
    virtual std::unique_ptr<IIterator> createIterator() const = 0;
    virtual bool validateElement(const TRootObject *obj) const = 0;
    /// Installs `p` as constraint when it accepts every present element.
    /// The predicate is not owned and must outlive its use.
    virtual bool setElementConstraint(TPredicate *p) = 0;
};
