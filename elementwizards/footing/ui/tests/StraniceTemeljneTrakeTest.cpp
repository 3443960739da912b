// The strip footing's pages shown modally over a drawing of the built-in standard (centimetres,
// two decimals), driven as a user would: the titles, the values typed with the rules that keep
// the wall on the footing, the pick buttons, the covers, the reinforcement page's hooks, zones,
// leg limit, formworks and marks, and the display page's switches and style combos.
#include "elementwizards/footing/MaterijalizatorTemeljneTrake.h"
#include "elementwizards/footing/SkupoviTemeljneTrake.h"
#include "elementwizards/footing/WizardTemeljnaTraka.h"
#include "elementwizards/footing/ui/DlgTemeljnaTrakaArmatura.h"
#include "elementwizards/footing/ui/DlgTemeljnaTrakaOplata.h"
#include "elementwizards/footing/ui/DlgTemeljnaTrakaPrikaz.h"
#include "elementwizards/footing/ui/DlgTemeljnaTrakaZSL.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Propis.h"
#include "host/DocManager.h"
#include "testkit/DokumentFixture.h"
#include "testkit/LokalniFolder.h"
#include "testkit/ScratchFolder.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace StraniceTemeljneTrakeTests
{
namespace
{
namespace uit = ui::test;
using D = CDlgTemeljnaTrakaOplata;

std::wstring Cm(double m)
{
    wchar_t t[32];
    std::swprintf(t, 32, L"%.2f", m * 100);
    return t;
}

class StraniceTemeljneTrakeTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        PostaviRazmeru(50, 0.01);
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            ASSERT_TRUE(d);
            d->SetJedinicaDuzineZaAcu(1);
            mgr.closeobj(d);
        }
        CButtonST::LoadIcons();
        static const int modul = 0;
        D::RegistrujResurse((HINSTANCE)&modul);
        CDlgTemeljnaTrakaZSL::RegistrujResurse((HINSTANCE)&modul);
        CDlgTemeljnaTrakaArmatura::RegistrujResurse((HINSTANCE)&modul);
        CDlgTemeljnaTrakaPrikaz::RegistrujResurse((HINSTANCE)&modul);
        gIdOplataTemeljnaTraka = CId();
        m_lokalni = std::make_unique<CLokalniFolder>(m_lokalniFolder.Path());
        m_skupovi = std::make_unique<CConfigSetTemeljnaTraka>(false);
        W().SetFabrickeVrednosti();
        W().IzracunajSerije(false);
    }
    void TearDown() override
    {
        gIdOplataTemeljnaTraka = CId();
        m_skupovi.reset();
        m_lokalni.reset();
        DokumentFixture::TearDown();
    }
    CWizardTemeljnaTraka& W() { return m_skupovi->getW(); }

    // Shows the page with the steps; DoModal's answer. The resource stack is as it was.
    template <class Dlg, class F> int Pokreni(Dlg& dlg, F koraci)
    {
        const int dubina = acDocManager->resourceHandleDepth();
        uit::Driver driver;
        driver.ExpectDialog(Dlg::IDD, [&](CDialog& d) { koraci(static_cast<Dlg&>(d)); });
        const int r = (int)dlg.DoModal();
        EXPECT_EQ(driver.Pending(), 0u);
        EXPECT_TRUE(driver.Failures().empty());
        EXPECT_EQ(dubina, acDocManager->resourceHandleDepth());
        return r;
    }
    static void Kucaj(CDialog& d, int id, const std::wstring& tekst, int naKraju = D::kC)
    {
        uit::Focus(d.GetDlgItem(id)->m_hWnd);
        uit::ReplaceText(d.GetDlgItem(id)->m_hWnd, tekst);
        uit::Focus(d.GetDlgItem(id == naKraju ? D::kD : naKraju)->m_hWnd);
    }
    static CString Tekst(CDialog& d, int id)
    {
        CString t;
        d.GetDlgItem(id)->GetWindowText(t);
        return t;
    }
    static CString Naslov(CDialog& d)
    {
        CString t;
        d.GetWindowText(t);
        return t;
    }
    static void Klik(CDialog& d, int id) { uit::Click(d.GetDlgItem(id)->m_hWnd); }
    static bool Vidljiv(CDialog& d, int id) { return ::IsWindowVisible(d.GetDlgItem(id)->m_hWnd) != 0; }
    static bool Omogucen(CDialog& d, int id) { return ::IsWindowEnabled(d.GetDlgItem(id)->m_hWnd) != 0; }
    static int Izabran(CDialog& d, int id)
    {
        return (int)::SendMessageW(d.GetDlgItem(id)->m_hWnd, CB_GETCURSEL, 0, 0);
    }
    static std::vector<std::wstring> Stavke(CDialog& d, int id)
    {
        const HWND kombo = d.GetDlgItem(id)->m_hWnd;
        std::vector<std::wstring> r;
        const int n = (int)::SendMessageW(kombo, CB_GETCOUNT, 0, 0);
        for (int i = 0; i < n; ++i)
        {
            std::wstring t((size_t)::SendMessageW(kombo, CB_GETLBTEXTLEN, i, 0) + 1, L'\0');
            t.resize((size_t)::SendMessageW(kombo, CB_GETLBTEXT, i, (LPARAM)t.data()));
            r.push_back(t);
        }
        return r;
    }
    static CString Propis()
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        const CString p = d ? d->GetPropis().GetNaziv() : CString();
        if (d) mgr.closeobj(d);
        return p;
    }
    static CId TekucaOplata()
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        const CId id = d->GetTekucaOplata();
        mgr.closeobj(d);
        return id;
    }
    // A formwork named so with n positions (n of the current one when naziv is null); its id.
    static CId Oplata(const wchar_t* naziv, int n)
    {
        CBaseManager mgr;
        CId id;
        if (naziv)
        {
            CDokument* d = CDokument::getW(mgr);
            auto* nova = new COplata;
            nova->SetNaziv(naziv);
            id = d->DodajOplatu(mgr, nova);
            mgr.closeobj(d);
        }
        else
        {
            const CDokument* d = CDokument::getR(mgr);
            id = d->GetTekucaOplata();
            mgr.closeobj(d);
        }
        auto* o = static_cast<COplata*>(mgr.getobjW(id));
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(0));
        for (int i = 0; i < n; ++i)
        {
            auto* p = new CPozicijaSipke;
            p->SetRedniBr(i + 1);
            lista->DodajNovi(p, mgr);
        }
        mgr.closeobj(o);
        return id;
    }

    CScratchFolder m_lokalniFolder;
    std::unique_ptr<CLokalniFolder> m_lokalni;
    std::unique_ptr<CConfigSetTemeljnaTraka> m_skupovi;
};
} // namespace

