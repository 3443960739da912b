// The whole-section preview: rebuilding the outline with its per-segment covers and the slab,
// folding the covers, the pixels of the section kind, the "+" marks of the bar-line direction,
// picking spots, legs and segments, the position under the cursor and the symmetric-leg menu.
#include "CeoPresekFixture.h"
#include "testkit/CmndPreview.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"
#include "cmdsections/AcadDrawingSwitch_ceoPresek.h"
#include "cmdsections/EditWithCmndGCceoPresek.h"
#include "cmdsections/IDijalogCeoPresek.h"
#include "cmdsections/kernel/KljucMesta.h"
#include "gfx/Gdi.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "geometryzvx/primitives/ASegment3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Segment2d.h"
#include "geometryzvx/primitives/Transform.h"
#include "settings/EntityDrawSettings.h"
#include "ui/Cursor.h"
#include "ui/Driver.h"
#include "ui/Menu.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace EditWithCmndGCceoPresekTests
{
namespace
{
const int kSirina = 300, kVisina = 300;

// The dialog side: records each call in slot order (1 to 5) with its argument.
struct Dijalog : IDijalogCeoPresek
{
    void IzabranaLinija() override { pozivi.push_back(1); }
    CId DajOplatu() override
    {
        pozivi.push_back(2);
        return oplata;
    }
    void IzabranSegmentOplate(bool f) override
    {
        pozivi.push_back(3);
        fokusi.push_back(f);
    }
    bool PlocaUkljucena() override
    {
        ++pitanjaPloce;
        return ploca;
    }
    void PrikaziPoziciju(CId const& p) override
    {
        pozivi.push_back(5);
        prikazane.push_back(p);
    }
    int Broj(int poziv) const
    {
        int n = 0;
        for (int p : pozivi)
            n += p == poziv;
        return n;
    }
    std::vector<int> pozivi;
    std::vector<bool> fokusi;
    std::vector<CId> prikazane;
    CId oplata;
    bool ploca = false;
    // Call 4, asked at every paint of the section.
    int pitanjaPloce = 0;
};

class Preview : public CEditWithCmndGCceoPresek
{
public:
    using CEditWithCmndGCceoPresek::Draw;
    using CEditWithCmndGCceoPresek::GetGC;
    using CEditWithCmndGCceoPresek::GetRazmera;
    ~Preview() override
    {
        if (m_hWnd) DestroyWindow();
    }
};

// Keeps the popup menus shown and picks the queued item (by its index) from each; none dismisses it.
class MeniVozac : public ui::Driver
{
public:
    MeniVozac() : m_pre(ui::GetDriver()) { ui::SetDriver(this); }
    ~MeniVozac() override { ui::SetDriver(m_pre); }
    void OnDialog(CDialog&) override {}
    int OnMessageBox(const wchar_t*, const wchar_t*, UINT) override { return 1; }
    int OnPopupMenu(const ui::ShownMenu& meni) override
    {
        meniji.push_back(meni);
        kursori.push_back(::GetCursor());
        if (izbori.empty()) return -1;
        const int izbor = izbori.back();
        izbori.pop_back();
        return izbor;
    }
    std::vector<ui::ShownMenu> meniji;
    // The cursor while each menu shows.
    std::vector<HCURSOR> kursori;
    std::vector<int> izbori;

private:
    ui::Driver* m_pre;
};

class EditWithCmndGCceoPresekTest : public CeoPresekFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CeoPresekFixture::SetUp());
        CEntPrDataSet_Dijalog& d = gEntDrawSett.getW().m_Dijalog;
        m_staraBoja = d;
        // Distinct colours for every role the preview draws.
        d.m_TackastiSimbol = 0x00FF00;
        d.m_SelektovanaLinija = 0x0000FF;
        d.m_NormalnaLinija = 0x00FFFF;
        d.m_SekundarnaLinija = 0xFF00FF;
        d.m_NormalanTekst = 0x808000;
        {
            CBaseManager mgr;
            CDokument* doc = CDokument::getW(mgr);
            doc->SetRazmera(50);
            mgr.closeobj(doc);
        }
        m_uzengija = Uzengija(Pravougaonik());
        ASSERT_TRUE(Raspored(Pravougaonik(), m_uzengija, m_raspored, true));
        m_sipka = Sipka(16);
        m_raspored.PostaviPozicijuUglova(m_sipka, m_tol, false);
        ASSERT_TRUE(
            dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 400, nullptr, nullptr));
    }
    void TearDown() override
    {
        edit.reset();
        dialog.DestroyWindow();
        gEntDrawSett.getW().m_Dijalog = m_staraBoja;
        CeoPresekFixture::TearDown();
    }

    // The preview of the arrangement, its outline rebuilt at cover 3, painted once.
    void Napravi(CRasporedSipkiPreseka const& r, int vrsta = 0, bool oboji = true)
    {
        edit = std::make_unique<Preview>();
        ASSERT_TRUE(edit->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kSirina, kVisina), &dialog, 1105));
        edit->m_pDijalog = &dlg;
        edit->PostaviRaspored(r);
        CTransform jed;
        jed.SetJed();
        edit->PostaviTransformaciju(jed);
        ASSERT_EQ(1, Obnovi(3, true));
        edit->PostaviNacinPrikaza(vrsta);
        // Room for the outline and the slab about the stirrups.
        edit->GetGC()->SetZoomAllMargin(1.4);
        edit->SetZoomAllGabarit(1);
        dlg.pozivi.clear();
        dlg.fokusi.clear();
        if (oboji) Paint();
    }
    int Obnovi(double c, bool reset, bool crtaj = true, double debljina = 15)
    {
        return edit->ObnoviOplatu(crtaj, c, reset, dlg.ploca, debljina, 0, 0, m_tol);
    }
    void Paint()
    {
        edit->RequestRedraw();
        ui::test::Paint(edit->m_hWnd);
    }
    CPoint Ekran(double x, double y) const
    {
        CTacka t(x, y, 0);
        t.Transformisi(edit->DajTransformaciju());
        return edit->GetGC()->ToDisplayDevice(CTacka2d(t.GetX(), t.GetY()));
    }
    double Piksel() const { return edit->GetGC()->ToWorld(1L, 0); }
    void Klik(CPoint q, ui::test::Button b = ui::test::Button::Left, UINT keys = 0)
    {
        ui::test::MouseClick(edit->m_hWnd, POINT{q.x, q.y}, b, keys);
    }
    void Pomeri(CPoint q) { ui::test::MouseMove(edit->m_hWnd, POINT{q.x, q.y}); }
    // The pixels of colour c in the rectangle.
    int Broj(COLORREF c, CRect r = CRect(0, 0, kSirina, kVisina))
    {
        HDC dc = ui::test::ComposeWindow(edit->m_hWnd);
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += ::GetPixel(dc, x, y) == c;
        if (dc) DeleteDC(dc);
        return n;
    }
    static CRect Oko(CPoint q, int r) { return CRect(q.x - r, q.y - r, q.x + r + 1, q.y + r + 1); }
    // The spot with the key, -1 when the last drawing has none.
    int Tacka(int kljuc) const
    {
        for (int i = 0; i < edit->DajKljuceve().GetSize(); ++i)
            if (edit->DajKljuceve()[i] == kljuc) return i;
        return -1;
    }
    int SegmenataOplate() const
    {
        int n = 0;
        for (int i = 0; i < edit->DajOplatuBezPloce().GetSize(); ++i)
            n += edit->DajOplatuBezPloce()[i].BrojSegmenata();
        return n;
    }
    // The bar line of the leg whose middle is nearest to p.
    int LinijaKod(CTacka2d const& p) const
    {
        int najbliza = -1;
        double d = 0;
        for (int i = 0; i < edit->DajRaspored().m_aLinije.GetSize(); ++i)
        {
            const CSegment2d* s = edit->DajRaspored().m_aLinije[i].GetSegment();
            if (!s) continue;
            const double di = CTacka2d::OdstojanjeTacaka(s->SrednjaTacka(), p);
            if (najbliza < 0 || di < d) najbliza = i, d = di;
        }
        return najbliza;
    }

    CEntPrDataSet_Dijalog m_staraBoja;
    CId m_uzengija, m_sipka;
    CRasporedSipkiPreseka m_raspored;
    CWnd dialog;
    Dijalog dlg;
    std::unique_ptr<Preview> edit;
};

