// The tiling of meshes in section: the panel turned into records, the records laid out and
// tiled, the sheet size shown for a chosen position, and the panel's handler decisions. A
// centimetre drawing (0.01 m per unit) with Q188 sheets 2.15 x 6.00, laps 0.30 both ways.
#include "cmdmeshes/PoplocavanjeUPreseku.h"
#include "entitystore/KarakteristikeMreze.h"
#include "entitystore/PozicijaMreze.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace PoplocavanjeUPresekuTests
{
namespace
{
const double kU = 0.01;

CPozicijaMreze PozicijaQ188()
{
    CPozicijaMreze p;
    p.SetKarakteristikeMreze1(CKarakteristikeMreze(L"Q188", 2.15, 6.0, 0.30, 0.30));
    p.SetB(2.15);
    p.SetL(6.0);
    p.SetDB(0.30);
    p.SetDL(0.30);
    return p;
}

// The panel of a new mesh with F 600 and the sheet of Q188 shown.
SPanelPoplocavanjaUPreseku NoviPanel(int upravno, double F = 600)
{
    SPanelPoplocavanjaUPreseku p;
    p.bNoviRezim = true;
    p.nOblast = etsUkljuceno;
    p.upravnaDuzina = F;
    p.B = 215;
    p.L = 600;
    p.dB = 30;
    p.dL = 30;
    p.toler = 0;
    p.nUpravno = upravno;
    return p;
}

CGeometrijaSipke Linija(double duzina)
{
    return CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(duzina, 0, 0)}));
}

std::string Cvorovi(CPovrsina3d const& oblast)
{
    const CPoliLinija2d& k = *oblast.GetPovrsina2d().GetKontura();
    std::string s;
    char buf[48];
    for (int i = 0; i < k.BrojCvorova(); ++i)
    {
        std::snprintf(buf, sizeof buf, "%s(%g,%g)", i ? " " : "", k.GetCvor(i).GetX(), k.GetCvor(i).GetY());
        s += buf;
    }
    return s;
}

std::string Vektor(CVektor const& v)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, "(%g,%g)", v.GetX(), v.GetY());
    return buf;
}

// Each sheet's extents in the area's plane, "x0-x1/y0-y1", sorted (the order is the engine's).
std::string Table(CMrezaUPresekuEditData const& z)
{
    std::vector<std::string> table;
    char buf[64];
    for (int i = 0; i < z.DajTable().GetSize(); ++i)
    {
        const CGabarit2d g = z.DajTable()[i].GetGeometrija(z.m_refTabla).GetGabarit();
        std::snprintf(buf, sizeof buf, "%g-%g/%g-%g", g.GetMinTeme().GetX(), g.GetMaxTeme().GetX(),
                      g.GetMinTeme().GetY(), g.GetMaxTeme().GetY());
        table.push_back(buf);
    }
    std::sort(table.begin(), table.end());
    std::string s;
    for (const std::string& t : table)
        s += (s.empty() ? "" : " ") + t;
    return s;
}

class PoplocavanjeUPresekuTest : public testing::Test
{
protected:
    void SetUp() override { gZapamcenoPoplocavanjeUPreseku = CPodaciPoplocavanja(); }
    void TearDown() override { gZapamcenoPoplocavanjeUPreseku = CPodaciPoplocavanja(); }
    CZapisiMrezaUPreseku m_zapisi;
};
} // namespace

