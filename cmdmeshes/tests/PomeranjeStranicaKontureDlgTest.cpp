// The contour side shaping dialog run headless in a centimetre drawing on a 400 x 300 area with
// a 100 x 100 hole: offsets of one contour and of one side, rises, a shaping that cannot be
// built, the polyline mode, picking sides with the mouse, Esc, and the preview's pictures.
#include "testkit/SnimakProzora.h"
#include "cmdmeshes/PomeranjeStranicaKontureDlg.h"
#include "cmdmeshes/ResursiMreza.h"
#include "cmdmeshes/tests/PodVozacDijaloga.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfxcontext/CmndGfxContext.h"
#include "testkit/CrtezFixture.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"
#include "testkit/VozacDijaloga.h"
#include "ui/CEdit.h"
#include "ui/Paint.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <memory>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace PomeranjeStranicaKontureDlgTests
{
namespace
{
namespace uit = ui::test;
using namespace vozacdijaloga;
typedef CPomeranjeStranicaKontureDlg Dlg;

// In drawing units, for results the rise is expected to meet exactly; the check of an offset
// combined with a rise uses a looser 1e-3.
const double kTol = 1e-6;
// Compared with the message's whole text, so the dialog's wording and this constant have to change
// together.
const wchar_t* const kNemoguce = L"Zadana transformacija geometrije nije moguca";

// Builds a polyline of straight sides through the points in order, side i starting at point i. It
// needs at least two points, since the first side is made before any count is looked at.
CPoliLinija2d Linija(const std::vector<CTacka2d>& t, bool zatvorena)
{
    CPoliLinija2d p(CDuz2d(t[0], t[1]), CToler::gDefltTol);
    // The number of sides. Four points closed give 4, the last side running from t[3] back to t[0]
    // through the modulo; three points open give 2, and the modulo never wraps.
    const size_t n = zatvorena ? t.size() : t.size() - 1;
    // Starts at 1 because the constructor has already laid side 0.
    for (size_t i = 1; i < n; ++i)
        p.DodajSegment(CDuz2d(t[i], t[(i + 1) % t.size()]), CToler::gDefltTol, false);
    return p;
}

// With x0 < x1 and y0 < y1 the corners run counter-clockwise from the lower left, so side 0 is the
// bottom, 1 the right, 2 the top and 3 the left. The side numbers in the tests rest on this order,
// for the hole as well as for the outer contour.
CPoliLinija2d Pravougaonik(double x0, double y0, double x1, double y1)
{
    return Linija({CTacka2d(x0, y0), CTacka2d(x1, y0), CTacka2d(x1, y1), CTacka2d(x0, y1)}, true);
}

// 400 x 300 with the hole 150..250 x 100..200; the top side is side 2 of the outer contour.
CPovrsina2d Oblast()
{
    // Checked with EXPECT because a fatal ASSERT can't be used in a function that returns a value.
    int greska = 0;
    CPovrsina2d p(Pravougaonik(0, 0, 400, 300), greska);
    EXPECT_EQ(0, greska);
    p.DodajRupu(Pravougaonik(150, 100, 250, 200));
    return p;
}

// The size of the bounding box as text, so that one string comparison covers both dimensions and
// rounding to three decimals absorbs numeric noise. It tells nothing about position: an outline
// that only moved gives the same text.
std::string Velicina(const CPoliLinija2d& p)
{
    const CGabarit2d g = p.GetGabarit();
    char s[64];
    snprintf(s, sizeof s, "%.3f x %.3f", g.GetDeltaX(), g.GetDeltaY());
    return s;
}

// Runs the real dialog with a driver that performs the test's steps while it is open. The dialog
// object outlives its window, so a test can check both the open dialog inside the steps and the
// result after OK.
class PomeranjeStranicaKontureDlgTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        CrtezFixture::SetUp();
        Dlg::RegistrujResurse(ghCmdMeshesInstance);
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        // One drawing unit is 0.01 m, so a number typed in centimetres equals the same number of
        // outline units. All expected sizes count on it: 5 typed for the outer contour moves each
        // of its sides by 5 units.
        ASSERT_TRUE(d->SetKolikoJeMetaraACADUnit(0.01));
        mgr.closeobj(d);
    }

    // The dialog on the area (or the polyline), worked by the steps, then closed with OK.
    void Pokreni(std::function<void(Dlg&)> koraci, const CPoliLinija2d* linija = nullptr,
                 const CTransform2d& t = CTransform2d())
    {
        // Queued before the dialog is shown, because the call that shows it returns only once it
        // has closed. The step holds references to this call's parameters, so it must run before
        // Pokreni returns.
        m_vozac.m_koraci.push_back(
            [&](Dlg& d)
            {
                koraci(d);
                // The steps may already have closed the dialog; then there is no OK button left to
                // click.
                if (::IsWindow(d.m_hWnd)) uit::Click(::GetDlgItem(d.m_hWnd, IDOK));
            });
        // A new dialog for each call, so a test that calls Pokreni in a loop starts every case
        // without offsets or selection from the one before. It stays in the member for reading the
        // shaped outline afterwards.
        m_dlg = std::make_unique<Dlg>();
        if (linija)
            m_dlg->PostaviPoliliniju(*linija);
        else
            m_dlg->PostaviPovrsinu(Oblast());
        OCArray<CPoliLinija2d> pozadina;
        // A frame 50 units outside the 400 x 300 area, far enough not to touch the sides when they
        // are offset by 10. The preview test looks for its top line at y = 350.
        pozadina.Add(Pravougaonik(-50, -50, 450, 350));
        m_dlg->PostaviTransformaciju(t, pozadina);
        // The code the dialog ended with; IDOK when it was closed by the click above.
        m_nKraj = (int)PrikaziDijalogMreza(*m_dlg);
    }
    // The field gets the text and loses the focus.
    static void Unesi(Dlg& d, int id, const wchar_t* tekst)
    {
        // Replacing the text alone isn't the whole entry: the tests read the offsets, rises and
        // shape only after the focus has moved on.
        uit::ReplaceText(::GetDlgItem(d.m_hWnd, id), tekst);
        // The focus must go to a field other than the edited one, or nothing would be left. The
        // common offset hands it to the rise, every other field to the common offset.
        uit::Focus(::GetDlgItem(d.m_hWnd, id == Dlg::kOfsetSvih ? Dlg::kUzdizanje : Dlg::kOfsetSvih));
    }
    // Whether the whole text of the field is selected.
    static bool SveIzabrano(Dlg& d, int id)
    {
        CEdit* e = static_cast<CEdit*>(d.GetDlgItem(id));
        int od = -1, doo = -1;
        e->GetSel(od, doo);
        // The last condition rejects an empty field, whose selection 0..0 would otherwise count as
        // complete.
        return od == 0 && doo == (int)Tekst(d, id).size() && doo > 0;
    }
    // The text as the dialog has formatted it, so a typed "8" is expected back as "8.0" and a
    // field without a common value as an empty string.
    static std::wstring Tekst(Dlg& d, int id)
    {
        CString t;
        d.GetDlgItem(id)->GetWindowText(t);
        return t.GetString();
    }
    // Copies the offsets of all contours into a vector so a test can compare the whole list at
    // once. The outer sides come first and the hole's follow: entries 0..3 and 4..7 for the test
    // area.
    static std::vector<double> Ofseti(const Dlg& d)
    {
        std::vector<double> v;
        for (int i = 0; i < d.m_ofseti.GetSize(); ++i)
            v.push_back(d.m_ofseti[i]);
        return v;
    }
    // The middle of an arc side of the shaped outer contour, and its distance from the chord's.
    static double Visina(const Dlg& d, int stranica, CTacka2d& sredina)
    {
        // The returned segment belongs to the caller; contour -1 is the outer one.
        const std::unique_ptr<CSegment2d> s = d.PomerenaStranica(stranica, -1);
        EXPECT_TRUE(s);
        // The failure is already recorded above; leaving here avoids a null dereference, and
        // sredina keeps the caller's value.
        if (!s) return 0;
        sredina = s->SrednjaTacka();
        // The chord's middle. For the top side bent by 50 the chord's middle is (200, 300) and the
        // arc's is (200, 350), which gives 50. The distance has no sign, so a caller that cares
        // about the direction must also check sredina.
        const CTacka2d m = s->GetTeme1() + (s->GetTeme2() - s->GetTeme1()) / 2;
        return CTacka2d::OdstojanjeTacaka(sredina, m);
    }

    // Declared before m_pod, which keeps its address: members are built in this order and
    // destroyed in reverse, so the pointer stays valid for the whole life of m_pod.
    TVozac<Dlg> m_vozac{false};
    SPodVozacDijaloga m_pod{&m_vozac};
    std::unique_ptr<Dlg> m_dlg;
    // Stays -1, which is not IDOK, until a dialog has been run.
    int m_nKraj = -1;
};

