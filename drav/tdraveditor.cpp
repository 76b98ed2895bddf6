/*
 * Checks changes against the stored data before they are written. Problems and LinkProblems only
 * collect messages, so Compose can return them beside an unfinished record; the saving methods
 * throw the same messages as one EDravError. Locks are judged by the stored record, not by the one
 * passed in. Changes made of several writes run in one store transaction after their checks.
 */
#include "tdraveditor.h"

#include <drav/edraverror.h>
#include <drav/tdravstore.h>

#include <QSet>

namespace {

// The part before the first colon must stay the bare attribute name: Compose and the importer's
// RowError cut it out again to match a message to its attribute or column.
QString Line(const QString &name, const QString &reason)
{
    return name + QStringLiteral(": ") + reason;
}

// Takes any number but water's for soil, so LinkProblems calls it only after checking the
// compartment.
QString CompartmentName(int compartment)
{
    return compartment == cCompartmentWater ? QStringLiteral("water") : QStringLiteral("soil");
}

void ThrowProblems(const QStringList &problems)
{
    if (!problems.isEmpty())
        throw EDravError(problems.join(QLatin1Char('\n')));
}

} // namespace

TDravEditor::TDravEditor(TDravStore &store)
    : FStore(store)
{}

// Each value is normalized again, with a point as decimal separator, and must come out unchanged.
// A failure becomes a message, so one bad value does not hide the others.
QStringList TDravEditor::Problems(const TDravSubstance &substance) const
{
    QStringList problems;
    try {
        if (TDravValues::Normalize(TDravAttributes::Get(cAttrGuid), substance.GUID, QLatin1Char('.'))
            != substance.GUID)
            problems << Line(cAttrGuid,
                             QStringLiteral("\"%1\" is not in canonical form").arg(substance.GUID));
    } catch (const EDravError &error) {
        problems << Line(cAttrGuid, error.Message());
    }
    if (!substance.Values.contains(cAttrCode))
        problems << Line(cAttrCode, QStringLiteral("a code is required"));
    for (auto value = substance.Values.cbegin(); value != substance.Values.cend(); ++value) {
        const TDravAttribute *attribute = TDravAttributes::Find(value.key());
        // Find ignores case, so the name is compared again to keep a second spelling of an
        // attribute out of Values.
        if (!attribute || attribute->Name != value.key() || attribute->Type == TDravType::Guid
            || attribute->Role == TDravRole::Computed || attribute->Role == TDravRole::Link) {
            problems << Line(value.key(), QStringLiteral("not an attribute of a record"));
            continue;
        }
        try {
            if (TDravValues::Normalize(*attribute, value.value(), QLatin1Char('.')) != value.value())
                problems << Line(value.key(),
                                 QStringLiteral("\"%1\" is not in canonical form").arg(value.value()));
        } catch (const EDravError &error) {
            problems << Line(value.key(), error.Message());
        }
    }
    // A stored record keeps its kind: LinkProblems accepts only a metabolite at the lower end of a
    // link, and a later change would break that for stored links.
    const std::optional<TDravSubstance> stored = FStore.Substance(substance.GUID);
    if (stored && stored->Kind != substance.Kind)
        problems << Line(cAttrGuid,
                         QStringLiteral("%1 is stored as a %2")
                             .arg(substance.GUID, stored->IsParent() ? QStringLiteral("parent")
                                                                     : QStringLiteral("metabolite")));
    return problems;
}

// Attributes not in `entered` keep their value from `base`. An entry that fails to normalize is
// removed like a blank one, so the result can lack values while `problems` is not empty.
TDravSubstance TDravEditor::Compose(const TDravSubstance &base, const QMap<QString, QString> &entered,
                                    QChar decimalSeparator, QStringList &problems) const
{
    TDravSubstance result = base;
    QSet<QString> reported;
    for (auto entry = entered.cbegin(); entry != entered.cend(); ++entry) {
        const TDravAttribute &attribute = TDravAttributes::Get(entry.key());
        if (entry.value().trimmed().isEmpty()) {
            result.Values.remove(attribute.Name);
            continue;
        }
        try {
            result.Values.insert(attribute.Name,
                                 TDravValues::Normalize(attribute, entry.value(), decimalSeparator));
        } catch (const EDravError &error) {
            result.Values.remove(attribute.Name);
            problems << Line(attribute.Name, error.Message());
            reported << attribute.Name;
        }
    }
    for (const QString &problem : Problems(result)) {
        // A code that failed to normalize is gone from the result, and Problems would add "a code
        // is required"; only the first, more exact message is kept.
        if (!reported.contains(problem.section(QLatin1Char(':'), 0, 0)))
            problems << problem;
    }
    return result;
}

