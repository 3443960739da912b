// The editing of section symbols through their editing hook: the pairs found in a selection,
// marks that differ left alone, the gap kept, removed or given, the defaults button and what it
// stores, the style written only when chosen, and a typed label run over the pairs.
#include "cmdsections/DlgEditSimbolaPreseka.h"
#include "cmdsections/KomandaEditPoprecnogPresekaInterface.h"
#include "cmdsections/tests/SimbolPresekaFixture.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/S4Entity.h"
#include "settings/KonfigListaStilaKote_SimbolPreseka.h"
#include "ui/TestDriver.h"

#include "ZapisPreseka.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace DlgEditSimbolaPresekaTests
{
namespace
{
namespace uit = ui::test;
typedef CDlgEditSimbolaPreseka Dlg;

int gModul = 0;

struct SIzvoriste
{
    int z1 = -1, z2 = -1, upravan = -1;
    double pocetak = 0, duzina = 0;
    bool rupa = false;
};

class DlgEditSimbolaPresekaTest : public SimbolPresekaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SimbolPresekaFixture::SetUp());
        Dlg::RegistrujResurse(reinterpret_cast<HINSTANCE>(&gModul));
        m_stara = CPerzistentniPodaciSimbolaPreseka::Instance();
        static_cast<CPodaciSimbolaPreseka&>(CPerzistentniPodaciSimbolaPreseka::Instance()) =
            CPodaciSimbolaPreseka();
    }
    void TearDown() override
    {
        static_cast<CPodaciSimbolaPreseka&>(CPerzistentniPodaciSimbolaPreseka::Instance()) = m_stara;
        SimbolPresekaFixture::TearDown();
    }
    // Edits the ids; the steps end with OK or Cancel, else Cancel. The number of dialogs shown.
    int Edituj(const OCArray<CId>& ids, std::function<void(Dlg&)> koraci)
    {
        uit::Driver driver;
        int prikazano = 0;
        driver.ExpectDialog(Dlg::IDD,
                            [&](CDialog& d)
                            {
                                ++prikazano;
                                koraci(static_cast<Dlg&>(d));
                                if (::IsWindow(d.m_hWnd)) uit::Click(::GetDlgItem(d.m_hWnd, IDCANCEL));
                            });
        CKomandaEditSimbolaPresekaInterface hook;
        EXPECT_TRUE(hook.Edit(ids, OCArray<SEditRefInfo>()));
        EXPECT_TRUE(driver.Failures().empty());
        return prikazano;
    }
    OCArray<CId> Sve() const
    {
        OCArray<CId> ids;
        for (const SSimbolPresekaPar& p : m_parovi)
            ids.Add(p.izvoriste);
        return ids;
    }
    static HWND Item(Dlg& d, int id) { return ::GetDlgItem(d.m_hWnd, id); }
    static int Check(Dlg& d, int id) { return (int)::SendMessageW(Item(d, id), BM_GETCHECK, 0, 0); }
    static void Ok(Dlg& d) { uit::Click(Item(d, IDOK)); }

    void Menjaj(const CId& izvoriste, std::function<void(CSimbolPresekaIzvoriste&)> f)
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CSimbolPresekaIzvoriste*>(mgr.getentW(izvoriste));
        ASSERT_TRUE(s);
        f(*s);
        mgr.closeent(s);
    }
    SIzvoriste Izvoriste(const CId& id) const
    {
        CBaseManager mgr;
        SIzvoriste r;
        if (const auto* s = dynamic_cast<const CSimbolPresekaIzvoriste*>(mgr.getentR(id)))
        {
            r = {s->GetZavrsetak1(),       s->GetZavrsetak2(),      s->GetUpravanTekst(),
                 s->GetParamPocetkaRupe(), s->GetParamDuzinaRupe(), s->ImaRupu()};
            mgr.closeent(s);
        }
        return r;
    }
    CString Stil(const CId& odrediste) const
    {
        CBaseManager mgr;
        CString stil;
        if (const auto* o = dynamic_cast<const CSimbolPresekaOdrediste*>(mgr.getentR(odrediste)))
        {
            stil = o->GetStilKotiranja();
            mgr.closeent(o);
        }
        return stil;
    }
    void PostaviStil(const CId& odrediste, const CString& stil)
    {
        CBaseManager mgr;
        auto* o = dynamic_cast<CSimbolPresekaOdrediste*>(mgr.getentW(odrediste));
        ASSERT_TRUE(o);
        o->SetStilKotiranja(stil);
        mgr.closeent(o);
    }
    // A second style of the drawing, "Drugi".
    CString DrugiStil()
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        AConfigList* lista =
            d->GetStilKoteW().ConfigListW(static_cast<int>(EKlasaStilaKotiranja::SimbolPreseka));
        CString ime;
        if (lista && lista->Add(-1))
        {
            lista->SetName(lista->Count() - 1, L"Drugi");
            ime = lista->Name(lista->Count() - 1);
        }
        mgr.closeobj(d);
        return ime;
    }
    CString PrviStil() const
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        const CString ime =
            d->GetStilKoteR().ConfigListR(static_cast<int>(EKlasaStilaKotiranja::SimbolPreseka))->Name(0);
        mgr.closeobj(d);
        return ime;
    }

    CPodaciSimbolaPreseka m_stara;
};

