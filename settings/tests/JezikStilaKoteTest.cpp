/*
 * Checks the twelve template languages of dimension texts: which codes each one has, in what
 * order, how they are written and whether they can be parsed back. A language object comes from
 * AJezikStilaKote::Factory, while the texts and case rules of the codes sit in the single
 * CTabeleJezikaKote object. RekonstruisiTekst turns items into template text and CFormatTekstaKote
 * parses such text, and one test runs every code through both. Adding a language or code means
 * extending the expected tables here as well.
 */
#include "settings/FormatTekstaKote.h"
#include "coresvc/Translator.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace JezikStilaKoteTests
{
namespace
{
// Takes an int so that tests can ask for numbers outside the enumeration. The unique_ptr takes
// over the object that Factory makes, and is empty when Factory returns null.
std::unique_ptr<AJezikStilaKote> Jezik(int jezik)
{
    return std::unique_ptr<AJezikStilaKote>(AJezikStilaKote::Factory((EJezikStilaKote)jezik));
}

// The codes of a language in its order, separated by blanks.
std::wstring Kodovi(const AJezikStilaKote& jezik)
{
    // A blank goes in front of each code but the first, so the result has none at the end and can
    // be compared with the literals directly.
    std::wstring kodovi;
    for (EEscSekvencaStilaKote kod : jezik.DajEscapeSekvence())
        kodovi += (kodovi.empty() ? L"" : L" ") + CTabeleJezikaKote::Objekat().TekstKoda(kod).Str();
    return kodovi;
}

// The row number in both tables is the language number, so the rows must stay in the order of
// EJezikStilaKote.
TEST(JezikStilaKoteTest, FactoryMakesTheTwelveLanguages)
{
    // The search and menu order of each language.
    const wchar_t* const kodovi[ejskBrojJezika] = {
        L"p n mn mx m1 f a L c + g u e B w % zd",
        L"p n mn mx m1 f a L c + g u e dL w %",
        L"p n mn mx m1 f a L c g u w %",
        L"p n mn mx m1 f a L + g u e zn B w % zd",
        L"p n mn mx m1 f a L + g u e zn w %",
        L"p n mn mx m1 f L c + B dB dL w %",
        L"p n mn mx m1 f L c B dB dL w %",
        L"p",
        L"p f",
        L"n mn mx m1 f a L c + g e dL w %",
        L"f dT a n k i p s h %",
        L"p n mn mx m1 f L c B dB dL w %",
    };
    const int velicine[ejskBrojJezika] = {17, 16, 13, 17, 15, 14, 13, 1, 2, 14, 10, 13};
    for (int j = 0; j < ejskBrojJezika; ++j)
    {
        SCOPED_TRACE(j);
        auto jezik = Jezik(j);
        // Must be fatal, since the next lines use the object.
        ASSERT_TRUE(jezik);
        EXPECT_EQ(j, jezik->DajJezik());
        EXPECT_EQ(kodovi[j], Kodovi(*jezik));
        // Codes, descriptions, arguments and modifications are lists of equal length. A code added
        // to one of them but not to the others fails here.
        EXPECT_EQ(velicine[j], jezik->DajEscapeSekvence().GetSize());
        EXPECT_EQ(velicine[j], jezik->DajOpise().GetSize());
        EXPECT_EQ(velicine[j], jezik->DajArgumente().GetSize());
        EXPECT_EQ(velicine[j], jezik->DajModifikacije().GetSize());
    }
    // The numbers next to the valid range 0 to 11 on both sides, and one far away, give no object.
    for (int j : {-1, 12, 1000})
        EXPECT_FALSE(Jezik(j)) << j;
}

// The parser takes the first code whose first letter matches, so no letter may begin both a
// one-letter code and a two-letter one, and no code may appear twice.
TEST(JezikStilaKoteTest, EveryLanguageParsesUnambiguously)
{
    const CTabeleJezikaKote& tabele = CTabeleJezikaKote::Objekat();
    for (int j = 0; j < ejskBrojJezika; ++j)
    {
        SCOPED_TRACE(j);
        auto jezik = Jezik(j);
        std::set<int> kodovi;
        // First letters are sorted by the length of their code, and in lower case, so B and b
        // count as the same letter. In language 0 the codes mn, mx and m1 put m among the longer
        // ones, which is fine because that language has no one-letter m.
        std::set<wchar_t> jednoslovni, prvaSlova;
        for (EEscSekvencaStilaKote kod : jezik->DajEscapeSekvence())
        {
            // insert reports false for a code already in the set, which catches a duplicate.
            EXPECT_TRUE(kodovi.insert(kod).second) << kod;
            const CString& tekst = tabele.TekstKoda(kod);
            (tekst.GetLength() == 1 ? jednoslovni : prvaSlova).insert((wchar_t)towlower(tekst[0]));
        }
        for (wchar_t slovo : jednoslovni)
            EXPECT_FALSE(prvaSlova.count(slovo)) << (char)slovo;

        // Every code of the language reads back from its own rebuilt form.
        for (EEscSekvencaStilaKote kod : jezik->DajEscapeSekvence())
        {
            OCArray<CStavkaStilaKote> stavke;
            // A code that takes an argument gets the character x and another gets 0, so the
            // comparison below also covers the argument.
            stavke.Add(CStavkaStilaKote(kod, tabele.BrojZnakovaArgumenta(kod) ? L'x' : 0));
            CString tekst;
            ASSERT_TRUE(
                AJezikStilaKote::RekonstruisiTekst((EJezikStilaKote)j, stavke, OCArray<CString>(), tekst));
            CFormatTekstaKote format;
            ASSERT_TRUE(format.Postavi((EJezikStilaKote)j, tekst));
            // One item shows that the parser took the whole text as a single code and left no
            // plain text over.
            ASSERT_EQ(1, format.BrojStavki()) << tekst.Str();
            EXPECT_EQ(stavke[0], format.Stavka(0));
        }
    }
}

// Compares addresses: two objects of one language return the very same lists, so a caller must not
// treat a list as its own copy.
TEST(JezikStilaKoteTest, ListsBelongToTheClass)
{
    auto a = Jezik(ejskMreza), b = Jezik(ejskMreza), c = Jezik(ejskSpecMrezeUPoprecnomPreseku),
         d = Jezik(ejskMrezaUPoprecnomPreseku);
    EXPECT_EQ(&a->DajOpise(), &b->DajOpise());
    EXPECT_EQ(&a->DajEscapeSekvence(), &b->DajEscapeSekvence());
    // Languages 6 and 11 share a table, not their lists.
    EXPECT_NE(&c->DajEscapeSekvence(), &d->DajEscapeSekvence());
    // The contents are equal even though the lists are separate objects.
    EXPECT_EQ(Kodovi(*c), Kodovi(*d));
}

TEST(JezikStilaKoteTest, CodeMenuWritesCodesAsTheLanguageDoes)
{
    OCArray<CString> sekvence, opisi;
    // An old entry that must vanish: the count of 17 below would be 18 if the call only appended.
    sekvence.Add(L"stari");
    Jezik(ejskSipka)->EnumerisiEscapeSekvence(sekvence, opisi);
    ASSERT_EQ(17, sekvence.GetSize());
    ASSERT_EQ(17, opisi.GetSize());
    EXPECT_EQ(L"%p", sekvence[0].Str());
    // The expected text passes through the translator too, so the check holds in whatever language
    // the tests run.
    EXPECT_EQ(gPyLang.Do(L"redni broj pozicije"), opisi[0].Str());
    EXPECT_EQ(L"%g", sekvence[10].Str());
    // The same code that language 0 lists as B is offered here in lower case; the mesh language
    // below keeps it as %B.
    EXPECT_EQ(L"%b", sekvence[13].Str());
    EXPECT_EQ(gPyLang.Do(L"precnik navoja spirale"), opisi[13].Str());
    // The code listed as a bare percent sign is offered in its full form with the letter c.
    EXPECT_EQ(L"%%c", sekvence[15].Str());
    EXPECT_EQ(gPyLang.Do(L"oznaka za fi"), opisi[15].Str());
    EXPECT_EQ(L"%zd", sekvence[16].Str());

    Jezik(ejskMreza)->EnumerisiEscapeSekvence(sekvence, opisi);
    ASSERT_EQ(14, sekvence.GetSize());
    EXPECT_EQ(L"%B", sekvence[9].Str());
    EXPECT_EQ(gPyLang.Do(L"opis pozicije"), opisi[12].Str());

    Jezik(ejskSimbolPresekaOdrediste)->EnumerisiEscapeSekvence(sekvence, opisi);
    ASSERT_EQ(2, sekvence.GetSize());
    EXPECT_EQ(L"%f", sekvence[1].Str());
    EXPECT_EQ(gPyLang.Do(L"razmera"), opisi[1].Str());
}

TEST(JezikStilaKoteTest, OnlyTheBarLanguageWritesBInLowerCase)
{
    const CTabeleJezikaKote& tabele = CTabeleJezikaKote::Objekat();
    EXPECT_EQ(&tabele, &CTabeleJezikaKote::Objekat());
    // Runs over all pairs of language and code, including codes that a language does not list, so
    // Modifikacija must answer for those as well. Exactly one pair may differ.
    for (int j = 0; j < ejskBrojJezika; ++j)
        for (int k = 0; k < eeskBrojSekvenci; ++k)
            EXPECT_EQ(j == ejskSipka && k == eeskSirina ? emesMalaSlova : emesBezPromene,
                      tabele.Modifikacija((EJezikStilaKote)j, (EEscSekvencaStilaKote)k))
                << j << " " << k;
    // A template that was never set writes codes unchanged.
    EXPECT_EQ(L"B", tabele.IspisKoda((EJezikStilaKote)-1, eeskSirina).Str());
}
} // namespace

} // namespace JezikStilaKoteTests
