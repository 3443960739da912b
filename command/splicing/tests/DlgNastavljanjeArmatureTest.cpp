// The splicing dialog: its opening over a position of three straight bars, the lap choices, the
// stock length, the splice ends, equal parts, validity, the remembered end and defaults, and
// what OK and Cancel give back.
#include "command/splicing/DlgNastavljanjeArmature.h"
#include "command/splicing/PodaciZaDlgNastavljanjeArm.h"
#include "command/splicing/tests/DlgNastavljanjeFixture.h"
#include "gfxcontext/CmndGfxContext.h"
#include "coresvc/RegUtility.h"
#include "coresvc/RegistryNames.h"
#include "coresvc/Translator.h"
#include "coresvc/UnitsConvertor.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PodaciSipkiPlanaSecenja.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/VozacDijaloga.h"
#include "ui/TestDriver.h"
#include "os/Registry.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cmath>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace DlgNastavljanjeArmatureTests
{
using D = CDlgNastavljanjeArmature;
using vozacdijaloga::Izaberi;
using vozacdijaloga::Klik;
using vozacdijaloga::Kucaj;
using vozacdijaloga::Omogucen;
using vozacdijaloga::Tekst;
using vozacdijaloga::Vidljiv;

class DlgNastavljanjeArmatureTest : public DlgNastavljanjeFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DlgNastavljanjeFixture::SetUp());
        m_P = Zapis(Poli({CTacka(0, 0, 0), CTacka(2996, 0, 0)}));
    }
    // The record of position 7 of three bars along the polyline, the first bar picked.
    CPodaciZaDlgNastavljanjeArm Zapis(const CPoliLinija3d& bar)
    {
        CPodaciZaDlgNastavljanjeArm P;
        P.m_idPozicije = Pozicija(bar, 7);
        P.m_idEntiteta = Sipka(P.m_idPozicije);
        Sipka(P.m_idPozicije);
        Sipka(P.m_idPozicije);
        P.m_strCelik = L"B500B";
        P.m_strOblArm = L"12";
        P.m_nBrojPozicije = 7;
        P.m_nBrojKomada = 3;
        P.m_geomSipke = CGeometrijaSipke(bar);
        P.m_dDuzinaSipke = CPoliLinija3d(bar).Duzina();
        return P;
    }
    // Runs the starter on m_P with the steps; its result.
    int Pokreni(std::function<void(D&)> koraci)
    {
        ui::test::Driver vozac;
        vozac.ExpectDialog(D::IDD,
                           [&](CDialog& d)
                           {
                               koraci(static_cast<D&>(d));
                               ui::test::Pump();
                           });
        const int r = gfnPokreniDlgNastavljanjeArmature(m_P, m_r, m_r2);
        EXPECT_TRUE(vozac.Failures().empty()) << testing::PrintToString(vozac.Failures());
        return r;
    }
    static void Ok(D& d) { Klik(d, IDOK); }
    static void Otkazi(D& d) { Klik(d, IDCANCEL); }
    // OK as its notification, also while the button is disabled.
    static void PritisniOk(D& d)
    {
        ::SendMessageW(d.m_hWnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                       (LPARAM)d.GetDlgItem(IDOK)->m_hWnd);
    }
    // The value of an edit in metres (lengths) or as typed (counts).
    static double Ls(D& d) { return d.m_editLs.GetValue(); }
    static std::vector<double> Delovi(const CPodaciZaDlgNastavljanjeArm& P)
    {
        std::vector<double> v;
        for (int i = 0; i < P.m_geomDelova.GetSize(); i++)
            v.push_back(std::round(P.m_geomDelova[i].GetPoliLinija3d().Duzina() * 100) / 100);
        return v;
    }
    static std::vector<int> Nacini(D& d)
    {
        std::vector<int> v;
        for (int i = 0; i < d.m_spisakNacina.GetSize(); i++)
            v.push_back(d.m_spisakNacina[i]);
        return v;
    }
    // Picks the mode of the list as the user does.
    static void Nacin(D& d, int nacin)
    {
        for (int i = 0; i < d.m_spisakNacina.GetSize(); i++)
            if (d.m_spisakNacina[i] == nacin) return Izaberi(d, D::kNacin, i);
        ADD_FAILURE() << "mode " << nacin << " not offered";
    }

    CPodaciZaDlgNastavljanjeArm m_P;
    int m_r = -7, m_r2 = -7;
};

// The opening over position 7: texts, the standard's lap, the stock of the cutting plan, the
// modes of a single straight bar, and OK giving the division of the screen.
TEST_F(DlgNastavljanjeArmatureTest, OpensOverAPositionAndOkGivesTheDivision)
{
    const int r = Pokreni(
        [&](D& d)
        {
            CString naslov;
            d.GetWindowText(naslov);
            EXPECT_EQ(CString(L"Visestruko nastavljanje armature (Ugradjeni propis)"), naslov);
            EXPECT_EQ(L"POZ:7, n=3, \u00d8 12  [B500B]", Tekst(d, D::kNaslov));
            EXPECT_EQ(L"ls = n x \u00d8", Tekst(d, D::kLsNOznaka));
            EXPECT_EQ(L"ls = ls3", Tekst(d, D::kLs1));
            EXPECT_EQ(L"ls = ls4", Tekst(d, D::kLs2));
            EXPECT_TRUE(d.IsDlgButtonChecked(D::kLs1));
            EXPECT_NEAR(0.73, Ls(d), 1e-9);
            EXPECT_FALSE(Vidljiv(d, D::kPoruka));
            EXPECT_NEAR(12.0, d.m_editNabavna.GetValue(), 1e-9);
            EXPECT_EQ((std::vector<int>{0, 1, 3, 4, 8}), Nacini(d));
            EXPECT_EQ(0, d.m_cmbNacin.GetCurSel());
            EXPECT_EQ(L"Duzina = 2996 cm  [ls,ef = 73 cm]", Tekst(d, D::kLinijaDuzine));
            EXPECT_FALSE(Omogucen(d, D::kLs));
            EXPECT_TRUE(Omogucen(d, D::kBeton));
            EXPECT_TRUE(Omogucen(d, IDOK));
            Ok(d);
        });
    EXPECT_EQ(1, r);
    EXPECT_EQ(0, m_r);
    EXPECT_EQ(2, m_r2);
    EXPECT_EQ((std::vector<double>{742, 1200, 1200}), Delovi(m_P));
    EXPECT_NEAR(73, m_P.m_dDuzinaPreklopa, 1e-9);
}

