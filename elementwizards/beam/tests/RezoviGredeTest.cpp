// The beam's cuts from its section switches and its passes, the stirrup spacing at a cut, and the
// placement of section boxes above the beam (climbing clear) and in a row right of it.
#include "elementwizards/beam/RezoviGrede.h"
#include "elementwizards/beam/tests/GredaFixture.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcDbText.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace RezoviGredeTests
{
namespace
{
class RezoviGredeTest : public GredaFixture
{
protected:
    // A fresh entity of model space: its id stands for a bar or a series.
    static CId NoviId()
    {
        AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
        AcDbBlockTable* t = nullptr;
        db->getBlockTable(t, AcDb::kForRead);
        AcDbBlockTableRecord* m = nullptr;
        t->getAt(ACDB_MODEL_SPACE, m, AcDb::kForWrite);
        auto* e = new AcDbText(AcGePoint3d(0, 0, 0), L"x");
        AcDbObjectId id;
        m->appendAcDbEntity(id, e);
        e->close();
        m->close();
        t->close();
        return id;
    }
    // One instance per listed part, in the order given.
    static SProlazGrede Prolaz(std::initializer_list<int> delovi)
    {
        SProlazGrede p;
        for (int d : delovi)
        {
            p.instance.push_back(NoviId());
            p.delovi.push_back(d);
        }
        return p;
    }
};

using TRez = std::tuple<int, int>;
std::vector<TRez> Rezovi(const std::vector<SRezGrede>& rezovi)
{
    std::vector<TRez> r;
    for (const SRezGrede& z : rezovi)
        r.emplace_back(z.deo, z.mesto);
    return r;
}

TEST_F(RezoviGredeTest, EachSwitchGivesItsCutWithThePartsBarsAndSeries)
{
    // Two spans (n = 2) and both cantilevers, every switch on.
    CWizardKontGreda g = Greda(2);
    g.m_bLevaKonzola = g.m_bDesnaKonzola = 1;
    for (CKonzolaGrede* k : {&g.m_LevaKonzola, &g.m_DesnaKonzola})
        k->m_bPresek = k->m_bPresekKodOslonca = 1;
    for (int j = 0; j < 2; ++j)
        g.DajPolje(j).m_bPresekLevo = g.DajPolje(j).m_bPresekGornja = g.DajPolje(j).m_bPresekDesno = 1;
    const SProlazGrede uzengije = Prolaz({-1, 0, 0, 1, 2});
    const SProlazGrede donje = Prolaz({-1, 0, 1, 2});
    const SProlazGrede oslonci = Prolaz({0, 1, 2});
    const SProlazGrede gornje = Prolaz({-1, 0, 1, 2});

    const std::vector<SRezGrede> sve = SpisakRezova(g, uzengije, donje, oslonci, gornje);
    EXPECT_EQ((std::vector<TRez>{
                  {-1, -1}, {-1, 1}, {0, -1}, {0, 0}, {0, 1}, {1, -1}, {1, 0}, {1, 1}, {2, -1}, {2, 1}}),
              Rezovi(sve));
    // Part, place -> the top bar the cut takes: the part's own or the support's.
    struct SSlucaj
    {
        size_t i;
        CId gornja;
    };
    for (const SSlucaj& c :
         {SSlucaj{0, gornje.instance[0]}, SSlucaj{1, oslonci.instance[0]}, SSlucaj{2, oslonci.instance[0]},
          SSlucaj{3, gornje.instance[1]}, SSlucaj{4, oslonci.instance[1]}, SSlucaj{8, oslonci.instance[2]},
          SSlucaj{9, gornje.instance[3]}})
    {
        SCOPED_TRACE(c.i);
        EXPECT_EQ(c.gornja, sve[c.i].gornja);
    }
    // The first stirrup series and bottom bar of the part.
    EXPECT_EQ(uzengije.instance[1], sve[2].serija);
    EXPECT_EQ(donje.instance[1], sve[2].donja);
    EXPECT_EQ(uzengije.instance[3], sve[5].serija);

    // Switch by switch: one part's one switch on gives that cut alone.
    struct SPrekidac
    {
        int* prekidac;
        TRez rez;
    };
    CWizardKontGreda prazna = g;
    for (CKonzolaGrede* k : {&prazna.m_LevaKonzola, &prazna.m_DesnaKonzola})
        k->m_bPresek = k->m_bPresekKodOslonca = 0;
    for (int j = 0; j < 2; ++j)
        prazna.DajPolje(j).m_bPresekLevo = prazna.DajPolje(j).m_bPresekGornja =
            prazna.DajPolje(j).m_bPresekDesno = 0;
    EXPECT_TRUE(SpisakRezova(prazna, uzengije, donje, oslonci, gornje).empty());
    for (int c = 0; c < 7; ++c)
    {
        CWizardKontGreda jedna = prazna;
        const SPrekidac p[] = {
            {&jedna.m_LevaKonzola.m_bPresek, {-1, -1}},  {&jedna.m_LevaKonzola.m_bPresekKodOslonca, {-1, 1}},
            {&jedna.DajPolje(1).m_bPresekLevo, {1, -1}}, {&jedna.DajPolje(1).m_bPresekGornja, {1, 0}},
            {&jedna.DajPolje(1).m_bPresekDesno, {1, 1}}, {&jedna.m_DesnaKonzola.m_bPresekKodOslonca, {2, -1}},
            {&jedna.m_DesnaKonzola.m_bPresek, {2, 1}}};
        *p[c].prekidac = 1;
        SCOPED_TRACE(c);
        EXPECT_EQ(std::vector<TRez>{p[c].rez}, Rezovi(SpisakRezova(jedna, uzengije, donje, oslonci, gornje)));
    }
}

TEST_F(RezoviGredeTest, MissingBarsSeriesOrCantileverLeaveTheirCutsOut)
{
    CWizardKontGreda g = Greda(2);
    g.m_bLevaKonzola = 1;
    g.m_LevaKonzola.m_bPresek = g.m_LevaKonzola.m_bPresekKodOslonca = 1;
    g.m_DesnaKonzola.m_bPresek = g.m_DesnaKonzola.m_bPresekKodOslonca = 1; // no right cantilever
    for (int j = 0; j < 2; ++j)
        g.DajPolje(j).m_bPresekLevo = g.DajPolje(j).m_bPresekGornja = g.DajPolje(j).m_bPresekDesno = 1;
    // Span 0 has no bottom bar, span 1 no top bar of its own and support 1 no bar; the left
    // cantilever has no stirrups. Parts of a right cantilever that is off are not looked at.
    const SProlazGrede uzengije = Prolaz({0, 1, 2});
    const SProlazGrede donje = Prolaz({-1, 1, 2});
    const SProlazGrede oslonci = Prolaz({0, 2});
    const SProlazGrede gornje = Prolaz({-1, 0, 2});
    EXPECT_EQ((std::vector<TRez>{{1, 1}}), Rezovi(SpisakRezova(g, uzengije, donje, oslonci, gornje)));
}

TEST_F(RezoviGredeTest, DenseSpacingAtSpanSupportsPlainInMidSpanAndAtFreeEnds)
{
    CWizardKontGreda g = Greda(2);
    g.m_bLevaKonzola = g.m_bDesnaKonzola = 1;
    for (CDeoGrede* d :
         {(CDeoGrede*)&g.m_LevaKonzola, (CDeoGrede*)&g.DajPolje(0), (CDeoGrede*)&g.m_DesnaKonzola})
    {
        d->m_dRazmakUzengija = 0.2;
        d->m_bProguscenje = 1;
        d->m_dRazmakProguscenja = 0.1;
    }
    g.DajPolje(1).m_dRazmakUzengija = 0.25;
    g.DajPolje(1).m_bProguscenje = 0;
    g.DajPolje(1).m_dRazmakProguscenja = 0.1;
    struct SSlucaj
    {
        int deo, mesto;
        double razmak;
    };
    for (const SSlucaj& c : {SSlucaj{-1, -1, 0.2},
                             {-1, 1, 0.1},
                             {0, -1, 0.1},
                             {0, 0, 0.2},
                             {0, 1, 0.1},
                             {1, -1, 0.25},
                             {1, 0, 0.25},
                             {1, 1, 0.25},
                             {2, -1, 0.1},
                             {2, 1, 0.2}})
    {
        SCOPED_TRACE(testing::Message() << c.deo << "," << c.mesto);
        EXPECT_DOUBLE_EQ(c.razmak, RazmakUzengijaReza(g, c.deo, c.mesto));
    }
}

CGabarit2d Kutija(double x1, double y1, double x2, double y2)
{
    return CGabarit2d(CTacka2d(x1, y1), CTacka2d(x2, y2));
}

TEST(CPostavljeniPreseci, AboveThePartAtItsPlaceThenClimbingByAFifthUntilClear)
{
    const CToler& tol = CToler::gDefltTol;
    CPostavljeniPreseci p(0.1);
    const CGabarit2d k = Kutija(-10, -10, 40, 90); // 50 wide, 100 high
    // Start, middle and end of the part [100, 300], bottom at 20.
    struct SSlucaj
    {
        int mesto;
        double levo;
    };
    for (const SSlucaj& c : {SSlucaj{-1, 100}, {0, 175}, {1, 250}})
    {
        const CVektor2d v = p.PostaviGore(k, 100, 300, c.mesto, 20, tol);
        EXPECT_DOUBLE_EQ(c.levo, k.GetMinTeme().GetX() + v.GetX());
        EXPECT_DOUBLE_EQ(20, k.GetMinTeme().GetY() + v.GetY());
    }
    p.Dodaj(k, p.PostaviGore(k, 100, 300, -1, 20, tol)); // [100,150] x [20,120]
    // Touching edge to edge climbs too, in steps of 20 past the top at 120; apart in x stays; the second
    // placed box is met only after the first is cleared, and the scan starts over.
    EXPECT_DOUBLE_EQ(140, k.GetMinTeme().GetY() + p.PostaviGore(k, 150, 200, -1, 20, tol).GetY());
    EXPECT_DOUBLE_EQ(20, k.GetMinTeme().GetY() + p.PostaviGore(k, 151, 200, -1, 20, tol).GetY());
    p.Dodaj(Kutija(0, 0, 10, 30), CVektor2d(130, 125)); // [130,140] x [125,155]
    EXPECT_DOUBLE_EQ(160, k.GetMinTeme().GetY() + p.PostaviGore(k, 120, 200, -1, 20, tol).GetY());
    // A box of no height climbs by the minimum step and stops at the cap.
    CPostavljeniPreseci malo(0.5, 7);
    malo.Dodaj(Kutija(0, 0, 10, 1000), CVektor2d(0, 0));
    EXPECT_DOUBLE_EQ(3.5, malo.PostaviGore(Kutija(0, 0, 10, 0), 0, 10, -1, 0, tol).GetY());
}

TEST(CPostavljeniPreseci, RightOfTheBeamOneRowWithTheGapTopsAtTheBeamTop)
{
    CPostavljeniPreseci p(0.1);
    EXPECT_TRUE(p.Ukupno().IsEmptyPoX());
    const CGabarit2d a = Kutija(-5, -5, 45, 60), b = Kutija(0, -20, 30, 10);
    const CVektor2d va = p.PostaviDesno(a, 1000, 15);
    EXPECT_DOUBLE_EQ(1000, a.GetMinTeme().GetX() + va.GetX());
    EXPECT_DOUBLE_EQ(0, a.GetMaxTeme().GetY() + va.GetY());
    p.Dodaj(a, va);
    const CVektor2d vb = p.PostaviDesno(b, 1000, 15);
    EXPECT_DOUBLE_EQ(1050 + 15, b.GetMinTeme().GetX() + vb.GetX());
    EXPECT_DOUBLE_EQ(0, b.GetMaxTeme().GetY() + vb.GetY());
    p.Dodaj(b, vb);
    const CGabarit2d u = p.Ukupno();
    EXPECT_DOUBLE_EQ(1000, u.GetMinTeme().GetX());
    EXPECT_DOUBLE_EQ(1095, u.GetMaxTeme().GetX());
    EXPECT_DOUBLE_EQ(-65, u.GetMinTeme().GetY());
    EXPECT_DOUBLE_EQ(0, u.GetMaxTeme().GetY());
}
} // namespace
} // namespace RezoviGredeTests
