/*
 * Keeps one fixed table of substance attributes and answers questions about it: lookup by name,
 * the attributes a set of models requires, and the permitted range as text. Models work as bits: a
 * version text maps to one of them, bits are combined into a mask, and the mask is tested with &
 * against each attribute's RequiredBy. The small builder functions fill in what rows of one kind
 * share, so that the table shows only what differs. Both tables are built on first use and never
 * changed, so the references and pointers handed out stay valid until static destruction.
 */
#include "tdravattributes.h"

#include <drav/edraverror.h>

#include <QLocale>

namespace {

// Short names for the last column of the table. They are combined with | and tested with &, so the
// constants behind them must be distinct bits.
constexpr unsigned M = cModelMacro;
constexpr unsigned P = cModelPrzm;
constexpr unsigned K = cModelKavren;

// One accepted model version: its bit, the short name that ModelNames joins and the full text that
// ModelOfVersion matches.
struct TVersion
{
    TDravModel Model;
    QString Name;
    QString Text;
};

// The order here is the order in which VersionTexts and ModelNames answer. A static inside the
// function is built at the first call, so it does not depend on the initialisation order of other
// source files.
const std::vector<TVersion> &Versions()
{
    static const std::vector<TVersion> versions = {
        {cModelMacro, QStringLiteral("MACRO"), QStringLiteral("MODEL=MACRO/SHELL=ORBIK_PLOVA;1")},
        {cModelPrzm, QStringLiteral("PRZM"), QStringLiteral("MODEL=PRZM/SHELL=ORBIK_PLOVA;1")},
        {cModelKavren, QStringLiteral("KAVREN"), QStringLiteral("MODEL=KAVREN/SHELL=ORBIK_KAVREN;1")},
    };
    return versions;
}

// The limits are text lengths in characters; rows of other types pass 0, 0. The mask 0 keeps these
// attributes out of RequiredNames for every set of models.
TDravAttribute Identity(const QString &name, TDravType type, double minLength, double maxLength,
                        const QString &description)
{
    return {name, QString(), type, TDravRole::Identity, minLength, maxLength, false, description, 0};
}

// Always boolean, without limits, and with mask 0, so required by no model.
TDravAttribute Computed(const QString &name, const QString &description)
{
    return {name, QString(), TDravType::Boolean, TDravRole::Computed, 0, 0, false, description, 0};
}

// For attributes of the bond between a parent and a metabolite rather than of one substance. The
// mask is 0 here too, so RequiredNames leaves them out.
TDravAttribute Link(const QString &name, TDravType type, double min, double max, const QString &description)
{
    return {name, QStringLiteral("-"), type, TDravRole::Link, min, max, false, description, 0};
}

// Both limits belong to the range, as MinExclusive is false.
TDravAttribute Number(const QString &name, const QString &unit, double min, double max,
                      const QString &description, unsigned requiredBy)
{
    return {name, unit, TDravType::Number, TDravRole::Model, min, max, false, description, requiredBy};
}

// A number above 0, with 0 itself excluded. The half-lives use it: a half-life of 0 would mean an
// infinite rate, ln 2 / 0.
TDravAttribute Positive(const QString &name, const QString &unit, double max, const QString &description,
                        unsigned requiredBy)
{
    return {name, unit, TDravType::Number, TDravRole::Model, 0, max, true, description, requiredBy};
}

TDravAttribute Integer(const QString &name, const QString &unit, double min, double max,
                       const QString &description, unsigned requiredBy)
{
    return {name, unit, TDravType::Integer, TDravRole::Model, min, max, false, description, requiredBy};
}

// The limits 0, 0 are placeholders: RangeText does not read them for a boolean.
TDravAttribute Boolean(const QString &name, const QString &description, unsigned requiredBy)
{
    return {name,  QStringLiteral("-"), TDravType::Boolean, TDravRole::Model, 0, 0,
            false, description,         requiredBy};
}

// The C locale gives a "." whatever the system's settings. With 15 digits 0.1 stays "0.1" and 1e6
// becomes "1000000", where the usual 6 digits would give "1e+06".
QString NumberText(double value)
{
    return QLocale::c().toString(value, 'g', 15);
}

} // namespace

