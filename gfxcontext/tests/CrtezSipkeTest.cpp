// Bars drawn into a preview in plan, one world unit a pixel, read back from the output calls
// of its buffer.
#include "gfxcontext/CrtezSipke.h"
#include "testkit/CmndPreview.h"
#include "testkit/KrutaPomeranja.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"
#include "ui/CClientDC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace CrtezSipkeTests
{
using namespace cmnd_preview;

// Settings sizes are paper metres: this makes 0.001 ten units.
const double kSymbol = 10000;

// Fixture with a straight bar from (50, 50) to (150, 50), so expected places can be read off in
// world units. The parts of a drawing are told apart by pen colour: the bar has the colour of
// index 7, and a test gives pointers, layer marks or end symbols colours of their own before
// filtering. Several tests change gEntDrawSett, which is global, and put a saved copy back for the
// tests that follow.
class CrtezSipkeTest : public CmndPreviewTest
{
protected:
    CrtezSipkeTest()
    {
        CPoliLinija3d line;
        line.DodajSegment(CDuz(CTacka(50, 50, 0), CTacka(150, 50, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
        m_bar = CGeometrijaSipke(line);
        // The normal is the view axis of the plan, so hooks and pointers built about it show as
        // displacements in y.
        m_bar.SetNormala(CVektor(0, 0, 1), CToler::gDefltTol);
    }
    // The output calls of one pass that draws the bar.
    std::vector<gfx::SOutputCall> Pass(CCrtezSipke const& crtez, CCmndGfxContext* gc)
    {
        // The context is a separate argument so that a test can hand null to Crtaj while the pass
        // itself still runs on the preview.
        return OutputCallsOfPass(*preview, [&]() { crtez.Crtaj(gc); });
    }
    // Device points of the polylines joined in drawing order. Texts and other calls are left out,
    // so a label cannot be taken for a part of the bar that leaves its line.
    static std::vector<POINT> Points(std::vector<gfx::SOutputCall> const& calls)
    {
        std::vector<POINT> points;
        for (gfx::SOutputCall const& c : calls)
            if (c.name == "Polyline") points.insert(points.end(), c.points.begin(), c.points.end());
        return points;
    }
    // The result points to m_bar and holds no copy of it. Tests that need another shape assign
    // m_bar, and the drawing then uses the new one. The factor turns paper metres into world
    // units: 0.001 x 10000 = 10.
    CCrtezSipke Crtez() const
    {
        CCrtezSipke crtez;
        crtez.m_pGeometrija = &m_bar;
        crtez.m_dFaktorSimbola = kSymbol;
        return crtez;
    }
    // The device row of the bar in the current view. Comparing with it keeps the tests free of the
    // preview's offset; a change of the world window changes the result.
    int LineY() const { return Gc()->ToDevice(CTacka2d(0, 50)).y; }

    CGeometrijaSipke m_bar;
};

TEST_F(CrtezSipkeTest, AFreshDrawingIsTheBarePolylineInTheColourOfSeven)
{
    // Built without Crtez(), so that everything but the geometry keeps its default, the symbol
    // factor and pen included.
    CCrtezSipke crtez;
    crtez.m_pGeometrija = &m_bar;
    auto calls = Pass(crtez, Gc());
    ASSERT_FALSE(calls.empty());
    for (gfx::SOutputCall const& c : calls)
    {
        EXPECT_EQ(c.name, "Polyline");
        EXPECT_EQ(c.pen.lopnColor, AcedGetRGB(7));
        for (POINT const& p : c.points)
            EXPECT_EQ(p.y, LineY());
    }
    // Nothing without a context or a geometry.
    EXPECT_TRUE(Pass(crtez, nullptr).empty());
    crtez.m_pGeometrija = nullptr;
    EXPECT_TRUE(Pass(crtez, Gc()).empty());
}

TEST_F(CrtezSipkeTest, HooksOfTheTwoEndingKindsBendToOppositeSides)
{
    // Holds -1 for a smaller device y than the bar's line and 1 for a larger one; 0 means that
    // nothing left the line.
    int side[2] = {0, 0};
    for (int kind : {1, 2})
    {
        CCrtezSipke crtez = Crtez();
        crtez.m_eZavrsetakPocetka = kind;
        // A hook turned by a right angle leaves the line by about its whole length of 20, far more
        // than a rounding step. One hook lies on one side, so the last point off the line is
        // enough to decide the side.
        crtez.m_dUgaoKuke = std::numbers::pi / 2;
        crtez.m_dDuzinaKuke = 20;
        crtez.m_dPoluprecnikSavijanja = 4;
        auto points = Points(Pass(crtez, Gc()));
        ASSERT_FALSE(points.empty());
        for (POINT const& p : points)
            if (p.y != LineY()) side[kind - 1] = p.y < LineY() ? -1 : 1;
    }
    // Needed beside the next check, since two bars without hooks would give 0 == -0 and pass.
    EXPECT_NE(side[0], 0);
    EXPECT_EQ(side[1], -side[0]);
}

TEST_F(CrtezSipkeTest, TheEndLabelReadsOneOnlyAtScaleOne)
{
    // A mark font large enough for a blank to have a width.
    epgFont& font = gEntDrawSett.getW().m_Sipka.m_TekstKote.m_FontPozicije;
    // font is a reference into the global settings and saved is a copy; writing the copy back at
    // the end undoes the larger height for later tests.
    const epgFont saved = font;
    font.m_dVisina = 20;
    for (double razmera : {1.0, 2.0})
    {
        CCrtezSipke crtez = Crtez();
        crtez.m_ePokazivacKraja = 5;
        crtez.m_dRazmera = razmera;
        auto calls = Pass(crtez, Gc());
        std::vector<std::wstring> texts;
        int polylines = 0;
        for (gfx::SOutputCall const& c : calls)
        {
            if (c.name == "TextOut") texts.push_back(c.text.text);
            if (c.name == "Polyline") ++polylines;
        }
        // At scale 2 the label is still written, as one blank, so the count of texts is one in
        // both cases and only the content differs.
        ASSERT_EQ(texts.size(), 1u) << razmera;
        EXPECT_EQ(texts[0], razmera == 1.0 ? L"1" : L" ");
        // The bar with its pointer, then the mark.
        EXPECT_GE(polylines, 2) << razmera;
    }
    font = saved;
}

TEST_F(CrtezSipkeTest, ThreadsTakeTheirKindFromThePointerAndCouplersAreKindOne)
{
    // Symbols of kinds 1 and 2 in colours of their own.
    CEntPrDataSet_Sipka& sett = gEntDrawSett.getW().m_Sipka;
    // The whole block of bar settings is copied, because two symbols are changed in it and both
    // have to be restored.
    const CEntPrDataSet_Sipka saved = sett;
    sett.DajSimbolNavojaSpojniceP(1).m_bSopstvenaBoja = 1;
    sett.DajSimbolNavojaSpojniceP(1).m_nBoja = 3;
    sett.DajSimbolNavojaSpojniceP(2).m_bSopstvenaBoja = 1;
    sett.DajSimbolNavojaSpojniceP(2).m_nBoja = 1;
    // Kind 1 is drawn in colour 3 and kind 2 in colour 1, so the colour found gives the kind used.
    // Both cases carry pointer 11: ending 3 reads it and gets kind 2, hence colour 1, while ending
    // 4 ignores it and stays at kind 1, hence colour 3.
    struct
    {
        int ending;
        unsigned long symbol;
    } cases[] = {{3, AcedGetRGB(1)}, {4, AcedGetRGB(3)}};
    for (auto const& c : cases)
    {
        CCrtezSipke crtez = Crtez();
        crtez.m_eZavrsetakKraja = c.ending;
        crtez.m_ePokazivacKraja = 11;
        int symbols = 0;
        for (gfx::SOutputCall const& call : Pass(crtez, Gc()))
        {
            // Counts what the symbol draws. The bar's own calls go on to the check below, which
            // shows that value 11 only selects a thread here and bends no pointer out of the bar.
            if (call.pen.lopnColor == c.symbol) ++symbols;
            // No pointer: the bar stays on its line.
            if (call.pen.lopnColor != AcedGetRGB(7)) continue;
            for (POINT const& p : call.points)
                EXPECT_EQ(p.y, LineY()) << c.ending;
        }
        EXPECT_GT(symbols, 0) << c.ending;
    }
    sett = saved;
}

TEST_F(CrtezSipkeTest, AGivenSegmentMapSplitsThePointersAndSkipsTheHooks)
{
    // Already marked: the first and last segments are pointers.
    CPoliLinija3d line;
    // Three collinear segments, 40 to 50, 50 to 150 and 150 to 160. As they share one line, the
    // split can be read from x alone and a hook would show at once in y.
    for (auto [a, b] : {std::pair{40.0, 50.0}, std::pair{50.0, 150.0}, std::pair{150.0, 160.0}})
        line.DodajSegment(CDuz(CTacka(a, 50, 0), CTacka(b, 50, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
    m_bar = CGeometrijaSipke(line);
    m_bar.SetNormala(CVektor(0, 0, 1), CToler::gDefltTol);
    // One code for each segment in the order of the polyline: -2 marks a pointer and 0 the bar
    // itself.
    OCArray<int> map;
    for (int code : {-2, 0, -2})
        map.Add(code);
    CCrtezSipke crtez = Crtez();
    crtez.m_pMapaSegmenata = &map;
    // A hook is asked for on purpose. With a map given the geometry counts as bent already, so
    // this ending must add nothing; the check that all points have y == LineY() proves it.
    crtez.m_eZavrsetakPocetka = 1;
    crtez.m_dUgaoKuke = std::numbers::pi / 2;
    crtez.m_dDuzinaKuke = 20;
    // Without a colour of their own the pointers could not be separated from the bar by pen.
    crtez.m_bPokazivacUSvojojBoji = 1;
    crtez.m_bojaPokazivaca = RGB(255, 0, 0);
    std::vector<int> pointerXs, barXs;
    for (gfx::SOutputCall const& c : Pass(crtez, Gc()))
        for (POINT const& p : c.points)
        {
            EXPECT_EQ(p.y, LineY());
            (c.pen.lopnColor == RGB(255, 0, 0) ? pointerXs : barXs).push_back(p.x);
        }
    ASSERT_FALSE(pointerXs.empty());
    ASSERT_FALSE(barXs.empty());
    // The bar's part must end exactly at the joints, 50 and 150, while the pointers reach the
    // outer ends, 40 and 160.
    EXPECT_EQ(*std::min_element(barXs.begin(), barXs.end()), Gc()->ToDevice(CTacka2d(50, 50)).x);
    EXPECT_EQ(*std::max_element(barXs.begin(), barXs.end()), Gc()->ToDevice(CTacka2d(150, 50)).x);
    EXPECT_EQ(*std::min_element(pointerXs.begin(), pointerXs.end()), Gc()->ToDevice(CTacka2d(40, 50)).x);
    EXPECT_EQ(*std::max_element(pointerXs.begin(), pointerXs.end()), Gc()->ToDevice(CTacka2d(160, 50)).x);
}

TEST_F(CrtezSipkeTest, LayerMarksOfOppositeSignsLieOnOppositeSides)
{
    int side[2] = {0, 0};
    for (int i : {0, 1})
    {
        CCrtezSipke crtez = Crtez();
        // The size of the number is the same in both passes, so the sign alone can cause the
        // change of side.
        crtez.m_nSlojSipke = i ? -2 : 2;
        crtez.m_bSimbolSlojaUSvojojBoji = 1;
        crtez.m_bojaSimbolaSloja = RGB(255, 0, 0);
        int marks = 0;
        for (gfx::SOutputCall const& c : Pass(crtez, Gc()))
        {
            if (c.pen.lopnColor != RGB(255, 0, 0)) continue;
            ++marks;
            for (POINT const& p : c.points)
                if (p.y != LineY()) side[i] = p.y < LineY() ? -1 : 1;
        }
        EXPECT_GT(marks, 0) << i;
    }
    // Marks lying on the line would leave both sides at 0 and satisfy the second check by
    // themselves.
    EXPECT_NE(side[0], 0);
    EXPECT_EQ(side[1], -side[0]);
}

TEST_F(CrtezSipkeTest, TheLayerMarksSitAtTheGivenFractionOrTheDefaultPlace)
{
    // The default place is 30 % into the longest segment: x = 80 on this bar.
    struct
    {
        // The parameter is a fraction of the segment's length: 0.7 gives 50 + 0.7 x 100 = 120. The
        // negative value stands for none given and leads to the default place.
        double parametar, x;
    } cases[] = {{-1, 80}, {0.7, 120}};
    for (auto const& c : cases)
    {
        CCrtezSipke crtez = Crtez();
        crtez.m_nSlojSipke = 1;
        crtez.m_dParametarSimvolaSloja = c.parametar;
        crtez.m_bSimbolSlojaUSvojojBoji = 1;
        crtez.m_bojaSimbolaSloja = RGB(255, 0, 0);
        std::vector<int> xs;
        for (gfx::SOutputCall const& call : Pass(crtez, Gc()))
            if (call.pen.lopnColor == RGB(255, 0, 0))
                for (POINT const& p : call.points)
                    xs.push_back(p.x);
        ASSERT_FALSE(xs.empty()) << c.parametar;
        auto [lo, hi] = std::minmax_element(xs.begin(), xs.end());
        // Compares the middle of the marks' extent in x, which does not depend on how many strokes
        // they have or how wide they are. One pixel is allowed for rounding.
        EXPECT_NEAR((*lo + *hi) / 2.0, Gc()->ToDevice(CTacka2d(c.x, 50)).x, 1) << c.parametar;
    }
}

TEST_F(CrtezSipkeTest, ASpiralDrawsOnlyItselfAndItsLayerMarks)
{
    CGeometrijaSipke spirala;
    ASSERT_TRUE(spirala.SetSpirala(CTacka(50, 50, 0), CTacka(150, 50, 0), 10, 10, CVektor(0, 0, 1)));
    // Assigned before Crtez() is called, and drawn through the pointer that Crtez() sets to m_bar.
    m_bar = spirala;
    // Keeps the points of each call apart, so that the later comparison covers the division into
    // calls as well as the coordinates.
    auto barCalls = [](std::vector<gfx::SOutputCall> const& calls)
    {
        std::vector<std::vector<POINT>> bar;
        for (gfx::SOutputCall const& c : calls)
            if (c.pen.lopnColor == AcedGetRGB(7)) bar.push_back(c.points);
        return bar;
    };
    // The reference: the spiral with no ending, pointer or layer mark.
    const auto plain = barCalls(Pass(Crtez(), Gc()));
    ASSERT_FALSE(plain.empty());

    // Every end option set, each end symbol in a colour of its own.
    CEntPrDataSet_Sipka& sett = gEntDrawSett.getW().m_Sipka;
    const CEntPrDataSet_Sipka saved = sett;
    // With a colour of its own, an end circle drawn by mistake would fail the colour check in the
    // loop and not pass for a part of the spiral.
    sett.m_Boja.m_Tacka.m_bSopstvenaBoja = 1;
    sett.m_Boja.m_Tacka.m_nBoja = 3;
    CCrtezSipke crtez = Crtez();
    crtez.m_eZavrsetakPocetka = 1;
    crtez.m_dUgaoKuke = std::numbers::pi / 2;
    crtez.m_dDuzinaKuke = 20;
    crtez.m_ePokazivacPocetka = 9;
    crtez.m_eZavrsetakKraja = 4;
    crtez.m_ePokazivacKraja = 5;
    crtez.m_bPokazivacUSvojojBoji = 1;
    crtez.m_bojaPokazivaca = RGB(0, 0, 255);
    crtez.m_nSlojSipke = 2;
    crtez.m_bSimbolSlojaUSvojojBoji = 1;
    crtez.m_bojaSimbolaSloja = RGB(255, 0, 0);
    auto calls = Pass(crtez, Gc());
    // Put back straight after the pass, as the checks below read only recorded calls and no longer
    // need the settings.
    sett = saved;
    int marks = 0;
    for (gfx::SOutputCall const& c : calls)
    {
        // Pointer 5 writes a label on a straight bar, so a text here would mean that the end
        // options were not skipped.
        EXPECT_NE(c.name, "TextOut");
        if (c.pen.lopnColor == RGB(255, 0, 0))
            ++marks;
        else
            EXPECT_EQ(c.pen.lopnColor, AcedGetRGB(7)) << c.name;
    }
    EXPECT_GT(marks, 0);
    // The spiral itself as it is drawn alone.
    const auto bar = barCalls(calls);
    // The same number of calls with the same points: setting the end options changes neither the
    // shape of the spiral nor the way it is cut.
    ASSERT_EQ(bar.size(), plain.size());
    for (size_t i = 0; i < bar.size(); ++i)
    {
        ASSERT_EQ(bar[i].size(), plain[i].size()) << i;
        for (size_t j = 0; j < bar[i].size(); ++j)
            EXPECT_TRUE(bar[i][j].x == plain[i][j].x && bar[i][j].y == plain[i][j].y) << i << " " << j;
    }
}

TEST_F(CrtezSipkeTest, AnEndCircleIsDrawnAroundItsEndInItsOwnColour)
{
    // Radius 0.001 paper metres: ten units.
    CEntPrDataSet_Sipka& sett = gEntDrawSett.getW().m_Sipka;
    const CEntPrDataSet_Sipka saved = sett;
    sett.m_Boja.m_Tacka.m_bSopstvenaBoja = 1;
    sett.m_Boja.m_Tacka.m_nBoja = 3;
    sett.m_Boja.m_Tacka.m_dVelicina = 0.001;
    // Pointer kind 9 is the end circle. Each case sets it at one end and leaves the other at 0, so
    // a circle at the wrong end fails on its distance.
    struct
    {
        int start, end;
        double x;
    } cases[] = {{9, 0, 50}, {0, 9, 150}};
    for (auto const& c : cases)
    {
        CCrtezSipke crtez = Crtez();
        crtez.m_ePokazivacPocetka = c.start;
        crtez.m_ePokazivacKraja = c.end;
        const CPoint centre = Gc()->ToDevice(CTacka2d(c.x, 50));
        std::vector<POINT> circle;
        for (gfx::SOutputCall const& call : Pass(crtez, Gc()))
            if (call.pen.lopnColor == AcedGetRGB(3))
                circle.insert(circle.end(), call.points.begin(), call.points.end());
        // Keeps the loop from passing on an empty list, and asks for enough points to go round the
        // circle.
        ASSERT_GE(circle.size(), 8u) << c.x;
        // Size 0.001 times the factor 10000 is a radius of 10 units, which is 10 pixels in this
        // view. Each point may be off by one pixel, as both it and the centre are rounded.
        for (POINT const& p : circle)
            EXPECT_NEAR(std::hypot(p.x - centre.x, p.y - centre.y), 10, 1) << c.x;
    }
    sett = saved;
}

// Each end circle is drawn as the circle about the bar's end cut into chords there: the same
// points wherever the bar lies, for a size below the tolerance too, and at whatever division
// angle holds when it is drawn.
TEST_F(CrtezSipkeTest, AnEndCircleIsItsCircleAboutTheEndCutIntoChords)
{
    CEntPrDataSet_Sipka& sett = gEntDrawSett.getW().m_Sipka;
    const CEntPrDataSet_Sipka saved = sett;
    // The division of arcs is global too and is saved apart from the settings; both are put back
    // after the loops.
    const double savedAngle = GetUgaoPodeleLukova();
    sett.m_Boja.m_Tacka.m_bSopstvenaBoja = 1;
    sett.m_Boja.m_Tacka.m_nBoja = 3;
    // No move, a move far from the origin where coordinates have few digits left for small sizes,
    // and one with fractions and a height, which tests the z of the circle.
    const CVektor places[] = {CVektor(0, 0, 0), CVektor(1e6, -3e5, 0), CVektor(-12345.678, 9876.54, 250)};
    // Paper metres: ten units, and one far below the point tolerance.
    for (double size : {0.001, 1e-14})
        for (int chords : {72, 18, 120})
            for (CVektor const& place : places)
            {
                // Set before either drawing, because the reference below has to be cut at the same
                // division as the circle of the bar.
                ASSERT_TRUE(SetUgaoPodeleLukova(chords));
                sett.m_Boja.m_Tacka.m_dVelicina = size;
                CCrtezSipke crtez = Crtez();
                crtez.m_ePokazivacPocetka = 9;
                // Moves the bar through the transform and leaves m_bar where it is, so the centre
                // has to come from the transformed end.
                crtez.m_transform.Transliraj(place);
                const CTacka end = CTacka(50, 50, 0) + place;
                // The view follows the end. Seen through the original window, the moved circle
                // would lie far outside the preview.
                Gc()->SetWorldWindow(CGabarit2d(CTacka2d(end.GetX() - 20, end.GetY() - 10),
                                                CTacka2d(end.GetX() + 20, end.GetY() + 10)));
                // Joins the points of the calls in colour 3 in drawing order. The bar has the
                // colour of index 7 and drops out.
                auto circle = [](std::vector<gfx::SOutputCall> const& calls)
                {
                    std::vector<std::pair<long, long>> points;
                    for (gfx::SOutputCall const& call : calls)
                        if (call.pen.lopnColor == AcedGetRGB(3))
                            for (POINT const& p : call.points)
                                points.emplace_back(p.x, p.y);
                    return points;
                };
                const auto drawn = circle(Pass(crtez, Gc()));
                // The reference is built at the moved end directly: radius 0.001 x 10000 = 10, or
                // 1e-14 x 10000 = 1e-10 for the small size, which a polyline could merge into a
                // single point if its nodes were compared by tolerance.
                const CPoliLinija2d krug(CKrug2d(CTacka2d(end.GetX(), end.GetY()), size * kSymbol),
                                         CToler::gDefltTol);
                CPoliLinija3d krug3d(krug, CToler::gDefltTol);
                CTransform up;
                // The flat circle is made at z = 0 and has to be raised to the height of the end,
                // 250 in the last place.
                up.Transliraj(CVektor(0, 0, end.GetZ()));
                krug3d.Transformisi(up);
                pgLinija pen;
                pen.m_crBoja = AcedGetRGB(3);
                const auto made = circle(OutputCallsOfPass(*preview,
                                                           [&]()
                                                           {
                                                               Gc()->SelectPen(pen);
                                                               Gc()->Polyline3d(krug3d, CGfxContext::Plain);
                                                           }));
                // Two empty lists would be equal, so the reference must have points, also when
                // they all fall on nearly the same pixel.
                ASSERT_GE(made.size(), 8u);
                // Compared exactly, point by point and in order, with no pixel of tolerance.
                EXPECT_EQ(drawn, made) << size << " " << chords << " " << place.GetX();
            }
    SetUgaoPodeleLukova(savedAngle);
    sett = saved;
}

TEST_F(CrtezSipkeTest, PointersMarkedHereAreSplitOffInTheirOwnColour)
{
    CCrtezSipke crtez = Crtez();
    // No segment map is given here, so the drawing has to mark the pointers itself when it bends
    // the bar and then split them off by those marks.
    crtez.m_ePokazivacPocetka = 1;
    crtez.m_ePokazivacKraja = 1;
    crtez.m_bPokazivacUSvojojBoji = 1;
    crtez.m_bojaPokazivaca = RGB(255, 0, 0);
    const int x0 = Gc()->ToDevice(CTacka2d(50, 50)).x, x1 = Gc()->ToDevice(CTacka2d(150, 50)).x;
    std::vector<POINT> pointers, bar;
    for (gfx::SOutputCall const& c : Pass(crtez, Gc()))
    {
        EXPECT_TRUE(c.pen.lopnColor == RGB(255, 0, 0) || c.pen.lopnColor == AcedGetRGB(7));
        // A reference to one of the two lists, so the points go straight into the list chosen by
        // the pen.
        std::vector<POINT>& to = c.pen.lopnColor == RGB(255, 0, 0) ? pointers : bar;
        to.insert(to.end(), c.points.begin(), c.points.end());
    }
    // The bar alone on its line from end to end, in its own pen.
    ASSERT_FALSE(bar.empty());
    std::vector<int> barXs;
    for (POINT const& p : bar)
    {
        EXPECT_EQ(p.y, LineY());
        barXs.push_back(p.x);
    }
    // Adding pointers must not shorten the bar: it still reaches from x0 to x1.
    EXPECT_EQ(*std::min_element(barXs.begin(), barXs.end()), x0);
    EXPECT_EQ(*std::max_element(barXs.begin(), barXs.end()), x1);
    // Both pointers leave the line at the ends, none along the middle.
    int off[2] = {0, 0};
    for (POINT const& p : pointers)
    {
        EXPECT_TRUE(p.x <= x0 + 8 || p.x >= x1 - 8) << p.x;
        // The comparison serves as the index: 0 for points left of the middle, 1 for those to the
        // right. Both counts have to be positive, so that a missing pointer at one end is noticed.
        if (p.y != LineY()) ++off[p.x > (x0 + x1) / 2];
    }
    EXPECT_GT(off[0], 0);
    EXPECT_GT(off[1], 0);
}

TEST_F(CrtezSipkeTest, ExplicitExtentsAreTheSquaresAroundBothEnds)
{
    // Pointer 5 puts its label beyond the square at the start: drawing must not widen them.
    for (int start : {1, 5})
    {
        CCrtezSipke crtez = Crtez();
        // With this set the drawing gives its extents itself, and the strokes and labels it makes
        // must not add to them.
        crtez.m_bRacunajGabarit = 1;
        crtez.m_ePokazivacPocetka = start;
        crtez.m_ePokazivacKraja = 9;
        // A margin factor of 1 leaves the extents unenlarged, so the expected bounds are plain
        // sums.
        Gc()->SetZoomAllMargin(1.0);
        // Taken before the drawing, because Crtaj may change the update status while it works but
        // has to leave it as it was found.
        const int status = Gc()->GetZoomAllUpdateStatus();
        CClientDC dc(&preview->window);
        ASSERT_TRUE(Gc()->InitializePaintDC2(&dc, 1.0, 1));
        // Called directly and not through Pass, as the extents are gathered in the paint set up
        // here by InitializePaintDC2.
        crtez.Crtaj(Gc());
        EXPECT_EQ(Gc()->GetZoomAllUpdateStatus(), status);
        Gc()->Flush();
        Gc()->FlushEx();
        Gc()->ComputeZoomAllGabarit();
        // Pointer length 10 around (50, 50) and (150, 50), made square.
        CGabarit2d const& all = Gc()->GetZoomAllGabarit();
        // The squares reach 10 units beyond the ends: 50 - 10 = 40 and 150 + 10 = 160. In y only
        // the centre is compared, since the height depends on how the extents are made square.
        EXPECT_NEAR(all.GetMinTeme().GetX(), 40, 1e-6) << start;
        EXPECT_NEAR(all.GetMaxTeme().GetX(), 160, 1e-6) << start;
        EXPECT_NEAR(all.GetCentar().GetY(), 50, 1e-6) << start;
    }
}

// A bending made before (Savij) and handed to the drawing draws call for call what the drawing
// bends itself, for every end kind, pointer, colour choice, layer mark, a segment map and a spiral.
TEST_F(CrtezSipkeTest, ABendingMadeBeforeDrawsAsTheDrawingsOwn)
{
    // An L-shaped bar with its corner at (40, 40), so that there is a bend between segments as
    // well as at the ends.
    CPoliLinija3d l;
    l.DodajSegment(CDuz(CTacka(40, 120, 0), CTacka(40, 40, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
    l.DodajSegment(CDuz(CTacka(40, 40, 0), CTacka(160, 40, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
    const CGeometrijaSipke savijeno(l);
    CGeometrijaSipke spirala;
    ASSERT_TRUE(spirala.SetSpirala(CTacka(50, 80, 0), CTacka(150, 80, 0), 10, 10, CVektor(0, 0, 1)));
    // Three codes for the three segments of mapirano below, that is the two of l and the one added
    // to it.
    OCArray<int> mapa;
    for (int i : {-1, 0, -2})
        mapa.Add(i);
    CPoliLinija3d sKukom(l);
    sKukom.DodajSegment(CDuz(CTacka(160, 40, 0), CTacka(160, 60, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
    const CGeometrijaSipke mapirano(sKukom);
    // Each row is one drawing. Index 0 of the pairs is the start of the bar and index 1 its end;
    // mapa stays null where the drawing has to work out the segments itself.
    const struct
    {
        const char* ime;
        const CGeometrijaSipke* geometrija;
        int zavrsetak[2], pokazivac[2];
        bool svojaBoja;
        int sloj;
        const OCArray<int>* mapa;
    } slucajevi[] = {
        {"a straight bar", &m_bar, {0, 0}, {0, 0}, false, 0, nullptr},
        {"hooks both ways, arrows", &savijeno, {1, 2}, {1, 2}, false, 0, nullptr},
        {"labelled ends", &savijeno, {2, 1}, {5, 8}, false, 0, nullptr},
        {"pointers in their own colour, layer marks", &savijeno, {1, 0}, {3, 4}, true, 2, nullptr},
        {"a thread and a coupler", &savijeno, {3, 4}, {10, 12}, false, -1, nullptr},
        {"an end circle", &savijeno, {0, 0}, {9, 9}, false, 0, nullptr},
        {"a given segment map", &mapirano, {1, 1}, {1, 1}, true, 0, &mapa},
        {"a spiral", &spirala, {1, 1}, {1, 1}, false, 1, nullptr},
    };
    // Compares name, points, text with its position, and the pen's colour and style. The sizes are
    // compared before the elements, so the indexing stays within both lists.
    const auto isti = [](std::vector<gfx::SOutputCall> const& a, std::vector<gfx::SOutputCall> const& b)
    {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
        {
            if (a[i].name != b[i].name || a[i].points.size() != b[i].points.size() ||
                a[i].text.text != b[i].text.text || a[i].text.x != b[i].text.x ||
                a[i].text.y != b[i].text.y || a[i].pen.lopnColor != b[i].pen.lopnColor ||
                a[i].pen.lopnStyle != b[i].pen.lopnStyle)
                return false;
            for (size_t k = 0; k < a[i].points.size(); ++k)
                if (a[i].points[k].x != b[i].points[k].x || a[i].points[k].y != b[i].points[k].y)
                    return false;
        }
        return true;
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        CCrtezSipke crtez = Crtez();
        crtez.m_pGeometrija = c.geometrija;
        crtez.m_eZavrsetakPocetka = c.zavrsetak[0];
        crtez.m_eZavrsetakKraja = c.zavrsetak[1];
        crtez.m_ePokazivacPocetka = c.pokazivac[0];
        crtez.m_ePokazivacKraja = c.pokazivac[1];
        crtez.m_bPokazivacUSvojojBoji = c.svojaBoja;
        crtez.m_bojaPokazivaca = RGB(200, 0, 0);
        crtez.m_nSlojSipke = c.sloj;
        crtez.m_pMapaSegmenata = c.mapa;
        crtez.m_dUgaoKuke = std::numbers::pi / 2;
        crtez.m_dDuzinaKuke = 20;
        crtez.m_dPoluprecnikSavijanja = 4;
        crtez.m_dPoluprecnikSipke = 1;
        // The bending is made without the transform and moved when drawn. A shift that was applied
        // twice or not at all would show in the second pass.
        crtez.m_transform.Transliraj(CVektor(7, 3, 0));
        // Drawn while m_pSavijena is still unset, so here the drawing does its own bending.
        const std::vector<gfx::SOutputCall> svoje = Pass(crtez, Gc());
        ASSERT_FALSE(Points(svoje).empty());
        CCrtezSipke::SSavijena savijena;
        // Has to come after all the bending fields are set, since it bends with their values at
        // the time of the call. savijena is held by pointer and must outlive the pass below.
        crtez.Savij(savijena);
        crtez.m_pSavijena = &savijena;
        EXPECT_TRUE(isti(svoje, Pass(crtez, Gc())));
    }
}

// A bar with bends and hooks is drawn as its bending's chords moved under its transform, its end
// circles about its moved ends: the same pixels as its bent geometry moved and cut into chords
// there, for a bar far from the origin, turned in plan, turned in space and mirrored, and at
// other division angles.
TEST_F(CrtezSipkeTest, ABentBarsChordsMovedAreItsMovedGeometryCut)
{
    CEntPrDataSet_Sipka& sett = gEntDrawSett.getW().m_Sipka;
    const CEntPrDataSet_Sipka saved = sett;
    sett.m_Boja.m_Tacka.m_bSopstvenaBoja = 1;
    sett.m_Boja.m_Tacka.m_nBoja = 3;
    // Times the factor of 10000 this is a radius of 10 units, the radius of the reference circles
    // below; the two have to change together.
    sett.m_Boja.m_Tacka.m_dVelicina = 0.001;
    // A U-shaped bar, with two bends of its own between the hooks at its ends.
    CPoliLinija3d l;
    l.DodajSegment(CDuz(CTacka(40, 120, 0), CTacka(40, 40, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
    l.DodajSegment(CDuz(CTacka(40, 40, 0), CTacka(160, 40, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
    l.DodajSegment(CDuz(CTacka(160, 40, 0), CTacka(160, 90, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
    const CGeometrijaSipke savijeno(l);
    const double savedAngle = GetUgaoPodeleLukova();
    // The points of the polylines drawn in one colour.
    auto tacke = [](std::vector<gfx::SOutputCall> const& calls, COLORREF boja)
    {
        std::vector<std::pair<long, long>> points;
        for (gfx::SOutputCall const& call : calls)
            if (call.name == "Polyline" && call.pen.lopnColor == boja)
                for (POINT const& p : call.points)
                    points.emplace_back(p.x, p.y);
        return points;
    };
    for (int chords : {72, 18, 120})
        for (const auto& [ime, t] : KrutaPomeranja())
        {
            SCOPED_TRACE(std::string(ime) + " " + std::to_string(chords));
            // The bending and both drawings depend on this global division, so it is set before
            // any of them.
            ASSERT_TRUE(SetUgaoPodeleLukova(chords));
            CCrtezSipke crtez = Crtez();
            crtez.m_pGeometrija = &savijeno;
            crtez.m_eZavrsetakPocetka = 1;
            crtez.m_eZavrsetakKraja = 2;
            crtez.m_dUgaoKuke = 3 * std::numbers::pi / 4;
            crtez.m_dDuzinaKuke = 20;
            crtez.m_dPoluprecnikSavijanja = 8;
            crtez.m_dPoluprecnikSipke = 1;
            crtez.m_ePokazivacPocetka = 9;
            crtez.m_ePokazivacKraja = 9;
            crtez.m_transform = t;
            CCrtezSipke::SSavijena savijena;
            crtez.Savij(savijena);
            // The reference takes the other order: the bent geometry is moved with its arcs still
            // whole and cut into chords by the context afterwards.
            CGeometrijaSipke pomerena(savijena.savijena);
            pomerena.Transformisi(t);
            // A bending without arcs would make the test empty, as there would be no chords to
            // compare.
            ASSERT_GT(pomerena.GetPoliLinija3d().BrojLukova(), 0);
            const CGabarit& g = pomerena.GetPoliLinija3d().GetGabarit();
            // Fits the view to the moved bar, and before the first pass, so that the reference and
            // the drawings share one mapping to pixels.
            Gc()->SetWorldWindow(CGabarit2d(CTacka2d(g.GetMinTeme().GetX(), g.GetMinTeme().GetY()),
                                            CTacka2d(g.GetMaxTeme().GetX(), g.GetMaxTeme().GetY())));
            CPoliLinija3d const& moved = pomerena.GetPoliLinija3d();
            const auto made = OutputCallsOfPass(
                *preview,
                [&]()
                {
                    Gc()->SelectPen(crtez.m_olovka);
                    Gc()->DrawGeometrijaSipke(pomerena, CGfxContext::Plain);
                    pgLinija pen;
                    pen.m_crBoja = AcedGetRGB(3);
                    Gc()->SelectPen(pen);
                    // The first and the last node of the bent bar, so a circle sits at the end of
                    // the hook and not at the end of the straight bar.
                    for (int i : {0, moved.BrojCvorova() - 1})
                    {
                        CTacka const& end = moved.GetCvor(i);
                        // The circle is made in the plan and only lifted to the height of the end.
                        // It is not turned with the bar, so it stays a circle even when the bar is
                        // turned in space.
                        CPoliLinija3d krug(
                            CPoliLinija2d(CKrug2d(CTacka2d(end.GetX(), end.GetY()), 10), CToler::gDefltTol),
                            CToler::gDefltTol);
                        CTransform up;
                        up.Transliraj(CVektor(0, 0, end.GetZ()));
                        krug.Transformisi(up);
                        Gc()->Polyline3d(krug, CGfxContext::Plain);
                    }
                });
            const COLORREF barColour = crtez.m_olovka.m_crBoja, circleColour = AcedGetRGB(3);
            // The two parts are separated by colour alone; equal colours would mix the bar's
            // points with those of the circles.
            ASSERT_NE(barColour, circleColour);
            ASSERT_GT(tacke(made, barColour).size(), 8u);
            // Twice the bound of the bar, since there are two circles.
            ASSERT_GT(tacke(made, circleColour).size(), 16u);
            auto isti = [&](std::vector<gfx::SOutputCall> const& drawn)
            {
                EXPECT_EQ(tacke(drawn, barColour), tacke(made, barColour));
                EXPECT_EQ(tacke(drawn, circleColour), tacke(made, circleColour));
            };
            isti(Pass(crtez, Gc()));
            crtez.m_pSavijena = &savijena;
            isti(Pass(crtez, Gc()));
            // A bending made at another angle is cut anew.
            ASSERT_TRUE(SetUgaoPodeleLukova(chords == 18 ? 120 : 18));
            // Refills the object that m_pSavijena points to. The division is then set back, so the
            // drawing meets chords made at another angle and must not use them as they are.
            crtez.Savij(savijena);
            ASSERT_TRUE(SetUgaoPodeleLukova(chords));
            isti(Pass(crtez, Gc()));
        }
    SetUgaoPodeleLukova(savedAngle);
    sett = saved;
}

// One bending serves two drawings only of the same geometry object bent alike: any field of the
// bending tells them apart, a colour or a transform does not.
TEST_F(CrtezSipkeTest, TheSameBendingNeedsTheSameGeometryAndBendingFields)
{
    // Equal to m_bar in content but at another address. The bending is compared by the identity of
    // the geometry, so this copy has to count as different.
    const CGeometrijaSipke druga(m_bar);
    const struct
    {
        const char* ime;
        // A plain function pointer, to which lambdas without captures convert. They cannot reach
        // druga by themselves and so receive it as the second argument.
        void (*izmena)(CCrtezSipke&, const CGeometrijaSipke&);
        bool isto;
    } slucajevi[] = {
        {"nothing", [](CCrtezSipke&, const CGeometrijaSipke&) {}, true},
        {"the pen", [](CCrtezSipke& c, const CGeometrijaSipke&) { c.PostaviOlovku(3); }, true},
        {"the transform",
         [](CCrtezSipke& c, const CGeometrijaSipke&) { c.m_transform.Transliraj(CVektor(1, 0, 0)); }, true},
        {"the layer", [](CCrtezSipke& c, const CGeometrijaSipke&) { c.m_nSlojSipke = 2; }, true},
        {"an equal geometry elsewhere",
         [](CCrtezSipke& c, const CGeometrijaSipke& g) { c.m_pGeometrija = &g; }, false},
        {"the start end", [](CCrtezSipke& c, const CGeometrijaSipke&) { c.m_eZavrsetakPocetka = 1; }, false},
        {"the end end", [](CCrtezSipke& c, const CGeometrijaSipke&) { c.m_eZavrsetakKraja = 2; }, false},
        {"the start pointer", [](CCrtezSipke& c, const CGeometrijaSipke&) { c.m_ePokazivacPocetka = 1; },
         false},
        {"the end pointer", [](CCrtezSipke& c, const CGeometrijaSipke&) { c.m_ePokazivacKraja = 1; }, false},
        {"the hook angle", [](CCrtezSipke& c, const CGeometrijaSipke&) { c.m_dUgaoKuke = 1; }, false},
        {"the hook length", [](CCrtezSipke& c, const CGeometrijaSipke&) { c.m_dDuzinaKuke = 1; }, false},
        {"the bar radius", [](CCrtezSipke& c, const CGeometrijaSipke&) { c.m_dPoluprecnikSipke = 1; }, false},
        {"the bending radius", [](CCrtezSipke& c, const CGeometrijaSipke&) { c.m_dPoluprecnikSavijanja = 1; },
         false},
        {"the units", [](CCrtezSipke& c, const CGeometrijaSipke&) { c.m_dRazmera = 0.01; }, false},
        {"the symbol factor", [](CCrtezSipke& c, const CGeometrijaSipke&) { c.m_dFaktorSimbola = 50; },
         false},
    };
    OCArray<int> mapa;
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        const CCrtezSipke a = Crtez();
        // A fresh pair for each row, so that one change does not carry over to the next and each
        // field is tested alone.
        CCrtezSipke b = Crtez();
        c.izmena(b, druga);
        EXPECT_EQ(c.isto, a.IstoSavijanje(b));
        // Asked both ways round, because the answer must not depend on which of the two drawings
        // is asked.
        EXPECT_EQ(c.isto, b.IstoSavijanje(a));
    }
    CCrtezSipke b = Crtez();
    // The map is empty, yet its pointer is not null, and that alone makes the bendings differ.
    b.m_pMapaSegmenata = &mapa;
    EXPECT_FALSE(Crtez().IstoSavijanje(b));
}
} // namespace CrtezSipkeTests
