/*
 * Draws the shared icons in code as flat RGBA pictures and registers them as icon resources of a
 * module. RegisterSharedIconPictures goes through the lists of ids and asks SharedIconPicture for
 * each size needed; that function checks id and size, makes an empty Canvas and lets Draw paint on
 * it. Draw looks the id up in three tables of simple shapes and then in a switch of hand-placed
 * ones. A shape overwrites what lies under it with opaque colour, so the calls for a picture run
 * from back to front.
 */
#include "uicontrols/SharedIconPictures.h"
#include "ui/Pictures.h"
#include "uicontrols/SharedIconList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
typedef uint32_t Rgb; // 0xRRGGBB

const Rgb kGreen = 0x2E9E3A, kRed = 0xD02020, kBlack = 0x202020, kSteel = 0x505860, kBlue = 0x2060C0,
          kYellow = 0xF0C020, kWhite = 0xFFFFFF, kBrown = 0xA06A30, kGrey = 0x909090;

// A square of size pixels addressed in a 16-unit grid.
class Canvas
{
public:
    // The bytes start at 0, so a pixel that no shape touches stays fully transparent.
    explicit Canvas(int size) : m_size(size), m_px((size_t)size * size * 4, 0) {}

    // Both borders count as inside. At size 16 grid and pixel numbers agree, so a box from 3 to 6
    // fills the four columns 3, 4, 5 and 6; at size 32 it fills the six columns 7 to 12.
    void Box(double x0, double y0, double x1, double y1, Rgb c)
    {
        Each([&](double x, double y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }, c);
    }
    // The strokes are centred on the given borders and the inside is left as it is, so earlier
    // shapes show through unless a Box is drawn first.
    void Frame(double x0, double y0, double x1, double y1, Rgb c)
    {
        Line(x0, y0, x1, y0, 1, c);
        Line(x1, y0, x1, y1, 1, c);
        Line(x1, y1, x0, y1, 1, c);
        Line(x0, y1, x0, y0, 1, c);
    }
    void Line(double x0, double y0, double x1, double y1, double width, Rgb c)
    {
        double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
        Each(
            [&](double x, double y)
            {
                // t is the place on the segment nearest to the pixel, 0 at the start and 1 at the
                // end; the clamp keeps it on the segment, which gives round ends. With equal end
                // points len2 is 0, so t is set to 0 without the division and the line becomes a
                // dot.
                double t = len2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0, 1.0) : 0;
                double ex = x0 + t * dx - x, ey = y0 + t * dy - y;
                // Compares squares, so no root is needed. The extra 0.1 widens thin strokes a
                // little: width 1 reaches about 0.59 units from the axis and width 2 about 1.05,
                // so at size 16 a level line of width 2 on a whole coordinate is three pixels
                // thick.
                return ex * ex + ey * ey <= width * width / 4 + 0.1;
            },
            c);
    }
    void Disc(double cx, double cy, double r, Rgb c)
    {
        Each([&](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }, c);
    }
    void Ring(double cx, double cy, double r, Rgb c)
    {
        Each(
            [&](double x, double y)
            {
                double d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
                // The ring is a band 1.2 units wide around r, whatever the radius.
                return std::fabs(d - r) <= 0.6;
            },
            c);
    }
    void Triangle(double ax, double ay, double bx, double by, double cx, double cy, Rgb c)
    {
        auto side = [](double px, double py, double qx, double qy, double x, double y)
        { return (qx - px) * (y - py) - (qy - py) * (x - px); };
        Each(
            [&](double x, double y)
            {
                // The sign of each value tells on which side of an edge the point lies. Taking all
                // positive or all negative leaves the order of the corners free: 15086 and 15191
                // list the same triangle in opposite directions. A point on an edge counts as
                // inside.
                double s1 = side(ax, ay, bx, by, x, y), s2 = side(bx, by, cx, cy, x, y),
                       s3 = side(cx, cy, ax, ay, x, y);
                return (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
            },
            c);
    }
    // An arrow from the centre towards (dx, dy), one of the four directions.
    void Arrow(int dx, int dy, Rgb c)
    {
        // For (1, 0) the shaft runs from (3, 8) to (9, 8), the tip is at (14, 8) and the base
        // corners are (9, 13) and (9, 3). For (0, -1) the tip is at (8, 2), near the top, because
        // y grows downwards.
        double cx = 8, cy = 8;
        Line(cx - dx * 5, cy - dy * 5, cx + dx * 1, cy + dy * 1, 3, c);
        double tx = cx + dx * 6, ty = cy + dy * 6;
        Triangle(tx, ty, cx + dx * 1 - dy * 5, cy + dy * 1 + dx * 5, cx + dx * 1 + dy * 5,
                 cy + dy * 1 - dx * 5, c);
    }
    // Makes the area transparent again.
    void Erase(double x0, double y0, double x1, double y1)
    {
        // Each cannot be used here, as it sets alpha to 255. The mapping from pixel to grid must
        // stay the same as there, or the hole would be shifted against the shapes.
        for (int py = 0; py < m_size; ++py)
            for (int px = 0; px < m_size; ++px)
            {
                double x = (px + 0.5) * 16.0 / m_size - 0.5, y = (py + 0.5) * 16.0 / m_size - 0.5;
                if (x >= x0 && x <= x1 && y >= y0 && y <= y1)
                    std::fill_n(&m_px[((size_t)py * m_size + px) * 4], 4, (BYTE)0);
            }
    }
    std::vector<BYTE> Pixels() const { return m_px; }

private:
    // Box, Line, Disc, Ring and Triangle all paint through here, each with its own test for a
    // point in grid units. Nothing is blended: a pixel is either overwritten or left alone, so
    // slanted edges are stepped.
    template <class Inside> void Each(Inside inside, Rgb c)
    {
        for (int py = 0; py < m_size; ++py)
            for (int px = 0; px < m_size; ++px)
            {
                // Takes the pixel's centre and shifts it so that whole grid numbers fall on pixels
                // at size 16: pixel 3 gives 3.5 - 0.5 = 3. At size 32 pixels 6 and 7 give 2.75 and
                // 3.25, evenly around 3.
                double x = (px + 0.5) * 16.0 / m_size - 0.5, y = (py + 0.5) * 16.0 / m_size - 0.5;
                if (!inside(x, y)) continue;
                BYTE* p = &m_px[((size_t)py * m_size + px) * 4];
                // Red, green, blue, alpha; the shifts make this order independent of how the
                // machine stores the number.
                p[0] = (BYTE)(c >> 16);
                p[1] = (BYTE)(c >> 8);
                p[2] = (BYTE)c;
                p[3] = 255;
            }
    }
    int m_size;
    std::vector<BYTE> m_px;
};

