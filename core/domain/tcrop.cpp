/*
 * Keeps a crop's values as the constructor received them, with the caption as text form.
 */
#include <domain/tcrop.h>

TCrop::TCrop(int aCropID, const QString &aCaption, int aGanzelmeierCode, double aDistance)
    : FCropID(aCropID)
    , FCaption(aCaption)
    , FGanzelmeierCode(aGanzelmeierCode)
    , FDistanceToBank(aDistance)
{}

QString TCrop::asString() const
{
    return FCaption;
}
