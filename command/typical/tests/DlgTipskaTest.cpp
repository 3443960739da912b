#include "command/typical/DlgTipska.h"

#include "coresvc/RegUtility.h"
#include "entitystore/BazaKomentara.h"
#include "entitystore/BazaTipskihObjekata.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/bars/SavijacGeometrijeSipke.h"
#include "settings/ConfigList.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/Funkcionalnost.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "testkit/DokumentFixture.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

namespace DlgTipskaTests
{
// OK as its button sends it.
void Potvrdi(CDialog& d)
{
    ::SendMessageW(d.m_hWnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)d.GetDlgItem(IDOK)->m_hWnd);
}

std::vector<int> Od(int a, int b)
{
    std::vector<int> v(b - a + 1);
    std::iota(v.begin(), v.end(), a);
    return v;
}

std::vector<int> Spoji(std::vector<int> a, std::vector<int> const& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(DlgTipskaSpisak, SlobodniBrojeviKratkogIPunogSpiska)
{
    struct Slucaj
    {
        const char* opis;
        std::vector<int> zauzeti;
        int sopstveni, kratak;
        std::vector<int> brojevi;
        bool jos;
        int izabran;
    } slucajevi[] = {
        {"empty formwork", {}, 0, 1, Od(1, 101), true, 0},
        {"1, 2 and 5 taken", {1, 2, 5}, 0, 1, Spoji({3, 4}, Od(6, 106)), true, 2},
        {"9999 taken", {9999}, 0, 1, Od(1, 9998), false, 0},
        {"the last 101 reach 9999", {9898}, 0, 1, Spoji(Od(1, 9897), Od(9899, 9999)), true, 9897},
        {"near the end, never past 9999", {9950}, 0, 1, Spoji(Od(1, 9949), Od(9951, 9999)), true, 9949},
        {"every number taken", Od(1, 9999), 0, 1, {}, false, -1},
        {"own 7 not in the short list", {3}, 7, 1, Spoji({1, 2}, Spoji(Od(4, 6), Od(8, 108))), true, 5},
        {"own 7 in the full list, selected", {3}, 7, 0, Spoji({1, 2}, Od(4, 9999)), false, 5},
        {"full list: first above the highest taken", {1, 2, 5}, 0, 0, Spoji({3, 4}, Od(6, 9999)), false, 2},
        {"full list of a full formwork", Od(1, 9999), 0, 0, {}, false, -1},
        {"numbers outside 1 to 9999 ignored", {0, -4, 10000}, 0, 1, Od(1, 101), true, 0},
    };
    for (const Slucaj& s : slucajevi)
    {
        const SSpisakPozicija r = CDlgTipska::SpisakSlobodnihPozicija(s.zauzeti, s.sopstveni, s.kratak);
        EXPECT_EQ(s.brojevi, r.brojevi) << s.opis;
        EXPECT_EQ(s.jos, r.jos) << s.opis;
        EXPECT_EQ(s.izabran, r.izabran) << s.opis;
    }
}

TEST(DlgTipskaSpisak, BrojIzUnosa)
{
    EXPECT_EQ(17, CDlgTipska::BrojIzUnosa(L"    17"));
    EXPECT_EQ(9999, CDlgTipska::BrojIzUnosa(L"9999"));
    EXPECT_EQ(0, CDlgTipska::BrojIzUnosa(L"Jos..."));
    EXPECT_EQ(0, CDlgTipska::BrojIzUnosa(L""));
}

TEST(DlgTipskaKrajevi, IzboriKukeIPokazivaca)
{
    struct Slucaj
    {
        int odabir, obrnuto, spojnica, kuka, pokazivac;
    } slucajevi[] = {
        {0, 0, 0, etkKuka, 0},     {0, 1, 0, etkKukaObrnuta, 0},
        {1, 0, 0, 0, 1},           {1, 1, 0, 0, 2},
        {2, 0, 0, 0, 5},           {2, 1, 0, 0, 6},
        {3, 0, 0, 0, 3},           {3, 1, 0, 0, 4},
        {4, 0, 0, 0, 7},           {4, 1, 0, 0, 8},
        {5, 0, 0, 0, 9},           {6, 0, 0, etkNavoj, 0},
        {6, 0, 1, etkNavoj, 10},   {6, 0, 3, etkNavoj, 12},
        {7, 0, 0, etkSpojnica, 0}, {8, 1, 0, 0, 0},
        {-1, 0, 0, 0, 0},          {9, 0, 0, 0, 0},
    };
    for (const Slucaj& s : slucajevi)
    {
        EXPECT_EQ(s.kuka, APozicijaSipke::DajVrstuKukeOdOdabira(s.odabir, s.obrnuto, s.spojnica)) << s.odabir;
        EXPECT_EQ(s.pokazivac, ASipka::DajVrstuPokazivacaOdOdabira(s.odabir, s.spojnica, s.obrnuto))
            << s.odabir;
        EXPECT_EQ(s.odabir >= 0 && s.odabir <= 4,
                  APozicijaSipke::ImaLiObrnutoSmislaZaVrstuKukePok(s.odabir) == 1);
        // The inverse gives the choice back for every choice but the coupled thread.
        if (s.odabir < 0 || s.odabir > 8 || (s.odabir == 6 && s.spojnica)) continue;
        int odabir = -1, obrnuto = -1;
        APozicijaSipke::DajOdabirOdVrsteKukeIPokazivaca(s.kuka, s.pokazivac, odabir, obrnuto);
        EXPECT_EQ(s.odabir, odabir) << s.odabir << " " << s.obrnuto;
        EXPECT_EQ(s.obrnuto && s.odabir <= 4, obrnuto == 1) << s.odabir << " " << s.obrnuto;
    }
    int odabir = -1, obrnuto = -1;
    APozicijaSipke::DajOdabirOdVrsteKukeIPokazivaca(etkSlobodan, 10, odabir, obrnuto);
    EXPECT_EQ(8, odabir);
}

TEST(DlgTipskaKrajevi, ObrniKrajeveMenjaSamoParove)
{
    const int kuke[][2] = {{0, 0}, {1, 2}, {2, 1}, {3, 3}, {4, 4}};
    const int pokazivaci[][2] = {{0, 0}, {1, 2}, {2, 1}, {3, 4}, {4, 3},   {5, 6},
                                 {6, 5}, {7, 8}, {8, 7}, {9, 9}, {10, 10}, {12, 12}};
    for (const auto& k : kuke)
        for (const auto& p : pokazivaci)
        {
            STipskaTrBuffer b;
            b.m_eTipKuke1 = b.m_eTipKuke2 = (ETipKuke)k[0];
            b.m_eTipPokazivaca1 = b.m_eTipPokazivaca2 = (ETipPokazivaca)p[0];
            b.ObrniKrajeve();
            EXPECT_EQ(k[1], b.m_eTipKuke1);
            EXPECT_EQ(k[1], b.m_eTipKuke2);
            EXPECT_EQ(p[1], b.m_eTipPokazivaca1);
            EXPECT_EQ(p[1], b.m_eTipPokazivaca2);
        }
    // A record never confirmed reads as nothing chosen.
    const STipskaTrBuffer prazan;
    EXPECT_EQ(0, prazan.m_nBrojPozicije);
    EXPECT_EQ(0, prazan.m_nKolicina);
    EXPECT_EQ(etkSlobodan, prazan.m_eTipKuke1);
    EXPECT_EQ(tpBezSimbola, prazan.m_eTipPokazivaca2);
    EXPECT_EQ(0, prazan.m_bSpecifikacija);
}

CTipskiLinEnt Oblik(const wchar_t* ime, std::vector<CTacka2d> const& tacke, int uzengija = 0,
                    int specijalna = 0)
{
    CPoliLinija2d poli;
    for (size_t i = 1; i < tacke.size(); ++i)
        poli.DodajSegment(CDuz2d(tacke[i - 1], tacke[i]), CToler::gDefltTol, false);
    OCArray<CPoliLinija2d> polies;
    polies.Add(poli);
    CTipskiLinEnt t;
    t.Init(polies, 1, CToler::gDefltTol);
    t.SetIme(ime);
    t.SetUzengija(uzengija);
    t.SetSpecijalna(specijalna);
    return t;
}

TEST(DlgTipskaFilter, SipkeUzengijeSpecijalneSve)
{
    // Bar, stirrup, special bar, special stirrup.
    const CTipskiLinEnt oblici[] = {Oblik(L"s", {{0, 0}, {100, 0}}), Oblik(L"u", {{0, 0}, {100, 0}}, 1),
                                    Oblik(L"ss", {{0, 0}, {100, 0}}, 0, 1),
                                    Oblik(L"su", {{0, 0}, {100, 0}}, 1, 1)};
    const bool zadrzava[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 1}, {1, 1, 1, 1}};
    for (int f = 0; f < 4; ++f)
        for (int o = 0; o < 4; ++o)
            EXPECT_EQ(zadrzava[f][o], CDlgTipska::FilterZadrzava(f, oblici[o])) << f << " " << o;
    EXPECT_FALSE(CDlgTipska::FilterZadrzava(4, oblici[0]));
    EXPECT_EQ(0x4CB122u, CDlgTipska::BojaOblika(oblici[2]));
    EXPECT_EQ(0x4CB122u, CDlgTipska::BojaOblika(oblici[3]));
}

class DlgTipskaTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        m_idx = CBazaTipskihObjekata::idxActiveSipka;
        CDlgTipska::m_dInitA = CDlgTipska::m_dInitAGore = CDlgTipska::m_dInitADole = 0;
        CDlgTipska::m_dInitALevo = CDlgTipska::m_dInitADesno = 0;
        CDlgTipska::m_bInitSimX = CDlgTipska::m_bInitSimY = 0;
        CDlgTipska::m_initTLE = CTipskiLinEnt();
        CDlgTipska::m_comboFilterSel = 3;
        Baza(20);
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        m_oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
    }
    void TearDown() override
    {
        CBazaTipskihObjekata::idxActiveSipka = m_idx;
        DokumentFixture::TearDown();
    }
    // n straight bars of lengths 100, 110, ...; every fourth a stirrup.
    static void Baza(int n)
    {
        CBazaTipskihObjekata b;
        for (int i = 0; i < n; ++i)
        {
            CString ime;
            ime.Format(L"S%d", i);
            b.m_niz.Add(Oblik(ime, {{0, 0}, {100.0 + 10 * i, 0}}, i % 4 == 3));
        }
        ASSERT_EQ(1, b.Save(etoSipka));
    }
    // Runs the dialog with the step; its result.
    static int Pokreni(CDlgTipska& dlg, std::function<void(CDlgTipska&)> korak)
    {
        ui::test::Driver vozac;
        vozac.ExpectDialog(CDlgTipska::IDD, [&](CDialog& d) { korak(static_cast<CDlgTipska&>(d)); });
        const int r = (int)dlg.DoModal();
        EXPECT_TRUE(vozac.Failures().empty());
        return r;
    }
    static int Pokreni(STipskaTrBuffer& buf, std::function<void(CDlgTipska&)> korak,
                       std::function<void(CDlgTipska&)> priprema = nullptr)
    {
        CDlgTipska dlg(buf, nullptr);
        if (priprema) priprema(dlg);
        return Pokreni(dlg, korak);
    }
    static std::vector<CString> Stavke(CComboBox& k)
    {
        std::vector<CString> v;
        for (int i = 0; i < k.GetCount(); ++i)
        {
            CString s;
            k.GetLBText(i, s);
            v.push_back(s);
        }
        return v;
    }
    // Positions 1 to 9999 in the formwork.
    static void Napuni(CId const& oplata)
    {
        CBaseManager mgr;
        auto* o = dynamic_cast<COplata*>(mgr.getobjW(oplata));
        ASSERT_TRUE(o);
        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayW(0));
        for (int broj = 1; broj <= COplata::m_cnMaxPozPoOplati; ++broj)
        {
            auto* p = new CPozicijaSipke;
            p->SetRedniBr(broj);
            ASSERT_FALSE(pozicije->DodajNovi(p, mgr).IsNull());
        }
        mgr.closeobj(o);
    }
    int m_idx = 0;
    CId m_oplata;
};

