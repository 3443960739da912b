#include "CrtezTest.h"
#include "ProksiZapis.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/Oplata.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/PozicijaSipke.h"
#include "testkit/TempFolderTest.h"
#include "host/AcGiWorldDraw.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace PoprecniPresekTests
{
namespace
{
// A drawing with one bar position B500B Ø12 holding one cross section of three points, labelled
// one by one.
class PoprecniPresekTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        ASSERT_TRUE(CDokument::InitDocument(&m_db));
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getR(mgr);
        auto* o = static_cast<COplata*>(mgr.getobjW(d->GetTekucaOplata()));
        mgr.closeobj(d);
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(4);
        p->SetStrCelik(L"B500B");
        p->SetStrOblArm(L"12");
        m_pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        auto* presek = new CPoprecniPresek;
        presek->DodajPresek(CTacka(1, 2, 0));
        presek->DodajPresek(CTacka(3, 2, 0));
        presek->DodajPresek(CTacka(5, 2.5, 0));
        presek->SetNormala(CVektor(0, 0, 1));
        presek->SetStilKotiranja(L"Presek A");
        presek->SetSopstvenaBoja(3);
        presek->SetKomentar(L"presek");
        presek->SetTipKotiranja(tkppPojedinacno);
        for (double x : {1.5, 3.5, 5.5})
            presek->DodajKotu(CTacka(x, 4, 0));
        auto* poz = static_cast<APozicijaSipke*>(mgr.getobjW(m_pozicija));
        m_presek = std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(2))->DodajNovi(presek, mgr);
        mgr.closeobj(poz);
    }

    AcDbDatabase m_db;
    CId m_pozicija, m_presek;
};

TEST_F(PoprecniPresekTest, KindsAndDxfName)
{
    CPoprecniPresek p;
    EXPECT_EQ(3, p.TipEntiteta());
    EXPECT_EQ(tiPoprecniPresek, p.TipInstance());
    EXPECT_EQ(S4Entity::ekInstanca, p.KarakterEntiteta());
    EKlasaStilaKotiranja klasa = EKlasaStilaKotiranja::Sipka;
    EXPECT_TRUE(p.KlasaStilaKotiranja(&klasa));
    EXPECT_EQ(EKlasaStilaKotiranja::PoprecniPresek, klasa);
    const AcRxClass* cls = acrxFindClassByDxfName(L"S4POPRECNIPRESEK");
    ASSERT_TRUE(cls);
    EXPECT_EQ(std::wstring(L"CPoprecniPresek"), cls->name());
}

TEST_F(PoprecniPresekTest, SavingAndOpeningKeepsTheSectionWhole)
{
    ASSERT_EQ(Acad::eOk, m_db.dxfOut(WidePath("a.dxf")));
    AcDbDatabase db(false);
    ASSERT_EQ(Acad::eOk, db.dxfIn(WidePath("a.dxf")));
    ASSERT_EQ(Acad::eOk, db.dxfOut(WidePath("b.dxf")));
    EXPECT_EQ(ReadFile(Path("a.dxf")), ReadFile(Path("b.dxf")));

    CBaseManager mgr(&db);
    auto* s = PrviUModelu<CPoprecniPresek>(mgr);
    ASSERT_TRUE(s);
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(s->GetParent()));
    ASSERT_TRUE(p);
    EXPECT_EQ(&db, p->database());
    EXPECT_EQ(4, p->GetRedniBroj());
    std::unique_ptr<AEntityIdArray> lista(p->EntityArrayR(2));
    ASSERT_EQ(1, lista->BrojElemenata());
    EXPECT_EQ(s->objectId(), lista->DajId(0).GetObjectId());
    ASSERT_EQ(3, s->BrojPreseka());
    EXPECT_EQ(CTacka(5, 2.5, 0), s->GetPresek(2));
    EXPECT_EQ(CVektor(0, 0, 1), s->GetNormala());
    EXPECT_EQ(L"Presek A", s->GetStilKotiranja());
    EXPECT_EQ(3, s->GetSopstvenaBoja());
    EXPECT_EQ(3, s->KolicinaZaSpecifikaciju());
    EXPECT_EQ(tkppPojedinacno, s->GetTipKotiranja());
    ASSERT_EQ(3, s->BrojKota());
    EXPECT_EQ(CTacka(5.5, 4, 0), s->GetKota(2));
    mgr.closeent(s);
    mgr.closeobj(p);
}

