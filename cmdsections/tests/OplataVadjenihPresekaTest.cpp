// The formwork of extracted sections: the outline the placement jig shows about cut stirrups or a
// spiral (with or without the slab), the placed and scaled outline entities, and what their
// dimensioning is given after its jig, for stirrup, spiral and slab sections.
#include "cmdsections/OplataVadjenihPreseka.h"
#include "PresekFixture.h"
#include "cmdsections/VadjenjePresekaPoduznaSerijaDlg.h"
#include "cmdsections/VagjenjePresekaPloceDlg.h"
#include "command/typical/KomandaTipskaSipka.h"
#include "command/core/PostavljanjePresecneGeomJig.h"
#include "entitystore/PodaciVagjenjePresekaPloce.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcDbDimension.h"
#include "host/AcDbPolyline.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace OplataVadjenihPresekaTests
{
namespace
{
typedef CVadjenjePresekaPoduznaSerijaDlg Dlg;
typedef CVagjenjePresekaPloceDlg DlgPloce;

std::vector<SKoteOplateVadjenja> gKote;

void Zabelezi(CKotiranjeOplate const&, SKoteOplateVadjenja const& v, OCArray<AcDbObjectId>&)
{
    gKote.push_back(v);
}

CGabarit Gabarit(OCArray<CPoliLinija3d> const& poli)
{
    CGabarit g;
    for (int i = 0; i < poli.GetSize(); ++i)
        g.Prosiri(poli[i].GetGabarit());
    return g;
}

void OcekujGabarit(CGabarit const& g, double x0, double y0, double x1, double y1)
{
    EXPECT_NEAR(x0, g.GetMinTeme().GetX(), 1e-6);
    EXPECT_NEAR(y0, g.GetMinTeme().GetY(), 1e-6);
    EXPECT_NEAR(x1, g.GetMaxTeme().GetX(), 1e-6);
    EXPECT_NEAR(y1, g.GetMaxTeme().GetY(), 1e-6);
}

// The slab dialog with its thickness open to the test.
class DijalogPloce : public DlgPloce
{
public:
    using DlgPloce::m_dDebljinaPloce;
};

// The beam: Ø8 stirrups of axis 24 x 44 in a constant series, as the extraction cuts them; the
// dimensioning recorded unless a test lets it through.
class OplataVadjenihPresekaTest : public PresekFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PresekFixture::SetUp());
        Dlg::PonistiZapamceno();
        DlgPloce::PonistiZapamceno();
        const CGeometrijaSipke g(
            Poli({CTacka(0, 44, 0), CTacka(0, 0, 0), CTacka(24, 0, 0), CTacka(24, 44, 0), CTacka(0, 44, 0)}));
        m_serije.Add(Zapis(Pozicija(L"B500B", L"8", &g)));
        gKote.clear();
        gpfnKotirajOplatuVadjenja = Zabelezi;
        Dlg::gm_dRastojanjeOplate = 3;
    }
    void TearDown() override
    {
        gpfnKotirajOplatuVadjenja = m_pravo;
        Dlg::PonistiZapamceno();
        DlgPloce::PonistiZapamceno();
        PresekFixture::TearDown();
    }

    CPodaciSerijeZaPresek Zapis(const CId& pozicija)
    {
        auto* s = new CKonstSerijaUpoduznomPreseku;
        s->SetUgao(-std::numbers::pi / 2);
        CPodaciSerijeZaPresek r;
        r.m_idSerije = U(pozicija, 1, s);
        return r;
    }
    CId KruznaPozicija()
    {
        CGeometrijaSipke krug;
        EXPECT_EQ(1, krug.SetKrug(CTacka(0, 0, 0), CTacka(20, 0, 0), 5, CVektor::zVektor));
        return Pozicija(L"B500B", L"8", &krug);
    }
    CId Spirala()
    {
        CGeometrijaSipke g;
        EXPECT_TRUE(g.SetSpirala(CTacka(0, 0, 0), CTacka(0, 300, 0), 10, 10, CVektor(0, 0, 1)));
        return U(Pozicija(L"B500B", L"8", &g), 0, new CSipka);
    }
    static void Ploca(int da, double levo, double desno, int polozaj, int strane)
    {
        Dlg::gm_bPloca = da;
        Dlg::gm_dDplLevo = levo;
        Dlg::gm_dDplDesno = desno;
        Dlg::gm_nPolozajPloce = polozaj;
        Dlg::gm_nStranePloce = strane;
    }
    // The placement jig answered with the point and angle 0.
    static void Postavi(CPostavljanjePresecneGeomJig& jig, const wchar_t* tacka)
    {
        Answer({tacka, L"angle 0"});
        ASSERT_EQ(1, jig.DoIt());
    }
    static CTransform Razmera(CPostavljanjePresecneGeomJig const& jig, double k)
    {
        CTransform s;
        s.Skaliraj(jig.GetTacku(), k);
        return s;
    }
    // The extents of the polyline entities among the ids from the index on, and their count.
    static CGabarit Konture(OCArray<AcDbObjectId> const& ids, int od, int* broj = nullptr)
    {
        CGabarit g;
        int n = 0;
        for (int i = od; i < ids.GetSize(); ++i)
        {
            AcDbEntity* e = nullptr;
            if (acdbOpenAcDbEntity(e, ids[i], AcDb::kForRead) != Acad::eOk) continue;
            if (auto* p = dynamic_cast<AcDbPolyline*>(e))
            {
                ++n;
                for (unsigned k = 0; k < p->numVerts(); ++k)
                {
                    AcGePoint3d t;
                    p->getPointAt(k, t);
                    g.ProsiriZaTacku(CTacka(t));
                }
            }
            e->close();
        }
        if (broj) *broj = n;
        return g;
    }

    OCArray<CPodaciSerijeZaPresek> m_serije;
    void (*m_pravo)(CKotiranjeOplate const&, SKoteOplateVadjenja const&,
                    OCArray<AcDbObjectId>&) = gpfnKotirajOplatuVadjenja;
};

