/*
 * Checks the clipboard's ownership of memory blocks and metafiles, the registered format names,
 * the data object that reads the clipboard, and the limits on old-style metafiles. The clipboard
 * tests share a fixture that empties the clipboard around each test and compares the count of
 * global blocks, so a block lost or freed wrongly shows up. A block belongs to the test until
 * SetClipboardData accepts it and to the clipboard afterwards.
 */
#include "gfx/EnhMetaFile.h"
#include "gfx/WinMetaFile.h"
#include "os/Clipboard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace ClipboardTests
{
namespace
{
// Copies the bytes into a new movable block, which has to be locked to get its address. The caller
// owns the result.
HGLOBAL Blok(const std::string& bajtovi)
{
    HGLOBAL blok = GlobalAlloc(GMEM_MOVEABLE, bajtovi.size());
    std::memcpy(GlobalLock(blok), bajtovi.data(), bajtovi.size());
    GlobalUnlock(blok);
    return blok;
}

// Brackets each test with an empty clipboard and an equal number of global blocks before and
// after.
class ClipboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        CloseClipboard();
        // Counted after emptying, so contents left from earlier do not enter the number.
        m_blokova = os::GlobalBlockCount();
    }
    void TearDown() override
    {
        // A test stopped by a failed ASSERT may leave the clipboard open, and a second open would
        // then be refused. Hence the close before the open.
        CloseClipboard();
        OpenClipboard(nullptr);
        EmptyClipboard();
        CloseClipboard();
        EXPECT_EQ(m_blokova, os::GlobalBlockCount());
    }
    size_t m_blokova = 0;
};

TEST_F(ClipboardTest, TheClipboardOwnsWhatItIsGivenAndFreesItWhenEmptied)
{
    // A block given to a closed clipboard stays the caller's.
    HGLOBAL zatvoren = Blok("x");
    EXPECT_FALSE(SetClipboardData(CF_DIB, zatvoren)) << "not open";
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr)) << "one at a time";
    HGLOBAL prvi = Blok("first");
    EXPECT_EQ(prvi, SetClipboardData(CF_DIB, prvi));
    // Giving the same handle again must not free it as the block being replaced.
    EXPECT_EQ(prvi, SetClipboardData(CF_DIB, prvi)) << "the same block again";
    EXPECT_TRUE(SetClipboardData(CF_TEXT, Blok("text")));
    // A second block of a format frees the first.
    HGLOBAL drugi = Blok("second");
    SetClipboardData(CF_DIB, drugi);
    // A size of 0 tells that the handle no longer names a block.
    EXPECT_EQ(0u, GlobalSize(prvi));
    EXPECT_EQ(drugi, GetClipboardData(CF_DIB));
    HGLOBAL bezFormata = Blok("none");
    // Format 0 is refused, so this block also stays with the test and is freed at the end.
    EXPECT_FALSE(SetClipboardData(0, bezFormata));
    HDC dc = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    Rectangle(dc, 0, 0, 5, 5);
    // Closing the device context turns what was drawn into a metafile handle, which then passes to
    // the clipboard.
    HENHMETAFILE emf = CloseEnhMetaFile(dc);
    SetClipboardData(CF_ENHMETAFILE, emf);
    CloseClipboard();

    // Counting and enumerating work on a closed clipboard. The formats come in the order they were
    // first placed: replacing the CF_DIB block did not move it behind CF_TEXT. Enumeration starts
    // from 0 and ends with 0.
    EXPECT_EQ(3, CountClipboardFormats());
    EXPECT_EQ((UINT)CF_DIB, EnumClipboardFormats(0));
    EXPECT_EQ((UINT)CF_TEXT, EnumClipboardFormats(CF_DIB));
    EXPECT_EQ((UINT)CF_ENHMETAFILE, EnumClipboardFormats(CF_TEXT));
    EXPECT_EQ(0u, EnumClipboardFormats(CF_ENHMETAFILE));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
    EXPECT_FALSE(GetClipboardData(CF_DIB)) << "closed";
    std::string tekst;
    EXPECT_TRUE(os::GetClipboardText(tekst));
    EXPECT_EQ("text", tekst);

    EXPECT_FALSE(EmptyClipboard()) << "closed";
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_TRUE(EmptyClipboard());
    CloseClipboard();
    EXPECT_EQ(0, CountClipboardFormats());
    EXPECT_EQ(0u, GlobalSize(drugi));
    EXPECT_EQ(0u, GetEnhMetaFileBits(emf, 0, nullptr)) << "the metafile is deleted";
    EXPECT_EQ(m_blokova + 2, os::GlobalBlockCount()) << "the two blocks that were never taken";
    // GlobalFree returns null when it succeeds.
    EXPECT_EQ(nullptr, GlobalFree(zatvoren));
    EXPECT_EQ(nullptr, GlobalFree(bezFormata));
}

