// The dialog preview with the host drawing behind it: the one-colour background without the
// product's objects, the standard colours, the renderer's copies, the middle-button pan, the
// drawing switch, the snapshot drawing's set-up and the standard palette.
#include "command/core/AcadDrawing.h"
#include "command/core/AcadDrawingSwitch.h"
#include "command/core/EditWithCmndGCPreview.h"
#include "testkit/ArmaturaFixture.h"
#include "coresvc/Assert.h"
#include "testkit/ScratchFolder.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "gfxcontext/CmndGfxContext.h"
#include "settings/EntityDrawSettings.h"
#include "geometryzvx/primitives/Toler.h"
#include "command/core/BackgroundRender.h"
#include "host/AcDbArc.h"
#include "host/AcDbCircle.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "host/ColorIndex.h"
#include "host/ColorSettings.h"
#include "host/AcGs.h"
#include "host/Atil.h"
#include "host/DbSymbolTable.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace EditWithCmndGCPreviewTests
{
// Size of the preview in pixels. The snapshot test fills a device of three times this size, and
// the pan test uses the width to step outside the window.
const int kWidth = 200, kHeight = 120;

// Makes the accessors callable from the tests and records what reaches the preview. Both overrides
// pass the call on to the base, so the preview itself behaves as usual.
class PreviewProbe : public CEditWithCmndGCPreview
{
public:
    using CEditWithCmndGCPreview::GetGC;
    using CEditWithCmndGCPreview::GetRender;
    using CEditWithCmndGCPreview::IsPanning;

    void Draw() override
    {
        ++draws;
        CEditWithCmndGCPreview::Draw();
    }
    void LeftMouseButton(CTacka2d const& point) override
    {
        lefts.push_back(point);
        CEditWithCmndGCPreview::LeftMouseButton(point);
    }
    int draws = 0;
    std::vector<CTacka2d> lefts;
};

// Joins the fixture's drawing with a dialog that holds the preview. Creating the preview is left
// to the tests, so that they can first fill the drawing or take the working database away.
class EditWithCmndGCPreviewTest : public ArmaturaFixture
{
protected:
    void SetUp() override
    {
        // The drawing has to exist before any window does. The cursor is then parked far outside
        // the windows, so its earlier place cannot influence a test.
        ArmaturaFixture::SetUp();
        ::SetCursorPos(-500, -500);
        ASSERT_TRUE(
            dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    }
    void TearDown() override
    {
        // Reverse order of the set-up: the windows go while the database that the preview's
        // renderer refers to still exists.
        dialog.DestroyWindow();
        ArmaturaFixture::TearDown();
    }
    void Create()
    {
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &dialog, 100));
    }
    void Paint() { ui::test::Paint(edit.m_hWnd); }

    // A LINE of colour 1 along y = 0 and a bar along y = 20, both from x = -40 to 40.
    void LineAndBar()
    {
        auto* line = new AcDbLine(AcGePoint3d(-40, 0, 0), AcGePoint3d(40, 0, 0));
        AcDbBlockTable* blocks = nullptr;
        m_db.getBlockTable(blocks, AcDb::kForRead);
        AcDbBlockTableRecord* model = nullptr;
        // The record stays open after its table is closed, so the table can be released at once.
        blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
        blocks->close();
        // Once appended, the line belongs to the database; from here on it is closed, not deleted.
        ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(line));
        line->setColorIndex(1);
        line->close();
        model->close();

        // The shape of a bar is kept in its position, so the polyline is set on m_poli and the bar
        // is then placed there. The position is closed before U() uses it.
        CGeometrijaSipke geometrija;
        geometrija.SetPoliLinija3d(Poli({CTacka(-40, 20, 0), CTacka(40, 20, 0)}), CToler::gDefltTol);
        {
            CBaseManager mgr(&m_db);
            auto* pozicija = static_cast<CPozicijaSipke*>(mgr.getobjW(m_poli));
            pozicija->SetGeometrijuSipke(geometrija);
            mgr.closeobj(pozicija);
        }
        U(m_poli, 0, new CSipka);
    }

    // The colours drawn within a pixel of the world point.
    std::vector<COLORREF> Around(CTacka2d const& world)
    {
        // A thin line can land on a neighbouring pixel through rounding, so the tests look at all
        // nine pixels around the converted point.
        const CPoint p = edit.GetGC()->ToDisplayDevice(world);
        std::vector<COLORREF> colours;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                colours.push_back(ui::test::GetPixel(edit.m_hWnd, p.x + dx, p.y + dy));
        return colours;
    }
    // One pixel of exactly this colour is enough. A false therefore means that the colour is
    // absent from all nine pixels.
    bool Shows(CTacka2d const& world, COLORREF colour)
    {
        const std::vector<COLORREF> c = Around(world);
        return std::find(c.begin(), c.end(), colour) != c.end();
    }

    // Declared before the preview and so destroyed after it, since members are destroyed in
    // reverse order.
    CWnd dialog;
    PreviewProbe edit;
    CScratchFolder folder;
};

