// The single mesh sheet dialog run headless in a centimetre drawing (0.01 m per unit) with the
// built-in standard, three typical meshes and a formwork holding positions 1 to 3: the lists,
// a stored position, the second and third mesh, the overlap ranges, the label data, the slope,
// the mark, the exits and the reopening, and a change of formwork.
#include "cmdmeshes/KomandaPojedinacneMreze.h"
#include "cmdmeshes/PojedinacnaMrezaDlg.h"
#include "cmdmeshes/ZadnjiUnosMreza.h"
#include "cmdmeshes/tests/OpisUnosaMreze.h"
#include "cmdmeshes/tests/PodVozacDijaloga.h"
#include "command/formworks/DlgPrikazEntiteta.h"
#include "entitystore/BazaKomentara.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "settings/TumacJezikaKote_Mreza.h"
#include "settings/TumacJezikaKote_MrezaUPoprecnomPreseku.h"
#include "testkit/CrtezFixture.h"
#include "testkit/IkoneDugmadi.h"
#include "testkit/SnimakProzora.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"
#include "testkit/VozacDijaloga.h"
#include "cmdmeshes/tests/TipskeMrezeZaTest.h"
#include "ui/Paint.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>

namespace PojedinacnaMrezaDlgTests
{
namespace
{
namespace uit = ui::test;
using namespace vozacdijaloga;
using namespace tipskemreze;
typedef CPojedinacnaMrezaDlg Dlg;
typedef TVozac<Dlg>::Koraci Koraci;

const int kModul = 0;

struct Vozac : TVozac<Dlg>
{
    Vozac() : TVozac<Dlg>(true) {}
};

// Types the text into the edit and leaves it, so that it commits.
void Kucaj(Dlg& d, int id, const wchar_t* tekst)
{
    vozacdijaloga::Kucaj(d, id, tekst, 2081);
}

// The text of the combo's item i.
std::wstring Stavka(const CComboBox& k, int i)
{
    CString t;
    k.GetLBText(i, t);
    return t.GetString();
}

class PojedinacnaMrezaDlgTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        CrtezFixture::SetUp();
        Dlg::RegistrujResurse((HINSTANCE)&kModul);
        m_baza = gBazaTipskihMreza;
        m_komentari = gBazaKomentara;
        m_prikaz = g_parametriIzgledaMreze;
        gBazaTipskihMreza.BrisiSve();
        for (const CKarakteristikeMreze& m : {kQ188, kR131, kQ257})
            gBazaTipskihMreza.DodajNaKraj(m);
        gBazaTipskihMreza.SetZadnjiIzabraniStr(L"Q188");
        gBazaTipskihMreza.SetZadnjiIzabraniStr2(L"");
        gBazaTipskihMreza.SetZadnjiIzabraniStr3(L"");
        gBazaKomentara.RemoveAll();
        gZadnjiUnosPojedinacneMreze = SZadnjiUnosMreza();
        gZadnjiUnosPojedinacneMreze.m_nKolicina1 = 1;
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        ASSERT_TRUE(d->SetKolikoJeMetaraACADUnit(kU));
        m_oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        Pozicija(m_oplata, 1, kQ188, 2.15, 6.0, 0.3, 0.25);
        Pozicija(m_oplata, 2, kR131, 2.5, 5.5, 0.25, 0.2);
        Pozicija(m_oplata, 3, kQ257, 2.3, 6.5, 0.35, 0.3);
    }
    void TearDown() override
    {
        m_dlg.reset();
        gBazaTipskihMreza = m_baza;
        gBazaKomentara = m_komentari;
        g_parametriIzgledaMreze = m_prikaz;
        gZadnjiUnosPojedinacneMreze = SZadnjiUnosMreza();
        CrtezFixture::TearDown();
    }

    void Pozicija(const CId& oplata, int rb, const CKarakteristikeMreze& m, double B, double L, double dB,
                  double dL)
    {
        CBaseManager mgr;
        auto* p = new CPozicijaMreze;
        ASSERT_TRUE(p->SetRedniBroj(rb));
        p->SetKarakteristikeMreze1(m);
        p->SetB(B);
        p->SetL(L);
        p->SetDB(dB);
        p->SetDL(dL);
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        mgr.closeobj(o);
    }
    CId NovaOplata()
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        const CId id = d->DodajOplatu(mgr, new COplata);
        mgr.closeobj(d);
        return id;
    }

    Dlg& Novi(double u = kU)
    {
        m_komanda = std::make_unique<SKomandaPojedinacneMreze>(CTransform(), u);
        m_dlg = std::make_unique<Dlg>(m_komanda.get());
        return *m_dlg;
    }
    // Shows the dialog with the steps; the step it left.
    int Prikazi(Koraci k)
    {
        m_vozac.m_koraci.push_back(k);
        m_dlg->DoModal();
        EXPECT_TRUE(m_vozac.m_koraci.empty());
        return m_komanda->m_nKorak;
    }

    Vozac m_vozac;
    std::unique_ptr<SKomandaPojedinacneMreze> m_komanda;
    std::unique_ptr<Dlg> m_dlg;
    CId m_oplata;
    CBazaTipskihMreza m_baza;
    OCArray<CString> m_komentari;
    CParametriPrikazaEntiteta m_prikaz;
};

