#include "defaultpatterns.h"

#include <db/tdataset.h>
#include <db/tdbtransaction.h>
#include <db/tdmplovaado.h>
#include <util/daynumbers.h>
#include <util/eplovaerror.h>
#include <util/messages.h>

#include <QCoreApplication>

std::vector<TDefaultItem> LoadDefaultPatterns(TDataSet &defaults)
{
    std::vector<TDefaultItem> patterns;
    for (defaults.First(); !defaults.Eof(); defaults.Next()) {
        TDefaultItem pattern;
        pattern.SetSubstanceGUID(defaults.FieldByName(QStringLiteral("SubstanceGUID")).toString());
        pattern.SetCropID(defaults.FieldByName(QStringLiteral("fCropID")).toInt());
        pattern.SetCropName(defaults.FieldByName(QStringLiteral("CropCaption")).toString());
        pattern.SetNrInSeason(defaults.FieldByName(QStringLiteral("fCropNr")).toString());
        pattern.SetLocationID(defaults.FieldByName(QStringLiteral("lLocationID")).toInt());
        pattern.SetLocation(defaults.FieldByName(QStringLiteral("LocationCaption")).toString());
        pattern.SetMethodID(defaults.FieldByName(QStringLiteral("DefAppMethodID")).toInt());
        pattern.SetMethod(defaults.FieldByName(QStringLiteral("AppMethod")).toString());
        pattern.SetNrOfAppls(defaults.FieldByName(QStringLiteral("DefNumberOfApps")).toInt());
        pattern.SetFirstDayInYearApplication(
            defaults.FieldByName(QStringLiteral("DefFirstDayYrApp")).toInt());
        pattern.SetLastDayInYearApplication(defaults.FieldByName(QStringLiteral("DefLastDayYrApp")).toInt());
        pattern.SetMinimumIntervalBetweenApplications(
            defaults.FieldByName(QStringLiteral("DefMinIntervalApps")).toInt());
        patterns.push_back(pattern);
    }
    return patterns;
}

QStringList DefaultPatternRow(const TDefaultItem &pattern)
{
    return {pattern.CropName(),
            pattern.NrInSeason(),
            pattern.Location(),
            pattern.Method(),
            QString::number(pattern.NrOfAppls()),
            DayNrToDayStr(pattern.FirstDayInYearApplication()),
            QString::number(pattern.FirstDayInYearApplication()),
            DayNrToDayStr(pattern.LastDayInYearApplication()),
            QString::number(pattern.LastDayInYearApplication()),
            QString::number(pattern.MinimumIntervalBetweenApplications())};
}

QStringList NewDefaultPatternRow()
{
    TDefaultItem pattern;
    pattern.SetCropID(cNewPatternCropID);
    pattern.SetCropName(QStringLiteral("Cereals, spring"));
    pattern.SetNrInSeason(QStringLiteral("1st"));
    pattern.SetLocation(QStringLiteral("D1_Ditch"));
    pattern.SetMethod(QStringLiteral("ground spray"));
    pattern.SetNrOfAppls(1);
    pattern.SetFirstDayInYearApplication(1);
    pattern.SetLastDayInYearApplication(365);
    pattern.SetMinimumIntervalBetweenApplications(1);
    return DefaultPatternRow(pattern);
}

int ToInteger(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw EPlovaError(
            QCoreApplication::translate("defaultpatterns", "'%1' is not a valid integer value").arg(text));
    return value;
}

bool CheckDefaultPatternEdit(QStringList &row, int column, const QString &text)
{
    return CheckDefaultPatternEdits(row, {{column, text}});
}

