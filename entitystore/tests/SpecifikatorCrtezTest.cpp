// The specifier in the drawing: its layout (plain, with a picture band of fixed or automatic
// height, vertical), the table drawn from the table function's print data, its making for an
// entity, placement and leader, what it draws, its extents, and its record.
#include "testkit/UzorciEntiteta.h"
#include "CrtezTest.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/Sipka.h"
#include "entitystore/Specifikator.h"
#include "entitystore/TekstUCrtezu.h"
#include "settings/EntityDrawSettings.h"
#include "settings/KonfigListaStilaKote_Specifikator.h"
#include "testkit/OpisPrimitiva.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/PromenljivaPozicija.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

namespace SpecifikatorCrtezTests
{
namespace
{
using Primitiv = AcGiWorldGeometry::Primitive;
using namespace UzorciEntiteta;

// t = 2.5 mm at 0.01 m a unit, rows of 1.5 t at 1 : 50.
constexpr double kT = 0.25;
constexpr double kH = 18.75;
constexpr double kTekst = 12.5;

// The rows the table function was given, and the table it gives: two columns 2 and 3 units
// wide, the second with one cell more than the first.
CArray<CPodaciPodoblikaPozicije> g_redovi;
int g_vrsta = -1;
void TestnaTablica(int vrsta, const CArray<CPodaciPodoblikaPozicije>& redovi, CPodaciIspisaTablice& t)
{
    g_vrsta = vrsta;
    g_redovi.Copy(redovi);
    for (double sirina : {2.0, 3.0})
    {
        CPodaciIspisaStubicaTablice k;
        k.m_strNaslov = sirina == 2.0 ? L"Poz" : L"L";
        k.m_dSirina = sirina;
        k.m_nRavnanje = sirina == 2.0 ? 0 : 2;
        k.m_celije.Add(L"3");
        k.m_celije.Add(L"4");
        if (sirina == 3.0) k.m_celije.Add(L"5");
        t.m_kolone.Add(k);
    }
}

// What a specifier is made with besides its entity.
struct SUlaz
{
    int saTablicom = 0, vodoravno = 1, redova = 0;
    EHorzRavnanjeUTablici vodoravnoRavnanje = ehrLevo;
    EUspravnoRavnanjeUTablici uspravnoRavnanje = eurGore;
    int bez = 0;
    double sirina = 0;
};

CTacka Transformisana(CTacka p, const CTransform& t)
{
    p.Transformisi(t);
    return p;
}

bool Blizu(const CTacka& a, const CTacka& b)
{
    return a.IsEqual(b, CToler(1e-9, 1e-9, 1e-9, nullptr));
}
} // namespace

class SpecifikatorCrtezTest : public CCrtezTest
{
protected:
    void SetUp() override
    {
        CCrtezTest::SetUp();
        m_sacuvana = gEntDrawSett.getR();
        CEntityPropertyDataSet& s = gEntDrawSett.getW();
        s.m_Sipka.m_Specifikator.m_Font.m_dVisina = 0.0025;
        s.m_Sipka.m_Specifikator.m_Font.m_dFaktorSirine = 1.0;
        s.m_Sipka.m_Specifikator.m_Font.m_nBoja = 6;
        s.m_Sipka.m_Specifikator.m_nBojaSpecifikatoraSipke = 3;
        s.m_Sipka.m_Specifikator.m_nBojaSpecifikatoraUzengije = 4;
        Natpis(L"ABCD", L"");
        m_pozicija = Pozicija(3, {CTacka(0, 0, 0), CTacka(200, 0, 0), CTacka(200, 100, 0)});
        m_sipka = Sipka(m_pozicija);
        m_prava = Sipka(Pozicija(4, {CTacka(0, 0, 0), CTacka(200, 0, 0)}));
    }
    void TearDown() override
    {
        gEntDrawSett.getW() = m_sacuvana;
        CSpecifikator::fnVratiTablicuSpecifikatora = nullptr;
        CCrtezTest::TearDown();
    }

    void Natpis(const wchar_t* gore, const wchar_t* dole)
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        auto* lista =
            dynamic_cast<CKonfigListaStilaKote_Specifikator*>(d->GetStilKoteW().ConfigListW(Specifikator));
        ASSERT_TRUE(lista && lista->Count() > 0);
        ASSERT_TRUE(lista->DataSetW(0).m_kotaSipke.m_prviFormat.Postavi(ejskSpecifikatorSipka, gore));
        ASSERT_TRUE(lista->DataSetW(0).m_kotaSipke.m_drugiFormat.Postavi(ejskSpecifikatorSipka, dole));
        mgr.closeobj(d);
    }

    CId Pozicija(int broj, std::initializer_list<CTacka> tacke)
    {
        const CId id = NovaPozicija(broj, L"B500B", L"12");
        CPoliLinija3d poli;
        const std::vector<CTacka> t(tacke);
        for (size_t i = 0; i + 1 < t.size(); ++i)
            poli.DodajSegment(CDuz(t[i], t[i + 1]), TPL_KRAJ, 0, CToler::gDefltTol);
        CBaseManager mgr(&m_db);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(id));
        p->SetGeometrijuSipke(CGeometrijaSipke(poli));
        mgr.closeobj(p);
        return id;
    }

    CId Sipka(const CId& pozicija)
    {
        CBaseManager mgr(&m_db);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
        const CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(0))->DodajNovi(new CSipka, mgr);
        mgr.closeobj(p);
        return id;
    }

    // A new specifier of the entity at the point (null when refused).
    std::unique_ptr<CSpecifikator> Napravi(const CId& entitet, const SUlaz& u = SUlaz(),
                                           const CTacka& tacka = CTacka(), int* redovaNatpisa = nullptr,
                                           double* razmera = nullptr)
    {
        // What the pointer held before is never handed back.
        CSpecifikator staro;
        CSpecifikator* s = &staro;
        CTransform t;
        int k0 = -5;
        double r = -5;
        const int ok = CSpecifikator::NapraviSpecifikatora(
            entitet, tacka, u.saTablicom, u.vodoravno, 0.0, 1, 1, 1, 1, 0, u.redova, L"", u.vodoravnoRavnanje,
            u.uspravnoRavnanje, u.bez, u.sirina, s, t, k0, r, 0);
        EXPECT_NE(&staro, s);
        if (s == &staro) s = nullptr;
        EXPECT_EQ(ok != 0, s != nullptr);
        if (s)
        {
            EXPECT_TRUE(t == s->GetTransform());
        }
        if (redovaNatpisa) *redovaNatpisa = k0;
        if (razmera) *razmera = r;
        return std::unique_ptr<CSpecifikator>(s);
    }

    CEntityPropertyDataSet m_sacuvana;
    CId m_pozicija, m_sipka, m_prava;
};

// The layout's numbers: the frame of a plain specifier around its label; with a table the band
// (10 rows wide without a table, fixed or automatic height), the picture's scale and offsets in
// it, the frame of band and table, turned for a vertical table.
TEST_F(SpecifikatorCrtezTest, TheLayoutFollowsTheRowHeightAndThePicture)
{
    const struct
    {
        const char* ime;
        bool prava;
        SUlaz u;
        const wchar_t *gore, *dole;
        double sirina, visina, W, l, s, pomakX, pomakY;
        int K0, K;
    } slucajevi[] = {
        {"plain", false, {}, L"ABCD", L"", 4 * 0.9 * kTekst + kH, kH, 0, 0, 1, 0, 0, 0, 0},
        {"plain, two rows", false, {}, L"AB", L"CDEFG", 5 * 0.9 * kTekst + kH, 2 * kH, 0, 0, 1, 0, 0, 1, 0},
        // Free width 168.75 and height 56.25 for the 200 x 100 picture.
        {"five rows", false, {1, 1, 5}, L"ABCD", L"", 187.5, 93.75, 187.5, 93.75, 0.5625, 0, 0, 0, 1},
        {"automatic rows",
         false,
         {1, 1, 0},
         L"ABCD",
         L"",
         187.5,
         121.875,
         187.5,
         121.875,
         0.84375,
         0,
         0,
         0,
         1},
        {"vertical", false, {1, 0, 5}, L"ABCD", L"", 93.75, 187.5, 187.5, 93.75, 0.5625, 0, 0, 0, 1},
        {"centred in eight rows",
         false,
         {1, 1, 8, ehrSredina, eurSredina},
         L"ABCD",
         L"",
         187.5,
         150,
         187.5,
         150,
         0.84375,
         0,
         14.0625,
         0,
         1},
        {"right and bottom in eight rows",
         false,
         {1, 1, 8, ehrDesno, eurDole},
         L"ABCD",
         L"",
         187.5,
         150,
         187.5,
         150,
         0.84375,
         0,
         28.125,
         0,
         1},
        {"five rows, without the table's rows, 300 wide",
         false,
         {1, 1, 5, ehrSredina, eurGore, 1, 300},
         L"ABCD",
         L"",
         300,
         93.75,
         300,
         93.75,
         0.5625,
         (281.25 - 112.5) / 2,
         0,
         0,
         1},
        // A straight bar: no height, the room a tenth of its width but a row at least.
        {"straight, automatic",
         true,
         {1, 1, 0},
         L"ABCD",
         L"",
         187.5,
         56.25,
         187.5,
         56.25,
         0.84375,
         0,
         0,
         0,
         1},
        // Two label rows over one row above the picture: the band grows by a row.
        {"two rows, five rows",
         false,
         {1, 1, 5},
         L"AB",
         L"CDEFG",
         187.5,
         112.5,
         187.5,
         112.5,
         0.5625,
         0,
         0,
         1,
         2},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        Natpis(c.gore, c.dole);
        int k0 = 0;
        double s = 0;
        auto spec = Napravi(c.prava ? m_prava : m_sipka, c.u, CTacka(), &k0, &s);
        ASSERT_TRUE(spec);
        CSpecifikator::SRaspored r;
        ASSERT_TRUE(spec->DajRaspored(r));
        EXPECT_DOUBLE_EQ(kT, r.t);
        EXPECT_DOUBLE_EQ(kH, r.h);
        EXPECT_EQ(c.K0, k0);
        EXPECT_DOUBLE_EQ(c.s, s);
        EXPECT_NEAR(c.sirina, r.sirina, 1e-9);
        EXPECT_NEAR(c.visina, r.visina, 1e-9);
        EXPECT_NEAR(c.W, r.W, 1e-9);
        EXPECT_NEAR(c.l, r.l, 1e-9);
        EXPECT_NEAR(c.pomakX, r.pomakX, 1e-9);
        EXPECT_NEAR(c.pomakY, r.pomakY, 1e-9);
        EXPECT_EQ(c.K, r.K);
        if (!c.u.saTablicom) continue;
        // The picture's top-left corner lies half a row and the offset right of the band's left
        // edge, K rows and the offset below its top.
        const CGabarit& g = r.slika.GetGabarit();
        EXPECT_NEAR(0, g.GetMinTeme().GetX(), 1e-9);
        EXPECT_NEAR(0, g.GetMaxTeme().GetY(), 1e-9);
        EXPECT_NEAR(200 * c.s, g.GetDeltaX(), 1e-9);
        EXPECT_NEAR(-(0.5 * kH + c.pomakX), r.P.GetX(), 1e-9);
        EXPECT_NEAR(r.K * kH + c.pomakY, r.P.GetY() + r.l, 1e-9);
    }
}

