#include "coresvc/Assert.h"
#include "uicontrols/ResourceIdPool.h"
#include "uicontrols/ToolTipPodesavac.h"
#include "uicontrols/UiControlsInterface.h"
#include "uicontrols/UiControlsUtil.h"

#include "testkit/UiFixture.h"

#include <gtest/gtest.h>

namespace UiControlsModuleTests
{
extern "C" TvDllInterface* TvGetDllInterface();

TEST(UiControlsModule, InterfaceIsOneObjectThatRegistersNothing)
{
    TvDllInterface* first = TvGetDllInterface();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, TvGetDllInterface());
    EXPECT_EQ(first->GetCommandRegistry(), nullptr);
    EXPECT_EQ(first->GetClassRegistry(), nullptr);
    EXPECT_EQ(first->Setup(nullptr), 1);
    first->InitDocument(nullptr);
    first->Cleanup(nullptr);
}

TEST(UiControlsModule, TooltipDefaults)
{
    CToolTipPodesavac settings;
    EXPECT_EQ(settings.JesuLiAktivniTooltipovi(), 1);
    EXPECT_EQ(settings.DajInitialDuration(), 750);
    EXPECT_EQ(settings.DajAutopopDuration(), 2000);
    EXPECT_EQ(gToolTipPodesavac.DajAutopopDuration(), 2000);
}

TEST(ResourceIdPool, HandsOutFromTheTopAndTakesBackToTheFront)
{
    unsigned int a = gResourceIdPool.GetId();
    unsigned int b = gResourceIdPool.GetId();
    unsigned int c = gResourceIdPool.GetId();
    EXPECT_EQ(a, 11199u);
    EXPECT_EQ(b, 11198u);
    EXPECT_EQ(c, 11197u);
    gResourceIdPool.ReleaseId(b);
    EXPECT_EQ(gResourceIdPool.GetId(), 11198u);
    gResourceIdPool.ReleaseId(c);
    gResourceIdPool.ReleaseId(b);
    gResourceIdPool.ReleaseId(a);
    EXPECT_EQ(gResourceIdPool.GetId(), 11199u);
    gResourceIdPool.ReleaseId(11199);
}

TEST(ResourceIdPoolDeathTest, TheTwoHundredAndFirstIdIsAnInternalError)
{
    auto drain = []
    {
        for (int i = 0; i < 200; ++i)
            gResourceIdPool.GetId();
        gResourceIdPool.GetId();
    };
    EXPECT_EXIT(drain(), testing::ExitedWithCode(kAssertExitCode),
                "!m_listId\\.IsEmpty\\(\\)\\)\n\\[ResourceIdPool : [0-9]+\\]");
}

namespace
{
const RECT kFullHd{0, 0, 1920, 1080};
}

TEST(WorkArea, RectangleAroundAnchorStaysOnTheWorkArea)
{
    ui::System::SetMonitors({{kFullHd, kFullHd}});
    struct Case
    {
        CPoint anchor;
        CSize size;
        CRect expected;
    } cases[] = {
        {{100, 100}, {300, 200}, {100, 100, 400, 300}},
        {{1820, 0}, {300, 200}, {1620, 0, 1920, 200}},
        {{1900, 1000}, {300, 200}, {1620, 880, 1920, 1080}},
        {{500, 500}, {2000, 1200}, {0, 0, 2000, 1200}},
    };
    for (const Case& c : cases)
    {
        CRect r(CPoint(-50, 70), c.size);
        CUiControlsUtil::GetWorkArearRectAroundAnchorPoint(c.anchor, r);
        EXPECT_EQ(r, c.expected) << c.anchor.x << "," << c.anchor.y;
    }
}

TEST(WorkArea, MonitorOfThePointOrWindowElseThePrimary)
{
    const RECT primaryWork{0, 0, 1920, 1040};
    const RECT second{1920, 0, 3200, 1024};
    const RECT secondWork{1920, 30, 3200, 1024};
    std::vector<HMONITOR> monitors = ui::System::SetMonitors({{kFullHd, primaryWork}, {second, secondWork}});

    EXPECT_EQ(CUiControlsUtil::GetWorkAreaRect(CPoint(2000, 500)), CRect(secondWork));
    EXPECT_EQ(CUiControlsUtil::GetWorkAreaRect(CPoint(-500, -500)), CRect(primaryWork));

    HWND window = CreateWindowExW(0, L"Static", L"", WS_VISIBLE, 2500, 100, 200, 100, nullptr, nullptr,
                                  nullptr, nullptr);
    EXPECT_EQ(CUiControlsUtil::GetWorkAreaRect(window), CRect(secondWork));

    ui::System::SetMonitorReadable(monitors[1], false);
    EXPECT_EQ(CUiControlsUtil::GetWorkAreaRect(CPoint(2000, 500)), CRect(primaryWork));
    EXPECT_EQ(CUiControlsUtil::GetWorkAreaRect(window), CRect(primaryWork));
    DestroyWindow(window);
}

} // namespace UiControlsModuleTests
