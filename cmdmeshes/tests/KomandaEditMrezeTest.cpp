// The editing hook of meshes driven with a scripted series dialog on meshes placed in the
// drawing of SerijaMrezaFixture: the flagged values only, the geometry of one mesh, isotropy,
// the rescaled reference sheet, a new target position, the renewal of left cutting groups,
// Cancel and a mesh outside a position.
#include "cmdmeshes/KomandaEditMreze.h"
#include "cmdmeshes/tests/SerijaMrezaFixture.h"
#include "entitystore/Poplocavanje.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "testkit/Uzorak.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace KomandaEditMrezeTests
{
namespace
{
using namespace serijamreza;

// Every apply flag of the record cleared.
void BezZastavica(SZadnjiUnosMreza& z)
{
    SZadnjiUnosMreza prazan;
    prazan.m_prikaz = z.m_prikaz;
    prazan.m_prikaz.m_dKoefVelKote = -1;
    // The flags alone are switched off here and the values beside them stay as the opening of the
    // dialog left them, so a test that wants one value applied sets both its flag and the value. A
    // flag added to the record later has to join this list, and the list in sve further down, or
    // the tests that expect nothing else to be applied would depend on its earlier state.
    z.m_bPrimeniStilKotiranja = z.m_bPrimeniKomentar = z.m_bPrimeniOplata = z.m_bPrimeniMreza1 = false;
    z.m_bPrimeniMreza2 = z.m_bPrimeniMreza3 = z.m_bPrimeniB = z.m_bPrimeniL = z.m_bPrimeniDB = false;
    z.m_bPrimeniDL = z.m_bPrimeniKolicina1 = z.m_bPrimeniKolicina2 = z.m_bPrimeniKolicina3 = false;
    z.m_bPrimeniPozicija = z.m_bPrimeniDodatnaOznaka = z.m_bPrimeniUgaoNagiba = false;
    z.m_bPrimeniPravacNagiba = z.m_bPrimeniObostrano = z.m_bPrimeniSpecifikacija = false;
    z.m_bPrimeniPravacNosenja = z.m_bPrimeniSvudaGlavnaKota = z.m_bPrimeniToler = false;
    z.m_bPrimeniAutoPop = z.m_bPrimeniAutoB = z.m_bPrimeniAutoL = z.m_bPrimeniCikCakPop = false;
    z.m_bPrimeniCikCakStrana = z.m_bPrimeniDijagonala = false;
    z.m_prikaz.m_dKoefVelKote = -1;
}

// The tests share one path: Pozicija of the base fixture makes a position, Mreza puts a tiled mesh
// into it, Edit runs the hook with a scripted dialog, and Citaj opens a mesh afterwards to check
// what was stored. Each helper opens its objects through a manager of its own and closes them
// before returning, so the hook finds nothing held open by the test.
class KomandaEditMrezeTest : public SerijaMrezaFixture
{
protected:
    // A mesh of the position over the rectangle (cm), its sheet from the corner along x and
    // tiled.
    CId Mreza(const CId& pozicija, double sirina, double visina)
    {
        // The position is opened for writing although its values are mostly read, because the new
        // mesh is appended to its entity array at the end.
        CBaseManager mgr;
        auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(pozicija));
        int greska = 0;
        CPovrsina2d povrsina(CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(sirina, visina))), greska);
        auto* m = new ::CMreza;
        m->GetOblast().SetPovrsinaPO(CPovrsina3d(povrsina, CTransform()));
        // The position keeps its sides in metres and the sheet's directions are in drawing units,
        // hence the division by kU: a B of 2.15 gives a vector 215 long and an L of 6.0 one of
        // 600. The test of the rescaled sheet relies on these two lengths.
        m->GetRefTablaW().SetOrijentacija(CVektor(p->GetB() / kU, 0, 0));
        m->GetRefTablaW().SetUpravan(CVektor(0, p->GetL() / kU, 0));
        // The mesh has its own overlaps, apart from those of the position. They are copied before
        // the tiling runs so that the sheets laid here match the position; later tests read these
        // copies back as 0.3.
        m->GetPoplocavanje().SetDB(p->GetDB());
        m->GetPoplocavanje().SetDL(p->GetDL());
        CPoplocavanje(*m, *p, kU, CPozicijaMreze::kTolerancijaPoplocavanja)
            .Poplocaj(nullptr, nullptr, nullptr);
        // The mesh goes into the array at index 0 of the position. The array object belongs to the
        // unique_ptr and is deleted at the end of this statement, so it is gone before the
        // position is closed on the next line.
        const CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(0))->DodajNovi(m, mgr);
        mgr.closeobj(p);
        return id;
    }
    // Edit on the meshes with the dialog's steps; its answer.
    bool Edit(const std::vector<CId>& mreze, Koraci koraci)
    {
        // One script stands for one opening of the dialog. The check after the call that the list
        // is empty fails if the hook returned without ever showing the dialog, in which case the
        // expectations inside the script would never have run.
        m_vozac.m_koraci = {std::move(koraci)};
        OCArray<CId> ids;
        for (const CId& id : mreze)
            ids.Add(id);
        // Napravi hands over a raw pointer; the unique_ptr takes ownership and deletes the hook
        // through its interface type when this helper returns.
        std::unique_ptr<AKomandaEditInterface> hook(CKomandaEditMreze::Napravi());
        const bool ok = hook->Edit(ids, OCArray<SEditRefInfo>());
        EXPECT_TRUE(m_vozac.m_koraci.empty());
        // The answer of the hook does not tell OK from Cancel: the Cancel test expects true as
        // well. Whether anything was written has to be read from the drawing.
        return ok;
    }
    // The mesh is passed to a callback because ASSERT_TRUE returns from the function it stands in
    // and so needs a void one. If the id is not a mesh, the failure is recorded and the callback
    // is not called. The reference is good only inside the callback, since the mesh is closed
    // right after it.
    void Citaj(const CId& id, const std::function<void(const ::CMreza&)>& f)
    {
        CBaseManager mgr;
        const auto* m = dynamic_cast<const ::CMreza*>(mgr.getentR(id));
        ASSERT_TRUE(m);
        f(*m);
        mgr.closeent(m);
    }
};

