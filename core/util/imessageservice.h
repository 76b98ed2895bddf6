// What the program needs from the user: message boxes and file choosers.
// The windows install a Qt implementation; tests install a scripted one.
#pragma once

#include <QString>

enum class TYesNoCancel { Yes, No, Cancel };

class IMessageService
{
public:
    virtual ~IMessageService() = default;

    virtual void Warning(const QString &text) = 0;
    virtual void Information(const QString &text) = 0;
    /// Yes and No; true for Yes.
    virtual bool Ask(const QString &text) = 0;
    /// Yes, No and Cancel.
    virtual TYesNoCancel AskYesNoCancel(const QString &text) = 0;
    /// OK and Cancel; true for OK.
    virtual bool Confirm(const QString &text) = 0;
    /// The standard error box, OK only.
    virtual void Error(const QString &text) = 0;
    /// An error box with OK and Cancel; true for OK.
    virtual bool ErrorOkCancel(const QString &text) = 0;

    /// Empty text when the user cancels.
    virtual QString ChooseDirectory(const QString &title, const QString &startFolder) = 0;
    /// `filter` in Qt form ("Text files (*.txt);;All files (*)"). Empty when cancelled.
    virtual QString ChooseOpenFile(const QString &title, const QString &startFolder, const QString &filter)
        = 0;
    virtual QString ChooseSaveFile(const QString &title, const QString &startFile, const QString &filter) = 0;
    /// A password, typed unseen. Empty text when the user cancels.
    virtual QString AskPassword(const QString &text) = 0;
};
