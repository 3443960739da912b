// Section labels: the alphabets symbol by symbol, the alphabet of each interface language, the
// first and next labels, validity, the kind of a typed label and the order of labels.
#include "cmdsections/Alfabet.h"
#include "cmdsections/Rec.h"
#include "coresvc/Translator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace RecTests
{
namespace
{
// Reaches the language fields of the global translator.
struct SPristup : ClTranslator
{
    static CArray<int, int>& Idovi() { return gPyLang.*(&SPristup::m_idJezika); }
    static int& Jezik() { return gPyLang.*(&SPristup::m_trenutniJezik); }
    static int& KodnaStrana() { return gPyLang.*(&SPristup::m_kodnaStrana); }
};

// Sets the interface language's id (none for -1) and code page of the global translator for
// one test.
class SJezik
{
public:
    SJezik(int id, int kodnaStrana) : m_nJezik(SPristup::Jezik()), m_nStrana(SPristup::KodnaStrana())
    {
        m_ids.Copy(SPristup::Idovi());
        SPristup::Idovi().RemoveAll();
        if (id >= 0) SPristup::Idovi().Add(id);
        SPristup::Jezik() = 0;
        SPristup::KodnaStrana() = kodnaStrana;
    }
    ~SJezik()
    {
        SPristup::Idovi().Copy(m_ids);
        SPristup::Jezik() = m_nJezik;
        SPristup::KodnaStrana() = m_nStrana;
    }

private:
    CArray<int, int> m_ids;
    int m_nJezik, m_nStrana;
};

std::u16string Simboli(const AAlfabet& a)
{
    std::u16string s;
    for (int i = 0; i < a.GetBrojSimbola(); ++i)
        s.push_back(static_cast<char16_t>(a.GetSimbol(i)));
    return s;
}

std::u16string Opseg(char16_t od, char16_t doKraja)
{
    std::u16string s;
    for (char16_t c = od; c <= doKraja; ++c)
        s.push_back(c);
    return s;
}

} // namespace

// Each alphabet code point by code point; every symbol finds its own position, and only its
// own: the character 0, lowercase letters and the neighbours of the range have none.
TEST(RecTest, AlphabetsSymbolBySymbol)
{
    struct Slucaj
    {
        const char* ime;
        std::unique_ptr<AAlfabet> alfabet;
        std::u16string simboli;
    };
    std::vector<Slucaj> slucajevi;
    slucajevi.push_back({"decimal", std::make_unique<CDekadniBrojevi>(), u"0123456789"});
    slucajevi.push_back({"English", std::make_unique<CEngleskaAbeceda>(), Opseg(u'A', u'Z')});
    slucajevi.push_back(
        {"Serbian", std::make_unique<CSrpskaAzbuka>(),
         u"\u0410\u0411\u0412\u0413\u0414\u0402\u0415\u0416\u0417\u0418\u0408\u041A\u041B\u0409"
         u"\u041C\u041D\u040A\u041E\u041F\u0420\u0421\u0422\u040B\u0423\u0424\u0425\u0426\u0427"
         u"\u040F\u0428"});
    slucajevi.push_back(
        {"Macedonian", std::make_unique<CMakedonskaAzbuka>(),
         u"\u0410\u0411\u0412\u0413\u0414\u0403\u0415\u0416\u0417\u0405\u0418\u0408\u041A\u041B"
         u"\u0409\u041C\u041D\u040A\u041E\u041F\u0420\u0421\u0422\u040C\u0423\u0424\u0425\u0426"
         u"\u0427\u040F\u0428"});
    slucajevi.push_back({"Russian", std::make_unique<CRuskaAzbuka>(),
                         u"\u0410\u0411\u0412\u0413\u0414\u0415\u0401" + Opseg(u'\u0416', u'\u0429') +
                             u"\u042B\u042D\u042E\u042F"});
    slucajevi.push_back(
        {"Bulgarian", std::make_unique<CBugarskaAzbuka>(), Opseg(u'\u0410', u'\u0429') + u"\u042E\u042F"});
    slucajevi.push_back({"Greek", std::make_unique<CGrckiAlfabet>(),
                         Opseg(u'\u0391', u'\u03A1') + Opseg(u'\u03A3', u'\u03A9')});
    const int brojevi[] = {10, 26, 30, 31, 31, 28, 24};
    for (size_t k = 0; k < slucajevi.size(); ++k)
    {
        const Slucaj& s = slucajevi[k];
        SCOPED_TRACE(s.ime);
        const AAlfabet& a = *s.alfabet;
        EXPECT_EQ(brojevi[k], a.GetBrojSimbola());
        EXPECT_EQ(s.simboli, Simboli(a));
        for (int i = 0; i < a.GetBrojSimbola(); ++i)
            EXPECT_EQ(i, a.GetIndeksSimbola(a.GetSimbol(i))) << i;
        EXPECT_EQ(0, a.GetSimbol(-1));
        EXPECT_EQ(0, a.GetSimbol(a.GetBrojSimbola()));
        EXPECT_EQ(-1, a.GetIndeksSimbola(0));
        int imaju = 0;
        for (int c = 0; c <= 0xFFFF; ++c)
            imaju += a.GetIndeksSimbola(static_cast<wchar_t>(c)) >= 0;
        EXPECT_EQ(a.GetBrojSimbola(), imaju);
    }
    EXPECT_EQ(-1, CEngleskaAbeceda().GetIndeksSimbola(L'a'));
    EXPECT_EQ(-1, CSrpskaAzbuka().GetIndeksSimbola(L'\u0430'));
    EXPECT_EQ(-1, CSrpskaAzbuka().GetIndeksSimbola(L'A'));
    EXPECT_EQ(-1, CGrckiAlfabet().GetIndeksSimbola(L'\u03A2'));
    EXPECT_EQ(-1, CRuskaAzbuka().GetIndeksSimbola(L'\u042A'));
    EXPECT_EQ(-1, CRuskaAzbuka().GetIndeksSimbola(L'\u042C'));
}

// The letters of the interface language: by the language id, Serbian only on code page 1251.
TEST(RecTest, LettersOfTheInterfaceLanguage)
{
    struct Slucaj
    {
        int id, kodnaStrana;
        wchar_t prvo;
        int broj;
    };
    const Slucaj slucajevi[] = {
        {0, 1251, L'\u0410', 30}, {0, 1250, L'A', 26},       {3, 1251, L'\u0410', 31},
        {5, 1251, L'\u0410', 28}, {10, 1251, L'\u0410', 31}, {11, 1253, L'\u0391', 24},
        {1, 1252, L'A', 26},      {-1, 1252, L'A', 26},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.id);
        SJezik jezik(s.id, s.kodnaStrana);
        const std::unique_ptr<AAlfabet> a(MakeLabelAlphabet(1));
        ASSERT_TRUE(a);
        EXPECT_EQ(s.prvo, a->GetSimbol(0));
        EXPECT_EQ(s.broj, a->GetBrojSimbola());
        EXPECT_EQ(CString(s.prvo, 1), MakeFirstSectionLabel(1).m_strTekst);
    }
    const std::unique_ptr<AAlfabet> dekadni(MakeLabelAlphabet(0));
    EXPECT_EQ(10, dekadni->GetBrojSimbola());
    EXPECT_EQ(nullptr, std::unique_ptr<AAlfabet>(MakeLabelAlphabet(2)));
    EXPECT_EQ(nullptr, std::unique_ptr<AAlfabet>(MakeLabelAlphabet(-1)));
}