// The jig's outline follows "Crta se" (never "Kote"), the distance a and the slab, which is
// attached only when every thickness its sides need is non-zero.
TEST_F(OplataVadjenihPresekaTest, TheJigOutlineFollowsTheSwitchAndTheSlab)
{
    struct
    {
        const char* ime;
        int crtaSe, kote, ploca;
        double levo, desno;
        int polozaj, strane;
        bool ima;
        double x0, y0, x1, y1;
    } const slucajevi[] = {
        {"plain", 1, 0, 0, 12, 12, 0, 0, true, -3, -3, 27, 47},
        {"plain, dimensioned", 1, 1, 0, 12, 12, 0, 0, true, -3, -3, 27, 47},
        {"off", 0, 0, 0, 0, 0, 0, 0, false, 0, 0, 0, 0},
        {"off, dimensioned", 0, 1, 1, 12, 12, 0, 0, false, 0, 0, 0, 0},
        {"slab on top, both sides", 1, 1, 1, 12, 12, 0, 0, true, -15, -3, 39, 47},
        {"both sides, right thickness 0", 1, 1, 1, 12, 0, 0, 0, true, -3, -3, 27, 47},
        {"both sides, left thickness 0", 1, 1, 1, 0, 12, 0, 0, true, -3, -3, 27, 47},
        {"left only", 1, 1, 1, 12, 0, 0, 1, true, -15, -3, 27, 47},
        {"right only without its thickness", 1, 1, 1, 12, 0, 0, 2, true, -3, -3, 27, 47},
    };
    Dlg dlg;
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        Dlg::gm_bCrtaSe = s.crtaSe;
        Dlg::gm_bKote = s.kote;
        Ploca(s.ploca, s.levo, s.desno, s.polozaj, s.strane);
        OCArray<CPoliLinija3d> oplata;
        oplata.Add(Poli({CTacka(0, 0, 0), CTacka(1, 0, 0)}));
        OplataZaJigSerija(m_serije, dlg, oplata);
        ASSERT_EQ(s.ima, oplata.GetSize() > 0);
        if (s.ima) OcekujGabarit(Gabarit(oplata), s.x0, s.y0, s.x1, s.y1);
    }
}

