// The meshes of an imported slab's mesh area: the pieces its segment data give, the start
// corner of the sheets, and the meshes and mesh positions planned for the import formwork.
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Mreza.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "importcmds/convert/OblastZaMreze.h"
#include "importcmds/convert/OplataZaImport.h"
#include "importcmds/exchange/ImportPylomar5.h"
#include "settings/AcadLayers.h"
#include "testkit/DokumentFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

namespace OblastZaMrezeTests
{
namespace
{
const CToler& tol = CToler::gDefltTol;

CPoliLinija2d Pravougaonik(double x0, double y0, double x1, double y1)
{
    const CTacka2d t[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    CPoliLinija2d p;
    for (int i = 0; i < 4; ++i)
        p.DodajDuzBezProvereSamopresec(CDuz2d(t[i], t[(i + 1) % 4]), tol, false);
    return p;
}

CPodaciSegmentaOblArmImp Segment(int kontura, int segment, bool ivica = true)
{
    CPodaciSegmentaOblArmImp s;
    s.m_nKontura = kontura;
    s.m_nSegment = segment;
    s.m_bIvicaPloce = ivica ? 1 : 0;
    return s;
}

// An area of the lower zone over [x0, x1] × [y0, y1], every segment a free slab edge; direction
// 1 along x, 10/150 against 8/200 across.
CPodaciOblArm Oblast(double x0 = 0, double y0 = 0, double x1 = 6, double y1 = 4)
{
    CPodaciOblArm o;
    o.m_nZona = 1;
    int greska = 0;
    o.m_povrsina = CPovrsina2d(Pravougaonik(x0, y0, x1, y1), greska);
    for (int i = 0; i < 4; ++i)
        o.m_nizPodaciSegmenata.Add(Segment(-1, i));
    o.PostaviArmaturuPravca1(0.010, 0.15);
    o.PostaviArmaturuPravca2(0.008, 0.20);
    o.m_strMreza = L"Q188";
    return o;
}

struct SOkvir
{
    double x0, y0, x1, y1;
};

SOkvir Okvir(const CPovrsina2d& p)
{
    const CGabarit2d g = p.GetGabarit();
    return {g.GetMinTeme().GetX(), g.GetMinTeme().GetY(), g.GetMaxTeme().GetX(), g.GetMaxTeme().GetY()};
}

// Pieces of one area (index 0 of the list, with the rest as its neighbours).
std::vector<CPovrsina2d> Delovi(OCArray<CPodaciOblArm> const& oblasti, double c = 0.02, double a = 0.05)
{
    COblastZaMreze o(oblasti[0], c, -1, a);
    o.NapraviDelove(oblasti, tol);
    std::vector<CPovrsina2d> d;
    for (int i = 0; i < o.m_nizDelova.GetSize(); ++i)
        d.push_back(o.m_nizDelova[i]);
    return d;
}

std::vector<CPovrsina2d> Delovi(CPodaciOblArm const& oblast)
{
    OCArray<CPodaciOblArm> oblasti;
    oblasti.Add(oblast);
    return Delovi(oblasti);
}

void OcekujOkvir(const SOkvir& ocekivan, const CPovrsina2d& p, const char* opis)
{
    const SOkvir o = Okvir(p);
    EXPECT_NEAR(ocekivan.x0, o.x0, 1e-9) << opis;
    EXPECT_NEAR(ocekivan.y0, o.y0, 1e-9) << opis;
    EXPECT_NEAR(ocekivan.x1, o.x1, 1e-9) << opis;
    EXPECT_NEAR(ocekivan.y1, o.y1, 1e-9) << opis;
}
} // namespace

// Segment 0 runs along the bottom (y 0), 1 the right side, 2 the top, 3 the left side.
TEST(NapraviDeloveTest, EachSegmentMovesByItsRule)
{
    struct SSlucaj
    {
        const char* opis;
        int zona;
        bool temeljna;
        // Segment 0 over a support (no edge, no neighbour), with these widths.
        double unutra, spolja;
        double dno;
    };
    const std::vector<SSlucaj> slucajevi = {
        {"lower role: Wi - a", 1, false, 0.25, 0.25, 0.20},
        {"upper role: c - Wo, out over the support", 0, false, 0.25, 0.25, -0.23},
        {"a bearing above Wi grows the piece", 1, false, 0.03, 0.25, -0.02},
        {"foundation slab, upper zone: lower role", 0, true, 0.25, 0.25, 0.20},
        {"foundation slab, lower zone: upper role", 1, true, 0.25, 0.40, -0.38},
    };
    for (const SSlucaj& s : slucajevi)
    {
        CPodaciOblArm o = Oblast();
        o.m_nZona = s.zona;
        o.m_bTemeljnaPloca = s.temeljna ? 1 : 0;
        CPodaciSegmentaOblArmImp& dno = o.m_nizPodaciSegmenata[0];
        dno.m_bIvicaPloce = 0;
        dno.m_bOslonac = 1;
        dno.m_dSirinaOslUnutra = s.unutra;
        dno.m_dSirinaOslSpolja = s.spolja;
        const std::vector<CPovrsina2d> d = Delovi(o);
        ASSERT_EQ(1u, d.size()) << s.opis;
        OcekujOkvir({0.02, s.dno, 5.98, 3.98}, d[0], s.opis);
    }
    // Four free edges keep the cover.
    const std::vector<CPovrsina2d> d = Delovi(Oblast());
    ASSERT_EQ(1u, d.size());
    OcekujOkvir({0.02, 0.02, 5.98, 3.98}, d[0], "free edges");
    EXPECT_NEAR(5.96 * 3.96, d[0].Povrsina(tol), 1e-9);
}

// Towards a neighbour the piece reaches out by half the larger lap, at least 0.15 / 2.
TEST(NapraviDeloveTest, InnerEdgesLapIntoTheNeighbour)
{
    struct SSlucaj
    {
        const char* opis;
        // The neighbour's spacings, and whether this area is isotropic (8/150 both ways).
        double razmak1, razmak2;
        bool izotropna;
        std::vector<int> susedi;
        // Out over the right side (main bars cross it) and the bottom (main bars along it).
        double desno, dole;
    };
    const std::vector<SSlucaj> slucajevi = {
        {"own laps: 3 x 0.20 across, 0.15 along", 0.15, 0.20, false, {1}, 0.30, 0.075},
        {"a neighbour of larger spacing", 0.25, 0.30, false, {1}, 0.45, 0.125},
        {"isotropic: 3 spacings along the main bars", 0.15, 0.20, true, {1}, 0.30, 0.225},
        {"neighbour index outside the list", 0.25, 0.30, false, {99, -5}, 0.30, 0.075},
        {"the area itself as its neighbour", 0.25, 0.30, false, {0}, 0.30, 0.075},
    };
    for (const SSlucaj& s : slucajevi)
    {
        CPodaciOblArm o = Oblast();
        if (s.izotropna)
        {
            o.PostaviArmaturuPravca1(0.008, 0.15);
            o.PostaviArmaturuPravca2(0.008, 0.15);
        }
        for (int i : {0, 1})
        {
            CPodaciSegmentaOblArmImp& p = o.m_nizPodaciSegmenata[i];
            p.m_bIvicaPloce = 0;
            for (int k : s.susedi)
                p.m_nizSusednihOblasti.Add(k);
        }
        CPodaciOblArm sused = Oblast(6, 0, 10, 4);
        sused.PostaviArmaturuPravca1(0.010, s.razmak1);
        sused.PostaviArmaturuPravca2(0.008, s.razmak2);
        OCArray<CPodaciOblArm> oblasti;
        oblasti.Add(o);
        oblasti.Add(sused);
        const std::vector<CPovrsina2d> d = Delovi(oblasti);
        ASSERT_EQ(1u, d.size()) << s.opis;
        OcekujOkvir({0.02, -s.dole, 6 + s.desno, 3.98}, d[0], s.opis);
    }
}

// Spacings of 0 (no steel in a direction) and neighbours the file names wrongly give finite
// pieces.
TEST(NapraviDeloveTest, ZeroSpacingsGiveTheLeastLap)
{
    CPodaciOblArm o = Oblast();
    o.PostaviArmaturuPravca1(0.010, 0.0);
    o.PostaviArmaturuPravca2(0.0, 0.0);
    CPodaciSegmentaOblArmImp& p = o.m_nizPodaciSegmenata[1];
    p.m_bIvicaPloce = 0;
    p.m_nizSusednihOblasti.Add(1);
    p.m_nizSusednihOblasti.Add(99);
    OCArray<CPodaciOblArm> oblasti;
    oblasti.Add(o);
    oblasti.Add(o);
    const std::vector<CPovrsina2d> d = Delovi(oblasti);
    ASSERT_EQ(1u, d.size());
    OcekujOkvir({0.02, 0.02, 6.075, 3.98}, d[0], "spacing 0");
    EXPECT_TRUE(std::isfinite(d[0].Povrsina(tol)));
}

// A hole's free edge moves away from the hole by the cover; an entry without edge, support
// or neighbour moves nothing; an entry of a segment the contour lacks is ignored.
TEST(NapraviDeloveTest, HolesAndEntriesWithoutAMove)
{
    CPodaciOblArm o = Oblast();
    o.m_povrsina.DodajRupu(Pravougaonik(2, 1.5, 4, 2.5));
    for (int i = 0; i < 4; ++i)
        o.m_nizPodaciSegmenata.Add(Segment(0, i));
    o.m_nizPodaciSegmenata[2] = Segment(-1, 2, false);
    o.m_nizPodaciSegmenata.Add(Segment(-1, 17));
    const std::vector<CPovrsina2d> d = Delovi(o);
    ASSERT_EQ(1u, d.size());
    OcekujOkvir({0.02, 0.02, 5.98, 4.0}, d[0], "outer");
    ASSERT_EQ(1, d[0].BrojRupa());
    int greska = 0;
    OcekujOkvir({1.98, 1.48, 4.02, 2.52}, CPovrsina2d(*d[0].GetRupu(0), greska), "hole");
    EXPECT_NEAR(5.96 * 3.98 - 2.04 * 1.04, d[0].Povrsina(tol), 1e-9);
}

// A hole that grows across the piece splits it in two.
TEST(NapraviDeloveTest, AHoleAcrossThePieceSplitsIt)
{
    CPodaciOblArm o = Oblast();
    o.m_povrsina.DodajRupu(Pravougaonik(2.9, 0.01, 3.1, 3.99));
    for (int i = 0; i < 4; ++i)
        o.m_nizPodaciSegmenata.Add(Segment(0, i));
    const std::vector<CPovrsina2d> d = Delovi(o);
    ASSERT_EQ(2u, d.size());
    EXPECT_NEAR(2 * 2.86 * 3.96, d[0].Povrsina(tol) + d[1].Povrsina(tol), 1e-9);
}

namespace
{
int IndeksTipske(const wchar_t* naziv)
{
    for (int i = 0; i < gBazaTipskihMreza.GetSize(); ++i)
        if (gBazaTipskihMreza.Get(i).GetNaziv() == CString(naziv)) return i;
    return -1;
}

struct SPocetak
{
    CTacka2d ugao;
    CVektor2d L, B;
};

// The start corner of a Q188 sheet (6.00 × 2.15) on the piece, the area at angle `ugao`.
SPocetak Pocetak(const CPovrsina2d& komad, double ugao = 0.0, bool izotropna = false)
{
    CPodaciOblArm o = Oblast();
    o.m_dUgao1 = ugao;
    if (izotropna) o.PostaviArmaturuPravca2(0.010, 0.15);
    COblastZaMreze z(o, 0.02, IndeksTipske(L"Q188"), 0.05);
    SPocetak p;
    z.NadjiPocetakTabli(p.ugao, komad, p.L, p.B, tol);
    return p;
}

CPovrsina2d Komad(double x0, double y0, double x1, double y1)
{
    int greska = 0;
    return CPovrsina2d(Pravougaonik(x0, y0, x1, y1), greska);
}

void OcekujVektor(double x, double y, const CVektor2d& v, const char* opis)
{
    EXPECT_NEAR(x, v.GetX(), 1e-9) << opis;
    EXPECT_NEAR(y, v.GetY(), 1e-9) << opis;
}
} // namespace

// The first corner tried where a whole sheet fits wins: outer contour, node after segment 0,
// orientation (-u, v) after (u, v) covered nothing there.
TEST(NadjiPocetakTabliTest, AnAlignedRectangleStartsWhereASheetFitsWhole)
{
    const SPocetak p = Pocetak(Komad(0, 0, 10, 6));
    EXPECT_NEAR(10, p.ugao.GetX(), 1e-9);
    EXPECT_NEAR(0, p.ugao.GetY(), 1e-9);
    OcekujVektor(-6, 0, p.L, "L");
    OcekujVektor(0, 2.15, p.B, "B");

    // A hole's corner comes after the outer contour's.
    CPovrsina2d s = Komad(0, 0, 10, 6);
    s.DodajRupu(Pravougaonik(3, 2, 4, 3));
    const SPocetak r = Pocetak(s);
    EXPECT_NEAR(10, r.ugao.GetX(), 1e-9);
}

// Without a right-angled corner along u every node is tried.
TEST(NadjiPocetakTabliTest, NoCornerAlongTheMainDirectionTriesEveryNode)
{
    const CPovrsina2d komad = Komad(0, 0, 10, 6);
    const SPocetak p = Pocetak(komad, 0.3);
    bool cvor = false;
    for (int j = 0; j < komad.GetKontura()->BrojCvorova(); ++j)
        cvor = cvor || komad.GetKontura()->GetCvor(j).IsEqual(p.ugao, tol);
    EXPECT_TRUE(cvor);
    // The sheet lies at the area's angle and covers part of the piece.
    EXPECT_NEAR(6.0, p.L.Duzina(), 1e-9);
    EXPECT_NEAR(0.0, std::fabs(std::sin(std::atan2(p.L.GetY(), p.L.GetX()) - 0.3)), 1e-9);
    COblastZaMreze z(Oblast(), 0.02, IndeksTipske(L"Q188"), 0.05);
    EXPECT_GT(z.PokrivenostTable(komad, p.ugao, p.L * (1 / 6.0), p.B * (1 / 2.15), tol), 0.0);
}

// On a piece narrower than L an isotropic area may lay L along v; another one may not.
TEST(NadjiPocetakTabliTest, AnIsotropicAreaMayTurnTheSheet)
{
    const CPovrsina2d uzan = Komad(0, 0, 3, 7);
    const SPocetak iz = Pocetak(uzan, 0.0, true);
    EXPECT_NEAR(0.0, iz.L.GetX(), 1e-9);
    EXPECT_NEAR(6.0, std::fabs(iz.L.GetY()), 1e-9);
    EXPECT_NEAR(2.15, std::fabs(iz.B.GetX()), 1e-9);
    const SPocetak ne = Pocetak(uzan, 0.0, false);
    EXPECT_NEAR(6.0, std::fabs(ne.L.GetX()), 1e-9);
}

TEST(PokrivenostTableTest, CoverageSnapsToWholeAndNothing)
{
    COblastZaMreze z(Oblast(), 0.02, IndeksTipske(L"Q188"), 0.05);
    const CVektor2d u(1, 0), v(0, 1);
    struct SSlucaj
    {
        const char* opis;
        CPovrsina2d komad;
        CTacka2d ugao;
        double ocekivana;
    };
    CPovrsina2d saRupom = Komad(0, 0, 10, 6);
    saRupom.DodajRupu(Pravougaonik(1, 0.5, 4, 1.5));
    const std::vector<SSlucaj> slucajevi = {
        {"sheet inside", Komad(0, 0, 10, 6), {0, 0}, 1.0},
        {"just short of whole", Komad(0, 0, 5.9999, 2.15), {0, 0}, 1.0},
        {"half", Komad(0, 0, 3, 6), {0, 0}, 0.5},
        {"outside", Komad(0, 0, 10, 6), {10, 0}, 0.0},
        {"a sliver", Komad(0, 0, 10, 6), {9.9999, 0}, 0.0},
        {"a hole cut out", saRupom, {0, 0}, 1 - 3.0 / (6 * 2.15)},
    };
    for (const SSlucaj& s : slucajevi)
        EXPECT_NEAR(s.ocekivana, z.PokrivenostTable(s.komad, s.ugao, u, v, tol), 1e-9) << s.opis;
}

namespace
{
CKarakteristikeMreze Tip(const wchar_t* naziv, double precnik, double b = 2.15, double l = 6.0)
{
    CKarakteristikeMreze k(naziv, b, l, 0.30, 0.30);
    k.SetSipke1(precnik, 0.15);
    k.SetSipke2(precnik, 0.15);
    return k;
}

// What one mesh position of the formwork holds, in list order.
struct SPozicija
{
    int broj = 0;
    std::wstring naziv;
    int kolicine[3] = {0, 0, 0};
    std::vector<CId> mreze;
};

class MrezeUvozaTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        DokumentFixture::SetUp();
        m_baza = gBazaTipskihMreza;
        gBazaTipskihMreza.BrisiSve();
        for (const CKarakteristikeMreze& k : {Tip(L"Q1", 0.006), Tip(L"Q2", 0.007), Tip(L"Q3", 0.008),
                                              Tip(L"Q4", 0.009), Tip(L"R5", 0.010, 2.0, 5.0)})
            gBazaTipskihMreza.DodajNaKraj(k);
        PostaviRazmeru(50, m_metara);
        NapraviOplatuZaImport(m_oplata);
        ASSERT_FALSE(m_oplata.IsNull());
    }
    void TearDown() override
    {
        gBazaTipskihMreza = m_baza;
        DokumentFixture::TearDown();
    }

