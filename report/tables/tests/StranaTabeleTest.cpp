#include "report/KontekstMera.h"
#include "report/model/Izvestaj.h"
#include "report/tables/CrtezTabele.h"
#include "report/tables/tests/ZapisStrane.h"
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
#include <functional>
#include <string>
#include <set>

namespace
{
class CRedTeksta : public ARed
{
public:
    int GetTableType() const override { return m_nTip; }
    ARed* Clone() const override { return new CRedTeksta(*this); }
    bool IsEqual(const ARed& other) const override { return other.GetTableType() == GetTableType(); }
    double GetHeight(const CReportSettings& s, CGfxContext*) const override
    {
        return ReportRowHeight(s, false) * m_dVisina;
    }
    CString GetText(const CFormatKolone&, const SSnipCell*) const override { return L"12"; }
    ClKarikiranaSipka* GetBarSketch(const CFormatKolone&) override { return nullptr; }

    int m_nTip = eRekapitulacijaSipke;
    // In body lines.
    double m_dVisina = 1;
};

using zapisstrane::Px;
using zapisstrane::Snimi;
using zapisstrane::SZapisStrane;

SZapisStrane SnimiStranu(const CReportSettings& s, CTabela& t,
                         const std::function<void(CCrtezTabele&)>& posle = nullptr, int strana = 0)
{
    return Snimi(s,
                 [&](CGfxContext& gc)
                 {
                     CCrtezTabele crtez;
                     crtez.PrepareFull(s, gc, t);
                     if (posle) posle(crtez);
                     crtez.DrawPage(gc, CTacka2d(0, 0), strana);
                 });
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

// A page of every type but the SNiP recapitulation, written as a PNG to look at: it is drawn,
// and inside the top and bottom margins.
TEST_F(TekstCelijeTest, PageOfEveryTypeIsDrawnInsideThePaper)
{
    const CReportSettings& s = m_s;
    const int w = Px(s.GetPaperWidth()), h = Px(s.GetPaperHeight());
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "stv_report_pages";
    std::filesystem::create_directories(folder);
    for (int tip = 0; tip < kBrojTipovaTabela; ++tip)
    {
        if (tip == eRekapitulacijaSipkeSNIP) continue;
        SCOPED_TRACE(tip);
        CTabela t = TabelaRedova(5, L"Ploca");
        for (int i = 0; i < 5; ++i)
            static_cast<CRedTeksta*>(t.m_chapters[0].m_rows[i])->m_nTip = tip;
        t.m_chapters[0].m_totalRows.Add(new CRedTeksta);
        CDC povrsina;
        povrsina.Attach(gfx::CreateSurfaceDC(w, h));
        CGfxContext gc(CGabarit2d(CTacka2d(0, 0), CTacka2d(s.GetPaperWidth(), s.GetPaperHeight())),
                       CGfxContext::OffScreen, CGraphicDevice(CRect(0, 0, w, h)), 0);
        gc.SetBackgroundColor(0xFFFFFF);
        gc.InitializePaintDC(&povrsina, 1.0);
        CDC* dc = gc.GetSafeDC();
        dc->FillSolidRect(CRect(0, 0, w, h), 0xFFFFFF);
        gc.ReleaseSafeDC();
        CCrtezTabele crtez;
        crtez.PrepareFull(s, gc, t);
        ASSERT_EQ(crtez.GetPageCount(), 1);
        crtez.DrawPage(gc, CTacka2d(0, 0), 1); // outside the pages: nothing
        crtez.DrawPage(gc, CTacka2d(0, 0), 0);
        dc = gc.GetSafeDC();
        int gornji = -1, donji = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; x += 2)
                if ((dc->GetPixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                {
                    if (gornji < 0) gornji = y;
                    donji = y;
                    break;
                }
        EXPECT_TRUE(
            gfx::WritePng(dc->m_hAttribDC, (folder / ("type" + std::to_string(tip) + ".png")).string()));
        gc.ReleaseSafeDC();
        gc.DeinitializeDC();
        ASSERT_GE(gornji, 0);
        EXPECT_GE(gornji, Px(s.GetMarginTop()) - 2);
        EXPECT_LE(donji, h - Px(s.GetMarginBottom()) + 2);
    }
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

// The title of a per-formwork bar schedule page names the formwork and its quantity read by
// Prepare; a quantity report leaves the count out.
TEST_F(TekstCelijeTest, TitleQuantity)
{
    CReportSettings s = m_s;
    s.m_bNovaStranaSpecSipke = 1;
    const CString naslov = s.FormatTabele(eSpecifikacijaSipke).m_strNaslov;
    for (int izvestajKolicine : {0, 1})
    {
        CTabela t = TabelaRedova(2, L"");
        for (int i = 0; i < t.m_chapters[0].m_rows.GetSize(); ++i)
            static_cast<CRedTeksta*>(t.m_chapters[0].m_rows[i])->m_nTip = eSpecifikacijaSipke;
        t.m_chapters[0].m_strName = L"F1";
        t.m_chapters[0].m_bQuantityReport = izvestajKolicine;
        const SZapisStrane z =
            SnimiStranu(s, t, [](CCrtezTabele& c) { c.m_formworkQuantities.SetAtGrow(0, 3); });
        EXPECT_EQ(z.Ima(naslov + L" (F1) (3 kom)"), izvestajKolicine == 0) << izvestajKolicine;
        EXPECT_EQ(z.Ima(naslov + L" (F1)"), izvestajKolicine == 1) << izvestajKolicine;
    }
}

// Where the totals label goes, by the columns' contents (0 a value, 3 a summed weight): beside
// the sums in column 0, in front of each sum when column 0 is summed itself or the table has one
// column; a total row without sums draws nothing and takes no room.
TEST_F(TekstCelijeTest, TotalRowLabel)
{
    struct SSlucaj
    {
        std::vector<int> sadrzaji;
        std::vector<const wchar_t*> tekstovi;
        int dodatihLinija;
    };
    const SSlucaj slucajevi[] = {
        {{0, 3}, {L"Ukupno (Ploca)", L"12"}, 1},
        {{3, 0}, {L"Ukupno12"}, 1},
        {{3}, {L"Ukupno12"}, 1},
        {{0, 0}, {}, 0},
    };
    for (const SSlucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.sadrzaji.size() * 10 + c.sadrzaji[0]);
        CReportSettings s = m_s;
        CFormatTabele& f = s.FormatTabele(eRekapitulacijaSipke);
        f.m_Kolone.RemoveAll();
        f.m_GrupeOd.RemoveAll();
        f.m_GrupeDo.RemoveAll();
        f.m_NasloviGrupa.RemoveAll();
        for (int sadrzaj : c.sadrzaji)
            f.m_Kolone.Add(CReportSettings::NovaKolona(eRekapitulacijaSipke, sadrzaj, 0.03));
        f.m_Rekapitulacija.m_strTekstZbira = L"Ukupno";
        CTabela bez = TabelaRedova(2, L"Ploca");
        const int linija = RazlicitihY(SnimiStranu(s, bez).horizontalne);
        CTabela t = TabelaRedova(2, L"Ploca");
        t.m_chapters[0].m_totalRows.Add(new CRedTeksta);
        const SZapisStrane z = SnimiStranu(s, t);
        for (const wchar_t* tekst : c.tekstovi)
            EXPECT_TRUE(z.Ima(tekst));
        EXPECT_FALSE(z.Ima(L"Ukupno") && c.tekstovi.empty());
        EXPECT_EQ(RazlicitihY(z.horizontalne), linija + c.dodatihLinija);
    }
}

// A group over columns 1 and 2 of three: the rows start Bg lower; the separator inside the group
// starts under the group band, the one at the group's edge under the title band.
TEST_F(TekstCelijeTest, ColumnGroups)
{
    CReportSettings s = m_s;
    CFormatTabele& f = s.FormatTabele(eRekapitulacijaSipke);
    f.m_Kolone.RemoveAll();
    f.m_GrupeOd.RemoveAll();
    f.m_GrupeDo.RemoveAll();
    f.m_NasloviGrupa.RemoveAll();
    for (int sadrzaj : {0, 1, 2})
        f.m_Kolone.Add(CReportSettings::NovaKolona(eRekapitulacijaSipke, sadrzaj, 0.03));
    CTabela t = TabelaRedova(2, L"Ploca");
    const SZapisStrane bez = SnimiStranu(s, t);
    f.GrupisiKolone(1, 2, L"Grupa");
    double Bt = 0, Bg = 0, levo = 0;
    const SZapisStrane sa = SnimiStranu(s, t,
                                        [&](CCrtezTabele& c)
                                        {
                                            Bt = c.m_break.GetTitleRowHeight() + 2 * c.m_break.GetPadding();
                                            Bg = c.m_break.GetGroupBandHeight();
                                            levo = c.m_vOrigin.GetX();
                                        });
    ASSERT_GT(Bg, 0);
    EXPECT_NEAR(sa.najnize - bez.najnize, Px(Bg), 1);
    EXPECT_TRUE(sa.Ima(L"Grupa"));
    const int vrh = *sa.horizontalne.begin();
    const double sirina = s.GetFreeWidth() / 3;
    EXPECT_NEAR(sa.VrhVertikale(Px(levo + sirina)), vrh + Px(Bt + Bg), 1);
    EXPECT_NEAR(sa.VrhVertikale(Px(levo + 2 * sirina)), vrh + Px(Bt), 1);
}

// Chapters printed separately: the second chapter's band follows a gap of L and gets its own
// top line.
TEST_F(TekstCelijeTest, ChaptersPrintedSeparately)
{
    int najnize[2] = {0, 0}, linija[2] = {0, 0};
    double L = 0;
    for (int razdvojeno : {0, 1})
    {
        CReportSettings s = m_s;
        s.PostaviSpecSipkeRazdvojeno(razdvojeno);
        CTabela t;
        for (const wchar_t* ime : {L"A", L"B"})
        {
            CTabela jedna = TabelaRedova(2, ime);
            for (int i = 0; i < 2; ++i)
                static_cast<CRedTeksta*>(jedna.m_chapters[0].m_rows[i])->m_nTip = eSpecifikacijaSipke;
            t.m_chapters.Add(jedna.m_chapters[0]);
        }
        const SZapisStrane z = SnimiStranu(
            s, t, [&](CCrtezTabele& c) { L = c.m_break.GetRowHeight() + 2 * c.m_break.GetPadding(); });
        najnize[razdvojeno] = z.najnize;
        linija[razdvojeno] = RazlicitihY(z.horizontalne);
    }
    EXPECT_NEAR(najnize[1] - najnize[0], Px(L), 1);
    EXPECT_EQ(linija[1], linija[0] + 1);
}

// Bar recapitulation by formwork: a name change repeats the title with the name; the preview
// shows "oplata" in its place.
TEST_F(TekstCelijeTest, RecapitulationByFormworkNamesEachFormwork)
{
    CReportSettings s = m_s;
    const CString naslov = s.FormatTabele(eRekapitulacijaSipkePoOpl).m_strNaslov;
    CTabela t;
    for (const wchar_t* ime : {L"A", L"B"})
    {
        CTabela jedna = TabelaRedova(2, L"Ploca");
        for (int i = 0; i < 2; ++i)
            static_cast<CRedTeksta*>(jedna.m_chapters[0].m_rows[i])->m_nTip = eRekapitulacijaSipkePoOpl;
        jedna.m_chapters[0].m_strName = ime;
        t.m_chapters.Add(jedna.m_chapters[0]);
    }
    const SZapisStrane z = SnimiStranu(s, t);
    EXPECT_TRUE(z.Ima(naslov + L" (A)"));
    EXPECT_TRUE(z.Ima(naslov + L" (B)"));
    const SZapisStrane uzorak = SnimiStranu(s, t, [](CCrtezTabele& c) { c.m_bSample = true; });
    EXPECT_TRUE(uzorak.Ima(naslov + L" (oplata)"));
    EXPECT_FALSE(uzorak.Ima(naslov + L" (A)"));
}

// A row three lines high lowers its single-line texts by (h - R) / 2.
TEST_F(TekstCelijeTest, TallRowLowersItsTexts)
{
    CTabela nizak = TabelaRedova(1, L"Ploca");
    CTabela visok = TabelaRedova(1, L"Ploca");
    static_cast<CRedTeksta*>(visok.m_chapters[0].m_rows[0])->m_dVisina = 3;
    double R = 0;
    const SZapisStrane a = SnimiStranu(m_s, nizak, [&](CCrtezTabele& c) { R = c.m_break.GetRowHeight(); });
    const SZapisStrane b = SnimiStranu(m_s, visok);
    ASSERT_GE(a.Tacka(L"12").y, 0);
    EXPECT_NEAR(b.Tacka(L"12").y - a.Tacka(L"12").y, Px(R), 1);
}

// The supports table after a bar recapitulation: on the page of the rows below them, and on a
// page of its own in the top block; never in the preview.
TEST_F(TekstCelijeTest, SupportsTable)
{
    CReportSettings s = m_s;
    CTabelaPodupiraca& p = s.m_TabelaPodupiraca;
    p.m_bUlaziUIzvestaj = 1;
    p.m_strNaziv = L"Podupiraci";
    p.m_nBrojRedovaZaglavlja = 1;
    p.m_aKolone.RemoveAll();
    for (const wchar_t* kolona : {L"K1", L"K2"})
    {
        CKolonaPodupiraca k;
        for (const CString& tekst : {CString(kolona), CString(kolona) + L"a", CString(kolona) + L"b"})
        {
            CCelijaPodupiraca c;
            c.m_strTekst = tekst;
            k.m_aCelije.Add(c);
        }
        p.m_aKolone.Add(k);
    }
    CTabela t = TabelaRedova(3, L"Ploca");
    const SZapisStrane z = SnimiStranu(s, t);
    for (const wchar_t* tekst : {L"Podupiraci", L"K1", L"K2a", L"K2b"})
        EXPECT_TRUE(z.Ima(tekst)) << z.tekstovi.size();
    EXPECT_LT(z.Tacka(L"12").y, z.Tacka(L"Podupiraci").y);
    const SZapisStrane uzorak = SnimiStranu(s, t, [](CCrtezTabele& c) { c.m_bSample = true; });
    EXPECT_FALSE(uzorak.Ima(L"Podupiraci"));

    // So many rows that the supports start the next page: their title and head stand at the top.
    int strana = 0;
    CTabela duga = TabelaRedova(1, L"Ploca");
    for (int redova = 2; redova < 400 && strana == 0; ++redova)
    {
        duga = TabelaRedova(redova, L"Ploca");
        SnimiStranu(s, duga,
                    [&](CCrtezTabele& c)
                    {
                        CPrelomljenaStrana poslednja;
                        const int n = c.GetPageCount();
                        if (n == 2 && c.m_break.GetPage(1, poslednja) && poslednja.m_nFirstChapter == 1 &&
                            poslednja.m_nFirstLine == 0)
                            strana = 1;
                    });
    }
    ASSERT_EQ(strana, 1);
    const SZapisStrane druga = SnimiStranu(s, duga, nullptr, 1);
    EXPECT_TRUE(druga.Ima(L"Podupiraci"));
    EXPECT_TRUE(druga.Ima(L"K2b"));
    EXPECT_LT(druga.Tacka(L"Podupiraci").y, druga.Tacka(L"K1").y);
    EXPECT_LT(druga.Tacka(L"K1").y, druga.Tacka(L"K1a").y);
    EXPECT_FALSE(druga.Ima(L"12"));
}

// A mesh cutting plan of strips only: each strip's title band, then its rows of sheets.
TEST_F(TekstCelijeTest, StripsOfAMeshCuttingPlan)
{
    CStrip traka;
    traka.m_strName = L"Q131";
    traka.m_dWidth = 2.15;
    traka.m_dLength = 6.05;
    const int kolona = m_s.FormatTabele(ePlanSecenjaMreze).m_Kolone.GetSize();
    ASSERT_GT(kolona, 0);
    for (int i = 0; i < kolona + 1; ++i)
    {
        CKarikiranaMreza skica;
        skica.SetSample();
        traka.m_sketches.Add(skica);
    }
    CPoglavlje p;
    p.m_strips.Add(traka);
    p.m_strips.Add(traka);
    CTabela t;
    t.m_chapters.Add(p);
    ASSERT_EQ(t.GetTableType(), ePlanSecenjaMreze);
    const CString naslov = traka.GetTitle(m_s.FormatTabele(ePlanSecenjaMreze));
    const SZapisStrane z = SnimiStranu(m_s, t);
    int naslova = 0;
    for (const auto& e : z.tekstovi)
        naslova += e.first == naslov;
    EXPECT_EQ(naslova, 2);
    EXPECT_LE(z.najnize, Px(m_s.GetPaperHeight()) - Px(m_s.GetMarginBottom()) + 1);
}

// A block of lines is centred on the anchor: three at y + h, y, y - h, two at y +- h/2, with h
// the sample text's height.
TEST_F(TekstCelijeTest, TextLinesAreCentredOnTheAnchor)
{
    for (int n : {1, 2, 3})
    {
        SCOPED_TRACE(n);
        OCArray<COznaceniTekst> linije;
        for (int i = 0; i < n; ++i)
            linije.Add(COznaceniTekst(CString(L"L") + CString(std::to_wstring(i).c_str()), false));
        int visina = 0;
        const double y = 0.15;
        const SZapisStrane z =
            Snimi(m_s,
                  [&](CGfxContext& gc)
                  {
                      kontekst::IzaberiFont(gc, m_s.m_BojeIFontovi.m_fontTabela);
                      {
                          kontekst::CPozajmljenDC dc(&gc);
                          SIZE v{0, 0};
                          ::GetTextExtentPoint32W(dc.DC()->m_hAttribDC, L"abcDEF pqr", 10, &v);
                          visina = v.cy;
                      }
                      DrawCellTextLines(gc, linije, CTacka2d(0.05, y), 0);
                  });
        ASSERT_EQ((int)z.tekstovi.size(), n);
        const int sidro = Px(m_s.GetPaperHeight() - y);
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(z.tekstovi[i].second.y, sidro - visina * (n - 1) / 2.0 + visina * i, 1.5) << i;
    }
}

} // namespace
