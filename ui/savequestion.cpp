/*
 * Turns the three answers into one go-on flag; after Yes the result of `save` decides.
 */
#include "savequestion.h"

#include <util/messages.h>

bool GoOnAfterSaveQuestion(const QString &question, const std::function<bool()> &save)
{
    switch (AskYesNoCancel(question)) {
    case TYesNoCancel::Yes:
        return save();
    case TYesNoCancel::No:
        return true;
    case TYesNoCancel::Cancel:
        break;
    }
    return false;
}
