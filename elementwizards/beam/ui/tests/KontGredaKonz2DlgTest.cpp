// The cantilever page of the beam: captions and preview by the side, the bar groups over the
// drawing's standard, the section switches, the top-zone check of "Napred", the lengths
// measured in the drawing and the edits that the record refuses.
#include "elementwizards/beam/ui/tests/StraniceFixture.h"
#include "testkit/SnimakProzora.h"
#include "ui/Paint.h"

#include <filesystem>

namespace KontGredaKonz2DlgTests
{
namespace
{
using Dlg = CKontGredaKonz2Dlg;

// Opens the cantilever page modally on a record kept in the fixture's in-memory set and checks the
// controls and the record side by side. Each test fills the record through Greda() before it
// builds the dialog, because the page takes its starting state from there, and then hands Pokreni
// a lambda that acts as the user. The lambda has to end with a click that closes the page, or
// DoModal would not return. Accepted edits reach the record while the page is still open, and
// closing with IDCANCEL does not take them back, so later rounds have to reset what earlier ones
// changed.
class KontGredaKonz2DlgTest : public StraniceFixture
{
protected:
    void SetUp() override
    {
        // A fatal assertion returns only from the function it stands in, so the wrapper is what
        // stops this SetUp when the base one fails, before Greda() would use sets that were not
        // created.
        ASSERT_NO_FATAL_FAILURE(StraniceFixture::SetUp());
        // Besides the standard's grades: S2 with Ø10 and Ø12, S3 with Ø7 only.
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        // p is a local object, so the added grades reach the drawing through SetPropis below,
        // while the document is still open for writing.
        CPropis p = d->GetPropis();
        // The item names differ from the plain ones on purpose: 0.012 is "A12" here and "12" in
        // B500B, so a page that matched by name instead of diameter would not find it.
        CCelikItem s2(L"S2", 400, 0, L"U"), s3(L"S3", 400, 0, L"U");
        s2.m_oaiArr.Add(COblikovanjeArmatureItem(L"A10", 0.010, 0.6));
        s2.m_oaiArr.Add(COblikovanjeArmatureItem(L"A12", 0.012, 0.9));
        s3.m_oaiArr.Add(COblikovanjeArmatureItem(L"7", 0.007, 0.3));
        p.m_celikItemArr.Add(s2);
        p.m_celikItemArr.Add(s3);
        d->SetPropis(p);
        mgr.closeobj(d);
        // Both sides are switched on so that a test can open either one. The two top bars matter
        // as well: with none, the page disables the section switch and "Napred" is refused.
        Greda().m_bLevaKonzola = Greda().m_bDesnaKonzola = 1;
        for (CKonzolaGrede* k : {&Greda().m_LevaKonzola, &Greda().m_DesnaKonzola})
        {
            k->m_dDuzina = 2;
            k->m_nBrojGornja = 2;
        }
    }
    // The result doubles as the index in the page's grade lists, so those lists have to keep the
    // order of the standard's grades.
    int IndeksCelika(const wchar_t* naziv) { return Propis().GetCelikIndex(naziv); }
    // The pixels of the window, as last painted, that differ from its corner.
    static int Nacrtano(HWND prozor)
    {
        const SnimakProzora slika(prozor);
        RECT r;
        ::GetClientRect(prozor, &r);
        // The corner pixel stands for the background, so nothing may be drawn there. Two different
        // pictures can give the same count: a changed count proves a repaint, an equal one proves
        // nothing.
        int n = 0;
        for (int y = 0; y < r.bottom; ++y)
            for (int x = 0; x < r.right; ++x)
                n += slika(x, y) != slika(0, 0);
        return n;
    }
};

TEST_F(KontGredaKonz2DlgTest, CaptionPreviewAndSupportBarsFollowTheSide)
{
    struct Slucaj
    {
        // 1 opens the left cantilever and 0 the right one, both in DajKonzolu and in the dialog's
        // constructor.
        int leva;
        const wchar_t* naslov;
        int vrsta;
        // Bar counts for the left end of the first span and the right end of the last one. Each
        // case has bars at one end only, so a page that looked at the wrong end would fail.
        int levo, desno;
        // Expected for both the enabled state and the tick of the switch. In the first case the
        // left cantilever meets 0 bars, so it is false although the other end has 2.
        bool kodOslonca;
    };
    // The left cantilever hangs at the first span's left bars, the right one at the last
    // span's right bars.
    const Slucaj slucajevi[] = {
        {1, L"Podaci za konzolu sa leve strane", CEditWithGCKontGreda::evpLevaKonzola, 0, 2, false},
        {1, L"Podaci za konzolu sa leve strane", CEditWithGCKontGreda::evpLevaKonzola, 2, 0, true},
        {0, L"Podaci za konzolu sa desne strane", CEditWithGCKontGreda::evpDesnaKonzola, 0, 2, true},
        {0, L"Podaci za konzolu sa desne strane", CEditWithGCKontGreda::evpDesnaKonzola, 2, 0, false},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.leva << " " << s.levo << " " << s.desno);
        Greda().DajPolje(0).m_nBrojLevo = s.levo;
        Greda().DajPolje(2).m_nBrojDesno = s.desno;
        CKonzolaGrede& k = Greda().DajKonzolu(s.leva);
        // Set in every case, so that a page without bars at its support must clear the flag and
        // not merely grey the box.
        k.m_bPresekKodOslonca = 1;
        k.m_strCelikDonja = L"Nepoznat";
        Dlg dlg(m_skupovi.get(), s.leva);
        // Checked before the page is shown: the kind of preview is settled in the constructor.
        EXPECT_EQ(dlg.m_pregled.DajVrstuPrikaza(), s.vrsta);
        Pokreni<Dlg>(dlg,
                     [&](Dlg& d)
                     {
                         CString naslov;
                         d.GetWindowText(naslov);
                         EXPECT_EQ(std::wstring(naslov.GetString()),
                                   std::wstring(s.naslov) + L" (" + Propis().GetNaziv().GetString() + L")");
                         EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(CStranicaKontGrede::kNapred));
                         EXPECT_EQ(Tekst(d, Dlg::kZnakGornja), L"X    \u00D8");
                         EXPECT_EQ(Tekst(d, Dlg::kZnakUzengije), L"\u00D8");
                         EXPECT_FALSE(::IsWindowVisible(d.GetDlgItem(Dlg::kMeriRazmak)->m_hWnd));
                         EXPECT_EQ(Omogucen(d, Dlg::kPresekKodOslonca), s.kodOslonca);
                         EXPECT_EQ(Cekiran(d, Dlg::kPresekKodOslonca), s.kodOslonca);
                         Klik(d, IDCANCEL);
                     });
        // The corrections stay in the record even though the page was closed with IDCANCEL.
        EXPECT_EQ(k.m_bPresekKodOslonca, s.kodOslonca ? 1 : 0);
        // A grade the standard lacks becomes its first one.
        EXPECT_EQ(k.m_strCelikDonja, Propis().m_celikItemArr[0].GetNaziv());
    }
}

