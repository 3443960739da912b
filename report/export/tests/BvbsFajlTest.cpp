// The BVBS file: marks into the placeholders, the checksums made anew, the control-character and
// byte rules, the records of the bar schedules, and the file written through a temporary file.
#include "report/export/BvbsFajl.h"
#include "report/model/Izvestaj.h"
#include "settings/PodaciSpecifikacije.h"
#include "testkit/RunProgram.h"
#include "testkit/ScratchFolder.h"
#include "entitystore/PozicijaSipke.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace
{
const wchar_t kSaMestima[] = L"BF2D@Hj!#$ZZ01ZZ$#!@r!#$ZZ02ZZ$#!@p1@l1000@n2@d12@gB500B@s48@"
                             L"v!#$ZZ03ZZ$#!@a!#$ZZ04ZZ$#!@Gl1000@w0@C77@\r\n";

// The guideline's sum over the line up to its "C", independent of the writer.
int Zbir(const std::string& red)
{
    const size_t c = red.rfind("@C") + 2;
    int s = 0;
    for (size_t i = 0; i < c; ++i)
        s += (unsigned char)red[i];
    return 96 - s % 32;
}

void OcekujZbirove(const std::string& bajtovi)
{
    std::istringstream in(bajtovi);
    for (std::string red; std::getline(in, red);)
    {
        if (red.find("@C") == std::string::npos) continue;
        EXPECT_EQ(std::to_string(Zbir(red)) + "@\r", red.substr(red.rfind("@C") + 2)) << red;
    }
}

std::string Procitaj(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

CPoglavlje Poglavlje(std::initializer_list<const wchar_t*> zapisi)
{
    CPoglavlje p;
    for (const wchar_t* z : zapisi)
        p.m_bvbsRecords.Add(z);
    return p;
}

// Tables of chapters into the type's list.
void Tabele(CIzvestaj& izvestaj, ETipTabele tip,
            std::initializer_list<std::initializer_list<CPoglavlje>> tabele)
{
    if (izvestaj.m_tablesByType.GetSize() <= tip) izvestaj.m_tablesByType.SetSize(15);
    OCArray<CTabela>& lista = izvestaj.m_tablesByType[tip].m_tables;
    for (const auto& poglavlja : tabele)
    {
        CTabela t;
        for (const CPoglavlje& p : poglavlja)
            t.m_chapters.Add(p);
        lista.Add(t);
    }
}

std::vector<std::wstring> Tekstovi(const std::vector<CString>& z)
{
    std::vector<std::wstring> t;
    for (const CString& s : z)
        t.emplace_back((const wchar_t*)s);
    return t;
}
} // namespace

TEST(BvbsFajlTest, MarksLoseFieldEndsAndLineEndsAndTakeLatinLetters)
{
    const struct
    {
        const wchar_t* oznaka;
        const wchar_t* zapisana;
    } slucajevi[] = {
        {L"P-12", L"P-12"},
        {L"A@B@", L"AB"},
        {L"@", L""},
        {L"", L""},
        {L"Ta\u010Dka", L"Tacka"},
        {L"\u0110uro \u0160", L"Djuro S"},
        {L"Stra\u00DFe", L"Strasse"},
        {L"?", L"?"},
        {L"\u0111ak", L"djak"},
        {L"x\r\ny", L"xy"},
        {L"@\r@\n", L""},
    };
    for (size_t i = 0; i < std::size(slucajevi); ++i)
        EXPECT_EQ(CString(slucajevi[i].zapisana), OcistiOznakuBvbs(slucajevi[i].oznaka)) << i;
}

TEST(BvbsFajlTest, EveryPlaceholderTakesItsMarkAndEachLineItsChecksumAnew)
{
    const SOznakeBvbs oznake{L"Most@ 1", L"\u010C-7", L"", L"@"};
    // Twice in one record, over two lines.
    const std::string b = BajtoviZapisaBvbs(CString(kSaMestima) + kSaMestima, oznake);
    const std::string red = "BF2D@HjMost 1@rC-7@p1@l1000@n2@d12@gB500B@s48@v@a@Gl1000@w0@C";
    const std::string ocekivan = red + std::to_string(Zbir(red)) + "@\r\n";
    EXPECT_EQ(ocekivan + ocekivan, b);
    EXPECT_EQ(std::string::npos, b.find("ZZ0"));
    OcekujZbirove(b);
    // Empty marks give empty fields and a right sum too.
    OcekujZbirove(BajtoviZapisaBvbs(kSaMestima, SOznakeBvbs{}));
}

TEST(BvbsFajlTest, ControlCharactersBecomeBlanksButLineEndsAndTheLastTwoStay)
{
    const struct
    {
        std::wstring zapis;
        std::string bajtovi;
    } slucajevi[] = {
        {L"abc", "abc"},
        {L"a\tb\x01"
         L"c\r\n",
         "a b c\r\n"},
        {L"a\nb\rc", "a\nb\rc"},
        {L"\t\x1f\x1f\t", "  \x1f\t"},
        {L"x\t", "x\t"},
        {L"\u0141\u00E9z", std::string("A\xE9z")},
        {L"\u010A\u0109qq", "\n qq"},
        {L"", ""},
    };
    for (size_t i = 0; i < std::size(slucajevi); ++i)
        EXPECT_EQ(slucajevi[i].bajtovi, BajtoviZapisaBvbs(CString(slucajevi[i].zapis), SOznakeBvbs{})) << i;
    // A tab inside a record with a checksum: blank, and the sum counts the blank.
    const std::string b = BajtoviZapisaBvbs(L"BF2D@Hp1\t2@l5@Gl5@w0@C70@\r\n", SOznakeBvbs{});
    EXPECT_EQ(0u, b.rfind("BF2D@Hp1 2@l5@Gl5@w0@C", 0)) << b;
    OcekujZbirove(b);
}

TEST(BvbsFajlTest, EveryBarScheduleTableIsWrittenAndTheSecondScheduleOnlyWhenItDiffers)
{
    CIzvestaj izvestaj;
    EXPECT_TRUE(ZapisiZaBvbs(izvestaj, true).empty()) << "no table lists at all";

    // One table per formwork; chapters in order, records in order.
    Tabele(izvestaj, eSpecifikacijaSipke, {{Poglavlje({L"a", L"b"}), Poglavlje({})}, {Poglavlje({L"c"})}});
    Tabele(izvestaj, eSpecifikacijaSipke2, {{Poglavlje({L"b", L"d"})}});
    EXPECT_EQ((std::vector<std::wstring>{L"a", L"b", L"c"}), Tekstovi(ZapisiZaBvbs(izvestaj, false)));
    // Split by the filter: the second schedule follows, a record written already not again.
    EXPECT_EQ((std::vector<std::wstring>{L"a", L"b", L"c", L"d"}), Tekstovi(ZapisiZaBvbs(izvestaj, true)));

    // The first schedule left out of the report: the second holds every bar.
    CIzvestaj bezPrve;
    Tabele(bezPrve, eSpecifikacijaSipke, {{}});
    Tabele(bezPrve, eSpecifikacijaSipke2, {{Poglavlje({L"e"})}, {Poglavlje({L"f"})}});
    EXPECT_EQ((std::vector<std::wstring>{L"e", L"f"}), Tekstovi(ZapisiZaBvbs(bezPrve, false)));
}

TEST(BvbsFajlTest, TheFileHoldsTheRecordsAndAFailedWriteKeepsTheOldFile)
{
    CScratchFolder folder;
    const std::filesystem::path p = folder.Path() / "out.bvbs";
    const std::wstring ime = p.wstring();
    ASSERT_TRUE(
        ZapisiBvbsFajl(ime.c_str(), {kSaMestima, L"BF2D@Hp2@Gl1@w0@C11@\r\n"}, {L"J", L"R", L"V", L"A"}));
    const std::string sadrzaj = Procitaj(p);
    EXPECT_EQ(0u, sadrzaj.rfind("BF2D@HjJ@rR@p1@", 0)) << sadrzaj;
    EXPECT_NE(std::string::npos, sadrzaj.find("\r\nBF2D@Hp2@Gl1@w0@C")) << sadrzaj;
    OcekujZbirove(sadrzaj);

    // No records: an empty file in place of the old one.
    ASSERT_TRUE(ZapisiBvbsFajl(ime.c_str(), {}, {}));
    EXPECT_TRUE(std::filesystem::exists(p));
    EXPECT_EQ(0u, std::filesystem::file_size(p));

    // A folder in the way, or no folder to hold the file: false, nothing left behind.
    std::ofstream(p, std::ios::binary) << "old";
    std::filesystem::create_directory(folder.Path() / "dir.bvbs");
    EXPECT_FALSE(ZapisiBvbsFajl((folder.Path() / "dir.bvbs").wstring().c_str(), {kSaMestima}, {}));
    EXPECT_FALSE(ZapisiBvbsFajl((folder.Path() / "none" / "x.bvbs").wstring().c_str(), {kSaMestima}, {}));
    EXPECT_EQ("old", Procitaj(p));
    int datoteka = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder.Path()))
        datoteka += e.is_regular_file();
    EXPECT_EQ(1, datoteka) << "no temporary file left";
}

