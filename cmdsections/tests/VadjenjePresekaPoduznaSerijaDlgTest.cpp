// The section extraction dialog run headless without series (no formwork outline, so every
// formwork computation succeeds): the first proposals, the formwork and slab controls, the
// slab thickness copied to the other side, the scale check of OK and what OK remembers.
#include "cmdsections/VadjenjePresekaPoduznaSerijaDlg.h"
#include "cmdsections/PodaciSimbolaPreseka.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "settings/Funkcionalnost.h"
#include "cmdsections/tests/PresekFixture.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "testkit/CrtezFixture.h"
#include "testkit/VozacDijaloga.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace VadjenjePresekaPoduznaSerijaDlgTests
{
namespace
{
namespace uit = ui::test;
using namespace vozacdijaloga;
typedef CVadjenjePresekaPoduznaSerijaDlg Dlg;

int gModul = 0;

// The dialog's statics reset around each test, its template registered, the runs driven.
template <class Osnova> class TDijalogFixture : public Osnova
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Osnova::SetUp());
        Dlg::PonistiZapamceno();
        Dlg::RegistrujResurse(reinterpret_cast<HINSTANCE>(&gModul));
        // The untranslated notice comes once, before any run.
        gPyLang.Do(L"Zvezdasto");
        m_vozac.m_poruke.clear();
    }
    void TearDown() override
    {
        Dlg::PonistiZapamceno();
        Osnova::TearDown();
    }
    // One run of the dialog on m_serije worked by the steps; then Cancel unless they closed it.
    int Pokreni(std::function<void(Dlg&)> koraci)
    {
        m_vozac.m_koraci.push_back(
            [&](Dlg& d)
            {
                koraci(d);
                if (::IsWindow(d.m_hWnd)) uit::Click(::GetDlgItem(d.m_hWnd, IDCANCEL));
            });
        Dlg dlg;
        dlg.PostaviSerije(m_serije, m_sipke, m_parametri);
        return (int)dlg.Prikazi();
    }

    OCArray<CPodaciSerijeZaPresek> m_serije;
    OCArray<CId> m_sipke;
    CArray<double> m_parametri;
    TVozac<Dlg> m_vozac{true};
};

class VadjenjePresekaDlgTest : public TDijalogFixture<CrtezFixture>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TDijalogFixture::SetUp());
        Jedinica(0.01);
    }
    static void Jedinica(double metara)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        ASSERT_TRUE(d->SetKolikoJeMetaraACADUnit(metara));
        ASSERT_TRUE(d->SetRazmera(50));
        mgr.closeobj(d);
    }
    static bool Cekiran(Dlg& d, int id) { return d.IsDlgButtonChecked(id) == BST_CHECKED; }
};

TEST_F(VadjenjePresekaDlgTest, FirstRunProposesTwoCentimetresAndTheDrawingScale)
{
    struct
    {
        double metara;
        const wchar_t* a;
    } const slucajevi[] = {{0.01, L"2"}, {0.001, L"20"}};
    for (const auto& s : slucajevi)
    {
        Dlg::PonistiZapamceno();
        Jedinica(s.metara);
        gTipKotiranjaPoprecnogPreseka = 3;
        Pokreni(
            [&](Dlg& d)
            {
                EXPECT_EQ(std::stod(s.a), std::stod(Tekst(d, Dlg::kRastojanje))) << s.metara;
                EXPECT_EQ(L"50", Tekst(d, Dlg::kRazmera));
                const HWND tip = Item(d, Dlg::kTipKotiranja);
                const wchar_t* const tipovi[] = {L"Zvezdasto", L"Paralelno", L"Pojedinacno", L"Nepovezano",
                                                 L"Bez kote"};
                ASSERT_EQ(5, (int)::SendMessageW(tip, CB_GETCOUNT, 0, 0));
                for (int i = 0; i < 5; ++i)
                {
                    wchar_t t[64] = {};
                    ::SendMessageW(tip, CB_GETLBTEXT, i, (LPARAM)t);
                    EXPECT_EQ(std::wstring(tipovi[i]), t);
                }
                EXPECT_EQ(3, (int)::SendMessageW(tip, CB_GETCURSEL, 0, 0));
                EXPECT_TRUE(Cekiran(d, Dlg::kCrtaSe));
                EXPECT_TRUE(Cekiran(d, Dlg::kKote));
                EXPECT_FALSE(Omogucen(d, Dlg::kRastojanjeSegmenta));
                EXPECT_FALSE(Vidljiv(d, Dlg::kRotacijaX));
                EXPECT_FALSE(Vidljiv(d, Dlg::kRotacijaY));
                // No slab yet: the radios and both thickness edits are off.
                for (int id : std::vector<int>{Dlg::kGore, Dlg::kGore + 3, Dlg::kLevoIDesno,
                                               Dlg::kLevoIDesno + 2, Dlg::kDplLevo, Dlg::kDplDesno})
                    EXPECT_FALSE(Omogucen(d, id)) << id;
            });
    }
}