// A picture without width or height (no picture at all) keeps scale 1 in either height mode.
// The main label's text box is its first row's, plain or with a table; none without rows.
TEST_F(SpecifikatorCrtezTest, TheMainLabelsTextBoxIsThatOfItsFirstRow)
{
    const struct
    {
        const char* ime;
        SUlaz u;
        const wchar_t *gore, *dole;
        double sirina, visina;
    } slucajevi[] = {
        {"plain", {}, L"ABCD", L"", 4 * 0.9 * kTekst, kTekst},
        {"plain, the second row longer", {}, L"AB", L"CDEFG", 2 * 0.9 * kTekst, kTekst},
        {"with a table", {1, 1, 5}, L"ABC", L"", 3 * 0.9 * kTekst, kTekst},
        {"no rows", {}, L"", L"", 0, 0},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        Natpis(c.gore, c.dole);
        auto spec = Napravi(m_sipka, c.u, CTacka());
        ASSERT_TRUE(spec);
        double sirina = -1, visina = -1;
        ASSERT_TRUE(spec->GetPodatkeTextaGlavneKote(sirina, visina));
        EXPECT_NEAR(c.sirina, sirina, 1e-9);
        EXPECT_NEAR(c.visina, visina, 1e-9);
    }
}

TEST_F(SpecifikatorCrtezTest, APictureWithoutSizeKeepsScaleOne)
{
    const CId prazna = Sipka(Pozicija(5, {}));
    for (int redova : {0, 5})
    {
        double s = 0;
        auto spec = Napravi(prazna, {1, 1, redova}, CTacka(), nullptr, &s);
        ASSERT_TRUE(spec);
        EXPECT_EQ(1.0, s) << redova;
        CSpecifikator::SRaspored r;
        ASSERT_TRUE(spec->DajRaspored(r));
        EXPECT_TRUE(std::isfinite(r.l)) << redova;
    }
}

// A short straight bar turned upright: a picture of height only takes the scale of the free
// height (56.25 for 20 in five rows), larger than 1 too; lying, the free width's (168.75).
TEST_F(SpecifikatorCrtezTest, AnUprightPictureOfHeightOnlyIsScaledToTheFreeHeight)
{
    const CId kratka = Sipka(Pozicija(6, {CTacka(0, 0, 0), CTacka(20, 0, 0)}));
    const struct
    {
        double ugao, s, sirina, visina;
    } slucajevi[] = {
        {std::numbers::pi / 2, 56.25 / 20, 0, 56.25},
        {-std::numbers::pi / 2, 56.25 / 20, 0, 56.25},
        {0, 168.75 / 20, 168.75, 0},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ugao);
        auto spec = Napravi(kratka, {1, 1, 5});
        ASSERT_TRUE(spec);
        spec->PostaviUgaoObrtanjaSpec(c.ugao);
        CSpecifikator::SRaspored r;
        ASSERT_TRUE(spec->DajRaspored(r));
        const CGabarit& g = r.slika.GetGabarit();
        EXPECT_NEAR(c.s, r.s, 1e-9);
        EXPECT_NEAR(c.sirina, g.GetDeltaX(), 1e-9);
        EXPECT_NEAR(c.visina, g.GetDeltaY(), 1e-9);
    }
}

