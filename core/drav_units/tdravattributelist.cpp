/*
 * Finds attribute values by a linear scan.
 */
#include "tdravattributelist.h"

QString TDRAVAttributeList::Value(const QString &name) const
{
    for (const QString &item : FItems) {
        // Only the first "=" splits: "A=b=c" gives "b=c".
        const int split = item.indexOf(QLatin1Char('='));
        if (split >= 0 && QStringView(item).left(split).compare(name, Qt::CaseInsensitive) == 0)
            return item.mid(split + 1);
    }
    return QString();
}
