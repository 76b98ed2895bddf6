// What the main window writes before it starts the MACRO or the PRZM shell:
// the substances of the stored runs that the shell reads from its own store.
// A failure is logged and thrown as EPlovaError with the user's text; the
// store then is as it was.
#pragma once

#include <util/tnotices.h>

/// MACRO's tables compound and metab rewritten from the library in one
/// transaction (TMacroSubstances). A database without a compound
/// table is left as it is.
TNotices WriteMacroSubstances();

/// PRZM's project list, then its substance records and their count
/// (TPRZMShellInput). A project list that cannot be written is answered as
/// an error for the caller to show ("Failed to update PRZM project-file
/// (przm.prj)" and the cause); the records are written still.
TNotices WritePrzmSubstances();
