// The creation plan against a working drawing of two formworks: the numbers its positions take,
// what it adds where, a plan refused whole, and its commit as one undo step.
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/Mreza.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/Sipka.h"
#include "entitystore/Specifikator.h"
#include "entitystore/VarPozicijaSipke.h"
#include "testkit/DokumentFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace PlanKreiranjaTests
{
namespace
{
class PlanKreiranjaTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(NoviCrtez());
    }

    // A new working drawing of two formworks, A current.
    void NoviCrtez()
    {
        m_crtez = std::make_unique<AcDbDatabase>();
        acdbHostApplicationServices()->setWorkingDatabase(m_crtez.get());
        ASSERT_TRUE(CDokument::InitDocument(m_crtez.get()));
        CBaseManager mgr(m_crtez.get());
        TOtvoreno<CDokument> d(mgr, Dokument(mgr), true);
        ASSERT_TRUE(d);
        m_a = d->GetTekucaOplata();
        m_b = d->DodajOplatu(mgr, new COplata);
        ASSERT_FALSE(m_b.IsNull());
    }

    static CId Dokument(CBaseManager& mgr)
    {
        CId id;
        CDokument::exists(mgr, id);
        return id;
    }

    // A constant position numbered broj in the formwork.
    CId Pozicija(const CId& oplata, int broj)
    {
        CBaseManager mgr(m_crtez.get());
        TOtvoreno<COplata> o(mgr, oplata, true);
        auto* p = new CPozicijaSipke;
        EXPECT_TRUE(p->SetRedniBr(broj));
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        EXPECT_FALSE(id.IsNull());
        return id;
    }

    // The numbers of the formwork's bar (mesh) positions in list order.
    std::vector<int> Brojevi(const CId& oplata, bool mreze = false)
    {
        CBaseManager mgr(m_crtez.get());
        TOtvoreno<COplata> o(mgr, oplata);
        std::vector<int> brojevi;
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(mreze ? 1 : 0));
        for (int i = 0; i < lista->BrojElemenata(); ++i)
            if (mreze)
            {
                if (TOtvoreno<CPozicijaMreze> p(mgr, lista->DajId(i)); p)
                    brojevi.push_back(p->GetRedniBroj());
            }
            else if (TOtvoreno<APozicijaSipke> p(mgr, lista->DajId(i)); p)
                brojevi.push_back(p->GetRedniBroj());
        return brojevi;
    }

    void Kapacitet(const CId& oplata, int kapacitet)
    {
        CBaseManager mgr(m_crtez.get());
        TOtvoreno<COplata> o(mgr, oplata, true);
        std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->PostaviKapacitet(kapacitet);
    }

    std::unique_ptr<AcDbDatabase> m_crtez;
    CId m_a, m_b;
};

