/*
 * Turns stored substances and metabolites into the lists, texts and checksums the library answers
 * with, and imports substance and metabolite files. Lookups read the store afresh on each call.
 * The registered model versions, kept as bits in FModels, decide which attributes count as
 * required, and so shape the answers, completeness and problem lists. Metabolites may form further
 * metabolites, and two walks follow those links: Descendants for completeness and problems,
 * ChecksumText for checksums. A substance file is first checked and held in FPending, then written
 * together with its metabolite file or alone.
 */
#include "tdravlibrary.h"

#include <drav/edraverror.h>
#include <drav/tdravattributes.h>
#include <drav/tdravvalues.h>

#include <QCryptographicHash>
#include <QDir>

namespace {

QString Item(const QString &name, const QString &value)
{
    return name + QLatin1Char('=') + value;
}

// Trimming serves the test only: a GUID of blanks throws, while one with surrounding blanks passes
// and is looked up as it stands. Whether the record exists is left to the caller.
void CheckGuid(const QString &guid, const QString &what)
{
    if (guid.trimmed().isEmpty())
        throw EDravError(QStringLiteral("The %1 GUID is empty").arg(what));
}

void CheckCompartment(int compartment)
{
    // Without this check, compartment 3 would look like a parent that has no metabolites: an empty
    // list instead of an error.
    if (compartment != cCompartmentSoil && compartment != cCompartmentWater)
        throw EDravError(QStringLiteral("Unknown compartment %1 (1 soil, 2 water)").arg(compartment));
}

} // namespace

const QString TDravLibrary::cStoreFileName = QStringLiteral("drav.sqlite");

TDravLibrary::TDravLibrary(const QString &folder, QChar decimalSeparator)
    : FDecimalSeparator(decimalSeparator)
    , FStore(QDir(folder).filePath(cStoreFileName))
    , FEditor(FStore)
{}

bool TDravLibrary::SetModelVersions(const QString &modelVersion)
{
    const TDravModel model = TDravAttributes::ModelOfVersion(modelVersion);
    // Versions accumulate and no bit is ever taken back. With bits 1 and 2, for instance,
    // registering both gives 3, and an attribute required by either model is then required.
    FModels |= model;
    return model != cNoModel;
}

QStringList TDravLibrary::RequiredNames() const
{
    return TDravAttributes::RequiredNames(FModels);
}

QStringList TDravLibrary::SubstanceGuids() const
{
    return FStore.Guids(TDravKind::Parent);
}

QStringList TDravLibrary::MetaboliteGuids() const
{
    return FStore.Guids(TDravKind::Metabolite);
}

// The metabolites come in the order their links were made. The store allows one link per parent,
// metabolite and compartment, so no GUID repeats.
QStringList TDravLibrary::MetaboliteGuids(const QString &parentGuid, int compartment) const
{
    CheckGuid(parentGuid, QStringLiteral("parent"));
    CheckCompartment(compartment);
    QStringList guids;
    for (const TDravLink &link : FStore.Links(parentGuid, compartment))
        guids << link.MetaboliteGUID;
    return guids;
}

// Builds the items in a fixed order: GUID, code, name if there is one, lock and completeness, the
// caller's link items, then the model attributes in the order of TDravAttributes::All().
QStringList TDravLibrary::Items(const TDravSubstance &substance, bool onlyRequired,
                                const QStringList &linkItems) const
{
    QStringList items{Item(cAttrGuid, substance.GUID), Item(cAttrCode, substance.Code())};
    if (substance.Values.contains(cAttrName))
        items << Item(cAttrName, substance.Name());
    items << Item(cAttrLocked, TDravValues::BooleanText(substance.IsLocked()))
          << Item(cAttrIncomplete, TDravValues::BooleanText(IsIncomplete(substance)))
          << Item(cAttrIncompleteMetabs, TDravValues::BooleanText(HasIncompleteMetabolites(substance.GUID)))
          << linkItems;
    for (const TDravAttribute &attribute : TDravAttributes::All()) {
        // Attributes with other roles are not repeated here, and a model attribute without a
        // stored value gives no item rather than an empty one.
        if (attribute.Role != TDravRole::Model || !substance.Values.contains(attribute.Name))
            continue;
        // An attribute stays when it shares at least one bit with the registered models:
        // RequiredBy 2 against FModels 1 gives 0 and is skipped. With no version registered,
        // onlyRequired drops every model attribute.
        if (onlyRequired && !(attribute.RequiredBy & FModels))
            continue;
        items << Item(attribute.Name, TDravValues::Display(attribute, substance.Values.value(attribute.Name),
                                                           FDecimalSeparator));
    }
    return items;
}

QStringList TDravLibrary::SubstanceInfo(const QString &guid, bool onlyRequired) const
{
    CheckGuid(guid, QStringLiteral("substance"));
    const std::optional<TDravSubstance> substance = FStore.Substance(guid);
    return substance ? Items(*substance, onlyRequired) : QStringList();
}

