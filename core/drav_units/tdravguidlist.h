// A GUID list of the substance library, each GUID with its attribute list
// when the list was filled with objects. The list owns the attribute lists.
#pragma once

#include <drav_units/tdravattributelist.h>

#include <QString>

#include <optional>
#include <vector>

struct TDRAVGuidEntry
{
    QString GUID;
    /// Present when the list was filled with objects.
    std::optional<TDRAVAttributeList> Attributes;
};

using TDRAVGuidList = std::vector<TDRAVGuidEntry>;
