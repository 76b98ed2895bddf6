// The four writers the export runs, in the order it runs them. Each is
// given the project and the directory that stands in for the project's
// directory (where the new tree is staged), and raises an error when it
// fails; tests put recorders in their place.
#pragma once

#include <QString>

#include <functional>

class TProject;
struct TExportOptions;

struct TExportWriters
{
    using TWriter = std::function<void(const TProject &project, const QString &outputDir)>;

    TWriter CreatePRZMFiles;
    TWriter UpdateMACROruns;
    TWriter UpdateKAVRENRuns;
    TWriter CreateReport;

    /// The program's own writers, each showing the progress window.
    static TExportWriters Standard();

    /// Runs the writers that `options` choose, in the export's order.
    void Run(const TProject &project, const TExportOptions &options, const QString &outputDir) const;
};
