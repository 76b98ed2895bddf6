/*
 * Loads the DRAV library at run time, resolves its exported functions by name and wraps them in Qt
 * types and exceptions. CreateSingleton runs the constructor, which finds the file through the
 * registry or the user, loads it, fills the entry table and lets the library open its store;
 * DestroySingleton closes and unloads it again. Text answers come through FetchText, which handles
 * the buffer protocol, and list answers are then cut into items by SplitListText. The wrappers
 * read the last-error text straight after a library call, because the next call clears it and an
 * answer of 0 alone does not tell a refusal from a failure.
 */
#include "tdravinterface.h"

#include <drav_units/dravapi.h>
#include <drav_units/edravexception.h>
#include <drav_units/tdravregistry.h>
#include <util/eplovaerror.h>
#include <util/files.h>
#include <util/logging.h>
#include <util/messages.h>
#include <util/plovadir.h>

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <vector>

struct TDRAVInterface::TEntries
{
    decltype(&::Create) Create = nullptr;
    decltype(&::Destroy) Destroy = nullptr;
    decltype(&::OpenUI) OpenUI = nullptr;
    decltype(&::SetModelVersions) SetModelVersions = nullptr;
    decltype(&::GetSubstancesGUIDList) GetSubstancesGUIDList = nullptr;
    decltype(&::GetSubstanceInfoListByGUID) GetSubstanceInfoListByGUID = nullptr;
    decltype(&::GetSubstanceCodeByGUID) GetSubstanceCodeByGUID = nullptr;
    decltype(&::GetGUIDBySubstanceCode) GetGUIDBySubstanceCode = nullptr;
    decltype(&::EnsureUniqueSubstCode) EnsureUniqueSubstCode = nullptr;
    decltype(&::GetSubstanceChecksumByGUID) GetSubstanceChecksumByGUID = nullptr;
    decltype(&::GetMetabolitesGUIDList) GetMetabolitesGUIDList = nullptr;
    decltype(&::GetMetaboliteInfoListByGUID) GetMetaboliteInfoListByGUID = nullptr;
    decltype(&::GetMetabolitesList) GetMetabolitesList = nullptr;
    decltype(&::Version) Version = nullptr;
    decltype(&::GetLastError) GetLastError = nullptr;
    decltype(&::IncompleteAttributeName) IncompleteAttributeName = nullptr;
    decltype(&::IncompleteMetabsAttributeName) IncompleteMetabsAttributeName = nullptr;
    decltype(&::ChecksumName) ChecksumName = nullptr;
    decltype(&::VanTHoffTempConversion) VanTHoffTempConversion = nullptr;
    decltype(&::ShowSubstanceErrorMessages) ShowSubstanceErrorMessages = nullptr;
    decltype(&::ImportSubstances) ImportSubstances = nullptr;
    decltype(&::ImportMetabolites) ImportMetabolites = nullptr;
    decltype(&::BooleanToStr) BooleanToStr = nullptr;
    decltype(&::StrToBoolean) StrToBoolean = nullptr;
    decltype(&::BoolTrue) BoolTrue = nullptr;
    decltype(&::BoolFalse) BoolFalse = nullptr;
};

