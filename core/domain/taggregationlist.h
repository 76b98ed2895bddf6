// An ordered list that owns its elements: deleteAt, deleteRange and the
// destructor free what they drop; remove hands the element back unfreed.
#pragma once

#include <domain/tassociationlist.h>

class TAggregationList : public TAssociationList
{
public:
    TAggregationList() = default;
    /// Frees every non-null element, in index order.
    ~TAggregationList() override;

    /// Takes the element at `i` out of the list, then frees it.
    void deleteAt(int i) override;
};
