/*
 * Registers a small string table under a made-up module handle and checks what the load calls give
 * for known, missing and unregistered entries, both wide and narrow.
 */
#include "os/Resource.h"

#include <gtest/gtest.h>

namespace ResourceTests
{
TEST(ResourceTest, LoadsStringsOfTheModule)
{
    static const SStringResource kStrings[] = {{101, L"Du\u017Eina"}, {102, L"abcdef"}};
    HINSTANCE module = (HINSTANCE)0x1000;
    os::RegisterStringResources(module, kStrings, 2);

    wchar_t wide[16];
    EXPECT_EQ(6, LoadStringW(module, 101, wide, 16));
    EXPECT_STREQ(L"Du\u017Eina", wide);
    char bytes[4];
    EXPECT_EQ(3, LoadStringA(module, 102, bytes, 4)); // cut to the buffer
    EXPECT_STREQ("abc", bytes);
    EXPECT_EQ(0, LoadStringW(module, 103, wide, 16));
    EXPECT_STREQ(L"", wide);
    EXPECT_EQ(0, LoadStringW(nullptr, 101, wide, 16));

    // The resource handle is shared by the whole process, so the old value is put back for later
    // tests.
    HINSTANCE old = AfxGetResourceHandle();
    AfxSetResourceHandle(module);
    EXPECT_EQ(module, AfxGetResourceHandle());
    AfxSetResourceHandle(old);
    os::UnregisterStringResources(module);
    EXPECT_EQ(0, LoadStringW(module, 101, wide, 16));
}

} // namespace ResourceTests
