/*
 * Clamps a wanted window rectangle into the available one, each axis on its own, and sizes a
 * window so that its frame fits too, measured where one exists and estimated from the style
 * otherwise.
 */
#include "screenplacement.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

// The start of a stretch of `length` moved into [first, first + room).
int Within(int start, int length, int first, int room)
{
    // The outer max wins when the stretch is longer than the room, so the start stays inside. In
    // [0, 1000), start 900 with length 300 gives 700; with length 1200 it gives 0.
    return std::max(first, std::min(start, first + room - length));
}

} // namespace

QPoint KeepOnScreen(const QRect &wanted, const QRect &available)
{
    return {Within(wanted.x(), wanted.width(), available.x(), available.width()),
            Within(wanted.y(), wanted.height(), available.y(), available.height())};
}

QMargins WindowFrame(const QWidget &window)
{
    // Climbs from window to parent window until one has a frame, which shows as a difference
    // between the two geometries.
    for (const QWidget *framed = &window; framed;
         framed = framed->parentWidget() ? framed->parentWidget()->window() : nullptr) {
        const QRect outer = framed->frameGeometry();
        const QRect inner = framed->geometry();
        if (outer != inner)
            return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom()};
    }
    const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {border, title + border, border, border};
}

void FillAvailableArea(QWidget &window)
{
    window.setGeometry(window.screen()->availableGeometry().marginsRemoved(WindowFrame(window)));
}
