// The batch command of the drift calculator: its figures for one crop,
// number of applications, rate, waterbody and distances.
#pragma once

#include <QStringList>

class TBatchOutput;

class TBatchDriftCommand
{
public:
    static void Drift(const QStringList &arguments, TBatchOutput &output);
};
