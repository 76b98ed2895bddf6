/*
 * Applies the rules for editing a substance's default application patterns and storing them. Typed
 * edits are tried on a copy that replaces the pattern once the check accepts it; the check for a
 * default item converts it to the plain pattern, uses the shared check and converts back. Choices
 * from pick lists skip that check and set the caption together with its identifier. Saving drops
 * rows without a crop, refuses repeated patterns and then replaces the stored set in one
 * transaction.
 */
#include "defaultpatterns.h"

#include <db/tapplicationwindowrule.h>
#include <db/tdbtransaction.h>
#include <db/tdmplovaado.h>
#include <util/daynumbers.h>
#include <util/eplovaerror.h>

#include <QCoreApplication>

// The substance is left unset here; SaveDefaultPatterns fills it in for each stored row.
TDefaultItem NewDefaultPattern()
{
    TDefaultItem pattern;
    // The identifiers are constants and are not looked up from the captions, so a caption and its
    // constant have to change together.
    pattern.SetCropID(cNewPatternCropID);
    pattern.SetCropName(QStringLiteral("Cereals, spring"));
    pattern.SetNrInSeason(QStringLiteral("1st"));
    pattern.SetLocation(QStringLiteral("D1_Ditch"));
    pattern.SetLocationID(cNewPatternLocationID);
    pattern.SetMethod(QStringLiteral("ground spray"));
    pattern.SetMethodID(cNewPatternMethodID);
    pattern.SetNrOfAppls(1);
    // The window starts as the whole year, day 1 to 365, for one application.
    pattern.SetFirstDayInYearApplication(1);
    pattern.SetLastDayInYearApplication(365);
    pattern.SetMinimumIntervalBetweenApplications(1);
    return pattern;
}

TDefaultPatterns::TPattern PatternOf(const TDefaultItem &item)
{
    // The values are matched by position, so their order must follow the fields of TPattern.
    return {item.Method(), item.NrOfAppls(), item.FirstDayInYearApplication(),
            item.LastDayInYearApplication(), item.MinimumIntervalBetweenApplications()};
}

// The method's identifier stays as it was; SetDefaultPatternChoice is the one that sets the
// caption and the identifier together.
void SetPattern(TDefaultItem &item, const TDefaultPatterns::TPattern &pattern)
{
    item.SetMethod(pattern.Method);
    item.SetNrOfAppls(pattern.Number);
    item.SetFirstDayInYearApplication(pattern.First);
    item.SetLastDayInYearApplication(pattern.Last);
    item.SetMinimumIntervalBetweenApplications(pattern.Interval);
}

TEditCheck CheckPatternInput(TDefaultPatterns::TPattern &pattern, const TPatternInput &input)
{
    TDefaultPatterns::TPattern edited = pattern;
    TEditCheck check;
    // A number that did not read leaves no window to check.
    bool numbersRead = true;
    // Cells are taken in order without stopping at the first error. The text and the number of a
    // day fill the same value, so when both are given the later cell counts.
    for (const TPatternInput::TCell &cell : input.Cells()) {
        const bool dayText = cell.Field == TPatternField::FirstDay || cell.Field == TPatternField::LastDay;
        if (!cell.Unreadable.isEmpty()) {
            check.AddError(cell.Unreadable);
            // An unreadable day text leaves the flag alone, and the window is then checked with
            // the day the pattern had. Another unreadable cell, such as the number of
            // applications, clears it and skips the window check.
            numbersRead = numbersRead && dayText;
            continue;
        }
        switch (cell.Field) {
        case TPatternField::Method:
            edited.Method = cell.Method;
            break;
        case TPatternField::NrOfAppls:
            edited.Number = cell.Number;
            break;
        case TPatternField::FirstDay:
        case TPatternField::FirstDayNr:
            edited.First = cell.Number;
            break;
        case TPatternField::LastDay:
        case TPatternField::LastDayNr:
            edited.Last = cell.Number;
            break;
        case TPatternField::MinInterval:
            edited.Interval = cell.Number;
            // 365 passes and 366 is refused. The value is kept in the copy even so, and the window
            // rule below still sees it.
            if (cell.Number > cMaxMinInterval)
                check.AddError(
                    QCoreApplication::translate("defaultpatterns", "%1 is not in valid range [1 .. %2]")
                        .arg(cell.Number)
                        .arg(cMaxMinInterval));
            break;
        }
        // The conversion is called for its exception alone and its text is dropped. Days given as
        // text were already read as days.
        if (cell.Field == TPatternField::FirstDayNr || cell.Field == TPatternField::LastDayNr) {
            try {
                DayNrToDayStr(cell.Number);
            } catch (const EPlovaError &error) {
                check.AddError(error.Message());
            }
        }
    }
    // The window as a whole, once: the edits together may make it valid.
    if (input.EditsWindow() && numbersRead) {
        // A window from day 300 to day 60 draws this warning, and so does one that starts and ends
        // on day 100; neither is an error by this comparison.
        if (edited.First >= edited.Last)
            check.AddWarning(TApplicationWindowRule::YearWrapWarning());
        try {
            TApplicationWindowRule::CheckApplicationWindow2(edited.Interval, edited.Number, edited.First,
                                                            edited.Last);
        } catch (const EPlovaError &error) {
            check.AddError(error.Message());
        }
    }
    if (check.Accepted())
        pattern = edited;
    return check;
}