// A GUID that is not stored passes, which lets new records through.
void TDravEditor::CheckUnlocked(const QString &guid) const
{
    const std::optional<TDravSubstance> stored = FStore.Substance(guid);
    if (stored && stored->IsLocked())
        throw EDravError(QStringLiteral("%1 is locked: it cannot be changed or deleted").arg(stored->Code()));
}

void TDravEditor::SaveSubstance(const TDravSubstance &substance)
{
    CheckUnlocked(substance.GUID);
    ThrowProblems(Problems(substance));
    FStore.SaveSubstance(substance);
}

void TDravEditor::DeleteSubstance(const QString &guid)
{
    CheckUnlocked(guid);
    FStore.DeleteSubstance(guid);
}

// No own GUID is given, so the original itself counts as a holder: copying ABC proposes ABC_2, or
// ABC_3 when ABC_2 is taken too.
QString TDravEditor::ProposedCopyCode(const QString &guid) const
{
    const std::optional<TDravSubstance> original = FStore.Substance(guid);
    if (!original)
        throw EDravError(QStringLiteral("There is no substance %1").arg(guid));
    return UniqueCode(original->Code(), QString());
}

// Copies only the links where the original is the parent, not those that form it from other
// substances. Their fractions need no new check, since the new GUID starts without links and gets
// the same sum.
TDravSubstance TDravEditor::CopySubstance(const QString &guid, const QString &code)
{
    const std::optional<TDravSubstance> original = FStore.Substance(guid);
    if (!original)
        throw EDravError(QStringLiteral("There is no substance %1").arg(guid));
    TDravSubstance copy = *original;
    copy.GUID = TDravValues::NewGuid();
    const QString newCode = code.trimmed().isEmpty() ? ProposedCopyCode(guid) : code.trimmed();
    if (UniqueCode(newCode, copy.GUID) != newCode)
        throw EDravError(QStringLiteral("%1 is already the code of another record").arg(newCode));
    copy.Values.insert(cAttrCode, newCode);
    // Otherwise the copy of a locked record could not be edited.
    copy.Values.insert(cAttrLocked, TDravValues::cFalse);
    ThrowProblems(Problems(copy));
    FStore.InTransaction([&] {
        FStore.SaveSubstance(copy);
        for (TDravLink link : FStore.LinksFrom(original->GUID)) {
            link.ParentGUID = copy.GUID;
            FStore.SaveLink(link);
        }
    });
    return copy;
}

// Leaves out the stored link with the same key and the replaced one: with 0.6 and 0.3 stored,
// raising 0.3 to 0.5 gives 0.6 + 0.5 = 1.1 and is refused.
QStringList TDravEditor::LinkProblems(const TDravLink &link, const TDravLink *replacing) const
{
    double otherFractions = 0;
    for (const TDravLink &other : FStore.Links(link.ParentGUID, link.CompartmentID)) {
        if (!other.SameKey(link) && !(replacing && other.SameKey(*replacing)))
            otherFractions += other.FractionValue();
    }
    return LinkProblems(link, replacing, otherFractions);
}

double TDravEditor::FractionSum(const QString &parentGuid, int compartment) const
{
    double sum = 0;
    for (const TDravLink &link : FStore.Links(parentGuid, compartment))
        sum += link.FractionValue();
    return sum;
}

