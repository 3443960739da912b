// The whole-section command: the outline it places and writes, and a run from the dialog
// through the placement, the outline dimensions and the section jigs into the drawing.
#include "cmdsections/CeoPresekDlg.h"
#include "CeoPresekFixture.h"
#include "cmdsections/KomandePoprecnogPreseka.h"
#include "cmdsections/kernel/KljucMesta.h"
#include "command/core/KotiranjeInterface.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/Reprezent.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "host/AcDbDimension.h"
#include "host/AcDbPolyline.h"
#include "host/DbExtents.h"
#include "settings/Funkcionalnost.h"
#include "testkit/VozacDijaloga.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace KomandaCeoPresekTests
{
namespace
{
namespace uit = ui::test;
using namespace vozacdijaloga;
typedef CCeoPresekDlg Dlg;

int gModul = 0;
std::vector<CId> gKotirane;

class CBeleznik : public AKotiranjeInterface
{
public:
    void Kotiraj(const CId& entitet, bool) override { gKotirane.push_back(entitet); }
    bool IzaberiStilKote(SEditRefInfo*, CString*) override { return false; }
};

CGabarit Gabarit(const OCArray<CPoliLinija3d>& poli)
{
    CGabarit g;
    for (int i = 0; i < poli.GetSize(); ++i)
        g.Prosiri(poli[i].GetGabarit());
    return g;
}

// What a run left in model space, by kind.
struct SCrtez
{
    std::vector<AcDbObjectId> reprezenti, oplate, kote, preseci;
    int ukupno = 0;
};

// A drawing at scale 50 with the 30 x 50 stirrup position (Ø8) and a Ø20 bar position in the
// current formwork.
class KomandaCeoPresekTest : public CeoPresekFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CeoPresekFixture::SetUp());
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            d->SetRazmera(50);
            mgr.closeobj(d);
        }
        m_uzengija = Uzengija(Pravougaonik());
        m_sipka = Sipka(20);
        Dlg::PonistiZapamceno();
        Dlg::RegistrujResurse(reinterpret_cast<HINSTANCE>(&gModul));
        AKotiranjeInterface::Register([] { return static_cast<AKotiranjeInterface*>(new CBeleznik); });
        gKotirane.clear();
        m_opcija = Opcija();
    }
    void TearDown() override
    {
        Opcija() = m_opcija;
        AKotiranjeInterface::Register(nullptr);
        Dlg::PonistiZapamceno();
        CeoPresekFixture::TearDown();
    }
    static bool Cekiran(Dlg& d, int id) { return d.IsDlgButtonChecked(id) == BST_CHECKED; }
    static int& Opcija() { return CFunkcionalnost::getW().m_PoprecniPresek.m_CeoPresek.m_bUzengije; }

    // The dialog with the stirrup chosen, the Ø20 position in every corner and scale 1:20, then
    // the extra steps and OK.
    void Dijalog(std::function<void(Dlg&)> koraci = {}) { Dijalog(m_uzengija, true, koraci); }
    void Dijalog(const CId& uzengija, bool uglovi, std::function<void(Dlg&)> koraci = {})
    {
        m_vozac.m_koraci.push_back(
            [this, uzengija, uglovi, koraci](Dlg& d)
            {
                for (int red = 1; red < 10 && d.DajUzengiju() != uzengija; ++red)
                {
                    d.MrezaUzengija().Grid().SetFocusCell(red, 1);
                    uit::Pump();
                }
                ASSERT_EQ(uzengija, d.DajUzengiju());
                if (!uglovi)
                {
                    ::SetWindowTextW(Item(d, Dlg::kRazmera), L"20");
                    uit::Click(::GetDlgItem(d.m_hWnd, IDOK));
                    return;
                }
                CRasporedSipkiPreseka r = d.m_pregled.DajRaspored();
                ASSERT_EQ(4, r.m_aKrstici.GetSize());
                for (int u = 0; u < 4; ++u)
                    r.m_Dodela.Postavi(KljucMesta::Ugao(u), m_sipka, 0.2, 0);
                d.m_pregled.PostaviRaspored(r);
                ::SetWindowTextW(Item(d, Dlg::kRazmera), L"20");
                if (koraci) koraci(d);
                uit::Click(::GetDlgItem(d.m_hWnd, IDOK));
            });
    }
    SCrtez Crtez()
    {
        SCrtez c;
        for (const AcDbObjectId& id : ModelSpace(*m_db))
        {
            AcDbEntity* e = nullptr;
            if (acdbOpenAcDbEntity(e, id, AcDb::kForRead) != Acad::eOk) continue;
            if (!id.isErased())
            {
                ++c.ukupno;
                if (dynamic_cast<CReprezent*>(e)) c.reprezenti.push_back(id);
                if (dynamic_cast<AcDbPolyline*>(e)) c.oplate.push_back(id);
                if (dynamic_cast<AcDbDimension*>(e)) c.kote.push_back(id);
                if (dynamic_cast<CPoprecniPresek*>(e)) c.preseci.push_back(id);
            }
            e->close();
        }
        return c;
    }

    CId m_uzengija, m_sipka;
    int m_opcija = 1;
    TVozac<Dlg> m_vozac{false};
};

