/*
 * Turns delimited text files into substances and links and writes them to the store. Read loads a
 * file and checks its header; the later steps take the TFile it returns, rebuild the header from
 * its first record and pass the further records through ReadRow before the checks against the
 * store and the editor's rules. The first problem in a row ends the work with an EDravError. These
 * errors name the file from FFileName, so Read sets it and the other steps set it through Use,
 * which lets one importer work on several files in turn.
 */
#include "tdravimporter.h"

#include <drav/edraverror.h>
#include <drav/tdravattributes.h>
#include <drav/tdraveditor.h>
#include <drav/tdravstore.h>
#include <drav/tdravvalues.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>

struct TDravImporter::THeader
{
    /// Canonical column names and their definitions, by column.
    QStringList Names;
    // The entry for PARENTGUID is the definition of SubstanceGUID, so a column's name must be
    // taken from Names and not from here.
    std::vector<const TDravAttribute *> Attributes;

    int Column(const QString &name) const { return Names.indexOf(name); }
};

namespace {

// An empty text, where allowed, becomes a null QChar, which stands for no qualifier. The size
// counts UTF-16 units, so a character that needs a surrogate pair is refused as two.
QChar SingleCharacter(const QString &text, const QString &what, bool mayBeEmpty)
{
    if (mayBeEmpty && text.isEmpty())
        return QChar();
    if (text.size() != 1)
        throw EDravError(QStringLiteral("The %1 must be one character, not \"%2\"").arg(what, text));
    return text.front();
}

// Upper case gives GUIDs that differ only in case the same key. The compartment belongs to it
// because a parent and metabolite may be linked in several compartments.
QString Key(const TDravLink &link)
{
    return QStringLiteral("%1|%2|%3")
        .arg(link.ParentGUID.toUpper(), link.MetaboliteGUID.toUpper())
        .arg(link.CompartmentID);
}

// Leaves the metabolite out, since the sum kept under this key runs over the parent's links to all
// metabolites in one compartment.
QString FractionKey(const TDravLink &link)
{
    return QStringLiteral("%1|%2").arg(link.ParentGUID.toUpper()).arg(link.CompartmentID);
}

} // namespace

TDravCsvFormat TDravImporter::Format(const QString &fieldSeparator, const QString &decimalSeparator,
                                     const QString &qualifier)
{
    const TDravCsvFormat format{SingleCharacter(fieldSeparator, QStringLiteral("field separator"), false),
                                SingleCharacter(decimalSeparator, QStringLiteral("decimal separator"), false),
                                SingleCharacter(qualifier, QStringLiteral("text qualifier"), true)};
    // With a comma as both, 1,5 would split into the fields 1 and 5.
    if (format.FieldSeparator == format.DecimalSeparator)
        throw EDravError(QStringLiteral("The field separator and the decimal separator must differ"));
    if (format.FieldSeparator == format.Qualifier)
        throw EDravError(QStringLiteral("The field separator and the text qualifier must differ"));
    return format;
}

TDravImporter::TDravImporter(TDravStore &store, const TDravEditor &editor, const TDravCsvFormat &format)
    : FStore(store)
    , FEditor(editor)
    , FFormat(format)
{}

std::vector<TDravCsvRecord> TDravImporter::ReadFile(const QString &filePath) const
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw EDravError(QStringLiteral("%1 cannot be read: %2").arg(filePath, file.errorString()));
    // The reader knows the row and column but not the file, so its errors are thrown again with
    // the name in front. The open error above stays outside, as it already gives the path.
    try {
        std::vector<TDravCsvRecord> records = TDravCsvReader(FFormat.FieldSeparator, FFormat.Qualifier)
                                                  .Read(QString::fromUtf8(file.readAll()));
        if (records.empty())
            throw EDravError(QStringLiteral("row 1: the header row is missing"));
        return records;
    } catch (const EDravError &error) {
        throw EDravError(FFileName + QStringLiteral(", ") + error.Message());
    }
}

