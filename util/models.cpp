/*
 * Keeps one flag per model in process memory, written by SetModel and read by IsInstalled, both
 * through Flag.
 */
#include "models.h"

namespace {

bool MACRO_Installed = false;
bool KAVREN_Installed = false;
bool PRZM_Installed = false;

bool *Flag(ModelType model)
{
    switch (model) {
    case iMACRO:
        return &MACRO_Installed;
    case iKAVREN:
        return &KAVREN_Installed;
    case iPRZM:
        return &PRZM_Installed;
    }
    // Reached by a number cast to ModelType that matches no case.
    return nullptr;
}

} // namespace

bool SetModel(ModelType model, bool installed)
{
    if (bool *flag = Flag(model))
        *flag = installed;
    return IsInstalled(model);
}

bool IsInstalled(ModelType model)
{
    const bool *flag = Flag(model);
    return flag && *flag;
}
