/*
 * Checks access to keys and values that are named as in the Windows registry but kept in settings
 * files, with one hive for the user and one for the whole machine. Value names match in any case,
 * and a missing value reads as empty text. The functions under test leave the machine-wide hive
 * unchanged, so InstallMachineValue writes its file directly. StoredNames shows the names as they
 * are stored, which the case-blind reads cannot. The last test follows the access bits of the file
 * once a password is in it.
 */
#include <support/ttestprogramfolder.h>
#include <util/eplovaerror.h>
#include <util/registry.h>

#include <support/filemode.h>
#include <support/qstringprinter.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>

namespace {

const QString cDravKey = QStringLiteral("SOFTWARE\\Tolvane\\DRAV");

class RegistryTest : public ::testing::Test
{
protected:
    QStringList StoredNames(TRootKey root, const QString &key) const
    {
        return OpenRegistryKey(root, key)->childKeys();
    }

    // What an installation writes into the machine-wide store.
    void InstallMachineValue(const QString &key, const QString &name, const QString &value) const
    {
        // The first part, SOFTWARE, is skipped: SOFTWARE\Tolvane\DRAV gives organisation Tolvane
        // and application DRAV, so the value lands in settings/Tolvane/DRAV.ini.
        const QString organisation = key.section(QLatin1Char('\\'), 1, 1);
        const QString application = key.section(QLatin1Char('\\'), 2);
        QSettings machine(FFolder.File("settings/") + organisation + QLatin1Char('/') + application
                              + QStringLiteral(".ini"),
                          QSettings::IniFormat);
        // The value reaches the disk at the latest when machine is destroyed at the end of this
        // method, so a read right after the call finds it.
        machine.setValue(name, value);
    }

    TTestProgramFolder FFolder;
};

TEST_F(RegistryTest, reads_a_value_whatever_the_case_of_its_name)
{
    WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDataPathWritten,
                          QStringLiteral("/data/projects/"));
    for (const QString &name : {QStringLiteral("DataPath"), QStringLiteral("Datapath"),
                                QStringLiteral("DATAPATH"), QStringLiteral("datapath")}) {
        EXPECT_EQ(ReadRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, name),
                  QStringLiteral("/data/projects/"));
        EXPECT_TRUE(RegistryValueExists(TRootKey::CurrentUser, cRegSoftWareKey, name));
    }
    // Reading under four spellings must not add entries; only the spelling used for writing is
    // stored.
    EXPECT_EQ(StoredNames(TRootKey::CurrentUser, cRegSoftWareKey), QStringList{cRegDataPathWritten});
}

TEST_F(RegistryTest, missing_values_and_keys_read_as_empty)
{
    // QString compares null and empty text as equal, so these reads alone cannot tell a missing
    // value from an empty one; hence the extra question to RegistryValueExists.
    EXPECT_EQ(ReadRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDataPath), QString());
    EXPECT_FALSE(RegistryValueExists(TRootKey::CurrentUser, cRegSoftWareKey, cRegDataPath));
    EXPECT_EQ(ReadRegistryKeyValue(TRootKey::CurrentUser, QStringLiteral("SOFTWARE\\Nobody\\Nothing"),
                                   QStringLiteral("x")),
              QString());
    EXPECT_EQ(ReadRegistryKeyValue(TRootKey::LocalMachine, cDravKey, QStringLiteral("drav_dll")), QString());
}

TEST_F(RegistryTest, writing_replaces_a_value_spelled_in_another_case)
{
    // The two names differ only in case. The second write must take the first entry with it, or
    // the store would hold two values and a read could still return the old one.
    WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDataPath, QStringLiteral("/old/"));
    WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDataPathWritten,
                          QStringLiteral("/new/"));
    EXPECT_EQ(StoredNames(TRootKey::CurrentUser, cRegSoftWareKey), QStringList{cRegDataPathWritten});
    EXPECT_EQ(ReadRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDataPath),
              QStringLiteral("/new/"));
}

TEST_F(RegistryTest, values_of_one_key_stay_apart_from_other_keys)
{
    WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, QStringLiteral("drav_dll"),
                          QStringLiteral("plova"));
    WriteRegistryKeyValue(TRootKey::CurrentUser, cDravKey, QStringLiteral("drav_dll"),
                          QStringLiteral("drav"));
    EXPECT_EQ(ReadRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, QStringLiteral("DRAV_DLL")),
              QStringLiteral("plova"));
    EXPECT_EQ(ReadRegistryKeyValue(TRootKey::CurrentUser, cDravKey, QStringLiteral("DRAV_DLL")),
              QStringLiteral("drav"));
}