TDravImporter::THeader TDravImporter::ReadHeader(const TDravCsvRecord &record, bool metabolites) const
{
    THeader header;
    for (int column = 0; column < record.Fields.size(); ++column) {
        const QString name = record.Fields.at(column);
        // PARENTGUID borrows the definition of SubstanceGUID, so that Value normalizes both GUIDs
        // of a row by the same rule.
        const bool parentColumn = metabolites && name.compare(cAttrParentGuid, Qt::CaseInsensitive) == 0;
        const TDravAttribute *attribute
            = parentColumn ? &TDravAttributes::Get(cAttrGuid) : TDravAttributes::Find(name);
        // LOCKED is refused as a column because the lock argument decides it for the whole file.
        // Compartment and fraction pass in the metabolite file alone, where a row also describes a
        // link.
        const bool allowed
            = parentColumn
              || (attribute && attribute->Name != cAttrLocked
                  && (attribute->Role == TDravRole::Identity || attribute->Role == TDravRole::Model
                      || (metabolites
                          && (attribute->Name == cAttrCompartment || attribute->Name == cAttrFraction))));
        if (!allowed)
            throw EDravError(QStringLiteral("%1, row %2, column %3: unknown column \"%4\"")
                                 .arg(FFileName)
                                 .arg(record.Line)
                                 .arg(column + 1)
                                 .arg(name));
        const QString canonical = parentColumn ? cAttrParentGuid : attribute->Name;
        // Compared by canonical name, so the headings NAME and name count as one column appearing
        // twice.
        if (header.Names.contains(canonical))
            throw EDravError(QStringLiteral("%1, row %2, column %3: the column %4 appears twice")
                                 .arg(FFileName)
                                 .arg(record.Line)
                                 .arg(column + 1)
                                 .arg(canonical));
        header.Names << canonical;
        header.Attributes.push_back(attribute);
    }
    // The code needs a column, but ReadRow does not insist on a value in it; an empty code is left
    // to the editor's checks.
    QStringList needed{cAttrGuid, cAttrCode};
    if (metabolites)
        needed << cAttrParentGuid << cAttrCompartment << cAttrFraction;
    for (const QString &name : needed) {
        if (header.Column(name) < 0)
            throw EDravError(QStringLiteral("%1, row %2: the column %3 is missing")
                                 .arg(FFileName)
                                 .arg(record.Line)
                                 .arg(name));
    }
    return header;
}

// Qualified fields arrive untrimmed, so one that holds nothing but blanks is caught here and
// counts as empty.
QString TDravImporter::Value(const THeader &header, const TDravCsvRecord &record, int column) const
{
    const QString text = record.Fields.at(column);
    if (text.trimmed().isEmpty())
        return QString();
    try {
        return TDravValues::Normalize(*header.Attributes.at(column), text, FFormat.DecimalSeparator);
    } catch (const EDravError &error) {
        throw EDravError(QStringLiteral("%1, row %2, column %3 (%4): %5")
                             .arg(FFileName)
                             .arg(record.Line)
                             .arg(column + 1)
                             .arg(header.Names.at(column), error.Message()));
    }
}

// The part before the first colon must be a canonical column name for the column to be found. The
// problem "NAME: too long" on row 5, with NAME third in the header, ends as "row 5, column 3
// (NAME): too long". Without such a column the problem is given whole, with the row alone.
EDravError TDravImporter::RowError(const THeader &header, const TDravCsvRecord &record,
                                   const QString &problem) const
{
    const QString name = problem.section(QLatin1Char(':'), 0, 0);
    const int column = header.Column(name);
    if (column < 0)
        return EDravError(QStringLiteral("%1, row %2: %3").arg(FFileName).arg(record.Line).arg(problem));
    return EDravError(QStringLiteral("%1, row %2, column %3 (%4):%5")
                          .arg(FFileName)
                          .arg(record.Line)
                          .arg(column + 1)
                          .arg(name, problem.section(QLatin1Char(':'), 1)));
}

void TDravImporter::CheckProblems(const THeader &header, const TDravCsvRecord &record,
                                  const QStringList &problems) const
{
    if (!problems.isEmpty())
        throw RowError(header, record, problems.front());
}

