// The variable series in longitudinal section dialog: the lap of a circular bar, OK of a new
// series and of one edited series that changes its position, Cancel after typical bars.
#include "cmdbarseries/dialogs/PromSerijaPoduzniDlg.h"
#include "cmdbarseries/dialogs/ZajednickeGrupePromSerije.h"
#include "command/BiracOplateIPozicije.h"
#include "command/tests/PozicijeOplataFixture.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "cmdbarseries/tests/VozacDijaloga.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <numbers>

namespace PromSerijaPoduzniDlgTests
{
using Dlg = CPromSerijaPoduzniDlg;

CGeometrijaSipke Krug(double r, double preklop)
{
    CGeometrijaSipke g;
    EXPECT_EQ(1, g.SetKrug(CTacka(0, 0, 0), CTacka(r, 0, 0), preklop, CVektor::zVektor));
    return g;
}

TEST(PromSerijaPoduzniDlg, TheLapOfACircleMovesTheRadiusAndStaysBelowNineTenthsOfTheCircumference)
{
    struct Slucaj
    {
        double preklop, novi, r, ocekivaniPreklop;
    } slucajevi[] = {
        {0, 600, 100, 0.899 * 2 * std::numbers::pi * 100}, // 564.86
        {50, 75, 150, 75},                                 // the radius follows the lap
        {50, 0, 100, 0},                                   // no lap keeps the radius
        {0, 40, 100, 40},
    };
    for (const Slucaj& s : slucajevi)
    {
        CGeometrijaSipke novi;
        ASSERT_TRUE(Dlg::NoviKrug(Krug(100, s.preklop), s.novi, CToler::gDefltTol, novi)) << s.novi;
        EXPECT_NEAR(s.r, novi.GetPoluprecnikKruga(), 1e-9) << s.preklop << " -> " << s.novi;
        EXPECT_NEAR(s.ocekivaniPreklop, novi.GetDuzinaPreklopa(), 1e-9) << s.preklop << " -> " << s.novi;
    }
    EXPECT_NEAR(564.86, 0.899 * 2 * std::numbers::pi * 100, 0.01);
    CGeometrijaSipke poli, novi;
    EXPECT_FALSE(Dlg::NoviKrug(poli, 10, CToler::gDefltTol, novi)) << "a polyline bar has no lap";
}

class PromSerijaPoduzniDlgTest : public PozicijeOplataFixture
{
protected:
    // A new series over a 1000 x 500 area with its line.
    static void Oblast(Dlg& dlg)
    {
        COblastSerije oblast;
        CLinijaSerije linija;
        ASSERT_TRUE(oblast.Init(Poli({CTacka(0, 0, 0), CTacka(1000, 0, 0), CTacka(1000, 500, 0),
                                      CTacka(0, 500, 0), CTacka(0, 0, 0)}),
                                0, CToler::gDefltTol));
        ASSERT_TRUE(oblast.NapraviLinijuSerije(linija, -1, CToler::gDefltTol, 0));
        dlg.PostaviLinijuIOblastSerije(linija, oblast);
    }
    CId NovaSerija(const CId& pozicija, Dlg& dlg, int originalna)
    {
        dlg.DajRadnuSeriju()->SetOriginalna(originalna);
        Oblast(dlg);
        dlg.PostaviIzabranuPoziciju(pozicija);
        dlg.NapraviNovuSeriju(L"Stil A", L"");
        return dlg.m_idNoveSerije;
    }
};

TEST_F(PromSerijaPoduzniDlgTest, ANewSeriesMakesTheChosenConstantPositionVariableAndSetsTheDefaultStyle)
{
    Dlg dlg;
    const CId id = NovaSerija(m_prazna, dlg, 1);
    ASSERT_FALSE(id.IsNull());
    CBaseManager mgr(&m_db);
    auto* s = dynamic_cast<CPromSerijaUpoduznomPreseku*>(mgr.getentR(id));
    ASSERT_TRUE(s);
    EXPECT_TRUE(dynamic_cast<CVarPozicijaSipke*>(mgr.getobjR(s->GetParent()))) << "variable position";
    EXPECT_EQ(CString(L"Stil A"), s->GetStilKotiranja());
    mgr.closeent(s);
    EXPECT_EQ(CString(L"Stil A"), CDefaultStilKoteEntiteta::Objekat().Daj(SerijaUPoduznomPreseku, 0));
}

TEST_F(PromSerijaPoduzniDlgTest, ANewSeriesOnAPositionThatCannotBecomeVariableMakesNothing)
{
    // m_konst already carries a variable series in section, so it may not become variable.
    const auto pre = Lista(m_konst, 1);
    Dlg dlg;
    dlg.DajRadnuSeriju()->SetOriginalna(1);
    Oblast(dlg);
    dlg.PostaviIzabranuPoziciju(m_konst);
    EXPECT_FALSE(dlg.NapraviNovuSeriju(L"Stil A", L""));
    EXPECT_TRUE(dlg.m_idNoveSerije.IsNull());
    EXPECT_EQ(pre, Lista(m_konst, 1));

    // OK says so and stays open rather than closing as if a series were made.
    vozacdijaloga::TVozac<Dlg> vozac(true);
    dlg.OnOK();
    ASSERT_EQ(1u, vozac.m_poruke.size());
    EXPECT_EQ(L"Greska", vozac.m_poruke[0].second);
    EXPECT_EQ(pre, Lista(m_konst, 1));
}

TEST_F(PromSerijaPoduzniDlgTest, AnEditedSeriesMovesOnlyToAPositionThatCanCarryIt)
{
    Dlg nova;
    const CId id = NovaSerija(m_prazna, nova, 1);
    ASSERT_FALSE(id.IsNull());
    CId varijabilna;
    {
        CBaseManager mgr(&m_db);
        auto* s = mgr.getentR(id);
        varijabilna = s->GetParent();
        mgr.closeent(s);
    }

    // Into a constant position that cannot become variable: refused, the series stays.
    Dlg dlg;
    CArray<CId> ids;
    ids.Add(id);
    dlg.PostaviSerijeZaIzmenu(ids);
    EXPECT_EQ(varijabilna, dlg.DajIzabranuPoziciju());
    dlg.PostaviIzabranuPoziciju(m_konst);
    EXPECT_FALSE(dlg.UpisiJednuSeriju(L"", L""));
    EXPECT_EQ(std::vector<CId>{id}, Lista(varijabilna, 1));

    // Into the existing variable position: moved without erasing, which becomes current.
    Dlg dlg2;
    dlg2.PostaviSerijeZaIzmenu(ids);
    dlg2.PostaviIzabranuPoziciju(m_prom);
    EXPECT_TRUE(dlg2.UpisiJednuSeriju(L"", L"Komentar"));
    const auto naNovoj = Lista(m_prom, 1);
    EXPECT_NE(naNovoj.end(), std::find(naNovoj.begin(), naNovoj.end(), id));
    CBaseManager mgr(&m_db);
    auto* s = dynamic_cast<CPromSerijaUpoduznomPreseku*>(mgr.getentR(id));
    ASSERT_TRUE(s);
    EXPECT_EQ(m_prom, s->GetParent());
    EXPECT_EQ(CString(L"Komentar"), s->GetKomentar());
    mgr.closeent(s);
    CDokument* d = CDokument::getR(mgr);
    EXPECT_EQ(m_prom, d->GetTekucaPozicija());
    mgr.closeobj(d);
}

TEST_F(PromSerijaPoduzniDlgTest, AConstantPositionMakesTheSeriesDefiningAVariableOneUsesItsLaws)
{
    MenjajObjekat<APozicijaSipke>(m_prom, [](APozicijaSipke& p) { p.PostaviStrDodatnuOznaku(L"a"); });
    struct Slucaj
    {
        CId pozicija;
        int originalna, specifikacija;
    } slucajevi[] = {{m_prazna, 1, 1}, {m_prom, 0, 0}};
    for (const Slucaj& s : slucajevi)
    {
        Dlg dlg;
        Oblast(dlg);
        dlg.DajRadnuSeriju()->PostaviTipPokazivaca(1, 11);
        Dlg::s_bSpecifikacija = 1 - s.specifikacija;
        dlg.IzborReda(s.pozicija);
        EXPECT_EQ(s.originalna, dlg.DajRadnuSeriju()->GetOriginalna());
        EXPECT_EQ(s.specifikacija, Dlg::s_bSpecifikacija);
        EXPECT_EQ(s.pozicija, dlg.DajRadnuSeriju()->GetParent());
        EXPECT_EQ(0, dlg.DajRadnuSeriju()->DajTipPokazivaca(1)) << "couplers start at none";
        EXPECT_EQ(CString(s.pozicija == m_prom ? L"a" : L""), dlg.DajPoziciju()->DajStrDodatnuOznaku());
    }
}

TEST_F(PromSerijaPoduzniDlgTest, CancelErasesTheTypicalPositionsOfTheDialog)
{
    Dlg dlg;
    dlg.DodajTipskuPoziciju(m_prazna, CTransform());
    dlg.ObrisiTipskePozicije();
    const auto pozicije = Pozicije(m_oplataA);
    EXPECT_EQ(pozicije.end(), std::find(pozicije.begin(), pozicije.end(), m_prazna));
}
TEST_F(PromSerijaPoduzniDlgTest, TheTemplateShowsEveryControlWithTheHiddenOnesHidden)
{
    Dlg::RegistrujResurse((HINSTANCE)0x10009);
    const int vidljivi[] = {
        1000, 10001, 10005, 22014, 22015, 23075, 10008, 1020,  23079, 23101, 1106,  1009,  1109, 3,
        1110, 1115,  1124,  1142,  1072,  10003, 10004, 1113,  23016, 1105,  23017, 1107,  1071, 1008,
        1126, 1032,  22008, 1129,  1131,  1133,  1135,  1116,  1117,  1120,  1121,  9,     10,   11,
        12,   1015,  1013,  23004, 23001, 23007, 23013, 23010, 1011,  1012,  10006, 10007, IDOK, IDCANCEL};
    const int skriveni[] = {22009, 1136, 1122, 1025};
    Dlg dlg;
    ui::test::Driver driver;
    driver.ExpectDialog(Dlg::IDD,
                        [&](CDialog& d)
                        {
                            CString naslov;
                            d.GetWindowText(naslov);
                            EXPECT_EQ(CString(L"Promenljiva serija u poduznom preseku"), naslov);
                            for (int id : vidljivi)
                            {
                                ASSERT_TRUE(d.GetDlgItem(id)) << id;
                                EXPECT_TRUE(d.GetDlgItem(id)->IsWindowVisible()) << id;
                            }
                            for (int id : skriveni)
                            {
                                ASSERT_TRUE(d.GetDlgItem(id)) << id;
                                EXPECT_FALSE(d.GetDlgItem(id)->IsWindowVisible()) << id;
                            }
                            // The upper bar preview lies over the lower one, both as wide as the area
                            // preview.
                            RECT gore, dole, oblast;
                            d.GetDlgItem(Dlg::kPrikazGore)->GetWindowRect(&gore);
                            d.GetDlgItem(Dlg::kPrikazDole)->GetWindowRect(&dole);
                            d.GetDlgItem(Dlg::kPrikazOblasti)->GetWindowRect(&oblast);
                            EXPECT_LE(gore.bottom, dole.top);
                            EXPECT_EQ(gore.right - gore.left, dole.right - dole.left);
                            EXPECT_EQ(oblast.right - oblast.left, dole.right - dole.left);
                            EXPECT_LE(oblast.right, dole.left);
                        });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_TRUE(driver.Failures().empty());
    EXPECT_EQ(0u, driver.Pending());
}

TEST_F(PromSerijaPoduzniDlgTest, WithoutAUsablePositionOnlyTheTypicalBarAndCancelStayUsable)
{
    Dlg::RegistrujResurse((HINSTANCE)0x10009);
    const int urednici[] = {1109,  1110,  1124,  1072, 1009,  3,     10003, 10004, 23001, 23013,
                            23004, 23010, 23007, 1116, 1117,  1120,  1121,  9,     10,    11,
                            12,    1000,  1011,  1012, 10006, 23016, 23017, 1013,  1071,  1008,
                            23075, 10008, 23079, 1032, 22008, 1020,  1015,  10007, IDOK,  1126};
    const int poPoziciji[] = {1109, 3,    1116, 1117, 1120, 1121,  9,     10,    11,
                              12,   1015, 1013, 1071, 1126, 10007, 10008, 10006, IDOK};
    struct Slucaj
    {
        bool bezPozicija;
    } slucajevi[] = {{false}, {true}};
    for (const Slucaj& s : slucajevi)
    {
        if (s.bezPozicija)
            CBiracOplateIPozicije::ObrisiPozicije(
                {m_konst, m_prom, m_krug, m_spirala, m_prazna, m_pozicijaB});
        OCArray<CId> oplate;
        Dlg::NadjiOplateSaPodobnimPozicijama(oplate);
        EXPECT_EQ(s.bezPozicija, oplate.GetSize() == 0);
        Dlg::s_bProcentualno = Dlg::s_bPreuzmiSaCrteza = 1;
        Dlg dlg;
        Oblast(dlg);
        ui::test::Driver driver;
        driver.ExpectDialog(
            Dlg::IDD,
            [&](CDialog& d)
            {
                // With a position the law, segment-length and quantity controls follow it.
                for (int id : urednici)
                {
                    const bool poPozicijiId =
                        std::find(std::begin(poPoziciji), std::end(poPoziciji), id) != std::end(poPoziciji);
                    if (s.bezPozicija || !poPozicijiId)
                    {
                        EXPECT_EQ(!s.bezPozicija, ::IsWindowEnabled(d.GetDlgItem(id)->m_hWnd) != 0) << id;
                    }
                }
                EXPECT_TRUE(::IsWindowEnabled(d.GetDlgItem(10005)->m_hWnd));
                EXPECT_TRUE(::IsWindowEnabled(d.GetDlgItem(IDCANCEL)->m_hWnd));
                EXPECT_EQ(!s.bezPozicija, d.GetDlgItem(23101)->IsWindowVisible() != 0);
                // The module-wide check boxes go off with the disabled dialog and are shown otherwise.
                EXPECT_EQ(s.bezPozicija ? 0 : 1, Dlg::s_bProcentualno);
                EXPECT_EQ(s.bezPozicija ? 0 : 1, Dlg::s_bPreuzmiSaCrteza);
                EXPECT_EQ(s.bezPozicija ? 0u : 1u, d.IsDlgButtonChecked(1009));
                EXPECT_EQ(s.bezPozicija ? 0u : 1u, d.IsDlgButtonChecked(1013));
            });
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
        EXPECT_TRUE(driver.Failures().empty());
        EXPECT_EQ(0u, driver.Pending());
        // The side slots as laid out: U over D, L left of R.
        EXPECT_LT(dlg.DajMestoStrane(2).bottom, dlg.DajMestoStrane(3).top);
        EXPECT_LT(dlg.DajMestoStrane(0).right, dlg.DajMestoStrane(1).left);
    }
    Dlg::s_bProcentualno = Dlg::s_bPreuzmiSaCrteza = 0;
}

TEST_F(PromSerijaPoduzniDlgTest, AnOpeningResetsTheSideOffsetsAndShowsTheKeptViewKinds)
{
    Dlg::RegistrujResurse((HINSTANCE)0x10009);
    struct Slucaj
    {
        int gore, dole, stavkaGore, stavkaDole;
    } slucajevi[] = {{0, 1, 0, 0}, {3, 2, 1, 1}, {4, 1, 2, 0}};
    for (const Slucaj& s : slucajevi)
    {
        Dlg::s_dOfsetL = Dlg::s_dOfsetR = Dlg::s_dOfsetU = Dlg::s_dOfsetD = 5.0;
        Dlg::s_dOfsetSvi = 1e20;
        CZajednickeGrupePromSerije::s_nPrikaz1105 = s.gore;
        CZajednickeGrupePromSerije::s_nPrikaz1107 = s.dole;
        Dlg dlg;
        Oblast(dlg);
        ui::test::Driver driver;
        driver.ExpectDialog(Dlg::IDD,
                            [&](CDialog& d)
                            {
                                auto& dd = static_cast<Dlg&>(d);
                                for (double o : {Dlg::s_dOfsetL, Dlg::s_dOfsetR, Dlg::s_dOfsetU,
                                                 Dlg::s_dOfsetD, Dlg::s_dOfsetSvi})
                                    EXPECT_EQ(0.0, o);
                                EXPECT_EQ(s.gore, dd.m_prikazGore.DajNacinPrikaza());
                                EXPECT_EQ(s.dole, dd.m_prikazDole.DajNacinPrikaza());
                                EXPECT_EQ(3, dd.m_cbPrikazGore.GetCount());
                                EXPECT_EQ(2, dd.m_cbPrikazDole.GetCount());
                                EXPECT_EQ(s.stavkaGore, dd.m_cbPrikazGore.GetCurSel()) << s.gore;
                                EXPECT_EQ(s.stavkaDole, dd.m_cbPrikazDole.GetCurSel()) << s.dole;
                            });
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
        EXPECT_TRUE(driver.Failures().empty());
    }
    CZajednickeGrupePromSerije::s_nPrikaz1105 = 0;
    CZajednickeGrupePromSerije::s_nPrikaz1107 = 1;
}

TEST_F(PromSerijaPoduzniDlgTest, SeveralSeriesLeaveOnlyTheSharedControlsUsable)
{
    Dlg::RegistrujResurse((HINSTANCE)0x10009);
    CArray<CId> ids;
    for (int i = 0; i < 2; ++i)
    {
        Dlg nova;
        ids.Add(NovaSerija(i == 0 ? m_prazna : m_pozicijaB, nova, 1));
        ASSERT_FALSE(ids[i].IsNull());
    }
    Dlg::s_bProcentualno = Dlg::s_bPreuzmiSaCrteza = 1;
    Dlg dlg;
    dlg.PostaviSerijeZaIzmenu(ids);
    ui::test::Driver driver;
    driver.ExpectDialog(Dlg::IDD,
                        [&](CDialog& d)
                        {
                            for (int id : {1109, 1124, 23001, 23007, 1116, 1121, 9, 1000, 1011, 1012, 10005,
                                           23016, 1013, 1015})
                                EXPECT_FALSE(::IsWindowEnabled(d.GetDlgItem(id)->m_hWnd)) << id;
                            for (int id : {IDOK, IDCANCEL, 1071, 1008, 1126, 1032, 1020})
                                EXPECT_TRUE(::IsWindowEnabled(d.GetDlgItem(id)->m_hWnd)) << id;
                            EXPECT_FALSE(d.GetDlgItem(23079)->IsWindowVisible());
                            EXPECT_EQ(0, Dlg::s_bProcentualno);
                            EXPECT_EQ(0, Dlg::s_bPreuzmiSaCrteza);
                            EXPECT_EQ(0u, d.IsDlgButtonChecked(1009));
                        });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_TRUE(driver.Failures().empty());
}

} // namespace PromSerijaPoduzniDlgTests
