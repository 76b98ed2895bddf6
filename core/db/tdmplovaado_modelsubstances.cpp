// Model substance data: MACRO's tables compound and metab, PRZM's project
// list and substance records, rewritten from the substance library.
#include "tdmplovaado.h"

#include <domain/taggregationlist.h>
#include <domain/unitconversions.h>
#include <drav_units/tdravinterface.h>
#include <export/tdmmacroado.h>
#include <substances/attributevalues.h>
#include <substances/przmsubstancedata.h>
#include <substances/tprzm_substance.h>
#include <substances/tprzmsubstancefile.h>
#include <substances/tsubstancecheck.h>
#include <util/daynumbers.h>
#include <util/eplovaerror.h>
#include <util/plovadir.h>
#include <util/textfunctions.h>

#include <QSaveFile>

namespace {

// Carries substance data from the library behind iDrav into the inputs of two models. ExportMacro
// drives the MACRO side within one transaction of dmMacroADO: each complete substance becomes a
// compound row, then its soil metabolites are found or appended in metab and given their values,
// with MacroProperties supplying the columns both tables share. ExportPRZM writes the project list
// first and then passes one filled record per substance to TPRZMSubstanceFile. Both take their
// substances from a TSubstanceCheck, and the MACRO helpers rely on the database that ExportMacro
// has opened.
const QString cSubstanceCode = QStringLiteral("SubstanceCode");
const QString cMolMass = QStringLiteral("MOLMASS");

// The property columns that compound and metab share; MolMas, Slb and
// SlbTemp only where the table has them (older MACRO databases lack them).
TMacroValues MacroProperties(const TDRAVAttributeList &a, const QString &table)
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
    for (const auto &column : newerColumns) {
        // Asked per table, since compound and metab need not have the same columns. The MACRO
        // database must be open by now.
        if (dmMacroADO->HasColumn(table, column.first))
            values.append({column.first, AttributeFloat(a, column.second)});
    }
    return values;
}

} // namespace

// Returns false, with the transaction rolled back, when the compound table is not available;
// database errors are thrown on after a rollback. The MACRO database is closed on each of these
// ways out, so a caller need not close it. The rows become visible together at the single commit,
// after the last substance.
bool TdmPlovaADO::ExportMacro()
{
    TdmMacroADO &macro = *dmMacroADO;
    macro.OpenDataBaseMACRO();
    bool written = false;
    try {
        macro.BeginTransaction();
        // Without a metab table the first metabolite row raises the database's error.
        macro.GetEmptyMetabTable();
        if (macro.GetEmptyCompoundTable()) {
            TSubstanceCheck check;
            check.GetPlovaSubstanceCompleteList();
            check.CheckMetabolites();
            for (const TSubstance &substance : check.SubstanceList()) {
                ExportMACROSubstance(substance.substanceGUID);
                TDRAVAttributeList parent;
                // Read again because ExportMACROSubstance keeps its attribute list to itself, and
                // the parent's molar mass is needed for each metabolite below.
                iDrav->GetSubstanceInfoListByGUID(substance.substanceGUID, true, parent);
                const double parentMolMass = AttributeFloat(parent, cMolMass);
                TDRAVGuidList metabolites;
                iDrav->GetMetaboliteGUIDList(substance.substanceGUID, cSoil, true, true, metabolites);
                for (const TDRAVGuidEntry &metabolite : metabolites) {
                    const TDRAVAttributeList &m = *metabolite.Attributes;
                    // The formed fraction scaled by the ratio of molar masses: a fraction of 0.5
                    // with masses 150 and 300 gives 0.5 * (150 / 300) = 0.25. A parent mass of 0
                    // gives 0 instead of a division by zero.
                    const double factor = parentMolMass == 0
                                              ? 0
                                              : AttributeFloat(m, QStringLiteral("FRAPRTDAU"))
                                                    * (AttributeFloat(m, cMolMass) / parentMolMass);
                    // Must come before UpdateMacroMetabDrav, which fills only a row it can find by
                    // the metabolite's code.
                    InsertMacroMetab(m.Value(cSubstanceCode), substance.substanceCode, factor);
                    UpdateMacroMetabDrav(m);
                }
            }
            macro.CommitTransaction();
            written = true;
        } else {
            macro.RollbackTransaction();
        }
    } catch (...) {
        macro.RollbackTransaction();
        macro.CloseDataBaseMACRO();
        throw;
    }
    macro.CloseDataBaseMACRO();
    return written;
}

