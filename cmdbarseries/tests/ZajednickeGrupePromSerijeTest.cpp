// What the common groups of the variable series dialogs decide: the listed positions, the edits
// of a law of change, the segments taken from the drawing, the side offsets and the shared view
// kinds.
#include "cmdbarseries/dialogs/ZajednickeGrupePromSerije.h"
#include "command/positions/BiracOplateIPozicije.h"
#include "command/positions/PozInfo.h"
#include "testkit/PozicijeOplataFixture.h"
#include "entitystore/VarPozicijaSipke.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/OblastSerije.h"

#include <gtest/gtest.h>

#include <vector>

namespace ZajednickeGrupePromSerijeTests
{
using G = CZajednickeGrupePromSerije;

CToler const& Tol()
{
    return CToler::gDefltTol;
}

CArray<int> Niz(std::vector<int> const& v)
{
    CArray<int> a;
    for (int x : v)
        a.Add(x);
    return a;
}

// Three segments with a constant law each.
CVarPozicijaSipke Pozicija()
{
    CVarPozicijaSipke p;
    p.SetGeometrijuSipke(CGeometrijaSipke(
        Poli({CTacka(0, 0, 0), CTacka(400, 0, 0), CTacka(400, 300, 0), CTacka(800, 300, 0)})));
    p.InitFunSeg();
    return p;
}

TEST(ZajednickeGrupePromSerije, EligiblePositionsByModeKindShapeAndSeries)
{
    struct Slucaj
    {
        const char* ime;
        bool konstantna;
        int geometrija;
        std::vector<int> serije;
        int vrsta;
        int mod;
        bool listana;
    };
    const Slucaj slucajevi[] = {
        {"variable, new series", false, tgsPoli, {}, 3, 2, true},
        {"variable, not defining", false, tgsPoli, {}, 3, 1, true},
        {"variable, defining", false, tgsPoli, {}, 3, 0, false},
        {"constant, not defining", true, tgsPoli, {}, 3, 1, false},
        {"constant polyline, defining", true, tgsPoli, {}, 3, 0, true},
        {"constant polyline, new", true, tgsPoli, {}, 5, 2, true},
        {"constant circle in plan", true, tgsKrug, {}, 3, 2, false},
        {"constant circle in longitudinal section", true, tgsKrug, {}, 4, 2, true},
        {"constant circle in cross section", true, tgsKrug, {}, 5, 0, false},
        {"constant spiral", true, tgsSpirala, {}, 4, 2, false},
        {"only cross-section series", true, tgsPoli, {6, 6}, 4, 2, true},
        {"a series in plan among them", true, tgsPoli, {6, 1}, 4, 2, false},
        {"a variable series", true, tgsPoli, {7}, 3, 0, false},
    };
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(G::PodobnaPozicija(s.konstantna, s.geometrija, Niz(s.serije), s.vrsta, s.mod), s.listana)
            << s.ime;
}

class ZajednickeGrupePromSerijeTest : public PozicijeOplataFixture
{
};

TEST_F(ZajednickeGrupePromSerijeTest, TheEditedSeriesOwnPositionIsAlwaysListed)
{
    EXPECT_FALSE(G::PodobnaPozicija(m_prom, 3, 0, CId()));
    EXPECT_TRUE(G::PodobnaPozicija(m_prom, 3, 0, m_prom));
    EXPECT_TRUE(G::PodobnaPozicija(m_prom, 3, 1, CId()));
    EXPECT_FALSE(G::PodobnaPozicija(m_spirala, 4, 2, CId()));
    EXPECT_TRUE(G::PodobnaPozicija(m_krug, 4, 2, CId()));
    EXPECT_FALSE(G::PodobnaPozicija(m_krug, 3, 2, CId()));
    EXPECT_FALSE(G::PodobnaPozicija(m_oplataA, 3, 2, CId()));
    // A listed variable position shows image 8, also as a stirrup.
    SPozInfo red;
    red.m_bVarijabilna = 1;
    red.m_bUzengija = 1;
    red.m_nBrojPostavljenih = 1;
    red.m_nBrojZaSpecifikaciju = 2;
    EXPECT_EQ(CBiracOplateIPozicije::Ikona(red), 8);
}

TEST(ZajednickeGrupePromSerije, LawEdits)
{
    CVarPozicijaSipke p = Pozicija();
    const double dsk = p.GetFunSeg(0)->GetDsk();
    // Refused values leave the law as it was.
    for (double v : {0.0, 100000.0})
    {
        EXPECT_FALSE(G::PromeniZakon(p, 0, G::kDsp, v)) << v;
        EXPECT_NE(p.GetFunSeg(0)->GetDsp(), v);
    }
    EXPECT_TRUE(G::PromeniZakon(p, 0, G::kDsp, 250));
    EXPECT_DOUBLE_EQ(p.GetFunSeg(0)->GetDsp(), 250);
    EXPECT_DOUBLE_EQ(p.GetFunSeg(0)->GetDsk(), dsk);
    EXPECT_FALSE(G::PromeniZakon(p, 7, G::kDsp, 250));

    // Full to proportional at 0.2, a factor of 0 stored as 0.01, and back to full.
    EXPECT_TRUE(G::PrebaciProcenat(p, 1));
    EXPECT_EQ(p.GetFunSeg(1)->GetTip(), CFunkcijaSegmenta::eProcenatL);
    EXPECT_DOUBLE_EQ(p.GetFunSeg(1)->GetProcL(), 0.2);
    EXPECT_TRUE(G::PromeniZakon(p, 1, G::kDsp, 0));
    EXPECT_DOUBLE_EQ(p.GetFunSeg(1)->GetProcL(), 0.01);
    EXPECT_FALSE(G::PrebaciProcenat(p, 1));
    EXPECT_EQ(p.GetFunSeg(1)->GetTip(), CFunkcijaSegmenta::eVrednosti);

    // A change below the shown decimals is no change.
    EXPECT_TRUE(G::IstoNaPrikazu(1.2341, 1.2344, 3));
    EXPECT_FALSE(G::IstoNaPrikazu(1.234, 1.236, 3));
}

TEST(ZajednickeGrupePromSerije, LawControlsOnlyForADefiningSeriesShowingTheBar)
{
    CVarPozicijaSipke p = Pozicija();
    G::PrebaciProcenat(p, 2);
    struct Slucaj
    {
        const char* ime;
        int segment;
        bool definise;
        int prikaz;
        bool iskljucen, nekiIskljucen;
        bool dsp, ostale, procenat, saCrteza;
    };
    const Slucaj slucajevi[] = {
        {"full law", 0, true, 0, false, false, true, true, true, true},
        {"proportional law", 2, true, 0, false, false, true, false, true, true},
        {"all bars shown", 0, true, 4, false, false, false, false, false, false},
        {"not defining", 0, false, 0, false, false, false, false, false, false},
        {"segment excluded", 0, true, 0, true, true, false, false, false, false},
        {"another segment excluded", 0, true, 0, false, true, true, true, false, true},
        {"no such segment", 5, true, 0, false, false, false, false, false, false},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        const G::SOmogucenje o =
            G::OmogucenjeZakona(p, s.segment, s.definise, s.prikaz, s.iskljucen, s.nekiIskljucen);
        EXPECT_EQ(o.dsp, s.dsp);
        EXPECT_EQ(o.ostale, s.ostale);
        EXPECT_EQ(o.procenat, s.procenat);
        EXPECT_EQ(o.saCrteza, s.saCrteza);
    }
}

TEST(ZajednickeGrupePromSerije, TakingALengthFromTheDrawing)
{
    // Without an area the position refuses to drop a law, with a reason.
    CVarPozicijaSipke p = Pozicija();
    CArray<int, int> lista;
    G::PreuzmiSaCrteza(p, lista, 1, true);
    EXPECT_EQ(lista.GetSize(), 0);
    EXPECT_NE(p.GetFunSeg(1), nullptr);

    // Clearing rebuilds the segment's law, and every law when the others cannot stay without.
    CVarPozicijaSipke bez;
    bez.SetGeometrijuSipke(p.GetGeometrijuSipke());
    ASSERT_EQ(bez.GetFunSeg(0), nullptr);
    G::PreuzmiSaCrteza(bez, lista, 1, false);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(bez.GetFunSeg(i), nullptr) << i;
}

// A 1000 x 500 area: sides 0 and 2 are 500 apart.
COblastSerije Oblast()
{
    COblastSerije o;
    EXPECT_TRUE(o.Init(
        Poli({CTacka(0, 0, 0), CTacka(1000, 0, 0), CTacka(1000, 500, 0), CTacka(0, 500, 0), CTacka(0, 0, 0)}),
        0, Tol()));
    return o;
}

TEST(ZajednickeGrupePromSerije, ASideRefusedAtFirstMovesAfterTheOthers)
{
    COblastSerije o = Oblast();
    const double sirina = o.GetPoli2d().GetGabarit().GetMaxTeme().GetY();
    COblastSerije samo = o;
    ASSERT_FALSE(samo.Ofsetuj(0, 600, Tol())) << "the side alone cannot move that far";
    // Side 0 600 in, side 2 200 out: side 0 moves only once side 2 has.
    double razlike[4] = {600, 0, -200, 0};
    bool pomerene[4];
    ASSERT_TRUE(G::OfsetujStrane(o, razlike, pomerene));
    EXPECT_TRUE(pomerene[0] && pomerene[2] && !pomerene[1] && !pomerene[3]);
    EXPECT_EQ(razlike[0], 0);
    const CGabarit2d g = o.GetPoli2d().GetGabarit();
    EXPECT_NEAR(g.GetMaxTeme().GetY() - g.GetMinTeme().GetY(), sirina + 200 - 600, 1e-6);

    // Nothing accepted: the area stays.
    COblastSerije ista = Oblast();
    double nemoguce[4] = {900, 0, 0, 0};
    EXPECT_FALSE(G::OfsetujStrane(ista, nemoguce, pomerene));
    EXPECT_TRUE(ista.Jednake(Oblast(), Tol()));
}

TEST(ZajednickeGrupePromSerije, OffsetsFollowTheirSides)
{
    // Up and down follow the side the first segment lies on.
    EXPECT_EQ(G::StranaOfseta(G::kLevo, true), 1);
    EXPECT_EQ(G::StranaOfseta(G::kDesno, false), 3);
    EXPECT_EQ(G::StranaOfseta(G::kGore, true), 0);
    EXPECT_EQ(G::StranaOfseta(G::kDole, true), 2);
    EXPECT_EQ(G::StranaOfseta(G::kGore, false), 2);
    EXPECT_EQ(G::StranaOfseta(G::kDole, false), 0);
    // Left 1 on side 1, right 3 on side 3, up 5 on side 0, down 7 on side 2; old side i becomes
    // side i + 1, and after the swap the first segment lies down.
    double ofseti[4] = {1, 3, 5, 7};
    const int mapa[4] = {1, 2, 3, 0};
    G::ZameniOfsete(ofseti, mapa, true, false);
    EXPECT_EQ(std::vector<double>(ofseti, ofseti + 4), (std::vector<double>{5, 7, 1, 3}));
}

TEST(ZajednickeGrupePromSerije, NumberOfSeriesAndSharedViews)
{
    EXPECT_TRUE(G::OmogucenBrojSerija(true, true));
    EXPECT_FALSE(G::OmogucenBrojSerija(false, true));
    EXPECT_FALSE(G::OmogucenBrojSerija(true, false));
    // The view kinds start at 0 and 1 for the life of the module.
    EXPECT_EQ(G::s_nPrikaz1105, 0);
    EXPECT_EQ(G::s_nPrikaz1107, 1);
}
} // namespace ZajednickeGrupePromSerijeTests
