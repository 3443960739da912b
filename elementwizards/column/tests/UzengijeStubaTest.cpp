// The hoops of circular columns and the cross ties planned into the column table: their
// positions, representatives, specifiers and series labels, the counts they schedule by columns
// and by levels, and the positions two equal bars share.
#include "elementwizards/column/EtazniStub.h"
#include "elementwizards/column/StubMaterijalizator.h"
#include "elementwizards/column/StubPP.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "elementwizards/framework/tests/OplateUCrtezu.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Specifikator.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Tacka.h"
#include "host/AcDbText.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbSymbolTable.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/KonfigListaStilaKote_SerijaUPoduznomPreseku.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace UzengijeStubaTests
{
namespace
{
class UzengijeStubaTest : public CCrtezSaLokalnimFolderomTest
{
protected:
    void SetUp() override
    {
        CCrtezSaLokalnimFolderomTest::SetUp();
        Crtez(0.01);
        m_etaza.PostaviIzPropisa();
        Presek(7, 0.5, 8);
        m_etaza.m_dZastitniSloj = 0.03;
    }
    void TearDown() override
    {
        m_m.reset();
        CCrtezSaLokalnimFolderomTest::TearDown();
    }
    // A drawing of m metres per unit at scale 50, its formwork and a fresh context.
    void Crtez(double m)
    {
        m_dM = m;
        PostaviRazmeruCrteza(50, m);
        PostaviOplate({});
        m_wizard.m_idOplata = CId();
        ASSERT_TRUE(m_wizard.NadjiIliNapraviOplatu(L"S1", 1));
        m_m = std::make_unique<CStubMaterijalizator>(&m_wizard);
        m_m->m_dFaktor = 50 / m;
        m_m->m_dRazmera = 50;
        m_m->m_dMetaraPoJedinici = m;
        m_m->m_dT = 0.0025 * 50 / m;
    }
    void Presek(int tip, double hc, double bc)
    {
        m_etaza.m_pPresek.reset(gfnNapraviStubPP(tip));
        m_etaza.m_pPresek->m_dHc = hc;
        m_etaza.m_pPresek->m_dBc = bc;
    }
    void Obruc(STabelaStuba& t, bool temelj = false, int q = 1, double od = 0, double doNivoa = 3)
    {
        m_m->MaterijalizujKruznuUzengiju(od, doNivoa, m_etaza, CTacka2d(0, 0), CId(), m_c, 100, temelj, q, t);
    }
    void Veza(STabelaStuba& t, int n = 10, int nA = 0, int nB = 0, int q = 1)
    {
        m_m->MaterijalizujSArmaturu(3, CId(), m_etaza, CTacka2d(0, 0), m_c, 100, n, nA, nB, q, t);
    }
    static const CReprezent* Reprezent(const STabelaStuba& t, int i)
    {
        return dynamic_cast<const CReprezent*>(t.plan.Entitet(i));
    }
    static void Upisi(STabelaStuba& t)
    {
        CBaseManager mgr(nullptr, etlLevel3);
        ASSERT_TRUE(UpisiTabeluStubova(mgr, t));
        mgr.commit(true);
    }
    // The positions of the current formwork after the table was written.
    static std::vector<CId> Pozicije()
    {
        CBaseManager mgr;
        TOtvoreno<const COplata> oplata(mgr, TekucaOplata());
        std::vector<CId> ids;
        std::unique_ptr<AObjectIdArray> niz(oplata ? oplata->ObjectArrayR(0) : nullptr);
        for (int i = 0; niz && i < niz->BrojElemenata(); ++i)
            ids.push_back(niz->DajId(i));
        return ids;
    }

    double m_dM = 0.01;
    const CTacka m_c = CTacka(100, -100, 0);
    CWizardStub m_wizard;
    CEtazniStub m_etaza;
    std::unique_ptr<CStubMaterijalizator> m_m;
};

// Hc 0.5, cover 0.03: r = 0.22 m; a stirrup of 10 mm laps 100 * 0.01 * 0.22 = 0.22 m.
TEST_F(UzengijeStubaTest, AHoopSchedulesTheSameLengthInMetresInEveryDrawingUnit)
{
    double ds = 0, d = 0;
    m_m->DajPrecnikeOblikovanja(m_etaza, ds, d);
    ASSERT_GT(ds, 0);
    ASSERT_GT(d, 0);
    const double r = 0.22, duzina = 2 * M_PI * r + 100 * ds * r;
    for (const double m : {0.01, 0.001, 1.0})
    {
        SCOPED_TRACE(m);
        Crtez(m);
        STabelaStuba t;
        Obruc(t);
        ASSERT_EQ(1, t.plan.BrojPozicija());
        const APozicijaSipke* p = t.plan.Pozicija(0);
        EXPECT_EQ(1, p->GetUzengija());
        EXPECT_EQ(1, p->GetTipKuke(1));
        EXPECT_EQ(1, p->GetTipKuke(2));
        CTacka centar, tacka;
        double preklop = 0;
        CVektor normala;
        p->GetGeometrijuSipke().GetKrug(centar, tacka, preklop, normala);
        EXPECT_NEAR(0, CTacka::OdstojanjeTacaka(centar, CTacka(0, 0, 0)), 1e-9);
        EXPECT_NEAR(0, CTacka::OdstojanjeTacaka(tacka, CTacka(r / m, 0, 0)), 1e-9);
        EXPECT_NEAR(1, normala.GetZ(), 1e-12);
        EXPECT_NEAR(100 * ds * r, preklop * m, 1e-9);
        EXPECT_NEAR(duzina, p->GetGeometrijuSipke().Duzina() * m, 1e-9);
    }
}

// Built at bar scale and scaled back: the hoop lies on the sketch at C with the radius to the
// cover, its lap half the position's share of the radius.
TEST_F(UzengijeStubaTest, TheHoopsRepresentativeLiesOnTheSketch)
{
    double ds = 0, d = 0;
    m_m->DajPrecnikeOblikovanja(m_etaza, ds, d);
    for (const double procenat : {100.0, 25.0})
    {
        SCOPED_TRACE(procenat);
        m_wizard.m_podesavanja.m_dProcenatSkaliranjaSipki = procenat;
        STabelaStuba t;
        Obruc(t);
        ASSERT_EQ(1, t.plan.BrojEntiteta());
        const CReprezent* r = Reprezent(t, 0);
        ASSERT_TRUE(r);
        CTacka centar, tacka;
        double preklop = 0;
        CVektor normala;
        r->GetGeometrijuSipke().GetKrug(centar, tacka, preklop, normala);
        const double rho = 0.5 * 100 / 2 - 0.03 / m_dM;
        EXPECT_NEAR(0, CTacka::OdstojanjeTacaka(centar, m_c), 1e-9);
        EXPECT_NEAR(0, CTacka::OdstojanjeTacaka(tacka, CTacka(100, -100 - rho, 0)), 1e-9);
        EXPECT_NEAR(0.5 * 100 * ds * rho, preklop, 1e-9);
        EXPECT_EQ(1, r->GetSpecifikacija());
        EXPECT_EQ(1, r->GetTipKuke(1));
        EXPECT_EQ(1, r->GetTipKuke(2));
    }
}

// n per column by columns, n * q by levels; the label always n * q. The foundation row: one
// spacing e over the footing's depth; a storey: eA, e, eB, 0 for a zone it has not.
TEST_F(UzengijeStubaTest, HoopCountsSpacingsAndQuantities)
{
    m_etaza.m_dHt = 0.5;
    m_etaza.m_dZastitniSloj = 0.05;
    m_etaza.m_dRazmak = 0.1;
    const struct
    {
        bool temelj;
        double hA, hB;
        int grupisanje, q, komada, oznaka;
        std::vector<double> razmaci;
    } slucajevi[] = {
        // Ht - c = 0.45 at 0.1: 5 intervals, 6 bars.
        {true, 0, 0, 0, 3, 6, 18, {0.1}},
        {true, 0, 0, 1, 3, 18, 18, {0.1}},
        // 3.0 at 0.1: 31 bars.
        {false, 0, 0, 0, 2, 31, 62, {0, 0.1, 0}},
        {false, 0, 0, 1, 2, 62, 62, {0, 0.1, 0}},
        // Zone B 0.6 at 0.05: 13; the middle 2.4 at 0.1: 25 less the shared end.
        {false, 0, 0.6, 0, 1, 37, 37, {0, 0.1, 0.05}},
        {false, 0.6, 0.6, 1, 1, 13 + 17 + 13, 13 + 17 + 13, {0.05, 0.1, 0.05}},
    };
    m_etaza.m_dRazmakA = 0.05;
    m_etaza.m_dRazmakB = 0.05;
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.temelj << " " << c.hA << " " << c.hB << " " << c.grupisanje);
        m_etaza.m_dVisinaA = c.hA;
        m_etaza.m_dVisinaB = c.hB;
        m_wizard.m_podesavanja.m_nGrupisanjeOplata = c.grupisanje;
        STabelaStuba t;
        // The foundation row's distribution length is the depth the caller passes.
        Obruc(t, c.temelj, c.q, c.temelj ? -0.5 : 0, c.temelj ? 0 : 3);
        ASSERT_EQ(1, t.plan.BrojEntiteta());
        EXPECT_EQ(c.komada, Reprezent(t, 0)->GetKolicina());
        ASSERT_EQ(1u, t.oznake.size());
        const SOznakaStuba& o = t.oznake[0];
        EXPECT_TRUE(o.serija);
        EXPECT_EQ(c.oznaka, o.brojKomada);
        EXPECT_EQ(c.razmaci, o.razmaci);
        EXPECT_NEAR(c.temelj ? 0.5 : 3.0, o.duzinaSerije, 1e-12);
        const double W = 0.17 * m_m->m_dFaktor, H = 0.04 * m_m->m_dFaktor, T = m_m->m_dT;
        EXPECT_NEAR(0.64 * W, o.tacka1.GetX(), 1e-9);
        EXPECT_NEAR(-0.9 * H + 2.4 * T, o.tacka1.GetY(), 1e-9);
        EXPECT_NEAR(-0.9 * H + T, o.tacka2.GetY(), 1e-9);
    }
}