// Through the dialog: dB typed as 15 re-tiles the one mesh and renews its indices; the group
// it belongs to did not change, so no other group is renewed.
TEST_F(KomandaEditMrezeTest, ANewOverlapReTilesTheMeshAndRenewsItsIndices)
{
    // The type is written out here instead of using a shared constant because the expected sheet
    // counts rest on its numbers: B 2.15, L 6.0 and both overlaps 0.3.
    const CId poz = Pozicija(5, CKarakteristikeMreze(L"Q188", 2.15, 6.0, 0.3, 0.3));
    const CId id = Mreza(poz, 1000, 750);
    // Along B each further sheet adds 215 - 30 = 185, so a width of 1000 takes 6 sheets (5 reach
    // only 955). Along L the step is 600 - 30 = 570 and a height of 750 takes 2. That makes 6 x 2
    // = 12.
    Citaj(id, [](const ::CMreza& m) { EXPECT_EQ(12, m.GetBrojTabli()); });
    EXPECT_TRUE(Edit({id},
                     [](Dlg& d)
                     {
                         // The field takes centimetres while the mesh stores metres, so the typed
                         // 15 is read back below as 0.15.
                         vozacdijaloga::Kucaj(d, 2073, L"15", 2081);
                         Klik(d, IDOK);
                     }));
    Citaj(id,
          [](const ::CMreza& m)
          {
              EXPECT_NEAR(0.15, m.GetPoplocavanje().GetDB(), 1e-9);
              // With the smaller overlap the step along B is 215 - 15 = 200 and 5 sheets reach
              // 1015, enough for the width of 1000. The overlap along L is unchanged, so there are
              // still 2 rows and 5 x 2 = 10 sheets.
              EXPECT_EQ(10, m.GetBrojTabli());
              // Tiling again replaces the sheets, so a zero left on one of them would mean the
              // cutting indices were not renewed after the new sheets were laid.
              for (const CTabla& t : m.GetArrTabli())
                  EXPECT_NE(0, t.GetIndexSecenja());
          });
    EXPECT_TRUE(::CMreza::gm_sviRegeni.empty());
}

// The record the dialog opens on takes the first mesh's tiling: tolerance, automatic tiling and
// its fractions along B and L, the zig-zag and its side, the diagonal and the slope.
TEST_F(KomandaEditMrezeTest, TheRecordStartsFromTheFirstMeshsTiling)
{
    // The two rows differ in every column, so a field that keeps its value from the first pass, or
    // that is filled from its neighbour, fails in at least one of them.
    const struct
    {
        int autoPop, autoB, autoL, cikCak, strana, dijagonala;
        double toler;
    } slucajevi[] = {{1, 2, 5, 1, 1, 1, 2.5}, {0, 5, 2, 0, 0, 0, 0}};
    // Both passes use this one position. The second mesh is therefore built from the sides that
    // the first pass left in it, 1.7 by 4.5, before they are changed again.
    const CId poz = Pozicija(1, kQ188);
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.autoB);
        const CId id = Mreza(poz, 1000, 750);
        {
            CBaseManager mgr;
            auto* m = static_cast<::CMreza*>(mgr.getentW(id));
            CPodaciPoplocavanja& pop = m->GetPoplocavanje();
            pop.SetToler(s.toler);
            pop.SetAutoPop(s.autoPop);
            pop.SetAutoB(s.autoB);
            pop.SetAutoL(s.autoL);
            pop.SetCikCakPop(s.cikCak);
            pop.SetCikCakStrana(s.strana);
            m->SetDijagonal(s.dijagonala);
            mgr.closeent(m);
            // The stock sheet of the position, unlike the record's before.
            auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(poz));
            // The sides become 1.7 by 4.5 in the first pass and 2.0 by 4.2 in the second, after
            // the mesh was built with other ones. The record must then show the position's sides
            // and not the lengths of the mesh's own reference sheet.
            p->SetB(1.5 + s.autoB / 10.0);
            p->SetL(4 + s.autoL / 10.0);
            mgr.closeobj(p);
        }
        // A value that neither pass expects, so that sides which the opening of the dialog failed
        // to fill cannot pass by chance.
        gZadnjiUnosSerijeMreza.m_dB = gZadnjiUnosSerijeMreza.m_dL = 9;
        Edit({id},
             [&](Dlg& d)
             {
                 const SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
                 EXPECT_DOUBLE_EQ(1.5 + s.autoB / 10.0, z.m_dB);
                 EXPECT_DOUBLE_EQ(4 + s.autoL / 10.0, z.m_dL);
                 EXPECT_NEAR(s.toler, z.m_dToler, 1e-12);
                 EXPECT_EQ(s.autoPop != 0, z.m_bAutoPop);
                 EXPECT_EQ(s.autoB, z.m_nAutoB);
                 EXPECT_EQ(s.autoL, z.m_nAutoL);
                 EXPECT_EQ(s.cikCak != 0, z.m_bCikCakPop);
                 // The sense is reversed between the two: side 0 of the mesh is the zig-zag along
                 // B, so the record's flag is true for 0 and false for 1.
                 EXPECT_EQ(s.strana == 0, z.m_bCikCakPoB);
                 EXPECT_EQ(s.dijagonala, z.m_nDijagonala);
                 // The checks above concern the opening alone, so the dialog is left without
                 // writing anything back.
                 Klik(d, IDCANCEL);
             });
    }
}

