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

    /// All or nothing; throws EDravError naming row and column of a bad value.
    void ImportSubstances(const QString &filePath, const TDravCsvFormat &format, bool lock, bool ensure);
    /// As ImportSubstances; a failure also puts back the parents the
    /// ImportSubstances call just before stored, so that a pair of files
    /// is imported whole or not at all.
    void ImportMetabolites(const QString &filePath, const TDravCsvFormat &format, bool lock);
    /// The substance file and, unless `metabolitesFile` is empty, the
    /// metabolite file in one transaction: both files or nothing.
    void ImportFiles(const QString &substancesFile, const QString &metabolitesFile,
                     const TDravCsvFormat &format, bool lock, bool ensure);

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
    /// What the last ImportSubstances replaced, until the ImportMetabolites after it.
    TDravImporter::TPrevious FSubstancesBefore;
};
