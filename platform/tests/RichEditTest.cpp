/*
 * Checks the RTF reader and writer on strings, and a rich edit control on what it streams, edits,
 * undoes, copies and draws. Bytes pass in and out of the control through two stream callbacks
 * whose cookie holds them, and the RTF it gives is often judged by reading it back with the
 * reader. Line ends have two spellings here: the reader gives \r\n, the control a single \r, so
 * positions in the two texts differ after the first paragraph. Drawing is checked by pixels, with
 * the rectangles given in twips.
 */
#include "os/Clipboard.h"
#include "os/CodePage.h"
#include "testkit/UiFixture.h"
#include "gfx/CDC.h"
#include "gfx/Image.h"
#include "ui/CRichEditCtrl.h"
#include "ui/RtfText.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace RichEditTests
{
namespace
{
// The cookie of both callbacks: Daje reads from bajtovi at pozicija, Uzima appends to bajtovi and
// leaves pozicija alone.
struct SKolac
{
    std::string bajtovi;
    size_t pozicija = 0;
    // The largest piece the callback takes or gives at once; 0 any.
    LONG komad = 0;
    // Nonzero makes either callback return it at once, before a byte is moved or the count is
    // written.
    DWORD greska = 0;
};

DWORD CALLBACK Daje(DWORD_PTR cookie, LPBYTE buffer, LONG cb, LONG* n)
{
    SKolac& k = *(SKolac*)cookie;
    if (k.greska) return k.greska;
    // Once the bytes run out m is 0, and a callback that succeeds with a count of zero is what
    // ends a stream going in.
    LONG m = (LONG)std::min<size_t>(cb, k.bajtovi.size() - k.pozicija);
    if (k.komad) m = std::min(m, k.komad);
    std::copy_n(k.bajtovi.data() + k.pozicija, m, buffer);
    k.pozicija += m;
    *n = m;
    return 0;
}

DWORD CALLBACK Uzima(DWORD_PTR cookie, LPBYTE buffer, LONG cb, LONG* n)
{
    SKolac& k = *(SKolac*)cookie;
    if (k.greska) return k.greska;
    // Taking less than offered is allowed, so the control has to offer the rest again. With komad
    // 5, an offer of 14 bytes is taken as 5, 5 and 4.
    const LONG m = k.komad ? std::min(cb, k.komad) : cb;
    k.bajtovi.append((const char*)buffer, m);
    *n = m;
    return 0;
}

// Gives each test a fresh control inside a hidden popup parent. The parent has to exist before
// Create and is destroyed after the control.
class RichEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_roditelj =
            CreateWindowExW(0, L"#32770", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(m_ctrl.Create(WS_CHILD, CRect(0, 0, 200, 100), CWnd::FromHandle(m_roditelj), 100));
    }
    void TearDown() override
    {
        m_ctrl.DestroyWindow();
        DestroyWindow(m_roditelj);
    }

    long Unesi(int format, const std::string& bajtovi, LONG komad = 0)
    {
        // The cookie points at this local, which is enough because StreamIn has called back for
        // the last time when it returns.
        SKolac k{bajtovi, 0, komad};
        // The error field starts at 7, so the check for 0 below proves that the control resets it
        // and does not just leave it alone.
        EDITSTREAM es{(DWORD_PTR)&k, 7, Daje};
        const long n = m_ctrl.StreamIn(format, es);
        EXPECT_EQ(0u, es.dwError);
        return n;
    }
    std::string Iznesi(int format, LONG komad = 0)
    {
        SKolac k{"", 0, komad};
        EDITSTREAM es{(DWORD_PTR)&k, 7, Uzima};
        m_ctrl.StreamOut(format, es);
        EXPECT_EQ(0u, es.dwError);
        return k.bajtovi;
    }
    std::wstring Tekst() const
    {
        CString t;
        m_ctrl.GetWindowText(t);
        return (const wchar_t*)t;
    }

    HWND m_roditelj = nullptr;
    CRichEditCtrl m_ctrl;
};

// The bytes of UTF-16 text with the low byte first, as SF_TEXT with SF_UNICODE streams them:
// U+0161 becomes 61 01.
std::string Le(const std::u16string& t)
{
    std::string b;
    for (char16_t u : t)
    {
        b += (char)(u & 0xFF);
        b += (char)(u >> 8);
    }
    return b;
}
} // namespace

