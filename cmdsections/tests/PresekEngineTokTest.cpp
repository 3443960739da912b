// The flow of the section engine: rows built from the bars' heights and pulled onto the stirrup
// corner levels, the primary points where they meet the stirrups, oblique rows, the stirrups
// placed in the section plane and the arranging of a whole section.
#include "testkit/Uzorak.h"
#include "cmdsections/engine/PreseciSipkiSaUzengijom.h"
#include "cmdsections/engine/ZbirkaRasporeedaSipaka.h"
#include "PresekFixture.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/Arx.h"
#include "host/HostAppServices.h"
#include "testkit/IstiCvorovi.h"
#include "settings/Funkcionalnost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace PresekEngineTokTests
{
class Proba
{
public:
    static OCArray<CPravac>& Redovi(CPreseciSipkiSaUzengijom& e) { return e.m_nizPravaca; }
    static int Spirala(const CPreseciSipkiSaUzengijom& e) { return e.m_bSpirala; }
    static void Pravci(CPreseciSipkiSaUzengijom& e, const OCArray<CPoliLinija3d>& prave,
                       const OCArray<CId>& pozicije, const OCArray<CId>& sipke, const CArray<double>& visine)
    {
        e.NapraviPravce(prave, pozicije, sipke, visine, CToler::gDefltTol);
    }
    static void Rasporedi(CPreseciSipkiSaUzengijom& e, int grupisanje = 0,
                          const CToler& tol = CToler::gDefltTol)
    {
        e.Rasporedi(grupisanje, tol);
    }
};

namespace
{
CTacka T(double x, double y)
{
    return CTacka(x, y, 0);
}

double& ProcTol()
{
    return CFunkcionalnost::getW().m_PoprecniPresek.m_VadjenjePreseka.m_dTolerancija;
}

// The position's bars get hooks of the given kinds at their start and end.
void PostaviKuke(const CId& pozicija, ETipKuke pocetak, ETipKuke kraj)
{
    CBaseManager mgr;
    auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
    p->SetTipKuke(1, pocetak);
    p->SetTipKuke(2, kraj);
    mgr.closeobj(p);
}

class PresekEngineTokTest : public PresekFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PresekFixture::SetUp());
        m_staraTol = ProcTol();
    }
    void TearDown() override
    {
        ProcTol() = m_staraTol;
        PresekFixture::TearDown();
    }

    CId Sipka(const CId& pozicija, int kolicina = 1)
    {
        auto* s = new CSipka;
        s->SetKolicina(kolicina);
        return U(pozicija, 0, s);
    }

    // The rows of the stirrups (all without hooks unless positions are given) for bars of the
    // position at the relative heights.
    OCArray<CPravac> Redovi(const std::vector<CPoliLinija3d>& uzengije, const std::vector<double>& visine,
                            const CId& pozicijaSipki, std::vector<CId> pozicijeUzengija = {})
    {
        OCArray<CPoliLinija3d> prave;
        OCArray<CId> pozicije;
        for (size_t i = 0; i < uzengije.size(); ++i)
        {
            prave.Add(uzengije[i]);
            pozicije.Add(i < pozicijeUzengija.size() ? pozicijeUzengija[i] : CId());
        }
        OCArray<CId> sipke;
        CArray<double> h;
        for (double v : visine)
        {
            sipke.Add(Sipka(pozicijaSipki));
            h.Add(v);
        }
        CPreseciSipkiSaUzengijom e;
        Proba::Pravci(e, prave, pozicije, sipke, h);
        return Proba::Redovi(e);
    }

    // A variable position of B500B Ø12 bars of the geometry over the area (0,0) (500,0)
    // (500,450) (0,300), its series line across it at y 150 spaced 50; null when that fails.
    CVarPozicijaSipke* VarPozicija(const CGeometrijaSipke& g)
    {
        COblastSerije oblast;
        CLinijaSerije linija;
        const CPoliLinija3d kontura = Poli(
            {CTacka(0, 0, 0), CTacka(500, 0, 0), CTacka(500, 450, 0), CTacka(0, 300, 0), CTacka(0, 0, 0)});
        if (!oblast.Init(kontura, 1, CToler::gDefltTol)) return nullptr;
        linija.SetDuz(CDuz(CTacka(500, 150, 0), CTacka(0, 150, 0)), CVektor::zVektor, CToler::gDefltTol);
        if (!oblast.NapraviLinijuSerije(linija, -1, CToler::gDefltTol, 0)) return nullptr;
        if (!linija.SetRazmakNaSegmentu(0, 50)) return nullptr;
        auto* p = new CVarPozicijaSipke;
        p->SetRedniBr(m_nSledeciBroj++);
        p->SetStrCelik(L"B500B");
        p->SetStrOblArm(L"12");
        p->SetGeometrijuSipke(g);
        p->SetOblastLinijuSerije(oblast, linija, 1, 0);
        return p;
    }
    // Into the current formwork.
    CId UOplatu(CVarPozicijaSipke* p)
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return id;
    }

    static std::vector<double> Nivoi(const OCArray<CPravac>& r)
    {
        std::vector<double> v;
        for (int i = 0; i < r.GetSize(); ++i)
            v.push_back(r[i].m_dNivo);
        return v;
    }

    double m_staraTol = 0;
};

void OcekujNivoe(const std::vector<double>& ocekivani, const std::vector<double>& nivoi)
{
    ASSERT_EQ(ocekivani.size(), nivoi.size());
    for (size_t i = 0; i < nivoi.size(); ++i)
        EXPECT_NEAR(ocekivani[i], nivoi[i], 1e-9) << i;
}

const CPoliLinija3d kPravougaonik = Poli({T(0, 44), T(0, 0), T(24, 0), T(24, 44), T(0, 44)});
} // namespace

