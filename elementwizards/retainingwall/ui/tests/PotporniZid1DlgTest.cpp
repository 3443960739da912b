// The retaining wall's geometry page driven as a user would: the title and the letter labels,
// every way out with its code, Enter kept on the page, typed values checked on leaving an edit
// (refused ones shown back silently, accepted ones refreshing the page), the angles shown from
// the vertical, picks applied on the next opening, the view mode kept across pages and runs,
// the named sets and a picture of the page.
#include "elementwizards/retainingwall/ui/PotporniZid1Dlg.h"
#include "elementwizards/retainingwall/ui/PotporniZidZonaDlg.h"
#include "elementwizards/retainingwall/ui/tests/StranicePotpornogZidaFixture.h"
#include "coresvc/Translator.h"
#include "testkit/SnimakProzora.h"
#include "uicontrols/StavrixMessageBox.h"
#include "uicontrols/NazivComboDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>
#include <numbers>

namespace PotporniZid1DlgTests
{
namespace
{
using Dlg = CPotporniZid1Dlg;
using strana_wizarda::Unesi;
using vozacdijaloga::Klik;
using vozacdijaloga::Tekst;

constexpr double kStepen = std::numbers::pi / 180;

class PotporniZid1DlgTest : public StranicePotpornogZidaFixture
{
protected:
    // The texts of the page's controls, as shown.
    static std::vector<std::wstring> Tekstovi(CDialog& d)
    {
        std::vector<std::wstring> t;
        EnumChildWindows(
            d.m_hWnd,
            [](HWND w, LPARAM p)
            {
                wchar_t b[128] = {};
                ::GetWindowTextW(w, b, 128);
                reinterpret_cast<std::vector<std::wstring>*>(p)->push_back(b);
                return TRUE;
            },
            (LPARAM)&t);
        return t;
    }
};

TEST_F(PotporniZid1DlgTest, TheTitleLabelsAndEveryWayOutWithItsCode)
{
    struct Slucaj
    {
        int dugme;
        int kod;
    };
    const Slucaj slucajevi[] = {
        {26123, 2}, {26152, 3},  {2089, 4},   {26224, 5},  {26228, 6},  {26232, 7},        {26234, 8},
        {26126, 9}, {26236, 10}, {26238, 11}, {26240, 12}, {26242, 13}, {Dlg::kNapred, 0}, {IDCANCEL, 1},
    };
    const std::wstring naslov = OcekivanNaslov(L"Potporni zid - geometrijski podaci", 1);
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.dugme);
        if (s.kod >= 2)
        {
            EXPECT_EQ(s.dugme, Dlg::DugmeIzbora(s.kod));
        }
        Dlg dlg(m_skup.get());
        const int rezultat = Pokreni<Dlg>(dlg,
                                          [&](Dlg& d)
                                          {
                                              EXPECT_EQ(naslov, Naslov(d));
                                              // Page 1 has no way back: 2 is its first pick.
                                              EXPECT_EQ(nullptr, d.GetDlgItem(Dlg::kNazad));
                                              Klik(d, s.dugme);
                                          });
        EXPECT_EQ(s.kod, rezultat);
    }
    Dlg dlg(m_skup.get());
    Pokreni<Dlg>(dlg,
                 [&](Dlg& d)
                 {
                     // "$$" texts untranslated without their mark, the Greek letters between "#g".
                     const auto tekstovi = Tekstovi(d);
                     for (const wchar_t* t : {L"(H)", L"(HP2)", L"°", L"Duzina zida"})
                         EXPECT_NE(tekstovi.end(), std::find(tekstovi.begin(), tekstovi.end(), t)) << t;
                     for (const auto& t : tekstovi)
                         EXPECT_NE(0u, t.find(L"$$")) << t;
                     EXPECT_EQ(L"(#ga#g)", Tekst(d, Dlg::kAlfa));
                     EXPECT_EQ(L"(#gb#g)", Tekst(d, Dlg::kBeta));
                     EXPECT_EQ(L"(#gg#g)", Tekst(d, Dlg::kGama));
                     EXPECT_EQ(L"! ", Tekst(d, 26123));
                     // Enter goes to the hidden default button and keeps the page open.
                     EXPECT_FALSE(::IsWindowVisible(d.GetDlgItem(Dlg::kPodrazumevano)->m_hWnd));
                     Klik(d, Dlg::kPodrazumevano);
                     EXPECT_FALSE(d.IsEnded());
                     ui::test::Focus(d.GetDlgItem(Dlg::kVisinaZida)->m_hWnd);
                     ui::test::Key(VK_RETURN);
                     EXPECT_FALSE(d.IsEnded());
                     Klik(d, IDCANCEL);
                 });
}

