// The exported entry points, called through the header as a host would.
#include <drav_units/dravapi.h>

#include "dravexamples.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the C entry points on a store in a temporary folder. Text answers take two calls: one
// with a null buffer to learn the size, one to fill a buffer of that size; LastError and Answer
// wrap this. The library is one per process, so the fixture creates it before each test and
// destroys it afterwards, and a test that needs other settings must call Destroy before Create.
// Failures are told apart by the return value together with the last error text.
std::string LastError()
{
    int32_t size = 0;
    GetLastError(nullptr, &size);
    std::vector<char> buffer(static_cast<std::size_t>(size));
    // EXPECT, not ASSERT: a fatal assertion returns without a value and so does not compile in a
    // function that returns a string.
    EXPECT_EQ(GetLastError(buffer.data(), &size), 1);
    return buffer.data();
}

/// Calls a text answer with a buffer of the needed size.
template<typename TCall> std::string Answer(TCall call)
{
    // The first call has to answer 0 because a null buffer holds nothing, but it still sets size,
    // which counts the terminating zero. LastError is read only when the second call fails.
    int32_t size = 0;
    EXPECT_EQ(call(nullptr, &size), 0);
    std::vector<char> buffer(static_cast<std::size_t>(size));
    EXPECT_EQ(call(buffer.data(), &size), 1) << LastError();
    return buffer.data();
}

class DravApiTest : public ::testing::Test
{
protected:
    // Create places its store in the working directory, so the directory is switched to the
    // temporary folder just for that call. The result goes into a field because a constructor
    // cannot use ASSERT; a test that depends on it checks FCreated.
    DravApiTest()
    {
        const QString previous = QDir::currentPath();
        QDir::setCurrent(FDir.path());
        FCreated = Create(".");
        QDir::setCurrent(previous);
    }
    // Runs before the members are destroyed, so the store is closed before QTemporaryDir removes
    // the folder.
    ~DravApiTest() override { Destroy(); }

    // Substances go first because each metabolite row names a parent that must already be known. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    void ImportExamples()
    {
        ASSERT_EQ(ImportSubstances(ExampleFile("Substances.csv").toUtf8().constData(), ",", ".", "\"", 1, 1),
                  1)
            << LastError();
        ASSERT_EQ(ImportMetabolites(ExampleFile("Metabolites.csv").toUtf8().constData(), ",", ".", "\"", 1),
                  1)
            << LastError();
    }

    QTemporaryDir FDir;
    unsigned char FCreated = 0;
};

TEST_F(DravApiTest, creates_its_store_in_the_working_directory)
{
    ASSERT_EQ(FCreated, 1) << LastError();
    EXPECT_TRUE(QFile::exists(FDir.filePath(QStringLiteral("drav.sqlite"))));
    EXPECT_EQ(LastError(), "");
}

TEST_F(DravApiTest, a_too_small_buffer_answers_false_with_the_needed_size)
{
    // The array has room for 8, but the call is told 4. "True" needs 5 with its terminating zero,
    // so the text is refused, size becomes 5 and the buffer keeps its old content. This does not
    // count as an error. The same size variable then makes the second call succeed.
    char buffer[8] = "xxxxxxx";
    int32_t size = 4;
    EXPECT_EQ(BoolTrue(buffer, &size), 0);
    EXPECT_EQ(size, 5);
    EXPECT_STREQ(buffer, "xxxxxxx");
    EXPECT_EQ(LastError(), "");
    EXPECT_EQ(BoolTrue(buffer, &size), 1);
    EXPECT_STREQ(buffer, "True");

    ImportExamples();
    const std::string guids = Answer([](char *b, int32_t *s) { return GetSubstancesGUIDList(b, s); });
    EXPECT_EQ(QString::fromStdString(guids).split(QLatin1Char(';')),
              (QStringList{cExampleA, cExampleB, cExampleC, cExampleD, cExampleE, cExampleF1, cExampleF2}));
    // A size that fits exactly is enough: seven GUIDs of 38 characters and six semicolons make
    // 272, plus one for the terminating zero.
    int32_t exact = static_cast<int32_t>(guids.size()) + 1;
    std::vector<char> fitting(static_cast<std::size_t>(exact));
    EXPECT_EQ(GetSubstancesGUIDList(fitting.data(), &exact), 1);
    EXPECT_EQ(std::string(fitting.data()), guids);
}

