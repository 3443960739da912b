#include "report/model/PrelomTabele.h"
#include "report/model/Izvestaj.h"
#include "report/model/Redovi.h"
#include "testkit/DokumentFixture.h"
#include "entitystore/PodaciSipkiPlanaSecenja.h"
#include "gfx/CDC.h"
#include "gfx/Gdi.h"
#include "gfxcontext/GfxContext.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "settings/Funkcionalnost.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <random>
#include <thread>
#include <utility>
#include <vector>

// Named, as the unity build joins the model's tests into one file.
namespace prelom_test
{
// Body line R = 0.005, so P = 0.0025, L = 0.01, K = 0.015; head and title lines equal R.
constexpr double R = 0.005;
constexpr double L = 0.01;
constexpr double K = 0.015;
constexpr double FH = 0.2;
constexpr double kTol = 1e-9;

class CRedVisine : public ARed
{
public:
    CRedVisine(int tip, double visina) : m_nTip(tip), m_dVisina(visina) {}
    int GetTableType() const override { return m_nTip; }
    ARed* Clone() const override { return new CRedVisine(*this); }
    bool IsEqual(const ARed& other) const override { return other.GetTableType() == m_nTip; }
    double GetHeight(const CReportSettings&, CGfxContext*) const override { return m_dVisina; }
    CString GetText(const CFormatKolone&, const SSnipCell*) const override { return CString(); }
    ClKarikiranaSipka* GetBarSketch(const CFormatKolone&) override { return nullptr; }

