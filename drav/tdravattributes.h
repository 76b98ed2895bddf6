// The attribute-definition table: every attribute the library knows, with
// its unit, type, plausible range and the model versions that require it.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

enum class TDravType { Guid, Text, Number, Integer, Boolean };

/// Identity attributes belong to every record; computed ones are derived
/// when a list is written; link attributes describe a parent→metabolite link;
/// model attributes are the physico-chemical and fate data.
enum class TDravRole { Identity, Computed, Link, Model };

/// Bit set of model versions.
enum TDravModel : unsigned { cNoModel = 0, cModelMacro = 1, cModelPrzm = 2, cModelKavren = 4 };

struct TDravAttribute
{
    QString Name;
    QString Unit;
    TDravType Type;
    TDravRole Role;
    /// Range of a number or integer; for texts the length range.
    double Min;
    double Max;
    /// True when Min itself is outside the range (half-lives must be positive).
    bool MinExclusive;
    QString Description;
    /// Model versions that require the attribute.
    unsigned RequiredBy;
};

class TDravAttributes
{
public:
    static const std::vector<TDravAttribute> &All();
    /// Case-insensitive; nullptr for an unknown name.
    static const TDravAttribute *Find(const QString &name);
    /// The definition of a name that must be known (a programming error otherwise).
    static const TDravAttribute &Get(const QString &name);

    /// The model of one model-version text, cNoModel when the text is unknown.
    static TDravModel ModelOfVersion(const QString &modelVersion);
    /// The model-version texts of a model set, in the order of the table.
    static QStringList VersionTexts(unsigned models);
    /// Names of the model attributes that `models` require, in table order.
    static QStringList RequiredNames(unsigned models);
    /// "MACRO, PRZM" for the models of `models`.
    static QString ModelNames(unsigned models);
    /// Human-readable range, e.g. "> 0 and ≤ 100000 d".
    static QString RangeText(const TDravAttribute &attribute);
};

inline const QString cAttrGuid = QStringLiteral("SubstanceGUID");
inline const QString cAttrCode = QStringLiteral("SubstanceCode");
inline const QString cAttrName = QStringLiteral("NAME");
inline const QString cAttrLocked = QStringLiteral("LOCKED");
inline const QString cAttrIncomplete = QStringLiteral("INCOMPLETE");
inline const QString cAttrIncompleteMetabs = QStringLiteral("INCOMPLETEMETABS");
inline const QString cAttrParentCode = QStringLiteral("PARENTCODE");
inline const QString cAttrMetaboliteCode = QStringLiteral("METABOLITECODE");
inline const QString cAttrCompartment = QStringLiteral("COMPARTMENTID");
inline const QString cAttrFraction = QStringLiteral("FRAPRTDAU");
/// Column of the metabolite file naming the parent.
inline const QString cAttrParentGuid = QStringLiteral("PARENTGUID");
