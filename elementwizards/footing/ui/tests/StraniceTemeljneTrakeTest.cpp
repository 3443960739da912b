// The strip footing's formwork and cover pages shown modally over a drawing of the built-in standard
// (centimetres, two decimals), driven as a user would: its title, the values typed with the
// rules that keep the wall on the footing, the pick buttons, and the covers.
#include "elementwizards/footing/SkupoviTemeljneTrake.h"
#include "elementwizards/footing/WizardTemeljnaTraka.h"
#include "elementwizards/footing/ui/DlgTemeljnaTrakaOplata.h"
#include "elementwizards/footing/ui/DlgTemeljnaTrakaZSL.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Propis.h"
#include "host/DocManager.h"
#include "testkit/DokumentFixture.h"
#include "testkit/LokalniFolder.h"
#include "testkit/ScratchFolder.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace StraniceTemeljneTrakeTests
{
namespace
{
namespace uit = ui::test;
using D = CDlgTemeljnaTrakaOplata;

std::wstring Cm(double m)
{
    wchar_t t[32];
    std::swprintf(t, 32, L"%.2f", m * 100);
    return t;
}

class StraniceTemeljneTrakeTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        PostaviRazmeru(50, 0.01);
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            ASSERT_TRUE(d);
            d->SetJedinicaDuzineZaAcu(1);
            mgr.closeobj(d);
        }
        CButtonST::LoadIcons();
        static const int modul = 0;
        D::RegistrujResurse((HINSTANCE)&modul);
        CDlgTemeljnaTrakaZSL::RegistrujResurse((HINSTANCE)&modul);
        m_lokalni = std::make_unique<CLokalniFolder>(m_lokalniFolder.Path());
        m_skupovi = std::make_unique<CConfigSetTemeljnaTraka>(false);
        W().SetFabrickeVrednosti();
        W().IzracunajSerije(false);
    }
    void TearDown() override
    {
        m_skupovi.reset();
        m_lokalni.reset();
        DokumentFixture::TearDown();
    }
    CWizardTemeljnaTraka& W() { return m_skupovi->getW(); }

    // Shows the page with the steps; DoModal's answer. The resource stack is as it was.
    template <class Dlg, class F> int Pokreni(Dlg& dlg, F koraci)
    {
        const int dubina = acDocManager->resourceHandleDepth();
        uit::Driver driver;
        driver.ExpectDialog(Dlg::IDD, [&](CDialog& d) { koraci(static_cast<Dlg&>(d)); });
        const int r = (int)dlg.DoModal();
        EXPECT_EQ(driver.Pending(), 0u);
        EXPECT_TRUE(driver.Failures().empty());
        EXPECT_EQ(dubina, acDocManager->resourceHandleDepth());
        return r;
    }
    static void Kucaj(CDialog& d, int id, const std::wstring& tekst, int naKraju = D::kC)
    {
        uit::Focus(d.GetDlgItem(id)->m_hWnd);
        uit::ReplaceText(d.GetDlgItem(id)->m_hWnd, tekst);
        uit::Focus(d.GetDlgItem(id == naKraju ? D::kD : naKraju)->m_hWnd);
    }
    static CString Tekst(CDialog& d, int id)
    {
        CString t;
        d.GetDlgItem(id)->GetWindowText(t);
        return t;
    }

    CScratchFolder m_lokalniFolder;
    std::unique_ptr<CLokalniFolder> m_lokalni;
    std::unique_ptr<CConfigSetTemeljnaTraka> m_skupovi;
};
} // namespace

// The title with the regulation and the counter; "Napred" leaves forward.
TEST_F(StraniceTemeljneTrakeTest, TheTitleAndNapred)
{
    CString propis;
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        propis = d->GetPropis().GetNaziv();
        mgr.closeobj(d);
    }
    D dlg(m_skupovi.get());
    EXPECT_EQ(IDOK, Pokreni(dlg,
                            [&](D& d)
                            {
                                CString naslov;
                                d.GetWindowText(naslov);
                                EXPECT_EQ(CString(L"Temeljna traka - Oplata (") + propis + L") - (1/4)",
                                          naslov);
                                uit::Click(d.GetDlgItem(CStranicaTemelja::kNapred)->m_hWnd);
                            }));
    EXPECT_TRUE(dlg.m_bNapred);
    EXPECT_FALSE(dlg.m_bIzmeri);
}

