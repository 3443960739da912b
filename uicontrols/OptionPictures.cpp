#include "uicontrols/OptionPictures.h"
#include "ui/Pictures.h"

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <map>

namespace
{
enum Colour : BYTE
{
    kBlack = 0,
    kNavy = 4,
    kGrey = 8,
    kWhite = 15
};

const COLORREF kStandard[16] = {RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
                                RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
                                RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
                                RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};

// A picture of colour indexes on white.
class Canvas
{
public:
    Canvas(int width, int height) : m_w(width), m_h(height), m_px((size_t)width * height, kWhite) {}
    Canvas(int width, int height, std::vector<BYTE> pixels) : m_w(width), m_h(height), m_px(std::move(pixels))
    {
    }

    void Dot(int x, int y, BYTE c = kBlack)
    {
        if (x >= 0 && y >= 0 && x < m_w && y < m_h) m_px[(size_t)y * m_w + x] = c;
    }
    // Both ends drawn.
    void Line(int x0, int y0, int x1, int y1, BYTE c = kBlack)
    {
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0), sx = x0 < x1 ? 1 : -1,
                  sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;)
        {
            Dot(x0, y0, c);
            if (x0 == x1 && y0 == y1) return;
            const int e2 = 2 * err;
            if (e2 >= dy) err += dy, x0 += sx;
            if (e2 <= dx) err += dx, y0 += sy;
        }
    }
    // A line whose pixels follow the pattern ('#' drawn, anything else left), repeated.
    void Styled(int x0, int y0, int x1, int y1, const char* pattern, BYTE c = kBlack)
    {
        const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0)), len = (int)strlen(pattern);
        for (int i = 0; i <= n; ++i)
            if (pattern[i % len] == '#')
                Dot(x0 + (n ? (x1 - x0) * i / n : 0), y0 + (n ? (y1 - y0) * i / n : 0), c);
    }
    void Box(int l, int t, int r, int b, bool filled, BYTE c = kBlack)
    {
        if (filled)
        {
            for (int y = t; y <= b; ++y)
                Line(l, y, r, y, c);
            return;
        }
        Line(l, t, r, t, c), Line(r, t, r, b, c), Line(r, b, l, b, c), Line(l, b, l, t, c);
    }
    void Triangle(int ax, int ay, int bx, int by, int cx, int cy, bool filled, BYTE c = kBlack)
    {
        if (filled)
        {
            auto side = [](int px, int py, int qx, int qy, int x, int y)
            { return (qx - px) * (y - py) - (qy - py) * (x - px); };
            for (int y = 0; y < m_h; ++y)
                for (int x = 0; x < m_w; ++x)
                {
                    const int s1 = side(ax, ay, bx, by, x, y), s2 = side(bx, by, cx, cy, x, y),
                              s3 = side(cx, cy, ax, ay, x, y);
                    if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) Dot(x, y, c);
                }
        }
        Line(ax, ay, bx, by, c), Line(bx, by, cx, cy, c), Line(cx, cy, ax, ay, c);
    }
    void Diamond(int cx, int cy, int r, bool filled, BYTE c = kBlack)
    {
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x)
            {
                const int d = std::abs(x - cx) + std::abs(y - cy);
                if (d == r || (filled && d < r)) Dot(x, y, c);
            }
    }
    // An ellipse with half axes rx and ry; a circle when they are equal.
    void Ellipse(int cx, int cy, int rx, int ry, bool filled, BYTE c = kBlack)
    {
        for (int y = cy - ry - 1; y <= cy + ry + 1; ++y)
            for (int x = cx - rx - 1; x <= cx + rx + 1; ++x)
            {
                const double u = (x - cx) / (rx + 0.5), v = (y - cy) / (ry + 0.5),
                             inner = rx > 1 ? rx - 0.5 : 0.5, innerY = ry > 1 ? ry - 0.5 : 0.5;
                const double ui = (x - cx) / inner, vi = (y - cy) / innerY;
                if (u * u + v * v <= 1 && (filled || ui * ui + vi * vi >= 1)) Dot(x, y, c);
            }
    }
    // A digit 0 to 5, 3 x 5 pixels from its top-left corner.
    void Digit(int x, int y, int digit, BYTE c = kBlack)
    {
        static const char* const kGlyphs[6][5] = {
            {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"},
            {"###", "..#", "###", "#..", "###"}, {"###", "..#", ".##", "..#", "###"},
            {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"}};
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (kGlyphs[digit][row][col] == '#') Dot(x + col, y + row, c);
    }
    std::vector<BYTE> Pixels() const { return m_px; }

private:
    int m_w, m_h;
    std::vector<BYTE> m_px;
};

// The picture turned over: top to bottom (vertical) or left to right.
std::vector<BYTE> Flipped(std::vector<BYTE> px, int width, int height, bool vertical)
{
    for (int y = 0; y < height; ++y)
    {
        BYTE* row = &px[(size_t)y * width];
        if (!vertical)
            std::reverse(row, row + width);
        else if (y < height / 2)
            std::swap_ranges(row, row + width, &px[(size_t)(height - 1 - y) * width]);
    }
    return px;
}

// The marks at a line's end, the tip at (x, y) pointing right.
enum class Mark
{
    None,
    Tick,
    OpenArrow,
    HollowArrow,
    FilledArrow,
    Cross,
    HollowCircle,
    FilledCircle,
    HollowSquare,
    FilledSquare,
    HollowDiamond,
    FilledDiamond,
    Bar
};

void DrawMark(Canvas& c, Mark mark, int x, int y)
{
    switch (mark)
    {
    case Mark::None:
    case Mark::Bar:
        break;
    case Mark::Tick:
        c.Line(x - 3, y + 3, x + 3, y - 3);
        break;
    case Mark::OpenArrow:
        c.Line(x, y, x - 6, y - 3), c.Line(x, y, x - 6, y + 3);
        break;
    case Mark::HollowArrow:
    case Mark::FilledArrow:
        c.Triangle(x, y, x - 7, y - 3, x - 7, y + 3, mark == Mark::FilledArrow);
        break;
    case Mark::Cross:
        c.Line(x - 3, y - 3, x + 3, y + 3), c.Line(x - 3, y + 3, x + 3, y - 3);
        break;
    case Mark::HollowCircle:
    case Mark::FilledCircle:
        c.Ellipse(x, y, 3, 3, mark == Mark::FilledCircle);
        break;
    case Mark::HollowSquare:
    case Mark::FilledSquare:
        c.Box(x - 3, y - 3, x + 3, y + 3, mark == Mark::FilledSquare);
        break;
    case Mark::HollowDiamond:
    case Mark::FilledDiamond:
        c.Diamond(x, y, 4, mark == Mark::FilledDiamond);
        break;
    }
}

// A horizontal line ending in the mark, with or without a cross bar at its end.
std::vector<BYTE> LineEnd(Mark mark, bool bar)
{
    Canvas c(40, 13);
    c.Line(3, 6, 32, 6);
    DrawMark(c, mark, 32, 6);
    if (bar || mark == Mark::Bar) c.Line(32, 2, 32, 10);
    return c.Pixels();
}

// The circle, square and diamond marks of both line kinds, in their option order.
const Mark kShapeMarks[12] = {Mark::HollowCircle,  Mark::FilledCircle,  Mark::HollowCircle,
                              Mark::FilledCircle,  Mark::HollowSquare,  Mark::FilledSquare,
                              Mark::HollowSquare,  Mark::FilledSquare,  Mark::HollowDiamond,
                              Mark::FilledDiamond, Mark::HollowDiamond, Mark::FilledDiamond};

std::vector<BYTE> ShapeMark(int i)
{
    return LineEnd(kShapeMarks[i], i % 4 >= 2);
}

// The frame of a dimension number: 0 ellipse, 1 square, 2 diamond, 3 circle, 4 none; on the line
// or above it.
std::vector<BYTE> NumberFrame(int frame, bool onLine)
{
    Canvas c(40, 13);
    const int cy = onLine ? 6 : 5;
    if (onLine)
        c.Line(1, 6, 38, 6);
    else
        c.Line(1, 12, 38, 12);
    switch (frame)
    {
    case 0:
        c.Ellipse(20, cy, 9, 5, false);
        break;
    case 1:
        c.Box(14, cy - 5, 26, cy + 5, false);
        break;
    case 2:
        c.Diamond(20, cy, 6, false);
        break;
    case 3:
        c.Ellipse(20, cy, 5, 5, false);
        break;
    }
    if (onLine) c.Box(17, cy - 2, 23, cy + 2, true, kWhite);
    c.Digit(17, cy - 2, 2);
    c.Digit(21, cy - 2, 5);
    return c.Pixels();
}

// The mark where a bar meets its series line.
std::vector<BYTE> BarOnSeries(int kind)
{
    Canvas c(40, 13);
    c.Line(2, 6, 37, 6);
    const int x = 20, y = 6;
    const bool stroke = kind == 1 || kind == 5 || kind == 7 || kind == 9;
    switch (kind)
    {
    case 0:
        c.Line(x - 3, y + 3, x + 3, y - 3);
        break;
    case 1:
    case 2:
        c.Diamond(x, y, 2, kind == 2);
        break;
    case 3:
        c.Line(x, y - 4, x, y + 4), c.Line(x - 4, y, x + 4, y);
        c.Line(x - 3, y - 3, x + 3, y + 3), c.Line(x - 3, y + 3, x + 3, y - 3);
        break;
    case 4:
        c.Line(x, y - 5, x, y + 5);
        break;
    case 5:
    case 6:
        c.Box(x - 2, y - 2, x + 2, y + 2, kind == 6);
        break;
    case 7:
    case 8:
        c.Diamond(x, y, 4, kind == 8);
        break;
    case 9:
    case 10:
        c.Triangle(x - 4, y + 1, x + 4, y + 1, x, y + 5, kind == 10);
        break;
    }
    if (stroke) c.Line(x - 4, y + 5, x + 4, y - 5);
    return c.Pixels();
}

// The anchorage of a bar end: 0 straight on, 1 bent up, 2 bent back over the bar, 3 back and down.
std::vector<BYTE> Anchorage(int kind)
{
    Canvas c(40, 13);
    c.Line(2, 10, 26, 10);
    c.Line(2, 11, 26, 11);
    if (kind == 0) c.Styled(27, 10, 37, 10, "###.");
    if (kind >= 1) c.Line(26, 10, 26, 1), c.Line(27, 11, 27, 1);
    if (kind >= 2) c.Line(26, 1, 14, 1), c.Line(26, 2, 14, 2);
    if (kind == 3) c.Line(14, 1, 14, 7), c.Line(15, 1, 15, 7);
    return c.Pixels();
}

// The load-bearing direction: a line with the arrow at both ends.
std::vector<BYTE> Direction(Mark mark)
{
    Canvas c(40, 13);
    c.Line(4, 6, 35, 6);
    DrawMark(c, mark, 35, 6);
    Canvas both(40, 13, Flipped(c.Pixels(), 40, 13, false));
    DrawMark(both, mark, 35, 6);
    return both.Pixels();
}

// A hook at (x, y): a short leg turned back at 45 degrees, towards (dx, dy).
void HookAt(Canvas& c, int x, int y, int dx, int dy)
{
    c.Line(x, y, x + 3 * dx, y + 3 * dy);
}

// Bar shapes: 0 straight with hooks, 1 U with hooks, 2 stirrup closed at a corner, 3 closed on a
// side, 4 open at the top with inward hooks, 5 open at the top with outward hooks.
std::vector<BYTE> BarShape(int kind)
{
    Canvas c(40, 13);
    switch (kind)
    {
    case 0:
        c.Line(7, 6, 32, 6);
        HookAt(c, 7, 6, 1, -1), HookAt(c, 32, 6, -1, -1);
        break;
    case 1:
        c.Line(10, 1, 10, 11), c.Line(10, 11, 29, 11), c.Line(29, 11, 29, 1);
        HookAt(c, 10, 1, 1, 1), HookAt(c, 29, 1, -1, 1);
        break;
    case 2:
        c.Box(12, 1, 27, 11, false);
        HookAt(c, 12, 1, 3, 1), HookAt(c, 12, 1, 1, 3);
        break;
    case 3:
        c.Box(12, 1, 27, 11, false);
        c.Line(16, 1, 19, 4), c.Line(23, 1, 20, 4);
        break;
    case 4:
    case 5:
        c.Line(12, 1, 12, 11), c.Line(12, 11, 27, 11), c.Line(27, 11, 27, 1);
        HookAt(c, 12, 1, kind == 4 ? 1 : -1, 1), HookAt(c, 27, 1, kind == 4 ? -1 : 1, 1);
        break;
    }
    return c.Pixels();
}

std::vector<BYTE> LineType(const char* pattern)
{
    Canvas c(40, 13);
    c.Styled(2, 6, 37, 6, pattern);
    c.Styled(2, 7, 37, 7, pattern);
    return c.Pixels();
}

// The ending of a section symbol line: 0 none, 1/2 triangle on the line, 3-5 upward stroke with
// an arrow, 6 arrow at an angle, 7/8 stroke with a half arrow, 9/10 right triangle on the line.
std::vector<BYTE> SectionEnd(int kind)
{
    Canvas c(40, 13);
    c.Line(2, 11, 24, 11);
    c.Line(2, 12, 24, 12);
    const bool filled = kind == 2 || kind == 5 || kind == 8 || kind == 10;
    switch (kind)
    {
    case 1:
    case 2:
        c.Triangle(18, 10, 30, 10, 24, 2, filled);
        break;
    case 3:
        c.Line(24, 11, 24, 1), c.Line(24, 1, 21, 5), c.Line(24, 1, 27, 5);
        break;
    case 4:
    case 5:
        c.Line(24, 11, 24, 6), c.Triangle(24, 1, 20, 6, 28, 6, filled);
        break;
    case 6:
        c.Line(24, 11, 31, 4), c.Triangle(34, 1, 28, 3, 32, 7, false);
        break;
    case 7:
    case 8:
        c.Line(24, 11, 24, 1), c.Triangle(24, 1, 24, 6, 29, 6, filled);
        break;
    case 9:
    case 10:
        c.Triangle(24, 10, 34, 10, 24, 2, filled);
        break;
    }
    return c.Pixels();
}

// The dotted outline of a slab edge on the right, grey, open to the left.
void SlabEdge(Canvas& c)
{
    c.Styled(2, 2, 56, 2, "#.", kGrey);
    c.Styled(56, 2, 56, 15, "#.", kGrey);
    c.Styled(2, 15, 56, 15, "#.", kGrey);
}

// Shaping at the lower edge, as the unmirrored pictures show it (the bar near the bottom).
std::vector<BYTE> LowerEdge(int kind)
{
    Canvas c(64, 18);
    if (kind != 5) SlabEdge(c);
    switch (kind)
    {
    case 0: // straight bar inside the outline
        c.Line(4, 12, 52, 12);
        break;
    case 1: // turned around the outline
        c.Line(4, 12, 52, 12), c.Line(52, 12, 52, 5), c.Line(52, 5, 36, 5);
        break;
    case 2: // through the outline
        c.Line(4, 12, 62, 12);
        break;
    case 3: // end hook downwards
        c.Line(4, 9, 52, 9), c.Line(52, 9, 49, 12);
        break;
    case 4: // turned up along the edge
        c.Line(4, 12, 52, 12), c.Line(52, 12, 52, 5);
        break;
    case 5: // straight bar alone
        c.Line(6, 7, 57, 7);
        break;
    case 6: // turned up with a hook
        c.Line(4, 12, 52, 12), c.Line(52, 12, 52, 5), c.Line(52, 5, 49, 8);
        break;
    case 14: // end hook upwards
        c.Line(4, 12, 52, 12), c.Line(52, 12, 49, 9);
        break;
    }
    return c.Pixels();
}

// The bar along the upper edge with the dotted sides of the element (kind 0) or a bar with a
// hook (kind 1).
std::vector<BYTE> UpperEdge(int kind)
{
    Canvas c(64, 18);
    if (kind == 0)
    {
        c.Styled(6, 2, 6, 16, "#.", kGrey);
        c.Styled(57, 2, 57, 16, "#.", kGrey);
        c.Line(8, 4, 55, 4);
    }
    else
        c.Line(6, 7, 57, 7), c.Line(57, 7, 54, 10);
    return c.Pixels();
}

// The top bar at the end support of a continuous beam: 0 short leg, 1 returned along the
// bottom, 2 long leg; the first in colour with the beam's outline.
std::vector<BYTE> BeamEnd(int kind)
{
    Canvas c(64, 24);
    const BYTE outline = kind == 0 ? kGrey : kBlack;
    c.Styled(10, 1, 62, 1, "#..", outline);
    c.Styled(10, 1, 10, 22, "#..", outline);
    c.Styled(10, 22, 62, 22, "#..", outline);
    const BYTE bar = kind == 0 ? kNavy : kBlack;
    c.Line(13, 4, 62, 4, bar);
    c.Line(13, 4, 13, kind == 0 ? 11 : 19, bar);
    if (kind == 1) c.Line(13, 19, 30, 19, bar);
    return c.Pixels();
}

// Strokes of bars in section along a line, with circles at none, the lower, the upper or both ends.
std::vector<BYTE> StrokeCircles(int kind)
{
    Canvas c(20, 14);
    for (int x = 3; x <= 16; x += 6)
    {
        c.Line(x, 3, x, 10);
        if (kind == 1 || kind == 3) c.Ellipse(x, 11, 1, 1, false);
        if (kind == 2 || kind == 3) c.Ellipse(x, 2, 1, 1, false);
    }
    return c.Pixels();
}

// A coupled bar end at the left: 0 threaded end, 1 to 3 forms of a coupler sleeve over it.
std::vector<BYTE> Coupler(int kind)
{
    Canvas c(20, 14);
    c.Box(8, 6, 19, 8, true);
    for (int x = 2; x < 8; x += 2)
        c.Line(x, 5, x + 1, 9);
    c.Line(2, 7, 8, 7);
    switch (kind)
    {
    case 1:
        c.Box(1, 3, 10, 11, false);
        break;
    case 2:
        c.Box(1, 3, 10, 11, false), c.Line(1, 4, 10, 4), c.Line(1, 10, 10, 10);
        break;
    case 3:
        c.Box(0, 2, 12, 12, false), c.Line(6, 2, 6, 12);
        break;
    }
    return c.Pixels();
}

// A mesh in section: a dashed line, with dots above (1) or below (2).
std::vector<BYTE> MeshSection(int kind)
{
    Canvas c(64, 18);
    c.Styled(2, 9, 61, 9, "#####..");
    for (int x = 4; x < 62; x += 7)
    {
        if (kind == 1) c.Ellipse(x, 6, 1, 1, true);
        if (kind == 2) c.Ellipse(x, 12, 1, 1, true);
    }
    return c.Pixels();
}

// A layer number with an upward (up) or downward triangle; 0 stands between two dashes.
std::vector<BYTE> BarLayer(int number, bool up)
{
    Canvas c(24, 14);
    if (number == 0)
    {
        c.Line(3, 7, 8, 7), c.Line(15, 7, 20, 7);
        c.Digit(10, 5, 0);
        return c.Pixels();
    }
    c.Digit(5, 4, number);
    if (up)
        c.Triangle(12, 9, 20, 9, 16, 3, true);
    else
        c.Triangle(12, 4, 20, 4, 16, 10, true);
    return c.Pixels();
}

struct SEntry
{
    SOptionPicture picture;
    std::function<std::vector<BYTE>()> draw;
};

std::vector<SEntry> MakeEntries()
{
    std::vector<SEntry> list;
    auto add = [&](UINT id, int w, int h, int depth, std::function<std::vector<BYTE>()> draw) {
        list.push_back(SEntry{SOptionPicture{id, w, h, depth}, std::move(draw)});
    };
    auto mark = [&](UINT id, Mark m, bool bar) { add(id, 40, 13, 1, [=] { return LineEnd(m, bar); }); };

    // End marks of a dimension line.
    const Mark dimension[8] = {Mark::None,        Mark::Tick,      Mark::OpenArrow,   Mark::HollowArrow,
                               Mark::FilledArrow, Mark::OpenArrow, Mark::HollowArrow, Mark::FilledArrow};
    const UINT dimensionIds[21] = {15006, 15007, 15008, 15009, 15010, 15011, 15012,
                                   15055, 15056, 15057, 15058, 15059, 15060, 15061,
                                   15062, 15063, 15064, 15065, 15066, 15067, 15054};
    for (int i = 0; i < 8; ++i)
        mark(dimensionIds[i], dimension[i], i >= 5);
    mark(dimensionIds[8], Mark::Cross, false);
    for (int i = 0; i < 12; ++i)
        add(dimensionIds[9 + i], 40, 13, 1, [=] { return ShapeMark(i); });

    // End marks of a series line.
    const Mark series[9] = {Mark::None,      Mark::Bar,         Mark::Tick,
                            Mark::OpenArrow, Mark::HollowArrow, Mark::FilledArrow,
                            Mark::OpenArrow, Mark::HollowArrow, Mark::FilledArrow};
    const UINT seriesIds[21] = {15026, 15027, 15028, 15029, 15030, 15031, 15032, 15025, 15044, 15069, 15070,
                                15071, 15072, 15073, 15074, 15075, 15076, 15077, 15078, 15079, 15068};
    for (int i = 0; i < 9; ++i)
        mark(seriesIds[i], series[i], i == 2 || i >= 6);
    for (int i = 0; i < 12; ++i)
        add(seriesIds[9 + i], 40, 13, 1, [=] { return ShapeMark(i); });

    // Frames of a dimension number.
    const UINT frameIds[9] = {15018, 15019, 15020, 15021, 15017, 15157, 15158, 15159, 15160};
    for (int i = 0; i < 9; ++i)
        add(frameIds[i], 40, 13, 1, [=] { return NumberFrame(i < 5 ? i : i - 5, i >= 5); });

    const UINT barSeriesIds[11] = {15034, 15035, 15036, 15037, 15038, 15039,
                                   15040, 15041, 15042, 15043, 15033};
    for (int i = 0; i < 11; ++i)
        add(barSeriesIds[i], 40, 13, 1, [=] { return BarOnSeries(i); });

    for (int i = 0; i < 4; ++i)
        add(15045 + i, 40, 13, 1, [=] { return Anchorage(i); });

    add(15082, 40, 13, 1, [] { return Direction(Mark::OpenArrow); });
    add(15083, 40, 13, 1, [] { return Direction(Mark::HollowArrow); });
    add(15081, 40, 13, 1, [] { return Direction(Mark::FilledArrow); });

    const UINT shapeIds[6] = {15090, 15092, 15091, 15093, 15094, 15095};
    for (int i = 0; i < 6; ++i)
        add(shapeIds[i], 40, 13, 1, [=] { return BarShape(i); });

    const char* lineTypes[5] = {"#", "#####...", "######..#..", "######..#..#..", "#.."};
    const UINT lineTypeIds[5] = {15108, 15109, 15110, 15111, 15107};
    for (int i = 0; i < 5; ++i)
        add(lineTypeIds[i], 40, 13, 1, [=] { return LineType(lineTypes[i]); });

    for (int i = 0; i < 11; ++i)
        add(i < 10 ? 15097 + i : 15096, 40, 13, 1, [=] { return SectionEnd(i); });

    // Shaping at the lower edge: sixteen pictures, the last eight of each variant pair mirrored.
    const UINT lowerIds[16] = {15119, 15113, 15118, 15115, 15114, 15112, 15120, 15125,
                               15126, 15127, 15128, 15129, 15131, 15130, 15155, 15156};
    const int lowerMirrorOf[16] = {-1, -1, -1, -1, -1, -1, -1, 0, 1, 2, 3, 4, 5, 6, -1, 14};
    for (int i = 0; i < 16; ++i)
    {
        const int base = lowerMirrorOf[i];
        add(lowerIds[i], 64, 18, 4,
            [=] { return base < 0 ? LowerEdge(i) : Flipped(LowerEdge(base), 64, 18, true); });
    }
    add(15117, 64, 18, 4, [] { return UpperEdge(0); });
    add(15121, 64, 18, 4, [] { return UpperEdge(1); });
    add(15132, 64, 18, 4, [] { return Flipped(UpperEdge(0), 64, 18, true); });
    add(15133, 64, 18, 4, [] { return Flipped(UpperEdge(1), 64, 18, true); });

    for (int i = 0; i < 3; ++i)
        add(15122 + i, 64, 24, i == 0 ? 4 : 1, [=] { return BeamEnd(i); });

    const UINT circleIds[4] = {15182, 15181, 15180, 15183};
    for (int i = 0; i < 4; ++i)
        add(circleIds[i], 20, 14, 1, [=] { return StrokeCircles(i); });

    const UINT leftIds[4] = {15169, 15172, 15175, 15174}, rightIds[4] = {15170, 15171, 15176, 15173};
    for (int i = 0; i < 4; ++i)
    {
        add(leftIds[i], 20, 14, 1, [=] { return Coupler(i); });
        add(rightIds[i], 20, 14, 1, [=] { return Flipped(Coupler(i), 20, 14, false); });
    }

    for (int i = 0; i < 3; ++i)
        add(15195 - i, 64, 18, 1, [=] { return MeshSection(i); });

    for (int i = 0; i < 5; ++i)
    {
        add(15201 + i, 24, 14, 1, [=] { return BarLayer(5 - i, true); });
        add(15200 - i, 24, 14, 1, [=] { return BarLayer(i + 1, false); });
    }
    add(15206, 24, 14, 1, [] { return BarLayer(0, true); });
    return list;
}

const std::vector<SEntry>& Entries()
{
    static const std::vector<SEntry> entries = MakeEntries();
    return entries;
}
} // namespace

const std::vector<SOptionPicture>& OptionPictureList()
{
    static const std::vector<SOptionPicture> list = []
    {
        std::vector<SOptionPicture> pictures;
        for (const SEntry& e : Entries())
            pictures.push_back(e.picture);
        return pictures;
    }();
    return list;
}

std::vector<BYTE> OptionPicturePixels(UINT id)
{
    for (const SEntry& e : Entries())
        if (e.picture.id == id) return e.draw();
    return {};
}

COLORREF OptionPictureColour(int index)
{
    return index >= 0 && index < 16 ? kStandard[index] : kStandard[kWhite];
}

namespace
{
// The bits of a stored picture: one bit a pixel, a set bit white; or the colours.
std::vector<BYTE> StoredBits(UINT id)
{
    const SEntry* entry = nullptr;
    for (const SEntry& e : Entries())
        if (!entry && e.picture.id == id) entry = &e;
    if (!entry) return {};
    const SOptionPicture& p = entry->picture;
    const std::vector<BYTE> px = entry->draw();
    std::vector<BYTE> bits;
    if (p.depth == 1)
    {
        const int stride = (p.width + 7) / 8;
        bits.assign((size_t)stride * p.height, 0);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (px[(size_t)y * p.width + x] == kWhite)
                    bits[(size_t)y * stride + x / 8] |= (BYTE)(0x80 >> (x % 8));
    }
    else
    {
        // Sixteen colours, kept as a colour bitmap.
        for (BYTE index : px)
        {
            const COLORREF c = kStandard[index & 15];
            bits.push_back(GetRValue(c)), bits.push_back(GetGValue(c)), bits.push_back(GetBValue(c));
        }
    }
    return bits;
}
} // namespace

int RegisterOptionPictures(HINSTANCE module)
{
    // Each picture is drawn when it is first used.
    std::vector<ui::SBitmapDrawer> drawers;
    for (const SOptionPicture& p : OptionPictureList())
        drawers.push_back({p.id, p.width, p.height, p.depth == 1 ? 1 : 24, StoredBits});
    return ui::RegisterBitmapDrawers(module, drawers.data(), (int)drawers.size());
}
