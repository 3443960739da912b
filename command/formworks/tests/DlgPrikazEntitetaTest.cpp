// The entity appearance dialog: from another dialog on one parameter set, on a selection of the
// working drawing (merged values, only the changes written back), and its named configurations
// kept in the local folder.
#include <sstream>
#include "testkit/Uzorak.h"
#include "testkit/StanjeDijaloga.h"
#include "command/formworks/DlgPrikazEntiteta.h"
#include "testkit/ArmaturaFixture.h"
#include "coresvc/Path.h"
#include "coresvc/RegUtility.h"
#include "os/CodePage.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Specifikator.h"
#include "ui/TestDriver.h"
#include "uicontrols/NazivComboDlg.h"
#include "uicontrols/StavrixMessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace DlgPrikazEntitetaTests
{
namespace
{
namespace uit = ui::test;
using P = CParametriPrikazaEntiteta;
using Dlg = CDlgPrikazEntiteta;

// Gives 0 for unchecked, 1 for checked and 2 for the indeterminate state, so expected lists below
// can mix box states with plain numbers; a 2 in them is a mixed value.
int Stanje(CDialog& d, int id)
{
    return (int)d.IsDlgButtonChecked(id);
}
// The id must name a control of the dialog, since the pointer is used without a check. The result
// turns into 0 or 1 when pushed into a vector of int or shifted into a mask.
bool Omogucen(CDialog& d, int id)
{
    return d.GetDlgItem(id)->IsWindowEnabled();
}
void Klik(CDialog& d, int id)
{
    uit::Click(::GetDlgItem(d.m_hWnd, id));
}
CString Naslov(CDialog& d)
{
    CString t;
    d.GetWindowText(t);
    return t;
}
CString TekstKontrole(CDialog& d, int id)
{
    CString t;
    d.GetDlgItem(id)->GetWindowText(t);
    return t;
}
// The index counts from 0, and a list with nothing selected answers CB_ERR, which is -1. The tests
// rely on that -1 to tell a mixed thickness or an unmatched configuration from item 0.
int Izabrano(CDialog& d, int id)
{
    return (int)::SendMessageW(::GetDlgItem(d.m_hWnd, id), CB_GETCURSEL, 0, 0);
}

// A bar set with every value chosen.
P SkupSipke()
{
    P p = P::Podrazumevane(P::evpSipka);
    // 0x78D has bits 0, 2, 3 and 7 to 10 set. By the table of controls in
    // EachEntityOffersTheGroupsOfItsMask these are the thickness, the own colour, the multiplier
    // and the four switches for number, symbol kind, symbol colour and text colour. Full and
    // sparse display, bending and the frame are left out.
    p.m_nImaPodatke = 0x78D;
    p.m_nPrikazSaDebljinom = 1;
    p.m_bPrikazZaobljen = 1;
    p.m_bFarbajSopstvenomBojom = 1;
    p.m_nSopstvenaBoja = 4;
    p.m_dKoefVelKote = 2.5;
    // A group that is switched off still carries a colour, here 5. This matters for
    // configurations: a colour of -1 counts as not determined even under a switch that is off, and
    // such a set can neither be saved nor matched.
    p.m_bSopstvenaBojaRBRPoz = 0;
    p.m_nSopstvenaBojaRBRPoz = 5;
    p.m_bSopstvenaVrstaSimbola = 1;
    p.m_nVrstaSimbola = 3;
    p.m_bSopstvenaBojaSimbola = 0;
    p.m_nSopstvenaBojaSimbola = 6;
    p.m_bSopstvenaBojaTekstaKote = 1;
    p.m_nSopstvenaBojaTekstaKote = 7;
    return p;
}

// The buttons of the product's message box, numbered from the left.
constexpr int kDa = 1, kNe = 2, kUredu = 1;

// A message box of the product: its text and caption kept, answered with the button.
void OcekujPoruku(uit::Driver& driver, std::vector<std::pair<CString, CString>>& poruke, int dugme)
{
    // Queues the answer and returns; the handler runs later, when the box opens. It writes to
    // poruke through a reference, so the vector has to outlive the run of the dialog. The button
    // is copied.
    driver.ExpectDialog(CStavrixMessageBoxA::IDD,
                        [&poruke, dugme](CDialog& d)
                        {
                            auto& box = static_cast<CStavrixMessageBoxA&>(d);
                            poruke.push_back({box.m_strPoruka, box.m_strNaslov});
                            // The box answers the number of the button pressed.
                            box.m_nOdgovor = dugme;
                            // The box is ended directly and no button in it is clicked, which is
                            // why the answer member had to be filled by hand just before.
                            d.EndDialog(dugme);
                        });
}

// Answers one opening of the name dialog: the name goes into its combo and OK is clicked. The
// handler keeps the bare pointer until the dialog opens, so the text must live that long; the
// callers pass literals.
void OcekujNaziv(uit::Driver& driver, const wchar_t* naziv)
{
    driver.ExpectDialog(CNazivComboDlg::IDD,
                        [naziv](CDialog& d)
                        {
                            d.SetDlgItemText(CNazivComboDlg::kCombo, naziv);
                            Klik(d, IDOK);
                        });
}
} // namespace

// Base of the dialog tests. It gives each test a drawing from ArmaturaFixture and a configuration
// folder of its own, and offers builders for entities, a reader for checks and two ways to run the
// dialog: NaSelekciji on entities and IzDijaloga on a parameter set. Both runs go through Radi,
// which fails the test if a queued dialog was not opened.
class DlgPrikazEntitetaTest : public ArmaturaFixture
{
protected:
    // Read before the setting is changed and written back in TearDown. The local path is a stored
    // setting that would otherwise keep pointing at the folder of a finished test.
    CString m_staraPutanja;
    std::filesystem::path m_folder;

    // The configurations in a folder of the test's own, the local folder set back after it.
    void SetUp() override
    {
        // A fatal failure in the base ends this method too, before the local path is touched.
        ASSERT_NO_FATAL_FAILURE(ArmaturaFixture::SetUp());
        m_staraPutanja = GetLocalPath();
        // The process id keeps test processes that run side by side apart, and the test name keeps
        // the tests of one process apart. The name is the same when a test calls SetUp again for
        // its next case, so the folder is emptied first.
        m_folder = std::filesystem::temp_directory_path() /
                   ("stv-prikaz-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        PostaviLokalnuPutanju(CString(os::Utf8ToWide(m_folder.string() + "/").c_str()));
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the setting is put back before the folder it names is deleted,
        // and the drawing of the base goes last.
        PostaviLokalnuPutanju(m_staraPutanja);
        std::filesystem::remove_all(m_folder);
        ArmaturaFixture::TearDown();
    }
    static void PostaviLokalnuPutanju(const CString& putanja)
    {
        CRegUtility().WriteText(L"Path", L"LocalPath", putanja, 3, 1);
    }

    // The own colour has no separate switch on the entity: -1 leaves it off and a palette number
    // turns it on. Sipka(-1) therefore shows the own colour box unchecked, and Sipka(1) shows it
    // checked.
    CId Sipka(int boja, double koef = 1.0)
    {
        auto* s = new CSipka;
        s->SetSopstvenaBoja(boja);
        s->SetKoefVelKote(koef);
        return U(m_poli, 0, s);
    }
    // The three arguments are the switches for full display, sparse display and bending in plane.
    // The dialog keeps full and sparse apart, so callers pass 1, 0 or 0, 1, with bending chosen
    // freely beside them.
    CId SerijaUOsnovi(int pun, int retko, int savijanje)
    {
        auto* s = new CKonstSerijaUosnovi;
        s->SetPunPrikaz(pun);
        s->SetRetko(retko);
        s->PostaviJeLiPravaGeometrijaReprezenta(savijanje);
        return U(m_poli, 1, s);
    }
    // Opens the entity for reading as T, hands it to f and closes it again, so that a later run of
    // the dialog can open it for writing. A missing entity or one of another type fails the test
    // without calling f. The fatal assertion leaves just this helper, and the test goes on after
    // it.
    template <class T, class F> void Procitaj(const CId& id, F f)
    {
        CBaseManager mgr(&m_db);
        auto* e = dynamic_cast<T*>(mgr.getentR(id));
        ASSERT_TRUE(e);
        f(*e);
        mgr.closeent(e);
    }
    static OCArray<CId> Lista(std::initializer_list<CId> ids)
    {
        OCArray<CId> l;
        for (const CId& id : ids)
            l.Add(id);
        return l;
    }

    using Koraci = std::function<void(CDialog&)>;
    using Dodatno = std::function<void(uit::Driver&)>;
    // The dialog worked by the steps; dodatno queues what the steps open. pokreni starts it.
    static bool Radi(const std::function<bool()>& pokreni, const Koraci& koraci, const Dodatno& dodatno)
    {
        // The dialog itself is queued first because the name boxes, messages and colour choosers
        // that dodatno adds are opened from inside its steps. The steps run while pokreni is still
        // waiting for the dialog to end, so whatever they capture by reference is still alive.
        uit::Driver driver;
        driver.ExpectDialog(Dlg::IDD, koraci);
        if (dodatno) dodatno(driver);
        const bool odgovor = pokreni();
        EXPECT_TRUE(driver.Failures().empty());
        // An answer left in the queue means that a dialog the test counted on did not open. Every
        // test that goes through this helper gets that check, so a step that silently does nothing
        // is caught here.
        EXPECT_EQ(0u, driver.Pending());
        return odgovor;
    }
    // Without p the changes on OK are written to the entities; with p its values are laid over
    // theirs and the changes go into p instead, the entities staying as they were. The answer is
    // false after Cancel and also after an OK that changed nothing.
    static bool NaSelekciji(const OCArray<CId>& ids, const Koraci& koraci, P* p = nullptr,
                            const Dodatno& dodatno = nullptr)
    {
        return Radi([&] { return gfnStartDlgPrikazEntiteta(ids, p); }, koraci, dodatno);
    }
    // The set is both input and output. OK rewrites it and answers true, Cancel answers false, but
    // the kind passed in vrsta is stored in the set in either case.
    static bool IzDijaloga(P& p, P::EVrstaParam vrsta, const Koraci& koraci, const Dodatno& dodatno = nullptr)
    {
        return Radi([&] { return gfnStartDlgPrikazEntitetaIzDijaloga(p, vrsta); }, koraci, dodatno);
    }
    // Saves the values of k as configuration K1 of bars.
    static void SacuvajK1(const P& k)
    {
        // Works on a copy because the dialog writes the kind into the set it is given. The values
        // of k have to be complete, since saving is not offered otherwise. The answer of the run
        // is ignored: the configuration is on disk as soon as it is saved.
        P p = k;
        IzDijaloga(
            p, P::evpSipka, [](CDialog& d) { Klik(d, Dlg::kSnimi); },
            [](uit::Driver& d) { OcekujNaziv(d, L"K1"); });
    }
};

TEST_F(DlgPrikazEntitetaTest, FromADialogTheKindNamesTheTitleAndCancelStillSetsIt)
{
    const struct
    {
        P::EVrstaParam vrsta;
        const wchar_t* naslov;
    } slucajevi[] = {{P::evpSipka, L"Izgled entiteta (Sipka)"},
                     {P::evpSerijaUOsnovi, L"Izgled entiteta (Serija u osnovi)"},
                     {P::evpKonstruktivnaArmatura, L"Izgled entiteta (Konstruktivna armatura)"},
                     {P::evpSve, L"Izgled entiteta"}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.vrsta);
        P p = SkupSipke();
        // The full bar mask is cut down to 0x780, bits 7 to 10, so that thickness, own colour and
        // multiplier must come out disabled although the set holds values for them.
        p.m_nImaPodatke = 0x780;
        CString naslov;
        DWORD stil = 0;
        std::vector<int> omoguceni;
        EXPECT_FALSE(IzDijaloga(p, c.vrsta,
                                [&](CDialog& d)
                                {
                                    naslov = Naslov(d);
                                    stil = d.GetStyle();
                                    // The first nine ids belong to groups outside the mask and
                                    // must read 0. Of the rest, 1202 and 1206 are enabled because
                                    // the symbol kind and text colour switches are 1 in the set.
                                    // Buttons 1200 and 1204 are left out of the list; their
                                    // switches are 0.
                                    for (int id : {1274, 1097, 1197, 1198, 1168, 1169, 23085, 23086, 1256,
                                                   1199, 1201, 1202, 1203, 1205, 1206, 17000})
                                        omoguceni.push_back(Omogucen(d, id));
                                    // Turns the number colour on in the dialog. The set came in
                                    // with 0 there, so the check for 0 after the loop's run shows
                                    // that Cancel dropped the click.
                                    Klik(d, 1199);
                                    d.EndDialog(IDCANCEL);
                                }));
        EXPECT_EQ(c.vrsta, p.DajVrstuPodesavanja());
        EXPECT_EQ(CString(c.naslov), naslov);
        // The title shows in a caption bar with its close box.
        EXPECT_EQ(DWORD(WS_CAPTION | WS_SYSMENU), stil & (WS_CAPTION | WS_SYSMENU));
        // Only bits 7 to 10; a colour or symbol button only while its switch is checked.
        EXPECT_EQ((std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}), omoguceni);
        EXPECT_EQ(0, p.m_bSopstvenaBojaRBRPoz); // cancelled: nothing written
    }
}

