// The assembly reinforcement dialog run headless in a drawing of 0.01 m per unit, with the
// registry store of the test's own: the three kinds, editing several pieces, OK, and the preview.
#include "cmdbarseries/MontaznaArmaturaDlg.h"
#include "testkit/VozacDijaloga.h"
#include "cmdbarseries/tests/ZapamcenoMontazneArmature.h"
#include "testkit/CrtezFixture.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/Oplata.h"
#include "gfx/CDC.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezKoteSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "ui/CDialog.h"
#include "ui/Driver.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MontaznaArmaturaDlgTests
{
namespace uit = ui::test;
using namespace vozacdijaloga;
typedef CMontaznaArmaturaDlg Dlg;
// A set of steps is a callback that gets the open dialog. It runs while DoModal is still on the
// stack, so it has to close the dialog itself.
typedef TVozac<Dlg>::Koraci Koraci;

// Only the address of this constant matters: SetUp passes it as the module handle when the
// dialog's resources are registered.
const int kModul = 0;
// Metres per drawing unit. SetUp gives it to the document, so 300 units read as 3.00 m and 400 x
// 300 units as 12.00 m2 in the expected texts.
const double kS = 0.01;

// Keeps the product's message boxes, the plain ones too.
struct Vozac : TVozac<Dlg>
{
    Vozac() : TVozac<Dlg>(true) {}
};

// The preview's context, for device points and pictures (reached through a member pointer,
// without a cast of the control).
struct Pregled : CEditWithCmndGCmontArm
{
    // Naming GetGC through Pregled gives a pointer whose type belongs to CEditWithCmndGC, so it
    // can be applied to any such control, even one that was never created as a Pregled.
    static CCmndGfxContext* Gc(CEditWithCmndGC& e)
    {
        CCmndGfxContext* (CEditWithCmndGC::*gc)() = &Pregled::GetGC;
        return (e.*gc)();
    }
};

CCmndGfxContext* GC(Dlg& d)
{
    return Pregled::Gc(d.m_preview);
}

// The text as the control gives it (a mixed-font static keeps its own).
std::wstring Tekst(Dlg& d, int id)
{
    // The length excludes the terminator, so the buffer has one character more and the final
    // resize cuts it off again. An empty control gives an empty string.
    CWnd* w = d.GetDlgItem(id);
    const int n = (int)w->SendMessage(WM_GETTEXTLENGTH);
    std::wstring t(n + 1, L'\0');
    w->SendMessage(WM_GETTEXT, (WPARAM)(n + 1), (LPARAM)t.data());
    t.resize(n);
    return t;
}

// Types the text into the edit and leaves it, so that it commits.
void Kucaj(Dlg& d, int id, const wchar_t* tekst)
{
    // Focus goes to the Cancel button only to take it away from the edit; the button is not
    // pressed and the dialog stays open.
    uit::Focus(Item(d, id));
    uit::ReplaceText(Item(d, id), tekst);
    uit::Focus(Item(d, IDCANCEL));
}

// The cursor over the preview's world point, with the key flags.
void Mis(Dlg& d, CTacka2d const& t, UINT poruka = WM_MOUSEMOVE, UINT tasteri = 0)
{
    // The message is sent straight to the preview with its position in device points, so the place
    // of the real cursor plays no part. Pumping afterwards lets the posted work finish before the
    // caller checks anything.
    const CPoint p = GC(d)->ToDisplayDevice(t);
    d.m_preview.SendMessage(poruka, tasteri, MAKELPARAM(p.x, p.y));
    uit::Pump();
}

// A rectangle w x h (units) at the origin, with the openings given as rectangles.
CPovrsina3d Pravougaonik(double w, double h, std::vector<std::vector<double>> rupe = {})
{
    // The contour is built as a 3D polyline and projected to 2D. The fifth point repeats the
    // first, so the four segments close the rectangle.
    auto kontura = [](double x0, double y0, double x1, double y1)
    {
        CPoliLinija3d p3;
        const CTacka t[5] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}, {x0, y0, 0}};
        for (int i = 1; i < 5; ++i)
            p3.DodajSegment(CDuz(t[i - 1], t[i]), TPL_KRAJ, 0, CToler::gDefltTol);
        CPoliLinija2d p;
        p3.GetProjektovanuPoli2dSaLukovima(p, CToler::gDefltTol);
        return p;
    };
    int greska = 0;
    CPovrsina2d a(kontura(0, 0, w, h), greska);
    // Each opening is {x0, y0, x1, y1}, given by two opposite corners and not by a corner and a
    // size.
    for (auto& r : rupe)
        a.DodajRupu(kontura(r[0], r[1], r[2], r[3]));
    // The default transform leaves the area in the drawing's XY plane, so its 2D coordinates can
    // be used directly as world points in the tests.
    return CPovrsina3d(a, CTransform());
}

