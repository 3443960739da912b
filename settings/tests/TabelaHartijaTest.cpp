#include "settings/ReportSettings.h"
#include "settings/tests/ZapisStila.h"
#include "testkit/FajlLokalnogFoldera.h"
#include "testkit/MaliRecnik.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace TabelaHartijaTests
{
namespace fs = std::filesystem;

namespace
{
std::wstring W(const CString& s)
{
    return s.GetString();
}

// Settings told apart by their total caption.
CReportSettings Podesavanja(const wchar_t* ukupno)
{
    CReportSettings s;
    s.m_strUkupno = ukupno;
    return s;
}

std::vector<std::wstring> Imena(const CTabelaHartija& t)
{
    CStringArray imena;
    t.EnumHartije(imena);
    std::vector<std::wstring> v;
    for (int i = 0; i < imena.GetSize(); ++i)
        v.push_back(W(imena[i]));
    return v;
}

// The default name first, the rest in any order.
std::vector<std::wstring> Sortirana(std::vector<std::wstring> v)
{
    if (!v.empty()) std::sort(v.begin() + 1, v.end());
    return v;
}

class TabelaHartijaTest : public CFajlLokalnogFolderaTest
{
protected:
    TabelaHartijaTest() : CFajlLokalnogFolderaTest("Stavrix7.$har") {}
    std::filesystem::path Ostecen() const { return Fajl().string() + ".damaged"; }
};
} // namespace

// Only the translated default name exists while nothing is stored; it stands for the built-in
// settings, whose texts are in the report language, and cannot be deleted.
TEST_F(TabelaHartijaTest, EmptyTableHoldsOnlyTheDefault)
{
    CMaliRecnik jezik(std::vector<SUlnEntry>{{L"Default", L"Standard"}});
    CMaliRecnik izvestaj(std::vector<SUlnEntry>{{L"Ukupno", L"Total"}}, gPySubLang);
    ASSERT_TRUE(jezik.Spreman() && izvestaj.Spreman());
    CTabelaHartija t;
    EXPECT_EQ(L"Standard", W(CTabelaHartija::GetDefaultName()));
    EXPECT_EQ(std::vector<std::wstring>{L"Standard"}, Imena(t));
    EXPECT_TRUE(t.DoesHartijaExist(L"Standard"));
    EXPECT_FALSE(t.DoesHartijaExist(L"Default"));

    CReportSettings s = Podesavanja(L"x");
    ASSERT_TRUE(t.GetHartija(L"Standard", s));
    EXPECT_TRUE(CReportSettings::AreEqual(CReportSettings(), s));
    EXPECT_EQ(L"Total", W(s.m_strUkupno));
    EXPECT_TRUE(t.IsEqualToHartijaAtName(L"Standard", CReportSettings()));
    EXPECT_FALSE(t.IsEqualToHartijaAtName(L"Standard", Podesavanja(L"x")));

    // An unknown name reads nothing and leaves the argument as it was.
    s = Podesavanja(L"x");
    EXPECT_FALSE(t.GetHartija(L"Nema", s));
    EXPECT_EQ(L"x", W(s.m_strUkupno));
    EXPECT_FALSE(t.IsEqualToHartijaAtName(L"Nema", CReportSettings()));

    t.SetHartija(L"A", Podesavanja(L"a"));
    t.DeleteHartija(L"Standard");
    t.DeleteHartija(L"Nema");
    EXPECT_EQ((std::vector<std::wstring>{L"Standard", L"A"}), Imena(t));
    t.DeleteHartija(L"A");
    EXPECT_EQ(std::vector<std::wstring>{L"Standard"}, Imena(t));
    ASSERT_TRUE(t.SaveToFile());
    CTabelaHartija procitana;
    EXPECT_TRUE(procitana.LoadFromFile());
    EXPECT_EQ(std::vector<std::wstring>{L"Standard"}, Imena(procitana));
}

TEST(TabelaHartijaImenaTest, NameRules)
{
    const std::wstring pedeset(50, L'x');
    const std::wstring pedesetJedan = pedeset + L"y";
    const struct
    {
        const wchar_t* ime;
        bool valjano;
        bool saPodrazumevanim;
    } kSlucajevi[] = {
        {nullptr, false, false},
        {L"", false, false},
        {L"A", true, true},
        {pedeset.c_str(), true, true},
        {pedesetJedan.c_str(), false, false},
        {L"Default", false, true},
        {L"default", true, true}, // names are compared exactly
    };
    for (const auto& s : kSlucajevi)
    {
        SCOPED_TRACE(s.ime ? s.ime : L"(null)");
        EXPECT_EQ(s.valjano, CTabelaHartija::IsValidImeHartije(s.ime));
        EXPECT_EQ(s.saPodrazumevanim, CTabelaHartija::IsValidOrDefaultImeHartije(s.ime));
    }
}

// Three set-ups saved to the local folder read back equal; a changed or deleted one is saved so.
TEST_F(TabelaHartijaTest, SavedSetUpsReadBackEqual)
{
    CReportSettings c = Podesavanja(L"c");
    c.SetPaperOrientation(EPaperOrientation(1));
    c.m_SpecSipke.m_Kolone[1].m_dSirina = 0.05;
    c.PostaviSpecSipakaNaOsnovuNavoja(1);
    const CReportSettings kPodesavanja[] = {Podesavanja(L"a"), Podesavanja(L"b"), c};
    const wchar_t* const kImena[] = {L"Prvi", L"Drugi", L"Treci"};
    {
        CTabelaHartija t;
        t.SetHartija(L"Treci", Podesavanja(L"stari"));
        for (int i = 0; i < 3; ++i)
            t.SetHartija(kImena[i], kPodesavanja[i]);
        ASSERT_TRUE(t.SaveToFile());
    }
    EXPECT_EQ(W(GetLocalPath() + L"Stavrix7.$har"), W(CTabelaHartija::ImeFajla()));
    ASSERT_TRUE(fs::exists(Fajl()));

    CTabelaHartija t;
    t.SetHartija(L"Ostaje?", Podesavanja(L"ne"));
    ASSERT_TRUE(t.LoadFromFile());
    EXPECT_EQ((std::vector<std::wstring>{L"Default", L"Drugi", L"Prvi", L"Treci"}), Sortirana(Imena(t)));
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(kImena[i]);
        EXPECT_TRUE(t.IsEqualToHartijaAtName(kImena[i], kPodesavanja[i]));
        CReportSettings s;
        ASSERT_TRUE(t.GetHartija(kImena[i], s));
        EXPECT_TRUE(CReportSettings::AreEqual(kPodesavanja[i], s));
    }
    EXPECT_FALSE(t.IsEqualToHartijaAtName(L"Prvi", kPodesavanja[1]));

    t.DeleteHartija(L"Prvi");
    t.SetHartija(L"Drugi", c);
    ASSERT_TRUE(t.SaveToFile());
    CTabelaHartija ponovo;
    ASSERT_TRUE(ponovo.LoadFromFile());
    EXPECT_EQ((std::vector<std::wstring>{L"Default", L"Drugi", L"Treci"}), Sortirana(Imena(ponovo)));
    EXPECT_TRUE(ponovo.IsEqualToHartijaAtName(L"Drugi", c));
}

