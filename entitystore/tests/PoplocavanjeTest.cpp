#include "CrtezTest.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/Oplata.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/PozicijaMreze.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace
{
CPoliLinija2d Pravougaonik(double x0, double y0, double x1, double y1)
{
    return CPoliLinija2d(CGabarit2d(CTacka2d(x0, y0), CTacka2d(x1, y1)));
}

// Q188, B 2.15 along x, L 6.00 along y, laps 0.15 and 0.30, over a x b.
void Pripremi(CMreza& mreza, CPozicijaMreze& pozicija, double a, double b, CTacka2d p)
{
    pozicija.SetB(2.15);
    pozicija.SetL(6.0);
    int greska = 0;
    CPovrsina2d oblast(Pravougaonik(0, 0, a, b), greska);
    mreza.GetOblast().SetPovrsinaPO(CPovrsina3d(oblast, CTransform()));
    mreza.GetRefTablaW().SetRefTacka(p);
    mreza.GetRefTablaW().SetOrijentacija(CVektor(2.15, 0, 0));
    mreza.GetRefTablaW().SetUpravan(CVektor(0, 6.0, 0));
    mreza.GetPoplocavanje().SetDB(0.15);
    mreza.GetPoplocavanje().SetDL(0.30);
}

// Tiled at one metre a unit.
struct SPloca
{
    CMreza mreza;
    CPozicijaMreze pozicija;

    SPloca(double a, double b, CTacka2d p = CTacka2d(0, 0)) { Pripremi(mreza, pozicija, a, b, p); }
    void Rupa(double x0, double y0, double x1, double y1)
    {
        CPovrsina2d oblast = mreza.GetOblast().GetPovrsinaPO().GetPovrsina2d();
        oblast.DodajRupu(Pravougaonik(x0, y0, x1, y1));
        mreza.GetOblast().SetPovrsinaPO(CPovrsina3d(oblast, CTransform()));
    }
    // Zig-zag, the shift along B (0) or along L (1).
    void CikCak(int strana)
    {
        mreza.GetPoplocavanje().SetCikCakPop(1);
        mreza.GetPoplocavanje().SetCikCakStrana(strana);
    }
    // Automatic, the short end sheet moved inward by the fraction of that code along B and L.
    void Automatski(int b, int l)
    {
        mreza.GetPoplocavanje().SetAutoPop(1);
        mreza.GetPoplocavanje().SetAutoB(b);
        mreza.GetPoplocavanje().SetAutoL(l);
    }
    int Poplocaj(double toler = 0.05)
    {
        return CPoplocavanje(mreza, pozicija, 1.0, toler).Poplocaj(nullptr, nullptr, nullptr);
    }
    // The sheets as "b x l" with "*" for a whole one, in order.
    std::string Table() const
    {
        std::string s;
        for (int i = 0; i < mreza.GetBrojTabli(); ++i)
        {
            const CTabla& t = mreza.GetArrTabli()[i];
            char buf[64];
            std::snprintf(buf, sizeof buf, "%s%.3fx%.3f%s", i ? " " : "", t.GetB(), t.GetL(),
                          t.IsCelaTabla() ? "*" : "");
            s += buf;
        }
        return s;
    }
    // The sheets' plan extents along x, as "x0-x1".
    std::string PlanX() const
    {
        std::string s;
        for (int i = 0; i < mreza.GetBrojTabli(); ++i)
        {
            const CGabarit2d g = mreza.GetArrTabli()[i].GetGeometrija(mreza.GetRefTablaR()).GetGabarit();
            char buf[64];
            std::snprintf(buf, sizeof buf, "%s%.3f-%.3f", i ? " " : "", g.GetMinTeme().GetX(),
                          g.GetMaxTeme().GetX());
            s += buf;
        }
        return s;
    }
};
} // namespace