// Every check box shows its whole caption in the dialog's font, beside its box.
TEST_F(DlgEditSimbolaPresekaTest, EveryCheckBoxShowsItsWholeCaption)
{
    Par(L"A");
    int provereno = 0;
    Edituj(Sve(),
           [&](Dlg& d)
           {
               for (HWND w = ::GetWindow(d.m_hWnd, GW_CHILD); w; w = ::GetWindow(w, GW_HWNDNEXT))
               {
                   wchar_t klasa[32] = {}, tekst[128] = {};
                   ::GetClassNameW(w, klasa, 32);
                   const LONG stil = GetWindowLongW(w, GWL_STYLE) & 0x0F;
                   if (std::wstring(klasa) != L"Button" || (stil != BS_CHECKBOX && stil != BS_AUTOCHECKBOX &&
                                                            stil != BS_3STATE && stil != BS_AUTO3STATE))
                       continue;
                   const int n = ::GetWindowTextW(w, tekst, 128);
                   HDC dc = ::GetDC(w);
                   HGDIOBJ stari = ::SelectObject(dc, (HGDIOBJ)::SendMessageW(w, WM_GETFONT, 0, 0));
                   SIZE velicina{};
                   ::GetTextExtentPoint32W(dc, tekst, n, &velicina);
                   ::SelectObject(dc, stari);
                   ::ReleaseDC(w, dc);
                   RECT r{};
                   ::GetClientRect(w, &r);
                   // The box and the gap after it.
                   EXPECT_LE(velicina.cx + 16, r.right - r.left) << CString(tekst).GetString();
                   ++provereno;
               }
           });
    EXPECT_EQ(7, provereno);
}