TEST_F(PojedinacnaMrezaDlgTest, TitleAndThePositionListWithTheFirstFreeOrdinalSelected)
{
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            CString naslov;
            d.GetWindowText(naslov);
            EXPECT_EQ(L"Pojedinacno postavljanje mreza (Ugradjeni propis)", std::wstring(naslov.GetString()));
            ASSERT_EQ(500, d.m_cbPozicija.GetCount());
            for (int i = 0; i < 500; ++i)
            {
                COMBOBOXEXITEM item{};
                item.mask = CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
                item.iItem = i;
                ASSERT_TRUE(d.m_cbPozicija.GetItem(&item));
                EXPECT_EQ(i < 3 ? 0 : 1, item.iImage) << i;
                EXPECT_EQ(item.iImage, item.iSelectedImage) << i;
            }
            EXPECT_EQ(3, d.m_cbPozicija.GetCurSel());
            EXPECT_EQ(L"4", Stavka(d.m_cbPozicija, 3));
            // A free position takes the last chosen mesh and its sides.
            EXPECT_EQ(L"Q188", Tekst(d, 2055));
            EXPECT_NEAR(215, d.m_edB.GetValue(), 1e-9);
            EXPECT_NEAR(600, d.m_edL.GetValue(), 1e-9);
            EXPECT_NEAR(30, d.m_edDB.GetValue(), 1e-9);
            EXPECT_NEAR(25, d.m_edDL.GetValue(), 1e-9);
            EXPECT_EQ(BST_CHECKED, d.m_chkSpecifikacija.GetCheck());
            EXPECT_FALSE(Vidljiv(d, 2071));
            EXPECT_EQ(L"#ga#g =", Tekst(d, 2093));
            Klik(d, IDCANCEL);
        });
}
TEST_F(PojedinacnaMrezaDlgTest, AStoredPositionShowsItsSidesAndLocksAllButTheOverlaps)
{
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            Izaberi(d, 2088, 1);
            EXPECT_NEAR(250, d.m_edB.GetValue(), 1e-9);
            EXPECT_NEAR(550, d.m_edL.GetValue(), 1e-9);
            EXPECT_NEAR(25, d.m_edDB.GetValue(), 1e-9);
            EXPECT_NEAR(20, d.m_edDL.GetValue(), 1e-9);
            EXPECT_EQ(L"R131", Tekst(d, 2055));
            for (int id : {2055, 2056, 2057, 1148, 1149, 1150, 2040, 2018, 2085, 2087})
                EXPECT_FALSE(Omogucen(d, id)) << id;
            for (int id : {2073, 2074, 2077, 2078})
                EXPECT_TRUE(Omogucen(d, id)) << id;
            // Back on a free ordinal everything opens again.
            Izaberi(d, 2088, 10);
            for (int id : {2055, 2056, 1148, 2040, 2018, 2085, 2087})
                EXPECT_TRUE(Omogucen(d, id)) << id;
            Klik(d, IDCANCEL);
        });
}

TEST_F(PojedinacnaMrezaDlgTest, AThirdMeshNeedsASecondOne)
{
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            EXPECT_EQ(L"", Tekst(d, 2056));
            EXPECT_FALSE(Omogucen(d, 1149));
            EXPECT_FALSE(Omogucen(d, 2057));
            EXPECT_TRUE(d.m_edN2.IsEmpty());
            EXPECT_EQ(L"", Tekst(d, 1149));
            // M2: "", Q188, R131, Q257.
            ASSERT_EQ(4, d.m_cbM2.GetCount());
            Izaberi(d, 2056, 2);
            EXPECT_EQ(L"R131", Tekst(d, 2056));
            EXPECT_TRUE(Omogucen(d, 1149));
            EXPECT_TRUE(Omogucen(d, 2057));
            EXPECT_FALSE(d.m_edN2.IsEmpty());
            EXPECT_EQ(1, d.m_edN2.GetValue());
            EXPECT_FALSE(Omogucen(d, 1150));
            Izaberi(d, 2057, 3);
            EXPECT_EQ(L"Q257", Tekst(d, 2057));
            EXPECT_TRUE(Omogucen(d, 1150));
            EXPECT_EQ(3, d.m_cbM2.GetCount());
            EXPECT_EQ(CB_ERR, d.m_cbM2.FindStringExact(-1, L""));
            EXPECT_EQ(L"R131", Tekst(d, 2056));
            Klik(d, IDCANCEL);
        });
}

// The overlap keeps a margin of a millimetre below half the side, in any drawing unit; B keeps
// at least 0.1 m.
TEST_F(PojedinacnaMrezaDlgTest, OverlapRangesFollowTheSidesWithAMillimetreMargin)
{
    struct Slucaj
    {
        double u;
        const wchar_t* B;
        double margina, najveciDB, najmanjiB;
    };
    const Slucaj slucajevi[] = {
        {0.01, L"200", 0.1, 99.9, 10},
        {1.0, L"2", 0.001, 0.999, 0.1},
        {0.001, L"2000", 1, 999, 100},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.u);
        Novi(s.u);
        Prikazi(
            [&](Dlg& d)
            {
                EXPECT_NEAR(s.margina, gZadnjiUnosPojedinacneMreze.m_dKorakPreklopa, 1e-12);
                Kucaj(d, 2040, s.B);
                Kucaj(d, 2073, L"100000");
                EXPECT_NEAR(s.najveciDB, d.m_edDB.GetValue(), 1e-9);
                Kucaj(d, 2073, L"0");
                EXPECT_NEAR(0, d.m_edDB.GetValue(), 1e-12);
                Kucaj(d, 2040, L"0.00001");
                EXPECT_NEAR(s.najmanjiB, d.m_edB.GetValue(), 1e-9);
                Klik(d, IDCANCEL);
            });
    }
}

