// Records of the remembered bar arrangements: stirrup positions read from the series, bar
// kinds of a row, runs of secondary places, the mapping of one row onto another and when two
// rows are comparable or equal.
#include "cmdsections/engine/PodaciSerijeZaPresek.h"
#include "cmdsections/engine/RasporedSipakaPravca.h"
#include "PresekFixture.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace RasporedSipakaPravcaTests
{
namespace
{
// A place of type tip at ofset with bar kind v: 'x', 'y', 'z' name positions 1 to 3 of
// formwork 0; '-' is an empty place.
CPodaciTackeSipkeRasporeda M(int tip, double ofset, char v, const wchar_t* celik = L"B500B",
                             const wchar_t* oblik = L"12")
{
    CPodaciTackeSipkeRasporeda t;
    // The letter becomes a position number by its distance from 'x', so 'z' gives 3. An empty
    // place is written as formwork -1 with position 0, whatever steel and shaping come with it.
    t.PostaviPodatke(tip, ofset, v == '-' ? -1 : 0, v == '-' ? 0 : v - 'x' + 1, celik, oblik, 0);
    return t;
}

// Builds a row at level 0, with the one stirrup {0, 7} unless the caller lists others. Places go
// in by list order, and the indices the tests expect refer to that order.
CRasporedSipakaPravca R(uint64_t crtez, std::initializer_list<CPodaciTackeSipkeRasporeda> mesta,
                        std::initializer_list<CPodaciUzengijeRasporeda> uzengije = {{0, 7}})
{
    CRasporedSipakaPravca r;
    r.PostaviPodatke(crtez, 0);
    for (const auto& u : uzengije)
        r.Dodaj(u);
    for (const auto& m : mesta)
        r.Dodaj(m);
    // Key places are indexed last, when the whole list of places is in.
    r.OdrediIndekseKljucnih();
    return r;
}

// Copies the array into a std::vector, which gtest can compare with an expected list and print
// when they differ.
std::vector<int> V(const CArray<int>& a)
{
    std::vector<int> v;
    for (int i = 0; i < a.GetSize(); ++i)
        v.push_back(a[i]);
    return v;
}

class RasporedSipakaPravcaTest : public PresekFixture
{
protected:
    // Appends s to entity list 1 of the position and returns its new id. The position is open for
    // writing meanwhile and is closed through the same manager; the temporary list wrapper is gone
    // before that, at the end of the statement that uses it.
    CId Serija(const CId& pozicija, ASerija* s)
    {
        CBaseManager mgr;
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
        const CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(1))->DodajNovi(s, mgr);
        mgr.closeobj(p);
        return id;
    }
};

TEST_F(RasporedSipakaPravcaTest, StirrupRecordsComeFromTheSeriesPositionAndItsFormwork)
{
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        o->SetRedniBroj(3);
        mgr.closeobj(o);
    }
    CId var;
    {
        auto* p = new CVarPozicijaSipke;
        // Number 9 tells this position apart from the other one, which is expected under number 2
        // in the same formwork 3.
        p->SetRedniBr(9);
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        var = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
    }
    const CId konst = Pozicija(L"B500B", L"8");
    // The last two entries are a series of another class and a null id. Both must give {-1, -1}
    // instead of being left out, because record i is matched with series i.
    const CId serije[] = {Serija(konst, new CKonstSerijaUpoduznomPreseku),
                          Serija(var, new CPromSerijaUpoduznomPreseku),
                          Serija(konst, new CKonstSerijaUosnovi), CId()};
    OCArray<CPodaciSerijeZaPresek> zapisi;
    for (const CId& s : serije)
    {
        CPodaciSerijeZaPresek z;
        z.m_idSerije = s;
        zapisi.Add(z);
    }
    OCArray<CPodaciUzengijeRasporeda> uzengije;
    uzengije.Add(CPodaciUzengijeRasporeda(5, 5)); // emptied first
    CPodaciUzengijeRasporeda::Napravi(uzengije, zapisi);
    const CPodaciUzengijeRasporeda ocekivane[] = {{3, 2}, {3, 9}, {-1, -1}, {-1, -1}};
    ASSERT_EQ(4, uzengije.GetSize());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(uzengije[i] == ocekivane[i])
            << i << ": " << uzengije[i].DajBrojOplate() << ", " << uzengije[i].DajBrojPozicije();
}