TEST_F(VadjenjePresekaDlgTest, NotDrawingTheFormworkTurnsOffItsDimensionsAndSlab)
{
    Pokreni(
        [&](Dlg& d)
        {
            Klik(d, Dlg::kPloca);
            ASSERT_TRUE(Omogucen(d, Dlg::kGore));
            Klik(d, Dlg::kCrtaSe);
            EXPECT_EQ(0, Dlg::gm_bCrtaSe);
            EXPECT_EQ(0, Dlg::gm_bKote);
            EXPECT_EQ(0, Dlg::gm_bPloca);
            EXPECT_FALSE(Cekiran(d, Dlg::kCrtaSe));
            EXPECT_FALSE(Cekiran(d, Dlg::kKote));
            EXPECT_FALSE(Cekiran(d, Dlg::kPloca));
            for (int id :
                 std::vector<int>{Dlg::kKote, Dlg::kRastojanje, Dlg::kStilDimenzija, Dlg::kPloca, Dlg::kGore,
                                  Dlg::kGore + 1, Dlg::kGore + 2, Dlg::kGore + 3, Dlg::kLevoIDesno,
                                  Dlg::kLevoIDesno + 1, Dlg::kLevoIDesno + 2, Dlg::kDplLevo, Dlg::kDplDesno})
                EXPECT_FALSE(Omogucen(d, id)) << id;
            // Drawn again: the dimensions are offered but stay off.
            Klik(d, Dlg::kCrtaSe);
            EXPECT_EQ(1, Dlg::gm_bCrtaSe);
            EXPECT_TRUE(Omogucen(d, Dlg::kKote));
            EXPECT_TRUE(Omogucen(d, Dlg::kRastojanje));
            EXPECT_TRUE(Omogucen(d, Dlg::kPloca));
            EXPECT_FALSE(Cekiran(d, Dlg::kKote));
            EXPECT_FALSE(Omogucen(d, Dlg::kStilDimenzija));
            Klik(d, Dlg::kKote);
            EXPECT_EQ(1, Dlg::gm_bKote);
            EXPECT_TRUE(Omogucen(d, Dlg::kStilDimenzija));
        });
}

TEST_F(VadjenjePresekaDlgTest, AFormworkNotDrawnLastTimeOpensWithoutDimensionsAndSlab)
{
    Dlg::gm_bCrtaSe = 0;
    Dlg::gm_bPloca = 1;
    Pokreni(
        [&](Dlg& d)
        {
            EXPECT_EQ(0, Dlg::gm_bKote);
            EXPECT_EQ(0, Dlg::gm_bPloca);
            EXPECT_FALSE(Cekiran(d, Dlg::kCrtaSe));
            EXPECT_FALSE(Cekiran(d, Dlg::kKote));
            EXPECT_FALSE(Cekiran(d, Dlg::kPloca));
            for (int id : std::vector<int>{Dlg::kKote, Dlg::kRastojanje, Dlg::kStilDimenzija, Dlg::kPloca,
                                           Dlg::kGore, Dlg::kLevoIDesno, Dlg::kDplLevo, Dlg::kDplDesno})
                EXPECT_FALSE(Omogucen(d, id)) << id;
        });
}

