/*
 * Runs each shell's substance update as logged work and lets failures out as EPlovaError. A failed
 * PRZM project list is milder: it comes back as text and goes into the returned notices.
 */
#include "shellinput.h"

#include <db/tdmplovaado.h>
#include <export/tmacrosubstances.h>
#include <substances/tprzmshellinput.h>
#include <util/eplovaerror.h>
#include <util/failurelog.h>

#include <functional>

namespace {

void Handover(const QString &action, const std::function<void()> &work)
{
    // An EPlovaError passes on as it is; other standard exceptions are rethrown as one with
    // ExceptionMessage's text.
    try {
        LoggingFailures(action, work);
    } catch (const EPlovaError &) {
        throw;
    } catch (const std::exception &error) {
        throw EPlovaError(ExceptionMessage(error));
    }
}

} // namespace

TNotices WriteMacroSubstances()
{
    Handover(QStringLiteral("MACRO substance update"),
             [] { TMacroSubstances(*dmMacroADO, *dmPlovaADO->iDrav).Write(); });
    return TNotices();
}

TNotices WritePrzmSubstances()
{
    TNotices notices;
    Handover(QStringLiteral("PRZM substance update"), [&notices] {
        QString projectListFailure;
        TPRZMShellInput(*dmPlovaADO, *dmPlovaADO->iDrav).Write(projectListFailure);
        if (!projectListFailure.isEmpty())
            notices.Fail(projectListFailure);
    });
    return notices;
}
