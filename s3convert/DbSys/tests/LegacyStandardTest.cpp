// The legacy design standards' figures and the bar-diameter library built from them or read from
// FiLib.dat.
#include "s3convert/DbSys/ClStandard.h"
#include "s3convert/DbSys/FiLib.h"
#include "testkit/LegacyZapis.h"
#include "testkit/ScratchFolder.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <numbers>
#include <string>

namespace LegacyStandardTests
{
namespace
{
// EXPECT_EQ does not stop the test, so a refused number is reported and an object still comes
// back. Tests of refused numbers call SetStandard themselves.
ClStandard Standard(int broj)
{
    ClStandard s;
    EXPECT_EQ(1, s.SetStandard(broj));
    return s;
}

TEST(ClStandardTest, NamesGradesAndYields)
{
    // celici and granice run in parallel: entry i of each describes grade i, so a new grade needs
    // an entry in both.
    const struct
    {
        int broj;
        const wchar_t* ime;
        std::vector<const wchar_t*> celici;
        const wchar_t* prviPuni;
        std::vector<double> granice;
    } redovi[] = {
        {0, L"PBAB 87", {L"GA", L"RA1", L"RA2"}, L"GA 240/360", {24, 40, 40}},
        {1, L"PBAB 87", {L"GA", L"RA"}, L"GA 240/360", {24, 40}},
        {2, L"PBAB 87", {L"GA", L"RA"}, L"GA 240/360", {24, 40}},
        {3, L"MSZ", {L"B 38.24", L"B 60.40", L"B 60.50"}, L"B 38.24", {21, 35, 42}},
        {4,
         L"DIN 1045",
         {L"BSt 220/340", L"BSt 420/500", L"BSt 500/550", L"BSt 550"},
         L"BSt 220/340",
         {22, 42, 50, 55}},
        {5, L"SNIP", {L"AI", L"AII", L"AIII"}, L"AI", {22.5, 35.5, 35.5}},
        {6, L"BULG", {L"AI", L"AII", L"AIII"}, L"AI", {22.5, 28, 37.5}},
        {7, L"SIA", {L"S235", L"S500"}, L"S235", {23.5, 50}},
        {8, L"ACI", {L"Grade 40", L"Grade 50", L"Grade 60", L"Grade 75"}, L"Grade 40", {40, 50, 60, 75}},
    };
    for (const auto& r : redovi)
    {
        const ClStandard s = Standard(r.broj);
        EXPECT_STREQ(r.ime, ClStandard::GetName(r.broj));
        // This has to be an ASSERT: the loop below indexes GetCelici() up to the expected size,
        // and a shorter list would be read past its end.
        ASSERT_EQ(r.celici.size(), s.GetCelici().size()) << r.broj;
        for (size_t i = 0; i < r.celici.size(); ++i)
        {
            EXPECT_STREQ(r.celici[i], s.GetCelici()[i]);
            EXPECT_EQ(r.granice[i], s.GetGranicaRazvlacenja((int)i)) << r.broj << " " << i;
        }
        EXPECT_STREQ(r.prviPuni, s.GetPuniNaziviCelika()[0]);
        // The index one past the last grade and the index -1 both give a yield of 0.0. For SIA
        // with its two grades these are 2 and -1.
        EXPECT_EQ(0.0, s.GetGranicaRazvlacenja((int)r.celici.size()));
        EXPECT_EQ(0.0, s.GetGranicaRazvlacenja(-1));
    }
    EXPECT_STREQ(L"RA 400/500 - 2", Standard(0).GetPuniNaziviCelika()[2]);
    // The valid numbers are 0 to 8, so -1 and 9 lie just outside on either side. The object starts
    // at 4 to show that a refused number leaves the earlier choice standing.
    for (int los : {-1, 9})
    {
        ClStandard s = Standard(4);
        EXPECT_EQ(0, s.SetStandard(los));
        EXPECT_EQ(4, s.GetStandard());
        EXPECT_STREQ(L"Out of limits", ClStandard::GetName(los));
    }
    // A grade the standard lacks: the first grade's name, and false.
    CString ime;
    EXPECT_FALSE(Standard(7).GetSteelName(2, ime));
    EXPECT_STREQ(L"S235", ime);
    // The same ime still holds S235 from the failed call, so S500 here proves that the name was
    // overwritten.
    EXPECT_TRUE(Standard(7).GetSteelName(1, ime));
    EXPECT_STREQ(L"S500", ime);
}

TEST(ClStandardTest, Diameters)
{
    const struct
    {
        int standard, celik;
        size_t broj;
        double prvi, poslednji;
        int podrazumevani, glatka;
    } redovi[] = {
        {0, 0, 14, 0.6, 4.0, 3, 1}, {0, 2, 14, 0.8, 4.0, 2, 0}, {1, 1, 14, 0.8, 4.0, 2, 0},
        {3, 0, 10, 0.6, 3.2, 3, 1}, {3, 2, 10, 0.6, 3.2, 3, 0}, {4, 3, 9, 0.6, 2.8, 3, 0},
        {5, 1, 20, 0.6, 8.0, 3, 0}, {6, 0, 4, 0.65, 1.2, 1, 1}, {6, 2, 11, 1.0, 3.2, 2, 0},
        {7, 0, 13, 0.6, 4.0, 3, 1}, {8, 0, 9, 0.6, 2.8, 3, 0},
    };
    for (const auto& r : redovi)
    {
        std::vector<double> d;
        // No row expects -1, so an output that GetPrecnici leaves unwritten fails the comparison.
        int podrazumevani = -1, glatka = -1;
        ASSERT_EQ(1, Standard(r.standard).GetPrecnici(r.celik, d, &podrazumevani, &glatka)) << r.standard;
        // Every expected count is above zero, so passing this ASSERT also guarantees that front()
        // and back() have an element to return.
        ASSERT_EQ(r.broj, d.size()) << r.standard << " " << r.celik;
        EXPECT_EQ(r.prvi, d.front());
        EXPECT_EQ(r.poslednji, d.back());
        EXPECT_EQ(r.podrazumevani, podrazumevani) << r.standard;
        EXPECT_EQ(r.glatka, glatka) << r.standard;
    }
    // Standard 1 has grades 0 and 1 only. Asking for grade 2 returns 0 and leaves the one element
    // already in the vector. The last call succeeds and shows that the two output pointers may be
    // omitted.
    std::vector<double> d{1.0};
    EXPECT_EQ(0, Standard(1).GetPrecnici(2, d));
    EXPECT_EQ(1u, d.size());
    EXPECT_EQ(1, Standard(1).GetPrecnici(1, d));
}

// Masses: the first bound not below d gives the value, above the last the value after it.
TEST(ClStandardTest, MassesPerMetre)
{
    // Bounds are inclusive: for standard 5, grade 0, 3.2 still gives 6.313 while 3.3 moves on to
    // 7.99. A diameter under the smallest bar takes the first value, as 0.4 gives 0.154. The value
    // after the last bound may be zero, as for standard 4 at 4.2, and a grade the standard lacks
    // also gives 0.0.
    const struct
    {
        int standard, celik;
        double d, masa;
    } redovi[] = {
        {4, 0, 2.0, 2.17},  {4, 1, 4.2, 0.0},    {4, 0, 2.5, 4.17},  {3, 2, 0.6, 0.222},  {8, 3, 4.0, 9.87},
        {0, 2, 1.6, 1.621}, {0, 2, 1.2, 0.911},  {0, 1, 1.6, 1.621}, {0, 1, 5.0, 10.117}, {0, 0, 0.4, 0.154},
        {0, 0, 3.3, 7.99},  {0, 3, 1.0, 0.0},    {1, 2, 1.0, 0.0},   {2, 1, 1.9, 2.288},  {5, 0, 3.2, 6.313},
        {5, 0, 3.3, 7.99},  {5, 1, 8.0, 39.458}, {5, 2, 9.0, 39.45}, {6, 0, 3.4, 7.31},   {6, 0, 4.25, 11.39},
        {6, 1, 6.0, 15.41}, {7, 1, 2.6, 4.17},
    };
    for (const auto& r : redovi)
        EXPECT_EQ(r.masa, Standard(r.standard).GetPoduznaGustinaArmature(r.celik, r.d))
            << r.standard << " " << r.celik << " " << r.d;
}

TEST(ClStandardTest, BendRadiiAndHooks)
{
    // With d = 1.6 the first two radii are 7.5 * 1.6 / 2 = 6 and 2.5 * 1.6 / 2 = 2. Standards 7
    // and 8 use the multiple without halving. Standard 5 has grades 0 to 2, so grade 3 gives 0.
    const double d = 1.6;
    EXPECT_DOUBLE_EQ(7.5 * d / 2, Standard(0).GetRadijusSavijanja(1, d, 0));
    EXPECT_DOUBLE_EQ(2.5 * d / 2, Standard(2).GetRadijusSavijanja(1, d, 1));
    EXPECT_DOUBLE_EQ(0.0, Standard(5).GetRadijusSavijanja(3, d, 1));
    EXPECT_DOUBLE_EQ(4 * 2.2 / 2, Standard(6).GetRadijusSavijanja(2, 2.2, 1));
    EXPECT_DOUBLE_EQ(15 * d, Standard(7).GetRadijusSavijanja(0, d, 0));
    // For standard 8 the factor depends on the diameter: 2.54 still takes 6 and 3.0 takes 8.
    EXPECT_DOUBLE_EQ(6 * 2.54, Standard(8).GetRadijusSavijanja(0, 2.54, 0));
    EXPECT_DOUBLE_EQ(8 * 3.0, Standard(8).GetRadijusSavijanja(0, 3.0, 0));
    EXPECT_DOUBLE_EQ(6 * 1.6, Standard(8).GetRadijusSavijanja(0, 1.6, 1));

    // Angles are in radians; k100 is 100 * pi / 180.
    constexpr double k180 = std::numbers::pi, k135 = 3 * k180 / 4, k100 = 1.7453292519943295;
    const struct
    {
        // R and L are lengths in the unit of d, not multiples of it. For standard 0, grade 0, they
        // are 3 and 11 diameters at 1.0 but 4 and 13 at 2.2, giving 8.8 and 28.6.
        int standard, celik;
        double d;
        int uzengija;
        double ugao, R, L;
    } redovi[] = {
        {3, 1, 1.6, 0, k100, 4.0, 20.0},         {8, 0, 1.588, 1, k100, 4 * 1.588, 6 * 1.588},
        {8, 2, 1.6, 1, k100, 6 * 1.6, 12 * 1.6}, {0, 0, 1.0, 0, k180, 3.0, 11.0},
        {0, 0, 2.2, 0, k180, 8.8, 13 * 2.2},     {0, 0, 1.0, 1, k135, 2.0, 8.0},
        {1, 1, 0.8, 1, k100, 2.0, 8.8},          {4, 3, 2.0, 0, k100, 7.0, 19.0},
        {5, 0, 1.0, 0, k180, 1.25, 8.0},         {6, 0, 0.8, 0, k180, 1.6, 7.5},
        {6, 1, 1.0, 1, k100, 3.0, 10.0},         {7, 1, 2.0, 0, k100, 16.0, 20.0},
        {1, 2, 1.6, 0, k180, 18.0, 13.2}, // no such grade: the defaults
    };
    for (const auto& r : redovi)
    {
        SPodaciKuke kuka;
        Standard(r.standard).GetPodaciKuke(kuka, r.celik, r.d, r.uzengija);
        EXPECT_DOUBLE_EQ(r.ugao, kuka.m_Ugao) << r.standard << " " << r.celik << " " << r.d;
        // R and L may come from products that round differently from the expected ones, hence the
        // tolerance. The diameter must come back exactly as passed.
        EXPECT_NEAR(r.R, kuka.m_R, 1e-12) << r.standard << " " << r.celik << " " << r.d;
        EXPECT_NEAR(r.L, kuka.m_L, 1e-12) << r.standard << " " << r.celik << " " << r.d;
        EXPECT_EQ(r.d, kuka.m_d);
    }
}

// The standard's piece of the root's record: -1 is the default standard, another version is
// refused.
TEST(ClStandardTest, Record)
{
    ClStandard s;
    auto f = CLegacyZapis().I(1).I(-1).Filer();
    // Each read starts from 6, which no record here contains, so a changed and an untouched
    // standard can be told apart.
    s.SetStandard(6);
    ASSERT_EQ(Acad::eOk, s.dwgInFields(&f));
    EXPECT_EQ(0, s.GetStandard());
    // The version is good but 12 is no standard: the read still succeeds and the earlier 6 stays.
    auto g = CLegacyZapis().I(1).I(12).Filer();
    s.SetStandard(6);
    ASSERT_EQ(Acad::eOk, s.dwgInFields(&g));
    EXPECT_EQ(6, s.GetStandard());
    // Standard 3 would be valid, but the version is refused first and nothing is taken from the
    // record.
    auto h = CLegacyZapis().I(2).I(3).Filer();
    EXPECT_EQ(Acad::eMakeMeProxy, s.dwgInFields(&h));
    EXPECT_EQ(6, s.GetStandard());
}

// One 48-byte record of FiLib.dat.
std::string Zapis(const std::u16string& ime, double d, double m)
{
    // The name takes 32 bytes, 16 UTF-16 units with the low byte first, padded with zeros; the two
    // doubles fill the other 16. "10" becomes 31 00 30 00 in hex. A name of 16 units fills the
    // field and leaves no terminating zero.
    std::string b(32, '\0');
    for (size_t i = 0; i < ime.size() && i < 16; ++i)
        b[2 * i] = (char)(ime[i] & 0xff), b[2 * i + 1] = (char)(ime[i] >> 8);
    return b + CLegacyZapis().D(d).D(m).Bajtovi();
}

// Points STV_LEGACY_DATA at a scratch folder for the length of one test, so ClFiLib::Load finds
// only what Fajl wrote there, or no file at all.
class ClFiLibTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The value is copied because a later setenv may invalidate the pointer from getenv.
        // m_imalo keeps an unset variable distinct from an empty one, so TearDown can restore
        // either state.
        if (const char* v = std::getenv("STV_LEGACY_DATA")) m_staro = v, m_imalo = true;
        setenv("STV_LEGACY_DATA", m_folder.Path().c_str(), 1);
        host::ClearCommandLineOutput();
    }
    void TearDown() override
    {
        m_imalo ? setenv("STV_LEGACY_DATA", m_staro.c_str(), 1) : unsetenv("STV_LEGACY_DATA");
    }
    void Fajl(const std::string& bajtovi)
    {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // Load runs. Opening it truncates, so a second call replaces the file.
        std::ofstream(m_folder.Path() / "FiLib.dat", std::ios::binary) << bajtovi;
    }
    CScratchFolder m_folder;
    std::string m_staro;
    bool m_imalo = false;
};