// The title with the regulation and the counter; "Napred" leaves forward.
TEST_F(StraniceTemeljneTrakeTest, TheTitleAndNapred)
{
    CString propis;
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        propis = d->GetPropis().GetNaziv();
        mgr.closeobj(d);
    }
    D dlg(m_skupovi.get());
    EXPECT_EQ(IDOK, Pokreni(dlg,
                            [&](D& d)
                            {
                                CString naslov;
                                d.GetWindowText(naslov);
                                EXPECT_EQ(CString(L"Temeljna traka - Oplata (") + propis + L") - (1/4)",
                                          naslov);
                                uit::Click(d.GetDlgItem(CStranicaTemelja::kNapred)->m_hWnd);
                            }));
    EXPECT_TRUE(dlg.m_bNapred);
    EXPECT_FALSE(dlg.m_bIzmeri);
}

// Typed values: a cut below x + b centres a wall a quarter wide, L up to 0.1 and a wall past the
// far edge are refused, c is taken; each edit shows what was stored.
TEST_F(StraniceTemeljneTrakeTest, TheFormworkRules)
{
    D dlg(m_skupovi.get());
    Pokreni(dlg,
            [&](D& d)
            {
                Kucaj(d, D::kL, Cm(0.1));
                EXPECT_DOUBLE_EQ(3.0, W().m_dDuzina);
                Kucaj(d, D::kB, Cm(0.7));
                EXPECT_DOUBLE_EQ(0.2, W().m_dSirinaZida);
                Kucaj(d, D::kC, Cm(0.5));
                EXPECT_NEAR(0.5, W().m_dVisina, 1e-9);
                Kucaj(d, D::kA, Cm(0.5));
                EXPECT_NEAR(0.5, W().m_dSirina, 1e-9);
                EXPECT_NEAR(0.125, W().m_dSirinaZida, 1e-9);
                EXPECT_NEAR(0.1875, W().m_dPolozajZida, 1e-9);
                EXPECT_NEAR(std::atan(0.1 / 0.1875), W().m_dUgaoNagiba1, 1e-9);
                CString t;
                d.GetDlgItem(D::kB)->GetWindowText(t);
                EXPECT_EQ(CString(L"12.50"), t);
                d.GetDlgItem(D::kL)->GetWindowText(t);
                EXPECT_EQ(CString(L"300.00"), t);
                uit::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
            });
}

