// The typical shape drawing routine in a preview on a headless dialog: the grid, the bent
// shape, the end marks, the segment values, the projection labels and their boxes, the markers.
#include "command/typical/EditWithCmndGCTipska.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PozicijaSipke.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "geometryzvx/bars/TipskiLinEnt.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"
#include "testkit/CmndPreview.h"
#include "testkit/DokumentFixture.h"
#include "testkit/ScratchFolder.h"
#include "gfx/Gdi.h"
#include "ui/CClientDC.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace EditWithCmndGCTipskaTests
{
CTipskiLinEnt Oblik(std::vector<CTacka2d> const& cvorovi)
{
    CPoliLinija2d p;
    for (size_t i = 0; i + 1 < cvorovi.size(); ++i)
        p.DodajDuzBezProvereSamopresec(CDuz2d(cvorovi[i], cvorovi[i + 1]), CToler::gDefltTol, false);
    OCArray<CPoliLinija2d> niz;
    niz.Add(p);
    CTipskiLinEnt t;
    t.Init(niz, 1, CToler::gDefltTol);
    return t;
}

// X positions 0, 100, 200 and Y positions 0, 50.
CTipskiLinEnt Stepenik()
{
    return Oblik({CTacka2d(0, 0), CTacka2d(100, 50), CTacka2d(200, 50)});
}

TEST(UmetniUnizTest, PosleJednakih)
{
    struct Slucaj
    {
        std::vector<double> pre;
        double vrednost;
        std::vector<double> posle;
    };
    const Slucaj slucajevi[] = {
        {{1, 2, 3}, 2, {1, 2, 2, 3}},
        {{1, 2, 3}, 0, {0, 1, 2, 3}},
        {{1, 2, 3}, 4, {1, 2, 3, 4}},
        {{1, 2, 3}, 3, {1, 2, 3, 3}},
        {{}, 5, {5}},
    };
    for (Slucaj const& s : slucajevi)
    {
        CArray<double> niz;
        for (double v : s.pre)
            niz.Add(v);
        CEditWithCmndGCTipska::UmetniUniz(niz, s.vrednost);
        std::vector<double> dobijeno;
        for (int i = 0; i < niz.GetSize(); ++i)
            dobijeno.push_back(niz[i]);
        EXPECT_EQ(s.posle, dobijeno) << s.vrednost;
    }
}

const COLORREF kOblik = RGB(10, 200, 30);
const COLORREF kSekundarna = RGB(80, 80, 80);
const COLORREF kSelLinija = RGB(255, 0, 0);
const COLORREF kTacka = RGB(0, 0, 250);
const COLORREF kSelTekst = RGB(250, 250, 0);

// The routine as the whole drawing of a preview, with its arguments in the fixture.
class Pregled : public CEditWithCmndGC
{
public:
    using CEditWithCmndGC::GetGC;
    void Draw() override
    {
        CEditWithCmndGCTipska::CrtanjeOpste(GetGC(), kOblik, tle, gabariti, oznakaPoc, oznakaKraj, kruzicPoc,
                                            kruzicKraj, markeri, kukaPoc, kukaKraj, pokazivacPoc,
                                            pokazivacKraj, selPoli, selSegment, selLabela, 1.0, poli,
                                            savijene ? &savijenePoli : nullptr);
    }
    void Postavi(CTipskiLinEnt const& t)
    {
        tle = t;
        poli.RemoveAll();
        tle.GetPoliesZaDialog(poli, CToler::gDefltTol);
        savijenePoli.Copy(poli);
    }
    CTipskiLinEnt tle;
    OCArray<CGabarit2d> gabariti;
    OCArray<CPoliLinija2d> poli, savijenePoli;
    int savijene = 1;
    int oznakaPoc = 0, oznakaKraj = 0, kruzicPoc = 0, kruzicKraj = 0, markeri = 1;
    ETipKuke kukaPoc = etkSlobodan, kukaKraj = etkSlobodan;
    ETipPokazivaca pokazivacPoc = tpBezSimbola, pokazivacKraj = tpBezSimbola;
    int selPoli = -1, selSegment = -1, selLabela = -1;
};

class EditWithCmndGCTipskaTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        PostaviRazmeru(50, 0.01);
        m_sett = gEntDrawSett.getR();
        CEntPrDataSet_Dijalog& boje = gEntDrawSett.getW().m_Dijalog;
        boje.m_SekundarnaLinija = (int)kSekundarna;
        boje.m_SelektovanaLinija = (int)kSelLinija;
        boje.m_TackastiSimbol = (int)kTacka;
        boje.m_SelektovaniTekst = (int)kSelTekst;
        ::SetCursorPos(-500, -500);
        ASSERT_TRUE(
            m_dijalog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 420, 300, nullptr, nullptr));
        ASSERT_TRUE(m_prozor.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 280), &m_dijalog, 1016));
        m_prozor.Postavi(Stepenik());
    }
    void TearDown() override
    {
        m_prozor.DestroyWindow();
        m_dijalog.DestroyWindow();
        gEntDrawSett.getW() = m_sett;
        DokumentFixture::TearDown();
    }
    void Prikazi()
    {
        m_prozor.SetZoomAllGabarit(1);
        ui::test::Paint(m_prozor.m_hWnd);
    }
    // The output calls of one drawing pass.
    std::vector<gfx::SOutputCall> Pozivi()
    {
        return cmnd_preview::OutputCallsOfPass(*m_prozor.GetGC(), m_prozor, [this] { m_prozor.Draw(); });
    }
    // The lines and polylines drawn with a pen of the colour.
    static std::vector<gfx::SOutputCall> UBoji(std::vector<gfx::SOutputCall> const& pozivi, COLORREF boja)
    {
        std::vector<gfx::SOutputCall> izabrani;
        for (auto const& c : pozivi)
            if ((c.name == "LineTo" || c.name == "Polyline") && c.pen.lopnColor == boja)
                izabrani.push_back(c);
        return izabrani;
    }
    static std::vector<gfx::STextOut> Tekstovi(std::vector<gfx::SOutputCall> const& pozivi)
    {
        std::vector<gfx::STextOut> t;
        for (auto const& c : pozivi)
            if (c.name == "TextOut") t.push_back(c.text);
        return t;
    }
    static RECT Okvir(std::vector<gfx::SOutputCall> const& pozivi)
    {
        RECT r{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
        for (auto const& c : pozivi)
            for (POINT p : c.points)
                r.left = std::min(r.left, p.x), r.top = std::min(r.top, p.y),
                r.right = std::max(r.right, p.x), r.bottom = std::max(r.bottom, p.y);
        return r;
    }
    // In the buffer of the output calls, and on the window.
    CPoint Tacka(double x, double y) { return m_prozor.GetGC()->ToDevice(CTacka2d(x, y)); }
    CPoint NaProzoru(CTacka2d const& t) { return m_prozor.GetGC()->ToDisplayDevice(t); }
    COLORREF Piksel(CPoint const& p) { return ui::test::GetPixel(m_prozor.m_hWnd, p.x, p.y); }

    CEntityPropertyDataSet m_sett;
    CWnd m_dijalog;
    Pregled m_prozor;
};

