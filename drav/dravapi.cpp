// The exported entry points: each translates texts, booleans and buffers,
// calls the library's classes and turns every failure into the last-error
// text, so that no exception crosses the C boundary.
#include <drav_units/dravapi.h>

#include <drav/edraverror.h>
#include <drav/tdravlibrary.h>
#include <drav/tdravlisttext.h>
#include <drav/tdravvalues.h>
#include <drav/tfrmdraverrors.h>
#include <drav/tfrmdravsubstances.h>

#include <QApplication>
#include <QDir>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace {

const QString cVersion = QStringLiteral("DRAV 1.0 (store version 1)");
const QString cChecksumName = QStringLiteral("SHA-1");
constexpr double cGasConstant = 8.3144; // J/(mol K)
constexpr double cZeroCelsius = 273.15; // K

// The library between Create and Destroy, and the reason of the last
// failure: a C interface without handles keeps them here.
std::unique_ptr<TDravLibrary> &Library()
{
    // A static inside the function is made at first use, so it does not depend on the order in
    // which globals are initialised.
    static std::unique_ptr<TDravLibrary> library;
    return library;
}

// A host that never calls Destroy leaves the library to static destruction,
// which comes after QtSql's own globals are gone (they were made later) and
// so crashes closing the store. Registered once the store is open, this
// closes it first: at exit, or when the host unloads the library.
void DestroyAtExit()
{
    Destroy();
}

// Holds UTF-8, ready to be copied out. Guard empties it at the start of each call, so the host has
// to read it before it calls another guarded function.
QByteArray &LastError()
{
    static QByteArray text;
    return text;
}

TDravLibrary &Existing()
{
    // Gives access without storing a waiting substances file. The two imports use this one, so
    // that substances can still wait for their metabolites.
    if (!Library())
        throw EDravError(QStringLiteral("The substance library is not created: call Create first"));
    return *Library();
}

// A substances file that no metabolites file followed is stored, alone,
// before the library is used for anything else.
TDravLibrary &Created()
{
    TDravLibrary &library = Existing();
    library.StorePending();
    return library;
}

QString Text(const char *text)
{
    // A null pointer from the host becomes an empty text, so the functions behind need no null
    // check of their own.
    return text ? QString::fromUtf8(text) : QString();
}

// Runs one entry point's body and turns its outcome into 1 or 0. A 0 has two meanings: the body
// answered false, which leaves the last error empty, or it threw, which fills it.
template<typename TBody> unsigned char Guard(TBody body)
{
    LastError().clear();
    try {
        return body() ? 1 : 0;
    } catch (const EDravError &error) {
        LastError() = error.Message().toUtf8();
    } catch (const std::exception &error) {
        LastError() = QByteArray("Internal error: ") + error.what();
    } catch (...) {
        LastError() = "Internal error: unknown failure";
    }
    return 0;
}

// Copies a text with its closing zero into the host's buffer. The host can ask twice: a null or
// short buffer gives false without an error text, but `size` then holds the bytes needed. "abc"
// needs 4; with a size of 3 nothing is copied and 4 is reported.
bool PutText(const QByteArray &text, char *buffer, int32_t *size)
{
    if (!size)
        throw EDravError(QStringLiteral("The size argument is missing"));
    // The extra byte is the closing zero, which QByteArray keeps behind its data, so the copy
    // below may read it.
    const qsizetype needed = text.size() + 1;
    // Checked before the narrowing cast, which could not hold a larger number.
    if (needed > std::numeric_limits<int32_t>::max())
        throw EDravError(QStringLiteral("The answer is too long"));
    const bool fits = buffer && *size >= needed;
    if (fits)
        std::memcpy(buffer, text.constData(), static_cast<std::size_t>(needed));
    *size = static_cast<int32_t>(needed);
    return fits;
}

bool PutText(const QString &text, char *buffer, int32_t *size)
{
    // Converted first, so that the size counts UTF-8 bytes and not characters: "°C" takes 3 bytes
    // and the closing zero.
    return PutText(text.toUtf8(), buffer, size);
}

bool PutList(const QStringList &items, char *buffer, int32_t *size)
{
    // A list crosses the boundary as one joined text, with the same size protocol as a single
    // text.
    return PutText(TDravListText::Join(items), buffer, size);
}

QChar DecimalSeparator(const QString &text)
{
    // The length is tested first, so front() is not reached for an empty text, which a null
    // argument becomes. The refused characters already have a meaning within a number or a list:
    // with "e", "1e5" could be read in two ways.
    if (text.size() != 1 || text.front().isDigit() || text.front().isSpace()
        || QStringLiteral("+-eE;\"").contains(text.front()))
        throw EDravError(
            QStringLiteral("The decimal separator must be one character other than a digit, a sign, "
                           "\"e\", a blank, \";\" or a double quote, not \"%1\"")
                .arg(text));
    return text.front();
}