// Appends one compound row, or none when the library flags the substance as incomplete. The values
// shared with metab come from MacroProperties; the rest are added here because only compound
// receives them.
void TdmPlovaADO::ExportMACROSubstance(const QString &substanceGUID)
{
    TDRAVAttributeList a;
    iDrav->GetSubstanceInfoListByGUID(substanceGUID, true, a);
    if (iDrav->StrToBoolean(a.Value(iDrav->IncompleteAttributeName())))
        return;
    TMacroValues values{{QStringLiteral("name"), a.Value(cSubstanceCode)},
                        {QStringLiteral("inform"), a.Value(QStringLiteral("NAME"))}};
    values += MacroProperties(a, QStringLiteral("compound"));
    // Stored as a thousandth of the library's value: 50 becomes 0.05.
    values.append({QStringLiteral("fext"), AttributeFloat(a, QStringLiteral("FACWASCRP")) / 1000});
    values.append({QStringLiteral("candeg"), CandegM2S(AttributeFloat(a, QStringLiteral("DT50DSPCRP")))});
    values.append({QStringLiteral("ORBIKtest"), iDrav->StrToBoolean(a.Value(QStringLiteral("LOCKED")))});
    dmMacroADO->AppendCompound(values);
}

// Keeps one metab row per code by looking for it before appending. When a second parent forms the
// same metabolite, the row is reused and the later parent's code and factor replace the earlier
// ones. An empty parent code leaves both columns as they are.
void TdmPlovaADO::InsertMacroMetab(const QString &metaboliteCode, const QString &parentCode,
                                   double conversionFactor)
{
    qint64 row = dmMacroADO->FindMetab(metaboliteCode);
    if (row < 0)
        row = dmMacroADO->AppendMetab(metaboliteCode);
    if (!parentCode.isEmpty())
        dmMacroADO->UpdateMetab(
            row, {{QStringLiteral("inform"), parentCode}, {QStringLiteral("fconvert"), conversionFactor}});
}

// Looks the row up again by code and writes nothing when there is none, so it never adds a
// metabolite itself.
void TdmPlovaADO::UpdateMacroMetabDrav(const TDRAVAttributeList &metabolite)
{
    const qint64 row = dmMacroADO->FindMetab(metabolite.Value(cSubstanceCode));
    if (row >= 0)
        dmMacroADO->UpdateMetab(row, MacroProperties(metabolite, QStringLiteral("metab")));
}

// Builds the whole list in memory before the file is touched, so an error while reading the
// projects leaves the existing list alone.
void TdmPlovaADO::UpdateProjectFile()
{
    const QString fileName = ProvideWritableFile(QStringLiteral("PRZM/przm.prj"));
    OpenProjects();
    QByteArray lines;
    TDataSet &projects = ProjectTable();
    for (projects.First(); !projects.Eof(); projects.Next()) {
        const QString caption = projects.FieldByName(QStringLiteral("Caption")).toString();
        const QString path = ProjectPath(projects.FieldByName(QStringLiteral("ProjectID")).toInt(), caption,
                                         projects.FieldByName(QStringLiteral("Path")).toString());
        // Fixed columns of 20, 80 and 17 characters. Latin-1 uses one byte per character, so these
        // widths also hold in the bytes of the file.
        const QString line
            = FillString(caption, 20) + FillString(path, 80)
              + FillString(FormatDate(projects.FieldByName(QStringLiteral("CreationDate")).toDate()), 17);
        lines += line.toLatin1() + "\r\n";
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write does not leave a half-written przm.prj.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(lines) != lines.size() || !file.commit())
        throw EPlovaError(QStringLiteral("Cannot write %1: %2").arg(fileName, file.errorString()));
}

// A failure of the project list does not stop the substance export: its message goes to
// projectListFailure, which is empty otherwise, while the return value speaks for the substance
// file alone.
bool TdmPlovaADO::ExportPRZM(QString &projectListFailure)
{
    projectListFailure.clear();
    try {
        UpdateProjectFile();
    } catch (const std::exception &error) {
        projectListFailure
            = QStringLiteral("Failed to update PRZM project-file (przm.prj)\n") + ExceptionMessage(error);
    }
    const TPRZMSubstanceFile file;
    TSubstanceCheck check;
    check.GetPlovaSubstanceCompleteList();
    check.CheckMetabolites();
    TAggregationList substances;
    for (const TSubstance &substance : check.SubstanceList()) {
        // Handed to the list before it is filled, so the record has an owner if
        // UpdatePRZMSubstance throws.
        auto *record = new TPRZM_Substance;
        substances.add(record);
        UpdatePRZMSubstance(*iDrav, substance.substanceGUID, *record);
    }
    return file.WriteSubstances(substances);
}
