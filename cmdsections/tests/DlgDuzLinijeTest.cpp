// The along-a-line dialog run headless on position 1 (12 mm at 0.01 m per unit) with a line of
// its own: the record a new line gives, the first look, the segment values of a straight line and
// of a circle, the edits of each mode, the offsets, the segment picked in the preview, the
// preview's drawing and what OK and Cancel leave.
#include "cmdsections/DlgDuzLinije.h"
#include "uicontrols/ButtonST.h"
#include "entitystore/Sipka.h"
#include "cmdsections/tests/PresekFixture.h"
#include "cmdsections/tests/StiloviPreseka.h"
#include "coresvc/Translator.h"
#include "entitystore/BazaKomentara.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfxcontext/CmndBar.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfx/Gdi.h"
#include "ui/CClientDC.h"
#include "settings/EntityDrawSettings.h"
#include "testkit/CmndPreview.h"
#include "testkit/VozacDijaloga.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"
#include "ZapisPreseka.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"
#include "ui/TestDriver.h"

#include "testkit/IkoneDugmadi.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace DlgDuzLinijeTests
{
namespace
{
namespace uit = ui::test;
using namespace vozacdijaloga;
typedef CDlgDuzLinije Dlg;
typedef CLinijaPoprecnogPreseka L;

// Its address alone is used, as the instance handle that SetUp gives to RegistrujResurse.
int gModul = 0;

// The preview's graphic context and scale, reached through member pointers its own class hands out.
struct SKontekst : CEditWithCmndGCDuzLinije
{
    static CCmndGfxContext* Daj(CEditWithCmndGCDuzLinije& p)
    {
        // Naming the member through the derived class passes the access check, while the pointer's
        // type stays that of the base that declares it. It can therefore be called on a preview
        // that is not an SKontekst, with no cast.
        CCmndGfxContext* (CEditWithCmndGC::*f)() = &SKontekst::GetGC;
        return (p.*f)();
    }
    // The caret of the preview's command line steady: its blink on the bar's timer changes the
    // picture between two looks taken a tick apart.
    static void BezTreptanja(CEditWithCmndGCDuzLinije& p)
    {
        CCmndBar* (CEditWithCmndGC::*f)() const = &SKontekst::GetCmndBar;
        (p.*f)()->SetCursor(0, 0);
    }
    static CCmndBar* Traka(CEditWithCmndGCDuzLinije& p)
    {
        CCmndBar* (CEditWithCmndGC::*f)() const = &SKontekst::GetCmndBar;
        return (p.*f)();
    }
    // The output calls of one drawing pass of the preview.
    static std::vector<gfx::SOutputCall> Pozivi(CEditWithCmndGCDuzLinije& p)
    {
        // The drawing is handed over as a function, so that the pass can be recorded while it runs
        // on the preview's own context and at its own scale.
        return cmnd_preview::OutputCallsOfPass(
            *Daj(p), p, [&] { p.Draw(); }, (p.*&SKontekst::GetRazmera)());
    }
};

CGeometrijaSipke Otvorena(std::initializer_list<CTacka> t)
{
    // The points are taken in the given order, and that order numbers the segments: the first two
    // points make segment 0.
    return CGeometrijaSipke(Poli(t));
}

// The closed rectangle of four segments, 100 x 50, from the origin.
CGeometrijaSipke Pravougaonik()
{
    // The sides count from the origin: 0 is the bottom (100), 1 the right (50), 2 the top (100), 3
    // the left (50). The click test relies on this numbering.
    return CGeometrijaSipke(
        CPoliLinija3d(CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(100, 50))), CToler::gDefltTol));
}

CGeometrijaSipke Krug(double r)
{
    CGeometrijaSipke g;
    // Centre, a point on the circle, and z as the normal. EXPECT is used because a fatal assertion
    // cannot return from a function that gives a value; after a failure the geometry is still
    // returned.
    EXPECT_EQ(1, g.SetKrug(CTacka(0, 0, 0), CTacka(r, 0, 0), 0, CVektor::zVektor));
    return g;
}

// The dialog reads and writes process-wide state: the last spacing typed, the comment base, the
// appearance set and its own remembered choices. The fixture saves or resets these around each
// test, so the tests do not depend on their order. Pokreni is the one way in: it runs the dialog
// on a record, and the helpers below it work the controls from inside the steps.
class DlgDuzLinijeTest : public PresekFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base's SetUp returns from that function alone; this wrapper stops
        // the rest here too.
        ASSERT_NO_FATAL_FAILURE(PresekFixture::SetUp());
        Dlg::PonistiZapamceno();
        Dlg::RegistrujResurse(reinterpret_cast<HINSTANCE>(&gModul));
        // The comments are copied before the base is emptied; TearDown copies them back.
        m_komentari.Copy(gBazaKomentara);
        gBazaKomentara.RemoveAll();
        m_globalni = g_parametriIzgledaSipkePopPresek;
        m_razmak = L::gm_dPoslednjiZadatRazmak;
        // The spacing that a new line's segments start with. The counts in the tests rest on it: a
        // length of 100 has 10 gaps and so 11 bars.
        L::gm_dPoslednjiZadatRazmak = 10.0;
        for (const wchar_t* t : {L"Zvezdasto", L"Geometrija linije", L"Promenjena geometrija je neispravna"})
            gPyLang.Do(t);
        // Cleared last, so that a test which counts messages starts from none.
        m_vozac.m_poruke.clear();
    }
    void TearDown() override
    {
        // The saved values go back before the base's TearDown, the reverse of SetUp, where the
        // base came first.
        L::gm_dPoslednjiZadatRazmak = m_razmak;
        gBazaKomentara.Copy(m_komentari);
        g_parametriIzgledaSipkePopPresek = m_globalni;
        Dlg::PonistiZapamceno();
        PresekFixture::TearDown();
    }

    static CPodaciDuzLinije Podaci(const CGeometrijaSipke& g, int tip = 0)
    {
        CPodaciDuzLinije p;
        p.m_nTipKotiranja = tip;
        // Setting the geometry is what gives the line its segments, with the spacing in force at
        // that moment. The position stays null until the dialog fills it in.
        p.m_linija.PostaviGeometriju(g);
        return p;
    }

    // One run on the record; Cancel unless the steps closed the dialog. The answer of the run.
    int Pokreni(CPodaciDuzLinije& podaci, std::function<void(Dlg&)> koraci)
    {
        // The step is queued before Prikazi and runs inside it. Capturing locals by reference
        // works because Prikazi returns only after the dialog has ended, while they are still
        // alive.
        m_vozac.m_koraci.push_back(
            [&](Dlg& d)
            {
                // A failed ASSERT in the steps leaves this inner call alone, so the Cancel below
                // still ends the run.
                koraci(d);
                // Steps that pressed OK or Cancel have already destroyed the window. In the other
                // cases Cancel is pressed here, without which the modal run would wait on.
                if (::IsWindow(d.m_hWnd)) uit::Click(::GetDlgItem(d.m_hWnd, IDCANCEL));
            });
        Dlg dlg;
        // The dialog edits its own copy of the record.
        dlg.m_podaci = podaci;
        // Takes the place of the appearance dialog. When a test sets no function it answers false,
        // which is the same as a cancelled dialog.
        dlg.m_fnIzgled = [&](CParametriPrikazaEntiteta& p, CParametriPrikazaEntiteta::EVrstaParam v)
        { return m_fnIzgled ? m_fnIzgled(p, v) : false; };
        dlg.m_fnListaOplata = [&]
        {
            if (m_fnLista) m_fnLista();
        };
        const int odgovor = (int)dlg.Prikazi();
        // The copy goes back on OK only, so after Cancel the caller's record is as it was before
        // the run.
        if (odgovor == IDOK) podaci = dlg.m_podaci;
        return odgovor;
    }

    static std::vector<std::wstring> Stavke(Dlg& d, int id)
    {
        std::vector<std::wstring> t;
        const HWND cb = Item(d, id);
        const int n = (int)::SendMessageW(cb, CB_GETCOUNT, 0, 0);
        for (int i = 0; i < n; ++i)
        {
            // CB_GETLBTEXT is given no buffer size, so an item must fit in 128 characters with its
            // terminator.
            wchar_t s[128] = {};
            ::SendMessageW(cb, CB_GETLBTEXT, i, (LPARAM)s);
            t.push_back(s);
        }
        return t;
    }
    // Gives -1 (CB_ERR) when the combo has no chosen item.
    static int Izbor(Dlg& d, int id) { return (int)::SendMessageW(Item(d, id), CB_GETCURSEL, 0, 0); }
    // Types into the edit and moves on to the type combo, which commits it.
    static void Upisi(Dlg& d, int id, const wchar_t* tekst) { Kucaj(d, id, tekst, Dlg::kTipKotiranja); }
    // Does both halves of a pick without the mouse: the preview's selection first, then the
    // dialog's handler, so that the edits can follow the segment already selected.
    static void Segment(Dlg& d, int i)
    {
        d.m_pregled.PostaviIzabraniSegment(i);
        d.Obavestenje_IzabranSegment(i);
    }
    static std::filesystem::path Folder()
    {
        const auto folder = std::filesystem::path(STV_BIN_DIR).parent_path() / "png";
        // Makes no fuss when the folder already exists, so each test may call this before saving.
        std::filesystem::create_directories(folder);
        return folder;
    }

    TVozac<Dlg> m_vozac{true};
    OCArray<CString> m_komentari;
    CParametriPrikazaEntiteta m_globalni;
    // Empty unless a test sets them before Pokreni; Pokreni checks for that before calling, as
    // calling an empty std::function throws.
    Dlg::FnIzgled m_fnIzgled;
    std::function<void()> m_fnLista;
    double m_razmak = 10.0;
};

