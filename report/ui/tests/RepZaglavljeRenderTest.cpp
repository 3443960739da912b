/*
 * Draws report headers onto an in-memory surface and judges them by the pixels and by the text
 * left in the rich edit control. A test builds a tree of cells and splits, passes it through its
 * stored form into a header, and renders it with a context made from a device context, a control
 * and report settings. The surface starts grey, so white shows where the header painted and dark
 * pixels show text. Field codes are also tested without drawing, by replacing them directly in the
 * control. Tests of the window check, the code list and the render thread follow without the
 * fixture.
 */
#include "report/ui/RepZaglavljeRender.h"
#include "testkit/LoadedFiler.h"
#include "coresvc/Translator.h"
#include "gfx/CDC.h"
#include "gfx/Gdi.h"
#include "gfx/Image.h"
#include "host/DbDatabase.h"
#include "host/DrawingFileName.h"
#include "host/HostAppServices.h"
#include "settings/RepZaglavlje.h"
#include "settings/RepZaglavljeNodeRichText.h"
#include "settings/RepZaglavljeNodeSplit.h"
#include "settings/ReportSettings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace RepZaglavljeRenderTests
{
namespace
{
using CCell = CRepZaglavljeNodeRichText;
using CSplit = CRepZaglavljeNodeSplit;

// White is what a drawn cell or split leaves behind its text. The surface is filled with grey
// first, and 128 lies above the limit of 100 in Mastilo, so untouched background counts neither as
// painted nor as text.
constexpr COLORREF kBela = 0xFFFFFF;
constexpr COLORREF kSiva = RGB(128, 128, 128);

// Makes a cell from RTF text, stored without the terminating zero. An empty string gives an array
// of size 0 and the copy is skipped. The caller owns the cell until Podela or Postavi takes it.
CCell* Celija(const char* rtf, unsigned maska = 0)
{
    auto* c = new CCell;
    c->SetBorderMask(maska);
    CByteArray b;
    b.SetSize((int)std::strlen(rtf));
    if (*rtf) std::memcpy(b.GetData(), rtf, std::strlen(rtf));
    c->SetRichText(b);
    return c;
}

// The split takes over both nodes. With udeo 0.5 and vertikalna true, a header 200 pixels wide
// drawn at x = 10 has the first node in 10 to 110 and the second in 110 to 210.
CSplit* Podela(double udeo, bool vertikalna, CRepZaglavljeNode* prvi, CRepZaglavljeNode* drugi)
{
    auto* s = new CSplit(udeo, vertikalna);
    s->SetSubNode1(prvi);
    s->SetSubNode2(drugi);
    return s;
}

// The header holding the tree (which it takes), as a stored header is read.
void Postavi(CRepZaglavlje& z, CRepZaglavljeNode* koren)
{
    // The tree goes through bytes instead of being hung into the header directly: a four-byte
    // version number, then the nodes. FromFiler needs them in this order.
    CFiler pisac;
    pisac.open(AFiler::omWrite);
    const int32_t verzija = 1;
    pisac.write(&verzija, 4, 1);
    ASSERT_TRUE(CRepZaglavljeNode::NodeToFiler(pisac, koren));
    pisac.close();
    // After writing, the end position is the number of bytes written, so the string gets exactly
    // the size that the read below fills.
    std::string b(pisac.GetEOF(), '\0');
    pisac.open(AFiler::omRead);
    pisac.read(b.data(), 1, pisac.GetEOF());
    pisac.close();
    // The bytes now hold all that is needed, and the header builds its own nodes from them. The
    // caller must not use koren after this call.
    delete koren;
    CLoadedFiler citac;
    citac.Load(b);
    citac.open(AFiler::omRead);
    ASSERT_TRUE(z.FromFiler(citac));
    citac.close();
}

// A header without any cell.
class CPraznoZaglavlje : public CRepZaglavlje
{
public:
    // The base constructor has already run here, so the root is removed from a finished header.
    CPraznoZaglavlje() { DeleteRootNode(); }
};

// Dark pixels: text.
bool Mastilo(COLORREF c)
{
    // Blue is left out of the test. Red border lines (255, 0, 0), the grey background and white
    // all fail it, so in these colours only text and dark lines count.
    return GetGValue(c) < 100 && GetRValue(c) < 100;
}

// The box of the dark pixels inside the rectangle (empty when none), and the runs of rows that
// hold them.
RECT MastiloU(const gfx::Image& slika, const RECT& r, std::vector<std::pair<int, int>>* redovi = nullptr)
{
    // The box starts inside out, so that the first dark pixel sets all four sides through min and
    // max. Right and bottom are one past the last dark pixel.
    RECT box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int y = r.top; y < r.bottom; ++y)
    {
        bool red = false;
        for (int x = r.left; x < r.right; ++x)
            if (Mastilo(slika.At(x, y)))
            {
                red = true;
                box = RECT{std::min(box.left, (LONG)x), std::min(box.top, (LONG)y),
                           std::max(box.right, (LONG)x + 1), std::max(box.bottom, (LONG)y + 1)};
            }
        if (red && redovi)
        {
            // A dark row that touches the last run extends it, otherwise it opens a new one. Dark
            // rows 5, 6 and 9 give the runs 5 to 7 and 9 to 10, so lines of text with a blank row
            // between them are counted separately.
            if (!redovi->empty() && redovi->back().second == y)
                redovi->back().second = y + 1;
            else
                redovi->push_back({y, y + 1});
        }
    }
    // An untouched left side means that no dark pixel was found. The callers compare with the zero
    // rectangle or test right > 0.
    return box.left == INT32_MAX ? RECT{0, 0, 0, 0} : box;
}

// A control whose document streams in as the control would, except that documents holding
// "NE_UCITAVA" do not load (the stream fails), and whose plain text may come out with CR LF
// line ends.
class CProbniRichEdit : public CRichEditCtrlForZaglavljeRender
{
public:
    bool m_bCrLf = false;

protected:
    // Steps in on two messages, the streaming in of a document and the streaming out of plain
    // Unicode text, and leaves the rest to the base class.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == EM_STREAMIN)
        {
            EDITSTREAM& es = *(EDITSTREAM*)lParam;
            std::string bajtovi;
            BYTE komad[512];
            // Reads the caller's whole stream in pieces of 512 bytes. n starts at 1 to enter the
            // loop and is cleared before each call, so a callback that reports nothing ends it.
            for (LONG n = 1; n > 0;)
            {
                n = 0;
                es.pfnCallback(es.dwCookie, komad, sizeof komad, &n);
                bajtovi.append((const char*)komad, (size_t)std::max<LONG>(n, 0));
            }
            if (bajtovi.find("NE_UCITAVA") != std::string::npos)
            {
                // A failed stream is told through dwError and a count of 0 characters. The base
                // class never sees the document, so the control's content is not touched here.
                es.dwError = 1;
                return 0;
            }
            // The caller's callback has been read to its end by now, so the base class gets a
            // second stream that replays the collected bytes. Both structures live on the stack,
            // which is enough because the message is handled before this function returns.
            struct SIzvor
            {
                const std::string& b;
                size_t i;
            } izvor{bajtovi, 0};
            EDITSTREAM dalje{(DWORD_PTR)&izvor, 0,
                             [](DWORD_PTR cookie, LPBYTE buffer, LONG cb, LONG* pcb) -> DWORD
                             {
                                 // Hands out at most cb bytes and moves the position on. At the
                                 // end it reports 0 bytes, which finishes the stream.
                                 auto& z = *(SIzvor*)cookie;
                                 *pcb = (LONG)std::min<size_t>(cb, z.b.size() - z.i);
                                 std::memcpy(buffer, z.b.data() + z.i, (size_t)*pcb);
                                 z.i += (size_t)*pcb;
                                 return 0;
                             }};
            return CRichEditCtrlForZaglavljeRender::WindowProc(message, wParam, (LPARAM)&dalje);
        }
        if (message == EM_STREAMOUT && m_bCrLf && (wParam & SF_TEXT) && (wParam & SF_UNICODE))
        {
            CString tekst;
            GetWindowText(tekst);
            // Two-byte units, as the Unicode text stream carries them, whatever the size of
            // wchar_t.
            std::u16string jedinice;
            for (const wchar_t* p = tekst; *p; ++p)
            {
                jedinice += (char16_t)*p;
                // The control keeps a line end as a single CR. The LF is added just to the
                // streamed text, which is then one unit longer per line end than the positions in
                // the control.
                if (*p == '\r') jedinice += u'\n';
            }
            EDITSTREAM& es = *(EDITSTREAM*)lParam;
            LONG n = 0;
            // The whole text goes out in one call, with its length in bytes. The callback reports
            // bytes taken, and the message returns characters, hence the halving.
            es.pfnCallback(es.dwCookie, (LPBYTE)jedinice.data(), (LONG)(jedinice.size() * 2), &n);
            return n / 2;
        }
        return CRichEditCtrlForZaglavljeRender::WindowProc(message, wParam, lParam);
    }
};

