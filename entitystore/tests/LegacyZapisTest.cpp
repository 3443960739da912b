// The binary filer's points, vectors and ids against records built byte by byte as the old
// generation's classes wrote them, and those records as hex fixtures.
#include "testkit/FiksturaZapisa.h"
#include "testkit/LegacyZapis.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"
#include "host/DwgFiler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace LegacyZapisTests
{
namespace
{
const std::filesystem::path kFolder =
    std::filesystem::path(STV_SOURCE_DIR) / "entitystore/tests/fixtures/legacy";

// One record is checked both ways: the filer's writes must match the builder's bytes, and the
// filer's reads must give back the values that went in. The values are compared exactly, as
// nothing is rounded on the way.
TEST(LegacyZapisTest, FilerWritesWhatTheBuilderBuildsAndReadsItBack)
{
    // The test needs an id that is not null and belongs to a database, so that writing it and
    // reading it back through a filer on the same db can be told from the null id.
    AcDbDatabase db;
    AcDbObjectId dictionary;
    {
        AcDbDictionary* named = nullptr;
        db.getNamedObjectsDictionary(named, AcDb::kForWrite);
        auto* d = new AcDbDictionary;
        named->setAt(L"DictS3", d, dictionary);
        d->close();
        named->close();
    }
    const double m[16] = {0, -1, 0, 10, 1, 0, 0, -2.5, 0, 0, 1, 0, 0, 0, 0, 1};
    const CLegacyZapis zapis = CLegacyZapis()
                                   .I(3)
                                   .D(-0.125)
                                   .M(m)
                                   .P(1.5, -2, 1e300)
                                   .V(0, 0, -1)
                                   .P(7, 8)
                                   .V(-0.6, 0.8)
                                   .Id(dictionary)
                                   .Id(0)
                                   .A(L"Ploca \u00e9", 8);
    // 244 bytes: the integer 4, the double 8, the 16 doubles of m 128, the point and vector in
    // space 24 each, those in the plane 16 each, the two ids 8 each and the text field 8.
    ASSERT_EQ(4u + 8 + 128 + 24 + 24 + 16 + 16 + 8 + 8 + 8, zapis.Bajtovi().size());
    // The text: its code page bytes and zeros up to the field's length.
    EXPECT_EQ(std::string("Ploca \xE9\0", 8), zapis.Bajtovi().substr(zapis.Bajtovi().size() - 8));

    // The filer writes the first 236 bytes only. The text stays out, so the comparison below takes
    // a prefix of the record.
    AcDbDwgFiler pisac;
    pisac.writeInt32(3);
    pisac.writeDouble(-0.125);
    pisac.writeBytes(m, sizeof m);
    pisac.writePoint3d(AcGePoint3d(1.5, -2, 1e300));
    pisac.writeVector3d(AcGeVector3d(0, 0, -1));
    pisac.writePoint2d(AcGePoint2d(7, 8));
    pisac.writeVector2d(AcGeVector2d(-0.6, 0.8));
    pisac.writeHardPointerId(dictionary);
    pisac.writeHardPointerId(AcDbObjectId());
    const std::string napisano(pisac.bytes().begin(), pisac.bytes().end());
    EXPECT_EQ(zapis.Bajtovi().substr(0, napisano.size()), napisano);

    AcDbDwgFiler citac = zapis.Filer(&db);
    Adesk::Int32 verzija = 0;
    double d = 0, procitana[16] = {};
    AcGePoint3d p;
    AcGeVector3d v;
    AcGePoint2d p2;
    AcGeVector2d v2;
    // nijedan starts as a real id, so that isNull below proves that the null id was read into it.
    AcDbObjectId id, nijedan = dictionary;
    EXPECT_EQ(Acad::eOk, citac.readInt32(&verzija));
    citac.readDouble(&d);
    citac.readBytes(procitana, sizeof procitana);
    citac.readPoint3d(&p);
    citac.readVector3d(&v);
    citac.readPoint2d(&p2);
    citac.readVector2d(&v2);
    citac.readHardPointerId(&id);
    EXPECT_EQ(Acad::eOk, citac.readHardPointerId(&nijedan));
    EXPECT_EQ(3, verzija);
    EXPECT_EQ(-0.125, d);
    EXPECT_EQ(0, std::memcmp(m, procitana, sizeof m));
    EXPECT_TRUE(p.x == 1.5 && p.y == -2 && p.z == 1e300);
    EXPECT_TRUE(v.x == 0 && v.y == 0 && v.z == -1);
    EXPECT_TRUE(p2.x == 7 && p2.y == 8);
    EXPECT_TRUE(v2.x == -0.6 && v2.y == 0.8);
    EXPECT_EQ(dictionary, id);
    EXPECT_TRUE(nijedan.isNull());
    // 244 - 8 = 236: each read took just its own bytes, and the text is still ahead.
    EXPECT_EQ(zapis.Bajtovi().size() - 8, citac.position());

    // A point cut short fails and leaves the point as it was.
    AcDbDwgFiler kratak = CLegacyZapis().D(1).D(2).Filer();
    // The record holds 16 of the 24 bytes a point needs.
    AcGePoint3d netaknuta(4, 5, 6);
    EXPECT_EQ(Acad::eEndOfFile, kratak.readPoint3d(&netaknuta));
    EXPECT_TRUE(netaknuta.x == 4 && netaknuta.y == 5 && netaknuta.z == 6);
}

// Bytes turned to hex text and back must come out equal, and the table sets apart the texts that
// are read from those that are refused.
TEST(LegacyZapisTest, HexTextGivesBackItsBytesAndRefusesWhatIsNotHex)
{
    std::string bajtovi;
    // As 37 is odd, i * 37 taken modulo 256 gives 70 different bytes, among them 0 and values
    // above 127, such as 4 * 37 = 148.
    for (int i = 0; i < 70; ++i)
        bajtovi += (char)(i * 37);
    const std::string heks = CLegacyZapis::Heks(bajtovi);
    EXPECT_EQ(3, std::count(heks.begin(), heks.end(), '\n'));
    std::string nazad;
    ASSERT_TRUE(CLegacyZapis::IzHeksa(heks, nazad));
    EXPECT_EQ(bajtovi, nazad);
    struct SSlucaj
    {
        const char* tekst;
        bool ok;
        std::string bajtovi;
    };
    // Blanks, line ends and either letter case are accepted, and an empty text gives no bytes. An
    // odd number of digits, a letter past f and the prefix 0x are refused.
    const SSlucaj slucajevi[] = {
        {"", true, ""},      {"00 Ff\r\n7a", true, std::string("\0\xff\x7a", 3)},
        {"abc", false, ""},  {"0g", false, ""},
        {"0x10", false, ""},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.tekst);
        std::string b;
        EXPECT_EQ(s.ok, CLegacyZapis::IzHeksa(s.tekst, b));
        // What a refused text leaves in b is not part of the check.
        if (s.ok)
        {
            EXPECT_EQ(s.bajtovi, b);
        }
    }
}

// A record of an old version kept as a fixture reads as it was built.
TEST(LegacyZapisTest, ARecordKeptAsAHexFixtureReadsBack)
{
    const CLegacyZapis zapis = CLegacyZapis().I(1).D(2.5).M().P(1, 2, 3).V(0, 1).Id(0x2A).A(L"S3TS1", 32);
    const std::string fikstura = FiksturaZapisa::ProveriHeks(kFolder, "LegacyProba", zapis.Bajtovi());
    // The filer reads what ProveriHeks returned and not the builder's own bytes.
    AcDbDwgFiler filer(std::vector<BYTE>(fikstura.begin(), fikstura.end()));
    Adesk::Int32 verzija = 0;
    EXPECT_EQ(Acad::eOk, filer.readInt32(&verzija));
    EXPECT_EQ(1, verzija);
    EXPECT_EQ(4u + 8 + 128 + 24 + 16 + 8 + 32, fikstura.size());
}
} // namespace
} // namespace LegacyZapisTests