TEST(RtfTextTest, PlainTextOfDocuments)
{
    struct
    {
        const char* opis;
        std::string rtf;
        std::wstring tekst;
    } const slucajevi[] = {
        {"empty cell of a header",
         "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang3098{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n"
         "\\viewkind4\\uc1\\pard\\f0\\fs20\\par\n}\n ",
         L"\r\n"},
        {"words, symbols and escapes", "{\\rtf1 a\\{b\\}c\\\\d\\tab e\\~f\\line g}",
         L"a{b}c\\d\te\u00A0f\r\ng"},
        {"hex bytes in the document code page", "{\\rtf1\\ansi\\ansicpg1250 \\'9ea\\'e8}", L"\u017Ea\u010D"},
        {"hex bytes in the font's character set",
         "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Arial;}}\\f1 \\'c0\\f0 \\'c0}",
         L"\u0410\u00C0"},
        {"system code page without ansicpg", "{\\rtf1 \\'e9}", L"\u00E9"},
        {"unicode with one fallback", "{\\rtf1\\uc1 \\u268?x\\u-3913?}", L"\u010Cx\uF0B7"},
        {"unicode with two fallbacks, hex counted", "{\\rtf1\\uc2 \\u353\\'9a\\'9ay}", L"\u0161y"},
        {"fallback count ends at a group", "{\\rtf1\\uc3 \\u65{B}C}", L"ABC"},
        {"surrogate pair", "{\\rtf1\\uc0 \\u-10179\\u-8704}", L"\U0001F600"},
        {"destinations and ignorable groups",
         "{\\rtf1{\\colortbl;\\red0;}{\\stylesheet{x}}{\\info{\\title t}}{\\*\\generator g;}{\\pict\\bin3 "
         "a}b}c}",
         L"c"},
        {"binary data is skipped", "{\\rtf1 a\\bin4 {}\\xb}", L"ab"},
        {"unbalanced and damaged", "}}{\\rtf1 x\\'4", L"x\u0004"},
        {"a word without its end", "{\\rtf1 a\\par", L"a\r\n"},
        {"quotes and dashes", "{\\rtf1\\lquote\\rquote\\ldblquote\\rdblquote\\emdash\\endash\\bullet}",
         L"\u2018\u2019\u201C\u201D\u2014\u2013\u2022"},
        {"table cells and rows", "{\\rtf1\\trowd a\\cell b\\cell\\row}", L"a\tb\t\r\n"},
        {"raw line ends are no text", "{\\rtf1 a\r\nb\\\r\nc}", L"ab\r\nc"},
    };
    // The 1252 is the fallback for a document that names no code page, which is how \'e9 alone
    // becomes U+00E9. Where \ansicpg1250 is given it wins, and a font's own character set wins
    // over both: \'c0 is U+0410 in the font with fcharset204 and U+00C0 in the other.
    for (const auto& s : slucajevi)
        EXPECT_EQ(s.tekst, ui::RtfPlainText(s.rtf, 1252)) << s.opis;
}

TEST(RtfTextTest, DeepNestingAndLongNumbersAreRead)
{
    // A reader that called itself for each group would need 100000 nested calls here and could run
    // out of stack. The groups are left open on purpose of the input, so the text must also come
    // out without their ends.
    std::string rtf = "{\\rtf1 ";
    for (int i = 0; i < 100000; ++i)
        rtf += '{';
    rtf += "deep\\u99999999999999";
    EXPECT_EQ(L"deep", ui::RtfPlainText(rtf, 1252).substr(0, 4));
}

TEST(RtfTextTest, TextMadeIntoRtfReadsBack)
{
    const std::wstring tekst = L"Prvi {red}\\ \u0161\u0107\r\ndrugi\t\u0416 \U0001F600";
    const std::string rtf = ui::RtfFromText(tekst, 1250);
    EXPECT_EQ(0u, rtf.find("{\\rtf1\\ansi\\ansicpg1250"));
    EXPECT_NE(std::string::npos, rtf.find("\\'9a\\'e6"));
    EXPECT_NE(std::string::npos, rtf.find("\\u1046?"));
    // Reading with 1252 still gives the same text because the header written above names 1250.
    // Braces, the backslash, the tab and the line end must survive too.
    EXPECT_EQ(tekst, ui::RtfPlainText(rtf, 1252));
}

