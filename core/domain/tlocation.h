// A scenario location: one scenario with one waterbody. Its caption begins
// with the scenario code.
#pragma once

#include <domain/trootobject.h>

#include <QStringList>

#include <memory>

class TLocation : public TRootObject
{
public:
    /// Both lists stay absent until the reader attaches them.
    TLocation(int aLocationID, const QString &aCaption);

    /// A new location with the same ID, caption and (new) lists.
    std::unique_ptr<TLocation> Copy() const;
    /// The caption.
    QString asString() const override;

    int LocationID() const { return FLocationID; }
    const QString &Caption() const { return FCaption; }
    /// Captions of the location's water layers; null when not attached.
    const QStringList *WaterbodyTypes() const { return FWaterbodyTypes.get(); }
    void SetWaterbodyTypes(std::unique_ptr<QStringList> list) { FWaterbodyTypes = std::move(list); }
    /// IDs, as decimal text, of the crops grown here as first crop; null
    /// when not attached.
    const QStringList *Crops() const { return FCrops.get(); }
    void SetCrops(std::unique_ptr<QStringList> list) { FCrops = std::move(list); }

private:
    int FLocationID;
    QString FCaption;
    std::unique_ptr<QStringList> FWaterbodyTypes;
    std::unique_ptr<QStringList> FCrops;
};