TEST_F(EditWithCmndGCceoPresekTest, NoOutlineIsASuccessThatClearsTheChosenSegment)
{
    Napravi(m_raspored);
    ASSERT_GT(SegmenataOplate(), 0);
    CRasporedSipkiPreseka prazan;
    const struct
    {
        const char* ime;
        bool crtaj;
        bool bezUzengije;
        double c;
    } slucajevi[] = {
        {"switch off", false, false, 3},
        {"no stirrup", true, true, 3},
        {"generator fails (cover swallows the stirrup)", true, false, -40},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        edit->PostaviRaspored(m_raspored);
        ASSERT_EQ(1, Obnovi(3, true));
        ASSERT_TRUE(edit->PostaviOfsetSegmenta(0, 0, 2));
        Klik(Ekran(15, -3));
        ASSERT_EQ(0, edit->DajSegment());
        dlg.pozivi.clear();
        if (s.bezUzengije) edit->PostaviRaspored(prazan);
        EXPECT_EQ(1, Obnovi(s.c, false, s.crtaj));
        EXPECT_EQ(0, edit->DajOplatuBezPloce().GetSize());
        EXPECT_EQ(0, edit->DajOplatu().GetSize());
        EXPECT_EQ(-1, edit->DajPoliSegmenta());
        EXPECT_EQ(-1, edit->DajSegment());
        EXPECT_EQ(1, dlg.Broj(3));
        // The outline shrank to nothing: a cover there is refused and reads 0.
        EXPECT_FALSE(edit->PostaviOfsetSegmenta(0, 0, 5));
        EXPECT_EQ(0, edit->DajOfsetSegmenta(0, 0));
    }
}

