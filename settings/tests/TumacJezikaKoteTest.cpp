#include "settings/TumacJezikaKote_MontArm.h"
#include "settings/TumacJezikaKote_Mreza.h"
#include "settings/TumacJezikaKote_PoprecniPresek.h"
#include "settings/TumacJezikaKote_Serija.h"
#include "settings/TumacJezikaKote_SimbolPresekaIzvoriste.h"
#include "settings/TumacJezikaKote_SimbolPresekaOdrediste.h"
#include "settings/TumacJezikaKote_Sipka.h"
#include "settings/TumacJezikaKote_SpecMrezeUPoprecnomPreseku.h"
#include "settings/TumacJezikaKote_SpecifikatorSerija.h"
#include "settings/TumacJezikaKote_SpecifikatorSipka.h"
#include "settings/tests/DeloviTumaca.h"
#include "settings/tests/ZapisStila.h"

#include <memory>
#include <typeinfo>

namespace TumacJezikaKoteTests
{
namespace
{
std::string Ime(const std::type_info* tip)
{
    return tip ? tip->name() : "null";
}

std::string Ime(const ATumacJezikaKote* t)
{
    return t ? typeid(*t).name() : "null";
}

CFormatJedinice Centimetri(int simbol)
{
    CFormatJedinice f;
    f.m_bPrikazSimbola = simbol;
    return f;
}

TEST(TumacJezikaKoteTest, BarLabels)
{
    CTumacJezikaKote_Sipka t;
    t.m_nPozicija = 3;
    t.m_sPrecnik = L"12";
    EXPECT_EQ(L"[3*][%%c][12]", Delovi(t, ejskSipka, L"%p%+%u%%c%f"));
    t.m_bObostrano = true;
    EXPECT_EQ(L"[3*][\u00b1][%%c][12]", Delovi(t, ejskSipka, L"%p%+%u%%c%f"));
    t.m_sOznakaObostrano = L"2x";
    t.m_bUzengija = true;
    t.m_sOznakaUzengije = L"U";
    EXPECT_EQ(L"[3*][2x][U][%%c][12]", Delovi(t, ejskSipka, L"%p%+%u%%c%f"));

    // The position format decides the number's text.
    t.m_FormatPozicije.m_bRimskiBrojevi = 1;
    t.m_FormatPozicije.m_eDodatnaOznaka = epgFormatPozicije::edoIza;
    t.m_sTekstPozicije = L"a";
    EXPECT_EQ(L"[IIIa*]", Delovi(t, ejskSipka, L"%p"));
    t.m_nPozicija = -1;
    EXPECT_EQ(L"[-1a*]", Delovi(t, ejskSipka, L"%p"));

    t.m_sVrstaArmature = L"B500";
    t.m_sKomentar = L"gore";
    t.m_sOznakaOplate = L"Z1";
    EXPECT_EQ(L"[B500][ (][gore][) ][Z1][#ga#g][%%%]", Delovi(t, ejskSipka, L"%a (%c) %w%ga%%%"));

    // Lengths go through the bar's format; values not given print as they are.
    t.m_ZakonDuzine = SZakonPromene(2.5);
    t.m_dHodSpirale = 0.15;
    t.m_dPreklopSpirale = 0.3;
    EXPECT_EQ(L"[250 cm][t=][15 cm][-100 cm][30 cm]", Delovi(t, ejskSipka, L"%Lt=%e%B%zd"));
    t.m_ZakonDuzine = SZakonPromene(1, 2, 0.5);
    t.m_FormatDuzine = Centimetri(0);
    EXPECT_EQ(L"[100-200/50]", Delovi(t, ejskSipka, L"%L"));
    t.m_ZakonDuzine = SZakonPromene();
    EXPECT_EQ(L"[~]", Delovi(t, ejskSipka, L"%L"));
}

TEST(TumacJezikaKoteTest, PieceCountsOfBars)
{
    CBrojKomadaSipki b;
    EXPECT_EQ(L"", b.Tekst(true, false).Str());
    const struct
    {
        std::vector<std::pair<int, double>> unosi;
        bool nx1;
        std::wstring grupisano, negrupisano;
    } slucajevi[] = {
        {{{4, 0}, {3, 1.2}}, false, L"(4+3)", L"(4+3)"},
        {{{4, 1.2}, {3, 0}}, false, L"(3+4)", L"(3+4)"},
        {{{4, 0}, {4, 1}}, false, L"2x4", L"(4+4)"},
        {{{1, 0}, {1, 1}}, true, L"2", L"(1+1)"},
        {{{1, 0}, {1, 1}}, false, L"2x1", L"(1+1)"},
        {{{0, 0}, {0, 1}}, false, L"", L""},
        {{{2, 5}, {0, 1}, {3, -1}, {-4, 0}, {5, 9}}, false, L"(3+2+5)", L"(3+2+5)"},
        {{{0, 0}, {6, 1}}, false, L"6", L"6"},
        {{{7, 3}}, false, L"7", L"7"},
        {{{0, 3}}, false, L"", L""},
    };
    for (const auto& s : slucajevi)
    {
        b.BrisiSve();
        for (auto [broj, redosled] : s.unosi)
            b.Dodaj(broj, redosled);
        EXPECT_EQ(s.grupisano, b.Tekst(true, s.nx1).Str()) << s.grupisano;
        EXPECT_EQ(s.negrupisano, b.Tekst(false, s.nx1).Str()) << s.negrupisano;
    }
    b.PostaviJedan(9);
    EXPECT_EQ(1, b.m_arrRedosled.GetSize());
    EXPECT_EQ(9, b.DajUkupanBrojKomada());
    b.Daj(0) = 4;
    b.Dodaj(3, 0);
    EXPECT_EQ(7, b.DajUkupanBrojKomada());
    CBrojKomadaSipki kopija(b);
    b.BrisiSve();
    EXPECT_EQ(0, b.DajUkupanBrojKomada());
    EXPECT_EQ(3, kopija.Daj(1));

    // A bar label writes its counts with grouping and its own Nx1 option.
    CTumacJezikaKote_Sipka t;
    t.m_BrojKomadaSipki.Dodaj(1, 0);
    t.m_BrojKomadaSipki.Dodaj(1, 1);
    t.m_nBrojOplata = 3;
    EXPECT_EQ(L"[2x1][6][3x2][3]", Delovi(t, ejskSipka, L"%n%mn%mx%m1"));
    t.m_bNx1KaoN = true;
    EXPECT_EQ(L"[2]", Delovi(t, ejskSipka, L"%n"));
    t.m_BrojKomadaSipki.PostaviJedan(0);
    EXPECT_EQ(L"[][][][3]", Delovi(t, ejskSipka, L"%n%mn%mx%m1"));
}

TEST(TumacJezikaKoteTest, SeriesCounts)
{
    const struct
    {
        int broj, oplate;
        std::wstring delovi;
    } slucajevi[] = {
        {10, 2, L"[10][20][2x10][2]"}, {10, 1, L"[10][10][10][1]"}, {-1, 1, L"[][-1][-1][1]"},
        {0, 4, L"[][][][4]"},          {5, 0, L"[5][][][0]"},
    };
    for (const auto& s : slucajevi)
    {
        CTumacJezikaKote_Serija serija;
        serija.m_nBrojKomada = s.broj;
        serija.m_nBrojOplata = s.oplate;
        EXPECT_EQ(s.delovi, Delovi(serija, ejskSerija, L"%n%mn%mx%m1"));
        CTumacJezikaKote_SpecifikatorSerija spec;
        spec.m_nBrojKomada = s.broj;
        spec.m_nBrojOplata = s.oplate;
        EXPECT_EQ(s.delovi, Delovi(spec, ejskSpecifikatorSerija, L"%n%mn%mx%m1"));
    }
}

TEST(TumacJezikaKoteTest, SeriesSpacingsAndLengths)
{
    const struct
    {
        std::vector<double> razmaci;
        std::wstring tekst;
    } slucajevi[] = {
        {{0.15, 0.15, 0.15}, L"[a=][15 cm]"},
        {{0.15, 0.2, 0}, L"[a=][15/20 cm]"},
        {{0.15, 0.1502, 0.2}, L"[a=][15/15.02/20 cm]"},
        {{0.15, 0.15005}, L"[a=][15 cm]"},
        {{0}, L"[a=][0 cm]"},
        {{0, 0}, L"[a=][]"},
        {{}, L"[a=][]"},
    };
    for (const auto& s : slucajevi)
    {
        CTumacJezikaKote_Serija t;
        for (double r : s.razmaci)
            t.m_arrRazmaci.Add(r);
        EXPECT_EQ(s.tekst, Delovi(t, ejskSerija, L"a=%e"));
        CTumacJezikaKote_SpecifikatorSerija spec;
        spec.m_arrRazmaci = t.m_arrRazmaci;
        EXPECT_EQ(s.tekst, Delovi(spec, ejskSpecifikatorSerija, L"a=%e"));
    }

    CTumacJezikaKote_Serija t;
    t.m_arrRazmaci.Add(0.1);
    t.m_arrRazmaci.Add(0.2);
    t.m_sSeparatorRazmaka = L" + ";
    t.m_FormatRazmaka.m_eJedinica = eLength_mm;
    EXPECT_EQ(L"[100 + 200 mm]", Delovi(t, ejskSerija, L"%e"));

    // L is the series length ("~" while not given), dL the bars' law.
    EXPECT_EQ(L"[~][~]", Delovi(t, ejskSerija, L"%L%dL"));
    t.m_dDuzinaSerije = 3.2;
    t.m_ZakonDuzine = SZakonPromene(1, 2, 0.25);
    EXPECT_EQ(L"[320 cm][100 cm-200 cm/25 cm]", Delovi(t, ejskSerija, L"%L%dL"));

    CTumacJezikaKote_SpecifikatorSerija spec;
    spec.m_ZakonDuzine = SZakonPromene(1.5);
    EXPECT_EQ(L"[150 cm][-1]", Delovi(spec, ejskSpecifikatorSerija, L"%L%zn"));
    spec.m_nUkupnoNaCrtezu = 42;
    EXPECT_EQ(L"[42]", Delovi(spec, ejskSpecifikatorSerija, L"%zn"));
}

TEST(TumacJezikaKoteTest, TemplatesOfOtherLanguagesOrCodes)
{
    OCArray<COznaceniTekst> niz;
    niz.Add(COznaceniTekst(L"staro", true));
    CTumacJezikaKote_Serija serija;
    EXPECT_FALSE(serija.DajNizOznacenihTekstova(Sablon(ejskSipka, L"%p"), niz, nullptr));
    ASSERT_EQ(1, niz.GetSize());
    EXPECT_EQ(L"staro", niz[0].m_sTekst.Str());
    EXPECT_FALSE(serija.DajNizOznacenihTekstova(CFormatTekstaKote(), niz, nullptr));
    EXPECT_EQ(1, niz.GetSize());

    // A code the interpreter does not serve empties the array.
    CTumacJezikaKote_SpecifikatorSerija spec;
    // c is no code of the language: its template holds it as text.
    EXPECT_EQ(L"[-1*][%c]", Delovi(spec, ejskSpecifikatorSerija, L"%p%c"));
    std::string zapis = Filer(Sablon(ejskSpecifikatorSerija, L"%p%a"));
    zapis.replace(zapis.size() - 12, 4, CZapis().i(eeskKomentar).Bytes());
    CFormatTekstaKote saKomentarom;
    ASSERT_TRUE(IzFilera(saKomentarom, zapis));
    EXPECT_FALSE(spec.DajNizOznacenihTekstova(saKomentarom, niz, nullptr));
    EXPECT_EQ(0, niz.GetSize());

    // Codes outside the table, items without a code and literal items without their text
    // (possible in stored templates) fail alike.
    for (int kod : std::initializer_list<int>{eeskNista, eeskBrojSekvenci, 99, eeskDeltaB, eeskSirina})
    {
        std::string z = Filer(Sablon(ejskSerija, L"%p%a"));
        z.replace(z.size() - 12, 4, CZapis().i(kod).Bytes());
        CFormatTekstaKote f;
        ASSERT_TRUE(IzFilera(f, z));
        niz.SetSize(2);
        EXPECT_FALSE(serija.DajNizOznacenihTekstova(f, niz, nullptr)) << kod;
        EXPECT_EQ(0, niz.GetSize());
    }
    std::string z = Filer(Sablon(ejskSerija, L"%px"));
    z.replace(z.size() - 18, 4, CZapis().i(1).Bytes());
    CFormatTekstaKote bezTeksta;
    ASSERT_TRUE(IzFilera(bezTeksta, z));
    EXPECT_FALSE(serija.DajNizOznacenihTekstova(bezTeksta, niz, nullptr));
}

TEST(TumacJezikaKoteTest, PiecesOverwriteTheArray)
{
    OCArray<COznaceniTekst> niz;
    COznaceniTekst star(L"star", true);
    star.m_sDodatniTekst = L"dodatni";
    for (int i = 0; i < 5; ++i)
        niz.Add(star);
    CTumacJezikaKote_Serija t;
    t.m_nBrojKomada = 4;
    ASSERT_TRUE(t.DajNizOznacenihTekstova(Sablon(ejskSerija, L"%n%+%u x"), niz, nullptr));
    ASSERT_EQ(2, niz.GetSize());
    EXPECT_EQ(L"4", niz[0].m_sTekst.Str());
    EXPECT_FALSE(niz[0].m_bOznacen);
    // The second text is the caller's.
    EXPECT_EQ(L"dodatni", niz[0].m_sDodatniTekst.Str());
    EXPECT_EQ(L" x", niz[1].m_sTekst.Str());
    ASSERT_TRUE(t.DajNizOznacenihTekstova(Sablon(ejskSerija, L""), niz, nullptr));
    EXPECT_EQ(0, niz.GetSize());
}

TEST(TumacJezikaKoteTest, Factories)
{
    const struct
    {
        int jezik;
        const std::type_info* tip;
    } jezici[] = {
        {ejskSipka, &typeid(CTumacJezikaKote_Sipka)},
        {ejskSerija, &typeid(CTumacJezikaKote_Serija)},
        {ejskPoprecniPresek, &typeid(CTumacJezikaKote_PoprecniPresek)},
        {ejskSpecifikatorSipka, &typeid(CTumacJezikaKote_SpecifikatorSipka)},
        {ejskSpecifikatorSerija, &typeid(CTumacJezikaKote_SpecifikatorSerija)},
        {ejskMreza, &typeid(CTumacJezikaKote_Mreza)},
        {ejskMrezaUPoprecnomPreseku, &typeid(CTumacJezikaKote_MrezaUPoprecnomPreseku)},
        {ejskSimbolPresekaIzvoriste, &typeid(CTumacJezikaKote_SimbolPresekaIzvoriste)},
        {ejskSimbolPresekaOdrediste, &typeid(CTumacJezikaKote_SimbolPresekaOdrediste)},
        {ejskMontArm, &typeid(CTumacJezikaKote_MontArm)},
        {ejskSpecProizvogjackeSipke, nullptr},
        {ejskSpecMrezeUPoprecnomPreseku, &typeid(CTumacJezikaKote_SpecMrezeUPoprecnomPreseku)},
        {12, nullptr},
        {-1, nullptr},
    };
    for (const auto& s : jezici)
    {
        std::unique_ptr<ATumacJezikaKote> t(ATumacJezikaKote::Factory((EJezikStilaKote)s.jezik));
        EXPECT_EQ(Ime(s.tip), Ime(t.get())) << s.jezik;
    }
    const struct
    {
        int klasa, podrazred;
        const std::type_info* tip;
    } klase[] = {
        {Sipka, 7, &typeid(CTumacJezikaKote_Sipka)},
        {SerijaUOsnovi, 0, &typeid(CTumacJezikaKote_Serija)},
        {SerijaUPoduznomPreseku, 3, &typeid(CTumacJezikaKote_Serija)},
        {SerijaUPoprecnomPreseku, -1, &typeid(CTumacJezikaKote_Serija)},
        {PoprecniPresek, 9, &typeid(CTumacJezikaKote_PoprecniPresek)},
        {Specifikator, 0, &typeid(CTumacJezikaKote_SpecifikatorSipka)},
        {Specifikator, 1, &typeid(CTumacJezikaKote_SpecifikatorSerija)},
        {Specifikator, 2, &typeid(CTumacJezikaKote_SpecMrezeUPoprecnomPreseku)},
        {Specifikator, 3, nullptr},
        {Specifikator, -1, nullptr},
        {Mreza, 0, &typeid(CTumacJezikaKote_Mreza)},
        {Mreza, 1, &typeid(CTumacJezikaKote_MrezaUPoprecnomPreseku)},
        {Mreza, 2, nullptr},
        {SimbolPreseka, 0, &typeid(CTumacJezikaKote_SimbolPresekaIzvoriste)},
        {SimbolPreseka, 5, &typeid(CTumacJezikaKote_SimbolPresekaOdrediste)},
        {SimbolPreseka, -1, &typeid(CTumacJezikaKote_SimbolPresekaOdrediste)},
        {MontArm, 4, &typeid(CTumacJezikaKote_MontArm)},
        {9, 0, nullptr},
        {-1, 0, nullptr},
    };
    for (const auto& s : klase)
    {
        std::unique_ptr<ATumacJezikaKote> t(
            ATumacJezikaKote::Factory((EKlasaStilaKotiranja)s.klasa, s.podrazred));
        EXPECT_EQ(Ime(s.tip), Ime(t.get())) << s.klasa << " " << s.podrazred;
    }
}

TEST(TumacJezikaKoteTest, MarkedTextsInDrawings)
{
    COznaceniTekst d(L"12\u00b1", true);
    d.m_sDodatniTekst = L"x";
    COznaceniTekst p;
    ASSERT_EQ(Acad::eOk, IzDwg(p, Dwg(d)));
    EXPECT_EQ(L"12\u00b1", p.m_sTekst.Str());
    EXPECT_EQ(L"x", p.m_sDodatniTekst.Str());
    EXPECT_TRUE(p.m_bOznacen);
    EXPECT_EQ(std::vector<BYTE>(CDwgZapis(1).s(L"12\u00b1").s(L"x").i(1)), Dwg(d));

    auto grupe = Dxf(d);
    ASSERT_EQ(4u, grupe.size());
    EXPECT_EQ(70, grupe[0].code);
    EXPECT_EQ(1, grupe[0].integer);
    EXPECT_EQ((std::vector<int64_t>{1}), Brojevi(grupe, 90));
    p = COznaceniTekst();
    ASSERT_EQ(Acad::eOk, IzDxf(p, grupe));
    EXPECT_EQ(L"x", p.m_sDodatniTekst.Str());
    EXPECT_TRUE(p.m_bOznacen);
    ASSERT_EQ(Acad::eOk, IzDxf(p, {Grupa(70, 1), Grupa(1, 0, L"a"), Grupa(1, 0, L""), Grupa(90, 7)}));
    EXPECT_TRUE(p.m_bOznacen);
    ASSERT_EQ(Acad::eOk, IzDwg(p, CDwgZapis(1).s(L"b").s(L"").i(0)));
    EXPECT_FALSE(p.m_bOznacen);

    // The 2005 layout writes nothing.
    EXPECT_TRUE(Dwg(d, true).empty());
}

// An unknown version no longer ends the host: the user is told, the piece stays.
TEST(TumacJezikaKoteTest, MarkedTextOfAnotherVersionIsRefused)
{
    CPoruke poruke;
    COznaceniTekst p(L"ostaje", true);
    EXPECT_EQ(Acad::eMakeMeProxy, IzDwg(p, CDwgZapis(2).s(L"a").s(L"").i(0)));
    EXPECT_EQ(Acad::eMakeMeProxy,
              IzDxf(p, {Grupa(70, 2), Grupa(1, 0, L"a"), Grupa(1, 0, L""), Grupa(90, 0)}));
    EXPECT_EQ(2, poruke.Broj(L"Class Version Control Break"));
    EXPECT_EQ(Acad::eEndOfFile, IzDwg(p, CDwgZapis(1).s(L"a")));
    EXPECT_EQ(Acad::eInvalidDxfCode, IzDxf(p, {Grupa(70, 1), Grupa(90, 0)}));
    EXPECT_EQ(L"ostaje", p.m_sTekst.Str());
    EXPECT_TRUE(p.m_bOznacen);
}

TEST(TumacJezikaKoteTest, LettersInTexts)
{
    const struct
    {
        const wchar_t* tekst;
        bool slova;
    } slucajevi[] = {{L"", false},  {L"0123456789", false}, {L"12a", true}, {L" 1", true},
                     {L"-3", true}, {L"\u0661", true},      {L"x", true}};
    for (const auto& s : slucajevi)
        EXPECT_EQ(s.slova, COznaceniTekst(s.tekst, false).SadrziSlova()) << s.tekst;
}
} // namespace

} // namespace TumacJezikaKoteTests
