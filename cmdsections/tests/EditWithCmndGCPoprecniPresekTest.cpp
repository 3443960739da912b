// The cross-section dialog's preview on the bent bar of formwork A's constant position: the
// position's geometry in the bar colour or its own colour, the stirrup colour for a stirrup, the
// drawing's bars for the other contents, and when the host drawing may show behind.
#include "cmdsections/EditWithCmndGCPoprecniPresek.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Propis.h"
#include "gfx/Gdi.h"
#include "gfxcontext/CmndGfxContext.h"
#include "settings/EntityDrawSettings.h"
#include "testkit/PozicijeOplataFixture.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace EditWithCmndGCPoprecniPresekTests
{
namespace
{
constexpr int kSirina = 300, kVisina = 250;

class Preview : public CEditWithCmndGCPoprecniPresek
{
public:
    ~Preview() override
    {
        if (m_hWnd) DestroyWindow();
    }
};

class EditWithCmndGCPoprecniPresekTest : public PozicijeOplataFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PozicijeOplataFixture::SetUp());
        PostaviRazmeru(50, 0.01);
        ASSERT_TRUE(
            dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 400, nullptr, nullptr));
        edit = std::make_unique<Preview>();
        ASSERT_TRUE(edit->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kSirina, kVisina), &dialog, 1016));
    }
    void TearDown() override
    {
        edit.reset();
        dialog.DestroyWindow();
        PozicijeOplataFixture::TearDown();
    }
    void Prikazi(const CId& pozicija, int sadrzaj)
    {
        edit->PostaviOplatu(m_oplataA);
        edit->PostaviPoziciju(pozicija);
        edit->PostaviSadrzaj(sadrzaj);
        edit->SetZoomAllGabarit(1);
        edit->RequestRedraw();
        ui::test::Paint(edit->m_hWnd);
    }
    int Broj(COLORREF c)
    {
        HDC dc = ui::test::ComposeWindow(edit->m_hWnd);
        int n = 0;
        for (int y = 0; y < kVisina; ++y)
            for (int x = 0; x < kSirina; ++x)
                n += ::GetPixel(dc, x, y) == c;
        if (dc) DeleteDC(dc);
        return n;
    }

    CWnd dialog;
    std::unique_ptr<Preview> edit;
};

TEST_F(EditWithCmndGCPoprecniPresekTest, ThePositionsBarIsDrawnInTheBarOrItsOwnColour)
{
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    const COLORREF sipka = AcedGetRGB(s.m_Sipka.m_Boja.m_nBojaSipke);
    const COLORREF uzengija = AcedGetRGB(s.m_Sipka.m_Boja.m_nBojaUzengije);
    ASSERT_NE(sipka, uzengija);
    Prikazi(m_konst, CEditWithCmndGCPoprecniPresek::kGeometrija);
    EXPECT_EQ(0, edit->JeUzengija());
    EXPECT_GT(Broj(sipka), 50);
    EXPECT_FALSE(edit->PrikazujeCrtez());

    // A stirrup takes the stirrup colour; an own colour wins over both.
    MenjajObjekat<APozicijaSipke>(m_prazna, [](APozicijaSipke& p) { p.SetUzengija(1); });
    Prikazi(m_prazna, CEditWithCmndGCPoprecniPresek::kGeometrija);
    EXPECT_EQ(1, edit->JeUzengija());
    EXPECT_GT(Broj(uzengija), 50);
    EXPECT_EQ(0, Broj(sipka));
    edit->PostaviBoju(5);
    Prikazi(m_prazna, CEditWithCmndGCPoprecniPresek::kGeometrija);
    EXPECT_GT(Broj(AcedGetRGB(5)), 50);
    EXPECT_EQ(0, Broj(uzengija));
}

TEST_F(EditWithCmndGCPoprecniPresekTest, ContentsArePaintedForAPersonToLookAt)
{
    const auto folder = std::filesystem::path(STV_BIN_DIR).parent_path() / "png" / "poprecni_presek";
    std::filesystem::create_directories(folder);
    for (int sadrzaj = 0; sadrzaj < 3; ++sadrzaj)
    {
        Prikazi(m_konst, sadrzaj);
        EXPECT_TRUE(ui::test::SavePng(edit->m_hWnd,
                                      (folder / ("sadrzaj" + std::to_string(sadrzaj) + ".png")).string()));
        // The host drawing behind only for the drawing's bars.
        EXPECT_EQ(sadrzaj > 0, edit->PrikazujeCrtez()) << sadrzaj;
    }
    OCArray<CId> istaknute;
    istaknute.Add(m_konst);
    istaknute.Add(m_prom);
    edit->PostaviIstaknute(istaknute);
    Prikazi(m_konst, CEditWithCmndGCPoprecniPresek::kGeometrija);
    EXPECT_TRUE(edit->PrikazujeCrtez());
    EXPECT_TRUE(ui::test::SavePng(edit->m_hWnd, (folder / "istaknute.png").string()));
}
// The hooks follow the shaping of the position's steel in the standard, or the position's own
// shaping where it has one: a bar of 32 takes longer hooks than a bar of 6.
TEST_F(EditWithCmndGCPoprecniPresekTest, TheHooksFollowTheStandardsShapingOrThePositionsOwn)
{
    const COLORREF sipka = AcedGetRGB(gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaSipke);
    const auto slika = [&](const wchar_t* oblArm, const wchar_t* posebno)
    {
        MenjajObjekat<APozicijaSipke>(
            m_konst,
            [&](APozicijaSipke& p)
            {
                p.SetStrCelik(L"B500B");
                p.SetTipKuke(0, etkKuka);
                p.SetTipKuke(1, etkKuka);
                p.SetStrOblArm(oblArm);
                p.SetOblikovanje(CPropis::Ugradjeni().GetOblArm(L"B500B", posebno ? posebno : L""),
                                 posebno != nullptr);
            });
        Prikazi(m_konst, CEditWithCmndGCPoprecniPresek::kGeometrija);
        HDC dc = ui::test::ComposeWindow(edit->m_hWnd);
        std::vector<char> s;
        for (int y = 0; y < kVisina; ++y)
            for (int x = 0; x < kSirina; ++x)
                s.push_back(::GetPixel(dc, x, y) == sipka);
        if (dc) DeleteDC(dc);
        return s;
    };
    const auto razlika = [](const std::vector<char>& a, const std::vector<char>& b)
    {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i)
            n += a[i] != b[i];
        return n;
    };
    ASSERT_GT(CPropis::Ugradjeni().GetOblArm(L"B500B", L"32").GetL1(),
              2 * CPropis::Ugradjeni().GetOblArm(L"B500B", L"6").GetL1());
    const std::vector<char> tanka = slika(L"6", nullptr), debela = slika(L"32", nullptr);
    EXPECT_GT(std::count(tanka.begin(), tanka.end(), 1), 50);
    EXPECT_GT(razlika(tanka, debela), 20);
    EXPECT_EQ(0, razlika(debela, slika(L"6", L"32")));
    EXPECT_EQ(0, razlika(tanka, slika(L"32", L"6")));
    EXPECT_EQ(0, razlika(debela, slika(L"32", nullptr)));
}
} // namespace
} // namespace EditWithCmndGCPoprecniPresekTests