void CheckApplication()
{
    // The cast also fails for a null instance and for a host with only a QCoreApplication, neither
    // of which can show widgets.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        throw EDravError(QStringLiteral("The substance window needs the host's QApplication"));
}

} // namespace

unsigned char Create(const char *decimalSeparator)
{
    return Guard([&] {
        if (Library())
            throw EDravError(QStringLiteral("The substance library is already created"));
        // The separator is checked before the library is built, and a failure in either leaves
        // Library() empty, so Create can be called again. The statics behind Library and LastError
        // exist before the exit handler is registered, so they are still alive when it runs.
        Library()
            = std::make_unique<TDravLibrary>(QDir::currentPath(), DecimalSeparator(Text(decimalSeparator)));
        // Once is enough: QtSql's globals live on from the first store.
        static const int atExit = std::atexit(DestroyAtExit);
        Q_UNUSED(atExit);
        return true;
    });
}

void Destroy(void)
{
    Guard([] {
        // The pointer is taken out first, so the library is gone after this call even when
        // StorePending throws. A second Destroy, such as the one at exit, finds nothing to do.
        const std::unique_ptr<TDravLibrary> library = std::move(Library());
        if (library)
            library->StorePending();
        return true;
    });
}

void OpenUI(const char *substanceGuid, unsigned char closeConfirmation)
{
    // With no return value, a failure shows only in GetLastError. The call returns once the user
    // has closed the window.
    Guard([&] {
        CheckApplication();
        TfrmDravSubstances window(Created(), Text(substanceGuid), closeConfirmation != 0,
                                  QApplication::activeWindow());
        window.exec();
        return true;
    });
}

unsigned char SetModelVersions(const char *modelVersion)
{
    return Guard([&] { return Created().SetModelVersions(Text(modelVersion)); });
}

unsigned char GetSubstancesGUIDList(char *buffer, int32_t *size)
{
    return Guard([&] { return PutList(Created().SubstanceGuids(), buffer, size); });
}

unsigned char GetSubstanceInfoListByGUID(const char *substanceGuid, unsigned char onlyRequired, char *buffer,
                                         int32_t *size)
{
    return Guard([&] {
        return PutList(Created().SubstanceInfo(Text(substanceGuid), onlyRequired != 0), buffer, size);
    });
}

unsigned char GetSubstanceCodeByGUID(const char *substanceGuid, char *buffer, int32_t *size)
{
    return Guard([&] { return PutText(Created().SubstanceCode(Text(substanceGuid)), buffer, size); });
}

unsigned char GetGUIDBySubstanceCode(const char *substanceCode, char *buffer, int32_t *size)
{
    // The answer is a list, since a code need not belong to exactly one substance.
    return Guard([&] { return PutList(Created().Store().GuidsByCode(Text(substanceCode)), buffer, size); });
}

unsigned char EnsureUniqueSubstCode(const char *substanceCode, const char *ownGuid, char *buffer,
                                    int32_t *size)
{
    return Guard([&] {
        // Trimmed before the test, so a code of blanks only is refused like an empty one.
        const QString code = Text(substanceCode).trimmed();
        if (code.isEmpty())
            throw EDravError(QStringLiteral("The substance code is empty"));
        return PutText(Created().Editor().UniqueCode(code, Text(ownGuid)), buffer, size);
    });
}

unsigned char GetSubstanceChecksumByGUID(const char *substanceGuid, char *buffer, int32_t *size)
{
    return Guard([&] { return PutText(Created().Checksum(Text(substanceGuid)), buffer, size); });
}

unsigned char GetMetabolitesGUIDList(const char *parentGuid, int32_t compartmentId, char *buffer,
                                     int32_t *size)
{
    return Guard(
        [&] { return PutList(Created().MetaboliteGuids(Text(parentGuid), compartmentId), buffer, size); });
}

unsigned char GetMetaboliteInfoListByGUID(const char *parentGuid, const char *metaboliteGuid,
                                          int32_t compartmentId, unsigned char onlyRequired, char *buffer,
                                          int32_t *size)
{
    return Guard([&] {
        return PutList(Created().MetaboliteInfo(Text(parentGuid), Text(metaboliteGuid), compartmentId,
                                                onlyRequired != 0),
                       buffer, size);
    });
}

unsigned char GetMetabolitesList(char *buffer, int32_t *size)
{
    return Guard([&] { return PutList(Created().MetaboliteGuids(), buffer, size); });
}

unsigned char Version(char *buffer, int32_t *size)
{
    return Guard([&] { return PutText(cVersion, buffer, size); });
}

