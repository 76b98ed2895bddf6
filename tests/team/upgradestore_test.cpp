// plova-batch upgrade-store: a team store of an older schema brought to the
// program's by its administrator with the steps the embedded file gets.
#include "teamstoretest.h"

#include <DBUpdater/tfrmdbupdate.h>
#include <db/treferencedata.h>
#include <db/tsqlscript.h>

#include <support/qstringprinter.h>
#include <support/tpublisheddrift.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace {

// Runs upgrade-store on team stores of different ages and checks the output, the stored version,
// the drift regression rows and the role's rights. PreviousReleaseStore makes an old store by
// taking a current one back to the version just before the published regressions, since every
// store is first created at the program's version. The upgrade is then run as administrator or as
// a user with the role. LateVineDrift shows from the outside whether the program accepts the store
// and which regression rows it works with.
const QString cVersion = QStringLiteral("SELECT DBVERSION FROM SYSDBINFO");

// Adds to the team store fixture a way to build an old store and two ways to look at its
// regressions, through SQL and through a drift calculation.
class TUpgradeStore : public TTeamStoreTest
{
protected:
    /// A team store as the previous release set it up: the version before
    /// the published drift regressions and that release's rows.
    QString PreviousReleaseStore(const QString &name) const
    {
        // This store is complete and current; the scripts that follow remove what later steps add
        // and put back the old rows and version.
        const QString store = FServer.CreateTeamStore(FFolder, name);
        // Nor had it the table of export intents, the reference tables'
        // versions and the projects' reference data or the substances'
        // library states, which later steps add.
        FServer.RunIsql(store, QStringLiteral("DROP TABLE ExportIntents;\nDROP TABLE ReferenceData;\n"
                                              "DROP TABLE SubstanceStates;\nDROP TABLE PendingRunStatus;\n"
                                              "ALTER TABLE Projects DROP ExportedReferenceData;\nCOMMIT;\n"));
        // The old rows replace the current ones completely, so the DELETE comes before the
        // inserts. Version and rows go into one script with a single COMMIT at its end.
        QString script
            = QStringLiteral("UPDATE SYSDBINFO SET DBVERSION = %1;\nDELETE FROM OrbikRegression;\n")
                  .arg(PublishedDriftVersion() - 1);
        // The statements are joined with a semicolon each, which isql needs to tell where one
        // ends.
        for (const QString &insert : TSqlScript::ReadStatements(QLatin1String(cPreviousDriftRows)))
            script += insert + QStringLiteral(";\n");
        FServer.RunIsql(store, script + QStringLiteral("COMMIT;\n"));
        return store;
    }

    /// One column of the regression table, in key order, as text.
    QStringList RegressionColumn(const QString &store, const char *column) const
    {
        // The column text goes into the SQL as it stands, so an expression such as two columns
        // joined with '/' works as well as a plain name. The fixed order lets callers compare the
        // result with another list position by position.
        return Column(store, QStringLiteral("SELECT %1 FROM OrbikRegression ORDER BY GanzelmeierID, "
                                            "NrOfApplications")
                                 .arg(QLatin1String(column)));
    }

    /// plova-batch drift for one air-blast application of 100 g/ha on late
    /// vines next to the generic ditch.
    TBatchResult LateVineDrift(const QString &store) const
    {
        // The JSON output lets a caller read MeanDeposition as a number. The command runs as
        // administrator, so the role's rights play no part in the result.
        return FServer.RunBatchAsAdmin(
            FFolder, store,
            {QStringLiteral("--json"), QStringLiteral("drift"), QStringLiteral("--crop"),
             QStringLiteral("Vines, late applns"), QStringLiteral("--method"), QStringLiteral("air blast"),
             QStringLiteral("--applications"), QStringLiteral("1"), QStringLiteral("--rate"),
             QStringLiteral("100"), QStringLiteral("--water"), QStringLiteral("orbik_ditch")});
    }
};

