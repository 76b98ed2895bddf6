#include "tnotices.h"

#include <util/messages.h>

void TNotices::Inform(const QString &text)
{
    FItems.push_back({TKind::Information, text});
}

void TNotices::Warn(const QString &text)
{
    FItems.push_back({TKind::Warning, text});
}

void TNotices::Append(const TNotices &other)
{
    FItems += other.FItems;
}

QStringList TNotices::Texts() const
{
    QStringList texts;
    for (const TNotice &notice : FItems)
        texts << notice.Text;
    return texts;
}

void TNotices::Show() const
{
    for (const TNotice &notice : FItems) {
        if (notice.Kind == TKind::Warning)
            Warning(notice.Text);
        else
            InfoMes(notice.Text);
    }
}
