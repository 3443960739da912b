// The bar diameter of a grade and item: the first of each name, the first grade or item for a
// name the standard lacks, 0 for a standard without grades or items, and the drawing's standard.
#include "entitystore/VrednostCelika.h"
#include "CrtezTest.h"
#include "entitystore/BaseManager.h"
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
} // namespace
} // namespace VrednostCelikaTests
