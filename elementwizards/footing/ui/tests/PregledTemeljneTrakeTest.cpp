// The strip footing preview painted into a window of its own: the formwork's dimension texts in
// their order from the recorded calls, the number format, the ink of every mode inside the two
// views, a mode outside them, and the break line on the wall stub drawn dashed.
#include "elementwizards/footing/MaterijalizatorTemeljneTrake.h"
#include "elementwizards/footing/WizardTemeljnaTraka.h"
#include "elementwizards/footing/ui/EditWithGCWizardTemeljnaTraka.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "elementwizards/framework/ui/tests/PregledWizarda.h"
#include "entitystore/Reprezent.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfxcontext/CmndGfxContext.h"
#include "testkit/SlikaFilera.h"
#include "testkit/SnimakProzora.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <cmath>
#include <cwctype>
#include <string>
#include <vector>

namespace PregledTemeljneTrakeTests
{
namespace
{
constexpr double u = 0.01;
using Pregled = TPregled<CEditWithGCWizardTemeljnaTraka>;

std::string Tekst(const CString& s)
{
    std::string t;
    for (const wchar_t* p = s; *p; ++p)
        t += (char)*p;
    return t;
}

class PregledTemeljneTrakeTest : public PregledWizardaFixture
{
protected:
    PregledTemeljneTrakeTest() : PregledWizardaFixture(600, 300) {}
    void SetUp() override
    {
        PregledWizardaFixture::SetUp();
        PostaviRazmeru(50, u);
        m_w.SetFabrickeVrednosti();
    }
    std::unique_ptr<Pregled> Napravi(int nacin)
    {
        auto p = std::make_unique<Pregled>(&m_w);
        p->m_nNacinPrikaza = nacin;
        EXPECT_TRUE(p->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, m_nSirina, m_nVisina), &m_roditelj, 26108));
        p->SetZoomAllGabarit(1);
        ui::test::Paint(p->m_hWnd);
        return p;
    }

    CWizardTemeljnaTraka m_w;
};
} // namespace

// The formwork's dimensions in their order, each value in metres through the edit unit's format;
// with a = x + b the third upper one shows a formatted 0.
TEST_F(PregledTemeljneTrakeTest, TheFormworkDimensionsInTheirOrder)
{
    for (double x : {0.4, 0.8})
    {
        SCOPED_TRACE(x);
        m_w.m_dPolozajZida = x;
        auto p = Napravi(0);
        const auto F = [&](double v) { return Tekst(p->m_formatDuzine.Formatiraj(v)); };
        const std::vector<std::string> ocekivani = {"a = " + F(1.0), "L = " + F(3.0),    "x = " + F(x),
                                                    "b = " + F(0.2), F(1.0 - (x + 0.2)), "c = " + F(0.3),
                                                    "d = " + F(0.1)};
        EXPECT_EQ(ocekivani, Tekstovi(Pozivi(*p)));
        if (x == 0.8)
        {
            EXPECT_EQ(F(0.0), F(1.0 - (x + 0.2)));
        }
    }
    // The number format keeps its zeros and writes no unit symbol.
    auto p = Napravi(0);
    const std::string nula = Tekst(p->m_formatDuzine.Formatiraj(0.0)),
                      cetiri = Tekst(p->m_formatDuzine.Formatiraj(0.4));
    EXPECT_NE(std::string::npos, nula.find('.'));
    EXPECT_EQ('0', nula.back());
    for (char c : cetiri)
        EXPECT_FALSE(std::iswalpha((wint_t)c)) << cetiri;
}

