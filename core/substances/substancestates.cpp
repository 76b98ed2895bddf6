/*
 * Classifies library substances for display and for export. ListSubstances gives each one a state,
 * which the three text functions turn into a word, a marker or a warning. SubstanceUse is
 * separate: it asks the library about a single substance and judges by its two incompleteness
 * flags.
 */
#include "substancestates.h"

#include <drav_units/tdravattributelist.h>
#include <drav_units/tdravguidlist.h>
#include <drav_units/tdravinterface.h>
#include <substances/tsubstancecheck.h>

#include <QCoreApplication>

std::vector<TListedSubstance> ListSubstances()
{
    TDRAVInterface &drav = *TDRAVInterface::GetSingleton();
    TDRAVGuidList substances;
    drav.GetSubstancesGUIDList(true, true, substances);
    const QString incompleteName = drav.IncompleteAttributeName();

    TSubstanceCheck check;
    // The list is loaded and its metabolites checked before the loop below asks for the verdict on
    // each substance.
    check.GetDravSubstanceCompleteList();
    check.CheckMetabolites();

    std::vector<TListedSubstance> complete;
    std::vector<TListedSubstance> others;
    for (const TDRAVGuidEntry &substance : substances) {
        TListedSubstance listed;
        listed.GUID = substance.Attributes->Value(QStringLiteral("SubstanceGUID"));
        listed.Code = substance.Attributes->Value(QStringLiteral("SubstanceCode"));
        // Incompleteness is tested first, so a substance that is both incomplete and ambiguous is
        // listed as incomplete.
        if (drav.StrToBoolean(substance.Attributes->Value(incompleteName)))
            listed.State = TSubstanceState::Incomplete;
        else if (!check.SubstanceOKinList(listed.GUID))
            listed.State = TSubstanceState::Ambiguous;
        (listed.State == TSubstanceState::Complete ? complete : others).push_back(listed);
    }
    // Library order incomplete I, complete C1, ambiguous A, complete C2 becomes C1, C2, I, A.
    complete.insert(complete.end(), others.begin(), others.end());
    return complete;
}

QString SubstanceStateText(TSubstanceState state)
{
    switch (state) {
    case TSubstanceState::Complete:
        return QStringLiteral("complete");
    case TSubstanceState::Incomplete:
        return QStringLiteral("incomplete");
    case TSubstanceState::Ambiguous:
        return QStringLiteral("ambiguous");
    }
    // Reached only by a value outside the enumeration. Without a default case the compiler can
    // warn when a new state is not handled.
    return QString();
}

QString SubstanceStateMarker(TSubstanceState state)
{
    // Built from SubstanceStateText, so a changed word changes the marker too.
    return state == TSubstanceState::Complete ? QString()
                                              : QStringLiteral("(%1)").arg(SubstanceStateText(state));
}

QString SubstanceStateWarning(TSubstanceState state)
{
    switch (state) {
    case TSubstanceState::Complete:
        return QString();
    case TSubstanceState::Incomplete:
        return QCoreApplication::translate(
            "substancestates", "This substance lacks attributes the models need: its runs cannot be exported "
                               "until the library completes it.");
    case TSubstanceState::Ambiguous:
        return QCoreApplication::translate(
            "substancestates", "The metabolite scheme of this substance is ambiguous: its runs cannot be "
                               "exported until the scheme is mended.");
    }
    return QString();
}

TSubstanceUse SubstanceUse(const QString &substanceGUID)
{
    TDRAVInterface &drav = *TDRAVInterface::GetSingleton();
    TDRAVAttributeList attributes;
    drav.GetSubstanceInfoListByGUID(substanceGUID, false, attributes);
    // An empty list is how an unknown substance shows; this must be tested before the flags, which
    // would read as not set.
    if (attributes.IsEmpty())
        return TSubstanceUse::Unknown;
    const QString isTrue = drav.BooleanTrue();
    // Both flags must differ from the library's own text for true; any other text, empty included,
    // counts as not incomplete.
    if (attributes.Value(drav.IncompleteAttributeName()) != isTrue
        && attributes.Value(drav.IncompleteMetabsAttributeName()) != isTrue)
        return TSubstanceUse::Exportable;
    return TSubstanceUse::Incomplete;
}

QString UnknownSubstanceText()
{
    return QCoreApplication::translate("substancestates", "Unknown substance.");
}
