/*
 * Exercises planes built from an origin and two spanning vectors: construction, coefficients,
 * comparison, projection, intersection, mirroring, printing and storage. Small helpers build lines
 * and planes and compare results within a tight tolerance, while tables of named rows feed the
 * longer tests, each row traced by its name. Outputs are often preset to an odd value such as 9 or
 * (9, 9, 9), so that a refused operation can be seen to leave its target alone. The expected
 * numbers are simple enough to work out by hand, mostly against the plane z = 0 that a default
 * plane gives.
 */
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Prava.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "testkit/Zapis.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace RavanTests
{
using std::numbers::pi;

namespace
{
CToler const& kTol = CToler::gDefltTol;
// Much tighter than the default tolerance. It compares computed coordinates, and it also separates
// planes that the default tolerance still calls parallel.
const CToler kFina(1e-9, 1e-9, 1e-9, nullptr);

CPrava Prava(CTacka const& p, CVektor const& v)
{
    CPrava l;
    l.Set(p, v);
    return l;
}

// Drops the error code, so pass only vectors that span a plane. A bad pair would go unnoticed here
// and show up later as a puzzling failure.
CRavan Ravan(CTacka const& p, CVektor const& u, CVektor const& w)
{
    int err = 0;
    return CRavan(p, u, w, err);
}

// Returns an AssertionResult rather than a bool so that a failing EXPECT_TRUE prints both points.
testing::AssertionResult Blizu(CTacka const& p, CTacka const& q)
{
    if (p.IsEqual(q, kFina)) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "(" << p.GetX() << ", " << p.GetY() << ", " << p.GetZ() << ") is not (" << q.GetX() << ", "
           << q.GetY() << ", " << q.GetZ() << ")";
}

// Goes through points to reuse the comparison and message above; vectors are therefore compared by
// components, length included, not just by direction.
testing::AssertionResult Blizu(CVektor const& v, CVektor const& w)
{
    return Blizu(v.ToTacka(), w.ToTacka());
}

// The plane holds the point and has a normal parallel to n.
testing::AssertionResult Je(CRavan const& r, CTacka const& p, CVektor const& n)
{
    if (!r.PripadaTacka(p, kTol)) return testing::AssertionFailure() << "the point is off the plane";
    // Collinear is enough, so a normal pointing the opposite way passes too. The row built with
    // normal (0, 0, -5) relies on this when it expects (0, 0, 1). Tests that care about the sign
    // must look at GetNormal themselves.
    if (!r.GetNormal().Kolinearan(n, kTol)) return testing::AssertionFailure() << "another normal";
    return testing::AssertionSuccess();
}

TEST(Ravan, Constructors)
{
    // A default line is the x axis; the rows below depend on it, for example the point (4, 0, 0)
    // counts as lying on it.
    const CPrava x;
    const CPrava z = CPrava::zOsa;
    // Coefficients are a, b, c, d of ax + by + cz + d = 0, so these four mean the plane x = 3.
    const double koef[4] = {1, 0, 0, -3};
    struct
    {
        const char* name;
        // The constructor call is wrapped because each row uses a different overload; the int it
        // takes receives the error code.
        std::function<CRavan(int&)> gradi;
        int err;
        // For a sound plane: a point on it and its normal's direction.
        CTacka tacka = CTacka();
        // Rows that expect an error leave the point and normal at their defaults, and the loop
        // does not read them.
        CVektor normala = CVektor();
    } const slucajevi[] = {
        {"two points and a vector",
         [](int& e) { return CRavan(CTacka(1, 1, 1), CTacka(2, 1, 1), CVektor(0, 0, 3), e); }, 0,
         CTacka(5, 1, -2), CVektor(0, 1, 0)},
        {"two points and a vector along them",
         [](int& e) { return CRavan(CTacka(1, 1, 1), CTacka(2, 1, 1), CVektor(-3, 0, 0), e); }, 1},
        {"two equal points and a vector",
         [](int& e) { return CRavan(CTacka(1, 1, 1), CTacka(1, 1, 1), CVektor(0, 0, 3), e); }, 1},
        {"point and normal", [](int& e) { return CRavan(CTacka(0, 0, 2), CVektor(0, 0, -5), e); }, 0,
         CTacka(3, 4, 2), CVektor(0, 0, 1)},
        {"point and null normal", [](int& e) { return CRavan(CTacka(0, 0, 2), CVektor(), e); }, 1},
        {"point and line", [&](int& e) { return CRavan(CTacka(0, 3, 0), x, e); }, 0, CTacka(7, -1, 0),
         CVektor(0, 0, 1)},
        {"point on the line", [&](int& e) { return CRavan(CTacka(4, 0, 0), x, e); }, 1},
        {"vector and line", [&](int& e) { return CRavan(CVektor(0, 0, 1), x, e); }, 0, CTacka(7, 0, -1),
         CVektor(0, 1, 0)},
        {"vector along the line", [&](int& e) { return CRavan(CVektor(2, 0, 0), x, e); }, 1},
        {"null vector and line", [&](int& e) { return CRavan(CVektor(), x, e); }, 1},
        {"parallel lines", [&](int& e) { return CRavan(x, Prava(CTacka(0, 0, 4), CVektor(-1, 0, 0)), e); }, 0,
         CTacka(5, 0, 1), CVektor(0, 1, 0)},
        {"intersecting lines", [&](int& e) { return CRavan(z, Prava(CTacka(0, 1, 0), CVektor(0, 1, 0)), e); },
         0, CTacka(0, 5, 5), CVektor(1, 0, 0)},
        {"skew lines", [&](int& e) { return CRavan(x, Prava(CTacka(0, 1, 1), CVektor(0, 1, 0)), e); }, 1},
        {"the same line", [&](int& e) { return CRavan(x, Prava(CTacka(3, 0, 0), CVektor(1, 0, 0)), e); }, 1},
        {"coefficients", [](int& e) { return CRavan(0, 0, 2, -4, e); }, 0, CTacka(9, 9, 2), CVektor(0, 0, 1)},
        {"coefficients from an array", [&](int& e) { return CRavan(koef, e); }, 0, CTacka(3, 7, 7),
         CVektor(1, 0, 0)},
        {"null coefficients", [](int& e) { return CRavan(0, 0, 0, 1, e); }, 1},
        {"three points", [](int& e) { return CRavan(CTacka(0, 0, 1), CTacka(1, 0, 1), CTacka(0, 1, 1), e); },
         0, CTacka(4, 4, 1), CVektor(0, 0, 1)},
    };
    for (auto const& c : slucajevi)
    {
        SCOPED_TRACE(c.name);
        // Neither 0 nor 1, so a constructor that forgets to set the code fails in every row.
        int err = 9;
        const CRavan r = c.gradi(err);
        EXPECT_EQ(err, c.err);
        // After an error only the code is checked; nothing is assumed about the plane that comes
        // out.
        if (c.err == 0)
        {
            EXPECT_TRUE(Je(r, c.tacka, c.normala));
        }
    }

    // The intersecting lines give a plane whose origin is their common point.
    int err = 0;
    // The second line is given through (0, 1, 0), so taking that line's own point as the origin
    // would fail here.
    const CRavan r(z, Prava(CTacka(0, 1, 0), CVektor(0, 1, 0)), err);
    EXPECT_TRUE(Blizu(r.GetTacka(), CTacka(0, 0, 0)));

    // From a transformation: the plane z = 0 carried along.
    CTransform t;
    // Turning a quarter about x takes the normal (0, 0, 1) to (0, -1, 0), and the shift then moves
    // the plane to y = 2. The order matters: shifted first, z = 0 would slide along itself and end
    // up as y = 0 after the turn.
    t.Rotiraj(CTacka(0, 0, 0), CVektor(1, 0, 0), pi / 2);
    t.Transliraj(CVektor(0, 2, 0));
    EXPECT_TRUE(Je(CRavan(t), CTacka(4, 2, -3), CVektor(0, 1, 0)));
    // Je accepts either sign of the normal, so the direction is pinned separately.
    EXPECT_TRUE(Blizu(CRavan(t).GetNormal(), CVektor(0, -1, 0)));
}

TEST(Ravan, Coefficients)
{
    CRavan r;
    // 2z - 4 = 0 is the plane z = 2. GetKoef gives the coefficients scaled to a unit normal, hence
    // 1 and -2 instead of 2 and -4.
    EXPECT_TRUE(r.SetKoef(0, 0, 2, -4));
    double k[4];
    r.GetKoef(k);
    EXPECT_NEAR(k[0], 0, 1e-12);
    EXPECT_NEAR(k[1], 0, 1e-12);
    EXPECT_NEAR(k[2], 1, 1e-12);
    EXPECT_NEAR(k[3], -2, 1e-12);
    // With a, b and c all zero there is no normal, so the call is refused; the next check shows
    // that the plane is still z = 2.
    EXPECT_FALSE(r.SetKoef(0, 0, 0, 7));
    EXPECT_TRUE(r.PripadaTacka(CTacka(-3, 8, 2), kFina));

    int err = 0;
    // The plane x + y + z = 1. The vectors from the first point are (-1, 1, 0) and (-1, 0, 1),
    // whose cross product is (1, 1, 1), so the unit normal has 1/sqrt(3) in each component and d
    // is minus that. Swapping the last two points would flip all four signs.
    const CRavan kosa(CTacka(1, 0, 0), CTacka(0, 1, 0), CTacka(0, 0, 1), err);
    double a, b, c, d;
    kosa.GetKoef(a, b, c, d);
    const double s = 1 / std::sqrt(3.0);
    EXPECT_NEAR(a, s, 1e-12);
    EXPECT_NEAR(b, s, 1e-12);
    EXPECT_NEAR(c, s, 1e-12);
    EXPECT_NEAR(d, -s, 1e-12);

    CVektor u, w;
    // The spanning vectors are the differences from the first point, kept at their own length and
    // not made perpendicular.
    kosa.GetVektore(u, w);
    EXPECT_TRUE(Blizu(u, CVektor(-1, 1, 0)));
    EXPECT_TRUE(Blizu(w, CVektor(-1, 0, 1)));
}

TEST(Ravan, ComparisonsAndAngles)
{
    const CRavan xy;
    // The vectors are swapped, so the normal is (0, 0, -1), and the origin differs as well.
    // Equality must still hold, since it concerns the set of points and not the way the plane is
    // described.
    const CRavan obrnuta = Ravan(CTacka(5, 5, 0), CVektor(0, 1, 0), CVektor(1, 0, 0));
    const CRavan visa = Ravan(CTacka(0, 0, 1), CVektor(1, 0, 0), CVektor(0, 1, 0));
    const CRavan nagnuta = Ravan(CTacka(0, 0, 0), CVektor(1, 0, 0), CVektor(0, 1, 1));
    // Tilted by about 5e-5 radians: parallel by the default tolerance, but not by kFina.
    const CRavan malo = Ravan(CTacka(0, 0, 0), CVektor(1, 0, 0), CVektor(0, 1, 5e-5));
    EXPECT_TRUE(xy == obrnuta);
    EXPECT_TRUE(xy != visa);
    EXPECT_TRUE(xy.IsEqual(obrnuta, kTol));
    EXPECT_TRUE(xy.IsNotEqual(nagnuta, kTol));

    struct
    {
        const char* name;
        // A reference, so the planes named in the rows must outlive the table.
        CRavan const& druga;
        bool paralelne;
        double ugao;
    } const parovi[] = {
        {"opposite normals", obrnuta, true, 0},
        {"parallel, apart", visa, true, 0},
        {"tilted", nagnuta, false, pi / 4},
        {"within the vector tolerance", malo, true, 5e-5},
        {"perpendicular", CRavan::ravanyz, false, pi / 2},
    };
    for (auto const& c : parovi)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CRavan::Paralelne(xy, c.druga, kTol), c.paralelne);
        // Opposite normals give 0 and not pi, so the angle is the one between the planes
        // regardless of which way their normals point.
        EXPECT_NEAR(CRavan::UgaoDveRavni(xy, c.druga), c.ugao, 1e-9);
    }
    EXPECT_FALSE(CRavan::Paralelne(xy, malo, kFina));

    // The angle is measured from the plane, not from its normal: a perpendicular line gives pi/2.
    // Directions pointing below the plane give positive angles as well.
    EXPECT_NEAR(xy.UgaoSaPravom(Prava(CTacka(0, 0, 0), CVektor(1, 0, -1))), pi / 4, 1e-12);
    EXPECT_NEAR(xy.UgaoSaDuzi(CDuz(CTacka(0, 0, 0), CTacka(0, 0, -3))), pi / 2, 1e-12);
    EXPECT_NEAR(CVektor(1, 0, 1).UgaoSaRavni(xy), pi / 4, 1e-12);
    EXPECT_NEAR(CVektor(0, 0, -1).UgaoSaRavni(xy), pi / 2, 1e-12);
    EXPECT_TRUE(CVektor(3, -1, 0).PripadaRavni(xy, kTol));
    EXPECT_FALSE(CVektor(3, -1, 1).PripadaRavni(xy, kTol));
}

