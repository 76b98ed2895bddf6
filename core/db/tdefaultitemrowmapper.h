// Default application patterns from the rows of the substance-crop-location
// query (TdmPlovaADO::OpenDefaults).
#pragma once

#include <domain/tdefaultitem.h>

#include <vector>

class TDataSet;

class TDefaultItemRowMapper
{
public:
    /// Every row of the open defaults query, in query order.
    static std::vector<TDefaultItem> ReadAll(TDataSet &defaults);
};
