// The primitives an entity drew, one line each, for a record compared with uzorak::Proveri:
// kind, colour, selection marker, fill, points, radius, bulges and widths, a text's string,
// height and direction.
#pragma once

#include "host/AcGiWorldDraw.h"
#include "testkit/Uzorak.h"

#include <cstdio>
#include <string>
#include <vector>

namespace uzorak
{
inline std::string Opis(const std::vector<AcGiWorldGeometry::Primitive>& primitivi)
{
    using P = AcGiWorldGeometry::Primitive;
    std::string r;
    char b[96];
    const auto broj = [&](double x) {
        std::snprintf(b, sizeof b, "%.6g", x);
        return std::string(b);
    };
    const auto tacka = [&](const AcGePoint3d& p) { return broj(p.x) + "," + broj(p.y) + "," + broj(p.z); };
    for (const P& p : primitivi)
    {
        static const char* const imena[] = {"polyline", "arc", "pline", "circle", "text", "polygon"};
        r += std::string(imena[p.kind]) + " c" + std::to_string(p.color) + " m" + std::to_string((long long)p.selectionMarker);
        if (p.fillType != kAcGiFillNever) r += " filled";
        for (const AcGePoint3d& t : p.points)
            r += " " + tacka(t);
        if (p.kind == P::kCircle) r += " r" + broj(p.radius);
        if (p.kind == P::kPline)
        {
            for (double x : p.bulges)
                r += " b" + broj(x);
            for (auto [s, e] : p.widths)
                r += " w" + broj(s) + "/" + broj(e);
            if (p.closed) r += " closed";
        }
        if (p.kind == P::kText)
            r += " h" + broj(p.height) + " d" + broj(p.direction.x) + "," + broj(p.direction.y) + " wf" +
                 broj(p.widthFactor) + " \"" + Utf8(p.text) + "\"";
        r += "\n";
    }
    return r;
}
} // namespace uzorak