// Several meshes: only the flagged values are written, each keeps its geometry and the
// registry keeps what the record does not apply; with one mesh the geometry is written.
TEST_F(KomandaEditMrezeTest, OnlyFlaggedValuesAndTheGeometryOfOneMeshAreWritten)
{
    const CId poz = Pozicija(1, kQ188);
    const CId prva = Mreza(poz, 1000, 750), druga = Mreza(poz, 400, 300);
    // Three different values, none of them equal to what the record gets below, so a write to any
    // of the three settings would show.
    UpisiRegistar({1, 2, 3});
    // The first pass edits both meshes and the second the smaller one alone. The drawing is kept
    // between them, so in the second pass the first mesh also shows that a mesh outside the
    // selection stays as it was.
    for (const std::vector<CId>& mreze : {std::vector<CId>{prva, druga}, std::vector<CId>{druga}})
    {
        SCOPED_TRACE(mreze.size());
        EXPECT_TRUE(
            Edit(mreze,
                 [&](Dlg& d)
                 {
                     SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
                     BezZastavica(z);
                     z.m_bPrimeniKomentar = true;
                     z.m_strKomentar = mreze.size() == 1 ? L"L" : L"K";
                     // From here the record gets values without their flags. They differ from the
                     // registry (1, 2, 3) and from the overlap of 0.3, so any of them that leaks
                     // through is seen in the checks after the edit.
                     z.m_nSvudaGlavnaKota = 0;
                     z.m_nAutoB = z.m_nAutoL = 6;
                     z.m_dDB = 0.01;
                     int greska = 0;
                     // The new area and the reference point have no apply flag. What decides
                     // whether they are written is the number of edited meshes: giving one area to
                     // several would put them all on the same place.
                     z.m_oblast = CPovrsina3d(
                         CPovrsina2d(CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(300, 650))), greska),
                         CTransform());
                     z.m_refTacka = CTacka2d(10, 20);
                     ZavrsiSaOK(d);
                 }));
        const bool jedna = mreze.size() == 1;
        // The comment is K in both passes: written in the first, and left alone in the second,
        // where L goes to the other mesh.
        Citaj(prva, [&](const ::CMreza& m) { EXPECT_EQ(L"K", std::wstring(m.GetKomentar())); });
        Citaj(druga,
              [&](const ::CMreza& m)
              {
                  EXPECT_EQ(jedna ? L"L" : L"K", std::wstring(m.GetKomentar()));
                  // The top edge tells the two areas apart: 300 is the mesh's own height, 650 that
                  // of the record's rectangle.
                  EXPECT_NEAR(jedna ? 650 : 300,
                              m.GetOblast().GetPovrsinaPO().GetGabarit().GetMaxTeme().GetY(), 1e-6);
                  EXPECT_NEAR(jedna ? 10 : 0, m.GetRefTablaR().GetRefTacka().GetX(), 1e-9);
                  EXPECT_NEAR(0.3, m.GetPoplocavanje().GetDB(), 1e-9);
              });
        const SRegistar r = CitajRegistar();
        EXPECT_EQ(1, r.svuda);
        EXPECT_EQ(2, r.b);
        EXPECT_EQ(3, r.l);
    }
}

// Each flagged value alone goes to every edited mesh and changes nothing else of them; the
// style also becomes the default of new meshes.
TEST_F(KomandaEditMrezeTest, EachFlaggedValueAloneGoesToEveryMesh)
{
    // Eight properties joined with bars, in the order that the field numbers of the table below
    // refer to. The slope goes in as whole thousandths, so 0.25 becomes 250 and no decimal
    // formatting enters the comparison. No value used here may contain a bar, as the text is split
    // at them again.
    auto opis = [](const ::CMreza& m)
    {
        const CReferentnaTabla& r = m.GetRefTablaR();
        return std::wstring(m.GetStilKotiranja().GetString()) + L"|" + m.GetKomentar().GetString() + L"|" +
               std::to_wstring(m.GetDijagonala()) + L"|" + std::to_wstring(m.GetObostrano()) + L"|" +
               std::to_wstring(m.GetSpecifikacija()) + L"|" + std::to_wstring(m.GetPravacNosenja()) + L"|" +
               std::to_wstring(std::lround(r.GetUgaoNagiba() * 1000)) + L"|" +
               std::to_wstring(r.GetPravacNagiba());
    };
    struct Slucaj
    {
        const char* ime;
        std::function<void(SZadnjiUnosMreza&)> postavi;
        // Index of the one field of the description that may change, counted from 0 for the style
        // to 7 for the slope direction.
        int polje;
        const wchar_t* vrednost;
    };
    const Slucaj slucajevi[] = {
        {"style", [](SZadnjiUnosMreza& z) { z.m_bPrimeniStilKotiranja = true, z.m_strStilKotiranja = L"S2"; },
         0, L"S2"},
        {"comment", [](SZadnjiUnosMreza& z) { z.m_bPrimeniKomentar = true, z.m_strKomentar = L"K"; }, 1,
         L"K"},
        {"diagonal", [](SZadnjiUnosMreza& z) { z.m_bPrimeniDijagonala = true, z.m_nDijagonala = 2; }, 2,
         L"2"},
        {"both sides", [](SZadnjiUnosMreza& z) { z.m_bPrimeniObostrano = true, z.m_bObostrano = true; }, 3,
         L"1"},
        {"schedule",
         [](SZadnjiUnosMreza& z) { z.m_bPrimeniSpecifikacija = true, z.m_bSpecifikacija = false; }, 4, L"0"},
        {"bearing", [](SZadnjiUnosMreza& z) { z.m_bPrimeniPravacNosenja = true, z.m_bPravacNosenja = true; },
         5, L"1"},
        {"slope", [](SZadnjiUnosMreza& z) { z.m_bPrimeniUgaoNagiba = true, z.m_dUgaoNagiba = 0.25; }, 6,
         L"250"},
        {"slope direction",
         [](SZadnjiUnosMreza& z) { z.m_bPrimeniPravacNagiba = true, z.m_nPravacNagiba = 1; }, 7, L"1"},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        const CId poz = Pozicija(1, kQ188);
        const CId a = Mreza(poz, 1000, 750), b = Mreza(poz, 400, 300);
        // Both meshes start with the same values. Their areas differ but are not part of the
        // description, so the one taken from the first mesh serves as the starting point for both.
        for (const CId& id : {a, b})
        {
            CBaseManager mgr;
            auto* m = static_cast<::CMreza*>(mgr.getentW(id));
            m->SetStilKotiranja(L"S1");
            m->SetKomentar(L"A");
            m->SetSpecifikacija(1);
            mgr.closeent(m);
        }
        std::wstring pre;
        Citaj(a, [&](const ::CMreza& m) { pre = opis(m); });
        // The default is put back in every pass; otherwise the S2 left by the style row would make
        // the later rows fail. The leading colons are needed because inside a test the plain name
        // finds the fixture's method Mreza first.
        CDefaultStilKoteEntiteta::Objekat().Postavi(::Mreza, L"S1", 0);
        EXPECT_TRUE(Edit({a, b},
                         [&](Dlg& d)
                         {
                             SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
                             BezZastavica(z);
                             s.postavi(z);
                             ZavrsiSaOK(d);
                         }));
        // The expected description: the one field replaced.
        std::vector<std::wstring> polja;
        // Here i is the start of a field and j the bar that ends it, or the end of the text for
        // the last one. The comparison includes the full length so that an empty last field is
        // still added; after the last field i is one past the length and the loop stops.
        for (size_t i = 0, j; i <= pre.size(); i = j + 1)
        {
            j = pre.find(L'|', i);
            if (j == std::wstring::npos) j = pre.size();
            polja.push_back(pre.substr(i, j - i));
        }
        polja[s.polje] = s.vrednost;
        std::wstring ocekivano;
        for (size_t i = 0; i < polja.size(); ++i)
            ocekivano += (i ? L"|" : L"") + polja[i];
        // Guards the table: a row whose value the mesh already had would pass even if the edit
        // wrote nothing.
        ASSERT_NE(pre, ocekivano);
        for (const CId& id : {a, b})
            Citaj(id, [&](const ::CMreza& m) { EXPECT_EQ(ocekivano, opis(m)); });
        // The style row alone moves the default to S2. For the other rows S1 shows that the
        // default is left alone when the style is not flagged.
        EXPECT_EQ(s.polje == 0 ? L"S2" : L"S1",
                  std::wstring(CDefaultStilKoteEntiteta::Objekat().Daj(::Mreza, 0).GetString()));
    }
}