// Holds a parent window that is never shown, the control in it, a grey surface of 500 by 200
// pixels and the settings, all new for every test. The contexts made in the tests borrow them.
class RepZaglavljeRenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_roditelj =
            CreateWindowExW(0, L"#32770", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(
            m_ctrl.Create(WS_CHILD | ES_MULTILINE, CRect(0, 0, 200, 100), CWnd::FromHandle(m_roditelj), 1));
        m_dc.Attach(gfx::CreateSurfaceDC(500, 200));
        m_dc.FillSolidRect(CRect(0, 0, 500, 200), kSiva);
        // Lengths are given to the context in metres, so M needs the device's own resolution to
        // turn pixels into them.
        m_dpi = m_dc.GetDeviceCaps(LOGPIXELSX);
        // With 1 as the first number, a page field shows the plain page position unless a test
        // sets another start.
        m_s.m_BojeIFontovi.m_nBrojPrveStrane = 1;
    }
    void TearDown() override
    {
        // The control is a child of m_roditelj, so it goes before its parent.
        m_ctrl.DestroyWindow();
        DestroyWindow(m_roditelj);
    }
    // Metres of n pixels of the device.
    double M(int n) const { return n * 0.0254 / m_dpi; }
    // Draws the header one to one at (10, 20).
    void Crtaj(const CRepZaglavlje& z, int sirina, int visina, bool preskoci = false)
    {
        // The target rectangle and the size in metres stand for the same number of pixels, so
        // nothing is scaled and tests can name pixels directly.
        CRepZaglavljeRenderContext k(&m_dc, CRect(10, 20, 10 + sirina, 20 + visina), M(sirina), M(visina),
                                     &m_ctrl, &m_s);
        k.SetSkipPageFields(preskoci);
        k.Render(z);
    }
    // The control's text after the codes of the text were replaced.
    std::wstring Zameni(const wchar_t* tekst, int strana, int strana_od)
    {
        // Nothing is drawn here: the text goes straight into the control, and its codes are
        // replaced in place. The rectangle only serves to make the context.
        m_ctrl.SetWindowText(tekst);
        CRepZaglavljeRenderContext k(&m_dc, CRect(0, 0, 100, 50), M(100), M(50), &m_ctrl, &m_s);
        k.SetPageNumber(strana);
        k.SetPageCount(strana_od);
        k.ReplaceFieldCodes(m_ctrl);
        CString t;
        m_ctrl.GetWindowText(t);
        return (const wchar_t*)t;
    }

    HWND m_roditelj = nullptr;
    CProbniRichEdit m_ctrl;
    CDC m_dc;
    int m_dpi = 96;
    CReportSettings m_s;
};

