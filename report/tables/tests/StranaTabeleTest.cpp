#include "report/KontekstMera.h"
#include "report/model/CitacDokumenta.h"
#include "report/model/Izvestaj.h"
#include "report/model/Redovi.h"
#include "report/tables/CrtezTabele.h"
#include "report/tables/tests/ZapisStrane.h"
#include "testkit/DokumentFixture.h"
#include "testkit/ZapisiMetafajla.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/BrojTransakcija.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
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

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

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

// A table's first page painted at 96 dpi and written as a PNG under the temporary folder to
// look at: the first and last painted pixel rows (-1 for none), the page count and the device y
// of the top of the page's last recorded line.
struct SSlikaStrane
{
    int gornji = -1, donji = -1, strana = 0;
    long dnoLinija = 0;
};

SSlikaStrane Naslikaj(const CReportSettings& s, CTabela& t, const std::string& ime)
{
    const int w = Px(s.GetPaperWidth()), h = Px(s.GetPaperHeight());
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "stv_report_pages";
    std::filesystem::create_directories(folder);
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
    SSlikaStrane slika;
    slika.strana = crtez.GetPageCount();
    CPrelomljenaStrana strana;
    if (crtez.m_break.GetPage(0, strana))
    {
        // The only chapter without a title takes its head's line but draws no band.
        const bool bezPojasa = t.m_chapters.GetSize() == 1 && t.m_chapters[0].m_strTitle.IsEmpty();
        double d = 0;
        for (int k = bezPojasa ? 1 : 0; k + 1 < strana.m_lineHeights.GetSize(); ++k)
            d += strana.m_lineHeights[k];
        long x = 0;
        kontekst::UUredjaj(gc, CTacka2d(0, crtez.m_vOrigin.GetY() + crtez.m_break.GetFreeHeight(false) - d),
                           x, slika.dnoLinija);
    }
    crtez.DrawPage(gc, CTacka2d(0, 0), slika.strana); // outside the pages: nothing
    crtez.DrawPage(gc, CTacka2d(0, 0), 0);
    dc = gc.GetSafeDC();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; x += 2)
            if ((dc->GetPixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
            {
                if (slika.gornji < 0) slika.gornji = y;
                slika.donji = y;
                break;
            }
    EXPECT_TRUE(gfx::WritePng(dc->m_hAttribDC, (folder / (ime + ".png")).string()));
    gc.ReleaseSafeDC();
    gc.DeinitializeDC();
    return slika;
}

// A page of every type but the SNiP recapitulation, written as a PNG to look at: it is drawn,
// and inside the top and bottom margins.
TEST_F(TekstCelijeTest, PageOfEveryTypeIsDrawnInsideThePaper)
{
    const CReportSettings& s = m_s;
    for (int tip = 0; tip < kBrojTipovaTabela; ++tip)
    {
        if (tip == eRekapitulacijaSipkeSNIP) continue;
        SCOPED_TRACE(tip);
        CTabela t = TabelaRedova(5, L"Ploca");
        for (int i = 0; i < 5; ++i)
            static_cast<CRedTeksta*>(t.m_chapters[0].m_rows[i])->m_nTip = tip;
        t.m_chapters[0].m_totalRows.Add(new CRedTeksta);
        const SSlikaStrane slika = Naslikaj(s, t, "type" + std::to_string(tip));
        ASSERT_EQ(slika.strana, 1);
        ASSERT_GE(slika.gornji, 0);
        EXPECT_GE(slika.gornji, Px(s.GetMarginTop()) - 2);
        EXPECT_LE(slika.donji, Px(s.GetPaperHeight()) - Px(s.GetMarginBottom()) + 2);
    }
}

// The format previews' sample rows of every type but the SNiP recapitulation, with a total row
// of the same kind, as PNGs to look at: drawn into the last recorded line, inside the margins.
TEST_F(TekstCelijeTest, SampleRowsOfEveryType)
{
    const CBazaTipskihMreza mreze = gBazaTipskihMreza;
    {
        CCitacDokumenta citac(nullptr);
        ASSERT_TRUE(citac.m_pDokument);
        int nacrtanih = 0;
        for (int tip = 0; tip < kBrojTipovaTabela; ++tip)
        {
            if (tip == eRekapitulacijaSipkeSNIP) continue;
            SCOPED_TRACE(tip);
            CPoglavlje p;
            citac.FillSampleRows(m_s, tip, p);
            if (p.m_rows.GetSize() == 0 && p.m_strips.GetSize() == 0) continue;
            if (p.m_rows.GetSize() > 0) p.m_totalRows.Add(p.m_rows[0]->Clone());
            CTabela t;
            t.m_chapters.Add(p);
            const SSlikaStrane slika = Naslikaj(m_s, t, "sample" + std::to_string(tip));
            ASSERT_EQ(slika.strana, 1);
            ASSERT_GE(slika.gornji, 0);
            EXPECT_GE(slika.gornji, Px(m_s.GetMarginTop()) - 2);
            EXPECT_LE(slika.donji, Px(m_s.GetPaperHeight()) - Px(m_s.GetMarginBottom()) + 2);
            EXPECT_GT(slika.donji, slika.dnoLinija + 2);
            ++nacrtanih;
        }
        EXPECT_GE(nacrtanih, 10);
    }
    gBazaTipskihMreza = mreze;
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

// Device y of a world point's height on the context.
long DeviceY(const CGfxContext& gc, double y)
{
    long dx = 0, dy = 0;
    kontekst::UUredjaj(gc, CTacka2d(0, y), dx, dy);
    return dy;
}

long DeviceX(const CGfxContext& gc, double x)
{
    long dx = 0, dy = 0;
    kontekst::UUredjaj(gc, CTacka2d(x, 0), dx, dy);
    return dx;
}

void SamoKolone(CFormatTabele& f, ETipTabele tip, const std::vector<std::pair<int, double>>& kolone)
{
    f.m_Kolone.RemoveAll();
    f.m_GrupeOd.RemoveAll();
    f.m_GrupeDo.RemoveAll();
    f.m_NasloviGrupa.RemoveAll();
    for (const auto& k : kolone)
        f.m_Kolone.Add(CReportSettings::NovaKolona(tip, k.first, k.second));
}

// The note of a bar schedule row: wrapped into several lines it is a block centred on the row's
// text anchor, where the diameter beside it stands; one line is a plain text there. A note long
// enough to make the row two lines high lowers both.
TEST_F(TekstCelijeTest, NoteOfABarScheduleRow)
{
    struct SSlucaj
    {
        const wchar_t* napomena;
        std::vector<const wchar_t*> linije;
    };
    const SSlucaj slucajevi[] = {
        {L"aaa", {L"aaa"}},
        {L"aaa bbb", {L"aaa", L"bbb"}},
        {L"aaa bbb ccc", {L"aaa", L"bbb", L"ccc"}},
        {L"aaa bbb ccc ddd eee fff", {L"aaa", L"bbb", L"ccc", L"ddd", L"eee", L"fff"}},
    };
    int precnikJednog = -1;
    for (const SSlucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.napomena);
        CReportSettings s = m_s;
        int visina = 0;
        const SZapisStrane z =
            Snimi(s,
                  [&](CGfxContext& gc)
                  {
                      kontekst::IzaberiFont(gc, s.m_BojeIFontovi.m_fontTabela);
                      SIZE rec{0, 0}, dve{0, 0}, uzorak{0, 0};
                      {
                          kontekst::CPozajmljenDC dc(&gc);
                          ::GetTextExtentPoint32W(dc.DC()->m_hAttribDC, L"aaa ", 4, &rec);
                          ::GetTextExtentPoint32W(dc.DC()->m_hAttribDC, L"aaa bb", 6, &dve);
                          ::GetTextExtentPoint32W(dc.DC()->m_hAttribDC, L"abcDEF pqr", 10, &uzorak);
                      }
                      visina = uzorak.cy;
                      // Room for a word and the margin, not for two.
                      const double sirina =
                          kontekst::USvet(gc, (rec.cx + dve.cx) / 2 + uzorak.cx * 15 / 100, 1);
                      SamoKolone(s.FormatTabele(eSpecifikacijaSipke), eSpecifikacijaSipke,
                                 {{2, s.GetFreeWidth() - sirina}, {9, sirina}});
                      CPoglavlje p;
                      p.m_strTitle = L"Ploca";
                      auto* red = new CRedSpecifikacijeSipke;
                      red->m_strDiameter = L"D12";
                      red->m_strNote = c.napomena;
                      p.m_rows.Add(red);
                      CTabela t;
                      t.m_chapters.Add(p);
                      CCrtezTabele crtez;
                      crtez.PrepareFull(s, gc, t);
                      crtez.DrawPage(gc, CTacka2d(0, 0), 0);
                  });
        const int sidro = z.Tacka(L"D12").y;
        ASSERT_GE(sidro, 0);
        const int n = (int)c.linije.size();
        for (int i = 0; i < n; ++i)
        {
            EXPECT_EQ(z.Broj(c.linije[i]), 1) << i;
            EXPECT_NEAR(z.Tacka(c.linije[i]).y, sidro - visina * (n - 1) / 2.0 + visina * i, 1.5) << i;
        }
        EXPECT_FALSE(z.Ima(c.napomena) && n > 1);
        if (precnikJednog < 0) precnikJednog = sidro;
        // Only the 23 characters make the row higher.
        EXPECT_EQ(sidro > precnikJednog + 1, n == 6);
    }
}

// A cutting plan: description columns (content 0) and the pieces. A row starting a pattern
// puts description line k into the k-th description column and leaves a column past its lines
// empty; its further rows merge their description cells (no lines there).
TEST_F(TekstCelijeTest, CuttingPlanRowStartingAPattern)
{
    CReportSettings s = m_s;
    s.m_bSpecPlanaSecenjaRazdvojeno = 0;
    SamoKolone(s.FormatTabele(eSpecPlanaSecenja), eSpecPlanaSecenja, {{0, 1}, {0, 1}, {0, 1}, {8, 1}});
    CPoglavlje p;
    for (int i = 0; i < 3; ++i)
    {
        auto* red = new CRedPlanaSecenja;
        red->m_bPatternStart = i == 0;
        red->m_nPieces = 4 + i;
        if (i == 0)
            for (const wchar_t* opis : {L"d0", L"d1"})
            {
                CNizOznacenihPisanij linija;
                linija.m_pieces.Add(COznaceniTekst(opis, false));
                red->m_descriptions.Add(linija);
            }
        p.m_rows.Add(red);
    }
    CTabela t;
    t.m_chapters.Add(p);
    ASSERT_EQ(t.GetTableType(), eSpecPlanaSecenja);
    std::vector<long> ivica;
    const SZapisStrane z =
        Snimi(s,
              [&](CGfxContext& gc)
              {
                  CCrtezTabele crtez;
                  crtez.PrepareFull(s, gc, t);
                  for (int i = 0; i <= 4; ++i)
                      ivica.push_back(DeviceX(gc, crtez.m_vOrigin.GetX() + s.GetFreeWidth() * i / 4));
                  crtez.DrawPage(gc, CTacka2d(0, 0), 0);
              });
    auto sredina = [&](int k) { return (int)(ivica[k] + ivica[k + 1]) / 2; };
    auto kolonaTeksta = [&](const CString& tekst)
    {
        const int x = z.Tacka(tekst).x;
        for (int k = 0; k < 4; ++k)
            if (ivica[k] < x && x < ivica[k + 1]) return k;
        return -1;
    };
    EXPECT_EQ(kolonaTeksta(L"d0"), 0);
    EXPECT_EQ(kolonaTeksta(L"d1"), 1);
    EXPECT_EQ(z.Tacka(L"d0").y, z.Tacka(L"4").y);

    // Row lines under the pieces column: the last four are the rows' top and bottoms.
    std::set<int> redovi;
    for (const auto& d : z.duzi)
        if (d.first.y == d.second.y && std::min(d.first.x, d.second.x) < sredina(3) &&
            sredina(3) < std::max(d.first.x, d.second.x))
            redovi.insert(d.first.y);
    ASSERT_GE(redovi.size(), 4u);
    const std::vector<int> y(std::prev(redovi.end(), 4), redovi.end());
    EXPECT_LT(y[0], z.Tacka(L"4").y);
    EXPECT_LT(z.Tacka(L"6").y, y[3]);
    for (const auto& e : z.tekstovi)
        EXPECT_FALSE(!e.first.IsEmpty() && y[0] < e.second.y && ivica[2] < e.second.x &&
                     e.second.x < ivica[3])
            << e.first.GetString();
    for (int k = 0; k < 3; ++k)
    {
        SCOPED_TRACE(k);
        EXPECT_TRUE(z.Pokriva(true, y[1], sredina(k)));
        EXPECT_FALSE(z.Pokriva(true, y[2], sredina(k)));
        EXPECT_FALSE(z.Pokriva(true, y[3], sredina(k)));
    }
    EXPECT_TRUE(z.Pokriva(true, y[2], sredina(3)));
    for (int k = 1; k <= 2; ++k)
    {
        SCOPED_TRACE(k);
        EXPECT_TRUE(z.Pokriva(false, (int)ivica[k], (y[0] + y[1]) / 2));
        EXPECT_FALSE(z.Pokriva(false, (int)ivica[k], (y[1] + y[2]) / 2));
        EXPECT_FALSE(z.Pokriva(false, (int)ivica[k], (y[2] + y[3]) / 2));
    }
    EXPECT_TRUE(z.Pokriva(false, (int)ivica[3], (y[2] + y[3]) / 2));
}

// The cutting-plan schedule's only chapter: its band, or with an empty title none, and the gap
// the chapter heads switch gives then. The first row's text moves down by it.
TEST_F(TekstCelijeTest, CuttingPlanOnlyChapterBand)
{
    struct SSlucaj
    {
        int glave;
        const wchar_t* naslov;
        // 0 none, 1 a padded line L, 2 the band Bc
        int razmak;
    };
    const SSlucaj slucajevi[] = {{0, L"", 0}, {1, L"", 1}, {1, L"Ploca", 2}, {0, L"Ploca", 0}};
    int osnova = -1;
    for (const SSlucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.glave * 10 + (*c.naslov != 0));
        CReportSettings s = m_s;
        s.m_bSpecPlanaSecenjaRazdvojeno = c.glave;
        SamoKolone(s.FormatTabele(eSpecPlanaSecenja), eSpecPlanaSecenja, {{4, 1}, {8, 1}});
        CPoglavlje p;
        p.m_strTitle = c.naslov;
        auto* red = new CRedPlanaSecenja;
        red->m_nPieces = 7;
        p.m_rows.Add(red);
        CTabela t;
        t.m_chapters.Add(p);
        double razmak = 0;
        const SZapisStrane z =
            SnimiStranu(s, t,
                        [&](CCrtezTabele& crtez)
                        {
                            const CTableBreak& b = crtez.m_break;
                            const double L = b.GetRowHeight() + 2 * b.GetPadding();
                            razmak = c.razmak == 1 ? L : c.razmak == 2 ? b.GetChapterHeadHeight() : 0;
                        });
        const int y = z.Tacka(L"7").y;
        ASSERT_GE(y, 0);
        if (osnova < 0) osnova = y;
        EXPECT_NEAR(y - osnova, Px(razmak), 1);
        EXPECT_EQ(z.Ima(L"Ploca"), *c.naslov != 0);
    }
}