// The outline for placing: about the stirrup at the cover, through the section transform, the
// slab only when it can be added, nothing with "Crta se" off.
TEST_F(KomandaCeoPresekTest, ThePlacementOutlineFollowsSwitchesCoverSlabAndTransform)
{
    CRasporedSipkiPreseka r;
    ASSERT_TRUE(Raspored(Pravougaonik(), m_uzengija, r));
    Dlg dlg;
    dlg.m_pregled.PostaviRaspored(r);
    CTransform pomak;
    pomak.Transliraj(CVektor(100, 200, 0));
    struct
    {
        const char* ime;
        int crtaSe, ploca;
        double debljina;
        int rezultat;
        bool saPlocom;
        double x0, y0, x1, y1;
    } const slucajevi[] = {
        {"off", 0, 0, 0, 0, false, 0, 0, 0, 0},
        {"plain", 1, 0, 0, 1, false, 98, 198, 132, 252},
        {"slab of 0 is refused", 1, 1, 0, 1, false, 98, 198, 132, 252},
        {"slab on top", 1, 1, 10, 1, true, 98, 198, 132, 252},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        Dlg::gm_bCrtaSe = s.crtaSe;
        Dlg::gm_bPloca = s.ploca;
        Dlg::gm_dDebljinaPloce = s.debljina;
        Dlg::gm_nStranaPloce = Dlg::gm_nObimPloce = 0;
        OCArray<CPoliLinija3d> oplata;
        oplata.Add(CPoliLinija3d());
        bool ploca = !s.saPlocom;
        EXPECT_EQ(s.rezultat, dlg.DajOplatuZaPostavljanje(pomak, oplata, &ploca));
        EXPECT_EQ(s.saPlocom, ploca);
        if (!s.rezultat)
        {
            EXPECT_EQ(0, oplata.GetSize());
            continue;
        }
        ASSERT_LT(0, oplata.GetSize());
        const CGabarit g = Gabarit(oplata);
        EXPECT_NEAR(s.y0, g.GetMinTeme().GetY(), kEps);
        EXPECT_NEAR(s.y1, g.GetMaxTeme().GetY(), kEps);
        if (s.saPlocom)
        {
            // The slab reaches out on both sides at the top.
            EXPECT_LT(g.GetMinTeme().GetX(), s.x0 - 1);
            EXPECT_GT(g.GetMaxTeme().GetX(), s.x1 + 1);
            continue;
        }
        EXPECT_NEAR(s.x0, g.GetMinTeme().GetX(), kEps);
        EXPECT_NEAR(s.x1, g.GetMaxTeme().GetX(), kEps);
    }
}