TEST_F(DlgDuzLinijeTest, ANewLineHasNoOffsetsAndOneSegmentOfTheLastSpacingPerSegment)
{
    const struct
    {
        const char* ime;
        CGeometrijaSipke g;
        int tip, segmenata;
    } slucajevi[] = {
        {"open polyline", Otvorena({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 40, 0)}), L::ePoliLinija,
         2},
        {"closed rectangle", Pravougaonik(), L::ePoliLinija, 4},
        {"circle", Krug(20), L::eKruznica, 1},
        {"polyline off one plane",
         Otvorena({CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 10, 0), CTacka(0, 10, 10)}), L::eNepodrzana,
         0},
    };
    // The fourth case has three points at z = 0 and one at z = 10, so no plane holds them all. Its
    // type is unsupported and it has no segments, which makes the inner loop run zero times.
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        const CPodaciDuzLinije p = Podaci(s.g);
        const L& l = p.m_linija;
        EXPECT_EQ(s.tip, l.TipGeometrije());
        // An assertion, because the loop below asks for segments by index up to the expected
        // number.
        ASSERT_EQ(s.segmenata, l.BrojSegmenata());
        EXPECT_EQ(0.0, l.DajOfsetPocetak());
        EXPECT_EQ(0.0, l.DajOfsetKraj());
        for (int i = 0; i < s.segmenata; ++i)
        {
            EXPECT_EQ(0.0, l.DajOfsetSegmenta(i));
            // The 10 comes from gm_dPoslednjiZadatRazmak as SetUp left it, not from the geometry.
            EXPECT_DOUBLE_EQ(10.0, l.DajSegment(i).GetRazmak()) << i;
        }
        EXPECT_TRUE(p.m_idPozicije.IsNull());
        EXPECT_EQ(0, p.m_bSpecifikacija);
    }
}

TEST_F(DlgDuzLinijeTest, OpeningShowsTheLineWithTheRecordsTypeAndTheRememberedStyle)
{
    // Dimension type 3 is given on purpose: the type combo must then open on item 3 and not on its
    // first item.
    CPodaciDuzLinije p = Podaci(Otvorena({CTacka(0, 0, 0), CTacka(100, 0, 0)}), 3);
    Pokreni(p,
            [&](Dlg& d)
            {
                EXPECT_TRUE(d.Inicijalizovan());
                CString naslov;
                d.GetWindowText(naslov);
                EXPECT_EQ(L"Poprecni presek - Duz linije", std::wstring(naslov.GetString()));
                EXPECT_EQ((std::vector<std::wstring>{L"Geometrija pozicije", L"Geometrija linije",
                                                     L"Sipke iz izabrane oplate", L"Sve sipke"}),
                          Stavke(d, Dlg::kSadrzaj));
                EXPECT_EQ(1, Izbor(d, Dlg::kSadrzaj));
                EXPECT_EQ(CEditWithCmndGCDuzLinije::kGeometrijaLinije, d.m_pregled.DajSadrzaj());
                EXPECT_EQ((std::vector<std::wstring>{L"Zvezdasto", L"Paralelno", L"Pojedinacno",
                                                     L"Nepovezano", L"Bez kote"}),
                          Stavke(d, Dlg::kTipKotiranja));
                EXPECT_EQ(3, Izbor(d, Dlg::kTipKotiranja));
                EXPECT_EQ(std::vector<std::wstring>{L""}, Stavke(d, Dlg::kKomentar));
                EXPECT_EQ((UINT)BST_UNCHECKED, d.IsDlgButtonChecked(Dlg::kSpecifikacija));
                EXPECT_TRUE(Omogucen(d, Dlg::kSpecifikacija));
                // The record came in without a position; opening the dialog gives it the fixture's
                // one, and the preview must agree with the record.
                EXPECT_EQ(m_pozicija, d.m_podaci.m_idPozicije);
                EXPECT_EQ(m_pozicija, d.m_pregled.DajPoziciju());
                // The style in the record must be the one the picker shows, although the record
                // came in without one set by the test.
                EXPECT_EQ(d.BiracStila().UzmiIzabraniStil(), d.m_podaci.m_strStilKotiranja);
                EXPECT_FALSE(Vidljiv(d, Dlg::kDef));
                EXPECT_TRUE(uit::SavePng(d.m_hWnd, (Folder() / "duz_linije_dijalog.png").string()));
                // Enter in an edit goes to the hidden default button, which does nothing.
                uit::Focus(Item(d, Dlg::kRazmak));
                uit::Key(VK_RETURN);
                uit::Pump();
                EXPECT_TRUE(::IsWindow(d.m_hWnd));
            });
}

TEST_F(DlgDuzLinijeTest, AStraightLineOf100ShowsItsCountSpacingAndRealSpacing)
{
    CPodaciDuzLinije p = Podaci(Otvorena({CTacka(0, 0, 0), CTacka(100, 0, 0)}));
    Pokreni(p,
            [&](Dlg& d)
            {
                // 100 at a spacing of 10 has 10 gaps and 11 bars, as both ends carry one.
                EXPECT_EQ(11, d.m_podaci.m_linija.DajSegment(0).GetBrojKomada());
                EXPECT_EQ(L"11", Tekst(d, Dlg::kBrojKomada));
                EXPECT_EQ(L"10.00", Tekst(d, Dlg::kRazmak));
                EXPECT_EQ(L"(10.00)", Tekst(d, Dlg::kStvarniRazmak));
                // An open line owns both end bars.
                EXPECT_EQ(L"", Tekst(d, Dlg::kIskljuceni));
                EXPECT_EQ(L"100.00", Tekst(d, Dlg::kDuzinaSegmenta));

                Upisi(d, Dlg::kRazmak, L"20");
                // 100 / 20 gives 5 gaps and 6 bars. A typed spacing is also kept as the last one
                // given, from which the next new line starts.
                EXPECT_EQ(6, d.m_podaci.m_linija.DajSegment(0).GetBrojKomada());
                EXPECT_EQ(L"6", Tekst(d, Dlg::kBrojKomada));
                EXPECT_EQ(L"(20.00)", Tekst(d, Dlg::kStvarniRazmak));
                EXPECT_DOUBLE_EQ(20.0, L::gm_dPoslednjiZadatRazmak);

                // A spacing that does not divide the length: the real one is shown beside it.
                Upisi(d, Dlg::kRazmak, L"30");
                // 100 / 30 is 3.33, rounded up to 4 gaps: 5 bars at a real spacing of 25. The real
                // spacing thus does not exceed the one typed.
                EXPECT_EQ(L"5", Tekst(d, Dlg::kBrojKomada));
                EXPECT_EQ(L"(25.00)", Tekst(d, Dlg::kStvarniRazmak));

                Upisi(d, Dlg::kBrojKomada, L"3");
                // 3 bars leave 2 gaps, so the real spacing is 100 / 2 = 50.
                EXPECT_EQ(3, d.m_podaci.m_linija.DajSegment(0).GetBrojKomada());
                EXPECT_EQ(L"(50.00)", Tekst(d, Dlg::kStvarniRazmak));
                // A count is no spacing typed: the last one stays.
                EXPECT_DOUBLE_EQ(30.0, L::gm_dPoslednjiZadatRazmak);
                // The fewest bars of a polyline segment are two.
                Upisi(d, Dlg::kBrojKomada, L"1");
                // The 1 typed is raised to 2, one bar at each end with a single gap of 100.
                EXPECT_EQ(L"2", Tekst(d, Dlg::kBrojKomada));
                EXPECT_EQ(L"(100.00)", Tekst(d, Dlg::kStvarniRazmak));
                // A spacing the series cannot take is refused: the last one comes back.
                Upisi(d, Dlg::kRazmak, L"0");
                // Neither the count nor the remembered spacing moves: 2 bars and 30 are what the
                // earlier steps left.
                EXPECT_EQ(L"2", Tekst(d, Dlg::kBrojKomada));
                EXPECT_DOUBLE_EQ(30.0, L::gm_dPoslednjiZadatRazmak);
            });
}