TDravImporter::TRow TDravImporter::ReadRow(const THeader &header, const TDravCsvRecord &record,
                                           bool metabolites, bool lock) const
{
    // Fields are matched to columns by position alone, so a record of another length must stop
    // here before the lookups below index into it.
    if (record.Fields.size() != header.Names.size())
        throw EDravError(QStringLiteral("%1, row %2: %3 fields, the header row has %4")
                             .arg(FFileName)
                             .arg(record.Line)
                             .arg(record.Fields.size())
                             .arg(header.Names.size()));
    QStringList keys{cAttrGuid};
    if (metabolites)
        keys << cAttrParentGuid << cAttrCompartment << cAttrFraction;
    for (const QString &key : keys) {
        if (record.Fields.at(header.Column(key)).trimmed().isEmpty())
            throw RowError(header, record, key + QStringLiteral(": a value is required"));
    }

    TRow row;
    row.Substance.Kind = metabolites ? TDravKind::Metabolite : TDravKind::Parent;
    for (int column = 0; column < header.Names.size(); ++column) {
        const QString &name = header.Names.at(column);
        const QString value = Value(header, record, column);
        // Link columns go to Link and not into Values, which lets StoreMetabolites compare the
        // Values of two rows that differ in parent or fraction. Empty values are left out, so an
        // attribute is absent rather than present with an empty text.
        if (name == cAttrGuid)
            row.Substance.GUID = value;
        else if (name == cAttrParentGuid)
            row.Link.ParentGUID = value;
        else if (name == cAttrCompartment)
            row.Link.CompartmentID = value.toInt();
        else if (name == cAttrFraction)
            row.Link.Fraction = value;
        else if (!value.isEmpty())
            row.Substance.Values.insert(name, value);
    }
    row.Substance.Values.insert(cAttrLocked, TDravValues::BooleanText(lock));
    row.Link.MetaboliteGUID = row.Substance.GUID;
    return row;
}

TDravImporter::TFile TDravImporter::Read(const QString &filePath, bool metabolites)
{
    FFileName = QFileInfo(filePath).fileName();
    TFile file{FFileName, ReadFile(filePath)};
    ReadHeader(file.Records.front(), metabolites);
    return file;
}

void TDravImporter::Use(const TFile &file)
{
    FFileName = file.Name;
}

// Rows go through ReadRow in full, so a malformed value in another column throws here as well. A
// metabolite with two parents stands on two rows but is listed once.
QStringList TDravImporter::Guids(const TFile &file, bool metabolites)
{
    Use(file);
    const THeader header = ReadHeader(file.Records.front(), metabolites);
    QStringList guids;
    for (std::size_t i = 1; i < file.Records.size(); ++i) {
        const QString guid = ReadRow(header, file.Records.at(i), metabolites, false).Substance.GUID;
        if (!guids.contains(guid, Qt::CaseInsensitive))
            guids << guid;
    }
    return guids;
}

// Always returns before the store is asked, so it lets even a locked record be replaced. Never is
// tested before the lock, so a stored record is reported as stored whether or not it is locked.
void TDravImporter::CheckReplace(const THeader &header, const TDravCsvRecord &record, const QString &guid,
                                 TDravReplace replace) const
{
    if (replace == TDravReplace::Always)
        return;
    const std::optional<TDravSubstance> stored = FStore.Substance(guid);
    if (!stored)
        return;
    if (replace == TDravReplace::Never)
        throw RowError(header, record,
                       QStringLiteral("%1: %2 is already stored; import with the ensure flag to update it")
                           .arg(cAttrGuid, guid));
    if (stored->IsLocked())
        throw RowError(header, record,
                       QStringLiteral("%1: %2 (%3) is locked and cannot be replaced")
                           .arg(cAttrGuid, stored->Code(), guid));
}

std::vector<TDravSubstance> TDravImporter::CheckSubstances(const TFile &file, bool lock, TDravReplace replace)
{
    Use(file);
    const THeader header = ReadHeader(file.Records.front(), false);
    std::vector<TDravSubstance> substances;
    QMap<QString, int> rows;
    for (std::size_t i = 1; i < file.Records.size(); ++i) {
        const TDravCsvRecord &record = file.Records.at(i);
        TRow row = ReadRow(header, record, false, lock);
        // This refers into row, so the move into the result must stay after the last use of guid.
        const QString &guid = row.Substance.GUID;
        if (rows.contains(guid))
            throw RowError(
                header, record,
                QStringLiteral("%1: %2 is already on row %3").arg(cAttrGuid, guid).arg(rows.value(guid)));
        rows.insert(guid, record.Line);
        CheckReplace(header, record, guid, replace);
        CheckProblems(header, record, FEditor.Problems(row.Substance));
        substances.push_back(std::move(row.Substance));
    }
    return substances;
}