TEST_F(DlgEditSimbolaPresekaTest, PairsOfTheSelection)
{
    const SSimbolPresekaPar a = Par(L"A"), b = Par(L"B", 200);
    struct SSlucaj
    {
        std::vector<CId> ids;
        int dijalozi;
        std::vector<CId> izvorista;
    } const slucajevi[] = {
        {{a.izvoriste, a.odrediste}, 1, {a.izvoriste}},
        {{a.odrediste, a.izvoriste}, 1, {a.izvoriste}},
        {{b.odrediste, a.izvoriste}, 1, {b.izvoriste, a.izvoriste}},
        {{a.izvoriste, b.izvoriste, b.odrediste}, 1, {a.izvoriste, b.izvoriste}},
        {{m_oplata}, 0, {}},
        {{}, 0, {}},
    };
    for (const SSlucaj& s : slucajevi)
    {
        OCArray<CId> ids;
        for (const CId& id : s.ids)
            ids.Add(id);
        std::vector<CId> izvorista, odredista;
        EXPECT_EQ(s.dijalozi, Edituj(ids,
                                     [&](Dlg& d)
                                     {
                                         for (int i = 0; i < d.m_izvorista.GetSize(); ++i)
                                         {
                                             izvorista.push_back(d.m_izvorista[i]);
                                             odredista.push_back(d.m_odredista[i]);
                                         }
                                     }));
        EXPECT_EQ(s.izvorista, izvorista);
        for (size_t i = 0; i < izvorista.size(); ++i)
            EXPECT_EQ(izvorista[i] == a.izvoriste ? a.odrediste : b.odrediste, odredista[i]);
    }
}

TEST_F(DlgEditSimbolaPresekaTest, DifferingMarksAreLeftAlone)
{
    const SSimbolPresekaPar a = Par(L"A"), b = Par(L"B", 200);
    Menjaj(a.izvoriste,
           [](CSimbolPresekaIzvoriste& s)
           {
               s.SetZavrsetak1(ezBez);
               s.SetZavrsetak2(ezObrnutSimbol);
               s.SetUpravanTekst(1);
           });
    Menjaj(b.izvoriste,
           [](CSimbolPresekaIzvoriste& s)
           {
               s.SetZavrsetak1(ezObrnutSimbol);
               s.SetZavrsetak2(ezObrnutSimbol);
           });
    Edituj(Sve(),
           [&](Dlg& d)
           {
               EXPECT_EQ(BST_INDETERMINATE, Check(d, Dlg::kPrikazi1));
               EXPECT_EQ(BST_INDETERMINATE, Check(d, Dlg::kObrni1));
               EXPECT_EQ(BST_CHECKED, Check(d, Dlg::kPrikazi2));
               EXPECT_EQ(BST_CHECKED, Check(d, Dlg::kObrni2));
               EXPECT_EQ(BST_INDETERMINATE, Check(d, Dlg::kUpravanTekst));
               // Mixed values never become defaults.
               EXPECT_FALSE(::IsWindowEnabled(Item(d, Dlg::kPostaviZaDefault)));
               EXPECT_EQ(BST_UNCHECKED, Check(d, Dlg::kPostaviZaDefault));
               Ok(d);
           });
    EXPECT_EQ(ezBez, Izvoriste(a.izvoriste).z1);
    EXPECT_EQ(ezObrnutSimbol, Izvoriste(b.izvoriste).z1);
    EXPECT_EQ(ezObrnutSimbol, Izvoriste(a.izvoriste).z2);
    EXPECT_EQ(ezObrnutSimbol, Izvoriste(b.izvoriste).z2);
    EXPECT_EQ(1, Izvoriste(a.izvoriste).upravan);
    EXPECT_EQ(0, Izvoriste(b.izvoriste).upravan);
    // The first click on the indeterminate group gives the mark, not turned; OK writes it.
    Edituj(Sve(),
           [&](Dlg& d)
           {
               uit::Click(Item(d, Dlg::kObrni1));
               EXPECT_EQ(BST_CHECKED, Check(d, Dlg::kPrikazi1));
               EXPECT_EQ(BST_UNCHECKED, Check(d, Dlg::kObrni1));
               uit::Click(Item(d, Dlg::kUpravanTekst));
               EXPECT_EQ(BST_CHECKED, Check(d, Dlg::kUpravanTekst));
               Ok(d);
           });
    EXPECT_EQ(ezSimbol, Izvoriste(a.izvoriste).z1);
    EXPECT_EQ(ezSimbol, Izvoriste(b.izvoriste).z1);
    EXPECT_EQ(1, Izvoriste(b.izvoriste).upravan);
}

