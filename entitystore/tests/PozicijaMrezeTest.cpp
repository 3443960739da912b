/*
 * Checks mesh positions: their name, size limits, comparison, schedule counts, out-of-date flags,
 * erasing, saving and cancelling. The plain tests work on objects on the stack. The fixture's
 * helpers build a drawing in m_db: positions go into object list 1 of the formwork, area meshes
 * into entity list 0 of a position and meshes in section into list 1. The helpers that build
 * things return ids, not open pointers, so a test opens what it needs again through a manager and
 * closes it before the next step.
 */
#include "CrtezTest.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"

#include <gtest/gtest.h>

#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/UzorciEntiteta.h"

#include <memory>

namespace PozicijaMrezeTests
{
// Only the first bar diameter varies, so two types can agree in name and sizes and still differ in
// their bars. The 0.30 and 0.25 are the overlaps a position with this type reports as its defaults
// DB and DL.
CKarakteristikeMreze Tip(const wchar_t* naziv, double d1 = 0.006)
{
    CKarakteristikeMreze k(naziv, 2.15, 6.00, 0.30, 0.25);
    k.SetSipke1(d1, 0.15);
    k.SetSipke2(0.006, 0.15);
    return k;
}

// A count of 2 or more is written before its type, while 1 adds no number: counts 1, 3, 2 give
// Q188+3R131+2Q188. A second type that is set while its count is given as 0 still appears, without
// a number. Equal types in different places stay separate terms.
TEST(PozicijaMrezeTest, TheNameCountsEveryMeshAboveOneSheet)
{
    const CKarakteristikeMreze q = Tip(L"Q188"), r = Tip(L"R131");
    struct Slucaj
    {
        int n1, n2, n3;
        bool druga, treca;
        const wchar_t* naziv;
    } slucajevi[] = {
        {1, 0, 0, false, false, L"Q188"},          {2, 1, 0, true, false, L"2Q188+R131"},
        {1, 0, 0, true, false, L"Q188+R131"},      {1, 3, 2, true, true, L"Q188+3R131+2Q188"},
        {5, 1, 1, true, true, L"5Q188+R131+Q188"},
    };
    for (const Slucaj& s : slucajevi)
    {
        CPozicijaMreze p;
        p.SetKarakteristikeMreze1(q);
        // Types 2 and 3 are optional and go in by pointer, where nullptr means that there is none;
        // type 1 goes in by reference.
        p.SetKarakteristikeMreze2(s.druga ? &r : nullptr);
        p.SetKarakteristikeMreze3(s.treca ? &q : nullptr);
        p.SetKolicina1(s.n1);
        p.SetKolicina2(s.n2);
        p.SetKolicina3(s.n3);
        EXPECT_EQ(CString(s.naziv), p.GetNazivMreze());
    }
    // The default overlaps are read from type 1, so DL is 0.25 here although a position without a
    // type starts with a DL of 0.30.
    CPozicijaMreze p;
    p.SetKarakteristikeMreze1(q);
    EXPECT_EQ((std::vector<double>{0.30, 0.25}), (std::vector<double>{p.GetDefaultDB(), p.GetDefaultDL()}));
}

// The setters drop a value that breaks a rule and keep the old one, with no error to the caller.
// The order of the calls matters, since a size and its overlap limit one another.
TEST(PozicijaMrezeTest, SizesAndLapsStayThoseOfASheet)
{
    CPozicijaMreze p;
    EXPECT_EQ((std::vector<double>{2.15, 6.00, 0.30, 0.30}),
              (std::vector<double>{p.GetB(), p.GetL(), p.GetDB(), p.GetDL()}));
    // Both values are refused here: the width stays at 2.15 and the length at 6.00, as 0.1 is
    // below the length's overlap of 0.30.
    p.SetB(0.0999);
    p.SetL(0.1);
    EXPECT_EQ(2.15, p.GetB());
    EXPECT_EQ(6.00, p.GetL()) << "not above its lap";
    // With the overlap lowered to 0.05 first, the same length of 0.1 is taken.
    p.SetDL(0.05);
    p.SetL(0.1);
    EXPECT_EQ(0.1, p.GetL());
    // An overlap equal to the length of 0.1 is refused, and so is a negative one, which leaves
    // 0.05.
    p.SetDL(0.1);
    p.SetDL(-0.01);
    EXPECT_EQ(0.05, p.GetDL());
    // The limit is strict across the sheet too: 2.15 equals the width and is refused. Zero, set
    // next, is a valid overlap.
    p.SetDB(2.15);
    EXPECT_EQ(0.30, p.GetDB());
    p.SetDB(0);
    EXPECT_EQ(0.0, p.GetDB());
}

TEST(PozicijaMrezeTest, PositionsAgreeInTheirTypesCountsSizesAndMark)
{
    const CKarakteristikeMreze q = Tip(L"Q188"), r = Tip(L"R131");
    CPozicijaMreze a;
    // The sizes and overlaps set below differ from the 2.15, 6.00, 0.30 and 0.30 of a new
    // position, so one that the copy skipped would show up in the checks at the end.
    a.SetRedniBroj(3);
    a.SetKarakteristikeMreze1(q);
    a.SetKarakteristikeMreze2(&r);
    a.SetKolicina2(2);
    a.SetB(2.0);
    a.SetL(4.5);
    a.SetDB(0.35);
    a.SetDL(0.25);
    a.PostaviStrDodatnuOznaku(L"x");
    a.SetStrKomentar(L"a");
    a.SetDodataKolicina(3);
    // Same name and sheet sizes as q, but first bars of 0.008 instead of 0.006: a comparison by
    // name alone would take the two types for equal.
    const CKarakteristikeMreze drugiPrecnik = Tip(L"Q188", 0.008);
    struct Slucaj
    {
        const char* sta;
        // Applied to a copy of a, so one row tests one difference. The rows for B sit on both
        // sides of the tolerance: 2.0000009 still equals 2.0 and 2.0000011 does not.
        std::function<void(CPozicijaMreze&)> izmena;
        bool jednake;
    } slucajevi[] = {
        {"copy", [](CPozicijaMreze&) {}, true},
        {"number, note, added quantity",
         [](CPozicijaMreze& b)
         {
             // The number, the note and the added quantity take no part in the comparison,
             // although the copy does carry the note over.
             b.SetRedniBroj(9);
             b.SetStrKomentar(L"b");
             b.SetDodataKolicina(-1);
         },
         true},
        {"B within 1e-6", [](CPozicijaMreze& b) { b.SetB(2.0 + 0.9e-6); }, true},
        {"B beyond 1e-6", [](CPozicijaMreze& b) { b.SetB(2.0 + 1.1e-6); }, false},
        {"L", [](CPozicijaMreze& b) { b.SetL(5.0); }, false},
        {"dB", [](CPozicijaMreze& b) { b.SetDB(0.2); }, false},
        {"dL", [](CPozicijaMreze& b) { b.SetDL(0.2); }, false},
        {"mark", [](CPozicijaMreze& b) { b.PostaviStrDodatnuOznaku(L"y"); }, false},
        {"count 1", [](CPozicijaMreze& b) { b.SetKolicina1(2); }, false},
        {"count 2", [](CPozicijaMreze& b) { b.SetKolicina2(1); }, false},
        {"count 3", [](CPozicijaMreze& b) { b.SetKolicina3(1); }, false},
        {"bars of type 1", [&](CPozicijaMreze& b) { b.SetKarakteristikeMreze1(drugiPrecnik); }, false},
        {"no type 2", [](CPozicijaMreze& b) { b.SetKarakteristikeMreze2(nullptr); }, false},
        {"a type 3", [&](CPozicijaMreze& b) { b.SetKarakteristikeMreze3(&q); }, false},
    };
    for (const Slucaj& s : slucajevi)
    {
        CPozicijaMreze b;
        b.PrekopirajBitneClanove(&a);
        s.izmena(b);
        // Asked in both directions, because the answer must not depend on which position does the
        // comparing.
        EXPECT_EQ(s.jednake, a.UporediBitneClanove(&b)) << s.sta;
        EXPECT_EQ(s.jednake, b.UporediBitneClanove(&a)) << s.sta;
    }
    // Comparing with no position is allowed and answers false.
    EXPECT_FALSE(a.UporediBitneClanove(nullptr));
    // The copy takes the sizes, overlaps, counts, mark and note, not the number.
    CPozicijaMreze kopija;
    kopija.PrekopirajBitneClanove(&a);
    EXPECT_EQ((std::vector<double>{2.0, 4.5, 0.35, 0.25}),
              (std::vector<double>{kopija.GetB(), kopija.GetL(), kopija.GetDB(), kopija.GetDL()}));
    // Count 1 is not set in this test, so it is compared with whatever a holds; count 2 was set to
    // 2.
    EXPECT_EQ((std::vector<int>{a.GetKolicina1(), 2}),
              (std::vector<int>{kopija.GetKolicina1(), kopija.GetKolicina2()}));
    EXPECT_EQ(CString(L"x"), kopija.DajStrDodatnuOznaku());
    EXPECT_EQ(CString(L"a"), kopija.GetStrKomentar());
    EXPECT_NE(3, kopija.GetRedniBroj());
}

// One out-of-date flag per kind of tables: 0 mesh, 1 bar; other kinds change nothing.
TEST(PozicijaMrezeTest, AFormworkMarksEachKindOfTablesOnItsOwn)
{
    COplata o;
    EXPECT_EQ((std::vector<int>{0, 0}), (std::vector<int>{o.SuZaprljaneTablice(0), o.SuZaprljaneTablice(1)}));
    // These are the values just outside the kinds 0 and 1. Marking and clearing them has no
    // effect, their flag reads 0, and the check after the loop shows that the two real flags did
    // not move.
    for (int vrsta : {-1, 2})
    {
        o.ZaprljaneTablice(vrsta);
        o.OcistiZaprljaneTablice(vrsta);
        EXPECT_EQ(0, o.SuZaprljaneTablice(vrsta));
    }
    EXPECT_EQ((std::vector<int>{0, 0}), (std::vector<int>{o.SuZaprljaneTablice(0), o.SuZaprljaneTablice(1)}));
    // The call without an argument reads the bar flag: it is still 0 while only the meshes are
    // marked and turns 1 once the bars are. It does not tell whether some table or other is out of
    // date.
    o.ZaprljaneTablice(COplata::evtMreze);
    EXPECT_EQ((std::vector<int>{1, 0, 0}),
              (std::vector<int>{o.SuZaprljaneTablice(0), o.SuZaprljaneTablice(1), o.SuZaprljaneTablice()}));
    o.ZaprljaneTablice(COplata::evtSipke);
    // Clearing the mesh flag must leave the bar flag, set just before, at 1.
    o.OcistiZaprljaneTablice(COplata::evtMreze);
    EXPECT_EQ((std::vector<int>{0, 1, 1}),
              (std::vector<int>{o.SuZaprljaneTablice(0), o.SuZaprljaneTablice(1), o.SuZaprljaneTablice()}));
}

// Each helper opens its objects with a manager of its own and closes them before it returns, so
// calls can follow one another freely. A test that holds an object open should close it before it
// calls a helper that writes to the same object.
class PozicijaMrezeCrtezTest : public CCrtezTest
{
protected:
    // A position of the current formwork; its id.
    CId NovaPozicija(int dodata, int redniBroj = 1, const wchar_t* oznaka = L"")
    {
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(Oplata()));
        auto* p = new CPozicijaMreze;
        p->SetDodataKolicina(dodata);
        p->SetRedniBroj(redniBroj);
        p->PostaviStrDodatnuOznaku(oznaka);
        // The caller owns the list object that ObjectArrayW returns; the temporary unique_ptr
        // deletes it at the end of this statement, before the formwork is closed. The new position
        // goes in as a raw pointer and is not deleted here.
        CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return id;
    }
    // A mesh of n sheets into list k of the position; its id.
    CId DodajMrezu(const CId& pozicija, int k, int tabli, int obostrano, int specifikacija,
                   double upravna = 0)
    {
        CBaseManager mgr(&m_db);
        // The base type shared by both kinds of mesh, so the settings and the adding below are
        // written once.
        AInstanca* m = nullptr;
        // List 0 takes area meshes and any other k builds a mesh in section. The length across is
        // used for the second kind alone; its default of 0 keeps the sheets of such a mesh out of
        // the piece count.
        if (k == 0)
        {
            auto* mreza = new CMreza;
            for (int i = 0; i < tabli; ++i)
                mreza->GetArrTabli().Add(CTabla());
            m = mreza;
        }
        else
        {
            auto* presek = new CMrezaUPreseku;
            for (int i = 0; i < tabli; ++i)
                presek->GetArrayTabli().Add(CTabla());
            presek->SetUpravnuDuzinu(upravna);
            m = presek;
        }
        m->SetObostrano(obostrano);
        m->SetSpecifikacija(specifikacija);
        auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(pozicija));
        // Taking the writable list also marks the formwork's mesh tables out of date, unless the
        // position is told to skip that.
        const CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(k))->DodajNovi(m, mgr);
        mgr.closeobj(p);
        return id;
    }
    // A mesh of every field, out of the schedule, into the position: an area with a hole, a
    // sloped and turned reference sheet, all tiling data and results, two sheets with pieces,
    // bend lines and cutting indices; and a mesh in section with the second sheet. Their ids.
    std::pair<CId, CId> DodajPuneMreze(const CId& pozicija)
    {
        // Receives the error code of the area constructors; it is not checked.
        int greska = 0;
        CPovrsina2d oblast(CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(400, 300))), greska);
        oblast.DodajRupu(CPoliLinija2d(CGabarit2d(CTacka2d(100, 100), CTacka2d(150, 120))));
        auto* m = new CMreza;
        m->SetOblast(CPovrsina3d(oblast, CTransform()));
        m->SetStanjePoplocanosti(1);
        CReferentnaTabla ref;
        // The two direction vectors are at right angles, 0 · (-550) + 200 · 0 = 0, and turned away
        // from the x and y axes.
        ref.SetRefTacka(CTacka2d(400, 0));
        ref.SetOrijentacija(CVektor(0, 200, 0));
        ref.SetUpravan(CVektor(-550, 0, 0));
        ref.SetUgaoNagiba(0.3);
        ref.SetPravacNagiba(1);
        m->SetRefTabla(ref);
        // The values are all nonzero, so a field that came back as 0 after the save would change
        // the record compared later.
        CPodaciPoplocavanja pop;
        pop.SetDB(0.25);
        pop.SetDL(0.45);
        pop.SetIzotropna(1);
        pop.SetToler(2.5);
        pop.SetAutoPop(1);
        pop.SetAutoB(2);
        pop.SetAutoL(5);
        pop.SetCikCakPop(1);
        pop.SetCikCakStrana(1);
        m->SetPoplocavanje(pop);
        m->SetDijagonal(1);
        m->SetPravacNosenja(1);
        m->SetSvudaGlavnaKota(1);
        m->SetAuto(1);
        m->SetCikCak(1);
        m->SetStilKotiranja(L"Mreze");
        OCArray<CTabla> table;
        // The two sheets differ on purpose: the first is 200 wide and whole, the second 150 wide,
        // not whole and marked as a diagonal one. Their reference points are 200 apart and their
        // bend lines lie at 100 and 101, so swapped sheets would be noticed.
        for (int i = 0; i < 2; ++i)
        {
            CPovrsina2dSDuzimaSavijanja komad;
            komad.PostaviPovrsinu2d(
                CPovrsina2d(CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(200 - 50 * i, 300))), greska));
            CArray<CDuz2d, CDuz2d const&> savijanje;
            savijanje.Add(CDuz2d(CTacka2d(0, 100 + i), CTacka2d(150, 100 + i)));
            komad.PostaviNizDuzijSavijanja2d(savijanje);
            CTabla t;
            t.SetRefTacka(CTacka2d(400, 200.0 * i));
            t.SetPovrsina(komad);
            t.SetCela(1 - i);
            t.SetDijagonala(i);
            table.Add(t);
        }
        m->SetArrTabli(table);
        // Takes no arguments, so the sheets must already be in the mesh when the indices are
        // generated.
        m->GenerisiIndexeSecenja();
        // Out of the schedule, as is the mesh in section below, so these two leave the piece count
        // of their position as it was.
        m->SetSpecifikacija(0);
        auto* s = new CMrezaUPreseku;
        s->SetGeometriju(CGeometrijaSipke(Poli({CTacka(0, -50, 0), CTacka(300, -50, 0), CTacka(300, 0, 0)})));
        s->SetUpravnuDuzinu(120);
        s->PostaviBocneTacke(CMrezaUPreseku::ebtDrugaStrana);
        s->SetIndeksSecenja(17);
        s->SetUpravno(1);
        s->SetObrnutiSmer(1);
        s->GetArrayTabli().Add(table[1]);
        s->SetSpecifikacija(0);
        CBaseManager mgr(&m_db);
        auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(pozicija));
        const CId mreza = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(0))->DodajNovi(m, mgr);
        const CId presek = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(1))->DodajNovi(s, mgr);
        mgr.closeobj(p);
        return {mreza, presek};
    }
    // Serves formworks and positions alike, since both are reached as CS4Sadrzalac. The flag
    // objekti chooses between the list of objects, such as positions, and that of entities, such
    // as meshes. Counting uses the readable lists, which mark no tables out of date.
    int UListi(const CId& sadrzalac, int k, bool objekti)
    {
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<CS4Sadrzalac*>(mgr.getobjR(sadrzalac));
        const int n = objekti ? std::unique_ptr<AObjectIdArray>(s->ObjectArrayR(k))->BrojElemenata()
                              : std::unique_ptr<AEntityIdArray>(s->EntityArrayR(k))->BrojElemenata();
        mgr.closeobj(s);
        return n;
    }
    std::vector<int> Brojevi(const CId& pozicija)
    {
        CBaseManager mgr(&m_db);
        auto* p = static_cast<CPozicijaMreze*>(mgr.getobjR(pozicija));
        std::vector<int> v{p->BrojKomadaZaSpecifikaciju(), p->IdeUSpecifikaciju(), p->PotpunoPrazna()};
        mgr.closeobj(p);
        return v;
    }
};

