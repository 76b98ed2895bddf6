// What the KAVREN shell reads besides the runs: their KAVREN columns, the
// applications with drift and the upstream correction factors of stream
// runs. Failures pass to the caller as EPlovaError; the writes join the
// caller's transaction.
#pragma once

#include <db/ttablechecksum.h>

#include <QDate>
#include <QString>

#include <map>
#include <optional>

class TRunApplication;
class TdmPlovaADO;

class TKavrenTables
{
public:
    explicit TKavrenTables(TdmPlovaADO &module);
    TKavrenTables(const TKavrenTables &) = delete;
    TKavrenTables &operator=(const TKavrenTables &) = delete;

    /// The KAVREN columns of one run row. A null date is stored as NULL; the
    /// upstream-bound pair is written only when both are given.
    struct TKavrenRunColumns
    {
        int OptTimStp = 0;
        double TimestepSediment = 0;
        double TimStpWat = 0;
        double TimestepHydrology = 0;
        int OptSimHydrology = 0;
        int OptLatEntryModel = 0;
        int OptDelTimPrn = 0;
        int OptLoadingHourDay = 0;
        double InitialConcWL = 0;
        int nrOfHydrologyCurves = 0;
        QString LatEntryFile;
        QDate StartDate;
        QDate EndDate;
        double ThicknessSedimentOutput = 0;
        double StartDistanceEntries = 0;
        double EndDistanceEntries = 0;
        std::optional<double> RatioUpstreamBound;
        std::optional<QString> optInputUpstreamBound;
        double RatioInfiltration = 0;
        double ThicknessSedEroAdded = 0;
        double FraMetForDraRnfUps = 0;
    };
    /// Writes `columns` into the run's row; false when there is no such row.
    bool UpdateKAVRENRunColumns(int aRunID, const TKavrenRunColumns &columns);
    /// Deletes every application row of the scheme; the rows deleted.
    int DeleteSchemeApplications(int aSchemeID);
    /// By scheme of the project's runs that has application rows, the highest of their IDs.
    std::map<int, int> GetSchemeApplicationHighestIDs(int aProjectID);
    /// Inserts `Appl` as application `aID`, number `aApplicationNr` of the
    /// scheme, with the drift percentage `aDriftPerc`.
    void InsertKAVRENApplication(int aID, int aApplicationNr, int aSchemeID, const TRunApplication &Appl,
                                 double aDriftPerc);
    /// Deletes the run's correction-factor rows; the rows deleted.
    int DeleteCFUpstreamCatchment(int aRunID);
    /// By run of the project that has correction-factor rows, the highest of their CFIDs.
    std::map<int, int> GetRunCFUpstreamCatchmentHighestIDs(int aProjectID);
    void InsertCFUpstreamCatchment(int aCFID, int aRunID, const QString &aSubstanceGUID,
                                   double aCorrectionFactor);
    /// Sets Exported "YES"; false when the project is not stored.
    bool SetProjectExported(int aProjectID);
    /// Records the reference-data version the project's export rests on.
    void SetProjectExportedReferenceData(int aProjectID, int aVersion);
    /// The project's rows the export writes for KAVREN, a checksum per table
    /// (Runs: the KAVREN columns; AbsoluteApplications and the correction
    /// factors without their allocated IDs, which another export renumbers).
    TTableChecksums KavrenRowChecksums(int aProjectID);
    /// TEMPERATURE (K) and TCONS (days) of the CorrectionFactor row of the
    /// location's water layer, the last one read when there are several.
    /// False, with both unchanged, when there is none.
    bool GetCorrectionFactors(int aLocationID, double &aTemperature, int &aTcons);

private:
    TdmPlovaADO &FModule;
};