    // Plans the meshes of the areas (each with its typical mesh) in one run and commits them.
    void Uvezi(std::vector<std::pair<CPodaciOblArm, int>> const& oblasti, int autoSecenje = 0, int cikCak = 0)
    {
        OCArray<CPodaciOblArm> sve;
        for (const auto& o : oblasti)
            sve.Add(o.first);
        CTransform2d t;
        t.Skaliraj(CTacka2d(0, 0), 1 / m_metara);
        CPlanKreiranja plan;
        CMrezeUvoza uvoz(plan, m_oplata);
        ASSERT_TRUE(uvoz.Spreman());
        for (const auto& o : oblasti)
        {
            COblastZaMreze z(o.first, 0.02, o.second, 0.05);
            z.Materijalizuj(uvoz, t, m_postavljanje, autoSecenje, cikCak, 3, 4, 1, sve, tol);
        }
        CBaseManager mgr;
        ASSERT_TRUE(plan.Primeni(mgr));
    }

    std::vector<SPozicija> Pozicije() const
    {
        std::vector<SPozicija> out;
        CBaseManager mgr;
        TOtvoreno<const COplata> o{mgr, m_oplata};
        if (!o) return out;
        std::unique_ptr<AObjectIdArray> niz{o->ObjectArrayR(1)};
        for (int i = 0; niz && i < niz->BrojElemenata(); ++i)
        {
            TOtvoreno<const CPozicijaMreze> p{mgr, niz->DajId(i)};
            if (!p) continue;
            SPozicija s;
            s.broj = p->GetRedniBroj();
            s.naziv = static_cast<const wchar_t*>(p->GetNazivMreze());
            s.kolicine[0] = p->GetKolicina1();
            s.kolicine[1] = p->GetKarakteristikeMreze2() ? p->GetKolicina2() : 0;
            s.kolicine[2] = p->GetKarakteristikeMreze3() ? p->GetKolicina3() : 0;
            std::unique_ptr<AEntityIdArray> ent{p->EntityArrayR(0)};
            for (int j = 0; ent && j < ent->BrojElemenata(); ++j)
                s.mreze.push_back(ent->DajId(j));
            out.push_back(s);
        }
        return out;
    }

