/*
 * Checks which point a bar's segment offers for an object snap mode. The tests fill SSlucaj rows
 * with a bar, a mode, a segment index, the pick point, the last point and the point expected, and
 * Proveri runs a row through DajOsnapTacke. End and nearest depend on the pick point, while
 * perpendicular and tangent start from the last point.
 */
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/bars/tests/GeometrijaSipkePomoc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace GeometrijaSipkeSnapTests
{
namespace
{
CTacka NaKrugu(double r, double stepeni)
{
    const double a = stepeni * M_PI / 180;
    return CTacka(r * std::cos(a), r * std::sin(a), 0);
}

// One arc of radius 10 about the origin between the angles.
CGeometrijaSipke Luk(double od, double doUgla)
{
    CPoliLinija3d p;
    // The half-way angle fixes which way round the arc runs: 10 and 100 give a middle at 55
    // degrees. EXPECT is used because a failing ASSERT cannot return from a function that has a
    // result.
    EXPECT_EQ(1, p.DodajSegment(Luk3(NaKrugu(10, od), NaKrugu(10, (od + doUgla) / 2), NaKrugu(10, doUgla)),
                                TPL_KRAJ, 0, CToler::gDefltTol));
    return CGeometrijaSipke(p);
}

struct SSlucaj
{
    char const* opis;
    CGeometrijaSipke g;
    AcDb::OsnapMode mod;
    int segment;
    CTacka izbor, poslednja;
    // Empty when the segment must offer no point for the mode.
    std::optional<CTacka> ocekivana;
};

void Proveri(SSlucaj const& s)
{
    OCArray<CTacka> out;
    out.Add(CTacka(-7, -7, -7)); // points are appended
    s.g.DajOsnapTacke(s.mod, s.segment, s.izbor, s.poslednja, out);
    // The entry put in beforehand must survive, so a hit makes 2 and a miss leaves 1. ASSERT stops
    // here on a wrong count, before out[1] is read.
    ASSERT_EQ(s.ocekivana ? 2 : 1, out.GetSize()) << s.opis;
    EXPECT_TRUE(Blizu3d(out[0], -7, -7, -7));
    if (s.ocekivana)
    {
        EXPECT_TRUE(Blizu3d(out[1], s.ocekivana->GetX(), s.ocekivana->GetY(), s.ocekivana->GetZ())) << s.opis;
    }
}

const AcDb::OsnapMode kraj = AcDb::kOsModeEnd, sredina = AcDb::kOsModeMid, centar = AcDb::kOsModeCen,
                      kvadrant = AcDb::kOsModeQuad, normala = AcDb::kOsModePerp, tangenta = AcDb::kOsModeTan,
                      najbliza = AcDb::kOsModeNear;

TEST(GeometrijaSipkeSnap, StraightSegment)
{
    const CGeometrijaSipke g(Linije({CTacka(-5, 0, 0), CTacka(0, 0, 0), CTacka(10, 0, 0)}));
    const CTacka o(0, 0, 0);
    // In the tie the pick at x = 5 is equally far from both ends of segment 1, and its start wins.
    // The perpendicular from (15, 3, 0) would land at x = 15, past the end at 10, so there is
    // none: the segment is not extended.
    const SSlucaj slucajevi[] = {
        {"end, tie", g, kraj, 1, CTacka(5, 3, 0), o, CTacka(0, 0, 0)},
        {"end, nearer end", g, kraj, 1, CTacka(7, 0, 0), o, CTacka(10, 0, 0)},
        {"mid", g, sredina, 1, CTacka(1, 1, 0), o, CTacka(5, 0, 0)},
        {"mid of segment 0", g, sredina, 0, CTacka(1, 1, 0), o, CTacka(-2.5, 0, 0)},
        {"centre", g, centar, 1, CTacka(1, 1, 0), o, std::nullopt},
        {"quadrant", g, kvadrant, 1, CTacka(1, 1, 0), o, std::nullopt},
        {"perpendicular", g, normala, 1, CTacka(1, 1, 0), CTacka(5, 3, 0), CTacka(5, 0, 0)},
        {"perpendicular off", g, normala, 1, CTacka(1, 1, 0), CTacka(15, 3, 0), std::nullopt},
        {"tangent", g, tangenta, 1, CTacka(1, 1, 0), CTacka(5, 3, 0), std::nullopt},
        {"nearest", g, najbliza, 1, CTacka(3, 4, 0), o, CTacka(3, 0, 0)},
        {"node", g, AcDb::kOsModeNode, 1, CTacka(0, 0, 0), o, std::nullopt},
        {"insertion", g, AcDb::kOsModeIns, 1, CTacka(0, 0, 0), o, std::nullopt},
        {"no segment 2", g, kraj, 2, CTacka(0, 0, 0), o, std::nullopt},
        {"no segment -1", g, kraj, -1, CTacka(0, 0, 0), o, std::nullopt},
    };
    // A failed ASSERT leaves just Proveri, so the remaining rows still run.
    for (auto const& s : slucajevi)
        Proveri(s);
}

TEST(GeometrijaSipkeSnap, Arc)
{
    // Of the quadrant points at 0, 90, 180 and 270 degrees, the arc from 10 to 100 holds 90 alone
    // and the one from 10 to 80 holds none.
    const CGeometrijaSipke g = Luk(10, 100), kratak = Luk(10, 80);
    const CTacka o(0, 0, 0);
    // The line from (20, 20, 0) through the centre meets the circle at 45 and 225 degrees, and
    // just 45 is on the arc. From (20, 0, 0) the tangent points lie at plus and minus acos(10 /
    // 20) = 60 degrees, and just plus 60 is on the arc. (3, 3, 0) is inside the circle, where no
    // tangent exists.
    const SSlucaj slucajevi[] = {
        {"end", g, kraj, 0, CTacka(9, 3, 0), o, NaKrugu(10, 10)},
        {"mid", g, sredina, 0, o, o, NaKrugu(10, 55)},
        {"centre", g, centar, 0, CTacka(5, 5, 0), o, CTacka(0, 0, 0)},
        {"quadrant on the arc", g, kvadrant, 0, CTacka(9, 0, 0), o, CTacka(0, 10, 0)},
        {"no quadrant on the arc", kratak, kvadrant, 0, CTacka(0, 10, 0), o, std::nullopt},
        {"perpendicular", g, normala, 0, o, CTacka(20, 20, 0), NaKrugu(10, 45)},
        {"perpendicular through the far side", g, normala, 0, o, CTacka(-20, -20, 0), NaKrugu(10, 45)},
        {"perpendicular from the centre", g, normala, 0, o, CTacka(0, 0, 0), std::nullopt},
        {"tangent", g, tangenta, 0, o, CTacka(20, 0, 0), NaKrugu(10, 60)},
        {"tangent from inside", g, tangenta, 0, o, CTacka(3, 3, 0), std::nullopt},
        {"nearest", g, najbliza, 0, CTacka(0, 20, 0), o, CTacka(0, 10, 0)},
        {"node", g, AcDb::kOsModeNode, 0, o, o, std::nullopt},
    };
    for (auto const& s : slucajevi)
        Proveri(s);
}

TEST(GeometrijaSipkeSnap, RingsAndSpiralsGiveNothing)
{
    const CTacka o(0, 0, 0);
    // The pick (10, 0, 0) lies on the ring itself, so an empty answer there comes from the kind of
    // bar and not from a pick that misses.
    for (CGeometrijaSipke const& g : {Krug(10, 5), Spirala(100, 10, 20)})
        for (AcDb::OsnapMode m : {kraj, sredina, centar, kvadrant, normala, tangenta, najbliza})
            Proveri({"ring or spiral", g, m, 0, CTacka(10, 0, 0), CTacka(20, 0, 0), std::nullopt});
}
} // namespace

} // namespace GeometrijaSipkeSnapTests