// The table's lines: the band alone from empty print data or without the table's rows; with
// the test table a header and two rows (the shorter column counts) under it, column lines at the
// columns' widths; frame sides left out by their flags.
TEST_F(SpecifikatorCrtezTest, TheTableIsTheBandWithTheHeaderAndARowPerCellRow)
{
    CSpecifikator s;
    s.PostaviSaTablicom(1);
    CPodaciIspisaTablice prazna;
    prazna.m_dVisinaTeksta = kT;
    CPodaciIspisaTablice puna = prazna;
    TestnaTablica(0, {}, puna);
    const double W = 187.5, Wt = 250, l = 50, yk = -3 * kH;
    using D = std::pair<CTacka, CTacka>;
    const std::vector<D> traka = {{CTacka(0, 0, 0), CTacka(W, 0, 0)},
                                  {CTacka(W, 0, 0), CTacka(W, l, 0)},
                                  {CTacka(W, l, 0), CTacka(0, l, 0)},
                                  {CTacka(0, l, 0), CTacka(0, 0, 0)}};
    const std::vector<D> tablica = {
        {CTacka(0, 0, 0), CTacka(Wt, 0, 0)},     {CTacka(Wt, 0, 0), CTacka(Wt, l, 0)},
        {CTacka(Wt, l, 0), CTacka(0, l, 0)},     {CTacka(0, l, 0), CTacka(0, 0, 0)},
        {CTacka(0, -kH, 0), CTacka(Wt, -kH, 0)}, {CTacka(0, -2 * kH, 0), CTacka(Wt, -2 * kH, 0)},
        {CTacka(0, yk, 0), CTacka(Wt, yk, 0)},   {CTacka(0, 0, 0), CTacka(0, yk, 0)},
        {CTacka(Wt, 0, 0), CTacka(Wt, yk, 0)},   {CTacka(100, 0, 0), CTacka(100, yk, 0)}};
    const struct
    {
        const char* ime;
        const CPodaciIspisaTablice& podaci;
        int bez, gore, levo;
        std::vector<D> duzi;
    } slucajevi[] = {
        {"empty print data", prazna, 0, 1, 1, traka},
        {"the test table", puna, 0, 1, 1, tablica},
        {"without the table's rows", puna, 1, 1, 1, {}},
        {"top and left off", prazna, 0, 0, 0, {traka[0], traka[1]}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        s.PostaviTablicaBezPratecihRedova(c.bez);
        s.PostaviCrtanjeOkviraGore(c.gore);
        s.PostaviCrtanjeOkviraLevo(c.levo);
        OCArray<CDuz> duzi;
        OCArray<CTacka> tacke;
        s.NacrtajTablicu(nullptr, &tacke, c.podaci, CTacka(), l, CSpecifikator::gm_cdCinilacUvelVisinaTablice,
                         50, &duzi);
        std::vector<D> ocekivane = c.duzi;
        if (c.bez)
        {
            // The band alone: ten rows wide (the table's width is not taken without its rows).
            const double w = 250;
            ocekivane = {{CTacka(0, 0, 0), CTacka(w, 0, 0)},
                         {CTacka(w, 0, 0), CTacka(w, l, 0)},
                         {CTacka(w, l, 0), CTacka(0, l, 0)},
                         {CTacka(0, l, 0), CTacka(0, 0, 0)}};
        }
        ASSERT_EQ(ocekivane.size(), (size_t)duzi.GetSize());
        EXPECT_EQ(2 * duzi.GetSize(), tacke.GetSize());
        for (size_t i = 0; i < ocekivane.size(); ++i)
        {
            EXPECT_TRUE(Blizu(ocekivane[i].first, duzi[i].GetTeme1())) << i;
            EXPECT_TRUE(Blizu(ocekivane[i].second, duzi[i].GetTeme2())) << i;
        }
    }
}

// With the table function installed a specifier with a table hands it the rows of its position
// (one for a constant position: number, variant 0, pieces, length, one length per segment) and
// draws what it gives: the header texts and the two rows of cells, right-aligned in the second
// column; the band is as wide as the table.
TEST_F(SpecifikatorCrtezTest, TheTableFunctionGetsThePositionsRowsAndItsTableIsDrawn)
{
    CSpecifikator::fnVratiTablicuSpecifikatora = TestnaTablica;
    g_redovi.RemoveAll();
    auto spec = Napravi(m_sipka, {1, 1, 5});
    ASSERT_TRUE(spec);
    ASSERT_EQ(1, g_redovi.GetSize());
    EXPECT_EQ(0, g_vrsta);
    EXPECT_EQ(3, g_redovi[0].m_nRedniBroj);
    EXPECT_EQ(0, g_redovi[0].m_nVarijanta);
    EXPECT_EQ(1, g_redovi[0].m_nBrojKomada);
    EXPECT_GT(g_redovi[0].m_dDuzina, 2.9);
    ASSERT_EQ(2, g_redovi[0].m_duzineSegmenata.GetSize());
    EXPECT_EQ(2, g_redovi[0].m_tetive.GetSize());
    CSpecifikator::SRaspored r;
    ASSERT_TRUE(spec->DajRaspored(r));
    EXPECT_NEAR(250, r.W, 1e-9);
    // Band, header and two rows.
    EXPECT_NEAR(93.75 + 3 * kH, r.visina, 1e-9);

    const CId id = Dodaj(spec.release());
    const auto svi = Primitivi(id);
    std::vector<std::wstring> tekstovi;
    for (const Primitiv& t : Vrste(svi, Primitiv::kText))
        tekstovi.push_back(t.text);
    EXPECT_EQ((std::vector<std::wstring>{L"Poz", L"3", L"4", L"L", L"3", L"4", L"ABCD"}), tekstovi);
    const auto t = Vrste(svi, Primitiv::kText);
    // "4" of the second column ends half the free room before the table's right edge (the
    // band's left edge is at x = 0 of the specifier placed at the origin).
    const double x = t[5].points[0].x + 1 * 0.9 * kTekst;
    EXPECT_NEAR(250 - (kH - kTekst) / 2, x, 1e-9);

    // The extents hold everything drawn but the texts: the band, the table's cells and the
    // bar's picture; the placement at the origin keeps the leader inside the band.
    CGabarit nacrtano;
    bool prvi = true;
    for (const Primitiv& p : svi)
        if (p.kind != Primitiv::kText)
            for (const AcGePoint3d& q : p.points)
            {
                if (prvi)
                    nacrtano = CGabarit(CTacka(q), CTacka(q));
                else
                    nacrtano.ProsiriZaTacku(CTacka(q));
                prvi = false;
            }
    ASSERT_FALSE(prvi);
    for (int flag : {0, 1})
    {
        SCOPED_TRACE(flag);
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<const CSpecifikator*>(mgr.getentR(id));
        ASSERT_TRUE(s);
        CGabarit g;
        EXPECT_EQ(0, s->DajGabarit(g, flag));
        mgr.closeent(s);
        EXPECT_TRUE(g.GetMinTeme().IsEqual(nacrtano.GetMinTeme(), CToler(1e-6, 1e-6, 1e-6, nullptr)));
        EXPECT_TRUE(g.GetMaxTeme().IsEqual(nacrtano.GetMaxTeme(), CToler(1e-6, 1e-6, 1e-6, nullptr)));
        // Wider than the band alone: the table reaches 250 to the right.
        EXPECT_NEAR(250, g.GetDeltaX(), 1e-6);
    }

    // A mesh in section hands the kind 1 and its one row.
    auto* presek = new CMrezaUPreseku;
    const CId idPreseka = Dodaj(presek);
    g_redovi.RemoveAll();
    ASSERT_TRUE(Napravi(idPreseka, {1, 1, 5}));
    EXPECT_EQ(1, g_vrsta);
    EXPECT_EQ(1, g_redovi.GetSize());
}

// Made for an entity: refused for what is no instance, does not open, a mesh in plan and
// assembly reinforcement; a bar and a mesh in section get one, in the drawing's default style.
TEST_F(SpecifikatorCrtezTest, OnlyInstancesOtherThanMeshesInPlanAndAssemblyReinforcementGetOne)
{
    CId obrisana = Sipka(m_pozicija);
    {
        CBaseManager mgr(&m_db);
        ASSERT_TRUE(mgr.removeent(obrisana));
    }
    auto* kota = new CKota;
    kota->AddEntity(m_sipka, CTacka());
    const struct
    {
        const char* ime;
        CId id;
        bool napravljen;
    } slucajevi[] = {
        {"null id", CId(), false},
        {"a bar position", m_pozicija, false},
        {"an erased bar", obrisana, false},
        {"a dimension", Dodaj(kota), false},
        {"a mesh in plan", Dodaj(new CMreza), false},
        {"assembly reinforcement", Dodaj(new CMontaznaArmatura), false},
        {"a bar", m_sipka, true},
        {"a mesh in section", Dodaj(new CMrezaUPreseku), true},
    };
    CString podrazumevani;
    {
        CBaseManager mgr(&m_db);
        const CDokument* d = CDokument::getR(mgr);
        podrazumevani = d->GetStilKoteR().DajDefaultNazivStila(Specifikator, 0);
        mgr.closeobj(d);
    }
    for (const auto& c : slucajevi)
    {
        auto s = Napravi(c.id);
        EXPECT_EQ(c.napravljen, s != nullptr) << c.ime;
        if (!s) continue;
        EXPECT_EQ(c.id, s->GetEntity()) << c.ime;
        EXPECT_EQ(podrazumevani, s->GetStilKotiranja()) << c.ime;
        EXPECT_FALSE(s->database()) << c.ime;
    }
}

// Placed at the insertion point: the frame's lower-left corner there, the leader to the middle
// of the nearest side; a move takes both with it; after a new placement SetDefaultKote finds
// the nearest side again. The extents hold the frame, and with flag 1 the leader.
TEST_F(SpecifikatorCrtezTest, TheLeaderEndsOnTheNearestSideAfterEveryPlacement)
{
    const double w = 4 * 0.9 * kTekst + kH;
    auto spec = Napravi(m_sipka, {}, CTacka(100, 50, 0));
    ASSERT_TRUE(spec);
    EXPECT_TRUE(Blizu(CTacka(100, 50, 0), Transformisana(CTacka(), spec->GetTransform())));
    EXPECT_TRUE(Blizu(CTacka(100, 50, 0), spec->DajTackuUmetanja()));
    EXPECT_TRUE(Blizu(CTacka(100, 50 + kH / 2, 0), spec->DajKrajPokazivaca()));
    const CId id = Dodaj(spec.release());
    CBaseManager mgr(&m_db);
    auto* s = static_cast<CSpecifikator*>(mgr.getentW(id));
    ASSERT_TRUE(s);
    CTransform pomak;
    pomak.Transliraj(CVektor(10, 20, 0));
    ASSERT_EQ(Acad::eOk, s->transformBy(pomak.GetAcGeMatrix3d()));
    EXPECT_TRUE(Blizu(CTacka(110, 70, 0), s->DajTackuUmetanja()));
    EXPECT_TRUE(Blizu(CTacka(110, 70 + kH / 2, 0), s->DajKrajPokazivaca()));
    EXPECT_TRUE(Blizu(CTacka(110, 70, 0), Transformisana(CTacka(), s->GetTransform())));

    CTransform desno;
    desno.Transliraj(CVektor(300, 80, 0));
    s->SetTransform(desno);
    s->SetDefaultKote(nullptr);
    EXPECT_TRUE(Blizu(CTacka(110, 70, 0), s->DajTackuUmetanja()));
    EXPECT_TRUE(Blizu(CTacka(300, 80 + kH / 2, 0), s->DajKrajPokazivaca()));
    // The insertion point below the frame's middle.
    CTransform iznad;
    iznad.Transliraj(CVektor(110 - w / 2, 100, 0));
    s->SetTransform(iznad);
    s->SetDefaultKote(nullptr);
    EXPECT_TRUE(Blizu(CTacka(110, 100, 0), s->DajKrajPokazivaca()));

    CGabarit g;
    ASSERT_EQ(0, s->DajGabarit(g, 0));
    EXPECT_TRUE(Blizu(CTacka(110 - w / 2, 100, 0), g.GetMinTeme()));
    EXPECT_TRUE(Blizu(CTacka(110 + w / 2, 100 + kH, 0), g.GetMaxTeme()));
    ASSERT_EQ(0, s->DajGabarit(g, 1));
    EXPECT_TRUE(Blizu(CTacka(110 - w / 2, 70, 0), g.GetMinTeme()));
    mgr.closeent(s);
}

// What a plain specifier draws: its four frame sides and the leader in the specifier colour,
// the label in the font's colour inside the frame; the block preview's flag 0 only the outline.
TEST_F(SpecifikatorCrtezTest, APlainSpecifierDrawsItsFrameLabelAndLeader)
{
    auto spec = Napravi(m_sipka, {}, CTacka(100, 50, 0));
    ASSERT_TRUE(spec);
    spec->PostaviCrtanjeOkviraGore(0);
    const CId id = Dodaj(spec.release());
    const auto svi = Primitivi(id);
    const auto linije = Vrste(svi, Primitiv::kPolyline);
    ASSERT_EQ(4u, linije.size());
    for (const Primitiv& l : linije)
        EXPECT_EQ(3, l.color);
    EXPECT_TRUE(Blizu(CTacka(100, 50, 0), CTacka(linije[3].points[0])));
    EXPECT_TRUE(Blizu(CTacka(100, 50 + kH / 2, 0), CTacka(linije[3].points[1])));
    const auto tekstovi = Vrste(svi, Primitiv::kText);
    ASSERT_EQ(1u, tekstovi.size());
    EXPECT_EQ(L"ABCD", tekstovi[0].text);
    EXPECT_EQ(6, tekstovi[0].color);
    EXPECT_NEAR(kTekst, tekstovi[0].height, 1e-9);
    EXPECT_TRUE(Blizu(CTacka(100 + kH / 2, 50 + (kH - kTekst) / 2, 0), CTacka(tekstovi[0].points[0])));

    CBaseManager mgr(&m_db);
    auto* s = static_cast<CSpecifikator*>(mgr.getentW(id));
    AcGiWorldDraw wd;
    s->subWorldDrawZaNaredbuSpecCeleOplate(&wd, 0);
    ASSERT_EQ(1u, wd.geometry().primitives().size());
    EXPECT_EQ(5u, wd.geometry().primitives()[0].points.size());
    AcGiWorldDraw sve;
    s->subWorldDrawZaNaredbuSpecCeleOplate(&sve, 1);
    EXPECT_EQ(svi.size(), sve.geometry().primitives().size());
    mgr.closeent(s);
}

// A transform that also scales places a table's frame and its label, and leaves their size to
// the style: the texts keep their height, the frame its size, the extents and the leader's end
// follow. (A plain specifier so placed draws the bar's picture instead: below.)
TEST_F(SpecifikatorCrtezTest, AScaledTransformPlacesTheFrameButKeepsItsSizeAndTextHeight)
{
    for (int saTablicom : {1})
    {
        SCOPED_TRACE(saTablicom);
        SUlaz ulaz;
        ulaz.saTablicom = saTablicom;
        // The reference: placed at (100, 50) by a plain translation.
        auto spec = Napravi(m_sipka, ulaz, CTacka(100, 50, 0));
        ASSERT_TRUE(spec);
        CTransform pomak;
        pomak.Transliraj(CVektor(100, 50, 0));
        spec->SetTransform(pomak);
        CGabarit g1;
        ASSERT_EQ(0, spec->DajGabarit(g1, 0));
        const CId id1 = Dodaj(spec.release());
        // The same, scaled threefold about its origin first.
        auto skalirani = Napravi(m_sipka, ulaz, CTacka(100, 50, 0));
        ASSERT_TRUE(skalirani);
        CTransform T;
        T.Skaliraj(CTacka(), 3.0);
        T.Transliraj(CVektor(100, 50, 0));
        skalirani->SetTransform(T);
        skalirani->SetDefaultKote(nullptr);
        CGabarit g2;
        ASSERT_EQ(0, skalirani->DajGabarit(g2, 0));
        const CId id2 = Dodaj(skalirani.release());
        EXPECT_TRUE(Blizu(g1.GetMinTeme(), g2.GetMinTeme()));
        EXPECT_TRUE(Blizu(g1.GetMaxTeme(), g2.GetMaxTeme()));

        const auto svi1 = Primitivi(id1), svi2 = Primitivi(id2);
        const auto t1 = Vrste(svi1, Primitiv::kText), t2 = Vrste(svi2, Primitiv::kText);
        ASSERT_FALSE(t1.empty());
        ASSERT_EQ(t1.size(), t2.size());
        for (size_t i = 0; i < t1.size(); ++i)
        {
            EXPECT_EQ(t1[i].text, t2[i].text);
            EXPECT_NEAR(t1[i].height, t2[i].height, 1e-9);
            EXPECT_TRUE(Blizu(CTacka(t1[i].points[0]), CTacka(t2[i].points[0])));
        }
        if (!saTablicom)
        {
            EXPECT_NEAR(kTekst, t2[0].height, 1e-9);
            const auto l1 = Vrste(svi1, Primitiv::kPolyline), l2 = Vrste(svi2, Primitiv::kPolyline);
            ASSERT_EQ(l1.size(), l2.size());
            for (size_t i = 0; i < l1.size(); ++i)
                for (size_t j = 0; j < l1[i].points.size() && j < l2[i].points.size(); ++j)
                    EXPECT_TRUE(Blizu(CTacka(l1[i].points[j]), CTacka(l2[i].points[j])));
        }
        CBaseManager mgr(&m_db);
        const auto* s1 = static_cast<const CSpecifikator*>(mgr.getentR(id1));
        const auto* s2 = static_cast<const CSpecifikator*>(mgr.getentR(id2));
        ASSERT_TRUE(s1 && s2);
        EXPECT_TRUE(Blizu(s1->DajKrajPokazivaca(), s2->DajKrajPokazivaca()));
        mgr.closeent(s1);
        mgr.closeent(s2);
    }
}

// A plain specifier placed with a scale (a wizard fitting a bar's shape to a table cell) draws
// the bar's picture under its whole transform, in the specifier colour of its bar or stirrup,
// with neither frame nor label rows; its extents are the picture's and its leader ends on the
// middle of the picture's box side nearest to its start. Scale 1 keeps the frame and rows.
TEST_F(SpecifikatorCrtezTest, APlainSpecifierPlacedWithAScaleDrawsTheBarsPictureUnderItsTransform)
{
    const CId uzengija = Pozicija(5, {CTacka(-20, -10, 0), CTacka(20, -10, 0), CTacka(20, 10, 0),
                                      CTacka(-20, 10, 0), CTacka(-20, -10, 0)});
    {
        CBaseManager mgr(&m_db);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(uzengija));
        p->SetUzengija(1);
        mgr.closeobj(p);
    }
    const CId stremen = Sipka(uzengija);
    const double pi = std::numbers::pi;
    const struct
    {
        const char* naziv;
        CId entitet;
        double skala, ugao;
        CVektor pomak;
        int boja;
        std::vector<CTacka> cvorovi; // of the position's polyline, in its own coordinates
    } slucajevi[] = {
        {"a bent bar enlarged",
         m_sipka,
         3,
         0,
         CVektor(100, 50, 0),
         3,
         {CTacka(0, 0, 0), CTacka(200, 0, 0), CTacka(200, 100, 0)}},
        {"a bent bar reduced and turned",
         m_sipka,
         0.25,
         pi / 2,
         CVektor(-30, 10, 0),
         3,
         {CTacka(0, 0, 0), CTacka(200, 0, 0), CTacka(200, 100, 0)}},
        {"a stirrup just above 1",
         stremen,
         1.001,
         0,
         CVektor(5, 5, 0),
         4,
         {CTacka(-20, -10, 0), CTacka(20, -10, 0), CTacka(20, 10, 0), CTacka(-20, 10, 0),
          CTacka(-20, -10, 0)}},
        {"a stirrup just below 1",
         stremen,
         0.999,
         pi,
         CVektor(0, 0, 0),
         4,
         {CTacka(-20, -10, 0), CTacka(20, -10, 0), CTacka(20, 10, 0), CTacka(-20, 10, 0),
          CTacka(-20, -10, 0)}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.naziv);
        auto spec = Napravi(c.entitet);
        ASSERT_TRUE(spec);
        CTransform T;
        T.Skaliraj(CTacka(), c.skala);
        T.Rotiraj(CTacka(), CVektor::zVektor, c.ugao);
        T.Transliraj(c.pomak);
        spec->SetTransform(T);
        EXPECT_TRUE(spec->DajJeSlika());
        CGabarit ocekivan;
        std::vector<CTacka> cvorovi;
        for (const CTacka& t : c.cvorovi)
        {
            cvorovi.push_back(Transformisana(t, T));
            ocekivan.ProsiriZaTacku(cvorovi.back());
        }
        CGabarit g;
        ASSERT_EQ(0, spec->DajGabarit(g, 0));
        EXPECT_TRUE(Blizu(ocekivan.GetMinTeme(), g.GetMinTeme()));
        EXPECT_TRUE(Blizu(ocekivan.GetMaxTeme(), g.GetMaxTeme()));
        // The leader from below the picture ends on the middle of its lower side.
        CTacka ispod(ocekivan.GetMinTeme().GetX() + ocekivan.GetDeltaX() / 2,
                     ocekivan.GetMinTeme().GetY() - 40, 0);
        spec->SetDefaultKote(&ispod);
        EXPECT_TRUE(Blizu(CTacka(ispod.GetX(), ocekivan.GetMinTeme().GetY(), 0), spec->DajKrajPokazivaca()));
        ASSERT_EQ(0, spec->DajGabarit(g, 1));
        EXPECT_NEAR(ispod.GetY(), g.GetMinTeme().GetY(), 1e-9);

        const CId id = Dodaj(spec.release());
        const auto svi = Primitivi(id);
        EXPECT_TRUE(Vrste(svi, Primitiv::kText).empty());
        // The picture's lines, then the leader.
        const auto linije = Vrste(svi, Primitiv::kPolyline);
        ASSERT_GE(linije.size(), 2u);
        std::vector<CTacka> nacrtani;
        for (size_t i = 0; i + 1 < linije.size(); ++i)
        {
            EXPECT_EQ(c.boja, linije[i].color);
            for (const AcGePoint3d& t : linije[i].points)
                if (nacrtani.empty() || !Blizu(nacrtani.back(), CTacka(t))) nacrtani.push_back(CTacka(t));
        }
        ASSERT_EQ(cvorovi.size(), nacrtani.size());
        for (size_t i = 0; i < cvorovi.size(); ++i)
            EXPECT_TRUE(Blizu(cvorovi[i], nacrtani[i])) << i;
        EXPECT_TRUE(Blizu(ispod, CTacka(linije.back().points.front())));
    }
    // Placed without a scale, the same specifier is its frame and label again.
    auto spec = Napravi(stremen);
    ASSERT_TRUE(spec);
    EXPECT_FALSE(spec->DajJeSlika());
    const auto svi = Primitivi(Dodaj(spec.release()));
    EXPECT_EQ(1u, Vrste(svi, Primitiv::kText).size());
    EXPECT_EQ(5u, Vrste(svi, Primitiv::kPolyline).size()); // four sides and the leader
}