TEST_F(DlgDuzLinijeTest, ACircleShowsOneBarLessThanItStores)
{
    CPodaciDuzLinije p = Podaci(Krug(20));
    CSegmentLinijeSerije s = p.m_linija.DajSegment(0);
    // 8 stored bars span 7 gaps, and on a circle the last one falls on the first. The dialog
    // therefore shows 7, while the record keeps 8.
    ASSERT_TRUE(s.SetBrojKomada(8, p.m_linija.DuzinaSegmenta(0), p.m_linija.MinBrojKomadaSegmenta(0)));
    // The segment was changed as a copy, so it has to be put back into the line.
    p.m_linija.PostaviSegment(0, s);
    const double obim = 2 * M_PI * 20;
    Pokreni(p,
            [&](Dlg& d)
            {
                EXPECT_EQ(L"7", Tekst(d, Dlg::kBrojKomada));
                CString stvarni;
                // 125.66 / 7 = 17.95: the divisor is the number shown, which on a circle is also
                // the number of gaps.
                stvarni.Format(L"(%.2f)", obim / 7);
                EXPECT_EQ(std::wstring(stvarni.GetString()), Tekst(d, Dlg::kStvarniRazmak));
                // A circle has no end that could move, so its length is shown but cannot be typed.
                EXPECT_FALSE(Omogucen(d, Dlg::kDuzinaSegmenta));
                // The length shown is the circumference, 125.66.
                CString duzina;
                duzina.Format(L"%.2f", obim);
                EXPECT_EQ(std::wstring(duzina.GetString()), Tekst(d, Dlg::kDuzinaSegmenta));
                Upisi(d, Dlg::kBrojKomada, L"5");
                // What is typed is the number shown, so the dialog adds one: 5 becomes 6 in the
                // record, and the 7 below becomes 8 and reads back as 7.
                EXPECT_EQ(6, d.m_podaci.m_linija.DajSegment(0).GetBrojKomada());
                Upisi(d, Dlg::kBrojKomada, L"7");
                EXPECT_EQ(8, d.m_podaci.m_linija.DajSegment(0).GetBrojKomada());
                EXPECT_EQ(L"7", Tekst(d, Dlg::kBrojKomada));
            });
}

TEST_F(DlgDuzLinijeTest, TheEditsShownDependOnTheLineAndTheContent)
{
    // The flags in each V below follow this order of the controls.
    const std::vector<int> polja = {Dlg::kOfset,         Dlg::kOfsetPocetak,   Dlg::kOfsetKraj,
                                    Dlg::kOfsetSegmenta, Dlg::kDuzinaSegmenta, Dlg::kBrojKomada,
                                    Dlg::kRazmak};
    typedef std::vector<bool> V;
    // A circle keeps the common offset, the length, the count and the spacing. The start, end and
    // segment offsets, the three false flags, belong to a line with ends and several segments.
    const V sva(7, true), nijedno(7, false), krug = {true, false, false, false, true, true, true};
    const struct
    {
        const char* ime;
        CGeometrijaSipke g;
        int sadrzaj;
        V vidljiva;
    } slucajevi[] = {
        {"polyline", Otvorena({CTacka(0, 0, 0), CTacka(100, 0, 0)}), 1, sva},
        {"circle", Krug(20), 1, krug},
        {"polyline, position geometry", Otvorena({CTacka(0, 0, 0), CTacka(100, 0, 0)}), 0, nijedno},
        {"circle, bars of the formwork", Krug(20), 2, nijedno},
        {"circle, all bars", Krug(20), 3, nijedno},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CPodaciDuzLinije p = Podaci(s.g);
        Pokreni(p,
                [&](Dlg& d)
                {
                    // The dialog opens on content 1, so that case checks the opening state itself,
                    // without a selection made first.
                    if (s.sadrzaj != 1) Izaberi(d, Dlg::kSadrzaj, s.sadrzaj);
                    for (size_t i = 0; i < polja.size(); ++i)
                        EXPECT_EQ(s.vidljiva[i], Vidljiv(d, polja[i])) << polja[i];
                    // The common offset is shown for both a polyline and a circle, so its flag
                    // tells whether the line's edits are shown at all. The group, the real spacing
                    // and the excluded bars follow it.
                    const bool ikoje = s.vidljiva[0];
                    EXPECT_EQ(ikoje, Vidljiv(d, Dlg::kGrupaOfseta));
                    EXPECT_EQ(ikoje, Vidljiv(d, Dlg::kStvarniRazmak));
                    EXPECT_EQ(ikoje, Vidljiv(d, Dlg::kIskljuceni));
                    // The preview has to switch together with the combo, since hiding the edits
                    // alone would leave the old picture.
                    EXPECT_EQ(s.sadrzaj, d.m_pregled.DajSadrzaj());
                    // Back to the line: the edits shown again with the line's values.
                    Izaberi(d, Dlg::kSadrzaj, 1);
                    EXPECT_TRUE(Vidljiv(d, Dlg::kRazmak));
                    EXPECT_EQ(L"10.00", Tekst(d, Dlg::kRazmak));
                });
    }
}

TEST_F(DlgDuzLinijeTest, OffsetsForAllForTheEndsAndForOneSegment)
{
    // Three segments: 100 along x, 50 up, 100 back.
    CPodaciDuzLinije p =
        Podaci(Otvorena({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 50, 0), CTacka(0, 50, 0)}));
    Pokreni(p,
            [&](Dlg& d)
            {
                // A reference into the dialog's record, so each check below sees the result of the
                // latest edit.
                const L& l = d.m_podaci.m_linija;
                // The common offset overwrites all five values: the start, the end and the three
                // segments.
                Upisi(d, Dlg::kOfset, L"2");
                EXPECT_EQ(2.0, l.DajOfsetPocetak());
                EXPECT_EQ(2.0, l.DajOfsetKraj());
                for (int i = 0; i < 3; ++i)
                    EXPECT_EQ(2.0, l.DajOfsetSegmenta(i)) << i;
                EXPECT_EQ(L"2.00", Tekst(d, Dlg::kOfsetPocetak));
                EXPECT_EQ(L"2.00", Tekst(d, Dlg::kOfsetSegmenta));

                // The segment offset applies to the selected segment, so segment 1 is picked
                // before typing.
                Segment(d, 1);
                Upisi(d, Dlg::kOfsetSegmenta, L"3");
                EXPECT_EQ(3.0, l.DajOfsetSegmenta(1));
                EXPECT_EQ(2.0, l.DajOfsetSegmenta(0));
                // The segments now have 2, 3 and 2, so there is no common value and the common
                // edit is blank.
                EXPECT_EQ(L"", Tekst(d, Dlg::kOfset));
                // The end and the start are independent of each other and of the segments: each
                // step changes one value and the other end keeps its own.
                Upisi(d, Dlg::kOfsetKraj, L"5");
                EXPECT_EQ(5.0, l.DajOfsetKraj());
                EXPECT_EQ(2.0, l.DajOfsetPocetak());
                Upisi(d, Dlg::kOfsetPocetak, L"1");
                EXPECT_EQ(1.0, l.DajOfsetPocetak());
                // Typing a common value again levels everything, including the 3 given to segment
                // 1 alone.
                Upisi(d, Dlg::kOfset, L"0");
                EXPECT_EQ(L"0.00", Tekst(d, Dlg::kOfset));
                EXPECT_EQ(0.0, l.DajOfsetSegmenta(1));
            });
}

TEST_F(DlgDuzLinijeTest, TheLengthOfTheFirstOrLastSegmentMovesItsEndOffset)
{
    CPodaciDuzLinije p =
        Podaci(Otvorena({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 50, 0), CTacka(0, 50, 0)}));
    Pokreni(p,
            [&](Dlg& d)
            {
                const L& l = d.m_podaci.m_linija;
                EXPECT_TRUE(Omogucen(d, Dlg::kDuzinaSegmenta));
                // Segment 0 is 100 long; 90 typed means 10 cut from its free end, so the start
                // offset becomes 100 - 90 = 10.
                Upisi(d, Dlg::kDuzinaSegmenta, L"90");
                EXPECT_DOUBLE_EQ(10.0, l.DajOfsetPocetak());
                EXPECT_EQ(0.0, l.DajOfsetKraj());
                EXPECT_EQ(L"90.00", Tekst(d, Dlg::kDuzinaSegmenta));

                // A middle segment's length cannot be typed, and a value put there changes nothing.
                Segment(d, 1);
                EXPECT_FALSE(Omogucen(d, Dlg::kDuzinaSegmenta));
                // Setting the text by code gets past the disabled state, and since the edit never
                // had the focus, the handler for losing it is called by hand. The refused 20 must
                // be replaced by the true length, 50.
                d.SetDlgItemText(Dlg::kDuzinaSegmenta, L"20");
                d.OnEditNKillFocus(Dlg::kDuzinaSegmenta);
                EXPECT_DOUBLE_EQ(10.0, l.DajOfsetPocetak());
                EXPECT_EQ(0.0, l.DajOfsetKraj());
                EXPECT_EQ(L"50.00", Tekst(d, Dlg::kDuzinaSegmenta));

                Segment(d, 2);
                // The last segment works on the other end: 100 - 80 = 20 goes into the end offset,
                // and the 10 at the start stays.
                Upisi(d, Dlg::kDuzinaSegmenta, L"80");
                EXPECT_DOUBLE_EQ(20.0, l.DajOfsetKraj());
                EXPECT_DOUBLE_EQ(10.0, l.DajOfsetPocetak());
            });
}

