// The slab section's plan preview: the arrows beside the cutting line, what each content mode
// draws and in which colours, the selected object in its own colours, and a picture to look at.
#include "cmdsections/EditWithCmndGCploce.h"
#include "cmdsections/VagjenjePresekaPloceDlg.h"
#include "PresekFixture.h"
#include "entitystore/Mreza.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/Sipka.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace EditWithCmndGCploceTests
{
namespace
{
using Rec = CPodaciVagjenjePresekaPloce;
const CDuz kLinija(CTacka(250, -20, 0), CTacka(250, 520, 0));

TEST(EditWithCmndGCploceArrowsTest, StandBesideTheEndsOnTheSideTheSectionIsSeenFrom)
{
    const CVektor gore(0, 0, 1), dole(0, 0, -1);
    struct SSlucaj
    {
        const char* ime;
        int obrnuta, obrniStranu;
        CVektor z;
        CTacka ocekivano[2][3];
    } const slucajevi[] = {
        {"as given",
         0,
         0,
         gore,
         {{CTacka(233.8, -20, 0), CTacka(233.8, 0.52, 0), CTacka(215.98, -9.74, 0)},
          {CTacka(233.8, 520, 0), CTacka(233.8, 499.48, 0), CTacka(215.98, 509.74, 0)}}},
        {"side turned",
         0,
         1,
         gore,
         {{CTacka(266.2, -20, 0), CTacka(266.2, 0.52, 0), CTacka(284.02, -9.74, 0)},
          {CTacka(266.2, 520, 0), CTacka(266.2, 499.48, 0), CTacka(284.02, 509.74, 0)}}},
        // The user gave the line from its second point: v runs his way, down.
        {"line reversed",
         1,
         0,
         gore,
         {{CTacka(266.2, -20, 0), CTacka(266.2, -40.52, 0), CTacka(284.02, -30.26, 0)},
          {CTacka(266.2, 520, 0), CTacka(266.2, 540.52, 0), CTacka(284.02, 530.26, 0)}}},
        {"reversed and turned",
         1,
         1,
         gore,
         {{CTacka(233.8, -20, 0), CTacka(233.8, -40.52, 0), CTacka(215.98, -30.26, 0)},
          {CTacka(233.8, 520, 0), CTacka(233.8, 540.52, 0), CTacka(215.98, 530.26, 0)}}},
        // A UCS looking from below puts them on the other side.
        {"UCS z down",
         0,
         0,
         dole,
         {{CTacka(266.2, -20, 0), CTacka(266.2, 0.52, 0), CTacka(284.02, -9.74, 0)},
          {CTacka(266.2, 520, 0), CTacka(266.2, 499.48, 0), CTacka(284.02, 509.74, 0)}}},
    };
    for (SSlucaj const& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CTacka t[2][3];
        ASSERT_TRUE(CEditWithCmndGCploce::Strelice(kLinija, s.obrnuta, s.obrniStranu, s.z, t));
        for (int k = 0; k < 2; ++k)
            for (int j = 0; j < 3; ++j)
            {
                EXPECT_NEAR(t[k][j].GetX(), s.ocekivano[k][j].GetX(), 1e-9) << k << j;
                EXPECT_NEAR(t[k][j].GetY(), s.ocekivano[k][j].GetY(), 1e-9) << k << j;
                EXPECT_NEAR(t[k][j].GetZ(), 0, 1e-9) << k << j;
            }
    }
    // A slanted line: the arrows scale with its length and keep their shape.
    CTacka t[2][3];
    ASSERT_TRUE(CEditWithCmndGCploce::Strelice(CDuz(CTacka(0, 0, 0), CTacka(300, 400, 0)), 0, 0, gore, t));
    EXPECT_NEAR(t[0][0].GetX(), -12, 1e-9);
    EXPECT_NEAR(t[0][0].GetY(), 9, 1e-9);
    EXPECT_NEAR((t[0][1] - t[0][0]).Duzina(), 19, 1e-9);
    EXPECT_NEAR((t[1][1] - t[1][0]).Duzina(), 19, 1e-9);

    // A line of no length, or one shorter than the tolerance, has none.
    for (CDuz const& d :
         {CDuz(CTacka(5, 5, 0), CTacka(5, 5, 0)), CDuz(CTacka(5, 5, 0), CTacka(5, 5 + 1e-12, 0))})
        EXPECT_FALSE(CEditWithCmndGCploce::Strelice(d, 0, 0, gore, t));
}

const int kSirina = 400, kVisina = 400;
const COLORREF kNormalna = 0x00FFFF, kSekundarna = 0xFF00FF;
const int kSopstvena = 3;

// The dialog with its rows given: the selected row is a record's.
class Dijalog : public CVagjenjePresekaPloceDlg
{
public:
    void Izaberi(int zapis)
    {
        m_aRedoviUpravnih.RemoveAll();
        for (int i = 0; i < m_presek.Raspored().Podaci().GetSize(); ++i)
            m_aRedoviUpravnih.Add(i);
        m_nSelektovanRed = zapis;
    }
};

class Osnova : public CEditWithCmndGCploce
{
public:
    using CEditWithCmndGCploce::GetGC;
    ~Osnova() override
    {
        if (m_hWnd) DestroyWindow();
    }
};

// Three bars in plan, the first two cut by the line, the second in its own colour, and a mesh
// beside the line that it does not cut.
class EditWithCmndGCploceTest : public PresekFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PresekFixture::SetUp());
        CVagjenjePresekaPloceDlg::PonistiZapamceno();
        CEntPrDataSet_Dijalog& d = gEntDrawSett.getW().m_Dijalog;
        m_staraBoja = d;
        d.m_NormalnaLinija = kNormalna;
        d.m_SekundarnaLinija = kSekundarna;
        m_prva = Sipka(100, 0, 500, -1);
        m_druga = Sipka(300, 0, 500, kSopstvena);
        m_treca = Sipka(450, 0, 200, -1);
        Mreza();
        OCArray<Rec> podaci;
        for (CId const& id : {m_prva, m_druga})
        {
            Rec r;
            r.SetVrsta(Rec::evPopreko);
            r.SetIdEntiteta(id);
            podaci.Add(r);
        }
        dlg = std::make_unique<Dijalog>();
        dlg->PostaviPodatkePreseka(podaci);
        ASSERT_TRUE(
            dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 500, 500, nullptr, nullptr));
        edit = std::make_unique<Osnova>();
        ASSERT_TRUE(edit->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kSirina, kVisina), &dialog, 1105));
        edit->PostaviLinijuPreseka(kLinija, 0);
    }
    void TearDown() override
    {
        edit.reset();
        dlg.reset();
        dialog.DestroyWindow();
        gEntDrawSett.getW().m_Dijalog = m_staraBoja;
        CVagjenjePresekaPloceDlg::PonistiZapamceno();
        PresekFixture::TearDown();
    }
    // A straight bar at height y from x1 to x2 of a position of its own.
    CId Sipka(double y, double x1, double x2, int boja)
    {
        const CGeometrijaSipke g(Poli({CTacka(x1, y, 0), CTacka(x2, y, 0)}));
        auto* s = new CSipka;
        s->SetSopstvenaBoja(boja);
        return U(Pozicija(L"B500B", L"12", &g), 0, s);
    }
    // A mesh over (300, 380)-(480, 500) of a mesh position.
    void Mreza()
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        const CId pozicija =
            std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(new CPozicijaMreze, mgr);
        mgr.closeobj(o);
        // Not tiled yet: its area's outline.
        int greska = 0;
        auto* mreza = new CMreza;
        mreza->SetOblast(CPovrsina3d(
            CPovrsina2d(CPoliLinija2d(CGabarit2d(CTacka2d(300, 380), CTacka2d(480, 500))), greska),
            CTransform()));
        U(pozicija, 0, mreza);
    }
    void Paint(bool saVlasnikom = true)
    {
        edit->m_pDijalog = saVlasnikom ? dlg.get() : nullptr;
        edit->SetZoomAllGabarit(1);
        edit->RequestRedraw();
        ui::test::Paint(edit->m_hWnd);
    }
    CPoint Ekran(double x, double y) const { return edit->GetGC()->ToDisplayDevice(CTacka2d(x, y)); }
    // The pixels of colour c within d of the world point.
    int Oko(COLORREF c, double x, double y, int d = 1) const
    {
        const CPoint q = Ekran(x, y);
        return Broj(c, CRect(q.x - d, q.y - d, q.x + d + 1, q.y + d + 1));
    }
    int Broj(COLORREF c, CRect r = CRect(0, 0, kSirina, kVisina)) const
    {
        HDC dc = ui::test::ComposeWindow(edit->m_hWnd);
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += dc && ::GetPixel(dc, x, y) == c;
        if (dc) DeleteDC(dc);
        return n;
    }

    CWnd dialog;
    std::unique_ptr<Osnova> edit;
    std::unique_ptr<Dijalog> dlg;
    CId m_prva, m_druga, m_treca;
    CEntPrDataSet_Dijalog m_staraBoja;
};

