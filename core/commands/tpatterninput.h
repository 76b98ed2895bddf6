// What the user typed into the cells of an application pattern, each cell
// read once: a day text or a whole number as its number, the method as its
// name. A cell that does not read keeps the reader's message, for the check
// to report in its place.
#pragma once

#include <QString>

#include <vector>

/// The pattern's cells, in the order of the grids' columns.
enum class TPatternField { Method, NrOfAppls, FirstDay, FirstDayNr, LastDay, LastDayNr, MinInterval };

class TPatternInput
{
public:
    struct TCell
    {
        TPatternField Field = TPatternField::Method;
        /// The method's name.
        QString Method;
        /// The number or day number read.
        int Number = 0;
        /// Why the text did not read; empty when it did.
        QString Unreadable;
    };

    /// Reads `text` typed into `field`; a later text for the same field replaces it.
    void Read(TPatternField field, const QString &text);

    /// In field order.
    const std::vector<TCell> &Cells() const { return FCells; }
    bool IsEmpty() const { return FCells.empty(); }
    /// Any of number, days or interval.
    bool EditsWindow() const;

private:
    std::vector<TCell> FCells;
};

/// The whole text as an integer (blanks around it allowed); throws
/// EPlovaError "'x' is not a valid integer value" otherwise.
int ToInteger(const QString &text);
