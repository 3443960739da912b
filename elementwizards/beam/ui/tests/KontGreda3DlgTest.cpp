// The spans page of the beam: walking through the spans, the support numbers shared with the
// neighbour span, the six copies to all spans behind their question, the top-zone check of
// "Napred" and the span length that the record takes.
#include "elementwizards/beam/ui/tests/StraniceFixture.h"
#include "ui/Paint.h"

#include <filesystem>

namespace KontGreda3DlgTests
{
namespace
{
using Dlg = CKontGreda3Dlg;

// Runs against a beam of three spans set up by the base fixture. The tests reach the record
// through Greda() both before and after the page runs, so every edit is judged by what it left in
// the record, even when the page was closed with Cancel.
class KontGreda3DlgTest : public StraniceFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure inside a called function ends just that function, so the wrapper is what
        // stops this SetUp before it touches a beam that was not built.
        ASSERT_NO_FATAL_FAILURE(StraniceFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(PostaviJedinice(0.01, 0));
        for (int j = 0; j < 3; ++j)
        {
            CPoljeGrede& p = Greda().DajPolje(j);
            // Two top bars per span keep the top-zone check of Napred out of the way. The test of
            // that check takes them away again from the first span.
            p.m_nBrojGornja = 2;
            p.m_nBrojLevo = p.m_nBrojDesno = 2;
        }
    }
    static std::wstring Naslov(CDialog& d, int id) { return Tekst(d, id); }
    // Answers the question of a copy button: Yes (button 1) or No (button 2), checking its text.
    static void Odgovori(ui::test::Driver& driver, bool da, const std::wstring& tekst)
    {
        // The expectation has to be queued before the button is clicked, because the click does
        // not come back until the question is closed. The lambda captures by value since it runs
        // after Odgovori has returned and its parameters are gone.
        driver.ExpectDialog(CStavrixMessageBoxA::IDD,
                            [da, tekst](CDialog& d)
                            {
                                // The checks are EXPECT and not ASSERT: an ASSERT would leave the
                                // lambda before the click below and the question would stay open.
                                EXPECT_EQ(Tekst(d, 15002), tekst);
                                CString naslov;
                                d.GetWindowText(naslov);
                                EXPECT_EQ(std::wstring(naslov.GetString()), L"Upozorenje");
                                ui::test::Click(::GetDlgItem(d.m_hWnd, da ? IDOK : 15004));
                            });
    }
};

const std::wstring kPitanje =
    L"Podaci iz tekuceg polja bice dodeljeni svim ostalim poljima. Zelite li da nastavite ?";

TEST_F(KontGreda3DlgTest, NavigationCaptionAndEnablingFollowTheCurrentSpan)
{
    Dlg dlg(m_skupovi.get());
    Pokreni<Dlg>(
        dlg,
        [&](Dlg& d)
        {
            EXPECT_EQ(Naslov(d, Dlg::kTekucePolje), L"Tekuce polje: 1 / 3");
            EXPECT_FALSE(Omogucen(d, Dlg::kPrethodno));
            EXPECT_TRUE(Omogucen(d, Dlg::kSledece));
            Klik(d, Dlg::kSledece);
            EXPECT_EQ(Naslov(d, Dlg::kTekucePolje), L"Tekuce polje: 2 / 3");
            // The preview counts spans from 0 while the caption counts from 1, so caption 2 / 3
            // goes with index 1.
            EXPECT_EQ(d.m_pregled.DajTekuciDeo(), 1);
            EXPECT_TRUE(Omogucen(d, Dlg::kPrethodno));
            // An inner support keeps at least one bar: the edit stops at 1.
            Kucaj(d, Dlg::kBrojLevo, L"0", Dlg::kBrojDonja);
            // The typed 0 becomes 1, and the first span takes the corrected 1 for its right end as
            // well, because both ends describe the same support.
            EXPECT_EQ(Greda().DajPolje(1).m_nBrojLevo, 1);
            EXPECT_EQ(Greda().DajPolje(0).m_nBrojDesno, 1);
            Klik(d, Dlg::kSledece);
            EXPECT_EQ(Naslov(d, Dlg::kTekucePolje), L"Tekuce polje: 3 / 3");
            EXPECT_FALSE(Omogucen(d, Dlg::kSledece));
            // The click left the focus on the next button, which is disabled on the last span. The
            // focus must move on, since a disabled window receives no keyboard input.
            EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(Dlg::kPrethodno));
            // The beam's end support without a cantilever may carry none.
            Kucaj(d, Dlg::kBrojDesno, L"0", Dlg::kBrojDonja);
            EXPECT_EQ(Greda().DajPolje(2).m_nBrojDesno, 0);
            // With no bars left at the right support its section switch has nothing to act on and
            // is expected to be disabled.
            EXPECT_FALSE(Omogucen(d, Dlg::kPresekDesno));
            ui::test::Paint(d.m_pregled.m_hWnd);
            EXPECT_TRUE(ui::test::SavePng(
                d.m_hWnd, (std::filesystem::path(STV_BIN_DIR) / "elementwizards_greda_polja.png").string()));
            Klik(d, IDCANCEL);
        });

