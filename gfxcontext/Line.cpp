#include "gfxcontext/Line.h"
#include "coresvc/Assert.h"

#include <algorithm>
#include <cstdlib>

int CLine::CalcPattern(int* pattern, int style, double k, double f)
{
    S4_ASSERT(style <= DL_DASHDOTDOTDOT_GAP);
    if (style <= DL_SOLID) return 0;
    int L = std::max((int)(k * 3.0 * f), 3);
    int G = std::max((int)(k * f), 1);
    int S = std::max((int)(k * f * 0.5), 1);
    if (style >= DL_DASH_GAP)
    {
        G *= 2;
        style -= DL_DASH_GAP - DL_DASH;
    }
    static const int counts[] = {0, 2, 2, 4, 6, 8};
    int count = counts[style];
    for (int i = 0; i < count; i += 2)
    {
        pattern[i] = (i == 0 && style != DL_DOT) ? L : S;
        pattern[i + 1] = G;
    }
    return count;
}

CLine::CLine(int const* pattern, int count)
{
    SetPattern(pattern, count);
}

void CLine::SetPattern(int const* pattern, int count)
{
    m_nCount = std::max(count, 0);
    m_Pattern.assign(pattern, pattern + m_nCount);
    Restart();
}

void CLine::Restart()
{
    m_nIndex = 0;
    if (m_nCount != 0) m_nRemaining = m_Pattern[0];
}

void CLine::MoveTo(int x, int y)
{
    Restart();
    m_ptCurrent = CPoint(x, y);
    m_pDC->MoveTo(x, y);
}

bool CLine::NextElement()
{
    if (--m_nRemaining != 0) return false;
    m_nIndex = (m_nIndex + 1) % m_nCount;
    m_nRemaining = m_Pattern[m_nIndex];
    if (m_nIndex % 2 == 1)
        m_pDC->LineTo(m_ptCurrent); // a dash has ended
    else
        m_pDC->MoveTo(m_ptCurrent); // a gap has ended
    return true;
}

void CLine::LineTo(int x, int y)
{
    if (m_nCount == 0)
    {
        m_pDC->LineTo(x, y);
        m_ptCurrent = CPoint(x, y);
        return;
    }
    int dx = x - m_ptCurrent.x, dy = y - m_ptCurrent.y;
    bool xMajor = std::abs(dx) >= std::abs(dy);
    int N = xMajor ? std::abs(dx) : std::abs(dy);
    int M = xMajor ? std::abs(dy) : std::abs(dx);
    int stepX = dx >= 0 ? 1 : -1, stepY = dy >= 0 ? 1 : -1;
    LONG& major = xMajor ? m_ptCurrent.x : m_ptCurrent.y;
    LONG& minor = xMajor ? m_ptCurrent.y : m_ptCurrent.x;
    int stepMajor = xMajor ? stepX : stepY, stepMinor = xMajor ? stepY : stepX;
    int error = N;
    for (int i = 0; i < N; ++i)
    {
        error -= M;
        if (error <= 0)
        {
            minor += stepMinor;
            error += N;
        }
        major += stepMajor;
        if (NextElement() && i == N - 1) return;
    }
    if (m_nIndex % 2 == 0) m_pDC->LineTo(m_ptCurrent);
}

void CLine::Polyline(CPoint const* points, int count)
{
    if (count <= 0) return;
    CPoint kept = m_ptCurrent;
    MoveTo(points[0].x, points[0].y);
    for (int i = 1; i < count; ++i)
        LineTo(points[i].x, points[i].y);
    MoveTo(kept.x, kept.y);
}