TEST_F(PojedinacnaMrezaDlgTest, TheLabelPreviewGetsTheCompositeNameAndTheCount)
{
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            const CTumacJezikaKote_Mreza& osnova = d.m_previewKota.PodaciMreza();
            const CTumacJezikaKote_MrezaUPoprecnomPreseku& presek =
                d.m_previewKota.PodaciMrezaUPoprecnomPreseku();
            EXPECT_EQ(L"Q188", std::wstring(osnova.m_sOznakaMreze.GetString()));
            EXPECT_EQ(1, osnova.m_nBrojKomada);
            Kucaj(d, 1148, L"2");
            Izaberi(d, 2056, 2);
            Kucaj(d, 1149, L"1");
            EXPECT_EQ(L"2Q188+R131", std::wstring(osnova.m_sOznakaMreze.GetString()));
            EXPECT_EQ(L"2Q188+R131", std::wstring(presek.m_sOznakaMreze.GetString()));
            EXPECT_EQ(3, osnova.m_nBrojKomada);
            EXPECT_EQ(0, presek.m_nBrojKomada);
            EXPECT_TRUE(osnova.m_bOznakaUZagradi);
            Kucaj(d, 1005, L"A1");
            d.m_cbKomentar.SetWindowText(L"ploca");
            Klik(d, 2067);
            for (const SPoljaTable* t : {(const SPoljaTable*)&osnova, (const SPoljaTable*)&presek})
            {
                EXPECT_EQ(4, t->m_nPozicija);
                EXPECT_EQ(L"A1", std::wstring(t->m_sTekstPozicije.GetString()));
                EXPECT_EQ(L"ploca", std::wstring(t->m_sKomentar.GetString()));
                EXPECT_NEAR(2.15, t->m_dSirinaTable, 1e-9);
                EXPECT_NEAR(6.0, t->m_dDuzinaTable, 1e-9);
                EXPECT_NEAR(0.3, t->m_dPreklopPoSirini, 1e-9);
                EXPECT_NEAR(0.25, t->m_dPreklopPoDuzini, 1e-9);
            }
            EXPECT_TRUE(osnova.m_bObostrano);
            EXPECT_EQ(-1, osnova.m_nPodbroj);
            // The chosen style writes the label rows; without one only the data change.
            const bool saStilom = d.m_cbStil.GetCurSel() >= 0;
            EXPECT_EQ(saStilom, !d.m_previewKota.m_kotaMreze1.m_nizTekstovaGore.IsEmpty());
            d.m_cbStil.SetCurSel(-1);
            d.m_previewKota.m_kotaMreze1.m_nizTekstovaGore.RemoveAll();
            Izaberi(d, 2056, 0);
            EXPECT_EQ(L"2Q188", std::wstring(osnova.m_sOznakaMreze.GetString()));
            EXPECT_EQ(2, osnova.m_nBrojKomada);
            EXPECT_TRUE(d.m_previewKota.m_kotaMreze1.m_nizTekstovaGore.IsEmpty());
            Klik(d, IDCANCEL);
        });
}

TEST_F(PojedinacnaMrezaDlgTest, SlopeMarkAndTheSavedInput)
{
    Novi();
    EXPECT_EQ(SKomandaPojedinacneMreze::ekOK, Prikazi(
                                                  [&](Dlg& d)
                                                  {
                                                      Kucaj(d, 2092, L"30");
                                                      Klik(d, 2083);
                                                      Kucaj(d, 1005, L"ABCDEFGHIJKL");
                                                      EXPECT_EQ(L"ABCDEFGH", Tekst(d, 1005));
                                                      Klik(d, IDOK);
                                                  }));
    const SZadnjiUnosMreza& z = gZadnjiUnosPojedinacneMreze;
    EXPECT_NEAR(std::numbers::pi / 6, z.m_dUgaoNagiba, 1e-9);
    EXPECT_NEAR(0.5236, z.m_dUgaoNagiba, 1e-4);
    EXPECT_EQ(1, z.m_nPravacNagiba);
    EXPECT_EQ(L"ABCDEFGH", std::wstring(z.m_strDodatnaOznaka.GetString()));
    EXPECT_TRUE(z.m_bPonovoOtvoren);
    EXPECT_EQ(4, z.m_nRedniBroj);
    EXPECT_EQ(3, z.m_nPozicija);
    EXPECT_EQ(L"Q188", std::wstring(z.m_strMreza1.GetString()));
    EXPECT_EQ(L"", std::wstring(z.m_strMreza2.GetString()));
    EXPECT_NEAR(2.15, z.m_dB, 1e-9);
    EXPECT_NEAR(6.0, z.m_dL, 1e-9);
    EXPECT_NEAR(0.3, z.m_dDB, 1e-9);
    EXPECT_NEAR(0.25, z.m_dDL, 1e-9);
    EXPECT_TRUE(z.m_bSpecifikacija);
}