// Choice 1 takes the standard's second length, choice 2 n times the diameter; a typed ls that
// is not n diameters clears n.
TEST_F(DlgNastavljanjeArmatureTest, LapChoices)
{
    Pokreni(
        [&](D& d)
        {
            Klik(d, D::kLs2);
            EXPECT_NEAR(0.49, Ls(d), 1e-9);
            EXPECT_TRUE(Omogucen(d, D::kBeton));
            EXPECT_FALSE(Omogucen(d, D::kN));
            Klik(d, D::kLsN);
            EXPECT_TRUE(Omogucen(d, D::kN));
            EXPECT_TRUE(Omogucen(d, D::kLs));
            EXPECT_FALSE(Omogucen(d, D::kBeton));
            Kucaj(d, D::kN, L"40", D::kLs);
            EXPECT_NEAR(0.48, Ls(d), 1e-9);
            Kucaj(d, D::kLs, L"50", D::kN);
            EXPECT_NEAR(0.50, Ls(d), 1e-9);
            EXPECT_EQ(0, d.m_editN.GetValue());
            EXPECT_NEAR(50, d.m_podaci.m_dDuzinaPreklopa, 1e-9);
            Ok(d);
        });
    EXPECT_NEAR(50, m_P.m_dDuzinaPreklopa, 1e-9);
}

// The lengths are shown and typed in the drawing's length unit, not in the unit of its coordinates.
TEST_F(DlgNastavljanjeArmatureTest, LengthsInTheDrawingsLengthUnit)
{
    const struct
    {
        int jedinica;
        const wchar_t* ls;
        const wchar_t* linija;
    } slucajevi[] = {
        {eLength_cm, L"50", L"Duzina = 2996 cm  [ls,ef = 73 cm]"},
        {eLength_mm, L"500", L"Duzina = 29960 mm  [ls,ef = 730 mm]"},
        {eLength_m, L"0.5", L"Duzina = 29.96 m  [ls,ef = 0.73 m]"},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.jedinica);
        {
            CBaseManager mgr;
            CDokument* dok = CDokument::getW(mgr);
            ASSERT_TRUE(dok);
            dok->SetJedinicaDuzineZaAcu(s.jedinica);
            mgr.closeobj(dok);
        }
        Pokreni(
            [&](D& d)
            {
                EXPECT_EQ(s.linija, Tekst(d, D::kLinijaDuzine));
                Klik(d, D::kLsN);
                Kucaj(d, D::kLs, s.ls, D::kN);
                EXPECT_NEAR(0.50, Ls(d), 1e-9);
                Otkazi(d);
            });
    }
}

// Without a stock length in the cutting-plan data the message shows and the module's last
// stock length divides; a typed stock length is the last one for the next opening, and a stock
// length of 0 leaves OK disabled.
TEST_F(DlgNastavljanjeArmatureTest, StockLength)
{
    Nabavna(0);
    Pokreni(
        [&](D& d)
        {
            EXPECT_TRUE(Vidljiv(d, D::kPoruka));
            EXPECT_EQ(L"Za ovu vrstu armature u bazi nije odredjena nabavna duzina", Tekst(d, D::kPoruka));
            EXPECT_NEAR(10.0, d.m_editNabavna.GetValue(), 1e-9);
            Ok(d);
        });
    EXPECT_EQ((std::vector<double>{215, 1000, 1000, 1000}), Delovi(m_P));

    Pokreni(
        [&](D& d)
        {
            Kucaj(d, D::kNabavna, L"1200", D::kLs1);
            EXPECT_NEAR(12.0, d.m_podaci.m_dNabavnaDuzina, 1e-9);
            Otkazi(d);
        });
    EXPECT_NEAR(12.0, D::s_dPoslednjaNabavnaDuzina, 1e-9);
    Pokreni(
        [&](D& d)
        {
            EXPECT_NEAR(12.0, d.m_editNabavna.GetValue(), 1e-9);
            // Stock lengths that leave no room for a part between the laps.
            for (const wchar_t* L : {L"0", L"70"})
            {
                SCOPED_TRACE(testing::PrintToString(std::wstring(L)));
                Kucaj(d, D::kNabavna, L, D::kLs1);
                EXPECT_FALSE(Omogucen(d, IDOK));
                EXPECT_FALSE(d.Ispravno());
            }
            // OK does nothing then.
            PritisniOk(d);
            EXPECT_TRUE(::IsWindow(d.m_hWnd));
            Kucaj(d, D::kNabavna, L"1200", D::kLs1);
            EXPECT_TRUE(Omogucen(d, IDOK));
            Otkazi(d);
        });
}

// The end kinds at a splice: the hook and its side, the thread with its coupler kinds, the
// coupler, the free ends; a thread disables the lap and divides without it.
TEST_F(DlgNastavljanjeArmatureTest, SpliceEnds)
{
    // The hook button's icon, none for the coupler.
    struct Ikona : CButtonST
    {
        static HICON Od(CButtonST& b) { return b.*&Ikona::m_hIconIn; }
    };
    struct Slucaj
    {
        int kod, cek;
        int tipKuke, pokazivac;
        HICON* ikona;
    } const slucajevi[] = {
        {0, 0, 1, 0, &CButtonST::hIconKuka},
        {0, 1, 2, 0, &CButtonST::hIconKukaDole},
        {1, 0, 0, 1, &CButtonST::hIconPokazivac},
        {5, 0, 0, 9, &CButtonST::hIconKruzic},
        {7, 0, 4, 0, nullptr},
        {8, 0, 0, 0, &CButtonST::hIconSlobodan},
    };
    Pokreni(
        [&](D& d)
        {
            for (const Slucaj& c : slucajevi)
            {
                SCOPED_TRACE(c.kod);
                Izaberi(d, D::kKraj, c.kod);
                if (d.m_btnKuka.GetCheck() != c.cek && Omogucen(d, D::kKuka)) Klik(d, D::kKuka);
                EXPECT_EQ(c.kod, d.KodKraja());
                EXPECT_EQ(c.tipKuke, d.m_podaci.m_tipKukeNastavka);
                EXPECT_EQ(c.pokazivac, d.m_podaci.m_tipPokazivacaNastavka);
                EXPECT_EQ(c.kod != 6, Vidljiv(d, D::kKuka));
                EXPECT_EQ(c.kod == 6, Vidljiv(d, D::kSpojnica));
                EXPECT_EQ(c.ikona ? *c.ikona : nullptr, Ikona::Od(d.m_btnKuka));
            }
            // The thread's pointer follows the coupler kind of its button.
            const int pokazivaci[] = {0, 10, 11, 12};
            for (int k = 0; k < 4; k++)
            {
                d.m_nVrstaSpojnice = k;
                Izaberi(d, D::kKraj, 6);
                EXPECT_EQ(pokazivaci[k], d.m_podaci.m_tipPokazivacaNastavka) << k;
            }
            EXPECT_EQ(3, d.m_podaci.m_tipKukeNastavka);
            for (int id : {D::kLs1, D::kLs2, D::kLsN, D::kLs, D::kN, D::kBeton})
                EXPECT_FALSE(Omogucen(d, id)) << id;
            EXPECT_FALSE(Vidljiv(d, D::kLsNOznaka));
            EXPECT_TRUE(Vidljiv(d, D::kSpojnica));
            EXPECT_FALSE(Vidljiv(d, D::kKuka));
            // The lap stays as chosen while the division runs without it.
            EXPECT_NEAR(73, d.m_podaci.m_dDuzinaPreklopa, 1e-9);
            Ok(d);
        });
    EXPECT_EQ((std::vector<double>{596, 1200, 1200}), Delovi(m_P));
    EXPECT_EQ(3, m_P.m_tipKukeNastavka);
}