// How one end of a bar is drawn. Bent and Counter are the same slanted stroke on opposite sides of
// the bar; Thread, Coupler and Circle are centred on the bar's height, so down does not change
// them.
enum End
{
    Plain,
    Hook,
    Bent,
    Counter,
    Thread,
    Coupler,
    Circle
};

// A bar across the icon with a decoration at its start (left) or end (right); down turns the
// decoration below the bar; mark puts a red dot at its tip.
void Bar(Canvas& c, End start, End end, bool down, bool mark)
{
    c.Line(3, 8, 13, 8, 2, kSteel);
    // outward is 1 at the left end and -1 at the right, so adding it steps towards the middle of
    // the bar and subtracting it steps away from the bar.
    auto decorate = [&](End kind, double x, int outward)
    {
        double s = down ? 1 : -1;
        // The tip starts at the end of the bar; Hook, Bent and Counter move it to the far end of
        // their stroke, where the red dot then goes.
        double tipX = x, tipY = 8;
        switch (kind)
        {
        case Hook:
            // At the left end with down false s is -1: the hook goes up from (3, 8) to (3, 4) and
            // then away from the bar to (0, 4).
            c.Line(x, 8, x, 8 + 4 * s, 2, kSteel);
            c.Line(x, 8 + 4 * s, x - 3 * outward, 8 + 4 * s, 2, kSteel);
            tipX = x - 3 * outward;
            tipY = 8 + 4 * s;
            break;
        case Bent:
        case Counter:
        {
            // Counter flips the side: at the left end with down false, Bent ends at (5, 3) and
            // Counter at (5, 13).
            double t = kind == Counter ? -s : s;
            tipX = x + 2 * outward;
            tipY = 8 + 5 * t;
            c.Line(x, 8, tipX, tipY, 2, kSteel);
            break;
        }
        case Thread:
            // Three slanted strokes one unit apart, going inwards: at the left end they start at x
            // 3, 4 and 5.
            for (int i = 0; i < 3; ++i)
                c.Line(x + outward * i, 6, x + outward * i + outward * 0.5, 10, 1, kBlack);
            break;
        case Coupler:
            c.Box(x - 1.5, 5.5, x + 1.5, 10.5, kBlue);
            break;
        case Circle:
            c.Ring(x, 8, 2, kBlack);
            break;
        case Plain:
            break;
        }
        if (mark) c.Disc(tipX, tipY, 1.5, kRed);
    };
    decorate(start, 3, 1);
    decorate(end, 13, -1);
}