TEST_F(EditWithCmndGCploceTest, NothingIsDrawnWithoutItsDialog)
{
    Paint(false);
    EXPECT_EQ(0, Broj(kNormalna));
    EXPECT_EQ(0, Broj(kSekundarna));
}

TEST_F(EditWithCmndGCploceTest, ContentModesAndTheSelectedObject)
{
    const COLORREF svoja = AcedGetRGB(kSopstvena);
    struct SSlucaj
    {
        const char* ime;
        int nacin, izabran;
        COLORREF druga;
        bool treca, mreza;
    } const slucajevi[] = {
        {"cut objects", CEditWithCmndGCploce::kPresecene, -1, kSekundarna, false, false},
        {"cut objects, second selected", CEditWithCmndGCploce::kPresecene, 1, svoja, false, false},
        {"all", CEditWithCmndGCploce::kSve, -1, kSekundarna, true, true},
        {"all, second selected", CEditWithCmndGCploce::kSve, 1, svoja, true, true},
        // A row past the records selects nothing.
        {"all, row past the records", CEditWithCmndGCploce::kSve, 2, kSekundarna, true, true},
    };
    for (SSlucaj const& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        edit->PostaviNacinPrikaza(s.nacin);
        dlg->Izaberi(s.izabran);
        Paint();
        EXPECT_GT(Oko(kSekundarna, 100, 100), 0);
        EXPECT_GT(Oko(s.druga, 100, 300), 0);
        if (s.druga != kSekundarna)
        {
            EXPECT_EQ(Oko(kSekundarna, 100, 300), 0);
        }
        EXPECT_EQ(Oko(kSekundarna, 100, 450) > 0, s.treca);
        // The mesh's upper edge, away from its corners.
        EXPECT_EQ(Oko(kSekundarna, 390, 500) > 0, s.mreza);
    }
}

