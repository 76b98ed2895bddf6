// The KAVREN input: run columns per kind of run, applications with their
// rounded drift, the correction-factor rows of stream runs, replacement on a
// second export, the all-or-nothing rule and the correction-factor formula.
//
// Projects are stored through the data module and read back, as the export
// gets them. Expected drift and correction factors were worked out with
// python3 from the formulas and the reference data (not with this code).
#include <export/tkavrenruns.h>

#include <db/tdmplovaado.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <domain/trunapplication.h>
#include <drav_units/dravactivation.h>
#include <drav_units/tdravinterface.h>
#include <util/eplovaerror.h>

#include <support/qstringprinter.h>
#include <support/tplovadatabase.h>
#include <support/tprogressrecorder.h>
#include <support/tscriptedmessages.h>

#include <QDateTime>
#include <QFile>
#include <QList>
#include <QMap>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Stores small projects, runs the KAVREN export on them and reads the changed tables back. The
// fixture extends the substance library and adds a crop with constant drift and a location without
// a period; StoreProject writes the runs and returns the project as loaded from the store, and
// Export hands it to TKavrenRuns. The tests then look at run columns, application rows, correction
// factors, their IDs and the highest IDs kept in SysTables. IDs matter throughout: a test notes or
// plants the highest one before the export and expects new rows to continue from there. The
// formula for the correction factor is tested at the end by direct calls.
const QString cExampleA = QStringLiteral("{6A1D0C2E-0001-4C00-9A00-00000000000A}");
const QString cExampleB = QStringLiteral("{6A1D0C2E-0002-4C00-9A00-00000000000B}");
const QString cExampleBW1 = QStringLiteral("{6A1D0C2E-0002-4C00-9A02-00000000000B}");
// A parent with two water metabolites: one with the parent's half-life and
// reference temperature, one with others.
const QString cExampleK = QStringLiteral("{6A1D0C2E-00AA-4C00-9A00-0000000000AA}");
const QString cExampleKW1 = QStringLiteral("{6A1D0C2E-00AA-4C00-9A01-0000000000AA}");
const QString cExampleKW2 = QStringLiteral("{6A1D0C2E-00AA-4C00-9A02-0000000000AA}");

// Substance columns from MOLMASS up to DT50DSPCRP, as the shipped ExampleB-W1.
const QString cAttributes = QStringLiteral(
    "230.1,20,0.9,30,20,0.0948,0.49,2,2.58,0.7,100,1,False,0,30,2.0E-06,20,22.7,0.43,4.3E-05,"
    "900,20,0.5,50,10");

constexpr int cDitch = 1;     // D1_Ditch, no correction-factor row
constexpr int cStream = 2;    // D1_Stream, 279.2 K, 20 days
constexpr int cPond = 11;     // R1_Pond
constexpr int cR1Stream = 12; // R1_Stream
constexpr int cR2Stream = 13;
constexpr int cR4Stream = 15;
constexpr int cNoPeriod = 20;  // a location added by the tests, with no simulation period
constexpr int cCereals = 1;    // class 1, 0.5 m to the bank
constexpr int cFlatDrift = 90; // a crop whose drift is 2.345678 % at every distance
constexpr int cGroundSpray = 4;
constexpr int cDrainage = 1;
constexpr int cRunoff = 2;

struct TStoredApplication
{
    double Rate;
    int CAMTypeID;
    double Depi;
};

// Filled by position in the tests, so the order of the members counts. What a test leaves out
// becomes the flat-drift crop, first day 100 and one application at rate 1.0.
struct TStoredRun
{
    int RunID;
    int LocationID;
    int LateralEntryTypeID;
    int CropID = cFlatDrift;
    int FirstDay = 100;
    QList<TStoredApplication> Applications = {{1.0, 1, 0.0}};
};

// Reading the whole content leaves the position at the end, so the write appends. A newline goes
// in first when the last line has none; otherwise the new line would run on from it. An empty file
// gets that newline too.
void AppendLine(const QString &fileName, const QString &line)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray content = file.readAll();
    const QByteArray separator = content.endsWith('\n') ? QByteArray() : QByteArrayLiteral("\n");
    file.write(separator + line.toUtf8() + '\n');
}

// Test names from the cases' Name.
template<typename TCase> std::string CaseName(const ::testing::TestParamInfo<TCase> &info)
{
    // GoogleTest puts this into the test's name, so a case name needs letters, digits or
    // underscores and has to be unique within its suite.
    return info.param.Name;
}

TDataSet Query(const QString &sql, const QVariantList &values = {})
{
    return OpenQuery(dmPlovaADO->Database(), sql, values);
}

QVariant Value(const QString &sql, const QVariantList &values = {})
{
    return dmPlovaADO->SelectValue(sql, values);
}