TEST_F(PlanKreiranjaTest, NumbersFromTheFirstFreeAndAddsWhereThePlanSays)
{
    const CId p1 = Pozicija(m_a, 1);
    const CId p3 = Pozicija(m_a, 3);
    Pozicija(m_a, 5);
    const CId bar = [&]
    {
        CBaseManager mgr(m_crtez.get());
        TOtvoreno<APozicijaSipke> p(mgr, p3, true);
        return std::unique_ptr<AEntityIdArray>(p->EntityArrayW(0))->DodajNovi(new CSipka, mgr);
    }();

    CPlanKreiranja plan;
    // Erased first: position 3 (with its bar) leaves its number free.
    plan.Obrisi(p3);
    plan.Obrisi(bar);
    const int prva = plan.DodajPoziciju(m_a, std::make_unique<CPozicijaSipke>());
    plan.DodajPoziciju(m_b, std::make_unique<CVarPozicijaSipke>());
    const int treca = plan.DodajPoziciju(m_a, std::make_unique<CPozicijaSipke>());
    plan.DodajPoziciju(m_a, std::make_unique<CVarPozicijaSipke>());
    EXPECT_EQ(0, plan.DodajEntitet(prva, 0, std::make_unique<CSipka>()));
    EXPECT_EQ(1, plan.DodajEntitet(treca, 1, std::make_unique<CKonstSerijaUosnovi>()));
    EXPECT_EQ(2, plan.DodajEntitet(p1, 0, std::make_unique<CSipka>()));
    EXPECT_EQ(3, plan.DodajEntitet(CId(), 0, std::make_unique<CTestEntitet>()));
    EXPECT_EQ(-1, plan.DodajEntitet(4, 0, std::make_unique<CSipka>()));
    EXPECT_EQ(-1, plan.DodajEntitet(-1, 0, std::make_unique<CSipka>()));
    ASSERT_EQ(4, plan.BrojPozicija());
    ASSERT_EQ(4, plan.BrojEntiteta());
    EXPECT_NE(nullptr, plan.Pozicija(1));

    CBaseManager mgr(m_crtez.get());
    const CPlanKreiranja::SRezultat r = plan.Primeni(mgr);
    ASSERT_TRUE(r);
    ASSERT_EQ(4u, r.pozicije.size());
    ASSERT_EQ(4u, r.entiteti.size());
    EXPECT_TRUE(plan.Prazan());
    EXPECT_EQ(nullptr, plan.Pozicija(0));
    EXPECT_TRUE(p3.GetObjectId().isErased());
    EXPECT_TRUE(bar.GetObjectId().isErased());
    EXPECT_EQ((std::vector<int>{1, 5, 2, 3, 4}), Brojevi(m_a));
    EXPECT_EQ((std::vector<int>{1}), Brojevi(m_b));

    const CId vlasnici[] = {r.pozicije[0], r.pozicije[2], p1, CId()};
    for (int i = 0; i < 4; ++i)
    {
        TOtvoreno<S4Entity> e(mgr, r.entiteti[i]);
        ASSERT_TRUE(e);
        EXPECT_EQ(vlasnici[i], e->GetParent()) << i;
    }
    TOtvoreno<CVarPozicijaSipke> var(mgr, r.pozicije[1]);
    ASSERT_TRUE(var);
    EXPECT_EQ(m_b, var->GetParent());
    TOtvoreno<APozicijaSipke> serije(mgr, r.pozicije[2]);
    ASSERT_TRUE(serije);
    EXPECT_EQ(r.entiteti[1], std::unique_ptr<AEntityIdArray>(serije->EntityArrayR(1))->DajId(0));
}

