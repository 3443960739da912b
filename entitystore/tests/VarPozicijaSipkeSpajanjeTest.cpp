// A row of bar pieces offered for series: runs of equal pieces at an equal step become constant
// series, runs whose length changes evenly variable ones, every other piece a single bar, and no
// piece is lost or counted twice.
#include "CrtezTest.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "entitystore/PodaciDelaPodeljeneSipke.h"
#include "entitystore/PodaciZaPotrebnuKonstSeriju.h"
#include "entitystore/PodaciZaPotrebnuPromSeriju.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace VarPozicijaSipkeSpajanjeTests
{
struct SKomad
{
    double x0, x1, y;
    ETipKuke kraj = etkSlobodan;
};

struct SSlucaj
{
    std::string naziv;
    std::vector<SKomad> komadi;
    // bars of each constant series in order, then the single bars
    std::vector<int> serije;
    int pojedinacnih;
    // bars of each variable series in order
    std::vector<int> promenljive = {};
};

// The bars a series line carries.
int BrojSipki(const CLinijaSerije& l)
{
    CArray<int> segmenti, sipke, prikazane, krajnje;
    CArray<double> parametri;
    l.DajPodatkeCrtaZaIzbor(segmenti, sipke, parametri, prikazane, krajnje);
    return segmenti.GetSize();
}

TEST(PokusajSpojitiUSerije, RunsOfPiecesBecomeSeries)
{
    const double s = 0.15;
    const std::vector<SSlucaj> slucajevi = {
        {"one run", {{0, 12, 0}, {0, 12, 0.15}, {0, 12, 0.3}, {0, 12, 0.45}}, {4}, 0},
        {"steps above 2s", {{0, 12, 0}, {0, 12, 0.4}, {0, 12, 0.8}}, {}, 3},
        {"a step of 2s still joins", {{0, 12, 0}, {0, 12, 0.3}}, {2}, 0},
        {"another length ends the run", {{0, 12, 0}, {0, 12, 0.15}, {0, 12, 0.3}, {0, 7, 0.45}}, {3}, 1},
        {"another step starts a new run",
         {{0, 12, 0}, {0, 12, 0.15}, {0, 12, 0.3}, {0, 12, 0.5}, {0, 12, 0.7}},
         {3, 2},
         0},
        {"shifted along the bars", {{0, 12, 0}, {1, 13, 0.15}, {2, 14, 0.3}}, {}, 3},
        {"another end kind", {{0, 12, 0}, {0, 12, 0.15, etkKuka}, {0, 12, 0.3}}, {}, 3},
        {"a single piece", {{0, 12, 0}}, {}, 1},
        {"lengths change evenly", {{0, 10, 0}, {0, 11, 0.15}, {0, 12, 0.3}, {0, 13, 0.45}}, {}, 0, {4}},
        {"shorter towards the end", {{0, 12, 0}, {1, 12, 0.3}, {2, 12, 0.6}}, {}, 0, {3}},
        {"two varying pieces stay single", {{0, 10, 0}, {0, 11, 0.15}}, {}, 2},
        {"an uneven change ends the run",
         {{0, 10, 0}, {0, 11, 0.15}, {0, 12, 0.3}, {0, 14, 0.45}},
         {},
         1,
         {3}},
        {"varying steps above 2s", {{0, 10, 0}, {0, 11, 0.4}, {0, 12, 0.8}}, {}, 3},
        {"another step ends the run", {{0, 10, 0}, {0, 11, 0.15}, {0, 12, 0.3}, {0, 13, 0.5}}, {}, 1, {3}},
        {"equal pieces, then varying ones",
         {{0, 12, 0}, {0, 12, 0.15}, {0, 13, 0.3}, {0, 14, 0.45}, {0, 15, 0.6}},
         {2},
         0,
         {3}},
        {"another end kind in a varying run", {{0, 10, 0}, {0, 11, 0.15, etkKuka}, {0, 12, 0.3}}, {}, 3},
    };
    for (const SSlucaj& c : slucajevi)
    {
        OCArray<CPodaciDelaPodeljeneSipke> delovi;
        for (size_t k = 0; k < c.komadi.size(); k++)
        {
            const SKomad& m = c.komadi[k];
            CPodaciDelaPodeljeneSipke d;
            d.m_Geometrija = CGeometrijaSipke(Poli({CTacka(m.x0, m.y, 0), CTacka(m.x1, m.y, 0)}));
            d.m_eKukaPocetak = m.kraj;
            d.m_nSipka = static_cast<int>(k);
            d.m_nBrojDelova = 1;
            delovi.Add(d);
        }
        CTransform T;
        T.SetJed();
        OCArray<CPodaciZaPotrebnuKonstSeriju> konst, pojedinacne;
        OCArray<CPodaciZaPotrebnuPromSeriju> prom;
        const int zapisa = CVarPozicijaSipke::PokusajSpojitiUSerije(delovi, T, 1, 0, konst, prom, pojedinacne,
                                                                    0, CToler::gDefltTol, s);
        std::vector<int> serije;
        for (int i = 0; i < konst.GetSize(); i++)
            serije.push_back(BrojSipki(konst[i].m_Linija));
        EXPECT_EQ(serije, c.serije) << c.naziv;
        EXPECT_EQ(pojedinacne.GetSize(), c.pojedinacnih) << c.naziv;
        EXPECT_EQ(zapisa, konst.GetSize() + prom.GetSize() + pojedinacne.GetSize()) << c.naziv;
        std::vector<int> promenljive;
        for (int i = 0; i < prom.GetSize(); i++)
            promenljive.push_back(BrojSipki(prom[i].m_Linija));
        EXPECT_EQ(promenljive, c.promenljive) << c.naziv;
        // A series keeps its first piece's bar and ends; the line crosses the bars' middles.
        for (int i = 0; i < konst.GetSize(); i++)
        {
            const CPodaciZaPotrebnuKonstSeriju& z = konst[i];
            EXPECT_EQ(z.m_nKraj1, 1) << c.naziv;
            EXPECT_EQ(z.m_nKraj2, 1) << c.naziv;
            EXPECT_NEAR(z.m_Geometrija.GetPoliLinija3d().Duzina(), 12, 1e-9) << c.naziv;
            const CPoliLinija3d& l = z.m_Linija.GetPoli3d();
            ASSERT_EQ(l.BrojCvorova(), 2) << c.naziv;
            EXPECT_NEAR(l.GetCvor(0).GetX(), 6, 1e-9) << c.naziv;
            EXPECT_NEAR(l.GetCvor(1).GetX(), 6, 1e-9) << c.naziv;
        }
        // A variable series: its area runs through the end pieces, its line across them, and
        // the law on the piece's only segment gives each end piece its length.
        for (int i = 0; i < prom.GetSize(); i++)
        {
            const CPodaciZaPotrebnuPromSeriju& z = prom[i];
            EXPECT_EQ(z.m_nKraj1, 1) << c.naziv;
            EXPECT_EQ(z.m_nKraj2, 1) << c.naziv;
            ASSERT_EQ(z.m_arrFunkcije.GetSize(), 1) << c.naziv;
            EXPECT_EQ(z.m_arrSegmenti.GetSize(), 1) << c.naziv;
            EXPECT_EQ(z.m_nSegmentNastavljanja, 0) << c.naziv;
            const CPoliLinija3d& l = z.m_Linija.GetPoli3d();
            ASSERT_EQ(l.BrojCvorova(), 2) << c.naziv;
            const double L = l.Duzina();
            // The record keeps the run's first piece.
            size_t prvi = 0;
            while (prvi < c.komadi.size() &&
                   std::fabs(c.komadi[prvi].y - z.m_Geometrija.GetPoliLinija3d().GetCvor(0).GetY()) > 1e-9)
                prvi++;
            ASSERT_LT(prvi, c.komadi.size()) << c.naziv;
            const SKomad& a = c.komadi[prvi];
            const SKomad& b = c.komadi[prvi + c.promenljive[i] - 1];
            EXPECT_NEAR(L, b.y - a.y, 1e-9) << c.naziv;
            // The line's start lies on the first or the last bar; the law starts with its length.
            const bool odPrvog = std::fabs(l.GetCvor(0).GetY() - a.y) < 1e-9;
            const double l0 = a.x1 - a.x0, l1 = b.x1 - b.x0;
            EXPECT_NEAR(z.m_arrFunkcije[0].GetVrednost(0, CToler::gDefltTol), odPrvog ? l0 : l1, 1e-9)
                << c.naziv;
            EXPECT_NEAR(z.m_arrFunkcije[0].GetVrednost(L, CToler::gDefltTol), odPrvog ? l1 : l0, 1e-9)
                << c.naziv;
            EXPECT_NEAR(z.m_Geometrija.GetPoliLinija3d().Duzina(), l0, 1e-9) << c.naziv;
            CPoliLinija3d obris;
            z.m_Oblast.GetKaoPoli3d(obris, CToler::gDefltTol);
            const double dy = b.y - a.y;
            EXPECT_NEAR(obris.Duzina(), l0 + l1 + std::hypot(b.x0 - a.x0, dy) + std::hypot(b.x1 - a.x1, dy),
                        1e-9)
                << c.naziv;
        }
    }
}

// A piece drawn from right to left gives its ends in the order of x: the hook at its start
// becomes the record's second end.
TEST(PokusajSpojitiUSerije, APieceDrawnBackwardsTurnsItsEnds)
{
    for (bool nazad : {false, true})
    {
        OCArray<CPodaciDelaPodeljeneSipke> delovi;
        CPodaciDelaPodeljeneSipke d;
        d.m_Geometrija = CGeometrijaSipke(Poli({CTacka(nazad ? 12 : 0, 0, 0), CTacka(nazad ? 0 : 12, 0, 0)}));
        d.m_eKukaPocetak = etkKuka;
        d.m_eKukaKraj = etkSlobodan;
        d.m_nSipka = 0;
        d.m_nBrojDelova = 1;
        delovi.Add(d);
        CTransform T;
        T.SetJed();
        OCArray<CPodaciZaPotrebnuKonstSeriju> konst, pojedinacne;
        OCArray<CPodaciZaPotrebnuPromSeriju> prom;
        EXPECT_EQ(1, CVarPozicijaSipke::PokusajSpojitiUSerije(delovi, T, 1, 0, konst, prom, pojedinacne, 0,
                                                              CToler::gDefltTol, 0.15));
        ASSERT_EQ(1, pojedinacne.GetSize()) << nazad;
        EXPECT_EQ(nazad ? etkSlobodan : etkKuka, pojedinacne[0].m_eKuka1) << nazad;
        EXPECT_EQ(nazad ? etkKuka : etkSlobodan, pojedinacne[0].m_eKuka2) << nazad;
    }
}

// No pieces, or a placement of the rows that cannot be undone: nothing is written.
TEST(PokusajSpojitiUSerije, NoPiecesOrASingularPlacementWriteNothing)
{
    for (bool bezDelova : {true, false})
    {
        OCArray<CPodaciDelaPodeljeneSipke> delovi;
        if (!bezDelova)
            for (int k = 0; k < 3; ++k)
            {
                CPodaciDelaPodeljeneSipke d;
                d.m_Geometrija = CGeometrijaSipke(Poli({CTacka(0, 0.15 * k, 0), CTacka(12, 0.15 * k, 0)}));
                d.m_nSipka = k;
                d.m_nBrojDelova = 1;
                delovi.Add(d);
            }
        CTransform T;
        T.SetJed();
        if (!bezDelova) T.SetNull();
        OCArray<CPodaciZaPotrebnuKonstSeriju> konst, pojedinacne;
        OCArray<CPodaciZaPotrebnuPromSeriju> prom;
        EXPECT_EQ(0, CVarPozicijaSipke::PokusajSpojitiUSerije(delovi, T, 1, 0, konst, prom, pojedinacne, 0,
                                                              CToler::gDefltTol, 0.15))
            << bezDelova;
        EXPECT_EQ(0, konst.GetSize() + prom.GetSize() + pojedinacne.GetSize()) << bezDelova;
    }
}

// A straight piece from x0 to x1 at y, the piece deo of delova of bar k.
CPodaciDelaPodeljeneSipke Komad(double x0, double x1, double y, int k, int deo = 0, int delova = 1)
{
    CPodaciDelaPodeljeneSipke d;
    d.m_Geometrija = CGeometrijaSipke(Poli({CTacka(x0, y, 0), CTacka(x1, y, 0)}));
    d.m_nSipka = k;
    d.m_nDeo = deo;
    d.m_nBrojDelova = delova;
    return d;
}

struct SZapisi
{
    OCArray<CPodaciZaPotrebnuKonstSeriju> konst, pojedinacne;
    OCArray<CPodaciZaPotrebnuPromSeriju> prom;
    int zapisa = 0;
};

SZapisi Spoji(const OCArray<CPodaciDelaPodeljeneSipke>& delovi, const CTransform& T, int prviRed,
              int poslednjiRed, double razmak, int okoX = 0)
{
    SZapisi z;
    z.zapisa = CVarPozicijaSipke::PokusajSpojitiUSerije(delovi, T, prviRed, poslednjiRed, z.konst, z.prom,
                                                        z.pojedinacne, okoX, CToler::gDefltTol, razmak);
    EXPECT_EQ(z.zapisa, z.konst.GetSize() + z.prom.GetSize() + z.pojedinacne.GetSize());
    return z;
}

// The markers say which ends are ends of the bar itself: the start of the first row and of a
// bar's first piece, the end of the last row and of its last piece; a piece drawn backwards
// swaps them with its ends. A bar left whole has both, whatever the row flags say.
TEST(PokusajSpojitiUSerije, EndMarkersComeFromTheRowFlagsAndThePieces)
{
    const struct
    {
        const char* naziv;
        int prviRed, poslednjiRed, deo, delova;
        bool nazad;
        int kraj1, kraj2;
    } slucajevi[] = {
        {"an inner piece", 0, 0, 1, 3, false, 0, 0},
        {"an inner piece of the first row", 1, 0, 1, 3, false, 1, 0},
        {"an inner piece of the last row", 0, 1, 1, 3, false, 0, 1},
        {"an inner piece of the only row", 1, 1, 1, 3, false, 1, 1},
        {"the first piece", 0, 0, 0, 2, false, 1, 0},
        {"the last piece", 0, 0, 1, 2, false, 0, 1},
        {"a bar left whole in the first row", 1, 0, 0, 1, false, 1, 1},
        {"a bar left whole in a middle row", 0, 0, 0, 1, false, 1, 1},
        {"the first piece drawn backwards", 0, 0, 0, 2, true, 0, 1},
        {"an inner piece of the first row drawn backwards", 1, 0, 1, 3, true, 0, 1},
    };
    CTransform T;
    for (const auto& c : slucajevi)
    {
        OCArray<CPodaciDelaPodeljeneSipke> delovi;
        delovi.Add(c.nazad ? Komad(12, 0, 0, 0, c.deo, c.delova) : Komad(0, 12, 0, 0, c.deo, c.delova));
        const SZapisi z = Spoji(delovi, T, c.prviRed, c.poslednjiRed, 0.15);
        ASSERT_EQ(1, z.pojedinacne.GetSize()) << c.naziv;
        EXPECT_EQ(c.kraj1, z.pojedinacne[0].m_nKraj1) << c.naziv;
        EXPECT_EQ(c.kraj2, z.pojedinacne[0].m_nKraj2) << c.naziv;
    }
}

// Three pieces that would make one run, equal or evenly longer; when the middle one is the
// first piece of a cut bar and the others are whole bars, each stays a single bar.
TEST(PokusajSpojitiUSerije, PiecesWithOtherEndMarkersShareNoRecord)
{
    CTransform T;
    for (bool promenljiv : {false, true})
        for (bool secena : {false, true})
        {
            SCOPED_TRACE(testing::Message() << "varying " << promenljiv << ", cut " << secena);
            OCArray<CPodaciDelaPodeljeneSipke> delovi;
            for (int k = 0; k < 3; k++)
                delovi.Add(Komad(0, promenljiv ? 10 + k : 12, 0.15 * k, k, 0, k == 1 && secena ? 2 : 1));
            const SZapisi z = Spoji(delovi, T, 1, 0, 0.15);
            EXPECT_EQ(secena ? 3 : 0, z.pojedinacne.GetSize());
            EXPECT_EQ(!secena && !promenljiv ? 1 : 0, z.konst.GetSize());
            EXPECT_EQ(!secena && promenljiv ? 1 : 0, z.prom.GetSize());
        }
}

// With a spacing of 0 or below (the division passes 0) any step joins, so long as the steps are
// equal within 1 mm (0.001 here: no drawing gives another unit). A constant series' line
// crosses its bars at their middles.
TEST(PokusajSpojitiUSerije, ASpacingOfZeroOrBelowSetsNoBound)
{
    const struct
    {
        const char* naziv;
        double razmak;
        std::vector<double> y;
        bool promenljiv;
        // bars of the run that the first piece starts; 0 none
        int uNizu;
        int pojedinacnih;
    } slucajevi[] = {
        {"steps of 0.4 without a spacing", 0, {0, 0.4, 0.8}, false, 3, 0},
        {"steps of 0.4 with a negative spacing", -1, {0, 0.4, 0.8}, false, 3, 0},
        {"steps of 0.4 above twice a spacing", 0.15, {0, 0.4, 0.8}, false, 0, 3},
        {"steps of 5 without a spacing", 0, {0, 5, 10}, false, 3, 0},
        {"steps within 1 mm of each other", 0, {0, 0.4, 0.8009}, false, 3, 0},
        {"steps 2 mm apart", 0, {0, 0.4, 0.802}, false, 2, 1},
        {"no step", 0, {0, 0, 0}, false, 0, 3},
        {"a varying run without a spacing", 0, {0, 0.4, 0.8}, true, 3, 0},
        {"a varying run with a negative spacing", -1, {0, 0.4, 0.8}, true, 3, 0},
        {"a varying run with steps 2 mm apart", 0, {0, 0.4, 0.802}, true, 0, 3},
    };
    CTransform T;
    for (const auto& c : slucajevi)
    {
        OCArray<CPodaciDelaPodeljeneSipke> delovi;
        for (size_t k = 0; k < c.y.size(); k++)
            delovi.Add(Komad(0, c.promenljiv ? 10.0 + k : 12.0, c.y[k], (int)k));
        const SZapisi z = Spoji(delovi, T, 1, 0, c.razmak);
        EXPECT_EQ(c.pojedinacnih, z.pojedinacne.GetSize()) << c.naziv;
        const int konst = !c.promenljiv && c.uNizu ? 1 : 0, prom = c.promenljiv && c.uNizu ? 1 : 0;
        ASSERT_EQ(konst, z.konst.GetSize()) << c.naziv;
        ASSERT_EQ(prom, z.prom.GetSize()) << c.naziv;
        if (prom)
        {
            EXPECT_EQ(c.uNizu, BrojSipki(z.prom[0].m_Linija)) << c.naziv;
        }
        if (!konst) continue;
        const CPodaciZaPotrebnuKonstSeriju& r = z.konst[0];
        EXPECT_EQ(c.uNizu, BrojSipki(r.m_Linija)) << c.naziv;
        EXPECT_EQ(0.5, r.m_Linija.GetParamPresekaLS()) << c.naziv;
        EXPECT_EQ(0.5, r.m_Linija.GetParamPresekaSipkeSred()) << c.naziv;
        for (double p : r.m_dParamRep)
            EXPECT_EQ(0.5, p) << c.naziv;
    }
}

// Pieces taken in series order may come against the row's y (a series whose bars leave its
// line to the right, or one turned about its axis): they join the same way, and a constant
// series' line still runs from the largest y to the smallest, so its bars leave it along x.
TEST(PokusajSpojitiUSerije, StepsMayRunEitherWayAcrossTheBars)
{
    CTransform T;
    for (bool promenljiv : {false, true})
        for (double korak : {0.15, -0.15})
        {
            SCOPED_TRACE(testing::Message() << "varying " << promenljiv << ", step " << korak);
            OCArray<CPodaciDelaPodeljeneSipke> delovi;
            for (int k = 0; k < 4; k++)
                delovi.Add(Komad(0, promenljiv ? 10.0 + k : 12.0, korak * k, k));
            const SZapisi z = Spoji(delovi, T, 1, 0, 0.15);
            EXPECT_EQ(0, z.pojedinacne.GetSize());
            if (promenljiv)
            {
                ASSERT_EQ(1, z.prom.GetSize());
                EXPECT_EQ(4, BrojSipki(z.prom[0].m_Linija));
                continue;
            }
            ASSERT_EQ(1, z.konst.GetSize());
            const CPoliLinija3d& l = z.konst[0].m_Linija.GetPoli3d();
            ASSERT_EQ(2, l.BrojCvorova());
            EXPECT_NEAR(std::max(0.0, 3 * korak), l.GetCvor(0).GetY(), 1e-9);
            EXPECT_NEAR(std::min(0.0, 3 * korak), l.GetCvor(1).GetY(), 1e-9);
            EXPECT_EQ(4, BrojSipki(z.konst[0].m_Linija));
        }
}

// The nodes of two polylines agree within 1e-6.
bool NaIstomMestu(const CPoliLinija3d& a, const CPoliLinija3d& b)
{
    if (a.BrojCvorova() != b.BrojCvorova()) return false;
    for (int k = 0; k < a.BrojCvorova(); k++)
        if (CTacka::OdstojanjeTacaka(a.GetCvor(k), b.GetCvor(k)) > 1e-6) return false;
    return true;
}

// The frame of a row: x along the bars (along y of the drawing, or against it), y across them,
// origin at o; T takes it into the drawing.
CTransform OkvirReda(bool nazad, const CTacka& o)
{
    const CVektor x = nazad ? CVektor(0, -1, 0) : CVektor(0, 1, 0);
    const CVektor ose[3] = {x, CVektor::zVektor * x, CVektor::zVektor};
    const CVektor svet[3] = {CVektor::xVektor, CVektor::yVektor, CVektor::zVektor};
    CTransform T;
    EXPECT_TRUE(T.PrevediSistemUSistem(ose, o, svet, CTacka::origin));
    return T;
}

// A variable position with a bar of a leg and a body over the area 500 wide from y 0 to the
// line from (500, h500) to (0, h0), the series line across it at a spacing of 50.
std::unique_ptr<CVarPozicijaSipke> NogaITelo(double h500, double h0)
{
    const CToler& tol = CToler::gDefltTol;
    COblastSerije oblast;
    EXPECT_EQ(1, oblast.Init(Poli({CTacka(0, 0, 0), CTacka(500, 0, 0), CTacka(500, h500, 0), CTacka(0, h0, 0),
                                   CTacka(0, 0, 0)}),
                             1, tol));
    CLinijaSerije linija;
    linija.SetDuz(CDuz(CTacka(500, 100, 0), CTacka(0, 100, 0)), CVektor::zVektor, tol);
    EXPECT_EQ(1, oblast.NapraviLinijuSerije(linija, -1, tol, 0));
    EXPECT_EQ(1, linija.SetRazmakNaSegmentu(0, 50));
    auto p = std::make_unique<CVarPozicijaSipke>();
    CGeometrijaSipke g;
    g.SetPoliLinija3d(Poli({CTacka(0, 30, 0), CTacka(0, 0, 0), CTacka(100, 0, 0)}), tol);
    g.PokusajPostavitiNormaluPoliLinijskojAkoJeNema(tol);
    p->SetGeometrijuSipke(g);
    p->SetOblastLinijuSerije(oblast, linija, 1, 0);
    return p;
}

// The pieces of a series turned about its axis arrive turned. A variable record keeps its
// piece turned back, so that the new series, turned again, draws it where it was: its geometry
// is the unturned bar and its area's first side lies on the series' first side. Constant and
// single records keep their pieces as they came.
TEST(PokusajSpojitiUSerije, TheAxisFlagTurnsTheVariablePiecesBack)
{
    const CToler& tol = CToler::gDefltTol;
    const struct
    {
        const char* naziv;
        // the upper side at x 500 and at x 0
        double h500, h0;
        int sipki;
        bool promenljiva;
    } slucajevi[] = {
        {"bars that vary", 450, 300, 11, true},
        {"equal bars", 450, 450, 11, false},
        {"one bar", 450, 450, 1, false},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.naziv);
        const auto p = NogaITelo(c.h500, c.h0);
        OCArray<CPoliLinija3d> okrenute, prave;
        int ok = 0;
        p->GetIzracunateGeometrijeSipki(okrenute, 0, 1, 0, nullptr, 0, 0, tol, 0, nullptr, nullptr, false,
                                        &ok);
        ASSERT_EQ(1, ok);
        p->GetIzracunateGeometrijeSipki(prave, 0, 0, 0, nullptr, 0, 0, tol, 0, nullptr, nullptr, false, &ok);
        ASSERT_EQ(11, okrenute.GetSize());
        ASSERT_FALSE(NaIstomMestu(okrenute[0], prave[0]));
        OCArray<CPodaciDelaPodeljeneSipke> delovi;
        for (int k = 0; k < c.sipki; k++)
        {
            CPodaciDelaPodeljeneSipke d;
            d.m_Geometrija = CGeometrijaSipke(okrenute[k]);
            d.m_nSegmentZaNastavljanje = 1;
            d.m_nSipka = k;
            d.m_nBrojDelova = 1;
            delovi.Add(d);
        }
        // The turned bars run against y of the drawing.
        const CPoliLinija3d& prva = okrenute[0];
        const bool nazad = prva.GetCvor(prva.BrojCvorova() - 1).GetY() < prva.GetCvor(0).GetY();
        const SZapisi z = Spoji(delovi, OkvirReda(nazad, CTacka(500, 0, 0)), 1, 1, 0.0, 1);
        if (c.promenljiva)
        {
            ASSERT_EQ(1, z.prom.GetSize());
            EXPECT_TRUE(NaIstomMestu(z.prom[0].m_Geometrija.GetPoliLinija3d(), prave[0]));
            EXPECT_EQ(1, z.prom[0].m_nSegmentNastavljanja);
            CPoliLinija3d obris;
            z.prom[0].m_Oblast.GetKaoPoli3d(obris, tol);
            ASSERT_EQ(5, obris.BrojCvorova());
            EXPECT_NEAR(0, obris.GetCvor(0).GetY(), 1e-6);
            EXPECT_NEAR(0, obris.GetCvor(1).GetY(), 1e-6);
            continue;
        }
        const OCArray<CPodaciZaPotrebnuKonstSeriju>& lista = c.sipki > 1 ? z.konst : z.pojedinacne;
        ASSERT_EQ(1, lista.GetSize());
        EXPECT_TRUE(NaIstomMestu(lista[0].m_Geometrija.GetPoliLinija3d(), okrenute[0]));
    }
}