TEST_F(VadjenjePresekaDlgTest, SlabSidesDecideWhichThicknessIsTypedAndCopied)
{
    Pokreni(
        [&](Dlg& d)
        {
            Klik(d, Dlg::kPloca);
            EXPECT_EQ(1, Dlg::gm_bPloca);
            EXPECT_EQ(0, Dlg::gm_nPolozajPloce);
            EXPECT_EQ(0, Dlg::gm_nStranePloce);
            EXPECT_TRUE(Cekiran(d, Dlg::kGore));
            EXPECT_TRUE(Cekiran(d, Dlg::kLevoIDesno));
            // Both sides: the left thickness goes to the empty right one, not over a set one.
            Kucaj(d, Dlg::kDplLevo, L"10", Dlg::kRastojanje);
            EXPECT_EQ(10, Dlg::gm_dDplLevo);
            EXPECT_EQ(10, Dlg::gm_dDplDesno);
            EXPECT_EQ(10, std::stod(Tekst(d, Dlg::kDplDesno)));
            Kucaj(d, Dlg::kDplLevo, L"12", Dlg::kRastojanje);
            EXPECT_EQ(12, Dlg::gm_dDplLevo);
            EXPECT_EQ(10, Dlg::gm_dDplDesno);
            // One side only: the other edit is off and nothing is copied.
            struct
            {
                int radio, kucaj, drugi;
            } const strane[] = {{Dlg::kLevoIDesno + 1, Dlg::kDplLevo, Dlg::kDplDesno},
                                {Dlg::kLevoIDesno + 2, Dlg::kDplDesno, Dlg::kDplLevo}};
            for (const auto& s : strane)
            {
                Klik(d, s.radio);
                EXPECT_EQ(s.radio - Dlg::kLevoIDesno, Dlg::gm_nStranePloce);
                EXPECT_TRUE(Omogucen(d, s.kucaj));
                EXPECT_FALSE(Omogucen(d, s.drugi));
                Dlg::gm_dDplLevo = Dlg::gm_dDplDesno = 0;
                Kucaj(d, s.kucaj, L"7", Dlg::kRastojanje);
                EXPECT_EQ(s.kucaj == Dlg::kDplLevo ? 7 : 0, Dlg::gm_dDplLevo);
                EXPECT_EQ(s.kucaj == Dlg::kDplDesno ? 7 : 0, Dlg::gm_dDplDesno);
            }
            Klik(d, Dlg::kGore + 2);
            EXPECT_EQ(2, Dlg::gm_nPolozajPloce);
            Klik(d, Dlg::kPloca);
            EXPECT_EQ(0, Dlg::gm_bPloca);
            for (int id : {Dlg::kGore, Dlg::kLevoIDesno, Dlg::kDplLevo, Dlg::kDplDesno})
                EXPECT_FALSE(Omogucen(d, id)) << id;
        });
}