// Positions that keep a given number, the others numbered around them; a number taken, given twice
// or outside 1..9999 refuses the plan whole.
TEST_F(PlanKreiranjaTest, APositionKeepsTheNumberItIsGiven)
{
    Pozicija(m_a, 2);
    {
        CPlanKreiranja plan;
        plan.DodajPoziciju(m_a, std::make_unique<CPozicijaSipke>());
        EXPECT_EQ(1, plan.DodajPozicijuSaBrojem(m_a, std::make_unique<CPozicijaSipke>(), 3));
        plan.DodajPoziciju(m_a, std::make_unique<CPozicijaSipke>());
        plan.DodajPozicijuSaBrojem(m_b, std::make_unique<CPozicijaSipke>(), 9999);
        plan.DodajPozicijuSaBrojem(m_a, std::make_unique<CPozicijaSipke>(), 1);
        CBaseManager mgr(m_crtez.get());
        ASSERT_TRUE(plan.Primeni(mgr));
    }
    EXPECT_EQ((std::vector<int>{2, 4, 3, 5, 1}), Brojevi(m_a));
    EXPECT_EQ((std::vector<int>{9999}), Brojevi(m_b));

    struct
    {
        const char* sta;
        std::vector<int> brojevi;
    } const slucajevi[] = {
        {"taken", {7, 3}}, {"twice", {8, 8}}, {"zero", {0}}, {"negative", {-1}}, {"past the last", {10000}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        CPlanKreiranja plan;
        plan.DodajPoziciju(m_a, std::make_unique<CPozicijaSipke>());
        for (int broj : c.brojevi)
            plan.DodajPozicijuSaBrojem(m_a, std::make_unique<CPozicijaSipke>(), broj);
        CBaseManager mgr(m_crtez.get());
        EXPECT_EQ(CPlanKreiranja::egNemaMesta, plan.Primeni(mgr).greska);
        EXPECT_EQ((std::vector<int>{2, 4, 3, 5, 1}), Brojevi(m_a));
    }
    // The last free number kept while the plan numbers none.
    {
        CPlanKreiranja plan;
        plan.DodajPozicijuSaBrojem(m_a, std::make_unique<CPozicijaSipke>(), 9999);
        CBaseManager mgr(m_crtez.get());
        EXPECT_TRUE(plan.Primeni(mgr));
    }
}

TEST_F(PlanKreiranjaTest, APlanThatDoesNotFitIsRefusedWholeWithNothingWritten)
{
    enum EPrepreka
    {
        epNista,
        epPisac,         // a writer holds the position a bar joins
        epBezOplate,     // a position is planned for an id that is no formwork
        epPogresnaKlasa, // a bar planned for a position's series list, refused as it is added
    };
    struct SSlucaj
    {
        const char* naziv;
        int kapacitetB; // formwork B holds 1 position
        EPrepreka prepreka;
        CPlanKreiranja::EGreska greska;
        bool bezPonistavanja = false; // the drawing records no undo
    };
    const SSlucaj slucajevi[] = {
        {"room for exactly the plan", 3, epNista, CPlanKreiranja::egNista},
        {"one position too many", 2, epNista, CPlanKreiranja::egNemaMesta},
        {"no room at all", 1, epNista, CPlanKreiranja::egNemaMesta},
        {"no room, no undo recorded", 1, epNista, CPlanKreiranja::egNemaMesta, true},
        {"the position a bar joins is held by a writer", 3, epPisac, CPlanKreiranja::egOdbijeno},
        {"no such formwork", 3, epBezOplate, CPlanKreiranja::egOdbijeno},
        {"refused after the first addition", 3, epPogresnaKlasa, CPlanKreiranja::egOdbijeno},
        {"refused after the first addition, no undo recorded", 3, epPogresnaKlasa, CPlanKreiranja::egOdbijeno,
         true},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.naziv);
        ASSERT_NO_FATAL_FAILURE(NoviCrtez());
        const CId stara = Pozicija(m_a, 1);
        const CId uB = Pozicija(m_b, 1);
        Kapacitet(m_b, s.kapacitetB);

        CPlanKreiranja plan;
        plan.Obrisi(stara);
        plan.DodajPoziciju(m_a, std::make_unique<CPozicijaSipke>());
        plan.DodajPoziciju(m_b, std::make_unique<CPozicijaSipke>());
        plan.DodajPoziciju(s.prepreka == epBezOplate ? uB : m_b, std::make_unique<CPozicijaSipke>());
        plan.DodajEntitet(0, 0, std::make_unique<CSipka>());
        plan.DodajEntitet(uB, s.prepreka == epPogresnaKlasa ? 1 : 0, std::make_unique<CSipka>());
        const std::string pre = Tekst(*m_crtez);

        CBaseManager drugi(m_crtez.get());
        if (s.prepreka == epPisac)
        {
            ASSERT_TRUE(drugi.getobjW(uB));
        }
        CBaseManager mgr(m_crtez.get());
        m_crtez->disableUndoRecording(s.bezPonistavanja);
        const CPlanKreiranja::SRezultat r = plan.Primeni(mgr);
        EXPECT_EQ(s.greska, r.greska);
        EXPECT_EQ(!s.bezPonistavanja, m_crtez->undoRecording());
        drugi.commit(true);
        if (s.greska == CPlanKreiranja::egNista)
        {
            EXPECT_TRUE(stara.GetObjectId().isErased());
            EXPECT_EQ((std::vector<int>{1, 2, 3}), Brojevi(m_b));
            continue;
        }
        EXPECT_TRUE(r.pozicije.empty() && r.entiteti.empty());
        EXPECT_EQ(pre, Tekst(*m_crtez));
        EXPECT_FALSE(stara.GetObjectId().isErased());
        EXPECT_EQ(0, m_crtez->undoMarkDepth());
        if (s.prepreka == epPogresnaKlasa)
        {
            // The drawing took the plan's objects.
            EXPECT_TRUE(plan.Prazan());
            continue;
        }
        // Refused before anything was added, the plan keeps its objects and goes in once there is room.
        ASSERT_EQ(3, plan.BrojPozicija());
        ASSERT_NE(nullptr, plan.Entitet(1));
        if (s.greska == CPlanKreiranja::egNemaMesta)
        {
            Kapacitet(m_b, 3);
            EXPECT_TRUE(plan.Primeni(mgr));
            EXPECT_EQ((std::vector<int>{1}), Brojevi(m_a));
        }
    }
}