// Two storeys of equal hoops: one position, the second's representative and label on it, both
// labels with its number once written; the specifiers show each its representative.
TEST_F(UzengijeStubaTest, EqualHoopsShareOnePositionAndItsNumber)
{
    STabelaStuba t;
    Obruc(t, false, 1, 0, 3);
    Obruc(t, false, 1, 3, 6);
    ASSERT_EQ(1, t.plan.BrojPozicija());
    EXPECT_EQ(2, t.plan.BrojEntiteta());
    ASSERT_EQ(2u, t.oznake.size());
    EXPECT_EQ(t.oznake[0].planirana, t.oznake[1].planirana);
    ASSERT_EQ(2u, t.specifikatori.size());
    EXPECT_EQ(0, t.specifikatori[0].entitet);
    EXPECT_EQ(1, t.specifikatori[1].entitet);
    Upisi(t);
    ASSERT_EQ(1u, Pozicije().size());

    // A second table finds the drawing's position and labels with its number.
    STabelaStuba u;
    Obruc(u);
    EXPECT_EQ(0, u.plan.BrojPozicija());
    ASSERT_EQ(1u, u.oznake.size());
    CBaseManager mgr;
    TOtvoreno<const APozicijaSipke> p(mgr, Pozicije()[0]);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->GetRedniBroj(), u.oznake[0].broj);
}