TEST_F(VadjenjePresekaDlgTest, OkChecksTheScaleAndRemembersTheChoices)
{
    struct
    {
        const wchar_t* razmera;
        bool zatvara;
    } const slucajevi[] = {{L"0.005", false}, {L"0.0099", false}, {L"0.01", true}, {L"10000", true},
                           {L"10001", false}, {L"20000", false},  {L"abc", false}, {L"20", true}};
    for (const auto& s : slucajevi)
    {
        Dlg::PonistiZapamceno();
        int kraj = -1;
        bool otvoren = false;
        bool fokus = false;
        m_vozac.m_koraci.push_back(
            [&](Dlg& d)
            {
                uit::ReplaceText(Item(d, Dlg::kRazmera), s.razmera);
                Izaberi(d, Dlg::kTipKotiranja, 4);
                Kucaj(d, Dlg::kRastojanje, L"3", Dlg::kLabela);
                uit::ReplaceText(Item(d, Dlg::kLabela), L"B");
                Klik(d, IDOK);
                otvoren = ::IsWindow(d.m_hWnd) && !d.IsEnded();
                fokus = ::GetFocus() == Item(d, Dlg::kRazmera);
                if (otvoren) uit::Click(::GetDlgItem(d.m_hWnd, IDCANCEL));
            });
        Dlg dlg;
        kraj = (int)dlg.Prikazi();
        EXPECT_EQ(s.zatvara ? IDOK : IDCANCEL, kraj) << s.razmera;
        EXPECT_EQ(!s.zatvara, otvoren) << s.razmera;
        EXPECT_EQ(!s.zatvara, fokus) << s.razmera;
        EXPECT_TRUE(m_vozac.m_poruke.empty()) << s.razmera;
        if (!s.zatvara)
        {
            // The drawing's scale proposed at opening stays.
            EXPECT_EQ(50, Dlg::gm_dRazmera) << s.razmera;
            continue;
        }
        EXPECT_EQ(std::stod(s.razmera), dlg.DajRazmeru());
        EXPECT_EQ(3, dlg.DajRastojanjeOplate());
        EXPECT_EQ(4, gTipKotiranjaPoprecnogPreseka);
        EXPECT_EQ(L"B", std::wstring(dlg.m_strLabela.GetString()));
    }
}

TEST_F(VadjenjePresekaDlgTest, ProposesTheLabelAfterTheLastOneOrHidesIt)
{
    CPerzistentniPodaciSimbolaPreseka& simbol = CPerzistentniPodaciSimbolaPreseka::Instance();
    int& nudi = CFunkcionalnost::getW().m_PoprecniPresek.m_VadjenjePreseka.m_bSimbolPreseka;
    const CPodaciSimbolaPreseka staro = simbol;
    const int staroNudi = nudi;
    struct
    {
        int nudi, tip;
        const wchar_t *poslednja, *predlog;
    } const slucajevi[] = {{1, 0, L"", L"1"},   {1, 0, L"9", L"10"}, {1, 0, L"B", L"1"}, {1, 1, L"A", L"B"},
                           {1, 1, L"Z", L"BA"}, {1, 1, L"", L"A"},   {1, 1, L"7", L"A"}, {0, 0, L"4", L""}};
    for (const auto& s : slucajevi)
    {
        nudi = s.nudi;
        simbol.m_nTipAlfabeta = s.tip;
        simbol.m_strLabela = s.poslednja;
        bool vidljiv = false;
        std::wstring tekst;
        m_vozac.m_koraci.push_back(
            [&](Dlg& d)
            {
                vidljiv = (::GetWindowLongPtrW(Item(d, Dlg::kLabela), GWL_STYLE) & WS_VISIBLE) != 0;
                tekst = Tekst(d, Dlg::kLabela);
                Klik(d, IDOK);
            });
        Dlg dlg;
        EXPECT_EQ(IDOK, (int)dlg.Prikazi());
        EXPECT_EQ(s.nudi != 0, vidljiv) << s.poslednja;
        if (s.nudi)
        {
            EXPECT_EQ(std::wstring(s.predlog), tekst) << s.poslednja;
        }
        EXPECT_EQ(std::wstring(s.predlog), dlg.m_strLabela.GetString()) << s.poslednja;
    }
    static_cast<CPodaciSimbolaPreseka&>(simbol) = staro;
    nudi = staroNudi;
}

// A 24 x 44 stirrup series without bars: its formwork has straight sides between arc corners.
typedef TDijalogFixture<PresekFixture> PresekDlgTest;

