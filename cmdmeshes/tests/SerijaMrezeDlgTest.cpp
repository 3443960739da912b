// The mesh series dialog run headless in a centimetre drawing (0.01 m per unit) with the
// built-in standard, three typical meshes and a formwork holding positions 1 to 3: the opening
// of a new series, the kill-focus rules, a stored or free position, M2 and M3, the label
// sample, the exits, the reopening after a pick and the appearance of a new series.
#include "cmdmeshes/SerijaMrezeDlg.h"
#include "cmdmeshes/PokretacSerijeMreza.h"
#include "cmdmeshes/ResursiMreza.h"
#include "command/core/DuzinaJig.h"
#include "entitystore/DokumentStilKote.h"
#include "host/ScriptInput.h"
#include "cmdmeshes/ZadavanjeCelogBrojaTabliDlg.h"
#include "cmdmeshes/ZadnjiUnosMreza.h"
#include "coresvc/RegUtility.h"
#include "entitystore/BazaKomentara.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "settings/TumacJezikaKote_Mreza.h"
#include "testkit/IkoneDugmadi.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"
#include "testkit/CrtezFixture.h"
#include "testkit/VozacDijaloga.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Mreza.h"
#include "settings/EntityDrawSettings.h"
#include "cmdmeshes/tests/TipskeMrezeZaTest.h"
#include "ui/DialogTemplate.h"
#include "ui/Mouse.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

namespace SerijaMrezeDlgTests
{
namespace
{
namespace uit = ui::test;
using namespace vozacdijaloga;
using namespace tipskemreze;
typedef CSerijaMrezeDlg Dlg;
typedef TVozac<Dlg>::Koraci Koraci;

// Only the address is used, as the module handle under which the dialog templates are registered
// and, in one test, unregistered. The value 0 is not read.
const int kModul = 0;

// Also works one opening of the whole number of sheets dialog.
struct Vozac : TVozac<Dlg>
{
    Vozac() : TVozac<Dlg>(true) {}
    void OnDialog(CDialog& dialog) override
    {
        // A count dialog with no step waiting goes to the base driver like any other dialog.
        if (dialog.GetTemplateId() != CZadavanjeCelogBrojaTabliDlg::IDD || !m_celi)
            return TVozac<Dlg>::OnDialog(dialog);
        // The step is taken out before it runs, so it serves one opening and a second one would go
        // to the base driver. A moved-from std::function has an unspecified state, hence the
        // explicit nullptr that the test above relies on.
        auto k = std::move(m_celi);
        m_celi = nullptr;
        k(static_cast<CZadavanjeCelogBrojaTabliDlg&>(dialog));
        uit::Pump();
    }
    // The step for the next opening of the count dialog; empty when none is expected.
    std::function<void(CZadavanjeCelogBrojaTabliDlg&)> m_celi;
};

// Types the text into the edit and leaves it, so that it commits.
void Kucaj(Dlg& d, int id, const wchar_t* tekst)
{
    // The last argument is the control the focus moves to, and losing the focus is what makes the
    // edit take its text. The steps of the count dialog call the shared function directly with
    // IDOK there instead.
    vozacdijaloga::Kucaj(d, id, tekst, 2081);
}

// Stores the three values the dialog reads back when a new series opens: the "everywhere" switch,
// then the list rows of the fractions for B and for L.
void Registar(int svuda, int b, int l)
{
    CRegUtility r;
    r.WriteInt(SZadnjiUnosMreza::kSekcija, SZadnjiUnosMreza::kSvudaGlavnaKota, svuda, 3, 1);
    r.WriteInt(SZadnjiUnosMreza::kSekcija, SZadnjiUnosMreza::kRazlomakB, b, 3, 1);
    r.WriteInt(SZadnjiUnosMreza::kSekcija, SZadnjiUnosMreza::kRazlomakL, l, 3, 1);
}

// Each test builds a dialog with Novi, NoviNaOblasti or Izmena, then passes its steps to Prikazi,
// which runs the modal loop. The dialog object stays in m_dlg between calls, so a second Prikazi
// shows the same object again, as after a pick. The record gZadnjiUnosSerijeMreza is shared by the
// dialog and the tests, which change its flags before a step and read them after it.
class SerijaMrezeDlgTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        CrtezFixture::SetUp();
        Dlg::RegistrujResurse((HINSTANCE)&kModul);
        // The three globals are copied before they are changed below, and TearDown assigns the
        // copies back.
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
        // The record is first reset whole, then given the unit scale, a count of one and the
        // permission for the reference sheet. The reset has to come first, or it would wipe these
        // fields again.
        gZadnjiUnosSerijeMreza = SZadnjiUnosMreza();
        gZadnjiUnosSerijeMreza.m_dMetaraPoJedinici = kU;
        gZadnjiUnosSerijeMreza.m_nKolicina1 = 1;
        gZadnjiUnosSerijeMreza.m_bRefTablaMoguca = true;
        // Zeros, so that fractions left by an earlier test do not choose rows in this one. A test
        // that needs others writes them before it shows the dialog.
        Registar(0, 0, 0);
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        ASSERT_TRUE(d->SetKolikoJeMetaraACADUnit(kU));
        m_oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        // Sizes are in metres, and the edits show them in drawing units: 2.15 / 0.01 = 215.
        // Position 2 is 2.5 x 5.5 while its type R131 is 2.0 x 5.0, so a test can tell the sizes
        // of a position from those of its type.
        Pozicija(1, kQ188, 2.15, 6.0, 0.3, 0.25);
        Pozicija(2, kR131, 2.5, 5.5, 0.25, 0.2);
        Pozicija(3, kQ257, 2.3, 6.5, 0.35, 0.3);
    }
    void TearDown() override
    {
        // The dialog goes first, while the globals and the drawing it was working on are still in
        // place.
        m_dlg.reset();
        gBazaTipskihMreza = m_baza;
        gBazaKomentara = m_komentari;
        g_parametriIzgledaMreze = m_prikaz;
        // Besides clearing the entries, this drops the pointer to the sample mesh that the runner
        // tests put into the record, before that mesh is destroyed with its fixture.
        gZadnjiUnosSerijeMreza = SZadnjiUnosMreza();
        Registar(0, 0, 0);
        CrtezFixture::TearDown();
    }

    // Adds a position to whichever formwork m_oplata names at the moment; tests that need a second
    // formwork switch m_oplata for the call and then back. A repeated ordinal is not looked for
    // here, and one test adds a second position 3 on purpose.
    void Pozicija(int rb, const CKarakteristikeMreze& m, double B, double L, double dB, double dL,
                  const std::function<void(CPozicijaMreze&)>& f = nullptr)
    {
        CBaseManager mgr;
        auto* p = new CPozicijaMreze;
        ASSERT_TRUE(p->SetRedniBroj(rb));
        p->SetKarakteristikeMreze1(m);
        p->SetB(B);
        p->SetL(L);
        p->SetDB(dB);
        p->SetDL(dL);
        // The change runs after the plain sizes are set and before the position is stored, so it
        // can override any of them.
        if (f) f(*p);
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        mgr.closeobj(o);
    }

    // A 400 x 300 mesh (one hole when asked) of position rb, changed by f.
    CId Mreza(int rb, const std::function<void(CMreza&)>& f, bool rupa = false)
    {
        CBaseManager mgr;
        const auto* o = static_cast<const COplata*>(mgr.getobjR(m_oplata));
        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(1));
        CId pozicija;
        for (int i = 0; i < pozicije->BrojElemenata(); ++i)
        {
            const auto* p = static_cast<const CPozicijaMreze*>(mgr.getobjR(pozicije->DajId(i)));
            // The search goes on after a match, so of two positions with the same ordinal the
            // later one in the list is taken. The ordinal must exist: the id found here is opened
            // below without a further check.
            if (p->GetRedniBroj() == rb) pozicija = pozicije->DajId(i);
            mgr.closeobj(p);
        }
        mgr.closeobj(o);
        int greska = 0;
        CPovrsina2d povrsina(CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(400, 300))), greska);
        // The hole is a square of 50 units inside the area. It adds a second ring of four sides,
        // so such a mesh has eight sides in the offset map.
        if (rupa) povrsina.DodajRupu(CPoliLinija2d(CGabarit2d(CTacka2d(100, 100), CTacka2d(150, 150))));
        auto* m = new CMreza;
        m->SetOblast(CPovrsina3d(povrsina, CTransform()));
        // The change runs once the area is set and before the mesh is stored under its position.
        f(*m);
        auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(pozicija));
        const CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(0))->DodajNovi(m, mgr);
        mgr.closeobj(p);
        return id;
    }
    // An editing dialog of the meshes, one record each; the smallest sizes as the runner gives.
    Dlg& Izmena(std::initializer_list<CId> mreze, double najmanjeB = 0, double najmanjeL = 0,
                double najmanjeDB = 0)
    {
        m_dlg = std::make_unique<Dlg>();
        CArray<CId, const CId&> ids;
        for (const CId& id : mreze)
        {
            ids.Add(id);
            // The ids and the preview records are filled side by side, so record i belongs to mesh
            // i.
            m_dlg->m_pregled.m_mreze.Add(CEditMrezeData());
        }
        m_dlg->PostaviIzmenu(ids);
        // These three are in drawing units, such as 215, 550 and 25, whereas the records and
        // positions hold metres. The dialog takes its overlap limit from them when the meshes
        // differ and the fields are empty.
        m_dlg->m_dNajmanjeB = najmanjeB;
        m_dlg->m_dNajmanjeL = najmanjeL;
        m_dlg->m_dNajmanjeDB = najmanjeDB;
        return *m_dlg;
    }

    // A new dialog whose preview holds one record of ten sheets.
    Dlg& Novi()
    {
        m_dlg = std::make_unique<Dlg>();
        CEditMrezeData zapis;
        // The ten empty sheets give the label sample something to count: one mesh gives 10 pieces,
        // and counts of 2 and 1 give 10 x (2 + 1) = 30.
        for (int i = 0; i < 10; ++i)
            zapis.m_tabli.Add(CTabla());
        m_dlg->m_pregled.m_mreze.Add(zapis);
        return *m_dlg;
    }
    // A new dialog whose one record covers the sirina x visina area with Q188 sheets (215 x 600)
    // from the reference point, the sizes in the record as the command fills it.
    void NoviNaOblasti(double sirina, double visina, CTacka2d ref)
    {
        Novi();
        CEditMrezeData& r = m_dlg->m_pregled.m_mreze[0];
        int greska = 0;
        r.m_oblast = CPovrsina3d(
            CPovrsina2d(CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(sirina, visina))), greska),
            CTransform());
        // The starting area equals the current one, as no side has been offset yet.
        r.m_pocetnaOblast = r.m_oblast;
        // The record has the sides in metres, while the vectors of the reference sheet below have
        // the same sides in drawing units: 2.15 and 215, 6.0 and 600.
        r.m_dB = 2.15;
        r.m_dL = 6.0;
        r.m_refTabla.SetRefTacka(ref);
        r.m_refTabla.SetOrijentacija(CVektor(215, 0, 0));
        r.m_refTabla.SetUpravan(CVektor(0, 600, 0));
        // The shared record gets the same sides as the preview record, so both describe one sheet
        // when the dialog opens.
        gZadnjiUnosSerijeMreza.m_dB = 2.15;
        gZadnjiUnosSerijeMreza.m_dL = 6.0;
    }
    // Queues one set of steps, runs the modal loop and returns the exit the dialog left in
    // m_nIzlaz. The steps themselves must close the dialog, by a button, or DoModal would not come
    // back.
    int Prikazi(Koraci k)
    {
        m_vozac.m_koraci.push_back(k);
        // Preset to cancelled, so that an exit kept from the previous opening of the same object
        // cannot pass for the result of this one.
        m_dlg->m_nIzlaz = Dlg::eiOdustani;
        m_dlg->DoModal();
        // Steps still queued would mean that the dialog never opened and that nothing inside them
        // was checked.
        EXPECT_TRUE(m_vozac.m_koraci.empty());
        return m_dlg->m_nIzlaz;
    }

    Vozac m_vozac;
    // Kept as a member because tests show the same dialog object more than once.
    std::unique_ptr<Dlg> m_dlg;
    CId m_oplata;
    CBazaTipskihMreza m_baza;
    OCArray<CString> m_komentari;
    CParametriPrikazaEntiteta m_prikaz;
};

// Opens on the three stored positions with registry values 1, 3 and 9. They lead to the switch
// checked, row 3 for the fraction of B, and row 0 for the fraction of L, because 9 is not a row of
// that list.
TEST_F(SerijaMrezeDlgTest, ANewSeriesOpensOnTheFirstFreeOrdinalWithTheLastChosenMesh)
{
    Registar(1, 3, 9);
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            CString naslov;
            d.GetWindowText(naslov);
            EXPECT_EQ(L"Serijsko postavljanje mreza (Ugradjeni propis)", std::wstring(naslov.GetString()));
            EXPECT_NEAR(0.1, gZadnjiUnosSerijeMreza.m_dKorakPreklopa, 1e-12);
            // One row for each ordinal from 1 to 500; row i stands for ordinal i + 1.
            ASSERT_EQ(500, d.m_cbPozicija.GetCount());
            for (int i : {0, 2, 3, 499})
            {
                COMBOBOXEXITEM item{};
                item.mask = CBEIF_IMAGE;
                item.iItem = i;
                ASSERT_TRUE(d.m_cbPozicija.GetItem(&item));
                // Image 0 marks a stored position and image 1 a free one. Rows 0 and 2 are
                // ordinals 1 and 3, which SetUp stored; rows 3 and 499 are ordinals 4 and 500,
                // which are free.
                EXPECT_EQ(i < 3 ? 0 : 1, item.iImage) << i;
            }
            // Ordinals 1 to 3 are taken, so the first free one is 4, in row 3.
            EXPECT_EQ(3, d.m_cbPozicija.GetCurSel());
            EXPECT_EQ(L"Q188", Tekst(d, 2055));
            // The values are those of the type Q188 in centimetres: 2.15 m / 0.01 = 215, and its
            // overlap of 0.3 m shows as 30.
            EXPECT_NEAR(215, d.m_edB.GetValue(), 1e-9);
            EXPECT_NEAR(600, d.m_edL.GetValue(), 1e-9);
            EXPECT_NEAR(30, d.m_edDB.GetValue(), 1e-9);
            EXPECT_NEAR(25, d.m_edDL.GetValue(), 1e-9);
            EXPECT_EQ(1, d.m_edN1.GetValue());
            EXPECT_TRUE(d.m_edN2.IsEmpty());
            EXPECT_EQ(BST_UNCHECKED, d.m_chkObostrano.GetCheck());
            EXPECT_EQ(BST_CHECKED, d.m_chkSpecifikacija.GetCheck());
            EXPECT_EQ(BST_CHECKED, d.m_chkSvudaGlavnaKota.GetCheck());
            EXPECT_FALSE(Vidljiv(d, 2075));
            EXPECT_FALSE(Vidljiv(d, 2071));
            // Fraction B from the registry, fraction L outside the seven entries: the empty one.
            EXPECT_EQ(7, d.m_cbAutoB.GetCount());
            EXPECT_EQ(3, d.m_cbAutoB.GetCurSel());
            EXPECT_EQ(0, d.m_cbAutoL.GetCurSel());
            EXPECT_EQ(BST_UNCHECKED, d.m_chkAuto.GetCheck());
            EXPECT_EQ(BST_UNCHECKED, d.m_chkCikCak.GetCheck());
            for (int id : {2097, 2099, 2085, 2087})
                EXPECT_FALSE(Omogucen(d, id)) << id;
            ASSERT_EQ(3, d.m_cbPogled.GetCount());
            EXPECT_EQ(0, d.m_cbPogled.GetCurSel());
            EXPECT_EQ(0, d.m_pregled.m_nRezimIsticanja);
            EXPECT_TRUE(Omogucen(d, IDOK));
            EXPECT_TRUE(Omogucen(d, 2103));
            const std::filesystem::path bin(STV_BIN_DIR);
            EXPECT_TRUE(uit::SavePng(d.m_hWnd, (bin / "cmdmeshes_serija_mreza_dlg.png").string()));
            // Ends the modal loop. Without a closing click at the end of the steps, DoModal would
            // keep running.
            Klik(d, IDCANCEL);
        });
}

