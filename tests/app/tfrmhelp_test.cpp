/*
 * Runs a real TfrmHelp window on a test program folder and checks its layout, one button's
 * message, the database connection after closing and the result of a failed creation. The fixture
 * first puts the data path, the substance library, the DRAV interface and the global dmPlovaADO in
 * place, because each test builds its window on that shared state. Messages are read back through
 * FMessages by their caption.
 */
#include <app/tfrmhelp.h>
#include <db/tdatasingleton.h>
#include <db/tdmplovaado.h>
#include <drav_units/tdravinterface.h>
#include <util/registry.h>

#include <support/tscriptedmessages.h>
#include <support/ttestprogramfolder.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

class TfrmHelpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDataPathWritten,
                              FFolder.File(QStringLiteral("projects/")));
        FFolder.InstallSubstanceLibrary();
        TDRAVInterface::CreateSingleton(QStringLiteral("."));
        dmPlovaADO = std::make_unique<TdmPlovaADO>();
    }
    void TearDown() override
    {
        // The data singleton goes while dmPlovaADO still exists, and the DRAV interface, made
        // before dmPlovaADO, goes after it.
        TDataSingleton::DestroySingleton();
        dmPlovaADO.reset();
        TDRAVInterface::DestroySingleton();
    }

    template<typename T>
    T *Child(const QWidget &window, const char *name)
    {
        T *child = window.findChild<T *>(QLatin1String(name));
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; a
        // null pointer still goes back to the caller.
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    TTestProgramFolder FFolder;
    TScriptedMessages::TGuard FMessages;
};

TEST_F(TfrmHelpTest, shows_the_launcher_layout)
{
    TfrmHelp window;
    ASSERT_TRUE(window.HelpWasCreatedOK());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Plovarine 5.3"));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);

    QStringList menus;
    // The texts keep their & markers, so a changed shortcut letter fails here too.
    for (QAction *action : window.menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&View", "&Help"}));

    auto *pages = Child<QTabWidget>(window, "pgcMain");
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(0), QStringLiteral(" Actions "));
    EXPECT_EQ(pages->tabText(1), QStringLiteral(" Information "));
    EXPECT_EQ(pages->currentIndex(), 0);

    EXPECT_EQ(Child<QLabel>(window, "lblOrbikWizard")->text(),
              QStringLiteral("Generate project with all possible runs for selected substance and crop location."));
    EXPECT_EQ(Child<QPushButton>(window, "btnKAVREN")->toolTip(), QStringLiteral("Start KAVREN shell"));
}

TEST_F(TfrmHelpTest, top_panel_drift_explains_that_it_is_automatic)
{
    TfrmHelp window;
    QTest::mouseClick(Child<QPushButton>(window, "btnDrift"), Qt::LeftButton);
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Information")),
              QStringList{QStringLiteral("Is done automatically when writing KAVREN input files!")});
}

TEST_F(TfrmHelpTest, closing_closes_the_database_connection)
{
    TfrmHelp window;
    window.show();
    // Without this check the test would also pass on a connection that had not been open.
    ASSERT_TRUE(dmPlovaADO->Connected());
    window.close();
    EXPECT_FALSE(dmPlovaADO->Connected());
}

TEST_F(TfrmHelpTest, a_failing_creation_is_shown_at_once_and_marks_the_window_unusable)
{
    // A missing database alone does not stop a start, because a new one is made, so
    // data/_PLOVA.FDB is removed as well.
    QFile::remove(FFolder.Database());
    QFile::remove(FFolder.File(QStringLiteral("data/_PLOVA.FDB")));
    TfrmHelp window;
    EXPECT_FALSE(window.HelpWasCreatedOK());
    const QStringList errors = FMessages->Texts(QStringLiteral("Error"));
    // One message in all, and the constructor returns instead of throwing; endsWith leaves room
    // for the cause in front of the fixed text.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().endsWith(QStringLiteral("Error starting plova \"THelp.Createform\"")));
}

} // namespace