TEST_F(EditWithCmndGCPreviewTest, BackgroundShowsHostEntitiesInOneColourWithoutTheProductsObjects)
{
    LineAndBar();
    Create();
    Paint();
    // The one colour comes from the dialog settings and not from the line, whose own colour is 1.
    const COLORREF shade = (COLORREF)gEntDrawSett.getR().m_Dijalog.m_SekundarnaLinija;
    EXPECT_TRUE(Shows(CTacka2d(0, 0), shade));
    EXPECT_TRUE(Shows(CTacka2d(-30, 0), shade));
    // The bar's place looks like empty drawing.
    const COLORREF empty = ui::test::GetPixel(edit.m_hWnd, edit.GetGC()->ToDisplayDevice(CTacka2d(0, 35)).x,
                                              edit.GetGC()->ToDisplayDevice(CTacka2d(0, 35)).y);
    // Stricter than Shows(): all nine pixels have to match the empty place at y = 35, so a single
    // leftover pixel of the bar fails the test.
    for (COLORREF c : Around(CTacka2d(0, 20)))
        EXPECT_EQ(c, empty);
    EXPECT_TRUE(ui::test::SavePng(edit.m_hWnd, (folder.Path() / "pozadina.png").string()));

    // Visible again after the paint, for the drawing and the document.
    EXPECT_TRUE(m_db.productVisible());
    // The document carries a visibility flag of its own beside the drawing's, and painting the
    // background has to leave both switched on.
    CBaseManager mgr(&m_db);
    CDokument* d = CDokument::getR(mgr);
    EXPECT_EQ(d->GetVidljiv(), 1);
    mgr.closeobj(d);
}

// Once the preview has shown the drawing behind it, the drawing's block table and model space
// are closed again: a command may open them for writing and add to the drawing.
TEST_F(EditWithCmndGCPreviewTest, TheBackgroundLeavesTheDrawingOpenToWriting)
{
    LineAndBar();
    Create();
    Paint();
    // Without a view no background was rendered, and the checks below would prove nothing.
    ASSERT_TRUE(edit.GetRender().GetView());
    AcDbBlockTable* blocks = nullptr;
    // An object that is still open for reading refuses to be opened for writing, so eOk shows that
    // the renderer has closed the table. The model space record is tested the same way.
    ASSERT_EQ(Acad::eOk, m_db.getBlockTable(blocks, AcDb::kForWrite));
    AcDbBlockTableRecord* model = nullptr;
    EXPECT_EQ(Acad::eOk, blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite));
    blocks->close();
    // Checked only after the table is closed, so that a missing record does not end the test with
    // the table open.
    ASSERT_TRUE(model);
    EXPECT_EQ(Acad::eOk, model->appendAcDbEntity(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0))));
    model->close();
}

