// The question a window with unsaved changes asks before it closes.
#pragma once

#include <QString>

#include <functional>

/// Asks `question` with Yes, No and Cancel. Yes runs `save`. True when the
/// window may close: No, or Yes with `save` succeeding; false for Cancel or
/// a failed save, which keeps the window open.
bool MayCloseAfterAsking(const QString &question, const std::function<bool()> &save);
