#include "coresvc/MixedFont.h"
#include "gfx/CDC.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace
{
const wchar_t kMark[] = L"#g";

struct SFontMetrics
{
    int aveCharWidth = 1;
    int ascent = 1;
    int internalLeading = 1;
    int descent = 1;
};

// Metrics of the selected font; all 1 for a font whose height is 0.
SFontMetrics Measure(CDC* pDC, LONG height)
{
    SFontMetrics m;
    TEXTMETRICW tm;
    if (height != 0 && pDC->GetTextMetrics(&tm))
        m = {tm.tmAveCharWidth, tm.tmAscent, tm.tmInternalLeading, tm.tmDescent};
    return m;
}

// Metrics of one call: the current font's, the Symbol font's once needed, and the vertical
// offset of Symbol runs for each alignment.
struct SMetrics
{
    SFontMetrics current;
    SFontMetrics symbol;
    bool symbolTaken = false;
    int topOffset = 0;
    int bottomOffset = 0;

    void TakeSymbol(CDC* pDC, LONG height)
    {
        symbol = Measure(pDC, height);
        symbolTaken = true;
        topOffset = current.ascent - symbol.ascent;
        bottomOffset = symbol.descent - current.descent;
    }
};

int Round(double v)
{
    return (int)std::floor(v + 0.5);
}

// Measures each run of the text in its font and hands it to show with the width of the runs
// before it; the runs after odd marks are in the Symbol font made from the current font's
// description. The current font is selected again at the end.
template <class Show> CSize ForEachRun(CDC* pDC, const wchar_t* text, Show show)
{
    CSize size(0, 0);
    CFont* pCurrent = pDC->GetCurrentFont();
    LOGFONTW font;
    pCurrent->GetLogFont(&font);
    std::wcscpy(font.lfFaceName, L"Symbol");
    CFont symbol;
    symbol.CreateFontIndirect(&font);

    bool inSymbol = false;
    for (const wchar_t* run = text ? text : L"";;)
    {
        const wchar_t* mark = std::wcsstr(run, kMark);
        int length = mark ? (int)(mark - run) : (int)std::wcslen(run);
        CSize extent = pDC->GetTextExtent(run, length);
        show(run, length, (int)size.cx, inSymbol);
        size.cx += extent.cx;
        size.cy = std::max(size.cy, extent.cy);
        if (!mark) break;
        inSymbol = !inSymbol;
        pDC->SelectObject(inSymbol ? &symbol : pCurrent);
        run = mark + 2;
    }
    pDC->SelectObject(pCurrent);
    return size;
}
} // namespace

void CMixedFont::TextOutW(CDC* pDC, CPoint point, const wchar_t* text)
{
    Unrotated(pDC, point, text, true);
}

CSize CMixedFont::GetTextExtent(CDC* pDC, const wchar_t* text)
{
    return Unrotated(pDC, CPoint(0, 0), text, false);
}

void CMixedFont::TextOut2(CDC* pDC, CPoint point, const CString& text, EHorzAlign horzAlign,
                          EVertAlign vertAlign, CPoint* endPoint)
{
    Rotated(pDC, point, text, horzAlign, vertAlign, endPoint, true);
}

CSize CMixedFont::GetTextExtent2(CDC* pDC, const CString& text)
{
    return Rotated(pDC, CPoint(0, 0), text, eHorzStart, eVertTop, nullptr, false);
}

CSize CMixedFont::Unrotated(CDC* pDC, CPoint point, const wchar_t* text, bool draw)
{
    TEXTMETRICW current{};
    if (draw) pDC->GetTextMetrics(&current);
    bool ascentsTaken = false;
    int shift = 0;
    return ForEachRun(pDC, text,
                      [&](const wchar_t* run, int length, int before, bool inSymbol)
                      {
                          if (!draw) return;
                          int y = point.y;
                          if (inSymbol)
                          {
                              if (!ascentsTaken)
                              {
                                  TEXTMETRICW symbol;
                                  pDC->GetTextMetrics(&symbol);
                                  shift = symbol.tmAscent - current.tmAscent;
                                  ascentsTaken = true;
                              }
                              y -= shift;
                          }
                          pDC->TextOut(point.x + before, y, run, length);
                      });
}

CSize CMixedFont::Rotated(CDC* pDC, CPoint point, const CString& text, EHorzAlign horzAlign,
                          EVertAlign vertAlign, CPoint* endPoint, bool draw)
{
    int whole = draw && horzAlign == eHorzEnd ? GetTextExtent2(pDC, text).cx : 0;
    UINT oldAlign = pDC->SetTextAlign(vertAlign == eVertBottom ? TA_BOTTOM : TA_TOP | TA_LEFT);

    LOGFONTW font;
    pDC->GetCurrentFont()->GetLogFont(&font);
    const double angle = font.lfEscapement / 10.0 * M_PI / 180.0;
    const double c = std::cos(angle), s = std::sin(angle);
    SMetrics metrics;
    metrics.current = Measure(pDC, font.lfHeight);
    const CPoint origin(point.x - Round(whole * c), point.y - Round(-whole * s));
    auto along = [&](int width) { return CPoint(origin.x + Round(width * c), origin.y + Round(-width * s)); };

    CSize size = ForEachRun(pDC, text,
                            [&](const wchar_t* run, int length, int before, bool inSymbol)
                            {
                                if (!draw) return;
                                CPoint at = along(before);
                                if (inSymbol)
                                {
                                    if (!metrics.symbolTaken) metrics.TakeSymbol(pDC, font.lfHeight);
                                    int offset =
                                        vertAlign == eVertBottom ? metrics.bottomOffset : metrics.topOffset;
                                    at.x += Round(offset * s);
                                    at.y += Round(offset * c);
                                }
                                pDC->TextOut(at.x, at.y, run, length);
                            });
    pDC->SetTextAlign(oldAlign);
    if (endPoint) *endPoint = horzAlign == eHorzEnd ? origin : along(size.cx);
    return size;
}