TEditCheck CheckDefaultPatternEdit(TDefaultItem &pattern, const TPatternInput &input)
{
    TDefaultPatterns::TPattern edited = PatternOf(pattern);
    TEditCheck check = CheckPatternInput(edited, input);
    if (check.Accepted())
        SetPattern(pattern, edited);
    return check;
}

// The crop number in season has no identifier to look up. A column outside the four leaves the
// pattern unchanged.
bool SetDefaultPatternChoice(TDefaultItem &pattern, int column, const QString &caption)
{
    switch (column) {
    case colCrop:
        pattern.SetCropName(caption);
        pattern.SetCropID(dmPlovaADO->Reference().GetCropID(caption));
        return true;
    case colNrInSeason:
        pattern.SetNrInSeason(caption);
        return true;
    case colScenario:
        pattern.SetLocation(caption);
        pattern.SetLocationID(dmPlovaADO->Reference().GetLocationID(caption));
        return true;
    case colMethod:
        pattern.SetMethod(caption);
        pattern.SetMethodID(dmPlovaADO->Reference().GetMethodID(caption));
        return true;
    default:
        return false;
    }
}

QString DefaultPatternHint(int column, int nrOfAppls)
{
    // The range relies on the order of TDefaultsColumn: it covers crop, number in season,
    // scenario, method and number of applications.
    if (column >= colCrop && column <= colNrOfAppls)
        return QCoreApplication::translate("defaultpatterns", "<click to edit>");
    if (column == colFirstDay || column == colFirstDayNr)
        return QCoreApplication::translate("defaultpatterns", "default is 2 weeks before emergence date");
    if (column == colLastDay || column == colLastDayNr)
        return nrOfAppls > 1
                   ? QCoreApplication::translate("defaultpatterns", "default is 2 weeks before harvest day")
                   : QCoreApplication::translate("defaultpatterns", "default is 30 days after first day.");
    return QString();
}

// Method, number, window and interval are not compared, so two patterns that differ in those alone
// count as the same.
bool IsSameDefaultPattern(const TDefaultItem &first, const TDefaultItem &second)
{
    return first.SubstanceGUID() == second.SubstanceGUID() && first.CropID() == second.CropID()
           && first.LocationID() == second.LocationID() && first.NrInSeason() == second.NrInSeason();
}

int FirstRepeatedDefaultPattern(const std::vector<TDefaultItem> &patterns)
{
    // Starting at 1 makes an empty or single-item list fall through to -1. For patterns A, B, A, B
    // the answer is 2, the first one that has an equal before it.
    for (size_t later = 1; later < patterns.size(); ++later)
        for (size_t earlier = 0; earlier < later; ++earlier)
            if (IsSameDefaultPattern(patterns[earlier], patterns[later]))
                return int(later);
    return -1;
}

int SaveDefaultPatterns(const QString &substanceGUID, const std::vector<TDefaultItem> &rows)
{
    std::vector<TDefaultItem> patterns;
    std::vector<int> gridRows;
    for (size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].CropName().isEmpty())
            continue;
        patterns.push_back(rows[row]);
        // Set before the search for repeats, because the comparison includes the substance.
        patterns.back().SetSubstanceGUID(substanceGUID);
        // Skipped rows shift the indexes, so the grid row is kept beside each pattern. With row 2
        // empty and row 3 repeating row 1, the repeat has index 1 and the message names row 3.
        gridRows.push_back(int(row) + 1);
    }
    const int repeated = FirstRepeatedDefaultPattern(patterns);
    if (repeated >= 0)
        throw EPlovaError(
            QCoreApplication::translate("defaultpatterns", "Default pattern in row %1 is not unique")
                .arg(gridRows[repeated]));

    TDbTransaction transaction(*dmPlovaADO);
    // The old set goes before the new one is inserted. With no rows left, the substance ends up
    // without default patterns and the result is 0.
    dmPlovaADO->Defaults().RemoveDefaults(substanceGUID);
    for (const TDefaultItem &pattern : patterns)
        dmPlovaADO->Defaults().InsertDefault(pattern);
    transaction.Commit();
    return int(patterns.size());
}
