// The editing of selected cross sections through the dialog: the dimensioning type changed within
// a family (points converted to and from "Nepovezano"), to another family (a jig for one section,
// nothing for several), to "Bez kote"; the quantity; a new position; Cancel and untouched values.
#include "cmdsections/IzmenaPoprecnihPreseka.h"
#include "cmdsections/DlgPoprecniPresek.h"
#include "cmdsections/KomandaEditPoprecnogPresekaInterface.h"
#include "coresvc/Translator.h"
#include "geometryzvx/primitives/Toler.h"
#include "testkit/PozicijeOplataFixture.h"
#include "testkit/VozacDijaloga.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace IzmenaPoprecnihPresekaTests
{
namespace
{
namespace uit = ui::test;
using namespace vozacdijaloga;
typedef CDlgPoprecniPresek Dlg;

// Only the address matters: SetUp casts it to the HINSTANCE handed to RegistrujResurse, and
// nothing here reads the value. Namespace scope keeps that address valid for every test.
int gModul = 0;

// The values of one section outside the drawing, used both as input to Presek and as the result of
// Citaj. The tests fill it by position in braces, so a reordered or inserted member changes what
// those braces mean.
struct SPresek
{
    std::vector<CTacka> preseci, kote;
    int tip;
    std::wstring komentar;
};

// A test creates sections with Presek, queues its dialog steps on m_vozac, starts the edit, and
// reads the result back with Citaj. The steps must be queued first, because the dialog opens and
// closes inside the edit call.
class IzmenaPoprecnihPresekaTest : public PozicijeOplataFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns only from that function. Without the macro the
        // loop below would go on with a database and positions that may not be set.
        ASSERT_NO_FATAL_FAILURE(PozicijeOplataFixture::SetUp());
        // Sections move only to a position with its steel and diameter.
        for (const CId& id : {m_konst, m_prom, m_krug, m_spirala, m_prazna, m_pozicijaB})
        {
            CBaseManager mgr(&m_db);
            auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(id));
            p->SetStrCelik(L"B500B");
            p->SetStrOblArm(L"16");
            mgr.closeobj(p);
        }
        Dlg::PonistiZapamceno();
        Dlg::RegistrujResurse(reinterpret_cast<HINSTANCE>(&gModul));
        gPyLang.Do(L"Zvezdasto");
    }

    // Adds a section with the given values under the position and returns its id. The 2 is the
    // same list number that the moving test passes to Lista when it looks for the section under
    // its old and new position.
    CId Presek(const CId& pozicija, const SPresek& s)
    {
        auto* p = new CPoprecniPresek;
        for (const CTacka& t : s.preseci)
            p->DodajPresek(t);
        for (const CTacka& t : s.kote)
            p->DodajKotu(t);
        p->SetTipKotiranja((ETipKotiranjaPoprecnogPreseka)s.tip);
        p->SetKomentar(s.komentar.c_str());
        return U(pozicija, 2, p);
    }
    SPresek Citaj(const CId& id)
    {
        // The lambda returns a full copy, text included, so a test can compare values from before
        // and after an edit without keeping the entity open.
        return CitajEntitet<CPoprecniPresek, SPresek>(id,
                                                      [](const CPoprecniPresek& p)
                                                      {
                                                          SPresek s;
                                                          for (int i = 0; i < p.BrojPreseka(); ++i)
                                                              s.preseci.push_back(p.GetPresek(i));
                                                          for (int i = 0; i < p.BrojKota(); ++i)
                                                              s.kote.push_back(p.GetKota(i));
                                                          s.tip = p.GetTipKotiranja();
                                                          s.komentar = p.GetKomentar().GetString();
                                                          return s;
                                                      });
    }
    // The edit of the ids with the steps in the dialog, which then closes with OK.
    void Izmeni(std::initializer_list<CId> ids, std::function<void(Dlg&)> koraci, int dugme = IDOK)
    {
        // Capturing by reference works only because the step runs during the IzmeniPoprecnePreseke
        // call below, while koraci and dugme still exist. A step left in the queue after this
        // method returned would refer to dead objects.
        m_vozac.m_koraci.push_back(
            [&](Dlg& d)
            {
                koraci(d);
                // The steps may have closed the dialog themselves, and then there is no window
                // left to look the button up in.
                if (::IsWindow(d.m_hWnd)) uit::Click(::GetDlgItem(d.m_hWnd, dugme));
            });
        OCArray<CId> niz;
        for (const CId& id : ids)
            niz.Add(id);
        IzmeniPoprecnePreseke(niz);
        // A step still queued means the dialog never opened, so the expectations written inside
        // that step never ran. Without this check such a test could pass unnoticed.
        EXPECT_TRUE(m_vozac.m_koraci.empty());
    }
    // Chooses by type, not by a fixed row, because the offered types depend on the selected
    // sections. The index in PonudjeniTipovi is used as the row of the combo box, so the two must
    // keep the same order.
    static void Tip(Dlg& d, int tip)
    {
        for (int i = 0; i < d.PonudjeniTipovi().GetSize(); ++i)
            if (d.PonudjeniTipovi()[i] == tip)
            {
                Izaberi(d, Dlg::kTipKotiranja, i);
                return;
            }
        ADD_FAILURE() << "type not offered: " << tip;
    }
    static void Tacke(const std::vector<CTacka>& ocekivane, const std::vector<CTacka>& tacke, const char* sta)
    {
        // The loop indexes both vectors up to the size of one, so the sizes must match first. The
        // assertion leaves only this helper; the calling test carries on.
        ASSERT_EQ(ocekivane.size(), tacke.size()) << sta;
        for (size_t i = 0; i < tacke.size(); ++i)
            EXPECT_TRUE(ocekivane[i].IsEqual(tacke[i], CToler::gDefltTol)) << sta << " " << i;
    }
    int Rezim(const CId& id)
    {
        return CitajEntitet<CPoprecniPresek, int>(id, [](const CPoprecniPresek& s)
                                                  { return (int)s.GetRezimCrtanja(); });
    }
    CId Roditelj(const CId& id)
    {
        return CitajEntitet<CPoprecniPresek, CId>(id, [](const CPoprecniPresek& s) { return s.GetParent(); });
    }
    CId Tekuca()
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getR(mgr);
        // The id is copied out before closeobj, since d must not be used after it.
        const CId id = d->GetTekucaPozicija();
        mgr.closeobj(d);
        return id;
    }

    TVozac<Dlg> m_vozac{true};
};

