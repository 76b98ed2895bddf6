// Walks an indexed collection from its first to its last position.
#pragma once

#include <domain/titerator.h>

class TIndexedCollection;

class TIndexedCollectionIterator : public TIterator
{
public:
    /// Positioned at index 1. The collection is not owned and must outlive
    /// the iterator.
    explicit TIndexedCollectionIterator(const TIndexedCollection &collection);

    QString asString() const override;
    TRootObject *nextElement() override;
    bool done() const override;
    void first() override;

private:
    int FInd = 1;
    const TIndexedCollection &FCollection;
};
