// The specifier's own display values: stored from version 2 on, given their defaults by an older
// record, a record with a switch other than 0 or 1 refused; and the type of the entity it labels.
#include "testkit/UzorciEntiteta.h"
#include "CrtezTest.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/Referenca.h"
#include "entitystore/Specifikator.h"
#include "entitystore/Sipka.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace SpecifikatorTests
{
namespace
{
using namespace UzorciEntiteta;

std::vector<int> Prikaz(const CSpecifikator& s)
{
    return {s.GetPrikazSaDebljinom(),      s.GetPrikazZaobljen(),
            s.GetSopstvenaBoja(),          s.DajJeLiSopstvenaBojaRBRPoz(),
            s.DajSopstvenuBojuRBRPoz(),    s.DajJeLiSopstvenaVrstaSimbola(),
            s.DajVrstuSimbola(),           s.DajJeLiSopstvenaBojaSimbola(),
            s.DajSopstvenuBojuSimbola(),   s.DajJeLiSopstvenaBojaTekstaKote(),
            s.DajSopstvenuBojuTekstaKote()};
}

const SZapis& ZapisSpecifikatora(const CUzorci& uzorci)
{
    for (const SZapis& z : uzorci.zapisi)
        if (z.vrsta == kPrvaReferenca + 1) return z;
    return uzorci.zapisi.front();
}
} // namespace

class SpecifikatorTest : public CCrtezTest
{
};

TEST_F(SpecifikatorTest, TheOlderRecordReadsWithTheDefaultDisplayValues)
{
    CUzorci uzorci;
    const SZapis& z = ZapisSpecifikatora(uzorci);
    CSpecifikator s;
    // The seed of the older record, without the record table's two selector bytes.
    const std::string seme =
        ReadFile(std::string(STV_SOURCE_DIR) + "/fuzz/seeds/fuzz_records/entity.reference-1-v1.dwg");
    ASSERT_TRUE(CitajDwg(&s, *z.db, seme.substr(2)));
    EXPECT_EQ(1, s.DajSaTablicom());
    EXPECT_FALSE(s.GetEntity().IsNull());
    EXPECT_EQ((std::vector<int>{0, 0, -1, 0, -1, 0, 0, 0, -1, 0, -1}), Prikaz(s));
    // Today's record holds the sample's values and reads back the same.
    CSpecifikator nov;
    ASSERT_TRUE(CitajDwg(&nov, *z.db, z.bajtovi));
    EXPECT_EQ((std::vector<int>{2, 1, 3, 1, 4, 1, 5, 1, 6, 1, 7}), Prikaz(nov));
}

TEST_F(SpecifikatorTest, ARecordWithADisplayValueOutOfRangeIsRefused)
{
    CUzorci uzorci;
    const SZapis& z = ZapisSpecifikatora(uzorci);
    CSpecifikator uzorak;
    ASSERT_TRUE(CitajDwg(&uzorak, *z.db, z.bajtovi));
    // The display values are eleven numbers in a row, thickness first: the sample's.
    const int32_t vrednosti[] = {2, 1, 3, 1, 4, 1, 5, 1, 6, 1, 7};
    const size_t pocetak =
        z.bajtovi.find(std::string(reinterpret_cast<const char*>(vrednosti), sizeof vrednosti));
    ASSERT_NE(std::string::npos, pocetak);
    struct
    {
        int indeks, vrednost;
    } const slucajevi[] = {{0, -1}, {0, 4}, {1, 2}, {3, -1}, {5, 2}, {7, 3}, {9, -1}};
    for (const auto& c : slucajevi)
    {
        std::string b = z.bajtovi;
        const int32_t v = c.vrednost;
        std::memcpy(&b[pocetak + 4 * c.indeks], &v, 4);
        CSpecifikator s;
        EXPECT_FALSE(CitajDwg(&s, *z.db, b)) << c.indeks << " " << c.vrednost;
        EXPECT_EQ(Prikaz(CSpecifikator()), Prikaz(s));
    }
    // The ends of the ranges read.
    for (const auto& c : {std::pair{0, 3}, std::pair{0, 0}, std::pair{1, 0}})
    {
        std::string b = z.bajtovi;
        const int32_t v = c.second;
        std::memcpy(&b[pocetak + 4 * c.first], &v, 4);
        CSpecifikator s;
        EXPECT_TRUE(CitajDwg(&s, *z.db, b)) << c.first << " " << c.second;
    }
}

TEST_F(SpecifikatorTest, TheReferencedTypeIsThatOfTheLabelledEntity)
{
    const CId sipka = Dodaj(new CSipka), presek = Dodaj(new CMrezaUPreseku);
    CId obrisana = Dodaj(new CSipka);
    {
        CBaseManager mgr(&m_db);
        ASSERT_TRUE(mgr.removeent(obrisana));
    }
    const struct
    {
        CId id;
        int tip;
    } slucajevi[] = {{sipka, 1}, {presek, 11}, {obrisana, 0}, {CId(), 0}};
    for (const auto& c : slucajevi)
    {
        auto* s = new CSpecifikator;
        s->SetEntity(c.id);
        const CId id = Dodaj(s);
        CBaseManager mgr(&m_db);
        auto* procitan = dynamic_cast<CSpecifikator*>(mgr.getentR(id));
        ASSERT_TRUE(procitan);
        EXPECT_EQ(c.tip, procitan->GetRefEntityType());
        mgr.closeent(procitan);
    }
}
} // namespace SpecifikatorTests