TEST_F(PotporniZid1DlgTest, ALeftEditIsCheckedRefusedValuesComeBackSilently)
{
    // The value typed (the edit's own units: cm for lengths, degrees for angles), what the edit
    // shows after the focus left, and the field stored (metres, radians).
    struct Slucaj
    {
        const char* gde;
        int id;
        double uneto;
        double prikazano;
        double (CWizardPotporniZid::*polje)() const;
        double sacuvano;
        // A deep footing, on which a steep base stays a valid section.
        bool duboka = false;
    };
    const CWizardPotporniZid& f = Podaci();
    const double hp2 = f.DajVisinaPrednjegKraja2();
    const Slucaj slucajevi[] = {
        // Inside the edit's range, beyond the data's 63 degrees from the vertical.
        {"front face 65", Dlg::kUgaoPrednjeStrane, 65, 10, &CWizardPotporniZid::DajUgaoPrednjeStrane,
         80 * kStepen},
        {"front face 20", Dlg::kUgaoPrednjeStrane, 20, 20, &CWizardPotporniZid::DajUgaoPrednjeStrane,
         70 * kStepen},
        {"back face 0", Dlg::kUgaoZadnjeStrane, 0, 0, &CWizardPotporniZid::DajUgaoZadnjeStrane, 90 * kStepen},
        {"base -65", Dlg::kNagibStope, -65, 3, &CWizardPotporniZid::DajNagibStope, 3 * kStepen},
        {"base -63", Dlg::kNagibStope, -63, -63, &CWizardPotporniZid::DajNagibStope, -63 * kStepen, true},
        {"base 63", Dlg::kNagibStope, 63, 63, &CWizardPotporniZid::DajNagibStope, 63 * kStepen, true},
        {"base 64", Dlg::kNagibStope, 64, 3, &CWizardPotporniZid::DajNagibStope, 3 * kStepen, true},
        {"toe above HP2", Dlg::kVisinaPrednjegKraja, hp2 + 0.1, f.DajVisinaPrednjegKraja(),
         &CWizardPotporniZid::DajVisinaPrednjegKraja, f.DajVisinaPrednjegKraja()},
        {"toe equal to HP2", Dlg::kVisinaPrednjegKraja, hp2, hp2, &CWizardPotporniZid::DajVisinaPrednjegKraja,
         hp2},
        {"HP2 below HP", Dlg::kVisinaPrednjegKraja2, f.DajVisinaPrednjegKraja() - 0.01, hp2,
         &CWizardPotporniZid::DajVisinaPrednjegKraja2, hp2},
        // The wall's length takes the whole range without the section's test.
        {"length 1000", Dlg::kDuzinaZida, 1000, 1000, &CWizardPotporniZid::DajDuzinuZida, 1000},
        {"length 0.1", Dlg::kDuzinaZida, 0.1, 0.1, &CWizardPotporniZid::DajDuzinuZida, 0.1},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.gde);
        Podaci().PostaviPodrazumevano();
        if (s.duboka)
        {
            CWizardPotporniZid& p = Podaci();
            ASSERT_EQ(1, p.PostaviVisinaZida(5));
            for (int (CWizardPotporniZid::*postavi)(double) :
                 {&CWizardPotporniZid::PostaviVisinaZadnjegKraja2,
                  &CWizardPotporniZid::PostaviVisinaZadnjegKraja,
                  &CWizardPotporniZid::PostaviVisinaPrednjegKraja2,
                  &CWizardPotporniZid::PostaviVisinaPrednjegKraja})
                ASSERT_EQ(1, (p.*postavi)(5));
        }
        Dlg dlg(m_skup.get());
        Pokreni<Dlg>(dlg,
                     [&](Dlg& d)
                     {
                         const bool ugao = s.id == Dlg::kUgaoPrednjeStrane ||
                                           s.id == Dlg::kUgaoZadnjeStrane || s.id == Dlg::kNagibStope;
                         if (ugao)
                         {
                             wchar_t t[32];
                             std::swprintf(t, 32, L"%g", s.uneto);
                             vozacdijaloga::Kucaj(d, s.id, t, Dlg::kVisinaZida);
                         }
                         else
                             Unesi(d, s.id, s.uneto, Dlg::kVisinaZida);
                         EXPECT_NEAR(s.prikazano, Vrednost(d, s.id), 1e-9);
                         EXPECT_NEAR(s.sacuvano, (Podaci().*s.polje)(), 1e-9);
                         Klik(d, IDCANCEL);
                     });
    }
    // The toe and the heel cannot both be 0: the second to reach it is refused.
    Podaci().PostaviPodrazumevano();
    Dlg dlg(m_skup.get());
    Pokreni<Dlg>(dlg,
                 [&](Dlg& d)
                 {
                     Unesi(d, Dlg::kDuzinaZadnjegKraja, 0, Dlg::kVisinaZida);
                     EXPECT_EQ(0, Podaci().DajDuzinaZadnjegKraja());
                     const double lp = Podaci().DajDuzinaPrednjegKraja();
                     Unesi(d, Dlg::kDuzinaPrednjegKraja, 0, Dlg::kVisinaZida);
                     EXPECT_NEAR(lp, Podaci().DajDuzinaPrednjegKraja(), 1e-12);
                     EXPECT_NEAR(lp, Vrednost(d, Dlg::kDuzinaPrednjegKraja), 1e-9);
                     Klik(d, IDCANCEL);
                 });
}

