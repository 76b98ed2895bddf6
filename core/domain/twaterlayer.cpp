/*
 * Takes over a waterbody's identity and geometry as given, without range checks; the class has no
 * setters.
 */
#include <domain/twaterlayer.h>

TWaterLayer::TWaterLayer(int aID, const QString &aCaption, int aWidth, int aSegmentLength, int aTotalLength,
                         double aDepth, double aDistance)
    : FID(aID)
    , FCaption(aCaption)
    , FWidth(aWidth)
    , FSegmentLength(aSegmentLength)
    , FTotalLength(aTotalLength)
    , FDepth(aDepth)
    , FDistanceBankWater(aDistance)
{}
