// The anchoring dialog: its records and defaults, the division of a bar into lapped parts, the
// lengths offered by the standard, the faces of its three modes and what OK and Cancel leave.
#include "command/splicing/KomandaSidrenje.h"
#include "command/splicing/DlgTipSidrenjaArmature.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Propis.h"
#include "geometryzvx/primitives/Luk.h"
#include "testkit/DokumentFixture.h"
#include "testkit/CmndPreview.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "ui/TestDriver.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace DlgTipSidrenjaArmatureTests
{
namespace
{
using D = CDlgTipSidrenjaArmature;
using P = CPodaciZaDlgTipSidrenja;

TEST(PodaciZaDlgTipSidrenja, DefaultsAndIndependentCopies)
{
    const CDefaultPodaciZaDlgTipSidrenja d;
    EXPECT_EQ(1, d.m_nOblik);
    EXPECT_EQ(0, d.m_nIzborDuzine);
    EXPECT_EQ(0.1, d.m_dD1);
    EXPECT_EQ(0.1, d.m_dD2);
    EXPECT_EQ(40, d.m_nN);
    EXPECT_EQ(1, d.m_bCelaPozicijaMod0);
    EXPECT_EQ(0, d.m_bCelaPozicijaMod1);
    EXPECT_EQ(1, d.m_bCelaPozicijaMod2);
    EXPECT_EQ(1, d.m_bUniformnoMod2);

    P izvor;
    izvor.m_strCelik = L"B500B";
    izvor.m_sidrenje = Poli({CTacka(0, 0, 0), CTacka(1, 0, 0)});
    izvor.m_geometrija.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(5, 0, 0)}), CToler::gDefltTol);
    P kopija = izvor;
    kopija.m_strCelik = L"S";
    kopija.m_sidrenje = Poli({CTacka(0, 0, 0), CTacka(0, 2, 0), CTacka(3, 2, 0)});
    kopija.m_geometrija.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(9, 0, 0)}), CToler::gDefltTol);
    EXPECT_EQ(CString(L"B500B"), izvor.m_strCelik);
    EXPECT_EQ(1, izvor.m_sidrenje.BrojSegmenata());
    EXPECT_DOUBLE_EQ(5, izvor.m_geometrija.Duzina());
}

TEST(DlgTipSidrenjaArmature, DivideUniformly)
{
    struct Slucaj
    {
        const char* ime;
        double ls;
        int n;
        double p;
        int poBroju, uniformno;
        bool uspeh;
        int nPosle;
        double pPosle, o;
    };
    const Slucaj slucajevi[] = {
        {"by count 2", 0.73, 2, 0, 1, 1, true, 2, 6.365, 0.73},
        {"by count 2, lap 0.6", 0.6, 2, 0, 1, 1, true, 2, 6.3, 0.6},
        {"by count 1: the whole bar", 0.73, 1, 0, 1, 1, true, 1, 12, 0},
        {"by count 0", 0.73, 0, 3, 1, 1, false, 0, 3, 0},
        {"by count: laps longer than the bar", 0.73, 18, 3, 1, 1, false, 18, 3, 0},
        {"by count: laps just fit", 0.75, 17, 3, 1, 1, true, 17, 1.4118, 0.75},
        {"by part length 5: k 3 gives 1.5", 0.73, 0, 5, 0, 1, true, 3, 5, 1.5},
        {"by part length 5, lap 0.6", 0.6, 0, 5, 0, 1, true, 3, 5, 1.5},
        {"by part length = L: one part", 0.73, 0, 12, 0, 1, true, 1, 12, 0},
        {"by part length above L", 0.73, 0, 12.5, 0, 1, false, 0, 12.5, 0},
        {"by part length = lap", 0.73, 0, 0.73, 0, 1, false, 0, 0.73, 0},
        {"by part length without a lap", 0, 0, 5, 0, 1, true, 3, 5, 0},
        // The counts tried end at L / ls + 1 (9 here).
        {"by part length: the last count tried", 1.5, 0, 2.75, 0, 1, true, 9, 2.75, 1.59375},
        {"by part length: a lap long enough only at 10 parts", 1.5, 0, 2.6, 0, 1, false, 0, 2.6, 0},
        {"not uniform, p 5", 0.73, 0, 5, 0, 0, true, 3, 5, 0.73},
        {"not uniform, p 5, lap 0.6", 0.6, 0, 5, 0, 0, true, 3, 5, 0.6},
        {"not uniform, p = L", 0.73, 0, 12, 0, 0, true, 1, 12, 0},
        {"not uniform, p = lap: no advance", 0.73, 0, 0.73, 0, 0, false, 0, 0.73, 0.73},
        {"not uniform, lap above L", 13, 0, 12, 0, 0, false, 0, 12, 13},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        int n = c.n;
        double p = c.p, o = -1;
        EXPECT_EQ(c.uspeh, D::DivideUniformly(12, c.ls, n, p, o, c.poBroju, c.uniformno));
        EXPECT_EQ(c.nPosle, n);
        EXPECT_NEAR(c.pPosle, p, 1e-4);
        EXPECT_NEAR(c.o, o, 1e-9);
    }
}

TEST(DlgTipSidrenjaArmature, TitleAndLengthLines)
{
    P data;
    data.m_strCelik = L"B500B";
    data.m_strOblArm = L"12";
    EXPECT_EQ(CString(L"\u00d8 12  [B500B]"), D::NaslovnaLinija(data));
    data.m_nBrojPozicije = 7;
    data.m_nKolicina = 3;
    EXPECT_EQ(CString(L"POZ:7, n=3, \u00d8 12  [B500B]"), D::NaslovnaLinija(data));
    data.m_nBrojPozicije = 0;
    data.m_nKolicina = 0;
    EXPECT_EQ(CString(L"POZ:0, \u00d8 12  [B500B]"), D::NaslovnaLinija(data));

    EXPECT_EQ(CString(L"Duzina = 1200 cm  [ls,ef = 150 cm]"), D::LinijaDuzine(12, 1.5, 1, 0.01));
    EXPECT_EQ(CString(L"Duzina = 1200 cm"), D::LinijaDuzine(12, 0, 1, 0.01));
}

TEST(DlgTipSidrenjaArmature, LengthsOfTheStandard)
{
    const CPropis& p = CPropis::Ugradjeni();
    struct Slucaj
    {
        int izbor, preklop;
        double ls;
    } slucajevi[] = {{0, 0, 0.49}, {1, 0, 0.49}, {0, 1, 0.73}, {1, 1, 0.49}};
    for (const Slucaj& c : slucajevi)
        EXPECT_NEAR(c.ls, D::DuzinaIzPropisa(p, L"C25/30", L"B500B", L"12", c.izbor, c.preklop), 1e-9)
            << c.izbor << " " << c.preklop;
    EXPECT_EQ(0, D::DuzinaIzPropisa(p, L"C99", L"B500B", L"12", 0, 0));
}

