// A drawing with its document for the tests of drawn entities: entities added to model space,
// the drawing saved, opened again and saved once more.
#pragma once

#include "testkit/TestKlase.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "host/AcGiWorldDraw.h"

#include <memory>
#include <vector>
#include "testkit/TempFolderTest.h"

// The first entity of the class in model space of the transaction's drawing, open for reading.
// Ids kept from another drawing open their objects there: a drawing read back is walked.
template <class T> T* PrviUModelu(CBaseManager& mgr)
{
    for (CEntityIterator it(mgr.database(), ACDB_MODEL_SPACE); !it.is_done(); it.next())
    {
        S4Entity* e = mgr.getentR(it.getId());
        if (auto* t = dynamic_cast<T*>(e)) return t;
        mgr.closeent(e);
    }
    return nullptr;
}

// The primitives of one kind, in drawing order.
inline std::vector<AcGiWorldGeometry::Primitive> Vrste(const std::vector<AcGiWorldGeometry::Primitive>& svi,
                                                       AcGiWorldGeometry::Primitive::Kind vrsta)
{
    std::vector<AcGiWorldGeometry::Primitive> izabrani;
    for (const AcGiWorldGeometry::Primitive& p : svi)
        if (p.kind == vrsta) izabrani.push_back(p);
    return izabrani;
}

class CCrtezTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        ASSERT_TRUE(CDokument::InitDocument(&m_db));
    }

    CId Oplata()
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getR(mgr);
        return d ? d->GetTekucaOplata() : CId();
    }

    // Into model space, with no parent.
    CId Dodaj(S4Entity* e)
    {
        CBaseManager mgr(&m_db);
        CId id;
        EXPECT_TRUE(mgr.addent(id, e));
        return id;
    }

    // Saves the drawing, opens it into novi and saves that: the two texts are the same.
    void SnimiIOtvori(AcDbDatabase& novi)
    {
        ASSERT_EQ(Acad::eOk, m_db.dxfOut(WidePath("a.dxf")));
        ASSERT_EQ(Acad::eOk, novi.dxfIn(WidePath("a.dxf")));
        ASSERT_EQ(Acad::eOk, novi.dxfOut(WidePath("b.dxf")));
        EXPECT_EQ(ReadFile(Path("a.dxf")), ReadFile(Path("b.dxf")));
    }

    template <class T> T* Prvi(CBaseManager& mgr) { return PrviUModelu<T>(mgr); }

    // A new bar position of the grade and shaping item in the current formwork.
    CId NovaPozicija(int redniBroj, const wchar_t* celik, const wchar_t* oblArm)
    {
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(Oplata()));
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(redniBroj);
        p->SetStrCelik(celik);
        p->SetStrOblArm(oblArm);
        CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return id;
    }

    // What the entity draws.
    std::vector<AcGiWorldGeometry::Primitive> Primitivi(const CId& id)
    {
        CBaseManager mgr(&m_db);
        S4Entity* e = mgr.getentR(id);
        AcGiWorldDraw wd;
        if (e) e->worldDraw(&wd);
        mgr.closeent(e);
        return wd.geometry().primitives();
    }

    AcDbDatabase m_db;
};