    int m_nTip;
    double m_dVisina;
};

CPoglavlje Poglavlje(int tip, std::vector<double> visine, int zbirova = 0, const wchar_t* ime = L"",
                     bool prikazano = true)
{
    CPoglavlje p;
    p.m_strName = ime;
    p.m_bShown = prikazano;
    for (double v : visine)
        p.m_rows.Add(new CRedVisine(tip, v));
    for (int i = 0; i < zbirova; ++i)
        p.m_totalRows.Add(new CRedVisine(tip, 0));
    return p;
}

CTabela Tabela(std::vector<CPoglavlje> poglavlja)
{
    CTabela t;
    for (auto& p : poglavlja)
        t.m_chapters.Add(p);
    return t;
}

std::vector<double> Isti(int n, double h)
{
    return std::vector<double>(n, h);
}

// Fonts of lines R, the paper cut so that the free height under the top block is FH.
CReportSettings Podesavanja()
{
    CReportSettings s;
    CReportBojeIFontovi& f = s.m_BojeIFontovi;
    for (auto* font : {&f.m_fontTabela, &f.m_fontZaglavlja, &f.m_fontNaslova})
        font->m_dVisina = R / 1.5;
    for (auto* font : {&f.m_acadFontTabela, &f.m_acadFontZaglavlja, &f.m_acadFontNaslova})
        font->m_dVisina = R / 1.5;
    s.SetIsStandardPaperFormat(false);
    const double vanPolja = s.GetPaperHeight() - s.GetFreeHeight();
    s.SetCustomPaperHeight(FH + 0.025 + vanPolja);
    return s;
}

// A strip of one column per row; a loaded sketch of the given height, or none for a body line.
CStrip Traka(CGfxContext& gc, std::vector<double> visine)
{
    CStrip t;
    for (double v : visine)
    {
        CKarikiranaMreza m;
        if (v > 0)
        {
            m.m_bUcitan = m.m_bRasporedjen = true;
            m.m_dRazmera = 1;
            m.m_dVisina = (double)gc.ToDevice(v, 0);
        }
        t.m_sketches.Add(m);
    }
    return t;
}

struct SLinija
{
    int c;
    int l;
};

// The shown lines in order: body rows, strip rows, then the supports rows when a chapter is
// shown.
std::vector<SLinija> PrikazaneLinije(const CTabela& t, const CFormatTabele& format, int podupiraca)
{
    std::vector<SLinija> linije;
    const int n = t.m_chapters.GetSize();
    for (int c = 0; c < n; ++c)
    {
        const CPoglavlje& p = t.m_chapters[c];
        if (!p.m_bShown) continue;
        int l = 0;
        for (; l < p.m_rows.GetSize(); ++l)
            linije.push_back({c, l});
        for (int s = 0; s < p.m_strips.GetSize(); ++s)
            for (int k = 0; k < p.m_strips[s].GetRowCount(format); ++k)
                linije.push_back({c, l++});
    }
    bool prikazano = false;
    for (int c = 0; c < n; ++c)
        prikazano = prikazano || t.m_chapters[c].m_bShown;
    for (int r = 0; r < podupiraca && prikazano; ++r)
        linije.push_back({n, r});
    return linije;
}

// Every page valid; the pages hold the shown lines in order without gaps or repeats, one body
// entry per line; a page's lines with the totals after a chapter's last row fit its free height,
// except a page of one line.
void ProveriInvarijantu(const CTableBreak& b, const CTabela& t, const CReportSettings& s, int podupiraca = 0)
{
    const int tip = t.GetTableType();
    const CFormatTabele& format = s.FormatTabele(tip < 0 ? eSpecifikacijaSipke : (ETipTabele)tip);
    const std::vector<SLinija> linije = PrikazaneLinije(t, format, podupiraca);
    const int n = t.m_chapters.GetSize();
    size_t sledeca = 0;
    for (int i = 0; i < b.GetPageCount(); ++i)
    {
        CPrelomljenaStrana p;
        ASSERT_TRUE(b.GetPage(i, p));
        ASSERT_TRUE(p.IsValid()) << "page " << i;
        ASSERT_EQ(p.m_lineHeights.GetSize(), p.m_lineKinds.GetSize());
        ASSERT_LT(sledeca, linije.size()) << "page " << i;
        EXPECT_EQ(p.m_nFirstChapter, linije[sledeca].c) << "page " << i;
        EXPECT_EQ(p.m_nFirstLine, linije[sledeca].l) << "page " << i;
        double visina = 0;
        int telo = 0;
        for (int k = 0; k < p.m_lineHeights.GetSize(); ++k)
        {
            visina += p.m_lineHeights[k];
            if (p.m_lineKinds[k] != 0) continue;
            ASSERT_LT(sledeca, linije.size());
            const SLinija li = linije[sledeca++];
            ++telo;
            if (li.c < n && li.l == t.m_chapters[li.c].m_rows.GetSize() - 1)
                visina += t.m_chapters[li.c].m_totalRows.GetSize() * b.GetTotalRowHeight();
        }
        ASSERT_GT(sledeca, 0u);
        EXPECT_EQ(p.m_nLastChapter, linije[sledeca - 1].c) << "page " << i;
        EXPECT_EQ(p.m_nLastLine, linije[sledeca - 1].l) << "page " << i;
        const bool podupiraci = p.m_nFirstChapter == n && p.m_nLastChapter == n;
        if (telo > 1)
        {
            EXPECT_LE(visina, b.GetFreeHeight(podupiraci) + CTableBreak::kTol) << "page " << i;
        }
    }
    EXPECT_EQ(sledeca, linije.size());
}

// Body-line counts per page.
std::vector<int> Redova(const CTableBreak& b)
{
    std::vector<int> v;
    for (int i = 0; i < b.GetPageCount(); ++i)
    {
        CPrelomljenaStrana p;
        b.GetPage(i, p);
        int n = 0;
        for (int k = 0; k < p.m_lineKinds.GetSize(); ++k)
            n += p.m_lineKinds[k] == 0;
        v.push_back(n);
    }
    return v;
}

class PrelomTabeleTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        DokumentFixture::SetUp();
        m_povrsina.Attach(gfx::CreateSurfaceDC(1000, 1000));
        m_pGc =
            std::make_unique<CGfxContext>(CGabarit2d(CTacka2d(0, 0), CTacka2d(1, 1)), CGfxContext::OffScreen,
                                          CGraphicDevice(CRect(0, 0, 1000, 1000)), 0);
        m_pGc->InitializePaintDC(&m_povrsina, 1.0);
        m_s = Podesavanja();
    }
    void TearDown() override
    {
        m_pGc->DeinitializeDC();
        m_pGc.reset();
        CFunkcionalnost::getW().m_Izvestaj.m_bOplataNaNovojStranici = 0;
        DokumentFixture::TearDown();
    }
    bool Prelomi(const CTabela& t, int grupa = 0, bool saKontekstom = true)
    {
        return m_b.BreakTableIntoPages(m_s, t, saKontekstom ? m_pGc.get() : nullptr, grupa);
    }
    // Supports on with so many body rows under one header row.
    void Podupiraci(int redova)
    {
        CTabelaPodupiraca& p = m_s.m_TabelaPodupiraca;
        p.SetDefault();
        p.m_bUlaziUIzvestaj = 1;
        while (p.BrojRedovaTelaTabele() < redova)
            p.DodajRed(p.UkupanBrojRedova() - 1);
        while (p.BrojRedovaTelaTabele() > redova)
            p.ObrisiRed(p.UkupanBrojRedova() - 1);
        ASSERT_EQ(p.BrojRedovaZaglavlja(), 1);
    }

    CDC m_povrsina;
    std::unique_ptr<CGfxContext> m_pGc;
    CReportSettings m_s;
    CTableBreak m_b;
};

