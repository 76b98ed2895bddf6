// One record of the library: a parent or a metabolite with its attributes.
#pragma once

#include <drav/tdravattributes.h>
#include <drav/tdravvalues.h>

#include <QMap>
#include <QString>

enum class TDravKind { Parent = 0, Metabolite = 1 };

struct TDravSubstance
{
    QString GUID;
    TDravKind Kind = TDravKind::Parent;
    /// Canonical values by the attribute's spelling in the definition table,
    /// identity attributes included; an absent attribute has no entry.
    QMap<QString, QString> Values;

    QString Code() const { return Values.value(cAttrCode); }
    QString Name() const { return Values.value(cAttrName); }
    bool IsLocked() const { return Values.value(cAttrLocked) == TDravValues::cTrue; }
    bool IsParent() const { return Kind == TDravKind::Parent; }
};
