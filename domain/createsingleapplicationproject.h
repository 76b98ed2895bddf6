// The single-application copy of a project that the export offers before it
// writes anything: ORBIK asks for a one-application assessment beside runs
// with several spray applications.
#pragma once

class TProject;

/// Offers a copy "<name>_1AP" of `aProject` with one application per run
/// when a run applies "aerial appl.", "ground spray" or "air blast" more
/// than once; asks before overwriting an existing project of that name
/// (`Proceed` false when the user declines: the export stops). The copy is
/// one transaction. `SingleAppCreated` tells whether a copy was stored.
/// Throws EPlovaError when `aProject` is null.
void CreateSingleApplicationProject(TProject *aProject, bool &SingleAppCreated, bool &Proceed);
