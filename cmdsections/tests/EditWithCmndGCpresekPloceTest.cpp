// The slab section preview: nothing without its dialog, the outline's pen by the formwork
// setting, the colours of the selected and the other records with the selected one on top, the
// smallest disc of a bar cut across, and a picture to look at.
#include "cmdsections/EditWithCmndGCpresekPloce.h"
#include "cmdsections/IDijalogPresekPloce.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/primitives/Transform.h"
#include "settings/EntityDrawSettings.h"
#include "testkit/CmndPreview.h"
#include "testkit/CrtezFixture.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace EditWithCmndGCpresekPloceTests
{
namespace
{
using Rec = CPodaciVagjenjePresekaPloce;
const int kSirina = 400, kVisina = 200;
const CVektor kZ(0, 0, 1);

struct Dijalog : IDijalogPresekPloce
{
    int DajIndeksSelektovanog() const override { return izabran; }
    CId DajIdSelektovanog() const override { return CId(); }
    void DajIdoveEntiteta(CArray<CId>&) const override {}
    int DajObrniStranu() const override { return 0; }
    bool CrtaSeOplata() const override { return crtaSe; }
    bool ParcijalniPresek() const override { return parcijalni; }
    double MetaraPoJedinici() const override { return 0.01; }
    void DajZastitneSlojeve(double& l, double& d, double& g, double& dole, double& Dpl) const override
    {
        l = d = g = dole = 2;
        Dpl = 20;
    }
    int izabran = -1;
    bool crtaSe = true;
    bool parcijalni = false;
};

class Preview : public CEditWithCmndGCpresekPloce
{
public:
    using CEditWithCmndGCpresekPloce::GetGC;
    ~Preview() override
    {
        if (m_hWnd) DestroyWindow();
    }
};

class EditWithCmndGCpresekPloceTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CrtezFixture::SetUp());
        CEntPrDataSet_Dijalog& d = gEntDrawSett.getW().m_Dijalog;
        m_staraBoja = d;
        d.m_SelektovanaLinija = 0x0000FF;
        d.m_NormalnaLinija = 0x00FFFF;
        d.m_SekundarnaLinija = 0xFF00FF;
        ASSERT_TRUE(
            dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 500, 300, nullptr, nullptr));
        edit = std::make_unique<Preview>();
        ASSERT_TRUE(edit->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kSirina, kVisina), &dialog, 24017));
        // The worked example: a bar along (d 1.0) and bars across (d 1.2), both lower.
        CRasporedPresekaPloce& r = edit->Raspored();
        Rec duz;
        duz.SetVrsta(Rec::evPoDuzini);
        const CPoliLinija3d p = Poli({CTacka(20, 0, 0), CTacka(520, 0, 0)});
        duz.SetPoliLinije(p, p);
        duz.SetPrecnik(1.0);
        duz.SetZona(1);
        r.Podaci().Add(duz);
        std::vector<CPoliLinija3d> sipke;
        for (double x = 10; x <= 490; x += 15)
            sipke.push_back(Poli({CTacka(0, x, 0), CTacka(500, x, 0)}));
        Rec popreko;
        CDuz u;
        popreko.PresekPopreko(sipke, kZ, CDuz(CTacka(250, -20, 0), CTacka(250, 520, 0)), Rec::kTolUgla, u);
        popreko.SetPrecnik(1.2);
        popreko.SetZona(1);
        r.Podaci().Add(popreko);
        double Dpl = 20;
        r.RasporediPodatke(2, 2, 2, 2, Dpl);
        r.OdrediOpseg();
    }
    void TearDown() override
    {
        edit.reset();
        dialog.DestroyWindow();
        gEntDrawSett.getW().m_Dijalog = m_staraBoja;
        CrtezFixture::TearDown();
    }
    void Paint(bool saVlasnikom = true)
    {
        edit->m_pDijalog = saVlasnikom ? &dlg : nullptr;
        edit->SetZoomAllGabarit(1);
        edit->RequestRedraw();
        ui::test::Paint(edit->m_hWnd);
    }
    CPoint Ekran(double x, double y) const { return edit->GetGC()->ToDisplayDevice(CTacka2d(x, y)); }
    // The first bar across as placed.
    CTacka Disk() const
    {
        Rec const& z = edit->Raspored().Podaci()[1];
        CTacka t = z.GetTacke()[0];
        t.Transformisi(z.GetTransformacije()[0]);
        return t;
    }
    COLORREF Piksel(CPoint q) const
    {
        HDC dc = ui::test::ComposeWindow(edit->m_hWnd);
        const COLORREF c = dc ? ::GetPixel(dc, q.x, q.y) : CLR_INVALID;
        if (dc) DeleteDC(dc);
        return c;
    }
    int Broj(COLORREF c, CRect r = CRect(0, 0, kSirina, kVisina)) const
    {
        HDC dc = ui::test::ComposeWindow(edit->m_hWnd);
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += ::GetPixel(dc, x, y) == c;
        if (dc) DeleteDC(dc);
        return n;
    }

    CWnd dialog;
    std::unique_ptr<Preview> edit;
    Dijalog dlg;
    CEntPrDataSet_Dijalog m_staraBoja;
};

