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
#include "entitystore/Sipka.h"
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

    // The numbers of the formwork's positions in list order.
    std::vector<int> Brojevi(const CId& oplata)
    {
        CBaseManager mgr(m_crtez.get());
        TOtvoreno<COplata> o(mgr, oplata);
        std::vector<int> brojevi;
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(0));
        for (int i = 0; i < lista->BrojElemenata(); ++i)
            if (TOtvoreno<APozicijaSipke> p(mgr, lista->DajId(i)); p) brojevi.push_back(p->GetRedniBroj());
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
} // namespace
} // namespace PlanKreiranjaTests