// The formwork's one room question: the list's room and the free numbers, each at its edge.
TEST_F(PlanKreiranjaTest, TheFormworkHasRoomWhenItsListAndItsNumbersTakeThePositions)
{
    struct SSlucaj
    {
        int pozicija, kapacitet, n;
        bool ima;
    };
    const SSlucaj slucajevi[] = {
        {2, 5, 3, true},
        {2, 5, 4, false},
        {2, 5, 0, true},
        {2, 5, -1, true},
        {5, 5, 1, false},
        {5, 5, 0, true},
        {0, 0, 1, false},
        {0, 9999, 9999, true},
        {0, 9999, 10000, false},
        // A list taking more than there are numbers: the numbers run out first.
        {9999, 10005, 1, false},
        {9998, 10005, 1, true},
        {9998, 10005, 2, false},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.pozicija << " in " << s.kapacitet << " + " << s.n);
        ASSERT_NO_FATAL_FAILURE(NoviCrtez());
        CBaseManager mgr(m_crtez.get());
        TOtvoreno<COplata> o(mgr, m_a, true);
        ASSERT_TRUE(o);
        {
            std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(0));
            lista->PostaviKapacitet(std::max(s.kapacitet, s.pozicija));
            for (int broj = 1; broj <= s.pozicija; ++broj)
            {
                auto* p = new CPozicijaSipke;
                p->SetRedniBr(broj);
                ASSERT_FALSE(lista->DodajNovi(p, mgr).IsNull());
            }
            lista->PostaviKapacitet(s.kapacitet);
        }
        EXPECT_EQ(s.ima, o->ImaMestaZaPozicije(s.n));
    }
}

TEST_F(PlanKreiranjaTest, ACommitIsOneUndoStep)
{
    Pozicija(m_a, 1);
    const CId stara = Pozicija(m_a, 2);
    const std::string pre = Tekst(*m_crtez);
    const int oznaka = m_crtez->beginUndoMark();
    {
        CPlanKreiranja plan;
        plan.Obrisi(stara);
        for (int i = 0; i < 3; ++i)
            plan.DodajEntitet(plan.DodajPoziciju(m_a, std::make_unique<CPozicijaSipke>()), 1,
                              std::make_unique<CKonstSerijaUosnovi>());
        CBaseManager mgr(m_crtez.get());
        ASSERT_TRUE(plan.Primeni(mgr));
        EXPECT_EQ(1, m_crtez->undoMarkDepth());
    }
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), Brojevi(m_a));
    ASSERT_EQ(Acad::eOk, m_crtez->rollBackToUndoMark(oznaka));
    EXPECT_EQ(pre, Tekst(*m_crtez));
    EXPECT_EQ((std::vector<int>{1, 2}), Brojevi(m_a));
}
// Wished numbers: kept when free in the formwork and in the plan, else the first free one.
TEST_F(PlanKreiranjaTest, WishedNumbersAreKeptWhenFreeElseTheFirstFreeIsTaken)
{
    struct SSlucaj
    {
        std::vector<int> postoje, zeljeni, dobijeni;
    };
    const SSlucaj slucajevi[] = {
        {{1, 3}, {2, 3, 2}, {2, 4, 5}},
        {{1, 3}, {0, 7, 0}, {2, 7, 4}},
        {{}, {9999, 10000, -1}, {9999, 1, 2}},
        {{2}, {0, 1}, {1, 3}},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::PrintToString(s.zeljeni));
        ASSERT_NO_FATAL_FAILURE(NoviCrtez());
        for (int broj : s.postoje)
            Pozicija(m_a, broj);
        CPlanKreiranja plan;
        for (int zeljeni : s.zeljeni)
            plan.DodajPoziciju(m_a, std::make_unique<CPozicijaSipke>(), zeljeni);
        CBaseManager mgr(m_crtez.get());
        ASSERT_TRUE(plan.Primeni(mgr));
        std::vector<int> ocekivano = s.postoje;
        ocekivano.insert(ocekivano.end(), s.dobijeni.begin(), s.dobijeni.end());
        EXPECT_EQ(ocekivano, Brojevi(m_a));
    }
}