// A straight line of 500 and F 600: the region, the reference sheet of each orientation and
// the sheets the tiling lays (pitch 215 − 30 = 185).
TEST_F(PoplocavanjeUPresekuTest, NewMeshRegionReferenceSheetAndSheets)
{
    struct Slucaj
    {
        int upravno;
        const char *tacka, *orijentacija, *upravan, *table;
    } const slucajevi[] = {
        // B along the line: one row of three sheets.
        {1, "(0,0)", "(215,0)", "(0,600)", "0-215/0-600 185-400/0-600 370-500/0-600"},
        // L along the line: one sheet along it and four across, B running down from 215.
        {0, "(0,215)", "(0,-215)", "(600,0)", "0-500/0-215 0-500/185-400 0-500/370-585 0-500/555-600"},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.upravno);
        SPanelPoplocavanjaUPreseku panel = NoviPanel(s.upravno);
        OsveziPodatkePoplocavanja(m_zapisi, panel, Linija(500), {}, kU);
        ASSERT_EQ(1, m_zapisi.GetSize());
        const CMrezaUPresekuEditData& z = m_zapisi[0];
        EXPECT_EQ("(0,0) (500,0) (500,600) (0,600) (0,0)", Cvorovi(z.m_oblast));
        EXPECT_EQ(s.upravno, z.m_bUpravno);
        EXPECT_DOUBLE_EQ(2.15, z.m_dB);
        EXPECT_DOUBLE_EQ(6.0, z.m_dL);
        EXPECT_DOUBLE_EQ(0.30, z.m_poplocavanje.GetDB());
        EXPECT_DOUBLE_EQ(0.30, z.m_poplocavanje.GetDL());
        EXPECT_EQ(s.tacka,
                  Vektor(CVektor(z.m_refTabla.GetRefTacka().GetX(), z.m_refTabla.GetRefTacka().GetY(), 0)));
        EXPECT_EQ(s.orijentacija, Vektor(z.m_refTabla.GetOrijentacija()));
        EXPECT_EQ(s.upravan, Vektor(z.m_refTabla.GetUpravan()));
        EXPECT_EQ(0, z.m_pomeraj.GetX());
        EXPECT_EQ(0, z.m_pomeraj.GetY());

        const SRezultatPoplocavanjaUPreseku r = IzracunajPoplocavanja(m_zapisi, kU, 0);
        EXPECT_TRUE(r.bPoplocano);
        EXPECT_TRUE(r.bImaTabli);
        EXPECT_EQ(1, m_zapisi[0].m_nStanjePoplocanosti);
        EXPECT_EQ(s.table, Table(m_zapisi[0]));
    }
}

// The result reports the last tiled mesh's automatic and zig-zag outcome, each on its own.
TEST_F(PoplocavanjeUPresekuTest, TheResultTellsTheAutomaticAndZigZagOutcome)
{
    for (int automatski : {0, 1})
        for (int cikCak : {0, 1})
        {
            SCOPED_TRACE(testing::Message() << automatski << " " << cikCak);
            SPanelPoplocavanjaUPreseku panel = NoviPanel(1);
            OsveziPodatkePoplocavanja(m_zapisi, panel, Linija(500), {}, kU);
            ASSERT_EQ(1, m_zapisi.GetSize());
            CPodaciPoplocavanja& p = m_zapisi[0].m_poplocavanje;
            p.SetAutoPop(automatski);
            p.SetAutoB(1);
            p.SetCikCakPop(cikCak);
            p.SetCikCakStrana(0);
            const SRezultatPoplocavanjaUPreseku r = IzracunajPoplocavanja(m_zapisi, kU, 0);
            EXPECT_TRUE(r.bPoplocano);
            EXPECT_EQ(automatski, r.bAuto);
            EXPECT_EQ(cikCak, r.bCikCak);
        }
}

// No region: F or the developed length not above 0 (within the tolerance), or the region box
// unchecked; indeterminate keeps F. Such a record is neither laid out nor tiled.
TEST_F(PoplocavanjeUPresekuTest, NoRegionNoSheets)
{
    struct Slucaj
    {
        double F, duzina;
        int oblast;
        bool ima;
    } const slucajevi[] = {
        {0, 500, etsUkljuceno, false},   {1e-12, 500, etsUkljuceno, false}, {-5, 500, etsUkljuceno, false},
        {600, 0, etsUkljuceno, false},   {600, 500, etsIskljuceno, false},  {600, 500, etsNeodredjeno, true},
        {0.01, 500, etsUkljuceno, true}, {600, 0.01, etsUkljuceno, true},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.F << " " << s.duzina << " " << s.oblast);
        SPanelPoplocavanjaUPreseku panel = NoviPanel(1, s.F);
        panel.nOblast = s.oblast;
        // A stale sheet must not survive a rebuild without region.
        OsveziPodatkePoplocavanja(m_zapisi, panel, Linija(s.duzina), {}, kU);
        ASSERT_EQ(1, m_zapisi.GetSize());
        EXPECT_EQ(s.ima, m_zapisi[0].ImaOblast());
        const SRezultatPoplocavanjaUPreseku r = IzracunajPoplocavanja(m_zapisi, kU, 0);
        EXPECT_EQ(s.ima, r.bPoplocano);
        if (!s.ima)
        {
            EXPECT_EQ(0, m_zapisi[0].DajTable().GetSize());
            EXPECT_FALSE(r.bImaTabli);
        }
        if (s.oblast == etsIskljuceno)
        {
            EXPECT_EQ(0, m_zapisi[0].m_dUpravnaDuzina);
        }
    }
}

