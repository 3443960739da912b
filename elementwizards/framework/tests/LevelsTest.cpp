// Storey levels and elements by storey: the default levels, storey heights, the tolerant sort,
// the stored bytes of both records, the rows that address storeys, removing and adding levels,
// and stored elements that no page could make.
#include "elementwizards/framework/Levels.h"
#include "elementwizards/framework/ObjectsAndLevels.h"
#include "testkit/Zapis.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace LevelsTests
{
namespace
{
// A storey record of the tests: one number, version 1.
class CEtaza : public CFilerUser
{
public:
    CEtaza(int n = 0) : m_n(n) {}
    int ToFiler(AFiler& filer) const override
    {
        return CZapisPolja::UFiler(filer, 1, [&](auto& op) { return op(m_n); });
    }
    int ToFiler2005(AFiler& filer) const override { return ToFiler(filer); }
    int FromFiler(AFiler& filer) override
    {
        return CZapisPolja::IzFilera(
            filer, *this, 1, [](CEtaza& e, int, auto& op) { return op(e.m_n); }, __FILE__, __LINE__);
    }
    int m_n;
};

using CElement = CObjectsAndLevels<CEtaza>;

std::string Bajtovi(const CFilerUser& u)
{
    return Slika([&](AFiler& f) { EXPECT_EQ(1, u.ToFiler(f)); });
}

std::vector<double> Kote(const CDblLevelArray& n)
{
    return std::vector<double>(n.m_aKote.begin(), n.m_aKote.end());
}

std::vector<int> Etaze(const CElement& e)
{
    std::vector<int> v;
    for (const CEtaza& o : e.m_aObjekti)
        v.push_back(o.m_n);
    return v;
}

void Postavi(CDblLevelArray& n, const std::vector<double>& kote)
{
    n.m_aKote.RemoveAll();
    for (double k : kote)
        n.m_aKote.Add(k);
}

// An element with the levels and one record per storey, numbered from 1.
CElement Element(const std::vector<double>& kote)
{
    CElement e;
    Postavi(e.m_Nivoi, kote);
    for (size_t i = 1; i < kote.size(); ++i)
        e.m_aObjekti.Add(CEtaza((int)i));
    return e;
}

std::string SlikaNivoa(const std::vector<double>& kote)
{
    CZapis z;
    z.I(1).I((int)kote.size());
    for (double k : kote)
        z.D(k);
    return z.Bajtovi();
}

std::string SlikaElementa(const std::u16string& naziv, int komada, const std::vector<double>& kote,
                          const std::vector<int>& etaze)
{
    CZapis z;
    z.I(1).S(naziv).I(komada);
    std::string b = z.Bajtovi() + SlikaNivoa(kote);
    CZapis o;
    o.I((int)etaze.size());
    for (int n : etaze)
        o.I(1).I(n);
    return b + o.Bajtovi();
}

bool JeOdbijenaVerzija(int verzija)
{
    const auto& log = os::MessageBoxLog();
    return log.size() == 1 && log[0].text.find(L"Object version error! Version: " +
                                               std::to_wstring(verzija)) != std::wstring::npos;
}
} // namespace

TEST(LevelsTest, NewLevelsAreOneStoreyOfOneMetreAndHeightsFollowTheRows)
{
    CDblLevelArray n;
    EXPECT_EQ((std::vector<double>{0.0, 1.0}), Kote(n));
    EXPECT_EQ(1.0, n.GetStoreyHeight(1));
    EXPECT_EQ(1.0, n.GetStoreyHeight(2));

    Postavi(n, {0.0, 3.0, 6.5});
    EXPECT_EQ(3.0, n.GetStoreyHeight(0));
    EXPECT_EQ(3.0, n.GetStoreyHeight(1));
    EXPECT_EQ(3.0, n.GetStoreyHeight(2));
    EXPECT_EQ(3.5, n.GetStoreyHeight(3));

    CDblLevelArray kopija;
    kopija = n;
    EXPECT_EQ(Kote(n), Kote(kopija));
}

TEST(LevelsTest, SortKeepsValuesEqualWithinToleranceInTheirOrder)
{
    const struct
    {
        std::vector<double> pre, posle;
    } slucajevi[] = {
        {{0.0, 3.0, 1.0}, {0.0, 1.0, 3.0}},
        {{6.5, 3.0, 0.0}, {0.0, 3.0, 6.5}},
        {{1.0, 1.00005}, {1.0, 1.00005}},
        {{1.00005, 1.0}, {1.00005, 1.0}},
        {{3.0, 1.00005, 1.0}, {1.00005, 1.0, 3.0}},
        // Just past the tolerance of 1e-4 the two swap.
        {{1.0002, 1.0}, {1.0, 1.0002}},
        {{}, {}},
        {{2.0}, {2.0}},
    };
    for (const auto& s : slucajevi)
    {
        CDblLevelArray n;
        Postavi(n, s.pre);
        n.Sort();
        EXPECT_EQ(s.posle, Kote(n));
    }
}

TEST(LevelsTest, LevelsFileAsCountAndValuesAndReadAsStored)
{
    CDblLevelArray n;
    Postavi(n, {3.0, 0.0, 6.5});
    const std::string slika = SlikaNivoa({3.0, 0.0, 6.5});
    EXPECT_EQ(32u, slika.size());
    EXPECT_EQ(slika, Bajtovi(n));
    EXPECT_EQ(slika, Slika([&](AFiler& f) { EXPECT_EQ(1, n.ToFiler2005(f)); }));
    {
        CPrebacivacFileraNaFormat2005 u2005;
        EXPECT_EQ(slika, Bajtovi(n));
    }
    CDblLevelArray procitan;
    CUcitanFiler f(slika);
    ASSERT_EQ(1, procitan.FromFiler(f));
    EXPECT_EQ((std::vector<double>{3.0, 0.0, 6.5}), Kote(procitan)) << "not sorted";

    // A version other than 1 is told; a count the bytes cannot hold, or a negative one, fails;
    // each leaves the levels as they were.
    for (int verzija : {0, 2})
    {
        os::ClearMessageBoxLog();
        CUcitanFiler los(CZapis().I(verzija).I(0).Bajtovi());
        EXPECT_EQ(0, procitan.FromFiler(los));
        EXPECT_TRUE(JeOdbijenaVerzija(verzija));
    }
    for (const std::string& los :
         {CZapis().I(1).I(1000000).D(1.0).Bajtovi(), CZapis().I(1).I(-1).Bajtovi(), slika.substr(0, 31)})
    {
        CUcitanFiler f2(los);
        EXPECT_EQ(0, procitan.FromFiler(f2));
        EXPECT_EQ((std::vector<double>{3.0, 0.0, 6.5}), Kote(procitan));
    }
}

TEST(LevelsTest, AnElementFilesItsNameCountLevelsAndRecords)
{
    CElement e = Element({0.0, 3.0, 6.5});
    e.m_strNaziv = L"S1";
    e.m_nKomada = 2;
    const std::string slika = SlikaElementa(u"S1", 2, {0.0, 3.0, 6.5}, {1, 2});
    EXPECT_EQ(slika, Bajtovi(e));
    EXPECT_EQ(slika, Slika([&](AFiler& f) { EXPECT_EQ(1, e.ToFiler2005(f)); }));
    {
        CPrebacivacFileraNaFormat2005 u2005;
        EXPECT_EQ(slika, Bajtovi(e));
    }
    CElement procitan;
    CUcitanFiler f(slika);
    ASSERT_EQ(1, procitan.FromFiler(f));
    EXPECT_EQ(slika, Bajtovi(procitan));
    EXPECT_EQ(CString(L"S1"), procitan.GetNaziv());

    // The records alone: their count, then each.
    EXPECT_EQ(CZapis().I(2).I(1).I(1).I(1).I(2).Bajtovi(),
              Slika([&](AFiler& f2) { EXPECT_EQ(1, e.FileObjects(f2)); }));
    CUcitanFiler kratak(CZapis().I(3).I(1).I(7).Bajtovi());
    EXPECT_EQ(0, procitan.ReadObjects(kratak));
    EXPECT_EQ((std::vector<int>{1, 2}), Etaze(procitan));

    CElement novi;
    EXPECT_EQ(1, novi.m_nKomada);
    EXPECT_TRUE(novi.m_aObjekti.IsEmpty());
    EXPECT_TRUE(novi.m_strNaziv.IsEmpty());
    const CElement& isti = e;
    e = isti; // assigned to itself
    EXPECT_EQ(slika, Bajtovi(e));
}

// Fewer than two levels, levels going down, a record count other than levels - 1, or a damaged
// count fail the read and leave the element as it was.
TEST(LevelsTest, StoredElementsThatNoPageMakesAreRefused)
{
    const struct
    {
        const char* ime;
        std::string slika;
    } slucajevi[] = {
        {"one level", SlikaElementa(u"A", 1, {0.0}, {})},
        {"no levels", SlikaElementa(u"A", 1, {}, {})},
        {"going down", SlikaElementa(u"A", 1, {3.0, 0.0}, {1})},
        {"too few records", SlikaElementa(u"A", 1, {0.0, 3.0, 6.0}, {1})},
        {"too many records", SlikaElementa(u"A", 1, {0.0, 3.0}, {1, 2})},
        {"no records", SlikaElementa(u"A", 1, {0.0, 3.0}, {})},
        {"count past the bytes",
         SlikaElementa(u"A", 1, {0.0, 3.0}, {}).substr(0, 42) + CZapis().I(99999).I(1).I(5).Bajtovi()},
    };
    const CElement dobar = Element({0.0, 2.0});
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CElement e = dobar;
        CUcitanFiler f(s.slika);
        EXPECT_EQ(0, e.FromFiler(f));
        EXPECT_EQ(Bajtovi(dobar), Bajtovi(e));
    }
    // Equal within the tolerance passes, as the sort leaves it.
    CElement e;
    CUcitanFiler f(SlikaElementa(u"A", 1, {1.00005, 1.0}, {1}));
    EXPECT_EQ(1, e.FromFiler(f));

    for (int verzija : {0, 2})
    {
        os::ClearMessageBoxLog();
        std::string slika = SlikaElementa(u"A", 1, {0.0, 1.0}, {1});
        slika.replace(0, 4, CZapis().I(verzija).Bajtovi());
        CUcitanFiler los(slika);
        EXPECT_EQ(0, e.FromFiler(los));
        EXPECT_TRUE(JeOdbijenaVerzija(verzija));
    }
}

