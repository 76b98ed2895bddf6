// The attribute list of one substance or metabolite: "name=value" items,
// values looked up by name without regard to letter case.
#pragma once

#include <QString>
#include <QStringList>

class TDRAVAttributeList
{
public:
    TDRAVAttributeList() = default;
    explicit TDRAVAttributeList(const QStringList &items)
        : FItems(items)
    {}

    const QStringList &Items() const { return FItems; }
    void SetItems(const QStringList &items) { FItems = items; }
    void Clear() { FItems.clear(); }
    bool IsEmpty() const { return FItems.isEmpty(); }
    int Count() const { return static_cast<int>(FItems.size()); }

    /// The value of the first item with that name; empty when there is none.
    QString Value(const QString &name) const;

private:
    QStringList FItems;
};
