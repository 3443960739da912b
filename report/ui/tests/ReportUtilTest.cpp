/*
 * Drives the static functions of CReportUtil against a live rich edit control, the clipboard,
 * picture files built byte by byte and a queue of message box answers. The tables pair an input
 * with the expected answer, while the control tests run a command and then read the format back
 * through the button state functions. The clipboard is the state that the tests share, so the
 * fixtures empty it before and after a test, and loops that use it empty it again for each case.
 * Files for the picture tests come from builders whose defaults give a valid file, and a case then
 * spoils one property.
 */
#include "report/ui/ReportUtil.h"
#include "coresvc/Translator.h"
#include "gfx/EnhMetaFile.h"
#include "gfx/WinMetaFile.h"
#include "os/Clipboard.h"
#include "os/MessageBox.h"
#include "testkit/ScratchFolder.h"
#include "ui/CRichEditCtrl.h"
#include "ui/Cursor.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace ReportUtilTests
{
namespace
{
// A failed ASSERT_TRUE leaves this helper and not the test that called it, so the caller runs on
// with the failure recorded. The same holds for the other void helpers.
void IsprazniClipboard()
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
}

// Puts a block of the bytes as the format, beside what the clipboard holds.
void Stavi(UINT format, const std::string& bajtovi = "x")
{
    HGLOBAL blok = GlobalAlloc(GMEM_MOVEABLE, bajtovi.size() + 1);
    std::memcpy(GlobalLock(blok), bajtovi.data(), bajtovi.size());
    GlobalUnlock(blok);
    // There is no EmptyClipboard here, and that is what keeps the other formats. A test that needs
    // this format alone calls IsprazniClipboard first.
    ASSERT_TRUE(OpenClipboard(nullptr));
    // After a successful SetClipboardData the block belongs to the system, so it must not be freed
    // here.
    ASSERT_TRUE(SetClipboardData(format, blok));
    CloseClipboard();
}

// Returns the bytes of the format's block, as many as GlobalSize reports. An absent format gives
// an empty string and a clipboard that cannot be opened gives "(open)", so the two failures look
// different in a failed comparison.
std::string Blok(UINT format)
{
    if (!OpenClipboard(nullptr)) return "(open)";
    HANDLE blok = GetClipboardData(format);
    std::string bajtovi;
    if (blok) bajtovi.assign((const char*)GlobalLock(blok), GlobalSize(blok));
    CloseClipboard();
    return bajtovi;
}

// Asks for the size with a null buffer first, then fills a string of that size. The handle is read
// and not deleted, so it may be one that the clipboard owns.
std::string Slika(HENHMETAFILE emf)
{
    std::string bajtovi(GetEnhMetaFileBits(emf, 0, nullptr), '\0');
    GetEnhMetaFileBits(emf, (UINT)bajtovi.size(), (BYTE*)bajtovi.data());
    return bajtovi;
}

// Fixes the three button states: 0 is off, 1 is on and 2 is undecided. The mask is judged before
// the value: with CFM_ITALIC | CFM_UNDERLINE in dwMask a question about bold gives 2, although
// CFE_BOLD is set in dwEffects.
TEST(ReportUtilButtons, StatesFollowTheMaskThenTheValue)
{
    struct
    {
        // The first two go into the CHARFORMATW as the control would fill it, the last two are the
        // arguments of the question.
        DWORD dwMask, dwEffects, mask, effect;
        int state;
    } znakovi[] = {
        {0, CFE_BOLD, CFM_BOLD, CFE_BOLD, 2},
        {CFM_ITALIC | CFM_UNDERLINE, CFE_BOLD, CFM_BOLD, CFE_BOLD, 2},
        {CFM_BOLD, CFE_BOLD, CFM_BOLD, CFE_BOLD, 1},
        {CFM_BOLD, 0, CFM_BOLD, CFE_BOLD, 0},
        {CFM_BOLD, CFE_ITALIC, CFM_BOLD, CFE_BOLD, 0},
        // Any bit of the mask, any bit of the effect.
        {CFM_UNDERLINE, CFE_UNDERLINE, CFM_BOLD | CFM_UNDERLINE, CFE_BOLD | CFE_UNDERLINE, 1},
        {CFM_ITALIC, CFE_ITALIC, CFM_ITALIC, CFE_ITALIC, 1},
    };
    for (const auto& c : znakovi)
    {
        CHARFORMATW cf{};
        cf.dwMask = c.dwMask;
        cf.dwEffects = c.dwEffects;
        EXPECT_EQ(c.state, CReportUtil::GetCharEffectBtnState(cf, c.mask, c.effect))
            << c.dwMask << " " << c.mask;
    }

    // Alignment is compared as a value and not by bits: PFA_LEFT (1) shares a bit with PFA_CENTER
    // (3), and yet the expected state is 0. The bullet goes by the bit of PFN_BULLET (1):
    // numbering 2 gives 0 and numbering 3 gives 1. Each answer depends on its own mask bit, so one
    // can be 2 while the other is 1.
    struct
    {
        DWORD dwMask;
        WORD wAlignment, alignment, wNumbering;
        int align, bullet;
    } pasusi[] = {
        {0, PFA_CENTER, PFA_CENTER, PFN_BULLET, 2, 2},
        {PFM_NUMBERING, PFA_CENTER, PFA_CENTER, PFN_BULLET, 2, 1},
        {PFM_ALIGNMENT, PFA_CENTER, PFA_CENTER, PFN_BULLET, 1, 2},
        {PFM_ALIGNMENT | PFM_NUMBERING, PFA_LEFT, PFA_CENTER, 0, 0, 0},
        {PFM_ALIGNMENT | PFM_NUMBERING, PFA_RIGHT, PFA_RIGHT, 2, 1, 0},
        {PFM_ALIGNMENT | PFM_NUMBERING, PFA_JUSTIFY, PFA_RIGHT, 3, 0, 1},
    };
    for (const auto& c : pasusi)
    {
        PARAFORMAT pf{};
        pf.dwMask = c.dwMask;
        pf.wAlignment = c.wAlignment;
        pf.wNumbering = c.wNumbering;
        EXPECT_EQ(c.align, CReportUtil::GetParaAlignBtnState(pf, c.alignment)) << c.dwMask;
        EXPECT_EQ(c.bullet, CReportUtil::GetBulletBtnState(pf)) << c.dwMask << " " << c.wNumbering;
    }
}

// The cookie of both stream callbacks. Reading moves pozicija forward through the bytes, while
// writing appends to them and leaves pozicija alone.
struct SKolac
{
    std::string bajtovi;
    size_t pozicija = 0;
};

// Hands the control the next piece of the bytes. With 10 bytes and a buffer of 4 the calls give 4,
// 4, 2 and then 0, and the count of 0 with a return of 0 ends the stream without an error.
DWORD CALLBACK Daje(DWORD_PTR cookie, LPBYTE buffer, LONG cb, LONG* n)
{
    SKolac& k = *(SKolac*)cookie;
    // The smaller of the buffer and the rest, so the copy overruns neither. This relies on
    // pozicija never passing the size, which holds because it grows by m alone.
    const LONG m = (LONG)std::min<size_t>(cb, k.bajtovi.size() - k.pozicija);
    std::copy_n(k.bajtovi.data() + k.pozicija, m, buffer);
    k.pozicija += m;
    *n = m;
    return 0;
}

// Takes the whole piece and reports it as taken. A return other than 0 would tell the control to
// stop the stream.
DWORD CALLBACK Uzima(DWORD_PTR cookie, LPBYTE buffer, LONG cb, LONG* n)
{
    ((SKolac*)cookie)->bajtovi.append((const char*)buffer, cb);
    *n = cb;
    return 0;
}

// Gives each test a fresh rich edit control in a popup window, and an empty clipboard. The helpers
// wrap the control's calls so that a test can read the format of the selection as a value.
class ReportUtilRichEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_roditelj =
            CreateWindowExW(0, L"#32770", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(m_edit.Create(WS_CHILD, CRect(0, 0, 200, 100), CWnd::FromHandle(m_roditelj), 100));
        IsprazniClipboard();
    }
    void TearDown() override
    {
        // The child goes before its parent. Destroying the parent first would take the control's
        // window with it while m_edit still held the handle.
        m_edit.DestroyWindow();
        DestroyWindow(m_roditelj);
        IsprazniClipboard();
    }
    // Replaces the whole document, since SF_RTF is given without the selection flag. The cookie
    // points at a local, which is enough because StreamIn calls back before it returns.
    void Unesi(const std::string& rtf)
    {
        SKolac k{rtf};
        EDITSTREAM es{(DWORD_PTR)&k, 0, Daje};
        m_edit.StreamIn(SF_RTF, es);
    }
    std::string Iznesi()
    {
        SKolac k;
        EDITSTREAM es{(DWORD_PTR)&k, 0, Uzima};
        m_edit.StreamOut(SF_RTF, es);
        return k.bajtovi;
    }
    std::wstring Tekst() const
    {
        CString tekst;
        m_edit.GetWindowText(tekst);
        return std::wstring(tekst);
    }
    // The control clears the dwMask bit of an attribute that differs within the selection. That is
    // how a partly bold selection comes to the button state 2.
    CHARFORMATW Znak()
    {
        CHARFORMATW cf{};
        m_edit.GetSelectionCharFormat(cf);
        return cf;
    }
    PARAFORMAT Pasus()
    {
        PARAFORMAT pf{};
        m_edit.GetParaFormat(pf);
        return pf;
    }

    HWND m_roditelj = nullptr;
    CRichEditCtrl m_edit;
};

