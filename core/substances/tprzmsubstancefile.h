// PRZM's substance record file wpic/chmdat.dat and its record count
// wpic/chmnum.dat, both belonging to the installed PRZM shell.
#pragma once

#include <QString>

class TAggregationList;

class TPRZMSubstanceFile
{
public:
    /// Names the files in the writable data folder (seeded from the program
    /// folder's); throws EPlovaError "File not found: " + name when either
    /// is missing.
    TPRZMSubstanceFile();

    /// Replaces chmdat.dat by the records of `subs` (TPRZM_Substance), in
    /// order, and chmnum.dat by their count. Both are written out in full
    /// before either replaces its file: a failure raises EPlovaError and
    /// leaves both previous files in place.
    bool WriteSubstances(const TAggregationList &subs) const;

    const QString PRZM_FILENAME;
    const QString PRZM_FILENAME_NUM;
};
