/*
 * Checks how a mesh cut sheet becomes a sketch: loading its pieces, laying it out for a width, and
 * drawing it on a device context or a graphic context. The tests build a plan and cut pieces, set
 * the document's options, call Layout and then DrawInRect, and compare the logged output calls
 * with positions worked out by hand. Options must be set before Layout, since the sketch takes
 * them over there and not while drawing. The fixture holds the memory context and its font, while
 * small helpers build outlines and filter the log. One further group checks the diagonal strokes
 * of a piece without any document.
 */
#include "report/KarikiranaMreza.h"
#include "testkit/DokumentFixture.h"
#include "testkit/ScratchFolder.h"
#include "classlib/CRect.h"
#include "coresvc/Assert.h"
#include "entitystore/PlanSecenjaOplate.h"
#include "entitystore/TablaIsecenaNaParcad.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfx/CDC.h"
#include "gfx/Gdi.h"
#include "gfxcontext/GfxContext.h"
#include "gfxcontext/GraphicDevice.h"
#include "gfxcontext/MappingWorldDevice.h"
#include "host/AcGiTextStyle.h"

#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

namespace
{
// Four different colours let a test tell from the pen of a logged line whether it belongs to the
// sheet, a piece or the annotations.
constexpr COLORREF kTabla = RGB(0, 0, 255);
constexpr COLORREF kParce = RGB(0, 128, 0);
constexpr COLORREF kKota = RGB(255, 0, 0);
constexpr COLORREF kTekst = RGB(0, 0, 0);

// A closed outline through the points, in drawing units.
CPoliLinija2d Kontura(std::initializer_list<CTacka2d> tacke)
{
    const std::vector<CTacka2d> t(tacke);
    CPoliLinija2d k;
    // The index wraps at the last point, so four points give the edges 0-1, 1-2, 2-3 and 3-0;
    // callers must not repeat the first point at the end.
    for (size_t i = 0; i < t.size(); ++i)
        k.DodajSegment(CDuz2d(t[i], t[(i + 1) % t.size()]), CToler::gDefltTol, false);
    return k;
}

// Wraps an outline as a piece without bend lines; a test that needs them adds them afterwards with
// PostaviNizDuzijSavijanja2d.
CPovrsina2dSDuzimaSavijanja Parce(const CPoliLinija2d& kontura)
{
    int greska = 0;
    CPovrsina2dSDuzimaSavijanja p;
    p.PostaviPovrsinu2d(CPovrsina2d(kontura, greska));
    return p;
}

CPovrsina2dSDuzimaSavijanja Pravougaonik(double x0, double y0, double x1, double y1)
{
    // Coordinates are drawing units of 0.01 m in these tests: (0, 205)-(215, 555) is 215 by 350
    // units, which matches a plan entry of 2.15 x 3.50.
    return Parce(Kontura({CTacka2d(x0, y0), CTacka2d(x1, y0), CTacka2d(x1, y1), CTacka2d(x0, y1)}));
}

// A sheet 2.15 x 6.05 in centimetres with two piece entries.
SPlanSecenjaMreze Plan()
{
    // The position of an entry in aParcad is the number that DodajParce takes as its second
    // argument: 0 means the 3.50 piece with sub-number 1, 1 means the 2.05 piece with sub-number
    // 2. Swapping the entries would change the marks the tests expect.
    SPlanSecenjaMreze plan;
    plan.strNaziv = L"Q188";
    plan.dB = 2.15;
    plan.dL = 6.05;
    plan.dMetaraPoJedinici = 0.01;
    SParceMreze a;
    a.dDimenzija1 = 2.15;
    a.dDimenzija2 = 3.50;
    a.nBrojPozicije = 1;
    a.nPodbroj = 1;
    SParceMreze b = a;
    b.dDimenzija2 = 2.05;
    b.nPodbroj = 2;
    plan.aParcad = {a, b};
    return plan;
}

// The output calls named so of a log.
std::vector<gfx::SOutputCall> Pozivi(const std::vector<gfx::SOutputCall>& sve, const std::string& ime)
{
    // The order of the log is kept, so tests can address a call by its index, such as the mark
    // that follows the count and the label lines.
    std::vector<gfx::SOutputCall> izbor;
    for (const gfx::SOutputCall& c : sve)
        if (c.name == ime) izbor.push_back(c);
    return izbor;
}

std::vector<std::wstring> Tekstovi(const std::vector<gfx::SOutputCall>& sve)
{
    std::vector<std::wstring> t;
    for (const gfx::SOutputCall& c : Pozivi(sve, "TextOut"))
        t.push_back(c.text.text);
    return t;
}

// Compares without tolerance, because both points are already whole device coordinates; expected
// points must therefore go through the same mapping and rounding as the drawing.
bool Jednake(const POINT& a, const CPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

// What a device context holds that a drawing must give back.
struct SStanje
{
    // Font and pen are compared by handle, so a drawing that leaves an equal-looking but different
    // object selected still counts as a change. Take one snapshot before the drawing and compare
    // it with a second one taken after.
    explicit SStanje(CDC& dc)
        : font(GetCurrentObject(dc, OBJ_FONT)), pen(GetCurrentObject(dc, OBJ_PEN)), tekst(dc.GetTextColor()),
          pozadina(dc.GetBkMode()), poravnanje(dc.GetTextAlign())
    {
    }
    bool operator==(const SStanje&) const = default;
    HGDIOBJ font;
    HGDIOBJ pen;
    COLORREF tekst;
    int pozadina;
    UINT poravnanje;
};
} // namespace

// Supplies a document whose two drawing options can be switched, and a context that outlives the
// helper that creates it, so a test can lay out and draw on it later.
class KarikiranaMrezaTest : public DokumentFixture
{
protected:
    // The document's better-plan and bent-mesh options.
    static void Opcije(int boljiPlan, int savijanje)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        // A failed ASSERT leaves just this helper, not the calling test, which would go on with
        // the options unchanged.
        ASSERT_TRUE(d);
        d->PostaviBoljiAliSporAlgZaPlanSec(boljiPlan);
        d->PostaviSavijanjeMrezUPreseku(savijanje);
        // The document was opened for writing through this manager and is handed back here, so
        // that Layout can read it afterwards.
        mgr.closeobj(d);
    }
    // A memory device context with a font of the height selected; the fixture keeps the font.
    CDC& DC(LONG visina)
    {
        // A second call replaces the context, so references from an earlier call are no longer
        // valid. The old context goes before the old font, which is then no longer selected
        // anywhere when it is replaced below.
        m_dc = std::make_unique<CDC>();
        m_dc->CreateCompatibleDC(nullptr);
        LOGFONTW lf{};
        lf.lfHeight = visina;
        wcscpy(lf.lfFaceName, L"Arial");
        m_font = std::make_unique<CFont>();
        m_font->CreateFontIndirect(&lf);
        m_dc->SelectObject(m_font.get());
        return *m_dc;
    }
    // The sample laid out on a device context 2000 wide.
    CKarikiranaMreza Uzorak(int boljiPlan = 0, int savijanje = 0)
    {
        // The options come first because Layout reads them. At a width of 2000 the font height is
        // taken over unscaled, and -60 lies within the limits of -45 and -76, so the sketch keeps
        // it.
        Opcije(boljiPlan, savijanje);
        CKarikiranaMreza m;
        m.SetSample();
        m.Layout(&DC(-60), 2000, 0, nullptr, 1, 0);
        return m;
    }