// Drawing a page on a thread of its own opens no transaction: the formwork's quantity in the
// title was read by Prepare on this thread.
TEST_F(TekstCelijeTest, PageDrawnOnAnotherThreadOpensNoTransaction)
{
    CId oplata;
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        auto* o = dynamic_cast<COplata*>(mgr.getobjW(oplata));
        ASSERT_TRUE(o);
        o->SetKolicina(3);
        mgr.closeobj(o);
    }
    CReportSettings s = m_s;
    s.m_bNovaStranaSpecSipke = 1;
    const CString naslov = s.FormatTabele(eSpecifikacijaSipke).m_strNaslov;
    CTabela t = TabelaRedova(2, L"");
    for (int i = 0; i < t.m_chapters[0].m_rows.GetSize(); ++i)
        static_cast<CRedTeksta*>(t.m_chapters[0].m_rows[i])->m_nTip = eSpecifikacijaSipke;
    t.m_chapters[0].m_strName = L"F1";
    t.m_chapters[0].m_idSource = oplata;
    long pripremom = 0, pre = 0, posle = 0;
    const SZapisStrane z = Snimi(s,
                                 [&](CGfxContext& gc)
                                 {
                                     CCrtezTabele crtez;
                                     const long pocetak = OpenedTransactionCount();
                                     crtez.PrepareFull(s, gc, t);
                                     pre = OpenedTransactionCount();
                                     pripremom = pre - pocetak;
                                     std::thread nit([&] { crtez.DrawPage(gc, CTacka2d(0, 0), 0); });
                                     nit.join();
                                     posle = OpenedTransactionCount();
                                 });
    EXPECT_GT(pripremom, 0);
    EXPECT_EQ(posle, pre);
    EXPECT_TRUE(z.Ima(naslov + L" (F1) (3 kom)"));
}