// A planned formwork takes positions, wished numbers too, beside a formwork of the drawing;
// a specifier names a planned bar; all of it is one undo step and each entry answers its id.
TEST_F(PlanKreiranjaTest, NewFormworksPositionsAndNamedEntitiesCommitAsOneUndoStep)
{
    Pozicija(m_a, 1);
    const std::string pre = Tekst(*m_crtez);
    const int oznaka = m_crtez->beginUndoMark();
    CPlanKreiranja plan;
    auto nova = std::make_unique<COplata>();
    nova->SetNaziv(L"Zid");
    nova->SetRedniBroj(7);
    nova->SetKolicina(3);
    const int oplata = plan.DodajOplatu(std::move(nova));
    EXPECT_EQ(-1, plan.DodajOplatu(nullptr));
    EXPECT_EQ(-1, plan.DodajPozicijuNoveOplate(1, std::make_unique<CPozicijaSipke>()));
    const int uNovoj = plan.DodajPozicijuNoveOplate(oplata, std::make_unique<CPozicijaSipke>(), 4);
    plan.DodajPozicijuNoveOplate(oplata, std::make_unique<CPozicijaSipke>());
    const int uA = plan.DodajPoziciju(m_a, std::make_unique<CPozicijaSipke>(), 1);
    const int sipka = plan.DodajEntitet(uNovoj, 0, std::make_unique<CSipka>());
    const int spec = plan.DodajEntitet(CId(), 0, std::make_unique<CSpecifikator>());
    const auto postavi = [](S4Entity& e, const CId& id) { static_cast<CSpecifikator&>(e).SetEntity(id); };
    EXPECT_FALSE(plan.ImenujEntitet(sipka, spec, postavi));
    EXPECT_FALSE(plan.ImenujEntitet(spec, spec, postavi));
    EXPECT_FALSE(plan.ImenujEntitet(spec + 1, sipka, postavi));
    EXPECT_TRUE(plan.ImenujEntitet(spec, sipka, postavi));
    EXPECT_EQ(1, plan.BrojOplata());

    CBaseManager mgr(m_crtez.get());
    const CPlanKreiranja::SRezultat r = plan.Primeni(mgr);
    ASSERT_TRUE(r);
    EXPECT_EQ(1, m_crtez->undoMarkDepth());
    EXPECT_TRUE(plan.Prazan());
    ASSERT_EQ(1u, r.oplate.size());
    ASSERT_EQ(3u, r.pozicije.size());
    ASSERT_EQ(2u, r.entiteti.size());
    {
        TOtvoreno<COplata> o(mgr, r.oplate[0]);
        ASSERT_TRUE(o);
        EXPECT_EQ(CString(L"Zid"), o->GetNaziv());
        EXPECT_EQ(7, o->GetRedniBroj());
        EXPECT_EQ(3, o->GetKolicina());
        TOtvoreno<CDokument> d(mgr, Dokument(mgr));
        EXPECT_EQ(r.oplate[0], std::unique_ptr<AObjectIdArray>(d->ObjectArrayR(0))->DajId(2));
    }
    EXPECT_EQ((std::vector<int>{4, 1}), Brojevi(r.oplate[0]));
    EXPECT_EQ((std::vector<int>{1, 2}), Brojevi(m_a));
    {
        TOtvoreno<CSpecifikator> s(mgr, r.entiteti[spec]);
        ASSERT_TRUE(s);
        EXPECT_EQ(r.entiteti[sipka], s->GetEntity());
        TOtvoreno<S4Entity> b(mgr, r.entiteti[sipka]);
        EXPECT_EQ(r.pozicije[uNovoj], b->GetParent());
        TOtvoreno<APozicijaSipke> p(mgr, r.pozicije[uA]);
        EXPECT_EQ(m_a, p->GetParent());
    }
    ASSERT_EQ(Acad::eOk, m_crtez->rollBackToUndoMark(oznaka));
    EXPECT_EQ(pre, Tekst(*m_crtez));
}