    std::unique_ptr<CDC> m_dc;
    std::unique_ptr<CFont> m_font;
};

TEST_F(KarikiranaMrezaTest, SampleAndCutSheetLoadTheirPieces)
{
    CKarikiranaMreza m;
    m.SetSample();
    EXPECT_TRUE(m.IsLoaded());
    ASSERT_EQ(m.m_aParcad.GetSize(), 2);
    EXPECT_EQ(m.m_aParcad[0].m_strOznaka, L"I-1");
    EXPECT_EQ(m.m_aParcad[1].m_strOznaka, L"I-2");
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(m.m_aParcad[i].m_dDimenzija1, 2.15);
        EXPECT_EQ(m.m_aParcad[i].m_dDimenzija2, 6.05);
    }
    // The second sample piece starts at 400, where the first one ends, and fills the sheet up to
    // 605. Its outline is 205 units long although its stored dimension is 6.05: the label values
    // are held apart from the outline.
    EXPECT_TRUE(m.m_aParcad[1].m_Povrsina.DajPovrsinu2d().GetGabarit().IsEqual(
        CGabarit2d(CTacka2d(0, 400), CTacka2d(215, 605)), CToler::gDefltTol));
    EXPECT_EQ(m.m_nBrojTabli, 1);
    EXPECT_DOUBLE_EQ(m.m_dOdnos, 605.0 / 215.0);
    EXPECT_EQ(m.m_dMetaraPoJedinici, 0.01);

    // The pieces are added in the reverse order of the plan's entries. The sketch must keep the
    // order of the cut sheet and find each entry by its number, hence I-2 before I-1.
    CTablaIsecenaNaParcad tabla;
    tabla.SetBrojTabli(3);
    tabla.DodajParce(Pravougaonik(0, 0, 215, 205), 1);
    tabla.DodajParce(Pravougaonik(0, 205, 215, 555), 0);
    CKarikiranaMreza c;
    c.SetFromCutSheet(Plan(), tabla);
    EXPECT_TRUE(c.IsLoaded());
    EXPECT_EQ(c.m_nBrojTabli, 3);
    EXPECT_DOUBLE_EQ(c.m_dOdnos, 6.05 / 2.15);
    ASSERT_EQ(c.m_aParcad.GetSize(), 2);
    const CPovrsinaIDvaStringa& prvo = c.m_aParcad[0];
    EXPECT_EQ(prvo.m_strOznaka, L"I-2");
    EXPECT_EQ(prvo.m_dDimenzija2, 2.05);
    EXPECT_EQ(prvo.m_nPodbroj, 2);
    // -1 stands for no number, and the label line then ends after the dimensions.
    EXPECT_EQ(prvo.m_nBroj, -1);
    EXPECT_TRUE(prvo.m_Povrsina == tabla.DajNizIsecenihParcadi()[0]);
    EXPECT_EQ(c.m_aParcad[1].m_strOznaka, L"I-1");
    EXPECT_EQ(c.m_aParcad[1].m_dDimenzija2, 3.50);
    EXPECT_EQ(Output(), L"");

    // A copy carries the pieces and the layout.
    c.Layout(nullptr, 1000, 0, nullptr, 1, 0);
    const CKarikiranaMreza kopija = c;
    EXPECT_EQ(kopija.m_aParcad.GetSize(), 2);
    EXPECT_EQ(kopija.GetHeight(), c.GetHeight());
    // The layout above had neither a context nor a text style, and it must still give a height.
    EXPECT_GT(kopija.GetHeight(), 0);
}