TEST_F(PrelomTabeleTest, HeightsAndBlocks)
{
    ASSERT_NEAR(m_s.GetFreeHeight(), FH + 0.025, kTol);
    ASSERT_TRUE(Prelomi(Tabela({Poglavlje(0, {R})})));
    EXPECT_NEAR(m_b.GetRowHeight(), R, kTol);
    EXPECT_NEAR(m_b.GetPadding(), R / 2, kTol);
    EXPECT_NEAR(m_b.GetTopBlockHeight(false), 0.025, kTol);
    EXPECT_NEAR(m_b.GetFreeHeight(false), FH, kTol);
    EXPECT_NEAR(m_b.GetChapterHeadHeight(), L, kTol);
    EXPECT_NEAR(m_b.GetTotalRowHeight(), K, kTol);
    EXPECT_EQ(m_b.GetGroupBandHeight(), 0);
    ASSERT_TRUE(Prelomi(Tabela({Poglavlje(0, {R})}), 2));
    EXPECT_NEAR(m_b.GetGroupBandHeight(), L, kTol);
    // The mesh cutting plan and the SNiP recapitulation print only the title on top.
    ASSERT_TRUE(Prelomi(Tabela({Poglavlje(ePlanSecenjaMreze, {R})})));
    EXPECT_NEAR(m_b.GetTopBlockHeight(false), 0.01, kTol);

    // A larger head font widens the chapter band the drawing will use, and the break with it.
    m_s.m_BojeIFontovi.m_fontZaglavlja.m_dVisina = 2 * R / 1.5;
    ASSERT_TRUE(Prelomi(Tabela({Poglavlje(0, {R})})));
    EXPECT_NEAR(m_b.GetChapterHeadHeight(), 2 * R + R, kTol);
}

TEST_F(PrelomTabeleTest, EmptyTableAndWithoutContext)
{
    EXPECT_TRUE(Prelomi(CTabela()));
    EXPECT_EQ(m_b.GetPageCount(), 0);
    EXPECT_EQ(m_b.GetChapterPage(0), -1);

    // Without a context the page height is unlimited.
    CTabela dugacka = Tabela({Poglavlje(0, Isti(500, 0.05), 1), Poglavlje(0, Isti(500, 0.05))});
    ASSERT_TRUE(Prelomi(dugacka, 0, false));
    EXPECT_EQ(m_b.GetPageCount(), 1);
    EXPECT_EQ(m_b.GetFreeHeight(false), 1e10);
    ProveriInvarijantu(m_b, dugacka, m_s);

    // ...but the supports part keeps the real one: SB = 2P + R + (R + 2P), SFH = 0.225 - SB;
    // under a supports head higher than the page the break fails.
    Podupiraci(50);
    CTabela rekap = Tabela({Poglavlje(eRekapitulacijaSipke, Isti(50, 0.05))});
    ASSERT_TRUE(Prelomi(rekap, 0, false));
    EXPECT_NEAR(m_b.GetTopBlockHeight(true), 0.02, kTol);
    EXPECT_NEAR(m_b.GetFreeHeight(true), 0.205, kTol);
    EXPECT_EQ(m_b.GetPageCount(), 1);
    ProveriInvarijantu(m_b, rekap, m_s, 50);
    m_s.m_TabelaPodupiraca.m_nBrojRedovaZaglavlja = 44;
    EXPECT_FALSE(Prelomi(rekap, 0, false));
    EXPECT_NEAR(m_b.GetFreeHeight(true), 0.225 - 0.235, kTol);
}

TEST_F(PrelomTabeleTest, ChapterStartKeptTogether)
{
    const struct
    {
        double prviRed;
        int strana;
    } slucajevi[] = {{0.04, 0}, {0.04 + 0.00009, 0}, {0.0402, 1}, {0.19, 1}};
    for (const auto& s : slucajevi)
    {
        CTabela t = Tabela({Poglavlje(0, Isti(7, 0.02)), Poglavlje(0, {s.prviRed})});
        ASSERT_TRUE(Prelomi(t)) << s.prviRed;
        EXPECT_EQ(m_b.GetChapterPage(0), 0);
        EXPECT_EQ(m_b.GetChapterPage(1), s.strana) << s.prviRed;
        EXPECT_EQ(m_b.GetPageCount(), s.strana + 1) << s.prviRed;
        ProveriInvarijantu(m_b, t, m_s);
    }
}