// OK writes a reset set with the mask of the parameters and the determined values.
TEST_F(DlgPrikazEntitetaTest, OkFromADialogWritesAResetSetOfTheDeterminedValues)
{
    P p = SkupSipke();
    // Two ways for a value to be open: here the switch itself is mixed, while on the next line the
    // colour under a switch that is off is missing. Neither may come back from OK as a made-up 0
    // or 1.
    p.m_bSopstvenaBojaSimbola = -1;
    p.m_nSopstvenaBojaRBRPoz = -1;
    CString koef;
    ASSERT_TRUE(IzDijaloga(p, P::evpSipka,
                           [&](CDialog& d)
                           {
                               // Read before anything is changed. The multiplier 2.5 is shown with
                               // three decimals, hence the expected text 2.500.
                               koef = TekstKontrole(d, Dlg::kKoef);
                               // Item numbers of the thickness list are the thickness values
                               // themselves, so item 3 must come back as 3 in the set, in place of
                               // the 1 it had.
                               uit::SelectItem(::GetDlgItem(d.m_hWnd, Dlg::kDebljina), 3);
                               // Rounded was 1 in the set, so one click makes it 0.
                               Klik(d, Dlg::kZaobljen);
                               Klik(d, IDOK);
                           }));
    EXPECT_EQ(L"2.500", koef);
    EXPECT_EQ(0x78D, p.m_nImaPodatke);
    EXPECT_EQ(3, p.m_nPrikazSaDebljinom);
    EXPECT_EQ(0, p.m_bPrikazZaobljen);
    EXPECT_EQ(4, p.GetBoja());
    EXPECT_EQ(2.5, p.m_dKoefVelKote);
    EXPECT_EQ(-1, p.DajSopstBojuRBRPoz());    // undetermined: as reset
    EXPECT_EQ(-1, p.m_bSopstvenaBojaSimbola); // mixed: as reset
    EXPECT_EQ(3, p.m_nVrstaSimbola);
    EXPECT_EQ(7, p.m_nSopstvenaBojaTekstaKote);
}

// Over a parameter set the first colour of the palette is a determined colour for the dimension
// text too, and taken into the set.
TEST_F(DlgPrikazEntitetaTest, AParameterSetTakesTheFirstColourOfTheDimensionText)
{
    const CId a = Sipka(1);
    P p;
    // The switch has to be on for button 1206 to be enabled. The starting colour 7 differs from
    // the chosen 1, so a choice that was ignored would be seen.
    p.m_bSopstvenaBojaTekstaKote = 1;
    p.m_nSopstvenaBojaTekstaKote = 7;
    ASSERT_TRUE(NaSelekciji(
        Lista({a}),
        [&](CDialog& d)
        {
            Klik(d, 1206);
            Klik(d, IDOK);
        },
        &p, [](uit::Driver& d) { d.ExpectColorIndex(1); }));
    EXPECT_EQ(1, p.m_bSopstvenaBojaTekstaKote);
    EXPECT_EQ(1, p.m_nSopstvenaBojaTekstaKote);
}

// The first colour of the palette is a determined colour for each own colour: chosen over a
// parameter set it goes into the set, chosen on a bar it goes into the bar.
TEST_F(DlgPrikazEntitetaTest, TheFirstColourIsTakenForEachOwnColour)
{
    // One row for each own colour: the button that opens the chooser, the switch and colour fields
    // in the set, and the matching reader, switch setter and colour setter of the entity. Member
    // pointers let one loop run the same check over all of them.
    struct SBoja
    {
        const char* opis;
        int dugme;
        int P::*prekidac;
        int P::*boja;
        int (CSopstveniPrikaz::*citaj)() const;
        void (CSopstveniPrikaz::*ukljuci)(int);
        void (CSopstveniPrikaz::*postavi)(int);
    };
    // The own colour row has no switch setter, because on the entity the colour value itself says
    // whether it is on. The loop tests for that null before calling.
    const SBoja boje[] = {
        {"own", Dlg::kBoja, &P::m_bFarbajSopstvenomBojom, &P::m_nSopstvenaBoja,
         &CSopstveniPrikaz::GetSopstvenaBoja, nullptr, &CSopstveniPrikaz::SetSopstvenaBoja},
        {"number", 1200, &P::m_bSopstvenaBojaRBRPoz, &P::m_nSopstvenaBojaRBRPoz,
         &CSopstveniPrikaz::DajSopstvenuBojuRBRPoz, &CSopstveniPrikaz::PostaviJeLiSopstvenaBojaRBRPoz,
         &CSopstveniPrikaz::PostaviSopstvenuBojuRBRPoz},
        {"symbol", 1204, &P::m_bSopstvenaBojaSimbola, &P::m_nSopstvenaBojaSimbola,
         &CSopstveniPrikaz::DajSopstvenuBojuSimbola, &CSopstveniPrikaz::PostaviJeLiSopstvenaBojaSimbola,
         &CSopstveniPrikaz::PostaviSopstvenuBojuSimbola},
        {"text", 1206, &P::m_bSopstvenaBojaTekstaKote, &P::m_nSopstvenaBojaTekstaKote,
         &CSopstveniPrikaz::DajSopstvenuBojuTekstaKote, &CSopstveniPrikaz::PostaviJeLiSopstvenaBojaTekstaKote,
         &CSopstveniPrikaz::PostaviSopstvenuBojuTekstaKote},
    };
    // Returns a handler for a given button; the number is captured by value because the inner
    // lambda is used after this one has returned.
    const auto izaberi = [](int dugme)
    {
        return [dugme](CDialog& d)
        {
            Klik(d, dugme);
            Klik(d, IDOK);
        };
    };
    const auto prvaBoja = [](uit::Driver& d) { d.ExpectColorIndex(1); };
    for (const SBoja& b : boje)
    {
        SCOPED_TRACE(b.opis);
        auto* s = new CSipka;
        // The switch must be on before the dialog opens, or the colour button would be disabled
        // and the click would open no chooser.
        if (b.ukljuci) (s->*b.ukljuci)(1);
        (s->*b.postavi)(7);
        const CId sipka = U(m_poli, 0, s);
        P p;
        p.*b.prekidac = 1;
        p.*b.boja = 7;
        // The run over the set comes first and leaves the bar at 7. The second run, without a set,
        // then still has a real change from 7 to 1 to write. If the bar already held 1, that run
        // would answer false.
        ASSERT_TRUE(NaSelekciji(Lista({sipka}), izaberi(b.dugme), &p, prvaBoja));
        EXPECT_EQ(1, p.*b.prekidac);
        EXPECT_EQ(1, p.*b.boja);
        ASSERT_TRUE(NaSelekciji(Lista({sipka}), izaberi(b.dugme), nullptr, prvaBoja));
        Procitaj<CSipka>(sipka, [&](CSipka& e) { EXPECT_EQ(1, (e.*b.citaj)()); });
    }
}

