// The stair's reinforcement and display pages driven as a user would: titles and the way out by
// each button, the picks applied to their groups, the landing pages' groups with their steel
// change, single bars and area labels, the transverse page's bounds, and the display page's
// enabling and style lists. A picture of each page is written beside the binaries.
#include "elementwizards/stair/ui/ArmaturaPodestaDlg.h"
#include "elementwizards/stair/ui/JednokrakoStepeniste4Dlg.h"
#include "elementwizards/stair/ui/JednokrakoStepeniste5Dlg.h"
#include "elementwizards/stair/ui/tests/StraniceStepenistaFixture.h"
#include "settings/KlasaStilaKotiranja.h"
#include "ui/Paint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace StraniceArmatureStepenistaTests
{
namespace
{
using D2 = CJednokrakoStepeniste2Dlg;
using D3 = CJednokrakoStepeniste3Dlg;
using D4 = CJednokrakoStepeniste4Dlg;
using D5 = CJednokrakoStepeniste5Dlg;
using strana_wizarda::Unesi;
using vozacdijaloga::Klik;
using vozacdijaloga::Omogucen;
using vozacdijaloga::Tekst;
using W = CWizardJednokrakoStepeniste;

// Each test opens the pages as real dialogs on the one data object that Podaci() returns, so what
// one page changes the next one reads. The static helpers open the document through a manager of
// their own and close it before returning, so a page run afterwards finds it closed.
class StraniceArmatureStepenistaTest : public StraniceStepenistaFixture
{
protected:
    void SetUp() override
    {
        // A fatal assertion ends just the function it stands in. The wrapper makes a failed base
        // setup stop this one too, before the units are set.
        ASSERT_NO_FATAL_FAILURE(StraniceStepenistaFixture::SetUp());
        // With these units a measured 35 is stored as 0.35, while 0.3 typed into a page stays 0.3.
        // The expected numbers of the pick and edit tests rest on this pair.
        ASSERT_NO_FATAL_FAILURE(PostaviJedinice(0.01, 1));
    }
    // The drawing's standard without diameter 12 in its plain grade "GA240/360".
    static void BezDvanaesticeUGlatkom()
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        // The standard is edited in a local copy, so the drawing sees the removal once SetPropis
        // writes the copy back.
        CPropis p = d->GetPropis();
        const int c = p.GetCelikIndex(L"GA240/360");
        ASSERT_GE(c, 0);
        // This has to be a reference: a copied item would lose its diameter while the entry inside
        // p, the one written back, kept it.
        CCelikItem& celik = p.m_celikItemArr[c];
        const int i = celik.GetOblArmIndex(L"12");
        ASSERT_GE(i, 0);
        // Later diameters move down one place and the front of the list stays, which is why "6" is
        // still the first item when a steel change falls back to it.
        celik.m_oaiArr.RemoveAt(i);
        d->SetPropis(p);
        mgr.closeobj(d);
    }
    static int IndeksCelika(const wchar_t* naziv)
    {
        // Returns the grade's place in the standard, or -1 when the document does not open. The
        // steel test also uses the number as the position in the steel combos, so it relies on
        // those lists keeping the standard's order.
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        const int i = d ? d->GetPropis().GetCelikIndex(naziv) : -1;
        if (d) mgr.closeobj(d);
        return i;
    }
    static CString PodrazumevaniStil(int klasa)
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        // The name is held in a CString of its own, so it stays valid after the document is closed
        // below.
        CString ime = d ? d->GetStilKoteR().DajDefaultNazivStila(klasa, 0) : CString();
        if (d) mgr.closeobj(d);
        return ime;
    }
    // A selection change that comes with no selection.
    static void PromenaBezIzbora(CDialog& d, int id)
    {
        auto* kombo = static_cast<CComboBox*>(d.GetDlgItem(id));
        // SetCurSel called from code sends no CBN_SELCHANGE, so the page learns nothing here; the
        // notification has to be sent by hand.
        kombo->SetCurSel(-1);
        // WM_COMMAND carries the control id in the low word and the notification code in the high
        // word, with the combo's handle in lParam, as the control itself would send it.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), (LPARAM)kombo->m_hWnd);
        ui::test::Pump();
    }
    static std::wstring OcekivanNaslov(const wchar_t* tekst, int strana)
    {
        // Builds for example "Jednokrako stepeniste - nacin prikaza (<standard>) - (5/5)", with
        // the name of the standard in force between the first brackets, so the expectation follows
        // the drawing's settings.
        return std::wstring(tekst) + L" (" + NazivPropisa().GetString() + L") - (" + std::to_wstring(strana) +
               L"/5)";
    }
    static void Slikaj(CDialog& d, const char* ime)
    {
        ui::test::Pump();
        EXPECT_TRUE(ui::test::SavePng(d.m_hWnd, (std::filesystem::path(STV_BIN_DIR) / ime).string()));
    }
};