TEST_F(IzmenaPoprecnihPresekaTest, WithinTheLineFamilyOnlyNepovezanoPointsAreConverted)
{
    const CId nepovezan = Presek(m_konst, {{{5, 3, 0}}, {{0, 0, 0}, {1, 0, 0}}, tkppNepovezano, L""});
    const CId zvezda = Presek(m_konst, {{{5, 3, 0}}, {{7, 7, 0}, {8, 8, 0}}, tkppZvezdasto, L""});
    Izmeni({nepovezan, zvezda}, [](Dlg& d) { Tip(d, tkppParalelno); });
    SPresek a = Citaj(nepovezan), b = Citaj(zvezda);
    EXPECT_EQ(tkppParalelno, a.tip);
    // The bar is at (5,3) and the old points (0,0) and (1,0) give a line along x. The new first
    // point (5,0) is the foot of the perpendicular from the bar to that line, and the old base
    // (0,0) becomes the second point.
    Tacke({{5, 0, 0}, {0, 0, 0}}, a.kote, "converted");
    EXPECT_EQ(tkppParalelno, b.tip);
    // Zvezdasto and Paralelno read their points alike, so (7,7) and (8,8) must stay although the
    // same edit converted the other section.
    Tacke({{7, 7, 0}, {8, 8, 0}}, b.kote, "kept");

    // Back to Nepovezano: the label base and a unit step away from the line start.
    Izmeni({nepovezan}, [](Dlg& d) { Tip(d, tkppNepovezano); });
    a = Citaj(nepovezan);
    EXPECT_EQ(tkppNepovezano, a.tip);
    // The base is the second point (0,0). The direction from the line start (5,0) to it is (-5,0),
    // of unit length (-1,0), which added to the base gives (-1,0).
    Tacke({{0, 0, 0}, {-1, 0, 0}}, a.kote, "back");
}

