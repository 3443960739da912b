// The legacy cross-section element into a cross section: the label kinds, the points each kind
// takes, comment, flag and placement; through the driver, a section of its converted position.
#include "s3convert/convert/KonverzijaBaze.h"
#include "s3convert/convert/KonvGreske.h"
#include "s3convert/convert/KonvertorPreseka.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/KotaSipke.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/Presek/ElemPPresek.h"
#include "entitystore/BaseManager.h"
#include "entitystore/PoprecniPresek.h"
#include "geometryzvx/primitives/Toler.h"
#include "testkit/DodajUModel.h"
#include "testkit/DokumentFixture.h"
#include "host/DbDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace KonvertorPresekaTests
{
namespace
{
// A position a test can build without a document: the constructor fills the protected fields
// directly with a straight bar of 300 along x, diameter 1.2.
class CPozicija : public ClPozicijaSipke
{
public:
    CPozicija()
    {
        m_nRedniBroj = 1;
        m_dPrecnik = 1.2;
        m_Fi = ClFi(L"12", 1.2, 0.888);
        m_Geometrija.AppendPoint(AcGePoint3d(0, 0, 0));
        m_Geometrija.AppendPoint(AcGePoint3d(300, 0, 0));
    }
    // A fixed count of one, whatever the argument, so the position counts as having a bar although
    // no instance is drawn for it.
    int GetPieceCount(int) const override { return 1; }
};

// Both sets of legacy classes must be registered before a test creates or opens a legacy object,
// so SetUp does it right after the base has prepared the document.
class KonvertorPresekaTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        DokumentFixture::SetUp();
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        ASSERT_EQ(1, RegisterLegacySectionElementClasses(&gLegacyAppData, nullptr));
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the section elements go first, the base fixture last.
        UnregisterLegacySectionElementClasses();
        UnregisterLegacyClasses();
        DokumentFixture::TearDown();
    }
    // The legacy root with one position in its first formwork.
    void NapraviLegacy()
    {
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, true, &m_db));
        auto* koren = static_cast<ClS3App*>(o);
        ClOplata* oplata = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(oplata, koren->GetChildrenArray(ClOplata::desc())->GetAt(0),
                                            AcDb::kForWrite));
        auto* p = new CPozicija;
        ASSERT_EQ(Acad::eOk, oplata->GetChildrenArray(ClPozicijaSipkeBase::desc())->Append(p));
        // The id is taken while the object is still open; after close() the pointer must not be
        // used, and the tests go on with the id alone.
        m_pozicija = p->objectId();
        p->close();
        oplata->close();
        koren->close();
    }
    // An element of two bars, label points (5, 6) and (7, 8), three numbers, moved by (100, 0).
    static ClElemPPresek* Element(int tip)
    {
        // The caller gets the raw pointer and decides on ownership: one test wraps it in a
        // unique_ptr, the other hands it to the drawing.
        auto* e = new ClElemPPresek;
        e->SetPresek({AcGePoint3d(1, 2, 0), AcGePoint3d(3, 4, 0)});
        // Both forms of label points are filled for every kind, two single points and a list of
        // three, so the result shows by count and place which form the converter read.
        e->SetKota(tip, AcGePoint3d(5, 6, 0), AcGePoint3d(7, 8, 0),
                   {AcGePoint3d(9, 9, 0), AcGePoint3d(10, 10, 0), AcGePoint3d(11, 11, 0)});
        e->SetKomentar(L"Ugao");
        e->SetSpecifikacija(1);
        const AcGeVector3d x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
        // The axes are the same on both sides, so this is a pure shift: the label point (5, 6)
        // ends at (105, 6), the second bar (3, 4) at (103, 4).
        e->transformBy(
            AcGeMatrix3d::alignCoordSys(AcGePoint3d(0, 0, 0), x, y, z, AcGePoint3d(100, 0, 0), x, y, z));
        return e;
    }
    // Null until NapraviLegacy has run.
    AcDbObjectId m_pozicija;
};
} // namespace

