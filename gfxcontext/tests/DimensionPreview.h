// Dimension drawings in a plan preview, one world unit a pixel, read back from the output calls
// of its buffer in world coordinates.
#pragma once

#include "gfxcontext/CrtezEntiteta.h"
#include "testkit/CmndPreview.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "settings/EntityPropertyGroups.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace dimension_preview
{
using namespace cmnd_preview;

// Host colour indexes of the dimension line, the pointer and the marks.
const int kLineIndex = 1, kPointerIndex = 3, kMarkIndex = 5;

// One output call with its points in world coordinates.
struct SWorldCall
{
    std::string name;
    std::vector<CTacka2d> points;
    COLORREF pen = 0;
    LOGBRUSH brush{};
    gfx::STextOut text{};
};

inline double Distance(CTacka2d const& a, CTacka2d const& b)
{
    return std::hypot(a.GetX() - b.GetX(), a.GetY() - b.GetY());
}

using Segment = std::pair<CTacka2d, CTacka2d>;

// The lines among the calls, first point to last.
inline std::vector<Segment> LineSegments(std::vector<SWorldCall> const& calls)
{
    std::vector<Segment> out;
    for (SWorldCall const& c : calls)
        if (c.name == "LineTo") out.emplace_back(c.points.front(), c.points.back());
    return out;
}

// The same segments in the same order, within a pixel's rounding.
inline void ExpectSegments(std::vector<Segment> const& actual, std::vector<Segment> const& expected, int row)
{
    ASSERT_EQ(actual.size(), expected.size()) << "case " << row;
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_LE(Distance(actual[i].first, expected[i].first), 1.5) << "case " << row << " segment " << i;
        EXPECT_LE(Distance(actual[i].second, expected[i].second), 1.5) << "case " << row << " segment " << i;
    }
}

// Width of a text output of the fixed-metrics face.
inline int Extent(gfx::STextOut const& t)
{
    const int height = std::abs(t.font.lfHeight);
    return int(t.text.size()) * (t.font.lfWidth ? std::abs(t.font.lfWidth) : height / 2);
}

class DimensionPreviewTest : public CmndPreviewTest
{
protected:
    DimensionPreviewTest()
    {
        m_linija.m_nBoja = kLineIndex;
        m_linija.m_nBojaPokazivaca = kPointerIndex;
        m_tekst.m_nBojaSimbola = kMarkIndex;
    }
    // Fonts the tests can measure: every character half as wide as its height.
    void MeasurableFonts(double plain = 10, double marked = 10)
    {
        m_tekst.m_FontKote.m_strImeFonta = gfx::kFixedMetricsFace;
        m_tekst.m_FontKote.m_dVisina = plain;
        m_tekst.m_FontPozicije.m_strImeFonta = gfx::kFixedMetricsFace;
        m_tekst.m_FontPozicije.m_dVisina = marked;
    }
    std::vector<SWorldCall> Pass(std::function<void()> const& draw)
    {
        std::vector<SWorldCall> out;
        for (gfx::SOutputCall const& c : OutputCallsOfPass(*preview, draw))
        {
            if (c.name == "SelectObject") continue; // font changes draw nothing
            SWorldCall w;
            w.name = c.name;
            w.pen = c.pen.lopnColor;
            w.brush = c.brush;
            w.text = c.text;
            for (POINT const& p : c.points)
                w.points.push_back(Gc()->ToWorldFromMemDC(CPoint(p.x, p.y)));
            if (c.name == "TextOut") w.points.push_back(Gc()->ToWorldFromMemDC(CPoint(c.text.x, c.text.y)));
            out.push_back(w);
        }
        return out;
    }
    static std::vector<SWorldCall> OfPen(std::vector<SWorldCall> const& calls, COLORREF pen)
    {
        std::vector<SWorldCall> out;
        for (SWorldCall const& c : calls)
            if (c.pen == pen && c.name != "TextOut") out.push_back(c);
        return out;
    }
    static std::vector<SWorldCall> Texts(std::vector<SWorldCall> const& calls)
    {
        std::vector<SWorldCall> out;
        for (SWorldCall const& c : calls)
            if (c.name == "TextOut") out.push_back(c);
        return out;
    }
    static COLORREF LineColour() { return AcedGetRGB(kLineIndex); }
    static COLORREF PointerColour() { return AcedGetRGB(kPointerIndex); }

    epgKotnaLinija m_linija;
    epgTekstKote m_tekst;
};
} // namespace dimension_preview