// One dialog given a polyline and then an area works on the area: its rings, their sides and one
// offset and rise per side; and the other way round.
TEST_F(PomeranjeStranicaKontureDlgTest, TheLastOutlineGivenDecidesItsRingsAndSides)
{
    // Never shown: rings, sides and the two arrays are set up by the Postavi calls alone, without
    // a window.
    Dlg d;
    d.PostaviPoliliniju(Linija({CTacka2d(0, 0), CTacka2d(100, 0), CTacka2d(100, 50)}, false));
    EXPECT_FALSE(d.m_bPovrsina);
    EXPECT_EQ(1, d.BrojKontura());
    // Three points of an open polyline make two sides, and contour -1 stands for the polyline
    // itself.
    EXPECT_EQ(2, d.BrojStranica(-1));
    EXPECT_EQ(2, d.m_ofseti.GetSize());
    d.PostaviPovrsinu(Oblast());
    EXPECT_TRUE(d.m_bPovrsina);
    EXPECT_EQ(2, d.BrojKontura());
    EXPECT_EQ(4, d.BrojStranica(-1));
    EXPECT_EQ(4, d.BrojStranica(0));
    // The area has only hole 0; asking for a hole that doesn't exist gives 0 sides.
    EXPECT_EQ(0, d.BrojStranica(1));
    // One entry per side over all contours, 4 outer and 4 of the hole. The two entries of the
    // earlier polyline are not kept in front of them.
    EXPECT_EQ(8, d.m_ofseti.GetSize());
    EXPECT_EQ(8, d.m_uzdizanja.GetSize());
    d.PostaviPoliliniju(Linija({CTacka2d(0, 0), CTacka2d(100, 0), CTacka2d(100, 50)}, false));
    EXPECT_EQ(1, d.BrojKontura());
    // Hole 0 existed a moment ago; after the switch back nothing of the area may still be counted.
    EXPECT_EQ(0, d.BrojStranica(0));
    EXPECT_EQ(2, d.m_ofseti.GetSize());
}