TEST(Ravan, Segments)
{
    const CRavan xy;
    // One segment lies in the plane, one runs from z = 2 to z = 5 without reaching it, and one
    // crosses it at (1, 1, 0).
    const CDuz u(CTacka(1, 1, 0), CTacka(3, 1, 0)), iznad(CTacka(0, 0, 2), CTacka(0, 0, 5)),
        kroz(CTacka(1, 1, -1), CTacka(1, 1, 3));
    EXPECT_TRUE(xy.PripadaDuz(u, kTol));
    EXPECT_FALSE(xy.PripadaDuz(kroz, kTol));
    // The distance is that of the nearer end.
    EXPECT_NEAR(xy.OdstojanjeDoDuzi(iznad), 2, 1e-12);
    CTacka p;
    EXPECT_TRUE(xy.PresekSaDuzi(kroz, p, kTol));
    EXPECT_TRUE(Blizu(p, CTacka(1, 1, 0)));
    // The line through this segment would meet the plane at the origin, but the segment stops
    // short of it, so there is no intersection.
    EXPECT_FALSE(xy.PresekSaDuzi(iznad, p, kTol));
    CDuz out;
    const CVektor dir(0, 1, 1);
    // Here 0 means success, unlike ProjekcijaTacke, which returns true. Each end slides along (0,
    // 1, 1) until z is 0: (1, 1, -1) goes up by one step to (1, 2, 0), and (1, 1, 3) goes back by
    // three to (1, -2, 0).
    EXPECT_EQ(xy.ProjekcijaDuzi(kroz, out, &dir, kTol), 0);
    EXPECT_TRUE(Blizu(out.GetTeme1(), CTacka(1, 2, 0)));
    EXPECT_TRUE(Blizu(out.GetTeme2(), CTacka(1, -2, 0)));
    const CVektor uRavni(1, 0, 0);
    // A direction lying in the plane can never carry a point onto it, which is reported as 1.
    EXPECT_EQ(xy.ProjekcijaDuzi(kroz, out, &uRavni, kTol), 1);
}

