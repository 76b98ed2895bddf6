/*
 * Steps through a collection by position: first() rewinds, done() tests, nextElement() returns the
 * current element and advances.
 */
#include <domain/tindexedcollectioniterator.h>

#include <domain/tindexedcollection.h>

TIndexedCollectionIterator::TIndexedCollectionIterator(const TIndexedCollection &collection)
    : FCollection(collection)
{}

QString TIndexedCollectionIterator::asString() const
{
    return QStringLiteral("IndexedCollectionIterator");
}

TRootObject *TIndexedCollectionIterator::nextElement()
{
    TRootObject *element = FCollection.getItem(FInd);
    ++FInd;
    return element;
}

bool TIndexedCollectionIterator::done() const
{
    // Positions start at 1, so with three elements this becomes true at 4.
    return FInd > FCollection.size();
}

void TIndexedCollectionIterator::first()
{
    FInd = 1;
}
