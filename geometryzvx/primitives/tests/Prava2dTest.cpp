#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "testkit/Zapis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace Prava2dTests
{
using std::numbers::pi;

namespace
{
CToler const& kTol = CToler::gDefltTol;
const CToler kFina(1e-9, 1e-9, 1e-9, nullptr);

bool JesteXOsa(CPrava2d const& p)
{
    return p.IsEqual(CPrava2d(), kFina) && p.GetVektor().IsEqual(CVektor2d(1, 0), kFina);
}

TEST(Prava2d, Construction)
{
    int err = 9;
    const CPrava2d pv(CTacka2d(1, 2), CVektor2d(0, 3), err, kTol);
    EXPECT_EQ(err, 0);
    EXPECT_TRUE(pv.PripadaTacka(CTacka2d(1, -7), kTol));
    EXPECT_TRUE(JesteXOsa(CPrava2d(CTacka2d(1, 2), CVektor2d(0, 0), err, kTol)));
    EXPECT_EQ(err, 1);
    EXPECT_TRUE(JesteXOsa(CPrava2d(CTacka2d(1, 2), CTacka2d(1, 2), err, kTol)));
    EXPECT_EQ(err, 1);
    const double k[3] = {2, 0, -4};
    EXPECT_TRUE(CPrava2d(k, err).PripadaTacka(CTacka2d(2, 9), kTol));
    EXPECT_EQ(err, 0);
    EXPECT_TRUE(JesteXOsa(CPrava2d(0, 0, 1, err)));
    EXPECT_EQ(err, 1);
}

// A null direction is refused: the line stays as it was and its equation stays readable.
TEST(Prava2d, SetRefusesNullDirection)
{
    int err;
    CPrava2d p(CTacka2d(0, 1), CTacka2d(1, 2), err, kTol);
    EXPECT_FALSE(p.Set(CTacka2d(5, 5), CVektor2d(0, 0)));
    EXPECT_TRUE(p.IsEqual(CPrava2d(CTacka2d(0, 1), CTacka2d(1, 2), err, kTol), kFina));
    double a, b, c;
    p.GetKoef(a, b, c);
    EXPECT_NEAR(a, -1, 1e-12);
    EXPECT_TRUE(p.Set(CTacka2d(5, 5), CVektor2d(0, 2)));
    EXPECT_TRUE(p.PripadaTacka(CTacka2d(5, -1), kTol));
}

TEST(Prava2d, Koeficijenti)
{
    struct Slucaj
    {
        double a, b, c;
        CTacka2d naPravoj;
        CVektor2d smer;
    } const slucajevi[] = {
        {0, 2, -4, CTacka2d(7, 2), CVektor2d(1, 0)},
        {2, 0, -4, CTacka2d(2, -3), CVektor2d(0, 1)},
        {1, -1, 1, CTacka2d(1, 2), CVektor2d(1, 1).Normal(kFina)},
    };
    for (auto const& s : slucajevi)
    {
        CPrava2d p;
        EXPECT_TRUE(p.SetKoef(s.a, s.b, s.c));
        EXPECT_TRUE(p.PripadaTacka(s.naPravoj, kTol));
        EXPECT_TRUE(p.GetVektor().IsEqual(s.smer, kFina));
    }
    CPrava2d p;
    EXPECT_FALSE(p.SetKoef(0, 0, 1));
    EXPECT_TRUE(JesteXOsa(p));

    int err;
    double k[3];
    CPrava2d(CTacka2d(0, 1), CVektor2d(1, 1), err, kTol).GetKoef(k);
    EXPECT_NEAR(k[0], -1, 1e-12);
    EXPECT_NEAR(k[1], 1, 1e-12);
    EXPECT_NEAR(k[2], -1, 1e-12);
    CPrava2d(CTacka2d(3, 0), CVektor2d(0, -2), err, kTol).GetKoef(k);
    EXPECT_NEAR(k[0], 1, 1e-12);
    EXPECT_NEAR(k[1], 0, 1e-12);
    EXPECT_NEAR(k[2], -3, 1e-12);

    EXPECT_TRUE(CPrava2d().GetNormal().IsEqual(CVektor2d(0, 1), kFina));
    const CPrava2d kosa(CTacka2d(0, 1), CVektor2d(1, 1), err, kTol);
    double y = 0, x = 0;
    EXPECT_TRUE(kosa.GetY(2, y, kTol));
    EXPECT_NEAR(y, 3, 1e-12);
    EXPECT_TRUE(kosa.GetX(3, x, kTol));
    EXPECT_NEAR(x, 2, 1e-12);
    EXPECT_FALSE(CPrava2d().GetX(0, x, kTol));
}

TEST(Prava2d, OdnosPresekUgao)
{
    int err;
    const CPrava2d x, y1(CTacka2d(0, 1), CVektor2d(-3, 0), err, kTol),
        yOsa(CTacka2d(0, 4), CVektor2d(0, 1), err, kTol);
    CTacka2d t(9, 9);
    EXPECT_EQ(x.OdnosSaPravom(y1, t, kTol), 1);
    EXPECT_EQ(x.OdnosSaPravom(CPrava2d(CTacka2d(5, 0), CVektor2d(-1, 0), err, kTol), t, kTol), 0);
    EXPECT_TRUE(t.IsEqual(CTacka2d(9, 9), kFina));
    EXPECT_EQ(x.OdnosSaPravom(yOsa, t, kTol), 3);
    EXPECT_TRUE(t.IsEqual(CTacka2d(0, 0), kFina));
    EXPECT_FALSE(CPrava2d::PresekPrava(x, y1, t, kTol));
    EXPECT_NEAR(CPrava2d::OdstojanjeDvePrave(x, y1, kTol), 1, 1e-12);
    EXPECT_TRUE(x == CPrava2d(CTacka2d(-2, 0), CVektor2d(1, 0), err, kTol));
    EXPECT_TRUE(x != y1);

    EXPECT_NEAR(CPrava2d::UgaoDvePrave(x, CPrava2d(CTacka2d(), CVektor2d(-1, 1), err, kTol)), pi / 4, 1e-12);
    EXPECT_NEAR(x.UgaoSaVektorom(CVektor2d(-1, -1)), pi / 4, 1e-12);
    EXPECT_NEAR(x.UgaoSaDuzi(CDuz2d(CTacka2d(0, 0), CTacka2d(-1, 3))), std::atan(3.0), 1e-12);
    EXPECT_TRUE(x.PripadaVektor(CVektor2d(-2, 0), kTol));
    EXPECT_TRUE(x.PripadaDuz(CDuz2d(CTacka2d(4, 0), CTacka2d(1, 0)), kTol));
    EXPECT_FALSE(x.PripadaDuz(CDuz2d(CTacka2d(4, 0), CTacka2d(1, 1)), kTol));

    EXPECT_TRUE(x.PresekSaDuzi(CDuz2d(CTacka2d(2, -1), CTacka2d(2, 3)), t, kTol));
    EXPECT_TRUE(t.IsEqual(CTacka2d(2, 0), kFina));
    EXPECT_FALSE(x.PresekSaDuzi(CDuz2d(CTacka2d(2, 1), CTacka2d(2, 3)), t, kTol));

    CTacka2d p1, p2;
    const CKrug2d k(CTacka2d(0, 1), 2);
    EXPECT_EQ(x.PresekSaKrugom(k, p1, p2, kTol), 2u);
    EXPECT_NEAR(std::fabs(p1.GetX()), std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(p1.GetX(), -p2.GetX(), 1e-9);
    EXPECT_EQ(CPrava2d(CTacka2d(0, 5), CVektor2d(1, 0), err, kTol).PresekSaKrugom(k, p1, p2, kTol), 0u);
}

TEST(Prava2d, ProjekcijeISimetrija)
{
    int err;
    const CPrava2d kosa(CTacka2d(0, 1), CVektor2d(1, 1), err, kTol);
    EXPECT_TRUE(kosa.ProjekcijaTacke(CTacka2d(2, 1), kTol).IsEqual(CTacka2d(1, 2), kFina));
    EXPECT_TRUE(kosa.SimetricnaTacka(CTacka2d(2, 1), kTol).IsEqual(CTacka2d(0, 3), kFina));
    CDuz2d d;
    CPrava2d().ProjekcijaDuzi(CDuz2d(CTacka2d(3, 4), CTacka2d(-1, 2)), d);
    EXPECT_TRUE(d.GetTeme1().IsEqual(CTacka2d(3, 0), kFina));
    EXPECT_TRUE(d.GetTeme2().IsEqual(CTacka2d(-1, 0), kFina));

    CTransform2d m;
    m.Simetrija(CPrava2d());
    CTacka2d t(3, 4);
    t.Transformisi(m);
    EXPECT_TRUE(t.IsEqual(CTacka2d(3, -4), kFina));
    CTransform2d k;
    k.Simetrija(kosa);
    CTacka2d u(2, 1);
    u.Transformisi(k);
    EXPECT_TRUE(u.IsEqual(CTacka2d(0, 3), kFina));

    CPrava2d p = CPrava2d();
    p.Transformisi(k);
    EXPECT_TRUE(p.IsEqual(CPrava2d(CTacka2d(-1, 0), CVektor2d(0, 1), err, kTol), kFina));
}

TEST(Prava2d, Filer)
{
    int err;
    const CPrava2d p(CTacka2d(1, 2), CVektor2d(0, -2), err, kTol);
    EXPECT_EQ(Slika([&](AFiler& f) { p.ToFiler(f); }), CZapis().I(1).D(1).D(2).D(1).D(1).Bajtovi());
    CUcitanFiler f(Slika([&](AFiler& f) { p.ToFiler2005(f); }));
    CPrava2d q;
    EXPECT_EQ(q.FromFiler(f), 1);
    EXPECT_TRUE(q.GetTacka().IsEqual(CTacka2d(1, 2), kFina));
    EXPECT_TRUE(q.GetVektor().IsEqual(CVektor2d(0, -1), kFina));

    // Coinciding points, and a line so far out that its record could not be written again.
    for (std::string const& zapis :
         {CZapis().I(1).D(3).D(3).D(3).D(3).Bajtovi(), CZapis().I(1).D(0).D(-6e307).D(2e164).D(0).Bajtovi()})
    {
        CUcitanFiler los(zapis);
        EXPECT_EQ(q.FromFiler(los), 0);
        EXPECT_TRUE(q.GetTacka().IsEqual(CTacka2d(1, 2), kFina));
        EXPECT_TRUE(q.GetVektor().IsEqual(CVektor2d(0, -1), kFina));
    }
}
} // namespace

namespace
{
TEST(Prava2d, TackaIVektorPremaPravoj)
{
    int err;
    const CPrava2d kosa(CTacka2d(0, 1), CVektor2d(1, 1), err, kTol);
    const CDuz2d d(CTacka2d(0, 0), CTacka2d(4, 0));
    EXPECT_NEAR(CTacka2d(2, 1).OdstojanjeOdPrave(kosa), std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(CTacka2d(7, 4).OdstojanjeOdDuzi(d), 5, 1e-12);
    CTacka2d t;
    CTacka2d(2, 1).ProjekcijaNaPravu(kosa, t);
    EXPECT_TRUE(t.IsEqual(CTacka2d(1, 2), kFina));
    EXPECT_TRUE(CTacka2d(3, 5).ProjekcijaNaDuz(d, t));
    EXPECT_TRUE(t.IsEqual(CTacka2d(3, 0), kFina));
    EXPECT_FALSE(CTacka2d(5, 5).ProjekcijaNaDuz(d, t));
    EXPECT_TRUE(CTacka2d(-3, -2).PripadaPravi(kosa, kTol));
    EXPECT_FALSE(CTacka2d(5, 0).PripadaDuzi(d, kTol));
    EXPECT_TRUE(CTacka2d(4, 0).PripadaDuzi(d, kTol));

    EXPECT_NEAR(CVektor2d(0, 1).UgaoSaPravom(kosa), pi / 4, 1e-12);
    EXPECT_NEAR(CVektor2d(-1, 1).UgaoSaDuzi(d), pi / 4, 1e-12);
    EXPECT_TRUE(CVektor2d(-2, -2).PripadaPravi(kosa, kTol));
    EXPECT_TRUE(CVektor2d(-3, 0).PripadaDuzi(d, kTol));
    EXPECT_FALSE(CVektor2d(1, 1).PripadaDuzi(d, kTol));

    const CTacka2d tri[3] = {CTacka2d(0, 0), CTacka2d(1, 0), CTacka2d(2, 1e-9)};
    EXPECT_FALSE(CTacka2d::Nekolinearne(tri, kTol));
    const CTacka2d trougao[3] = {CTacka2d(0, 0), CTacka2d(1, 0), CTacka2d(0, 1)};
    EXPECT_TRUE(CTacka2d::Nekolinearne(trougao, kTol));
    // Near the tolerance of a side's length and of a direction.
    const struct
    {
        CTacka2d b, c;
        bool nekolinearne;
    } blizu[] = {
        {CTacka2d(1.5e-4, 0), CTacka2d(0, 1), true},
        {CTacka2d(5e-5, 0), CTacka2d(0, 1), false},
        {CTacka2d(1, 0), CTacka2d(2, 1.5e-4), false},
        {CTacka2d(1, 0), CTacka2d(2, 3e-4), true},
    };
    for (auto const& k : blizu)
        EXPECT_EQ(k.nekolinearne, CTacka2d::Nekolinearne(CTacka2d(0, 0), k.b, k.c, kTol))
            << k.b.GetX() << " " << k.c.GetY();
}
} // namespace

} // namespace Prava2dTests