int SysTablesHighest(const QString &table)
{
    return Value(QStringLiteral("SELECT HighestID FROM SysTables WHERE TableName = ?"), {table}).toInt();
}

// The project database with the substance library (the shipped examples
// and ExampleK) and the flat-drift crop.
class TKavrenRunsTest : public ::testing::Test
{
protected:
    // The library files are installed, then extended, and ActivateDrav is called after that, so
    // the added substances are in the folder when it is activated. The crop, regression and
    // location rows go into the database of this fixture.
    TKavrenRunsTest()
    {
        FDatabase.Folder.InstallSubstanceLibrary();
        // The tail ",10,20" gives a half-life of 10 days at 20 degrees C. ExampleK-W1 below has
        // the same tail, ExampleK-W2 has 5 days at 25 degrees C.
        AppendLine(FDatabase.Folder.File(QStringLiteral("Substances.csv")),
                   cExampleK + QStringLiteral(",ExampleK,Example K,") + cAttributes
                       + QStringLiteral(",10,20"));
        AppendLine(FDatabase.Folder.File(QStringLiteral("Metabolites.csv")),
                   cExampleK + QStringLiteral(",2,0.2,") + cExampleKW1 + QStringLiteral(",ExampleK-W1,W1,")
                       + cAttributes + QStringLiteral(",10,20"));
        AppendLine(FDatabase.Folder.File(QStringLiteral("Metabolites.csv")),
                   cExampleK + QStringLiteral(",2,0.2,") + cExampleKW2 + QStringLiteral(",ExampleK-W2,W2,")
                       + cAttributes + QStringLiteral(",5,25"));
        TDRAVInterface::CreateSingleton(QStringLiteral("."));
        TNotices notices;
        dmPlovaADO->iDrav = ActivateDrav(FDatabase.Folder.Path(), notices);
        notices.Show();

        // Exponent 0: the deposition is A over any water surface.
        dmPlovaADO->Execute(QStringLiteral(
            "INSERT INTO OrbikCrops (CropID, Caption, Dir_Name, GanzelmeierID, DistanceCropBank, CropNr, "
            "AirBlast) VALUES (90, 'Flat drift', 'flat_drift', 9, 0.5, 0, 'NO')"));
        // One row per number of applications. The tests on this crop use one or two, and both must
        // find the same curve.
        for (int n = 1; n <= 2; ++n)
            dmPlovaADO->Execute(
                QStringLiteral("INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, "
                               "ParamA, ParamB, ParamC, ParamD, DistanceChange) "
                               "VALUES (9, ?, 2.345678, 0, 2.345678, 0, 1000)"),
                {n});
        // Shares water layer 1 and meteo station 1, so it can be exported as a ditch although no
        // simulation period belongs to it.
        dmPlovaADO->Execute(
            QStringLiteral("INSERT INTO Locations (LocationID, Caption, Locked, MeteoStationID, "
                           "WaterLayerID) VALUES (20, 'D9_Ditch', 'YES', 1, 1)"));
    }

    // Stores a project of `substanceGUID` with these runs and reads it back.
    std::unique_ptr<TProject> StoreProject(const QString &substanceGUID, const QList<TStoredRun> &runs)
    {
        const QDateTime now = QDateTime::currentDateTime();
        const int projectID = dmPlovaADO->Projects().InsertProject(QStringLiteral("Kavren"), QString(),
                                                                   QString(), QString(), now, now);
        EXPECT_GT(projectID, 0);
        for (const TStoredRun &stored : runs) {
            // Each stored run gets a scheme of its own, numbered after the last one in the store.
            // The scheme is inserted before the applications and the run that refer to it.
            const int schemeID = dmPlovaADO->GetLastApplicationSchemesID() + 1;
            dmPlovaADO->Projects().InsertApplicationScheme(schemeID, QStringLiteral("scheme"), true);
            for (int i = 0; i < stored.Applications.size(); ++i) {
                // Applications are numbered from 1 within their scheme.
                TRunApplication application(i + 1);
                application.Rate = stored.Applications[i].Rate;
                application.CAMTypeID = stored.Applications[i].CAMTypeID;
                application.Depi = stored.Applications[i].Depi;
                application.ApplicationMethodID = cGroundSpray;
                // The last ID is asked for again on each pass, so the row just inserted is
                // counted.
                dmPlovaADO->Projects().InsertAbsoluteApplications(dmPlovaADO->GetLastApplicationID() + 1,
                                                                  schemeID, application);
            }
            // The window runs for 60 days from the first day, so FirstDay = 100 gives 100 to 160.
            dmPlovaADO->Projects().InsertRun(
                stored.RunID, QStringLiteral("run"), projectID, stored.LocationID, stored.LateralEntryTypeID,
                substanceGUID, QString(), stored.CropID, schemeID, now, now, QString(), cDefaultDescription,
                true, QStringLiteral("1st"), stored.FirstDay, stored.FirstDay + 60, 7, true);
            dmPlovaADO->Projects().InsertRunStatus(stored.RunID);
        }
        // Loads the project from the rows just written, as the export would get it; the objects
        // built above are not reused.
        auto project = dmPlovaADO->Projects().GetProject(projectID);
        EXPECT_TRUE(project);
        return project;
    }

