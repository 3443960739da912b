// The wizard data kinds: each answers its kind; the module's factories make every kind; a drawing
// keeps one stored input of each kind and rebuilds it through its factory; the store walk shares
// equal input of one kind.
#include "elementwizards/framework/ParametarskiWizard.h"
#include "elementwizards/framework/tests/SlikaKontGrede.h"
#include "testkit/TempFolderTest.h"
#include "testkit/TestKlase.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Wizard.h"
#include "entitystore/creation/Otvoreno.h"
#include "host/DbDatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace PodaciWizardaTests
{
namespace
{
// The eight kinds, each as its class makes it.
std::vector<std::unique_ptr<AWizardData>> SviRedom()
{
    std::vector<std::unique_ptr<AWizardData>> svi;
    svi.emplace_back(CRegisterWizardFactory::Napravi(ewiTemeljnaStopa));
    svi.emplace_back(CRegisterWizardFactory::Napravi(ewiTemeljnaTraka));
    svi.emplace_back(CRegisterWizardFactory::Napravi(ewiJednokrakoStepeniste));
    svi.emplace_back(CRegisterWizardFactory::Napravi(ewiPotporniZid));
    svi.push_back(KontGredaSaJednimPoljem());
    svi.emplace_back(CRegisterWizardFactory::Napravi(ewiArmBetZid));
    svi.emplace_back(new CParametarskiWizard);
    // The column's data, made by its factory as the wall's.
    svi.emplace_back(CRegisterWizardFactory::Napravi(ewiStub));
    return svi;
}

CParametarskiWizard Parametarski(double koordinata)
{
    CParametarskiWizard w;
    COsa osa;
    osa.m_dKoordinata = koordinata;
    osa.m_strNaziv = L"A";
    w.m_arrOse[1].Add(osa);
    return w;
}

class PodaciWizardaTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        ASSERT_TRUE(RegistrujKlase());
        ASSERT_TRUE(CDokument::InitDocument(&m_db));
    }

    static std::vector<CId> Wizardi(CBaseManager& mgr)
    {
        std::vector<CId> ids;
        CDokument* d = CDokument::getR(mgr);
        EXPECT_TRUE(d);
        if (!d) return ids;
        std::unique_ptr<AObjectIdArray> lista(d->ObjectArrayR(1));
        for (int i = 0; lista && i < lista->BrojElemenata(); ++i)
            ids.push_back(lista->DajId(i));
        mgr.closeobj(d);
        return ids;
    }

    // Adds a CWizard with the data at the end of the list, past the walk.
    static CId Dodaj(CBaseManager& mgr, const AWizardData& data)
    {
        CDokument* d = CDokument::getW(mgr);
        auto* w = new CWizard;
        EXPECT_TRUE(w->SetData(data));
        const CId id = std::unique_ptr<AObjectIdArray>(d->ObjectArrayW(1))->DodajNovi(w, mgr);
        mgr.closeobj(d);
        return id;
    }

    AcDbDatabase m_db;
};
} // namespace

TEST_F(PodaciWizardaTest, EachKindAnswersItsNumberAndItsFactoryMakesIt)
{
    const std::vector<std::unique_ptr<AWizardData>> svi = SviRedom();
    for (int id = 0; id < 8; ++id)
    {
        SCOPED_TRACE(id);
        EXPECT_EQ(id, (int)svi[id]->GetWizardID());
        std::unique_ptr<AWizardData> napravljen(CRegisterWizardFactory::Napravi((EWizardID)id));
        ASSERT_TRUE(napravljen);
        const AWizardData& ocekivan = *svi[id];
        const AWizardData& dobijen = *napravljen;
        EXPECT_EQ(typeid(ocekivan), typeid(dobijen));
        // A beam holds one span at least: a new one without spans is not written.
        if (id != ewiKontGreda)
        {
            EXPECT_TRUE(*napravljen == *svi[id]);
        }
    }
    EXPECT_EQ(nullptr, CRegisterWizardFactory::Napravi(ewiNepoznat));
    EXPECT_EQ(nullptr, CRegisterWizardFactory::Napravi((EWizardID)8));
}

