// The question a window with unsaved changes asks before it closes or moves
// on to other data.
#pragma once

#include <QString>

#include <functional>

/// Asks `question` with Yes, No and Cancel. Yes runs `save`. True when the
/// window may go on: No, or Yes with `save` succeeding; false for Cancel or
/// a failed save, which keeps the window where it is.
bool GoOnAfterSaveQuestion(const QString &question, const std::function<bool()> &save);
