/*
 * Checks the introduction window against a program folder prepared by each test, once with the
 * HTML page and once without. A last test reads the page in the build directory, so that the
 * shipped file is covered too.
 */
#include <ui/tfrmintro.h>

#include <support/qstringprinter.h>
#include <support/tscriptedmessages.h>
#include <support/ttestprogramfolder.h>

#include <gtest/gtest.h>

#include <QFile>

namespace {

class TfrmIntroTest : public ::testing::Test
{
protected:
    TTestProgramFolder FFolder;
    TScriptedMessages::TGuard FMessages;
};

TEST_F(TfrmIntroTest, shows_the_introduction_of_the_program_folder)
{
    QFile file(FFolder.File(QStringLiteral("PlovaIntro.html")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<h2>Introduction</h2><p>Ten scenarios, three models.</p>");
    // Closing writes out what QFile still buffers; the window reads the file when it is built.
    file.close();

    TfrmIntro intro;
    EXPECT_EQ(intro.windowTitle(), QStringLiteral("Introduction to PLOVA"));
    // The tags are gone and the heading and the paragraph stand on separate lines.
    EXPECT_EQ(intro.Text(), QStringLiteral("Introduction\nTen scenarios, three models."));
    EXPECT_TRUE(FMessages->Texts().isEmpty());
}

// Nothing is written to the folder here, so building the window is enough to bring the error.
TEST_F(TfrmIntroTest, a_missing_introduction_is_reported_and_the_window_stays_empty)
{
    TfrmIntro intro;
    const QStringList errors = FMessages->Texts(QStringLiteral("Error"));
    // An assertion, because first() below needs a non-empty list.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().startsWith(QStringLiteral("Cannot read ")
                                          + FFolder.File(QStringLiteral("PlovaIntro.html"))))
        << errors.first().toStdString();
    EXPECT_EQ(intro.Text(), QString());
}

// Needs no fixture: it reads the page from the path compiled in as PLOVA_BUILD_DIR.
TEST(ShippedIntroduction, the_program_folder_holds_the_introduction)
{
    QFile file(QStringLiteral(PLOVA_BUILD_DIR "/PlovaIntro.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Introduction to PLOVA"));
}

} // namespace