// The hoop's drawing fits 0.8 H less the label room, or 0.06 W when that is smaller; the
// specifier stands 0.55 W right of P.
TEST_F(UzengijeStubaTest, TheHoopsSpecifierFitsItsCell)
{
    const double W = 0.17 * m_m->m_dFaktor, H = 0.04 * m_m->m_dFaktor, T = m_m->m_dT;
    const double Q = 0.44 / m_dM, V = H - (0.1 * H + 2 * 1.4 * T);
    for (const double w : {0.17, 0.5})
    {
        SCOPED_TRACE(w);
        m_wizard.m_podesavanja.m_dSirinaTabele = w;
        const double Wc = w * m_m->m_dFaktor;
        STabelaStuba t;
        Obruc(t);
        ASSERT_EQ(1u, t.specifikatori.size());
        const CTransform& tr = t.specifikatori[0].transform;
        CTacka o(0, 0, 0), x(1, 0, 0);
        o.Transformisi(tr);
        x.Transformisi(tr);
        EXPECT_NEAR(std::min(V / Q, 0.06 * Wc / Q), x.GetX() - o.GetX(), 1e-12);
        EXPECT_NEAR(0.55 * Wc, o.GetX(), 1e-9);
        EXPECT_NEAR(-V / 2 - 1.4 * T, o.GetY(), 1e-9);
    }
    (void)W;

    // No room in the row: no specifier, said so, the hoop itself still made.
    m_wizard.m_podesavanja.m_dSirinaTabele = 0.17;
    m_wizard.m_podesavanja.m_dVisinaTabele = 0.001;
    STabelaStuba t;
    Obruc(t);
    EXPECT_TRUE(t.specifikatori.empty());
    EXPECT_EQ(1u, t.izvestaj.size());
    EXPECT_EQ(1, t.plan.BrojEntiteta());
}

TEST_F(UzengijeStubaTest, NoTieWithoutTheFlagNotEvenAPosition)
{
    Presek(1, 0.6, 0.3);
    m_etaza.m_pPresek->m_bSArmatura = false;
    STabelaStuba t;
    Veza(t);
    EXPECT_EQ(0, t.plan.BrojPozicija());
    EXPECT_EQ(0, t.plan.BrojEntiteta());
    EXPECT_TRUE(t.oznake.empty());
    EXPECT_TRUE(t.specifikatori.empty());
    EXPECT_TRUE(t.izvestaj.empty());
}