// 1-cm units, stirrups 50 high, Ø20 bars (dmax 2): rows merge within 0.95 dmax; with p = 0.1 and
// corner levels 0, 10 and 40 a row moves only within p of the gap beside it (and the lowest or
// highest row onto the lowest or highest level when none lies there); with p = 0 rows only snap
// to a level within 10 t.
TEST_F(PresekEngineTokTest, RowsMergeAndSnapToCornerLevels)
{
    const CId fi20 = Pozicija(L"B500B", L"20");
    const CPoliLinija3d visoka = Poli({T(0, 0), T(30, 0), T(30, 50), T(0, 50), T(0, 0)});
    const CPoliLinija3d nivoi = Poli({T(0, 0), T(30, 0), T(30, 10), T(30, 40), T(0, 40), T(0, 0)});
    const struct
    {
        const char* ime;
        const CPoliLinija3d& uzengija;
        double p;
        std::vector<double> visine;
        std::vector<double> nivoi;
    } slucajevi[] = {
        // 25 and 25.5: 0.5 <= 0.95 * 2; 25 and 26.895 still merge, 25 and 27 do not (2 > 1.9).
        {"0.50 and 0.51 merge", visoka, 0, {0.50, 0.51}, {25}},
        {"gap 1.895 merges", visoka, 0, {0.50, 0.5379}, {25}},
        {"gap 2.0 stays apart", visoka, 0, {0.50, 0.54}, {25, 27}},
        // |12 - 10| = 2 <= 0.1 * 30; 35 lies 25 from 10 and 5 from 40, both above 3.
        {"12 and 35", nivoi, 0.1, {0.3, 0.875}, {10, 35}},
        // No row at 40 and |38 - 40| = 2 <= 0.1 * 30: the highest row moves there.
        {"12 and 38", nivoi, 0.1, {0.3, 0.95}, {10, 40}},
        // The lowest row moves to 0 only within 0.1 * 10.
        {"lowest within p", nivoi, 0.1, {1.0 / 40, 0.5}, {0, 20}},
        {"lowest beyond p", nivoi, 0.1, {1.1 / 40, 0.5}, {1.1, 20}},
        // Rows that moved merge again within 0.95 dmax: 12 moves to 10, 1.5 above 8.5; 0.5
        // moves to 0, 3 below the row at 3, which stays apart.
        {"moved within 1.9 merges", nivoi, 0.1, {8.5 / 40, 0.3}, {8.5}},
        {"moved 3 apart stays", nivoi, 0.1, {0.5 / 40, 3.0 / 40}, {0, 3}},
        {"p 0 no proportional step", nivoi, 0, {0.3, 0.95}, {12, 38}},
        // Within 10 t = 0.001 of the level 10 the row snaps, just beyond it stays.
        {"p 0 snaps within 10 t", nivoi, 0, {10.0009 / 40, 0.875}, {10, 35}},
        {"p 0 beyond 10 t", nivoi, 0, {10.0011 / 40, 0.875}, {10.0011, 35}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        ProcTol() = s.p;
        OcekujNivoe(s.nivoi, Nivoi(Redovi({s.uzengija}, s.visine, fi20)));
    }
}

TEST_F(PresekEngineTokTest, BarsOfARowLargestDiameterFirst)
{
    ProcTol() = 0;
    OCArray<CPoliLinija3d> prave;
    prave.Add(kPravougaonik);
    OCArray<CId> pozicije;
    pozicije.Add(CId());
    const CId fi12 = Sipka(Pozicija(L"B500B", L"12")), fi20 = Sipka(Pozicija(L"B500B", L"20")),
              fi16 = Sipka(Pozicija(L"B500B", L"16"));
    OCArray<CId> sipke;
    sipke.Add(fi12);
    sipke.Add(fi20);
    sipke.Add(fi16);
    CArray<double> h;
    for (double v : {0.5, 0.51, 0.52})
        h.Add(v);
    CPreseciSipkiSaUzengijom e;
    Proba::Pravci(e, prave, pozicije, sipke, h);
    ASSERT_EQ(1, e.DajNizPravaca().GetSize());
    const CPravac& r = e.DajNizPravaca()[0];
    ASSERT_EQ(3, r.m_nizSipki.GetSize());
    EXPECT_EQ(fi20, r.m_nizSipki[0]);
    EXPECT_EQ(fi16, r.m_nizSipki[1]);
    EXPECT_EQ(fi12, r.m_nizSipki[2]);
}

struct SOcekivanaTacka
{
    double x, y;
    int tip, prvi, drugi, prvaU, drugaU;
};

void OcekujTacke(const std::vector<SOcekivanaTacka>& ocekivane, const CPravac& r)
{
    ASSERT_EQ(static_cast<int>(ocekivane.size()), r.m_nizPrimarnihTacaka.GetSize());
    for (size_t i = 0; i < ocekivane.size(); ++i)
    {
        SCOPED_TRACE(i);
        const CPrimarnaTacka& p = r.m_nizPrimarnihTacaka[static_cast<int>(i)];
        const SOcekivanaTacka& o = ocekivane[i];
        EXPECT_NEAR(o.x, p.m_tacka.GetX(), 1e-6);
        EXPECT_NEAR(o.y, p.m_tacka.GetY(), 1e-6);
        EXPECT_EQ(o.tip, p.m_nTip);
        EXPECT_EQ(o.prvi, p.m_nPrviSegment);
        EXPECT_EQ(o.drugi, p.m_nDrugiSegment);
        EXPECT_EQ(o.prvaU, p.m_nPrvaUzengija);
        EXPECT_EQ(o.drugaU, p.m_nDrugaUzengija);
    }
}

// Where a row meets a closed rectangle: on its sides, at its bottom corners, grazing a corner.
TEST_F(PresekEngineTokTest, PrimaryPointsOfARectangleAndAGrazedCorner)
{
    ProcTol() = 0;
    const CId fi20 = Pozicija(L"B500B", L"20");
    {
        SCOPED_TRACE("middle row: two points on the sides");
        const OCArray<CPravac> r = Redovi({kPravougaonik}, {0.5}, fi20);
        ASSERT_EQ(1, r.GetSize());
        OcekujTacke({{0, 22, 3, 0, -1, 0, -1}, {24, 22, 3, 2, -1, 0, -1}}, r[0]);
        EXPECT_FALSE(r[0].Kos());
    }
    {
        SCOPED_TRACE("bottom row: the two corners with the sides meeting there");
        const OCArray<CPravac> r = Redovi({kPravougaonik}, {0}, fi20);
        ASSERT_EQ(1, r.GetSize());
        OcekujTacke({{0, 0, 1, 0, 1, 0, 0}, {24, 0, 1, 1, 2, 0, 0}}, r[0]);
    }
    {
        // Just below the apex the two crossings lie 0.2 apart, below 0.8 dmax = 1.6.
        SCOPED_TRACE("grazing a corner: the right crossing only");
        const CPoliLinija3d trougao = Poli({T(0, 0), T(20, 0), T(10, 10), T(0, 0)});
        const OCArray<CPravac> r = Redovi({trougao}, {0.99}, fi20);
        ASSERT_EQ(1, r.GetSize());
        OcekujTacke({{10.1, 9.9, 3, 1, -1, 0, -1}}, r[0]);
        EXPECT_FALSE(r[0].Kos());
    }
}

// Bars of no known diameter (dmax 0): a corner of one stirrup and a side of another 5 t apart
// merge, the corner stays; the point of two stirrups' crossing sides is a crossing.
TEST_F(PresekEngineTokTest, CornerWinsOverASideCloseByAndCrossingSides)
{
    ProcTol() = 0;
    const CId bezPrecnika = Pozicija(L"B500B", L"99");
    const CPoliLinija3d romb = Poli({T(5, 0), T(10, 5), T(5, 10), T(0, 5), T(5, 0)});
    const CPoliLinija3d desni = Poli({T(10.0005, 0), T(20, 0), T(20, 10), T(10.0005, 10), T(10.0005, 0)});
    const OCArray<CPravac> r = Redovi({romb, desni}, {0.5}, bezPrecnika);
    ASSERT_EQ(1, r.GetSize());
    OcekujTacke({{0, 5, 1, 2, 3, 0, 0}, {10, 5, 1, 0, 1, 0, 0}, {20, 5, 3, 1, -1, 1, -1}}, r[0]);

    const CPoliLinija3d kosa = Poli({T(0, 0), T(10, 10)});
    const CPoliLinija3d druga = Poli({T(10, 0), T(0, 10)});
    const OCArray<CPravac> x = Redovi({kosa, druga}, {0.5}, bezPrecnika);
    ASSERT_EQ(1, x.GetSize());
    OcekujTacke({{5, 5, 2, 0, 0, 0, 1}}, x[0]);
}

// A triangle with its apex up: a row at the apex alone turns along the leg that ends there and
// gains a point at the leg's lower corner, unless another row lies at that corner's level or
// the legs rise more steeply than 40°. Bars laid between the two points lie on the leg.
TEST_F(PresekEngineTokTest, RowAtAnApexTurnsAlongAGentleLeg)
{
    ProcTol() = 0;
    const CId fi20 = Pozicija(L"B500B", L"20");
    auto trougao = [](double ugao)
    {
        const double h = 30 * std::tan(ugao * std::numbers::pi / 180);
        return Poli({T(0, 0), T(30, h), T(60, 0), T(0, 0)});
    };
    {
        SCOPED_TRACE("30°, apex only");
        const CPoliLinija3d t30 = trougao(30);
        const double h = t30.GetCvor(1).GetY();
        const OCArray<CPravac> r = Redovi({t30}, {1}, fi20);
        ASSERT_EQ(1, r.GetSize());
        EXPECT_TRUE(r[0].Kos());
        EXPECT_NEAR(h, r[0].m_dNivo, 1e-9);
        OcekujTacke({{0, 0, 1, 2, 0, 0, 0}, {30, h, 1, 0, 1, 0, 0}}, r[0]);
        // Along the leg the two points lie 30 / cos 30° apart.
        EXPECT_NEAR(30 / std::cos(std::numbers::pi / 6),
                    r[0].DajPolozajTackeDuzPravca(T(30, h)) - r[0].DajPolozajTackeDuzPravca(T(0, 0)), 1e-6);
    }
    {
        SCOPED_TRACE("30°, three bars: the third between the two points on the leg");
        const CPoliLinija3d t30 = trougao(30);
        const double h = t30.GetCvor(1).GetY();
        OCArray<CPravac> r = Redovi({t30}, {1, 1, 1}, fi20);
        ASSERT_EQ(1, r.GetSize());
        ASSERT_TRUE(r[0].Kos());
        r[0].RasporediPrimarneTacke();
        r[0].NalazenjeIPopunjavanjeSekundarnihTacaka(t30.GetGabarit());
        const OCArray<CPodaciTackePravca>& m = r[0].DajNizPodatakaTacaka();
        ASSERT_EQ(3, m.GetSize());
        EXPECT_EQ(4, m[1].DajTipTacke());
        EXPECT_NEAR(15, m[1].DajTacku().GetX(), 1e-6);
        EXPECT_NEAR(h / 2, m[1].DajTacku().GetY(), 1e-6);
    }
    {
        SCOPED_TRACE("30°, another row at the lower corners");
        const OCArray<CPravac> r = Redovi({trougao(30)}, {0, 1}, fi20);
        ASSERT_EQ(2, r.GetSize());
        EXPECT_FALSE(r[1].Kos());
        EXPECT_EQ(1, r[1].m_nizPrimarnihTacaka.GetSize());
    }
    for (double ugao : {40.5, 60.0})
    {
        SCOPED_TRACE(ugao);
        const OCArray<CPravac> r = Redovi({trougao(ugao)}, {1}, fi20);
        ASSERT_EQ(1, r.GetSize());
        EXPECT_FALSE(r[0].Kos());
        EXPECT_EQ(1, r[0].m_nizPrimarnihTacaka.GetSize());
    }
    {
        SCOPED_TRACE("39.5° still turns");
        const OCArray<CPravac> r = Redovi({trougao(39.5)}, {1}, fi20);
        ASSERT_EQ(1, r.GetSize());
        EXPECT_TRUE(r[0].Kos());
    }
}

// The point an oblique row gains at the far node of its leg, by where that node lies in the
// stirrup: its first or last node (a free end without a hook, a corner with one or when the
// stirrup is closed) or a node inside it. The stirrup is the second one, behind a small closed
// one far below, so its index is 1; the leg to the far node rises at about 26.6°.
TEST_F(PresekEngineTokTest, FarNodeOfAnObliqueRowByItsPlaceInTheStirrup)
{
    ProcTol() = 0;
    const CId fi20 = Pozicija(L"B500B", L"20");
    const CId kuke = Pozicija(L"B500B", L"8");
    PostaviKuke(kuke, etkKuka, etkKukaObrnuta);
    const CPoliLinija3d daleko = Poli({T(200, -60), T(210, -60), T(210, -50), T(200, -50), T(200, -60)});
    struct SSlucaj
    {
        const char* ime;
        CPoliLinija3d uzengija;
        bool saKukama;
        std::vector<SOcekivanaTacka> tacke;
    };
    // Open (0,0) (30,15) (60,0): the apex's incoming leg reaches node 0. With a steep first
    // leg (20,0) (30,15) (60,0) the outgoing leg reaches the last node. Closed, the steep leg
    // first, the last node is the closing corner. Nodes below the legs' ends put the far node
    // inside the polyline.
    const std::vector<SSlucaj> slucajevi = {
        {"first node, free end",
         Poli({T(0, 0), T(30, 15), T(60, 0)}),
         false,
         {{0, 0, 3, 0, -1, 1, -1}, {30, 15, 1, 0, 1, 1, 1}}},
        {"first node, hooked",
         Poli({T(0, 0), T(30, 15), T(60, 0)}),
         true,
         {{0, 0, 1, -1, 0, -1, 1}, {30, 15, 1, 0, 1, 1, 1}}},
        {"last node, free end",
         Poli({T(20, 0), T(30, 15), T(60, 0)}),
         false,
         {{30, 15, 1, 0, 1, 1, 1}, {60, 0, 3, 1, -1, 1, -1}}},
        {"last node, hooked",
         Poli({T(20, 0), T(30, 15), T(60, 0)}),
         true,
         {{30, 15, 1, 0, 1, 1, 1}, {60, 0, 1, 1, -1, 1, -1}}},
        {"last node closing the stirrup",
         Poli({T(0, 0), T(40, 0), T(30, 15), T(0, 0)}),
         false,
         {{0, 0, 1, 2, 0, 1, 1}, {30, 15, 1, 1, 2, 1, 1}}},
        {"a node inside the stirrup",
         Poli({T(0, -20), T(0, 0), T(30, 15), T(60, 0), T(60, -20)}),
         false,
         {{0, 0, 1, 0, 1, 1, 1}, {30, 15, 1, 1, 2, 1, 1}}},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        const OCArray<CPravac> r =
            Redovi({daleko, s.uzengija}, {1}, fi20, {CId(), s.saKukama ? kuke : CId()});
        ASSERT_EQ(1, r.GetSize());
        EXPECT_TRUE(r[0].Kos());
        EXPECT_NEAR(15, r[0].m_dNivo, 1e-9);
        OcekujTacke(s.tacke, r[0]);
    }
}

// An open stirrup whose start lies on a row: a free end without a hook, a corner with one.
TEST_F(PresekEngineTokTest, FreeEndOfAnOpenStirrup)
{
    ProcTol() = 0;
    const CId fi20 = Pozicija(L"B500B", L"20");
    const CPoliLinija3d u = Poli({T(0, 10), T(0, 0), T(20, 0), T(20, 10)});
    {
        SCOPED_TRACE("no hooks");
        const OCArray<CPravac> r = Redovi({u}, {1}, fi20);
        ASSERT_EQ(1, r.GetSize());
        OcekujTacke({{0, 10, 3, 0, -1, 0, -1}, {20, 10, 3, 2, -1, 0, -1}}, r[0]);
    }
    {
        SCOPED_TRACE("hooks at both ends");
        const CId kuke = Pozicija(L"B500B", L"8");
        PostaviKuke(kuke, etkKuka, etkKuka);
        const OCArray<CPravac> r = Redovi({u}, {1}, fi20, {kuke});
        ASSERT_EQ(1, r.GetSize());
        OcekujTacke({{0, 10, 1, -1, 0, 0, 0}, {20, 10, 1, 2, -1, 0, 0}}, r[0]);
    }
}

TEST_F(PresekEngineTokTest, RowsMeetingNoStirrupAreDropped)
{
    ProcTol() = 0;
    const OCArray<CPravac> r = Redovi({kPravougaonik}, {-0.5, 0.5, 1.5}, Pozicija(L"B500B", L"20"));
    OcekujNivoe({22}, Nivoi(r));
}
} // namespace PresekEngineTokTests