TEST_F(ClFiLibTest, WithoutAFileTheTablesGiveNineStandards)
{
    ClFiLib lib;
    lib.Load();
    ASSERT_EQ(9u, lib.Standards().size());
    for (int s = 0; s < 9; ++s)
    {
        EXPECT_EQ(s, lib.Standards()[(size_t)s].m_nStandard);
        EXPECT_EQ(Standard(s).GetCelici().size(), lib.Standards()[(size_t)s].m_Celici.size());
    }
    const ClFi fi = lib.GetFi(4, 1, 2.0);
    EXPECT_STREQ(L"20", fi.GetName());
    EXPECT_EQ(2.17, fi.GetMass());
    // A missing diameter is interpolated and kept.
    const ClFi novi = lib.GetFi(4, 1, 2.1);
    EXPECT_STREQ(L"21", novi.GetName());
    // The neighbours are 2.0 with 2.17 and 2.5 with 4.17, so 2.1 gives 2.17 + 4 * 0.1 = 2.57.
    EXPECT_NEAR(2.17 + (4.17 - 2.17) / (2.5 - 2.0) * 0.1, novi.GetMass(), 1e-12);
    // GetFi has already stored a bar of 2.1, so this one is refused despite its new name, and the
    // mass stays 2.57 instead of 1.0.
    EXPECT_EQ(0, lib.AddFi(4, 1, ClFi(L"x", 2.1, 1.0)));
    EXPECT_EQ(novi.GetMass(), lib.GetFi(4, 1, 2.1).GetMass());
    // Unknown standards and grades: 0.123, nothing added, nothing thrown.
    EXPECT_EQ(0.123, lib.GetMass(9, 0, 1.0));
    EXPECT_EQ(0.123, lib.GetMass(4, 7, 1.0));
    EXPECT_EQ(0.123, lib.GetFi(4, 7, 1.0).GetMass());
    EXPECT_EQ(0, lib.AddFi(9, 0, ClFi(L"10", 1.0, 1.0)));
}