const COLORREF kIzabrana = 0x0000FF, kNormalna = 0x00FFFF, kSekundarna = 0xFF00FF;

TEST_F(EditWithCmndGCpresekPloceTest, NothingIsDrawnWithoutItsDialog)
{
    Paint(false);
    EXPECT_EQ(0, Broj(kNormalna));
    EXPECT_EQ(0, Broj(kSekundarna));
    Paint();
    EXPECT_GT(Broj(kNormalna), 0);
    EXPECT_GT(Broj(kSekundarna), 0);
}

TEST_F(EditWithCmndGCpresekPloceTest, TheOutlineIsSolidOnlyWhileTheFormworkIsDrawn)
{
    // The upper edge of the outline, y 10, away from its corners.
    Paint();
    const CPoint a = Ekran(60, 10), b = Ekran(480, 10);
    const CRect gornja(a.x, a.y - 1, b.x, a.y + 2);
    const int puna = Broj(kNormalna, gornja);
    EXPECT_GE(puna, b.x - a.x - 1);
    dlg.crtaSe = false;
    Paint();
    const int tackasta = Broj(kNormalna, gornja);
    EXPECT_GT(tackasta, 0);
    EXPECT_LT(tackasta, puna * 3 / 4);
}

TEST_F(EditWithCmndGCpresekPloceTest, TheSelectedRecordIsInItsColourAndOnTop)
{
    // The bar along lies on y -8, the discs touch it from above: where they meet, the later wins;
    // half a spacing on, only the bar.
    Paint();
    const CTacka t = Disk();
    const CPoint dodir = Ekran(t.GetX(), -8);
    const CPoint daleko = Ekran(t.GetX() + 7.5, -8);
    const CPoint disk = Ekran(t.GetX(), t.GetY());
    struct SSlucaj
    {
        int izabran;
        COLORREF dodir, bar, disk;
    } const slucajevi[] = {
        {-1, kSekundarna, kSekundarna, kSekundarna},
        {0, kIzabrana, kIzabrana, kSekundarna},
        {1, kIzabrana, kSekundarna, kIzabrana},
        // Out of range: nothing selected.
        {2, kSekundarna, kSekundarna, kSekundarna},
    };
    for (SSlucaj const& s : slucajevi)
    {
        SCOPED_TRACE(s.izabran);
        dlg.izabran = s.izabran;
        Paint();
        EXPECT_EQ(s.dodir, Piksel(dodir));
        EXPECT_EQ(s.bar, Piksel(daleko));
        EXPECT_EQ(s.disk, Piksel(disk));
    }
}

TEST_F(EditWithCmndGCpresekPloceTest, ABarCutAcrossIsAtLeastTwoPixelsInRadius)
{
    // At this zoom half of 1.2 is well below a pixel.
    Paint();
    ASSERT_LT(edit->GetGC()->ToDevice(0.6, 1), 2);
    const CPoint q = Ekran(Disk().GetX(), Disk().GetY());
    const CRect oko(q.x - 4, q.y - 4, q.x + 5, q.y + 5);
    // A disc of radius 2 is 5 pixels across.
    EXPECT_GE(Broj(kSekundarna, CRect(q.x - 2, q.y - 2, q.x + 3, q.y - 1)), 1);
    EXPECT_EQ(Piksel(CPoint(q.x + 2, q.y)), kSekundarna);
    EXPECT_EQ(Piksel(CPoint(q.x - 2, q.y)), kSekundarna);
    EXPECT_NE(Piksel(CPoint(q.x + 4, q.y - 2)), kSekundarna);
    EXPECT_GT(Broj(kSekundarna, oko), 9);
}