// Every X value is a vertical line when there are two Y values, every Y value a horizontal
// one when there are two X values.
TEST_F(EditWithCmndGCTipskaTest, Mreza)
{
    struct Slucaj
    {
        std::vector<CTacka2d> cvorovi;
        int vertikalnih, horizontalnih;
    };
    const Slucaj slucajevi[] = {
        {{CTacka2d(0, 0), CTacka2d(100, 50), CTacka2d(200, 50)}, 3, 2},
        {{CTacka2d(0, 0), CTacka2d(200, 0)}, 0, 1},
        {{CTacka2d(0, 0), CTacka2d(0, 200)}, 1, 0},
    };
    for (Slucaj const& s : slucajevi)
    {
        m_prozor.Postavi(Oblik(s.cvorovi));
        Prikazi();
        int v = 0, h = 0;
        for (auto const& c : UBoji(Pozivi(), kSekundarna))
        {
            ASSERT_EQ(2u, c.points.size());
            v += c.points[0].x == c.points[1].x;
            h += c.points[0].y == c.points[1].y;
        }
        EXPECT_EQ(s.vertikalnih, v) << s.cvorovi.size();
        EXPECT_EQ(s.horizontalnih, h) << s.cvorovi.size();
    }
}

// Without bent polylines neither the shape nor its end marks; the rest is drawn.
TEST_F(EditWithCmndGCTipskaTest, OblikSamoSaSavijenim)
{
    m_prozor.oznakaPoc = 1, m_prozor.kruzicKraj = 1;
    m_prozor.selPoli = 0, m_prozor.selSegment = 1;
    Prikazi();
    const std::vector<gfx::SOutputCall> sa = Pozivi();
    const std::vector<gfx::SOutputCall> oblik = UBoji(sa, kOblik);
    ASSERT_EQ(2u, oblik.size());
    for (auto const& c : oblik)
        EXPECT_EQ(2, c.pen.lopnWidth.x);

    m_prozor.savijene = 0;
    const std::vector<gfx::SOutputCall> bez = Pozivi();
    EXPECT_TRUE(UBoji(bez, kOblik).empty());
    EXPECT_FALSE(UBoji(bez, kSekundarna).empty());
    EXPECT_EQ(1u, UBoji(bez, kSelLinija).size()) << "the picked segment";
    EXPECT_EQ(3u, Tekstovi(bez).size()) << "the labels";
    EXPECT_LT(Tekstovi(bez).size(), Tekstovi(sa).size()) << "the bubble's text goes";
    EXPECT_EQ(kTacka, Piksel(NaProzoru(m_prozor.tle.GetPocMarkerPos())));
}