// The fixture prepares a drawing with two formworks and owns one dialog at a time. A test calls
// Novi, then one of the dialog's Init methods, then Prikazi with its steps, and afterwards reads
// the stored pieces through Citaj.
class MontaznaArmaturaDlgTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        CrtezFixture::SetUp();
        // The resources are registered before a test can create a dialog.
        Dlg::RegistrujResurse((HINSTANCE)&kModul);
        ::SetCursorPos(-500, -500);
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        ASSERT_TRUE(d->SetKolikoJeMetaraACADUnit(kS));
        // A is the document's current formwork and B is added after it. The tests rely on that
        // order: index 0 in combo 1000 is A and index 1 is B.
        m_oplataA = d->GetTekucaOplata();
        m_oplataB = d->DodajOplatu(mgr, new COplata);
        // The document was opened for writing and is closed here, before a dialog or a helper
        // opens it again.
        mgr.closeobj(d);
    }
    void TearDown() override
    {
        // The dialog is destroyed while the drawing still exists; the base class takes the drawing
        // down only afterwards.
        m_dlg.reset();
        CrtezFixture::TearDown();
    }

    // The dialog starts with nothing remembered and the last spacing 20.
    CZapamcenoMontazneArmature m_zapamceno{20};

    // The new dialog is constructed before the old one is deleted. Values kept in the static gm_
    // members pass from one dialog to the next within a test.
    Dlg& Novi()
    {
        m_dlg = std::make_unique<Dlg>();
        return *m_dlg;
    }
    // Shows the dialog with the steps; the exit state.
    int Prikazi(Koraci k)
    {
        // The steps are queued first because DoModal returns only after they have closed the
        // dialog. The queue being empty afterwards proves that the dialog was really shown and the
        // steps were run.
        m_vozac.m_koraci.push_back(k);
        m_dlg->DoModal();
        EXPECT_TRUE(m_vozac.m_koraci.empty());
        // The result is the dialog's own exit state, not the value of DoModal, since the tests
        // tell apart several ways of leaving, such as picking an opening or a length.
        return m_dlg->m_nIzlaz;
    }
    // A piece of the kind in the formwork.
    CId Dodaj(CId const& oplata, std::function<void(CMontaznaArmatura&)> postavi)
    {
        // The piece is set up completely before it is added to the formwork's array. The array
        // wrapper is owned by the caller, hence the unique_ptr, and it is gone before the formwork
        // is closed.
        CBaseManager mgr;
        auto* m = new CMontaznaArmatura;
        postavi(*m);
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        const CId id = std::unique_ptr<AEntityIdArray>(o->EntityArrayW(0))->DodajNovi(m, mgr);
        mgr.closeobj(o);
        return id;
    }
    // The stored piece, read.
    template <class F> void Citaj(CId const& id, F f)
    {
        // The cast gives null when the entity is of another class. The assertion then leaves only
        // this helper, so the test itself goes on after the recorded failure.
        CBaseManager mgr;
        auto* m = dynamic_cast<CMontaznaArmatura*>(mgr.getentR(id));
        ASSERT_TRUE(m);
        f(*m);
        mgr.closeent(m);
    }
    // Tells whether the formwork's tables are marked as out of date: the tests expect 1 after a
    // change to its pieces and 0 for a formwork left alone.
    int Prljave(CId const& oplata)
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjR(oplata));
        const int r = o->SuZaprljaneTablice();
        mgr.closeobj(o);
        return r;
    }
    // Clears the mark that adding pieces during preparation may have set, so that a later 1 from
    // Prljave can only come from the dialog's OK.
    void Cisti(CId const& oplata)
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        o->ZaprljaneTablice(0);
        mgr.closeobj(o);
    }

    // Declared before m_dlg, so the driver outlives the dialog even if the dialog were left to the
    // destructor.
    Vozac m_vozac;
    std::unique_ptr<Dlg> m_dlg;
    CId m_oplataA, m_oplataB;
};

TEST_F(MontaznaArmaturaDlgTest, AlongALineTheCountWidthAndWastageGiveTheTotals)
{
    Novi().InitZaLiniju(CDuz(CTacka(0, 0, 0), CTacka(300, 0, 0)), CVektor(0, 0, 1));
    EXPECT_EQ(1932, m_dlg->m_parametriPrikaza.m_nImaPodatke);
    Prikazi(
        [&](Dlg& d)
        {
            // The line of 300 units is the bar length, 300 * 0.01 = 3.00 m. With one bar the total
            // is the same 3.00 m, and width and spacing have no meaning yet, so their edits are
            // disabled.
            EXPECT_NEAR(3.00, d.m_edDuzina.GetValue() * kS, 1e-9);
            EXPECT_FALSE(Omogucen(d, 1109));
            EXPECT_FALSE(Omogucen(d, 1110));
            EXPECT_FALSE(Omogucen(d, 3));
            for (int id : {23007, 2044, 23021, 23022})
                EXPECT_FALSE(Vidljiv(d, id)) << id;
            EXPECT_FALSE(Vidljiv(d, 23100));
            EXPECT_TRUE(Vidljiv(d, 1008));
            EXPECT_EQ(L"#gS#gL = 3.00 m", Tekst(d, 23105));
            // The count goes first, because with a single bar the width edit is still disabled.
            Kucaj(d, 1124, L"7");
            Kucaj(d, 1109, L"120");
            EXPECT_TRUE(Omogucen(d, 1109));
            EXPECT_TRUE(Omogucen(d, 1110));
            // Seven bars over a width of 120 leave six gaps, 120 / 6 = 20.
            EXPECT_EQ(L"(20.00)", Tekst(d, 23078));
            // 7 bars * 3.00 m = 21.00 m.
            EXPECT_EQ(L"#gS#gL = 21.00 m", Tekst(d, 23105));
            Kucaj(d, 1111, L"5");
            // Wastage raises the total: 21.00 * 1.05 = 22.05. At zero the percentage disappears
            // from the label, as the next check shows.
            EXPECT_EQ(L"#gS#gL(+5.0%) = 22.05 m", Tekst(d, 23105));
            Kucaj(d, 1111, L"0");
            EXPECT_EQ(L"#gS#gL = 21.00 m", Tekst(d, 23105));
            // The wastage is set to 5 again so that the value left at Cancel differs from zero and
            // can be checked after the dialog has closed.
            Kucaj(d, 1111, L"5");
            Klik(d, IDCANCEL);
        });
    // The wastage is remembered as a factor, not as a percentage, and it is kept even when the
    // dialog is cancelled.
    EXPECT_DOUBLE_EQ(1.05, Dlg::gm_dRastur);
    // Cancel remembers no bar parameters.
    EXPECT_EQ(-1, Dlg::gm_nBrojKomada);
}

