/*
 * Holds the default patterns of one substance as rows of an editable table, independent of where
 * they are stored. There is at least one row at any time; an empty crop name marks the
 * placeholder, which shows blank cells. Edits are made on a copy of the row, which SetRow puts
 * back only when they are accepted. Besides its pattern a row remembers the day texts as typed,
 * which take precedence over the text made from the day number.
 */
#include "tdefaultpatternsmodel.h"

#include <commands/defaultpatterns.h>
#include <util/daynumbers.h>

TDefaultPatternsModel::TDefaultPatternsModel(QObject *parent)
    : TGridModel({tr("Crop"), tr("Nr in season"), tr("Scenario"), tr("Method"), tr("# Appls"), tr("First"),
                  tr("DayNr"), tr("Last"), tr("DayNr"), tr("Min. Interval (d)")},
                 parent)
    , FRows(1)
{}

void TDefaultPatternsModel::SetPatterns(const std::vector<TDefaultItem> &patterns)
{
    // Loading drops all typed day texts, so the days show as the text of their numbers again.
    beginResetModel();
    FRows.clear();
    for (const TDefaultItem &pattern : patterns)
        FRows.push_back({pattern, {}, {}});
    if (FRows.empty())
        FRows.emplace_back();
    endResetModel();
}

std::vector<TDefaultItem> TDefaultPatternsModel::Patterns() const
{
    // The placeholder row is included: an empty grid gives one pattern without a crop, not an
    // empty list. HoldsPatterns tells the two cases apart.
    std::vector<TDefaultItem> patterns;
    for (const TRow &row : FRows)
        patterns.push_back(row.Pattern);
    return patterns;
}

int TDefaultPatternsModel::NrOfAppls(int row) const
{
    return row >= 0 && row < int(FRows.size()) ? FRows[row].Pattern.NrOfAppls() : 0;
}

bool TDefaultPatternsModel::HoldsPatterns() const
{
    // A single row counts only when it has a crop; with two or more rows the crops are not looked
    // at.
    return FRows.size() > 1 || (FRows.size() == 1 && !FRows[0].Pattern.CropName().isEmpty());
}

int TDefaultPatternsModel::AddRow(const TDefaultItem &pattern)
{
    // The first pattern takes the place of the placeholder and the row count stays 1, so no
    // insertion is announced. The next one is appended as row 1.
    if (!HoldsPatterns()) {
        SetRow(0, {pattern, {}, {}});
        return 0;
    }
    const int row = int(FRows.size());
    beginInsertRows(QModelIndex(), row, row);
    FRows.push_back({pattern, {}, {}});
    endInsertRows();
    return row;
}

bool TDefaultPatternsModel::RemovePattern(int row)
{
    // The last row is emptied instead of removed, to keep at least one row. The argument is not
    // looked at in this case.
    if (FRows.size() <= 1) {
        SetRow(0, TRow());
        return true;
    }
    return RemoveRowsOf(FRows, row, 1, QModelIndex());
}

void TDefaultPatternsModel::SetRow(int row, const TRow &texts)
{
    // The row must exist; it is not checked here.
    FRows[row] = texts;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int TDefaultPatternsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(FRows.size());
}

QVariant TDefaultPatternsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(FRows.size())
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return Text(FRows[index.row()], index.column());
}

QString TDefaultPatternsModel::Text(const TRow &row, int column)
{
    const TDefaultItem &pattern = row.Pattern;
    // The empty row shows nothing.
    if (pattern.CropName().isEmpty())
        return QString();
    switch (column) {
    case colCrop:
        return pattern.CropName();
    case colNrInSeason:
        return pattern.NrInSeason();
    case colScenario:
        return pattern.Location();
    case colMethod:
        return pattern.Method();
    case colNrOfAppls:
        return QString::number(pattern.NrOfAppls());
    case colFirstDay:
        // The typed text wins while there is one, whereas the number column always shows the
        // pattern's own number.
        return row.FirstDay.isEmpty() ? DayNrToDayStr(pattern.FirstDayInYearApplication()) : row.FirstDay;
    case colFirstDayNr:
        return QString::number(pattern.FirstDayInYearApplication());
    case colLastDay:
        return row.LastDay.isEmpty() ? DayNrToDayStr(pattern.LastDayInYearApplication()) : row.LastDay;
    case colLastDayNr:
        return QString::number(pattern.LastDayInYearApplication());
    case colMinInterval:
        return QString::number(pattern.MinimumIntervalBetweenApplications());
    default:
        return QString();
    }
}

Qt::ItemFlags TDefaultPatternsModel::flags(const QModelIndex &index) const
{
    return QAbstractTableModel::flags(index) | (index.isValid() ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

bool TDefaultPatternsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= int(FRows.size()))
        return false;
    // A copy, so that a refused edit can return without anything to undo.
    TRow row = FRows[index.row()];
    const QString text = value.toString();
    // A choice taken here is stored at once and ends the edit, without a check and without
    // EditChecked.
    if (SetDefaultPatternChoice(row.Pattern, index.column(), text)) {
        SetRow(index.row(), row);
        return true;
    }
    TPatternInput input;
    // The field is found by its distance from colMethod: the column right after it becomes field
    // 1. The columns from there on and the values of TPatternField must keep the same order.
    input.Read(TPatternField(index.column() - colMethod), text);
    const TEditCheck notices = CheckDefaultPatternEdit(row.Pattern, input);
    // Sent before the result is tested, so that notices of an accepted edit reach the window too.
    // At this moment the model still holds the old row.
    emit EditChecked(index, notices);
    if (!notices.Accepted())
        return false;
    // The day text stays as typed until its number is edited.
    if (index.column() == colFirstDay || index.column() == colFirstDayNr)
        row.FirstDay = index.column() == colFirstDay ? text : QString();
    // Typing a day keeps its text, while editing the day number clears it, so that an old text
    // cannot hide the new number. Edits in other columns leave both texts alone.
    if (index.column() == colLastDay || index.column() == colLastDayNr)
        row.LastDay = index.column() == colLastDay ? text : QString();
    SetRow(index.row(), row);
    return true;
}