    void Export(const TProject &project) { TKavrenRuns::UpdateKAVRENRuns(project, FProgress.Factory()); }

    static int SchemeOf(int runID)
    {
        return Value(QStringLiteral("SELECT ApplicationSchemeID FROM Runs WHERE RunID = ?"), {runID}).toInt();
    }

    // New rows are numbered above every ID in use or reserved: IDs of
    // removed rows are not given again.
    static int HighestApplicationIDInUse()
    {
        // Call it before the export: the export removes the old rows of a scheme, and the highest
        // ID may be among them.
        return Value(QStringLiteral("SELECT max(AbsoluteApplicationID) FROM AbsoluteApplications")).toInt();
    }

    // CFID per metabolite GUID of the run's correction-factor rows.
    static QMap<QString, double> CorrectionFactors(int runID)
    {
        // A second row for the same metabolite would replace the first in this map. CFIDs lists
        // the rows one by one and so reveals duplicates.
        QMap<QString, double> factors;
        TDataSet rows = Query(QStringLiteral("SELECT SUBSTANCEGUID, CORRECTIONFACTOR FROM "
                                             "CFMETABOLITEUPSTREAMCATCHMENT WHERE RUNID = ?"),
                              {runID});
        for (rows.First(); !rows.Eof(); rows.Next())
            factors.insert(rows.Field(0).toString(), rows.Field(1).toDouble());
        return factors;
    }

    // Ordered by ID, so the result can be compared with an ascending list.
    static QList<int> CFIDs(int runID)
    {
        QList<int> ids;
        TDataSet rows = Query(
            QStringLiteral("SELECT CFID FROM CFMETABOLITEUPSTREAMCATCHMENT WHERE RUNID = ? ORDER BY CFID"),
            {runID});
        for (rows.First(); !rows.Eof(); rows.Next())
            ids << rows.Field(0).toInt();
        return ids;
    }

    // Every application and correction-factor row (without their IDs, which
    // a new export gives anew) and the two table sizes.
    static QStringList KavrenContent()
    {
        QStringList content;
        // The two counts cover the whole tables. The application query keeps to run IDs above 100,
        // which are the ones the tests store.
        const QStringList queries{
            QStringLiteral("SELECT count(*) FROM AbsoluteApplications"),
            QStringLiteral("SELECT count(*) FROM CFMETABOLITEUPSTREAMCATCHMENT"),
            QStringLiteral("SELECT r.RunID, a.ApplicationNr, a.Rate, a.DriftPerc FROM Runs r JOIN "
                           "AbsoluteApplications a ON a.ApplicationsSchemeID = r.ApplicationSchemeID "
                           "WHERE r.RunID > 100 ORDER BY 1, 2"),
            QStringLiteral("SELECT RUNID, SUBSTANCEGUID, CORRECTIONFACTOR FROM CFMETABOLITEUPSTREAMCATCHMENT "
                           "ORDER BY 1, 2")};
        for (const QString &sql : queries) {
            TDataSet rows = Query(sql);
            for (rows.First(); !rows.Eof(); rows.Next()) {
                QStringList fields;
                for (int i = 0; i < rows.FieldCount(); ++i)
                    fields << rows.Field(i).toString();
                content << fields.join(QLatin1Char('|'));
            }
        }
        return content;
    }

    static void InsertCorrectionFactorRow(int CFID, int runID)
    {
        // Writes the fixed factor 0.5, which none of the expected results has, so a row that
        // should have been replaced is recognisable.
        dmPlovaADO->Kavren().InsertCFUpstreamCatchment(CFID, runID, cExampleBW1, 0.5);
    }

    TPlovaDatabase FDatabase;
    TScriptedMessages::TGuard FMessages;
    TProgressRecorder FProgress;
};

// ---- Run columns ----

struct TColumnCase
{
    const char *Name;
    int LocationID;
    int LateralEntryTypeID;
    int FirstDay;
    int OptLatEntryModel;
    // Built from the run ID padded to five digits: run 101 gives macro00101_p.m2t for drainage and
    // 00101-C1.p2t for runoff.
    QString LatEntryFile;
    double EndDistanceEntries;
    double RatioInfiltration;
    // Decides whether the upstream columns are expected to change; see the two checks that use it.
    bool Stream;
    // An invalid date stands for a column that must end up null.
    QDate StartDate;
    QDate EndDate;
};