TEST(PoplocavanjeTest, PlainLayoutAndEdgeStrip)
{
    const struct
    {
        const char* ime;
        double a, b, px, toler;
        const char* table;
    } slucajevi[] = {
        {"10 x 6", 10, 6, 0, 0, "2.150x6.000* 2.150x6.000* 2.150x6.000* 2.150x6.000* 2.000x6.000"},
        {"shifted reference point", 10, 6, 1, 0,
         "1.150x6.000 2.150x6.000* 2.150x6.000* 2.150x6.000* 2.150x6.000* 1.000x6.000"},
        {"two rows", 10, 7.5, 0, 0,
         "2.150x6.000* 2.150x6.000* 2.150x6.000* 2.150x6.000* 2.000x6.000 2.150x1.800 2.150x1.800 "
         "2.150x1.800 2.150x1.800 2.000x1.800"},
        {"0.04 beyond: no sheet", 10.19, 6, 0, 0,
         "2.150x6.000* 2.150x6.000* 2.150x6.000* 2.150x6.000* 2.150x6.000*"},
        {"exactly 0.05 beyond: no sheet", 10.20, 6, 0, 0,
         "2.150x6.000* 2.150x6.000* 2.150x6.000* 2.150x6.000* 2.150x6.000*"},
        {"0.10 beyond: a sheet", 10.25, 6, 0, 0,
         "2.150x6.000* 2.150x6.000* 2.150x6.000* 2.150x6.000* 2.150x6.000* 0.250x6.000"},
        {"tolerance 7 cm", 10.21, 6, 0, 0.07,
         "2.150x6.000* 2.150x6.000* 2.150x6.000* 2.150x6.000* 2.150x6.000*"},
        {"tolerance 7 cm, 0.08 beyond", 10.23, 6, 0, 0.07,
         "2.150x6.000* 2.150x6.000* 2.150x6.000* 2.150x6.000* 2.150x6.000* 0.230x6.000"},
        {"first strip of 0.04", 10.04, 6, 0.04, 0,
         "2.150x6.000* 2.150x6.000* 2.150x6.000* 2.150x6.000* 2.000x6.000"},
        {"one sheet narrower than the strip", 0.03, 6, 0, 0, "0.030x6.000"},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        SPloca p(s.a, s.b, CTacka2d(s.px, 0));
        p.mreza.GetPoplocavanje().SetToler(s.toler);
        EXPECT_EQ(1, p.Poplocaj());
        EXPECT_EQ(1, p.mreza.GetStanjePoplocanosti());
        EXPECT_EQ(s.table, p.Table());
    }
    // A smallest strip below 0 counts as 0: 0.04 gets a sheet.
    SPloca bezTrake(10.19, 6);
    EXPECT_EQ(1, bezTrake.Poplocaj(-0.05));
    EXPECT_EQ(6, bezTrake.mreza.GetBrojTabli());

    SPloca p(10, 6, CTacka2d(1, 0));
    p.Poplocaj();
    EXPECT_EQ("0.000-1.150 1.000-3.150 3.000-5.150 5.000-7.150 7.000-9.150 9.000-10.000", p.PlanX());
    for (int i = 0; i < p.mreza.GetBrojTabli(); ++i)
    {
        EXPECT_EQ(-1, p.mreza.GetArrTabli()[i].GetIndexSecenja());
        EXPECT_EQ(CTabla::edTLD, p.mreza.GetArrTabli()[i].GetDijagonala());
    }
    EXPECT_EQ(0, p.mreza.IsAuto());
    EXPECT_EQ(0, p.mreza.IsCikCak());
}

TEST(PoplocavanjeTest, OpeningAndSlope)
{
    SPloca p(10, 6);
    p.Rupa(4.5, 2.5, 5.5, 3.5);
    EXPECT_EQ(1, p.Poplocaj());
    EXPECT_EQ("2.150x6.000* 2.150x6.000* 2.150x6.000 2.150x6.000* 2.000x6.000", p.Table());
    EXPECT_EQ(1, p.mreza.GetArrTabli()[2].GetPovrsina().DajPovrsinu2d().BrojRupa());

    // 30 degrees along L: plan pitch 4.936, sheet 5.196; the second row 2.564 in plan, 2.961 true.
    SPloca n(10, 7.5);
    n.mreza.GetRefTablaW().SetUgaoNagiba(std::numbers::pi / 6);
    n.mreza.GetRefTablaW().SetPravacNagiba(1);
    EXPECT_EQ(1, n.Poplocaj());
    ASSERT_EQ(10, n.mreza.GetBrojTabli());
    EXPECT_NEAR(6.0, n.mreza.GetArrTabli()[0].GetL(), 1e-9);
    EXPECT_NEAR(7.5 - 5.7 * std::cos(std::numbers::pi / 6), 2.564, 1e-3);
    EXPECT_NEAR(2.961, n.mreza.GetArrTabli()[5].GetL(), 1e-3);
    const CGabarit2d g = n.mreza.GetArrTabli()[5].GetGeometrija(n.mreza.GetRefTablaR()).GetGabarit();
    EXPECT_NEAR(4.936, g.GetMinTeme().GetY(), 1e-3);
    EXPECT_NEAR(7.5, g.GetMaxTeme().GetY(), 1e-9);
}