namespace PresekEngineTokTests
{
namespace
{
// The beam of 30 x 50 at 0.01 m per unit: stirrups of position 3, Ø8 with 135° hooks, axis
// rectangle 24 x 44, in a constant longitudinal series; bars of positions 1 (4Ø16), 2 (2Ø12)
// and 4 (2Ø14).
class GredaTest : public PresekEngineTokTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PresekEngineTokTest::SetUp());
        const CGeometrijaSipke pravougaonik(kPravougaonik);
        m_uzengija = Pozicija(L"B500B", L"8", &pravougaonik);
        {
            CBaseManager mgr;
            auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(m_uzengija));
            p->SetTipKuke(1, m_nKuka);
            p->SetTipKuke(2, m_nKuka);
            mgr.closeobj(p);
        }
        auto* s = new CKonstSerijaUpoduznomPreseku;
        s->SetUgao(m_dUgao);
        m_serija = U(m_uzengija, 1, s);
        m_fi16 = Sipka(Pozicija(L"B500B", L"16"), 4);
        m_fi12 = Sipka(Pozicija(L"B500B", L"12"), 2);
        m_fi14 = Sipka(Pozicija(L"B500B", L"14"), 2);
    }

    OCArray<CPodaciSerijeZaPresek> Serije() const
    {
        OCArray<CPodaciSerijeZaPresek> s;
        CPodaciSerijeZaPresek r;
        r.m_idSerije = m_serija;
        s.Add(r);
        return s;
    }

    int m_nKuka = etkKuka;
    double m_dUgao = -std::numbers::pi / 2;
    CId m_uzengija, m_serija, m_fi16, m_fi12, m_fi14;
};
} // namespace

// The section of the bars at the heights, arranged with grouping 0.
struct SPresek
{
    CPreseciSipkiSaUzengijom engine;

    SPresek(const OCArray<CPodaciSerijeZaPresek>& serije, std::vector<CId> sipke, std::vector<double> visine,
            int spirala = 0)
    {
        OCArray<CId> s;
        CArray<double> h;
        for (const CId& id : sipke)
            s.Add(id);
        for (double v : visine)
            h.Add(v);
        engine.Vaspostavi(serije, s, h, spirala, CToler::gDefltTol);
        Proba::Rasporedi(engine);
    }
};

struct SMesto
{
    CId sipka;
    double x, y;
};

void OcekujMesta(const std::vector<SMesto>& ocekivana, const CPravac& r)
{
    const OCArray<CPodaciTackePravca>& m = r.DajNizPodatakaTacaka();
    ASSERT_EQ(static_cast<int>(ocekivana.size()), m.GetSize());
    for (int i = 0; i < m.GetSize(); ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_GE(m[i].m_nSipka, 0);
        EXPECT_EQ(ocekivana[i].sipka, r.m_nizSipki[m[i].m_nSipka]);
        EXPECT_NEAR(ocekivana[i].x, m[i].DajTacku().GetX(), 1e-6);
        EXPECT_NEAR(ocekivana[i].y, m[i].DajTacku().GetY(), 1e-6);
        EXPECT_EQ(0, m[i].DajIndeksSkupine());
    }
}

// The bend of the Ø8 stirrup has an axis radius of 2 (centres 2 from the corner along both
// sides): a bar of Ø d in a bend touches the stirrup's inside at 2 - (0.8 + d) / 2 from the
// bend's centre, on the bend's bisector.
double UUglu(double d)
{
    return 2 - (2 - (0.8 + d) / 2) / std::numbers::sqrt2;
}

const double kDno = 1.2 / 44, kVrh = 43.0 / 44;

// Cut at x = 150: rows at 1.2 and 43.0 pulled by p = 0.1 to 0 and 44 (4.4 >= 1.2, 4.4 >= 1.0); the
// Ø16 bars take the bottom corners and two more share the gap evenly, lifted off the side by
// (0.8 + 1.6) / 2; the Ø12 bars take the top corners, the left one in the hooks' closing bend.
TEST_F(GredaTest, CutAt150)
{
    SPresek p(Serije(), {m_fi16, m_fi12}, {kDno, kVrh});
    const OCArray<CPravac>& r = p.engine.DajNizPravaca();
    ASSERT_EQ(2, r.GetSize());
    EXPECT_NEAR(0, r[0].m_dNivo, 1e-9);
    EXPECT_NEAR(44, r[1].m_dNivo, 1e-9);
    const double a = UUglu(1.6), korak = (24 - 2 * a) / 3;
    EXPECT_NEAR(1.434, a, 5e-4);
    EXPECT_NEAR(7.044, korak, 5e-4);
    OcekujMesta({{m_fi16, a, a}, {m_fi16, a + korak, 1.2}, {m_fi16, a + 2 * korak, 1.2}, {m_fi16, 24 - a, a}},
                r[0]);
    const double b = UUglu(1.2);
    EXPECT_NEAR(1.293, b, 5e-4);
    OcekujMesta({{m_fi12, b, 44 - b}, {m_fi12, 24 - b, 44 - b}}, r[1]);
}

