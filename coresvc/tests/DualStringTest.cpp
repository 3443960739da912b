/*
 * Checks a string class that keeps 8-bit text in blocks shared between copies and converts to and
 * from wide text. Where sharing matters, a test follows the block as well as the text:
 * EXPECT_STREQ compares characters, while EXPECT_EQ on Ptr() compares addresses and so shows
 * whether two strings use one block. Two tests change state outside their own strings, the
 * registered resources and the runtime's locale, and put it back before they end.
 */
#include "coresvc/DualString.h"
#include "coresvc/Assert.h"
#include "testkit/ScratchFolder.h"
#include "os/Locale.h"
#include "os/Resource.h"

#include <gtest/gtest.h>

#include <string>
#include <cstring>
#include <thread>
#include <vector>

namespace DualStringTests
{
namespace
{
const char* Ptr(const CDualString& s)
{
    return (const char*)s;
}
} // namespace

TEST(DualStringTest, NumberBelow65536LoadsTheStringResource)
{
    std::wstring longText(600, L'x');
    const SStringResource kStrings[] = {{101, L"Du\u017Eina"}, {102, longText.c_str()}};
    os::RegisterStringResources(AfxGetResourceHandle(), kStrings, 2);
    // 101 is below 65536, so the constructor takes the pointer as a resource number and does not
    // read characters from address 101.
    CDualString s((const char*)101);
    EXPECT_STREQ("Du\x9Eina", s); // in the system code page
    CDualString big((const char*)102);
    EXPECT_EQ(600, big.GetLength());
    CDualString missing;
    EXPECT_EQ(0, missing.LoadStringW(103));
    EXPECT_TRUE(missing.IsEmpty());
    os::UnregisterStringResources(AfxGetResourceHandle());
}

TEST(DualStringTest, CopiesShareUntilWritten)
{
    CDualString a = "abc";
    CDualString b(a);
    EXPECT_EQ(Ptr(a), Ptr(b));
    b.SetAt(0, 'x');
    EXPECT_STREQ("abc", a);
    EXPECT_STREQ("xbc", b);
    EXPECT_NE(Ptr(a), Ptr(b));

    CDualString c;
    c = a;
    EXPECT_EQ(Ptr(a), Ptr(c));
    c += "def";
    c += 'g';
    // The source is the very string being grown. Its seven characters must stay readable until
    // they are copied twice, giving fourteen.
    c += c;
    EXPECT_STREQ("abc", a);
    EXPECT_STREQ("abcdefgabcdefg", c);
    a = (const char*)a + 1; // from its own characters
    EXPECT_STREQ("bc", a);
    a.MakeUpper();
    a.MakeReverse();
    EXPECT_STREQ("CB", a);
    CDualString e;
    // Empty strings share one common block, and Empty() on an unlocked string goes back to it.
    EXPECT_EQ(Ptr(e), Ptr(CDualString("")));
    a.Empty();
    EXPECT_EQ(Ptr(e), Ptr(a));
}

// A locked buffer is never shared: copies and assignments copy its characters.
TEST(DualStringTest, LockedBuffersAreNotShared)
{
    CDualString a = "locked";
    char* buffer = a.LockBuffer();
    CDualString b(a);
    CDualString c;
    c = a;
    EXPECT_NE(buffer, Ptr(b));
    EXPECT_NE(buffer, Ptr(c));
    a = c; // into the locked block, in place
    EXPECT_EQ(buffer, Ptr(a));
    a = "other";
    EXPECT_EQ(buffer, Ptr(a));
    EXPECT_NE(buffer, Ptr(CDualString(a)));
    // A locked string is emptied inside its own block, so the pointer from LockBuffer() stays
    // valid. It does not move to the common empty block.
    a.Empty();
    EXPECT_EQ(buffer, Ptr(a));
    EXPECT_STREQ("locked", c);
    a = "open";
    a.UnlockBuffer();
    EXPECT_EQ(Ptr(a), Ptr(CDualString(a)));
}

TEST(DualStringTest, SearchesAndComparisons)
{
    CDualString s = "abcde";
    EXPECT_EQ(2, s.Find('c'));
    EXPECT_EQ(-1, s.Find('c', 3));
    // A start equal to the length, here 5, or below zero gives -1.
    EXPECT_EQ(-1, s.Find('a', 5));
    EXPECT_EQ(-1, s.Find('a', -1));
    EXPECT_EQ(-1, s.Find('x'));
    EXPECT_EQ(3, s.FindOneOf("xd"));
    EXPECT_EQ(-1, s.FindOneOf(""));

    // Bytes compare as unsigned: 0xE9 is 233, above 'A' at 65. As a signed char it would be -23
    // and the result would turn to -1.
    EXPECT_EQ(1, CDualString("a\xE9").Compare("aA"));
    EXPECT_EQ(-1, s.Compare("abcdf"));
    EXPECT_EQ(0, s.Compare("abcde"));
    EXPECT_EQ(0, s.CompareNoCase("ABCDE"));
    EXPECT_LT(s.Collate("b"), 0);
    EXPECT_GT(s.CollateNoCase("ABC"), 0);
}

TEST(DualStringTest, Buffers)
{
    CDualString s;
    char* buffer = s.GetBuffer(100);
    std::strcpy(buffer, "hello");
    // Without an argument the length is counted up to the terminator that strcpy wrote, giving 5.
    // The block keeps the 128 characters it got for the 100 asked for.
    s.ReleaseBuffer();
    EXPECT_EQ(5, s.GetLength());
    EXPECT_EQ(128, s.GetAllocLength());
    s.GetBufferSetLength(3);
    EXPECT_STREQ("hel", s);
    s.FreeExtra();
    EXPECT_EQ(64, s.GetAllocLength()); // short strings come from the pools
    s.ReleaseBuffer(1);
    EXPECT_STREQ("h", s);

    std::string text(600, 'y');
    CDualString big = text.c_str();
    // A long text gets a block of exactly its own length, so one more character moves the size
    // from 600 to 601.
    EXPECT_EQ(600, big.GetAllocLength());
    big += "z";
    EXPECT_EQ(601, big.GetAllocLength());
    EXPECT_EQ('z', big.GetAt(600));
}

TEST(DualStringTest, WideConversions)
{
    // The runtime's locale: "C" takes characters up to U+00FF as they are.
    EXPECT_STREQ("abc", CDualString(L"abc"));
    EXPECT_EQ(64, CDualString(L"abc").GetAllocLength());
    EXPECT_STREQ("\xE9?", CDualString(L"\u00E9\u0428"));
    // Construction from wide text follows this locale: the Cyrillic letter now becomes 0xD8 and
    // the accented one, absent there, '?'. It has to be set back to "C" or later conversions would
    // change with it.
    _wsetlocale(LC_CTYPE, L"Russian");
    EXPECT_STREQ("\xD8?", CDualString(L"\u0428\u00E9"));
    _wsetlocale(LC_CTYPE, L"C");

    // Assignment takes the thread's ANSI code page.
    CDualString s;
    s = L"\u00E9\u0428";
    EXPECT_STREQ("\xE9?", s);
    s = (const wchar_t*)nullptr;
    EXPECT_TRUE(s.IsEmpty());

    EXPECT_EQ(CString(L"\u010Cvor"), AnsiToWide(CDualString("\xC8vor"), 1250));
    // A character that the given code page lacks becomes '?'. Code page 1250 has this one, at
    // 0xC8.
    EXPECT_STREQ("a?", WideToAnsi(L"a\u010C", 1252));
    EXPECT_STREQ("\xC8", WideToAnsi(L"\u010C", 1250));
}

TEST(DualStringTest, CopiesOnManyThreads)
{
    CDualString shared = "shared text";
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(
            [&shared]
            {
                for (int i = 0; i < 20000; ++i)
                {
                    // Four threads take and drop references to one block at the same time. A lost
                    // count would free the block early, or leave it wrongly counted, while the
                    // others still read it.
                    CDualString copy(shared);
                    CDualString other = "x";
                    other += copy;
                }
            });
    for (std::thread& t : threads)
        t.join();
    EXPECT_STREQ("shared text", shared);
    CDualString copy(shared);
    EXPECT_EQ(Ptr(shared), Ptr(copy));
}

TEST(DualStringDeathTest, IndexOutsideTheStringStops)
{
    CScratchFolder folder;
    // Index 2 is the length of "ab", the place of the terminator, and already counts as outside.
    EXPECT_EXIT(CDualString("ab").SetAt(2, 'x'), ::testing::ExitedWithCode(kAssertExitCode),
                "ASSERT\\(index >= 0");
}

} // namespace DualStringTests
