/*
 * Checks a filer's whole life: open in some mode, write, seek or read, close, then open again or
 * copy. The contents, the end mark and the bookmarks outlive close, so many tests fill a filer,
 * close it and read it back through ReadAll. Two kinds of failure are kept apart: bad sizes and
 * reads past loaded data return a code and move nothing, while misuse by the program ends the
 * process with a message. The latter cases run as death tests, in a child process.
 */
#include "coresvc/Filer.h"
#include "coresvc/Assert.h"
#include "testkit/LoadedFiler.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace FilerTests
{
namespace
{
// The filer has to be closed on entry, because opening an open one ends the process. It is closed
// again on return, so a caller can go on to open it in another mode. The length comes from the end
// mark, not from the buffer's capacity.
std::string ReadAll(CFiler& filer)
{
    std::string bytes(filer.GetEOF(), '\0');
    EXPECT_EQ(AFiler::rOk, filer.open(AFiler::omRead));
    EXPECT_EQ(AFiler::rOk, filer.read(bytes.data(), 1, (LONG)bytes.size()));
    filer.close();
    return bytes;
}
} // namespace

TEST(FilerTest, BufferGrowsInWholeBlocksAndAtLeastDoubles)
{
    CLoadedFiler filer;
    std::vector<char> block(4096, 'x');
    ASSERT_EQ(AFiler::rOk, filer.open(AFiler::omWrite));
    EXPECT_EQ(AFiler::rOk, filer.write(block.data(), 1, 4096));
    EXPECT_EQ(2, filer.Blocks()); // the capacity exceeds the end
    EXPECT_EQ(AFiler::rOk, filer.write("y", 1, 1));
    EXPECT_EQ(2, filer.Blocks());
    // The new end is 4097 + 4 * 1024 = 8193. The count goes from two blocks to five, more than
    // double, so a run of small writes does not reallocate each time.
    EXPECT_EQ(AFiler::rOk, filer.write(block.data(), 4, 1024));
    EXPECT_EQ(5, filer.Blocks());
    EXPECT_EQ(8193, filer.GetEOF());
    filer.close();
    std::string bytes = ReadAll(filer);
    // The single 'y' sits right after the first 4096 bytes, and index 8192 is the last byte
    // written, so both joins survived the growth of the buffer.
    EXPECT_EQ('y', bytes[4096]);
    EXPECT_EQ('x', bytes[8192]);
}

TEST(FilerTest, OpenModesKeepTheEndMark)
{
    CFiler filer;
    ASSERT_EQ(AFiler::rOk, filer.open(AFiler::omWrite));
    filer.write("0123456789", 1, 10);
    filer.close();

    // Writing again from the start overwrites in place and never truncates.
    filer.open(AFiler::omWrite);
    EXPECT_EQ(0, filer.GetCurrentPosition());
    // Size times count gives the bytes: 2 * 2 = 4. The position stops at 4 while the end mark
    // stays at 10, which is why "456789" is still there.
    filer.write("abcd", 2, 2);
    filer.close();
    EXPECT_EQ(10, filer.GetEOF());
    EXPECT_EQ("abcd456789", ReadAll(filer));

    filer.open(AFiler::omAppend);
    EXPECT_EQ(10, filer.GetCurrentPosition());
    filer.write("!", 1, 1);
    filer.close();

    filer.open(AFiler::omReadAppend);
    EXPECT_EQ(11, filer.GetCurrentPosition());
    EXPECT_TRUE(filer.IsEOF());
    // Seeking to 2 and then back by 1 leaves the position at 1, so the next byte read is the 'b'
    // of "abcd".
    EXPECT_EQ(AFiler::rOk, filer.seek(AFiler::soBegin, 2));
    EXPECT_FALSE(filer.IsEOF());
    EXPECT_EQ(AFiler::rOk, filer.seek(AFiler::soCurrent, -1));
    char c = 0;
    filer.read(&c, 1, 1);
    EXPECT_EQ('b', c);
    EXPECT_EQ(AFiler::rOk, filer.seek(AFiler::soEnd, 0));
    EXPECT_TRUE(filer.IsEOF());
    filer.close();
    EXPECT_EQ("abcd456789!", ReadAll(filer));

    // A counting filer only measures.
    CTrFiler counter;
    counter.open(AFiler::omWrite);
    // The null source shows that the data is never touched: only 8 * 3 = 24 is added. The count
    // survives close, so an append starts at 24.
    counter.write(nullptr, 8, 3);
    counter.close();
    counter.open(AFiler::omAppend);
    EXPECT_EQ(24, counter.GetCurrentPosition());
    EXPECT_EQ(24, counter.GetEOF());
}

TEST(FilerTest, Bookmarks)
{
    CFiler filer;
    filer.open(AFiler::omReadWrite);
    filer.write("abcdef", 1, 6);
    filer.seek(AFiler::soBegin, 1);
    // The result is 1 for an id not used before and 0 for one already set. The second call does
    // not move the bookmark: going to 7 later leads to 1, not to 4.
    EXPECT_EQ(1, filer.SetBookmark(7));
    filer.seek(AFiler::soBegin, 4);
    EXPECT_EQ(0, filer.SetBookmark(7));
    EXPECT_EQ(AFiler::rNoBookmark, filer.GotoBookmark(8));
    // The number behind the name is pinned too, so reordering the enum makes this fail.
    EXPECT_EQ(4, (int)AFiler::rNoBookmark);
    EXPECT_EQ(AFiler::rOk, filer.GotoBookmark(7));
    EXPECT_EQ(1, filer.GetCurrentPosition());
    filer.close();

    // A copy carries the bookmarks and the contents.
    CFiler copy(filer);
    copy.open(AFiler::omRead);
    EXPECT_EQ(AFiler::rOk, copy.GotoBookmark(7));
    char c = 0;
    copy.read(&c, 1, 1);
    EXPECT_EQ('b', c);
}

TEST(FilerTest, CalcOptHashTableSize)
{
    // From 82687 on, the expected size is 1.2 times the input with the fraction dropped: 82687 *
    // 1.2 = 99224.4 gives 99224. The smaller inputs are rounded up beyond that factor: 83 * 1.2 =
    // 99.6, yet 103 is expected. Zero still gives a table of 5.
    const LONG kCases[][2] = {{1, 5},         {0, 5},         {14, 17},        {83, 103},
                              {82686, 99223}, {82687, 99224}, {100000, 120000}};
    for (const auto& c : kCases)
        EXPECT_EQ(c[1], CFiler::CalcOptHashTableSize(c[0])) << c[0];
}

// A copy takes the other filer's block size and all its bytes, also into a filer whose
// buffer has as many blocks of another size.
TEST(FilerTest, CopyTakesBlockSizeAndBytes)
{
    CLoadedFiler big(4096);
    std::vector<char> bytes(9000);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = (char)(i * 7);
    big.open(AFiler::omWrite);
    big.write(bytes.data(), 1, (LONG)bytes.size());
    big.close();
    ASSERT_EQ(3, big.Blocks());
    big.SetParam(42);

    // 2500 bytes in blocks of 1024 take three blocks, the same count as 9000 bytes in blocks of
    // 4096. Only the sizes differ, 3072 bytes against 12288, so an assignment that kept the buffer
    // because the counts match would run over its end.
    CLoadedFiler small(1024);
    small.open(AFiler::omWrite);
    small.write(bytes.data(), 1, 2500);
    small.close();
    ASSERT_EQ(3, small.Blocks());

    small = big;
    EXPECT_EQ(4096, small.BlockSize());
    EXPECT_EQ(3, small.Blocks());
    EXPECT_EQ(42u, small.GetParam());
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), ReadAll(small));
    EXPECT_EQ(1, small.IsBufferEqualTo(big));

    // The reference names the same object, so this is a self-assignment. A copy that frees its own
    // buffer before reading the source would lose the bytes here.
    const CLoadedFiler& ista = small;
    small = ista;
    EXPECT_EQ(1, small.IsBufferEqualTo(big));
    CLoadedFiler empty(1024);
    small = empty;
    EXPECT_EQ(0, small.Blocks());
    EXPECT_EQ(0, small.GetEOF());
}

