// The project output data dialog run headless over a local folder of its own: the 34 rows, the
// check of typed values, the configuration equal to the data, saving and deleting
// configurations (written at once), and the start function that copies back only on OK.
#include "cmdmeshes/BamTecPodaciZaIspisDlg.h"
#include "cmdmeshes/ResursiMreza.h"
#include "cmdmeshes/tests/PodVozacDijaloga.h"
#include "testkit/LokalniFolderTest.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"
#include "testkit/VozacDijaloga.h"
#include "ui/TestDriver.h"
#include "uicontrols/NazivComboDlg.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace BamTecPodaciZaIspisDlgTests
{
namespace
{
namespace uit = ui::test;
using namespace vozacdijaloga;
typedef CBamTecPodaciZaIspisDlg Dlg;

const wchar_t* const kAscii =
    L"Uneseni podatak mora biti ASCII, jer se upisuje u .TEC datoteku, koja mora biti u ASCII obliku";

CBamTecPodaciZaIspis Podaci(const wchar_t* naziv, const wchar_t* prvi)
{
    CBamTecPodaciZaIspis p;
    p.PostaviNaziv(naziv);
    p.PostaviPodatak(0, 0, prvi);
    return p;
}

std::wstring Tekst(const CString& s)
{
    return s.GetString();
}

class BamTecPodaciZaIspisDlgTest : public CLokalniFolderTest
{
protected:
    void SetUp() override
    {
        CLokalniFolderTest::SetUp();
        Dlg::RegistrujResurse(ghCmdMeshesInstance);
    }

    void Snimi(std::initializer_list<CBamTecPodaciZaIspis> lista)
    {
        OCArray<CBamTecPodaciZaIspis> niz;
        for (const auto& p : lista)
            niz.Add(p);
        ASSERT_TRUE(CBamTecPodaciZaIspis::Snimi(niz));
    }
    std::vector<std::wstring> NaziviUFajlu()
    {
        OCArray<CBamTecPodaciZaIspis> niz;
        EXPECT_TRUE(CBamTecPodaciZaIspis::Ucitaj(niz));
        std::vector<std::wstring> nazivi;
        for (int i = 0; i < (int)niz.GetSize(); ++i)
            nazivi.push_back(Tekst(niz[i].DajNaziv()) + L"=" + Tekst(niz[i].DajPodatak(0, 0)));
        return nazivi;
    }
    // The dialog on the data, worked by the steps, then closed by the button.
    int Pokreni(const CBamTecPodaciZaIspis& podaci, std::function<void(Dlg&)> koraci, int dugme = IDCANCEL)
    {
        m_vozac.m_koraci.push_back(
            [&](Dlg& d)
            {
                koraci(d);
                d.SendMessage(WM_COMMAND, MAKEWPARAM(dugme, BN_CLICKED), (LPARAM)d.GetDlgItem(dugme)->m_hWnd);
            });
        Dlg dlg;
        dlg.PostaviPodatke(podaci);
        m_nKraj = (int)PrikaziDijalogMreza(dlg);
        m_podaci = dlg.Podaci();
        return m_nKraj;
    }
    // The name dialog answered with the name, or cancelled.
    void Naziv(std::optional<std::wstring> naziv)
    {
        m_pod.m_koraci.push_back({CNazivComboDlg::IDD, [naziv](CDialog& d)
                                  {
                                      const int dugme = naziv ? IDOK : IDCANCEL;
                                      if (naziv)
                                          d.GetDlgItem(CNazivComboDlg::kCombo)->SetWindowText(naziv->c_str());
                                      d.SendMessage(WM_COMMAND, MAKEWPARAM(dugme, BN_CLICKED),
                                                    (LPARAM)d.GetDlgItem(dugme)->m_hWnd);
                                  }});
    }
    static void Klik(Dlg& d, int id) { uit::Click(d.GetDlgItem(id)->m_hWnd); }
    static bool Omogucen(Dlg& d, int id) { return ::IsWindowEnabled(d.GetDlgItem(id)->m_hWnd); }

    TVozac<Dlg> m_vozac{true};
    SPodVozacDijaloga m_pod{&m_vozac};
    int m_nKraj = -1;
    CBamTecPodaciZaIspis m_podaci;
};

TEST_F(BamTecPodaciZaIspisDlgTest, ShowsTheThirtyFourItemsWithOnlyTheValuesEditable)
{
    CBamTecPodaciZaIspis p;
    for (int g = 0; g < CBamTecPodaciZaIspis::kBrojGrupa; ++g)
        for (int s = 0; s < CBamTecPodaciZaIspis::BrojStavki(g); ++s)
            p.PostaviPodatak(g, s, CString(L"v") + (wchar_t)(L'a' + g) + (wchar_t)(L'0' + s));
    Pokreni(p,
            [&](Dlg& d)
            {
                ASSERT_EQ(35, d.m_grid.GetRowCount());
                EXPECT_EQ(L"Naziv", Tekst(d.m_grid.GetItemText(0, 1)));
                EXPECT_EQ(L"Podatak", Tekst(d.m_grid.GetItemText(0, 2)));
                // The header: the numbers' column to the right, the names and values centred.
                const UINT sredina = DT_VCENTER | DT_SINGLELINE;
                const UINT poravnanje[] = {DT_RIGHT | sredina, DT_CENTER | sredina, DT_CENTER | sredina};
                for (int k = 0; k < 3; ++k)
                    EXPECT_EQ(poravnanje[k], d.m_grid.GetItemFormat(0, k)) << k;
                // Both ends of every group and the last row.
                const struct
                {
                    int red, grupa, stavka;
                } redovi[] = {{1, 0, 0},  {8, 0, 7},  {9, 1, 0},  {16, 1, 7},
                              {25, 3, 0}, {32, 3, 7}, {33, 4, 0}, {34, 4, 1}};
                for (const auto& r : redovi)
                {
                    SCOPED_TRACE(r.red);
                    EXPECT_EQ(std::to_wstring(r.red) + L".", Tekst(d.m_grid.GetItemText(r.red, 0)));
                    EXPECT_EQ(Tekst(CBamTecPodaciZaIspis::DajNazivZaIspis(r.grupa, r.stavka)),
                              Tekst(d.m_grid.GetItemText(r.red, 1)));
                    EXPECT_FALSE(CBamTecPodaciZaIspis::DajNazivZaIspis(r.grupa, r.stavka).IsEmpty());
                    EXPECT_EQ(Tekst(p.DajPodatak(r.grupa, r.stavka)), Tekst(d.m_grid.GetItemText(r.red, 2)));
                }
                EXPECT_FALSE(uit::EditCell(d.m_grid.m_hWnd, 3, 1, L"x"));
                EXPECT_FALSE(uit::EditCell(d.m_grid.m_hWnd, 3, 0, L"x"));
                EXPECT_TRUE(uit::EditCell(d.m_grid.m_hWnd, 34, 2, L"R2"));
                EXPECT_EQ(L"R2", Tekst(d.Podaci().DajPodatak(4, 1)));
                // The focus row is marked.
                EXPECT_EQ(Dlg::kBojaTekucegReda, d.m_grid.GetItemBkColour(34, 2));
                EXPECT_EQ(Dlg::kBojaReda, d.m_grid.GetItemBkColour(1, 2));
            });
}

TEST_F(BamTecPodaciZaIspisDlgTest, RefusesCharactersOutsideThirtyTwoToTwoHundredFiftyFive)
{
    const struct
    {
        const char* naziv;
        std::wstring tekst;
        bool primljen;
    } slucajevi[] = {
        {"c caron (269)", L"\u010d", false},
        {"256", L"a\u0100", false},
        {"e acute (233)", L"\u00e9", true},
        {"255", L"\u00ff", true},
        {"empty", L"", true},
        {"space (32)", L" x", true},
        {"TAB", L"a\tb", false},
        {"31", L"\x1f", false},
        {"LF", L"a\nb", false},
        {"CR", L"a\rb", false},
        {"tilde (126)", L"~", true},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.naziv);
        m_vozac.m_poruke.clear();
        m_pod.m_stilovi.clear();
        Pokreni(Podaci(L"", L"staro"),
                [&](Dlg& d)
                {
                    EXPECT_TRUE(uit::EditCell(d.m_grid.m_hWnd, 1, 2, s.tekst));
                    EXPECT_EQ(s.primljen ? s.tekst : L"staro", Tekst(d.m_grid.GetItemText(1, 2)));
                    EXPECT_EQ(s.primljen ? s.tekst : L"staro", Tekst(d.Podaci().DajPodatak(0, 0)));
                });
        if (s.primljen)
            EXPECT_TRUE(m_vozac.m_poruke.empty());
        else
        {
            ASSERT_EQ(1u, m_vozac.m_poruke.size());
            EXPECT_EQ(kAscii, m_vozac.m_poruke[0].first);
            EXPECT_EQ(L"Upozorenje", m_vozac.m_poruke[0].second);
            ASSERT_EQ(1u, m_pod.m_stilovi.size());
            EXPECT_EQ((UINT)MB_ICONEXCLAMATION, m_pod.m_stilovi[0]);
        }
    }
}

TEST_F(BamTecPodaciZaIspisDlgTest, TheLaterEqualConfigurationIsSelectedAndEditsFollow)
{
    Snimi({Podaci(L"A", L"x"), Podaci(L"B", L"y"), Podaci(L"C", L"x")});
    Pokreni(Podaci(L"", L"x"),
            [&](Dlg& d)
            {
                EXPECT_EQ(3, d.m_kombo.GetCount());
                EXPECT_EQ(2, d.m_kombo.GetCurSel());
                EXPECT_TRUE(Omogucen(d, Dlg::kBrisi));
                EXPECT_TRUE(uit::EditCell(d.m_grid.m_hWnd, 1, 2, L"y"));
                EXPECT_EQ(1, d.m_kombo.GetCurSel());
                EXPECT_TRUE(uit::EditCell(d.m_grid.m_hWnd, 1, 2, L"z"));
                EXPECT_EQ(-1, d.m_kombo.GetCurSel());
                EXPECT_FALSE(Omogucen(d, Dlg::kBrisi));
                // Choosing one takes its data.
                uit::SelectItem(d.m_kombo.m_hWnd, 0);
                EXPECT_EQ(L"x", Tekst(d.m_grid.GetItemText(1, 2)));
                EXPECT_EQ(L"x", Tekst(d.Podaci().DajPodatak(0, 0)));
                EXPECT_EQ(L"A", Tekst(d.m_strZadnjiNaziv));
                EXPECT_TRUE(Omogucen(d, Dlg::kBrisi));
            });
}

TEST_F(BamTecPodaciZaIspisDlgTest, SavingAsksAgainForAnUnfitNameAndWritesAtOnce)
{
    Snimi({Podaci(L"A", L"a"), Podaci(L"B", L"b")});
    // The name dialog offers the stored configurations' names.
    std::vector<std::wstring> ponudjeni;
    m_pod.m_koraci.push_back({CNazivComboDlg::IDD, [&](CDialog& d)
                              {
                                  HWND kombo = d.GetDlgItem(CNazivComboDlg::kCombo)->m_hWnd;
                                  const int n = (int)::SendMessageW(kombo, CB_GETCOUNT, 0, 0);
                                  for (int i = 0; i < n; ++i)
                                  {
                                      wchar_t b[100] = {};
                                      ::SendMessageW(kombo, CB_GETLBTEXT, i, (LPARAM)b);
                                      ponudjeni.push_back(b);
                                  }
                                  d.GetDlgItem(CNazivComboDlg::kCombo)->SetWindowText(L"");
                                  d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                                                (LPARAM)d.GetDlgItem(IDOK)->m_hWnd);
                              }});
    Naziv(L"Default");
    Naziv(L"N");
    Pokreni(Podaci(L"", L"n"),
            [&](Dlg& d)
            {
                Klik(d, Dlg::kSnimi);
                EXPECT_EQ(2, d.m_kombo.GetCurSel());
                EXPECT_TRUE(Omogucen(d, Dlg::kBrisi));
            });
    EXPECT_TRUE(m_pod.m_koraci.empty());
    EXPECT_EQ((std::vector<std::wstring>{L"A", L"B"}), ponudjeni);
    ASSERT_EQ(2u, m_vozac.m_poruke.size());
    for (const auto& p : m_vozac.m_poruke)
    {
        EXPECT_EQ(L"Neodgovarajuci naziv", p.first);
        EXPECT_EQ(L"Upozorenje", p.second);
    }
    // Cancelled, and the file keeps it.
    EXPECT_EQ(IDCANCEL, m_nKraj);
    EXPECT_EQ((std::vector<std::wstring>{L"A=a", L"B=b", L"N=n"}), NaziviUFajlu());
}