// The boxes: X labels first, then Y; s = 0.045 × 200 = 9 below and left of the frame, which
// lies 0.1 × 200 = 20 outside the grid.
TEST_F(EditWithCmndGCTipskaTest, GabaritiLabela)
{
    Prikazi();
    OCArray<CGabarit2d> const& g = m_prozor.gabariti;
    ASSERT_EQ(3, g.GetSize());
    struct Slucaj
    {
        double x1, y1, x2, y2;
    };
    const Slucaj ocekivani[] = {{45.5, -29, 54.5, -20}, {145.5, -29, 154.5, -20}, {-29, 20.5, -20, 29.5}};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(ocekivani[i].x1, g[i].GetMinTeme().GetX(), 1e-9) << i;
        EXPECT_NEAR(ocekivani[i].y1, g[i].GetMinTeme().GetY(), 1e-9) << i;
        EXPECT_NEAR(ocekivani[i].x2, g[i].GetMaxTeme().GetX(), 1e-9) << i;
        EXPECT_NEAR(ocekivani[i].y2, g[i].GetMaxTeme().GetY(), 1e-9) << i;
    }
    // Zoomed to the extents every box is inside the client.
    CRect klijent;
    m_prozor.GetClientRect(&klijent);
    for (int i = 0; i < g.GetSize(); ++i)
        for (CTacka2d const& t : {g[i].GetMinTeme(), g[i].GetMaxTeme()})
            EXPECT_TRUE(klijent.PtInRect(NaProzoru(t))) << i;
}