// A typed multiplier at either end of its range and below 1 is taken, into a parameter set and
// into a bar.
TEST_F(DlgPrikazEntitetaTest, TheMultiplierIsTakenAcrossItsRange)
{
    // The first pair fixes the element type and the braces after it convert to that type. The
    // values are the lower limit, one inside the range but below 1, and the upper limit.
    for (const auto& [tekst, koef] : {std::pair{L"0.001", 0.001}, {L"0.5", 0.5}, {L"1000", 1000.0}})
    {
        SCOPED_TRACE(koef);
        // Bar and set both start at 2.0, a value that is not among those typed, so that each typed
        // multiplier counts as a change and the run answers true.
        const CId sipka = Sipka(-1, 2.0);
        // The text is copied by an init-capture because a structured binding cannot be captured by
        // its plain name before C++20. The same handler serves both runs.
        const auto upisi = [t = tekst](CDialog& d)
        {
            uit::ReplaceText(::GetDlgItem(d.m_hWnd, Dlg::kKoef), t);
            Klik(d, IDOK);
        };
        P p;
        p.m_dKoefVelKote = 2.0;
        ASSERT_TRUE(NaSelekciji(Lista({sipka}), upisi, &p));
        EXPECT_DOUBLE_EQ(koef, p.m_dKoefVelKote);
        ASSERT_TRUE(NaSelekciji(Lista({sipka}), upisi));
        Procitaj<CSipka>(sipka, [k = koef](CSipka& s) { EXPECT_DOUBLE_EQ(k, s.GetKoefVelKote()); });
    }
}

// For the series kinds bending in plane follows full or sparse display, which exclude each other.
TEST_F(DlgPrikazEntitetaTest, SeriesBendingInPlaneNeedsFullOrSparseDisplay)
{
    const struct
    {
        P::EVrstaParam vrsta;
        bool serija;
    } slucajevi[] = {{P::evpSerijaUOsnovi, true},
                     {P::evpSerijaUPoprecnomPreseku, true},
                     {P::evpSerijaUPoduznomPreseku, true},
                     {P::evpSipka, false},
                     {P::evpKonstruktivnaArmatura, false}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.vrsta);
        P p = SkupSipke();
        // The whole mask is given to each kind, bars included. A disabled bending box is then due
        // to the kind or to the display switches, not to a missing bit in the mask.
        p.m_nImaPodatke = P::DajImaSve();
        p.m_bPunPrikaz = 1;
        p.m_bRetko = 0;
        p.m_bPravaGeometrijaReprezenta = 1;
        std::vector<int> koraci;
        IzDijaloga(p, c.vrsta,
                   [&](CDialog& d)
                   {
                       // Full display is on and sparse off, so a series starts with bending
                       // enabled.
                       koraci.push_back(Omogucen(d, Dlg::kSavijanje));
                       Klik(d, Dlg::kRetko); // sparse clears full
                       koraci.push_back(Stanje(d, Dlg::kPun));
                       koraci.push_back(Omogucen(d, Dlg::kSavijanje));
                       // Clears sparse again. Full was cleared by the first click and does not
                       // come back, so neither display is on and bending must be disabled even for
                       // a series.
                       Klik(d, Dlg::kRetko);
                       koraci.push_back(Omogucen(d, Dlg::kSavijanje));
                       Klik(d, Dlg::kPun);
                       koraci.push_back(Omogucen(d, Dlg::kSavijanje));
                       d.EndDialog(IDCANCEL);
                   });
        // Gives both rows of expectations from one list. For a series the record is 1, 0, 1, 0, 1,
        // and for other kinds it is all zeros. The second entry is the state of the full display
        // box and not an enabled flag, so it is 0 for both.
        const int s = c.serija;
        EXPECT_EQ((std::vector<int>{s, 0, s, 0, s}), koraci);
    }
}

// Not set: rounded, own colour and bits 7 to 10 mixed, the series switches checked, colours 0,
// the multiplier empty; a click on a mixed box leaves it unchecked.
TEST_F(DlgPrikazEntitetaTest, ValuesNotSetShowMixedAndAClickClearsThem)
{
    P p;
    // A fresh set has no values. The whole mask is added so that the boxes are enabled and can be
    // clicked.
    p.m_nImaPodatke = P::DajImaSve();
    std::vector<int> stanja, posle;
    CString koef;
    IzDijaloga(p, P::evpSerijaUOsnovi,
               [&](CDialog& d)
               {
                   auto& dlg = static_cast<Dlg&>(d);
                   // The first six ids are the boxes expected mixed, 2, and the last four are the
                   // series switches expected checked, 1. After them come the thickness choice -1,
                   // the held colour 0 and the held symbol kind -1.
                   for (int id : {1097, 1197, 1199, 1201, 1203, 1205, 1168, 1169, 23085, 23086})
                       stanja.push_back(Stanje(d, id));
                   stanja.push_back(Izabrano(d, Dlg::kDebljina));
                   stanja.push_back(dlg.m_v.boja);
                   stanja.push_back(dlg.m_v.vrstaSimbola);
                   koef = TekstKontrole(d, Dlg::kKoef);
                   for (int id : {1097, 1197})
                   {
                       Klik(d, id);
                       posle.push_back(Stanje(d, id));
                   }
                   // A second click on the rounded box checks it. Together the clicks go from 2 to
                   // 0 to 1, so a user needs two clicks to turn a mixed value on.
                   Klik(d, 1097);
                   posle.push_back(Stanje(d, 1097));
                   d.EndDialog(IDCANCEL);
               });
    EXPECT_EQ((std::vector<int>{2, 2, 2, 2, 2, 2, 1, 1, 1, 1, -1, 0, -1}), stanja);
    EXPECT_EQ(L"", koef);
    EXPECT_EQ((std::vector<int>{0, 0, 1}), posle);
}

// The button that turns everything off shows what a freshly reset set of the same mask shows.
TEST_F(DlgPrikazEntitetaTest, TurningAllOffShowsAResetSet)
{
    // Takes one snapshot of the dialog as a flat list of numbers: box states, enabled flags, list
    // choices and the values held in m_v. Two snapshots compare equal exactly when all of these
    // agree, so the same ids have to be read in the same order each time, which sharing this
    // lambda ensures.
    auto stanje = [](CDialog& d)
    {
        auto& dlg = static_cast<Dlg&>(d);
        std::vector<int> s;
        for (int id : {1097, 1197, 1199, 1201, 1203, 1205, 1168, 1169, 23085, 23086, 1274, 1198, 1202, 1206})
            s.push_back(Stanje(d, id));
        for (int id : {1274, 1097, 1197, 1198, 1168, 1169, 23085, 23086, 1256, 1199, 1201, 1202, 1203, 1205,
                       1206, 17000})
            s.push_back(Omogucen(d, id));
        s.push_back(Izabrano(d, Dlg::kDebljina));
        s.push_back(dlg.m_v.boja);
        s.push_back(dlg.m_v.bojaRBR);
        s.push_back(dlg.m_v.bojaSimbola);
        s.push_back(dlg.m_v.bojaTekstaKote);
        s.push_back(dlg.m_v.vrstaSimbola);
        // Kept as empty or not empty, so that the snapshot stays a list of int.
        s.push_back(TekstKontrole(d, Dlg::kKoef).IsEmpty() ? 1 : 0);
        s.push_back(Izabrano(d, Dlg::kKonfiguracije));
        return s;
    };
    P reset;
    // The mask must equal that of the worked set, because it decides which controls are enabled
    // and those flags are part of the snapshot.
    reset.m_nImaPodatke = SkupSipke().m_nImaPodatke;
    std::vector<int> ocekivano, pre, posle;
    IzDijaloga(reset, P::evpSipka,
               [&](CDialog& d)
               {
                   ocekivano = stanje(d);
                   d.EndDialog(IDCANCEL);
               });
    P p = SkupSipke();
    IzDijaloga(p, P::evpSipka,
               [&](CDialog& d)
               {
                   pre = stanje(d);
                   // The button is hidden: its command is sent.
                   ::SendMessageW(d.m_hWnd, WM_COMMAND, MAKEWPARAM(Dlg::kIskljuciSve, BN_CLICKED),
                                  (LPARAM)::GetDlgItem(d.m_hWnd, Dlg::kIskljuciSve));
                   posle = stanje(d);
                   d.EndDialog(IDCANCEL);
               });
    // Without this check the test could pass on a button that does nothing, if the starting state
    // were already the same as the reset one.
    EXPECT_NE(ocekivano, pre);
    EXPECT_EQ(ocekivano, posle);
}

TEST_F(DlgPrikazEntitetaTest, TheMultiplierEditTakesThreeDecimalsFromAThousandthToAThousand)
{
    P p = SkupSipke();
    // The zeros stand if the control is missing or of another class: the assertion in the handler
    // then returns early, and the range and decimals checked at the end do not match.
    double najmanje = 0, najvise = 0;
    int decimala = 0;
    IzDijaloga(p, P::evpSipka,
               [&](CDialog& d)
               {
                   auto* e = dynamic_cast<CEditDoubleWithRange*>(d.GetDlgItem(Dlg::kKoef));
                   ASSERT_TRUE(e);
                   e->GetRange(najmanje, najvise);
                   decimala = e->GetDecimals();
                   d.EndDialog(IDCANCEL);
               });
    EXPECT_EQ(0.001, najmanje);
    EXPECT_EQ(1000, najvise);
    EXPECT_EQ(3, decimala);
}

