// An ordered list of references to objects owned elsewhere: no operation of
// this list ever frees an element.
#pragma once

#include <domain/tindexedcollection.h>

#include <QList>

class TAssociationList : public TIndexedCollection
{
public:
    /// "***".
    QString asString() const override;

    void add(TRootObject *obj) override;
    void remove(const TRootObject *obj) override;
    int size() const override;
    bool includes(const TRootObject *obj) const override;
    std::unique_ptr<IIterator> createIterator() const override;

    int getFirstIndex() const override;
    int getLastIndex() const override;
    TRootObject *getItem(int i) const override;
    void setItem(int i, TRootObject *obj) override;
    /// Throws EAssertionFailure unless 1 <= i <= size() + 1.
    void insert(int i, TRootObject *obj) override;
    /// Takes the element at `i` out. Throws EAssertionFailure unless
    /// 1 <= i <= size().
    void deleteAt(int i) override;

private:
    void CheckIndex(int i) const;

    QList<TRootObject *> FList;
};