// One stored input of each kind, saved and opened again twice: each comes back as its own class
// through its factory, and the second save writes the same text.
TEST_F(PodaciWizardaTest, ADrawingKeepsOneInputOfEachKindAndRebuildsIt)
{
    {
        CBaseManager mgr(&m_db);
        std::vector<std::unique_ptr<AWizardData>> svi = SviRedom();
        svi[ewiParametarskiWizard].reset(new CParametarskiWizard(Parametarski(4.5)));
        for (const auto& w : svi)
            ASSERT_FALSE(CWizard::NadjiIliDodaj(mgr, *w).IsNull());
    }
    AcDbDatabase prvi(false), drugi(false);
    ASSERT_EQ(Acad::eOk, m_db.dxfOut(WidePath("prvi.dxf")));
    ASSERT_EQ(Acad::eOk, prvi.dxfIn(WidePath("prvi.dxf")));
    ASSERT_EQ(Acad::eOk, prvi.dxfOut(WidePath("drugi.dxf")));
    EXPECT_EQ(ReadFile(Path("prvi.dxf")), ReadFile(Path("drugi.dxf")));

    CBaseManager mgr(&prvi);
    const std::vector<CId> ids = Wizardi(mgr);
    ASSERT_EQ(8u, ids.size());
    const std::vector<std::unique_ptr<AWizardData>> svi = SviRedom();
    for (int id = 0; id < 8; ++id)
    {
        SCOPED_TRACE(id);
        TOtvoreno<const CWizard> w(mgr, ids[id]);
        ASSERT_TRUE(w);
        ASSERT_TRUE(w->HasData());
        EXPECT_EQ(id, (int)w->GetData().GetWizardID());
        const AWizardData& ocekivan = *svi[id];
        const AWizardData& dobijen = w->GetData();
        EXPECT_EQ(typeid(ocekivan), typeid(dobijen));
    }
    TOtvoreno<const CWizard> parametarski(mgr, ids[ewiParametarskiWizard]);
    const auto& p = dynamic_cast<const CParametarskiWizard&>(parametarski->GetData());
    ASSERT_EQ(1, p.m_arrOse[1].GetSize());
    EXPECT_EQ(4.5, p.m_arrOse[1][0].m_dKoordinata);
}

TEST_F(PodaciWizardaTest, TheStoreWalkSharesEqualInputOfOneKindOnly)
{
    CBaseManager mgr(&m_db);
    // Same data twice: one; one value changed: two.
    const CId prvi = CWizard::NadjiIliDodaj(mgr, Parametarski(1.0));
    EXPECT_EQ(prvi, CWizard::NadjiIliDodaj(mgr, Parametarski(1.0)));
    const CId drugi = CWizard::NadjiIliDodaj(mgr, Parametarski(2.0));
    EXPECT_NE(prvi, drugi);
    EXPECT_EQ((std::vector<CId>{prvi, drugi}), Wizardi(mgr));

    // The pad and the strip footing: each kind has its own.
    const std::unique_ptr<AWizardData> praznaStopa(CRegisterWizardFactory::Napravi(ewiTemeljnaStopa));
    const CId stopa = CWizard::NadjiIliDodaj(mgr, *praznaStopa);
    const std::unique_ptr<AWizardData> praznaTraka(CRegisterWizardFactory::Napravi(ewiTemeljnaTraka));
    const CId traka = CWizard::NadjiIliDodaj(mgr, *praznaTraka);
    EXPECT_FALSE(traka.IsNull());
    EXPECT_NE(stopa, traka);
    EXPECT_EQ(traka, CWizard::NadjiIliDodaj(mgr, *praznaTraka));

    // Two equal ones: the first in list order.
    const CId treci = Dodaj(mgr, Parametarski(3.0));
    Dodaj(mgr, Parametarski(3.0));
    EXPECT_EQ(treci, CWizard::NadjiIliDodaj(mgr, Parametarski(3.0)));
    EXPECT_EQ(6u, Wizardi(mgr).size());

    // What the walk opened is closed: each stored input opens for writing.
    for (const CId& id : Wizardi(mgr))
    {
        TOtvoreno<CWizard> w(mgr, id, true);
        EXPECT_TRUE(w);
    }
}
} // namespace PodaciWizardaTests