// Pieces, in the schedule, completely empty.
TEST_F(PozicijaMrezeCrtezTest, TheScheduleCountsTheSheetsOfTheMeshesInIt)
{
    // With no mesh the count is just the added quantity, 2, and the position still counts as
    // completely empty.
    const CId p = NovaPozicija(2);
    EXPECT_EQ((std::vector<int>{2, 0, 1}), Brojevi(p));
    // 5 sheets on two sides and the added 2 make 5 · 2 + 2 = 12.
    DodajMrezu(p, 0, 5, 1, 1);
    EXPECT_EQ((std::vector<int>{12, 1, 0}), Brojevi(p)) << "two-sided: twice";
    DodajMrezu(p, 0, 4, 0, 0);
    EXPECT_EQ((std::vector<int>{12, 1, 0}), Brojevi(p)) << "a mesh out of the schedule";
    DodajMrezu(p, 1, 4, 0, 1);
    EXPECT_EQ((std::vector<int>{12, 1, 0}), Brojevi(p)) << "a mesh in section without a length across";
    // With a length across, the 3 sheets count: 12 + 3 = 15. The length of 2.5 switches the
    // counting on but does not multiply it.
    DodajMrezu(p, 1, 3, 0, 1, 2.5);
    EXPECT_EQ((std::vector<int>{15, 1, 0}), Brojevi(p));

    const CId q = NovaPozicija(-30);
    // The mesh is out of the schedule, so the sum is -30 and is reported as 0. The position is no
    // longer empty, because it holds a mesh, counted or not.
    DodajMrezu(q, 0, 5, 1, 0);
    EXPECT_EQ((std::vector<int>{0, 0, 0}), Brojevi(q)) << "never below 0";
    // Being in the schedule does not depend on the pieces: a mesh without sheets puts the position
    // in while its count stays 0.
    DodajMrezu(q, 1, 0, 0, 1);
    EXPECT_EQ((std::vector<int>{0, 1, 0}), Brojevi(q)) << "a mesh in section in the schedule";
}
// Handing out a writable list of meshes marks the formwork's mesh tables out of date, but not
// while the position skips it, and never its bar tables; a readable list marks nothing.
TEST_F(PozicijaMrezeCrtezTest, AWritableMeshListMarksTheMeshTablesUnlessSkipped)
{
    const CId p = NovaPozicija(0);
    struct Slucaj
    {
        int lista, skip;
        bool upis;
        int zaprljane;
    } slucajevi[] = {{0, 0, true, 1}, {1, 0, true, 1}, {0, 1, true, 0}, {1, 1, true, 0}, {1, 0, false, 0}};
    for (const Slucaj& c : slucajevi)
    {
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(Oplata()));
        // Both flags go back to 0 before each case, as the earlier cases leave the mesh flag set.
        o->OcistiZaprljaneTablice(COplata::evtMreze);
        o->OcistiZaprljaneTablice(COplata::evtSipke);
        mgr.closeobj(o);
        auto* poz = static_cast<CPozicijaMreze*>(mgr.getobjW(p));
        poz->SetSkipZapTab(c.skip);
        // The list is dropped at once with nothing added: handing it out is what marks the tables,
        // not a change to it.
        std::unique_ptr<AEntityIdArray>(c.upis ? poz->EntityArrayW(c.lista) : poz->EntityArrayR(c.lista));
        // The position is shared by the cases, so the skip must not carry over into the next one.
        poz->SetSkipZapTab(0);
        mgr.closeobj(poz);
        o = static_cast<COplata*>(mgr.getobjR(Oplata()));
        EXPECT_EQ((std::vector<int>{c.zaprljane, 0}),
                  (std::vector<int>{o->SuZaprljaneTablice(COplata::evtMreze),
                                    o->SuZaprljaneTablice(COplata::evtSipke)}))
            << c.lista << " " << c.skip << " " << c.upis;
        mgr.closeobj(o);
    }
}