TEST_F(PrelomTabeleTest, RowsHigherThanThePage)
{
    const struct
    {
        std::vector<double> redovi;
        bool uspeh;
        int strana;
    } slucajevi[] = {
        // The first row goes with the head: FH - F.
        {{0.19}, true, 1},
        {{0.19 + 0.00009}, true, 1},
        {{0.1902}, false, 0},
        // A later one stands alone up to FH.
        {{0.01, 0.2}, true, 2},
        {{0.01, 0.2 + 0.00009}, true, 2},
        {{0.01, 0.2002}, false, 0},
    };
    for (const auto& s : slucajevi)
    {
        CTabela t = Tabela({Poglavlje(0, s.redovi)});
        EXPECT_EQ(Prelomi(t), s.uspeh) << s.redovi.back();
        if (s.uspeh)
        {
            EXPECT_EQ(m_b.GetPageCount(), s.strana);
            ProveriInvarijantu(m_b, t, m_s);
        }
    }
}

TEST_F(PrelomTabeleTest, StripRows)
{
    const CFormatTabele& format = m_s.FormatTabele(ePlanSecenjaMreze);
    const int kolona = std::max(format.m_Kolone.GetSize(), 1);
    auto tabela = [&](std::vector<double> visine)
    {
        std::vector<double> skice;
        for (double v : visine)
            for (int k = 0; k < kolona; ++k)
                skice.push_back(v);
        CPoglavlje p;
        p.m_strips.Add(Traka(*m_pGc, skice));
        return Tabela({p});
    };
    // The first row with its head higher than the page fails.
    EXPECT_FALSE(Prelomi(tabela({0.25})));
    // A later row higher than the page stands on a page of its own, the rows after it go on.
    CTabela t = tabela({0, 0.25, 0, 0});
    ASSERT_TRUE(Prelomi(t));
    EXPECT_EQ(Redova(m_b), (std::vector<int>{1, 1, 2}));
    ProveriInvarijantu(m_b, t, m_s);
    // A page opened inside a strip keeps the room of the column-group band: under the title
    // alone FH = 0.215; strip rows of R after a chapter head F and a strip head F fill the first
    // page (FH - G) with 37, the next (FH) with 43.
    CTabela dugacka = tabela(std::vector<double>(80, 0));
    ASSERT_TRUE(Prelomi(dugacka, 1));
    EXPECT_EQ(Redova(m_b), (std::vector<int>{37, 43}));
    ProveriInvarijantu(m_b, dugacka, m_s);
}

// With column groups (G = L) the first page and the pages opened before a chapter head, inside
// body rows and before the supports head lose L; those opened inside supports rows do not.
TEST_F(PrelomTabeleTest, ColumnGroupBand)
{
    // Head F and rows of L: 19 rows fill 0.2, 18 rows 0.19.
    CTabela t = Tabela({Poglavlje(0, Isti(60, L))});
    ASSERT_TRUE(Prelomi(t));
    EXPECT_EQ(Redova(m_b), (std::vector<int>{19, 20, 20, 1}));
    ASSERT_TRUE(Prelomi(t, 1));
    EXPECT_EQ(Redova(m_b), (std::vector<int>{18, 19, 19, 4}));
    ProveriInvarijantu(m_b, t, m_s);

    // Before a chapter head: chapter 1 (head and 0.09) does not fit the 0.08 left; its page holds
    // FH - G = 0.19: the head, 0.09 and nine rows of L.
    std::vector<double> redovi = Isti(11, L);
    redovi[0] = 0.09;
    CTabela dve = Tabela({Poglavlje(0, Isti(10, L)), Poglavlje(0, redovi)});
    ASSERT_TRUE(Prelomi(dve, 1));
    EXPECT_EQ(Redova(m_b), (std::vector<int>{10, 10, 1}));
    EXPECT_EQ(m_b.GetChapterPage(1), 1);
    ProveriInvarijantu(m_b, dve, m_s);

    // Supports: SFH = 0.205; the head block C = L + R + 2P = 0.02 and one row must fit after the
    // chapter, else the page closes with SFH - G; rows after it fill SFH.
    Podupiraci(30);
    CTabela rekap = Tabela({Poglavlje(eRekapitulacijaSipke, Isti(18, L))});
    ASSERT_TRUE(Prelomi(rekap, 1));
    // 0.19 - 0.01 - 0.18 = 0: the supports head goes to a new page (its head in the top block),
    // which holds 19 rows of L in 0.195; the next one 20 in 0.205.
    EXPECT_EQ(Redova(m_b), (std::vector<int>{18, 19, 11}));
    ProveriInvarijantu(m_b, rekap, m_s, 30);
    CPrelomljenaStrana p;
    ASSERT_TRUE(m_b.GetPage(1, p));
    EXPECT_EQ(p.m_nFirstChapter, 1);
    EXPECT_EQ(p.m_lineKinds[0], 1);
    EXPECT_EQ(p.m_lineHeights[0], 0);
}

