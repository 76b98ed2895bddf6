/*
 * Builds scheme applications, either bare or preset with a method's cached defaults, and copies
 * them under a new number.
 */
#include <domain/trunapplication.h>

#include <db/tdatasingleton.h>

TRunApplication::TRunApplication(int nr)
    : NrOfAppl(nr)
{}

TRunApplication::TRunApplication(int nr, const QString &AppMeth)
    : NrOfAppl(nr)
{
    const TDataSingleton &cache = TDataSingleton::GetSingleton();
    ApplicationMethodID = cache.GetApplicationMethodID(AppMeth);
    cache.GetDefaultCAMValue(AppMeth, CAMTypeID, Depi);
}

std::unique_ptr<TRunApplication> TRunApplication::CopyApplication(int nr) const
{
    // Starting from the bare constructor leaves the copy's ApplicationID at 0 until
    // SetApplicationID is called.
    auto copy = std::make_unique<TRunApplication>(nr);
    copy->Rate = Rate;
    copy->CAM = CAM;
    copy->Depi = Depi;
    copy->Perc = Perc;
    copy->ApplicationMethodID = ApplicationMethodID;
    copy->CAMTypeID = CAMTypeID;
    return copy;
}
