#include "host/ColorSettings.h"

namespace
{
// A black model space with a white crosshair and grey drag images.
AcColorSettings gBoje = {0x000000, {}, 0xFFFFFF, {}, 0xC0C0C0};
} // namespace

bool acedGetCurrentColors(AcColorSettings* settings)
{
    if (!settings) return false;
    *settings = gBoje;
    return true;
}

bool acedSetCurrentColors(AcColorSettings* settings)
{
    if (!settings) return false;
    gBoje = *settings;
    return true;
}