// Circles, arcs and light polylines of the drawing show behind the preview along their whole
// course, in the one colour, and nothing where they do not pass.
TEST_F(EditWithCmndGCPreviewTest, BackgroundShowsCirclesArcsAndPolylinesAlongTheirCourse)
{
    LineAndBar();
    AcDbBlockTable* blocks = nullptr;
    m_db.getBlockTable(blocks, AcDb::kForRead);
    AcDbBlockTableRecord* model = nullptr;
    blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    blocks->close();
    const double pi = std::acos(-1.0);
    auto* polyline = new AcDbPolyline;
    polyline->addVertexAt(0, AcGePoint2d(20, 5));
    polyline->addVertexAt(1, AcGePoint2d(32, 5));
    polyline->addVertexAt(2, AcGePoint2d(32, 15));
    // All three shapes lie between y = 2 and y = 15, clear of the line at 0 and the bar at 20, so
    // a hit cannot come from those.
    AcDbEntity* const entities[] = {new AcDbCircle(AcGePoint3d(0, 8, 0), AcGeVector3d(0, 0, 1), 6),
                                    new AcDbArc(AcGePoint3d(-25, 8, 0), 6, 0, pi), polyline};
    for (AcDbEntity* e : entities)
    {
        ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(e));
        e->close();
    }
    model->close();
    Create();
    Paint();
    const COLORREF shade = (COLORREF)gEntDrawSett.getR().m_Dijalog.m_SekundarnaLinija;
    // Three points must stay empty. The centre would catch a filled circle and (-25, 2) an arc
    // drawn as a full circle. (26, 10) is the middle of the leg that would join the polyline's
    // last vertex (32, 15) back to its first (20, 5).
    struct SCase
    {
        double x, y;
        bool shown;
    } const cases[] = {
        {6, 8, true},    {-6, 8, true},  {0, 14, true},   {0, 2, true}, // the circle
        {0, 8, false},                                                  // its centre
        {-19, 8, true},  {-31, 8, true}, {-25, 14, true},               // the upper half arc
        {-25, 2, false},                                                // not its lower half
        {26, 5, true},   {32, 10, true}, {26, 10, false},               // the polyline's two legs
    };
    for (const SCase& k : cases)
        EXPECT_EQ(k.shown, Shows(CTacka2d(k.x, k.y), shade)) << k.x << "," << k.y;
}

// The waiting notice fills the window with the model background and writes its text in the
// colour of index 7, centred across and standing on the middle line; a window that is gone is
// left alone when asked to check.
TEST_F(EditWithCmndGCPreviewTest, TheWaitingNoticeCentresItsTextOnTheModelBackground)
{
    const int width = 220, height = 80;
    CWnd window;
    ASSERT_TRUE(window.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), &dialog, 101));
    CBackgroundRender::PaintWaitingNotice(&window, true);
    AcColorSettings colours{};
    acedGetCurrentColors(&colours);
    const COLORREF background = colours.dwGfxModelBkColor, text = acedGetRGB(7);
    // If both colours were equal, each text pixel would be skipped as background and the box below
    // would stay empty.
    ASSERT_NE(background, text);
    HDC dc = ui::test::ComposeWindow(window.m_hWnd);
    ASSERT_TRUE(dc);
    // The box starts inside out, with left at the width and right at -1, so the first pixel that
    // is not background sets all four edges.
    int left = width, right = -1, top = height, bottom = -1, inked = 0, other = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // Pixels that are neither background nor exactly the text colour are counted apart.
            // That count has to be 0, so the text may have no blended edges.
            const COLORREF c = ::GetPixel(dc, x, y);
            if (c == background) continue;
            if (c == text)
                ++inked;
            else
                ++other;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    DeleteDC(dc);
    EXPECT_GT(inked, 20);
    EXPECT_EQ(other, 0);
    // The text's middle on the window's middle; the letters above the middle line, only the
    // descender below it.
    EXPECT_NEAR((left + right) / 2.0, width / 2.0, 2.0) << left << ".." << right;
    EXPECT_GT(right - left, 40);
    // With a height of 80 the middle line is at 40: the letters have to start above 35, and the
    // lowest pixel has to lie between 40 and 45.
    EXPECT_LT(top, height / 2 - 5) << top;
    EXPECT_GE(bottom, height / 2) << bottom;
    EXPECT_LE(bottom, height / 2 + 5) << bottom;
    window.DestroyWindow();
    // The object no longer has a window here, and the second call has no object at all. Neither
    // gives a result to compare; both just have to return.
    CBackgroundRender::PaintWaitingNotice(&window, true);
    CBackgroundRender::PaintWaitingNotice(nullptr, false);
}

