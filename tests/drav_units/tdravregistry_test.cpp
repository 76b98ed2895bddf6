/*
 * Tests the registry singleton against two redirected settings stores, one for the user hive and
 * one for the machine hive. A fixture creates the singleton before each test and destroys it
 * afterwards, while a settings helper writes and reads the stores directly, so that results are
 * checked without going through the registry's own calls.
 */
#include <drav_units/tdravregistry.h>
#include <util/eplovaerror.h>

#include "ttestdravsettings.h"

#include <gtest/gtest.h>

namespace {

const QString cValue = QStringLiteral("drav_dll");

class TDRAVRegistryTest : public ::testing::Test
{
protected:
    // FSettings is a member, so its constructor has already redirected both stores when this body
    // runs. On teardown the destructor body comes first, so the singleton goes before the
    // temporary folder does.
    TDRAVRegistryTest() { TDRAVRegistry::CreateSingleton(QStringLiteral("Tolvane\\DRAV")); }
    ~TDRAVRegistryTest() override { TDRAVRegistry::DestroySingleton(); }

    static std::string Error(const std::function<void()> &action)
    {
        try {
            action();
        } catch (const EPlovaError &error) {
            return error.Message().toStdString();
        }
        // A call that throws nothing yields this marker, which makes a comparison with an expected
        // message fail visibly.
        return "<no error>";
    }

    static TDRAVRegistry &Registry() { return *TDRAVRegistry::GetSingleton(); }

    TTestDravSettings FSettings;
};

TEST_F(TDRAVRegistryTest, keeps_the_two_hives_apart)
{
    FSettings.SetMachine(cValue, QStringLiteral("/opt/drav/libdrav.so"));
    EXPECT_TRUE(Registry().HKLMVarExists(cValue, false));
    EXPECT_FALSE(Registry().HKCUVarExists(cValue, false));
    EXPECT_EQ(Error([&] { Registry().HKCUGetStr(cValue); }),
              "Key\\Variable: HKEY_CURRENT_USER\\SOFTWARE\\Tolvane\\DRAV\\drav_dll not found");

    Registry().HKCUSetStr(cValue, QStringLiteral("/home/me/libdrav.so"));
    EXPECT_EQ(Registry().HKCUGetStr(cValue).toStdString(), "/home/me/libdrav.so");
    EXPECT_EQ(Registry().HKLMGetStr(cValue).toStdString(), "/opt/drav/libdrav.so");
    Registry().HKCUDelVar(cValue);
    // Only the user value may disappear; a delete that reached the machine hive would fail the
    // next check.
    EXPECT_FALSE(FSettings.UserHas(cValue));
    EXPECT_TRUE(FSettings.MachineHas(cValue));
}

TEST_F(TDRAVRegistryTest, reads_value_names_in_any_letter_case_and_replaces_other_spellings)
{
    FSettings.SetMachine(QStringLiteral("DRAV_DLL"), QStringLiteral("/opt/libdrav.so"));
    EXPECT_EQ(Registry().HKLMGetStr(cValue).toStdString(), "/opt/libdrav.so");
    FSettings.SetUser(QStringLiteral("Drav_Dll"), QStringLiteral("/old/libdrav.so"));
    Registry().HKCUSetStr(cValue, QStringLiteral("/new/libdrav.so"));
    // Writing drav_dll must remove Drav_Dll, otherwise two spellings of one name could hold
    // different values.
    EXPECT_FALSE(FSettings.UserHas(QStringLiteral("Drav_Dll")));
    EXPECT_EQ(FSettings.User(cValue).toStdString(), "/new/libdrav.so");
    EXPECT_EQ(Error([&] { Registry().HKLMVarExists(QStringLiteral("missing"), true); }),
              "Key\\Variable: HKEY_LOCAL_MACHINE\\SOFTWARE\\Tolvane\\DRAV\\missing not found");
    // A name of just a space is refused rather than stored.
    EXPECT_THROW(Registry().HKCUSetStr(QStringLiteral(" "), QStringLiteral("x")), EPlovaError);
}

TEST_F(TDRAVRegistryTest, is_a_guarded_singleton)
{
    EXPECT_TRUE(TDRAVRegistry::Created());
    EXPECT_EQ(Error([] { TDRAVRegistry::CreateSingleton(QStringLiteral("Tolvane\\DRAV")); }),
              "Error: Object already created, use TDRAVRegistry.GetSingleton.");
    // The constructor throws, so the language frees the storage and no object is left behind.
    EXPECT_EQ(Error([] { new TDRAVRegistry(QStringLiteral("Tolvane\\DRAV")); }),
              "Error: Do not use TDRAVRegistry.Create, use TDRAVRegistry.CreateSingleton.");
    TDRAVRegistry::DestroySingleton();
    EXPECT_FALSE(TDRAVRegistry::Created());
    EXPECT_EQ(Error([] { TDRAVRegistry::GetSingleton(); }),
              "Error: Object not created, use TDRAVRegistry.CreateSingleton.");
    // Destroying again with no object present must be harmless.
    TDRAVRegistry::DestroySingleton();
    // Restores the state the fixture's destructor finds after the other tests.
    TDRAVRegistry::CreateSingleton(QStringLiteral("Tolvane\\DRAV"));
}

} // namespace
