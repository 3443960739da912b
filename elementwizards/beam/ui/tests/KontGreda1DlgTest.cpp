// The basic data page of the beam: its caption, the formwork name and the number of beams, the
// percent and length edits in each kind of drawing unit, spans and cantilevers, anchorage,
// "Napred" with the formwork and the concrete, the default sets and the page protocol.
#include "elementwizards/beam/OplataGrede.h"
#include "elementwizards/beam/ui/tests/StraniceFixture.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "testkit/SnimakProzora.h"
#include "uicontrols/EditDoubleWithRange.h"

#include <filesystem>

namespace KontGreda1DlgTests
{
namespace
{
using Dlg = CKontGreda1Dlg;

class KontGreda1DlgTest : public StraniceFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StraniceFixture::SetUp());
        OcistiStanjeOplateGrede();
        // A second formwork "Greda A" of 4 beams; the drawing's own "Oplata" stays current.
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        auto* o = new COplata;
        o->SetNaziv(L"Greda A");
        o->SetKolicina(4);
        m_idGredaA = d->DodajOplatu(mgr, o);
        mgr.closeobj(d);
        ASSERT_FALSE(m_idGredaA.IsNull());
    }
    void TearDown() override
    {
        OcistiStanjeOplateGrede();
        StraniceFixture::TearDown();
    }
    CId Tekuca()
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        const CId id = d->GetTekucaOplata();
        mgr.closeobj(d);
        return id;
    }
    CString NazivTekuce()
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjR(Tekuca()));
        if (!o) return L"";
        CString naziv = o->GetNaziv();
        const int kolicina = o->GetKolicina();
        mgr.closeobj(o);
        return naziv + L"/" + CString(std::to_wstring(kolicina).c_str());
    }
    CId m_idGredaA;
};

TEST_F(KontGreda1DlgTest, CaptionListOfFormworksAndTheNameCheck)
{
    struct Slucaj
    {
        const wchar_t* naziv;
        bool brojOmogucen, napredOmogucen;
        int brojGreda;
    };
    // The current "Oplata" of 1 beam is shown first. An existing name (after trimming) takes
    // its quantity; another case or a new name is a new formwork and keeps the count; an empty
    // name cannot go on.
    const Slucaj slucajevi[] = {
        {L"  Greda A  ", false, true, 4},
        {L"greda a", true, true, 1},
        {L"Nova", true, true, 1},
        {L"   ", true, false, 1},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << "'" << s.naziv << "'");
        Greda().m_nBrojGreda = 2;
        Dlg dlg(m_skupovi.get());
        Pokreni<Dlg>(dlg,
                     [&](Dlg& d)
                     {
                         CString naslov;
                         d.GetWindowText(naslov);
                         EXPECT_EQ(std::wstring(naslov.GetString()),
                                   L"Kontinualna greda - osnovni podaci (" +
                                       std::wstring(Propis().GetNaziv().GetString()) + L")");
                         auto& naziv = *static_cast<CComboBox*>(d.GetDlgItem(Dlg::kNaziv));
                         ASSERT_EQ(naziv.GetCount(), 2);
                         EXPECT_EQ(IzabranTekst(d, Dlg::kNaziv), L"Oplata");
                         EXPECT_FALSE(Omogucen(d, Dlg::kBrojGreda));
                         EXPECT_EQ(Greda().m_nBrojGreda, 1);
                         Kucaj(d, Dlg::kNaziv, s.naziv, Dlg::kZastitniSloj);
                         EXPECT_EQ(Omogucen(d, Dlg::kBrojGreda), s.brojOmogucen);
                         EXPECT_EQ(Omogucen(d, CStranicaKontGrede::kNapred), s.napredOmogucen);
                         EXPECT_EQ(Greda().m_nBrojGreda, s.brojGreda);
                         EXPECT_EQ(Tekst(d, Dlg::kBrojGreda), std::to_wstring(s.brojGreda));
                         // Taking an entry of the list checks it too.
                         Izaberi(d, Dlg::kNaziv, 1);
                         EXPECT_FALSE(Omogucen(d, Dlg::kBrojGreda));
                         Klik(d, IDCANCEL);
                     });
    }
}