TEST_F(MontaznaArmaturaDlgTest, OkAddsTheNewPieceToTheChosenFormworkAndRemembersItsParameters)
{
    Novi().InitZaLiniju(CDuz(CTacka(0, 0, 0), CTacka(300, 0, 0)), CVektor(0, 0, 1));
    const int izlaz = Prikazi(
        [&](Dlg& d)
        {
            Kucaj(d, 1124, L"7");
            Kucaj(d, 1109, L"120");
            // The second formwork, B, is chosen in place of the current one, so the checks below
            // can tell the user's choice from the default.
            uit::SelectItem(Item(d, 1000), 1);
            // Index 1 exists only when the combo has at least two entries.
            ASSERT_GT(((CComboBox*)d.GetDlgItem(1010))->GetCount(), 1);
            uit::SelectItem(Item(d, 1010), 1);
            Klik(d, IDOK);
        });
    EXPECT_EQ(Dlg::eIzlazOK, izlaz);
    const CId id = m_dlg->DajIdNapravljene();
    ASSERT_FALSE(id.IsNull());
    Citaj(id,
          [&](CMontaznaArmatura& m)
          {
              // The parent proves that the piece was stored under the chosen formwork and not
              // under the current one.
              EXPECT_EQ(m_oplataB, m.GetParent());
              EXPECT_EQ(7, m.DajBrojKomada());
              EXPECT_DOUBLE_EQ(120, m.GetSirina());
              EXPECT_EQ(CMontaznaArmatura::evLinija, m.DajVrstu());
              CString celik, oblArm;
              // The piece is compared with the pair that is current after OK, so the test does not
              // depend on particular steel names.
              CPropis::GetTekuciCelikIOblArm(celik, oblArm);
              EXPECT_EQ(celik, m.GetStrCelik());
              EXPECT_EQ(oblArm, m.GetStrOblArm());
          });
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjR(m_oplataB));
        std::unique_ptr<AEntityIdArray> lista(o->EntityArrayR(0));
        // Exactly one piece, with the id the dialog reports: OK neither adds it twice nor returns
        // the id of something else.
        ASSERT_EQ(1, lista->BrojElemenata());
        EXPECT_EQ(id, lista->DajId(0));
        mgr.closeobj(o);
    }
    // Only the formwork that received the piece has its tables marked; the current one was not
    // touched.
    EXPECT_EQ(1, Prljave(m_oplataB));
    EXPECT_EQ(0, Prljave(m_oplataA));
    // OK stores the count and width in the static members, which Cancel leaves at -1, as the
    // previous test shows.
    EXPECT_EQ(7, Dlg::gm_nBrojKomada);
    EXPECT_DOUBLE_EQ(120, Dlg::gm_dSirina);
    Citaj(id,
          [](CMontaznaArmatura& m)
          {
              // The new piece takes the default dimension style registered for its kind of entity.
              EXPECT_EQ(m.GetStilKotiranja(),
                        CDefaultStilKoteEntiteta::Objekat().Daj(MontArm, (EPodRazredStilaKotiranja)0));
          });

    // The next dialog starts with the remembered width, spacing and count.
    Novi().InitZaLiniju(CDuz(CTacka(0, 0, 0), CTacka(100, 0, 0)), CVektor(0, 0, 1));
    // The second line is 100 long instead of 300, so count and width can only come from the
    // remembered values and not from the geometry. They are in the piece as soon as Init returns,
    // before the dialog is shown.
    EXPECT_EQ(7, m_dlg->DajArmaturu()->DajBrojKomada());
    EXPECT_DOUBLE_EQ(120, m_dlg->DajArmaturu()->GetSirina());
    EXPECT_DOUBLE_EQ(Dlg::gm_dRazmak, m_dlg->DajArmaturu()->GetRazmak());
}

// A new piece needs a formwork: OK does nothing while none is chosen.
TEST_F(MontaznaArmaturaDlgTest, OkWaitsForAFormwork)
{
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        // A null id leaves the document without a current formwork, so the combo has nothing to
        // preselect, although both formworks still exist.
        d->SetTekucaOplata(CId());
        mgr.closeobj(d);
    }
    Novi().InitZaLiniju(CDuz(CTacka(0, 0, 0), CTacka(300, 0, 0)), CVektor(0, 0, 1));
    const int izlaz = Prikazi(
        [&](Dlg& d)
        {
            EXPECT_EQ(-1, ((CComboBox*)d.GetDlgItem(1000))->GetCurSel());
            EXPECT_FALSE(Omogucen(d, IDOK));
            // The command is sent directly because a disabled button cannot be clicked. This
            // checks that the handler itself refuses, and not just that the button is grey.
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            uit::Pump();
            EXPECT_TRUE(d.m_hWnd && ::IsWindow(d.m_hWnd));
            // Choosing a formwork is enough to enable OK, with no other change in the dialog.
            uit::SelectItem(Item(d, 1000), 0);
            EXPECT_TRUE(Omogucen(d, IDOK));
            Klik(d, IDCANCEL);
        });
    EXPECT_EQ(Dlg::eIzlazOdustani, izlaz);
    // Cancel creates no piece, so the id stays null even though a formwork had been chosen by
    // then.
    EXPECT_TRUE(m_dlg->DajIdNapravljene().IsNull());
}

TEST_F(MontaznaArmaturaDlgTest, AnAreaOfFourByThreeMetres)
{
    Novi().InitZaOblast(CDuz2d(CTacka2d(0, 0), CTacka2d(100, 0)), Pravougaonik(400, 300));
    EXPECT_EQ(1966, m_dlg->m_parametriPrikaza.m_nImaPodatke);
    Prikazi(
        [&](Dlg& d)
        {
            const CMontaznaArmatura& m = *d.DajArmaturu();
            // The bars run along the 400 side and are spaced over the 300 side: 300 / 20 = 15
            // gaps, so 16 bars. The total is 16 * 4.00 = 64.00 m and the area 4 * 3 = 12.00 m2.
            EXPECT_EQ(16, m.DajBrojSipaka());
            EXPECT_EQ(L"#gS#gL = 64.00 m", Tekst(d, 23105));
            EXPECT_EQ(L"#gS#gP = 12.00 m2", Tekst(d, 23106));
            // For an area, width, count and bar length follow from the outline, so their controls
            // are hidden and the offset edits appear instead.
            for (int id : {23076, 4, 3, 1109, 1124, 23078})
                EXPECT_FALSE(Vidljiv(d, id)) << id;
            EXPECT_TRUE(Vidljiv(d, 23007));
            EXPECT_TRUE(Vidljiv(d, 2044));
            Klik(d, IDCANCEL);
        });
}