// An extra cover given to one segment in the preview moves that segment of the placed outline.
TEST_F(KomandaCeoPresekTest, ThePlacementOutlineKeepsThePerSegmentCovers)
{
    CRasporedSipkiPreseka r;
    ASSERT_TRUE(Raspored(Pravougaonik(), m_uzengija, r));
    Dlg dlg;
    dlg.m_pregled.PostaviRaspored(r);
    ASSERT_EQ(1, dlg.m_pregled.ObnoviOplatu(true, 2, true, false, 0, -1, -1, m_tol));
    const OCArray<CPoliLinija3d>& prikazana = dlg.m_pregled.DajOplatuBezPloce();
    ASSERT_EQ(1, prikazana.GetSize());
    const CGabarit pre = Gabarit(prikazana);
    // The segment whose both ends lie at the outline's lowest y.
    int dno = -1;
    for (int s = 0; s < prikazana[0].BrojSegmenata(); ++s)
        if (std::abs(prikazana[0].GetCvor(s).GetY() - pre.GetMinTeme().GetY()) < kEps &&
            std::abs(prikazana[0].GetCvor(s + 1).GetY() - pre.GetMinTeme().GetY()) < kEps)
            dno = s;
    ASSERT_LE(0, dno);
    ASSERT_TRUE(dlg.m_pregled.PostaviOfsetSegmenta(0, dno, -1));
    OCArray<CPoliLinija3d> oplata;
    ASSERT_EQ(1, dlg.DajOplatuZaPostavljanje(CTransform(), oplata));
    ASSERT_EQ(1, oplata.GetSize());
    ASSERT_EQ(prikazana[0].BrojCvorova(), oplata[0].BrojCvorova());
    // The segment's ends moved up by 1.
    EXPECT_NEAR(pre.GetMinTeme().GetY() + 1, oplata[0].GetCvor(dno).GetY(), kEps);
    EXPECT_NEAR(pre.GetMinTeme().GetY() + 1, oplata[0].GetCvor(dno + 1).GetY(), kEps);
    const CGabarit g = Gabarit(oplata);
    EXPECT_NEAR(pre.GetMaxTeme().GetY(), g.GetMaxTeme().GetY(), kEps);
    EXPECT_NEAR(pre.GetMinTeme().GetX(), g.GetMinTeme().GetX(), kEps);
}

// Scale 1:20 in a 1:50 drawing: the stirrup, its outline with dimensions and the section of the
// four corner bars, enlarged 2.5 times about the picked point; the stirrup without a spacing
// comment, dimensioned once as a new bar.
TEST_F(KomandaCeoPresekTest, ARunCreatesTheStirrupOutlineDimensionsAndSections)
{
    const int pre = (int)ModelSpace(*m_db).size();
    Dijalog();
    Answer({L"pt 500,500", L"angle 0", L"pt 400,400", L"pt 600,300", L"pt 650,300", L"pt 700,300",
            L"pt 750,300", L"pt 800,300", L"pt 850,300", L"pt 900,300", L"pt 950,300"});
    CPresek();
    EXPECT_TRUE(m_vozac.m_koraci.empty());
    const SCrtez c = Crtez();
    ASSERT_EQ(1u, c.reprezenti.size());
    EXPECT_EQ(1u, c.oplate.size());
    EXPECT_LT(0u, c.kote.size());
    EXPECT_LT(0u, c.preseci.size());
    EXPECT_LT(pre, c.ukupno);
    {
        AcDbEntity* e = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenAcDbEntity(e, c.reprezenti[0], AcDb::kForRead));
        const auto* rep = dynamic_cast<const CReprezent*>(e);
        ASSERT_TRUE(rep);
        EXPECT_EQ(m_uzengija, rep->GetParent());
        EXPECT_EQ(CString(), rep->GetKomentar());
        CPoliLinija3d osa = rep->GetGeometrijuSipke().GetPoliLinija3d();
        const CGabarit& gab = osa.GetGabarit();
        // The axis enlarged about the picked point, turned as the preview shows it; the bends
        // and hooks by the scale factor.
        const double dx = gab.GetMaxTeme().GetX() - gab.GetMinTeme().GetX(),
                     dy = gab.GetMaxTeme().GetY() - gab.GetMinTeme().GetY();
        EXPECT_NEAR(75, std::min(dx, dy), 1e-6);
        EXPECT_NEAR(125, std::max(dx, dy), 1e-6);
        EXPECT_NEAR(2.5, rep->GetScaleFactor(), 1e-9);
        EXPECT_LE(gab.GetMinTeme().GetX(), 500 + 1e-6);
        EXPECT_LE(gab.GetMinTeme().GetY(), 500 + 1e-6);
        e->close();
    }
    {
        // The outline about the stirrup at the cover (34 x 54) enlarged by the same factor.
        AcDbEntity* e = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenAcDbEntity(e, c.oplate[0], AcDb::kForRead));
        AcDbExtents ext;
        ASSERT_EQ(Acad::eOk, e->getGeomExtents(ext));
        e->close();
        const double dx = ext.maxPoint().x - ext.minPoint().x, dy = ext.maxPoint().y - ext.minPoint().y;
        EXPECT_NEAR(85, std::min(dx, dy), 1e-6);
        EXPECT_NEAR(135, std::max(dx, dy), 1e-6);
    }
    ASSERT_EQ(1u, gKotirane.size());
    EXPECT_EQ(CId(c.reprezenti[0]), gKotirane[0]);
}

