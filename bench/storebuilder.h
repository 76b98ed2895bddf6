// Stores of many projects, written by the program's own save and kept under
// the build folder, because the large ones take minutes to write.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class TProject;

/// The substance of every bench project (an example substance).
extern const QString cBenchSubstance;

/// The captions of the offered crops, in their order.
QStringList OfferedCrops();

/// A new unsaved project of the substance growing `crops` (captions) at
/// every location.
std::unique_ptr<TProject> BenchProject(const QString &caption, const QStringList &crops);

/// The database file of a store with `count` projects: project i grows
/// crop i mod 25 at every location. Written when missing: each project by
/// SaveProject, then one run-status refresh, as start-up would leave it.
/// From 10,000 on (multiples of 1,000), the 1,000-project store's projects
/// copied by SQL `count` / 1,000 times over (TStoreClone), with its
/// statistics recomputed as the program's first start would.
QString ProvideStore(int count);

/// The store of ProvideStore with its last project noted for the next
/// start's refresh, as a save that no refresh followed leaves it
/// (plova-batch's, a killed program's).
QString ProvideNotedStore(int count);