TEST_F(EditWithCmndGCceoPresekTest, PerSegmentCoversFollowTheResetTheSlabAndTheOutline)
{
    Napravi(m_raspored);
    const int n = SegmenataOplate();
    ASSERT_GE(n, 4);
    // The reset sizes them to the segments, all 0; places outside are refused both ways.
    for (int s = 0; s < n; ++s)
        EXPECT_EQ(0, edit->DajOfsetSegmenta(0, s));
    const struct
    {
        int p, s;
        bool ima;
    } mesta[] = {{0, 0, true},   {0, n - 1, true}, {0, n, false},
                 {0, -1, false}, {1, 0, false},    {-1, 0, false}};
    for (const auto& m : mesta)
    {
        EXPECT_EQ(m.ima, edit->PostaviOfsetSegmenta(m.p, m.s, 1.5)) << m.p << "," << m.s;
        EXPECT_EQ(m.ima ? 1.5 : 0, edit->DajOfsetSegmenta(m.p, m.s)) << m.p << "," << m.s;
    }
    // Toggling the slab keeps them; the drawn outline gains the slab, the other does not.
    for (int i = 0; i < n; ++i)
        ASSERT_TRUE(edit->PostaviOfsetSegmenta(0, i, 0));
    dlg.ploca = true;
    EXPECT_EQ(1, Obnovi(3, false));
    EXPECT_GT(edit->DajOplatu()[0].GetGabarit().GetMaxTeme().GetX() -
                  edit->DajOplatu()[0].GetGabarit().GetMinTeme().GetX(),
              edit->DajOplatuBezPloce()[0].GetGabarit().GetMaxTeme().GetX() -
                  edit->DajOplatuBezPloce()[0].GetGabarit().GetMinTeme().GetX() + 1);
    // A cover kept through the slab switched off and on again.
    const int duz = 1;
    ASSERT_TRUE(edit->PostaviOfsetSegmenta(0, duz, 1.5));
    dlg.ploca = false;
    Obnovi(3, false);
    dlg.ploca = true;
    Obnovi(3, false);
    EXPECT_EQ(1.5, edit->DajOfsetSegmenta(0, duz));
    // A new cover resets them.
    EXPECT_EQ(1, Obnovi(4, true));
    EXPECT_EQ(0, edit->DajOfsetSegmenta(0, 0));
    EXPECT_EQ(0, edit->DajOfsetSegmenta(0, duz));
}

TEST_F(EditWithCmndGCceoPresekTest, ACoverOrASlabThatCannotBeAppliedGivesZero)
{
    Napravi(m_raspored);
    const CGabarit bez = edit->DajOplatuBezPloce()[0].GetGabarit();
    // A segment pulled in past the opposite one.
    ASSERT_TRUE(edit->PostaviOfsetSegmenta(0, 0, -100));
    dlg.ploca = true;
    EXPECT_EQ(0, Obnovi(3, false));
    ASSERT_EQ(1, edit->DajOplatu().GetSize());
    EXPECT_TRUE(edit->DajOplatu()[0].GetGabarit().GetMinTeme().IsEqual(bez.GetMinTeme(), m_tol));
    EXPECT_TRUE(edit->DajOplatu()[0].GetGabarit().GetMaxTeme().IsEqual(bez.GetMaxTeme(), m_tol));
    // A slab without thickness.
    ASSERT_EQ(1, Obnovi(3, true));
    EXPECT_EQ(0, Obnovi(3, false, true, 0));
}

TEST_F(EditWithCmndGCceoPresekTest, EqualCoversFoldIntoTheCover)
{
    Napravi(m_raspored);
    const int n = SegmenataOplate();
    ASSERT_GE(n, 4);
    const struct
    {
        std::vector<double> ofseti;
        int rezultat;
        double c;
        bool nule;
    } slucajevi[] = {
        {{1, 1, 1, 1}, 0, 3, true},
        {{0, 1, 0, 0}, 1, 2, false},
        {{0, 0, 0, 0}, 0, 2, true},
        {{-0.5, -0.5, -0.5, -0.5}, 0, 1.5, true},
    };
    for (const auto& s : slucajevi)
    {
        // The pattern over the first four segments, the rest as the first.
        auto ofset = [&](int i) { return s.ofseti[i < 4 ? i : 0]; };
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(edit->PostaviOfsetSegmenta(0, i, ofset(i)));
        double c = 2;
        EXPECT_EQ(s.rezultat, edit->SaberiOfsete(c));
        EXPECT_EQ(s.c, c);
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(s.nule ? 0 : ofset(i), edit->DajOfsetSegmenta(0, i)) << i;
    }
    // No covers at all.
    ASSERT_EQ(1, Obnovi(3, true, false));
    double c = 2;
    EXPECT_EQ(0, edit->SaberiOfsete(c));
    EXPECT_EQ(2, c);
}

