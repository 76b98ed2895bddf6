// A forward walk over the elements of a collection.
#pragma once

class TRootObject;

class IIterator
{
public:
    virtual ~IIterator() = default;

    /// The element at the current position; the position moves on by one.
    virtual TRootObject *nextElement() = 0;
    /// True when every element has been handed out.
    virtual bool done() const = 0;
    /// Back to the first element.
    virtual void first() = 0;
};