// The per-segment distances of the dialog's preview move their segments of the outline (at a = 0,
// whose outline has no arcs that would refuse them).
TEST_F(OplataVadjenihPresekaTest, TheJigOutlineTakesThePreviewsSegmentDistances)
{
    Dlg dlg;
    Dlg::gm_dRastojanjeOplate = 0;
    dlg.m_pregled.PostaviSerije(m_serije, OCArray<CId>(), CArray<double>());
    ASSERT_EQ(1, dlg.m_pregled.IzracunajOplatu(1, 0, 1, 0, 0, 0, 0, 0));
    const OCArray<CPoliLinija3d>& prikazana = dlg.m_pregled.DajOplate();
    ASSERT_EQ(1, prikazana.GetSize());
    // The segment along the bottom gets 1 less.
    int dno = -1;
    for (int s = 0; s < prikazana[0].BrojSegmenata(); ++s)
        if (std::abs(prikazana[0].GetCvor(s).GetY()) < 1e-6 &&
            std::abs(prikazana[0].GetCvor(s + 1).GetY()) < 1e-6)
            dno = s;
    ASSERT_LE(0, dno);
    dlg.m_pregled.PostaviOfset(0, dno, -1);
    OCArray<CPoliLinija3d> oplata;
    OplataZaJigSerija(m_serije, dlg, oplata);
    OcekujGabarit(Gabarit(oplata), 0, 1, 24, 44);
}

// Placed at (800,0) and scaled by 2: the outline in model space with its id appended after those
// already listed; "Kote" decides whether the dimensioning runs, and it gets the jig's results,
// the flags, the style, the factor and the slab or -1.
TEST_F(OplataVadjenihPresekaTest, TheStirrupFormworkIsPlacedScaledAndDimensioned)
{
    Dlg dlg;
    dlg.m_idStilDimenzija = acdbHostApplicationServices()->workingDatabase()->dimstyle();
    OCArray<CPoliLinija3d> prikaz;
    OplataZaJigSerija(m_serije, dlg, prikaz);
    CPostavljanjePresecneGeomJig jig(OCArray<CPoliLinija3d>(), prikaz, 2);
    ASSERT_NO_FATAL_FAILURE(Postavi(jig, L"pt 800,0"));
    const CTransform s = Razmera(jig, 2);
    struct
    {
        const char* ime;
        int kote, ploca;
        double desno;
        const wchar_t* polozaj;
        bool kotirano;
        double xOfset;
        int sleva;
        double yOfset;
        int odozdo, polozajPloce, stranePloce;
        double x0, x1;
    } const slucajevi[] = {
        {"no dimensions", 0, 0, 12, nullptr, false, 0, 0, 0, 0, -1, -1, 794, 854},
        {"below left", 1, 0, 12, L"pt 780,-20", true, 7, 1, 7, 1, -1, -1, 794, 854},
        {"below right", 1, 0, 12, L"pt 880,-30", true, 13, 0, 12, 1, -1, -1, 794, 854},
        {"slab refused", 1, 1, 0, L"pt 780,-20", true, 7, 1, 7, 1, -1, -1, 794, 854},
        {"with the slab", 1, 1, 12, L"pt 700,200", true, 35, 1, 53, 0, 0, 0, 770, 878},
        {"cancelled", 1, 0, 12, L"esc", false, 0, 0, 0, 0, -1, -1, 794, 854},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        gKote.clear();
        Dlg::gm_bKote = c.kote;
        Ploca(c.ploca, 12, c.desno, 0, 0);
        OCArray<AcDbObjectId> ids;
        ids.Add(AcDbObjectId());
        if (c.polozaj) Answer({c.polozaj});
        NapraviOplatuSerija(m_serije, dlg, jig, s, ids);
        EXPECT_TRUE(host::Input().Empty());
        EXPECT_TRUE(ids[0].isNull());
        int konture = 0;
        const CGabarit k = Konture(ids, 1, &konture);
        // The slab's faces are outlines of their own.
        ASSERT_EQ(ids.GetSize() - 1, konture);
        EXPECT_EQ(c.ploca && c.desno > 0, konture > 1);
        OcekujGabarit(k, c.x0, -6, c.x1, 94);
        ASSERT_EQ(c.kotirano ? 1u : 0u, gKote.size());
        if (!c.kotirano) continue;
        const SKoteOplateVadjenja& v = gKote[0];
        EXPECT_NEAR(c.xOfset, v.m_dXofset, 1e-6);
        EXPECT_NEAR(c.yOfset, v.m_dYofset, 1e-6);
        EXPECT_EQ(c.sleva, v.m_nSleva);
        EXPECT_EQ(c.odozdo, v.m_nOdozdo);
        EXPECT_EQ(1, v.m_bPoravnaj);
        EXPECT_EQ(0, v.m_bKrug);
        EXPECT_EQ(dlg.m_idStilDimenzija, v.m_idStil);
        EXPECT_DOUBLE_EQ(2, v.m_dRazmera);
        EXPECT_EQ(c.polozajPloce, v.m_nPolozajPloce);
        EXPECT_EQ(c.stranePloce, v.m_nStranePloce);
    }
    // "Crta se" off: nothing, whatever "Kote" says.
    Dlg::gm_bCrtaSe = 0;
    Dlg::gm_bKote = 1;
    OCArray<AcDbObjectId> ids;
    NapraviOplatuSerija(m_serije, dlg, jig, s, ids);
    EXPECT_EQ(0, ids.GetSize());
    EXPECT_TRUE(gKote.empty());
}

