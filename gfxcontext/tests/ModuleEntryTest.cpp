// The module answers the loader, sets itself up as an extension module when it is attached,
// and packs multi-line texts.
#include "gfxcontext/GfxStatics.h"
#include "gfxcontext/GraphicStyle.h"
#include "gfxcontext/MultilineTextPacker.h"
#include "gfxcontext/UniversalCursor.h"
#include "host/DocManager.h"
#include "ui/Cursor.h"
#include "tvdll/TvDllInterface.h"
#include "classlib/CDynLinkLibrary.h"
#include "coresvc/Translator.h"
#include "os/System.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace ModuleEntryTests
{
// Functions with C linkage and the same name are one function even when declared in different
// namespaces, so this declaration reaches the module's exported entry.
extern "C" TvDllInterface* TvGetDllInterface();

namespace
{
HMODULE GfxContextModule()
{
    // Finds the module by the address of a function inside it, so the tests need not know its file
    // name.
    return os::ModuleOfAddress((const void*)&TvGetDllInterface);
}

// Taken before any test runs: a test may switch the translator's language later.
const BYTE kCharsetAtAttach = gPyLang.GetCurrentCharacterSet();

TEST(GfxContextModule, InterfaceReportsSuccessAndRegistersNothing)
{
    TvDllInterface* iface = TvGetDllInterface();
    ASSERT_NE(iface, nullptr);
    // Repeated calls must return the same object; the loader may ask more than once.
    EXPECT_EQ(iface, TvGetDllInterface());
    // Setup reports success even without an argument, and the two null registries below mean that
    // the module offers no commands or classes.
    EXPECT_EQ(iface->Setup(nullptr), 1);
    iface->Cleanup(nullptr);
    iface->InitDocument(nullptr);
    EXPECT_EQ(iface->GetCommandRegistry(), nullptr);
    EXPECT_EQ(iface->GetClassRegistry(), nullptr);
}

TEST(GfxContextModule, AttachChainsTheModuleAndTakesTheTranslatorsCharacterSet)
{
    CDynLinkLibrary* library = CDynLinkLibrary::Find(GfxContextModule());
    ASSERT_NE(library, nullptr);
    // Resource lookups through the chained library must go to this module's own handle.
    EXPECT_EQ(library->m_hResource, GfxContextModule());
    EXPECT_EQ(CGraphicStyle::GetCharset(), kCharsetAtAttach);
}

TEST(GfxContextModule, SharedConstants)
{
    EXPECT_EQ(g_vNultiVektor2d.GetX(), 0.0);
    EXPECT_EQ(g_vNultiVektor2d.GetY(), 0.0);
    for (const CToler* tol : {&g_tolSimbola, &g_tolNormaleDebeleLinije})
    {
        EXPECT_EQ(tol->GetTackaToler(), 0.0001);
        EXPECT_EQ(tol->GetVektorToler(), 0.0001);
        EXPECT_EQ(tol->GetMatToler(), 0.0001);
    }
    // The drawing lock is re-entrant.
    CCriticalSection& lock = gfnGfxDrawingLock();
    // The second Lock on the same thread would hang if the lock were not re-entrant. Each Lock
    // needs its own Unlock, or other threads would stay shut out.
    lock.Lock();
    lock.Lock();
    lock.Unlock();
    lock.Unlock();
}

// Attach filled the table: six system cursors and the module's fourteen pictures.
TEST(GfxContextModule, AttachLoadsTheCursorTable)
{
    HMODULE const module = GfxContextModule();
    // A set drops repeated handles, so a size equal to the table length proves that no two entries
    // share a cursor. The null check below proves that no load failed.
    std::set<HCURSOR> const distinct(std::begin(g_hKurzoriPregleda), std::end(g_hKurzoriPregleda));
    EXPECT_EQ(distinct.size(), size_t(kBrojKurzoraPregleda));
    EXPECT_EQ(distinct.count(nullptr), 0u);
    for (LPCWSTR system : {IDC_ARROW, IDC_SIZEALL, IDC_SIZEWE, IDC_SIZENS, IDC_SIZENESW, IDC_SIZENWSE})
        EXPECT_EQ(distinct.count(::LoadCursorW(nullptr, system)), 1u);

    struct Case
    {
        UINT id;
        DWORD x, y;
    } const pictures[] = {{12001, 15, 15}, {12002, 15, 15}, {12003, 15, 15}, {12004, 15, 15}, {12005, 15, 15},
                          {12006, 0, 0},   {12007, 15, 15}, {12008, 15, 15}, {12009, 15, 15}, {12010, 15, 15},
                          {12011, 15, 15}, {12012, 15, 15}, {12013, 15, 15}, {12014, 13, 4}};
    for (Case const& c : pictures)
    {
        SCOPED_TRACE(c.id);
        // LoadCursorW returns the existing shared handle for a resource that is already loaded, so
        // handles obtained here can be compared with those in the table and must not be destroyed.
        HCURSOR const cursor = ::LoadCursorW(module, MAKEINTRESOURCEW(c.id));
        ASSERT_NE(cursor, nullptr);
        EXPECT_EQ(distinct.count(cursor), 1u);
        SIZE size{};
        ASSERT_TRUE(gfx::GetIconSize(cursor, size));
        EXPECT_EQ(size.cx, 32);
        EXPECT_EQ(size.cy, 32);
        // GetIconInfo hands out new copies of the mask and colour bitmaps, which the caller has to
        // delete, as done at the end of the loop.
        ICONINFO info{};
        ASSERT_TRUE(::GetIconInfo(cursor, &info));
        EXPECT_EQ(info.xHotspot, c.x);
        EXPECT_EQ(info.yHotspot, c.y);
        ::DeleteObject(info.hbmMask);
        ::DeleteObject(info.hbmColor);
    }
}

TEST(GfxContextModule, CursorTableLoaderLeavesTheResourceStackAsItWas)
{
    // Whatever the loader pushes on the resource handle stack it has to pop again, or later
    // resource lookups would start from the wrong module.
    int const depth = acDocManager->resourceHandleDepth();
    gfnLoadCursorTable(GfxContextModule());
    EXPECT_EQ(acDocManager->resourceHandleDepth(), depth);
}

TEST(GfxContextModule, KindsSetTheirCursors)
{
    HMODULE const module = GfxContextModule();
    HCURSOR const blank = ::LoadCursorW(module, MAKEINTRESOURCEW(12006));
    struct Case
    {
        int kind;
        HCURSOR cursor;
    } const cases[] = {
        {-100, ::LoadCursorW(nullptr, IDC_ARROW)},
        {-99, ::LoadCursorW(module, MAKEINTRESOURCEW(12002))},
        {-87, ::LoadCursorW(module, MAKEINTRESOURCEW(12014))},
        {-82, ::LoadCursorW(nullptr, IDC_SIZENWSE)},
        {-50, blank},
        {-101, blank},
        {5, blank},
    };
    // Kinds with no cursor of their own fall back to the blank one: -101 and 5 beyond the ends of
    // the tried range, and -50 within it. The blank cursor is also what makes gfnIsOverlayCursor
    // answer 1.
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.kind);
        gfnSetCursor(static_cast<pgCursor::Type>(c.kind));
        EXPECT_EQ(::GetCursor(), c.cursor);
        EXPECT_EQ(gfnIsUniversalCursor(), 1);
        EXPECT_EQ(gfnIsOverlayCursor(), c.cursor == blank ? 1 : 0);
    }
    ::SetCursor(nullptr);
    // Having no cursor at all does not count as one of the module's cursors.
    EXPECT_EQ(gfnIsUniversalCursor(), 0);
}