// Kinds 1, 2, 3 become leaders, ladder and numbers, 0 a section without label; kind 3 takes the
// list of label points, 1 and 2 the two single points. Other kinds, a null entity and another
// class give nothing.
TEST_F(KonvertorPresekaTest, KindsAndTheirPoints)
{
    const struct
    {
        int stari;
        bool ima;
        // Compared only in rows with ima true; in the refused rows the value is a filler.
        ETipKotiranjaPoprecnogPreseka novi;
        std::vector<CTacka> kote;
    } redovi[] = {
        {-1, false, tkppBezKote, {}},
        {0, true, tkppBezKote, {}},
        {1, true, tkppZvezdasto, {CTacka(105, 6, 0), CTacka(107, 8, 0)}},
        {2, true, tkppParalelno, {CTacka(105, 6, 0), CTacka(107, 8, 0)}},
        {3, true, tkppPojedinacno, {CTacka(109, 9, 0), CTacka(110, 10, 0), CTacka(111, 11, 0)}},
        {4, false, tkppBezKote, {}},
    };
    CBaseManager mgr;
    for (const auto& r : redovi)
    {
        SCOPED_TRACE(r.stari);
        // Starts from a value no row expects, so an accepted kind that leaves the output untouched
        // fails the comparison below.
        ETipKotiranjaPoprecnogPreseka tip = tkppNepovezano;
        EXPECT_EQ(r.ima, DajTipKotiranjaPreseka(r.stari, tip));
        std::unique_ptr<ClElemPPresek> e(Element(r.stari));
        std::unique_ptr<CPoprecniPresek> novi = KonvertujPoprecniPresek(e.get(), mgr);
        ASSERT_EQ(r.ima, novi != nullptr);
        if (!novi) continue;
        EXPECT_EQ(r.novi, tip);
        EXPECT_EQ(r.novi, novi->GetTipKotiranja());
        ASSERT_EQ(2, novi->BrojPreseka());
        EXPECT_TRUE(novi->GetPresek(1).IsEqual(CTacka(103, 4, 0), CToler::gDefltTol));
        // The sizes must agree before the loop, which indexes r.kote by the section's own count.
        ASSERT_EQ((int)r.kote.size(), novi->BrojKota());
        for (int i = 0; i < novi->BrojKota(); ++i)
            EXPECT_TRUE(novi->GetKota(i).IsEqual(r.kote[i], CToler::gDefltTol)) << i;
        EXPECT_EQ(L"Ugao", std::wstring(novi->GetKomentar().GetString()));
        EXPECT_EQ(1, novi->GetSpecifikacija());
    }
    EXPECT_EQ(nullptr, KonvertujPoprecniPresek(nullptr, mgr));
    ClKotaSipke drugi;
    EXPECT_EQ(nullptr, KonvertujPoprecniPresek(&drugi, mgr));
}

// Through the driver, an element of a converted position becomes a section of the ladder kind in
// the drawing, with its bars and comment; the report has nothing to say.
TEST_F(KonvertorPresekaTest, TheDriverMakesASectionOfTheConvertedPosition)
{
    NapraviLegacy();
    ClElemPPresek* e = Element(2);
    // The link to the legacy position is what lets the driver find the converted position the
    // section belongs to.
    e->SetParentId(m_pozicija);
    ASSERT_FALSE(DodajUModel(m_db, e).isNull());
    CKonvGreske izvestaj;
    // Source and target are the same database, so the new section is looked for in the model space
    // that held the legacy element.
    EXPECT_TRUE(KonvertujBazu(&m_db, &m_db, true, nullptr, nullptr, &izvestaj));
    EXPECT_EQ(L"", std::wstring(izvestaj.DajTekst().GetString()));

    AcDbBlockTable* blokovi = nullptr;
    ASSERT_EQ(Acad::eOk, m_db.getBlockTable(blokovi, AcDb::kForRead));
    AcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(Acad::eOk, blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead));
    blokovi->close();
    int preseka = 0;
    std::unique_ptr<AcDbBlockTableRecordIterator> it;
    {
        AcDbBlockTableRecordIterator* i = nullptr;
        ASSERT_EQ(Acad::eOk, model->newIterator(i));
        it.reset(i);
    }
    for (; !it->done(); it->step())
    {
        AcDbEntity* ent = nullptr;
        if (it->getEntity(ent, AcDb::kForRead) != Acad::eOk) continue;
        // The cast gives null for entities of other classes; they are passed over but still closed
        // below.
        if (const CPoprecniPresek* p = CPoprecniPresek::cast(ent))
        {
            ++preseka;
            EXPECT_EQ(tkppParalelno, p->GetTipKotiranja());
            EXPECT_EQ(2, p->BrojPreseka());
            EXPECT_EQ(L"Ugao", std::wstring(p->GetKomentar().GetString()));
        }
        ent->close();
    }
    model->close();
    // Without this count the test would pass on an empty model, since the checks in the loop would
    // not run.
    EXPECT_EQ(1, preseka);
}
} // namespace KonvertorPresekaTests
