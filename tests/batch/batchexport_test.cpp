// What a script sees of plova-batch export: a refusal changes nothing, and
// an export that writes nothing ends with exit 1 and says why.
#include "tbatchtooltest.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace {

class TBatchExportTest : public TBatchToolTest
{
protected:
    // A new project on one runoff scenario (so no MACRO input) of `substance`;
    // its run ID.
    QString CreateRunoffProject(const QString &name, const QString &substance) const
    {
        EXPECT_EQ(Json({QStringLiteral("create"), name, QStringLiteral("--substance"), substance,
                        QStringLiteral("--crop"), QStringLiteral("1"), QStringLiteral("--locations"),
                        QStringLiteral("R1_Pond")})
                      .object()[QStringLiteral("Runs")]
                      .toInt(),
                  1);
        const QJsonArray runs = Json({QStringLiteral("runs"), name}).array();
        return runs.isEmpty() ? QString() : QString::number(runs.first()[QStringLiteral("RunID")].toInt());
    }

    // Two ground spray applications: the export offers the single-application copy.
    void SprayTwice(const QString &project, const QString &run) const
    {
        for (const QStringList &edit :
             {QStringList{QStringLiteral("--last"), QStringLiteral("30-Nov")},
              QStringList{QStringLiteral("--method"), QStringLiteral("ground spray"),
                          QStringLiteral("--count"), QStringLiteral("2"), QStringLiteral("--interval"),
                          QStringLiteral("10")}}) {
            const TResult result = Run(QStringList{QStringLiteral("set-applications"), project, run} + edit);
            ASSERT_EQ(result.ExitCode, 0) << result.Err.toStdString();
        }
    }

    QByteArray ProjectList() const { return Run({QStringLiteral("--json"), QStringLiteral("projects")}).Out; }
};

TEST_F(TBatchExportTest, a_refused_export_makes_no_single_application_copy)
{
    const QString run = CreateRunoffProject(QStringLiteral("Runoff"), QStringLiteral("ExampleA"));
    SprayTwice(QStringLiteral("Runoff"), run);
    const QByteArray before = ProjectList();

    const TResult result = Run({QStringLiteral("export"), QStringLiteral("Runoff"), QStringLiteral("--macro"),
                                QStringLiteral("yes"), QStringLiteral("--single-application"),
                                QStringLiteral("yes"), QStringLiteral("--overwrite"), QStringLiteral("yes")});

    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_TRUE(result.Err.startsWith(QStringLiteral("MACRO input cannot be created for this project.")))
        << result.Err.toStdString();
    EXPECT_EQ(ProjectList(), before);
    EXPECT_FALSE(QFileInfo::exists(Projects() + QStringLiteral("/Runoff_1AP")));
}

TEST_F(TBatchExportTest, the_single_application_copy_is_made_when_the_export_goes_ahead)
{
    const QString run = CreateRunoffProject(QStringLiteral("Runoff"), QStringLiteral("ExampleA"));
    SprayTwice(QStringLiteral("Runoff"), run);

    const TResult result = Run({QStringLiteral("export"), QStringLiteral("Runoff"),
                                QStringLiteral("--single-application"), QStringLiteral("yes")});

    EXPECT_EQ(result.ExitCode, 0) << result.Err.toStdString();
    EXPECT_TRUE(result.Err.contains(QStringLiteral("The elements of the copied project are:")));
    EXPECT_TRUE(QFileInfo::exists(Projects() + QStringLiteral("/Runoff/KAVREN")));
    const QJsonArray copyRuns = Json({QStringLiteral("runs"), QStringLiteral("Runoff_1AP")}).array();
    ASSERT_EQ(copyRuns.size(), 1);
    EXPECT_EQ(copyRuns.first()[QStringLiteral("Applications")].toArray().size(), 1);
}