// Cut at x = 60: position 4 joins the top row; Ø14 comes first and takes the corners, the Ø12
// bars go between them, spaced evenly and 1.0 below the top side.
TEST_F(GredaTest, CutAt60)
{
    SPresek p(Serije(), {m_fi16, m_fi12, m_fi14}, {kDno, kVrh, kVrh});
    const OCArray<CPravac>& r = p.engine.DajNizPravaca();
    ASSERT_EQ(2, r.GetSize());
    ASSERT_EQ(2, r[1].m_nizSipki.GetSize());
    EXPECT_EQ(m_fi14, r[1].m_nizSipki[0]);
    const double c = UUglu(1.4), korak = (24 - 2 * c) / 3;
    EXPECT_NEAR(1.364, c, 5e-4);
    EXPECT_NEAR(8.455, c + korak, 5e-4);
    OcekujMesta(
        {{m_fi14, c, 44 - c}, {m_fi12, c + korak, 43}, {m_fi12, c + 2 * korak, 43}, {m_fi14, 24 - c, 44 - c}},
        r[1]);
}

// With "Tolerancija" 0 the rows stay at 1.2 and 43.0 and meet the sides: each bar moves off its
// side by half the sum of the diameters, the middle ones spaced evenly between.
TEST_F(GredaTest, CutAt150WithoutRelativeTolerance)
{
    ProcTol() = 0;
    SPresek p(Serije(), {m_fi16, m_fi12}, {kDno, kVrh});
    const OCArray<CPravac>& r = p.engine.DajNizPravaca();
    ASSERT_EQ(2, r.GetSize());
    EXPECT_NEAR(1.2, r[0].m_dNivo, 1e-9);
    EXPECT_NEAR(43, r[1].m_dNivo, 1e-9);
    const double a = (0.8 + 1.6) / 2, korak = (24 - 2 * a) / 3;
    OcekujMesta(
        {{m_fi16, a, 1.2}, {m_fi16, a + korak, 1.2}, {m_fi16, a + 2 * korak, 1.2}, {m_fi16, 24 - a, 1.2}},
        r[0]);
    const double b = (0.8 + 1.2) / 2;
    OcekujMesta({{m_fi12, b, 43}, {m_fi12, 24 - b, 43}}, r[1]);
}

// Without bars only the spiral flag is stored: no records, no rows, and arranging finds none.
TEST_F(GredaTest, NoBarsStoreOnlyTheSpiralFlag)
{
    CPreseciSipkiSaUzengijom e;
    e.Vaspostavi(Serije(), OCArray<CId>(), CArray<double>(), 1, CToler::gDefltTol);
    EXPECT_EQ(1, Proba::Spirala(e));
    EXPECT_EQ(0, e.DajPodatkeSerijaZaPresek().GetSize());
    EXPECT_EQ(0, e.DajNizPravaca().GetSize());
    e.Vaspostavi(Serije(), OCArray<CId>(), CArray<double>(), 0, CToler::gDefltTol);
    Proba::Rasporedi(e);
    EXPECT_EQ(0, Proba::Spirala(e));
    EXPECT_EQ(0, e.DajNizPravaca().GetSize());
}

// Input the engine cannot use builds no rows and says so once; copies keep the rows.
TEST_F(GredaTest, UnusableInputBuildsNoRows)
{
    OCArray<CPodaciSerijeZaPresek> bezSerije = Serije();
    bezSerije[0].m_idSerije = m_fi16;
    const struct
    {
        const char* ime;
        OCArray<CPodaciSerijeZaPresek> serije;
        std::vector<CId> sipke;
        std::vector<double> visine;
        int spirala;
    } slucajevi[] = {
        {"fewer heights than bars", Serije(), {m_fi16, m_fi12}, {kDno}, 0},
        {"a bar that is a series", Serije(), {m_fi16, m_serija}, {kDno, kVrh}, 0},
        {"a series that is a bar", bezSerije, {m_fi16}, {kDno}, 0},
        {"no series", OCArray<CPodaciSerijeZaPresek>(), {m_fi16}, {kDno}, 0},
        {"a spiral that is a series", Serije(), {m_fi16}, {}, 1},
        {"no spiral", OCArray<CPodaciSerijeZaPresek>(), {m_fi16}, {}, 1},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        host::ClearCommandLineOutput();
        SPresek p(s.serije, s.sipke, s.visine, s.spirala);
        EXPECT_EQ(0, p.engine.DajNizPravaca().GetSize());
        EXPECT_EQ(1u, host::CommandLinePrintLengths().size());
    }
    host::ClearCommandLineOutput();
    SPresek dobar(Serije(), {m_fi16, m_fi12}, {kDno, kVrh});
    EXPECT_TRUE(host::CommandLineOutput().empty());
    CPreseciSipkiSaUzengijom kopija(dobar.engine);
    CPreseciSipkiSaUzengijom dodeljen;
    dodeljen = dobar.engine;
    // Assigned to itself through a reference, which the compiler does not flag.
    CPreseciSipkiSaUzengijom& isti = dodeljen;
    dodeljen = isti;
    for (const CPreseciSipkiSaUzengijom* e : {&kopija, &dodeljen})
    {
        ASSERT_EQ(2, e->DajNizPravaca().GetSize());
        EXPECT_EQ(4, e->DajNizPravaca()[0].DajNizPodatakaTacaka().GetSize());
        EXPECT_EQ(1, e->DajPodatkeSerijaZaPresek().GetSize());
    }
}

// The record's own turns by π about X and about Y, alone and together, and the shift to the
// origin: the first two nodes of the stirrup (0,44) -> (0,0) -> (24,0) -> (24,44).
TEST_F(GredaTest, RecordTurnsAboutXThenY)
{
    const struct
    {
        int x, y;
        CTacka prvi, drugi;
    } slucajevi[] = {
        {0, 0, T(0, 44), T(0, 0)},
        {1, 0, T(0, 0), T(0, 44)},
        {0, 1, T(24, 44), T(24, 0)},
        {1, 1, T(24, 0), T(24, 44)},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(std::to_string(s.x) + std::to_string(s.y));
        OCArray<CPodaciSerijeZaPresek> serije = Serije();
        serije[0].m_bRotiranOkoX = s.x;
        serije[0].m_bRotiranOkoY = s.y;
        serije[0].m_translacija = CVektor(5, 7, 0);
        OCArray<CPoliLinija3d> prave, savijene;
        ASSERT_EQ(
            1, CPodaciSerijeZaPresek::GetIzracunatePodatke(serije, prave, savijene, nullptr, nullptr, true));
        EXPECT_TRUE(prave[0].GetCvor(0).IsEqual(s.prvi + CVektor(5, 7, 0), CToler::gDefltTol));
        EXPECT_TRUE(prave[0].GetCvor(1).IsEqual(s.drugi + CVektor(5, 7, 0), CToler::gDefltTol));
        EXPECT_NEAR(5, savijene[0].GetGabarit().GetMinTeme().GetX(), 1e-9);
        EXPECT_NEAR(7, savijene[0].GetGabarit().GetMinTeme().GetY(), 1e-9);
    }
}

// Two stirrups apart are no chain and, asked to, both start at the origin; touching end to end
// they are one and stay.
TEST_F(GredaTest, ConnectedStirrups)
{
    OCArray<CPodaciSerijeZaPresek> dve = Serije();
    dve.Add(dve[0]);
    dve[1].m_translacija = CVektor(100, 0, 0);
    OCArray<CPodaciSerijeZaPresek> bez = dve;
    EXPECT_EQ(0, CPodaciSerijeZaPresek::ProveriPovezanost(bez, 0));
    EXPECT_TRUE(bez[1].m_translacija.IsEqual(CVektor(100, 0, 0), CToler::gDefltTol));
    EXPECT_EQ(0, CPodaciSerijeZaPresek::ProveriPovezanost(dve, 1));
    OCArray<CPoliLinija3d> prave, savijene;
    CPodaciSerijeZaPresek::GetIzracunatePodatke(dve, prave, savijene, nullptr, nullptr, true);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(prave[i].GetCvor(0).IsEqual(T(0, 0), CToler::gDefltTol)) << i;

    OCArray<CPodaciSerijeZaPresek> dodir = Serije();
    dodir.Add(dodir[0]);
    dodir[1].m_translacija = CVektor(24, 0, 0);
    EXPECT_EQ(1, CPodaciSerijeZaPresek::ProveriPovezanost(dodir, 1));
    EXPECT_TRUE(dodir[0].m_translacija.IsNull(CToler::gDefltTol));
    EXPECT_TRUE(dodir[1].m_translacija.IsEqual(CVektor(24, 0, 0), CToler::gDefltTol));
}

// Placed afresh, every record loses the move it had: one whose series is gone is left unmoved
// rather than keeping a move that no longer belongs to anything.
TEST_F(GredaTest, PlacedAfreshARecordWithoutASeriesIsLeftUnmoved)
{
    OCArray<CPodaciSerijeZaPresek> serije = Serije();
    serije.Add(serije[0]);
    serije.Add(serije[0]);
    serije[1].m_translacija = CVektor(100, 0, 0);
    serije[2].m_idSerije = CId();
    serije[2].m_translacija = CVektor(50, 30, 0);
    EXPECT_EQ(0, CPodaciSerijeZaPresek::ProveriPovezanost(serije, 1));
    EXPECT_TRUE(serije[2].m_translacija.IsNull(CToler::gDefltTol));
    OCArray<CPoliLinija3d> prave, savijene;
    CPodaciSerijeZaPresek::GetIzracunatePodatke(serije, prave, savijene, nullptr, nullptr, true);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(prave[i].GetCvor(0).IsEqual(T(0, 0), CToler::gDefltTol)) << i;
    EXPECT_EQ(0, prave[2].BrojCvorova());
}

