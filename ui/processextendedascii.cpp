#include "processextendedascii.h"

#include <util/textfunctions.h>

#include <QLineEdit>

#include <algorithm>

void ProcessExtendedAscii(QLineEdit *edit)
{
    if (!HasExtendedAscii(edit->text()))
        return;
    const int caret = edit->cursorPosition();
    // setText moves the caret to the end and signals the change again; the
    // stripped text makes that second call return at once.
    edit->setText(StripExtendedAscii(edit->text()));
    edit->setCursorPosition(std::clamp(caret - 1, 0, static_cast<int>(edit->text().size())));
}