// Turned or mirrored, the label still faces the viewer, reads by the readable-text limits (none
// here) and stays inside the frame.
TEST_F(SpecifikatorCrtezTest, ATurnedOrMirroredSpecifierWritesItsLabelReadableInsideItsFrame)
{
    const double pi = std::numbers::pi;
    const struct
    {
        const char* naziv;
        CVektor osa;
        double ugao;
    } slucajevi[] = {
        {"as made", CVektor::zVektor, 0},
        {"a half turn", CVektor::zVektor, pi},
        {"a quarter turn left", CVektor::zVektor, pi / 2},
        {"a quarter turn right", CVektor::zVektor, -pi / 2},
        {"mirrored left to right", CVektor::yVektor, pi},
        {"mirrored top to bottom", CVektor::xVektor, pi},
        {"mirrored and turned a little", CVektor(1, 1, 0), pi},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.naziv);
        auto spec = Napravi(m_sipka);
        ASSERT_TRUE(spec);
        CTransform t;
        t.Rotiraj(CTacka(), c.osa, c.ugao);
        t.Transliraj(CVektor(100, 50, 0));
        spec->SetTransform(t);
        const CId id = Dodaj(spec.release());
        const auto svi = Primitivi(id);
        CGabarit okvir;
        for (const Primitiv& l : Vrste(svi, Primitiv::kPolyline))
            for (const AcGePoint3d& p : l.points)
                okvir.ProsiriZaTacku(CTacka(p));
        const auto tekstovi = Vrste(svi, Primitiv::kText);
        ASSERT_EQ(1u, tekstovi.size());
        const Primitiv& tekst = tekstovi[0];
        EXPECT_NEAR(1, tekst.normal.z, 1e-9);
        const CVektor pravac(tekst.direction);
        // Without tilt limits a text reads rightwards, or upwards when upright.
        EXPECT_TRUE(pravac.GetX() > 1e-9 || (std::fabs(pravac.GetX()) <= 1e-9 && pravac.GetY() > 0));
        const CVektor gore = CVektor(tekst.normal) * pravac;
        const CTacka p(tekst.points[0]);
        const double w = TekstUCrtezu::SirinaTeksta(tekst.text.c_str(), tekst.height, 1.0);
        const CToler tol(1e-6, 1e-6, 1e-6, nullptr);
        for (const CTacka& ugao :
             {p, p + pravac * w, p + gore * tekst.height, p + pravac * w + gore * tekst.height})
            EXPECT_TRUE(okvir.PripadaTacka(ugao, tol)) << ugao.GetX() << ", " << ugao.GetY();
    }
}

