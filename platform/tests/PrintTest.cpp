// Printing of a view: the print dialog answered by the script's printer profile, the printer's
// page and printable area, and the pages of the print loop in the PDF file.
#include "testkit/RunProgram.h"
#include "os/CodePage.h"
#include "os/MessageBox.h"
#include "gfx/PdfPrinter.h"
#include "host/CWinApp.h"
#include "host/ScriptInput.h"
#include "ui/CView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <filesystem>
#include <vector>

namespace PrintTests
{
namespace
{
// Prints pages 1 to n, each with its number at the printable area's corner.
class CPageView : public CView
{
public:
    explicit CPageView(int pages) : m_nPages(pages) {}
    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* info) override
    {
        // The last page goes into the record before DoPreparePrinting shows the dialog; when the
        // dialog is cancelled, no page reaches OnPrint.
        info->SetMaxPage(m_nPages);
        prepared = DoPreparePrinting(info);
        return prepared;
    }
    void OnPrint(CDC* dc, CPrintInfo* info) override
    {
        printed.push_back((int)info->m_nCurPage);
        const std::wstring text = L"Strana " + std::to_wstring(info->m_nCurPage);
        LOGFONTW lf{};
        // A negative height asks for the height of the characters rather than of the cell: 12
        // points at 600 dots per inch give -100.
        lf.lfHeight = -MulDiv(12, GetDeviceCaps(dc->m_hDC, LOGPIXELSY), 72);
        wcscpy(lf.lfFaceName, L"Arial");
        HFONT font = CreateFontIndirectW(&lf);
        HGDIOBJ old = SelectObject(dc->m_hDC, font);
        TextOutW(dc->m_hDC, 0, 0, text.c_str(), (int)text.size());
        // A font must not be deleted while it is selected, so the old one goes back first.
        SelectObject(dc->m_hDC, old);
        DeleteObject(font);
    }
    int m_nPages;
    BOOL prepared = FALSE;
    std::vector<int> printed;
};

// A folder of its own; the fonts stay the machine's, so that the text reads back.
class PrintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the folder's name over the six X's in place, so it needs the string's own
        // writable buffer.
        std::string pattern = (std::filesystem::temp_directory_path() / "stv_print_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        // The driver and the script input outlive a single test, while m_driver goes with the
        // fixture: the previous driver is kept here for TearDown to put back, and script lines are
        // cleared at both ends.
        m_previous = ui::GetDriver();
        ui::SetDriver(&m_driver);
        host::Input().Clear();
    }
    void TearDown() override
    {
        ui::SetDriver(m_previous);
        host::Input().Clear();
        std::filesystem::remove_all(m_dir);
    }
    std::wstring Pdf() const { return os::Utf8ToWide(m_dir + "/p.pdf"); }

    std::string m_dir;
    host::ScriptDriver m_driver;
    ui::Driver* m_previous = nullptr;
};