// A record of scale factor 2: the region is half the developed length wide, and with bending
// on the bent line is scaled by 0.5 (after the reversal): legs 300 and 200 bend at 150, or at
// 100 reversed, on the first of two sheets (0 to 215, 185 to 250); without bending none.
TEST_F(PoplocavanjeUPresekuTest, ScaleFactorAndBending)
{
    struct Slucaj
    {
        int savijanje, obrnuto;
        const char* savijanja;
    } const slucajevi[] = {
        {0, 0, "0: 1:"},
        {1, 0, "0:150 1:"},
        {1, 1, "0:100 1:"},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.savijanje << " " << s.obrnuto);
        CMrezaUPresekuEditData z;
        z.m_geometrija = CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(300, 0, 0), CTacka(300, 200, 0)}));
        z.m_dFaktorRazmere = 2;
        z.m_dUpravnaDuzina = 600;
        z.m_nBocneTacke = 2;
        m_zapisi.RemoveAll();
        m_zapisi.Add(z);
        SPanelPoplocavanjaUPreseku panel = NoviPanel(1);
        panel.bNoviRezim = false;
        panel.nObrnutiSmer = s.obrnuto;
        panel.nBocneTacke = -1;
        OsveziPodatkePoplocavanja(m_zapisi, panel, CGeometrijaSipke(), {1}, kU);
        ASSERT_EQ(1, m_zapisi.GetSize());
        EXPECT_EQ("(0,0) (250,0) (250,600) (0,600) (0,0)", Cvorovi(m_zapisi[0].m_oblast));
        EXPECT_EQ(1, m_zapisi[0].m_nBocneTacke);
        IzracunajPoplocavanja(m_zapisi, kU, s.savijanje);
        std::string savijanja;
        for (int i = 0; i < m_zapisi[0].DajTable().GetSize(); ++i)
        {
            savijanja += (i ? " " : "") + std::to_string(i) + ":";
            const CTabla& t = m_zapisi[0].DajTable()[i];
            for (int k = 0; k < t.DajNizDuzijSavijanja2d().GetSize(); ++k)
                savijanja +=
                    std::to_string((int)std::lround(t.DajNizDuzijSavijanja2d()[k].GetTeme1().GetX()));
        }
        EXPECT_EQ(s.savijanja, savijanja);
    }
}

// The dialog's side points: new mode takes a negative value as 0; edit mode as each entity's own.
TEST_F(PoplocavanjeUPresekuTest, SidePoints)
{
    struct Slucaj
    {
        bool novi;
        int dijalog, ocekivano;
    } const slucajevi[] = {{true, -1, 0}, {true, 2, 2}, {false, -1, 1}, {false, 0, 0}, {false, 2, 2}};
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.novi << " " << s.dijalog);
        m_zapisi.RemoveAll();
        CMrezaUPresekuEditData z;
        z.m_geometrija = Linija(500);
        z.m_nBocneTacke = 2;
        m_zapisi.Add(z);
        SPanelPoplocavanjaUPreseku panel = NoviPanel(1);
        panel.bNoviRezim = s.novi;
        panel.nBocneTacke = s.dijalog;
        OsveziPodatkePoplocavanja(m_zapisi, panel, Linija(500), {1}, kU);
        EXPECT_EQ(s.ocekivano, m_zapisi[0].m_nBocneTacke);
    }
}