namespace {

const QString cClassName = QStringLiteral("TDRAVInterface");
const QString cDravKeyName = QStringLiteral("Tolvane\\DRAV");
const QString cDllValueName = QStringLiteral("drav_dll");

// Sizes in bytes of the first buffer offered, not limits: when an answer is longer, FetchText
// calls a second time with the size the library asked for.
constexpr int cGuidListSize = 3901;
constexpr int cInfoListSize = 1501;
constexpr int cShortTextSize = 100;
constexpr int cBooleanTextSize = 10;

QString Message(const QString &operation, const QString &text)
{
    return cClassName + QLatin1Char('.') + operation + QStringLiteral(" : ") + text;
}

// The library's file name on this platform, as the build names it.
const QString cDllFileName = QStringLiteral(PLOVA_DRAV_FILE_NAME);

bool IsFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// A stored path relative to the program folder, as an installation writes
// it so that the folder can be copied or moved, or an absolute one.
QString Resolved(const QString &stored)
{
    // An empty value must stay empty, since resolving it would lead to the program folder itself.
    // With the program folder /opt/plova, "lib/../drav.so" becomes "/opt/plova/drav.so", while an
    // absolute path keeps its place.
    return stored.isEmpty() ? stored : QDir::cleanPath(QDir(GetPlovaDir()).absoluteFilePath(stored));
}

// Hands back the user's choice unchecked. GetDLLPath stores it, and the constructor then refuses a
// blank path or a file that does not load.
QString AskForDllPath()
{
    Warning(QStringLiteral("Cannot find the file %1, it has possibly been moved to another location.")
                .arg(cDllFileName)
            + QStringLiteral("\n\nPlease use the open dialog to locate this file yourself."));
    return ChooseOpenFile(QStringLiteral("Open"), GetPlovaDir(),
                          QStringLiteral("DLL files (*.dll *.so);;All files (*)"));
}

// TEntry is deduced from the table's slot, so the cast gives the address the declared signature.
// At run time only the name is matched: dravapi.h has to agree with the library that is loaded.
template<typename TEntry> void Resolve(QLibrary &library, TEntry &entry, const char *name)
{
    entry = reinterpret_cast<TEntry>(library.resolve(name));
    if (!entry)
        throw EPlovaError(Message(QStringLiteral("Create"),
                                  QStringLiteral("Failure locating the addres of procedure / function %1")
                                      .arg(QLatin1String(name))));
}

// The library's folder is the working directory while the library creates
// itself; the previous one is restored afterwards, also on failure.
class TWorkingDirectory
{
public:
    // The current folder is saved before the change. When the change fails the constructor throws
    // and the destructor does not run, which is right because there is nothing to restore.
    explicit TWorkingDirectory(const QString &folder)
        : FSaved(QDir::currentPath())
    {
        if (!QDir::setCurrent(folder))
            throw EPlovaError(Message(QStringLiteral("Create"),
                                      QStringLiteral("Error, cannot change to the folder %1").arg(folder)));
    }
    ~TWorkingDirectory() { QDir::setCurrent(FSaved); }
    // Not copyable: a second object would set the saved folder again at the end of its own life.
    TWorkingDirectory(const TWorkingDirectory &) = delete;
    TWorkingDirectory &operator=(const TWorkingDirectory &) = delete;

private:
    QString FSaved;
};

using TFetchAttributes = std::function<void(const QString &guid, TDRAVAttributeList &attributes)>;

// Replaces the contents of `list`, keeping the order of `guids`. With objects, `fetch` runs once
// per GUID, so a list of three costs three further attribute queries. Without them Attributes
// stays unset, which differs from a present but empty attribute list. An exception from `fetch`
// leaves the entries made so far in `list`.
void FillGuidList(const QStringList &guids, bool withObjects, const TFetchAttributes &fetch,
                  TDRAVGuidList &list)
{
    list.clear();
    for (const QString &guid : guids) {
        TDRAVGuidEntry entry{guid, std::nullopt};
        if (withObjects) {
            TDRAVAttributeList attributes;
            fetch(guid, attributes);
            entry.Attributes = std::move(attributes);
        }
        list.push_back(std::move(entry));
    }
}

} // namespace

// Set only after the constructor has succeeded, so a failed construction leaves it null and
// CreateSingleton can be tried again.
TDRAVInterface *TDRAVInterface::FSingleton = nullptr;
// True only while CreateSingleton runs the constructor, which throws otherwise.
bool TDRAVInterface::FAllowCreate = false;

// Must come before GetSingleton and may not be repeated until DestroySingleton has run. The
// separator goes to the library's Create, which takes one character and uses it for the numbers in
// attribute lists.
void TDRAVInterface::CreateSingleton(const QString &decimalSeparator)
{
    if (FSingleton)
        throw EPlovaError(
            Message(QStringLiteral("CreateSingleton"),
                    QStringLiteral("Error, object already created, use %1.GetSingleton.").arg(cClassName)));
    FAllowCreate = true;
    try {
        FSingleton = new TDRAVInterface(decimalSeparator);
    } catch (...) {
        // Reset on this path too, or the constructor would stay open to other callers after a
        // failure.
        FAllowCreate = false;
        throw;
    }
    FAllowCreate = false;
    // CallCreate does not look at the answer of Create, so a failure to open the store shows up
    // here, through the last-error text.
    FSingleton->TestForException();
}

// Without a singleton this does nothing, as deleting null has no effect. Pointers obtained earlier
// from GetSingleton are invalid afterwards.
void TDRAVInterface::DestroySingleton()
{
    delete FSingleton;
    FSingleton = nullptr;
}

