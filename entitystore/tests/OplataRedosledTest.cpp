// A formwork's order in the mesh cutting plan: stored from version 3 of its record, 0 in an
// older one, a negative one refused.
#include "testkit/UzorciEntiteta.h"
#include "CrtezTest.h"
#include "entitystore/Oplata.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace OplataRedosledTests
{
using namespace UzorciEntiteta;

class OplataRedosledTest : public CCrtezTest
{
};

TEST_F(OplataRedosledTest, TheOrderIsStoredAndAnOlderRecordReadsNone)
{
    CUzorci uzorci;
    for (const SZapis& z : uzorci.zapisi)
    {
        if (z.ime != "formwork.dwg") continue;
        const std::string seme =
            ReadFile(std::string(STV_SOURCE_DIR) + "/fuzz/seeds/fuzz_records/entity.formwork-v2.dwg");
        ASSERT_GE(seme.size(), 2u);
        COplata stara;
        ASSERT_TRUE(CitajDwg(&stara, *z.db, seme.substr(2)));
        EXPECT_EQ(0, stara.DajFazuOdregjivanjaPlanaSecenja());
        EXPECT_EQ(CString(L"Oplata"), stara.GetNaziv());
        // Written again it is today's record of the sample.
        EXPECT_TRUE(Dwg(&stara, *z.db) == z.bajtovi);

        COplata o;
        ASSERT_TRUE(CitajDwg(&o, *z.db, z.bajtovi));
        o.PostaviFazuOdregjivanjaPlanaSecenja(-4);
        EXPECT_EQ(0, o.DajFazuOdregjivanjaPlanaSecenja());
        o.PostaviFazuOdregjivanjaPlanaSecenja(999999999);
        std::string bajtovi = Dwg(&o, *z.db);
        COplata procitana;
        ASSERT_TRUE(CitajDwg(&procitana, *z.db, bajtovi));
        EXPECT_EQ(999999999, procitana.DajFazuOdregjivanjaPlanaSecenja());
        // The order is the record's last number: a negative one is refused.
        const int32_t negativna = -1;
        std::memcpy(&bajtovi[bajtovi.size() - 4], &negativna, 4);
        COplata odbijena;
        EXPECT_FALSE(CitajDwg(&odbijena, *z.db, bajtovi));
        return;
    }
    FAIL() << "no formwork sample";
}
} // namespace OplataRedosledTests