// Bar and mesh sketches drawn on the page thread open no transaction either: they were laid out
// by Prepare on this thread and are drawn from what the layout kept.
TEST_F(TekstCelijeTest, SketchesDrawnOnAnotherThreadOpenNoTransaction)
{
    // The sample bar of the first twenty minutes of an hour, whatever the clock says.
    int (*const sat)() = gpfnMinutLokalnogVremena;
    gpfnMinutLokalnogVremena = [] { return 5; };
    CReportSettings s = m_s;
    SamoKolone(s.FormatTabele(eSpecifikacijaSipke), eSpecifikacijaSipke, {{0, 0.02}, {1, 0.06}});
    SamoKolone(s.FormatTabele(ePlanSecenjaMreze), ePlanSecenjaMreze, {{0, 1}, {0, 1}});
    CTabela sipke;
    {
        CPoglavlje p;
        for (int i = 1; i <= 3; ++i)
        {
            auto* red = new CRedSpecifikacijeSipke;
            red->m_nPosition = i;
            red->m_sketch.SetSampleShape();
            p.m_rows.Add(red);
        }
        sipke.m_chapters.Add(p);
    }
    CTabela mreze;
    {
        CStrip traka;
        traka.m_strName = L"Q131";
        traka.m_dWidth = 2.15;
        traka.m_dLength = 6.05;
        CKarikiranaMreza skica;
        skica.SetSample();
        traka.m_sketches.Add(skica);
        CPoglavlje p;
        p.m_strips.Add(traka);
        mreze.m_chapters.Add(p);
    }
    for (CTabela* t : {&sipke, &mreze})
    {
        long pre = 0, posle = 0;
        const SZapisStrane z = Snimi(s,
                                     [&](CGfxContext& gc)
                                     {
                                         CCrtezTabele crtez;
                                         crtez.PrepareFull(s, gc, *t);
                                         pre = OpenedTransactionCount();
                                         std::thread nit([&] { crtez.DrawPage(gc, CTacka2d(0, 0), 0); });
                                         nit.join();
                                         posle = OpenedTransactionCount();
                                     });
        EXPECT_EQ(posle, pre) << (t == &sipke ? "bars" : "meshes");
        EXPECT_FALSE(z.duzi.empty());
        // Every row's sketch is drawn with its leg lengths.
        EXPECT_EQ(t == &sipke ? 3 : 0, z.Broj(L"129"));
    }
    gpfnMinutLokalnogVremena = sat;
}