// The remembered end: the low byte is the code, a bit of 0xF000 the checked side; a code past
// 8 reads as 0. OK writes it, Cancel writes nothing and leaves the record.
TEST_F(DlgNastavljanjeArmatureTest, RememberedEndInTheRegistry)
{
    struct Slucaj
    {
        int zapamceno, kod, cek;
    } const slucajevi[] = {
        {0x8003, 3, 1}, {0x0008, 8, 0}, {0x1000, 0, 1}, {0x0009, 0, 0}, {0x00FF, 0, 0},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.zapamceno);
        Registar(c.zapamceno);
        const CPodaciZaDlgNastavljanjeArm pre = m_P;
        m_r = m_r2 = -7;
        EXPECT_EQ(0, Pokreni(
                         [&](D& d)
                         {
                             EXPECT_EQ(c.kod, d.KodKraja());
                             EXPECT_EQ(c.cek, d.m_btnKuka.GetCheck());
                             Izaberi(d, D::kKraj, 1);
                             Otkazi(d);
                         }));
        EXPECT_EQ(c.zapamceno, Registar());
        EXPECT_EQ(-7, m_r);
        EXPECT_EQ(0, m_P.m_geomDelova.GetSize());
        EXPECT_EQ(pre.m_tipKukeNastavka, m_P.m_tipKukeNastavka);
    }
    Registar(0);
    Pokreni(
        [&](D& d)
        {
            Izaberi(d, D::kKraj, 0);
            if (!d.m_btnKuka.GetCheck()) Klik(d, D::kKuka);
            EXPECT_EQ(1, d.m_btnKuka.GetCheck());
            Ok(d);
        });
    EXPECT_EQ(0x8000, Registar());
    EXPECT_EQ(2, m_P.m_tipKukeNastavka);
}

// OK stores the end code in the low byte and 0x8000 only for a checked 1241, in both the user's
// and the machine's copy.
TEST_F(DlgNastavljanjeArmatureTest, OkStoresTheEndAndTheSideInBothHives)
{
    const auto sacuvano = [](HKEY hive)
    {
        HKEY kljuc = nullptr;
        if (RegOpenKeyExW(hive, gstrProductKey + L"\\NastavArm", 0, KEY_READ, &kljuc) != ERROR_SUCCESS)
            return -1L;
        DWORD v = 0, tip = 0, velicina = sizeof v;
        const LONG s = RegQueryValueExW(kljuc, L"KukaUnutr", nullptr, &tip, (BYTE*)&v, &velicina);
        RegCloseKey(kljuc);
        return s == ERROR_SUCCESS && tip == REG_DWORD ? long(v) : -1L;
    };
    struct Slucaj
    {
        int kraj, cek;
        long zapis;
    } const slucajevi[] = {{0, 0, 0}, {1, 0, 1}, {8, 0, 8}, {0, 1, 0x8000}, {1, 1, 0x8001}};
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.kraj << " " << c.cek);
        Registar(0x00F0);
        Pokreni(
            [&](D& d)
            {
                Izaberi(d, D::kKraj, c.kraj);
                if (d.m_btnKuka.GetCheck() != c.cek) Klik(d, D::kKuka);
                ASSERT_EQ(c.cek, d.m_btnKuka.GetCheck());
                Ok(d);
            });
        EXPECT_EQ(c.zapis, sacuvano(HKEY_CURRENT_USER));
        EXPECT_EQ(c.zapis, sacuvano(HKEY_LOCAL_MACHINE));
    }
}

// "Postavi za default" with OK keeps the values for the next opening; without it only "Cela
// pozicija" is remembered. The box follows whether the values equal the defaults.
TEST_F(DlgNastavljanjeArmatureTest, Defaults)
{
    const CPodaciZaDlgNastavljanjeArm zapis = m_P;
    Pokreni(
        [&](D& d)
        {
            // The standard's 0.73 is not the remembered ls of 0.
            EXPECT_FALSE(d.IsDlgButtonChecked(D::kDefault));
            EXPECT_TRUE(d.IsDlgButtonChecked(D::kCelaPozicija));
            Klik(d, D::kLsN);
            Kucaj(d, D::kN, L"30", D::kLs1);
            Nacin(d, 4);
            Kucaj(d, D::kUmanjenje, L"5", D::kLs);
            Klik(d, D::kCelaPozicija);
            Ok(d);
        });
    EXPECT_EQ(0, gDefaultNastavljanjeArm.m_nNacinPreklopa);
    EXPECT_EQ(0, gDefaultNastavljanjeArm.m_eNacinNastavljanja);
    EXPECT_EQ(0, gDefaultNastavljanjeArm.m_bCelaPozicija);

    m_P = zapis;
    Pokreni(
        [&](D& d)
        {
            EXPECT_FALSE(d.IsDlgButtonChecked(D::kCelaPozicija));
            Klik(d, D::kLsN);
            Kucaj(d, D::kN, L"30", D::kLs);
            Nacin(d, 4);
            Kucaj(d, D::kUmanjenje, L"5", D::kLs);
            EXPECT_FALSE(d.IsDlgButtonChecked(D::kDefault));
            Klik(d, D::kDefault);
            EXPECT_TRUE(d.IsDlgButtonChecked(D::kDefault));
            // Unticking changes nothing: the values still equal the defaults.
            Klik(d, D::kDefault);
            EXPECT_TRUE(d.IsDlgButtonChecked(D::kDefault));
            Ok(d);
        });
    const CPodrazumevaniPodaciZaDlgNastavljanjeArm& g = gDefaultNastavljanjeArm;
    EXPECT_EQ(2, g.m_nNacinPreklopa);
    EXPECT_EQ(30, g.m_nN);
    EXPECT_EQ(1, g.m_bPrekoN);
    EXPECT_NEAR(0.36, g.m_dDuzinaPreklopa, 1e-9);
    EXPECT_EQ(4, g.m_eNacinNastavljanja);
    EXPECT_NEAR(0.05, g.m_dUmanjenjePreklopa, 1e-9);
    EXPECT_EQ(CString(L"C25/30"), g.m_strTipSidrenja);

    m_P = zapis;
    Pokreni(
        [&](D& d)
        {
            EXPECT_TRUE(d.IsDlgButtonChecked(D::kLsN));
            EXPECT_EQ(30, d.m_editN.GetValue());
            EXPECT_NEAR(0.36, Ls(d), 1e-9);
            EXPECT_EQ(4, d.m_podaci.m_eNacinNastavljanja);
            EXPECT_NEAR(0.05, d.m_editUmanjenje.GetValue(), 1e-9);
            EXPECT_NEAR(5, d.m_podaci.m_dUmanjenjePreklopa, 1e-9);
            EXPECT_TRUE(d.IsDlgButtonChecked(D::kDefault));
            Otkazi(d);
        });
}