TEST_F(DlgDuzLinijeTest, AClickInThePreviewPicksTheNearestSegmentUnlessCtrlIsHeld)
{
    CPodaciDuzLinije p = Podaci(Pravougaonik());
    Pokreni(p,
            [&](Dlg& d)
            {
                // The preview is painted before points are converted, so the clicks are worked out
                // from the view as drawn.
                uit::Paint(d.m_pregled.m_hWnd);
                CCmndGfxContext* gc = SKontekst::Daj(d.m_pregled);
                ASSERT_TRUE(gc);
                // Takes a point in the line's own units and clicks on the pixel where the context
                // draws it, so the test does not depend on the preview's size.
                auto klik = [&](double x, double y, UINT tasteri, uit::Button b = uit::Button::Left)
                {
                    const CPoint q = gc->ToDisplayDevice(CTacka2d(x, y));
                    uit::MouseClick(d.m_pregled.m_hWnd, POINT{q.x, q.y}, b, tasteri);
                };
                EXPECT_EQ(0, d.m_pregled.IzabraniSegment());
                EXPECT_EQ(L"100.00", Tekst(d, Dlg::kDuzinaSegmenta));
                // Near the right side (segment 1, 50 long).
                klik(98, 25, 0);
                EXPECT_EQ(1, d.m_pregled.IzabraniSegment());
                EXPECT_EQ(L"50.00", Tekst(d, Dlg::kDuzinaSegmenta));
                // Its corners belong to the long sides.
                EXPECT_EQ(L"-2", Tekst(d, Dlg::kIskljuceni));
                // The point is 2 below the top side and would pick segment 2, as the next click
                // shows; with Ctrl held the selection stays on 1.
                klik(50, 48, MK_CONTROL);
                EXPECT_EQ(1, d.m_pregled.IzabraniSegment());
                // The right button picks as the left one does.
                klik(50, 48, 0, uit::Button::Right);
                EXPECT_EQ(2, d.m_pregled.IzabraniSegment());
                // Outside the line's content clicks do nothing.
                Izaberi(d, Dlg::kSadrzaj, 0);
                // Close to the left side, so with the line shown it would pick segment 3; with the
                // position's geometry shown the selection stays on 2.
                klik(2, 25, 0);
                EXPECT_EQ(2, d.m_pregled.IzabraniSegment());
            });
}

// Ctrl and a click in the preview start a window zoom, the next click closes the window: the
// view shows the window, larger.
TEST_F(DlgDuzLinijeTest, CtrlAndAClickInThePreviewZoomToAWindow)
{
    CPodaciDuzLinije p = Podaci(Pravougaonik());
    Pokreni(p,
            [&](Dlg& d)
            {
                uit::Paint(d.m_pregled.m_hWnd);
                CCmndGfxContext* gc = SKontekst::Daj(d.m_pregled);
                ASSERT_TRUE(gc);
                // Both corners are converted before the first click, while the view is still the
                // one they are meant for.
                const CPoint a = gc->ToDisplayDevice(CTacka2d(10, 10));
                const CPoint b = gc->ToDisplayDevice(CTacka2d(40, 30));
                // The pixels that 10 units take up, used as the measure of the scale before and
                // after the zoom.
                const long pre = gc->ToDevice(10, 0);
                uit::MouseClick(d.m_pregled.m_hWnd, POINT{a.x, a.y}, uit::Button::Left, MK_CONTROL);
                // The first click just marks a corner; the scale must not move until the window is
                // closed.
                EXPECT_EQ(pre, gc->ToDevice(10, 0));
                uit::MouseClick(d.m_pregled.m_hWnd, POINT{b.x, b.y}, uit::Button::Left, 0);
                uit::Paint(d.m_pregled.m_hWnd);
                // The window of 30 x 20 fills the preview where the rectangle of 100 x 50 did.
                EXPECT_GT(gc->ToDevice(10, 0), 3 * pre);
                CRect r;
                d.m_pregled.GetClientRect(&r);
                // The window's middle is (10 + 40) / 2 = 25 and (10 + 30) / 2 = 20. It must land
                // in the middle of the preview, with 3 pixels left for rounding.
                const CPoint sredina = gc->ToDisplayDevice(CTacka2d(25, 20));
                EXPECT_NEAR(r.Width() / 2, sredina.x, 3);
                EXPECT_NEAR(r.Height() / 2, sredina.y, 3);
            });
}

TEST_F(DlgDuzLinijeTest, ThePreviewDrawsTheLineTheSelectedSegmentAndTheSections)
{
    CPodaciDuzLinije p = Podaci(Pravougaonik());
    Pokreni(p,
            [&](Dlg& d)
            {
                // 12 mm at 0.01 m per unit.
                EXPECT_DOUBLE_EQ(0.6, d.m_pregled.PoluprecnikPreseka());
                uit::Paint(d.m_pregled.m_hWnd);
                EXPECT_TRUE(d.m_pregled.ValidnaGeometrija());
                EXPECT_TRUE(uit::SavePng(d.m_pregled.m_hWnd, (Folder() / "duz_linije_pregled.png").string()));
                // The colour is read from the settings rather than written here, so the test
                // follows the colour in force.
                const COLORREF istaknuta = (COLORREF)gEntDrawSett.getR().m_Dijalog.m_SelektovanaLinija;
                // The window is composed into a memory context that belongs to the caller, hence
                // the DeleteDC after the pixels are counted.
                HDC dc = uit::ComposeWindow(d.m_pregled.m_hWnd);
                CRect r;
                d.m_pregled.GetClientRect(&r);
                int n = 0;
                for (int y = 0; y < r.Height(); ++y)
                    for (int x = 0; x < r.Width(); ++x)
                        n += ::GetPixel(dc, x, y) == istaknuta;
                if (dc) DeleteDC(dc);
                EXPECT_GT(n, 20);
                // Each of the 30 sections a disc of the bar's diameter on the device.
                const long c = SKontekst::Daj(d.m_pregled)->ToDevice(2 * 0.6, 0);
                ASSERT_GE(c, 4);
                int diskovi = 0;
                for (const gfx::SOutputCall& k : SKontekst::Pozivi(d.m_pregled))
                    if (k.name == "Ellipse")
                    {
                        ++diskovi;
                        ASSERT_EQ(2u, k.points.size());
                        // GDI leaves out the right and bottom edges of an ellipse's box, so a disc
                        // c pixels wide needs a box of c + 1.
                        EXPECT_EQ(c + 1, k.points[1].x - k.points[0].x);
                        EXPECT_EQ(c + 1, k.points[1].y - k.points[0].y);
                    }
                // The sides of 100 carry 11 bars each and the sides of 50 carry 6. The four corner
                // bars belong to the long sides, which leaves 4 on each short one: 11 + 4 + 11 + 4
                // = 30.
                EXPECT_EQ(30, diskovi);
                // The drawing's bars with the position highlighted.
                Izaberi(d, Dlg::kSadrzaj, 3);
                uit::Paint(d.m_pregled.m_hWnd);
                EXPECT_TRUE(d.m_pregled.PrikazujeCrtez());
                EXPECT_TRUE(
                    uit::SavePng(d.m_pregled.m_hWnd, (Folder() / "duz_linije_sve_sipke.png").string()));
                // Without a position the sections take half a unit.
                d.m_podaci.m_idPozicije = CId();
                EXPECT_DOUBLE_EQ(0.5, d.m_pregled.PoluprecnikPreseka());
            });
}