    // Number, name and mesh count of every position.
    std::vector<std::tuple<int, std::wstring, size_t>> Sazetak() const
    {
        std::vector<std::tuple<int, std::wstring, size_t>> out;
        for (const SPozicija& p : Pozicije())
            out.emplace_back(p.broj, p.naziv, p.mreze.size());
        return out;
    }

    CBazaTipskihMreza m_baza;
    double m_metara = 1.0;
    CTransform m_postavljanje;
    CId m_oplata;
};

using TSazetak = std::vector<std::tuple<int, std::wstring, size_t>>;
} // namespace

// Kinds on exactly the same piece make one mesh of a combination; a fourth kind finds no free
// pair and the piece gets a mesh of its own.
TEST_F(MrezeUvozaTest, KindsOnTheSamePieceCombine)
{
    Uvezi({{Oblast(), 0}, {Oblast(), 1}, {Oblast(), 2}, {Oblast(), 3}});
    EXPECT_EQ((TSazetak{{1, L"Q1+Q2+Q3", 1}, {2, L"Q4", 1}}), Sazetak());
    const std::vector<SPozicija> p = Pozicije();
    ASSERT_EQ(2u, p.size());
    EXPECT_EQ((std::vector<int>{1, 1, 1}), (std::vector<int>(p[0].kolicine, p[0].kolicine + 3)));

    // Two kinds, then the same kind twice, into another import formwork.
    NapraviOplatuZaImport(m_oplata);
    Uvezi({{Oblast(), 0}, {Oblast(), 1}, {Oblast(0, 10, 6, 14), 0}, {Oblast(0, 10, 6, 14), 0}});
    EXPECT_EQ((TSazetak{{1, L"Q1+Q2", 1}, {2, L"2Q1", 1}}), Sazetak());
}