// A file read whole: a name of 16 units without its zero, interpolation and extrapolation over
// two records, an empty grade, a grade of one record, two records of one diameter.
TEST_F(ClFiLibTest, AFileIsReadWhole)
{
    const std::u16string sesnaest = u"abcdefghijklmnop";
    std::string b;
    // A standard is a byte with its number of grades, then its number. Each grade follows as a
    // byte with its number of bars, the grade's number and the 48-byte records.
    b += '\x01' + CLegacyZapis().I(4).Bajtovi();
    b += std::string(1, '\x05') + CLegacyZapis().I(0).Bajtovi();
    b += Zapis(u"12", 1.2, 0.888) + Zapis(u"10", 1.0, 0.617) + Zapis(sesnaest, 3.0, 5.0) +
         Zapis(u"40", 4.0, 6.0) + Zapis(u"40b", 4.0, 7.0);
    b += std::string(1, '\x02') + CLegacyZapis().I(1).Bajtovi();
    b += std::string(1, '\x00') + CLegacyZapis().I(0).Bajtovi();
    b += std::string(1, '\x01') + CLegacyZapis().I(1).Bajtovi() + Zapis(u"8", 0.8, 0.4);
    Fajl(b);
    ClFiLib lib;
    lib.Load();
    ASSERT_EQ(2u, lib.Standards().size());
    EXPECT_EQ(std::wstring(L"abcdefghijklmnop"),
              std::wstring(lib.Standards()[0].m_Celici[0].m_Fi[2].GetName()));
    // Halfway between 0.617 and 0.888 is 0.7525. Below the smallest bar the same slope continues:
    // 0.617 - 1.355 * 0.2 = 0.346.
    EXPECT_NEAR(0.7525, lib.GetMass(4, 0, 1.1), 1e-12);
    EXPECT_NEAR(0.346, lib.GetMass(4, 0, 0.8), 1e-12);
    EXPECT_EQ(5.0, lib.GetMass(4, 0, 3.0));
    // Two equal diameters give no slope; extrapolating through them would divide by zero.
    EXPECT_EQ(7.0, lib.GetMass(4, 0, 5.0)); // the last two of one diameter: the second one's
    EXPECT_EQ(0.123, lib.GetMass(1, 0, 1.0));
    // A single record has no neighbour to interpolate with, so its mass serves for any diameter.
    EXPECT_EQ(0.4, lib.GetMass(1, 1, 2.0));
    EXPECT_EQ(L"", host::CommandLineOutput());

    // Two records only: 1.4 extrapolated.
    std::string dva = '\x01' + CLegacyZapis().I(0).Bajtovi() + std::string(1, '\x02') +
                      CLegacyZapis().I(0).Bajtovi() + Zapis(u"10", 1.0, 0.617) + Zapis(u"12", 1.2, 0.888);
    Fajl(dva);
    lib.Load();
    // 0.888 + 1.355 * 0.2 = 1.159. Unlike GetFi, GetMass does not store the bar it works out,
    // which is why adding 1.4 below succeeds.
    EXPECT_NEAR(1.159, lib.GetMass(0, 0, 1.4), 1e-12);
    EXPECT_EQ(0, lib.AddFi(0, 0, ClFi(L"12", 2.0, 1.0))); // the same name
    EXPECT_EQ(1, lib.AddFi(0, 0, ClFi(L"14", 1.4, 1.0)));
}