// The number shown is the first number plus the page minus 1. Page 1 of 3 starting at 5 shows 5,
// and the total shows 5 + 3 - 1 = 7, which is the last page's number and not the count. In "##p"
// the first sign begins no code and stays, while the second one does.
TEST_F(RepZaglavljeRenderTest, PageFieldsCountFromTheFirstPageNumber)
{
    struct
    {
        int prva, strana, od;
        const wchar_t* tekst;
        const wchar_t* izlaz;
    } const slucajevi[] = {
        {5, 1, 3, L"#p", L"5"},
        {5, 1, 3, L"#n", L"7"},
        {5, 1, 3, L"#P/#N", L"5/7"},
        {1, 2, 2, L"Strana #p od #n", L"Strana 2 od 2"},
        {1, 12, 12, L"#p#n", L"1212"},
        // Any other letter, and a code cut short, stay.
        {1, 1, 1, L"#x #q #", L"#x #q #"},
        {1, 1, 1, L"##p", L"#1"},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.tekst);
        m_s.m_BojeIFontovi.m_nBrojPrveStrane = c.prva;
        EXPECT_EQ(c.izlaz, Zameni(c.tekst, c.strana, c.od));
    }
}

TEST_F(RepZaglavljeRenderTest, LineEndsOfBothFormsKeepTheCharacterAfterThem)
{
    // Searching the streamed text and replacing by position in the control must agree in both
    // forms. In "a\rb#p" the code stands at 3 in the control but at 4 in text with CR LF, so an
    // uncorrected position would damage the neighbouring character.
    for (bool crLf : {false, true})
    {
        SCOPED_TRACE(crLf);
        m_ctrl.m_bCrLf = crLf;
        EXPECT_EQ(L"a\rb3", Zameni(L"a\rb#p", 3, 4));
        // The shift adds up: after three line ends "#N" is three units further on in the CR LF
        // text. The first sign stands before a line end and is no code.
        EXPECT_EQ(L"#\r4\r\r4!", Zameni(L"#\r#n\r\r#N!", 3, 4));
    }
}