// Each end shows the mark its symbols share, none (0) included, and the indeterminate state when
// they differ; OK keeps every symbol's own marks.
TEST_F(DlgEditSimbolaPresekaTest, EachEndShowsTheSharedMark)
{
    const SSimbolPresekaPar a = Par(L"A"), b = Par(L"B", 200);
    const int n = BST_UNCHECKED, c = BST_CHECKED, x = BST_INDETERMINATE;
    struct SSlucaj
    {
        int a1, b1, a2, b2;
        // show and turn boxes of the first end, then of the second; whether each turn box is enabled
        int prikazi1, obrni1, prikazi2, obrni2;
        bool obrni1Aktivan, obrni2Aktivan;
    } const slucajevi[] = {
        {ezBez, ezBez, ezBez, ezBez, n, n, n, n, false, false},
        {ezSimbol, ezSimbol, ezObrnutSimbol, ezObrnutSimbol, c, n, c, c, true, true},
        {ezObrnutSimbol, ezObrnutSimbol, ezSimbol, ezSimbol, c, c, c, n, true, true},
        {ezSimbol, ezSimbol, ezBez, ezBez, c, n, n, n, true, false},
        {ezBez, ezObrnutSimbol, ezSimbol, ezSimbol, x, x, c, n, true, true},
        {ezBez, ezBez, ezSimbol, ezObrnutSimbol, n, n, x, x, false, true},
        {ezSimbol, ezObrnutSimbol, ezBez, ezSimbol, x, x, x, x, true, true},
        {ezObrnutSimbol, ezObrnutSimbol, ezObrnutSimbol, ezBez, c, c, x, x, true, true},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(std::to_string(s.a1) + std::to_string(s.b1) + "/" + std::to_string(s.a2) +
                     std::to_string(s.b2));
        Menjaj(a.izvoriste,
               [&](CSimbolPresekaIzvoriste& z)
               {
                   z.SetZavrsetak1((EZavrsetakIzvorista)s.a1);
                   z.SetZavrsetak2((EZavrsetakIzvorista)s.a2);
               });
        Menjaj(b.izvoriste,
               [&](CSimbolPresekaIzvoriste& z)
               {
                   z.SetZavrsetak1((EZavrsetakIzvorista)s.b1);
                   z.SetZavrsetak2((EZavrsetakIzvorista)s.b2);
               });
        Edituj(Sve(),
               [&](Dlg& d)
               {
                   EXPECT_EQ(s.prikazi1, Check(d, Dlg::kPrikazi1));
                   EXPECT_EQ(s.obrni1, Check(d, Dlg::kObrni1));
                   EXPECT_EQ(s.prikazi2, Check(d, Dlg::kPrikazi2));
                   EXPECT_EQ(s.obrni2, Check(d, Dlg::kObrni2));
                   EXPECT_TRUE(::IsWindowEnabled(Item(d, Dlg::kPrikazi1)));
                   EXPECT_TRUE(::IsWindowEnabled(Item(d, Dlg::kPrikazi2)));
                   EXPECT_EQ(s.obrni1Aktivan, !!::IsWindowEnabled(Item(d, Dlg::kObrni1)));
                   EXPECT_EQ(s.obrni2Aktivan, !!::IsWindowEnabled(Item(d, Dlg::kObrni2)));
                   Ok(d);
               });
        EXPECT_EQ(s.a1, Izvoriste(a.izvoriste).z1);
        EXPECT_EQ(s.b1, Izvoriste(b.izvoriste).z1);
        EXPECT_EQ(s.a2, Izvoriste(a.izvoriste).z2);
        EXPECT_EQ(s.b2, Izvoriste(b.izvoriste).z2);
    }
}