// Names met twice, and the default name, are renamed with one counter for the whole file; a
// renamed name keeps its last 50 characters. Each set-up stays with its own name.
TEST_F(TabelaHartijaTest, CollidingNamesAreRenamedWithOneCounter)
{
    const std::u16string x50(50, u'x');
    const std::u16string kProcitana[] = {u"A", u"A", u"A", u"B", u"Default", u"B", x50, x50};
    std::string podaci = CZapis().i(1).i(8).Bytes();
    for (int i = 0; i < 8; ++i)
        podaci += CZapis().s(kProcitana[i]).Bytes() + Filer(Podesavanja(std::to_wstring(i).c_str()));
    ZapisiFajl(podaci);

    CTabelaHartija t;
    ASSERT_TRUE(t.LoadFromFile());
    const std::wstring x49_5 = std::wstring(48, L'x') + L"_5";
    const std::wstring kImena[] = {L"A", L"A_1", L"A_2", L"B", L"Default_3", L"B_4", std::wstring(50, L'x'),
                                   x49_5};
    std::vector<std::wstring> ocekivana{L"Default"};
    for (int i = 0; i < 8; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_TRUE(t.IsEqualToHartijaAtName(kImena[i].c_str(), Podesavanja(std::to_wstring(i).c_str())));
        ocekivana.push_back(kImena[i]);
    }
    EXPECT_EQ(Sortirana(ocekivana), Sortirana(Imena(t)));
}

