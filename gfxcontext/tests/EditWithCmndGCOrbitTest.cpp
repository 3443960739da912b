// The orbit of the preview control: the globe glyph on the model background, drags on the globe
// and on its ring, the view menu and the standard views, the large orbit with its menu box and
// cube, and the rotation reaching what Draw draws.
#include "GlSpy.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/ColorSettings.h"
#include "testkit/TempFolderTest.h"
#include "ui/Menu.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"
#include "ui/TestDriver.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace EditWithCmndGCOrbitTests
{
const double kPi = std::numbers::pi;
// A COLORREF holds blue, green and red from the high byte down, so this is red 0xD4, green 0xD0
// and blue 0xC8.
const COLORREF kDialogGrey = 0xC8D0D4;

class OrbitProbe : public CEditWithCmndGC
{
public:
    using CEditWithCmndGC::GetGC;
    using CEditWithCmndGC::UZoniPopUpOrbita;

    void PreDraw() override { GetGC()->SetZoomAllMargin(1.15); }
    // A model segment along z, when asked for.
    void Draw() override
    {
        // The end points pass through the 2D-3D mapping, so the length of the line on screen
        // depends on the orbit's turn.
        if (segment) GetGC()->Line(GetGC()->To2d(CTacka(0, 0, 0)), GetGC()->To2d(CTacka(0, 0, 40)));
    }
    bool segment = false;
};

// The point moved by the transform.
CTacka Moved(CTransform const& tr, double x, double y, double z)
{
    // Transformisi changes the point in place, so a fresh one is built for each call.
    CTacka p(x, y, z);
    p.Transformisi(tr);
    return p;
}

void ExpectPoint(CTacka const& p, double x, double y, double z)
{
    EXPECT_NEAR(p.GetX(), x, 1e-9);
    EXPECT_NEAR(p.GetY(), y, 1e-9);
    EXPECT_NEAR(p.GetZ(), z, 1e-9);
}

double Brightness(COLORREF c)
{
    return (GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3.0;
}

class EditWithCmndGCOrbitTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        ::SetCursorPos(-500, -500);
        // The colours are shared by the whole process; they are saved here and put back in
        // TearDown so that other tests do not inherit a changed background.
        acedGetCurrentColors(&savedColours);
        ASSERT_TRUE(
            dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    }
    void TearDown() override
    {
        EXPECT_TRUE(driver.Failures().empty());
        dialog.DestroyWindow();
        acedSetCurrentColors(&savedColours);
        CTempFolderTest::TearDown();
    }
    // veliki: the "VelikiOrbit" setting the control reads.
    void Create(int veliki)
    {
        // The setting has to be written before the control is made, or the control could start
        // with the value of an earlier test.
        CRegUtility().WriteInt(L"Funkcionalnost\\Generalno", L"VelikiOrbit", veliki, 3, 1);
        // Replaces the control of an earlier call, so a test that calls this in a loop destroys
        // the old window first.
        edit = std::make_unique<OrbitProbe>();
        ASSERT_TRUE(edit->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 120), &dialog, 100));
        // The command bar along the bottom would cover the corner the orbit uses.
        ::ShowWindow(::GetDlgItem(edit->m_hWnd, 59393), SW_HIDE);
    }
    void SetBackground(COLORREF colour)
    {
        // Starts from the saved colours, so just the model background differs from what the
        // process had.
        AcColorSettings colours = savedColours;
        colours.dwGfxModelBkColor = colour;
        acedSetCurrentColors(&colours);
    }
    void Paint() { ui::test::Paint(edit->m_hWnd); }
    COLORREF Pixel(int x, int y) const { return ui::test::GetPixel(edit->m_hWnd, x, y); }
    // The ids 15001 to 15004 stand for Top, Left, Front and the isometric view, the same as the
    // items of the orbit's menu.
    void View(UINT id) { edit->SendMessage(WM_COMMAND, id, 0); }
    HWND Hwnd() const { return edit->m_hWnd; }
    // Mean brightness of the disc of the radius about the centre, above or below it.
    double HalfBrightness(CPoint centre, int radius, bool upper) const
    {
        // The centre row belongs to neither half, so both halves average the same number of
        // pixels.
        double sum = 0;
        int count = 0;
        for (int y = centre.y - radius; y <= centre.y + radius; ++y)
            for (int x = centre.x - radius; x <= centre.x + radius; ++x)
                if ((x - centre.x) * (x - centre.x) + (y - centre.y) * (y - centre.y) <= radius * radius &&
                    (upper ? y < centre.y : y > centre.y))
                {
                    sum += Brightness(Pixel(x, y));
                    ++count;
                }
        return sum / count;
    }

    AcColorSettings savedColours{};
    ui::test::Driver driver;
    CWnd dialog;
    std::unique_ptr<OrbitProbe> edit;
};

