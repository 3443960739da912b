// The section-symbol preview: what it takes from the symbols, the one-part choice and the gap it
// restores, a label changing one pair only, a missing style shown with the list's first, the
// scale shown at the target, and the painted symbols over a bar that stays out of the zoom.
#include "cmdsections/EditWithCmndGCSimbolPreseka.h"
#include "cmdsections/tests/SimbolPresekaFixture.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/Sipka.h"
#include "gfxcontext/CmndGfxContext.h"
#include "settings/EntityDrawSettings.h"
#include "settings/KonfigListaStilaKote_SimbolPreseka.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace EditWithCmndGCSimbolPresekaTests
{
namespace
{
const int kSirina = 400, kVisina = 300;

class Preview : public CEditWithCmndGCSimbolPreseka
{
public:
    using CEditWithCmndGCSimbolPreseka::GetGC;
    ~Preview() override
    {
        if (m_hWnd) DestroyWindow();
    }
};

std::wstring Tekst(const CNizOznacenihTekstova& niz)
{
    std::wstring t;
    for (int i = 0; i < niz.GetSize(); ++i)
        t += std::wstring(niz[i].m_sTekst.GetString()) + L"|";
    return t;
}

class EditWithCmndGCSimbolPresekaTest : public SimbolPresekaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SimbolPresekaFixture::SetUp());
        ASSERT_TRUE(
            dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 500, 400, nullptr, nullptr));
        edit = std::make_unique<Preview>();
        ASSERT_TRUE(edit->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kSirina, kVisina), &dialog, 24023));
    }
    void TearDown() override
    {
        edit.reset();
        dialog.DestroyWindow();
        SimbolPresekaFixture::TearDown();
    }
    void Postavi()
    {
        OCArray<CId> izv, odr;
        for (const SSimbolPresekaPar& p : m_parovi)
        {
            izv.Add(p.izvoriste);
            odr.Add(p.odrediste);
        }
        edit->Postavi(izv, odr);
    }
    // The name of a second style placing the source label in front (the first places it out).
    CString DrugiStil()
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        auto* lista = dynamic_cast<CKonfigListaStilaKote_SimbolPreseka*>(
            d->GetStilKoteW().ConfigListW(static_cast<int>(EKlasaStilaKotiranja::SimbolPreseka)));
        EXPECT_TRUE(lista);
        CString ime;
        if (lista && lista->Add(-1))
        {
            const int i = lista->Count() - 1;
            lista->SetName(i, L"Drugi");
            lista->DataSetW(i).m_iPolozaj = CPodaciStilaKote_SimbolPreseka::epIspred;
            ime = lista->Name(i);
        }
        mgr.closeobj(d);
        return ime;
    }

    CWnd dialog;
    std::unique_ptr<Preview> edit;
};

TEST_F(EditWithCmndGCSimbolPresekaTest, ARealGapLiesInsideTheLine)
{
    struct SSlucaj
    {
        double pocetak, duzina;
        bool prava;
    } const slucajevi[] = {
        {0.1, 0.3, true},  {0.2, 0.6, true},   {0.0, 0.3, false}, {1e-3, 0.3, true},  {-0.1, 0.3, false},
        {0.5, 0.5, false}, {0.5, 0.499, true}, {0.2, 0.0, false}, {0.2, -0.1, false}, {-1.0, 0.0, false},
    };
    for (const SSlucaj& s : slucajevi)
        EXPECT_EQ(s.prava, JePravaRupa(s.pocetak, s.duzina)) << s.pocetak << " " << s.duzina;
}

TEST_F(EditWithCmndGCSimbolPresekaTest, LoadsTheSymbolsValues)
{
    Par(L"A", 0, 0.1, 0.3);
    Par(L"B", 200, -1, 0, 2);
    Postavi();
    ASSERT_EQ(2, edit->CrteziIzvorista().GetSize());
    ASSERT_EQ(2, edit->CrteziOdredista().GetSize());
    const CCrtezSimbolaPresekaIzvorista& c = edit->CrteziIzvorista()[0];
    EXPECT_TRUE(c.m_tPocetak.IsEqual(CTacka(0, 0, 0), CToler::gDefltTol));
    EXPECT_TRUE(c.m_tKraj.IsEqual(CTacka(0, 100, 0), CToler::gDefltTol));
    EXPECT_DOUBLE_EQ(0.1, c.m_dPocetakPrekida);
    EXPECT_DOUBLE_EQ(0.3, c.m_dDuzinaPrekida);
    EXPECT_EQ(L"A", std::wstring(edit->InfoIzvorista()[0].m_strLabela.GetString()));
    EXPECT_EQ(L"B", std::wstring(edit->InfoOdredista()[1].m_strLabela.GetString()));
    // Metres per unit over the drawing scale (0.01 and 25).
    EXPECT_DOUBLE_EQ(0.01 / 25, c.m_dRazmera);
    EXPECT_DOUBLE_EQ(1.0, c.m_dFaktorSimbola);
    EXPECT_NE(std::wstring::npos, Tekst(c.m_nizTekstova).find(L"A"));
    // The scale shown: drawing scale over the target's scale factor.
    EXPECT_DOUBLE_EQ(25.0, edit->InfoOdredista()[0].m_dRazmera);
    EXPECT_DOUBLE_EQ(12.5, edit->InfoOdredista()[1].m_dRazmera);
}

