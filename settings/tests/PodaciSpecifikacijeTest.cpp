/*
 * Checks how a single unit, and a numerator and denominator pair, are stored and read back through
 * the binary filer, DWG and DXF. Filer, Dwg and Dxf write an object out, IzFilera, IzDwg and IzDxf
 * read one in, and CZapis, CDwgZapis or a list of groups supplies a record built by hand. Exact
 * layouts come first, then a round trip for the units of each quantity, then records that must be
 * refused while the target keeps its earlier value. The last test cuts the space for writing
 * short.
 */
#include "settings/PodaciSpecifikacije.h"
#include "settings/tests/ZapisStila.h"
#include "coresvc/UnitsConvertor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PodaciSpecifikacijeTests
{
namespace
{
// The constructor takes the unit index first and the quantity second, while a record holds the
// quantity first: kKg is index 0 of quantity 3 and is stored as 3, 0.
const CMeasurementUnit kKg(0, 3);
const CMeasurementUnit kM(0, 0);

// Spells out a unit's DXF groups in reading order (class marker, version, quantity, index), so
// that a test can put in values outside the accepted range.
std::vector<AcDbDxfFiler::SGroup> DxfJedinice(int verzija, int velicina, int indeks)
{
    return {Grupa(100, 0, L"CPersistentMeasurementUnit"), Grupa(70, verzija), Grupa(90, velicina),
            Grupa(90, indeks)};
}

std::vector<BYTE> DwgJedinice(unsigned short verzija, int velicina, int indeks)
{
    return CDwgZapis(verzija).i(velicina).i(indeks);
}

TEST(StoredUnitsTest, Layouts)
{
    EXPECT_EQ(CZapis().i(1).i(-1).i(0).Bytes(), Filer(CPersistentMeasurementUnit()));
    EXPECT_EQ(CZapis().i(1).i(3).i(1).Bytes(), Filer(CPersistentMeasurementUnit(CMeasurementUnit(1, 3))));

    const CPersistentComplexUnit kgPoM(CComplexUnit(kKg, kM));
    // Seven integers: the pair's own version 1, then the numerator record 1, 3, 0 and the
    // denominator record 1, 0, 0. Each nested record carries its own version.
    const std::string kgPoMZapis = CZapis().i(1).i(1).i(3).i(0).i(1).i(0).i(0);
    EXPECT_EQ(kgPoMZapis, Filer(kgPoM));
    EXPECT_EQ(kgPoMZapis, SZapis2005<CPersistentComplexUnit>(kgPoM).filer);
    // Only a numerator: the denominator is the empty unit.
    EXPECT_EQ(CZapis().i(1).i(1).i(3).i(0).i(1).i(-1).i(0).Bytes(), Filer(CPersistentComplexUnit(kKg)));
    EXPECT_EQ(CZapis().i(1).i(1).i(-1).i(0).i(1).i(-1).i(0).Bytes(), Filer(CPersistentComplexUnit()));

    // The numerator record is built apart and appended behind the pair's version. The sequence
    // matches the filer's, but versions take 16 bits here and the other numbers 32.
    AcDbDwgFiler dwg;
    dwg.writeUInt16(1);
    for (int32_t v : {3, 0})
        dwg.writeInt32(v);
    AcDbDwgFiler ocekivano;
    ocekivano.writeUInt16(1);
    ocekivano.writeBytes(dwg.bytes().data(), dwg.bytes().size());
    ocekivano.writeUInt16(1);
    ocekivano.writeInt32(0);
    ocekivano.writeInt32(0);
    EXPECT_EQ(ocekivano.bytes(), Dwg(kgPoM));
    EXPECT_EQ(Dwg(kgPoM), SZapis2005<CPersistentComplexUnit>(kgPoM).dwg);

    const std::vector<AcDbDxfFiler::SGroup> grupe = Dxf(kgPoM);
    const std::vector<std::pair<short, std::wstring>> ocekivaneGrupe = {{100, L"CPersistentComplexUnit"},
                                                                        {70, L"1"},
                                                                        {100, L"CPersistentMeasurementUnit"},
                                                                        {70, L"1"},
                                                                        {90, L"3"},
                                                                        {90, L"0"},
                                                                        {100, L"CPersistentMeasurementUnit"},
                                                                        {70, L"1"},
                                                                        {90, L"0"},
                                                                        {90, L"0"}};
    ASSERT_EQ(ocekivaneGrupe.size(), grupe.size());
    for (size_t i = 0; i < grupe.size(); ++i)
    {
        EXPECT_EQ(ocekivaneGrupe[i].first, grupe[i].code) << i;
        // Group 100 carries text and the other groups here carry integers, so integers are turned
        // into text to let one table of strings cover both.
        EXPECT_EQ(ocekivaneGrupe[i].second,
                  grupe[i].code == 100 ? grupe[i].text : std::to_wstring(grupe[i].integer))
            << i;
    }
}

// Every unit of every quantity, as numerator and as denominator, in each medium.
TEST(StoredUnitsTest, EveryUnitReadsBack)
{
    // Differs from each source below, whose denominator is kM or whose numerator is kKg, so a
    // reader that reports success without filling the object is caught.
    const CPersistentComplexUnit pocetak(CComplexUnit(CMeasurementUnit(1, 4), CMeasurementUnit(2, 2)));
    // Quantity -1 means no quantity. The std::max gives each quantity at least one pass, even
    // where the unit count is 0.
    for (int velicina = -1; velicina <= 7; ++velicina)
        for (int indeks = 0; indeks < std::max(1, CUnitsConvertor::UnitCount(velicina)); ++indeks)
        {
            SCOPED_TRACE(std::to_string(velicina) + " " + std::to_string(indeks));
            const CMeasurementUnit jedinica(indeks, velicina);
            for (const CPersistentComplexUnit& izvor : {CPersistentComplexUnit(CComplexUnit(jedinica, kM)),
                                                        CPersistentComplexUnit(CComplexUnit(kKg, jedinica))})
            {
                CPersistentComplexUnit f = pocetak, dwg = pocetak, dxf = pocetak;
                EXPECT_TRUE(IzFilera(f, Filer(izvor)));
                EXPECT_EQ(Acad::eOk, IzDwg(dwg, Dwg(izvor)));
                EXPECT_EQ(Acad::eOk, IzDxf(dxf, Dxf(izvor)));
                for (const CPersistentComplexUnit* procitan : {&f, &dwg, &dxf})
                {
                    EXPECT_TRUE(procitan->generic_is_equal(izvor));
                    EXPECT_EQ(izvor, *procitan);
                }
            }
        }
    EXPECT_EQ(0, CUnitsConvertor::UnitCount(8));
    EXPECT_EQ(6, CUnitsConvertor::UnitCount(0));
    EXPECT_EQ(1, CUnitsConvertor::UnitCount(7));

    // No quantity keeps whatever index it was stored with.
    CPersistentMeasurementUnit bez;
    ASSERT_TRUE(IzFilera(bez, CZapis().i(1).i(-1).i(9)));
    EXPECT_EQ(9, bez.m_Jedinica.m_unit);
}

// A unit outside its quantity's list, and records of other versions, are refused; the unit
// stays as it was.
TEST(StoredUnitsTest, UnitsOutsideTheirListsAreRefused)
{
    const CPersistentMeasurementUnit pocetak(CMeasurementUnit(1, 5));
    // Quantities -2 and 8 lie just outside the range -1 to 7. For the others the index is -1 or
    // equals the unit count: quantity 0 has 6 units, so 5 is its last index and 6 is refused.
    struct
    {
        int velicina, indeks;
    } slucajevi[] = {{8, 0}, {-2, 0}, {0, 6}, {0, -1}, {1, 3}, {2, 4},
                     {3, 2}, {4, 3},  {5, 3}, {6, 2},  {7, 1}, {7, -1}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(std::to_string(s.velicina) + " " + std::to_string(s.indeks));
        CPersistentMeasurementUnit f = pocetak, dwg = pocetak, dxf = pocetak;
        EXPECT_FALSE(IzFilera(f, CZapis().i(1).i(s.velicina).i(s.indeks)));
        EXPECT_NE(Acad::eOk, IzDwg(dwg, DwgJedinice(1, s.velicina, s.indeks)));
        EXPECT_NE(Acad::eOk, IzDxf(dxf, DxfJedinice(1, s.velicina, s.indeks)));
        for (const CPersistentMeasurementUnit* u : {&f, &dwg, &dxf})
            EXPECT_EQ(pocetak, *u);
    }
    // The last unit of a quantity reads.
    CPersistentMeasurementUnit poslednja;
    EXPECT_TRUE(IzFilera(poslednja, CZapis().i(1).i(0).i(5)));

    // A denominator that cannot be read leaves the whole unit.
    const CPersistentComplexUnit slozena(CComplexUnit(CMeasurementUnit(1, 4), CMeasurementUnit(2, 2)));
    CPersistentComplexUnit c = slozena;
    // The numerator 3, 0 is readable and only the denominator's index 6 is out of range, so a
    // reader that stored the numerator before checking the rest would fail the next check.
    EXPECT_FALSE(IzFilera(c, CZapis().i(1).i(1).i(3).i(0).i(1).i(0).i(6)));
    EXPECT_TRUE(c.generic_is_equal(slozena));
    const std::string cela = Filer(CPersistentComplexUnit(CComplexUnit(kKg, kM)));
    // Runs through each proper prefix, from the empty record to one byte short of the whole, so
    // the data ends inside versions, quantities and indexes alike.
    for (size_t n = 0; n < cela.size(); ++n)
    {
        EXPECT_FALSE(IzFilera(c, cela.substr(0, n))) << n;
        EXPECT_TRUE(c.generic_is_equal(slozena)) << n;
    }

    // The message counts add up over the life of this object: the single unit gives the first
    // version error and the pair the second, hence 1 and then 2.
    CPoruke poruke;
    CPersistentMeasurementUnit u = pocetak;
    EXPECT_FALSE(IzFilera(u, CZapis().i(2).i(0).i(0)));
    EXPECT_EQ(1, poruke.Broj(L"Object version error! Version: 2"));
    EXPECT_FALSE(IzFilera(c, CZapis().i(2).i(1).i(3).i(0).i(1).i(0).i(0)));
    EXPECT_EQ(2, poruke.Broj(L"Object version error! Version: 2"));
    EXPECT_EQ(Acad::eMakeMeProxy, IzDwg(u, DwgJedinice(2, 0, 0)));
    EXPECT_EQ(1, poruke.Broj(L"Class Version Control Break"));
    EXPECT_EQ(Acad::eMakeMeProxy, IzDxf(u, DxfJedinice(2, 0, 0)));
    std::vector<AcDbDxfFiler::SGroup> bezOznake = DxfJedinice(1, 0, 0);
    // Without its first group the record has no class marker, which gives a different error from
    // an unknown version.
    bezOznake.erase(bezOznake.begin());
    EXPECT_EQ(Acad::eInvalidDxfCode, IzDxf(u, bezOznake));
    EXPECT_EQ(pocetak, u);
    EXPECT_TRUE(c.generic_is_equal(slozena));
}

TEST(StoredUnitsTest, AFailedWriteIsReported)
{
    const CPersistentComplexUnit kgPoM(CComplexUnit(kKg, kM));
    const size_t duzina = Slika(kgPoM).size();
    // A write must return 1 only when the limit equals the full length. A smaller limit has to
    // surface as 0, wherever in the nested records the space runs out.
    for (LONG granica = 0; granica <= (LONG)duzina; ++granica)
    {
        COgranicenFiler filer(granica);
        filer.open(AFiler::omWrite);
        EXPECT_EQ(granica == (LONG)duzina ? 1 : 0, kgPoM.ToFiler(filer)) << granica;
        filer.close();
    }
}
} // namespace
} // namespace PodaciSpecifikacijeTests