TEST(Ravan, ProjekcijaTackeIVektora)
{
    const CRavan xy;
    const CVektor kosi(0, 1, 1), uRavni(1, 0, 0), nula;
    struct
    {
        const char* name;
        // Null means project along the plane's normal. For (0, 1, 1) the point (1, 2, 3) moves
        // back three steps to (1, -1, 0).
        CVektor const* dir;
        bool ok;
        CTacka tacka;
    } const slucajevi[] = {
        {"along the normal", nullptr, true, CTacka(1, 2, 0)},
        {"along (0, 1, 1)", &kosi, true, CTacka(1, -1, 0)},
        {"along a direction in the plane", &uRavni, false, CTacka(9, 9, 9)},
        // Mended: a null direction moves nothing onto the plane; it is refused.
        {"along a null direction", &nula, false, CTacka(9, 9, 9)},
    };
    for (auto const& c : slucajevi)
    {
        SCOPED_TRACE(c.name);
        // Reset for each row, so the refused rows show that out was not written.
        CTacka out(9, 9, 9);
        EXPECT_EQ(xy.ProjekcijaTacke(CTacka(1, 2, 3), out, c.dir, kTol), c.ok);
        EXPECT_TRUE(Blizu(out, c.tacka));
    }

    // A vector's projection does not depend on where the plane lies.
    const CRavan z5 = Ravan(CTacka(0, 0, 5), CVektor(1, 0, 0), CVektor(0, 1, 0));
    CVektor v;
    EXPECT_TRUE(z5.ProjekcijaVektora(CVektor(1, 2, 3), v, nullptr, kTol));
    EXPECT_TRUE(Blizu(v, CVektor(1, 2, 0)));
    EXPECT_TRUE(z5.ProjekcijaVektora(CVektor(1, 2, 3), v, &kosi, kTol));
    EXPECT_TRUE(Blizu(v, CVektor(1, -1, 0)));
    // A value no projection here would give, to show that the refusal leaves v alone.
    v = CVektor(7, 7, 7);
    EXPECT_FALSE(z5.ProjekcijaVektora(CVektor(1, 2, 3), v, &uRavni, kTol));
    EXPECT_TRUE(Blizu(v, CVektor(7, 7, 7)));

    // The point is 2 below z = 5, so its mirror image is 2 above, at z = 7.
    EXPECT_TRUE(Blizu(z5.SimetricnaTacka(CTacka(1, 2, 3), kTol), CTacka(1, 2, 7)));
}

