// The mesh-position converter: its types in current units and counts, the sheet and overlaps in
// metres, positions of no or too many types left out, a sheet the position refuses reported.
#include "s3convert/convert/KonvertorMreze.h"
#include "s3convert/convert/KonvGreske.h"
#include "s3convert/Config/LegacyTol.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/Mesh/PozicijaMreze.h"
#include "entitystore/Id.h"
#include "entitystore/PozicijaMreze.h"
#include "testkit/DokumentFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace KonvertorMrezeTests
{
namespace
{
class KonvertorMrezeTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        DokumentFixture::SetUp();
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        if (!acrxFindClass(L"ClPozicijaMreze"))
        {
            ASSERT_TRUE(ClPozicijaMreze::rxInit());
        }
    }
    void TearDown() override
    {
        if (AcRxClass* k = acrxFindClass(L"ClPozicijaMreze")) deleteAcRxClass(k);
        UnregisterLegacyClasses();
        DokumentFixture::TearDown();
    }
    // A position of the drawing with n types ("Q-188" and then the default) and the sheet.
    AcDbObjectId Pozicija(int n, double b, double l, double db, double dl)
    {
        auto* p = new ClPozicijaMreze;
        p->SetNumber(4);
        std::vector<ClTipMreze> tipovi;
        for (int i = 0; i < n; ++i)
        {
            TipskaMreza t;
            if (i == 0)
            {
                t.SetNaziv(L"Q-188");
                t.SetValues({6, 15, 8, 20, 215, 600, 10, 50, 2.96});
            }
            tipovi.emplace_back(t, i + 2);
        }
        p->SetMeshTypes(tipovi);
        p->SetSheet(b, l, db, dl);
        AcDbObjectId id;
        EXPECT_EQ(Acad::eOk, m_db.addAcDbObject(id, p));
        p->close();
        return id;
    }
    std::unique_ptr<CPozicijaMreze> Konvertuj(const AcDbObjectId& id, CKonvGreske& izvestaj)
    {
        ClPozicijaMreze* p = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(p, id, AcDb::kForRead));
        auto nova = KonvertujPozicijuMreze(*p, izvestaj);
        p->close();
        return nova;
    }
};
} // namespace

// One to three types convert, the first with every value scaled; none or four do not.
TEST_F(KonvertorMrezeTest, TypesInCurrentUnitsAndTheirCounts)
{
    struct
    {
        int tipova;
        bool konvertuje;
    } slucajevi[] = {{0, false}, {1, true}, {2, true}, {3, true}, {4, false}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.tipova);
        CKonvGreske izvestaj;
        auto nova = Konvertuj(Pozicija(s.tipova, 215, 600, 15, 25), izvestaj);
        ASSERT_EQ(s.konvertuje, nova != nullptr);
        if (!nova) continue;
        EXPECT_EQ(4, nova->GetRedniBroj());
        const CKarakteristikeMreze& k = nova->GetKarakteristikeMreze1();
        EXPECT_EQ(CString(L"Q-188"), k.GetNaziv());
        EXPECT_DOUBLE_EQ(0.006, k.GetPrecnik1());
        EXPECT_DOUBLE_EQ(0.15, k.GetRazmak1());
        EXPECT_DOUBLE_EQ(0.008, k.GetPrecnik2());
        EXPECT_DOUBLE_EQ(0.20, k.GetRazmak2());
        EXPECT_DOUBLE_EQ(2.15, k.GetB());
        EXPECT_DOUBLE_EQ(6.0, k.GetL());
        EXPECT_DOUBLE_EQ(0.10, k.GetDB());
        EXPECT_DOUBLE_EQ(0.50, k.GetDL());
        EXPECT_DOUBLE_EQ(2.96, k.GetTezina());
        EXPECT_EQ(s.tipova >= 2, nova->GetKarakteristikeMreze2() != nullptr);
        EXPECT_EQ(s.tipova >= 3, nova->GetKarakteristikeMreze3() != nullptr);
        if (s.tipova >= 2)
        {
            EXPECT_EQ(CString(L"R-126"), nova->GetKarakteristikeMreze2()->GetNaziv());
            EXPECT_DOUBLE_EQ(0.25, nova->GetKarakteristikeMreze2()->GetRazmak2());
            EXPECT_EQ(3, nova->GetKolicina2());
        }
        EXPECT_EQ(2, nova->GetKolicina1());
        EXPECT_DOUBLE_EQ(2.15, nova->GetB());
        EXPECT_DOUBLE_EQ(6.0, nova->GetL());
        EXPECT_DOUBLE_EQ(0.15, nova->GetDB());
        EXPECT_DOUBLE_EQ(0.25, nova->GetDL());
        EXPECT_FALSE(izvestaj.ImaGresaka());
    }
}

// A sheet or overlap the new position refuses keeps its value there, and the position is
// reported as converted incompletely.
TEST_F(KonvertorMrezeTest, ARefusedSheetIsReportedIncomplete)
{
    struct
    {
        const char* ime;
        double b, l, db, dl;
        bool prihvacen;
    } slucajevi[] = {
        {"all taken", 215, 455, 15, 25, true},
        {"no overlaps", 215, 455, 0, 0, true},
        {"B at the smallest sheet", 10, 455, 0, 25, true},
        {"B below the new position's own overlap", 20, 455, 5, 25, true},
        {"B below the smallest sheet", 9.99, 455, 0, 25, false},
        {"DB at B", 215, 455, 215, 25, false},
        {"negative DL", 215, 455, 15, -1, false},
        {"DL above L", 215, 100, 15, 120, false},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CKonvGreske izvestaj;
        const AcDbObjectId id = Pozicija(1, s.b, s.l, s.db, s.dl);
        auto nova = Konvertuj(id, izvestaj);
        ASSERT_NE(nullptr, nova);
        EKonvGreska vrsta = ekgPriblizno;
        EXPECT_EQ(!s.prihvacen, izvestaj.DajVrstu(CId(id), vrsta));
        if (!s.prihvacen)
        {
            EXPECT_EQ(ekgNepotpuno, vrsta);
        }
        if (s.prihvacen)
        {
            EXPECT_DOUBLE_EQ(s.b * 0.01, nova->GetB());
            EXPECT_DOUBLE_EQ(s.dl * 0.01, nova->GetDL());
        }
    }
}
} // namespace KonvertorMrezeTests
