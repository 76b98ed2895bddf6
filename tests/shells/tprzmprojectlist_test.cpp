/*
 * Checks the reader of the PRZM project list, a text file of fixed-width lines. The tests write
 * such a file, load it and compare caption, path and date with the padding removed.
 */
#include <shells/tprzmprojectlist.h>

#include <support/qstringprinter.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// A line as PLOVA writes it: caption in 20, path in 80, date in 17 characters.
QByteArray Line(const QByteArray &caption, const QByteArray &path, const QByteArray &date)
{
    // The third argument cuts longer text, so a line has 20 + 80 + 17 = 117 characters before its
    // line end whatever is passed in.
    return caption.leftJustified(20, ' ', true) + path.leftJustified(80, ' ', true)
           + date.leftJustified(17, ' ', true) + "\r\n";
}

TEST(TPRZMProjectList, reads_caption_path_and_date_of_every_line)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("przm.prj"));
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Line("Example project 1", "/home/user/Plovaprojects/Example project 1", "05-Mar-2014-00:00"));
    // This caption fills all 20 characters, so no blank parts it from the path. Splitting at
    // blanks would fail here, and in paths with spaces as well.
    file.write(Line("a_twenty_char_name_x", "/data/with spaces/a_twenty_char_name_x", "21-Dec-2026-00:00"));
    file.close();

    TPRZMProjectList list;
    ASSERT_TRUE(list.Load(fileName));
    ASSERT_EQ(list.Entries().size(), 2);
    EXPECT_EQ(list.Entries().at(0).Caption, QStringLiteral("Example project 1"));
    EXPECT_EQ(list.Entries().at(0).Path, QStringLiteral("/home/user/Plovaprojects/Example project 1"));
    EXPECT_EQ(list.Entries().at(0).CreationDate, QStringLiteral("05-Mar-2014-00:00"));
    EXPECT_EQ(list.Entries().at(1).Caption, QStringLiteral("a_twenty_char_name_x"));
    EXPECT_EQ(list.Entries().at(1).Path, QStringLiteral("/data/with spaces/a_twenty_char_name_x"));
}

TEST(TPRZMProjectList, a_missing_file_gives_no_entries)
{
    TPRZMProjectList list;
    // Load reports the failure by its result and must leave the list empty.
    EXPECT_FALSE(list.Load(QStringLiteral("/nonexistent/przm.prj")));
    EXPECT_TRUE(list.Entries().isEmpty());
}

} // namespace