// The preview keeps the mouse command of a control with a context menu behind it.
TEST_F(EditWithCmndGCPreviewTest, ALeftClickReachesThePreviewAsAWorldPoint)
{
    Create();
    Paint();
    ui::test::MouseClick(edit.m_hWnd, POINT{60, 40});
    ASSERT_EQ(edit.lefts.size(), 1u);
    // The same context converts the expected point, so the test holds for whatever scale the
    // preview has chosen.
    const CTacka2d expected = edit.GetGC()->ToWorld(CPoint(60, 40));
    EXPECT_NEAR(edit.lefts[0].GetX(), expected.GetX(), 1e-9);
    EXPECT_NEAR(edit.lefts[0].GetY(), expected.GetY(), 1e-9);
}

TEST_F(EditWithCmndGCPreviewTest, StandardColoursReturnWithoutTheOneColourMode)
{
    LineAndBar();
    Create();
    Paint();
    // The mode changes after a first paint, which also covers a renderer that has already drawn in
    // one colour. The line's colour 1 then shows as pure red.
    edit.GetRender().SetDrawShaded(false);
    edit.RequestRedraw();
    Paint();
    EXPECT_TRUE(Shows(CTacka2d(0, 0), RGB(255, 0, 0)));
    EXPECT_FALSE(edit.GetRender().GetDrawShaded());
}

TEST_F(EditWithCmndGCPreviewTest, AnEmptyDrawingLeavesTheDocumentVisible)
{
    Create();
    Paint();
    // No line or bar was added, yet the paint still has to reach Draw() and leave the product's
    // objects visible.
    EXPECT_GE(edit.draws, 1);
    EXPECT_TRUE(m_db.productVisible());
}

TEST_F(EditWithCmndGCPreviewTest, WithoutADrawingThePreviewPaintsWithoutBackground)
{
    // Taken away before Create(), so the preview never finds a drawing. It still has to draw
    // itself, and its renderer ends up with neither a database nor a hidden child.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    Create();
    Paint();
    EXPECT_GE(edit.draws, 1);
    EXPECT_EQ(edit.GetRender().GetDatabase(), nullptr);
    EXPECT_EQ(edit.GetRender().GetHiddenChild(), nullptr);
}

TEST_F(EditWithCmndGCPreviewTest, RendererCopiesAndSelfAssignment)
{
    LineAndBar();
    Create();
    Paint();
    CBackgroundRender& render = edit.GetRender();
    CWnd* child = render.GetHiddenChild();
    AcGsView* view = render.GetView();
    ASSERT_TRUE(child && view);
    // Assigning through a const alias hides the self-assignment from the compiler, which may warn
    // about it otherwise. An assignment that released its host objects before copying would lose
    // them here, so both pointers have to stay the same.
    CBackgroundRender const& same = render;
    render = same;
    EXPECT_EQ(render.GetHiddenChild(), child);
    EXPECT_EQ(render.GetView(), view);

    // A copy has host objects and a hidden child of its own, for the same drawing.
    CBackgroundRender copy(render);
    // The copy is destroyed at the end of this test while the preview's renderer lives on. If they
    // shared the child or the view, the copy would take it away from the preview.
    EXPECT_EQ(copy.GetDatabase(), &m_db);
    EXPECT_TRUE(copy.GetDrawShaded());
    EXPECT_STREQ(copy.GetSpace().kACharPtr(), ACDB_MODEL_SPACE);
    EXPECT_TRUE(copy.GetHiddenChild() && copy.GetHiddenChild() != child);
    EXPECT_TRUE(copy.GetView() && copy.GetView() != view);
}