// The pens as drawn: the outline and the bar along solid while the formwork is drawn and dotted
// otherwise, the bar along with its diameter as weight, the mesh dashed as wide as its wires.
TEST_F(EditWithCmndGCpresekPloceTest, PensOfTheOutlineTheBarAlongAndTheMesh)
{
    CRasporedPresekaPloce& r = edit->Raspored();
    r.Podaci()[0].SetPrecnik(12);
    Rec mreza;
    CDuz u;
    mreza.PresekTabli(
        {Poli({CTacka(0, 0, 0), CTacka(600, 0, 0), CTacka(600, 600, 0), CTacka(0, 600, 0), CTacka(0, 0, 0)})},
        kZ, CDuz(CTacka(-20, 300, 0), CTacka(520, 300, 0)), u);
    mreza.SetPrecnik(6);
    mreza.SetZona(2);
    r.Podaci().Add(mreza);
    double Dpl = 40;
    r.RasporediPodatke(2, 2, 2, 2, Dpl);
    r.OdrediOpseg();
    for (bool crtaSe : {true, false})
    {
        SCOPED_TRACE(crtaSe);
        dlg.crtaSe = crtaSe;
        Paint();
        // Before the discs the outline and the bar along, after them the mesh's wire.
        std::vector<gfx::SOutputCall> pre, posle;
        bool diskovi = false;
        for (gfx::SOutputCall const& c :
             cmnd_preview::OutputCallsOfPass(*edit->GetGC(), *edit, [&] { edit->Draw(); }))
        {
            if (c.name == "Ellipse")
                diskovi = true;
            else if (c.name == "Polyline" || c.name == "LineTo")
                (diskovi ? posle : pre).push_back(c);
        }
        ASSERT_GE(pre.size(), 2u);
        ASSERT_GE(posle.size(), 1u);
        EXPECT_EQ(pre[0].points.size(), 5u);
        EXPECT_EQ(pre[0].pen.lopnStyle, crtaSe ? (UINT)PS_INSIDEFRAME : (UINT)PS_DOT);
        EXPECT_EQ(pre[0].pen.lopnWidth.x, 1);
        EXPECT_EQ(pre[0].pen.lopnColor, kNormalna);
        // A wide dotted or dashed line comes in pieces.
        EXPECT_EQ(pre.size() == 2, crtaSe);
        // The bar along keeps the outline's pixel weight (its diameter read as pixels), the mesh's
        // wires are in drawing units.
        const long bar = 12, zica = edit->GetGC()->ToDevice(6, 1);
        ASSERT_LT(edit->GetGC()->ToDevice(12, 1), bar - 2);
        for (size_t k = 1; k < pre.size(); ++k)
        {
            EXPECT_EQ(pre[k].pen.lopnColor, kSekundarna);
            EXPECT_NEAR(pre[k].pen.lopnWidth.x, bar, 1);
        }
        EXPECT_GT(posle.size(), 1u);
        for (gfx::SOutputCall const& c : posle)
        {
            EXPECT_EQ(c.pen.lopnColor, kSekundarna);
            EXPECT_NEAR(c.pen.lopnWidth.x, zica, 1);
        }
    }
}

// With the partial option the partial geometry is drawn: the first two and the last two bars
// across, and no bar along that has no partial pieces.
TEST_F(EditWithCmndGCpresekPloceTest, ThePartialOptionDrawsThePartialGeometry)
{
    for (bool parcijalni : {false, true})
    {
        SCOPED_TRACE(parcijalni);
        dlg.parcijalni = parcijalni;
        Paint();
        long diskovi = 0, linije = 0;
        for (gfx::SOutputCall const& c :
             cmnd_preview::OutputCallsOfPass(*edit->GetGC(), *edit, [&] { edit->Draw(); }))
        {
            diskovi += c.name == "Ellipse";
            linije += c.name == "Polyline" && c.pen.lopnColor == kSekundarna;
        }
        EXPECT_EQ(diskovi, parcijalni ? 4 : edit->Raspored().Podaci()[1].GetTacke().GetSize());
        EXPECT_EQ(linije, parcijalni ? 0 : 1);
    }
}

TEST_F(EditWithCmndGCpresekPloceTest, IsPaintedForAPersonToLookAt)
{
    const auto folder = std::filesystem::path(STV_BIN_DIR).parent_path() / "png" / "presek_ploce";
    std::filesystem::create_directories(folder);
    dlg.izabran = 1;
    Paint();
    EXPECT_TRUE(ui::test::SavePng(edit->m_hWnd, (folder / "presek.png").string()));
}
} // namespace
} // namespace EditWithCmndGCpresekPloceTests
