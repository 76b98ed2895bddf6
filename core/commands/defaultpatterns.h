// The rules of the default application patterns editor, apart from its
// window: the pattern "Add" starts with, the check of an edit (shared with
// the runs editor), the hints and the save.
#pragma once

#include <commands/tpatterninput.h>
#include <db/tdefaultpatterns.h>
#include <domain/tdefaultitem.h>
#include <util/teditcheck.h>

#include <QString>

#include <vector>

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

/// The crop, scenario and method a new pattern starts with ("Cereals,
/// spring", "D1_Ditch", "ground spray").
constexpr int cNewPatternCropID = 4;
constexpr int cNewPatternLocationID = 1;
constexpr int cNewPatternMethodID = 4;

/// The pattern "Add" starts with.
TDefaultItem NewDefaultPattern();

/// The longest minimum interval a pattern may have, days: a year. The
/// window rule refuses an interval below 1 with its own message.
constexpr int cMaxMinInterval = 365;

/// The method, number, window and interval of a default pattern, and back.
TDefaultPatterns::TPattern PatternOf(const TDefaultItem &item);
void SetPattern(TDefaultItem &item, const TDefaultPatterns::TPattern &pattern);

/// Checks `input` made to `pattern`: a cell that did not read is refused
/// with the reader's message, a day number must be a day of the year, a
/// minimum interval at most cMaxMinInterval ("n is not in valid range
/// [1 .. 365]"), and, when the number, window or interval was edited, the
/// window rule holds for the whole result (a last day not after the first
/// one is warned about). Every failing check is found (each text once);
/// accepted, `pattern` takes the input, refused it stays as it was.
TEditCheck CheckPatternInput(TDefaultPatterns::TPattern &pattern, const TPatternInput &input);
/// The same for a default pattern's number, window and interval.
TEditCheck CheckDefaultPatternEdit(TDefaultItem &pattern, const TPatternInput &input);

/// Gives the pattern the crop, crop number in season, scenario or method
/// (`column`) chosen from the grid's pick list, with its identifier, and
/// returns true; false for another column. Pick lists have no check.
bool SetDefaultPatternChoice(TDefaultItem &pattern, int column, const QString &caption);

/// The hover hint of a column; `nrOfAppls` is the row's number of
/// applications, which decides the hint of the last day. Empty for none.
QString DefaultPatternHint(int column, int nrOfAppls);

/// Same substance, crop, scenario and crop number in season.
bool IsSameDefaultPattern(const TDefaultItem &first, const TDefaultItem &second);
/// Index of the first pattern that repeats an earlier one; -1 when none.
int FirstRepeatedDefaultPattern(const std::vector<TDefaultItem> &patterns);

/// Replaces the substance's stored patterns by `rows` (the grid's rows;
/// those without a crop left out), each given the substance, in one
/// transaction. Returns how many were stored. Throws EPlovaError with
/// "Default pattern in row n is not unique" (n the 1-based grid row) or with
/// the database's refusal; the stored patterns stay as they were then.
int SaveDefaultPatterns(const QString &substanceGUID, const std::vector<TDefaultItem> &rows);