TEST(PoplocavanjeTest, NoSheets)
{
    const struct
    {
        const char* ime;
        double B, dB, ugao;
        bool prazna, nultaOrijentacija;
    } slucajevi[] = {
        {"lap equal to the sheet", 2.15, 2.15, 0, false, false},
        {"lap beyond the sheet", 2.15, 3.0, 0, false, false},
        {"empty area", 2.15, 0.15, 0, true, false},
        {"null orientation", 2.15, 0.15, 0, false, true},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        SPloca p(10, 6);
        p.Poplocaj();
        ASSERT_EQ(5, p.mreza.GetBrojTabli());
        p.mreza.GetPoplocavanje().SetDB(s.dB);
        if (s.prazna) p.mreza.GetOblast().SetPovrsinaPO(CPovrsina3d());
        if (s.nultaOrijentacija) p.mreza.GetRefTablaW().SetOrijentacija(CVektor());
        EXPECT_EQ(0, p.Poplocaj());
        EXPECT_EQ(2, p.mreza.GetStanjePoplocanosti());
        EXPECT_EQ(0, p.mreza.GetBrojTabli());
    }
}

// A lap as wide or as long as the sheet leaves no pitch: no tiling; just under it tiles.
TEST(PoplocavanjeTest, ALapOfTheWholeSheetGivesNoTiling)
{
    const struct
    {
        const char* ime;
        double dB, dL;
        int tiled;
    } slucajevi[] = {
        {"lap across the whole width", 2.15, 0.30, 0},
        {"lap along the whole length", 0.15, 6.0, 0},
        {"laps just under both", 2.05, 5.9, 1},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        SPloca p(10, 6);
        p.mreza.GetPoplocavanje().SetDB(s.dB);
        p.mreza.GetPoplocavanje().SetDL(s.dL);
        EXPECT_EQ(s.tiled, p.Poplocaj());
        EXPECT_EQ(s.tiled ? 1 : 2, p.mreza.GetStanjePoplocanosti());
        EXPECT_EQ(s.tiled != 0, p.mreza.GetBrojTabli() > 0);
    }
}

// An area of more sheets than are kept, or whose cells lie beyond the int range from the
// reference point, gets none; the largest kept stays tiled.
TEST(PoplocavanjeTest, SheetCountBounded)
{
    const struct
    {
        const char* ime;
        double a, b, x;
        int tiled;
    } slucajevi[] = {
        // Pitches 2.00 and 5.70: 250 x 250 cells and more.
        {"about 63 000 sheets", 500, 1425, 0, 1},
        {"about 250 000 sheets", 1000, 2850, 0, 0},
        {"1e6 x 1e6", 1e6, 1e6, 0, 0},
        {"1e300 wide", 1e300, 6, 0, 0},
        {"reference point 1e10 away", 10, 6, 1e10, 0},
        {"reference point 1e8 away", 10, 6, 1e8, 1},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        SPloca p(s.a, s.b, CTacka2d(s.x, 0));
        EXPECT_EQ(s.tiled, p.Poplocaj());
        EXPECT_EQ(s.tiled ? 1 : 2, p.mreza.GetStanjePoplocanosti());
        if (!s.tiled)
        {
            EXPECT_EQ(0, p.mreza.GetBrojTabli());
        }
    }
}