TEST_F(KontGredaKonz2DlgTest, AnotherGradeKeepsAnEqualDiameterElseTakesItsFirst)
{
    struct Slucaj
    {
        const wchar_t* celik;
        const wchar_t* oblArm;
    };
    // From 12 mm, S2 offers an equal diameter in its second item, so "A12" is chosen over the
    // first, "A10". S3 has only 7 mm, so its first item is taken.
    const Slucaj slucajevi[] = {{L"S2", L"A12"}, {L"S3", L"7"}};
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.celik);
        // The previous round left its grade in the record, so the start has to be set again.
        Greda().m_LevaKonzola.m_strCelikGornja = L"B500B";
        Greda().m_LevaKonzola.m_strOblArmGornja = L"12";
        Dlg dlg(m_skupovi.get(), 1);
        Pokreni<Dlg>(dlg,
                     [&](Dlg& d)
                     {
                         Izaberi(d, Dlg::kCelikGornja, IndeksCelika(s.celik));
                         EXPECT_EQ(IzabranTekst(d, Dlg::kOblArmGornja), s.oblArm);
                         Klik(d, IDCANCEL);
                     });
        EXPECT_EQ(Greda().m_LevaKonzola.m_strCelikGornja, CString(s.celik));
        EXPECT_EQ(Greda().m_LevaKonzola.m_strOblArmGornja, CString(s.oblArm));
    }
    // A diameter picked in the list is the one a later grade change keeps.
    Greda().m_LevaKonzola.m_strCelikUzengije = L"S2";
    Greda().m_LevaKonzola.m_strOblArmUzengije = L"A12";
    Dlg dlg(m_skupovi.get(), 1);
    Pokreni<Dlg>(dlg,
                 [&](Dlg& d)
                 {
                     // Item 0 of S2 is A10, so the choice moves from 12 mm to 10 mm. The next
                     // grade must then give "10"; a page still remembering the loaded diameter
                     // would give "12".
                     Izaberi(d, Dlg::kOblArmUzengije, 0);
                     EXPECT_EQ(Greda().m_LevaKonzola.m_strOblArmUzengije, CString(L"A10"));
                     Izaberi(d, Dlg::kCelikUzengije, IndeksCelika(L"B500B"));
                     EXPECT_EQ(IzabranTekst(d, Dlg::kOblArmUzengije), L"10");
                     Klik(d, IDCANCEL);
                 });
}

