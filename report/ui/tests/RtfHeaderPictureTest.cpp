// The page header of the open report window drawn for the RTF export through the view's render
// thread: the picture's size, its metafile bytes, the texts it shows and the page fields it hides.
#include "report/ui/RtfHeaderPicture.h"
#include "ProzorIzvestajaFixture.h"
#include "report/ui/RtfEnhMetaFile.h"
#include "report/Rtf/RtfDocument.h"
#include "report/Rtf/RtfPodupiraci.h"
#include "testkit/LoadedFiler.h"
#include "testkit/RunProgram.h"
#include "testkit/ScratchFolder.h"
#include "coresvc/RegUtility.h"
#include "gfx/CDC.h"
#include "gfx/Gdi.h"
#include "gfxcontext/ReferenceDC.h"
#include "settings/RepZaglavlje.h"
#include "settings/RepZaglavljeNodeRichText.h"
#include "settings/RepZaglavljeNodeSplit.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>

namespace RtfHeaderPictureTests
{
namespace
{
CRepZaglavljeNodeRichText* Celija(const char* rtf)
{
    auto* c = new CRepZaglavljeNodeRichText;
    CByteArray b;
    b.SetSize((int)std::strlen(rtf));
    std::memcpy(b.GetData(), rtf, std::strlen(rtf));
    c->SetRichText(b);
    return c;
}

// The header holding the tree (which it takes), as a stored header is read.
void Postavi(CRepZaglavlje& z, CRepZaglavljeNode* koren)
{
    CFiler pisac;
    pisac.open(AFiler::omWrite);
    const int32_t verzija = 1;
    pisac.write(&verzija, 4, 1);
    ASSERT_TRUE(CRepZaglavljeNode::NodeToFiler(pisac, koren));
    pisac.close();
    std::string b(pisac.GetEOF(), '\0');
    pisac.open(AFiler::omRead);
    pisac.read(b.data(), 1, pisac.GetEOF());
    pisac.close();
    delete koren;
    CLoadedFiler citac;
    citac.Load(b);
    citac.open(AFiler::omRead);
    ASSERT_TRUE(z.FromFiler(citac));
    citac.close();
}

uint32_t U32(const OCArray<unsigned char>& b, int at)
{
    return (uint32_t)b[at] | (uint32_t)b[at + 1] << 8 | (uint32_t)b[at + 2] << 16 | (uint32_t)b[at + 3] << 24;
}

// A standard metafile: the header record with its signature and size, the end record last.
void ExpectMetafile(const OCArray<unsigned char>& b)
{
    ASSERT_GT(b.GetSize(), 108);
    EXPECT_EQ(U32(b, 0), 1u);
    EXPECT_EQ(std::string((const char*)&b[40], 4), " EMF");
    EXPECT_EQ(U32(b, 48), (uint32_t)b.GetSize());
    int at = 0, last = 0;
    while (at + 8 <= b.GetSize() && U32(b, at + 4) >= 8)
    {
        last = at;
        at += (int)U32(b, at + 4);
    }
    EXPECT_EQ(at, b.GetSize());
    EXPECT_EQ(U32(b, last), 14u); // EMR_EOF
}

// White pixels and others in the columns [from, to) of the picture played at p by q.
void Count(const CEnhMetaFile& picture, int p, int q, int from, int to, int& white, int& other)
{
    CDC dc;
    dc.Attach(gfx::CreateSurfaceDC(p, q));
    dc.FillSolidRect(CRect(0, 0, p, q), RGB(255, 255, 255));
    picture.Play(&dc, CRect(0, 0, p, q));
    white = other = 0;
    for (int x = from; x < to; ++x)
        for (int y = 2; y < q - 2; ++y)
            (dc.GetPixel(x, y) == RGB(255, 255, 255) ? white : other) += 1;
}

// The whole file of a document holding what the function adds.
std::string Document(const std::filesystem::path& path, const std::function<void(CRtfDocument&)>& add = {})
{
    {
        std::unique_ptr<CRtfDocument> d(CRtfDocument::Create(path.wstring().c_str()));
        EXPECT_TRUE(d);
        if (!d) return {};
        if (add) add(*d);
    }
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class RtfHeaderPictureTest : public ProzorIzvestajaFixture
{
protected:
    // An open report window whose page header is a text cell beside a cell of the given text.
    CReportSettings& Window(const char* second)
    {
        EXPECT_TRUE(CreateReportFrame(nullptr));
        CReportFrm* f = GetReportFrame();
        if (!f->GetView().HasHeaderRenderThread()) f->GetView().StartHeaderRenderThread();
        CReportSettings& s = f->GetReportSettings();
        s.m_Margine.SetHeader(0.02);
        auto* podela = new CRepZaglavljeNodeSplit(0.5, true);
        podela->SetSubNode1(Celija("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs40 WWWWWWWW}"));
        podela->SetSubNode2(Celija(second));
        Postavi(s.GetZaglavlje(), podela);
        return s;
    }
};

TEST_F(RtfHeaderPictureTest, TheHeaderCellsThroughTheRenderThread)
{
    // Without a report window the picture is blank.
    OCArray<unsigned char> blank;
    ASSERT_TRUE(RtfHeaderPicture(0.17, 0.02, 0, blank));
    ExpectMetafile(blank);

    ASSERT_TRUE(CreateReportFrame(nullptr));
    CReportFrm* f = GetReportFrame();
    if (!f->GetView().HasHeaderRenderThread()) f->GetView().StartHeaderRenderThread();
    ASSERT_TRUE(f->GetView().HasHeaderRenderThread());
    auto* podela = new CRepZaglavljeNodeSplit(0.5, true);
    podela->SetSubNode1(Celija("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs40 WWWWWWWW}"));
    podela->SetSubNode2(Celija("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs40 #p WWWWWWWW}"));
    ASSERT_NO_FATAL_FAILURE(Postavi(f->GetReportSettings().GetZaglavlje(), podela));

    OCArray<unsigned char> bytes;
    ASSERT_TRUE(RtfHeaderPicture(0.17, 0.02, 1767225600, bytes));
    ExpectMetafile(bytes);
    CEnhMetaFile picture;
    ASSERT_TRUE(picture._SetBits(bytes));
    CReferenceDC reference;
    EXPECT_EQ(picture.GetRectInPixels(&reference), CRect(0, 0, 642, 75));
    int white = 0, other = 0;
    Count(picture, 642, 75, 4, 317, white, other);
    EXPECT_GT(other, 50) << "the text cell shows its text";
    Count(picture, 642, 75, 325, 638, white, other);
    EXPECT_EQ(other, 0) << "the cell with the page number is blank";
}

// A word processor shows the header picture across the top, the supports table and the footer.
TEST_F(RtfHeaderPictureTest, AWordProcessorShowsTheHeaderTheSupportsAndTheFooter)
{
    for (const char* program : {"soffice", "pdftotext", "pdftoppm"})
        if (std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) != 0)
            GTEST_SKIP() << program << " is not installed";
    CReportSettings& s = Window("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs40 Projekat}");
    ASSERT_FALSE(HasFatalFailure());
    CTabelaPodupiraca& t = s.m_TabelaPodupiraca;
    t.SetDefault();
    t.m_bUlaziUIzvestaj = 1;
    t.m_strNaziv = L"Podupiraci";
    for (int c = 0; c < t.BrojKolona(); ++c)
        for (int r = 0; r < t.m_aKolone[c].BrojRedova(); ++r)
            t.m_aKolone[c].m_aCelije[r].m_strTekst.Format(L"Celija%d%d", r, c);

    CScratchFolder folder;
    const std::filesystem::path rtf = folder.Path() / "report.rtf";
    {
        std::unique_ptr<CRtfDocument> d(CRtfDocument::Create(rtf.wstring().c_str()));
        ASSERT_TRUE(d);
        d->Add(CRtfPodupiraci(t, d->GetTextWidth()));
    }
    int status = -1;
    const std::string q = "'" + folder.Path().string() + "'";
    RunProgram("cd " + q + " && soffice --headless -env:UserInstallation=file://" +
                   (folder.Path() / "lo").string() + " --convert-to pdf report.rtf 2>&1",
               status);
    ASSERT_EQ(status, 0);
    const std::string text = RunProgram("pdftotext -layout " + q + "/report.pdf - 2>/dev/null", status);
    ASSERT_EQ(status, 0);
    for (const char* expected : {"Podupiraci", "Celija00", "Celija23", "Torvanex"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    // The page at 72 dpi in grey: dark pixels in the header band, which starts at the top margin.
    RunProgram("pdftoppm -r 72 -gray -f 1 -l 1 " + q + "/report.pdf " + q + "/page 2>&1", status);
    ASSERT_EQ(status, 0);
    std::filesystem::path pgm;
    for (const auto& e : std::filesystem::directory_iterator(folder.Path()))
        if (e.path().extension() == ".pgm") pgm = e.path();
    ASSERT_FALSE(pgm.empty());
    std::ifstream in(pgm, std::ios::binary);
    std::string magic;
    int w = 0, h = 0, max = 0;
    in >> magic >> w >> h >> max;
    in.get();
    const std::string pixels((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(magic, "P5");
    ASSERT_EQ((int)pixels.size(), w * h);
    const double perMetre = 72 / 0.0254;
    const int top = (int)(s.GetMarginTop() * perMetre), bottom = (int)((s.GetMarginTop() + 0.02) * perMetre);
    int dark = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < w; ++x)
            dark += (unsigned char)pixels[(size_t)y * w + x] < 128;
    EXPECT_GT(dark, 20) << "the header band is blank";
}

// With page numbers asked for (in the scratch folder's registry), each header cell with a page
// code gets a frame of the word processor's page fields over it, shifted by the first page's
// number; otherwise none.
TEST_F(RtfHeaderPictureTest, PageFieldFramesOverTheCellsWithPageCodes)
{
    CReportSettings& s = Window("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs40\\qr Strana #p od #N}");
    ASSERT_FALSE(HasFatalFailure());
    const std::string page = "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}";
    const std::string count = "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}";
    struct SCase
    {
        const char* name;
        int wanted, first;
        std::string text; // empty: no frame
    } cases[] = {
        {"not asked for", 0, 1, ""},
        {"asked for", 1, 1, "Strana " + page + " od " + count},
        {"any other non-zero value", 7, 1, "Strana " + page + " od " + count},
        {"a first page 5", 1, 5,
         "Strana {\\field{\\*\\fldinst = " + page +
             " + 4}{\\fldrslt 5}} od {\\field{\\*\\fldinst = " + count + " + 4}{\\fldrslt 5}}"},
        {"a first page 0", 1, 0,
         "Strana {\\field{\\*\\fldinst = " + page +
             " - 1}{\\fldrslt 0}} od {\\field{\\*\\fldinst = " + count + " - 1}{\\fldrslt 0}}"},
    };
    CScratchFolder folder;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CRegUtility().WriteInt(L"Report", L"RTFExportPageNo", c.wanted, 2, 1);
        s.m_BojeIFontovi.m_nBrojPrveStrane = c.first;
        const std::string bytes = Document(folder.Path() / "fields.rtf");
        const size_t header = bytes.find("{\\header"), footer = bytes.find("{\\footer");
        ASSERT_NE(header, std::string::npos);
        const std::string group = bytes.substr(header, footer - header);
        const std::regex frame(
            "\\\\shpleft([0-9]+)\\\\shptop0\\\\shpright([0-9]+)\\\\shpbottom1134\\\\shpfhdr1"
            "[^{]*\\{\\\\sp\\{\\\\sn shapeType\\}\\{\\\\sv 202\\}\\}");
        std::smatch m;
        const bool found = std::regex_search(group, m, frame);
        EXPECT_EQ(found, !c.text.empty()) << group;
        EXPECT_EQ(group.find("\\shptxt") != std::string::npos, !c.text.empty());
        // The picture's blank cell is still blank: the frame alone shows the numbers.
        EXPECT_EQ(group.find("Strana 1"), std::string::npos);
        if (!found || c.text.empty()) continue;
        const int width = RtfTwips(s.GetPaperWidth() - s.GetMarginLeft() - s.GetMarginRight());
        EXPECT_NEAR(std::stoi(m[1]), width / 2, 1);
        EXPECT_NEAR(std::stoi(m[2]), width, 1);
        const size_t text = group.find("\\shptxt\\pard\\qr{");
        ASSERT_NE(text, std::string::npos) << group;
        EXPECT_NE(group.find(" " + c.text + "}\\par}}}", text), std::string::npos) << group;
    }
}

// A word processor numbers the pages in the frame over the page code: 1, 2 and 3 of 3.
TEST_F(RtfHeaderPictureTest, AWordProcessorNumbersEveryPage)
{
    for (const char* program : {"soffice", "pdftotext"})
        if (std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) != 0)
            GTEST_SKIP() << program << " is not installed";
    Window("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs40 Strana #p od #n}");
    ASSERT_FALSE(HasFatalFailure());
    CScratchFolder folder;
    CRegUtility().WriteInt(L"Report", L"RTFExportPageNo", 1, 2, 1);
    Document(folder.Path() / "pages.rtf",
             [](CRtfDocument& d)
             {
                 d.Add(CRtfNewLine());
                 d.Add(CRtfSection(&d, 1, 2));
                 d.Add(CRtfNewLine());
                 d.Add(CRtfSection(&d, 1, 2));
                 d.Add(CRtfNewLine());
             });
    int status = -1;
    const std::string q = "'" + folder.Path().string() + "'";
    RunProgram("cd " + q + " && soffice --headless -env:UserInstallation=file://" +
                   (folder.Path() / "lo").string() + " --convert-to pdf pages.rtf 2>&1",
               status);
    ASSERT_EQ(status, 0);
    for (int n = 1; n <= 3; ++n)
    {
        const std::string text = RunProgram("pdftotext -f " + std::to_string(n) + " -l " + std::to_string(n) +
                                                " " + q + "/pages.pdf - 2>/dev/null",
                                            status);
        ASSERT_EQ(status, 0);
        EXPECT_NE(text.find("Strana " + std::to_string(n) + " od 3"), std::string::npos) << n << "\n" << text;
    }
}

// A cell's picture is the header picture's: the page frame's text has only its characters.
TEST(RtfHeaderCellTextTest, PicturesAreLeftOutOfTheText)
{
    const std::string rtf = "{\\rtf1\\qr Strana #p{\\pict\\dibitmap0 "
                            "28000000010000000100000001001800000000000000000000000000000000000000000000000000"
                            "ff000000} od #n\\par}";
    CByteArray b;
    b.SetSize((int)rtf.size());
    std::memcpy(b.GetData(), rtf.data(), rtf.size());
    std::wstring tekst;
    int poravnanje = -1;
    ASSERT_TRUE(RtfHeaderCellText(b, tekst, poravnanje));
    EXPECT_EQ(L"Strana #p od #n", tekst);
    EXPECT_EQ(2, poravnanje);
}
} // namespace
} // namespace RtfHeaderPictureTests