TEST_F(PojedinacnaMrezaDlgTest, ExitsAndTheReopeningAfterAPick)
{
    struct Slucaj
    {
        int dugme, korak;
        bool ponovo;
    };
    const Slucaj slucajevi[] = {{IDOK, 1, true}, {IDCANCEL, 2, false}, {2087, 7, true},
                                {2085, 8, true}, {2078, 9, true},      {2077, 10, true}};
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.dugme);
        gZadnjiUnosPojedinacneMreze.m_bPonovoOtvoren = false;
        Novi();
        EXPECT_EQ(s.korak, Prikazi([&](Dlg& d) { Klik(d, s.dugme); }));
        EXPECT_EQ(s.ponovo, gZadnjiUnosPojedinacneMreze.m_bPonovoOtvoren);
    }

    // The pick of B keeps every value; the dialog comes back with the picked length. A new
    // run starts with the switch cleared, as the command leaves it.
    gZadnjiUnosPojedinacneMreze.m_bPonovoOtvoren = false;
    Novi();
    EXPECT_EQ(8, Prikazi(
                     [&](Dlg& d)
                     {
                         Izaberi(d, 2088, 7);
                         Kucaj(d, 1148, L"3");
                         Izaberi(d, 2056, 2);
                         Kucaj(d, 1149, L"2");
                         Kucaj(d, 2073, L"20");
                         Kucaj(d, 2092, L"15");
                         Klik(d, 2083);
                         Kucaj(d, 1005, L"X1");
                         Klik(d, 2067);
                         Klik(d, 2081);
                         Klik(d, 2085);
                     }));
    gZadnjiUnosPojedinacneMreze.m_dB = 2.4;
    EXPECT_EQ(1, Prikazi(
                     [&](Dlg& d)
                     {
                         EXPECT_EQ(7, d.m_cbPozicija.GetCurSel());
                         EXPECT_EQ(L"Q188", Tekst(d, 2055));
                         EXPECT_EQ(3, d.m_edN1.GetValue());
                         EXPECT_EQ(L"R131", Tekst(d, 2056));
                         EXPECT_EQ(2, d.m_edN2.GetValue());
                         EXPECT_NEAR(240, d.m_edB.GetValue(), 1e-9);
                         EXPECT_NEAR(600, d.m_edL.GetValue(), 1e-9);
                         EXPECT_NEAR(20, d.m_edDB.GetValue(), 1e-9);
                         EXPECT_NEAR(15, d.m_edUgao.GetValue(), 1e-9);
                         EXPECT_EQ(BST_CHECKED, d.m_rbNagibL.GetCheck());
                         EXPECT_EQ(BST_UNCHECKED, d.m_rbNagibB.GetCheck());
                         EXPECT_EQ(L"X1", Tekst(d, 1005));
                         EXPECT_EQ(BST_CHECKED, d.m_chkObostrano.GetCheck());
                         EXPECT_EQ(1, d.m_nDijagonala);
                         EXPECT_EQ(1, d.m_previewTable.m_crtez.m_nDijagonala);
                         EXPECT_NEAR(2.4, d.m_previewTable.m_crtez.m_dSirina, 1e-9);
                         // The overlap range follows the picked side.
                         Kucaj(d, 2073, L"500");
                         EXPECT_NEAR(119.9, d.m_edDB.GetValue(), 1e-9);
                         Klik(d, IDOK);
                     }));
}

// A pick keeps the third mesh and its count, the overlap along L, the comment typed and the
// schedule and bearing switches.
TEST_F(PojedinacnaMrezaDlgTest, APickKeepsTheThirdMeshTheCommentAndTheSwitches)
{
    Novi();
    EXPECT_EQ(7, Prikazi(
                     [&](Dlg& d)
                     {
                         Izaberi(d, 2056, 2);
                         Kucaj(d, 1149, L"2");
                         Izaberi(d, 2057, 3);
                         Kucaj(d, 1150, L"4");
                         Kucaj(d, 2074, L"12");
                         d.m_cbKomentar.SetWindowText(L"donja zona");
                         Klik(d, 2069);
                         d.m_chkPravacNosenja.SetCheck(BST_CHECKED);
                         Klik(d, 2087);
                     }));
    EXPECT_EQ(1, Prikazi(
                     [&](Dlg& d)
                     {
                         EXPECT_EQ(L"Q188", Tekst(d, 2055));
                         EXPECT_EQ(L"R131", Tekst(d, 2056));
                         EXPECT_EQ(2, d.m_edN2.GetValue());
                         EXPECT_EQ(L"Q257", Tekst(d, 2057));
                         EXPECT_TRUE(Omogucen(d, 1150));
                         EXPECT_EQ(4, d.m_edN3.GetValue());
                         // With a third mesh the second has no empty entry.
                         EXPECT_EQ(3, d.m_cbM2.GetCount());
                         EXPECT_EQ(CB_ERR, d.m_cbM2.FindStringExact(-1, L""));
                         EXPECT_NEAR(12, d.m_edDL.GetValue(), 1e-9);
                         EXPECT_EQ(L"donja zona", Tekst(d, 1033));
                         EXPECT_EQ(BST_UNCHECKED, d.m_chkSpecifikacija.GetCheck());
                         EXPECT_EQ(BST_CHECKED, d.m_chkPravacNosenja.GetCheck());
                         // The label sample shows the meshes with their counts and the overlap.
                         EXPECT_NEAR(0.12, d.m_previewKota.PodaciMreza().m_dPreklopPoDuzini, 1e-9);
                         EXPECT_EQ(L"Q188+2R131+4Q257",
                                   std::wstring(d.m_previewKota.PodaciMreza().m_sOznakaMreze.GetString()));
                         Klik(d, IDOK);
                     }));
    const SZadnjiUnosMreza& z = gZadnjiUnosPojedinacneMreze;
    EXPECT_EQ(L"Q257", std::wstring(z.m_strMreza3.GetString()));
    EXPECT_EQ(4, z.m_nKolicina3);
    EXPECT_NEAR(0.12, z.m_dDL, 1e-9);
    EXPECT_FALSE(z.m_bSpecifikacija);
    EXPECT_TRUE(z.m_bPravacNosenja);
    EXPECT_EQ(L"donja zona", std::wstring(z.m_strKomentar.GetString()));
}