// The position holds the canonical bar and the way back to the one across the section; the
// representative runs across the sketch one bar diameter beside the middle.
TEST_F(UzengijeStubaTest, TheTiesPositionIsCanonicalWithItsCreatorTransform)
{
    Presek(1, 0.6, 0.3);
    double ds = 0, d = 0;
    m_m->DajPrecnikeOblikovanja(m_etaza, ds, d);
    STabelaStuba t;
    Veza(t, 10, 0, 0, 3);
    ASSERT_EQ(1, t.plan.BrojPozicija());
    const APozicijaSipke* p = t.plan.Pozicija(0);
    EXPECT_EQ(1, p->GetUzengija());
    const double tt = (0.3 - 0.06) / m_dM / 2;
    CTransform K;
    p->GetGeometrijuSipke().GetTransformacijuUkanonskiPolozaj(K, CToler::gDefltTol);
    EXPECT_TRUE(K.IsEqual(CTransform(), CToler::gDefltTol));
    CGeometrijaSipke nazad = p->GetGeometrijuSipke();
    nazad.Transformisi(p->GetStvoriteljskuTr());
    const CPoliLinija3d& poli = nazad.GetPoliLinija3d();
    ASSERT_EQ(1, poli.BrojSegmenata());
    const CTacka a = poli.GetCvor(0), b = poli.GetCvor(1);
    EXPECT_NEAR(0, a.GetX(), 1e-9);
    EXPECT_NEAR(0, b.GetX(), 1e-9);
    EXPECT_NEAR(2 * tt, std::fabs(b.GetY() - a.GetY()), 1e-9);
    EXPECT_NEAR(0, a.GetY() + b.GetY(), 1e-9);

    ASSERT_EQ(1, t.plan.BrojEntiteta());
    const CReprezent* r = Reprezent(t, 0);
    ASSERT_TRUE(r);
    EXPECT_EQ(10, r->GetKolicina());
    const CPoliLinija3d rp = r->GetGeometrijuSipke().GetPoliLinija3d();
    const double beta = 0.3 * 100 / 2 - 0.03 / m_dM;
    EXPECT_NEAR(100 + d / m_dM, rp.GetCvor(0).GetX(), 1e-9);
    EXPECT_NEAR(-100 - beta, rp.GetCvor(0).GetY(), 1e-9);
    EXPECT_NEAR(-100 + beta, rp.GetCvor(1).GetY(), 1e-9);
    ASSERT_EQ(1u, t.oznake.size());
    EXPECT_EQ(30, t.oznake[0].brojKomada);
    EXPECT_EQ(3.0, t.oznake[0].duzinaSerije);
}

// The width limit of the tie's drawing: 0.1 W in a type 2 row, 0.07 W in a type 5 row; labels
// 0.93 H down.
TEST_F(UzengijeStubaTest, TheTiesSpecifierWidthLimitByType)
{
    m_wizard.m_podesavanja.m_dVisinaTabele = 0.2;
    const double W = 0.17 * m_m->m_dFaktor, H = 0.2 * m_m->m_dFaktor, T = m_m->m_dT, L = 1.4 * T;
    const double hc = 0.6, bc = 0.3;
    const double sirina = (hc - 0.06) / m_dM, visina = (bc - 0.06) / m_dM;
    const double O = (H - (6 * L + 0.1 * H)) / visina;
    const struct
    {
        int tip;
        double f;
    } tipovi[] = {{1, 0.1}, {4, 0.07}};
    for (const auto& c : tipovi)
    {
        SCOPED_TRACE(c.tip);
        Presek(c.tip, hc, bc);
        STabelaStuba t;
        Veza(t, 10, 2, 3);
        ASSERT_EQ(1u, t.specifikatori.size());
        const double I = W * c.f / sirina;
        ASSERT_LT(I, O);
        // The canonical bar's middle is the middle across the section.
        const CPoliLinija3d kanonska = t.plan.Pozicija(0)->GetGeometrijuSipke().GetPoliLinija3d();
        const CTacka a = kanonska.GetCvor(0), b = kanonska.GetCvor(1);
        CTacka o((a.GetX() + b.GetX()) / 2, (a.GetY() + b.GetY()) / 2, 0), y = o;
        y.SetX(y.GetX() + 1);
        o.Transformisi(t.specifikatori[0].transform);
        y.Transformisi(t.specifikatori[0].transform);
        EXPECT_NEAR(I, CTacka::OdstojanjeTacaka(o, y), 1e-12);
        EXPECT_NEAR(0.63 * W, o.GetX(), 1e-9);
        EXPECT_NEAR(-(H - (4.5 * L + 0.1 * H)) / 2, o.GetY(), 1e-9);
        ASSERT_EQ(1u, t.oznake.size());
        EXPECT_NEAR(0.64 * W, t.oznake[0].tacka1.GetX(), 1e-9);
        EXPECT_NEAR(-0.93 * H + 2.4 * T, t.oznake[0].tacka1.GetY(), 1e-9);
        EXPECT_NEAR(-0.93 * H + T, t.oznake[0].tacka2.GetY(), 1e-9);
        EXPECT_EQ((std::vector<double>{m_etaza.m_dRazmakA, m_etaza.m_dRazmak, m_etaza.m_dRazmakB}),
                  t.oznake[0].razmaci);
    }
}