// The cut is made at the last dot, so "plan.v2.dxf" keeps ".v2". Both slash forms separate
// folders, also mixed in one path. A path without an extension gives an empty text in both modes,
// not the path itself.
TEST_F(RepZaglavljeRenderTest, DrawingNamesWithoutExtension)
{
    struct
    {
        const wchar_t* putanja;
        const wchar_t* ime;
        const wchar_t* puna;
    } const slucajevi[] = {
        {L"/proj/plan.v2.dxf", L"plan.v2", L"/proj/plan.v2"},
        {L"C:\\proj\\plan.dwg", L"plan", L"C:\\proj\\plan"},
        {L"D:/proj\\deo/plan.dwg", L"plan", L"D:/proj\\deo/plan"},
        {L"plan.dxf", L"plan", L"plan"},
        {L"/proj/plan", L"", L""},
        {L"", L"", L""},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.putanja);
        EXPECT_EQ(CString(c.ime), CRepZaglavljeRenderContext::PathWithoutExtension(c.putanja, true));
        EXPECT_EQ(CString(c.puna), CRepZaglavljeRenderContext::PathWithoutExtension(c.putanja, false));
    }
    // The fields name the working drawing.
    AcDbDatabase crtez;
    // The working database is global to the process. It is put back at the end because crtez is a
    // local object and ceases to exist with this test.
    AcDbDatabase* radni = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&crtez);
    SetDrawingFileName(&crtez, L"/proj/plan.v2.dxf");
    EXPECT_EQ(L"[plan.v2] [/proj/plan.v2]", Zameni(L"[#f] [#G]", 1, 1));
    acdbHostApplicationServices()->setWorkingDatabase(radni);
}

TEST_F(RepZaglavljeRenderTest, TimeFieldsInTheUsersTimeLocale)
{
    const char* staro = std::getenv("LC_TIME");
    // Copied at once, since setenv may invalidate the pointer that getenv returned. Afterwards
    // staro only tells whether the variable was set.
    const std::string sacuvano = staro ? staro : "";
    setenv("LC_TIME", "C", 1);
    std::tm t{};
    t.tm_year = 2026 - 1900, t.tm_mon = 11, t.tm_mday = 31, t.tm_hour = 13, t.tm_min = 5, t.tm_sec = 9;
    // Leaves daylight saving to mktime. The time is built as local time, so 13:05:09 is expected
    // in whatever zone the test runs. Months count from 0, which makes 11 December.
    t.tm_isdst = -1;
    struct
    {
        // INT64_MAX cannot be turned into a calendar date, and then both the time and the date
        // field show the error text.
        int64_t vreme;
        const wchar_t* izlaz;
    } const slucajevi[] = {
        {(int64_t)std::mktime(&t), L"13:05:09 12/31/26"},
        {INT64_MAX, L"Invalid DateTime Invalid DateTime"},
    };
    for (const auto& c : slucajevi)
    {
        m_ctrl.SetWindowText(L"#t #D");
        CRepZaglavljeRenderContext k(&m_dc, CRect(0, 0, 100, 50), M(100), M(50), &m_ctrl, &m_s);
        k.SetTime(c.vreme);
        k.ReplaceFieldCodes(m_ctrl);
        CString tekst;
        m_ctrl.GetWindowText(tekst);
        EXPECT_EQ(CString(c.izlaz), tekst);
    }
    // A variable that was not set before is removed again instead of being left empty.
    if (staro)
        setenv("LC_TIME", sacuvano.c_str(), 1);
    else
        unsetenv("LC_TIME");
}