// Checks the state before any input: which side is selected, what the fields show and where the
// focus is, then how a side and contour map to an entry of the offset array.
TEST_F(PomeranjeStranicaKontureDlgTest, OpensOnTheFirstOuterSideWithTheFieldsInCentimetres)
{
    Pokreni(
        [&](Dlg& d)
        {
            EXPECT_EQ(0, d.m_pregled.m_nStranica);
            EXPECT_EQ(-1, d.m_pregled.m_nKontura);
            EXPECT_EQ(std::vector<double>(8, 0.0), Ofseti(d));
            EXPECT_EQ(L"cm", Tekst(d, 23063));
            EXPECT_EQ(L"cm", Tekst(d, 23064));
            EXPECT_EQ(L"0.0", Tekst(d, Dlg::kOfsetSvih));
            EXPECT_EQ(L"0.0", Tekst(d, Dlg::kOfsetIzabrane));
            EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(d.m_hWnd, Dlg::kUzdizanje)));
            EXPECT_EQ(::GetDlgItem(d.m_hWnd, Dlg::kOfsetIzabrane), ::GetFocus());
            // The global entries: outer contour first, then the hole; outside gives -1.
            EXPECT_EQ(3, d.GlobalniIndeks(3, -1));
            // The hole's sides follow the 4 outer ones: side 0 gives 4 + 0 = 4 and side 3 gives 4
            // + 3 = 7.
            EXPECT_EQ(4, d.GlobalniIndeks(0, 0));
            EXPECT_EQ(7, d.GlobalniIndeks(3, 0));
            // Side 4 of the outer contour must not run on into entry 4, which belongs to the
            // hole's side 0.
            EXPECT_EQ(-1, d.GlobalniIndeks(4, -1));
            EXPECT_EQ(-1, d.GlobalniIndeks(0, 1));
            EXPECT_EQ(-1, d.GlobalniIndeks(-1, -1));
            // Esc keeps the dialog open.
            uit::Key(VK_ESCAPE);
            EXPECT_TRUE(::IsWindow(d.m_hWnd));
        });
    EXPECT_EQ(IDOK, m_nKraj);
}

// Follows the same outline through several entries to show that each result is computed from the
// given outline, that the common field writes only to the selected contour, and that the fields
// follow the selection.
TEST_F(PomeranjeStranicaKontureDlgTest, OffsetsApplyToTheGivenOutlineOfTheSelectedContourOnly)
{
    Pokreni(
        [&](Dlg& d)
        {
            // The hole alone.
            d.IzaberiStranicu(0, 0, false);
            Unesi(d, Dlg::kOfsetSvih, L"5");
            EXPECT_EQ((std::vector<double>{0, 0, 0, 0, 5, 5, 5, 5}), Ofseti(d));
            // The outer contour keeps its size, as only entries 4..7 were written.
            EXPECT_EQ("400.000 x 300.000", Velicina(*d.m_pomerena.GetKontura()));
            ASSERT_EQ(1, d.m_pomerena.BrojRupa());
            // A positive offset enlarges the area: the hole shrinks.
            const std::string rupa = Velicina(*d.m_pomerena.GetRupu(0));
            // Each of the four sides moves 5 into the hole: 100 - 2 * 5 = 90.
            EXPECT_EQ("90.000 x 90.000", rupa);
            // The same value again changes nothing and shows nothing.
            Unesi(d, Dlg::kOfsetSvih, L"5");
            // Applying 5 a second time to the already shaped hole would give 80 x 80.
            EXPECT_EQ(rupa, Velicina(*d.m_pomerena.GetRupu(0)));

            // The outer contour grows: 5 and then 8 is 8 from the given outline, not 13.
            d.IzaberiStranicu(0, -1, false);
            // The fields now belong to the outer contour, whose offsets are still 0 although the
            // hole's are 5.
            EXPECT_EQ(L"0.0", Tekst(d, Dlg::kOfsetSvih));
            Unesi(d, Dlg::kOfsetSvih, L"5");
            // Both opposite sides move out by 5: 400 + 10 and 300 + 10.
            EXPECT_EQ("410.000 x 310.000", Velicina(*d.m_pomerena.GetKontura()));
            Unesi(d, Dlg::kOfsetSvih, L"8");
            EXPECT_EQ("416.000 x 316.000", Velicina(*d.m_pomerena.GetKontura()));
            // The field of the selected side follows a value entered for all sides.
            EXPECT_EQ(L"8.0", Tekst(d, Dlg::kOfsetIzabrane));
            // One side differs: the common field empties.
            Unesi(d, Dlg::kOfsetIzabrane, L"0");
            EXPECT_EQ((std::vector<double>{0, 8, 8, 8, 5, 5, 5, 5}), Ofseti(d));
            EXPECT_EQ(L"", Tekst(d, Dlg::kOfsetSvih));
            // The bottom side is back at its given place while the other three stay 8 out: the
            // width is 400 + 8 + 8, the height 300 + 8 + 0.
            EXPECT_EQ("416.000 x 308.000", Velicina(*d.m_pomerena.GetKontura()));
        });
    EXPECT_TRUE(m_vozac.m_poruke.empty());
    // Read after OK, this is the outline a caller gets, and it equals the last one shaped in the
    // dialog.
    EXPECT_EQ("416.000 x 308.000", Velicina(*m_dlg->DajPovrsinu().GetKontura()));
}