// Supports of many body rows: a page starting at their head and one starting inside their body
// both show the title and head in the top block, and the body rows follow it a padded line
// apart (the head's recorded line is stepped over, not used for a row).
TEST_F(TekstCelijeTest, PageStartingInTheSupportsTable)
{
    for (const bool unutra : {false, true})
    {
        SCOPED_TRACE(unutra);
        CReportSettings s = m_s;
        CTabelaPodupiraca& pod = s.m_TabelaPodupiraca;
        pod.m_bUlaziUIzvestaj = 1;
        pod.m_strNaziv = L"Podupiraci";
        pod.m_nBrojRedovaZaglavlja = 1;
        pod.m_aKolone.RemoveAll();
        const int telo = unutra ? 150 : 3;
        for (const wchar_t* ime : {L"K1", L"K2"})
        {
            CKolonaPodupiraca k;
            for (int r = 0; r <= telo; ++r)
            {
                CCelijaPodupiraca celija;
                celija.m_strTekst = r == 0
                                        ? CString(ime)
                                        : CString(ime) + CString(L".") + CString(std::to_wstring(r).c_str());
                k.m_aCelije.Add(celija);
            }
            pod.m_aKolone.Add(k);
        }
        // The page where the supports start: by their rows' number, or by the rows before them.
        CTabela t = TabelaRedova(2, L"Ploca");
        CPrelomljenaStrana strana;
        int indeks = -1;
        double L = 0;
        for (int redova = 2; redova < 400 && indeks < 0; ++redova)
        {
            t = TabelaRedova(redova, L"Ploca");
            SnimiStranu(s, t,
                        [&](CCrtezTabele& c)
                        {
                            L = c.m_break.GetRowHeight() + 2 * c.m_break.GetPadding();
                            for (int i = 1; i < c.GetPageCount() && indeks < 0; ++i)
                                if (c.m_break.GetPage(i, strana) && strana.m_nFirstChapter == 1 &&
                                    (strana.m_nFirstLine > 0) == unutra)
                                    indeks = i;
                        });
            if (unutra) break;
        }
        ASSERT_GE(indeks, 1);
        const SZapisStrane z = SnimiStranu(s, t, nullptr, indeks);
        EXPECT_TRUE(z.Ima(L"Podupiraci"));
        EXPECT_LT(z.Tacka(L"Podupiraci").y, z.Tacka(L"K1").y);
        EXPECT_FALSE(z.Ima(L"12"));
        std::vector<int> y{z.Tacka(L"K1").y};
        const int prvi = strana.m_nFirstLine + 1;
        for (int r = prvi; r <= telo; ++r)
        {
            const POINT t1 = z.Tacka(CString(L"K1.") + CString(std::to_wstring(r).c_str()));
            if (t1.y < 0) break;
            y.push_back(t1.y);
        }
        ASSERT_GE(y.size(), 3u);
        EXPECT_FALSE(z.Ima(CString(L"K1.") + CString(std::to_wstring(prvi - 1).c_str())));
        for (size_t i = 1; i < y.size(); ++i)
            EXPECT_NEAR(y[i] - y[i - 1], Px(L), 1) << i;
        EXPECT_LE(z.najnize, Px(s.GetPaperHeight()) - Px(s.GetMarginBottom()) + 1);
    }
}

