// Import of the substance file (parents) and the metabolite file
// (metabolites with the links that form them); the format is described in
// drav/README.md. A file is imported as a whole or not at all.
#pragma once

#include <drav/tdravcsvreader.h>
#include <drav/tdravlink.h>
#include <drav/tdravsubstance.h>

#include <QChar>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class EDravError;
class TDravEditor;
class TDravStore;
struct TDravAttribute;

struct TDravCsvFormat
{
    QChar FieldSeparator;
    QChar DecimalSeparator;
    /// Null for none.
    QChar Qualifier;
};

class TDravImporter
{
public:
    /// The format from the texts the entry points receive: one character each
    /// (the qualifier may be empty). Throws EDravError for unusable ones.
    static TDravCsvFormat Format(const QString &fieldSeparator, const QString &decimalSeparator,
                                 const QString &qualifier);

    TDravImporter(TDravStore &store, const TDravEditor &editor, const TDravCsvFormat &format);

    /// Each GUID an import stored with its record from before (none for a new one).
    using TPrevious = std::vector<std::pair<QString, std::optional<TDravSubstance>>>;

    /// `lock` stores the records as locked (LOCKED = True), else unlocked;
    /// `ensure` updates a record whose GUID is already stored, which is an
    /// error without it. Answers what the stored records were before.
    TPrevious ImportSubstances(const QString &filePath, bool lock, bool ensure);
    /// Puts back the records as they were before an import, in one transaction.
    void Restore(const TPrevious &previous);
    /// Inserts or updates the metabolites and their links; `lock` as above.
    void ImportMetabolites(const QString &filePath, bool lock);

private:
    struct THeader;
    /// One record of the file: a parent or metabolite and, in the metabolite
    /// file, the link that forms it.
    struct TRow
    {
        TDravSubstance Substance;
        TDravLink Link;
    };

    std::vector<TDravCsvRecord> ReadFile(const QString &filePath) const;
    THeader ReadHeader(const TDravCsvRecord &record, bool metabolites) const;
    /// The canonical value of one field, empty for an empty field.
    QString Value(const THeader &header, const TDravCsvRecord &record, int column) const;
    TRow ReadRow(const THeader &header, const TDravCsvRecord &record, bool metabolites, bool lock) const;
    /// The error of a "NAME: reason" problem, placed at NAME's column.
    EDravError RowError(const THeader &header, const TDravCsvRecord &record, const QString &problem) const;
    void CheckProblems(const THeader &header, const TDravCsvRecord &record,
                       const QStringList &problems) const;

    TDravStore &FStore;
    const TDravEditor &FEditor;
    TDravCsvFormat FFormat;
    QString FFileName;
};