// The registry values are written when their flags are set.
TEST_F(KomandaEditMrezeTest, FlaggedSettingsGoToTheRegistry)
{
    const CId id = Mreza(Pozicija(1, kQ188), 400, 300);
    EXPECT_TRUE(Edit({id},
                     [](Dlg& d)
                     {
                         SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
                         BezZastavica(z);
                         z.m_bPrimeniSvudaGlavnaKota = z.m_bPrimeniAutoPop = z.m_bPrimeniAutoB = true;
                         z.m_nSvudaGlavnaKota = 1;
                         z.m_bAutoPop = true;
                         z.m_nAutoB = 5;
                         // Given a value but no flag: the 4 must reach neither the registry, which
                         // still reads 0, nor the mesh, which keeps its 6.
                         z.m_nAutoL = 4;
                         ZavrsiSaOK(d);
                     }));
    const SRegistar r = CitajRegistar();
    EXPECT_EQ(1, r.svuda);
    EXPECT_EQ(5, r.b);
    EXPECT_EQ(0, r.l);
    Citaj(id,
          [](const ::CMreza& m)
          {
              EXPECT_EQ(1, m.GetSvudaGlavnaKota());
              EXPECT_EQ(5, m.GetPoplocavanje().GetAutoB());
              EXPECT_EQ(6, m.GetPoplocavanje().GetAutoL());
          });
}

// Isotropy follows the position's types, with or without flags; a missing type counts as
// isotropic.
TEST_F(KomandaEditMrezeTest, IsotropyIsWrittenFromThePositionsTypes)
{
    // These are copies, so the shared types stay as they are. The bars are set explicitly to make
    // the case plain: equal in both directions for the first type, different for the second.
    CKarakteristikeMreze izo = kQ188, anizo = kR131;
    izo.SetSipke1(8, 150);
    izo.SetSipke2(8, 150);
    anizo.SetSipke1(8, 150);
    anizo.SetSipke2(6, 250);
    const struct
    {
        const char* ime;
        CKarakteristikeMreze m1;
        // Null means that the position has no second type. Otherwise it points to one of the two
        // local types above, which live until the end of the test.
        const CKarakteristikeMreze* m2;
        // The expected value is 1 only if every type present is isotropic; in the third row the
        // anisotropic second type is enough to make it 0.
        int izotropna;
    } slucajevi[] = {{"isotropic alone", izo, nullptr, 1},
                     {"anisotropic alone", anizo, nullptr, 0},
                     {"isotropic with an anisotropic second", izo, &anizo, 0},
                     {"isotropic with an isotropic second", izo, &izo, 1}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        const CId poz = Pozicija(1, s.m1);
        if (s.m2)
        {
            CBaseManager mgr;
            auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(poz));
            p->SetKarakteristikeMreze2(s.m2);
            mgr.closeobj(p);
        }
        const CId id = Mreza(poz, 400, 300);
        {
            CBaseManager mgr;
            auto* m = static_cast<::CMreza*>(mgr.getentW(id));
            // The mesh starts with the opposite of the expected value, so the test passes only if
            // the edit really writes it.
            m->GetPoplocavanje().SetIzotropna(1 - s.izotropna);
            mgr.closeent(m);
        }
        EXPECT_TRUE(Edit({id},
                         [](Dlg& d)
                         {
                             BezZastavica(gZadnjiUnosSerijeMreza);
                             ZavrsiSaOK(d);
                         }));
        Citaj(id, [&](const ::CMreza& m) { EXPECT_EQ(s.izotropna, m.GetPoplocavanje().GetIzotropna()); });
    }
}

// B and L rescale the reference sheet only together with type 1.
TEST_F(KomandaEditMrezeTest, TheSheetIsRescaledOnlyWithTypeOne)
{
    // An unchanged sheet measures 215 by 600. The record offers B 1.0 and L 3.0, that is 100 and
    // 300 in drawing units. In the third row both sides are flagged but type 1 is not, and both
    // lengths stay.
    const struct
    {
        bool mreza1, b, l;
        double orijentacija, upravan;
    } slucajevi[] = {{true, true, false, 100, 600},
                     {true, false, true, 215, 300},
                     {false, true, true, 215, 600},
                     {true, true, true, 100, 300}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.mreza1 << s.b << s.l);
        const CId id = Mreza(Pozicija(1, kQ188), 1000, 750);
        EXPECT_TRUE(Edit({id},
                         [&](Dlg& d)
                         {
                             SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
                             BezZastavica(z);
                             z.m_bPrimeniMreza1 = s.mreza1;
                             z.m_bPrimeniB = s.b;
                             z.m_bPrimeniL = s.l;
                             z.m_dB = 1.0;
                             z.m_dL = 3.0;
                             ZavrsiSaOK(d);
                         }));
        Citaj(id,
              [&](const ::CMreza& m)
              {
                  EXPECT_NEAR(s.orijentacija, m.GetRefTablaR().GetOrijentacija().Duzina(), 1e-9);
                  EXPECT_NEAR(s.upravan, m.GetRefTablaR().GetUpravan().Duzina(), 1e-9);
              });
    }
}

