// Font files behind the device contexts (inside the platform library).
#pragma once

#include "gfx/Gdi.h"

#include <vector>

typedef struct _cairo cairo_t;

namespace gfx
{
// Metrics of the font that the description is drawn with.
void FontMetrics(const LOGFONTW& font, TEXTMETRICW& metrics);
// Width in pixels of count characters of the text in that font.
int TextWidth(const LOGFONTW& font, const wchar_t* text, int count);
// Advance in pixels of each of count characters (with a non-zero lfWidth, scaled by it).
void CharWidths(const LOGFONTW& font, const wchar_t* text, int count, int* widths);
// The same advances before their rounding to pixels.
void CharAdvances(const LOGFONTW& font, const wchar_t* text, int count, double* advances);

// The glyphs of a text laid out along its baseline from 0, in pixels.
struct STextRun
{
    struct SGlyph
    {
        unsigned long index;
        double x;
    };
    std::vector<SGlyph> glyphs;
    int width = 0;     // the advance of the whole text
    double em = 0;     // pixels per em
    double xScale = 1; // horizontal stretch of a non-zero lfWidth
    int underline = 0; // baseline to the top of the underline, down positive
    int underlineThickness = 1;
    TEXTMETRICW metrics{};
};
// Lays out the text; advances, when given, replace the font's (one per character). With
// keepFontSpacing the run then keeps the font's spacing as KeepFontAdvances does.
void LayoutText(const LOGFONTW& font, const wchar_t* text, int count, const int* advances, STextRun& run,
                bool keepFontSpacing = false);
// Puts each glyph of a laid out run (one glyph a character of text) at the font's own advance
// from the one before wherever that keeps it within a pixel of its place: advances rounded to
// pixels then leave no correction between every two glyphs of a vector page.
void KeepFontAdvances(const LOGFONTW& font, const wchar_t* text, STextRun& run);
// Draws the glyphs of the run into cr, the baseline starting at x, y of its user space (its
// matrix the text's orientation); nothing without a font file. With the text of the run (one character
// for each glyph) a vector surface keeps the text with the glyphs.
void ShowGlyphs(cairo_t* cr, const LOGFONTW& font, const STextRun& run, const wchar_t* text = nullptr,
                double x = 0, double y = 0);
// Font faces made for drawing since the start: the cache makes one per font file.
int FontFacesCreated();

// The font enumeration of every device context over the fonts folder.
int EnumerateFonts(const wchar_t* face, FONTENUMPROCW proc, LPARAM lParam);
} // namespace gfx
