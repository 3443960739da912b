// An instance's own visibility: stored from version 3 of its record, visible in an older record,
// and kept by a copy of the record.
#include "testkit/UzorciEntiteta.h"
#include "CrtezTest.h"
#include "entitystore/Sipka.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace InstancaVidljivostTests
{
namespace
{
using namespace UzorciEntiteta;

constexpr int kSipka = 8;

const SZapis& ZapisSipke(const CUzorci& uzorci)
{
    for (const SZapis& z : uzorci.zapisi)
        if (z.vrsta == kSipka) return z;
    return uzorci.zapisi.front();
}

std::unique_ptr<CSipka> Procitaj(const SZapis& z, const std::string& bajtovi)
{
    std::unique_ptr<CSipka> s(dynamic_cast<CSipka*>(Napravi(kSipka)));
    EXPECT_TRUE(s);
    if (s)
    {
        EXPECT_TRUE(CitajDwg(s.get(), *z.db, bajtovi));
    }
    return s;
}
} // namespace

class InstancaVidljivostTest : public CCrtezTest
{
};

TEST_F(InstancaVidljivostTest, AnOlderRecordReadsVisibleWithItsOtherFields)
{
    CUzorci uzorci;
    const SZapis& z = ZapisSipke(uzorci);
    ASSERT_EQ(kSipka, z.vrsta);
    // The seed of the version 2 record, without the record table's two selector bytes.
    const std::string seme =
        ReadFile(std::string(STV_SOURCE_DIR) + "/fuzz/seeds/fuzz_records/entity.bar-v2.dwg");
    ASSERT_GE(seme.size(), 2u);
    auto stara = Procitaj(z, seme.substr(2));
    auto danas = Procitaj(z, z.bajtovi);
    ASSERT_TRUE(stara && danas);
    EXPECT_EQ(1, stara->GetVidljiv());
    EXPECT_EQ(danas->GetKomentar(), stara->GetKomentar());
    EXPECT_EQ(danas->GetKolicina(), stara->GetKolicina());
    EXPECT_EQ(danas->GetObostrano(), stara->GetObostrano());
    EXPECT_EQ(danas->GetSakriven(), stara->GetSakriven());
    // Written again it is today's record of the sample.
    EXPECT_TRUE(Dwg(stara.get(), *z.db) == Dwg(danas.get(), *z.db));
}

TEST_F(InstancaVidljivostTest, TheOwnVisibilityIsStoredAndCopied)
{
    CUzorci uzorci;
    const SZapis& z = ZapisSipke(uzorci);
    auto sipka = Procitaj(z, z.bajtovi);
    ASSERT_TRUE(sipka);
    EXPECT_EQ(1, sipka->GetVidljiv());
    // Any value but 0 is visible.
    sipka->SetVidljiv(7);
    EXPECT_EQ(1, sipka->GetVidljiv());
    sipka->SetVidljiv(0);
    const std::string bajtovi = Dwg(sipka.get(), *z.db);
    EXPECT_EQ(z.bajtovi.size(), bajtovi.size());
    EXPECT_FALSE(bajtovi == z.bajtovi);
    auto procitana = Procitaj(z, bajtovi);
    ASSERT_TRUE(procitana);
    EXPECT_EQ(0, procitana->GetVidljiv());
    // A copy of the record takes it, the display data of another instance do not.
    CSipka kopija;
    kopija.PrekopirajZapis(*procitana);
    EXPECT_EQ(0, kopija.GetVidljiv());
    CSipka prikaz;
    prikaz.PrebaciSopstvenePodatkePrikaza(*procitana);
    EXPECT_EQ(1, prikaz.GetVidljiv());
}
} // namespace InstancaVidljivostTests