// An ordinal the formwork lacks makes one new position, every mesh moves into it, and the
// group each mesh left is renewed once when it differs from the new one.
TEST_F(KomandaEditMrezeTest, ANewOrdinalMakesOnePositionAndRenewsTheGroupsLeft)
{
    // Different types are chosen on purpose: the new position will be of the first type, so one
    // mesh stays in a cutting group equal to its old one and the other leaves its group.
    const CId p1 = Pozicija(1, kQ188), p2 = Pozicija(2, kR131);
    const CId a = Mreza(p1, 400, 300), b = Mreza(p2, 400, 300);
    EXPECT_TRUE(Edit({a, b},
                     [](Dlg& d)
                     {
                         SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
                         BezZastavica(z);
                         z.m_bPrimeniOplata = z.m_bPrimeniPozicija = true;
                         z.m_bPrimeniB = z.m_bPrimeniL = z.m_bPrimeniKolicina1 = z.m_bPrimeniDodatnaOznaka =
                             true;
                         z.m_nOplata = 0;
                         // The formwork has ordinals 1 and 2, so 9 calls for a new position.
                         z.m_nRedniBroj = 9;
                         z.m_strDodatnaOznaka = L"N";
                         // The flag of type 1 stays off, yet the new position is expected to be a
                         // Q188: a position that is being made takes its types from the record
                         // whether flagged or not.
                         z.m_nMreza1 = 0;
                         z.m_strMreza1 = L"Q188";
                         z.m_strMreza2 = z.m_strMreza3 = L"";
                         z.m_nKolicina1 = 2;
                         z.m_dB = 2.15;
                         z.m_dL = 6.0;
                         ZavrsiSaOK(d);
                     }));
    const auto pozicije = Pozicije();
    ASSERT_EQ(3u, pozicije.size());
    // The positions left behind are not deleted. They remain in the list without meshes, which is
    // why the new one is found at index 2.
    EXPECT_TRUE(pozicije[0].mreze.empty());
    EXPECT_TRUE(pozicije[1].mreze.empty());
    EXPECT_EQ(9, pozicije[2].redniBroj);
    EXPECT_EQ(L"N", std::wstring(pozicije[2].oznaka.GetString()));
    EXPECT_EQ((std::vector<CId>{a, b}), pozicije[2].mreze);
    EXPECT_EQ(1, SuZaprljane());
    {
        CBaseManager mgr;
        const auto* p = static_cast<const CPozicijaMreze*>(mgr.getobjR(pozicije[2].id));
        EXPECT_EQ(L"Q188", std::wstring(p->GetKarakteristikeMreze1().GetNaziv().GetString()));
        EXPECT_EQ(2, p->GetKolicina1());
        EXPECT_NEAR(2.15, p->GetB(), 1e-12);
        mgr.closeobj(p);
    }
    // The first mesh left a group of Q188, 2.15 by 6.0, the same as that of the new position, so
    // it asks for no renewal. The second left R131, 2.0 by 5.0, and that is the single entry
    // expected.
    ASSERT_EQ(1u, ::CMreza::gm_sviRegeni.size());
    EXPECT_EQ(L"R131", std::wstring(::CMreza::gm_sviRegeni[0].strNaziv.GetString()));
    EXPECT_EQ(m_oplata, ::CMreza::gm_sviRegeni[0].idOplate);
    EXPECT_NEAR(2.0, ::CMreza::gm_sviRegeni[0].dB, 1e-12);
    EXPECT_NEAR(5.0, ::CMreza::gm_sviRegeni[0].dL, 1e-12);
}

TEST_F(KomandaEditMrezeTest, CancelWritesNothing)
{
    const CId id = Mreza(Pozicija(1, kQ188), 1000, 750);
    UpisiRegistar({1, 2, 3});
    EXPECT_TRUE(Edit({id},
                     [](Dlg& d)
                     {
                         // A real change is typed before Cancel. Had it been written, the overlap
                         // would read 0.15 and the mesh would have 10 sheets instead of 12.
                         vozacdijaloga::Kucaj(d, 2073, L"15", 2081);
                         Klik(d, IDCANCEL);
                     }));
    Citaj(id,
          [](const ::CMreza& m)
          {
              EXPECT_NEAR(0.3, m.GetPoplocavanje().GetDB(), 1e-9);
              EXPECT_EQ(12, m.GetBrojTabli());
          });
    const SRegistar r = CitajRegistar();
    EXPECT_EQ(1, r.svuda);
    EXPECT_EQ(2, r.b);
    EXPECT_EQ(3, r.l);
}

// A mesh without a mesh position for its parent (a damaged drawing) is skipped with one line; the
// others are written.
TEST_F(KomandaEditMrezeTest, AMeshOutsideAPositionIsSkipped)
{
    const CId dobra = Mreza(Pozicija(1, kQ188), 400, 300);
    CId losa;
    {
        CBaseManager mgr;
        // The mesh is added straight to the drawing and not through a position's array, so its
        // parent is no mesh position. The manager's block ends before the edit opens the same
        // mesh.
        ASSERT_TRUE(mgr.addent(losa, new ::CMreza));
    }
    // Takes away the text written so far, so that the last check sees only what the edit wrote.
    Output();
    EXPECT_TRUE(Edit({dobra, losa},
                     [](Dlg& d)
                     {
                         SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
                         BezZastavica(z);
                         // The formwork is flagged without the ordinal, so no new position is made
                         // and the mark M goes to the position that the good mesh already has.
                         z.m_bPrimeniOplata = z.m_bPrimeniDodatnaOznaka = z.m_bPrimeniKomentar = true;
                         z.m_nOplata = 0;
                         z.m_strDodatnaOznaka = L"M";
                         z.m_strKomentar = L"K";
                         ZavrsiSaOK(d);
                     }));
    EXPECT_EQ(L"M", std::wstring(Pozicije()[0].oznaka.GetString()));
    Citaj(dobra, [](const ::CMreza& m) { EXPECT_EQ(L"K", std::wstring(m.GetKomentar())); });
    Citaj(losa, [](const ::CMreza& m) { EXPECT_EQ(L"", std::wstring(m.GetKomentar())); });
    EXPECT_EQ(L"\nMreza bez pozicije mreze je preskocena.\n", Output());
}

