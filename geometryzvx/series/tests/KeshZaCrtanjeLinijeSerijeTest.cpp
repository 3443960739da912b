/*
 * Checks what the drawing cache keeps over a reset and which coordinate system a series line gives
 * it. The first test fills the arrays and the placement by hand, resets, and compares. The others
 * push world points through the transform of a straight line, a circle and an arc and look at
 * where they land. The last one also turns the user coordinate system, which is state shared with
 * the host, so a guard object puts it back.
 */
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/KeshZaCrtanjeLinijeSerije.h"
#include "geometryzvx/series/tests/LinijaSerijePomoc.h"
#include "host/CoordSystems.h"

#include <gtest/gtest.h>

namespace KeshZaCrtanjeLinijeSerijeTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

// The point comes by value, so the transform moves a copy and the caller's point stays in world
// coordinates.
CTacka USistemuKesha(CLinijaSerije const& l, CTacka p)
{
    CTransform t;
    l.GetTransformToKesh(t, tol);
    p.Transformisi(t);
    return p;
}

struct SvetskiUcs
{
    // The matrix is global to the host. Setting the identity in a destructor restores it even when
    // an ASSERT leaves the test early, so later tests do not run in a turned system.
    ~SvetskiUcs() { host::SetUcsMatrix(AcGeMatrix3d()); }
};

TEST(KeshZaCrtanjeLinijeSerije, ResetKeepsThePlacement)
{
    CKeshZaCrtanjeLinijeSerije k;
    EXPECT_EQ(1, k.SredinaLukaIznad());
    EXPECT_EQ(0, k.m_nizOkvira.GetSize());

    const CPoliLinija2d okvir(CDuz2d(CTacka2d(0, 0), CTacka2d(1, 0)), tol);
    // The three numbers go to the parallel arrays of segment, second segment and hidden flag, in
    // that order.
    k.DodajPoliOkvir(okvir, 2, -1, 1);
    k.DodajPoliOkvir(okvir, 3, 2, 0);
    ASSERT_EQ(2, k.m_nizOkvira.GetSize());
    EXPECT_EQ(std::vector<int>({2, 3}), Niz(k.m_nizSegmentOkvira));
    EXPECT_EQ(std::vector<int>({-1, 2}), Niz(k.m_nizSusedniSegmentOkvira));
    EXPECT_EQ(std::vector<int>({1, 0}), Niz(k.m_nizSkrivenOkvir));

    k.m_nizSipki.Add(CDuz2d(CTacka2d(0, 0), CTacka2d(0, 1)));
    k.m_nizRetkihSipki.Add(CDuz2d(CTacka2d(0, 0), CTacka2d(0, 1)));
    k.m_nizPreseka.Add(CTacka2d(1, 1));
    k.m_nizRetkihPreseka.Add(CTacka2d(1, 1));
    k.m_nizOfsetnihLinija.Add(okvir);
    k.m_nizPocetakSegmenta.Add(0);
    k.m_nizKrajSegmenta.Add(1);
    k.m_LinijaSerije2d = okvir;
    k.m_bRadijalno = 1;
    k.m_bSredinaLukaIznad = 0;
    k.m_Centar = CTacka2d(4, 5);
    k.m_OsnovnaDuz = CDuz2d(CTacka2d(1, 1), CTacka2d(2, 2));
    k.m_dUgaoSipki = 0.7;

    k.Reset();
    // Sizes are not negative, so the sum is 0 only if each array is empty.
    EXPECT_EQ(0, k.m_nizOkvira.GetSize() + k.m_nizSegmentOkvira.GetSize() +
                     k.m_nizSusedniSegmentOkvira.GetSize() + k.m_nizSkrivenOkvir.GetSize() +
                     k.m_nizSipki.GetSize() + k.m_nizRetkihSipki.GetSize() + k.m_nizPreseka.GetSize() +
                     k.m_nizRetkihPreseka.GetSize() + k.m_nizOfsetnihLinija.GetSize() +
                     k.m_nizPocetakSegmenta.GetSize() + k.m_nizKrajSegmenta.GetSize());
    EXPECT_EQ(0, k.m_LinijaSerije2d.BrojCvorova());
    EXPECT_EQ(0, k.m_bRadijalno);
    // The flag was 0 before the reset, so 1 here is the default coming back. The centre, the base
    // line and the angle below must keep the values given above.
    EXPECT_EQ(1, k.SredinaLukaIznad());
    EXPECT_EQ(CTacka2d(4, 5), k.m_Centar);
    EXPECT_EQ(CTacka2d(2, 2), k.m_OsnovnaDuz.GetTeme2());
    EXPECT_EQ(0.7, k.m_dUgaoSipki);
}