// A save that cannot write the file says so on the command line; one that writes it says nothing.
TEST_F(BamTecPodaciZaIspisDlgTest, OnlyASaveThatFailsIsReported)
{
    for (bool blokiran : {false, true})
    {
        SCOPED_TRACE(blokiran);
        Snimi({Podaci(L"A", L"a")});
        const std::filesystem::path fajl(CBamTecPodaciZaIspis::ImeFajla().GetString());
        if (blokiran)
        {
            std::filesystem::remove(fajl);
            std::filesystem::create_directory(fajl);
        }
        Naziv(L"N");
        host::ClearCommandLineOutput();
        Pokreni(Podaci(L"", L"n"), [&](Dlg& d) { Klik(d, Dlg::kSnimi); });
        EXPECT_TRUE(m_pod.m_koraci.empty());
        EXPECT_EQ(blokiran, host::CommandLineOutput().find(L"could not be saved") != std::wstring::npos)
            << Tekst(CString(host::CommandLineOutput().c_str()));
        if (blokiran)
            std::filesystem::remove_all(fajl);
        else
            EXPECT_EQ((std::vector<std::wstring>{L"A=a", L"N=n"}), NaziviUFajlu());
    }
}

TEST_F(BamTecPodaciZaIspisDlgTest, AnExistingNameIsReplacedAtTheEndOnlyAfterYes)
{
    const struct
    {
        const char* naziv;
        std::optional<std::wstring> ime;
        int odgovor;
        std::vector<std::wstring> fajl;
    } slucajevi[] = {
        {"no", L"A", 2, {L"A=a", L"B=b"}},
        {"yes", L"A", 1, {L"B=b", L"A=n"}},
        {"cancelled name", std::nullopt, 0, {L"A=a", L"B=b"}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.naziv);
        Snimi({Podaci(L"A", L"a"), Podaci(L"B", L"b")});
        m_vozac.m_poruke.clear();
        m_pod.m_stilovi.clear();
        Naziv(s.ime);
        if (s.odgovor) m_vozac.m_odgovori = {s.odgovor};
        Pokreni(Podaci(L"", L"n"), [&](Dlg& d) { Klik(d, Dlg::kSnimi); });
        EXPECT_EQ(s.fajl, NaziviUFajlu());
        if (s.odgovor)
        {
            ASSERT_EQ(1u, m_vozac.m_poruke.size());
            EXPECT_EQ(L"Da li zelite da prethodna konfiguracija bude prepisana?", m_vozac.m_poruke[0].first);
            EXPECT_EQ((UINT)(MB_YESNO | MB_ICONQUESTION), m_pod.m_stilovi[0]);
        }
        else
            EXPECT_TRUE(m_vozac.m_poruke.empty());
    }
}

