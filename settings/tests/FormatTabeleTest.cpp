// The formats of report columns and tables: the reinforcement filter's text, column groups,
// equality, the stored layouts of every version and the repairs of damaged records.
#include "settings/PodaciSpecifikacije.h"
#include "settings/tests/ZapisStila.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace FormatTabeleTests
{
namespace
{
// Builds the array by repeated Add, keeping order and duplicates, so that the tests can list names
// in place.
OCArray<CString> Niz(std::initializer_list<const wchar_t*> tekstovi)
{
    OCArray<CString> niz;
    for (const wchar_t* t : tekstovi)
        niz.Add(t);
    return niz;
}

// Copies the names into standard strings, which the test macros can compare as a whole and print
// on failure.
std::vector<std::wstring> Imena(const CFiltarArmature& f)
{
    std::vector<std::wstring> imena;
    for (int i = 0; i < f.m_Imena.GetSize(); ++i)
        imena.push_back(std::wstring(f.m_Imena[i]));
    return imena;
}

TEST(FiltarArmatureTest, TextOfTheNames)
{
    const OCArray<CString> dozvoljena = Niz({L"B500", L"RA", L"MA"});
    // Text is split at the whole separator and empty pieces are dropped: B500++RA gives B500, an
    // empty piece and RA, so two names that join again as B500+RA. With ", " the text "RA, MA,RA"
    // splits once. With an empty separator the whole text is one name, even when it is empty, and
    // an empty name passes although the allowed list lacks it.
    struct
    {
        const wchar_t* separator;
        const wchar_t* tekst;
        const OCArray<CString>* dozvoljena;
        bool uspeh;
        std::vector<std::wstring> imena; // after the call; the old names when it fails
        const wchar_t* dajTekst;
    } slucajevi[] = {
        {L"+", L"B500++RA", nullptr, true, {L"B500", L"RA"}, L"B500+RA"},
        {L"+", L"+B500+", nullptr, true, {L"B500"}, L"B500"},
        {L"+", L"", nullptr, true, {}, L""},
        {L"+", L"+++", &dozvoljena, true, {}, L""},
        {L"+", L"B500+XY", &dozvoljena, false, {L"staro"}, L"staro"},
        {L"+", L"B500+MA", &dozvoljena, true, {L"B500", L"MA"}, L"B500+MA"},
        // Exact and case-sensitive.
        {L"+", L"b500", &dozvoljena, false, {L"staro"}, L"staro"},
        {L", ", L"RA, MA,RA", nullptr, true, {L"RA", L"MA,RA"}, L"RA, MA,RA"},
        {L"", L"", nullptr, true, {L""}, L""},
        {L"", L"", &dozvoljena, true, {L""}, L""},
        {L"", L"RA+MA", nullptr, true, {L"RA+MA"}, L"RA+MA"},
        {L"", L"XY", &dozvoljena, false, {L"staro"}, L"staro"},
        {L"", L"RA", &dozvoljena, true, {L"RA"}, L"RA"},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(std::wstring(L"[") + s.separator + L"] " + s.tekst);
        CFiltarArmature f;
        f.m_strSeparator = s.separator;
        // The old name makes both outcomes visible: success replaces it, failure must leave it.
        // B500+XY fails because of XY, and B500 must not be kept from it.
        f.m_Imena.Add(L"staro");
        EXPECT_EQ(s.uspeh, f.PostaviTekst(s.tekst, s.dozvoljena));
        EXPECT_EQ(s.imena, Imena(f));
        EXPECT_EQ(std::wstring(s.dajTekst), std::wstring(f.DajTekst()));
    }

    CFiltarArmature f;
    ASSERT_TRUE(f.PostaviTekst(L"B500+RA", nullptr));
    // The search compares whole names with their case, so neither ra nor the joined text B500+RA
    // is found.
    EXPECT_TRUE(f.Sadrzi(L"RA"));
    EXPECT_FALSE(f.Sadrzi(L"ra"));
    EXPECT_FALSE(f.Sadrzi(L"B500+RA"));
    CFiltarArmature g = f;
    EXPECT_EQ(f, g);
    // Equality covers the separator as well as the names, even though the names are the same here.
    g.m_strSeparator = L"-";
    EXPECT_NE(f, g);
    g = f;
    g.m_Imena[1] = L"Ra";
    EXPECT_NE(f, g);
    // One name against two: the comparison has to look at the lengths too, since the remaining
    // name matches the first.
    g.m_Imena.RemoveAt(1);
    EXPECT_NE(f, g);
}

// Gives a table whose columns are new bar schedule columns, with no groups; the tests then change
// what they need.
CFormatTabele Tabela(int kolona)
{
    CFormatTabele t;
    for (int i = 0; i < kolona; ++i)
        t.m_Kolone.Add(CFormatKolone(eSpecifikacijaSipke));
    return t;
}

// One column group as a value, with both end columns included. The defaulted comparison lets the
// tests compare whole lists of groups, order included.
struct SGrupa
{
    int od, doKolone;
    std::wstring naslov;
    bool operator==(const SGrupa&) const = default;
};

// A group is spread over three parallel arrays, its first column, last column and title sharing
// one index. Their lengths are checked first because the loop reads the other two by the length of
// the first.
std::vector<SGrupa> Grupe(const CFormatTabele& t)
{
    EXPECT_EQ(t.m_GrupeOd.GetSize(), t.m_GrupeDo.GetSize());
    EXPECT_EQ(t.m_GrupeOd.GetSize(), t.m_NasloviGrupa.GetSize());
    std::vector<SGrupa> grupe;
    for (int i = 0; i < t.m_GrupeOd.GetSize(); ++i)
        grupe.push_back({t.m_GrupeOd[i], t.m_GrupeDo[i], std::wstring(t.m_NasloviGrupa[i])});
    return grupe;
}

TEST(FormatTabeleTest, GroupingColumns)
{
    // One call of GrupisiKolone; the calls of a case run in order on the same table.
    struct SPoziv
    {
        int od, doKolone;
        const wchar_t* naslov;
    };
    // A call first dissolves the groups its span touches, then adds its own if the span covers
    // more than one column and fits the table. With A on 1 to 3 and B on 4 to 5, a call for 3 to 4
    // touches both, so D alone remains. A call for 3 to 8 still dissolves A but adds nothing.
    struct
    {
        const char* ime;
        std::vector<SPoziv> pozivi;
        std::vector<SGrupa> grupe;
    } slucajevi[] = {
        {"one group", {{1, 3, L"A"}}, {{1, 3, L"A"}}},
        {"a column of it dissolves it", {{1, 3, L"A"}, {2, 2, L""}}, {}},
        {"its first column", {{1, 3, L"A"}, {1, 1, L""}}, {}},
        {"its last column", {{1, 3, L"A"}, {3, 3, L""}}, {}},
        {"in the order made", {{1, 3, L"A"}, {4, 5, L"B"}}, {{1, 3, L"A"}, {4, 5, L"B"}}},
        {"one over all", {{1, 3, L"A"}, {4, 5, L"B"}, {0, 6, L"C"}}, {{0, 6, L"C"}}},
        {"a neighbour stays", {{1, 3, L"A"}, {4, 5, L"B"}, {3, 3, L""}}, {{4, 5, L"B"}}},
        {"overlapping the end", {{1, 3, L"A"}, {4, 5, L"B"}, {3, 4, L"D"}}, {{3, 4, L"D"}}},
        {"inside another", {{0, 6, L"C"}, {2, 3, L"E"}}, {{2, 3, L"E"}}},
        {"a column outside no group", {{1, 3, L"A"}, {5, 5, L""}}, {{1, 3, L"A"}}},
        // Reversed ends are taken in order.
        {"reversed", {{3, 1, L"A"}}, {{1, 3, L"A"}}},
        // The table has seven columns, numbered up to 7: a span beyond them only dissolves.
        {"up to the last column", {{5, 7, L"F"}}, {{5, 7, L"F"}}},
        {"past the last column", {{1, 3, L"A"}, {3, 8, L"F"}}, {}},
        {"before the first", {{-1, 2, L"F"}}, {}},
        {"the whole table", {{0, 6, L"G"}}, {{0, 6, L"G"}}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // A new table for each case, because groups left from the previous one would be dissolved
        // or listed with the new ones.
        CFormatTabele t = Tabela(7);
        for (const SPoziv& p : s.pozivi)
            t.GrupisiKolone(p.od, p.doKolone, p.naslov);
        EXPECT_EQ(s.grupe, Grupe(t));
    }
}

TEST(FormatKoloneTest, NewColumnsAndEquality)
{
    // The starting values matter beyond new columns: an older record read into a new column leaves
    // them in the members it does not hold.
    const CFormatKolone sipka(eSpecifikacijaSipke);
    EXPECT_EQ(eSpecifikacijaSipke, sipka.m_pSadrzaj->TipTabele());
    EXPECT_EQ(0, sipka.m_pSadrzaj->Sadrzaj());
    EXPECT_EQ(0.02, sipka.m_dSirina);
    EXPECT_EQ(0.02, sipka.m_dSirinaPodkolone);
    EXPECT_EQ(-1, sipka.m_nBrojDecimala);
    EXPECT_EQ(CComplexUnit(), sipka.m_JedinicaMere.m_Jedinica);
    EXPECT_EQ(1, sipka.m_nRavnanje);
    EXPECT_EQ(1, sipka.m_nRavnanjePodkolona);
    EXPECT_EQ(1, sipka.m_nRavnanjeZbira);
    EXPECT_EQ(1, sipka.m_bLxB);
    EXPECT_EQ(0, sipka.m_bFaktorOplate);
    EXPECT_EQ(L"+", std::wstring(sipka.m_Filtar.m_strSeparator));
    EXPECT_EQ(0, sipka.m_Filtar.m_Imena.GetSize());

    // The starting values depend on the table type. A cutting plan column starts with widths of
    // -1, a unit of its own and no decimals, where the bar column has 0.02, an empty unit and -1.
    const CFormatKolone plan(ePlanSecenjaMreze);
    EXPECT_EQ(-1, plan.m_dSirina);
    EXPECT_EQ(-1, plan.m_dSirinaPodkolone);
    EXPECT_EQ(CComplexUnit(CMeasurementUnit(1, 0)), plan.m_JedinicaMere.m_Jedinica);
    EXPECT_EQ(0, plan.m_nBrojDecimala);
    // No such table type: a column of the bar schedule.
    EXPECT_EQ(eSpecifikacijaSipke, CFormatKolone((ETipTabele)15).m_pSadrzaj->TipTabele());
    EXPECT_EQ(eSpecifikacijaSipke, CFormatKolone().m_pSadrzaj->TipTabele());

    // Each case changes one member of a new bar column and says whether it still equals the
    // untouched one. The main width has a tolerance: 0.0201 differs from 0.02 by 0.0001 and is
    // still equal, 0.0202 is not. The sub-column width does not share it, since 0.02001 already
    // counts as different.
    struct
    {
        const char* ime;
        std::function<void(CFormatKolone&)> izmena;
        bool jednake;
    } izmene[] = {
        {"width within the tolerance", [](CFormatKolone& k) { k.m_dSirina = 0.02005; }, true},
        {"width at the tolerance", [](CFormatKolone& k) { k.m_dSirina = 0.0201; }, true},
        {"width past it", [](CFormatKolone& k) { k.m_dSirina = 0.0202; }, false},
        {"sub-column width", [](CFormatKolone& k) { k.m_dSirinaPodkolone = 0.02001; }, false},
        {"content", [](CFormatKolone& k) { k.m_pSadrzaj->PostaviSadrzaj(1); }, false},
        {"header", [](CFormatKolone& k) { k.m_strNaslov = L"Poz"; }, false},
        {"header case", [](CFormatKolone& k) { k.m_strNaslov2 = L"x"; }, false},
        {"template", [](CFormatKolone& k) { k.m_strSablonOpisa = L"%d"; }, false},
        {"sub-column header", [](CFormatKolone& k) { k.m_strNaslovPodkolona = L"d"; }, false},
        {"total header", [](CFormatKolone& k) { k.m_strNaslovZbira = L"S"; }, false},
        {"unit", [](CFormatKolone& k) { k.m_JedinicaMere.m_Jedinica = CComplexUnit(CMeasurementUnit(0, 0)); },
         false},
        {"filter", [](CFormatKolone& k) { k.m_Filtar.m_Imena.Add(L"RA"); }, false},
        {"alignment", [](CFormatKolone& k) { k.m_nRavnanje = 2; }, false},
        {"decimals", [](CFormatKolone& k) { k.m_nBrojDecimala = 2; }, false},
        {"formwork factor", [](CFormatKolone& k) { k.m_bFaktorOplate = 1; }, false},
        {"sub-column alignment", [](CFormatKolone& k) { k.m_nRavnanjePodkolona = 0; }, false},
        {"total alignment", [](CFormatKolone& k) { k.m_nRavnanjeZbira = 2; }, false},
        {"strip sizes", [](CFormatKolone& k) { k.m_bLxB = 0; }, false},
    };
    for (const auto& s : izmene)
    {
        SCOPED_TRACE(s.ime);
        CFormatKolone k(eSpecifikacijaSipke);
        s.izmena(k);
        // Both operators are tested, so that they cannot drift apart and give answers that
        // contradict each other.
        EXPECT_EQ(s.jednake, k == sipka);
        EXPECT_EQ(!s.jednake, k != sipka);
    }

    // Copies are deep.
    CFormatKolone kopija = sipka;
    // The content is held through a pointer, so a copy needs a content object of its own; with a
    // shared one, setting index 5 in the copy would change the source too.
    EXPECT_NE(kopija.m_pSadrzaj, sipka.m_pSadrzaj);
    EXPECT_EQ(kopija, sipka);
    kopija.m_pSadrzaj->PostaviSadrzaj(5);
    EXPECT_EQ(0, sipka.m_pSadrzaj->Sadrzaj());
    // The target starts with another table type, which shows that assignment replaces the type of
    // the content and not just its index.
    CFormatKolone dodela(eTablicaBamTeca);
    dodela = kopija;
    EXPECT_EQ(eSpecifikacijaSipke, dodela.m_pSadrzaj->TipTabele());
    EXPECT_EQ(5, dodela.m_pSadrzaj->Sadrzaj());
    // Assigning a column to itself must keep the content. An assignment that freed its old content
    // before copying would lose the 5 here.
    const CFormatKolone& ista = dodela;
    dodela = ista;
    EXPECT_EQ(5, dodela.m_pSadrzaj->Sadrzaj());
}

TEST(FormatTabeleTest, PicturesAndWrappedText)
{
    CFormatTabele t = Tabela(2);
    EXPECT_FALSE(t.SadrziSlike());
    EXPECT_FALSE(t.SadrziTekstSaPrelamanjem());
    // Both answers follow from the content index of the columns, and one such column is enough:
    // index 1 makes the table one with pictures, index 9 one with wrapped text.
    t.m_Kolone[1].m_pSadrzaj->PostaviSadrzaj(1); // the bar sketch
    EXPECT_TRUE(t.SadrziSlike());
    t.m_Kolone[1].m_pSadrzaj->PostaviSadrzaj(9); // the remark
    EXPECT_FALSE(t.SadrziSlike());
    EXPECT_TRUE(t.SadrziTekstSaPrelamanjem());
    // A new cutting plan column counts as a picture with its starting content, without an index
    // being set. The table now has both kinds, one in each of two columns.
    t.m_Kolone.Add(CFormatKolone(ePlanSecenjaMreze));
    EXPECT_TRUE(t.SadrziSlike());
}

// ---- Stored records ----

std::string Tekst(const std::wstring& t)
{
    // Copies character by character into UTF-16 units, which is enough for the plain texts used
    // here, and returns the bytes of one stored text so that they can be joined to a larger
    // record.
    return CZapis().s(std::u16string(t.begin(), t.end()));
}

// The values of a column apart from each other and from the defaults.
struct SKolona
{
    // The defaults describe one column; Kolona makes the live object and Zapis the expected bytes
    // from the same values, so the two can be checked against each other.
    int tip = eSpecifikacijaSipke2, sadrzaj = 20;
    double sirina = 0.031, sirinaPodkolone = 0.017;
    std::wstring naslov = L"Poz", naslov2 = L"[mm]", sablon = L"%n", naslovPodkolona = L"d",
                 naslovZbira = L"Sum";
    int ravnanje = 2, decimale = 3, faktor = 1, ravnanjePodkolona = 0, ravnanjeZbira = 2, lxb = 0;
    std::vector<std::wstring> filtar = {L"B500", L"RA"};
    CMeasurementUnit gore{0, 3}, dole{0, 0};

    CFormatKolone Kolona() const
    {
        // The type comes first because the constructor creates the content for it; the index set
        // next is an index within that type.
        CFormatKolone k((ETipTabele)tip);
        k.m_pSadrzaj->PostaviSadrzaj(sadrzaj);
        k.m_dSirina = sirina;
        k.m_dSirinaPodkolone = sirinaPodkolone;
        k.m_strNaslov = naslov.c_str();
        k.m_strNaslov2 = naslov2.c_str();
        k.m_strSablonOpisa = sablon.c_str();
        k.m_strNaslovPodkolona = naslovPodkolona.c_str();
        k.m_strNaslovZbira = naslovZbira.c_str();
        k.m_nRavnanje = ravnanje;
        k.m_nBrojDecimala = decimale;
        k.m_bFaktorOplate = faktor;
        k.m_nRavnanjePodkolona = ravnanjePodkolona;
        k.m_nRavnanjeZbira = ravnanjeZbira;
        k.m_bLxB = lxb;
        // A new column has no filter names, so adding them gives exactly this list; the separator
        // stays at its default, the + that Zapis writes.
        for (const std::wstring& ime : filtar)
            k.m_Filtar.m_Imena.Add(ime.c_str());
        k.m_JedinicaMere.m_Jedinica = CComplexUnit(gore, dole);
        return k;
    }

    // The filer record of a version as it lays its items out, newest first; index: the content
    // index the record holds.
    std::string Zapis(int verzija, int indeks = -1) const
    {
        // Each version put its new items in front of the older ones, so a record starts with the
        // newest block its version has and ends with the part common to all. A reader goes through
        // the same conditions in the same order. Version 5 has no block of its own here and is
        // laid out like version 3.
        CZapis z;
        z.i(verzija);
        if (verzija >= 9) z.i(lxb);
        if (verzija >= 8)
            z.i(ravnanjePodkolona)
                .i(ravnanjeZbira)
                .raw(Tekst(naslovPodkolona))
                .raw(Tekst(naslovZbira))
                .d(sirinaPodkolone);
        if (verzija >= 7) z.raw(Tekst(sablon));
        if (verzija >= 6) z.i(faktor);
        // This block belongs to version 4 alone, hence the equality test. Its values are not
        // expected in any member afterwards, but a reader has to step over exactly these items or
        // what follows would be read from the wrong place.
        if (verzija == 4) z.i(2).raw(Tekst(L"ignored")).i(1).i(1).i(1).d(0.5);
        if (verzija >= 3) z.i(decimale);
        if (verzija >= 2)
        {
            // The filter is a nested record with its own version, then the separator, the number
            // of names and the names.
            z.i(1).raw(Tekst(L"+")).i((int)filtar.size());
            for (const std::wstring& ime : filtar)
                z.raw(Tekst(ime));
        }
        // The table type stands before the content's own version and index, because the reader
        // needs the type to know which content to create.
        z.i(tip)
            .i(1)
            .i(indeks >= 0 ? indeks : sadrzaj)
            .d(sirina)
            .raw(Tekst(naslov))
            .raw(Tekst(naslov2))
            .i(ravnanje);
        // The unit is nested twice: a version for the ratio, then for the numerator and the
        // denominator each a version, a kind and a unit.
        z.i(1).i(1).i(gore.m_kind).i(gore.m_unit).i(1).i(dole.m_kind).i(dole.m_unit);
        return z;
    }
};

TEST(FormatKoloneTest, FilerLayouts)
{
    const SKolona v;
    const CFormatKolone k = v.Kolona();
    EXPECT_EQ(v.Zapis(9), Filer(k));
    // The 2005 layout: version 6, the content index in its 2005 range.
    const SZapis2005<CFormatKolone> u2005(k);
    // The content index is changed as well as the version: 20 in the second bar schedule is
    // written as 12. The items of versions 7 to 9 are left out.
    EXPECT_EQ(v.Zapis(6, 12), u2005.filer);

    CFormatKolone procitana;
    ASSERT_TRUE(IzFilera(procitana, Filer(k)));
    EXPECT_EQ(k, procitana);
    EXPECT_TRUE(procitana.generic_is_equal(k));
}

// Each version's record read into a column with other values: the items of that version and
// older ones come from the record, the newer ones stay as they were.
TEST(FormatKoloneTest, OlderVersionsKeepTheNewerMembers)
{
    const SKolona zapis;
    // Each value differs from the one in the record, so the checks below can tell a member that
    // was read from one that was kept.
    SKolona ranije;
    ranije.tip = eRekapitulacijaSipke;
    ranije.sadrzaj = 3;
    ranije.sirina = 0.05;
    ranije.sirinaPodkolone = 0.04;
    ranije.naslov = L"A";
    ranije.naslov2 = L"B";
    ranije.sablon = L"C";
    ranije.naslovPodkolona = L"D";
    ranije.naslovZbira = L"E";
    ranije.ravnanje = 0;
    ranije.decimale = 7;
    ranije.faktor = 0;
    ranije.ravnanjePodkolona = 2;
    ranije.ravnanjeZbira = 0;
    ranije.lxb = 1;
    ranije.filtar = {L"X"};
    ranije.gore = {1, 4};
    ranije.dole = {-1, -1};

    for (int verzija = 1; verzija <= 9; ++verzija)
    {
        SCOPED_TRACE(verzija);
        CFormatKolone k = ranije.Kolona();
        ASSERT_TRUE(IzFilera(k, zapis.Zapis(verzija)));
        // Picks the expected source of a member by the version that introduced it. For a version 5
        // record iz(3).decimale is 3 from the record, while iz(6).faktor is 0 from the earlier
        // column.
        auto iz = [&](int od) { return verzija >= od ? zapis : ranije; };
        EXPECT_EQ(iz(1).tip, k.m_pSadrzaj->TipTabele());
        EXPECT_EQ(iz(1).sadrzaj, k.m_pSadrzaj->Sadrzaj());
        EXPECT_EQ(iz(1).sirina, k.m_dSirina);
        EXPECT_EQ(iz(1).naslov, std::wstring(k.m_strNaslov));
        EXPECT_EQ(iz(1).naslov2, std::wstring(k.m_strNaslov2));
        EXPECT_EQ(iz(1).ravnanje, k.m_nRavnanje);
        EXPECT_EQ(CComplexUnit(iz(1).gore, iz(1).dole), k.m_JedinicaMere.m_Jedinica);
        EXPECT_EQ(iz(2).filtar, Imena(k.m_Filtar));
        EXPECT_EQ(iz(3).decimale, k.m_nBrojDecimala);
        EXPECT_EQ(iz(6).faktor, k.m_bFaktorOplate);
        EXPECT_EQ(iz(7).sablon, std::wstring(k.m_strSablonOpisa));
        EXPECT_EQ(iz(8).ravnanjePodkolona, k.m_nRavnanjePodkolona);
        EXPECT_EQ(iz(8).ravnanjeZbira, k.m_nRavnanjeZbira);
        EXPECT_EQ(iz(8).naslovPodkolona, std::wstring(k.m_strNaslovPodkolona));
        EXPECT_EQ(iz(8).naslovZbira, std::wstring(k.m_strNaslovZbira));
        EXPECT_EQ(iz(8).sirinaPodkolone, k.m_dSirinaPodkolone);
        EXPECT_EQ(iz(9).lxb, k.m_bLxB);
    }

    // A version 1 image read into a new column: the defaults of what it lacks.
    CFormatKolone nova(eSpecifikacijaSipke);
    // The same record in a new column: the members it does not hold have the constructor's values,
    // so a caller who wants defaults must read into a new object.
    ASSERT_TRUE(IzFilera(nova, zapis.Zapis(1)));
    EXPECT_EQ(-1, nova.m_nBrojDecimala);
    EXPECT_EQ(0, nova.m_Filtar.m_Imena.GetSize());
    EXPECT_EQ(1, nova.m_bLxB);
    EXPECT_EQ(0.02, nova.m_dSirinaPodkolone);

    CPoruke poruke;
    const CFormatKolone pocetak = ranije.Kolona();
    for (int verzija : {0, 10})
    {
        CFormatKolone k = pocetak;
        std::string z = zapis.Zapis(9);
        // The version is stored with its low byte first and fits in that byte, so changing one
        // byte is enough to turn version 9 into 0 or 10.
        z[0] = (char)verzija;
        EXPECT_FALSE(IzFilera(k, z));
        // The rest of the record is valid version 9 data, so the refusal rests on the version
        // alone, and nothing after it may reach the column.
        EXPECT_EQ(pocetak, k);
    }
    EXPECT_EQ(1, poruke.Broj(L"Object version error! Version: 10"));
}

// The drawing records hold the filer's items; the content with its table type in front.
TEST(FormatKoloneTest, DrawingRecords)
{
    const CFormatKolone k = SKolona().Kolona();
    const std::vector<AcDbDxfFiler::SGroup> grupe = Dxf(k);
    // The codes alone are compared first, which fixes the order and kind of the items; selected
    // values are checked after that by their position.
    std::vector<short> kodovi;
    for (const auto& g : grupe)
        kodovi.push_back(g.code);
    // Code 100 opens a nested class, 70 holds its version, 90 an integer, 1 a text and 40 a
    // double. Counting from 0, the filter starts at 11, the table type is at 17 and the content
    // index at 20; the tests below change groups at those positions, so a new item in front shifts
    // them.
    const std::vector<short> ocekivani = {100, 70,  90,  90, 90, 1,  1,   40, 1,  90, 90, // v9 to v3
                                          100, 70,  1,   90, 1,  1,                       // filter
                                          90,  100, 70,  90,                              // content
                                          40,  1,   1,   90,                              // v1
                                          100, 70,  100, 70, 90, 90, 100, 70, 90, 90};    // unit
    EXPECT_EQ(ocekivani, kodovi);
    EXPECT_EQ(L"CFormatKolone", grupe[0].text);
    EXPECT_EQ(9, grupe[1].integer);
    EXPECT_EQ(L"CFiltarArmature", grupe[11].text);
    EXPECT_EQ(eSpecifikacijaSipke2, grupe[17].integer);
    EXPECT_EQ(20, grupe[20].integer);
    {
        // The DXF record does not follow the 2005 switch.
        CPrebacivacFileraNaFormat2005 format2005;
        EXPECT_EQ(9, Dxf(k)[1].integer);
    }

    // DWG: version 9, and 6 with the content in its 2005 range.
    const SZapis2005<CFormatKolone> u2005(k);
    // Both layouts go through the same reader, which tells them apart by the version at the start.
    for (const auto& [bajtovi, verzija, indeks] : {std::tuple{Dwg(k), 9, 20}, std::tuple{u2005.dwg, 6, 12}})
    {
        SCOPED_TRACE(verzija);
        // A drawing record holds the version in 16 bits, low byte first, unlike the 32 bits of the
        // filer record.
        EXPECT_EQ(verzija, bajtovi[0] | bajtovi[1] << 8);
        CFormatKolone d(eTablicaBamTeca);
        ASSERT_EQ(Acad::eOk, IzDwg(d, bajtovi));
        // The index is taken as stored: the 2005 record gives 12, and the read does not turn it
        // back into 20.
        EXPECT_EQ(indeks, d.m_pSadrzaj->Sadrzaj());
        // Version 6 has no strip size flag, so the 1 of the new column remains; version 9 brings
        // the 0 of the record.
        EXPECT_EQ(verzija == 9 ? 0 : 1, d.m_bLxB);
    }
    CFormatKolone x(eTablicaBamTeca);
    ASSERT_EQ(Acad::eOk, IzDxf(x, grupe));
    EXPECT_EQ(k, x);
    CFormatKolone d(eTablicaBamTeca);
    ASSERT_EQ(Acad::eOk, IzDwg(d, Dwg(k)));
    EXPECT_EQ(k, d);
}

// A content that cannot be read fails the read: the column keeps its content, and a drawing read
// answers 53 while the filer reports no error.
TEST(FormatKoloneTest, AContentThatCannotBeReadFailsTheRead)
{
    const CFormatKolone pocetak = SKolona().Kolona();
    // In version 2 the filter comes first and the table type right after it. The type is located
    // by its bytes together with the content version and the index, which makes the search
    // specific enough.
    std::string z = SKolona().Zapis(2);
    // The table type after the version, the filter: 15 names no type.
    const size_t tag = z.find(CZapis().i(eSpecifikacijaSipke2).i(1).i(20).Bytes());
    ASSERT_NE(std::string::npos, tag);
    for (int los : {15, -1})
    {
        std::string s = z;
        const int32_t v = los;
        // Replaces the four bytes of the table type and leaves the length of the record as it was,
        // so nothing but the type is wrong.
        s.replace(tag, 4, std::string((const char*)&v, 4));
        CFormatKolone k = pocetak;
        EXPECT_FALSE(IzFilera(k, s));
        EXPECT_EQ(pocetak, k);
    }

    std::vector<AcDbDxfFiler::SGroup> grupe = Dxf(pocetak);
    grupe[17].integer = 15;
    CFormatKolone x = pocetak;
    EXPECT_EQ((Acad::ErrorStatus)53, IzDxf(x, grupe));
    EXPECT_EQ(pocetak, x);
    // A new set of groups restores the valid type, so that the second failure comes from the index
    // alone.
    grupe = Dxf(pocetak);
    grupe[20].integer = 25; // an index outside the second bar schedule's contents
    EXPECT_EQ((Acad::ErrorStatus)53, IzDxf(x, grupe));
    EXPECT_EQ(pocetak, x);

    // In DWG: the content's tag follows the filter (version, 2 ints, 2 texts, double, text, 2 ints).
    AcDbDwgFiler dwg;
    // The version 2 column record goes straight to its filter: version 1, separator, no names.
    // Then follow table type 15, the content version and the index. The record ends there, since
    // the read has to fail at the type.
    dwg.writeUInt16(2);
    dwg.writeUInt16(1);
    dwg.writeString(L"+");
    dwg.writeInt32(0);
    dwg.writeInt32(15);
    dwg.writeUInt16(1);
    dwg.writeInt32(0);
    CFormatKolone d = pocetak;
    EXPECT_EQ((Acad::ErrorStatus)53, IzDwg(d, dwg.bytes()));
    EXPECT_EQ(pocetak, d);
}

// A negative count of filter names: refused in a filer, no names in a drawing.
TEST(FormatKoloneTest, NegativeFilterCount)
{
    CFiltarArmature f;
    // A name to start with shows the difference between the two results: the refused filer read
    // keeps it, the drawing reads empty the list.
    f.m_Imena.Add(L"RA");
    const CFiltarArmature pocetak = f;
    EXPECT_FALSE(IzFilera(f, CZapis().i(1).raw(Tekst(L"+")).i(-1)));
    EXPECT_EQ(pocetak, f);
    AcDbDwgFiler dwg;
    dwg.writeUInt16(1);
    dwg.writeString(L"/");
    dwg.writeInt32(-3);
    EXPECT_EQ(Acad::eOk, IzDwg(f, dwg.bytes()));
    EXPECT_EQ(0, f.m_Imena.GetSize());
    // The drawing read succeeds, so the separator in front of the negative count is taken over as
    // well.
    EXPECT_EQ(L"/", std::wstring(f.m_strSeparator));
    f = pocetak;
    EXPECT_EQ(Acad::eOk,
              IzDxf(f, {Grupa(100, 0, L"CFiltarArmature"), Grupa(70, 1), Grupa(1, 0, L"+"), Grupa(90, -1)}));
    EXPECT_EQ(0, f.m_Imena.GetSize());
    ProveriKruzenje(pocetak);
}

TEST(FormatRekapitulacijeTest, RecordsAndEquality)
{
    CFormatRekapitulacije r;
    r.m_bSviPrecnici = 1;
    r.m_bRazdvojiPoPrecniku = 1;
    r.m_dGranicniPrecnik = 0.016;
    r.m_strTekstZbira = L"Ukupno";
    // Version 2 puts the total text in front of the version 1 items: the flag for all diameters,
    // the split by filter, the split by diameter and the limiting diameter.
    const std::string zapis = CZapis().i(2).raw(Tekst(L"Ukupno")).i(1).i(0).i(1).d(0.016);
    EXPECT_EQ(zapis, Filer(r));
    // This record has the same bytes in the 2005 layout, with no separate older version.
    EXPECT_EQ(zapis, SZapis2005<CFormatRekapitulacije>(r).filer);
    ProveriKruzenje(r);

    // A version 1 record keeps the total text.
    CFormatRekapitulacije v1;
    v1.m_strTekstZbira = L"staro";
    // The text is absent from version 1, so the one already in the object stays, while the flags
    // and the diameter come from the record.
    ASSERT_TRUE(IzFilera(v1, CZapis().i(1).i(0).i(1).i(0).d(0.02)));
    EXPECT_EQ(L"staro", std::wstring(v1.m_strTekstZbira));
    EXPECT_EQ(1, v1.m_bRazdvojiPoFiltru);
    EXPECT_EQ(0.02, v1.m_dGranicniPrecnik);

    // The diameter counts only while the split at it is on.
    CFormatRekapitulacije a, b;
    // Two diameters, 0.02 and the default, are equal while the split is off, because the value has
    // no effect then. Turning the split on in both makes the same difference count.
    b.m_dGranicniPrecnik = 0.02;
    EXPECT_EQ(a, b);
    a.m_bRazdvojiPoPrecniku = b.m_bRazdvojiPoPrecniku = 1;
    EXPECT_NE(a, b);
    b = a;
    b.m_strTekstZbira = L"ukupno";
    EXPECT_NE(a, b);
}

// A table with groups, parameters and recapitulation rows apart from the defaults.
CFormatTabele Uzorak()
{
    // Three columns, with the detailed one in the middle, so that reads have to step over a record
    // with filter names to reach the last.
    CFormatTabele t = Tabela(3);
    t.m_Kolone[1] = SKolona().Kolona();
    t.m_strNaslov = L"Specifikacija";
    t.m_nRavnanjeNaslova = 2;
    t.m_Rekapitulacija.m_strTekstZbira = L"Ukupno";
    t.m_Rekapitulacija.m_bSviPrecnici = 1;
    t.m_dParametar = 0.25;
    t.m_nParametar = 4;
    // Grouping comes after the columns exist, since a span is checked against the number of
    // columns.
    t.GrupisiKolone(1, 2, L"Tezina");
    return t;
}

// Takes the version from a filer record, which must have at least four bytes. The copy avoids
// reading an integer through a pointer that may not be aligned for it.
int32_t Verzija(const std::string& zapis)
{
    int32_t v = 0;
    memcpy(&v, zapis.data(), 4);
    return v;
}

// The same for a drawing record, where the version takes two bytes with the low one first.
int Verzija(const std::vector<BYTE>& zapis)
{
    return zapis[0] | zapis[1] << 8;
}

// The version each writer gives: 2 for a drawing of the 2004 format or older, whatever the 2005
// switch says; else 4, and 3 in the 2005 layout.
TEST(FormatTabeleTest, VersionsByDrawingFormat)
{
    const CFormatTabele t = Uzorak();
    struct
    {
        const char* ime;
        ULONG parametar;
        bool u2005;
        int verzija;
    } fileri[] = {
        {"new", 0, false, 4},
        {"2005", 0, true, 3},
        {"2004", AcDb::kDHL_1800, false, 2},
        {"2004 with 2005", AcDb::kDHL_1800, true, 2},
        {"2000", AcDb::kDHL_1500, true, 2},
        {"2007", AcDb::kDHL_2100, true, 3},
        {"current", AcDb::kDHL_CURRENT, false, 4},
    };
    for (const auto& f : fileri)
    {
        SCOPED_TRACE(f.ime);
        SSlika slika;
        {
            // The switch is in an optional so that it can be left out, and in a block so that it
            // ends right after the write. The image is declared outside and outlives it.
            std::optional<CPrebacivacFileraNaFormat2005> format2005;
            if (f.u2005) format2005.emplace();
            slika = Zapisi(t, f.parametar);
        }
        ASSERT_TRUE(slika.rezultat);
        EXPECT_EQ(f.verzija, Verzija(slika.bytes));
        // ToFiler2005 itself: 3, and 2 for the older drawings.
        EXPECT_EQ(f.verzija == 2 ? 2 : 3, Verzija(Zapisi(t, f.parametar, true).bytes));
    }

    // The expected versions for a plain drawing write, for the 2005 write and for DXF, each by the
    // format of the drawing.
    struct
    {
        AcDb::AcDbDwgVersion format;
        int dwg, dwg2005, dxf;
    } crtezi[] = {{AcDb::kDHL_CURRENT, 4, 3, 4}, {AcDb::kDHL_2100, 4, 3, 4}, {AcDb::kDHL_1800, 2, 2, 2}};
    for (const auto& c : crtezi)
    {
        SCOPED_TRACE(c.format);
        // Each write gets its own filer, so that the version at the start of its bytes belongs to
        // that write.
        AcDbDwgFiler dwg(c.format), dwg2005(c.format), dwgSaPrekidacem(c.format);
        EXPECT_EQ(Acad::eOk, t.WriteToDWG(&dwg));
        EXPECT_EQ(Acad::eOk, t.WriteToDWG2005(&dwg2005));
        AcDbDxfFiler dxf(c.format), dxfSaPrekidacem(c.format);
        EXPECT_EQ(Acad::eOk, t.WriteToDXF(&dxf));
        {
            CPrebacivacFileraNaFormat2005 format2005;
            EXPECT_EQ(Acad::eOk, t.WriteToDWG(&dwgSaPrekidacem));
            EXPECT_EQ(Acad::eOk, t.WriteToDXF(&dxfSaPrekidacem));
        }
        EXPECT_EQ(c.dwg, Verzija(dwg.bytes()));
        EXPECT_EQ(c.dwg2005, Verzija(dwg2005.bytes()));
        // With the switch on, the ordinary write must give the very bytes of the 2005 write, not
        // just the same version.
        EXPECT_EQ(dwg2005.bytes(), dwgSaPrekidacem.bytes());
        EXPECT_EQ(L"CFormatTabele", dxf.groups()[0].text);
        EXPECT_EQ(c.dxf, dxf.groups()[1].integer);
        // DXF follows the drawing format but not the switch: a current drawing gives version 4
        // with the switch on or off.
        EXPECT_EQ(c.dxf, dxfSaPrekidacem.groups()[1].integer);
    }
}

// A table written for a drawing of the 2004 format loses its groups and the two parameters: read
// back, they keep what the table had.
TEST(FormatTabeleTest, The2004RecordKeepsWhatItLacks)
{
    const CFormatTabele izvor = Uzorak();
    const SSlika stara = Zapisi(izvor, AcDb::kDHL_1800);
    CFormatTabele t = Tabela(3);
    // The target gets a group and parameters unlike those of the source and the defaults, so the
    // checks can tell kept values from copied or reset ones.
    t.GrupisiKolone(0, 1, L"Pre");
    t.m_dParametar = 9;
    t.m_nParametar = 8;
    ASSERT_TRUE(IzFilera(t, stara.bytes));
    EXPECT_EQ((std::vector<SGrupa>{{0, 1, L"Pre"}}), Grupe(t));
    EXPECT_EQ(9, t.m_dParametar);
    EXPECT_EQ(8, t.m_nParametar);
    EXPECT_EQ(izvor.m_strNaslov, t.m_strNaslov);
    EXPECT_EQ(izvor.m_Rekapitulacija, t.m_Rekapitulacija);
    ASSERT_EQ(3, t.m_Kolone.GetSize());
    EXPECT_EQ(izvor.m_Kolone[1], t.m_Kolone[1]);

    // The 2005 record keeps the groups, not the parameters.
    CFormatTabele u = Tabela(3);
    // The parameters came with version 4 and the groups with version 3, so the 2005 record
    // replaces the group and leaves the 9 alone.
    u.m_dParametar = 9;
    ASSERT_TRUE(IzFilera(u, Zapisi(izvor, 0, true).bytes));
    EXPECT_EQ((std::vector<SGrupa>{{1, 2, L"Tezina"}}), Grupe(u));
    EXPECT_EQ(9, u.m_dParametar);

    // A version 1 record: title, alignment and columns only.
    const std::string v1 = CZapis().i(1).raw(Tekst(L"Naslov")).i(1).i(1).raw(SKolona().Zapis(9));
    CFormatTabele w = Uzorak();
    ASSERT_TRUE(IzFilera(w, v1));
    EXPECT_EQ(L"Naslov", std::wstring(w.m_strNaslov));
    EXPECT_EQ(1, w.m_Kolone.GetSize());
    // The sample is the target here, so its recapitulation survives a record that does not have
    // one.
    EXPECT_EQ(izvor.m_Rekapitulacija, w.m_Rekapitulacija);
    // The group no longer fits the one column.
    EXPECT_TRUE(Grupe(w).empty());
}

// A column read from an older record keeps the newer members of the column at its place.
TEST(FormatTabeleTest, OlderColumnsKeepTheColumnsAtTheirPlace)
{
    CFormatTabele t = Tabela(2);
    t.m_Kolone[1].m_bLxB = 0;
    t.m_Kolone[1].m_strSablonOpisa = L"%d";
    const std::string kolona1 = SKolona().Zapis(1);
    // Three version 1 columns are read into a table of two. Columns 0 and 1 have a predecessor to
    // take the newer members from, column 2 has none.
    ASSERT_TRUE(IzFilera(t, CZapis().i(1).raw(Tekst(L"")).i(0).i(3).raw(kolona1).raw(kolona1).raw(kolona1)));
    ASSERT_EQ(3, t.m_Kolone.GetSize());
    // The flag and the template come from versions 9 and 7, so for a version 1 column they stay
    // those of the old column at the same place. A reader that first emptied the list would lose
    // them.
    EXPECT_EQ(0, t.m_Kolone[1].m_bLxB);
    EXPECT_EQ(L"%d", std::wstring(t.m_Kolone[1].m_strSablonOpisa));
    // The third column starts as a new one: its flag has the default 1, while its width 0.031
    // comes from the record.
    EXPECT_EQ(1, t.m_Kolone[2].m_bLxB);
    EXPECT_EQ(0.031, t.m_Kolone[2].m_dSirina);
}

// Groups that do not fit the columns or overlap one before them are dropped on read.
TEST(FormatTabeleTest, InvalidGroupsAreDroppedOnRead)
{
    // With three columns the valid numbers are 0 to 2. A is kept; 1 to 2 shares column 1 with it
    // and is dropped. B on column 2 is still accepted, because a dropped group blocks nothing. The
    // reversed span 2 to 1 is dropped here, although GrupisiKolone puts reversed ends in order. A
    // single column is accepted as a stored group.
    std::vector<SGrupa> zapisane = {{0, 1, L"A"},    {1, 2, L"preklapa A"}, {2, 3, L"van"},
                                    {-1, 0, L"pre"}, {2, 1, L"obrnuta"},    {3, 3, L"van"},
                                    {2, 2, L"B"},    {0, 0, L"u A"}};
    CZapis z;
    // A version 3 record starts with the number of groups, followed for each by its first column,
    // last column and title.
    z.i(3).i((int)zapisane.size());
    for (const SGrupa& g : zapisane)
        z.i(g.od).i(g.doKolone).raw(Tekst(g.naslov));
    // After the groups come the recapitulation as a version 2 record, the table's title and
    // alignment, and the number of columns. The groups are thus read before the column count that
    // decides whether they fit.
    z.i(2).raw(Tekst(L"")).i(0).i(0).i(0).d(0.012).raw(Tekst(L"T")).i(0).i(3);
    for (int i = 0; i < 3; ++i)
        z.raw(SKolona().Zapis(9));
    CFormatTabele t;
    ASSERT_TRUE(IzFilera(t, z));
    EXPECT_EQ((std::vector<SGrupa>{{0, 1, L"A"}, {2, 2, L"B"}}), Grupe(t));

    // The same in a drawing.
    CFormatTabele izvor = Tabela(3);
    // The arrays are filled directly because GrupisiKolone would not add a span of 1 to 5 to three
    // columns. That span overlaps 0 to 2 but is dropped first, so C stays.
    izvor.m_GrupeOd.Add(1);
    izvor.m_GrupeDo.Add(5);
    izvor.m_NasloviGrupa.Add(L"van");
    izvor.m_GrupeOd.Add(0);
    izvor.m_GrupeDo.Add(2);
    izvor.m_NasloviGrupa.Add(L"C");
    CFormatTabele d, x;
    ASSERT_EQ(Acad::eOk, IzDwg(d, Dwg(izvor)));
    ASSERT_EQ(Acad::eOk, IzDxf(x, Dxf(izvor)));
    EXPECT_EQ((std::vector<SGrupa>{{0, 2, L"C"}}), Grupe(d));
    EXPECT_EQ((std::vector<SGrupa>{{0, 2, L"C"}}), Grupe(x));
}

TEST(FormatTabeleTest, DamagedRecords)
{
    const CFormatTabele pocetak = Uzorak();
    const std::string cela = Filer(pocetak);
    CFormatTabele t = pocetak;
    // Every truncation, and counts far beyond the record.
    for (size_t n = 0; n < cela.size(); ++n)
    {
        EXPECT_FALSE(IzFilera(t, cela.substr(0, n))) << n;
        // The same table is used for the whole loop, so this stops at the first length that
        // changes it; later results would have no known starting value.
        ASSERT_EQ(pocetak, t) << n;
    }
    const std::vector<BYTE> dwg = Dwg(pocetak);
    for (size_t n = 0; n < dwg.size(); ++n)
    {
        EXPECT_NE(Acad::eOk, IzDwg(t, std::vector<BYTE>(dwg.begin(), dwg.begin() + n))) << n;
        ASSERT_EQ(pocetak, t) << n;
    }
    for (int32_t broj : {0x7fffffff, -1})
    {
        // The wrong number is the column count in the first record and the group count in the
        // second. Both a negative count and one far above the data have to fail without touching
        // the table.
        EXPECT_FALSE(IzFilera(t, CZapis().i(1).raw(Tekst(L"")).i(0).i(broj).raw(SKolona().Zapis(9))));
        EXPECT_FALSE(IzFilera(t, CZapis().i(3).i(broj).i(0).i(0)));
        EXPECT_EQ(pocetak, t);
    }

    // Statuses of the drawing readers.
    auto dwgTabela = [](int verzija, int broj)
    {
        AcDbDwgFiler f;
        f.writeUInt16((Adesk::UInt16)verzija);
        f.writeString(L"");
        f.writeInt32(0);
        f.writeInt32(broj);
        return f.bytes();
    };
    EXPECT_EQ(Acad::eOk, IzDwg(t, dwgTabela(1, 0)));
    // The successful read before this removed the columns, so the sample is restored before the
    // reads that must change nothing.
    t = pocetak;
    // A negative count has its own status, apart from the one for an unknown version.
    EXPECT_EQ(Acad::eNegativeValue, IzDwg(t, dwgTabela(1, -1)));
    EXPECT_EQ(Acad::eMakeMeProxy, IzDwg(t, dwgTabela(5, 0)));
    using G = std::vector<AcDbDxfFiler::SGroup>;
    const G oznaka = {Grupa(100, 0, L"CFormatTabele")};
    // The last group is passed in whole, so a case can give it a wrong value or a wrong code: code
    // 70 where 90 is expected is a format error, not a negative count.
    auto dxf = [&](int verzija, AcDbDxfFiler::SGroup broj)
    {
        G g = oznaka;
        for (const auto& x : G{Grupa(70, verzija), Grupa(1, 0, L""), Grupa(90, 0), broj})
            g.push_back(x);
        return g;
    };
    EXPECT_EQ(Acad::eNegativeValue, IzDxf(t, dxf(1, Grupa(90, -1))));
    EXPECT_EQ(Acad::eInvalidDxfCode, IzDxf(t, dxf(1, Grupa(70, 0))));
    EXPECT_EQ(Acad::eMakeMeProxy, IzDxf(t, dxf(5, Grupa(90, 0))));
    G bezOznake = dxf(1, Grupa(90, 0));
    // Without the class marker the rest is a valid empty table, so the refusal comes from the
    // missing marker.
    bezOznake.erase(bezOznake.begin());
    EXPECT_EQ(Acad::eInvalidDxfCode, IzDxf(t, bezOznake));
    // One comparison covers the DWG and DXF failures above, since none of them may have changed
    // the table.
    EXPECT_EQ(pocetak, t);
    // The same record with marker, known version and count 0 is accepted and leaves a table
    // without columns.
    EXPECT_EQ(Acad::eOk, IzDxf(t, dxf(1, Grupa(90, 0))));
    EXPECT_EQ(0, t.m_Kolone.GetSize());

    CPoruke poruke;
    t = pocetak;
    // Version 5 is one above the newest. The message names it, and the items after it are not
    // used.
    EXPECT_FALSE(IzFilera(t, CZapis().i(5).d(0).i(1)));
    EXPECT_EQ(1, poruke.Broj(L"Object version error! Version: 5"));
    EXPECT_EQ(pocetak, t);
}

TEST(FormatTabeleTest, AFailedWriteIsReported)
{
    const CFormatTabele t = Uzorak();
    const size_t duzina = Filer(t).size();
    // Tries each limit from nothing up to the exact length, so the write fails once at each
    // possible byte. Success is allowed only at the full length; one byte less must already be
    // reported, which requires the result of each nested write to be passed on.
    for (LONG granica = 0; granica <= (LONG)duzina; ++granica)
    {
        COgranicenFiler filer(granica);
        filer.open(AFiler::omWrite);
        EXPECT_EQ(granica == (LONG)duzina ? 1 : 0, t.ToFiler(filer)) << granica;
        filer.close();
    }
}

// Copies and equality go through the filer image.
TEST(FormatTabeleTest, CopiesAndEquality)
{
    const CFormatTabele izvor = Uzorak();
    ProveriKruzenje(izvor);
    CFormatTabele kopija;
    // The generic copy into an empty table must bring everything over, groups and parameters
    // included.
    ASSERT_TRUE(kopija.generic_copy(izvor));
    EXPECT_EQ(izvor, kopija);
    EXPECT_TRUE(kopija.generic_is_equal(izvor));
    CFormatTabele dodela = izvor;
    EXPECT_EQ(izvor, dodela);

    // Each change touches one part of the image. Grouping 0 to 1 overlaps the existing 1 to 2 and
    // replaces it under the same title, so the column numbers alone make the difference. The title
    // cases differ in letter case only.
    struct
    {
        const char* ime;
        std::function<void(CFormatTabele&)> izmena;
    } izmene[] = {
        {"title", [](CFormatTabele& t) { t.m_strNaslov = L"specifikacija"; }},
        {"title alignment", [](CFormatTabele& t) { t.m_nRavnanjeNaslova = 1; }},
        {"a column", [](CFormatTabele& t) { t.m_Kolone[2].m_strNaslov = L"x"; }},
        {"a column less", [](CFormatTabele& t) { t.m_Kolone.RemoveAt(0); }},
        {"recapitulation", [](CFormatTabele& t) { t.m_Rekapitulacija.m_bRazdvojiPoFiltru = 1; }},
        {"group title", [](CFormatTabele& t) { t.m_NasloviGrupa[0] = L"tezina"; }},
        {"group", [](CFormatTabele& t) { t.GrupisiKolone(0, 1, L"Tezina"); }},
        {"parameter", [](CFormatTabele& t) { t.m_dParametar = 0.5; }},
        {"count parameter", [](CFormatTabele& t) { t.m_nParametar = 1; }},
    };
    for (const auto& s : izmene)
    {
        SCOPED_TRACE(s.ime);
        CFormatTabele t = izvor;
        s.izmena(t);
        EXPECT_NE(izvor, t);
        EXPECT_FALSE(t.generic_is_equal(izvor));
    }
}

// What each attribute group writes of a table.
TEST(FormatTabeleTest, PartialImages)
{
    // Writes one attribute group into a memory filer, then opens it again and returns its bytes.
    // The flag receives the result of the write, which tells whether the object takes part in that
    // group; an empty image is returned without a read.
    auto slika = [](const APartialCrcCalc& o, EGrupaAtributa g, bool& upisano)
    {
        CFiler filer;
        filer.open(AFiler::omWrite);
        upisano = o.PartialToFiler(g, filer);
        filer.close();
        std::string b(filer.GetEOF(), '\0');
        filer.open(AFiler::omRead);
        if (!b.empty()) filer.read(b.data(), 1, filer.GetEOF());
        filer.close();
        return b;
    };
    bool upisano = false;

    CFormatRekapitulacije r;
    r.m_bSviPrecnici = 1;
    // The three flags alone: the diameter is left out while the split at it is off, as in the
    // comparison of two recapitulations.
    EXPECT_EQ(CZapis().i(1).i(0).i(0).Bytes(), slika(r, egaSadrzaj, upisano));
    EXPECT_TRUE(upisano);
    r.m_bRazdvojiPoPrecniku = 1;
    // With the split on, the diameter follows, here the default 0.012. The vertical group writes
    // the same items as the content group.
    EXPECT_EQ(CZapis().i(1).i(0).i(1).d(0.012).Bytes(), slika(r, egaVertikalno, upisano));
    EXPECT_EQ("", slika(r, egaHorizontalno, upisano));
    EXPECT_FALSE(upisano);
    EXPECT_EQ("", slika(r, egaTabele, upisano));

    // A bar schedule's column: the width in groups 2 and 3, with unit and decimals for a sketch.
    CFormatKolone k(eSpecifikacijaSipke);
    k.m_dSirina = 0.03;
    EXPECT_EQ(CZapis().d(0.03).Bytes(), slika(k, egaHorizontalno, upisano));
    EXPECT_TRUE(upisano);
    EXPECT_EQ(CZapis().d(0.03).Bytes(), slika(k, egaVertikalno, upisano));
    EXPECT_EQ("", slika(k, egaSadrzaj, upisano));
    EXPECT_FALSE(upisano);
    EXPECT_EQ("", slika(k, egaTabele, upisano));
    k.m_pSadrzaj->PostaviSadrzaj(1);
    k.m_nBrojDecimala = 1;
    // A sketch also depends on its unit and decimals, so they follow the width in the horizontal
    // group.
    EXPECT_EQ(CZapis().d(0.03).raw(Filer(k.m_JedinicaMere)).i(1).Bytes(), slika(k, egaHorizontalno, upisano));
    // A recapitulation's column takes no part; a cutting-plan schedule's gives its whole record.
    EXPECT_EQ("", slika(CFormatKolone(eRekapitulacijaSipke), egaHorizontalno, upisano));
    const CFormatKolone plan(eSpecPlanaSecenja);
    // For this table type the group makes no difference: the complete column record is given for
    // each of the four.
    for (EGrupaAtributa g : {egaSadrzaj, egaTabele, egaHorizontalno, egaVertikalno})
    {
        EXPECT_EQ(Filer(plan), slika(plan, g, upisano));
        EXPECT_TRUE(upisano);
    }

    // The table: the recapitulation's part, then each column's; group 1 whether it has columns.
    CFormatTabele t;
    // The flag for existing columns is written even for an empty table, so adding the first column
    // changes this group.
    EXPECT_EQ(CZapis().i(0).Bytes(), slika(t, egaTabele, upisano));
    EXPECT_TRUE(upisano);
    EXPECT_EQ("", slika(t, egaHorizontalno, upisano));
    EXPECT_FALSE(upisano);
    t.m_Kolone.Add(k);
    t.m_Kolone.Add(CFormatKolone(eSpecifikacijaSipke));
    EXPECT_EQ(CZapis().i(1).Bytes(), slika(t, egaTabele, upisano));
    // The two calls share the flag and may run in either order; both set it to true, so the check
    // below holds either way.
    EXPECT_EQ(slika(k, egaHorizontalno, upisano) + CZapis().d(0.02).Bytes(),
              slika(t, egaHorizontalno, upisano));
    EXPECT_TRUE(upisano);
    // The recapitulation's three flags come first, then the widths. The first column is a sketch,
    // but in the vertical group it gives its width without unit and decimals.
    EXPECT_EQ(CZapis().i(0).i(0).i(0).raw(CZapis().d(0.03)).raw(CZapis().d(0.02)).Bytes(),
              slika(t, egaVertikalno, upisano));
    // A changed width is seen in group 2, not in group 0.
    ULONG horizontalno = 0, sadrzaj = 0;
    // The first call for each group fills in its stored value, which starts at 0, and its result
    // is not needed. The later calls compare the changed table with it.
    t.PartialDirty(egaHorizontalno, horizontalno);
    t.PartialDirty(egaSadrzaj, sadrzaj);
    // A bar column writes nothing in the content group, so its width cannot affect that group's
    // value.
    t.m_Kolone[1].m_dSirina = 0.04;
    EXPECT_TRUE(t.PartialDirty(egaHorizontalno, horizontalno));
    EXPECT_FALSE(t.PartialDirty(egaSadrzaj, sadrzaj));
}
} // namespace
} // namespace FormatTabeleTests
