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
    /// The run with the highest ID among the project's runs of `aRun`'s
    /// group (same crop, season and scenario group code), `aRun` included.
    static const TRun &HighestRunOfGroup(const TProject &project, const TRun &aRun);
    /// Some run of `aRun`'s group is selected for export: the group's
    /// output is then needed.
    static bool IsGroupSelectedForExport(const TProject &project, const TRun &aRun);
    /// The highest run ID of `aRun`'s group in five characters: padded on
    /// the left with "0", or cut to its first four characters when longer.
    static QString GroupRunText(const TProject &project, const TRun &aRun);
    /// GroupRunText + "-C1.p2t", e.g. 00042-C1.p2t.
    static QString GetPRZM_P2T(const TProject &project, const TRun &aRun);
    /// "macro" + GroupRunText + "_p.m2t", e.g. macro00042_p.m2t.
    static QString GetMACRO_M2T(const TProject &project, const TRun &aRun);
};