TEST_F(RichEditTest, RtfStreamsBackByteForByte)
{
    // Bytes a reader would change: line ends, a trailing blank, an 8-bit byte.
    const std::string rtf = "{\\rtf1\\ansi\\ansicpg1250 Ka\\'9ea \xe8\n\\par\n}\r\n ";
    for (LONG komad : {0, 1, 5})
    {
        SCOPED_TRACE(komad);
        EXPECT_EQ((long)rtf.size(), Unesi(SF_RTF | SF_UNICODE, rtf, komad));
        EXPECT_EQ(rtf, Iznesi(SF_RTF | SF_UNICODE, komad));
        EXPECT_EQ(L"Ka\u017Ea \u010D\r", Tekst());
        // Seven characters make 14 bytes, so pieces of 1 and 5 bytes cut through the middle of a
        // character. The stream must go on from the exact byte and not from the next whole
        // character.
        EXPECT_EQ(Le(u"Ka\u017Ea \u010D\r"), Iznesi(SF_TEXT | SF_UNICODE, komad));
    }
    // A document larger than one piece of the stream.
    std::string velik = "{\\rtf1 ";
    velik.append(10000, 'x');
    velik += "}";
    Unesi(SF_RTF, velik);
    EXPECT_EQ(velik, Iznesi(SF_RTF));
    EXPECT_EQ(10000, m_ctrl.GetWindowTextLength());
}

TEST_F(RichEditTest, PlainTextReplacesTheDocument)
{
    Unesi(SF_RTF, "{\\rtf1 staro}");
    // Six bytes are three characters and the seventh is half of one, which is dropped. The count
    // returned for text is in characters, while for RTF it is in bytes.
    EXPECT_EQ(3, Unesi(SF_TEXT | SF_UNICODE, Le(u"a\u0161b") + "x"));
    EXPECT_EQ(L"a\u0161b", Tekst());
    // The earlier RTF must be gone as well: if the control still held its bytes, this would give
    // back the old document.
    EXPECT_EQ(L"a\u0161b", ui::RtfPlainText(Iznesi(SF_RTF), 1252));
    EXPECT_EQ(Le(u"a\u0161b"), Iznesi(SF_TEXT | SF_UNICODE));
    // Without SF_UNICODE the text is in the system code page.
    Unesi(SF_TEXT, "\xe9t\xe9");
    EXPECT_EQ(L"\u00E9t\u00E9", Tekst());
    EXPECT_EQ("\xe9t\xe9", Iznesi(SF_TEXT));
    m_ctrl.SetWindowText(L"novo");
    EXPECT_EQ(L"novo", ui::RtfPlainText(Iznesi(SF_RTF), 1252));
}

TEST_F(RichEditTest, ACallbackErrorStopsTheStream)
{
    // The document loaded here must outlive the failed load, so the control may not clear its
    // content before the callback has delivered.
    Unesi(SF_RTF, "{\\rtf1 zadrzano}");
    SKolac k{"{\\rtf1 novo}", 0, 0, 5};
    EDITSTREAM es{(DWORD_PTR)&k, 0, Daje};
    m_ctrl.StreamIn(SF_RTF, es);
    EXPECT_EQ(5u, es.dwError);
    EXPECT_EQ(L"zadrzano", Tekst());
    // Going out, the callback's own code is handed on in the same way, and its buffer stays empty
    // because it refused before taking a byte.
    SKolac van{"", 0, 0, 9};
    EDITSTREAM izlaz{(DWORD_PTR)&van, 0, Uzima};
    m_ctrl.StreamOut(SF_RTF, izlaz);
    EXPECT_EQ(9u, izlaz.dwError);
    EXPECT_EQ("", van.bajtovi);
    // A stream without a callback does nothing.
    EDITSTREAM prazan{0, 0, nullptr};
    EXPECT_EQ(0, m_ctrl.StreamIn(SF_RTF, prazan));
}