// With no file the table reads as empty, and nothing is set aside.
TEST_F(TabelaHartijaTest, MissingFileLeavesOnlyTheDefault)
{
    CTabelaHartija t;
    t.SetHartija(L"A", Podesavanja(L"a"));
    EXPECT_FALSE(t.LoadFromFile());
    EXPECT_EQ(std::vector<std::wstring>{L"Default"}, Imena(t));
    EXPECT_FALSE(fs::exists(Ostecen()));
    t.SetHartija(L"B", Podesavanja(L"b"));
    ASSERT_TRUE(t.SaveToFile());
    CTabelaHartija procitana;
    EXPECT_TRUE(procitana.LoadFromFile());
    EXPECT_EQ((std::vector<std::wstring>{L"Default", L"B"}), Imena(procitana));
}

// A file that does not read whole is set aside with the set-ups read before the damage kept;
// the next save writes a fresh file of them.
TEST_F(TabelaHartijaTest, DamagedFileIsSetAsideKeepingWhatWasRead)
{
    const std::string a = Filer(Podesavanja(L"a"));
    std::string noviji = a;
    noviji[0] = 32; // a set-up record of a version not known
    const std::string ime = CZapis().s(u"A").Bytes();
    const struct
    {
        const char* opis;
        std::string podaci;
        bool okvir; // in the settings-file frame
        std::vector<std::wstring> ostaju;
    } kSlucajevi[] = {
        {"not a settings file", "garbage", false, {}},
        {"file version 2", CZapis().i(2).i(1).Bytes() + ime + a, true, {}},
        {"negative count", CZapis().i(1).i(-1).Bytes(), true, {}},
        {"no count", CZapis().i(1).Bytes(), true, {}},
        {"count past the entries", CZapis().i(1).i(2).Bytes() + ime + a, true, {L"A"}},
        {"name cut short", CZapis().i(1).i(2).Bytes() + ime + a + ime.substr(0, 6), true, {L"A"}},
        {"set-up cut short", CZapis().i(1).i(2).Bytes() + ime + a + ime + a.substr(0, 40), true, {L"A"}},
        {"set-up of a newer version",
         CZapis().i(1).i(3).Bytes() + ime + a + ime + noviji + ime + a,
         true,
         {L"A"}},
    };
    for (const auto& s : kSlucajevi)
    {
        SCOPED_TRACE(s.opis);
        fs::remove(Ostecen());
        if (s.okvir)
            ZapisiFajl(s.podaci);
        else
            std::ofstream(Fajl(), std::ios::binary) << s.podaci;
        const std::string bajtovi = Sadrzaj(Fajl());
        host::ClearCommandLineOutput();

        CTabelaHartija t;
        t.SetHartija(L"Pre", Podesavanja(L"pre"));
        EXPECT_FALSE(t.LoadFromFile());
        std::vector<std::wstring> ocekivana{L"Default"};
        ocekivana.insert(ocekivana.end(), s.ostaju.begin(), s.ostaju.end());
        EXPECT_EQ(ocekivana, Imena(t));
        EXPECT_TRUE(s.ostaju.empty() || t.IsEqualToHartijaAtName(L"A", Podesavanja(L"a")));
        EXPECT_FALSE(fs::exists(Fajl()));
        EXPECT_EQ(bajtovi, Sadrzaj(Ostecen()));
        EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"could not be read"));

        ASSERT_TRUE(t.SaveToFile());
        CTabelaHartija procitana;
        EXPECT_TRUE(procitana.LoadFromFile());
        EXPECT_EQ(ocekivana, Imena(procitana));
        EXPECT_EQ(bajtovi, Sadrzaj(Ostecen()));
        fs::remove(Fajl());
    }
}

} // namespace TabelaHartijaTests
