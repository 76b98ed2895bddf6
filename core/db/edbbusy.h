// An action that met other users' transactions on both of its runs
// (RetryOnce): nothing of it was stored.
#pragma once

#include <util/eplovaerror.h>

class EDbBusy : public EPlovaError
{
public:
    using EPlovaError::EPlovaError;
};
