/*
 * Tests a caption's waterbody type: "R1 Stream" matches the code "s".
 */
#include <domain/waterbodytypes.h>

bool HasWaterbodyType(const QString &waterLayerCaption, const QString &code)
{
    return waterLayerCaption.size() >= 4
           && QStringView(waterLayerCaption).mid(3, 1).compare(code, Qt::CaseInsensitive) == 0;
}