OCArray<CString> Lines(std::vector<const wchar_t*> texts)
{
    OCArray<CString> lines;
    for (const wchar_t* text : texts)
        lines.Add(text);
    return lines;
}

std::vector<CString> Unpacked(CString const& text)
{
    // The array starts with four old lines, so a result of the right length shows that Unpack
    // replaces the contents instead of adding to them.
    OCArray<CString> lines = Lines({L"old", L"lines", L"are", L"replaced"});
    CMultilineTextPacker().Unpack(text, lines);
    std::vector<CString> result;
    for (int i = 0; i < lines.GetSize(); ++i)
        result.push_back(lines[i]);
    return result;
}

TEST(MultilineTextPacker, PacksWithTheSeparatorAndUnpacksBack)
{
    CMultilineTextPacker packer;
    EXPECT_EQ(CMultilineTextPacker::s_MultilineTextSeparator, CString(L"_*^_"));
    CString packed = packer.Pack(Lines({L"a", L"", L"b"}));
    EXPECT_EQ(packed, CString(L"a_*^__*^_b"));
    // One character, a separator of 4, the empty line, another separator of 4 and one character
    // make 10. The empty line survives as two separators side by side.
    EXPECT_EQ(packed.GetLength(), 10);
    EXPECT_EQ(Unpacked(packed), (std::vector<CString>{L"a", L"", L"b"}));
    // An empty list packs to the same text as a single empty line. Unpacking that text gives one
    // empty line, so a list of no lines does not come back as such.
    EXPECT_EQ(packer.Pack(Lines({})), CString(L""));
    EXPECT_EQ(packer.Pack(Lines({L"one"})), CString(L"one"));
}

TEST(MultilineTextPacker, UnpackCountsSeparators)
{
    struct Case
    {
        const wchar_t* text;
        std::vector<CString> lines;
    } cases[] = {
        {L"", {L""}},
        {L"_*^_", {L"", L""}},
        {L"plain text", {L"plain text"}},
        {L"_*^_x_*^_", {L"", L"x", L""}},
        // A broken separator is text.
        {L"a_*^b", {L"a_*^b"}},
    };
    // A text with n whole separators gives n + 1 lines, so even the empty text yields one line,
    // and separators at the ends yield empty lines there.
    for (const Case& c : cases)
        EXPECT_EQ(Unpacked(c.text), c.lines);
}
} // namespace

} // namespace ModuleEntryTests