// Every control worked in turn on a new series: what each step changes in the whole dialog.
TEST_F(SerijaMrezeDlgTest, EveryControlWorkedInTurn)
{
    Registar(1, 3, 9);
    Novi();
    std::string zapis;
    Prikazi(
        [&](Dlg& d)
        {
            stanje::SOpcije o;
            o.slike = {1016};
            // Works the controls one after another and returns a text of what changed. The text is
            // compared with the stored sample only after the dialog has closed.
            zapis = stanje::Isprobaj(d.m_hWnd, o);
            Klik(d, IDCANCEL);
        });
    uzorak::Proveri("cmdmeshes/tests/uzorci/SerijaMrezeDlg.txt", zapis);
}

TEST_F(SerijaMrezeDlgTest, AFormworkWithEveryOrdinalStoredSelectsTheFirst)
{
    // Together with the positions 1 to 3 from SetUp this fills all 500 rows, so no free ordinal is
    // left to choose.
    for (int rb = 4; rb <= 500; ++rb)
        Pozicija(rb, kR131, 2.0, 5.0, 0.2, 0.15);
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            // With nothing free the choice falls on row 0. That is the stored position 1, which is
            // why its mesh type is locked.
            EXPECT_EQ(0, d.m_cbPozicija.GetCurSel());
            EXPECT_FALSE(Omogucen(d, 2055));
            Klik(d, IDCANCEL);
        });
}

// Another formwork (positions 1 and 2 stored) brings its own positions: the first free one is
// chosen and applied (the type unlocked, nothing highlighted), and a stored one highlights its own
// position; back on the first formwork its first
// free ordinal again. With the position not to be applied, the list keeps no selection.
TEST_F(SerijaMrezeDlgTest, AnotherFormworkBringsItsPositionsAndItsFirstFreeOrdinal)
{
    const CId prva = m_oplata;
    CId druga;
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        druga = d->DodajOplatu(mgr, new COplata);
        mgr.closeobj(d);
    }
    // Pozicija writes into m_oplata, so the member names the second formwork for two calls and is
    // then set back to the first.
    m_oplata = druga;
    Pozicija(1, kR131, 2.5, 5.5, 0.25, 0.2);
    Pozicija(2, kQ257, 2.3, 6.5, 0.35, 0.3);
    m_oplata = prva;
    CId prvaPozicijaDruge;
    {
        CBaseManager mgr;
        const auto* o = static_cast<const COplata*>(mgr.getobjR(druga));
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(1));
        for (int i = 0; i < lista->BrojElemenata(); ++i)
        {
            const auto* p = static_cast<const CPozicijaMreze*>(mgr.getobjR(lista->DajId(i)));
            // The id of ordinal 1 in the second formwork is kept, to check later that this
            // position is the highlighted one and not its namesake in the first formwork.
            if (p->GetRedniBroj() == 1) prvaPozicijaDruge = lista->DajId(i);
            mgr.closeobj(p);
        }
        mgr.closeobj(o);
    }
    // Returns the image of one row of the position list, 0 for a stored ordinal and 1 for a free
    // one.
    auto slika = [](Dlg& d, int i)
    {
        COMBOBOXEXITEM item{};
        item.mask = CBEIF_IMAGE;
        item.iItem = i;
        EXPECT_TRUE(d.m_cbPozicija.GetItem(&item));
        return item.iImage;
    };
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            ASSERT_EQ(2, d.m_cbOplata.GetCount());
            EXPECT_EQ(0, d.m_cbOplata.GetCurSel());
            EXPECT_EQ(3, d.m_cbPozicija.GetCurSel());
            // A stored position first: its type locked and its position highlighted.
            Izaberi(d, 2088, 0);
            EXPECT_FALSE(Omogucen(d, 2055));
            EXPECT_EQ(1, d.m_pregled.m_istaknute.GetCount());
            Izaberi(d, 1096, 1);
            EXPECT_TRUE(d.m_idOplata == druga);
            EXPECT_EQ(0, d.m_pregled.m_istaknute.GetCount());
            EXPECT_TRUE(d.m_pregled.m_idOplate == druga);
            ASSERT_EQ(500, d.m_cbPozicija.GetCount());
            EXPECT_EQ(0, slika(d, 0));
            EXPECT_EQ(0, slika(d, 1));
            EXPECT_EQ(1, slika(d, 2));
            // Here ordinals 1 and 2 are stored, so the first free one is 3, in row 2. On the first
            // formwork it was row 3.
            EXPECT_EQ(2, d.m_cbPozicija.GetCurSel());
            EXPECT_EQ(L"3", Tekst(d, 2088));
            EXPECT_TRUE(Omogucen(d, 2055));
            // The stored first position of this formwork: its sizes, locked, highlighted.
            Izaberi(d, 2088, 0);
            // 2.5 m and 5.5 m, the sizes of the second formwork's position 1. Position 1 of the
            // first formwork would give 215 and 600.
            EXPECT_NEAR(250, d.m_edB.GetValue(), 1e-9);
            EXPECT_NEAR(550, d.m_edL.GetValue(), 1e-9);
            EXPECT_FALSE(Omogucen(d, 2055));
            ASSERT_EQ(1, d.m_pregled.m_istaknute.GetCount());
            int istaknuta = 0;
            // The highlighted positions are keyed by the 64-bit value of the id, so finding this
            // key proves which formwork's position is shown.
            EXPECT_TRUE(d.m_pregled.m_istaknute.Lookup(prvaPozicijaDruge.AsInt64(), istaknuta));
            // Back on the first formwork.
            Izaberi(d, 1096, 0);
            EXPECT_TRUE(d.m_idOplata == prva);
            // Row 2 has its stored image back, since ordinal 3 is stored on this formwork and free
            // on the other.
            EXPECT_EQ(0, slika(d, 2));
            EXPECT_EQ(1, slika(d, 3));
            EXPECT_EQ(3, d.m_cbPozicija.GetCurSel());
            EXPECT_TRUE(Omogucen(d, 2055));
            // Not to be applied: no position chosen on the other formwork.
            gZadnjiUnosSerijeMreza.m_bPrimeniPozicija = false;
            Izaberi(d, 1096, 1);
            EXPECT_TRUE(d.m_idOplata == druga);
            EXPECT_EQ(-1, d.m_cbPozicija.GetCurSel());
            Klik(d, IDCANCEL);
        });
}

// Each numeric edit's rule on leaving it.
TEST_F(SerijaMrezeDlgTest, KillFocusRules)
{
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            // A reference to the shared record, so the checks below see its state after each edit
            // has been left.
            SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
            // B unchanged (B x u equal to the record): nothing.
            z.m_dB = 2.15;
            // The flag is cleared by hand, so that if the edit set it, the check below would
            // notice.
            z.m_bPrimeniB = false;
            // 215 x 0.01 = 2.15 is what the record already holds, so leaving the edit counts as no
            // change and the flag stays down.
            Kucaj(d, 2040, L"215");
            EXPECT_FALSE(z.m_bPrimeniB);
            // Another B: applied, dB clamped below half of it.
            Kucaj(d, 2073, L"100");
            Kucaj(d, 2040, L"100");
            EXPECT_TRUE(z.m_bPrimeniB);
            EXPECT_NEAR(1.0, z.m_dB, 1e-12);
            Kucaj(d, 2073, L"100");
            // Half of B = 100 is 50, less the step of 0.1 leaves 49.9. The record gets it in
            // metres: 49.9 x 0.01 = 0.499.
            EXPECT_NEAR(49.9, d.m_edDB.GetValue(), 1e-9);
            EXPECT_NEAR(0.499, z.m_dDB, 1e-12);
            // The tolerance is bounded by half the smaller overlap.
            Kucaj(d, 2074, L"10");
            Kucaj(d, 2094, L"100");
            // The overlaps are now 49.9 and 10. The smaller one gives the limit 10 / 2 = 5, so 100
            // is cut to 5.
            EXPECT_NEAR(5, d.m_edToler.GetValue(), 1e-9);
            EXPECT_TRUE(z.m_bPrimeniToler);
            // The tolerance enters the record in drawing units, unlike the sides and overlaps,
            // which are converted to metres.
            EXPECT_NEAR(5, z.m_dToler, 1e-12);
            Kucaj(d, 2092, L"30");
            // The edit shows degrees and the record holds radians: 30 degrees is pi / 6.
            EXPECT_NEAR(std::numbers::pi / 6, z.m_dUgaoNagiba, 1e-9);
            // The common offset goes to every side of the picked side's ring, aseg to one.
            d.m_pregled.m_ofseti.RemoveAll();
            // The high word of a key is the ring and the low word the side. Keys 0 to 3 are the
            // outer ring, and 0x10000 is side 0 of the next ring, which must stay at 0 when the
            // outer ring is offset.
            for (unsigned k : {0u, 1u, 2u, 3u, 0x10000u})
                d.m_pregled.m_ofseti.SetAt(k, 0);
            d.m_pregled.m_nIzabraniSegment = 1;
            Kucaj(d, 2042, L"5");
            double ofset = -1;
            for (unsigned k : {0u, 1u, 2u, 3u})
            {
                ASSERT_TRUE(d.m_pregled.m_ofseti.Lookup(k, ofset));
                EXPECT_EQ(5, ofset) << k;
            }
            ASSERT_TRUE(d.m_pregled.m_ofseti.Lookup(0x10000u, ofset));
            EXPECT_EQ(0, ofset);
            // The edit for the single side follows, as the picked side 1 belongs to the ring that
            // was just offset.
            EXPECT_NEAR(5, d.m_edOfsetSegmenta.GetValue(), 1e-12);
            Kucaj(d, 2044, L"7");
            ASSERT_TRUE(d.m_pregled.m_ofseti.Lookup(1, ofset));
            EXPECT_EQ(7, ofset);
            ASSERT_TRUE(d.m_pregled.m_ofseti.Lookup(2, ofset));
            EXPECT_EQ(5, ofset);
            // Side 1 has 7 and its neighbours 5, so there is no common offset to show. The edit is
            // emptied and the member takes the marker for different values.
            EXPECT_TRUE(d.m_edOfset.IsEmpty());
            EXPECT_EQ(Dlg::kRazliciti, d.m_dZajednickiOfset);
            // A picked full circle disables aseg.
            d.OnSegmentIzabran(1);
            EXPECT_FALSE(Omogucen(d, 2044));
            d.OnSegmentIzabran(0);
            EXPECT_TRUE(Omogucen(d, 2044));
            // Another side shows its own offset in aseg, focused with its text selected.
            d.m_pregled.m_nIzabraniSegment = 1;
            Kucaj(d, 2042, L"3");
            // Set directly in the map, behind the dialog's back, so that the edits still show 3
            // until the side is reported as picked.
            d.m_pregled.m_ofseti.SetAt(1, 7);
            d.m_pregled.m_nIzabraniSegment = 1;
            d.OnSegmentIzabran(0);
            EXPECT_NEAR(7, d.m_edOfsetSegmenta.GetValue(), 1e-12);
            EXPECT_TRUE(d.m_edOfset.IsEmpty());
            EXPECT_EQ(Dlg::kRazliciti, d.m_dZajednickiOfset);
            EXPECT_EQ(::GetDlgItem(d.m_hWnd, 2044), ::GetFocus());
            {
                int od = -1, doo = -1;
                d.m_edOfsetSegmenta.GetSel(od, doo);
                CString t;
                d.m_edOfsetSegmenta.GetWindowText(t);
                // The selection runs from 0 to the length of the text. The last check rules out an
                // empty edit, for which 0 to 0 would also pass.
                EXPECT_EQ(0, od);
                EXPECT_EQ(t.GetLength(), doo);
                EXPECT_GT(doo, 0);
            }
            // A circle takes no focus to the disabled aseg.
            uit::Focus(::GetDlgItem(d.m_hWnd, 2042));
            d.OnSegmentIzabran(1);
            EXPECT_EQ(::GetDlgItem(d.m_hWnd, 2042), ::GetFocus());
            Klik(d, IDCANCEL);
        });
}

// Each mesh type chosen brings its overlaps, and the tolerance is bounded anew by half the smaller
// of them.
TEST_F(SerijaMrezeDlgTest, TheToleranceIsBoundedByTheOverlapsOfTheChosenMeshType)
{
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            // The limit is half the smaller overlap: R131 has 20 and 15, so 7.5; Q257 has 35 and
            // 30, so 15; Q188 has 30 and 25, so 12.5. The order makes the limit rise from 7.5 to
            // 15 and then fall, so a limit that moved in one direction only would fail.
            const struct
            {
                const char* ime;
                int tip;
                double dB, dL, najvise;
            } slucajevi[] = {{"R131", 1, 20, 15, 7.5}, {"Q257", 2, 35, 30, 15}, {"Q188", 0, 30, 25, 12.5}};
            for (const auto& s : slucajevi)
            {
                SCOPED_TRACE(s.ime);
                Izaberi(d, 2055, s.tip);
                EXPECT_NEAR(s.dB, d.m_edDB.GetValue(), 1e-9);
                EXPECT_NEAR(s.dL, d.m_edDL.GetValue(), 1e-9);
                Kucaj(d, 2094, L"100");
                EXPECT_NEAR(s.najvise, d.m_edToler.GetValue(), 1e-9);
                // A value below the limit is kept as typed, so the 100 above was cut by the upper
                // limit and not replaced for another reason.
                Kucaj(d, 2094, L"1");
                EXPECT_NEAR(1, d.m_edToler.GetValue(), 1e-9);
            }
            Klik(d, IDCANCEL);
        });
}

// Row 1 is the stored position 2 and row 10 the free ordinal 11. Going from the first to the
// second shows both the lock and its release in one opening.
TEST_F(SerijaMrezeDlgTest, AStoredPositionLocksTheMeshTypeAndAFreeOneUnlocksIt)
{
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            // Cleared first, so the check after the choice proves that choosing a stored position
            // sets it.
            gZadnjiUnosSerijeMreza.m_bPonovoPoplocati = false;
            Izaberi(d, 2088, 1);
            EXPECT_TRUE(gZadnjiUnosSerijeMreza.m_bPonovoPoplocati);
            // The sizes come from position 2 itself, 2.5 x 5.5 m, and not from its type R131,
            // which would give 200 and 500.
            EXPECT_NEAR(250, d.m_edB.GetValue(), 1e-9);
            EXPECT_NEAR(550, d.m_edL.GetValue(), 1e-9);
            EXPECT_NEAR(25, d.m_edDB.GetValue(), 1e-9);
            EXPECT_NEAR(20, d.m_edDL.GetValue(), 1e-9);
            for (int id : {2055, 2056, 2057, 1148, 1149, 1150, 2040, 2018, 2104, 2105})
                EXPECT_FALSE(Omogucen(d, id)) << id;
            Izaberi(d, 2088, 10);
            for (int id : {2055, 2056, 1148, 2040, 2018, 2104, 2105})
                EXPECT_TRUE(Omogucen(d, id)) << id;
            // The free row keeps the M1 of the stored one and shows that typical mesh.
            EXPECT_EQ(L"R131", Tekst(d, 2055));
            // The sizes are now those of the type R131, 2.0 m and an overlap of 0.2 m, no longer
            // the 250 and 25 of the stored position.
            EXPECT_NEAR(200, d.m_edB.GetValue(), 1e-9);
            EXPECT_NEAR(20, d.m_edDB.GetValue(), 1e-9);
            Klik(d, IDCANCEL);
        });
}

