// The slab section dialog as its previews see it: the record of the selected row over the three
// grids, the cut entities, and the remembered settings carried from one run to the next.
#include "cmdsections/VagjenjePresekaPloceDlg.h"
#include "PresekFixture.h"

#include <gtest/gtest.h>

namespace VagjenjePresekaPloceDlgTests
{
namespace
{
using Rec = CPodaciVagjenjePresekaPloce;

class Dijalog : public CVagjenjePresekaPloceDlg
{
public:
    // Rows of the grids of bars along, bars across and meshes, each row its record.
    void Redovi(std::initializer_list<int> paralelni, std::initializer_list<int> upravni,
                std::initializer_list<int> mreze)
    {
        for (auto [redovi, lista] :
             {std::pair{&m_aRedoviParalelnih, paralelni}, std::pair{&m_aRedoviUpravnih, upravni},
              std::pair{&m_aRedoviMreza, mreze}})
        {
            redovi->RemoveAll();
            for (int i : lista)
                redovi->Add(i);
        }
    }
    void Izaberi(int red) { m_nSelektovanRed = red; }
    void Debljina(double Dpl) { m_dDebljinaPloce = Dpl; }
};

class VagjenjePresekaPloceDlgTest : public PresekFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PresekFixture::SetUp());
        CVagjenjePresekaPloceDlg::PonistiZapamceno();
        // Records 0..4: along, across, mesh, across, along, each with a cut entity of its own.
        const int vrste[] = {Rec::evPoDuzini, Rec::evPopreko, Rec::evMreza, Rec::evPopreko, Rec::evPoDuzini};
        for (int v : vrste)
        {
            Rec r;
            r.SetVrsta(v);
            r.SetIdEntiteta(Pozicija(L"B500B", L"12"));
            m_podaci.Add(r);
        }
    }
    void TearDown() override
    {
        CVagjenjePresekaPloceDlg::PonistiZapamceno();
        PresekFixture::TearDown();
    }
    OCArray<Rec> m_podaci;
};

TEST_F(VagjenjePresekaPloceDlgTest, TheSelectedRowIsCountedOverTheThreeGrids)
{
    Dijalog d;
    d.PostaviPodatkePreseka(m_podaci);
    // Grid rows in position order, not record order.
    d.Redovi({4, 0}, {3, 1}, {2});
    struct SSlucaj
    {
        int red, zapis;
    } const slucajevi[] = {{-2, -1}, {-1, -1}, {0, 4}, {1, 0}, {2, 3}, {3, 1}, {4, 2}, {5, -1}, {6, -1}};
    for (SSlucaj const& s : slucajevi)
    {
        SCOPED_TRACE(s.red);
        d.Izaberi(s.red);
        EXPECT_EQ(d.DajIndeksSelektovanog(), s.zapis);
        EXPECT_EQ(d.DajIdSelektovanog(), s.zapis < 0 ? CId() : m_podaci[s.zapis].GetIdEntiteta());
    }
    // Empty grids are skipped in the count.
    d.Redovi({}, {}, {2, 0});
    d.Izaberi(1);
    EXPECT_EQ(d.DajIndeksSelektovanog(), 0);
    // A row whose record is gone selects no entity.
    d.Redovi({7}, {}, {});
    d.Izaberi(0);
    EXPECT_EQ(d.DajIndeksSelektovanog(), 7);
    EXPECT_TRUE(d.DajIdSelektovanog().IsNull());
}

TEST_F(VagjenjePresekaPloceDlgTest, TheCutEntitiesInRecordOrder)
{
    Dijalog d;
    CArray<CId> ids;
    ids.Add(m_pozicija);
    d.DajIdoveEntiteta(ids);
    EXPECT_EQ(ids.GetSize(), 0);
    d.PostaviPodatkePreseka(m_podaci);
    d.DajIdoveEntiteta(ids);
    ASSERT_EQ(ids.GetSize(), m_podaci.GetSize());
    for (int i = 0; i < ids.GetSize(); ++i)
        EXPECT_EQ(ids[i], m_podaci[i].GetIdEntiteta()) << i;
}

TEST_F(VagjenjePresekaPloceDlgTest, ARunStartsFromTheSettingsTheLastOneLeft)
{
    {
        Dijalog prvi;
        EXPECT_EQ(prvi.m_presek.m_pDijalog, &prvi);
        EXPECT_EQ(prvi.m_osnova.m_pDijalog, &prvi);
        EXPECT_EQ(prvi.DajObrniStranu(), 0);
        EXPECT_TRUE(prvi.CrtaSeOplata());
        EXPECT_FALSE(prvi.ParcijalniPresek());
        EXPECT_DOUBLE_EQ(prvi.MetaraPoJedinici(), 0.01);
    }
    CVagjenjePresekaPloceDlg::gm_bObrniStranu = 1;
    CVagjenjePresekaPloceDlg::gm_bCrtaSe = 0;
    CVagjenjePresekaPloceDlg::gm_bParcijalniPresek = 1;
    CVagjenjePresekaPloceDlg::gm_dLevo = 1;
    CVagjenjePresekaPloceDlg::gm_dDesno = 2;
    CVagjenjePresekaPloceDlg::gm_dGore = 3;
    CVagjenjePresekaPloceDlg::gm_dDole = 4;
    Dijalog drugi;
    drugi.Debljina(25);
    EXPECT_EQ(drugi.DajObrniStranu(), 1);
    EXPECT_EQ(drugi.m_presek.Raspored().DajObrniStranu(), 1);
    EXPECT_FALSE(drugi.CrtaSeOplata());
    EXPECT_TRUE(drugi.ParcijalniPresek());
    double l = 0, d = 0, g = 0, dole = 0, Dpl = 0;
    drugi.DajZastitneSlojeve(l, d, g, dole, Dpl);
    EXPECT_EQ((std::vector<double>{l, d, g, dole, Dpl}), (std::vector<double>{1, 2, 3, 4, 25}));

    // Back to the values at loading.
    CVagjenjePresekaPloceDlg::PonistiZapamceno();
    EXPECT_EQ(CVagjenjePresekaPloceDlg::gm_dRastojanjeOplate, -1000000);
    EXPECT_EQ(CVagjenjePresekaPloceDlg::gm_dRazmera, -1);
    EXPECT_EQ(CVagjenjePresekaPloceDlg::gm_bCrtaSe, 1);
    EXPECT_EQ(CVagjenjePresekaPloceDlg::gm_bKote, 1);
    EXPECT_EQ(CVagjenjePresekaPloceDlg::gm_bObrniStranu, 0);
    EXPECT_EQ(CVagjenjePresekaPloceDlg::gm_dGore, 0);
}

} // namespace
} // namespace VagjenjePresekaPloceDlgTests
