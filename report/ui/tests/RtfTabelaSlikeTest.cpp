// Sketches of RTF report tables as pictures, and a document with a table of every type read by the
// format's checker and a word processor.
#include "report/Rtf/tests/RtfTabelaFixture.h"
#include "report/SpecGeom/tests/KarikiranaSipkaUvid.h"
#include "report/Rtf/RtfDocument.h"
#include "report/ui/RtfEnhMetaFile.h"
#include "report/ui/RtfSketchPicture.h"
#include "gfxcontext/EnhMetaFile.h"
#include "gfxcontext/ReferenceDC.h"
#include "testkit/RunProgram.h"
#include "gfx/CDC.h"
#include "gfx/CFont.h"
#include "gfx/Gdi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <numbers>

namespace RtfTabelaSlikeTests
{
namespace
{
class RtfTabelaSlikeTest : public RtfTabelaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RtfTabelaFixture::SetUp());
        g_pfnRtfSketchPicture = &RtfSketchPicture;
    }
};

// A mesh sketch of the sample sheet laid out as the report lays it out.
void Sample(CKarikiranaMreza& mesh)
{
    mesh.SetSample();
    std::unique_ptr<CDC> dc = std::make_unique<CReferenceDC>();
    mesh.Layout(dc.get(), 2000, 1, nullptr, 1, 0);
}

TEST_F(RtfTabelaSlikeTest, TheSketchTakesItsProportionInTheCellWidth)
{
    struct Case
    {
        double w, h, cell, height;
    };
    for (const Case& c : std::vector<Case>{{50, 10, 0.02, 0.004},
                                           {10, 50, 0.02, 0.1},
                                           {0, 0, 0.02, 0.02},
                                           {0.5, 0.25, 0.02, 0.02},
                                           {2000, 400, 0.035, 0.007},
                                           {50, 10, 0.6, 0.12}})
    {
        SCOPED_TRACE(c.w);
        ClKarikiranaSipka bar;
        if (c.w > 0) KarikiranaSipkaUvid(bar).LaidOut(c.w, c.h);
        ASSERT_DOUBLE_EQ(bar.GetWidth(), c.w);
        ASSERT_DOUBLE_EQ(bar.GetHeight(), c.h);

        CEnhMetaFile drawn;
        const int f = RenderSketchToMetafile(&bar, nullptr, c.cell, drawn, 100);
        EXPECT_EQ(f, std::min(100, GetMaxPictureEnlargement(std::max(c.cell, c.height))));
        double ww = 0, wh = 0;
        drawn.GetWorldSize(ww, wh);
        // The frame is whole pixels, at most the picture's extent: the proportion is kept within a
        // pixel of the shorter side.
        const double tolerance = 0.003 * std::max(c.cell, c.height);
        ASSERT_GT(ww, 0);
        EXPECT_NEAR(wh / ww * c.cell, c.height, tolerance);
        if (std::max(c.cell, c.height) * f < 0.54)
        {
            EXPECT_NEAR(std::max(ww, wh), std::max(c.cell, c.height) * f, 0.0254 / 96);
        }
        CReferenceDC reference;
        const CRect pixels = drawn.GetRectInPixels(&reference);
        EXPECT_LE(std::max(pixels.Width(), pixels.Height()), kMaxPictureExtent);

        OCArray<unsigned char> bytes;
        double height = 0;
        ASSERT_TRUE(RtfSketchPicture(&bar, nullptr, c.cell, 100, bytes, height));
        EXPECT_NEAR(height, c.height, tolerance);
        ASSERT_GE(bytes.GetSize(), 88);
        EXPECT_EQ(bytes[0], 1);
        EXPECT_EQ(std::string((const char*)&bytes[40], 4), " EMF");
        // Recorded again at its own size: the frame of the unenlarged sketch.
        CEnhMetaFile again;
        ASSERT_TRUE(again._SetBits(bytes));
        const CRect frame = again.GetRectInPixels(&reference);
        EXPECT_NEAR(frame.Width(), pixels.Width() / f, 1);
    }

    // The 50 by 10 sketch in a 0.02 m cell of a table row.
    ClKarikiranaSipka bar;
    KarikiranaSipkaUvid(bar).LaidOut(50, 10);
    auto* row = new CProbniRed(0);
    row->m_nSketchContent = 1;
    row->m_pBar = &bar;
    CFormatTabele f;
    f.m_Kolone.Add(Column(eSpecifikacijaSipke, 0, 0.01));
    f.m_Kolone.Add(Column(eSpecifikacijaSipke, 1, 0.02));
    CTabela t;
    CPoglavlje p;
    p.m_rows.Add(row);
    t.m_chapters.Add(p);
    CRtfTabela table(&t, &f, 0.03, nullptr);
    const std::string text = Of([&](CRtfWriter& w) { return table.WriteRow(w, RowOf(t)); });
    EXPECT_NE(text.find("\\celld\\qc{\\ulnone{\\pict\\emfblip\\picwgoal1134\\pichgoal227 01000000"),
              std::string::npos)
        << text.substr(0, 600);
}