// Records with regions in a grid of c columns, c = int(√n + 0.499): X from the largest developed
// length (not divided by the scale factor), Y from the largest F.
TEST_F(PoplocavanjeUPresekuTest, GridOfRecords)
{
    struct Slucaj
    {
        int n, kolone;
    } const slucajevi[] = {{2, 1}, {3, 2}, {4, 2}, {5, 2}, {7, 3}, {9, 3}, {10, 3}};
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.n);
        m_zapisi.RemoveAll();
        for (int j = 0; j < s.n; ++j)
        {
            CMrezaUPresekuEditData z;
            // The longest line has scale factor 2 and the largest F is not on it.
            z.m_geometrija = Linija(j == 1 ? 800 : 300);
            z.m_dFaktorRazmere = j == 1 ? 2 : 1;
            z.m_dUpravnaDuzina = j == 0 ? 500 : 200;
            m_zapisi.Add(z);
        }
        SPanelPoplocavanjaUPreseku panel = NoviPanel(1);
        panel.bNoviRezim = false;
        panel.upravnaDuzina.reset();
        OsveziPodatkePoplocavanja(m_zapisi, panel, CGeometrijaSipke(), {}, kU);
        for (int j = 0; j < s.n; ++j)
        {
            EXPECT_NEAR((j % s.kolone) * 880.0, m_zapisi[j].m_pomeraj.GetX(), 1e-9) << j;
            EXPECT_NEAR(-(j / s.kolone) * 550.0, m_zapisi[j].m_pomeraj.GetY(), 1e-9) << j;
        }
    }

    // One record without region: no layout, the offsets as they were; one record: none either.
    for (int n : {1, 3})
    {
        SCOPED_TRACE(n);
        m_zapisi.RemoveAll();
        for (int j = 0; j < n; ++j)
        {
            CMrezaUPresekuEditData z;
            z.m_geometrija = Linija(j == n - 1 && n > 1 ? 0 : 300);
            z.m_dUpravnaDuzina = 200;
            z.m_pomeraj = CVektor2d(7, 9);
            m_zapisi.Add(z);
        }
        SPanelPoplocavanjaUPreseku panel = NoviPanel(1);
        panel.bNoviRezim = false;
        panel.upravnaDuzina.reset();
        OsveziPodatkePoplocavanja(m_zapisi, panel, CGeometrijaSipke(), {}, kU);
        for (int j = 0; j < n; ++j)
        {
            EXPECT_EQ(7, m_zapisi[j].m_pomeraj.GetX());
            EXPECT_EQ(9, m_zapisi[j].m_pomeraj.GetY());
        }
    }
}

