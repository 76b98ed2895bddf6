// Import of the substance file (parents) and the metabolite file
// (metabolites with the links that form them); the format is described in
// drav/README.md. A file is imported as a whole or not at all.
#pragma once

#include <drav/tdravcsvreader.h>
#include <drav/tdravlink.h>
#include <drav/tdravsubstance.h>

#include <QChar>
#include <QString>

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

/// What an import does with a record whose GUID is already stored.
enum class TDravReplace {
    /// Refuses the file.
    Never,
    /// Replaces the record unless it is locked, which refuses the file.
    Unlocked,
    Always,
};

class TDravImporter
{
public:
    /// The format from the texts the entry points receive: one character each
    /// (the qualifier may be empty). Throws EDravError for unusable ones.
    static TDravCsvFormat Format(const QString &fieldSeparator, const QString &decimalSeparator,
                                 const QString &qualifier);

    TDravImporter(TDravStore &store, const TDravEditor &editor, const TDravCsvFormat &format);

    /// A file read, its header checked; what the store steps work on.
    struct TFile
    {
        QString Name;
        std::vector<TDravCsvRecord> Records;
    };

    /// Reads the substance file (`metabolites` false) or the metabolite file
    /// and checks its header; throws EDravError naming the file.
    TFile Read(const QString &filePath, bool metabolites);
    /// The GUIDs of the file's records, each once, in file order.
    QStringList Guids(const TFile &file, bool metabolites);
    /// The records of a substance file, each row checked, also against the
    /// store: `lock` stores the records as locked (LOCKED = True), else
    /// unlocked; `replace` decides about a record already stored.
    std::vector<TDravSubstance> CheckSubstances(const TFile &file, bool lock, TDravReplace replace);
    /// Checks and stores a substance file; joins the caller's transaction.
    void StoreSubstances(const TFile &file, bool lock, TDravReplace replace);
    /// Inserts or updates the metabolites and their links; `lock` and
    /// `replace` as above; joins the caller's transaction.
    void StoreMetabolites(const TFile &file, bool lock, TDravReplace replace);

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
    /// Errors of the rows name this file.
    void Use(const TFile &file);
    THeader ReadHeader(const TDravCsvRecord &record, bool metabolites) const;
    /// The canonical value of one field, empty for an empty field.
    QString Value(const THeader &header, const TDravCsvRecord &record, int column) const;
    TRow ReadRow(const THeader &header, const TDravCsvRecord &record, bool metabolites, bool lock) const;
    /// The error of a "NAME: reason" problem, placed at NAME's column.
    EDravError RowError(const THeader &header, const TDravCsvRecord &record, const QString &problem) const;
    void CheckProblems(const THeader &header, const TDravCsvRecord &record,
                       const QStringList &problems) const;
    /// Refuses a row whose record is stored when `replace` does not allow it.
    void CheckReplace(const THeader &header, const TDravCsvRecord &record, const QString &guid,
                      TDravReplace replace) const;

    TDravStore &FStore;
    const TDravEditor &FEditor;
    TDravCsvFormat FFormat;
    QString FFileName;
};