// One segment map per record, in an array the caller owns, and each record's stirrup diameter.
TEST_F(GredaTest, StirrupDataPerRecord)
{
    OCArray<CPodaciSerijeZaPresek> dve = Serije();
    dve.Add(dve[0]);
    SPresek p(dve, {m_fi16}, {kDno});
    OCArray<CPoliLinija3d> prave, savijene;
    OCArray<int>* mape = nullptr;
    CArray<double> precnici;
    p.engine.NagjiPoliLinije(prave, savijene, mape, precnici);
    const std::unique_ptr<OCArray<int>[]> drzac(mape);
    ASSERT_EQ(2, prave.GetSize());
    ASSERT_EQ(2, precnici.GetSize());
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_NEAR(0.8, precnici[i], 1e-9);
        EXPECT_EQ(savijene[i].BrojSegmenata(), mape[i].GetSize());
    }
}

} // namespace PresekEngineTokTests

namespace PresekEngineTokTests
{
// A circular first stirrup or a spiral: one row of all bars, smallest diameter first, laid on
// the circle inside the stirrup; no label groups are formed.
TEST_F(PresekEngineTokTest, CircularStirrupOrSpiralGivesOneRowOnTheCircle)
{
    CGeometrijaSipke krug, spirala;
    ASSERT_TRUE(krug.SetKrug(CTacka(0, 0, 0), CTacka(15, 0, 0), 0, CVektor(0, 0, 1)));
    ASSERT_TRUE(spirala.SetSpirala(CTacka(0, 0, 0), CTacka(0, 300, 0), 15, 10, CVektor(0, 0, 1)));
    const struct
    {
        const char* ime;
        CId zapis;
        int spirala;
        // The circular stirrup is shifted so that its extents start at the origin; the spiral's
        // section lies about the origin.
        CTacka centar;
    } slucajevi[] = {
        {"circular stirrup", U(Pozicija(L"B500B", L"8", &krug), 1, new CKonstSerijaUpoduznomPreseku), 0,
         T(15, 15)},
        {"spiral", Sipka(Pozicija(L"B500B", L"8", &spirala)), 1, T(0, 0)},
    };
    const CId fi20 = Sipka(Pozicija(L"B500B", L"20"), 2), fi12 = Sipka(Pozicija(L"B500B", L"12"), 3);
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        OCArray<CPodaciSerijeZaPresek> serije;
        CPodaciSerijeZaPresek r;
        r.m_idSerije = s.zapis;
        serije.Add(r);
        OCArray<CId> sipke;
        sipke.Add(fi20);
        sipke.Add(fi12);
        CPreseciSipkiSaUzengijom e;
        e.Vaspostavi(serije, sipke, CArray<double>(), s.spirala, CToler::gDefltTol);
        ASSERT_EQ(1, e.DajNizPravaca().GetSize());
        const CPravac& red = e.DajNizPravaca()[0];
        ASSERT_EQ(2, red.m_nizSipki.GetSize());
        EXPECT_EQ(fi12, red.m_nizSipki[0]);
        EXPECT_EQ(fi20, red.m_nizSipki[1]);
        Proba::Rasporedi(e, 1);
        const OCArray<CPodaciTackePravca>& m = red.DajNizPodatakaTacaka();
        ASSERT_EQ(5, m.GetSize());
        for (int i = 0; i < m.GetSize(); ++i)
        {
            const double d = CPravac::GetFiSipke(red.m_nizSipki[m[i].m_nSipka]);
            EXPECT_NEAR(15 - (0.8 + d) / 2, CVektor(s.centar, m[i].DajTacku()).Duzina(), 1e-6) << i;
            EXPECT_EQ(0, m[i].DajIndeksSkupine()) << i;
        }
    }
}
} // namespace PresekEngineTokTests

namespace PresekEngineTokTests
{
// A variable series: its bar taken back from its placement and turned a quarter about Z; a
// series turned about its X axis gets a half turn about Z before that.
TEST_F(PresekEngineTokTest, VariableSeriesTurnsAboutZ)
{
    CGeometrijaSipke g;
    g.SetPoliLinija3d(Poli({CTacka(500, 0, 0), CTacka(500, 450, 0), CTacka(400, 450, 0)}), CToler::gDefltTol);
    g.PokusajPostavitiNormaluPoliLinijskojAkoJeNema(CToler::gDefltTol);
    CVarPozicijaSipke* p = VarPozicija(g);
    ASSERT_TRUE(p);
    OCArray<CPoliLinija3d> sipke;
    OCArray<CTransform> polozaji;
    p->GetIzracunateGeometrijeSipki(sipke, 0, 0, 0, &polozaji, 0, 0, CToler::gDefltTol, 0, nullptr, nullptr,
                                    false, nullptr);
    ASSERT_GT(sipke.GetSize(), 3);
    const CId pozicija = UOplatu(p);
    // The bar of index 2 in its canonical frame turned by the quarter and moved to the origin,
    // and its nodes turned further by π (for a series turned about X).
    CTransform nazad = polozaji[2];
    ASSERT_TRUE(nazad.InvertujTransformaciju());
    CPoliLinija3d ocekivana = sipke[2];
    ocekivana.Transformisi(nazad);
    for (int okoX : {0, 1})
    {
        SCOPED_TRACE(okoX);
        CPoliLinija3d o = ocekivana;
        CTransform z;
        z.SetJed();
        z.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), (okoX ? 1.5 : 0.5) * std::numbers::pi);
        o.Transformisi(z);
        CTransform t;
        t.SetJed();
        t.Transliraj(CVektor(o.GetGabarit().GetMinTeme(), CTacka(0, 0, 0)));
        o.Transformisi(t);

        auto* serija = new CPromSerijaUpoduznomPreseku;
        serija->SetOkoXose(okoX);
        OCArray<CPodaciSerijeZaPresek> serije;
        CPodaciSerijeZaPresek r;
        r.m_idSerije = U(pozicija, 1, serija);
        r.m_nIndeksSipke = 2;
        serije.Add(r);
        OCArray<CPoliLinija3d> prave, savijene;
        ASSERT_EQ(
            1, CPodaciSerijeZaPresek::GetIzracunatePodatke(serije, prave, savijene, nullptr, nullptr, true));
        EXPECT_TRUE(IstiCvorovi(o, prave[0]));
        EXPECT_GT(savijene[0].BrojCvorova(), 0);

        // A bar index the position lacks is input the engine cannot place.
        serije[0].m_nIndeksSipke = sipke.GetSize();
        EXPECT_EQ(
            0, CPodaciSerijeZaPresek::GetIzracunatePodatke(serije, prave, savijene, nullptr, nullptr, true));
        EXPECT_EQ(0, prave[0].BrojCvorova());
    }
}
} // namespace PresekEngineTokTests

// Label groups, the record of a row for the memory and taking a remembered row over.
namespace PresekEngineTokTests
{
namespace
{
class SkupineTest : public GredaTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(GredaTest::SetUp());
        m_bBilaJe = CZbirkaRasporeedaSipaka::gCritSec.Postoji();
        CZbirkaRasporeedaSipaka::gCritSec.Napravi();
    }
    void TearDown() override
    {
        if (!m_bBilaJe) CZbirkaRasporeedaSipaka::gCritSec.Obrisi();
        GredaTest::TearDown();
    }

    static CId Roditelj(const CId& id)
    {
        CBaseManager mgr(nullptr, etlLevel1);
        const S4Entity* e = mgr.getentR(id);
        const CId p = e->GetParent();
        mgr.closeent(e);
        return p;
    }
    static int RedniBroj(const CId& pozicija)
    {
        CBaseManager mgr(nullptr, etlLevel1);
        const auto* p = dynamic_cast<const APozicijaSipke*>(mgr.getobjR(pozicija));
        const int n = p ? p->GetRedniBroj() : -100;
        if (p) mgr.closeobj(p);
        return n;
    }
    // A remembered place of the bar's kind (an empty place for a null id).
    CPodaciTackeSipkeRasporeda Zapamceno(int tip, const CId& sipka, int skupina, const wchar_t* oblik) const
    {
        CPodaciTackeSipkeRasporeda t;
        if (sipka.IsNull())
            t.PostaviPodatke(tip, 0, -1, 1, L"", L"", skupina);
        else
            t.PostaviPodatke(tip, 0, 0, RedniBroj(Roditelj(sipka)), L"B500B", oblik, skupina);
        return t;
    }
    // The bar index of each place of the row.
    static std::vector<int> Mesta(const CPravac& r)
    {
        std::vector<int> v;
        for (int i = 0; i < r.DajNizPodatakaTacaka().GetSize(); ++i)
            v.push_back(r.DajNizPodatakaTacaka()[i].m_nSipka);
        return v;
    }
    static std::vector<int> Skupine(const CPravac& r)
    {
        std::vector<int> v;
        for (int i = 0; i < r.DajNizPodatakaTacaka().GetSize(); ++i)
            v.push_back(r.DajNizPodatakaTacaka()[i].DajIndeksSkupine());
        return v;
    }
    static std::vector<CId> Sipke(const CPravac& r)
    {
        std::vector<CId> v;
        for (int i = 0; i < r.DajNizPodatakaTacaka().GetSize(); ++i)
            v.push_back(r.m_nizSipki[r.DajNizPodatakaTacaka()[i].m_nSipka]);
        return v;
    }

