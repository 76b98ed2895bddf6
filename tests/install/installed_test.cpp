// The program as `cmake --install` lays it out under a prefix (installed by
// the ctest fixture): its layout, and a start of the installed executable
// from a read-only program folder with a fresh home.
#include <support/filemode.h>
#include <support/qstringprinter.h>

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <cstring>

namespace {

const QString cPrefix = QStringLiteral(PLOVA_TEST_PREFIX);
// Ends with a slash, so relative paths can be appended directly. It is built from cPrefix, which
// must stay defined above it in this file.
const QString cProgramFolder = cPrefix + QStringLiteral("/" PLOVA_INSTALL_DIR "/");

// A file that cannot be opened reads as empty, the same as one without content; that the shipped
// files exist is checked by the layout test.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Only the file name of the library the build used; the installation holds it under the same name
// in its DRAV folder.
QString LibraryName()
{
    return QFileInfo(QStringLiteral(DRAV_LIBRARY)).fileName();
}

// What the program folder holds; `executable` for the programs.
struct TInstalledFile
{
    // Relative to cProgramFolder.
    QString Path;
    // Checked in both directions: a data file with an execute permission fails just as a program
    // without one does. The library counts as a data file here.
    bool Executable;
};

std::vector<TInstalledFile> ProgramFolderFiles()
{
    std::vector<TInstalledFile> files{{QStringLiteral("plova"), true},
                                      {QStringLiteral("plova-batch"), true},
                                      {QStringLiteral("MACRO/MACRO_Orbik"), true},
                                      {QStringLiteral("PRZM/pfsw"), true},
                                      {QStringLiteral("KAVREN/KAVREN_GUI"), true},
                                      {QStringLiteral("DRAV/") + LibraryName(), false}};
    for (const char *path :
         {"data/_PLOVA.FDB", "MACRO/pest_orbik.mdb", "PRZM/wpic/chmdat.dat", "PRZM/wpic/chmnum.dat",
          "MACRO/versionnum.dat", "PRZM/versionnum.dat", "KAVREN/versionnum.dat", "Substances.csv",
          "Metabolites.csv", "settings/Tolvane/DRAV.ini", "settings/installed", "PlovaIntro.html",
          "docs/manual.html", "docs/release-notes.html"})
        files.push_back({QString::fromLatin1(path), false});
    // Data/Maps with a capital D is a different folder from data on a case-sensitive file system,
    // so the spelling matters.
    for (const char *code : {"D1", "D2", "D3", "D4", "D5", "D6", "R1", "R2", "R3", "R4"})
        files.push_back({QStringLiteral("Data/Maps/%1.bmp").arg(QLatin1String(code)), false});
    return files;
}

TEST(InstalledLayoutTest, the_program_folder_is_complete_and_writable_by_no_one_but_its_owner)
{
    for (const TInstalledFile &file : ProgramFolderFiles()) {
        const QFileInfo info(cProgramFolder + file.Path);
        EXPECT_TRUE(info.isFile()) << file.Path.toStdString();
        EXPECT_EQ(info.isExecutable(), file.Executable) << file.Path.toStdString();
        // The octal mask 022 holds the write bits of group and others: 0644 gives 0 and passes,
        // 0664 gives 020 and fails.
        EXPECT_EQ(FileMode(info.filePath()) & 022, 0) << file.Path.toStdString();
    }
    // The program makes its working copies itself.
    EXPECT_FALSE(QFileInfo::exists(cProgramFolder + QStringLiteral("data/PLOVA.FDB")));
}

TEST(InstalledLayoutTest, shipped_model_files_are_pristine)
{
    EXPECT_EQ(ReadAll(cProgramFolder + QStringLiteral("data/_PLOVA.FDB")),
              ReadAll(QStringLiteral(PLOVA_PRISTINE_DB)));
    EXPECT_EQ(ReadAll(cProgramFolder + QStringLiteral("MACRO/pest_orbik.mdb")),
              ReadAll(QStringLiteral(MACRO_PRISTINE_DB)));
    // This file is shipped without content, and chmnum.dat below with exactly the three bytes of a
    // zero and CR LF.
    EXPECT_EQ(ReadAll(cProgramFolder + QStringLiteral("PRZM/wpic/chmdat.dat")), QByteArray());
    EXPECT_EQ(ReadAll(cProgramFolder + QStringLiteral("PRZM/wpic/chmnum.dat")), QByteArray("0\r\n"));
}

TEST(InstalledLayoutTest, the_launcher_and_the_library_setting_name_the_installed_files)
{
    for (const QString &name : {QStringLiteral("plova"), QStringLiteral("plova-batch")}) {
        const QFileInfo launcher(cPrefix + QStringLiteral("/bin/") + name);
        EXPECT_TRUE(launcher.isSymLink()) << name.toStdString();
        // Both sides are resolved to their real paths, so the comparison also holds when the
        // prefix itself is reached through a link.
        EXPECT_EQ(launcher.canonicalFilePath(), QFileInfo(cProgramFolder + name).canonicalFilePath());
    }

    const QSettings machine(cProgramFolder + QStringLiteral("settings/Tolvane/DRAV.ini"),
                            QSettings::IniFormat);
    // Relative to the program folder: a copied or moved installation uses its own.
    EXPECT_EQ(machine.value(QStringLiteral("drav_dll")).toString(), QStringLiteral("DRAV/") + LibraryName());

    // These belong to the prefix itself and not to the program folder, so they are missing from
    // ProgramFolderFiles.
    for (const char *path :
         {"share/applications/plova.desktop", "share/icons/hicolor/scalable/apps/plova.svg",
          "share/metainfo/org.tolvane.plova.metainfo.xml", "share/doc/plova/copyright",
          "share/doc/plova/changelog.gz", "share/man/man1/plova.1.gz", "share/man/man1/plova-batch.1.gz",
          "share/bash-completion/completions/plova-batch", "lib/plova/firebird.conf"})
        EXPECT_TRUE(QFileInfo(cPrefix + QLatin1Char('/') + QLatin1String(path)).isFile()) << path;
}

TEST(InstalledLayoutTest, the_desktop_entry_speaks_german_and_the_manual_page_names_plova_batch)
{
    const QStringList entry
        = QString::fromUtf8(ReadAll(cPrefix + QStringLiteral("/share/applications/plova.desktop")))
              .split(QLatin1Char('\n'));
    for (const char *key : {"Name[de]=", "GenericName[de]=", "Comment[de]="}) {
        // The brackets of [de] must be escaped, or the expression would read them as a set of
        // characters. The anchor keeps "Name[de]=" from also matching the GenericName line, which
        // would give two lines instead of one.
        const QStringList lines = entry.filter(
            QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(QLatin1String(key))));
        ASSERT_EQ(lines.size(), 1) << key;
        // Longer than the key means that a translation follows it. The keys are plain ASCII, so
        // their bytes and characters count the same.
        EXPECT_GT(lines.front().size(), qsizetype(std::strlen(key))) << key;
    }
    EXPECT_TRUE(
        entry.contains(QStringLiteral("Comment[de]=Modellläufe von Pflanzenschutzmitteln für die "
                                      "EU-Expositionsbewertung von Oberflächengewässern vorbereiten")));