TEST_F(DlgTipskaTest, PrvoOtvaranje)
{
    CBazaTipskihObjekata::idxActiveSipka = 25;
    gBazaKomentara.RemoveAll();
    STipskaTrBuffer buf;
    Pokreni(buf,
            [&](CDlgTipska& d)
            {
                CString naslov;
                d.GetWindowText(naslov);
                EXPECT_EQ(CString(L"Tipska sipka (Ugradjeni propis)"), naslov);
                EXPECT_EQ(3, d.m_cmbFilter.GetCurSel());
                EXPECT_EQ(20, d.GetArr().GetSize());
                EXPECT_EQ(0, CBazaTipskihObjekata::idxActiveSipka);
                EXPECT_EQ(0, d.GetLastActive());
                EXPECT_EQ(CString(L"S0"), d.GetTipskiLinEnt().GetIme());
                // Two rows of eight cells, each a pixel smaller than its place.
                CRect okvir;
                d.m_stMatrica.GetWindowRect(&okvir);
                d.ScreenToClient(&okvir);
                const int w = okvir.Width() / 8, h = okvir.Height() / 2;
                for (int i : {0, 7, 8, 15})
                {
                    CWnd* c = d.GetDlgItem(11300 + i);
                    ASSERT_TRUE(c) << i;
                    CRect r;
                    c->GetWindowRect(&r);
                    d.ScreenToClient(&r);
                    EXPECT_EQ(okvir.left + w * (i % 8), r.left) << i;
                    EXPECT_EQ(okvir.top + h * (i / 8), r.top) << i;
                    EXPECT_EQ(w - 1, r.Width()) << i;
                    EXPECT_EQ(h - 1, r.Height()) << i;
                }
                EXPECT_EQ(1, d.m_celije[0].m_bAktivna);
                EXPECT_EQ(CString(L"S3"), d.m_celije[3].m_strNaziv);
                EXPECT_EQ(1, d.m_celije[3].m_bUzengija);
                // Second page: shapes 16 to 19, the rest empty.
                EXPECT_EQ(0, d.m_celije[4].m_poliLinije.GetSize() == 0);
                EXPECT_FALSE(::IsWindowEnabled(d.m_btnPrethodna.m_hWnd));
                EXPECT_TRUE(::IsWindowEnabled(d.m_btnSledeca.m_hWnd));
                for (CEditDoubleWithRange* e :
                     {&d.m_edA, &d.m_edAGore, &d.m_edALevo, &d.m_edADesno, &d.m_edADole})
                    EXPECT_EQ(0.0, e->GetValue());
                EXPECT_EQ(BST_UNCHECKED, d.m_chkSimX.GetCheck());
                EXPECT_EQ(BST_UNCHECKED, d.m_chkSimY.GetCheck());
                EXPECT_EQ(BST_CHECKED, d.m_chkSpecifikacija.GetCheck());
                EXPECT_EQ(0, d.m_edKolicina.GetValue());
                EXPECT_EQ(std::vector<CString>{L""}, Stavke(d.m_cmbKomentar));
                // B500B without its hook flag: free ends.
                EXPECT_EQ(CString(L"B500B"), Stavke(d.m_cmbCelik)[d.m_cmbCelik.GetCurSel()]);
                EXPECT_EQ(8, d.m_cmbKuka1.GetCurSel());
                EXPECT_EQ(8, d.m_cmbKuka2.GetCurSel());
                EXPECT_EQ(9, d.m_cmbKuka1.GetCount());
                // The current formwork, its free numbers from 1.
                EXPECT_EQ(1, d.m_cmbOplata.GetCount());
                EXPECT_EQ(0, d.m_cmbOplata.GetCurSel());
                ASSERT_EQ(102, d.m_cmbPozicija.GetCount());
                EXPECT_EQ(CString(L"    1"), Stavke(d.m_cmbPozicija)[d.m_cmbPozicija.GetCurSel()]);
                EXPECT_EQ(101, d.m_nJosIndex);
                EXPECT_TRUE(::IsWindowEnabled(d.m_btnOk.m_hWnd));
                d.EndDialog(IDCANCEL);
            });
    // The favourite count's default is written when it is missing.
    int favorit = -1;
    EXPECT_TRUE(CRegUtility().ReadInt(L"Sipka", L"TipskaFavoritKolicina", favorit, 7, 1));
    EXPECT_EQ(0, favorit);
}

