#include "screenplacement.h"

#include <algorithm>

namespace {

// The start of a stretch of `length` moved into [first, first + room).
int Within(int start, int length, int first, int room)
{
    return std::max(first, std::min(start, first + room - length));
}

} // namespace

QPoint KeepOnScreen(const QRect &wanted, const QRect &available)
{
    return {Within(wanted.x(), wanted.width(), available.x(), available.width()),
            Within(wanted.y(), wanted.height(), available.y(), available.height())};
}