// A line in a plane the preview does not face (here upright) draws its 16 sections as circles
// in that plane, seen edge-on; a plan line faces the preview either way round and draws discs.
TEST_F(DlgDuzLinijeTest, SectionsOfALineOffThePlanAreCirclesInItsPlane)
{
    const struct
    {
        const char* ime;
        CGeometrijaSipke g;
        bool diskovi;
    } slucajevi[] = {
        {"plan", Otvorena({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 50, 0)}), true},
        {"plan reversed", Otvorena({CTacka(100, 50, 0), CTacka(100, 0, 0), CTacka(0, 0, 0)}), true},
        {"upright", Otvorena({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 0, 50)}), false},
    };
    // In each case a leg of 100 with 11 bars meets a leg of 50 with 6 at one shared corner bar: 11
    // + 6 - 1 = 16 sections.
    for (const auto& s : slucajevi)
    {
        CPodaciDuzLinije p = Podaci(s.g);
        Pokreni(p,
                [&](Dlg& d)
                {
                    uit::Paint(d.m_pregled.m_hWnd);
                    const long c = SKontekst::Daj(d.m_pregled)->ToDevice(2 * 0.6, 0);
                    int diskovi = 0, krugovi = 0;
                    for (const gfx::SOutputCall& k : SKontekst::Pozivi(d.m_pregled))
                    {
                        diskovi += k.name == "Ellipse";
                        // A circle in space is drawn as a polyline with many points; those of 8
                        // points or fewer are the straight lines of the picture and are passed
                        // over.
                        if (k.name != "Polyline" || k.points.size() <= 8) continue;
                        ++krugovi;
                        auto [xa, xb] = std::minmax_element(k.points.begin(), k.points.end(),
                                                            [](auto& a, auto& b) { return a.x < b.x; });
                        auto [ya, yb] = std::minmax_element(k.points.begin(), k.points.end(),
                                                            [](auto& a, auto& b) { return a.y < b.y; });
                        // Edge-on: one row of the bar's diameter.
                        EXPECT_EQ(0, yb->y - ya->y) << s.ime;
                        EXPECT_NEAR(c, xb->x - xa->x, 1) << s.ime;
                    }
                    // Both counts are checked in each case, so a section drawn both ways, or the
                    // wrong way, is caught.
                    EXPECT_EQ(s.diskovi ? 16 : 0, diskovi) << s.ime;
                    EXPECT_EQ(s.diskovi ? 0 : 16, krugovi) << s.ime;
                });
    }
}

// With the drawing's bars shown (of the formwork, or all), the dialog's position is drawn in its
// colour over the others, which are dimmed: every output call of one pass, per content.
TEST_F(DlgDuzLinijeTest, TheDrawingsBarsShowThePositionHighlighted)
{
    // The other position's bar 30 higher.
    double y = 0;
    // The loop adds one bar per position. The first lies at y = 0 and the second at y = 30, so
    // their lines in the recorded calls can be told apart.
    for (const CId& pozicija : {m_pozicija, Pozicija(L"B500B", L"16")})
    {
        auto* s = new CSipka;
        CTransform t;
        t.Transliraj(CVektor(0, y, 0));
        s->SetTransform(t);
        s->SetKolicina(1);
        U(pozicija, 0, s);
        y += 30;
    }
    std::string zapis;
    CPodaciDuzLinije p = Podaci(Pravougaonik());
    Pokreni(p,
            [&](Dlg& d)
            {
                d.m_pregled.PostaviPoziciju(m_pozicija);
                // 2 is the content with the formwork's bars, 3 the one with all bars. Each gets a
                // heading in the record.
                for (int k : {2, 3})
                {
                    Izaberi(d, Dlg::kSadrzaj, k);
                    zapis += "== content " + std::to_string(k) + "\n";
                    for (const gfx::SOutputCall& c : SKontekst::Pozivi(d.m_pregled))
                    {
                        char boja[32];
                        // The size is passed to snprintf, so a long value is cut off rather than
                        // written past the 32 characters.
                        std::snprintf(boja, sizeof boja, " pen %06x/%d brush %06x", (unsigned)c.pen.lopnColor,
                                      (int)c.pen.lopnWidth.x, (unsigned)c.brush.lbColor);
                        // One line per call, with name, pen colour and width, brush colour and
                        // points, in drawing order. The order matters, because the highlighted bar
                        // has to come after the dimmed ones to lie over them.
                        zapis += c.name + boja;
                        for (const POINT& t : c.points)
                            zapis += " " + std::to_string(t.x) + "," + std::to_string(t.y);
                        zapis += "\n";
                    }
                }
            });
    // The whole text is checked against the sample, so a changed colour, order or pixel shows up
    // as a difference.
    uzorak::Proveri("cmdsections/tests/uzorci/DlgDuzLinijeIstaknute.txt", zapis);
}

// The formwork's bars show the bars of the dialog's formwork only; all bars show those of
// another formwork too.
TEST_F(DlgDuzLinijeTest, TheFormworksBarsLeaveOutAnotherFormworkAllBarsShowIt)
{
    CId drugaOplata;
    {
        // The manager lives in its own block and is gone before Pozicija works on the drawing.
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        auto* o = new COplata;
        o->SetNaziv(L"B");
        o->SetRedniBroj(2);
        // ObjectArrayW hands out an array object that the caller owns; the unique_ptr frees it
        // once the formwork is added.
        drugaOplata = std::unique_ptr<AObjectIdArray>(d->ObjectArrayW(0))->DodajNovi(o, mgr);
        mgr.closeobj(d);
    }
    // Pozicija adds to the formwork in m_oplata. Swapping the ids around the call puts the new
    // position under formwork B, and the second swap restores both, so that m_oplata is again the
    // dialog's formwork.
    std::swap(m_oplata, drugaOplata);
    const CId druga = Pozicija(L"B500B", L"16");
    std::swap(m_oplata, drugaOplata);
    double y = 0;
    for (const CId& pozicija : {m_pozicija, druga})
    {
        auto* s = new CSipka;
        CTransform t;
        t.Transliraj(CVektor(0, y, 0));
        s->SetTransform(t);
        s->SetKolicina(1);
        U(pozicija, 0, s);
        y += 30;
    }
    CPodaciDuzLinije p = Podaci(Pravougaonik());
    Pokreni(p,
            [&](Dlg& d)
            {
                d.m_pregled.PostaviPoziciju(m_pozicija);
                for (int k : {2, 3})
                {
                    Izaberi(d, Dlg::kSadrzaj, k);
                    int linije = 0;
                    // Each straight bar comes out as one polyline, so the number of these calls is
                    // the number of bars drawn.
                    for (const gfx::SOutputCall& c : SKontekst::Pozivi(d.m_pregled))
                        linije += c.name == "Polyline";
                    EXPECT_EQ(k == 2 ? 1 : 2, linije) << k;
                }
            });
}

TEST_F(DlgDuzLinijeTest, AnOffsetTheLineCannotTakeShowsTheNotice)
{
    CPodaciDuzLinije p = Podaci(Pravougaonik());
    Pokreni(p,
            [&](Dlg& d)
            {
                // The rectangle is 50 high, so moving two opposite sides inward by 30 each would
                // need 60 and no contour is left. With 5 below, 50 - 10 = 40 remains.
                Upisi(d, Dlg::kOfset, L"30");
                uit::Paint(d.m_pregled.m_hWnd);
                EXPECT_FALSE(d.m_pregled.ValidnaGeometrija());
                EXPECT_TRUE(
                    uit::SavePng(d.m_pregled.m_hWnd, (Folder() / "duz_linije_neispravna.png").string()));
                // The notice is not final: a fitting offset makes the geometry valid again in the
                // same run.
                Upisi(d, Dlg::kOfset, L"5");
                uit::Paint(d.m_pregled.m_hWnd);
                EXPECT_TRUE(d.m_pregled.ValidnaGeometrija());
            });
}