TEST(LevelsTest, RowsOneAndTwoAddressTheBottomStorey)
{
    CElement e = Element({0.0, 3.0, 6.5});
    EXPECT_EQ(&e.m_aObjekti[0], &e.GetObjekat(0));
    EXPECT_EQ(&e.m_aObjekti[0], &e.GetObjekat(1));
    EXPECT_EQ(&e.m_aObjekti[0], &e.GetObjekat(2));
    EXPECT_EQ(&e.m_aObjekti[1], &e.GetObjekat(3));
    e.GetObjekat(3).m_n = 9;
    EXPECT_EQ(9, e.m_aObjekti[1].m_n);
}

TEST(LevelsTest, RemovingALevelTakesTheStoreyBelowIt)
{
    const struct
    {
        int indeks;
        std::vector<double> kote;
        std::vector<int> etaze;
    } slucajevi[] = {
        {0, {1.0, 2.0}, {2}},
        {1, {0.0, 2.0}, {2}},
        {2, {0.0, 1.0}, {1}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.indeks);
        CElement e = Element({0.0, 1.0, 2.0});
        EXPECT_TRUE(e.ObrisiNivo(s.indeks));
        EXPECT_EQ(s.kote, Kote(e.m_Nivoi));
        EXPECT_EQ(s.etaze, Etaze(e));
    }
    // Two levels stay two; an index outside the levels changes nothing.
    for (const auto& [kote, indeks] : std::vector<std::pair<std::vector<double>, int>>{
             {{0.0, 1.0}, 0}, {{0.0, 1.0}, 1}, {{0.0, 1.0, 2.0}, 3}, {{0.0, 1.0, 2.0}, -1}})
    {
        CElement e = Element(kote);
        const std::string pre = Bajtovi(e);
        EXPECT_FALSE(e.ObrisiNivo(indeks)) << indeks;
        EXPECT_EQ(pre, Bajtovi(e));
    }
}