// Mode 8 on a 1200 bar: a part length gives the count, a count the part length.
TEST_F(DlgNastavljanjeArmatureTest, EqualParts)
{
    m_P = Zapis(Poli({CTacka(0, 0, 0), CTacka(1200, 0, 0)}));
    Pokreni(
        [&](D& d)
        {
            Nacin(d, 8);
            EXPECT_TRUE(Omogucen(d, D::kBroj));
            EXPECT_TRUE(Omogucen(d, D::kDeo));
            EXPECT_FALSE(Omogucen(d, D::kNabavna));
            EXPECT_FALSE(Omogucen(d, D::kAuto));
            EXPECT_EQ(L"Duzina jednog dela =", Tekst(d, D::kDeoNaslov));
            EXPECT_EQ(L"Broj delova =", Tekst(d, D::kBrojNaslov));
            Kucaj(d, D::kDeo, L"500", D::kLs1);
            EXPECT_EQ(3, d.m_editBroj.GetValue());
            EXPECT_NEAR(4.4867, d.m_editDeo.GetValue(), 1e-4);
            Kucaj(d, D::kBroj, L"4", D::kLs1);
            EXPECT_NEAR(3.5475, d.m_editDeo.GetValue(), 1e-4);
            Ok(d);
        });
    EXPECT_EQ((std::vector<double>{354.75, 354.75, 354.75, 354.75}), Delovi(m_P));
}

// A stock length of 1.2 m leaves no room for two laps of 73 cm; an allowed reduction that makes
// room enables OK at once, one taken back disables it again.
TEST_F(DlgNastavljanjeArmatureTest, TheLapReductionDecidesWhetherAShortStockLengthDivides)
{
    Pokreni(
        [&](D& d)
        {
            Kucaj(d, D::kNabavna, L"120", D::kLs1);
            const struct
            {
                const wchar_t* umanjenje;
                bool ispravno;
            } koraci[] = {{L"5", false}, {L"20", true}, {L"40", true}, {L"0", false}, {L"20", true}};
            for (const auto& k : koraci)
            {
                SCOPED_TRACE(testing::PrintToString(std::wstring(k.umanjenje)));
                Kucaj(d, D::kUmanjenje, k.umanjenje, D::kLs1);
                EXPECT_EQ(k.ispravno, d.Ispravno());
                EXPECT_EQ(k.ispravno, Omogucen(d, IDOK));
            }
            Ok(d);
        });
    EXPECT_NEAR(20, m_P.m_dUmanjenjePreklopa, 1e-9);
    EXPECT_LT(0, m_P.m_geomDelova.GetSize());
}

// A U-bar whose legs leave no room for a lap in mode 0 disables OK; mode 4 divides it.
TEST_F(DlgNastavljanjeArmatureTest, InvalidDivisionDisablesOk)
{
    m_P = Zapis(Poli({CTacka(0, 200, 0), CTacka(0, 0, 0), CTacka(2000, 0, 0), CTacka(2000, 200, 0)}));
    Pokreni(
        [&](D& d)
        {
            EXPECT_EQ((std::vector<int>{0, 1, 3, 4}), Nacini(d));
            EXPECT_EQ(1, d.m_nRezultat);
            EXPECT_FALSE(Omogucen(d, IDOK));
            PritisniOk(d);
            EXPECT_TRUE(::IsWindow(d.m_hWnd));
            Nacin(d, 4);
            EXPECT_TRUE(Omogucen(d, IDOK));
            Otkazi(d);
        });
}

// A negative ls: dls goes to 0, Auto and the fractions are off.
TEST_F(DlgNastavljanjeArmatureTest, NegativeLap)
{
    Pokreni(
        [&](D& d)
        {
            EXPECT_TRUE(Omogucen(d, D::kAuto));
            Klik(d, D::kAuto);
            EXPECT_TRUE(Omogucen(d, D::kRazlomci));
            EXPECT_EQ(0, d.m_cmbRazlomci.GetCurSel());
            Kucaj(d, D::kUmanjenje, L"5", D::kLs1);
            Klik(d, D::kLsN);
            Kucaj(d, D::kLs, L"-5", D::kN);
            EXPECT_NEAR(0, d.m_podaci.m_dUmanjenjePreklopa, 1e-12);
            EXPECT_NEAR(0, d.m_editUmanjenje.GetValue(), 1e-12);
            EXPECT_TRUE(Omogucen(d, D::kUmanjenje));
            EXPECT_FALSE(Omogucen(d, D::kAuto));
            EXPECT_FALSE(Omogucen(d, D::kRazlomci));
            Otkazi(d);
        });
}

// The cutting-plan button does nothing without the module's dialog; with one it looks the
// stock length up again.
TEST_F(DlgNastavljanjeArmatureTest, CuttingPlanButton)
{
    Pokreni(
        [&](D& d)
        {
            Nabavna(8.0);
            Klik(d, D::kPlanSecenja);
            EXPECT_NEAR(12.0, d.m_podaci.m_dNabavnaDuzina, 1e-9);
            CPodaciZaDlgNastavljanjeArm::m_gfnPocniDlgPodaciPlanaSecenja = [] { return 2; };
            Klik(d, D::kPlanSecenja);
            EXPECT_NEAR(12.0, d.m_podaci.m_dNabavnaDuzina, 1e-9);
            CPodaciZaDlgNastavljanjeArm::m_gfnPocniDlgPodaciPlanaSecenja = [] { return 1; };
            Klik(d, D::kPlanSecenja);
            EXPECT_NEAR(8.0, d.m_podaci.m_dNabavnaDuzina, 1e-9);
            EXPECT_NEAR(8.0, d.m_editNabavna.GetValue(), 1e-9);
            Otkazi(d);
        });
}

