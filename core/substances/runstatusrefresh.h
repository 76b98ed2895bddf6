// The refresh of the run status of every stored project from the current
// state of the substance library.
#pragma once

/// Recomputes Incomplete, Changed, Ambiguous and Export of every project in
/// the project list and writes them into the status rows of those of its
/// runs whose flags change, in one transaction, under the busy cursor and
/// the "Updating projects" progress, with the record of the library state
/// each substance's flags come from. A project whose substance this user's
/// library does not know (the store may be shared) keeps its flags. Errors of
/// the library or the database reach the caller, with nothing written, the
/// progress stopped and the cursor restored.
void UpdateRunStatusForAllProjects();

/// The same for the projects whose substance the library now describes
/// otherwise than the record their flags were computed from, and those whose
/// flags a save wrote since. The library is asked once per recorded
/// substance; when none changed and no save wrote flags the store is
/// neither read further nor written.
void UpdateRunStatusOfChangedSubstances();