TEST_F(EditWithCmndGCploceTest, TheCuttingLineIsDashedAndTheArrowsFollowTheSide)
{
    // The line's column away from the bars and the arrows: dashed, so with gaps.
    Paint();
    const CPoint a = Ekran(250, 20), b = Ekran(250, 80);
    int pune = 0, prazne = 0;
    for (int y = b.y; y < a.y; ++y)
        (Broj(kNormalna, CRect(a.x - 1, y, a.x + 2, y + 1)) ? pune : prazne) += 1;
    EXPECT_GT(pune, 0);
    EXPECT_GT(prazne, 0);
    // The long edge of the arrow at the first end, on the left of the line as given.
    struct SSlucaj
    {
        int obrnuta, obrniStranu;
        double x;
    } const slucajevi[] = {{0, 0, 233.8}, {0, 1, 266.2}, {1, 0, 266.2}, {1, 1, 233.8}};
    for (SSlucaj const& s : slucajevi)
    {
        SCOPED_TRACE(s.obrnuta * 10 + s.obrniStranu);
        CVagjenjePresekaPloceDlg::gm_bObrniStranu = s.obrniStranu;
        dlg = std::make_unique<Dijalog>();
        edit->PostaviLinijuPreseka(kLinija, s.obrnuta);
        Paint();
        const double y = s.obrnuta ? -30 : -10;
        EXPECT_GT(Oko(kNormalna, s.x, y), 0);
        EXPECT_EQ(Oko(kNormalna, 500 - s.x, y), 0);
    }
    // A line of no length: neither line nor arrows.
    edit->PostaviLinijuPreseka(CDuz(CTacka(250, 0, 0), CTacka(250, 0, 0)), 0);
    Paint();
    EXPECT_EQ(0, Broj(kNormalna));
}

// The arrows are drawn for the current UCS: looking from below they stand on the other side of
// the line, as turning the side does in the world's.
TEST_F(EditWithCmndGCploceTest, TheArrowsStandOnTheSideTheCurrentUcsSeesFrom)
{
    const AcGeMatrix3d odozdo = AcGeMatrix3d::alignCoordSys(
        AcGePoint3d(), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1), AcGePoint3d(),
        AcGeVector3d(1, 0, 0), AcGeVector3d(0, -1, 0), AcGeVector3d(0, 0, -1));
    struct SSlucaj
    {
        bool odozdo;
        int obrniStranu;
        double x;
    } const slucajevi[] = {{false, 0, 233.8}, {true, 0, 266.2}, {true, 1, 233.8}};
    for (SSlucaj const& s : slucajevi)
    {
        SCOPED_TRACE(s.odozdo * 10 + s.obrniStranu);
        ASSERT_EQ(Acad::eOk, acedSetCurrentUCS(s.odozdo ? odozdo : AcGeMatrix3d()));
        CVagjenjePresekaPloceDlg::gm_bObrniStranu = s.obrniStranu;
        dlg = std::make_unique<Dijalog>();
        edit->PostaviLinijuPreseka(kLinija, 0);
        Paint();
        EXPECT_GT(Oko(kNormalna, s.x, -10), 0);
        EXPECT_EQ(Oko(kNormalna, 500 - s.x, -10), 0);
    }
    acedSetCurrentUCS(AcGeMatrix3d());
}

TEST_F(EditWithCmndGCploceTest, IsPaintedForAPersonToLookAt)
{
    const auto folder = std::filesystem::path(STV_BIN_DIR).parent_path() / "png" / "presek_ploce";
    std::filesystem::create_directories(folder);
    edit->PostaviNacinPrikaza(CEditWithCmndGCploce::kSve);
    dlg->Izaberi(1);
    Paint();
    EXPECT_TRUE(ui::test::SavePng(edit->m_hWnd, (folder / "osnova.png").string()));
}
} // namespace
} // namespace EditWithCmndGCploceTests
