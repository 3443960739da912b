// The table page's preview: when it lays the sample table out anew and zooms to all, and the
// first page it draws for several table types, as pictures to look at.
#include "report/ui/EditWithCmndGCPreviewFormataTabele.h"
#include "entitystore/BazaTipskihMreza.h"
#include "gfxcontext/CmndGfxContext.h"
#include "settings/ReportSettings.h"
#include "testkit/DokumentFixture.h"
#include "testkit/SnimakProzora.h"
#include "ui/CDialog.h"
#include "ui/Paint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace PreviewFormataTabeleTests
{
namespace
{
// The preview's command bar takes the bottom 20 pixels.
const int kSirina = 420, kVisina = 300, kTabla = kVisina - 20;

class Pregled : public CEditWithCmndGCPreviewFormataTabele
{
public:
    using CEditWithCmndGCPreviewFormataTabele::GetGC;
    ~Pregled() override
    {
        if (m_hWnd) DestroyWindow();
    }
};

class PreviewTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        m_mreze = gBazaTipskihMreza;
        ASSERT_TRUE(m_roditelj.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, kSirina + 20,
                                        kVisina + 20, nullptr, nullptr));
        m_pregled = std::make_unique<Pregled>();
        ASSERT_TRUE(
            m_pregled->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kSirina, kVisina), &m_roditelj, 25003));
    }
    void TearDown() override
    {
        m_pregled.reset();
        m_roditelj.DestroyWindow();
        gBazaTipskihMreza = m_mreze;
        DokumentFixture::TearDown();
    }
    // A small window away from the zoom-all one: kept means no zoom to all happened.
    void PomeriPogled()
    {
        m_pregled->SetGabarit(CGabarit2d(CTacka2d(0.1, 0.1), CTacka2d(0.101, 0.101)));
        ui::test::Paint(m_pregled->m_hWnd);
        m_pomeren = m_pregled->GetGC()->GetWorldWindow();
    }
    // Read after a paint, which applies a new world window.
    bool Pomeren() const
    {
        ui::test::Paint(m_pregled->m_hWnd);
        const CGabarit2d g = m_pregled->GetGC()->GetWorldWindow();
        return std::fabs(g.GetMinTeme().GetX() - m_pomeren.GetMinTeme().GetX()) < 1e-6 &&
               std::fabs(g.GetMaxTeme().GetX() - m_pomeren.GetMaxTeme().GetX()) < 1e-6 &&
               std::fabs(g.GetMaxTeme().GetY() - m_pomeren.GetMaxTeme().GetY()) < 1e-6;
    }
    CGabarit2d m_pomeren;

    CWnd m_roditelj;
    std::unique_ptr<Pregled> m_pregled;
    CReportSettings m_s;
    CBazaTipskihMreza m_mreze;
};

TEST_F(PreviewTest, UnboundOrWithoutColumnsDrawsNothing)
{
    m_pregled->Refresh();
    m_pregled->Rebuild(true);
    EXPECT_EQ(0, m_pregled->m_Tabela.m_chapters.GetSize());
    m_s.FormatTabele(eSpecifikacijaSipke).m_Kolone.RemoveAll();
    m_pregled->SetTable(&m_s, eSpecifikacijaSipke);
    m_pregled->Rebuild(true);
    EXPECT_EQ(0, m_pregled->m_Layout.GetPageCount());
    ui::test::Paint(m_pregled->m_hWnd);
    {
        const SnimakProzora s(m_pregled->m_hWnd);
        EXPECT_EQ(kSirina * kTabla, s.Broj(RGB(255, 255, 255), RECT{0, 0, kSirina, kTabla}));
        ui::test::SavePng(m_pregled->m_hWnd, std::string(STV_BIN_DIR) + "/report_preview_empty.png");
    }

    // The first column: laid out anew, with a page, zoomed to all.
    PomeriPogled();
    m_s.FormatTabele(eSpecifikacijaSipke).m_Kolone.Add(CFormatKolone(eSpecifikacijaSipke));
    EXPECT_TRUE(m_pregled->IsStale());
    m_pregled->Rebuild(true);
    EXPECT_FALSE(m_pregled->IsStale());
    EXPECT_GT(m_pregled->m_Layout.GetPageCount(), 0);
    EXPECT_FALSE(Pomeren());

    // Unbinding empties the sample table.
    m_pregled->SetTable(nullptr, eSpecifikacijaSipke);
    EXPECT_EQ(0, m_pregled->m_Tabela.m_chapters.GetSize());
    EXPECT_EQ(-1, m_pregled->m_nTip);
}