// The first label, the reset and adding: after the last symbol come the second and the first;
// nothing for a count of 0 or less or an invalid label.
TEST(RecTest, FirstAndNextLabels)
{
    SJezik jezik(-1, 1252);
    EXPECT_EQ(CString(L"0"), MakeFirstSectionLabel(0).m_strTekst);
    EXPECT_EQ(0, MakeFirstSectionLabel(0).m_nTip);
    EXPECT_EQ(CString(L"A"), MakeFirstSectionLabel(1).m_strTekst);
    EXPECT_EQ(1, MakeFirstSectionLabel(1).m_nTip);
    struct SReset
    {
        int tip;
        const wchar_t* ocekivan;
    };
    for (const SReset& s : {SReset{0, L"1"}, SReset{1, L"A"}, SReset{2, L"x"}, SReset{-1, L"x"}})
    {
        CRec r(L"x", s.tip);
        ResetSectionLabel(r);
        EXPECT_EQ(CString(s.ocekivan), r.m_strTekst) << s.tip;
    }

    struct Slucaj
    {
        int tip;
        const wchar_t* pre;
        long long broj;
        const wchar_t* posle;
    };
    const Slucaj slucajevi[] = {
        {0, L"0", 1, L"1"},    {0, L"8", 1, L"9"},     {0, L"9", 1, L"10"},
        {0, L"99", 1, L"100"}, {0, L"10", 90, L"100"}, {0, L"1", 1000000000000LL, L"1000000000001"},
        {0, L"5", 0, L"5"},    {0, L"5", -3, L"5"},    {0, L"5a", 1, L"5a"},
        {0, L"", 12, L"12"},   {1, L"A", 1, L"B"},     {1, L"Y", 1, L"Z"},
        {1, L"Z", 1, L"BA"},   {1, L"BZ", 1, L"CA"},   {1, L"A", 26, L"BA"},
        {1, L"A", 25, L"Z"},   {1, L"ZZ", 1, L"BAA"},  {1, L"a", 1, L"a"},
        {3, L"1", 1, L"1"},
    };
    for (const Slucaj& s : slucajevi)
    {
        CRec r(s.pre, s.tip);
        AddToSectionLabel(r, s.broj);
        EXPECT_EQ(CString(s.posle), r.m_strTekst) << s.tip << " " << std::wstring(s.pre) << " + " << s.broj;
        EXPECT_EQ(s.tip, r.m_nTip);
    }
    CRec r(L"9", 0);
    AdvanceSectionLabel(r);
    EXPECT_EQ(CString(L"10"), r.m_strTekst);
}

