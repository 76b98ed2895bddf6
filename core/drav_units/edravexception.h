// An error that the substance library reported, carrying its own text.
#pragma once

#include <util/eplovaerror.h>

class EDRAVException : public EPlovaError
{
public:
    using EPlovaError::EPlovaError;
};