TEST_F(EditWithCmndGCOrbitTest, GlobeIsAShadedSphereWithRingsOnTheModelBackground)
{
    const COLORREF background = RGB(90, 120, 150);
    SetBackground(background);
    Create(0);
    // A zone of 60 pixels with a margin of 4 in a control of 200 by 120 ends at 196 and 116 and
    // starts at 136 and 56.
    edit->OrbitUkljuci(60, 4);
    // The zone is the context's box that the buffer's flush leaves alone.
    EXPECT_EQ(edit->GetGC()->GetULBox(), CRect(136, 56, 196, 116));
    ui::test::MouseMove(Hwnd(), CPoint(150, 70));
    EXPECT_TRUE(edit->GetGC()->IsCursorInULBox());
    Paint();
    // These points lie just inside the zone but outside the circle, so they show the model
    // background and not the grey of the dialog.
    for (CPoint corner : {CPoint(137, 57), CPoint(194, 57), CPoint(137, 114), CPoint(194, 114)})
        EXPECT_EQ(Pixel(corner.x, corner.y), background) << corner.x << "," << corner.y;
    // Every pixel of the disc differs from the background: sphere and rings cover it.
    const CPoint centre(166, 86);
    // The radius of 27 stays a little inside the zone's half width of 30, which keeps the edge of
    // the outer ring out of the count.
    int covered = 0, all = 0;
    for (int y = centre.y - 27; y <= centre.y + 27; ++y)
        for (int x = centre.x - 27; x <= centre.x + 27; ++x)
            if ((x - centre.x) * (x - centre.x) + (y - centre.y) * (y - centre.y) <= 27 * 27)
            {
                ++all;
                covered += Pixel(x, y) != background ? 1 : 0;
            }
    // Leaves room for a few pixels whose shade happens to equal the background.
    EXPECT_GT(covered, all * 95 / 100);
    // Outside the zone the preview's own background.
    EXPECT_EQ(Pixel(130, 86), kDialogGrey);
}

TEST_F(EditWithCmndGCOrbitTest, InTheFrontViewTheUpperHalfOfTheGlobeIsTheBrighter)
{
    Create(0);
    edit->OrbitUkljuci(60, 4);
    View(15003);
    // A light, a medium and a nearly black background; each is set after the control exists, so
    // the colour must be picked up at painting.
    for (COLORREF background : {RGB(220, 220, 220), RGB(60, 80, 100), RGB(20, 0, 0)})
    {
        SCOPED_TRACE(background);
        SetBackground(background);
        Paint();
        // The disc of 17 keeps to the sphere: a zone of 80 has a radius of 26, which in proportion
        // gives about 19 for a zone of 60. The 10 demands a visible difference, not a rounding
        // one.
        EXPECT_GT(HalfBrightness(CPoint(166, 86), 17, true), HalfBrightness(CPoint(166, 86), 17, false) + 10);
    }
}

