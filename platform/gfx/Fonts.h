// Font files behind the device contexts (inside the platform library).
#pragma once

#include "gfx/Gdi.h"

namespace gfx
{
// Metrics of the font that the description is drawn with.
void FontMetrics(const LOGFONTW& font, TEXTMETRICW& metrics);
// Width in pixels of count characters of the text in that font.
int TextWidth(const LOGFONTW& font, const wchar_t* text, int count);
// The font enumeration of every device context over the fonts folder.
int EnumerateFonts(const wchar_t* face, FONTENUMPROCW proc, LPARAM lParam);
} // namespace gfx