unsigned char GetLastError(char *buffer, int32_t *size)
{
    // Does not go through Guard, which would empty the very text that is asked for. A failure here
    // gives 0 and leaves the stored text as it was, so the host can ask for the size first and
    // then for the text.
    try {
        return PutText(LastError(), buffer, size) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

unsigned char IncompleteAttributeName(char *buffer, int32_t *size)
{
    return Guard([&] {
        // Called for its checks: the fixed name is given out only while a library exists, and a
        // waiting substances file is stored first.
        Created();
        return PutText(cAttrIncomplete, buffer, size);
    });
}

unsigned char IncompleteMetabsAttributeName(char *buffer, int32_t *size)
{
    return Guard([&] {
        Created();
        return PutText(cAttrIncompleteMetabs, buffer, size);
    });
}

unsigned char ChecksumName(char *buffer, int32_t *size)
{
    return Guard([&] { return PutText(cChecksumName, buffer, size); });
}

// Converts a value between two temperatures in degrees Celsius, with the enthalpy in J/mol to
// match the gas constant. A value of 1 at 20 °C with 50000 J/mol becomes about 0.485 at 10 °C. An
// enthalpy of 0 leaves the value unchanged.
unsigned char VanTHoffTempConversion(double value, double fromTemperature, double toTemperature,
                                     double molarEnthalpy, double *result)
{
    return Guard([&] {
        if (!result)
            throw EDravError(QStringLiteral("The result argument is missing"));
        const double from = fromTemperature + cZeroCelsius;
        const double to = toTemperature + cZeroCelsius;
        // Both are divisors below, so zero kelvin has to be refused as well as anything less.
        if (from <= 0 || to <= 0)
            throw EDravError(QStringLiteral("Temperatures must lie above absolute zero (-273.15 °C)"));
        const double converted = value * std::exp(-molarEnthalpy / cGasConstant * (1 / to - 1 / from));
        // Catches an overflow of the exponential and NaN arguments, which pass the comparison
        // above. `result` is written only after this test, so a failure leaves the host's variable
        // as it was.
        if (!std::isfinite(converted))
            throw EDravError(QStringLiteral("The converted value is out of range"));
        *result = converted;
        return true;
    });
}

unsigned char ShowSubstanceErrorMessages(const char *substanceGuid)
{
    return Guard([&] {
        CheckApplication();
        TDravLibrary &library = Created();
        const QString guid = Text(substanceGuid);
        // The problems are collected before the window opens, and the return value rests on the
        // same list. The window is shown even when the list is empty; the answer is then 1.
        const QStringList problems = library.Problems(guid);
        TfrmDravErrors window(library.SubstanceCode(guid), problems, QApplication::activeWindow());
        window.exec();
        return problems.isEmpty();
    });
}

unsigned char ImportSubstances(const char *filePath, const char *fieldSeparator, const char *decimalSeparator,
                               const char *textQualifier, unsigned char lock, unsigned char ensure)
{
    return Guard([&] {
        // The substances are only prepared here and wait for a metabolites file. If another
        // function asks for the library through Created first, they are stored alone.
        Existing().PrepareSubstances(
            Text(filePath),
            TDravImporter::Format(Text(fieldSeparator), Text(decimalSeparator), Text(textQualifier)),
            lock != 0, ensure != 0 ? TDravReplace::Always : TDravReplace::Never);
        return true;
    });
}

unsigned char ImportMetabolites(const char *filePath, const char *fieldSeparator,
                                const char *decimalSeparator, const char *textQualifier, unsigned char lock)
{
    return Guard([&] {
        // Reaches the library through Existing, because Created would store the waiting substances
        // alone before their metabolites are read. Unlike the substances import, the host has no
        // choice about replacing.
        Existing().ImportMetabolites(
            Text(filePath),
            TDravImporter::Format(Text(fieldSeparator), Text(decimalSeparator), Text(textQualifier)),
            lock != 0, TDravReplace::Always);
        return true;
    });
}

unsigned char BooleanToStr(unsigned char value, char *buffer, int32_t *size)
{
    return Guard([&] { return PutText(TDravValues::BooleanText(value != 0), buffer, size); });
}

unsigned char StrToBoolean(const char *text)
{
    // A 0 stands for false as well as for a failure; the last error is empty in the first case.
    return Guard([&] { return TDravValues::ToBoolean(Text(text)); });
}

unsigned char BoolTrue(char *buffer, int32_t *size)
{
    return Guard([&] { return PutText(TDravValues::cTrue, buffer, size); });
}

unsigned char BoolFalse(char *buffer, int32_t *size)
{
    return Guard([&] { return PutText(TDravValues::cFalse, buffer, size); });
}