// A second mesh without a third keeps its count over a pick and over another formwork's free
// position; the label sample shows both.
TEST_F(PojedinacnaMrezaDlgTest, ASecondMeshWithoutAThirdKeepsItsCount)
{
    const auto provera = [](Dlg& d)
    {
        EXPECT_EQ(L"R131", Tekst(d, 2056));
        ASSERT_FALSE(d.m_edN2.IsEmpty());
        EXPECT_EQ(3, d.m_edN2.GetValue());
        EXPECT_TRUE(d.m_edN3.IsEmpty());
        EXPECT_EQ(L"Q188+3R131", std::wstring(d.m_previewKota.PodaciMreza().m_sOznakaMreze.GetString()));
    };
    NovaOplata();
    Novi();
    EXPECT_EQ(7, Prikazi(
                     [&](Dlg& d)
                     {
                         Izaberi(d, 2056, 2);
                         Kucaj(d, 1149, L"3");
                         Klik(d, 2087);
                     }));
    EXPECT_EQ(1, Prikazi(
                     [&](Dlg& d)
                     {
                         {
                             SCOPED_TRACE("after the pick");
                             provera(d);
                         }
                         Izaberi(d, 1096, 1);
                         ASSERT_EQ(1, d.m_cbOplata.GetCurSel());
                         {
                             SCOPED_TRACE("in the other formwork");
                             provera(d);
                         }
                         Klik(d, IDOK);
                     }));
    EXPECT_EQ(3, gZadnjiUnosPojedinacneMreze.m_nKolicina2);
}

// The comment list: one empty entry without comments, else the comments of the base; a chosen
// one reaches the label sample and is chosen again after a pick.
TEST_F(PojedinacnaMrezaDlgTest, TheCommentListAndAChosenCommentAfterAPick)
{
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            ASSERT_EQ(1, d.m_cbKomentar.GetCount());
            EXPECT_EQ(L"", Stavka(d.m_cbKomentar, 0));
            Klik(d, IDCANCEL);
        });
    gBazaKomentara.Add(L"donja zona");
    gBazaKomentara.Add(L"gornja zona");
    Novi();
    EXPECT_EQ(7, Prikazi(
                     [&](Dlg& d)
                     {
                         ASSERT_EQ(2, d.m_cbKomentar.GetCount());
                         EXPECT_EQ(L"donja zona", Stavka(d.m_cbKomentar, 0));
                         EXPECT_EQ(L"gornja zona", Stavka(d.m_cbKomentar, 1));
                         Izaberi(d, 1033, 1);
                         EXPECT_EQ(L"gornja zona",
                                   std::wstring(d.m_previewKota.PodaciMreza().m_sKomentar.GetString()));
                         Klik(d, 2087);
                     }));
    EXPECT_EQ(1, gZadnjiUnosPojedinacneMreze.m_nKomentar);
    Prikazi(
        [&](Dlg& d)
        {
            EXPECT_EQ(1, d.m_cbKomentar.GetCurSel());
            EXPECT_EQ(L"gornja zona", Tekst(d, 1033));
            EXPECT_EQ(L"gornja zona", std::wstring(d.m_previewKota.PodaciMreza().m_sKomentar.GetString()));
            Klik(d, IDCANCEL);
        });
}

TEST_F(PojedinacnaMrezaDlgTest, AFormworkChangeKeepsTheQuantitiesTyped)
{
    NovaOplata();
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            ASSERT_EQ(2, d.m_cbOplata.GetCount());
            Kucaj(d, 1148, L"7");
            Izaberi(d, 1096, 1);
            EXPECT_EQ(1, d.m_cbOplata.GetCurSel());
            EXPECT_EQ(7, d.m_edN1.GetValue());
            // The new formwork has no positions: ordinal 1 is free.
            EXPECT_EQ(0, d.m_cbPozicija.GetCurSel());
            EXPECT_TRUE(Omogucen(d, 2040));
            Klik(d, IDCANCEL);
        });
}