// Reads seven rows, so the array must hold at least that many; a row ends at its terminating zero.
// The cells are 1.6 units apart and the boxes 1.4 wide, so at size 16 each box holds at least one
// pixel centre and no part of a letter drops out.
void Glyph(Canvas& c, const char* rows[], Rgb colour)
{
    for (int y = 0; y < 7; ++y)
        for (int x = 0; rows[y][x]; ++x)
            if (rows[y][x] == '#') c.Box(4 + x * 1.6, 3 + y * 1.6, 5.4 + x * 1.6, 4.4 + y * 1.6, colour);
}

// The icons that are one bar, one arrow or one triangle.
struct SBarIcon
{
    UINT id;
    End start, end;
    bool down, mark;
};
// A row with mark set has a partner of the same shape without it, such as 15128 and 15014; change
// the shape in both.
const SBarIcon kBarIcons[] = {
    {15013, Hook, Plain, false, false},    {15016, Plain, Hook, false, false},
    {15024, Hook, Plain, true, false},     {15025, Plain, Hook, true, false},
    {15014, Bent, Plain, false, false},    {15128, Bent, Plain, false, true},
    {15017, Plain, Bent, false, false},    {15129, Plain, Bent, false, true},
    {15026, Bent, Plain, true, false},     {15130, Bent, Plain, true, true},
    {15123, Plain, Bent, true, false},     {15131, Plain, Bent, true, true},
    {15015, Plain, Plain, false, false},   {15171, Thread, Plain, false, false},
    {15170, Plain, Thread, false, false},  {15214, Coupler, Plain, false, false},
    {15213, Plain, Coupler, false, false}, {15151, Circle, Plain, false, false},
    {15152, Plain, Circle, false, false},  {15124, Counter, Plain, false, false},
    {15132, Counter, Plain, false, true},  {15125, Plain, Counter, false, false},
    {15133, Plain, Counter, false, true},  {15126, Counter, Plain, true, false},
    {15134, Counter, Plain, true, true},   {15127, Plain, Counter, true, false},
    {15135, Plain, Counter, true, true},
};

struct SArrowIcon
{
    UINT id;
    int dx, dy;
    Rgb colour;
};
const SArrowIcon kArrowIcons[] = {
    {15022, 0, -1, kGreen}, {15023, 0, 1, kGreen}, {15047, -1, 0, kGreen},
    {15046, 1, 0, kGreen},  {15208, 1, 0, kBlue},  {15207, -1, 0, kBlue},
};

struct STriangleIcon
{
    UINT id;
    double ax, ay, bx, by, cx, cy;
};
// The first corner is the tip and the other two are the base; the rows point left, right, up and
// down.
const STriangleIcon kTriangleIcons[] = {
    {15114, 4, 8, 11, 3, 11, 13},
    {15115, 12, 8, 5, 3, 5, 13},
    {15051, 8, 4, 3, 11, 13, 11},
    {15050, 8, 12, 3, 5, 13, 5},
};