TEST(RasporedSipakaPravca, KindsCommonPlacesKeyPlacesAndRunsOfSecondaryPlaces)
{
    // Types 1 and 3 mark key places, type 4 the secondary ones. Bar x stands on places 0 and 2, y
    // on 1 and 4, while 3 and 5 are empty; 6 and 7 hold x with another shaping and another steel.
    // The type does not count in a kind: places 0 and 2 have types 1 and 4.
    const CRasporedSipakaPravca r =
        R(1, {M(1, 0, 'x'), M(4, 1, 'y'), M(4, 2, 'x'), M(3, 3, '-'), M(4, 4, 'y'), M(1, 5, '-'),
              M(4, 6, 'x', L"B500B", L"14"), M(4, 7, 'x', L"S240")});
    OCArray<CPodaciTackeSipkeRasporeda> vrste;
    CArray<int> brojevi;
    int ukupno = -1;
    r.DajSabijenePodatkeTacaka(vrste, brojevi, ukupno);
    EXPECT_EQ(8, ukupno);
    // Another shaping or steel is another kind; empty places are one kind.
    EXPECT_EQ((std::vector<int>{2, 2, 2, 1, 1}), V(brojevi));
    ASSERT_EQ(5, vrste.GetSize());
    // Kinds are listed by first appearance: x, y, then the empty one met at place 3.
    EXPECT_TRUE(vrste[2].JeLiTackaPrazna());
    EXPECT_FALSE(vrste[0].JeLiTackaPrazna());
    EXPECT_EQ((std::vector<int>{0, 3, 5}), V(r.DajNizIndeksovKljucnihTacaka()));

    CArray<int> pocetci, krajevi;
    // A left-over element shows that the ranges replace what the array held.
    pocetci.Add(9);
    r.DajOpsegeDrugostepenih(pocetci, krajevi);
    // Both ends are inclusive, so place 4 alone is the run 4 to 4. The last run, 6 to 7, is closed
    // by the end of the row, with no key place after it.
    EXPECT_EQ((std::vector<int>{1, 4, 6}), V(pocetci));
    EXPECT_EQ((std::vector<int>{2, 4, 7}), V(krajevi));

    // {x: 2, y: 1} against {x: 1, z: 2}: one place in common, either way round; similarity
    // 1 / (3 + 3 - 1).
    auto kinds = [](const CRasporedSipakaPravca& p, OCArray<CPodaciTackeSipkeRasporeda>& k, CArray<int>& b)
    {
        int n = 0;
        p.DajSabijenePodatkeTacaka(k, b, n);
        return n;
    };
    OCArray<CPodaciTackeSipkeRasporeda> kA, kB;
    CArray<int> bA, bB;
    const int nA = kinds(R(1, {M(1, 0, 'x'), M(4, 1, 'y'), M(1, 2, 'x')}), kA, bA);
    const int nB = kinds(R(1, {M(1, 0, 'z'), M(4, 1, 'x'), M(1, 2, 'z')}), kB, bB);
    const int c = CRasporedSipakaPravca::DajBrojZajednickih(kA, bA, kB, bB);
    EXPECT_EQ(1, c);
    EXPECT_EQ(1, CRasporedSipakaPravca::DajBrojZajednickih(kB, bB, kA, bA));
    EXPECT_DOUBLE_EQ(0.2, (double)c / (nA + nB - c));

    CRasporedSipakaPravca z = r;
    z.ZameniMestaSipkam(0, 3);
    // The type travels with the bar: place 0 now has type 3 and no bar, and place 3 has type 1.
    EXPECT_EQ(3, z.DajNizPodatakaTacaka()[0].DajTipTacke());
    EXPECT_TRUE(z.DajNizPodatakaTacaka()[0].JeLiTackaPrazna());
    EXPECT_EQ(1, z.DajNizPodatakaTacaka()[3].DajTipTacke());
}

TEST(RasporedSipakaPravca, MappingPutsTheThirdsOfTheShorterRowOnTheEndsAndTheMiddle)
{
    // The map has one element for each of the b places: an index in the row of a places, or -1.
    // For 7 -> 4 the shorter row is split 1 + 2 + 1, and the middle two start at (7 - 2) / 2 = 2
    // in the longer row, which gives 0, 2, 3, 6. For 4 -> 7 the same split leaves the gaps in the
    // result.
    const struct
    {
        int a, b;
        std::vector<int> mapa;
    } slucajevi[] = {
        {7, 4, {0, 2, 3, 6}},
        {4, 7, {0, -1, 1, 2, -1, -1, 3}},
        {3, 3, {0, 1, 2}},
        {5, 5, {0, 1, 2, 3, 4}},    // r = 2: the outer parts take one more
        {2, 5, {0, -1, -1, -1, 1}}, // no middle part
        {5, 1, {2}},                // only a middle part, centred in A
        {0, 3, {-1, -1, -1}},
        {3, 0, {}},
    };
    for (const auto& s : slucajevi)
    {
        CArray<int> mapa;
        // The element added beforehand must vanish, also for 3 -> 0, where the result is empty.
        mapa.Add(42);
        CRasporedSipakaPravca::OdrediPreslikavanje(s.a, s.b, mapa);
        EXPECT_EQ(s.mapa, V(mapa)) << s.a << " -> " << s.b;
    }
}