TEST_F(EditWithCmndGCPreviewTest, MiddleButtonPansByWholePixelsAndEndsOutsideTheDevice)
{
    Create();
    Paint();
    // Held by value, because the pan changes the context's own window, to which the later variable
    // is only a reference.
    const CGabarit2d before = edit.GetGC()->GetWorldWindow();
    // World length of one device pixel, the step expected for a move from x = 50 to 51.
    const double pixel = edit.GetGC()->ToWorld(1L, 1);
    ui::test::MouseMove(edit.m_hWnd, POINT{50, 50});
    ui::test::MouseDown(edit.m_hWnd, POINT{50, 50}, ui::test::Button::Middle);
    EXPECT_TRUE(edit.IsPanning());
    // The capture keeps mouse moves coming to the preview even when the cursor leaves it.
    EXPECT_EQ(::GetCapture(), edit.m_hWnd);
    ui::test::MouseMove(edit.m_hWnd, POINT{51, 50}, MK_MBUTTON);
    Paint();
    CGabarit2d const& after = edit.GetGC()->GetWorldWindow();
    // Moving the mouse right shifts the visible window left by the same length, so the picture
    // follows the cursor. Both x edges move alike, which rules out a change of scale.
    EXPECT_NEAR(after.GetMinTeme().GetX(), before.GetMinTeme().GetX() - pixel, 1e-9);
    EXPECT_NEAR(after.GetMaxTeme().GetX(), before.GetMaxTeme().GetX() - pixel, 1e-9);
    EXPECT_NEAR(after.GetMinTeme().GetY(), before.GetMinTeme().GetY(), 1e-9);

    // x = 220 lies outside the 200 pixel wide preview. The middle button is still reported as
    // held, so it is the position that ends the pan and gives the capture back.
    ui::test::MouseMove(edit.m_hWnd, POINT{kWidth + 20, 50}, MK_MBUTTON);
    EXPECT_FALSE(edit.IsPanning());
    EXPECT_EQ(::GetCapture(), nullptr);
}

// A switch that always finds the drawing applicable.
class Switch : public AAcadDrawingSwitch
{
public:
    using AAcadDrawingSwitch::AAcadDrawingSwitch;
    using AAcadDrawingSwitch::GetCtrl;
    using AAcadDrawingSwitch::GetDlg;
    bool IsDrawingApplicable() const override { return true; }
};

TEST_F(EditWithCmndGCPreviewTest, CommandOnTheHookedPreviewTogglesTheDrawStatusAndRedraws)
{
    Create();
    Paint();
    // Attached once the preview has a window; the switch then gives the dialog, which is the
    // preview's parent, as its own.
    Switch sw(&edit);
    EXPECT_EQ(sw.GetCtrl(), &edit);
    EXPECT_EQ(sw.GetDlg(), &dialog);
    EXPECT_FALSE(sw.GetDrawStatus());
    // The same command is sent twice: the first turns the status on, the second off. The draw
    // count is read anew in each pass, so each command has to cause a draw of its own.
    for (bool expected : {true, false})
    {
        const int draws = edit.draws;
        edit.SendMessage(WM_COMMAND, 1324);
        Paint();
        EXPECT_EQ(sw.GetDrawStatus(), expected);
        EXPECT_EQ(sw.Draw(), expected);
        EXPECT_GT(edit.draws, draws);
    }
    // After the second pass the status is false. Neither a released right button nor another
    // command number may change it.
    ui::test::MouseUp(edit.m_hWnd, POINT{20, 20}, ui::test::Button::Right);
    edit.SendMessage(WM_COMMAND, 1325);
    EXPECT_FALSE(sw.GetDrawStatus());
}

TEST_F(EditWithCmndGCPreviewTest, CommandOnAnotherWindowOnlyInvalidatesIt)
{
    CWnd other;
    ASSERT_TRUE(other.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &dialog, 101));
    Switch sw(&other);
    // This window is no preview, so the switch has nothing to redraw directly. The status still
    // toggles, and the window is invalidated exactly once.
    const int before = ui::test::Invalidations(other.m_hWnd);
    other.SendMessage(WM_COMMAND, 1324);
    EXPECT_TRUE(sw.GetDrawStatus());
    EXPECT_EQ(ui::test::Invalidations(other.m_hWnd), before + 1);
    other.DestroyWindow();
}