// Every value of a source and its target reaches the info and the drawing: the end marks, the
// upright text, the normal, the style and the target's place and direction.
TEST_F(EditWithCmndGCSimbolPresekaTest, LoadsEveryValueOfTheSourceAndTheTarget)
{
    const CString stil = DrugiStil();
    ASSERT_FALSE(stil.IsEmpty());
    const SSimbolPresekaPar par = Par(L"C", 40, 0.2, 0.5);
    {
        CBaseManager mgr;
        auto* izv = dynamic_cast<CSimbolPresekaIzvoriste*>(mgr.getentW(par.izvoriste));
        ASSERT_TRUE(izv);
        izv->SetZavrsetak1(ezObrnutSimbol);
        izv->SetZavrsetak2(ezBez);
        izv->SetUpravanTekst(1);
        izv->SetNormala(CVektor(-1, 0, 0));
        mgr.closeent(izv);
        auto* odr = dynamic_cast<CSimbolPresekaOdrediste*>(mgr.getentW(par.odrediste));
        ASSERT_TRUE(odr);
        odr->SetStilKotiranja(stil);
        odr->SetPravacOdredista(CVektor(0, 1, 0));
        mgr.closeent(odr);
    }
    Postavi();
    ASSERT_EQ(1, edit->InfoIzvorista().GetSize());
    const SSimbolPresekaIzvoristeInfo& ii = edit->InfoIzvorista()[0];
    EXPECT_EQ(ezObrnutSimbol, ii.m_nZavrsetak1);
    EXPECT_EQ(ezBez, ii.m_nZavrsetak2);
    EXPECT_EQ(1, ii.m_bUpravanTekst);
    EXPECT_DOUBLE_EQ(0.2, ii.m_dPocetakRupe);
    EXPECT_DOUBLE_EQ(0.5, ii.m_dDuzinaRupe);
    EXPECT_EQ(std::wstring(stil.GetString()), std::wstring(ii.m_strStil.GetString()));
    EXPECT_EQ(L"C", std::wstring(ii.m_strLabela.GetString()));

    const CCrtezSimbolaPresekaIzvorista& ci = edit->CrteziIzvorista()[0];
    EXPECT_TRUE(ci.m_tPocetak.IsEqual(CTacka(40, 0, 0), CToler::gDefltTol));
    EXPECT_TRUE(ci.m_tKraj.IsEqual(CTacka(40, 100, 0), CToler::gDefltTol));
    EXPECT_TRUE(ci.m_vNormala.IsEqual(CVektor(-1, 0, 0), CToler::gDefltTol));
    EXPECT_DOUBLE_EQ(0.2, ci.m_dPocetakPrekida);
    EXPECT_DOUBLE_EQ(0.5, ci.m_dDuzinaPrekida);
    EXPECT_EQ(ezObrnutSimbol, ci.m_nSimbolPocetka);
    EXPECT_EQ(ezBez, ci.m_nSimbolKraja);
    EXPECT_TRUE(ci.m_bTekstDuzStrelice);
    EXPECT_EQ(CPodaciStilaKote_SimbolPreseka::epIspred, ci.m_ePolozajLabele);
    EXPECT_EQ(&gEntDrawSett.getR().m_SimbolPreseka.m_Izvoriste, ci.m_pPodesavanja);
    EXPECT_DOUBLE_EQ(0.01 / 25, ci.m_dRazmera);
    EXPECT_DOUBLE_EQ(1.0, ci.m_dFaktorSimbola);

    ASSERT_EQ(1, edit->InfoOdredista().GetSize());
    const SSimbolPresekaOdredisteInfo& io = edit->InfoOdredista()[0];
    EXPECT_EQ(std::wstring(stil.GetString()), std::wstring(io.m_strStil.GetString()));
    EXPECT_EQ(L"C", std::wstring(io.m_strLabela.GetString()));
    EXPECT_DOUBLE_EQ(25.0, io.m_dRazmera);
    const CCrtezSimbolaPresekaOdredista& co = edit->CrteziOdredista()[0];
    EXPECT_TRUE(co.m_tacka.IsEqual(CTacka(40, -50, 0), CToler::gDefltTol));
    EXPECT_TRUE(co.m_vPravac.IsEqual(CVektor(0, 1, 0), CToler::gDefltTol));
    EXPECT_EQ(&gEntDrawSett.getR().m_SimbolPreseka.m_Odrediste, co.m_pPodesavanja);
    EXPECT_DOUBLE_EQ(0.01 / 25, co.m_dRazmera);
}

