/*
 * Adds ownership to the association list by deleting elements where the base only drops the
 * reference.
 */
#include <domain/taggregationlist.h>

TAggregationList::~TAggregationList()
{
    for (int i = getFirstIndex(); i <= getLastIndex(); ++i)
        delete getItem(i);
}

void TAggregationList::deleteAt(int i)
{
    // Fetched first, since the base call removes the only reference the list holds.
    TRootObject *element = getItem(i);
    TAssociationList::deleteAt(i);
    delete element;
}