QStringList TDravLibrary::MetaboliteInfo(const QString &parentGuid, const QString &metaboliteGuid,
                                         int compartment, bool onlyRequired) const
{
    CheckGuid(parentGuid, QStringLiteral("parent"));
    CheckGuid(metaboliteGuid, QStringLiteral("metabolite"));
    CheckCompartment(compartment);
    const std::optional<TDravLink> link = FStore.Link(parentGuid, metaboliteGuid, compartment);
    if (!link)
        return {};
    // The foreign keys of MetaboliteLink tie both ends of a link to Substance rows, and deleting
    // either row deletes the link. The dereferences below rest on that.
    const std::optional<TDravSubstance> parent = FStore.Substance(link->ParentGUID);
    const std::optional<TDravSubstance> metabolite = FStore.Substance(link->MetaboliteGUID);
    const TDravAttribute &fraction = TDravAttributes::Get(cAttrFraction);
    const QStringList linkItems{
        Item(cAttrParentCode, parent->Code()), Item(cAttrMetaboliteCode, metabolite->Code()),
        Item(cAttrCompartment, QString::number(compartment)),
        Item(cAttrFraction, TDravValues::Display(fraction, link->Fraction, FDecimalSeparator))};
    return Items(*metabolite, onlyRequired, linkItems);
}

QString TDravLibrary::SubstanceCode(const QString &guid) const
{
    CheckGuid(guid, QStringLiteral("substance"));
    const std::optional<TDravSubstance> substance = FStore.Substance(guid);
    return substance ? substance->Code() : QString();
}

// Writes the record, then each link followed at once by the metabolite's own text, depth first. If
// A forms B and C and both form D, D is written out under B and appears under C only as "seen|D".
QString TDravLibrary::ChecksumText(const QString &guid, QSet<QString> &visited) const
{
    const QString key = guid.toUpper();
    if (visited.contains(key))
        return QStringLiteral("seen|%1\n").arg(key);
    // Marked before the links are followed, so that a cycle leading back here ends in a "seen"
    // line instead of endless recursion.
    visited << key;
    const std::optional<TDravSubstance> substance = FStore.Substance(guid);
    if (!substance)
        return QString();
    // Upper case makes the text independent of how the caller or a link spells the GUID. The line
    // also makes the text of an existing record non-empty, which Checksum uses to tell it from an
    // unknown one.
    QString text = QStringLiteral("record|%1|%2\n").arg(key).arg(static_cast<int>(substance->Kind));
    for (auto value = substance->Values.cbegin(); value != substance->Values.cend(); ++value)
        text += value.key() + QLatin1Char('=') + value.value() + QLatin1Char('\n');
    // The order of LinksFrom, compartment and then LinkID, is part of the checksum. A soil link to
    // b with fraction 0.5 gives "link|1|B|0.5".
    for (const TDravLink &link : FStore.LinksFrom(guid)) {
        text += QStringLiteral("link|%1|%2|%3\n")
                    .arg(link.CompartmentID)
                    .arg(link.MetaboliteGUID.toUpper(), link.Fraction);
        text += ChecksumText(link.MetaboliteGUID, visited);
    }
    return text;
}

QString TDravLibrary::Checksum(const QString &guid) const
{
    CheckGuid(guid, QStringLiteral("substance"));
    QSet<QString> visited;
    const QString text = ChecksumText(guid, visited);
    if (text.isEmpty())
        return QString();
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().toUpper());
}

bool TDravLibrary::IsIncomplete(const TDravSubstance &substance) const
{
    // A record without a code is incomplete even when no model version is registered. For the
    // other attributes only presence counts, not the value.
    if (substance.Code().isEmpty())
        return true;
    for (const QString &name : RequiredNames()) {
        if (!substance.Values.contains(name))
            return true;
    }
    return false;
}

// Walks the links breadth first, nearest metabolites first. With A to B and C, and both to D, the
// result is B, C, D.
QStringList TDravLibrary::Descendants(const QString &guid) const
{
    QStringList found;
    // The start counts as visited, so a cycle back to it neither lists it as its own metabolite
    // nor repeats the walk.
    QSet<QString> visited{guid.toUpper()};
    QStringList pending{guid};
    while (!pending.isEmpty()) {
        const QString current = pending.takeFirst();
        for (const TDravLink &link : FStore.LinksFrom(current)) {
            const QString key = link.MetaboliteGUID.toUpper();
            if (visited.contains(key))
                continue;
            visited << key;
            found << link.MetaboliteGUID;
            pending << link.MetaboliteGUID;
        }
    }
    return found;
}

bool TDravLibrary::HasIncompleteMetabolites(const QString &guid) const
{
    for (const QString &metabolite : Descendants(guid)) {
        const std::optional<TDravSubstance> substance = FStore.Substance(metabolite);
        if (substance && IsIncomplete(*substance))
            return true;
    }
    return false;
}