// What a page's Refresh does after a change: a layout made stale on another page is laid out
// anew and zoomed to all; changes of the format alone only redraw.
TEST_F(PreviewTest, StaleLayoutsAreRebuiltAndZoomedOthersOnlyRedrawn)
{
    m_pregled->SetTable(&m_s, eSpecifikacijaSipke);
    m_pregled->Rebuild(true);
    ASSERT_GT(m_pregled->m_Layout.GetPageCount(), 0);
    const struct
    {
        const char* promena;
        void (*uradi)(CReportSettings&);
        bool zumira;
    } slucajevi[] = {
        {"title",
         [](CReportSettings& s) { s.FormatTabele(eSpecifikacijaSipke).m_strNaslov = L"Novi naslov"; }, false},
        {"a column's title",
         [](CReportSettings& s) { s.FormatTabele(eSpecifikacijaSipke).m_Kolone[0].m_strNaslov = L"X"; },
         false},
        {"a column removed",
         [](CReportSettings& s) { s.FormatTabele(eSpecifikacijaSipke).m_Kolone.RemoveAt(1); }, false},
        {"left margin", [](CReportSettings& s) { s.SetMargin(emtLeft, s.GetMarginLeft() + 0.01); }, true},
        {"table text height", [](CReportSettings& s) { s.m_BojeIFontovi.m_fontTabela.m_dVisina *= 1.5; },
         true},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.promena);
        PomeriPogled();
        c.uradi(m_s);
        EXPECT_EQ(c.zumira, m_pregled->IsStale());
        m_pregled->Refresh();
        // Drawing reads the columns as they are now.
        EXPECT_EQ(!c.zumira, Pomeren());
        EXPECT_FALSE(m_pregled->IsStale());
    }
    // Rebuild on an up-to-date layout goes back to the zoom-all view either way (false: the
    // extents as they were).
    for (bool zoomAll : {false, true})
    {
        PomeriPogled();
        m_pregled->Rebuild(zoomAll);
        EXPECT_FALSE(Pomeren()) << zoomAll;
    }
}

// The mesh cutting plan's strip follows its column count: the page compares the piece count
// around SetTable and zooms to all only when it changed.
TEST_F(PreviewTest, MeshCuttingPlanPiecesFollowTheColumnCount)
{
    CFormatTabele& f = m_s.FormatTabele(ePlanSecenjaMreze);
    ASSERT_GT(f.m_Kolone.GetSize(), 0);
    while (f.m_Kolone.GetSize() < 3)
        f.m_Kolone.Add(f.m_Kolone[0]);
    while (f.m_Kolone.GetSize() > 3)
        f.m_Kolone.RemoveAt(f.m_Kolone.GetSize() - 1);
    ASSERT_EQ(3, f.m_Kolone.GetSize());
    m_pregled->SetTable(&m_s, ePlanSecenjaMreze);
    m_pregled->Rebuild(true);
    EXPECT_EQ(3, m_pregled->GetSampleStripItemCount());
    auto stranica = [&]
    {
        const int pre = m_pregled->GetSampleStripItemCount();
        m_pregled->SetTable(&m_s, ePlanSecenjaMreze);
        if (m_pregled->GetSampleStripItemCount() == pre)
            m_pregled->Refresh();
        else
            m_pregled->Rebuild(true);
    };
    PomeriPogled();
    f.m_Kolone.Add(f.m_Kolone[0]);
    f.m_Kolone.Add(f.m_Kolone[0]);
    stranica();
    EXPECT_EQ(5, m_pregled->GetSampleStripItemCount());
    EXPECT_FALSE(Pomeren());
    PomeriPogled();
    f.m_Kolone[0].m_JedinicaMere = CPersistentComplexUnit(CComplexUnit(CMeasurementUnit(2, 0)));
    stranica();
    EXPECT_EQ(5, m_pregled->GetSampleStripItemCount());
    EXPECT_TRUE(Pomeren());
}

// The first page of the sample table of each type: white background, table lines across the
// drawing, dark pixels between them, everything inside the paper; saved to be looked at.
TEST_F(PreviewTest, SamplePagesOfSeveralTypes)
{
    for (int tip : {eSpecifikacijaSipke, eSpecifikacijaMreze, ePlanSecenjaMreze, eRekapitulacijaSipkeSNIP})
    {
        SCOPED_TRACE(tip);
        m_pregled->SetTable(&m_s, tip);
        m_pregled->Rebuild(true);
        ASSERT_GT(m_pregled->m_Layout.GetPageCount(), 0);
        ui::test::Paint(m_pregled->m_hWnd);
        const SnimakProzora s(m_pregled->m_hWnd);
        auto taman = [&](int x, int y)
        {
            const COLORREF c = s(x, y);
            return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 160;
        };
        int linija = 0, tamnih = 0, prviRed = kVisina, poslednjiRed = -1;
        for (int y = 0; y < kTabla; ++y)
        {
            int uRedu = 0;
            for (int x = 0; x < kSirina; ++x)
                uRedu += taman(x, y);
            tamnih += uRedu;
            if (uRedu > kSirina / 2) ++linija;
            if (uRedu > 0) prviRed = std::min(prviRed, y), poslednjiRed = std::max(poslednjiRed, y);
        }
        EXPECT_GE(linija, 3);
        // More than the lines: the texts.
        EXPECT_GT(tamnih, linija * kSirina / 2 + 200);
        EXPECT_GT(s.Broj(RGB(255, 255, 255), RECT{0, 0, kSirina, kTabla}), kSirina * kTabla / 3);
        // Inside the paper, whose lower left corner is the origin.
        const CPoint dole = m_pregled->GetGC()->ToDisplayDevice(CTacka2d(0, 0));
        const CPoint gore =
            m_pregled->GetGC()->ToDisplayDevice(CTacka2d(m_s.GetPaperWidth(), m_s.GetPaperHeight()));
        EXPECT_GE(prviRed, std::min(dole.y, gore.y) - 1);
        EXPECT_LE(poslednjiRed, std::max(dole.y, gore.y) + 1);
        const std::string png =
            (std::filesystem::path(STV_BIN_DIR) / ("report_preview_type" + std::to_string(tip) + ".png"))
                .string();
        EXPECT_TRUE(ui::test::SavePng(m_pregled->m_hWnd, png));
    }
}
} // namespace
} // namespace PreviewFormataTabeleTests
