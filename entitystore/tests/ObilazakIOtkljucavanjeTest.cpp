#include "testkit/TestKlase.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIterator.h"
#include "host/AcDbLine.h"
#include "host/DbSymbolTable.h"

#include <gtest/gtest.h>

namespace
{
AcDbObjectId DodajSloj(AcDbDatabase& db, const wchar_t* ime, bool zakljucan)
{
    AcDbLayerTable* slojevi = nullptr;
    db.getLayerTable(slojevi, AcDb::kForWrite);
    auto* sloj = new AcDbLayerTableRecord;
    sloj->setName(ime);
    sloj->setIsLocked(zakljucan);
    AcDbObjectId id;
    slojevi->add(id, sloj);
    sloj->close();
    slojevi->close();
    return id;
}

bool Zakljucan(const AcDbObjectId& idSloja)
{
    AcDbLayerTableRecord* sloj = nullptr;
    EXPECT_EQ(Acad::eOk, acdbOpenObject(sloj, idSloja, AcDb::kForRead));
    const bool z = sloj->isLocked();
    sloj->close();
    return z;
}

void Postavi(const CId& id, AcDbObjectId idSloja)
{
    AcDbEntity* e = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(e, id.GetObjectId(), AcDb::kForWrite));
    if (idSloja.isNull())
        e->erase();
    else
        e->setLayer(idSloja);
    e->close();
}
} // namespace

TEST(ObilazakTest, SeekFindsAnEntityOfTheBlockAndEndsOnAnyOther)
{
    ASSERT_TRUE(RegistrujKlase());
    SCrtez c;
    AcDbBlockTable* blokovi = nullptr;
    ASSERT_EQ(Acad::eOk, c.db.getBlockTable(blokovi, AcDb::kForRead));
    AcDbBlockTableRecord* papir = nullptr;
    ASSERT_EQ(Acad::eOk, blokovi->getAt(ACDB_PAPER_SPACE, papir, AcDb::kForWrite));
    blokovi->close();
    AcDbObjectId naPapiru;
    papir->appendAcDbEntity(naPapiru, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    papir->close();

    CEntityIterator it(&c.db, ACDB_MODEL_SPACE);
    it.seek(c.drugi);
    EXPECT_EQ(c.drugi, it.getId());
    it.seek(c.prvi);
    EXPECT_EQ(c.prvi, it.getId());
    it.next();
    EXPECT_EQ(c.drugi, it.getId());
    for (const CId& drugde : {CId(naPapiru), CId()})
    {
        CEntityIterator i(&c.db, ACDB_MODEL_SPACE);
        i.seek(drugde);
        EXPECT_TRUE(i.is_done());
    }
    Postavi(c.drugi, AcDbObjectId()); // erased after the walk began
    it.seek(c.drugi);
    EXPECT_TRUE(it.is_done());
}

TEST(ObilazakTest, DefaultDbIsTheInnermostSwitchs)
{
    AcDbDatabase a, b;
    CDefaultBaseAutoSwitch sa(&a);
    {
        CDefaultBaseAutoSwitch sb(&b);
        EXPECT_EQ(&b, CDefaultBaseAutoSwitch::DefaultDb());
    }
    EXPECT_EQ(&a, CDefaultBaseAutoSwitch::DefaultDb());
}

TEST(OtkljucavanjeTest, TheEntitysOwnLayerIsUnlockedAndTheCurrentOneLeft)
{
    ASSERT_TRUE(RegistrujKlase());
    SCrtez c;
    const AcDbObjectId svoj = DodajSloj(c.db, L"Svoj", true);
    const AcDbObjectId tekuci = DodajSloj(c.db, L"Tekuci", true);
    Postavi(c.prvi, svoj);
    c.db.setClayer(tekuci);

    AcDbEntity* e = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(e, c.prvi.GetObjectId(), AcDb::kForRead));
    EXPECT_TRUE(unlock_entity_layer(e));
    EXPECT_FALSE(unlock_entity_layer(e)); // already unlocked
    e->close();
    EXPECT_FALSE(Zakljucan(svoj));
    EXPECT_TRUE(Zakljucan(tekuci));

    AcDbLine bezCrteza(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    EXPECT_FALSE(unlock_entity_layer(&bezCrteza)); // no layer of any drawing
    EXPECT_FALSE(unlock_entity_layer(nullptr));
}