TEST_F(KontGredaKonz2DlgTest, TopBarsDriveTheSectionAndTheCheckOfNapred)
{
    // With no bars from the first span at this support, the cantilever's own count is the one
    // top-bar number that changes in the test.
    Greda().DajPolje(0).m_nBrojLevo = 0;
    Greda().m_LevaKonzola.m_bPresek = 1;
    Dlg dlg(m_skupovi.get(), 1);
    Pokreni<Dlg>(dlg,
                 [&](Dlg& d)
                 {
                     EXPECT_TRUE(Cekiran(d, Dlg::kPresek));
                     // The last argument only names a control to receive the focus; the new count
                     // takes effect when the edit loses it.
                     Kucaj(d, Dlg::kBrojGornja, L"0", Dlg::kBrojDonja);
                     EXPECT_FALSE(Omogucen(d, Dlg::kPresek));
                     EXPECT_FALSE(Cekiran(d, Dlg::kPresek));
                     EXPECT_EQ(Greda().m_LevaKonzola.m_bPresek, 0);
                     {
                         // The box opens inside the click on "Napred", so its handler has to be
                         // registered first. This driver is separate from the one that runs the
                         // page.
                         ui::test::Driver poruka;
                         OcekujPoruku(poruka, L"Nema armature u gornjoj zoni konzole!", L"Greska");
                         Klik(d, CStranicaKontGrede::kNapred);
                         EXPECT_EQ(poruka.Pending(), 0u);
                     }
                     EXPECT_TRUE(::IsWindowVisible(d.m_hWnd));
                     Kucaj(d, Dlg::kBrojGornja, L"2", Dlg::kBrojDonja);
                     EXPECT_TRUE(Omogucen(d, Dlg::kPresek));
                     // Zero bars cleared the flag in the record, so bringing the bars back enables
                     // the switch but does not tick it again.
                     EXPECT_FALSE(Cekiran(d, Dlg::kPresek));
                     Klik(d, CStranicaKontGrede::kNapred);
                 });
    // 0 is the result of "Napred"; "Nazad" gives 2 and the measuring buttons 3 or more.
    EXPECT_EQ(dlg.m_nRezultat, 0);
    EXPECT_EQ(Greda().m_LevaKonzola.m_nBrojGornja, 2);
}

TEST_F(KontGredaKonz2DlgTest, AMeasuredLengthIsAppliedWhenTheSamePageComesBack)
{
    struct Slucaj
    {
        int dugme;
        double izmereno;
        // A pointer to a member of the base class lets one loop check length, width and height on
        // the cantilever.
        double CDeoGrede::*polje;
        double ocekivano;
    };
    // Drawing units of 0.01 m; 3 units is below the shortest cantilever.
    const Slucaj slucajevi[] = {
        {Dlg::kMeriDuzinu, 250, &CDeoGrede::m_dDuzina, 2.5},
        {Dlg::kMeriSirinu, 40, &CDeoGrede::m_dSirina, 0.4},
        {Dlg::kMeriVisinu, 60, &CDeoGrede::m_dVisina, 0.6},
        {Dlg::kMeriDuzinu, 3, &CDeoGrede::m_dDuzina, 2},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.dugme << " " << s.izmereno);
        // The starting values differ from the first three expected ones, 2 against 2.5 for the
        // length, so an ignored measurement would show. The fourth case expects the 2 to survive.
        Greda().m_LevaKonzola.m_dDuzina = 2;
        Greda().m_LevaKonzola.m_dSirina = 0.25;
        Greda().m_LevaKonzola.m_dVisina = 0.5;
        Dlg dlg(m_skupovi.get(), 1);
        // The measuring button closes the page so that the drawing is free for picking. The same
        // dlg object must be used again, since it remembers which dimension was asked for.
        const int kod = Pokreni<Dlg>(dlg, [&](Dlg& d) { Klik(d, s.dugme); });
        EXPECT_GE(kod, 3);
        // Plays the part of the caller, which supplies the length in drawing units between the two
        // showings: 250 * 0.01 gives 2.5 m.
        dlg.m_dIzmerenaDuzina = s.izmereno;
        Pokreni<Dlg>(dlg,
                     [&](Dlg& d)
                     {
                         EXPECT_NEAR(Greda().m_LevaKonzola.*s.polje, s.ocekivano, 1e-12);
                         Klik(d, IDCANCEL);
                     });
        // A cancelled measurement (result 1) applies nothing.
        dlg.m_dIzmerenaDuzina = 77;
        Pokreni<Dlg>(dlg, [&](Dlg& d) { Klik(d, IDCANCEL); });
        EXPECT_NEAR(Greda().m_LevaKonzola.*s.polje, s.ocekivano, 1e-12);
    }
}