// Follows one document through the toolbar commands, then through RTF and back, so that a format
// which shows in the control but is lost in the stream would be found.
TEST_F(ReportUtilRichEdit, ToolbarCommandsChangeTheSelectionAndSurviveTheRtf)
{
    // Bold covers "abc" and not " def", so the whole selection starts out mixed.
    Unesi("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard{\\b abc} def\\par}");
    m_edit.SetSel(0, -1);
    EXPECT_EQ(2, CReportUtil::GetCharEffectBtnState(Znak(), CFM_BOLD, CFE_BOLD));

    // Read before the command, because the count is expected to stand one higher even after the
    // command has returned.
    const int cekanja = ui::WaitCursorCount();
    // The command is a toggle that depends on the present state: mixed turns on, and the same call
    // again turns on into off.
    CReportUtil::SetCharFormat(m_edit, CFM_BOLD, CFE_BOLD);
    EXPECT_EQ(1, CReportUtil::GetCharEffectBtnState(Znak(), CFM_BOLD, CFE_BOLD));
    EXPECT_EQ(cekanja + 1, ui::WaitCursorCount());
    CReportUtil::SetCharFormat(m_edit, CFM_BOLD, CFE_BOLD);
    EXPECT_EQ(0, CReportUtil::GetCharEffectBtnState(Znak(), CFM_BOLD, CFE_BOLD));
    // Italic of a part only, as bold was.
    m_edit.SetSel(4, 7);
    // Positions 4 to 7 are "def": "abc" takes 0 to 2 and the space is at 3.
    CReportUtil::SetCharFormat(m_edit, CFM_ITALIC, CFE_ITALIC);
    m_edit.SetSel(0, -1);
    EXPECT_EQ(2, CReportUtil::GetCharEffectBtnState(Znak(), CFM_ITALIC, CFE_ITALIC));

    const CHARFORMATW prije = Znak();
    // While CFE_AUTOCOLOR is set the control ignores crTextColor. Setting a colour therefore has
    // to clear this effect as well, which is checked after the call.
    EXPECT_TRUE(prije.dwEffects & CFE_AUTOCOLOR);
    CReportUtil::SetCharColor(m_edit, RGB(200, 10, 20));
    const CHARFORMATW boja = Znak();
    EXPECT_TRUE(boja.dwMask & CFM_COLOR);
    EXPECT_FALSE(boja.dwEffects & CFE_AUTOCOLOR);
    EXPECT_EQ(RGB(200, 10, 20), boja.crTextColor);
    // The colour leaves the effects alone.
    EXPECT_EQ(2, CReportUtil::GetCharEffectBtnState(boja, CFM_ITALIC, CFE_ITALIC));

    // A caret without a selection is enough, since paragraph formats apply to the whole paragraph
    // that holds it.
    m_edit.SetSel(1, 1);
    CReportUtil::SetParaAlign(m_edit, PFA_CENTER);
    EXPECT_EQ(1, CReportUtil::GetParaAlignBtnState(Pasus(), PFA_CENTER));
    EXPECT_EQ(0, CReportUtil::GetBulletBtnState(Pasus()));
    CReportUtil::SetParaBullet(m_edit);
    PARAFORMAT nabrajanje = Pasus();
    EXPECT_EQ(1, CReportUtil::GetBulletBtnState(nabrajanje));
    EXPECT_EQ(PFN_BULLET, nabrajanje.wNumbering);
    // The paragraph had no offset, so the command supplies 360 twips, a quarter of an inch, as
    // room for the bullet.
    EXPECT_EQ(360, nabrajanje.dxOffset);
    EXPECT_EQ(0, nabrajanje.dxStartIndent);

    // The streamed-out document reads back to the same formats.
    const std::string rtf = Iznesi();
    // Loading replaces the document, so the formats read from here on can have come from the RTF
    // alone.
    Unesi(rtf);
    // "abc" had its bold switched off and never got the italic, so both states must be a definite
    // 0, not 2.
    m_edit.SetSel(0, 3);
    CHARFORMATW procitan = Znak();
    EXPECT_EQ(0, CReportUtil::GetCharEffectBtnState(procitan, CFM_BOLD, CFE_BOLD));
    EXPECT_EQ(0, CReportUtil::GetCharEffectBtnState(procitan, CFM_ITALIC, CFE_ITALIC));
    EXPECT_TRUE(procitan.dwMask & CFM_COLOR);
    EXPECT_FALSE(procitan.dwEffects & CFE_AUTOCOLOR);
    EXPECT_EQ(RGB(200, 10, 20), procitan.crTextColor);
    m_edit.SetSel(4, 7);
    EXPECT_EQ(1, CReportUtil::GetCharEffectBtnState(Znak(), CFM_ITALIC, CFE_ITALIC));
    nabrajanje = Pasus();
    EXPECT_EQ(1, CReportUtil::GetParaAlignBtnState(nabrajanje, PFA_CENTER));
    EXPECT_EQ(PFN_BULLET, nabrajanje.wNumbering);
    EXPECT_EQ(360, nabrajanje.dxOffset);
    EXPECT_EQ(0, nabrajanje.dxStartIndent);
    EXPECT_EQ(std::wstring(L"abc def\r"), Tekst());

    // A second call on a bulleted paragraph takes the bullet away, and the offset of 360 that the
    // first call gave goes back to 0.
    CReportUtil::SetParaBullet(m_edit);
    nabrajanje = Pasus();
    EXPECT_EQ(0, nabrajanje.wNumbering);
    EXPECT_EQ(0, nabrajanje.dxOffset);
    EXPECT_EQ(0, nabrajanje.dxStartIndent);
    // The mask bit shows that the numbering of 0 is an answer. Without it the 0 would only mean
    // that the control gave no value.
    EXPECT_TRUE(nabrajanje.dwMask & PFM_NUMBERING);
}

