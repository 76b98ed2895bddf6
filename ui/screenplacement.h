// Where a window goes when the place its caller wants would put part of it
// off the screen.
#pragma once

#include <QPoint>
#include <QRect>

/// The top left corner for a window of `wanted`'s size: `wanted`'s own
/// when the window lies whole within `available`, else moved just enough to
/// be inside it. A window larger than `available` keeps its top left
/// corner inside it.
QPoint KeepOnScreen(const QRect &wanted, const QRect &available);