// Every mode inks the cross section and the side view and nothing beyond their dimensions and
// labels beside them; a mode outside them paints nothing. Pictures are written beside the
// binaries.
TEST_F(PregledTemeljneTrakeTest, EachModePaintsInsideItsViews)
{
    const double A = 100, L = 300, H = 40, stub = 25, Lx = A + 45;
    // The series as the pages leave them.
    ASSERT_TRUE(m_w.IzracunajSerije(false));
    for (int nacin = 0; nacin < 5; ++nacin)
    {
        SCOPED_TRACE(nacin);
        auto p = Napravi(nacin);
        const SnimakProzora s(p->m_hWnd);
        // The picture above the command bar.
        int visina = m_nVisina;
        if (const HWND bar = ::GetWindow(p->m_hWnd, GW_CHILD))
        {
            RECT b, k;
            ::GetWindowRect(bar, &b);
            ::GetWindowRect(p->m_hWnd, &k);
            visina = b.top - k.top;
        }
        ASSERT_GT(visina, 0);
        // The paper: the colour of most pixels.
        std::map<COLORREF, int> boje;
        for (int y = 0; y < visina; ++y)
            for (int x = 0; x < m_nSirina; ++x)
                ++boje[s(x, y)];
        const COLORREF papir =
            std::max_element(boje.begin(), boje.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; })
                ->first;
        // The ink inside a world box.
        const auto mastilo = [&](double x0, double y0, double x1, double y1)
        {
            const CPoint a = p->GetGC()->ToDisplayDevice(CTacka2d(x0, y0));
            const CPoint b = p->GetGC()->ToDisplayDevice(CTacka2d(x1, y1));
            int n = 0;
            for (int y = std::max(0, (int)std::min(a.y, b.y));
                 y <= std::min(visina - 1, (int)std::max(a.y, b.y)); ++y)
                for (int x = std::max(0, (int)std::min(a.x, b.x));
                     x <= std::min(m_nSirina - 1, (int)std::max(a.x, b.x)); ++x)
                    n += s(x, y) != papir;
            return n;
        };
        int ukupno = 0;
        for (const auto& [boja, broj] : boje)
            if (boja != papir) ukupno += broj;
        Sacuvaj(*p, ("PregledTemeljneTrake" + std::to_string(nacin) + ".png").c_str());
        if (nacin == 4)
        {
            EXPECT_EQ(0, ukupno);
            continue;
        }
        // The reinforcement picture stacks transverse set 1 ten outline heights up.
        const double vrh = (nacin == 2 ? 10 * (H + stub) : 0.0) + H + stub;
        EXPECT_GT(mastilo(0, 0, A, H + stub), 0);
        EXPECT_GT(mastilo(Lx, 0, Lx + L, H), 0);
        // Labels and dimensions stand beside the views (the reinforcement picture's end distances
        // past their dimension's ends).
        const double okolo = nacin >= 2 ? 80 : 60;
        EXPECT_EQ(ukupno, mastilo(-okolo, -okolo, Lx + L + okolo, vrh + 20 + okolo));
    }
}

// The covers' picture writes back what the creation takes: the transverse bar at the covers
// across the width, and the bottom bar typed by its end legs w and the room U over the transverse
// bars (U = c - 2 a2 - the diameters of the transverse, top and bottom bars for a straight
// transverse bar, its first dimension less them otherwise); its texts are the covers.
TEST_F(PregledTemeljneTrakeTest, TheCoversPictureWritesTheBarsBack)
{
    const double d = m_w.m_serijaPoprecna1.m_dPrecnik;
    // 0.3 - 0.04 - 3 d for the straight transverse bar, 0.202 - 3 d for a U.
    const double Uprava = 0.3 - 0.04 - 3 * d, Uu = 0.202 - 3 * d;
    struct
    {
        const char* sta;
        int slika;
        double w;
        int tip;
        double h, l;
    } const slucajevi[] = {
        {"no end legs", 0, 0.0, etoPrava, 0.178, 0.222},
        {"legs within the room", 0, 0.1, etoU, 0.1, 0.222},
        {"legs at the room", 0, Uprava, etoU, Uprava, 0.222},
        {"legs higher than the room", 0, 0.4, etoUSKukama, Uprava, 0.4 - Uprava},
        {"under a U", 1, 0.4, etoUSKukama, Uu, 0.4 - Uu},
    };
    // No room over the transverse bars: straight, no legs of no height.
    {
        m_w.SetFabrickeVrednosti();
        m_w.m_oblikPoprecne1.SetTipOblika(1);
        m_w.m_oblikPoprecne1.m_dH1 = 2 * d;
        ASSERT_TRUE(m_w.IzracunajSerije(false));
        auto p = Napravi(1);
        EXPECT_EQ(etoPrava, m_w.m_oblikPoduzneDonje.GetTipOblika());
        EXPECT_EQ(0.0, m_w.m_oblikPoduzneDonje.m_dH1);
        EXPECT_EQ(0.0, m_w.m_oblikPoduzneDonje.m_dL1);
    }
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        m_w.SetFabrickeVrednosti();
        m_w.m_oblikPoprecne1.SetTipOblika(c.slika);
        m_w.m_serijaPoduznaDonja.m_dLs = c.w;
        ASSERT_TRUE(m_w.IzracunajSerije(false));
        auto p = Napravi(1);
        const CPodaciOblikSipke& o = m_w.m_oblikPoduzneDonje;
        EXPECT_EQ(c.tip, o.GetTipOblika());
        EXPECT_NEAR(c.h, o.m_dH1, 1e-9);
        EXPECT_NEAR(c.l, o.m_dL1, 1e-9);
        // The transverse bar from the side cover at the bottom cover, across the width.
        const CPoliLinija3d& poprecna = m_w.m_serijaPoprecna1.m_poliLinijaSipke;
        ASSERT_GE(poprecna.BrojCvorova(), 2);
        EXPECT_EQ(2u + (c.slika == 1 ? 2u : 0u), (unsigned)poprecna.BrojCvorova());
        const CTacka& prvi = poprecna.GetCvor(c.slika == 1 ? 1 : 0);
        EXPECT_NEAR(2, prvi.GetX(), 1e-9);
        EXPECT_NEAR(2, prvi.GetY(), 1e-9);
        // The bottom bar in the side view, its top series' bars along it.
        EXPECT_GE(m_w.m_serijaPoduznaDonja.m_poliLinijaSipke.BrojCvorova(), 2);
        EXPECT_GE(m_w.m_serijaPoduznaGornja1.m_poliLinijaSipke.BrojCvorova(), 2);
        const auto F = [&](double v) { return Tekst(p->m_formatDuzine.Formatiraj(v)); };
        EXPECT_EQ((std::vector<std::string>{"a1 = " + F(0.02), "a2 = " + F(0.02), "a3 = " + F(0.02),
                                            "a3 = " + F(0.02)}),
                  Tekstovi(Pozivi(*p)));
    }
}