// a = 0.10 m on the outline shrinks it to 3.80 x 2.80 m; the parameter set last is applied again.
TEST_F(MontaznaArmaturaDlgTest, AnOutlineOffsetAppliesTheLastBarParameterAgain)
{
    // Both cases start from 16 bars over 300. After the offset, 280 remain: a fixed spacing of 20
    // gives 280 / 20 + 1 = 15 bars and 15 * 3.80 = 57.00 m, while a fixed count of 16 gives 16 *
    // 3.80 = 60.80 m.
    const struct
    {
        const char* ime;
        int id;
        const wchar_t* vrednost;
        int sipki;
        const wchar_t* duzine;
    } slucajevi[] = {
        {"spacing last", 1110, L"20", 15, L"#gS#gL = 57.00 m"},
        {"count last", 1124, L"16", 16, L"#gS#gL = 60.80 m"},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        Novi().InitZaOblast(CDuz2d(CTacka2d(0, 0), CTacka2d(100, 0)), Pravougaonik(400, 300));
        Prikazi(
            [&](Dlg& d)
            {
                // The edit must see a change to take the parameter as the last one. The count of
                // an area is hidden: its handler is called as the edit would.
                if (s.id == 1110)
                {
                    Kucaj(d, s.id, L"25");
                    Kucaj(d, s.id, s.vrednost);
                }
                else
                    for (int n : {15, 16})
                    {
                        // The area already has 16 bars, so 15 comes first to make 16 a real
                        // change.
                        d.m_edBroj.SetValue(n);
                        d.OnEditNKillFocus(1124);
                    }
                // The flag records which parameter was set last; it decides what is held when the
                // offset changes the area.
                EXPECT_EQ(s.id == 1124, d.m_bBrojZadnji == 1);
                // Before the offset both cases have the same 16 bars, so the difference afterwards
                // comes only from the parameter that was set last.
                EXPECT_EQ(16, d.DajArmaturu()->DajBrojSipaka());
                Kucaj(d, 23007, L"10");
                EXPECT_EQ(s.sipki, d.DajArmaturu()->DajBrojSipaka());
                EXPECT_EQ(s.duzine, Tekst(d, 23105));
                // The area does not depend on the bars: 3.80 * 2.80 = 10.64 in both cases.
                EXPECT_EQ(L"#gS#gP = 10.64 m2", Tekst(d, 23106));
                // The common offset is written to the offset of the single side as well, and the
                // edit for the selected side shows it.
                EXPECT_DOUBLE_EQ(10, d.m_aOfseti[0]);
                EXPECT_DOUBLE_EQ(10, d.m_edAseg.GetValue());
                Klik(d, IDCANCEL);
            });
    }
}

TEST_F(MontaznaArmaturaDlgTest, ARefusedOffsetSaysSoAndKeepsTheOldOffsets)
{
    // An offset of 200 on both sides of a height of 300 leaves 300 - 400 = -100, so no outline
    // remains. In the second case the outline would start at 50, inside the opening that spans 10
    // to 60.
    const struct
    {
        const char* ime;
        std::vector<std::vector<double>> rupe;
        const wchar_t* a;
    } slucajevi[] = {
        {"the outline collapses", {}, L"200"},
        // Shrinking the outline by 0.5 m would cut off the opening near its edge.
        {"an opening would be dropped", {{10, 10, 60, 60}}, L"50"},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // The driver lives through both cases, so messages from the first would otherwise satisfy
        // the check in the second.
        m_vozac.m_poruke.clear();
        Novi().InitZaOblast(CDuz2d(CTacka2d(0, 0), CTacka2d(100, 0)), Pravougaonik(400, 300, s.rupe));
        Prikazi(
            [&](Dlg& d)
            {
                // The state is recorded before the offset is typed, to show that a refusal
                // restores the openings and the bar count and not only the offsets.
                const int rupa = d.DajPomerenu().BrojRupa();
                const int sipki = d.DajArmaturu()->DajBrojSipaka();
                Kucaj(d, 23007, s.a);
                ASSERT_FALSE(m_vozac.m_poruke.empty());
                EXPECT_EQ(L"Zadana transformacija geometrije nije moguca", m_vozac.m_poruke.back().first);
                EXPECT_EQ(L"Greska", m_vozac.m_poruke.back().second);
                // The refused number must not stay behind for any side, or the next valid change
                // would be worked out from it.
                for (int i = 0; i < d.m_aOfseti.GetSize(); ++i)
                    EXPECT_DOUBLE_EQ(0, d.m_aOfseti[i]);
                EXPECT_EQ(rupa, d.DajPomerenu().BrojRupa());
                EXPECT_EQ(sipki, d.DajArmaturu()->DajBrojSipaka());
                Klik(d, IDCANCEL);
            });
    }
}

