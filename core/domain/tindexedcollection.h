// A collection with 1-based positions: the constraint handling, the search
// and the range deletion that every indexed list shares.
#pragma once

#include <domain/iindexedcollection.h>
#include <domain/tcollection.h>

class TIndexedCollection : public TCollection, public virtual IIndexedCollection
{
public:
    bool validateElement(const TRootObject *obj) const override;
    /// Evaluates `p` on every element, also after a rejection. A null `p`
    /// removes the constraint.
    bool setElementConstraint(TPredicate *p) override;
    int indexOf(const TRootObject *obj) const override;
    /// Exchanges through getItem/setItem; throws EAssertionFailure when the
    /// elements did not end up exchanged.
    void swap(int i, int j) final; // NOLINT(bugprone-exception-escape): positions, not a std swap
    /// deleteAt(last), deleteAt(last - 1), ..., deleteAt(first).
    virtual void deleteRange(int first, int last);

    /// The element at `i` as the class the caller knows it to be.
    template<class T> T *getItemAs(int i) const { return static_cast<T *>(getItem(i)); }
};