// A new position takes the second and third mesh of the record, their counts and the sheet's
// sides and overlaps only where flagged; otherwise it keeps a new position's own values.
TEST_F(KomandaEditMrezeTest, ANewPositionTakesOnlyTheFlaggedCountsAndSheet)
{
    struct Slucaj
    {
        bool primeni;
        int redniBroj, n1, n2, n3;
        double b, l, dB, dL;
    };
    // The second row fills the record with the same numbers but flags none of them, so it expects
    // one sheet of the first type, none of the others, and the sides and overlaps of a Q188.
    const Slucaj slucajevi[] = {
        {true, 7, 2, 3, 4, 2.5, 5.0, 0.2, 0.25},
        {false, 8, 1, 0, 0, 2.15, 6.0, 0.3, 0.3},
    };
    // The drawing is not emptied between the passes. The ordinals 7 and 8 differ so that each pass
    // makes a position of its own, and the newest is the last in the list.
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.primeni);
        const CId a = Mreza(Pozicija(1, kQ188), 400, 300);
        EXPECT_TRUE(Edit({a},
                         [&](Dlg& d)
                         {
                             SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
                             BezZastavica(z);
                             z.m_bPrimeniOplata = z.m_bPrimeniPozicija = true;
                             z.m_bPrimeniKolicina1 = z.m_bPrimeniKolicina2 = z.m_bPrimeniKolicina3 =
                                 s.primeni;
                             z.m_bPrimeniB = z.m_bPrimeniL = z.m_bPrimeniDB = z.m_bPrimeniDL = s.primeni;
                             z.m_nOplata = 0;
                             z.m_nRedniBroj = s.redniBroj;
                             z.m_nMreza1 = 0;
                             z.m_strMreza1 = L"Q188";
                             z.m_strMreza2 = L"R131";
                             z.m_strMreza3 = L"Q257";
                             z.m_nKolicina1 = 2;
                             z.m_nKolicina2 = 3;
                             z.m_nKolicina3 = 4;
                             z.m_dB = 2.5;
                             z.m_dL = 5.0;
                             z.m_dDB = 0.2;
                             z.m_dDL = 0.25;
                             ZavrsiSaOK(d);
                         }));
        const auto pozicije = Pozicije();
        ASSERT_FALSE(pozicije.empty());
        EXPECT_EQ(s.redniBroj, pozicije.back().redniBroj);
        EXPECT_EQ((std::vector<CId>{a}), pozicije.back().mreze);
        CBaseManager mgr;
        const auto* p = static_cast<const CPozicijaMreze*>(mgr.getobjR(pozicije.back().id));
        EXPECT_EQ(L"Q188", std::wstring(p->GetKarakteristikeMreze1().GetNaziv().GetString()));
        // The second and third type are returned as pointers that may be null, so they are checked
        // before the names are read through them. Both are expected in the two rows, even with a
        // count of 0.
        ASSERT_TRUE(p->GetKarakteristikeMreze2());
        ASSERT_TRUE(p->GetKarakteristikeMreze3());
        EXPECT_EQ(L"R131", std::wstring(p->GetKarakteristikeMreze2()->GetNaziv().GetString()));
        EXPECT_EQ(L"Q257", std::wstring(p->GetKarakteristikeMreze3()->GetNaziv().GetString()));
        EXPECT_EQ(s.n1, p->GetKolicina1());
        EXPECT_EQ(s.n2, p->GetKolicina2());
        EXPECT_EQ(s.n3, p->GetKolicina3());
        EXPECT_NEAR(s.b, p->GetB(), 1e-12);
        EXPECT_NEAR(s.l, p->GetL(), 1e-12);
        EXPECT_NEAR(s.dB, p->GetDB(), 1e-12);
        EXPECT_NEAR(s.dL, p->GetDL(), 1e-12);
        mgr.closeobj(p);
    }
}
// The whole drawing after an edit: every position of the formwork with its types, counts and
// sheet, every mesh with all it keeps and its sheets, the registry, the groups renewed and what
// the command wrote, for everything flagged on two meshes and on one, nothing flagged, Cancel
// and a new ordinal taking meshes of two positions.
TEST_F(KomandaEditMrezeTest, TheWholeDrawingAfterEachKindOfEdit)
{
    // Text is put in quotes so that an empty value shows as a pair of quotes and is not taken for
    // the dash that marks a missing type.
    const auto t = [](const CString& s) { return "\"" + uzorak::Utf8(s.GetString()) + "\""; };
    const auto tacka = [](double x, double y)
    {
        char b[60];
        std::snprintf(b, sizeof b, "%g,%g", x, y);
        return std::string(b);
    };
    // Everything flagged with values none of the meshes has.
    const auto sve = [](SZadnjiUnosMreza& z, int redniBroj)
    {
        // Sets the same flags that BezZastavica clears. The ordinal is the one thing the cases
        // vary: 1 keeps the meshes in the first position, 9 asks for a new one.
        z.m_bPrimeniStilKotiranja = z.m_bPrimeniKomentar = z.m_bPrimeniOplata = z.m_bPrimeniMreza1 = true;
        z.m_bPrimeniMreza2 = z.m_bPrimeniMreza3 = z.m_bPrimeniB = z.m_bPrimeniL = z.m_bPrimeniDB = true;
        z.m_bPrimeniDL = z.m_bPrimeniKolicina1 = z.m_bPrimeniKolicina2 = z.m_bPrimeniKolicina3 = true;
        z.m_bPrimeniPozicija = z.m_bPrimeniDodatnaOznaka = z.m_bPrimeniUgaoNagiba = true;
        z.m_bPrimeniPravacNagiba = z.m_bPrimeniObostrano = z.m_bPrimeniSpecifikacija = true;
        z.m_bPrimeniPravacNosenja = z.m_bPrimeniSvudaGlavnaKota = z.m_bPrimeniToler = true;
        z.m_bPrimeniAutoPop = z.m_bPrimeniAutoB = z.m_bPrimeniAutoL = z.m_bPrimeniCikCakPop = true;
        z.m_bPrimeniCikCakStrana = z.m_bPrimeniDijagonala = true;
        z.m_strStilKotiranja = L"S2";
        z.m_strKomentar = L"K";
        z.m_nOplata = 0;
        z.m_nRedniBroj = redniBroj;
        z.m_strDodatnaOznaka = L"N";
        z.m_nMreza1 = 0;
        z.m_strMreza1 = L"Q188";
        z.m_strMreza2 = L"R131";
        z.m_strMreza3 = L"";
        z.m_nKolicina1 = 2;
        z.m_nKolicina2 = 3;
        z.m_nKolicina3 = 0;
        z.m_dB = 2.5;
        z.m_dL = 5.0;
        z.m_dDB = 0.2;
        z.m_dDL = 0.25;
        z.m_dUgaoNagiba = 0.25;
        z.m_nPravacNagiba = 1;
        z.m_bObostrano = true;
        z.m_bSpecifikacija = false;
        z.m_bPravacNosenja = true;
        z.m_nSvudaGlavnaKota = 1;
        z.m_dToler = 0.05;
        z.m_bAutoPop = true;
        z.m_nAutoB = 5;
        z.m_nAutoL = 4;
        z.m_bCikCakPop = true;
        z.m_bCikCakPoB = true;
        z.m_nDijagonala = 2;
        int greska = 0;
        // Filled in for every case that uses this record, though only the case with one mesh may
        // store it. For several meshes the recorded areas must remain their own.
        z.m_oblast = CPovrsina3d(
            CPovrsina2d(CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(600, 450))), greska), CTransform());
        z.m_refTacka = CTacka2d(10, 20);
    };
    struct Slucaj
    {
        const char* ime;
        int mreza; // 0 both meshes of position 1, 1 the first alone, 2 one mesh of each position
        std::function<void(Dlg&)> korak;
    };
    const Slucaj slucajevi[] = {
        {"everything flagged, two meshes", 0,
         [&](Dlg& d)
         {
             sve(gZadnjiUnosSerijeMreza, 1);
             ZavrsiSaOK(d);
         }},
        {"everything flagged, one mesh", 1,
         [&](Dlg& d)
         {
             sve(gZadnjiUnosSerijeMreza, 1);
             ZavrsiSaOK(d);
         }},
        {"nothing flagged", 0,
         [](Dlg& d)
         {
             BezZastavica(gZadnjiUnosSerijeMreza);
             ZavrsiSaOK(d);
         }},
        {"Cancel", 0,
         [](Dlg& d)
         {
             vozacdijaloga::Kucaj(d, 2073, L"15", 2081);
             Klik(d, IDCANCEL);
         }},
        {"a new ordinal, a mesh of each position", 2,
         [&](Dlg& d)
         {
             sve(gZadnjiUnosSerijeMreza, 9);
             ZavrsiSaOK(d);
         }},
    };
    std::string zapis;
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // The framework has already prepared the fixture for the first case and will clean up
        // after the last, so the pair is called by hand only between cases. Tearing down must come
        // first, and ids from an earlier case are not to be used after it.
        if (&s != slucajevi)
        {
            TearDown();
            SetUp();
        }
        const CId p1 = Pozicija(1, kQ188), p2 = Pozicija(2, kR131);
        const CId a = Mreza(p1, 1000, 750), b = Mreza(p1, 400, 300), c = Mreza(p2, 500, 250);
        UpisiRegistar({0, 6, 6});
        ::CMreza::gm_sviRegeni.clear();
        // Drops what was written while the drawing was being built, so the record of a case holds
        // only the output of the edit.
        Output();
        const std::vector<CId> mreze = s.mreza == 0   ? std::vector<CId>{a, b}
                                       : s.mreza == 1 ? std::vector<CId>{a}
                                                      : std::vector<CId>{b, c};
        const bool ok = Edit(mreze, s.korak);
        const std::vector<CId> sveMreze{a, b, c};
        // Ids can differ from run to run and so cannot go into the recorded text. A mesh is named
        // by its place in the list, a to c, and an id not in the list shows as a question mark.
        const auto ime = [&](const CId& id)
        {
            for (size_t i = 0; i < sveMreze.size(); ++i)
                if (sveMreze[i] == id) return std::string(1, char('a' + i));
            return std::string("?");
        };
        zapis += "== " + std::string(s.ime) + ": answer " + std::to_string(ok) + " groups dirty " +
                 std::to_string(SuZaprljane()) + "\n";
        for (const auto& poz : Pozicije())
        {
            CBaseManager mgr;
            const auto* p = static_cast<const CPozicijaMreze*>(mgr.getobjR(poz.id));
            char bp[400];
            // The strings made by t are temporaries that live until this whole call is finished,
            // so their pointers are valid here but must not be kept. The arguments have to follow
            // the order and types of the format, and a line longer than the buffer is cut, so a
            // new field may need a larger one.
            std::snprintf(
                bp, sizeof bp,
                "position %d mark %s types %s/%s/%s counts %d,%d,%d added %d sheet %g x %g laps %g,%g "
                "comment %s meshes",
                p->GetRedniBroj(), t(poz.oznaka).c_str(), t(p->GetKarakteristikeMreze1().GetNaziv()).c_str(),
                p->GetKarakteristikeMreze2() ? t(p->GetKarakteristikeMreze2()->GetNaziv()).c_str() : "-",
                p->GetKarakteristikeMreze3() ? t(p->GetKarakteristikeMreze3()->GetNaziv()).c_str() : "-",
                p->GetKolicina1(), p->GetKolicina2(), p->GetKolicina3(), p->GetDodataKolicina(), p->GetB(),
                p->GetL(), p->GetDB(), p->GetDL(), t(p->GetStrKomentar()).c_str());
            mgr.closeobj(p);
            zapis += bp;
            for (const CId& id : poz.mreze)
                zapis += " " + ime(id);
            zapis += "\n";
        }
        // All three meshes are written out, also those left out of the selection, so an edit that
        // touches a mesh it was not given changes the text.
        for (const CId& id : sveMreze)
            Citaj(id,
                  [&](const ::CMreza& m)
                  {
                      const CPodaciPoplocavanja& p = m.GetPoplocavanje();
                      const CReferentnaTabla& r = m.GetRefTablaR();
                      const auto g = m.GetOblast().GetPovrsinaPO().GetGabarit();
                      char bm[700];
                      std::snprintf(
                          bm, sizeof bm,
                          "mesh %s: style %s comment %s diagonal %d both %d schedule %d bearing %d main "
                          "everywhere %d auto %d zigzag %d state %d laps %g,%g tolerance %g isotropic %d "
                          "auto asked %d %d,%d zigzag asked %d,%d sheet %g x %g at %s slope %g side %d area "
                          "%s..%s sheets %d\n",
                          ime(id).c_str(), t(m.GetStilKotiranja()).c_str(), t(m.GetKomentar()).c_str(),
                          m.GetDijagonala(), m.GetObostrano(), m.GetSpecifikacija(), m.GetPravacNosenja(),
                          m.GetSvudaGlavnaKota(), m.IsAuto(), m.IsCikCak(), m.GetStanjePoplocanosti(),
                          p.GetDB(), p.GetDL(), p.GetToler(), p.GetIzotropna(), p.GetAutoPop(), p.GetAutoB(),
                          p.GetAutoL(), p.GetCikCakPop(), p.GetCikCakStrana(), r.GetOrijentacija().Duzina(),
                          r.GetUpravan().Duzina(),
                          tacka(r.GetRefTacka().GetX(), r.GetRefTacka().GetY()).c_str(), r.GetUgaoNagiba(),
                          r.GetPravacNagiba(), tacka(g.GetMinTeme().GetX(), g.GetMinTeme().GetY()).c_str(),
                          tacka(g.GetMaxTeme().GetX(), g.GetMaxTeme().GetY()).c_str(), m.GetBrojTabli());
                      zapis += bm;
                      for (const CTabla& tb : m.GetArrTabli())
                      {
                          // A sheet gives its outline relative to the reference sheet of its mesh,
                          // so the one read from the same mesh has to be passed in.
                          const CGabarit2d gt = tb.GetGeometrija(r).GetGabarit();
                          char bt[200];
                          std::snprintf(bt, sizeof bt, "  sheet %s..%s %g x %g d%d whole %d cut %d\n",
                                        tacka(gt.GetMinTeme().GetX(), gt.GetMinTeme().GetY()).c_str(),
                                        tacka(gt.GetMaxTeme().GetX(), gt.GetMaxTeme().GetY()).c_str(),
                                        tb.GetB(), tb.GetL(), tb.GetDijagonala(), tb.GetCela(),
                                        tb.GetIndexSecenja());
                          zapis += bt;
                      }
                  });
        const SRegistar reg = CitajRegistar();
        zapis += "registry: main everywhere " + std::to_string(reg.svuda) + " auto B " +
                 std::to_string(reg.b) + " auto L " + std::to_string(reg.l) + "\n";
        for (const auto& u : ::CMreza::gm_sviRegeni)
        {
            char br[200];
            // The formwork's id is reduced to 1 or 0 by comparing it with that of the fixture,
            // which keeps the text the same from run to run.
            std::snprintf(br, sizeof br, "renewed: %s %g x %g same formwork %d\n", t(u.strNaziv).c_str(),
                          u.dB, u.dL, u.idOplate == m_oplata);
            zapis += br;
        }
        zapis += "written: " + uzorak::Utf8(Output()) + "\n";
    }
    // The five cases are compared as one text, so their order and the wording of each line are
    // part of the expected result: a change to either needs the stored sample changed too.
    uzorak::Proveri("cmdmeshes/tests/uzorci/KomandaEditMreze.txt", uzorak::BezSitnih(zapis));
}