// The room a conversion asks before it plans a position: the formwork's own beside what is
// planned for it, for a planned formwork too (its numbers run out at 9999); a plan past it is
// refused whole.
TEST_F(PlanKreiranjaTest, RoomForOneMorePositionCountsThosePlanned)
{
    Pozicija(m_a, 1);
    Kapacitet(m_a, 3);
    CPlanKreiranja plan;
    CBaseManager mgr(m_crtez.get());
    EXPECT_TRUE(plan.ImaMestaZaPoziciju(mgr, m_a));
    plan.DodajPoziciju(m_a, std::make_unique<CPozicijaSipke>());
    EXPECT_TRUE(plan.ImaMestaZaPoziciju(mgr, m_a));
    plan.DodajPoziciju(m_a, std::make_unique<CPozicijaSipke>());
    EXPECT_FALSE(plan.ImaMestaZaPoziciju(mgr, m_a));
    EXPECT_TRUE(plan.ImaMestaZaPoziciju(mgr, m_b));
    EXPECT_FALSE(plan.ImaMestaZaPoziciju(mgr, CId()));
    ASSERT_TRUE(plan.Primeni(mgr));
    EXPECT_EQ((std::vector<int>{1, 2, 3}), Brojevi(m_a));

    CPlanKreiranja puna;
    const int k = puna.DodajOplatu(std::make_unique<COplata>());
    EXPECT_FALSE(puna.ImaMestaZaPozicijuNoveOplate(k + 1));
    for (int i = 0; i < COplata::m_cnMaxPozPoOplati - 1; ++i)
        puna.DodajPozicijuNoveOplate(k, std::make_unique<CPozicijaSipke>());
    EXPECT_TRUE(puna.ImaMestaZaPozicijuNoveOplate(k));
    puna.DodajPozicijuNoveOplate(k, std::make_unique<CPozicijaSipke>());
    EXPECT_FALSE(puna.ImaMestaZaPozicijuNoveOplate(k));
    EXPECT_TRUE(puna.ImaMestaZaPozicijuNoveOplate(k, true));
    // One past the planned formwork's room refuses the plan, nothing written.
    puna.DodajPozicijuNoveOplate(k, std::make_unique<CPozicijaSipke>());
    const std::string pre = Tekst(*m_crtez);
    EXPECT_EQ(CPlanKreiranja::egNemaMesta, puna.Primeni(mgr).greska);
    EXPECT_EQ(pre, Tekst(*m_crtez));
    EXPECT_EQ(1, puna.BrojOplata());
}

// The count of room agrees with asking one more at a time: capped by what is asked, by the
// list beside what is planned, by the numbers of a planned formwork; none for no formwork.
TEST_F(PlanKreiranjaTest, TheCountOfRoomLeftBesideThosePlanned)
{
    Pozicija(m_a, 1);
    Kapacitet(m_a, 5);
    CPlanKreiranja plan;
    CBaseManager mgr(m_crtez.get());
    EXPECT_EQ(4, plan.MestaZaPozicije(mgr, m_a, -1, false, 10));
    EXPECT_EQ(2, plan.MestaZaPozicije(mgr, m_a, -1, false, 2));
    EXPECT_EQ(0, plan.MestaZaPozicije(mgr, m_a, -1, false, 0));
    plan.DodajPoziciju(m_a, std::make_unique<CPozicijaSipke>());
    EXPECT_EQ(3, plan.MestaZaPozicije(mgr, m_a, -1, false, 10));
    EXPECT_EQ(0, plan.MestaZaPozicije(mgr, CId(), -1, false, 10));
    const int k = plan.DodajOplatu(std::make_unique<COplata>());
    EXPECT_EQ(COplata::m_cnMaxPozMrezaPoOplati, plan.MestaZaPozicije(mgr, CId(), k, true, 100000));
    EXPECT_EQ(COplata::m_cnMaxPozPoOplati, plan.MestaZaPozicije(mgr, CId(), k, false, 100000));
    plan.DodajPozicijuNoveOplate(k, std::make_unique<CPozicijaSipke>());
    EXPECT_EQ(COplata::m_cnMaxPozPoOplati - 1, plan.MestaZaPozicije(mgr, CId(), k, false, 100000));
    EXPECT_EQ(0, plan.MestaZaPozicije(mgr, CId(), k + 1, false, 10));
}

