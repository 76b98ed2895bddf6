// The application-wide event hook: a turn of the mouse wheel becomes one
// press of an arrow key, so that grids and lists move row by row.
#pragma once

#include <QObject>

class TApplicationEvents : public QObject
{
    Q_OBJECT

public:
    explicit TApplicationEvents(QObject *parent = nullptr);

    /// Installed on the application: a vertical wheel turn away from the
    /// user reaches the widget under the wheel as the up-arrow key, towards
    /// the user as the down-arrow key. Every other event passes unchanged.
    bool eventFilter(QObject *watched, QEvent *event) override;
};