class VadjenjeGredeDlgTest : public TDijalogFixture<PresekFixture>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TDijalogFixture::SetUp());
        const CGeometrijaSipke g(
            Poli({CTacka(0, 44, 0), CTacka(0, 0, 0), CTacka(24, 0, 0), CTacka(24, 44, 0), CTacka(0, 44, 0)}));
        auto* s = new CKonstSerijaUpoduznomPreseku;
        s->SetUgao(-M_PI / 2);
        CPodaciSerijeZaPresek r;
        m_uzengija = Pozicija(L"B500B", L"8", &g);
        r.m_idSerije = U(m_uzengija, 1, s);
        m_serije.Add(r);
    }
    // Four Ø16 bars at the bottom of the stirrup, two Ø12 at the top.
    void Sipke()
    {
        m_p16 = Pozicija(L"B500B", L"16");
        const std::pair<CId, int> sipke[] = {{m_p16, 4}, {Pozicija(L"B500B", L"12"), 2}};
        for (const auto& [pozicija, kolicina] : sipke)
        {
            auto* s = new CSipka;
            s->SetKolicina(kolicina);
            m_sipke.Add(U(pozicija, 0, s));
        }
        m_parametri.Add(1.2 / 44);
        m_parametri.Add(43.0 / 44);
    }
    static void Broj(const CId& pozicija, int broj, int uzengija)
    {
        CBaseManager mgr;
        auto* p = dynamic_cast<CPozicijaSipke*>(mgr.getobjW(pozicija));
        ASSERT_TRUE(p);
        p->SetRedniBr(broj);
        p->SetUzengija(uzengija);
        mgr.closeobj(p);
    }
    CId m_uzengija, m_p16;
};

TEST_F(VadjenjeGredeDlgTest, TextOfTheBarUnderTheCursor)
{
    m_p16 = Pozicija(L"B500B", L"16");
    Broj(m_p16, 1, 0);
    Broj(m_uzengija, 12, 1);
    const CId serija = m_serije[0].m_idSerije;
    const struct
    {
        CId pozicija;
        int skupina;
        std::wstring tekst, grupa;
    } slucajevi[] = {
        {m_p16, 0, L"Pozicija (1) \u00D816", L"I"},
        {m_p16, 3, L"Pozicija (1) \u00D816", L"IV"},
        {m_uzengija, 1, L"Pozicija (12) U\u00D88", L"II"},
        {CId(), 0, L"Pozicija", L""},
        // An id that is no position shows no bar.
        {serija, 2, L"Pozicija", L""},
    };
    Pokreni(
        [&](Dlg& d)
        {
            EXPECT_EQ(L"Pozicija", Tekst(d, Dlg::kPozicija));
            EXPECT_EQ(L"", Tekst(d, Dlg::kSkupina));
            for (const auto& c : slucajevi)
            {
                d.SipkaPodKursorom(c.pozicija, c.skupina);
                EXPECT_EQ(c.tekst, Tekst(d, Dlg::kPozicija)) << c.skupina;
                EXPECT_EQ(c.grupa, Tekst(d, Dlg::kSkupina)) << c.skupina;
            }
        });
}

// Each position lies in one row here, so both rules give the same groups and the list shows
// the engine's answer for them (the whole section); the choice is remembered as made.
TEST_F(VadjenjeGredeDlgTest, GroupingChoicesAndTheirMemory)
{
    Sipke();
    Pokreni(
        [&](Dlg& d)
        {
            CComboBox* cb = static_cast<CComboBox*>(d.GetDlgItem(Dlg::kGrupisanje));
            ASSERT_TRUE(cb);
            EXPECT_EQ(2, cb->GetCount());
            EXPECT_EQ(1, cb->GetCurSel());
            EXPECT_TRUE(Omogucen(d, Dlg::kGrupisanje));
            Izaberi(d, Dlg::kGrupisanje, 0);
            EXPECT_EQ(0, Dlg::gm_bGrupisanjePoCelomPreseku);
            EXPECT_EQ(2, cb->GetCount());
            EXPECT_EQ(1, cb->GetCurSel());
            Izaberi(d, Dlg::kGrupisanje, 1);
            EXPECT_EQ(1, Dlg::gm_bGrupisanjePoCelomPreseku);
            EXPECT_EQ(1, cb->GetCurSel());
        });
}