TEST_F(PotporniZid1DlgTest, AnAcceptedValueRefreshesEveryEditARefusedOneNothing)
{
    Dlg dlg(m_skup.get());
    Pokreni<Dlg>(dlg,
                 [&](Dlg& d)
                 {
                     // The data changed behind the page: only an accepted value refills the page.
                     // (Leaving an edit passes its value on even when unchanged, so the edit
                     // takes the focus first.)
                     ui::test::Focus(d.GetDlgItem(Dlg::kVisinaPrednjegKraja2)->m_hWnd);
                     const double d0 = Podaci().DajDebljinaPriVrhu();
                     ASSERT_EQ(1, Podaci().PostaviDebljinaPriVrhu(d0 + 0.05));
                     Unesi(d, Dlg::kVisinaPrednjegKraja2, Podaci().DajVisinaPrednjegKraja() - 0.01,
                           Dlg::kVisinaZida);
                     EXPECT_NEAR(d0, Vrednost(d, Dlg::kDebljinaPriVrhu), 1e-9);
                     Unesi(d, Dlg::kDuzinaZida, 7, Dlg::kVisinaZida);
                     EXPECT_NEAR(d0 + 0.05, Vrednost(d, Dlg::kDebljinaPriVrhu), 1e-9);
                     Klik(d, IDCANCEL);
                 });
    EXPECT_NEAR(7, Podaci().DajDuzinuZida(), 1e-12);
}

TEST_F(PotporniZid1DlgTest, TypingAndClickingForwardKeepsTheValueNoMessageAnywhere)
{
    Dlg dlg(m_skup.get());
    // No box is expected: the driver fails on any dialog it was not told of.
    const int rezultat =
        Pokreni<Dlg>(dlg,
                     [&](Dlg& d)
                     {
                         // The factory angles as the edits show them.
                         EXPECT_NEAR(10, Vrednost(d, Dlg::kUgaoPrednjeStrane), 1e-9);
                         EXPECT_NEAR(5, Vrednost(d, Dlg::kUgaoZadnjeStrane), 1e-9);
                         EXPECT_NEAR(3, Vrednost(d, Dlg::kNagibStope), 1e-9);
                         ui::test::Focus(d.GetDlgItem(Dlg::kVisinaZida)->m_hWnd);
                         ui::test::ReplaceText(d.GetDlgItem(Dlg::kVisinaZida)->m_hWnd, L"250");
                         Klik(d, Dlg::kNapred);
                     });
    EXPECT_EQ(0, rezultat);
    EXPECT_NEAR(2.5, Podaci().DajVisinaZida(), 1e-12);
}