// Enters rises one after another on the same side. Each replaces the one before: after 50, the
// entry -50 must give y = 250, not a return to 300.
TEST_F(PomeranjeStranicaKontureDlgTest, ARiseBendsTheSideEitherWayAndZeroStraightensIt)
{
    Pokreni(
        [&](Dlg& d)
        {
            // The top side, from (400, 300) to (0, 300).
            d.IzaberiStranicu(2, -1, false);
            const struct
            {
                const wchar_t* tekst;
                // visina is the unsigned height and y carries the direction. On this outer contour
                // a positive rise bends outward, to the right of the side's direction; in polyline
                // mode a positive rise bends to the left.
                double visina, y;
            } koraci[] = {{L"50", 50, 350}, {L"-50", 50, 250}, {L"12.5", 12.5, 312.5}, {L"0", 0, 300}};
            for (const auto& k : koraci)
            {
                SCOPED_TRACE(testing::PrintToString(std::wstring(k.tekst)));
                Unesi(d, Dlg::kUzdizanje, k.tekst);
                CTacka2d sredina;
                EXPECT_NEAR(k.visina, Visina(d, 2, sredina), kTol);
                EXPECT_NEAR(200, sredina.GetX(), kTol);
                EXPECT_NEAR(k.y, sredina.GetY(), kTol);
                const std::unique_ptr<CSegment2d> s = d.PomerenaStranica(2, -1);
                ASSERT_TRUE(s);
                // A rise of 0 must give back a true straight segment, not an arc of no height.
                EXPECT_EQ(k.visina != 0, dynamic_cast<CLuk2d*>(s.get()) != nullptr);
                // The rise read back from the shaped outline is the one typed.
                d.IzaberiStranicu(2, -1, false);
                // Compared with its sign, which the height from Visina can't show.
                EXPECT_NEAR(std::wcstod(k.tekst, nullptr), d.m_uzdizanja[2], kTol);
                // The other sides stay straight.
                EXPECT_EQ(0, d.m_uzdizanja[0]);
            }
            // An offset keeps the rise: both apply to the given outline.
            Unesi(d, Dlg::kUzdizanje, L"50");
            Unesi(d, Dlg::kOfsetSvih, L"10");
            CTacka2d sredina;
            EXPECT_NEAR(50, Visina(d, 2, sredina), 1e-3);
            // The offset moves the straight side from y = 300 to 310, and the rise of 50 is added
            // to that.
            EXPECT_NEAR(360, sredina.GetY(), 1e-3);
        });
    EXPECT_TRUE(m_vozac.m_poruke.empty());
}

// A refused entry must leave no trace: one warning, and then the field, the offsets and the shape
// as they were before it.
TEST_F(PomeranjeStranicaKontureDlgTest, AShapingThatCannotBeBuiltIsRefusedAndTheFieldRestored)
{
    Pokreni(
        [&](Dlg& d)
        {
            const struct
            {
                int polje;
                const wchar_t* tekst;
            } slucajevi[] = {{Dlg::kOfsetSvih, L"-200"}, {Dlg::kOfsetIzabrane, L"-400"}};
            for (const auto& c : slucajevi)
            {
                SCOPED_TRACE(c.polje);
                // Both lists grow over the whole run of the dialog, so they are emptied to count
                // only the current case's message.
                m_vozac.m_poruke.clear();
                m_pod.m_stilovi.clear();
                Unesi(d, c.polje, c.tekst);
                // Exactly one: putting the old value back in the field must not raise a second
                // message. ASSERT guards the index 0 used below.
                ASSERT_EQ(1u, m_vozac.m_poruke.size());
                EXPECT_EQ(kNemoguce, m_vozac.m_poruke[0].first);
                EXPECT_EQ(L"Greska", m_vozac.m_poruke[0].second);
                ASSERT_EQ(1u, m_pod.m_stilovi.size());
                // Equality with the icon flag alone also means a plain OK box, as MB_OK is 0.
                EXPECT_EQ((UINT)MB_ICONWARNING, m_pod.m_stilovi[0]);
                EXPECT_EQ(L"0.0", Tekst(d, c.polje));
                EXPECT_EQ(std::vector<double>(8, 0.0), Ofseti(d));
                EXPECT_EQ("400.000 x 300.000", Velicina(*d.m_pomerena.GetKontura()));
            }
        });
}