TEST_F(RepZaglavljeRenderTest, AHeaderWithoutCellsIsWhiteAndTheMappingComesBack)
{
    // An origin other than 0, 0 makes it visible whether the context restores the one it found or
    // merely resets it.
    m_dc.SetViewportOrg(3, 4);
    {
        // Twice the header's own size.
        const int w = 100, h = 40;
        // The rectangle is 200 by 80 pixels for a header of 100 by 40. The logical rectangle keeps
        // the header's size, and the extents 100 to 200 and 40 to 80 carry the factor of two.
        CRepZaglavljeRenderContext k(&m_dc, CRect(7, 16, 7 + 2 * w, 16 + 2 * h), M(w), M(h), &m_ctrl, &m_s);
        EXPECT_EQ(CRect(0, 0, w, h), k.GetLogicalRect());
        EXPECT_EQ(MM_ANISOTROPIC, m_dc.GetMapMode());
        EXPECT_EQ(CSize(w, h), m_dc.GetWindowExt());
        EXPECT_EQ(CSize(2 * w, 2 * h), m_dc.GetViewportExt());
        EXPECT_DOUBLE_EQ(1440.0 / m_dpi, k.GetTwipsPerPixelX());
        EXPECT_EQ(1, k.GetPageCount());
        EXPECT_EQ(1, k.GetPageNumber());
        // Without SetTime the context takes the current time; five seconds allow for a slow run.
        EXPECT_NEAR((double)std::time(nullptr), (double)k.GetTime(), 5);
        k.Render(CPraznoZaglavlje());
    }
    // The block above has ended and with it the context, whose destructor gives the device context
    // its former mapping back.
    EXPECT_EQ(MM_TEXT, m_dc.GetMapMode());
    EXPECT_EQ(CPoint(3, 4), m_dc.GetViewportOrg());
    EXPECT_EQ(CSize(1, 1), m_dc.GetWindowExt());
    m_dc.SetViewportOrg(0, 0);
    const gfx::Image slika(m_dc.m_hDC);
    EXPECT_EQ(CRect(7, 16, 207, 96), CRect(slika.InkBox(kSiva)));
    EXPECT_EQ(kBela, slika.At(7, 16));
    // The last painted pixel, since right 207 and bottom 96 are exclusive.
    EXPECT_EQ(kBela, slika.At(206, 95));
}

TEST_F(RepZaglavljeRenderTest, ASplitMissingASubNodeIsWhiteUnderTheOther)
{
    CRepZaglavlje z;
    Postavi(z, Podela(0.5, true, Celija("{\\rtf1 #n}"), Celija("{\\rtf1 b}")));
    // SetSubNode2 hands back the node it replaces, which then belongs to the caller. The cast
    // holds because the root was stored as a split.
    delete static_cast<CSplit*>(z.GetRootNode())->SetSubNode2(nullptr);
    // The cell is left out for its page field: only the split's white shows.
    Crtaj(z, 200, 50, true);
    const gfx::Image slika(m_dc.m_hDC);
    EXPECT_EQ(CRect(10, 20, 210, 70), CRect(slika.InkBox(kSiva)));
    // No text is found, though the left cell holds some, so the white found above cannot come from
    // that cell.
    EXPECT_EQ(CRect(0, 0, 0, 0), CRect(MastiloU(slika, RECT{10, 20, 210, 70})));
}