TEST(EditWithCmndGCTipSidrenja, LegLabels)
{
    struct Slucaj
    {
        int oblik;
        const wchar_t* oznake[3];
    } slucajevi[] = {{1, {L"ls", L"ls", L"ls"}},
                     {2, {L"ls", L"ls", L"ls"}},
                     {3, {L"d1", L"ls-d1", L"ls-d1"}},
                     {4, {L"d1", L"ls-d1-d2", L"d2"}}};
    for (const Slucaj& c : slucajevi)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(CString(c.oznake[i]), CEditWithCmndGCTipSidrenja::OznakaSegmenta(c.oblik, i))
                << c.oblik << i;
}

class DlgTipSidrenjaArmatureTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        PostaviRazmeru(50, 0.01);
        m_sacuvano = gDefaultSidrenjeData;
        gDefaultSidrenjeData = CDefaultPodaciZaDlgTipSidrenja();
        gDefaultSidrenjeData.m_strBeton = L"C25/30";
        m_data.m_strCelik = L"B500B";
        m_data.m_strOblArm = L"12";
        m_data.m_nBrojPozicije = 7;
        m_data.m_nKolicina = 3;
        m_data.m_geometrija.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(1200, 0, 0)}), CToler::gDefltTol);
    }
    void TearDown() override
    {
        gDefaultSidrenjeData = m_sacuvano;
        DokumentFixture::TearDown();
    }
    // Runs the dialog over m_data with the steps; the dialog's result.
    int Pokreni(std::function<void(D&)> koraci)
    {
        ui::test::Driver vozac;
        vozac.ExpectDialog(D::IDD, [&](CDialog& d) { koraci(static_cast<D&>(d)); });
        const int rezultat = gfnStartDlgTipSidrenjaArmature(m_data);
        EXPECT_TRUE(vozac.Failures().empty()) << testing::PrintToString(vozac.Failures());
        EXPECT_EQ(0u, vozac.Pending());
        return rezultat;
    }
    static HWND H(D& d, int id) { return d.GetDlgItem(id)->m_hWnd; }
    static bool Vidljiv(D& d, int id) { return ::IsWindowVisible(H(d, id)); }
    static bool Omogucen(D& d, int id) { return ::IsWindowEnabled(H(d, id)); }
    static CString Tekst(D& d, int id)
    {
        CString t;
        d.GetDlgItem(id)->GetWindowText(t);
        return t;
    }
    static void Ok(D& d) { ui::test::Click(H(d, IDOK)); }

    P m_data;
    CDefaultPodaciZaDlgTipSidrenja m_sacuvano;
};

TEST_F(DlgTipSidrenjaArmatureTest, CaptionsAndTitleLine)
{
    const wchar_t* naslovi[] = {L"Sidrenje armature (Ugradjeni propis)",
                                L"Nastavljanje armature (Ugradjeni propis)",
                                L"Nastavljanje armature - ravnomerno (Ugradjeni propis)"};
    for (int mod = 0; mod < 3; ++mod)
    {
        m_data.m_nMod = mod;
        Pokreni(
            [&](D& d)
            {
                CString naslov;
                d.GetWindowText(naslov);
                EXPECT_EQ(CString(naslovi[mod]), naslov);
                EXPECT_EQ(CString(L"POZ:7, n=3, \u00d8 12  [B500B]"), Tekst(d, 1075));
            });
    }
    // Empty names are filled with the grade nearest to 400000 and its item nearest to 0.01.
    m_data = P();
    Pokreni([](D&) {});
    EXPECT_EQ(CString(L"RA400/500"), m_data.m_strCelik);
    EXPECT_EQ(CString(L"10"), m_data.m_strOblArm);
}

TEST_F(DlgTipSidrenjaArmatureTest, LengthChoice)
{
    struct Slucaj
    {
        int mod, drugiPar, izbor;
        double ls;
    } slucajevi[] = {{0, 0, 0, 0.49}, {0, 0, 1, 0.49}, {0, 1, 0, 0.73},
                     {1, 0, 0, 0.73}, {1, 1, 0, 0.49}, {2, 0, 0, 0.73}};
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.mod << " " << c.drugiPar << " " << c.izbor);
        m_data.m_nMod = c.mod;
        gDefaultSidrenjeData.m_nIzborDuzine = c.izbor;
        gDefaultSidrenjeData.m_bPreklopMod0 = c.drugiPar;
        gDefaultSidrenjeData.m_bSidrenjeMod1 = c.drugiPar;
        Pokreni([&](D& d) { EXPECT_NEAR(c.ls, d.m_editLs.GetValue(), 1e-9); });
    }
    // The labels follow the pair offered, and a click on 1164 switches it.
    m_data.m_nMod = 0;
    gDefaultSidrenjeData.m_nIzborDuzine = 0;
    gDefaultSidrenjeData.m_bPreklopMod0 = 0;
    Pokreni(
        [&](D& d)
        {
            EXPECT_EQ(CString(L"ls = ls1"), Tekst(d, 1091));
            ui::test::Click(H(d, 1164));
            EXPECT_EQ(CString(L"ls = ls3"), Tekst(d, 1091));
            EXPECT_EQ(CString(L"ls = ls4"), Tekst(d, 1092));
            EXPECT_NEAR(0.73, d.m_editLs.GetValue(), 1e-9);
        });
    // n x diameter: 40 x 12 mm, and a typed ls clears n.
    gDefaultSidrenjeData.m_nIzborDuzine = 2;
    gDefaultSidrenjeData.m_bLsOdN = 1;
    Pokreni(
        [&](D& d)
        {
            EXPECT_NEAR(0.48, d.m_editLs.GetValue(), 1e-9);
            EXPECT_EQ(40, d.m_editN.GetValue());
            ui::test::ReplaceText(H(d, 1074), L"50");
            EXPECT_EQ(0, d.m_editN.GetValue());
            EXPECT_NEAR(50, d.m_pregled.m_dLs, 1e-9);
        });
    // Another concrete class, then a click on the label of n x diameter.
    gDefaultSidrenjeData.m_nIzborDuzine = 0;
    Pokreni(
        [&](D& d)
        {
            EXPECT_FALSE(Omogucen(d, 1124));
            ui::test::SelectItem(H(d, 1169), 0);
            EXPECT_NEAR(0.58, d.m_editLs.GetValue(), 1e-9);
            ui::test::Click(H(d, 1182));
            EXPECT_EQ(BST_CHECKED, d.IsDlgButtonChecked(1093));
            EXPECT_TRUE(Omogucen(d, 1124));
            EXPECT_FALSE(Omogucen(d, 1169));
        });
    // A stored choice outside 0 to 2 opens as 0.
    gDefaultSidrenjeData.m_nIzborDuzine = 5;
    Pokreni([&](D& d) { EXPECT_EQ(BST_CHECKED, d.IsDlgButtonChecked(1091)); });
}

