// One stored default application pattern of a substance, as the defaults
// editor loads, edits and saves it. Starts empty; the owner fills it.
#pragma once

#include <QString>

// Plain value holder for one default application pattern: every setter stores what it is given,
// without checks, and every getter returns it. Numbers start at 0 and texts empty, so an unfilled
// item can be told only by those values. Identifiers and their names are independent fields that
// the owner has to keep in step.
class TDefaultItem
{
public:
    const QString &SubstanceGUID() const { return FSubstanceGUID; }
    void SetSubstanceGUID(const QString &value) { FSubstanceGUID = value; }
    int CropID() const { return FCropID; }
    // Leaves CropName as it was; the caller sets both when the crop changes.
    void SetCropID(int value) { FCropID = value; }
    const QString &CropName() const { return FCropName; }
    void SetCropName(const QString &value) { FCropName = value; }
    /// "1st" or "2nd" crop of the season.
    const QString &NrInSeason() const { return FNrInSeason; }
    void SetNrInSeason(const QString &value) { FNrInSeason = value; }
    int LocationID() const { return FLocationID; }
    void SetLocationID(int value) { FLocationID = value; }
    const QString &Location() const { return FLocation; }
    void SetLocation(const QString &value) { FLocation = value; }
    int MethodID() const { return FMethodID; }
    void SetMethodID(int value) { FMethodID = value; }
    const QString &Method() const { return FMethod; }
    void SetMethod(const QString &value) { FMethod = value; }
    int NrOfAppls() const { return FNrOfAppls; }
    void SetNrOfAppls(int value) { FNrOfAppls = value; }
    /// Day numbers of the application window.
    int FirstDayInYearApplication() const { return FFirstDayInYearApplication; }
    // Not compared with the last day, so the two can be set in either order.
    void SetFirstDayInYearApplication(int value) { FFirstDayInYearApplication = value; }
    int LastDayInYearApplication() const { return FLastDayInYearApplication; }
    void SetLastDayInYearApplication(int value) { FLastDayInYearApplication = value; }
    /// Days.
    int MinimumIntervalBetweenApplications() const { return FMinimumIntervalBetweenApplications; }
    // Kept even when NrOfAppls is 1 or 0; the item does not relate the two.
    void SetMinimumIntervalBetweenApplications(int value) { FMinimumIntervalBetweenApplications = value; }

private:
    QString FSubstanceGUID;
    int FCropID = 0;
    QString FCropName;
    QString FNrInSeason;
    int FLocationID = 0;
    QString FLocation;
    int FMethodID = 0;
    QString FMethod;
    int FNrOfAppls = 0;
    int FFirstDayInYearApplication = 0;
    int FLastDayInYearApplication = 0;
    int FMinimumIntervalBetweenApplications = 0;
};