TEST_F(SerijaMrezeDlgTest, MeshRulesAndTheLabelSample)
{
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            // A reference into the label preview, so each check reads the sample as the last step
            // left it.
            const CTumacJezikaKote_Mreza& osnova = d.m_previewKota.PodaciMreza();
            // With no second mesh chosen, its count and the third mesh are both closed; they open
            // in that order in the steps below.
            EXPECT_FALSE(Omogucen(d, 1149));
            EXPECT_FALSE(Omogucen(d, 2057));
            // The ten sheets of the record times a count of one.
            EXPECT_EQ(10, osnova.m_nBrojKomada);
            Kucaj(d, 1148, L"2");
            // The list of the second mesh begins with an empty row, so row 2 is R131, the second
            // of the three types.
            Izaberi(d, 2056, 2);
            // The sample follows M2 at once.
            EXPECT_EQ(L"2Q188+R131", std::wstring(osnova.m_sOznakaMreze.GetString()));
            Kucaj(d, 1149, L"1");
            EXPECT_TRUE(Omogucen(d, 2057));
            // A count of one is not written in the label, so the text stays the same while the
            // number of pieces goes from 20 to 30.
            EXPECT_EQ(L"2Q188+R131", std::wstring(osnova.m_sOznakaMreze.GetString()));
            // 10 sheets x (2 of Q188 + 1 of R131) = 30.
            EXPECT_EQ(30, osnova.m_nBrojKomada);
            // Row 3, the first free one, stands for ordinal 4.
            EXPECT_EQ(4, osnova.m_nPozicija);
            // A third mesh removes M2's empty entry.
            Izaberi(d, 2057, 3);
            // Four rows, the empty one and three types, become three. While a third mesh is
            // chosen, the second cannot be set back to none.
            EXPECT_EQ(3, d.m_cbM2.GetCount());
            EXPECT_EQ(CB_ERR, d.m_cbM2.FindStringExact(-1, L""));
            // The additional designation reaches both samples when its field is left.
            Kucaj(d, 1005, L"X1");
            EXPECT_EQ(L"X1", std::wstring(osnova.m_sTekstPozicije.GetString()));
            EXPECT_EQ(
                L"X1",
                std::wstring(d.m_previewKota.PodaciMrezaUPoprecnomPreseku().m_sTekstPozicije.GetString()));
            // A longer one is cut to eight characters, then given back.
            Kucaj(d, 1005, L"ABCDEFGHIJKL");
            // Twelve letters go in and the first eight stay.
            EXPECT_EQ(L"ABCDEFGH", Tekst(d, 1005));
            Kucaj(d, 1005, L"X1");
            // The sheet and its overlaps in metres, the overlaps as typed.
            Kucaj(d, 2073, L"35");
            Kucaj(d, 2074, L"20");
            EXPECT_NEAR(2.15, osnova.m_dSirinaTable, 1e-9);
            EXPECT_NEAR(6.0, osnova.m_dDuzinaTable, 1e-9);
            // 35 units x 0.01 = 0.35 m. The sheet's sides are converted for the sample in the same
            // way.
            EXPECT_NEAR(0.35, osnova.m_dPreklopPoSirini, 1e-9);
            EXPECT_NEAR(0.2, osnova.m_dPreklopPoDuzini, 1e-9);
            // Another free position keeps the chosen M2 and M3.
            Izaberi(d, 2088, 10);
            EXPECT_EQ(L"R131", Tekst(d, 2056));
            EXPECT_EQ(L"Q257", Tekst(d, 2057));
            EXPECT_EQ(11, osnova.m_nPozicija);
            Klik(d, IDCANCEL);
        });
}

// Another typical mesh brings its sizes and marks them, with the slope, to be applied; a
// comment chosen reaches the label sample; the schedule switch toggles and marks itself to be
// applied.
TEST_F(SerijaMrezeDlgTest, AnotherMeshACommentAndTheSwitchesAreApplied)
{
    // Added before the dialog opens, so that its comment list holds them: row 0 is the lower zone
    // and row 1 the upper one.
    gBazaKomentara.Add(L"donja zona");
    gBazaKomentara.Add(L"gornja zona");
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
            // All five flags are put down first, so the checks after the choice show that choosing
            // a mesh raised them.
            z.m_bPrimeniMreza1 = z.m_bPrimeniDB = z.m_bPrimeniDL = false;
            z.m_bPrimeniUgaoNagiba = z.m_bPrimeniPravacNagiba = false;
            Izaberi(d, 2055, 2);
            EXPECT_EQ(L"Q257", Tekst(d, 2055));
            EXPECT_NEAR(230, d.m_edB.GetValue(), 1e-9);
            EXPECT_NEAR(650, d.m_edL.GetValue(), 1e-9);
            EXPECT_NEAR(35, d.m_edDB.GetValue(), 1e-9);
            EXPECT_NEAR(30, d.m_edDL.GetValue(), 1e-9);
            EXPECT_TRUE(z.m_bPrimeniMreza1);
            EXPECT_TRUE(z.m_bPrimeniDB);
            EXPECT_TRUE(z.m_bPrimeniDL);
            EXPECT_TRUE(z.m_bPrimeniUgaoNagiba);
            EXPECT_TRUE(z.m_bPrimeniPravacNagiba);
            // The overlaps of Q257 reach the shared record in metres, 35 units as 0.35 and 30 as
            // 0.3.
            EXPECT_NEAR(0.35, z.m_dDB, 1e-12);
            EXPECT_NEAR(0.3, z.m_dDL, 1e-12);
            EXPECT_EQ(L"Q257", std::wstring(d.m_previewKota.PodaciMreza().m_sOznakaMreze.GetString()));

            z.m_bPrimeniKomentar = false;
            Izaberi(d, 1033, 1);
            EXPECT_TRUE(z.m_bPrimeniKomentar);
            EXPECT_EQ(L"gornja zona", std::wstring(d.m_previewKota.PodaciMreza().m_sKomentar.GetString()));
            // A comment typed in reaches the label when the list is left.
            z.m_bPrimeniKomentar = false;
            // The list is left with nothing chosen before the text is set, so the text counts as
            // typed. Setting text from code moves no focus, so the notification that the list was
            // left is sent by hand below.
            d.m_cbKomentar.SetCurSel(-1);
            d.m_cbKomentar.SetWindowText(L"Zid");
            ::SendMessageW(d.m_hWnd, WM_COMMAND, MAKEWPARAM(1033, CBN_KILLFOCUS),
                           (LPARAM)d.m_cbKomentar.m_hWnd);
            EXPECT_TRUE(z.m_bPrimeniKomentar);
            EXPECT_EQ(L"Zid", std::wstring(d.m_previewKota.PodaciMreza().m_sKomentar.GetString()));
            EXPECT_EQ(L"Zid",
                      std::wstring(d.m_previewKota.PodaciMrezaUPoprecnomPreseku().m_sKomentar.GetString()));

            // The schedule switch (the bearing and everywhere switches stay hidden).
            z.m_bPrimeniSpecifikacija = false;
            // Brings the box to a known state without a click. The first click must then check it
            // and the second uncheck it.
            d.m_chkSpecifikacija.SetCheck(BST_UNCHECKED);
            Klik(d, 2069);
            EXPECT_EQ(BST_CHECKED, d.m_chkSpecifikacija.GetCheck());
            EXPECT_TRUE(z.m_bPrimeniSpecifikacija);
            Klik(d, 2069);
            EXPECT_EQ(BST_UNCHECKED, d.m_chkSpecifikacija.GetCheck());
            Klik(d, IDCANCEL);
        });
}

TEST_F(SerijaMrezeDlgTest, ThreeStateBoxesAndTheTilingSwitches)
{
    gZadnjiUnosSerijeMreza.m_bPrimeniObostrano = false;
    Novi();
    // The flag is put down again after the dialog object has been made, so it is down when the
    // dialog opens whatever making the object did to it.
    gZadnjiUnosSerijeMreza.m_bPrimeniObostrano = false;
    Prikazi(
        [&](Dlg& d)
        {
            // A value that is not to be applied shows as the third state, neither on nor off.
            EXPECT_EQ(BST_INDETERMINATE, d.m_chkObostrano.GetCheck());
            // The first click leaves the third state for checked and marks the value to be
            // applied; from then on the box has two states.
            Klik(d, 2067);
            EXPECT_EQ(BST_CHECKED, d.m_chkObostrano.GetCheck());
            EXPECT_TRUE(gZadnjiUnosSerijeMreza.m_bPrimeniObostrano);
            Klik(d, 2067);
            EXPECT_EQ(BST_UNCHECKED, d.m_chkObostrano.GetCheck());
            // The fraction lists are opened by the automatic tiling switch, and further down the
            // zig-zag sides by the zig-zag switch. Both switches also reach the shared record at
            // once.
            Klik(d, 2096);
            EXPECT_TRUE(Omogucen(d, 2097));
            EXPECT_TRUE(gZadnjiUnosSerijeMreza.m_bAutoPop);
            Klik(d, 2101);
            EXPECT_TRUE(Omogucen(d, 2085));
            EXPECT_TRUE(gZadnjiUnosSerijeMreza.m_bCikCakPop);
            Klik(d, IDCANCEL);
        });
}

// Runs one opening for each closing button and checks the exit code, the reopening flag, and
// whether the controls were stored in the shared record.
TEST_F(SerijaMrezeDlgTest, Exits)
{
    struct Slucaj
    {
        int dugme, izlaz;
        bool ponovo;
        // A pointer to the apply flag that the button must raise, or nullptr for a button tied to
        // no single flag.
        bool SZadnjiUnosMreza::*primeni;
    };
    // OK and Cancel end the work, so the dialog is not to be opened again. The other five close it
    // for a pick in the drawing and ask to be shown again afterwards.
    const Slucaj slucajevi[] = {
        {IDOK, 1, false, nullptr},
        {IDCANCEL, 2, false, nullptr},
        {2105, 4, true, &SZadnjiUnosMreza::m_bPrimeniL},
        {2104, 5, true, &SZadnjiUnosMreza::m_bPrimeniB},
        {2078, 6, true, &SZadnjiUnosMreza::m_bPrimeniDL},
        {2077, 7, true, &SZadnjiUnosMreza::m_bPrimeniDB},
        {2103, 9, true, nullptr},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.dugme);
        Novi();
        EXPECT_EQ(s.izlaz, Prikazi(
                               [&](Dlg& d)
                               {
                                   // Raised beforehand, so that OK and Cancel have to clear it
                                   // themselves to pass the check below.
                                   gZadnjiUnosSerijeMreza.m_bPonovoOtvoren = true;
                                   // A marker no control holds. It survives if nothing is stored,
                                   // and any storing exit replaces it with 4, the first free
                                   // ordinal.
                                   gZadnjiUnosSerijeMreza.m_nRedniBroj = 77;
                                   if (s.primeni) gZadnjiUnosSerijeMreza.*s.primeni = false;
                                   Klik(d, s.dugme);
                               }));
        EXPECT_EQ(s.ponovo, gZadnjiUnosSerijeMreza.m_bPonovoOtvoren);
        // Cancel stores nothing; every other exit stores the controls.
        EXPECT_EQ(s.izlaz == 2 ? 77 : 4, gZadnjiUnosSerijeMreza.m_nRedniBroj);
        if (s.primeni)
        {
            EXPECT_TRUE(gZadnjiUnosSerijeMreza.*s.primeni);
        }
        // Cleared so that the next case opens as a new series and not as one coming back from a
        // pick.
        gZadnjiUnosSerijeMreza.m_bPonovoOtvoren = false;
    }
}

// The first opening changes the controls and leaves through a pick; the second, of the same
// object, must show what was left. The values were chosen to differ from those a new series opens
// with.
TEST_F(SerijaMrezeDlgTest, EveryControlComesBackAfterAPick)
{
    Novi();
    EXPECT_EQ(5, Prikazi(
                     [&](Dlg& d)
                     {
                         // Row 7 stands for ordinal 8, which is free, so the fields below are open
                         // to changes.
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
                         Klik(d, 2096);
                         Izaberi(d, 2097, 4);
                         Izaberi(d, 2099, 5);
                         Klik(d, 2101);
                         Klik(d, 2085);
                         Kucaj(d, 2094, L"3");
                         // The schedule switch off (a new series starts with it on).
                         Klik(d, 2069);
                         // A comment the list does not hold.
                         d.m_cbKomentar.SetWindowText(L"Zid");
                         ::SendMessageW(d.m_hWnd, WM_COMMAND, MAKEWPARAM(1033, CBN_KILLFOCUS),
                                        (LPARAM)d.m_cbKomentar.m_hWnd);
                         // Exit 5, the pick of side B. It stores the controls in the shared
                         // record, from which the second opening is filled.
                         Klik(d, 2104);
                     }));
    EXPECT_EQ(1, Prikazi(
                     [&](Dlg& d)
                     {
                         EXPECT_EQ(7, d.m_cbPozicija.GetCurSel());
                         EXPECT_EQ(L"Q188", Tekst(d, 2055));
                         EXPECT_EQ(3, d.m_edN1.GetValue());
                         EXPECT_EQ(L"R131", Tekst(d, 2056));
                         EXPECT_EQ(2, d.m_edN2.GetValue());
                         EXPECT_NEAR(215, d.m_edB.GetValue(), 1e-9);
                         EXPECT_NEAR(20, d.m_edDB.GetValue(), 1e-9);
                         EXPECT_NEAR(15, d.m_edUgao.GetValue(), 1e-9);
                         // A slope short of a right angle either way.
                         EXPECT_DOUBLE_EQ(-89.99, d.m_edUgao.GetMinRange());
                         EXPECT_DOUBLE_EQ(89.99, d.m_edUgao.GetMaxRange());
                         EXPECT_EQ(BST_CHECKED, d.m_rbNagibL.GetCheck());
                         EXPECT_EQ(BST_UNCHECKED, d.m_rbNagibB.GetCheck());
                         EXPECT_EQ(L"X1", Tekst(d, 1005));
                         EXPECT_EQ(BST_CHECKED, d.m_chkObostrano.GetCheck());
                         EXPECT_EQ(BST_UNCHECKED, d.m_chkSpecifikacija.GetCheck());
                         // The single click on the diagonal button in the first opening moved this
                         // value to 1, and it was kept.
                         EXPECT_EQ(1, d.m_nDijagonala);
                         EXPECT_EQ(BST_CHECKED, d.m_chkAuto.GetCheck());
                         EXPECT_EQ(4, d.m_cbAutoB.GetCurSel());
                         EXPECT_EQ(5, d.m_cbAutoL.GetCurSel());
                         EXPECT_TRUE(Omogucen(d, 2097));
                         EXPECT_EQ(BST_CHECKED, d.m_chkCikCak.GetCheck());
                         EXPECT_EQ(BST_CHECKED, d.m_rbCikCakB.GetCheck());
                         EXPECT_NEAR(3, d.m_edToler.GetValue(), 1e-9);
                         EXPECT_EQ(L"Zid", Tekst(d, 1033));
                         // The text is not in the list, so it returns as text with no row chosen.
                         EXPECT_EQ(-1, d.m_cbKomentar.GetCurSel());
                         // The overlaps are bounded again by half the sheet's sides less the step.
                         Kucaj(d, 2073, L"100000");
                         Kucaj(d, 2074, L"100000");
                         // 215 / 2 - 0.1 = 107.4 for the overlap along B, and 600 / 2 - 0.1 =
                         // 299.9 for the one along L.
                         EXPECT_NEAR(107.4, d.m_edDB.GetValue(), 1e-9);
                         EXPECT_NEAR(299.9, d.m_edDL.GetValue(), 1e-9);
                         Klik(d, IDOK);
                     }));
    EXPECT_EQ(L"Zid", std::wstring(gZadnjiUnosSerijeMreza.m_strKomentar.GetString()));
}