TEST_F(DlgTipSidrenjaArmatureTest, ShapesAndModeOneLayout)
{
    const int d1[] = {1177, 1159, 1175}, d2[] = {1178, 1160, 1176};
    for (int oblik = 1; oblik <= 4; ++oblik)
    {
        gDefaultSidrenjeData.m_nOblik = oblik;
        Pokreni(
            [&](D& d)
            {
                for (int id : d1)
                    EXPECT_EQ(oblik >= 3, Vidljiv(d, id)) << oblik << " " << id;
                for (int id : d2)
                    EXPECT_EQ(oblik == 4, Vidljiv(d, id)) << oblik << " " << id;
            });
    }
    // Mode 1: OK and Cancel move left by the distance from 1180's right edge to the preview's,
    // and the dialog narrows by as much.
    struct Mesta
    {
        CRect ok, cancel, dijalog;
        int pomak = 0;
    };
    auto mesta = [&](int mod)
    {
        Mesta m;
        m_data.m_nMod = mod;
        Pokreni(
            [&](D& d)
            {
                CRect okvir, pregled;
                d.GetDlgItem(1180)->GetWindowRect(&okvir);
                d.GetDlgItem(1172)->GetWindowRect(&pregled);
                m.pomak = pregled.right - okvir.right;
                d.GetDlgItem(IDOK)->GetWindowRect(&m.ok);
                d.GetDlgItem(IDCANCEL)->GetWindowRect(&m.cancel);
                d.GetWindowRect(&m.dijalog);
                if (mod == 1)
                {
                    for (int id : {1050, 1179, 1173, 1172, 1177, 1159, 1178, 1160})
                        EXPECT_FALSE(Vidljiv(d, id)) << id;
                }
            });
        return m;
    };
    const Mesta m0 = mesta(0), m1 = mesta(1);
    EXPECT_GT(m1.pomak, 0);
    EXPECT_EQ(m0.ok.left - m1.pomak, m1.ok.left);
    EXPECT_EQ(m0.cancel.left - m1.pomak, m1.cancel.left);
    EXPECT_EQ(m0.dijalog.Width() - m1.pomak, m1.dijalog.Width());
}

TEST_F(DlgTipSidrenjaArmatureTest, OkAndCancel)
{
    // Mode 1: ls in drawing units; the defaults take the mode's "Cela pozicija".
    m_data.m_nMod = 1;
    EXPECT_TRUE(Pokreni(Ok));
    EXPECT_NEAR(73, m_data.m_dDuzina, 1e-9);
    EXPECT_EQ(0, m_data.m_bCelaPozicija);

    // Mode 0: an ls changed and OK pressed at once gives the anchorage of the new ls.
    m_data.m_nMod = 0;
    gDefaultSidrenjeData.m_nIzborDuzine = 2;
    gDefaultSidrenjeData.m_dLs = 0.3;
    EXPECT_TRUE(Pokreni(
        [&](D& d)
        {
            ui::test::ReplaceText(H(d, 1074), L"40");
            Ok(d);
        }));
    EXPECT_NEAR(1240, m_data.m_geometrija.Duzina(), 1e-6);
    EXPECT_NEAR(40, m_data.m_sidrenje.Duzina(), 1e-6);
    EXPECT_EQ(0, m_data.m_bZameniKuku);
    // Even with no paint between the change and OK.
    m_data.m_geometrija.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(1200, 0, 0)}), CToler::gDefltTol);
    EXPECT_TRUE(Pokreni(
        [&](D& d)
        {
            d.m_pregled.m_dLs = 60;
            Ok(d);
        }));
    EXPECT_NEAR(1260, m_data.m_geometrija.Duzina(), 1e-6);

    // Cancel leaves the defaults; ticking "Postavi za default" then OK stores them.
    m_data.m_geometrija.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(1200, 0, 0)}), CToler::gDefltTol);
    const CDefaultPodaciZaDlgTipSidrenja prije = gDefaultSidrenjeData;
    EXPECT_FALSE(Pokreni(
        [&](D& d)
        {
            ui::test::ReplaceText(H(d, 1074), L"55");
            ui::test::Click(H(d, 1161));
            ui::test::Click(H(d, IDCANCEL));
        }));
    EXPECT_NEAR(prije.m_dLs, gDefaultSidrenjeData.m_dLs, 1e-12);
    EXPECT_TRUE(Pokreni(
        [&](D& d)
        {
            // The values match the defaults; unticking stores nothing.
            EXPECT_EQ(BST_CHECKED, d.IsDlgButtonChecked(1161));
            ui::test::Click(H(d, 1161));
            EXPECT_EQ(BST_CHECKED, d.IsDlgButtonChecked(1161));
            ui::test::ReplaceText(H(d, 1074), L"55");
            EXPECT_EQ(BST_UNCHECKED, d.IsDlgButtonChecked(1161));
            ui::test::Click(H(d, 1161));
            EXPECT_EQ(BST_CHECKED, d.IsDlgButtonChecked(1161));
            Ok(d);
        }));
    EXPECT_NEAR(0.55, gDefaultSidrenjeData.m_dLs, 1e-9);
    EXPECT_EQ(0, gDefaultSidrenjeData.m_bLsOdN);
}

TEST_F(DlgTipSidrenjaArmatureTest, SwapHookOnAnArcEnd)
{
    // Shape 3 at the end of a bar ending in an arc swaps the hook kinds; shape 2 or a straight
    // end does not.
    int err = 0;
    CPoliLinija3d luk = Poli({CTacka(0, 0, 0), CTacka(1000, 0, 0)});
    luk.DodajSegment(CLuk(CTacka(1000, 0, 0), CTacka(1100, 100, 0), CTacka(1200, 0, 0), err), TPL_KRAJ, 0,
                     CToler::gDefltTol);
    ASSERT_EQ(0, err);
    struct Slucaj
    {
        int oblik, naPocetku, zameni;
    } slucajevi[] = {{3, 0, 1}, {2, 0, 0}, {3, 1, 0}};
    gDefaultSidrenjeData.m_nIzborDuzine = 2;
    gDefaultSidrenjeData.m_dLs = 0.5;
    for (const Slucaj& c : slucajevi)
    {
        m_data.m_geometrija.SetPoliLinija3d(luk, CToler::gDefltTol);
        m_data.m_bNaPocetku = c.naPocetku;
        gDefaultSidrenjeData.m_nOblik = c.oblik;
        EXPECT_TRUE(Pokreni(Ok)) << c.oblik << " " << c.naPocetku;
        EXPECT_EQ(c.zameni, m_data.m_bZameniKuku) << c.oblik << " " << c.naPocetku;
    }
}

TEST_F(DlgTipSidrenjaArmatureTest, ShapeWithoutLength)
{
    // ls 0: shape 1 is valid but OK stays off; shape 2 is invalid.
    gDefaultSidrenjeData.m_nIzborDuzine = 2;
    gDefaultSidrenjeData.m_dLs = 0;
    for (int oblik : {1, 2, 3, 4})
    {
        gDefaultSidrenjeData.m_nOblik = oblik;
        Pokreni(
            [&](D& d)
            {
                d.m_pregled.SetZoomAllGabarit(1);
                EXPECT_EQ(oblik == 1, d.m_pregled.IzgradiSidrenje() != 0);
                EXPECT_FALSE(Omogucen(d, IDOK));
                ui::test::Click(H(d, IDCANCEL));
            });
    }
}