// Covers the two cases the plain toggle does not: a paragraph that already has an offset, and a
// selection in which some paragraphs have bullets and some do not.
TEST_F(ReportUtilRichEdit, BulletsKeepAnOffsetThatIsThereAndMixedParagraphsTurnOn)
{
    Unesi("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\fi-200\\li500 one\\par\\pard two\\par}");
    m_edit.SetSel(0, 0);
    PARAFORMAT pf = Pasus();
    // RTF counts the first line from the left indent: 500 - 200 = 300 is where it starts, and the
    // following lines hang 200 further in, at 500.
    EXPECT_EQ(300, pf.dxStartIndent);
    EXPECT_EQ(200, pf.dxOffset);
    CReportUtil::SetParaBullet(m_edit);
    pf = Pasus();
    EXPECT_EQ(PFN_BULLET, pf.wNumbering);
    // The offset of 200 stays. The default of 360 is for a paragraph whose offset is 0.
    EXPECT_EQ(200, pf.dxOffset);
    EXPECT_EQ(300, pf.dxStartIndent);
    // Over both paragraphs the numbering is mixed: bullets go on, the second gets the offset of
    // the first.
    m_edit.SetSel(0, -1);
    EXPECT_EQ(2, CReportUtil::GetBulletBtnState(Pasus()));
    CReportUtil::SetParaBullet(m_edit);
    // "one" and its paragraph end take positions 0 to 3, so 5 lies inside the second paragraph and
    // the format read is that paragraph's own.
    m_edit.SetSel(5, 5);
    EXPECT_EQ(1, CReportUtil::GetBulletBtnState(Pasus()));
}

// A format on the utility's list is enough for a yes. For another format the control decides,
// which is why CF_UNICODETEXT passes and a newly registered name does not.
TEST_F(ReportUtilRichEdit, CanPasteTakesItsFormatsThenAsksTheControl)
{
    EXPECT_FALSE(CReportUtil::CanPaste(m_edit));
    const UINT drugi = RegisterClipboardFormatW(L"Stavrix test format");
    struct
    {
        UINT format;
        bool canPaste;
    } cases[] = {
        {CF_DIB, true},
        {RegisterClipboardFormatW(L"Rich Text Format"), true},
        {RegisterClipboardFormatW(L"FileNameW"), true},
        {CF_ENHMETAFILE, true},
        {CF_TEXT, true},
        // Not in the list: the control pastes Unicode text, not a format it does not know.
        {CF_UNICODETEXT, true},
        {drugi, false},
    };
    for (const auto& c : cases)
    {
        // Stavi adds to what is there, so without this a format from an earlier case would answer
        // for the present one.
        IsprazniClipboard();
        // This format holds a metafile handle and not a memory block, so Stavi cannot supply it
        // and a small drawing is recorded instead.
        if (c.format == CF_ENHMETAFILE)
        {
            HDC dc = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
            Rectangle(dc, 0, 0, 5, 5);
            ASSERT_TRUE(OpenClipboard(nullptr));
            // CloseEnhMetaFile turns the device context into the finished metafile, and the
            // clipboard then owns that handle.
            SetClipboardData(CF_ENHMETAFILE, CloseEnhMetaFile(dc));
            CloseClipboard();
        }
        else
            Stavi(c.format);
        EXPECT_EQ(c.canPaste, CReportUtil::CanPaste(m_edit)) << c.format;
    }
}