// The target's upper row from the style's first format ("%p-%p"), the lower from its second
// ("R=1:%f", the scale shown at the target); the source's from its own format ("%p").
TEST_F(EditWithCmndGCSimbolPresekaTest, TheTargetsTwoRowsComeFromTheStylesTwoFormats)
{
    Par(L"A", 0);
    Par(L"B", 200, -1, 0, 2);
    Postavi();
    const struct
    {
        const wchar_t *gore, *dole, *izvoriste;
    } ocekivano[] = {{L"A|-|A|", L"R=1:|25|", L"A|"}, {L"B|-|B|", L"R=1:|12.5|", L"B|"}};
    const auto redovi = [&](const char* posle)
    {
        for (int i = 0; i < 2; ++i)
        {
            EXPECT_EQ(ocekivano[i].gore, Tekst(edit->CrteziOdredista()[i].m_nizTekstovaGore)) << posle << i;
            EXPECT_EQ(ocekivano[i].dole, Tekst(edit->CrteziOdredista()[i].m_nizTekstovaDole)) << posle << i;
            EXPECT_EQ(ocekivano[i].izvoriste, Tekst(edit->CrteziIzvorista()[i].m_nizTekstova)) << posle << i;
        }
    };
    redovi("loaded ");
    // The rows made again, for the same label and style, replace the old ones.
    edit->PostaviLabelu(0, L"A");
    edit->PostaviLabelu(1, L"B");
    redovi("labels again ");
    edit->PostaviStil(edit->InfoOdredista()[0].m_strStil);
    redovi("style again ");
}

TEST_F(EditWithCmndGCSimbolPresekaTest, OnePartOffRestoresTheSymbolsOwnGap)
{
    Par(L"A", 0, 0.1, 0.3);
    Par(L"B", 200);
    Postavi();
    EXPECT_DOUBLE_EQ(-1.0, edit->CrteziIzvorista()[1].m_dPocetakPrekida);
    edit->PostaviJednodelan(1);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_DOUBLE_EQ(-1.0, edit->CrteziIzvorista()[i].m_dPocetakPrekida);
        EXPECT_DOUBLE_EQ(0.0, edit->CrteziIzvorista()[i].m_dDuzinaPrekida);
    }
    edit->PostaviJednodelan(0);
    EXPECT_DOUBLE_EQ(0.1, edit->CrteziIzvorista()[0].m_dPocetakPrekida);
    EXPECT_DOUBLE_EQ(0.3, edit->CrteziIzvorista()[0].m_dDuzinaPrekida);
    EXPECT_DOUBLE_EQ(0.2, edit->CrteziIzvorista()[1].m_dPocetakPrekida);
    EXPECT_DOUBLE_EQ(0.6, edit->CrteziIzvorista()[1].m_dDuzinaPrekida);
    // The marks and the upright text go to every source.
    edit->PostaviZavrsetak1(0);
    edit->PostaviZavrsetak2(2);
    edit->PostaviUpravanTekst(1);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(0, edit->CrteziIzvorista()[i].m_nSimbolPocetka);
        EXPECT_EQ(2, edit->CrteziIzvorista()[i].m_nSimbolKraja);
        EXPECT_TRUE(edit->CrteziIzvorista()[i].m_bTekstDuzStrelice);
    }
}