// Every row opens a fresh page, checks its title, clicks one button and compares the value the
// dialog ended with. The codes matter beyond the page: a measured length is later matched to its
// group and column by the same number.
TEST_F(StraniceArmatureStepenistaTest, TitlesAndEveryWayOutWithItsCode)
{
    struct Slucaj
    {
        int strana;
        int dugme;
        int kod;
    };
    const Slucaj slucajevi[] = {
        {2, 26190, 4},  {2, 26191, 5},  {2, 26192, 6},  {2, 26211, 7},    {2, 26212, 8},    {2, 26213, 9},
        {2, 26200, 10}, {2, 26199, 11}, {2, 26206, 12}, {3, 26166, 3},    {3, 26167, 4},    {3, 26169, 5},
        {3, 26180, 6},  {3, 26182, 7},  {3, 26184, 8},  {3, 26173, 9},    {3, 26175, 10},   {3, 26177, 11},
        {4, 26220, 3},  {2, 26001, 2},  {3, 26001, 2},  {4, 26001, 2},    {5, 26001, 2},    {2, 26000, 0},
        {3, 26000, 0},  {4, 26000, 0},  {5, 26000, 0},  {2, IDCANCEL, 1}, {4, IDCANCEL, 1}, {5, IDCANCEL, 1},
    };
    // The two null entries let the array be indexed by the page number itself; the table has no
    // rows for pages 0 and 1.
    const wchar_t* const naslovi[] = {nullptr,
                                      nullptr,
                                      L"Jednokrako stepeniste - armatura na gornjem podestu",
                                      L"Jednokrako stepeniste - armatura na donjem podestu",
                                      L"Jednokrako stepeniste - poprecna armatura",
                                      L"Jednokrako stepeniste - nacin prikaza"};
    // The merged flags off, so that every pick of page 3 is enabled.
    Podaci().m_bJedinstvenaSipkaDonjaZona = Podaci().m_bJedinstvenaSipkaGornjaZona = 0;
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.strana << " " << s.dugme);
        // Taking the common base CDialog lets one set of steps serve all four pages. The title is
        // read before the click, because the click ends the dialog.
        const auto koraci = [&](CDialog& d)
        {
            EXPECT_EQ(OcekivanNaslov(naslovi[s.strana], s.strana), Naslov(d));
            Klik(d, s.dugme);
        };
        int rezultat = -1;
        if (s.strana == 2)
        {
            D2 dlg(m_skup.get());
            rezultat = Pokreni<D2>(dlg, koraci);
        }
        else if (s.strana == 3)
        {
            D3 dlg(m_skup.get());
            rezultat = Pokreni<D3>(dlg, koraci);
        }
        else if (s.strana == 4)
        {
            D4 dlg(m_skup.get());
            rezultat = Pokreni<D4>(dlg, koraci);
        }
        else
        {
            D5 dlg(m_skup.get());
            rezultat = Pokreni<D5>(dlg,
                                   [&](D5& d)
                                   {
                                       // The last page's next button reads "Kraj", and the display
                                       // mode control of that id is absent there. Both checks must
                                       // come before the shared steps, which close the window.
                                       EXPECT_EQ(L"Kraj", Tekst(d, D5::kNapred));
                                       EXPECT_EQ(nullptr, d.GetDlgItem(D5::kNacinPrikaza));
                                       koraci(d);
                                   });
        }
        EXPECT_EQ(s.kod, rezultat);
    }
}