// A data object that counts its references and holds the given formats.
class CBrojaniPodaci : public IDataObject
{
public:
    explicit CBrojaniPodaci(std::set<UINT> formati) : m_formati(std::move(formati)) {}
    HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG AddRef() override { return ++m_reference; }
    // Counts without deleting, because the objects live on the stack of the test.
    ULONG Release() override { return --m_reference; }
    HRESULT GetData(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT QueryGetData(FORMATETC* format) override
    {
        // Keeps the questions in the order they were asked, so that a test can check the priority
        // of the formats and not just the result.
        m_pitani.push_back(format->cfFormat);
        return m_formati.count(format->cfFormat) ? S_OK : S_FALSE;
    }
    // Starts at the one reference that is handed to the callee. A balanced use that also releases
    // the data ends at 0.
    LONG m_reference = 1;
    std::set<UINT> m_formati;
    std::vector<UINT> m_pitani;
};

// Checks the answer, the format passed back and the release of the data object. An offered format
// is judged by itself: rich text is accepted with nothing available, while CF_DIB is refused even
// when the data has it. With 0 offered, the data is asked instead.
TEST(ReportUtilClipboard, QueryAcceptDataAnswersAndReleasesTheData)
{
    const UINT rtf = RegisterClipboardFormatW(L"Rich Text Format");
    const UINT objekti = RegisterClipboardFormatW(L"RichEdit Text and Objects");
    // When the rich edit's own format is found first, the result is S_OK and the format stays 0.
    // The other formats found are written back: for rich text beside CF_TEXT the answer is rich
    // text.
    struct
    {
        BOOL really;
        UINT offered;
        std::set<UINT> available;
        HRESULT result;
        UINT format;
    } cases[] = {
        {FALSE, CF_DIB, {}, S_OK, CF_DIB},
        {FALSE, 0, {}, S_OK, 0},
        {TRUE, rtf, {}, S_OK, rtf},
        {TRUE, objekti, {}, S_OK, objekti},
        {TRUE, CF_TEXT, {}, S_OK, CF_TEXT},
        {TRUE, CF_DIB, {CF_DIB}, S_FALSE, CF_DIB},
        {TRUE, CF_UNICODETEXT, {CF_UNICODETEXT}, S_FALSE, CF_UNICODETEXT},
        // No format offered: the first one there, in order.
        {TRUE, 0, {objekti, rtf, CF_DIB}, S_OK, 0},
        {TRUE, 0, {rtf, CF_TEXT}, S_OK, rtf},
        {TRUE, 0, {CF_TEXT, CF_ENHMETAFILE}, S_OK, CF_TEXT},
        {TRUE, 0, {CF_ENHMETAFILE, CF_METAFILEPICT}, S_OK, CF_ENHMETAFILE},
        {TRUE, 0, {CF_METAFILEPICT, CF_DIB}, S_OK, CF_METAFILEPICT},
        {TRUE, 0, {CF_DIB, CF_BITMAP}, S_OK, CF_DIB},
        {TRUE, 0, {CF_BITMAP}, S_OK, CF_BITMAP},
        {TRUE, 0, {CF_UNICODETEXT}, S_FALSE, 0},
        {TRUE, 0, {}, S_FALSE, 0},
    };
    for (const auto& c : cases)
    {
        CBrojaniPodaci podaci(c.available);
        // Goes in as the offered format and comes back as the chosen one, so it needs a fresh copy
        // for each case.
        CLIPFORMAT format = (CLIPFORMAT)c.offered;
        EXPECT_EQ(c.result, CReportUtil::QueryAcceptData(&podaci, &format, RECO_PASTE, c.really, nullptr))
            << c.offered << " " << c.available.size();
        EXPECT_EQ(c.format, format) << c.offered << " " << c.available.size();
        // The reference must be gone on every path: accepted, refused, and also when the call is
        // just a query with really FALSE.
        EXPECT_EQ(0, podaci.m_reference) << c.offered << " " << c.available.size();
    }
    // An object with no formats refuses each question, so the search runs through its whole list
    // and m_pitani ends up holding the complete order.
    CBrojaniPodaci redom({});
    CLIPFORMAT nista = 0;
    CReportUtil::QueryAcceptData(&redom, &nista, RECO_DROP, TRUE, nullptr);
    EXPECT_EQ((std::vector<UINT>{objekti, rtf, CF_TEXT, CF_ENHMETAFILE, CF_METAFILEPICT, CF_DIB, CF_BITMAP}),
              redom.m_pitani);
}

TEST(ReportUtilClipboard, TheSixFormatsAreRegisteredOnce)
{
    CReportUtil::RegisterClipboardFormats();
    const UINT prvi = CReportUtil::m_cfEmbeddedObject;
    // Registered formats have numbers from 0xC000 to 0xFFFF. A 0 here would mean that the
    // registration failed or did not run.
    EXPECT_GE(prvi, 0xC000u);
    // The names and the values in the next table are paired by index, so an entry added to one
    // needs its partner at the same place in the other, and the loop's limit raised.
    const wchar_t* imena[] = {L"Embedded Object", L"Embed Source",     L"FileName",
                              L"FileNameW",       L"Rich Text Format", L"RichEdit Text and Objects"};
    const UINT formati[] = {
        CReportUtil::m_cfEmbeddedObject, CReportUtil::m_cfEmbedSource, CReportUtil::m_cfFileName,
        CReportUtil::m_cfFileNameW,      CReportUtil::m_cfRTF,         CReportUtil::m_cfRETextObj};
    for (int i = 0; i < 6; ++i)
    {
        wchar_t ime[64] = {};
        EXPECT_GT(GetClipboardFormatNameW(formati[i], ime, 64), 0);
        EXPECT_EQ(std::wstring(imena[i]), ime);
    }
    CReportUtil::RegisterClipboardFormats();
    EXPECT_EQ(prvi, CReportUtil::m_cfEmbeddedObject);
}

// A bitmap file: the file header, the info header and its colour table, the pixels.
struct SBmp
{
    int32_t width = 2, height = 2;
    uint16_t planes = 1, bits = 24;
    uint32_t infoSize = 40, compression = 0, colours = 0;
    int paletteEntries = -1; // -1: as many as the colours need
    int gap = 0;             // bytes between the table and the pixels
    int cutPixels = 0;       // bytes of pixels missing at the end
    bool magic = true;
    int64_t offBits = -1; // -1: where the pixels are

