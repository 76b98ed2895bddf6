#include "teditcheck.h"

#include <util/messages.h>

#include <algorithm>

void TEditCheck::AddError(const QString &text)
{
    if (!Errors().contains(text))
        FNotices.push_back({true, text});
}

void TEditCheck::AddWarning(const QString &text)
{
    FNotices.push_back({false, text});
}

void TEditCheck::Add(const TEditCheck &other)
{
    for (const TNotice &notice : other.FNotices) {
        if (notice.IsError)
            AddError(notice.Text);
        else
            AddWarning(notice.Text);
    }
}

bool TEditCheck::Accepted() const
{
    return std::none_of(FNotices.cbegin(), FNotices.cend(), [](const TNotice &n) { return n.IsError; });
}

QStringList TEditCheck::Errors() const
{
    return Texts(true);
}

QStringList TEditCheck::Warnings() const
{
    return Texts(false);
}

void TEditCheck::Show() const
{
    for (const TNotice &notice : FNotices) {
        if (notice.IsError)
            ShowErrorBox(notice.Text);
        else
            Warning(notice.Text);
    }
}

QStringList TEditCheck::Texts(bool errors) const
{
    QStringList texts;
    for (const TNotice &notice : FNotices) {
        if (notice.IsError == errors)
            texts << notice.Text;
    }
    return texts;
}
