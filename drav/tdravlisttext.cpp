/*
 * Joins items into one list text, quoting just those that would be misread when it is split again.
 */
#include "tdravlisttext.h"

namespace {

const QChar cDelimiter = QLatin1Char(';');
const QChar cQuote = QLatin1Char('"');

bool NeedsQuotes(const QString &item)
{
    // An empty item becomes a pair of quotes, so a list of one empty item differs from an empty
    // list.
    if (item.isEmpty())
        return true;
    for (const QChar c : item) {
        if (c.unicode() <= ' ' || c == cDelimiter || c == cQuote)
            return true;
    }
    return false;
}

} // namespace

QString TDravListText::Quote(const QString &item)
{
    if (!NeedsQuotes(item))
        return item;
    QString inner = item;
    inner.replace(cQuote, QStringLiteral("\"\""));
    return cQuote + inner + cQuote;
}

QString TDravListText::Join(const QStringList &items)
{
    QStringList quoted;
    quoted.reserve(items.size());
    for (const QString &item : items)
        quoted << Quote(item);
    return quoted.join(cDelimiter);
}
