// The slab tiling preview: the area to tile rebuilt from the segment offsets, the segment picked
// by a click, the remembered background switch and the marking of the segments.
#include "cmdbarseries/AcadDrawingSwitch_Poplocavanje.h"
#include "cmdbarseries/EditWithCmndGCPoplocavanje.h"
#include "cmdbarseries/EditWithCmndGCPoplocavanjeNotifier.h"
#include "command/PodaciZaPoplSerSipki.h"
#include "command/tests/CrtezFixture.h"
#include "coresvc/RegUtility.h"
#include "entitystore/tests/PoliLinijaIzTacaka.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <vector>

namespace EditWithCmndGCPoplocavanjeTests
{
const int kWidth = 300, kHeight = 200;

// A closed polygon through the corners, in metres, given in units of 0.01 m.
CPoliLinija3d Mnogougao(std::initializer_list<CTacka> temena)
{
    std::vector<CTacka> t(temena);
    t.push_back(t.front());
    CPoliLinija3d p;
    for (size_t i = 1; i < t.size(); ++i)
        p.DodajSegment(CDuz(t[i - 1], t[i]), TPL_KRAJ, 0, CToler::gDefltTol);
    return p;
}

CPoliLinija3d Pravougaonik(double x0, double y0, double x1, double y1)
{
    return Mnogougao({CTacka(x0, y0, 0), CTacka(x1, y0, 0), CTacka(x1, y1, 0), CTacka(x0, y1, 0)});
}

CPoliLinija2d U2d(CPoliLinija3d const& p)
{
    CPoliLinija2d p2;
    p.GetProjektovanuPoli2dSaLukovima(p2, CToler::gDefltTol);
    return p2;
}

CGabarit2d Gabarit(CPoliLinija2d const& p)
{
    CGabarit2d g;
    p.GetGabarit(g);
    return g;
}

struct Notifier : CEditWithCmndGCPoplocavanjeNotifier
{
    void SegmentIzabran(bool punKrug) override { pozivi.push_back(punKrug); }
    std::vector<bool> pozivi;
};

class Preview : public CEditWithCmndGCPoplocavanje
{
public:
    using CEditWithCmndGCPoplocavanje::CEditWithCmndGCPoplocavanje;
    using CEditWithCmndGCPoplocavanje::GetGC;
};

class EditWithCmndGCPoplocavanjeTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        CrtezFixture::SetUp();
        ::SetCursorPos(-500, -500);
        ASSERT_TRUE(
            dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        // A 6 x 4 m area; segment 0 is the bottom edge.
        Oblast(Pravougaonik(0, 0, 600, 400));
    }
    void TearDown() override
    {
        edit.reset();
        dialog.DestroyWindow();
        CrtezFixture::TearDown();
    }
    void Oblast(CPoliLinija3d const& kontura)
    {
        int greska = 0;
        CPovrsina3d p(CPovrsina2d(U2d(kontura), greska), CTransform());
        podaci.m_PovrsinaUneta = p;
        podaci.m_Povrsina = p;
    }
    void DodajOtvor(CPoliLinija3d const& otvor)
    {
        podaci.m_arrDodateRupe.Add(otvor);
        CPovrsina2d p = podaci.m_Povrsina.GetPovrsina2d();
        p.DodajRupu(U2d(otvor));
        podaci.m_Povrsina.SetPovrsina2d(p);
    }
    void Create()
    {
        edit = std::make_unique<Preview>(&podaci, &notifier);
        ASSERT_TRUE(edit->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &dialog, 23020));
    }
    void Paint() { ui::test::Paint(edit->m_hWnd); }
    CPoint Ekran(CTacka2d const& p) { return edit->GetGC()->ToDisplayDevice(p); }
    void Klik(CTacka2d const& p)
    {
        const CPoint q = Ekran(p);
        ui::test::MouseDown(edit->m_hWnd, POINT{q.x, q.y});
        ui::test::MouseUp(edit->m_hWnd, POINT{q.x, q.y});
    }
    COLORREF Piksel(CTacka2d const& p, int dx = 0, int dy = 0)
    {
        const CPoint q = Ekran(p);
        return ui::test::GetPixel(edit->m_hWnd, q.x + dx, q.y + dy);
    }
    // The underline of the preview's notice.
    bool ImaObavestenje()
    {
        for (int y = 14; y < 24; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (ui::test::GetPixel(edit->m_hWnd, x, y) == 0x0000E0u) return true;
        return false;
    }
    CPodaciSegmentaOblArm& Segment(int kontura, int segment)
    {
        return podaci.m_mapSegmenti[CPodaciZaPoplSerSipki::KljucSegmenta(kontura, segment)];
    }
    CGabarit2d SpoljnaZaPloc() { return Gabarit(*podaci.m_Povrsina.GetPovrsina2d().GetKontura()); }

    CWnd dialog;
    CPodaciZaPoplSerSipki podaci;
    Notifier notifier;
    std::unique_ptr<Preview> edit;
};

