// The busy cursor over the application's windows. A program without a
// screen (the batch tool runs a QCoreApplication) has no cursor to change:
// QGuiApplication's cursor calls would write through a null application.
#pragma once

class TWaitCursor
{
public:
    /// Shows the busy cursor at once.
    TWaitCursor();
    /// Restores the cursor.
    ~TWaitCursor();
    TWaitCursor(const TWaitCursor &) = delete;
    TWaitCursor &operator=(const TWaitCursor &) = delete;

    /// True when a QGuiApplication runs, so that there is a cursor to set.
    static bool Available();

private:
    const bool FShown;
};
