// The resolution of the screen's device contexts, which a test may change.
#pragma once

namespace gfx
{
// The dots per inch that device contexts of the screen answer: 96 at the start and after
// ui::System::Reset; values below 1 are taken as 1.
void SetScreenLogPixels(int dpi);
} // namespace gfx
