#include "gfxcontext/SeededPen.h"

int CSeededPen::Create(CPen& pen, int seed, COLORREF colour, int geometric, int dashFirst)
{
    if (geometric)
    {
        DWORD style[8] = {400, 0};
        int count = 2;
        if (seed > 0)
        {
            CSeededRandom random((unsigned)seed);
            count = 8;
            for (DWORD& dash : style)
                dash = (DWORD)(random.Next() % 4 + 1);
        }
        LOGBRUSH brush{BS_SOLID, colour, 0};
        return pen.CreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_USERSTYLE, 1, &brush, count, style) ? 1 : 0;
    }
    int kind = PS_SOLID;
    if (seed > 0)
    {
        static const int kStyles[2][4] = {{PS_DOT, PS_DASH, PS_DASHDOT, PS_DASHDOTDOT},
                                          {PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT}};
        kind = kStyles[dashFirst ? 1 : 0][CSeededRandom((unsigned)seed).Next() % 4];
    }
    return pen.CreatePen(kind, 1, colour) ? 1 : 0;
}