TEST_F(MontaznaArmaturaDlgTest, AddedOpeningsMustLieInTheAreasPlaneAndResetTheOffsets)
{
    auto kvadrat = [](double x0, double y0, double a)
    {
        CPoliLinija3d p3;
        const CTacka t[5] = {{x0, y0, 0}, {x0 + a, y0, 0}, {x0 + a, y0 + a, 0}, {x0, y0 + a, 0}, {x0, y0, 0}};
        for (int i = 1; i < 5; ++i)
            p3.DodajSegment(CDuz(t[i - 1], t[i]), TPL_KRAJ, 0, CToler::gDefltTol);
        CPoliLinija2d p;
        p3.GetProjektovanuPoli2dSaLukovima(p, CToler::gDefltTol);
        return p;
    };
    CPoliLinija2d osmica;
    {
        CPoliLinija3d p3;
        // The points run along both diagonals, which cross at (150, 150), so the closed contour
        // has the shape of an hourglass.
        const CTacka t[5] = {{100, 100, 0}, {200, 200, 0}, {200, 100, 0}, {100, 200, 0}, {100, 100, 0}};
        for (int i = 1; i < 5; ++i)
            p3.DodajSegment(CDuz(t[i - 1], t[i]), TPL_KRAJ, 0, CToler::gDefltTol);
        p3.GetProjektovanuPoli2dSaLukovima(osmica, CToler::gDefltTol);
    }
    CTransform podignuta;
    // Lifted by 50 along z: the plane has the same direction as the area's, so a check of the
    // normal alone would accept it.
    podignuta.Transliraj(CVektor(0, 0, 50));
    CTransform nagnuta;
    // Turned about the x axis through the origin: the plane still contains the area's origin, so a
    // check of one point alone would accept it.
    nagnuta.Rotiraj(CTacka(0, 0, 0), CVektor(1, 0, 0), 0.5);
    const struct
    {
        const char* ime;
        CPoliLinija2d kontura;
        CTransform ravan;
        bool dodata;
    } slucajevi[] = {
        {"in the plane", kvadrat(100, 100, 100), CTransform(), true},
        {"a parallel plane", kvadrat(100, 100, 100), podignuta, false},
        {"a tilted plane", kvadrat(100, 100, 100), nagnuta, false},
        {"crossing itself", osmica, CTransform(), false},
        {"outside the area", kvadrat(500, 100, 50), CTransform(), false},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        Novi().InitZaOblast(CDuz2d(CTacka2d(0, 0), CTacka2d(100, 0)), Pravougaonik(400, 300));
        Dlg& d = *m_dlg;
        // A nonzero offset is planted so that both outcomes can be seen: an accepted opening sets
        // it back to 0, a refused one leaves it at 5.
        d.m_aOfseti[1] = 5;
        EXPECT_EQ(s.dodata, d.DodajOtvor(s.kontura, s.ravan));
        EXPECT_EQ(s.dodata ? 1 : 0, d.DajOblast().GetPovrsina2d().BrojRupa());
        // There is one offset per side: four for the outline and four more for the square opening.
        EXPECT_EQ(s.dodata ? 8 : 4, d.m_aOfseti.GetSize());
        EXPECT_DOUBLE_EQ(s.dodata ? 0 : 5, d.m_aOfseti[1]);
    }
}

// "Dodaj" ends with exit state 4; the pick adds the opening and the next showing shows it.
TEST_F(MontaznaArmaturaDlgTest, DodajPicksAnOpeningBetweenTwoShowings)
{
    Novi().InitZaOblast(CDuz2d(CTacka2d(0, 0), CTacka2d(100, 0)), Pravougaonik(400, 300));
    // The dialog closes so that the user can pick in the drawing; the exit state tells the caller
    // which step to run between the two showings.
    EXPECT_EQ(Dlg::eIzlazOtvor, Prikazi([&](Dlg& d) { Klik(d, 23021); }));
    // The answers are queued before the step because it reads them as its prompts come: the
    // rectangle keyword, then two opposite corners.
    Answer({L"kw Pravougaonik", L"pt 100,100", L"pt 200,200"});
    m_dlg->KorakUCrtezu();
    // The step replaces the exit state with its own result, here a successful pick.
    EXPECT_EQ(Dlg::eIzlazOK, m_dlg->m_nIzlaz);
    EXPECT_EQ(1, m_dlg->DajOblast().GetPovrsina2d().BrojRupa());
    // The temporary outline is gone with the step.
    EXPECT_TRUE(ModelSpace(*m_db).empty() || ModelSpace(*m_db).front().isErased());
    Prikazi(
        [&](Dlg& d)
        {
            // The picked square is 100 x 100 units, 1.00 m2, so 12.00 - 1.00 = 11.00.
            EXPECT_EQ(L"#gS#gP = 11.00 m2", Tekst(d, 23106));
            // Brisi only while a segment of an opening is selected.
            EXPECT_FALSE(Omogucen(d, 23022));
            // The selection is set directly instead of with the mouse. PrikaziOfsetSegmenta is
            // then called so that the controls follow it.
            d.m_preview.m_nIzabranaKontura = 0;
            d.m_preview.m_nIzabraniSeg = 2;
            d.PrikaziOfsetSegmenta(2, 0, false);
            EXPECT_TRUE(Omogucen(d, 23022));
            Klik(d, 23022);
            EXPECT_EQ(0, d.DajOblast().GetPovrsina2d().BrojRupa());
            // Deleting the opening also moves the selection back to the outline (-1), since the
            // old contour index no longer refers to anything. The delete button goes off with it.
            EXPECT_EQ(-1, d.m_preview.m_nIzabranaKontura);
            EXPECT_FALSE(Omogucen(d, 23022));
            EXPECT_EQ(L"#gS#gP = 12.00 m2", Tekst(d, 23106));
            Klik(d, IDCANCEL);
        });
}