TEST_F(IzmenaPoprecnihPresekaTest, ConversionOfCoincidentPointsFallsBackToTheXAxis)
{
    CPoprecniPresek p;
    p.DodajPresek(CTacka(5, 3, 0));
    p.DodajKotu(CTacka(2, 2, 0));
    p.DodajKotu(CTacka(2, 2, 0));
    // The two points coincide, so their difference is zero and gives no direction to normalise.
    // The base (2,2) stays and the second point becomes (2,2) + (1,0) = (3,2). The old and new
    // types come from the arguments; p itself is never given one here.
    PretvoriKote(p, tkppZvezdasto, tkppNepovezano);
    Tacke({{2, 2, 0}, {3, 2, 0}}, {p.GetKota(0), p.GetKota(1)}, "to 3");
    // Zvezdasto to Paralelno, and a section without points: nothing.
    PretvoriKote(p, tkppZvezdasto, tkppParalelno);
    Tacke({{2, 2, 0}, {3, 2, 0}}, {p.GetKota(0), p.GetKota(1)}, "0 to 1");
    CPoprecniPresek prazan;
    // With no points there is no base or direction to read, so the conversion must neither index
    // the list nor add to it.
    PretvoriKote(prazan, tkppNepovezano, tkppZvezdasto);
    EXPECT_EQ(0, prazan.BrojKota());
}

TEST_F(IzmenaPoprecnihPresekaTest, BezKoteClearsEveryDimensionPointOfAnySelection)
{
    const CId zvezda = Presek(m_konst, {{{5, 3, 0}}, {{0, 0, 0}, {1, 0, 0}}, tkppZvezdasto, L""});
    const CId pojedinacno =
        Presek(m_konst, {{{5, 3, 0}, {6, 3, 0}}, {{0, 5, 0}, {1, 5, 0}}, tkppPojedinacno, L""});
    const CId bez = Presek(m_konst, {{{5, 3, 0}}, {}, tkppBezKote, L""});
    struct
    {
        const char* ime;
        std::vector<CId> ids;
    } const slucajevi[] = {{"one section", {zvezda}},
                           {"two families: only Bez kote offered", {zvezda, pojedinacno}},
                           {"three families", {zvezda, pojedinacno, bez}}};
    for (const auto& s : slucajevi)
    {
        // The cases share the same sections, and each one leaves them as Bez kote without points.
        // Restoring type and points first keeps the later cases from passing on what an earlier
        // one cleared.
        for (const CId& id : s.ids)
            MenjajEntitet<CPoprecniPresek>(id,
                                           [&](CPoprecniPresek& p)
                                           {
                                               if (id == bez) return;
                                               p.BrisiSveKote();
                                               p.DodajKotu(CTacka(0, 0, 0));
                                               p.DodajKotu(CTacka(1, 0, 0));
                                               p.SetTipKotiranja(id == zvezda ? tkppZvezdasto
                                                                              : tkppPojedinacno);
                                           });
        m_vozac.m_koraci.push_back(
            [&](Dlg& d)
            {
                if (s.ids.size() > 1)
                {
                    // CB_GETCURSEL gives -1 when no row is selected: sections of differing types
                    // must show no type until the user picks one.
                    EXPECT_EQ(-1, (int)::SendMessageW(Item(d, Dlg::kTipKotiranja), CB_GETCURSEL, 0, 0));
                }
                Tip(d, tkppBezKote);
                Klik(d, IDOK);
            });
        OCArray<CId> niz;
        for (const CId& id : s.ids)
            niz.Add(id);
        IzmeniPoprecnePreseke(niz);
        for (const CId& id : s.ids)
        {
            const SPresek p = Citaj(id);
            EXPECT_EQ(tkppBezKote, p.tip) << s.ime;
            EXPECT_TRUE(p.kote.empty()) << s.ime;
        }
    }
}