TEST_F(EditWithCmndGCceoPresekTest, TheSectionKindDrawsSpotsLegsAndOutlinesInTheirColours)
{
    Napravi(m_raspored);
    ASSERT_EQ(4, edit->DajTacke().GetSize());
    // Corner 0 assigned: a disc of radius d/2 (at least 2 px) at its device point.
    const int k0 = edit->DajKljuceve()[0];
    CRasporedSipkiPreseka r = edit->DajRaspored();
    r.m_Dodela.Postavi(k0, m_sipka, 1.6, 0);
    edit->PostaviRaspored(r);
    Paint();
    const COLORREF disk = 0x00FF00, isticanje = 0x0000FF;
    ASSERT_GE(Tacka(k0), 0);
    const CTacka t0 = edit->DajTacke()[Tacka(k0)];
    const CPoint q0 = Ekran(t0.GetX(), t0.GetY());
    const int rPx = std::max(2L, edit->GetGC()->ToDevice(0.8, 1));
    EXPECT_EQ(disk, ui::test::GetPixel(edit->m_hWnd, q0.x, q0.y));
    EXPECT_GE(Broj(disk, Oko(q0, rPx)), 9);
    EXPECT_EQ(0, Broj(disk, CRect(0, 0, kSirina, kVisina)) - Broj(disk, Oko(q0, rPx + 1)));
    // The free corners: crosses in the highlight colour, nothing in the disc colour.
    for (int i = 0; i < 4; ++i)
    {
        if (i == Tacka(k0)) continue;
        const CTacka t = edit->DajTacke()[i];
        const CPoint q = Ekran(t.GetX(), t.GetY());
        EXPECT_GT(Broj(isticanje, Oko(q, rPx)), 0) << i;
        EXPECT_EQ(0, Broj(disk, Oko(q, rPx))) << i;
    }
    // The outline at 1 px in its colour, about cover 3 below the bottom axis.
    const CPoint dole = Ekran(15, -3);
    EXPECT_EQ(1, Broj(0x00FFFF, CRect(dole.x, dole.y - 4, dole.x + 1, dole.y + 5)));
    EXPECT_EQ(0, Broj(0xFF00FF));
    // With the slab on the outline without it shows in its own colour where they differ.
    dlg.ploca = true;
    ASSERT_EQ(1, Obnovi(3, false));
    Paint();
    EXPECT_GT(Broj(0xFF00FF), 0);
    // The chosen leg in the highlight colour, as wide as the widest stirrup (0.8 cm).
    const int prije = Broj(isticanje);
    Klik(Ekran(15, 0.1));
    ASSERT_GE(edit->DajIzabranuLiniju(), 0);
    const CPoint sredina = Ekran(15, 0);
    const long w = edit->GetGC()->ToDevice(0.8, 1);
    EXPECT_GT(Broj(isticanje), prije);
    EXPECT_GE(Broj(isticanje, CRect(sredina.x, sredina.y - w, sredina.x + 1, sredina.y + w + 1)), w);
}

// Every output call of one drawing pass of the section kind, with its pen and brush: the
// stirrup, the free spots' crosses and an assigned spot's disc, the outline, then with the slab
// and a leg chosen, then an outline segment chosen.
TEST_F(EditWithCmndGCceoPresekTest, WhatOnePassOfTheSectionKindDraws)
{
    Napravi(m_raspored);
    std::string zapis;
    auto snimi = [&](const char* ime)
    {
        zapis += std::string("== ") + ime + "\n";
        for (const gfx::SOutputCall& c : cmnd_preview::OutputCallsOfPass(
                 *edit->GetGC(), *edit, [&] { edit->Draw(); }, edit->GetRazmera()))
        {
            char opis[64];
            std::snprintf(opis, sizeof opis, " pen %d/%06x/%d brush %d/%06x", (int)c.pen.lopnStyle,
                          (unsigned)c.pen.lopnColor, (int)c.pen.lopnWidth.x, (int)c.brush.lbStyle,
                          (unsigned)c.brush.lbColor);
            zapis += c.name + opis;
            for (const POINT& t : c.points)
                zapis += " " + std::to_string(t.x) + "," + std::to_string(t.y);
            zapis += "\n";
        }
    };
    CRasporedSipkiPreseka r = edit->DajRaspored();
    r.m_Dodela.Postavi(edit->DajKljuceve()[0], m_sipka, 1.6, 0);
    edit->PostaviRaspored(r);
    Paint();
    snimi("corner 0 assigned");
    dlg.ploca = true;
    ASSERT_EQ(1, Obnovi(3, false));
    Klik(Ekran(15, 0.1));
    ASSERT_GE(edit->DajIzabranuLiniju(), 0);
    Paint();
    snimi("with the slab and the bottom leg chosen");
    // A click below the chosen leg takes the outline's segment there.
    Klik(Ekran(15, -3));
    ASSERT_EQ(0, edit->DajPoliSegmenta());
    ASSERT_GE(edit->DajSegment(), 0);
    Paint();
    snimi("the outline segment below chosen");
    uzorak::Proveri("cmdsections/tests/uzorci/EditWithCmndGCceoPresekPozivi.txt", zapis);
}

