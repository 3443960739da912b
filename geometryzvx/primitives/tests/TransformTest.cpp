/*
 * Checks the 3D and 2D transformations by applying them to points whose images are worked out by
 * hand, and by comparing whole matrices. Slika gives the image of a point and Opsta a general
 * transformation, used both as a starting value that must be kept or fully overwritten and as the
 * expected result. Some tests go through state shared with the host, such as the UCS, the view,
 * the command line text and the message box answers, and put it back or clear it themselves.
 */
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "testkit/Zapis.h"
#include "host/Arx.h"
#include "host/CoordSystems.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace TransformTests
{
using std::numbers::pi;

namespace
{
// Far tighter than the default tolerance of 1e-4 used by operator==, which would let an error of
// 5e-5 pass.
const CToler kFina(1e-9, 1e-9, 1e-9, nullptr);
const CVektor kSvet[3] = {CVektor(1, 0, 0), CVektor(0, 1, 0), CVektor(0, 0, 1)};

// Takes the point by value, so the caller's stays unchanged. Inside this namespace the name hides
// a global Slika that returns the bytes of a record, which is why the record test writes ::Slika.
CTacka Slika(CTransform const& t, CTacka p)
{
    p.Transformisi(t);
    return p;
}

CTacka2d Slika(CTransform2d const& t, CTacka2d p)
{
    p.Transformisi(t);
    return p;
}

// Rotation, scaling and translation together, so that a lost or misplaced entry shows.
CTransform Opsta()
{
    // Builds a new object on each call with the same result, so a test may change one and compare
    // it with another. The scale of 1.5 is the one factor on lengths, which gives the determinant
    // 1.5 cubed.
    CTransform t;
    t.Rotiraj(CTacka(1, 2, 3), CVektor(1, -1, 2), 0.8);
    t.Skaliraj(CTacka(-1, 0, 4), 1.5);
    t.Transliraj(CVektor(7, 8, 9));
    return t;
}

// Each call acts after the ones before it.
TEST(Transform, CompositionFollowsTheCallOrder)
{
    const CTacka o;
    const CVektor z(0, 0, 1);
    // Each case builds from the identity and moves one point. Scaling by 3 about (1, 1, 1), for
    // example, takes (2, 1, 0), which is (1, 0, -1) from the centre, to (1 + 3, 1, 1 - 3) = (4, 1,
    // -2). For a turn about an axis parallel to z, the height of the axis point has no effect.
    const struct
    {
        const char* name;
        std::function<void(CTransform&)> build;
        CTacka from, to;
    } cases[] = {
        {"rotate, then translate",
         [&](CTransform& t)
         {
             // (1, 0, 0) turns to (0, 1, 0) and then moves to (1, 1, 0). The next case swaps the
             // two calls: (2, 0, 0), then (0, 2, 0).
             t.Rotiraj(o, z, pi / 2);
             t.Transliraj(CVektor(1, 0, 0));
         },
         CTacka(1, 0, 0), CTacka(1, 1, 0)},
        {"translate, then rotate",
         [&](CTransform& t)
         {
             t.Transliraj(CVektor(1, 0, 0));
             t.Rotiraj(o, z, pi / 2);
         },
         CTacka(1, 0, 0), CTacka(0, 2, 0)},
        {"rotate about an axis off the origin", [&](CTransform& t) { t.Rotiraj(CTacka(1, 1, 5), z, pi); },
         CTacka(0, 0, 0), CTacka(2, 2, 0)},
        {"scale about a point", [&](CTransform& t) { t.Skaliraj(CTacka(1, 1, 1), 3); }, CTacka(2, 1, 0),
         CTacka(4, 1, -2)},
        {"reflect through a point", [&](CTransform& t) { t.Simetrija(CTacka(1, 2, 3)); }, CTacka(0, 0, 0),
         CTacka(2, 4, 6)},
        {"add a transformation",
         [&](CTransform& t)
         {
             // The added transformation acts last, like a direct call: (1, 0, 0) moves to (2, 0,
             // 0) and turns to (0, 2, 0). Put in front instead, it would give (1, 1, 0).
             CTransform r;
             r.Rotiraj(o, z, pi / 2);
             t.Transliraj(CVektor(1, 0, 0));
             t.DodajTransform(r);
         },
         CTacka(1, 0, 0), CTacka(0, 2, 0)},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTransform t;
        c.build(t);
        EXPECT_TRUE(Slika(t, c.from).IsEqual(c.to, kFina));
    }

    // Added to the identity, a transformation stays itself.
    CTransform t;
    t.DodajTransform(Opsta());
    EXPECT_TRUE(t.IsEqual(Opsta(), kFina));

    const CTacka2d o2;
    const struct
    {
        const char* name;
        std::function<void(CTransform2d&)> build;
        CTacka2d from, to;
    } cases2[] = {
        {"rotate, then translate",
         [&](CTransform2d& t)
         {
             t.Rotiraj(o2, pi / 2);
             t.Transliraj(CVektor2d(1, 0));
         },
         CTacka2d(1, 0), CTacka2d(1, 1)},
        {"translate, then rotate",
         [&](CTransform2d& t)
         {
             t.Transliraj(CVektor2d(1, 0));
             t.Rotiraj(o2, pi / 2);
         },
         CTacka2d(1, 0), CTacka2d(0, 2)},
        {"reflect through a point", [&](CTransform2d& t) { t.Simetrija(CTacka2d(1, 1)); }, CTacka2d(3, 4),
         CTacka2d(-1, -2)},
        {"scale about a point", [&](CTransform2d& t) { t.Skaliraj(CTacka2d(1, 1), 2); }, CTacka2d(3, 4),
         CTacka2d(5, 7)},
        {"add a transformation",
         [&](CTransform2d& t)
         {
             // The origin moves to (0, 1), and half a turn about (1, 0) takes that to (2, -1). In
             // the opposite order the result would be (2, 1).
             CTransform2d r;
             r.Rotiraj(CTacka2d(1, 0), pi);
             t.Transliraj(CVektor2d(0, 1));
             t.DodajTransform(r);
         },
         CTacka2d(0, 0), CTacka2d(2, -1)},
    };
    for (auto const& c : cases2)
    {
        SCOPED_TRACE(c.name);
        CTransform2d t;
        c.build(t);
        EXPECT_TRUE(Slika(t, c.from).IsEqual(c.to, kFina));
    }
}

TEST(Transform, VectorsTakeTheLinearPartOnly)
{
    CTransform t;
    // The axis is off the origin, so the rotation itself brings a translation. The point (1, 0, 0)
    // would land at (20, 1, 0), but a vector must ignore both shifts and just turn to (0, 1, 0).
    t.Rotiraj(CTacka(5, 5, 5), CVektor(0, 0, 1), pi / 2);
    t.Transliraj(CVektor(10, 0, 0));
    CVektor v(1, 0, 0);
    v.Transformisi(t);
    EXPECT_TRUE(v.IsEqual(CVektor(0, 1, 0), kFina));
    CTransform2d t2(t);
    CVektor2d v2(1, 0);
    v2.Transformisi(t2);
    EXPECT_TRUE(v2.IsEqual(CVektor2d(0, 1), kFina));

    // Tilted out of the plane of v and w.
    CVektor out(9, 9, 9);
    // The first vector turns by the angle about the part of the third argument perpendicular to
    // it: x about y by pi/2 gives -z.
    EXPECT_EQ(1, CVektor::GetVektorIzRavniPodUglom(CVektor(1, 0, 0), out, CVektor(0, 1, 0), pi / 2, kFina));
    EXPECT_TRUE(out.IsEqual(CVektor(0, 0, -1), kFina));
    CVektor v3(2, 0, 0);
    // Input and output are the same object, so the input must be read before the output is
    // written. Just the y part of (1, 1, 0) counts as the axis, so the result keeps the length 2
    // and has no y: (sqrt(2), 0, -sqrt(2)).
    EXPECT_EQ(1, CVektor::GetVektorIzRavniPodUglom(v3, v3, CVektor(1, 1, 0), pi / 4, kFina));
    EXPECT_TRUE(v3.IsEqual(CVektor(std::sqrt(2.0), 0, -std::sqrt(2.0)), kFina));
    // Parallel vectors, even opposite ones, span no plane: the answer is 0 and the output keeps
    // the earlier result.
    EXPECT_EQ(0, CVektor::GetVektorIzRavniPodUglom(CVektor(1, 0, 0), out, CVektor(-3, 0, 0), 1, kFina));
    EXPECT_TRUE(out.IsEqual(CVektor(0, 0, -1), kFina));

    // A turn about z leaves the z axis in place, so it does not count, whatever its angle; a
    // quarter turn about x lays z along y and does.
    CTransform rz, rx;
    rz.Rotiraj(CTacka(), CVektor(0, 0, 1), 1.0);
    rx.Rotiraj(CTacka(), CVektor(1, 0, 0), pi / 2);
    EXPECT_FALSE(rz.DaLiRotiraZ(CToler::gDefltTol));
    EXPECT_TRUE(rx.DaLiRotiraZ(CToler::gDefltTol));
    CTransform okret;
    okret.Simetrija(CTacka(3, 3, 3)); // z reversed is still along z
    EXPECT_FALSE(okret.DaLiRotiraZ(CToler::gDefltTol));
}

TEST(Transform, ChangesOfCoordinateSystem)
{
    CTransform t;
    // The arguments are the axes and origin of the first system, then of the second. The point at
    // the second origin gets the coordinates (0, 0, 0).
    ASSERT_TRUE(t.PrevediSistemUSistem(kSvet, CTacka(), kSvet, CTacka(5, 0, 0)));
    EXPECT_TRUE(Slika(t, CTacka(5, 0, 0)).IsEqual(CTacka(), kFina));

    // A tilted system at (1, 2, 3): world points go to their coordinates in it and back.
    const CVektor ose[3] = {CVektor(0, 1, 0), CVektor(0, 0, 1), CVektor(1, 0, 0)};
    const CTacka o(1, 2, 3);
    CTransform uSistem;
    ASSERT_TRUE(uSistem.PrevediSistemUSistem(kSvet, CTacka(), ose, o));
    // From the origin, (4, 7, 5) - (1, 2, 3) = (3, 5, 2). Its products with the axes y, z and x,
    // in that order, are 5, 2 and 3.
    EXPECT_TRUE(Slika(uSistem, CTacka(4, 7, 5)).IsEqual(CTacka(5, 2, 3), kFina));
    CTransform konverzija;
    ASSERT_TRUE(konverzija.DodajKonverzijuBazeUBazu(kSvet, CTacka(), ose, o));
    EXPECT_TRUE(konverzija.IsEqual(uSistem, kFina));
    CTransform nazad;
    ASSERT_TRUE(nazad.PrevediSistemUSistem(ose, o, kSvet, CTacka()));
    EXPECT_TRUE(Slika(nazad, CTacka(5, 2, 3)).IsEqual(CTacka(4, 7, 5), kFina));

    // A degenerate system changes nothing, whichever of the two it is.
    const CVektor losa[3] = {CVektor(1, 0, 0), CVektor(1, 0, 0), CVektor(0, 0, 1)};
    // Not the world origin, so an origin applied before the axes are found degenerate would show
    // in the result.
    const CTacka lo(1, 1, 1);
    // Orthogonal axes too short for the determinant, an axis not a number, an origin at
    // infinity: degenerate as well, though the axes of the first two are orthogonal.
    const CVektor kratke[3] = {CVektor(1e-4, 0, 0), CVektor(0, 1e-4, 0), CVektor(0, 0, 1e-4)};
    const CVektor nan[3] = {CVektor(std::nan(""), 0, 0), CVektor(0, 1, 0), CVektor(0, 0, 1)};
    const CTacka daleko(std::numeric_limits<double>::infinity(), 0, 0);
    // Both methods have the same signature, so a pointer to member lets one loop run them with the
    // bad system on either side. The axis pointers refer to the arrays above, which outlive the
    // table.
    const struct
    {
        const char* ime;
        bool (CTransform::*f)(CVektor const* const, CTacka, CVektor const* const, CTacka);
        CVektor const* ose1;
        CTacka o1;
        CVektor const* ose2;
        CTacka o2;
    } losi[] = {
        {"into a degenerate system", &CTransform::PrevediSistemUSistem, kSvet, CTacka(), losa, lo},
        {"from a degenerate system", &CTransform::PrevediSistemUSistem, losa, lo, ose, o},
        {"conversion from a degenerate base", &CTransform::DodajKonverzijuBazeUBazu, losa, lo, kSvet,
         CTacka()},
        {"conversion to a degenerate base", &CTransform::DodajKonverzijuBazeUBazu, ose, o, losa, lo},
        {"into a system of short axes", &CTransform::PrevediSistemUSistem, kSvet, CTacka(), kratke, lo},
        {"from a system of short axes", &CTransform::PrevediSistemUSistem, kratke, lo, ose, o},
        {"into a system with an axis not a number", &CTransform::PrevediSistemUSistem, kSvet, CTacka(), nan,
         lo},
        {"into a system at infinity", &CTransform::PrevediSistemUSistem, kSvet, CTacka(), kSvet, daleko},
        {"from a system at infinity", &CTransform::PrevediSistemUSistem, kSvet, daleko, ose, o},
    };
    for (auto const& c : losi)
    {
        // Starting from a general matrix rather than the identity also catches a failure that
        // resets the transformation or writes just a part of it.
        CTransform ista = Opsta();
        EXPECT_FALSE((ista.*c.f)(c.ose1, c.o1, c.ose2, c.o2)) << c.ime;
        EXPECT_TRUE(ista.IsEqual(Opsta(), kFina)) << c.ime;
    }

    const CVektor2d svet2[2] = {CVektor2d(1, 0), CVektor2d(0, 1)};
    const CVektor2d ose2[2] = {CVektor2d(0, 1), CVektor2d(-1, 0)};
    CTransform2d t2;
    // In the plane, (2, 1) is (0, 1) from the origin (2, 0), which is exactly the first axis: its
    // coordinates are (1, 0).
    ASSERT_TRUE(t2.PrevediSistemUSistem(svet2, CTacka2d(), ose2, CTacka2d(2, 0)));
    EXPECT_TRUE(Slika(t2, CTacka2d(2, 1)).IsEqual(CTacka2d(1, 0), kFina));
    const CVektor2d losa2[2] = {CVektor2d(1, 1), CVektor2d(2, 2)};
    CTransform2d ista2 = t2;
    EXPECT_FALSE(ista2.PrevediSistemUSistem(svet2, CTacka2d(), losa2, CTacka2d()));
    EXPECT_TRUE(ista2.IsEqual(t2, kFina));
    EXPECT_FALSE(ista2.PrevediSistemUSistem(losa2, CTacka2d(), ose2, CTacka2d(2, 0)));
    EXPECT_TRUE(ista2.IsEqual(t2, kFina));
}

// Puts the host's UCS and view back to the world when a test ends.
struct SSvetskiSistemi
{
    // Done in a destructor so that it also happens when a failed ASSERT leaves the test early.
    // Both matrices are global in the host, and a leftover one would change what later tests see.
    ~SSvetskiSistemi()
    {
        host::SetViewMatrix(AcGeMatrix3d());
        host::SetUcsMatrix(AcGeMatrix3d());
    }
};

TEST(Transform, HostCoordinateSystems)
{
    // Declared before the first change to the host; it is needed just for its destructor.
    SSvetskiSistemi vrati;
    CVektor ose[3];
    CTacka o(9, 9, 9);
    CTransform prikaz = Opsta();
    // With the view still at the world, the call must overwrite everything it is given: the axes,
    // the origin (9, 9, 9) and the general matrix it is called on, which becomes the identity.
    prikaz.DajKoordSistemPrikaza(ose, o);
    EXPECT_TRUE(prikaz.IsEqual(CTransform(), kFina));
    EXPECT_TRUE(o.IsEqual(CTacka(), kFina));
    for (int j = 0; j < 3; ++j)
        EXPECT_TRUE(ose[j].IsEqual(kSvet[j], kFina)) << j;
    EXPECT_TRUE(CTransform::GetConvert2dTo3d() == CTransform());

    // A view looking down x from (0, 0, 10), and a UCS turned about z and moved.
    AcGeMatrix3d view;
    // The columns hold the system: the view's x axis is (0, 1, 0), its y axis (0, 0, 1), its z
    // axis (1, 0, 0), and the last column is the origin. The loop leaves the fourth row as the
    // default identity has it.
    const double dcs[3][4] = {{0, 0, 1, 0}, {1, 0, 0, 0}, {0, 1, 0, 10}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            view.entry[r][c] = dcs[r][c];
    host::SetViewMatrix(view);
    CTransform ucs;
    ucs.Rotiraj(CTacka(), CVektor(0, 0, 1), 0.5);
    ucs.Transliraj(CVektor(3, 4, 0));
    host::SetUcsMatrix(ucs.GetAcGeMatrix3d());

    prikaz.DajKoordSistemPrikaza(ose, o);
    EXPECT_TRUE(o.IsEqual(CTacka(0, 0, 10), kFina));
    EXPECT_TRUE(ose[0].IsEqual(CVektor(0, 1, 0), kFina));
    EXPECT_TRUE(ose[2].IsEqual(CVektor(1, 0, 0), kFina));
    // From the view's origin (1, 2, 13) is (1, 2, 3); along the view's axes, that is world y, z
    // and x, it reads (2, 3, 1).
    EXPECT_TRUE(Slika(prikaz, CTacka(1, 2, 13)).IsEqual(CTacka(2, 3, 1), kFina));

    // The two SetTo calls replace the matrix instead of adding to it: neither Opsta nor, in the
    // second call, the first conversion may remain. The second result must undo the UCS matrix.
    CTransform u = Opsta();
    u.SetToConvert2dTo3d();
    EXPECT_TRUE(u.IsEqual(ucs, kFina));
    u.SetToConvert3dTo2d();
    EXPECT_TRUE(Slika(u, Slika(ucs, CTacka(1, 2, 3))).IsEqual(CTacka(1, 2, 3), kFina));
    EXPECT_TRUE(CTransform::GetConvert3dTo2d().IsEqual(u, kFina));
    EXPECT_TRUE(CTransform::GetConvert2dTo3d().IsEqual(ucs, kFina));
}

TEST(Transform, InversionNullAndComparison)
{
    CTransform t = Opsta();
    ASSERT_TRUE(t.Invertibilna());
    ASSERT_TRUE(t.InvertujTransformaciju());
    EXPECT_TRUE(Slika(t, Slika(Opsta(), CTacka(1, 2, 3))).IsEqual(CTacka(1, 2, 3), kFina));

    // A singular transformation stays as it is.
    CTransform ravna;
    ravna.Skaliraj(CTacka(), 2);
    // Every point now gets z = 4, whatever its own z was. That height can't be recovered, so there
    // is no inverse.
    ravna.SetKoef(2, 2, 0);
    ravna.SetKoef(2, 3, 4);
    const CTransform pre = ravna;
    EXPECT_FALSE(ravna.Invertibilna());
    EXPECT_FALSE(ravna.InvertujTransformaciju());
    EXPECT_TRUE(ravna.IsEqual(pre, kFina));

    t = Opsta();
    // A null transformation has zeros everywhere except the last diagonal entry, which stays 1.
    // IsNull must allow for that 1, and there is no inverse.
    t.SetNull();
    EXPECT_TRUE(t.IsNull());
    EXPECT_EQ(t.GetKoef(3, 3), 1);
    EXPECT_FALSE(t.InvertujTransformaciju());
    EXPECT_TRUE(t.IsNull());
    // Comparisons with NaN are false, so neither check may take a failed comparison for a yes: a
    // matrix with one such entry is not null and not invertible.
    t.SetKoef(1, 2, std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(t.IsNull());
    EXPECT_FALSE(t.Invertibilna());
    t.SetKoef(1, 2, 0);
    // IsNull uses no tolerance: even 1e-300 in one entry is enough. The NaN had to be cleared
    // first, or it would have decided the answer.
    t.SetKoef(0, 3, 1e-300);
    EXPECT_FALSE(t.IsNull());

    CTransform2d t2;
    t2.Rotiraj(CTacka2d(1, 2), 0.3);
    // The determinant is 0.01 squared, 1e-4, so the limit for a singular matrix must lie below
    // that.
    t2.Skaliraj(CTacka2d(), 0.01); // small, yet regular
    const CTransform2d t2pre = t2;
    ASSERT_TRUE(t2.Invertibilna());
    ASSERT_TRUE(t2.InvertujTransformaciju());
    EXPECT_TRUE(Slika(t2, Slika(t2pre, CTacka2d(5, 6))).IsEqual(CTacka2d(5, 6), kFina));
    CTransform2d ravna2;
    ravna2.SetKoef(1, 1, 0);
    EXPECT_FALSE(ravna2.Invertibilna());
    EXPECT_FALSE(ravna2.InvertujTransformaciju());
    EXPECT_EQ(ravna2.GetKoef(1, 1), 0);
    EXPECT_EQ(ravna2.GetKoef(0, 0), 1);

    CTransform a, b;
    b.Transliraj(CVektor(5e-5, 0, 0));
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a.IsEqual(b, kFina));
    EXPECT_TRUE(a.IsNotEqual(b, kFina));
    // Adds to the shift already there: 5e-5 + 1e-4 = 1.5e-4, now beyond the default tolerance of
    // 1e-4.
    b.Transliraj(CVektor(1e-4, 0, 0));
    EXPECT_TRUE(a != b);
    CTransform2d a2, b2;
    b2.Transliraj(CVektor2d(0, 5e-5));
    EXPECT_TRUE(a2 == b2);
    EXPECT_TRUE(a2.IsNotEqual(b2, kFina));
    EXPECT_DOUBLE_EQ(Opsta().GetScale(), 1.5);
    EXPECT_NEAR(Opsta().Determinanta(), 1.5 * 1.5 * 1.5, 1e-12);
}

TEST(Transform, BetweenTwoAndThreeDimensions)
{
    CTransform t3 = Opsta();
    // The translation moves from column 3 to column 2 and the z row and column are dropped. The
    // values are copied, not computed, so exact comparison is right.
    const CTransform2d t2(t3);
    EXPECT_EQ(t2.GetKoef(0, 2), t3.GetKoef(0, 3));
    EXPECT_EQ(t2.GetKoef(1, 0), t3.GetKoef(1, 0));
    EXPECT_EQ(t2.GetKoef(2, 2), 1);
    // Back in space, z passes through unchanged: its row is that of the identity and it adds
    // nothing to x or y. What the first conversion dropped does not return.
    const CTransform ravan(t2);
    EXPECT_EQ(ravan.GetKoef(2, 3), 0);
    EXPECT_EQ(ravan.GetKoef(2, 2), 1);
    EXPECT_EQ(ravan.GetKoef(0, 3), t3.GetKoef(0, 3));
    EXPECT_EQ(ravan.GetKoef(0, 2), 0);

    // Set replaces the XY part only.
    CTransform2d r;
    r.Rotiraj(CTacka2d(), pi / 2);
    t3.Set(r);
    EXPECT_EQ(t3.GetKoef(2, 3), Opsta().GetKoef(2, 3));
    // The point turns to (0, 1) in the plane and its z just gains the kept offset, so neither the
    // tilt nor the scale of the earlier matrix reaches z any more.
    EXPECT_TRUE(Slika(t3, CTacka(1, 0, 5)).IsEqual(CTacka(0, 1, 5 + Opsta().GetKoef(2, 3)), kFina));
}

TEST(Transform, DumpOnTheCommandLine)
{
    // The output gathers in one buffer shared by the whole program, so it is cleared before each
    // dump and after the last.
    host::ClearCommandLineOutput();
    // The number is the depth of indentation, two spaces at 1 and none at 0, and a null name
    // prints as Tr.
    CTransform().Dump(1, nullptr);
    EXPECT_EQ(host::CommandLineOutput(), L"  Tr[0]: 1 0 0 0 \n"
                                         L"  Tr[1]: 0 1 0 0 \n"
                                         L"  Tr[2]: 0 0 1 0 \n"
                                         L"  Tr[3]: 0 0 0 1 \n");
    host::ClearCommandLineOutput();
    CTransform t;
    t.Transliraj(CVektor(2.5, -0.125, 0));
    t.Dump(0, L"M");
    EXPECT_EQ(host::CommandLineOutput().substr(0, 20), L"M[0]: 1 0 0 2.5 \nM[1");
    EXPECT_NE(host::CommandLineOutput().find(L"M[1]: 0 1 0 -0.125 \n"), std::wstring::npos);
    host::ClearCommandLineOutput();
}

TEST(Transform, Records)
{
    const CTransform t = Opsta();
    // The transformation's record is its own version number, 1, followed by the record of the
    // matrix inside it. Writing the matrix alone supplies the second part for the comparison.
    CMatrica m(t.GetAcGeMatrix3d());
    const std::string matrica = ::Slika([&](AFiler& f) { m.ToFiler(f); });
    const std::string slika = ::Slika([&](AFiler& f) { EXPECT_EQ(1, t.ToFiler(f)); });
    EXPECT_EQ(slika, CZapis().I(1).Bajtovi() + matrica);
    EXPECT_EQ(::Slika([&](AFiler& f) { t.ToFiler2005(f); }), slika);
    CTransform procitana;
    CUcitanFiler f(slika);
    ASSERT_EQ(1, procitana.FromFiler(f));
    EXPECT_TRUE(procitana.IsEqual(t, kFina));

    CTransform2d t2(t);
    const std::string slika2 = ::Slika([&](AFiler& f) { EXPECT_EQ(1, t2.ToFiler(f)); });
    // Two 4-byte values and six doubles, 56 bytes: the upper two rows of the 3 by 3 matrix. The
    // last row is not stored.
    EXPECT_EQ(slika2.size(), 4u + 4u + 6 * 8u);
    {
        // Lives until the end of this block; the record in the plane must come out byte for byte
        // the same while it exists.
        CPrebacivacFileraNaFormat2005 format2005;
        EXPECT_EQ(::Slika([&](AFiler& f) { t2.ToFiler(f); }), slika2);
    }
    CTransform2d procitana2;
    CUcitanFiler f2(slika2);
    ASSERT_EQ(1, procitana2.FromFiler(f2));
    EXPECT_TRUE(procitana2.IsEqual(t2, kFina));

    // An unknown version of the outer record leaves the transformation as it was.
    os::PushMessageBoxAnswer(IDYES);
    os::PushMessageBoxAnswer(IDYES);
    CUcitanFiler v2(CZapis().I(2).Bajtovi() + matrica);
    CTransform ista;
    EXPECT_EQ(0, ista.FromFiler(v2));
    EXPECT_TRUE(ista == CTransform());
    // Cuts off the four bytes of the version and puts 2 in their place; the rest of the record
    // stays valid, so the version alone causes the refusal.
    CUcitanFiler v2d(CZapis().I(2).Bajtovi() + slika2.substr(4));
    CTransform2d ista2;
    EXPECT_EQ(0, ista2.FromFiler(v2d));
    EXPECT_TRUE(ista2 == CTransform2d());
    os::ClearMessageBoxLog();

    // Drawings: the class version, then the matrix's own record.
    AcDbDwgFiler dwg;
    ASSERT_EQ(Acad::eOk, t.WriteToDWG(&dwg));
    // Two 16-bit versions and twelve doubles, 100 bytes: the upper three rows of the matrix, four
    // entries each.
    EXPECT_EQ(dwg.bytes().size(), 2u + 2u + 12 * 8u);
    {
        CPrebacivacFileraNaFormat2005 format2005;
        AcDbDwgFiler old;
        ASSERT_EQ(Acad::eOk, t.WriteToDWG(&old));
        EXPECT_EQ(old.bytes(), dwg.bytes());
    }
    AcDbDwgFiler dwgIn(dwg.bytes());
    ASSERT_EQ(Acad::eOk, procitana.ReadFromDWG(&dwgIn));
    EXPECT_TRUE(procitana.IsEqual(t, kFina));
    AcDbDxfFiler dxf;
    ASSERT_EQ(Acad::eOk, t.WriteToDXF(&dxf));
    // The same two versions and twelve entries, one group each. Group code 70 stands for a 16-bit
    // integer.
    ASSERT_EQ(dxf.groups().size(), 14u);
    EXPECT_EQ(dxf.groups()[1].code, 70);
    AcDbDxfFiler dxfIn(dxf.groups());
    CTransform izDxf;
    ASSERT_EQ(Acad::eOk, izDxf.ReadFromDXF(&dxfIn));
    EXPECT_TRUE(izDxf.IsEqual(t, kFina));

    // An unknown class version of either record answers 301 and reads nothing.
    for (size_t at : {0u, 2u})
    {
        // A fresh copy for each offset. The two versions begin at bytes 0 and 2, so each pass
        // spoils one and leaves the other valid; a bad inner version must refuse the whole record
        // too.
        std::vector<BYTE> bytes = dwg.bytes();
        bytes[at] = 2;
        AcDbDwgFiler in(bytes);
        CTransform ista3;
        EXPECT_EQ(Acad::eMakeMeProxy, ista3.ReadFromDWG(&in)) << at;
        EXPECT_TRUE(ista3 == CTransform());
    }
    std::vector<AcDbDxfFiler::SGroup> groups = dxf.groups();
    // Without the last entry the read fails after eleven good ones. The transformation must still
    // be the identity, so the entries may be stored only once all of them have been read.
    groups.pop_back();
    AcDbDxfFiler kratak(groups);
    CTransform ista4;
    EXPECT_EQ(Acad::eEndOfFile, ista4.ReadFromDXF(&kratak));
    EXPECT_TRUE(ista4 == CTransform());
}
} // namespace

} // namespace TransformTests
