/*
 * Implements construction and copying of a location, whose copy shares no list with its source.
 */
#include <domain/tlocation.h>

namespace {

std::unique_ptr<QStringList> CopyOf(const QStringList *list)
{
    // A missing list stays null in the copy, distinct from an empty one.
    return list != nullptr ? std::make_unique<QStringList>(*list) : nullptr;
}

} // namespace

TLocation::TLocation(int aLocationID, const QString &aCaption)
    : FLocationID(aLocationID)
    , FCaption(aCaption)
{}

std::unique_ptr<TLocation> TLocation::Copy() const
{
    auto copy = std::make_unique<TLocation>(FLocationID, FCaption);
    copy->SetWaterbodyTypes(CopyOf(WaterbodyTypes()));
    copy->SetCrops(CopyOf(Crops()));
    return copy;
}

QString TLocation::asString() const
{
    return FCaption;
}