// Covers the return from a pick. The page is given a result code and a measured length, and
// opening it stores the length in the group and column belonging to the code. On page 2 the codes
// do not follow the group numbers: 9 is the spacing of group 5, while 10 is the landing length of
// group 4.
TEST_F(StraniceArmatureStepenistaTest, APickGoesToItsGroupAndColumn)
{
    struct Slucaj
    {
        int strana;
        int kod;
        double izmereno; // cm
        int grupa;
        // The value 3 stands for the spacing of the transverse bars, which belongs to no group;
        // grupa is not read in that case.
        int kolona; // 0 landing, 1 flight, 2 spacing
        double ocekivano;
    };
    // Traced through the units: 2500 becomes 25 and is cut to 20, and 0.5 becomes 0.005, which is
    // under 0.01 and so is stored as 0. In the two rows with a foreign code the expected 0.2 and
    // 0.4 are the factory values left untouched.
    const Slucaj slucajevi[] = {
        {2, 4, 35, 3, 0, 0.35},
        {2, 11, 0, 4, 1, 0},
        {2, 9, 12, 5, 2, 0.12},
        // The landing length is bounded to 20 and below 0.01 stored as 0.
        {2, 10, 2500, 4, 0, 20},
        {3, 3, 0.5, 0, 0, 0},
        {3, 7, 60, 1, 1, 0.6},
        {3, 11, 10, 2, 2, 0.1},
        {4, 3, 25, 0, 3, 0.25},
        // Not a code of the page: nothing applied.
        {4, 4, 25, 0, 3, 0.2},
        {2, 3, 35, 3, 0, 0.4},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.strana << " code " << s.kod);
        // Factory values come back for every row, so a row cannot pass on what an earlier one
        // stored. The merged flags are cleared after this call because the factory stair switches
        // both on.
        Podaci().SetFabrickeVrednosti();
        Podaci().m_bJedinstvenaSipkaDonjaZona = Podaci().m_bJedinstvenaSipkaGornjaZona = 0;
        const auto postavi = [&](auto& dlg)
        {
            // Both fields are set before the dialog runs, as if the previous run had just ended in
            // a pick. The page applies them while opening.
            dlg.m_nRezultat = s.kod;
            dlg.m_dUnetaDuzina = s.izmereno;
        };
        // Leaving by cancel does not undo the applied length: the value is read from the data
        // after the dialog has closed.
        const auto zatvori = [](CDialog& d) { Klik(d, IDCANCEL); };
        if (s.strana == 2)
        {
            D2 dlg(m_skup.get());
            postavi(dlg);
            Pokreni<D2>(dlg, zatvori);
        }
        else if (s.strana == 3)
        {
            D3 dlg(m_skup.get());
            postavi(dlg);
            Pokreni<D3>(dlg, zatvori);
        }
        else
        {
            D4 dlg(m_skup.get());
            postavi(dlg);
            Pokreni<D4>(dlg, zatvori);
        }
        const W& p = Podaci();
        const double v = s.kolona == 0   ? p.DajDuzinuUPodestu(s.grupa)
                         : s.kolona == 1 ? p.DajDuzinuUStepenistu(s.grupa)
                         : s.kolona == 2 ? p.DajRazmak(s.grupa)
                                         : p.m_dRazmakPoprecne;
        // The tolerance is needed because a length such as 35 times 0.01 need not be exactly the
        // double written as 0.35.
        EXPECT_NEAR(s.ocekivano, v, 1e-12);
    }
}