TEST_F(DravApiTest, the_last_error_names_the_failure_until_the_next_call)
{
    int32_t size = 100;
    char buffer[100];
    const QByteArray guid = cExampleB.toUtf8();
    // Compartment 3 does not exist, so this fails for its argument and not for the buffer size.
    EXPECT_EQ(GetMetabolitesGUIDList(guid.constData(), 3, buffer, &size), 0);
    const std::string error = "Unknown compartment 3 (1 soil, 2 water)";
    // Asking with a too small buffer must not disturb the stored text. The message has 39
    // characters, so the needed size is 40, and both reads below still get it in full.
    int32_t small = 3;
    EXPECT_EQ(GetLastError(buffer, &small), 0);
    EXPECT_EQ(small, static_cast<int32_t>(error.size()) + 1);
    EXPECT_EQ(LastError(), error);
    EXPECT_EQ(LastError(), error);

    EXPECT_EQ(ImportSubstances("/no/such/Substances.csv", ",", ".", "\"", 1, 1), 0);
    EXPECT_NE(LastError().find("/no/such/Substances.csv cannot be read"), std::string::npos);
    EXPECT_EQ(ImportSubstances(ExampleFile("Substances.csv").toUtf8().constData(), ",", ",", "\"", 1, 1), 0);
    EXPECT_EQ(LastError(), "The field separator and the decimal separator must differ");

    // The successful call clears the separator error left by the import above. Version 7 is then
    // answered with 0 and no error text, so a caller has to read the last error to tell a plain no
    // from a failure.
    EXPECT_EQ(SetModelVersions("MODEL=PRZM/SHELL=ORBIK_PLOVA;1"), 1);
    EXPECT_EQ(LastError(), "");
    EXPECT_EQ(SetModelVersions("MODEL=PRZM/SHELL=ORBIK_PLOVA;7"), 0);
    EXPECT_EQ(LastError(), "");
}

// A substances file without its metabolites file is stored before the next
// call; a metabolites file that fails afterwards takes nothing of it back.
TEST_F(DravApiTest, a_substances_file_alone_is_stored_and_stays)
{
    ImportExamples();
    const QString parent = QStringLiteral("{6A1D0C2E-00AA-4C00-9A00-0000000000AA}");
    const QString substances
        = WriteText(FDir.path(), QStringLiteral("New.csv"),
                    QStringLiteral("SubstanceGUID,SubstanceCode\n") + parent + QStringLiteral(",New\n"));
    ASSERT_EQ(ImportSubstances(substances.toUtf8().constData(), ",", ".", "\"", 1, 1), 1) << LastError();
    // Asks the library anew at each use, so the two checks below see the state before and after
    // the failing import.
    const auto guids = [] {
        return QString::fromStdString(Answer([](char *b, int32_t *s) { return GetSubstancesGUIDList(b, s); }))
            .split(QLatin1Char(';'));
    };
    // This listing ends the wait for a metabolites file and stores the new parent. The import that
    // fails next therefore has no pending substances to drop.
    EXPECT_TRUE(guids().contains(parent));
    EXPECT_EQ(ImportMetabolites("/no/such/Metabolites.csv", ",", ".", "\"", 1), 0);
    EXPECT_TRUE(guids().contains(parent));
}

TEST_F(DravApiTest, refuses_use_before_create_and_a_second_create)
{
    EXPECT_EQ(Create("."), 0);
    EXPECT_EQ(LastError(), "The substance library is already created");
    // From here the calls that need the store are refused with a text that says what to do, and a
    // Create with a bad separator leaves the library uncreated.
    Destroy();
    EXPECT_EQ(SetModelVersions("MODEL=PRZM/SHELL=ORBIK_PLOVA;1"), 0);
    EXPECT_EQ(LastError(), "The substance library is not created: call Create first");
    EXPECT_EQ(Create(",,"), 0);
    EXPECT_NE(LastError().find("The decimal separator must be one character"), std::string::npos);
    // What does not need the store still answers.
    EXPECT_EQ(Answer([](char *b, int32_t *s) { return ChecksumName(b, s); }), "SHA-1");
}