// The first match wins and the tables come before the switch, so an id put into a table hides a
// case with the same id. An id found nowhere draws nothing and raises no error: the picture stays
// transparent.
void Draw(Canvas& c, UINT id)
{
    for (const SBarIcon& b : kBarIcons)
        if (b.id == id) return Bar(c, b.start, b.end, b.down, b.mark);
    for (const SArrowIcon& a : kArrowIcons)
        if (a.id == id) return c.Arrow(a.dx, a.dy, a.colour);
    for (const STriangleIcon& t : kTriangleIcons)
        if (t.id == id) return c.Triangle(t.ax, t.ay, t.bx, t.by, t.cx, t.cy, kBlack);
    switch (id)
    {
    case 15000: // check mark
        c.Line(3, 8, 6, 12, 2.5, kGreen);
        c.Line(6, 12, 13, 3, 2.5, kGreen);
        break;
    case 15001: // cross
        c.Line(3, 3, 13, 13, 2.5, kRed);
        c.Line(13, 3, 3, 13, 2.5, kRed);
        break;
    case 15003: // waste bin
        c.Box(4, 5, 12, 14, kGrey);
        c.Box(3, 3, 13, 4, kBlack);
        c.Box(6, 2, 10, 3, kBlack);
        for (int x = 6; x <= 10; x += 2)
            c.Line(x, 6, x, 13, 1, kBlack);
        break;
    case 15005: // diskette
        c.Box(2, 2, 14, 14, kBlue);
        c.Box(5, 2, 11, 6, kWhite);
        c.Box(4, 9, 12, 14, kGrey);
        break;
    case 15136:
        c.Box(3, 3, 4.5, 13, kBlack);
        c.Triangle(5, 8, 12, 3, 12, 13, kBlack);
        break;
    case 15137:
        // The mirror image of 15136, with each x replaced by 16 - x: the tip moves from 5 to 11
        // and the base from 12 to 4.
        c.Box(11.5, 3, 13, 13, kBlack);
        c.Triangle(11, 8, 4, 3, 4, 13, kBlack);
        break;
    case 15048: // plus
        c.Line(8, 3, 8, 13, 3, kGreen);
        c.Line(3, 8, 13, 8, 3, kGreen);
        break;
    case 15052: // two pages
        c.Box(2, 2, 9, 11, kGrey);
        // The white fill hides the part of the grey page behind it; the frame alone would let it
        // show through.
        c.Box(6, 5, 13, 14, kWhite);
        c.Frame(6, 5, 13, 14, kBlack);
        break;
    case 15049: // pencil
        c.Line(4, 12, 12, 4, 3, kYellow);
        c.Triangle(2, 14, 3, 11, 5, 13, kBlack);
        break;
    case 15053: // sort
        // The bars lie on rows 3, 7 and 11 and end at x 4, 7 and 10, so each is 3 units longer
        // than the one above.
        for (int i = 0; i < 3; ++i)
            c.Box(2, 3 + i * 4, 4 + i * 3, 4 + i * 4, kBlack);
        c.Line(12, 2, 12, 12, 1.5, kBlue);
        c.Triangle(12, 14, 9.5, 10, 14.5, 10, kBlue);
        break;
    case 15054: // change
        c.Frame(2, 2, 7, 7, kBlack);
        c.Frame(9, 9, 14, 14, kBlack);
        // The two blue corners are the same shape turned half round about (8, 8): (10, 4) becomes
        // (6, 12) and (12, 7) becomes (4, 9).
        c.Line(10, 4, 12, 4, 1.5, kBlue);
        c.Line(12, 4, 12, 7, 1.5, kBlue);
        c.Line(6, 12, 4, 12, 1.5, kBlue);
        c.Line(4, 12, 4, 9, 1.5, kBlue);
        break;
    case 15055: // swap
        c.Line(5, 4, 5, 13, 1.5, kGreen);
        c.Triangle(5, 2, 2.5, 6, 7.5, 6, kGreen);
        c.Line(11, 3, 11, 12, 1.5, kGreen);
        c.Triangle(11, 14, 8.5, 10, 13.5, 10, kGreen);
        break;
    case 15056: // anchor
        c.Line(8, 3, 8, 13, 1.5, kBlack);
        c.Ring(8, 3, 1.5, kBlack);
        c.Line(4, 6, 12, 6, 1.5, kBlack);
        c.Line(3, 10, 8, 13, 1.5, kBlack);
        c.Line(13, 10, 8, 13, 1.5, kBlack);
        break;
    case 200: // the product
        c.Box(1, 1, 14, 14, kBlue);
        c.Line(4, 11, 12, 11, 2, kWhite);
        c.Line(4, 5, 12, 5, 2, kWhite);
        c.Line(4, 5, 4, 11, 2, kWhite);
        break;
    case 15080: // apply to all
        // Each frame is moved by 2 units both ways, from (2, 2) to (6, 6). They are not filled, so
        // all three outlines stay visible under the green tick.
        for (int i = 0; i < 3; ++i)
            c.Frame(2 + i * 2, 2 + i * 2, 9 + i * 2, 9 + i * 2, kBlack);
        c.Line(8, 11, 10, 13, 1.5, kGreen);
        c.Line(10, 13, 14, 8, 1.5, kGreen);
        break;
    case 15113: // function
    {
        const char* rows[] = {"  ## ", " #   ", "#### ", " #   ", " #   ", " #   ", "##   "};
        Glyph(c, rows, kBlue);
        break;
    }
    case 15112:
    case 15175:
    case 15177: // documents and reports
        c.Box(3, 1, 13, 15, kWhite);
        c.Frame(3, 1, 13, 15, kBlack);
        // Five text lines, at y 4 to 12. The id picks the variant: 15177 has short lines that end
        // at x 8, and 15112 has grey lines where the other two have brown.
        for (int y = 4; y <= 12; y += 2)
            c.Line(5, y, id == 15177 ? 8 : 11, y, 1, id == 15112 ? kGrey : kBrown);
        break;
    case 15116: // L shapes in four orientations
        c.Box(3, 3, 6, 13, kGrey);
        c.Box(3, 10, 13, 13, kGrey);
        break;
    case 15117:
        c.Box(10, 3, 13, 13, kGrey);
        c.Box(3, 10, 13, 13, kGrey);
        break;
    case 15118:
        c.Box(3, 3, 6, 13, kGrey);
        c.Box(3, 3, 13, 6, kGrey);
        break;
    case 15119:
        c.Box(10, 3, 13, 13, kGrey);
        c.Box(3, 3, 13, 6, kGrey);
        break;
    case 15120: // T
        c.Box(2, 3, 14, 6, kGrey);
        c.Box(6.5, 3, 9.5, 13, kGrey);
        break;
    case 15121: // inverted T
        c.Box(2, 10, 14, 13, kGrey);
        c.Box(6.5, 3, 9.5, 13, kGrey);
        break;
    case 15122:
        c.Box(4, 2, 12, 14, kGrey);
        break;
    case 15027:
    case 15173:
    case 15174: // formwork
        c.Box(2, 4, 14, 12, kBrown);
        // The white box over the brown one leaves a brown border 2 units wide.
        c.Box(4, 6, 12, 10, kWhite);
        if (id == 15173) c.Disc(12, 12, 2.5, kGreen);
        if (id == 15174) c.Disc(12, 12, 2.5, kRed);
        break;
    case 15138: // dimension styles
        c.Line(2, 11, 14, 11, 1, kBlack);
        c.Line(2, 8, 2, 13, 1, kBlack);
        c.Line(14, 8, 14, 13, 1, kBlack);
        c.Box(5, 4, 11, 7, kBlue);
        break;
    case 15139: // entity appearance
        c.Line(2, 13, 13, 3, 2, kRed);
        c.Line(2, 9, 9, 3, 1, kBlue);
        break;
    case 15140: // pin
        c.Disc(8, 5, 3, kRed);
        c.Line(8, 8, 8, 14, 1.5, kBlack);
        break;
    case 15142:
    case 15143: // padlock
        c.Box(3, 8, 13, 14, kYellow);
        c.Ring(8, 6, 3, kBlack);
        c.Box(4.5, 6.5, 11.5, 7.5, kYellow);
        // Takes away the right part of the shackle so that the lock stands open. It has to come
        // after the ring and the yellow strip, as it clears whatever is there.
        if (id == 15143) c.Erase(9, 3, 12, 7.5);
        break;
    case 15144: // gear
        c.Disc(8, 8, 5, kGrey);
        for (int i = 0; i < 8; ++i)
        {
            // Eight teeth, 45 degrees apart, with centres 6 units from the middle; the second lies
            // at about (12.2, 12.2). The body has radius 5, so each tooth of radius 1.3 overlaps
            // it and sticks out to 7.3.
            double a = i * 3.14159265 / 4;
            c.Disc(8 + 6 * std::cos(a), 8 + 6 * std::sin(a), 1.3, kGrey);
        }
        c.Disc(8, 8, 2, kWhite);
        break;
    case 15145: // lorry
        c.Box(1, 5, 10, 11, kBlue);
        c.Box(10, 7, 14, 11, kRed);
        c.Disc(4, 12, 1.5, kBlack);
        c.Disc(12, 12, 1.5, kBlack);
        break;
    case 15146: // seismic stirrup
        c.Frame(4, 3, 12, 13, kSteel);
        c.Line(4, 3, 8, 7, 1.5, kSteel);
        c.Line(5, 3, 9, 7, 1, kSteel);
        break;
    case 15147: // special shaping
        c.Line(2, 12, 6, 4, 1.5, kSteel);
        c.Line(6, 4, 10, 12, 1.5, kSteel);
        c.Line(10, 12, 14, 4, 1.5, kSteel);
        break;
    case 15148: // angle change
        c.Ring(8, 8, 5, kBlue);
        // Opens the lower right quarter of the ring. The arrowhead lies in this area, so it must
        // be drawn afterwards.
        c.Erase(8, 8, 15, 15);
        c.Triangle(13, 8, 11, 11, 15, 11, kBlue);
        break;
    case 15149: // direction change
        c.Arrow(1, 0, kBlue);
        c.Line(8, 2, 8, 14, 1.5, kRed);
        break;
    case 15150: // open folder
        c.Box(1, 4, 7, 6, kYellow);
        c.Box(1, 6, 13, 13, kYellow);
        c.Triangle(4, 8, 15, 8, 13, 13, kBrown);
        break;
    case 15172: // search
        c.Ring(6, 6, 4, kBlack);
        c.Line(9, 9, 14, 14, 2.5, kBlack);
        break;
    case 15178:
    case 15179: // bulb
        c.Disc(8, 6, 4.5, id == 15178 ? kYellow : kGrey);
        c.Box(6, 10, 10, 14, kGrey);
        if (id == 15179) c.Line(2, 14, 14, 2, 2, kRed);
        break;
    case 15185:
    case 15186:
    case 15187: // alignment
        for (int i = 0; i < 4; ++i)
        {
            // The lines are 11 and 7 units long in turn. 15185 starts them at x 2, 15187 ends them
            // at x 14, and 15186 centres them on 8: the long ones run from 2.5 to 13.5, the short
            // ones from 4.5 to 11.5.
            double w = i % 2 ? 7 : 11;
            double x0 = id == 15185 ? 2 : id == 15187 ? 14 - w : 8 - w / 2;
            c.Box(x0, 3 + i * 3, x0 + w, 4 + i * 3, kBlack);
        }
        break;
    case 15190:
    {
        const char* rows[] = {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "};
        Glyph(c, rows, kBlack);
        break;
    }
    case 15189:
    {
        const char* rows[] = {"  ###", "   # ", "   # ", "  #  ", "  #  ", " #   ", "###  "};
        Glyph(c, rows, kBlack);
        break;
    }
    case 15188:
    {
        // The seventh row is the line under the letter, so the U itself has six rows.
        const char* rows[] = {"#   #", "#   #", "#   #", "#   #", "#   #", " ### ", "#####"};
        Glyph(c, rows, kBlack);
        break;
    }
    case 15191:
    case 15192: // warning sign
        c.Triangle(8, 1, 1, 14, 15, 14, id == 15191 ? kYellow : kRed);
        c.Box(7.5, 5, 8.5, 10, kBlack);
        c.Box(7.5, 11.5, 8.5, 12.5, kBlack);
        break;
    case 15209: // house
        c.Triangle(8, 1, 1, 8, 15, 8, kRed);
        c.Box(3, 8, 13, 14, kBrown);
        c.Box(7, 10, 9, 14, kWhite);
        break;
    case 15210: // shape codes
        c.Line(2, 4, 2, 12, 1.5, kSteel);
        c.Line(2, 12, 9, 12, 1.5, kSteel);
        c.Box(10, 2, 14, 7, kBlue);
        break;
    case 15211:
    case 15212: // "ΔL", bold and thin
    {
        double w = id == 15211 ? 2 : 1;
        c.Line(1, 12, 4.5, 4, w, kBlack);
        c.Line(4.5, 4, 8, 12, w, kBlack);
        c.Line(1, 12, 8, 12, w, kBlack);
        c.Line(10, 4, 10, 12, w, kBlack);
        c.Line(10, 12, 14, 12, w, kBlack);
        break;
    }
    case 15089: // error: white cross on a red disc
        c.Disc(8, 8, 7, kRed);
        c.Line(5, 5, 11, 11, 2, kWhite);
        c.Line(11, 5, 5, 11, 2, kWhite);
        break;
    case 15088: // question: blue disc with a question mark
        c.Disc(8, 8, 7, kBlue);
        c.Line(6, 5, 8, 3.5, 1.5, kWhite);
        c.Line(8, 3.5, 10, 5, 1.5, kWhite);
        c.Line(10, 5, 8, 8, 1.5, kWhite);
        c.Line(8, 8, 8, 9.5, 1.5, kWhite);
        c.Box(7.3, 11, 8.7, 12.4, kWhite);
        break;
    case 15086: // warning: black mark on a yellow triangle
        c.Triangle(8, 1, 15, 14, 1, 14, kYellow);
        c.Line(8, 5, 8, 10, 2, kBlack);
        c.Box(7.2, 11.5, 8.8, 13, kBlack);
        break;
    case 15087: // information: white "i" on a blue disc
        c.Disc(8, 8, 7, kBlue);
        c.Box(7.2, 3.5, 8.8, 5, kWhite);
        c.Box(7.2, 6.5, 8.8, 12.5, kWhite);
        break;
    case 15044: // TrueType face: two letters T
        c.Box(1, 3, 9, 4.5, kBlue);
        c.Box(4.3, 3, 5.7, 13, kBlue);
        // The second T is the first moved by 6 units to the right and 4 down, with a shorter stem
        // that ends at y 14.
        c.Box(7, 7, 15, 8.5, kGrey);
        c.Box(10.3, 7, 11.7, 14, kGrey);
        break;
    case 15045: // shape font: a stroked letter A
        c.Line(3, 14, 8, 2, 1.5, kRed);
        c.Line(8, 2, 13, 14, 1.5, kRed);
        c.Line(5, 10, 11, 10, 1.5, kRed);
        break;
    default:
        break;
    }
}

// The icons of the message box and of the font list, each 16 x 16 only.
const UINT kOtherIcons[] = {15086, 15087, 15088, 15089, 15044, 15045};

// Turns a row of STV_SHARED_ICONS into one initializer and drops the name; the comma at its end
// separates the entries.
#define STV_PICTURE_ENTRY(name, id, big) {id, big},
struct SEntry
{
    UINT id;
    // True adds a 32 x 32 image to the 16 x 16 one.
    bool big;
} const kEntries[] = {STV_SHARED_ICONS(STV_PICTURE_ENTRY)};
#undef STV_PICTURE_ENTRY
} // namespace