// Automatic tiling moves a short end sheet inward; the lap it would need decides.
TEST(PoplocavanjeTest, AutomaticEndSheets)
{
    const struct
    {
        const char* ime;
        double a, px;
        int razlomak, auto_;
        const char* planX;
    } slucajevi[] = {
        {"1/4;1/3: 0.40 below 0.5375 becomes 0.717", 10.40, 0, 1, 1,
         "0.000-2.150 2.000-4.150 4.000-6.150 6.000-8.150 8.000-10.150 9.683-10.400"},
        {"1/2: the last 1.00 becomes 1.075, the first 1.15 stays", 10, 1, 5, 1,
         "0.000-1.150 1.000-3.150 3.000-5.150 5.000-7.150 7.000-9.150 8.925-10.000"},
        {"1: the first would need a lap of 1.15, plain", 10, 1, 6, 0,
         "0.000-1.150 1.000-3.150 3.000-5.150 5.000-7.150 7.000-9.150 9.000-10.000"},
        {"no fraction", 10.40, 0, 0, 1,
         "0.000-2.150 2.000-4.150 4.000-6.150 6.000-8.150 8.000-10.150 10.000-10.400"},
        {"one sheet", 1.0, 0, 6, 1, "0.000-1.000"},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        SPloca p(s.a, 6, CTacka2d(s.px, 0));
        p.Automatski(s.razlomak, 0);
        EXPECT_EQ(1, p.Poplocaj());
        EXPECT_EQ(s.auto_, p.mreza.IsAuto());
        EXPECT_EQ(s.planX, p.PlanX());
        EXPECT_EQ(0.15, p.mreza.GetPoplocavanje().GetDB());
    }
    // The moved sheet is cut by the area like any other.
    SPloca p(10.40, 6);
    p.mreza.GetPoplocavanje().SetAutoPop(1);
    p.mreza.GetPoplocavanje().SetAutoB(1);
    p.Poplocaj();
    EXPECT_NEAR(0.7167, p.mreza.GetArrTabli()[5].GetB(), 1e-4);
}

TEST(PoplocavanjeTest, ZigZag)
{
    SPloca p(10, 7.5);
    p.CikCak(0);
    EXPECT_EQ(1, p.Poplocaj());
    EXPECT_EQ(1, p.mreza.IsCikCak());
    ASSERT_EQ(11, p.mreza.GetBrojTabli());
    EXPECT_EQ("2.150x6.000* 2.150x6.000* 2.150x6.000* 2.150x6.000* 2.000x6.000 1.150x1.800 2.150x1.800 "
              "2.150x1.800 2.150x1.800 2.150x1.800 1.000x1.800",
              p.Table());

    // Along L every second column has its own rows shifted by 2.85, still listed row by row:
    // column 1 starts at -2.85 and ends 0.15 beyond 8.85.
    SPloca l(4, 9);
    l.CikCak(1);
    EXPECT_EQ(1, l.Poplocaj());
    EXPECT_EQ(1, l.mreza.IsCikCak());
    EXPECT_EQ("2.000x3.150 2.150x6.000* 2.000x6.000 2.150x3.300 2.000x0.450", l.Table());

    SPloca uska(2, 7.5);
    uska.mreza.GetPoplocavanje().SetCikCakPop(1);
    EXPECT_EQ(1, uska.Poplocaj());
    EXPECT_EQ(0, uska.mreza.IsCikCak());
    EXPECT_EQ("2.000x6.000 2.000x1.800", uska.Table());
}

// A zig-zag tiled automatically moves the short end sheet of the shifted columns or rows inward
// too: along B the shifted columns end 0.40 short of 11.40 and take a third of B (0.717); along
// L the shifted rows end 0.45 short of 9 and take a third of L (2.00).
TEST(PoplocavanjeTest, AutomaticZigZagMovesTheShiftedEndSheetToo)
{
    SPloca b(11.4, 7.5);
    b.CikCak(0);
    b.Automatski(1, 0);
    EXPECT_EQ(1, b.Poplocaj());
    EXPECT_EQ(1, b.mreza.IsCikCak());
    EXPECT_EQ(1, b.mreza.IsAuto());
    EXPECT_EQ("0.000-2.150 2.000-4.150 4.000-6.150 6.000-8.150 8.000-10.150 10.000-11.400 0.000-1.150 "
              "1.000-3.150 3.000-5.150 5.000-7.150 7.000-9.150 9.000-11.150 10.683-11.400",
              b.PlanX());

    SPloca l(4, 9);
    l.CikCak(1);
    l.Automatski(0, 1);
    EXPECT_EQ(1, l.Poplocaj());
    EXPECT_EQ(1, l.mreza.IsCikCak());
    EXPECT_EQ(1, l.mreza.IsAuto());
    EXPECT_EQ("2.000x3.150 2.150x6.000* 2.000x6.000 2.150x3.300 2.000x2.000", l.Table());
}