    Greda() = GredaFixture::Greda(1);
    // The assignment above replaced the whole beam, including the bars that SetUp gave it, so the
    // top bars are set again for the click on Napred at the end.
    Greda().DajPolje(0).m_nBrojGornja = 2;
    Dlg jedno(m_skupovi.get());
    Pokreni<Dlg>(jedno,
                 [&](Dlg& d)
                 {
                     EXPECT_EQ(Naslov(d, Dlg::kTekucePolje), L"Tekuce polje: 1 / 1");
                     // With a single span there is neither a neighbour to walk to nor another span
                     // to copy to, so both navigation buttons and all six copy buttons are
                     // disabled.
                     for (int id : {(int)Dlg::kPrethodno, (int)Dlg::kSledece, (int)Dlg::kKopirajGeometriju,
                                    (int)Dlg::kKopirajLevo, (int)Dlg::kKopirajGornju, (int)Dlg::kKopirajDesno,
                                    (int)Dlg::kKopirajDonju, (int)Dlg::kKopirajUzengije})
                         EXPECT_FALSE(Omogucen(d, id)) << id;
                     // Here the left support is an end support as well, so 0 is accepted as typed,
                     // unlike at the inner support above. Napred then still closes the page with
                     // result 0.
                     Kucaj(d, Dlg::kBrojLevo, L"0", Dlg::kBrojDonja);
                     EXPECT_EQ(Greda().DajPolje(0).m_nBrojLevo, 0);
                     Klik(d, CStranicaKontGrede::kNapred);
                 });
    EXPECT_EQ(jedno.m_nRezultat, 0);
}

TEST_F(KontGreda3DlgTest, ASupportNumberAlsoSetsTheSpanThatSharesTheSupport)
{
    // Marks the left support of the middle span with its own bar text, so that the comparison with
    // the first span's right end below shows the text travelling along with the number.
    Greda().DajPolje(1).m_strOblArmLevo = L"16";
    Dlg dlg(m_skupovi.get());
    Pokreni<Dlg>(dlg,
                 [&](Dlg& d)
                 {
                     // The middle span is the one that shares a support on both sides: its left
                     // edit must reach span index 0 and its right edit span index 2.
                     Klik(d, Dlg::kSledece);
                     Kucaj(d, Dlg::kBrojLevo, L"4", Dlg::kBrojDonja);
                     Kucaj(d, Dlg::kBrojDesno, L"5", Dlg::kBrojDonja);
                     Klik(d, IDCANCEL);
                 });
    const CPoljeGrede &p0 = Greda().DajPolje(0), &p1 = Greda().DajPolje(1), &p2 = Greda().DajPolje(2);
    EXPECT_EQ(p1.m_nBrojLevo, 4);
    EXPECT_EQ(p0.m_nBrojDesno, 4);
    // Typing a number carries the steel and the bar text of that support over too, so the two
    // descriptions of one support cannot drift apart.
    EXPECT_EQ(p0.m_strCelikDesno, p1.m_strCelikLevo);
    EXPECT_EQ(p0.m_strOblArmDesno, p1.m_strOblArmLevo);
    EXPECT_EQ(p2.m_nBrojLevo, 5);
    EXPECT_EQ(p2.m_strOblArmLevo, p1.m_strOblArmDesno);
}