// A length whose transverse series has no room between their end distances is rolled back with
// its edit.
TEST_F(StraniceTemeljneTrakeTest, ALengthWithoutItsSeriesIsRolledBack)
{
    W().m_serijaPoprecna1.m_dRastojanjePocetak = W().m_serijaPoprecna1.m_dRastojanjeKraj = 0.1;
    ASSERT_TRUE(W().IzracunajSerije(false));
    D dlg(m_skupovi.get());
    Pokreni(dlg,
            [&](D& d)
            {
                Kucaj(d, D::kL, Cm(0.15));
                EXPECT_DOUBLE_EQ(3.0, W().m_dDuzina);
                EXPECT_EQ(CString(L"300.00"), Tekst(d, D::kL));
                Kucaj(d, D::kL, Cm(0.5));
                EXPECT_NEAR(0.5, W().m_dDuzina, 1e-9);
                uit::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
            });
}

// Each pick button cancels the page and names its value.
TEST_F(StraniceTemeljneTrakeTest, ThePickButtons)
{
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        D dlg(m_skupovi.get());
        EXPECT_EQ(IDCANCEL, Pokreni(dlg, [&](D& d) { uit::Click(d.GetDlgItem(D::kIzmeri[i])->m_hWnd); }));
        EXPECT_TRUE(dlg.m_bIzmeri);
        EXPECT_EQ(i, dlg.m_nIzmeriIndeks);
        EXPECT_FALSE(dlg.m_bNapred);
    }
}
// The covers: the common edit shows them while all three are equal and sets all three; a cover
// its dimension has no room for is refused and its edit shows the stored one; "Nazad" leaves back.
TEST_F(StraniceTemeljneTrakeTest, TheCoverPage)
{
    using Z = CDlgTemeljnaTrakaZSL;
    Z dlg(m_skupovi.get());
    EXPECT_EQ(IDOK, Pokreni(dlg,
                            [&](Z& d)
                            {
                                CString naslov;
                                d.GetWindowText(naslov);
                                EXPECT_EQ(0, naslov.Find(L"Temeljna traka - Zastitni sloj ("));
                                EXPECT_NE(-1, naslov.Find(L") - (2/4)"));
                                EXPECT_EQ(CString(L"2.00"), Tekst(d, Z::kSvi));
                                Kucaj(d, Z::kA1, Cm(0.1), Z::kA3);
                                EXPECT_NEAR(0.1, W().m_dZastitniSloj1, 1e-9);
                                EXPECT_EQ(CString(), Tekst(d, Z::kSvi));
                                // c = 0.3 leaves no 0.02 between two covers of 0.14.
                                Kucaj(d, Z::kA2, Cm(0.14), Z::kA3);
                                EXPECT_NEAR(0.02, W().m_dZastitniSloj2, 1e-9);
                                EXPECT_EQ(CString(L"2.00"), Tekst(d, Z::kA2));
                                Kucaj(d, Z::kSvi, Cm(0.05), Z::kA3);
                                EXPECT_NEAR(0.05, W().m_dZastitniSloj1, 1e-9);
                                EXPECT_NEAR(0.05, W().m_dZastitniSloj2, 1e-9);
                                EXPECT_NEAR(0.05, W().m_dZastitniSloj3, 1e-9);
                                EXPECT_EQ(CString(L"5.00"), Tekst(d, Z::kSvi));
                                EXPECT_EQ(CString(L"5.00"), Tekst(d, Z::kA1));
                                uit::Click(d.GetDlgItem(CStranicaTemelja::kNazad)->m_hWnd);
                            }));
    EXPECT_FALSE(dlg.m_bNapred);
}