TEST_F(StraniceArmatureStepenistaTest, ASteelChangeKeepsTheDiameterWhenTheGradeHasIt)
{
    // The diameter has to go before the indices are read and the pages opened, since the pages
    // offer the items of the standard as it is at that moment.
    ASSERT_NO_FATAL_FAILURE(BezDvanaesticeUGlatkom());
    const int ra = IndeksCelika(L"RA400/500"), ga = IndeksCelika(L"GA240/360");
    ASSERT_GE(ra, 0);
    ASSERT_GE(ga, 0);
    W& p = Podaci();
    // The start grade differs from both grades chosen below, so the first selection is already a
    // real change of steel with diameter 12 in use.
    p.SetCelik(3, L"B500B");
    p.SetOblikovanje(3, L"12");
    p.m_strCelikPoprecne = L"B500B";
    p.m_strOblikovanjePoprecne = L"12";
    D2 dlg(m_skup.get());
    Pokreni<D2>(dlg,
                [&](D2& d)
                {
                    struct Korak
                    {
                        int celik;
                        const wchar_t* oblikovanje;
                        int kraj;
                    };
                    // A grade without Ø12 takes its first item; the ends follow the grade's
                    // hook flag; a change with no selection changes nothing.
                    const Korak koraci[] = {{ra, L"12", 2}, {ga, L"6", 0}, {ra, L"6", 2}, {-1, L"6", 2}};
                    // The steps build on each other. RA400/500 keeps 12; GA240/360 lacks it and
                    // takes "6" with ends 0; back on RA400/500 the "6" stays, as that grade has it
                    // too, and the ends return to 2. The old 12 is not remembered.
                    for (const Korak& k : koraci)
                    {
                        SCOPED_TRACE(k.celik);
                        if (k.celik < 0)
                            PromenaBezIzbora(d, 26193);
                        else
                            vozacdijaloga::Izaberi(d, 26193, k.celik);
                        EXPECT_EQ(CString(k.oblikovanje), p.DajOblikovanje(3));
                        EXPECT_EQ(k.kraj, p.DajKraj1(3));
                        EXPECT_EQ(k.kraj, p.DajKraj2(3));
                        // The combo is checked beside the data, because a steel change must also
                        // refill the diameter list and select the stored item in it.
                        EXPECT_EQ(std::wstring(k.oblikovanje),
                                  strana_wizarda::Izabrano(*static_cast<CComboBox*>(d.GetDlgItem(26194))));
                    }
                    EXPECT_EQ(CString(L"RA400/500"), p.DajCelik(3));
                    Slikaj(d, "elementwizards_stair_page_2.png");
                    Klik(d, D2::kNazad);
                });
    // The transverse bars' combos likewise, with their one end combo.
    D4 dlg4(m_skup.get());
    Pokreni<D4>(dlg4,
                [&](D4& d)
                {
                    EXPECT_EQ(3, static_cast<CComboBox*>(d.GetDlgItem(D4::kKraj))->GetCount());
                    // The transverse bars keep their steel in fields of their own, so they still
                    // start from B500B with 12, whatever page 2 did to group 3.
                    vozacdijaloga::Izaberi(d, D4::kCelik, ga);
                    EXPECT_EQ(CString(L"6"), p.m_strOblikovanjePoprecne);
                    EXPECT_EQ(0, p.m_nKrajPoprecne);
                    PromenaBezIzbora(d, D4::kCelik);
                    EXPECT_EQ(CString(L"GA240/360"), p.m_strCelikPoprecne);
                    vozacdijaloga::Izaberi(d, D4::kCelik, ra);
                    EXPECT_EQ(CString(L"6"), p.m_strOblikovanjePoprecne);
                    EXPECT_EQ(2, p.m_nKrajPoprecne);
                    // The position in the end combo is itself the stored value. An end chosen by
                    // hand replaces the 2 that the steel change had just set.
                    vozacdijaloga::Izaberi(d, D4::kKraj, 1);
                    EXPECT_EQ(1, p.m_nKrajPoprecne);
                    Klik(d, IDCANCEL);
                });
}