// Separate pieces share a position only while it holds kind 1 once and nothing else; an old
// position left empty lends its number to the new one and disappears.
TEST_F(MrezeUvozaTest, SeparatePiecesShareOnlyASingleKindOnce)
{
    Uvezi({{Oblast(), 0}, {Oblast(0, 10, 6, 14), 0}, {Oblast(), 0}, {Oblast(0, 20, 6, 24), 0}});
    // The first piece's position (Q1 with two meshes) does not empty: its mesh moves out to a
    // new position "2Q1"; the third piece joins the position of Q1 once.
    EXPECT_EQ((TSazetak{{1, L"Q1", 2}, {2, L"2Q1", 1}}), Sazetak());

    NapraviOplatuZaImport(m_oplata);
    Uvezi({{Oblast(), 0}, {Oblast(), 0}, {Oblast(0, 10, 6, 14), 0}});
    EXPECT_EQ((TSazetak{{1, L"2Q1", 1}, {2, L"Q1", 1}}), Sazetak());
}

// A merge that finds a position of its new tally moves the mesh there; the emptied position's
// number is the next one given.
TEST_F(MrezeUvozaTest, AMergeIntoAnExistingPositionFreesTheNumber)
{
    Uvezi({{Oblast(), 0},
           {Oblast(), 1},
           {Oblast(0, 10, 6, 14), 0},
           {Oblast(0, 10, 6, 14), 1},
           {Oblast(0, 20, 6, 24), 2}});
    EXPECT_EQ((TSazetak{{1, L"Q1+Q2", 2}, {2, L"Q3", 1}}), Sazetak());
}