// The reinforcement picture stacks its copies: transverse set 1 ten outline heights H' up, set 2
// six (only when it is there), the longitudinal bars at the bottom; the sets keep the bars of
// their copies.
TEST_F(PregledTemeljneTrakeTest, TheReinforcementPictureStacksItsCopies)
{
    const double Hc = 30 + 10 + 25;
    for (int druga : {1, 0})
    {
        SCOPED_TRACE(druga);
        m_w.SetFabrickeVrednosti();
        m_w.m_bDrugaPoprecna = druga;
        ASSERT_TRUE(m_w.IzracunajSerije(false));
        auto p = Napravi(2);
        EXPECT_NEAR(10 * Hc + 2, m_w.m_serijaPoprecna1.m_poliLinijaSipke.GetCvor(0).GetY(), 1e-9);
        EXPECT_NEAR(6 * Hc + 2, m_w.m_serijaPoprecna2.m_poliLinijaSipke.GetCvor(0).GetY(), 1e-9);
        // The outline bottoms drawn: 0, 6 H' with set 2, 10 H'.
        std::vector<double> dna;
        for (const auto& c : Pozivi(*p))
            if (c.name != "SelectObject" && c.name != "TextOut")
                for (const POINT& d : c.points)
                {
                    const double y = p->GetGC()->ToWorldFromMemDC(d).GetY();
                    for (double h : {0.0, 6 * Hc, 10 * Hc})
                        if (std::fabs(y - h) < 1.5 && std::find(dna.begin(), dna.end(), h) == dna.end())
                            dna.push_back(h);
                }
        std::sort(dna.begin(), dna.end());
        EXPECT_EQ(druga ? (std::vector<double>{0.0, 6 * Hc, 10 * Hc}) : (std::vector<double>{0.0, 10 * Hc}),
                  dna);
    }
}