TEST_F(ClipboardTest, RegisteredFormatsAreNamedOnceInAnyCase)
{
    const UINT a = RegisterClipboardFormatW(L"Stavrix Clipboard Test");
    // Registered formats are numbered from 0xC000 up.
    EXPECT_GE(a, 0xC000u);
    EXPECT_EQ(a, RegisterClipboardFormatW(L"stavrix clipboard TEST"));
    EXPECT_NE(a, RegisterClipboardFormatW(L"Stavrix Clipboard Test 2"));
    EXPECT_EQ(0u, RegisterClipboardFormatW(L""));
    EXPECT_EQ(0u, RegisterClipboardFormatW(nullptr));
    wchar_t ime[8];
    // A buffer of 8 holds 7 characters and the terminating null, so the name is cut after its
    // first word.
    EXPECT_EQ(7, GetClipboardFormatNameW(a, ime, 8));
    EXPECT_EQ(std::wstring(L"Stavrix"), ime);
    // A predefined format has no registered name.
    EXPECT_EQ(0, GetClipboardFormatNameW(CF_TEXT, ime, 8));
}

TEST_F(ClipboardTest, TheDataObjectAnswersFromTheClipboardAndHandsCopies)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    SetClipboardData(CF_DIB, Blok("bits"));
    CloseClipboard();
    IDataObject* podaci = nullptr;
    ASSERT_EQ(S_OK, OleGetClipboard(&podaci));
    FORMATETC dib{CF_DIB, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    FORMATETC tekst{CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    EXPECT_EQ(S_OK, podaci->QueryGetData(&dib));
    // For a missing format the query answers S_FALSE, which still counts as success in COM, while
    // GetData returns an error.
    EXPECT_EQ(S_FALSE, podaci->QueryGetData(&tekst));
    STGMEDIUM medium{};
    EXPECT_EQ(DV_E_FORMATETC, podaci->GetData(&tekst, &medium));
    ASSERT_EQ(S_OK, podaci->GetData(&dib, &medium));
    EXPECT_EQ((DWORD)TYMED_HGLOBAL, medium.tymed);
    EXPECT_EQ("bits", std::string((const char*)GlobalLock(medium.hGlobal), GlobalSize(medium.hGlobal)));
    // The medium holds a copy that belongs to the caller; freeing it leaves the clipboard's own
    // block in place.
    EXPECT_EQ(nullptr, GlobalFree(medium.hGlobal));
    // What it answers is the clipboard of the moment.
    os::SetClipboardText("now");
    EXPECT_EQ(S_OK, podaci->QueryGetData(&tekst));
    // The count reaches 0 here, so the test held the last reference.
    EXPECT_EQ(0u, podaci->Release());
}

// A metafile of the records given as whole records of 3 words (each a function with no
// parameters), the last of them META_EOF.
std::string Zapisi(size_t n, uint16_t funkcija)
{
    // Six given bytes and twelve zeros make the 18 bytes of the header.
    std::string f = std::string("\1\0\x09\0\0\x03", 6) + std::string(12, '\0');
    const std::string zapis{3, 0, 0, 0, (char)(funkcija & 0xFF), (char)(funkcija >> 8)};
    // n counts the end record too, so n - 1 function records are written and n = 1 gives the end
    // record alone. Writing i + 1 < n avoids the wrap of n - 1 at 0.
    for (size_t i = 0; i + 1 < n; ++i)
        f += zapis;
    f += std::string("\3\0\0\0\0\0", 6);
    return f;
}

TEST(WinMetaFile, TheRecordCountIsCapped)
{
    // The smallest file and one exactly at the cap are both accepted; one record more is refused
    // below.
    for (size_t n : {size_t(1), size_t(gfx::kMaxWmfRecords)})
    {
        const std::string f = Zapisi(n, META_SAVEDC);
        HMETAFILE mf = SetMetaFileBitsEx((UINT)f.size(), (const BYTE*)f.data());
        EXPECT_TRUE(mf) << n;
        // With a null buffer the call returns the size needed, here the whole file.
        EXPECT_EQ(f.size(), GetMetaFileBitsEx(mf, 0, nullptr));
        DeleteMetaFile(mf);
    }
    const std::string f = Zapisi(gfx::kMaxWmfRecords + 1, META_SAVEDC);
    EXPECT_FALSE(SetMetaFileBitsEx((UINT)f.size(), (const BYTE*)f.data()));
    EXPECT_EQ(L"too many records", gfx::LastWmfError());
    // Records after the end record are not read.
    const std::string kraj = Zapisi(1, 0) + std::string(7, '\x55');
    HMETAFILE mf = SetMetaFileBitsEx((UINT)kraj.size(), (const BYTE*)kraj.data());
    // The kept size leaves out the 7 bytes after the end record.
    EXPECT_EQ(kraj.size() - 7, GetMetaFileBitsEx(mf, 0, nullptr));
    DeleteMetaFile(mf);
    // A placeable header is skipped; a mapping mode the conversion does not play is refused.
    const std::string placeable =
        std::string("\xd7\xcd\xc6\x9a", 4) + std::string(18, '\0') + Zapisi(2, META_SAVEDC);
    METAFILEPICT opis{MM_TEXT, 100, 100, nullptr};
    HENHMETAFILE emf =
        SetWinMetaFileBits((UINT)placeable.size(), (const BYTE*)placeable.data(), nullptr, &opis);
    EXPECT_TRUE(emf);
    DeleteEnhMetaFile(emf);
    // The bytes are the same as before, so the refusal comes from the mapping mode alone.
    opis.mm = 2;
    EXPECT_FALSE(SetWinMetaFileBits((UINT)placeable.size(), (const BYTE*)placeable.data(), nullptr, &opis));
}
} // namespace
} // namespace ClipboardTests
