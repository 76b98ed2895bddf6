/*
 * Tests the C++ interface to the DRAV shared library: finding and loading it, activating it with
 * data, fetching lists, and turning failures into exceptions. Each fixture has its own settings
 * and its own copy of the library, and the interface is created only after the path to that copy
 * is stored. Interface and registry are singletons that would outlive a test, so the fixture's
 * destructor removes both. Dialogs are scripted: a test plans the user's choice before the call
 * that asks for it. Argument checks, path precedence and list splitting run as tables of cases.
 */
#include <drav_units/dravactivation.h>
#include <drav_units/edravexception.h>
#include <drav_units/tdravinterface.h>
#include <drav_units/tdravregistry.h>
#include <util/eplovaerror.h>
#include <util/plovadir.h>

#include "ttestdravsettings.h"

#include <support/tscriptedmessages.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>

#include <gtest/gtest.h>

#include <ostream>

#include <functional>

namespace {

// The name of the setting that holds the library's path. It is used for the machine-wide and the
// per-user value alike.
const QString cValue = QStringLiteral("drav_dll");
const QString cExampleB = QStringLiteral("{6A1D0C2E-0002-4C00-9A00-00000000000B}");
const QString cExampleBSoil = QStringLiteral("{6A1D0C2E-0002-4C00-9A01-00000000000B}");
const QString cExampleC = QStringLiteral("{6A1D0C2E-0003-4C00-9A00-00000000000C}");
const QString cExampleE = QStringLiteral("{6A1D0C2E-0005-4C00-9A00-00000000000E}");
// The file name comes from the library that was built, so the expected text follows the name of
// that file.
const QString cAskWarning
    = QStringLiteral("Cannot find the file %1, it has possibly been moved to another "
                     "location.\n\nPlease use the open dialog to locate this file yourself.")
          .arg(QFileInfo(QStringLiteral(DRAV_LIBRARY)).fileName());

// Turns an exception into plain text so that it can be compared in one line. An action that does
// not throw gives "<no error>", which matches no expected message and so fails the comparison.
std::string Error(const std::function<void()> &action)
{
    try {
        action();
    } catch (const std::exception &error) {
        return ExceptionMessage(error).toStdString();
    }
    return "<no error>";
}

class TDRAVInterfaceTest : public ::testing::Test
{
protected:
    TDRAVInterfaceTest()
    {
        // QFile::copy() does not create folders, so the target folder has to exist first.
        QDir().mkpath(FSettings.File(QStringLiteral("DRAV")));
        QFile::copy(QStringLiteral(DRAV_LIBRARY), FLibrary);
    }

    ~TDRAVInterfaceTest() override
    {
        // The interface goes before the registry from which it got its path. This also runs after
        // tests whose creation failed or that already deactivated DRAV, so both calls have to cope
        // with a missing object.
        TDRAVInterface::DestroySingleton();
        TDRAVRegistry::DestroySingleton();
    }

    /// Creates the library from its copy in the temp folder (its store goes there too).
    void CreateLibrary()
    {
        // The path has to be stored before the creation, which reads it. Without it the user would
        // be asked for the file.
        FSettings.SetMachine(cValue, FLibrary);
        TDRAVInterface::CreateSingleton(QStringLiteral("."));
    }

    void CreateAndActivate()
    {
        CreateLibrary();
        TNotices notices;
        // The folder ends in a slash here and has none where a test activates again, so both forms
        // are covered.
        ActivateDrav(QStringLiteral(PLOVA_SOURCE_DIR "/drav/"), notices);
        // Every model version is registered.
        EXPECT_EQ(notices.Texts(), QStringList());
    }

    // GetSingleton() throws when there is no object, so a test that forgot to create the interface
    // gets an exception here and not a null reference.
    static TDRAVInterface &Drav() { return *TDRAVInterface::GetSingleton(); }

