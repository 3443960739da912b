#include "report/KontekstMera.h"
#include "report/model/Izvestaj.h"
#include "report/tables/CrtezTabele.h"
#include "testkit/DokumentFixture.h"
#include "gfx/CDC.h"
#include "gfx/Gdi.h"
#include "gfx/EnhMetaFile.h"
#include "gfxcontext/EnhMetaFile.h"
#include "gfxcontext/GeneralizedMetaFile.h"
#include "gfxcontext/GfxContext.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "settings/OznaceniTekst.h"
#include "settings/ReportSettings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>

namespace
{
class CRedTeksta : public ARed
{
public:
    int GetTableType() const override { return eRekapitulacijaSipke; }
    ARed* Clone() const override { return new CRedTeksta(*this); }
    bool IsEqual(const ARed& other) const override { return other.GetTableType() == GetTableType(); }
    double GetHeight(const CReportSettings& s, CGfxContext*) const override
    {
        return ReportRowHeight(s, false);
    }
    CString GetText(const CFormatKolone&, const SSnipCell*) const override { return L"12"; }
    ClKarikiranaSipka* GetBarSketch(const CFormatKolone&) override { return nullptr; }
};

// A page recorded at 96 dpi: the device y of every horizontal line.
struct SZapisStrane
{
    std::multiset<int> horizontalne;
    int najnize = -1;
};

SZapisStrane SnimiStranu(const CReportSettings& s, CTabela& t)
{
    const int w = (int)(s.GetPaperWidth() / 0.0254 * 96), h = (int)(s.GetPaperHeight() / 0.0254 * 96);
    CDC referenca;
    referenca.Attach(gfx::CreateSurfaceDC(w, h));
    CGfxContext gc(CGabarit2d(CTacka2d(0, 0), CTacka2d(s.GetPaperWidth(), s.GetPaperHeight())),
                   CGfxContext::MetaFileWithTexts, CGraphicDevice(CRect(0, 0, w, h)), 0);
    gc.InitializePaintDC(&referenca, 1.0);
    CCrtezTabele crtez;
    crtez.PrepareFull(s, gc, t);
    crtez.DrawPage(gc, CTacka2d(0, 0), 0);
    gc.DeinitializeDC();
    CGeneralizedMetaFile gmf;
    CGmfVarArg pozivi;
    gc.GetGeneralizedMetaFile(gmf, pozivi.GetTextVarArg());
    OCArray<unsigned char> bajtovi;
    gmf.GetEnhMetaFileW()._GetBits(bajtovi);
    SZapisStrane z;
    POINT tekuca{0, 0};
    auto duz = [&](POINT a, POINT b)
    {
        if (a.y == b.y && a.x != b.x) z.horizontalne.insert(a.y);
        z.najnize = std::max({z.najnize, (int)a.y, (int)b.y});
    };
    for (size_t i = 0; i + sizeof(EMR) <= (size_t)bajtovi.GetSize();)
    {
        EMR e;
        std::memcpy(&e, bajtovi.GetData() + i, sizeof e);
        if (e.nSize < sizeof(EMR)) break;
        const unsigned char* r = bajtovi.GetData() + i;
        if (e.iType == EMR_MOVETOEX || e.iType == EMR_LINETO)
        {
            EMRPOINT pt;
            std::memcpy(&pt, r, sizeof pt);
            if (e.iType == EMR_LINETO) duz(tekuca, pt.ptl);
            tekuca = pt.ptl;
        }
        else if (e.iType == EMR_POLYLINE16)
        {
            DWORD n = 0;
            std::memcpy(&n, r + offsetof(EMRPOLYLINE16, cpts), sizeof n);
            std::vector<POINTS> t(n);
            std::memcpy(t.data(), r + offsetof(EMRPOLYLINE16, apts), n * sizeof(POINTS));
            for (DWORD k = 1; k < n; ++k)
                duz(POINT{t[k - 1].x, t[k - 1].y}, POINT{t[k].x, t[k].y});
        }
        else if (e.iType == EMR_POLYLINE)
        {
            DWORD n = 0;
            std::memcpy(&n, r + offsetof(EMRPOLYLINE, cptl), sizeof n);
            std::vector<POINT> t(n);
            std::memcpy(t.data(), r + offsetof(EMRPOLYLINE, aptl), n * sizeof(POINT));
            for (DWORD k = 1; k < n; ++k)
                duz(t[k - 1], t[k]);
        }
        i += e.nSize;
    }
    return z;
}

CTabela TabelaRedova(int redova, const wchar_t* naslov)
{
    CPoglavlje p;
    p.m_strTitle = naslov;
    for (int i = 0; i < redova; ++i)
        p.m_rows.Add(new CRedTeksta);
    CTabela t;
    t.m_chapters.Add(p);
    return t;
}

int RazlicitihY(const std::multiset<int>& y)
{
    return (int)std::set<int>(y.begin(), y.end()).size();
}

// A sheet of 0.1 x 0.1 m on 1000 x 1000 pixels.
class TekstCelijeTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        DokumentFixture::SetUp();
        m_povrsina.Attach(gfx::CreateSurfaceDC(1000, 1000));
        m_pGc =
            std::make_unique<CGfxContext>(CGabarit2d(CTacka2d(0, 0), CTacka2d(0.1, 0.1)),
                                          CGfxContext::OffScreen, CGraphicDevice(CRect(0, 0, 1000, 1000)), 0);
        m_pGc->SetBackgroundColor(0xFFFFFF);
        m_pGc->InitializePaintDC(&m_povrsina, 1.0);
        kontekst::IzaberiFont(*m_pGc, m_s.m_BojeIFontovi.m_fontTabela);
    }
    void TearDown() override
    {
        m_pGc->DeinitializeDC();
        m_pGc.reset();
        DokumentFixture::TearDown();
    }
    long Sirina(const CString& t)
    {
        kontekst::CPozajmljenDC dc(m_pGc.get());
        SIZE s{0, 0};
        ::GetTextExtentPoint32W(dc.DC()->m_hAttribDC, t.GetString(), t.GetLength(), &s);
        return s.cx;
    }
    std::vector<CString> Prelomi(const CString& t, double sirina)
    {
        OCArray<COznaceniTekst> linije;
        WrapCellText(*m_pGc, CTacka2d(0, 0), CTacka2d(sirina, 0), t, linije);
        std::vector<CString> v;
        for (int i = 0; i < linije.GetSize(); ++i)
            v.push_back(linije[i].m_sTekst);
        return v;
    }

    CDC m_povrsina;
    std::unique_ptr<CGfxContext> m_pGc;
    CReportSettings m_s;
};