TEST_F(DlgDuzLinijeTest, OkStoresTheTypeTheScheduleFlagAndTheCommentCancelNothing)
{
    // Added before the dialog opens, so that the comment combo has an item to choose.
    gBazaKomentara.Add(L"gore");
    CPodaciDuzLinije p = Podaci(Otvorena({CTacka(0, 0, 0), CTacka(100, 0, 0)}));
    // The same record is used for both runs. The changes made before Cancel must leave no trace,
    // or the second run would start from them.
    EXPECT_EQ(IDCANCEL, Pokreni(p,
                                [&](Dlg& d)
                                {
                                    Izaberi(d, Dlg::kTipKotiranja, 2);
                                    Upisi(d, Dlg::kRazmak, L"25");
                                }));
    EXPECT_EQ(0, p.m_nTipKotiranja);
    // Still 100 / 10 + 1 = 11 bars, although 25 was typed in the dialog.
    EXPECT_EQ(11, p.m_linija.DajSegment(0).GetBrojKomada());

    EXPECT_EQ(IDOK, Pokreni(p,
                            [&](Dlg& d)
                            {
                                Izaberi(d, Dlg::kTipKotiranja, 4);
                                Klik(d, Dlg::kSpecifikacija);
                                Izaberi(d, Dlg::kKomentar, 0);
                                Upisi(d, Dlg::kRazmak, L"25");
                                Klik(d, IDOK);
                            }));
    EXPECT_EQ(4, p.m_nTipKotiranja);
    EXPECT_EQ(1, p.m_bSpecifikacija);
    EXPECT_EQ(L"gore", std::wstring(p.m_strKomentar.GetString()));
    EXPECT_EQ(m_pozicija, p.m_idPozicije);
    // 100 / 25 gives 4 gaps and 5 bars, now in the caller's record.
    EXPECT_EQ(5, p.m_linija.DajSegment(0).GetBrojKomada());
}
TEST_F(DlgDuzLinijeTest, CancelRemovesTheTypicalBarsPositionOkKeepsIt)
{
    for (const int dugme : {(int)IDCANCEL, (int)IDOK})
    {
        std::vector<CId> napravljene;
        CPodaciDuzLinije p = Podaci(Otvorena({CTacka(0, 0, 0), CTacka(100, 0, 0)}));
        Pokreni(p,
                [&](Dlg& d)
                {
                    // Replaces the making of a typical bar: it creates a real position in the
                    // drawing, hands back its formwork and its id through the references, and
                    // answers true for success.
                    d.PostaviTipskuSipku(
                        [&](CId& oplata, CId& pozicija, CTransform&, int)
                        {
                            oplata = m_oplata;
                            pozicija = Pozicija(L"B500B", L"16");
                            napravljene.push_back(pozicija);
                            return true;
                        });
                    Klik(d, Dlg::kTipska);
                    ASSERT_EQ(1u, napravljene.size());
                    // The new position becomes the record's at once, before OK. Cancel therefore
                    // has something to remove from the drawing.
                    EXPECT_EQ(napravljene[0], d.m_podaci.m_idPozicije);
                    Klik(d, dugme);
                });
        ASSERT_EQ(1u, napravljene.size());
        CBaseManager mgr;
        // A position that was removed can no longer be opened, so a null pointer is the sign of
        // removal. After closing, the pointer is compared with null and not followed.
        S4Object* o = mgr.getobjR(napravljene[0]);
        mgr.closeobj(o);
        EXPECT_EQ(dugme == IDOK, o != nullptr) << dugme;
        if (dugme == IDOK)
        {
            EXPECT_EQ(napravljene[0], p.m_idPozicije);
        }
    }
}
TEST_F(DlgDuzLinijeTest, OkRefusesAPositionWithoutSteelOrDiameter)
{
    struct
    {
        const wchar_t *celik, *precnik;
        bool prihvacena;
    } const slucajevi[] = {{L"B500B", L"16", true},
                           {L"", L"16", false},
                           {L"B500B", L"", false},
                           {L" ", L"16", false},
                           {L"", L"", false}};
    for (const auto& s : slucajevi)
    {
        // The driver is shared by all cases, so the messages of the case before are dropped to let
        // the count below be exact.
        m_vozac.m_poruke.clear();
        CPodaciDuzLinije p = Podaci(Otvorena({CTacka(0, 0, 0), CTacka(100, 0, 0)}));
        bool otvoren = false;
        const int odgovor = Pokreni(p,
                                    [&](Dlg& d)
                                    {
                                        d.PostaviTipskuSipku(
                                            [&](CId& oplata, CId& pozicija, CTransform&, int)
                                            {
                                                oplata = m_oplata;
                                                pozicija = Pozicija(s.celik, s.precnik);
                                                return true;
                                            });
                                        // The typical bar is the means of getting the position
                                        // with the case's steel and diameter into the record.
                                        Klik(d, Dlg::kTipska);
                                        Klik(d, IDOK);
                                        // Read after OK: a refusal leaves the window open. Pokreni
                                        // then cancels it, which is why the answer of a refused
                                        // case is IDCANCEL.
                                        otvoren = ::IsWindow(d.m_hWnd);
                                    });
        EXPECT_EQ(s.prihvacena ? IDOK : IDCANCEL, odgovor) << s.celik << "|" << s.precnik;
        EXPECT_TRUE(s.prihvacena || otvoren);
        if (s.prihvacena)
        {
            EXPECT_TRUE(m_vozac.m_poruke.empty());
            continue;
        }
        ASSERT_EQ(1u, m_vozac.m_poruke.size());
        EXPECT_EQ(L"Pozicija nema vrstu celika ili precnik: izaberite drugu.", m_vozac.m_poruke[0].first);
    }
}

// The appearance button works on the global set of bars in cross section: a confirmed change
// goes into the record too, a cancelled one nowhere.
TEST_F(DlgDuzLinijeTest, TheAppearanceButtonChangesTheGlobalSetAndTheRecord)
{
    for (const bool potvrdi : {false, true})
    {
        SCOPED_TRACE(potvrdi);
        // The set is global and the confirmed round changes it, so both rounds start from the same
        // values.
        g_parametriIzgledaSipkePopPresek.m_bFarbajSopstvenomBojom = 0;
        g_parametriIzgledaSipkePopPresek.m_nSopstvenaBoja = 1;
        m_fnIzgled = [&](CParametriPrikazaEntiteta& p, CParametriPrikazaEntiteta::EVrstaParam v)
        {
            // The addresses are compared to make sure that the dialog passes the global set itself
            // and not a copy, since changes made here have to reach it.
            EXPECT_EQ(&g_parametriIzgledaSipkePopPresek, &p);
            EXPECT_EQ(CParametriPrikazaEntiteta::evpPoprecniPresek, v);
            if (!potvrdi) return false;
            // The flag and the colour are changed together: the colour number matters in the
            // picture while the flag for an own colour is on.
            p.m_bFarbajSopstvenomBojom = 1;
            p.m_nSopstvenaBoja = 3;
            return true;
        };
        CPodaciDuzLinije p = Podaci(Otvorena({CTacka(0, 0, 0), CTacka(100, 0, 0)}));
        Pokreni(p,
                [&](Dlg& d)
                {
                    // The preview's picture: the section's bars drawn in the colour set (green, not the
                    // default blue).
                    const auto slika = [&]
                    {
                        uit::Pump();
                        stanje::SOpcije o;
                        o.slike = {Dlg::kPregled};
                        o.slikeOstalih = false;
                        // Picks the line of the state that begins with the preview's id and the
                        // word picture; rfind from position 0 compares the beginning alone. An
                        // empty result means there is no such line, which the assertion below
                        // catches.
                        for (const std::string& l : stanje::Stanje(d.m_hWnd, o))
                            if (l.rfind(std::to_string(Dlg::kPregled) + " picture", 0) == 0) return l;
                        return std::string();
                    };
                    // The first picture once the preview is painted whole.
                    SKontekst::BezTreptanja(d.m_pregled);
                    ::InvalidateRect(::GetDlgItem(d.m_hWnd, Dlg::kPregled), nullptr, TRUE);
                    // Taken before the button is pressed. The caret was made steady first, as its
                    // blinking alone would make two pictures differ.
                    const std::string pre = slika();
                    ASSERT_FALSE(pre.empty());
                    Klik(d, Dlg::kIzgled);
                    // The picture has to stay the same after a cancelled change and to differ
                    // after a confirmed one.
                    EXPECT_EQ(!potvrdi, pre == slika()) << pre;
                    // After a cancelled change the record holds colour 1, the value of the global
                    // set at opening. The record is checked before OK, so the change does not wait
                    // for it.
                    EXPECT_EQ(potvrdi ? 3 : 1, d.m_podaci.m_parametriPrikaza.m_nSopstvenaBoja);
                    EXPECT_EQ(potvrdi ? 1 : 0, d.m_podaci.m_parametriPrikaza.m_bFarbajSopstvenomBojom);
                    Klik(d, IDOK);
                });
        EXPECT_EQ(potvrdi ? 3 : 1, p.m_parametriPrikaza.m_nSopstvenaBoja);
        EXPECT_EQ(potvrdi ? 3 : 1, g_parametriIzgledaSipkePopPresek.m_nSopstvenaBoja);
    }
}

// OK, Cancel and the styles and appearance buttons each show their icon; the window has the
// product icon.
TEST_F(DlgDuzLinijeTest, EveryIconButtonShowsItsIcon)
{
    // Each button is paired with the shared icon handle it must show; the list is handed to
    // ProveriIkone while the window is open.
    const std::pair<int, HICON> dugmad[] = {{IDOK, CButtonST::hIconOk},
                                            {IDCANCEL, CButtonST::hIconCancel},
                                            {Dlg::kStilovi, CButtonST::hIconStiloviKot},
                                            {Dlg::kIzgled, CButtonST::hIconIzgledEnt}};
    CPodaciDuzLinije p = Podaci(Otvorena({CTacka(0, 0, 0), CTacka(100, 0, 0)}));
    Pokreni(p, [&](Dlg& d) { ProveriIkone(d.m_hWnd, {std::begin(dugmad), std::end(dugmad)}); });
}

