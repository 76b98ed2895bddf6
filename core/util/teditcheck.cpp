/*
 * Keeps a check's errors and warnings in one TNotices list; the edit counts as accepted while that
 * list holds no error.
 */
#include "teditcheck.h"

void TEditCheck::AddError(const QString &text)
{
    if (!Errors().contains(text))
        FNotices.Fail(text);
}

void TEditCheck::AddWarning(const QString &text)
{
    FNotices.Warn(text);
}

void TEditCheck::Add(const TEditCheck &other)
{
    // Goes through AddError instead of TNotices::Append, so that an error found by both checks
    // stays single.
    for (const TNotices::TNotice &notice : other.FNotices.Items()) {
        if (notice.Kind == TNotices::TKind::Error)
            AddError(notice.Text);
        else
            AddWarning(notice.Text);
    }
}

bool TEditCheck::Accepted() const
{
    return Errors().isEmpty();
}

QStringList TEditCheck::Errors() const
{
    return FNotices.Texts(TNotices::TKind::Error);
}

QStringList TEditCheck::Warnings() const
{
    return FNotices.Texts(TNotices::TKind::Warning);
}

void TEditCheck::Show() const
{
    FNotices.Show();
}
