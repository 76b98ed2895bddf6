/*
 * Maps the 1-based positions of the collection interface onto a 0-based QList of plain pointers.
 * Access by position goes through a range check, while adding consults the constraint and removing
 * searches by identity.
 */
#include <domain/tassociationlist.h>

#include <domain/eassertionfailure.h>
#include <domain/tindexedcollectioniterator.h>

QString TAssociationList::asString() const
{
    return QStringLiteral("***");
}

void TAssociationList::add(TRootObject *obj)
{
    if (validateElement(obj))
        FList.append(obj);
}

void TAssociationList::remove(const TRootObject *obj)
{
    const int i = indexOf(obj);
    // indexOf answers 0 for an absent object, which makes removing it a no-op.
    if (i > 0)
        FList.removeAt(i - 1);
}

int TAssociationList::size() const
{
    return int(FList.size());
}

bool TAssociationList::includes(const TRootObject *obj) const
{
    return indexOf(obj) > 0;
}

std::unique_ptr<IIterator> TAssociationList::createIterator() const
{
    return std::make_unique<TIndexedCollectionIterator>(*this);
}

int TAssociationList::getFirstIndex() const
{
    return 1;
}

int TAssociationList::getLastIndex() const
{
    // An empty list gives 0, below the first index, so loops from first to last do not run; three
    // elements give 3.
    return getFirstIndex() + size() - 1;
}

TRootObject *TAssociationList::getItem(int i) const
{
    CheckIndex(i);
    return FList.at(i - 1);
}

void TAssociationList::setItem(int i, TRootObject *obj)
{
    CheckIndex(i);
    FList[i - 1] = obj;
}

void TAssociationList::insert(int i, TRootObject *obj)
{
    // One position more is allowed than in CheckIndex, so that insert can append.
    if (i < 1 || i > size() + 1)
        throw EAssertionFailure();
    FList.insert(i - 1, obj);
}

void TAssociationList::deleteAt(int i)
{
    CheckIndex(i);
    FList.removeAt(i - 1);
}

void TAssociationList::CheckIndex(int i) const
{
    if (i < 1 || i > size())
        throw EAssertionFailure();
}
