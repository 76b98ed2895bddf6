/*
 * Sets Qt's override cursor for the object's lifetime; Qt stacks these overrides, so nested
 * objects each undo their own.
 */
#include "twaitcursor.h"

#include <QCursor>
#include <QGuiApplication>

TWaitCursor::TWaitCursor()
    : FShown(Available())
{
    if (FShown)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

TWaitCursor::~TWaitCursor()
{
    if (FShown)
        QGuiApplication::restoreOverrideCursor();
}

bool TWaitCursor::Available()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}