TEST_F(EditWithCmndGCSimbolPresekaTest, ALabelChangesOnlyItsPair)
{
    Par(L"A", 0);
    Par(L"B", 200);
    Par(L"C", 400);
    Postavi();
    std::vector<std::wstring> izv, gore;
    for (int i = 0; i < 3; ++i)
    {
        izv.push_back(Tekst(edit->CrteziIzvorista()[i].m_nizTekstova));
        gore.push_back(Tekst(edit->CrteziOdredista()[i].m_nizTekstovaGore));
    }
    edit->PostaviLabelu(1, L"Q");
    for (int i = 0; i < 3; ++i)
    {
        const std::wstring s = Tekst(edit->CrteziIzvorista()[i].m_nizTekstova);
        const std::wstring o = Tekst(edit->CrteziOdredista()[i].m_nizTekstovaGore);
        EXPECT_EQ(i != 1, s == izv[i]) << i;
        EXPECT_EQ(i != 1, o == gore[i]) << i;
    }
    EXPECT_NE(std::wstring::npos, Tekst(edit->CrteziIzvorista()[1].m_nizTekstova).find(L"Q"));
    EXPECT_EQ(L"Q", std::wstring(edit->InfoOdredista()[1].m_strLabela.GetString()));
    // Out of range: nothing.
    edit->PostaviLabelu(3, L"R");
    edit->PostaviLabelu(-1, L"R");
    EXPECT_EQ(L"C", std::wstring(edit->InfoOdredista()[2].m_strLabela.GetString()));
}

TEST_F(EditWithCmndGCSimbolPresekaTest, AStyleTheListLacksDrawsWithItsFirst)
{
    Par(L"A", 0);
    const CString drugi = DrugiStil();
    ASSERT_FALSE(drugi.IsEmpty());
    Postavi();
    EXPECT_EQ(CPodaciStilaKote_SimbolPreseka::epNapolje, edit->CrteziIzvorista()[0].m_ePolozajLabele);
    edit->PostaviStil(drugi);
    EXPECT_EQ(CPodaciStilaKote_SimbolPreseka::epIspred, edit->CrteziIzvorista()[0].m_ePolozajLabele);
    EXPECT_EQ(drugi, edit->InfoOdredista()[0].m_strStil);
    edit->PostaviStil(L"Nema takvog");
    EXPECT_EQ(CPodaciStilaKote_SimbolPreseka::epNapolje, edit->CrteziIzvorista()[0].m_ePolozajLabele);
    EXPECT_EQ(L"Nema takvog", std::wstring(edit->InfoIzvorista()[0].m_strStil.GetString()));
}

TEST_F(EditWithCmndGCSimbolPresekaTest, TheBarsAreDrawnBehindWithoutMovingTheZoom)
{
    Par(L"A", 0);
    Par(L"B", 200);
    auto nacrtaj = [&](int& obojeni)
    {
        Postavi();
        edit->SetZoomAllGabarit(1);
        edit->RequestRedraw();
        ui::test::Paint(edit->m_hWnd);
        HDC dc = ui::test::ComposeWindow(edit->m_hWnd);
        ASSERT_TRUE(dc);
        const COLORREF pozadina = ::GetPixel(dc, 1, 1);
        obojeni = 0;
        for (int y = 0; y < kVisina; ++y)
            for (int x = 0; x < kSirina; ++x)
                obojeni += ::GetPixel(dc, x, y) != pozadina;
        DeleteDC(dc);
    };
    int bez = 0, sa = 0;
    nacrtaj(bez);
    const CGabarit2d prvi = edit->ComputeZoomAllGabarit();
    // A bar across the middle, inside the symbols' extents.
    const CGeometrijaSipke g(Poli({CTacka(20, 50, 0), CTacka(180, 50, 0)}));
    U(Pozicija(L"B500B", L"12", &g), 0, new CSipka);
    nacrtaj(sa);
    EXPECT_GT(sa, bez + 50);
    const CGabarit2d drugi = edit->ComputeZoomAllGabarit();
    EXPECT_NEAR(prvi.GetMinTeme().GetX(), drugi.GetMinTeme().GetX(), 1e-9);
    EXPECT_NEAR(prvi.GetMaxTeme().GetY(), drugi.GetMaxTeme().GetY(), 1e-9);
}

TEST_F(EditWithCmndGCSimbolPresekaTest, TheBarsAroundStayOutOfTheZoom)
{
    // A bar far above the symbols.
    const CGeometrijaSipke g(Poli({CTacka(-500, 3000, 0), CTacka(500, 3000, 0)}));
    U(Pozicija(L"B500B", L"12", &g), 0, new CSipka);
    Par(L"A", 0);
    Par(L"B", 200, 0.1, 0.3);
    Postavi();
    edit->SetZoomAllGabarit(1);
    edit->RequestRedraw();
    ui::test::Paint(edit->m_hWnd);
    const CGabarit2d& g2 = edit->ComputeZoomAllGabarit();
    EXPECT_LT(g2.GetMaxTeme().GetY(), 1000);
    EXPECT_GT(g2.GetMaxTeme().GetY(), 50);
    EXPECT_GT(g2.GetMaxTeme().GetX(), 150);

    const auto folder = std::filesystem::path(STV_BIN_DIR).parent_path() / "png" / "simbol_preseka";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(ui::test::SavePng(edit->m_hWnd, (folder / "pregled.png").string()));
}