// The modes that fit: a ring always opens in mode 8 with the short end list, and another mode
// brings the full list back with the code kept; a remembered staggered mode becomes plain on a
// single bar, and a series in plan offers the staggered modes.
TEST_F(DlgNastavljanjeArmatureTest, ModesThatFitTheBar)
{
    CGeometrijaSipke krug;
    ASSERT_TRUE(krug.SetKrug(CTacka(0, 0, 0), CTacka(100, 0, 0), 73, CVektor::zVektor));
    {
        CBaseManager mgr;
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjW(m_P.m_idPozicije));
        ASSERT_TRUE(p);
        p->SetGeometrijuSipke(krug);
        mgr.closeobj(p);
    }
    m_P.m_geomSipke = krug;
    Registar(2);
    Pokreni(
        [&](D& d)
        {
            EXPECT_EQ(8, d.m_podaci.m_eNacinNastavljanja);
            EXPECT_EQ((std::vector<int>{0, 1, 8}), Nacini(d));
            ASSERT_EQ(6, d.m_cmbKraj.GetCount());
            const int kodovi[] = {1, 2, 3, 4, 5, 8};
            for (int i = 0; i < 6; i++)
            {
                Izaberi(d, D::kKraj, i);
                EXPECT_EQ(kodovi[i], d.KodKraja()) << i;
            }
            Izaberi(d, D::kKraj, 2);
            Nacin(d, 0);
            EXPECT_EQ(9, d.m_cmbKraj.GetCount());
            EXPECT_EQ(3, d.KodKraja());
            EXPECT_EQ(3, d.m_cmbKraj.GetCurSel());
            Nacin(d, 8);
            EXPECT_EQ(6, d.m_cmbKraj.GetCount());
            EXPECT_EQ(3, d.KodKraja());
            Otkazi(d);
        });
}

TEST_F(DlgNastavljanjeArmatureTest, StaggeredModesOnlyInASeriesContext)
{
    gDefaultNastavljanjeArm.m_eNacinNastavljanja = 5;
    Pokreni(
        [&](D& d)
        {
            EXPECT_EQ(4, d.m_podaci.m_eNacinNastavljanja);
            EXPECT_EQ((std::vector<int>{0, 1, 3, 4, 8}), Nacini(d));
            Otkazi(d);
        });
    CPodaciZaDlgNastavljanjeArm P;
    P.m_idPozicije = Pozicija(Poli({CTacka(0, 0, 0), CTacka(2996, 0, 0)}), 8);
    P.m_idEntiteta = Serija(P.m_idPozicije, 2996, 100, 20);
    P.m_strCelik = L"B500B";
    P.m_strOblArm = L"12";
    P.m_geomSipke = CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(2996, 0, 0)}));
    P.m_dDuzinaSipke = 2996;
    m_P = P;
    Pokreni(
        [&](D& d)
        {
            EXPECT_EQ(5, d.m_podaci.m_eNacinNastavljanja);
            EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}), Nacini(d));
            Otkazi(d);
        });
}

// "Auto" moves the cuts by the fraction list only where the short part is too short.
TEST_F(DlgNastavljanjeArmatureTest, AutoFractions)
{
    struct Slucaj
    {
        double L;
        int autom;
        std::vector<double> delovi;
    } const slucajevi[] = {
        {2996, 0, {742, 1200, 1200}},
        {2996, 1, {742, 1200, 1200}},
        {2335, 0, {81, 1200, 1200}},
        {2335, 1, {400, 881, 1200}},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.L << " auto " << c.autom);
        m_P = Zapis(Poli({CTacka(0, 0, 0), CTacka(c.L, 0, 0)}));
        EXPECT_EQ(1, Pokreni(
                         [&](D& d)
                         {
                             EXPECT_EQ(0, d.m_cmbRazlomci.GetCurSel());
                             if (c.autom) Klik(d, D::kAuto);
                             EXPECT_EQ(c.autom != 0, Omogucen(d, D::kRazlomci));
                             Ok(d);
                         }));
        EXPECT_EQ(c.autom, m_P.m_bAuto);
        EXPECT_EQ(c.delovi, Delovi(m_P));
    }
}

// Under auto each entry of the fractions list becomes the record's fractions and divides anew.
TEST_F(DlgNastavljanjeArmatureTest, EachFractionsEntryDividesAnew)
{
    const std::vector<std::vector<int>> liste = {{4, 3}, {3, 2}, {4}, {3}, {2}, {1}};
    std::vector<std::vector<double>> podele;
    std::vector<double> uDijalogu;
    for (int i = 0; i < (int)liste.size(); i++)
    {
        SCOPED_TRACE(i);
        m_P = Zapis(Poli({CTacka(0, 0, 0), CTacka(2335, 0, 0)}));
        EXPECT_EQ(1, Pokreni(
                         [&](D& d)
                         {
                             Klik(d, D::kAuto);
                             Izaberi(d, D::kRazlomci, i);
                             EXPECT_EQ(i, d.m_cmbRazlomci.GetCurSel());
                             // At once, for the preview.
                             uDijalogu = Delovi(d.m_podaci);
                             Ok(d);
                         }));
        EXPECT_EQ(uDijalogu, Delovi(m_P));
        std::vector<int> r;
        for (int k = 0; k < m_P.m_razlomci.GetSize(); k++)
            r.push_back(m_P.m_razlomci[k]);
        EXPECT_EQ(liste[i], r);
        podele.push_back(Delovi(m_P));
    }
    EXPECT_EQ((std::vector<double>{400, 881, 1200}), podele[0]);
    EXPECT_NE(podele[0], podele[1]);
    EXPECT_NE(podele[4], podele[5]);
}

// Mode 8 over a position with a hook, thread or coupler at both ends keeps those ends: the end
// list and its side are locked; threads and couplers leave no lap to choose.
TEST_F(DlgNastavljanjeArmatureTest, EqualPartsKeepTheEndsOfThePosition)
{
    struct Slucaj
    {
        int k1, k2;
        bool kraj, preklop;
    } const slucajevi[] = {
        {etkKuka, etkKuka, false, true},        {etkKukaObrnuta, etkKuka, false, true},
        {etkNavoj, etkNavoj, false, false},     {etkSpojnica, etkSpojnica, false, false},
        {etkSlobodan, etkSlobodan, true, true},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.k1 << " " << c.k2);
        m_P = Zapis(Poli({CTacka(0, 0, 0), CTacka(1200, 0, 0)}));
        m_P.m_tipKukePocetka = c.k1;
        m_P.m_tipKukeKraja = c.k2;
        Pokreni(
            [&](D& d)
            {
                EXPECT_TRUE(Omogucen(d, D::kKraj));
                Nacin(d, 8);
                EXPECT_EQ(c.kraj, Omogucen(d, D::kKraj));
                if (!c.kraj)
                {
                    EXPECT_FALSE(Omogucen(d, D::kKuka));
                }
                EXPECT_EQ(c.preklop, Omogucen(d, D::kUmanjenje));
                EXPECT_EQ(c.preklop, Omogucen(d, D::kDeo));
                for (int id : {D::kLs1, D::kLs2, D::kLsN})
                    EXPECT_EQ(c.preklop, Omogucen(d, id)) << id;
                EXPECT_EQ(c.preklop, Vidljiv(d, D::kLsNOznaka));
                EXPECT_EQ(c.preklop, Omogucen(d, D::kBeton));
                EXPECT_FALSE(Omogucen(d, D::kAuto));
                EXPECT_TRUE(Omogucen(d, D::kBroj));
                Otkazi(d);
            });
    }
    // A thread or a coupler at one end only: no equal parts.
    for (int k2 : {etkSlobodan, etkNavoj})
    {
        m_P = Zapis(Poli({CTacka(0, 0, 0), CTacka(1200, 0, 0)}));
        m_P.m_tipKukePocetka = k2 == etkNavoj ? etkSpojnica : etkNavoj;
        m_P.m_tipKukeKraja = k2;
        Pokreni(
            [&](D& d)
            {
                const std::vector<int> n = Nacini(d);
                EXPECT_FALSE(n.empty());
                EXPECT_EQ(n.end(), std::find(n.begin(), n.end(), 8)) << k2;
                Otkazi(d);
            });
    }
}