namespace
{
using A = CDlgTemeljnaTrakaArmatura;
using P = CDlgTemeljnaTrakaPrikaz;
} // namespace

// The reinforcement page: its title; "Uzengija" hooks the transverse free ends and leaves the
// longitudinal ends alone, unchecked with a grade without hooks it frees them; a grade with hooks
// hooks every free end, one without frees every end, no selection changes nothing; the buttons
// show it at once.
TEST_F(StraniceTemeljneTrakeTest, TheReinforcementPageHooks)
{
    CWizardTemeljnaTraka& w = W();
    const auto kuke = [&]
    {
        return std::vector<int>{w.m_oblikPoprecne1.m_eKukaPocetak,     w.m_oblikPoprecne1.m_eKukaKraj,
                                w.m_oblikPoprecne2.m_eKukaPocetak,     w.m_oblikPoprecne2.m_eKukaKraj,
                                w.m_oblikPoduzneDonje.m_eKukaPocetak,  w.m_oblikPoduzneDonje.m_eKukaKraj,
                                w.m_oblikPoduzneGornje.m_eKukaPocetak, w.m_oblikPoduzneGornje.m_eKukaKraj};
    };
    w.m_bUzengija = 0;
    w.m_oblikPoprecne1.m_eKukaPocetak = 0;
    w.m_oblikPoprecne1.m_eKukaKraj = 2;
    w.m_oblikPoprecne2.m_eKukaPocetak = 0;
    w.m_oblikPoprecne2.m_eKukaKraj = 0;
    w.m_oblikPoduzneDonje.m_eKukaPocetak = 0;
    w.m_oblikPoduzneDonje.m_eKukaKraj = 1;
    w.m_oblikPoduzneGornje.m_eKukaPocetak = 0;
    w.m_oblikPoduzneGornje.m_eKukaKraj = 2;
    const CString propis = Propis();
    A dlg(m_skupovi.get());
    Pokreni(dlg,
            [&](A& d)
            {
                EXPECT_EQ(CString(L"Temeljna traka - Armatura (") + propis + L") - (3/4)", Naslov(d));
                const struct
                {
                    const char* sta;
                    int kontrola, izbor;
                    std::vector<int> posle;
                    bool uzengija;
                } koraci[] = {
                    {"Uzengija on", A::kUzengija, 0, {1, 2, 1, 1, 0, 1, 0, 2}, true},
                    {"Uzengija off, a grade without hooks", A::kUzengija, 0, {0, 0, 0, 0, 0, 1, 0, 2}, false},
                    {"a grade with hooks", A::kCelik, 2, {1, 1, 1, 1, 1, 1, 1, 2}, false},
                    {"no selection", A::kCelik, -1, {1, 1, 1, 1, 1, 1, 1, 2}, false},
                    {"a grade without hooks", A::kCelik, 0, {0, 0, 0, 0, 0, 0, 0, 0}, false},
                };
                for (const auto& k : koraci)
                {
                    SCOPED_TRACE(k.sta);
                    if (k.kontrola == A::kUzengija)
                        Klik(d, A::kUzengija);
                    else
                        uit::SelectItem(d.GetDlgItem(A::kCelik)->m_hWnd, k.izbor);
                    EXPECT_EQ(k.posle, kuke());
                    EXPECT_EQ(k.uzengija, w.m_bUzengija != 0);
                    EXPECT_EQ(k.uzengija, w.m_oblikPoprecne1.m_bKaoUzengija != 0);
                    EXPECT_EQ(k.uzengija, w.m_oblikPoprecne2.m_bKaoUzengija != 0);
                    EXPECT_TRUE(::IsWindow(d.m_hWnd));
                }
                Klik(d, IDCANCEL);
            });
}

