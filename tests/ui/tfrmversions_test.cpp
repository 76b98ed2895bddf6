/*
 * Each test on the fixture connects the shared dmPlovaADO to a database in the test's own program
 * folder, alters rows or writes version files there, and then constructs the window and reads its
 * labels by object name. The changes have to come before the window, which has its texts ready
 * once constructed. The last test needs neither window nor database and looks at the version files
 * in the build folder.
 */
#include <db/tdmplovaado.h>
#include <ui/tfrmversions.h>

#include <support/qstringprinter.h>
#include <support/ttestprogramfolder.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>

namespace {

class TfrmVersionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dmPlovaADO = std::make_unique<TdmPlovaADO>();
        dmPlovaADO->Connect(FFolder.Database());
    }
    // The connection goes first: the fixture's members are destroyed after TearDown, so the
    // database is let go before its folder object.
    void TearDown() override { dmPlovaADO.reset(); }

    void WriteVersions(const QString &model, const QByteArray &text)
    {
        // Opening for writing creates a file but not its folder. The QFile closes, and so writes
        // out, at the end of this method, before a window reads it.
        QDir().mkpath(FFolder.File(model));
        QFile file(FFolder.File(model + QStringLiteral("/versionnum.dat")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    static QString Value(const TfrmVersions &window, const char *name)
    {
        const auto *label = window.findChild<QLabel *>(QLatin1String(name));
        // A missing label is reported by name and read as an empty text, so the test goes on
        // without a null pointer.
        EXPECT_NE(label, nullptr) << name;
        return label ? label->text() : QString();
    }

    TTestProgramFolder FFolder;
};

TEST_F(TfrmVersionsTest, shows_the_program_database_and_drift_versions)
{
    // Emptied first, so that 7 is the only version the window can find.
    dmPlovaADO->Execute(QStringLiteral("DELETE FROM SYSDBINFO"));
    dmPlovaADO->Execute(QStringLiteral("INSERT INTO SYSDBINFO (DBVERSION) VALUES (7)"));
    TfrmVersions window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Versions"));
    EXPECT_EQ(Value(window, "lblProgramVersion"),
              QStringLiteral("v. 5 (internal version 5.1.0, 02 April 2015) "));
    EXPECT_EQ(Value(window, "lblDatabaseVersion"), QStringLiteral("v. 3 (internal version 7, April 2015)"));
    EXPECT_EQ(window.DatabaseVersion(), QStringLiteral("v. 3 (internal version 7, April 2015)"));
    EXPECT_EQ(Value(window, "lblDriftModel"), QStringLiteral("v. 1 (= 12 April 2001)"));
    EXPECT_EQ(Value(window, "lblDriftDatabase"), QStringLiteral("v. 1 (= 12 April 2001)"));
}

TEST_F(TfrmVersionsTest, shows_the_reference_data_version_and_how_many_tables_are_provisional)
{
    EXPECT_EQ(Value(TfrmVersions(), "lblReferenceData"), QStringLiteral("v. 2, 9 of 14 tables provisional"));
    dmPlovaADO->Execute(QStringLiteral("UPDATE ReferenceData SET DataVersion = 3, Status = 'published' "
                                       "WHERE TableName = 'CorrectionFactor'"));
    // One table fewer is provisional, 8 after 9, and the version shown rises to 3 although just
    // this table was given it.
    EXPECT_EQ(Value(TfrmVersions(), "lblReferenceData"), QStringLiteral("v. 3, 8 of 14 tables provisional"));
}

TEST_F(TfrmVersionsTest, an_empty_version_table_reads_as_version_1)
{
    dmPlovaADO->Execute(QStringLiteral("DELETE FROM SYSDBINFO"));
    // With no row to read, the internal version falls back to 1; the rest of the text stays the
    // same.
    EXPECT_EQ(TfrmVersions().DatabaseVersion(), QStringLiteral("v. 3 (internal version 1, April 2015)"));
}

TEST_F(TfrmVersionsTest, shows_each_models_versions_from_its_file)
{
    // The lines after the heading are told apart by position: model, shell, database. A value is
    // what follows the equals sign, and a line without one counts as a whole.
    WriteVersions(QStringLiteral("MACRO"), "MACRO\r\nmodel = 5.2\r\n  4.4.2  \r\ndatabase=1.0\r\n");
    WriteVersions(QStringLiteral("KAVREN"), "KAVREN\r\n  3.3.1 \r\nshell = 2.0\r\n");
    TfrmVersions window;
    EXPECT_EQ(Value(window, "lblMacroModel"), QStringLiteral("5.2"));
    EXPECT_EQ(Value(window, "lblMacroShell"), QStringLiteral("4.4.2"));
    EXPECT_EQ(Value(window, "lblMacroDatabase"), QStringLiteral("1.0"));
    // The blanks around this model line are kept and only the line end is dropped, while the MACRO
    // shell line above loses its blanks.
    EXPECT_EQ(Value(window, "lblKAVRENModel"), QStringLiteral("  3.3.1 "));
    EXPECT_EQ(Value(window, "lblKAVRENShell"), QStringLiteral("2.0"));
    // No PRZM/versionnum.dat in this folder.
    EXPECT_EQ(Value(window, "lblPRZMModel"), QStringLiteral("to install by user"));
    EXPECT_EQ(Value(window, "lblPRZMShell"), QStringLiteral("to install by user"));
    EXPECT_EQ(Value(window, "lblPRZMDataFiles"), QStringLiteral("to install by user"));
}

TEST(ShippedVersionFiles, every_model_folder_of_the_program_holds_its_versions)
{
    for (const char *model : {"MACRO", "PRZM", "KAVREN"}) {
        QFile file(QStringLiteral(PLOVA_BUILD_DIR "/%1/versionnum.dat").arg(QLatin1String(model)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << model;
        // Three line ends make room for the heading, the model and the shell.
        EXPECT_GE(file.readAll().count('\n'), 3) << model;
    }
}

} // namespace