// Checks the static shaping function on its own first, case by case, and then reaches the last
// case's shape through the dialog's fields.
TEST_F(PomeranjeStranicaKontureDlgTest, APolylineIsOffsetSideBySideAndThenBent)
{
    const CPoliLinija2d ugao = Linija({CTacka2d(0, 0), CTacka2d(100, 0), CTacka2d(100, 100)}, false);
    // Packs the values into the array type OblikujPoliliniju takes.
    auto niz = [](std::vector<double> v)
    {
        CArray<double, double> a;
        for (double x : v)
            a.Add(x);
        return a;
    };
    const struct
    {
        const char* naziv;
        // One value per side. The rises may also be left empty, as in the second case, which
        // leaves the sides straight.
        std::vector<double> ofseti, uzdizanja;
        // The corner, and the middle of the first side.
        CTacka2d teme, sredina;
    } slucajevi[] = {
        {"nothing", {0, 0}, {0, 0}, CTacka2d(100, 0), CTacka2d(50, 0)},
        {"offsets to the right", {10, 10}, {}, CTacka2d(110, -10), CTacka2d(55, -10)},
        {"one side", {10, 0}, {0, 0}, CTacka2d(100, -10), CTacka2d(50, -10)},
        {"positive rise to the left", {0, 0}, {20, 0}, CTacka2d(100, 0), CTacka2d(50, 20)},
        {"negative rise to the right", {0, 0}, {-20, 0}, CTacka2d(100, 0), CTacka2d(50, -20)},
        {"offset and rise", {10, 10}, {20, 0}, CTacka2d(110, -10), CTacka2d(55, 10)},
    };
    // For "offset and rise" the first side moves to y = -10 and the second to x = 110, so they
    // meet at (110, -10). The free start moves to (0, -10), the chord's middle is (55, -10), and
    // the rise of 20 to the left lifts it to (55, 10).
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.naziv);
        CPoliLinija2d p;
        ASSERT_TRUE(Dlg::OblikujPoliliniju(ugao, niz(c.ofseti), p, niz(c.uzdizanja), CToler::gDefltTol));
        ASSERT_EQ(2, p.BrojSegmenata());
        // Node 1 is the corner where the two moved sides are joined again.
        EXPECT_NEAR(0, CTacka2d::OdstojanjeTacaka(c.teme, p.GetCvor(1)), 1e-6);
        CSegment2d* s = nullptr;
        ASSERT_TRUE(p.GetSegment(0, s));
        // GetSegment hands over a segment the caller must delete; the unique_ptr takes it at once,
        // so a failed check can't leak it.
        const std::unique_ptr<CSegment2d> vlasnik(s);
        EXPECT_NEAR(0, CTacka2d::OdstojanjeTacaka(c.sredina, s->SrednjaTacka()), 1e-6);
    }

    // The dialog in polyline mode: the common field covers its sides.
    Pokreni(
        [&](Dlg& d)
        {
            EXPECT_FALSE(d.m_bPovrsina);
            EXPECT_EQ(2, d.m_ofseti.GetSize());
            Unesi(d, Dlg::kOfsetSvih, L"10");
            // The rise goes to the selected side only, so the side is selected before its value is
            // typed.
            d.IzaberiStranicu(0, -1, false);
            Unesi(d, Dlg::kUzdizanje, L"20");
        },
        &ugao);
    // The same entries as the "offset and rise" case, so the same corner and middle are expected
    // after OK.
    const CPoliLinija2d& p = m_dlg->DajPoliliniju();
    EXPECT_NEAR(0, CTacka2d::OdstojanjeTacaka(CTacka2d(110, -10), p.GetCvor(1)), 1e-6);
    CSegment2d* s = nullptr;
    ASSERT_TRUE(p.GetSegment(0, s));
    const std::unique_ptr<CSegment2d> vlasnik(s);
    EXPECT_NEAR(0, CTacka2d::OdstojanjeTacaka(CTacka2d(55, 10), s->SrednjaTacka()), 1e-6);
}