    TTestDravSettings FSettings;
    TScriptedMessages::TGuard FMessages;
    // Built with the help of FSettings, which therefore has to be declared before it.
    QString FLibrary = FSettings.File(QStringLiteral("DRAV/libdrav.so"));
};

TEST_F(TDRAVInterfaceTest, loads_the_library_in_its_own_folder_and_activates_it)
{
    // Taken before the library is loaded, to show that loading it leaves the working directory of
    // the program as it was.
    const QString workingDirectory = QDir::currentPath();
    CreateAndActivate();
    EXPECT_EQ(QDir::currentPath().toStdString(), workingDirectory.toStdString());
    // The store appears beside the library's copy, so the data of one test cannot reach another.
    EXPECT_TRUE(QFile::exists(FSettings.File(QStringLiteral("DRAV/drav.sqlite"))));
    EXPECT_TRUE(FMessages->Shown().empty());

    TDRAVGuidList substances;
    Drav().GetSubstancesGUIDList(true, true, substances);
    ASSERT_EQ(substances.size(), 7u);
    EXPECT_EQ(substances[1].GUID.toStdString(), cExampleB.toStdString());
    ASSERT_TRUE(substances[1].Attributes);
    // The name is given in lower case here and in upper case below: the lookup ignores letter
    // case.
    EXPECT_EQ(substances[1].Attributes->Value(QStringLiteral("substancecode")).toStdString(), "ExampleB");
    EXPECT_EQ(substances[1].Attributes->Value(QStringLiteral("NAME")).toStdString(),
              "Example B, fungicide (one soil and one water metabolite)");

    const QString incomplete = Drav().IncompleteAttributeName();
    EXPECT_EQ(incomplete.toStdString(), "INCOMPLETE");
    EXPECT_EQ(Drav().IncompleteMetabsAttributeName().toStdString(), "INCOMPLETEMETABS");
    EXPECT_EQ(Drav().BooleanTrue().toStdString(), "True");
    // The name of the attribute is asked from the library and then used as a key. The fifth
    // substance is marked incomplete, the second is not.
    EXPECT_EQ(substances[4].Attributes->Value(incomplete), Drav().BooleanTrue());
    EXPECT_FALSE(Drav().StrToBoolean(substances[1].Attributes->Value(incomplete)));

    TDRAVGuidList metabolites;
    Drav().GetMetaboliteGUIDList(cExampleB, cSoil, true, false, metabolites);
    ASSERT_EQ(metabolites.size(), 1u);
    EXPECT_EQ(metabolites[0].GUID.toStdString(), cExampleBSoil.toStdString());
    EXPECT_EQ(metabolites[0].Attributes->Value(QStringLiteral("FraPrtDau")).toStdString(), "0.35");
    EXPECT_EQ(Drav().GetSubstanceCodeByGUID(cExampleB).toStdString(), "ExampleB");
    // Kept to compare after the second activation, which imports the same data again and must
    // leave the checksum unchanged.
    const QString checksum = Drav().GetSubstanceChecksumByGUID(cExampleB);
    EXPECT_EQ(checksum.size(), 40);

    // Activating again, as after the KAVREN shell, keeps the data as it was.
    TNotices notices;
    ActivateDrav(QStringLiteral(PLOVA_SOURCE_DIR "/drav"), notices);
    EXPECT_TRUE(notices.IsEmpty());
    EXPECT_EQ(Drav().GetSubstanceChecksumByGUID(cExampleB), checksum);
    // Starts with a stale entry: an empty list afterwards shows that the call cleared it, while an
    // empty start would prove nothing.
    TDRAVAttributeList unknown{{QStringLiteral("stale=1")}};
    // An unknown GUID is no error for this call; it gives an empty list.
    Drav().GetSubstanceInfoListByGUID(QStringLiteral("{6A1D0C2E-0099-4C00-9A00-000000000099}"), false,
                                      unknown);
    EXPECT_TRUE(unknown.IsEmpty());
}

TEST_F(TDRAVInterfaceTest, refilling_a_guid_list_replaces_its_attribute_lists)
{
    CreateAndActivate();
    TDRAVGuidList list;
    // The third argument asks for the attributes, so the first filling has them and the second,
    // made with false, must not.
    Drav().GetMetaboliteGUIDList(cExampleB, cSoil, true, true, list);
    ASSERT_EQ(list.size(), 1u);
    ASSERT_TRUE(list[0].Attributes);
    Drav().GetMetaboliteGUIDList(cExampleC, cSoil, false, true, list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_NE(list[0].GUID.toStdString(), cExampleBSoil.toStdString());
    // Both fillings have one entry, so an old attribute list left in place would show up here
    // under the new GUID.
    EXPECT_FALSE(list[0].Attributes);
    // This parent has no soil metabolites, and the list must be emptied, not left as it was.
    Drav().GetMetaboliteGUIDList(cExampleE, cSoil, true, true, list);
    EXPECT_TRUE(list.empty());
}

TEST_F(TDRAVInterfaceTest, fetches_a_list_longer_than_the_first_buffer)
{
    CreateAndActivate();
    QString text = QStringLiteral("SubstanceGUID,SubstanceCode\n");
    // Each number is padded to three digits and replaces both markers: 7 gives the GUID part 1007
    // and the code Many007. The last row is 149.
    for (int i = 0; i < 150; ++i)
        text += QStringLiteral("{6A1D0C2E-1%1-4C00-9A00-000000000000},Many%1\n")
                    .arg(i, 3, 10, QLatin1Char('0'));
    QFile file(FSettings.File(QStringLiteral("Many.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    // Closing writes out the buffered text, so the import below reads the complete file.
    file.close();
    ASSERT_TRUE(Drav().ImportSubstances(file.fileName(), QStringLiteral(","), QStringLiteral("."), QString(),
                                        false, false));
    TDRAVGuidList list;
    Drav().GetSubstancesGUIDList(false, false, list);
    // Seven examples and 150 new records. At 38 characters for a GUID plus a delimiter, the text
    // is over 6100 characters long.
    ASSERT_EQ(list.size(), 157u);
    // The last GUID must be whole, since a text cut off at the end of a buffer would damage
    // exactly this one.
    EXPECT_EQ(list.back().GUID.toStdString(), "{6A1D0C2E-1149-4C00-9A00-000000000000}");
}

TEST_F(TDRAVInterfaceTest, raises_the_library_error_as_edravexception)
{
    CreateAndActivate();
    TDRAVGuidList list;
    try {
        // Soil is 1 and water is 2, so 3 is passed on to the library, which refuses it.
        Drav().GetMetaboliteGUIDList(cExampleB, 3, false, false, list);
        ADD_FAILURE() << "no error";
    } catch (const EDRAVException &error) {
        EXPECT_EQ(error.Message().toStdString(), "EDRAVException: Unknown compartment 3 (1 soil, 2 water)");
    }
    // The next call starts afresh.
    EXPECT_EQ(Drav().GetSubstanceCodeByGUID(cExampleB).toStdString(), "ExampleB");
}

// One call with a bad argument and the error text it must give.
struct TArgumentCase
{
    const char *Label;
    // Takes the interface as a parameter because the table is built before any test has created
    // one.
    std::function<void(TDRAVInterface &)> Call;
    QString Message;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const TArgumentCase &c, std::ostream *os)
{
    *os << c.Label;
}

// Combines the fixture, which creates and removes the library, with the parameter of the case.
class TDRAVInterfaceArguments : public TDRAVInterfaceTest, public ::testing::WithParamInterface<TArgumentCase>
{
};

// The library would answer these with its own error ("EDRAVException: ..."):
// PLOVA's text shows that the check came first.
TEST_P(TDRAVInterfaceArguments, are_checked_before_the_library_is_called)
{
    // The interface is fully working before the bad call, so the error can only come from the
    // argument.
    CreateAndActivate();
    EXPECT_EQ(Error([&] { GetParam().Call(Drav()); }), GetParam().Message.toStdString());
}

// Targets for calls that fill a list. They are global because the calls in the table capture
// nothing, and their content is not looked at.
TDRAVAttributeList gAttributes;
TDRAVGuidList gGuids;

// Texts made only of blanks, such as " " and a tab, count as empty too. The labels become part of
// the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Checks, TDRAVInterfaceArguments,
    ::testing::Values(
        TArgumentCase{"code", [](TDRAVInterface &d) { d.GetSubstanceCodeByGUID(QString()); },
                      "TDRAVInterface.GetSubstanceCodeByGUID : Error, empty substance guid"},
        TArgumentCase{"info", [](TDRAVInterface &d) { d.GetSubstanceInfoListByGUID(" ", true, gAttributes); },
                      "TDRAVInterface.GetSubstanceInfoListByGUID : Error, empty substance guid"},
        TArgumentCase{
            "metabolites",
            [](TDRAVInterface &d) { d.GetMetaboliteGUIDList(QString(), cSoil, true, true, gGuids); },
            "TDRAVInterface.GetMetaboliteGUIDList : Error, empty substance guid"},
        TArgumentCase{"checksum", [](TDRAVInterface &d) { d.GetSubstanceChecksumByGUID("\t"); },
                      "TDRAVInterface.GetSubstanceChecksumByGUID : Error, empty substance guid"},
        TArgumentCase{"errors", [](TDRAVInterface &d) { d.ShowSubstanceErrorMessages(QString()); },
                      "TDRAVInterface.ShowSubstanceErrorMessages : Error, empty substance guid"},
        TArgumentCase{"metabolite_parent",
                      [](TDRAVInterface &d) {
                          // The metabolite is valid here and the parent is valid in the next case,
                          // so each message can come from one check only.
                          d.GetMetaboliteInfoListByGUID(QString(), cExampleBSoil, cSoil, true, gAttributes);
                      },
                      "TDRAVInterface.GetMetaboliteInfoListByGUID : Error, empty parent guid"},
        TArgumentCase{"metabolite",
                      [](TDRAVInterface &d) {
                          d.GetMetaboliteInfoListByGUID(cExampleB, QString(), cSoil, true, gAttributes);
                      },
                      "TDRAVInterface.GetMetaboliteInfoListByGUID : Error, empty metabolite guid"},
        TArgumentCase{"import_path",
                      [](TDRAVInterface &d) { d.ImportSubstances(" ", ",", ".", "\"", true, true); },
                      "TDRAVInterface.ImportSubstances : Error, empty filepath"},
        TArgumentCase{
            "import_missing_file",
            [](TDRAVInterface &d) { d.ImportMetabolites("/no/such/Metabolites.csv", ",", ".", "\"", true); },
            "TDRAVInterface.ImportMetabolites : File \"/no/such/Metabolites.csv\" does not exist."}),
    [](const auto &info) { return std::string(info.param.Label); });

TEST_F(TDRAVInterfaceTest, refuses_a_library_that_lacks_an_entry_point)
{
    // The partial library gets a folder of its own, since the full copy already uses the same file
    // name.
    const QString partial = FSettings.File(QStringLiteral("partial/libdrav.so"));
    QDir().mkpath(FSettings.File(QStringLiteral("partial")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PARTIAL_DRAV_LIBRARY), partial));
    FSettings.SetMachine(cValue, partial);
    EXPECT_EQ(Error([] { TDRAVInterface::CreateSingleton(QStringLiteral(".")); }),
              "TDRAVInterface.Create : Failure locating the addres of procedure / function ChecksumName");
    // A failed creation has to undo what it began: neither the registry nor a half-loaded
    // interface may remain, or a later attempt would be refused as a second one.
    EXPECT_FALSE(TDRAVRegistry::Created());
    EXPECT_EQ(Error([] { TDRAVInterface::GetSingleton(); }),
              "TDRAVInterface.GetSingleton : Error, object not created, use TDRAVInterface.CreateSingleton.");
}

TEST_F(TDRAVInterfaceTest, refuses_a_file_that_is_no_library)
{
    // The file exists, so the path is accepted without a question and the failure comes from
    // loading it.
    FSettings.SetMachine(cValue, FSettings.MakeFile(QStringLiteral("other/libdrav.so")));
    // A search with rfind from position 0 can match only at the start, so 0 means that the text
    // begins this way. The rest is the system's own reason and differs between systems.
    EXPECT_EQ(
        Error([] { TDRAVInterface::CreateSingleton(QStringLiteral(".")); })
            .rfind("TDRAVInterface.Create : Error loading the DRAV dll \"" + FSettings.Folder().toStdString(),
                   0),
        0u);
}

TEST_F(TDRAVInterfaceTest, cancelling_the_file_dialog_ends_creation_and_asks_again_next_time)
{
    // An empty choice is a cancelled dialog.
    FMessages->PlanChoice(QString());
    EXPECT_EQ(Error([] { TDRAVInterface::CreateSingleton(QStringLiteral(".")); }),
              "TDRAVInterface.Create : Error locating the DRAV dll path");
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Warning")), QStringList{cAskWarning});
    // The cancel is stored as an empty user value. It does not count as a path, so the next
    // creation asks again.
    EXPECT_TRUE(FSettings.UserHas(cValue));
    EXPECT_EQ(FSettings.User(cValue).toStdString(), "");

    // Clears the log, so the second check sees the warning of the second attempt alone.
    FMessages->Clear();
    FMessages->PlanChoice(FLibrary);
    TDRAVInterface::CreateSingleton(QStringLiteral("."));
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Warning")), QStringList{cAskWarning});
    EXPECT_EQ(FSettings.User(cValue), FLibrary);
}

TEST_F(TDRAVInterfaceTest, is_a_guarded_singleton)
{
    // The constructor can be reached but refuses a direct call. It throws, so no object is left to
    // delete.
    EXPECT_EQ(Error([] { new TDRAVInterface(QStringLiteral(".")); }),
              "TDRAVInterface.Create : Error, do not use TDRAVInterface.Create, use "
              "TDRAVInterface.CreateSingleton.");
    CreateLibrary();
    EXPECT_EQ(
        Error([] { TDRAVInterface::CreateSingleton(QStringLiteral(".")); }),
        "TDRAVInterface.CreateSingleton : Error, object already created, use TDRAVInterface.GetSingleton.");
    // Removes the registry along with the interface, and both have to be created anew before
    // further use.
    DeactivateDrav();
    EXPECT_FALSE(TDRAVRegistry::Created());
    EXPECT_THROW(TDRAVInterface::GetSingleton(), EPlovaError);
    // A second call with nothing left to remove must do no harm.
    DeactivateDrav();
}

TEST_F(TDRAVInterfaceTest, activation_failure_adds_the_lines_about_plova)
{
    CreateLibrary();
    // No data files were put under this folder, so the import fails at its first file.
    const QString folder = FSettings.File(QStringLiteral("empty"));
    EXPECT_EQ(
        Error([&] {
            // The notices are for messages that do not stop the activation. A missing file does,
            // so it arrives as an exception, with the lines on what it means for the user added.
            TNotices notices;
            ActivateDrav(folder, notices);
        }),
        ("TDRAVInterface.ImportSubstances : File \"" + folder
         + "/Substances.csv\" does not exist.\n\nThis means PLOVA is unable to use the substance information "
           "from DRAV, \nPLOVA will not work properly.")
            .toStdString());
}

// What a setting holds: no value at all, the path of a real file, the path of a file that does not
// exist, or an empty text. None and Empty differ in whether the value is present.
enum class TStored { None, Existing, Missing, Empty };

// One combination of stored values and the outcome. The texts are keywords that the test replaces
// by real paths, and "-" as the choice means that no question may come.
struct TPathCase
{
    const char *Label;
    TStored Machine;
    TStored User;
    /// The file the user chooses, when asked; "cancel" for none.
    const char *Choice;
    /// The expected result: "machine", "user", "chosen" or "" .
    const char *Result;
    /// The per-user value afterwards: "<none>", "user", "chosen" or "".
    const char *UserAfter;
};

void PrintTo(const TPathCase &c, std::ostream *os)
{
    *os << c.Label;
}

class TDRAVInterfaceDllPath : public TDRAVInterfaceTest, public ::testing::WithParamInterface<TPathCase>
{
protected:
    // Creates the file for Existing and only names one for Missing. None and Empty both give an
    // empty path; whether it is stored is up to the test.
    QString Path(TStored stored, const QString &name) const
    {
        switch (stored) {
        case TStored::Existing:
            return FSettings.MakeFile(name);
        case TStored::Missing:
            return FSettings.File(QStringLiteral("gone/") + name);
        default:
            return QString();
        }
    }

    // Looks up a keyword and returns any other text unchanged, so an expected "" stays an empty
    // path.
    QString Named(const char *which) const
    {
        const QString text = QLatin1String(which);
        return FNames.contains(text) ? FNames.value(text) : text;
    }

    QMap<QString, QString> FNames;
};

TEST_P(TDRAVInterfaceDllPath, follows_the_precedence_of_the_two_hives)
{
    const TPathCase &c = GetParam();
    // The names must be known before Named() is used below, including for the planned choice.
    FNames.insert(QStringLiteral("machine"), Path(c.Machine, QStringLiteral("machine.so")));
    FNames.insert(QStringLiteral("user"), Path(c.User, QStringLiteral("user.so")));
    FNames.insert(QStringLiteral("chosen"), FSettings.MakeFile(QStringLiteral("chosen.so")));
    FNames.insert(QStringLiteral("cancel"), QString());
    // Empty is stored as an empty value here, while None leaves the setting out.
    if (c.Machine != TStored::None)
        FSettings.SetMachine(cValue, Named("machine"));
    if (c.User != TStored::None)
        FSettings.SetUser(cValue, Named("user"));
    const bool asks = QLatin1String(c.Choice) != QLatin1String("-");
    // Planned only if a question is expected, and before the call that asks.
    if (asks)
        FMessages->PlanChoice(Named(c.Choice));
    // Finding the path needs only the registry, so no library is loaded and any file will do as a
    // target.
    TDRAVRegistry::CreateSingleton(QStringLiteral("Tolvane\\DRAV"));

    EXPECT_EQ(TDRAVInterface::GetDLLPath().toStdString(), Named(c.Result).toStdString());
    // Checks both directions: the warning comes once when a question is expected and not at all
    // otherwise.
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Warning")), asks ? QStringList{cAskWarning} : QStringList());
    EXPECT_EQ(FMessages->Texts(QStringLiteral("ChooseOpenFile")),
              asks ? QStringList{QStringLiteral("Open|") + GetPlovaDir()} : QStringList());
    if (QLatin1String(c.UserAfter) == QLatin1String("<none>"))
        EXPECT_FALSE(FSettings.UserHas(cValue));
    else
        EXPECT_EQ(FSettings.User(cValue).toStdString(), Named(c.UserAfter).toStdString());
    // Finding the path must neither add nor remove the machine-wide value, whatever the user
    // chooses.
    EXPECT_EQ(FSettings.MachineHas(cValue), c.Machine != TStored::None);
}

TEST_F(TDRAVInterfaceTest, a_relative_path_is_found_in_the_program_folder_so_a_copied_folder_uses_its_own)
{
    const QString first = FSettings.File(QStringLiteral("first/"));
    const QString copy = FSettings.File(QStringLiteral("copy/"));
    // Both folders get the file, so the result depends on the program folder alone and not on
    // which file exists.
    for (const char *folder : {"first", "copy"})
        FSettings.MakeFile(QLatin1String(folder) + QStringLiteral("/DRAV/libdrav.so"));
    FSettings.SetMachine(cValue, QStringLiteral("DRAV/libdrav.so"));
    // A choice made by hand in the first folder, before an installation wrote the relative value.
    FSettings.SetUser(cValue, first + QStringLiteral("DRAV/libdrav.so"));
    TDRAVRegistry::CreateSingleton(QStringLiteral("Tolvane\\DRAV"));
    // The program folder holds for the whole process, so it is reset even if the test ends early;
    // otherwise later tests would look in this temporary folder.
    const auto restore = qScopeGuard([] { SetPlovaDir(QString()); });

    // The copied folder comes first, while the user's value still points into the first one. The
    // relative value leads to an existing file, so it wins over that choice and the user's value
    // is removed.
    SetPlovaDir(copy);
    EXPECT_EQ(TDRAVInterface::GetDLLPath(), copy + QStringLiteral("DRAV/libdrav.so"));
    SetPlovaDir(first);
    EXPECT_EQ(TDRAVInterface::GetDLLPath(), first + QStringLiteral("DRAV/libdrav.so"));
    EXPECT_FALSE(FSettings.UserHas(cValue));
    EXPECT_TRUE(FMessages->Texts().isEmpty());
}

TEST(DravProgramFolderSetting, the_build_stores_the_library_relative_to_the_program_folder)
{
    // Reads the settings file that the build wrote, given by its full path, so the redirected
    // settings of the fixture play no part.
    const QSettings installed(QStringLiteral(PLOVA_BUILD_DIR "/settings/Tolvane/DRAV.ini"),
                              QSettings::IniFormat);
    EXPECT_EQ(installed.value(cValue).toString(),
              QStringLiteral("DRAV/") + QFileInfo(QStringLiteral(DRAV_LIBRARY)).fileName());
}

// A machine-wide path to an existing file wins and removes the user's value. Without one, the
// user's existing file is used. If neither leads to a file the user is asked, and the answer is
// stored as the user's value, empty after a cancel.
INSTANTIATE_TEST_SUITE_P(
    Cases, TDRAVInterfaceDllPath,
    ::testing::Values(
        TPathCase{"new_installation_replaces_the_users_choice", TStored::Existing, TStored::Existing, "-",
                  "machine", "<none>"},
        TPathCase{"new_installation_replaces_a_stale_choice", TStored::Existing, TStored::Missing, "-",
                  "machine", "<none>"},
        TPathCase{"installation_only", TStored::Existing, TStored::None, "-", "machine", "<none>"},
        TPathCase{"users_choice_only", TStored::None, TStored::Existing, "-", "user", "user"},
        TPathCase{"stale_choice_and_stale_installation", TStored::Missing, TStored::Missing, "chosen",
                  "chosen", "chosen"},
        TPathCase{"stale_installation", TStored::Missing, TStored::None, "chosen", "chosen", "chosen"},
        TPathCase{"nothing_stored", TStored::None, TStored::None, "chosen", "chosen", "chosen"},
        TPathCase{"cancelled_before", TStored::None, TStored::Empty, "chosen", "chosen", "chosen"},
        TPathCase{"cancelled", TStored::None, TStored::None, "cancel", "", ""}),
    [](const auto &info) { return std::string(info.param.Label); });

// A list text and the items it must give. Some of the texts contain NUL characters, hence a
// QString and not a C string.
struct TSplitCase
{
    const char *Label;
    QString Text;
    QStringList Items;
};

void PrintTo(const TSplitCase &c, std::ostream *os)
{
    *os << c.Label;
}

// Splitting is a static function of the text alone, so these cases need neither the library nor
// the fixture.
class TDRAVInterfaceSplit : public ::testing::TestWithParam<TSplitCase>
{
};

TEST_P(TDRAVInterfaceSplit, splits_like_the_library_writes)
{
    EXPECT_EQ(TDRAVInterface::SplitListText(GetParam().Text), GetParam().Items);
}

// Outside quotes a blank ends an item just as a semicolon does; inside quotes both are kept, and
// two quotes give one. "A;B;" ends with an empty item, but "A; " does not. Texts with a NUL are
// given with their length, since they would otherwise end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Texts, TDRAVInterfaceSplit,
    ::testing::Values(
        TSplitCase{"two_items", "A;B", {"A", "B"}},
        TSplitCase{"trailing_delimiter_adds_one_empty_item", "A;B;", {"A", "B", ""}},
        TSplitCase{"empty_text_no_item", "", {}}, TSplitCase{"only_delimiters", ";;", {"", "", ""}},
        TSplitCase{"leading_and_trailing_blanks_skipped", "  A ;\tB\r\n", {"A", "B"}},
        TSplitCase{"blank_after_last_delimiter_is_no_item", "A; ", {"A"}},
        TSplitCase{"blank_outside_quotes_ends_an_item", "NAME=Example A;X", {"NAME=Example", "A", "X"}},
        TSplitCase{
            "quoted_item_keeps_blank_and_delimiter", "\"NAME=Example A; B\";X", {"NAME=Example A; B", "X"}},
        TSplitCase{"doubled_quotes", "\"say \"\"hi\"\"\";Y", {"say \"hi\"", "Y"}},
        TSplitCase{"unclosed_quote_takes_the_rest", "A;\"open", {"A", "open"}},
        TSplitCase{
            "nul_ends_an_item_like_a_control_character", QString::fromLatin1("A\0B;C", 5), {"A", "B", "C"}},
        TSplitCase{"leading_and_trailing_nul_skipped", QString::fromLatin1("\0A;\0", 4), {"A"}},
        TSplitCase{"nul_inside_quotes_kept",
                   QString::fromLatin1("\"A\0B\";C", 7),
                   {QString::fromLatin1("A\0B", 3), "C"}}),
    [](const auto &info) { return std::string(info.param.Label); });

TEST(TDRAVAttributeList, reads_values_by_name_in_any_letter_case)
{
    // MOLMASS occurs twice to show that the first entry wins: the result is 284.3 and not 1.
    const TDRAVAttributeList list(
        {QStringLiteral("MOLMASS=284.3"), QStringLiteral("NAME=a=b"), QStringLiteral("MOLMASS=1")});
    EXPECT_EQ(list.Value(QStringLiteral("molmass")).toStdString(), "284.3");
    // The entry is split at its first equals sign, so the value may contain more of them.
    EXPECT_EQ(list.Value(QStringLiteral("NAME")).toStdString(), "a=b");
    // An absent name gives an empty text and no error.
    EXPECT_EQ(list.Value(QStringLiteral("DT50REF")).toStdString(), "");
    // MOL is only the start of MOLMASS and must not match: names are compared in full.
    EXPECT_EQ(list.Value(QStringLiteral("MOL")).toStdString(), "");
}

} // namespace