TEST_F(KontGredaKonz2DlgTest, RefusedEditsShowTheStoredValueAndThePreviewFollows)
{
    CKonzolaGrede& k = Greda().m_LevaKonzola;
    k.m_dRazmakUzengija = 0.2;
    k.m_dRazmakProguscenja = 0.1;
    k.m_bProguscenje = 0;
    CSekundarnaGreda sg;
    // The beam sets the lower limits for the edits below: its far edge lies past 1.5 m and it is
    // 0.3 m high.
    sg.m_dPolozaj = 1.5;
    sg.m_dVisina = 0.3;
    k.m_arrSekundarneGrede.Add(sg);
    Dlg dlg(m_skupovi.get(), 1);
    Pokreni<Dlg>(dlg,
                 [&](Dlg& d)
                 {
                     const std::wstring duzina = Tekst(d, Dlg::kDuzina);
                     // Shorter than the far edge of the secondary beam: refused.
                     Kucaj(d, Dlg::kDuzina, L"100", Dlg::kBrojDonja);
                     EXPECT_DOUBLE_EQ(k.m_dDuzina, 2);
                     EXPECT_EQ(Tekst(d, Dlg::kDuzina), duzina);
                     // Lengths are typed in centimetres here, so this is 0.2 m, lower than the 0.3
                     // m secondary beam. The height was not touched before, hence the comparison
                     // with a default cantilever.
                     Kucaj(d, Dlg::kVisina, L"20", Dlg::kBrojDonja);
                     EXPECT_DOUBLE_EQ(k.m_dVisina, CKonzolaGrede().m_dVisina);
                     // An accepted value repaints the preview: the longer cantilever shows.
                     ui::test::Paint(d.m_pregled.m_hWnd);
                     // The explicit paint above gives a complete picture to count. There is none
                     // before the second count, so the accepted edit itself has to bring the
                     // preview up to date.
                     const int pre = Nacrtano(d.m_pregled.m_hWnd);
                     Kucaj(d, Dlg::kDuzina, L"300", Dlg::kBrojDonja);
                     EXPECT_DOUBLE_EQ(k.m_dDuzina, 3);
                     EXPECT_NE(Nacrtano(d.m_pregled.m_hWnd), pre);
                     EXPECT_FALSE(Omogucen(d, Dlg::kRazmakProguscenja));
                     Klik(d, Dlg::kProguscenje);
                     EXPECT_TRUE(Omogucen(d, Dlg::kRazmakProguscenja));
                     // Halving the stirrup spacing from 0.2 to 0.10 takes the dependent spacing
                     // from 0.1 to 0.05, in the record and in its edit.
                     Kucaj(d, Dlg::kRazmakUzengija, L"0.10", Dlg::kBrojDonja);
                     EXPECT_DOUBLE_EQ(k.m_dRazmakProguscenja, 0.05);
                     EXPECT_EQ(Tekst(d, Dlg::kRazmakProguscenja), L"0.05");
                     // Shape buttons: another one becomes the shape, the checked one stays.
                     Klik(d, Dlg::kOblik1 + 3);
                     EXPECT_EQ(k.m_nOblikUzengije, 3);
                     Klik(d, Dlg::kOblik1 + 3);
                     EXPECT_EQ(k.m_nOblikUzengije, 3);
                     EXPECT_TRUE(Cekiran(d, Dlg::kOblik1 + 3));
                     EXPECT_FALSE(Cekiran(d, Dlg::kOblik1));
                     ui::test::Paint(d.m_pregled.m_hWnd);
                     // The picture is written for viewing only; the test checks that it could be
                     // saved, not what it shows.
                     EXPECT_TRUE(ui::test::SavePng(
                         d.m_hWnd,
                         (std::filesystem::path(STV_BIN_DIR) / "elementwizards_greda_konzola.png").string()));
                     Klik(d, CStranicaKontGrede::kNazad);
                 });
    EXPECT_EQ(dlg.m_nRezultat, 2);
}
} // namespace
} // namespace KontGredaKonz2DlgTests