TEST_F(EditWithCmndGCPreviewTest, SnapshotDrawingIsThreeTimesThePreview)
{
    CWnd preview;
    // The rectangle is 100 by 80, so the drawing becomes 300 by 240 and the preview takes the
    // middle of it, from (100, 80) to (200, 160).
    ASSERT_TRUE(preview.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 90), &dialog, 102));
    CAcadDrawing drawing(&preview);
    EXPECT_EQ(drawing.GetSize(), CSize(300, 240));
    EXPECT_EQ(drawing.GetRect(), CRect(100, 80, 200, 160));
    EXPECT_TRUE(drawing.GetView());
    // A second Initialize() meets an existing view and trips the assertion, which ends the
    // process. The block runs in a child process, so neither that end nor the changed environment
    // reaches the other tests.
    EXPECT_EXIT(
        {
            setenv("STV_DRIVE_ROOT", folder.Path().c_str(), 1);
            setenv("TMP", folder.Path().c_str(), 1);
            drawing.Initialize(&preview);
        },
        ::testing::ExitedWithCode(kAssertExitCode), "!m_pView");
    preview.DestroyWindow();
}

TEST_F(EditWithCmndGCPreviewTest, SnapshotShowsTheHostEntitiesWithoutTheProductsObjects)
{
    LineAndBar();
    Create();
    Paint();
    std::unique_ptr<CAcadNonS4Drawing> drawing(CAcadNonS4Drawing::Create(&edit));
    CCmndGfxContext* gc = edit.GetGC();
    ASSERT_TRUE(gc->InitializeDC());
    CDC* dc = gc->GetSafeDC();
    // Filled beforehand with a colour that the test does not expect from the drawing. A pixel that
    // differs afterwards shows that the snapshot has covered it.
    dc->FillSolidRect(0, 0, 3 * kWidth, 3 * kHeight, RGB(1, 1, 1));
    // Each GetSafeDC() is paired with a release, and the device context is given back before
    // Draw() works on the same graphics context.
    gc->ReleaseSafeDC();
    drawing->Draw(gc);
    dc = gc->GetSafeDC();
    auto around = [&](CTacka2d const& world)
    {
        // Converted with ToDevice() because the pixels are read from the context's own device and
        // not from the window. The line and the bar are horizontal, so only rounding up or down
        // matters and three pixels in a column are enough.
        const CPoint p = gc->ToDevice(world);
        std::vector<COLORREF> colours;
        for (int dy = -1; dy <= 1; ++dy)
            colours.push_back(dc->GetPixel(p.x, p.y + dy));
        return colours;
    };
    const std::vector<COLORREF> line = around(CTacka2d(0, 0)), bar = around(CTacka2d(0, 20)),
                                empty = around(CTacka2d(0, 35));
    gc->ReleaseSafeDC();
    gc->DeinitializeDC();
    // The standard colour 1 of the line; the bar's place is the host's background.
    EXPECT_NE(std::find(line.begin(), line.end(), RGB(255, 0, 0)), line.end());
    // Index 1 is the middle one of the three pixels, the point itself.
    EXPECT_NE(empty[1], RGB(1, 1, 1));
    for (COLORREF c : bar)
        EXPECT_EQ(c, empty[1]);
    EXPECT_TRUE(m_db.productVisible());
    EXPECT_FALSE(drawing->GetPaucina());
    // The snapshot leaves the drawing's space closed, open to a command's writing.
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(Acad::eOk, m_db.getBlockTable(blocks, AcDb::kForRead));
    AcDbBlockTableRecord* model = nullptr;
    EXPECT_EQ(Acad::eOk, blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite));
    blocks->close();
    // The checks above do not end the test, so the record is closed only if it was really opened.
    if (model) model->close();
}

