// The rules of the default application patterns editor, apart from its
// window: grid rows to and from patterns, the check of one cell edit, the
// hints and the save.
#pragma once

#include <domain/tdefaultitem.h>

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

class TDataSet;

/// Columns of the pattern grid.
enum TDefaultsColumn {
    colCrop = 0,
    colNrInSeason,
    colScenario,
    colMethod,
    colNrOfAppls,
    colFirstDay,
    colFirstDayNr,
    colLastDay,
    colLastDayNr,
    colMinInterval,
    cDefaultsColumnCount
};

/// The crop a new pattern starts with ("Cereals, spring").
constexpr int cNewPatternCropID = 4;

/// Every stored pattern of the open defaults query, in query order.
std::vector<TDefaultItem> LoadDefaultPatterns(TDataSet &defaults);
/// The grid texts of a pattern, one per column; days also as day text.
QStringList DefaultPatternRow(const TDefaultItem &pattern);
/// The grid texts of the pattern "Add" starts with.
QStringList NewDefaultPatternRow();

/// The longest minimum interval a pattern may have, days: a year. The
/// window rule refuses an interval below 1 with its own message.
constexpr int cMaxMinInterval = 365;

/// The whole text as an integer (blanks around it allowed); throws
/// EPlovaError "'x' is not a valid integer value" otherwise.
int ToInteger(const QString &text);

/// Checks the edit of `column` of a grid row to `text`: day texts and
/// numbers convert, a minimum interval is at most cMaxMinInterval ("n is
/// not in valid range [1 .. 365]") and the window rule holds. Every failing
/// check shows its message in the error box (each text once) and the later
/// checks still run. Accepted: `row` takes the edit and the day text or number
/// derived from it, and the result is true. Refused: `row` is unchanged.
bool CheckDefaultPatternEdit(QStringList &row, int column, const QString &text);
/// The same for several cells edited at once (column to text): all edits
/// are made, then checked together, the window rule once for the result.
bool CheckDefaultPatternEdits(QStringList &row, const QMap<int, QString> &edits);

/// The hover hint of a column; `nrOfAppls` is the row's number of
/// applications, which decides the hint of the last day. Empty for none.
QString DefaultPatternHint(int column, const QString &nrOfAppls);

/// Same substance, crop, scenario and crop number in season.
bool IsSameDefaultPattern(const TDefaultItem &first, const TDefaultItem &second);
/// Index of the first pattern that repeats an earlier one; -1 when none.
int FirstRepeatedDefaultPattern(const std::vector<TDefaultItem> &patterns);

/// The pattern of a grid row, identifiers looked up by caption.
/// Throws EPlovaError when a number cell is not an integer.
TDefaultItem DefaultPatternOfRow(const QStringList &row, const QString &substanceGUID);

/// Replaces the substance's stored patterns by those of the grid rows
/// (rows with an empty crop cell left out) in one transaction. Returns how
/// many were stored. Throws EPlovaError for a number cell that is not an
/// integer, with "Default pattern in row n is not unique" (n the 1-based
/// grid row) or with the database's refusal; the stored patterns stay as
/// they were then.
int SaveDefaultPatterns(const QString &substanceGUID, const QVector<QStringList> &rows);
