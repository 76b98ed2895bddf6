/*
 * Drives the main window TfrmHelp with simulated clicks, keys and triggered actions, and checks
 * what it shows, which messages it raises, which shells it runs and which documents it opens. The
 * base fixture prepares a program folder, registry entry, substance library and the two global
 * data modules before a window is built, and takes them down afterwards. External shells are small
 * scripts written into that folder, which leave text files behind as proof of where and when they
 * ran. Commands that open a modal window block until it closes, so a test queues CloseWhenShown
 * first and triggers the command second. Parameterised suites repeat the shell checks for PRZM,
 * MACRO and KAVREN.
 */
#include <db/tdatasingleton.h>
#include <db/tdmplovaado.h>
#include <drav_units/tdravinterface.h>
#include <export/tdmmacroado.h>
#include <ui/screenplacement.h>
#include <ui/tfrmhelp.h>
#include <ui/ttranslations.h>
#include <util/eplovaerror.h>
#include <util/models.h>
#include <util/registry.h>

#include <support/qstringprinter.h>
#include <support/tscriptedmessages.h>
#include <support/ttestprogramfolder.h>
#include <support/windowchecks.h>
#include <support/windowinput.h>

#include "turlrecorder.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace {

// GoogleTest builds a new fixture object for each test, so folder and recorded messages start
// fresh. The data modules and the library are globals instead, which is why SetUp and TearDown
// must create and release them in pairs.
class TfrmHelpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDataPathWritten,
                              FFolder.File(QStringLiteral("projects/")));
        FFolder.InstallSubstanceLibrary();
        TDRAVInterface::CreateSingleton(QStringLiteral("."));
        // As the program's entry creates them, before the main window.
        dmPlovaADO = std::make_unique<TdmPlovaADO>();
        dmMacroADO = std::make_unique<TdmMacroADO>();
    }
    // Runs before the members are destroyed, so the database modules let go of their files while
    // the program folder still exists. A test may have had the modules released and built again by
    // the window; whatever instance is current is the one dropped here.
    void TearDown() override
    {
        TDataSingleton::DestroySingleton();
        dmPlovaADO.reset();
        dmMacroADO.reset();
        TDRAVInterface::DestroySingleton();
    }

    static bool LibraryExists()
    {
        // GetSingleton answers a missing library with an EPlovaError rather than a null pointer,
        // so the exception is the test for absence. An exception of another type is not caught and
        // fails the calling test.
        try {
            TDRAVInterface::GetSingleton();
            return true;
        } catch (const EPlovaError &) {
            return false;
        }
    }

    /// Data modules and library are built again and the library handed to the data module.
    static void ExpectEverythingRecreated()
    {
        // A failed ASSERT leaves only this helper, and the calling test carries on. The null check
        // has to come first because the next line dereferences the pointer.
        ASSERT_NE(dmPlovaADO, nullptr);
        EXPECT_TRUE(dmPlovaADO->Connected());
        EXPECT_NE(dmMacroADO, nullptr);
        // Checked before the comparison below, where GetSingleton would otherwise throw.
        ASSERT_TRUE(LibraryExists());
        // Compares addresses: a data module that kept a pointer to a different library instance
        // fails here even though both objects exist.
        EXPECT_EQ(dmPlovaADO->iDrav, TDRAVInterface::GetSingleton());
    }

    /// A shell script at `relative` in the program folder.
    void WriteScript(const QString &relative, const QString &body)
    {
        // Creates missing parent folders, so a script such as PRZM/pfsw needs no installed shell
        // around it. Folders that are already there are left alone.
        QDir().mkpath(QFileInfo(FFolder.File(relative)).absolutePath());
        QFile file(FFolder.File(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("#!/bin/sh\n" + body + "\n").toUtf8());
        file.close();
        // The execute permission is what separates such a script from a file made by
        // WriteDataFile; without it the shell could not be started.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    /// A file that exists but cannot be run.
    void WriteDataFile(const QString &relative)
    {
        QDir().mkpath(QFileInfo(FFolder.File(relative)).absolutePath());
        QFile file(FFolder.File(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // No execute permission is added, so a check for existence finds the file while an attempt
        // to start it fails. The content is flushed when `file` goes out of scope.
        file.write("not a program");
    }

    /// Pixels of the button's image that are plainly red: its caption's when enabled.
    static int RedPixels(QWidget &button)
    {
        // grab() renders the widget as it is currently drawn, so the enabled or disabled look is
        // part of the image.
        const QImage image = button.grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                // The comparison yields 0 or 1, which is added up. A pixel of (200, 40, 40)
                // counts; white (255, 255, 255) fails on green and blue, and a grey (120, 120,
                // 120) already fails on red.
                count += colour.red() > 150 && colour.green() < 90 && colour.blue() < 90;
            }
        return count;
    }

    // A missing file gives "<missing>", so a script that never ran is told apart from one that
    // wrote nothing. Trimming drops the line end that echo and pwd add, and also a "\r\n".
    QString ReadText(const QString &relative) const
    {
        QFile file(FFolder.File(relative));
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("<missing>");
        return QString::fromUtf8(file.readAll()).trimmed();
    }

    TTestProgramFolder FFolder;
    // Declared after FFolder and therefore destroyed before it. Texts() returns the recorded
    // messages of every kind, Texts(kind) only those of one kind, such as "Error" or "Warning".
    TScriptedMessages::TGuard FMessages;
};

// The window is built but never shown here, so the checks see the state its construction leaves.
TEST_F(TfrmHelpTest, shows_the_launcher_layout)
{
    TfrmHelp window;
    ASSERT_TRUE(window.HelpWasCreatedOK());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Plovarine 5.3"));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);

    QStringList menus;
    for (QAction *action : window.menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&View", "&Help"}));

    auto *pages = Child<QTabWidget>(window, "pgcMain");
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(0), QStringLiteral(" Actions "));
    EXPECT_EQ(pages->tabText(1), QStringLiteral(" Information "));
    EXPECT_EQ(pages->currentIndex(), 0);

    EXPECT_EQ(
        Child<QLabel>(window, "lblOrbikWizard")->text(),
        QStringLiteral("Generate project with all possible runs for selected substance and crop location."));
    // This is the plain text without a reason appended; showing the window can extend it, as the
    // form-show test below checks.
    EXPECT_EQ(Child<QPushButton>(window, "btnKAVREN")->toolTip(), QStringLiteral("Start KAVREN shell"));
}

// The keys are checked with each page in front in turn, because only the current page's buttons
// are visible beside those outside the tabs.
TEST_F(TfrmHelpTest, every_button_has_its_own_access_key_on_either_page)
{
    TfrmHelp window;
    window.show();
    auto *pages = Child<QTabWidget>(window, "pgcMain");
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        EXPECT_EQ(AccessKeyProblems(window), QStringList()) << page;
    }

    pages->setCurrentIndex(0);
    // Qt matches shortcuts against the active window, so the key press would find no button
    // without this.
    QApplication::setActiveWindow(&window);
    // The access key presses the button (it clicks a moment later, as a button does).
    QTest::keyClick(&window, Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(Child<QPushButton>(window, "btnExit")->isDown());
}

TEST_F(TfrmHelpTest, ctrl_q_quits)
{
    TfrmHelp window;
    window.show();
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(TfrmHelpTest, speaks_german_under_the_german_catalogue_with_its_own_access_keys)
{
    // The catalogue has to be in place before the window is constructed, since the form's texts
    // are translated while it is built. Being declared first, it also outlives the window.
    const TTranslations german{QLocale(QLocale::German, QLocale::Germany)};
    // Stops here if the catalogue did not load; otherwise each comparison below would fail on
    // English text and hide the cause.
    ASSERT_EQ(german.Language(), QStringLiteral("de_DE"));
    TfrmHelp window;
    ASSERT_TRUE(window.HelpWasCreatedOK());
    window.show();

    QStringList menus;
    for (QAction *action : window.menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus, (QStringList{"&Datei", "&Bearbeiten", "&Ansicht", "&Hilfe"}));
    auto *pages = Child<QTabWidget>(window, "pgcMain");
    EXPECT_EQ(pages->tabText(0), QStringLiteral(" Aktionen "));
    EXPECT_EQ(pages->tabText(1), QStringLiteral(" Informationen "));
    EXPECT_EQ(Child<QPushButton>(window, "btnRuns")->text(),
              QStringLiteral("P&rojekte ansehen und Anwendungen festlegen"));
    // Set in code when the window shows, not by the form.
    EXPECT_EQ(Child<QPushButton>(window, "btnKAVREN")->toolTip(), QStringLiteral("KAVREN-Shell starten"));
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        EXPECT_EQ(AccessKeyProblems(window), QStringList()) << page;
    }

    QTest::mouseClick(Child<QPushButton>(window, "btnDrift"), Qt::LeftButton);
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Information")),
              QStringList{QStringLiteral("Geschieht automatisch beim Schreiben der KAVREN-Eingabedateien!")});
}

// The message is recorded by FMessages, so the click returns and the text can be compared straight
// away.
TEST_F(TfrmHelpTest, top_panel_drift_explains_that_it_is_automatic)
{
    TfrmHelp window;
    QTest::mouseClick(Child<QPushButton>(window, "btnDrift"), Qt::LeftButton);
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Information")),
              QStringList{QStringLiteral("Is done automatically when writing KAVREN input files!")});
}