TEST_F(MontaznaArmaturaDlgTest, InASectionThePickedLengthBecomesTheBarLength)
{
    CPoliLinija3d presek;
    presek.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(200, 0, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
    Novi().InitZaPresek(presek, CVektor(0, 1, 0));
    // A section starts one-sided, and the checkbox for it is hidden below.
    EXPECT_EQ(0, m_dlg->DajArmaturu()->GetObostrano());
    EXPECT_EQ(Dlg::eIzlazDuzinaSipke, Prikazi(
                                          [&](Dlg& d)
                                          {
                                              EXPECT_FALSE(Vidljiv(d, 1008));
                                              EXPECT_TRUE(Vidljiv(d, 23076));
                                              // The spacing is changed before leaving for the
                                              // pick, to check that unsaved edits survive the
                                              // dialog being closed and shown again.
                                              Kucaj(d, 1110, L"25");
                                              Klik(d, 4);
                                          }));
    // The two points are 80 units apart, and that distance becomes the entered length.
    Answer({L"pt 0,0", L"pt 0,80"});
    m_dlg->KorakUCrtezu();
    // Unlike the opening step, a successful length pick keeps its exit state, with the length
    // waiting in m_dUnetaDuzina for the next showing.
    EXPECT_EQ(Dlg::eIzlazDuzinaSipke, m_dlg->m_nIzlaz);
    EXPECT_DOUBLE_EQ(80, m_dlg->m_dUnetaDuzina);
    Prikazi(
        [&](Dlg& d)
        {
            EXPECT_DOUBLE_EQ(80, d.m_edDuzina.GetValue());
            EXPECT_DOUBLE_EQ(25, d.m_edRazmak.GetValue());
            // The button is pressed again only to reach a second pick, the one that is cancelled
            // below.
            Klik(d, 4);
        });
    // A cancelled pick opens the dialog unchanged.
    Answer({L"esc"});
    m_dlg->KorakUCrtezu();
    EXPECT_EQ(Dlg::eIzlazOdustani, m_dlg->m_nIzlaz);
    Prikazi(
        [&](Dlg& d)
        {
            // The length of 80 from the first pick is still in the piece as well as in the edit.
            EXPECT_DOUBLE_EQ(80, d.DajArmaturu()->GetDuzinaSipke());
            EXPECT_DOUBLE_EQ(80, d.m_edDuzina.GetValue());
            Klik(d, IDCANCEL);
        });
}

// One area edited: the dialog works on a copy that OK writes back, with the offset area, into
// the formwork chosen.
TEST_F(MontaznaArmaturaDlgTest, OneAreaEditedIsWrittenBackOnOk)
{
    const CId id = Dodaj(m_oplataA,
                         [](CMontaznaArmatura& m)
                         {
                             m.PostaviVrstu(CMontaznaArmatura::evOblast);
                             m.PostaviPov3dOblasti(Pravougaonik(400, 300));
                             m.OdrediPocetnuDuz2dLinijeSerije(CDuz2d(CTacka2d(0, 0), CTacka2d(100, 0)));
                             m.SetRazmak(20);
                             m.SetKomentar(L"stari");
                         });
    // Adding the piece above counts as a change to A, so the mark is cleared before the dialog is
    // tested.
    Cisti(m_oplataA);
    CArray<CId, const CId&> ids;
    ids.Add(id);
    Novi().InitZaIzmenu(ids);
    EXPECT_EQ(46, m_dlg->m_parametriPrikaza.m_nImaPodatke);
    // When editing, the kind comes from the stored piece and not from the Init method that was
    // called.
    EXPECT_EQ(CMontaznaArmatura::evOblast, m_dlg->DajVrstu());
    Prikazi(
        [&](Dlg& d)
        {
            EXPECT_EQ(L"stari", Tekst(d, 1020));
            // The piece lies in A, so A is shown as its formwork.
            EXPECT_EQ(0, ((CComboBox*)d.GetDlgItem(1000))->GetCurSel());
            EXPECT_TRUE(Vidljiv(d, 23079));
            Kucaj(d, 1110, L"25");
            Kucaj(d, 23007, L"10");
            uit::SelectItem(Item(d, 1000), 1);
            Klik(d, IDOK);
        });
    Citaj(id,
          [&](CMontaznaArmatura& m)
          {
              EXPECT_DOUBLE_EQ(25, m.GetRazmak());
              // The offset area is 380 x 280. At a spacing of 25 there are 280 / 25 = 11.2 gaps,
              // counted as 12, which makes 13 bars; the spacing itself stays 25.
              EXPECT_EQ(13, m.DajBrojKomada());
              // The stored outline is the one reduced by 10 on each side, not the original 400 x
              // 300.
              EXPECT_NEAR(380 * 280, m.DajPovrshinuOblasti(), 1e-6);
              EXPECT_EQ(m_oplataB, m.GetParent());
          });
    // Moving a piece changes the tables of both formworks: the one it left and the one it entered.
    EXPECT_EQ(1, Prljave(m_oplataA));
    EXPECT_EQ(1, Prljave(m_oplataB));
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjR(m_oplataA));
        // The piece is moved, not copied: A no longer lists it, and the same id is found under B.
        EXPECT_EQ(0, std::unique_ptr<AEntityIdArray>(o->EntityArrayR(0))->BrojElemenata());
        mgr.closeobj(o);
    }
}