// The appearance of the record gives every edited mesh its own colour, or none when the own
// colour is off or not set, whatever each had before.
TEST_F(KomandaEditMrezeTest, TheAppearanceGivesEveryEditedMeshItsOwnColour)
{
    const CId poz = Pozicija(1, kQ188);
    const CId prva = Mreza(poz, 1000, 750), druga = Mreza(poz, 400, 300);
    struct Slucaj
    {
        int farbaj, boja, ocekivana;
    };
    // The second row has a colour but is switched off, and the third is switched on with -1, which
    // means not set; both end in -1. The last row shows that 0 is a colour like any other and not
    // a sign for none.
    for (const Slucaj& s : {Slucaj{1, 4, 4}, Slucaj{0, 4, -1}, Slucaj{1, -1, -1}, Slucaj{1, 0, 0}})
    {
        SCOPED_TRACE(std::to_string(s.farbaj) + "," + std::to_string(s.boja));
        for (const CId& id : {prva, druga})
        {
            CBaseManager mgr;
            auto* m = dynamic_cast<::CMreza*>(mgr.getentW(id));
            ASSERT_TRUE(m);
            // The starting colours 3 and 5 differ from each other and from every expected result,
            // so a mesh that the edit passed over is noticed.
            m->SetSopstvenaBoja(id == prva ? 3 : 5);
            mgr.closeent(m);
        }
        EXPECT_TRUE(Edit({prva, druga},
                         [&](Dlg& d)
                         {
                             SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
                             // Every apply flag is off and the colour is still expected on both
                             // meshes: the appearance is written without a flag of its own.
                             BezZastavica(z);
                             z.m_prikaz.m_bFarbajSopstvenomBojom = s.farbaj;
                             z.m_prikaz.m_nSopstvenaBoja = s.boja;
                             ZavrsiSaOK(d);
                         }));
        for (const CId& id : {prva, druga})
            Citaj(id, [&](const ::CMreza& m) { EXPECT_EQ(s.ocekivana, m.GetSopstvenaBoja()); });
    }
}
} // namespace
} // namespace KomandaEditMrezeTests
