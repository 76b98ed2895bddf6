// What a command has to tell the user once it is done, in order: texts for
// the information, warning and error boxes (an error of a part the command
// went on without). Commands return them; the caller at the user's action
// shows them (a window) or prints them (plova-batch), once.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class TNotices
{
public:
    enum class TKind { Information, Warning, Error };

    struct TNotice
    {
        TKind Kind;
        QString Text;
    };

    void Inform(const QString &text);
    void Warn(const QString &text);
    void Fail(const QString &text);
    /// Appends `other`'s notices after these.
    void Append(const TNotices &other);

    bool IsEmpty() const { return FItems.isEmpty(); }
    const QVector<TNotice> &Items() const { return FItems; }
    QStringList Texts() const;
    /// The texts of one kind, in order.
    QStringList Texts(TKind kind) const;

    /// Through the message seam (InfoMes, Warning, the error box), in order.
    void Show() const;

private:
    QVector<TNotice> FItems;
};
