// The library behind the C entry points: its store, the model versions that
// decide which attributes are required, the lists and texts it answers with,
// completeness, checksums and the import of the substance files.
#pragma once

#include <drav/tdraveditor.h>
#include <drav/tdravimporter.h>
#include <drav/tdravstore.h>
#include <drav/tdravsubstance.h>

#include <QChar>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class TDravLibrary
{
public:
    /// Name of the store file in the library's folder.
    static const QString cStoreFileName;

    /// Opens (or creates) the store in `folder`; numbers in the answers are
    /// written with `decimalSeparator`.
    TDravLibrary(const QString &folder, QChar decimalSeparator);

    QChar DecimalSeparator() const { return FDecimalSeparator; }
    TDravStore &Store() { return FStore; }
    TDravEditor &Editor() { return FEditor; }

    /// Registers a model version as context of the required attributes;
    /// false for an unknown text.
    bool SetModelVersions(const QString &modelVersion);
    /// The registered models (TDravModel bits).
    unsigned Models() const { return FModels; }
    /// Names of the model attributes that the registered versions require.
    QStringList RequiredNames() const;

    /// GUIDs of all parents (the substances a user can choose).
    QStringList SubstanceGuids() const;
    /// GUIDs of all metabolites.
    QStringList MetaboliteGuids() const;
    /// GUIDs of the metabolites formed from `parentGuid` in `compartment`;
    /// empty for an unknown parent.
    QStringList MetaboliteGuids(const QString &parentGuid, int compartment) const;
    /// "name=value" items of a parent or metabolite, empty for an unknown GUID.
    /// With `onlyRequired` the identity and completeness items and the
    /// attributes the registered versions require.
    QStringList SubstanceInfo(const QString &guid, bool onlyRequired) const;
    /// As SubstanceInfo, plus the parent's and metabolite's codes, the
    /// compartment and the formation fraction; empty when there is no such link.
    QStringList MetaboliteInfo(const QString &parentGuid, const QString &metaboliteGuid, int compartment,
                               bool onlyRequired) const;
    /// Empty for an unknown GUID.
    QString SubstanceCode(const QString &guid) const;
    /// SHA-1 (hex) of the record's attributes, its links and, through them,
    /// of its metabolites' data; empty for an unknown GUID.
    QString Checksum(const QString &guid) const;

    /// A required attribute of the registered versions is missing.
    bool IsIncomplete(const TDravSubstance &substance) const;
    /// One of the record's metabolites, at any depth, is incomplete.
    bool HasIncompleteMetabolites(const QString &guid) const;
    /// What is missing or wrong for the record and its metabolites, one line
    /// each; empty when nothing is. Throws EDravError for an unknown GUID.
    QStringList Problems(const QString &guid) const;

    // Import. A substance file and the metabolite file that goes with it are
    // stored in one transaction, both or nothing. Every import throws
    // EDravError naming row and column of a bad value.

    /// Reads and checks the substance file and keeps it pending, to be
    /// stored with the next ImportMetabolites or alone by StorePending; a file
    /// still pending is stored first.
    void PrepareSubstances(const QString &filePath, const TDravCsvFormat &format, bool lock,
                           TDravReplace replace);
    /// Stores the pending substance file alone; nothing when none is pending.
    void StorePending();
    /// The pending substance file, if any, and the metabolite file in one
    /// transaction. No file stays pending, also when this fails.
    void ImportMetabolites(const QString &filePath, const TDravCsvFormat &format, bool lock,
                           TDravReplace replace);
    /// The substance file and, unless `metabolitesFile` is empty, the
    /// metabolite file: both files or nothing.
    void ImportFiles(const QString &substancesFile, const QString &metabolitesFile,
                     const TDravCsvFormat &format, bool lock, TDravReplace replace);
    /// ImportFiles without a metabolite file.
    void ImportSubstances(const QString &filePath, const TDravCsvFormat &format, bool lock,
                          TDravReplace replace);
    /// The stored records that the files' rows would replace, in file order;
    /// `metabolitesFile` may be empty. Throws EDravError for a bad file.
    std::vector<TDravSubstance> StoredRecords(const QString &substancesFile, const QString &metabolitesFile,
                                              const TDravCsvFormat &format);

private:
    /// The record's items; `linkItems` follow the identity and completeness items.
    QStringList Items(const TDravSubstance &substance, bool onlyRequired,
                      const QStringList &linkItems = {}) const;
    /// Descendant metabolites of `guid` in both compartments, each once.
    QStringList Descendants(const QString &guid) const;
    QString ChecksumText(const QString &guid, QSet<QString> &visited) const;
    QStringList OwnProblems(const TDravSubstance &substance) const;

    QChar FDecimalSeparator;
    unsigned FModels = 0;
    TDravStore FStore;
    TDravEditor FEditor;
    struct TPendingSubstances
    {
        TDravImporter::TFile File;
        TDravCsvFormat Format;
        bool Lock;
        TDravReplace Replace;
    };
    /// The pending import taken out: none stays behind, whatever follows.
    std::optional<TPendingSubstances> TakePending();
    void Store(const std::optional<TPendingSubstances> &pending);

    std::optional<TPendingSubstances> FPending;
};