TEST_F(RtfTabelaSlikeTest, AMeshPieceTakesItsOwnProportion)
{
    CKarikiranaMreza mesh;
    Sample(mesh);
    ASSERT_GT(mesh.GetWidth(), 1);
    ASSERT_GT(mesh.GetHeight(), 1);
    const double expected = 0.0594 * mesh.GetHeight() / mesh.GetWidth();
    OCArray<unsigned char> bytes;
    double height = 0;
    ASSERT_TRUE(RtfSketchPicture(nullptr, &mesh, 0.0594, 100, bytes, height));
    EXPECT_NEAR(height, expected, std::max(0.0594, expected) / 2000);
    CEnhMetaFile drawn;
    EXPECT_EQ(RenderSketchToMetafile(nullptr, &mesh, 0.0594, drawn, 3), 3);
}

// A report row of any type with texts in its first two contents.
CProbniRed* Row(int type, const wchar_t* a, const wchar_t* b)
{
    return new CProbniRed(type, {{0, a}, {1, b}});
}

CRedRekapitulacijeSipkeSNIP* SnipRow(const wchar_t* element, const wchar_t* steel,
                                     std::initializer_list<const wchar_t*> diameters,
                                     const wchar_t* concrete = L"")
{
    auto* r = new CRedRekapitulacijeSipkeSNIP();
    r->m_strElement = element;
    r->m_reinforcement.m_strSteelClass = steel;
    for (const wchar_t* d : diameters)
    {
        r->m_reinforcement.m_diameters.Add(d);
        r->m_reinforcement.m_masses.Add(1.5);
    }
    r->m_reinforcement.m_dTotal = 1.5 * (double)diameters.size();
    r->m_concrete.m_strConcrete = concrete;
    r->m_concrete.m_dVolume = 2.25;
    return r;
}

