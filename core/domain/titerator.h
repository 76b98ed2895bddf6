// Base of the iterators over domain collections.
#pragma once

#include <domain/iiterator.h>
#include <domain/trootobject.h>

class TIterator : public TRootObject, public IIterator
{
};