TEST_F(DlgEditSimbolaPresekaTest, TheGapKeptRemovedOrGiven)
{
    struct SSlucaj
    {
        bool rupa;
        int klikovi;
        bool ok;
        double pocetak, duzina;
    } const slucajevi[] = {
        // Its own gap: unchecked and OK keeps it; one click (checked) removes it.
        {true, 0, true, 0.1, 0.3},
        {true, 1, true, -1, 0},
        {true, 2, true, 0.1, 0.3},
        // None: checked keeps none; one click (unchecked) gives 0.2 and 0.6.
        {false, 0, true, -1, 0},
        {false, 1, true, 0.2, 0.6},
        // Cancel writes nothing.
        {true, 1, false, 0.1, 0.3},
        {false, 1, false, -1, 0},
    };
    for (const SSlucaj& s : slucajevi)
    {
        m_parovi.clear();
        const SSimbolPresekaPar p = s.rupa ? Par(L"A", 0, 0.1, 0.3) : Par(L"A");
        OCArray<CId> ids;
        ids.Add(p.izvoriste);
        Edituj(ids,
               [&](Dlg& d)
               {
                   EXPECT_EQ(s.rupa ? BST_UNCHECKED : BST_CHECKED, Check(d, Dlg::kJednodelan));
                   for (int k = 0; k < s.klikovi; ++k)
                       uit::Click(Item(d, Dlg::kJednodelan));
                   if (s.ok) Ok(d);
               });
        const SIzvoriste r = Izvoriste(p.izvoriste);
        EXPECT_DOUBLE_EQ(s.pocetak, r.pocetak) << s.rupa << s.klikovi << s.ok;
        EXPECT_DOUBLE_EQ(s.duzina, r.duzina) << s.rupa << s.klikovi << s.ok;
    }
}

TEST_F(DlgEditSimbolaPresekaTest, AMixedOnePartStateIsCheckedByTheFirstClick)
{
    const SSimbolPresekaPar a = Par(L"A", 0, 0.1, 0.3), b = Par(L"B", 200);
    // Untouched: each keeps its own line.
    Edituj(Sve(),
           [&](Dlg& d)
           {
               EXPECT_EQ(BST_INDETERMINATE, Check(d, Dlg::kJednodelan));
               Ok(d);
           });
    EXPECT_TRUE(Izvoriste(a.izvoriste).rupa);
    EXPECT_FALSE(Izvoriste(b.izvoriste).rupa);
    Edituj(Sve(),
           [&](Dlg& d)
           {
               uit::Click(Item(d, Dlg::kJednodelan));
               EXPECT_EQ(BST_CHECKED, Check(d, Dlg::kJednodelan));
               Ok(d);
           });
    EXPECT_FALSE(Izvoriste(a.izvoriste).rupa);
    EXPECT_FALSE(Izvoriste(b.izvoriste).rupa);
}