TEST_F(StraniceArmatureStepenistaTest, TheSingleBarsTakeOverTheirGroups)
{
    // The factory stair runs both single bars.
    ASSERT_TRUE(Podaci().m_bJedinstvenaSipkaDonjaZona && Podaci().m_bJedinstvenaSipkaGornjaZona);
    // Group 4 gets a spacing different from group 0's own 0.15, so the area label reveals which
    // group it was computed from. One Ø12 bar has 1.13 cm2: at 0.1 that gives 11.3 cm2/m, at 0.15
    // it gives 7.5.
    Podaci().SetRazmak(4, 0.1);
    D3 dlg3(m_skup.get());
    Pokreni<D3>(dlg3,
                [&](D3& d)
                {
                    // Groups 0 and 1 keep only their landing lengths; group 2 is free.
                    for (int id : {26165, 26168, 26170, 1011, 1003, 1004, 26222, 26167, 26169, 26181, 26183,
                                   26185, 1013, 1009, 1010, 26221, 26182, 26184})
                        EXPECT_FALSE(Omogucen(d, id)) << id;
                    for (int id : {26164, 26166, 26179, 26180, 26174, 26176, 26178, 26220})
                        EXPECT_TRUE(Omogucen(d, id)) << id;
                    // Group 0's label shows the bar of group 4: Ø12 at 0.1.
                    EXPECT_EQ(L"Aa = 11.3 cm2/m", Tekst(d, 26308));
                    EXPECT_EQ(L"Aa = 7.5 cm2/m", Tekst(d, 26309));
                    Slikaj(d, "elementwizards_stair_page_3.png");
                    Klik(d, IDCANCEL);
                });
    D2 dlg2(m_skup.get());
    Pokreni<D2>(dlg2,
                [&](D2& d)
                {
                    EXPECT_FALSE(Omogucen(d, 26198));
                    EXPECT_FALSE(Omogucen(d, 26199));
                    EXPECT_FALSE(Omogucen(d, 26188));
                    // The click clears the lower zone's flag in the data at once and frees 26198
                    // and 26199. 26188 stays disabled, since the upper zone's flag is still set.
                    Klik(d, 26186);
                    EXPECT_EQ(0, Podaci().m_bJedinstvenaSipkaDonjaZona);
                    EXPECT_TRUE(Omogucen(d, 26198));
                    EXPECT_TRUE(Omogucen(d, 26199));
                    EXPECT_FALSE(Omogucen(d, 26188));
                    Klik(d, D2::kNapred);
                });
    // The same page object runs a second time and must take its enabling and labels from the data
    // anew, as page 2 has changed the flag in between.
    Pokreni<D3>(dlg3,
                [&](D3& d)
                {
                    for (int id : {26165, 26168, 26170, 26222, 26167})
                        EXPECT_TRUE(Omogucen(d, id)) << id;
                    // Only the lower flag was cleared, so this control stays locked as in the
                    // first run.
                    EXPECT_FALSE(Omogucen(d, 26181));
                    // Group 0 now its own: Ø12 at 0.15.
                    EXPECT_EQ(L"Aa = 7.5 cm2/m", Tekst(d, 26308));
                    Klik(d, IDCANCEL);
                });
}

