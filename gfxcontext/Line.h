// Dashed lines drawn dash by dash: each segment is walked one device step at a time along its
// major axis, moving over gaps and drawing plain lines over dashes.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "gfx/CDC.h"

#include <vector>

class GFXCONTEXT_API CLine
{
public:
    // Dash styles; the _GAP styles double the gaps.
    enum
    {
        DL_SOLID = 0,
        DL_DASH,
        DL_DOT,
        DL_DASHDOT,
        DL_DASHDOTDOT,
        DL_DASHDOTDOTDOT,
        DL_DASH_GAP,
        DL_DOT_GAP,
        DL_DASHDOT_GAP,
        DL_DASHDOTDOT_GAP,
        DL_DASHDOTDOTDOT_GAP,
    };
    // The longest pattern.
    static constexpr int kMaxPattern = 8;

    // Fills the pattern of the style for the dash unit k x f (a dash 3 units, a gap 1, a dot
    // 1/2, each at least one step) and returns its element count, 0 for a solid line.
    static int CalcPattern(int* pattern, int style, double k, double f);

    CLine(int const* pattern, int count);
    CLine(const CLine&) = delete;
    CLine& operator=(const CLine&) = delete;

    void SetDC(CDC* pDC) { m_pDC = pDC; }
    // A copy of the elements (even ones dashes, odd ones gaps); count 0 is solid.
    void SetPattern(int const* pattern, int count);
    // The pattern starts again with its first dash.
    void Restart();
    void MoveTo(int x, int y);
    // The pattern runs on from the previous segment.
    void LineTo(int x, int y);
    // Draws through the points and moves back to where it was.
    void Polyline(CPoint const* points, int count);

private:
    // The next element begins at the current position.
    bool NextElement();

    CDC* m_pDC = nullptr;
    int m_nIndex = 0;
    int m_nCount = 0;
    int m_nRemaining = 0;
    std::vector<int> m_Pattern;
    CPoint m_ptCurrent;
};
