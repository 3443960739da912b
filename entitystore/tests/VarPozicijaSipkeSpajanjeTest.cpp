// A row of bar pieces offered for series: runs of equal pieces at an equal step become constant
// series, every other piece a single bar, and no piece is lost or counted twice.
#include "PoliLinijaIzTacaka.h"
#include "entitystore/PodaciDelaPodeljeneSipke.h"
#include "entitystore/PodaciZaPotrebnuKonstSeriju.h"
#include "entitystore/PodaciZaPotrebnuPromSeriju.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <gtest/gtest.h>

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
};

TEST(PokusajSpojitiUSerije, RunsOfEqualPiecesBecomeSeries)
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
        {
            CArray<int> segmenti, sipke, prikazane, krajnje;
            CArray<double> parametri;
            konst[i].m_Linija.DajPodatkeCrtaZaIzbor(segmenti, sipke, parametri, prikazane, krajnje);
            serije.push_back(segmenti.GetSize());
        }
        EXPECT_EQ(serije, c.serije) << c.naziv;
        EXPECT_EQ(pojedinacne.GetSize(), c.pojedinacnih) << c.naziv;
        EXPECT_EQ(prom.GetSize(), 0) << c.naziv;
        EXPECT_EQ(zapisa, konst.GetSize() + pojedinacne.GetSize()) << c.naziv;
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
    }
}
} // namespace VarPozicijaSipkeSpajanjeTests