// Mesh positions with their meshes: numbered among the formwork's mesh positions, wishes kept
// when free, bar positions of the same plan aside; past the mesh list's room the plan is refused.
TEST_F(PlanKreiranjaTest, MeshPositionsAreNumberedAmongTheMeshPositionsAndTakeTheirMeshes)
{
    {
        CBaseManager mgr(m_crtez.get());
        TOtvoreno<COplata> o(mgr, m_a, true);
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(1));
        for (int broj : {1, 3})
        {
            auto* p = new CPozicijaMreze;
            ASSERT_TRUE(p->SetRedniBroj(broj));
            ASSERT_FALSE(lista->DodajNovi(p, mgr).IsNull());
        }
    }
    Pozicija(m_a, 2);
    CPlanKreiranja plan;
    const int prva = plan.DodajPozicijuMreze(m_a, std::make_unique<CPozicijaMreze>(), 2);
    plan.DodajPozicijuMreze(m_a, std::make_unique<CPozicijaMreze>(), 3);
    const int sipke = plan.DodajPoziciju(m_a, std::make_unique<CPozicijaSipke>(), 2);
    plan.DodajPozicijuMreze(m_a, std::make_unique<CPozicijaMreze>(), 2);
    const int nova = plan.DodajOplatu(std::make_unique<COplata>());
    const int uNovoj = plan.DodajPozicijuMrezeNoveOplate(nova, std::make_unique<CPozicijaMreze>(), 600);
    const int mreza = plan.DodajEntitet(prva, 0, std::make_unique<CMreza>());
    plan.DodajEntitet(uNovoj, 0, std::make_unique<CMreza>());
    EXPECT_NE(nullptr, plan.PozicijaMreze(prva));
    EXPECT_EQ(nullptr, plan.Pozicija(prva));
    EXPECT_EQ(nullptr, plan.PozicijaMreze(sipke));
    CBaseManager mgr(m_crtez.get());
    EXPECT_TRUE(plan.ImaMestaZaPoziciju(mgr, m_a, true));
    EXPECT_TRUE(plan.ImaMestaZaPozicijuNoveOplate(nova, true));

    const CPlanKreiranja::SRezultat r = plan.Primeni(mgr);
    ASSERT_TRUE(r);
    ASSERT_EQ(5u, r.pozicije.size());
    EXPECT_EQ((std::vector<int>{1, 3, 2, 4, 5}), Brojevi(m_a, true));
    EXPECT_EQ((std::vector<int>{2, 1}), Brojevi(m_a));
    EXPECT_EQ((std::vector<int>{1}), Brojevi(r.oplate[0], true));
    TOtvoreno<S4Entity> m(mgr, r.entiteti[mreza]);
    ASSERT_TRUE(m);
    EXPECT_EQ(r.pozicije[prva], m->GetParent());

    // A mesh list with room for one more: two are refused whole.
    {
        TOtvoreno<COplata> o(mgr, m_b, true);
        std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->PostaviKapacitet(1);
    }
    CPlanKreiranja puna;
    EXPECT_TRUE(puna.ImaMestaZaPoziciju(mgr, m_b, true));
    puna.DodajPozicijuMreze(m_b, std::make_unique<CPozicijaMreze>());
    EXPECT_FALSE(puna.ImaMestaZaPoziciju(mgr, m_b, true));
    EXPECT_TRUE(puna.ImaMestaZaPoziciju(mgr, m_b));
    puna.DodajPozicijuMreze(m_b, std::make_unique<CPozicijaMreze>());
    EXPECT_EQ(CPlanKreiranja::egNemaMesta, puna.Primeni(mgr).greska);
    EXPECT_TRUE(Brojevi(m_b, true).empty());
}

