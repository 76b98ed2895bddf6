// A message service for tests: records every box and gives planned answers.
#pragma once

#include <util/imessageservice.h>

#include <QStringList>

#include <deque>
#include <functional>
#include <memory>

class TScriptedMessages final : public IMessageService
{
public:
    struct TShown
    {
        QString Kind; // "Warning", "Information", "Ask", "AskYesNoCancel", "Confirm", "Error",
                      // "ErrorOkCancel", "ChooseDirectory", "ChooseOpenFile", "ChooseSaveFile",
                      // "AskPassword"
        QString Text; // the message, or for choosers the title and start folder joined by "|"
    };

    /// Installs a new scripted service for the lifetime of the returned guard.
    class TGuard
    {
    public:
        TGuard();
        ~TGuard();
        TGuard(const TGuard &) = delete;
        TGuard &operator=(const TGuard &) = delete;
        TScriptedMessages &operator*() const { return *FMessages; }
        TScriptedMessages *operator->() const { return FMessages; }

    private:
        TScriptedMessages *FMessages;
        std::unique_ptr<IMessageService> FPrevious;
    };

    /// Answers for questions (true = Yes / OK), chooser results and three-way answers, used in order.
    /// A question without a planned answer fails the test and answers No.
    void PlanAnswer(bool answer) { FAnswers.push_back(answer); }
    void PlanChoice(const QString &path) { FChoices.push_back(path); }
    void PlanYesNoCancel(TYesNoCancel answer) { FThreeWay.push_back(answer); }
    /// Runs `look` whenever a chooser opens, to see what the user would see then.
    void WhenChooserOpens(std::function<void()> look) { FChooserOpens = std::move(look); }
    /// Runs `look` whenever an error box shows, as a real box takes the focus then.
    void WhenErrorShows(std::function<void()> look) { FErrorShows = std::move(look); }

    const std::vector<TShown> &Shown() const { return FShown; }
    /// Texts of all boxes shown, in order.
    QStringList Texts() const;
    /// Texts of the boxes of one kind.
    QStringList Texts(const QString &kind) const;
    void Clear() { FShown.clear(); }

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
    /// Answered from the planned choices.
    QString AskPassword(const QString &text) override;

private:
    bool NextAnswer(const QString &kind, const QString &text);
    QString NextChoice(const QString &kind, const QString &text);

    std::vector<TShown> FShown;
    std::deque<bool> FAnswers;
    std::deque<QString> FChoices;
    std::deque<TYesNoCancel> FThreeWay;
    std::function<void()> FChooserOpens;
    std::function<void()> FErrorShows;
};