// A strip of one sketch in three columns: the cells past the sketch stay empty, no strip cell
// gets a border, and the cells widen the zoom-all extents down to the row's bottom.
TEST_F(TekstCelijeTest, StripCellsHaveNoBordersAndWidenTheZoomAll)
{
    CReportSettings s = m_s;
    SamoKolone(s.FormatTabele(ePlanSecenjaMreze), ePlanSecenjaMreze, {{0, 1}, {0, 1}, {0, 1}});
    CStrip traka;
    traka.m_strName = L"Q131";
    traka.m_dWidth = 2.15;
    traka.m_dLength = 6.05;
    CKarikiranaMreza skica;
    skica.SetSample();
    traka.m_sketches.Add(skica);
    CPoglavlje p;
    p.m_strips.Add(traka);
    CTabela t;
    t.m_chapters.Add(p);
    CGabarit2d zoom;
    double levo = 0, vrh = 0, h = 0;
    CRect prazne;
    const SZapisStrane z =
        Snimi(s,
              [&](CGfxContext& gc)
              {
                  gc.SetZoomAllMargin(1.0);
                  CCrtezTabele crtez;
                  crtez.PrepareFull(s, gc, t);
                  crtez.DrawPage(gc, CTacka2d(0, 0), 0);
                  gc.ComputeZoomAllGabarit();
                  zoom = gc.GetZoomAllGabarit();
                  CPrelomljenaStrana strana;
                  ASSERT_TRUE(crtez.m_break.GetPage(0, strana));
                  // Chapter head (not drawn: no title), strip head, the row.
                  ASSERT_EQ(strana.m_lineHeights.GetSize(), 3);
                  levo = crtez.m_vOrigin.GetX();
                  vrh = crtez.m_vOrigin.GetY() + crtez.m_break.GetFreeHeight(false) - strana.m_lineHeights[1];
                  h = strana.m_lineHeights[2];
                  const double desno = levo + s.GetFreeWidth();
                  prazne = CRect((int)DeviceX(gc, levo + s.GetFreeWidth() / 3) + 2, (int)DeviceY(gc, vrh) + 2,
                                 (int)DeviceX(gc, desno) - 2, (int)DeviceY(gc, vrh - h) + 2);
              });
    ASSERT_GT(h, 0);
    EXPECT_TRUE(z.Ima(traka.GetTitle(s.FormatTabele(ePlanSecenjaMreze))));
    EXPECT_FALSE(z.ImaLinijuU(prazne));
    const double tol = 1e-9;
    EXPECT_NEAR(zoom.GetMinTeme().GetX(), levo, tol);
    EXPECT_NEAR(zoom.GetMaxTeme().GetX(), levo + s.GetFreeWidth(), tol);
    // No line runs at the row's bottom: only the cells bring the extents down to it.
    EXPECT_NEAR(zoom.GetMinTeme().GetY(), vrh - h, tol);
}

