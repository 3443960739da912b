// The built-in commands of every preview: zoom window, zoom previous and the line and window
// inputs, driven through the command bar as the user would.
#include "gfxcontext/KomandaZaUnosProzora.h"
#include "gfxcontext/KomandaZoomIn.h"
#include "gfxcontext/KomandaZoomPrethodni.h"
#include "gfxcontext/tests/CmndBarTest.h"
#include "coresvc/Translator.h"
#include "gfx/Gdi.h"

#include <gtest/gtest.h>

#include <string>

namespace KomandaZoomInTests
{
using namespace cmnd_preview;

// A line input that leaves its second point behind when the manager deletes it.
class RecordedLine : public CKomandaZaUnosDuzi
{
public:
    // The reference must name a variable that outlives the command, because nothing is written to
    // it until the destructor runs.
    explicit RecordedLine(CTacka& second) : CKomandaZaUnosDuzi(nullptr), m_Second(second) {}

protected:
    // A derived destructor body runs before the base part is destroyed, so m_Tacka2 can still be
    // read here. Being protected, it also keeps a test from deleting the command or creating it on
    // the stack; the object has to come from new and be handed to the manager.
    ~RecordedLine() override { m_Second = m_Tacka2; }

private:
    CTacka& m_Second;
};

class KomandaZoomInTest : public CmndBarTest
{
protected:
    // Reads the prompt from the current option. When there is no option the CString stays empty
    // and so does the result, which makes a comparison with any real prompt fail instead of
    // dereferencing null.
    std::wstring Prompt() const
    {
        CString text;
        if (Option()) Option()->GetCmndLineDesc(text);
        return std::wstring((LPCWSTR)text);
    }
    static std::wstring Translated(wchar_t const* text) { return gPyLang.Do(text); }
    void Click(int x, int y) { bar->ActionLMouse(CPoint(x, y), Gc(), nullptr); }
    // Clicks are client points of the 200 x 100 preview showing (0, 0)-(200, 100).
    void ZoomWindow(int x1, int y1, int x2, int y2)
    {
        // A whole zoom in one call: start the command, give two opposite corners, then paint, so
        // that World() is read after the repaint as in the other tests.
        manager->NewCommand(new CKomandaZoomIn(nullptr));
        Click(x1, y1);
        Click(x2, y2);
        preview->Paint();
    }
    void ZoomPrevious()
    {
        manager->NewCommand(new CKomandaZoomPrethodni(Gc(), nullptr));
        preview->Paint();
    }
    CGabarit2d World() const { return Gc()->GetWorldWindow(); }
    // Compares the two boxes corner by corner within 1e-6, since a window picked by mouse has gone
    // through pixel-to-world arithmetic and need not match to the last bit.
    static void ExpectSame(CGabarit2d const& a, CGabarit2d const& b)
    {
        EXPECT_NEAR(a.GetMinTeme().GetX(), b.GetMinTeme().GetX(), 1e-6);
        EXPECT_NEAR(a.GetMinTeme().GetY(), b.GetMinTeme().GetY(), 1e-6);
        EXPECT_NEAR(a.GetMaxTeme().GetX(), b.GetMaxTeme().GetX(), 1e-6);
        EXPECT_NEAR(a.GetMaxTeme().GetY(), b.GetMaxTeme().GetY(), 1e-6);
    }
};

TEST_F(KomandaZoomInTest, ZoomWindowTakesTheBoxOfTwoClicks)
{
    const CGabarit2d before = World();
    manager->NewCommand(new CKomandaZoomIn(nullptr));
    EXPECT_EQ(Prompt(), Translated(L"Prvi ugao prozora"));
    Click(20, 10);
    EXPECT_EQ(Prompt(), Translated(L"Suprotni ugao prozora"));
    // The same point again keeps waiting.
    Click(20, 10);
    // Two equal corners would span a box with no area, so the command stays active and repeats its
    // prompt until a different point comes.
    EXPECT_TRUE(bar->IsCommandActive());
    EXPECT_EQ(Prompt(), Translated(L"Suprotni ugao prozora"));
    Click(100, 70);
    EXPECT_FALSE(bar->IsCommandActive());
    preview->Paint();
    // Client y runs down and world y runs up. At one pixel per unit, click (20, 10) is world (20,
    // 100 - 10) = (20, 90) and click (100, 70) is (100, 30). The expected box is built by growing
    // an empty one around both points.
    CGabarit2d box;
    box.ProsiriZaTacku(CTacka2d(20, 90));
    box.ProsiriZaTacku(CTacka2d(100, 30));
    ExpectSame(World(), box);
    // The zoom leaves the window it replaced on the context's stack. The assertion comes first so
    // that the pop below does not run on an empty stack.
    ASSERT_FALSE(Gc()->GabaritStackEmpty());
    ExpectSame(Gc()->GabaritStackPop(), before);
}

TEST_F(KomandaZoomInTest, KnownFirstCornerAsksOnlyTheOpposite)
{
    CKomandaZoomIn* zoom = new CKomandaZoomIn(nullptr);
    // The corner has to be set before NewCommand, because the command chooses its first prompt
    // when it starts. The point is in world coordinates, unlike the clicks.
    zoom->SetTacka1(CTacka(10, 10, 0));
    manager->NewCommand(zoom);
    EXPECT_EQ(Prompt(), Translated(L"Suprotni ugao prozora"));
    Click(50, 50);
    EXPECT_FALSE(bar->IsCommandActive());
    preview->Paint();
    // Click (50, 50) is world (50, 50), so the box runs from (10, 10) to (50, 50); one coordinate
    // from each corner is checked.
    EXPECT_NEAR(World().GetMinTeme().GetX(), 10, 1e-6);
    EXPECT_NEAR(World().GetMaxTeme().GetY(), 50, 1e-6);
}

TEST_F(KomandaZoomInTest, ZoomPreviousUndoesZoomWindowsInTurn)
{
    const CGabarit2d first = World();
    // With no earlier window stored, the command must leave the view alone and still finish by
    // itself.
    ZoomPrevious();
    ExpectSame(World(), first);
    EXPECT_FALSE(bar->IsCommandActive());

    ZoomWindow(20, 10, 180, 90);
    const CGabarit2d second = World();
    // These clicks fall in the already zoomed view, 160 units over 200 pixels or 1.25 pixels per
    // unit. Client x 50 is therefore world 20 + 50 / 1.25 = 60, and x 150 is 140.
    ZoomWindow(50, 20, 150, 80);
    ZoomPrevious();
    ExpectSame(World(), second);
    ZoomPrevious();
    ExpectSame(World(), first);
    // Two zooms and two steps back empty the stack, so stepping back does not store a window of
    // its own.
    EXPECT_TRUE(Gc()->GabaritStackEmpty());
}

TEST_F(KomandaZoomInTest, LineInputOffersTheReferencePoint)
{
    ggo.SetRefPoint3d(CTacka(30, 40, 0));
    CTacka second;
    CKomandaZaUnosDuzi* line = new RecordedLine(second);
    manager->NewCommand(line);
    EXPECT_EQ(Prompt(), Translated(L"Prva tacka"));
    bar->ActionKey(VK_RETURN, Gc(), nullptr);
    EXPECT_EQ(Prompt(), Translated(L"Druga tacka"));
    // Read while the command is still waiting for its second point. The click below finishes it
    // and the manager deletes it, which is why the second point is checked through the recorded
    // variable.
    EXPECT_EQ(line->GetTacka1(), CTacka(30, 40, 0));
    // Ortho mode corrects the second point relative to the first.
    bar->SetOrtoMod(1);
    // The click is world (100, 50), which is 70 across and 10 up from (30, 40). The larger offset
    // wins, so y falls back to 40.
    Click(100, 50);
    EXPECT_FALSE(bar->IsCommandActive());
    EXPECT_EQ(second, CTacka(100, 40, 0));
    bar->SetOrtoMod(0);
}

TEST_F(KomandaZoomInTest, WindowRubberBandIsErasedByItsSecondDrawing)
{
    manager->NewCommand(new CKomandaZoomIn(nullptr));
    Click(20, 70);
    HDC surface = gfx::CreateSurfaceDC(kWidth, kHeight);
    CDC dc;
    dc.Attach(surface);
    dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
    // In XOR mode a pixel becomes pen ^ pixel, so drawing the same figure again brings back the
    // old colour.
    dc.SetROP2(R2_XORPEN);
    auto pixels = [&]()
    {
        std::vector<COLORREF> all;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                all.push_back(dc.GetPixel(x, y));
        return all;
    };
    const std::vector<COLORREF> clean = pixels();
    // The box has corners (20, 70) and (120, 30), so (20, 50) lies on its left side and (70, 70)
    // on its lower side. GDI leaves out the last pixel of a line, which is why the cursor corner
    // stays untouched.
    const CPoint c(120, 30);
    bar->DragModeDraw(c, Gc(), &dc);
    // The first corner is drawn by both polylines and the cursor by neither.
    EXPECT_EQ(dc.GetPixel(20, 70), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(c.x, c.y), RGB(255, 255, 255));
    EXPECT_NE(dc.GetPixel(20, 50), RGB(255, 255, 255));
    EXPECT_NE(dc.GetPixel(70, 70), RGB(255, 255, 255));
    bar->DragModeDraw(c, Gc(), &dc);
    EXPECT_EQ(pixels(), clean);
    // Detached before the handle is deleted; otherwise the CDC destructor would delete the same
    // handle a second time.
    dc.Detach();
    ::DeleteDC(surface);
}

TEST_F(KomandaZoomInTest, ZoomPreviousNeedsAContext)
{
    // Each death check runs its statement in a child process, so the abort does not end the test
    // run. The expected texts tell the two constructors apart: one refuses by message, the other
    // by its check of m_pGC.
    EXPECT_DEATH(new CKomandaZoomPrethodni(nullptr), "Zabrana kreiranja preko konstruktora");
    EXPECT_DEATH(new CKomandaZoomPrethodni(nullptr, nullptr), "m_pGC");
}
} // namespace KomandaZoomInTests