TEST_F(PrelomTabeleTest, SupportsHeadOnTheSamePage)
{
    Podupiraci(2);
    CTabela rekap = Tabela({Poglavlje(eRekapitulacijaSipke, Isti(3, L))});
    ASSERT_TRUE(Prelomi(rekap));
    ASSERT_EQ(m_b.GetPageCount(), 1);
    CPrelomljenaStrana p;
    ASSERT_TRUE(m_b.GetPage(0, p));
    // Chapter head, three rows, the supports head C = 0.02 and two rows of L.
    ASSERT_EQ(p.m_lineHeights.GetSize(), 7);
    EXPECT_NEAR(p.m_lineHeights[4], 0.02, kTol);
    EXPECT_EQ(p.m_lineKinds[4], 1);
    EXPECT_EQ(p.m_nLastChapter, 1);
    EXPECT_EQ(p.m_nLastLine, 1);
    ProveriInvarijantu(m_b, rekap, m_s, 2);
    // Shown chapters decide: a hidden recapitulation has no supports part.
    rekap.m_chapters[0].m_bShown = false;
    ASSERT_TRUE(Prelomi(rekap));
    EXPECT_EQ(m_b.GetPageCount(), 0);
    EXPECT_EQ(m_b.GetTopBlockHeight(true), 0);
}

// Type 5 with 2 to 9 rows keeps a chapter whole; with the empty-row option off its head takes no
// height on a page that is already open.
TEST_F(PrelomTabeleTest, CuttingPlanSchedule)
{
    const struct
    {
        int redova;
        double visina;
        bool uspeh;
        int strana; // of chapter 1
    } slucajevi[] = {{1, 0.015, true, 0},  {2, 0.015, true, 0}, {3, 0.015, true, 1},  {9, 0.015, true, 1},
                     {10, 0.015, true, 0}, {9, 0.021, true, 1}, {9, 0.0211, true, 1}, {9, 0.0212, false, 0}};
    for (const auto& s : slucajevi)
    {
        // Chapter 0 (kept whole too) leaves 0.05; rows of 0.015 after the head F: two fit, three
        // do not; nine of 0.0212 with the head are higher than a page.
        CTabela t = Tabela({Poglavlje(eSpecPlanaSecenja, Isti(7, 0.02)),
                            Poglavlje(eSpecPlanaSecenja, Isti(s.redova, s.visina))});
        ASSERT_EQ(Prelomi(t), s.uspeh) << s.redova << " x " << s.visina;
        if (!s.uspeh) continue;
        EXPECT_EQ(m_b.GetChapterPage(1), s.strana) << s.redova;
        ProveriInvarijantu(m_b, t, m_s);
    }

    m_s.m_bSpecPlanaSecenjaRazdvojeno = 0;
    CTabela t =
        Tabela({Poglavlje(eSpecPlanaSecenja, Isti(7, 0.02)), Poglavlje(eSpecPlanaSecenja, Isti(3, 0.015))});
    ASSERT_TRUE(Prelomi(t));
    ASSERT_EQ(m_b.GetPageCount(), 1);
    CPrelomljenaStrana p;
    ASSERT_TRUE(m_b.GetPage(0, p));
    ASSERT_EQ(p.m_lineKinds[8], 1);
    EXPECT_EQ(p.m_lineHeights[8], 0);
    ProveriInvarijantu(m_b, t, m_s);
}

// A chapter start that fits the page but not the first page under the group band: the empty
// page is not kept.
TEST_F(PrelomTabeleTest, NoEmptyPage)
{
    CTabela t = Tabela({Poglavlje(eSpecPlanaSecenja, {0.09, 0.0925})});
    ASSERT_TRUE(Prelomi(t, 1));
    EXPECT_EQ(Redova(m_b), (std::vector<int>{1, 1}));
    EXPECT_EQ(m_b.GetChapterPage(0), 0);
    ProveriInvarijantu(m_b, t, m_s);
}

TEST_F(PrelomTabeleTest, Totals)
{
    const struct
    {
        std::vector<double> redovi;
        int zbirova;
        std::vector<int> strane;
    } slucajevi[] = {
        // One row: head, row and totals keep together (0.045, then 0.06 of the 0.05 left).
        {{0.02}, 1, {8}},
        {{0.02}, 2, {7, 1}},
        // More rows: the last one needs its totals after it.
        {{0.01, 0.02}, 1, {8, 1}},
        {{0.01, 0.005}, 1, {9}},
    };
    for (const auto& s : slucajevi)
    {
        CTabela t = Tabela({Poglavlje(0, Isti(7, 0.02)), Poglavlje(0, s.redovi, s.zbirova)});
        ASSERT_TRUE(Prelomi(t));
        EXPECT_EQ(Redova(m_b), s.strane) << s.redovi.size() << " rows, " << s.zbirova << " totals";
        ProveriInvarijantu(m_b, t, m_s);
    }
    // Totals higher than the page with the last row fail.
    EXPECT_FALSE(Prelomi(Tabela({Poglavlje(0, {0.01, 0.19}, 1)})));
}