TEST(PoplocavanjeTest, Diagonals)
{
    SPloca p(10, 6);
    p.mreza.SetDijagonal(CTabla::edTDD);
    p.Poplocaj();
    ASSERT_EQ(5, p.mreza.GetBrojTabli());
    p.mreza.GetArrTabli()[4].SetDijagonala(CTabla::edNema);
    const struct
    {
        int marker;
        bool odgovor;
    } markeri[] = {{8, true}, {24, true}, {40, true}, {48, false}, {7, false}, {12, false}, {0, false}};
    for (const auto& m : markeri)
        EXPECT_EQ(m.odgovor, p.mreza.ObrniDijagonalu(m.marker)) << m.marker;
    auto dijagonale = [&p]
    {
        std::string s = std::to_string(p.mreza.GetDijagonala()) + ":";
        for (int i = 0; i < p.mreza.GetBrojTabli(); ++i)
            s += std::to_string(p.mreza.GetArrTabli()[i].GetDijagonala());
        return s;
    };
    EXPECT_EQ("1:01010", dijagonale());
    p.mreza.ObrniGlavnuDijagonalu();
    EXPECT_EQ("0:10101", dijagonale());
}

class PoplocavanjeCrtezTest : public CCrtezTest
{
protected:
    // A position of 2.15 x 6.00 with a mesh over 10.00 x 6.00 tiled in five sheets.
    void SetUp() override
    {
        CCrtezTest::SetUp();
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(Oplata()));
        auto* p = new CPozicijaMreze;
        auto* m = new CMreza;
        Pripremi(*m, *p, 10, 6, CTacka2d(0, 0));
        CPoplocavanje(*m, *p, 1.0, 0.05).Poplocaj(nullptr, nullptr, nullptr);
        m_pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        auto* poz = static_cast<CPozicijaMreze*>(mgr.getobjW(m_pozicija));
        m_mreza = std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(0))->DodajNovi(m, mgr);
        mgr.closeobj(poz);
    }

    // The meshes of the position: their sheets' plan extents along x and their areas' x extents.
    std::vector<std::string> Mreze()
    {
        CBaseManager mgr(&m_db);
        auto* poz = static_cast<CPozicijaMreze*>(mgr.getobjR(m_pozicija));
        std::unique_ptr<AEntityIdArray> lista(poz->EntityArrayR(0));
        std::vector<std::string> r;
        for (int i = 0; i < lista->BrojElemenata(); ++i)
        {
            auto* m = static_cast<CMreza*>(mgr.getentR(lista->DajId(i)));
            const CGabarit2d g = m->GetOblast().GetPovrsinaPO().GetPovrsina2d().GetGabarit();
            char buf[64];
            std::snprintf(buf, sizeof buf, "%d [%.2f-%.2f]", m->GetStanjePoplocanosti(),
                          g.GetMinTeme().GetX(), g.GetMaxTeme().GetX());
            std::string s = buf;
            for (int k = 0; k < m->GetBrojTabli(); ++k)
            {
                const CGabarit2d t = m->GetArrTabli()[k].GetGeometrija(m->GetRefTablaR()).GetGabarit();
                std::snprintf(buf, sizeof buf, " %.2f", t.GetMinTeme().GetX());
                s += buf;
            }
            r.push_back(s);
            mgr.closeent(m);
        }
        mgr.closeobj(poz);
        return r;
    }

    CPoliLinija3d Izvadi(std::initializer_list<int> markeri)
    {
        CBaseManager mgr(&m_db);
        auto* m = static_cast<CMreza*>(mgr.getentW(m_mreza));
        CArray<int, int> niz;
        for (int k : markeri)
            niz.Add(k);
        CPoliLinija3d odgovor = m->ExtractTabli(niz);
        mgr.closeent(m);
        return odgovor;
    }

    CId m_pozicija, m_mreza;
};

// The middle sheets leave: the area falls into the part before them, which this mesh keeps,
// and the part after them, a mesh of its own.
TEST_F(PoplocavanjeCrtezTest, ExtractMiddleSheets)
{
    const CPoliLinija3d kontura = Izvadi({16, 24, 24});
    EXPECT_EQ((std::vector<std::string>{"1 [0.00-2.00] 0.00", "1 [2.00-6.15] 2.00 4.00",
                                        "1 [6.15-10.00] 6.00 8.00"}),
              Mreze());
    ASSERT_GT(kontura.BrojCvorova(), 3);
    double x0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (int i = 0; i < kontura.BrojCvorova(); ++i)
    {
        x0 = std::min(x0, kontura.GetCvor(i).GetX());
        x1 = std::max(x1, kontura.GetCvor(i).GetX());
        y1 = std::max(y1, kontura.GetCvor(i).GetY());
    }
    EXPECT_NEAR(2.0, x0, 1e-9);
    EXPECT_NEAR(6.15, x1, 1e-9);
    EXPECT_NEAR(6.0, y1, 1e-9);
}

