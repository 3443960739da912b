// The command CMreza run headless in a centimetre drawing (0.01 m per unit) with three typical
// meshes and a formwork holding positions 1 to 3: the created position and mesh, the picks,
// the exits of the dialog and the jig, the checks before anything opens, the view check, the
// positions found or made, the slope and the large-coordinate warning.
#include "cmdmeshes/KomandaPojedinacneMreze.h"
#include "cmdmeshes/KomandeMreza.h"
#include "cmdmeshes/PojedinacnaMrezaDlg.h"
#include "cmdmeshes/ResursiMreza.h"
#include "cmdmeshes/ZadnjiUnosMreza.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Mreza.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "host/CoordSystems.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/Funkcionalnost.h"
#include "testkit/CrtezFixture.h"
#include "testkit/VozacDijaloga.h"
#include "cmdmeshes/tests/PoljaObjekta.h"
#include "cmdmeshes/tests/TipskeMrezeZaTest.h"
#include "testkit/Uzorak.h"
#include "ui/DialogTemplate.h"
#include "ui/TestDriver.h"
#include "uicontrols/StavrixMessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace KomandaPojedinacneMrezeTests
{
namespace
{
namespace uit = ui::test;
using namespace vozacdijaloga;
using namespace tipskemreze;
typedef CPojedinacnaMrezaDlg Dlg;
typedef TVozac<Dlg>::Koraci Koraci;

// Only the address of this constant is used, as a module handle no real module has. SetUp
// registers the dialog's resources under it and points ghCmdMeshesInstance at it.
const int kModul = 0;
// The tests compare these flags with EXPECT_EQ, so a box with another icon, another set of buttons
// or an extra flag fails.
const UINT kGreska = MB_OK | MB_ICONERROR;
const UINT kPitanje = MB_YESNO | MB_ICONQUESTION;

struct SPoruka
{
    std::wstring tekst, naslov;
    UINT stil;
};

// Works each opening of the dialog with the next steps (a dialog with none left fails the
// test and is cancelled) and keeps every product box with the text it showed, its caption and
// its flags.
struct Vozac : TVozac<Dlg>
{
    Vozac() : TVozac<Dlg>(true) {}
    void OnDialog(CDialog& dialog) override
    {
        // The steps are consumed opening by opening, so an empty queue here means the command
        // reopened the dialog when the test did not expect it. Cancelling lets the command return,
        // and the failure is reported instead of the run hanging on a dialog nobody answers.
        if (dialog.GetTemplateId() == Dlg::IDD && m_koraci.empty())
        {
            ADD_FAILURE() << "the dialog opened once more";
            static_cast<Dlg&>(dialog).EndDialog(IDCANCEL);
            return;
        }
        // Counted after the check above, so an unexpected opening does not raise the number the
        // tests compare.
        if (dialog.GetTemplateId() == Dlg::IDD) ++m_nOtvaranja;
        TVozac<Dlg>::OnDialog(dialog);
    }
    // The flags are noted here because this is where the dialog object itself is at hand;
    // OnNumberedMessageBox receives nothing but the caption. The decision whether to take the
    // dialog stays with the base.
    bool TakesDialog(const CDialog& dialog) const override
    {
        // The cast gives null for any other dialog, and then m_stil keeps the flags of the last
        // product box.
        if (const auto* k = dynamic_cast<const CStavrixMessageBoxA*>(&dialog)) m_stil = k->m_nStil;
        return TVozac<Dlg>::TakesDialog(dialog);
    }
    int OnNumberedMessageBox(const wchar_t* caption) override
    {
        // The base must run first: it is what adds this box's text and caption to m_poruke, so
        // that back() on the next line is this box and not the one before it.
        const int odgovor = TVozac<Dlg>::OnNumberedMessageBox(caption);
        m_kutije.push_back({m_poruke.back().first, m_poruke.back().second, m_stil});
        return odgovor;
    }
    // Mutable because TakesDialog is const and still has to hand the flags on to
    // OnNumberedMessageBox.
    mutable UINT m_stil = 0;
    std::vector<SPoruka> m_kutije;
    int m_nOtvaranja = 0;
};

void Kucaj(Dlg& d, int id, const wchar_t* tekst)
{
    // The call has to be qualified: the three-argument Kucaj of this namespace hides the
    // four-argument one brought in by the using directive.
    vozacdijaloga::Kucaj(d, id, tekst, 2081);
}

// Position `redniBroj` chosen, then OK.
Koraci PozicijaIOK(int redniBroj)
{
    // The ordinal is captured by value, since the step runs only when the dialog opens, long after
    // this function has returned.
    return [redniBroj](Dlg& d)
    {
        // The list starts at ordinal 1, so ordinal 7 is entry 6. It also offers ordinals that have
        // no stored position yet, which is how the tests ask for a new one.
        uit::SelectItem(Item(d, 2088), redniBroj - 1);
        Kucaj(d, 1148, L"1");
        Klik(d, IDOK);
    };
}

// Several tests run more than one case and call TearDown and SetUp themselves in between. The two
// must therefore stay an exact pair that can be repeated on the same fixture object: whatever
// SetUp replaces, TearDown puts back, and whatever a run leaves in a member, SetUp clears.
class KomandaPojedinacneMrezeTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        CrtezFixture::SetUp();
        // m_vozac lives as long as the fixture, so without this the boxes and answers of one case
        // would be counted in the next. The steps need no clearing, because Pokreni replaces them.
        m_vozac.m_kutije.clear();
        m_vozac.m_poruke.clear();
        m_vozac.m_odgovori.clear();
        m_vozac.m_nOtvaranja = 0;
        Dlg::RegistrujResurse((HINSTANCE)&kModul);
        // Saved before it is replaced on the next line; in the other order TearDown would restore
        // the test's own handle.
        m_hModul = ghCmdMeshesInstance;
        ghCmdMeshesInstance = (HINSTANCE)&kModul;
        // The base of typical meshes is a global, so the whole of it is copied before BrisiSve
        // below empties it. The same holds for the settings on the next line, which are copied
        // before the first write to them.
        m_baza = gBazaTipskihMreza;
        m_funkcionalnost = CFunkcionalnost::getR();
        // Position 1 equals a new sheet of Q188: no question unless a test asks for one.
        CFunkcionalnost::getW().m_Mreza.m_bPostojecaPozicija = 0;
        // The last input is a global that outlives a command and feeds the next opening of the
        // dialog, so values typed in one test would otherwise show up in another.
        gZadnjiUnosPojedinacneMreze = SZadnjiUnosMreza();
        // Several tests press OK without typing a count, so the run starts with one already set.
        gZadnjiUnosPojedinacneMreze.m_nKolicina1 = 1;
        // The base of three meshes, Q188 chosen last, and the formwork's positions 1 to 3 of
        // sides and overlaps of their own.
        struct SZadata
        {
            CKarakteristikeMreze mreza;
            // In metres and in the order they are stored below: B, L, overlap dB, overlap dL. The
            // first row is thus a sheet of 2.15 by 6 m, which is 215 by 600 units in this drawing.
            double strane[4];
        };
        const SZadata zadate[] = {
            {kQ188, {2.15, 6.0, 0.3, 0.25}}, {kR131, {2.5, 5.5, 0.25, 0.2}}, {kQ257, {2.3, 6.5, 0.35, 0.3}}};
        gBazaTipskihMreza.BrisiSve();
        for (const SZadata& z : zadate)
            gBazaTipskihMreza.DodajNaKraj(z.mreza);
        // Tests that do not choose a first mesh expect Q188, which the dialog takes from this
        // name.
        gBazaTipskihMreza.SetZadnjiIzabraniStr(kQ188.GetNaziv());
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d && d->SetKolikoJeMetaraACADUnit(kU));
        // Kept by id because some tests make another formwork current or remove this one, while
        // the helpers below keep reading this one.
        m_oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        // List 1 of a formwork holds its positions; Pozicije reads the same list back. The
        // returned wrapper belongs to the caller, hence the unique_ptr.
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(1));
        for (const SZadata& z : zadate)
        {
            auto* p = new CPozicijaMreze;
            // The count is read before the position is added, so the ordinals come out as 1, 2 and
            // 3 and match the order in the list.
            p->SetRedniBroj(lista->BrojElemenata() + 1);
            p->SetKarakteristikeMreze1(z.mreza);
            p->SetB(z.strane[0]);
            p->SetL(z.strane[1]);
            p->SetDB(z.strane[2]);
            p->SetDL(z.strane[3]);
            // The new position is handed over to the list together with the manager, and nothing
            // here deletes it afterwards.
            lista->DodajNovi(p, mgr);
        }
        mgr.closeobj(o);
        Output();
    }
    void TearDown() override
    {
        // Done here as well as in the test that turns the UCS, because a failed ASSERT leaves a
        // test early and the next one must still start in world coordinates.
        host::SetUcsMatrix(AcGeMatrix3d());
        gBazaTipskihMreza = m_baza;
        // The cast makes this an assignment of the data part alone, the same part that SetUp
        // copied out.
        static_cast<CPodaciFunkcionalnosti&>(CFunkcionalnost::getW()) = m_funkcionalnost;
        gZadnjiUnosPojedinacneMreze = SZadnjiUnosMreza();
        ghCmdMeshesInstance = m_hModul;
        CrtezFixture::TearDown();
    }

    // Runs the command with the dialog's steps and the prompt answers.
    void Pokreni(std::vector<Koraci> koraci, const std::vector<const wchar_t*>& odgovori)
    {
        // Everything is queued before the command starts, because CMreza runs to its end within
        // the one call below. Steps go to successive openings of the dialog, answers to successive
        // prompts.
        m_vozac.m_koraci = std::move(koraci);
        for (const wchar_t* odgovor : odgovori)
            host::Input().Push(odgovor);
        // This is the command in KomandeMreza; the mesh entity of the same name is written
        // ::CMreza in this file.
        KomandeMreza::CMreza();
        // A step left over means the dialog opened fewer times than the test planned; one opening
        // too many is caught in Vozac::OnDialog.
        EXPECT_TRUE(m_vozac.m_koraci.empty());
        // The mark of a reopened dialog must be gone after each run, whether it ended with a mesh,
        // Esc, Cancel or an error. Left set, it would carry over into the next run of the command.
        EXPECT_FALSE(gZadnjiUnosPojedinacneMreze.m_bPonovoOtvoren);
    }

    // The formwork's positions by ordinal, with the ids of their meshes.
    struct SPozicija
    {
        int redniBroj;
        CId id;
        std::vector<CId> mreze;
    };
    // Reads the formwork m_oplata, whichever one is current, in list order. Tests rely on that
    // order: a stored ordinal n is at index n - 1 and a newly made position is at back(). The
    // formwork must still exist, so tests that remove it do not call this.
    std::vector<SPozicija> Pozicije()
    {
        std::vector<SPozicija> out;
        CBaseManager mgr;
        const auto* o = static_cast<const COplata*>(mgr.getobjR(m_oplata));
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(1));
        for (int i = 0; i < lista->BrojElemenata(); ++i)
        {
            const auto* p = static_cast<const CPozicijaMreze*>(mgr.getobjR(lista->DajId(i)));
            SPozicija s{p->GetRedniBroj(), lista->DajId(i), {}};
            // List 0 of a position holds its meshes. The ids are copied out, so the result stays
            // usable after everything is closed.
            std::unique_ptr<AEntityIdArray> mreze(p->EntityArrayR(0));
            for (int k = 0; k < mreze->BrojElemenata(); ++k)
                s.mreze.push_back(mreze->DajId(k));
            mgr.closeobj(p);
            out.push_back(s);
        }
        mgr.closeobj(o);
        return out;
    }
    // Sums over all positions of the formwork, so a mesh that landed in the wrong position is
    // still counted.
    int BrojMreza()
    {
        int n = 0;
        for (const SPozicija& p : Pozicije())
            n += (int)p.mreze.size();
        return n;
    }
    // The only mesh of the formwork, copied.
    std::unique_ptr<::CMreza> JedinaMreza(int& redniBroj)
    {
        // Stays null when the formwork has no mesh, and redniBroj is then left as it was. Callers
        // therefore use ASSERT_TRUE on the result before reading it.
        std::unique_ptr<::CMreza> kopija;
        for (const SPozicija& p : Pozicije())
            for (const CId& id : p.mreze)
            {
                // Not fatal: with a second mesh the failure is reported and the loop goes on, so
                // the copy returned is the last one found.
                EXPECT_FALSE(kopija) << "more than one mesh";
                CBaseManager mgr;
                const auto* m = dynamic_cast<const ::CMreza*>(mgr.getentR(id));
                if (!m) continue;
                // The entity is closed before the function returns, so the caller gets a separate
                // object. The area, the sheets and the paving state are carried over one by one
                // after the basic data; a test that reads something else must first make sure it
                // is copied here.
                kopija = std::make_unique<::CMreza>();
                kopija->IskopirajBitnePodatke(*m);
                kopija->SetOblast(m->GetOblast());
                kopija->SetArrTabli(m->GetArrTabli());
                kopija->SetStanjePoplocanosti(m->GetStanjePoplocanosti());
                mgr.closeent(m);
                redniBroj = p.redniBroj;
            }
        return kopija;
    }
    // The three checks complement each other: no position was added, none of the stored ones took
    // a mesh, and no entity was left in the model space without belonging to a position.
    void OcekujNistaNovo()
    {
        EXPECT_EQ(3u, Pozicije().size());
        EXPECT_EQ(0, BrojMreza());
        EXPECT_TRUE(ModelSpace(*m_db).empty());
    }

    Vozac m_vozac;
    CId m_oplata;
    HINSTANCE m_hModul = nullptr;
    CBazaTipskihMreza m_baza;
    CPodaciFunkcionalnosti m_funkcionalnost;
};