TEST(FilerTest, IsBufferEqualTo)
{
    auto make = [](const char* text)
    {
        // The filer is closed before it is returned, since the comparison accepts only closed
        // filers that hold data.
        CFiler filer;
        filer.open(AFiler::omWrite);
        filer.write(text, 1, (LONG)std::strlen(text));
        filer.close();
        return filer;
    };
    CFiler a = make("abc"), b = make("abc"), c = make("abd"), d = make("ab");
    EXPECT_EQ(1, a.IsBufferEqualTo(b));
    EXPECT_EQ(0, a.IsBufferEqualTo(c));
    // "ab" is a prefix of "abc", so equal leading bytes are not enough: the lengths must match as
    // well.
    EXPECT_EQ(0, a.IsBufferEqualTo(d));
}

// Sizes that are negative or do not fit 32 bits fail and move nothing.
TEST(FilerTest, BadSizesFail)
{
    CFiler filer;
    filer.open(AFiler::omReadWrite);
    filer.write("abcd", 1, 4);
    struct
    {
        // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits and would pass for an empty transfer;
        // INT32_MAX * 2 would wrap to -2. The product therefore has to be checked in a wider type
        // or before multiplying.
        LONG size, count;
    } const kSizes[] = {{-1, 1}, {1, -4}, {65536, 65536}, {INT32_MAX, 2}};
    char buffer[8];
    for (const auto& s : kSizes)
    {
        EXPECT_EQ(AFiler::rWriteError, filer.write("x", s.size, s.count));
        EXPECT_EQ(AFiler::rDataError, filer.read(buffer, s.size, s.count));
        EXPECT_EQ(4, filer.GetCurrentPosition());
        EXPECT_EQ(4, filer.GetEOF());
    }
    filer.seek(AFiler::soBegin, 1);
    // Here the product fits 32 bits, but the position 1 plus 2147483647 does not, so the sum needs
    // its own check.
    EXPECT_EQ(AFiler::rWriteError, filer.write("x", INT32_MAX, 1)); // past the 32-bit end
    EXPECT_EQ(1, filer.GetCurrentPosition());
}