TEST_F(BamTecPodaciZaIspisDlgTest, DeletingAsksFirstAndNeedsASelection)
{
    const struct
    {
        const char* naziv;
        const wchar_t* podatak;
        int odgovor;
        int izbor;
        std::vector<std::wstring> fajl;
    } slucajevi[] = {
        {"yes", L"b", 1, -1, {L"A=a"}},
        {"no", L"b", 2, 1, {L"A=a", L"B=b"}},
        {"nothing selected", L"z", 1, -1, {L"A=a", L"B=b"}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.naziv);
        Snimi({Podaci(L"A", L"a"), Podaci(L"B", L"b")});
        m_vozac.m_poruke.clear();
        m_pod.m_stilovi.clear();
        m_vozac.m_odgovori = {s.odgovor};
        Pokreni(Podaci(L"", s.podatak),
                [&](Dlg& d)
                {
                    // The button is disabled without a selection; the handler still asks.
                    if (d.m_nIzabrana < 0)
                        d.OnBrisi();
                    else
                        Klik(d, Dlg::kBrisi);
                    EXPECT_EQ(s.izbor, d.m_kombo.GetCurSel());
                });
        EXPECT_EQ(s.fajl, NaziviUFajlu());
        ASSERT_EQ(1u, m_vozac.m_poruke.size());
        EXPECT_EQ(L"Brisanje tekuce konfiguracije?", m_vozac.m_poruke[0].first);
        EXPECT_EQ((UINT)(MB_YESNO | MB_ICONEXCLAMATION), m_pod.m_stilovi[0]);
    }
}