// Each point is a circle of the bar's radius (Ø12 at 0.01 m per unit: 0.6) in its own colour;
// moving the section moves its points and keeps its normal a unit vector.
TEST_F(PoprecniPresekTest, DrawsEachPointAsACircleOfTheBar)
{
    CBaseManager mgr(&m_db);
    auto* s = static_cast<CPoprecniPresek*>(mgr.getentW(m_presek));
    ASSERT_TRUE(s);
    AcGiWorldDraw wd;
    s->worldDraw(&wd);
    const auto& prim = wd.geometry().primitives();
    ASSERT_EQ(6u, prim.size());
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        for (const auto& luk : {prim[2 * i], prim[2 * i + 1]})
        {
            ASSERT_EQ(AcGiWorldGeometry::Primitive::kCircularArc, luk.kind);
            EXPECT_EQ(3, luk.color);
            EXPECT_EQ(i + 1, luk.selectionMarker);
            for (const AcGePoint3d& t : luk.points)
                EXPECT_NEAR(0.6, t.distanceTo(s->GetPresek(i).GetAcGePoint()), 1e-9);
        }
    }
    s->transformBy(AcGeMatrix3d::scaling(2.0));
    EXPECT_EQ(CTacka(10, 5, 0), s->GetPresek(2));
    EXPECT_EQ(CTacka(11, 8, 0), s->GetKota(2));
    EXPECT_NEAR(1.0, s->GetNormala().Duzina(), 1e-12);
    mgr.closeent(s);
}

// A record of the first version, before the type and the dimension points, still reads.
TEST_F(PoprecniPresekTest, AFirstVersionRecordReadsWithoutDimensionPoints)
{
    std::string tekst = Tekst(m_db);
    const std::string v2 = "CPoprecniPresek\n 70\n2\n", v1 = "CPoprecniPresek\n 70\n1\n";
    size_t i = tekst.find(v2);
    ASSERT_NE(std::string::npos, i);
    tekst.replace(i, v2.size(), v1);
    const std::string kote = "\n 90\n2\n 90\n3\n";
    size_t pocetak = tekst.find(kote, i), kraj = tekst.find("\n 40\n5.5\n 40\n4\n 40\n0\n", i);
    ASSERT_TRUE(pocetak != std::string::npos && kraj != std::string::npos);
    tekst.erase(pocetak, kraj + strlen("\n 40\n5.5\n 40\n4\n 40\n0") - pocetak);
    std::ofstream(Path("v1.dxf"), std::ios::binary) << tekst;
    AcDbDatabase db(false);
    ASSERT_EQ(Acad::eOk, db.dxfIn(WidePath("v1.dxf")));
    CBaseManager mgr(&db);
    auto* s = PrviUModelu<CPoprecniPresek>(mgr);
    ASSERT_TRUE(s);
    EXPECT_EQ(3, s->BrojPreseka());
    EXPECT_EQ(L"Presek A", s->GetStilKotiranja());
    EXPECT_EQ(tkppZvezdasto, s->GetTipKotiranja());
    EXPECT_EQ(0, s->BrojKota());
    mgr.closeent(s);
}

TEST(PoprecniPresekSetTest, PointsAndTypeKeepTheirRules)
{
    CPoprecniPresek p;
    EXPECT_EQ(tkppZvezdasto, p.GetTipKotiranja());
    for (int tip : {-1, 5})
    {
        p.SetTipKotiranja((ETipKotiranjaPoprecnogPreseka)tip);
        EXPECT_EQ(tkppZvezdasto, p.GetTipKotiranja()) << tip;
    }
    p.SetTipKotiranja(tkppBezKote);
    EXPECT_EQ(tkppBezKote, p.GetTipKotiranja());
    for (double x : {1.0, 2.0, 3.0})
        p.DodajPresek(CTacka(x, 0, 0));
    EXPECT_FALSE(p.BrisiPresek(3));
    EXPECT_FALSE(p.BrisiPresek(-1));
    EXPECT_TRUE(p.BrisiPresek(1));
    ASSERT_EQ(2, p.BrojPreseka());
    EXPECT_EQ(CTacka(3, 0, 0), p.GetPresek(1));
    p.DodajKotu(CTacka(0, 1, 0));
    p.BrisiSveKote();
    EXPECT_EQ(0, p.BrojKota());
}

// A section record whose point counts cannot fit in what is left, or of an unknown dimensioning
// type, stays a proxy.
TEST_F(PoprecniPresekTest, ARecordWithAnImpossibleCountOrTypeStaysAProxy)
{
    const std::string tekst = Tekst(m_db);
    ZapisiOstajuProksi(m_dir, tekst,
                       {
                           {"point count beyond the record", "Presek A\n 90\n3\n", "Presek A\n 90\n300000\n"},
                           {"point count below 0", "Presek A\n 90\n3\n", "Presek A\n 90\n-1\n"},
                           {"dimensioning type 7", "\n 90\n2\n 90\n3\n 70\n1\n 40\n1.5\n",
                            "\n 90\n7\n 90\n3\n 70\n1\n 40\n1.5\n"},
                           {"dimension point count beyond the record", "\n 90\n2\n 90\n3\n 70\n1\n 40\n1.5\n",
                            "\n 90\n2\n 90\n300000\n 70\n1\n 40\n1.5\n"},
                       });
}
} // namespace

} // namespace PoprecniPresekTests