// A skipped cell leaves the grey under it, so other content can show there. The right cell has no
// page field and must be white in every case, which shows that one cell is left out and not the
// whole header. Time, date and file fields do not cause skipping.
TEST_F(RepZaglavljeRenderTest, CellsWithPageFieldsAreLeftOutWhileSkipped)
{
    struct
    {
        const char* rtf;
        bool preskoci;
        bool bela;
    } const slucajevi[] = {
        {"{\\rtf1 Strana #n}", true, false}, {"{\\rtf1 #p}", true, false},
        {"{\\rtf1 #P}", true, false},        {"{\\rtf1 #t #d #f}", true, true},
        {"{\\rtf1 Strana #n}", false, true},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.rtf);
        // The cases share one surface, so white from the case before has to be covered.
        m_dc.FillSolidRect(CRect(0, 0, 500, 200), kSiva);
        CRepZaglavlje z;
        Postavi(z, Podela(0.5, true, Celija(c.rtf), Celija("{\\rtf1 b}")));
        Crtaj(z, 200, 50, c.preskoci);
        const gfx::Image slika(m_dc.m_hDC);
        // Two pixels inside the corner of the left cell, closer to the edge than the text inset,
        // so that no letter can cover it.
        EXPECT_EQ(c.bela ? kBela : kSiva, slika.At(12, 22));
        EXPECT_EQ(kBela, slika.At(207, 67));
    }
}

TEST_F(RepZaglavljeRenderTest, BordersInTheHeaderLineColourAndWidth)
{
    m_s.m_BojeIFontovi.m_bojaOkviraZaglavlja = RGB(255, 0, 0);
    // Three pixels wide.
    m_s.m_BojeIFontovi.m_dDebljinaOkviraZaglavlja = M(3);
    struct
    {
        unsigned maska;
        // The middle of that edge for a header of 200 by 50 pixels at (10, 20): the top edge at x
        // = 10 + 100, the left one at y = 20 + 25.
        POINT tacka;
    } const ivice[] = {
        {CRepZaglavljeNodeTerm::ebTop, {110, 20}},
        {CRepZaglavljeNodeTerm::ebLeft, {10, 45}},
        {CRepZaglavljeNodeTerm::ebRight, {210, 45}},
        {CRepZaglavljeNodeTerm::ebBottom, {110, 70}},
    };
    for (const auto& c : ivice)
    {
        SCOPED_TRACE(c.maska);
        m_dc.FillSolidRect(CRect(0, 0, 500, 200), kSiva);
        CRepZaglavlje z;
        Postavi(z, Celija("{\\rtf1 }", c.maska));
        Crtaj(z, 200, 50);
        const gfx::Image slika(m_dc.m_hDC);
        // Looks at all four edges for every mask, so a line on a wrong edge fails as well as a
        // missing one.
        for (const auto& d : ivice)
        {
            const bool crvena = slika.At(d.tacka.x, d.tacka.y) == RGB(255, 0, 0);
            EXPECT_EQ(d.maska == c.maska, crvena) << d.maska;
        }
        // The line is the pen's width across.
        const bool vodoravna =
            c.maska == CRepZaglavljeNodeTerm::ebTop || c.maska == CRepZaglavljeNodeTerm::ebBottom;
        int preko = 0;
        // Counts red pixels on a short path across the line, from 5 before to 5 after it. One
        // pixel of difference is allowed for the rounding of the pen.
        for (int i = -5; i <= 5; ++i)
            preko +=
                slika.At(c.tacka.x + (vodoravna ? 0 : i), c.tacka.y + (vodoravna ? i : 0)) == RGB(255, 0, 0);
        EXPECT_NEAR(3, preko, 1);
    }
}

