/*
 * Collects prepared statements by taking over Qt's message handler: messages of the SQL category
 * are kept without duplicates and go no further, while others pass on to the handler that was
 * there before.
 */
#include "tstatementrecorder.h"

#include <util/logging.h>

#include <QLoggingCategory>

namespace {

// The message handler is process-wide: it reaches the one recorder alive.
TStatementRecorder *gRecorder = nullptr;

} // namespace

TStatementRecorder::TStatementRecorder()
{
    // Set before the handler goes in, because Record drops messages while no recorder is set.
    gRecorder = this;
    FPrevious = qInstallMessageHandler(Record);
    QLoggingCategory::setFilterRules(QStringLiteral("plova.sql.debug=true"));
}

TStatementRecorder::~TStatementRecorder()
{
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(FPrevious);
    gRecorder = nullptr;
}

void TStatementRecorder::Record(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!gRecorder)
        return;
    if (context.category && qstrcmp(context.category, lcSql().categoryName()) == 0) {
        if (!gRecorder->FStatements.contains(message))
            gRecorder->FStatements << message;
        return;
    }
    if (gRecorder->FPrevious)
        gRecorder->FPrevious(type, context, message);
}