// A picked label is bold, 1.2 times higher and in the selected-text colour; its box does not
// change.
TEST_F(EditWithCmndGCTipskaTest, IzabranaLabela)
{
    CScratchFolder folder;
    Prikazi();
    const CGabarit2d pre = m_prozor.gabariti[2];
    const std::vector<gfx::STextOut> obicni = Tekstovi(Pozivi());
    m_prozor.selLabela = 2;
    Prikazi();
    ASSERT_TRUE(ui::test::SavePng(m_prozor.m_hWnd, (folder.Path() / "labela.png").string()));
    const std::vector<gfx::STextOut> sa = Tekstovi(Pozivi());
    ASSERT_EQ(3u, sa.size());
    EXPECT_LT(obicni[2].font.lfWeight, sa[2].font.lfWeight);
    EXPECT_NEAR(1.2, (double)sa[2].font.lfHeight / obicni[2].font.lfHeight, 0.1);
    EXPECT_EQ(obicni[0].font.lfWeight, sa[0].font.lfWeight);
    EXPECT_EQ(obicni[0].font.lfHeight, sa[0].font.lfHeight);
    EXPECT_NEAR(pre.GetDeltaX(), m_prozor.gabariti[2].GetDeltaX(), 1e-9);
    EXPECT_NEAR(pre.GetDeltaY(), m_prozor.gabariti[2].GetDeltaY(), 1e-9);

    // Pixels of the selected-text colour only near the picked label.
    auto ima = [&](CGabarit2d const& g)
    {
        const CPoint a = NaProzoru(CTacka2d(g.GetMinTeme().GetX(), g.GetMaxTeme().GetY()));
        const CPoint b = NaProzoru(CTacka2d(g.GetMaxTeme().GetX(), g.GetMinTeme().GetY()));
        for (int y = a.y - 4; y <= b.y + 4; ++y)
            for (int x = a.x - 4; x <= b.x + 4; ++x)
                if (Piksel(CPoint(x, y)) == kSelTekst) return true;
        return false;
    };
    EXPECT_TRUE(ima(m_prozor.gabariti[2]));
    EXPECT_FALSE(ima(m_prozor.gabariti[0]));
}

// At scale 50 and 0.01 m a unit the point circle has radius 50 × 0.001 / 0.01 = 5 units; with
// the label switch of an end only the bubble is drawn, one chord beyond the end.
TEST_F(EditWithCmndGCTipskaTest, OznakeKrajeva)
{
    CEntPrDataSet_Sipka& sipka = gEntDrawSett.getW().m_Sipka;
    sipka.m_Boja.m_Tacka.m_bSopstvenaBoja = 1;
    sipka.m_Boja.m_Tacka.m_nBoja = 3;
    sipka.m_TekstKote.m_nBojaSimbola = 5;
    const COLORREF kruzic = AcedGetRGB(3), oznaka = AcedGetRGB(5);
    Prikazi();
    CCmndGfxContext* gc = m_prozor.GetGC();

    m_prozor.kruzicPoc = 1;
    const std::vector<gfx::SOutputCall> krug = UBoji(Pozivi(), kruzic);
    ASSERT_FALSE(krug.empty());
    const RECT r = Okvir(krug);
    EXPECT_NEAR(2 * gc->ToDevice(5.0, 1), r.right - r.left, 2);
    const CPoint p0 = Tacka(0, 0);
    EXPECT_NEAR(p0.x, (r.left + r.right) / 2, 1);

    m_prozor.oznakaPoc = 1;
    const std::vector<gfx::SOutputCall> pozivi = Pozivi();
    EXPECT_TRUE(UBoji(pozivi, kruzic).empty());
    std::vector<gfx::SOutputCall> mehur;
    for (auto const& c : pozivi)
        if (c.pen.lopnColor == oznaka && !c.points.empty() && c.name != "TextOut") mehur.push_back(c);
    ASSERT_FALSE(mehur.empty());
    // P0 + (P0 - P1) with P0 (0, 0) and P1 (100, 50).
    const RECT m = Okvir(mehur);
    const CPoint ocekivano = Tacka(-100, -50);
    EXPECT_LE(m.left, ocekivano.x + 3);
    EXPECT_GE(m.right, ocekivano.x - 3);
    EXPECT_LE(m.top, ocekivano.y + 3);
    EXPECT_GE(m.bottom, ocekivano.y - 3);

    // The end: Pe + (Pe - Pb) with Pe (200, 50) and Pb (100, 50).
    m_prozor.oznakaPoc = 0, m_prozor.kruzicPoc = 0, m_prozor.oznakaKraj = 1;
    mehur.clear();
    for (auto const& c : Pozivi())
        if (c.pen.lopnColor == oznaka && !c.points.empty() && c.name != "TextOut") mehur.push_back(c);
    ASSERT_FALSE(mehur.empty());
    const RECT k = Okvir(mehur);
    const CPoint kraj = Tacka(300, 50);
    EXPECT_LE(k.left, kraj.x + 3);
    EXPECT_GE(k.right, kraj.x - 3);
}