TEST_F(EditWithCmndGCceoPresekTest, FourKindsArePaintedForAPersonToLookAt)
{
    const auto folder = std::filesystem::path(STV_BIN_DIR).parent_path() / "png" / "ceo_presek";
    std::filesystem::create_directories(folder);
    CRasporedSipkiPreseka r = m_raspored;
    r.m_Dodela.Postavi(KljucMesta::Ugao(0), m_sipka, 1.6, 0);
    dlg.oplata = m_oplata;
    dlg.ploca = true;
    for (int vrsta = 0; vrsta < 4; ++vrsta)
    {
        Napravi(r, vrsta);
        EXPECT_TRUE(
            ui::test::SavePng(edit->m_hWnd, (folder / ("vrsta" + std::to_string(vrsta) + ".png")).string()));
        // The drawing switch offers the host drawing exactly for the kinds of the drawing.
        ASSERT_TRUE(edit->DajPrekidac());
        EXPECT_EQ(vrsta >= 2, edit->DajPrekidac()->IsDrawingApplicable()) << vrsta;
        // Only the kinds of the drawing ask for the formwork.
        EXPECT_EQ(vrsta == 2 || vrsta == 3, dlg.Broj(2) > 0) << vrsta;
    }
    edit->m_pDijalog = nullptr;
    EXPECT_FALSE(edit->DajPrekidac()->IsDrawingApplicable());
}

TEST_F(EditWithCmndGCceoPresekTest, ThePositionKindDrawsTheStirrupInTheStirrupColour)
{
    Napravi(m_raspored, 1);
    const COLORREF uzengija = AcedGetRGB(gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaUzengije);
    EXPECT_GT(Broj(uzengija), 50);
    EXPECT_EQ(0, edit->DajTacke().GetSize());
}

TEST_F(EditWithCmndGCceoPresekTest, PlusMarksFollowTheBarLineOfTemplateZero)
{
    const COLORREF tekst = 0x808000;
    Napravi(m_raspored);
    auto vodoravna = [&](int i)
    {
        const CSegment2d* s = edit->DajRaspored().m_aLinije[i].GetSegment();
        EXPECT_TRUE(s);
        return s && std::fabs(s->GetTeme1().GetY() - s->GetTeme2().GetY()) < 1e-6;
    };
    // Lines 0 and 1 of the rectangle run across each other.
    ASSERT_NE(vodoravna(0), vodoravna(1));
    // The marks stand 10 px in from the two edges the line's direction points to (the bottom
    // one lies under the status line).
    const CRect levoDesno[2] = {CRect(0, 0, 25, kVisina), CRect(kSirina - 25, 0, kSirina, kVisina)};
    const CRect goreDole[2] = {CRect(0, 0, kSirina, 25), CRect(0, 0, kSirina, 25)};
    auto naIvicama = [&](CRect const(&r)[2]) { return Broj(tekst, r[0]) > 0 && Broj(tekst, r[1]) > 0; };
    CRasporedSipkiPreseka r = m_raspored;
    for (bool vlasnik : {false, true})
    {
        SCOPED_TRACE(vlasnik ? "line 0 owns its start corner" : "line 0 owns no start corner");
        CLinijaArm l = r.m_aLinije[0];
        l.SetVlasnikPocetka(vlasnik);
        r.m_aLinije[0] = l;
        edit->PostaviRaspored(r);
        Paint();
        const bool v = vodoravna(vlasnik ? 1 : 0);
        EXPECT_EQ(v, naIvicama(levoDesno));
        EXPECT_EQ(!v, naIvicama(goreDole));
        EXPECT_LT(Broj(tekst), 60);
    }
    // No template: no marks.
    r.m_nTip = -1;
    edit->PostaviRaspored(r);
    Paint();
    EXPECT_EQ(0, Broj(tekst));
}

TEST_F(EditWithCmndGCceoPresekTest, ASpotIsHitWithinAPixelOfItsCircleAndToggles)
{
    Napravi(m_raspored);
    ASSERT_GT(edit->DajTacke().GetSize(), 0);
    const CTacka t = edit->DajTacke()[0];
    const int kljuc = edit->DajKljuceve()[0];
    const double r = edit->DajPrecnike()[0] / 2;
    CId id;
    double fi = 0;
    int uzengija = 0;
    // The window points left of (and about) the spot whose distance past its circle is between lo and hi
    // pixels.
    const CPoint centar = Ekran(t.GetX(), t.GetY());
    auto levo = [&](double lo, double hi)
    {
        for (int x = centar.x; x > centar.x - 40; --x)
            for (int y = centar.y - 8; y <= centar.y + 8; ++y)
            {
                const CTacka2d w = edit->GetGC()->ToWorld(CPoint(x, y));
                const double d = (std::hypot(w.GetX() - t.GetX(), w.GetY() - t.GetY()) - r) / Piksel();
                if (d >= lo && d <= hi) return CPoint(x, y);
            }
        ADD_FAILURE() << "no pixel " << lo << " to " << hi << " px out";
        return centar;
    };
    // 3 px out: a miss (the leg there is chosen instead); 1 px out: a hit.
    Klik(levo(2.5, 3.5));
    EXPECT_FALSE(edit->DajRaspored().m_Dodela.Daj(kljuc, id, fi, uzengija));
    dlg.pozivi.clear();
    Klik(levo(0.5, 1));
    ASSERT_TRUE(edit->DajRaspored().m_Dodela.Daj(kljuc, id, fi, uzengija));
    EXPECT_EQ(m_sipka, id);
    EXPECT_EQ(edit->DajRaspored().m_dFiGlavne, fi);
    EXPECT_EQ(0, uzengija);
    // With Shift or Ctrl nothing; a plain click removes it again.
    Klik(Ekran(t.GetX(), t.GetY()), ui::test::Button::Left, MK_SHIFT);
    Klik(Ekran(t.GetX(), t.GetY()), ui::test::Button::Left, MK_CONTROL);
    EXPECT_TRUE(edit->DajRaspored().m_Dodela.Daj(kljuc, id, fi, uzengija));
    Klik(Ekran(t.GetX(), t.GetY()));
    EXPECT_FALSE(edit->DajRaspored().m_Dodela.Daj(kljuc, id, fi, uzengija));
    EXPECT_TRUE(dlg.pozivi.empty());
}

