// The scoped typed open: every way an open can fail, for objects and entities, and whatever it
// opened closed again as the holder ends.
#include "entitystore/creation/Otvoreno.h"
#include "testkit/TestKlase.h"

#include <gtest/gtest.h>

#include <utility>

namespace OtvorenoTests
{
namespace
{
enum EPriprema
{
    epNista,   // the drawing as made
    epObrisan, // the object and the first entity erased
    epPisac,   // another manager holds them for writing
    epCitalac, // another manager holds them for reading
};

// Opens the id as T; true when the holder has it, open in the asked mode.
template <class T> bool Otvori(CBaseManager& mgr, const CId& id, bool pisanje)
{
    TOtvoreno<T> o(mgr, id, pisanje);
    if (!o)
    {
        EXPECT_EQ(nullptr, o.get());
        return false;
    }
    return o->isReadEnabled() && o->isWriteEnabled() == pisanje && &*o == o.get();
}

struct SSlucaj
{
    const char* naziv;
    EPriprema priprema;
    CId SCrtez::*id; // null: the null id
    bool (*otvori)(CBaseManager&, const CId&, bool);
    bool pisanje;
    bool otvoren;
};

// Whether anything of the drawing is open.
bool IstaOtvorena(const SCrtez& c)
{
    for (const CId& id : {c.kontejner, c.objekat, c.prvi, c.drugi})
        if (AcDbObject* o = id.GetObjectId().object(); o && o->isReadEnabled()) return true;
    return false;
}

TEST(OtvorenoTest, FailsWhereTheOpenOrTheClassFailsAndClosesWhatItOpened)
{
    const SSlucaj slucajevi[] = {
        {"object for reading", epNista, &SCrtez::objekat, Otvori<CTestObjekat>, false, true},
        {"object for writing", epNista, &SCrtez::objekat, Otvori<CTestObjekat>, true, true},
        {"object as its base", epNista, &SCrtez::objekat, Otvori<S4Object>, false, true},
        {"object as const", epNista, &SCrtez::objekat, Otvori<const CTestObjekat>, false, true},
        {"entity as const", epNista, &SCrtez::prvi, Otvori<const CTestEntitet>, false, true},
        {"const, of another class", epNista, &SCrtez::objekat, Otvori<const CTestKontejner>, false, false},
        {"entity for reading", epNista, &SCrtez::prvi, Otvori<CTestEntitet>, false, true},
        {"entity for writing", epNista, &SCrtez::prvi, Otvori<CTestEntitet>, true, true},
        {"null id, object", epNista, nullptr, Otvori<CTestObjekat>, false, false},
        {"null id, entity", epNista, nullptr, Otvori<CTestEntitet>, true, false},
        {"erased object", epObrisan, &SCrtez::objekat, Otvori<CTestObjekat>, false, false},
        {"erased entity", epObrisan, &SCrtez::prvi, Otvori<CTestEntitet>, true, false},
        {"object of another class", epNista, &SCrtez::objekat, Otvori<CTestKontejner>, false, false},
        {"object of another class, writing", epNista, &SCrtez::kontejner, Otvori<CTestObjekat>, true, false},
        {"entity asked as an object", epNista, &SCrtez::prvi, Otvori<CTestObjekat>, false, false},
        {"object asked as an entity", epNista, &SCrtez::objekat, Otvori<CTestEntitet>, false, false},
        {"a writer holds the object", epPisac, &SCrtez::objekat, Otvori<CTestObjekat>, false, false},
        {"a writer holds the entity", epPisac, &SCrtez::prvi, Otvori<CTestEntitet>, true, false},
        {"a reader holds the object, writing", epCitalac, &SCrtez::objekat, Otvori<CTestObjekat>, true,
         false},
        {"a reader holds the object, reading", epCitalac, &SCrtez::objekat, Otvori<CTestObjekat>, false,
         true},
        {"a reader holds the entity, writing", epCitalac, &SCrtez::prvi, Otvori<CTestEntitet>, true, false},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.naziv);
        SCrtez c;
        const CId id = s.id ? c.*s.id : CId();
        if (s.priprema == epObrisan)
        {
            CBaseManager mgr(&c.db);
            ASSERT_TRUE(mgr.removeent(c.prvi));
            ASSERT_TRUE(mgr.removeobj(c.objekat));
        }
        ASSERT_FALSE(IstaOtvorena(c));
        {
            CBaseManager drugi(&c.db);
            if (s.priprema == epPisac || s.priprema == epCitalac)
            {
                const bool pisac = s.priprema == epPisac;
                ASSERT_TRUE(pisac ? (void*)drugi.getobjW(c.objekat) : (void*)drugi.getobjR(c.objekat));
                ASSERT_TRUE(pisac ? (void*)drugi.getentW(c.prvi) : (void*)drugi.getentR(c.prvi));
            }
            CBaseManager mgr(&c.db);
            EXPECT_EQ(s.otvoren, s.otvori(mgr, id, s.pisanje));
            // The holder is gone and the manager still lives: only the other manager's opens are left.
            if (s.priprema == epNista || s.priprema == epObrisan)
                EXPECT_FALSE(IstaOtvorena(c));
            else
            {
                EXPECT_TRUE(c.objekat.GetObjectId().object()->isReadEnabled());
                EXPECT_TRUE(c.prvi.GetObjectId().object()->isReadEnabled());
                EXPECT_FALSE(c.kontejner.GetObjectId().object()->isReadEnabled());
                EXPECT_FALSE(c.drugi.GetObjectId().object()->isReadEnabled());
            }
        }
        EXPECT_FALSE(IstaOtvorena(c));
    }
}

TEST(OtvorenoTest, MovesCloseOnceAndZatvoriClosesEarly)
{
    SCrtez c;
    CBaseManager mgr(&c.db);
    AcDbObject* objekat = c.objekat.GetObjectId().object();
    {
        TOtvoreno<CTestObjekat> a(mgr, c.objekat, true);
        ASSERT_TRUE(a);
        a->m_nBroj = 11;
        TOtvoreno<CTestObjekat> b(std::move(a));
        EXPECT_FALSE(a);
        ASSERT_TRUE(b);
        TOtvoreno<CTestObjekat> d;
        EXPECT_FALSE(d);
        d = std::move(b);
        EXPECT_FALSE(b);
        EXPECT_TRUE(objekat->isWriteEnabled());
        // Taking another open closes the one held first.
        d = TOtvoreno<CTestObjekat>(mgr, c.kontejner);
        EXPECT_FALSE(d);
        EXPECT_FALSE(objekat->isReadEnabled());
        d = TOtvoreno<CTestObjekat>(mgr, c.objekat);
        ASSERT_TRUE(d);
        EXPECT_EQ(11, d->m_nBroj);
        d.Zatvori();
        EXPECT_FALSE(d);
        EXPECT_FALSE(objekat->isReadEnabled());
        d.Zatvori();
    }
    EXPECT_FALSE(IstaOtvorena(c));
    // Closed by the holder, the object is free for a writer of another manager.
    CBaseManager drugi(&c.db);
    TOtvoreno<CTestObjekat> pisac(drugi, c.objekat, true);
    EXPECT_TRUE(pisac);
}
} // namespace
} // namespace OtvorenoTests