    bool m_bBilaJe = false;
};
} // namespace

// Grouping 0 numbers a position's groups from the highest row down, one per row; grouping 1
// gives one group; a mix the dialog makes is grouping 2.
TEST_F(SkupineTest, GroupsPerRowAndOverTheSection)
{
    {
        SPresek p(Serije(), {m_fi16, m_fi12}, {kDno, kVrh});
        EXPECT_EQ(std::vector<int>({0, 0, 0, 0}), Skupine(p.engine.DajNizPravaca()[0]));
        EXPECT_EQ(std::vector<int>({0, 0}), Skupine(p.engine.DajNizPravaca()[1]));
        EXPECT_EQ(1, p.engine.DajNacinGrupisanjaIstihPoz());
    }
    const CId p16 = Roditelj(m_fi16), p12 = Roditelj(m_fi12);
    const CId dole16 = Sipka(p16, 2), gore16 = Sipka(p16, 2), dole12 = Sipka(p12, 2), gore12 = Sipka(p12, 2);
    SPresek p(Serije(), {dole16, gore16, dole12, gore12}, {kDno, kVrh, kDno, kVrh});
    CPreseciSipkiSaUzengijom& e = p.engine;
    ASSERT_EQ(2, e.DajNizPravaca().GetSize());
    EXPECT_EQ(std::vector<int>({1, 1, 1, 1}), Skupine(e.DajNizPravaca()[0]));
    EXPECT_EQ(std::vector<int>({0, 0, 0, 0}), Skupine(e.DajNizPravaca()[1]));
    EXPECT_EQ(0, e.DajNacinGrupisanjaIstihPoz());
    e.OdrediSkupineTacakaIstePozicije(1);
    EXPECT_EQ(std::vector<int>({0, 0, 0, 0}), Skupine(e.DajNizPravaca()[0]));
    EXPECT_EQ(1, e.DajNacinGrupisanjaIstihPoz());

    // Two groups of one position in a row; the same group of a position in two rows.
    e.OdrediSkupineTacakaIstePozicije(0);
    const std::vector<CId> dole = Sipke(e.DajNizPravaca()[0]);
    const int prvi16 = static_cast<int>(std::find(dole.begin(), dole.end(), dole16) - dole.begin());
    e.ZameniSkupinu(0, prvi16, 5);
    EXPECT_EQ(2, e.DajNacinGrupisanjaIstihPoz());
    for (int k = 0; k < 4; ++k)
        e.ZameniSkupinu(0, k, dole[k] == dole16 ? 0 : 1);
    EXPECT_EQ(2, e.DajNacinGrupisanjaIstihPoz());
    // One group per row and position, a new one in each row: grouping 0; two groups of the
    // position in the upper row after one in the lower: 2.
    const std::vector<CId> gore = Sipke(e.DajNizPravaca()[1]);
    for (int k = 0; k < 4; ++k)
        e.ZameniSkupinu(0, k, 0);
    for (int k = 0; k < static_cast<int>(gore.size()); ++k)
        e.ZameniSkupinu(1, k, 1);
    EXPECT_EQ(0, e.DajNacinGrupisanjaIstihPoz());
    int drugi = 0;
    for (int k = 0; k < static_cast<int>(gore.size()); ++k)
        if (gore[k] == gore16) e.ZameniSkupinu(1, k, 1 + drugi++);
    ASSERT_EQ(2, drugi);
    EXPECT_EQ(2, e.DajNacinGrupisanjaIstihPoz());

    CPreseciSipkiSaUzengijom prazan;
    EXPECT_EQ(1, prazan.DajNacinGrupisanjaIstihPoz());
    prazan.OdrediSkupineTacakaIstePozicije(0);
}

// The bottom row at x = 150 as the memory sees it; an empty place is formwork -1, position 1.
TEST_F(SkupineTest, RowRecord)
{
    SPresek p(Serije(), {m_fi16, m_fi12}, {kDno, kVrh});
    CPravac red = p.engine.DajNizPravaca()[0];
    CRasporedSipakaPravca c;
    red.PopuniRasporedSipaka(c, Serije());
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabaseSerial(), c.DajCrtez());
    EXPECT_EQ(0, c.DajVisinu());
    ASSERT_EQ(1, c.DajNizUzengij().GetSize());
    EXPECT_EQ(CPodaciUzengijeRasporeda(0, RedniBroj(m_uzengija)), c.DajNizUzengij()[0]);
    ASSERT_EQ(4, c.DajNizPodatakaTacaka().GetSize());
    const int tipovi[] = {1, 4, 4, 1};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Zapamceno(tipovi[i], m_fi16, 0, L"16") == c.DajNizPodatakaTacaka()[i]) << i;
    EXPECT_EQ(0, c.DajNizPodatakaTacaka()[1].DajOfset());
    ASSERT_EQ(2, c.DajNizIndeksovKljucnihTacaka().GetSize());
    EXPECT_EQ(0, c.DajNizIndeksovKljucnihTacaka()[0]);
    EXPECT_EQ(3, c.DajNizIndeksovKljucnihTacaka()[1]);

    red.m_nizPodatakaTacaka[2].m_nSipka = -1;
    red.ZameniSkupinu(1, 3);
    red.PopuniRasporedSipaka(c, Serije());
    EXPECT_TRUE(Zapamceno(4, CId(), 0, L"") == c.DajNizPodatakaTacaka()[2]);
    EXPECT_TRUE(c.DajNizPodatakaTacaka()[2].JeLiTackaPrazna());
    EXPECT_EQ(3, c.DajNizPodatakaTacaka()[1].DajIndeksSkupine());
    // The second fill replaces the first's records: the same as a fresh record of the row.
    ASSERT_EQ(1, c.DajNizUzengij().GetSize());
    EXPECT_EQ(CPodaciUzengijeRasporeda(0, RedniBroj(m_uzengija)), c.DajNizUzengij()[0]);
    EXPECT_EQ(4, c.DajNizPodatakaTacaka().GetSize());
    CRasporedSipakaPravca svez;
    red.PopuniRasporedSipaka(svez, Serije());
    EXPECT_TRUE(svez == c);
}

// The top row of x = 60 remembered as the user swapped it (P12, P14, P14, P12, the Ø14 bars
// in group 1): a new cut through the same bars swaps its places back, takes the groups and
// re-spaces the run; the bottom row keeps its own arrangement.
TEST_F(SkupineTest, NewCutTakesOverTheRememberedRow)
{
    {
        SPresek zapamcen(Serije(), {m_fi16, m_fi12, m_fi14}, {kDno, kVrh, kVrh});
        CPreseciSipkiSaUzengijom& e = zapamcen.engine;
        e.ZameniMestaSipkamNaPravcu(1, 0, 1);
        e.ZameniMestaSipkamNaPravcu(1, 3, 2);
        e.ZameniSkupinu(1, 1, 1);
        e.ZameniSkupinu(1, 2, 1);
        for (int r = 0; r < 2; ++r)
        {
            CRasporedSipakaPravca c;
            e.DajNizPravaca()[r].PopuniRasporedSipaka(c, Serije());
            CZbirkaRasporeedaSipaka::gm_zbirkaRasporeedaSipaka.DodajPodatke(c);
        }
    }
    SPresek p(Serije(), {m_fi16, m_fi12, m_fi14}, {kDno, kVrh, kVrh});
    const OCArray<CPravac>& r = p.engine.DajNizPravaca();
    ASSERT_EQ(2, r.GetSize());
    const std::vector<SMesto> gore = {
        {m_fi12, 1.293, 42.707}, {m_fi14, 8.431, 42.900}, {m_fi14, 15.569, 42.900}, {m_fi12, 22.707, 42.707}};
    ASSERT_EQ(4, r[1].DajNizPodatakaTacaka().GetSize());
    for (int i = 0; i < 4; ++i)
    {
        const CPodaciTackePravca& m = r[1].DajNizPodatakaTacaka()[i];
        EXPECT_EQ(gore[i].sipka, r[1].m_nizSipki[m.m_nSipka]) << i;
        EXPECT_NEAR(gore[i].x, m.DajTacku().GetX(), 5e-4) << i;
        EXPECT_NEAR(gore[i].y, m.DajTacku().GetY(), 5e-4) << i;
    }
    EXPECT_EQ(std::vector<int>({0, 1, 1, 0}), Skupine(r[1]));
    EXPECT_EQ(std::vector<CId>(4, m_fi16), Sipke(r[0]));
    EXPECT_EQ(std::vector<int>({0, 0, 0, 0}), Skupine(r[0]));
    EXPECT_EQ(1, p.engine.DajNacinGrupisanjaIstihPoz());
}