TEST_F(DlgTipSidrenjaArmatureTest, FlipMirrorsTheShape)
{
    gDefaultSidrenjeData.m_nIzborDuzine = 2;
    gDefaultSidrenjeData.m_dLs = 0.3;
    gDefaultSidrenjeData.m_nOblik = 2;
    Pokreni(
        [&](D& d)
        {
            ASSERT_TRUE(d.m_pregled.IzgradiSidrenje());
            const CPoliLinija3d prvo = m_data.m_sidrenje;
            ui::test::Click(H(d, 1173));
            ASSERT_TRUE(d.m_pregled.IzgradiSidrenje());
            ASSERT_EQ(prvo.BrojCvorova(), m_data.m_sidrenje.BrojCvorova());
            const CTacka a = prvo.GetCvor(prvo.BrojCvorova() - 1),
                         b = m_data.m_sidrenje.GetCvor(m_data.m_sidrenje.BrojCvorova() - 1);
            // The leg across the bar end, 0.3 m, turns to the other side.
            EXPECT_NEAR(30, std::hypot(a.GetY(), a.GetZ()), 1e-6);
            EXPECT_NEAR(a.GetX(), b.GetX(), 1e-6);
            EXPECT_NEAR(-a.GetY(), b.GetY(), 1e-6);
            EXPECT_NEAR(-a.GetZ(), b.GetZ(), 1e-6);
            // The source bar is never changed by the preview.
            EXPECT_NEAR(1200, m_data.m_geometrija.Duzina(), 1e-6);
            ui::test::Click(H(d, IDCANCEL));
        });
}

TEST_F(DlgTipSidrenjaArmatureTest, ModeTwoDivision)
{
    m_data.m_nMod = 2;
    EXPECT_TRUE(Pokreni(
        [&](D& d)
        {
            EXPECT_EQ(CString(L"Duzina = 1200 cm"), Tekst(d, 1076));
            ui::test::ReplaceText(H(d, 1160), L"500");
            EXPECT_EQ(3, d.m_editDelovi.GetValue());
            EXPECT_EQ(CString(L"Duzina = 1200 cm  [ls,ef = 150 cm]"), Tekst(d, 1076));
            Ok(d);
        }));
    EXPECT_EQ(3, m_data.m_nBrojDelova);
    EXPECT_NEAR(150, m_data.m_dPreklop, 1e-9);
    EXPECT_EQ(1, m_data.m_bUniformno);

    // By count; a count whose laps exceed the bar puts the old number back.
    EXPECT_TRUE(Pokreni(
        [&](D& d)
        {
            ui::test::ReplaceText(H(d, 1163), L"2");
            EXPECT_NEAR(6.365, d.m_editD2.GetValue(), 1e-9);
            ui::test::ReplaceText(H(d, 1163), L"30");
            EXPECT_EQ(2, d.m_editDelovi.GetValue());
            Ok(d);
        }));
    EXPECT_EQ(2, m_data.m_nBrojDelova);
    EXPECT_NEAR(73, m_data.m_dPreklop, 1e-9);

    // Not uniform: the part length and the lap.
    gDefaultSidrenjeData.m_bUniformnoMod2 = 0;
    EXPECT_TRUE(Pokreni(
        [&](D& d)
        {
            ui::test::ReplaceText(H(d, 1160), L"500");
            EXPECT_EQ(3, d.m_editDelovi.GetValue());
            Ok(d);
        }));
    EXPECT_EQ(0, m_data.m_bUniformno);
    EXPECT_EQ(3, m_data.m_nBrojDelova);
    EXPECT_NEAR(500, m_data.m_dDuzinaDela, 1e-9);
    EXPECT_NEAR(73, m_data.m_dPreklop, 1e-9);

    // Not uniform, a new lap after the part length: back to one part, the whole bar, which OK
    // hands on in place of the part typed before.
    EXPECT_TRUE(Pokreni(
        [&](D& d)
        {
            ui::test::ReplaceText(H(d, 1160), L"500");
            ASSERT_EQ(3, d.m_editDelovi.GetValue());
            ui::test::ReplaceText(H(d, 1074), L"80");
            EXPECT_EQ(1, d.m_editDelovi.GetValue());
            Ok(d);
        }));
    EXPECT_EQ(0, m_data.m_bUniformno);
    EXPECT_NEAR(1200, m_data.m_dDuzinaDela, 1e-9);
    EXPECT_NEAR(80, m_data.m_dPreklop, 1e-9);
}

TEST_F(DlgTipSidrenjaArmatureTest, WholePositionBox)
{
    // Shown when asked for (never in mode 1, whose buttons move over it); ticked when obligatory
    // or remembered for the mode, and then locked.
    // OK leaves its state in the record and in the mode's default, the other modes' untouched.
    struct Slucaj
    {
        int mod, prikazi, obavezno, zapamceno, klik;
        bool vidljiv, cekiran, omogucen;
    } slucajevi[] = {
        {0, 1, 0, 0, 0, true, false, true},  {0, 1, 0, 1, 0, true, true, true},
        {0, 1, 1, 0, 0, true, true, false},  {0, 0, 1, 0, 0, false, true, true},
        {1, 0, 0, 1, 0, false, true, true},  {2, 1, 0, 1, 0, true, true, true},
        {2, 1, 0, 0, 1, true, true, true},   {2, 1, 1, 0, 0, true, true, false},
        {1, 0, 0, 0, 0, false, false, true},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.mod << " " << c.prikazi << " " << c.obavezno << " "
                                        << c.zapamceno << " " << c.klik);
        gDefaultSidrenjeData = CDefaultPodaciZaDlgTipSidrenja();
        gDefaultSidrenjeData.m_strBeton = L"C25/30";
        gDefaultSidrenjeData.m_bCelaPozicijaMod0 = c.mod == 0 ? c.zapamceno : 7;
        gDefaultSidrenjeData.m_bCelaPozicijaMod1 = c.mod == 1 ? c.zapamceno : 7;
        gDefaultSidrenjeData.m_bCelaPozicijaMod2 = c.mod == 2 ? c.zapamceno : 7;
        m_data.m_geometrija.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(1200, 0, 0)}), CToler::gDefltTol);
        m_data.m_nMod = c.mod;
        m_data.m_bPrikaziCeluPoziciju = c.prikazi;
        m_data.m_bCelaPozicijaObavezno = c.obavezno;
        m_data.m_bCelaPozicija = -1;
        bool kraj = false;
        EXPECT_TRUE(Pokreni(
            [&](D& d)
            {
                EXPECT_EQ(c.vidljiv, Vidljiv(d, 1162));
                EXPECT_EQ(c.omogucen, Omogucen(d, 1162));
                const bool prvo = c.klik ? !c.cekiran : c.cekiran;
                EXPECT_EQ(prvo ? BST_CHECKED : BST_UNCHECKED, d.IsDlgButtonChecked(1162));
                if (c.klik) ui::test::Click(H(d, 1162));
                EXPECT_TRUE(Omogucen(d, IDOK));
                Ok(d);
                kraj = true;
            }));
        ASSERT_TRUE(kraj);
        EXPECT_EQ(c.cekiran ? 1 : 0, m_data.m_bCelaPozicija);
        const int zapamceni[] = {gDefaultSidrenjeData.m_bCelaPozicijaMod0,
                                 gDefaultSidrenjeData.m_bCelaPozicijaMod1,
                                 gDefaultSidrenjeData.m_bCelaPozicijaMod2};
        for (int mod = 0; mod < 3; ++mod)
            EXPECT_EQ(mod == c.mod ? (c.cekiran ? 1 : 0) : 7, zapamceni[mod]) << mod;
    }
}