// Throws rather than creating the object or answering null, so callers can use the result without
// a check.
TDRAVInterface *TDRAVInterface::GetSingleton()
{
    if (!FSingleton)
        throw EPlovaError(
            Message(QStringLiteral("GetSingleton"),
                    QStringLiteral("Error, object not created, use %1.CreateSingleton.").arg(cClassName)));
    return FSingleton;
}

// Looks for the library in the machine-wide value (HKLM) and the per-user value (HKCU), and asks
// the user when the path found is not a file. The user's choice goes to the per-user value. The
// result may be empty or name a file that is no library; the constructor deals with both.
QString TDRAVInterface::GetDLLPath()
{
    TDRAVRegistry *registry = TDRAVRegistry::GetSingleton();
    // A fresh installation overrides an earlier hand-made choice.
    if (registry->HKLMVarExists(cDllValueName, false) && IsFile(Resolved(registry->HKLMGetStr(cDllValueName)))
        && registry->HKCUVarExists(cDllValueName, false))
        registry->HKCUDelVar(cDllValueName);

    // A per-user value is still present here only when the machine-wide one is absent or names no
    // file, so it can take precedence. Example: the installed path is stale and the user once
    // picked another file; that file is used without asking again.
    QString result;
    if (registry->HKCUVarExists(cDllValueName, false))
        result = Resolved(registry->HKCUGetStr(cDllValueName));
    else if (registry->HKLMVarExists(cDllValueName, false))
        result = Resolved(registry->HKLMGetStr(cDllValueName));
    if (!IsFile(result)) {
        // An empty answer is stored too, so that the next start asks again.
        result = AskForDllPath();
        registry->HKCUSetStr(cDllValueName, result);
    }
    return result;
}