TEST(RtfTextTest, FormattingOfEachCharacter)
{
    // The colour table opens with an empty entry, so \cf1 is the red one. A closing brace restores
    // the format from before its group, which is why c is not bold and d is neither italic nor
    // underlined. The group nested in the second font's entry must not become part of the face
    // name.
    const std::string rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}{\\f1{\\*\\panose 0}Times New Roman;}}"
        "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}"
        "\\pard\\qc\\f1\\fs20 a{\\b b\\i0}{\\i\\ul c}\\cf1 d\\cf2\\plain e\\par\\pard f}";
    const ui::SRtfDocument d = ui::RtfFormattedText(rtf, 1252);
    ASSERT_EQ(L"abcde\r\nf", d.text);
    // There is one format for each character, the two of the line end included. In abcde\r\nf the
    // f therefore stands at index 7, the last row of the table.
    ASSERT_EQ(d.text.size(), d.formats.size());
    struct
    {
        size_t i;
        std::wstring face;
        int halfPoints;
        bool bold, italic, underline;
        COLORREF colour;
        int align;
    } const slucajevi[] = {
        {0, L"Times New Roman", 20, false, false, false, 0, 1},
        {1, L"Times New Roman", 20, true, false, false, 0, 1},
        {2, L"Times New Roman", 20, false, true, true, 0, 1},
        {3, L"Times New Roman", 20, false, false, false, RGB(255, 0, 0), 1},
        // \\plain: the defaults, the paragraph's alignment stays.
        {4, L"Arial", 24, false, false, false, 0, 1},
        // \\pard: left again.
        {7, L"Arial", 24, false, false, false, 0, 0},
    };
    for (const auto& c : slucajevi)
    {
        const ui::SRtfFormat& f = d.formats[c.i];
        SCOPED_TRACE(c.i);
        EXPECT_EQ(c.face, f.face);
        EXPECT_EQ(c.halfPoints, f.halfPoints);
        EXPECT_EQ(c.bold, f.bold);
        EXPECT_EQ(c.italic, f.italic);
        EXPECT_EQ(c.underline, f.underline);
        EXPECT_EQ(c.colour, f.colour);
        EXPECT_EQ(c.align, f.align);
    }
    // Sizes beyond what RTF allows are its largest.
    EXPECT_EQ(3276, ui::RtfFormattedText("{\\rtf1\\fs3277 a\\fs2222222222 b}", 1252).formats[1].halfPoints);
    // 3277 is one above the limit. The 2222222222 used before it does not fit a signed 32-bit
    // number, so the limit has to hold for values that would overflow as well.
    EXPECT_EQ(3276, ui::RtfFormattedText("{\\rtf1\\fs3277 a}", 1252).formats[0].halfPoints);
}

TEST_F(RichEditTest, SelectionsAreReplacedInTheControlsOwnText)
{
    struct
    {
        const char* opis;
        CHARRANGE izbor;
        const wchar_t* umetak;
        const wchar_t* tekst;
        // Where the caret stands afterwards, as an empty selection behind the inserted text. It
        // counts converted line ends: x\r\ny\nz goes in as x\ry\rz, five characters, so from 0 the
        // caret moves to 5.
        LONG kursor;
    } const slucajevi[] = {
        {"the middle", {1, 3}, L"XYZ", L"aXYZd\re", 4},
        {"an empty selection inserts", {2, 2}, L"+", L"ab+cd\re", 3},
        {"cpMax -1 is the end", {3, -1}, L"!", L"abc!", 4},
        {"past the end is the end", {6, 99}, L"!", L"abcd\re!", 7},
        {"a negative start is the end", {-1, 0}, L"!", L"abcd\re!", 7},
        {"reversed", {3, 1}, L"", L"ad\re", 1},
        {"line ends become the control's", {0, 0}, L"x\r\ny\nz", L"x\ry\rzabcd\re", 5},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        // Loaded anew for each case, because the one before has changed the text. The control
        // holds abcd\re, six characters, so position 6 is the end.
        Unesi(SF_RTF, "{\\rtf1 abcd\\par e}");
        CHARRANGE izbor = c.izbor;
        m_ctrl.SetSel(izbor);
        m_ctrl.ReplaceSel(c.umetak);
        EXPECT_EQ(c.tekst, Tekst());
        CHARRANGE posle{};
        m_ctrl.GetSel(posle);
        EXPECT_EQ(c.kursor, posle.cpMin);
        EXPECT_EQ(c.kursor, posle.cpMax);
    }
}