// A lap chosen as n diameters is stored as the default with its n, and opens so again.
TEST_F(DlgTipSidrenjaArmatureTest, TheLapByNDiametersIsStoredAsTheDefault)
{
    EXPECT_TRUE(Pokreni(
        [&](D& d)
        {
            ui::test::Click(H(d, 1093));
            EXPECT_EQ(BST_UNCHECKED, d.IsDlgButtonChecked(1161));
            ui::test::ReplaceText(H(d, 1124), L"47");
            EXPECT_NEAR(0.564, d.m_editLs.GetValue(), 1e-9);
            ui::test::Click(H(d, 1161));
            EXPECT_EQ(BST_CHECKED, d.IsDlgButtonChecked(1161));
            Ok(d);
        }));
    EXPECT_EQ(2, gDefaultSidrenjeData.m_nIzborDuzine);
    EXPECT_EQ(47, gDefaultSidrenjeData.m_nN);
    EXPECT_NEAR(0.564, gDefaultSidrenjeData.m_dLs, 1e-9);
    EXPECT_EQ(1, gDefaultSidrenjeData.m_bLsOdN);
    Pokreni(
        [&](D& d)
        {
            EXPECT_EQ(BST_CHECKED, d.IsDlgButtonChecked(1093));
            EXPECT_NEAR(47, d.m_editN.GetValue(), 1e-9);
            EXPECT_NEAR(0.564, d.m_editLs.GetValue(), 1e-9);
            EXPECT_EQ(BST_CHECKED, d.IsDlgButtonChecked(1161));
            ui::test::Click(H(d, IDCANCEL));
        });
}

TEST_F(DlgTipSidrenjaArmatureTest, DefaultsOfEachMode)
{
    // Mode 0: shape, flip, the other pair and the legs; a change clears "Postavi za default",
    // ticking it stores them and the box stays ticked.
    EXPECT_TRUE(Pokreni(
        [&](D& d)
        {
            EXPECT_EQ(BST_CHECKED, d.IsDlgButtonChecked(1161));
            d.OnEnumChosen(1050, 3);
            EXPECT_EQ(4, d.m_pregled.m_nOblik);
            EXPECT_TRUE(Vidljiv(d, 1160));
            EXPECT_EQ(BST_UNCHECKED, d.IsDlgButtonChecked(1161));
            ui::test::Click(H(d, 1173));
            EXPECT_TRUE(d.m_pregled.m_bObrni);
            ui::test::Click(H(d, 1164));
            ui::test::ReplaceText(H(d, 1159), L"20");
            EXPECT_NEAR(20, d.m_pregled.m_dD1, 1e-9);
            ui::test::ReplaceText(H(d, 1160), L"15");
            EXPECT_NEAR(15, d.m_pregled.m_dD2, 1e-9);
            EXPECT_EQ(BST_UNCHECKED, d.IsDlgButtonChecked(1161));
            ui::test::Click(H(d, 1161));
            EXPECT_EQ(BST_CHECKED, d.IsDlgButtonChecked(1161));
            Ok(d);
        }));
    EXPECT_EQ(4, gDefaultSidrenjeData.m_nOblik);
    EXPECT_EQ(1, gDefaultSidrenjeData.m_bObrni);
    EXPECT_EQ(1, gDefaultSidrenjeData.m_bPreklopMod0);
    EXPECT_NEAR(0.2, gDefaultSidrenjeData.m_dD1, 1e-9);
    EXPECT_NEAR(0.15, gDefaultSidrenjeData.m_dD2, 1e-9);
    EXPECT_NEAR(0.73, gDefaultSidrenjeData.m_dLs, 1e-9);
    // They open as stored.
    m_data.m_geometrija.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(1200, 0, 0)}), CToler::gDefltTol);
    Pokreni(
        [&](D& d)
        {
            EXPECT_EQ(4, d.m_pregled.m_nOblik);
            EXPECT_TRUE(d.m_pregled.m_bObrni);
            EXPECT_EQ(BST_CHECKED, d.IsDlgButtonChecked(1164));
            EXPECT_NEAR(0.2, d.m_editD1.GetValue(), 1e-9);
            EXPECT_NEAR(20, d.m_pregled.m_dD1, 1e-9);
            EXPECT_NEAR(15, d.m_pregled.m_dD2, 1e-9);
            EXPECT_EQ(BST_CHECKED, d.IsDlgButtonChecked(1161));
            ui::test::Click(H(d, IDCANCEL));
        });

    // Mode 1: the other pair alone.
    m_data.m_nMod = 1;
    EXPECT_TRUE(Pokreni(
        [&](D& d)
        {
            EXPECT_EQ(BST_UNCHECKED, d.IsDlgButtonChecked(1164));
            ui::test::Click(H(d, 1164));
            EXPECT_EQ(BST_UNCHECKED, d.IsDlgButtonChecked(1161));
            ui::test::Click(H(d, 1161));
            Ok(d);
        }));
    EXPECT_EQ(1, gDefaultSidrenjeData.m_bSidrenjeMod1);
    EXPECT_NEAR(49, m_data.m_dDuzina, 1e-9);

    // Mode 2: unticking "Uniformna podela" locks the count and is what the default keeps.
    m_data.m_nMod = 2;
    EXPECT_TRUE(Pokreni(
        [&](D& d)
        {
            EXPECT_TRUE(Omogucen(d, 1163));
            ui::test::Click(H(d, 1165));
            EXPECT_FALSE(Omogucen(d, 1163));
            EXPECT_EQ(BST_UNCHECKED, d.IsDlgButtonChecked(1161));
            ui::test::Click(H(d, 1161));
            EXPECT_EQ(BST_CHECKED, d.IsDlgButtonChecked(1161));
            Ok(d);
        }));
    EXPECT_EQ(0, gDefaultSidrenjeData.m_bUniformnoMod2);
    EXPECT_EQ(0, m_data.m_bUniformno);
}