// A single circular stirrup and a spiral are dimensioned as circles without a slab, not with
// one; the spiral's outline is the circle of its section's radius plus a.
TEST_F(OplataVadjenihPresekaTest, CirclesAreDimensionedAsCirclesOnlyWithoutASlab)
{
    OCArray<CPodaciSerijeZaPresek> kruzna;
    kruzna.Add(Zapis(KruznaPozicija()));
    const CId spirala = Spirala();
    Dlg dlg;
    CPostavljanjePresecneGeomJig jig(OCArray<CPoliLinija3d>(), OCArray<CPoliLinija3d>(), 1);
    ASSERT_NO_FATAL_FAILURE(Postavi(jig, L"pt 0,0"));
    const CTransform s = Razmera(jig, 1);
    struct
    {
        const char* ime;
        bool spirala, rectangle;
        int ploca, krug;
    } const slucajevi[] = {
        {"circular stirrup", false, false, 0, 1}, {"circular stirrup, slab", false, false, 1, 0},
        {"rectangle", false, true, 0, 0},         {"spiral", true, false, 0, 1},
        {"spiral, slab", true, false, 1, 0},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        gKote.clear();
        Ploca(c.ploca, 12, 12, 0, 0);
        OCArray<AcDbObjectId> ids;
        Answer({L"pt -100,-100"});
        if (c.spirala)
            NapraviOplatuSpirale(spirala, dlg, jig, s, ids);
        else
            NapraviOplatuSerija(c.rectangle ? m_serije : kruzna, dlg, jig, s, ids);
        ASSERT_EQ(1u, gKote.size());
        EXPECT_EQ(c.krug, gKote[0].m_bKrug);
        EXPECT_EQ(!c.krug, gKote[0].m_bPoravnaj);
        EXPECT_EQ(c.ploca ? 0 : -1, gKote[0].m_nPolozajPloce);
    }
    // The spiral's circle: radius 10 + a.
    OCArray<CPoliLinija3d> oplata;
    Ploca(0, 0, 0, 0, 0);
    OplataZaJigSpirale(spirala, dlg, oplata);
    OcekujGabarit(Gabarit(oplata), -13, -13, 13, 13);
    Dlg::gm_bCrtaSe = 0;
    OplataZaJigSpirale(spirala, dlg, oplata);
    EXPECT_EQ(0, oplata.GetSize());
}

// Without the recorder the dimensions are in the drawing after the outline.
TEST_F(OplataVadjenihPresekaTest, TheDimensionsAreCreatedAndListed)
{
    gpfnKotirajOplatuVadjenja = m_pravo;
    Dlg dlg;
    dlg.m_idStilDimenzija = acdbHostApplicationServices()->workingDatabase()->dimstyle();
    CPostavljanjePresecneGeomJig jig(OCArray<CPoliLinija3d>(), OCArray<CPoliLinija3d>(), 1);
    ASSERT_NO_FATAL_FAILURE(Postavi(jig, L"pt 0,0"));
    OCArray<AcDbObjectId> ids;
    Answer({L"pt -20,-20"});
    NapraviOplatuSerija(m_serije, dlg, jig, Razmera(jig, 1), ids);
    ASSERT_LT(1, ids.GetSize());
    int kota = 0;
    for (int i = 1; i < ids.GetSize(); ++i)
    {
        AcDbEntity* e = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenAcDbEntity(e, ids[i], AcDb::kForRead));
        kota += dynamic_cast<AcDbDimension*>(e) != nullptr;
        e->close();
    }
    EXPECT_EQ(ids.GetSize() - 1, kota);
}