// Another sheet size never joins; another zone is another layer and never joins either.
TEST_F(MrezeUvozaTest, OtherSheetSizeOrZoneNeverJoins)
{
    CPodaciOblArm gornja = Oblast();
    gornja.m_nZona = 0;
    Uvezi({{Oblast(), 0}, {Oblast(), 4}, {gornja, 0}});
    EXPECT_EQ((TSazetak{{1, L"Q1", 2}, {2, L"R5", 1}}), Sazetak());
    const std::vector<SPozicija> p = Pozicije();
    ASSERT_EQ(2u, p.size());
    CBaseManager mgr;
    TOtvoreno<const CMreza> dole{mgr, p[0].mreze[0]}, gore{mgr, p[0].mreze[1]};
    ASSERT_TRUE(dole && gore);
    EXPECT_EQ(StandardniLejerId(eslDonjaZona), dole->layerId());
    EXPECT_EQ(StandardniLejerId(eslGornjaZona), gore->layerId());
}

// What a new mesh is given, in a drawing of centimetres placed away from the origin.
TEST_F(MrezeUvozaTest, MeshProperties)
{
    m_metara = 0.01;
    PostaviRazmeru(50, m_metara);
    m_postavljanje.Transliraj(CVektor(100, 200, 0));
    Uvezi({{Oblast(0, 0, 10, 6), 0}}, 1, 1);
    const std::vector<SPozicija> p = Pozicije();
    ASSERT_EQ(1u, p.size());
    ASSERT_EQ(1u, p[0].mreze.size());
    CBaseManager mgr;
    TOtvoreno<const CMreza> m{mgr, p[0].mreze[0]};
    ASSERT_TRUE(m);
    EXPECT_EQ(StandardniLejerId(eslDonjaZona), m->layerId());
    const CReferentnaTabla& r = m->GetRefTablaR();
    // The moved outline starts elsewhere: its first right-angled corner is (0.02, 0.02) m, where
    // the sheet lies with L along +x and B along +y; in centimetres, before the placement.
    EXPECT_NEAR(2, r.GetRefTacka().GetX(), 1e-6);
    EXPECT_NEAR(2, r.GetRefTacka().GetY(), 1e-6);
    EXPECT_NEAR(0, r.GetOrijentacija().GetX(), 1e-6);
    EXPECT_NEAR(215, r.GetOrijentacija().GetY(), 1e-6);
    EXPECT_NEAR(600, r.GetUpravan().GetX(), 1e-6);
    EXPECT_NEAR(0, r.GetUpravan().GetY(), 1e-6);
    EXPECT_EQ(CTabla::edTDD, m->GetDijagonala());
    EXPECT_EQ(1, m->GetSpecifikacija());
    EXPECT_EQ(0, m->GetObostrano());
    const CPodaciPoplocavanja& pop = m->GetPoplocavanje();
    EXPECT_EQ(1, pop.GetAutoPop());
    EXPECT_EQ(1, pop.GetCikCakPop());
    EXPECT_EQ(3, pop.GetAutoB());
    EXPECT_EQ(4, pop.GetAutoL());
    EXPECT_EQ(1, pop.GetCikCakStrana());
    EXPECT_EQ(1, pop.GetIzotropna());
    // Placed: the area lies in the drawing 100, 200 units on.
    const CGabarit& g = m->GetOblast().GetPovrsinaPO().GetGabarit();
    EXPECT_NEAR(102, g.GetMinTeme().GetX(), 1e-6);
    EXPECT_NEAR(202, g.GetMinTeme().GetY(), 1e-6);
    // Tiled, its pieces numbered.
    EXPECT_EQ(1, m->GetStanjePoplocanosti());
    ASSERT_GT(m->GetBrojTabli(), 1);
    bool numerisana = false;
    for (int k = 0; k < m->GetBrojTabli(); ++k)
        numerisana = numerisana || m->GetArrTabli()[k].GetIndexSecenja() >= 1;
    EXPECT_TRUE(numerisana);
}

