/*
 * Forwards each free message or chooser function to one process-wide IMessageService object, owned
 * by the pointer in Service(). Until another is installed, that object writes the texts to
 * standard error and gives the declining answer, so code that asks a question goes on without a
 * user. InstallMessageService swaps the object, and calls made after it reach the new one.
 */
#include "messages.h"

#include <cstdio>

namespace {

// Used by tools and by code running before the windows exist.
class TConsoleMessageService final : public IMessageService
{
public:
    void Warning(const QString &text) override { Print("Warning", text); }
    void Information(const QString &text) override { Print("Information", text); }
    bool Ask(const QString &text) override
    {
        Print("Question (answered No)", text);
        return false;
    }
    TYesNoCancel AskYesNoCancel(const QString &text) override
    {
        Print("Question (answered Cancel)", text);
        return TYesNoCancel::Cancel;
    }
    bool Confirm(const QString &text) override
    {
        Print("Confirmation (answered Cancel)", text);
        return false;
    }
    void Error(const QString &text) override { Print("Error", text); }
    bool ErrorOkCancel(const QString &text) override
    {
        Print("Error (answered Cancel)", text);
        return false;
    }
    // The choosers and the password prompt print nothing and return empty text, which the
    // interface defines as a cancelled dialog.
    QString ChooseDirectory(const QString &, const QString &) override { return {}; }
    QString ChooseOpenFile(const QString &, const QString &, const QString &) override { return {}; }
    QString ChooseSaveFile(const QString &, const QString &, const QString &) override { return {}; }
    QString AskPassword(const QString &) override { return {}; }

private:
    static void Print(const char *kind, const QString &text)
    {
        // The text is an argument and not the format, so a percent sign in it is printed as it
        // stands.
        std::fprintf(stderr, "%s: %s\n", kind, qPrintable(text));
    }
};

std::unique_ptr<IMessageService> &Service()
{
    // Built on the first call, so code that runs during static initialisation already finds a
    // service.
    static std::unique_ptr<IMessageService> service = std::make_unique<TConsoleMessageService>();
    return service;
}

} // namespace

std::unique_ptr<IMessageService> InstallMessageService(std::unique_ptr<IMessageService> service)
{
    // Null selects the console service. The forwarding functions dereference the pointer without a
    // check, so it must not become null.
    if (!service)
        service = std::make_unique<TConsoleMessageService>();
    // After the swap the parameter holds the former service. Returning it passes ownership to the
    // caller, who can install it again later or drop it, which destroys it.
    Service().swap(service);
    return service;
}

void Warning(const QString &text)
{
    Service()->Warning(text);
}
void InfoMes(const QString &text)
{
    Service()->Information(text);
}
bool Ask(const QString &text)
{
    return Service()->Ask(text);
}
TYesNoCancel AskYesNoCancel(const QString &text)
{
    return Service()->AskYesNoCancel(text);
}
bool Confirm(const QString &text)
{
    return Service()->Confirm(text);
}
void ShowErrorBox(const QString &text)
{
    Service()->Error(text);
}
bool ErrorOkCancel(const QString &text)
{
    return Service()->ErrorOkCancel(text);
}

QString ChooseDirectory(const QString &title, const QString &startFolder)
{
    return Service()->ChooseDirectory(title, startFolder);
}

QString ChooseOpenFile(const QString &title, const QString &startFolder, const QString &filter)
{
    return Service()->ChooseOpenFile(title, startFolder, filter);
}

QString ChooseSaveFile(const QString &title, const QString &startFile, const QString &filter)
{
    return Service()->ChooseSaveFile(title, startFile, filter);
}

QString AskPassword(const QString &text)
{
    return Service()->AskPassword(text);
}