// Written: the hoop's and the tie's positions in the formwork, the specifiers in model space and
// two label lines each, the templates filled with the series' numbers.
TEST_F(UzengijeStubaTest, HoopAndTieWrittenWithSpecifiersAndLabels)
{
    STabelaStuba t;
    Obruc(t);
    Presek(1, 0.6, 0.3);
    Veza(t);
    Upisi(t);
    EXPECT_EQ(2u, Pozicije().size());
    int specifikatora = 0, tekstova = 0;
    std::wstring sve;
    ZaSvakiEntitetModela(m_db,
                         [&](AcDbEntity* e)
                         {
                             if (dynamic_cast<CSpecifikator*>(e)) ++specifikatora;
                             if (auto* tekst = AcDbText::cast(e))
                             {
                                 ++tekstova;
                                 sve += tekst->textString();
                                 sve += L"|";
                             }
                         });
    EXPECT_EQ(2, specifikatora);
    EXPECT_EQ(4, tekstova);
    // The hoop's 31 bars over 3.0 m and the tie's 10, the stirrup steel, the spacing in the
    // drawing's unit; the second templates are empty.
    EXPECT_EQ(L"31B500BU%%c8/10 cm||10B500BU%%c8/10 cm||", sve);
}
} // namespace
} // namespace UzengijeStubaTests

namespace UzengijeStubaTests
{
namespace
{
using FCelija = void (CStubMaterijalizator::*)(double, double, const CEtazniStub&, CTacka2d, const CId&,
                                               const CTacka&, double, bool, int, STabelaStuba&);

// The cell of each section class, by type number.
FCelija Celija(int tip)
{
    switch (tip)
    {
    case 0:
        return &CStubMaterijalizator::MaterijalizujUzengijeTip1;
    case 1:
        return &CStubMaterijalizator::MaterijalizujUzengijeTip2;
    case 2:
    case 3:
        return &CStubMaterijalizator::MaterijalizujUzengijeTip34;
    case 4:
        return &CStubMaterijalizator::MaterijalizujUzengijeTip5;
    default:
        return &CStubMaterijalizator::MaterijalizujUzengijeTip67;
    }
}

// The lower left and upper right corners of a polyline's box.
std::pair<CTacka, CTacka> Okvir(const CPoliLinija3d& p)
{
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (int i = 0; i <= p.BrojSegmenata(); ++i)
    {
        const CTacka c = p.GetCvor(i);
        x0 = std::min(x0, c.GetX());
        x1 = std::max(x1, c.GetX());
        y0 = std::min(y0, c.GetY());
        y1 = std::max(y1, c.GetY());
    }
    return {CTacka(x0, y0, 0), CTacka(x1, y1, 0)};
}

// A specifier of a position's bar: where it puts the middle of the stored shape, and its scale.
struct SSpecifikatorProba
{
    CTransform tr;
    const APozicijaSipke* p;