// An empty remembered key place changes nothing; a remembered row without secondary places
// leaves the row's run as it is. A key place that fits keeps its bar: a later key place of the
// same bar that does not fit (another offset) takes its own bar, not the settled one.
TEST_F(SkupineTest, EmptyKeyPlaceAndMissingRun)
{
    SPresek p(Serije(), {m_fi16, m_fi12, m_fi14}, {kDno, kVrh, kVrh});
    CPreseciSipkiSaUzengijom& e = p.engine;
    const std::vector<CId> prije = Sipke(e.DajNizPravaca()[1]);
    ASSERT_EQ(std::vector<CId>({m_fi14, m_fi12, m_fi12, m_fi14}), prije);
    const struct
    {
        const char* ime;
        CId prvi;
        double drugiOfset;
        int drugaSkupina;
        std::vector<int> skupine;
    } slucajevi[] = {
        {"empty first key place", CId(), 0, 7, {0, 0, 0, 7}},
        {"P14 at both key places", m_fi14, 0, 7, {7, 0, 0, 7}},
        {"the second off its offset", m_fi14, 1, 5, {7, 0, 0, 5}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        for (int k = 0; k < 4; ++k)
            e.ZameniSkupinu(1, k, 0);
        CRasporedSipakaPravca c, zapamcen;
        e.DajNizPravaca()[1].PopuniRasporedSipaka(c, Serije());
        zapamcen.PostaviPodatke(c.DajCrtez(), 44);
        zapamcen.Dodaj(Zapamceno(1, s.prvi, 7, L"14"));
        CPodaciTackeSipkeRasporeda drugi;
        drugi.PostaviPodatke(1, s.drugiOfset, 0, RedniBroj(Roditelj(m_fi14)), L"B500B", L"14",
                             s.drugaSkupina);
        zapamcen.Dodaj(drugi);
        zapamcen.OdrediIndekseKljucnih();
        const std::vector<int> mesta = Mesta(e.DajNizPravaca()[1]);
        e.PreuzmiRasporedOdNajslicnijega(1, c, zapamcen);
        EXPECT_EQ(prije, Sipke(e.DajNizPravaca()[1]));
        EXPECT_EQ(mesta, Mesta(e.DajNizPravaca()[1]));
        EXPECT_EQ(s.skupine, Skupine(e.DajNizPravaca()[1]));
    }
}
} // namespace PresekEngineTokTests