TEST_F(MontaznaArmaturaDlgTest, SeveralPiecesShowWhatTheyShareAndKeepTheRest)
{
    // Builds a setup function for Dodaj. The values are captured by copy because the returned
    // function runs after this one has ended.
    auto linija = [](const wchar_t* komentar, int spec, int vrsta, int obostrano)
    {
        return [=](CMontaznaArmatura& m)
        {
            m.PostaviVrstu(vrsta);
            m.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(100, 0, 0)), CVektor(0, 0, 1));
            m.SetDuzinaSipke(100);
            m.SetKomentar(komentar);
            m.SetSpecifikacija(spec);
            m.SetObostrano(obostrano);
        };
    };
    // The three pieces share only the bar length of 100. Comment, specification flag, two-sided
    // flag, kind and formwork each differ in at least one piece.
    const CId a = Dodaj(m_oplataA, linija(L"A", 1, 1, 0));
    const CId b = Dodaj(m_oplataA, linija(L"B", 0, 1, 0));
    const CId c = Dodaj(m_oplataB, linija(L"C", 1, 3, 1));
    Cisti(m_oplataA);
    Cisti(m_oplataB);
    CArray<CId, const CId&> ids;
    for (const CId& id : {a, b, c})
        ids.Add(id);
    Novi().InitZaIzmenu(ids);
    // Kind 0 stands for a selection of mixed kinds.
    EXPECT_EQ(0, m_dlg->DajVrstu());
    Prikazi(
        [&](Dlg& d)
        {
            EXPECT_EQ(L"", Tekst(d, 1020));
            // A flag that differs between the pieces is shown in the third state, which on OK
            // means that each piece keeps its own value.
            EXPECT_EQ(BST_INDETERMINATE, d.m_chkSpecifikacija.GetCheck());
            EXPECT_EQ(BST_INDETERMINATE, d.m_chkObostrano.GetCheck());
            for (int id : {1109, 1110, 1124})
                EXPECT_FALSE(Omogucen(d, id)) << id;
            EXPECT_FALSE(Vidljiv(d, 23079));
            EXPECT_DOUBLE_EQ(100, d.m_edDuzina.GetValue());
            // The pieces lie in different formworks, so none is selected; leaving it so would not
            // block the other edits from being checked here.
            EXPECT_EQ(-1, ((CComboBox*)d.GetDlgItem(1000))->GetCurSel());
            // The preview ignores the mouse.
            Mis(d, CTacka2d(0, 0));
            Mis(d, CTacka2d(0, 0), WM_LBUTTONDOWN);
            EXPECT_EQ(-1, d.m_preview.m_nPokazaniSeg);
            // One click takes the box from the third state straight to ticked, so the flag is now
            // set for the pieces it applies to.
            Klik(d, 1008);
            EXPECT_EQ(BST_CHECKED, d.m_chkObostrano.GetCheck());
            uit::SelectItem(Item(d, 1000), 1);
            Klik(d, IDOK);
        });
    Citaj(a,
          [](CMontaznaArmatura& m)
          {
              // The comment and the specification flag were not touched, so a and b keep their
              // different values after OK.
              EXPECT_EQ(L"A", m.GetKomentar());
              EXPECT_EQ(1, m.GetSpecifikacija());
          });
    Citaj(b,
          [](CMontaznaArmatura& m)
          {
              EXPECT_EQ(L"B", m.GetKomentar());
              EXPECT_EQ(0, m.GetSpecifikacija());
          });
    Citaj(a,
          [&](CMontaznaArmatura& m)
          {
              // The ticked box and the chosen formwork are written: a had the flag at 0 and lay in
              // A.
              EXPECT_EQ(1, m.GetObostrano());
              EXPECT_EQ(m_oplataB, m.GetParent());
          });
    // A section keeps its two-sided flag.
    Citaj(c, [](CMontaznaArmatura& m) { EXPECT_EQ(1, m.GetObostrano()); });
    // A lost two pieces and B gained them, so both have their tables marked.
    EXPECT_EQ(1, Prljave(m_oplataA));
    EXPECT_EQ(1, Prljave(m_oplataB));

    // Equal comments are shown and rewritten; one click ticks a third-state box.
    ids.RemoveAll();
    // Now only a and b are edited. They still differ in the specification flag, 1 and 0, which
    // gives the third state again.
    ids.Add(a);
    ids.Add(b);
    for (const CId& id : {a, b})
    {
        // The comment is changed in the store and the piece closed again before the dialog reads
        // it.
        CBaseManager mgr;
        auto* m = dynamic_cast<CMontaznaArmatura*>(mgr.getentW(id));
        m->SetKomentar(L"isti");
        mgr.closeent(m);
    }
    Novi().InitZaIzmenu(ids);
    Prikazi(
        [&](Dlg& d)
        {
            EXPECT_EQ(L"isti", Tekst(d, 1020));
            Klik(d, 1071);
            EXPECT_EQ(BST_CHECKED, d.m_chkSpecifikacija.GetCheck());
            Klik(d, IDOK);
        });
    Citaj(b,
          [](CMontaznaArmatura& m)
          {
              EXPECT_EQ(L"isti", m.GetKomentar());
              // The piece b had 0 here, so the 1 proves that a ticked box is written to the pieces
              // that differed.
              EXPECT_EQ(1, m.GetSpecifikacija());
          });
}

// The segments of contour k (-1 the outline) that pass through the point, in order.
std::vector<int> SegmentiKroz(CPovrsina2d const& p, int k, CTacka2d const& t)
{
    const CPoliLinija2d& c = k < 0 ? *p.GetKontura() : *p.GetRupu(k);
    std::vector<int> s;
    for (int i = 0; i < c.BrojSegmenata(); ++i)
    {
        CDuz2d duz;
        CLuk2d luk;
        c.GetSegment(i, duz, luk, CToler::gDefltTol);
        if (duz.OdstojanjeDoTacke(t, CToler::gDefltTol) < 1e-9) s.push_back(i);
    }
    return s;
}

// These two tests need neither a drawing nor a dialog, because the preview's functions they call
// are static.
TEST(MontaznaArmaturaPregled, TheNearestSegmentWithinTheDistanceAndTheLaterOfTwoEqualOnes)
{
    const CPovrsina2d p = Pravougaonik(400, 300, {{100, 100, 200, 200}}).GetPovrsina2d();
    const std::vector<int> ugao = SegmentiKroz(p, 0, CTacka2d(100, 100));
    ASSERT_EQ(2u, ugao.size());
    // With the limit of 6, a distance of 4 hits and 7 misses. The point (150, 97) is 3 from the
    // opening and 97 from the outline. The point (97, 97) is about 4.24 from both sides at the
    // corner, so the tie goes to the later one.
    const struct
    {
        const char* ime;
        CTacka2d tacka;
        int kontura, seg;
    } slucajevi[] = {
        {"near the outline's bottom", CTacka2d(300, 4), -1, SegmentiKroz(p, -1, CTacka2d(300, 0)).front()},
        {"beyond the distance", CTacka2d(300, 7), -1, -1},
        {"nearer the opening's bottom", CTacka2d(150, 97), 0, SegmentiKroz(p, 0, CTacka2d(150, 100)).front()},
        {"on the opening's corner", CTacka2d(100, 100), 0, ugao.back()},
        {"on the diagonal off the corner", CTacka2d(97, 97), 0, ugao.back()},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // Both start at 7, which is no expected result, so the check also shows that a miss writes
        // -1 to both.
        int seg = 7, kontura = 7;
        EXPECT_EQ(s.seg >= 0, CEditWithCmndGCmontArm::NajbliziSegment(p, s.tacka, 6, seg, kontura));
        EXPECT_EQ(s.seg, seg);
        EXPECT_EQ(s.seg >= 0 ? s.kontura : -1, kontura);
    }
}

TEST(MontaznaArmaturaPregled, TheLabelStandsInTheLowerLeftOfTheDrawing)
{
    CTacka prva, druga;
    // The box is 100 wide and 200 high. The second point lies on its left edge at 20 + 60 = 80;
    // the first is 15 to the right, at 25, and 0.6 * 5 = 3 lower, at 77.
    CEditWithCmndGCmontArm::PolozajNatpisa(CGabarit2d(CTacka2d(10, 20), CTacka2d(110, 220)), 5, prva, druga);
    EXPECT_TRUE(druga.IsEqual(CTacka(10, 20 + 0.3 * 200, 0), CToler::gDefltTol));
    EXPECT_TRUE(prva.IsEqual(CTacka(10 + 0.15 * 100, 80 - 0.6 * 5, 0), CToler::gDefltTol));
}