// Sheets apart from each other leave as meshes of their own, each over its own part of the area;
// the sheets between them stay with this mesh over what is left.
TEST_F(PoplocavanjeCrtezTest, ExtractSheetsApart)
{
    const CPoliLinija3d kontura = Izvadi({8, 40});
    EXPECT_EQ((std::vector<std::string>{"1 [2.15-8.00] 2.00 4.00 6.00", "1 [0.00-2.15] 0.00",
                                        "1 [8.00-10.00] 8.00"}),
              Mreze());
    ASSERT_GT(kontura.BrojCvorova(), 3);
    double x0 = 1e9, x1 = -1e9;
    for (int i = 0; i < kontura.BrojCvorova(); ++i)
    {
        x0 = std::min(x0, kontura.GetCvor(i).GetX());
        x1 = std::max(x1, kontura.GetCvor(i).GetX());
    }
    EXPECT_NEAR(0.0, x0, 1e-9);
    EXPECT_NEAR(2.15, x1, 1e-9);
}

// After the area shrank to x 0 to 7.00, the last sheet (8.00 to 10.00) lies outside it: taken
// out, it leaves as a mesh over its own outline.
TEST_F(PoplocavanjeCrtezTest, ASheetOutsideTheAreaLeavesOverItsOwnOutline)
{
    {
        CBaseManager mgr(&m_db);
        auto* m = static_cast<CMreza*>(mgr.getentW(m_mreza));
        int greska = 0;
        m->GetOblast().SetPovrsinaPO(
            CPovrsina3d(CPovrsina2d(Pravougaonik(0, 0, 7, 6), greska), CTransform()));
        mgr.closeent(m);
    }
    Izvadi({40});
    EXPECT_EQ((std::vector<std::string>{"1 [0.00-7.00] 0.00 2.00 4.00 6.00", "1 [8.00-10.00] 8.00"}),
              Mreze());
}

TEST_F(PoplocavanjeCrtezTest, ExtractNothingOrEverything)
{
    const std::vector<std::string> prije = Mreze();
    ASSERT_EQ(1u, prije.size());
    for (auto markeri : {std::initializer_list<int>{}, {8, 16, 24, 32, 40}, {4, 48, 9}})
    {
        EXPECT_EQ(0, Izvadi(markeri).BrojCvorova());
        EXPECT_EQ(prije, Mreze());
    }
}