// A specifier with a table draws the band and the picture in the specifier colour; the picture
// lies inside the band.
TEST_F(SpecifikatorCrtezTest, ASpecifierWithATableDrawsThePictureInsideTheBand)
{
    auto spec = Napravi(m_sipka, {1, 1, 5});
    ASSERT_TRUE(spec);
    const CId id = Dodaj(spec.release());
    const auto svi = Primitivi(id);
    CGabarit traka(CTacka(0, 0, 0), CTacka(187.5, 93.75, 0));
    // The four sides, then the picture.
    size_t linije = 0;
    for (const Primitiv& p : svi)
    {
        if (p.kind == Primitiv::kText) continue;
        ++linije;
        EXPECT_EQ(3, p.color);
        for (const AcGePoint3d& t : p.points)
            EXPECT_TRUE(traka.PripadaTacka(CTacka(t), CToler(1e-6, 1e-6, 1e-6, nullptr)));
    }
    EXPECT_GT(linije, 4u);
}

// Saved and opened: every table setting, the placement and the leader come back, and the
// drawing opened saves the same text.
TEST_F(SpecifikatorCrtezTest, SavingAndOpeningKeepsEveryProperty)
{
    auto spec = Napravi(m_sipka, {1, 0, 7, ehrDesno, eurDole, 1, 123.5}, CTacka(5, 6, 0));
    ASSERT_TRUE(spec);
    spec->PostaviUgaoObrtanjaSpec(1.25);
    spec->PostaviObrtY(1);
    spec->PostaviCrtanjeOkviraDesno(0);
    auto polja = [](const CSpecifikator& s)
    {
        return std::vector<double>{(double)s.DajSaTablicom(),
                                   (double)s.DajCrtajVodoravno(),
                                   (double)s.DajTablicaBezPratecihRedova(),
                                   (double)s.DajBrojRedovaZaSliku(),
                                   (double)s.DajVodoravnoRavnanjeSlike(),
                                   (double)s.DajUspravnoRavnanjeSlike(),
                                   (double)s.DajCrtanjeOkviraGore(),
                                   (double)s.DajCrtanjeOkviraDole(),
                                   (double)s.DajCrtanjeOkviraLevo(),
                                   (double)s.DajCrtanjeOkviraDesno(),
                                   s.DajShirinuTabliceACU(),
                                   s.DajUgaoObrtanjaSpec(),
                                   (double)s.DajObrtY(),
                                   s.DajTackuUmetanja().GetX(),
                                   s.DajKrajPokazivaca().GetY()};
    };
    const std::vector<double> ocekivana = polja(*spec);
    EXPECT_EQ((std::vector<double>{1, 0, 1, 7, 2, 2, 1, 1, 1, 0, 123.5, 1.25, 1, 5, ocekivana.back()}),
              ocekivana);
    const CTransform t = spec->GetTransform();
    Dodaj(spec.release());
    AcDbDatabase novi;
    SnimiIOtvori(novi);
    CBaseManager mgr(&novi);
    auto* s = Prvi<CSpecifikator>(mgr);
    ASSERT_TRUE(s);
    EXPECT_EQ(ocekivana, polja(*s));
    EXPECT_TRUE(t == s->GetTransform());
    mgr.closeent(s);
}

// A record with a value no specifier holds is refused: an alignment outside 0..2, negative
// rows, a negative width, a non-finite angle, a switch other than 0 or 1.
TEST_F(SpecifikatorCrtezTest, ARecordWithImpossibleTableSettingsIsRefused)
{
    auto spec = Napravi(m_sipka, {1, 1, 12345, ehrSredina, eurDole, 0, 777.25});
    ASSERT_TRUE(spec);
    spec->PostaviUgaoObrtanjaSpec(0.3125);
    const std::string bajtovi = Dwg(spec.get(), m_db);
    auto mesto = [&bajtovi](auto v)
    {
        const std::string b(reinterpret_cast<const char*>(&v), sizeof v);
        const size_t i = bajtovi.find(b);
        EXPECT_NE(std::string::npos, i);
        EXPECT_EQ(std::string::npos, bajtovi.find(b, i + 1));
        return i;
    };
    const size_t redova = mesto(int32_t(12345)), sirina = mesto(777.25), ugao = mesto(0.3125);
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char* ime;
        size_t mesto;
        int32_t broj;
        double realan;
        bool realni;
    } slucajevi[] = {
        {"rows -1", redova, -1, 0, false},
        {"horizontal alignment 3", redova + 4, 3, 0, false},
        {"vertical alignment -1", redova + 8, -1, 0, false},
        {"horizontal switch 2", redova - 8, 2, 0, false},
        {"width -1", sirina, 0, -1, true},
        {"width infinite", sirina, 0, inf, true},
        {"angle not a number", ugao, 0, nan, true},
        {"turned over 2", ugao + 8, 2, 0, false},
    };
    CSpecifikator procitan;
    ASSERT_TRUE(CitajDwg(&procitan, m_db, bajtovi));
    EXPECT_EQ(12345, procitan.DajBrojRedovaZaSliku());
    for (const auto& c : slucajevi)
    {
        std::string b = bajtovi;
        if (c.realni)
            std::memcpy(&b[c.mesto], &c.realan, 8);
        else
            std::memcpy(&b[c.mesto], &c.broj, 4);
        CSpecifikator s;
        EXPECT_FALSE(CitajDwg(&s, m_db, b)) << c.ime;
        EXPECT_EQ(0, s.DajBrojRedovaZaSliku()) << c.ime;
    }
    // The ends of the ranges read.
    for (const auto& [mesto, broj] :
         {std::pair{redova, 0}, std::pair{redova + 4, 0}, std::pair{redova + 8, 2}})
    {
        std::string b = bajtovi;
        std::memcpy(&b[mesto], &broj, 4);
        CSpecifikator s;
        EXPECT_TRUE(CitajDwg(&s, m_db, b)) << mesto << " " << broj;
    }
}