TEST_F(RtfTabelaSlikeTest, ADocumentWithATableOfEveryTypeKeepsTheFormat)
{
    const std::filesystem::path path = Path("tabele.rtf");
    // A bar with a hook laid out as the report lays out its sketches.
    ClKarikiranaSipka bar;
    {
        CDC dc;
        dc.Attach(gfx::CreateSurfaceDC(800, 600));
        LOGFONTW lf{};
        lf.lfHeight = -12;
        wcscpy(lf.lfFaceName, L"Arial");
        CFont font;
        font.CreateFontIndirect(&lf);
        dc.SelectObject(&font);
        ClGePolyline3d p;
        for (const AcGePoint3d& t : {AcGePoint3d(0, 30, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(250, 0, 0),
                                     AcGePoint3d(300, 45, 0), AcGePoint3d(450, 45, 0)})
            p.AppendPoint(t);
        bar.SetPolyline(p, 1, 1, 0, 0, 135 * std::numbers::pi / 180, 12, 0, 1);
        bar.Layout(&dc, 250, 1.0, nullptr, 2, 0, 0, 0, 1, 1, 0);
        ASSERT_GT(bar.GetWidth(), 0);
    }
    std::vector<std::string> texts;
    {
        CRtfWriter* writer = CRtfWriter::Open(path.wstring().c_str());
        ASSERT_TRUE(writer);
        std::unique_ptr<CRtfDocument> document(CRtfDocument::Create(writer));
        ASSERT_TRUE(document);
        const double width = document->GetTextWidth();
        for (int type = 0; type < kBrojTipovaTabela; ++type)
        {
            const ETipTabele e = (ETipTabele)type;
            CTabela t;
            CFormatTabele f;
            f.m_strNaslov.Format(L"Tabela%d", type);
            if (e == eRekapitulacijaSipkeSNIP)
            {
                for (int c = 0; c < 3; ++c)
                {
                    CFormatKolone k = Column(e, c, c == 0 ? 0.02 : 0.015, 1, L"N1", L"N2");
                    k.m_dSirinaPodkolone = 0.01;
                    f.m_Kolone.Add(k);
                }
                CPoglavlje a, b, concrete;
                a.m_rows.Add(SnipRow(L"Stub1", L"A400", {L"8", L"10"}));
                a.m_rows.Add(SnipRow(L"Stub2", L"A400", {L"8", L"10"}));
                b.m_rows.Add(SnipRow(L"Stub1", L"A240", {L"6"}));
                concrete.m_rows.Add(SnipRow(L"Stub1", L"", {}, L"B25"));
                concrete.m_rows.Add(SnipRow(L"Stub2", L"", {}, L"B30"));
                t.m_chapters.Add(a);
                t.m_chapters.Add(b);
                t.m_chapters.Add(concrete);
                texts.insert(texts.end(), {"Stub2", "B30", "A240"});
            }
            else
            {
                f.m_Kolone.Add(Column(e, 0, 0.03, 0, L"Prva", L"kolona"));
                f.m_Kolone.Add(Column(e, 1, 0.06, 1, L"Druga", L"kolona"));
                Group(f, 1, 2, L"Grupa");
                CPoglavlje p;
                p.m_strTitle.Format(L"Poglavlje%d", type);
                p.m_strName = L"Oplata";
                CString a, b;
                a.Format(L"Red%da", type);
                b.Format(L"Red%db", type);
                if (e == ePlanSecenjaMreze)
                {
                    CStrip strip;
                    strip.m_strName = L"Q188";
                    strip.m_sketches.SetSize(2);
                    Sample(strip.m_sketches[0]);
                    Sample(strip.m_sketches[1]);
                    p.m_strips.Add(strip);
                    p.m_rows.Add(Row(type, a, b));
                }
                else
                {
                    CProbniRed* r = Row(type, a, b);
                    if (e == eSpecifikacijaSipke)
                    {
                        r->m_nSketchContent = 1;
                        r->m_pBar = &bar;
                    }
                    p.m_rows.Add(r);
                }
                t.m_chapters.Add(p);
                texts.push_back("Red" + std::to_string(type) + "a");
                if (e != eSpecifikacijaSipke) texts.push_back("Red" + std::to_string(type) + "b");
            }
            texts.push_back("Tabela" + std::to_string(type));
            if (type > 0) document->Add(CRtfSection(document.get(), 1, 2));
            CRtfAttributeScope scope(*document, 0);
            CRtfTabela table(&t, &f, width, document.get());
            EXPECT_TRUE(table.WriteTable(*writer, nullptr, nullptr, 0)) << type;
            EXPECT_TRUE(scope.End());
        }
    }
    const std::string bytes = Bytes(path);
    EXPECT_EQ(Count(bytes, "\\emfblip"), 3u);
    int status = -1;
    const std::string checker = std::string(STV_SOURCE_DIR) + "/report/tests/rtf_check.py";
    std::string out = RunProgram("/usr/bin/python3 '" + checker + "' '" + path.string() + "' 2>&1", status);
    EXPECT_EQ(status, 0) << out;

    // The checker finds a row that closes a cell too few, and edges that do not increase.
    struct Case
    {
        const char* name;
        std::string bytes;
    } broken[] = {
        {"a cell short", std::string(bytes).erase(bytes.find("\\cell\r\n\\row"), 5)},
        {"edges turned back",
         std::string(bytes).replace(bytes.find("\\cellx", bytes.find("\\cellx") + 1), 7, "\\cellx1")},
        {"past the text width", std::string(bytes).replace(bytes.find("\\cellx"), 6, "\\cellx99999")},
    };
    for (const Case& c : broken)
    {
        const std::filesystem::path wrong = Path("broken.rtf");
        std::ofstream(wrong, std::ios::binary) << c.bytes;
        out = RunProgram("/usr/bin/python3 '" + checker + "' '" + wrong.string() + "' 2>&1", status);
        EXPECT_EQ(status, 1) << c.name << "\n" << out;
    }

    if (std::system("command -v soffice >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no word processor or pdftotext";
    const std::filesystem::path pdfFolder = Path("pdf");
    RunProgram("soffice --headless -env:UserInstallation=file://" + Path("lo").string() +
                   " --convert-to pdf --outdir '" + pdfFolder.string() + "' '" + path.string() + "' 2>&1",
               status);
    ASSERT_EQ(status, 0);
    const std::filesystem::path pdf = pdfFolder / "tabele.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    if (const char* keep = std::getenv("STV_KEEP_RTF_TABLES"))
        std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
    const std::string text = RunProgram("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null", status);
    ASSERT_EQ(status, 0);
    for (const std::string& expected : texts)
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}
} // namespace
} // namespace RtfTabelaSlikeTests