// Names of every kind in the text fields and in the marks: the independent checker takes every
// record of the file.
TEST(BvbsFajlTest, NamesOfEveryKindGiveAFileTheCheckerTakes)
{
    if (std::system("test -x /usr/bin/python3") != 0) GTEST_SKIP() << "python3 is missing";
    const wchar_t* imena[] = {L"Plo\u010Da", L"\u0140@", L"A\rB\n", L"\uFFFE\uFFFF", L"\U0010FFFF\u4E2D"};
    std::vector<CString> zapisi;
    for (const wchar_t* ime : imena)
    {
        CString telo;
        telo.Format(L"BF2D@Hj!#$ZZ01ZZ$#!@r!#$ZZ02ZZ$#!@p%s-1@l1000@n2@e0.888@d12@g%s@s48@"
                    L"v!#$ZZ03ZZ$#!@a!#$ZZ04ZZ$#!@Gl1000@w0@C",
                    (const wchar_t*)APozicijaSipke::OcistiTekstBVBS(ime),
                    (const wchar_t*)APozicijaSipke::OcistiTekstBVBS(ime));
        CString kraj;
        kraj.Format(L"%d@\r\n", APozicijaSipke::KontrolniZbirBVBS(telo));
        zapisi.push_back(telo + kraj);
    }
    CScratchFolder folder;
    const std::filesystem::path p = folder.Path() / "imena.bvbs";
    ASSERT_TRUE(ZapisiBvbsFajl(p.wstring().c_str(), zapisi, {imena[0], imena[1], imena[2], imena[3]}));
    int kod = -1;
    const std::string out = RunProgram("/usr/bin/python3 '" + std::string(STV_SOURCE_DIR) +
                                           "/report/export/tests/bvbs_check.py' '" + p.string() +
                                           "' --at-least " + std::to_string(std::size(imena)) + " 2>&1",
                                       kod);
    EXPECT_EQ(0, kod) << out << Procitaj(p);
}
