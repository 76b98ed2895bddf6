// MACRO's substance tables compound and metab, rewritten from the substance
// library before MACRO's shell starts: the substances of the stored runs that
// are complete and pass the metabolite check, with their soil metabolites.
#pragma once

#include <export/tdmmacroado.h>

#include <QString>

class TDRAVAttributeList;
class TDRAVInterface;

class TMacroSubstances
{
public:
    TMacroSubstances(TdmMacroADO &macro, TDRAVInterface &drav);

    /// Rewrites compound and metab in one transaction. False (nothing
    /// changed) when the compound table does not open; a database that does
    /// not open (TdmMacroADO::OpenDataBaseMACRO) and a library, attribute or
    /// database error are raised, after a rollback.
    bool Write();

private:
    /// Appends the substance's compound row unless the substance is incomplete.
    void AppendCompound(const QString &substanceGUID);
    /// Finds (by exact name) or appends the metabolite's metab row; sets
    /// inform and fconvert when `parentCode` is not empty.
    void InsertMetab(const QString &metaboliteCode, const QString &parentCode, double conversionFactor);
    /// Writes the property columns into the metab row named by the list's
    /// SubstanceCode; nothing when there is no such row.
    void UpdateMetabProperties(const TDRAVAttributeList &metabolite);
    /// The property columns that compound and metab share; MolMas, Slb and
    /// SlbTemp only where `table` has them (older MACRO databases lack them).
    TMacroValues Properties(const TDRAVAttributeList &a, const QString &table) const;

    TdmMacroADO &FMacro;
    TDRAVInterface &FDrav;
};