// The sheets of each new mesh are numbered against its position's earlier meshes, as in the
// drawing: equal pieces share their numbers, other pieces take the next ones.
TEST_F(MrezeUvozaTest, CuttingIndicesCountThePositionsOtherMeshes)
{
    Uvezi({{Oblast(0, 0, 10, 7), 0}, {Oblast(0, 20, 10, 27), 0}, {Oblast(0, 40, 5, 47), 0}});
    const std::vector<SPozicija> p = Pozicije();
    ASSERT_EQ(1u, p.size());
    ASSERT_EQ(3u, p[0].mreze.size());
    CBaseManager mgr;
    std::vector<std::vector<int>> indeksi;
    for (const CId& id : p[0].mreze)
    {
        TOtvoreno<const CMreza> m{mgr, id};
        ASSERT_TRUE(m);
        indeksi.emplace_back();
        for (int k = 0; k < m->GetBrojTabli(); ++k)
            indeksi.back().push_back(m->GetArrTabli()[k].GetIndexSecenja());
    }
    EXPECT_EQ(indeksi[0], indeksi[1]);
    // The narrower piece's cut sheets are no piece of the others: the numbers after theirs.
    const int najveci = *std::max_element(indeksi[0].begin(), indeksi[0].end());
    ASSERT_GE(najveci, 1);
    ASSERT_FALSE(indeksi[2].empty());
    for (int k : indeksi[2])
        EXPECT_GT(k, najveci);
}