// Another concrete class gives the standard's lap of that class; back on C25/30 it is 73 cm again.
// A record without grade and item opens on the grade nearest to 400000 and its item nearest to
// 0.01.
TEST_F(DlgNastavljanjeArmatureTest, TheConcreteClassAndTheGradeOfTheLap)
{
    double drugi = 0;
    EXPECT_EQ(1, Pokreni(
                     [&](D& d)
                     {
                         EXPECT_NEAR(0.73, Ls(d), 1e-9);
                         const int c25 = d.m_cmbBeton.GetCurSel();
                         ASSERT_GT(c25, 0);
                         Izaberi(d, D::kBeton, 0);
                         drugi = Ls(d);
                         EXPECT_GT(drugi, 0);
                         EXPECT_NE(0.73, drugi);
                         EXPECT_NEAR(drugi * 100, d.m_podaci.m_dDuzinaPreklopa, 1e-9);
                         Izaberi(d, D::kBeton, c25);
                         EXPECT_NEAR(0.73, Ls(d), 1e-9);
                         Izaberi(d, D::kBeton, 0);
                         Ok(d);
                     }));
    EXPECT_NEAR(drugi * 100, m_P.m_dDuzinaPreklopa, 1e-9);

    m_P.m_strCelik.Empty();
    m_P.m_strOblArm.Empty();
    Pokreni(
        [&](D& d)
        {
            EXPECT_EQ(L"POZ:7, n=3, \u00d8 10  [RA400/500]", Tekst(d, D::kNaslov));
            Otkazi(d);
        });
}

// OK takes what is typed even when the focus never left the edit.
TEST_F(DlgNastavljanjeArmatureTest, OkTakesTheTypedValues)
{
    Pokreni(
        [&](D& d)
        {
            Klik(d, D::kLsN);
            ui::test::Focus(vozacdijaloga::Item(d, D::kLs));
            ui::test::ReplaceText(vozacdijaloga::Item(d, D::kLs), L"100");
            ui::test::Focus(vozacdijaloga::Item(d, D::kNabavna));
            ui::test::ReplaceText(vozacdijaloga::Item(d, D::kNabavna), L"1000");
            PritisniOk(d);
        });
    EXPECT_NEAR(100, m_P.m_dDuzinaPreklopa, 1e-9);
    EXPECT_NEAR(10, m_P.m_dNabavnaDuzina, 1e-9);
    // 2996 + 3 laps of 100 in stock lengths of 1000.
    EXPECT_EQ((std::vector<double>{296, 1000, 1000, 1000}), Delovi(m_P));
}

// The label "ls = n x Ø" selects the n-diameter choice as its radio does and takes the focus to
// it; the lap stays until n is typed.
TEST_F(DlgNastavljanjeArmatureTest, TheLabelOfTheNChoiceSelectsIt)
{
    Pokreni(
        [&](D& d)
        {
            ASSERT_TRUE(d.IsDlgButtonChecked(D::kLs1));
            Klik(d, D::kLsNOznaka);
            EXPECT_TRUE(d.IsDlgButtonChecked(D::kLsN));
            EXPECT_FALSE(d.IsDlgButtonChecked(D::kLs1));
            EXPECT_TRUE(Omogucen(d, D::kN));
            EXPECT_TRUE(Omogucen(d, D::kLs));
            EXPECT_FALSE(Omogucen(d, D::kBeton));
            EXPECT_EQ(d.GetDlgItem(D::kLsN)->m_hWnd, ::GetFocus());
            EXPECT_NEAR(0.73, Ls(d), 1e-9);
            Kucaj(d, D::kN, L"40", D::kLs);
            EXPECT_NEAR(0.48, Ls(d), 1e-9);
            Ok(d);
        });
    EXPECT_NEAR(48, m_P.m_dDuzinaPreklopa, 1e-9);
}

// Over a bar whose position also lies in a series, "Cela pozicija" decides whether the staggered
// modes are offered: unticked, a staggered mode becomes plain and the division loses its second
// variant; ticked again, they are offered and the plain mode stays.
TEST_F(DlgNastavljanjeArmatureTest, WholePositionDecidesTheStaggeredModes)
{
    Serija(m_P.m_idPozicije, 2996, 100, 20);
    gDefaultNastavljanjeArm.m_eNacinNastavljanja = 2;
    const std::vector<int> sviNacini{0, 1, 2, 3, 4, 5, 6, 7, 8}, obicni{0, 1, 3, 4, 8};
    Pokreni(
        [&](D& d)
        {
            ASSERT_TRUE(d.IsDlgButtonChecked(D::kCelaPozicija));
            EXPECT_EQ(2, d.m_podaci.m_eNacinNastavljanja);
            EXPECT_EQ(sviNacini, Nacini(d));
            EXPECT_EQ(0, d.m_nRezultat2);
            Klik(d, D::kCelaPozicija);
            EXPECT_EQ(0, d.m_podaci.m_bCelaPozicija);
            EXPECT_EQ(0, d.m_podaci.m_eNacinNastavljanja);
            EXPECT_EQ(obicni, Nacini(d));
            EXPECT_EQ(2, d.m_nRezultat2);
            EXPECT_TRUE(Omogucen(d, IDOK));
            Klik(d, D::kCelaPozicija);
            EXPECT_EQ(1, d.m_podaci.m_bCelaPozicija);
            EXPECT_EQ(0, d.m_podaci.m_eNacinNastavljanja);
            EXPECT_EQ(sviNacini, Nacini(d));
            Ok(d);
        });
    EXPECT_EQ(0, m_P.m_eNacinNastavljanja);
    EXPECT_EQ(0, m_P.m_geomDelova2.GetSize());
}
// The preview's view after a change of mode: zoomed on the new division as if the dialog had
// opened in that mode.
struct PregledUvid : CEditWithCmndGCNastavljanjeArmature
{
    static std::vector<double> Prozor(CEditWithCmndGCNastavljanjeArmature& p)
    {
        const CGabarit2d g = (p.*static_cast<CCmndGfxContext* (CEditWithCmndGC::*)()>(&PregledUvid::GetGC))()
                                 ->GetWorldWindow();
        return {g.GetMinTeme().GetX(), g.GetMinTeme().GetY(), g.GetMaxTeme().GetX(), g.GetMaxTeme().GetY()};
    }
};

