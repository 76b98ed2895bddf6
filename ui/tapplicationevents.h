// The application-wide event hook: a turn of the mouse wheel becomes one
// press of an arrow key, so that grids and lists move row by row, and F1
// opens the user manual on the window the user is in.
#pragma once

#include <QObject>

class QUrl;
class QWidget;

class TApplicationEvents : public QObject
{
    Q_OBJECT

public:
    explicit TApplicationEvents(QObject *parent = nullptr);

    /// Installed on the application: a vertical wheel turn away from the
    /// user reaches the widget under the wheel as the up-arrow key, towards
    /// the user as the down-arrow key. F1 opens `HelpUrl` of the widget
    /// with the focus. Every other event passes unchanged.
    bool eventFilter(QObject *watched, QEvent *event) override;

    /// The "helpTopic" of `widget` or of its nearest parent that carries
    /// one; 0 when none does.
    static int HelpTopic(const QWidget *widget);

    /// The user manual in the program folder, at the section "topic-<N>"
    /// of `HelpTopic(widget)`, at its top when there is no topic.
    static QUrl HelpUrl(const QWidget *widget);

private:
    static bool TurnWheelIntoKey(QObject *watched, QEvent *event);
};