// With every mesh number used the area gets nothing, said once; earlier meshes stay.
TEST_F(MrezeUvozaTest, NoFreeMeshNumber)
{
    {
        CBaseManager mgr;
        TOtvoreno<COplata> o{mgr, m_oplata, true};
        ASSERT_TRUE(o);
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(1));
        for (int broj = 1; broj <= 499; ++broj)
        {
            auto* p = new CPozicijaMreze;
            p->SetRedniBroj(broj);
            ASSERT_FALSE(lista->DodajNovi(p, mgr).IsNull());
        }
    }
    CPodaciOblArm dvaDela = Oblast(0, 20, 6, 24);
    dvaDela.m_povrsina.DodajRupu(Pravougaonik(2.9, 20.01, 3.1, 23.99));
    for (int i = 0; i < 4; ++i)
        dvaDela.m_nizPodaciSegmenata.Add(Segment(0, i));
    Output();
    Uvezi({{Oblast(), 0}, {dvaDela, 1}});
    const std::wstring izlaz = Output();
    const std::wstring poruka = L"Nema slobodnih pozicija mreze.";
    ASSERT_NE(std::wstring::npos, izlaz.find(poruka));
    EXPECT_EQ(std::wstring::npos, izlaz.find(poruka, izlaz.find(poruka) + 1));
    const std::vector<SPozicija> p = Pozicije();
    ASSERT_EQ(500u, p.size());
    EXPECT_EQ(500, p.back().broj);
    EXPECT_EQ(L"Q1", p.back().naziv);
    EXPECT_EQ(1u, p.back().mreze.size());
}