// The active viewport's view as the snapshot drawing sets it up, before anything draws over it:
// the pixels of its device, top down.
std::vector<COLORREF> SnapshotAtSetUp(CWnd& dialog, AcDbDatabase& db, const AcGeVector3d& direction,
                                      double twist)
{
    // Direction and twist are written into the active viewport's record, and the record is closed
    // before the snapshot drawing is constructed, because that drawing reads them while setting up
    // its view.
    AcDbViewportTable* table = nullptr;
    EXPECT_EQ(Acad::eOk, db.getViewportTable(table, AcDb::kForRead));
    AcDbViewportTableRecord* active = nullptr;
    EXPECT_EQ(Acad::eOk, table->getAt(L"*Active", active, AcDb::kForWrite));
    table->close();
    active->setViewDirection(direction);
    active->setViewTwist(twist);
    active->close();

    CWnd preview;
    // ASSERT macros need a function that returns void, so this one, which returns the pixels, uses
    // EXPECT throughout.
    EXPECT_TRUE(preview.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 80), &dialog, 103));
    CAcadDrawing drawing(&preview);
    const int w = drawing.GetSize().cx, h = drawing.GetSize().cy;
    const Atil::RgbModel model(24);
    Atil::Image image(Atil::Size(w, h), &model, Atil::ImagePixel(0));
    drawing.GetView()->getSnapShot(&image, AcGsDCPoint{0, 0});
    std::unique_ptr<Atil::ImageContext> context(
        image.createContext(Atil::ImageContext::kRead, image.size(), Atil::Offset(0, 0)));
    std::vector<COLORREF> pixels;
    for (int y = 0; y < h; ++y)
    {
        // The image stores its rows from the bottom up: with a height of 240, y = 0 reads row 239.
        // Each pixel is three bytes in the order blue, green, red, hence offset 2 for red.
        const Atil::Data8* row = context->getRow(h - 1 - y);
        for (int x = 0; x < w; ++x)
            pixels.push_back(RGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]));
    }
    context.reset();
    preview.DestroyWindow();
    return pixels;
}

size_t Differing(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b)
{
    // Pictures of different size start with the larger size and add the differences of their
    // common part. Sizes 3 and 5 thus give at least 5, which keeps such a pair from passing as
    // nearly equal.
    size_t n = a.size() == b.size() ? 0 : std::max(a.size(), b.size());
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        n += a[i] != b[i];
    return n;
}

// The snapshot frames the drawing's extents as seen along the active viewport's direction and
// twist: the length of that direction changes nothing, a short one no more than a long one,
// in plan and obliquely; the twist and the direction themselves do turn the picture.
TEST_F(EditWithCmndGCPreviewTest, SnapshotViewFollowsTheViewportsDirectionWhateverItsLength)
{
    LineAndBar();
    // A circle, an arc and a polyline off the middle, so that a turn or a zoom shows.
    {
        AcDbBlockTable* blocks = nullptr;
        m_db.getBlockTable(blocks, AcDb::kForRead);
        AcDbBlockTableRecord* model = nullptr;
        blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
        blocks->close();
        auto* polyline = new AcDbPolyline;
        polyline->addVertexAt(0, AcGePoint2d(-35, -30));
        polyline->addVertexAt(1, AcGePoint2d(-10, -30));
        polyline->addVertexAt(2, AcGePoint2d(-10, -15));
        // Each entity with its colour index. 3, 5 and 2 are green, blue and yellow, which the test
        // looks for below together with the red of the line.
        const std::pair<AcDbEntity*, int> entities[] = {
            {new AcDbCircle(AcGePoint3d(30, 25, 0), AcGeVector3d(0, 0, 1), 8), 3},
            {new AcDbArc(AcGePoint3d(20, -20, 0), 10, 0, 3), 5},
            {polyline, 2}};
        for (const auto& [entity, colour] : entities)
        {
            ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(entity));
            entity->setColorIndex(colour);
            entity->close();
        }
        model->close();
    }
    // The top left pixel of the plan view counts as background, so that corner has to stay free of
    // geometry.
    const COLORREF background = SnapshotAtSetUp(dialog, m_db, AcGeVector3d(0, 0, 1), 0).front();
    // Given length 1, so that multiplying it by a length below gives a direction of exactly that
    // length.
    const AcGeVector3d oblique = AcGeVector3d(1, -2, 3).normal();
    std::vector<std::vector<COLORREF>> pictures;
    for (const AcGeVector3d& direction : {AcGeVector3d(0, 0, 1), oblique})
        for (double twist : {0.0, 0.5})
        {
            SCOPED_TRACE(twist);
            // The picture for length 1 is the reference for the six other lengths.
            const std::vector<COLORREF> unit = SnapshotAtSetUp(dialog, m_db, direction, twist);
            const size_t drawn =
                (size_t)std::count_if(unit.begin(), unit.end(), [&](COLORREF c) { return c != background; });
            EXPECT_GT(drawn, 100u);
            // The lengths lie far from 1 on both sides and also just beside it. The pictures may
            // differ by a fiftieth of the drawn pixels: with 500 drawn, by 10.
            for (double length : {0.001, 0.5, 0.999, 1.001, 4.0, 1000.0})
                EXPECT_LE(Differing(SnapshotAtSetUp(dialog, m_db, direction * length, twist), unit),
                          drawn / 50)
                    << length;
            // Every kind drawn in its colour: the line, the circle, the arc and the polyline.
            for (COLORREF colour : {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 0)})
                EXPECT_GT(std::count(unit.begin(), unit.end(), colour), 10) << std::hex << colour;
            pictures.push_back(unit);
        }
    // Compares each pair of the four pictures once. Without this the checks above would also pass
    // if the direction and the twist were simply ignored.
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(Differing(pictures[i], pictures[j]), 20u) << i << " " << j;
}