TEST(LevelsTest, AnAddedLevelIsSortedInAndItsRecordAppendedLast)
{
    CElement e = Element({0.0, 1.0});
    EXPECT_FALSE(e.DodajNivo(1.0));
    EXPECT_FALSE(e.DodajNivo(0.0));
    EXPECT_EQ((std::vector<int>{1}), Etaze(e));
    EXPECT_TRUE(e.DodajNivo(0.5, CEtaza(7)));
    EXPECT_EQ((std::vector<double>{0.0, 0.5, 1.0}), Kote(e.m_Nivoi));
    EXPECT_EQ((std::vector<int>{1, 7}), Etaze(e));

    // Between 3.0 and 7.0: the new record describes the top storey.
    CElement g = Element({0.0, 3.0, 7.0});
    EXPECT_TRUE(g.DodajNivo(6.0, CEtaza(9)));
    EXPECT_EQ((std::vector<double>{0.0, 3.0, 6.0, 7.0}), Kote(g.m_Nivoi));
    EXPECT_EQ((std::vector<int>{1, 2, 9}), Etaze(g));
    // Without a record a default one; a value within the tolerance is a level of its own.
    EXPECT_TRUE(g.DodajNivo(7.00001));
    EXPECT_EQ((std::vector<int>{1, 2, 9, 0}), Etaze(g));
    EXPECT_EQ(7.00001, g.m_Nivoi.m_aKote[4]);
}
} // namespace LevelsTests
