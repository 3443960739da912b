#include "CrtezTest.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/TestKlase.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/OblastZaPravljenjeBamTecProstiraka.h"
#include "entitystore/Oplata.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "testkit/TempFolderTest.h"
#include "host/AcGiWorldDraw.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <memory>

namespace OblastZaPravljenjeBamTecProstirakaTests
{
namespace
{
class OblastZaBamTecTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        ASSERT_TRUE(CDokument::InitDocument(&m_db));
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getR(mgr);
        m_oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        CPoliLinija2d kontura;
        Poli({CTacka(0, 0, 0), CTacka(6, 0, 0), CTacka(6, 5, 0), CTacka(0, 5, 0), CTacka(0, 0, 0)})
            .GetProjektovanuPoli2d(kontura, CToler::gDefltTol);
        int greska = 0;
        CTransform podizanje;
        podizanje.Transliraj(CVektor(0, 0, 2));
        auto* oblast = new COblastZaPravljenjeBamTecProstiraka;
        oblast->SetOblast(CPovrsina3d(CPovrsina2d(kontura, greska), podizanje));
        oblast->SetKomentar(L"ploca");
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        m_oblast = std::unique_ptr<AEntityIdArray>(o->EntityArrayW(0))->DodajNovi(oblast, mgr);
        mgr.closeobj(o);
    }

    AcDbDatabase m_db;
    CId m_oplata, m_oblast;
};

TEST_F(OblastZaBamTecTest, KindsAndNoStyleClass)
{
    COblastZaPravljenjeBamTecProstiraka o;
    EXPECT_EQ(12, o.TipEntiteta());
    EXPECT_EQ(tiOblastZaBamTec, o.TipInstance());
    EXPECT_EQ(S4Entity::ekInstanca, o.KarakterEntiteta());
    EKlasaStilaKotiranja klasa = EKlasaStilaKotiranja::Mreza;
    EXPECT_FALSE(o.KlasaStilaKotiranja(&klasa));
    const AcRxClass* cls = acrxFindClassByDxfName(L"S6OBLASTZABAMTEC");
    ASSERT_TRUE(cls);
    EXPECT_EQ(std::wstring(L"COblastZaPravljenjeBamTecProstiraka"), cls->name());
}

// Saved and opened, the area keeps its placed outline, which it draws.
TEST_F(OblastZaBamTecTest, SavingAndOpeningKeepsTheArea)
{
    ASSERT_EQ(Acad::eOk, m_db.dxfOut(WidePath("a.dxf")));
    AcDbDatabase db(false);
    ASSERT_EQ(Acad::eOk, db.dxfIn(WidePath("a.dxf")));
    ASSERT_EQ(Acad::eOk, db.dxfOut(WidePath("b.dxf")));
    EXPECT_EQ(ReadFile(Path("a.dxf")), ReadFile(Path("b.dxf")));

    CBaseManager mgr(&db);
    auto* o = PrviUModelu<COblastZaPravljenjeBamTecProstiraka>(mgr);
    ASSERT_TRUE(o);
    auto* oplata = dynamic_cast<COplata*>(mgr.getobjR(o->GetParent()));
    ASSERT_TRUE(oplata);
    EXPECT_EQ(&db, oplata->database());
    EXPECT_EQ(o->objectId(),
              std::unique_ptr<AEntityIdArray>(oplata->EntityArrayR(0))->DajId(0).GetObjectId());
    mgr.closeobj(oplata);
    EXPECT_EQ(L"ploca", o->GetKomentar());
    EXPECT_NEAR(30.0, o->GetOblast().GetPovrsina2d().Povrsina(CToler::gDefltTol), 1e-9);
    AcGiWorldDraw wd;
    o->worldDraw(&wd);
    mgr.closeent(o);
    ASSERT_FALSE(wd.geometry().primitives().empty());
    for (const auto& p : wd.geometry().primitives())
        for (const AcGePoint3d& t : p.points)
            EXPECT_NEAR(2.0, t.z, 1e-9);
}
} // namespace

} // namespace OblastZaPravljenjeBamTecProstirakaTests