// Bars that a section line cuts inside a constant series in longitudinal section.
namespace PresekEngineTokTests
{
TEST_F(PresekEngineTokTest, BarsCutInsideAConstantSeries)
{
    ProcTol() = 0.1;
    CLinijaSerije linija;
    ASSERT_EQ(1, linija.SetDuz(CDuz(T(0, 0), T(300, 0)), CVektor::zVektor, CToler::gDefltTol));
    ASSERT_EQ(1, linija.SetDuzinaVisine(44, eKonstSerijaUPoduznomPreseku, CToler::gDefltTol));
    auto* s = new CKonstSerijaUpoduznomPreseku;
    s->SetLinijaSerije(linija);
    const CId serija = U(m_pozicija, 1, s);
    auto sipka = [&](std::initializer_list<CTacka> cvorovi, int kolicina = 1)
    {
        const CGeometrijaSipke g(Poli(cvorovi));
        auto* b = new CSipka;
        b->SetKolicina(kolicina);
        return U(Pozicija(L"B500B", L"16", &g), 0, b);
    };
    auto duz = [&](double y) { return sipka({T(0, y), T(300, y)}); };
    // Through (150, y) at the angle to the vertical.
    auto koso = [&](double y, double stepeni)
    {
        const double d = 10 * std::tan(stepeni * std::numbers::pi / 180);
        return sipka({T(150 - d, y - 10), T(150 + d, y + 10)});
    };
    const double t = CToler::gDefltTol.GetTackaToler();
    const CId dno = duz(1.2), vrh = duz(43);
    const CId uzengija = sipka({T(140, 5), T(160, 5), T(160, 20), T(140, 20), T(140, 5)});
    koso(25, 17.9);
    const CId koso18 = koso(30, 18);
    {
        // Drawn against the direction, 10 degrees off it: still along it.
        const double d = 10 * std::tan(10 * std::numbers::pi / 180);
        sipka({T(150 + d, 37), T(150 - d, 17)});
    }
    sipka({T(0, 35), T(300, 35)}, 0);
    const CId ispod = duz(-2.2), tikIspod = duz(-t / 2);
    duz(52.8);
    // The bottom bar drawn again as a representative; a closed bar that starts and ends on the cut.
    auto* r = new CReprezent;
    r->SetPodatkeReprezenta(CGeometrijaSipke(Poli({T(0, 1.2), T(300, 1.2)})), 0, 0);
    const CId reprezent = U(Pozicija(L"B500B", L"16"), 0, r);
    const CId uCvoru = sipka({T(150, 15), T(160, 15), T(160, 25), T(140, 25), T(140, 15), T(150, 15)});

    const CDuz rez(T(150, -10), T(150, 60));
    const double a = 10.0 / 70, b = 54.0 / 70;
    const struct
    {
        const char* ime;
        double p;
        int duzSerije;
        double a, b;
        std::vector<std::pair<CId, double>> nadjene;
    } slucajevi[] = {
        {"range on the segment",
         0.1,
         0,
         a,
         b,
         {{dno, 1.2 / 44},
          {vrh, 43.0 / 44},
          {uzengija, 5.0 / 44},
          {uzengija, 20.0 / 44},
          {koso18, 30.0 / 44},
          {ispod, 0},
          {tikIspod, 0},
          {reprezent, 1.2 / 44},
          {uCvoru, 15.0 / 44},
          {uCvoru, 25.0 / 44}}},
        {"without relative tolerance",
         0,
         0,
         a,
         b,
         {{dno, 1.2 / 44},
          {vrh, 43.0 / 44},
          {uzengija, 5.0 / 44},
          {uzengija, 20.0 / 44},
          {koso18, 30.0 / 44},
          {tikIspod, 0},
          {reprezent, 1.2 / 44},
          {uCvoru, 15.0 / 44},
          {uCvoru, 25.0 / 44}}},
        {"no range", 0.1, 0, a, a, {{tikIspod, 0}}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        ProcTol() = c.p;
        OCArray<CId> sipke;
        CArray<double> visine;
        sipke.Add(CId());
        CPreseciSipkiSaUzengijom::NadjiSipkeKojeSekuKSPod(rez, serija, sipke, visine, c.duzSerije, c.a, c.b,
                                                          CToler::gDefltTol);
        ASSERT_EQ(static_cast<int>(c.nadjene.size()), sipke.GetSize());
        ASSERT_EQ(sipke.GetSize(), visine.GetSize());
        for (int i = 0; i < sipke.GetSize(); ++i)
        {
            EXPECT_EQ(c.nadjene[i].first, sipke[i]) << i;
            EXPECT_NEAR(c.nadjene[i].second, visine[i], 1e-9) << i;
        }
    }
    OCArray<CId> sipke;
    CArray<double> visine;
    CPreseciSipkiSaUzengijom::NadjiSipkeKojeSekuKSPod(CDuz(T(150, 0), T(150, 0)), serija, sipke, visine, 0, a,
                                                      b, CToler::gDefltTol);
    EXPECT_EQ(0, sipke.GetSize());
    ProcTol() = 0.1;
    CPreseciSipkiSaUzengijom::NadjiSipkeKojeSekuKSPod(rez, serija, sipke, visine, 1, 0, 0, CToler::gDefltTol);
    ASSERT_GE(sipke.GetSize(), 2);
    EXPECT_EQ(dno, sipke[0]);
    EXPECT_NEAR(1.2 / 44, visine[0], 1e-9);
    EXPECT_EQ(vrh, sipke[1]);
    EXPECT_NEAR(43.0 / 44, visine[1], 1e-9);
}

// Without a relative tolerance a crossing counts up to the point tolerance beyond either end of
// the range, the edge itself included. The cut is 64 long from y 0, so the ends and the edges
// (16 - t, 32 + t over 64) are the same doubles as the bars' parameters.
TEST_F(PresekEngineTokTest, TheRangeTakesCrossingsUpToThePointTolerance)
{
    CLinijaSerije linija;
    ASSERT_EQ(1, linija.SetDuz(CDuz(T(0, 0), T(300, 0)), CVektor::zVektor, CToler::gDefltTol));
    ASSERT_EQ(1, linija.SetDuzinaVisine(44, eKonstSerijaUPoduznomPreseku, CToler::gDefltTol));
    auto* s = new CKonstSerijaUpoduznomPreseku;
    s->SetLinijaSerije(linija);
    const CId serija = U(m_pozicija, 1, s);
    auto duz = [&](double y)
    {
        const CGeometrijaSipke g(Poli({T(0, y), T(300, y)}));
        auto* b = new CSipka;
        b->SetKolicina(1);
        return U(Pozicija(L"B500B", L"16", &g), 0, b);
    };
    const double t = CToler::gDefltTol.GetTackaToler();
    const CId ispodIzvan = duz(16 - 2 * t), ispodNaIvici = duz(16 - t), naPocetku = duz(16);
    const CId naKraju = duz(32), iznadNaIvici = duz(32 + t), iznadIzvan = duz(32 + 2 * t);
    const CDuz rez(T(150, 0), T(150, 64));
    const double a = 0.25, b = 0.5;
    ASSERT_EQ(16 - t, (a - t / 64) * 64);
    ASSERT_EQ(32 + t, (b + t / 64) * 64);
    const struct
    {
        const char* ime;
        double p, a, b;
        std::vector<std::pair<CId, double>> nadjene;
    } slucajevi[] = {
        {"range", 0, a, b, {{ispodNaIvici, 0}, {naPocetku, 0}, {naKraju, 1}, {iznadNaIvici, 1}}},
        {"relative tolerance over the edges",
         0.1,
         a,
         b,
         {{ispodIzvan, 0},
          {ispodNaIvici, 0},
          {naPocetku, 0},
          {naKraju, 1},
          {iznadNaIvici, 1},
          {iznadIzvan, 1}}},
        {"no range at the start", 0, a, a, {{ispodNaIvici, 0}, {naPocetku, 0}}},
        {"no range at the start, relative tolerance", 0.1, a, a, {{ispodNaIvici, 0}, {naPocetku, 0}}},
        {"no range at the end", 0, b, b, {{naKraju, 0}, {iznadNaIvici, 0}}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        ProcTol() = c.p;
        OCArray<CId> sipke;
        CArray<double> visine;
        CPreseciSipkiSaUzengijom::NadjiSipkeKojeSekuKSPod(rez, serija, sipke, visine, 0, c.a, c.b,
                                                          CToler::gDefltTol);
        ASSERT_EQ(static_cast<int>(c.nadjene.size()), sipke.GetSize());
        ASSERT_EQ(sipke.GetSize(), visine.GetSize());
        for (int i = 0; i < sipke.GetSize(); ++i)
        {
            EXPECT_EQ(c.nadjene[i].first, sipke[i]) << i;
            EXPECT_NEAR(c.nadjene[i].second, visine[i], 1e-9) << i;
        }
    }
}
} // namespace PresekEngineTokTests

namespace PresekEngineTokTests
{
// The bars across a variable series whose bars run vertically over the area from y 0 to the
// sloping top (300 at x 0, 450 at x 500): heights between a and b on the cut, the measuring
// direction from the nearest bar span.
TEST_F(PresekEngineTokTest, BarsCutInsideAVariableSeries)
{
    ProcTol() = 0.1;
    CGeometrijaSipke g;
    g.SetPoliLinija3d(Poli({T(500, 0), T(500, 450)}), CToler::gDefltTol);
    CVarPozicijaSipke* p = VarPozicija(g);
    ASSERT_TRUE(p);
    const CId pozicija = UOplatu(p);
    const CId serija = U(pozicija, 1, new CPromSerijaUpoduznomPreseku);
    auto sipka = [&](std::initializer_list<CTacka> cvorovi)
    {
        const CGeometrijaSipke b(Poli(cvorovi));
        return U(Pozicija(L"B500B", L"16", &b), 0, new CSipka);
    };
    const CId dole = sipka({T(0, 100), T(500, 100)});
    const double d = 20 * std::tan(10 * std::numbers::pi / 180);
    sipka({T(250 - d, 180), T(250 + d, 220)}); // 10 degrees to the bars of the series
    const CId gore = sipka({T(0, 370), T(500, 370)});

    const CDuz rez(T(250, -10), T(250, 460));
    OCArray<CId> sipke;
    CArray<double> visine;
    CPreseciSipkiSaUzengijom::NadjiSipkeKojeSekuPSPod(rez, serija, sipke, visine, 10.0 / 470, 385.0 / 470,
                                                      CToler::gDefltTol);
    ASSERT_EQ(2, sipke.GetSize());
    EXPECT_EQ(dole, sipke[0]);
    EXPECT_NEAR(100.0 / 375, visine[0], 1e-9);
    EXPECT_EQ(gore, sipke[1]);
    EXPECT_NEAR(370.0 / 375, visine[1], 1e-9);

    CPreseciSipkiSaUzengijom::NadjiSipkeKojeSekuPSPod(rez, m_pozicija, sipke, visine, 0, 1,
                                                      CToler::gDefltTol);
    EXPECT_EQ(0, sipke.GetSize());
}
// The whole state of the engine over a table of cuts of the beam: every row with its bars,
// remaining pieces, primary points and places (as found and as moved), and the stirrups and
// diameters it hands on, as one record.
TEST_F(GredaTest, EveryCutRecorded)
{
    const auto broj = [](double x)
    {
        char b[32];
        std::snprintf(b, sizeof b, "%.6g", std::abs(x) < 5e-10 ? 0.0 : x);
        return std::string(b);
    };
    const auto tacka = [&](const CTacka& t) { return broj(t.GetX()) + "," + broj(t.GetY()); };
    const auto ime = [&](const CId& id) {
        return id == m_fi16 ? std::string("fi16") : id == m_fi12 ? "fi12" : id == m_fi14 ? "fi14" : "?";
    };
    const struct
    {
        const char* naziv;
        std::vector<CId> sipke;
        std::vector<double> visine;
        int spirala;
        double tolerancija;
    } slucajevi[] = {
        {"at 150", {m_fi16, m_fi12}, {kDno, kVrh}, 0, -1},
        {"at 60", {m_fi16, m_fi12, m_fi14}, {kDno, kVrh, kVrh}, 0, -1},
        {"at 150 without tolerance", {m_fi16, m_fi12}, {kDno, kVrh}, 0, 0},
        {"at 60 without tolerance", {m_fi16, m_fi12, m_fi14}, {kDno, kVrh, kVrh}, 0, 0},
        {"on the stirrup's levels", {m_fi16, m_fi14}, {0, 1}, 0, -1},
        {"one row in the middle", {m_fi16, m_fi12}, {0.5, 0.5}, 0, -1},
        {"rows close together", {m_fi16, m_fi12, m_fi14}, {0.3, 0.31, 0.7}, 0, -1},
        {"outside the stirrup", {m_fi16, m_fi12}, {-0.1, 1.1}, 0, 0},
        {"too few heights", {m_fi16, m_fi12}, {kDno}, 0, -1},
        {"in a spiral", {m_fi16, m_fi12}, {kDno, kVrh}, 1, -1},
    };
    const double tolerancija = ProcTol();
    std::string zapis;
    for (const auto& s : slucajevi)
    {
        ProcTol() = s.tolerancija < 0 ? tolerancija : s.tolerancija;
        zapis += std::string("== ") + s.naziv + "\n";
        SPresek p(Serije(), s.sipke, s.visine, s.spirala);
        const OCArray<CPravac>& redovi = p.engine.DajNizPravaca();
        zapis += "records " + std::to_string(p.engine.DajPodatkeSerijaZaPresek().GetSize()) + " rows " +
                 std::to_string(redovi.GetSize()) + "\n";
        for (int i = 0; i < redovi.GetSize(); ++i)
        {
            const CPravac& r = redovi[i];
            zapis += "row " + std::to_string(i) + " level " + broj(r.m_dNivo) + " shift " +
                     broj(r.m_dPomeraj) + " move " + broj(r.m_dPomak) + " oblique " +
                     std::to_string(r.m_bKos) + " bars";
            for (int k = 0; k < r.m_nizSipki.GetSize(); ++k)
                zapis += " " + ime(r.m_nizSipki[k]);
            zapis += " left";
            for (int k = 0; k < r.m_nizPreostalihKomada.GetSize(); ++k)
                zapis += " " + std::to_string(r.m_nizPreostalihKomada[k]);
            zapis += "\n";
            for (int k = 0; k < r.m_nizPrimarnihTacaka.GetSize(); ++k)
            {
                const CPrimarnaTacka& t = r.m_nizPrimarnihTacaka[k];
                zapis += "  primary " + std::to_string(t.m_nTip) + " " + tacka(t.m_tacka) + " segments " +
                         std::to_string(t.m_nPrviSegment) + "," + std::to_string(t.m_nDrugiSegment) +
                         " stirrups " + std::to_string(t.m_nPrvaUzengija) + "," +
                         std::to_string(t.m_nDrugaUzengija) + "\n";
            }
            const OCArray<CPodaciTackePravca>& m = r.DajNizPodatakaTacaka();
            for (int k = 0; k < m.GetSize(); ++k)
                zapis += "  place bar " + std::to_string(m[k].m_nSipka) + " kind " +
                         std::to_string(m[k].DajTipTacke()) + " at " + tacka(m[k].DajTacku()) + " moved " +
                         tacka(m[k].DajPomerenuTacku()) + " group " +
                         std::to_string(m[k].DajIndeksSkupine()) + "\n";
        }
        OCArray<CPoliLinija3d> prave, savijene;
        OCArray<int>* mape = nullptr;
        CArray<double> precnici;
        p.engine.NagjiPoliLinije(prave, savijene, mape, precnici);
        zapis += "stirrups " + std::to_string(prave.GetSize()) + " bent " +
                 std::to_string(savijene.GetSize()) + " diameters";
        for (int i = 0; i < precnici.GetSize(); ++i)
            zapis += " " + broj(precnici[i]);
        zapis += "\n";
        for (int i = 0; i < savijene.GetSize(); ++i)
        {
            zapis += "  bent " + std::to_string(i) + " nodes";
            for (int k = 0; k < savijene[i].BrojCvorova(); ++k)
                zapis += " " + tacka(savijene[i].GetCvor(k));
            zapis += " map";
            for (int k = 0; mape && k < mape[i].GetSize(); ++k)
                zapis += " " + std::to_string(mape[i][k]);
            zapis += "\n";
        }
        delete[] mape;
    }
    ProcTol() = tolerancija;
    uzorak::Proveri("cmdsections/tests/uzorci/PresekGrede.txt", zapis);
}

} // namespace PresekEngineTokTests