TEST_F(PomeranjeStranicaKontureDlgTest, TheSideNearestTheMouseWithinTheCaptureDistance)
{
    Pokreni(
        [&](Dlg& d)
        {
            const struct
            {
                const char* naziv;
                CTacka2d p;
                // The expected result; a miss is -1 for the side and -1 for the contour, so only
                // the side tells it from a hit on the outer contour.
                int stranica, kontura;
            } slucajevi[] = {
                {"on the bottom", CTacka2d(200, 0), 0, -1},
                {"at the capture distance", CTacka2d(200, -6), 0, -1},
                {"just beyond it", CTacka2d(200, -6.01), -1, -1},
                {"inside, far from every side", CTacka2d(80, 150), -1, -1},
                {"the hole's bottom", CTacka2d(200, 103), 0, 0},
                {"the hole's left", CTacka2d(146, 150), 3, 0},
                // Equally near the right and the top side: the later one.
                {"outer corner", CTacka2d(403, 303), 2, -1},
                {"nearer of two", CTacka2d(398, 296), 1, -1},
            };
            // The point (403, 303) is about 4.24 from the end shared by sides 1 and 2, and the tie
            // goes to 2. The point (398, 296) is 2 from the right side and 4 from the top, so the
            // nearer side 1 wins although it comes earlier.
            for (const auto& c : slucajevi)
            {
                SCOPED_TRACE(c.naziv);
                // Starting values no case expects, so a miss passes only if the call itself writes
                // -1 to both.
                int s = 9, k = 9;
                EXPECT_EQ(c.stranica >= 0, d.m_pregled.NadjiStranicu(c.p, 6, s, k));
                EXPECT_EQ(c.stranica, s);
                EXPECT_EQ(c.kontura, k);
            }
        });
}

// The preview painted, and the mouse moved and clicked over it at points of the outline.
class PomeranjeStranicaKonturePregledTest : public PomeranjeStranicaKontureDlgTest
{
protected:
    static CPoint Tacka(Dlg& d, double x, double y)
    {
        // Goes through the preview's own view, so the pixel holds only for the current zoom;
        // Nacrtaj sets it and has to come first.
        return d.m_pregled.GetGC()->ToDisplayDevice(CTacka2d(x, y));
    }
    static void Nacrtaj(Dlg& d)
    {
        // Fits the whole drawing into the window before painting, so that every probed point falls
        // inside the picture.
        d.m_pregled.SetZoomAllGabarit(1);
        uit::Paint(d.m_pregled.m_hWnd);
    }
    static void Mis(Dlg& d, double x, double y, bool klik)
    {
        const CPoint p = Tacka(d, x, y);
        // The move always precedes the buttons, as with a real mouse, so the side under the
        // pointer is up to date when the click arrives.
        d.m_pregled.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
        if (klik)
        {
            d.m_pregled.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
            d.m_pregled.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
        }
        // Lets messages that were posted rather than sent be handled before the test looks at the
        // result.
        uit::Pump();
    }
};