TEST_F(DlgTipskaTest, AktivnaNaDrugojStrani)
{
    CBazaTipskihObjekata::idxActiveSipka = 18;
    STipskaTrBuffer buf;
    Pokreni(buf,
            [&](CDlgTipska& d)
            {
                EXPECT_EQ(16, d.m_nPocetakStrane);
                EXPECT_EQ(2, d.m_idxActive);
                EXPECT_EQ(CString(L"S18"), d.GetTipskiLinEnt().GetIme());
                EXPECT_EQ(CString(L"S16"), d.m_celije[0].m_strNaziv);
                EXPECT_EQ(0, d.m_celije[4].m_poliLinije.GetSize());
                EXPECT_TRUE(::IsWindowEnabled(d.m_btnPrethodna.m_hWnd));
                EXPECT_FALSE(::IsWindowEnabled(d.m_btnSledeca.m_hWnd));
                d.EndDialog(IDCANCEL);
            });
}

TEST_F(DlgTipskaTest, OkPuniZapisIPamtiZaSledeceOtvaranje)
{
    CBazaTipskihObjekata::idxActiveSipka = 18;
    gBazaKomentara.RemoveAll();
    gBazaKomentara.Add(L"prvi");
    STipskaTrBuffer buf;
    const int r = Pokreni(buf,
                          [&](CDlgTipska& d)
                          {
                              d.m_edAGore.SetValue(0.05, true);
                              d.m_chkSimX.SetCheck(BST_CHECKED);
                              d.m_cmbKuka1.SetCurSel(0);
                              d.m_btnObrnut1.SetCheck(1);
                              d.m_cmbKuka2.SetCurSel(4);
                              d.m_cmbPozicija.SetCurSel(6);
                              d.m_cmbKomentar.SetCurSel(0);
                              d.m_chkObostrano.SetCheck(BST_CHECKED);
                              d.m_edKolicina.SetValue(3, true);
                              d.m_edDodatnaOznaka.SetWindowText(L"a");
                              d.m_cmbOblArm.SetCurSel(5);
                              EXPECT_TRUE(::IsWindowEnabled(d.m_btnOk.m_hWnd));
                              Potvrdi(d);
                          });
    EXPECT_EQ(IDOK, r);
    EXPECT_EQ(7, buf.m_nBrojPozicije);
    EXPECT_EQ(1, buf.m_bUzengija == 0);
    EXPECT_EQ(CString(L"B500B"), buf.m_strCelik);
    EXPECT_EQ(CString(L"16"), buf.m_strOblArm);
    EXPECT_EQ(CString(L"a"), buf.m_strDodatnaOznaka);
    EXPECT_EQ(CString(L"prvi"), buf.m_strKomentar);
    EXPECT_EQ(3, buf.m_nKolicina);
    EXPECT_EQ(1, buf.m_bObostrano);
    EXPECT_EQ(1, buf.m_bSpecifikacija);
    EXPECT_EQ(m_oplata, buf.m_idOplata);
    // The record holds the ends as chosen; PopuniSavijac mirrors a straight bar's.
    EXPECT_EQ(etkKukaObrnuta, buf.m_eTipKuke1);
    EXPECT_EQ(etkSlobodan, buf.m_eTipKuke2);
    EXPECT_EQ(7, buf.m_eTipPokazivaca2);
    EXPECT_EQ(18, CBazaTipskihObjekata::idxActiveSipka);
    EXPECT_EQ(0.05, CDlgTipska::m_dInitAGore);
    EXPECT_EQ(1, CDlgTipska::m_bInitSimX);
    EXPECT_EQ(0, CDlgTipska::m_bInitSimY);
    EXPECT_EQ(CString(L"S18"), CDlgTipska::m_initTLE.GetIme());
    CString celik, oblik;
    CPropis::GetTekuciCelikIOblArm(celik, oblik);
    EXPECT_EQ(CString(L"16"), oblik);
    CPropis::SetTekuciCelikIOblArm(L"B500B", L"12");

    // Cancel on the next opening keeps all of it.
    STipskaTrBuffer drugi;
    Pokreni(drugi,
            [&](CDlgTipska& d)
            {
                EXPECT_EQ(16, d.m_nPocetakStrane);
                EXPECT_EQ(2, d.m_idxActive);
                EXPECT_EQ(0.05, d.m_edAGore.GetValue());
                EXPECT_EQ(0.05, d.GetTipskiLinEnt().GetOfsetGore());
                EXPECT_EQ(BST_CHECKED, d.m_chkSimX.GetCheck());
                d.m_edAGore.SetValue(0.5, true);
                d.m_cmbFilter.SetCurSel(1);
                d.EndDialog(IDCANCEL);
            });
    EXPECT_EQ(0, drugi.m_nBrojPozicije);
    EXPECT_EQ(0, drugi.m_nKolicina);
    EXPECT_TRUE(drugi.m_strCelik.IsEmpty());
    EXPECT_EQ(18, CBazaTipskihObjekata::idxActiveSipka);
    EXPECT_EQ(0.05, CDlgTipska::m_dInitAGore);
    EXPECT_EQ(3, CDlgTipska::m_comboFilterSel);
}