TEST_F(RepZaglavljeRenderTest, TextWrapsInsideTheCellLessItsInset)
{
    // "Projekat 5/7" in 10 points does not fit on one line of a cell 70 pixels wide.
    CRepZaglavlje z;
    Postavi(z, Celija("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Projekat #p/#n}"));
    // The page is 1 by default, so 5 as the first number and 3 pages give "5/7".
    m_s.m_BojeIFontovi.m_nBrojPrveStrane = 5;
    {
        CRepZaglavljeRenderContext k(&m_dc, CRect(10, 20, 80, 100), M(70), M(80), &m_ctrl, &m_s);
        k.SetPageCount(3);
        k.Render(z);
    }
    const gfx::Image slika(m_dc.m_hDC);
    // The inset is 85 twips on each side. At 96 dots per inch that is 5.67, cut to 5, so the text
    // has to lie between x = 15 and 75.
    const int uvuceno = (int)(85.0 * m_dpi / 1440);
    std::vector<std::pair<int, int>> redovi;
    // Searches the whole surface, not just the cell, so that text running out of it is found too.
    const RECT mastilo = MastiloU(slika, RECT{0, 0, 500, 200}, &redovi);
    EXPECT_GE(mastilo.left, 10 + uvuceno);
    EXPECT_LE(mastilo.right, 80 - uvuceno);
    EXPECT_GE(mastilo.top, 20 + uvuceno);
    EXPECT_LE(mastilo.bottom, 100 - uvuceno);
    // Two runs of dark rows separated by blank ones are two lines of text.
    ASSERT_EQ(2u, redovi.size());
    // The control holds the last cell's text, its codes replaced.
    CString tekst;
    // Wrapping is a matter of display and puts no line end into the text.
    m_ctrl.GetWindowText(tekst);
    EXPECT_EQ(CString(L"Projekat 5/7"), tekst);
}

TEST_F(RepZaglavljeRenderTest, ACellThatDoesNotLoadShowsEmptyAfterAGoodOne)
{
    CRepZaglavlje z;
    // The order matters: the control still holds "Dobro" when the second document fails, and the
    // right half must not repeat it.
    Postavi(z, Podela(0.5, true, Celija("{\\rtf1 Dobro}"), Celija("{\\rtf1 NE_UCITAVA}")));
    Crtaj(z, 200, 50);
    const gfx::Image slika(m_dc.m_hDC);
    EXPECT_NE(CRect(0, 0, 0, 0), CRect(MastiloU(slika, RECT{10, 20, 110, 70})));
    EXPECT_EQ(CRect(0, 0, 0, 0), CRect(MastiloU(slika, RECT{110, 20, 210, 70})));
    EXPECT_EQ(kBela, slika.At(205, 65));
}

TEST(RepZaglavljeRichEditTest, TheSettingsTestKnowsTheControlsWindows)
{
    HWND roditelj =
        CreateWindowExW(0, L"#32770", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    CRichEditCtrlForZaglavljeRender ctrl;
    // The settings reach the check through this function pointer, which has to be set before the
    // control even has a window.
    ASSERT_EQ(&CRichEditCtrlForZaglavljeRender::IsRichEditWnd, CRepZaglavljeNodeRichText::s_fn);
    ASSERT_TRUE(ctrl.Create(WS_CHILD, CRect(0, 0, 10, 10), CWnd::FromHandle(roditelj), 1));
    HWND edit =
        CreateWindowExW(0, L"Edit", L"", WS_CHILD, 0, 0, 10, 10, roditelj, (HMENU)2, nullptr, nullptr);
    HWND slicno =
        CreateWindowExW(0, L"RichEdit20", L"", WS_CHILD, 0, 0, 10, 10, roditelj, (HMENU)3, nullptr, nullptr);
    EXPECT_TRUE(CRichEditCtrlForZaglavljeRender::IsRichEditWnd(ctrl.m_hWnd));
    EXPECT_FALSE(CRichEditCtrlForZaglavljeRender::IsRichEditWnd(edit));
    EXPECT_FALSE(CRichEditCtrlForZaglavljeRender::IsRichEditWnd(slicno));
    EXPECT_FALSE(CRichEditCtrlForZaglavljeRender::IsRichEditWnd(nullptr));
    // The handle is kept aside because DestroyWindow clears m_hWnd. The check must refuse a handle
    // whose window is gone, and a null one as well.
    const HWND bio = ctrl.m_hWnd;
    ctrl.DestroyWindow();
    EXPECT_FALSE(CRichEditCtrlForZaglavljeRender::IsRichEditWnd(bio));
    DestroyWindow(roditelj);
}

TEST(RepZaglavljeFieldCodesTest, TheEditorsListOfCodes)
{
    CStringArray kodovi, opisi;
    // An entry left from before must vanish: the count of 6 below holds only if the function
    // empties the list first.
    kodovi.Add(L"staro");
    FillHeaderFieldCodes(kodovi, opisi);
    const wchar_t* const ocekivano[][2] = {
        {L"#p", L"Redni broj tekuce strane"},
        {L"#n", L"Ukupan broj strana"},
        {L"#t", L"Trenutno vreme"},
        {L"#d", L"Tekuci datum"},
        {L"#f", L"Ime fajla"},
        {L"#g", L"Ime fajla (sa celom putanjom)"},
    };
    // Both sizes are asserted before the loop, since it indexes the two lists in parallel.
    ASSERT_EQ(6, kodovi.GetSize());
    ASSERT_EQ(6, opisi.GetSize());
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(CString(ocekivano[i][0]), kodovi[i]);
        // The descriptions as the user interface's language gives them.
        EXPECT_EQ(CString(gPyLang.Do(ocekivano[i][1])), opisi[i]);
    }
}