TEST_F(DlgNastavljanjeArmatureTest, AChangedModeIsZoomedAsItOpens)
{
    m_P.m_idEntiteta = Serija(m_P.m_idPozicije, 2996, 100, 20);
    std::vector<double> otvoren[2];
    for (int nacin : {0, 5})
    {
        gDefaultNastavljanjeArm.m_eNacinNastavljanja = nacin;
        Pokreni(
            [&](D& d)
            {
                ui::test::Pump();
                otvoren[nacin ? 1 : 0] = PregledUvid::Prozor(d.m_pregled);
                Otkazi(d);
            });
    }
    ASSERT_NE(otvoren[0], otvoren[1]);
    gDefaultNastavljanjeArm.m_eNacinNastavljanja = 0;
    Pokreni(
        [&](D& d)
        {
            ui::test::Pump();
            for (int k : {1, 0})
            {
                SCOPED_TRACE(k);
                Nacin(d, k ? 5 : 0);
                ui::test::Pump();
                const std::vector<double> z = PregledUvid::Prozor(d.m_pregled);
                ASSERT_EQ(4u, z.size());
                for (size_t i = 0; i < z.size(); i++)
                    EXPECT_NEAR(otvoren[k][i], z[i], 1e-6) << i;
            }
            Otkazi(d);
        });
}

// What the record holds for the commands after the dialog: the mode, laps, stock, ends and each
// part's length, its first and last point in the position's frame, end kinds and first segment.
std::string Opis(const CPodaciZaDlgNastavljanjeArm& P)
{
    char b[256];
    std::snprintf(b, sizeof b,
                  "record mode=%d parts=%d part=%.6g lap=%.6g reduction=%.6g whole=%d auto=%d stock=%.6g "
                  "end=%d pointer=%d reserve=%d/%.6g\n",
                  P.m_eNacinNastavljanja, P.m_nBrojDelova, P.m_dDuzinaDela, P.m_dDuzinaPreklopa,
                  P.m_dUmanjenjePreklopa, P.m_bCelaPozicija, P.m_bAuto, P.m_dNabavnaDuzina,
                  P.m_tipKukeNastavka, P.m_tipPokazivacaNastavka, P.m_nRezerva, P.m_dRezerva);
    std::string r = b;
    r += "fractions";
    for (int i = 0; i < P.m_razlomci.GetSize(); i++)
        r += " " + std::to_string(P.m_razlomci[i]);
    r += "\n";
    const auto delovi = [&](const char* ime, const OCArray<CGeometrijaSipke>& g, const OCArray<CTransform>& t,
                            const OCArray<ETipKuke>& k1, const OCArray<ETipKuke>& k2, const CArray<int>& prvi)
    {
        for (int i = 0; i < g.GetSize(); i++)
        {
            const CPoliLinija3d& poli = g[i].GetPoliLinija3d();
            // A part of a circle bar has no polyline: its ends are left at the origin.
            CTacka a, z;
            if (poli.BrojCvorova() > 0) a = poli.GetCvor(0), z = poli.GetCvor(poli.BrojCvorova() - 1);
            if (i < t.GetSize()) a.Transformisi(t[i]), z.Transformisi(t[i]);
            std::snprintf(b, sizeof b,
                          "%s %d length=%.6g from %.6g,%.6g,%.6g to %.6g,%.6g,%.6g ends=%d/%d first=%d\n",
                          ime, i, g[i].Duzina(), a.GetX(), a.GetY(), a.GetZ(), z.GetX(), z.GetY(), z.GetZ(),
                          i < k1.GetSize() ? (int)k1[i] : -1, i < k2.GetSize() ? (int)k2[i] : -1,
                          i < prvi.GetSize() ? prvi[i] : -1);
            r += b;
        }
    };
    delovi("part", P.m_geomDelova, P.m_trDelova, P.m_kukePocetka, P.m_kukeKraja, P.m_prviSegmentDelova);
    r += "arrays " + std::to_string(P.m_geomDelova.GetSize()) + "/" + std::to_string(P.m_trDelova.GetSize()) +
         "/" + std::to_string(P.m_kukePocetka.GetSize()) + "/" + std::to_string(P.m_kukeKraja.GetSize()) +
         "/" + std::to_string(P.m_prviSegmentDelova.GetSize()) + " second " +
         std::to_string(P.m_geomDelova2.GetSize()) + "/" + std::to_string(P.m_trDelova2.GetSize()) + "/" +
         std::to_string(P.m_kukePocetka2.GetSize()) + "/" + std::to_string(P.m_kukeKraja2.GetSize()) + "/" +
         std::to_string(P.m_prviSegmentDelova2.GetSize()) + "\n";
    delovi("second", P.m_geomDelova2, P.m_trDelova2, P.m_kukePocetka2, P.m_kukeKraja2,
           P.m_prviSegmentDelova2);
    return r;
}

// The dialog's own state beside its record: the results of the last division, ls, the modes
// offered and the end code.
std::string Opis(const D& d)
{
    char b[200];
    std::snprintf(b, sizeof b, "dialog results=%d/%d error=%d ls=%.6g valid=%d end code=%d modes",
                  d.m_nRezultat, d.m_nRezultat2, d.m_nGreska, d.m_dLs, d.Ispravno() ? 1 : 0, d.KodKraja());
    std::string r = b;
    for (int i = 0; i < d.m_spisakNacina.GetSize(); i++)
        r += " " + std::to_string((int)d.m_spisakNacina[i]);
    r += "\nlaps";
    for (int i = 0; i < d.m_preklopi.GetSize(); i++)
        std::snprintf(b, sizeof b, " %.6g", d.m_preklopi[i]), r += b;
    r += " /";
    for (int i = 0; i < d.m_preklopi2.GetSize(); i++)
        std::snprintf(b, sizeof b, " %.6g", d.m_preklopi2[i]), r += b;
    wchar_t naslov[128] = {};
    ::GetWindowTextW(d.m_hWnd, naslov, 128);
    RECT w{};
    ::GetWindowRect(d.m_hWnd, &w);
    return r + "\nwindow \"" + uzorak::Utf8(naslov) + "\" " + std::to_string(w.right - w.left) + "x" +
           std::to_string(w.bottom - w.top) + " style " +
           std::to_string((GetWindowLongW(d.m_hWnd, GWL_STYLE) & (WS_CAPTION | WS_SYSMENU | DS_MODALFRAME)) !=
                          0) +
           "\n" + Opis(d.m_podaci);
}