TEST_F(SerijaMrezeDlgTest, TheAppearanceOfANewSeriesEditsTheGlobalParameters)
{
    Novi();
    int pozivi = 0;
    // The function given here stands in for the appearance dialog, so the click on the button
    // below runs it and opens no window.
    m_dlg->PostaviIzgled(
        [&](CParametriPrikazaEntiteta& p, CParametriPrikazaEntiteta::EVrstaParam vrsta)
        {
            ++pozivi;
            // The addresses are compared: a new series edits the global parameters themselves and
            // not a copy.
            EXPECT_EQ(&g_parametriIzgledaMreze, &p);
            EXPECT_EQ(CParametriPrikazaEntiteta::evpMreza, vrsta);
            // All the bits of the mask must already be set when the parameters are handed over.
            EXPECT_EQ(0x780, p.m_nImaPodatke & 0x780);
            p.m_nImaPodatke |= CParametriPrikazaEntiteta::eipSopstvenaBoja;
            p.m_nSopstvenaBoja = 5;
            // Returning true stands for a confirmed dialog, after which the changes count.
            return true;
        });
    Prikazi(
        [&](Dlg& d)
        {
            Klik(d, 2028);
            // The preview record has taken the own colour set in the function above.
            EXPECT_EQ(5, d.m_pregled.m_mreze[0].m_nBoja);
            Klik(d, IDCANCEL);
        });
    EXPECT_EQ(1, pozivi);
}

// A damaged drawing without typical meshes: empty mesh lists, no OK, and nothing ends the host.
TEST_F(SerijaMrezeDlgTest, WithoutTypicalMeshesTheListsStayEmptyAndOkIsDisabled)
{
    // Clears the three types SetUp has just added. TearDown puts the saved base back, so later
    // tests are not affected.
    gBazaTipskihMreza.BrisiSve();
    Novi();
    EXPECT_EQ(2, Prikazi(
                     [&](Dlg& d)
                     {
                         EXPECT_EQ(0, d.m_cbM1.GetCount());
                         EXPECT_FALSE(Omogucen(d, IDOK));
                         // Enter goes to the hidden default button, which does nothing.
                         EXPECT_FALSE(Vidljiv(d, 2030));
                         Klik(d, IDCANCEL);
                     }));
}

// The mesh differs from the defaults in most of its values and lies on position 2, so each control
// has to show what the mesh holds.
TEST_F(SerijaMrezeDlgTest, EditingOneMeshShowsItsValues)
{
    gBazaKomentara.Add(L"Ploca 1");
    gBazaKomentara.Add(L"Ploca 2");
    const CId id = Mreza(
        2,
        [](CMreza& m)
        {
            m.SetKomentar(L"Ploca 2");
            m.SetObostrano(1);
            m.SetSpecifikacija(0);
            m.SetPravacNosenja(1);
            m.SetSvudaGlavnaKota(1);
            m.SetDijagonal(CTabla::edTDD);
            // pi / 12 radians, which the slope edit shows as 15 degrees.
            m.GetRefTablaW().SetUgaoNagiba(std::numbers::pi / 12);
            m.GetRefTablaW().SetPravacNagiba(1);
            CPodaciPoplocavanja& p = m.GetPoplocavanje();
            // The overlaps differ from those of position 2, 0.25 and 0.2, so the checks below can
            // tell which of the two the dialog shows: 20 and 10 are the mesh's own.
            p.SetDB(0.2);
            p.SetDL(0.1);
            p.SetToler(4);
            p.SetAutoPop(1);
            p.SetAutoB(2);
            p.SetAutoL(5);
            p.SetCikCakPop(1);
            p.SetCikCakStrana(0);
        },
        true);
    Izmena({id});
    Prikazi(
        [&](Dlg& d)
        {
            CString naslov;
            d.GetWindowText(naslov);
            EXPECT_EQ(L"Editovanje serije mreza (Ugradjeni propis)", std::wstring(naslov.GetString()));
            EXPECT_EQ(L"Ploca 2", Tekst(d, 1033));
            EXPECT_EQ(0, d.m_nOplataIzmene);
            // The ordinal itself, 2, while the list below has it in row 1.
            EXPECT_EQ(2, d.m_nRedniBrojIzmene);
            EXPECT_EQ(1, d.m_cbPozicija.GetCurSel());
            COMBOBOXEXITEM item{};
            item.mask = CBEIF_IMAGE;
            item.iItem = 1;
            ASSERT_TRUE(d.m_cbPozicija.GetItem(&item));
            // A third image, apart from 0 for stored and 1 for free: it marks the position the
            // edited mesh lies on.
            EXPECT_EQ(2, item.iImage);
            // The position is stored: its mesh and sizes, locked.
            EXPECT_EQ(L"R131", Tekst(d, 2055));
            EXPECT_FALSE(Omogucen(d, 2055));
            EXPECT_NEAR(250, d.m_edB.GetValue(), 1e-9);
            EXPECT_NEAR(550, d.m_edL.GetValue(), 1e-9);
            EXPECT_NEAR(20, d.m_edDB.GetValue(), 1e-9);
            EXPECT_NEAR(10, d.m_edDL.GetValue(), 1e-9);
            EXPECT_NEAR(15, d.m_edUgao.GetValue(), 1e-9);
            EXPECT_EQ(BST_UNCHECKED, d.m_rbNagibB.GetCheck());
            EXPECT_EQ(BST_CHECKED, d.m_rbNagibL.GetCheck());
            EXPECT_EQ(BST_CHECKED, d.m_chkObostrano.GetCheck());
            EXPECT_EQ(BST_UNCHECKED, d.m_chkSpecifikacija.GetCheck());
            // The hidden bearing and everywhere switches carry the mesh's states too.
            EXPECT_EQ(BST_CHECKED, d.m_chkPravacNosenja.GetCheck());
            EXPECT_EQ(BST_CHECKED, d.m_chkSvudaGlavnaKota.GetCheck());
            // The diagonal set on the mesh above arrives in the dialog as 1.
            EXPECT_EQ(1, d.m_nDijagonala);
            EXPECT_EQ(BST_CHECKED, d.m_chkAuto.GetCheck());
            EXPECT_EQ(2, d.m_cbAutoB.GetCurSel());
            EXPECT_EQ(5, d.m_cbAutoL.GetCurSel());
            EXPECT_EQ(BST_CHECKED, d.m_chkCikCak.GetCheck());
            // Zig-zag side 0 is the button for B, and side 1 the button for L.
            EXPECT_EQ(BST_CHECKED, d.m_rbCikCakB.GetCheck());
            EXPECT_EQ(BST_UNCHECKED, d.m_rbCikCakL.GetCheck());
            EXPECT_NEAR(4, d.m_edToler.GetValue(), 1e-9);
            // The offset map holds the mesh's sides, the hole's too.
            EXPECT_EQ(8, d.m_pregled.m_ofseti.GetCount());
            double ofset = -1;
            // Ring 1, side 3 is the last side of the hole; its key must be in the map although the
            // mesh has no offsets set.
            EXPECT_TRUE(d.m_pregled.m_ofseti.Lookup(CEditWithCmndGCSerijaMreze::Kljuc(1, 3), ofset));
            EXPECT_TRUE(Omogucen(d, 2103));
            EXPECT_TRUE(Omogucen(d, 2044));
            Klik(d, IDCANCEL);
        });
}

// Two meshes of different types that share B and dB: the type, L and dL are emptied, B and dB
// show the shared values.
TEST_F(SerijaMrezeDlgTest, EditingTwoTypesWithTheSameBShowsThatB)
{
    // SetUp has already stored a position 3 of type Q257. Mreza takes the last match of an
    // ordinal, so the mesh made with 3 below lies on this new one, of type R131 and with B = 2.15
    // like position 1.
    Pozicija(3, kR131, 2.15, 5.0, 0.3, 0.15);
    const CId a = Mreza(1, [](CMreza& m) { m.GetPoplocavanje().SetDB(0.3); });
    const CId b = Mreza(3, [](CMreza& m) { m.GetPoplocavanje().SetDB(0.3); });
    Izmena({a, b});
    Prikazi(
        [&](Dlg& d)
        {
            // Q188 and R131 differ, so no type is chosen, yet the B both positions have still
            // shows.
            EXPECT_EQ(-1, d.m_cbM1.GetCurSel());
            EXPECT_NEAR(215, d.m_edB.GetValue(), 1e-9);
            EXPECT_TRUE(d.m_edL.IsEmpty());
            EXPECT_NEAR(30, d.m_edDB.GetValue(), 1e-9);
            Klik(d, IDCANCEL);
        });
}

TEST_F(SerijaMrezeDlgTest, EditingTwoMeshesEmptiesWhatTheyDisagreeOn)
{
    // This mesh lies on position 1, of 2.15 x 6.0 m, and the next on position 2, of 2.5 x 5.5 m.
    // They share dL and the zig-zag switch, and differ in the colour, dB and the zig-zag side.
    const CId a = Mreza(1,
                        [](CMreza& m)
                        {
                            m.SetObostrano(1);
                            m.SetSopstvenaBoja(3);
                            m.GetPoplocavanje().SetDB(0.3);
                            m.GetPoplocavanje().SetDL(0.25);
                            m.GetPoplocavanje().SetCikCakPop(1);
                            m.GetPoplocavanje().SetCikCakStrana(0);
                        });
    const CId b = Mreza(2,
                        [](CMreza& m)
                        {
                            m.SetSopstvenaBoja(5);
                            m.GetPoplocavanje().SetDB(0.25);
                            m.GetPoplocavanje().SetDL(0.25);
                            m.GetPoplocavanje().SetCikCakPop(1);
                            m.GetPoplocavanje().SetCikCakStrana(1);
                        });
    // The smallest B comes from position 1, the smallest L from position 2, and the smallest
    // overlap, 0.25 m, from the second mesh.
    Izmena({a, b}, 215, 550, 25);
    Prikazi(
        [&](Dlg& d)
        {
            const SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
            CString naslov;
            d.GetWindowText(naslov);
            EXPECT_EQ(L"Editovanje serije mreza (Ugradjeni propis)", std::wstring(naslov.GetString()));
            EXPECT_TRUE(d.m_edB.IsEmpty());
            EXPECT_TRUE(d.m_edDB.IsEmpty());
            // An empty field has its flag down, so a value the meshes disagree on is not written
            // over them.
            EXPECT_FALSE(z.m_bPrimeniB);
            EXPECT_FALSE(z.m_bPrimeniDB);
            // What they share stays.
            EXPECT_TRUE(z.m_bPrimeniDL);
            EXPECT_NEAR(25, d.m_edDL.GetValue(), 1e-9);
            EXPECT_FALSE(z.m_bPrimeniPozicija);
            // The reference sheet, the offsets, the position, the formwork and the whole number of
            // sheets all belong to one mesh, so they are closed for two.
            for (int id : {2103, 2042, 2044, 2088, 1096, 22012, 2080, 2084})
                EXPECT_FALSE(Omogucen(d, id)) << id;
            EXPECT_TRUE(d.m_edOfset.IsEmpty());
            // dB follows the smaller B: at most half of it less one step.
            Kucaj(d, 2073, L"200");
            // The field for B is empty, so the limit comes from the smallest B given to the
            // dialog: 215 / 2 - 0.1 = 107.4.
            EXPECT_NEAR(107.4, d.m_edDB.GetValue(), 1e-9);
            EXPECT_TRUE(z.m_bPrimeniDB);
            // A box they disagree on: the third state, checked by one click.
            EXPECT_EQ(BST_INDETERMINATE, d.m_chkObostrano.GetCheck());
            EXPECT_EQ(BST_CHECKED, d.m_chkSpecifikacija.GetCheck());
            Klik(d, 2067);
            EXPECT_EQ(BST_CHECKED, d.m_chkObostrano.GetCheck());
            // Different own colours: the colour is no longer known, the flag is.
            EXPECT_EQ(1, d.m_prikaz.m_bFarbajSopstvenomBojom);
            EXPECT_EQ(-1, d.m_prikaz.m_nSopstvenaBoja);
            // Different zig-zag sides: no side, no tolerance.
            EXPECT_EQ(BST_CHECKED, d.m_chkCikCak.GetCheck());
            EXPECT_EQ(BST_UNCHECKED, d.m_rbCikCakB.GetCheck());
            EXPECT_EQ(BST_UNCHECKED, d.m_rbCikCakL.GetCheck());
            EXPECT_FALSE(Omogucen(d, 2094));
            const std::filesystem::path bin(STV_BIN_DIR);
            EXPECT_TRUE(uit::SavePng(d.m_hWnd, (bin / "cmdmeshes_serija_mreza_izmena_dlg.png").string()));
            Klik(d, IDCANCEL);
        });
}

// A pick closes the dialog; the reopened one shows the same, and what the meshes disagree on
// stays empty and unapplied.
TEST_F(SerijaMrezeDlgTest, EditingSeveralMeshesComesBackAfterAPick)
{
    const CId a = Mreza(1,
                        [](CMreza& m)
                        {
                            m.SetObostrano(1);
                            m.SetSopstvenaBoja(3);
                        });
    const CId b = Mreza(2, [](CMreza& m) { m.SetSopstvenaBoja(5); });
    Izmena({a, b}, 215, 550, 25);
    const SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    EXPECT_EQ(6, Prikazi(
                     [&](Dlg& d)
                     {
                         Kucaj(d, 2073, L"20");
                         Kucaj(d, 1005, L"Z");
                         // Exit 6, the pick of the overlap along L. It works with two meshes,
                         // unlike the placing of the reference sheet.
                         Klik(d, 2078);
                     }));
    EXPECT_TRUE(z.m_bPonovoOtvoren);
    // The field for B was empty, but the record holds the smaller B, 215 units, in metres. The
    // flag that stays down keeps it from being applied.
    EXPECT_NEAR(2.15, z.m_dB, 1e-12);
    EXPECT_EQ(2, Prikazi(
                     [&](Dlg& d)
                     {
                         EXPECT_TRUE(d.m_edB.IsEmpty());
                         EXPECT_TRUE(d.m_edL.IsEmpty());
                         EXPECT_NEAR(20, d.m_edDB.GetValue(), 1e-9);
                         EXPECT_EQ(L"Z", Tekst(d, 1005));
                         EXPECT_EQ(BST_INDETERMINATE, d.m_chkObostrano.GetCheck());
                         EXPECT_EQ(-1, d.m_cbPozicija.GetCurSel());
                         EXPECT_EQ(-1, d.m_cbM1.GetCurSel());
                         EXPECT_FALSE(Omogucen(d, 2088));
                         // Each of these five is a value the two meshes disagree on. Storing the
                         // controls for the pick and filling them again must not raise their
                         // flags.
                         for (bool SZadnjiUnosMreza::*f :
                              {&SZadnjiUnosMreza::m_bPrimeniB, &SZadnjiUnosMreza::m_bPrimeniL,
                               &SZadnjiUnosMreza::m_bPrimeniPozicija, &SZadnjiUnosMreza::m_bPrimeniMreza1,
                               &SZadnjiUnosMreza::m_bPrimeniObostrano})
                             EXPECT_FALSE(z.*f);
                         // The overlap was typed in the first opening, so it is to be applied to
                         // both meshes even after the pick.
                         EXPECT_TRUE(z.m_bPrimeniDB);
                         EXPECT_EQ(-1, d.m_prikaz.m_nSopstvenaBoja);
                         Klik(d, IDCANCEL);
                     }));
    // Cancel clears the flag, so the next opening would start afresh.
    EXPECT_FALSE(z.m_bPonovoOtvoren);
}