// The style's sample shows the count in the edit (three while there is none) and the comment.
TEST_F(DlgDuzLinijeTest, TheStyleSampleShowsTheCountAndTheComment)
{
    const struct
    {
        const char* ime;
        CGeometrijaSipke g;
        int broj; // the sample's count on opening
    } slucajevi[] = {
        {"straight line of 100 at 10", Otvorena({CTacka(0, 0, 0), CTacka(100, 0, 0)}), 11},
        {"polyline off one plane, no segment",
         Otvorena({CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 10, 0), CTacka(0, 10, 10)}), 3},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CPodaciDuzLinije p = Podaci(s.g);
        Pokreni(p,
                [&](Dlg& d)
                {
                    EXPECT_EQ(s.broj, d.BiracStila().m_nBrojKomada);
                    EXPECT_EQ(L"", std::wstring(d.BiracStila().m_strKomentar.GetString()));
                    // The comment is committed when the focus moves to the type combo, and then
                    // has to reach both the record and the sample.
                    Kucaj(d, Dlg::kKomentar, L"levo", Dlg::kTipKotiranja);
                    EXPECT_EQ(L"levo", std::wstring(d.m_podaci.m_strKomentar.GetString()));
                    EXPECT_EQ(L"levo", std::wstring(d.BiracStila().m_strKomentar.GetString()));
                    EXPECT_EQ(s.broj, d.BiracStila().m_nBrojKomada);
                    // The line without segments has no count or spacing to type into, so its case
                    // ends here and Pokreni cancels the dialog.
                    if (s.broj == 3) return;
                    Upisi(d, Dlg::kBrojKomada, L"4");
                    EXPECT_EQ(4, d.BiracStila().m_nBrojKomada);
                    Upisi(d, Dlg::kRazmak, L"25");
                    // A spacing changes the count as well: 100 / 25 + 1 = 5, and the sample has to
                    // follow the count it leads to, not just one that was typed.
                    EXPECT_EQ(5, d.BiracStila().m_nBrojKomada);
                });
    }
}

// Another row of the picker moves the record, the style's sample and the preview to its
// position; a variable one leaves the schedule off and disabled, a constant one brings the
// remembered tick back. OK keeps the last one.
TEST_F(DlgDuzLinijeTest, APickedPositionMovesRecordSampleAndPreviewAndTheScheduleFollowsItsKind)
{
    CId promenljiva;
    {
        // The variable position is built by hand with its own class. Its number comes from the
        // fixture's counter, and the order of creation gives the rows: 1 the fixture's position, 2
        // this one, 3 the one made after it.
        auto* v = new CVarPozicijaSipke;
        v->SetRedniBr(m_nSledeciBroj++);
        v->SetStrCelik(L"B500B");
        v->SetStrOblArm(L"8");
        v->SetGeometrijuSipke(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(0, 30, 0)})));
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        promenljiva = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(v, mgr);
        mgr.closeobj(o);
    }
    const CId treca = Pozicija(L"B500B", L"16");
    auto red = [](Dlg& d, int r)
    {
        // Tells the picker about a move from its last row to row r, as the grid would. Pumping
        // lets messages posted by the change finish before the checks.
        d.BiracPozicije().GridFocusChanged(Dlg::kPozicije, r, d.BiracPozicije().LastRow());
        uit::Pump();
    };
    CPodaciDuzLinije p = Podaci(Otvorena({CTacka(0, 0, 0), CTacka(100, 0, 0)}));
    ASSERT_EQ(IDOK, Pokreni(p,
                            [&](Dlg& d)
                            {
                                ASSERT_EQ(m_pozicija, d.m_podaci.m_idPozicije);
                                // The tick is set while a constant position is chosen; it is the
                                // one that must be remembered through the variable position.
                                Klik(d, Dlg::kSpecifikacija);
                                ASSERT_EQ((UINT)BST_CHECKED, d.IsDlgButtonChecked(Dlg::kSpecifikacija));
                                const struct
                                {
                                    int red;
                                    CId pozicija;
                                    bool omogucen;
                                    UINT stanje;
                                } koraci[] = {
                                    {2, promenljiva, false, BST_UNCHECKED},
                                    {3, treca, true, BST_CHECKED},
                                    {1, m_pozicija, true, BST_CHECKED},
                                    {3, treca, true, BST_CHECKED},
                                };
                                // The rows go to the variable position, back to a constant one and
                                // then between constant ones, so both the loss and the return of
                                // the tick are seen. Record, sample and preview are compared after
                                // each move, since each keeps its own id.
                                for (const auto& k : koraci)
                                {
                                    SCOPED_TRACE(k.red);
                                    red(d, k.red);
                                    EXPECT_EQ(k.pozicija, d.m_podaci.m_idPozicije);
                                    EXPECT_EQ(k.pozicija, d.BiracStila().m_idPozicije);
                                    EXPECT_EQ(k.pozicija, d.m_pregled.DajPoziciju());
                                    EXPECT_EQ(k.omogucen, Omogucen(d, Dlg::kSpecifikacija));
                                    EXPECT_EQ(k.stanje, d.IsDlgButtonChecked(Dlg::kSpecifikacija));
                                }
                                Klik(d, IDOK);
                            }));
    EXPECT_EQ(treca, p.m_idPozicije);
    // Passing through the variable position did not wipe the tick: the record leaves with the
    // schedule on.
    EXPECT_EQ(1, p.m_bSpecifikacija);
}

// The styles button takes the style the styles dialog answers, and OK hands it on.
TEST_F(DlgDuzLinijeTest, TheStylesButtonTakesTheAnsweredStyle)
{
    const std::vector<std::wstring> imena = TriStilaPreseka();
    ASSERT_GE(imena.size(), 3u);
    CPodaciDuzLinije p = Podaci(Otvorena({CTacka(0, 0, 0), CTacka(100, 0, 0)}));
    std::wstring prikazan;
    ASSERT_EQ(IDOK, Pokreni(p,
                            [&](Dlg& d)
                            {
                                // The third style must not be the one shown already, or the change
                                // made by the button could not be seen.
                                ASSERT_NE(imena[2], Tekst(d, Dlg::kStilKote));
                                // Answers index 2 for the class of cross sections and -1 for
                                // another class, so the test also fails if the dialog asks for the
                                // wrong class.
                                d.m_fnStilovi = [&](EKlasaStilaKotiranja klasa, CString const&)
                                { return klasa == PoprecniPresek ? 2 : -1; };
                                Klik(d, Dlg::kStilovi);
                                prikazan = Tekst(d, Dlg::kStilKote);
                                Klik(d, IDOK);
                            }));
    // The name was read while the window was open, as the edit is gone after OK. The same name has
    // to be in the record.
    EXPECT_EQ(imena[2], prikazan);
    EXPECT_EQ(imena[2], p.m_strStilKotiranja.GetString());
    EXPECT_EQ(m_pozicija, p.m_idPozicije);
}

// Another formwork chosen in the combo: its first position goes into the record and the preview.
// The formwork-list button (hidden, as in the template) runs the list of formworks and positions
// on a click, not on another notification, then fills the picker again from the drawing: a
// position the list added can be picked and the record takes it.
TEST_F(DlgDuzLinijeTest, TheFormworkListButtonRunsTheListAndRefillsThePicker)
{
    int pozivi = 0;
    CId nova;
    m_fnLista = [&]
    {
        ++pozivi;
        // The position is created at the first call alone; the second call is merely counted, so
        // the rows stay as they were.
        if (nova.IsNull()) nova = Pozicija(L"B500B", L"16");
    };
    CPodaciDuzLinije p = Podaci(Otvorena({CTacka(0, 0, 0), CTacka(100, 0, 0)}));
    Pokreni(p,
            [&](Dlg& d)
            {
                auto red = [&](int r)
                {
                    d.BiracPozicije().GridFocusChanged(Dlg::kPozicije, r, d.BiracPozicije().LastRow());
                    uit::Pump();
                };
                auto lista = [&](int kod)
                {
                    // The button is hidden and cannot be clicked with the mouse, so its
                    // notification is sent straight to the dialog, with the code in the high word
                    // and the id in the low one.
                    d.SendMessage(WM_COMMAND, MAKEWPARAM(Dlg::kListaOplata, kod),
                                  (LPARAM)Item(d, Dlg::kListaOplata));
                    uit::Pump();
                };
                EXPECT_FALSE(::IsWindowVisible(Item(d, Dlg::kListaOplata)));
                EXPECT_EQ(0, pozivi);
                EXPECT_EQ(m_pozicija, d.m_podaci.m_idPozicije);
                // Getting the focus is also reported through WM_COMMAND with the same id; the list
                // must not run on it.
                lista(BN_SETFOCUS);
                EXPECT_EQ(0, pozivi);
                lista(BN_CLICKED);
                EXPECT_EQ(1, pozivi);
                // Refilling may move the picker's choice, so the record is compared with what the
                // picker shows and not with a fixed position.
                EXPECT_EQ(d.BiracPozicije().PozicijaId(), d.m_podaci.m_idPozicije);
                // Row 2 exists only because the picker was filled again after the list had added a
                // position.
                red(2);
                EXPECT_EQ(nova, d.m_podaci.m_idPozicije);
                red(1);
                EXPECT_EQ(m_pozicija, d.m_podaci.m_idPozicije);
                lista(BN_CLICKED);
                EXPECT_EQ(2, pozivi);
            });
}

