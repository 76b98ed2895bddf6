/*
 * Gathers CSV rows for parents and metabolites in memory and writes them out in one go as two
 * import files. Adding a code gives it a GUID, kept in a map that parents and metabolites share,
 * so a metabolite can itself be the parent of a later one. A parent has to be added before a row
 * that names it, and Write comes last, since it puts out just the rows gathered so far.
 */
#include "tschemelibrary.h"

#include <QFile>

#include <stdexcept>

namespace {

const QString cColumns = QStringLiteral(
    "SubstanceGUID,SubstanceCode,NAME,MOLMASS,KOMEQL,EXPFRE,DT50REF,TEMREFTRA,EXPTEMTRA,EXPLIQTRACAL,PFTRA,"
    "Q10FACTRASOL,EXPLIQTRA,CNTLIQTRAMEA,OPTCNTLIQTRAMEA,OPTTRABIP,NUMDAYLAGTRABIP,DT50TRABIP,PREVAPREF,"
    "TEMREFVAP,MOLENTVAP,COFDIFAIRREF,COFDIFWATREF,SLBWATREF,TEMREFSLB,FACUPT,FACWASCRP,DT50DSPCRP,"
    "DT50WatRef,TemRefTraWat");

// The values of the shipped ExampleA from MOLMASS on; an incomplete record
// lacks DT50REF and DT50TRABIP, as the shipped ExampleE does.
QString Values(bool complete)
{
    QStringList values = QStringLiteral("284.3,58,0.9,28,20,0.0948,0.49,2,2.58,0.7,100,1,False,0,28,2.1E-05,"
                                        "20,22.7,0.43,4.3E-05,120,20,0.5,50,10,15,20")
                             .split(QLatin1Char(','));
    if (!complete) {
        // Counted from MOLMASS, index 3 is DT50REF and index 14 is DT50TRABIP; clearing leaves an
        // empty field, so the later values stay under their headers.
        values[3].clear();
        values[14].clear();
    }
    return values.join(QLatin1Char(','));
}

void WriteFile(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

void TSchemeLibrary::AddParent(const QString &code, bool complete)
{
    FSubstanceRows << QStringList{NewGuid(code), code, code, Values(complete)}.join(QLatin1Char(','));
}

void TSchemeLibrary::AddMetabolite(const QString &parentCode, const QString &code, bool complete)
{
    if (!FGuids.contains(parentCode))
        throw std::logic_error("unknown parent " + parentCode.toStdString());
    const QString guid = FGuids.contains(code) ? Guid(code) : NewGuid(code);
    FMetaboliteRows
        << QStringList{Guid(parentCode), QStringLiteral("1"), QStringLiteral("0.2"), guid, code, code,
                       Values(complete)}
               .join(QLatin1Char(','));
}

void TSchemeLibrary::Write(const QString &folder) const
{
    WriteFile(folder + QStringLiteral("Substances.csv"), (QStringList{cColumns} + FSubstanceRows).join('\n'));
    WriteFile(
        folder + QStringLiteral("Metabolites.csv"),
        (QStringList{QStringLiteral("PARENTGUID,COMPARTMENTID,FRAPRTDAU,") + cColumns} + FMetaboliteRows)
            .join('\n'));
}

QString TSchemeLibrary::NewGuid(const QString &code)
{
    // The number is the count of known codes plus one, so the third code ends in 000000000003. The
    // code must be new: replacing an entry does not raise the count, and the next code would get
    // the same number.
    const QString guid
        = QStringLiteral("{7B2E0C1A-0000-4D00-8E00-%1}").arg(FGuids.size() + 1, 12, 10, QLatin1Char('0'));
    FGuids.insert(code, guid);
    return guid;
}
