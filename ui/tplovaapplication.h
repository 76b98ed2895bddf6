// The application object: shows every failure that reaches the event loop
// in the standard error box.
#pragma once

#include <QApplication>

class TPlovaApplication : public QApplication
{
public:
    TPlovaApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
