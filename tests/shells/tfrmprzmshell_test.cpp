/*
 * Checks a window on a PRZM folder that shows the project list, a project's transfer files with
 * their text, and the substance records. Each test writes the files it needs into a temporary
 * folder before it builds the window. The views build on each other: ShowProject takes a row of
 * the project table and fills the file list, and ShowTransferFile takes a row of that list and
 * fills the text.
 */
#include <shells/tfrmprzmshell.h>
#include <shells/tprzmsubstancerecords.h>

#include <support/qstringprinter.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

class TfrmPRZMShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        // Makes PRZM and wpic in one call. The files in them are left to the tests, so a test that
        // writes none sees an empty installation.
        ASSERT_TRUE(QDir().mkpath(PRZMFolder() + QStringLiteral("/wpic")));
    }

    QString PRZMFolder() const { return FDir.filePath(QStringLiteral("PRZM")); }
    // Lies outside the PRZM folder and has a blank in its name, so the window must take the path
    // whole from the list.
    QString ProjectFolder() const { return FDir.filePath(QStringLiteral("projects/Example 2")); }

    // Creates the parent folders first. The file is closed when the method returns, so the bytes
    // are on disk before a window reads them.
    void Write(const QString &fileName, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(fileName).absolutePath());
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir FDir;
};

TEST_F(TfrmPRZMShellTest, lists_the_projects_and_shows_a_projects_transfer_file)
{
    // Fixed columns: 20 for the caption, 80 for the path, 17 for the date. leftJustified pads but
    // does not cut here, so the temporary path must fit in 80 characters or the date would shift.
    Write(PRZMFolder() + QStringLiteral("/przm.prj"), QByteArray("Example 2").leftJustified(20)
                                                          + ProjectFolder().toUtf8().leftJustified(80)
                                                          + "05-Mar-2014-00:00\r\n");
    Write(ProjectFolder() + QStringLiteral("/PRZM/maize/przm.pzm"),
          "[GeneralSettings]\r\nProjectName=Example 2\r\nR1=00042\r\n");

    TfrmPRZMShell window(PRZMFolder());
    EXPECT_EQ(window.ProjectStatus(), QStringLiteral("1 projects; select one to see its transfer files"));
    ASSERT_EQ(window.Projects()->rowCount(), 1);
    EXPECT_EQ(window.Projects()->item(0, 0)->text(), QStringLiteral("Example 2"));
    EXPECT_EQ(window.Projects()->item(0, 1)->text(), ProjectFolder());

    window.ShowProject(0);
    // The file is found one folder below PRZM in the project folder, here in maize.
    ASSERT_EQ(window.TransferFiles()->count(), 1);
    EXPECT_EQ(window.TransferFiles()->item(0)->text(),
              ProjectFolder() + QStringLiteral("/PRZM/maize/przm.pzm"));
    window.ShowTransferFile(0);
    EXPECT_TRUE(window.TransferText()->toPlainText().contains(QStringLiteral("R1=00042")));
}

TEST_F(TfrmPRZMShellTest, a_project_without_transfer_files_says_so)
{
    Write(PRZMFolder() + QStringLiteral("/przm.prj"), QByteArray("Example 2").leftJustified(20)
                                                          + ProjectFolder().toUtf8().leftJustified(80)
                                                          + "05-Mar-2014-00:00\r\n");
    TfrmPRZMShell window(PRZMFolder());
    window.ShowProject(0);
    // The project folder itself does not exist here, which must give the same message as one
    // without files.
    EXPECT_EQ(window.TransferFiles()->count(), 0);
    EXPECT_EQ(window.TransferText()->toPlainText(),
              QStringLiteral("No transfer files in ") + ProjectFolder() + QStringLiteral("/PRZM"));
}

TEST_F(TfrmPRZMShellTest, without_a_project_list_says_so)
{
    TfrmPRZMShell window(PRZMFolder());
    // The list file is absent although its folder exists, and the message gives the full path that
    // was tried.
    EXPECT_EQ(window.ProjectStatus(),
              QStringLiteral("Cannot read ") + PRZMFolder() + QStringLiteral("/przm.prj"));
    EXPECT_EQ(window.Projects()->rowCount(), 0);
}

TEST_F(TfrmPRZMShellTest, shows_one_column_of_decoded_fields_per_substance_record)
{
    QByteArray record(TPRZMSubstanceRecords::cRecordSize, ' ');
    // Replaces 8 blanks by 8 characters, and below 10 by 10, so the record keeps its size and
    // later fields stay in place.
    record.replace(0, 8, "ExampleC");
    record.replace(54, 10, "5.000E-001");
    Write(PRZMFolder() + QStringLiteral("/wpic/chmdat.dat"), record);
    Write(PRZMFolder() + QStringLiteral("/wpic/chmnum.dat"), "1\r\n");

    TfrmPRZMShell window(PRZMFolder());
    QTableWidget *substances = window.Substances();
    ASSERT_EQ(substances->columnCount(), 1);
    EXPECT_EQ(substances->horizontalHeaderItem(0)->text(), QStringLiteral("ExampleC"));
    EXPECT_EQ(substances->rowCount(), TPRZMSubstanceRecords::Layout().size());
    // The row is looked up by its header, so the test holds wherever the field stands in the
    // table; -1 means not found.
    int kdspRow = -1;
    for (int row = 0; row < substances->rowCount(); ++row) {
        if (substances->verticalHeaderItem(row)->text() == QStringLiteral("kdsp1"))
            kdspRow = row;
    }
    ASSERT_GE(kdspRow, 0);
    EXPECT_EQ(substances->item(kdspRow, 0)->text(), QStringLiteral("5.000E-001"));
    // The first number comes from the size of the record file, the second from the text of
    // chmnum.dat.
    EXPECT_EQ(window.SubstanceStatus(), QStringLiteral("1 substance records; chmnum.dat: 1"));
}

} // namespace