TEST_F(KontGreda1DlgTest, EditsShowAndStoreInTheDrawingsUnits)
{
    struct Slucaj
    {
        const char* gde;
        double metaraPoJedinici;
        int jedinica;
        int polje;
        const wchar_t* prikazano;
        const wchar_t* kucano;
        double CWizardKontGreda::*vrednost;
        double ocekivano;
    };
    using G = CWizardKontGreda;
    // The percent edit has no unit: 25 is 0.25 in every drawing, clamped to 1..40. Lengths show
    // in the host's length unit with the decimals of the drawing's unit.
    const Slucaj slucajevi[] = {
        {"cm", 0.01, 1, Dlg::kOjacanje, L"20.00", L"25", &G::m_dDuzinaOjacanja, 0.25},
        {"m", 1, 0, Dlg::kOjacanje, L"20.0000", L"25", &G::m_dDuzinaOjacanja, 0.25},
        {"cm, above 40", 0.01, 1, Dlg::kOjacanje, L"20.00", L"50", &G::m_dDuzinaOjacanja, 0.4},
        {"cm, below 1", 0.01, 1, Dlg::kOjacanje, L"20.00", L"0.5", &G::m_dDuzinaOjacanja, 0.01},
        {"cm", 0.01, 1, Dlg::kZastitniSloj, L"3.00", L"4", &G::m_dZastitniSloj, 0.04},
        {"m", 1, 0, Dlg::kZastitniSloj, L"0.0300", L"0.045", &G::m_dZastitniSloj, 0.045},
        {"10 m per unit", 10, 0, Dlg::kZastitniSloj, L"0.03000", L"0.05", &G::m_dZastitniSloj, 0.05},
        {"mm", 0.001, 2, Dlg::kRazmakUzengije, L"50.0", L"70", &G::m_dRazmakUzengijeOdOslonca, 0.07},
        {"cm", 0.01, 1, Dlg::kZaokruzivanje, L"5.00", L"10", &G::m_dZaokruzivanje, 0.1},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.gde);
        ASSERT_NO_FATAL_FAILURE(PostaviJedinice(s.metaraPoJedinici, s.jedinica));
        Greda().m_dDuzinaOjacanja = 0.2;
        Greda().m_dZastitniSloj = 0.03;
        Greda().m_dRazmakUzengijeOdOslonca = 0.05;
        Greda().m_dZaokruzivanje = 0.05;
        Dlg dlg(m_skupovi.get());
        Pokreni<Dlg>(dlg,
                     [&](Dlg& d)
                     {
                         EXPECT_EQ(Tekst(d, s.polje), s.prikazano);
                         Kucaj(d, s.polje, s.kucano, Dlg::kLevaKonzola);
                         EXPECT_NEAR(Greda().*s.vrednost, s.ocekivano, 1e-12);
                         Klik(d, IDCANCEL);
                     });
    }
}

// The cover's unit stands painted just right of its edit.
TEST_F(KontGreda1DlgTest, TheCoversUnitIsPaintedBesideItsEdit)
{
    ASSERT_NO_FATAL_FAILURE(PostaviJedinice(0.01, 1));
    Dlg dlg(m_skupovi.get());
    Pokreni<Dlg>(dlg,
                 [&](Dlg& d)
                 {
                     auto* edit = dynamic_cast<CEditDoubleWithRange*>(d.GetDlgItem(Dlg::kZastitniSloj));
                     ASSERT_TRUE(edit);
                     CWnd* jedinica = d.GetDlgItem((int)edit->GetComplexUnitStaticId());
                     ASSERT_TRUE(jedinica);
                     CString tekst;
                     jedinica->GetWindowText(tekst);
                     EXPECT_EQ(CString(L"cm"), tekst);
                     CRect r;
                     edit->GetWindowRect(r);
                     d.ScreenToClient(r);
                     ui::test::Pump();
                     const SnimakProzora slika(d.m_hWnd);
                     EXPECT_GT(slika.Tamnih(RECT{r.right + 1, r.top, r.right + 30, r.bottom}), 10);
                     Klik(d, IDCANCEL);
                 });
}