// Erasing the labelled bar erases its specifier.
TEST_F(SpecifikatorCrtezTest, ErasingTheLabelledEntityErasesTheSpecifier)
{
    const CId id = Dodaj(Napravi(m_sipka, {1, 1, 5}).release());
    CBaseManager mgr(&m_db);
    ASSERT_TRUE(mgr.removeent(m_sipka));
    EXPECT_FALSE(mgr.getentR(id));
}

// The drawing-wide defaults of specifiers go with the document; a record with a switch other
// than 0 or 1 or a negative width is refused, an older one reads them as never set.
TEST_F(SpecifikatorCrtezTest, TheDocumentKeepsTheSpecifierDefaults)
{
    CDokument d;
    d.PostaviTablicaBezPratecihRedova(1);
    d.PostaviShirinuTabliceACU(654.5);
    d.PostaviShirinuTabliceACU(-1);
    EXPECT_EQ(654.5, d.DajShirinuTabliceACU());
    const std::string bajtovi = Dwg(&d, m_db);
    CDokument procitan;
    ASSERT_TRUE(CitajDwg(&procitan, m_db, bajtovi));
    EXPECT_EQ(1, procitan.DajTablicaBezPratecihRedova());
    EXPECT_EQ(654.5, procitan.DajShirinuTabliceACU());
    // The width is the last field before the display with thickness (a mode and two thicknesses
    // per group), the drawing properties and the report settings' init switch and record.
    AcDbDwgFiler izvestaj, crtanje;
    ASSERT_EQ(Acad::eOk, d.GetReportSettingsR().WriteToDWG(&izvestaj));
    ASSERT_EQ(Acad::eOk, d.GetDrawSettingsR().WriteToDWG(&crtanje));
    const size_t sirina = bajtovi.size() - izvestaj.bytes().size() - 4 - crtanje.bytes().size() -
                          CPodaciPrikazaSaDebljinom::kBrojGrupa * (4 + 8 + 8) - 8;
    double w = 0;
    std::memcpy(&w, &bajtovi[sirina], 8);
    ASSERT_EQ(654.5, w);
    for (const auto& [mesto, v] :
         {std::pair<size_t, double>{sirina, -1.0}, std::pair<size_t, double>{sirina - 4, 2}})
    {
        std::string b = bajtovi;
        if (mesto == sirina)
            std::memcpy(&b[mesto], &v, 8);
        else
        {
            const int32_t n = (int32_t)v;
            std::memcpy(&b[mesto], &n, 4);
        }
        CDokument s;
        EXPECT_FALSE(CitajDwg(&s, m_db, b)) << mesto;
    }
    CDokument stari;
    const std::string seme =
        ReadFile(std::string(STV_SOURCE_DIR) + "/fuzz/seeds/fuzz_records/entity.document-v2.dwg");
    ASSERT_TRUE(CitajDwg(&stari, m_db, seme.substr(2)));
    EXPECT_EQ(0, stari.DajTablicaBezPratecihRedova());
    EXPECT_EQ(0, stari.DajShirinuTabliceACU());
}
// The table's texts: each column's title (its second line after a space) and cells placed by the
// column's alignment, an unknown alignment as left, at the print data's header and row heights;
// a footer row, its label and value joined, closes the table below the cells, the column lines
// stop above it.
TEST_F(SpecifikatorCrtezTest, TheTableWritesTitlesCellsAndFooterInTheirRows)
{
    CSpecifikator s;
    s.PostaviSaTablicom(1);
    CPodaciIspisaTablice podaci;
    podaci.m_dVisinaTeksta = kT;
    // 30 and 25 units at 1 : 50.
    podaci.m_dVisinaZaglavlja = 0.6;
    podaci.m_dVisinaReda = 0.5;
    const struct
    {
        double sirina;
        int ravnanje;
        const wchar_t *naslov, *naslov2, *celija;
    } kolone[] = {{2, 0, L"Poz", L"", L"3"},
                  {3, 1, L"L", L"m", L"45"},
                  {2, 2, L"", L"kom", L"12"},
                  {1, 7, L"", L"", L"x"}};
    for (const auto& k : kolone)
    {
        CPodaciIspisaStubicaTablice kolona;
        kolona.m_dSirina = k.sirina;
        kolona.m_nRavnanje = k.ravnanje;
        kolona.m_strNaslov = k.naslov;
        kolona.m_strNaslov2 = k.naslov2;
        kolona.m_celije.Add(k.celija);
        podaci.m_kolone.Add(kolona);
    }
    // Columns at 0, 100, 250 and 350, 400 wide in all; the header's texts 8.75 above its foot
    // and in from its side, the row's 6.25; a character 0.9 of the 12.5 text height wide.
    struct STekst
    {
        std::wstring tekst;
        double x, y;
    };
    const std::vector<STekst> celije = {{L"Poz", 8.75, -21.25},
                                        {L"3", 6.25, -48.75},
                                        {L"L m", 100 + (150 - 33.75) / 2, -21.25},
                                        {L"45", 100 + (150 - 22.5) / 2, -48.75},
                                        {L"kom", 350 - 8.75 - 33.75, -21.25},
                                        {L"12", 350 - 6.25 - 22.5, -48.75},
                                        {L"x", 356.25, -48.75}};
    using D = std::pair<CTacka, CTacka>;
    const double W = 400, l = 50, yc = -55;
    const struct
    {
        const char* ime;
        const wchar_t *oznaka, *vrednost;
        std::wstring podnozje;
    } slucajevi[] = {
        {"no footer", L"", L"", L""},
        {"label and value", L"Ukupno", L"12.5", L"Ukupno 12.5"},
        {"label alone", L"Ukupno", L"", L"Ukupno"},
        {"value alone", L"", L"12.5", L"12.5"},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        podaci.m_strOznakaPodnozja = c.oznaka;
        podaci.m_strVrednostPodnozja = c.vrednost;
        const bool podnozje = !c.podnozje.empty();
        const double yk = podnozje ? yc - 25 : yc;
        std::vector<D> ocekivane = {
            {CTacka(0, 0, 0), CTacka(W, 0, 0)},     {CTacka(W, 0, 0), CTacka(W, l, 0)},
            {CTacka(W, l, 0), CTacka(0, l, 0)},     {CTacka(0, l, 0), CTacka(0, 0, 0)},
            {CTacka(0, -30, 0), CTacka(W, -30, 0)}, {CTacka(0, yc, 0), CTacka(W, yc, 0)}};
        if (podnozje) ocekivane.push_back({CTacka(0, yk, 0), CTacka(W, yk, 0)});
        for (const D& d : std::vector<D>{{CTacka(0, 0, 0), CTacka(0, yk, 0)},
                                         {CTacka(W, 0, 0), CTacka(W, yk, 0)},
                                         {CTacka(100, 0, 0), CTacka(100, yc, 0)},
                                         {CTacka(250, 0, 0), CTacka(250, yc, 0)},
                                         {CTacka(350, 0, 0), CTacka(350, yc, 0)}})
            ocekivane.push_back(d);
        std::vector<STekst> tekstovi = celije;
        if (podnozje) tekstovi.push_back({c.podnozje, 6.25, yk + 6.25});

        OCArray<CDuz> duzi;
        AcGiWorldDraw wd;
        s.NacrtajTablicu(&wd, nullptr, podaci, CTacka(), l, CSpecifikator::gm_cdCinilacUvelVisinaTablice, 50,
                         &duzi);
        ASSERT_EQ(ocekivane.size(), (size_t)duzi.GetSize());
        for (size_t i = 0; i < ocekivane.size(); ++i)
        {
            EXPECT_TRUE(Blizu(ocekivane[i].first, duzi[i].GetTeme1())) << i;
            EXPECT_TRUE(Blizu(ocekivane[i].second, duzi[i].GetTeme2())) << i;
        }
        const auto napisani = Vrste(wd.geometry().primitives(), Primitiv::kText);
        ASSERT_EQ(tekstovi.size(), napisani.size());
        for (size_t i = 0; i < tekstovi.size(); ++i)
        {
            EXPECT_EQ(tekstovi[i].tekst, napisani[i].text) << i;
            EXPECT_NEAR(kTekst, napisani[i].height, 1e-9) << i;
            EXPECT_TRUE(Blizu(CTacka(tekstovi[i].x, tekstovi[i].y, 0), CTacka(napisani[i].points[0])))
                << i << ": " << napisani[i].points[0].x << ", " << napisani[i].points[0].y;
        }
    }
}