// Gives the shortest text that reads back as the same double, for example "0.1" and not
// "0.10000000000000001". Comparing such texts is an exact comparison of the values.
QString Shortest(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

TEST_F(TUpgradeStore, BringsAStoreOfThePreviousReleaseToThePublishedDriftRegressions)
{
    const QString store = PreviousReleaseStore(QStringLiteral("upgrade"));
    const int previous = PublishedDriftVersion() - 1;
    // The step for version 2 is at index 0 of UpdateSteps, hence target - 2 in the loop below. A
    // previous version of 0 would start the loop at target 1 and ask for index -1.
    ASSERT_GT(previous, 0);
    // The program refuses the store until it is upgraded.
    const TBatchResult refused = LateVineDrift(store);
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_TRUE(refused.Err.contains(QStringLiteral("needs updating"))) << refused.Err.toStdString();

    const TBatchResult result = FServer.RunBatchAsAdmin(FFolder, store, {QStringLiteral("upgrade-store")});

    EXPECT_EQ(result.ExitCode, 0) << result.Err.toStdString();
    QStringList expected;
    // Each step prints two lines, one at its start and one at its end, so a store several versions
    // behind gives a pair for every version in between, in rising order.
    for (int target = previous + 1; target <= TfrmDBUpdate::cCurrentDBVersion; ++target)
        expected << QStringLiteral("Starting database upgrade to version %1 (%2)...")
                        .arg(target)
                        .arg(TfrmDBUpdate::UpdateSteps().at(target - 2).Title)
                 << QStringLiteral("Finished database upgrade to version %1").arg(target);
    expected << QStringLiteral("The database upgrade is complete")
             << QStringLiteral("The team store %1 is upgraded from version %2 to version %3.")
                    .arg(store)
                    .arg(previous)
                    .arg(TfrmDBUpdate::cCurrentDBVersion);
    // The whole output is compared, so a missing, repeated or additional line fails.
    // SkipEmptyParts drops the empty piece after the last line break.
    EXPECT_EQ(QString::fromLocal8Bit(result.Out).split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    EXPECT_EQ(Value(store, cVersion).toInt(), TfrmDBUpdate::cCurrentDBVersion);
    // The reference tables' record is written from the rows the steps left.
    EXPECT_EQ(
        Value(store, QStringLiteral("SELECT COUNT(*) FROM ReferenceData WHERE CHAR_LENGTH(CheckSum) = 64"))
            .toInt(),
        TReferenceData::Tables().size());
    // The two columns are read as one text. In SQL a NULL on either side makes the whole text
    // NULL, so a missing status or version fails too.
    EXPECT_EQ(Value(store, QStringLiteral("SELECT Status || ' ' || DataVersion FROM ReferenceData "
                                          "WHERE TableName = 'OrbikRegression'"))
                  .toString(),
              QStringLiteral("published 2"));

    QStringList keys, a, b, c, d, h;
    // The lists follow the order of cPublishedRegressions, which must be by drift class and then
    // by number of applications to agree with the query. Class 5 with one application gives the
    // key "5/1".
    for (const TPublishedRegression &row : cPublishedRegressions) {
        keys << QStringLiteral("%1/%2").arg(row.DriftClass).arg(row.Applications);
        a << Shortest(row.A);
        b << Shortest(row.B);
        c << Shortest(row.C);
        d << Shortest(row.D);
        h << Shortest(row.H);
    }
    // The keys are compared as a complete list, so a row too many or too few shows here and not
    // only as shifted parameters below.
    EXPECT_EQ(RegressionColumn(store, "GanzelmeierID || '/' || NrOfApplications"), keys);
    EXPECT_EQ(RegressionColumn(store, "ParamA"), a);
    EXPECT_EQ(RegressionColumn(store, "ParamB"), b);
    EXPECT_EQ(RegressionColumn(store, "ParamC"), c);
    EXPECT_EQ(RegressionColumn(store, "ParamD"), d);
    EXPECT_EQ(RegressionColumn(store, "DistanceChange"), h);
    // X1 = 3 + 0.5, X2 = 4.5: the published table gives 5.173 %.
    const TBatchResult drift = LateVineDrift(store);
    EXPECT_EQ(drift.ExitCode, 0) << drift.Err.toStdString();
    // Output that is not valid JSON gives an empty object and so a deposition of 0, which fails
    // both checks below.
    const double deposition
        = QJsonDocument::fromJson(drift.Out).object().value(QStringLiteral("MeanDeposition")).toDouble();
    // The narrow tolerance compares with the mean worked out from the published row between 3.5
    // and 4.5.
    EXPECT_NEAR(deposition, PublishedStripMean(PublishedRegression(5, 1), 3.5, 4.5), 1e-12);
    // The written figure guards against an error shared by the program and the helper above;
    // 0.0005 is half a unit of its last decimal.
    EXPECT_NEAR(deposition, 5.173, 0.0005);
}

// The rights are disturbed in both directions before the upgrade, one missing and one too many,
// and both have to be put right.
TEST_F(TUpgradeStore, GivesTheRoleItsRightsOnEveryTableAgain)
{
    const QString store = PreviousReleaseStore(QStringLiteral("grants"));
    const QString password = QStringLiteral("Vb8-reader");
    // The user gets the role before the upgrade and is not granted it again, so the rights must
    // reach them through the role.
    const QString user = GrantedUser(store, "reader", password);
    // As for a table a step adds: the role has no right on it yet.
    FServer.RunIsql(store, QStringLiteral("REVOKE SELECT ON TABLE OrbikRegression FROM ROLE PLOVA_USER;\n"
                                          "GRANT DELETE ON TABLE SysTables TO ROLE PLOVA_USER;\n"
                                          "COMMIT;\n"));

    const TBatchResult result = FServer.RunBatchAsAdmin(FFolder, store, {QStringLiteral("upgrade-store")});

    EXPECT_EQ(result.ExitCode, 0) << result.Err.toStdString();
    // A right the program does not use is taken back.
    EXPECT_EQ(
        Column(store, QStringLiteral("SELECT TRIM(RDB$PRIVILEGE) FROM RDB$USER_PRIVILEGES WHERE RDB$USER = "
                                     "'PLOVA_USER' AND RDB$RELATION_NAME = 'SYSTABLES' ORDER BY 1")),
        (QStringList{"I", "S", "U"}));
    // Run as the role's user, because the administrator could read the regressions even without
    // the role's right to them.
    const TBatchResult drift = FServer.RunBatch(
        FFolder, store, user, password,
        {QStringLiteral("drift"), QStringLiteral("--crop"), QStringLiteral("Vines, late applns"),
         QStringLiteral("--method"), QStringLiteral("air blast"), QStringLiteral("--applications"),
         QStringLiteral("1"), QStringLiteral("--rate"), QStringLiteral("100"), QStringLiteral("--water"),
         QStringLiteral("orbik_ditch")});
    EXPECT_EQ(drift.ExitCode, 0) << drift.Err.toStdString();
}

// Nothing to do counts as success: the exit code is 0, and the single line compared as the whole
// output leaves no room for a step's messages.
TEST_F(TUpgradeStore, SaysSoOnAStoreThatIsUpToDate)
{
    const QString store = FServer.CreateTeamStore(FFolder, QStringLiteral("current"));

    const TBatchResult result = FServer.RunBatchAsAdmin(FFolder, store, {QStringLiteral("upgrade-store")});

    EXPECT_EQ(result.ExitCode, 0) << result.Err.toStdString();
    EXPECT_EQ(QString::fromLocal8Bit(result.Out),
              QStringLiteral("The team store %1 is up to date: version %2.\n")
                  .arg(store)
                  .arg(TfrmDBUpdate::cCurrentDBVersion));
    EXPECT_EQ(Value(store, cVersion).toInt(), TfrmDBUpdate::cCurrentDBVersion);
}

TEST_F(TUpgradeStore, RefusesAStoreNewerThanTheProgram)
{
    const QString store = FServer.CreateTeamStore(FFolder, QStringLiteral("newer"));
    // One above the program's version is the smallest value that has to be refused.
    const int newer = TfrmDBUpdate::cCurrentDBVersion + 1;
    FServer.RunIsql(store, QStringLiteral("UPDATE SYSDBINFO SET DBVERSION = %1;\nCOMMIT;\n").arg(newer));

    const TBatchResult result = FServer.RunBatchAsAdmin(FFolder, store, {QStringLiteral("upgrade-store")});

    EXPECT_EQ(result.ExitCode, 1);
    // Steps announce themselves on standard output, so empty output shows that none was started.
    EXPECT_TRUE(result.Out.isEmpty()) << result.Out.toStdString();
    EXPECT_TRUE(result.Err.contains(
        QStringLiteral("The ORBIK_PLOVA database with version %1 is too high for this application")
            .arg(newer)))
        << result.Err.toStdString();
    // The version must not be lowered to the program's own either.
    EXPECT_EQ(Value(store, cVersion).toInt(), newer);
}

// The role lets a user work with the store but not rewrite its reference data, so the upgrade
// starts and then fails on a right.
TEST_F(TUpgradeStore, FailsForAUserWhoMayNotChangeTheReferenceDataAndChangesNothing)
{
    const QString store = PreviousReleaseStore(QStringLiteral("user"));
    const QString password = QStringLiteral("Qm4-user");
    const QString user = GrantedUser(store, "upgrader", password);
    // Read before the attempt, to compare with the same column after it.
    const QStringList before = RegressionColumn(store, "ParamA");

    const TBatchResult result
        = FServer.RunBatch(FFolder, store, user, password, {QStringLiteral("upgrade-store")});

    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_TRUE(result.Err.contains(QStringLiteral("Database update error !"))) << result.Err.toStdString();
    EXPECT_TRUE(result.Err.contains(QStringLiteral("could not be upgraded"))) << result.Err.toStdString();
    // The version and the rows are both checked, since a step that failed halfway could have
    // changed one without the other.
    EXPECT_EQ(Value(store, cVersion).toInt(), PublishedDriftVersion() - 1);
    EXPECT_EQ(RegressionColumn(store, "ParamA"), before);
}

} // namespace