// Hook kind 3 takes the symbol of its pointer kind (outside 10..12: kind 0), kind 4 always
// kind 1; each symbol in its own colour here.
TEST_F(EditWithCmndGCTipskaTest, SimboliNavojaISpojnice)
{
    CEntPrDataSet_Sipka& sipka = gEntDrawSett.getW().m_Sipka;
    const int indeksi[4] = {1, 2, 3, 4};
    for (int v = 0; v < 4; ++v)
    {
        sipka.m_SimbolNavojaSpojnice[v].m_bSopstvenaBoja = 1;
        sipka.m_SimbolNavojaSpojnice[v].m_nBoja = indeksi[v];
    }
    struct Slucaj
    {
        ETipKuke kuka;
        ETipPokazivaca pokazivac;
        int vrsta;
    };
    const Slucaj slucajevi[] = {
        {etkNavoj, tpBezSimbola, 0},          {etkNavoj, tpKruzic, 0},
        {etkNavoj, (ETipPokazivaca)10, 1},    {etkNavoj, (ETipPokazivaca)12, 3},
        {etkNavoj, (ETipPokazivaca)13, 0},    {etkSpojnica, tpBezSimbola, 1},
        {etkSpojnica, (ETipPokazivaca)12, 1},
    };
    Prikazi();
    for (Slucaj const& s : slucajevi)
    {
        m_prozor.kukaPoc = s.kuka;
        m_prozor.pokazivacPoc = s.pokazivac;
        const std::vector<gfx::SOutputCall> pozivi = Pozivi();
        for (int v = 0; v < 4; ++v)
            EXPECT_EQ(v == s.vrsta, !UBoji(pozivi, AcedGetRGB(indeksi[v])).empty())
                << s.kuka << "/" << s.pokazivac << ": " << v;
    }
    // Hooks 1 and 2 draw no symbol.
    m_prozor.kukaPoc = etkKuka;
    const std::vector<gfx::SOutputCall> pozivi = Pozivi();
    for (int v = 0; v < 4; ++v)
        EXPECT_TRUE(UBoji(pozivi, AcedGetRGB(indeksi[v])).empty());
}

// A refused open of the document: no end marks, everything else is drawn.
TEST_F(EditWithCmndGCTipskaTest, BezDokumentaBezOznakaKrajeva)
{
    gEntDrawSett.getW().m_Sipka.m_TekstKote.m_nBojaSimbola = 5;
    m_prozor.oznakaPoc = 1;
    Prikazi();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    const std::vector<gfx::SOutputCall> pozivi = Pozivi();
    acdbHostApplicationServices()->setWorkingDatabase(&m_db);
    EXPECT_EQ(2u, UBoji(pozivi, kOblik).size());
    EXPECT_EQ(3u, Tekstovi(pozivi).size()) << "only the labels";
}