// A record as the worked example names it: its list (A constant, B variable, C single), its
// bars, its markers and the length of its first piece.
struct SOcekivan
{
    char lista;
    int sipki, kraj1, kraj2;
    double duzina;
    bool operator==(const SOcekivan&) const = default;
};

std::ostream& operator<<(std::ostream& os, const SOcekivan& z)
{
    return os << z.lista << ' ' << z.sipki << " (" << z.kraj1 << ", " << z.kraj2 << ") " << z.duzina;
}

// The drawing gives 0.01 m per unit.
class PokusajSpojitiUSerijeCrtez : public CCrtezTest
{
protected:
    void SetUp() override
    {
        CCrtezTest::SetUp();
        m_pBio = acdbHostApplicationServices()->workingDatabase();
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(m_pBio);
        CCrtezTest::TearDown();
    }
    AcDbDatabase* m_pBio = nullptr;
};

// The trapezoid: 11 bars of 4.50 ... 3.00 m from one side (y 0), 0.50 m apart, cut with a
// stock length of 4.00 m and a lap of 0.73 m, without a spacing. With the whole pieces at the
// start (mode 1) the four cut bars give a constant series of 4.00 m in the first row beside a
// variable one of the bars left whole, and a variable series of their remainders in the second.
// With the remainders at the start (mode 0) the 4.00 m pieces end on the slanted side, their
// middles 0.15 m apart: single bars.
TEST_F(PokusajSpojitiUSerijeCrtez, TheWorkedExampleOfTheTrapezoid)
{
    const CToler& tol = CToler::gDefltTol;
    const auto p = NogaITelo(450, 300);
    p->SetGeometrijuSipke(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)})));
    p->InitFunSeg();
    OCArray<CPoliLinija3d> sipke;
    int ok = 0;
    p->GetIzracunateGeometrijeSipki(sipke, 0, 0, 0, nullptr, 0, 0, tol, 0, nullptr, nullptr, false, &ok);
    ASSERT_EQ(1, ok);
    ASSERT_EQ(11, sipke.GetSize());
    ASSERT_NEAR(450, sipke[0].Duzina(), 1e-6);
    ASSERT_NEAR(300, sipke[10].Duzina(), 1e-6);
    const struct
    {
        APozicijaSipke::eNacinNastavljanja nacin;
        std::vector<SOcekivan> red0, red1;
    } slucajevi[] = {
        {APozicijaSipke::ennSeceneKrajCelePocetak,
         {{'A', 4, 1, 0, 400}, {'B', 7, 1, 1, 390}},
         {{'B', 4, 0, 1, 123}}},
        {APozicijaSipke::ennSecenePocetakCeleKraj,
         {{'B', 4, 1, 0, 123}, {'B', 7, 1, 1, 390}},
         {{'C', 1, 0, 1, 400}, {'C', 1, 0, 1, 400}, {'C', 1, 0, 1, 400}, {'C', 1, 0, 1, 400}}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.nacin);
        OCArray<CPodaciDelaPodeljeneSipke> redovi[2];
        for (int g = 0; g < sipke.GetSize(); g++)
        {
            CArray<double, double> segmenti, preklopi;
            CArray<int, int> razlomci, kuke1, kuke2, prvi;
            OCArray<CGeometrijaSipke> delovi;
            OCArray<CTransform> polozaji;
            const int r = APozicijaSipke::PodeliSipkuNaDeloveZaNastavljanje2(
                73, 0, c.nacin, 400, etkSlobodan, CGeometrijaSipke(sipke[g]), sipke[g].Duzina(), segmenti, 0,
                2, razlomci, 0, 0, 0, etkSlobodan, etkSlobodan, delovi, polozaji, kuke1, kuke2, prvi,
                preklopi, 1, 0, tol);
            ASSERT_TRUE(r == 0 || r == -4) << g;
            ASSERT_EQ(g < 4 ? 2 : 1, delovi.GetSize()) << g;
            for (int k = 0; k < delovi.GetSize(); k++)
            {
                CPodaciDelaPodeljeneSipke d;
                d.m_Geometrija = delovi[k];
                d.m_trPolozaj = polozaji[k];
                d.m_nPrviSegment = prvi[k];
                d.m_nSegmentZaNastavljanje = 0;
                d.m_nSipka = g;
                d.m_nDeo = k;
                d.m_nBrojDelova = delovi.GetSize();
                d.TransformisiGeometriju();
                // Two rows: the first pieces, then the last ones.
                redovi[k].Add(d);
            }
        }
        const std::vector<SOcekivan>* ocekivani[2] = {&c.red0, &c.red1};
        for (int red = 0; red < 2; red++)
        {
            const SZapisi z =
                Spoji(redovi[red], OkvirReda(false, CTacka(500, 0, 0)), red == 0, red == 1, 0.0);
            std::vector<SOcekivan> dobijeni;
            auto duzina = [](const CGeometrijaSipke& g)
            { return std::round(g.GetPoliLinija3d().Duzina() * 1e6) / 1e6; };
            for (int i = 0; i < z.konst.GetSize(); i++)
                dobijeni.push_back({'A', BrojSipki(z.konst[i].m_Linija), z.konst[i].m_nKraj1,
                                    z.konst[i].m_nKraj2, duzina(z.konst[i].m_Geometrija)});
            for (int i = 0; i < z.prom.GetSize(); i++)
                dobijeni.push_back({'B', BrojSipki(z.prom[i].m_Linija), z.prom[i].m_nKraj1,
                                    z.prom[i].m_nKraj2, duzina(z.prom[i].m_Geometrija)});
            for (int i = 0; i < z.pojedinacne.GetSize(); i++)
                dobijeni.push_back({'C', 1, z.pojedinacne[i].m_nKraj1, z.pojedinacne[i].m_nKraj2,
                                    duzina(z.pojedinacne[i].m_Geometrija)});
            EXPECT_EQ(*ocekivani[red], dobijeni) << "row " << red;
        }
    }
}
} // namespace VarPozicijaSipkeSpajanjeTests
