/*
 * Rebuilds MACRO's compound and metab tables from the substance library in one transaction. Write
 * starts from emptied tables, then handles each checked substance: it appends the compound row
 * and, for the soil metabolites, finds or adds a metab row, links it to the parent and fills in
 * its properties. Properties maps library attributes to the columns both tables share, converting
 * some units on the way. The database and the library are held by reference, so both must outlive
 * the object.
 */
#include "tmacrosubstances.h"

#include <db/tdbtransaction.h>
#include <domain/unitconversions.h>
#include <drav_units/tdravinterface.h>
#include <substances/attributevalues.h>
#include <substances/tsubstancecheck.h>

namespace {

const QString cSubstanceCode = QStringLiteral("SubstanceCode");
const QString cMolMass = QStringLiteral("MOLMASS");

} // namespace

TMacroSubstances::TMacroSubstances(TdmMacroADO &macro, TDRAVInterface &drav)
    : FMacro(macro)
    , FDrav(drav)
{}

bool TMacroSubstances::Write()
{
    FMacro.OpenDataBaseMACRO();
    bool written = false;
    try {
        TDbTransaction transaction(FMacro);
        // Without a metab table the first metabolite row raises the database's error.
        FMacro.GetEmptyMetabTable();
        // When this is false Commit is skipped, so whatever GetEmptyMetabTable did in the
        // transaction is not kept, and the result stays false.
        if (FMacro.GetEmptyCompoundTable()) {
            TSubstanceCheck check;
            check.GetPlovaSubstanceCompleteList();
            check.CheckMetabolites();
            for (const TSubstance &substance : check.SubstanceList()) {
                AppendCompound(substance.substanceGUID);
                TDRAVAttributeList parent;
                FDrav.GetSubstanceInfoListByGUID(substance.substanceGUID, true, parent);
                const double parentMolMass = AttributeFloat(parent, cMolMass);
                TDRAVGuidList metabolites;
                FDrav.GetMetaboliteGUIDList(substance.substanceGUID, cSoil, true, true, metabolites);
                for (const TDRAVGuidEntry &metabolite : metabolites) {
                    const TDRAVAttributeList &m = *metabolite.Attributes;
                    // FRAPRTDAU is scaled by the metabolite's molar mass over the parent's: 0.4
                    // with masses 150 and 300 gives 0.2. A parent mass of 0 gives a factor of 0
                    // instead of a division by zero.
                    const double factor = parentMolMass == 0
                                              ? 0
                                              : AttributeFloat(m, QStringLiteral("FRAPRTDAU"))
                                                    * (AttributeFloat(m, cMolMass) / parentMolMass);
                    // Must come before UpdateMetabProperties, which fills an existing row and does
                    // nothing when the code has none.
                    InsertMetab(m.Value(cSubstanceCode), substance.substanceCode, factor);
                    UpdateMetabProperties(m);
                }
            }
            transaction.Commit();
            written = true;
        }
    } catch (...) {
        FMacro.CloseDataBaseMACRO();
        throw;
    }
    FMacro.CloseDataBaseMACRO();
    return written;
}

void TMacroSubstances::AppendCompound(const QString &substanceGUID)
{
    TDRAVAttributeList a;
    FDrav.GetSubstanceInfoListByGUID(substanceGUID, true, a);
    if (FDrav.StrToBoolean(a.Value(FDrav.IncompleteAttributeName())))
        return;
    // In compound, inform holds the substance's NAME; in metab the column of the same name holds
    // the parent's code.
    TMacroValues values{{QStringLiteral("name"), a.Value(cSubstanceCode)},
                        {QStringLiteral("inform"), a.Value(QStringLiteral("NAME"))}};
    values += Properties(a, QStringLiteral("compound"));
    // The division rescales the library's value: a FACWASCRP of 50 is stored as 0.05.
    values.append({QStringLiteral("fext"), AttributeFloat(a, QStringLiteral("FACWASCRP")) / 1000});
    values.append({QStringLiteral("candeg"), CandegM2S(AttributeFloat(a, QStringLiteral("DT50DSPCRP")))});
    values.append({QStringLiteral("ORBIKtest"), FDrav.StrToBoolean(a.Value(QStringLiteral("LOCKED")))});
    FMacro.AppendCompound(values);
}

void TMacroSubstances::InsertMetab(const QString &metaboliteCode, const QString &parentCode,
                                   double conversionFactor)
{
    // A negative row number means that no row has this name. A metabolite met under several
    // parents therefore has one row, in which the last parent's inform and fconvert remain.
    qint64 row = FMacro.FindMetab(metaboliteCode);
    if (row < 0)
        row = FMacro.AppendMetab(metaboliteCode);
    if (!parentCode.isEmpty())
        FMacro.UpdateMetab(
            row, {{QStringLiteral("inform"), parentCode}, {QStringLiteral("fconvert"), conversionFactor}});
}

void TMacroSubstances::UpdateMetabProperties(const TDRAVAttributeList &metabolite)
{
    // Looks the row up again by SubstanceCode, the same value Write hands to InsertMetab, so that
    // both calls meet in one row.
    const qint64 row = FMacro.FindMetab(metabolite.Value(cSubstanceCode));
    if (row >= 0)
        FMacro.UpdateMetab(row, Properties(metabolite, QStringLiteral("metab")));
}

TMacroValues TMacroSubstances::Properties(const TDRAVAttributeList &a, const QString &table) const
{
    TMacroValues values{
        {QStringLiteral("koc"), Kom2Koc(AttributeFloat(a, QStringLiteral("KOMEQL")))},
        {QStringLiteral("halflife"), AttributeFloat(a, QStringLiteral("DT50REF"))},
        {QStringLiteral("tref"), AttributeFloat(a, QStringLiteral("TEMREFTRA"))},
        {QStringLiteral("vap"), AttributeFloat(a, QStringLiteral("PREVAPREF"))},
        {QStringLiteral("vptemp"), AttributeFloat(a, QStringLiteral("TEMREFVAP"))},
        {QStringLiteral("pf"), AttributeInt(a, QStringLiteral("PFTRA"))},
        {QStringLiteral("expb"), AttributeFloat(a, QStringLiteral("EXPLIQTRACAL"))},
        {QStringLiteral("tresp"), AttributeFloat(a, QStringLiteral("EXPTEMTRA"))},
        {QStringLiteral("freund"), AttributeFloat(a, QStringLiteral("EXPFRE"))},
        {QStringLiteral("diffusion"), DiffusionS2M(AttributeFloat(a, QStringLiteral("COFDIFWATREF")))},
        {QStringLiteral("fstar"), AttributeFloat(a, QStringLiteral("FACUPT"))},
    };
    const QPair<QString, QString> newerColumns[] = {{QStringLiteral("MolMas"), cMolMass},
                                                    {QStringLiteral("Slb"), QStringLiteral("SLBWATREF")},
                                                    {QStringLiteral("SlbTemp"), QStringLiteral("TEMREFSLB")}};
    // HasColumn is asked for the table being written, as compound and metab may differ; a missing
    // column is left out of the values rather than passed on to the database.
    for (const auto &column : newerColumns) {
        if (FMacro.HasColumn(table, column.first))
            values.append({column.first, AttributeFloat(a, column.second)});
    }
    return values;
}
