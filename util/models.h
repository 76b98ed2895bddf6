// Which outside models are installed, as found at start-up.
#pragma once

enum ModelType { iMACRO = 0, iKAVREN = 1, iPRZM = 2 };

/// Records whether `model`'s shell is installed and returns the recorded flag
/// (false for a value that is no model, for which nothing is recorded).
bool SetModel(ModelType model, bool installed);
/// The recorded flag; false until recorded and for a value that is no model.
bool IsInstalled(ModelType model);