// Type 9 doubles the start of a new group and heads it with 3F; type 5 with cutting plans per
// formwork adds 2F.
TEST_F(PrelomTabeleTest, GroupChange)
{
    const struct
    {
        int tip;
        int poOplatama;
        double prviRed;
        int strana;
    } slucajevi[] = {
        {eRekapitulacijaSipkePoOpl, 0, 0.015, 0}, {eRekapitulacijaSipkePoOpl, 0, 0.016, 1},
        {eRekapitulacijaSipke, 0, 0.016, 0},      {eSpecPlanaSecenja, 1, 0.02, 0},
        {eSpecPlanaSecenja, 1, 0.021, 1},         {eSpecPlanaSecenja, 0, 0.021, 0},
    };
    for (const auto& s : slucajevi)
    {
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            ASSERT_TRUE(d);
            CPodaciSipkiPlanaSecenja podaci = d->DajPodatkePlanaSecenja();
            podaci.m_nPlanoviPoOplatama = s.poOplatama;
            d->PostaviPodatkePlanaSecenja(podaci);
            mgr.closeobj(d);
        }
        CTabela t =
            Tabela({Poglavlje(s.tip, Isti(7, 0.02), 0, L"A"), Poglavlje(s.tip, {s.prviRed}, 0, L"B")});
        ASSERT_TRUE(Prelomi(t));
        EXPECT_EQ(m_b.GetChapterPage(1), s.strana) << s.tip << " " << s.prviRed;
        ProveriInvarijantu(m_b, t, m_s);
        if (s.tip == eRekapitulacijaSipkePoOpl && s.strana == 0)
        {
            CPrelomljenaStrana p;
            ASSERT_TRUE(m_b.GetPage(0, p));
            EXPECT_NEAR(p.m_lineHeights[8], 3 * L, kTol);
        }
    }
}

// "Ispis oplate na novoj stranici": pages close after a chapter by the table type; a page
// opened so keeps the room of the group band.
TEST_F(PrelomTabeleTest, FormworkOnNewPage)
{
    CFunkcionalnost::getW().m_Izvestaj.m_bOplataNaNovojStranici = 1;
    const struct
    {
        int tip;
        int jedinstven;
        int strana;
    } slucajevi[] = {
        {eSpecifikacijaSipke, 0, 3},       {eSpecifikacijaSipke2, 0, 3}, {eSpecifikacijaMreze, 0, 3},
        {eSpecifikacijaMreze2, 0, 3},      {ePlanSecenjaMreze, 0, 3},    {ePlanSecenjaMreze, 1, 1},
        {eRekapitulacijaSipkePoOpl, 0, 2}, {eRekapitulacijaSipke, 0, 1}, {eSpecPlanaSecenja, 0, 1},
        {eRekapitulacijaMreze, 0, 1},
    };
    for (const auto& s : slucajevi)
    {
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            ASSERT_TRUE(d);
            d->SetJedinstvenPlanSecenjaMreza(s.jedinstven);
            mgr.closeobj(d);
        }
        std::vector<CPoglavlje> poglavlja;
        for (const wchar_t* ime : {L"A", L"A", L"B"})
        {
            CPoglavlje p = Poglavlje(s.tip, {0.01}, 0, ime);
            if (s.tip == ePlanSecenjaMreze)
            {
                p.m_rows.RemoveAll();
                p.m_strips.Add(Traka(*m_pGc, {0}));
            }
            poglavlja.push_back(p);
        }
        CTabela t = Tabela(poglavlja);
        ASSERT_TRUE(Prelomi(t));
        EXPECT_EQ(m_b.GetPageCount(), s.strana) << s.tip << " " << s.jedinstven;
        ProveriInvarijantu(m_b, t, m_s);
    }
    CTabela t = Tabela({Poglavlje(0, {L}), Poglavlje(0, Isti(25, L))});
    ASSERT_TRUE(Prelomi(t, 1));
    EXPECT_EQ(Redova(m_b), (std::vector<int>{1, 19, 6}));
}