TEST_F(StraniceArmatureStepenistaTest, EditedValuesAlwaysReachTheirSetters)
{
    Podaci().m_bJedinstvenaSipkaDonjaZona = Podaci().m_bJedinstvenaSipkaGornjaZona = 0;
    D2 dlg(m_skup.get());
    // The run must end with 2, the code of the back button clicked as the last step.
    EXPECT_EQ(
        2, Pokreni<D2>(dlg,
                       [&](D2& d)
                       {
                           W& p = Podaci();
                           // Retyping a stored value still runs the setter and refills the
                           // values, so the cover changed behind the page shows.
                           p.m_dZastitniSloj = 0.03;
                           Unesi(d, 26187, p.DajDuzinuUPodestu(3), 26189);
                           EXPECT_NEAR(0.03, Vrednost(d, D2::kZastitniSloj), 1e-12);
                           struct Slucaj
                           {
                               int id;
                               double unos;
                               // A plain function pointer is enough here: the lambdas in the table
                               // capture nothing and convert to it, so each row can name the
                               // stored value it checks.
                               double (*polje)(const W&);
                               double ocekivano;
                           };
                           // The order of the rows matters. The spacing bound is 1.2 - 2 * 0.03 =
                           // 1.14 only while the cover is still 0.03, so the cover rows come last.
                           // There 0.06 is refused and leaves 0.03, then 0.04 is accepted.
                           const Slucaj slucajevi[] = {
                               {26187, 25, [](const W& w) { return w.DajDuzinuUPodestu(3); }, 20},
                               {26207, 0.005, [](const W& w) { return w.DajDuzinuUPodestu(5); }, 0},
                               // The spacing at most the width less twice the cover.
                               {26205, 5, [](const W& w) { return w.DajRazmak(4); }, 1.2 - 2 * 0.03},
                               // A cover above a third of the thinnest part is refused.
                               {D2::kZastitniSloj, 0.06, [](const W& w) { return w.m_dZastitniSloj; }, 0.03},
                               {D2::kZastitniSloj, 0.04, [](const W& w) { return w.m_dZastitniSloj; }, 0.04},
                           };
                           for (const Slucaj& s : slucajevi)
                           {
                               SCOPED_TRACE(s.id);
                               Unesi(d, s.id, s.unos, 26189);
                               EXPECT_NEAR(s.ocekivano, s.polje(p), 1e-12);
                               // The edit must show the corrected value as well: after typing 25
                               // the field reads 20, the same as the data.
                               EXPECT_NEAR(s.ocekivano, Vrednost(d, s.id), 1e-12);
                           }
                           // The label follows the edited spacing while the page is open: 1.13 cm2
                           // per bar at 0.1 gives 11.3.
                           Unesi(d, 26189, 0.1, 26187);
                           EXPECT_EQ(L"Aa = 11.3 cm2/m", Tekst(d, 26307));
                           Klik(d, 26219);
                           EXPECT_EQ(0, p.DajVidljivost(3));
                           Klik(d, D2::kNazad);
                       }));
    // Back and forth keeps every value: the pages edit the one data.
    EXPECT_NEAR(20, Podaci().DajDuzinuUPodestu(3), 1e-12);
    EXPECT_EQ(0, Podaci().DajVidljivost(3));
}