// The zone combo shows one zone: the lower with "ls =", its length, anchorage button and hooks,
// the upper with its hooks and no length; an edit of the upper zone goes to both top series.
TEST_F(StraniceTemeljneTrakeTest, TheZonesOfTheLongitudinalBars)
{
    A dlg(m_skupovi.get());
    Pokreni(dlg,
            [&](A& d)
            {
                EXPECT_EQ((std::vector<std::wstring>{L"Donja zona", L"Gornja zona"}), Stavke(d, A::kZona));
                EXPECT_EQ(0, Izabran(d, A::kZona));
                const int kontrole[] = {A::kLs,         A::kDonja[0],    A::kDonja[1],   A::kDonja[2],
                                        A::kKukaDonja1, A::kKukaDonja2,  A::kGornja[0],  A::kGornja[1],
                                        A::kGornja[2],  A::kKukaGornja1, A::kKukaGornja2};
                const struct
                {
                    int zona;
                    bool vidljive[11];
                } zone[] = {{0, {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}},
                            {1, {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1}},
                            {0, {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}}};
                for (const auto& z : zone)
                {
                    SCOPED_TRACE(z.zona);
                    uit::SelectItem(d.GetDlgItem(A::kZona)->m_hWnd, z.zona);
                    for (int i = 0; i < 11; ++i)
                        EXPECT_EQ(z.vidljive[i], Vidljiv(d, kontrole[i])) << kontrole[i];
                }
                uit::SelectItem(d.GetDlgItem(A::kZona)->m_hWnd, 1);
                Kucaj(d, A::kGornja[3], Cm(0.15), A::kGornja[4]);
                EXPECT_NEAR(0.15, W().m_serijaPoduznaGornja1.m_dRazmak, 1e-9);
                EXPECT_NEAR(0.15, W().m_serijaPoduznaGornja2.m_dRazmak, 1e-9);
                Kucaj(d, A::kGornja[4], L"5", A::kGornja[3]);
                EXPECT_EQ(5, W().m_serijaPoduznaGornja1.m_nBrojKomada);
                EXPECT_EQ(5, W().m_serijaPoduznaGornja2.m_nBrojKomada);
                Klik(d, IDCANCEL);
            });
}

// A transverse leg higher than c less both top and bottom covers is cut on opening; a count typed
// in keeps the counts, a spacing the spacings; the second set's controls follow its box.
TEST_F(StraniceTemeljneTrakeTest, TheTransverseSets)
{
    // c = 0.3, a2 = 0.02: legs up to 0.26.
    W().m_oblikPoprecne1.SetTipOblika(2);
    W().m_oblikPoprecne1.m_dH1 = 0.5;
    W().m_oblikPoprecne2.m_dH2 = 0.27;
    W().m_bDrugaPoprecna = 0;
    A dlg(m_skupovi.get());
    Pokreni(dlg,
            [&](A& d)
            {
                EXPECT_NEAR(0.26, W().m_oblikPoprecne1.m_dH1, 1e-9);
                EXPECT_NEAR(0.26, W().m_oblikPoprecne2.m_dH2, 1e-9);
                EXPECT_EQ(Cm(0.26), std::wstring(Tekst(d, 26064).GetString()));
                for (int id : {A::kPoprecna2[0], A::kPoprecna2[4], (int)A::kKuka21, (int)A::kOblik2})
                    EXPECT_FALSE(Omogucen(d, id)) << id;
                Klik(d, A::kDrugaPoprecna);
                EXPECT_EQ(1, W().m_bDrugaPoprecna);
                for (int id : {A::kPoprecna2[0], A::kPoprecna2[4], (int)A::kKuka21, (int)A::kOblik2})
                    EXPECT_TRUE(Omogucen(d, id)) << id;
                const CPodaciSerijeUzn& s = W().m_serijaPoprecna1;
                Kucaj(d, A::kPoprecna1[4], L"7", A::kPoprecna1[0]);
                EXPECT_EQ(7, s.m_nBrojKomada);
                EXPECT_EQ(std::wstring(L"7"), std::wstring(Tekst(d, A::kPoprecna1[4]).GetString()));
                const double razmak = s.m_dRazmak;
                Kucaj(d, A::kPoprecna1[3], Cm(razmak / 2), A::kPoprecna1[0]);
                EXPECT_NEAR(razmak / 2, s.m_dRazmak, 1e-9);
                EXPECT_GT(s.m_nBrojKomada, 7);
                Klik(d, IDCANCEL);
            });
}

