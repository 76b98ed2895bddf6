// The message boxes of the batch tool: warnings, information and errors go
// to standard error; a question is answered by the flag the command maps
// it to, and one whose flag was not given stops the command.
#pragma once

#include <util/imessageservice.h>

#include <QString>

#include <optional>
#include <vector>

class TBatchMessages : public IMessageService
{
public:
    /// Questions beginning with `textStart` are answered by `answer`, the
    /// value of `flag` (nothing when the flag was not given).
    void Answer(const QString &textStart, const QString &flag, std::optional<bool> answer);
    /// The folder chooser's answer; `flag` names it when it is missing.
    void AnswerDirectory(const QString &flag, const QString &folder);

    /// The flag of the last question that had no answer; empty when none.
    const QString &MissingFlag() const { return FMissingFlag; }
    /// An error box was shown, or the command failed after saying why.
    bool ErrorShown() const { return FErrorShown; }
    /// The command failed; its reason was shown as information.
    void Failed() { FErrorShown = true; }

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
    /// Never asked here: a password comes from ISC_PASSWORD or the settings.
    QString AskPassword(const QString &text) override;

private:
    struct TRule
    {
        QString TextStart;
        QString Flag;
        std::optional<bool> Answer;
    };

    /// The mapped answer; throws when the question has none.
    bool Answered(const QString &text);
    [[noreturn]] void Unanswered(const QString &flag, const QString &text);

    std::vector<TRule> FRules;
    QString FDirectoryFlag;
    QString FDirectory;
    QString FMissingFlag;
    bool FErrorShown = false;
};
