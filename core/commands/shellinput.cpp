#include "shellinput.h"

#include <db/tdmplovaado.h>
#include <export/tmacrosubstances.h>
#include <substances/tprzmshellinput.h>
#include <util/eplovaerror.h>
#include <util/failurelog.h>
#include <util/messages.h>

#include <functional>

namespace {

void Handover(const QString &action, const std::function<void()> &work)
{
    try {
        LoggingFailures(action, work);
    } catch (const EPlovaError &) {
        throw;
    } catch (const std::exception &error) {
        throw EPlovaError(ExceptionMessage(error));
    }
}

} // namespace

void WriteMacroSubstances()
{
    Handover(QStringLiteral("MACRO substance update"),
             [] { TMacroSubstances(*dmMacroADO, *dmPlovaADO->iDrav).Write(); });
}

void WritePrzmSubstances()
{
    Handover(QStringLiteral("PRZM substance update"), [] {
        QString projectListFailure;
        TPRZMShellInput(*dmPlovaADO, *dmPlovaADO->iDrav).Write(projectListFailure);
        if (!projectListFailure.isEmpty())
            ShowErrorBox(projectListFailure);
    });
}
