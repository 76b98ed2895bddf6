/*
 * Guards event delivery: after a handler throws, the event loop carries on.
 */
#include "tplovaapplication.h"

#include <util/eplovaerror.h>
#include <util/messages.h>

TPlovaApplication::TPlovaApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{}

bool TPlovaApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        // Only std::exception and its subclasses end here.
        ShowErrorBox(ExceptionMessage(error));
    }
    // The failed event counts as not handled.
    return false;
}