TEST_F(MontaznaArmaturaDlgTest, ThePreviewPointsAndPicksSegmentsOfTheOffsetArea)
{
    Novi().InitZaOblast(CDuz2d(CTacka2d(0, 0), CTacka2d(100, 0)),
                        Pravougaonik(400, 300, {{100, 100, 200, 200}}));
    Prikazi(
        [&](Dlg& d)
        {
            CEditWithCmndGCmontArm& p = d.m_preview;
            // The bottom side of the opening, looked up in the offset area because that is the one
            // the preview shows.
            const int dno = SegmentiKroz(d.DajPomerenu(), 0, CTacka2d(150, 100)).front();
            Mis(d, CTacka2d(300, 1));
            EXPECT_EQ(-1, p.m_nPokazanaKontura);
            EXPECT_EQ(SegmentiKroz(d.DajPomerenu(), -1, CTacka2d(300, 0)).front(), p.m_nPokazaniSeg);
            // This point is 50 from the nearest side, so the highlight from the previous move must
            // be cleared.
            Mis(d, CTacka2d(300, 50));
            EXPECT_EQ(-1, p.m_nPokazaniSeg);
            Mis(d, CTacka2d(150, 101));
            EXPECT_EQ(0, p.m_nPokazanaKontura);
            EXPECT_EQ(dno, p.m_nPokazaniSeg);
            // Pointing at a side only highlights it; deleting needs a click.
            EXPECT_FALSE(Omogucen(d, 23022));
            // Shift or Ctrl: no pick.
            for (UINT taster : {(UINT)MK_SHIFT, (UINT)MK_CONTROL})
            {
                Mis(d, CTacka2d(150, 101), WM_LBUTTONDOWN, taster);
                // The selection stays where the dialog starts, on segment 0 of the outline.
                EXPECT_EQ(-1, p.m_nIzabranaKontura);
                EXPECT_EQ(0, p.m_nIzabraniSeg);
            }
            Mis(d, CTacka2d(150, 101), WM_LBUTTONDOWN);
            EXPECT_EQ(0, p.m_nIzabranaKontura);
            EXPECT_EQ(dno, p.m_nIzabraniSeg);
            EXPECT_TRUE(Omogucen(d, 23022));
            EXPECT_TRUE(Omogucen(d, 2044));
            // aseg moves that side of the opening alone; a negative offset moves it out of the area.
            Kucaj(d, 2044, L"-10");
            // The outline's four offsets come first in the array, so the opening's side dno is at
            // 4 + dno.
            EXPECT_DOUBLE_EQ(-10, d.m_aOfseti[4 + dno]);
            EXPECT_TRUE(d.m_edA.IsEmpty());
            // The opening shrinks from 100 x 100 to 100 x 90, which is 0.90 m2, so 12.00 - 0.90 =
            // 11.10.
            EXPECT_EQ(L"#gS#gP = 11.10 m2", Tekst(d, 23106));
            Klik(d, IDCANCEL);
        });
}

// Kind 1 draws the piece alone; an area adds its outlines and, like a section, the label of the
// chosen style; without a style there is no label. The pictures are written for a person to see.
TEST_F(MontaznaArmaturaDlgTest, ThePreviewDrawsThePieceItsOutlinesAndItsLabel)
{
    // The third case captures this section by reference, so it is declared here to live through
    // the whole loop.
    CPoliLinija3d presek;
    presek.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(200, 0, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
    const struct
    {
        const char* ime;
        std::function<void(Dlg&)> init;
    } slucajevi[] = {
        {"linija",
         [](Dlg& d) { d.InitZaLiniju(CDuz(CTacka(0, 0, 0), CTacka(300, 0, 0)), CVektor(0, 0, 1)); }},
        {"oblast",
         [](Dlg& d)
         {
             d.InitZaOblast(CDuz2d(CTacka2d(0, 0), CTacka2d(100, 0)),
                            Pravougaonik(400, 300, {{100, 100, 200, 200}}));
         }},
        {"presek", [&](Dlg& d) { d.InitZaPresek(presek, CVektor(0, 1, 0)); }},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        Novi();
        s.init(*m_dlg);
        Prikazi(
            [&](Dlg& d)
            {
                // Filled by NapraviTekstoveKote. The texts may stand above or below the line
                // depending on the style, so only their sum is checked.
                CCrtezKoteSipkeStd kota;
                EXPECT_GE(((CComboBox*)d.GetDlgItem(1032))->GetCurSel(), 0);
                EXPECT_TRUE(d.NapraviTekstoveKote(kota));
                EXPECT_GT(kota.m_nizTekstovaGore.GetSize() + kota.m_nizTekstovaDole.GetSize(), 0);
                // Saved under the name of the case in the test's own folder, so the three pictures
                // do not overwrite each other.
                EXPECT_TRUE(ui::test::SavePng(d.m_preview.m_hWnd,
                                              (m_folder.Path() / (std::string(s.ime) + ".png")).string()));
                const COLORREF crvena = RGB(255, 0, 0);
                // The middle of the area's bottom side, which is segment 0 and so selected from
                // the start. The comparison works both ways: for a line and a section the same
                // pixel must not be red.
                const CPoint dno = GC(d)->ToDisplayDevice(CTacka2d(200, 0));
                // Only an area shows its outline, with the selected side in red.
                EXPECT_EQ(d.DajVrstu() == CMontaznaArmatura::evOblast,
                          crvena == ui::test::GetPixel(d.m_preview.m_hWnd, dno.x, dno.y));
                ((CComboBox*)d.GetDlgItem(1032))->SetCurSel(-1);
                EXPECT_FALSE(d.NapraviTekstoveKote(kota));
                Klik(d, IDCANCEL);
            });
    }
}

} // namespace MontaznaArmaturaDlgTests