// The formwork, style and appearance dialogs close here without a change: the formwork list
// comes back on the document's current formwork, the quantities stay, nothing else changes.
TEST_F(PojedinacnaMrezaDlgTest, TheFormworkStyleAndAppearanceButtonsKeepTheInput)
{
    NovaOplata();
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            Izaberi(d, 1096, 1);
            Kucaj(d, 1148, L"5");
            const int stil = d.m_cbStil.GetCurSel();
            Klik(d, 22012);
            ASSERT_EQ(2, d.m_cbOplata.GetCount());
            EXPECT_EQ(0, d.m_cbOplata.GetCurSel());
            EXPECT_EQ(3, d.m_cbPozicija.GetCurSel());
            EXPECT_EQ(5, d.m_edN1.GetValue());
            Klik(d, 22011);
            EXPECT_EQ(stil, d.m_cbStil.GetCurSel());
            Klik(d, 2028);
            EXPECT_NEAR(215, d.m_edB.GetValue(), 1e-9);
            Klik(d, IDCANCEL);
        });
}

// The appearance dialog left with OK gives the label sample the own text colour it holds.
TEST_F(PojedinacnaMrezaDlgTest, TheAppearanceTakenWithOkColoursTheLabelSample)
{
    const COLORREF boja = (COLORREF)AcedGetRGB(30);
    CParametriPrikazaEntiteta& p = g_parametriIzgledaMreze;
    const CParametriPrikazaEntiteta pre = p;
    p.m_bSopstvenaBojaTekstaKote = false;
    p.m_nSopstvenaBojaTekstaKote = 30;
    SPodVozacDijaloga pod(&m_vozac);
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            const auto obojeno = [&]
            {
                ui::test::Paint(d.m_previewKota.m_hWnd);
                const SnimakProzora s(d.m_previewKota.m_hWnd);
                RECT r;
                ::GetClientRect(d.m_previewKota.m_hWnd, &r);
                return s.Broj(boja, r);
            };
            EXPECT_EQ(0, obojeno());
            p.m_bSopstvenaBojaTekstaKote = true;
            pod.m_koraci.push_back(
                {CDlgPrikazEntiteta::IDD, [](CDialog& i) { ui::test::Click(i.GetDlgItem(IDOK)->m_hWnd); }});
            Klik(d, 2028);
            EXPECT_TRUE(pod.m_koraci.empty());
            EXPECT_TRUE(g_parametriIzgledaMreze.m_bSopstvenaBojaTekstaKote);
            EXPECT_GT(obojeno(), 0);
            Klik(d, IDCANCEL);
        });
    // OK saved the appearance: the registry gets the one from before again.
    p = pre;
    CParametriPrikazaEntiteta::SnimiUReg(CParametriPrikazaEntiteta::evpMreza);
}

// A remembered style that the drawing no longer has leaves the list without a selection and is
// saved as no style.
TEST_F(PojedinacnaMrezaDlgTest, AStyleNoLongerListedIsSavedAsNone)
{
    Novi();
    EXPECT_EQ(9, Prikazi([&](Dlg& d) { Klik(d, 2078); }));
    gZadnjiUnosPojedinacneMreze.m_strStilKotiranja = L"Nepostojeci";
    EXPECT_EQ(1, Prikazi(
                     [&](Dlg& d)
                     {
                         EXPECT_EQ(CB_ERR, d.m_cbStil.GetCurSel());
                         Klik(d, IDOK);
                     }));
    EXPECT_EQ(L"", std::wstring(gZadnjiUnosPojedinacneMreze.m_strStilKotiranja.GetString()));
}

// A damaged drawing without formworks: nothing to choose a position in, and no OK.
TEST_F(PojedinacnaMrezaDlgTest, WithoutFormworksThereIsNoPositionAndNoOK)
{
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        std::unique_ptr<AObjectIdArray>(d->ObjectArrayW(0))->UkloniId(m_oplata, mgr);
        mgr.closeobj(d);
    }
    Novi();
    EXPECT_EQ(2, Prikazi(
                     [&](Dlg& d)
                     {
                         EXPECT_EQ(0, d.m_cbOplata.GetCount());
                         EXPECT_EQ(0, d.m_cbPozicija.GetCount());
                         EXPECT_FALSE(Omogucen(d, IDOK));
                         Klik(d, IDCANCEL);
                     }));
}

// Both overlap ranges follow the sides that a stored position or another first mesh brings.
TEST_F(PojedinacnaMrezaDlgTest, TheSidesAPositionOrAMeshBringsBoundBothOverlaps)
{
    struct Slucaj
    {
        const char* ime;
        int polje, izbor;
        double B, L;
    };
    const Slucaj slucajevi[] = {
        {"stored position", 2088, 1, 250, 550},
        {"first mesh", 2055, 1, 200, 500},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        Novi();
        Prikazi(
            [&](Dlg& d)
            {
                Izaberi(d, s.polje, s.izbor);
                EXPECT_NEAR(s.B, d.m_edB.GetValue(), 1e-9);
                EXPECT_NEAR(s.L, d.m_edL.GetValue(), 1e-9);
                Kucaj(d, 2073, L"100000");
                Kucaj(d, 2074, L"100000");
                EXPECT_NEAR(s.B / 2 - 0.1, d.m_edDB.GetValue(), 1e-9);
                EXPECT_NEAR(s.L / 2 - 0.1, d.m_edDL.GetValue(), 1e-9);
                Klik(d, IDCANCEL);
            });
    }
}

