// The property preview: the selected page draws its sample on the window's thread; a page of
// another kind (or none) zooms to its sample, one of the same kind and an edited value redraw.
#include "settingsdialogs/parameters/ui/PropertyPreview.h"
#include "settingsdialogs/parameters/ui/StraniceParametara.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "uicontrols/DlgPage/CurrentPageProvider.h"
#include "uicontrols/DlgPage/Page.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace PropertyPreviewTests
{
namespace
{
// Draws a segment from the origin to its end point and counts its calls.
class Strana : public CPage
{
public:
    Strana(CPage::EPagePreviewID pregled, double kraj) : CPage(L"", nullptr), m_pregled(pregled), m_kraj(kraj)
    {
    }
    void DrawPreview(CCmndGfxContext* gc) const override
    {
        ++crtanja;
        niti.push_back(std::this_thread::get_id());
        CPoliLinija2d p;
        p.DodajSegment(CDuz2d(CTacka2d(0, 0), CTacka2d(m_kraj, m_kraj)), CToler::gDefltTol, false);
        gc->Polyline(p, CGfxContext::Selection{});
    }
    EPagePreviewID GetPreviewID() const override { return m_pregled; }
    EPageID GetPageID() const override { return sp::kSipka; }

    mutable int crtanja = 0;
    mutable std::vector<std::thread::id> niti;

private:
    CPage::EPagePreviewID m_pregled;
    double m_kraj;
};

struct Izvor : ACurrentPageProvider
{
    CPage* GetCurrentPage() const override { return strana; }
    CPage* strana = nullptr;
};

class Pregled : public CPropertyPreview
{
public:
    using CPropertyPreview::CPropertyPreview;
    using CPropertyPreview::GetGC;
    using CPropertyPreview::GetRazmera;
    ~Pregled() override
    {
        if (m_hWnd) DestroyWindow();
    }
};

class PropertyPreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
        ASSERT_TRUE(pregled.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 120), &dialog, 100));
    }
    void TearDown() override
    {
        pregled.DestroyWindow();
        dialog.DestroyWindow();
    }
    CWnd dialog;
    Izvor izvor;
    Pregled pregled{&izvor};
};
} // namespace

// Equal preview ids redraw without a new zoom (no pass of the sample at once); other ids, or a
// missing page, zoom to the new sample, which the zoom-all pass draws at once.
TEST_F(PropertyPreviewTest, PageSelectedZoomsOnlyForAnotherKind)
{
    EXPECT_EQ(50, pregled.GetRazmera());
    Strana a(sp::kPregledSipka, 100), b(sp::kPregledSipka, 200), c(sp::kPregledMreza, 300);
    const struct
    {
        Strana* nova;
        Strana* stara;
        bool zoom;
    } slucajevi[] = {
        {&b, &a, false}, {&c, &b, true}, {&a, nullptr, true}, {nullptr, &a, true}, {&c, &c, false},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << (s.nova ? s.nova->GetPreviewID() : -1) << " <- "
                                        << (s.stara ? s.stara->GetPreviewID() : -1));
        izvor.strana = s.nova;
        ui::test::Paint(pregled.m_hWnd);
        const int pre = s.nova ? s.nova->crtanja : 0;
        const CGabarit2d prozor = pregled.GetGC()->GetWorldWindow();
        pregled.PageSelected(s.nova, s.stara);
        if (s.nova)
        {
            EXPECT_EQ(pre + (s.zoom ? 1 : 0), s.nova->crtanja);
        }
        // The redraw asked for paints the page's sample.
        const int posle = s.nova ? s.nova->crtanja : 0;
        ui::test::Paint(pregled.m_hWnd);
        if (s.nova)
        {
            EXPECT_EQ(posle + 1, s.nova->crtanja);
        }
        // Without a new zoom the window stays where it was, though the sample may reach beyond.
        if (!s.zoom)
        {
            EXPECT_EQ(prozor.GetMinTeme().GetX(), pregled.GetGC()->GetWorldWindow().GetMinTeme().GetX());
            EXPECT_EQ(prozor.GetMaxTeme().GetX(), pregled.GetGC()->GetWorldWindow().GetMaxTeme().GetX());
        }
    }
    // The zoom fits the new sample: c reaches three times as far as a.
    izvor.strana = &a;
    pregled.PageSelected(&a, &c);
    ui::test::Paint(pregled.m_hWnd);
    const double sirinaA = pregled.GetGC()->GetWorldWindow().GetDeltaX();
    izvor.strana = &c;
    pregled.PageSelected(&c, &a);
    ui::test::Paint(pregled.m_hWnd);
    EXPECT_NEAR(3.0, pregled.GetGC()->GetWorldWindow().GetDeltaX() / sirinaA, 0.3);
    for (Strana* s : {&a, &b, &c})
        for (const auto& nit : s->niti)
            EXPECT_EQ(std::this_thread::get_id(), nit);
}

// An edited value redraws; with no current page nothing is drawn.
TEST_F(PropertyPreviewTest, AnEditedValueRedrawsTheCurrentPage)
{
    Strana a(sp::kPregledSipka, 1);
    izvor.strana = &a;
    ui::test::Paint(pregled.m_hWnd);
    const int pre = a.crtanja;
    pregled.AttributeChangedUsingGUI();
    ui::test::Paint(pregled.m_hWnd);
    EXPECT_EQ(pre + 1, a.crtanja);
    izvor.strana = nullptr;
    pregled.AttributeChangedUsingGUI();
    ui::test::Paint(pregled.m_hWnd);
    EXPECT_EQ(pre + 1, a.crtanja);
}

// Before its window exists the preview ignores the tree's notifications.
TEST(PropertyPreviewBezProzoraTest, NotificationsBeforeTheWindowDoNothing)
{
    Izvor izvor;
    CPropertyPreview pregled(&izvor);
    pregled.PageSelected(nullptr, nullptr);
    pregled.AttributeChangedUsingGUI();
}
} // namespace PropertyPreviewTests