// Closing ends only the connection. The data module object itself stays alive, which is why it can
// still be asked afterwards.
TEST_F(TfrmHelpTest, closing_closes_the_database_connection)
{
    TfrmHelp window;
    window.show();
    ASSERT_TRUE(dmPlovaADO->Connected());
    window.close();
    EXPECT_FALSE(dmPlovaADO->Connected());
}

TEST_F(TfrmHelpTest, a_failing_creation_is_shown_at_once_and_marks_the_window_unusable)
{
    // The data modules already exist from SetUp, so the missing files are first met while the
    // window is being constructed. Both database files have to go for the creation to fail.
    QFile::remove(FFolder.Database());
    QFile::remove(FFolder.File(QStringLiteral("data/_PLOVA.FDB")));
    TfrmHelp window;
    EXPECT_FALSE(window.HelpWasCreatedOK());
    const QStringList errors = FMessages->Texts(QStringLiteral("Error"));
    ASSERT_EQ(errors.size(), 1);
    // The text ends with a fixed line after a blank one; the cause in front of it is left open
    // because its wording is not the subject here. The constructor reports the failure instead of
    // throwing, so callers must ask HelpWasCreatedOK().
    EXPECT_TRUE(errors.first().endsWith(QStringLiteral("\n\nError starting PLOVA")));
}

