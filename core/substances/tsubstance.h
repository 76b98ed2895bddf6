// One substance of the library as the substance check sees it: its code
// and its GUID.
#pragma once

#include <domain/trootobject.h>

#include <QString>

class TSubstance : public TRootObject
{
public:
    TSubstance(const QString &aCode, const QString &aGUID);

    QString substanceCode;
    QString substanceGUID;
};
