/*
 * Checks saved bar-shaping records on three levels: the layout of one record in a filer, the
 * copying and comparing of its values, and the file that keeps the records grouped by a pair of
 * string keys. The fixture points the LocalPath setting at a scratch folder, so the saves and
 * loads under test work on a file there. Small helpers build records with fixed values and reduce
 * a list to its names, by which the tests tell records apart.
 */
#include "command/positions/PodaciOblikovanjaSipke.h"
#include "coresvc/FilerUser.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "testkit/ScratchFolder.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace PodaciOblikovanjaSipkeTests
{
namespace
{
// The seven numbers differ from one another, so two swapped fields would show up in a comparison.
// Only R1 is left to the caller.
CPodaciOblikovanjaSipke Zapis(const wchar_t* celik, const wchar_t* oblArm, const wchar_t* naziv, double r1)
{
    CPodaciOblikovanjaSipke p;
    p.m_strKljuc1 = celik;
    p.m_strKljuc2 = oblArm;
    p.m_strNaziv = naziv;
    p.m_dAlfa1 = 2.3;
    p.m_dAlfa2 = 2.4;
    p.m_dL1 = 0.1;
    p.m_dL2 = 0.12;
    p.m_dR1 = r1;
    p.m_dR2 = 0.048;
    p.m_dR3 = 0.02;
    return p;
}

std::string Bajtovi(const std::filesystem::path& path)
{
    // Binary mode keeps the bytes untranslated, which the byte for byte comparison of damaged
    // files relies on.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Upisi(const std::filesystem::path& path, const std::string& bytes)
{
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the next load opens the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

OCArray<CPodaciOblikovanjaSipke> Lista(std::initializer_list<CPodaciOblikovanjaSipke> zapisi)
{
    OCArray<CPodaciOblikovanjaSipke> lista;
    for (const auto& z : zapisi)
        lista.Add(z);
    return lista;
}

std::vector<std::wstring> Nazivi(const OCArray<CPodaciOblikovanjaSipke>& lista)
{
    std::vector<std::wstring> nazivi;
    for (int i = 0; i < lista.GetSize(); ++i)
        nazivi.push_back(lista[i].GetNaziv().Str());
    return nazivi;
}

class PodaciOblikovanjaSipkeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The closing slash is needed because the expected path is this text followed directly by
        // the file name.
        const std::wstring lokalni = m_folder.Path().wstring() + L"/";
        // The setting has to be written before the path is asked for. A failed assertion here
        // keeps the test body from running.
        ASSERT_TRUE(CRegUtility().WriteText(L"Path", L"LocalPath", lokalni.c_str(), 2, 1));
        m_path = PutanjaFajlaOblikovanja();
        ASSERT_EQ(std::wstring(m_path.Str()), lokalni + L"Stavrix7.$bpos");
    }
    std::filesystem::path Fajl() const { return std::filesystem::path(m_path.Str()); }

    CScratchFolder m_folder;
    CString m_path;
};

// Reads the record back with plain filer calls instead of the record's own reader, so the same
// mistake in both writer and reader would still be noticed.
TEST(PodaciOblikovanjaSipke, RecordLayoutIsVersionKeysValuesAndName)
{
    const CPodaciOblikovanjaSipke p = Zapis(L"B500B", L"Ø12", L"moj", 0.03);
    CFiler filer;
    filer.open(AFiler::omWrite);
    ASSERT_TRUE(p.ToFiler(filer));
    filer.close();

    filer.open(AFiler::omRead);
    int32_t verzija = 0;
    CString k1, k2, naziv;
    double d[7] = {};
    ASSERT_EQ(filer.ReadNumber(verzija), AFiler::rOk);
    EXPECT_EQ(verzija, 2);
    ASSERT_EQ(ClTranslator::FromFiler(k1, filer, 0), AFiler::rOk);
    ASSERT_EQ(ClTranslator::FromFiler(k2, filer, 0), AFiler::rOk);
    for (double& v : d)
        ASSERT_EQ(filer.ReadNumber(v), AFiler::rOk);
    ASSERT_EQ(ClTranslator::FromFiler(naziv, filer, 0), AFiler::rOk);
    // Reaching the end here shows that nothing follows the name.
    EXPECT_TRUE(filer.IsEOF());
    filer.close();
    EXPECT_EQ(k1, L"B500B");
    EXPECT_EQ(k2, L"Ø12");
    EXPECT_EQ(naziv, L"moj");
    // Order in the record: Alfa1, Alfa2, L1, L2, R1, R2, R3. The comparison is exact, since a
    // double stored in binary comes back bit for bit.
    const double ocekivano[7] = {2.3, 2.4, 0.1, 0.12, 0.03, 0.048, 0.02};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(d[i], ocekivano[i]) << i;

    // The 2005 layout writes nothing and succeeds.
    CFiler prazan;
    prazan.open(AFiler::omWrite);
    {
        // The inner block ends this object's life right after the one write.
        CPrebacivacFileraNaFormat2005 format2005;
        EXPECT_TRUE(p.ToFiler(prazan));
    }
    prazan.close();
    EXPECT_EQ(prazan.GetEOF(), 0);
}

TEST(PodaciOblikovanjaSipke, ItemValuesGoBothWaysAndLeaveTheItemsIdentity)
{
    COblikovanjeArmatureItem item(L"Ø16", 0.016, 1.58);
    Zapis(L"", L"", L"", 0.03).PrenesiUOblikovanje(item);
    EXPECT_EQ(item.GetNaziv(), L"Ø16");
    EXPECT_EQ(item.GetPrecnik(), 0.016);
    EXPECT_EQ(item.GetR1(), 0.03);
    item.SetAlfa(7.0); // out of range: taken without substitution
    CPodaciOblikovanjaSipke p;
    p.PreuzmiIzOblikovanja(item);
    EXPECT_EQ(p.m_dAlfa1, 7.0);
    // This value went from the first record into the item and from there into the new record.
    EXPECT_EQ(p.m_dR2, 0.048);
}

TEST(PodaciOblikovanjaSipke, EqualDataIgnoresTheNameAndTinyDifferences)
{
    // The differences are scaled from the default tolerance, so the cases stay on their sides of
    // the limit if it changes: a tenth of it counts as equal, ten times it does not.
    const double tol = CToler::gDefltTol.GetTackaToler();
    const CPodaciOblikovanjaSipke a = Zapis(L"B500B", L"Ø12", L"a", 0.03);
    struct Slucaj
    {
        const char* opis;
        CPodaciOblikovanjaSipke b;
        bool jednaki;
    } slucajevi[] = {
        {"other name", Zapis(L"B500B", L"Ø12", L"b", 0.03), true},
        {"below tolerance", Zapis(L"B500B", L"Ø12", L"a", 0.03 + tol / 10), true},
        {"beyond tolerance", Zapis(L"B500B", L"Ø12", L"a", 0.03 + tol * 10), false},
        {"key case", Zapis(L"b500b", L"Ø12", L"a", 0.03), false},
        {"second key", Zapis(L"B500B", L"Ø14", L"a", 0.03), false},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(a.JednakiPodaci(s.b), s.jednaki) << s.opis;
}

TEST_F(PodaciOblikovanjaSipkeTest, SaveKeepsOtherPairsAndLoadListsOnlyItsPair)
{
    ASSERT_TRUE(SnimiSacuvanaOblikovanja(
        m_path, L"B500B", L"Ø12",
        Lista({Zapis(L"B500B", L"Ø12", L"a", 0.03), Zapis(L"B500B", L"Ø12", L"b", 0.04)})));
    // This pair shares its first key with the pair above, and the S400 pair shares the second key,
    // so matching on one key alone would mix up the lists.
    ASSERT_TRUE(
        SnimiSacuvanaOblikovanja(m_path, L"B500B", L"Ø14", Lista({Zapis(L"B500B", L"Ø14", L"c", 0.05)})));
    ASSERT_TRUE(
        SnimiSacuvanaOblikovanja(m_path, L"S400", L"Ø12", Lista({Zapis(L"S400", L"Ø12", L"d", 0.06)})));
    // Saving the pair again replaces only its records; an empty list removes them.
    ASSERT_TRUE(
        SnimiSacuvanaOblikovanja(m_path, L"B500B", L"Ø12", Lista({Zapis(L"B500B", L"Ø12", L"b", 0.04)})));
    ASSERT_TRUE(SnimiSacuvanaOblikovanja(m_path, L"S400", L"Ø12", {}));

    // One list serves all three loads, so the checks also show that a load replaces the earlier
    // content.
    OCArray<CPodaciOblikovanjaSipke> lista;
    ASSERT_TRUE(UcitajSacuvanaOblikovanja(m_path, L"B500B", L"Ø12", lista));
    EXPECT_EQ(Nazivi(lista), std::vector<std::wstring>{L"b"});
    EXPECT_TRUE(lista[0].JednakiPodaci(Zapis(L"B500B", L"Ø12", L"", 0.04)));
    ASSERT_TRUE(UcitajSacuvanaOblikovanja(m_path, L"B500B", L"Ø14", lista));
    EXPECT_EQ(Nazivi(lista), std::vector<std::wstring>{L"c"});
    // A pair without records is a successful load of an empty list, unlike an unreadable file.
    ASSERT_TRUE(UcitajSacuvanaOblikovanja(m_path, L"S400", L"Ø12", lista));
    EXPECT_TRUE(Nazivi(lista).empty());
}

TEST_F(PodaciOblikovanjaSipkeTest, VersionOneRecordsHaveNoKeys)
{
    // The file is put together by hand, because saving a record writes version 2. In version 1 the
    // seven values follow the version number directly.
    CFiler filer;
    filer.open(AFiler::omWrite);
    const int32_t glava[] = {1, 1, 1}; // list version, count, record version 1
    filer.write(glava, sizeof(int32_t), 3);
    const double d[7] = {2.3, 2.4, 0.1, 0.12, 0.03, 0.048, 0.02};
    filer.write(d, sizeof(double), 7);
    ClTranslator::ToFiler(L"stari", filer, 0);
    filer.close();
    ASSERT_EQ(filer.savefile(m_path, CFiler::SSaveInfo::s_lpszDefaultComment, 0), AFiler::rOk);

    OCArray<CPodaciOblikovanjaSipke> lista;
    ASSERT_TRUE(UcitajSacuvanaOblikovanja(m_path, L"B500B", L"Ø12", lista));
    EXPECT_TRUE(Nazivi(lista).empty());
    ASSERT_TRUE(UcitajSacuvanaOblikovanja(m_path, L"", L"", lista));
    EXPECT_EQ(Nazivi(lista), std::vector<std::wstring>{L"stari"});
    EXPECT_EQ(lista[0].m_dR2, 0.048);
}

// A file that does not read whole leaves the list as it was and is never overwritten by a save
// that would lose its records.
TEST_F(PodaciOblikovanjaSipkeTest, DamagedFileChangesNothing)
{
    ASSERT_TRUE(
        SnimiSacuvanaOblikovanja(m_path, L"B500B", L"Ø12", Lista({Zapis(L"B500B", L"Ø12", L"a", 0.03)})));
    const std::string dobar = Bajtovi(Fajl());

    // A well-formed filer file whose record has an unknown version.
    CFiler nepoznata;
    nepoznata.open(AFiler::omWrite);
    // List version 1, one record, record version 3, which is one above the version that ToFiler
    // writes.
    const int32_t glava[] = {1, 1, 3};
    nepoznata.write(glava, sizeof(int32_t), 3);
    nepoznata.close();
    const std::filesystem::path pomocni = m_folder.Path() / "v3";
    ASSERT_EQ(nepoznata.savefile(pomocni.wstring().c_str(), CFiler::SSaveInfo::s_lpszDefaultComment, 0),
              AFiler::rOk);

    std::string obrnut = dobar;
    // XOR with a non-zero mask changes the byte whatever it held before.
    obrnut[obrnut.size() - 3] ^= 0x5a;
    const struct
    {
        const char* opis;
        std::string bajtovi;
    } slucajevi[] = {
        {"truncated", dobar.substr(0, dobar.size() - 6)},
        {"flipped byte", obrnut},
        {"unknown record version", Bajtovi(pomocni)},
        {"empty", ""},
    };
    for (const auto& s : slucajevi)
    {
        Upisi(Fajl(), s.bajtovi);
        // The name in this list occurs in none of the files, so finding it afterwards proves that
        // the failed load left the list alone.
        OCArray<CPodaciOblikovanjaSipke> lista = Lista({Zapis(L"B500B", L"Ø12", L"u listi", 0.01)});
        EXPECT_FALSE(UcitajSacuvanaOblikovanja(m_path, L"B500B", L"Ø12", lista)) << s.opis;
        EXPECT_EQ(Nazivi(lista), std::vector<std::wstring>{L"u listi"}) << s.opis;
        // The save has to refuse as well, and the next check compares the whole file to show that
        // it wrote nothing.
        EXPECT_FALSE(SnimiSacuvanaOblikovanja(m_path, L"B500B", L"Ø12", lista)) << s.opis;
        EXPECT_EQ(Bajtovi(Fajl()), s.bajtovi) << s.opis;
    }

    // No file: nothing to load, and a save makes one.
    std::filesystem::remove(Fajl());
    OCArray<CPodaciOblikovanjaSipke> lista = Lista({Zapis(L"B500B", L"Ø12", L"x", 0.01)});
    // The load answers false here just as for a damaged file, yet the save below succeeds, so
    // saving must tell a missing file from an unreadable one.
    EXPECT_FALSE(UcitajSacuvanaOblikovanja(m_path, L"B500B", L"Ø12", lista));
    EXPECT_EQ(lista.GetSize(), 1);
    EXPECT_TRUE(SnimiSacuvanaOblikovanja(m_path, L"B500B", L"Ø12", lista));
}
} // namespace
} // namespace PodaciOblikovanjaSipkeTests