TEST_F(TekstCelijeTest, WrapCellText)
{
    EXPECT_EQ(Prelomi(L"", 0.05), std::vector<CString>{CString()});
    EXPECT_EQ(Prelomi(L"aaa", 0.05), std::vector<CString>{CString(L"aaa")});
    // Room for "aaa bbb" and the margin, not for the third word.
    const double dveReci = kontekst::USvet(*m_pGc, Sirina(L"aaa bbb ") + Sirina(L"abcDEF pqr") * 0.15 + 2, 1);
    EXPECT_EQ(Prelomi(L"aaa bbb ccc", dveReci), (std::vector<CString>{CString(L"aaa bbb"), CString(L"ccc")}));
    // A word longer than the cell is cut between characters; nothing is lost.
    const CString rec(L"abcdefghijklmnopqrstuvwxyzABCD");
    const auto delovi = Prelomi(rec, dveReci);
    ASSERT_GE(delovi.size(), 2u);
    CString spojeno;
    for (const CString& d : delovi)
    {
        EXPECT_FALSE(d.IsEmpty());
        spojeno += d;
    }
    EXPECT_EQ(spojeno, rec);
}

TEST_F(TekstCelijeTest, MarkedTextCutWithEllipsis)
{
    OCArray<COznaceniTekst> delovi;
    for (const wchar_t* t : {L"aa", L"bb", L"cccccccccccccccccccccccccccccccccccc", L"dd", L"ee"})
        delovi.Add(COznaceniTekst(t, false));
    const double sirina = kontekst::USvet(*m_pGc, Sirina(L"aabbccc"), 1);
    DrawMarkedCellText(*m_pGc, delovi, CTacka2d(0.01, 0.05), CTacka2d(0.01, 0.05),
                       CTacka2d(0.01 + sirina, 0.05), 0);
    EXPECT_EQ(delovi[0].m_sTekst, CString(L"aa"));
    EXPECT_EQ(delovi[1].m_sTekst, CString(L"bb"));
    EXPECT_EQ(delovi[2].m_sTekst, CString(L"..."));
    EXPECT_EQ(delovi[3].m_sTekst, CString(L"dd"));
}