    CTacka Sredina() const
    {
        const auto [od, doTacke] = Okvir(p->GetGeometrijuSipke().GetPoliLinija3d());
        CTacka s((od.GetX() + doTacke.GetX()) / 2, (od.GetY() + doTacke.GetY()) / 2, 0);
        s.Transformisi(tr);
        return s;
    }
    double Skala() const
    {
        CTacka a(0, 0, 0), b(1, 0, 0);
        a.Transformisi(tr);
        b.Transformisi(tr);
        return CTacka::OdstojanjeTacaka(a, b);
    }
};

class UzengijeCelijeTest : public UzengijeStubaTest
{
protected:
    void Celija(int tip, STabelaStuba& t, int q = 1, bool temelj = false, double a = 0, double b = 3)
    {
        (m_m.get()->*UzengijeStubaTests::Celija(tip))(a, b, m_etaza, CTacka2d(0, 0), CId(), m_c, 100, temelj,
                                                      q, t);
    }
    // The extents along x and y of a polyline.
    static std::pair<double, double> Mere(const CPoliLinija3d& p)
    {
        const auto [od, doTacke] = Okvir(p);
        return {doTacke.GetX() - od.GetX(), doTacke.GetY() - od.GetY()};
    }
};

// Hc 0.6, Bc 0.4, cover 0.03, sketch 100 units per metre: the stirrup as stored (back through
// its creator transform) and as drawn on the sketch, inset by the cover in drawing units; the
// representatives count n by columns and n x q by levels, one or two of them.
TEST_F(UzengijeCelijeTest, TheStirrupOfEveryTypeAtRealSizeAndOnTheSketch)
{
    double ds = 0, dm = 0;
    m_m->DajPrecnikeOblikovanja(m_etaza, ds, dm);
    const double hc = 0.6, bc = 0.4, c = 0.03, m = m_dM;
    const double sx = (hc - 2 * c) / m, sy = (bc - 2 * c) / m;
    const double E = hc / 2 * 100 - c / m, V = bc / 2 * 100 - c / m;
    const struct
    {
        int tip;
        int reprezenata;
        double sirina, visina;
        // The sketch outline of the first representative: its extents.
        double skicaX, skicaY;
    } tipovi[] = {
        {0, 1, sx, sy, 2 * E, 2 * V},
        {1, 1, sx, sy, 2 * E, 2 * V},
        {2, 2, ((hc - 2 * c - 2 * ds - dm) * 2 / 3 + dm) / m, sy,
         E + (dm / 2 + ds) / m + (E - (dm / 2 + ds) / m) / 3, 2 * V},
        {3, 2, ((hc - 2 * c - 2 * ds - dm) * 2 / 3 + dm) / m, sy,
         E + (dm / 2 + ds) / m + (E - (dm / 2 + ds) / m) / 3, 2 * V},
        {4, 2, ((hc - 2 * c - 2 * ds - dm) * 3 / 4 + dm) / m, sy,
         E + (dm / 2 + ds) / m + (E - (dm / 2 + ds) / m) / 2, 2 * V},
        {5, 2, sy, sx, 2 * V, 2 * E},
        {6, 2, sy, sx, 2 * V, 2 * E},
    };
    for (const auto& c : tipovi)
        for (const int grupisanje : {0, 1})
        {
            SCOPED_TRACE(testing::Message() << "type " << c.tip << " grouping " << grupisanje);
            Presek(c.tip, hc, bc);
            m_etaza.m_pPresek->m_bSArmatura = false;
            m_wizard.m_podesavanja.m_nGrupisanjeOplata = grupisanje;
            STabelaStuba t;
            Celija(c.tip, t, 3);
            ASSERT_EQ(1, t.plan.BrojPozicija());
            const APozicijaSipke* p = t.plan.Pozicija(0);
            EXPECT_EQ(1, p->GetUzengija());
            CGeometrijaSipke g = p->GetGeometrijuSipke();
            g.Transformisi(p->GetStvoriteljskuTr());
            const auto [w, h] = Mere(g.GetPoliLinija3d());
            EXPECT_NEAR(c.sirina, w, 1e-9);
            EXPECT_NEAR(c.visina, h, 1e-9);
            ASSERT_EQ(c.reprezenata, t.plan.BrojEntiteta());
            const auto [rw, rh] = Mere(Reprezent(t, 0)->GetGeometrijuSipke().GetPoliLinija3d());
            EXPECT_NEAR(c.skicaX, rw, 1e-9);
            EXPECT_NEAR(c.skicaY, rh, 1e-9);
            // 3.0 m at 0.1: 31 stirrups.
            for (int i = 0; i < c.reprezenata; ++i)
                EXPECT_EQ(grupisanje ? 93 : 31, Reprezent(t, i)->GetKolicina());
            ASSERT_EQ(1u, t.oznake.size());
            EXPECT_EQ(93, t.oznake[0].brojKomada);
            EXPECT_EQ((std::vector<double>{0, m_etaza.m_dRazmak, 0}), t.oznake[0].razmaci);
            EXPECT_EQ(c.reprezenata, static_cast<int>(t.specifikatori.size()));
        }
}

// Type 2 with its ties: the stirrup's specifier shrinks (6 L) and moves to 0.52 W, its labels
// go up by 2 L above the ties' labels; the ties' position is made too.
TEST_F(UzengijeCelijeTest, TiesMoveTheStirrupsSpecifierAndLabels)
{
    Presek(1, 0.6, 0.4);
    const double W = 0.17 * m_m->m_dFaktor, H = 0.04 * m_m->m_dFaktor, L = 1.4 * m_m->m_dT;
    const double sx = 0.54 / m_dM, sy = 0.34 / m_dM, y0 = -0.9 * H + m_m->m_dT;
    const struct
    {
        bool veze;
        int pozicija;
        double f, x, yf, gore;
    } slucajevi[] = {{false, 1, 4, 0.54, 2.5, 0}, {true, 2, 6, 0.52, 4.5, 2}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.veze);
        m_etaza.m_pPresek->m_bSArmatura = c.veze;
        STabelaStuba t;
        Celija(1, t);
        EXPECT_EQ(c.pozicija, t.plan.BrojPozicija());
        ASSERT_FALSE(t.specifikatori.empty());
        const SSpecifikatorProba s{t.specifikatori[0].transform, t.plan.Pozicija(0)};
        const double k = std::min((H - (c.f * L + 0.1 * H)) / sy, 0.1 * W / sx);
        EXPECT_NEAR(k, s.Skala(), 1e-12);
        const CTacka o = s.Sredina();
        EXPECT_NEAR(c.x * W, o.GetX(), 1e-9);
        EXPECT_NEAR(-(H - (c.yf * L + 0.1 * H)) / 2, o.GetY(), 1e-9);
        EXPECT_NEAR(y0 + (1 + c.gore) * L, t.oznake[0].tacka1.GetY(), 1e-9);
        EXPECT_NEAR(y0 + c.gore * L, t.oznake[0].tacka2.GetY(), 1e-9);
    }
}
} // namespace
} // namespace UzengijeStubaTests