TEST_F(VadjenjeGredeDlgTest, GroupsByHandOfferTheThirdChoiceWhichChangesNothing)
{
    Sipke();
    Pokreni(
        [&](Dlg& d)
        {
            const OCArray<CPodaciTackeZaCrtanje>& tacke = d.m_pregled.DajTacke();
            int i = 0;
            while (i < tacke.GetSize() && !(tacke[i].m_idPozicije == m_p16))
                ++i;
            ASSERT_LT(i, tacke.GetSize());
            d.m_pregled.IzaberiTacku(i);
            const std::vector<SStavkaMenija> m = d.m_pregled.StavkeMenija();
            ASSERT_FALSE(m.empty());
            ASSERT_TRUE(d.m_pregled.IzvrsiKomandu(m.back().m_nKomanda));
            CComboBox* cb = static_cast<CComboBox*>(d.GetDlgItem(Dlg::kGrupisanje));
            ASSERT_EQ(2, d.m_pregled.DajEngine().DajNacinGrupisanjaIstihPoz());
            EXPECT_EQ(3, cb->GetCount());
            EXPECT_EQ(2, cb->GetCurSel());
            Izaberi(d, Dlg::kGrupisanje, 2);
            EXPECT_EQ(2, d.m_pregled.DajEngine().DajNacinGrupisanjaIstihPoz());
            EXPECT_EQ(0, Dlg::gm_bGrupisanjePoCelomPreseku);
            // Back to a rule: the third choice leaves the list.
            Izaberi(d, Dlg::kGrupisanje, 0);
            EXPECT_EQ(2, cb->GetCount());
        });
}

// One circular stirrup: no ordering and no grouping.
TEST_F(PresekDlgTest, ACircularStirrupHidesOrderingAndGrouping)
{
    CGeometrijaSipke krug;
    ASSERT_TRUE(krug.SetKrug(CTacka(0, 0, 0), CTacka(15, 0, 0), 0, CVektor(0, 0, 1)));
    auto* s = new CKonstSerijaUpoduznomPreseku;
    CPodaciSerijeZaPresek r;
    r.m_idSerije = U(Pozicija(L"B500B", L"8", &krug), 1, s);
    m_serije.Add(r);
    Pokreni(
        [&](Dlg& d)
        {
            for (int id : {Dlg::kNaPocetak, Dlg::kNazad, Dlg::kNapred, Dlg::kNaKraj})
                EXPECT_FALSE(Vidljiv(d, id)) << id;
            EXPECT_FALSE(Omogucen(d, Dlg::kGrupisanje));
        });
}

TEST_F(VadjenjeGredeDlgTest, OrderingButtonsFollowThePlaceInTheRow)
{
    Sipke();
    Pokreni(
        [&](Dlg& d)
        {
            const int dugmad[] = {Dlg::kNaPocetak, Dlg::kNazad, Dlg::kNapred, Dlg::kNaKraj};
            auto stanje = [&]()
            {
                std::vector<bool> s;
                for (int id : dugmad)
                    s.push_back(Omogucen(d, id));
                return s;
            };
            const std::vector<bool> nista(4, false), prva{false, false, true, true}, sredina(4, true),
                poslednja{true, true, false, false};
            EXPECT_EQ(nista, stanje());
            const OCArray<CPodaciTackeZaCrtanje>& tacke = d.m_pregled.DajTacke();
            int i = 0;
            while (i < tacke.GetSize() && !(tacke[i].m_idPozicije == m_p16 && tacke[i].m_nIndeksURedu == 0))
                ++i;
            ASSERT_LT(i, tacke.GetSize());
            d.m_pregled.IzaberiTacku(i);
            EXPECT_EQ(prva, stanje());
            // One forward: the bar is second of four and can go either way.
            Klik(d, Dlg::kNapred);
            EXPECT_EQ(1, tacke[d.m_pregled.DajIzabranuTacku()].m_nIndeksURedu);
            EXPECT_EQ(sredina, stanje());
            Klik(d, Dlg::kNaKraj);
            EXPECT_EQ(3, tacke[d.m_pregled.DajIzabranuTacku()].m_nIndeksURedu);
            EXPECT_EQ(poslednja, stanje());
            Klik(d, Dlg::kNazad);
            EXPECT_EQ(sredina, stanje());
            Klik(d, Dlg::kNaPocetak);
            EXPECT_EQ(0, tacke[d.m_pregled.DajIzabranuTacku()].m_nIndeksURedu);
            EXPECT_EQ(prva, stanje());
            d.m_pregled.IzaberiTacku(-1);
            EXPECT_EQ(nista, stanje());
        });
}