TEST(StandardPaletteTest, EveryEntryFollowsTheHostsColourWheel)
{
    struct Entry
    {
        int index;
        int r, g, b;
    };
    // These four indices are all expected to be white.
    std::vector<Entry> expected;
    for (int i : {0, 7, 8, 9})
        expected.push_back({i, 255, 255, 255});
    // Hand-picked samples of the wheel. From 10 on, the tens select the hue: 10 is red, 20 and 30
    // move towards yellow. An odd index is the paler partner of the even one before it, as 13 is
    // of 12. The greys rise by 34 per step from 84 at index 250 to 220 at 254, and 255 is white.
    expected.insert(expected.end(),
                    {{1, 255, 0, 0},       {2, 255, 255, 0},     {3, 0, 255, 0},       {4, 0, 255, 255},
                     {5, 0, 0, 255},       {6, 255, 0, 255},     {10, 255, 0, 0},      {20, 255, 63, 0},
                     {30, 255, 127, 0},    {60, 191, 255, 0},    {12, 165, 0, 0},      {22, 165, 41, 0},
                     {11, 255, 127, 127},  {13, 165, 82, 82},    {23, 165, 103, 82},   {250, 84, 84, 84},
                     {251, 118, 118, 118}, {252, 152, 152, 152}, {253, 186, 186, 186}, {254, 220, 220, 220},
                     {255, 255, 255, 255}});
    for (const Entry& e : expected)
    {
        const AcGsColor& c = CAcadDrawing::s_stdColorMap[e.index];
        // Converted to int so that a failure prints numbers rather than characters.
        EXPECT_EQ((int)c.m_red, e.r) << e.index;
        EXPECT_EQ((int)c.m_green, e.g) << e.index;
        EXPECT_EQ((int)c.m_blue, e.b) << e.index;
    }
    // Every entry: filler 255; within a hue, a light shade never darker than its dark one.
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(CAcadDrawing::s_stdColorMap[i].m_filler, 255) << i;
    // Steps through the even indices from 10 to 248 and compares each with the odd one after it by
    // the sum of its components: 12 gives 165 and 13 gives 329.
    for (int i = 10; i < 250; i += 2)
    {
        const AcGsColor &dark = CAcadDrawing::s_stdColorMap[i], &light = CAcadDrawing::s_stdColorMap[i + 1];
        EXPECT_GE(light.m_red + light.m_green + light.m_blue, dark.m_red + dark.m_green + dark.m_blue) << i;
    }
}
} // namespace EditWithCmndGCPreviewTests