// The preview's context and scale, protected in the preview.
struct Pristup : CEditWithCmndGCTipSidrenja
{
    static CCmndGfxContext* GC(CEditWithCmndGCTipSidrenja& p)
    {
        return (p.*static_cast<CCmndGfxContext* (CEditWithCmndGC::*)()>(&Pristup::GetGC))();
    }
    static double Razmera(CEditWithCmndGCTipSidrenja& p) { return (p.*&Pristup::GetRazmera)(); }
};

// The output calls of one drawing pass of the dialog's preview.
std::vector<gfx::SOutputCall> Crtez(D& d)
{
    CEditWithCmndGCTipSidrenja& p = d.m_pregled;
    return cmnd_preview::OutputCallsOfPass(
        *Pristup::GC(p), p, [&] { p.Draw(); }, Pristup::Razmera(p));
}

std::vector<std::wstring> Tekstovi(const std::vector<gfx::SOutputCall>& pozivi)
{
    std::vector<std::wstring> t;
    for (const gfx::SOutputCall& c : pozivi)
        if (c.name == "TextOut") t.push_back(c.text.text);
    return t;
}

// Whether the anchorage can be built is known once the preview draws it: OK follows each drawing,
// after a leg is typed or a shape is chosen, and the shape chosen is zoomed as it opens.
TEST_F(DlgTipSidrenjaArmatureTest, OkFollowsEachDrawingOfThePreview)
{
    gDefaultSidrenjeData.m_nIzborDuzine = 2;
    gDefaultSidrenjeData.m_dLs = 0.5;
    const auto prozor = [](D& d)
    {
        const CGabarit2d g = Pristup::GC(d.m_pregled)->GetWorldWindow();
        return std::vector<double>{g.GetMinTeme().GetX(), g.GetMinTeme().GetY(), g.GetMaxTeme().GetX(),
                                   g.GetMaxTeme().GetY()};
    };
    std::vector<double> otvoren;
    gDefaultSidrenjeData.m_nOblik = 4;
    Pokreni(
        [&](D& d)
        {
            ui::test::Pump();
            otvoren = prozor(d);
            ui::test::Click(H(d, IDCANCEL));
        });
    gDefaultSidrenjeData.m_nOblik = 1;
    Pokreni(
        [&](D& d)
        {
            ui::test::Pump();
            const std::vector<double> pre = prozor(d);
            d.OnEnumChosen(1050, 3);
            ui::test::Pump();
            EXPECT_EQ(4, d.m_pregled.m_nOblik);
            const std::vector<double> z = prozor(d);
            ASSERT_EQ(otvoren.size(), z.size());
            for (size_t i = 0; i < z.size(); i++)
                EXPECT_NEAR(otvoren[i], z[i], 1e-6) << i;
            EXPECT_NE(pre, z);
            ui::test::Click(H(d, IDCANCEL));
        });
    // Shape 3 takes a first leg of 40 but not 60; shape 4 only a short one.
    const struct
    {
        int oblik; // chosen, or 0 to type the leg
        const wchar_t* d1;
        bool ok;
    } koraci[] = {{0, L"40", true},    {0, L"60", false}, {1, nullptr, true},
                  {4, nullptr, false}, {0, L"5", true},   {0, L"40", false}};
    gDefaultSidrenjeData.m_nOblik = 3;
    Pokreni(
        [&](D& d)
        {
            ui::test::Pump();
            EXPECT_TRUE(Omogucen(d, IDOK));
            for (const auto& k : koraci)
            {
                SCOPED_TRACE(testing::Message() << k.oblik << " " << (k.d1 ? k.d1 : L""));
                if (k.oblik)
                    d.OnEnumChosen(1050, k.oblik - 1);
                else
                    ui::test::ReplaceText(H(d, 1159), k.d1);
                ui::test::Pump();
                EXPECT_EQ(k.ok, Omogucen(d, IDOK));
                EXPECT_EQ(k.ok, d.m_pregled.m_bIspravno);
            }
            ui::test::Click(H(d, IDCANCEL));
        });
}

TEST_F(DlgTipSidrenjaArmatureTest, PreviewLabelsTheLegsOfAValidShape)
{
    // Each leg of the anchorage carries its label; an invalid shape draws the bar alone.
    gDefaultSidrenjeData.m_nIzborDuzine = 2;
    gDefaultSidrenjeData.m_dLs = 0.5;
    struct Slucaj
    {
        int oblik;
        std::vector<std::wstring> oznake;
    } slucajevi[] = {{1, {L"ls"}}, {2, {L"ls"}}, {3, {L"d1", L"ls-d1"}}, {4, {L"d1", L"ls-d1-d2", L"d2"}}};
    for (const Slucaj& c : slucajevi)
    {
        gDefaultSidrenjeData.m_nOblik = c.oblik;
        Pokreni(
            [&](D& d)
            {
                ASSERT_TRUE(Pristup::GC(d.m_pregled));
                const auto pozivi = Crtez(d);
                std::vector<std::wstring> t = Tekstovi(pozivi);
                t.erase(std::remove(t.begin(), t.end(), std::wstring()), t.end());
                EXPECT_EQ(c.oznake, t) << c.oblik;
                EXPECT_TRUE(d.m_pregled.m_bIspravno);
                // Each label is nearer the middle of its own leg than of any other: the anchorage
                // is the first wide polyline, drawn before its labels.
                const auto sidrenje = std::find_if(
                    pozivi.begin(), pozivi.end(),
                    [](const gfx::SOutputCall& k) { return k.name == "Polyline" && k.pen.lopnWidth.x == 2; });
                ASSERT_NE(sidrenje, pozivi.end());
                const std::vector<POINT>& noge = sidrenje->points;
                ASSERT_EQ(c.oznake.size() + 1, noge.size()) << c.oblik;
                int oznaka = 0;
                for (const gfx::SOutputCall& k : pozivi)
                {
                    if (k.name != "TextOut" || k.text.text.empty()) continue;
                    double najbliza = 1e300;
                    int noga = -1;
                    for (size_t i = 0; i + 1 < noge.size(); i++)
                    {
                        const double dx = k.text.x - (noge[i].x + noge[i + 1].x) / 2.0,
                                     dy = k.text.y - (noge[i].y + noge[i + 1].y) / 2.0;
                        if (dx * dx + dy * dy < najbliza) najbliza = dx * dx + dy * dy, noga = (int)i;
                    }
                    EXPECT_EQ(oznaka, noga) << c.oblik << " " << uzorak::Utf8(k.text.text.c_str());
                    oznaka++;
                }
                // The bar and its anchorage in pens two pixels wide.
                EXPECT_TRUE(std::any_of(pozivi.begin(), pozivi.end(),
                                        [](const gfx::SOutputCall& k)
                                        { return k.name != "TextOut" && k.pen.lopnWidth.x == 2; }))
                    << c.oblik;
                ui::test::ReplaceText(H(d, 1074), L"0");
                if (c.oblik == 2)
                {
                    const auto bez = Crtez(d);
                    EXPECT_FALSE(d.m_pregled.m_bIspravno);
                    EXPECT_TRUE(Tekstovi(bez).empty());
                    EXPECT_FALSE(bez.empty());
                    EXPECT_LT(bez.size(), pozivi.size());
                }
                ui::test::Click(H(d, IDCANCEL));
            });
    }
}