TEST_F(DravApiTest, answers_lists_in_the_delimited_form_with_its_decimal_separator)
{
    // The fixture created the library with a point as decimal separator; it must be destroyed
    // before Create can take a comma. The destructor of the fixture later closes this second
    // instance.
    Destroy();
    const QString previous = QDir::currentPath();
    QDir::setCurrent(FDir.path());
    ASSERT_EQ(Create(","), 1);
    QDir::setCurrent(previous);
    ImportExamples();
    const QByteArray a = cExampleA.toUtf8();
    const std::string info
        = Answer([&](char *b, int32_t *s) { return GetSubstanceInfoListByGUID(a.constData(), 0, b, s); });
    // A result of 0 from rfind with start 0 means that the answer begins with this text. The file
    // was read with a decimal point, yet 284.3 is answered as 284,3. The NAME entry is quoted as a
    // whole, name and value together; MOLMASS=284,3 is not, so a comma alone brings no quotes.
    EXPECT_EQ(info.rfind(("SubstanceGUID=" + cExampleA
                          + ";SubstanceCode=ExampleA;"
                            "\"NAME=Example A, herbicide (parent only)\";LOCKED=True;INCOMPLETE=False;"
                            "INCOMPLETEMETABS=False;MOLMASS=284,3;")
                             .toStdString(),
                         0),
              0u)
        << info;
    const QByteArray b = cExampleB.toUtf8();
    const QByteArray soil = cExampleBSoil.toUtf8();
    const std::string metabolite = Answer([&](char *buffer, int32_t *s) {
        return GetMetaboliteInfoListByGUID(b.constData(), soil.constData(), 1, 1, buffer, s);
    });
    EXPECT_NE(
        metabolite.find(";PARENTCODE=ExampleB;METABOLITECODE=ExampleB-M1;COMPARTMENTID=1;FRAPRTDAU=0,35"),
        std::string::npos)
        << metabolite;
    EXPECT_EQ(
        Answer([&](char *buffer, int32_t *s) { return GetMetabolitesGUIDList(b.constData(), 2, buffer, s); }),
        cExampleBWater.toStdString());
    EXPECT_EQ(
        Answer([&](char *buffer, int32_t *s) { return GetSubstanceCodeByGUID(b.constData(), buffer, s); }),
        "ExampleB");
    // A SHA-1 value has 160 bits, which makes 40 hexadecimal digits.
    EXPECT_EQ(Answer([&](char *buffer, int32_t *s) {
                  return GetSubstanceChecksumByGUID(b.constData(), buffer, s);
              }).size(),
              40u);
}

TEST_F(DravApiTest, boolean_texts_and_the_helpers_no_caller_needs_yet)
{
    ImportExamples();
    EXPECT_EQ(StrToBoolean("TRUE"), 1);
    EXPECT_EQ(StrToBoolean("false"), 0);
    EXPECT_EQ(LastError(), "");
    // Returns 0 just as "false" does; only the last error shows that the text was not a boolean.
    EXPECT_EQ(StrToBoolean("maybe"), 0);
    EXPECT_EQ(LastError(), "\"maybe\" is not True or False");
    EXPECT_EQ(Answer([](char *b, int32_t *s) { return BoolFalse(b, s); }), "False");
    EXPECT_EQ(Answer([](char *b, int32_t *s) { return BooleanToStr(7, b, s); }), "True");

    // The code is matched without regard to case, and two substances share it, so both GUIDs come
    // back joined by a semicolon.
    EXPECT_EQ(Answer([](char *b, int32_t *s) { return GetGUIDBySubstanceCode("examplef", b, s); }),
              (cExampleF1 + ";" + cExampleF2).toStdString());
    const QByteArray a = cExampleA.toUtf8();
    EXPECT_EQ(Answer([](char *b, int32_t *s) { return EnsureUniqueSubstCode("ExampleA", "", b, s); }),
              "ExampleA_2");
    // With the GUID of the record that already holds the code, the code does not clash with itself
    // and comes back without a suffix.
    EXPECT_EQ(
        Answer([&](char *b, int32_t *s) { return EnsureUniqueSubstCode("ExampleA", a.constData(), b, s); }),
        "ExampleA");
    EXPECT_EQ(QString::fromStdString(Answer([](char *b, int32_t *s) { return GetMetabolitesList(b, s); }))
                  .split(QLatin1Char(';'))
                  .size(),
              7);
    EXPECT_EQ(Answer([](char *b, int32_t *s) { return IncompleteAttributeName(b, s); }), "INCOMPLETE");
    EXPECT_EQ(Answer([](char *b, int32_t *s) { return IncompleteMetabsAttributeName(b, s); }),
              "INCOMPLETEMETABS");
    EXPECT_FALSE(Answer([](char *b, int32_t *s) { return Version(b, s); }).empty());
}

TEST_F(DravApiTest, converts_with_van_t_hoff)
{
    double result = 0;
    ASSERT_EQ(VanTHoffTempConversion(2.0, 20, 30, 95000, &result), 1);
    // The factor is exp(95000 / R * (1/293.15 - 1/303.15)), about 3.617 for ten degrees more, with
    // temperatures given in Celsius and turned into kelvin.
    EXPECT_NEAR(result, 2.0 * 3.61726, 1e-4);
    double back = 0;
    // Swapping the temperatures inverts the factor, so the start value returns up to rounding.
    ASSERT_EQ(VanTHoffTempConversion(result, 30, 20, 95000, &back), 1);
    EXPECT_NEAR(back, 2.0, 1e-12);
    // -273.15 is 0 K, where the 1/T of the formula has no value.
    EXPECT_EQ(VanTHoffTempConversion(2.0, -273.15, 20, 95000, &result), 0);
    EXPECT_NE(LastError().find("absolute zero"), std::string::npos);
    EXPECT_EQ(VanTHoffTempConversion(2.0, 20, 30, 95000, nullptr), 0);
}

} // namespace