// The picks give the first corner, the direction and the side, not the size: the second point is
// only 100 units away and the third 300 up, yet the sheet comes out as 215 by 600.
TEST_F(KomandaPojedinacneMrezeTest, OneWholeSheetInANewPosition)
{
    Pokreni({PozicijaIOK(7)}, {L"pt 0,0", L"pt 100,0", L"pt 50,300"});
    const auto pozicije = Pozicije();
    ASSERT_EQ(4u, pozicije.size());
    const SPozicija& nova = pozicije.back();
    EXPECT_EQ(7, nova.redniBroj);
    ASSERT_EQ(1u, nova.mreze.size());
    {
        CBaseManager mgr;
        const auto* p = static_cast<const CPozicijaMreze*>(mgr.getobjR(nova.id));
        EXPECT_EQ(L"Q188", std::wstring(p->GetNazivMreze().GetString()));
        EXPECT_EQ(1, p->GetKolicina1());
        // The position keeps metres, while the mesh checked below keeps drawing units: 2.15 m at
        // 0.01 m per unit is 215.
        EXPECT_NEAR(2.15, p->GetB(), 1e-9);
        EXPECT_NEAR(6.0, p->GetL(), 1e-9);
        EXPECT_NEAR(0.3, p->GetDB(), 1e-9);
        EXPECT_NEAR(0.25, p->GetDL(), 1e-9);
        mgr.closeobj(p);
        const CDokument* d = CDokument::getR(mgr);
        EXPECT_EQ(m_oplata, d->GetTekucaOplata());
        // The command also makes the new position the current one of the document, not just its
        // formwork.
        EXPECT_EQ(nova.id, d->GetTekucaPozicijaMreze());
        mgr.closeobj(d);
        const auto* o = static_cast<const COplata*>(mgr.getobjR(m_oplata));
        EXPECT_EQ(1, o->SuZaprljaneTablice(COplata::evtMreze));
        mgr.closeobj(o);
    }
    int rb = 0;
    const auto m = JedinaMreza(rb);
    ASSERT_TRUE(m);
    const CReferentnaTabla& ref = m->GetRefTablaR();
    EXPECT_NEAR(0, ref.GetRefTacka().GetX(), 1e-9);
    EXPECT_NEAR(0, ref.GetRefTacka().GetY(), 1e-9);
    // The two direction vectors carry the sheet's sides as their lengths, 215 and 600, so they are
    // not unit vectors and not the picked distances.
    EXPECT_NEAR(215, ref.GetOrijentacija().GetX(), 1e-9);
    EXPECT_NEAR(0, ref.GetOrijentacija().GetY(), 1e-9);
    EXPECT_NEAR(0, ref.GetUpravan().GetX(), 1e-9);
    EXPECT_NEAR(600, ref.GetUpravan().GetY(), 1e-9);
    EXPECT_EQ(0, ref.GetUgaoNagiba());
    const CPodaciPoplocavanja& pop = m->GetPoplocavanje();
    EXPECT_NEAR(0.3, pop.GetDB(), 1e-9);
    EXPECT_NEAR(0.25, pop.GetDL(), 1e-9);
    EXPECT_EQ(0, pop.GetToler());
    EXPECT_EQ(0, pop.GetAutoPop());
    EXPECT_EQ(6, pop.GetAutoB());
    EXPECT_EQ(6, pop.GetAutoL());
    EXPECT_EQ(0, pop.GetCikCakPop());
    EXPECT_EQ(0, pop.GetCikCakStrana());
    // The area equals one sheet exactly, so the paving below yields a single table of full size,
    // with nothing cut and a cut index of -1.
    const CGabarit g = m->GetOblast().GetPovrsinaPO().GetGabarit();
    EXPECT_NEAR(0, g.GetMinTeme().GetX(), 1e-6);
    EXPECT_NEAR(0, g.GetMinTeme().GetY(), 1e-6);
    EXPECT_NEAR(215, g.GetMaxTeme().GetX(), 1e-6);
    EXPECT_NEAR(600, g.GetMaxTeme().GetY(), 1e-6);
    EXPECT_EQ(1, m->GetStanjePoplocanosti());
    ASSERT_EQ(1, m->GetBrojTabli());
    EXPECT_NEAR(215, m->GetArrTabli()[0].GetB(), 1e-9);
    EXPECT_NEAR(600, m->GetArrTabli()[0].GetL(), 1e-9);
    EXPECT_EQ(-1, m->GetArrTabli()[0].GetIndexSecenja());
    EXPECT_EQ(0, m->GetSvudaGlavnaKota());
    // The style becomes the meshes' default; the names the base's last chosen ones.
    EXPECT_EQ(std::wstring(m->GetStilKotiranja().GetString()),
              std::wstring(CDefaultStilKoteEntiteta::Objekat().Daj(Mreza, 0).GetString()));
    EXPECT_EQ(L"Q188", std::wstring(gBazaTipskihMreza.GetZadnjiIzabraniStr().GetString()));
    // The new position has the same mesh, sides and overlaps as stored position 1. No question
    // appears because SetUp turned that option off.
    EXPECT_TRUE(m_vozac.m_kutije.empty());
    // One entity in total, so the jig leaves nothing of its own behind.
    EXPECT_EQ(1u, ModelSpace(*m_db).size());
}