// Both constant switches on: every known kind becomes the one of all kinds, the mask the whole.
TEST(DlgPrikazEntitetaSvi, BothSwitchesMakeEveryKindOneAndTheMaskWhole)
{
    // Covers -1, which is no kind, up to 10. With both switches on the kinds 0 to 10 become 10
    // while -1 stays -1; the mask becomes whole in each case, -1 included.
    for (int vrsta = -1; vrsta <= 10; ++vrsta)
    {
        const auto zajedno = Dlg::ZajednickaPodesavanja(vrsta, 0x78D, 1, 1);
        EXPECT_EQ(vrsta == -1 ? -1 : 10, zajedno.vrsta) << vrsta;
        EXPECT_EQ(P::DajImaSve(), zajedno.maska) << vrsta;
        // Neither switch, or just one of them, passes the kind and the mask 0x78D through
        // untouched.
        for (auto [samo, svi] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}})
        {
            const auto odvojeno = Dlg::ZajednickaPodesavanja(vrsta, 0x78D, samo, svi);
            EXPECT_EQ(vrsta, odvojeno.vrsta);
            EXPECT_EQ(0x78D, odvojeno.maska);
        }
    }
    // Pairs of entity type and the expected kind. Several types share a kind: 4 and 7 give 5, 5
    // and 8 give 7, 6 and 9 give 6. Types without a kind give -1, and so do 0 and 18, on either
    // side of the listed 1 to 17.
    const int tipovi[][2] = {{1, 0},   {2, 1},   {3, 2},   {4, 5},  {7, 5},  {5, 7},  {8, 7},
                             {6, 6},   {9, 6},   {10, 3},  {11, 4}, {14, 8}, {17, 9}, {12, -1},
                             {13, -1}, {15, -1}, {16, -1}, {0, -1}, {18, -1}};
    for (const auto& t : tipovi)
        EXPECT_EQ(t[1], Dlg::VrstaEntiteta(t[0])) << t[0];
}

// Two bars with own colours 1 and 3: the switch checked, the colour 0; OK without a change
// changes nothing; a chosen colour goes to both and nothing else.
TEST_F(DlgPrikazEntitetaTest, TwoBarsShareTheSwitchAndTakeOnlyTheChosenColour)
{
    const CId a = Sipka(1), b = Sipka(3);
    // The whole drawing as text, so that the comparison after OK covers each stored value and not
    // just the colours.
    const std::string pre = Tekst(m_db);
    std::vector<int> stanja;
    CString naslov;
    EXPECT_FALSE(NaSelekciji(
        Lista({a, b}),
        [&](CDialog& d)
        {
            naslov = Naslov(d);
            // The values come out as 1, 0, 1, 0. Both bars have an own colour, so the switch is
            // checked; 1 and 3 differ, so the held colour is 0; the colour button is enabled with
            // its switch; and full display, 1168, is disabled because bars do not offer it.
            stanja = {Stanje(d, 1197), static_cast<Dlg&>(d).m_v.boja, Omogucen(d, 1198), Omogucen(d, 1168)};
            Klik(d, IDOK);
        }));
    EXPECT_EQ(CString(L"Izgled entiteta (Sipka)"), naslov);
    EXPECT_EQ((std::vector<int>{1, 0, 1, 0}), stanja);
    // Compared as a bool, so a failure does not print two whole drawings.
    EXPECT_TRUE(pre == Tekst(m_db));

    ASSERT_TRUE(NaSelekciji(
        Lista({a, b}),
        [&](CDialog& d)
        {
            // Opens the colour chooser, which the queue answers with 5. The switch is left alone,
            // since it was checked for both bars already.
            Klik(d, 1198);
            Klik(d, IDOK);
        },
        nullptr, [](uit::Driver& d) { d.ExpectColorIndex(5); }));
    // Thickness 0 and multiplier 1.0 are what the bars had before. They show that OK wrote the
    // worked field and left the rest.
    for (const CId& id : {a, b})
        Procitaj<CSipka>(id,
                         [](CSipka& s)
                         {
                             EXPECT_EQ(5, s.GetSopstvenaBoja());
                             EXPECT_EQ(0, s.GetPrikazSaDebljinom());
                             EXPECT_EQ(1.0, s.GetKoefVelKote());
                         });
}

// Bars and a mesh: no kind, so no configurations, and a thickness applied to all.
TEST_F(DlgPrikazEntitetaTest, BarsAndAMeshTakeTheThicknessWithoutAKind)
{
    const CId a = Sipka(-1), b = Sipka(-1), mreza = U(m_mreze, 0, new CMreza);
    std::vector<int> omoguceni;
    CString naslov;
    // The mesh stands between the two bars, so a kind dropped at the mesh must not come back when
    // the second bar is read.
    ASSERT_TRUE(NaSelekciji(Lista({a, mreza, b}),
                            [&](CDialog& d)
                            {
                                naslov = Naslov(d);
                                // Configurations belong to a kind, so the list and the save button
                                // are disabled here. The thickness is offered, although a mesh
                                // selected alone does not offer it.
                                omoguceni = {Omogucen(d, Dlg::kKonfiguracije), Omogucen(d, Dlg::kDebljina),
                                             Omogucen(d, Dlg::kSnimi)};
                                uit::SelectItem(::GetDlgItem(d.m_hWnd, Dlg::kDebljina), 2);
                                Klik(d, IDOK);
                            }));
    EXPECT_EQ(CString(L"Izgled entiteta"), naslov);
    EXPECT_EQ((std::vector<int>{0, 1, 0}), omoguceni);
    // Read through AInstanca, the base that bars and the mesh share, so one check serves both.
    for (const CId& id : {a, b, mreza})
        Procitaj<AInstanca>(id, [](AInstanca& i) { EXPECT_EQ(2, i.GetPrikazSaDebljinom()); });
}

// A dimension alone: the multiplier goes to it and to what it dimensions, whose kind it takes;
// an erased dimensioned entity is skipped.
TEST_F(DlgPrikazEntitetaTest, ADimensionPassesItsMultiplierToWhatItDimensions)
{
    const CId a = Sipka(-1), b = Sipka(-1), obrisana = Sipka(-1);
    auto* k = new CKota;
    // The bar that will be erased is added first. A walk that stopped at it would miss the two
    // good bars behind it.
    k->AddEntity(obrisana, AcGePoint3d());
    k->AddEntity(a, AcGePoint3d());
    k->AddEntity(b, AcGePoint3d());
    const CId kota = Dodaj(k);
    {
        // The block ends this manager, with the erased bar closed, before the dialog opens the
        // same drawing.
        CBaseManager mgr(&m_db);
        auto* e = mgr.getentW(obrisana);
        ASSERT_TRUE(e);
        e->erase();
        mgr.closeent(e);
    }
    CString naslov;
    ASSERT_TRUE(NaSelekciji(Lista({kota}),
                            [&](CDialog& d)
                            {
                                naslov = Naslov(d);
                                uit::ReplaceText(::GetDlgItem(d.m_hWnd, Dlg::kKoef), L"2");
                                Klik(d, IDOK);
                            }));
    EXPECT_EQ(CString(L"Izgled entiteta (Sipka)"), naslov);
    // The dimension is checked along with the bars: it takes the multiplier itself as well as
    // passing it on. S4Entity is the base through which both are read.
    for (const CId& id : {kota, a, b})
        Procitaj<S4Entity>(id, [](S4Entity& e) { EXPECT_EQ(2.0, e.GetKoefVelKote()); });
}

// A series in plan whose full and sparse display are cleared loses its bending in plane.
TEST_F(DlgPrikazEntitetaTest, ASeriesShowingNoBarsLosesItsBendingInPlane)
{
    // Full display is on, sparse off and bending on. Clearing full leaves no display at all.
    const CId s = SerijaUOsnovi(1, 0, 1);
    int savijanje = -1;
    ASSERT_TRUE(NaSelekciji(Lista({s}),
                            [&](CDialog& d)
                            {
                                Klik(d, Dlg::kPun);
                                // The bending box is disabled by the click but not clicked itself.
                                // The 0 read from the series after OK therefore comes from the
                                // rule and not from a choice in the dialog.
                                savijanje = Omogucen(d, Dlg::kSavijanje);
                                Klik(d, IDOK);
                            }));
    EXPECT_EQ(0, savijanje);
    Procitaj<CKonstSerijaUosnovi>(s,
                                  [](CKonstSerijaUosnovi& k)
                                  {
                                      EXPECT_EQ(0, k.GetPunPrikaz());
                                      EXPECT_EQ(0, k.DajJeLiPravaGeometrijaReprezenta());
                                  });
}

// Mixed multipliers left empty: the run counts as changed and writes none; an entity that cannot
// be opened is skipped; an empty list opens nothing.
TEST_F(DlgPrikazEntitetaTest, AMixedMultiplierLeftEmptyIsNotWritten)
{
    // The first bar holds an own colour and a multiplier unlike the others, so it would show in
    // the dialog if it were read.
    const CId a = Sipka(-1, 1.0), b = Sipka(-1, 2.0), zauzeta = Sipka(4, 3.0);
    // This second manager must keep the bar open for writing during the whole run. The bar is
    // closed after the dialog ends and before the other two are read.
    CBaseManager drugi(&m_db);
    S4Entity* otvorena = drugi.getentW(zauzeta); // refused to every other open
    ASSERT_TRUE(otvorena);
    CString koef;
    int boja = -1;
    // Answers true although the bars stay as they were: the empty multiplier differs from both 1.0
    // and 2.0 and is taken as a change, but an empty value is not written.
    EXPECT_TRUE(NaSelekciji(Lista({zauzeta, a, b}),
                            [&](CDialog& d)
                            {
                                koef = TekstKontrole(d, Dlg::kKoef);
                                boja = Stanje(d, 1197);
                                Klik(d, IDOK);
                            }));
    drugi.closeent(otvorena);
    EXPECT_EQ(L"", koef);
    EXPECT_EQ(0, boja); // the refused bar's own colour is not seen
    Procitaj<S4Entity>(a, [](S4Entity& e) { EXPECT_EQ(1.0, e.GetKoefVelKote()); });
    Procitaj<S4Entity>(b, [](S4Entity& e) { EXPECT_EQ(2.0, e.GetKoefVelKote()); });

    // Stands by with nothing queued, so that a dialog opened for an empty list has no answer
    // waiting and can show up among the failures. Both forms, with and without a set, must return
    // false at once.
    uit::Driver prazan;
    EXPECT_FALSE(gfnStartDlgPrikazEntiteta(OCArray<CId>(), nullptr));
    P p;
    EXPECT_FALSE(gfnStartDlgPrikazEntiteta(OCArray<CId>(), &p));
    EXPECT_TRUE(prazan.Failures().empty());
}

