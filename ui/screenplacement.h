// Where a window goes when the place its caller wants would put part of it
// off the screen, and how a large window takes the screen.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

/// The top left corner for a window of `wanted`'s size: `wanted`'s own
/// when the window lies whole within `available`, else moved just enough to
/// be inside it. A window larger than `available` keeps its top left
/// corner inside it.
QPoint KeepOnScreen(const QRect &wanted, const QRect &available);

/// The frame the window system draws around `window`: its own once it is
/// framed, before that the frame of the window it belongs to, and with no
/// framed window at all the title bar and borders the style draws.
QMargins WindowFrame(const QWidget &window);

/// Gives `window` (a top-level window) the available area of its screen,
/// its frame included.
void FillAvailableArea(QWidget &window);