TEST_F(DlgTipskaTest, SavijacPosleOkIIzDijaloga)
{
    PostaviRazmeru(50, 0.01);
    STipskaTrBuffer buf;
    CSavijacGeometrijeSipke posle, izDijaloga;
    double sirina = 0;
    CDlgTipska dlg(buf, nullptr);
    ASSERT_EQ(IDOK, Pokreni(dlg,
                            [&](CDlgTipska& t)
                            {
                                t.m_chkSimX.SetCheck(BST_CHECKED);
                                t.m_cmbKuka1.SetCurSel(0);
                                t.m_cmbKuka2.SetCurSel(1);
                                t.PopuniSavijac(izDijaloga, 1);
                                CGabarit2d g;
                                t.m_pregled.m_poliZaDijalog[0].GetGabarit(g);
                                sirina = g.GetDeltaX();
                                Potvrdi(t);
                            }));
    // The record's ends as chosen, mirrored by the call about one axis; a second call swaps back.
    dlg.PopuniSavijac(posle, 0);
    const COblikovanjeArmatureItem o = CPropis::Ugradjeni().GetOblArm(L"B500B", L"12");
    EXPECT_NEAR(1.2, posle.m_dPrecnikSipke, 1e-9);
    EXPECT_NEAR(o.GetL1() / 0.01, posle.m_dDuzinaKuke, 1e-9);
    EXPECT_NEAR(o.GetR1() / 0.01, posle.m_dPrecnikTrna, 1e-9);
    EXPECT_EQ(o.GetAlfa(), posle.m_dUgaoKuke);
    EXPECT_EQ(0.01, posle.m_dMetaraPoJedinici);
    EXPECT_EQ(etkKukaObrnuta, posle.m_eKukaPocetak);
    EXPECT_EQ(2, posle.m_ePokazivacKraj);
    EXPECT_EQ(etkKukaObrnuta, buf.m_eTipKuke1);
    dlg.PopuniSavijac(posle, 0);
    EXPECT_EQ(etkKuka, posle.m_eKukaPocetak);
    EXPECT_EQ(1, posle.m_ePokazivacKraj);
    // From the dialog: the factor is the width of the dialog's polyline / 100 / 0.01.
    EXPECT_GT(sirina, 1.0);
    EXPECT_NEAR(0.012 * sirina / 100 / 0.01, izDijaloga.m_dPrecnikSipke, 1e-9);
}