// The formworks offered as on the pad footing's page: a full one left out, the one chosen before
// chosen again while listed, else the current one; choosing one sets it.
TEST_F(StraniceTemeljneTrakeTest, TheReinforcementPageFormworks)
{
    const CId tekuca = TekucaOplata();
    const CId druga = Oplata(L"Druga", 3);
    Oplata(L"Puna", 9999);
    const struct
    {
        const char* ime;
        CId pre;
        int izbor;
        CId posle;
    } slucajevi[] = {
        {"first run: the current formwork", CId(), 0, tekuca},
        {"the one chosen before", druga, 1, druga},
        {"an id no longer listed: the current formwork", CId(m_db.namedObjectsDictionaryId()), 0, tekuca},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        gIdOplataTemeljnaTraka = c.pre;
        A dlg(m_skupovi.get());
        Pokreni(dlg,
                [&](A& d)
                {
                    EXPECT_EQ(2u, Stavke(d, A::kOplata).size());
                    EXPECT_EQ(c.izbor, Izabran(d, A::kOplata));
                    EXPECT_EQ(c.posle, gIdOplataTemeljnaTraka);
                    uit::SelectItem(d.GetDlgItem(A::kOplata)->m_hWnd, 1 - c.izbor);
                    EXPECT_EQ(c.izbor ? tekuca : druga, gIdOplataTemeljnaTraka);
                    Klik(d, IDCANCEL);
                });
    }
}

// "Napred" reserves the marks in the current formwork; with too few free numbers the page says
// so and stays open, the marks as they were.
TEST_F(StraniceTemeljneTrakeTest, NapredReservesTheMarks)
{
    {
        A dlg(m_skupovi.get());
        EXPECT_EQ(IDOK, Pokreni(dlg, [&](A& d) { Klik(d, CStranicaTemelja::kNapred); }));
        EXPECT_TRUE(dlg.m_bNapred);
        EXPECT_GT(W().m_serijaPoprecna1.m_nRedniBroj, 0);
        EXPECT_GT(W().m_serijaPoduznaDonja.m_nRedniBroj, 0);
    }
    Oplata(nullptr, 9999);
    W().m_serijaPoprecna1.m_nRedniBroj = 77;
    A dlg(m_skupovi.get());
    Pokreni(dlg,
            [&](A& d)
            {
                Output();
                Klik(d, CStranicaTemelja::kNapred);
                EXPECT_TRUE(::IsWindow(d.m_hWnd));
                Klik(d, IDCANCEL);
            });
    EXPECT_FALSE(dlg.m_bNapred);
    EXPECT_EQ(77, W().m_serijaPoprecna1.m_nRedniBroj);
}