QStringList TDravLibrary::OwnProblems(const TDravSubstance &substance) const
{
    QStringList problems = FEditor.Problems(substance);
    for (const QString &name : RequiredNames()) {
        if (substance.Values.contains(name))
            continue;
        const TDravAttribute &attribute = TDravAttributes::Get(name);
        // Only registered models are named: an attribute required by two models, one of them
        // registered, mentions just that one.
        problems << QStringLiteral("%1 (%2) is missing; required by %3")
                        .arg(name, attribute.Description,
                             TDravAttributes::ModelNames(attribute.RequiredBy & FModels));
    }
    return problems;
}

QStringList TDravLibrary::Problems(const QString &guid) const
{
    CheckGuid(guid, QStringLiteral("substance"));
    const std::optional<TDravSubstance> substance = FStore.Substance(guid);
    // An empty list means that nothing is wrong, so an unknown GUID has to throw here instead of
    // returning one as SubstanceInfo does.
    if (!substance)
        throw EDravError(QStringLiteral("There is no substance %1").arg(guid));
    QStringList problems = OwnProblems(*substance);
    for (const QString &metaboliteGuid : Descendants(guid)) {
        const std::optional<TDravSubstance> metabolite = FStore.Substance(metaboliteGuid);
        for (const QString &problem : OwnProblems(*metabolite))
            problems << QStringLiteral("Metabolite %1: %2").arg(metabolite->Code(), problem);
    }
    return problems;
}

std::optional<TDravLibrary::TPendingSubstances> TDravLibrary::TakePending()
{
    std::optional<TPendingSubstances> pending = std::move(FPending);
    // Moving from an optional leaves it engaged with a moved-from value. Without the reset, that
    // emptied import would still count as pending.
    FPending.reset();
    return pending;
}

// Uses the format, lock and replace settings kept with the pending file, which may differ from
// those of the import that triggers the storing.
void TDravLibrary::Store(const std::optional<TPendingSubstances> &pending)
{
    if (pending)
        TDravImporter(FStore, FEditor, pending->Format)
            .StoreSubstances(pending->File, pending->Lock, pending->Replace);
}

void TDravLibrary::PrepareSubstances(const QString &filePath, const TDravCsvFormat &format, bool lock,
                                     TDravReplace replace)
{
    // Goes first so that the new file is read and checked against a store that already holds the
    // earlier one. If this or a later step throws, nothing is pending afterwards, as FPending is
    // set last.
    StorePending();
    TDravImporter importer(FStore, FEditor, format);
    TDravImporter::TFile file = importer.Read(filePath, false);
    // Checked now, so that a bad file fails this call; checked again when stored.
    importer.CheckSubstances(file, lock, replace);
    FPending = TPendingSubstances{std::move(file), format, lock, replace};
}

void TDravLibrary::StorePending()
{
    Store(TakePending());
}

void TDravLibrary::ImportMetabolites(const QString &filePath, const TDravCsvFormat &format, bool lock,
                                     TDravReplace replace)
{
    // Taken out before the metabolite file is read, so an unreadable metabolite file also discards
    // the pending substances. Reading happens ahead of the transaction and does not hold the
    // store's write lock.
    const std::optional<TPendingSubstances> pending = TakePending();
    TDravImporter importer(FStore, FEditor, format);
    const TDravImporter::TFile metabolites = importer.Read(filePath, true);
    FStore.InTransaction([&] {
        // Substances go first because a link row can only refer to Substance rows that exist.
        // Transactions begun further down join this one, so a failure in either file undoes both.
        Store(pending);
        importer.StoreMetabolites(metabolites, lock, replace);
    });
}

void TDravLibrary::ImportFiles(const QString &substancesFile, const QString &metabolitesFile,
                               const TDravCsvFormat &format, bool lock, TDravReplace replace)
{
    // A file still pending from an earlier call is committed in here, on its own. It stays stored
    // even if the import of these two files fails.
    PrepareSubstances(substancesFile, format, lock, replace);
    if (metabolitesFile.isEmpty())
        StorePending();
    else
        ImportMetabolites(metabolitesFile, format, lock, replace);
}

void TDravLibrary::ImportSubstances(const QString &filePath, const TDravCsvFormat &format, bool lock,
                                    TDravReplace replace)
{
    ImportFiles(filePath, QString(), format, lock, replace);
}

std::vector<TDravSubstance> TDravLibrary::StoredRecords(const QString &substancesFile,
                                                        const QString &metabolitesFile,
                                                        const TDravCsvFormat &format)
{
    TDravImporter importer(FStore, FEditor, format);
    QStringList guids = importer.Guids(importer.Read(substancesFile, false), false);
    if (!metabolitesFile.isEmpty())
        guids << importer.Guids(importer.Read(metabolitesFile, true), true);
    std::vector<TDravSubstance> stored;
    for (const QString &guid : guids) {
        // GUIDs the store does not know are new rows that replace nothing, so they are left out.
        if (std::optional<TDravSubstance> substance = FStore.Substance(guid))
            stored.push_back(std::move(*substance));
    }
    return stored;
}