TEST_F(DlgTipskaTest, SavijacBezSpojnicaINavoja)
{
    PostaviRazmeru(50, 0.01);
    STipskaTrBuffer buf;
    CDlgTipska dlg(buf, nullptr);
    ASSERT_EQ(IDOK, Pokreni(dlg,
                            [&](CDlgTipska& t)
                            {
                                t.m_cmbKuka1.SetCurSel(6);
                                t.m_nSpojnica1 = 2;
                                t.m_cmbKuka2.SetCurSel(7);
                                Potvrdi(t);
                            }));
    EXPECT_EQ(etkNavoj, buf.m_eTipKuke1);
    EXPECT_EQ(11, buf.m_eTipPokazivaca1);
    EXPECT_EQ(etkSpojnica, buf.m_eTipKuke2);
    CSavijacGeometrijeSipke sav;
    dlg.PopuniSavijac(sav, 0);
    EXPECT_EQ(0, sav.m_eKukaPocetak);
    EXPECT_EQ(0, sav.m_eKukaKraj);
    EXPECT_EQ(0, sav.m_ePokazivacPocetak);
}

TEST_F(DlgTipskaTest, ObeOseNistaNeMenjaju)
{
    STipskaTrBuffer buf;
    CDlgTipska dlg(buf, nullptr);
    ASSERT_EQ(IDOK, Pokreni(dlg,
                            [&](CDlgTipska& t)
                            {
                                t.m_chkSimX.SetCheck(BST_CHECKED);
                                t.m_chkSimY.SetCheck(BST_CHECKED);
                                t.m_cmbKuka1.SetCurSel(0);
                                Potvrdi(t);
                            }));
    CSavijacGeometrijeSipke sav;
    dlg.PopuniSavijac(sav, 0);
    EXPECT_EQ(etkKuka, sav.m_eKukaPocetak);
    EXPECT_EQ(etkKuka, buf.m_eTipKuke1);
}

