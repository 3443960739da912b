/*
 * Offsets a fixed list of outlines by six distances each and gathers what comes back as text, one
 * line per distance, which goes to uzorak::Proveri once at the end. Each outline gets a fresh
 * AcDbPolyline that is asked for all six offsets, while N and Status turn numbers and status codes
 * into stable text. The lines follow the order of the outlines and distances, so inserting one
 * shifts the text after it.
 */
#include "testkit/Uzorak.h"
#include "host/AcDbPolyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace PolylineOffsetRecordTests
{
struct SVertex
{
    // The bulge belongs to the segment from this vertex to the next: the tangent of a quarter of
    // its angle, 0 for a line, 1 for a half circle counter-clockwise, negative when clockwise.
    double x, y, bulge;
};

std::string N(double x)
{
    char b[32];
    const double r = std::round(x * 1e9) / 1e9;
    // A tiny negative such as -1e-12 rounds to minus zero, which would print as "-0"; the
    // comparison with 0 turns both zeros into a plain 0.
    std::snprintf(b, sizeof b, "%.9g", r == 0 ? 0.0 : r);
    return b;
}

std::string Status(Acad::ErrorStatus es)
{
    return es == Acad::eOk ? "ok" : es == Acad::eInvalidInput ? "invalid input" : std::to_string((int)es);
}

// Outlines open and closed, of lines and arcs, each offset to both sides by little and by much:
// the status and every vertex and bulge of each curve given.
TEST(PolylineOffsetRecord, OutlinesOffsetToBothSidesByLittleAndMuch)
{
    const double q = std::tan(std::atan(1.0) / 2); // a quarter circle counter-clockwise
    struct SOutline
    {
        const char* name;
        std::vector<SVertex> vertices;
        bool closed;
    } const outlines[] = {
        {"one line", {{0, 0, 0}, {10, 0, 0}}, false},
        {"an L", {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}}, false},
        {"a zigzag", {{0, 0, 0}, {10, 10, 0}, {20, 0, 0}, {30, 10, 0}}, false},
        {"collinear vertices", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, false},
        {"a repeated vertex", {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false},
        {"a turn back", {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}}, false},
        {"a half circle", {{10, 0, 1}, {-10, 0, 0}}, false},
        {"a line into a quarter arc", {{0, 0, 0}, {10, 0, q}, {20, 10, 0}}, false},
        {"two arcs the other way", {{0, 0, 1}, {10, 0, -1}, {20, 0, 0}}, false},
        {"a square counter-clockwise", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true},
        {"a square clockwise", {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}, true},
        {"a closed circle of two arcs", {{5, 0, 1}, {-5, 0, 1}}, true},
        {"a U",
         {{0, 0, 0}, {30, 0, 0}, {30, 40, 0}, {20, 40, 0}, {20, 4, 0}, {10, 4, 0}, {10, 40, 0}, {0, 40, 0}},
         true},
        {"a single vertex", {{3, 3, 0}}, false},
        {"two arcs sagging into a peak", {{0, 0, 0.5}, {10, 0, 0.5}, {20, 0, 0}}, false},
        {"a lens of two arcs", {{0, 0, 0.5}, {10, 0, 0.5}}, true},
    };
    std::string r;
    for (const SOutline& o : outlines)
    {
        AcDbPolyline pl;
        for (unsigned i = 0; i < o.vertices.size(); ++i)
            pl.addVertexAt(i, AcGePoint2d(o.vertices[i].x, o.vertices[i].y), o.vertices[i].bulge);
        pl.setClosed(o.closed);
        r += "== " + std::string(o.name) + (o.closed ? " (closed)" : "") + "\n";
        // Negative distances go to the left of the outline's direction and positive ones to the
        // right, so 1 widens the counter-clockwise square and narrows the clockwise one.
        for (double d : {-6.0, -1.0, 0.0, 1.0, 3.0, 6.0})
        {
            AcDbVoidPtrArray curves;
            const Acad::ErrorStatus es = pl.getOffsetCurves(d, curves);
            r += "  by " + N(d) + ": " + Status(es);
            for (int i = 0; i < curves.length(); ++i)
            {
                // The returned curves belong to the caller, so each is deleted once its text is
                // taken. The cast is unchecked and relies on the offsets of a polyline being
                // polylines.
                std::unique_ptr<AcDbPolyline> c(static_cast<AcDbPolyline*>(curves[i]));
                r += std::string(" |") + (c->isClosed() ? " closed" : "");
                for (unsigned j = 0; j < c->numVerts(); ++j)
                {
                    AcGePoint2d p;
                    double b = 0;
                    c->getPointAt(j, p);
                    c->getBulgeAt(j, b);
                    r += " " + N(p.x) + "," + N(p.y) + (b != 0 ? "b" + N(b) : "");
                }
            }
            r += "\n";
        }
    }
    uzorak::Proveri("platform/tests/uzorci/PolylineOffsets.txt", r);
}
} // namespace PolylineOffsetRecordTests