TEST_F(VadjenjeGredeDlgTest, SegmentDistanceIsAPlusItsOffset)
{
    Dlg::gm_dRastojanjeOplate = 3;
    Pokreni(
        [&](Dlg& d)
        {
            const int n = d.m_pregled.DajOfsete().GetSize();
            ASSERT_GT(n, 2);
            d.m_pregled.IzaberiSegment(0, 1, true);
            EXPECT_TRUE(Omogucen(d, Dlg::kRastojanjeSegmenta));
            EXPECT_EQ(3, std::stod(Tekst(d, Dlg::kRastojanjeSegmenta)));
            EXPECT_EQ(::GetFocus(), Item(d, Dlg::kRastojanjeSegmenta));
            // A straight side takes 5 - a as its offset; the sides now differ, so "a =" is empty.
            Kucaj(d, Dlg::kRastojanjeSegmenta, L"5", Dlg::kLabela);
            EXPECT_EQ(2, d.m_pregled.DajOfset(0, 1));
            EXPECT_EQ(L"", Tekst(d, Dlg::kRastojanje));
            EXPECT_EQ(3, Dlg::gm_dRastojanjeOplate);
            // An arc corner cannot follow an extra cover: its offset and the edit go back.
            d.m_pregled.IzaberiSegment(0, 0, true);
            Kucaj(d, Dlg::kRastojanjeSegmenta, L"5", Dlg::kLabela);
            EXPECT_EQ(0, d.m_pregled.DajOfset(0, 0));
            EXPECT_EQ(2, d.m_pregled.DajOfset(0, 1));
            EXPECT_EQ(3, std::stod(Tekst(d, Dlg::kRastojanjeSegmenta)));
            // An empty "a =" over differing offsets stays empty and a is kept.
            Kucaj(d, Dlg::kRastojanje, L"", Dlg::kLabela);
            EXPECT_EQ(L"", Tekst(d, Dlg::kRastojanje));
            EXPECT_EQ(3, Dlg::gm_dRastojanjeOplate);
            d.m_pregled.IzaberiSegment(0, -1, false);
            EXPECT_FALSE(Omogucen(d, Dlg::kRastojanjeSegmenta));
            EXPECT_EQ(L"", Tekst(d, Dlg::kRastojanjeSegmenta));
        });
}

TEST_F(VadjenjePresekaDlgTest, TheNextRunStartsFromTheConfirmedValues)
{
    Pokreni(
        [&](Dlg& d)
        {
            Kucaj(d, Dlg::kRastojanje, L"4", Dlg::kLabela);
            uit::ReplaceText(Item(d, Dlg::kRazmera), L"20");
            Klik(d, IDOK);
        });
    Pokreni(
        [&](Dlg& d)
        {
            EXPECT_EQ(4, std::stod(Tekst(d, Dlg::kRastojanje)));
            EXPECT_EQ(L"20", Tekst(d, Dlg::kRazmera));
        });
}
} // namespace
} // namespace VadjenjePresekaPoduznaSerijaDlgTests