// A column whose head or cell is wider than the column widens to hold it between the padding of
// its rows (the header's 8.75, the row's 6.25 at each side); a wide enough column keeps its width.
TEST_F(SpecifikatorCrtezTest, AHeadOrCellWiderThanItsColumnWidensIt)
{
    CSpecifikator s;
    s.PostaviSaTablicom(1);
    CPodaciIspisaTablice podaci;
    podaci.m_dVisinaTeksta = kT;
    podaci.m_dVisinaZaglavlja = 0.6;
    podaci.m_dVisinaReda = 0.5;
    const struct
    {
        double sirina;
        int ravnanje;
        const wchar_t *naslov, *naslov2, *celija;
        double sirinaCrtana;
    } kolone[] = {
        // "Duzina sipke [m]": 16 characters of 11.25.
        {0.5, 1, L"Duzina sipke", L"[m]", L"0.27", 180 + 17.5},
        // The cell is the wider: 10 characters.
        {0.2, 2, L"n", L"", L"1234567890", 112.5 + 12.5},
        // Exactly wide enough for its head, and wider than that.
        {(33.75 + 17.5) / 50, 0, L"kom", L"", L"1", 33.75 + 17.5},
        {4, 0, L"Opis", L"", L"a", 200},
    };
    for (const auto& k : kolone)
    {
        CPodaciIspisaStubicaTablice kolona;
        kolona.m_dSirina = k.sirina;
        kolona.m_nRavnanje = k.ravnanje;
        kolona.m_strNaslov = k.naslov;
        kolona.m_strNaslov2 = k.naslov2;
        kolona.m_celije.Add(k.celija);
        podaci.m_kolone.Add(kolona);
    }
    OCArray<CDuz> duzi;
    AcGiWorldDraw wd;
    s.NacrtajTablicu(&wd, nullptr, podaci, CTacka(), 50, CSpecifikator::gm_cdCinilacUvelVisinaTablice, 50,
                     &duzi);
    // The column lines inside the table, after the frame, the header's and the row's lines and
    // its two sides.
    std::vector<double> ivice = {0};
    for (const auto& k : kolone)
        ivice.push_back(ivice.back() + k.sirinaCrtana);
    ASSERT_EQ(6 + 2 + 3, duzi.GetSize());
    EXPECT_NEAR(ivice.back(), duzi[0].GetTeme2().GetX(), 1e-9);
    for (int i = 1; i < 4; ++i)
        EXPECT_NEAR(ivice[i], duzi[8 + i - 1].GetTeme1().GetX(), 1e-9) << i;
    const auto napisani = Vrste(wd.geometry().primitives(), Primitiv::kText);
    ASSERT_EQ(8u, napisani.size());
    for (size_t i = 0; i < napisani.size(); ++i)
    {
        const size_t k = i / 2;
        const double zazor = i % 2 ? 6.25 : 8.75;
        const double x = napisani[i].points[0].x;
        const double sirina = TekstUCrtezu::SirinaTeksta(napisani[i].text.c_str(), kTekst, 1.0);
        EXPECT_GE(x, ivice[k] + zazor - 1e-9) << i;
        EXPECT_LE(x + sirina, ivice[k + 1] - zazor + 1e-9) << i;
    }
}

// A specifier whose entity is not there lays out by its drawing's document: the row height of
// its units and scale, the frame of one empty row; outside a drawing it has no layout.
TEST_F(SpecifikatorCrtezTest, WithoutItsEntityTheDrawingsDocumentGivesTheRows)
{
    CSpecifikator slobodan;
    CSpecifikator::SRaspored r;
    EXPECT_FALSE(slobodan.DajRaspored(r));
    const CId id = Dodaj(new CSpecifikator);
    CBaseManager mgr(&m_db);
    auto* s = static_cast<CSpecifikator*>(mgr.getentR(id));
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->DajRaspored(r));
    EXPECT_DOUBLE_EQ(kT, r.t);
    EXPECT_DOUBLE_EQ(kH, r.h);
    EXPECT_EQ(0, r.redovi.GetSize());
    EXPECT_NEAR(kH, r.sirina, 1e-9);
    EXPECT_NEAR(kH, r.visina, 1e-9);
    mgr.closeent(s);
}
namespace
{
std::string Broj(double x)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.6g", std::fabs(x) < 5e-9 ? 0.0 : x);
    return b;
}

// Coordinates within a billionth of 0 written as 0 (compilers round them apart).
std::vector<AcGiWorldGeometry::Primitive> Ocisceni(std::vector<AcGiWorldGeometry::Primitive> primitivi)
{
    for (AcGiWorldGeometry::Primitive& p : primitivi)
        for (AcGePoint3d& t : p.points)
            for (double* x : {&t.x, &t.y, &t.z})
                if (std::fabs(*x) < 1e-9) *x = 0;
    return primitivi;
}

std::string Tacka(const CTacka& p)
{
    return Broj(p.GetX()) + "," + Broj(p.GetY()) + "," + Broj(p.GetZ());
}

// A specifier's settings, as made and set after.
struct SPodesavanje
{
    const char* ime;
    int saTablicom = 0, vodoravno = 1, redova = 0;
    EHorzRavnanjeUTablici vodoravnoRavnanje = ehrLevo;
    EUspravnoRavnanjeUTablici uspravnoRavnanje = eurGore;
    int bez = 0;
    double sirina = 0;
    int gore = 1, dole = 1, levo = 1, desno = 1;
    double ugao = 0;
    int obrtY = 0;
    bool tablica = false;
    int entitet = 0; // 0 the bent bar, 2 a mesh in section, 3 a bar of a variable position, 4 a
                     // mesh in section of a mesh position
};
} // namespace

