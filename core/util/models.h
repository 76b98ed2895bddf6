// Which outside models are installed, as found at start-up.
#pragma once

#include <QString>

enum ModelType { iMACRO = 0, iKAVREN = 1, iPRZM = 2 };

/// Records whether `model`'s shell is installed and returns the recorded flag
/// (false for a value that is no model, for which nothing is recorded).
bool SetModel(ModelType model, bool installed);
/// The recorded flag; false until recorded and for a value that is no model.
bool IsInstalled(ModelType model);

/// The name of the model's folder ("MACRO", "KAVREN", "PRZM").
QString ModelFolderName(ModelType model);
/// The model's shell executable in its folder of the program folder.
QString ModelShellPath(ModelType model);
/// Records PRZM and MACRO as installed when their shells are present.
void DetectInstalledModels();
