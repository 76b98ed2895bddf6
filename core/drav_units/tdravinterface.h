// The substance library (DRAV) as PLOVA sees it: locates the library file
// through the settings, loads it, resolves its 26 entry points, calls them
// with the buffer-size protocol, raises the library's errors as
// EDRAVException and splits its list texts.
#pragma once

#include <drav_units/tdravattributelist.h>
#include <drav_units/tdravguidlist.h>

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class QLibrary;

/// Compartments of the metabolite links.
inline constexpr int cSoil = 1;
inline constexpr int cWater = 2;

class TDRAVInterface
{
public:
    /// Loads and creates the library; `decimalSeparator` is the one of the
    /// numbers in its answers ("."). Fails when an instance exists.
    static void CreateSingleton(const QString &decimalSeparator);
    /// Destroys the library and the registry singleton; nothing when there is no instance.
    static void DestroySingleton();
    static TDRAVInterface *GetSingleton();
    /// The library file's full path from the settings, asking the user when
    /// it is missing there or names no file. Needs the TDRAVRegistry singleton.
    static QString GetDLLPath();
    /// Splits a list text of the library into its items.
    static QStringList SplitListText(const QString &text);

    /// Only CreateSingleton may construct; any other use fails.
    explicit TDRAVInterface(const QString &decimalSeparator);
    TDRAVInterface(const TDRAVInterface &) = delete;
    TDRAVInterface &operator=(const TDRAVInterface &) = delete;

    /// Raises the library's last error as EDRAVException.
    void TestForException();
    void OpenUI(const QString &substanceGuid, bool closeConfirmation);
    bool SetModelVersions(const QString &modelVersion);
    /// Refills `list` with all substances; `withObjects` attaches each one's attribute list.
    void GetSubstancesGUIDList(bool withObjects, bool onlyRequired, TDRAVGuidList &list);
    void GetSubstanceInfoListByGUID(const QString &substanceGuid, bool onlyRequired,
                                    TDRAVAttributeList &list);
    /// Refills `list` with the metabolites formed from the parent in the compartment.
    void GetMetaboliteGUIDList(const QString &parentGuid, int compartmentId, bool withObjects,
                               bool onlyRequired, TDRAVGuidList &list);
    void GetMetaboliteInfoListByGUID(const QString &parentGuid, const QString &metaboliteGuid,
                                     int compartmentId, bool onlyRequired, TDRAVAttributeList &list);
    QString GetSubstanceCodeByGUID(const QString &substanceGuid);
    QString GetSubstanceChecksumByGUID(const QString &substanceGuid);
    QString IncompleteAttributeName();
    QString IncompleteMetabsAttributeName();
    bool ShowSubstanceErrorMessages(const QString &substanceGuid);
    bool StrToBoolean(const QString &text);
    QString BooleanTrue();
    bool ImportSubstances(const QString &filePath, const QString &fieldSeparator,
                          const QString &decimalSeparator, const QString &textQualifier, bool lock,
                          bool ensure);
    bool ImportMetabolites(const QString &filePath, const QString &fieldSeparator,
                           const QString &decimalSeparator, const QString &textQualifier, bool lock);

private:
    /// A text-answering call of the library: (buffer, size) → answer.
    using TTextCall = std::function<unsigned char(char *, int32_t *)>;
    struct TEntries;

    // Only DestroySingleton destroys the instance.
    ~TDRAVInterface();

    void ResolveEntries();
    void CallCreate(const QString &decimalSeparator);
    void TearDown();
    /// The buffer-size protocol; runs TestForException after each call when `test`.
    QString FetchText(const QString &operation, int initialSize, const TTextCall &call, bool test = true);
    void CheckGuid(const QString &guid, const QString &operation, const QString &what) const;
    void CheckImportFile(const QString &filePath, const QString &operation) const;

    std::unique_ptr<QLibrary> FDLLHandle;
    std::unique_ptr<TEntries> FEntries;

    static TDRAVInterface *FSingleton;
    static bool FAllowCreate;
};