// The looks of new meshes give the placed mesh its own colour (none without the switch), its
// rounded and thick display and its dimension size factor.
TEST_F(KomandaPojedinacneMrezeTest, TheLooksOfNewMeshesReachThePlacedMesh)
{
    // These looks are not among the globals that TearDown restores, so the test keeps a copy and
    // puts it back at its end.
    const CParametriPrikazaEntiteta bilo = g_parametriIzgledaMreze;
    // Both cases set the own colour to 3. With the switch off the mesh must still get -1, which
    // shows that the colour is then ignored and not merely unset.
    const struct
    {
        int farbaj, boja, zaobljen, debljina;
        double koef;
    } slucajevi[] = {{1, 3, 1, 1, 2.5}, {0, -1, 0, 0, 1}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.farbaj);
        g_parametriIzgledaMreze.m_bFarbajSopstvenomBojom = s.farbaj;
        g_parametriIzgledaMreze.m_nSopstvenaBoja = 3;
        g_parametriIzgledaMreze.m_bPrikazZaobljen = s.zaobljen;
        g_parametriIzgledaMreze.m_nPrikazSaDebljinom = s.debljina;
        g_parametriIzgledaMreze.m_dKoefVelKote = s.koef;
        Pokreni({PozicijaIOK(7)}, {L"pt 0,0", L"pt 100,0", L"pt 50,300"});
        int rb = 0;
        const auto m = JedinaMreza(rb);
        ASSERT_TRUE(m);
        EXPECT_EQ(s.boja, m->GetSopstvenaBoja());
        EXPECT_EQ(s.zaobljen, m->GetPrikazZaobljen());
        EXPECT_EQ(s.debljina, m->GetPrikazSaDebljinom());
        EXPECT_DOUBLE_EQ(s.koef, m->GetKoefVelKote());
        // A fresh drawing for the next case: JedinaMreza expects a single mesh, and ordinal 7 must
        // be new again.
        TearDown();
        SetUp();
    }
    g_parametriIzgledaMreze = bilo;
}