// The display page: its title keeps the regulation; the style combos of a class share one list;
// "Kraj" leaves at once with the display view painted (the bars at y = 0 for the creation).
TEST_F(StraniceTemeljneTrakeTest, TheDisplayPage)
{
    W().m_strStilKoteOplate = L"Nema ga";
    W().m_serijaPoprecna1.m_poliLinijaSipke = CPoliLinija3d();
    const CString propis = Propis();
    P dlg(m_skupovi.get());
    EXPECT_EQ(IDOK,
              Pokreni(dlg,
                      [&](P& d)
                      {
                          EXPECT_EQ(CString(L"Temeljna traka - Prikaz (") + propis + L") - (4/4)", Naslov(d));
                          EXPECT_EQ(Stavke(d, P::kStilSerijePP), Stavke(d, P::kStilPoprecnePodP));
                          EXPECT_EQ(Stavke(d, P::kStilSipkePP), Stavke(d, P::kStilSipkePodP));
                          for (int id : {(int)P::kStilSerijePP, (int)P::kStilSipkePP,
                                         (int)P::kStilPoduznePodP, (int)P::kStilOplate})
                          {
                              EXPECT_FALSE(Stavke(d, id).empty()) << id;
                              EXPECT_GE(Izabran(d, id), 0) << id;
                          }
                          // A formwork style the drawing lacks gives way to its current one.
                          EXPECT_EQ(CString(Stavke(d, P::kStilOplate)[Izabran(d, P::kStilOplate)].c_str()),
                                    W().m_strStilKoteOplate);
                          Klik(d, P::kKraj);
                      }));
    EXPECT_TRUE(dlg.m_bNapred);
    ASSERT_GE(W().m_serijaPoprecna1.m_poliLinijaSipke.BrojCvorova(), 2);
    EXPECT_NEAR(2, W().m_serijaPoprecna1.m_poliLinijaSipke.GetCvor(0).GetY(), 1e-9);
}