// Compares the preview's state with its pixels. Each picture is taken after a paint and shows only
// that moment, so a change of state needs a new paint and a new picture.
TEST_F(PomeranjeStranicaKonturePregledTest, HoverAndClickSelectASideAndThePreviewShowsIt)
{
    const COLORREF crvena = RGB(255, 0, 0), zelena = RGB(0, 255, 0);
    Pokreni(
        [&](Dlg& d)
        {
            // Separates the shaped outline from the given one: the bottom is now at y = -10 and
            // the right side at x = 410, while the hole, not selected, stays where it was.
            Unesi(d, Dlg::kOfsetSvih, L"10");
            Nacrtaj(d);
            {
                const SnimakProzora s(d.m_pregled.m_hWnd);
                // The selected bottom side red, the other shaped sides green, the background
                // outline in the view's contrast colour, the given outline beside the shaped.
                EXPECT_TRUE(s.Ima(Tacka(d, 200, -10), crvena));
                EXPECT_TRUE(s.Ima(Tacka(d, 410, 150), zelena));
                EXPECT_FALSE(s.Ima(Tacka(d, 410, 150), crvena));
                EXPECT_TRUE(s.Ima(Tacka(d, 200, 100), zelena));
                const COLORREF pozadina = d.m_pregled.GetGC()->GetDiscreteColor(CGfxContext::ContrastMedium);
                EXPECT_TRUE(s.Ima(Tacka(d, 200, 350), pozadina));
                const COLORREF data = d.m_pregled.GetGC()->GetDiscreteColor(CGfxContext::ContrastFaint);
                // A strip three pixels wide along the given right side at x = 400, between y = 50
                // and 250. The min and max are needed because display y runs downward, which puts
                // b above a.
                const CPoint a = Tacka(d, 400, 50), b = Tacka(d, 400, 250);
                EXPECT_GT(s.Broj(data, CRect(a.x - 1, std::min(a.y, b.y), a.x + 2, std::max(a.y, b.y))), 0);
                // The shaped right side lies at x = 410, so none of its green may fall in the
                // strip around 400.
                EXPECT_EQ(0, s.Broj(zelena, CRect(a.x - 1, std::min(a.y, b.y), a.x + 2, std::max(a.y, b.y))));
            }
            // Hovering the right side marks it red too, without selecting it.
            Mis(d, 410, 150, false);
            EXPECT_EQ(1, d.m_pregled.m_nStranicaPodMisem);
            EXPECT_EQ(-1, d.m_pregled.m_nKonturaPodMisem);
            EXPECT_EQ(0, d.m_pregled.m_nStranica);
            // The hover changes the picture only through a repaint, so it is forced before the
            // next snapshot.
            uit::Paint(d.m_pregled.m_hWnd);
            {
                const SnimakProzora s(d.m_pregled.m_hWnd);
                EXPECT_TRUE(s.Ima(Tacka(d, 410, 150), crvena));
            }
            // A click on the hole's bottom selects it; the fields show the hole's offsets.
            Mis(d, 200, 100, true);
            EXPECT_EQ(0, d.m_pregled.m_nStranica);
            EXPECT_EQ(0, d.m_pregled.m_nKontura);
            // The hole's common offset is still 0; the 10 belongs to the outer contour.
            EXPECT_EQ(L"0.0", Tekst(d, Dlg::kOfsetSvih));
            EXPECT_EQ(::GetDlgItem(d.m_hWnd, Dlg::kOfsetIzabrane), ::GetFocus());
            // With the whole text selected, the next typed value replaces the old one.
            EXPECT_TRUE(SveIzabrano(d, Dlg::kOfsetIzabrane));
            // A click beside every side selects nothing new.
            Mis(d, 80, 150, true);
            // The point is 70 from the hole and 90 from the moved left side. The hover is cleared,
            // but the selection stays on the hole's bottom.
            EXPECT_EQ(-1, d.m_pregled.m_nStranicaPodMisem);
            EXPECT_EQ(0, d.m_pregled.m_nStranica);
            EXPECT_EQ(0, d.m_pregled.m_nKontura);
            // A click on the selected side changes nothing.
            Unesi(d, Dlg::kOfsetIzabrane, L"3");
            // A positive offset shrinks the hole, so its bottom has moved up from y = 100 to 103
            // and has to be clicked there.
            Mis(d, 200, 100 + 3, true);
            EXPECT_EQ(L"3.0", Tekst(d, Dlg::kOfsetIzabrane));
            EXPECT_EQ(0, d.m_pregled.m_nKontura);
        });
}
// The outline is shown moved by the transformation given; the mouse over the moved sides still
// finds them.
TEST_F(PomeranjeStranicaKonturePregledTest, TheMouseFindsTheSidesWhereTheTransformationShowsThem)
{
    // A quarter turn and a long shift, so that the shown sides end up far from the untransformed
    // coordinates probed at the end.
    CTransform2d t;
    t.Rotiraj(CTacka2d(0, 0), std::numbers::pi / 2);
    t.Transliraj(CVektor2d(1000, 500));
    // Takes a point of the given outline, moves it as the preview does and passes it to the
    // fixture's method of the same name, which this lambda hides; hence the qualified call.
    const auto Mis = [&](Dlg& d, double x, double y, bool klik)
    {
        CTacka2d p(x, y);
        p.Transformisi(t);
        PomeranjeStranicaKonturePregledTest::Mis(d, p.GetX(), p.GetY(), klik);
    };
    Pokreni(
        [&](Dlg& d)
        {
            Nacrtaj(d);
            // No offset is entered here, so the right side is still at x = 400 and the point lies
            // 10 units beside it. The hit depends on the preview's capture distance at this zoom.
            Mis(d, 410, 150, false);
            EXPECT_EQ(1, d.m_pregled.m_nStranicaPodMisem);
            EXPECT_EQ(-1, d.m_pregled.m_nKonturaPodMisem);
            Mis(d, 200, 100, true);
            EXPECT_EQ(0, d.m_pregled.m_nStranica);
            EXPECT_EQ(0, d.m_pregled.m_nKontura);
            // Where the untransformed outline would lie there is no side.
            PomeranjeStranicaKonturePregledTest::Mis(d, 410, 150, false);
            EXPECT_EQ(-1, d.m_pregled.m_nStranicaPodMisem);
        },
        nullptr, t);
}