// Two Ctrl + clicks about a spot are the preview's zoom window: the view closes in on them and
// the spot keeps its assignment.
TEST_F(EditWithCmndGCceoPresekTest, CtrlClicksZoomToTheirWindowAndLeaveTheSpots)
{
    Napravi(m_raspored);
    ASSERT_GT(edit->DajTacke().GetSize(), 0);
    const CTacka t = edit->DajTacke()[0];
    const int kljuc = edit->DajKljuceve()[0];
    const CGabarit2d pre = edit->GetGC()->GetWorldWindow();
    const CPoint c = Ekran(t.GetX(), t.GetY());
    Klik(CPoint(c.x - 10, c.y - 10), ui::test::Button::Left, MK_CONTROL);
    Klik(CPoint(c.x + 10, c.y + 10), ui::test::Button::Left, MK_CONTROL);
    Paint();
    const CGabarit2d& posle = edit->GetGC()->GetWorldWindow();
    EXPECT_LT(posle.GetDeltaX(), pre.GetDeltaX() / 2);
    EXPECT_LT(posle.GetDeltaY(), pre.GetDeltaY() / 2);
    CId id;
    double fi = 0;
    int uzengija = 0;
    EXPECT_FALSE(edit->DajRaspored().m_Dodela.Daj(kljuc, id, fi, uzengija));
    EXPECT_TRUE(dlg.pozivi.empty());
}

TEST_F(EditWithCmndGCceoPresekTest, AClickBeforeTheNextPaintFindsTheSpotsOfThatPaint)
{
    Napravi(m_raspored);
    ASSERT_GT(edit->DajTacke().GetSize(), 0);
    const int kljuc = edit->DajKljuceve()[0];
    const CPoint q = Ekran(edit->DajTacke()[0].GetX(), edit->DajTacke()[0].GetY());
    // A section without stirrups paints no spots; handed the section again, nothing is painted yet.
    edit->PostaviRaspored(CRasporedSipkiPreseka());
    Paint();
    ASSERT_EQ(0, edit->DajTacke().GetSize());
    edit->PostaviRaspored(m_raspored);
    edit->RequestRedraw();
    ASSERT_EQ(0, edit->DajTacke().GetSize());
    // The driver paints before the click, so the click finds the spot.
    Klik(q);
    ASSERT_GT(edit->DajTacke().GetSize(), 0);
    CId id;
    double fi = 0;
    int uzengija = 0;
    EXPECT_TRUE(edit->DajRaspored().m_Dodela.Daj(kljuc, id, fi, uzengija));
}

TEST_F(EditWithCmndGCceoPresekTest, LegsThenOutlineSegmentsAreChosenNearTheClick)
{
    Napravi(m_raspored);
    const int dole = LinijaKod(CTacka2d(15, 0));
    ASSERT_GE(dole, 0);
    const struct
    {
        const char* ime;
        double x, y, yPx;
        int linija, poli;
        bool segment;
        std::vector<int> pozivi;
    } koraci[] = {
        {"6 px off the bottom leg", 15, 0, -5.8, dole, -1, false, {1}},
        {"again: the same leg, nothing", 15, 0, 0, dole, -1, false, {}},
        {"on the outline, 3 cm off the leg", 15, -3, 0, dole, 0, true, {3}},
        {"4 px off the outline, far from the leg: nothing", 15, -3, -4.2, dole, 0, true, {}},
    };
    for (const auto& k : koraci)
    {
        SCOPED_TRACE(k.ime);
        dlg.pozivi.clear();
        dlg.fokusi.clear();
        Klik(Ekran(k.x, k.y + k.yPx * Piksel()));
        EXPECT_EQ(k.linija, edit->DajIzabranuLiniju());
        EXPECT_EQ(k.poli, edit->DajPoliSegmenta());
        EXPECT_EQ(k.segment, edit->DajSegment() >= 0);
        EXPECT_EQ(k.pozivi, dlg.pozivi);
        if (!k.pozivi.empty() && k.pozivi[0] == 3)
        {
            EXPECT_EQ(std::vector<bool>{true}, dlg.fokusi);
        }
    }
    // The chosen segment lies under the bottom leg.
    const int s = edit->DajSegment();
    ASSERT_GE(s, 0);
    CDuz duz;
    CLuk luk;
    edit->DajOplatuBezPloce()[0].GetSegment(s, duz, luk, m_tol);
    EXPECT_NEAR(-3, duz.GetTeme1().GetY(), 1e-6);
    EXPECT_NEAR(-3, duz.GetTeme2().GetY(), 1e-6);
}