TEST_F(DlgEditSimbolaPresekaTest, TheDefaultsButtonAndWhatItStores)
{
    // The settings: marks 1 and 1, one-part, not upright, decimal labels.
    CPerzistentniPodaciSimbolaPreseka::Instance().m_strLabela = L"K";
    const SSimbolPresekaPar a = Par(L"1");
    Par(L"2", 200);
    Edituj(Sve(),
           [&](Dlg& d)
           {
               EXPECT_TRUE(::IsWindowEnabled(Item(d, Dlg::kPostaviZaDefault)));
               EXPECT_EQ(BST_CHECKED, Check(d, Dlg::kPostaviZaDefault));
               uit::Click(Item(d, Dlg::kObrni2));
               EXPECT_EQ(BST_UNCHECKED, Check(d, Dlg::kPostaviZaDefault));
               uit::Click(Item(d, Dlg::kObrni2));
               EXPECT_EQ(BST_CHECKED, Check(d, Dlg::kPostaviZaDefault));
               uit::Click(Item(d, Dlg::kSlova));
               EXPECT_EQ(BST_UNCHECKED, Check(d, Dlg::kPostaviZaDefault));
               // Checked by the user: the state becomes the defaults copy; OK stores it.
               uit::Click(Item(d, Dlg::kJednodelan));
               uit::Click(Item(d, Dlg::kPostaviZaDefault));
               EXPECT_EQ(BST_CHECKED, Check(d, Dlg::kPostaviZaDefault));
               Ok(d);
           });
    const CPodaciSimbolaPreseka& p = CPerzistentniPodaciSimbolaPreseka::Instance();
    EXPECT_EQ(1, p.m_nZavrsetak1);
    EXPECT_EQ(1, p.m_nZavrsetak2);
    EXPECT_EQ(0, p.m_bJednodelan);
    EXPECT_EQ(0, p.m_bUpravanTekst);
    EXPECT_EQ(1, p.m_nTipAlfabeta);
    EXPECT_EQ(L"K", std::wstring(p.m_strLabela.GetString()));
    EXPECT_EQ(L"A", std::wstring(Labela(a.odrediste).GetString()));
    // Left unchecked: the settings stay.
    Edituj(Sve(),
           [&](Dlg& d)
           {
               EXPECT_EQ(BST_CHECKED, Check(d, Dlg::kPostaviZaDefault));
               uit::Click(Item(d, Dlg::kUpravanTekst));
               EXPECT_EQ(BST_UNCHECKED, Check(d, Dlg::kPostaviZaDefault));
               Ok(d);
           });
    EXPECT_EQ(0, CPerzistentniPodaciSimbolaPreseka::Instance().m_bUpravanTekst);
    EXPECT_EQ(1, Izvoriste(a.izvoriste).upravan);
}

TEST_F(DlgEditSimbolaPresekaTest, TheStyleIsWrittenOnlyWhenChosen)
{
    const CString drugi = DrugiStil();
    ASSERT_FALSE(drugi.IsEmpty());
    const CString prvi = PrviStil();
    const SSimbolPresekaPar a = Par(L"A"), b = Par(L"B", 200);
    PostaviStil(a.odrediste, prvi);
    PostaviStil(b.odrediste, drugi);
    // Differing styles, untouched: each keeps its own.
    const int regen = BrojRegenerisanja();
    Edituj(Sve(), [&](Dlg& d) { Ok(d); });
    EXPECT_EQ(prvi, Stil(a.odrediste));
    EXPECT_EQ(drugi, Stil(b.odrediste));
    EXPECT_EQ(regen + 1, BrojRegenerisanja());
    // Chosen: every target, and the default of the class.
    Edituj(Sve(),
           [&](Dlg& d)
           {
               HWND combo = Item(d, Dlg::kStil);
               const int n = (int)::SendMessageW(combo, CB_GETCOUNT, 0, 0);
               ASSERT_EQ(2, n);
               uit::SelectItem(combo, 1);
               Ok(d);
           });
    EXPECT_EQ(drugi, Stil(a.odrediste));
    EXPECT_EQ(drugi, Stil(b.odrediste));
    CBaseManager mgr;
    const CDokument* d = CDokument::getR(mgr);
    EXPECT_EQ(drugi, d->GetStilKoteR().DajDefaultNazivStila(
                         static_cast<int>(EKlasaStilaKotiranja::SimbolPreseka), 0));
    mgr.closeobj(d);
}

