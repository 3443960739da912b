// The helpers the cuts for splicing share: the variants of the alternating modes, the band of a
// series' representative crossings, the placement without its scale, the frame of a row and a
// part's shadow in it.
#include "command/splicing/PomocNastavljanja.h"
#include "entitystore/PodaciDelaPodeljeneSipke.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <gtest/gtest.h>

#include <cmath>

namespace PomocNastavljanjaTests
{
namespace
{
using namespace PomocNastavljanja;
using A = APozicijaSipke;

TEST(PomocNastavljanja, AlternatingModesAndTheirVariants)
{
    struct Slucaj
    {
        int nacin, glavna, druga;
        bool naizmenicno;
    } slucajevi[] = {
        {A::ennBezOgranicenja, A::ennBezOgranicenja, A::ennBezOgranicenja, false},
        {A::ennSecenePocetakCeleKraj, A::ennSecenePocetakCeleKraj, A::ennSecenePocetakCeleKraj, false},
        {A::ennSeceneKrajCelePocetak, A::ennSeceneKrajCelePocetak, A::ennSeceneKrajCelePocetak, false},
        {A::ennNaizmenicnoPocetakKraj, A::ennSecenePocetakCeleKraj, A::ennSeceneKrajCelePocetak, true},
        {A::ennSeceneSredinaCeleKrajevi, A::ennSeceneSredinaCeleKrajevi, A::ennSeceneSredinaCeleKrajevi,
         false},
        {A::ennSeceneKrajeviCeleSredina, A::ennSeceneKrajeviCeleSredina, A::ennSeceneKrajeviCeleSredina,
         false},
        {A::ennNaizmenicnoSredinaKrajevi, A::ennSeceneSredinaCeleKrajevi, A::ennSeceneKrajeviCeleSredina,
         true},
        {A::ennNaizmenicnoPolaPocetak, A::ennNaizmenicnoPolaPocetak, A::ennSeceneKrajCelePocetak, true},
        {A::ennNaizmenicnoPolaKraj, A::ennNaizmenicnoPolaKraj, A::ennSecenePocetakCeleKraj, true},
        {A::ennSveIstePozicije, A::ennSveIstePozicije, A::ennSveIstePozicije, false},
        {A::ennBezVarijabilnihPozicija, A::ennBezVarijabilnihPozicija, A::ennBezVarijabilnihPozicija, false},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.nacin);
        EXPECT_EQ(c.glavna, NacinVarijante(c.nacin, 0));
        EXPECT_EQ(c.druga, NacinVarijante(c.nacin, 1));
        EXPECT_EQ(c.naizmenicno, Naizmenicno(c.nacin));
    }
}

TEST(PomocNastavljanja, TheBandOfTheCrossings)
{
    // The crossings in any order: the band runs from the least to the greatest.
    struct Slucaj
    {
        double poc, sred, kraj, lo, hi;
    } slucajevi[] = {
        {0.2, 0.5, 0.8, 2, 8}, {0.8, 0.5, 0.2, 2, 8}, {0.5, 0.9, 0.1, 1, 9}, {0.5, 0.1, 0.9, 1, 9}};
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.poc << " " << c.sred << " " << c.kraj);
        const SPojasPreseka p(10, c.poc, c.sred, c.kraj);
        EXPECT_DOUBLE_EQ(c.poc * 10, p.x[0]);
        EXPECT_DOUBLE_EQ(c.sred * 10, p.x[1]);
        EXPECT_DOUBLE_EQ(c.kraj * 10, p.x[2]);
        EXPECT_DOUBLE_EQ(c.lo, p.lo);
        EXPECT_DOUBLE_EQ(c.hi, p.hi);
        const double sirina = c.hi - c.lo;
        // A piece just as long as the band leaves no room; a longer one does.
        EXPECT_FALSE(p.StajeU(sirina - 1));
        EXPECT_FALSE(p.StajeU(sirina));
        EXPECT_TRUE(p.StajeU(sirina + 0.01));
        // Centred on a piece of 12: the band's start at (12 - width) / 2.
        EXPECT_DOUBLE_EQ((12 - sirina) / 2 - c.lo, p.Pomak(12));
        double r[3];
        p.Relativni(12, r);
        for (int i = 0; i < 3; i++)
            EXPECT_NEAR((p.x[i] + p.Pomak(12)) / 12, r[i], 1e-12) << i;
    }
    double r[3];
    SPojasPreseka(10, 0.2, 0.5, 0.8).Relativni(12, r);
    EXPECT_NEAR(0.25, r[0], 1e-12);
    EXPECT_NEAR(0.5, r[1], 1e-12);
    EXPECT_NEAR(0.75, r[2], 1e-12);
}