TEST_F(KontGreda1DlgTest, SpansCantileversAndAnchorage)
{
    Greda().m_bLevaKonzola = 1;
    Greda().m_LevaKonzola.m_dDuzina = 2.5;
    Greda().DajPolje(2).m_dDuzina = 7;
    Dlg dlg(m_skupovi.get());
    Pokreni<Dlg>(dlg,
                 [&](Dlg& d)
                 {
                     EXPECT_EQ(Tekst(d, Dlg::kBrojPolja), L"3");
                     Kucaj(d, Dlg::kBrojPolja, L"5", Dlg::kZastitniSloj);
                     ASSERT_EQ(Greda().GetBrojPolja(), 5);
                     EXPECT_DOUBLE_EQ(Greda().DajPolje(2).m_dDuzina, 7);
                     EXPECT_DOUBLE_EQ(Greda().DajPolje(4).m_dDuzina, CPoljeGrede().m_dDuzina);
                     // A fraction is cut to whole spans; more than 40 is clamped.
                     Kucaj(d, Dlg::kBrojPolja, L"2.7", Dlg::kZastitniSloj);
                     EXPECT_EQ(Greda().GetBrojPolja(), 2);
                     Kucaj(d, Dlg::kBrojPolja, L"99", Dlg::kZastitniSloj);
                     EXPECT_EQ(Greda().GetBrojPolja(), 40);

                     // Off and on again: the default cantilever, not the earlier one.
                     EXPECT_TRUE(Cekiran(d, Dlg::kLevaKonzola));
                     Klik(d, Dlg::kLevaKonzola);
                     EXPECT_EQ(Greda().m_bLevaKonzola, 0);
                     Klik(d, Dlg::kLevaKonzola);
                     EXPECT_EQ(Greda().m_bLevaKonzola, 1);
                     EXPECT_DOUBLE_EQ(Greda().m_LevaKonzola.m_dDuzina, CKonzolaGrede().m_dDuzina);
                     Klik(d, Dlg::kDesnaKonzola);
                     EXPECT_EQ(Greda().m_bDesnaKonzola, 1);

                     EXPECT_TRUE(Omogucen(d, Dlg::kBeton));
                     EXPECT_TRUE(Omogucen(d, Dlg::kZaokruzivanje));
                     Izaberi(d, Dlg::kBeton, 0);
                     Klik(d, Dlg::kSidrenje);
                     EXPECT_EQ(Greda().m_bBezSidrenja, 1);
                     EXPECT_FALSE(Omogucen(d, Dlg::kBeton));
                     EXPECT_FALSE(Omogucen(d, Dlg::kZaokruzivanje));
                     EXPECT_TRUE(Omogucen(d, Dlg::kPovijanje));
                     Klik(d, Dlg::kVertikalniSegment);
                     EXPECT_EQ(Greda().m_bVertikalniSegmentDoKraja, 0);
                     // Enter leaves the page open.
                     ui::test::Focus(d.GetDlgItem(Dlg::kZastitniSloj)->m_hWnd);
                     ui::test::Key(VK_RETURN);
                     EXPECT_TRUE(::IsWindowVisible(d.m_hWnd));
                     EXPECT_TRUE(ui::test::SavePng(
                         d.m_hWnd,
                         (std::filesystem::path(STV_BIN_DIR) / "elementwizards_greda_osnovni.png").string()));
                     // The disabled concrete list still gives its name to "Napred".
                     Kucaj(d, Dlg::kNaziv, L"Greda A", Dlg::kZastitniSloj);
                     Klik(d, CStranicaKontGrede::kNapred);
                 });
    EXPECT_EQ(dlg.m_nRezultat, 0);
    EXPECT_EQ(Greda().m_strBetonZaSidrenje, Propis().m_betonArr[0].GetNaziv());
    EXPECT_EQ(Tekuca(), m_idGredaA);
}