namespace UzengijeStubaTests
{
namespace
{
// An L section: the first specifier shows the vertical leg's stirrup (the creator transform),
// the second the stored shape as it is, both of the same scale in the same height.
TEST_F(UzengijeCelijeTest, TheSecondSpecifierOfAnLSectionShowsTheStoredShape)
{
    Presek(5, 0.6, 0.25);
    STabelaStuba t;
    Celija(5, t);
    ASSERT_EQ(2u, t.specifikatori.size());
    EXPECT_EQ(0, t.specifikatori[0].entitet);
    EXPECT_EQ(1, t.specifikatori[1].entitet);
    const double W = 0.17 * m_m->m_dFaktor, H = 0.04 * m_m->m_dFaktor, L = 1.4 * m_m->m_dT;
    const double sx = 0.54 / m_dM, k = std::min((H - (4 * L + 0.12 * H)) / sx, 0.06 * W / sx);
    const double y = -(H - (2.5 * L + 0.12 * H)) / 2;
    const APozicijaSipke* p = t.plan.Pozicija(0);
    const SSpecifikatorProba s{t.specifikatori[0].transform, p};
    EXPECT_NEAR(k, s.Skala(), 1e-12);
    EXPECT_NEAR(0.5 * W, s.Sredina().GetX(), 1e-9);
    EXPECT_NEAR(y, s.Sredina().GetY(), 1e-9);
    CTransform samo;
    samo.Skaliraj(CTacka(0, 0, 0), k);
    samo.Transliraj(CVektor(0.57 * W, y, 0));
    EXPECT_TRUE(t.specifikatori[1].transform.IsEqual(samo, CToler::gDefltTol));
    EXPECT_FALSE(t.specifikatori[0].transform.IsEqual(samo, CToler::gDefltTol));
}

// Two storeys of the same stirrup share the position; the next table finds it in the drawing and
// labels with its number. A cover that leaves no room gives no specifier, said so.
TEST_F(UzengijeCelijeTest, EqualStirrupsShareAPositionAndNoRoomGivesNoSpecifier)
{
    Presek(0, 0.5, 0.4);
    STabelaStuba t;
    Celija(0, t, 1, false, 0, 3);
    Celija(0, t, 1, false, 3, 6);
    EXPECT_EQ(1, t.plan.BrojPozicija());
    EXPECT_EQ(2, t.plan.BrojEntiteta());
    ASSERT_EQ(2u, t.oznake.size());
    EXPECT_EQ(t.oznake[0].planirana, t.oznake[1].planirana);
    Upisi(t);
    ASSERT_EQ(1u, Pozicije().size());
    STabelaStuba u;
    Celija(0, u);
    EXPECT_EQ(0, u.plan.BrojPozicija());
    ASSERT_EQ(1u, u.oznake.size());
    CBaseManager mgr;
    TOtvoreno<const APozicijaSipke> p(mgr, Pozicije()[0]);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->GetRedniBroj(), u.oznake[0].broj);

    // A cover of half the section: no stirrup at all, said so. Deeper still the outline turns
    // over (nothing of the record is checked) but leaves no room for its drawing in the cell.
    for (const double c : {0.25, 0.3})
    {
        SCOPED_TRACE(c);
        m_etaza.m_dZastitniSloj = c;
        STabelaStuba v;
        Celija(0, v);
        EXPECT_EQ(c < 0.3 ? 0 : 1, v.plan.BrojPozicija());
        EXPECT_EQ(c < 0.3 ? 0u : 1u, v.oznake.size());
        EXPECT_TRUE(v.specifikatori.empty());
        EXPECT_EQ(1u, v.izvestaj.size());
    }
}

// The foundation row: the stirrups over Ht less the cover at e, the label over the footing.
TEST_F(UzengijeCelijeTest, TheFoundationRowsStirrups)
{
    Presek(0, 0.5, 0.4);
    m_etaza.m_dHt = 0.5;
    m_etaza.m_dZastitniSloj = 0.05;
    m_etaza.m_dRazmak = 0.1;
    STabelaStuba t;
    Celija(0, t, 2, true, -0.5, 0);
    ASSERT_EQ(1, t.plan.BrojEntiteta());
    EXPECT_EQ(6, Reprezent(t, 0)->GetKolicina());
    ASSERT_EQ(1u, t.oznake.size());
    EXPECT_EQ(12, t.oznake[0].brojKomada);
    EXPECT_NEAR(0.5, t.oznake[0].duzinaSerije, 1e-12);
}
} // namespace
} // namespace UzengijeStubaTests

