// The names a batch command accepts for projects and crops.
#pragma once

#include <QString>

#include <memory>

class TCrop;
class TProject;

/// PROJECT as an ID or a name (letter case aside); throws EPlovaError
/// "Project not found: ..." when no stored project has runs under it.
std::unique_ptr<TProject> FindProject(const QString &project);

/// CROP as a caption or a CropID; with `inclAll` the drift calculator's
/// extra crops too. Throws EPlovaError "Crop not found: ...".
std::unique_ptr<TCrop> FindCrop(const QString &crop, bool inclAll);

/// SUBSTANCE as a GUID or a code of the library's substance list. Throws
/// EPlovaError "Substance not found: ..." or, for a code that several
/// substances share, "Substance code ... is not unique: give its GUID".
QString FindSubstanceGUID(const QString &substance);