TEST_F(DlgTipskaTest, KukeSeljenjeIUzengija)
{
    CPropis::SetTekuciCelikIOblArm(L"GA240/360", L"12");
    STipskaTrBuffer buf;
    Pokreni(buf,
            [&](CDlgTipska& d)
            {
                // The grade's hook flag: hooks.
                EXPECT_EQ(0, d.m_cmbKuka1.GetCurSel());
                EXPECT_TRUE(::IsWindowEnabled(d.m_btnObrnut1.m_hWnd));
                d.m_cmbCelik.SetCurSel(0);
                d.SetComboKuka();
                EXPECT_EQ(8, d.m_cmbKuka2.GetCurSel());
                EXPECT_FALSE(::IsWindowEnabled(d.m_btnObrnut2.m_hWnd));
                d.m_chkUzengija.SetCheck(BST_CHECKED);
                d.SetComboKuka();
                EXPECT_EQ(0, d.m_cmbKuka1.GetCurSel());
                d.m_cmbKuka1.SetCurSel(6);
                d.OnCbnSelchangeComboKuka(1);
                EXPECT_TRUE(::IsWindowVisible(d.m_btnSpojnica1.m_hWnd));
                EXPECT_EQ(etkNavoj, d.m_pregled.m_eTipKuke1);
                d.EndDialog(IDCANCEL);
            });
    CPropis::SetTekuciCelikIOblArm(L"B500B", L"12");
}

TEST_F(DlgTipskaTest, SerijaBezSlobodnogOdredjenjaIzabranaPozicija)
{
    // Positions 3 and 7 of the formwork; the record names 7.
    CId sedma;
    for (int broj : {3, 7})
    {
        CBaseManager mgr;
        auto* o = dynamic_cast<COplata*>(mgr.getobjW(m_oplata));
        ASSERT_TRUE(o);
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(broj);
        p->SetTipKuke(1, etkKuka);
        p->SetTipKuke(2, etkNavoj);
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        if (broj == 7) sedma = id;
    }
    STipskaTrBuffer buf;
    buf.m_idPozicija = sedma;
    Pokreni(
        buf,
        [&](CDlgTipska& d)
        {
            EXPECT_EQ(0, d.m_cmbKuka1.GetCurSel());
            EXPECT_EQ(6, d.m_cmbKuka2.GetCurSel());
            EXPECT_FALSE(::IsWindowEnabled(d.m_edKolicina.m_hWnd));
            EXPECT_FALSE(::IsWindowEnabled(d.m_chkSpecifikacija.m_hWnd));
            EXPECT_FALSE(::IsWindowEnabled(d.m_edA.m_hWnd));
            std::vector<CString> kratak = Stavke(d.m_cmbPozicija);
            EXPECT_EQ(std::find(kratak.begin(), kratak.end(), CString(L"    7")), kratak.end());
            d.UspostaviSpisakSlobodnihPozicija(0);
            EXPECT_EQ(CString(L"    7"), Stavke(d.m_cmbPozicija)[d.m_cmbPozicija.GetCurSel()]);
            // The shape's length a is free: no OK until it is fixed.
            EXPECT_FALSE(::IsWindowEnabled(d.m_btnOk.m_hWnd));
            ASSERT_TRUE(d.m_pregled.m_tipskiLinEnt.DodeliProjekcijiKonstVrednost(0, 100));
            d.ProveriDozvoljenostOK();
            EXPECT_TRUE(::IsWindowEnabled(d.m_btnOk.m_hWnd));
            // A whole section refuses a special shape.
            d.m_bPozvanaZaCeoPresek = 1;
            d.m_pregled.m_tipskiLinEnt.SetSpecijalna(1);
            d.ProveriDozvoljenostOK();
            EXPECT_FALSE(::IsWindowEnabled(d.m_btnOk.m_hWnd));
            d.m_pregled.m_tipskiLinEnt.SetSpecijalna(0);
            d.ProveriDozvoljenostOK();
            EXPECT_TRUE(::IsWindowEnabled(d.m_btnOk.m_hWnd));
            // An empty filtered list.
            d.m_arr.RemoveAll();
            d.UpdateButtons();
            EXPECT_FALSE(::IsWindowEnabled(d.m_btnOk.m_hWnd));
            d.EndDialog(IDCANCEL);
        },
        [&](CDlgTipska& d) { d.SetPozvanaZaSeriju(m_oplata); });
}
} // namespace DlgTipskaTests