// The whole file is checked before the loop saves its first record. Saving goes straight to the
// store because the editor's SaveSubstance refuses changes to locked records, which
// TDravReplace::Always permits.
void TDravImporter::StoreSubstances(const TFile &file, bool lock, TDravReplace replace)
{
    FStore.InTransaction([&] {
        for (const TDravSubstance &substance : CheckSubstances(file, lock, replace))
            FStore.SaveSubstance(substance);
    });
}

// Checks and writes alternate row by row, unlike in StoreSubstances, so the checks of a row run
// after the metabolites and links of earlier rows were saved. An error on a late row therefore
// leaves earlier writes for the transaction to undo.
void TDravImporter::StoreMetabolites(const TFile &file, bool lock, TDravReplace replace)
{
    Use(file);
    const std::vector<TDravCsvRecord> &records = file.Records;
    const THeader header = ReadHeader(records.front(), true);
    FStore.InTransaction([&] {
        // A metabolite formed from several parents stands on several rows,
        // with the same values on each.
        QMap<QString, std::pair<int, QMap<QString, QString>>> metabolites;
        QMap<QString, int> links;
        // The stored fractions of each parent and compartment met so far,
        // kept up to date row by row: reading the parent's links for every
        // row would make a file of many metabolites of one parent quadratic.
        QHash<QString, double> fractionSums;
        for (std::size_t i = 1; i < records.size(); ++i) {
            const TDravCsvRecord &record = records.at(i);
            const TRow row = ReadRow(header, record, true, lock);
            const QString &guid = row.Substance.GUID;
            const auto seen = metabolites.constFind(guid);
            // Replacement is tested at a metabolite's first row alone. On its second row the store
            // already holds what the first one saved, and Never, or Unlocked with lock set, would
            // refuse the import's own record.
            if (seen == metabolites.cend()) {
                CheckReplace(header, record, guid, replace);
                CheckProblems(header, record, FEditor.Problems(row.Substance));
                FStore.SaveSubstance(row.Substance);
                metabolites.insert(guid, {record.Line, row.Substance.Values});
            } else if (seen->second != row.Substance.Values) {
                throw RowError(header, record,
                               QStringLiteral("%1: the values of %2 differ from those on row %3")
                                   .arg(cAttrGuid, guid)
                                   .arg(seen->first));
            }
            const QString key = Key(row.Link);
            if (links.contains(key))
                throw RowError(header, record,
                               QStringLiteral("%1: this link is already on row %2")
                                   .arg(cAttrParentGuid)
                                   .arg(links.value(key)));
            links.insert(key, record.Line);
            const std::optional<TDravLink> existing
                = FStore.Link(row.Link.ParentGUID, row.Link.MetaboliteGUID, row.Link.CompartmentID);
            // The sum is read before this file saves a link for the parent and compartment, so it
            // starts from what was stored earlier.
            auto fractionSum = fractionSums.find(FractionKey(row.Link));
            if (fractionSum == fractionSums.end())
                fractionSum = fractionSums.insert(
                    FractionKey(row.Link), FEditor.FractionSum(row.Link.ParentGUID, row.Link.CompartmentID));
            // A replaced link must not count against its own new fraction. With 0.3 stored for
            // this link and 0.4 for another, the sum is 0.7 and the others make 0.4; a new
            // fraction of 0.5 is checked against that 0.4, and the sum kept for the next row
            // becomes 0.9.
            const double otherFractions = *fractionSum - (existing ? existing->FractionValue() : 0);
            CheckProblems(header, record,
                          FEditor.LinkProblems(row.Link, existing ? &*existing : nullptr, otherFractions));
            FStore.SaveLink(row.Link);
            *fractionSum = otherFractions + row.Link.FractionValue();
        }
    });
}