// The dialog worked control by control from the starting record, then OK over what the steps
// left (Cancel when they left no valid division), in one record with what OK handed on.
class DlgNastavljanjeStanjeTest : public DlgNastavljanjeArmatureTest
{
protected:
    std::string SvakaKontrola(const std::vector<int>& preskoci = {}, const std::function<void(D&)>& pre = {})
    {
        std::string zapis;
        const int r = Pokreni(
            [&](D& d)
            {
                stanje::SOpcije o;
                o.dugmad = {D::kPlanSecenja};
                o.unosi = {L"0", L"4", L"1250.5", L"-3"};
                o.preskoci = preskoci;
                if (pre) pre(d), ui::test::Pump();
                o.dodatno = [&] { return Opis(d); };
                zapis = stanje::Isprobaj(d.m_hWnd, o);
                // A stock length left invalid is typed again, so that OK divides.
                if (!d.Ispravno() && Omogucen(d, D::kNabavna))
                {
                    const auto pre = stanje::Stanje(d.m_hWnd, o);
                    ui::test::ReplaceText(d.GetDlgItem(D::kNabavna)->m_hWnd, L"1200");
                    ui::test::Focus(d.GetDlgItem(D::kUmanjenje)->m_hWnd);
                    ui::test::Pump();
                    zapis += "== type 1078 \"1200\"\n" + stanje::Promene(pre, stanje::Stanje(d.m_hWnd, o));
                }
                Klik(d, IDOK);
                zapis += d.IsEnded() ? "== ok\n" : "== ok refused, cancel\n";
                if (!d.IsEnded()) Klik(d, IDCANCEL);
            });
        return zapis + "returned " + std::to_string(r) + " results " + std::to_string(m_r) + "/" +
               std::to_string(m_r2) + "\n" + Opis(m_P);
    }
};

// A single straight bar of three of position 7.
TEST_F(DlgNastavljanjeStanjeTest, EveryControlOverAStraightBar)
{
    uzorak::Proveri("command/splicing/tests/uzorci/NastavljanjePrava.txt", SvakaKontrola());
}

// A series of the position: the staggered modes offered and the whole position.
TEST_F(DlgNastavljanjeStanjeTest, EveryControlOverASeries)
{
    CPodaciZaDlgNastavljanjeArm P;
    P.m_idPozicije = Pozicija(Poli({CTacka(0, 0, 0), CTacka(2996, 0, 0)}), 8);
    P.m_idEntiteta = Serija(P.m_idPozicije, 2996, 100, 20);
    P.m_strCelik = L"B500B";
    P.m_strOblArm = L"12";
    P.m_geomSipke = CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(2996, 0, 0)}));
    P.m_dDuzinaSipke = 2996;
    m_P = P;
    gDefaultNastavljanjeArm.m_eNacinNastavljanja = 5;
    uzorak::Proveri("command/splicing/tests/uzorci/NastavljanjeSerija.txt", SvakaKontrola());
}

// A circle bar: only the modes that fit it, equal parts first, and the short list of ends.
TEST_F(DlgNastavljanjeStanjeTest, EveryControlOverACircle)
{
    CGeometrijaSipke krug;
    ASSERT_TRUE(krug.SetKrug(CTacka(0, 0, 0), CTacka(100, 0, 0), 73, CVektor::zVektor));
    {
        CBaseManager mgr;
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjW(m_P.m_idPozicije));
        ASSERT_TRUE(p);
        p->SetGeometrijuSipke(krug);
        mgr.closeobj(p);
    }
    m_P.m_geomSipke = krug;
    Registar(2);
    uzorak::Proveri("command/splicing/tests/uzorci/NastavljanjeKrug.txt", SvakaKontrola());
}

// A bent bar (L of 1800 and 900) with hooks at both ends, its lap by n x diameter remembered;
// the mode left as it opens, so that the stock length and the reduction are worked too.
TEST_F(DlgNastavljanjeStanjeTest, EveryControlOverABentBarWithHooks)
{
    m_P = Zapis(Poli({CTacka(0, 0, 0), CTacka(1800, 0, 0), CTacka(1800, 900, 0)}));
    {
        CBaseManager mgr;
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjW(m_P.m_idPozicije));
        ASSERT_TRUE(p);
        p->SetTipKuke(1, etkKuka);
        p->SetTipKuke(2, etkKuka);
        mgr.closeobj(p);
    }
    m_P.m_tipKukePocetka = etkKuka;
    m_P.m_tipKukeKraja = etkKuka;
    gDefaultNastavljanjeArm.m_nNacinPreklopa = 2;
    gDefaultNastavljanjeArm.m_nN = 50;
    gDefaultNastavljanjeArm.m_bPrekoN = 1;
    uzorak::Proveri("command/splicing/tests/uzorci/NastavljanjeSavijena.txt", SvakaKontrola({D::kNacin}));
}
// Equal parts: three of them typed first, kept while the lap is typed.
TEST_F(DlgNastavljanjeStanjeTest, EveryControlInEqualParts)
{
    gDefaultNastavljanjeArm.m_eNacinNastavljanja = 8;
    const auto triDela = [](D& d)
    {
        ui::test::ReplaceText(d.GetDlgItem(D::kBroj)->m_hWnd, L"3");
        ui::test::Focus(d.GetDlgItem(D::kUmanjenje)->m_hWnd);
    };
    uzorak::Proveri("command/splicing/tests/uzorci/NastavljanjeJednakiDelovi.txt",
                    SvakaKontrola({}, triDela));
}

// Threads or couplers at both ends: equal parts leave no lap.
TEST_F(DlgNastavljanjeStanjeTest, EveryControlOverABarWithThreadsOrCouplers)
{
    const struct
    {
        ETipKuke kraj;
        const char* zapis;
    } slucajevi[] = {{etkNavoj, "NastavljanjeNavoji"}, {etkSpojnica, "NastavljanjeSpojnice"}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.zapis);
        m_P = Zapis(Poli({CTacka(0, 0, 0), CTacka(2996, 0, 0)}));
        {
            CBaseManager mgr;
            auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjW(m_P.m_idPozicije));
            ASSERT_TRUE(p);
            p->SetTipKuke(1, c.kraj);
            p->SetTipKuke(2, c.kraj);
            mgr.closeobj(p);
        }
        m_P.m_tipKukePocetka = c.kraj;
        m_P.m_tipKukeKraja = c.kraj;
        uzorak::Proveri(std::string("command/splicing/tests/uzorci/") + c.zapis + ".txt", SvakaKontrola());
    }
}
} // namespace DlgNastavljanjeArmatureTests