TEST_F(EditWithCmndGCOrbitTest, VeryDarkBackgroundGivesAGreyGlobe)
{
    SetBackground(RGB(20, 0, 0));
    Create(0);
    edit->OrbitUkljuci(60, 4);
    Paint();
    // The sphere between its wire lines and a face of the inner ring between two ticks are
    // neutral greys.
    for (CPoint p : {CPoint(178, 81), CPoint(190, 83)})
    {
        const COLORREF c = Pixel(p.x, p.y);
        // Brighter than the background's red of 20, so the point is really on the globe; the
        // near-equal channels then show that the background's red tint is not carried over.
        EXPECT_GT(GetRValue(c), 20) << p.x;
        EXPECT_NEAR(GetRValue(c), GetGValue(c), 2) << p.x;
        EXPECT_NEAR(GetGValue(c), GetBValue(c), 2) << p.x;
    }
}

TEST_F(EditWithCmndGCOrbitTest, DragsTurnTheViewByWhereTheyBegin)
{
    // A zone of 80 pixels: radius 26, centre (156, 76), ring out to 40.
    struct Case
    {
        const char* what;
        CPoint from, to;
        // Where the transform takes the view's right and up directions in the model. After a
        // quarter turn to the right the side that faced the viewer points right, so right becomes
        // (0, 0, 1).
        double x[3], y[3];
        bool redraws;
    } cases[] = {
        {"globe, right by the radius: a quarter turn about y",
         {156, 76},
         {182, 76},
         {0, 0, 1},
         {0, 1, 0},
         true},
        {"ring, a quarter round: about z", {188, 76}, {156, 44}, {0, -1, 0}, {1, 0, 0}, true},
        {"beyond the ring: nothing", {118, 38}, {150, 70}, {1, 0, 0}, {0, 1, 0}, false},
        {"no displacement: nothing", {156, 76}, {156, 76}, {1, 0, 0}, {0, 1, 0}, false},
    };
    // A new control for each case, so the turn starts from none and the expected directions are
    // absolute. The ring case begins 32 pixels from the centre, between 26 and 40; the point (118,
    // 38) is about 54 away, in a corner of the zone.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Create(0);
        edit->OrbitUkljuci(80, 4);
        Paint();
        // Counted after the painting, so the difference comes from the drag alone.
        const int before = ui::test::Invalidations(Hwnd());
        ui::test::MouseDown(Hwnd(), c.from);
        ui::test::MouseMove(Hwnd(), c.to, MK_LBUTTON);
        EXPECT_EQ(ui::test::Invalidations(Hwnd()) > before, c.redraws);
        ExpectPoint(Moved(edit->DajTr(), 1, 0, 0), c.x[0], c.x[1], c.x[2]);
        ExpectPoint(Moved(edit->DajTr(), 0, 1, 0), c.y[0], c.y[1], c.y[2]);
        // The rotation is the context's 2D-3D mapping.
        EXPECT_TRUE(edit->GetGC()->GetMapping2d3d().GetTransform() == edit->DajTr());
        ui::test::MouseUp(Hwnd(), c.to);
        edit->DestroyWindow();
    }
}

TEST_F(EditWithCmndGCOrbitTest, EachStepStartsFromTheDragsStartAndTheReleaseKeepsTheTurn)
{
    Create(0);
    edit->OrbitUkljuci(80, 4);
    ui::test::MouseDown(Hwnd(), CPoint(156, 76));
    // A quarter turn, then a slanted one. Were each move added to the last, the two turns would
    // not cancel on the way back to the start point.
    ui::test::MouseMove(Hwnd(), CPoint(182, 76), MK_LBUTTON);
    ui::test::MouseMove(Hwnd(), CPoint(170, 95), MK_LBUTTON);
    // Back on the start point: the view the drag began with.
    ui::test::MouseMove(Hwnd(), CPoint(156, 76), MK_LBUTTON);
    EXPECT_TRUE(edit->DajTr() == CTransform());
    EXPECT_TRUE(edit->GetGC()->GetMapping2d3d().GetTransform() == CTransform());
    // Round the ring and back to the start's direction.
    ui::test::MouseMove(Hwnd(), CPoint(182, 76), MK_LBUTTON);
    ui::test::MouseUp(Hwnd(), CPoint(182, 76));
    ui::test::MouseDown(Hwnd(), CPoint(188, 76));
    ui::test::MouseMove(Hwnd(), CPoint(156, 44), MK_LBUTTON);
    // The distance from the centre has grown from 32 to 34, but on the ring the direction alone
    // counts, so the net turn is none.
    ui::test::MouseMove(Hwnd(), CPoint(190, 76), MK_LBUTTON);
    ui::test::MouseUp(Hwnd(), CPoint(190, 76));
    // What remains is the quarter turn of the globe drag released before the ring was touched.
    ExpectPoint(Moved(edit->DajTr(), 1, 0, 0), 0, 0, 1);
    // A second drag adds to the first.
    ui::test::MouseDown(Hwnd(), CPoint(156, 76));
    ui::test::MouseMove(Hwnd(), CPoint(182, 76), MK_LBUTTON);
    ui::test::MouseUp(Hwnd(), CPoint(182, 76));
    // Two quarter turns about the same axis make half a turn, so right now shows the model's
    // negative x.
    ExpectPoint(Moved(edit->DajTr(), 1, 0, 0), -1, 0, 0);
}