TEST_F(KontGreda3DlgTest, EachCopyButtonAsksAndCopiesFromTheCurrentSpanOnlyOnYes)
{
    struct Slucaj
    {
        int dugme;
        bool da;
    };
    std::vector<Slucaj> slucajevi;
    // Six buttons with two answers each give twelve rounds.
    for (int dugme : {(int)Dlg::kKopirajGeometriju, (int)Dlg::kKopirajLevo, (int)Dlg::kKopirajGornju,
                      (int)Dlg::kKopirajDesno, (int)Dlg::kKopirajDonju, (int)Dlg::kKopirajUzengije})
        for (bool da : {true, false})
            slucajevi.push_back({dugme, da});
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.dugme << (s.da ? " yes" : " no"));
        Greda() = GredaFixture::Greda(3);
        // The reference is taken after the beam has been replaced, because each round assigns a
        // whole new beam and the spans belong to it.
        CPoljeGrede& t = Greda().DajPolje(1);
        t.m_dDuzina = 4, t.m_dVisina = 0.6, t.m_dSirina = 0.3, t.m_nOblikUzengije = 2;
        t.m_dSirinaLevogOslonca = 0.3, t.m_dSirinaDesnogOslonca = 0.4;
        // A support width is stored in both spans that meet there. The neighbours are given the
        // same 0.3 and 0.4 as the middle span, so the record is consistent before the copy.
        Greda().DajPolje(0).m_dSirinaDesnogOslonca = 0.3;
        Greda().DajPolje(2).m_dSirinaLevogOslonca = 0.4;
        t.m_nBrojLevo = 3, t.m_bPresekLevo = 1, t.m_nBrojGornja = 4, t.m_bPresekGornja = 1;
        t.m_nBrojDesno = 5, t.m_bPresekDesno = 0, t.m_nBrojDonja = 6;
        // The same holds for the bar numbers: 3 at the support between the first two spans, 5 at
        // the one between the last two.
        Greda().DajPolje(0).m_nBrojDesno = 3, Greda().DajPolje(2).m_nBrojLevo = 5;
        t.m_dRazmakUzengija = 0.2, t.m_bProguscenje = 1, t.m_dRazmakProguscenja = 0.1;
        OCArray<CSekundarnaGreda> sek;
        sek.Add(CSekundarnaGreda());
        t.m_arrSekundarneGrede = sek;
        // The snapshot is taken after all the set-up and before the page runs. The rounds answered
        // with No compare against it.
        const CWizardKontGreda pre = Greda();
        // Copying the geometry also changes support widths, so its question carries a second line
        // that the other five lack.
        const std::wstring pitanje = s.dugme == Dlg::kKopirajGeometriju
                                         ? kPitanje + L"\nOsloncima ce biti dodeljena sirina desnog oslonca."
                                         : kPitanje;
        Dlg dlg(m_skupovi.get());
        Pokreni<Dlg>(dlg,
                     [&](Dlg& d)
                     {
                         // Moves to the middle span, since the copy starts from the span on
                         // display. The targets then lie on both sides of the source.
                         Klik(d, Dlg::kSledece);
                         ui::test::Driver poruka;
                         Odgovori(poruka, s.da, pitanje);
                         Klik(d, s.dugme);
                         // Nothing pending means that the question really came up and was
                         // answered. Without this a button that never asks would pass the No
                         // rounds.
                         EXPECT_EQ(poruka.Pending(), 0u);
                         Klik(d, IDCANCEL);
                     });
        const CWizardKontGreda& g = Greda();
        // Index 1 is the source of the copy, so the targets are the first and the last span.
        for (int j : {0, 2})
        {
            SCOPED_TRACE(j);
            const CPoljeGrede &p = g.DajPolje(j), &p0 = pre.DajPolje(j);
            // A No is mapped to 0, which is none of the listed buttons, so it lands in the default
            // branch whichever button was clicked.
            switch (s.da ? s.dugme : 0)
            {
            case Dlg::kKopirajGeometriju:
                EXPECT_DOUBLE_EQ(p.m_dDuzina, 4);
                EXPECT_DOUBLE_EQ(p.m_dVisina, 0.6);
                EXPECT_DOUBLE_EQ(p.m_dSirina, 0.3);
                EXPECT_EQ(p.m_nOblikUzengije, 2);
                EXPECT_EQ(p.m_arrSekundarneGrede.GetSize(), 1);
                break;
            // The left support goes to both ends of every other span, not just to their left ends.
            // The 3 bars therefore show up as left and as right number, and the section switch
            // follows.
            case Dlg::kKopirajLevo:
                EXPECT_EQ(p.m_nBrojLevo, 3);
                EXPECT_EQ(p.m_nBrojDesno, 3);
                EXPECT_EQ(p.m_bPresekLevo, 1);
                EXPECT_EQ(p.m_bPresekDesno, 1);
                break;
            // The mirror case: the right support's 5 bars and its switched-off section end up at
            // both ends.
            case Dlg::kKopirajDesno:
                EXPECT_EQ(p.m_nBrojLevo, 5);
                EXPECT_EQ(p.m_nBrojDesno, 5);
                EXPECT_EQ(p.m_bPresekLevo, 0);
                break;
            case Dlg::kKopirajGornju:
                EXPECT_EQ(p.m_nBrojGornja, 4);
                EXPECT_EQ(p.m_bPresekGornja, 1);
                break;
            case Dlg::kKopirajDonju:
                EXPECT_EQ(p.m_nBrojDonja, 6);
                break;
            case Dlg::kKopirajUzengije:
                EXPECT_DOUBLE_EQ(p.m_dRazmakUzengija, 0.2);
                EXPECT_EQ(p.m_bProguscenje, 1);
                EXPECT_DOUBLE_EQ(p.m_dRazmakProguscenja, 0.1);
                break;
            default:
                // No: nothing changed.
                EXPECT_DOUBLE_EQ(p.m_dDuzina, p0.m_dDuzina);
                EXPECT_EQ(p.m_nBrojLevo, p0.m_nBrojLevo);
                EXPECT_EQ(p.m_nBrojDesno, p0.m_nBrojDesno);
                EXPECT_EQ(p.m_nBrojGornja, p0.m_nBrojGornja);
                EXPECT_EQ(p.m_nBrojDonja, p0.m_nBrojDonja);
                EXPECT_DOUBLE_EQ(p.m_dRazmakUzengija, p0.m_dRazmakUzengija);
                EXPECT_DOUBLE_EQ(p.m_dSirinaLevogOslonca, p0.m_dSirinaLevogOslonca);
                EXPECT_EQ(p.m_arrSekundarneGrede.GetSize(), 0);
                break;
            }
        }
        if (s.da && s.dugme == Dlg::kKopirajGeometriju)
        {
            // Every support 0.4 except the one between spans 1 and 2.
            EXPECT_DOUBLE_EQ(g.DajPolje(0).m_dSirinaLevogOslonca, 0.4);
            // This support is the left one of the source span, which keeps its own 0.3. Both spans
            // that meet there must still agree on it, while the other three supports take the
            // source's right width of 0.4.
            EXPECT_DOUBLE_EQ(g.DajPolje(0).m_dSirinaDesnogOslonca, 0.3);
            EXPECT_DOUBLE_EQ(g.DajPolje(1).m_dSirinaLevogOslonca, 0.3);
            EXPECT_DOUBLE_EQ(g.DajPolje(1).m_dSirinaDesnogOslonca, 0.4);
            EXPECT_DOUBLE_EQ(g.DajPolje(2).m_dSirinaLevogOslonca, 0.4);
            EXPECT_DOUBLE_EQ(g.DajPolje(2).m_dSirinaDesnogOslonca, 0.4);
        }
    }
}

