/*
 * Builds an annulus with outlines and ticks in heap arrays and draws it through OpenGL.
 * BuildOrbitRing frees the previous arrays and divides the circle into u equal segments, and
 * faces, circles and ticks all take their angles from that division, so ticks fall on face edges.
 * DrawOutlines relies on the line order set there: the two circles first, then the ticks.
 */
#include "gfxcontext/OrbitRing.h"

#include "gfx/gl/Wgl.h"

#include <cmath>
#include <numbers>

namespace
{
void Put(float*& out, double x, double y, double z)
{
    *out++ = (float)x;
    *out++ = (float)y;
    *out++ = (float)z;
}
} // namespace

void SOrbitRing::DrawFaces() const
{
    glBegin(GL_QUADS);
    for (int i = 0; i < nQuads * 4; ++i)
    {
        glNormal3f(pNormals[3 * i], pNormals[3 * i + 1], pNormals[3 * i + 2]);
        glVertex3f(pQuads[3 * i], pQuads[3 * i + 1], pQuads[3 * i + 2]);
    }
    glEnd();
}

void SOrbitRing::DrawOutlines() const
{
    for (int l = 0; l < nLines; ++l)
    {
        // The circles are stored without repeating their first point, so the loop has to close
        // them; a tick is an open strip of two points.
        glBegin(l < 2 ? GL_LINE_LOOP : GL_LINE_STRIP);
        glNormal3f(0, 0, 1);
        for (int i = 0; i < pLineCounts[l]; ++i)
            glVertex3f(pLines[l][3 * i], pLines[l][3 * i + 1], pLines[l][3 * i + 2]);
        glEnd();
    }
}

void SOrbitRing::Free()
{
    for (int l = 0; l < nLines; ++l)
        delete[] pLines[l];
    delete[] pLines;
    delete[] pLineCounts;
    delete[] pNormals;
    delete[] pQuads;
    *this = SOrbitRing();
}

SOrbitRing& BuildOrbitRing(SOrbitRing& ring, double inner, double outer, double lift, int sectors,
                           int ticksPerSector, int segmentsPerTick, double majorReach, double minorReach,
                           double height)
{
    ring.Free();
    if (sectors < 1 || ticksPerSector < 0 || segmentsPerTick < 0) return ring;
    // With 4 sectors, 2 ticks and 1 segment a sector has 3 * 2 = 6 segments and u is 24.
    const int perSector = (ticksPerSector + 1) * (segmentsPerTick + 1);
    const int u = sectors * perSector;
    auto theta = [&](int i) { return 2 * std::numbers::pi * (i % u) / u; };
    const double w = outer - inner;
    // The normal is perpendicular to the slope: a height of 3 over a width of 4 gives s = 5,
    // radial 0.6 and vertical 0.8. With no extent at all it points straight up.
    const double s = std::sqrt(height * height + w * w);
    const double radial = s > 0 ? height / s : 0;
    const double vertical = s > 0 ? w / s : 1;

    ring.nQuads = u;
    ring.pQuads = new float[(size_t)u * 12];
    ring.pNormals = new float[(size_t)u * 12];
    float* out = ring.pQuads;
    float* normal = ring.pNormals;
    for (int i = 0; i < u; ++i)
    {
        // Corners run along the inner edge and back along the outer one; angles, radii and heights
        // are matched by index.
        const int corners[4] = {i, i + 1, i + 1, i};
        const double radii[4] = {inner, inner, outer, outer};
        const double z[4] = {height, height, 0, 0};
        for (int c = 0; c < 4; ++c)
        {
            const double t = theta(corners[c]);
            Put(out, radii[c] * std::cos(t), radii[c] * std::sin(t), z[c]);
            Put(normal, radial * std::cos(t), radial * std::sin(t), vertical);
        }
    }

    // Has to equal the two circles plus the calls of tick below, because the arrays are allocated
    // from it: 2 + 8 + 4 = 14 in the example.
    ring.nLines = 2 + sectors * ticksPerSector + sectors;
    ring.pLineCounts = new int[ring.nLines];
    ring.pLines = new float*[ring.nLines];
    const double circles[2][2] = {{inner, height + lift}, {outer, lift}};
    for (int l = 0; l < 2; ++l)
    {
        ring.pLineCounts[l] = u;
        out = ring.pLines[l] = new float[(size_t)u * 3];
        for (int i = 0; i < u; ++i)
            Put(out, circles[l][0] * std::cos(theta(i)), circles[l][0] * std::sin(theta(i)), circles[l][1]);
    }
    // Shared with tick, which moves it on by one line per call.
    int l = 2;
    auto tick = [&](int segment, double reach)
    {
        const double t = theta(segment);
        // With inner 1, outer 2 and a reach of 0.5 the tick ends at radius 1.5.
        const double r = reach * inner + (1 - reach) * outer;
        ring.pLineCounts[l] = 2;
        out = ring.pLines[l++] = new float[6];
        Put(out, outer * std::cos(t), outer * std::sin(t), lift);
        Put(out, r * std::cos(t), r * std::sin(t), height + lift);
    };
    for (int k = 0; k < sectors; ++k)
    {
        // Minor ticks skip m = 0, the sector boundary, where the major tick goes; in the example
        // they stand at segments 2 and 4 of each sector.
        for (int m = 1; m <= ticksPerSector; ++m)
            tick(k * perSector + m * (segmentsPerTick + 1), minorReach);
        tick(k * perSector, majorReach);
    }
    return ring;
}
