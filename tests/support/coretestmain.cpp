// gtest main of the core's tests: no widgets. A QGuiApplication, as the
// core's wait cursor needs one to show.
#include "testrun.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    return RunTests<QGuiApplication>(argc, argv);
}