TEST_F(PotporniZid1DlgTest, APickIsAppliedOnTheNextOpeningACancelledOneNot)
{
    struct Slucaj
    {
        const char* gde;
        int kod;
        double izabrano; // drawing units (cm) or radians
        double (CWizardPotporniZid::*polje)() const;
        double ocekivano;
        int id;
        double prikazano;
    };
    const CWizardPotporniZid& f = Podaci();
    const Slucaj slucajevi[] = {
        {"thickness 2 cm", 4, 2, &CWizardPotporniZid::DajDebljinaPriVrhu, 0.02, Dlg::kDebljinaPriVrhu, 0.02},
        {"height", 3, 300, &CWizardPotporniZid::DajVisinaZida, 3, Dlg::kVisinaZida, 3},
        {"heel height 2", 13, 90, &CWizardPotporniZid::DajVisinaZadnjegKraja2, 0.9, Dlg::kVisinaZadnjegKraja2,
         0.9},
        // A face picked 10 degrees above the horizontal: 80 degrees stored, 10 shown.
        {"front face", 5, Dlg::UgaoPravca(10 * kStepen), &CWizardPotporniZid::DajUgaoPrednjeStrane,
         80 * kStepen, Dlg::kUgaoPrednjeStrane, 10},
        // Within a degree of the vertical: a vertical face.
        {"back face vertical", 6, Dlg::UgaoPravca(89.5 * kStepen), &CWizardPotporniZid::DajUgaoZadnjeStrane,
         90 * kStepen, Dlg::kUgaoZadnjeStrane, 0},
        // The base takes the angle itself; a picked direction never gives a negative one.
        {"base", 7, Dlg::UgaoPravca(-5 * kStepen), &CWizardPotporniZid::DajNagibStope, 5 * kStepen,
         Dlg::kNagibStope, 5},
        // Refused by the data: the field stays.
        {"height refused", 3, 5, &CWizardPotporniZid::DajVisinaZida, f.DajVisinaZida(), Dlg::kVisinaZida,
         f.DajVisinaZida()},
        {"no number", 5, std::nan(""), &CWizardPotporniZid::DajUgaoPrednjeStrane, f.DajUgaoPrednjeStrane(),
         Dlg::kUgaoPrednjeStrane, 10},
        // A cancelled pick reopens with 1, which applies nothing.
        {"cancelled", 1, 300, &CWizardPotporniZid::DajVisinaZida, f.DajVisinaZida(), Dlg::kVisinaZida,
         f.DajVisinaZida()},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.gde);
        Podaci().PostaviPodrazumevano();
        Dlg dlg(m_skup.get());
        dlg.m_nRezultat = s.kod;
        dlg.m_dIzabranaVrednost = s.izabrano;
        Pokreni<Dlg>(dlg,
                     [&](Dlg& d)
                     {
                         EXPECT_NEAR(s.ocekivano, (Podaci().*s.polje)(), 1e-9);
                         EXPECT_NEAR(s.prikazano, Vrednost(d, s.id), 1e-9);
                         Klik(d, IDCANCEL);
                     });
    }
    EXPECT_NEAR(0, Dlg::UgaoPravca(std::numbers::pi / 2), 1e-12);
    EXPECT_NEAR(30 * kStepen, Dlg::UgaoPravca(150 * kStepen), 1e-12);
    EXPECT_TRUE(std::isnan(Dlg::UgaoPravca(INFINITY)));

    // A pick button takes the typed value first, then leaves with its code; the same page object
    // shows again with the pick applied.
    Podaci().PostaviPodrazumevano();
    Dlg dlg(m_skup.get());
    EXPECT_EQ(2, Pokreni<Dlg>(dlg,
                              [&](Dlg& d)
                              {
                                  ui::test::Focus(d.GetDlgItem(Dlg::kVisinaZida)->m_hWnd);
                                  ui::test::ReplaceText(d.GetDlgItem(Dlg::kVisinaZida)->m_hWnd, L"260");
                                  Klik(d, 26123);
                              }));
    EXPECT_NEAR(2.6, Podaci().DajVisinaZida(), 1e-12);
    dlg.m_dIzabranaVrednost = 1250;
    Pokreni<Dlg>(dlg,
                 [&](Dlg& d)
                 {
                     EXPECT_NEAR(12.5, Vrednost(d, Dlg::kDuzinaZida), 1e-9);
                     Klik(d, IDCANCEL);
                 });
    EXPECT_NEAR(12.5, Podaci().DajDuzinuZida(), 1e-12);
}