// After the meshes' appearance dialog confirms, the records' colours follow its own-colour
// setting: (flag, colour) of the parameters, for meshes of own colour 3 and of none.
TEST_F(SerijaMrezeDlgTest, TheColoursOfEditedMeshesFollowTheirAppearance)
{
    // The colour a mesh gets when it has none of its own, read from the settings so the test does
    // not depend on their value.
    const int podrazumevana = gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaMreze;
    struct Slucaj
    {
        int farbaj, boja;
        // Whether the appearance dialog is confirmed.
        bool potvrda;
        int prva, druga;
    };
    // With the flag at 1 and a colour of 7, both records turn 7. With the colour unknown, the
    // first keeps its own 3 and the second shows the default. With the flag at 0, both show the
    // default. Unconfirmed, both keep the marker 11.
    const Slucaj slucajevi[] = {
        {1, 7, true, 7, 7},
        {1, -1, true, 3, podrazumevana},
        {-1, -1, true, 3, podrazumevana},
        {0, -1, true, podrazumevana, podrazumevana},
        {1, 7, false, 11, 11},
    };
    const CId a = Mreza(1, [](CMreza& m) { m.SetSopstvenaBoja(3); });
    const CId b = Mreza(1, [](CMreza&) {});
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.farbaj * 100 + s.boja);
        // Each case opens as a first opening and not as a return from a pick.
        gZadnjiUnosSerijeMreza.m_bPonovoOtvoren = false;
        Izmena({a, b});
        // A marker that no case produces, so an untouched record can be told from a recoloured
        // one.
        for (int i = 0; i < 2; ++i)
            m_dlg->m_pregled.m_mreze[i].m_nBoja = 11;
        int pozivi = 0;
        // Stands in for the appearance dialog of meshes: it gets both ids, writes the setting of
        // the case and answers with the case's confirmation.
        m_dlg->PostaviIzgledMreza(
            [&](const OCArray<CId>& mreze, CParametriPrikazaEntiteta* p)
            {
                ++pozivi;
                EXPECT_EQ(2, mreze.GetSize());
                EXPECT_EQ(0x780, p->m_nImaPodatke & 0x780);
                p->m_bFarbajSopstvenomBojom = s.farbaj;
                p->m_nSopstvenaBoja = s.boja;
                return s.potvrda;
            });
        Prikazi(
            [&](Dlg& d)
            {
                Klik(d, 2028);
                EXPECT_EQ(s.prva, d.m_pregled.m_mreze[0].m_nBoja);
                EXPECT_EQ(s.druga, d.m_pregled.m_mreze[1].m_nBoja);
                Klik(d, IDCANCEL);
            });
        EXPECT_EQ(1, pozivi);
    }
}

// "$$n" of B over a 1000-unit span of Q188 sheets (215, overlap 30 now): counts 5 to 8.
TEST_F(SerijaMrezeDlgTest, AWholeNumberOfSheetsSetsTheOverlapAndMovesTheReferencePoint)
{
    struct Slucaj
    {
        double sirina;
        bool potvrda;
    };
    // Over 1000 units, n sheets overlap by (215n - 1000) / (n - 1): 18.75 for 5, 58 for 6, 84.17
    // for 7 and 102.86 for 8. Nine would need 116.9, above the limit of 107.4. Over 300 units two
    // sheets would already need 130, so no count is possible and a message comes instead of the
    // dialog.
    for (const Slucaj& s : {Slucaj{1000, true}, Slucaj{1000, false}, Slucaj{300, true}})
    {
        SCOPED_TRACE(s.sirina * 10 + s.potvrda);
        NoviNaOblasti(s.sirina, 300, CTacka2d(100, 0));
        // The messages of the previous case are dropped, as the count is checked below.
        m_vozac.m_poruke.clear();
        bool otvoren = false;
        m_vozac.m_celi = [&](CZadavanjeCelogBrojaTabliDlg& c)
        {
            otvoren = true;
            CString naslov;
            c.GetWindowText(naslov);
            EXPECT_EQ(L"Zadavanje celog broja tabli", std::wstring(naslov.GetString()));
            EXPECT_EQ(L"nB = ", Tekst(c, 2110));
            EXPECT_EQ(L"dB = ", Tekst(c, 2107));
            EXPECT_EQ(L"5 - 8", Tekst(c, 2109));
            EXPECT_EQ(L"30.00", Tekst(c, 2112));
            // Six is offered first: it is the smallest count whose overlap, 58, is not below the
            // current 30, while five would give 18.75.
            EXPECT_EQ(6, c.m_edBroj.GetValue());
            EXPECT_NEAR(58, c.m_edPreklop.GetValue(), 1e-9);
            EXPECT_FALSE(Omogucen(c, 2108));
            if (s.potvrda)
            {
                const std::filesystem::path bin(STV_BIN_DIR);
                EXPECT_TRUE(uit::SavePng(c.m_hWnd, (bin / "cmdmeshes_ceo_broj_tabli_dlg.png").string()));
            }
            // Counts outside 5 to 8 are refused.
            vozacdijaloga::Kucaj(c, 2111, L"9", IDOK);
            // Nine is above the range, so the edit falls back to its upper end, 8.
            EXPECT_EQ(8, c.m_edBroj.GetValue());
            vozacdijaloga::Kucaj(c, 2111, L"7", IDOK);
            // For seven sheets, (7 x 215 - 1000) / 6 = 505 / 6 = 84.17. The overlap follows the
            // count as soon as the edit is left.
            EXPECT_NEAR(505.0 / 6, c.m_edPreklop.GetValue(), 1e-9);
            Klik(c, s.potvrda ? IDOK : IDCANCEL);
        };
        Prikazi(
            [&](Dlg& d)
            {
                SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
                z.m_refTacka = CTacka2d(100, 0);
                Kucaj(d, 2073, L"30");
                // Put down after the typing, which raises it, so the check after the click shows
                // the button's own effect.
                z.m_bPrimeniDB = false;
                Klik(d, 2080);
                // The current overlap goes to the record first.
                EXPECT_TRUE(z.m_bPrimeniDB);
                if (s.sirina == 300)
                {
                    // The step for the count dialog was not used, since the message took its
                    // place.
                    EXPECT_FALSE(otvoren);
                    ASSERT_EQ(1u, m_vozac.m_poruke.size());
                    EXPECT_EQ(L"Velicina preklopa ne moze da se izracuna.", m_vozac.m_poruke[0].first);
                    EXPECT_EQ(L"Greska", m_vozac.m_poruke[0].second);
                }
                if (!s.potvrda || s.sirina == 300)
                {
                    // After a cancel or a message the overlap and the reference point are as they
                    // were before the click.
                    EXPECT_NEAR(30, d.m_edDB.GetValue(), 1e-9);
                    EXPECT_NEAR(0.3, z.m_dDB, 1e-12);
                    EXPECT_NEAR(100, z.m_refTacka.GetX(), 1e-9);
                }
                else
                {
                    // ov(7) = 84.17: sheets every 130.83 from x = 0, the nearest to 100 at 130.83.
                    EXPECT_NEAR(505.0 / 6, d.m_edDB.GetValue(), 1e-9);
                    // The same overlap in metres: 84.17 x 0.01 = 0.8417.
                    EXPECT_NEAR(5.05 / 6, z.m_dDB, 1e-9);
                    // The pitch of the sheets, 215 - 84.17 = 130.83. A start at 0 is 100 away from
                    // the old reference point and a start at 130.83 is 30.83 away, so the point
                    // moves there.
                    const double x = 215 - 505.0 / 6;
                    EXPECT_NEAR(x, z.m_refTacka.GetX(), 1e-6);
                    EXPECT_NEAR(0, z.m_refTacka.GetY(), 1e-6);
                    EXPECT_NEAR(x, d.m_pregled.m_mreze[0].m_refTabla.GetRefTacka().GetX(), 1e-6);
                    EXPECT_NEAR(5.05 / 6, d.m_pregled.m_mreze[0].m_poplocavanje.GetDB(), 1e-9);
                }
                Klik(d, IDCANCEL);
            });
        EXPECT_EQ(s.sirina != 300, otvoren);
    }
}

// "$$n" of L over a 2000-unit column of Q188 sheets (600, overlap 25 now): 4 or 5 sheets, 4 the
// first whose overlap (133.33) is not below the current one; the sheets then start every 466.67
// from y = 0 and the nearest start to the reference point's 300 is 466.67.
TEST_F(SerijaMrezeDlgTest, AWholeNumberOfSheetsAlongLSetsDLAndMovesTheReferencePointAlongL)
{
    // Over 2000 units, n sheets overlap by (600n - 2000) / (n - 1): 133.33 for 4 and 250 for 5.
    // Three sheets do not reach, and six would need 320, above the limit of 299.9.
    NoviNaOblasti(300, 2000, CTacka2d(50, 300));
    bool otvoren = false;
    m_vozac.m_celi = [&](CZadavanjeCelogBrojaTabliDlg& c)
    {
        otvoren = true;
        EXPECT_EQ(L"nL = ", Tekst(c, 2110));
        EXPECT_EQ(L"dL = ", Tekst(c, 2107));
        EXPECT_EQ(L"4 - 5", Tekst(c, 2109));
        EXPECT_EQ(L"25.00", Tekst(c, 2112));
        EXPECT_EQ(4, c.m_edBroj.GetValue());
        EXPECT_NEAR(400.0 / 3, c.m_edPreklop.GetValue(), 1e-9);
        Klik(c, IDOK);
    };
    Prikazi(
        [&](Dlg& d)
        {
            SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
            z.m_refTacka = CTacka2d(50, 300);
            Kucaj(d, 2074, L"25");
            z.m_bPrimeniDL = false;
            Klik(d, 2084);
            EXPECT_TRUE(z.m_bPrimeniDL);
            EXPECT_NEAR(400.0 / 3, d.m_edDL.GetValue(), 1e-9);
            EXPECT_NEAR(4.0 / 3, z.m_dDL, 1e-9);
            // Setting the number along L leaves the overlap along B and the x of the reference
            // point alone.
            EXPECT_NEAR(30, d.m_edDB.GetValue(), 1e-9);
            EXPECT_NEAR(50, z.m_refTacka.GetX(), 1e-6);
            // The pitch is 600 - 133.33 = 466.67. The start at 0 is 300 away from the old point,
            // the one at 466.67 only 166.67.
            EXPECT_NEAR(1400.0 / 3, z.m_refTacka.GetY(), 1e-6);
            EXPECT_NEAR(1400.0 / 3, d.m_pregled.m_mreze[0].m_refTabla.GetRefTacka().GetY(), 1e-6);
            EXPECT_NEAR(4.0 / 3, d.m_pregled.m_mreze[0].m_poplocavanje.GetDL(), 1e-9);
            Klik(d, IDCANCEL);
        });
    EXPECT_TRUE(otvoren);
}

// The runners: the module's resources are the test's, the record filled as the commands fill
// it, a 1000 x 300 area and its sample mesh.
class PokretacSerijeMrezaTest : public SerijaMrezeDlgTest
{
protected:
    void SetUp() override
    {
        SerijaMrezeDlgTest::SetUp();
        m_hModul = ghCmdMeshesInstance;
        // The base SetUp registered the templates under this same address, so the runner finds the
        // dialog in the module it pushes.
        ghCmdMeshesInstance = (HINSTANCE)&kModul;
        SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
        int greska = 0;
        z.m_oblast =
            CPovrsina3d(CPovrsina2d(CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(1000, 300))), greska),
                        CTransform());
        m_uzorak.SetOblast(CPoplocanaOblast());
        m_uzorak.GetOblast().SetPovrsinaPO(z.m_oblast);
        m_uzorak.GetRefTablaW().SetOrijentacija(CVektor(215, 0, 0));
        m_uzorak.GetRefTablaW().SetUpravan(CVektor(0, 600, 0));
        // The record only points at the member m_uzorak. The base TearDown resets the record while
        // the fixture still exists, so the pointer does not outlive the mesh.
        z.m_pMreza = &m_uzorak;
        z.m_dB = 2.15;
        z.m_dL = 6.0;
        z.m_dDB = 0.3;
        z.m_dDL = 0.25;
        // The starting and the current directions are equal, since nothing has turned the sheet
        // yet. Their lengths are the sides in drawing units.
        z.m_vOrijentacijaPolazna = z.m_vOrijentacija = CVektor2d(215, 0);
        z.m_vUpravanPolazni = z.m_vUpravan = CVektor2d(0, 600);
    }
    void TearDown() override
    {
        // Answers left over by a failed run must not reach the prompts of the next test.
        host::Input().Clear();
        ghCmdMeshesInstance = m_hModul;
        SerijaMrezeDlgTest::TearDown();
    }
    // Runs the steps with the prompt answers; the entities in model space during each pick.
    int Pokreni(CPokretacSerijeMreza& p, std::vector<Koraci> koraci,
                const std::vector<const wchar_t*>& odgovori, const CArray<CId, const CId&>* ids = nullptr)
    {
        // One set of steps for each opening of the dialog, and the answers in the order the
        // prompts between the openings ask for them.
        m_vozac.m_koraci = std::move(koraci);
        for (const wchar_t* o : odgovori)
            host::Input().Push(o);
        // Called in place of the usual length input. It first notes how many entities the runner
        // has added to model space for the pick, then lets the jig read the queued answers.
        p.m_fnUnosDuzine = [&](CDuzinaJig& jig)
        {
            m_grafika.push_back(ModelSpace(*m_db).size() - m_pocetno);
            return jig.Unos(1);
        };
        m_pocetno = ModelSpace(*m_db).size();
        // With ids it edits those meshes; without them it makes a new series.
        const int rezultat = ids ? p.Izmena(*ids) : p.NovaSerija();
        // Three things must hold after each run: no opening is missing, no prompt was skipped, and
        // model space has as many entities as before, so the outline drawn for the picks has been
        // taken away.
        EXPECT_TRUE(m_vozac.m_koraci.empty());
        EXPECT_TRUE(host::Input().Empty());
        EXPECT_EQ(m_pocetno, ModelSpace(*m_db).size());
        return rezultat;
    }

    HINSTANCE m_hModul = nullptr;
    CMreza m_uzorak;
    size_t m_pocetno = 0;
    std::vector<size_t> m_grafika;
};

// Three openings with a pick between each two. The distance from 0,0 to 250,0 becomes B and the
// one from 0,0 to 15,0 the overlap, and each opening shows what was picked before it.
TEST_F(PokretacSerijeMrezaTest, PickedSidesAndOverlapsGoToTheRecord)
{
    CPokretacSerijeMreza p;
    // Taken before the run, so that the depth can be compared inside the dialog and again at the
    // end.
    const int dubina = acDocManager->resourceHandleDepth();
    EXPECT_EQ(1, Pokreni(p,
                         {[&](Dlg& d)
                          {
                              // The dialog runs with the module's resources pushed.
                              EXPECT_EQ(dubina + 1, acDocManager->resourceHandleDepth());
                              ASSERT_EQ(1, d.m_pregled.m_mreze.GetSize());
                              const CEditMrezeData& r = d.m_pregled.m_mreze[0];
                              EXPECT_EQ(1, r.m_nKolicina1);
                              EXPECT_EQ(gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaMreze, r.m_nBoja);
                              EXPECT_FALSE(r.m_strStilKotiranja.IsEmpty());
                              EXPECT_TRUE(d.m_pregled.GetShowSheets());
                              Klik(d, 2104);
                          },
                          [](Dlg& d)
                          {
                              EXPECT_NEAR(250, d.m_edB.GetValue(), 1e-9);
                              Klik(d, 2077);
                          },
                          [](Dlg& d)
                          {
                              EXPECT_NEAR(250, d.m_edB.GetValue(), 1e-9);
                              EXPECT_NEAR(15, d.m_edDB.GetValue(), 1e-9);
                              Klik(d, IDOK);
                          }},
                         {L"pt 0,0", L"pt 250,0", L"pt 0,0", L"pt 15,0"}));
    EXPECT_EQ(dubina, acDocManager->resourceHandleDepth());
    const SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    // The picked 250 units enter the record as 2.5 m and the 15 units as 0.15 m.
    EXPECT_NEAR(2.5, z.m_dB, 1e-12);
    EXPECT_NEAR(0.15, z.m_dDB, 1e-12);
    EXPECT_TRUE(z.m_bPrimeniB);
    EXPECT_TRUE(z.m_bPrimeniDB);
    EXPECT_FALSE(z.m_bPonovoOtvoren);
    // The area's outline, four sides, shown for both picks of a new series.
    EXPECT_EQ((std::vector<size_t>{4, 4}), m_grafika);
}

// The first point is answered and the second refused, so there is no length. The dialog opens
// again with B still 215, and the record keeps 2.15.
TEST_F(PokretacSerijeMrezaTest, EscAtTheSecondPointReopensTheDialogAsItWas)
{
    CPokretacSerijeMreza p;
    EXPECT_EQ(2, Pokreni(p,
                         {[](Dlg& d) { Klik(d, 2104); },
                          [](Dlg& d)
                          {
                              EXPECT_NEAR(215, d.m_edB.GetValue(), 1e-9);
                              Klik(d, IDCANCEL);
                          }},
                         {L"pt 0,0", L"esc"}));
    EXPECT_NEAR(2.15, gZadnjiUnosSerijeMreza.m_dB, 1e-12);
    EXPECT_FALSE(gZadnjiUnosSerijeMreza.m_bPonovoOtvoren);
}