// Data loaded from a file or a drawing may be damaged: reading past its end is an error.
TEST(FilerTest, ReadingPastLoadedDataFails)
{
    // Six bytes in blocks of 4 give a capacity of 8. The failing read below would stop at 4 + 3 =
    // 7, inside the buffer but past the end mark of 6, so the limit has to be the end mark.
    CLoadedFiler filer(4);
    filer.Load("abcdef");
    EXPECT_EQ(6, filer.GetEOF());
    EXPECT_EQ(2, filer.Blocks());
    filer.open(AFiler::omRead);
    char buffer[8] = {};
    EXPECT_EQ(AFiler::rOk, filer.read(buffer, 1, 4));
    EXPECT_EQ(AFiler::rDataError, filer.read(buffer, 1, 3));
    EXPECT_EQ(4, filer.GetCurrentPosition());
    // The failed read left the position at 4 and the buffer as it was, so these two bytes replace
    // only the start of "abcd".
    EXPECT_EQ(AFiler::rOk, filer.read(buffer, 2, 1));
    EXPECT_STREQ("efcd", buffer);
    filer.close();

    CFiler copy(filer);
    copy.open(AFiler::omRead);
    // The copy still answers with rDataError instead of ending the process, although its
    // IsPozvanaFjaLoadfile gives 0. The tolerance for damaged data thus travels with the copy
    // separately from that flag.
    EXPECT_EQ(AFiler::rDataError, copy.read(buffer, 1, 7));
    EXPECT_EQ(0, copy.IsPozvanaFjaLoadfile());
}