namespace DlgTipskaTests
{
// Checking "Uzengija" proposes the stirrups' last style only with the option on and until the
// user picks a style.
TEST_F(DlgTipskaTest, UzengijaPredlazeStilUzengija)
{
    const CPodaciFunkcionalnosti opcije = CFunkcionalnost::getR();
    const CString stil =
        CDefaultStilKoteEntiteta::Objekat().Daj((EKlasaStilaKotiranja)0, (EPodRazredStilaKotiranja)1);
    {
        // A second bar style beside the document's.
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        AConfigList* lista = d->GetStilKoteW().ConfigListW(0);
        ASSERT_TRUE(lista->Add(0));
        ASSERT_TRUE(lista->SetName(lista->Count() - 1, L"Uzengije"));
        mgr.closeobj(d);
    }
    STipskaTrBuffer buf;
    for (int opcija : {0, 1})
        for (int korisnik : {0, 1})
        {
            CFunkcionalnost::getW().m_Generalno.PostaviOdvojenPoslKoriscenUzengija(opcija);
            Pokreni(buf,
                    [&](CDlgTipska& d)
                    {
                        const std::vector<CString> imena = Stavke(d.m_cmbStilKote);
                        ASSERT_GE(imena.size(), 2u);
                        const int pre = d.m_cmbStilKote.GetCurSel();
                        const int drugi = pre == 0 ? 1 : 0;
                        CDefaultStilKoteEntiteta::Objekat().Postavi((EKlasaStilaKotiranja)0, imena[drugi],
                                                                    (EPodRazredStilaKotiranja)1);
                        d.m_bKorisnikIzabraoStil = korisnik;
                        d.m_chkUzengija.SetCheck(BST_CHECKED);
                        ::SendMessageW(d.m_hWnd, WM_COMMAND, MAKEWPARAM(CDlgTipska::kIdUzengija, BN_CLICKED),
                                       (LPARAM)d.m_chkUzengija.m_hWnd);
                        EXPECT_EQ(opcija && !korisnik ? drugi : pre, d.m_cmbStilKote.GetCurSel())
                            << opcija << korisnik;
                        EXPECT_EQ(0, d.m_cmbKuka1.GetCurSel());
                        d.EndDialog(IDCANCEL);
                    });
            CDefaultStilKoteEntiteta::Objekat().Postavi((EKlasaStilaKotiranja)0, stil,
                                                        (EPodRazredStilaKotiranja)1);
        }
    CFunkcionalnost::getW() = opcije;
}
} // namespace DlgTipskaTests

namespace DlgTipskaTests
{
// A full formwork is not offered; the current one when it is, else the first.
TEST_F(DlgTipskaTest, PuneOplateSeNeNude)
{
    CId puna;
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        auto* o = new COplata;
        o->SetNaziv(L"B");
        o->SetRedniBroj(2);
        puna = std::unique_ptr<AObjectIdArray>(d->ObjectArrayW(0))->DodajNovi(o, mgr);
        mgr.closeobj(d);
    }
    Napuni(puna);
    for (const CId& tekuca : {m_oplata, puna})
    {
        STipskaTrBuffer buf;
        Pokreni(
            buf,
            [&](CDlgTipska& d)
            {
                EXPECT_EQ(std::vector<CString>{L"1 - Oplata"}, Stavke(d.m_cmbOplata));
                EXPECT_EQ(0, d.m_cmbOplata.GetCurSel());
                EXPECT_EQ(m_oplata, d.m_idOplata);
                d.EndDialog(IDCANCEL);
            },
            [&](CDlgTipska& d) { d.SetPozvanaZaSeriju(tekuca); });
    }
}
} // namespace DlgTipskaTests

namespace DlgTipskaTests
{
// Every formwork full: nothing to choose and no OK, in either mode.
TEST_F(DlgTipskaTest, BezOplateNemaPozicijeNiOk)
{
    Napuni(m_oplata);
    for (int serija : {0, 1})
    {
        STipskaTrBuffer buf;
        const int r = Pokreni(
            buf,
            [&](CDlgTipska& d)
            {
                EXPECT_EQ(0, d.m_cmbOplata.GetCount());
                EXPECT_EQ(0, d.m_cmbPozicija.GetCount());
                EXPECT_FALSE(::IsWindowEnabled(d.m_btnOk.m_hWnd));
                Potvrdi(d);
            },
            [&](CDlgTipska& d)
            {
                if (serija) d.SetPozvanaZaSeriju(m_oplata);
            });
        EXPECT_EQ(IDCANCEL, r);
        EXPECT_TRUE(buf.m_strCelik.IsEmpty());
    }
}
} // namespace DlgTipskaTests
