// The resolution of the screen's device contexts, which a test may change, and of one device
// context.
#pragma once

#include "gfx/Gdi.h"

namespace gfx
{
// The dots per inch that device contexts of the screen answer: 96 at the start and after
// ui::System::Reset; values below 1 are taken as 1.
void SetScreenLogPixels(int dpi);
// The dots per inch that the device context answers from now on, across and down, as a device
// of a raster unequal in x and y does; false for values below 1 or a handle that is no device
// context.
bool SetDeviceLogPixels(HDC dc, int dpiX, int dpiY);
} // namespace gfx