// The empty lists of steps and answers are part of the check: an opening or a prompt would find
// nothing waiting for it.
TEST_F(PokretacSerijeMrezaTest, WithoutASampleMeshNothingOpens)
{
    gZadnjiUnosSerijeMreza.m_pMreza = nullptr;
    CPokretacSerijeMreza p;
    EXPECT_EQ(2, Pokreni(p, {}, {}));
}

// A dialog that cannot open ends the run as cancelled instead of looping.
TEST_F(PokretacSerijeMrezaTest, ADialogThatCannotOpenEndsTheRun)
{
    // Without its template the dialog cannot be created, so its modal loop never begins.
    ui::UnregisterDialogTemplates((HINSTANCE)&kModul);
    CPokretacSerijeMreza p;
    EXPECT_EQ(2, Pokreni(p, {}, {}));
    // Registered again, so the test leaves the templates as it found them.
    Dlg::RegistrujResurse((HINSTANCE)&kModul);
}

TEST_F(PokretacSerijeMrezaTest, EditingTwoMeshesShowsTheOutlineForTheSidesOnly)
{
    // The overlaps 0.3 and 0.25 give the smallest one, 25 units, which the first opening checks.
    // The sides come from positions 1 and 2: the smallest B is 215 and the smallest L 550.
    const CId a = Mreza(1, [](CMreza& m) { m.GetPoplocavanje().SetDB(0.3); });
    const CId b = Mreza(2, [](CMreza& m) { m.GetPoplocavanje().SetDB(0.25); });
    CArray<CId, const CId&> ids;
    ids.Add(a);
    ids.Add(b);
    CPokretacSerijeMreza p;
    EXPECT_EQ(1, Pokreni(p,
                         {[&](Dlg& d)
                          {
                              EXPECT_EQ(2, d.m_pregled.m_mreze.GetSize());
                              EXPECT_EQ(2, d.m_pregled.m_istaknute.GetCount());
                              EXPECT_NEAR(215, d.m_dNajmanjeB, 1e-9);
                              EXPECT_NEAR(550, d.m_dNajmanjeL, 1e-9);
                              EXPECT_NEAR(25, d.m_dNajmanjeDB, 1e-9);
                              EXPECT_TRUE(d.m_pregled.GetShowSheets());
                              EXPECT_FALSE(gZadnjiUnosSerijeMreza.m_bPonovoPoplocati);
                              // The reference sheet cannot be placed for several meshes.
                              EXPECT_FALSE(Omogucen(d, 2103));
                              Klik(d, 2077);
                          },
                          // A stored position locks the button; the command is sent as it would come.
                          [](Dlg& d) { d.SendMessage(WM_COMMAND, MAKEWPARAM(2104, BN_CLICKED), 0); },
                          [](Dlg& d) { Klik(d, IDOK); }},
                         {L"pt 0,0", L"pt 20,0", L"pt 0,0", L"pt 240,0"}, &ids));
    // For the overlap, picked first, nothing was drawn; for side B the four lines of the outline
    // were.
    EXPECT_EQ((std::vector<size_t>{0, 4}), m_grafika);
    // The picked 20 and 240 units, in metres.
    EXPECT_NEAR(0.2, gZadnjiUnosSerijeMreza.m_dDB, 1e-12);
    EXPECT_NEAR(2.4, gZadnjiUnosSerijeMreza.m_dB, 1e-12);
}

// An edited mesh's record takes the three counts of its position.
TEST_F(PokretacSerijeMrezaTest, AnEditedMeshsRecordTakesItsPositionsCounts)
{
    // The counts 2, 3 and 4 differ from one another and from the default of one, so a mix-up
    // between the three would show.
    Pozicija(4, kQ188, 2.15, 6.0, 0.3, 0.25,
             [](CPozicijaMreze& p)
             {
                 p.SetKarakteristikeMreze2(&kR131);
                 p.SetKarakteristikeMreze3(&kQ257);
                 p.SetKolicina1(2);
                 p.SetKolicina2(3);
                 p.SetKolicina3(4);
             });
    CArray<CId, const CId&> ids;
    ids.Add(Mreza(4, [](CMreza&) {}));
    CPokretacSerijeMreza p;
    Pokreni(p,
            {[&](Dlg& d)
             {
                 ASSERT_EQ(1, d.m_pregled.m_mreze.GetSize());
                 const CEditMrezeData& r = d.m_pregled.m_mreze[0];
                 EXPECT_EQ(2, r.m_nKolicina1);
                 EXPECT_EQ(3, r.m_nKolicina2);
                 EXPECT_EQ(4, r.m_nKolicina3);
                 Klik(d, IDCANCEL);
             }},
            {}, &ids);
}

// The reference sheet: the jig gets the record's slope, sides, start vectors and the area's
// planes; placed (5) it moves the record and every preview record; cancelled (4) nothing.
TEST_F(PokretacSerijeMrezaTest, ThePlacedReferenceSheetMovesTheRecordAndThePreview)
{
    // Both endings go through the same steps, and in both the sample is overwritten. Only the step
    // number left in the jig tells them apart.
    for (int kraj : {CJigRefTabla::ekPostavljen, CJigRefTabla::ekOtkazan})
    {
        SCOPED_TRACE(kraj);
        SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
        const double ugao = 10 * std::numbers::pi / 180;
        z.m_refTacka = CTacka2d(0, 0);
        // Needed for the second pass, which has to open as a new series again.
        z.m_bPonovoOtvoren = false;
        CPokretacSerijeMreza p;
        int pozivi = 0;
        // Called in place of the drag in the drawing. It first checks what the jig was given, then
        // writes a new placement as if the user had chosen it.
        p.m_fnUnosRefTable = [&](CJigRefTabla& jig)
        {
            ++pozivi;
            CRefTablaSample& s = jig.m_sample;
            // The 10 degrees typed in the first opening, handed over in radians.
            EXPECT_NEAR(ugao, s.m_dUgaoNagiba, 1e-12);
            EXPECT_EQ(1, s.m_nPravacNagiba);
            EXPECT_NEAR(2.15, s.m_dB, 1e-12);
            EXPECT_NEAR(6.0, s.m_dL, 1e-12);
            EXPECT_NEAR(215, jig.m_vOrijentacijaPolazna.GetX(), 1e-9);
            EXPECT_NEAR(215, s.m_vOrijentacija.GetX(), 1e-9);
            EXPECT_NEAR(600, jig.m_vUpravanPolazni.GetY(), 1e-9);
            EXPECT_NEAR(600, s.m_vUpravan.GetY(), 1e-9);
            // The jig gets the transform into the plane of the area and the sample the one out of
            // it, so the two are inverse to each other.
            EXPECT_TRUE(jig.m_transformacija == z.m_oblast.GetInvTransform());
            EXPECT_TRUE(s.m_transformacija == z.m_oblast.GetTransform());
            s.m_refTacka = CTacka2d(40, 30);
            s.m_vOrijentacija = CVektor2d(0, 215);
            s.m_vUpravan = CVektor2d(-600, 0);
            s.m_dUgaoNagiba = 0.1;
            s.m_nPravacNagiba = 0;
            s.m_dB = 2.4;
            s.m_dL = 5.5;
            // Decides whether the placement written above counts: placed takes it over, cancelled
            // drops it.
            jig.m_nKorakUnosa = kraj;
        };
        const bool postavljen = kraj == CJigRefTabla::ekPostavljen;
        EXPECT_EQ(1, Pokreni(p,
                             {[](Dlg& d)
                              {
                                  Kucaj(d, 2092, L"10");
                                  Klik(d, 2083);
                                  Klik(d, 2103);
                              },
                              [&](Dlg& d)
                              {
                                  const CReferentnaTabla& r = d.m_pregled.m_mreze[0].m_refTabla;
                                  EXPECT_NEAR(postavljen ? 40 : 0, r.GetRefTacka().GetX(), 1e-9);
                                  // The orientation of the placed sheet is as long as its B.
                                  EXPECT_NEAR(postavljen ? 240 : 0, r.GetOrijentacija().GetY(), 1e-9);
                                  EXPECT_NEAR(postavljen ? 0.1 : ugao, r.GetUgaoNagiba(), 1e-9);
                                  EXPECT_EQ(postavljen ? 0 : 1, r.GetPravacNagiba());
                                  // The sides of the placed sheet come back into their fields.
                                  EXPECT_NEAR(postavljen ? 240 : 215, d.m_edB.GetValue(), 1e-9);
                                  EXPECT_NEAR(postavljen ? 550 : 600, d.m_edL.GetValue(), 1e-9);
                                  Klik(d, IDOK);
                              }},
                             {}));
        EXPECT_EQ(1, pozivi);
        // The record is checked besides the preview, because the command takes its input from the
        // record.
        EXPECT_NEAR(postavljen ? 40 : 0, z.m_refTacka.GetX(), 1e-9);
        EXPECT_NEAR(postavljen ? 30 : 0, z.m_refTacka.GetY(), 1e-9);
        EXPECT_NEAR(postavljen ? 0.1 : ugao, z.m_dUgaoNagiba, 1e-12);
        EXPECT_EQ(postavljen ? 0 : 1, z.m_nPravacNagiba);
        EXPECT_NEAR(postavljen ? 2.4 : 2.15, z.m_dB, 1e-12);
        EXPECT_NEAR(postavljen ? 5.5 : 6.0, z.m_dL, 1e-12);
    }
}

// The preview reports every applied side offset: the bottom side pushed into the hole
// (100 .. 150) disables OK, an offset the area can take enables it again.
TEST_F(SerijaMrezeDlgTest, AnOffsetTheAreaCannotTakeDisablesOk)
{
    NoviNaOblasti(400, 300, CTacka2d(0, 0));
    CEditMrezeData& r = m_dlg->m_pregled.m_mreze[0];
    int greska = 0;
    // The plain area set by the call above is replaced by one with a hole, both as the current and
    // as the starting area, since the offsets are applied to the area.
    CPovrsina2d povrsina(CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(400, 300))), greska);
    povrsina.DodajRupu(CPoliLinija2d(CGabarit2d(CTacka2d(100, 100), CTacka2d(150, 150))));
    r.m_oblast = r.m_pocetnaOblast = CPovrsina3d(povrsina, CTransform());
    Prikazi(
        [&](Dlg& d)
        {
            EXPECT_TRUE(Omogucen(d, IDOK));
            // Ring 0, side 0: the bottom side of the outline.
            d.m_pregled.m_nIzabraniSegment = CEditWithCmndGCSerijaMreze::Kljuc(0, 0);
            struct Korak
            {
                const wchar_t* ofset;
                bool ok;
            };
            // The hole lies between y = 100 and y = 150. An offset of -5 or 10 keeps the bottom
            // side clear of it, while 120 would cut into it. The last case shows that the error
            // does not stick.
            for (const Korak& k : {Korak{L"-5", true}, Korak{L"120", false}, Korak{L"10", true}})
            {
                SCOPED_TRACE(k.ofset);
                Kucaj(d, 2044, k.ofset);
                EXPECT_EQ(k.ok ? 1 : 0, d.m_pregled.m_bIspravnaGeometrija);
                EXPECT_EQ(k.ok, Omogucen(d, IDOK));
            }
            Klik(d, IDCANCEL);
        });
}

// The second and third meshes chosen stay when another free position is chosen.
TEST_F(SerijaMrezeDlgTest, TheSecondAndThirdMeshesStayAcrossAFreePosition)
{
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            // Row 5 stands for ordinal 6, a free one, so the second and third mesh can be chosen.
            Izaberi(d, 2088, 5);
            for (int izbor : {1, 2, 3})
            {
                SCOPED_TRACE(izbor);
                Izaberi(d, 2056, izbor);
                // The texts are kept and not the row numbers, because the second list loses its
                // empty row once a third mesh is chosen.
                const std::wstring m2 = Tekst(d, 2056);
                Izaberi(d, 2057, izbor);
                const std::wstring m3 = Tekst(d, 2057);
                // Rows 7, 8 and 9 in turn, ordinals 8 to 10, all of them free.
                Izaberi(d, 2088, 6 + izbor);
                EXPECT_EQ(m2, Tekst(d, 2056));
                EXPECT_EQ(m3, Tekst(d, 2057));
            }
            Klik(d, IDCANCEL);
        });
}

// Shown again after a pick, the dialog lists the positions of the formwork chosen before.
TEST_F(SerijaMrezeDlgTest, AfterAPickThePositionsAreThoseOfTheChosenFormwork)
{
    const CId prva = m_oplata;
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        // The second formwork has ordinals 1 and 4 stored, the first one 1 to 3, so their position
        // lists cannot be taken for each other.
        m_oplata = d->DodajOplatu(mgr, new COplata);
        mgr.closeobj(d);
    }
    Pozicija(1, kR131, 2.5, 5.5, 0.25, 0.2);
    Pozicija(4, kQ257, 2.3, 6.5, 0.35, 0.3);
    m_oplata = prva;
    // Collects the texts of all rows of the position list for a comparison of the two openings.
    const auto pozicije = [](Dlg& d)
    {
        std::vector<std::wstring> v;
        for (int i = 0; i < d.m_cbPozicija.GetCount(); ++i)
        {
            CString t;
            d.m_cbPozicija.GetLBText(i, t);
            v.push_back(t.GetString());
        }
        return v;
    };
    std::vector<std::wstring> pre;
    std::wstring izabrana;
    NoviNaOblasti(800, 500, CTacka2d(0, 0));
    EXPECT_EQ(9, Prikazi(
                     [&](Dlg& d)
                     {
                         Izaberi(d, 1096, 1);
                         // Row 3 is ordinal 4: stored on the chosen formwork but free on the first
                         // one.
                         Izaberi(d, 2088, 3);
                         pre = pozicije(d);
                         izabrana = Tekst(d, 2088);
                         Klik(d, 2103);
                     }));
    Prikazi(
        [&](Dlg& d)
        {
            EXPECT_EQ(1, d.m_cbOplata.GetCurSel());
            EXPECT_EQ(pre, pozicije(d));
            EXPECT_EQ(izabrana, Tekst(d, 2088));
            Klik(d, IDCANCEL);
        });
    // Guards the comparison above, which two empty lists would pass too.
    EXPECT_FALSE(pre.empty());
}

// The styles, formworks and appearance buttons show their own icons.
TEST_F(SerijaMrezeDlgTest, TheStylesFormworksAndAppearanceButtonsShowTheirIcons)
{
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            ProveriIkone(d.m_hWnd, {{22011, CButtonST::hIconStiloviKot},
                                    {22012, CButtonST::hIconOplata},
                                    {2028, CButtonST::hIconIzgledEnt}});
            Klik(d, IDCANCEL);
        });
}

// B and L are bounded by 0.1 m below and 1000000 above, in the edits' units (cm here).
TEST_F(SerijaMrezeDlgTest, TheSidesAreBoundedBelowAndAbove)
{
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            for (int polje : {2040, 2018})
            {
                SCOPED_TRACE(polje);
                CEditDoubleWithRange& e = polje == 2040 ? d.m_edB : d.m_edL;
                // The lower limit of 0.1 m is 10 in this drawing, so a tiny value is raised to 10
                // and not refused.
                Kucaj(d, polje, L"0.00001");
                EXPECT_NEAR(10, e.GetValue(), 1e-9);
                Kucaj(d, polje, L"5000000");
                // The upper limit is the number 1000000 in the edit's own units.
                EXPECT_NEAR(1000000, e.GetValue(), 1e-6);
            }
            Klik(d, IDCANCEL);
        });
}