// The slab section: the dialog's outline through the section transformation, placed and
// scaled; the series outlines moved in place; dimensioned as no circle and without a slab, in
// the direction the section transformation turns.
TEST_F(OplataVadjenihPresekaTest, TheSlabFormworkIsPlacedWithTheSeriesOutlines)
{
    CPodaciVagjenjePresekaPloce r;
    r.SetVrsta(CPodaciVagjenjePresekaPloce::evPoDuzini);
    const CPoliLinija3d p = Poli({CTacka(18, 0, 0), CTacka(522, 0, 0)});
    r.SetPoliLinije(p, p);
    r.SetPrecnik(1.0);
    r.SetIdPoz(m_pozicija);
    OCArray<CPodaciVagjenjePresekaPloce> podaci;
    podaci.Add(r);
    DijalogPloce d;
    d.PostaviPodatkePreseka(podaci);
    DlgPloce::gm_dLevo = DlgPloce::gm_dDesno = DlgPloce::gm_dGore = DlgPloce::gm_dDole = 2;
    d.m_presek.Raspored().OdrediOpseg();
    d.m_dDebljinaPloce = 20;
    d.m_idStilDimenzija = acdbHostApplicationServices()->workingDatabase()->dimstyle();
    // Up the plan the outline (16,-10)-(524,10) becomes (0,0)-(20,508).
    CTransform presek;
    d.DajTransformacijuPreseka(CDuz(CTacka(250, -20, 0), CTacka(250, 520, 0)), CVektor(0, 0, 1), presek);
    CPostavljanjePresecneGeomJig jig(OCArray<CPoliLinija3d>(), OCArray<CPoliLinija3d>(), 2);
    ASSERT_NO_FATAL_FAILURE(Postavi(jig, L"pt 800,0"));
    const CTransform s = Razmera(jig, 2);
    struct
    {
        const char* ime;
        int crtaSe, kote;
        const wchar_t* polozaj;
        bool oplata, kotirano;
    } const slucajevi[] = {
        {"dimensioned", 1, 1, L"pt 780,-20", true, true},
        {"not dimensioned", 1, 0, nullptr, true, false},
        {"cancelled", 1, 1, L"esc", true, false},
        {"off", 0, 1, nullptr, false, false},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        gKote.clear();
        DlgPloce::gm_bCrtaSe = c.crtaSe;
        DlgPloce::gm_bKote = c.kote;
        OCArray<CPoliLinija3d> serije;
        serije.Add(Poli({CTacka(1, 1, 0), CTacka(3, 1, 0)}));
        OCArray<AcDbObjectId> ids;
        if (c.polozaj) Answer({c.polozaj});
        d.NapraviOplatu(jig, presek, s, ids, serije);
        EXPECT_TRUE(host::Input().Empty());
        ASSERT_EQ(c.oplata ? 1 : 0, ids.GetSize());
        ASSERT_EQ(c.kotirano ? 1u : 0u, gKote.size());
        if (!c.oplata)
        {
            // Untouched.
            EXPECT_TRUE(serije[0].GetCvor(0).IsEqual(CTacka(1, 1, 0), CToler::gDefltTol));
            continue;
        }
        OcekujGabarit(Konture(ids, 0), 800, 0, 840, 1016);
        EXPECT_TRUE(serije[0].GetCvor(0).IsEqual(CTacka(802, 2, 0), CToler::gDefltTol));
        EXPECT_TRUE(serije[0].GetCvor(1).IsEqual(CTacka(806, 2, 0), CToler::gDefltTol));
        if (!c.kotirano) continue;
        const SKoteOplateVadjenja& v = gKote[0];
        EXPECT_EQ(1, v.m_bPoravnaj);
        EXPECT_EQ(0, v.m_bKrug);
        EXPECT_EQ(d.m_idStilDimenzija, v.m_idStil);
        EXPECT_DOUBLE_EQ(2, v.m_dRazmera);
        EXPECT_EQ(-1, v.m_nPolozajPloce);
        EXPECT_EQ(-1, v.m_nStranePloce);
    }
}

} // namespace
} // namespace OplataVadjenihPresekaTests