// The outline dimensions of the rectangle run both ways; about a circular stirrup (no slab) only
// the horizontal chain, unaligned.
TEST_F(KomandaCeoPresekTest, AroundACircleOnlyTheHorizontalChainIsDimensioned)
{
    CGeometrijaSipke krug;
    ASSERT_EQ(1, krug.SetKrug(CTacka(0, 0, 0), CTacka(20, 0, 0), 5, CVektor::zVektor));
    const CId kruzna = Pozicija(L"B500B", L"8", &krug);
    struct
    {
        const char* ime;
        CId uzengija;
        bool uglovi, vertikalne;
    } const slucajevi[] = {{"rectangle", m_uzengija, true, true}, {"circle", kruzna, false, false}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        const size_t pre = Crtez().kote.size();
        Dijalog(s.uzengija, s.uglovi);
        Answer({L"pt 500,500", L"angle 0", L"pt 400,400", L"pt 600,300", L"pt 650,300", L"pt 700,300",
                L"pt 750,300"});
        CPresek();
        host::Input().Clear();
        const std::vector<AcDbObjectId> kote = Crtez().kote;
        ASSERT_LT(pre, kote.size());
        int vertikalnih = 0;
        for (size_t i = pre; i < kote.size(); ++i)
        {
            AcDbEntity* e = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenAcDbEntity(e, kote[i], AcDb::kForRead));
            const auto* kota = dynamic_cast<const AcDbRotatedDimension*>(e);
            ASSERT_TRUE(kota);
            vertikalnih += std::abs(kota->rotation()) > 1e-9;
            e->close();
        }
        EXPECT_EQ(s.vertikalne, vertikalnih > 0);
    }
}

// A cancel at the angle leaves the drawing as it was; a cancel in the second section jig erases
// the stirrup, the outline, its dimensions and the first section, and dimensions no stirrup.
TEST_F(KomandaCeoPresekTest, ACancelCreatesNothingOrErasesWhatTheRunMade)
{
    const int pre = Crtez().ukupno;
    Dijalog();
    Answer({L"pt 500,500", L"esc"});
    CPresek();
    EXPECT_EQ(pre, Crtez().ukupno);
    Dijalog();
    // The first of the two sections placed, the second cancelled.
    Answer({L"pt 500,500", L"angle 0", L"pt 400,400", L"pt 600,300", L"pt 650,300", L"esc"});
    CPresek();
    EXPECT_TRUE(host::Input().Empty());
    EXPECT_EQ(pre, Crtez().ukupno);
    EXPECT_TRUE(gKotirane.empty());
}