// The whole dialog worked control by control on the area's outer side, on the hole's side and on
// a polyline, then OK and the shaped outline the command receives.
TEST_F(PomeranjeStranicaKontureDlgTest, EveryControlWorkedOnAnOuterSideAHoleSideAndAPolyline)
{
    // Six significant digits, with anything below 1e-9 written as 0. Otherwise noise such as
    // -1e-12, or a negative zero, would make the record differ between runs that are equal in
    // substance.
    const auto broj = [](double x)
    {
        char b[32];
        std::snprintf(b, sizeof b, "%.6g", std::abs(x) < 1e-9 ? 0.0 : x);
        return std::string(b);
    };
    // Writes the start node of each side and, for an arc, its middle, which together with the ends
    // fixes its shape. A closed outline needs no last node, as it ends where it began.
    const auto linija = [&](const CPoliLinija2d& p)
    {
        std::string r;
        for (int i = 0; i < p.BrojSegmenata(); ++i)
        {
            CDuz2d duz;
            CLuk2d luk;
            // GetSegment fills either duz or luk and tells which by its result; the other one must
            // not be read.
            const bool jeLuk = p.GetSegment(i, duz, luk, CToler::gDefltTol) == CSegment2d::SG_LUK2D;
            const CSegment2d& s = jeLuk ? (const CSegment2d&)luk : (const CSegment2d&)duz;
            r += " " + broj(s.GetTeme1().GetX()) + "," + broj(s.GetTeme1().GetY());
            if (jeLuk)
                r += " (arc " + broj(s.SrednjaTacka().GetX()) + "," + broj(s.SrednjaTacka().GetY()) + ")";
        }
        // An open polyline's last node too.
        if (p.BrojSegmenata() > 0 && !p.Zatvoren(CToler::gDefltTol))
            r += " " + broj(p.GetCvor(p.BrojCvorova() - 1).GetX()) + "," +
                 broj(p.GetCvor(p.BrojCvorova() - 1).GetY());
        return r + "\n";
    };
    // Reads only the dialog object's data and no window, so it serves both during the run and
    // after OK.
    const auto oblik = [&](const Dlg& d)
    {
        std::string r;
        // In polyline mode the result is in a separate member, and the area's contours are not
        // looked at.
        if (!d.m_bPovrsina) return "polyline:" + linija(d.m_pomerenaLinija);
        if (d.m_pomerena.GetKontura()) r += "outer:" + linija(*d.m_pomerena.GetKontura());
        for (int h = 0; h < d.m_pomerena.BrojRupa(); ++h)
            r += "hole " + std::to_string(h) + ":" + linija(*d.m_pomerena.GetRupu(h));
        return r;
    };
    const struct
    {
        // Also part of the record's file name, so renaming a case means renaming its record.
        const char* ime;
        int stranica, kontura;
        bool polilinija;
    } slucajevi[] = {{"Spoljna", 2, -1, false}, {"Rupa", 1, 0, false}, {"Polilinija", 1, -1, true}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // Three sides, so the selected side 1 has a neighbour at both ends, and the last one is
        // slanted, which tests a corner that isn't a right angle.
        const CPoliLinija2d otvorena =
            Linija({CTacka2d(0, 0), CTacka2d(200, 0), CTacka2d(200, 100), CTacka2d(300, 150)}, false);
        std::string zapis;
        Pokreni(
            [&](Dlg& d)
            {
                d.IzaberiStranicu(s.stranica, s.kontura, true);
                uit::Pump();
                stanje::SOpcije o;
                // Zero, a fraction, a negative value and one larger than both dimensions of the
                // area.
                o.unosi = {L"0", L"12.5", L"-3", L"500"};
                // Adds to the record what the controls alone don't show: the selection, every
                // side's offset and rise, and the resulting outline.
                o.dodatno = [&]
                {
                    std::string r = "selected side " + std::to_string(d.m_pregled.m_nStranica) +
                                    " of contour " + std::to_string(d.m_pregled.m_nKontura) + "\noffsets:";
                    for (int i = 0; i < d.m_ofseti.GetSize(); ++i)
                        r += " " + broj(d.m_ofseti[i]);
                    r += "\nrises:";
                    for (int i = 0; i < d.m_uzdizanja.GetSize(); ++i)
                        r += " " + broj(d.m_uzdizanja[i]);
                    return r + "\n" + oblik(d);
                };
                zapis = stanje::Isprobaj(d.m_hWnd, o);
            },
            s.polilinija ? &otvorena : nullptr);
        // Written after the dialog has closed, so the record also holds the outline as the caller
        // receives it.
        zapis += "== after OK: " + std::to_string(m_nKraj) + "\n" + oblik(*m_dlg);
        for (const auto& [tekst, naslov] : m_vozac.m_poruke)
            zapis += "message \"" + uzorak::Utf8(tekst) + "\" \"" + uzorak::Utf8(naslov) + "\"\n";
        // The driver is shared by all three cases; without this the next record would repeat these
        // messages.
        m_vozac.m_poruke.clear();
        uzorak::Proveri("cmdmeshes/tests/uzorci/PomeranjeStranicaKontureDlg_" + std::string(s.ime) + ".txt",
                        zapis);
    }
}

// A given polyline's arc side shows its rise of 50 in the field and a straight side none.
TEST_F(PomeranjeStranicaKontureDlgTest, AGivenArcSideShowsItsRise)
{
    int greska = 0;
    CPoliLinija2d linija(CDuz2d(CTacka2d(0, 0), CTacka2d(400, 0)), CToler::gDefltTol);
    // The chord from (400, 0) to (400, 300) has its middle at (400, 150) and the arc passes
    // through (450, 150), which makes the rise 50.
    linija.DodajSegment(CLuk2d(CTacka2d(400, 0), CTacka2d(450, 150), CTacka2d(400, 300), greska),
                        CToler::gDefltTol, false);
    ASSERT_EQ(0, greska);
    Pokreni(
        [&](Dlg& d)
        {
            d.IzaberiStranicu(1, -1, false);
            // The field holds metres (shown in centimetres): 50 units of 0.01 m.
            EXPECT_NEAR(0.5, std::fabs(d.m_edUzdizanje.GetValue()), 1e-9);
            d.IzaberiStranicu(0, -1, false);
            EXPECT_NEAR(0, d.m_edUzdizanje.GetValue(), 1e-9);
            ASSERT_EQ(2, d.m_uzdizanja.GetSize());
            // The array keeps drawing units, so the same rise is 50 here and 0.5 in the field.
            EXPECT_NEAR(50, std::fabs(d.m_uzdizanja[1]), 1e-6);
        },
        &linija);
    EXPECT_TRUE(m_vozac.m_poruke.empty());
}
} // namespace
} // namespace PomeranjeStranicaKontureDlgTests
