// An ordered list of applications; one scheme can serve several runs. The
// scheme owns its applications.
#pragma once

#include <domain/taggregationlist.h>
#include <domain/trootobject.h>

#include <QString>

#include <memory>

class TRunApplication;

class TApplicationScheme : public TRootObject
{
public:
    TApplicationScheme(int aId, const QString &aCaption, bool aLocked);

    /// Appends; the scheme owns `aApp` from then on.
    void AddApplication(std::unique_ptr<TRunApplication> aApp);
    /// 0-based; null when `idx` is not a position of the list.
    TRunApplication *GetApplication(int idx) const;
    /// Frees the last application; returns the new count. Not for an empty scheme.
    int RemoveLastApplication();
    int GetCount() const { return FApplicationList.size(); }

    int ApplicationSchemeID() const { return FApplicationSchemeID; }
    const QString &Caption() const { return FCaption; }
    bool Locked() const { return FLocked; }

private:
    int FApplicationSchemeID;
    QString FCaption;
    bool FLocked;
    TAggregationList FApplicationList;
};