// Every field typed or chosen in the dialog shows in what the command leaves: the stored fields
// of the placed mesh and of its new position.
TEST_F(KomandaPojedinacneMrezeTest, EveryFieldSetInTheDialogReachesThePlacedMeshAndItsPosition)
{
    Pokreni({[](Dlg& d)
             {
                 uit::SelectItem(Item(d, 2088), 6);
                 Kucaj(d, 1005, L"B3");
                 Klik(d, 2067);
                 Klik(d, 2069);
                 Kucaj(d, 1033, L"kod stuba");
                 Kucaj(d, 1148, L"3");
                 uit::SelectItem(Item(d, 2056), 2);
                 Kucaj(d, 1149, L"2");
                 Kucaj(d, 2040, L"200");
                 Kucaj(d, 2018, L"500");
                 Kucaj(d, 2073, L"20");
                 Kucaj(d, 2074, L"15");
                 Kucaj(d, 2092, L"4");
                 Klik(d, 2083);
                 Klik(d, IDOK);
             }},
            {L"pt 0,0", L"pt 100,0", L"pt 50,300"});
    const auto pozicije = Pozicije();
    ASSERT_EQ(4u, pozicije.size());
    ASSERT_EQ(1u, pozicije.back().mreze.size());
    CBaseManager mgr;
    const auto* m = mgr.getentR(pozicije.back().mreze[0]);
    const auto* p = mgr.getobjR(pozicije.back().id);
    ASSERT_TRUE(m && p);
    // Both dumps are taken while the objects are open, since the pointers must not be used after
    // closeent and closeobj. The two go into one text that is compared with the stored sample, so
    // a change in what either dump prints needs the sample changed too.
    const std::string zapis = "mesh:\n" + poljaobjekta::Polja(m) + "position:\n" + poljaobjekta::Polja(p);
    mgr.closeent(m);
    mgr.closeobj(p);
    uzorak::Proveri("cmdmeshes/tests/uzorci/KomandaPojedinacneMreze_SvaPolja.txt", uzorak::BezSitnih(zapis));
}

// The mesh goes into the formwork chosen in the dialog, which becomes the current one.
TEST_F(KomandaPojedinacneMrezeTest, TheChosenFormworkTakesTheMeshAndBecomesTheCurrentOne)
{
    CId druga;
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        auto* o = new COplata;
        o->SetNaziv(L"Druga");
        o->SetRedniBroj(2);
        druga = d->DodajOplatu(mgr, o);
        // With the second formwork current, the dialog opens on entry 1, and choosing entry 0 is a
        // real change and not the default.
        d->SetTekucaOplata(druga);
        mgr.closeobj(d);
    }
    Pokreni({[](Dlg& d)
             {
                 EXPECT_EQ(1, d.m_cbOplata.GetCurSel());
                 uit::SelectItem(Item(d, 1096), 0);
                 // PozicijaIOK returns a step; the second pair of parentheses runs it at once on
                 // this dialog.
                 PozicijaIOK(7)(d);
             }},
            {L"pt 0,0", L"pt 100,0", L"pt 50,300"});
    const auto pozicije = Pozicije();
    ASSERT_EQ(4u, pozicije.size());
    EXPECT_EQ(7, pozicije.back().redniBroj);
    EXPECT_EQ(1u, pozicije.back().mreze.size());
    CBaseManager mgr;
    const CDokument* d = CDokument::getR(mgr);
    // Pozicije reads the first formwork, so the four positions above show where the mesh went;
    // this shows that the document's current formwork followed the choice, away from the second
    // one.
    EXPECT_EQ(m_oplata, d->GetTekucaOplata());
    EXPECT_EQ(pozicije.back().id, d->GetTekucaPozicijaMreze());
    mgr.closeobj(d);
}

// A formwork chosen before a pick is still the chosen one after it: its positions are listed and
// it takes the mesh.
TEST_F(KomandaPojedinacneMrezeTest, TheFormworkChosenBeforeAPickTakesTheMeshAfterIt)
{
    CId druga;
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        auto* o = new COplata;
        o->SetNaziv(L"Druga");
        o->SetRedniBroj(2);
        druga = d->DodajOplatu(mgr, o);
        d->SetTekucaOplata(druga);
        mgr.closeobj(d);
    }
    int pozicija = -1;
    // Five answers serve two purposes: the first two points measure the length for the pick, and
    // the remaining three place the sheet after OK.
    Pokreni({[](Dlg& d)
             {
                 EXPECT_EQ(1, d.m_cbOplata.GetCurSel());
                 uit::SelectItem(Item(d, 1096), 0);
                 // The pick closes the dialog to reach the drawing and opens it again afterwards,
                 // which is why the run needs a second step.
                 Klik(d, 2085);
             },
             [&](Dlg& d)
             {
                 EXPECT_EQ(0, d.m_cbOplata.GetCurSel());
                 EXPECT_EQ(m_oplata, d.m_idOplata);
                 // The first formwork's stored positions 1 to 3 and its free ones.
                 pozicija = d.m_cbPozicija.GetCurSel();
                 PozicijaIOK(7)(d);
             }},
            {L"pt 0,0", L"pt 250,0", L"pt 0,0", L"pt 100,0", L"pt 50,300"});
    // Entry 3 is ordinal 4, the first free one after the three positions stored in the first
    // formwork. The second formwork was created without any.
    EXPECT_EQ(3, pozicija);
    const auto pozicije = Pozicije();
    ASSERT_EQ(4u, pozicije.size());
    EXPECT_EQ(7, pozicije.back().redniBroj);
    EXPECT_EQ(1u, pozicije.back().mreze.size());
}