TEST(RepZaglavljeRenderThreadTest, HeadersFromSeveralThreadsAreDrawnOnTheRenderThread)
{
    CRepZaglavljeRenderThread* nit = CRepZaglavljeRenderThread::Start();
    ASSERT_TRUE(nit);
    // Ready: its window and control exist.
    ASSERT_TRUE(nit->m_pMainWnd);
    // Kept as a plain handle, because it is needed after the thread has been stopped.
    const HWND prozor = nit->m_pMainWnd->m_hWnd;
    EXPECT_TRUE(IsWindow(prozor));
    // A wait of zero only asks for the state: the event must be set already when Start returns.
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(nit->GetReadyEvent(), 0));

    // Shared by the three callers. The header is filled before the threads start and this test
    // does not change it afterwards.
    CReportSettings s;
    CRepZaglavlje& z = s.GetZaglavlje();
    Postavi(z, Podela(0.5, true, Celija("{\\rtf1 Strana #p}", 15), Celija("{\\rtf1 #n}", 15)));
    // Each caller draws its own pages into its own device context.
    auto crtaj = [&](int strana, std::vector<bool>& dobro)
    {
        CDC dc;
        dc.Attach(gfx::CreateSurfaceDC(220, 60));
        for (int i = 0; i < 10; ++i)
        {
            dc.FillSolidRect(CRect(0, 0, 220, 60), kSiva);
            {
                const int dpi = dc.GetDeviceCaps(LOGPIXELSX);
                // The caller passes no control; the drawing uses the one belonging to the render
                // thread.
                CRepZaglavljeRenderContext k(&dc, CRect(10, 5, 210, 55), 200 * 0.0254 / dpi,
                                             50 * 0.0254 / dpi, nullptr, &s);
                k.SetPageNumber(strana);
                k.SetPageCount(9);
                nit->RenderHeader(&s, &k);
                // The context has its own device context and control again.
                dobro.push_back(k.GetDC() == &dc && k.GetRichEdit() == nullptr);
            }
            const gfx::Image slika(dc.m_hDC);
            // White or text, but not grey: this caller's surface was really painted.
            dobro.push_back(slika.At(100, 30) == kBela || Mastilo(slika.At(100, 30)));
            dobro.push_back(MastiloU(slika, RECT{12, 7, 110, 53}).right > 0);
            dobro.push_back(MastiloU(slika, RECT{112, 7, 208, 53}).right > 0);
            // Read after the inner block, when the context has restored the mapping.
            dobro.push_back(dc.GetMapMode() == MM_TEXT);
        }
    };
    // One vector per caller, as vector<bool> packs its bits and cannot be written from several
    // threads. The results are checked on the main thread after both joins.
    std::vector<bool> glavna, druga, treca;
    std::thread t2([&] { crtaj(2, druga); });
    std::thread t3([&] { crtaj(3, treca); });
    crtaj(1, glavna);
    t2.join();
    t3.join();
    for (const auto* v : {&glavna, &druga, &treca})
    {
        // Ten rounds with five checks each.
        ASSERT_EQ(50u, v->size());
        for (size_t i = 0; i < v->size(); ++i)
            EXPECT_TRUE((*v)[i]) << i;
    }
    // Stopping closes the window and waits for the thread's end.
    nit->Stop();
    EXPECT_FALSE(IsWindow(prozor));
}
} // namespace
} // namespace RepZaglavljeRenderTests