// Which controls a state of the check boxes leaves enabled, on opening and after a click.
TEST_F(StraniceTemeljneTrakeTest, TheDisplayPageEnabling)
{
    const int kontrole[] = {P::kKoteOplate,       P::kStilOplate,      P::kPoprecni,     P::kKotePoprecnog,
                            P::kStilSerijePP,     P::kStilSipkePP,     P::kPoduzni,      P::kKotePoduznog,
                            P::kStilPoprecnePodP, P::kStilPoduznePodP, P::kStilSipkePodP};
    const struct
    {
        const char* ime;
        // Prikazi, Kote of the formwork, Armatura, cross section, its Kote, longitudinal, its Kote.
        bool stanje[7];
        // Enabled, in the order of kontrole.
        bool omogucene[11];
    } slucajevi[] = {
        {"everything on", {1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"formwork hidden", {0, 1, 1, 1, 1, 1, 1}, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"no formwork dimensions", {1, 0, 1, 1, 1, 1, 1}, {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"no reinforcement", {1, 1, 0, 1, 1, 1, 1}, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"no cross section", {1, 1, 1, 0, 1, 1, 1}, {1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1}},
        {"no cross section dimensions", {1, 1, 1, 1, 0, 1, 1}, {1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1}},
        {"no longitudinal section", {1, 1, 1, 1, 1, 0, 1}, {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}},
        {"no longitudinal dimensions", {1, 1, 1, 1, 1, 1, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        CWizardTemeljnaTraka& w = W();
        bool* polja[7] = {&w.m_bPrikaziOplatu,         &w.m_bKoteOplate,           &w.m_bPrikaziArmaturu,
                          &w.m_bPrikaziPoprecniPresek, &w.m_bKotePoprecnogPreseka, &w.m_bPrikaziPoduzniPresek,
                          &w.m_bKotePoduznogPreseka};
        for (int i = 0; i < 7; ++i)
            *polja[i] = c.stanje[i];
        P dlg(m_skupovi.get());
        Pokreni(dlg,
                [&](P& d)
                {
                    for (int i = 0; i < 11; ++i)
                        EXPECT_EQ(c.omogucene[i], Omogucen(d, kontrole[i])) << kontrole[i];
                    Klik(d, IDCANCEL);
                });
    }
    // Clicks: "Armatura" off leaves the sections' boxes enabled and disables what is under them;
    // a section's box off disables its own.
    P dlg(m_skupovi.get());
    Pokreni(dlg,
            [&](P& d)
            {
                Klik(d, P::kArmatura);
                EXPECT_FALSE(W().m_bPrikaziArmaturu);
                EXPECT_TRUE(Omogucen(d, P::kPoprecni));
                EXPECT_TRUE(Omogucen(d, P::kPoduzni));
                EXPECT_FALSE(Omogucen(d, P::kKotePoprecnog));
                EXPECT_FALSE(Omogucen(d, P::kStilSipkePodP));
                Klik(d, P::kArmatura);
                Klik(d, P::kPoduzni);
                EXPECT_FALSE(W().m_bPrikaziPoduzniPresek);
                EXPECT_FALSE(Omogucen(d, P::kKotePoduznog));
                EXPECT_TRUE(Omogucen(d, P::kKotePoprecnog));
                Klik(d, P::kKotePoprecnog);
                EXPECT_FALSE(Omogucen(d, P::kStilSerijePP));
                Klik(d, IDCANCEL);
            });
}

// A named set chosen on the reinforcement page: the distances, the legs and the hook buttons show
// its values, and the page's copies are its values.
TEST_F(StraniceTemeljneTrakeTest, ASetChosenOnTheReinforcementPage)
{
    W().m_serijaPoprecna1.m_dRastojanjePocetak = 0.1;
    W().m_oblikPoprecne1.SetTipOblika(2);
    W().m_oblikPoprecne1.m_dH1 = 0.2;
    W().m_oblikPoprecne1.m_eKukaPocetak = 2;
    const int tip = W().m_oblikPoprecne1.GetTipOblika();
    ASSERT_TRUE(m_skupovi->ArrayAdd(L"Drugi"));
    W().SetFabrickeVrednosti();
    ASSERT_TRUE(m_skupovi->SetCurrent(-1));
    A dlg(m_skupovi.get());
    Pokreni(dlg,
            [&](A& d)
            {
                EXPECT_EQ(Cm(0.02), std::wstring(Tekst(d, A::kPoprecna1[0]).GetString()));
                uit::SelectItem(d.GetDlgItem(CStranicaTemelja::kSkupovi)->m_hWnd, 1);
                EXPECT_EQ(Cm(0.1), std::wstring(Tekst(d, A::kPoprecna1[0]).GetString()));
                EXPECT_EQ(Cm(0.2), std::wstring(Tekst(d, 26064).GetString()));
                EXPECT_EQ(2, d.m_kuke[0]);
                EXPECT_NEAR(0.1, d.m_serijaPoprecna1.m_dRastojanjePocetak, 1e-12);
                EXPECT_EQ(tip, d.m_oblikPoprecne1.GetTipOblika());
                Klik(d, IDCANCEL);
            });
}

// A named set whose marks the current formwork cannot give disables "Kraj" on the display page;
// one that fits enables it again.
TEST_F(StraniceTemeljneTrakeTest, TheDisplayPageSetNeedsFreeNumbers)
{
    // Closed stirrups with their top segment and a second set of another shape: four marks; the
    // built-in footing needs two.
    W().m_oblikPoprecne1.SetTipOblika(2);
    W().m_oblikPoprecne1.m_nSegment1 = 3;
    W().m_oblikPoprecne2.SetTipOblika(3);
    W().m_bDrugaPoprecna = 1;
    ASSERT_EQ(4, W().BrojPozicija());
    ASSERT_TRUE(m_skupovi->ArrayAdd(L"Cetiri"));
    W().SetFabrickeVrednosti();
    ASSERT_TRUE(m_skupovi->SetCurrent(-1));
    // Three numbers left free in the current formwork.
    Oplata(nullptr, 9996);
    P dlg(m_skupovi.get());
    Pokreni(dlg,
            [&](P& d)
            {
                uit::SelectItem(d.GetDlgItem(CStranicaTemelja::kSkupovi)->m_hWnd, 1);
                EXPECT_FALSE(Omogucen(d, P::kKraj));
                uit::SelectItem(d.GetDlgItem(CStranicaTemelja::kSkupovi)->m_hWnd, 0);
                EXPECT_TRUE(Omogucen(d, P::kKraj));
                Klik(d, IDCANCEL);
            });
}
} // namespace StraniceTemeljneTrakeTests