// The chosen outline segment is painted over in the highlight colour; the rest of the outline
// keeps its own.
TEST_F(EditWithCmndGCceoPresekTest, TheChosenOutlineSegmentIsPaintedInTheHighlightColour)
{
    Napravi(m_raspored);
    const COLORREF oplata = 0x00FFFF, isticanje = 0x0000FF;
    const CPoint dole = Ekran(15, -3);
    const CRect kolona(dole.x, dole.y - 4, dole.x + 1, dole.y + 5);
    EXPECT_EQ(1, Broj(oplata, kolona));
    EXPECT_EQ(0, Broj(isticanje, kolona));
    const int sva = Broj(oplata);
    // The leg first, then the outline below it.
    Klik(Ekran(15, -5.8 * Piksel()));
    Klik(Ekran(15, -3));
    ASSERT_GE(edit->DajSegment(), 0);
    Paint();
    EXPECT_EQ(0, Broj(oplata, kolona));
    EXPECT_GE(Broj(isticanje, kolona), 1);
    const int ostalo = Broj(oplata);
    EXPECT_LT(ostalo, sva);
    EXPECT_GT(ostalo, sva / 2);
}

TEST_F(EditWithCmndGCceoPresekTest, ACircularStirrupOffersNoLegsSegmentsOrMenu)
{
    CRasporedSipkiPreseka r = m_raspored;
    r.m_bKruzna = 1;
    Napravi(r);
    MeniVozac vozac;
    Klik(Ekran(15, -5 * Piksel()));
    Klik(Ekran(15, -3));
    Klik(Ekran(15, 0), ui::test::Button::Right);
    EXPECT_EQ(-1, edit->DajIzabranuLiniju());
    EXPECT_EQ(-1, edit->DajSegment());
    EXPECT_TRUE(dlg.pozivi.empty());
    EXPECT_TRUE(vozac.meniji.empty());
}

TEST_F(EditWithCmndGCceoPresekTest, MovingOverAssignedSpotsReportsThePositionOnce)
{
    CRasporedSipkiPreseka r = m_raspored;
    r.m_Dodela.Postavi(KljucMesta::Ugao(0), m_sipka, 1.6, 0);
    Napravi(r);
    const int i = Tacka(KljucMesta::Ugao(0));
    ASSERT_GE(i, 0);
    const CTacka t = edit->DajTacke()[i];
    const CTacka slobodna = edit->DajTacke()[i == 0 ? 1 : 0];
    // Nothing while the middle button pans: the spot stays under the dragging cursor.
    const CPoint q = Ekran(t.GetX(), t.GetY());
    ui::test::MouseDown(edit->m_hWnd, POINT{q.x, q.y}, ui::test::Button::Middle);
    ui::test::MouseMove(edit->m_hWnd, POINT{q.x + 3, q.y + 2});
    ui::test::MouseUp(edit->m_hWnd, POINT{q.x + 3, q.y + 2}, ui::test::Button::Middle);
    EXPECT_TRUE(dlg.pozivi.empty());
    Pomeri(Ekran(t.GetX(), t.GetY()));
    Pomeri(Ekran(t.GetX() + 0.1, t.GetY()));
    Pomeri(Ekran(slobodna.GetX(), slobodna.GetY()));
    Pomeri(Ekran(15, 25));
    ASSERT_EQ((std::vector<int>{5, 5}), dlg.pozivi);
    EXPECT_EQ(m_sipka, dlg.prikazane[0]);
    EXPECT_TRUE(dlg.prikazane[1].IsNull());
    EXPECT_GT(dlg.pitanjaPloce, 0);
    // Other kinds: nothing.
    dlg.pozivi.clear();
    edit->PostaviNacinPrikaza(1);
    Paint();
    Pomeri(Ekran(t.GetX(), t.GetY()));
    EXPECT_TRUE(dlg.pozivi.empty());
}