TEST_F(TekstCelijeTest, PageOfABarRecapitulationIsDrawnInsideThePaper)
{
    CReportSettings s = m_s;
    CPoglavlje p;
    p.m_strTitle = L"Ploca";
    for (int i = 0; i < 5; ++i)
        p.m_rows.Add(new CRedTeksta);
    CTabela t;
    t.m_chapters.Add(p);
    // A surface of the whole paper at 96 dpi.
    const int w = (int)(s.GetPaperWidth() / 0.0254 * 96), h = (int)(s.GetPaperHeight() / 0.0254 * 96);
    CDC povrsina;
    povrsina.Attach(gfx::CreateSurfaceDC(w, h));
    CGfxContext gc(CGabarit2d(CTacka2d(0, 0), CTacka2d(s.GetPaperWidth(), s.GetPaperHeight())),
                   CGfxContext::OffScreen, CGraphicDevice(CRect(0, 0, w, h)), 0);
    gc.SetBackgroundColor(0xFFFFFF);
    gc.InitializePaintDC(&povrsina, 1.0);
    povrsina.FillSolidRect(CRect(0, 0, w, h), 0xFFFFFF);
    CCrtezTabele crtez;
    crtez.PrepareFull(s, gc, t);
    ASSERT_EQ(crtez.GetPageCount(), 1);
    crtez.DrawPage(gc, CTacka2d(0, 0), 1); // outside the pages: nothing
    crtez.DrawPage(gc, CTacka2d(0, 0), 0);
    CDC* dc = gc.GetSafeDC();
    int gornji = -1, donji = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; x += 2)
            if ((dc->GetPixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
            {
                if (gornji < 0) gornji = y;
                donji = y;
                break;
            }
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "stv_report_pages";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(gfx::WritePng(dc->m_hAttribDC, (folder / "recap.png").string()));
    gc.ReleaseSafeDC();
    gc.DeinitializeDC();
    ASSERT_GE(gornji, 0);
    // Inside the top and bottom margins.
    EXPECT_GE(gornji, (int)(s.GetMarginTop() / 0.0254 * 96) - 2);
    EXPECT_LE(donji, h - (int)(s.GetMarginBottom() / 0.0254 * 96) + 2);
}

// Top line, title band, column heads, the chapter band and a line under each row; without a
// chapter title the chapter band goes.
TEST_F(TekstCelijeTest, HorizontalLinesOfAPage)
{
    for (const wchar_t* naslov : {L"Ploca", L""})
    {
        SCOPED_TRACE(naslov);
        CTabela t = TabelaRedova(5, naslov);
        const SZapisStrane z = SnimiStranu(m_s, t);
        EXPECT_EQ(RazlicitihY(z.horizontalne), 5 + (*naslov ? 4 : 3));
        const int h = (int)(m_s.GetPaperHeight() / 0.0254 * 96);
        EXPECT_LE(z.najnize, h - (int)(m_s.GetMarginBottom() / 0.0254 * 96) + 1);
    }
}

// A head font twice the body font: a full page still stays above the bottom margin.
TEST_F(TekstCelijeTest, FullPageWithALargeHeadFontStaysInsideTheFreeArea)
{
    CReportSettings s = m_s;
    s.m_BojeIFontovi.m_fontZaglavlja.m_dVisina = 2 * s.m_BojeIFontovi.m_fontTabela.m_dVisina;
    CTabela t = TabelaRedova(400, L"Ploca");
    const SZapisStrane z = SnimiStranu(s, t);
    const int h = (int)(s.GetPaperHeight() / 0.0254 * 96);
    ASSERT_GT(z.najnize, 0);
    EXPECT_LE(z.najnize, h - (int)(s.GetMarginBottom() / 0.0254 * 96) + 1);
}

} // namespace
