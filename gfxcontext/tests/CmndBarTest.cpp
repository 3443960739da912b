// The command bar's core: dynamic pan and zoom commands, the typed line, the current context and
// the domain status.
#include "gfxcontext/CmndDomainStatus.h"
#include "gfxcontext/tests/CmndPreview.h"

#include <gtest/gtest.h>

// Reads the bar's prompt state.
class CmndBarTest : public cmnd_preview::CmndPreviewTest
{
protected:
    CCmndOption* Option() const { return bar->m_pOption; }
    CCmndOption* SavedOption() const { return bar->m_pSavedOption; }
    void BothDynamicCommands(int on)
    {
        bar->m_CmndDynPan = on;
        bar->m_CmndDynZoom = on;
    }
};

namespace CmndBarTests
{
using namespace cmnd_preview;

TEST_F(CmndBarTest, DynamicCommandsPutThePromptAside)
{
    CCmndOption prompt;
    prompt.AddNewRequest(CCmndResult::rtPoint);
    bar->SetOption(&prompt);

    bar->SetDynamicZoomCommand(1);
    EXPECT_EQ(Option(), nullptr);
    EXPECT_EQ(SavedOption(), &prompt);
    EXPECT_TRUE(bar->IsCommandActive());

    // Pan while zoom runs: zoom goes, the prompt stays aside.
    bar->SetDynamicPanCommand(1);
    EXPECT_TRUE(bar->IsDynamicPanCommand());
    EXPECT_FALSE(bar->IsDynamicZoomCommand());
    EXPECT_EQ(Option(), nullptr);
    EXPECT_EQ(SavedOption(), &prompt);

    bar->SetDynamicPanCommand(0);
    EXPECT_FALSE(bar->IsDynamicPanCommand());
    EXPECT_EQ(Option(), &prompt);
    EXPECT_EQ(SavedOption(), nullptr);
    EXPECT_FALSE(bar->IsCommandActive());
}

TEST_F(CmndBarTest, BothDynamicCommandsDie)
{
    BothDynamicCommands(1);
    EXPECT_DEATH(bar->SetDynamicPanCommand(0), "!\\(m_CmndDynPan && m_CmndDynZoom\\)");
    BothDynamicCommands(0);
}

TEST_F(CmndBarTest, PointDefaultsMoveBetweenContextPlanes)
{
    extra = std::make_unique<Preview>(bar.get(), 300);
    Show(*extra, CMapping2d3d::PogledXZ, 5);
    extra->Paint();

    CCmndOption prompt;
    CCmndResult picked = PointResult(CTacka(3, 4, 0), 0);
    prompt.SetDefault(picked);
    bar->SetOption(&prompt);

    // Plan (3, 4) is the model point (3, 4, 0); in the XZ plane at y = 5 it shows as (3, 0).
    bar->SetCurrentGfxContext(extra->gc.get());
    CCmndResult moved;
    CTacka p;
    ASSERT_TRUE(prompt.GetDefault(moved));
    ASSERT_TRUE(moved.GetResult(p));
    EXPECT_NEAR(p.GetX(), 3, 1e-9);
    EXPECT_NEAR(p.GetY(), 0, 1e-9);
    EXPECT_NEAR(p.GetZ(), 0, 1e-9);
    EXPECT_EQ(bar->GetCurrentGfxContext(), extra->gc.get());

    // Back: (3, 0) in XZ is (3, 5, 0), in plan (3, 5).
    bar->SetPreviousGfxContext();
    EXPECT_EQ(bar->GetCurrentGfxContext(), Gc());
    ASSERT_TRUE(prompt.GetDefault(moved));
    ASSERT_TRUE(moved.GetResult(p));
    EXPECT_NEAR(p.GetX(), 3, 1e-9);
    EXPECT_NEAR(p.GetY(), 5, 1e-9);

    // A point typed in 3D stays when the input moves to another preview.
    prompt.SetDefault(PointResult(CTacka(1, 2, 3), 1));
    bar->SetCurrentGfxContext(extra->gc.get());
    ASSERT_TRUE(prompt.GetDefault(moved));
    ASSERT_TRUE(moved.GetResult(p));
    EXPECT_TRUE(p == CTacka(1, 2, 3));
}

TEST_F(CmndBarTest, TypedLineChangesAreWrappedInDragText)
{
    extra = std::make_unique<Preview>(bar.get(), 300);
    Show(*extra, CMapping2d3d::PogledXY, 0);
    extra->Paint();
    bar->SetMaxLineLength(5);
    bar->SetCommandLine(L"abcdefgh");
    EXPECT_STREQ(bar->GetCommandLineW(), L"abcde");

    ScriptCmnd* cmnd = new ScriptCmnd("c", journal);
    cmnd->dragText = 1;
    manager->NewCommand(cmnd);
    journal.events.clear();
    bar->SetCommandLine(L"xy");
    EXPECT_EQ(journal.Joined(), "text0:abcde text0:abcde text1:xy text1:xy");
    EXPECT_EQ(journal.textContexts,
              (std::vector<CCmndGfxContext*>{Gc(), extra->gc.get(), Gc(), extra->gc.get()}));

    bar->StoreCommandLine();
    bar->ClearCommandLine();
    EXPECT_STREQ(bar->GetCommandLineW(), L"");
    bar->RestoreCommandLine();
    EXPECT_STREQ(bar->GetCommandLineW(), L"xy");
    EXPECT_EQ(journal.events.size(), 12u);
}

TEST_F(CmndBarTest, OrthoModeRedrawsContextsThatUseIt)
{
    extra = std::make_unique<Preview>(bar.get(), 300);
    Show(*extra, CMapping2d3d::PogledXY, 0);
    extra->gc->SetDomain(cd3d);
    const HWND plane = preview->window.m_hWnd, view3d = extra->window.m_hWnd;

    int before[2] = {ui::test::Invalidations(plane), ui::test::Invalidations(view3d)};
    bar->SetOrtoMod(1);
    EXPECT_TRUE(bar->IsOrtoMod());
    EXPECT_EQ(ui::test::Invalidations(plane), before[0]);

    manager->NewCommand(new ScriptCmnd("c", journal));
    before[0] = ui::test::Invalidations(plane);
    before[1] = ui::test::Invalidations(view3d);
    bar->SetOrtoMod(0);
    EXPECT_GT(ui::test::Invalidations(plane), before[0]);
    EXPECT_EQ(ui::test::Invalidations(view3d), before[1]);
}

TEST(CmndDomainStatus, Queries)
{
    struct Row
    {
        CCmndDomain domain;
        int planar, ortho, transform, kbd2dInvalid, everyPoint;
    } const rows[] = {
        {cdNone, 0, 1, 1, 0, 0},
        {cdPlane, 1, 1, 1, 0, 0},
        {cd3d, 0, 0, 0, 1, 0},
        {cdEveryClick, 0, 1, 1, 0, 1},
    };
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.domain);
        CCmndDomainStatus s(row.domain);
        EXPECT_EQ(s.IsPlanarDraw(), row.planar);
        EXPECT_EQ(s.IsUsingOrthoMode(), row.ortho);
        EXPECT_EQ(s.IsUsingTransform(), row.transform);
        EXPECT_EQ(s.IsKbd2dPtInvalid(), row.kbd2dInvalid);
        EXPECT_EQ(s.IsNonOsnapMousePtInvalid(), row.kbd2dInvalid);
        EXPECT_EQ(s.IsSimpleDraw(), row.kbd2dInvalid);
        EXPECT_EQ(s.IsEveryPointRequest(), row.everyPoint);
        EXPECT_EQ(s.IsNonCmndCursorWindows(), row.everyPoint);
    }
    EXPECT_EQ(CCmndDomainStatus().GetDomain(), cdNone);
}
} // namespace CmndBarTests
