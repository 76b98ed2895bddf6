/*
 * Collects messages in one vector, so that their order of arrival holds across kinds. The kind
 * decides which box Show opens and which texts the filtered Texts picks.
 */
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

void TNotices::Fail(const QString &text)
{
    FItems.push_back({TKind::Error, text});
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

QStringList TNotices::Texts(TKind kind) const
{
    QStringList texts;
    for (const TNotice &notice : FItems) {
        if (notice.Kind == kind)
            texts << notice.Text;
    }
    return texts;
}

void TNotices::Show() const
{
    // The list is not emptied, so a second call shows the same notices again.
    for (const TNotice &notice : FItems) {
        switch (notice.Kind) {
        case TKind::Information:
            InfoMes(notice.Text);
            break;
        case TKind::Warning:
            // TKind is a scoped enum, so the bare name here means the message function, not the
            // enumerator.
            Warning(notice.Text);
            break;
        case TKind::Error:
            ShowErrorBox(notice.Text);
            break;
        }
    }
}