// A style chosen in its list is taken at once: the label rows are written again in it.
TEST_F(PojedinacnaMrezaDlgTest, AStyleChosenInTheListWritesTheLabelRows)
{
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            ASSERT_GT(d.m_cbStil.GetCount(), 0);
            d.m_cbStil.SetCurSel(-1);
            d.m_previewKota.m_kotaMreze1.m_nizTekstovaGore.RemoveAll();
            Izaberi(d, 1032, 0);
            EXPECT_EQ(0, d.m_cbStil.GetCurSel());
            EXPECT_FALSE(d.m_previewKota.m_kotaMreze1.m_nizTekstovaGore.IsEmpty());
            Klik(d, IDCANCEL);
        });
}
// What no control shows: the label preview's data and rows, the sheet preview's drawing.
std::string Dodatno(Dlg& d)
{
    const auto t = [](const CString& s) { return "\"" + uzorak::Utf8(s.GetString()) + "\""; };
    const CTumacJezikaKote_Mreza& osnova = d.m_previewKota.PodaciMreza();
    const CTumacJezikaKote_MrezaUPoprecnomPreseku& presek = d.m_previewKota.PodaciMrezaUPoprecnomPreseku();
    std::string r;
    char b[400];
    for (const SPoljaTable* p : {(const SPoljaTable*)&osnova, (const SPoljaTable*)&presek})
    {
        std::snprintf(b, sizeof b, "label %s: position %d text %s comment %s sheet %g x %g laps %g, %g\n",
                      p == &osnova ? "plan" : "section", p->m_nPozicija, t(p->m_sTekstPozicije).c_str(),
                      t(p->m_sKomentar).c_str(), p->m_dSirinaTable, p->m_dDuzinaTable, p->m_dPreklopPoSirini,
                      p->m_dPreklopPoDuzini);
        r += b;
    }
    std::snprintf(
        b, sizeof b, "label plan: mark %s pieces %d bracket %d both %d sub %d; section: mark %s pieces %d\n",
        t(osnova.m_sOznakaMreze).c_str(), osnova.m_nBrojKomada, osnova.m_bOznakaUZagradi, osnova.m_bObostrano,
        osnova.m_nPodbroj, t(presek.m_sOznakaMreze).c_str(), presek.m_nBrojKomada);
    r += b;
    r += "label rows: " +
         t(d.m_previewKota.m_kotaMreze1.m_nizTekstovaGore.TekstualniOpis(STipSimbolaTekstaKote::etsKrug)) +
         " / " +
         t(d.m_previewKota.m_kotaMreze1.m_nizTekstovaDole.TekstualniOpis(STipSimbolaTekstaKote::etsKrug)) +
         "\n";
    const auto& c = d.m_previewTable.m_crtez;
    std::snprintf(b, sizeof b, "sheet preview: %g x %g diagonal %d drawn %d; dialog diagonal %d\n",
                  c.m_dSirina, c.m_dVisina, c.m_nDijagonala, d.m_previewTable.m_bCrtaj, d.m_nDijagonala);
    return r + b;
}

// The whole dialog worked control by control from a new sheet, from a stored position and when
// it comes back after a pick, then OK and the input the command receives.
TEST_F(PojedinacnaMrezaDlgTest, EveryControlWorkedForANewSheetAStoredPositionAndAReopening)
{
    const struct
    {
        const char* ime;
        int pozicija;
        bool ponovo;
    } slucajevi[] = {{"Nova", -1, false}, {"Sacuvana", 1, false}, {"Ponovo", -1, true}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        gZadnjiUnosPojedinacneMreze = SZadnjiUnosMreza();
        gZadnjiUnosPojedinacneMreze.m_nKolicina1 = 1;
        if (s.ponovo)
        {
            // Back after the pick of B: the ordinal, the second mesh and both counts, a comment
            // typed in, both sides, the diagonal, and the picked length.
            Novi();
            EXPECT_EQ(SKomandaPojedinacneMreze::ekUzmiB, Prikazi(
                                                             [&](Dlg& d)
                                                             {
                                                                 Izaberi(d, 2088, 7);
                                                                 Kucaj(d, 1148, L"3");
                                                                 Izaberi(d, 2056, 2);
                                                                 Kucaj(d, 1149, L"2");
                                                                 d.m_cbKomentar.SetWindowText(L"ploca");
                                                                 Kucaj(d, 2092, L"15");
                                                                 Klik(d, 2083);
                                                                 Klik(d, 2067);
                                                                 Klik(d, 2081);

                                                                 Klik(d, 2085);
                                                             }));
            gZadnjiUnosPojedinacneMreze.m_dB = 2.4;
        }
        std::string zapis;
        // The command shows the same dialog object again after a pick.
        if (!s.ponovo) Novi();
        const int korak = Prikazi(
            [&](Dlg& d)
            {
                if (s.pozicija >= 0) Izaberi(d, 2088, s.pozicija);
                stanje::SOpcije o;
                // The diagonal and the buttons of the formworks, styles and appearance; not the
                // picks in the drawing (the "!" buttons), which end the dialog.
                o.dugmad = {2081, 22012, 22011, 2028};
                o.stavki = 4;
                // A stored position stays chosen: the formwork picked again and the formworks'
                // dialog fill the positions anew, on the first free one.
                if (s.pozicija >= 0) o.preskoci = {1096, 22012, 2088};
                o.unosi = {L"0", L"12.5", L"-3", L"7"};
                o.dodatno = [&d] { return Dodatno(d); };
                zapis = stanje::Isprobaj(d.m_hWnd, o);
                Klik(d, IDOK);
            });
        zapis += "== after OK: step " + std::to_string(korak) + "\n" +
                 opisunosa::Opis(gZadnjiUnosPojedinacneMreze);
        uzorak::Proveri("cmdmeshes/tests/uzorci/PojedinacnaMrezaDlg_" + std::string(s.ime) + ".txt", zapis);
    }
}