// The display picture stores the bars at y = 0 with their developed lengths, also with the
// reinforcement hidden; the creation then puts the transverse representative where the sketch
// drew it.
TEST_F(PregledTemeljneTrakeTest, TheDisplayPictureLeavesTheBarsReadyForTheCreation)
{
    for (bool armatura : {false, true})
    {
        SCOPED_TRACE(armatura);
        m_w.SetFabrickeVrednosti();
        m_w.m_bPrikaziArmaturu = armatura;
        ASSERT_TRUE(m_w.IzracunajSerije(false));
        auto p = Napravi(3);
        const CPoliLinija3d& poprecna = m_w.m_serijaPoprecna1.m_poliLinijaSipke;
        ASSERT_EQ(2, poprecna.BrojCvorova());
        EXPECT_NEAR(2, poprecna.GetCvor(0).GetX(), 1e-9);
        EXPECT_NEAR(2, poprecna.GetCvor(0).GetY(), 1e-9);
        EXPECT_NEAR(98, poprecna.GetCvor(1).GetX(), 1e-9);
        // A straight bar with its hooks is longer than its sketch.
        EXPECT_GE(m_w.m_serijaPoprecna1.m_dDuzinaSipke, 0.96 - 1e-9);
        EXPECT_GT(m_w.m_serijaPoduznaDonja.m_dDuzinaSipke, 2.9);
        EXPECT_GT(m_w.m_serijaPoduznaGornja1.m_dDuzinaSipke, 2.9);
        EXPECT_GE(m_w.m_serijaPoduznaDonja.m_poliLinijaSipke.GetCvor(0).GetX(), 145);
    }

    ASSERT_TRUE(m_w.DodeliPozicije());
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        gIdOplataTemeljnaTraka = d->GetTekucaOplata();
        mgr.closeobj(d);
    }
    CMaterijalizatorTemeljneTrake m(&m_w);
    {
        CBaseManager mgr;
        ASSERT_TRUE(m.PoveziSaWizardom(mgr));
        ASSERT_TRUE(m.MaterijalizujTemeljnuTraku(mgr, CTacka(0, 0, 0)));
    }
    gIdOplataTemeljnaTraka = CId();
    // The representative of transverse set 1 drawn along the sketched bar.
    bool nadjen = false;
    ZaSvakiEntitetModela(m_db,
                         [&](AcDbEntity* e)
                         {
                             auto* r = dynamic_cast<CReprezent*>(e);
                             if (!r) return;
                             CGeometrijaSipke g = r->GetGeometrijuSipke();
                             g.Transformisi(r->GetTransform());
                             const CPoliLinija3d& poli = g.GetPoliLinija3d();
                             EXPECT_EQ(2, poli.BrojCvorova());
                             if (poli.BrojCvorova() == 2)
                             {
                                 EXPECT_NEAR(2, poli.GetCvor(0).GetX(), 1e-6);
                                 EXPECT_NEAR(2, poli.GetCvor(0).GetY(), 1e-6);
                                 EXPECT_NEAR(98, poli.GetCvor(1).GetX(), 1e-6);
                                 EXPECT_NEAR(2, poli.GetCvor(1).GetY(), 1e-6);
                             }
                             nadjen = true;
                         });
    EXPECT_TRUE(nadjen);
}

// A paint rewrites the bottom bar from w and U and stores it, so the stored image can change
// after a paint (and an equal creation then gets its own stored input); the display picture
// alone and after the covers' picture stores the same data.
TEST_F(PregledTemeljneTrakeTest, APaintCanChangeTheImageAndTheDisplayPictureIsItsOwn)
{
    const auto slika = [&] { return Slika([&](AFiler& f) { EXPECT_EQ(1, m_w.ToFiler(f)); }); };
    ASSERT_TRUE(m_w.IzracunajSerije(false));
    const std::string pre = slika();
    Napravi(3);
    const std::string samo = slika();
    EXPECT_NE(pre, samo);
    const CPoliLinija3d poprecna = m_w.m_serijaPoprecna1.m_poliLinijaSipke;

    m_w.SetFabrickeVrednosti();
    ASSERT_TRUE(m_w.IzracunajSerije(false));
    Napravi(1);
    Napravi(3);
    EXPECT_EQ(samo, slika());
    ASSERT_EQ(poprecna.BrojCvorova(), m_w.m_serijaPoprecna1.m_poliLinijaSipke.BrojCvorova());
    for (int i = 0; i < poprecna.BrojCvorova(); ++i)
        EXPECT_TRUE(poprecna.GetCvor(i).IsEqual(m_w.m_serijaPoprecna1.m_poliLinijaSipke.GetCvor(i),
                                                CToler::gDefltTol));
}