// A planned entity moved to another planned position joins the end of its list; a dropped
// position takes its entities with it and frees its place in the numbering; the formwork's
// free mesh numbers.
TEST_F(PlanKreiranjaTest, MovedEntitiesAndDroppedPositions)
{
    {
        CBaseManager mgr(m_crtez.get());
        TOtvoreno<COplata> o(mgr, m_a, true);
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(1));
        for (int broj : {1, 3})
        {
            auto* p = new CPozicijaMreze;
            ASSERT_TRUE(p->SetRedniBroj(broj));
            ASSERT_FALSE(lista->DodajNovi(p, mgr).IsNull());
        }
        CArray<int, int> slobodni;
        EXPECT_TRUE(o->GetPrvihNSlobodnihRednihBrojevaPozMreza(3, slobodni));
        EXPECT_EQ((std::vector<int>{2, 4, 5}), std::vector<int>(slobodni.GetData(), slobodni.GetData() + 3));
        EXPECT_TRUE(o->GetPrvihNSlobodnihRednihBrojevaPozMreza(498, slobodni));
        EXPECT_EQ(500, slobodni[497]);
        EXPECT_FALSE(o->GetPrvihNSlobodnihRednihBrojevaPozMreza(499, slobodni));
        EXPECT_EQ(0, slobodni.GetSize());
    }
    CPlanKreiranja plan;
    const int p0 = plan.DodajPozicijuMreze(m_a, std::make_unique<CPozicijaMreze>());
    const int p1 = plan.DodajPozicijuMreze(m_a, std::make_unique<CPozicijaMreze>());
    const int p2 = plan.DodajPozicijuMreze(m_a, std::make_unique<CPozicijaMreze>());
    const int a = plan.DodajEntitet(p0, 0, std::make_unique<CMreza>());
    const int b = plan.DodajEntitet(p1, 0, std::make_unique<CMreza>());
    const int c = plan.DodajEntitet(p1, 0, std::make_unique<CMreza>());
    // a joins p1 behind b and c, c moves on to p2; p0, left empty, is dropped.
    const int a2 = plan.PremestiEntitet(a, p1, 0);
    EXPECT_EQ(3, a2);
    EXPECT_EQ(nullptr, plan.Entitet(a));
    const int c2 = plan.PremestiEntitet(c, p2, 0);
    EXPECT_EQ(-1, plan.PremestiEntitet(a, p2, 0)) << "an empty index";
    EXPECT_EQ(-1, plan.PremestiEntitet(a2, 7, 0)) << "no such position";
    plan.IzostaviPoziciju(p0);
    EXPECT_EQ(-1, plan.PremestiEntitet(c2, p0, 0)) << "a dropped position";
    EXPECT_EQ(nullptr, plan.PozicijaMreze(p0));

    CBaseManager mgr(m_crtez.get());
    const CPlanKreiranja::SRezultat r = plan.Primeni(mgr);
    ASSERT_TRUE(r);
    ASSERT_EQ(3u, r.pozicije.size());
    EXPECT_TRUE(r.pozicije[p0].IsNull());
    EXPECT_TRUE(r.entiteti[a].IsNull());
    EXPECT_TRUE(r.entiteti[c].IsNull());
    // Two positions numbered from the first free ones, the dropped one taking none.
    EXPECT_EQ((std::vector<int>{1, 3, 2, 4}), Brojevi(m_a, true));
    TOtvoreno<CPozicijaMreze> q1(mgr, r.pozicije[p1]), q2(mgr, r.pozicije[p2]);
    ASSERT_TRUE(q1 && q2);
    const std::vector<CId> ocekivane1{r.entiteti[b], r.entiteti[a2]};
    std::unique_ptr<AEntityIdArray> l1(q1->EntityArrayR(0)), l2(q2->EntityArrayR(0));
    ASSERT_EQ(2, l1->BrojElemenata());
    EXPECT_EQ(ocekivane1[0], l1->DajId(0));
    EXPECT_EQ(ocekivane1[1], l1->DajId(1));
    ASSERT_EQ(1, l2->BrojElemenata());
    EXPECT_EQ(r.entiteti[c2], l2->DajId(0));
}
} // namespace
} // namespace PlanKreiranjaTests