// A line of 1.00 + 3.00 + 1.00 and 2.50 across the cut: L runs along the line, B across it.
TEST(PoplocavanjeTest, MeshInSection)
{
    CPozicijaMreze pozicija;
    pozicija.SetB(2.15);
    pozicija.SetL(6.0);
    pozicija.SetDB(0.15);
    pozicija.SetDL(0.30);
    CMrezaUPreseku mreza;
    mreza.SetGeometriju(
        CGeometrijaSipke(Poli({CTacka(0, 1, 0), CTacka(0, 0, 0), CTacka(3, 0, 0), CTacka(3, 1, 0)})));
    mreza.SetUpravnuDuzinu(2.5);
    auto table = [&mreza]
    {
        std::string s;
        for (int i = 0; i < mreza.GetArrayTabli().GetSize(); ++i)
        {
            const CTabla& t = mreza.GetArrayTabli()[i];
            char buf[64];
            std::snprintf(buf, sizeof buf, "%s%.2fx%.2f", i ? " " : "", t.GetB(), t.GetL());
            s += buf;
            for (int k = 0; k < t.DajNizDuzijSavijanja2d().GetSize(); ++k)
            {
                const CDuz2d& d = t.DajNizDuzijSavijanja2d()[k];
                std::snprintf(buf, sizeof buf, " |%.2f,%.2f-%.2f,%.2f", d.GetTeme1().GetX(),
                              d.GetTeme1().GetY(), d.GetTeme2().GetX(), d.GetTeme2().GetY());
                s += buf;
            }
        }
        return s;
    };
    EXPECT_EQ(
        1, CMrezaUPreseku::PoplocajMrezuUPreseku(mreza, pozicija, 1.0, 0.05, nullptr, nullptr, nullptr, 1));
    // The narrow sheet is the far end of its cell: B runs down from 2.15.
    EXPECT_EQ("0.50x5.00 |2.15,1.00-1.65,1.00 |2.15,4.00-1.65,4.00 2.15x5.00 |2.15,1.00-0.00,1.00 "
              "|2.15,4.00-0.00,4.00",
              table());
    // Without bending no bend lines; with B along the line and legs of 1.00 and 1.50, reversed,
    // the bends at 1.50 and 4.50 of one row of three (a bend on a sheet's edge is none).
    EXPECT_EQ(
        1, CMrezaUPreseku::PoplocajMrezuUPreseku(mreza, pozicija, 1.0, 0.05, nullptr, nullptr, nullptr, 0));
    EXPECT_EQ("0.50x5.00 2.15x5.00", table());
    mreza.SetGeometriju(
        CGeometrijaSipke(Poli({CTacka(0, 1, 0), CTacka(0, 0, 0), CTacka(3, 0, 0), CTacka(3, 1.5, 0)})));
    mreza.SetUpravno(1);
    EXPECT_EQ(
        1, CMrezaUPreseku::PoplocajMrezuUPreseku(mreza, pozicija, 1.0, 0.05, nullptr, nullptr, nullptr, 1));
    EXPECT_EQ("2.15x2.50 |1.00,0.00-1.00,2.50 2.15x2.50 |2.00,0.00-2.00,2.50 1.50x2.50", table());
    mreza.SetObrnutiSmer(1);
    EXPECT_EQ(
        1, CMrezaUPreseku::PoplocajMrezuUPreseku(mreza, pozicija, 1.0, 0.05, nullptr, nullptr, nullptr, 1));
    EXPECT_EQ("2.15x2.50 |1.50,0.00-1.50,2.50 2.15x2.50 1.50x2.50 |0.50,0.00-0.50,2.50", table());
    // A scale factor of 2 halves the developed line.
    mreza.SetScaleFactor(2);
    EXPECT_EQ(
        1, CMrezaUPreseku::PoplocajMrezuUPreseku(mreza, pozicija, 1.0, 0.05, nullptr, nullptr, nullptr, 1));
    EXPECT_EQ("2.15x2.50 |0.75,0.00-0.75,2.50 0.75x2.50 |0.25,0.00-0.25,2.50", table());

    mreza.SetUpravnuDuzinu(0);
    EXPECT_EQ(
        0, CMrezaUPreseku::PoplocajMrezuUPreseku(mreza, pozicija, 1.0, 0.05, nullptr, nullptr, nullptr, 1));
    EXPECT_EQ(0, mreza.GetArrayTabli().GetSize());
}

// A slab of 3.50 bent down 0.50 over its edge, B along the line: the sheet over the bend keeps
// the stretch of the line it covers, from its start over the bend to the line's end; the flat
// sheet keeps none.
TEST(PoplocavanjeTest, ASheetBentWithTheLineKeepsItsOwnProfile)
{
    CPozicijaMreze pozicija;
    pozicija.SetB(2.15);
    pozicija.SetL(6.0);
    pozicija.SetDB(0.15);
    pozicija.SetDL(0.30);
    CMrezaUPreseku mreza;
    mreza.SetGeometriju(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(3.5, 0, 0), CTacka(3.5, -0.5, 0)})));
    mreza.SetUpravnuDuzinu(2.5);
    mreza.SetUpravno(1);
    ASSERT_EQ(
        1, CMrezaUPreseku::PoplocajMrezuUPreseku(mreza, pozicija, 1.0, 0.05, nullptr, nullptr, nullptr, 1));
    const OCArray<CTabla>& table = mreza.GetArrayTabli();
    int savijenih = 0;
    for (int i = 0; i < table.GetSize(); ++i)
    {
        SCOPED_TRACE(i);
        const CTabla& t = table[i];
        ASSERT_EQ(t.DajNizDuzijSavijanja2d().GetSize() > 0, t.ImaLiPoliMrezeUPreseku());
        if (!t.ImaLiPoliMrezeUPreseku()) continue;
        ++savijenih;
        // Two legs as long as the sheet, the second the slab's edge.
        const CPoliLinija2d& p = t.DajPoliMrezeUPreseku();
        ASSERT_EQ(3, p.BrojCvorova());
        const double prvi = (p.GetCvor(1) - p.GetCvor(0)).Duzina(),
                     drugi = (p.GetCvor(2) - p.GetCvor(1)).Duzina();
        EXPECT_NEAR(t.GetB(), prvi + drugi, 1e-6);
        EXPECT_NEAR(0.5, drugi, 1e-6);
    }
    EXPECT_EQ(1, savijenih);
    EXPECT_GE(table.GetSize(), 2);
    // Without bending no sheet keeps a profile.
    ASSERT_EQ(
        1, CMrezaUPreseku::PoplocajMrezuUPreseku(mreza, pozicija, 1.0, 0.05, nullptr, nullptr, nullptr, 0));
    for (int i = 0; i < mreza.GetArrayTabli().GetSize(); ++i)
        EXPECT_FALSE(mreza.GetArrayTabli()[i].ImaLiPoliMrezeUPreseku()) << i;
}

