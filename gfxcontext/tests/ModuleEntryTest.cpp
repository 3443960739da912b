// The module answers the loader, sets itself up as an extension module when it is attached,
// and packs multi-line texts.
#include "gfxcontext/GfxStatics.h"
#include "gfxcontext/GraphicStyle.h"
#include "gfxcontext/MultilineTextPacker.h"
#include "tvdll/TvDllInterface.h"
#include "classlib/CDynLinkLibrary.h"
#include "coresvc/Translator.h"
#include "os/System.h"

#include <gtest/gtest.h>

#include <vector>

namespace ModuleEntryTests
{
extern "C" TvDllInterface* TvGetDllInterface();

namespace
{
HMODULE GfxContextModule()
{
    return os::ModuleOfAddress((const void*)&TvGetDllInterface);
}

// Taken before any test runs: a test may switch the translator's language later.
const BYTE kCharsetAtAttach = gPyLang.GetCurrentCharacterSet();

TEST(GfxContextModule, InterfaceReportsSuccessAndRegistersNothing)
{
    TvDllInterface* iface = TvGetDllInterface();
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface, TvGetDllInterface());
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
    for (HCURSOR cursor : g_hKurzoriPregleda)
        EXPECT_EQ(cursor, nullptr);
    // The drawing lock is re-entrant.
    CCriticalSection& lock = gfnGfxDrawingLock();
    lock.Lock();
    lock.Lock();
    lock.Unlock();
    lock.Unlock();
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
    EXPECT_EQ(packed.GetLength(), 10);
    EXPECT_EQ(Unpacked(packed), (std::vector<CString>{L"a", L"", L"b"}));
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
    for (const Case& c : cases)
        EXPECT_EQ(Unpacked(c.text), c.lines);
}
} // namespace

} // namespace ModuleEntryTests
