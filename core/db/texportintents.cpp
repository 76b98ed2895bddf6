// The export intents: the decision of an export, recorded with its rows.
#include "texportintents.h"

#include <db/retryonce.h>
#include <db/tdmplovaado.h>

// The module is kept by reference and must outlive this object.
TExportIntents::TExportIntents(TdmPlovaADO &module)
    : FModule(module)
{}

int TExportIntents::RecordExportIntent(int projectID, const QString &stagingPath, const QByteArray &macroRows)
{
    // A stored generation of 4 gives 5; a null result converts to 0 and gives 1.
    const int generation
        = FModule
              .SelectValue(QStringLiteral("SELECT Generation FROM ExportIntents WHERE ProjectID = ?"),
                           {projectID})
              .toInt()
          + 1;
    // MATCHING keeps one row per project, so a new export replaces the staging path and rows of
    // the one before and sets Finished back to NO. Empty macroRows are stored as NULL, which
    // UnfinishedExportIntents reads back as an empty array.
    FModule.Execute(
        QStringLiteral("UPDATE OR INSERT INTO ExportIntents (ProjectID, Generation, StagingPath, "
                       "MacroRows, Finished) VALUES (?, ?, ?, ?, 'NO') MATCHING (ProjectID)"),
        {projectID, generation, stagingPath,
         macroRows.isEmpty() ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(macroRows)});
    return generation;
}

void TExportIntents::FinishExportIntent(int projectID, int generation)
{
    // Running the update twice leaves the same row, so a retry does no harm. With the project at
    // generation 5, finishing 4 matches no row.
    RetryOnce(FModule, [&] {
        FModule.Execute(QStringLiteral("UPDATE ExportIntents SET Finished = 'YES', MacroRows = NULL "
                                       "WHERE ProjectID = ? AND Generation = ?"),
                        {projectID, generation});
    });
}

QVector<TExportIntents::TExportIntent> TExportIntents::UnfinishedExportIntents(std::optional<int> projectID)
{
    QString sql = QStringLiteral("SELECT ProjectID, Generation, StagingPath, MacroRows FROM ExportIntents "
                                 "WHERE Finished = 'NO'");
    QVariantList values;
    // The condition and its value are added together, so the placeholders and the bound values
    // stay equal in number.
    if (projectID) {
        sql += QStringLiteral(" AND ProjectID = ?");
        values << *projectID;
    }
    QVector<TExportIntent> intents;
    TDataSet rows = FModule.Query(sql, values);
    for (rows.First(); !rows.Eof(); rows.Next())
        intents << TExportIntent{rows.Field(0).toInt(), rows.Field(1).toInt(), rows.Field(2).toString(),
                                 rows.Field(3).toByteArray()};
    return intents;
}