// Each length picked from the dialog comes back into its own field, kept in metres; a cancelled
// pick keeps it.
TEST_F(KomandaPojedinacneMrezeTest, APickedLengthIsKeptInMetresAndACancelledPickKeepsIt)
{
    // Each row ties a pick button to its edit field in the dialog and to its member in the last
    // input through pointers to members, so one body can check all four. Widths are picked along x
    // and lengths along y.
    const struct
    {
        const char* ime;
        int dugme;
        CEditDoubleWithRange Dlg::*polje;
        double SZadnjiUnosMreza::*unos;
        const wchar_t* tacka;
        double duzina;
    } slucajevi[] = {{"B", 2085, &Dlg::m_edB, &SZadnjiUnosMreza::m_dB, L"pt 250,0", 250},
                     {"L", 2087, &Dlg::m_edL, &SZadnjiUnosMreza::m_dL, L"pt 0,250", 250},
                     {"dB", 2077, &Dlg::m_edDB, &SZadnjiUnosMreza::m_dDB, L"pt 40,0", 40},
                     {"dL", 2078, &Dlg::m_edDL, &SZadnjiUnosMreza::m_dDL, L"pt 0,35", 35}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        std::vector<double> ostala;
        // Collects the other three fields. They are compared exactly, with no tolerance, because a
        // pick must not touch them at all.
        const auto Ostala = [&](Dlg& d)
        {
            std::vector<double> v;
            for (auto polje : {&Dlg::m_edB, &Dlg::m_edL, &Dlg::m_edDB, &Dlg::m_edDL})
                if (polje != s.polje) v.push_back((d.*polje).GetValue());
            return v;
        };
        // Three openings: the first presses the pick button, the second sees the picked value and
        // presses it again, the third sees that Esc kept the value. The two points answer the
        // first pick, and esc ends the second at its first prompt.
        Pokreni({[&](Dlg& d)
                 {
                     // Read before the click, because the click ends this opening of the dialog.
                     ostala = Ostala(d);
                     Klik(d, s.dugme);
                 },
                 [&](Dlg& d)
                 {
                     EXPECT_NEAR(s.duzina, (d.*s.polje).GetValue(), 1e-9);
                     EXPECT_EQ(ostala, Ostala(d));
                     Klik(d, s.dugme);
                 },
                 [&](Dlg& d)
                 {
                     EXPECT_NEAR(s.duzina, (d.*s.polje).GetValue(), 1e-9);
                     Klik(d, IDCANCEL);
                 }},
                {L"pt 0,0", s.tacka, L"esc"});
        // The field shows centimetres and the last input keeps metres: 250 becomes 2.5. The value
        // is there although the dialog was cancelled in the end, so a pick is kept without OK.
        EXPECT_NEAR(s.duzina / 100, gZadnjiUnosPojedinacneMreze.*s.unos, 1e-12);
        OcekujNistaNovo();
        TearDown();
        SetUp();
    }
}

TEST_F(KomandaPojedinacneMrezeTest, BackAtTheFirstPointReopensTheDialogAndEscEndsTheRun)
{
    // The keyword and a plain Enter must do the same at the first point.
    for (const wchar_t* nazad : {L"kw Nazad", L"enter"})
    {
        SCOPED_TRACE(nazad);
        // This loop does not go through SetUp, so the count of openings has to be reset by hand.
        m_vozac.m_nOtvaranja = 0;
        Pokreni({PozicijaIOK(7),
                 [](Dlg& d)
                 {
                     // Entry 6 is the ordinal 7 chosen in the first opening; the choice must
                     // survive going back.
                     EXPECT_EQ(6, d.m_cbPozicija.GetCurSel());
                     CString m1;
                     d.m_cbM1.GetLBText(d.m_cbM1.GetCurSel(), m1);
                     EXPECT_EQ(L"Q188", std::wstring(m1.GetString()));
                     Klik(d, IDCANCEL);
                 }},
                {nazad});
        EXPECT_EQ(2, m_vozac.m_nOtvaranja);
        OcekujNistaNovo();
    }
    // Esc at each prompt, and Cancel in the dialog.
    const std::vector<std::vector<const wchar_t*>> odgovori = {
        {L"esc"}, {L"pt 0,0", L"esc"}, {L"pt 0,0", L"pt 100,0", L"esc"}};
    // Each run has a single step, so a dialog reopened after Esc would be reported as one opening
    // too many. The three rows stop at the first, second and third point.
    for (const auto& o : odgovori)
    {
        Pokreni({PozicijaIOK(7)}, o);
        OcekujNistaNovo();
    }
    Pokreni({[](Dlg& d) { Klik(d, IDCANCEL); }}, {});
    OcekujNistaNovo();
    // Covers every run of the test, since nothing cleared the list of boxes in between.
    EXPECT_TRUE(m_vozac.m_kutije.empty());
}

TEST_F(KomandaPojedinacneMrezeTest, NoTypicalMeshOrNoFormworkOpensNothing)
{
    // The two checks are separated: first the base is empty while the formwork exists, then the
    // base has a mesh again and the formwork is gone. Each message can so come from one cause
    // only.
    gBazaTipskihMreza.BrisiSve();
    Pokreni({}, {});
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d->UkloniOplatu(mgr, m_oplata));
        mgr.closeobj(d);
    }
    gBazaTipskihMreza.DodajNaKraj(kQ188);
    Pokreni({}, {});
    ASSERT_EQ(2u, m_vozac.m_kutije.size());
    EXPECT_EQ(L"Ne postoji ni jedna tipska mreza u bazi tipskih mreza.", m_vozac.m_kutije[0].tekst);
    EXPECT_EQ(L"Ne postoji ni jedna oplata.", m_vozac.m_kutije[1].tekst);
    for (const SPoruka& p : m_vozac.m_kutije)
    {
        EXPECT_EQ(L"Greska", p.naslov);
        EXPECT_EQ(kGreska, p.stil);
    }
    EXPECT_EQ(0, m_vozac.m_nOtvaranja);
    // Pozicije cannot be asked here, as the formwork it reads has been removed.
    EXPECT_TRUE(ModelSpace(*m_db).empty());
}