TEST_F(DlgDuzLinijeTest, AnotherFormworkMovesRecordAndPreviewToItsPosition)
{
    CId novaOplata;
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        auto* o = new COplata;
        o->SetNaziv(L"B");
        o->SetRedniBroj(2);
        novaOplata = std::unique_ptr<AObjectIdArray>(d->ObjectArrayW(0))->DodajNovi(o, mgr);
        mgr.closeobj(d);
    }
    std::swap(m_oplata, novaOplata);
    // As the ids are swapped here, the new position is created under formwork B; m_oplata is the
    // fixture's formwork again after the next line.
    const CId nova = Pozicija(L"B500B", L"16");
    std::swap(m_oplata, novaOplata);
    CPodaciDuzLinije p = Podaci(Otvorena({CTacka(0, 0, 0), CTacka(100, 0, 0)}));
    ASSERT_EQ(IDOK, Pokreni(p,
                            [&](Dlg& d)
                            {
                                ASSERT_EQ(m_pozicija, d.m_pregled.DajPoziciju());
                                // Item 1 is the formwork B added above. The choice moves three
                                // things that must stay in step: the record's position, the
                                // preview's position and the preview's formwork.
                                Izaberi(d, Dlg::kOplata, 1);
                                EXPECT_EQ(nova, d.m_podaci.m_idPozicije);
                                EXPECT_EQ(nova, d.m_pregled.DajPoziciju());
                                EXPECT_EQ(novaOplata, d.m_pregled.DajOplatu());
                                Izaberi(d, Dlg::kOplata, 0);
                                EXPECT_EQ(m_pozicija, d.m_pregled.DajPoziciju());
                                EXPECT_EQ(m_oplata, d.m_pregled.DajOplatu());
                                // Chosen once more after going back, so that OK has to hand on the
                                // position of B and not the one the dialog opened with.
                                Izaberi(d, Dlg::kOplata, 1);
                                Klik(d, IDOK);
                            }));
    EXPECT_EQ(nova, p.m_idPozicije);
}

// The whole dialog on an open polyline of two segments: every control worked in turn (a typical
// bar placed once), then each segment chosen with its own offset and length, and OK; the record
// the command receives closes the record.
TEST_F(DlgDuzLinijeTest, EveryControlWorkedInTurnOnTwoSegmentsAndTheRecordOkHandsOn)
{
    gBazaKomentara.Add(L"gore");
    gBazaKomentara.Add(L"dole");
    CPodaciDuzLinije p = Podaci(Otvorena({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 40, 0)}));
    CId tipska;
    // Describes a record as text. It serves both the dialog's own record during the run and the
    // caller's after OK, so the two can be compared in the same form. It reads tipska at the time
    // of the call, so a typical bar made later is recognised.
    const auto opis = [&](const CPodaciDuzLinije& r)
    {
        const CLinijaPoprecnogPreseka& l = r.m_linija;
        // The position is written by its role and not by its id, so the text does not change with
        // the ids given out by the drawing.
        std::string t = "record position=" +
                        std::string(r.m_idPozicije == m_pozicija ? "1"
                                    : r.m_idPozicije == tipska   ? "typical"
                                    : r.m_idPozicije.IsNull()    ? "-"
                                                                 : "?") +
                        " comment=\"" + uzorak::Utf8(r.m_strKomentar.GetString()) + "\" style=\"" +
                        uzorak::Utf8(r.m_strStilKotiranja.GetString()) +
                        "\" dimkind=" + std::to_string(r.m_nTipKotiranja) +
                        " schedule=" + std::to_string(r.m_bSpecifikacija) + "\n";
        t += "  line " + uzorak::Utf8(l.Dump().TrimRight().GetString()) +
             " valid=" + std::to_string(l.ValidanOfset()) + "\n";
        for (int i = 0; i < l.BrojSegmenata(); ++i)
            t += "  segment " + std::to_string(i) + " length=" + zapispreseka::Broj(l.DuzinaSegmenta(i)) +
                 " n=" + std::to_string(l.DajSegment(i).GetBrojKomada()) +
                 " step=" + zapispreseka::Broj(l.DajSegment(i).GetRazmak()) + "\n";
        OCArray<CTacka> tacke;
        // The places are computed from the line afresh, so the text also shows how offsets, counts
        // and the shared corner work together.
        l.IzracunajMestaPreseka(tacke);
        t += "  sections";
        for (int i = 0; i < tacke.GetSize(); ++i)
            t += " " + zapispreseka::Tacka(tacke[i]);
        return t + "\n";
    };
    std::string zapis, posle;
    const int kraj =
        Pokreni(p,
                [&](Dlg& d)
                {
                    d.PostaviTipskuSipku(
                        [&](CId& oplata, CId& pozicija, CTransform&, int)
                        {
                            // A second press is answered with false, as if no bar had been made.
                            // One typical position at most is created, and tipska keeps pointing
                            // to it.
                            if (!tipska.IsNull()) return false;
                            oplata = m_oplata;
                            pozicija = tipska = Pozicija(L"B500B", L"16");
                            return true;
                        });
                    stanje::SOpcije o;
                    o.dugmad = {Dlg::kListaOplata, Dlg::kTipska, Dlg::kIzgled, Dlg::kStilovi};
                    o.stavki = 4;
                    // The content kinds come last: the line's edits take input with the line shown only.
                    o.preskoci = {Dlg::kSadrzaj};
                    o.slike = {Dlg::kPregled, Dlg::kPregledStila};
                    // Added to each recorded state: the record, the preview's content, segment and
                    // validity, and the rows of the picker. Changes that no control shows are
                    // recorded this way as well.
                    o.dodatno = [&]
                    {
                        return opis(d.m_podaci) +
                               "preview content=" + std::to_string(d.m_pregled.DajSadrzaj()) +
                               " segment=" + std::to_string(d.m_pregled.IzabraniSegment()) +
                               " valid=" + std::to_string(d.m_pregled.ValidnaGeometrija()) + "\n" +
                               zapispreseka::Grid(d.BiracPozicije().Grid(), "positions");
                    };
                    zapis = stanje::Isprobaj(d.m_hWnd, o);
                    // The state after all controls were worked is the starting point for the steps
                    // below.
                    std::vector<std::string> pre = stanje::Stanje(d.m_hWnd, o);
                    // Records one step as the difference from the state before it and then makes
                    // the new state the base for the next. The pump comes first, so that late
                    // messages count towards the step that caused them.
                    const auto korak = [&](const std::string& t)
                    {
                        uit::Pump();
                        std::vector<std::string> sada = stanje::Stanje(d.m_hWnd, o);
                        zapis += "== " + t + "\n" + stanje::Promene(pre, sada);
                        pre = std::move(sada);
                    };
                    // -1 stands for no segment chosen. Its state is recorded, and the loop then
                    // stops before typing, as the edits would have no segment to work on.
                    for (int s : {0, 1, -1})
                    {
                        Segment(d, s);
                        korak("segment " + std::to_string(s));
                        if (s < 0) break;
                        for (int id : {Dlg::kOfsetSegmenta, Dlg::kDuzinaSegmenta, Dlg::kBrojKomada})
                            if (::IsWindowVisible(Item(d, id)) && ::IsWindowEnabled(Item(d, id)))
                            {
                                Upisi(d, id, id == Dlg::kBrojKomada ? L"4" : L"7.5");
                                korak("segment " + std::to_string(s) + " type " + std::to_string(id));
                            }
                    }
                    // Ends on 1, the line itself, so that OK is pressed with the line's edits
                    // shown as at opening.
                    for (int k : {0, 2, 3, 1})
                    {
                        Izaberi(d, Dlg::kSadrzaj, k);
                        korak("content " + std::to_string(k));
                    }
                    Klik(d, IDOK);
                    // The window is closed by OK, but the dialog object lives on in Pokreni, so it
                    // can still be asked whether it ended.
                    posle = "ended=" + std::to_string(d.IsEnded()) + "\n";
                });
    EXPECT_EQ(IDOK, kraj);
    // Written after the run, from the caller's record: this is what OK handed on, not what the
    // dialog held.
    posle += opis(p);
    uzorak::Proveri("cmdsections/tests/uzorci/DlgDuzLinije.txt", zapis + "== OK\n" + posle);
}

} // namespace

} // namespace DlgDuzLinijeTests