// Undoes the quoting of the library's list texts. The text A=1;"N=x;""y"""; gives three items:
// A=1, then N=x;"y" and, for the closing delimiter, an empty one. An empty or blank text gives no
// items. Blanks outside quotes separate items just as ";" does, so "a b" gives two.
QStringList TDRAVInterface::SplitListText(const QString &text)
{
    const QChar delimiter = QLatin1Char(';');
    const QChar quote = QLatin1Char('"');
    // U+0000 is a control character like any other: an item ends there and
    // it is skipped, else the loop would stand on it for ever.
    const auto isBlank = [](QChar c) {
        return c.unicode() <= ' ';
    };
    QStringList items;
    int i = 0;
    const int length = static_cast<int>(text.size());
    while (i < length && isBlank(text.at(i)))
        ++i;
    while (i < length) {
        QString item;
        if (text.at(i) == quote) {
            // A quoted item ends at a single quote; doubled quotes stand for one.
            ++i;
            while (i < length) {
                if (text.at(i) == quote) {
                    // Looks one character ahead: a quote followed by another is content, and both
                    // are consumed. Any other quote closes the item. When the text ends before a
                    // closing quote, the item holds everything up to the end.
                    if (i + 1 < length && text.at(i + 1) == quote) {
                        item += quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text.at(i++);
            }
        } else {
            // A quote inside an unquoted item is an ordinary character. Two delimiters in a row
            // give an empty item here: the second one stops the scan at once, so "a;;b" becomes
            // "a", "" and "b".
            const int start = i;
            while (i < length && !isBlank(text.at(i)) && text.at(i) != delimiter)
                ++i;
            item = text.mid(start, i - start);
        }
        items << item;
        while (i < length && isBlank(text.at(i)))
            ++i;
        if (i < length && text.at(i) == delimiter) {
            // A delimiter as the very last character announces one more, empty item. It has to be
            // added here, because the outer loop ends before it could read it.
            if (i + 1 == length)
                items << QString();
            do
                ++i;
            while (i < length && isBlank(text.at(i)));
        }
    }
    return items;
}

// Each step needs the one before: registry, path, loaded file, resolved entries, library store.
// The checks up to loading throw directly; from then on a failure also has to undo the loading.
TDRAVInterface::TDRAVInterface(const QString &decimalSeparator)
    : FEntries(std::make_unique<TEntries>())
{
    if (!FAllowCreate)
        throw EPlovaError(
            Message(QStringLiteral("Create"),
                    QStringLiteral("Error, do not use %1.Create, use %1.CreateSingleton.").arg(cClassName)));
    // The registry object may be there already, for instance from an attempt that failed before
    // TearDown could destroy it.
    if (!TDRAVRegistry::Created())
        TDRAVRegistry::CreateSingleton(cDravKeyName);
    const QString path = GetDLLPath();
    // Reached with a blank path when the user gave no file in the dialog.
    if (path.trimmed().isEmpty())
        throw EPlovaError(
            Message(QStringLiteral("Create"), QStringLiteral("Error locating the DRAV dll path")));
    FDLLHandle = std::make_unique<QLibrary>(path);
    if (!FDLLHandle->load())
        throw EPlovaError(Message(
            QStringLiteral("Create"),
            QStringLiteral("Error loading the DRAV dll \"%1\": %2").arg(path, FDLLHandle->errorString())));
    try {
        ResolveEntries();
        CallCreate(decimalSeparator);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the cleanup is
        // called by hand.
        TearDown();
        throw;
    }
}

TDRAVInterface::~TDRAVInterface()
{
    TearDown();
}

// One missing name makes creation fail, even for functions that no wrapper here calls, such as
// Version. An unsuitable library file is thus refused at the start and not at first use. A new
// function needs a slot in TEntries and a line here, or its pointer stays null.
void TDRAVInterface::ResolveEntries()
{
    QLibrary &library = *FDLLHandle;
    TEntries &e = *FEntries;
    Resolve(library, e.Create, "Create");
    Resolve(library, e.Destroy, "Destroy");
    Resolve(library, e.OpenUI, "OpenUI");
    Resolve(library, e.SetModelVersions, "SetModelVersions");
    Resolve(library, e.GetSubstancesGUIDList, "GetSubstancesGUIDList");
    Resolve(library, e.GetSubstanceInfoListByGUID, "GetSubstanceInfoListByGUID");
    Resolve(library, e.GetSubstanceCodeByGUID, "GetSubstanceCodeByGUID");
    Resolve(library, e.GetGUIDBySubstanceCode, "GetGUIDBySubstanceCode");
    Resolve(library, e.EnsureUniqueSubstCode, "EnsureUniqueSubstCode");
    Resolve(library, e.GetSubstanceChecksumByGUID, "GetSubstanceChecksumByGUID");
    Resolve(library, e.GetMetabolitesGUIDList, "GetMetabolitesGUIDList");
    Resolve(library, e.GetMetaboliteInfoListByGUID, "GetMetaboliteInfoListByGUID");
    Resolve(library, e.GetMetabolitesList, "GetMetabolitesList");
    Resolve(library, e.Version, "Version");
    Resolve(library, e.GetLastError, "GetLastError");
    Resolve(library, e.IncompleteAttributeName, "IncompleteAttributeName");
    Resolve(library, e.IncompleteMetabsAttributeName, "IncompleteMetabsAttributeName");
    Resolve(library, e.ChecksumName, "ChecksumName");
    Resolve(library, e.VanTHoffTempConversion, "VanTHoffTempConversion");
    Resolve(library, e.ShowSubstanceErrorMessages, "ShowSubstanceErrorMessages");
    Resolve(library, e.ImportSubstances, "ImportSubstances");
    Resolve(library, e.ImportMetabolites, "ImportMetabolites");
    Resolve(library, e.BooleanToStr, "BooleanToStr");
    Resolve(library, e.StrToBoolean, "StrToBoolean");
    Resolve(library, e.BoolTrue, "BoolTrue");
    Resolve(library, e.BoolFalse, "BoolFalse");
}

void TDRAVInterface::CallCreate(const QString &decimalSeparator)
{
    // The library keeps its store in its working directory: the library
    // folder's writable counterpart when the program folder is read-only.
    const QString storeFolder = WritableCounterpart(QFileInfo(FDLLHandle->fileName()).absolutePath());
    // The folder has to exist before TWorkingDirectory can change into it.
    ForceDirectories(storeFolder);
    qCDebug(lcSubstances) << "creating the library" << FDLLHandle->fileName() << "with its store in"
                          << storeFolder;
    // Must be a named object: it lives until the end of the method, so Create runs inside the
    // folder. An unnamed temporary would restore the old folder before the call.
    const TWorkingDirectory libraryFolder(storeFolder);
    // Kept in a variable because constData points into it; the bytes must outlive the call. The
    // other wrappers do the same with their texts.
    const QByteArray separator = decimalSeparator.toUtf8();
    FEntries->Create(separator.constData());
}

// Runs once per object, either from the failed constructor or from the destructor. Destroy has to
// come before unload, as its code lies in the library, and it is skipped when it was never
// resolved.
void TDRAVInterface::TearDown()
{
    if (FEntries->Destroy)
        FEntries->Destroy();
    FDLLHandle->unload();
    TDRAVRegistry::DestroySingleton();
}

// Runs `call` at most twice. For an attribute list of 2000 bytes, the first call gets 1501,
// answers 0 and sets the size to 2000; the second call gets a buffer of that size and succeeds.
// `test` is false for TestForException, which itself uses this method and would otherwise call
// itself without end.
QString TDRAVInterface::FetchText(const QString &operation, int initialSize, const TTextCall &call, bool test)
{
    int32_t size = initialSize;
    std::vector<char> buffer(static_cast<std::size_t>(size), '\0');
    bool answered = call(buffer.data(), &size) != 0;
    // Has to precede the look at `answered`: a failed call answers 0 as well and would be mistaken
    // for a buffer that is too small.
    if (test)
        TestForException();
    if (!answered) {
        // An answer of 0 without an error must name the bytes needed. Zero or a negative size
        // breaks the protocol and could not be allocated.
        if (size <= 0)
            throw EPlovaError(
                QStringLiteral("Internal error: ")
                + Message(operation, QStringLiteral("the DRAV dll asked for a buffer of %1").arg(size)));
        buffer.assign(static_cast<std::size_t>(size), '\0');
        answered = call(buffer.data(), &size) != 0;
        if (test)
            TestForException();
        // There is no third try: a library that refuses the size it has just asked for is treated
        // as an internal error.
        if (!answered)
            throw EPlovaError(QStringLiteral("Internal error: ")
                              + Message(operation, QStringLiteral("the DRAV dll refused the buffer twice")));
    }
    // Reads up to the terminating zero, but not beyond the buffer if that zero is absent.
    return QString::fromUtf8(buffer.data(), static_cast<qsizetype>(qstrnlen(buffer.data(), buffer.size())));
}

// Refuses only an empty or blank GUID; `what` names its role in the message. An unknown GUID
// passes, and the library answers it with an empty text or list.
void TDRAVInterface::CheckGuid(const QString &guid, const QString &operation, const QString &what) const
{
    if (guid.trimmed().isEmpty())
        throw EPlovaError(Message(operation, QStringLiteral("Error, empty %1 guid").arg(what)));
}

// Fails before the library is called, so parents waiting from an earlier ImportSubstances are not
// touched by a wrong metabolite path.
void TDRAVInterface::CheckImportFile(const QString &filePath, const QString &operation) const
{
    if (filePath.trimmed().isEmpty())
        throw EPlovaError(Message(operation, QStringLiteral("Error, empty filepath")));
    if (!QFileInfo::exists(filePath))
        throw EPlovaError(Message(operation, QStringLiteral("File \"%1\" does not exist.").arg(filePath)));
}

// Turns the library's last-error text into an exception and returns quietly when it is empty.
// GetLastError leaves the text as it is, so a message longer than the first buffer can be fetched
// again. EDRAVException marks errors the library reported; this class's own checks throw
// EPlovaError.
void TDRAVInterface::TestForException()
{
    const QString text = FetchText(
        QStringLiteral("TestForException"), cShortTextSize,
        [this](char *buffer, int32_t *size) { return FEntries->GetLastError(buffer, size); }, false);
    if (!text.trimmed().isEmpty())
        throw EDRAVException(QStringLiteral("EDRAVException: ") + text);
}

// Blocks until the user closes the window. There is no CheckGuid here, because an empty GUID is
// allowed and selects no record.
void TDRAVInterface::OpenUI(const QString &substanceGuid, bool closeConfirmation)
{
    const QByteArray guid = substanceGuid.toUtf8();
    FEntries->OpenUI(guid.constData(), closeConfirmation ? 1 : 0);
    TestForException();
}

// False means that the library does not know this model version; a real failure throws instead.
bool TDRAVInterface::SetModelVersions(const QString &modelVersion)
{
    const QByteArray version = modelVersion.toUtf8();
    const bool accepted = FEntries->SetModelVersions(version.constData()) != 0;
    TestForException();
    return accepted;
}

// `onlyRequired` matters only together with `withObjects`, as it is passed on to the attribute
// query of each GUID.
void TDRAVInterface::GetSubstancesGUIDList(bool withObjects, bool onlyRequired, TDRAVGuidList &list)
{
    const QString text = FetchText(
        QStringLiteral("GetSubstancesGUIDList"), cGuidListSize,
        [this](char *buffer, int32_t *size) { return FEntries->GetSubstancesGUIDList(buffer, size); });
    FillGuidList(
        SplitListText(text), withObjects,
        [&](const QString &guid, TDRAVAttributeList &attributes) {
            GetSubstanceInfoListByGUID(guid, onlyRequired, attributes);
        },
        list);
}

void TDRAVInterface::GetSubstanceInfoListByGUID(const QString &substanceGuid, bool onlyRequired,
                                                TDRAVAttributeList &list)
{
    const QString operation = QStringLiteral("GetSubstanceInfoListByGUID");
    CheckGuid(substanceGuid, operation, QStringLiteral("substance"));
    const QByteArray guid = substanceGuid.toUtf8();
    // The items are set after the fetch has succeeded, so `list` keeps its old contents when an
    // exception is thrown.
    list.SetItems(SplitListText(FetchText(operation, cInfoListSize, [&](char *buffer, int32_t *size) {
        return FEntries->GetSubstanceInfoListByGUID(guid.constData(), onlyRequired ? 1 : 0, buffer, size);
    })));
}

// `compartmentId` is 1 for soil and 2 for water. The library's own function is spelled
// GetMetabolitesGUIDList; the messages use this method's name.
void TDRAVInterface::GetMetaboliteGUIDList(const QString &parentGuid, int compartmentId, bool withObjects,
                                           bool onlyRequired, TDRAVGuidList &list)
{
    const QString operation = QStringLiteral("GetMetaboliteGUIDList");
    CheckGuid(parentGuid, operation, QStringLiteral("substance"));
    const QByteArray parent = parentGuid.toUtf8();
    const QString text = FetchText(operation, cGuidListSize, [&](char *buffer, int32_t *size) {
        return FEntries->GetMetabolitesGUIDList(parent.constData(), compartmentId, buffer, size);
    });
    FillGuidList(
        SplitListText(text), withObjects,
        [&](const QString &guid, TDRAVAttributeList &attributes) {
            // Asks for the metabolite as formed from this parent, because the items about the
            // formation belong to the pair and the compartment, not to the metabolite alone.
            GetMetaboliteInfoListByGUID(parentGuid, guid, compartmentId, onlyRequired, attributes);
        },
        list);
}

// The list comes back empty when the parent does not form this metabolite in the compartment.
void TDRAVInterface::GetMetaboliteInfoListByGUID(const QString &parentGuid, const QString &metaboliteGuid,
                                                 int compartmentId, bool onlyRequired,
                                                 TDRAVAttributeList &list)
{
    const QString operation = QStringLiteral("GetMetaboliteInfoListByGUID");
    CheckGuid(parentGuid, operation, QStringLiteral("parent"));
    CheckGuid(metaboliteGuid, operation, QStringLiteral("metabolite"));
    const QByteArray parent = parentGuid.toUtf8();
    const QByteArray metabolite = metaboliteGuid.toUtf8();
    list.SetItems(SplitListText(FetchText(operation, cInfoListSize, [&](char *buffer, int32_t *size) {
        return FEntries->GetMetaboliteInfoListByGUID(parent.constData(), metabolite.constData(),
                                                     compartmentId, onlyRequired ? 1 : 0, buffer, size);
    })));
}

// An unknown GUID gives an empty text, not an exception.
QString TDRAVInterface::GetSubstanceCodeByGUID(const QString &substanceGuid)
{
    const QString operation = QStringLiteral("GetSubstanceCodeByGUID");
    CheckGuid(substanceGuid, operation, QStringLiteral("substance"));
    const QByteArray guid = substanceGuid.toUtf8();
    return FetchText(operation, cShortTextSize, [&](char *buffer, int32_t *size) {
        return FEntries->GetSubstanceCodeByGUID(guid.constData(), buffer, size);
    });
}

// Two equal answers at different times mean that neither the substance nor its metabolites changed
// in between. An unknown GUID gives an empty text.
QString TDRAVInterface::GetSubstanceChecksumByGUID(const QString &substanceGuid)
{
    const QString operation = QStringLiteral("GetSubstanceChecksumByGUID");
    CheckGuid(substanceGuid, operation, QStringLiteral("substance"));
    const QByteArray guid = substanceGuid.toUtf8();
    return FetchText(operation, cShortTextSize, [&](char *buffer, int32_t *size) {
        return FEntries->GetSubstanceChecksumByGUID(guid.constData(), buffer, size);
    });
}

// The library, not PLOVA, decides the name; use the answer as the key for
// TDRAVAttributeList::Value.
QString TDRAVInterface::IncompleteAttributeName()
{
    return FetchText(
        QStringLiteral("IncompleteAttributeName"), cShortTextSize,
        [this](char *buffer, int32_t *size) { return FEntries->IncompleteAttributeName(buffer, size); });
}

QString TDRAVInterface::IncompleteMetabsAttributeName()
{
    return FetchText(QStringLiteral("IncompleteMetabsAttributeName"), cShortTextSize,
                     [this](char *buffer, int32_t *size) {
                         return FEntries->IncompleteMetabsAttributeName(buffer, size);
                     });
}

// Opens a modal window. After the error test, false means that something is missing or wrong in
// the substance's data, not that the call failed.
bool TDRAVInterface::ShowSubstanceErrorMessages(const QString &substanceGuid)
{
    CheckGuid(substanceGuid, QStringLiteral("ShowSubstanceErrorMessages"), QStringLiteral("substance"));
    const QByteArray guid = substanceGuid.toUtf8();
    const bool answer = FEntries->ShowSubstanceErrorMessages(guid.constData()) != 0;
    TestForException();
    return answer;
}

// Letter case is ignored and an empty text counts as false. Any other text also answers 0, and
// only the error test tells it from a proper false.
bool TDRAVInterface::StrToBoolean(const QString &text)
{
    const QByteArray value = text.toUtf8();
    const bool result = FEntries->StrToBoolean(value.constData()) != 0;
    TestForException();
    return result;
}

// The text "True" needs five bytes with its zero, so the first buffer is large enough.
QString TDRAVInterface::BooleanTrue()
{
    return FetchText(QStringLiteral("BooleanTrue"), cBooleanTextSize,
                     [this](char *buffer, int32_t *size) { return FEntries->BoolTrue(buffer, size); });
}

// Success means that the file was read and checked, not yet stored: the records are written with
// the next ImportMetabolites, or by the next call that uses the store. `ensure` updates records
// whose GUID is already stored, which would otherwise be an error.
bool TDRAVInterface::ImportSubstances(const QString &filePath, const QString &fieldSeparator,
                                      const QString &decimalSeparator, const QString &textQualifier,
                                      bool lock, bool ensure)
{
    CheckImportFile(filePath, QStringLiteral("ImportSubstances"));
    const QByteArray path = filePath.toUtf8();
    const QByteArray field = fieldSeparator.toUtf8();
    const QByteArray decimal = decimalSeparator.toUtf8();
    const QByteArray qualifier = textQualifier.toUtf8();
    const bool answer = FEntries->ImportSubstances(path.constData(), field.constData(), decimal.constData(),
                                                   qualifier.constData(), lock ? 1 : 0, ensure ? 1 : 0)
                        != 0;
    TestForException();
    return answer;
}

// Call it directly after ImportSubstances when the two files belong together: the parents still
// waiting are stored in the same transaction, so either both files are taken over or neither.
// Metabolites and links already stored are updated.
bool TDRAVInterface::ImportMetabolites(const QString &filePath, const QString &fieldSeparator,
                                       const QString &decimalSeparator, const QString &textQualifier,
                                       bool lock)
{
    CheckImportFile(filePath, QStringLiteral("ImportMetabolites"));
    const QByteArray path = filePath.toUtf8();
    const QByteArray field = fieldSeparator.toUtf8();
    const QByteArray decimal = decimalSeparator.toUtf8();
    const QByteArray qualifier = textQualifier.toUtf8();
    const bool answer = FEntries->ImportMetabolites(path.constData(), field.constData(), decimal.constData(),
                                                    qualifier.constData(), lock ? 1 : 0)
                        != 0;
    TestForException();
    return answer;
}
