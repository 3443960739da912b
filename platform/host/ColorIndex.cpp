/*
 * Maps colour indexes to RGB values and back, and lets the ui driver pick one. The first ten and
 * last six indexes come from tables, and those between are computed from hue and shade. The
 * reverse lookup searches the forward mapping, so a palette change reaches both.
 */
#include "host/ColorIndex.h"
#include "gfx/Gdi.h"
#include "ui/Driver.h"

namespace
{
// A shade of the hue row: even digits are the full colour at a falling brightness, odd ones
// the same brightness half washed out.
COLORREF HueShade(int index)
{
    static const int kValue[5] = {255, 165, 127, 76, 38};
    // The tens give the hue, the last digit the shade. Index 30 is hue 30 at 255, giving (255,
    // 127, 0); index 31 lifts the low end to 127, giving (255, 191, 127).
    int hue = (index / 10 - 1) * 15; // degrees
    int shade = index % 10;
    int v = kValue[shade / 2];
    int low = shade % 2 ? v / 2 : 0;
    // Each channel rises, stays or falls with the hue as on a colour wheel.
    auto channel = [&](int offset)
    {
        int h = ((hue + offset) % 360 + 360) % 360;
        double f = h < 60 ? 1 : h < 120 ? (120 - h) / 60.0 : h < 240 ? 0 : h < 300 ? (h - 240) / 60.0 : 1;
        return low + (int)((v - low) * f);
    };
    return RGB(channel(0), channel(-120), channel(120));
}
} // namespace

DWORD acedGetRGB(int index)
{
    static const COLORREF kFirst[10] = {
        RGB(0, 0, 0),   RGB(255, 0, 0),   RGB(255, 255, 0),   RGB(0, 255, 0),     RGB(0, 255, 255),
        RGB(0, 0, 255), RGB(255, 0, 255), RGB(255, 255, 255), RGB(128, 128, 128), RGB(192, 192, 192),
    };
    static const int kGreys[6] = {51, 91, 132, 173, 214, 255};
    if (index >= 0 && index < 10) return kFirst[index];
    if (index >= 10 && index < 250) return HueShade(index);
    if (index >= 250 && index < 256)
        return RGB(kGreys[index - 250], kGreys[index - 250], kGreys[index - 250]);
    return 0;
}

// Takes the smallest sum of squared channel differences, and the lower index on a tie: white gives
// 7, not 255. Index 0 is left out, so black gives 18, which is (38, 0, 0).
int acedLookUpACI(DWORD rgb)
{
    int nearest = 1;
    long best = -1;
    for (int i = 1; i <= 255; ++i)
    {
        const DWORD c = acedGetRGB(i);
        long d = 0;
        for (int shift : {0, 8, 16})
        {
            const long e = (long)((rgb >> shift) & 0xFF) - (long)((c >> shift) & 0xFF);
            d += e * e;
        }
        if (best < 0 || d < best)
        {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

bool host::IsColorIndexChoosable(int index, bool allowMetaColor)
{
    return (index >= 1 && index <= 255) || (allowMetaColor && (index == 0 || index == 256));
}

bool acedSetColorDialog(int& colorIndex, bool allowMetaColor, int)
{
    ui::Driver* driver = ui::GetDriver();
    // The driver works on a copy, so colorIndex keeps its value on a cancel or an index that is
    // not choosable.
    int picked = colorIndex;
    if (!driver || !driver->OnColorIndexDialog(picked, allowMetaColor)) return false;
    if (!host::IsColorIndexChoosable(picked, allowMetaColor)) return false;
    colorIndex = picked;
    return true;
}
