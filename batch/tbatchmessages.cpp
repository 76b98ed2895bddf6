/*
 * Stands in for the message boxes when nobody is there to click. A command first registers rules
 * with Answer and AnswerDirectory; later questions are compared with those rules, and one without
 * an answer ends in an exception instead of a wait. Messages go to standard error, which keeps
 * standard output for the command's result.
 */
#include "tbatchmessages.h"

#include <batch/ebatchusage.h>
#include <util/eplovaerror.h>

#include <cstdio>

namespace {

void PrintLine(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

void TBatchMessages::Answer(const QString &textStart, const QString &flag, std::optional<bool> answer)
{
    // Rules are searched in the order they were added and the first match decides, so a longer
    // text start must be added before a shorter one that it begins with.
    FRules.push_back(TRule{textStart, flag, answer});
}

void TBatchMessages::AnswerDirectory(const QString &flag, const QString &folder)
{
    FDirectoryFlag = flag;
    FDirectory = folder;
}

void TBatchMessages::Warning(const QString &text)
{
    PrintLine(text);
}

void TBatchMessages::Information(const QString &text)
{
    PrintLine(text);
}

bool TBatchMessages::Ask(const QString &text)
{
    return Answered(text);
}

TYesNoCancel TBatchMessages::AskYesNoCancel(const QString &text)
{
    // Cancel is never returned, as a rule holds only yes or no.
    return Answered(text) ? TYesNoCancel::Yes : TYesNoCancel::No;
}

bool TBatchMessages::Confirm(const QString &text)
{
    return Answered(text);
}

void TBatchMessages::Error(const QString &text)
{
    // Kept so that ErrorShown can tell the caller of an error that was printed but not thrown.
    FErrorShown = true;
    PrintLine(text);
}

bool TBatchMessages::ErrorOkCancel(const QString &text)
{
    Error(text);
    // False stands for Cancel: after an error nobody is there to confirm going on.
    return false;
}

QString TBatchMessages::ChooseDirectory(const QString &title, const QString & /*startFolder*/)
{
    if (FDirectory.isEmpty())
        Unanswered(FDirectoryFlag, title);
    return FDirectory;
}

QString TBatchMessages::ChooseOpenFile(const QString &title, const QString &, const QString &)
{
    Unanswered(QString(), title);
}

QString TBatchMessages::ChooseSaveFile(const QString &title, const QString &, const QString &)
{
    Unanswered(QString(), title);
}

QString TBatchMessages::AskPassword(const QString &)
{
    return {};
}

bool TBatchMessages::Answered(const QString &text)
{
    for (const TRule &rule : FRules) {
        if (!text.startsWith(rule.TextStart))
            continue;
        // The rule matched but its flag was not given: this becomes a usage error that names the
        // flag, whereas a question without a rule gives a plain EPlovaError below.
        if (!rule.Answer)
            Unanswered(rule.Flag, text);
        return *rule.Answer;
    }
    Unanswered(QString(), text);
}

void TBatchMessages::Unanswered(const QString &flag, const QString &text)
{
    if (flag.isEmpty())
        throw EPlovaError(QStringLiteral("No answer to: ") + text);
    // The command may catch and re-raise what is thrown here: the flag is
    // kept so that the tool still ends as a usage error.
    FMissingFlag = flag;
    throw EBatchUsage(text + QStringLiteral("\nAnswer with --") + flag);
}