// SNiP chapters stand side by side while they fit the free width; a chapter wider than it fails.
TEST_F(PrelomTabeleTest, SnipBands)
{
    CFormatTabele& f = m_s.FormatTabele(eRekapitulacijaSipkeSNIP);
    f.m_Kolone.RemoveAll();
    const double V = 0.02, w1 = 0.01, w2 = 0.015, x2 = 0.005;
    const double sirina = m_s.GetFreeWidth();
    auto kolone = [&](double x1)
    {
        f.m_Kolone.RemoveAll();
        // {m_dSirina, m_dSirinaPodkolone}: the steel class holds n sub-columns of w1 and a total of x1.
        const double sirine[][2] = {{V, 0}, {x1, w1}, {w2, x2}};
        for (int k = 0; k < 3; ++k)
        {
            CFormatKolone kol(eRekapitulacijaSipkeSNIP);
            kol.m_pSadrzaj->PostaviSadrzaj(k);
            kol.m_dSirina = sirine[k][0];
            kol.m_dSirinaPodkolone = sirine[k][1];
            f.m_Kolone.Add(kol);
        }
    };
    auto poglavlje = [](int precnika)
    {
        CPoglavlje p;
        auto* red = new CRedRekapitulacijeSipkeSNIP;
        for (int i = 0; i < precnika; ++i)
            red->m_reinforcement.m_diameters.Add(L"8");
        p.m_rows.Add(red);
        return p;
    };
    const struct
    {
        double x1;
        bool uspeh;
    } slucajevi[] = {{sirina - V - 2 * w1, true},
                     {sirina - V - 2 * w1 + 0.5e-4, true},
                     {sirina - V - 2 * w1 + 2e-4, false},
                     {0.001, true}};
    for (const auto& s : slucajevi)
    {
        kolone(s.x1);
        CTabela t = Tabela({poglavlje(2), poglavlje(2), poglavlje(2)});
        ASSERT_EQ(t.GetTableType(), eRekapitulacijaSipkeSNIP);
        EXPECT_EQ(Prelomi(t), s.uspeh) << s.x1;
        if (!s.uspeh) continue;
        for (int i = 0; i < m_b.GetPageCount(); ++i)
        {
            CPrelomljenaStrana p;
            ASSERT_TRUE(m_b.GetPage(i, p));
            EXPECT_TRUE(p.IsValid());
        }
    }
    // Narrow chapters share one band: the first band's rows before the last chapter are not
    // recorded, so the page holds the heads and the last chapter's row.
    kolone(0.001);
    ASSERT_TRUE(Prelomi(Tabela({poglavlje(2), poglavlje(2), poglavlje(2)})));
    ASSERT_EQ(m_b.GetPageCount(), 1);
    CPrelomljenaStrana p;
    ASSERT_TRUE(m_b.GetPage(0, p));
    EXPECT_EQ(p.m_nFirstChapter, 0);
    EXPECT_EQ(p.m_nLastChapter, 2);
    EXPECT_EQ(Redova(m_b), (std::vector<int>{1}));
}

TEST_F(PrelomTabeleTest, RandomTablesKeepTheInvariant)
{
    std::mt19937 gen(269);
    std::uniform_real_distribution<double> visina(0.001, 0.06);
    const int tipovi[] = {eSpecifikacijaSipke, eRekapitulacijaSipke, ePlanSecenjaMreze, eSpecPlanaSecenja,
                          eRekapitulacijaSipkePoOpl};
    int uspelih = 0;
    for (int krug = 0; krug < 300; ++krug)
    {
        const int tip = tipovi[gen() % 5];
        const int podupiraca = tip == eRekapitulacijaSipke ? 1 + (int)(gen() % 30) : 0;
        if (tip == eRekapitulacijaSipke) Podupiraci(podupiraca);
        m_s.m_TabelaPodupiraca.m_bUlaziUIzvestaj = tip == eRekapitulacijaSipke;
        CFunkcionalnost::getW().m_Izvestaj.m_bOplataNaNovojStranici = (int)(gen() % 2);
        std::vector<CPoglavlje> poglavlja;
        const int n = 1 + (int)(gen() % 8);
        for (int c = 0; c < n; ++c)
        {
            std::vector<double> redovi;
            if (tip != ePlanSecenjaMreze)
                for (int i = (int)(gen() % 25); i > 0; --i)
                    redovi.push_back(visina(gen));
            CPoglavlje p = Poglavlje(tip, redovi, tip == ePlanSecenjaMreze ? 0 : (int)(gen() % 3),
                                     gen() % 2 ? L"A" : L"B", gen() % 5 != 0);
            if (tip == ePlanSecenjaMreze)
                for (int s = (int)(gen() % 3); s > 0; --s)
                {
                    std::vector<double> skice;
                    for (int k = (int)(gen() % 12); k > 0; --k)
                        skice.push_back(gen() % 4 ? 0 : visina(gen) * 3);
                    p.m_strips.Add(Traka(*m_pGc, skice));
                }
            poglavlja.push_back(p);
        }
        CTabela t = Tabela(poglavlja);
        if (t.GetTableType() < 0) continue;
        if (!Prelomi(t, (int)(gen() % 2))) continue;
        ++uspelih;
        ProveriInvarijantu(m_b, t, m_s, podupiraca);
        if (HasFailure())
        {
            printf("type %d groups %d formwork %d\n", tip, 0,
                   CFunkcionalnost::getR().m_Izvestaj.m_bOplataNaNovojStranici);
            for (int c = 0; c < t.m_chapters.GetSize(); ++c)
            {
                const CPoglavlje& p = t.m_chapters[c];
                printf("ch %d shown %d rows %d totals %d strips %d name %ls:", c, p.m_bShown,
                       p.m_rows.GetSize(), p.m_totalRows.GetSize(), p.m_strips.GetSize(),
                       (const wchar_t*)p.m_strName);
                for (int i = 0; i < p.m_rows.GetSize(); ++i)
                    printf(" %.4f", p.m_rows[i]->GetHeight(m_s, nullptr));
                printf("\n");
            }
            for (int i = 0; i < m_b.GetPageCount(); ++i)
            {
                CPrelomljenaStrana s;
                m_b.GetPage(i, s);
                printf("page %d: %d.%d-%d.%d:", i, s.m_nFirstChapter, s.m_nFirstLine, s.m_nLastChapter,
                       s.m_nLastLine);
                for (int k = 0; k < s.m_lineHeights.GetSize(); ++k)
                    printf(" %d:%.4f", s.m_lineKinds[k], s.m_lineHeights[k]);
                printf("\n");
            }
            break;
        }
    }
    EXPECT_GT(uspelih, 150);
}

