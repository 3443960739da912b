// "Border": the sample of the mask, the edge boxes that build it, "Pridruzi svima", and what
// OK does to the header.
#include "report/ui/ZaglavljeCellBorderDlg.h"
#include "report/ui/tests/ZaglavljePreviewFixture.h"
#include "testkit/SnimakProzora.h"
#include "ui/Paint.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ZaglavljeCellBorderDlgTests
{
namespace
{
using namespace zaglavljepreview;
using Dlg = CZaglavljeCellBorderDlg;

constexpr COLORREF kCrna = RGB(0, 0, 0), kSiva = RGB(128, 128, 128), kBela = RGB(255, 255, 255);

class ZaglavljeCellBorderDlgTest : public testing::Test
{
protected:
    void SetUp() override
    {
        static const char modul = 0;
        Dlg::RegistrujResurse((HINSTANCE)&modul);
    }
    // Runs the dialog over the mask with the steps; the result of DoModal.
    int Pokreni(Dlg& d, std::function<void(Dlg&)> koraci)
    {
        ui::test::Driver vozac;
        vozac.ExpectDialog(Dlg::IDD, [&](CDialog& dialog) { koraci(static_cast<Dlg&>(dialog)); });
        const int r = (int)d.DoModal();
        EXPECT_TRUE(vozac.Failures().empty());
        EXPECT_EQ(0u, vozac.Pending());
        return r;
    }
    static void Klik(Dlg& d, int id) { ui::test::Click(d.GetDlgItem(id)->m_hWnd); }
};

// The sample as drawn: its cell is the client shrunk by 3 pixels.
struct Uzorak
{
    explicit Uzorak(CWnd& w) : slika(w.m_hWnd)
    {
        CRect r;
        w.GetClientRect(&r);
        r.DeflateRect(3, 3);
        l = r.left, t = r.top, d = r.right, b = r.bottom;
    }
    // Pixels of the colour in the row y from x1 to x2 (both in).
    int URedu(COLORREF c, int y, int x1, int x2) const { return slika.Broj(c, RECT{x1, y, x2 + 1, y + 1}); }
    int UKoloni(COLORREF c, int x, int y1, int y2) const { return slika.Broj(c, RECT{x, y1, x + 1, y2 + 1}); }
    SnimakProzora slika;
    int l, t, d, b;
};

TEST_F(ZaglavljeCellBorderDlgTest, TheSampleShowsSetEdgesBlackAndTheOthersDotted)
{
    Dlg d;
    d.SetMask(0);
    Pokreni(
        d,
        [](Dlg& d)
        {
            CWnd& w = d.m_Uzorak;
            ASSERT_TRUE(w.m_hWnd);
            for (unsigned maska : {0u, 15u, 1u, 6u})
            {
                SCOPED_TRACE(maska);
                d.SetMask(maska);
                ui::test::Pump();
                if (maska == 0 || maska == 15)
                {
                    const std::string ime = "zaglavlje-okvir-" + std::to_string(maska) + ".png";
                    EXPECT_TRUE(
                        ui::test::SavePng(d.m_hWnd, (std::filesystem::temp_directory_path() / ime).string()));
                }
                const Uzorak u(w);
                const int sirina = u.d - u.l, visina = u.b - u.t;
                const int ym = (u.t + u.b) / 2, xm = (u.l + u.d) / 2;
                // The frame around the cell stays white.
                EXPECT_EQ(kBela, u.slika(u.l - 1, u.t - 1));
                EXPECT_EQ(kBela, u.slika(u.d, u.b));
                // The middle cross is always dotted: about half of each line grey, none black.
                EXPECT_NEAR(sirina / 2, u.URedu(kSiva, ym, u.l + 2, u.d - 3), sirina / 4);
                EXPECT_NEAR(visina / 2, u.UKoloni(kSiva, xm, u.t + 2, u.b - 3), visina / 4);
                // Each edge: two full black lines when set, one dotted grey line when not.
                struct Ivica
                {
                    unsigned bit;
                    bool red;
                    int prva, druga;
                } const ivice[] = {{1, true, u.t, u.t + 1},
                                   {2, false, u.l, u.l + 1},
                                   {4, false, u.d - 1, u.d - 2},
                                   {8, true, u.b - 1, u.b - 2}};
                for (const Ivica& i : ivice)
                {
                    SCOPED_TRACE(i.bit);
                    auto crne = [&](int k)
                    { return i.red ? u.URedu(kCrna, k, u.l, u.d - 1) : u.UKoloni(kCrna, k, u.t, u.b - 1); };
                    auto sive = [&](int k) {
                        return i.red ? u.URedu(kSiva, k, u.l + 2, u.d - 3)
                                     : u.UKoloni(kSiva, k, u.t + 2, u.b - 3);
                    };
                    const int duzina = i.red ? sirina : visina;
                    if (maska & i.bit)
                    {
                        EXPECT_EQ(duzina, crne(i.prva));
                        EXPECT_EQ(duzina, crne(i.druga));
                    }
                    else
                    {
                        EXPECT_NEAR(duzina / 2, sive(i.prva), duzina / 4);
                        // Only the black lines across it touch it.
                        EXPECT_GE(4, crne(i.prva));
                        EXPECT_GE(4, crne(i.druga));
                    }
                }
            }
            d.SetMask(15);
            ui::test::Pump();
            d.EndDialog(IDCANCEL);
        });
}

TEST_F(ZaglavljeCellBorderDlgTest, TheEdgeBoxesBuildTheMask)
{
    struct
    {
        unsigned pocetna;
        std::vector<int> klikovi;
        unsigned maska;
    } const slucajevi[] = {
        {0, {Dlg::kGore}, 1},
        {0, {Dlg::kLevo}, 2},
        {0, {Dlg::kDesno}, 4},
        {0, {Dlg::kDole}, 8},
        {0, {Dlg::kGore, Dlg::kLevo, Dlg::kDesno, Dlg::kDole}, 15},
        {15, {Dlg::kGore, Dlg::kDole}, 6},
        {5, {Dlg::kLevo, Dlg::kLevo}, 5},
        {9, {}, 9},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.pocetna);
        Dlg d;
        d.SetMask(c.pocetna);
        EXPECT_EQ(c.pocetna, d.m_Uzorak.GetMask());
        const int r = Pokreni(d,
                              [&](Dlg& d)
                              {
                                  // The boxes start from the mask.
                                  const int ivice[] = {Dlg::kGore, Dlg::kLevo, Dlg::kDesno, Dlg::kDole};
                                  for (int i = 0; i < 4; ++i)
                                      EXPECT_EQ((c.pocetna >> i) & 1, d.IsDlgButtonChecked(ivice[i])) << i;
                                  for (int id : c.klikovi)
                                      Klik(d, id);
                                  EXPECT_EQ(c.maska, d.m_Uzorak.GetMask());
                                  Klik(d, IDOK);
                              });
        EXPECT_EQ(IDOK, r);
        EXPECT_EQ(c.maska, d.GetMask());
        EXPECT_EQ(0, d.m_bApplyToAll);
    }
}

TEST_F(ZaglavljeCellBorderDlgTest, PridruziSvimaIsTakenOnOkOnly)
{
    for (int dugme : {IDOK, IDCANCEL})
    {
        SCOPED_TRACE(dugme);
        Dlg d;
        d.SetMask(3);
        const int r = Pokreni(d,
                              [&](Dlg& d)
                              {
                                  EXPECT_EQ(0u, d.IsDlgButtonChecked(Dlg::kPridruziSvima));
                                  Klik(d, Dlg::kPridruziSvima);
                                  Klik(d, dugme);
                              });
        EXPECT_EQ(dugme, r);
        EXPECT_EQ(dugme == IDOK ? 1 : 0, d.m_bApplyToAll);
    }
}

TEST_F(ZaglavljeCellBorderDlgTest, OkGivesTheMaskToTheCellOrToEveryCell)
{
    struct
    {
        unsigned maska;
        bool svima;
        bool promena;
        const char* stablo;
    } const slucajevi[] = {
        // The selected cell is A (mask 5).
        {5, false, false, "V0.50(A:5,H0.50(B,C:8))"},
        {6, false, true, "V0.50(A:6,H0.50(B,C:8))"},
        {5, true, true, "V0.50(A:5,H0.50(B:5,C:5))"},
        {0, true, true, "V0.50(A,H0.50(B,C))"},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.maska << " " << c.svima);
        CReportSettings s;
        Postavi(s.GetZaglavlje(),
                Podela(0.5, true, Celija("A", 5), Podela(0.5, false, Celija("B"), Celija("C", 8))));
        EXPECT_EQ(c.promena, PrimeniOkvirCelije(s.GetZaglavlje(), s.GetZaglavlje().GetFirstTermNode(),
                                                c.maska, c.svima));
        EXPECT_EQ(c.stablo, StabloOd(s.GetConstZaglavlje().GetRootNode()));
    }
}
} // namespace
} // namespace ZaglavljeCellBorderDlgTests
