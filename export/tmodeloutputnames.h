// Names of the model output files that carry a run's lateral entries. All
// runs of one crop, season and scenario group share the output of the run
// with the highest ID among them, so the names follow that run.
#pragma once

#include <QString>

class TProject;
class TRun;

class TModelOutputNames
{
public:
    /// The highest run ID of `aRun`'s group in five characters: padded on
    /// the left with "0", or cut to its first four characters when longer.
    static QString GroupRunText(const TProject &project, const TRun &aRun);
    /// GroupRunText + "-C1.p2t", e.g. 00042-C1.p2t.
    static QString GetPRZM_P2T(const TProject &project, const TRun &aRun);
    /// "macro" + GroupRunText + "_p.m2t", e.g. macro00042_p.m2t.
    static QString GetMACRO_M2T(const TProject &project, const TRun &aRun);
};
