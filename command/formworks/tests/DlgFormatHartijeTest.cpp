#include "testkit/Uzorak.h"
#include "testkit/StanjeDijaloga.h"
#include "command/formworks/DlgFormatHartije.h"
#include "testkit/DokumentFixture.h"
#include "testkit/ScratchFolder.h"
#include "coresvc/RegUtility.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "gfxcontext/MappingWorldDevice.h"
#include "ui/Paint.h"
#include "ui/System.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace DlgFormatHartijeTests
{
namespace
{
const wchar_t kSekcija[] = L"Okvir Crteza";

std::vector<double> Niz(const CArray<double, double>& a)
{
    std::vector<double> v;
    for (int i = 0; i < a.GetSize(); ++i)
        v.push_back(a[i]);
    return v;
}

void OcekujNiz(const std::vector<double>& ocekivan, const CArray<double, double>& dobijen, double tol,
               const std::string& sta)
{
    ASSERT_EQ(ocekivan.size(), (size_t)dobijen.GetSize())
        << sta << " " << testing::PrintToString(Niz(dobijen));
    for (size_t i = 0; i < ocekivan.size(); ++i)
        EXPECT_NEAR(ocekivan[i], dobijen[(int)i], tol) << sta << " fold " << i;
}

// ISO 216 and ISO 269: each size's short side is the previous long side halved (whole
// millimetres, rounded down), its long side the previous short side.
TEST(FormatiHartije, TheThirtyThreeFormatsFollowTheStandardSeries)
{
    int broj = 0;
    const SFormatHartije* f = CDlgFormatHartije::Formati(broj);
    ASSERT_EQ(33, broj);
    const struct
    {
        char serija;
        int duza, kraca;
    } nule[] = {{'A', 1189, 841}, {'B', 1414, 1000}, {'C', 1297, 917}};
    for (int s = 0; s < 3; ++s)
    {
        int duza = nule[s].duza, kraca = nule[s].kraca;
        for (int n = 0; n <= 10; ++n)
        {
            const SFormatHartije& format = f[s * 11 + n];
            const std::wstring ime = std::wstring(1, (wchar_t)nule[s].serija) + std::to_wstring(n);
            EXPECT_EQ(ime, format.ime);
            EXPECT_DOUBLE_EQ(duza / 1000.0, format.duza) << testing::PrintToString(ime);
            EXPECT_DOUBLE_EQ(kraca / 1000.0, format.kraca) << testing::PrintToString(ime);
            const int sledeca = duza / 2;
            duza = kraca, kraca = sledeca;
        }
    }
    EXPECT_DOUBLE_EQ(0.037, f[10].duza);
    EXPECT_DOUBLE_EQ(0.026, f[10].kraca);
    EXPECT_DOUBLE_EQ(0.044, f[21].duza);
    EXPECT_DOUBLE_EQ(0.031, f[21].kraca);
    EXPECT_DOUBLE_EQ(0.04, f[32].duza);
    EXPECT_DOUBLE_EQ(0.028, f[32].kraca);
}

// Folds of a sheet W x H to a page w x h, one unit per metre unless given.
TEST(IzracunajPregibe, FoldsAcrossTheWidthAndTheHeight)
{
    const struct
    {
        const char* sta;
        double W, H, w, h, margina;
        bool traka;
        std::vector<double> x, y;
        double jedinica = 1;
    } slucajevi[] = {
        {"A3 to A4, form A", 0.42, 0.297, 0.21, 0.297, 0.025, true, {0.13, 0.235}, {}},
        {"A4 landscape, form C", 0.297, 0.21, 0.21, 0.297, 0.025, false, {0.0693, 0.1386}, {}},
        {"form A with a margin above w / 2", 0.297, 0.21, 0.21, 0.297, 0.106, true, {0.0693, 0.1386}, {}},
        {"a margin of exactly w / 2 is taken off", 0.42, 0.297, 0.21, 0.297, 0.105, true, {0.21, 0.315}, {}},
        {"just above a page height", 0.21, 0.31, 0.21, 0.297, 0, false, {}, {0.26}},
        {"five page heights", 0.21, 1.485, 0.21, 0.297, 0, false, {}, {0.297, 0.594, 0.891, 1.188}},
        {"a wide top strip", 0.21, 0.7, 0.21, 0.297, 0, false, {}, {0.297, 0.594}},
        {"a page larger than the sheet", 0.2, 0.2, 0.21, 0.297, 0, true, {}, {}},
        // Sides no longer than the tolerance still count as one panel: no fold.
        {"a sheet of no height", 0.21, 0, 0.21, 0.297, 0, false, {}, {}},
        {"a sheet of no width", 0, 0.297, 0.21, 0.297, 0, false, {}, {}},
        {"a page high and a page wide within the tolerance",
         0.2100000001,
         0.2970000001,
         0.21,
         0.297,
         0,
         false,
         {},
         {}},
        // A1 to A4, form C: five panels, two of them full, two 0.1055 wide.
        {"A1 landscape, form C",
         0.841,
         0.594,
         0.21,
         0.297,
         0.02,
         false,
         {0.21, 0.42, 0.5255, 0.631},
         {0.297}},
        // Six pages wide: seven panels, four full and two of half a page.
        {"six pages wide", 1.26, 0.297, 0.21, 0.297, 0, false, {0.21, 0.42, 0.63, 0.84, 0.945, 1.05}, {}},
        // 3.3 pages: two full panels would leave two narrower than a third of the page, so
        // all four are narrow.
        {"narrow panels only", 0.693, 0.297, 0.21, 0.297, 0, false, {0.12075, 0.2415, 0.36225, 0.483}, {}},
        // The drawing frame's units: scale 50, a unit of 0.01 m.
        {"A3 in drawing units", 2100, 1485, 1050, 1485, 125, true, {650, 1175}, {}, 5000},
        {"five page heights in drawing units",
         1050,
         7425,
         1050,
         1485,
         0,
         false,
         {},
         {1485, 2970, 4455, 5940},
         5000},
    };
    for (const auto& c : slucajevi)
    {
        CArray<double, double> x, y;
        x.Add(99), y.Add(99);
        IzracunajPregibe(c.W, c.H, c.w, c.h, c.margina, c.traka, x, y, c.jedinica);
        OcekujNiz(c.x, x, 1e-9 * c.jedinica, std::string(c.sta) + " x");
        OcekujNiz(c.y, y, 1e-9 * c.jedinica, std::string(c.sta) + " y");
    }
    // In doubles 1.485 / 0.297 lies just above 5: the rounding noise adds no sixth panel.
    ASSERT_GT(1.485 / 0.297, 5.0);
}

// The smallest page on the largest sheet, and sizes no caller should give, end with at most
// 100 folds each way.
TEST(IzracunajPregibe, TheFoldsAreCappedAtAHundredEachWay)
{
    const struct
    {
        double W, H, w, h;
    } slucajevi[] = {{10, 10, 0.01, 0.01}, {1, 1, 1e-300, 1e-300}, {1, 1, 0, 0}};
    for (const auto& c : slucajevi)
    {
        CArray<double, double> x, y;
        IzracunajPregibe(c.W, c.H, c.w, c.h, 0, false, x, y, 1);
        EXPECT_LE(x.GetSize(), kMaxPregiba) << c.w;
        EXPECT_LE(y.GetSize(), kMaxPregiba) << c.h;
    }
    CArray<double, double> x, y;
    IzracunajPregibe(1.01, 1.01, 0.01, 0.01, 0, false, x, y, 1);
    EXPECT_EQ(100, x.GetSize());
    EXPECT_EQ(100, y.GetSize());
}

class DlgFormatHartijeTest : public DokumentFixture
{
protected:
    using Koraci = std::function<void(CDlgFormatHartije&)>;
    // Opens the dialog, worked by the steps; the dialog's answer.
    int Pokreni(Koraci koraci)
    {
        ui::test::Driver vozac;
        vozac.ExpectDialog(CDlgFormatHartije::IDD,
                           [&](CDialog& d) { koraci(static_cast<CDlgFormatHartije&>(d)); });
        CDlgFormatHartije dlg;
        const int r = (int)dlg.DoModal();
        EXPECT_TRUE(vozac.Failures().empty()) << testing::PrintToString(vozac.Failures());
        m_slika = dlg.m_Slika.m_Velicina;
        return r;
    }
    static double Procitaj(const wchar_t* ime, double nema = -777)
    {
        double v = 0;
        CRegUtility().ReadDouble(kSekcija, ime, v, nema, 1);
        return v;
    }
    static int ProcitajInt(const wchar_t* ime, int nema = -777)
    {
        int v = 0;
        CRegUtility().ReadInt(kSekcija, ime, v, nema, 1);
        return v;
    }
    static bool Oznacen(CDialog& d, int id) { return d.IsDlgButtonChecked(id) == BST_CHECKED; }
    static bool Omogucen(CDialog& d, int id) { return ::IsWindowEnabled(d.GetDlgItem(id)->m_hWnd); }
    static CString Tekst(CDialog& d, int id)
    {
        CString t;
        d.GetDlgItem(id)->GetWindowText(t);
        return t;
    }
    static CString Izabran(CComboBox& c)
    {
        CString t;
        if (c.GetCurSel() >= 0) c.GetLBText(c.GetCurSel(), t);
        return t;
    }
    // The user types the text into the edit and leaves it.
    static void Upisi(CDialog& d, int id, const wchar_t* tekst)
    {
        ui::test::ReplaceText(d.GetDlgItem(id)->m_hWnd, tekst);
        ui::test::Focus(d.GetDlgItem(IDCANCEL)->m_hWnd);
    }

    CTacka2d m_slika;
};

// No registry values: A3 landscape, standard; the page 0.42 x 0.297 matches no format, so it
// is free with A4 nearest in its list; the folding plan is off. Cancel writes nothing.
TEST_F(DlgFormatHartijeTest, FirstStartShowsA3LandscapeAndCancelWritesNothing)
{
    const int r = Pokreni(
        [&](CDlgFormatHartije& d)
        {
            EXPECT_EQ(L"Okvir crteza",
                      [&]
                      {
                          CString t;
                          d.GetWindowText(t);
                          return t;
                      }());
            EXPECT_EQ(33, d.m_cmbFormat.GetCount());
            EXPECT_EQ(L"A3", Izabran(d.m_cmbFormat));
            EXPECT_TRUE(Oznacen(d, 1092));
            EXPECT_TRUE(Oznacen(d, 1093));
            EXPECT_TRUE(Omogucen(d, 1000));
            EXPECT_FALSE(Omogucen(d, 1191));
            EXPECT_EQ(L"42.00", Tekst(d, 1191));
            EXPECT_EQ(L"29.70", Tekst(d, 1074));
            EXPECT_EQ(L"Format okvira [cm]", Tekst(d, 1189));
            EXPECT_EQ(L"Margine [cm]", Tekst(d, 1190));
            EXPECT_DOUBLE_EQ(0.005, d.m_Slika.m_dMarginaGore);
            EXPECT_DOUBLE_EQ(0.005, d.m_Slika.m_dMarginaDole);
            EXPECT_DOUBLE_EQ(0.025, d.m_Slika.m_dMarginaLevo);
            EXPECT_DOUBLE_EQ(0.005, d.m_Slika.m_dMarginaDesno);
            EXPECT_EQ(L"2.50", Tekst(d, 1159));
            EXPECT_FALSE(Oznacen(d, 1197));
            EXPECT_EQ(L"A4", Izabran(d.m_cmbFormatStrane));
            EXPECT_TRUE(Oznacen(d, 1096));
            EXPECT_EQ(L"42.00", Tekst(d, 1192));
            EXPECT_EQ(L"29.70", Tekst(d, 1076));
            EXPECT_EQ(L"DIN 824 - A", Izabran(d.m_cmbDin));
            // Without the plan the page controls rest.
            for (int id : {1001, 1002, 1095, 1096, 1192, 1076})
                EXPECT_FALSE(Omogucen(d, id)) << id;
            EXPECT_EQ(0, d.m_Slika.m_PregibiX.GetSize());
            EXPECT_DOUBLE_EQ(0, d.m_Slika.m_dSirinaStrane);
            // Changes that Cancel drops.
            Upisi(d, 1157, L"3");
            ui::test::Click(d.GetDlgItem(1091)->m_hWnd);
            ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
        });
    EXPECT_EQ(IDCANCEL, r);
    for (const wchar_t* ime : {L"Sirina", L"Visina", L"Margina Gore", L"Margina Dole", L"Margina Levo",
                               L"Margina Desno", L"SirinaStrane", L"VisinaStrane"})
        EXPECT_EQ(-777, Procitaj(ime)) << testing::PrintToString(ime);
    for (const wchar_t* ime : {L"Polozeno", L"VrstaDin", L"PlanSav"})
        EXPECT_EQ(-777, ProcitajInt(ime)) << testing::PrintToString(ime);
}

// OK writes the eleven values; portrait keeps X and Y and swaps what the edits show.
TEST_F(DlgFormatHartijeTest, OkWritesTheElevenValues)
{
    const int r = Pokreni(
        [&](CDlgFormatHartije& d)
        {
            ui::test::Click(d.GetDlgItem(1094)->m_hWnd);
            EXPECT_TRUE(Omogucen(d, 1191));
            EXPECT_FALSE(Omogucen(d, 1000));
            Upisi(d, 1191, L"50");
            Upisi(d, 1074, L"30");
            ui::test::Click(d.GetDlgItem(1091)->m_hWnd);
            EXPECT_EQ(L"30.00", Tekst(d, 1191));
            EXPECT_EQ(L"50.00", Tekst(d, 1074));
            EXPECT_DOUBLE_EQ(0.5, d.m_Velicina.GetX());
            EXPECT_DOUBLE_EQ(0.3, d.m_Velicina.GetY());
            EXPECT_DOUBLE_EQ(0.3, d.m_Slika.m_Velicina.GetX());
            // In portrait the width edit holds Y.
            Upisi(d, 1191, L"35");
            EXPECT_DOUBLE_EQ(0.35, d.m_Velicina.GetY());
            Upisi(d, 1158, L"1");
            Upisi(d, 1159, L"0");
            Upisi(d, 1160, L"2");
            Upisi(d, 1157, L"1.5");
            ui::test::Click(d.GetDlgItem(1197)->m_hWnd);
            ui::test::Click(d.GetDlgItem(1096)->m_hWnd);
            Upisi(d, 1192, L"20");
            Upisi(d, 1076, L"25");
            d.m_cmbDin.SetCurSel(1);
            ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
        });
    EXPECT_EQ(IDOK, r);
    EXPECT_DOUBLE_EQ(0.5, Procitaj(L"Sirina"));
    EXPECT_DOUBLE_EQ(0.35, Procitaj(L"Visina"));
    EXPECT_DOUBLE_EQ(0.015, Procitaj(L"Margina Gore"));
    EXPECT_DOUBLE_EQ(0.01, Procitaj(L"Margina Dole"));
    EXPECT_DOUBLE_EQ(0, Procitaj(L"Margina Levo"));
    EXPECT_DOUBLE_EQ(0.02, Procitaj(L"Margina Desno"));
    EXPECT_EQ(0, ProcitajInt(L"Polozeno"));
    EXPECT_DOUBLE_EQ(0.2, Procitaj(L"SirinaStrane"));
    EXPECT_DOUBLE_EQ(0.25, Procitaj(L"VisinaStrane"));
    EXPECT_EQ(1, ProcitajInt(L"VrstaDin"));
    EXPECT_EQ(1, ProcitajInt(L"PlanSav"));
    // The picture's sheet is oriented.
    EXPECT_DOUBLE_EQ(0.35, m_slika.GetX());
    EXPECT_DOUBLE_EQ(0.5, m_slika.GetY());
}

// Stored values are corrected as they are read: sides not above 0 take their default, margins
// below 0 become 0, and sizes no paper has are held to 0.01 - 10 m, margins to 1 m.
TEST_F(DlgFormatHartijeTest, StoredValuesAreCorrectedAndHeldToTheirRange)
{
    const struct
    {
        const wchar_t* ime;
        double upisano, procitano;
    } slucajevi[] = {
        {L"Sirina", -1, 0.42},           {L"Sirina", 0, 0.42},         {L"Sirina", 1e-300, 0.01},
        {L"Sirina", 0.01, 0.01},         {L"Sirina", 10, 10},          {L"Sirina", 1e300, 10},
        {L"Visina", -0.2, 0.297},        {L"Visina", 0.009, 0.01},     {L"SirinaStrane", 0, 0.42},
        {L"SirinaStrane", 1e-300, 0.01}, {L"VisinaStrane", -5, 0.297}, {L"VisinaStrane", 11, 10},
        {L"Margina Levo", -0.1, 0},      {L"Margina Levo", 0, 0},      {L"Margina Levo", 1, 1},
        {L"Margina Levo", 1.5, 1},       {L"Margina Gore", -1e-9, 0},  {L"Margina Dole", 1e300, 1},
        {L"Margina Desno", 0.3, 0.3},
    };
    for (const auto& c : slucajevi)
    {
        ASSERT_TRUE(CRegUtility().WriteDouble(kSekcija, c.ime, c.upisano, 3, 1));
        double procitano = -1;
        Pokreni(
            [&](CDlgFormatHartije& d)
            {
                const std::wstring ime = c.ime;
                procitano = ime == L"Sirina"         ? d.m_Velicina.GetX()
                            : ime == L"Visina"       ? d.m_Velicina.GetY()
                            : ime == L"SirinaStrane" ? d.m_dSirinaStrane
                            : ime == L"VisinaStrane" ? d.m_dVisinaStrane
                            : ime == L"Margina Levo" ? d.m_Slika.m_dMarginaLevo
                            : ime == L"Margina Gore" ? d.m_Slika.m_dMarginaGore
                            : ime == L"Margina Dole" ? d.m_Slika.m_dMarginaDole
                                                     : d.m_Slika.m_dMarginaDesno;
            });
        EXPECT_DOUBLE_EQ(c.procitano, procitano) << testing::PrintToString(c.ime) << " " << c.upisano;
        ASSERT_TRUE(CRegUtility().WriteDouble(kSekcija, c.ime, c.procitano, 3, 1));
    }
    // "Polozeno" 1 is landscape, anything else portrait; "PlanSav" non-zero is on.
    for (int polozeno : {1, 0, 2, -1})
        for (int plan : {0, 1, 7})
        {
            ASSERT_TRUE(CRegUtility().WriteInt(kSekcija, L"Polozeno", polozeno, 3, 1));
            ASSERT_TRUE(CRegUtility().WriteInt(kSekcija, L"PlanSav", plan, 3, 1));
            Pokreni(
                [&](CDlgFormatHartije& d)
                {
                    EXPECT_EQ(polozeno == 1, Oznacen(d, 1092)) << polozeno;
                    EXPECT_EQ(polozeno != 1, Oznacen(d, 1091)) << polozeno;
                    EXPECT_EQ(plan != 0, Oznacen(d, 1197)) << plan;
                    EXPECT_EQ(plan != 0, Omogucen(d, 1002)) << plan;
                });
        }
}

// 0.5 x 0.3 lies nearest to B3 but stays free; a side typed as 0 or below puts the old value
// back (the edit takes a value below 0 as 0, a margin too), and
// typed sides and margins are held to their range.
TEST_F(DlgFormatHartijeTest, AFreeSizeKeepsItsValuesAndRefusesSidesOfNoLength)
{
    ASSERT_TRUE(CRegUtility().WriteDouble(kSekcija, L"Sirina", 0.5, 3, 1));
    ASSERT_TRUE(CRegUtility().WriteDouble(kSekcija, L"Visina", 0.3, 3, 1));
    ASSERT_TRUE(CRegUtility().WriteDouble(kSekcija, L"SirinaStrane", 0.21, 3, 1));
    ASSERT_TRUE(CRegUtility().WriteDouble(kSekcija, L"VisinaStrane", 0.297, 3, 1));
    ASSERT_TRUE(CRegUtility().WriteInt(kSekcija, L"PlanSav", 1, 3, 1));
    Pokreni(
        [&](CDlgFormatHartije& d)
        {
            EXPECT_EQ(L"B3", Izabran(d.m_cmbFormat));
            EXPECT_TRUE(Oznacen(d, 1094));
            EXPECT_DOUBLE_EQ(0.5, d.m_Velicina.GetX());
            EXPECT_DOUBLE_EQ(0.3, d.m_Velicina.GetY());
            // The page matches A4 exactly.
            EXPECT_EQ(L"A4", Izabran(d.m_cmbFormatStrane));
            EXPECT_TRUE(Oznacen(d, 1095));
            EXPECT_TRUE(Omogucen(d, 1001));
            EXPECT_FALSE(Omogucen(d, 1192));

            const struct
            {
                int id;
                const wchar_t* upisano;
                const wchar_t* prikazano;
            } slucajevi[] = {
                {1191, L"0", L"50.00"},      {1074, L"0", L"30.00"},    {1191, L"0.5", L"1.00"},
                {1074, L"2000", L"1000.00"}, {1159, L"150", L"100.00"}, {1159, L"0", L"0.00"},
                {1157, L"-1", L"0.00"},      {1191, L"-3", L"1.00"},
            };
            for (const auto& c : slucajevi)
            {
                Upisi(d, c.id, c.upisano);
                EXPECT_EQ(std::wstring(c.prikazano), std::wstring(Tekst(d, c.id).GetString()))
                    << c.id << " " << testing::PrintToString(c.upisano);
            }
            EXPECT_DOUBLE_EQ(0.01, d.m_Velicina.GetX());
            EXPECT_DOUBLE_EQ(10, d.m_Velicina.GetY());
            EXPECT_DOUBLE_EQ(0, d.m_Slika.m_dMarginaLevo);
            // The page edits refuse 0 the same way once the page is free.
            ui::test::Click(d.GetDlgItem(1096)->m_hWnd);
            EXPECT_TRUE(Omogucen(d, 1192));
            EXPECT_FALSE(Omogucen(d, 1001));
            Upisi(d, 1192, L"0");
            EXPECT_EQ(L"21.00", Tekst(d, 1192));
            EXPECT_DOUBLE_EQ(0.21, d.m_dSirinaStrane);
            // A standard format again takes its table size.
            ui::test::Click(d.GetDlgItem(1093)->m_hWnd);
            EXPECT_DOUBLE_EQ(0.5, d.m_Velicina.GetX());
            EXPECT_DOUBLE_EQ(0.353, d.m_Velicina.GetY());
            d.m_cmbFormat.SetCurSel(4);
            ::SendMessageW(d.m_hWnd, WM_COMMAND, MAKEWPARAM(1000, CBN_SELCHANGE),
                           (LPARAM)d.m_cmbFormat.m_hWnd);
            EXPECT_DOUBLE_EQ(0.297, d.m_Velicina.GetX());
            EXPECT_EQ(L"29.70", Tekst(d, 1191));
        });
}

// The picture: on the button face a white sheet, the dashed green folds, the black frame sides
// whose margin is above 0 and the blue page outline; the plan off takes folds and page away,
// and a sheet with a side of 0 is not drawn.
TEST_F(DlgFormatHartijeTest, ThePictureShowsSheetFrameFoldsAndPage)
{
    CScratchFolder folder;
    ASSERT_TRUE(CRegUtility().WriteDouble(kSekcija, L"SirinaStrane", 0.21, 3, 1));
    ASSERT_TRUE(CRegUtility().WriteInt(kSekcija, L"PlanSav", 1, 3, 1));
    const COLORREF pozadina = ::GetSysColor(COLOR_BTNFACE), bela = RGB(255, 255, 255);
    const COLORREF zelena = RGB(0, 255, 0), crna = RGB(0, 0, 0), plava = RGB(0, 0, 255);
    // The colour counts of the picture, and of the columns and rows at world x and y.
    struct SBoje
    {
        // The column within the sheet's height.
        std::map<COLORREF, int> sve, kolona, red;
    };
    auto Boje = [&](CDlgFormatHartije& d, double x, double y)
    {
        SBoje b;
        CRect r;
        d.m_Slika.GetClientRect(&r);
        CGabarit2d svet(CTacka2d(0, 0), CTacka2d(0.42, 0.297));
        CMappingWorldDevice mapa;
        mapa.Initialize(svet, r, 0, CPoint(0, 0));
        const CPoint tacka = mapa.ToDevice(CTacka2d(x, y)), gore = mapa.ToDevice(CTacka2d(0, 0.297)),
                     dole = mapa.ToDevice(CTacka2d(0, 0));
        HDC slika = ui::test::ComposeWindow(d.m_Slika.m_hWnd);
        if (!slika) return b;
        for (int i = 0; i < r.Height(); ++i)
            for (int j = 0; j < r.Width(); ++j)
            {
                const COLORREF c = ::GetPixel(slika, j, i);
                ++b.sve[c];
                if (j == tacka.x && i > gore.y && i < dole.y) ++b.kolona[c];
                if (i == tacka.y) ++b.red[c];
            }
        ::DeleteDC(slika);
        return b;
    };
    Pokreni(
        [&](CDlgFormatHartije& d)
        {
            ASSERT_TRUE(ui::test::SavePng(d.m_hWnd, (folder.Path() / "okvir.png").string()));
            // The left frame side at 0.025, the folds at 0.13 and 0.235, the page's right side at
            // 0.21; the bottom frame side at 0.005.
            SBoje b = Boje(d, 0.13, 0.005);
            EXPECT_GT(b.sve[pozadina], 0);
            EXPECT_GT(b.sve[bela], 1000);
            EXPECT_GT(b.kolona[zelena], 10);
            // Dashed: the gaps show the face of the picture.
            EXPECT_GT(b.kolona[pozadina], 5);
            EXPECT_GT(b.kolona[zelena], 2 * b.kolona[pozadina]);
            EXPECT_GT(b.red[crna], 100);
            EXPECT_GT(Boje(d, 0.235, 0).kolona[zelena], 10);
            EXPECT_GT(Boje(d, 0.025, 0).kolona[crna], 50);
            EXPECT_GT(Boje(d, 0.21, 0).kolona[plava], 50);
            EXPECT_EQ(0, Boje(d, 0.3, 0).kolona[zelena]);

            // The margins at 0: no frame.
            for (int id : {1157, 1158, 1159, 1160})
                Upisi(d, id, L"0");
            b = Boje(d, 0.13, 0.005);
            EXPECT_EQ(0, b.sve[crna]);
            EXPECT_GT(b.sve[zelena], 10);

            // The plan off: no folds and no page.
            ui::test::Click(d.GetDlgItem(1197)->m_hWnd);
            b = Boje(d, 0.13, 0.005);
            EXPECT_EQ(0, b.sve[zelena]);
            EXPECT_EQ(0, b.sve[plava]);
            EXPECT_GT(b.sve[bela], 1000);

            // No sheet of no height: a fresh picture shows only its erased face, one with a sheet
            // its sheet and frame.
            for (double visina : {0.0, 0.297})
            {
                CSlikaFormataHartije slika;
                slika.m_Velicina.Set(0.42, visina);
                ASSERT_TRUE(slika.Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 120, 80), &d, 5000));
                ui::test::Paint(slika.m_hWnd);
                HDC dc = ui::test::ComposeWindow(slika.m_hWnd);
                ASSERT_TRUE(dc);
                std::map<COLORREF, int> boje;
                for (int i = 0; i < 80; ++i)
                    for (int j = 0; j < 120; ++j)
                        ++boje[::GetPixel(dc, j, i)];
                ::DeleteDC(dc);
                EXPECT_EQ(visina > 0, boje[bela] > 0) << visina;
                EXPECT_EQ(visina > 0, boje[crna] > 0) << visina;
            }
        });
}
// The whole dialog worked control by control from a first start and with the folding plan
// stored, ended with OK: every control, the picture, the members OK writes and the registry.
class DlgFormatHartijeStanjeTest : public DlgFormatHartijeTest
{
protected:
    static std::string Broj(double x)
    {
        char b[32];
        std::snprintf(b, sizeof b, "%.6g", x);
        return b;
    }
    static std::string Clanovi(CDlgFormatHartije& d)
    {
        const CSlikaFormataHartije& s = d.m_Slika;
        std::string r = "size " + Broj(d.m_Velicina.GetX()) + "x" + Broj(d.m_Velicina.GetY()) +
                        " orientation=" + std::to_string(d.m_nOrijentacija) +
                        " kind=" + std::to_string(d.m_nVrstaFormata) +
                        " pageKind=" + std::to_string(d.m_nVrstaFormataStrane) +
                        " plan=" + std::to_string(d.m_bPlanSavijanja) + " page " + Broj(d.m_dSirinaStrane) +
                        "x" + Broj(d.m_dVisinaStrane) + " din=" + std::to_string(d.m_nVrstaDin) +
                        " format=" + std::to_string(d.m_nFormat) +
                        " pageFormat=" + std::to_string(d.m_nFormatStrane) + "\n";
        r += "picture sheet " + Broj(s.m_Velicina.GetX()) + "x" + Broj(s.m_Velicina.GetY()) + " margins " +
             Broj(s.m_dMarginaGore) + " " + Broj(s.m_dMarginaDole) + " " + Broj(s.m_dMarginaLevo) + " " +
             Broj(s.m_dMarginaDesno) + " page " + Broj(s.m_dSirinaStrane) + "x" + Broj(s.m_dVisinaStrane) +
             "\n";
        r += "picture folds x";
        for (int i = 0; i < s.m_PregibiX.GetSize(); ++i)
            r += " " + Broj(s.m_PregibiX[i]);
        r += " y";
        for (int i = 0; i < s.m_PregibiY.GetSize(); ++i)
            r += " " + Broj(s.m_PregibiY[i]);
        return r + "\n";
    }
    void Radi(const std::string& ime)
    {
        std::string zapis;
        const int r = Pokreni(
            [&](CDlgFormatHartije& d)
            {
                stanje::SOpcije o;
                o.stavki = 5;
                o.unosi = {L"0", L"12.5", L"-3", L"30"};
                o.dodatno = [&] { return Clanovi(d); };
                o.slike = {1075};
                zapis = stanje::Isprobaj(d.m_hWnd, o);
                // The standard formats, of the frame and of the page, which the free format
                // clicked last left disabled.
                stanje::Koraci korak(d.m_hWnd, o);
                const auto izaberi = [&](int id, int stavka)
                {
                    ui::test::SelectItem(d.GetDlgItem(id)->m_hWnd, stavka);
                    korak("pick " + std::to_string(id) + " item " + std::to_string(stavka));
                };
                ui::test::Click(d.GetDlgItem(1093)->m_hWnd);
                korak("click 1093");
                for (int stavka : {0, 10, 11, 21, 32, 4})
                    izaberi(1000, stavka);
                ui::test::Click(d.GetDlgItem(1091)->m_hWnd);
                korak("click 1091");
                if (!d.IsDlgButtonChecked(1197))
                {
                    ui::test::Click(d.GetDlgItem(1197)->m_hWnd);
                    korak("click 1197");
                }
                ui::test::Click(d.GetDlgItem(1095)->m_hWnd);
                korak("click 1095");
                for (int stavka : {3, 4, 5, 15})
                    izaberi(1001, stavka);
                for (int stavka : {1, 0})
                    izaberi(1002, stavka);
                zapis += korak.Zapis();
                ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
            });
        zapis += "answer " + std::to_string(r) + "\n";
        for (const wchar_t* k : {L"Sirina", L"Visina", L"Margina Gore", L"Margina Dole", L"Margina Levo",
                                 L"Margina Desno", L"SirinaStrane", L"VisinaStrane"})
            zapis += uzorak::Utf8(k) + " = " + Broj(Procitaj(k)) + "\n";
        for (const wchar_t* k : {L"Polozeno", L"VrstaDin", L"PlanSav"})
            zapis += uzorak::Utf8(k) + " = " + std::to_string(ProcitajInt(k)) + "\n";
        uzorak::Proveri("command/formworks/tests/uzorci/" + ime, zapis);
    }
};

TEST_F(DlgFormatHartijeStanjeTest, FirstStartEveryControlWorkedInTurn)
{
    Radi("DlgFormatHartije.txt");
}

TEST_F(DlgFormatHartijeStanjeTest, StoredPortraitWithFoldingPlanEveryControlWorkedInTurn)
{
    CRegUtility reg;
    ASSERT_TRUE(reg.WriteDouble(kSekcija, L"Sirina", 0.594, 3, 1));
    ASSERT_TRUE(reg.WriteDouble(kSekcija, L"Visina", 0.42, 3, 1));
    ASSERT_TRUE(reg.WriteInt(kSekcija, L"Polozeno", 0, 3, 1));
    ASSERT_TRUE(reg.WriteDouble(kSekcija, L"SirinaStrane", 0.21, 3, 1));
    ASSERT_TRUE(reg.WriteDouble(kSekcija, L"VisinaStrane", 0.297, 3, 1));
    ASSERT_TRUE(reg.WriteInt(kSekcija, L"VrstaDin", 1, 3, 1));
    ASSERT_TRUE(reg.WriteInt(kSekcija, L"PlanSav", 1, 3, 1));
    Radi("DlgFormatHartijePlan.txt");
}

} // namespace
} // namespace DlgFormatHartijeTests