// Typed values: a cut below x + b centres a wall a quarter wide, L up to 0.1 and a wall past the
// far edge are refused, c is taken; each edit shows what was stored.
TEST_F(StraniceTemeljneTrakeTest, TheFormworkRules)
{
    D dlg(m_skupovi.get());
    Pokreni(dlg,
            [&](D& d)
            {
                Kucaj(d, D::kL, Cm(0.1));
                EXPECT_DOUBLE_EQ(3.0, W().m_dDuzina);
                Kucaj(d, D::kB, Cm(0.7));
                EXPECT_DOUBLE_EQ(0.2, W().m_dSirinaZida);
                Kucaj(d, D::kC, Cm(0.5));
                EXPECT_NEAR(0.5, W().m_dVisina, 1e-9);
                Kucaj(d, D::kA, Cm(0.5));
                EXPECT_NEAR(0.5, W().m_dSirina, 1e-9);
                EXPECT_NEAR(0.125, W().m_dSirinaZida, 1e-9);
                EXPECT_NEAR(0.1875, W().m_dPolozajZida, 1e-9);
                EXPECT_NEAR(std::atan(0.1 / 0.1875), W().m_dUgaoNagiba1, 1e-9);
                CString t;
                d.GetDlgItem(D::kB)->GetWindowText(t);
                EXPECT_EQ(CString(L"12.50"), t);
                d.GetDlgItem(D::kL)->GetWindowText(t);
                EXPECT_EQ(CString(L"300.00"), t);
                uit::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
            });
}

// Each pick button cancels the page and names its value.
TEST_F(StraniceTemeljneTrakeTest, ThePickButtons)
{
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        D dlg(m_skupovi.get());
        EXPECT_EQ(IDCANCEL, Pokreni(dlg, [&](D& d) { uit::Click(d.GetDlgItem(D::kIzmeri[i])->m_hWnd); }));
        EXPECT_TRUE(dlg.m_bIzmeri);
        EXPECT_EQ(i, dlg.m_nIzmeriIndeks);
        EXPECT_FALSE(dlg.m_bNapred);
    }
}
// The covers: the common edit shows them while all three are equal and sets all three; a cover
// its dimension has no room for is refused and its edit shows the stored one; "Nazad" leaves back.
TEST_F(StraniceTemeljneTrakeTest, TheCoverPage)
{
    using Z = CDlgTemeljnaTrakaZSL;
    Z dlg(m_skupovi.get());
    EXPECT_EQ(IDOK, Pokreni(dlg,
                            [&](Z& d)
                            {
                                CString naslov;
                                d.GetWindowText(naslov);
                                EXPECT_EQ(0, naslov.Find(L"Temeljna traka - Zastitni sloj ("));
                                EXPECT_NE(-1, naslov.Find(L") - (2/4)"));
                                EXPECT_EQ(CString(L"2.00"), Tekst(d, Z::kSvi));
                                Kucaj(d, Z::kA1, Cm(0.1), Z::kA3);
                                EXPECT_NEAR(0.1, W().m_dZastitniSloj1, 1e-9);
                                EXPECT_EQ(CString(), Tekst(d, Z::kSvi));
                                // c = 0.3 leaves no 0.02 between two covers of 0.14.
                                Kucaj(d, Z::kA2, Cm(0.14), Z::kA3);
                                EXPECT_NEAR(0.02, W().m_dZastitniSloj2, 1e-9);
                                EXPECT_EQ(CString(L"2.00"), Tekst(d, Z::kA2));
                                Kucaj(d, Z::kSvi, Cm(0.05), Z::kA3);
                                EXPECT_NEAR(0.05, W().m_dZastitniSloj1, 1e-9);
                                EXPECT_NEAR(0.05, W().m_dZastitniSloj2, 1e-9);
                                EXPECT_NEAR(0.05, W().m_dZastitniSloj3, 1e-9);
                                EXPECT_EQ(CString(L"5.00"), Tekst(d, Z::kSvi));
                                EXPECT_EQ(CString(L"5.00"), Tekst(d, Z::kA1));
                                uit::Click(d.GetDlgItem(CStranicaTemelja::kNazad)->m_hWnd);
                            }));
    EXPECT_FALSE(dlg.m_bNapred);
}
} // namespace StraniceTemeljneTrakeTests
