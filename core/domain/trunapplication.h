// One application of an application scheme: its rate, method, chemical
// application method (CAM) and incorporation depth.
#pragma once

#include <domain/trootobject.h>

#include <QString>

#include <memory>

class TRunApplication : public TRootObject
{
public:
    /// Number `nr`, rate 1 kg/ha, drift 100 %, all else empty: what the
    /// store fills in when it reads an application back.
    explicit TRunApplication(int nr);
    /// Number `nr` with the method `AppMeth` and that method's default CAM
    /// type and depth from the reference cache (TDataSingleton).
    TRunApplication(int nr, const QString &AppMeth);

    /// A new application numbered `nr` with this one's rate, CAM, depth,
    /// drift, method and CAM type; the stored row's key is not copied.
    std::unique_ptr<TRunApplication> CopyApplication(int nr) const;

    /// Key of the stored application row.
    int ApplicationID() const { return FApplicationID; }
    void SetApplicationID(int value) { FApplicationID = value; }

    /// 1-based position in the scheme.
    int NrOfAppl = 0;
    /// kg/ha.
    double Rate = 1.0;
    /// Description of the CAM type.
    QString CAM;
    int ApplicationMethodID = 0;
    int CAMTypeID = 0;
    /// Depth of incorporation.
    double Depi = 0.0;
    /// Drift percentage.
    double Perc = 100.0;

private:
    int FApplicationID = 0;
};
