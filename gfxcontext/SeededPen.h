// Dash patterns that depend only on a seed: the pens of drag images and of distinct global
// graphic objects. Each call site has its own generator, so threads never share one.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "gfx/CPen.h"

// The classic linear congruential rule: x = 214013 x + 2531011, value (x >> 16) & 0x7FFF.
class CSeededRandom
{
public:
    explicit CSeededRandom(unsigned seed) : m_x(seed) {}
    int Next()
    {
        m_x = m_x * 214013u + 2531011u;
        return (int)((m_x >> 16) & 0x7FFF);
    }

private:
    unsigned m_x;
};

class GFXCONTEXT_API CSeededPen
{
public:
    // A one-pixel pen of the colour. Geometric: flat ends and a user style, {400, 0} for a seed
    // <= 0, else eight dashes of 1 to 4. Cosmetic: solid for a seed <= 0, else one draw chooses
    // dotted, dashed, dash-dot or dash-dot-dot (dashed and dotted swapped with dashFirst).
    // Returns whether the pen was made.
    static int Create(CPen& pen, int seed, COLORREF colour, int geometric, int dashFirst);
};
