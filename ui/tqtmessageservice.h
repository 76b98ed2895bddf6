// The message boxes and choosers the user sees: Qt's standard dialogs.
#pragma once

#include <util/imessageservice.h>

// Implements the whole of IMessageService with modal dialogs and keeps no data of its own, so a
// single instance can serve all windows. It takes effect once InstallMessageService owns it; from
// then on the free functions of util/messages end up here.
class TQtMessageService final : public IMessageService
{
public:
    void Warning(const QString &text) override;
    void Information(const QString &text) override;
    bool Ask(const QString &text) override;
    TYesNoCancel AskYesNoCancel(const QString &text) override;
    bool Confirm(const QString &text) override;
    void Error(const QString &text) override;
    bool ErrorOkCancel(const QString &text) override;
    QString ChooseDirectory(const QString &title, const QString &startFolder) override;
    QString ChooseOpenFile(const QString &title, const QString &startFolder, const QString &filter) override;
    QString ChooseSaveFile(const QString &title, const QString &startFile, const QString &filter) override;
    QString AskPassword(const QString &text) override;
};