TEST_F(RegistryTest, the_machine_wide_hive_is_read_but_never_written)
{
    InstallMachineValue(cDravKey, QStringLiteral("drav_dll"), QStringLiteral("/opt/drav/libdrav.so"));
    EXPECT_EQ(ReadRegistryKeyValue(TRootKey::LocalMachine, cDravKey, QStringLiteral("DRAV_DLL")),
              QStringLiteral("/opt/drav/libdrav.so"));

    // A change to an existing value, a new value and a deletion are tried in turn; each returns
    // without an error and leaves the stored values as they were.
    WriteRegistryKeyValue(TRootKey::LocalMachine, cDravKey, QStringLiteral("drav_dll"),
                          QStringLiteral("/elsewhere"));
    WriteRegistryKeyValue(TRootKey::LocalMachine, cDravKey, QStringLiteral("other"), QStringLiteral("x"));
    DeleteRegistryKeyValue(TRootKey::LocalMachine, cDravKey, QStringLiteral("drav_dll"));
    EXPECT_EQ(ReadRegistryKeyValue(TRootKey::LocalMachine, cDravKey, QStringLiteral("drav_dll")),
              QStringLiteral("/opt/drav/libdrav.so"));
    EXPECT_EQ(StoredNames(TRootKey::LocalMachine, cDravKey), QStringList{QStringLiteral("drav_dll")});
    EXPECT_FALSE(QFileInfo::exists(FFolder.File("settings/Tolvane/PLOVA.ini")));
}

TEST_F(RegistryTest, the_user_hive_does_not_see_machine_wide_values)
{
    InstallMachineValue(cDravKey, QStringLiteral("drav_dll"), QStringLiteral("/opt/drav/libdrav.so"));
    // This value sits under the very key HKCUVarExists looks in, so a fallback from the user hive
    // to the machine-wide one would be noticed.
    InstallMachineValue(cRegSoftWareKey, cRegDataPathWritten, QStringLiteral("/machine/"));
    EXPECT_EQ(ReadRegistryKeyValue(TRootKey::CurrentUser, cDravKey, QStringLiteral("drav_dll")), QString());
    EXPECT_FALSE(HKCUVarExists(cRegDataPath, false));
}

TEST_F(RegistryTest, deleting_removes_the_value_in_any_case)
{
    WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDataPathWritten, QStringLiteral("/p/"));
    // A second value shows that only the named one goes, not the whole key.
    WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, QStringLiteral("Other"),
                          QStringLiteral("o"));
    DeleteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, QStringLiteral("DATAPATH"));
    EXPECT_EQ(StoredNames(TRootKey::CurrentUser, cRegSoftWareKey), QStringList{QStringLiteral("Other")});
}

TEST_F(RegistryTest, hkcu_var_exists_finds_the_value_in_any_case)
{
    EXPECT_FALSE(HKCUVarExists(cRegDataPath, false));
    WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDataPathWritten, QStringLiteral("/p/"));
    EXPECT_TRUE(HKCUVarExists(cRegDataPath, false));
    EXPECT_TRUE(HKCUVarExists(cRegDataPath, true));
    EXPECT_TRUE(HKCUVarExists(QStringLiteral("DATAPATH"), true));
}

TEST_F(RegistryTest, hkcu_var_exists_names_key_and_value_when_it_must_exist)
{
    try {
        // With true, a missing value raises an error instead of returning false. The message is
        // compared in full, hence try and catch and not EXPECT_THROW.
        HKCUVarExists(QStringLiteral("Missing"), true);
        FAIL() << "no failure";
    } catch (const EPlovaError &error) {
        EXPECT_EQ(
            error.Message(),
            QStringLiteral("Key\\Variable: HKEY_CURRENT_USER\\SOFTWARE\\Tolvane\\PLOVA\\Missing not found"));
    }
}

TEST_F(RegistryTest, hkcu_var_exists_refuses_an_empty_name)
{
    EXPECT_THROW(HKCUVarExists(QString(), false), EPlovaError);
    // A name made of blanks counts as empty.
    EXPECT_THROW(HKCUVarExists(QStringLiteral("   "), true), EPlovaError);
}

TEST_F(RegistryTest, admin_password_defaults_to_bluecanoe_until_set)
{
    EXPECT_EQ(DatabaseAdminPassword(), QStringLiteral("bluecanoe"));
    WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, QStringLiteral("databaseadminpassword"),
                          QStringLiteral("s3cret"));
    // The stored value is looked up again at this call, so a password set later replaces the
    // default at once.
    EXPECT_EQ(DatabaseAdminPassword(), QStringLiteral("s3cret"));
}

TEST_F(RegistryTest, a_settings_file_that_holds_the_password_stays_the_owners_only)
{
    const TNoUmask everyone;
    const QString file = OpenRegistryKey(TRootKey::CurrentUser, cRegSoftWareKey)->fileName();
    WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDataPathWritten, QStringLiteral("/p/"));
    // 0077 picks the bits of group and others; 0644 & 0077 is 0044, not zero. Without this start
    // the 0600 below could come from a strict umask and prove nothing.
    ASSERT_NE(FileMode(file) & 0077, 0) << "the settings file starts readable by others";

    WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDatabasePassword,
                          QStringLiteral("pw1"));
    EXPECT_EQ(FileMode(file), 0600);
    // Writing another value replaces the file.
    WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDatabase,
                          QStringLiteral("dbhost:plova"));
    // This write carries no password, yet the new file needs the narrow mode as well, since the
    // password is still in it.
    EXPECT_EQ(FileMode(file), 0600);
}

} // namespace