std::vector<BYTE> SharedIconPicture(UINT id, int size)
{
    bool known =
        std::any_of(std::begin(kEntries), std::end(kEntries), [&](const SEntry& e) { return e.id == id; }) ||
        std::find(std::begin(kOtherIcons), std::end(kOtherIcons), id) != std::end(kOtherIcons);
    // A size outside 1 to 256 gives an empty result too, just as an unknown id does. Otherwise the
    // result has size * size * 4 bytes: 1024 at size 16 and 4096 at size 32.
    if (!known || size < 1 || size > 256) return {};
    Canvas canvas(size);
    Draw(canvas, id);
    return canvas.Pixels();
}

int RegisterSharedIconPictures(HINSTANCE module)
{
    int taken = 0;
    for (const SEntry& entry : kEntries)
    {
        std::vector<BYTE> small = SharedIconPicture(entry.id, 16);
        // Both vectors must live until the call below returns, because images holds pointers into
        // them. Without big this one is empty, and the count of 1 leaves its image out.
        std::vector<BYTE> large = entry.big ? SharedIconPicture(entry.id, 32) : std::vector<BYTE>();
        // The images of one group go in one call; the first is the default.
        ui::SIconResource images[2] = {{entry.id, 16, small.data(), small.size()},
                                       {entry.id, 32, large.data(), large.size()}};
        taken += ui::RegisterIconResources(module, images, entry.big ? 2 : 1);
    }
    for (UINT id : kOtherIcons)
    {
        std::vector<BYTE> small = SharedIconPicture(id, 16);
        ui::SIconResource image{id, 16, small.data(), small.size()};
        taken += ui::RegisterIconResources(module, &image, 1);
    }
    return taken;
}