// Each mesh type chosen bounds both overlaps anew by half its own sides less the overlap step.
TEST_F(SerijaMrezeDlgTest, AChosenTypeBoundsBothOverlapsByHalfItsSides)
{
    // The rows are visited so that the limits both fall and rise, and Q257 comes twice, to show
    // that its limits return after a smaller type.
    const struct
    {
        int izbor;
        double B, L;
    } slucajevi[] = {{2, 230, 650}, {0, 215, 600}, {1, 200, 500}, {2, 230, 650}};
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            for (const auto& s : slucajevi)
            {
                SCOPED_TRACE(s.izbor);
                Izaberi(d, 2055, s.izbor);
                EXPECT_NEAR(s.B, d.m_edB.GetValue(), 1e-9);
                EXPECT_NEAR(s.L, d.m_edL.GetValue(), 1e-9);
                Kucaj(d, 2073, L"100000");
                Kucaj(d, 2074, L"100000");
                // For Q257 this gives 230 / 2 - 0.1 = 114.9 along B and 650 / 2 - 0.1 = 324.9
                // along L.
                EXPECT_NEAR(s.B / 2 - 0.1, d.m_edDB.GetValue(), 1e-9);
                EXPECT_NEAR(s.L / 2 - 0.1, d.m_edDL.GetValue(), 1e-9);
            }
            Klik(d, IDCANCEL);
        });
}

// ---- Whole states of the other openings: the dialog's members and the input the command gets.

std::string Broj6(double x)
{
    // An empty edit's value.
    if (std::isnan(x)) return "empty";
    char b[40];
    // Six significant digits, and anything below 1e-9 written as 0, so that rounding noise or a
    // negative zero does not change the text compared with the stored sample.
    std::snprintf(b, sizeof b, "%.6g", std::fabs(x) < 1e-9 ? 0.0 : x);
    return b;
}

// Puts the text in quotes, so that an empty one is still visible in the record.
std::string U8(const CString& s)
{
    return "\"" + uzorak::Utf8(s.GetString()) + "\"";
}

// The apply flags of the command's input, in the order Unos writes them.
struct SPrimeni
{
    bool SZadnjiUnosMreza::*clan;
    const char* ime;
};
// The order is part of the stored samples: it gives each flag its place in the row of 0 and 1 and
// the order of the names that Ocisceni returns. A flag added in the middle would shift the rows
// after it.
const SPrimeni kPrimeni[] = {
    {&SZadnjiUnosMreza::m_bPrimeniStilKotiranja, "style"},
    {&SZadnjiUnosMreza::m_bPrimeniKomentar, "comment"},
    {&SZadnjiUnosMreza::m_bPrimeniOplata, "formwork"},
    {&SZadnjiUnosMreza::m_bPrimeniMreza1, "mesh1"},
    {&SZadnjiUnosMreza::m_bPrimeniMreza2, "mesh2"},
    {&SZadnjiUnosMreza::m_bPrimeniMreza3, "mesh3"},
    {&SZadnjiUnosMreza::m_bPrimeniB, "B"},
    {&SZadnjiUnosMreza::m_bPrimeniL, "L"},
    {&SZadnjiUnosMreza::m_bPrimeniDB, "dB"},
    {&SZadnjiUnosMreza::m_bPrimeniDL, "dL"},
    {&SZadnjiUnosMreza::m_bPrimeniKolicina1, "n1"},
    {&SZadnjiUnosMreza::m_bPrimeniKolicina2, "n2"},
    {&SZadnjiUnosMreza::m_bPrimeniKolicina3, "n3"},
    {&SZadnjiUnosMreza::m_bPrimeniPozicija, "position"},
    {&SZadnjiUnosMreza::m_bPrimeniDodatnaOznaka, "mark"},
    {&SZadnjiUnosMreza::m_bPrimeniUgaoNagiba, "angle"},
    {&SZadnjiUnosMreza::m_bPrimeniPravacNagiba, "slope"},
    {&SZadnjiUnosMreza::m_bPrimeniObostrano, "both"},
    {&SZadnjiUnosMreza::m_bPrimeniSpecifikacija, "schedule"},
    {&SZadnjiUnosMreza::m_bPrimeniPravacNosenja, "bearing"},
    {&SZadnjiUnosMreza::m_bPrimeniSvudaGlavnaKota, "main"},
    {&SZadnjiUnosMreza::m_bPrimeniToler, "tolerance"},
    {&SZadnjiUnosMreza::m_bPrimeniAutoPop, "auto"},
    {&SZadnjiUnosMreza::m_bPrimeniAutoB, "autoB"},
    {&SZadnjiUnosMreza::m_bPrimeniAutoL, "autoL"},
    {&SZadnjiUnosMreza::m_bPrimeniCikCakPop, "zigzag"},
    {&SZadnjiUnosMreza::m_bPrimeniCikCakStrana, "zigzagSide"},
    {&SZadnjiUnosMreza::m_bPrimeniDijagonala, "diagonal"},
};

// The names of the flags cleared.
std::string Ocisceni(const SZadnjiUnosMreza& z)
{
    // The names are joined by single spaces with none in front, in the order of the table, so a
    // second mesh on another position gives "mesh2 position".
    std::string r;
    for (const SPrimeni& p : kPrimeni)
        if (!(z.*p.clan)) r += (r.empty() ? "" : " ") + std::string(p.ime);
    return r;
}

// The input the command receives, its apply flags as a row of 0 and 1.
std::string Unos(const SZadnjiUnosMreza& z)
{
    // Writes the whole shared record as four lines of text. Lengths go through Broj6, so an empty
    // one reads "empty", and texts through U8.
    std::string r = "input formwork=" + std::to_string(z.m_nOplata) + " style=" + U8(z.m_strStilKotiranja) +
                    " meshes=" + U8(z.m_strMreza1) + "," + U8(z.m_strMreza2) + "," + U8(z.m_strMreza3) +
                    " picks=" + std::to_string(z.m_nMreza1) + "," + std::to_string(z.m_nMreza2) + "," +
                    std::to_string(z.m_nMreza3) + " n=" + std::to_string(z.m_nKolicina1) + "," +
                    std::to_string(z.m_nKolicina2) + "," + std::to_string(z.m_nKolicina3) + "\n";
    r += "input ordinal=" + std::to_string(z.m_nRedniBroj) + " position=" + std::to_string(z.m_nPozicija) +
         " mark=" + U8(z.m_strDodatnaOznaka) + " comment=" + std::to_string(z.m_nKomentar) +
         U8(z.m_strKomentar) + " both=" + std::to_string(z.m_bObostrano) +
         " schedule=" + std::to_string(z.m_bSpecifikacija) +
         " bearing=" + std::to_string(z.m_bPravacNosenja) + " main=" + std::to_string(z.m_nSvudaGlavnaKota) +
         " reopened=" + std::to_string(z.m_bPonovoOtvoren) +
         " retile=" + std::to_string(z.m_bPonovoPoplocati) + "\n";
    r += "input B=" + Broj6(z.m_dB) + " L=" + Broj6(z.m_dL) + " dB=" + Broj6(z.m_dDB) +
         " dL=" + Broj6(z.m_dDL) + " diagonal=" + std::to_string(z.m_nDijagonala) +
         " offset=" + Broj6(z.m_dOfset) + "," + Broj6(z.m_dOfsetSegmenta) +
         " slope=" + std::to_string(z.m_nPravacNagiba) + "," + Broj6(z.m_dUgaoNagiba) +
         " tolerance=" + Broj6(z.m_dToler) + " auto=" + std::to_string(z.m_bAutoPop) + "," +
         std::to_string(z.m_nAutoB) + "," + std::to_string(z.m_nAutoL) +
         " zigzag=" + std::to_string(z.m_bCikCakPop) + "," + std::to_string(z.m_bCikCakPoB) +
         " ref=" + Broj6(z.m_refTacka.GetX()) + "," + Broj6(z.m_refTacka.GetY()) +
         " along=" + Broj6(z.m_vOrijentacija.GetX()) + "," + Broj6(z.m_vOrijentacija.GetY()) + "\n";
    // One digit for each entry of the table above, 1 when the flag is up.
    r += "input apply ";
    for (const SPrimeni& p : kPrimeni)
        r += z.*p.clan ? "1" : "0";
    r += " colour=" + std::to_string(z.m_prikaz.m_bFarbajSopstvenomBojom) + "," +
         std::to_string(z.m_prikaz.m_nSopstvenaBoja) + "\n";
    return r;
}

// The dialog's members no control shows and the preview's records.
std::string Clanovi(Dlg& d, const CId& prva)
{
    // The first formwork's id is passed in so that the text can say "first" or "other". The id
    // itself is not written, so the sample does not depend on its value.
    std::string r = "members diagonal=" + std::to_string(d.m_nDijagonala) +
                    " editing=" + std::to_string(d.m_bIzmena) + "," + std::to_string(d.m_bViseMreza) + "," +
                    std::to_string(d.m_nOplataIzmene) + "," + std::to_string(d.m_nRedniBrojIzmene) +
                    " formwork=" + std::string(d.m_idOplata == prva ? "first" : "other") +
                    " look=" + std::to_string(d.m_bIzgledPromenjen) + "," +
                    std::to_string(d.m_prikaz.m_bFarbajSopstvenomBojom) + "," +
                    std::to_string(d.m_prikaz.m_nSopstvenaBoja) + " offset=" + Broj6(d.m_dZajednickiOfset) +
                    "\n";
    const auto& p = d.m_pregled;
    r += "preview highlight=" + std::to_string(p.m_nRezimIsticanja) + "," +
         std::to_string(p.m_istaknute.GetCount()) + " offsets=" + std::to_string(p.m_ofseti.GetCount()) +
         " side=" + std::to_string(p.m_nIzabraniSegment) +
         " valid=" + std::to_string(p.m_bIspravnaGeometrija) +
         " formwork=" + std::string(p.m_idOplate == prva ? "first" : "other") + "\n";
    for (int i = 0; i < p.m_mreze.GetSize(); ++i)
    {
        const CEditMrezeData& m = p.m_mreze[i];
        const CPodaciPoplocavanja& t = m.m_poplocavanje;
        r += "preview mesh" + std::to_string(i) + " B=" + Broj6(m.m_dB) + " L=" + Broj6(m.m_dL) +
             " n=" + std::to_string(m.m_nKolicina1) + "," + std::to_string(m.m_nKolicina2) + "," +
             std::to_string(m.m_nKolicina3) + " auto=" + std::to_string(m.m_bAuto) +
             " zigzag=" + std::to_string(m.m_bCikCak) + " dB=" + Broj6(t.GetDB()) +
             " dL=" + Broj6(t.GetDL()) + " diagonal=" + std::to_string(m.m_nDijagonala) +
             " tiled=" + std::to_string(m.m_nStanjePoplocanosti) +
             " sheets=" + std::to_string(m.m_tabli.GetSize()) + " colour=" + std::to_string(m.m_nBoja) +
             " style=" + U8(m.m_strStilKotiranja) + "\n";
    }
    // The shared record follows the members, so one text shows what a step changed in the dialog,
    // in the preview and in the input of the command.
    return r + Unos(gZadnjiUnosSerijeMreza);
}

// The buttons that open a nested dialog or act inside this one (the picks and exits are not).
stanje::SOpcije Opcije(Dlg& d, const CId& prva)
{
    // A preview marks what lies under the mouse: the mouse away.
    ::SetCursorPos(-500, -500);
    stanje::SOpcije o;
    o.slike = {1016};
    o.dugmad = {22012, 22011, 2028, 2080, 2084, 2081, 2102};
    // Asked for the extra text besides the controls. The dialog is captured by reference, so the
    // options must not be used after it is gone; the id is copied.
    o.dodatno = [&d, prva] { return Clanovi(d, prva); };
    return o;
}

// The mesh has a hole, a comment from the list and values unlike the defaults, so the steps start
// from a state in which most controls hold something.
TEST_F(SerijaMrezeDlgTest, EveryControlWorkedInTurnEditingOneMesh)
{
    gBazaKomentara.Add(L"Ploca 1");
    gBazaKomentara.Add(L"Ploca 2");
    const CId id = Mreza(
        2,
        [](CMreza& m)
        {
            m.SetKomentar(L"Ploca 2");
            m.SetObostrano(1);
            m.SetSpecifikacija(0);
            m.SetDijagonal(CTabla::edTDD);
            m.GetRefTablaW().SetUgaoNagiba(std::numbers::pi / 12);
            m.GetRefTablaW().SetPravacNagiba(1);
            CPodaciPoplocavanja& p = m.GetPoplocavanje();
            p.SetDB(0.2);
            p.SetDL(0.1);
            p.SetToler(4);
            p.SetAutoPop(1);
            p.SetAutoB(2);
            p.SetAutoL(5);
            p.SetCikCakPop(1);
            p.SetCikCakStrana(0);
        },
        true);
    Izmena({id});
    std::string zapis;
    const int izlaz = Prikazi(
        [&](Dlg& d)
        {
            zapis = stanje::Isprobaj(d.m_hWnd, Opcije(d, m_oplata));
            Klik(d, IDOK);
        });
    // After OK the exit and the final record are added to the text, so the sample also covers what
    // the command would receive.
    zapis += "== OK: exit " + std::to_string(izlaz) + "\n" + Unos(gZadnjiUnosSerijeMreza);
    uzorak::Proveri("cmdmeshes/tests/uzorci/SerijaMrezeDlgIzmenaJedne.txt", zapis);
}

TEST_F(SerijaMrezeDlgTest, EveryControlWorkedInTurnEditingTwoMeshes)
{
    // The two meshes disagree on the comment, the colour, dB and the zig-zag side, and agree on
    // dL, so the sample covers both empty and filled controls.
    const CId a = Mreza(1,
                        [](CMreza& m)
                        {
                            m.SetKomentar(L"Ploca 1");
                            m.SetObostrano(1);
                            m.SetSopstvenaBoja(3);
                            m.GetPoplocavanje().SetDB(0.3);
                            m.GetPoplocavanje().SetDL(0.25);
                            m.GetPoplocavanje().SetCikCakPop(1);
                            m.GetPoplocavanje().SetCikCakStrana(0);
                        });
    const CId b = Mreza(2,
                        [](CMreza& m)
                        {
                            m.SetKomentar(L"Ploca 2");
                            m.SetSopstvenaBoja(5);
                            m.GetPoplocavanje().SetDB(0.25);
                            m.GetPoplocavanje().SetDL(0.25);
                            m.GetPoplocavanje().SetCikCakPop(1);
                            m.GetPoplocavanje().SetCikCakStrana(1);
                        });
    Izmena({a, b}, 215, 550, 25);
    std::string zapis;
    const int izlaz = Prikazi(
        [&](Dlg& d)
        {
            // A comment typed over the two different ones is applied when the list is left.
            zapis = "comment typed: before " + Unos(gZadnjiUnosSerijeMreza);
            // The text is set from code, so the notification below stands for leaving the list.
            // The record is written before and after it to show what that alone changes.
            d.m_cbKomentar.SetWindowText(L"Zid");
            ::SendMessageW(d.m_hWnd, WM_COMMAND, MAKEWPARAM(1033, CBN_KILLFOCUS),
                           (LPARAM)d.m_cbKomentar.m_hWnd);
            uit::Pump();
            zapis += "comment typed: after " + Unos(gZadnjiUnosSerijeMreza);
            zapis += stanje::Isprobaj(d.m_hWnd, Opcije(d, m_oplata));
            Klik(d, IDOK);
        });
    zapis += "== OK: exit " + std::to_string(izlaz) + "\n" + Unos(gZadnjiUnosSerijeMreza);
    uzorak::Proveri("cmdmeshes/tests/uzorci/SerijaMrezeDlgIzmenaDve.txt", zapis);
}