// The order of the rows is the order of RequiredNames. Names must differ in more than letter case,
// since Find stops at the first match. Giving a row another model bit makes the attribute required
// for that model.
const std::vector<TDravAttribute> &TDravAttributes::All()
{
    static const std::vector<TDravAttribute> table = {
        Identity(cAttrGuid, TDravType::Guid, 0, 0, QStringLiteral("Identifier of the record")),
        Identity(cAttrCode, TDravType::Text, 1, 50, QStringLiteral("Code (short name)")),
        Identity(cAttrName, TDravType::Text, 0, 200, QStringLiteral("Name")),
        Identity(cAttrLocked, TDravType::Boolean, 0, 0,
                 QStringLiteral("Locked: shipped data that cannot be edited or deleted")),
        Computed(cAttrIncomplete, QStringLiteral("The record lacks data that the model versions require")),
        Computed(
            cAttrIncompleteMetabs,
            QStringLiteral("One of the record's metabolites lacks data that the model versions require")),
        Link(cAttrParentCode, TDravType::Text, 1, 50, QStringLiteral("Code of the parent")),
        Link(cAttrMetaboliteCode, TDravType::Text, 1, 50, QStringLiteral("Code of the metabolite")),
        Link(cAttrCompartment, TDravType::Integer, 1, 2, QStringLiteral("Compartment: 1 soil, 2 water")),
        Link(cAttrFraction, TDravType::Number, 0, 1,
             QStringLiteral("Molar fraction of the parent transformed into the metabolite")),

        Number(QStringLiteral("MOLMASS"), QStringLiteral("g/mol"), 10, 2000, QStringLiteral("Molar mass"),
               M | P | K),
        Number(QStringLiteral("KOMEQL"), QStringLiteral("L/kg"), 0, 1e6,
               QStringLiteral("Coefficient of equilibrium sorption on organic matter"), M | P | K),
        Number(QStringLiteral("EXPFRE"), QStringLiteral("-"), 0.1, 2, QStringLiteral("Freundlich exponent"),
               M | P),
        Positive(QStringLiteral("DT50REF"), QStringLiteral("d"), 1e5,
                 QStringLiteral("Half-life of transformation in soil at reference conditions"), M | P),
        Number(QStringLiteral("TEMREFTRA"), QStringLiteral("°C"), -10, 50,
               QStringLiteral("Reference temperature of transformation in soil"), M | P),
        Number(QStringLiteral("EXPTEMTRA"), QStringLiteral("1/K"), 0, 0.5,
               QStringLiteral("Exponent of the temperature response of transformation"), M),
        Number(QStringLiteral("EXPLIQTRACAL"), QStringLiteral("-"), 0, 5,
               QStringLiteral("Exponent of the moisture response of transformation (calibrated)"), M),
        Integer(QStringLiteral("PFTRA"), QStringLiteral("-"), 0, 7,
                QStringLiteral("pF of the soil moisture at which the half-life was measured"), M),
        Number(QStringLiteral("Q10FACTRASOL"), QStringLiteral("-"), 1, 10,
               QStringLiteral("Q10 factor of transformation in soil"), P),
        Number(QStringLiteral("EXPLIQTRA"), QStringLiteral("-"), 0, 5,
               QStringLiteral("Exponent of the moisture response of transformation"), P),
        Number(QStringLiteral("CNTLIQTRAMEA"), QStringLiteral("%"), 0, 100,
               QStringLiteral("Soil moisture at which the half-life was measured"), P),
        Integer(QStringLiteral("OPTCNTLIQTRAMEA"), QStringLiteral("-"), 1, 3,
                QStringLiteral("Option for the reference soil moisture (1, 2 or 3)"), P),
        Boolean(QStringLiteral("OPTTRABIP"), QStringLiteral("Biphasic transformation in soil"), P),
        Integer(QStringLiteral("NUMDAYLAGTRABIP"), QStringLiteral("d"), 0, 3650,
                QStringLiteral("Days before the second phase of biphasic transformation"), P),
        Positive(QStringLiteral("DT50TRABIP"), QStringLiteral("d"), 1e5,
                 QStringLiteral("Half-life of the second phase of biphasic transformation"), P),
        Number(QStringLiteral("PREVAPREF"), QStringLiteral("Pa"), 0, 1e5,
               QStringLiteral("Saturated vapour pressure at reference temperature"), M | P | K),
        Number(QStringLiteral("TEMREFVAP"), QStringLiteral("°C"), -10, 50,
               QStringLiteral("Reference temperature of the vapour pressure"), M | K),
        Number(QStringLiteral("MOLENTVAP"), QStringLiteral("kcal/mol"), 0, 100,
               QStringLiteral("Molar enthalpy of vaporisation"), P),
        Number(QStringLiteral("COFDIFAIRREF"), QStringLiteral("m²/d"), 0, 10,
               QStringLiteral("Coefficient of diffusion in air at reference temperature"), P),
        Number(QStringLiteral("COFDIFWATREF"), QStringLiteral("m²/d"), 0, 0.01,
               QStringLiteral("Coefficient of diffusion in water at reference temperature"), M),
        Number(QStringLiteral("SLBWATREF"), QStringLiteral("mg/L"), 0, 1e6,
               QStringLiteral("Solubility in water at reference temperature"), M | P | K),
        Number(QStringLiteral("TEMREFSLB"), QStringLiteral("°C"), -10, 50,
               QStringLiteral("Reference temperature of the solubility"), M | K),
        Number(QStringLiteral("FACUPT"), QStringLiteral("-"), 0, 1,
               QStringLiteral("Factor of uptake by the plant"), M | P),
        Number(QStringLiteral("FACWASCRP"), QStringLiteral("1/m"), 0, 1000,
               QStringLiteral("Wash-off factor from the crop"), M | P),
        Positive(QStringLiteral("DT50DSPCRP"), QStringLiteral("d"), 1e5,
                 QStringLiteral("Half-life of dissipation on the crop"), M | P),
        Positive(QStringLiteral("DT50WatRef"), QStringLiteral("d"), 1e5,
                 QStringLiteral("Half-life of transformation in water at reference temperature"), K),
        Number(QStringLiteral("TemRefTraWat"), QStringLiteral("°C"), -10, 50,
               QStringLiteral("Reference temperature of transformation in water"), K),
    };
    return table;
}

