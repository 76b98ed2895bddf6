// The export intents: the decision of an export, recorded with its rows in
// the export's own transaction, so that start-up can finish or undo it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

class TdmPlovaADO;

class TExportIntents
{
public:
    explicit TExportIntents(TdmPlovaADO &module);
    TExportIntents(const TExportIntents &) = delete;
    TExportIntents &operator=(const TExportIntents &) = delete;

    /// An export whose rows are committed: where its tree is staged and the
    /// rows MACRO's database is to get (TMacroRowPlan bytes; empty for none).
    struct TExportIntent
    {
        int ProjectID = 0;
        int Generation = 0;
        QString StagingPath;
        QByteArray MacroRows;
    };
    /// Records the project's export in the running transaction under the
    /// next generation number of the project, which it returns.
    int RecordExportIntent(int projectID, const QString &stagingPath, const QByteArray &macroRows);
    /// Marks that generation of the project's export finished; its own
    /// transaction (RetryOnce). A later generation stays as it is.
    void FinishExportIntent(int projectID, int generation);
    /// The exports recorded and not finished, of one project or of all.
    QVector<TExportIntent> UnfinishedExportIntents(std::optional<int> projectID = std::nullopt);

private:
    TdmPlovaADO &FModule;
};