TEST(Ravan, Lines)
{
    const CRavan xy;
    struct
    {
        const char* name;
        CPrava prava;
        // The codes met here are 0 for a line in the plane, 1 for one parallel and apart, and 3
        // for one that crosses it.
        int odnos;
    } const odnosi[] = {
        {"the x axis", CPrava::xOsa, 0},
        {"z = 1 along x", Prava(CTacka(0, 0, 1), CVektor(1, 0, 0)), 1},
        {"the z axis", CPrava::zOsa, 3},
        {"slanted", Prava(CTacka(2, 3, 1), CVektor(1, 0, 1)), 3},
    };
    // Runs in step with the rows above. Only code 3 yields a point, so the first two entries are
    // the preset value; the slanted line goes back one step from (2, 3, 1) to (1, 3, 0).
    const CTacka preseci[] = {CTacka(9, 9, 9), CTacka(9, 9, 9), CTacka(0, 0, 0), CTacka(1, 3, 0)};
    // The bound is written out, so a new row needs a new entry in preseci and a larger limit.
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(odnosi[i].name);
        CTacka p(9, 9, 9), q(9, 9, 9);
        EXPECT_EQ(xy.OdnosSaPravom(odnosi[i].prava, p, kTol), odnosi[i].odnos);
        EXPECT_TRUE(Blizu(p, preseci[i]));
        // The same question asked from the line's side must give the same code and point.
        EXPECT_EQ(odnosi[i].prava.OdnosSaRavni(xy, q, kTol), odnosi[i].odnos);
        EXPECT_TRUE(Blizu(q, preseci[i]));
    }

    // Projections of lines: 0 done, 1 the direction lies in the plane, 2 the line becomes a point.
    const CVektor uRavni(0, 1, 0), duzPrave(2, 0, 2), kosi(0, 1, 1);
    // Along (0, 1, 1) its point (0, 0, 1) lands on (0, -1, 0), and its direction becomes (1, 0, 1)
    // - (0, 1, 1) = (1, -1, 0). The vector (2, 0, 2) runs along this line, so projecting with it
    // collapses the line to a point.
    const CPrava kosa = Prava(CTacka(0, 0, 1), CVektor(1, 0, 1));
    struct
    {
        const char* name;
        CPrava prava;
        CVektor const* dir;
        int kod;
        CTacka tacka = CTacka();
        CVektor smer = CVektor();
    } const projekcije[] = {
        {"the z axis along the normal", CPrava::zOsa, nullptr, 2},
        {"a slanted line along the normal", kosa, nullptr, 0, CTacka(0, 0, 0), CVektor(1, 0, 0)},
        {"along a direction in the plane", kosa, &uRavni, 1},
        {"along the line itself", kosa, &duzPrave, 2},
        {"along (0, 1, 1)", kosa, &kosi, 0, CTacka(0, -1, 0), CVektor(1, -1, 0)},
    };
    for (auto const& c : projekcije)
    {
        SCOPED_TRACE(c.name);
        CPrava out = Prava(CTacka(9, 9, 9), CVektor(0, 0, 1));
        EXPECT_EQ(xy.ProjekcijaPrave(c.prava, out, c.dir, kTol), c.kod);
        // Writes to the same out as the call before. With code 0 the checks below therefore see
        // this result; otherwise they show that neither call left a change.
        EXPECT_EQ(c.prava.ProjekcijaNaRavan(xy, out, c.dir, kTol), c.kod);
        if (c.kod == 0)
        {
            EXPECT_TRUE(out.PripadaTacka(c.tacka, kTol));
            EXPECT_TRUE(out.GetVektor().Istosmeran(c.smer, kTol));
        }
        else
            EXPECT_TRUE(out.IsEqual(Prava(CTacka(9, 9, 9), CVektor(0, 0, 1)), kFina));
    }

    double d = 7;
    // The z axis crosses the plane, so there is no single distance; the call returns false and d
    // keeps its 7.
    EXPECT_FALSE(CPrava::zOsa.OdstojanjeDoRavni(xy, d, kTol));
    EXPECT_EQ(d, 7);
    EXPECT_TRUE(Prava(CTacka(0, 0, -3), CVektor(1, 1, 0)).OdstojanjeDoRavni(xy, d, kTol));
    // The line lies at z = -3, but the distance carries no sign.
    EXPECT_NEAR(d, 3, 1e-12);
}