TEST_F(EditWithCmndGCPoplocavanjeTest, OffsetsOfTheOutlineMoveItsEdgesInwards)
{
    Create();
    Segment(0, 0).m_dOfset = 0.10;
    edit->PreracunajOfset();
    EXPECT_EQ(edit->m_bIspravna, 1);
    EXPECT_NEAR(SpoljnaZaPloc().GetMinTeme().GetY(), 10.0, 1e-6);
    EXPECT_NEAR(SpoljnaZaPloc().GetMaxTeme().GetY(), 400.0, 1e-6);
    // The picked area stays as it was.
    EXPECT_NEAR(Gabarit(*podaci.m_PovrsinaUneta.GetPovrsina2d().GetKontura()).GetMinTeme().GetY(), 0.0, 1e-6);
}

TEST_F(EditWithCmndGCPoplocavanjeTest, OffsetsOfAnOpeningAreNegatedSoItGrows)
{
    DodajOtvor(Pravougaonik(200, 100, 300, 200));
    Create();
    for (int i = 0; i < 4; ++i)
        Segment(1, i).m_dOfset = 0.10;
    edit->m_nIzabraniSegment = 65536;
    edit->PreracunajOfset();
    EXPECT_EQ(edit->m_bIspravna, 1);
    ASSERT_EQ(podaci.m_Povrsina.GetPovrsina2d().BrojRupa(), 1);
    const CGabarit2d g = Gabarit(*podaci.m_Povrsina.GetPovrsina2d().GetRupu(0));
    EXPECT_NEAR(g.GetMinTeme().GetX(), 190.0, 1e-6);
    EXPECT_NEAR(g.GetMinTeme().GetY(), 90.0, 1e-6);
    EXPECT_NEAR(g.GetMaxTeme().GetX(), 310.0, 1e-6);
    EXPECT_NEAR(g.GetMaxTeme().GetY(), 210.0, 1e-6);
    // The outline keeps its own offsets out of it.
    EXPECT_NEAR(SpoljnaZaPloc().GetMinTeme().GetY(), 0.0, 1e-6);
}

TEST_F(EditWithCmndGCPoplocavanjeTest, AnInvalidResultKeepsTheAreaAndShowsTheNotice)
{
    struct Slucaj
    {
        const char* ime;
        int kontura;
        std::vector<std::pair<int, double>> ofseti;
    };
    const Slucaj slucajevi[] = {
        {"outline turned inside out", 0, {{1, 3.5}, {3, 3.5}}},
        {"opening no longer fits", 1, {{0, 1.5}, {1, 1.5}, {2, 1.5}, {3, 1.5}}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        podaci.m_arrDodateRupe.RemoveAll();
        podaci.m_mapSegmenti.RemoveAll();
        Oblast(Pravougaonik(0, 0, 600, 400));
        DodajOtvor(Pravougaonik(200, 100, 300, 200));
        Create();
        const CPovrsina2d pre = podaci.m_Povrsina.GetPovrsina2d();
        for (auto [i, o] : s.ofseti)
            Segment(s.kontura, i).m_dOfset = o;
        edit->m_nIzabraniSegment = s.kontura << 16;
        edit->PreracunajOfset();
        EXPECT_EQ(edit->m_bIspravna, 0);
        EXPECT_TRUE(podaci.m_Povrsina.GetPovrsina2d() == pre);
        Paint();
        EXPECT_TRUE(ImaObavestenje());
        edit.reset();
    }
}
} // namespace EditWithCmndGCPoplocavanjeTests
