// The program and plova-batch calls on one program folder at once: the
// embedded engine's shared mode lets every process open the file, the
// store's rules keep their work apart.
#include "tbatchtooltest.h"

#include <db/databaseinuse.h>
#include <db/retryonce.h>
#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <util/eplovaerror.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int cCalls = 8;

class TBatchConcurrencyTest : public TBatchToolTest
{
protected:
    TBatchConcurrencyTest()
    {
        // The engine configuration of an installed program folder, read
        // from the folder by the children and by this process alike.
        EXPECT_TRUE(QFile::copy(QStringLiteral(PLOVA_BUILD_DIR "/firebird.conf"),
                                FFolder.File(QStringLiteral("firebird.conf"))));
        qputenv("FIREBIRD", QFile::encodeName(FFolder.Path()));
    }
    ~TBatchConcurrencyTest() override { qunsetenv("FIREBIRD"); }

    // Every call at once, `meanwhile` in this process while they run; each
    // call ends with success or the busy message.
    void RunAtOnce(const std::vector<QStringList> &calls, const std::function<void()> &meanwhile = {})
    {
        std::vector<std::unique_ptr<QProcess>> processes;
        for (const QStringList &arguments : calls) {
            auto process = std::make_unique<QProcess>();
            process->setProcessEnvironment(Environment());
            process->start(QStringLiteral(PLOVA_BATCH), Arguments(arguments));
            processes.push_back(std::move(process));
        }
        if (meanwhile)
            meanwhile();
        FSucceeded = 0;
        for (std::size_t i = 0; i < processes.size(); ++i) {
            QProcess &process = *processes[i];
            SCOPED_TRACE(calls[i].join(QLatin1Char(' ')).toStdString());
            ASSERT_TRUE(process.waitForFinished(120000));
            const QString err = QString::fromLocal8Bit(process.readAllStandardError());
            EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
            if (process.exitCode() == 0) {
                ++FSucceeded;
                continue;
            }
            EXPECT_EQ(process.exitCode(), 1) << err.toStdString();
            // Another's transaction, never the file refused.
            EXPECT_TRUE(err.contains(cDatabaseBusy)) << err.toStdString();
        }
    }

    static QString Name(int i) { return QStringLiteral("Parallel_%1").arg(i); }

    int FSucceeded = 0;
};

int Count(const QString &sql)
{
    return dmPlovaADO->SelectValue(sql).toInt();
}

// On a new folder: the calls also make the database file and the substance
// library's store at once.
TEST_F(TBatchConcurrencyTest, the_program_and_eight_calls_share_the_store_with_unique_ids_and_a_valid_file)
{
    QFile::remove(FFolder.Database());

    std::vector<QStringList> creates;
    creates.reserve(cCalls);
    for (int i = 0; i < cCalls; ++i)
        creates.push_back({QStringLiteral("create"), Name(i), QStringLiteral("--substance"),
                           QStringLiteral("ExampleA"), QStringLiteral("--crop"), QStringLiteral("1")});
    // The program starts while the calls run.
    RunAtOnce(creates, [this] {
        try {
            StartInProcess();
        } catch (const EPlovaError &error) {
            EXPECT_TRUE(error.Message().contains(cDatabaseBusy)) << error.Message().toStdString();
        }
    });
    ASSERT_TRUE(dmPlovaADO && dmPlovaADO->Connected());

    std::vector<QStringList> edits;
    std::vector<QStringList> exports;
    for (int i = 0; i < cCalls; ++i) {
        int projectID = 0;
        if (dmPlovaADO->Projects().IsUniqueProjectName(Name(i), projectID))
            continue;
        const std::unique_ptr<TProject> project = dmPlovaADO->Projects().GetProject(projectID);
        ASSERT_TRUE(project && project->Runs);
        const int run = project->Runs->getItemAs<TRun>(project->Runs->getFirstIndex())->RunID;
        edits.push_back({QStringLiteral("set-applications"), Name(i), QString::number(run),
                         QStringLiteral("--rate"), QStringLiteral("0.5")});
        exports.push_back({QStringLiteral("export"), Name(i), QStringLiteral("--single-application"),
                           QStringLiteral("no")});
    }
    const int created = int(edits.size());
    EXPECT_EQ(created, FSucceeded);
    EXPECT_GT(created, 0);
    RunAtOnce(edits);
    RunAtOnce(exports);
    EXPECT_GT(FSucceeded, 0);

    // One stored project per successful create, and no ID twice.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Projects WHERE Caption STARTING WITH 'Parallel_'")),
              created);
    const std::pair<const char *, const char *> keys[] = {{"Projects", "ProjectID"},
                                                          {"Runs", "RunID"},
                                                          {"ApplicationSchemes", "ApplicationSchemeID"},
                                                          {"AbsoluteApplications", "AbsoluteApplicationID"}};
    for (const auto &[table, key] : keys)
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) - COUNT(DISTINCT %1) FROM %2")
                            .arg(QLatin1String(key), QLatin1String(table))),
                  0)
            << table;
    StopInProcess();

    QProcess gfix;
    gfix.start(QStringLiteral("gfix"),
               {QStringLiteral("-v"), QStringLiteral("-full"), QStringLiteral("-user"),
                QStringLiteral("SYSDBA"), FFolder.Database()});
    ASSERT_TRUE(gfix.waitForFinished(60000));
    EXPECT_EQ(gfix.exitCode(), 0);
    EXPECT_EQ(gfix.readAllStandardOutput() + gfix.readAllStandardError(), QByteArray());
}

// A process whose engine does not share the file (here this one, without
// the folder's engine configuration) holds it: the tool says the database
// is in use, in the user's terms.
TEST_F(TBatchToolTest, a_database_held_by_a_program_that_does_not_share_it_is_reported_in_use)
{
    ASSERT_EQ(Run({QStringLiteral("projects")}).ExitCode, 0);
    StartInProcess();
    const TResult result = Run({QStringLiteral("projects")});
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_EQ(result.Err, cDatabaseInUse + QLatin1Char('\n'));
}

} // namespace