// With Serbian letters Ш is followed by БА.
TEST(RecTest, CyrillicLettersAdvance)
{
    SJezik jezik(0, 1251);
    CRec r(L"\u0428", 1);
    AdvanceSectionLabel(r);
    EXPECT_EQ(CString(L"\u0411\u0410"), r.m_strTekst);
    CRec latinicno(L"A", 1);
    AdvanceSectionLabel(latinicno);
    EXPECT_EQ(CString(L"A"), latinicno.m_strTekst);
}

// Validity, taking a text only when valid, and the kind of a typed label.
TEST(RecTest, ValidityAndKind)
{
    SJezik jezik(-1, 1252);
    struct Slucaj
    {
        int tip;
        const wchar_t* tekst;
        bool ispravan;
    };
    const Slucaj slucajevi[] = {
        {0, L"", true},    {0, L"0123456789", true}, {0, L"1A", false},     {0, L"1 2", false},
        {0, L"-1", false}, {1, L"", true},           {1, L"AZ", true},      {1, L"a", false},
        {1, L"A1", false}, {1, L"A B", false},       {1, L"\u0410", false}, {2, L"", false},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(std::to_string(s.tip) + " " + std::to_string(CString(s.tekst).GetLength()));
        EXPECT_EQ(s.ispravan, IsValidSectionLabel(CRec(s.tekst, s.tip)));
        CRec r(L"staro", s.tip);
        EXPECT_EQ(s.ispravan, SetSectionLabelIfValid(r, s.tekst));
        EXPECT_EQ(CString(s.ispravan ? s.tekst : L"staro"), r.m_strTekst);
    }
    {
        SJezik srpski(0, 1251);
        EXPECT_TRUE(IsValidSectionLabel(CRec(L"\u0410\u0428", 1)));
        EXPECT_FALSE(IsValidSectionLabel(CRec(L"A", 1)));
    }

    struct SVrsta
    {
        const wchar_t* tekst;
        int vrsta;
    };
    for (const SVrsta& s : {SVrsta{L"", 0}, SVrsta{L"A-1", 0}, SVrsta{L"3a", 0}, SVrsta{L"007", 1},
                            SVrsta{L"12", 1}, SVrsta{L"C", 2}, SVrsta{L"AB", 2}, SVrsta{L" ", 0}})
        EXPECT_EQ(s.vrsta, SectionLabelKind(s.tekst)) << std::wstring(s.tekst);
}

// qsort with CompareSectionLabels: length first, then the alphabet positions; exactly -1, 0, 1.
// The records hold strings that must not be moved bytewise, so qsort sorts pointers to them.
TEST(RecTest, Ordering)
{
    SJezik jezik(-1, 1252);
    const auto sortiraj = [](const std::vector<CRec>& v)
    {
        std::vector<const CRec*> p;
        for (const CRec& r : v)
            p.push_back(&r);
        std::qsort(p.data(), p.size(), sizeof(const CRec*),
                   [](const void* a, const void* b) {
                       return CompareSectionLabels(*static_cast<const CRec* const*>(a),
                                                   *static_cast<const CRec* const*>(b));
                   });
        std::vector<std::wstring> t;
        for (const CRec* r : p)
            t.push_back(std::wstring(static_cast<const wchar_t*>(r->m_strTekst)));
        return t;
    };
    EXPECT_EQ((std::vector<std::wstring>{L"A", L"B", L"C"}), sortiraj({{L"C", 1}, {L"A", 1}, {L"B", 1}}));
    EXPECT_EQ((std::vector<std::wstring>{L"9", L"10"}), sortiraj({{L"10", 0}, {L"9", 0}}));
    EXPECT_EQ((std::vector<std::wstring>{L"B", L"AB", L"BA"}), sortiraj({{L"BA", 1}, {L"AB", 1}, {L"B", 1}}));
    const CRec a(L"A", 1), b(L"B", 1), a2(L"A", 1);
    EXPECT_EQ(-1, CompareSectionLabels(&a, &b));
    EXPECT_EQ(1, CompareSectionLabels(&b, &a));
    EXPECT_EQ(0, CompareSectionLabels(&a, &a2));
    EXPECT_TRUE(a == a2);
    EXPECT_FALSE(a == CRec(L"A", 0));
    {
        SJezik srpski(0, 1251);
        // Ђ (U+0402) comes after Д (U+0414) in the Serbian order, though its code is lower.
        const CRec dj(L"\u0402", 1), d(L"\u0414", 1);
        EXPECT_EQ(1, CompareSectionLabels(&dj, &d));
    }
}
} // namespace RecTests