// Edit mode: only the values the panel gives change a record; the others stay its own.
TEST_F(PoplocavanjeUPresekuTest, EditModeKeepsWhatThePanelLeavesOpen)
{
    CMrezaUPresekuEditData z;
    z.m_geometrija = Linija(500);
    z.m_dUpravnaDuzina = 400;
    z.m_bUpravno = 1;
    z.m_bObrnutiSmer = 1;
    z.m_dB = 2.0;
    z.m_dL = 5.0;
    z.m_poplocavanje.SetDB(0.2);
    z.m_poplocavanje.SetDL(0.25);
    z.m_poplocavanje.SetToler(3);
    z.m_poplocavanje.SetAutoPop(1);
    z.m_poplocavanje.SetAutoB(2);
    z.m_poplocavanje.SetCikCakPop(1);
    z.m_poplocavanje.SetCikCakStrana(1);
    m_zapisi.Add(z);
    SPanelPoplocavanjaUPreseku panel;
    panel.bNoviRezim = false;
    panel.nOblast = etsNeodredjeno;
    panel.nUpravno = panel.nObrnutiSmer = panel.nAuto = panel.nCikCak = etsNeodredjeno;
    panel.nBocneTacke = -1;
    OsveziPodatkePoplocavanja(m_zapisi, panel, CGeometrijaSipke(), {0}, kU);
    const CMrezaUPresekuEditData& r = m_zapisi[0];
    EXPECT_EQ("(0,0) (500,0) (500,400) (0,400) (0,0)", Cvorovi(r.m_oblast));
    EXPECT_EQ(1, r.m_bUpravno);
    EXPECT_EQ(1, r.m_bObrnutiSmer);
    EXPECT_DOUBLE_EQ(2.0, r.m_dB);
    EXPECT_EQ("(200,0)", Vektor(r.m_refTabla.GetOrijentacija()));
    EXPECT_EQ("(0,500)", Vektor(r.m_refTabla.GetUpravan()));
    EXPECT_DOUBLE_EQ(0.2, r.m_poplocavanje.GetDB());
    EXPECT_DOUBLE_EQ(0.25, r.m_poplocavanje.GetDL());
    EXPECT_EQ(3, r.m_poplocavanje.GetToler());
    EXPECT_EQ(1, r.m_poplocavanje.GetAutoPop());
    EXPECT_EQ(2, r.m_poplocavanje.GetAutoB());
    EXPECT_EQ(6, r.m_poplocavanje.GetAutoL());
    EXPECT_EQ(1, r.m_poplocavanje.GetCikCakPop());
    EXPECT_EQ(1, r.m_poplocavanje.GetCikCakStrana());

    // Every control given: each value taken, the laps and B, L from drawing units.
    panel.nUpravno = etsIskljuceno;
    panel.nObrnutiSmer = etsIskljuceno;
    panel.nAuto = etsIskljuceno;
    panel.nCikCak = etsIskljuceno;
    panel.B = 215;
    panel.dB = 30;
    panel.dL = 20;
    panel.toler = 4;
    panel.nRazlomakB = 0;
    panel.nRazlomakL = 3;
    panel.bStranaB = true;
    OsveziPodatkePoplocavanja(m_zapisi, panel, CGeometrijaSipke(), {0}, kU);
    const CMrezaUPresekuEditData& q = m_zapisi[0];
    EXPECT_EQ(0, q.m_bUpravno);
    EXPECT_EQ(0, q.m_bObrnutiSmer);
    EXPECT_DOUBLE_EQ(2.15, q.m_dB);
    EXPECT_EQ("(0,-215)", Vektor(q.m_refTabla.GetOrijentacija()));
    EXPECT_EQ("(500,0)", Vektor(q.m_refTabla.GetUpravan()));
    EXPECT_DOUBLE_EQ(0.30, q.m_poplocavanje.GetDB());
    EXPECT_DOUBLE_EQ(0.20, q.m_poplocavanje.GetDL());
    EXPECT_EQ(4, q.m_poplocavanje.GetToler());
    EXPECT_EQ(0, q.m_poplocavanje.GetAutoPop());
    EXPECT_EQ(0, q.m_poplocavanje.GetAutoB());
    EXPECT_EQ(3, q.m_poplocavanje.GetAutoL());
    EXPECT_EQ(0, q.m_poplocavanje.GetCikCakPop());
    EXPECT_EQ(0, q.m_poplocavanje.GetCikCakStrana());
}

// The tolerance edit's range in edit mode follows the common laps, and a common tolerance above
// it comes down to it; new mode ranges to half the smaller lap shown.
TEST_F(PoplocavanjeUPresekuTest, ToleranceRange)
{
    struct Slucaj
    {
        bool novi, zajednickiDB, zajednickaToler;
        double toler, najveca, ocekivana;
    } const slucajevi[] = {
        {true, true, true, 40, 10, 40},   {false, true, true, 40, 10, 10},  {false, true, true, 10, 10, 10},
        {false, true, false, 40, 10, 40}, {false, false, true, 40, -1, 40},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.novi << s.zajednickiDB << s.zajednickaToler << " " << s.toler);
        m_zapisi.RemoveAll();
        CMrezaUPresekuEditData z;
        z.m_geometrija = Linija(500);
        m_zapisi.Add(z);
        SPanelPoplocavanjaUPreseku panel = NoviPanel(1);
        panel.bNoviRezim = s.novi;
        panel.dB = 20;
        panel.dL = 30;
        panel.toler = s.toler;
        panel.dNajvecaToler = -1;
        panel.bZajednickiDB = s.zajednickiDB;
        panel.bZajednickiDL = true;
        panel.bZajednickaToler = s.zajednickaToler;
        OsveziPodatkePoplocavanja(m_zapisi, panel, Linija(500), {}, kU);
        EXPECT_EQ(s.najveca, panel.dNajvecaToler);
        EXPECT_EQ(s.ocekivana, *panel.toler);
    }
}