    std::string Bajtovi() const
    {
        // An explicit number of entries wins, so that a file can claim 257 colours in its header
        // and carry 256. Otherwise the header's count decides, and failing that a full table for 8
        // bits or fewer.
        const int entries = paletteEntries >= 0 ? paletteEntries
                            : colours           ? (int)colours
                            : bits <= 8         ? 1 << bits
                                                : 0;
        // Compression 3 puts three masks of 4 bytes behind a header of 40 bytes. Larger headers
        // hold the masks inside, so nothing is added for them.
        const size_t info = infoSize + (compression == 3 && infoSize == 40 ? 12 : 0) + entries * 4;
        // Rows are padded to 4 bytes: 2 pixels of 24 bits are 48 bits, (48 + 31) / 32 = 2 words,
        // so 8 bytes. The default bitmap thus has 16 bytes of pixels.
        const size_t stride = ((size_t)width * bits + 31) / 32 * 4;
        // The huge bitmaps get a few rows only.
        const size_t pixels = std::min<size_t>(stride * (size_t)std::abs(height), 4096) - cutPixels;
        std::string f;
        auto u16 = [&f](uint32_t v)
        {
            f += (char)(v & 0xFF);
            f += (char)(v >> 8 & 0xFF);
        };
        auto u32 = [&](uint32_t v)
        {
            u16(v & 0xFFFF);
            u16(v >> 16);
        };
        f += magic ? "BM" : "MB";
        // Where the pixels really begin: 14 + 40 = 54 for the default bitmap, which makes a file
        // of 70 bytes. The header may be told another place through offBits.
        const size_t at = 14 + info + gap;
        u32((uint32_t)(at + pixels));
        u32(0);
        u32((uint32_t)(offBits >= 0 ? offBits : (int64_t)at));
        u32(infoSize);
        u32((uint32_t)width);
        u32((uint32_t)height);
        u16(planes);
        u16(bits);
        u32(compression);
        u32(0);
        u32(2835);
        u32(2835);
        u32(colours);
        u32(0);
        // Fits the 40 header bytes written above to infoSize. A header of 12 is cut short, while a
        // longer one, the masks and the colour table are filled with zeros. The case with masks is
        // expected to pass, so zero masks are no reason for refusal.
        f.resize(14 + info, '\0');
        // Numbers the entries in their first byte, so that a shifted or shortened colour table
        // shows in the comparison.
        for (int i = 0; i < entries; ++i)
            f[14 + info - entries * 4 + i * 4] = (char)i;
        f.append(gap, '\x77');
        for (size_t i = 0; i < pixels; ++i)
            f += (char)(i * 7 + 1);
        return f;
    }
};

class ReportUtilPictures : public ::testing::Test
{
protected:
    // The text "kept" is what a refused picture must leave in place. Tests also call this between
    // cases, which works because it empties the clipboard first.
    void SetUp() override
    {
        IsprazniClipboard();
        os::SetClipboardText("kept");
    }
    void TearDown() override { IsprazniClipboard(); }
    CString Fajl(const std::string& ime, const std::string& bajtovi)
    {
        const std::filesystem::path putanja = m_folder.Path() / ime;
        // Binary mode keeps a byte 0x0A from being written as 0x0D 0x0A, which would shift
        // everything behind it.
        std::ofstream(putanja, std::ios::binary).write(bajtovi.data(), (std::streamsize)bajtovi.size());
        return CString(putanja.wstring().c_str());
    }
    // The clipboard as the test left it.
    void Netaknut()
    {
        std::string tekst;
        EXPECT_TRUE(os::GetClipboardText(tekst));
        EXPECT_EQ("kept", tekst);
        // A count of one also catches a picture that was put beside the text instead of in its
        // place.
        EXPECT_EQ(1, CountClipboardFormats());
    }