TEST_F(StraniceArmatureStepenistaTest, TheTransverseSpacingIsBounded)
{
    D4 dlg(m_skup.get());
    Pokreni<D4>(dlg,
                [&](D4& d)
                {
                    W& p = Podaci();
                    // The edit raises 0.005 to 0.001, the setter to 0.01; 3 is brought to 2.
                    const std::pair<double, double> slucajevi[] = {{3, 2}, {0.005, 0.01}, {0.3, 0.3}};
                    // The rows cover a value above the range, one below it and one inside it,
                    // which must pass through unchanged.
                    for (const auto& [unos, ocekivano] : slucajevi)
                    {
                        Unesi(d, D4::kRazmak, unos, D4::kZastitniSloj);
                        EXPECT_NEAR(ocekivano, p.m_dRazmakPoprecne, 1e-12);
                        EXPECT_NEAR(ocekivano, Vrednost(d, D4::kRazmak), 1e-12);
                    }
                    // An emptied edit still leaves a spacing of the setter's range.
                    vozacdijaloga::Kucaj(d, D4::kRazmak, L"", D4::kZastitniSloj);
                    // Just the range is asserted here; which value an emptied edit leaves is not
                    // fixed by this test.
                    EXPECT_GE(p.m_dRazmakPoprecne, 0.01);
                    EXPECT_LE(p.m_dRazmakPoprecne, 2);
                    // A cover above a third of the thinnest part is refused.
                    Unesi(d, D4::kZastitniSloj, 0.06, D4::kRazmak);
                    // A refused cover is not cut to the limit: the former 0.02 stays in the data
                    // and returns to the edit.
                    EXPECT_NEAR(0.02, p.m_dZastitniSlojPoprecne, 1e-12);
                    EXPECT_NEAR(0.02, Vrednost(d, D4::kZastitniSloj), 1e-12);
                    Slikaj(d, "elementwizards_stair_page_4.png");
                    Klik(d, IDCANCEL);
                });
}

TEST_F(StraniceArmatureStepenistaTest, TheDisplayPageEnablesByItsViews)
{
    struct Slucaj
    {
        // The state of the four boxes after the user's clicks, 1 for ticked.
        int odozgo, saStrane, armatura, oplata;
    };
    const Slucaj slucajevi[] = {{1, 1, 1, 1}, {0, 1, 1, 1}, {1, 0, 1, 0}, {1, 1, 0, 1}, {0, 0, 0, 0}};
    W& p = Podaci();
    // All dimension boxes start ticked, so a disabled style combo can be put down to the views and
    // not to its own box.
    p.m_bKoteSerijeUOsnovi = p.m_bKotePoduzneSipke = p.m_bKoteSerijeUPoprecnomPreseku = p.m_bKoteOplate = 1;
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.odozgo << s.saStrane << s.armatura << s.oplata);
        // The data are shared by all rows, and the clicks of the previous row have cleared some of
        // these flags, so they are set again before the page opens.
        p.m_bPogledOdozgo = p.m_bPogledSaStrane = p.m_bPrikazArmature = p.m_bPrikazOplate = 1;
        D5 dlg(m_skup.get());
        Pokreni<D5>(
            dlg,
            [&](D5& d)
            {
                // Cleared by the user, box by box.
                if (!s.odozgo) Klik(d, D5::kPogledOdozgo);
                // A click toggles a box. As every box starts ticked, only those the row wants
                // cleared are clicked.
                if (!s.saStrane) Klik(d, D5::kPogledSaStrane);
                if (!s.armatura) Klik(d, D5::kPrikazArmature);
                if (!s.oplata) Klik(d, D5::kPrikazOplate);
                // A group of controls needs the reinforcement and its own view together. In row
                // {1, 0, 1, 0} the plan controls are on and the side ones off; in {1, 1, 0, 1}
                // both are off although both views are shown.
                const bool gore = s.armatura && s.odozgo, strana = s.armatura && s.saStrane;
                for (int id : {(int)D5::kKoteSerijeUOsnovi, (int)D5::kPunPrikaz, (int)D5::kStilSerijeUOsnovi})
                    EXPECT_EQ(gore, Omogucen(d, id)) << id;
                for (int id : {(int)D5::kKotePoduzneSipke, (int)D5::kKoteSerijeUPreseku,
                               (int)D5::kStilPoduzneSipke, (int)D5::kStilSerijeUPreseku})
                    EXPECT_EQ(strana, Omogucen(d, id)) << id;
                // The formwork's dimensions depend on the formwork box alone, whichever views are
                // on.
                EXPECT_EQ(s.oplata != 0, Omogucen(d, D5::kKoteOplate));
                EXPECT_EQ(s.oplata != 0, Omogucen(d, D5::kStilOplate));
                // The values stay while their controls are disabled.
                EXPECT_EQ(1, p.m_bKoteSerijeUOsnovi);
                EXPECT_EQ(s.odozgo, p.m_bPogledOdozgo);
                // A dimension box enables its own style combo only.
                if (gore)
                {
                    Klik(d, D5::kKoteSerijeUOsnovi);
                    EXPECT_EQ(0, p.m_bKoteSerijeUOsnovi);
                    EXPECT_FALSE(Omogucen(d, D5::kStilSerijeUOsnovi));
                    EXPECT_TRUE(Omogucen(d, D5::kPunPrikaz));
                    // The second click ticks the box again. The dimension flags are set once
                    // before the loop, so a cleared one would carry over into the following rows.
                    Klik(d, D5::kKoteSerijeUOsnovi);
                }
                Klik(d, IDCANCEL);
            });
    }
}