// One combination of files found in the program folder: the PRZM shell, the MACRO shell and the
// KAVREN lock file. The first two enable their button by being present, the lock disables its
// button.
struct TShellFiles
{
    bool PRZM;
    bool MACRO;
    bool KavrenLock;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// TShellFiles. Flags print as digits: {true, false, true} gives "PRZM 1, MACRO 0, kavren.lck 1".
void PrintTo(const TShellFiles &files, std::ostream *out)
{
    *out << "PRZM " << files.PRZM << ", MACRO " << files.MACRO << ", kavren.lck " << files.KavrenLock;
}

class TfrmHelpFormShowTest : public TfrmHelpTest, public ::testing::WithParamInterface<TShellFiles>
{
};

TEST_P(TfrmHelpFormShowTest, enables_the_shell_buttons_by_the_installed_shells_and_the_kavren_lock)
{
    const TShellFiles files = GetParam();
    if (files.PRZM)
        WriteScript(QStringLiteral("PRZM/pfsw"), QStringLiteral("exit 0"));
    if (files.MACRO)
        WriteScript(QStringLiteral("MACRO/MACRO_Orbik"), QStringLiteral("exit 0"));
    if (files.KavrenLock)
        WriteDataFile(QStringLiteral("KAVREN/kavren.lck"));
    // The opposite of what showing must record.
    SetModel(iPRZM, !files.PRZM);
    // SetModel and IsInstalled share stored state. Starting from the wrong value proves that
    // showing the window writes it, not that it happened to be right.
    SetModel(iMACRO, !files.MACRO);

    TfrmHelp window;
    // Leaves the second page in front, so that finding page 0 after show() proves the window
    // resets it.
    Child<QTabWidget>(window, "pgcMain")->setCurrentIndex(1);
    window.show();

    EXPECT_EQ(Child<QPushButton>(window, "btnPRZM")->isEnabled(), files.PRZM);
    EXPECT_EQ(Child<QPushButton>(window, "btnMACRO")->isEnabled(), files.MACRO);
    // No KAVREN executable is written in this test, yet the button is enabled without the lock:
    // only the lock file decides. A missing KAVREN shell is reported later, when the button is
    // clicked.
    EXPECT_EQ(Child<QPushButton>(window, "btnKAVREN")->isEnabled(), !files.KavrenLock);
    EXPECT_EQ(IsInstalled(iPRZM), files.PRZM);
    EXPECT_EQ(IsInstalled(iMACRO), files.MACRO);
    EXPECT_EQ(Child<QTabWidget>(window, "pgcMain")->currentIndex(), 0);

    // A disabled button looks disabled and says why; an enabled one has its red caption.
    const QString why = QStringLiteral(" (not available: ");
    // Expected state for each button. With files.PRZM false the tooltip reads "Start PRZM shell
    // (not available: shell not found at ", then the full path of PRZM/pfsw and a closing bracket.
    // For KAVREN the condition is reversed, since a present lock is the reason to disable.
    const struct
    {
        const char *Button;
        bool Enabled;
        QString ToolTip;
    } buttons[] = {
        {"btnPRZM", files.PRZM,
         files.PRZM ? "Start PRZM shell"
                    : "Start PRZM shell" + why + "shell not found at " + FFolder.File("PRZM/pfsw") + ")"},
        {"btnMACRO", files.MACRO,
         files.MACRO
             ? "Start Macro shell"
             : "Start Macro shell" + why + "shell not found at " + FFolder.File("MACRO/MACRO_Orbik") + ")"},
        {"btnKAVREN", !files.KavrenLock,
         files.KavrenLock ? "Start KAVREN shell" + why + "KAVREN is running, its lock file "
                                + FFolder.File("KAVREN/kavren.lck") + " exists)"
                          : "Start KAVREN shell"},
    };
    for (const auto &button : buttons) {
        auto *widget = Child<QPushButton>(window, button.Button);
        EXPECT_EQ(widget->toolTip(), button.ToolTip) << button.Button;
        // The threshold of 20 lets a few stray reddish pixels pass in a disabled button, while a
        // drawn red caption has to exceed it.
        EXPECT_EQ(RedPixels(*widget) > 20, button.Enabled) << button.Button;
    }
}

// Four of the eight combinations are enough to show each pair of flags in all four on/off states,
// so a button that followed the wrong file would be noticed.
INSTANTIATE_TEST_SUITE_P(ShellFiles, TfrmHelpFormShowTest,
                         ::testing::Values(TShellFiles{true, true, false}, TShellFiles{false, false, false},
                                           TShellFiles{true, false, true}, TShellFiles{false, true, true}),
                         [](const ::testing::TestParamInfo<TShellFiles> &info) {
                             // Builds a readable test name, for example "PRZM_noMACRO_kavrenLock"
                             // for {true, false, true}. GoogleTest needs these names to be unique
                             // and made of letters, digits and underscores.
                             const TShellFiles &files = info.param;
                             return std::string(files.PRZM ? "PRZM" : "noPRZM")
                                    + (files.MACRO ? "_MACRO" : "_noMACRO")
                                    + (files.KavrenLock ? "_kavrenLock" : "_noKavrenLock");
                         });

// One shell under test. NotFound is only the start of the warning; the full path of Executable is
// appended to it when comparing.
struct TShellCase
{
    const char *Button;
    const char *Executable; // in the program folder
    const char *NotFound;
};

void PrintTo(const TShellCase &shell, std::ostream *out)
{
    *out << shell.Executable;
}

// Adds the PRZM record files to the base fixture. They are written for the MACRO and KAVREN cases
// too, where the tests make no use of them.
class TfrmHelpShellTest : public TfrmHelpTest, public ::testing::WithParamInterface<TShellCase>
{
protected:
    void SetUp() override
    {
        // GoogleTest calls only the most derived SetUp, so the base version has to be called by
        // hand, and first, to have the data modules ready.
        TfrmHelpTest::SetUp();
        // The record files an installed PRZM shell brings; PLOVA rewrites them before the shell runs.
        WriteText(QStringLiteral("PRZM/wpic/chmdat.dat"), QByteArray());
        // An empty record file goes with a count of 0. After a PRZM start the count holds the
        // number of substances written, 3 in the project-list test below.
        WriteText(QStringLiteral("PRZM/wpic/chmnum.dat"), QByteArrayLiteral("0\r\n"));
    }