// The page drawing reads pages on its own thread while the main thread breaks again.
TEST_F(PrelomTabeleTest, ReadersSeeWholePages)
{
    CTabela a = Tabela({Poglavlje(0, Isti(300, L), 1), Poglavlje(0, Isti(100, 0.03))});
    CTabela b = Tabela({Poglavlje(0, Isti(50, 0.02)), Poglavlje(0, Isti(7, 0.05), 2)});
    std::atomic<bool> gotovo{false};
    std::atomic<int> procitanih{0}, losih{0};
    std::thread citac(
        [&]
        {
            while (!gotovo)
            {
                const int n = m_b.GetPageCount();
                for (int i = 0; i < n; ++i)
                {
                    CPrelomljenaStrana p;
                    if (!m_b.GetPage(i, p)) continue;
                    ++procitanih;
                    if (!p.IsValid() || p.m_lineHeights.GetSize() != p.m_lineKinds.GetSize()) ++losih;
                }
                m_b.GetChapterPage(1);
            }
        });
    // Until the reader has read a good many pages, or a few seconds at most.
    for (int i = 0; i < 100000 && procitanih < 2000; ++i)
        ASSERT_TRUE(Prelomi(i % 2 ? a : b));
    gotovo = true;
    citac.join();
    EXPECT_GT(procitanih.load(), 0);
    EXPECT_EQ(losih.load(), 0);
}

TEST(PrelomljenaStrana, ValidityAndOutOfRange)
{
    const struct
    {
        int c0, l0, c1, l1, linija;
        bool valid;
    } slucajevi[] = {
        {0, 0, 0, 0, 1, true},   {0, 3, 1, 0, 1, true},   {1, 0, 0, 5, 1, false},
        {0, 3, 0, 2, 1, false},  {0, 0, 0, 0, 0, false},  {-1, 0, 0, 0, 1, false},
        {0, -1, 0, 0, 1, false}, {0, 0, -1, 0, 1, false}, {0, 0, 0, -1, 1, false},
    };
    for (const auto& s : slucajevi)
    {
        CPrelomljenaStrana p;
        p.m_nFirstChapter = s.c0;
        p.m_nFirstLine = s.l0;
        p.m_nLastChapter = s.c1;
        p.m_nLastLine = s.l1;
        for (int i = 0; i < s.linija; ++i)
        {
            p.m_lineHeights.Add(R);
            p.m_lineKinds.Add(0);
        }
        EXPECT_EQ(p.IsValid(), s.valid) << s.c0 << s.l0 << s.c1 << s.l1 << s.linija;
    }
    CTableBreak b;
    CPrelomljenaStrana out;
    out.m_nFirstChapter = 4;
    out.m_lineHeights.Add(1);
    for (int i : {-1, 0, 1})
    {
        EXPECT_FALSE(b.GetPage(i, out));
        EXPECT_EQ(out.m_nFirstChapter, -1);
        EXPECT_EQ(out.m_lineHeights.GetSize(), 0);
    }
}
} // namespace prelom_test