TEST(Ravan, PresekRavni)
{
    CPrava l;
    EXPECT_TRUE(CRavan::PresekRavni(CRavan::ravanxy, CRavan::ravanyz, l, kTol));
    EXPECT_TRUE(l.IsEqual(CPrava::yOsa, kTol));
    const CRavan visa = Ravan(CTacka(0, 0, 1), CVektor(1, 0, 0), CVektor(0, 1, 0));
    // Preset to a line that can be recognised, since parallel planes must leave the output alone.
    l = CPrava::zOsa;
    EXPECT_FALSE(CRavan::PresekRavni(CRavan::ravanxy, visa, l, kTol));
    EXPECT_TRUE(l.IsEqual(CPrava::zOsa, kFina));

    CRavan xy, xz = CRavan::ravanxz, r1 = visa;
    int err = 9;
    EXPECT_TRUE(CPrava(xy, xz, err).IsEqual(CPrava::xOsa, kTol));
    EXPECT_EQ(err, 0);
    // The line itself is discarded; only the error code for parallel planes matters.
    CPrava(xy, r1, err);
    EXPECT_EQ(err, 1);
}

TEST(Ravan, TransformationsAndCanonicalPosition)
{
    CTransform t;
    // Takes the given point to the origin, the first vector to +x, the second to the +y side and
    // the normal to +z. So (1, 2, 1), one step along the first vector, becomes (1, 0, 0), while
    // (2, 1, 1), one step along the normal, becomes (0, 0, 1).
    CRavan::GetTransformToKanonskiPolozaj(CTacka(1, 1, 1), CVektor(0, 1, 0), CVektor(0, 0, 1), t, kTol);
    struct
    {
        CTacka p, slika;
    } const kanon[] = {{CTacka(1, 2, 1), CTacka(1, 0, 0)},
                       {CTacka(1, 1, 2), CTacka(0, 1, 0)},
                       {CTacka(1, 1, 1), CTacka(0, 0, 0)},
                       {CTacka(2, 1, 1), CTacka(0, 0, 1)}};
    for (auto const& c : kanon)
    {
        CTacka q = c.p;
        q.Transformisi(t);
        EXPECT_TRUE(Blizu(q, c.slika));
    }
    // w need not be perpendicular to u; it only names the side of +y.
    CRavan::GetTransformToKanonskiPolozaj(CTacka(0, 0, 0), CVektor(2, 0, 0), CVektor(1, -1, 0), t, kTol);
    // w leans towards -y, so that side becomes +y. The distance stays 3 although u has length 2:
    // the vectors give directions only and do not scale.
    CTacka q(0, -3, 0);
    q.Transformisi(t);
    EXPECT_TRUE(Blizu(q, CTacka(0, 3, 0)));

    // A mirror in a plane turns orientation over.
    const CRavan kosa = Ravan(CTacka(0, 0, 1), CVektor(1, 0, 0), CVektor(0, 1, 1));
    CTransform s;
    s.Simetrija(kosa);
    EXPECT_LT(s.Determinanta(), 0);
    // Exactly -1 also means that the mirror does not change sizes.
    EXPECT_NEAR(s.Determinanta(), -1, 1e-12);
    CTransform sxy;
    sxy.Simetrija(CRavan());
    CTacka m(1, 2, 3);
    m.Transformisi(sxy);
    EXPECT_TRUE(Blizu(m, CTacka(1, 2, -3)));
    // The plane is y - z + 1 = 0, which mirrors the origin to (0, -1, 1). The single-point method
    // and the transformation below must agree on it.
    EXPECT_TRUE(Blizu(kosa.SimetricnaTacka(CTacka(0, 0, 0), kTol), CTacka(0, -1, 1)));
    CTacka k(0, 0, 0);
    k.Transformisi(s);
    EXPECT_TRUE(Blizu(k, CTacka(0, -1, 1)));

    // The plane-to-world map of a plane.
    const CRavan r = Ravan(CTacka(1, 2, 3), CVektor(0, 1, 0), CVektor(0, 0, 1));
    // Works the opposite way to the canonical transform: plane coordinates go to world ones. The
    // origin lands on (1, 2, 3), x follows the first vector and z follows the normal, here (1, 0,
    // 0).
    const CTransform uSvet(r);
    CTacka a(0, 0, 0), b(1, 0, 0), c(0, 0, 1);
    a.Transformisi(uSvet), b.Transformisi(uSvet), c.Transformisi(uSvet);
    EXPECT_TRUE(Blizu(a, CTacka(1, 2, 3)));
    EXPECT_TRUE(Blizu(b, CTacka(1, 3, 3)));
    EXPECT_TRUE(Blizu(c, CTacka(2, 2, 3)));

    CRavan p;
    CTransform pomak;
    // Turns the normal from z to x, and the shift then gives x = 4. As above, shifting first would
    // lose the 4.
    pomak.Rotiraj(CTacka(0, 0, 0), CVektor(0, 1, 0), pi / 2);
    pomak.Transliraj(CVektor(4, 0, 0));
    p.Transformisi(pomak);
    EXPECT_TRUE(Je(p, CTacka(4, 7, -2), CVektor(1, 0, 0)));
}