TEST_F(DlgEditSimbolaPresekaTest, ATypedLabelRunsOverThePairs)
{
    const SSimbolPresekaPar a = Par(L"1"), b = Par(L"2", 200), c = Par(L"3", 400);
    Edituj(Sve(),
           [&](Dlg& d)
           {
               uit::Click(Item(d, Dlg::kSlova));
               uit::ReplaceText(Item(d, Dlg::kLabela), L"C");
               uit::Focus(Item(d, Dlg::kStil));
               // The preview follows before OK.
               EXPECT_EQ(L"E", std::wstring(d.m_pregled.InfoOdredista()[2].m_strLabela.GetString()));
               Ok(d);
           });
    EXPECT_EQ(L"C", std::wstring(Labela(a.odrediste).GetString()));
    EXPECT_EQ(L"D", std::wstring(Labela(b.odrediste).GetString()));
    EXPECT_EQ(L"E", std::wstring(Labela(c.odrediste).GetString()));
    // Cancel keeps them.
    Edituj(Sve(),
           [&](Dlg& d)
           {
               uit::ReplaceText(Item(d, Dlg::kLabela), L"X");
               uit::Focus(Item(d, Dlg::kStil));
           });
    EXPECT_EQ(L"C", std::wstring(Labela(a.odrediste).GetString()));
}
// The whole dialog on two pairs with a gap in the second, every control worked in turn, then
// OK: the marks, gaps, labels and styles of the symbols and the settings of new ones.
TEST_F(DlgEditSimbolaPresekaTest, EveryControlWorkedInTurnAndWhatOkWrites)
{
    const SSimbolPresekaPar a = Par(L"1");
    const SSimbolPresekaPar b = Par(L"2", 200, 0.3, 0.2);
    const auto simboli = [&]
    {
        std::string t;
        for (const SSimbolPresekaPar& p : {a, b})
        {
            const SIzvoriste s = Izvoriste(p.izvoriste);
            t += "pair marks=" + std::to_string(s.z1) + "/" + std::to_string(s.z2) +
                 " upright=" + std::to_string(s.upravan) + " gap=" + std::to_string(s.rupa) + " " +
                 zapispreseka::Broj(s.pocetak) + "+" + zapispreseka::Broj(s.duzina) + " label=\"" +
                 uzorak::Utf8(Labela(p.odrediste).GetString()) + "\" style=\"" +
                 uzorak::Utf8(Stil(p.odrediste).GetString()) + "\"\n";
        }
        const CPodaciSimbolaPreseka& n = CPerzistentniPodaciSimbolaPreseka::Instance();
        return t + "settings marks=" + std::to_string(n.m_nZavrsetak1) + "/" +
               std::to_string(n.m_nZavrsetak2) + " one-part=" + std::to_string(n.m_bJednodelan) +
               " upright=" + std::to_string(n.m_bUpravanTekst) +
               " alphabet=" + std::to_string(n.m_nTipAlfabeta) + " label=\"" +
               uzorak::Utf8(n.m_strLabela.GetString()) + "\"\n";
    };
    std::string zapis = simboli();
    Edituj(Sve(),
           [&](Dlg& d)
           {
               stanje::SOpcije o;
               o.dugmad = {Dlg::kPrikazi1,     Dlg::kObrni1,     Dlg::kPrikazi2,        Dlg::kObrni2,
                           Dlg::kUpravanTekst, Dlg::kJednodelan, Dlg::kPostaviZaDefault};
               o.unosi = {L"B", L"7", L""};
               o.slike = {Dlg::kPregled};
               o.dodatno = [&]
               {
                   CPodaciSimbolaPreseka p;
                   const bool procitan = d.ProcitajStanje(p);
                   return "state read=" + std::to_string(procitan) +
                          " marks=" + std::to_string(p.m_nZavrsetak1) + "/" +
                          std::to_string(p.m_nZavrsetak2) + " one-part=" + std::to_string(d.m_nJednodelan) +
                          " upright=" + std::to_string(d.m_nUpravanTekst) +
                          " alphabet=" + std::to_string(p.m_nTipAlfabeta) + " label=\"" +
                          uzorak::Utf8(p.m_strLabela.GetString()) + "\"\n";
               };
               zapis += "== the dialog\n" + stanje::Isprobaj(d.m_hWnd, o);
               Ok(d);
               zapis += "== OK ended=" + std::to_string(!::IsWindow(d.m_hWnd) || d.IsEnded()) + "\n";
           });
    uzorak::Proveri("cmdsections/tests/uzorci/DlgEditSimbolaPreseka.txt", zapis + simboli());
}

} // namespace
} // namespace DlgEditSimbolaPresekaTests