// Null for an unknown name; otherwise a pointer into the static table, which the caller must not
// delete. Letter case is ignored: "dt50watref" finds the row spelled "DT50WatRef", so take the
// spelling from the result's Name.
const TDravAttribute *TDravAttributes::Find(const QString &name)
{
    for (const TDravAttribute &attribute : All()) {
        if (attribute.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &attribute;
    }
    return nullptr;
}

// For names the program itself supplies: an unknown one throws, so the caller needs no null check.
// Find suits names that may legitimately be unknown.
const TDravAttribute &TDravAttributes::Get(const QString &name)
{
    const TDravAttribute *attribute = Find(name);
    if (!attribute)
        throw EDravError(QStringLiteral("Internal error: unknown attribute %1").arg(name));
    return *attribute;
}

// Apart from letter case and surrounding blanks the whole text must match, the number after ";"
// included: " model=przm/shell=orbik_plova;1" gives cModelPrzm, the same text ending in ";2" gives
// cNoModel.
TDravModel TDravAttributes::ModelOfVersion(const QString &modelVersion)
{
    for (const TVersion &version : Versions()) {
        if (version.Text.compare(modelVersion.trimmed(), Qt::CaseInsensitive) == 0)
            return version.Model;
    }
    return cNoModel;
}

// The way back from a mask to the registered texts: cModelKavren | cModelMacro gives the MACRO
// text and then the KAVREN text, in table order. A mask of 0 gives an empty list.
QStringList TDravAttributes::VersionTexts(unsigned models)
{
    QStringList texts;
    for (const TVersion &version : Versions()) {
        if (models & version.Model)
            texts << version.Text;
    }
    return texts;
}

// Lists an attribute once when at least one model of the mask requires it. TEMREFVAP has M | K, so
// it is listed for MACRO, for KAVREN and for both, but not for PRZM alone. With mask 0 nothing is
// required.
QStringList TDravAttributes::RequiredNames(unsigned models)
{
    QStringList names;
    for (const TDravAttribute &attribute : All()) {
        if (attribute.RequiredBy & models)
            names << attribute.Name;
    }
    return names;
}

// For example "MACRO, PRZM" for cModelMacro | cModelPrzm, and an empty text for 0.
QString TDravAttributes::ModelNames(unsigned models)
{
    QStringList names;
    for (const TVersion &version : Versions()) {
        if (models & version.Model)
            names << version.Name;
    }
    return names.join(QStringLiteral(", "));
}

// Examples: DT50REF gives "> 0 and ≤ 100000 d", EXPFRE "≥ 0.1 and ≤ 2", PFTRA "whole number from 0
// to 7" and the code "1 to 50 characters".
QString TDravAttributes::RangeText(const TDravAttribute &attribute)
{
    // "-" marks a quantity without unit and is not shown. A numeric row must carry "-" and not an
    // empty unit, which would leave a trailing blank; the rows with an empty unit are GUIDs, texts
    // and booleans, whose texts do not use it.
    const QString unit = attribute.Unit == QLatin1String("-") ? QString() : QLatin1Char(' ') + attribute.Unit;
    switch (attribute.Type) {
    case TDravType::Guid:
        return QStringLiteral("{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}");
    case TDravType::Text:
        return QStringLiteral("%1 to %2 characters")
            .arg(NumberText(attribute.Min), NumberText(attribute.Max));
    case TDravType::Boolean:
        return QStringLiteral("True or False");
    case TDravType::Integer:
        return QStringLiteral("whole number from %1 to %2%3")
            .arg(NumberText(attribute.Min), NumberText(attribute.Max), unit);
    case TDravType::Number:
        // All four texts go into one arg call, which replaces the markers in a single pass. The
        // unit can itself be "%", as for CNTLIQTRAMEA, and is then not searched for markers.
        return QStringLiteral("%1 %2 and ≤ %3%4")
            .arg(attribute.MinExclusive ? QStringLiteral(">") : QStringLiteral("≥"),
                 NumberText(attribute.Min), NumberText(attribute.Max), unit);
    }
    // Reached only for a value outside the cases above. Without a default label the compiler can
    // warn when a new type lacks its case.
    return QString();
}
