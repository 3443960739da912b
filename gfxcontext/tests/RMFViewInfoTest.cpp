// The view record of a picture: its filer record in both forms, refused records, and reading
// from and writing into a graphic context.
#include "gfxcontext/GfxContext.h"
#include "gfxcontext/RMFViewInfo.h"
#include "testkit/Zapis.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

namespace RMFViewInfoTests
{
namespace
{
template <class T> std::string Image(T const& value, bool form2005 = false)
{
    return Slika([&](AFiler& filer)
                 { EXPECT_TRUE(form2005 ? value.ToFiler2005(filer) : value.ToFiler(filer)); });
}

int Read(CRMFViewInfo& info, std::string const& bytes)
{
    CUcitanFiler filer(bytes);
    return info.FromFiler(filer);
}

template <class T> void Append(std::string& bytes, T v)
{
    bytes.append(reinterpret_cast<char const*>(&v), sizeof v);
}

void ExpectSame(CRMFViewInfo const& a, CRMFViewInfo const& b)
{
    EXPECT_EQ(a.GetReserved(), b.GetReserved());
    EXPECT_EQ(a.GetScale(), b.GetScale());
    EXPECT_EQ(a.GetBackgroundColor(), b.GetBackgroundColor());
    EXPECT_EQ(a.GetDeviceRect(), b.GetDeviceRect());
    EXPECT_TRUE(a.GetWorldWindow().GetMinTeme() == b.GetWorldWindow().GetMinTeme());
    EXPECT_TRUE(a.GetWorldWindow().GetMaxTeme() == b.GetWorldWindow().GetMaxTeme());
}

// A view that differs from the default in every field.
CRMFViewInfo Sample()
{
    CGfxContext gc(CGabarit2d(CTacka2d(-5, 1), CTacka2d(15, 11)), CGfxContext::OffScreen,
                   CGraphicDevice(CRect(0, 0, 40, 20)), 0);
    gc.SetBackgroundColor(RGB(1, 2, 3));
    CDC dc;
    dc.Attach(gfx::CreateSurfaceDC(40, 20));
    gc.InitializePaintDC(&dc, 20.0);
    gc.Flush();
    return CRMFViewInfo(&gc);
}

TEST(RMFViewInfoTest, RecordLayoutAndRoundTrip)
{
    const CRMFViewInfo def;
    EXPECT_EQ(0, def.GetReserved());
    EXPECT_EQ(1.0, def.GetScale());
    EXPECT_EQ(0xFFFFFFu, def.GetBackgroundColor());
    EXPECT_EQ(CRect(0, 0, 2, 2), def.GetDeviceRect());

    std::string expected;
    for (int32_t v : {1, 0})
        Append(expected, v);
    Append(expected, 1.0);
    Append(expected, (uint32_t)0xFFFFFF);
    for (int32_t v : {0, 0, 2, 2})
        Append(expected, v);
    EXPECT_EQ(expected + Image(def.GetWorldWindow()), Image(def));
    EXPECT_EQ(expected + Image(def.GetWorldWindow(), true), Image(def, true));
    {
        CPrebacivacFileraNaFormat2005 old;
        EXPECT_EQ(Image(def, true), Image(def));
    }

    for (auto const& [original, target] : {std::pair{def, Sample()}, std::pair{Sample(), def}})
    {
        CRMFViewInfo back = target;
        ASSERT_EQ(1, Read(back, Image(original)));
        ExpectSame(original, back);
    }
}

TEST(RMFViewInfoTest, RefusedRecordsLeaveTheViewAsItWas)
{
    const std::string good = Image(CRMFViewInfo());
    std::string version2 = good;
    version2[0] = 2;
    const struct
    {
        const char* name;
        std::string bytes;
        const wchar_t* message;
    } cases[] = {
        {"version 2", version2, L"Object version error! Version: 2"},
        {"no version", "", nullptr},
        {"cut after the colour", good.substr(0, 20), nullptr},
        {"cut inside the rectangle", good.substr(0, 28), nullptr},
        {"cut inside the window", good.substr(0, good.size() - 3), nullptr},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        os::ClearMessageBoxLog();
        os::PushMessageBoxAnswer(IDYES);
        CRMFViewInfo info = Sample();
        EXPECT_EQ(0, Read(info, c.bytes));
        ExpectSame(Sample(), info);
        if (c.message)
        {
            ASSERT_EQ(1u, os::MessageBoxLog().size());
            EXPECT_NE(std::wstring::npos, os::MessageBoxLog()[0].text.find(c.message));
        }
        else
            EXPECT_TRUE(os::MessageBoxLog().empty());
        os::ClearMessageBoxAnswers();
    }
}

TEST(RMFViewInfoTest, ReadsAndWritesAContext)
{
    const CRMFViewInfo info = Sample();
    EXPECT_DOUBLE_EQ(20.0, info.GetScale());
    EXPECT_EQ(RGB(1, 2, 3), info.GetBackgroundColor());
    EXPECT_EQ(CRect(0, 0, 40, 20), info.GetDeviceRect());
    // The 20 x 10 window fits the 40 x 20 device exactly.
    EXPECT_NEAR(-5, info.GetWorldWindow().GetMinTeme().GetX(), 1e-9);
    EXPECT_NEAR(11, info.GetWorldWindow().GetMaxTeme().GetY(), 1e-9);

    CGfxContext gc(CGabarit2d(CTacka2d(0, 0), CTacka2d(40, 20)), CGfxContext::OffScreen,
                   CGraphicDevice(CRect(0, 0, 40, 20)), 0);
    CDC dc;
    dc.Attach(gfx::CreateSurfaceDC(40, 20));
    gc.InitializePaintDC(&dc, 50.0);
    gc.Flush();
    EXPECT_DOUBLE_EQ(50.0, CRMFViewInfo(&gc).GetScale());

    info.WriteInfo(&gc);
    EXPECT_EQ(RGB(1, 2, 3), gc.GetBackgroundColor());
    EXPECT_NEAR(0, gc.GetVisibleWorldWindow().GetMinTeme().GetX(), 1e-9);
    gc.InitializePaintDC(&dc, 50.0);
    gc.Flush();
    EXPECT_NEAR(-5, gc.GetVisibleWorldWindow().GetMinTeme().GetX(), 1e-9);
    EXPECT_NEAR(11, gc.GetVisibleWorldWindow().GetMaxTeme().GetY(), 1e-9);
}
} // namespace
} // namespace RMFViewInfoTests