QStringList TDravEditor::LinkProblems(const TDravLink &link, const TDravLink *replacing,
                                      double otherFractions) const
{
    QStringList problems;
    const TDravAttribute &fraction = TDravAttributes::Get(cAttrFraction);
    double value = 0;
    try {
        if (TDravValues::Normalize(fraction, link.Fraction, QLatin1Char('.')) != link.Fraction)
            problems << Line(cAttrFraction,
                             QStringLiteral("\"%1\" is not in canonical form").arg(link.Fraction));
        value = link.FractionValue();
    } catch (const EDravError &error) {
        problems << Line(cAttrFraction, error.Message());
    }
    if (link.CompartmentID != cCompartmentSoil && link.CompartmentID != cCompartmentWater)
        problems << Line(cAttrCompartment,
                         QStringLiteral("%1 is neither 1 (soil) nor 2 (water)").arg(link.CompartmentID));

    const std::optional<TDravSubstance> parent = FStore.Substance(link.ParentGUID);
    const std::optional<TDravSubstance> metabolite = FStore.Substance(link.MetaboliteGUID);
    if (!parent)
        problems << Line(cAttrParentGuid, QStringLiteral("there is no substance %1").arg(link.ParentGUID));
    if (!metabolite)
        problems << Line(cAttrGuid, QStringLiteral("there is no metabolite %1").arg(link.MetaboliteGUID));
    else if (metabolite->IsParent())
        problems << Line(cAttrGuid,
                         QStringLiteral("%1 is a parent, not a metabolite").arg(metabolite->Code()));
    // The checks below need both records, a valid compartment and a valid fraction.
    if (!parent || !metabolite || !problems.isEmpty())
        return problems;

    // With A to B and B to C stored, a link from C to A is refused because A already leads to C.
    if (Reaches(link.MetaboliteGUID, link.ParentGUID))
        problems << Line(cAttrGuid,
                         QStringLiteral("%1 would become a metabolite of itself").arg(parent->Code()));
    // An edit of the fraction alone keeps the key and would otherwise be refused as a duplicate of
    // its own stored link.
    const bool sameAsReplaced = replacing && replacing->SameKey(link);
    if (!sameAsReplaced && FStore.Link(link.ParentGUID, link.MetaboliteGUID, link.CompartmentID))
        problems << Line(cAttrGuid,
                         QStringLiteral("%1 is already formed from %2 in %3")
                             .arg(metabolite->Code(), parent->Code(), CompartmentName(link.CompartmentID)));
    const double sum = value + otherFractions;
    // The margin absorbs binary rounding, as in 0.1 + 0.2, which comes out slightly above 0.3.
    if (sum > 1 + 1e-9)
        problems << Line(cAttrFraction,
                         QStringLiteral("the fractions formed from %1 in %2 add up to %3, more than 1")
                             .arg(parent->Code(), CompartmentName(link.CompartmentID))
                             .arg(sum));
    return problems;
}

// Only the parent's lock counts; a locked metabolite can still be linked. When the key changes,
// the old link is deleted in the same transaction that saves the new one, so a failed save does
// not lose it.
void TDravEditor::SaveLink(const TDravLink &link, const TDravLink *replacing)
{
    CheckUnlocked(link.ParentGUID);
    ThrowProblems(LinkProblems(link, replacing));
    FStore.InTransaction([&] {
        if (replacing && !replacing->SameKey(link))
            FStore.DeleteLink(*replacing);
        FStore.SaveLink(link);
    });
}

void TDravEditor::DeleteLink(const TDravLink &link)
{
    CheckUnlocked(link.ParentGUID);
    FStore.DeleteLink(link);
}

// The number is added to the original text, so the series runs ABC_2, ABC_3 and not ABC_2_3.
QString TDravEditor::UniqueCode(const QString &code, const QString &ownGuid) const
{
    const auto taken = [&](const QString &candidate) {
        for (const QString &guid : FStore.GuidsByCode(candidate)) {
            if (guid.compare(ownGuid, Qt::CaseInsensitive) != 0)
                return true;
        }
        return false;
    };
    QString candidate = code;
    for (int number = 2; taken(candidate); ++number)
        candidate = code + QLatin1Char('_') + QString::number(number);
    return candidate;
}

bool TDravEditor::Reaches(const QString &from, const QString &to) const
{
    QSet<QString> visited;
    QStringList pending{from};
    while (!pending.isEmpty()) {
        const QString guid = pending.takeLast();
        if (guid.compare(to, Qt::CaseInsensitive) == 0)
            return true;
        // Several parents can share a metabolite; skipping visited ones avoids repeated walks and
        // ends the search even if stored links form a ring.
        if (visited.contains(guid.toUpper()))
            continue;
        visited << guid.toUpper();
        for (const TDravLink &link : FStore.LinksFrom(guid))
            pending << link.MetaboliteGUID;
    }
    return false;
}
