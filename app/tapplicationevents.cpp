#include "tapplicationevents.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWheelEvent>

TApplicationEvents::TApplicationEvents(QObject *parent)
    : QObject(parent)
{}

bool TApplicationEvents::eventFilter(QObject *watched, QEvent *event)
{
    // The window hands the wheel on to the widget under it; that widget gets the key.
    if (event->type() != QEvent::Wheel || !watched->isWidgetType())
        return false;
    // Horizontal wheels and the empty begin/end events of touch pads carry
    // no vertical turn; they keep their own meaning.
    const int distance = static_cast<QWheelEvent *>(event)->angleDelta().y();
    if (distance == 0)
        return false;
    // An unhandled key press travels up to the parent, so the press sent to
    // a list's viewport reaches the list itself.
    QKeyEvent key(QEvent::KeyPress, distance > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(watched, &key);
    return true;
}