// With a parameter set its values override what the entities hold; OK changes only the set.
TEST_F(DlgPrikazEntitetaTest, AParameterSetOverridesTheEntitiesAndTakesOnlyTheChanges)
{
    const CId a = Sipka(1), b = Sipka(3);
    const std::string pre = Tekst(m_db);
    // Just the thickness, the own colour and the multiplier are given. What is left unset falls
    // back to the entities.
    P p;
    p.m_nPrikazSaDebljinom = 3;
    p.m_bFarbajSopstvenomBojom = 1;
    p.m_nSopstvenaBoja = 6;
    p.m_dKoefVelKote = 1.5;
    std::vector<int> stanja;
    CString koef;
    ASSERT_TRUE(NaSelekciji(
        Lista({a, b}),
        [&](CDialog& d)
        {
            // Thickness 3 and colour 6 come from the set; the bars alone would have given 0 and a
            // mixed colour, also 0. Rounded is not in the set and shows 0 from the bars.
            stanja = {Izabrano(d, Dlg::kDebljina), static_cast<Dlg&>(d).m_v.boja, Stanje(d, Dlg::kZaobljen)};
            koef = TekstKontrole(d, Dlg::kKoef);
            // Rounded goes from 0 to 1, the one change of this run.
            Klik(d, Dlg::kZaobljen);
            Klik(d, IDOK);
        },
        &p));
    EXPECT_EQ((std::vector<int>{3, 6, 0}), stanja);
    EXPECT_EQ(L"1.500", koef);
    EXPECT_EQ(1, p.m_bPrikazZaobljen);
    EXPECT_EQ(3, p.m_nPrikazSaDebljinom);
    EXPECT_EQ(6, p.m_nSopstvenaBoja);
    EXPECT_EQ(1.5, p.m_dKoefVelKote);
    // Fields that had no value and were not worked stay at -1. The values merged from the bars for
    // display do not leak into the set.
    EXPECT_EQ(-1, p.m_bRetko);
    EXPECT_EQ(-1, p.m_bSopstvenaBojaRBRPoz);
    EXPECT_TRUE(pre == Tekst(m_db));
}

// Saving asks for a name until it is fit, asks before replacing one, and stores at once.
TEST_F(DlgPrikazEntitetaTest, SavingAConfigurationAsksForAFitNameAndBeforeReplacing)
{
    std::vector<std::pair<CString, CString>> poruke;
    std::vector<CString> izabrane;
    P::CNiz ranije;
    // A configuration of another kind is stored beforehand. It must stay out of the list for bars,
    // and it must survive when the dialog rewrites the stored configurations.
    ranije.Add(SkupSipke());
    ranije[0].PostaviVrstuPodesavanja(P::evpMreza);
    ranije[0].PostaviNaziv(L"Mreza");
    ASSERT_EQ(1, P::Snimi(ranije));
    P p = SkupSipke();
    EXPECT_FALSE(IzDijaloga(
        p, P::evpSipka,
        [&](CDialog& d)
        {
            // The list offers the configurations of the kind, the saved one with them.
            const auto stavke = [&]
            {
                auto* lista = static_cast<CComboBox*>(d.GetDlgItem(Dlg::kKonfiguracije));
                std::vector<CString> t;
                for (int i = 0; i < lista->GetCount(); ++i)
                {
                    CString s;
                    lista->GetLBText(i, s);
                    t.push_back(s);
                }
                return t;
            };
            EXPECT_EQ(std::vector<CString>{}, stavke());
            Klik(d, Dlg::kSnimi);
            EXPECT_EQ(std::vector<CString>{L"K1"}, stavke());
            izabrane.push_back(TekstKontrole(d, Dlg::kKonfiguracije));
            // The values no longer equal K1, so the list shows no name. The configuration itself
            // is still there, which is why the next save under K1 has to ask.
            Klik(d, Dlg::kZaobljen); // now other than K1
            izabrane.push_back(TekstKontrole(d, Dlg::kKonfiguracije));
            Klik(d, Dlg::kSnimi); // K1 again, not replaced
            Klik(d, Dlg::kSnimi); // K1 again, replaced
            izabrane.push_back(TekstKontrole(d, Dlg::kKonfiguracije));
            d.EndDialog(IDCANCEL);
        },
        [&](uit::Driver& driver)
        {
            // The queue follows the clicks in order. The first save uses the empty name, its
            // message, Default, its message and then K1. The second uses K1 and No, and the third
            // K1 and Yes. No ends its save without asking for a new name; otherwise the third
            // click would find nothing left in the queue.
            OcekujNaziv(driver, L"");
            OcekujPoruku(driver, poruke, kUredu);
            OcekujNaziv(driver, L"Default");
            OcekujPoruku(driver, poruke, kUredu);
            OcekujNaziv(driver, L"K1");
            OcekujNaziv(driver, L"K1");
            OcekujPoruku(driver, poruke, kNe);
            OcekujNaziv(driver, L"K1");
            OcekujPoruku(driver, poruke, kDa);
        }));
    const std::pair<CString, CString> naziv{L"Neodgovarajuci naziv", L"Upozorenje"},
        prepisati{L"Da li zelite da prethodna konfiguracija bude prepisana?", L"Upozorenje"};
    EXPECT_EQ((std::vector<std::pair<CString, CString>>{naziv, naziv, prepisati, prepisati}), poruke);
    EXPECT_EQ((std::vector<CString>{L"K1", L"", L"K1"}), izabrane);

    // Stored at once, whatever Cancel followed; the other kinds kept, after those of the kind.
    P::CNiz sacuvane;
    // Read from the folder and not from the dialog, which shows that Cancel at the end did not
    // undo the saves.
    ASSERT_TRUE(P::Ucitaj(sacuvane));
    ASSERT_EQ(2, sacuvane.GetSize());
    EXPECT_EQ(CString(L"K1"), sacuvane[0].DajNaziv());
    EXPECT_EQ(P::evpSipka, sacuvane[0].DajVrstuPodesavanja());
    // K1 was first saved with rounded at 1. The 0 here is the value after the click, so the answer
    // Yes did replace it.
    EXPECT_EQ(0, sacuvane[0].m_bPrikazZaobljen);
    EXPECT_EQ(CString(L"Mreza"), sacuvane[1].DajNaziv());
}

// A configuration equal to the values is selected by itself; deleting asks and stores at once.
TEST_F(DlgPrikazEntitetaTest, TheMatchingConfigurationIsSelectedAndDeletedOnYes)
{
    const P k = SkupSipke();
    SacuvajK1(k);
    std::vector<std::pair<CString, CString>> poruke;
    std::vector<CString> izabrane;
    std::vector<int> brisanje;
    P p = k;
    IzDijaloga(
        p, P::evpSipka,
        [&](CDialog& d)
        {
            // Nothing was picked in this run. K1 shows because the values passed in equal it, and
            // that selection is also what enables the delete button.
            izabrane.push_back(TekstKontrole(d, Dlg::kKonfiguracije));
            brisanje.push_back(Omogucen(d, Dlg::kBrisi));
            // Both clicks open the question; the queue answers No first and Yes second. The
            // recorded names are therefore K1, K1 and empty, and delete ends up disabled.
            Klik(d, Dlg::kBrisi); // No: kept
            izabrane.push_back(TekstKontrole(d, Dlg::kKonfiguracije));
            Klik(d, Dlg::kBrisi); // Yes
            izabrane.push_back(TekstKontrole(d, Dlg::kKonfiguracije));
            brisanje.push_back(Omogucen(d, Dlg::kBrisi));
            d.EndDialog(IDCANCEL);
        },
        [&](uit::Driver& driver)
        {
            OcekujPoruku(driver, poruke, kNe);
            OcekujPoruku(driver, poruke, kDa);
        });
    EXPECT_EQ((std::vector<CString>{L"K1", L"K1", L""}), izabrane);
    EXPECT_EQ((std::vector<int>{1, 0}), brisanje);
    ASSERT_EQ(2u, poruke.size());
    EXPECT_EQ(CString(L"Brisanje tekuce konfiguracije"), poruke[0].first);
    EXPECT_EQ(CString(L""), poruke[0].second);
    P::CNiz sacuvane;
    // An emptied store still loads successfully and gives no configurations.
    EXPECT_TRUE(P::Ucitaj(sacuvane));
    EXPECT_EQ(0, sacuvane.GetSize());

    // Incomplete values (a colour not determined) select none and offer no save.
    SacuvajK1(k);
    std::vector<int> stanja;
    P q = k;
    // The symbol colour switch is 0 in this set, yet the missing colour under it is enough to make
    // the values incomplete. K1 was saved again just before, so there is something to match, and
    // the list stays enabled while save is disabled.
    q.m_nSopstvenaBojaSimbola = -1;
    IzDijaloga(q, P::evpSipka,
               [&](CDialog& d)
               {
                   stanja = {Izabrano(d, Dlg::kKonfiguracije), Omogucen(d, Dlg::kSnimi),
                             Omogucen(d, Dlg::kKonfiguracije)};
                   d.EndDialog(IDCANCEL);
               });
    EXPECT_EQ((std::vector<int>{-1, 0, 1}), stanja);
}

// Choosing the symbol kind from the symbol button's menu selects the configuration it now
// matches, and none once it differs again.
TEST_F(DlgPrikazEntitetaTest, ASymbolKindChosenSelectsTheMatchingConfiguration)
{
    const P k = SkupSipke();
    SacuvajK1(k);
    P p = k;
    // K1 has symbol kind 3. With 1 the values differ in that one field, so no configuration is
    // selected at first.
    p.m_nVrstaSimbola = 1;
    std::vector<CString> izabrane;
    IzDijaloga(p, P::evpSipka,
               [&](CDialog& d)
               {
                   const HWND dugme = ::GetDlgItem(d.m_hWnd, 1202);
                   // The cast checks that the button is managed by an object of this class. Its
                   // first menu command number is needed below, so a failure here stops the steps.
                   auto* simbol = dynamic_cast<CBitmapBtnST*>(CWnd::FromHandlePermanent(dugme));
                   ASSERT_TRUE(simbol);
                   const UINT prva = simbol->GetStartWindowMsg();
                   izabrane.push_back(TekstKontrole(d, Dlg::kKonfiguracije));
                   // Menu commands are numbered from the first one by symbol kind, and they are
                   // sent to the button itself without opening the menu. Kind 3 makes the values
                   // equal to K1 and selects it; kind 2 makes them differ and clears the
                   // selection.
                   for (int vrsta : {k.m_nVrstaSimbola, 2})
                   {
                       ::SendMessageW(dugme, WM_COMMAND, prva + vrsta, 0);
                       izabrane.push_back(TekstKontrole(d, Dlg::kKonfiguracije));
                   }
                   d.EndDialog(IDCANCEL);
               });
    EXPECT_EQ((std::vector<CString>{L"", L"K1", L""}), izabrane);
}

