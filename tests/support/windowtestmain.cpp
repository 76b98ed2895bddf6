// gtest main of the tests that drive windows.
#include "testrun.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    return RunTests<QApplication>(argc, argv);
}