    // Writes the bytes unchanged, since the file is not opened in text mode; the "\r\n" line ends
    // therefore survive.
    void WriteText(const QString &relative, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(FFolder.File(relative)).absolutePath());
        QFile file(FFolder.File(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
};

TEST_P(TfrmHelpShellTest, a_shell_that_cannot_be_started_is_named_with_its_full_path)
{
    const TShellCase shell = GetParam();
    // Present, so that its button is enabled, but no program.
    WriteDataFile(QLatin1String(shell.Executable));
    TfrmHelp window;
    window.show();
    // The click returns after the command has finished, including the attempt to start the shell,
    // so the results can be checked without waiting.
    QTest::mouseClick(Child<QPushButton>(window, shell.Button), Qt::LeftButton);

    EXPECT_EQ(FMessages->Texts(QStringLiteral("Warning")),
              QStringList{QLatin1String(shell.NotFound) + FFolder.File(QLatin1String(shell.Executable))});
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(window.isMinimized());
    // Matters most for KAVREN, whose command releases the data modules before the start is tried;
    // a failed start must still bring them back.
    ASSERT_NE(dmPlovaADO, nullptr);
    EXPECT_TRUE(dmPlovaADO->Connected());
}

TEST_P(TfrmHelpShellTest, a_shell_runs_in_its_own_folder_and_the_window_comes_back)
{
    const TShellCase shell = GetParam();
    // The output path is relative, so the place where ran-in.txt appears shows the working folder
    // as well as its content does.
    WriteScript(QLatin1String(shell.Executable), QStringLiteral("pwd > ran-in.txt"));
    TfrmHelp window;
    window.show();
    QTest::mouseClick(Child<QPushButton>(window, shell.Button), Qt::LeftButton);

    const QString folder = QFileInfo(FFolder.File(QLatin1String(shell.Executable))).absolutePath();
    // For "PRZM/pfsw" the file read is PRZM/ran-in.txt. Both sides are made canonical because pwd
    // may report the same folder through a symbolic link differently. A missing file gives an
    // empty path here and so fails the comparison.
    EXPECT_EQ(
        QFileInfo(ReadText(QFileInfo(QLatin1String(shell.Executable)).path() + QStringLiteral("/ran-in.txt")))
            .canonicalFilePath(),
        QFileInfo(folder).canonicalFilePath());
    EXPECT_TRUE(FMessages->Texts().isEmpty()) << FMessages->Texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(window.isMinimized());
}

// The generator skips the three letters "btn", so "btnMACRO" names its case "MACRO".
INSTANTIATE_TEST_SUITE_P(
    Shells, TfrmHelpShellTest,
    ::testing::Values(TShellCase{"btnMACRO", "MACRO/MACRO_Orbik", "MACRO shell not found: "},
                      TShellCase{"btnPRZM", "PRZM/pfsw", "PRZM shell not found: "},
                      TShellCase{"btnKAVREN", "KAVREN/KAVREN_GUI", "KAVREN shell not found: "}),
    [](const ::testing::TestParamInfo<TShellCase> &info) { return std::string(info.param.Button + 3); });

// Uses the base fixture on purpose of its missing record files: WriteScript creates only the PRZM
// folder, so PRZM/wpic/chmdat.dat is not found. The script's ran-in.txt would betray a shell
// started regardless.
TEST_F(TfrmHelpTest, the_przm_shell_is_not_started_when_its_substance_files_cannot_be_written)
{
    WriteScript(QStringLiteral("PRZM/pfsw"), QStringLiteral("pwd > ran-in.txt"));
    TfrmHelp window;
    window.show();
    QTest::mouseClick(Child<QPushButton>(window, "btnPRZM"), Qt::LeftButton);

    EXPECT_EQ(FMessages->Texts(QStringLiteral("Error")),
              QStringList{QStringLiteral("File not found: ")
                          + FFolder.File(QStringLiteral("PRZM/wpic/chmdat.dat"))});
    EXPECT_FALSE(QFileInfo::exists(FFolder.File(QStringLiteral("PRZM/ran-in.txt"))));
    EXPECT_TRUE(window.isEnabled());
}

TEST_F(TfrmHelpTest, a_macro_database_that_does_not_open_is_shown_once_and_nothing_changes)
{
    WriteScript(QStringLiteral("MACRO/MACRO_Orbik"), QStringLiteral("pwd > ran-in.txt"));
    const QString database = FFolder.File(QStringLiteral("MACRO/pest_orbik.mdb"));
    // The assertion also confirms that the prepared folder contained this database, without which
    // the test would prove nothing.
    ASSERT_TRUE(QFile::remove(database));
    TfrmHelp window;
    window.show();
    QTest::mouseClick(Child<QPushButton>(window, "btnMACRO"), Qt::LeftButton);

    // Texts() without a kind covers all messages, so this allows exactly one in total; the next
    // line adds that it was an error.
    EXPECT_EQ(FMessages->Texts(), QStringList{QStringLiteral("Unable to open MACRO database: ") + database});
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Error")).size(), 1);
    // The failed attempt to open must not leave a new, empty database in its place.
    EXPECT_FALSE(QFileInfo::exists(database));
    EXPECT_FALSE(QFileInfo::exists(FFolder.File(QStringLiteral("MACRO/ran-in.txt"))));
    EXPECT_TRUE(window.isEnabled());
}

// Takes the parameterised fixture for its record files only. As a plain TEST_F it has no
// parameter, so GetParam() must not be called here.
TEST_F(TfrmHelpShellTest, a_przm_project_list_that_cannot_be_written_is_shown_and_the_shell_still_runs)
{
    WriteScript(QStringLiteral("PRZM/pfsw"), QStringLiteral("pwd > ran-in.txt"));
    // A folder in the project list's place: the list cannot be written, the records can.
    ASSERT_TRUE(QDir().mkpath(FFolder.File(QStringLiteral("PRZM/przm.prj"))));
    TfrmHelp window;
    window.show();
    QTest::mouseClick(Child<QPushButton>(window, "btnPRZM"), Qt::LeftButton);

    const QStringList errors = FMessages->Texts(QStringLiteral("Error"));
    ASSERT_EQ(errors.size(), 1) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(errors.first().startsWith(QStringLiteral("Failed to update PRZM project-file (przm.prj)\n")));
    // The three complete substances of the example runs.
    EXPECT_EQ(ReadText(QStringLiteral("PRZM/wpic/chmnum.dat")), QStringLiteral("3"));
    // Unlike missing record files, a failed project list is reported without stopping the start.
    EXPECT_TRUE(QFileInfo::exists(FFolder.File(QStringLiteral("PRZM/ran-in.txt"))));
    EXPECT_TRUE(window.isEnabled());
}

TEST_F(TfrmHelpTest, the_kavren_shell_runs_with_everything_released_and_plova_builds_it_again)
{
    // The script runs in the KAVREN folder, so "../" is the program folder. It notes whether
    // plova.lck exists at that moment, which cannot be seen from the test because the click blocks
    // until the shell ends.
    WriteScript(QStringLiteral("KAVREN/KAVREN_GUI"),
                QStringLiteral("if [ -e ../plova.lck ]; then echo present; else echo missing; fi "
                               "> ../lock-during-run.txt"));
    TfrmHelp window;
    window.show();
    ASSERT_TRUE(dmPlovaADO->Connected());
    // Runs when the hand-over first lets events through, before the shell starts.
    bool releasedBeforeTheShell = false;
    QMetaObject::invokeMethod(
        qApp, [&] { releasedBeforeTheShell = !dmPlovaADO && !dmMacroADO && !LibraryExists(); },
        Qt::QueuedConnection);

    // click() emits the signal directly, without simulated mouse events, so the check queued above
    // is still waiting when the command begins.
    Child<QPushButton>(window, "btnKAVREN")->click();

    EXPECT_TRUE(releasedBeforeTheShell);
    EXPECT_EQ(ReadText(QStringLiteral("lock-during-run.txt")), QStringLiteral("present"));
    // The lock must exist during the run and be gone afterwards; together with the line above this
    // fixes both ends of its life.
    EXPECT_FALSE(QFileInfo::exists(FFolder.File(QStringLiteral("plova.lck"))));
    ExpectEverythingRecreated();
    EXPECT_TRUE(FMessages->Texts().isEmpty()) << FMessages->Texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(window.isEnabled());
}

TEST_F(TfrmHelpTest, the_kavren_shell_can_open_the_database_that_plova_holds_before_and_after)
{
    if (QStandardPaths::findExecutable(QStringLiteral("isql-fb")).isEmpty())
        GTEST_SKIP() << "isql-fb (firebird3.0-utils) is needed to open the database from outside";
    // Opens the database as the KAVREN shell would; the engine refuses it while PLOVA holds it.
    WriteScript(QStringLiteral("probe.sh"),
                QStringLiteral("if echo 'select count(*) from rdb$database;' | isql-fb -q -u SYSDBA "
                               "-p x \"$1\" >/dev/null 2>&1; then echo free; else echo held; fi"));
    WriteScript(QStringLiteral("KAVREN/KAVREN_GUI"),
                QStringLiteral("../probe.sh ../data/PLOVA.FDB > ../database-during-run.txt"));
    // Asks from a separate process and returns "held" or "free", or an empty text if the script
    // could not be started.
    const auto probe = [this] {
        QProcess process;
        process.start(FFolder.File(QStringLiteral("probe.sh")), {FFolder.Database()});
        process.waitForFinished();
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    };
    TfrmHelp window;
    window.show();
    // The probe says "held" for any failure of isql-fb, so this line alone proves little. The
    // "free" noted during the shell's run shows that the same query can succeed once PLOVA has let
    // go.
    ASSERT_EQ(probe(), QStringLiteral("held"));

    QTest::mouseClick(Child<QPushButton>(window, "btnKAVREN"), Qt::LeftButton);

    EXPECT_EQ(ReadText(QStringLiteral("database-during-run.txt")), QStringLiteral("free"));
    EXPECT_EQ(probe(), QStringLiteral("held"));
}

TEST_F(TfrmHelpTest, without_a_kavren_shell_plova_says_so_and_builds_everything_again)
{
    TfrmHelp window;
    window.show();
    QTest::mouseClick(Child<QPushButton>(window, "btnKAVREN"), Qt::LeftButton);

    EXPECT_EQ(FMessages->Texts(QStringLiteral("Warning")),
              QStringList{QStringLiteral("KAVREN shell not found: ")
                          + FFolder.File(QStringLiteral("KAVREN/KAVREN_GUI"))});
    // The hand-over has already released everything when the missing shell is noticed, so the lock
    // file must be removed and the modules rebuilt on this path too.
    EXPECT_FALSE(QFileInfo::exists(FFolder.File(QStringLiteral("plova.lck"))));
    ExpectEverythingRecreated();
}

TEST_F(TfrmHelpTest, when_plova_lck_cannot_be_written_the_shell_is_not_started_and_plova_connects_again)
{
    // The script leaves kavren-ran.txt if it is started at all, so its absence below shows that
    // the lock file comes before the shell.
    WriteScript(QStringLiteral("KAVREN/KAVREN_GUI"), QStringLiteral("echo ran > ../kavren-ran.txt"));
    // A folder in its place cannot be opened as a file.
    ASSERT_TRUE(QDir().mkpath(FFolder.File(QStringLiteral("plova.lck"))));
    TfrmHelp window;
    window.show();
    QTest::mouseClick(Child<QPushButton>(window, "btnKAVREN"), Qt::LeftButton);

    const QStringList errors = FMessages->Texts(QStringLiteral("Error"));
    ASSERT_EQ(errors.size(), 1);
    // Only the beginning is compared, because the rest of the message may give a reason in words
    // of its own.
    EXPECT_TRUE(errors.first().startsWith(QStringLiteral("Cannot create file ")
                                          + FFolder.File(QStringLiteral("plova.lck"))))
        << errors.first().toStdString();
    EXPECT_FALSE(QFileInfo::exists(FFolder.File(QStringLiteral("kavren-ran.txt"))));
    ExpectEverythingRecreated();
    EXPECT_TRUE(window.isEnabled());
}

/// Lets `look` see the window that a command shows modally, once it is up, and closes it.
void CloseWhenShown(const std::function<void(QWidget &)> &look)
{
    // The timer is queued now and fires inside the event loop of the modal window opened next. It
    // serves one window, so each command needs its own call beforehand. `look` is captured by
    // value because this function has returned by then. With no modal window up nothing is
    // recorded, which leaves the caller's list too short.
    QTimer::singleShot(0, [look] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            look(*modal);
            modal->close();
        }
    });
}

/// The same, noting the window's title.
void CloseWhenShown(QStringList &shown)
{
    // `shown` is held by reference and must live until the timer has fired.
    CloseWhenShown([&shown](QWidget &modal) { shown << modal.windowTitle(); });
}

TEST_F(TfrmHelpTest, the_scenario_commands_open_the_information_window_on_their_page)
{
    TfrmHelp window;
    window.show();
    QList<int> pages;
    const auto notePage = [&pages](QWidget &modal) {
        const auto *tabs = modal.findChild<QTabWidget *>(QStringLiteral("pgcInfo"));
        // The -1 marks a modal window without the expected tabs, so a wrong window cannot pass for
        // page 0.
        pages << (tabs ? tabs->currentIndex() : -1);
    };
    CloseWhenShown(notePage);
    QTest::mouseClick(Child<QPushButton>(window, "btnScenarios"), Qt::LeftButton);
    for (const char *action : {"actCrops", "actMaps", "actWaterbodyTypes"}) {
        CloseWhenShown(notePage);
        Child<QAction>(window, action)->trigger();
    }
    // The button and actCrops both lead to page 0, actMaps to 1 and actWaterbodyTypes to 2. The
    // length of the list also proves that each command opened a window.
    EXPECT_EQ(pages, (QList<int>{0, 0, 1, 2}));
}

TEST_F(TfrmHelpTest, the_drift_calculator_opens_centred_over_the_window_and_21_pixels_above_it_if_it_fits)
{
    TfrmHelp window;
    window.show();
    QList<QPoint> placed;
    QList<QPoint> expected;
    const auto notePlace = [&](QWidget &modal) {
        // Dividing by 2.0 keeps the half pixel for rounding. A window at x = 100 that is 800 wide
        // and a modal one of 501 give 299 / 2.0 = 149.5, rounded to 150, so x = 250. KeepOnScreen
        // then adjusts the result to the available screen area.
        const QRect wanted(
            QPoint(window.x() + qRound((window.width() - modal.width()) / 2.0), window.y() - 21),
            modal.size());
        expected << KeepOnScreen(wanted, window.screen()->availableGeometry());
        placed << modal.pos();
    };
    CloseWhenShown(notePlace);
    QTest::mouseClick(Child<QPushButton>(window, "btnDriftCalculator"), Qt::LeftButton);
    CloseWhenShown(notePlace);
    Child<QAction>(window, "actDrift")->trigger();
    // Two empty lists would compare equal, so the number of windows seen is settled first.
    ASSERT_EQ(placed.size(), 2);
    EXPECT_EQ(placed, expected);
}

TEST_F(TfrmHelpTest, both_substances_commands_open_the_librarys_own_window)
{
    TfrmHelp window;
    window.show();
    QStringList shown;
    CloseWhenShown(shown);
    QTest::mouseClick(Child<QPushButton>(window, "btnSubstances"), Qt::LeftButton);
    CloseWhenShown(shown);
    Child<QAction>(window, "actSubstances")->trigger();
    EXPECT_EQ(shown, (QStringList{"Substances", "Substances"}));
}

TEST_F(TfrmHelpTest, closing_the_librarys_window_refreshes_the_run_status)
{
    TfrmHelp window;
    window.show();
    // Makes the stored checksum of run 1 disagree with its substance. The status still reads "NO"
    // afterwards, which shows that it is not recalculated by the change itself.
    dmPlovaADO->Execute(QStringLiteral("UPDATE Runs SET SubstanceCheckSum = 'stale' WHERE RunID = 1"));
    const auto changed = [] {
        return dmPlovaADO->SelectValue(QStringLiteral("SELECT Changed FROM RunStatus WHERE RunID = 1"))
            .toString();
    };
    ASSERT_EQ(changed(), QStringLiteral("NO"));
    // Nothing needs looking at; the window is only closed, since the refresh follows its closing.
    CloseWhenShown([](QWidget &) {});
    QTest::mouseClick(Child<QPushButton>(window, "btnSubstances"), Qt::LeftButton);
    EXPECT_EQ(changed(), QStringLiteral("YES"));
}

TEST_F(TfrmHelpTest, both_runs_commands_show_the_project_overview)
{
    TfrmHelp window;
    window.show();
    QStringList shown;
    CloseWhenShown(shown);
    QTest::mouseClick(Child<QPushButton>(window, "btnRuns"), Qt::LeftButton);
    CloseWhenShown(shown);
    Child<QAction>(window, "actRuns")->trigger();
    EXPECT_EQ(shown, (QStringList{"Overview of composed projects", "Overview of composed projects"}));
}

TEST_F(TfrmHelpTest, the_wizard_commands_show_their_wizards)
{
    TfrmHelp window;
    window.show();
    QStringList shown;
    CloseWhenShown(shown);
    QTest::mouseClick(Child<QPushButton>(window, "btnOrbikWizard"), Qt::LeftButton);
    CloseWhenShown(shown);
    QTest::mouseClick(Child<QPushButton>(window, "btnUserWizard"), Qt::LeftButton);
    EXPECT_EQ(shown, (QStringList{"ORBIK Wizard", "Wizard"}));
}

TEST_F(TfrmHelpTest, after_a_modal_window_the_main_window_has_the_keyboard_again)
{
    TfrmHelp window;
    window.show();
    // A box of the modal window (the wizard's "Created runs") was the last
    // active window; once both are gone nothing gives the activation back.
    QWidget box;
    for (const char *button : {"btnOrbikWizard", "btnUserWizard", "btnRuns", "btnVersions"}) {
        // Each round starts with the main window active, so a leftover from the previous button
        // cannot decide the result.
        QApplication::setActiveWindow(&window);
        // Makes `box` the last active window and hides it while the modal window is still up.
        // `box` is declared outside the loop and so outlives each timer that uses it.
        CloseWhenShown([&box](QWidget &) {
            box.show();
            QApplication::setActiveWindow(&box);
            box.hide();
        });
        QTest::mouseClick(Child<QPushButton>(window, button), Qt::LeftButton);
        // Handles events still queued from the closing before the active window is asked for.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &window) << button;
    }
}

TEST_F(TfrmHelpTest, the_introduction_versions_and_about_commands_show_their_windows)
{
    // Only the existence of the introduction file matters here, not what is in it.
    WriteDataFile(QStringLiteral("PlovaIntro.html"));
    TfrmHelp window;
    window.show();
    QStringList shown;
    CloseWhenShown(shown);
    QTest::mouseClick(Child<QPushButton>(window, "btnIntroduction"), Qt::LeftButton);
    CloseWhenShown(shown);
    QTest::mouseClick(Child<QPushButton>(window, "btnVersions"), Qt::LeftButton);
    CloseWhenShown(shown);
    Child<QAction>(window, "actVersions")->trigger();
    CloseWhenShown(shown);
    Child<QAction>(window, "actAbout")->trigger();

    EXPECT_EQ(shown, (QStringList{"Introduction to PLOVA", "Versions", "Versions", "PLOVA 5 - About"}));
    EXPECT_TRUE(FMessages->Texts().isEmpty()) << FMessages->Texts().join(QLatin1Char('\n')).toStdString();
}

// Sends opened addresses to a recorder instead of the desktop, so no browser or mail program
// starts and the exact URLs can be compared in order.
class TfrmHelpDocumentTest : public TfrmHelpTest
{
protected:
    void SetUp() override
    {
        TfrmHelpTest::SetUp();
        for (const QString &scheme : FSchemes)
            QDesktopServices::setUrlHandler(scheme, &FRecorder, "Open");
    }
    void TearDown() override
    {
        // URL handlers are registered for the whole process, so each scheme taken in SetUp is
        // given back here, while FRecorder still exists.
        for (const QString &scheme : FSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
        TfrmHelpTest::TearDown();
    }

    const QStringList FSchemes = {QStringLiteral("file"), QStringLiteral("https"), QStringLiteral("mailto"),
                                  QStringLiteral("plovatest")};
    // Qt calls the handler by method name, so the recorder has to offer an invokable method called
    // "Open" that takes a URL.
    TUrlRecorder FRecorder;
};

TEST_F(TfrmHelpDocumentTest, DoShellExecute_hands_addresses_and_local_paths_to_the_default_handler)
{
    TfrmHelp window;
    window.DoShellExecute(QStringLiteral("plovatest://reports/summary?run=3"));
    // The blanks in the path check that it is treated as a local file and turned into a proper
    // file URL, not parsed as an address.
    window.DoShellExecute(FFolder.File(QStringLiteral("my docs/read me.html")));
    EXPECT_EQ(FRecorder.Urls,
              (QList<QUrl>{QUrl(QStringLiteral("plovatest://reports/summary?run=3")),
                           QUrl::fromLocalFile(FFolder.File(QStringLiteral("my docs/read me.html")))}));
}

TEST_F(TfrmHelpDocumentTest, each_help_command_opens_its_document_or_address)
{
    TfrmHelp window;
    window.show();
    QTest::mouseClick(Child<QPushButton>(window, "btnHelp"), Qt::LeftButton);
    for (const char *action :
         {"actHelpManual", "actWhatsNew", "actOrbikWebsite", "actEmailSupport", "actPlovaWebsite"})
        Child<QAction>(window, action)->trigger();

    const QUrl manual = QUrl::fromLocalFile(FFolder.File(QStringLiteral("docs/manual.html")));
    // The manual appears twice because the button and actHelpManual both open it; the remaining
    // entries follow the order of the triggered actions.
    EXPECT_EQ(FRecorder.Urls,
              (QList<QUrl>{manual, manual,
                           QUrl::fromLocalFile(FFolder.File(QStringLiteral("docs/release-notes.html"))),
                           QUrl(QStringLiteral("https://orbik.example.org/")),
                           QUrl(QStringLiteral("mailto:support@example.org?subject=PLOVA")),
                           QUrl(QStringLiteral("https://plova.example.org/"))}));
}

TEST_F(TfrmHelpDocumentTest, F1_opens_the_manual_at_the_top_or_at_the_topic_of_the_window_in_front)
{
    TfrmHelp window;
    window.show();
    QTest::keyClick(&window, Qt::Key_F1);
    // A window the main window opens, with a topic of its own.
    QDialog dialog(&window);
    dialog.setProperty("helpTopic", 10020);
    auto *button = new QPushButton(QStringLiteral("OK"), &dialog);
    dialog.show();
    // The key goes to the button, which has no topic itself; the number is taken from the dialog
    // around it. 10020 becomes the fragment "topic-10020", while the main window's F1 opens the
    // manual with no fragment.
    QTest::keyClick(button, Qt::Key_F1);

    const QUrl manual = QUrl::fromLocalFile(FFolder.File(QStringLiteral("docs/manual.html")));
    QUrl overview = manual;
    overview.setFragment(QStringLiteral("topic-10020"));
    EXPECT_EQ(FRecorder.Urls, (QList<QUrl>{manual, overview}));
}

TEST_F(TfrmHelpTest, a_document_or_address_that_nothing_can_open_is_named_to_the_user)
{
    // A handler without the method named refuses every address, as a desktop without viewers does.
    QObject refuser;
    for (const char *scheme : {"file", "mailto"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &refuser, "Open");
    // Declared after `refuser`, so the handlers are removed before that object dies, also when an
    // ASSERT below leaves the test early.
    const auto unset = qScopeGuard([] {
        for (const char *scheme : {"file", "mailto"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    });
    // The two documents must exist, if only as empty files, because a missing file gets a
    // different message, as the last case in this test shows.
    QDir().mkpath(FFolder.File(QStringLiteral("docs")));
    for (const char *name : {"docs/manual.html", "docs/release-notes.html"}) {
        QFile document(FFolder.File(QLatin1String(name)));
        ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    }
    TfrmHelp window;
    window.show();
    QTest::mouseClick(Child<QPushButton>(window, "btnHelp"), Qt::LeftButton);
    QTest::keyClick(&window, Qt::Key_F1);
    Child<QAction>(window, "actWhatsNew")->trigger();
    Child<QAction>(window, "actEmailSupport")->trigger();
    window.DoShellExecute(FFolder.File(QStringLiteral("no such report.txt")));

    const QString noViewer = QStringLiteral(
        "The document could not be opened: no program to show it was found.\n\nThe file is at ");
    // One warning per command, in the order they were given: button and F1 both name the manual.
    // Files are named by path with the hint where they lie, an address is quoted in full, and a
    // file that does not exist gets its own text.
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Warning")),
              (QStringList{
                  noViewer + FFolder.File(QStringLiteral("docs/manual.html")),
                  noViewer + FFolder.File(QStringLiteral("docs/manual.html")),
                  noViewer + FFolder.File(QStringLiteral("docs/release-notes.html")),
                  QStringLiteral("mailto:support@example.org?subject=PLOVA could not be opened: no program "
                                 "for it was found.\n\nPlease open it yourself."),
                  QStringLiteral("The document %1 could not be opened: the file does not exist.")
                      .arg(FFolder.File(QStringLiteral("no such report.txt")))}));
}

// Needs no fixture, as it reads the built program folder and not the temporary one of the other
// tests.
TEST(PlovaDocuments, the_program_folder_holds_the_manual_and_the_release_notes)
{
    for (const char *name : {"docs/manual.html", "docs/release-notes.html"}) {
        // PLOVA_BUILD_DIR must be defined as a string literal, since it is joined to "/" at
        // compile time.
        QFile file(QStringLiteral(PLOVA_BUILD_DIR "/") + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        EXPECT_TRUE(file.readAll().contains("<title>PLOVA")) << name;
    }
}

} // namespace
