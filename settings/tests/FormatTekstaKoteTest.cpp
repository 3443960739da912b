/*
 * Tests how text templates with percent codes are parsed into items and how text is rebuilt from
 * them. The language passed to Postavi decides which codes exist; a sequence that begins no code
 * becomes literal text. A literal item stores only the index of its text, which is kept in a
 * separate list, so items and texts must stay in step through parsing and removal of a code. Opis
 * turns a parsed format into a short string that the case tables can hold.
 */
#include "settings/FormatTekstaKote.h"
#include "coresvc/Translator.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace FormatTekstaKoteTests
{
namespace
{
// The items in short: code texts, "x(a)" for a code with argument a, 'text' for literals.
std::wstring Opis(const CFormatTekstaKote& format)
{
    const CTabeleJezikaKote& tabele = CTabeleJezikaKote::Objekat();
    std::wstring opis;
    int literal = 0;
    for (int i = 0; i < format.BrojStavki(); ++i)
    {
        const CStavkaStilaKote& s = format.Stavka(i);
        if (!opis.empty()) opis += L",";
        if (s.DajKod() == eeskTekst)
        {
            // Literals must point at texts 0, 1, 2 in order of appearance, so a skipped or
            // repeated index fails here. EXPECT is needed because ASSERT cannot be used in a
            // function that returns a value.
            EXPECT_EQ((uint32_t)literal++, s.DajArgument());
            opis += L"'" + format.TekstStavke((int)s.DajArgument()).Str() + L"'";
            continue;
        }
        opis += tabele.TekstKoda(s.DajKod()).Str();
        if (tabele.BrojZnakovaArgumenta(s.DajKod()))
            opis += std::wstring(L"(") + (wchar_t)s.DajArgument() + L")";
    }
    return opis;
}

struct SParsiranje
{
    EJezikStilaKote jezik;
    const wchar_t* tekst;
    const wchar_t* stavke;
    const wchar_t* kanonski; // the rebuilt text
};

TEST(FormatTekstaKoteTest, ParsesAndRebuildsTemplates)
{
    // The typed case of a code is not kept: rebuilding writes the form its language uses, so item
    // B comes back as %b for ejskSipka but as %B for ejskMreza. An unknown sequence starts a new
    // literal even right after another one: a%xb%p gives 'a', '%xb' and p. Where %% is a code, it
    // takes the next character as its argument, so %%% is one item with argument %.
    const SParsiranje slucajevi[] = {
        {ejskSipka, L"", L"", L""},
        {ejskSipka, L"%p%+%u%%c%f", L"p,+,u,%(c),f", L"%p%+%u%%c%f"},
        {ejskSipka, L"%p%a%u%%c%f(t=%e)%c", L"p,a,u,%(c),f,'(t=',e,')',c", L"%p%a%u%%c%f(t=%e)%c"},
        {ejskSipka, L"%P", L"p", L"%p"},
        {ejskSipka, L"%B", L"B", L"%b"},
        {ejskSipka, L"%b", L"B", L"%b"},
        {ejskMreza, L"%b", L"B", L"%B"},
        {ejskSipka, L"%MN%Mx%m1%ZD", L"mn,mx,m1,zd", L"%mn%mx%m1%zd"},
        {ejskSipka, L"%x", L"'%x'", L"%x"},
        {ejskSipka, L"a%xb%p", L"'a','%xb',p", L"a%xb%p"},
        {ejskSerija, L"%zn", L"'%zn'", L"%zn"},
        {ejskSimbolPresekaIzvoriste, L"%%", L"'%%'", L"%%"},
        {ejskSimbolPresekaOdrediste, L"%%c%p", L"'%%c',p", L"%%c%p"},
        {ejskSimbolPresekaIzvoriste, L"%p", L"p", L"%p"},
        {ejskSimbolPresekaIzvoriste, L"%f", L"'%f'", L"%f"},
        {ejskSipka, L"%%%", L"%(%)", L"%%%"},
        {ejskSipka, L"%ga", L"g(a)", L"%ga"},
        {ejskMreza, L"%Lx%B", L"L,'x',B", L"%Lx%B"},
        {ejskSimbolPresekaOdrediste, L"R=1:%f", L"'R=1:',f", L"R=1:%f"},
        {ejskMontArm, L"%n", L"n", L"%n"},
        {ejskMontArm, L"%p", L"'%p'", L"%p"},
        {ejskSpecProizvogjackeSipke, L"%dT %k %h%%c", L"dT,' ',k,' ',h,%(c)", L"%dT %k %h%%c"},
    };
    for (const SParsiranje& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << "language " << s.jezik << ": " << CString(s.tekst).Str());
        CFormatTekstaKote format;
        CString greska;
        ASSERT_TRUE(format.Postavi(s.jezik, s.tekst, &greska)) << greska.Str();
        EXPECT_TRUE(greska.IsEmpty());
        EXPECT_EQ(s.jezik, format.DajJezik());
        EXPECT_EQ(std::wstring(s.stavke), Opis(format));
        EXPECT_EQ(std::wstring(s.kanonski), format.DajTekst().Str());
    }
}

// "%z" is literal only where no code begins with z.
TEST(FormatTekstaKoteTest, LetterThatBeginsNoCodeIsLiteral)
{
    CFormatTekstaKote format;
    ASSERT_TRUE(format.Postavi(ejskSerija, L"%z"));
    EXPECT_EQ(L"'%z'", Opis(format));
    // ejskSipka has the code zd, so a lone z is an unfinished code there.
    EXPECT_FALSE(format.Postavi(ejskSipka, L"%z"));
}

TEST(FormatTekstaKoteTest, ErrorsNameTheSequence)
{
    // Only the broken sequence is reported, spelled as typed: x%Mq gives %Mq. A second letter that
    // completes no code is unknown, while text that ends inside a code is unfinished. The % in %g%
    // does not count as the argument of g, although %% accepts it.
    struct
    {
        EJezikStilaKote jezik;
        const wchar_t* tekst;
        const wchar_t* sekvenca;
        const wchar_t* razlog;
    } slucajevi[] = {
        {ejskSipka, L"%g%", L"%g", L"nedostaje argument escape sekvence"},
        {ejskSipka, L"%p%g", L"%g", L"nedostaje argument escape sekvence"},
        {ejskSipka, L"%%", L"%%", L"nedostaje argument escape sekvence"},
        {ejskSipka, L"%mq", L"%mq", L"nepoznata escape sekvenca"},
        {ejskSipka, L"x%Mq", L"%Mq", L"nepoznata escape sekvenca"},
        {ejskSipka, L"%p%m", L"%m", L"nezavrsena escape sekvenca"},
        {ejskSipka, L"ab%", L"%", L"nezavrsena escape sekvenca"},
        {ejskSipka, L"%", L"%", L"nezavrsena escape sekvenca"},
        {ejskSipka, L"%z", L"%z", L"nezavrsena escape sekvenca"},
        {ejskMreza, L"%dx", L"%dx", L"nepoznata escape sekvenca"},
        {ejskSerija, L"%dB", L"%dB", L"nepoznata escape sekvenca"},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(CString(s.tekst).Str());
        const std::wstring ocekivano = std::wstring(s.sekvenca) + L" - " + gPyLang.Do(s.razlog);
        CString greska;
        CFormatTekstaKote format;
        EXPECT_FALSE(format.Postavi(s.jezik, s.tekst, &greska));
        EXPECT_EQ(ocekivano, greska.Str());

        // The parser itself leaves no partial result.
        std::unique_ptr<AJezikStilaKote> jezik(AJezikStilaKote::Factory(s.jezik));
        OCArray<CStavkaStilaKote> stavke;
        OCArray<CString> tekstovi;
        // Old content is put in first, because empty arrays after the call then prove that the
        // parser clears them. Postavi differs: it keeps its old template on failure.
        stavke.Add(CStavkaStilaKote(eeskPozicija));
        tekstovi.Add(L"stari");
        EXPECT_FALSE(jezik->TokenizujTekst(s.tekst, stavke, tekstovi, greska));
        EXPECT_EQ(0, stavke.GetSize());
        EXPECT_EQ(0, tekstovi.GetSize());
        EXPECT_EQ(ocekivano, greska.Str());
    }
}

TEST(FormatTekstaKoteTest, FailedSetKeepsTheTemplate)
{
    CFormatTekstaKote format;
    ASSERT_TRUE(format.Postavi(ejskSipka, L"%p(%c)"));
    const CFormatTekstaKote pre = format;

    // The text begins with a good %p and comes with another language, so anything stored before
    // the whole text has parsed would show up against pre.
    EXPECT_FALSE(format.Postavi(ejskSerija, L"%p%mq"));
    EXPECT_EQ(pre, format);

    // No error text is asked for.
    EXPECT_FALSE(format.Postavi(ejskMreza, L"%"));
    EXPECT_EQ(pre, format);

    // A language without a language object: nothing changes, not even the error text.
    for (int jezik : {-1, 12})
    {
        // Here false comes without a message, unlike a parse error, so the preset text must
        // survive.
        CString greska = L"netaknuto";
        EXPECT_FALSE(format.Postavi((EJezikStilaKote)jezik, L"%p", &greska));
        EXPECT_EQ(L"netaknuto", greska.Str());
        EXPECT_EQ(pre, format);
    }
}

TEST(FormatTekstaKoteTest, EqualityComparesLanguageItemsAndTextsExactly)
{
    CFormatTekstaKote a, b;
    EXPECT_EQ(a, b);
    EXPECT_EQ(-1, a.DajJezik());
    ASSERT_TRUE(a.Postavi(ejskSipka, L"%p ab"));
    // %P and %p give the same item, so the format stays equal. In literals case counts, as ab and
    // AB show below.
    ASSERT_TRUE(b.Postavi(ejskSipka, L"%P ab"));
    EXPECT_EQ(a, b);
    ASSERT_TRUE(b.Postavi(ejskSipka, L"%p AB"));
    EXPECT_NE(a, b);
    ASSERT_TRUE(b.Postavi(ejskSerija, L"%p ab"));
    EXPECT_NE(a, b);
    ASSERT_TRUE(b.Postavi(ejskSipka, L"%p ab%c"));
    EXPECT_NE(a, b);
}

TEST(FormatTekstaKoteTest, WithoutACodeKeepsTheOtherItemsAndTheTexts)
{
    const struct
    {
        const wchar_t* tekst;
        const wchar_t* stavke; // after leaving zn out
    } slucajevi[] = {
        {L"", L""},
        {L"%zn", L""},
        {L"%p%n", L"p,n"},
        {L"%zn%p%zn", L"p"},
        {L"%p L=%L (%zn)", L"p,' L=',L,' (',')'"},
        {L"(%zn)%zd%%c", L"'(',')',zd,%(c)"},
    };
    for (const auto& c : slucajevi)
    {
        CFormatTekstaKote format;
        ASSERT_TRUE(format.Postavi(ejskSpecifikatorSipka, c.tekst)) << c.tekst;
        const CFormatTekstaKote bez = format.BezKoda(eeskUkupnoNaCrtezu);
        EXPECT_EQ(ejskSpecifikatorSipka, bez.DajJezik()) << c.tekst;
        EXPECT_EQ(std::wstring(c.stavke), Opis(bez)) << c.tekst;
        // Texts are kept even though items go, so the indexes in the remaining literal items stay
        // valid. The literals on both sides of a removed %zn also remain two items and are not
        // joined.
        EXPECT_EQ(format.BrojTekstovaStavki(), bez.BrojTekstovaStavki()) << c.tekst;
    }
}

TEST(FormatTekstaKoteTest, RebuildingRefusesUnknownCodesAndMissingTexts)
{
    OCArray<CString> tekstovi;
    tekstovi.Add(L"x");
    // Rebuilding goes item by item and stops at the first one it cannot write. With one text
    // stored, index 1 is missing: %p is already appended by then, and eeskDuzina after it adds
    // nothing. eeskNista and eeskBrojSekvenci add no text but are not errors. Argument 0x10003B1
    // comes out as U+03B1, its low 16 bits.
    struct
    {
        std::vector<CStavkaStilaKote> stavke;
        bool uspeh;
        const wchar_t* tekst; // what is appended, also on failure
    } slucajevi[] = {
        {{{eeskNista}, {eeskBrojSekvenci}, {eeskPozicija}}, true, L"%p"},
        {{{eeskTekst, 0}, {eeskGrckoSlovo, 0x10003B1}}, true, L"x%g\u03b1"},
        {{{eeskPozicija}, {eeskTekst, 1}, {eeskDuzina}}, false, L"%p"},
        {{{eeskDuzina}, {(EEscSekvencaStilaKote)26}}, false, L"%L"},
        {{{(EEscSekvencaStilaKote)-3}}, false, L""},
    };
    for (const auto& s : slucajevi)
    {
        OCArray<CStavkaStilaKote> stavke;
        for (const CStavkaStilaKote& stavka : s.stavke)
            stavke.Add(stavka);
        // The leading > proves that the text is appended to and not cleared, so after a failure
        // the caller holds a partial result.
        CString tekst = L">";
        EXPECT_EQ(s.uspeh, AJezikStilaKote::RekonstruisiTekst(ejskSipka, stavke, tekstovi, tekst));
        EXPECT_EQ(std::wstring(L">") + s.tekst, tekst.Str());
    }
}
} // namespace

} // namespace FormatTekstaKoteTests
