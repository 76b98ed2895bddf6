// One metabolite found by a metabolite walk: its code and its GUID.
#pragma once

#include <domain/trootobject.h>

#include <QString>

class TSubstanceMetabolite : public TRootObject
{
public:
    TSubstanceMetabolite(const QString &aCode, const QString &aGUID);

    QString substanceCode;
    QString substanceGUID;
};