TEST_F(KomandaPojedinacneMrezeTest, AFormworkGoneBeforeTheCreationCreatesNothing)
{
    // The formwork is removed while the dialog is already open, so the check before the opening
    // has passed. The one error box must therefore come from the later check, when the mesh is to
    // be created.
    Pokreni({[&](Dlg& d)
             {
                 uit::SelectItem(Item(d, 2088), 6);
                 CBaseManager mgr;
                 CDokument* dok = CDokument::getW(mgr);
                 ASSERT_TRUE(dok->UkloniOplatu(mgr, m_oplata));
                 mgr.closeobj(dok);
                 Klik(d, IDOK);
             }},
            {L"pt 0,0", L"pt 100,0", L"pt 50,300"});
    ASSERT_EQ(1u, m_vozac.m_kutije.size());
    EXPECT_EQ(L"Ne postoji ni jedna oplata.", m_vozac.m_kutije[0].tekst);
    EXPECT_TRUE(ModelSpace(*m_db).empty());
}

TEST_F(KomandaPojedinacneMrezeTest, AViewWhoseAxesLieInOneLineEndsTheRun)
{
    // The UCS in the world XZ plane: its y axis has no length in the plane.
    host::SetUcsMatrix(AcGeMatrix3d::alignCoordSys(
        AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1),
        AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(0, -1, 0)));
    Pokreni({PozicijaIOK(7)}, {L"pt 0,0", L"pt 100,0", L"pt 50,300"});
    ASSERT_EQ(1u, m_vozac.m_kutije.size());
    EXPECT_EQ(L"Operacija ne moze da se izvrsi.\nNeodgovarajuca transformacija pogleda.",
              m_vozac.m_kutije[0].tekst);
    EXPECT_EQ(L"Greska", m_vozac.m_kutije[0].naslov);
    EXPECT_EQ(kGreska, m_vozac.m_kutije[0].stil);
    // The dialog has opened once by then, so this check comes after it, unlike those for the base
    // and the formwork.
    EXPECT_EQ(1, m_vozac.m_nOtvaranja);
    OcekujNistaNovo();
}

TEST_F(KomandaPojedinacneMrezeTest, AnExistingOrdinalIsUsedUnchangedWithoutAQuestion)
{
    Pokreni({PozicijaIOK(2)}, {L"pt 0,0", L"pt 100,0", L"pt 50,300"});
    const auto pozicije = Pozicije();
    // Choosing a stored ordinal adds no position, and the values checked below are still those of
    // SetUp's second row, R131 with its own sides and overlaps, not those of Q188.
    ASSERT_EQ(3u, pozicije.size());
    EXPECT_EQ(1u, pozicije[1].mreze.size());
    CBaseManager mgr;
    const auto* p = static_cast<const CPozicijaMreze*>(mgr.getobjR(pozicije[1].id));
    EXPECT_EQ(L"R131", std::wstring(p->GetNazivMreze().GetString()));
    EXPECT_NEAR(2.5, p->GetB(), 1e-9);
    EXPECT_NEAR(5.5, p->GetL(), 1e-9);
    EXPECT_NEAR(0.25, p->GetDB(), 1e-9);
    EXPECT_NEAR(0.2, p->GetDL(), 1e-9);
    mgr.closeobj(p);
    EXPECT_TRUE(m_vozac.m_kutije.empty());
}

TEST_F(KomandaPojedinacneMrezeTest, ANewOrdinalEqualToAStoredPositionAsksWhetherToUseIt)
{
    // Opcija is the setting that allows the question, odgovor the queued reply, redniBroj the
    // position that must receive the mesh and pozicija the number of positions afterwards.
    struct Slucaj
    {
        int opcija;
        int odgovor; // 1 yes, 2 no
        bool pita;
        int redniBroj;
        size_t pozicija;
    };
    // Yes puts the mesh into stored position 3 and the count stays at three. No creates ordinal 4
    // beside it. With the option off the question is not asked, the queued reply goes unused and
    // ordinal 4 is created although it equals position 3.
    const Slucaj slucajevi[] = {{1, 1, true, 3, 3}, {1, 2, true, 4, 4}, {0, 1, false, 4, 4}};
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.opcija * 10 + s.odgovor);
        TearDown();
        SetUp();
        // The option and the reply must be set after SetUp, which turns the option off and clears
        // the replies.
        CFunkcionalnost::getW().m_Mreza.m_bPostojecaPozicija = s.opcija;
        m_vozac.m_odgovori = {s.odgovor};
        Pokreni({[](Dlg& d)
                 {
                     // Entry 3 is ordinal 4, which is not stored yet. The next line takes entry 2
                     // of the first mesh list, Q257, since that list has no empty entry at its
                     // head.
                     uit::SelectItem(Item(d, 2088), 3);
                     uit::SelectItem(Item(d, 2055), 2);
                     Kucaj(d, 1148, L"1");
                     // Typed in centimetres: 230, 650, 35 and 30 are the 2.3, 6.5, 0.35 and 0.3 m
                     // of stored position 3. The comparison needs all of them to match, so they
                     // must be kept in step with the third row in SetUp.
                     Kucaj(d, 2040, L"230");
                     Kucaj(d, 2018, L"650");
                     Kucaj(d, 2073, L"35");
                     Kucaj(d, 2074, L"30");
                     Klik(d, IDOK);
                 }},
                {L"pt 0,0", L"pt 100,0", L"pt 50,300"});
        if (s.pita)
        {
            ASSERT_EQ(1u, m_vozac.m_kutije.size());
            EXPECT_EQ(
                L"Zadata pozicija vec postoji, broj 3.\r\nDa li zelite da iskoristite postojecu poziciju ?",
                m_vozac.m_kutije[0].tekst);
            EXPECT_EQ(L"Upozorenje", m_vozac.m_kutije[0].naslov);
            EXPECT_EQ(kPitanje, m_vozac.m_kutije[0].stil);
        }
        else
            EXPECT_TRUE(m_vozac.m_kutije.empty());
        const auto pozicije = Pozicije();
        ASSERT_EQ(s.pozicija, pozicije.size());
        EXPECT_EQ(s.redniBroj, pozicije[s.redniBroj - 1].redniBroj);
        EXPECT_EQ(1u, pozicije[s.redniBroj - 1].mreze.size());
        // The total rules out a mesh placed in both the old and the new position.
        EXPECT_EQ(1, BrojMreza());
    }
}