TEST(PomocNastavljanja, ThePlacementWithoutItsScale)
{
    struct Slucaj
    {
        double razmera;
    } slucajevi[] = {{2}, {0.5}, {1}};
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.razmera);
        CTransform T;
        T.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), M_PI / 2);
        T.Skaliraj(CTacka(0, 0, 0), c.razmera);
        T.Transliraj(CVektor(10, 20, 0));
        double razmera = 0;
        const CTransform bez = BezRazmere(T, razmera);
        EXPECT_NEAR(c.razmera, razmera, 1e-12);
        EXPECT_NEAR(1, bez.GetScale(), 1e-12);
        // The rotation stays: x turns into y.
        CTacka a(0, 0, 0), b(1, 0, 0);
        a.Transformisi(bez);
        b.Transformisi(bez);
        EXPECT_NEAR(0, b.GetX() - a.GetX(), 1e-9);
        EXPECT_NEAR(1, b.GetY() - a.GetY(), 1e-9);
    }
}

TEST(PomocNastavljanja, TheFrameOfARowAndAShadowInIt)
{
    // x along the bars, z along the normal, the origin at o; y is z x x.
    CTransform T;
    ASSERT_TRUE(SistemReda(CVektor(0, 2, 0), CVektor(0, 0, 3), CTacka(10, 20, 30), T));
    struct Slucaj
    {
        CTacka svet, uSistemu;
    } slucajevi[] = {{CTacka(10, 20, 30), CTacka(0, 0, 0)},
                     {CTacka(10, 25, 30), CTacka(5, 0, 0)},
                     {CTacka(7, 20, 30), CTacka(0, 3, 0)},
                     {CTacka(10, 20, 32), CTacka(0, 0, 2)}};
    for (const Slucaj& c : slucajevi)
    {
        CTacka t = c.svet;
        t.Transformisi(T);
        EXPECT_NEAR(c.uSistemu.GetX(), t.GetX(), 1e-9);
        EXPECT_NEAR(c.uSistemu.GetY(), t.GetY(), 1e-9);
        EXPECT_NEAR(c.uSistemu.GetZ(), t.GetZ(), 1e-9);
    }
    // A normal along the bars gives no frame.
    CTransform los;
    EXPECT_FALSE(SistemReda(CVektor(0, 1, 0), CVektor(0, 3, 0), CTacka(0, 0, 0), los));

    // The shadow: the placed part's extent along the row at the given height.
    CPodaciDelaPodeljeneSipke deo;
    deo.m_Geometrija = CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(0, 0, 100), CTacka(0, 40, 100)}));
    deo.m_trPolozaj.Transliraj(CVektor(0, 30, 0));
    PostaviSenku(deo, T, 7.5);
    EXPECT_NEAR(10, deo.m_Senka.GetTeme1().GetX(), 1e-9);
    EXPECT_NEAR(7.5, deo.m_Senka.GetTeme1().GetY(), 1e-9);
    EXPECT_NEAR(50, deo.m_Senka.GetTeme2().GetX(), 1e-9);
    EXPECT_NEAR(7.5, deo.m_Senka.GetTeme2().GetY(), 1e-9);
}
} // namespace
} // namespace PomocNastavljanjaTests