std::string B6(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.6g", std::fabs(v) < 1e-9 ? 0.0 : v);
    return b;
}

std::string T3(const CTacka& t)
{
    return B6(t.GetX()) + "," + B6(t.GetY()) + "," + B6(t.GetZ());
}

// Three pairs through every setting the preview takes, each state whole: the picture and every
// value of what each source and target draws.
TEST_F(EditWithCmndGCSimbolPresekaTest, EverySettingAsAWhole)
{
    Par(L"A", 0, 0.1, 0.3);
    Par(L"B", 200, -1, 0, 2);
    Par(L"C", 400);
    Postavi();
    edit->SetZoomAllGabarit(1);
    stanje::SOpcije o;
    o.slike = {24023};
    o.slikeOstalih = false;
    o.dodatno = [&]
    {
        std::string t;
        for (int i = 0; i < edit->CrteziIzvorista().GetSize(); ++i)
        {
            const CCrtezSimbolaPresekaIzvorista& c = edit->CrteziIzvorista()[i];
            t += " source " + std::to_string(i) + " " + T3(c.m_tPocetak) + " to " + T3(c.m_tKraj) +
                 " normal " + B6(c.m_vNormala.GetX()) + "," + B6(c.m_vNormala.GetY()) + "," +
                 B6(c.m_vNormala.GetZ()) + " gap " + B6(c.m_dPocetakPrekida) + "+" + B6(c.m_dDuzinaPrekida) +
                 " label place " + std::to_string(c.m_ePolozajLabele) + " upright " +
                 std::to_string(c.m_bTekstDuzStrelice) + " marks " + std::to_string(c.m_nSimbolPocetka) +
                 "/" + std::to_string(c.m_nSimbolKraja) + " scale " + B6(c.m_dRazmera) + " factor " +
                 B6(c.m_dFaktorSimbola) + " texts \"" + uzorak::Utf8(Tekst(c.m_nizTekstova)) + "\"\n";
        }
        for (int i = 0; i < edit->CrteziOdredista().GetSize(); ++i)
        {
            const CCrtezSimbolaPresekaOdredista& c = edit->CrteziOdredista()[i];
            t += " target " + std::to_string(i) + " " + T3(c.m_tacka) + " dir " + B6(c.m_vPravac.GetX()) +
                 "," + B6(c.m_vPravac.GetY()) + " line " + std::to_string(c.m_bCrtajLiniju) + " scale " +
                 B6(c.m_dRazmera) + " up \"" + uzorak::Utf8(Tekst(c.m_nizTekstovaGore)) + "\" down \"" +
                 uzorak::Utf8(Tekst(c.m_nizTekstovaDole)) + "\" label \"" +
                 uzorak::Utf8(edit->InfoOdredista()[i].m_strLabela.GetString()) + "\" shown scale " +
                 B6(edit->InfoOdredista()[i].m_dRazmera) + "\n";
        }
        return t;
    };
    std::string zapis;
    auto snimi = [&](const char* ime)
    {
        edit->RequestRedraw();
        ui::test::Paint(edit->m_hWnd);
        zapis += std::string("=== ") + ime + "\n";
        for (auto const& red : stanje::Stanje(dialog.m_hWnd, o))
            zapis += red + "\n";
    };
    snimi("loaded");
    edit->PostaviJednodelan(1);
    snimi("one part");
    edit->PostaviJednodelan(0);
    snimi("two parts again");
    edit->PostaviZavrsetak1(0);
    snimi("no start mark");
    edit->PostaviZavrsetak2(2);
    snimi("end mark 2");
    edit->PostaviUpravanTekst(1);
    snimi("upright text");
    edit->PostaviLabelu(1, L"Q");
    snimi("pair 1 labelled Q");
    edit->PostaviStil(DrugiStil());
    snimi("the second style");
    uzorak::Proveri("cmdsections/tests/uzorci/EditWithCmndGCSimbolPreseka.txt", zapis);
}

} // namespace
} // namespace EditWithCmndGCSimbolPresekaTests