// A table of specifiers and all they show: the layout's numbers, every primitive drawn, the
// block preview's outline, the extents without and with the leader, and the leader's ends:
// plain and with a table, horizontal and vertical, each alignment of the picture, fixed and
// automatic band heights, a set band width, the band without the table's rows, each frame side
// left out, a turned and a turned-over picture, with and without the table function, a straight
// bar and a mesh in section.
TEST_F(SpecifikatorCrtezTest, WholeStatesOfATableOfSpecifiers)
{
    const CId presek = Dodaj(new CMrezaUPreseku);
    // A bar of a variable position: five straight bars 25 apart of heights 100 down to 50.
    CId promenljiva;
    {
        auto p = PromenljivaPozicija(50, 100, 25);
        p->SetRedniBr(5);
        p->SetStrCelik(L"B500B");
        p->SetStrOblArm(L"12");
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(Oplata()));
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p.release(), mgr);
        mgr.closeobj(o);
        auto* w = static_cast<APozicijaSipke*>(mgr.getobjW(id));
        promenljiva = std::unique_ptr<AEntityIdArray>(w->EntityArrayW(0))->DodajNovi(new CSipka, mgr);
        mgr.closeobj(w);
    }
    // A mesh in section of mesh position 7: 5.00 along its line, 6.00 across.
    CId presekPozicije;
    {
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(Oplata()));
        auto* p = new CPozicijaMreze;
        EXPECT_TRUE(p->SetRedniBroj(7));
        const CId poz = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        auto* m = new CMrezaUPreseku;
        m->SetGeometriju(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(500, 0, 0)})));
        m->SetUpravnuDuzinu(600);
        auto* w = static_cast<CPozicijaMreze*>(mgr.getobjW(poz));
        presekPozicije = std::unique_ptr<AEntityIdArray>(w->EntityArrayW(1))->DodajNovi(m, mgr);
        mgr.closeobj(w);
    }
    const double pi = std::numbers::pi;
    std::vector<SPodesavanje> slucajevi;
    auto dodaj = [&](SPodesavanje s) { slucajevi.push_back(s); };
    SPodesavanje s;
    s.ime = "plain";
    dodaj(s);
    s.ime = "plain, no top or left";
    s.gore = 0;
    s.levo = 0;
    dodaj(s);
    s = SPodesavanje();
    s.ime = "plain, no bottom or right";
    s.dole = 0;
    s.desno = 0;
    dodaj(s);
    s = SPodesavanje();
    s.ime = "plain, mesh in section";
    s.entitet = 2;
    dodaj(s);
    s = SPodesavanje();
    s.saTablicom = 1;
    s.ime = "table, automatic height";
    dodaj(s);
    s.redova = 5;
    for (auto [v, u, ime] : {std::tuple{ehrLevo, eurGore, "table, 5 rows, left top"},
                             std::tuple{ehrSredina, eurSredina, "table, 5 rows, middle middle"},
                             std::tuple{ehrDesno, eurDole, "table, 5 rows, right bottom"}})
    {
        s.vodoravnoRavnanje = v;
        s.uspravnoRavnanje = u;
        s.ime = ime;
        dodaj(s);
    }
    s = SPodesavanje();
    s.saTablicom = 1;
    s.redova = 4;
    s.sirina = 300;
    s.ime = "table, width 300";
    dodaj(s);
    s.bez = 1;
    s.ime = "table, width 300, without its rows";
    s.tablica = true;
    dodaj(s);
    s = SPodesavanje();
    s.saTablicom = 1;
    s.redova = 5;
    s.tablica = true;
    s.ime = "table function";
    dodaj(s);
    s.vodoravno = 0;
    s.ime = "table function, vertical";
    dodaj(s);
    s.vodoravno = 1;
    s.ugao = pi / 2;
    s.ime = "table function, picture turned";
    dodaj(s);
    s.ugao = 0;
    s.obrtY = 1;
    s.ime = "table function, picture turned over";
    dodaj(s);
    s.obrtY = 0;
    s.gore = s.dole = s.levo = s.desno = 0;
    s.ime = "table function, no frame";
    dodaj(s);
    s = SPodesavanje();
    s.saTablicom = 1;
    s.tablica = true;
    s.entitet = 2;
    s.ime = "table function, mesh in section";
    dodaj(s);
    s.entitet = 3;
    s.ime = "table function, variable position";
    dodaj(s);
    s.entitet = 4;
    s.ime = "table function, mesh in section of a position";
    dodaj(s);

    std::string zapis;
    for (const SPodesavanje& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        CSpecifikator::fnVratiTablicuSpecifikatora = c.tablica ? TestnaTablica : nullptr;
        const CId entitet = c.entitet == 0   ? m_sipka
                            : c.entitet == 2 ? presek
                            : c.entitet == 3 ? promenljiva
                                             : presekPozicije;
        CSpecifikator* spec = nullptr;
        CTransform t;
        int redovaNatpisa = -5;
        double razmera = -5;
        ASSERT_TRUE(CSpecifikator::NapraviSpecifikatora(
            entitet, CTacka(100, 50, 0), c.saTablicom, c.vodoravno, c.ugao, c.levo, c.desno, c.gore, c.dole,
            c.obrtY, c.redova, L"", c.vodoravnoRavnanje, c.uspravnoRavnanje, c.bez, c.sirina, spec, t,
            redovaNatpisa, razmera, 0));
        ASSERT_TRUE(spec);
        std::string redovi;
        if (c.tablica)
            for (int i = 0; i < g_redovi.GetSize(); ++i)
            {
                const CPodaciPodoblikaPozicije& red = g_redovi[i];
                redovi += std::string("table row of kind ") + std::to_string(g_vrsta) + ": number " +
                          std::to_string(red.m_nRedniBroj) + " variant " + std::to_string(red.m_nVarijanta) +
                          " pieces " + std::to_string(red.m_nBrojKomada) + " length " + Broj(red.m_dDuzina) +
                          " across " + Broj(red.m_dPoprecnaDuzina) + " segments";
                for (int k = 0; k < red.m_duzineSegmenata.GetSize(); ++k)
                    redovi += " " + Broj(red.m_duzineSegmenata[k]);
                redovi += " radii";
                for (int k = 0; k < red.m_poluprecnici.GetSize(); ++k)
                    redovi += " " + Broj(red.m_poluprecnici[k]);
                redovi += " chords";
                for (int k = 0; k < red.m_tetive.GetSize(); ++k)
                    redovi += " " + Broj(red.m_tetive[k]);
                redovi += "\n";
            }
        g_redovi.RemoveAll();
        g_vrsta = -1;
        zapis += std::string("== ") + c.ime + ": label rows less one " + std::to_string(redovaNatpisa) +
                 ", scale " + Broj(razmera) + "\n";
        zapis += redovi;
        CSpecifikator::SRaspored r;
        ASSERT_TRUE(spec->DajRaspored(r));
        zapis += "layout t " + Broj(r.t) + " scale " + Broj(r.razmera) + " h " + Broj(r.h) + " text width " +
                 Broj(r.sirinaTeksta) + (r.uzengija ? " stirrup" : "") + " frame " + Broj(r.sirina) + " x " +
                 Broj(r.visina) + "\n";
        for (int i = 0; i < r.redovi.GetSize(); ++i)
            zapis += " row \"" + uzorak::Utf8(r.redovi[i].GetString()) + "\"\n";
        if (c.saTablicom)
            zapis += " band " + Broj(r.W) + " x " + Broj(r.l) + " at " + Tacka(r.P) + " room " +
                     Broj(r.slobodnaSirina) + " x " + Broj(r.slobodnaVisina) + " offsets " + Broj(r.pomakX) +
                     "," + Broj(r.pomakY) + " K0 " + std::to_string(r.K0) + " K " + std::to_string(r.K) +
                     " s " + Broj(r.s) + " columns " + std::to_string(r.tablica.m_kolone.GetSize()) + "\n";
        const CId id = Dodaj(spec);
        zapis += uzorak::Opis(Ocisceni(Primitivi(id)));
        CBaseManager mgr(&m_db);
        auto* w = static_cast<CSpecifikator*>(mgr.getentW(id));
        ASSERT_TRUE(w);
        AcGiWorldDraw okvir;
        w->subWorldDrawZaNaredbuSpecCeleOplate(&okvir, 0);
        zapis += "outline " + uzorak::Opis(Ocisceni(okvir.geometry().primitives()));
        for (int flag : {0, 1})
        {
            CGabarit g;
            EXPECT_EQ(0, w->DajGabarit(g, flag));
            zapis += "extents " + std::to_string(flag) + ": " + Tacka(g.GetMinTeme()) + " .. " +
                     Tacka(g.GetMaxTeme()) + "\n";
        }
        zapis += "leader " + Tacka(w->DajTackuUmetanja()) + " -> " + Tacka(w->DajKrajPokazivaca()) + "\n";
        // Placed for a point below and left of the frame.
        CTacka dalje(40, 20, 0);
        w->SetDefaultKote(&dalje);
        CGabarit g;
        EXPECT_EQ(0, w->DajGabarit(g, 1));
        zapis += "leader from 40,20: " + Tacka(w->DajTackuUmetanja()) + " -> " +
                 Tacka(w->DajKrajPokazivaca()) + ", extents " + Tacka(g.GetMinTeme()) + " .. " +
                 Tacka(g.GetMaxTeme()) + "\n";
        zapis += std::string("linked ") + (w->ManageLinkToEntity(&mgr, true) ? "yes" : "no") + "\n";
        if (c.redova)
        {
            // Back to a picture's height that follows the picture.
            w->PostaviBrojRedovaZaSliku(0);
            CSpecifikator::SRaspored a;
            ASSERT_TRUE(w->DajRaspored(a));
            zapis +=
                "rows for the picture 0: band " + Broj(a.W) + " x " + Broj(a.l) + " s " + Broj(a.s) + "\n";
        }
        mgr.closeent(w);
    }
    {
        // A specifier of nothing, and of an entity erased.
        CSpecifikator sam;
        CBaseManager mgr(&m_db);
        zapis +=
            std::string("linked without an entity ") + (sam.ManageLinkToEntity(&mgr, true) ? "yes" : "no");
        const CId obrisana = Sipka(m_pozicija);
        ASSERT_TRUE(mgr.removeent(obrisana));
        sam.SetEntity(obrisana);
        zapis += std::string(", to an erased one ") + (sam.ManageLinkToEntity(&mgr, true) ? "yes" : "no") +
                 ", with no manager " + (sam.ManageLinkToEntity(nullptr, true) ? "yes" : "no") + "\n";
    }
    // The geometry a picture shows, turned a quarter and moved: of a bar, a mesh in section; none
    // of a position or of nothing.
    CTransform obrt;
    obrt.Rotiraj(CTacka(), CVektor::zVektor, pi / 2);
    obrt.Transliraj(CVektor(10, 20, 0));
    for (auto [ime, id] : {std::pair{"bar", m_sipka}, std::pair{"mesh in section", presek},
                           std::pair{"position", m_pozicija}, std::pair{"nothing", CId()}})
    {
        CGeometrijaSipke g;
        bool kanonska = false;
        {
            CBaseManager mgr(&m_db);
            const auto* instanca = dynamic_cast<const AInstanca*>(id.IsNull() ? nullptr : mgr.getentR(id));
            const auto* pozicija =
                instanca ? dynamic_cast<const APozicijaSipke*>(mgr.getobjR(instanca->GetParent())) : nullptr;
            kanonska = CSpecifikator::GetKanonskuGeometriju(g, instanca, pozicija);
            if (pozicija) mgr.closeobj(pozicija);
            if (instanca) mgr.closeent(instanca);
        }
        if (!kanonska) g = CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(5, 0, 0)}));
        const bool ok = CSpecifikator::ModifikujGeometriju(g, id, 1, obrt, nullptr, 0, nullptr);
        zapis += std::string("geometry of ") + ime + ": " + (kanonska ? "its own, " : "none, ") +
                 (ok ? "drawn" : "refused");
        const CPoliLinija3d& poli = g.GetPoliLinija3d();
        for (int i = 0; i < poli.BrojCvorova(); ++i)
            zapis += " " + Tacka(poli.GetCvor(i));
        zapis += "\n";
    }
    uzorak::Proveri("entitystore/tests/uzorci/Specifikator.txt", zapis);
}
} // namespace SpecifikatorCrtezTests