TEST_F(PotporniZid1DlgTest, TheViewModeOutlivesThePageAndTheRun)
{
    gNacinPrikazaPotpornogZida = 0;
    Dlg dlg(m_skup.get());
    Pokreni<Dlg>(dlg,
                 [&](Dlg& d)
                 {
                     CComboBox& k = Kombo(d, Dlg::kNacinPrikaza);
                     EXPECT_EQ(
                         (std::vector<std::wstring>{gPyLang.Do(L"Prikaz tipskog potpornog zida sa kotama"),
                                                    gPyLang.Do(L"Prikaz zadatog potpornog zida")}),
                         strana_wizarda::Stavke(k));
                     EXPECT_EQ(0, k.GetCurSel());
                     vozacdijaloga::Izaberi(d, Dlg::kNacinPrikaza, 1);
                     Klik(d, Dlg::kNapred);
                 });
    EXPECT_EQ(1, gNacinPrikazaPotpornogZida);
    CPotporniZid2Dlg druga(m_skup.get());
    Pokreni<CPotporniZid2Dlg>(druga,
                              [&](CPotporniZid2Dlg& d)
                              {
                                  EXPECT_EQ(1, Kombo(d, Dlg::kNacinPrikaza).GetCurSel());
                                  Klik(d, Dlg::kNazad);
                              });
    // A second run of the wizard: new page objects.
    m_skup = std::make_unique<CConfigSetPotporniZid>(false);
    Dlg ponovo(m_skup.get());
    Pokreni<Dlg>(ponovo,
                 [&](Dlg& d)
                 {
                     EXPECT_EQ(1, Kombo(d, Dlg::kNacinPrikaza).GetCurSel());
                     Klik(d, IDCANCEL);
                 });
}

TEST_F(PotporniZid1DlgTest, NamedSetsRefuseDefaultAndAChosenSetIsAdaptedAndShown)
{
    // A set stored with a steel grade the drawing lacks and another height.
    ASSERT_EQ(1, Podaci().PostaviVisinaZida(2.4));
    Podaci().PostaviCelikGornjeZone(L"NEPOSTOJECI");
    ASSERT_TRUE(m_skup->ArrayAdd(L"Visok"));
    Podaci().PostaviPodrazumevano();
    const double visina = Podaci().DajVisinaZida();
    Dlg dlg(m_skup.get());
    Pokreni<Dlg>(
        dlg,
        [&](Dlg& d)
        {
            EXPECT_NEAR(visina, Vrednost(d, Dlg::kVisinaZida), 1e-9);
            {
                ui::test::Driver driver;
                driver.ExpectDialog(CNazivComboDlg::IDD,
                                    [](CDialog& n)
                                    {
                                        n.SetDlgItemText(CNazivComboDlg::kCombo, gPyLang.Do(L"Default"));
                                        Klik(n, IDOK);
                                    });
                driver.ExpectDialog(CStavrixMessageBoxA::IDD,
                                    [](CDialog& b)
                                    {
                                        EXPECT_EQ(gPyLang.Do(L"Neodgovarajuci naziv"), Tekst(b, 15002));
                                        Klik(b, IDOK);
                                    });
                driver.ExpectDialog(CNazivComboDlg::IDD, [](CDialog& n) { Klik(n, IDCANCEL); });
                Klik(d, Dlg::kSnimi);
                EXPECT_EQ(driver.Pending(), 0u);
            }
            CComboBox& skupovi = Kombo(d, Dlg::kSkupovi);
            const auto stavke = strana_wizarda::Stavke(skupovi);
            const int i = (int)(std::find(stavke.begin(), stavke.end(), L"Visok") - stavke.begin());
            ASSERT_LT(i, (int)stavke.size());
            vozacdijaloga::Izaberi(d, Dlg::kSkupovi, i);
            EXPECT_NEAR(2.4, Vrednost(d, Dlg::kVisinaZida), 1e-9);
            Klik(d, IDCANCEL);
        });
    EXPECT_NEAR(2.4, Podaci().DajVisinaZida(), 1e-12);
    // The grade the drawing lacks gave way to one of its standard.
    EXPECT_GE(Propis().GetCelikIndex(Podaci().DajCelikGornjeZone()), 0);
}

TEST_F(PotporniZid1DlgTest, APictureOfThePageWithItsPreviewDrawn)
{
    for (int nacin : {0, 1})
    {
        gNacinPrikazaPotpornogZida = nacin;
        Dlg dlg(m_skup.get());
        Pokreni<Dlg>(dlg,
                     [&](Dlg& d)
                     {
                         ui::test::Pump();
                         CWnd* pregled = d.GetDlgItem(Dlg::kPregled);
                         ASSERT_TRUE(pregled);
                         CRect r;
                         pregled->GetClientRect(&r);
                         SnimakProzora snimak(pregled->m_hWnd);
                         // The preview shows more than its background.
                         const COLORREF pozadina = snimak(1, 1);
                         EXPECT_LT(snimak.Broj(pozadina, RECT{0, 0, r.Width(), r.Height()}),
                                   r.Width() * r.Height() * 99 / 100);
                         if (nacin == 0) Slikaj(d, "elementwizards_retainingwall_page_1.png");
                         Klik(d, IDCANCEL);
                     });
    }
}
} // namespace
} // namespace PotporniZid1DlgTests