TEST_F(EditWithCmndGCceoPresekTest, TheSymmetricItemNeedsALegAndItsTwin)
{
    Napravi(m_raspored);
    MeniVozac vozac;
    // No chosen leg: no menu.
    Klik(Ekran(15, 0), ui::test::Button::Right);
    EXPECT_TRUE(vozac.meniji.empty());
    Klik(Ekran(15, 0));
    const int dole = edit->DajIzabranuLiniju();
    ASSERT_GE(dole, 0);
    const int blizanac = edit->DajRaspored().m_aLinije[dole].GetSimetricna();
    ASSERT_GE(blizanac, 0);
    // With Shift: no menu.
    Klik(Ekran(15, 0), ui::test::Button::Right, MK_SHIFT);
    EXPECT_TRUE(vozac.meniji.empty());
    // The menu's only item chosen.
    vozac.izbori.push_back(0);
    CRasporedSipkiPreseka r = edit->DajRaspored();
    CLinijaArm l = r.m_aLinije[dole];
    l.SetSipkiURedu(3);
    r.PostaviLiniju(dole, l);
    ASSERT_EQ(3, r.m_aLinije[dole].GetSipkiURedu());
    edit->PostaviRaspored(r);
    Paint();
    // The menu shows with the arrow, whatever the cursor was, at the click on the screen.
    ::SetWindowPos(dialog.m_hWnd, nullptr, 120, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ::SetCursor(::LoadCursor(nullptr, IDC_IBEAM));
    Klik(Ekran(15, 0), ui::test::Button::Right);
    ASSERT_EQ(1u, vozac.meniji.size());
    EXPECT_EQ(::LoadCursor(nullptr, IDC_ARROW), vozac.kursori[0]);
    POINT naEkranu = Ekran(15, 0);
    ::ClientToScreen(edit->m_hWnd, &naEkranu);
    EXPECT_NE(Ekran(15, 0).x, naEkranu.x);
    EXPECT_EQ(naEkranu.x, vozac.meniji[0].position.x);
    EXPECT_EQ(naEkranu.y, vozac.meniji[0].position.y);
    ASSERT_EQ(1u, vozac.meniji[0].items.size());
    EXPECT_EQ(CEditWithCmndGCceoPresek::kSimetricno, vozac.meniji[0].items[0].id);
    EXPECT_EQ(L"Simetricno", vozac.meniji[0].items[0].text);
    EXPECT_EQ(0u, vozac.meniji[0].items[0].state & MFS_GRAYED);
    EXPECT_EQ(3, edit->DajRaspored().m_aLinije[blizanac].GetSipkiURedu());
    // A leg without a twin: the item greyed.
    r = edit->DajRaspored();
    l = r.m_aLinije[dole];
    l.SetSimetricna(-1);
    r.m_aLinije[dole] = l;
    edit->PostaviRaspored(r);
    Paint();
    Klik(Ekran(15, 0), ui::test::Button::Right);
    ASSERT_EQ(2u, vozac.meniji.size());
    EXPECT_NE(0u, vozac.meniji[1].items[0].state & MFS_GRAYED);
}
namespace
{
std::string Broj6(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.6g", std::fabs(v) < 1e-9 ? 0.0 : v);
    return b;
}

std::string Poli(OCArray<CPoliLinija3d> const& a)
{
    std::string t;
    for (int i = 0; i < a.GetSize(); ++i)
    {
        t += "  poly " + std::to_string(i) + ":";
        for (int j = 0; j < a[i].BrojCvorova(); ++j)
            t += " (" + Broj6(a[i].GetCvor(j).GetX()) + "," + Broj6(a[i].GetCvor(j).GetY()) + ")" +
                 (j < a[i].BrojSegmenata() ? std::to_string((int)a[i].GetTipSegmenta(j)) : "");
        t += "\n";
    }
    return t;
}
} // namespace

TEST_F(EditWithCmndGCceoPresekTest, EveryKindAndStateAsAWhole)
{
    auto opis = [&]
    {
        std::string t =
            "kind " + std::to_string(edit->DajNacinPrikaza()) + " chosen leg " +
            std::to_string(edit->DajIzabranuLiniju()) + " outline segment " +
            std::to_string(edit->DajPoliSegmenta()) + "/" + std::to_string(edit->DajSegment()) + " drawing " +
            (edit->DajPrekidac() && edit->DajPrekidac()->IsDrawingApplicable() ? "yes" : "no") + "\n";
        for (int i = 0; i < edit->DajTacke().GetSize(); ++i)
            t += "  spot key " + std::to_string(edit->DajKljuceve()[i]) + " at " +
                 Broj6(edit->DajTacke()[i].GetX()) + "," + Broj6(edit->DajTacke()[i].GetY()) + " d " +
                 Broj6(edit->DajPrecnike()[i]) + "\n";
        t += " outline without slab\n" + Poli(edit->DajOplatuBezPloce());
        t += " outline\n" + Poli(edit->DajOplatu());
        t += " calls";
        for (int p : dlg.pozivi)
            if (p != 4) t += " " + std::to_string(p);
        t += "\n";
        return t;
    };
    stanje::SOpcije o;
    o.dodatno = opis;
    o.slike = {1105};
    o.slikeOstalih = false;
    std::string zapis;
    auto snimi = [&](const char* ime)
    {
        zapis += std::string("=== ") + ime + "\n";
        for (auto const& red : stanje::Stanje(dialog.m_hWnd, o))
            zapis += red + "\n";
        dlg.pozivi.clear();
    };
    Napravi(m_raspored);
    snimi("the section, nothing assigned");
    CRasporedSipkiPreseka r = edit->DajRaspored();
    r.m_Dodela.Postavi(edit->DajKljuceve()[0], m_sipka, 1.6, 0);
    edit->PostaviRaspored(r);
    Paint();
    snimi("corner 0 assigned");
    dlg.ploca = true;
    ASSERT_EQ(1, Obnovi(3, false));
    Paint();
    snimi("with the slab");
    Klik(Ekran(15, 0.1));
    Paint();
    snimi("the bottom leg chosen");
    ASSERT_TRUE(edit->PostaviOfsetSegmenta(0, 0, 1.5));
    ASSERT_EQ(1, Obnovi(3, false));
    Paint();
    snimi("extra cover on segment 0");
    dlg.oplata = m_oplata;
    for (int vrsta = 1; vrsta < 4; ++vrsta)
    {
        Napravi(r, vrsta);
        snimi(("kind " + std::to_string(vrsta)).c_str());
    }
    uzorak::Proveri("cmdsections/tests/uzorci/EditWithCmndGCceoPresek.txt", zapis);
}

} // namespace
} // namespace EditWithCmndGCceoPresekTests
