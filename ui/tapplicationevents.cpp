#include "tapplicationevents.h"

#include <util/opendocument.h>
#include <util/plovadir.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QUrl>
#include <QVariant>
#include <QWheelEvent>
#include <QWidget>

namespace {

const char *const cHelpTopicProperty = "helpTopic";
const QString cManual = QStringLiteral("docs/manual.html");

} // namespace

TApplicationEvents::TApplicationEvents(QObject *parent)
    : QObject(parent)
{}

bool TApplicationEvents::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    if (event->type() == QEvent::Wheel)
        return TurnWheelIntoKey(watched, event);
    // A key press reaches the focus widget of the active window first (the
    // window itself when nothing has the focus); taking it there keeps it
    // from travelling up to the parents.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            OpenDocument(HelpUrl(static_cast<QWidget *>(watched)));
            return true;
        }
    }
    return false;
}

int TApplicationEvents::HelpTopic(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget()) {
        const QVariant topic = widget->property(cHelpTopicProperty);
        if (topic.isValid())
            return topic.toInt();
    }
    return 0;
}

QUrl TApplicationEvents::HelpUrl(const QWidget *widget)
{
    QUrl manual = QUrl::fromLocalFile(GetPlovaDir() + cManual);
    if (const int topic = HelpTopic(widget))
        manual.setFragment(QStringLiteral("topic-%1").arg(topic));
    return manual;
}

bool TApplicationEvents::TurnWheelIntoKey(QObject *watched, QEvent *event)
{
    // The window hands the wheel on to the widget under it; that widget gets the key.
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