TEST(Ravan, PrintajSe)
{
    // The log is shared by the whole test program, so it is emptied before counting and again at
    // the end.
    os::ClearMessageBoxLog();
    const CRavan r = Ravan(CTacka(1, 2.5, -3), CVektor(0, 1, 0), CVektor(0, 0, 2));
    // With no caption given, the box falls back to "Ravan".
    r.PrintajSe(nullptr);
    r.PrintajSe(L"Presek");
    auto const& log = os::MessageBoxLog();
    // An ASSERT, because the lines below index into the log.
    ASSERT_EQ(log.size(), 2u);
    // The vectors are printed as stored: the second keeps its length 2.
    EXPECT_EQ(log[0].text, L"T:(1,2.5,-3)  V1:(0,1,0)  V2:(0,0,2)");
    EXPECT_EQ(log[0].caption, L"Ravan");
    EXPECT_EQ(log[0].type, MB_OK);
    EXPECT_EQ(log[1].caption, L"Presek");
    os::ClearMessageBoxLog();
}

TEST(Ravan, Filer)
{
    const CRavan r = Ravan(CTacka(1, 2, 3), CVektor(0, 1, 0), CVektor(0, 0, -2));
    // The record is the version 1, then the origin and the two vectors as three doubles each.
    const std::string zapis = CZapis().I(1).D(1).D(2).D(3).D(0).D(1).D(0).D(0).D(0).D(-2).Bajtovi();
    EXPECT_EQ(Slika([&](AFiler& f) { r.ToFiler(f); }), zapis);
    // Both formats give the same bytes for a plane.
    EXPECT_EQ(Slika([&](AFiler& f) { r.ToFiler2005(f); }), zapis);

    CRavan q;
    CUcitanFiler f(zapis);
    EXPECT_EQ(q.FromFiler(f), 1);
    CVektor u, w;
    q.GetVektore(u, w);
    EXPECT_TRUE(Blizu(q.GetTacka(), CTacka(1, 2, 3)));
    EXPECT_TRUE(Blizu(u, CVektor(0, 1, 0)));
    EXPECT_TRUE(Blizu(w, CVektor(0, 0, -2)));

    // Collinear or null axes are refused and the plane stays.
    for (std::string const& los : {CZapis().I(1).D(0).D(0).D(0).D(1).D(0).D(0).D(-2).D(0).D(0).Bajtovi(),
                                   CZapis().I(1).D(0).D(0).D(0).D(0).D(0).D(0).D(0).D(1).D(0).Bajtovi()})
    {
        // Each bad record has its origin at (0, 0, 0), while q still holds (1, 2, 3) from the good
        // read, so even a partial assignment would show.
        CUcitanFiler g(los);
        EXPECT_EQ(q.FromFiler(g), 0);
        q.GetVektore(u, w);
        EXPECT_TRUE(Blizu(q.GetTacka(), CTacka(1, 2, 3)));
        EXPECT_TRUE(Blizu(u, CVektor(0, 1, 0)));
        EXPECT_TRUE(Blizu(w, CVektor(0, 0, -2)));
    }
}
} // namespace

} // namespace RavanTests