// Two meshes that differ in one value: the dialog opens with that value's apply flag cleared (and
// the position's when they lie on different positions), every other flag kept. (The style's flag
// is set again by the style rule the opening ends with.)
TEST_F(SerijaMrezeDlgTest, EditingTwoMeshesClearsTheApplyFlagOfEachValueTheyDisagreeOn)
{
    // A case changes either the second mesh or its position; the other function is empty and
    // decides nothing.
    struct Slucaj
    {
        const char* ocisceni;
        // The second mesh's change, on the first one's position.
        std::function<void(CMreza&)> mreza;
        // Or a new position like the first one, changed so.
        std::function<void(CPozicijaMreze&)> pozicija;
    };
    // The names must stand in the order of the table of flags, because that is how Ocisceni joins
    // them: "position mark", but "mesh1 position". The first case changes nothing and expects no
    // cleared flag.
    const Slucaj slucajevi[] = {
        {"", [](CMreza&) {}, nullptr},
        {"comment", [](CMreza& m) { m.SetKomentar(L"Zid"); }, nullptr},
        {"both", [](CMreza& m) { m.SetObostrano(!m.GetObostrano()); }, nullptr},
        {"schedule", [](CMreza& m) { m.SetSpecifikacija(!m.GetSpecifikacija()); }, nullptr},
        {"bearing", [](CMreza& m) { m.SetPravacNosenja(!m.GetPravacNosenja()); }, nullptr},
        {"main", [](CMreza& m) { m.SetSvudaGlavnaKota(!m.GetSvudaGlavnaKota()); }, nullptr},
        {"diagonal", [](CMreza& m) { m.SetDijagonal(CTabla::edNema); }, nullptr},
        {"angle", [](CMreza& m) { m.GetRefTablaW().SetUgaoNagiba(0.1); }, nullptr},
        {"slope", [](CMreza& m) { m.GetRefTablaW().SetPravacNagiba(1 - m.GetRefTablaR().GetPravacNagiba()); },
         nullptr},
        {"dB", [](CMreza& m) { m.GetPoplocavanje().SetDB(0.4); }, nullptr},
        {"dL", [](CMreza& m) { m.GetPoplocavanje().SetDL(0.4); }, nullptr},
        {"tolerance", [](CMreza& m) { m.GetPoplocavanje().SetToler(0.05); }, nullptr},
        {"auto", [](CMreza& m) { m.GetPoplocavanje().SetAutoPop(!m.GetPoplocavanje().GetAutoPop()); },
         nullptr},
        {"autoB", [](CMreza& m) { m.GetPoplocavanje().SetAutoB(3); }, nullptr},
        {"autoL", [](CMreza& m) { m.GetPoplocavanje().SetAutoL(3); }, nullptr},
        {"zigzag", [](CMreza& m) { m.GetPoplocavanje().SetCikCakPop(!m.GetPoplocavanje().GetCikCakPop()); },
         nullptr},
        {"zigzagSide",
         [](CMreza& m) { m.GetPoplocavanje().SetCikCakStrana(1 - m.GetPoplocavanje().GetCikCakStrana()); },
         nullptr},
        {"position", nullptr, [](CPozicijaMreze&) {}},
        {"mesh1 position", nullptr, [](CPozicijaMreze& p) { p.SetKarakteristikeMreze1(kR131); }},
        {"mesh2 position", nullptr, [](CPozicijaMreze& p) { p.SetKarakteristikeMreze2(&kR131); }},
        {"mesh2 mesh3 position", nullptr,
         [](CPozicijaMreze& p)
         {
             p.SetKarakteristikeMreze2(&kR131);
             p.SetKarakteristikeMreze3(&kQ257);
         }},
        {"B position", nullptr, [](CPozicijaMreze& p) { p.SetB(2.3); }},
        {"L position", nullptr, [](CPozicijaMreze& p) { p.SetL(5.0); }},
        {"n1 position", nullptr, [](CPozicijaMreze& p) { p.SetKolicina1(2); }},
        {"n2 position", nullptr, [](CPozicijaMreze& p) { p.SetKolicina2(2); }},
        {"n3 position", nullptr, [](CPozicijaMreze& p) { p.SetKolicina3(2); }},
        {"position mark", nullptr, [](CPozicijaMreze& p) { p.PostaviStrDodatnuOznaku(L"a"); }},
    };
    // SetUp took ordinals 1 to 3, so the cases that need a position of their own begin at 4.
    int rb = 4;
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ocisceni);
        // A new pair of meshes for each case, so that one case's change does not reach the next.
        const CId a = Mreza(1, [](CMreza&) {});
        CId b;
        if (s.pozicija)
        {
            // The same type and sizes as position 1, so that apart from the ordinal only the
            // change of the case tells the two positions apart.
            Pozicija(rb, kQ188, 2.15, 6.0, 0.3, 0.25, s.pozicija);
            b = Mreza(rb++, [](CMreza&) {});
        }
        else
            b = Mreza(1, s.mreza);
        // The flags of the previous case are still in the record, so it is reset before each
        // opening, and the fields SetUp fills are given again.
        gZadnjiUnosSerijeMreza = SZadnjiUnosMreza();
        gZadnjiUnosSerijeMreza.m_dMetaraPoJedinici = kU;
        gZadnjiUnosSerijeMreza.m_nKolicina1 = 1;
        Izmena({a, b}, 215, 550, 25);
        std::string ocisceni;
        Prikazi(
            [&](Dlg& d)
            {
                // Read as soon as the dialog is open and before any control is touched, so the
                // flags are those the opening itself left.
                ocisceni = Ocisceni(gZadnjiUnosSerijeMreza);
                Klik(d, IDCANCEL);
            });
        EXPECT_EQ(s.ocisceni, ocisceni);
    }
}

// A new series shown again after the reference sheet's pick on a stored position, with a second formwork
// whose positions differ.
TEST_F(SerijaMrezeDlgTest, EveryControlWorkedInTurnOnAStoredPositionShownAgain)
{
    const CId prva = m_oplata;
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        // The second formwork gets ordinals 1 and 4, against 1 to 3 on the first, so switching
        // between them in the steps changes the list.
        m_oplata = d->DodajOplatu(mgr, new COplata);
        mgr.closeobj(d);
    }
    Pozicija(1, kR131, 2.5, 5.5, 0.25, 0.2);
    Pozicija(4, kQ257, 2.3, 6.5, 0.35, 0.3);
    m_oplata = prva;
    // The fractions are rows 2 and 4, with the "everywhere" switch off, other values than the two
    // tests of a new series use.
    Registar(0, 2, 4);
    NoviNaOblasti(800, 500, CTacka2d(0, 0));
    EXPECT_EQ(9, Prikazi(
                     [&](Dlg& d)
                     {
                         // Row 1 is the stored position 2, which locks the mesh type; the second
                         // opening has to come back with that lock.
                         Izaberi(d, 2088, 1);
                         Kucaj(d, 1005, L"A");
                         Klik(d, 2103);
                     }));
    std::string zapis;
    const int izlaz = Prikazi(
        [&](Dlg& d)
        {
            zapis = stanje::Isprobaj(d.m_hWnd, Opcije(d, prva));
            Klik(d, IDOK);
        });
    zapis += "== OK: exit " + std::to_string(izlaz) + "\n" + Unos(gZadnjiUnosSerijeMreza);
    uzorak::Proveri("cmdmeshes/tests/uzorci/SerijaMrezeDlgPonovo.txt", zapis);
}

// A comment shown again after a pick while editing a mesh whose comment the list holds: a comment
// chosen from the list comes back chosen, a typed one comes back typed with nothing chosen, and OK
// hands on what came back.
TEST_F(SerijaMrezeDlgTest, TheCommentOfAnEditedMeshComesBackAfterAPick)
{
    struct Slucaj
    {
        const char* ime;
        int izbor;            // chosen in the list, or -1 to type the text
        const wchar_t* tekst; // what the list shows and OK hands on
    };
    const Slucaj slucajevi[] = {
        {"chosen", 0, L"Ploca 1"},
        {"typed", -1, L"Zid"},
    };
    gBazaKomentara.Add(L"Ploca 1");
    gBazaKomentara.Add(L"Ploca 2");
    // Each case resets the record, so the comment left by the previous case cannot pass for this
    // one's.
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        gZadnjiUnosSerijeMreza = SZadnjiUnosMreza();
        gZadnjiUnosSerijeMreza.m_dMetaraPoJedinici = kU;
        gZadnjiUnosSerijeMreza.m_nKolicina1 = 1;
        // The comment is row 1 of the list, while the cases choose row 0 or type a text, so a
        // return to the mesh's own comment would be noticed.
        const CId id = Mreza(2, [](CMreza& m) { m.SetKomentar(L"Ploca 2"); });
        Izmena({id});
        EXPECT_EQ(6, Prikazi(
                         [&](Dlg& d)
                         {
                             EXPECT_EQ(1, d.m_cbKomentar.GetCurSel());
                             if (s.izbor >= 0)
                                 Izaberi(d, 1033, s.izbor);
                             else
                             {
                                 // Typed over the edited mesh's comment: nothing chosen.
                                 d.m_cbKomentar.SetCurSel(-1);
                                 d.m_cbKomentar.SetWindowText(s.tekst);
                                 ::SendMessageW(d.m_hWnd, WM_COMMAND, MAKEWPARAM(1033, CBN_KILLFOCUS),
                                                (LPARAM)d.m_cbKomentar.m_hWnd);
                             }
                             Klik(d, 2078);
                         }));
        // After the pick the record holds the row of a chosen comment, or -1 for a typed one, and
        // the second opening is filled from it.
        EXPECT_EQ(s.izbor, gZadnjiUnosSerijeMreza.m_nKomentar);
        EXPECT_EQ(1, Prikazi(
                         [&](Dlg& d)
                         {
                             EXPECT_EQ(s.izbor, d.m_cbKomentar.GetCurSel());
                             EXPECT_EQ(s.tekst, Tekst(d, 1033));
                             Klik(d, IDOK);
                         }));
        // OK stores the controls once more, so a comment that came back wrongly would be handed on
        // wrongly here.
        EXPECT_EQ(s.izbor, gZadnjiUnosSerijeMreza.m_nKomentar);
        EXPECT_EQ(s.tekst, std::wstring(gZadnjiUnosSerijeMreza.m_strKomentar.GetString()));
    }
}

// Meshes of different positions keep the mesh type controls locked after a pick, as they opened.
TEST_F(SerijaMrezeDlgTest, MeshesOfDifferentPositionsKeepTheTypeLockedAfterAPick)
{
    const CId a = Mreza(1, [](CMreza&) {});
    const CId b = Mreza(2, [](CMreza&) {});
    Izmena({a, b}, 215, 550, 25);
    // The order of this list is the order of the text compared below.
    const int ids[] = {2088, 2055, 1148, 2040, 2018, 2104, 2105, 2056, 2057, 2080, 2084};
    std::string prvo, drugo;
    const auto omoguceni = [&](Dlg& d)
    {
        // One text for all the controls, so that a difference shows at once which of them is open.
        std::string r;
        for (int id : ids)
            r += std::to_string(id) + "=" + (Omogucen(d, id) ? "on " : "off ");
        return r;
    };
    EXPECT_EQ(6, Prikazi(
                     [&](Dlg& d)
                     {
                         prvo = omoguceni(d);
                         Klik(d, 2078);
                     }));
    EXPECT_EQ(2, Prikazi(
                     [&](Dlg& d)
                     {
                         drugo = omoguceni(d);
                         Klik(d, IDCANCEL);
                     }));
    EXPECT_EQ("2088=off 2055=off 1148=off 2040=off 2018=off 2104=off 2105=off 2056=off 2057=off 2080=off "
              "2084=off ",
              prvo);
    // The first opening is compared with a fixed text and the second with the first, so the lock
    // has to be right as well as kept.
    EXPECT_EQ(prvo, drugo);
}

// The hidden "main dimension everywhere" box: a click makes its value uniform and toggles it, and OK
// hands the state on, from an edited mesh's value either way.
TEST_F(SerijaMrezeDlgTest, TheMainDimensionEverywhereBoxIsCarriedThroughAndToggles)
{
    struct Slucaj
    {
        int mreza, klikova, izlaz;
    };
    // An odd number of clicks turns the mesh's value over and an even number leaves it: 0 with one
    // click gives 1, and 0 with two gives 0.
    const Slucaj slucajevi[] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 0}, {0, 2, 0}};
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(std::to_string(s.mreza) + " clicked " + std::to_string(s.klikova));
        gZadnjiUnosSerijeMreza = SZadnjiUnosMreza();
        gZadnjiUnosSerijeMreza.m_dMetaraPoJedinici = kU;
        gZadnjiUnosSerijeMreza.m_nKolicina1 = 1;
        const CId id = Mreza(1, [&](CMreza& m) { m.SetSvudaGlavnaKota(s.mreza); });
        Izmena({id});
        EXPECT_EQ(1, Prikazi(
                         [&](Dlg& d)
                         {
                             EXPECT_FALSE(Vidljiv(d, 2075));
                             // The box is hidden, so the command is sent straight to the dialog,
                             // as a click on the box would send it.
                             for (int i = 0; i < s.klikova; ++i)
                                 ::SendMessageW(d.m_hWnd, WM_COMMAND, MAKEWPARAM(2075, BN_CLICKED),
                                                (LPARAM)d.m_chkSvudaGlavnaKota.m_hWnd);
                             EXPECT_EQ(s.izlaz ? BST_CHECKED : BST_UNCHECKED,
                                       d.m_chkSvudaGlavnaKota.GetCheck());
                             Klik(d, IDOK);
                         }));
        // One mesh has nothing to disagree with, so the value is to be applied even when the box
        // was not clicked.
        EXPECT_TRUE(gZadnjiUnosSerijeMreza.m_bPrimeniSvudaGlavnaKota);
        EXPECT_EQ(s.izlaz, gZadnjiUnosSerijeMreza.m_nSvudaGlavnaKota);
    }
}

// Two edited meshes that differ in a hidden box's value show it undecided, and so again after a
// pick; alike they show their common value both times.
TEST_F(SerijaMrezeDlgTest, TheHiddenBoxesOfTwoEditedMeshesComeBackAfterAPick)
{
    struct Slucaj
    {
        const char* ime;
        int id;
        // Sets the value under test on a mesh; the cases for each of the two boxes share one such
        // function.
        std::function<void(CMreza&, int)> postavi;
        int prva, druga, stanje;
    };
    const auto nosenje = [](CMreza& m, int v) { m.SetPravacNosenja(v); };
    const auto svuda = [](CMreza& m, int v) { m.SetSvudaGlavnaKota(v); };
    const Slucaj slucajevi[] = {
        {"bearing differ", 2071, nosenje, 1, 0, BST_INDETERMINATE},
        {"bearing alike", 2071, nosenje, 1, 1, BST_CHECKED},
        {"main differ", 2075, svuda, 0, 1, BST_INDETERMINATE},
        {"main alike", 2075, svuda, 0, 0, BST_UNCHECKED},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        gZadnjiUnosSerijeMreza = SZadnjiUnosMreza();
        gZadnjiUnosSerijeMreza.m_dMetaraPoJedinici = kU;
        gZadnjiUnosSerijeMreza.m_nKolicina1 = 1;
        // Both meshes lie on position 1, so they differ in the value under test and in nothing
        // else.
        const CId a = Mreza(1, [&](CMreza& m) { s.postavi(m, s.prva); });
        const CId b = Mreza(1, [&](CMreza& m) { s.postavi(m, s.druga); });
        Izmena({a, b}, 215, 550, 25);
        // -1 is no state of a check box, so a step that did not run would fail the checks at the
        // end.
        int pre = -1, posle = -1;
        EXPECT_EQ(6, Prikazi(
                         [&](Dlg& d)
                         {
                             // The box is asked through its id, because the case decides which of
                             // the two hidden boxes is read.
                             pre = (int)::SendMessageW(::GetDlgItem(d.m_hWnd, s.id), BM_GETCHECK, 0, 0);
                             Klik(d, 2078);
                         }));
        EXPECT_EQ(2, Prikazi(
                         [&](Dlg& d)
                         {
                             posle = (int)::SendMessageW(::GetDlgItem(d.m_hWnd, s.id), BM_GETCHECK, 0, 0);
                             Klik(d, IDCANCEL);
                         }));
        EXPECT_EQ(s.stanje, pre);
        EXPECT_EQ(s.stanje, posle);
    }
}
} // namespace
} // namespace SerijaMrezeDlgTests