// An area whose typical mesh is not in the base gets no meshes and one line naming it.
TEST_F(MrezeUvozaTest, ATypicalMeshOutsideTheBase)
{
    Output();
    Uvezi({{Oblast(), 7}});
    EXPECT_NE(std::wstring::npos, Output().find(L"\"Q188\""));
    gBazaTipskihMreza.BrisiSve();
    Uvezi({{Oblast(), 0}, {Oblast(), -1}});
    EXPECT_NE(std::wstring::npos, Output().find(L"\"Q188\""));
    EXPECT_TRUE(Pozicije().empty());
}
// A mesh area with one direction: the record's distribution bars when they carry a fifth of the
// given steel, else the first fitting bars of the typical meshes (a mesh's weaker direction
// first), else a copy of the given direction.
TEST_F(MrezeUvozaTest, MissingMeshDirectionIsCompleted)
{
    gBazaTipskihMreza.BrisiSve();
    for (auto [naziv, d1, s1, d2, s2] :
         {std::tuple{L"A", 0.008, 0.15, 0.006, 0.25}, std::tuple{L"B", 0.010, 0.15, 0.005, 0.25},
          std::tuple{L"C", 0.009, 0.10, 0.009, 0.10}})
    {
        CKarakteristikeMreze k(naziv, 2.15, 5.0, 0.3, 0.3);
        k.SetSipke1(d1, s1);
        k.SetSipke2(d2, s2);
        gBazaTipskihMreza.DodajNaKraj(k);
    }
    struct Case
    {
        const char* name;
        double d1, s1, d2, s2;
        double podeona, razmak;
        double ocekD1, ocekS1, ocekD2, ocekS2;
    } cases[] = {
        {"the record's bars suffice", 0.012, 0.15, 0, 0, 0.008, 0.25, 0.012, 0.15, 0.008, 0.25},
        {"direction 1 missing", 0, 0, 0.012, 0.15, 0.008, 0.25, 0.008, 0.25, 0.012, 0.15},
        // 0.2 * 0.01^2 / 0.04 = 0.0005: A falls short, B's stronger 10/150 fits
        {"the stronger direction of B", 0.010, 0.04, 0, 0, 0.008, 0.25, 0.010, 0.04, 0.010, 0.15},
        // 0.2 * 0.02^2 / 0.1 = 0.0008: only C fits
        {"the first mesh that fits", 0.020, 0.10, 0, 0, 0.008, 0.25, 0.020, 0.10, 0.009, 0.10},
        {"no mesh fits: a copy", 0.025, 0.10, 0, 0, 0.008, 0.25, 0.025, 0.10, 0.025, 0.10},
        {"both given", 0.012, 0.15, 0.010, 0.20, 0.008, 0.25, 0.012, 0.15, 0.010, 0.20},
        {"no distribution bars", 0.012, 0.15, 0, 0, 0.0, 0.25, 0.012, 0.15, 0, 0},
        {"no distribution spacing", 0.012, 0.15, 0, 0, 0.008, -0.25, 0.012, 0.15, 0, 0},
        // a given spacing not above 0 carries no steel: the record's bars, finite
        {"spacing 0", 0.025, 0.0, 0, 0, 0.008, 0.25, 0.025, 0.0, 0.008, 0.25},
        {"negative spacing", 0.025, -0.1, 0, 0, 0.008, 0.25, 0.025, -0.1, 0.008, 0.25},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPodaciZaImport uvoz;
        uvoz.m_dPrecnikPodeone = c.podeona;
        uvoz.m_dRazmakPodeone = c.razmak;
        CPodaciOblArm o;
        o.PostaviArmaturuPravca1(c.d1, c.s1);
        o.PostaviArmaturuPravca2(c.d2, c.s2);
        uvoz.DopuniPodeonuMreze(o);
        EXPECT_DOUBLE_EQ(c.ocekD1, o.m_dPrecnik1);
        EXPECT_DOUBLE_EQ(c.ocekS1, o.m_dRazmak1);
        EXPECT_DOUBLE_EQ(c.ocekD2, o.m_dPrecnik2);
        EXPECT_DOUBLE_EQ(c.ocekS2, o.m_dRazmak2);
    }
}
} // namespace OblastZaMrezeTests
