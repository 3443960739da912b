// The whole-section dialog opened headless: its controls, the grids filled from the current
// formwork with their preselection, and the statics it starts from.
#include "cmdsections/CeoPresekDlg.h"
#include "CeoPresekFixture.h"
#include "entitystore/Oplata.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "testkit/VozacDijaloga.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CeoPresekDlgTests
{
namespace
{
namespace uit = ui::test;
using namespace vozacdijaloga;
typedef CCeoPresekDlg Dlg;

int gModul = 0;

std::vector<int> Brojevi(const std::vector<SPozInfo>& redovi)
{
    std::vector<int> out;
    for (const SPozInfo& r : redovi)
        out.push_back(r.m_nRedniBroj);
    return out;
}

std::wstring Linija(HWND kombo, int i)
{
    wchar_t t[128] = {};
    ::SendMessageW(kombo, CB_GETLBTEXT, i, (LPARAM)t);
    return t;
}

// Position 1 a straight 12 mm bar (the base fixture), 2 a spiral, 3 a closed 30 x 50 stirrup,
// 4 a polyline out of plane.
class CeoPresekDlgTest : public CeoPresekFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CeoPresekFixture::SetUp());
        CGeometrijaSipke spirala;
        ASSERT_EQ(1, spirala.SetSpirala(CTacka(0, 0, 0), CTacka(100, 0, 0), 10, 5, CVektor::zVektor));
        m_spirala = Pozicija(L"B500B", L"8", &spirala);
        m_uzengija = Uzengija(Pravougaonik());
        m_van = Pozicija(L"B500B", L"10",
                         std::make_unique<CGeometrijaSipke>(
                             Poli({CTacka(0, 0, 0), CTacka(50, 0, 0), CTacka(50, 50, 0), CTacka(50, 50, 40)}))
                             .get());
        Dlg::PonistiZapamceno();
        Dlg::RegistrujResurse(reinterpret_cast<HINSTANCE>(&gModul));
    }
    void TearDown() override
    {
        Dlg::PonistiZapamceno();
        CeoPresekFixture::TearDown();
    }
    // One run worked by the steps, then Cancel.
    int Pokreni(std::function<void(Dlg&)> koraci)
    {
        m_vozac.m_koraci.push_back(
            [&](Dlg& d)
            {
                koraci(d);
                if (::IsWindow(d.m_hWnd)) uit::Click(::GetDlgItem(d.m_hWnd, IDCANCEL));
            });
        Dlg dlg;
        const int kraj = (int)dlg.Prikazi();
        EXPECT_TRUE(m_vozac.m_koraci.empty()) << "the dialog did not open";
        return kraj;
    }
    void TekucaPozicija(const CId& id)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        d->SetTekucaPozicija(id);
        mgr.closeobj(d);
    }
    static bool Cekiran(Dlg& d, int id) { return d.IsDlgButtonChecked(id) == BST_CHECKED; }

    CId m_spirala, m_uzengija, m_van;
    TVozac<Dlg> m_vozac{false};
};

TEST_F(CeoPresekDlgTest, OpensOnTheCurrentFormworkWithBothGridsAndThePreviewAttached)
{
    CString naziv;
    {
        CBaseManager mgr;
        const auto* o = dynamic_cast<const COplata*>(mgr.getobjR(m_oplata));
        ASSERT_TRUE(o);
        naziv = o->GetNazivSaRbr();
        mgr.closeobj(o);
    }
    bool radio = false;
    EXPECT_EQ(IDCANCEL, Pokreni(
                            [&](Dlg& d)
                            {
                                radio = true;
                                CString naslov;
                                d.GetWindowText(naslov);
                                EXPECT_EQ(std::wstring(L"Poprecni presek - ceo"), naslov.GetString());
                                EXPECT_EQ(m_oplata, d.DajOplatu());
                                const HWND oplata = Item(d, Dlg::kOplata);
                                ASSERT_EQ(1, (int)::SendMessageW(oplata, CB_GETCOUNT, 0, 0));
                                EXPECT_EQ(std::wstring(naziv.GetString()), Linija(oplata, 0));
                                EXPECT_EQ(0, (int)::SendMessageW(oplata, CB_GETCURSEL, 0, 0));
                                EXPECT_EQ((std::vector<int>{1, 3}), Brojevi(d.MrezaUzengija().Redovi()));
                                EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), Brojevi(d.MrezaSipki().Redovi()));
                                EXPECT_EQ(&d, d.m_pregled.m_pDijalog);
                                EXPECT_EQ(L"Pozicija", Tekst(d, Dlg::kPozicija));
                                EXPECT_FALSE(Omogucen(d, Dlg::kRastojanjeSegmenta));
                                EXPECT_EQ(L"", Tekst(d, Dlg::kRastojanjeSegmenta));
                                EXPECT_FALSE(Cekiran(d, Dlg::kSpecifikacija));
                            }));
    EXPECT_TRUE(radio);
}