TEST_F(StraniceArmatureStepenistaTest, TheDisplayPageFillsItsStyleLists)
{
    // The styles must be in the drawing before the page opens and fills its lists. "Kote B", added
    // with true, is the one the formwork falls back to, which sets it apart from "Standard" at the
    // head of the list.
    strana_wizarda::DodajStil(m_db, L"Kote A");
    strana_wizarda::DodajStil(m_db, L"Kote B", true);
    W& p = Podaci();
    // The drawing has no style of this name, so any other name found after opening was put there
    // by the page.
    p.m_strStilKoteOplate = L"nema";
    p.m_strStilKotePoduzneSipke = L"nema";
    p.m_strStilKoteSerijeUPoprecnomPreseku = L"nema";
    const CString sipka = PodrazumevaniStil(Sipka), presek = PodrazumevaniStil(SerijaUPoprecnomPreseku);
    // An empty default would let the comparisons below succeed on a blank name.
    ASSERT_FALSE(sipka.IsEmpty());
    D5 dlg(m_skup.get());
    Pokreni<D5>(dlg,
                [&](D5& d)
                {
                    // A formwork style the drawing lacks: the host's current one, stored.
                    EXPECT_EQ(CString(L"Kote B"), p.m_strStilKoteOplate);
                    EXPECT_EQ(L"Kote B", strana_wizarda::Izabrano(
                                             *static_cast<CComboBox*>(d.GetDlgItem(D5::kStilOplate))));
                    // The page keeps the style ids in a list beside the combo. The two must have
                    // equal length for a position in the combo to find its id.
                    EXPECT_EQ(dlg.m_idStiloviOplate.GetSize(),
                              static_cast<CComboBox*>(d.GetDlgItem(D5::kStilOplate))->GetCount());
                    // The bar's and the cross section's styles start at the defaults.
                    EXPECT_EQ(sipka, p.m_strStilKotePoduzneSipke);
                    EXPECT_EQ(presek, p.m_strStilKoteSerijeUPoprecnomPreseku);
                    vozacdijaloga::Izaberi(d, D5::kStilOplate, 0);
                    EXPECT_EQ(CString(L"Standard"), p.m_strStilKoteOplate);
                    Slikaj(d, "elementwizards_stair_page_5.png");
                    Klik(d, D5::kNapred);
                });
    // A later opening starts the bar's style at the default again; the formwork's is kept.
    p.m_strStilKotePoduzneSipke = L"nema";
    D5 opet(m_skup.get());
    Pokreni<D5>(opet,
                [&](D5& d)
                {
                    EXPECT_EQ(sipka, p.m_strStilKotePoduzneSipke);
                    // "Standard" exists in the drawing, so the fallback to the current style does
                    // not apply and the user's choice survives the new opening.
                    EXPECT_EQ(CString(L"Standard"), p.m_strStilKoteOplate);
                    Klik(d, IDCANCEL);
                });
}
} // namespace
} // namespace StraniceArmatureStepenistaTests
