// The standard message boxes and choosers, through the installed service.
#pragma once

#include <util/imessageservice.h>

#include <memory>

/// Makes `service` the one that shows every box; returns the previous one.
/// Until a service is installed, texts go to standard error and every
/// question is answered No / Cancel.
std::unique_ptr<IMessageService> InstallMessageService(std::unique_ptr<IMessageService> service);

void Warning(const QString &text);
void InfoMes(const QString &text);
bool Ask(const QString &text);
TYesNoCancel AskYesNoCancel(const QString &text);
bool Confirm(const QString &text);
void ShowErrorBox(const QString &text);
bool ErrorOkCancel(const QString &text);

QString ChooseDirectory(const QString &title, const QString &startFolder);
QString ChooseOpenFile(const QString &title, const QString &startFolder, const QString &filter);
QString ChooseSaveFile(const QString &title, const QString &startFile, const QString &filter);
/// Never log or show what it answers.
QString AskPassword(const QString &text);