// "Crta se" off makes no outline and no outline dimensions; the option "Uzengije" decides the
// stirrup dimensioning.
TEST_F(KomandaCeoPresekTest, TheSwitchesLeaveOutTheOutlineAndTheStirrupDimensions)
{
    struct
    {
        const char* ime;
        bool crtaSe;
        int opcija;
        size_t oplate, kotirane;
    } const slucajevi[] = {{"outline off", false, 1, 0, 1}, {"stirrups not dimensioned", true, 0, 1, 0}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        const SCrtez pre = Crtez();
        Opcija() = s.opcija;
        gKotirane.clear();
        Dijalog(
            [&](Dlg& d)
            {
                if (!s.crtaSe && Cekiran(d, Dlg::kCrtaSe)) uit::Click(::GetDlgItem(d.m_hWnd, Dlg::kCrtaSe));
            });
        if (s.crtaSe)
            Answer({L"pt 500,500", L"angle 0", L"pt 400,400"});
        else
            Answer({L"pt 500,500", L"angle 0"});
        Answer({L"pt 600,300", L"pt 650,300", L"pt 700,300", L"pt 750,300", L"pt 800,300", L"pt 850,300"});
        CPresek();
        const SCrtez posle = Crtez();
        EXPECT_EQ(pre.reprezenti.size() + 1, posle.reprezenti.size());
        EXPECT_EQ(pre.oplate.size() + s.oplate, posle.oplate.size());
        if (!s.crtaSe)
        {
            EXPECT_EQ(pre.kote.size(), posle.kote.size());
        }
        EXPECT_EQ(s.kotirane, gKotirane.size());
        host::Input().Clear();
        Dlg::gm_bCrtaSe = 1;
        Dlg::gm_bKote = 1;
    }
}

// A section whose only stirrup is a straight tie in the plane: its representative gets the z
// axis as the plane of its bar.
TEST_F(KomandaCeoPresekTest, AStraightTieGetsThePlaneNormalAlongZ)
{
    const CId spona = Uzengija(Poli({CTacka(0, 0, 0), CTacka(40, 0, 0)}));
    Dijalog(spona, false);
    Answer({L"pt 500,500", L"angle 0", L"pt 400,400"});
    CPresek();
    const SCrtez c = Crtez();
    ASSERT_EQ(1u, c.reprezenti.size());
    AcDbEntity* e = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenAcDbEntity(e, c.reprezenti[0], AcDb::kForRead));
    const auto* rep = dynamic_cast<const CReprezent*>(e);
    ASSERT_TRUE(rep);
    const CVektor n = rep->GetGeometrijuSipke().GetNormala();
    EXPECT_TRUE(n.IsEqual(CVektor::zVektor, m_tol) || n.IsEqual(CVektor(0, 0, -1), m_tol));
    e->close();
}

// A second run opens with the scale, cover and slab switch of the first one's OK.
TEST_F(KomandaCeoPresekTest, ASecondRunOpensWithTheFirstRunsSettings)
{
    Dijalog(
        [&](Dlg& d)
        {
            Kucaj(d, Dlg::kRastojanje, L"3", Dlg::kRazmera);
            Klik(d, Dlg::kPloca);
            ::SetWindowTextW(Item(d, Dlg::kRazmera), L"20");
        });
    CPresek();
    host::Input().Clear();
    EXPECT_DOUBLE_EQ(20, Dlg::gm_dRazmera);
    m_vozac.m_koraci.push_back(
        [&](Dlg& d)
        {
            EXPECT_EQ(L"20", Tekst(d, Dlg::kRazmera));
            EXPECT_DOUBLE_EQ(3, std::stod(Tekst(d, Dlg::kRastojanje)));
            EXPECT_TRUE(Cekiran(d, Dlg::kPloca));
            EXPECT_TRUE(Cekiran(d, Dlg::kCrtaSe));
            EXPECT_TRUE(Cekiran(d, Dlg::kKote));
        });
    CPresek();
    EXPECT_TRUE(m_vozac.m_koraci.empty());
}

} // namespace
} // namespace KomandaCeoPresekTests