TEST_F(BamTecPodaciZaIspisDlgTest, TheStartFunctionCopiesBackOnlyOnOkAndPopsTheResources)
{
    const int dubina = acDocManager->resourceHandleDepth();
    for (int dugme : {IDOK, IDCANCEL})
    {
        SCOPED_TRACE(dugme);
        CBamTecPodaciZaIspis p = Podaci(L"", L"staro");
        m_vozac.m_koraci.push_back(
            [&](Dlg& d)
            {
                EXPECT_EQ(dubina + 1, acDocManager->resourceHandleDepth());
                EXPECT_TRUE(uit::EditCell(d.m_grid.m_hWnd, 1, 2, L"novo"));
                d.SendMessage(WM_COMMAND, MAKEWPARAM(dugme, BN_CLICKED), (LPARAM)d.GetDlgItem(dugme)->m_hWnd);
            });
        EXPECT_EQ(dugme == IDOK ? 1 : 0, gfnStartDlgBamTecPodaciZaIspis(p));
        EXPECT_EQ(dugme == IDOK ? L"novo" : L"staro", Tekst(p.DajPodatak(0, 0)));
        EXPECT_EQ(dubina, acDocManager->resourceHandleDepth());
    }
}
// The whole dialog worked control by control over two saved configurations (the second equal
// to the data), with a value edited in the grid too, then OK: the data it hands on and the file.
TEST_F(BamTecPodaciZaIspisDlgTest, EveryControlWorkedOverTwoConfigurations)
{
    CBamTecPodaciZaIspis jedna = Podaci(L"Jedna", L"a1");
    jedna.PostaviPodatak(4, 1, L"R1");
    const CBamTecPodaciZaIspis druga = Podaci(L"Druga", L"b2");
    Snimi({jedna, druga});
    const auto podaci = [](const CBamTecPodaciZaIspis& p)
    {
        std::string r = "data \"" + uzorak::Utf8(p.DajNaziv().GetString()) + "\":";
        for (int g = 0; g < CBamTecPodaciZaIspis::kBrojGrupa; ++g)
            for (int s = 0; s < CBamTecPodaciZaIspis::BrojStavki(g); ++s)
                if (!p.DajPodatak(g, s).IsEmpty())
                    r += " " + std::to_string(g) + "." + std::to_string(s) + "=" +
                         uzorak::Utf8(p.DajPodatak(g, s).GetString());
        return r + "\n";
    };
    std::string zapis;
    Pokreni(
        Podaci(L"", L"b2"),
        [&](Dlg& d)
        {
            stanje::SOpcije o;
            // Saving asks for a name (cancelled), deleting asks first (the default answer).
            o.dugmad = {Dlg::kSnimi, Dlg::kBrisi};
            o.dodatno = [&]
            {
                std::string r;
                for (int red = 0; red < d.m_grid.GetRowCount(); ++red)
                {
                    r += "grid " + std::to_string(red) + ": [" +
                         uzorak::Utf8(d.m_grid.GetItemText(red, 0).GetString()) + "] [" +
                         uzorak::Utf8(d.m_grid.GetItemText(red, 1).GetString()) + "] [" +
                         uzorak::Utf8(d.m_grid.GetItemText(red, 2).GetString()) + "]\n";
                }
                return r + podaci(d.Podaci());
            };
            zapis = stanje::Isprobaj(d.m_hWnd, o);
            const std::vector<std::string> pre = stanje::Stanje(d.m_hWnd, o);
            EXPECT_TRUE(uit::EditCell(d.m_grid.m_hWnd, 34, 2, L"R2"));
            zapis += "== grid 34 edited\n" + stanje::Promene(pre, stanje::Stanje(d.m_hWnd, o));
        },
        IDOK);
    zapis += "== after OK: " + std::to_string(m_nKraj) + "\n" + podaci(m_podaci) + "file:";
    for (const std::wstring& n : NaziviUFajlu())
        zapis += " " + uzorak::Utf8(n);
    zapis += "\nmessages:";
    for (const auto& [tekst, naslov] : m_vozac.m_poruke)
        zapis += " \"" + uzorak::Utf8(tekst) + "\" \"" + uzorak::Utf8(naslov) + "\"";
    uzorak::Proveri("cmdmeshes/tests/uzorci/BamTecPodaciZaIspisDlg.txt", zapis + "\n");
}
} // namespace
} // namespace BamTecPodaciZaIspisDlgTests
