// A row of bar pieces offered for series: runs of equal pieces at an equal step become constant
// series, runs whose length changes evenly variable ones, every other piece a single bar, and no
// piece is lost or counted twice.
#include "testkit/PoliLinijaIzTacaka.h"
#include "entitystore/PodaciDelaPodeljeneSipke.h"
#include "entitystore/PodaciZaPotrebnuKonstSeriju.h"
#include "entitystore/PodaciZaPotrebnuPromSeriju.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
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
} // namespace VarPozicijaSipkeSpajanjeTests
