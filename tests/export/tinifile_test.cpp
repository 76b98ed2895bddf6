// The ordered INI file: where new and existing keys end up, finding without
// regard to case, reading what other writers leave, and file errors.
#include <export/tinifile.h>

#include <util/eplovaerror.h>

#include <support/qstringprinter.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class TIniFileTest : public ::testing::Test
{
protected:
    QString Path(const QString &name) const { return FDir.filePath(name); }

    // The file is opened without text mode, so CR LF pairs arrive as they were stored and the
    // comparison sees them. A file that cannot be opened gives "<missing>", which shows up in the
    // failed comparison.
    QByteArray Read(const QString &name) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Bytes are stored unchanged, which lets a test mix LF and CR LF. A failed ASSERT leaves only
    // this helper: the test is marked as failed but goes on.
    void Write(const QString &name, const QByteArray &content) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }

    QTemporaryDir FDir;
};

TEST_F(TIniFileTest, new_keys_go_to_the_end_of_their_section_and_existing_keys_keep_place_and_spelling)
{
    TIniFile ini;
    ini.WriteString(QStringLiteral("general"), QStringLiteral("Name"), QStringLiteral("first"));
    // An empty value still takes a place. The later write to r1 puts 00007 here, before Added, and
    // the key keeps the spelling R1. The section R1 on the next line is independent of this key.
    ini.WriteString(QStringLiteral("general"), QStringLiteral("R1"), QString());
    ini.WriteString(QStringLiteral("R1"), QStringLiteral("Day"), QStringLiteral("5"));
    ini.WriteString(QStringLiteral("GENERAL"), QStringLiteral("Added"), QStringLiteral("later"));
    ini.WriteString(QStringLiteral("General"), QStringLiteral("r1"), QStringLiteral("00007"));
    ini.WriteInteger(QStringLiteral("general"), QStringLiteral("NAME"), -3);
    // Adding a section that exists in another case changes nothing, while Empty is new and is
    // saved as a header without keys.
    ini.AddSection(QStringLiteral("r1"));
    ini.AddSection(QStringLiteral("Empty"));
    ini.SaveToFile(Path(QStringLiteral("out.ini")));

    EXPECT_EQ(Read(QStringLiteral("out.ini")).toStdString(),
              "[general]\r\nName=-3\r\nR1=00007\r\nAdded=later\r\n[R1]\r\nDay=5\r\n[Empty]\r\n");
}

TEST_F(TIniFileTest, reads_sections_and_keys_without_regard_to_case_as_written_by_others)
{
    // The first Key wins over the later key, blanks around name and value are dropped, and [MAIN]
    // continues [Main] instead of starting a section of its own.
    Write(QStringLiteral("in.ini"), QByteArrayLiteral("stray=before any section\n"
                                                      "[Main]\r\n"
                                                      "; a comment\n"
                                                      "  Key = spaced value  \r\n"
                                                      "no separator\n"
                                                      "key=second of the same key\n"
                                                      "\n"
                                                      "[Other]\n"
                                                      "Count=12\n"
                                                      "Text=twelve\n"
                                                      "[MAIN]\n"
                                                      "More=1\n"));
    const TIniFile ini(Path(QStringLiteral("in.ini")));

    EXPECT_TRUE(ini.SectionExists(QStringLiteral("main")));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("stray")));
    // The exact list also shows that the comment, the line without a separator and the repeated
    // key add no entries.
    EXPECT_EQ(ini.ReadSection(QStringLiteral("main")), QStringList({"Key", "More"}));
    EXPECT_EQ(ini.ReadString(QStringLiteral("MAIN"), QStringLiteral("KEY"), QString()),
              QStringLiteral("spaced value"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("other"), QStringLiteral("missing"), QStringLiteral("dflt")),
              QStringLiteral("dflt"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("missing"), QStringLiteral("Key"), QStringLiteral("dflt")),
              QStringLiteral("dflt"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("other"), QStringLiteral("count"), 0), 12);
    // Text exists but holds "twelve", so a value that is no number gives the default, just as a
    // missing key does.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("other"), QStringLiteral("text"), -1), -1);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("other"), QStringLiteral("missing"), 7), 7);
    EXPECT_TRUE(ini.ReadSection(QStringLiteral("missing")).isEmpty());
}

TEST_F(TIniFileTest, missing_file_reads_empty_and_an_unwritable_one_gives_an_error)
{
    const TIniFile ini(Path(QStringLiteral("missing.ini")));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("any")));

    // A folder in the place of the file makes opening for writing fail whatever rights the user
    // running the test has.
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("folder.ini"))));
    try {
        ini.SaveToFile(Path(QStringLiteral("folder.ini")));
        FAIL() << "no error";
    } catch (const EPlovaError &error) {
        // Only the start of the message is compared; whatever follows the path is left open.
        EXPECT_TRUE(error.Message().startsWith(QStringLiteral("Cannot write file ")
                                               + Path(QStringLiteral("folder.ini"))))
            << error.what();
    }
}

} // namespace