    CScratchFolder m_folder;
};

// The extension decides first, without regard to case: a valid bitmap named a.gif is refused. The
// lengths 14 and 15 leave the file header with nothing, or a single byte, behind it.
TEST_F(ReportUtilPictures, ExtensionsAndShortFilesAreRefused)
{
    const std::string bmp = SBmp{}.Bajtovi();
    struct
    {
        std::string ime, bajtovi;
        bool takes;
    } cases[] = {
        {"a.bmp", bmp, true},
        {"A.BMP", bmp, true},
        {"a.Bmp", bmp, true},
        {"a.gif", bmp, false},
        {"a.bmpx", bmp, false},
        {"bmp", bmp, false},
        {"a.bmp", bmp.substr(0, 14), false},
        {"a.bmp", bmp.substr(0, 15), false},
        {"a.bmp", "", false},
    };
    for (const auto& c : cases)
    {
        SetUp();
        // The bare name is passed without creating a file. It ends in "bmp" but has no dot, so it
        // has no extension.
        const CString putanja = c.ime == "bmp" ? CString(L"bmp") : Fajl(c.ime, c.bajtovi);
        EXPECT_EQ(c.takes, CReportUtil::CopyPictureFileToClipboard(putanja))
            << c.ime << " " << c.bajtovi.size();
        if (c.takes)
        {
            // CF_DIB is the file without its header of 14 bytes, and the text is gone because the
            // clipboard was emptied for the picture.
            EXPECT_EQ(bmp.substr(14), Blok(CF_DIB)) << c.ime;
            EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
        }
        else
            Netaknut();
    }
    SetUp();
    EXPECT_FALSE(CReportUtil::CopyPictureFileToClipboard(CString((m_folder.Path() / "none.bmp").c_str())));
    Netaknut();
}

// Starts from the valid bitmap and changes little per case, so that a refusal points at the
// property named in it. Both huge bitmaps would need 17179869176 bytes of pixels, more than 32
// bits can hold, while their files carry 4096, so the size has to be worked out in a wider type.
TEST_F(ReportUtilPictures, BitmapHeadersAreCheckedWhole)
{
    // Turns a lambda that changes a bitmap into an expression that yields it, so that a case fits
    // into the table's initialiser.
    auto z = [](auto f)
    {
        SBmp b;
        f(b);
        return b;
    };
    struct
    {
        const char* what;
        SBmp bmp;
        bool takes;
    } cases[] = {
        {"24 bits", SBmp{}, true},
        {"1 bit", z([](SBmp& b) { b.bits = 1; }), true},
        {"4 bits", z([](SBmp& b) { b.bits = 4; }), true},
        {"8 bits, 256 colours", z([](SBmp& b) { b.bits = 8; }), true},
        {"8 bits, 3 colours", z([](SBmp& b) { b.bits = 8, b.colours = 3; }), true},
        {"16 bits", z([](SBmp& b) { b.bits = 16; }), true},
        {"32 bits with masks", z([](SBmp& b) { b.bits = 32, b.compression = 3; }), true},
        {"top-down", z([](SBmp& b) { b.height = -2; }), true},
        {"a version 5 header", z([](SBmp& b) { b.infoSize = 124; }), true},
        {"no BM", z([](SBmp& b) { b.magic = false; }), false},
        {"a core header", z([](SBmp& b) { b.infoSize = 12; }), false},
        {"a header of 41 bytes", z([](SBmp& b) { b.infoSize = 41; }), false},
        {"width 0", z([](SBmp& b) { b.width = 0; }), false},
        {"negative width", z([](SBmp& b) { b.width = -2; }), false},
        {"height 0", z([](SBmp& b) { b.height = 0; }), false},
        {"2 planes", z([](SBmp& b) { b.planes = 2; }), false},
        {"7 bits", z([](SBmp& b) { b.bits = 7; }), false},
        {"0 bits", z([](SBmp& b) { b.bits = 0; }), false},
        {"run-length", z([](SBmp& b) { b.bits = 8, b.compression = 1; }), false},
        {"masks on 24 bits", z([](SBmp& b) { b.compression = 3; }), false},
        {"257 colours of 8 bits", z([](SBmp& b) { b.bits = 8, b.colours = 257, b.paletteEntries = 256; }),
         false},
        {"3 colours of 1 bit", z([](SBmp& b) { b.bits = 1, b.colours = 3; }), false},
        {"a pixel byte short", z([](SBmp& b) { b.cutPixels = 1; }), false},
        {"pixels past the end", z([](SBmp& b) { b.offBits = 1000; }), false},
        {"pixels inside the header", z([](SBmp& b) { b.offBits = 20; }), false},
        {"a huge height", z([](SBmp& b) { b.height = 0x7FFFFFFF; }), false},
        {"a huge width", z([](SBmp& b) { b.width = 0x7FFFFFFF, b.bits = 32; }), false},
    };
    for (const auto& c : cases)
    {
        SetUp();
        const std::string bajtovi = c.bmp.Bajtovi();
        EXPECT_EQ(c.takes, CReportUtil::CopyPictureFileToClipboard(Fajl("p.bmp", bajtovi))) << c.what;
        if (c.takes)
            EXPECT_EQ(bajtovi.substr(14), Blok(CF_DIB)) << c.what;
        else
            Netaknut();
    }
    // Pixels after a gap follow the colour table in the bitmap put.
    SetUp();
    SBmp razmak;
    razmak.gap = 6;
    const std::string bajtovi = razmak.Bajtovi();
    ASSERT_TRUE(CReportUtil::CopyPictureFileToClipboard(Fajl("gap.bmp", bajtovi)));
    // A DIB on the clipboard has no field that says where its pixels are, so they must follow the
    // header directly. The 6 bytes from 54 to 59 are dropped and the pixels from 60 on move up.
    EXPECT_EQ(bajtovi.substr(14, 40) + bajtovi.substr(14 + 40 + 6), Blok(CF_DIB));
}

// A Windows metafile of the records, each function with its parameters as 16-bit words.
std::string Wmf(const std::vector<std::pair<uint16_t, std::vector<uint16_t>>>& zapisi, uint16_t objekata = 4)
{
    std::string f;
    auto u16 = [&f](uint32_t v)
    {
        f += (char)(v & 0xFF);
        f += (char)(v >> 8 & 0xFF);
    };
    auto u32 = [&](uint32_t v)
    {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    // The header takes 18 bytes, the 9 words given in its second field. The file size and the
    // largest record stay 0, and the drawing built this way is still expected to be accepted.
    u16(1);
    u16(9);
    u16(0x0300);
    u32(0);
    u16(objekata);
    u32(0);
    u16(0);
    for (const auto& [funkcija, parametri] : zapisi)
    {
        // Sizes count 16-bit words: 2 for the size itself, 1 for the function, then the
        // parameters. META_LINETO with two parameters gives 5.
        u32((uint32_t)(3 + parametri.size()));
        u16(funkcija);
        for (uint16_t p : parametri)
            u16(p);
    }
    u32(3);
    u16(META_EOF);
    return f;
}

// The record types of an enhanced metafile.
std::vector<DWORD> Zapisi(const std::string& emf)
{
    std::vector<DWORD> tipovi;
    // A record of an enhanced metafile begins with its type and its size in bytes, 4 bytes each,
    // so 8 bytes must be left to read one.
    for (size_t at = 0; at + 8 <= emf.size();)
    {
        DWORD tip, velicina;
        std::memcpy(&tip, emf.data() + at, 4);
        std::memcpy(&velicina, emf.data() + at + 4, 4);
        tipovi.push_back(tip);
        // A size below 8 cannot cover the two fields, and a size of 0 would keep the loop at the
        // same place for ever.
        if (velicina < 8) break;
        at += velicina;
    }
    return tipovi;
}

// The parameters stand in the file's order, mostly the last argument first: META_LINETO {50, 90}
// is y 50 and x 90, META_RECTANGLE {80, 90, 60, 70} is bottom, right, top, left. Polylines and
// polygons give the count and then x, y pairs. Objects are numbered as they are created, so the
// pen is 0 and the brush 1.
TEST_F(ReportUtilPictures, MetafilesBecomeEnhancedMetafiles)
{
    // "Hi" as text, a pen selected, a line, a polyline, a polygon and a rectangle.
    const std::string crtez = Wmf({
        {META_CREATEPENINDIRECT, {0, 1, 0, 0x00FF, 0}},
        {META_SELECTOBJECT, {0}},
        {META_CREATEBRUSHINDIRECT, {0, 0xFF00, 0, 0}},
        {META_SELECTOBJECT, {1}},
        {META_SETWINDOWORG, {0, 0}},
        {META_SETWINDOWEXT, {100, 100}},
        {META_MOVETO, {10, 10}},
        {META_LINETO, {50, 90}},
        {META_POLYLINE, {3, 1, 1, 20, 5, 30, 40}},
        {META_POLYGON, {3, 5, 5, 60, 5, 30, 60}},
        {META_RECTANGLE, {80, 90, 60, 70}},
        {META_TEXTOUT, {2, 'H' | 'i' << 8, 20, 10}},
        {META_DELETEOBJECT, {0}},
    });
    ASSERT_TRUE(CReportUtil::CopyPictureFileToClipboard(Fajl("crtez.WMF", crtez)));
    ASSERT_TRUE(IsClipboardFormatAvailable(CF_ENHMETAFILE));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    ASSERT_TRUE(OpenClipboard(nullptr));
    // The bytes are copied while the clipboard is open, since the handle stays the clipboard's.
    // The copy outlives the emptying below and serves as the content of the .emf file.
    const std::string emf = Slika((HENHMETAFILE)GetClipboardData(CF_ENHMETAFILE));
    CloseClipboard();
    const std::vector<DWORD> tipovi = Zapisi(emf);
    // Looks for the presence of each type and not for the order, so further records that the
    // conversion adds do no harm.
    for (DWORD tip : {EMR_HEADER, EMR_CREATEPEN, EMR_MOVETOEX, EMR_LINETO, EMR_POLYLINE16, EMR_POLYGON16,
                      EMR_RECTANGLE, EMR_EXTTEXTOUTW, EMR_EOF})
        EXPECT_NE(std::find(tipovi.begin(), tipovi.end(), tip), tipovi.end()) << tip;

    // The enhanced metafile of a file, as it is.
    SetUp();
    ASSERT_TRUE(CReportUtil::CopyPictureFileToClipboard(Fajl("slika.emf", emf)));
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(emf, Slika((HENHMETAFILE)GetClipboardData(CF_ENHMETAFILE)));
    CloseClipboard();
}

// Each file breaks one rule, and a refusal must also leave the clipboard alone, so a metafile has
// to be converted in full before the clipboard is emptied.
TEST_F(ReportUtilPictures, DamagedAndUnknownMetafilesAreRefused)
{
    std::string kratak = Wmf({{META_LINETO, {5, 5}}});
    // Cuts the function word off the closing record, whose size of 3 words then reaches 2 bytes
    // past the end of the file.
    kratak.resize(kratak.size() - 2);
    std::string predugacak = Wmf({{META_LINETO, {5, 5}}});
    // Byte 18 is the first behind the header, the low byte of the first record's size, which was
    // 5.
    predugacak[18] = 50; // the record claims 50 words
    std::string bezKraja = Wmf({{META_LINETO, {5, 5}}});
    // The closing record is 6 bytes long, so this removes exactly that and leaves the line record
    // whole.
    bezKraja.resize(bezKraja.size() - 6);
    std::string emf(100, '\0');
    struct
    {
        const char* what;
        std::string ime, bajtovi;
    } cases[] = {
        {"an arc", "a.wmf", Wmf({{0x0817, {0, 0, 10, 10, 0, 0, 10, 10}}})},
        {"a bitmap record", "a.wmf", Wmf({{0x0B41, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}})},
        {"a record short of its end", "a.wmf", kratak},
        {"a record larger than the file", "a.wmf", predugacak},
        {"no end record", "a.wmf", bezKraja},
        {"a polygon of more points than it holds", "a.wmf", Wmf({{META_POLYGON, {30, 1, 1}}})},
        {"an object past the table", "a.wmf", Wmf({{META_SELECTOBJECT, {9}}})},
        {"more objects than the table", "a.wmf",
         Wmf({{META_CREATEBRUSHINDIRECT, {0, 0, 0, 0}}, {META_CREATEBRUSHINDIRECT, {0, 0, 0, 0}}}, 1)},
        {"no header", "a.wmf", std::string(40, '\x01')},
        {"an image that is no enhanced metafile", "a.emf", emf},
    };
    for (const auto& c : cases)
    {
        SetUp();
        EXPECT_FALSE(CReportUtil::CopyPictureFileToClipboard(Fajl(c.ime, c.bajtovi))) << c.what;
        Netaknut();
    }
}

TEST_F(ReportUtilPictures, ABusyClipboardIsLeftAsItWasAndNothingLeaks)
{
    const CString bmp = Fajl("a.bmp", SBmp{}.Bajtovi());
    const CString wmf = Fajl("a.wmf", Wmf({{META_LINETO, {5, 5}}}));
    const size_t blokova = os::GlobalBlockCount();
    // The test holds the clipboard open itself, so the attempts to open it in the two calls fail.
    // It has to be closed before Netaknut, which opens it again.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(CReportUtil::CopyPictureFileToClipboard(bmp));
    EXPECT_FALSE(CReportUtil::CopyPictureFileToClipboard(wmf));
    CloseClipboard();
    Netaknut();
    // The same number of blocks as before shows that whatever the two calls allocated was freed on
    // the failing path, where no clipboard takes it over.
    EXPECT_EQ(blokova, os::GlobalBlockCount());
}

TEST_F(ReportUtilRichEdit, PastedPicturesAndTextsComeIn)
{
    // A callback that passes the question on to CReportUtil::QueryAcceptData, as a host of the
    // control would, and counts how often it is asked. The reference counts are constants because
    // the object lives on the stack.
    struct SPrihvata : IRichEditOleCallback
    {
        HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
        ULONG AddRef() override { return 1; }
        ULONG Release() override { return 1; }
        HRESULT GetNewStorage(void**) override { return E_NOTIMPL; }
        HRESULT GetInPlaceContext(void**, void**, void*) override { return E_NOTIMPL; }
        HRESULT ShowContainerUI(BOOL) override { return E_NOTIMPL; }
        HRESULT QueryInsertObject(void*, void*, LONG) override { return S_OK; }
        HRESULT DeleteObject(void*) override { return S_OK; }
        HRESULT QueryAcceptData(IDataObject* data, CLIPFORMAT* format, DWORD reco, BOOL really,
                                HGLOBAL metafile) override
        {
            ++pitanja;
            return CReportUtil::QueryAcceptData(data, format, reco, really, metafile);
        }
        HRESULT ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
        HRESULT GetClipboardData(CHARRANGE*, DWORD, void**) override { return E_NOTIMPL; }
        HRESULT GetDragDropEffect(BOOL, DWORD, DWORD*) override { return S_OK; }
        HRESULT GetContextMenu(WORD, void*, CHARRANGE*, void**) override { return E_NOTIMPL; }
        int pitanja = 0;
    } prihvata;
    m_edit.SetOLECallback(&prihvata);
    Unesi("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard ab\\par}");
    CScratchFolder folder;
    const std::filesystem::path bmp = folder.Path() / "p.bmp";
    const std::string bajtovi = SBmp{}.Bajtovi();
    std::ofstream(bmp, std::ios::binary).write(bajtovi.data(), (std::streamsize)bajtovi.size());
    ASSERT_TRUE(CReportUtil::CopyPictureFileToClipboard(CString(bmp.c_str())));
    EXPECT_TRUE(m_edit.CanPaste());
    m_edit.SetSel(1, 1);
    m_edit.Paste();
    // CanPaste and Paste together bring a single question.
    EXPECT_EQ(1, prihvata.pitanja);
    // The picture stands in the text as one object character, U+FFFC, at the caret between "a" and
    // "b".
    EXPECT_EQ(std::wstring(L"a\uFFFCb\r"), Tekst());
    // The size in the RTF, 2 by 2, is that of the default SBmp.
    EXPECT_NE(Iznesi().find("{\\pict\\dibitmap0\\picw2\\pich2"), std::string::npos);

    // A DIB that is not sound pastes nothing.
    IsprazniClipboard();
    // Bytes of 5 throughout give a header size of 0x05050505, far more than the block holds.
    Stavi(CF_DIB, std::string(60, '\x05'));
    m_edit.Paste();
    EXPECT_EQ(std::wstring(L"a\uFFFCb\r"), Tekst());

    // A text the callback refuses (Unicode text is not among its formats) neither.
    IsprazniClipboard();
    // The length is given because the text has zero bytes in it, and a plain C string would end at
    // the first.
    Stavi(CF_UNICODETEXT, std::string("x\0y\0", 4));
    m_edit.Paste();
    EXPECT_EQ(std::wstring(L"a\uFFFCb\r"), Tekst());

    // RTF comes in with its formats, at the caret.
    IsprazniClipboard();
    Stavi(RegisterClipboardFormatW(L"Rich Text Format"), "{\\rtf1\\ansi{\\b Z}}");
    m_edit.SetSel(0, 0);
    m_edit.Paste();
    EXPECT_EQ(std::wstring(L"Za\uFFFCb\r"), Tekst());
    m_edit.SetSel(0, 1);
    EXPECT_EQ(1, CReportUtil::GetCharEffectBtnState(Znak(), CFM_BOLD, CFE_BOLD));
    // The callback is a local while the control lives on until TearDown, so it must be detached
    // before the test returns.
    m_edit.SetOLECallback(nullptr);
}

// The queued answers are used up in order, so the first call gets yes and the second no. The log
// is cleared after the translator has spoken, which leaves exactly the two boxes of these calls in
// it.
TEST(ReportUtilQuestions, QueryDeleteIsAPlainYesNoBox)
{
    // A translator not set up in this process tells so once, in a box of its own: let it do so
    // before the answers are queued.
    gPyLang.Do(L"Upozorenje");
    os::ClearMessageBoxLog();
    os::ClearMessageBoxAnswers();
    os::PushMessageBoxAnswer(IDYES);
    os::PushMessageBoxAnswer(IDNO);
    EXPECT_TRUE(CReportUtil::QueryDelete());
    EXPECT_FALSE(CReportUtil::QueryDelete());
    ASSERT_EQ(2u, os::MessageBoxLog().size());
    const os::SMessageBoxRecord& box = os::MessageBoxLog()[0];
    EXPECT_EQ(L"Promena dimenzija celije ce rezultovati gubitkom nekih celija. Da li zelite da nastavite?",
              box.text);
    EXPECT_EQ(L"Upozorenje", box.caption);
    EXPECT_EQ(MB_YESNO | MB_ICONEXCLAMATION, box.type);
}

// The directory belongs to the whole process, so the test puts the old one back for those that run
// after it.
TEST(ReportUtilQuestions, CurrentDirectoryIsTheProcesses)
{
    CScratchFolder folder;
    const CString prije = CReportUtil::GetCurrentDirectoryW();
    ASSERT_TRUE(SetCurrentDirectoryW(CString(folder.Path().c_str())));
    // The canonical form resolves links in the folder's path, so that both sides spell the same
    // directory alike.
    EXPECT_EQ(std::filesystem::canonical(folder.Path()).wstring(),
              std::wstring(CReportUtil::GetCurrentDirectoryW()));
    SetCurrentDirectoryW(prije);
    EXPECT_EQ(std::wstring(prije), std::wstring(CReportUtil::GetCurrentDirectoryW()));
}
} // namespace
} // namespace ReportUtilTests