void PrintTo(const TColumnCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TKavrenColumnsTest : public TKavrenRunsTest, public ::testing::WithParamInterface<TColumnCase>
{
};

TEST_P(TKavrenColumnsTest, run_row_gets_the_kavren_settings_of_its_kind_of_run)
{
    const TColumnCase &c = GetParam();
    const auto project = StoreProject(
        cExampleA, {TStoredRun{101, c.LocationID, c.LateralEntryTypeID, cFlatDrift, c.FirstDay}});
    // Stored values that only a stream run may change, and a stale period.
    dmPlovaADO->Execute(
        QStringLiteral("UPDATE Runs SET RatioUpstreamBound = 0.7, optInputUpstreamBound = 'no', "
                       "StartDate = '2001-01-01', EndDate = '2001-12-31' WHERE RunID = 101"));

    Export(*project);

    const TDataSet row = Query(QStringLiteral("SELECT * FROM Runs WHERE RunID = 101"));
    // The field checks need a row to read from.
    ASSERT_FALSE(row.Eof());
    const auto field = [&](const char *name) {
        return row.FieldByName(QString::fromLatin1(name));
    };
    EXPECT_EQ(field("OptLatEntryModel").toInt(), c.OptLatEntryModel);
    EXPECT_EQ(field("LatEntryFile").toString(), c.LatEntryFile);
    EXPECT_DOUBLE_EQ(field("EndDistanceEntries").toDouble(), c.EndDistanceEntries);
    EXPECT_DOUBLE_EQ(field("RatioInfiltration").toDouble(), c.RatioInfiltration);
    // The export sets 0.2 and YES for a stream. Elsewhere the 0.7 and "no" planted above have to
    // survive.
    EXPECT_DOUBLE_EQ(field("RatioUpstreamBound").toDouble(), c.Stream ? 0.2 : 0.7);
    EXPECT_EQ(field("optInputUpstreamBound").toString(),
              c.Stream ? QStringLiteral("YES") : QStringLiteral("no"));
    // Without a period the planted dates of 2001 must be cleared. Keeping them would give the run
    // a period that is not its own.
    EXPECT_EQ(field("StartDate").toDateTime(),
              c.StartDate.isValid() ? c.StartDate.startOfDay() : QDateTime());
    EXPECT_EQ(field("EndDate").toDateTime(), c.EndDate.isValid() ? c.EndDate.startOfDay() : QDateTime());

    EXPECT_EQ(field("OptTimStp").toInt(), 1);
    EXPECT_DOUBLE_EQ(field("TimestepSediment").toDouble(), 1800.0);
    EXPECT_DOUBLE_EQ(field("TimStpWat").toDouble(), 1800.0);
    EXPECT_DOUBLE_EQ(field("TimestepHydrology").toDouble(), 600.0);
    EXPECT_EQ(field("OptSimHydrology").toInt(), 2);
    EXPECT_EQ(field("OptDelTimPrn").toInt(), 1);
    EXPECT_EQ(field("OptLoadingHourDay").toInt(), 1);
    // A null column also converts to 0.0, so the null check is what shows that a zero was really
    // written. StartDistanceEntries below is treated the same way.
    EXPECT_FALSE(field("InitialConcWL").isNull());
    EXPECT_DOUBLE_EQ(field("InitialConcWL").toDouble(), 0.0);
    EXPECT_EQ(field("nrOfHydrologyCurves").toInt(), 1);
    EXPECT_DOUBLE_EQ(field("ThicknessSedimentOutput").toDouble(), 0.05);
    EXPECT_FALSE(field("StartDistanceEntries").isNull());
    EXPECT_DOUBLE_EQ(field("StartDistanceEntries").toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(field("ThicknessSedEroAdded").toDouble(), 0.01);
    EXPECT_DOUBLE_EQ(field("FraMetForDraRnfUps").toDouble(), 1.0);

    // Runs of other projects are left alone.
    EXPECT_TRUE(Value(QStringLiteral("SELECT OptTimStp FROM Runs WHERE RunID = 1")).isNull());
}

// The first day helps to choose the runoff period. In a common year day 152 is 1 June and day 274
// is 1 October, and the expected simulations start on those dates; day 100 in April goes with a
// start on 1 March. These runoff periods last twelve months, the drainage ones sixteen.
INSTANTIATE_TEST_SUITE_P(
    Runs, TKavrenColumnsTest,
    ::testing::Values(TColumnCase{"drainage_ditch", cDitch, cDrainage, 100, 2, "macro00101_p.m2t", 100, 0,
                                  false, QDate(1982, 1, 1), QDate(1983, 4, 30)},
                      TColumnCase{"runoff_R1_pond", cPond, cRunoff, 100, 3, "00101-C1.p2t", 30, 0.1, false,
                                  QDate(1984, 3, 1), QDate(1985, 2, 28)},
                      TColumnCase{"drainage_stream", cStream, cDrainage, 100, 2, "macro00101_p.m2t", 100, 0,
                                  true, QDate(1982, 1, 1), QDate(1983, 4, 30)},
                      TColumnCase{"runoff_R2_stream_summer", cR2Stream, cRunoff, 152, 3, "00101-C1.p2t", 100,
                                  0.03, true, QDate(1989, 6, 1), QDate(1990, 5, 31)},
                      TColumnCase{"runoff_R4_stream_autumn", cR4Stream, cRunoff, 274, 3, "00101-C1.p2t", 100,
                                  0.1, true, QDate(1979, 10, 1), QDate(1980, 9, 30)},
                      TColumnCase{"location_without_period", cNoPeriod, cDrainage, 100, 2, "macro00101_p.m2t",
                                  100, 0, false, QDate(), QDate()}),
    CaseName<TColumnCase>);

// ---- Applications ----

struct TDriftCase
{
    const char *Name;
    int LocationID;
    int CropID;
    QList<TStoredApplication> Applications;
    // One value for all applications of the case, in per cent and rounded to three decimals.
    double DriftPerc;
};

void PrintTo(const TDriftCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TKavrenApplicationsTest : public TKavrenRunsTest, public ::testing::WithParamInterface<TDriftCase>
{
};

TEST_P(TKavrenApplicationsTest, scheme_rows_are_rewritten_with_the_rounded_drift)
{
    const TDriftCase &c = GetParam();
    const auto project
        = StoreProject(cExampleA, {TStoredRun{101, c.LocationID, cDrainage, c.CropID, 100, c.Applications}});
    const int schemeID = SchemeOf(101);
    // Read before the export, because the rows it counts are about to be replaced.
    const int highestInUse = HighestApplicationIDInUse();
    Export(*project);

    TDataSet rows
        = Query(QStringLiteral("SELECT AbsoluteApplicationID, ApplicationNr, Rate, OrbikPrzmCAMTypeID, "
                               "OrbikPrzmApplicationMethodID, OrbikPrzmDepi, DriftPerc "
                               "FROM AbsoluteApplications WHERE ApplicationsSchemeID = ? "
                               "ORDER BY ApplicationNr"),
                {schemeID});
    // Must hold before the loop, which steps through the rows and the expected applications
    // together.
    ASSERT_EQ(rows.RecordCount(), c.Applications.size());
    for (int i = 0; i < c.Applications.size(); ++i, rows.Next()) {
        SCOPED_TRACE(i + 1);
        // The old rows are gone by now, yet the new IDs start above them instead of taking their
        // place.
        EXPECT_EQ(rows.Field(0).toInt(), highestInUse + i + 1);
        EXPECT_EQ(rows.Field(1).toInt(), i + 1);
        EXPECT_DOUBLE_EQ(rows.Field(2).toDouble(), c.Applications[i].Rate);
        EXPECT_EQ(rows.Field(3).toInt(), c.Applications[i].CAMTypeID);
        EXPECT_EQ(rows.Field(4).toInt(), cGroundSpray);
        EXPECT_DOUBLE_EQ(rows.Field(5).toDouble(), c.Applications[i].Depi);
        EXPECT_DOUBLE_EQ(rows.Field(6).toDouble(), c.DriftPerc);
    }
    // The KAVREN shell numbers its own rows from SysTables: it holds the highest in use.
    EXPECT_EQ(SysTablesHighest(QStringLiteral("ABSOLUTEAPPLICATIONS")),
              Value(QStringLiteral("SELECT max(AbsoluteApplicationID) FROM AbsoluteApplications")).toInt());
}

INSTANTIATE_TEST_SUITE_P(
    Drift, TKavrenApplicationsTest,
    ::testing::Values(
        TDriftCase{"flat_on_ditch", cDitch, cFlatDrift, {{0.5, 1, 0.0}, {1.5, 4, 4.0}}, 2.346},
        TDriftCase{"flat_on_stream_times_1_2", cStream, cFlatDrift, {{0.5, 1, 0.0}, {1.5, 4, 4.0}}, 2.815},
        // Mean of 2.7593 x^-0.9778 over 1-2 m and 1.5-2.5 m.
        TDriftCase{"cereals_on_ditch", cDitch, cCereals, {{1.0, 2, 0.0}}, 1.927},
        TDriftCase{"cereals_on_stream", cStream, cCereals, {{1.0, 2, 0.0}}, 1.716}),
    CaseName<TDriftCase>);

// A run whose applications have two methods is in the project once per
// method, under one scheme: its second pass replaces the rows of its first.
TEST_F(TKavrenRunsTest, run_listed_once_per_method_keeps_one_set_of_scheme_rows_numbered_on)
{
    const auto stored = StoreProject(
        cExampleA, {TStoredRun{101, cDitch, cDrainage, cFlatDrift, 100, {{0.5, 1, 0.0}, {1.5, 1, 0.0}}}});
    const int schemeID = SchemeOf(101);
    // Gives the second application another method than the ground spray StoreProject used. Loading
    // the project again then lists the run twice.
    dmPlovaADO->Execute(QStringLiteral("UPDATE AbsoluteApplications SET OrbikPrzmApplicationMethodID = 3 "
                                       "WHERE ApplicationsSchemeID = ? AND ApplicationNr = 2"),
                        {schemeID});
    const auto project = dmPlovaADO->Projects().GetProject(stored->ID);
    ASSERT_TRUE(project);
    ASSERT_EQ(project->Runs->size(), 2);
    // Taken after the change of method and before the export, so it is the number from which both
    // passes continue.
    const int highestInUse = HighestApplicationIDInUse();

    Export(*project);

    // The scheme of the last listed run is the one written last, so its size is the number of rows
    // that should remain.
    const int count
        = project->Runs->getItemAs<TRun>(project->Runs->getLastIndex())->ApplicationScheme->GetCount();
    TDataSet rows
        = Query(QStringLiteral("SELECT AbsoluteApplicationID, ApplicationNr FROM AbsoluteApplications "
                               "WHERE ApplicationsSchemeID = ? ORDER BY AbsoluteApplicationID"),
                {schemeID});
    ASSERT_EQ(rows.RecordCount(), count);
    for (int i = 0; i < count; ++i, rows.Next()) {
        // The IDs follow directly on the highest one before the export: the rows of the first pass
        // leave no gap behind.
        EXPECT_EQ(rows.Field(0).toInt(), highestInUse + i + 1);
        EXPECT_EQ(rows.Field(1).toInt(), i + 1);
    }
    EXPECT_EQ(SysTablesHighest(QStringLiteral("ABSOLUTEAPPLICATIONS")), highestInUse + count);
}

// ---- Correction factors ----

struct TFactorCase
{
    const char *Name;
    QString SubstanceGUID;
    // Keyed by metabolite GUID, rounded to three decimals. For ExampleK-W1 a half-life of 10 days
    // at 20 degrees C slows to a rate of about 0.01814 per day at 279.2 K. After 20 days k * t *
    // exp(-k * t) is 0.3628 * 0.6958, which gives 0.252.
    QMap<QString, double> Factors;
};

void PrintTo(const TFactorCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TKavrenFactorsTest : public TKavrenRunsTest, public ::testing::WithParamInterface<TFactorCase>
{
};

TEST_P(TKavrenFactorsTest, stream_run_gets_a_row_per_water_metabolite_numbered_on)
{
    const TFactorCase &c = GetParam();
    const auto project = StoreProject(c.SubstanceGUID, {TStoredRun{101, cStream, cDrainage}});
    InsertCorrectionFactorRow(7, 3); // of another run: numbering goes on from it
    // An earlier row of the exported run, with a lower ID than the other run's. It has to
    // disappear, and its 5 must not be used again.
    InsertCorrectionFactorRow(5, 101);

    Export(*project);

    // Exact comparison of doubles, which works because the stored factors are rounded.
    EXPECT_EQ(CorrectionFactors(101), c.Factors);
    QList<int> expectedIDs;
    for (int i = 1; i <= c.Factors.size(); ++i)
        expectedIDs << 7 + i;
    EXPECT_EQ(CFIDs(101), expectedIDs);
    // For the substance without water metabolites nothing is added, and the highest ID stays at
    // the 7 of run 3.
    EXPECT_EQ(SysTablesHighest(QStringLiteral("CFMETABOLITEUPSTREAMCATCHMENT")), 7 + c.Factors.size());
    // The row of a run outside the project is neither removed nor renumbered.
    EXPECT_EQ(CFIDs(3), QList<int>{7});
}

// D1_Stream: 279.2 K, 20 days.
INSTANTIATE_TEST_SUITE_P(
    Substances, TKavrenFactorsTest,
    ::testing::Values(
        TFactorCase{"one_water_metabolite", cExampleB, {{cExampleBW1, 0.109}}},
        TFactorCase{"equal_half_life_and_another", cExampleK, {{cExampleKW1, 0.252}, {cExampleKW2, 0.240}}},
        TFactorCase{"no_water_metabolite", cExampleA, {}}),
    CaseName<TFactorCase>);

// The numbering is read once per export and must follow each run's delete:
// here the first run's old row is the highest, the next highest another run's.
TEST_F(TKavrenRunsTest, correction_factors_are_numbered_above_every_id_in_use)
{
    const auto project
        = StoreProject(cExampleK, {TStoredRun{101, cStream, cDrainage}, TStoredRun{102, cR1Stream, cRunoff}});
    InsertCorrectionFactorRow(4, 3);
    // The highest ID belongs to a run whose rows are deleted first. Counting only what is left
    // would continue from 4 and give 5; the expected numbering goes on from 9.
    InsertCorrectionFactorRow(9, 101);

    Export(*project);

    EXPECT_EQ(CFIDs(3), QList<int>{4});
    EXPECT_EQ(CFIDs(101), (QList<int>{10, 11}));
    // Continues after the two rows of run 101, so the counter is carried from run to run within
    // one export.
    EXPECT_EQ(CFIDs(102), (QList<int>{12, 13}));
    EXPECT_EQ(SysTablesHighest(QStringLiteral("CFMETABOLITEUPSTREAMCATCHMENT")), 13);
}

// A ditch and a pond: neither has an upstream catchment, so rows from an earlier export are
// deleted and nothing takes their place, even though the substance has a water metabolite.
TEST_F(TKavrenRunsTest, runs_off_streams_lose_their_earlier_correction_factors_and_get_none)
{
    const auto project
        = StoreProject(cExampleB, {TStoredRun{101, cDitch, cDrainage}, TStoredRun{102, cPond, cRunoff}});
    InsertCorrectionFactorRow(1, 101);
    InsertCorrectionFactorRow(2, 102);
    InsertCorrectionFactorRow(3, 3);
    // Brings SysTables in line with the planted rows, so that the 3 expected at the end is right
    // both before and after the export.
    dmPlovaADO->UpdateCFUpstreamCatchmentInSysTables(3);

    Export(*project);

    EXPECT_TRUE(CFIDs(101).isEmpty());
    EXPECT_TRUE(CFIDs(102).isEmpty());
    EXPECT_EQ(CFIDs(3), QList<int>{3});
    EXPECT_EQ(SysTablesHighest(QStringLiteral("CFMETABOLITEUPSTREAMCATCHMENT")), 3);
}

// ---- The whole step ----

TEST_F(TKavrenRunsTest, export_marks_the_project_and_shows_one_progress_step_per_run)
{
    const auto project
        = StoreProject(cExampleB, {TStoredRun{101, cDitch, cDrainage}, TStoredRun{102, cStream, cDrainage},
                                   TStoredRun{103, cPond, cRunoff}});
    // Runs left out of the export are prepared too.
    project->GetRun(102)->SelectedForExport = false;

    Export(*project);

    EXPECT_EQ(
        Value(QStringLiteral("SELECT Exported FROM Projects WHERE ProjectID = ?"), {project->ID}).toString(),
        QStringLiteral("YES"));
    // OptTimStp is one of the columns the export sets, so counting it shows how many runs were
    // prepared, the deselected one included.
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM Runs WHERE ProjectID = ? AND OptTimStp = 1"),
                    {project->ID})
                  .toInt(),
              3);
    // Checked first because the record is taken from the front of this list.
    ASSERT_EQ(FProgress.Records().size(), 1u);
    const TProgressRecord &record = *FProgress.Records().front();
    EXPECT_EQ(record.Comment, QStringLiteral("Preparing database for KAVREN"));
    // Count is the number of steps announced and Steps the number taken; both must equal the three
    // runs.
    EXPECT_EQ(record.Count, 3);
    EXPECT_EQ(record.Steps, 3);
    EXPECT_TRUE(record.Started);
    EXPECT_TRUE(record.Stopped);
}

TEST_F(TKavrenRunsTest, second_export_replaces_applications_and_correction_factors)
{
    const auto project = StoreProject(
        cExampleK, {TStoredRun{101, cStream, cDrainage, cFlatDrift, 100, {{0.5, 1, 0.0}, {1.5, 1, 0.0}}},
                    TStoredRun{102, cR1Stream, cRunoff}});
    Export(*project);
    const QStringList first = KavrenContent();
    // Two table counts, three applications (two for run 101, one for run 102) and two metabolite
    // rows for each of the two stream runs. This makes sure there is something to compare.
    ASSERT_EQ(first.size(), 2 + 3 + 2 + 2);

    Export(*project);

    // The counts in the content would give away rows that were added instead of replaced.
    EXPECT_EQ(KavrenContent(), first);
}

struct TMissingRowCase
{
    const char *Name;
    // Alters the loaded project in memory so that it no longer matches the store.
    std::function<void(TProject &)> Break;
    QString Message;
};

void PrintTo(const TMissingRowCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TKavrenMissingRowTest : public TKavrenRunsTest, public ::testing::WithParamInterface<TMissingRowCase>
{
};

TEST_P(TKavrenMissingRowTest, missing_row_raises_and_leaves_the_database_as_it_was)
{
    const auto project = StoreProject(cExampleB, {TStoredRun{101, cStream, cDrainage}});
    GetParam().Break(*project);
    // Taken right before the export, over the user tables as a whole, so a change left behind in
    // any of them is noticed.
    const QStringList before = TPlovaDatabase::UserTableContents();

    try {
        Export(*project);
        // Reached when Export returns normally. FAIL records the failure and leaves the test, so
        // the comparison at the end is skipped.
        FAIL() << "no error";
    } catch (const EPlovaError &error) {
        EXPECT_EQ(error.Message(), GetParam().Message);
    }
    // Run 101 was already processed when the error came up; equal contents mean that its changes
    // were undone as well.
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), before);
}

// The missing row comes after a run that was written.
INSTANTIATE_TEST_SUITE_P(
    Rows, TKavrenMissingRowTest,
    ::testing::Values(
        TMissingRowCase{"run",
                        [](TProject &project) {
                            // Appended behind run 101, so the export meets it second. RunID 999
                            // has no row in Runs, and release() passes the object on to the list.
                            auto missing = std::make_unique<TRun>(dmPlovaADO->iDrav);
                            missing->RunID = 999;
                            project.Runs->add(missing.release());
                        },
                        QStringLiteral("Run with RunID 999 of project \"Kavren\" is no longer in "
                                       "the store: another user may have removed it. Reload the "
                                       "project and export it again.")},
        TMissingRowCase{"project", [](TProject &project) { project.ID = 4242; },
                        QStringLiteral("Project with ProjectID 4242 not found in table Projects")}),
    CaseName<TMissingRowCase>);

// ---- The correction-factor formula ----

struct TFormulaCase
{
    const char *Name;
    // In kelvin, as are the two reference temperatures below.
    double Temperature;
    // In days, like the half-lives: the time over which the metabolite can form and decay in the
    // catchment.
    int Tcons;
    double MetabTref;
    double MetabDT50;
    double ParentTref;
    double ParentDT50;
    double CF;
};

void PrintTo(const TFormulaCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TCorrectionFactorFormulaTest : public ::testing::TestWithParam<TFormulaCase>
{
protected:
    // Needed although no test names it: constructing it prepares the store that dmPlovaADO works
    // on.
    TPlovaDatabase FDatabase;
};

TEST_P(TCorrectionFactorFormulaTest, factor_follows_the_catchment_of_the_water_layer)
{
    const TFormulaCase &c = GetParam();
    // Water layer 12 is the one behind cR1Stream, so the call below picks up the temperature and
    // time set here.
    dmPlovaADO->Execute(
        QStringLiteral("UPDATE CorrectionFactor SET TEMPERATURE = ?, TCONS = ? WHERE WaterLayerID = 12"),
        {c.Temperature, c.Tcons});
    EXPECT_NEAR(TKavrenRuns::lfCalculateCF(cR1Stream, c.MetabTref, c.MetabDT50, c.ParentTref, c.ParentDT50),
                c.CF, 1e-12);
}

// With equal half-lives both rates are the same, and a formula that divides by their difference
// would be 0/0. The expected value is then k * t * exp(-k * t): 30 days at 293.15 K slow to k =
// 0.00883 per day at 283 K, so after 5 days 0.0441 * 0.9568 gives 0.0422.
INSTANTIATE_TEST_SUITE_P(
    Formula, TCorrectionFactorFormulaTest,
    ::testing::Values(
        // tmax = 137.8 days before the time constant.
        TFormulaCase{"peak_before_time_constant", 283.0, 100, 293.15, 45, 293.15, 30, 0.4245254320586466},
        TFormulaCase{"time_constant_before_peak", 283.0, 5, 293.15, 45, 293.15, 30, 0.04253637989823455},
        TFormulaCase{"equal_half_lives_at_peak", 283.0, 100, 293.15, 30, 293.15, 30, 0.3651415489235291},
        TFormulaCase{"equal_half_lives_at_time_constant", 283.0, 5, 293.15, 30, 293.15, 30,
                     0.042224327460767735},
        TFormulaCase{"other_reference_temperatures", 290.0, 30, 298.15, 12, 288.15, 60, 0.22369659431796157}),
    CaseName<TFormulaCase>);

// Two different outcomes are kept apart: a location whose water layer has no catchment row gives
// the factor 0, while a half-life of zero for either substance raises an error, as no rate can be
// derived from it.
TEST(TCorrectionFactorFormulaEdgeTest, water_layer_without_catchment_data_gives_zero_and_zero_half_life_fails)
{
    TPlovaDatabase database;
    EXPECT_EQ(TKavrenRuns::lfCalculateCF(cDitch, 293.15, 45, 293.15, 30), 0.0);
    EXPECT_THROW(TKavrenRuns::lfCalculateCF(cR1Stream, 293.15, 45, 293.15, 0), EPlovaError);
    EXPECT_THROW(TKavrenRuns::lfCalculateCF(cR1Stream, 293.15, 0, 293.15, 30), EPlovaError);
}

} // namespace