TEST_F(IzmenaPoprecnihPresekaTest, SeveralSectionsToAnotherFamilyKeepTheirTypes)
{
    const CId a = Presek(m_konst, {{{5, 3, 0}}, {{0, 0, 0}, {1, 0, 0}}, tkppZvezdasto, L""});
    const CId b = Presek(m_konst, {{{6, 3, 0}}, {{0, 0, 0}, {1, 0, 0}}, tkppParalelno, L""});
    // Family 0 offers no Pojedinacno; the same family's types still apply to both.
    Izmeni({a, b},
           [](Dlg& d)
           {
               // Checked inside the step because the offered list belongs to the open dialog.
               // Izmeni's check of the queue proves that this loop was reached.
               for (int i = 0; i < d.PonudjeniTipovi().GetSize(); ++i)
                   EXPECT_NE(tkppPojedinacno, d.PonudjeniTipovi()[i]);
               Tip(d, tkppZvezdasto);
           });
    EXPECT_EQ(tkppZvezdasto, Citaj(a).tip);
    EXPECT_EQ(tkppZvezdasto, Citaj(b).tip);
    EXPECT_EQ(2u, Citaj(b).kote.size());
}

TEST_F(IzmenaPoprecnihPresekaTest, OneSectionToPojedinacnoPlacesALabelPerBar)
{
    const std::vector<CTacka> bars = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    const CId id = Presek(m_konst, {bars, {{0, 0, 0}, {1, 1, 0}}, tkppZvezdasto, L"stari"});
    // The answers are queued before the edit because the jig asks for them before Izmeni returns.
    // The bars lie at x = 1, 2 and 3, and each gets its label 5 above it.
    Answer({L"pt 1,5", L"pt 2,5", L"pt 3,5"});
    Izmeni({id},
           [](Dlg& d)
           {
               Tip(d, tkppPojedinacno);
               Kucaj(d, Dlg::kKomentar, L"novi", Dlg::kTipKotiranja);
           });
    const SPresek p = Citaj(id);
    EXPECT_EQ(tkppPojedinacno, p.tip);
    // The two old points are replaced, not extended: three bars give exactly three labels, in the
    // order of the bars.
    Tacke({{1, 5, 0}, {2, 5, 0}, {3, 5, 0}}, p.kote, "labels");
    EXPECT_EQ(L"novi", p.komentar);
    // One prompt per bar.
    const std::wstring izlaz = Output();
    size_t upita = 0;
    // The text was taken before the second edit, so the prompts of the cancelled jig are not
    // counted. Starting again at i + 1 steps past the match just found.
    for (size_t i = izlaz.find(L"Pozicija oznake"); i != std::wstring::npos;
         i = izlaz.find(L"Pozicija oznake", i + 1))
        ++upita;
    EXPECT_EQ(3u, upita);
    // The drawing mode is checked here and again after Esc, so both ways out of the jig must leave
    // the section drawn in full.
    EXPECT_EQ((int)rcppSve, Rezim(id));

    // Esc in the jig keeps the points and type, the other values are written.
    Answer({L"pt 1,6", L"esc"});
    Izmeni({id},
           [](Dlg& d)
           {
               Tip(d, tkppZvezdasto);
               Kucaj(d, Dlg::kKomentar, L"treci", Dlg::kTipKotiranja);
           });
    const SPresek q = Citaj(id);
    EXPECT_EQ(tkppPojedinacno, q.tip);
    // The first label had already been picked at (1,6) when Esc came. Getting (1,5) back shows
    // that a partly finished jig writes none of its points.
    Tacke({{1, 5, 0}, {2, 5, 0}, {3, 5, 0}}, q.kote, "kept");
    EXPECT_EQ(L"treci", q.komentar);
    EXPECT_EQ((int)rcppSve, Rezim(id));
}

