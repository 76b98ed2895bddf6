// Activation of the substance library after each creation: the model
// versions PLOVA works with and the import of the example substances.
#pragma once

#include <util/tnotices.h>

#include <QString>

class TDRAVInterface;

/// Registers the three model versions (a refusal is a warning in `notices`
/// and activation goes on) and imports Substances.csv and Metabolites.csv from
/// `programFolder`. Returns the library singleton. Any failure is raised
/// again with the lines saying that PLOVA cannot use the substance data.
TDRAVInterface *ActivateDrav(const QString &programFolder, TNotices &notices);
/// Imports the substances and, unless its name is empty, the metabolites of
/// the comma-separated files, as activation does. The library's errors pass
/// to the caller.
void ImportSubstanceFiles(const QString &substancesFile, const QString &metabolitesFile);
/// Destroys the library singleton.
void DeactivateDrav();