TEST_F(KontGreda3DlgTest, CopiedSecondaryBeamsThatDoNotFitASpanLeaveItsOwnAndAreReported)
{
    // Span 2 has a beam close to its left support; the copied geometry widens span 1's left
    // support so that the beam would start inside it.
    CPoljeGrede& t = Greda().DajPolje(1);
    t.m_dSirinaLevogOslonca = 0.25, t.m_dSirinaDesnogOslonca = 1.0;
    Greda().DajPolje(0).m_dSirinaDesnogOslonca = 0.25;
    Greda().DajPolje(2).m_dSirinaLevogOslonca = 1.0;
    CSekundarnaGreda b;
    b.m_dSirina = 0.1, b.m_dPolozaj = 0.3;
    OCArray<CSekundarnaGreda> sek;
    sek.Add(b);
    t.m_arrSekundarneGrede = sek;
    // The first span gets a beam of its own at 2.5, far from the copied position of 0.3, so the
    // checks at the end can tell whether it was kept or overwritten.
    CSekundarnaGreda vlastita;
    vlastita.m_dPolozaj = 2.5;
    OCArray<CSekundarnaGreda> vlastite;
    vlastite.Add(vlastita);
    Greda().DajPolje(0).m_arrSekundarneGrede = vlastite;
    Dlg dlg(m_skupovi.get());
    Pokreni<Dlg>(dlg,
                 [&](Dlg& d)
                 {
                     Klik(d, Dlg::kSledece);
                     ui::test::Driver poruka;
                     Odgovori(poruka, true,
                              kPitanje + L"\nOsloncima ce biti dodeljena sirina desnog oslonca.");
                     // Expected as the second dialog, after the question has been answered with
                     // Yes. The message lists spans counted from 1, so indices 0 and 2 appear as 1
                     // and 3.
                     poruka.ExpectDialog(CStavrixMessageBoxA::IDD,
                                         [](CDialog& m)
                                         {
                                             EXPECT_EQ(Tekst(m, 15002),
                                                       L"Sekundarne grede nisu dodeljene poljima: 1, 3");
                                             ui::test::Click(::GetDlgItem(m.m_hWnd, IDOK));
                                         });
                     Klik(d, Dlg::kKopirajGeometriju);
                     EXPECT_EQ(poruka.Pending(), 0u);
                     Klik(d, IDCANCEL);
                 });
    // The size is asserted first because the next line indexes into the array.
    ASSERT_EQ(Greda().DajPolje(0).m_arrSekundarneGrede.GetSize(), 1);
    EXPECT_DOUBLE_EQ(Greda().DajPolje(0).m_arrSekundarneGrede[0].m_dPolozaj, 2.5);
    // The last span had no secondary beams, and keeping its own means that it stays empty.
    EXPECT_EQ(Greda().DajPolje(2).m_arrSekundarneGrede.GetSize(), 0);
    // The refusal concerns the secondary beams alone. The support widths are copied all the same,
    // here the right width of 1.0 to the beam's left end.
    EXPECT_DOUBLE_EQ(Greda().DajPolje(0).m_dSirinaLevogOslonca, 1.0);
}

