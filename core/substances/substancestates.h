// What the library's substances are fit for: the wizards' substance list
// with its markers, and the export's completeness test.
#pragma once

#include <QString>

#include <vector>

enum class TSubstanceState { Complete, Incomplete, Ambiguous };

struct TListedSubstance
{
    QString GUID;
    QString Code;
    TSubstanceState State = TSubstanceState::Complete;
};

/// The library's substances as the wizards offer them: first the complete
/// ones whose metabolite scheme fits, then the incomplete and the
/// ambiguous ones, each part in library order.
std::vector<TListedSubstance> ListSubstances();

/// "complete", "incomplete" or "ambiguous".
QString SubstanceStateText(TSubstanceState state);
/// What the wizards put after the code: "", "(incomplete)" or "(ambiguous)".
QString SubstanceStateMarker(TSubstanceState state);
/// Why runs of a marked substance cannot be exported; empty when complete.
QString SubstanceStateWarning(TSubstanceState state);

/// Whether the export may use a substance.
enum class TSubstanceUse {
    Exportable,
    /// The library does not know it: the caller shows UnknownSubstanceText().
    Unknown,
    /// Values of it or of its metabolites are missing: the caller shows the library's list.
    Incomplete
};
TSubstanceUse SubstanceUse(const QString &substanceGUID);
/// "Unknown substance."
QString UnknownSubstanceText();
