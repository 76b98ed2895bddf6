/*
 * Builds constraint checks, search, exchange and range deletion on the virtual getItem, setItem
 * and deleteAt, so a list that overrides these changes the shared operations too.
 */
#include <domain/tindexedcollection.h>

#include <domain/eassertionfailure.h>
#include <domain/tpredicate.h>

bool TIndexedCollection::validateElement(const TRootObject *obj) const
{
    return FConstraint == nullptr || FConstraint->evaluate(obj);
}

bool TIndexedCollection::setElementConstraint(TPredicate *p)
{
    bool allAccepted = true;
    if (p != nullptr) {
        for (int i = getFirstIndex(); i <= getLastIndex(); ++i) {
            if (!p->evaluate(getItem(i)))
                allAccepted = false;
        }
    }
    // A single rejection leaves the former constraint in force.
    if (allAccepted)
        FConstraint = p;
    return allAccepted;
}

int TIndexedCollection::indexOf(const TRootObject *obj) const
{
    for (int i = getFirstIndex(); i <= getLastIndex(); ++i) {
        // Compares addresses, not contents; a null obj finds the first null element.
        if (getItem(i) == obj)
            return i;
    }
    return 0;
}

void TIndexedCollection::swap(int i, int j) // NOLINT(bugprone-exception-escape): throws by design
{
    TRootObject *formerI = getItem(i);
    TRootObject *formerJ = getItem(j);
    setItem(i, formerJ);
    setItem(j, formerI);
    if (getItem(i) != formerJ || getItem(j) != formerI)
        throw EAssertionFailure();
}

void TIndexedCollection::deleteRange(int first, int last)
{
    // Runs downwards because each deletion shifts the later elements: for 2 to 4 it deletes 4, 3,
    // 2. With first above last nothing happens.
    for (int i = last; i >= first; --i)
        deleteAt(i);
}