namespace UzengijeStubaTests
{
namespace
{
// The stirrup label's length and spacing formats come from the drawing's default series style
// of its list (class 2, subclass 0); a default name the list lacks takes the list's first style.
TEST_F(UzengijeCelijeTest, TheStirrupLabelTakesTheFormatsOfTheDefaultSeriesStyle)
{
    const int klasa = static_cast<int>(EKlasaStilaKotiranja::SerijaUPoduznomPreseku);
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        auto* lista =
            dynamic_cast<CKonfigListaStilaKote_SerijaUPoduznomPreseku*>(d->GetStilKoteW().ConfigListW(klasa));
        ASSERT_TRUE(lista);
        ASSERT_TRUE(lista->RemoveAll());
        for (const auto& [ime, decimala] : {std::pair{L"Prva", 3}, std::pair{L"Druga", 4}})
        {
            ASSERT_TRUE(lista->Add(-1));
            const int i = lista->Count() - 1;
            ASSERT_TRUE(lista->SetName(i, ime));
            lista->DataSetW(i).m_formatDuzine.m_iBrojDecimala = decimala;
            lista->DataSetW(i).m_formatRazmaka.m_iBrojDecimala = decimala + 1;
        }
        mgr.closeobj(d);
    }
    CDefaultStilKoteEntiteta& podrazumevani = CDefaultStilKoteEntiteta::Objekat();
    const auto razred = static_cast<EPodRazredStilaKotiranja>(0);
    const CString staro = podrazumevani.Daj(EKlasaStilaKotiranja::SerijaUPoduznomPreseku, razred);
    Presek(0, 0.6, 0.4);
    for (const auto& [ime, decimala] : {std::pair{L"Druga", 4}, std::pair{L"Prva", 3}, std::pair{L"Nema", 3}})
    {
        SCOPED_TRACE(ime);
        podrazumevani.Postavi(EKlasaStilaKotiranja::SerijaUPoduznomPreseku, ime, razred);
        STabelaStuba t;
        Celija(0, t);
        ASSERT_EQ(1u, t.oznake.size());
        EXPECT_EQ(decimala, t.oznake[0].formatDuzine.m_iBrojDecimala);
        EXPECT_EQ(decimala + 1, t.oznake[0].formatRazmaka.m_iBrojDecimala);
    }
    podrazumevani.Postavi(EKlasaStilaKotiranja::SerijaUPoduznomPreseku, staro, razred);
}

// Written to the drawing, the specifiers of every stirrup cell (each section class, with and
// without ties, the hoop) show the stirrup's shape, scaled to the cell, and lie inside it:
// x from 0.44 W to 0.66 W, y from the row's top down by H; none writes a text.
TEST_F(UzengijeCelijeTest, TheStirrupCellsSpecifiersShowTheShapeInsideTheCell)
{
    const double W = 0.17 * m_m->m_dFaktor, H = 0.04 * m_m->m_dFaktor;
    const struct
    {
        int tip; // -1: the hoop of a circular section
        bool veze;
        int specifikatora;
    } slucajevi[] = {{0, false, 1}, {1, false, 1}, {1, true, 2},  {2, false, 2}, {3, false, 2},
                     {4, false, 2}, {4, true, 3},  {5, false, 2}, {6, false, 2}, {-1, false, 1}};
    // The specifiers of the cases before.
    std::set<AcDbObjectId> vidjeni;
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.tip << (c.veze ? " with ties" : ""));
        STabelaStuba t;
        if (c.tip < 0)
        {
            Presek(7, 0.5, 8);
            Obruc(t);
        }
        else
        {
            Presek(c.tip, 0.6, 0.4);
            m_etaza.m_pPresek->m_bSArmatura = c.veze;
            Celija(c.tip, t);
        }
        Upisi(t);
        int specifikatora = 0;
        ZaSvakiEntitetModela(m_db,
                             [&](AcDbEntity* e)
                             {
                                 auto* s = dynamic_cast<CSpecifikator*>(e);
                                 if (!s || !vidjeni.insert(e->objectId()).second) return;
                                 ++specifikatora;
                                 EXPECT_TRUE(s->DajJeSlika());
                                 CGabarit g;
                                 ASSERT_EQ(0, s->DajGabarit(g, 0));
                                 EXPECT_GE(g.GetMinTeme().GetX(), 0.44 * W - 1e-6);
                                 EXPECT_LE(g.GetMaxTeme().GetX(), 0.66 * W + 1e-6);
                                 EXPECT_GE(g.GetMinTeme().GetY(), -H - 1e-6);
                                 EXPECT_LE(g.GetMaxTeme().GetY(), 1e-6);
                                 // The shape fills its room: wider or higher than a tenth of the cell.
                                 EXPECT_TRUE(g.GetDeltaX() > 0.022 * W || g.GetDeltaY() > 0.1 * H);
                                 AcGiWorldDraw wd;
                                 s->subWorldDrawZaNaredbuSpecCeleOplate(&wd, 1);
                                 int linija = 0;
                                 for (const auto& p : wd.geometry().primitives())
                                 {
                                     EXPECT_NE(AcGiWorldGeometry::Primitive::kText, p.kind);
                                     linija += p.kind == AcGiWorldGeometry::Primitive::kPolyline;
                                 }
                                 EXPECT_GT(linija, 0);
                             });
        EXPECT_EQ(c.specifikatora, specifikatora);
    }
}
} // namespace
} // namespace UzengijeStubaTests