// Both directions are checked. At 30 degrees the side along the slope is seen in plan multiplied
// by the cosine: 600 becomes about 519.6 and 215 about 186.2, while the other side stays.
TEST_F(KomandaPojedinacneMrezeTest, ASlopeAlongLShortensThePlanNotTheSheet)
{
    const double c = std::cos(std::numbers::pi / 6);
    const struct
    {
        int radio, prethodni, pravac;
        double sirina, visina;
    } slucajevi[] = {
        {2083, 0, 1, 215, 600 * c},
        // B after a run along L: the direction goes back to B.
        {2082, 1, 0, 215 * c, 600},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.radio);
        TearDown();
        SetUp();
        // Set after SetUp, which resets the last input. The previous direction is the opposite of
        // the chosen one in the second case, so the radio button must really change it.
        gZadnjiUnosPojedinacneMreze.m_nPravacNagiba = s.prethodni;
        Pokreni({[&](Dlg& d)
                 {
                     uit::SelectItem(Item(d, 2088), 6);
                     Kucaj(d, 2092, L"30");
                     Klik(d, s.radio);
                     Klik(d, IDOK);
                 }},
                {L"pt 0,0", L"pt 100,0", L"pt 50,300"});
        int rb = 0;
        const auto m = JedinaMreza(rb);
        ASSERT_TRUE(m);
        // The dialog takes degrees and the mesh keeps radians: 30 becomes pi / 6.
        EXPECT_NEAR(std::numbers::pi / 6, m->GetRefTablaR().GetUgaoNagiba(), 1e-9);
        EXPECT_EQ(s.pravac, m->GetRefTablaR().GetPravacNagiba());
        const CGabarit g = m->GetOblast().GetPovrsinaPO().GetGabarit();
        EXPECT_NEAR(s.sirina, g.GetMaxTeme().GetX() - g.GetMinTeme().GetX(), 1e-6);
        EXPECT_NEAR(s.visina, g.GetMaxTeme().GetY() - g.GetMinTeme().GetY(), 1e-6);
        // The sheet lies in the slope, so it keeps its true 215 by 600 even though the area in
        // plan is shorter, and it still counts as one uncut sheet.
        ASSERT_EQ(1, m->GetBrojTabli());
        EXPECT_NEAR(215, m->GetArrTabli()[0].GetB(), 1e-9);
        EXPECT_NEAR(600, m->GetArrTabli()[0].GetL(), 1e-9);
    }
}

TEST_F(KomandaPojedinacneMrezeTest, AFarOutlineWarnsAndTheMeshIsCreated)
{
    // At 0.01 m per unit, 200000 units is 2 km from the origin. The picks are otherwise the same
    // as in the plain case, just moved along x.
    Pokreni({PozicijaIOK(7)}, {L"pt 200000,0", L"pt 200100,0", L"pt 200050,300"});
    // The warning is written to the command output, not shown in a box, and does not stop the run.
    EXPECT_NE(std::wstring::npos,
              Output().find(L"Upozorenje: koordinate su vece od granice velikih koordinata."));
    EXPECT_EQ(1, BrojMreza());
}
TEST_F(KomandaPojedinacneMrezeTest, TheMeshIsIsotropicOnlyWhenEveryMeshOfItsPositionIs)
{
    // Q188 with equal bars both ways; R131 with other bars across.
    CKarakteristikeMreze q188 = kQ188, r131 = kR131;
    q188.SetSipke1(6, 0.15);
    q188.SetSipke2(6, 0.15);
    r131.SetSipke1(5, 0.15);
    r131.SetSipke2(4, 0.25);
    struct Slucaj
    {
        int m2; // the entry of the list M2, 0 none
        int izotropna;
        const wchar_t* zadnja2; // the base's last chosen second mesh afterwards
    };
    // With no second mesh only Q188 counts and the result is isotropic. Adding R131, whose bars
    // differ across, is enough to make the whole mesh not isotropic, although Q188 is unchanged.
    for (const Slucaj& s : {Slucaj{0, 1, L""}, Slucaj{2, 0, L"R131"}})
    {
        SCOPED_TRACE(s.m2);
        TearDown();
        SetUp();
        // Replaces the base that SetUp filled, so that the bars set above are the ones the dialog
        // offers. The order stays the same, so entry 2 of M2 is still R131.
        gBazaTipskihMreza.BrisiSve();
        for (const CKarakteristikeMreze& m : {q188, r131, kQ257})
            gBazaTipskihMreza.DodajNaKraj(m);
        Pokreni({[&](Dlg& d)
                 {
                     uit::SelectItem(Item(d, 2088), 6);
                     uit::SelectItem(Item(d, 2056), s.m2);
                     Klik(d, IDOK);
                 }},
                {L"pt 0,0", L"pt 100,0", L"pt 50,300"});
        int rb = 0;
        const auto m = JedinaMreza(rb);
        ASSERT_TRUE(m);
        EXPECT_EQ(s.izotropna, m->GetPoplocavanje().GetIzotropna());
        EXPECT_EQ(s.zadnja2, std::wstring(gBazaTipskihMreza.GetZadnjiIzabraniStr2().GetString()));
    }
}

TEST_F(KomandaPojedinacneMrezeTest, ADialogThatCannotOpenEndsTheRun)
{
    // Every module holding the dialog's template sets its templates aside for the run.
    std::vector<std::pair<HINSTANCE, std::vector<ui::DialogTemplate>>> sklonjeni;
    for (HINSTANCE modul : ui::DialogTemplateModules())
    {
        if (!ui::FindDialogTemplateIn(modul, Dlg::IDD)) continue;
        std::vector<ui::DialogTemplate> sabloni;
        // All templates of the module are copied by value, not just this dialog's, because
        // unregistering drops the module's whole set.
        for (int id : ui::DialogTemplateIds(modul))
            sabloni.push_back(*ui::FindDialogTemplateIn(modul, id));
        sklonjeni.push_back({modul, sabloni});
        ui::UnregisterDialogTemplates(modul);
    }
    // Makes sure that the template is nowhere to be found; otherwise the run below would open the
    // dialog and test something else.
    ASSERT_EQ(nullptr, ui::FindDialogTemplate(Dlg::IDD));
    Pokreni({}, {});
    // Put back before the checks, so that the templates are there for later tests whatever the
    // checks say.
    for (const auto& [modul, sabloni] : sklonjeni)
        ui::RegisterDialogTemplates(modul, sabloni.data(), (int)sabloni.size());
    EXPECT_EQ(0, m_vozac.m_nOtvaranja);
    OcekujNistaNovo();
}

