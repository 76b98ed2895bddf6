// The batch commands on the substance library: the refresh of every run's
// status, and the import of substance files followed by that refresh.
#pragma once

#include <QStringList>

class TBatchLibraryCommands
{
public:
    static void Refresh(const QStringList &arguments);
    static void ImportSubstances(const QStringList &arguments);
};