TEST_F(PozicijaMrezeCrtezTest, TheFormworkFindsTheFirstEqualPositionWhateverItsNumber)
{
    // The three land at indices 0, 1 and 2. The last two differ in number alone, so a search for
    // mark b must stop at index 1.
    NovaPozicija(0, 1, L"a");
    NovaPozicija(0, 2, L"b");
    NovaPozicija(0, 3, L"b");
    struct Slucaj
    {
        int redniBroj;
        const wchar_t* oznaka;
        int indeks;
    } slucajevi[] = {{7, L"b", 1}, {1, L"a", 0}, {2, L"c", -1}};
    // The position sought lives on the stack and is not in the list. Number 7 belongs to no
    // position and is found by its mark, while number 2 with mark c is not found although a
    // position 2 exists.
    CBaseManager mgr(&m_db);
    auto* o = static_cast<COplata*>(mgr.getobjR(Oplata()));
    for (const Slucaj& s : slucajevi)
    {
        CPozicijaMreze p;
        p.SetRedniBroj(s.redniBroj);
        p.PostaviStrDodatnuOznaku(s.oznaka);
        EXPECT_EQ(s.indeks, o->NadjiJednakuPozicijuMreze(&p)) << s.redniBroj;
    }
    EXPECT_EQ(-1, o->NadjiJednakuPozicijuMreze(nullptr));
    // A position of the list does not find itself.
    const CId prva = std::unique_ptr<AObjectIdArray>(o->ObjectArrayR(1))->DajId(0);
    // Its mark a occurs once in the list, so the one equal position would be itself; -1 shows that
    // it is passed over.
    auto* p = static_cast<CPozicijaMreze*>(mgr.getobjR(prva));
    EXPECT_EQ(-1, o->NadjiJednakuPozicijuMreze(p));
    mgr.closeobj(p);
    mgr.closeobj(o);
}
// Erasing a mesh takes it out of its position; erasing a position erases its meshes and takes it
// out of its formwork.
TEST_F(PozicijaMrezeCrtezTest, ErasingCascades)
{
    const CId ostaje = NovaPozicija(0, 1);
    const CId p = NovaPozicija(0, 7);
    const CId m1 = DodajMrezu(p, 0, 1, 0, 1), m2 = DodajMrezu(p, 0, 1, 0, 1), s = DodajMrezu(p, 1, 0, 0, 1);
    {
        // The manager ends with this block, before the counts below open the lists through
        // managers of their own.
        CBaseManager mgr(&m_db);
        ASSERT_TRUE(mgr.removeent(m1));
    }
    // One of the two area meshes is left, and both positions are still in the formwork.
    EXPECT_EQ(1, UListi(p, 0, false));
    EXPECT_EQ(2, UListi(Oplata(), 1, true));
    {
        CBaseManager mgr(&m_db);
        ASSERT_TRUE(mgr.removeobj(p));
    }
    EXPECT_EQ(1, UListi(Oplata(), 1, true));
    CBaseManager mgr(&m_db);
    auto* o = static_cast<COplata*>(mgr.getobjR(Oplata()));
    // The count alone would not tell which position went, so the one left is checked by its id.
    EXPECT_EQ(ostaje, std::unique_ptr<AObjectIdArray>(o->ObjectArrayR(1))->DajId(0));
    mgr.closeobj(o);
    // These two were still in lists 0 and 1 when their position was erased. Opening an erased
    // object in the ordinary way fails, which shows that they went with it.
    for (const CId& id : {m2, s})
    {
        AcDbObject* o = nullptr;
        EXPECT_NE(Acad::eOk, acdbOpenObject(o, id.GetObjectId(), AcDb::kForRead)) << "erased";
    }
}
// Positions 1, 7 and 500 with all their fields and the meshes of 7 survive a save and an open;
// a cancelled level-3 manager that adds a position, moves a mesh into it and erases position 500
// leaves the next save as it was.
TEST_F(PozicijaMrezeCrtezTest, PositionsSaveWholeAndACancelLeavesThemAsTheyWere)
{
    // Different names and bar diameters, and a weight set by hand on the second, so types that
    // changed places or lost a value would compare unequal.
    CKarakteristikeMreze tipovi[] = {Tip(L"Q188"), Tip(L"R131", 0.005), Tip(L"Q257", 0.007)};
    tipovi[1].SetTezina(1.5);
    std::vector<CId> pozicije;
    for (int broj : {1, 7, 500})
    {
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(Oplata()));
        auto* p = new CPozicijaMreze;
        p->SetRedniBroj(broj);
        p->SetKarakteristikeMreze1(tipovi[0]);
        p->SetKarakteristikeMreze2(&tipovi[1]);
        p->SetKarakteristikeMreze3(&tipovi[2]);
        // Position 500 gets a single sheet of type 1, so its name starts with Q188 where the other
        // two start with 2Q188.
        p->SetKolicina1(broj == 500 ? 1 : 2);
        p->SetKolicina2(3);
        p->SetKolicina3(4);
        p->SetB(2.0);
        p->SetL(5.5);
        p->SetDB(0.25);
        p->SetDL(0.45);
        p->SetDodataKolicina(-2);
        p->SetStrKomentar(L"napomena");
        p->PostaviStrDodatnuOznaku(L"ozn");
        pozicije.push_back(std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr));
        mgr.closeobj(o);
    }
    const CId mreza = DodajMrezu(pozicije[1], 0, 3, 1, 1);
    DodajMrezu(pozicije[1], 1, 2, 0, 1, 1.5);
    const auto [puna, punPresek] = DodajPuneMreze(pozicije[1]);
    // The records are taken before the save; the meshes read back must produce the same ones.
    std::string zapisi[2];
    {
        CBaseManager mgr(&m_db);
        for (int i : {0, 1})
        {
            const S4Entity* e = mgr.getentR(i == 0 ? puna : punPresek);
            zapisi[i] = UzorciEntiteta::Dwg(e, m_db);
            mgr.closeent(e);
        }
    }

    // With false the database is made without the default drawing, ready for one to be read into
    // it.
    AcDbDatabase novi(false);
    // The saved drawing is compared below with a stored one as a whole, so a change to anything
    // this test draws also calls for a new scripts/demo-meshes.dxf.
    SnimiIOtvori(novi);
    // The host program opens this drawing and saves it again (its cascade through SAVEAS and a
    // fresh open).
    EXPECT_TRUE(ReadFile(Path("a.dxf")) == ReadFile(std::string(STV_SOURCE_DIR) + "/scripts/demo-meshes.dxf"))
        << "scripts/demo-meshes.dxf is the drawing this test saves";
    {
        CBaseManager mgr(&novi);
        // Ids belong to one database, so the formwork is looked up afresh through the document of
        // the opened drawing, not through the ids kept above.
        CDokument* d = CDokument::getR(mgr);
        auto* o = static_cast<COplata*>(mgr.getobjR(d->GetTekucaOplata()));
        mgr.closeobj(d);
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(1));
        ASSERT_EQ(3, lista->BrojElemenata());
        for (int i = 0; i < 3; ++i)
        {
            auto* p = static_cast<CPozicijaMreze*>(mgr.getobjR(lista->DajId(i)));
            ASSERT_TRUE(p);
            SCOPED_TRACE(p->GetRedniBroj());
            // The positions must come back in the order in which they were added.
            EXPECT_EQ((std::vector<int>{1, 7, 500}[i]), p->GetRedniBroj());
            EXPECT_EQ(i == 2 ? L"Q188+3R131+4Q257" : L"2Q188+3R131+4Q257", p->GetNazivMreze());
            EXPECT_EQ(tipovi[2], *p->GetKarakteristikeMreze3());
            EXPECT_EQ((std::vector<double>{2.0, 5.5, 0.25, 0.45, -2}),
                      (std::vector<double>{p->GetB(), p->GetL(), p->GetDB(), p->GetDL(),
                                           (double)p->GetDodataKolicina()}));
            EXPECT_EQ(L"napomena", p->GetStrKomentar());
            EXPECT_EQ(L"ozn", p->DajStrDodatnuOznaku());
            mgr.closeobj(p);
        }
        mgr.closeobj(o);
        // The two full meshes hold every field they had: their records are those they wrote.
        std::vector<int> nadjeni;
        for (CEntityIterator it(&novi, ACDB_MODEL_SPACE); !it.is_done(); it.next())
        {
            const S4Entity* e = mgr.getentR(it.getId());
            const std::string zapis = UzorciEntiteta::Dwg(e, novi);
            mgr.closeent(e);
            for (int i : {0, 1})
                if (zapis == zapisi[i]) nadjeni.push_back(i);
        }
        // Each record turns up exactly once, the area mesh before the mesh in section, in the
        // order in which they were added.
        EXPECT_EQ((std::vector<int>{0, 1}), nadjeni);
    }
    {
        CBaseManager mgr(&novi);
        // Goes the other way, from a mesh to its position: the meshes were all put into position
        // 7, so the parent of the first one must be that position.
        auto* m = PrviUModelu<CMreza>(mgr);
        ASSERT_TRUE(m);
        auto* p = static_cast<CPozicijaMreze*>(mgr.getobjR(m->GetParent()));
        mgr.closeent(m);
        ASSERT_TRUE(p);
        EXPECT_EQ(7, p->GetRedniBroj());
        EXPECT_EQ(L"2Q188+3R131+4Q257", p->GetNazivMreze());
        EXPECT_TRUE(p->GetKarakteristikeMreze1().IstiTip(tipovi[0]));
        EXPECT_EQ(tipovi[1], *p->GetKarakteristikeMreze2());
        EXPECT_EQ(tipovi[2], *p->GetKarakteristikeMreze3());
        EXPECT_EQ((std::vector<double>{2.0, 5.5, 0.25, 0.45}),
                  (std::vector<double>{p->GetB(), p->GetL(), p->GetDB(), p->GetDL()}));
        EXPECT_EQ(-2, p->GetDodataKolicina());
        EXPECT_EQ(L"napomena", p->GetStrKomentar());
        EXPECT_EQ(L"ozn", p->DajStrDodatnuOznaku());
        // 3 sheets on two sides, 2 in section and an added quantity of -2 make 6; the two full
        // meshes are out of the schedule and add nothing.
        EXPECT_EQ(3 * 2 + 2 - 2, p->BrojKomadaZaSpecifikaciju());
        mgr.closeobj(p);
    }

    const std::string pre = Tekst(m_db);
    {
        // All the changes go through this one manager, so that a single cancel takes them back
        // together.
        CBaseManager mgr(&m_db, etlLevel3);
        auto* o = static_cast<COplata*>(mgr.getobjW(Oplata()));
        auto* nova = new CPozicijaMreze;
        nova->SetRedniBroj(8);
        const CId idNove = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(nova, mgr);
        mgr.closeobj(o);
        auto* p7 = static_cast<CPozicijaMreze*>(mgr.getobjW(pozicije[1]));
        // Takes the mesh out of the list without erasing it, so that DodajId can put the same
        // entity into the new position.
        ASSERT_TRUE(std::unique_ptr<AEntityIdArray>(p7->EntityArrayW(0))->UkloniId(mreza, mgr));
        mgr.closeobj(p7);
        auto* p8 = static_cast<CPozicijaMreze*>(mgr.getobjW(idNove));
        ASSERT_TRUE(std::unique_ptr<AEntityIdArray>(p8->EntityArrayW(0))->DodajId(mreza, mgr));
        mgr.closeobj(p8);
        ASSERT_TRUE(mgr.removeobj(pozicije[2]));
        // The changes have to show in the text before the cancel; otherwise the equality at the
        // end would prove nothing.
        ASSERT_NE(pre, Tekst(m_db));
        // Passing false cancels the work instead of keeping it.
        mgr.commit(false);
    }
    // Compared after the block, when the manager is gone.
    EXPECT_EQ(pre, Tekst(m_db));
}
} // namespace PozicijaMrezeTests