// The sheet size of a chosen position: B 215 and L 600, minimum 10, the lap ranges half the
// sheet, new mode the position's laps; the tolerance ranges to half the smaller lap / mpu, and
// one above it is reset. The tolerance is in drawing units: 5 with laps 0.30 (d / mpu = 15)
// stays.
TEST_F(PoplocavanjeUPresekuTest, SheetSizeOfChosenPosition)
{
    const CPozicijaMreze q188 = PozicijaQ188();
    struct Slucaj
    {
        bool novi;
        std::optional<double> dB, dL;
        double toler, najveca, ostaje;
    } const slucajevi[] = {
        {true, {}, {}, 5, 15, 5},      {true, {}, {}, 15, 15, 15},      {true, {}, {}, 15.001, 15, 0},
        {false, 0.2, 0.4, 10, 10, 10}, {false, 0.2, 0.4, 10.01, 10, 0}, {false, 0.2, {}, 0.5, 0, 0},
        {false, {}, {}, 0, 0, 0},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.novi << " " << s.toler);
        gZapamcenoPoplocavanjeUPreseku = CPodaciPoplocavanja();
        gZapamcenoPoplocavanjeUPreseku.SetDB(0.30);
        gZapamcenoPoplocavanjeUPreseku.SetDL(0.35);
        gZapamcenoPoplocavanjeUPreseku.SetToler(s.toler);
        const SDimenzijeTableUPreseku d = OsveziDimenzijeTable(&q188, kU, s.novi, s.dB, s.dL);
        EXPECT_TRUE(d.bIzabrana);
        EXPECT_DOUBLE_EQ(215, d.B);
        EXPECT_DOUBLE_EQ(600, d.L);
        EXPECT_DOUBLE_EQ(10, d.dNajmanja);
        EXPECT_DOUBLE_EQ(107.5, d.dNajveciDB);
        EXPECT_DOUBLE_EQ(300, d.dNajveciDL);
        EXPECT_DOUBLE_EQ(s.najveca, d.dNajvecaToler);
        EXPECT_EQ(s.ostaje, gZapamcenoPoplocavanjeUPreseku.GetToler());
        EXPECT_EQ(s.novi, d.dB.has_value());
        EXPECT_DOUBLE_EQ(s.novi ? 0.30 : 0.30, gZapamcenoPoplocavanjeUPreseku.GetDB());
        EXPECT_DOUBLE_EQ(s.novi ? 0.30 : 0.35, gZapamcenoPoplocavanjeUPreseku.GetDL());
        if (s.novi)
        {
            EXPECT_DOUBLE_EQ(30, *d.dB);
            EXPECT_DOUBLE_EQ(30, *d.dL);
        }
    }

    // No chosen row: nothing shown, nothing changed.
    gZapamcenoPoplocavanjeUPreseku.SetToler(99);
    EXPECT_FALSE(OsveziDimenzijeTable(nullptr, kU, true, {}, {}).bIzabrana);
    EXPECT_EQ(99, gZapamcenoPoplocavanjeUPreseku.GetToler());
}