// The value of segment data d on dialog segment j: d = j, or j - 1 after a start leg; no text on
// the legs.
TEST_F(EditWithCmndGCTipskaTest, VrednostiSegmenataSpecijalnog)
{
    CTipskiLinEnt t = Stepenik();
    ASSERT_TRUE(t.DodeliSegmentuDuzinu(0, 0, 111));
    ASSERT_TRUE(t.DodeliSegmentuDuzinu(0, 1, 222));
    t.SetSpecijalna(1);
    // Each value with the dialog segment whose midpoint is nearest to where it is written.
    struct Slucaj
    {
        double pocZ, krajZ;
        std::vector<std::pair<int, std::wstring>> vrednosti;
    };
    const Slucaj slucajevi[] = {
        {0, 0, {{0, L"a=27"}, {1, L"222"}}},
        {30, 0, {{1, L"a=27"}, {2, L"222"}}},
        {30, 40, {{1, L"a=27"}, {2, L"222"}}},
        {0, 40, {{0, L"a=27"}, {1, L"222"}}},
    };
    for (Slucaj const& s : slucajevi)
    {
        t.SetPocZ(s.pocZ);
        t.SetKrajZ(s.krajZ);
        m_prozor.Postavi(t);
        CPoliLinija2d const& poli = m_prozor.poli[0];
        ASSERT_EQ(2 + (s.pocZ != 0) + (s.krajZ != 0), poli.BrojSegmenata());
        Prikazi();
        std::vector<CPoint> sredine;
        for (int j = 0; j < poli.BrojSegmenata(); ++j)
        {
            CTacka2d a, b;
            poli.GetTacka(j, 0, a), poli.GetTacka(j, 1, b);
            sredine.push_back(Tacka((a.GetX() + b.GetX()) / 2, (a.GetY() + b.GetY()) / 2));
        }
        std::vector<std::pair<int, std::wstring>> vrednosti;
        const std::vector<gfx::STextOut> tekstovi = Tekstovi(Pozivi());
        for (size_t i = 0; i + 3 < tekstovi.size(); ++i)
        {
            int najblizi = 0;
            auto odstojanje = [&](int j)
            { return std::hypot(sredine[j].x - tekstovi[i].x, sredine[j].y - tekstovi[i].y); };
            for (int j = 1; j < (int)sredine.size(); ++j)
                if (odstojanje(j) < odstojanje(najblizi)) najblizi = j;
            vrednosti.push_back({najblizi, tekstovi[i].text});
            // Written on the segment's midpoint, no offset from it: the alignment sets it above.
            EXPECT_EQ(sredine[najblizi].x, tekstovi[i].x) << s.pocZ << "/" << s.krajZ << " " << i;
            EXPECT_EQ(sredine[najblizi].y, tekstovi[i].y) << s.pocZ << "/" << s.krajZ << " " << i;
        }
        EXPECT_EQ(s.vrednosti, vrednosti) << s.pocZ << "/" << s.krajZ;
    }
}

// A filled circle of radius 4 px at the start marker, a square at a different end marker.
TEST_F(EditWithCmndGCTipskaTest, Markeri)
{
    CScratchFolder folder;
    CTipskiLinEnt& t = m_prozor.tle;
    t.DontUpdateMarkers();
    t.SetPocMarker(0, 0);
    t.SetKrajMarker(4, 2);
    Prikazi();
    ASSERT_TRUE(ui::test::SavePng(m_prozor.m_hWnd, (folder.Path() / "markeri.png").string()));
    const CPoint poc = NaProzoru(t.GetPocMarkerPos());
    const CPoint kraj = NaProzoru(t.GetKrajMarkerPos());
    for (int d : {-4, 4})
    {
        EXPECT_EQ(kTacka, Piksel(CPoint(poc.x + d, poc.y))) << d;
        EXPECT_EQ(kTacka, Piksel(CPoint(poc.x, poc.y + d))) << d;
    }
    // Filled without a pen, the square's box ends a pixel before its right and bottom edges.
    EXPECT_EQ(kTacka, Piksel(CPoint(kraj.x - 4, kraj.y - 4)));
    EXPECT_EQ(kTacka, Piksel(CPoint(kraj.x + 3, kraj.y + 3)));
    for (int d : {-6, 6})
    {
        EXPECT_NE(kTacka, Piksel(CPoint(poc.x + d, poc.y))) << d;
        EXPECT_NE(kTacka, Piksel(CPoint(kraj.x + d, kraj.y))) << d;
    }
    EXPECT_NE(kTacka, Piksel(CPoint(poc.x + 4, poc.y + 4))) << "a circle, not a square";

    // Coinciding markers: the circle only.
    t.SetKrajMarker(0, 0);
    Prikazi();
    EXPECT_NE(kTacka, Piksel(CPoint(poc.x + 4, poc.y + 4)));
    EXPECT_NE(kTacka, Piksel(kraj));

    m_prozor.markeri = 0;
    t.SetKrajMarker(4, 2);
    Prikazi();
    EXPECT_NE(kTacka, Piksel(poc));
    EXPECT_NE(kTacka, Piksel(kraj));
}
} // namespace EditWithCmndGCTipskaTests
