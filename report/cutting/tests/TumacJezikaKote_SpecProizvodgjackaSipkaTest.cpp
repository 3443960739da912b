#include "report/cutting/TumacJezikaKote_SpecProizvodgjackaSipka.h"
#include "testkit/Zapis.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TumacJezikaKote_SpecProizvodgjackaSipkaTests
{
namespace
{
const EJezikStilaKote kJezik = ejskSpecProizvogjackeSipke;

CFormatTekstaKote Sablon(const wchar_t* tekst, EJezikStilaKote jezik = kJezik)
{
    CFormatTekstaKote format;
    EXPECT_TRUE(format.Postavi(jezik, tekst)) << tekst;
    return format;
}

// A pattern of stock 12 with a rest of 0.5, every value told apart.
CTumacJezikaKote_SpecProizvodgjackaSipka Popuna()
{
    CTumacJezikaKote_SpecProizvodgjackaSipka t;
    t.m_strOblikovanje = L"R16";
    t.m_strDuzinaSipke = L"12.00";
    t.m_strVrstaCelika = L"B500B";
    t.m_nRedniBrojPopune = 12;
    t.m_nBrojProizvSipki = 7;
    t.m_strIskoriscenaDuzina = L"11.50";
    t.m_strProcenatIskoriscenja = L"95.83";
    t.m_strDuzinaOstatka = L"0.50";
    t.m_strProcenatOstatka = L"4.17";
    return t;
}

// The pieces as "[text]", a marked piece as "[text*]"; "false" when the call fails.
std::wstring Delovi(const ATumacJezikaKote& tumac, const CFormatTekstaKote& format)
{
    OCArray<COznaceniTekst> niz;
    if (!tumac.DajNizOznacenihTekstova(format, niz, nullptr)) return L"false";
    std::wstring rezultat;
    for (const COznaceniTekst& d : niz)
        rezultat += L"[" + d.m_sTekst.Str() + (d.m_bOznacen ? L"*]" : L"]");
    return rezultat;
}

std::wstring Delovi(const ATumacJezikaKote& tumac, const wchar_t* tekst)
{
    return Delovi(tumac, Sablon(tekst));
}

// A stored template of the stock-bar language with the given items (code, argument) and
// texts, as a drawing may hold one that no parse gives.
CFormatTekstaKote Sacuvan(const std::vector<std::pair<int, int>>& stavke,
                          const std::vector<std::u16string>& tekstovi)
{
    // The record of "%n" is the header, then language, one item (its version, n, 0) and no text.
    const CFormatTekstaKote n = Sablon(L"%n");
    const std::string slika = Slika([&](CFiler& f) { EXPECT_TRUE(n.ToFiler(f)); });
    const int verzija = CStavkaStilaKote::Verzija;
    const std::string rep = CZapis().I(kJezik).I(1).I(verzija).I(eeskBrojKomada).I(0).I(0).Bajtovi();
    EXPECT_EQ(rep, slika.substr(slika.size() - rep.size()));
    CZapis zapis;
    zapis.I(kJezik).I((int)stavke.size());
    for (auto [kod, argument] : stavke)
        zapis.I(verzija).I(kod).I(argument);
    zapis.I((int)tekstovi.size());
    for (const std::u16string& t : tekstovi)
        zapis.S(t);
    CUcitanFiler filer(slika.substr(0, slika.size() - rep.size()) + zapis.Bajtovi());
    CFormatTekstaKote format;
    EXPECT_TRUE(format.FromFiler(filer));
    EXPECT_EQ(kJezik, format.DajJezik());
    return format;
}

TEST(TumacJezikaKote_SpecProizvodgjackaSipkaTest, PiecesOfTemplates)
{
    const CTumacJezikaKote_SpecProizvodgjackaSipka t = Popuna();
    const struct
    {
        const wchar_t* sablon;
        const wchar_t* delovi;
    } slucajevi[] = {
        // The built-in description templates.
        {L"%%c%f - %a", L"[%%c][R16][ - ][B500B]"},
        {L"%dt(%p%)", L"[12.00][(][95.83][%)]"},
        {L"%dT(%p%)", L"[12.00][(][95.83][%)]"},
        {L"%n", L"[12]"},
        {L"%k", L"[7]"},
        // Each code once, in another order than the language's.
        {L"%h%s%i%k%dT%%d%a%f%n%p", L"[4.17][0.50][11.50][7][12.00][%%d][B500B][R16][12][95.83]"},
        {L"%I%S%H%F%A%N%K%P", L"[11.50][0.50][4.17][R16][B500B][12][7][95.83]"},
        // Texts only, and nothing.
        {L"Plan", L"[Plan]"},
        {L"", L""},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(s.delovi, Delovi(t, s.sablon)) << s.sablon;
}

TEST(TumacJezikaKote_SpecProizvodgjackaSipkaTest, CountsAsDecimalNumbers)
{
    CTumacJezikaKote_SpecProizvodgjackaSipka t;
    EXPECT_EQ(L"[0][0]", Delovi(t, L"%n%k"));
    for (int broj : {-3, -1, 1, 12, 2147483647, -2147483647 - 1})
    {
        t.m_nRedniBrojPopune = broj;
        t.m_nBrojProizvSipki = -(broj / 2);
        const std::wstring ocekivano =
            L"[" + std::to_wstring(broj) + L"][x][" + std::to_wstring(-(broj / 2)) + L"]";
        EXPECT_EQ(ocekivano, Delovi(t, L"%nx%k")) << broj;
    }
}

TEST(TumacJezikaKote_SpecProizvodgjackaSipkaTest, DefaultsAreEmpty)
{
    const CTumacJezikaKote_SpecProizvodgjackaSipka t;
    EXPECT_EQ(1, t.m_nMod);
    EXPECT_EQ(L"[][][][][][][][0][0]", Delovi(t, L"%f%dT%a%i%p%s%h%n%k"));
}

TEST(TumacJezikaKote_SpecProizvodgjackaSipkaTest, CodesOfOtherLabelsGiveNoPiece)
{
    const CTumacJezikaKote_SpecProizvodgjackaSipka t = Popuna();
    // Every code the stock-bar language leaves to other labels, codes of no language and an item
    // without a code.
    std::vector<std::pair<int, int>> drugi;
    for (int kod : std::initializer_list<int>{
             eeskDuzina, eeskKomentar, eeskObostrano, eeskGrckoSlovo, eeskUzengija, eeskRazmak,
             eeskUkupnoNaCrtezu, eeskSirina, eeskDeltaL, eeskDeltaB, eeskOznakaOplate, eeskUkupanBroj,
             eeskUkupanBrojXFaktor, eeskBrojOplata, eeskPreklopSpirale, eeskBrojSekvenci, 99, eeskNista})
        drugi.push_back({kod, kod == eeskGrckoSlovo ? 'a' : 0});

    // The array the caller hands in is emptied, its pieces not kept.
    OCArray<COznaceniTekst> niz;
    niz.Add(COznaceniTekst(L"staro", true));
    niz.Add(COznaceniTekst(L"staro", true));
    EXPECT_TRUE(t.DajNizOznacenihTekstova(Sacuvan(drugi, {}), niz, nullptr));
    EXPECT_EQ(0, niz.GetSize());

    // Among pieces they leave no gap.
    std::vector<std::pair<int, int>> izmedju{{eeskArmatura, 0}};
    izmedju.insert(izmedju.end(), drugi.begin(), drugi.end());
    izmedju.push_back({eeskTekst, 0});
    izmedju.push_back({eeskDeltaL, 0});
    izmedju.push_back({eeskBrojKomada, 0});
    EXPECT_EQ(L"[B500B][ / ][12]", Delovi(t, Sacuvan(izmedju, {u" / "})));
}

TEST(TumacJezikaKote_SpecProizvodgjackaSipkaTest, TemplatesItCannotReadFail)
{
    const CTumacJezikaKote_SpecProizvodgjackaSipka t = Popuna();
    OCArray<COznaceniTekst> niz;
    niz.Add(COznaceniTekst(L"staro", true));

    // Another language, or none: the caller's array stays as it was.
    for (EJezikStilaKote jezik : {ejskSipka, ejskMontArm, ejskSpecMrezeUPoprecnomPreseku})
    {
        EXPECT_FALSE(t.DajNizOznacenihTekstova(Sablon(L"%f - %a", jezik), niz, nullptr)) << jezik;
        ASSERT_EQ(1, niz.GetSize());
        EXPECT_EQ(L"staro", niz[0].m_sTekst.Str());
        EXPECT_TRUE(niz[0].m_bOznacen);
    }
    EXPECT_FALSE(t.DajNizOznacenihTekstova(CFormatTekstaKote(), niz, nullptr));
    EXPECT_EQ(1, niz.GetSize());

    // A stored literal item that names a text the template lacks is not read past its texts.
    EXPECT_FALSE(
        t.DajNizOznacenihTekstova(Sacuvan({{eeskBrojKomada, 0}, {eeskTekst, 1}}, {u"x"}), niz, nullptr));
    EXPECT_EQ(0, niz.GetSize());
}

TEST(TumacJezikaKote_SpecProizvodgjackaSipkaTest, PiecesOverwriteTheCallersArray)
{
    const CTumacJezikaKote_SpecProizvodgjackaSipka t = Popuna();
    OCArray<COznaceniTekst> niz;
    for (int i = 0; i < 6; ++i)
        niz.Add(COznaceniTekst(L"staro", true));
    ASSERT_TRUE(t.DajNizOznacenihTekstova(Sablon(L"%%c%f - %a"), niz, nullptr));
    ASSERT_EQ(4, niz.GetSize());
    const wchar_t* ocekivano[] = {L"%%c", L"R16", L" - ", L"B500B"};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(ocekivano[i], niz[i].m_sTekst.Str()) << i;
        EXPECT_FALSE(niz[i].m_bOznacen) << i;
    }
}

TEST(TumacJezikaKote_SpecProizvodgjackaSipkaTest, BothModesGiveEqualLists)
{
    CTumacJezikaKote_SpecProizvodgjackaSipka t = Popuna();
    for (const wchar_t* sablon : {L"%%c%f - %a", L"%dt(%p%)", L"%n", L"%k", L"%i %s %h"})
    {
        t.m_nMod = 1;
        const std::wstring prvi = Delovi(t, sablon);
        t.m_nMod = 0;
        EXPECT_EQ(prvi, Delovi(t, sablon)) << sablon;
        EXPECT_NE(L"false", prvi);
    }
}

TEST(TumacJezikaKote_SpecProizvodgjackaSipkaTest, CopiesKeepEveryValue)
{
    const wchar_t* sve = L"%f|%dT|%a|%n|%k|%i|%p|%s|%h";
    const std::wstring popuna = Delovi(Popuna(), sve);

    auto izvor = std::make_unique<CTumacJezikaKote_SpecProizvodgjackaSipka>(Popuna());
    izvor->m_nMod = 0;
    CTumacJezikaKote_SpecProizvodgjackaSipka kopija(*izvor);
    CTumacJezikaKote_SpecProizvodgjackaSipka dodeljen;
    dodeljen.m_strOblikovanje = L"stari tekst koji se oslobadja pri dodeli";
    dodeljen = *izvor;
    auto& isti = dodeljen;
    dodeljen = isti;
    izvor.reset();
    for (const auto* t : {&kopija, &dodeljen})
    {
        EXPECT_EQ(popuna, Delovi(*t, sve));
        EXPECT_EQ(0, t->m_nMod);
    }

    // A copy changes apart from its source; deleted through the base, it releases its texts.
    std::unique_ptr<ATumacJezikaKote> baza =
        std::make_unique<CTumacJezikaKote_SpecProizvodgjackaSipka>(kopija);
    kopija.m_strVrstaCelika = L"S400";
    EXPECT_EQ(L"[B500B]", Delovi(*baza, L"%a"));
    EXPECT_EQ(L"[S400]", Delovi(kopija, L"%a"));
    baza.reset();
}
} // namespace
} // namespace TumacJezikaKote_SpecProizvodgjackaSipkaTests