TEST(KeshZaCrtanjeLinijeSerije, SystemOfAStraightLine)
{
    CLinijaSerije l;
    // The line runs along world y from (3,4), so its start becomes the origin and its direction
    // the x axis. With the normal on z, the y axis is z cross x, which is world -x; hence (2,4,0)
    // lands on (0,1,0).
    ASSERT_EQ(1, l.SetDuz(CDuz(CTacka(3, 4, 0), CTacka(3, 10, 0)), CVektor(0, 0, 1), tol));
    EXPECT_TRUE(USistemuKesha(l, CTacka(3, 4, 0)).IsEqual(CTacka(0, 0, 0), tol));
    EXPECT_TRUE(USistemuKesha(l, CTacka(3, 10, 0)).IsEqual(CTacka(6, 0, 0), tol));
    EXPECT_TRUE(USistemuKesha(l, CTacka(2, 4, 0)).IsEqual(CTacka(0, 1, 0), tol));
    EXPECT_TRUE(USistemuKesha(l, CTacka(3, 4, 1)).IsEqual(CTacka(0, 0, 1), tol));
}

TEST(KeshZaCrtanjeLinijeSerije, SystemOfACircleAndAnArc)
{
    SvetskiUcs vrati;
    // The last bar on a circle lies one spacing before the start, which the first half of the
    // circle leaves turning clockwise.
    CLinijaSerije krug;
    ASSERT_EQ(1, krug.SetKrug(CTacka(1, 2, 0), CTacka(6, 2, 0), CVektor(0, 0, 1), tol));
    const int k = krug.GetSegmenteLS()[0].GetBrojKomada();
    ASSERT_GT(k, 3);
    // The closing bar falls on the first one, so k bars leave k - 1 gaps: nine bars would stand 45
    // degrees apart.
    const double a = 2 * kPi / (k - 1);
    const CTacka pocetak = USistemuKesha(krug, CTacka(6, 2, 0));
    const CTacka poslednja = USistemuKesha(krug, CTacka(1 + 5 * std::cos(a), 2 + 5 * std::sin(a), 0));
    // The start and the last distinct bar mirror each other about the y axis of the cache:
    // opposite x, equal y.
    EXPECT_NEAR(0.0, pocetak.GetX() + poslednja.GetX(), 1e-9);
    EXPECT_NEAR(pocetak.GetY(), poslednja.GetY(), 1e-9);
    EXPECT_NEAR(0.0, pocetak.GetZ(), 1e-9);
    EXPECT_TRUE(USistemuKesha(krug, CTacka(1, 2, 0)).IsEqual(CTacka(0, 0, 0), tol));

    // The normal of the cache follows the z axis of the user coordinate system.
    const CLinijaSerije luk = Polukrug(1);
    EXPECT_NEAR(1.0, USistemuKesha(luk, CTacka(0, 0, 1)).GetZ(), 1e-9);
    CTransform ucs;
    // Half a turn about x takes the z axis to -z, so the point one above the arc plane must change
    // sign.
    ucs.Rotiraj(CTacka(), CVektor(1, 0, 0), kPi);
    host::SetUcsMatrix(ucs.GetAcGeMatrix3d());
    EXPECT_NEAR(-1.0, USistemuKesha(luk, CTacka(0, 0, 1)).GetZ(), 1e-9);
    EXPECT_NEAR(0.0, USistemuKesha(luk, CTacka(-50, 0, 0)).GetY(), 1e-9);
}
} // namespace

} // namespace KeshZaCrtanjeLinijeSerijeTests
