/*
 * Turns typed text into pattern cells, one per field, without throwing EPlovaError from Read: a
 * text that fails is stored with its message. ToInteger is the reader for whole numbers.
 */
#include "tpatterninput.h"

#include <util/daynumbers.h>
#include <util/eplovaerror.h>

#include <QCoreApplication>

#include <algorithm>

void TPatternInput::Read(TPatternField field, const QString &text)
{
    TCell cell;
    cell.Field = field;
    try {
        if (field == TPatternField::Method)
            cell.Method = text;
        else if (field == TPatternField::FirstDay || field == TPatternField::LastDay)
            cell.Number = DayStrToDayNr(text);
        else
            cell.Number = ToInteger(text);
    } catch (const EPlovaError &error) {
        cell.Unreadable = error.Message();
    }
    // Dropping the old cell and inserting before the first higher field keeps the cells unique and
    // in enum order, whatever order they were typed in.
    FCells.erase(
        std::remove_if(FCells.begin(), FCells.end(), [field](const TCell &c) { return c.Field == field; }),
        FCells.end());
    const auto after
        = std::find_if(FCells.begin(), FCells.end(), [field](const TCell &c) { return c.Field > field; });
    FCells.insert(after, cell);
}

bool TPatternInput::EditsWindow() const
{
    return std::any_of(FCells.cbegin(), FCells.cend(),
                       [](const TCell &c) { return c.Field != TPatternField::Method; });
}

int ToInteger(const QString &text)
{
    bool ok = false;
    // An empty text, "12.5" or a number too large for int leaves ok false.
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw EPlovaError(
            QCoreApplication::translate("defaultpatterns", "'%1' is not a valid integer value").arg(text));
    return value;
}