TEST_F(EditWithCmndGCOrbitTest, RightClickInTheZoneOffersTheFourViews)
{
    Create(0);
    edit->OrbitUkljuci(60, 4);
    // Position 2 is the third item, Front; the answer has to be set before the click opens the
    // menu.
    driver.ExpectMenu(2);
    ui::test::MouseClick(Hwnd(), CPoint(150, 70), ui::test::Button::Right);
    ui::test::Pump();
    ui::ShownMenu const& menu = ui::LastPopupMenu();
    ASSERT_EQ(menu.items.size(), 4u);
    const wchar_t* texts[] = {L"Top", L"Left", L"Front", L"Izometrija"};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(menu.items[i].id, 15001u + i);
        // The expected text goes through the same translator, so the check does not depend on the
        // language in use.
        EXPECT_EQ(menu.items[i].text, std::wstring(gPyLang.Do(texts[i])));
    }
    POINT at{150, 70};
    ::ClientToScreen(Hwnd(), &at);
    EXPECT_EQ(menu.position.x, at.x);
    EXPECT_EQ(menu.position.y, at.y);
    EXPECT_EQ(menu.owner, Hwnd());
    // "Front" was picked.
    ExpectPoint(Moved(edit->DajTr(), 0, 1, 0), 0, 0, 1);
    // The zone starts at x = 136, so this point lies one pixel to its left.
    EXPECT_EQ(edit->UZoniPopUpOrbita(POINT{135, 70}), 0);
    // With the orbit off, a point that was inside the zone no longer counts as such.
    edit->OrbitIskljuci();
    EXPECT_EQ(edit->UZoniPopUpOrbita(POINT{150, 70}), 0);
}

TEST_F(EditWithCmndGCOrbitTest, StandardViews)
{
    Create(0);
    edit->OrbitUkljuci(60, 4);
    struct Case
    {
        UINT id;
        // Right and up as the view shows them: in Front up is the model's z, in Left right is the
        // negative y.
        double x[3], y[3];
    } cases[] = {
        {15003, {1, 0, 0}, {0, 0, 1}},
        {15002, {0, -1, 0}, {0, 0, 1}},
        {15001, {1, 0, 0}, {0, 1, 0}},
    };
    // The views follow one another without a reset, so each must replace the previous turn and not
    // add to it.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        View(c.id);
        ExpectPoint(Moved(edit->DajTr(), 1, 0, 0), c.x[0], c.x[1], c.x[2]);
        ExpectPoint(Moved(edit->DajTr(), 0, 1, 0), c.y[0], c.y[1], c.y[2]);
    }
    // The isometric view tilts the drawing's normal by 60 degrees; upright it turns on by -90
    // degrees about x.
    View(15004);
    // The normal's z is cos 60 = 0.5; the rest, sin 60 = 0.866, is shared equally by x and y,
    // which gives 0.866 / 1.414 = 0.612, the root of 3/8.
    const CTransform isometric = edit->DajTr();
    ExpectPoint(Moved(isometric, 0, 0, 1), std::sqrt(3.0 / 8), -std::sqrt(3.0 / 8), 0.5);
    edit->Orbit_SetVertical(1);
    View(15004);
    // Three unit points along the axes are enough to fix a rotation completely.
    for (CTacka p : {CTacka(1, 0, 0), CTacka(0, 1, 0), CTacka(0, 0, 1)})
    {
        CTacka expected = Moved(isometric, p.GetX(), p.GetY(), p.GetZ());
        CTransform tilt;
        // Applied after the isometric turn; the two rotations do not commute, so the other order
        // would give a different view.
        tilt.Rotiraj(CTacka(0, 0, 0), CVektor(1, 0, 0), -kPi / 2);
        expected.Transformisi(tilt);
        ExpectPoint(Moved(edit->DajTr(), p.GetX(), p.GetY(), p.GetZ()), expected.GetX(), expected.GetY(),
                    expected.GetZ());
    }
    const CTransform upright = edit->DajTr();
    // A plain reset gives no turn at all, even with the upright setting on, while the default 3D
    // view brings back the upright isometric one.
    edit->OrbitReset();
    EXPECT_TRUE(edit->DajTr() == CTransform());
    edit->OrbitResetToDefault3DView();
    EXPECT_TRUE(edit->DajTr() == upright);
    EXPECT_TRUE(edit->GetGC()->GetMapping2d3d().GetTransform() == upright);
}