// Misuse of a filer by the process itself stops it with the filer's message.
TEST(FilerDeathTest, MisuseStops)
{
    struct
    {
        std::function<void()> misuse;
        // Used as a regular expression, hence the escaped parentheses in the ASSERT texts.
        const char* message;
    } const kCases[] = {
        {[]
         {
             CTrFiler f;
             f.open(AFiler::omWrite);
             f.open(AFiler::omWrite);
         },
         "CTrFiler::open\nFiler je vec otvoren!"},
        {[]
         {
             CTrFiler f;
             f.open(AFiler::omRead);
         },
         "CTrFiler::open\nFiler otvoren u nedozvoljenom modu!"},
        {[]
         {
             CTrFiler f;
             f.write("a", 1, 1);
         },
         "CTrFiler::write\nFiler nije otvoren za upis!"},
        {[]
         {
             CTrFiler f;
             f.open(AFiler::omWrite);
             char c;
             f.read(&c, 1, 1);
         },
         "CTrFiler::read\nFiler nije otvoren za citanje!"},
        {[]
         {
             // The message names CTrFiler even for a CFiler: seek reports under that one name for
             // both, unlike open, read and write.
             CFiler f;
             f.seek(AFiler::soBegin, 0);
         },
         "CTrFiler::seek\nFiler nije otvoren!"},
        {[]
         {
             CFiler f;
             f.open(AFiler::omRead);
             f.seek((AFiler::ESeekOrigin)3, 0);
         },
         "CTrFiler::seek\nNekorektan argument ESeekOrigin!"},
        {[]
         {
             CFiler f;
             f.open(AFiler::omWrite);
             f.write("ab", 1, 2);
             f.seek(AFiler::soEnd, 1);
         },
         "CTrFiler::seek\nPokusaj pozicioniranja van granica filera!"},
        {[]
         {
             CFiler f;
             f.open(AFiler::omRead);
             f.seek(AFiler::soCurrent, -1);
         },
         "CTrFiler::seek\nPokusaj pozicioniranja van granica filera!"},
        {[]
         {
             CFiler f;
             f.open(AFiler::omRead);
             f.open(AFiler::omRead);
         },
         "CFiler::open\nFiler je vec otvoren!"},
        {[]
         {
             CFiler f;
             f.open(AFiler::omRead);
             f.write("a", 1, 1);
         },
         "CFiler::write\nFiler nije otvoren za upis!"},
        {[]
         {
             CFiler f;
             f.open(AFiler::omWrite);
             char c;
             f.read(&c, 1, 1);
         },
         "CFiler::read\nFiler nije otvoren za citanje!"},
        {[]
         {
             // One byte is left at position 1 and two are asked for. The process wrote this data
             // itself, so the overrun is fatal, where the same read on loaded data returns
             // rDataError.
             CFiler f;
             f.open(AFiler::omReadWrite);
             f.write("ab", 1, 2);
             f.seek(AFiler::soBegin, 1);
             char c[2];
             f.read(c, 1, 2);
         },
         "CFiler::read\nPokusaj citanja iza kraja filera EOF!"},
        {[]
         {
             // The four comparison cases also fix the order of the checks. Here b is empty as
             // well, yet the open state of a is reported first; in the next case b is both open
             // and empty, and again its open state wins.
             CFiler a, b;
             a.open(AFiler::omWrite);
             a.write("a", 1, 1);
             a.IsBufferEqualTo(b);
         },
         "ASSERT\\(!m_otvoren\\)"},
        {[]
         {
             CFiler a, b;
             a.open(AFiler::omWrite);
             a.write("a", 1, 1);
             a.close();
             b.open(AFiler::omWrite);
             a.IsBufferEqualTo(b);
         },
         "ASSERT\\(!original.m_otvoren\\)"},
        {[]
         {
             CFiler a, b;
             b.open(AFiler::omWrite);
             b.write("a", 1, 1);
             b.close();
             a.IsBufferEqualTo(b);
         },
         "ASSERT\\(m_podaci\\)"},
        {[]
         {
             CFiler a, b;
             a.open(AFiler::omWrite);
             a.write("a", 1, 1);
             a.close();
             a.IsBufferEqualTo(b);
         },
         "ASSERT\\(original.m_podaci\\)"},
    };
    CScratchFolder folder;
    // Each case runs in a child process, so the loop carries on after an exit. Both the exit code
    // and the message have to match.
    for (const auto& c : kCases)
        EXPECT_EXIT(c.misuse(), ::testing::ExitedWithCode(kAssertExitCode), c.message) << c.message;
}

} // namespace FilerTests