// Picking a configuration from the list takes its values, and OK gives them.
TEST_F(DlgPrikazEntitetaTest, APickedConfigurationIsTaken)
{
    const P k = SkupSipke();
    SacuvajK1(k);
    P p = k;
    // Differs from K1 in the rounded switch alone, so the dialog opens with nothing selected and
    // the effect of the pick can be read from one box.
    p.m_bPrikazZaobljen = 0;
    EXPECT_TRUE(IzDijaloga(p, P::evpSipka,
                           [&](CDialog& d)
                           {
                               EXPECT_EQ(-1, Izabrano(d, Dlg::kKonfiguracije));
                               EXPECT_EQ(BST_UNCHECKED, Stanje(d, Dlg::kZaobljen));
                               // Item 0 is K1, the one configuration stored. Picking it checks the
                               // rounded box and enables delete, without a further click.
                               uit::SelectItem(::GetDlgItem(d.m_hWnd, Dlg::kKonfiguracije), 0);
                               EXPECT_EQ(BST_CHECKED, Stanje(d, Dlg::kZaobljen));
                               EXPECT_EQ(0, Izabrano(d, Dlg::kKonfiguracije));
                               EXPECT_TRUE(Omogucen(d, Dlg::kBrisi));
                               Klik(d, IDOK);
                           }));
    EXPECT_EQ(1, p.m_bPrikazZaobljen);
    EXPECT_TRUE(p.JednakaPodesavanja(k));
}

// Each kind of entity offers the groups of its mask: the controls of the others stay disabled.
TEST_F(DlgPrikazEntitetaTest, EachEntityOffersTheGroupsOfItsMask)
{
    // Builds assembly reinforcement of the given form. The form decides the mask: in an area it
    // offers thickness, full display and the frame, and along a line it offers none of these.
    auto montazna = [this](int vrsta)
    {
        auto* m = new CMontaznaArmatura;
        m->PostaviVrstu(vrsta);
        return Dodaj(m);
    };
    const CId sipka = Sipka(-1), presek = U(m_mreze, 1, new CMrezaUPreseku);
    // The expected masks read by bit. 0x78C is the bar's 0x78D without the thickness, 0x7FF is all
    // eleven bits, 0x7AF is all but bending and sparse display, and 0x8 is the multiplier alone. A
    // specifier follows what it labels, so one on a bar gives 0x78D and one on a mesh in section
    // 0x78C.
    const struct
    {
        const char* sta;
        CId id;
        const wchar_t* naslov;
        int maska;
    } slucajevi[] = {
        {"bar", sipka, L"Izgled entiteta (Sipka)", 0x78D},
        {"mesh", U(m_mreze, 0, new CMreza), L"Izgled entiteta (Mreza)", 0x78C},
        {"mesh in section", presek, L"Izgled entiteta (Mreza u poprecnom preseku)", 0x78C},
        {"series in plan", SerijaUOsnovi(1, 0, 0), L"Izgled entiteta (Serija u osnovi)", 0x7FF},
        {"assembly reinforcement in an area", montazna(CMontaznaArmatura::evOblast),
         L"Izgled entiteta (Konstruktivna armatura)", 0x7AF},
        {"assembly reinforcement along a line", montazna(CMontaznaArmatura::evLinija),
         L"Izgled entiteta (Konstruktivna armatura)", 0x78C},
        {"specifier of a bar", Spec(sipka, 0), L"Izgled entiteta (Specifikator)", 0x78D},
        {"specifier of a mesh in section", Spec(presek, 0), L"Izgled entiteta (Specifikator)", 0x78C},
        {"dimension of nothing", Dodaj(new CKota), L"Izgled entiteta", 0x8},
    };
    // One control of each bit, 0 to 10.
    const int kontrole[] = {Dlg::kDebljina,
                            Dlg::kPun,
                            Dlg::kSopstvenaBoja,
                            Dlg::kKoef,
                            Dlg::kSavijanje,
                            Dlg::kOkvir,
                            Dlg::kRetko,
                            1199,
                            1201,
                            1203,
                            1205};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        CString naslov;
        int maska = 0;
        NaSelekciji(Lista({c.id}),
                    [&](CDialog& d)
                    {
                        naslov = Naslov(d);
                        // Rebuilds the mask from the dialog. The index in kontrole is the bit
                        // number, so the order of that table must follow the bits: an enabled
                        // kOkvir at index 5 adds 0x20.
                        for (int bit = 0; bit < 11; ++bit)
                            maska |= Omogucen(d, kontrole[bit]) << bit;
                        d.EndDialog(IDCANCEL);
                    });
        EXPECT_EQ(CString(c.naslov), naslov);
        // Bending in plane waits for full or sparse display of a series.
        EXPECT_EQ(c.maska, maska | (c.maska & P::eipSavijanjeURavni));
    }
}

// A specifier takes the thickness unless it labels a mesh in section; assembly reinforcement in
// an area takes full display and the frame; each takes the dimension-text colour.
TEST_F(DlgPrikazEntitetaTest, SpecifiersAndAssemblyReinforcementTakeWhatTheyHave)
{
    const CId sipka = Sipka(-1), presek = U(m_mreze, 1, new CMrezaUPreseku);
    const CId naSipki = Spec(sipka, 0), naPreseku = Spec(presek, 0);
    auto* m = new CMontaznaArmatura;
    m->PostaviVrstu(CMontaznaArmatura::evOblast);
    // Full display starts off and the frame on, so one click on each box must give the opposite
    // pair, 1 and 0.
    m->PostaviPunPrikaz(0);
    m->PostaviCrtajOkvir(1);
    const CId montazna = Dodaj(m);
    ASSERT_TRUE(NaSelekciji(
        Lista({naSipki, naPreseku, montazna}),
        [&](CDialog& d)
        {
            uit::SelectItem(::GetDlgItem(d.m_hWnd, Dlg::kDebljina), 3);
            Klik(d, Dlg::kPun);
            Klik(d, Dlg::kOkvir);
            // The text colour has to be switched on first, because button 1206 is enabled by this
            // switch. The chooser then answers 3.
            Klik(d, 1205);
            Klik(d, 1206);
            Klik(d, IDOK);
        },
        nullptr, [](uit::Driver& d) { d.ExpectColorIndex(3); }));
    Procitaj<CSpecifikator>(naSipki, [](CSpecifikator& s) { EXPECT_EQ(3, s.GetPrikazSaDebljinom()); });
    // The specifier of a mesh in section keeps 0 although the thickness was chosen for the whole
    // selection: a value is written to those entities that take it.
    Procitaj<CSpecifikator>(naPreseku, [](CSpecifikator& s) { EXPECT_EQ(0, s.GetPrikazSaDebljinom()); });
    Procitaj<CMontaznaArmatura>(montazna,
                                [](CMontaznaArmatura& a)
                                {
                                    EXPECT_EQ(3, a.GetPrikazSaDebljinom());
                                    EXPECT_EQ(1, a.DajPunPrikaz());
                                    EXPECT_EQ(0, a.DajCrtajOkvir());
                                });
    for (const CId& id : {naSipki, naPreseku})
        Procitaj<CSpecifikator>(id,
                                [](CSpecifikator& s)
                                {
                                    EXPECT_EQ(1, s.DajJeLiSopstvenaBojaTekstaKote());
                                    EXPECT_EQ(3, s.DajSopstvenuBojuTekstaKote());
                                });
    Procitaj<AInstanca>(montazna, [](AInstanca& i) { EXPECT_EQ(3, i.DajSopstvenuBojuTekstaKote()); });
}

// A save that cannot be stored leaves the list as it was.
TEST_F(DlgPrikazEntitetaTest, AFailedSaveDoesNotRefillTheList)
{
    // A directory is put under the file name that the save needs, so the save cannot be stored.
    // The last check finds the directory still in place.
    std::filesystem::create_directories(m_folder / "Stavrix7.$pren");
    int stavki = -1;
    P p = SkupSipke();
    IzDijaloga(
        p, P::evpSipka,
        [&](CDialog& d)
        {
            Klik(d, Dlg::kSnimi);
            // Starts from an empty folder, so a list left as it was has 0 items. An entry for K1
            // would mean the dialog showed something that was not stored.
            stavki = (int)::SendMessageW(::GetDlgItem(d.m_hWnd, Dlg::kKonfiguracije), CB_GETCOUNT, 0, 0);
            d.EndDialog(IDCANCEL);
        },
        [](uit::Driver& d) { OcekujNaziv(d, L"K1"); });
    EXPECT_EQ(0, stavki);
    EXPECT_TRUE(std::filesystem::is_directory(m_folder / "Stavrix7.$pren"));
}
// A thickness mixed over the selection shows no choice only until the controls are set again:
// a picked configuration then shows its own thickness.
TEST_F(DlgPrikazEntitetaTest, AMixedThicknessShowsNoChoiceUntilTheControlsAreSetAgain)
{
    P k = SkupSipke();
    // Thickness 2 lies between those of the bars, 1 and 3, so the value shown after the pick can
    // have come from the configuration alone.
    k.m_nPrikazSaDebljinom = 2;
    SacuvajK1(k);
    const CId a = Sipka(1), b = Sipka(1);
    // Each bar is opened for writing, changed and closed within its own pass, so the dialog finds
    // both free.
    for (const auto& [id, debljina] : {std::pair{a, 1}, std::pair{b, 3}})
    {
        CBaseManager mgr(&m_db);
        auto* i = dynamic_cast<AInstanca*>(mgr.getentW(id));
        ASSERT_TRUE(i);
        i->SetPrikazSaDebljinom(debljina);
        mgr.closeent(i);
    }
    std::vector<int> izabrano;
    EXPECT_FALSE(NaSelekciji(Lista({a, b}),
                             [&](CDialog& d)
                             {
                                 izabrano.push_back(Izabrano(d, Dlg::kDebljina));
                                 // K1 is the one configuration of bars, so it is item 0. The pick
                                 // sets the controls again and the recorded choice goes from -1 to
                                 // 2.
                                 uit::SelectItem(::GetDlgItem(d.m_hWnd, Dlg::kKonfiguracije), 0);
                                 izabrano.push_back(Izabrano(d, Dlg::kDebljina));
                                 d.EndDialog(IDCANCEL);
                             }));
    EXPECT_EQ((std::vector<int>{-1, 2}), izabrano);
}