// The reinforcement picture's dimensions: each set's end distances and the length between them,
// the legs of a shape that has them, the bottom bar's return and leg, the bottom series' spacing
// and count; set 2's only when it is there.
TEST_F(PregledTemeljneTrakeTest, TheReinforcementDimensions)
{
    struct
    {
        const char* sta;
        int slika, druga;
        std::vector<std::string> ima, nema;
    } const slucajevi[] = {
        {"straight, one set", 0, 0, {"a poc = ", "a kraj = ", "e = ", "n = 4"}, {"h = ", "l = "}},
        {"hooked U, both sets", 2, 1, {"a poc = ", "h = ", "l = ", "n = 4"}, {"h1 = ", "l2 = "}},
        {"U with two hooks", 3, 0, {"h = ", "l1 = ", "l2 = "}, {"l = "}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        m_w.SetFabrickeVrednosti();
        m_w.m_oblikPoprecne1.SetTipOblika(c.slika);
        m_w.m_oblikPoprecne2.SetTipOblika(c.slika);
        m_w.m_bDrugaPoprecna = c.druga;
        ASSERT_TRUE(m_w.IzracunajSerije(false));
        auto p = Napravi(2);
        const auto tekstovi = Tekstovi(Pozivi(*p));
        const auto ima = [&](const std::string& t)
        {
            return std::any_of(tekstovi.begin(), tekstovi.end(),
                               [&](const std::string& x) { return x.rfind(t, 0) == 0; });
        };
        for (const std::string& t : c.ima)
            EXPECT_TRUE(ima(t)) << t;
        for (const std::string& t : c.nema)
            EXPECT_FALSE(ima(t)) << t;
        const auto F = [&](double v) { return Tekst(p->m_formatDuzine.Formatiraj(v)); };
        // Set 2 starts and ends 0.12 in.
        EXPECT_TRUE(ima("a poc = " + F(0.02)));
        EXPECT_EQ(c.druga != 0, ima("a poc = " + F(0.12)));
        EXPECT_TRUE(ima(F(3.0 - 0.04)));
    }
}

// The display view's labels: the transverse bars' in the cross section (a row for set 2 as well),
// the bottom bar's and the top bars' in the side view, each switched by its view's label flag.
TEST_F(PregledTemeljneTrakeTest, TheDisplayViewsLabelsFollowTheirSwitches)
{
    const auto tekstova = [&](bool poprecni, bool poduzni, int druga)
    {
        m_w.SetFabrickeVrednosti();
        m_w.m_oblikPoprecne1.SetTipOblika(2);
        // Set 2 of its own shape, so of its own mark: a style may join the rows of one mark.
        m_w.m_oblikPoprecne2.SetTipOblika(3);
        m_w.m_bDrugaPoprecna = druga;
        m_w.m_bKotePoprecnogPreseka = poprecni;
        m_w.m_bKotePoduznogPreseka = poduzni;
        EXPECT_TRUE(m_w.IzracunajSerije(false));
        EXPECT_TRUE(m_w.DodeliPozicije());
        auto p = Napravi(3);
        return Tekstovi(Pozivi(*p)).size();
    };
    const size_t nista = tekstova(false, false, 0);
    const size_t presek = tekstova(true, false, 0), bocni = tekstova(false, true, 0);
    EXPECT_GT(presek, nista);
    EXPECT_GT(bocni, nista);
    EXPECT_EQ(presek + bocni - nista, tekstova(true, true, 0));
    // Set 2 adds a row to the cross section's label.
    const size_t saDrugom = tekstova(true, false, 1), bezOznaka = tekstova(false, false, 1);
    EXPECT_GT(saDrugom - bezOznaka, presek - nista);
    // Hidden reinforcement draws no label at all.
    m_w.SetFabrickeVrednosti();
    m_w.m_bPrikaziArmaturu = false;
    ASSERT_TRUE(m_w.IzracunajSerije(false));
    EXPECT_TRUE(Tekstovi(Pozivi(*Napravi(3))).empty());
}

// The break line over the wall stub is drawn with the dashed pen: ink and paper alternate along it.
TEST_F(PregledTemeljneTrakeTest, TheBreakLineIsDashed)
{
    auto p = Napravi(1);
    EXPECT_EQ(3, p->m_penOsa.m_nTip);
    p->RequestRedraw();
    ui::test::Paint(p->m_hWnd);
    const SnimakProzora s(p->m_hWnd);
    // Along the side view's top line, 65 above its bottom, from its left to its right end.
    const COLORREF boja = p->m_penOsa.m_crBoja;
    int promena = 0;
    bool prethodna = false;
    for (double x = 150; x <= 440; x += 0.5)
    {
        const CPoint d = p->GetGC()->ToDisplayDevice(CTacka2d(x, 65));
        const bool ima = s.Ima(POINT{d.x, d.y}, boja);
        if (x > 150 && ima != prethodna) ++promena;
        prethodna = ima;
    }
    EXPECT_GE(promena, 6);
}
} // namespace PregledTemeljneTrakeTests