    QProcess unzip;
    // With -dc gzip unpacks to standard output and leaves the installed page as it is.
    unzip.start(QStringLiteral("gzip"),
                {QStringLiteral("-dc"), cPrefix + QStringLiteral("/share/man/man1/plova.1.gz")});
    ASSERT_TRUE(unzip.waitForFinished());
    const QByteArray page = unzip.readAllStandardOutput();
    EXPECT_TRUE(page.contains(".SH SEE ALSO\n.BR plova-batch (1)")) << page.toStdString();
}

// A user's first start of the installed program: fresh home, projects
// directory already chosen (so no dialog waits), program folder read-only;
// also of a copy of the installation in another folder.
class InstalledStartTest : public ::testing::Test
{
protected:
    InstalledStartTest()
    {
        QDir home(FHome.path());
        // Must exist before the settings file below is opened, since opening a file does not make
        // its folder.
        home.mkpath(QStringLiteral(".config/Tolvane"));
        home.mkpath(QStringLiteral("tmp"));
        home.mkpath(QStringLiteral("run"));
        // A runtime folder has to be accessible to its owner alone; Qt checks this for
        // XDG_RUNTIME_DIR.
        QFile::setPermissions(Home(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile settings(Home(QStringLiteral(".config/Tolvane/PLOVA.conf")));
        settings.open(QIODevice::WriteOnly);
        // Names the projects directory without making it, so its existence later shows that the
        // program made it.
        settings.write("[General]\nDataPath=" + QFile::encodeName(Home(QStringLiteral("projects/"))) + "\n");
    }

    // Runs before the member FHome is destroyed. Entries of a folder without write permission
    // cannot be deleted, so the temporary home could not be removed otherwise.
    ~InstalledStartTest() override
    {
        // A copied installation is read-only too.
        QProcess::execute(QStringLiteral("chmod"),
                          {QStringLiteral("-R"), QStringLiteral("u+w"), FHome.path()});
    }

    QString Home(const QString &relative) const { return FHome.path() + QLatin1Char('/') + relative; }

    /// Starts `launcher` and waits until its main window is shown or it has
    /// ended; what it wrote.
    QByteArray StartUntilMainWindow(QProcess &plova, const QString &launcher) const
    {
        plova.setProgram(launcher);
        plova.setProcessEnvironment(Environment());
        plova.setWorkingDirectory(FHome.path());
        plova.start();
        EXPECT_TRUE(plova.waitForStarted()) << plova.errorString().toStdString();
        // Only a generous limit for a start that hangs; the start itself takes a second or two.
        QByteArray output;
        const QDeadlineTimer limit(120000);
        // Ends on the message, on the end of the process or after two minutes, so the caller still
        // has to check which one it was. If the process never started, the loop is not entered at
        // all.
        while (!output.contains("plova.startup: main window shown") && plova.state() == QProcess::Running
               && !limit.hasExpired()) {
            // Waits half a second at most, so that the conditions above are checked again even
            // when the program is silent.
            plova.waitForReadyRead(500);
            // Both channels are collected, and the search runs over all the output so far rather
            // than the latest piece.
            output += plova.readAllStandardError() + plova.readAllStandardOutput();
        }
        return output;
    }

    /// SIGTERM closes the main window orderly.
    static void ExpectOrderlyEnd(QProcess &plova, const QByteArray &output)
    {
        plova.terminate();
        // Leaves only this helper when it fails, not the test that called it.
        ASSERT_TRUE(plova.waitForFinished(60000));
        // A process killed by the signal itself would count as a crash, so the program has to
        // handle SIGTERM and return 0.
        EXPECT_EQ(plova.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(plova.exitCode(), 0) << (output + plova.readAll()).toStdString();
    }

    QProcessEnvironment Environment() const
    {
        // Starts from the environment of the test and redirects each place for user files into
        // FHome, so that a start neither sees nor changes the real home of whoever runs the tests.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child chooses its own engine lock folder in its own runtime folder.
        environment.remove(QStringLiteral("FIREBIRD_LOCK"));
        environment.insert(QStringLiteral("HOME"), FHome.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Home(QStringLiteral(".config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), Home(QStringLiteral(".local/share")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Home(QStringLiteral("run")));
        environment.insert(QStringLiteral("TMPDIR"), Home(QStringLiteral("tmp")));
        // Lets the main window open on a machine without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Turns on the debug messages the tests search for; without them StartUntilMainWindow
        // would wait until its limit.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                           QStringLiteral("plova.startup.debug=true;plova.substances.debug=true"));
#ifdef PLOVA_SANITIZE
        // Qt and the engine keep allocations until exit by design.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
#endif
        return environment;
    }

    QTemporaryDir FHome;
};

TEST_F(InstalledStartTest, reaches_the_main_window_with_its_database_in_the_users_data_location)
{
    // Kept for the whole test and declared before the process, so the process object is destroyed
    // first.
    const TReadOnlyTree installed(cPrefix);
    QProcess plova;
    const QByteArray output = StartUntilMainWindow(plova, cPrefix + QStringLiteral("/bin/plova"));
#ifdef PLOVA_SANITIZE
    // Skips only when the program has already ended; one that still runs must show its main window
    // in a sanitizer build too.
    if (plova.state() != QProcess::Running)
        GTEST_SKIP() << "the installed sanitizer build cannot run here: " << output.toStdString();
#endif
    ASSERT_TRUE(output.contains("plova.startup: main window shown")) << output.toStdString();
    EXPECT_EQ(plova.state(), QProcess::Running);

    const QString data = Home(QStringLiteral(".local/share/Tolvane/PLOVA/"));
    EXPECT_TRUE(QFileInfo::exists(data + QStringLiteral("data/PLOVA.FDB")));
    // The working copy of the database is readable and writable for its owner only.
    EXPECT_EQ(FileMode(data + QStringLiteral("data/PLOVA.FDB")), 0600);
    EXPECT_TRUE(QFileInfo::exists(data + QStringLiteral("MACRO/pest_orbik.mdb")));
    EXPECT_TRUE(QFileInfo(Home(QStringLiteral("projects"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(cProgramFolder + QStringLiteral("data/PLOVA.FDB")));

    ExpectOrderlyEnd(plova, output);
}

TEST_F(InstalledStartTest, a_copied_installation_starts_with_its_own_library_and_the_store_in_the_users_data)
{
    const QString copy = Home(QStringLiteral("srv/plova"));
    // Makes only srv and not srv/plova: cp would put the prefix inside an existing target folder,
    // and every path below would be one level off.
    QDir().mkpath(Home(QStringLiteral("srv")));
    // The option -a keeps links and permissions, so the copy has the same launchers and modes as
    // the installation.
    ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), cPrefix, copy}), 0);
    const TReadOnlyTree installed(copy);
    QProcess plova;
    const QByteArray output = StartUntilMainWindow(plova, copy + QStringLiteral("/bin/plova"));
#ifdef PLOVA_SANITIZE
    if (plova.state() != QProcess::Running)
        GTEST_SKIP() << "the installed sanitizer build cannot run here: " << output.toStdString();
#endif
    ASSERT_TRUE(output.contains("plova.startup: main window shown")) << output.toStdString();
    const QByteArray library
        = QFile::encodeName(copy + QStringLiteral("/" PLOVA_INSTALL_DIR "/DRAV/") + LibraryName());
    // The quotes are part of the message, so the whole path must match and lie within the copy.
    EXPECT_TRUE(output.contains("creating the library \"" + library + '"')) << output.toStdString();
    // The folder of the first installation must not appear anywhere in the output; a setting or
    // link still pointing there would show up here.
    EXPECT_FALSE(output.contains(QFile::encodeName(cProgramFolder))) << output.toStdString();
    const QString data = Home(QStringLiteral(".local/share/Tolvane/PLOVA/"));
    EXPECT_TRUE(QFileInfo::exists(data + QStringLiteral("DRAV/drav.sqlite")));
    EXPECT_TRUE(QFileInfo::exists(data + QStringLiteral("data/PLOVA.FDB")));
    // The store belongs in the user's data even though the library is loaded from the copy, so
    // nothing may appear beside the library.
    EXPECT_FALSE(QFileInfo::exists(copy + QStringLiteral("/" PLOVA_INSTALL_DIR "/DRAV/drav.sqlite")));
    ExpectOrderlyEnd(plova, output);
}

} // namespace