// Only bars that differ in their thickness show it mixed: bars of one thickness that differ in
// another switch (rounded) show their common thickness.
TEST_F(DlgPrikazEntitetaTest, OnlyADifferentThicknessShowsTheThicknessMixed)
{
    const struct
    {
        const char* ime;
        int debljina[2], zaobljen[2];
        int izabrano;
    } slucajevi[] = {
        {"thickness differs", {1, 3}, {0, 0}, -1},
        {"rounded differs", {2, 2}, {0, 1}, 2},
        {"both differ", {1, 3}, {1, 0}, -1},
        {"neither differs", {3, 3}, {1, 1}, 3},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        // Each case gets a new drawing and an empty folder. TearDown comes first because the
        // framework has already run SetUp, and the pair leaves the fixture set up for the final
        // TearDown after the test.
        DlgPrikazEntitetaTest::TearDown();
        DlgPrikazEntitetaTest::SetUp();
        const CId ids[2] = {Sipka(1), Sipka(1)};
        for (int k = 0; k < 2; ++k)
        {
            CBaseManager mgr(&m_db);
            auto* i = dynamic_cast<AInstanca*>(mgr.getentW(ids[k]));
            ASSERT_TRUE(i);
            i->SetPrikazSaDebljinom(c.debljina[k]);
            i->SetPrikazZaobljen(c.zaobljen[k]);
            mgr.closeent(i);
        }
        // -1 is a valid result here, meaning a mixed thickness. The start value is therefore -2,
        // which no case expects and which shows that the steps did not run.
        int izabrano = -2;
        NaSelekciji(Lista({ids[0], ids[1]}),
                    [&](CDialog& d)
                    {
                        izabrano = Izabrano(d, Dlg::kDebljina);
                        d.EndDialog(IDCANCEL);
                    });
        EXPECT_EQ(c.izabrano, izabrano);
    }
}

