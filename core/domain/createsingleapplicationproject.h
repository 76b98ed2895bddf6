// The single-application copy of a project that the export offers before it
// writes anything: ORBIK asks for a one-application assessment beside runs
// with several spray applications.
#pragma once

#include <util/tnotices.h>

#include <QString>

#include <optional>

class TProject;

/// What the user decided about the copy, before anything is stored.
struct TSingleApplicationChoice
{
    /// A copy is to be made when the export goes ahead.
    bool Make = false;
    /// False when the user declined to overwrite an existing copy: the export stops.
    bool Proceed = true;
    /// The first multiple spray run's method and first rate, for the copy's runs.
    QString Method;
    double Rate = 0;
};

/// Offers a copy "<name>_1AP" of `aProject` with one application per run
/// when a run applies "aerial appl.", "ground spray" or "air blast" more
/// than once, and asks before overwriting an existing project of that name.
/// Asks only: nothing changes. Throws EPlovaError when `aProject` is null.
TSingleApplicationChoice AskSingleApplicationProject(const TProject *aProject);

/// Stores the copy `choice` asked for, replacing a project of its name, in
/// one transaction; the replaced project's directory goes with its rows.
/// Answers the copy's "Created runs: n" for the caller to show; nothing when
/// that project cannot be read (no copy made). Throws EPlovaError, storing
/// nothing, when a folder that belongs to no project lies where the copy's
/// directory is to be.
std::optional<TNotices> MakeSingleApplicationProject(const TProject &aProject,
                                                     const TSingleApplicationChoice &choice);