TEST_F(KontGreda1DlgTest, NapredCreatesANewFormworkOrStaysWhenItCannot)
{
    Dlg dlg(m_skupovi.get());
    Pokreni<Dlg>(dlg,
                 [&](Dlg& d)
                 {
                     Kucaj(d, Dlg::kNaziv, L" Nova greda ", Dlg::kZastitniSloj);
                     Kucaj(d, Dlg::kBrojGreda, L"6", Dlg::kZastitniSloj);
                     // A drawing without a document cannot take the formwork: a message and
                     // the page stays.
                     AcDbDatabase bezDokumenta;
                     acdbHostApplicationServices()->setWorkingDatabase(&bezDokumenta);
                     {
                         ui::test::Driver poruka;
                         OcekujPoruku(poruka, L"Oplata ne moze da postane tekuca.", L"Greska");
                         Klik(d, CStranicaKontGrede::kNapred);
                         EXPECT_EQ(poruka.Pending(), 0u);
                     }
                     acdbHostApplicationServices()->setWorkingDatabase(&m_db);
                     EXPECT_TRUE(::IsWindowVisible(d.m_hWnd));
                     Klik(d, CStranicaKontGrede::kNapred);
                 });
    EXPECT_EQ(dlg.m_nRezultat, 0);
    EXPECT_EQ(NazivTekuce(), L"Nova greda/6");
    EXPECT_EQ(gbNovaOplataGrede, 1);
}

TEST_F(KontGreda1DlgTest, WithoutConcretesTheEmptyNameIsStored)
{
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        CPropis p = d->GetPropis();
        p.m_betonArr.RemoveAll();
        d->SetPropis(p);
        mgr.closeobj(d);
    }
    Dlg dlg(m_skupovi.get());
    Pokreni<Dlg>(dlg,
                 [&](Dlg& d)
                 {
                     EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(Dlg::kBeton))->GetCount(), 0);
                     Klik(d, CStranicaKontGrede::kNapred);
                 });
    EXPECT_EQ(dlg.m_nRezultat, 0);
    EXPECT_EQ(Greda().m_strBetonZaSidrenje, CString());
    EXPECT_EQ(Greda().DajDuzinuSidrenja(1, L"B500B", L"12"), 0);
}

TEST_F(KontGreda1DlgTest, CancelEscapeAndTheDefaultSets)
{
    for (int nacin : {0, 1})
    {
        SCOPED_TRACE(nacin ? "Escape" : "Cancel");
        Dlg dlg(m_skupovi.get());
        Pokreni<Dlg>(dlg,
                     [&](Dlg& d)
                     {
                         if (nacin)
                         {
                             ui::test::Focus(d.GetDlgItem(Dlg::kZastitniSloj)->m_hWnd);
                             ui::test::Key(VK_ESCAPE);
                         }
                         else
                             Klik(d, IDCANCEL);
                     });
        EXPECT_EQ(dlg.m_nRezultat, 1);
    }

    // Saving under the built-in name is refused; choosing a set refills the page.
    ASSERT_TRUE(m_skupovi->ArrayAdd(L"Dva polja"));
    m_skupovi->getW().SetBrojPolja(2);
    m_skupovi->getW().m_dZastitniSloj = 0.05;
    ASSERT_TRUE(m_skupovi->ArrayReplace(L"Dva polja"));
    ASSERT_TRUE(m_skupovi->SetCurrent(-1));
    Dlg dlg(m_skupovi.get());
    Pokreni<Dlg>(dlg,
                 [&](Dlg& d)
                 {
                     {
                         ui::test::Driver ime;
                         ime.ExpectDialog(CNazivComboDlg::IDD,
                                          [](CDialog& n)
                                          {
                                              n.SetDlgItemText(CNazivComboDlg::kCombo,
                                                               gPyLang.Do(L"Default"));
                                              ui::test::Click(::GetDlgItem(n.m_hWnd, IDOK));
                                          });
                         OcekujPoruku(ime, L"Neodgovarajuci naziv");
                         ime.ExpectDialog(CNazivComboDlg::IDD, [](CDialog& n)
                                          { ui::test::Click(::GetDlgItem(n.m_hWnd, IDCANCEL)); });
                         Klik(d, Dlg::kSnimi);
                         EXPECT_EQ(ime.Pending(), 0u);
                     }
                     Izaberi(d, Dlg::kSkupovi, 1);
                     EXPECT_EQ(Tekst(d, Dlg::kBrojPolja), L"2");
                     EXPECT_EQ(Tekst(d, Dlg::kZastitniSloj), L"5.00");
                     Klik(d, IDCANCEL);
                 });
}
} // namespace
} // namespace KontGreda1DlgTests