TEST_F(KontGreda3DlgTest, NapredStaysOnTheTopZoneCheck)
{
    Greda().DajPolje(0).m_nBrojGornja = 0;
    // The left support is emptied together with the top zone. Typing 2 top bars later is enough to
    // pass although this 0 remains.
    Greda().DajPolje(0).m_nBrojLevo = 0;
    Dlg dlg(m_skupovi.get());
    Pokreni<Dlg>(dlg,
                 [&](Dlg& d)
                 {
                     {
                         ui::test::Driver poruka;
                         // The inner block ends the driver's life once the message has been dealt
                         // with, before the page is used further.
                         OcekujPoruku(poruka, L"Gornja zona", L"Greska");
                         Klik(d, CStranicaKontGrede::kNapred);
                         EXPECT_EQ(poruka.Pending(), 0u);
                     }
                     // The page must still be open after the message, otherwise the correction
                     // typed next would have no control to go to.
                     EXPECT_TRUE(::IsWindowVisible(d.m_hWnd));
                     Kucaj(d, Dlg::kBrojGornja, L"2", Dlg::kBrojDonja);
                     Klik(d, CStranicaKontGrede::kNapred);
                 });
    EXPECT_EQ(dlg.m_nRezultat, 0);
}

TEST_F(KontGreda3DlgTest, TheSpanLengthEditTakesWhatTheRecordTakes)
{
    // A 25 m span measured in the drawing (units of 0.01 m) survives entering and leaving the edit.
    Dlg dlg(m_skupovi.get());
    // The measure button closes the page with its own result code, and the length is taken outside
    // the page. The same dialog object is then run again, so it must keep that code and receive
    // the length in between.
    EXPECT_EQ(Pokreni<Dlg>(dlg, [&](Dlg& d) { Klik(d, Dlg::kMeriDuzinu); }), Dlg::erMeriDuzinu);
    // In drawing units: 2500 times 0.01 m gives the 25 m expected on re-entry.
    dlg.m_dIzmerenaDuzina = 2500;
    struct Slucaj
    {
        const wchar_t* tekst;
        double duzina;
    };
    // Typed values beyond the record's range stop at its ends.
    const Slucaj slucajevi[] = {{L"49.99", 49.99}, {L"50.01", 50}, {L"0.06", 0.06},
                                {L"0.04", 0.05},   {L"50", 50},    {L"0.05", 0.05}};
    Pokreni<Dlg>(dlg,
                 [&](Dlg& d)
                 {
                     EXPECT_DOUBLE_EQ(Greda().DajPolje(0).m_dDuzina, 25);
                     // Enters the edit and leaves it without typing. Leaving reads the text back,
                     // so the shown text must give 25 again.
                     ui::test::Focus(d.GetDlgItem(Dlg::kDuzina)->m_hWnd);
                     ui::test::Focus(d.GetDlgItem(Dlg::kBrojDonja)->m_hWnd);
                     EXPECT_DOUBLE_EQ(Greda().DajPolje(0).m_dDuzina, 25);
                     for (const Slucaj& s : slucajevi)
                     {
                         // The wide text is narrowed character by character, which loses nothing
                         // for digits and a point.
                         SCOPED_TRACE(testing::Message() << std::string(s.tekst, s.tekst + wcslen(s.tekst)));
                         Kucaj(d, Dlg::kDuzina, s.tekst, Dlg::kBrojDonja);
                         EXPECT_NEAR(Greda().DajPolje(0).m_dDuzina, s.duzina, 1e-9);
                     }
                     Klik(d, IDCANCEL);
                 });
}

} // namespace
} // namespace KontGreda3DlgTests
