// The bar diameter of a grade and item: the first of each name, the first grade or item for a
// name the standard lacks, 0 for a standard without grades or items, and the drawing's standard.
#include "entitystore/VrednostCelika.h"
#include "CrtezTest.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Dokument.h"
#include "entitystore/Propis.h"
#include "host/DbDatabase.h"

#include <gtest/gtest.h>

namespace VrednostCelikaTests
{
namespace
{
// Two grades of one name: "A" with "10" (0.010) and "12" (0.012) twice, then "A" again with "12"
// (0.1), and "B" with "8".
CPropis DvaPutaIsto()
{
    CPropis p;
    CCelikItem a(L"A", 500000, 0, L"U");
    a.m_oaiArr.Add(COblikovanjeArmatureItem(L"10", 0.010, 0));
    a.m_oaiArr.Add(COblikovanjeArmatureItem(L"12", 0.012, 0));
    a.m_oaiArr.Add(COblikovanjeArmatureItem(L"12", 0.013, 0));
    CCelikItem a2(L"A", 500000, 0, L"U");
    a2.m_oaiArr.Add(COblikovanjeArmatureItem(L"12", 0.1, 0));
    CCelikItem b(L"B", 500000, 0, L"U");
    b.m_oaiArr.Add(COblikovanjeArmatureItem(L"8", 0.008, 0));
    p.m_celikItemArr.Add(a);
    p.m_celikItemArr.Add(a2);
    p.m_celikItemArr.Add(b);
    return p;
}

TEST(VrednostCelikaTest, TheFirstGradeAndItemOfTheNameElseTheFirstOnes)
{
    const CPropis p = DvaPutaIsto();
    struct SSlucaj
    {
        const wchar_t *celik, *oblArm;
        double precnik;
    } slucajevi[] = {
        {L"A", L"12", 0.012},
        {L"A", L"10", 0.010},
        {L"B", L"8", 0.008},
        // A name the standard lacks: the first grade, the first item.
        {L"C", L"12", 0.012},
        {L"A", L"99", 0.010},
        {L"B", L"12", 0.008},
        {L"", L"", 0.010},
        // Exact comparison.
        {L"a", L"12", 0.012},
        {L"B", L"08", 0.008},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(s.precnik, GetVrednostCelika(p, s.celik, s.oblArm)) << s.celik << " " << s.oblArm;

    CPropis prazan;
    EXPECT_EQ(0, GetVrednostCelika(prazan, L"A", L"12"));
    CPropis bezStavki;
    bezStavki.m_celikItemArr.Add(CCelikItem(L"A", 500000, 0, L"U"));
    EXPECT_EQ(0, GetVrednostCelika(bezStavki, L"A", L"12"));
    EXPECT_DOUBLE_EQ(0.016, GetVrednostCelika(CPropis::Ugradjeni(), L"B500B", L"16"));
}

class VrednostCelikaUCrtezuTest : public CCrtezTest
{
};

TEST_F(VrednostCelikaUCrtezuTest, TheDrawingsStandardIsAskedAndADrawingWithoutDocumentGivesZero)
{
    EXPECT_DOUBLE_EQ(0.008, GetVrednostCelika(L"B500B", L"8", &m_db));
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        d->SetPropis(DvaPutaIsto());
        mgr.closeobj(d);
    }
    EXPECT_EQ(0.008, GetVrednostCelika(L"B", L"8", &m_db));
    // The drawing's grades now: B500B is not among them, and the first grade has no "8".
    EXPECT_EQ(0.010, GetVrednostCelika(L"B500B", L"8", &m_db));
    AcDbDatabase bezDokumenta;
    EXPECT_EQ(0, GetVrednostCelika(L"B500B", L"12", &bezDokumenta));
}

// A typo in a grade's name still gives a plausible diameter: the item of the first grade.
TEST(VrednostCelikaTest, ATypoGivesTheFirstGradesItem)
{
    EXPECT_DOUBLE_EQ(0.016, GetVrednostCelika(CPropis::Ugradjeni(), L"B500", L"16"));
}

TEST(VrednostCelikaTest, TheNoneLookUpsGiveZeroForAnyName)
{
    EXPECT_EQ(0, GetVrednostCelikaNone(L"B500B", L"16"));
    EXPECT_EQ(0, GetVrednostCelikaNone(L"", L""));
    double a = 1, b = 1;
    GetTipskaMrezaBLNone(gBazaTipskihMreza.Get(0).GetNaziv(), a, b);
    EXPECT_EQ(0, a);
    EXPECT_EQ(0, b);
}

TEST(VrednostCelikaTest, ATypicalMeshGivesItsTwoDiametersTheLastOfItsName)
{
    const CBazaTipskihMreza sacuvana = gBazaTipskihMreza;
    gBazaTipskihMreza.BrisiSve();
    const auto mreza = [](const wchar_t* naziv, double d1, double d2)
    {
        CKarakteristikeMreze m(naziv, 2.15, 6, 0.2, 0.2);
        m.SetSipke1(d1, 0.15);
        m.SetSipke2(d2, 0.25);
        gBazaTipskihMreza.DodajNaKraj(m);
    };
    mreza(L"Q131", 0.005, 0.005);
    mreza(L"R188", 0.006, 0.0042);
    mreza(L"Q131", 0.007, 0.0065);
    double a = -1, b = -1;
    GetTipskaMrezaBL(L"R188", a, b);
    EXPECT_EQ(0.006, a);
    EXPECT_EQ(0.0042, b);
    GetTipskaMrezaBL(L"Q131", a, b);
    EXPECT_EQ(0.007, a);
    EXPECT_EQ(0.0065, b);
    GetTipskaMrezaBL(L"q131", a, b);
    EXPECT_EQ(0, a);
    EXPECT_EQ(0, b);
    gBazaTipskihMreza = sacuvana;
}
} // namespace
} // namespace VrednostCelikaTests