// Another position gives the second and third meshes the counts of the record again (not the ones
// typed); without a third mesh its count stays empty. OK hands on what the edits show.
TEST_F(PojedinacnaMrezaDlgTest, AnotherPositionGivesTheChosenMeshesTheRecordsCounts)
{
    struct Slucaj
    {
        int treca;         // the M3 entry chosen, 0 for none
        const wchar_t* n3; // what the count of the third mesh shows
    };
    for (const Slucaj& s : {Slucaj{0, L""}, Slucaj{3, L"6"}})
    {
        SCOPED_TRACE(s.treca);
        gZadnjiUnosPojedinacneMreze = SZadnjiUnosMreza();
        gZadnjiUnosPojedinacneMreze.m_nKolicina1 = 1;
        gZadnjiUnosPojedinacneMreze.m_nKolicina2 = 5;
        gZadnjiUnosPojedinacneMreze.m_nKolicina3 = 6;
        Novi();
        Prikazi(
            [&](Dlg& d)
            {
                Izaberi(d, 2056, 2);
                Kucaj(d, 1149, L"3");
                if (s.treca)
                {
                    Izaberi(d, 2057, s.treca);
                    Kucaj(d, 1150, L"4");
                    EXPECT_EQ(L"4", Tekst(d, 1150));
                }
                EXPECT_EQ(L"3", Tekst(d, 1149));
                Izaberi(d, 2088, 6);
                EXPECT_EQ(L"7", Tekst(d, 2088));
                EXPECT_EQ(L"R131", Tekst(d, 2056));
                EXPECT_EQ(L"5", Tekst(d, 1149));
                EXPECT_EQ(s.n3, Tekst(d, 1150));
                EXPECT_EQ(s.treca != 0, Omogucen(d, 1150));
                Klik(d, IDOK);
            });
        EXPECT_EQ(7, gZadnjiUnosPojedinacneMreze.m_nRedniBroj);
        EXPECT_EQ(5, gZadnjiUnosPojedinacneMreze.m_nKolicina2);
        if (s.treca)
        {
            EXPECT_EQ(6, gZadnjiUnosPojedinacneMreze.m_nKolicina3);
        }
    }
}

// OK, Cancel and the styles, formworks and appearance buttons show their icons.
TEST_F(PojedinacnaMrezaDlgTest, EveryIconButtonShowsItsIcon)
{
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            ProveriIkone(d.m_hWnd, {{IDOK, CButtonST::hIconOk},
                                    {IDCANCEL, CButtonST::hIconCancel},
                                    {22011, CButtonST::hIconStiloviKot},
                                    {22012, CButtonST::hIconOplata},
                                    {2028, CButtonST::hIconIzgledEnt}});
            Klik(d, IDCANCEL);
        });
}

// The list opens on the first ordinal no stored position holds: before, between and after the
// stored ones, and on the first when every ordinal is stored.
TEST_F(PojedinacnaMrezaDlgTest, TheFirstFreeOrdinalAmongStoredOnes)
{
    struct Slucaj
    {
        int od, doKraja; // further stored positions od..doKraja in a new formwork
        int izabran;     // the ordinal chosen
    };
    const Slucaj slucajevi[] = {{0, -1, 1}, {2, 3, 1}, {1, 1, 2}, {1, 2, 3}, {1, 499, 500}, {1, 500, 1}};
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(std::to_string(s.od) + ".." + std::to_string(s.doKraja));
        // The run's end clears the record (a new dialog, not one shown again).
        gZadnjiUnosPojedinacneMreze = SZadnjiUnosMreza();
        gZadnjiUnosPojedinacneMreze.m_nKolicina1 = 1;
        const CId oplata = NovaOplata();
        for (int rb = s.od; rb <= s.doKraja; ++rb)
            Pozicija(oplata, rb, kR131, 2.5, 5.5, 0.25, 0.2);
        Novi();
        Prikazi(
            [&](Dlg& d)
            {
                Izaberi(d, 1096, d.m_cbOplata.GetCount() - 1);
                EXPECT_EQ(s.izabran - 1, d.m_cbPozicija.GetCurSel());
                EXPECT_EQ(std::to_wstring(s.izabran), Tekst(d, 2088));
                Klik(d, IDOK);
            });
        EXPECT_EQ(s.izabran, gZadnjiUnosPojedinacneMreze.m_nRedniBroj);
    }
}
} // namespace
} // namespace PojedinacnaMrezaDlgTests