TEST_F(PrintTest, TheProfileGivesTheWholePageAndItsPrintableArea)
{
    // Dots per millimetre, about 23.62: the page of 210 x 297 mm measures 4961 x 7016 dots.
    const double px = 600 / 25.4;
    const struct
    {
        const wchar_t* strips;
        int top, bottom, left, right;
    } cases[] = {{L"", 0, 0, 0, 0}, {L" 6,0,1.5,2", 6, 0, 1, 2}, {L" 0,10,0,0.5", 0, 10, 0, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(os::WideToUtf8(c.strips));
        host::Input().Push(L"printer \"" + Pdf() + L"\"" + c.strips);
        CPrintDialog dialog(FALSE);
        ASSERT_EQ(IDOK, dialog.DoModal());
        HDC dc = dialog.GetPrinterDC();
        ASSERT_TRUE(dc);
        EXPECT_EQ(600, GetDeviceCaps(dc, LOGPIXELSX));
        EXPECT_EQ(std::lround(210 * px), GetDeviceCaps(dc, PHYSICALWIDTH));
        EXPECT_EQ(std::lround(297 * px), GetDeviceCaps(dc, PHYSICALHEIGHT));
        const std::wstring w = c.strips;
        // The strips with fractions are told from the text of the case: "1.5" means 1.5 mm on the
        // left, ",2" means 2 mm on the right and "0.5" half a millimetre on the right.
        const double left = w.find(L"1.5") != std::wstring::npos ? 1.5 : 0;
        const double right = w.find(L",2") != std::wstring::npos    ? 2
                             : w.find(L"0.5") != std::wstring::npos ? 0.5
                                                                    : 0;
        EXPECT_EQ(std::lround(c.top * px), GetDeviceCaps(dc, PHYSICALOFFSETY));
        EXPECT_EQ(std::lround(left * px), GetDeviceCaps(dc, PHYSICALOFFSETX));
        EXPECT_EQ(std::lround(297 * px) - std::lround(c.top * px) - std::lround(c.bottom * px),
                  GetDeviceCaps(dc, VERTRES));
        // Each strip is rounded to dots by itself before it is taken off: 1.5 and 2 mm give 4961 -
        // 35 - 47 = 4879, where 206.5 mm rounded at once would give 4878.
        EXPECT_EQ(std::lround(210 * px) - std::lround(left * px) - std::lround(right * px),
                  GetDeviceCaps(dc, HORZRES));
        DeleteDC(dc);
    }
    // A landscape printer mode exchanges the sides.
    PRINTDLGW pd{};
    ASSERT_TRUE(AfxGetApp()->GetPrinterDeviceDefaults(&pd));
    auto* mode = (DEVMODEW*)GlobalLock(pd.hDevMode);
    ASSERT_EQ(220, mode->dmSize);
    // The handle leads to the mode that the next dialog uses, so a write through it is enough to
    // turn the page. Portrait goes back at the end because the mode outlasts this test and the
    // next one expects it.
    mode->dmOrientation = DMORIENT_LANDSCAPE;
    host::Input().Push(L"printer \"" + Pdf() + L"\"");
    CPrintDialog wide(FALSE);
    ASSERT_EQ(IDOK, wide.DoModal());
    EXPECT_EQ(std::lround(297 * px), GetDeviceCaps(wide.GetPrinterDC(), PHYSICALWIDTH));
    DeleteDC(wide.GetPrinterDC());
    mode->dmOrientation = DMORIENT_PORTRAIT;
}

// The application's printer defaults: its own printer mode, and no device names (whatever the
// caller's record held), so the printer is the default one.
TEST_F(PrintTest, PrinterDefaultsAreTheApplicationsModeAndNoDeviceNames)
{
    DEVMODEW held{};
    PRINTDLGW pd{};
    // Both fields start with the address of a zeroed record, so one left alone would show: the
    // names must come back null and the mode with its size filled in.
    pd.hDevNames = (HGLOBAL)&held;
    pd.hDevMode = (HGLOBAL)&held;
    EXPECT_FALSE(AfxGetApp()->GetPrinterDeviceDefaults(nullptr));
    ASSERT_TRUE(AfxGetApp()->GetPrinterDeviceDefaults(&pd));
    EXPECT_EQ(nullptr, pd.hDevNames);
    auto* mode = (DEVMODEW*)GlobalLock(pd.hDevMode);
    ASSERT_TRUE(mode);
    EXPECT_EQ(220, mode->dmSize);
    EXPECT_EQ(DMORIENT_PORTRAIT, mode->dmOrientation);
}

TEST_F(PrintTest, NoneCancelAndBadLines)
{
    const struct
    {
        // Quotes decide the meaning: a bare none is accepted without a device context, while
        // "none" in quotes is a file name and gives one.
        const wchar_t* line;
        INT_PTR result;
        // A cancel and a line of another command, such as NEXT, both end in IDCANCEL without a
        // failure; a malformed printer line also marks the script input as failed.
        bool dc, fails;
    } cases[] = {
        {L"printer none", IDOK, false, false},
        {L"printer cancel", IDCANCEL, false, false},
        {L"NEXT", IDCANCEL, false, false},
        {L"printer", IDCANCEL, false, true},
        {L"printer r.pdf", IDCANCEL, false, true},
        {L"printer \"r.pdf\" 1,2,3", IDCANCEL, false, true},
        {L"printer \"r.pdf\" 1,2,3,-4", IDCANCEL, false, true},
        {L"printer \"r.pdf\" 1,2,3,4 5", IDCANCEL, false, true},
        {L"printer \"r.pdf\" 1,,3,4", IDCANCEL, false, true},
        {L"printer \"none\"", IDOK, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(os::WideToUtf8(c.line));
        // Drops the line and the failure of the case before, so that Failed() speaks of this case
        // alone.
        host::Input().Clear();
        host::Input().Push(c.line, 1);
        CPrintDialog dialog(FALSE);
        EXPECT_EQ(c.result, dialog.DoModal());
        EXPECT_EQ(c.dc, dialog.GetPrinterDC() != nullptr);
        if (dialog.GetPrinterDC()) DeleteDC(dialog.GetPrinterDC());
        EXPECT_EQ(c.fails, host::Input().Failed());
        if (c.fails)
        {
            EXPECT_EQ(L"Script line 1: \"printer\" takes a quoted PDF file with top,bottom,left,right strips "
                      L"in mm, "
                      L"none or cancel",
                      host::Input().Failure());
        }
    }
}

TEST_F(PrintTest, TheViewPrintsEveryPageOfTheDialogIntoThePdf)
{
    CPageView view(3);
    host::Input().Push(L"printer cancel");
    // The cancelled run uses the same view as the real one, so a page printed by mistake would
    // also spoil the list compared below.
    view.OnFilePrint();
    EXPECT_TRUE(view.printed.empty());
    EXPECT_FALSE(std::filesystem::exists(Pdf()));

    host::Input().Push(L"printer \"" + Pdf() + L"\" 10,0,20,0");
    view.OnFilePrint();
    EXPECT_EQ((std::vector<int>{1, 2, 3}), view.printed);
    ASSERT_TRUE(std::filesystem::exists(Pdf()));
    int code = -1;
    const std::string path = os::WideToUtf8(Pdf());
    const std::string info = RunProgram("pdfinfo '" + path + "' 2>&1", code);
    // Without the tool the rest is skipped rather than failed; the page list and the file's
    // existence are checked by then.
    if (code != 0) GTEST_SKIP() << "pdfinfo is missing";
    const size_t pages = info.find("Pages:");
    ASSERT_NE(std::string::npos, pages) << info;
    EXPECT_EQ(3, std::stoi(info.substr(pages + 6))) << info;
    // The device origin is the printable area's corner: the text stands 20 mm from the left
    // edge and 10 mm from the top.
    const std::string box = RunProgram("pdftotext -bbox -f 2 -l 2 '" + path + "' - 2>&1", code);
    ASSERT_EQ(0, code) << box;
    // Only page 2 was extracted, so its number standing as a word of its own shows that the page
    // holds what OnPrint drew for it.
    const size_t word = box.find(">2<");
    ASSERT_NE(std::string::npos, box.find(">Strana<")) << box;
    ASSERT_NE(std::string::npos, word) << box;
    // Searches backwards from the word to reach the numbers of its own tag, then forwards for
    // yMin, so that the box of another word is not taken.
    const size_t at = box.rfind("xMin=\"", box.find(">Strana<"));
    const double xMin = std::stod(box.substr(at + 6));
    const double yMin = std::stod(box.substr(box.find("yMin=\"", at) + 6));
    // The boxes are in points, 72 to the inch: 20 mm is about 56.7 and 10 mm about 28.3.
    EXPECT_NEAR(20 / 25.4 * 72, xMin, 1.5);
    EXPECT_NEAR(10 / 25.4 * 72, yMin, 3);
}
} // namespace
} // namespace PrintTests