// A damaged file keeps what it holds whole and takes the rest from the tables, told once.
TEST_F(ClFiLibTest, ADamagedFileKeepsWhatItHoldsWhole)
{
    // All three records share the name "10", yet loading keeps them all; the refusal of a repeated
    // name belongs to AddFi.
    std::string zapisi;
    for (int i = 0; i < 3; ++i)
        zapisi += Zapis(u"10", 1.0 + i, 0.5 + i);
    const struct
    {
        const char* sta;
        std::string bajtovi;
        // Number of records that are whole in the bytes. The count byte 200 is followed by three,
        // the second case holds two and 20 bytes of a third, and the last breaks off inside the
        // standard's number.
        size_t dobrih;
    } losi[] = {
        {"count 200",
         '\x01' + CLegacyZapis().I(2).Bajtovi() + std::string(1, '\xc8') + CLegacyZapis().I(0).Bajtovi() +
             zapisi,
         3},
        {"cut in a record",
         '\x01' + CLegacyZapis().I(2).Bajtovi() + std::string(1, '\x03') + CLegacyZapis().I(0).Bajtovi() +
             zapisi.substr(0, 48 * 2 + 20),
         2},
        {"cut in a number", '\x01' + CLegacyZapis().I(2).Bajtovi().substr(0, 2), 0},
    };
    for (const auto& l : losi)
    {
        host::ClearCommandLineOutput();
        Fajl(l.bajtovi);
        ClFiLib lib;
        lib.Load();
        ASSERT_EQ(9u, lib.Standards().size()) << l.sta;
        if (l.dobrih)
        {
            // The standard salvaged from the file comes first, and the tables fill the list up to
            // nine.
            EXPECT_EQ(2, lib.Standards()[0].m_nStandard);
            EXPECT_EQ(l.dobrih, lib.Standards()[0].m_Celici[0].m_Fi.size()) << l.sta;
        }
        const std::wstring izlaz = host::CommandLineOutput();
        EXPECT_NE(std::wstring::npos, izlaz.find(L"FiLib.dat is damaged")) << l.sta;
        // First and last occurrence coincide only if the word appears once. The check above is
        // needed too, since with no message both searches would return npos and agree.
        EXPECT_EQ(izlaz.find(L"damaged"), izlaz.rfind(L"damaged")) << l.sta;
    }
}