TEST_F(RichEditTest, AnEditedDocumentKeepsItsFormattingInRtf)
{
    Unesi(SF_RTF,
          "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green128\\blue0;}\\pard\\qr\\f0\\fs30\\b\\cf1 "
          "Strana #p\\par kraj}");
    // In "Strana #p" the # is at 7 and the p at 8, so 7 to 9 selects both. Index 0 checks below
    // that the old text kept its format, 7 and 8 that the new digits took over that of the text
    // they replaced.
    m_ctrl.SetSel(7, 9);
    m_ctrl.ReplaceSel(L"12");
    const ui::SRtfDocument d = ui::RtfFormattedText(Iznesi(SF_RTF), 1252);
    // The edit makes the bytes first streamed in out of date, so the output must be written from
    // the changed text and formats.
    ASSERT_EQ(L"Strana 12\r\nkraj", d.text);
    for (size_t i : {0u, 7u, 8u})
    {
        EXPECT_TRUE(d.formats[i].bold) << i;
        EXPECT_EQ(30, d.formats[i].halfPoints) << i;
        EXPECT_EQ(RGB(0, 128, 0), d.formats[i].colour) << i;
        EXPECT_EQ(2, d.formats[i].align) << i;
    }
}

TEST_F(RichEditTest, TargetDeviceAndOleCallbackAreKept)
{
    EXPECT_TRUE(m_ctrl.SetTargetDevice(nullptr, 0));
    EXPECT_TRUE(m_ctrl.SetOLECallback(nullptr));
    // Without a range only the cache is cleared.
    EXPECT_EQ(0, m_ctrl.FormatRange(nullptr, FALSE));
}

// Rows of the image that hold dark pixels inside the box, as runs of rows [first, last).
static std::vector<std::pair<int, int>> RedoviMastila(const gfx::Image& slika, const RECT& okvir)
{
    // Dark rows 3, 4, 5 and 9 give {3, 6} and {9, 10}. A run grows while the next dark row equals
    // its end, so a blank row between two lines of text splits them.
    std::vector<std::pair<int, int>> redovi;
    for (int y = okvir.top; y < okvir.bottom; ++y)
    {
        bool mastilo = false;
        // One dark pixel settles a row, so the scan stops there. Dark means a green value under
        // 128, which leaves out the faint edges of smoothed letters.
        for (int x = okvir.left; x < okvir.right && !mastilo; ++x)
            mastilo = GetGValue(slika.At(x, y)) < 128;
        if (!mastilo) continue;
        if (!redovi.empty() && redovi.back().second == y)
            redovi.back().second = y + 1;
        else
            redovi.push_back({y, y + 1});
    }
    return redovi;
}

TEST_F(RichEditTest, FormatRangeWrapsWordsInsideTheRectangle)
{
    CDC dc;
    dc.Attach(gfx::CreateSurfaceDC(400, 200));
    dc.FillSolidRect(CRect(0, 0, 400, 200), RGB(255, 255, 255));
    const int dpi = dc.GetDeviceCaps(LOGPIXELSX);
    Unesi(SF_RTF, "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 jedan dva tri cetiri}");
    // Three quarters of an inch wide, from an inch in: the words break into lines.
    FORMATRANGE fr{
        dc.m_hDC, dc.m_hDC, {1440, 360, 1440 + 1440 * 3 / 4, 360 + 1440}, {0, 0, 5760, 2880}, {0, -1}};
    const long kraj = m_ctrl.FormatRange(&fr, TRUE);
    // FormatRange returns the position of the first character that did not fit, so the text length
    // means that everything was placed.
    EXPECT_EQ(m_ctrl.GetWindowTextLength(), kraj);
    const gfx::Image slika(dc.m_hDC);
    const RECT sve = slika.InkBox(RGB(255, 255, 255));
    const RECT okvir{dpi, dpi / 4, dpi + dpi * 3 / 4, dpi / 4 + dpi};
    EXPECT_GE(sve.left, okvir.left);
    EXPECT_LE(sve.right, okvir.right);
    EXPECT_GE(sve.top, okvir.top);
    EXPECT_LE(sve.bottom, okvir.bottom);
    EXPECT_GE(RedoviMastila(slika, sve).size(), 2u);
    // A rectangle one line high takes only the first line.
    dc.FillSolidRect(CRect(0, 0, 400, 200), RGB(255, 255, 255));
    // 300 twips are 15 points, enough for one line of the 10-point text but not for two. The
    // return value then falls inside the text, where a next page would begin.
    fr.rc.bottom = fr.rc.top + 300;
    const long prvi = m_ctrl.FormatRange(&fr, TRUE);
    EXPECT_GT(prvi, 0);
    EXPECT_LT(prvi, kraj);
    EXPECT_EQ(1u, RedoviMastila(gfx::Image(dc.m_hDC), RECT{0, 0, 400, 200}).size());
    // Measuring alone draws nothing.
    dc.FillSolidRect(CRect(0, 0, 400, 200), RGB(255, 255, 255));
    // Measuring must break at the same character as drawing did, or a caller that measures first
    // would print other pages than it counted.
    EXPECT_EQ(prvi, m_ctrl.FormatRange(&fr, FALSE));
    EXPECT_TRUE(RedoviMastila(gfx::Image(dc.m_hDC), RECT{0, 0, 400, 200}).empty());
}
} // namespace RichEditTests

