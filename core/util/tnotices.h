// What a command has to tell the user once it is done, in order: texts for
// the information and warning boxes. Commands return them; the caller at the
// user's action shows them (a window) or prints them (plova-batch), once.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class TNotices
{
public:
    enum class TKind { Information, Warning };

    struct TNotice
    {
        TKind Kind;
        QString Text;
    };

    void Inform(const QString &text);
    void Warn(const QString &text);
    /// Appends `other`'s notices after these.
    void Append(const TNotices &other);

    bool IsEmpty() const { return FItems.isEmpty(); }
    const QVector<TNotice> &Items() const { return FItems; }
    QStringList Texts() const;

    /// Through the message seam (InfoMes, Warning), in order.
    void Show() const;

private:
    QVector<TNotice> FItems;
};
