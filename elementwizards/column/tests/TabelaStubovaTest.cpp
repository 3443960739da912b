// The column table's layout: equal groups merged into blocks, the jig's frame, the blocks placed
// into table columns with their breaks, headers and name cells, and the formworks they use.
#include "elementwizards/column/BlokEtaznihStubova.h"
#include "elementwizards/column/EtazniStub.h"
#include "elementwizards/column/StubMaterijalizator.h"
#include "elementwizards/column/StubPP.h"
#include "elementwizards/column/WizardStub.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "elementwizards/framework/tests/OplateUCrtezu.h"
#include "geometryzvx/primitives/Tacka.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace TabelaStubovaTests
{
namespace
{
CEtazniStub Etaza()
{
    CEtazniStub e;
    e.PostaviIzPropisa();
    e.m_pPresek.reset(gfnNapraviStubPP(0));
    e.m_pPresek->m_dHc = 0.4;
    e.m_pPresek->m_dBc = 0.3;
    return e;
}

CObjectsAndLevels<CEtazniStub> Grupa(const wchar_t* naziv, int kolicina, std::vector<double> nivoi,
                                     const CEtazniStub& etaza = Etaza())
{
    CObjectsAndLevels<CEtazniStub> g;
    g.m_strNaziv = naziv;
    g.m_nKomada = kolicina;
    g.m_Nivoi.m_aKote.RemoveAll();
    for (double v : nivoi)
        g.m_Nivoi.m_aKote.Add(v);
    for (size_t i = 1; i < nivoi.size(); ++i)
        g.m_aObjekti.Add(etaza);
    return g;
}

std::vector<std::wstring> Nazivi(const CBlokEtaznihStubova& b)
{
    std::vector<std::wstring> n;
    for (int i = 0; i < b.m_aNazivi.GetSize(); ++i)
        n.push_back(b.m_aNazivi[i].GetString());
    return n;
}

struct SBlokovi
{
    std::vector<CBlokEtaznihStubova> grupni, pojedinacni;
};

SBlokovi Blokovi(const CWizardStub& data, int porediKolicine)
{
    CNizLokacije lokacije;
    GrupisiEtazneStubove(data, porediKolicine, lokacije);
    SBlokovi b;
    NapraviBlokove(data, lokacije, b.grupni, b.pojedinacni);
    return b;
}

// Equal storey heights (within the default tolerance) and records make one block whatever the
// absolute levels; quantities count only by columns; a group without storeys makes none.
TEST(TabelaStubovaTest, EqualGroupsMergeIntoOneBlockLeaderFirst)
{
    CEtazniStub druga = Etaza();
    druga.m_pPresek->m_dHc = 0.5;
    const struct
    {
        const char* slucaj;
        std::vector<CObjectsAndLevels<CEtazniStub>> grupe;
        int porediKolicine;
        std::vector<std::vector<std::wstring>> grupni;
        std::vector<std::vector<std::wstring>> pojedinacni;
    } slucajevi[] = {
        {"three equal",
         {Grupa(L"A", 1, {0, 3}), Grupa(L"B", 2, {0, 3}), Grupa(L"C", 3, {0, 3})},
         0,
         {{L"A", L"B", L"C"}},
         {}},
        {"quantity by columns", {Grupa(L"A", 1, {0, 3}), Grupa(L"B", 2, {0, 3})}, 1, {}, {{L"A"}, {L"B"}}},
        {"quantity by levels", {Grupa(L"A", 1, {0, 3}), Grupa(L"B", 2, {0, 3})}, 0, {{L"A", L"B"}}, {}},
        {"other elevation", {Grupa(L"A", 1, {0, 3, 6}), Grupa(L"B", 1, {1, 4, 7})}, 1, {{L"A", L"B"}}, {}},
        {"heights within tolerance",
         {Grupa(L"A", 1, {0.2, 3.3}), Grupa(L"B", 1, {0, 3.1})},
         1,
         {{L"A", L"B"}},
         {}},
        {"top storey differs",
         {Grupa(L"A", 1, {0, 3, 6}), Grupa(L"B", 1, {0, 3, 7})},
         1,
         {},
         {{L"A"}, {L"B"}}},
        {"storey record differs",
         {Grupa(L"A", 1, {0, 3}), Grupa(L"B", 1, {0, 3}, druga), Grupa(L"C", 1, {0, 3})},
         1,
         {{L"A", L"C"}},
         {{L"B"}}},
        {"no storeys", {Grupa(L"A", 1, {0}), Grupa(L"B", 1, {0, 3}), Grupa(L"C", 1, {})}, 1, {}, {{L"B"}}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.slucaj);
        CWizardStub data;
        data.m_stubovi.RemoveAll();
        for (const auto& g : c.grupe)
            data.m_stubovi.Add(g);
        const SBlokovi b = Blokovi(data, c.porediKolicine);
        std::vector<std::vector<std::wstring>> grupni, pojedinacni;
        for (const auto& x : b.grupni)
            grupni.push_back(Nazivi(x));
        for (const auto& x : b.pojedinacni)
            pojedinacni.push_back(Nazivi(x));
        EXPECT_EQ(c.grupni, grupni);
        EXPECT_EQ(c.pojedinacni, pojedinacni);
    }
}

// R = trunc((K 1.001 - Hz) / H) = 6 with the defaults; blocks of 3, 3 and 2 storeys: S = 11.
TEST(TabelaStubovaTest, TheFrameCoversTheTablesColumns)
{
    CWizardStub data;
    data.m_stubovi.RemoveAll();
    CStubMaterijalizator m(&data);
    m.m_dFaktor = 5000;
    EXPECT_EQ(6, m.RedovaPoKoloni());
    std::vector<CBlokEtaznihStubova> grupni(3);
    for (int i = 0; i < 3; ++i)
        static_cast<CObjectsAndLevels<CEtazniStub>&>(grupni[i]) =
            Grupa(L"S", 1, i < 2 ? std::vector<double>{0, 3, 6, 9} : std::vector<double>{0, 3, 6});
    const CTacka2d okvir = m.VelicinaOkvira(grupni, {});
    EXPECT_NEAR(2 * 0.17 * 5000, okvir.GetX(), 1e-9);
    EXPECT_NEAR(6 * 0.04 * 5000, okvir.GetY(), 1e-9);
    // Settings that leave no row under the header.
    data.m_podesavanja.m_dVisinaKolone = 0.05;
    EXPECT_GE(0, m.RedovaPoKoloni());
}

class TabelaUCrtezuTest : public CCrtezSaLokalnimFolderomTest
{
protected:
    void SetUp() override
    {
        CCrtezSaLokalnimFolderomTest::SetUp();
        PostaviRazmeruCrteza(50, 0.01);
        PostaviOplate({});
        m_data.m_stubovi.RemoveAll();
        m_data.m_idOplata = CId();
        m_m = std::make_unique<CStubMaterijalizator>(&m_data);
        ASSERT_TRUE(m_m->PostaviIzDokumenta());
        U = m_m->m_dFaktor;
        W = 0.17 * U;
        H = 0.04 * U;
        Hz = 0.02 * U;
        m_m->m_tackaUmetanja = CTacka2d(0, 0);
    }
    void TearDown() override
    {
        m_m.reset();
        CCrtezSaLokalnimFolderomTest::TearDown();
    }
    // The heights in rows of the vertical lines at x longer than a row: the name cells' edges (not
    // the header's, not a row frame's).
    std::vector<int> Celije(const STabelaStuba& t, double x) const
    {
        std::vector<int> redovi;
        for (const auto& [a, b] : t.linije)
            if (std::fabs(a.GetX() - x) < 1e-6 && std::fabs(b.GetX() - x) < 1e-6)
            {
                const double h = std::fabs(a.GetY() - b.GetY());
                if (std::fabs(h - Hz) > 1e-6 && h > H + 1e-6) redovi.push_back(static_cast<int>(std::lround(h / H)));
            }
        return redovi;
    }

    CWizardStub m_data;
    std::unique_ptr<CStubMaterijalizator> m_m;
    double U = 0, W = 0, H = 0, Hz = 0;
};

// R = 6 with 4 rows free: a block of 5 storeys on a foundation takes a name cell of 4 rows (the
// foundation row and 3 storeys), then a new table column with its header and a textless outline
// of 2 rows; a block starting with no row free opens a column with a cell of its own rows.
TEST_F(TabelaUCrtezuTest, ABlockBreaksIntoANewTableColumnWithItsHeader)
{
    CBlokEtaznihStubova blok;
    CEtazniStub etaza = Etaza();
    etaza.m_bIznadTemelja = true;
    static_cast<CObjectsAndLevels<CEtazniStub>&>(blok) = Grupa(L"S1", 1, {0, 3, 6, 9, 12, 15}, etaza);
    blok.m_aNazivi.Add(L"S1");
    blok.m_aKolicine.Add(1);
    const double Yb = -0.28 * U;
    CTacka2d C(0, -Hz - 2 * H);
    STabelaStuba t;
    m_m->MaterijalizujBlok(1, C, blok, Yb, CId(), t);
    EXPECT_EQ((std::vector<int>{4}), Celije(t, 0));
    EXPECT_EQ((std::vector<int>{2}), Celije(t, W));
    EXPECT_EQ(5u, t.naslovi.size());
    EXPECT_NEAR(W, C.GetX(), 1e-6);
    EXPECT_NEAR(-Hz - 2 * H, C.GetY(), 1e-6);
    // Name lines only at the block's start: "S1", "1 kom".
    ASSERT_EQ(2, std::count_if(t.tekstovi.begin(), t.tekstovi.end(),
                               [&](const STekstStuba& s)
                               { return std::fabs(s.tacka.GetX() - 0.085 * W) < 1e-6; }));

    // No row free: a new column, its header and a cell of the block's 2 rows (not R).
    CBlokEtaznihStubova mali;
    static_cast<CObjectsAndLevels<CEtazniStub>&>(mali) = Grupa(L"S2", 1, {0, 3, 6});
    mali.m_aNazivi.Add(L"S2");
    mali.m_aKolicine.Add(1);
    STabelaStuba t2;
    CTacka2d D(0, Yb);
    m_m->MaterijalizujBlok(1, D, mali, Yb, CId(), t2);
    EXPECT_EQ((std::vector<int>{2}), Celije(t2, W));
    EXPECT_EQ(5u, t2.naslovi.size());
    EXPECT_NEAR(-Hz - 2 * H, D.GetY(), 1e-6);
}

// By columns a group block makes "* S1 S2" with the total and rows of the leader's quantity;
// by levels no block formwork, the level formworks from the footing's underside up.
TEST_F(TabelaUCrtezuTest, TheFormworksOfABlockAndOfTheLevels)
{
    CEtazniStub etaza = Etaza();
    etaza.m_bIznadTemelja = true;
    etaza.m_dHt = 0.25;
    m_data.m_stubovi.Add(Grupa(L"S1", 2, {0, 3}, etaza));
    m_data.m_stubovi.Add(Grupa(L"S2", 2, {0, 3}, etaza));
    SBlokovi b = Blokovi(m_data, 1);
    ASSERT_EQ(1u, b.grupni.size());
    OCArray<CString> oznake;
    b.grupni[0].DajOznake(oznake);
    ASSERT_EQ(3, oznake.GetSize());
    EXPECT_EQ(CString(L"S1"), oznake[0]);
    EXPECT_EQ(CString(L"S2"), oznake[1]);
    EXPECT_EQ(CString(L"4 kom"), oznake[2]);
    EXPECT_EQ(1, ProveriOplateStubova(*m_m));
    STabelaStuba t;
    m_m->IzracunajTabeluStubova(b.grupni, b.pojedinacni, CTacka2d(0, 0), CId(), t);
    const std::vector<SOplataUCrtezu> bloka = OplateCrteza();
    ASSERT_EQ(1u, bloka.size());
    EXPECT_EQ(L"* S1 S2", bloka[0].naziv);
    EXPECT_EQ(4, bloka[0].kolicina);
    const auto uzengije = [](const STabelaStuba& x)
    {
        for (const SOznakaStuba& o : x.oznake)
            if (o.serija) return o.brojKomada;
        return 0;
    };
    ASSERT_LT(0, uzengije(t));
    // The same name with another quantity stops the check.
    PostaviOplate({{L"* S1 S2", 3, 1}});
    EXPECT_EQ(0, ProveriOplateStubova(*m_m));

    PostaviOplate({});
    m_data.m_podesavanja.m_nGrupisanjeOplata = CWizardStubSettings::egoPoNivoima;
    b = Blokovi(m_data, 0);
    EXPECT_EQ((std::vector<double>{-0.25, 0}), m_m->NivoiOplata(b.grupni, b.pojedinacni));
    STabelaStuba t2;
    m_m->IzracunajTabeluStubova(b.grupni, b.pojedinacni, CTacka2d(0, 0), CId(), t2);
    const std::vector<SOplataUCrtezu> oplate = OplateCrteza();
    ASSERT_EQ(2u, oplate.size());
    EXPECT_EQ(L"Nivo (-0.25)", oplate[0].naziv);
    EXPECT_EQ(L"Nivo (0.00)", oplate[1].naziv);
    // Rows of quantity 4 in place of 2: twice the stirrups in their labels.
    EXPECT_EQ(2 * uzengije(t), uzengije(t2));
}
} // namespace
} // namespace TabelaStubovaTests