namespace RichEditTests
{
TEST(RichEditEditingTest, TypingUndoClipboardAndChangeNotifications)
{
    uitest::Recorder roditelj;
    ASSERT_TRUE(roditelj.CreateEx(0, L"#32770", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
    CRichEditCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(WS_CHILD | ES_MULTILINE | ES_WANTRETURN, CRect(0, 0, 200, 100), &roditelj, 7));
    auto tekst = [&]
    {
        CString t;
        ctrl.GetWindowText(t);
        return std::wstring((const wchar_t*)t);
    };
    // Enter and Backspace go in as the characters \r and \b, the way WM_CHAR carries them.
    auto kucaj = [&](const std::wstring& t)
    {
        for (wchar_t c : t)
            ctrl.SendMessage(WM_CHAR, c, 1);
    };
    // WM_KEYDOWN does not carry the state of Ctrl, so it is set around the message. It is shared
    // state: left down, it would turn later keys into shortcuts.
    auto ctrlTaster = [&](int vk)
    {
        ui::SetKeyDown(VK_CONTROL, true);
        ctrl.SendMessage(WM_KEYDOWN, vk, 1);
        ui::SetKeyDown(VK_CONTROL, false);
    };

    // Without ENM_CHANGE the parent hears nothing.
    kucaj(L"ab");
    EXPECT_TRUE(roditelj.log.empty());
    EXPECT_EQ(L"ab", tekst());
    EXPECT_TRUE(ctrl.GetModify());
    // SetEventMask returns the mask it replaces, and 0 shows that a new control asks for no
    // notifications.
    EXPECT_EQ(0u, ctrl.SetEventMask(ENM_CHANGE));
    EXPECT_EQ((DWORD)ENM_CHANGE, ctrl.GetEventMask());

    // Streaming in drops the undo steps and the modified flag, and tells the parent.
    ctrl.SetWindowText(L"");
    roditelj.log.clear();
    // The text goes through x, x\r, x\ry, x\r, x and xz. The first undo therefore takes back the
    // z, and the second brings back the line end the last Backspace removed.
    kucaj(L"x\ry\b\bz");
    EXPECT_EQ(L"xz", tekst());
    EXPECT_EQ(6u, roditelj.log.size()) << "one notification a key";
    // 7 is the control's id from Create and 768 is 0x300, EN_CHANGE.
    EXPECT_EQ("7:768", roditelj.log.back());

    // Undo steps back a key at a time, through the message and Ctrl+Z.
    EXPECT_TRUE(ctrl.CanUndo());
    ctrl.Undo();
    EXPECT_EQ(L"x", tekst());
    ctrlTaster('Z');
    EXPECT_EQ(L"x\r", tekst());
    ctrl.SetSel(0, -1);
    ctrl.ReplaceSel(L"plain", FALSE);
    EXPECT_FALSE(ctrl.CanUndo()) << "a replacement that cannot be undone drops the steps";
    ctrl.SetSel(0, 5);
    ctrl.ReplaceSel(L"Proj", TRUE);
    ctrl.Undo();
    EXPECT_EQ(L"plain", tekst());

    // Cut and copy give RTF and text; an empty selection leaves the clipboard alone.
    ctrl.SetSel(1, 3);
    CHARFORMAT cf{};
    // The mask names the attributes to change, the effects give their values; without the mask bit
    // the bold flag would be ignored.
    cf.dwMask = CFM_BOLD;
    cf.dwEffects = CFE_BOLD;
    ctrl.SetSelectionCharFormat(cf);
    ctrl.Cut();
    EXPECT_EQ(L"pin", tekst());
    std::string izrezano;
    ASSERT_TRUE(os::GetClipboardText(izrezano));
    EXPECT_EQ("la", izrezano);
    ctrl.SetSel(2, 2);
    ctrl.Copy();
    ASSERT_TRUE(os::GetClipboardText(izrezano));
    EXPECT_EQ("la", izrezano);
    ctrl.Paste();
    EXPECT_EQ(L"pilan", tekst());
    CHARFORMAT procitan{};
    ctrl.SetSel(2, 4);
    ctrl.GetSelectionCharFormat(procitan);
    // On reading, the mask bit says that bold is the same over the whole selection and the effect
    // bit that it is on. The clipboard's plain text could not have carried it.
    EXPECT_TRUE((procitan.dwMask & CFM_BOLD) && (procitan.dwEffects & CFE_BOLD)) << "pasted as RTF";
    ctrl.Undo();
    EXPECT_EQ(L"pin", tekst());

    // A read-only control takes no keys.
    ctrl.ModifyStyle(0, ES_READONLY);
    kucaj(L"q");
    // Undo changes the text too, so a read-only control must refuse it although steps are still
    // there.
    ctrlTaster('Z');
    EXPECT_EQ(L"pin", tekst());

    // The options are kept.
    ctrl.SetOptions(ECOOP_OR, ECO_SAVESEL | ECO_NOHIDESEL);
    EXPECT_EQ((UINT)(ECO_SAVESEL | ECO_NOHIDESEL), ctrl.GetOptions());
    // AND keeps the options present in both sets, so ECO_NOHIDESEL goes and ECO_SAVESEL stays.
    ctrl.SetOptions(ECOOP_AND, ECO_SAVESEL);
    EXPECT_EQ((UINT)ECO_SAVESEL, ctrl.GetOptions());
    ctrl.DestroyWindow();
    roditelj.DestroyWindow();
}
} // namespace RichEditTests

namespace RichEditTests
{
TEST(RtfTextTest, PicturesReadBackFromTheirGroups)
{
    // A 2 x 1 bitmap of 24 bits: red, then blue.
    std::string dib(40, '\0');
    const int32_t w = 2, h = 1, velicina = 40;
    const int16_t ravni = 1, bitova = 24;
    // The fields of a 40-byte BITMAPINFOHEADER at their offsets: size at 0, width at 4, height at
    // 8, planes at 12, bits per pixel at 14. The rest stays zero, which means no compression and
    // no palette.
    std::memcpy(&dib[0], &velicina, 4);
    std::memcpy(&dib[4], &w, 4);
    std::memcpy(&dib[8], &h, 4);
    std::memcpy(&dib[12], &ravni, 2);
    std::memcpy(&dib[14], &bitova, 2);
    // Pixels are stored blue, green, red, and two of them take 6 bytes, padded to 8 because rows
    // end on a multiple of four. The length is passed because the string would otherwise end at
    // its first zero byte.
    dib += std::string("\x00\x00\xff\xff\x00\x00\x00\x00", 8);
    auto slika = std::make_shared<ui::SRtfPicture>();
    slika->bytes = dib;
    slika->width = 2;
    slika->height = 1;
    ui::SRtfFormat f;
    f.face = L"Arial";
    ui::SRtfFormat sf = f;
    sf.picture = slika;
    // A picture takes one character in the text, U+FFFC, and hangs on the format at the same
    // index.
    const std::string rtf = ui::RtfFromDocument(ui::SRtfDocument{L"a\uFFFCb", {f, sf, f}}, 1252);

    const ui::SRtfDocument d = ui::RtfFormattedText(rtf, 1252);
    ASSERT_EQ(L"a\uFFFCb", d.text);
    ASSERT_TRUE(d.formats[1].picture);
    EXPECT_EQ(dib, d.formats[1].picture->bytes);
    EXPECT_EQ(2, d.formats[1].picture->width);
    EXPECT_FALSE(d.formats[0].picture);
    EXPECT_EQ(L"ab", ui::RtfPlainText(rtf, 1252)) << "plain text has no pictures";

    // Data that is not sound, a kind not kept, or a picture in a skipped group give nothing.
    for (const char* dokument : {"{\\rtf1 a{\\pict\\dibitmap0\\picw2\\pich1 28000000ff}b}",
                                 "{\\rtf1 a{\\pict\\pngblip\\picw2\\pich1 89504e47}b}",
                                 "{\\rtf1 a{\\pict\\emfblip\\picw2\\pich1 0100000004}b}",
                                 "{\\rtf1 a{\\*\\shppict{\\pict\\dibitmap0 00}}b}"})
    {
        SCOPED_TRACE(dokument);
        // A rejected picture must leave no U+FFFC behind either, as that would be a character
        // without a picture. The first one claims a 40-byte header but has 5 bytes of data.
        EXPECT_EQ(L"ab", ui::RtfFormattedText(dokument, 1252).text);
    }
}

TEST_F(RichEditTest, AStreamedPictureIsDrawnOnTheLine)
{
    // A 4 x 2 red bitmap (24 bits, rows of 12 bytes).
    std::string dib(40, '\0');
    const int32_t w = 4, h = 2, velicina = 40;
    const int16_t ravni = 1, bitova = 24;
    std::memcpy(&dib[0], &velicina, 4);
    std::memcpy(&dib[4], &w, 4);
    std::memcpy(&dib[8], &h, 4);
    std::memcpy(&dib[12], &ravni, 2);
    std::memcpy(&dib[14], &bitova, 2);
    for (int i = 0; i < 8; ++i)
        dib += std::string("\x00\x00\xff", 3);
    auto slika = std::make_shared<ui::SRtfPicture>();
    slika->bytes = dib;
    slika->width = 4;
    slika->height = 2;
    ui::SRtfFormat f;
    f.face = L"Arial";
    f.picture = slika;
    const std::string rtf = ui::RtfFromDocument(ui::SRtfDocument{L"\uFFFC", {f}}, 1252);
    Unesi(SF_RTF, rtf);
    EXPECT_EQ(rtf, Iznesi(SF_RTF)) << "the picture streams back as it came";

    CDC dc;
    dc.Attach(gfx::CreateSurfaceDC(200, 100));
    dc.FillSolidRect(CRect(0, 0, 200, 100), RGB(255, 255, 255));
    FORMATRANGE fr{dc.m_hDC, dc.m_hDC, {0, 0, 2880, 1440}, {0, 0, 2880, 1440}, {0, -1}};
    // The picture is the only character, so an end of 1 means that it fitted on the line.
    EXPECT_EQ(1, m_ctrl.FormatRange(&fr, TRUE));
    const gfx::Image slikaDC(dc.m_hDC);
    const RECT mastilo = slikaDC.InkBox(RGB(255, 255, 255));
    const int dpi = dc.GetDeviceCaps(LOGPIXELSX);
    EXPECT_EQ(0, mastilo.left);
    // A bitmap pixel counts as 1/96 inch: 4 pixels are 4 wide at 96 dpi and 5 at 120. The
    // tolerance of 1 is for rounding.
    EXPECT_NEAR(4.0 * dpi / 96, mastilo.right - mastilo.left, 1);
    EXPECT_EQ(RGB(255, 0, 0), slikaDC.At(mastilo.left, mastilo.top) & 0xFFFFFF);
}

// Text typed over a picture or beside it is text: the streamed document keeps no picture for it.
TEST_F(RichEditTest, TextPutInPlaceOfAPictureIsText)
{
    const std::string slika = "{\\pict\\dibitmap0\\picw1\\pich1 2800000001000000010000000100180000000000"
                              "0000000000000000000000000000000000000000ff000000}";
    // In the first case the picture itself is replaced, in the second the caret stands right
    // behind it. Both times the new character sits where it could inherit a format that holds the
    // picture.
    struct
    {
        CHARRANGE izbor;
        std::wstring tekst;
    } const slucajevi[] = {{{0, 1}, L"#x"}, {{1, 1}, L"\uFFFC#x"}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.izbor.cpMin);
        Unesi(SF_RTF, "{\\rtf1 " + slika + "x}");
        ASSERT_EQ(L"\uFFFCx", Tekst());
        CHARRANGE izbor = c.izbor;
        m_ctrl.SetSel(izbor);
        m_ctrl.ReplaceSel(L"#");
        EXPECT_EQ(c.tekst, Tekst());
        // The control's text alone would look right even if # had inherited the picture. The error
        // would show in the RTF, where # would be written as a picture and read back as U+FFFC.
        EXPECT_EQ(c.tekst, ui::RtfFormattedText(Iznesi(SF_RTF), 1252).text);
    }
}
} // namespace RichEditTests