// The handlers of the laps, the tolerance, the length across and the switches.
TEST_F(PoplocavanjeUPresekuTest, PanelHandlers)
{
    struct Preklop
    {
        std::optional<double> vrednost;
        bool obnovi, zajednicki;
    } const preklopi[] = {{30, false, true},
                          {30.0000001, false, true},
                          {30.01, true, true},
                          {29.99, true, true},
                          {{}, false, false}};
    for (const Preklop& p : preklopi)
    {
        SCOPED_TRACE(p.vrednost.value_or(-1));
        bool zajednicki = false;
        EXPECT_EQ(p.obnovi, UnesiPreklop(p.vrednost, 0.30, kU, zajednicki));
        EXPECT_EQ(p.zajednicki, zajednicki);
    }

    struct Duzina
    {
        double zapamcena, v;
        EUnosUpravneDuzine ishod;
    } const duzine[] = {{600, 600, euudNista},
                        {-1, -1, euudNista},
                        {-1, 500, euudObnoviIPrikaziPoplocavanje},
                        {0, 500, euudObnoviIPrikaziPoplocavanje},
                        {600, 500, euudObnovi},
                        {600, 0, euudObnovi}};
    for (const Duzina& d : duzine)
    {
        SCOPED_TRACE(testing::Message() << d.zapamcena << " " << d.v);
        double zapamcena = d.zapamcena;
        EXPECT_EQ(d.ishod, UnesiUpravnuDuzinu(d.v, zapamcena));
        EXPECT_EQ(d.v, zapamcena);
    }

    // The tolerance: edit mode without both common laps empties the edit.
    gZapamcenoPoplocavanjeUPreseku.SetToler(4);
    SPanelPoplocavanjaUPreseku panel;
    panel.bNoviRezim = false;
    panel.bZajednickiDB = true;
    panel.toler = 5;
    EXPECT_FALSE(UnesiToleranciju(panel));
    EXPECT_FALSE(panel.toler.has_value());
    EXPECT_FALSE(panel.bZajednickaToler);
    panel.bZajednickiDL = true;
    EXPECT_FALSE(UnesiToleranciju(panel));
    panel.toler = 4;
    EXPECT_FALSE(UnesiToleranciju(panel));
    EXPECT_TRUE(panel.bZajednickaToler);
    panel.toler = 5;
    EXPECT_TRUE(UnesiToleranciju(panel));
    panel.bNoviRezim = true;
    panel.bZajednickiDB = panel.bZajednickiDL = false;
    EXPECT_TRUE(UnesiToleranciju(panel));

    // "Auto" and "Cik - cak" write the remembered parameters.
    PromeniAuto(true);
    PromeniCikCak(true);
    EXPECT_EQ(1, gZapamcenoPoplocavanjeUPreseku.GetAutoPop());
    EXPECT_EQ(1, gZapamcenoPoplocavanjeUPreseku.GetCikCakPop());
    PromeniAuto(false);
    EXPECT_EQ(0, gZapamcenoPoplocavanjeUPreseku.GetAutoPop());
    EXPECT_EQ(1, gZapamcenoPoplocavanjeUPreseku.GetCikCakPop());
    PromeniCikCak(false);
    EXPECT_EQ(0, gZapamcenoPoplocavanjeUPreseku.GetCikCakPop());
}

// 1072 turned on shows the remembered length and the fourth content "Poplocavanje", chosen when
// that length is above 0; turned off remembers 2015 (−1 empty) and leaves "Poplocavanje".
TEST_F(PoplocavanjeUPresekuTest, RegionBox)
{
    struct Slucaj
    {
        bool ukljucena;
        double zapamcena;
        std::optional<double> edit;
        int izbor;
        int stavki, noviIzbor;
        std::optional<double> prikaz;
        double novaZapamcena;
        bool obnovi;
    } const slucajevi[] = {
        {true, 600, {}, 1, 4, 3, 600, 600, true}, {true, 0, {}, 1, 4, 1, 0, 0, true},
        {true, -1, {}, 2, 4, 2, {}, -1, true},    {false, 600, 450, 3, 3, 0, {}, 450, false},
        {false, 600, {}, 3, 3, 0, {}, -1, false}, {false, 600, 450, 1, 3, 1, {}, 450, false},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.ukljucena << " " << s.zapamcena << " " << s.izbor);
        double zapamcena = s.zapamcena;
        const SOblastPoplocavanjaUPreseku r =
            PromeniOblastPoplocavanja(s.ukljucena, zapamcena, s.edit, s.izbor);
        EXPECT_EQ(s.ukljucena, r.bOmogucenaDuzina);
        ASSERT_EQ(s.stavki, (int)r.stavke.size());
        EXPECT_EQ(CString(L"Sve mreze"), r.stavke[2]);
        if (s.stavki == 4)
        {
            EXPECT_EQ(CString(L"Poplocavanje"), r.stavke[3]);
        }
        EXPECT_EQ(s.noviIzbor, r.nIzbor);
        EXPECT_EQ(s.prikaz, r.upravnaDuzina);
        EXPECT_EQ(s.novaZapamcena, zapamcena);
        EXPECT_EQ(s.obnovi, r.bObnovi);
    }
}
} // namespace PoplocavanjeUPresekuTests