// Pages that start with a strip's head: every band stands where the page's recorded heights
// put it, head lines counted, and each head has its title.
TEST_F(TekstCelijeTest, PagesStartingWithAStripHead)
{
    CReportSettings s = m_s;
    SamoKolone(s.FormatTabele(ePlanSecenjaMreze), ePlanSecenjaMreze, {{0, 1}, {0, 1}});
    CPoglavlje p;
    for (int i = 0; i < 60; ++i)
    {
        CStrip traka;
        traka.m_strName = L"Q131";
        traka.m_dWidth = 2.15;
        traka.m_dLength = 6.05;
        CKarikiranaMreza skica;
        skica.SetSample();
        traka.m_sketches.Add(skica);
        p.m_strips.Add(traka);
    }
    CTabela t;
    t.m_chapters.Add(p);
    const CString naslov = p.m_strips[0].GetTitle(s.FormatTabele(ePlanSecenjaMreze));
    int strana = 1;
    for (int strana0 = 1;; ++strana0)
    {
        std::vector<int> ocekivane;
        long x0 = 0, x1 = 0;
        int glava = 0, brojStrana = 0;
        const SZapisStrane z =
            Snimi(s,
                  [&](CGfxContext& gc)
                  {
                      CCrtezTabele crtez;
                      crtez.PrepareFull(s, gc, t);
                      brojStrana = crtez.GetPageCount();
                      CPrelomljenaStrana ps;
                      if (!crtez.m_break.GetPage(strana0, ps)) return;
                      const double A = crtez.m_vOrigin.GetY();
                      const double Q0 = A + crtez.m_break.GetFreeHeight(false);
                      x0 = DeviceX(gc, crtez.m_vOrigin.GetX());
                      x1 = DeviceX(gc, crtez.m_vOrigin.GetX() + s.GetFreeWidth());
                      ocekivane.push_back((int)DeviceY(gc, Q0 + crtez.m_break.GetTopBlockHeight(false)));
                      double d = 0;
                      for (int k = 0; k < ps.m_lineHeights.GetSize(); ++k)
                      {
                          if (ps.m_lineKinds[k] == 1)
                          {
                              ocekivane.push_back((int)DeviceY(gc, Q0 - d));
                              ocekivane.push_back((int)DeviceY(gc, Q0 - d - ps.m_lineHeights[k]));
                              ++glava;
                          }
                          d += ps.m_lineHeights[k];
                      }
                      crtez.DrawPage(gc, CTacka2d(0, 0), strana0);
                  });
        ASSERT_GE(brojStrana, 3);
        if (strana0 >= brojStrana) break;
        SCOPED_TRACE(strana0);
        strana = strana0;
        std::sort(ocekivane.begin(), ocekivane.end());
        ocekivane.erase(std::unique(ocekivane.begin(), ocekivane.end()), ocekivane.end());
        const std::vector<int> nacrtane = z.Pune((int)x0, (int)x1);
        ASSERT_EQ(nacrtane.size(), ocekivane.size());
        for (size_t i = 0; i < nacrtane.size(); ++i)
            EXPECT_NEAR(nacrtane[i], ocekivane[i], 1) << i;
        EXPECT_EQ(z.Broj(naslov), glava);
        EXPECT_GT(glava, 1);
    }
    EXPECT_GE(strana, 2);
}

} // namespace