bool CheckDefaultPatternEdits(QStringList &row, const QMap<int, QString> &edits)
{
    QStringList edited = row;
    for (auto edit = edits.cbegin(); edit != edits.cend(); ++edit)
        edited[edit.key()] = edit.value();
    bool accepted = true;
    QStringList shown;
    const auto refuse = [&](const EPlovaError &error) {
        accepted = false;
        if (!shown.contains(error.Message())) {
            shown << error.Message();
            ShowErrorBox(error.Message());
        }
    };

    bool windowEdited = false;
    for (auto edit = edits.cbegin(); edit != edits.cend(); ++edit) {
        const int column = edit.key();
        const QString &text = edit.value();
        if (column == colFirstDay || column == colLastDay) {
            try {
                edited[column + 1] = QString::number(DayStrToDayNr(text));
            } catch (const EPlovaError &error) {
                refuse(error);
            }
        }
        if (column == colFirstDayNr || column == colLastDayNr) {
            try {
                edited[column - 1] = DayNrToDayStr(ToInteger(text));
            } catch (const EPlovaError &error) {
                refuse(error);
            }
        }
        if (column == colMinInterval) {
            try {
                const int interval = ToInteger(text);
                if (interval > cMaxMinInterval)
                    throw EPlovaError(
                        QCoreApplication::translate("defaultpatterns", "%1 is not in valid range [1 .. %2]")
                            .arg(interval)
                            .arg(cMaxMinInterval));
            } catch (const EPlovaError &error) {
                refuse(error);
            }
        }
        windowEdited = windowEdited || (column >= colNrOfAppls && column <= colMinInterval);
    }
    // The window as a whole, once: the edits together may make it valid.
    if (windowEdited) {
        try {
            TdmPlovaADO::CheckApplicationWindow2(
                ToInteger(edited[colMinInterval]), ToInteger(edited[colNrOfAppls]),
                ToInteger(edited[colFirstDayNr]), ToInteger(edited[colLastDayNr]), true);
        } catch (const EPlovaError &error) {
            refuse(error);
        }
    }
    // A refused edit leaves the whole row as it was, so that a day text and
    // its number never disagree.
    if (accepted)
        row = edited;
    return accepted;
}

QString DefaultPatternHint(int column, const QString &nrOfAppls)
{
    if (column >= colCrop && column <= colNrOfAppls)
        return QCoreApplication::translate("defaultpatterns", "<click to edit>");
    if (column == colFirstDay || column == colFirstDayNr)
        return QCoreApplication::translate("defaultpatterns", "default is 2 weeks before emergence date");
    if (column == colLastDay || column == colLastDayNr)
        return nrOfAppls.trimmed().toInt() > 1
                   ? QCoreApplication::translate("defaultpatterns", "default is 2 weeks before harvest day")
                   : QCoreApplication::translate("defaultpatterns", "default is 30 days after first day.");
    return QString();
}

bool IsSameDefaultPattern(const TDefaultItem &first, const TDefaultItem &second)
{
    return first.SubstanceGUID() == second.SubstanceGUID() && first.CropID() == second.CropID()
           && first.LocationID() == second.LocationID() && first.NrInSeason() == second.NrInSeason();
}

int FirstRepeatedDefaultPattern(const std::vector<TDefaultItem> &patterns)
{
    for (size_t later = 1; later < patterns.size(); ++later)
        for (size_t earlier = 0; earlier < later; ++earlier)
            if (IsSameDefaultPattern(patterns[earlier], patterns[later]))
                return int(later);
    return -1;
}

TDefaultItem DefaultPatternOfRow(const QStringList &row, const QString &substanceGUID)
{
    TDefaultItem pattern;
    pattern.SetSubstanceGUID(substanceGUID);
    pattern.SetCropName(row[colCrop]);
    pattern.SetCropID(dmPlovaADO->Reference().GetCropID(row[colCrop]));
    pattern.SetNrInSeason(row[colNrInSeason]);
    pattern.SetLocation(row[colScenario]);
    pattern.SetLocationID(dmPlovaADO->Reference().GetLocationID(row[colScenario]));
    pattern.SetMethod(row[colMethod]);
    pattern.SetMethodID(dmPlovaADO->Reference().GetMethodID(row[colMethod]));
    pattern.SetNrOfAppls(ToInteger(row[colNrOfAppls]));
    pattern.SetFirstDayInYearApplication(ToInteger(row[colFirstDayNr]));
    pattern.SetLastDayInYearApplication(ToInteger(row[colLastDayNr]));
    pattern.SetMinimumIntervalBetweenApplications(ToInteger(row[colMinInterval]));
    return pattern;
}

int SaveDefaultPatterns(const QString &substanceGUID, const QVector<QStringList> &rows)
{
    std::vector<TDefaultItem> patterns;
    std::vector<int> gridRows;
    for (int row = 0; row < rows.size(); ++row) {
        if (rows[row].value(colCrop).isEmpty())
            continue;
        patterns.push_back(DefaultPatternOfRow(rows[row], substanceGUID));
        gridRows.push_back(row + 1);
    }
    const int repeated = FirstRepeatedDefaultPattern(patterns);
    if (repeated >= 0)
        throw EPlovaError(
            QCoreApplication::translate("defaultpatterns", "Default pattern in row %1 is not unique")
                .arg(gridRows[repeated]));

    TDbTransaction transaction(*dmPlovaADO);
    dmPlovaADO->Defaults().RemoveDefaults(substanceGUID);
    for (const TDefaultItem &pattern : patterns)
        dmPlovaADO->Defaults().InsertDefault(pattern);
    transaction.Commit();
    return int(patterns.size());
}
