/*
 * Stands in for the user: each box is recorded first and then, if it asks something, answered from
 * the front of a queue the test filled beforehand. Two-way questions draw on one queue, choosers
 * and the password prompt on a second, and three-way questions on a third. A question that finds
 * its queue empty marks the test as failed but still returns a negative or empty answer, so the
 * calling code carries on.
 */
#include "tscriptedmessages.h"

#include <util/messages.h>

#include <gtest/gtest.h>

TScriptedMessages::TGuard::TGuard()
{
    auto messages = std::make_unique<TScriptedMessages>();
    // The pointer is taken before the move, since the message service then owns the object; it is
    // meant for use while this guard lives.
    FMessages = messages.get();
    FPrevious = InstallMessageService(std::move(messages));
}

TScriptedMessages::TGuard::~TGuard()
{
    InstallMessageService(std::move(FPrevious));
}

QStringList TScriptedMessages::Texts() const
{
    QStringList texts;
    for (const TShown &shown : FShown)
        texts << shown.Text;
    return texts;
}

QStringList TScriptedMessages::Texts(const QString &kind) const
{
    QStringList texts;
    for (const TShown &shown : FShown) {
        if (shown.Kind == kind)
            texts << shown.Text;
    }
    return texts;
}

void TScriptedMessages::Warning(const QString &text)
{
    FShown.push_back({QStringLiteral("Warning"), text});
}
void TScriptedMessages::Information(const QString &text)
{
    FShown.push_back({QStringLiteral("Information"), text});
}
void TScriptedMessages::Error(const QString &text)
{
    FShown.push_back({QStringLiteral("Error"), text});
    // The box is already recorded when this runs, so the callback finds it in Shown().
    if (FErrorShows)
        FErrorShows();
}

bool TScriptedMessages::Ask(const QString &text)
{
    return NextAnswer(QStringLiteral("Ask"), text);
}
bool TScriptedMessages::Confirm(const QString &text)
{
    return NextAnswer(QStringLiteral("Confirm"), text);
}
bool TScriptedMessages::ErrorOkCancel(const QString &text)
{
    return NextAnswer(QStringLiteral("ErrorOkCancel"), text);
}

TYesNoCancel TScriptedMessages::AskYesNoCancel(const QString &text)
{
    FShown.push_back({QStringLiteral("AskYesNoCancel"), text});
    if (FThreeWay.empty()) {
        ADD_FAILURE() << "unplanned question: " << text.toStdString();
        return TYesNoCancel::Cancel;
    }
    const TYesNoCancel answer = FThreeWay.front();
    FThreeWay.pop_front();
    return answer;
}

QString TScriptedMessages::ChooseDirectory(const QString &title, const QString &startFolder)
{
    return NextChoice(QStringLiteral("ChooseDirectory"), title + QLatin1Char('|') + startFolder);
}

QString TScriptedMessages::ChooseOpenFile(const QString &title, const QString &startFolder, const QString &)
{
    return NextChoice(QStringLiteral("ChooseOpenFile"), title + QLatin1Char('|') + startFolder);
}

QString TScriptedMessages::ChooseSaveFile(const QString &title, const QString &startFile, const QString &)
{
    return NextChoice(QStringLiteral("ChooseSaveFile"), title + QLatin1Char('|') + startFile);
}

QString TScriptedMessages::AskPassword(const QString &text)
{
    return NextChoice(QStringLiteral("AskPassword"), text);
}

// Ask, Confirm and ErrorOkCancel share these answers, so they must be planned in the order the
// boxes appear: with true and then false planned, an Ask followed by a Confirm returns true, then
// false.
bool TScriptedMessages::NextAnswer(const QString &kind, const QString &text)
{
    FShown.push_back({kind, text});
    if (FAnswers.empty()) {
        ADD_FAILURE() << "unplanned question: " << text.toStdString();
        return false;
    }
    const bool answer = FAnswers.front();
    FAnswers.pop_front();
    return answer;
}

QString TScriptedMessages::NextChoice(const QString &kind, const QString &text)
{
    FShown.push_back({kind, text});
    // Runs before the queue is looked at, so the callback can still plan the choice for this very
    // chooser.
    if (FChooserOpens)
        FChooserOpens();
    if (FChoices.empty()) {
        ADD_FAILURE() << "unplanned chooser: " << text.toStdString();
        return {};
    }
    const QString choice = FChoices.front();
    FChoices.pop_front();
    return choice;
}