TEST_F(DlgTipSidrenjaArmatureTest, PreviewDrawsEachPartOfTheDivision)
{
    // Mode 2: the whole bar, then each of the three parts, uniform or not; the length mode
    // draws nothing.
    for (int uniformno : {1, 0})
    {
        SCOPED_TRACE(uniformno);
        gDefaultSidrenjeData.m_bUniformnoMod2 = uniformno;
        m_data.m_nMod = 2;
        Pokreni(
            [&](D& d)
            {
                ASSERT_TRUE(Pristup::GC(d.m_pregled));
                const size_t cela = Crtez(d).size();
                EXPECT_GT(cela, 0u);
                ui::test::ReplaceText(H(d, 1160), L"500");
                ASSERT_EQ(3, d.m_editDelovi.GetValue());
                EXPECT_EQ(3 * cela, Crtez(d).size());
                ui::test::Click(H(d, IDCANCEL));
            });
    }
    m_data.m_nMod = 1;
    Pokreni(
        [&](D& d)
        {
            ASSERT_TRUE(Pristup::GC(d.m_pregled));
            EXPECT_TRUE(Crtez(d).empty());
            ui::test::Click(H(d, IDCANCEL));
        });
}

TEST_F(DlgTipSidrenjaArmatureTest, PreviewZoomsOnTheAnchorageOrTheAnchoredEnd)
{
    // A valid anchorage: its box widened on every side by its diagonal. None (ls 0 for shape 2):
    // a square around the anchored end of the bar 0..1200, a quarter of the bar's extent to each
    // side. The context adds its zoom margin around the centre.
    gDefaultSidrenjeData.m_nIzborDuzine = 2;
    const struct
    {
        int oblik;
        double ls;
        int naPocetku;
        double x0, x1, y0, y1;
    } slucajevi[] = {
        {2, 0, 0, 900, 1500, -300, 300}, {2, 0, 1, -300, 300, -300, 300},  {1, 0.5, 0, 1150, 1300, -50, 50},
        {1, 0.5, 1, -100, 50, -50, 50},  {4, 0.5, 0, 1140, 1230, -30, 30},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.oblik << " " << c.ls << " " << c.naPocetku);
        gDefaultSidrenjeData.m_nOblik = c.oblik;
        gDefaultSidrenjeData.m_dLs = c.ls;
        m_data.m_bNaPocetku = c.naPocetku;
        Pokreni(
            [&](D& d)
            {
                ASSERT_TRUE(Pristup::GC(d.m_pregled));
                const double m = Pristup::GC(d.m_pregled)->GetZoomAllMargin();
                const CGabarit2d z = d.m_pregled.ComputeZoomAllGabarit();
                const double cx = (c.x0 + c.x1) / 2, cy = (c.y0 + c.y1) / 2;
                const double hx = (c.x1 - c.x0) / 2 * m, hy = (c.y1 - c.y0) / 2 * m;
                EXPECT_NEAR(cx - hx, z.GetMinTeme().GetX(), 1e-6);
                EXPECT_NEAR(cx + hx, z.GetMaxTeme().GetX(), 1e-6);
                EXPECT_NEAR(cy - hy, z.GetMinTeme().GetY(), 1e-6);
                EXPECT_NEAR(cy + hy, z.GetMaxTeme().GetY(), 1e-6);
                ui::test::Click(H(d, IDCANCEL));
            });
    }
}
TEST_F(DlgTipSidrenjaArmatureTest, DivisionPreviewDrawsTheHooksOfEachEnd)
{
    // Each part of the division is drawn with the bar's end kinds: a hook at either end, or at
    // both, changes the drawing.
    m_data.m_nMod = 2;
    using Tacke = std::vector<std::vector<std::pair<long, long>>>;
    auto tacke = [&](int pocetak, int kraj)
    {
        m_data.m_nKukaPocetak = pocetak;
        m_data.m_nKukaKraj = kraj;
        Tacke r;
        Pokreni(
            [&](D& d)
            {
                ASSERT_TRUE(Pristup::GC(d.m_pregled));
                ui::test::ReplaceText(H(d, 1160), L"500");
                for (const gfx::SOutputCall& c : Crtez(d))
                {
                    r.emplace_back();
                    for (const POINT& t : c.points)
                        r.back().emplace_back(t.x, t.y);
                }
                ui::test::Click(H(d, IDCANCEL));
            });
        return r;
    };
    const Tacke crtezi[] = {tacke(etkSlobodan, etkSlobodan), tacke(etkKuka, etkSlobodan),
                            tacke(etkSlobodan, etkKuka), tacke(etkKuka, etkKuka)};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FALSE(crtezi[i].empty()) << i;
        for (int j = 0; j < i; ++j)
            EXPECT_NE(crtezi[i], crtezi[j]) << i << " " << j;
    }
}

// The division preview's ends seen through a window 0.6 units wide, each drawn point given back
// in drawing units: every part carries the bar's hooks at both its ends, their length, bend and
// angle those of the steel's shaping item at the drawing scale (the hooks are sized by L / 300
// and so is the scale: well under a pixel at the zoom of the whole bar).
TEST_F(DlgTipSidrenjaArmatureTest, DivisionPreviewHooksInDrawingUnits)
{
    m_data.m_nMod = 2;
    m_data.m_nKukaPocetak = etkKuka;
    m_data.m_nKukaKraj = etkKukaObrnuta;
    const auto Broj = [](double x)
    {
        char b[32];
        std::snprintf(b, sizeof b, "%.3f", std::round(x * 1000) / 1000 + 0.0);
        return std::string(b);
    };
    std::string zapis;
    Pokreni(
        [&](D& d)
        {
            CCmndGfxContext* gc = Pristup::GC(d.m_pregled);
            ASSERT_TRUE(gc);
            ui::test::ReplaceText(H(d, 1160), L"500");
            ASSERT_EQ(3, d.m_editDelovi.GetValue());
            // Parts 0..500, 350..850 and 700..1200: the bar's ends and the first lap's two.
            for (double x : {0.0, 350.0, 500.0, 1200.0})
            {
                const CGabarit2d prozor(CTacka2d(x - 0.3, -0.3), CTacka2d(x + 0.3, 0.3));
                ASSERT_TRUE(gc->SetWorldWindow(prozor));
                zapis += "window at " + Broj(x) + "\n";
                for (const gfx::SOutputCall& c : Crtez(d))
                {
                    std::string tacke;
                    int unutra = 0;
                    for (const POINT& t : c.points)
                    {
                        const CTacka2d w = gc->ToWorldFromMemDC(CPoint(t.x, t.y));
                        unutra += std::abs(w.GetX() - x) < 0.3 && std::abs(w.GetY()) < 0.3;
                        tacke += " " + Broj(w.GetX()) + "," + Broj(w.GetY());
                    }
                    if (unutra) zapis += c.name + tacke + "\n";
                }
            }
            ui::test::Click(H(d, IDCANCEL));
        });
    uzorak::Proveri("command/splicing/tests/uzorci/PodelaSidrenjaKuke.txt", zapis);
}

