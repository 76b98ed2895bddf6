// The formation of a metabolite from a parent (or from another metabolite)
// in one compartment.
#pragma once

#include <QLocale>
#include <QString>

inline constexpr int cCompartmentSoil = 1;
inline constexpr int cCompartmentWater = 2;

struct TDravLink
{
    QString ParentGUID;
    QString MetaboliteGUID;
    int CompartmentID = cCompartmentSoil;
    /// Canonical number text of the formation fraction (FRAPRTDAU).
    QString Fraction;

    /// The formation fraction as a number; 0 for a text that is none.
    double FractionValue() const { return QLocale::c().toDouble(Fraction); }

    /// Same parent, metabolite and compartment (GUIDs in any letter case).
    bool SameKey(const TDravLink &other) const
    {
        return ParentGUID.compare(other.ParentGUID, Qt::CaseInsensitive) == 0
               && MetaboliteGUID.compare(other.MetaboliteGUID, Qt::CaseInsensitive) == 0
               && CompartmentID == other.CompartmentID;
    }
};
