// Printing plain text in the fixed-pitch font of the viewer windows.
#pragma once

#include <QFont>

class QPrinter;
class QString;
class QWidget;

/// "Courier New" in 10 points; where it is not installed, the system's fixed
/// font or else any installed family, whichever is fixed-pitch first.
QFont FixedPitchFont();

/// Prints `text` in the fixed-pitch font as one document titled `title`.
void PrintFixedPitchText(QPrinter &printer, const QString &title, const QString &text);

/// Lets the user confirm or change the printer; false when cancelled.
bool ChoosePrinter(QWidget *parent, QPrinter &printer);