TEST(RasporedSipakaPravca, ComparableRowsShareDrawingStirrupsAndKeyPlacesAndEqualOnesAllPlaces)
{
    // The offsets in the table are written against this tolerance: 10 + 2 * tol must fall outside
    // it, 10 + tol / 2 inside.
    const double tol = CToler::gDefltTol.GetTackaToler();
    const CRasporedSipakaPravca osnova = R(1, {M(1, 0, 'x'), M(4, 5, 'y'), M(3, 10, 'x')}, {{0, 7}, {0, 8}});
    // Takes the row by value, so osnova keeps its own level and height.
    auto visina = [](CRasporedSipakaPravca r, double nivo, double h)
    {
        r.PostaviPodatke(r.DajCrtez(), nivo);
        r.PostaviVisinuGabarita(h);
        return r;
    };
    const struct
    {
        const char* ime;
        CRasporedSipakaPravca drugi;
        // Comparable rows may still differ in bars, secondary places, level and height; equal rows
        // must agree in those as well. So no case has 0 here and 1 below.
        int uporedivi;
        int jednaki;
    } slucajevi[] = {
        {"the same", osnova, 1, 1},
        {"another drawing", R(2, {M(1, 0, 'x'), M(4, 5, 'y'), M(3, 10, 'x')}, {{0, 7}, {0, 8}}), 0, 0},
        {"stirrups in another order", R(1, {M(1, 0, 'x'), M(4, 5, 'y'), M(3, 10, 'x')}, {{0, 8}, {0, 7}}), 1,
         1},
        {"one stirrup twice", R(1, {M(1, 0, 'x'), M(4, 5, 'y'), M(3, 10, 'x')}, {{0, 7}, {0, 7}}), 0, 0},
        {"a stirrup fewer", R(1, {M(1, 0, 'x'), M(4, 5, 'y'), M(3, 10, 'x')}, {{0, 7}}), 0, 0},
        {"a key place fewer", R(1, {M(1, 0, 'x'), M(4, 5, 'y'), M(4, 10, 'x')}, {{0, 7}, {0, 8}}), 0, 0},
        {"a key place of another type", R(1, {M(1, 0, 'x'), M(4, 5, 'y'), M(1, 10, 'x')}, {{0, 7}, {0, 8}}),
         0, 0},
        {"a key offset beyond the tolerance",
         R(1, {M(1, 0, 'x'), M(4, 5, 'y'), M(3, 10 + 2 * tol, 'x')}, {{0, 7}, {0, 8}}), 0, 0},
        {"a key offset within the tolerance",
         R(1, {M(1, 0, 'x'), M(4, 5, 'y'), M(3, 10 + tol / 2, 'x')}, {{0, 7}, {0, 8}}), 1, 1},
        {"other bars on the key places", R(1, {M(1, 0, 'z'), M(4, 5, 'y'), M(3, 10, '-')}, {{0, 7}, {0, 8}}),
         1, 0},
        {"secondary places differ",
         R(1, {M(1, 0, 'x'), M(4, 7, 'y'), M(4, 8, 'y'), M(3, 10, 'x')}, {{0, 7}, {0, 8}}), 1, 0},
        {"another level", visina(osnova, 3, 0), 1, 0},
        {"another envelope height", visina(osnova, 0, 12), 1, 0},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        EXPECT_EQ(s.uporedivi, osnova.Uporedivi(s.drugi));
        // Asked both ways because a one-sided search would miss the repeated stirrup: both 7s of
        // that case are found in {7, 8}, while 8 is not found in {7, 7}.
        EXPECT_EQ(s.uporedivi, s.drugi.Uporedivi(osnova));
        EXPECT_EQ(s.jednaki, osnova == s.drugi);
    }
}
} // namespace
} // namespace RasporedSipakaPravcaTests