// In a UCS turned (past a quarter turn too) and moved off the origin and up, the sheet lies at
// the first point, along the UCS's x and y axes, in the UCS's plane, and keeps its sizes.
TEST_F(KomandaPojedinacneMrezeTest, ATurnedMovedAndRaisedUcsPlacesTheSheetInItsPlaneAlongItsAxes)
{
    // Beyond a quarter turn the cosine is negative and the x axis points backwards, which a
    // calculation relying on the sign or on an angle below 90 degrees would get wrong.
    for (double stepeni : {30.0, 150.0})
    {
        SCOPED_TRACE(stepeni);
        const double c = std::cos(stepeni * std::numbers::pi / 180),
                     s = std::sin(stepeni * std::numbers::pi / 180);
        host::SetUcsMatrix(AcGeMatrix3d::alignCoordSys(
            AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1),
            AcGePoint3d(300, 200, 50), AcGeVector3d(c, s, 0), AcGeVector3d(-s, c, 0), AcGeVector3d(0, 0, 1)));
        // The answers are in UCS coordinates: the second point lies 100 along its x axis from the
        // first, and the third is 300 up on the positive y side.
        Pokreni({PozicijaIOK(7)}, {L"pt 40,30", L"pt 140,30", L"pt 90,330"});
        // The world UCS is back before anything is read, so the values below cannot depend on the
        // turned one.
        host::SetUcsMatrix(AcGeMatrix3d());
        int rb = 0;
        const auto m = JedinaMreza(rb);
        ASSERT_TRUE(m);
        EXPECT_EQ(7, rb);
        const CReferentnaTabla& ref = m->GetRefTablaR();
        const CPovrsina3d& ravan = m->GetOblast().GetPovrsinaPO();
        // The first point (40, 30) of the UCS, in the world.
        CTacka pocetak(ref.GetRefTacka().GetX(), ref.GetRefTacka().GetY(), 0);
        // The reference point is kept in the coordinates of the area's own plane, and the
        // transform of that plane takes it into the world. At 30 degrees the expected point is
        // about (319.64, 245.98, 50).
        pocetak.Transformisi(ravan.GetTransform());
        EXPECT_NEAR(300 + 40 * c - 30 * s, pocetak.GetX(), 1e-6);
        EXPECT_NEAR(200 + 40 * s + 30 * c, pocetak.GetY(), 1e-6);
        EXPECT_NEAR(50, pocetak.GetZ(), 1e-6);
        CVektor x(ref.GetOrijentacija().GetX(), ref.GetOrijentacija().GetY(), 0),
            y(ref.GetUpravan().GetX(), ref.GetUpravan().GetY(), 0);
        // A vector takes the turn but not the shift, so the expected values hold no trace of the
        // origin (300, 200, 50).
        x.Transformisi(ravan.GetTransform());
        y.Transformisi(ravan.GetTransform());
        EXPECT_NEAR(215 * c, x.GetX(), 1e-6);
        EXPECT_NEAR(215 * s, x.GetY(), 1e-6);
        EXPECT_NEAR(0, x.GetZ(), 1e-6);
        EXPECT_NEAR(-600 * s, y.GetX(), 1e-6);
        EXPECT_NEAR(600 * c, y.GetY(), 1e-6);
        EXPECT_NEAR(0, y.GetZ(), 1e-6);
        // The area is the one sheet.
        ASSERT_EQ(1, m->GetBrojTabli());
        EXPECT_NEAR(215, m->GetArrTabli()[0].GetB(), 1e-9);
        EXPECT_NEAR(600, m->GetArrTabli()[0].GetL(), 1e-9);
        // Its bounds in the world are those of the turned sheet's corners, at the UCS's height.
        double xMin = 1e300, xMax = -1e300, yMin = 1e300, yMax = -1e300;
        // Which corner is the lowest or the leftmost changes with the angle, so the bounds are
        // taken over all four corners.
        for (double a : {0.0, 215.0})
            for (double b : {0.0, 600.0})
            {
                const double x0 = 300 + 40 * c - 30 * s + a * c - b * s,
                             y0 = 200 + 40 * s + 30 * c + a * s + b * c;
                xMin = std::min(xMin, x0);
                xMax = std::max(xMax, x0);
                yMin = std::min(yMin, y0);
                yMax = std::max(yMax, y0);
            }
        const CGabarit g = ravan.GetGabarit();
        EXPECT_NEAR(xMin, g.GetMinTeme().GetX(), 1e-6);
        EXPECT_NEAR(yMin, g.GetMinTeme().GetY(), 1e-6);
        // The lowest and the highest z are both 50, so the area is flat and parallel to the world
        // plane.
        EXPECT_NEAR(50, g.GetMinTeme().GetZ(), 1e-6);
        EXPECT_NEAR(xMax, g.GetMaxTeme().GetX(), 1e-6);
        EXPECT_NEAR(yMax, g.GetMaxTeme().GetY(), 1e-6);
        EXPECT_NEAR(50, g.GetMaxTeme().GetZ(), 1e-6);
        TearDown();
        SetUp();
    }
}

// A third mesh chosen for a new position reaches the position with its count.
TEST_F(KomandaPojedinacneMrezeTest, ANewPositionTakesTheSecondAndThirdMeshesWithTheirCounts)
{
    // The lists of the second and third mesh begin with an entry for none, so entry 2 is R131 and
    // entry 3 is Q257. The counts 2 and 5 differ, so swapped ones would show.
    Pokreni({[](Dlg& d)
             {
                 uit::SelectItem(Item(d, 2088), 6);
                 uit::SelectItem(Item(d, 2056), 2);
                 Kucaj(d, 1149, L"2");
                 uit::SelectItem(Item(d, 2057), 3);
                 Kucaj(d, 1150, L"5");
                 Klik(d, IDOK);
             }},
            {L"pt 0,0", L"pt 100,0", L"pt 50,300"});
    const auto pozicije = Pozicije();
    ASSERT_EQ(4u, pozicije.size());
    CBaseManager mgr;
    const auto* p = static_cast<const CPozicijaMreze*>(mgr.getobjR(pozicije.back().id));
    ASSERT_TRUE(p);
    EXPECT_EQ(7, p->GetRedniBroj());
    // The second and third meshes come back as pointers, so they are checked before their names
    // are read.
    ASSERT_TRUE(p->GetKarakteristikeMreze2());
    EXPECT_EQ(L"R131", std::wstring(p->GetKarakteristikeMreze2()->GetNaziv().GetString()));
    EXPECT_EQ(2, p->GetKolicina2());
    ASSERT_TRUE(p->GetKarakteristikeMreze3());
    EXPECT_EQ(L"Q257", std::wstring(p->GetKarakteristikeMreze3()->GetNaziv().GetString()));
    EXPECT_EQ(5, p->GetKolicina3());
    mgr.closeobj(p);
}
} // namespace
} // namespace KomandaPojedinacneMrezeTests
