// Fixture of the substance tests: a test database and the real substance
// library, holding either the shipped examples or a scheme of the test.
#pragma once

#include "tschemelibrary.h"

#include <db/tdmplovaado.h>
#include <drav_units/dravactivation.h>
#include <drav_units/tdravinterface.h>

#include <support/tplovadatabase.h>
#include <support/tscriptedmessages.h>

#include <gtest/gtest.h>

inline const QString cExampleA = QStringLiteral("{6A1D0C2E-0001-4C00-9A00-00000000000A}");
inline const QString cExampleB = QStringLiteral("{6A1D0C2E-0002-4C00-9A00-00000000000B}");
inline const QString cExampleC = QStringLiteral("{6A1D0C2E-0003-4C00-9A00-00000000000C}");
inline const QString cExampleCM1 = QStringLiteral("{6A1D0C2E-0003-4C00-9A01-00000000000C}");
inline const QString cExampleCM2 = QStringLiteral("{6A1D0C2E-0003-4C00-9A02-00000000000C}");
inline const QString cExampleD = QStringLiteral("{6A1D0C2E-0004-4C00-9A00-00000000000D}");
inline const QString cExampleE = QStringLiteral("{6A1D0C2E-0005-4C00-9A00-00000000000E}");
inline const QString cExampleF1 = QStringLiteral("{6A1D0C2E-0006-4C00-9A00-00000000000F}");
inline const QString cExampleF2 = QStringLiteral("{6A1D0C2E-0007-4C00-9A00-000000000010}");

class TLibraryFixture : public ::testing::Test
{
protected:
    /// Installs and activates the library with the shipped example
    /// substances, or with `scheme` in their place.
    void LoadLibrary(const TSchemeLibrary *scheme = nullptr)
    {
        FDatabase.Folder.InstallSubstanceLibrary();
        if (scheme)
            scheme->Write(FDatabase.Folder.Path());
        TDRAVInterface::CreateSingleton(QStringLiteral("."));
        TNotices notices;
        dmPlovaADO->iDrav = ActivateDrav(FDatabase.Folder.Path(), notices);
        notices.Show();
    }

    TDRAVInterface &Drav() const { return *dmPlovaADO->iDrav; }
    QString Folder() const { return FDatabase.Folder.Path(); }

    TPlovaDatabase FDatabase;
    TScriptedMessages::TGuard FMessages;
};