TEST_F(CeoPresekDlgTest, TheCurrentPositionIsPreselectedWhereEachGridListsIt)
{
    struct
    {
        int tekuca; // 0 none
        int uzengija, sipka;
    } const slucajevi[] = {{0, 1, 1}, {1, 1, 1}, {2, 1, 2}, {3, 3, 3}, {4, 1, 4}};
    const CId pozicije[] = {CId(), m_pozicija, m_spirala, m_uzengija, m_van};
    const CId* const po = pozicije;
    for (const auto& s : slucajevi)
    {
        // The arrangement the previous case remembered would choose its own stirrup.
        Dlg::PonistiZapamceno();
        TekucaPozicija(pozicije[s.tekuca]);
        Pokreni(
            [&](Dlg& d)
            {
                EXPECT_EQ(po[s.uzengija], d.DajUzengiju()) << s.tekuca;
                EXPECT_EQ(po[s.sipka], d.DajSipku()) << s.tekuca;
                EXPECT_EQ(po[s.uzengija], d.MrezaUzengija().IzabranaPozicija()) << s.tekuca;
            });
    }
}

TEST_F(CeoPresekDlgTest, TheCombosAndFieldsStartFromTheStatics)
{
    struct
    {
        int crtaSe, prikaz, tip;
        double a;
    } const slucajevi[] = {{1, 0, 0, 2.0}, {0, 3, 4, -1.5}};
    const wchar_t* const prikazi[] = {L"Poprecni presek", L"Geometrija pozicije", L"Sipke iz izabrane oplate",
                                      L"Sve sipke"};
    const wchar_t* const tipovi[] = {L"Zvezdasto", L"Paralelno", L"Pojedinacno", L"Nepovezano", L"Bez kote"};
    for (const auto& s : slucajevi)
    {
        Dlg::PonistiZapamceno();
        Dlg::gm_bCrtaSe = s.crtaSe;
        Dlg::gm_nNacinPrikaza = s.prikaz;
        Dlg::gm_nTipKotiranja = s.tip;
        Dlg::gm_dRastojanje = s.a;
        Pokreni(
            [&](Dlg& d)
            {
                const HWND prikaz = Item(d, Dlg::kNacinPrikaza);
                ASSERT_EQ(4, (int)::SendMessageW(prikaz, CB_GETCOUNT, 0, 0));
                for (int i = 0; i < 4; ++i)
                    EXPECT_EQ(std::wstring(prikazi[i]), Linija(prikaz, i));
                EXPECT_EQ(s.prikaz, (int)::SendMessageW(prikaz, CB_GETCURSEL, 0, 0));
                const HWND tip = Item(d, Dlg::kTipKotiranja);
                ASSERT_EQ(5, (int)::SendMessageW(tip, CB_GETCOUNT, 0, 0));
                for (int i = 0; i < 5; ++i)
                    EXPECT_EQ(std::wstring(tipovi[i]), Linija(tip, i));
                EXPECT_EQ(s.tip, (int)::SendMessageW(tip, CB_GETCURSEL, 0, 0));
                EXPECT_EQ(s.crtaSe != 0, Cekiran(d, Dlg::kCrtaSe));
                // With the outline off its dimensions are off and neither they nor the cover take input.
                EXPECT_EQ(s.crtaSe != 0, Cekiran(d, Dlg::kKote));
                EXPECT_EQ(s.crtaSe != 0, Omogucen(d, Dlg::kKote));
                EXPECT_EQ(s.crtaSe != 0, Omogucen(d, Dlg::kRastojanje));
                EXPECT_DOUBLE_EQ(s.a, std::stod(Tekst(d, Dlg::kRastojanje)));
            });
        EXPECT_EQ(s.crtaSe, Dlg::gm_bKote);
    }
}

} // namespace
} // namespace CeoPresekDlgTests