TEST(ClFiTest, RecordAndSameness)
{
    const ClFi fi(L"12345678901234567890", 1.2, 0.888);
    // The constructor cuts the 20-character name to 16. Writing and reading back leaves 15, while
    // diameter and mass return unchanged.
    EXPECT_EQ(std::wstring(L"1234567890123456"), std::wstring(fi.GetName()));
    AcDbDwgFiler pisac;
    ASSERT_EQ(Acad::eOk, fi.dwgOutFields(&pisac));
    EXPECT_EQ(32u, pisac.bytes().size());
    ClFi opet;
    AcDbDwgFiler citac(pisac.bytes());
    ASSERT_EQ(Acad::eOk, opet.dwgInFields(&citac));
    EXPECT_EQ(std::wstring(L"123456789012345"), std::wstring(opet.GetName()));
    EXPECT_EQ(1.2, opet.GetDiameter());
    EXPECT_EQ(0.888, opet.GetMass());
    // An equal diameter or an equal name is enough for sameness, and mass plays no part. AddFi
    // turns bars away on the same two grounds.
    EXPECT_TRUE(fi.IsSame(ClFi(L"x", 1.2, 0)));
    EXPECT_TRUE(fi.IsSame(ClFi(L"12345678901234567890", 2.0, 0)));
    EXPECT_FALSE(fi.IsSame(ClFi(L"x", 2.0, 0)));
    const ClFi podrazumevan;
    EXPECT_EQ(6.0, podrazumevan.GetDiameter());
    EXPECT_EQ(1.0, podrazumevan.GetMass());
    EXPECT_STREQ(L"12", ClFi::OfDiameter(1.2, 0).GetName());
}
} // namespace
} // namespace LegacyStandardTests