// A damaged plan: a sheet without a size loads nothing, a piece without an entry is left out;
// both are told once.
TEST_F(KarikiranaMrezaTest, BrokenPlansAreRefusedOrLoadTheirSoundPieces)
{
    CTablaIsecenaNaParcad tabla;
    tabla.DodajParce(Pravougaonik(0, 0, 215, 205), 0);
    // Zeroes one of the three sizes at a time through a member pointer, with the rest of the plan
    // intact, so that each of them alone must be enough for a refusal.
    for (double SPlanSecenjaMreze::*polje :
         {&SPlanSecenjaMreze::dB, &SPlanSecenjaMreze::dL, &SPlanSecenjaMreze::dMetaraPoJedinici})
    {
        SPlanSecenjaMreze plan = Plan();
        plan.*polje = 0;
        CKarikiranaMreza m;
        m.SetFromCutSheet(plan, tabla);
        EXPECT_FALSE(m.IsLoaded());
        EXPECT_EQ(m.m_aParcad.GetSize(), 0);
        // Layout still returns 1 for a refused sheet, so the result does not tell success; the
        // height of 0 does, and DrawInRect then leaves both the rectangle and the output
        // untouched.
        EXPECT_EQ(m.Layout(nullptr, 1000, 0, nullptr, 1, 0), 1);
        EXPECT_EQ(m.GetHeight(), 0);
        CDC& dc = DC(-60);
        gfx::LogOutputCalls(dc, TRUE);
        CRect r(0, 0, 300, 99);
        m.DrawInRect(nullptr, &dc, r, kTabla, kParce, kKota, kTekst, 1, 1, 1);
        EXPECT_EQ(r, CRect(0, 0, 300, 99));
        EXPECT_TRUE(gfx::OutputCalls(dc).empty());
        EXPECT_NE(Output().find(L"Q188"), std::wstring::npos);
    }

    CTablaIsecenaNaParcad pokvarena;
    // The plan has entries 0 and 1, so 2 and -1 lie just outside on either side. The pieces with 1
    // and 0 stay, in that order, and the message counts 2 of 4.
    for (int id : {1, 2, -1, 0})
        pokvarena.DodajParce(Pravougaonik(0, 0, 215, 100), id);
    CKarikiranaMreza m;
    m.SetFromCutSheet(Plan(), pokvarena);
    EXPECT_TRUE(m.IsLoaded());
    ASSERT_EQ(m.m_aParcad.GetSize(), 2);
    EXPECT_EQ(m.m_aParcad[0].m_nPodbroj, 2);
    EXPECT_EQ(m.m_aParcad[1].m_nPodbroj, 1);
    const std::wstring poruka = Output();
    EXPECT_NE(poruka.find(L"2 od 4"), std::wstring::npos) << poruka;
    // Equal first and last positions mean that the sheet's name does not occur twice in the
    // message.
    EXPECT_EQ(poruka.find(L"Q188"), poruka.rfind(L"Q188")) << "told once";

    // An entry whose size is no number is as broken as a missing one.
    for (const double ne :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
    {
        SPlanSecenjaMreze plan = Plan();
        // With entry 0 unusable, the piece numbered 0 drops out along with 2 and -1, which leaves
        // the one numbered 1, with sub-number 2.
        plan.aParcad[0].dDimenzija2 = ne;
        CKarikiranaMreza n;
        n.SetFromCutSheet(plan, pokvarena);
        ASSERT_EQ(n.m_aParcad.GetSize(), 1);
        EXPECT_EQ(n.m_aParcad[0].m_nPodbroj, 2);
    }
}

// On a device context the text height follows the current font within c / 44 and c / 26.
TEST_F(KarikiranaMrezaTest, LayoutOnADeviceContextBoundsTheFontHeight)
{
    struct SSlucaj
    {
        double sirina;
        LONG font;
        double visina;
    };
    // The sketch is 2000 units wide inside, so the font height is first multiplied by 2000 / width
    // and then held between -45 (2000 / 44) and -76 (2000 / 26), cut to whole numbers. At width
    // 1000 a font of -30 becomes -60, and -15 becomes -30 and is raised to -45; at width 4000,
    // -100 becomes -50. A height of 0 gives the lower limit, a positive one the upper.
    for (const SSlucaj& s : {SSlucaj{2000, -30, -45},
                             {2000, -44, -45},
                             {2000, -45, -45},
                             {2000, -60, -60},
                             {2000, -76, -76},
                             {2000, -77, -76},
                             {2000, -100, -76},
                             {2000, 0, -45},
                             {2000, 1, -76},
                             {2000, 500, -76},
                             {1000, -30, -60},
                             {1000, -15, -45},
                             {4000, -100, -50}})
    {
        CDC& dc = DC(s.font);
        const SStanje pre(dc);
        CKarikiranaMreza m;
        m.SetSample();
        EXPECT_EQ(m.Layout(&dc, s.sirina, 7, nullptr, 1, 0), 1);
        EXPECT_EQ(m.m_dVisinaTeksta, s.visina) << s.sirina << " " << s.font;
        EXPECT_EQ(SStanje(dc), pre);
        // The inner width stays 2000 whatever width is asked for; GetWidth and GetHeight scale
        // back to the caller's units.
        EXPECT_EQ(m.m_dSirina, 2000);
        EXPECT_DOUBLE_EQ(m.GetWidth(), s.sirina);
        EXPECT_DOUBLE_EQ(m.GetHeight(), m.m_dVisina * s.sirina / 2000);
    }
    // The line height is the measured height of the sample line in the layout font.
    CDC& dc = DC(-60);
    CKarikiranaMreza m;
    m.SetSample();
    m.Layout(&dc, 1000, 0, nullptr, 1, 0);
    LOGFONTW lf{};
    // At width 1000 the font of -60 counts as -120 and is held at -76, so the comparison must
    // measure with the height from the layout and not with the font selected at first.
    lf.lfHeight = (LONG)m.m_dVisinaTeksta;
    wcscpy(lf.lfFaceName, L"Arial");
    CFont f;
    f.CreateFontIndirect(&lf);
    CDC merni;
    merni.CreateCompatibleDC(nullptr);
    merni.SelectObject(&f);
    EXPECT_EQ(m.m_dVisinaReda, (double)merni.GetTextExtent(L"CLXXXIV-99 888 x 888").cy);
}

TEST_F(KarikiranaMrezaTest, LayoutWithATextStyleBoundsItsSizeAndSetsTheExtents)
{
    struct SSlucaj
    {
        double velicina;
        double visina;
    };
    // With a style the limits come from the requested width itself: 1000 / 26 is about 38.46 and
    // 1000 / 44 about 22.73. A size of 100 is cut to the first, 10 is raised to the second, and
    // -30 stays as it is. A size that is no number ends at the upper limit.
    for (const SSlucaj& s : {SSlucaj{100, 1000.0 / 26},
                             {38, 38},
                             {23, 23},
                             {10, 1000.0 / 44},
                             {-30, -30},
                             {std::nan(""), 1000.0 / 26}})
    {
        AcGiTextStyle stil;
        stil.setTextSize(s.velicina);
        CKarikiranaMreza m;
        m.SetSample();
        m.Layout(nullptr, 1000, 0, &stil, 1, 0);
        EXPECT_DOUBLE_EQ(m.m_dVisinaTeksta, s.visina) << s.velicina;
        // Layout writes the bounded size back into the caller's style, so each case starts with a
        // style of its own.
        EXPECT_DOUBLE_EQ(stil.textSize(), s.visina);
        EXPECT_EQ(m.GetWidth(), 1000);
    }

    // No pieces: the sheet decides the height; 30 pieces: the label list.
    AcGiTextStyle stil;
    stil.setTextSize(25);
    for (int komada : {0, 30})
    {
        CTablaIsecenaNaParcad tabla;
        for (int i = 0; i < komada; ++i)
            tabla.DodajParce(Pravougaonik(0, 0, 215, 20), 0);
        CKarikiranaMreza m;
        m.SetFromCutSheet(Plan(), tabla);
        m.Layout(nullptr, 1000, 0, &stil, 1, 0);
        // Gap and margin are 0.8 and 1.2 of the text height of 25. The sheet is drawn (1000 - 90)
        // x 0.667 = 606.97 wide and, at a ratio of 6.05 / 2.15, about 215.70 high. Without pieces
        // the total is 215.70 + 25 + 60 = 300.70; with 30 pieces the list needs 30 x 25 = 750,
        // which gives 835.
        const double th = 25, razmak = 20, margina = 30, s = (1000 - 3 * margina) * 0.667;
        EXPECT_DOUBLE_EQ(m.m_dVisinaReda, th);
        EXPECT_DOUBLE_EQ(m.GetHeight(), std::max(s / m.m_dOdnos, komada * th) + th + 3 * razmak) << komada;
        // The origin is the sheet's top left corner with y upwards: the extents run from -30 to
        // 970 across and reach 65 above the sheet, with the rest of the height below.
        EXPECT_TRUE(m.GetExtents().IsEqual(CGabarit2d(CTacka2d(-margina, th + 2 * razmak - m.GetHeight()),
                                                      CTacka2d(1000 - margina, th + 2 * razmak)),
                                           CToler::gDefltTol));
    }
}

TEST_F(KarikiranaMrezaTest, UnlaidSketchesDrawNothing)
{
    CDC& dc = DC(-60);
    gfx::LogOutputCalls(dc, TRUE);
    CKarikiranaMreza m;
    m.SetSample();
    CRect r(0, 0, 300, 99);
    m.DrawInRect(nullptr, &dc, r, kTabla, kParce, kKota, kTekst, 1, 1, 1);
    // These widths must be refused without leaving a usable height. The same rectangle and log
    // serve all the attempts, so one stray output call in any of them fails the checks at the end.
    for (double sirina : {0.0, -5.0, std::nan("")})
    {
        m.Layout(&dc, sirina, 0, nullptr, 1, 0);
        EXPECT_EQ(m.GetHeight(), 0);
        m.DrawInRect(nullptr, &dc, r, kTabla, kParce, kKota, kTekst, 1, 1, 1);
    }
    EXPECT_EQ(r, CRect(0, 0, 300, 99));
    EXPECT_TRUE(gfx::OutputCalls(dc).empty());
}

// A sheet of a nearly vanishing length is absurdly high: its rectangle stays within reach of a
// device coordinate.
TEST_F(KarikiranaMrezaTest, ExtremeSheetsStayWithinTheDevice)
{
    SPlanSecenjaMreze plan = Plan();
    // The drawn height is the width divided by length over breadth, so a length of 1e-9 makes it
    // grow to about two thousand million times the width.
    plan.dL = 1e-9;
    CTablaIsecenaNaParcad tabla;
    tabla.DodajParce(Pravougaonik(0, 0, 215, 205), 0);
    CKarikiranaMreza m;
    m.SetFromCutSheet(plan, tabla);
    CDC& dc = DC(-60);
    m.Layout(&dc, 1e-9, 0, nullptr, 1, 0);
    EXPECT_TRUE(std::isfinite(m.GetHeight()));
    CDC povrsina;
    povrsina.Attach(gfx::CreateSurfaceDC(60, 40));
    CRect r(0, 10, 60, 40);
    m.DrawInRect(nullptr, &povrsina, r, kTabla, kParce, kKota, kTekst, 1, 1, 1);
    // The height is capped at 2^30. Added to the top of 10 this gives 1073741834, which still fits
    // a 32-bit coordinate.
    EXPECT_EQ(r.bottom, 10 + (1 << 30));
}

// Without a graphic context: the sheet, the count, the label list and the marks.
TEST_F(KarikiranaMrezaTest, DeviceContextAloneDrawsNoPieces)
{
    CKarikiranaMreza m = Uzorak();
    // Plain sizes replace those of the layout to make the sum easy: a rectangle 300 wide gets the
    // height 300 x 1200 / 2000 = 180, so its bottom moves from 400 to 20 + 180 = 200. DrawInRect
    // keeps the top and both sides.
    m.m_dSirina = 2000;
    m.m_dVisina = 1200;
    CDC povrsina;
    povrsina.Attach(gfx::CreateSurfaceDC(600, 360));
    CRect r(10, 20, 310, 400);
    m.DrawInRect(nullptr, &povrsina, r, kTabla, kParce, kKota, kTekst, 2, 1, 1);
    EXPECT_EQ(r, CRect(10, 20, 310, 200));

    // A fresh sample undoes the sizes forced above. The next line replaces the context it was laid
    // out on, so the drawing goes to a different one.
    m = Uzorak();
    CDC& dc = DC(-60);
    const SStanje pre(dc);
    gfx::LogOutputCalls(dc, TRUE);
    r = CRect(0, 0, 600, 360);
    m.DrawInRect(nullptr, &dc, r, kTabla, kParce, kKota, kTekst, 2, 1, 1);
    const auto pozivi = gfx::OutputCalls(dc);
    const auto linije = Pozivi(pozivi, "LineTo");
    // Four lines are the edges of the sheet. A piece or its stroke would add more, but those need
    // the graphic context.
    ASSERT_EQ(linije.size(), 4u);
    for (const gfx::SOutputCall& c : linije)
    {
        EXPECT_EQ(c.pen.lopnColor, kTabla);
        EXPECT_EQ(c.pen.lopnWidth.x, 2);
    }
    EXPECT_EQ(Tekstovi(pozivi),
              (std::vector<std::wstring>{L"1x", L"I-1 605 x 215", L"I-2 605 x 215", L"I-1", L"I-2"}));
    EXPECT_EQ(SStanje(dc), pre);
}

// With a graphic context the pieces are drawn; the better-plan option decides rectangle, stroke
// and mark, the bent-mesh option the bend lines.
TEST_F(KarikiranaMrezaTest, PiecesFollowTheDocumentsOptions)
{
    // A piece with cut corners, so that the clipped stroke is shorter than the extents'
    // diagonal, and one bend line.
    SPlanSecenjaMreze plan = Plan();
    CTablaIsecenaNaParcad tabla;
    CPovrsina2dSDuzimaSavijanja zasecen =
        Parce(Kontura({CTacka2d(0, 0), CTacka2d(165, 0), CTacka2d(215, 50), CTacka2d(215, 350),
                       CTacka2d(50, 350), CTacka2d(0, 300)}));
    CArray<CDuz2d, CDuz2d const&> savijanja;
    // The bend line is given in the piece's own coordinates, as the outline is, and must pass
    // through the same turn and scaling.
    savijanja.Add(CDuz2d(CTacka2d(0, 100), CTacka2d(215, 100)));
    zasecen.PostaviNizDuzijSavijanja2d(savijanja);
    tabla.DodajParce(zasecen, 0);

    for (int boljiPlan : {0, 1})
        for (int savijanje : {0, 1})
        {
            SCOPED_TRACE(testing::Message() << "better plan " << boljiPlan << ", bent " << savijanje);
            Opcije(boljiPlan, savijanje);
            CKarikiranaMreza m;
            m.SetFromCutSheet(plan, tabla);
            m.Layout(&DC(-60), 600, 0, nullptr, 1, 0);
            // Later changes reach the sketch only through a new layout.
            Opcije(1 - boljiPlan, 1 - savijanje);

            CDC povrsina;
            povrsina.Attach(gfx::CreateSurfaceDC(600, 400));
            CGfxContext gc(CGabarit2d(CTacka2d(0, 0), CTacka2d(600, 400)), CGfxContext::OffScreen,
                           CGraphicDevice(CRect(0, 0, 600, 400)), 0);
            gc.InitializePaintDC(&povrsina, 1.0);
            CDC* dc = gc.GetSafeDC();
            gc.ReleaseSafeDC();
            const SStanje pre(*dc);
            gfx::LogOutputCalls(*dc, TRUE);
            CRect r(0, 0, 600, 400);
            // The three widths differ so that a pen can be matched to its use: 3 for the sheet, 2
            // for the piece outlines and 1 for the annotation lines.
            m.DrawInRect(&gc, nullptr, r, kTabla, kParce, kKota, kTekst, 3, 2, 1);
            const auto pozivi = gfx::OutputCalls(*dc);
            gfx::LogOutputCalls(*dc, FALSE);
            if (!savijanje)
            {
                EXPECT_EQ(SStanje(*dc), pre);
            }

            CMappingWorldDevice mapa;
            // The mapping is set up after the drawing because DrawInRect changes the bottom of the
            // rectangle; with the original one the expected points would be off.
            mapa.Initialize(m.GetExtents(), r, 0, r.TopLeft());
            const double s = (m.m_dSirina - 3 * m.m_dMargina) * 0.667;
            const double k = s / (m.m_dDuzinaTable / m.m_dMetaraPoJedinici);
            // Turns a piece point a quarter clockwise, since the sheet's length lies across the
            // sketch: (x, y) becomes (y, -x), scaled so that the 605 units of length fill the
            // drawn sheet width.
            const auto uredjaj = [&](double x, double y) { return mapa.ToDevice(CTacka2d(y * k, -x * k)); };

            std::vector<gfx::SOutputCall> kota, parce, savijeno;
            for (const gfx::SOutputCall& c : Pozivi(pozivi, "LineTo"))
                if (c.pen.lopnColor == kParce)
                    parce.push_back(c);
                else if (c.pen.lopnColor == kKota && c.pen.lopnStyle == PS_DASH)
                    savijeno.push_back(c);
                else if (c.pen.lopnColor == kKota)
                    kota.push_back(c);
            EXPECT_EQ(parce.size(), 6u);
            for (const auto& c : parce)
                EXPECT_EQ(c.pen.lopnWidth.x, 2);
            // The extents rectangle, then the stroke.
            ASSERT_EQ(kota.size(), boljiPlan ? 1u : 5u);
            // The stroke is drawn after the four sides of the rectangle, so it is the last solid
            // annotation line under either option.
            const gfx::SOutputCall& potez = kota.back();
            ASSERT_EQ(potez.points.size(), 2u);
            if (boljiPlan)
            {
                CDuz2d prvi, drugi;
                // The drawn stroke is the second diagonal, which the cut corners shorten; the
                // first one is not used by the sketch.
                GetPieceDiagonal(*zasecen.DajPovrsinu2d().GetKontura(), prvi, drugi);
                EXPECT_TRUE(
                    Jednake(potez.points[0], uredjaj(drugi.GetTeme1().GetX(), drugi.GetTeme1().GetY())));
                EXPECT_TRUE(
                    Jednake(potez.points[1], uredjaj(drugi.GetTeme2().GetX(), drugi.GetTeme2().GetY())));
            }
            else
            {
                // Without the better plan the stroke joins the corners of the extents, and so runs
                // past the cut corners. After the quarter turn it goes from bottom left to top
                // right.
                EXPECT_TRUE(Jednake(potez.points[0], uredjaj(215, 0)));
                EXPECT_TRUE(Jednake(potez.points[1], uredjaj(0, 350)));
            }
            ASSERT_EQ(savijeno.size(), savijanje ? 1u : 0u);
            if (savijanje)
            {
                EXPECT_EQ(savijeno[0].pen.lopnWidth.x, 1);
                EXPECT_TRUE(Jednake(savijeno[0].points[0], uredjaj(0, 100)));
                EXPECT_TRUE(Jednake(savijeno[0].points[1], uredjaj(215, 100)));
            }

            // The mark: along the stroke at its middle, or level at a point inside.
            const auto tekstovi = Pozivi(pozivi, "TextOut");
            // The texts are the count, one label line and the mark, so index 2 is the mark.
            ASSERT_EQ(tekstovi.size(), 3u);
            const gfx::STextOut& oznaka = tekstovi[2].text;
            EXPECT_EQ(oznaka.text, L"I-1");
            EXPECT_EQ(oznaka.align, (UINT)(TA_BOTTOM | TA_CENTER));
            if (boljiPlan)
            {
                EXPECT_EQ(oznaka.font.lfEscapement, 0);
                CTacka2d unutra;
                zasecen.DajPovrsinu2d().TackaSaUnutrasnjosti(unutra, CToler::gDefltTol);
                const CPoint p = uredjaj(unutra.GetX(), unutra.GetY());
                CDC merni;
                merni.CreateCompatibleDC(nullptr);
                CFont f;
                f.CreateFontIndirect(&oznaka.font);
                merni.SelectObject(&f);
                EXPECT_EQ(oznaka.x, p.x);
                // The text is aligned at its bottom and device y grows downwards, so half the text
                // height is added to centre the mark on the inner point.
                EXPECT_EQ(oznaka.y, p.y + merni.GetTextExtent(L"I-1").cy / 2);
            }
            else
            {
                // After the turn the stroke rises 215 over a run of 350, about 31.56 degrees. The
                // font takes tenths of a degree, cut to a whole number: 315.
                const double ugao = std::atan(215.0 / 350.0) * 180 / std::numbers::pi;
                EXPECT_EQ(oznaka.font.lfEscapement, (LONG)(ugao * 10));
                const CPoint a = uredjaj(215, 0), b = uredjaj(0, 350);
                EXPECT_EQ(oznaka.x, (a.x + b.x) / 2);
                EXPECT_EQ(oznaka.y, (a.y + b.y) / 2);
            }
            gc.Flush();
        }
}

TEST_F(KarikiranaMrezaTest, LabelLinesShowTheDimensionsInTheChosenOrder)
{
    CKarikiranaMreza m = Uzorak();
    // The last two arguments of Layout choose the unit and the decimals: with 1 and 0 a dimension
    // of 2.15 reads 215, with 0 and 2 it reads 2.15.
    EXPECT_EQ(m.LabelLine(0), L"I-1 605 x 215");
    m.m_bDrugaDimenzijaPrva = 0;
    EXPECT_EQ(m.LabelLine(0), L"I-1 215 x 605");
    // The number is counted from zero and shown one higher, so 4 reads 5 and 0 reads 1; the latter
    // must not be taken for a missing number.
    m.m_aParcad[1].m_nBroj = 4;
    EXPECT_EQ(m.LabelLine(1), L"I-2 215 x 605 5");
    m.m_aParcad[1].m_nBroj = 0;
    EXPECT_EQ(m.LabelLine(1), L"I-2 215 x 605 1");
    // Metres with two decimals keep their zeros.
    CDC& dc = DC(-60);
    m.Layout(&dc, 2000, 0, nullptr, 0, 2);
    EXPECT_EQ(m.LabelLine(0), L"I-1 2.15 x 6.05");
    // The line is built from the current values on each call, so a changed dimension shows without
    // a new layout, also in the drawing below.
    m.m_aParcad[0].m_dDimenzija1 = 2;
    EXPECT_EQ(m.LabelLine(0), L"I-1 2.00 x 6.05");

    // In the drawing: one measured line height apart, left-top aligned.
    gfx::LogOutputCalls(dc, TRUE);
    CRect r(0, 0, 600, 360);
    m.DrawInRect(nullptr, &dc, r, kTabla, kParce, kKota, kTekst, 1, 1, 1);
    const auto tekstovi = Pozivi(gfx::OutputCalls(dc), "TextOut");
    ASSERT_EQ(tekstovi.size(), 5u);
    const gfx::STextOut &a = tekstovi[1].text, &b = tekstovi[2].text;
    EXPECT_EQ(a.text, L"I-1 2.00 x 6.05");
    EXPECT_EQ(a.align, (UINT)(TA_LEFT | TA_TOP));
    EXPECT_EQ(a.x, b.x);
    CDC merni;
    merni.CreateCompatibleDC(nullptr);
    CFont f;
    f.CreateFontIndirect(&a.font);
    merni.SelectObject(&f);
    // One device unit of tolerance allows for the rounding of the two line positions.
    EXPECT_NEAR(b.y - a.y, merni.GetTextExtent(L"CLXXXIV-99 888 x 888").cy, 1);
    EXPECT_EQ(a.font.lfWeight, 500) << "medium";
    EXPECT_EQ(a.font.lfQuality, 2) << "proof quality";
}

TEST_F(KarikiranaMrezaTest, ContextWithoutAFontEndsTheProgram)
{
    CScratchFolder folder;
    // The block runs in a child process that must end with the assertion's exit code, so the
    // environment set there does not reach the other tests. The child's log goes to the scratch
    // folder, where the parent reads it once the child has ended.
    EXPECT_EXIT(
        {
            setenv("STV_DRIVE_ROOT", folder.Path().c_str(), 1);
            setenv("TMP", folder.Path().c_str(), 1);
            CDC nigde;
            CKarikiranaMreza m;
            m.SetSample();
            m.Layout(&nigde, 2000, 0, nullptr, 1, 0);
        },
        testing::ExitedWithCode(kAssertExitCode), "currentFont");
    std::ifstream log(folder.Path() / "s4error.log");
    std::stringstream zapis;
    zapis << log.rdbuf();
    EXPECT_NE(zapis.str().find("ASSERT(currentFont)"), std::string::npos) << zapis.str();
    EXPECT_NE(zapis.str().find("FILE: KarikiranaMreza"), std::string::npos);
}

// The first stroke runs from the lower left towards the upper right of the extents and the second
// from the lower right towards the upper left, each between its outermost crossings with the
// outline. For a plain rectangle these are the corners themselves.
TEST(GetPieceDiagonalTest, StrokesRunBetweenTheOutermostCrossings)
{
    CDuz2d prvi, drugi;
    GetPieceDiagonal(Kontura({CTacka2d(0, 0), CTacka2d(215, 0), CTacka2d(215, 350), CTacka2d(0, 350)}), prvi,
                     drugi);
    EXPECT_TRUE(prvi.GetTeme1().IsEqual(CTacka2d(0, 0), CToler::gDefltTol));
    EXPECT_TRUE(prvi.GetTeme2().IsEqual(CTacka2d(215, 350), CToler::gDefltTol));
    EXPECT_TRUE(drugi.GetTeme1().IsEqual(CTacka2d(215, 0), CToler::gDefltTol));
    EXPECT_TRUE(drugi.GetTeme2().IsEqual(CTacka2d(0, 350), CToler::gDefltTol));

    // Cut corners shorten the second stroke to the chamfers.
    GetPieceDiagonal(Kontura({CTacka2d(0, 0), CTacka2d(165, 0), CTacka2d(215, 50), CTacka2d(215, 350),
                              CTacka2d(50, 350), CTacka2d(0, 300)}),
                     prvi, drugi);
    EXPECT_TRUE(prvi.GetTeme2().IsEqual(CTacka2d(215, 350), CToler::gDefltTol));
    // Along the second diagonal a point is (215 - 215t, 350t). The lower chamfer lies on x - y =
    // 165, which gives 565t = 50 and the point (195.97, 30.97); the upper one lies on y - x = 300,
    // which gives 565t = 515 and (19.03, 319.03).
    const double t1 = 50.0 / 565, t2 = 515.0 / 565;
    EXPECT_TRUE(drugi.GetTeme1().IsEqual(CTacka2d(215 - 215 * t1, 350 * t1), CToler::gDefltTol));
    EXPECT_TRUE(drugi.GetTeme2().IsEqual(CTacka2d(215 - 215 * t2, 350 * t2), CToler::gDefltTol));
}

// The sample as a picture to look at: the sheet, "1x", the pieces with marks and strokes, the list.
TEST_F(KarikiranaMrezaTest, SamplePicture)
{
    CKarikiranaMreza m = Uzorak();
    CDC povrsina;
    povrsina.Attach(gfx::CreateSurfaceDC(600, 360));
    CGfxContext gc(CGabarit2d(CTacka2d(0, 0), CTacka2d(600, 360)), CGfxContext::OffScreen,
                   CGraphicDevice(CRect(0, 0, 600, 360)), 0);
    gc.SetBackgroundColor(RGB(255, 255, 255));
    gc.InitializePaintDC(&povrsina, 1.0);
    CDC* dc = gc.GetSafeDC();
    dc->FillSolidRect(0, 0, 600, 360, RGB(255, 255, 255));
    // The context is given back before the sketch draws through the same graphic context, and
    // fetched again afterwards to save the picture.
    gc.ReleaseSafeDC();
    CRect r(0, 0, 600, 360);
    m.DrawInRect(&gc, nullptr, r, kTabla, kParce, kKota, kTekst, 2, 2, 1);
    dc = gc.GetSafeDC();
    const std::string put = (std::filesystem::path(STV_BIN_DIR) / "report_mesh_sketch_sample.png").string();
    // What is checked is that the picture could be written; its content is left to the eye.
    EXPECT_TRUE(gfx::WritePng(*dc, put));
    gc.ReleaseSafeDC();
    gc.Flush();
}
