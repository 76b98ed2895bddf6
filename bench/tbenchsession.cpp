/*
 * Sets up the program's global data objects for one bench folder and takes them down in reverse
 * order. Because they are globals, only one session may be alive at a time. TDataSingleton is
 * created last, when the connection is open and the substance library is active.
 */
#include "tbenchsession.h"

#include "tbenchfolder.h"

#include <db/tdatasingleton.h>
#include <db/tdmplovaado.h>
#include <drav_units/dravactivation.h>
#include <drav_units/tdravinterface.h>
#include <export/tdmmacroado.h>
#include <util/plovadir.h>

TBenchSession::TBenchSession(const QString &folder)
{
    TBenchFolder::Enter(folder);
    TDRAVInterface::CreateSingleton(QStringLiteral("."));
    dmPlovaADO = std::make_unique<TdmPlovaADO>();
    dmMacroADO = std::make_unique<TdmMacroADO>();
    // The folder is joined without a separator, so it must end with "/", as TBenchFolder::Path
    // gives it.
    dmPlovaADO->Connect(folder + QStringLiteral("data/PLOVA.FDB"));
    cProjectsPath = folder + QStringLiteral("projects/");
    TNotices notices;
    dmPlovaADO->iDrav = ActivateDrav(folder, notices);
    notices.Show();
    TDataSingleton::CreateSingleton();
}

TBenchSession::~TBenchSession()
{
    TDataSingleton::DestroySingleton();
    dmMacroADO.reset();
    dmPlovaADO.reset();
    TDRAVInterface::DestroySingleton();
}