// The frame follows the reference sheet: the slab and its sheet turned by 30° about (5, 5) and
// moved tile as before, sheet corners turned with them.
TEST(PoplocavanjeTest, TurnedFrame)
{
    SPloca ravna(10, 6, CTacka2d(1, 0));
    ravna.Poplocaj();
    SPloca p(10, 6, CTacka2d(1, 0));
    CTransform2d t;
    t.Rotiraj(CTacka2d(5, 5), std::numbers::pi / 6);
    t.Transliraj(CVektor2d(100, -40));
    CPovrsina2d oblast = p.mreza.GetOblast().GetPovrsinaPO().GetPovrsina2d();
    oblast.Transformisi(t);
    p.mreza.GetOblast().SetPovrsinaPO(CPovrsina3d(oblast, CTransform()));
    CTacka2d ref(1, 0);
    ref.Transformisi(t);
    p.mreza.GetRefTablaW().SetRefTacka(ref);
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    p.mreza.GetRefTablaW().SetOrijentacija(CVektor(2.15 * c, 2.15 * s, 0));
    p.mreza.GetRefTablaW().SetUpravan(CVektor(-6 * s, 6 * c, 0));
    EXPECT_EQ(1, p.Poplocaj());
    EXPECT_EQ(ravna.Table(), p.Table());
    ASSERT_EQ(ravna.mreza.GetBrojTabli(), p.mreza.GetBrojTabli());
    for (int i = 0; i < p.mreza.GetBrojTabli(); ++i)
    {
        CTacka2d ugao = ravna.mreza.GetArrTabli()[i].GetRefTacka();
        ugao.Transformisi(t);
        EXPECT_NEAR(0, CTacka2d::OdstojanjeTacaka(ugao, p.mreza.GetArrTabli()[i].GetRefTacka()), 1e-9) << i;
    }
}

// A C-shaped slab open to the right between y 2 and 4 from x 3: a cell across both arms gives
// a sheet for each.
TEST(PoplocavanjeTest, CellCutInTwo)
{
    SPloca p(10, 6);
    CPoliLinija2d kontura;
    Poli({CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 2, 0), CTacka(3, 2, 0), CTacka(3, 4, 0),
          CTacka(10, 4, 0), CTacka(10, 6, 0), CTacka(0, 6, 0), CTacka(0, 0, 0)})
        .GetProjektovanuPoli2d(kontura, CToler::gDefltTol);
    int greska = 0;
    p.mreza.GetOblast().SetPovrsinaPO(CPovrsina3d(CPovrsina2d(kontura, greska), CTransform()));
    EXPECT_EQ(1, p.Poplocaj());
    EXPECT_EQ(
        "2.150x6.000* 2.150x6.000 2.150x2.000 2.150x2.000 2.150x2.000 2.150x2.000 2.000x2.000 2.000x2.000",
        p.Table());
    const CGabarit2d a = p.mreza.GetArrTabli()[2].GetPovrsina().DajPovrsinu2d().GetGabarit();
    const CGabarit2d b = p.mreza.GetArrTabli()[3].GetPovrsina().DajPovrsinu2d().GetGabarit();
    // One of the two is the lower arm, the other the upper.
    EXPECT_NEAR(0.0, std::min(a.GetMinTeme().GetY(), b.GetMinTeme().GetY()), 1e-9);
    EXPECT_NEAR(6.0, std::max(a.GetMaxTeme().GetY(), b.GetMaxTeme().GetY()), 1e-9);
}