// The anchoring dialog worked control by control in each mode, with the preview's values and
// the record beside the controls, then OK and the record the command receives.
class StanjeSidrenjaTest : public DlgTipSidrenjaArmatureTest
{
protected:
    static std::string Broj(double x)
    {
        // Rounding noise about zero prints as zero.
        char b[32];
        std::snprintf(b, sizeof b, "%.6g", std::abs(x) < 1e-9 ? 0.0 : x);
        return b;
    }
    static std::string Cvorovi(const CPoliLinija3d& poli)
    {
        std::string r;
        for (int k = 0; k < poli.BrojCvorova(); ++k)
            r += " " + Broj(poli.GetCvor(k).GetX()) + "," + Broj(poli.GetCvor(k).GetY()) + "," +
                 Broj(poli.GetCvor(k).GetZ());
        return r;
    }
    static std::string Opis(const P& p)
    {
        return "record mode=" + std::to_string(p.m_nMod) + " length=" + Broj(p.m_dDuzina) +
               " lap=" + Broj(p.m_dPreklop) + " parts=" + std::to_string(p.m_nBrojDelova) +
               " uniform=" + std::to_string(p.m_bUniformno) + " part=" + Broj(p.m_dDuzinaDela) +
               " whole=" + std::to_string(p.m_bCelaPozicija) + " swap=" + std::to_string(p.m_bZameniKuku) +
               " hooks=" + std::to_string(p.m_nKukaPocetak) + "/" + std::to_string(p.m_nKukaKraj) +
               " grade=" + uzorak::Utf8(p.m_strCelik.GetString()) +
               " item=" + uzorak::Utf8(p.m_strOblArm.GetString()) + "\nbar" +
               Cvorovi(p.m_geometrija.GetPoliLinija3d()) + "\nanchorage" + Cvorovi(p.m_sidrenje) + "\n";
    }
    // What the preview draws: its output calls by kind and its labels.
    static std::string Crtanje(D& d)
    {
        if (!Pristup::GC(d.m_pregled)) return "preview not drawn\n";
        std::map<std::string, int> vrste;
        std::string oznake;
        for (const gfx::SOutputCall& c : Crtez(d))
        {
            ++vrste[c.name];
            if (c.name == "TextOut" && !c.text.text.empty()) oznake += " " + uzorak::Utf8(c.text.text);
        }
        std::string r = "preview draws";
        for (const auto& [ime, n] : vrste)
            r += " " + ime + "=" + std::to_string(n);
        return r + " labels" + oznake + "\n";
    }
    static std::string Opis(D& d)
    {
        const auto& g = d.m_pregled;
        return "preview shape=" + std::to_string(g.m_nOblik) + " flip=" + std::to_string(g.m_bObrni) +
               " valid=" + std::to_string(g.m_bIspravno) + " ls=" + Broj(g.m_dLs) + " d1=" + Broj(g.m_dD1) +
               " d2=" + Broj(g.m_dD2) + " parts=" + std::to_string(g.m_nBrojDelova) +
               " part=" + Broj(g.m_dDuzinaDela) + " lap=" + Broj(g.m_dPreklop) + "\npreview bar" +
               Cvorovi(g.m_geometrija.GetPoliLinija3d()) + "\ndialog lap=" + Broj(d.m_dPreklop) +
               " ls by n=" + Broj(d.m_dLsOdN) + " choice=" + std::to_string(d.m_nIzborDuzine) + "\n" +
               Crtanje(d) + Opis(d.m_data);
    }
    void SvakaKontrola(const char* ime)
    {
        std::string zapis;
        const int r = Pokreni(
            [&](D& d)
            {
                stanje::SOpcije o;
                o.dugmad = {1050, 1173};
                o.unosi = {L"0", L"-3", L"250.5", L"35"};
                o.dodatno = [&] { return Opis(d); };
                zapis = stanje::Isprobaj(d.m_hWnd, o);
                // Legs left too long for the anchorage are typed short again, so that OK builds it.
                for (int id : {1159, 1160})
                    if (!Omogucen(d, IDOK) && Vidljiv(d, id) && Omogucen(d, id))
                    {
                        const auto pre = stanje::Stanje(d.m_hWnd, o);
                        ui::test::ReplaceText(H(d, id), L"10");
                        ui::test::Focus(H(d, 1161));
                        ui::test::Pump();
                        zapis += "== type " + std::to_string(id) + " \"10\"\n" +
                                 stanje::Promene(pre, stanje::Stanje(d.m_hWnd, o));
                    }
                Ok(d);
                zapis += d.IsEnded() ? "== ok\n" : "== ok refused, cancel\n";
                if (!d.IsEnded()) ui::test::Click(H(d, IDCANCEL));
            });
        zapis += "returned " + std::to_string(r) + "\n" + Opis(m_data);
        uzorak::Proveri(std::string("command/splicing/tests/uzorci/") + ime + ".txt", zapis);
    }
};

// Anchoring the end of a straight bar with the default hook shape.
TEST_F(StanjeSidrenjaTest, EveryControlAnchoringAStraightEnd)
{
    m_data.m_nMod = 0;
    SvakaKontrola("SidrenjeKraja");
}

// Anchoring the start of an L-shaped bar with the two-leg shape flipped and ls by n x diameter.
TEST_F(StanjeSidrenjaTest, EveryControlAnchoringTheStartOfABentBar)
{
    m_data.m_nMod = 0;
    m_data.m_bNaPocetku = 1;
    m_data.m_geometrija.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(800, 0, 0), CTacka(800, 400, 0)}),
                                        CToler::gDefltTol);
    gDefaultSidrenjeData.m_nOblik = 4;
    gDefaultSidrenjeData.m_nIzborDuzine = 2;
    gDefaultSidrenjeData.m_bLsOdN = 1;
    gDefaultSidrenjeData.m_bObrni = 1;
    SvakaKontrola("SidrenjePocetka");
}

// The lap of a splice.
TEST_F(StanjeSidrenjaTest, EveryControlSplicing)
{
    m_data.m_nMod = 1;
    SvakaKontrola("SidrenjeNastavak");
}

// The division into equal lapped parts.
TEST_F(StanjeSidrenjaTest, EveryControlDividingUniformly)
{
    m_data.m_nMod = 2;
    SvakaKontrola("SidrenjeRavnomerno");
}
} // namespace
} // namespace DlgTipSidrenjaArmatureTests