TEST_F(EditWithCmndGCOrbitTest, SettingTheTransformKeepsTheRingsTurn)
{
    Create(0);
    edit->OrbitUkljuci(60, 4);
    // Gives the rings a turn of their own, which the transform set next must leave alone.
    View(15002);
    CTransform tilt;
    tilt.Rotiraj(CTacka(0, 0, 0), CVektor(1, 0, 0), 0.3);
    edit->OrbitPostaviTr(tilt);
    EXPECT_TRUE(edit->DajTr() == tilt);
    // The spy collects the primitives of the one painting between Start and Stop.
    GlSpy::Start();
    Paint();
    std::vector<GlSpy::SPrimitive> drawn = GlSpy::Stop();
    // The dome, its lines and the two rings with their outlines.
    ASSERT_EQ(drawn.size(), 4u + 22u + 2u + 52u);
    // The dome turns by the view's inverse, the rings by the "Left" view's turn about z.
    std::array<double, 16> const& dome = drawn[0].modelview;
    // OpenGL stores matrices by columns, so element 6 is the sine of a turn about x; its minus
    // sign shows that the dome turns by -0.3, the inverse of the tilt.
    EXPECT_NEAR(dome[5], std::cos(0.3), 1e-6);
    EXPECT_NEAR(dome[6], -std::sin(0.3), 1e-6);
    std::array<double, 16> const& rings = drawn[26].modelview;
    // The 4 primitives of the dome and its 22 lines come first, so index 26 is the first of the
    // rings.
    EXPECT_EQ(drawn[26].mode, (unsigned)GL_QUADS);
    // The cosine 0 and the sine 1 of a quarter turn about z; the tilt of 0.3 would show as an
    // element 10 below 1.
    EXPECT_NEAR(rings[0], 0, 1e-6);
    EXPECT_NEAR(rings[1], 1, 1e-6);
    EXPECT_NEAR(rings[10], 1, 1e-6);
}

TEST_F(EditWithCmndGCOrbitTest, SwitchingOffAndMovingTheCentre)
{
    Create(0);
    edit->OrbitUkljuci(60, 4);
    Paint();
    int before = ui::test::Invalidations(Hwnd());
    // The centre is already the origin, so setting it again must not cause a redraw.
    edit->OrbitSetCentar(CTacka(0, 0, 0));
    EXPECT_EQ(ui::test::Invalidations(Hwnd()), before);
    edit->OrbitSetCentar(CTacka(5, 0, 0));
    EXPECT_GT(ui::test::Invalidations(Hwnd()), before);
    Paint();
    before = ui::test::Invalidations(Hwnd());
    edit->OrbitIskljuci();
    EXPECT_GT(ui::test::Invalidations(Hwnd()), before);
    // The box keeps the buffer's flush away from the zone; with the orbit gone it must be empty,
    // or the old globe would stay on screen.
    EXPECT_TRUE(edit->GetGC()->GetULBox().IsRectEmpty());
    Paint();
    EXPECT_EQ(Pixel(166, 86), kDialogGrey);
}