// Series whose display switches differ show them mixed; a switch the parameter set gives shows
// the set's value instead, the others stay mixed.
TEST_F(DlgPrikazEntitetaTest, AParameterSetsSwitchReplacesTheMixedState)
{
    // The two series differ in all three switches, so without help from the set each box is mixed.
    const CId a = SerijaUOsnovi(1, 0, 1), b = SerijaUOsnovi(0, 1, 0);
    const struct
    {
        const char* ime;
        int P::*polje;
        int vrednost;
        std::vector<int> stanja; // full, sparse, bending
    } slucajevi[] = {
        {"none", nullptr, 0, {2, 2, 2}},
        {"full", &P::m_bPunPrikaz, 1, {1, 2, 2}},
        {"sparse", &P::m_bRetko, 0, {2, 0, 2}},
        {"bending", &P::m_bPravaGeometrijaReprezenta, 1, {2, 2, 1}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        P p;
        // The null field of the first case leaves the set empty, but it is still passed to the
        // dialog. That shows an empty set does not hide the mixed state.
        if (c.polje) p.*c.polje = c.vrednost;
        std::vector<int> stanja;
        CString koef;
        NaSelekciji(
            Lista({a, b}),
            [&](CDialog& d)
            {
                // With sparse given as 0 the list is 2, 0, 2. The given value replaces one mixed
                // box, and the rule that ties full, sparse and bending together does not settle
                // the other two.
                stanja = {Stanje(d, Dlg::kPun), Stanje(d, Dlg::kRetko), Stanje(d, Dlg::kSavijanje)};
                koef = TekstKontrole(d, Dlg::kKoef);
                d.EndDialog(IDCANCEL);
            },
            &p);
        EXPECT_EQ(c.stanja, stanja);
        // A set without a multiplier leaves the series' own.
        EXPECT_EQ(L"1.000", koef);
    }
}

// On two bars that differ in every value, one control changed and OK: each bar after it. Only the
// field worked changes, on both bars; every mixed value stays each bar's own.
TEST_F(DlgPrikazEntitetaTest, OneControlOnBarsThatDifferChangesOnlyItsField)
{
    // The values of one bar. The four switches at the end stand each before its own kind or
    // colour, and own colour is the single field boja, where -1 means off.
    struct SBar
    {
        int debljina, zaobljen, boja;
        double koef;
        int rbr, bojaRBR, simbol, vrsta, simbolBoja, bojaSimbola, tekst, bojaTeksta;
    };
    // The bars differ in each field, so each control starts without a common value. A write that
    // reached a field not worked would make the bars alike there and show in the record.
    const SBar bars[2] = {{1, 1, 4, 1.0, 1, 5, 1, 3, 0, 6, 1, 7}, {2, 0, -1, 2.0, 0, 2, 0, 5, 1, 3, 0, 1}};
    // Writes one bar as a line of text, with each switch and its value as a pair such as
    // number=1/5. If the bar cannot be read the line is empty, besides the failure reported by
    // Procitaj.
    const auto opis = [&](const CId& id)
    {
        std::string r;
        Procitaj<CSipka>(id,
                         [&](CSipka& b)
                         {
                             char k[32];
                             // Six significant digits without trailing zeros, so 2.0 is written as
                             // 2 and the record does not depend on the length of the stored
                             // number.
                             std::snprintf(k, sizeof k, "%.6g", b.GetKoefVelKote());
                             r = "thickness=" + std::to_string(b.GetPrikazSaDebljinom()) +
                                 " rounded=" + std::to_string(b.GetPrikazZaobljen()) +
                                 " colour=" + std::to_string(b.GetSopstvenaBoja()) + " k=" + k +
                                 " number=" + std::to_string(b.DajJeLiSopstvenaBojaRBRPoz()) + "/" +
                                 std::to_string(b.DajSopstvenuBojuRBRPoz()) +
                                 " symbol=" + std::to_string(b.DajJeLiSopstvenaVrstaSimbola()) + "/" +
                                 std::to_string(b.DajVrstuSimbola()) +
                                 " symbolColour=" + std::to_string(b.DajJeLiSopstvenaBojaSimbola()) + "/" +
                                 std::to_string(b.DajSopstvenuBojuSimbola()) +
                                 " text=" + std::to_string(b.DajJeLiSopstvenaBojaTekstaKote()) + "/" +
                                 std::to_string(b.DajSopstvenuBojuTekstaKote());
                         });
        return r;
    };
    struct SKorak
    {
        const char* opis;
        std::function<void(CDialog&)> radi;
        int boja; // the colour the chooser answers, 0 none
    };
    const auto klik = [](int id) { return [id](CDialog& d) { Klik(d, id); }; };
    // Some boxes are worked by one click and by two. The boxes start mixed: one click leaves the
    // switch off and the second turns it on, so the two forms record different results.
    const SKorak koraci[] = {
        {"nothing", [](CDialog&) {}, 0},
        {"thickness item 3", [](CDialog& d) { uit::SelectItem(::GetDlgItem(d.m_hWnd, Dlg::kDebljina), 3); },
         0},
        {"click rounded", klik(Dlg::kZaobljen), 0},
        {"click own colour", klik(Dlg::kSopstvenaBoja), 0},
        {"click own colour twice",
         [](CDialog& d)
         {
             Klik(d, Dlg::kSopstvenaBoja);
             Klik(d, Dlg::kSopstvenaBoja);
         },
         0},
        {"own colour on, colour 2",
         [](CDialog& d)
         {
             // The first click takes the switch from mixed to off and the second turns it on. The
             // colour button needs that before it can open the chooser.
             Klik(d, Dlg::kSopstvenaBoja);
             Klik(d, Dlg::kSopstvenaBoja);
             Klik(d, Dlg::kBoja);
         },
         2},
        {"click number colour", klik(1199), 0},
        {"click symbol kind", klik(1201), 0},
        {"click symbol colour", klik(1203), 0},
        {"click text colour", klik(1205), 0},
        {"click text colour twice",
         [](CDialog& d)
         {
             Klik(d, 1205);
             Klik(d, 1205);
         },
         0},
        {"text colour on, colour 9",
         [](CDialog& d)
         {
             Klik(d, 1205);
             Klik(d, 1205);
             Klik(d, 1206);
         },
         9},
        {"multiplier 3", [](CDialog& d) { uit::ReplaceText(::GetDlgItem(d.m_hWnd, Dlg::kKoef), L"3"); }, 0},
    };
    std::string zapis;
    for (const SKorak& k : koraci)
    {
        // Starts each step on new bars, so the record shows the effect of one control and nothing
        // left over from the step before.
        TearDown();
        SetUp();
        OCArray<CId> ids;
        for (const SBar& b : bars)
        {
            auto* s = new CSipka;
            s->SetPrikazSaDebljinom(b.debljina);
            s->SetPrikazZaobljen(b.zaobljen);
            s->SetSopstvenaBoja(b.boja);
            s->SetKoefVelKote(b.koef);
            // Switches and colours are set apart from each other, so a group that is off still
            // holds its own value, such as colour 2 under switch 0 on the second bar. The record
            // shows whether that value survives.
            s->PostaviJeLiSopstvenaBojaRBRPoz(b.rbr);
            s->PostaviSopstvenuBojuRBRPoz(b.bojaRBR);
            s->PostaviJeLiSopstvenaVrstaSimbola(b.simbol);
            s->PostaviVrstuSimbola(b.vrsta);
            s->PostaviJeLiSopstvenaBojaSimbola(b.simbolBoja);
            s->PostaviSopstvenuBojuSimbola(b.bojaSimbola);
            s->PostaviJeLiSopstvenaBojaTekstaKote(b.tekst);
            s->PostaviSopstvenuBojuTekstaKote(b.bojaTeksta);
            ids.Add(U(m_poli, 0, s));
        }
        const bool odgovor = NaSelekciji(
            ids,
            [&](CDialog& d)
            {
                k.radi(d);
                Klik(d, IDOK);
            },
            nullptr,
            [&](uit::Driver& d)
            {
                // Queued just for the steps that open the chooser. An answer that is not used
                // would stay in the queue and fail the check in Radi.
                if (k.boja) d.ExpectColorIndex(k.boja);
            });
        // The answer is recorded with both bars, so the record also tells which steps the dialog
        // counts as a change.
        zapis += std::string("== ") + k.opis + ": answer " + std::to_string(odgovor) + "\n";
        for (int i = 0; i < ids.GetSize(); ++i)
            zapis += "  " + opis(ids[i]) + "\n";
    }
    // The text of all steps is checked as a whole against this sample, so a new step or a change
    // in the wording above needs the sample to change with it.
    uzorak::Proveri("command/formworks/tests/uzorci/DlgPrikazEntitetaJednaKontrola.txt", zapis);
}

// The whole dialog worked control by control from another dialog and on a selection, ended with
// OK: every control, the values and masks the dialog holds, and the set or the drawing after.
class DlgPrikazEntitetaStanjeTest : public DlgPrikazEntitetaTest
{
protected:
    // Writes the whole set, including fields outside its mask, with a switch and its value joined
    // by a slash. Values that are not set appear as they are stored.
    static std::string Opis(const P& p)
    {
        char b[32];
        std::snprintf(b, sizeof b, "%.6g", p.m_dKoefVelKote);
        return "set kind=" + std::to_string((int)p.DajVrstuPodesavanja()) +
               " has=" + std::to_string(p.m_nImaPodatke) +
               " thickness=" + std::to_string(p.m_nPrikazSaDebljinom) +
               " rounded=" + std::to_string(p.m_bPrikazZaobljen) + " full=" + std::to_string(p.m_bPunPrikaz) +
               " bending=" + std::to_string(p.m_bPravaGeometrijaReprezenta) +
               " ownColour=" + std::to_string(p.m_bFarbajSopstvenomBojom) + "/" +
               std::to_string(p.m_nSopstvenaBoja) + " k=" + b + " frame=" + std::to_string(p.m_bCrtajOkvir) +
               " sparse=" + std::to_string(p.m_bRetko) +
               " number=" + std::to_string(p.m_bSopstvenaBojaRBRPoz) + "/" +
               std::to_string(p.m_nSopstvenaBojaRBRPoz) +
               " symbol=" + std::to_string(p.m_bSopstvenaVrstaSimbola) + "/" +
               std::to_string(p.m_nVrstaSimbola) +
               " symbolColour=" + std::to_string(p.m_bSopstvenaBojaSimbola) + "/" +
               std::to_string(p.m_nSopstvenaBojaSimbola) +
               " text=" + std::to_string(p.m_bSopstvenaBojaTekstaKote) + "/" +
               std::to_string(p.m_nSopstvenaBojaTekstaKote) + "\n";
    }
    // Writes what the dialog object holds, beside what its controls show: the kind, the masks for
    // showing and for writing, the values in m_v and the names of the configurations for this
    // kind. Those of other kinds are just counted.
    static std::string Clanovi(Dlg& d)
    {
        const SVrednostiPrikaza& v = d.m_v;
        char b[32];
        std::snprintf(b, sizeof b, "%.6g", v.koef);
        std::string s = "kind=" + std::to_string(d.m_nVrsta) + " shown=" + std::to_string(d.m_nMaskaPrikaza) +
                        " written=" + std::to_string(d.m_nMaskaUpisa) +
                        " series=" + std::to_string(d.m_bSerija) +
                        " mixedThickness=" + std::to_string(d.m_bDebljinaMesovita) + "\n";
        s += "values thickness=" + std::to_string(v.debljina) + " rounded=" + std::to_string(v.zaobljen) +
             " full=" + std::to_string(v.pun) + " bending=" + std::to_string(v.savijanje) +
             " own=" + std::to_string(v.sopstvenaBoja) + "/" + std::to_string(v.boja) + " k=" + b +
             " frame=" + std::to_string(v.okvir) + " sparse=" + std::to_string(v.retko) +
             " number=" + std::to_string(v.rbr) + "/" + std::to_string(v.bojaRBR) +
             " symbol=" + std::to_string(v.simbol) + "/" + std::to_string(v.vrstaSimbola) +
             " symbolColour=" + std::to_string(v.simbolBoja) + "/" + std::to_string(v.bojaSimbola) +
             " text=" + std::to_string(v.tekstKote) + "/" + std::to_string(v.bojaTekstaKote) + "\n";
        s += "configurations";
        for (int i = 0; i < d.m_konfiguracije.GetSize(); ++i)
            s += " " + uzorak::Utf8(d.m_konfiguracije[i].DajNaziv().GetString());
        s += "; others " + std::to_string(d.m_ostale.GetSize()) + "\n";
        return s;
    }
    // Works the dialog through the shared exercise, then through saving, picking and deleting a
    // configuration, and returns the record of both parts. The dialog is left open, and the caller
    // clicks OK.
    static std::string Isprobaj(CDialog& dijalog)
    {
        auto& d = static_cast<Dlg&>(dijalog);
        stanje::SOpcije o;
        o.dugmad = {Dlg::kIskljuciSve};
        // The typed multipliers cover the lower limit and a plain value inside the range, and 0,
        // 1000.5 and -3, which lie outside 0.001 to 1000.
        o.unosi = {L"0", L"0.001", L"2.5", L"1000.5", L"-3"};
        // Adds the held values to the record of the controls. The dialog is captured by reference,
        // which holds because the record is finished while the dialog is still open.
        o.dodatno = [&d] { return Clanovi(d); };
        std::string zapis = stanje::Isprobaj(d.m_hWnd, o);
        // A configuration saved under a name and picked back.
        stanje::Koraci korak(d.m_hWnd, o);
        // Opens the name dialog if the values can be saved at this point, and the caller must then
        // have queued a name. The bar test queues one; the series test queues nothing.
        Klik(d, Dlg::kSnimi);
        korak("click save");
        uit::SelectItem(::GetDlgItem(d.m_hWnd, Dlg::kKonfiguracije), 0);
        korak("pick configuration item 0");
        // Delete is enabled while a configuration is selected. Where nothing could be saved the
        // click is left out, so no question opens that the caller did not queue.
        if (::IsWindowEnabled(::GetDlgItem(d.m_hWnd, Dlg::kBrisi)))
        {
            Klik(d, Dlg::kBrisi);
            korak("click delete, answered Yes");
        }
        return zapis + korak.Zapis();
    }
    // The lines of the drawing's text that differ.
    static std::vector<std::string> Redovi(const std::string& tekst)
    {
        // Returns all lines of the text in order; the comparison is made by the caller.
        std::vector<std::string> r;
        std::istringstream s(tekst);
        for (std::string red; std::getline(s, red);)
            r.push_back(red);
        return r;
    }
};

TEST_F(DlgPrikazEntitetaStanjeTest, FromADialogOnABarSetEveryControlWorkedInTurn)
{
    P p = SkupSipke();
    std::vector<std::pair<CString, CString>> poruke;
    // Taken before the dialog opens, because OK rewrites the same set. The line after it in the
    // record then shows what changed.
    std::string zapis = "before " + Opis(p);
    const bool odgovor = IzDijaloga(
        p, P::evpSipka,
        [&](CDialog& d)
        {
            zapis += Isprobaj(d);
            Klik(d, IDOK);
        },
        [&](uit::Driver& d)
        {
            // One name and one message are enough. The folder starts empty, so saving Moja has
            // nothing to replace, and the message is the question before deleting, answered with
            // Yes.
            OcekujNaziv(d, L"Moja");
            OcekujPoruku(d, poruke, kDa);
        });
    zapis += "answer " + std::to_string(odgovor) + "\nafter " + Opis(p);
    // The texts of the message boxes were collected during the run and are added at the end,
    // caption first.
    for (const auto& [poruka, naslov] : poruke)
        zapis += "message \"" + uzorak::Utf8(naslov.GetString()) + "\": " + uzorak::Utf8(poruka.GetString()) +
                 "\n";
    uzorak::Proveri("command/formworks/tests/uzorci/DlgPrikazEntitetaSipka.txt", zapis);
}

TEST_F(DlgPrikazEntitetaStanjeTest, OnASelectionOfTwoSeriesEveryControlWorkedInTurn)
{
    // These two series are not in the selection. They are in the drawing so that a change made
    // outside the selection would appear among the differing lines.
    SerijaUOsnovi(1, 0, 1);
    SerijaUOsnovi(0, 1, 0);
    // The first series shows full display without bending, the second sparse display with bending,
    // so all three boxes open mixed.
    const CId a = SerijaUOsnovi(1, 0, 0);
    const CId b = SerijaUOsnovi(0, 1, 1);
    const std::vector<std::string> pre = Redovi(Tekst(m_db));
    std::string zapis;
    const bool odgovor = NaSelekciji(
        Lista({a, b}),
        [&](CDialog& d)
        {
            zapis += Isprobaj(d);
            Klik(d, IDOK);
        },
        nullptr);
    // The DXF values OK changed, each after its group code.
    const std::vector<std::string> posle = Redovi(Tekst(m_db));
    // The line counts are recorded because the comparison below goes line by line and stops at the
    // shorter text. Equal counts tell that nothing was added or removed.
    zapis += "answer " + std::to_string(odgovor) + "\ndrawing after, lines " + std::to_string(pre.size()) +
             " -> " + std::to_string(posle.size()) + "\n";
    // Starts at 1 because the line before a changed value is read as its group code; in DXF text a
    // code line comes before each value line.
    for (size_t i = 1; i < std::min(pre.size(), posle.size()); ++i)
        if (pre[i] != posle[i]) zapis += "  code " + posle[i - 1] + ": " + pre[i] + " -> " + posle[i] + "\n";
    uzorak::Proveri("command/formworks/tests/uzorci/DlgPrikazEntitetaSerije.txt", zapis);
}

} // namespace DlgPrikazEntitetaTests
