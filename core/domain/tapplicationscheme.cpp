/*
 * Holds a run's applications in an owning list and translates between the callers' 0-based index
 * and the list's 1-based positions.
 */
#include <domain/tapplicationscheme.h>

#include <domain/trunapplication.h>

TApplicationScheme::TApplicationScheme(int aId, const QString &aCaption, bool aLocked)
    : FApplicationSchemeID(aId)
    , FCaption(aCaption)
    , FLocked(aLocked)
{}

void TApplicationScheme::AddApplication(std::unique_ptr<TRunApplication> aApp)
{
    FApplicationList.add(aApp.release());
}

TRunApplication *TApplicationScheme::GetApplication(int idx) const
{
    if (idx < 0 || idx >= GetCount())
        return nullptr;
    // With three applications, idx 0 to 2 reads positions 1 to 3.
    return FApplicationList.getItemAs<TRunApplication>(idx + 1);
}

int TApplicationScheme::RemoveLastApplication()
{
    // On an empty scheme the last index is 0, which deleteAt rejects with EAssertionFailure.
    FApplicationList.deleteAt(FApplicationList.getLastIndex());
    return GetCount();
}