TEST_F(TBatchExportTest, declining_to_overwrite_the_single_application_copy_is_no_export)
{
    const QString run = CreateRunoffProject(QStringLiteral("Runoff"), QStringLiteral("ExampleA"));
    SprayTwice(QStringLiteral("Runoff"), run);
    ASSERT_EQ(Run({QStringLiteral("copy"), QStringLiteral("Runoff"), QStringLiteral("Runoff_1AP")}).ExitCode,
              0);
    const QByteArray before = ProjectList();

    const TResult result
        = Run({QStringLiteral("export"), QStringLiteral("Runoff"), QStringLiteral("--single-application"),
               QStringLiteral("yes"), QStringLiteral("--overwrite"), QStringLiteral("no")});

    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_EQ(result.Err, QStringLiteral("Project not exported: the single application project Runoff_1AP "
                                         "exists and is not overwritten.\n"));
    EXPECT_EQ(ProjectList(), before);
    EXPECT_FALSE(QFileInfo::exists(Projects() + QStringLiteral("/Runoff/KAVREN")));
}

TEST_F(TBatchExportTest, a_project_whose_substance_may_not_be_exported_ends_with_exit_1_and_its_reason)
{
    // The first of the two parents that share a code: an ambiguous metabolite scheme.
    CreateRunoffProject(QStringLiteral("Ambiguous"),
                        QStringLiteral("{6A1D0C2E-0006-4C00-9A00-00000000000F}"));

    const TResult result = Run({QStringLiteral("export"), QStringLiteral("Ambiguous")});

    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_EQ(result.Err,
              QStringLiteral("Project not exported.\r\nParent or metabolite parameters are not ok:\r\n"
                             "- Incomplete: False\r\n- Changed: False\r\n"
                             "- Ambiguous metabolite scheme: True\n"));
    EXPECT_FALSE(QFileInfo::exists(Projects() + QStringLiteral("/Ambiguous/KAVREN")));
}

// The tool used the crop's drift class and distance for aerial application,
// the export the aerial rule: their figures for one run differed.
TEST_F(TBatchExportTest, drift_gives_the_deposition_the_export_writes_for_an_aerial_run)
{
    ASSERT_EQ(Json({QStringLiteral("create"), QStringLiteral("Aerial"), QStringLiteral("--substance"),
                    QStringLiteral("ExampleA"), QStringLiteral("--crop"), QStringLiteral("Maize"),
                    QStringLiteral("--locations"), QStringLiteral("D4_Pond")})
                  .object()[QStringLiteral("Runs")]
                  .toInt(),
              1);
    const QString run = QString::number(Json({QStringLiteral("runs"), QStringLiteral("Aerial")})
                                            .array()
                                            .first()[QStringLiteral("RunID")]
                                            .toInt());
    const TResult edited = Run({QStringLiteral("set-applications"), QStringLiteral("Aerial"), run,
                                QStringLiteral("--method"), QStringLiteral("aerial appl."),
                                QStringLiteral("--count"), QStringLiteral("2"), QStringLiteral("--interval"),
                                QStringLiteral("10"), QStringLiteral("--last"), QStringLiteral("30-Nov")});
    ASSERT_EQ(edited.ExitCode, 0) << edited.Err.toStdString();
    const TResult exported = Run({QStringLiteral("export"), QStringLiteral("Aerial"),
                                  QStringLiteral("--single-application"), QStringLiteral("no")});
    ASSERT_EQ(exported.ExitCode, 0) << exported.Err.toStdString();
    const QString report = QString::fromLatin1(Run({QStringLiteral("report"), QStringLiteral("Aerial")}).Out);

    const QJsonObject drift
        = Json({QStringLiteral("drift"), QStringLiteral("--crop"), QStringLiteral("Maize"),
                QStringLiteral("--method"), QStringLiteral("aerial appl."), QStringLiteral("--applications"),
                QStringLiteral("2"), QStringLiteral("--rate"), QStringLiteral("1000"),
                QStringLiteral("--water"), QStringLiteral("D4_Pond")})
              .object();
    const QString deposition = QString::number(drift[QStringLiteral("MeanDeposition")].toDouble(), 'f', 3);
    EXPECT_EQ(drift[QStringLiteral("CropDistance")].toDouble(), 5.0);
    const QString line
        = report.section(QStringLiteral("aerial appl."), 1, 1).section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(line.contains(QStringLiteral("  1  1.0000       ") + deposition))
        << line.toStdString() << " / " << deposition.toStdString();
}

} // namespace