TEST_F(EditWithCmndGCOrbitTest, LargeOrbitTurnsOnADragAnywhereAndShowsTheCubeMeanwhile)
{
    Create(1);
    edit->OrbitUkljuci(60, 0);
    // The large orbit reserves no zone of its own, since a drag may begin anywhere in the control.
    EXPECT_TRUE(edit->GetGC()->GetULBox().IsRectEmpty());
    // The menu box is the last 30 by 30 pixels of the control, x from 170 to 199 and y from 90 to
    // 119; the points on either side of those limits are tested.
    for (auto [x, y, in] : {std::tuple{170, 90, 1}, {199, 119, 1}, {169, 90, 0}, {170, 89, 0}, {200, 119, 0}})
        EXPECT_EQ(edit->UZoniPopUpOrbita(POINT{x, y}), in) << x << "," << y;
    const COLORREF ink = (COLORREF)edit->GetGC()->GetDiscreteColor(CGfxContext::ContrastFaint);
    // If the ink equalled the background, the pixel counts below would prove nothing.
    ASSERT_NE(ink, kDialogGrey);
    // Stops at x = 165, short of the menu box at 170, so that just the cube's lines are counted.
    auto inked = [&]
    {
        int count = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 165; ++x)
                count += Pixel(x, y) == ink ? 1 : 0;
        return count;
    };
    Paint();
    EXPECT_EQ(inked(), 0);
    // The menu box's top edge.
    EXPECT_TRUE(Pixel(185, 89) == ink || Pixel(185, 90) == ink);

    // Radius 39 about (100, 60); the press itself is an ordinary one.
    ui::test::MouseDown(Hwnd(), CPoint(100, 60));
    // Stays on the pressed point, so the turn is measured from (100, 60) and the 39 pixels of the
    // next move are one radius, a quarter turn.
    ui::test::MouseMove(Hwnd(), CPoint(100, 60));
    ui::test::MouseMove(Hwnd(), CPoint(139, 60));
    ExpectPoint(Moved(edit->DajTr(), 1, 0, 0), 0, 0, 1);
    Paint();
    EXPECT_GT(inked(), 100);
    // A move without the button ends the drag.
    edit->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(139, 60));
    // The cube is gone once the drag has ended, even though the button's release has not arrived
    // yet.
    Paint();
    EXPECT_EQ(inked(), 0);
    ui::test::MouseUp(Hwnd(), CPoint(139, 60));
    // The late release neither turns the view further nor takes the turn back.
    ExpectPoint(Moved(edit->DajTr(), 1, 0, 0), 0, 0, 1);

    // Closes the menu without a choice; the zero pending answers at the end prove that the menu
    // did open.
    driver.ExpectMenu(-1);
    ui::test::MouseClick(Hwnd(), CPoint(185, 100), ui::test::Button::Right);
    EXPECT_EQ(ui::LastPopupMenu().items.size(), 4u);
    EXPECT_EQ(driver.Pending(), 0u);
}

TEST_F(EditWithCmndGCOrbitTest, TheTurnReachesWhatDrawDraws)
{
    Create(0);
    edit->segment = true;
    edit->OrbitUkljuci(60, 4);
    // Counts what differs from the background outside the orbit's zone, so the globe itself does
    // not add to the result.
    auto drawn = [&]
    {
        Paint();
        int count = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 200; ++x)
                if (!CRect(136, 56, 196, 116).PtInRect(CPoint(x, y)))
                    count += Pixel(x, y) != kDialogGrey ? 1 : 0;
        return count;
    };
    // In Front the model's z points up, so the segment is seen at its full length.
    View(15003);
    EXPECT_GT(drawn(), 40);
    View(15001);
    // In Top the view looks along z and the segment shrinks to a point, which may still mark a
    // pixel or two.
    EXPECT_LE(drawn(), 2);
}
} // namespace EditWithCmndGCOrbitTests