TEST_F(IzmenaPoprecnihPresekaTest, TheQuantityRemovesOrAddsTheLastSections)
{
    const std::vector<CTacka> pet = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    const CId id = Presek(m_konst, {pet, {}, tkppBezKote, L""});
    Izmeni({id}, [](Dlg& d) { Kucaj(d, Dlg::kKolicina, L"3", Dlg::kTipKotiranja); });
    // Going from 5 to 3 drops the bars at x = 3 and 4 and leaves the others where they were.
    Tacke({pet[0], pet[1], pet[2]}, Citaj(id).preseci, "5 to 3");
    Izmeni({id}, [](Dlg& d) { Kucaj(d, Dlg::kKolicina, L"5", Dlg::kTipKotiranja); });
    const SPresek p = Citaj(id);
    ASSERT_EQ(5u, p.preseci.size());
    // Only the three surviving bars are compared; where the two added ones land is not tested. The
    // size assertion above makes the indexing valid.
    Tacke({pet[0], pet[1], pet[2]}, {p.preseci[0], p.preseci[1], p.preseci[2]}, "kept");
}

TEST_F(IzmenaPoprecnihPresekaTest, ANewPositionMovesTheSectionWithItsId)
{
    const CId id = Presek(m_konst, {{{5, 3, 0}}, {}, tkppBezKote, L""});
    Izmeni({id},
           [&](Dlg& d)
           {
               // The test counts on m_krug being in the last row. The next expectation fails if
               // the order of the list changes, before the move itself is judged.
               d.BiracPozicije().GridFocusChanged(Dlg::kPozicije, 3, d.BiracPozicije().LastRow());
               EXPECT_EQ(m_krug, d.m_podaci.m_idPozicije);
           });
    const std::vector<CId> stara = Lista(m_konst, 2), nova = Lista(m_krug, 2);
    EXPECT_EQ(stara.end(), std::find(stara.begin(), stara.end(), id));
    // The old id alone in the new list shows that the entity itself moved, and was not copied or
    // created anew.
    EXPECT_EQ(std::vector<CId>{id}, nova);
    EXPECT_EQ(m_krug, Roditelj(id));
    EXPECT_EQ(m_krug, Tekuca());
}

TEST_F(IzmenaPoprecnihPresekaTest, CancelAndUntouchedDifferingValuesChangeNothing)
{
    const CId a = Presek(m_konst, {{{5, 3, 0}}, {{0, 0, 0}, {1, 0, 0}}, tkppZvezdasto, L"levo"});
    const CId b = Presek(m_konst, {{{6, 3, 0}, {7, 3, 0}}, {{0, 0, 0}, {1, 0, 0}}, tkppNepovezano, L"desno"});
    // Cancel after changing everything, through the editing hook, which answers true all the same;
    // then OK without touching anything, a bar in the selection.
    m_vozac.m_koraci.push_back(
        [](Dlg& d)
        {
            Tip(d, tkppBezKote);
            Kucaj(d, Dlg::kKomentar, L"novi", Dlg::kTipKotiranja);
            Kucaj(d, Dlg::kKolicina, L"9", Dlg::kTipKotiranja);
            Klik(d, IDCANCEL);
        });
    OCArray<CId> oba;
    oba.Add(a);
    oba.Add(b);
    CKomandaEditPoprecnogPresekaInterface hook;
    // The hook is called directly because its return value is under test, which Izmeni would not
    // show.
    EXPECT_TRUE(hook.Edit(oba, OCArray<SEditRefInfo>()));
    EXPECT_TRUE(m_vozac.m_koraci.empty());
    // The empty step leaves only the click on OK. The selected bar m_sipka is not a section and
    // must not disturb the edit of the other two.
    Izmeni({m_sipka, a, b}, [](Dlg&) {});
    const SPresek pa = Citaj(a), pb = Citaj(b);
    // One set of checks covers both runs. The sections differ in comment, quantity and type, so
    // writing back a shared or blank field would overwrite at least one of them.
    EXPECT_EQ(L"levo", pa.komentar);
    EXPECT_EQ(L"desno", pb.komentar);
    EXPECT_EQ(1u, pa.preseci.size());
    EXPECT_EQ(2u, pb.preseci.size());
    EXPECT_EQ(tkppZvezdasto, pa.tip);
    EXPECT_EQ(tkppNepovezano, pb.tip);
    Tacke({{0, 0, 0}, {1, 0, 0}}, pb.kote, "kept");
}
} // namespace
} // namespace IzmenaPoprecnihPresekaTests
