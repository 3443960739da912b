// The number words of a formwork: the free-number search with its wrap, the free list and its
// choice, numbers for a group of sources, and the copy steps over a list of entities.
#include "command/positions/BrojeviPozicija.h"
#include "host/AcDbLine.h"
#include "host/DbDatabase.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace BrojeviPozicijaTests
{
namespace
{
typedef CBrojeviPozicija B;

// Word i stands for number i + 1, and any value but zero means taken. The search starts at posle +
// 1: with 0 1 0 after 1 it meets the taken 2 and gives 3, and after 3 it wraps to 1. With all
// taken it answers 0 and sets one more than the count.
TEST(BrojeviPozicijaTest, TheFirstFreeNumberAfterOneWrapsToTheStart)
{
    const struct
    {
        std::vector<int> reci;
        int posle, ima, out;
    } slucajevi[] = {
        {{0, 0, 0}, 0, 1, 1},    {{1, 0, 0}, 0, 1, 2}, {{0, 1, 0}, 1, 1, 3}, {{0, 1, 0}, 2, 1, 3},
        {{0, 1, 1}, 2, 1, 1},    {{0, 1, 0}, 3, 1, 1}, {{1, 1, 0}, 3, 1, 3}, {{1, 1, 1}, 1, 0, 4},
        {{4, 0, 2, 0}, 2, 1, 4}, {{0}, 0, 1, 1},       {{0}, 1, 1, 1},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.reci.size() << " after " << s.posle);
        // A value no case expects, so an output left unset is noticed even when nothing is free.
        int out = -7;
        EXPECT_EQ(s.ima, B::PrvaVecaSlobodna(s.reci.data(), (int)s.reci.size(), s.posle, out));
        EXPECT_EQ(s.out, out);
    }
}

// The choice is an index into the returned list, not a number. With 0 1 0 1 0 the free ones are 1,
// 3 and 5 and the highest taken is 4, so 5 is chosen, at index 2. When nothing free lies above,
// the choice is index 0, and with an empty list it is -1.
TEST(BrojeviPozicijaTest, TheFreeNumbersChooseTheFirstAboveTheHighestTaken)
{
    const struct
    {
        std::vector<int> reci;
        std::vector<int> slobodni;
        int izbor;
    } slucajevi[] = {
        {{0, 0, 0}, {1, 2, 3}, 0},
        {{1, 0, 0}, {2, 3}, 0},
        {{0, 1, 0}, {1, 3}, 1},
        {{0, 0, 1}, {1, 2}, 0},
        {{1, 1, 1}, {}, -1},
        {{0, 1, 0, 1, 0}, {1, 3, 5}, 2},
        {{0, 0, 2, 0, 0}, {1, 2, 4, 5}, 2},
        {{}, {}, -1},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.reci.size() << " izbor " << s.izbor);
        int izbor = -7;
        EXPECT_EQ(s.slobodni, B::Slobodni(s.reci.data(), (int)s.reci.size(), izbor));
        EXPECT_EQ(s.izbor, izbor);
    }
}

// The first number itself is a candidate, unlike in the search above. With 0 0 1 0 from 3, number
// 3 is taken, so two sources get 4 and, after the wrap, 1. When the numbers run out the answer is
// false and those found so far stay in the list.
TEST(BrojeviPozicijaTest, SourcesGetFreeNumbersInTurnFromTheFirstOneWrapping)
{
    const struct
    {
        std::vector<int> reci;
        int prvi, izvora;
        bool uspeh;
        std::vector<int> brojevi;
    } slucajevi[] = {
        {{0, 0, 0, 0}, 1, 3, true, {1, 2, 3}},
        {{0, 1, 0, 0}, 1, 3, true, {1, 3, 4}},
        {{0, 0, 1, 0}, 3, 2, true, {4, 1}},
        {{0, 0, 0, 0}, 4, 2, true, {4, 1}},
        {{1, 0, 1, 0}, 2, 2, true, {2, 4}},
        {{1, 0, 1, 0}, 2, 3, false, {2, 4}},
        {{0, 0}, 1, 0, true, {}},
        {{1, 1}, 1, 1, false, {}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << "from " << s.prvi << " for " << s.izvora);
        // The old content must be gone afterwards, even when there are no sources.
        std::vector<int> brojevi = {99};
        EXPECT_EQ(s.uspeh, B::DodeliBrojeve(s.reci.data(), (int)s.reci.size(), s.prvi, s.izvora, brojevi));
        EXPECT_EQ(s.brojevi, brojevi);
    }
    // The words given are not changed.
    const std::vector<int> reci = {0, 0, 0};
    std::vector<int> brojevi;
    ASSERT_TRUE(B::DodeliBrojeve(reci.data(), 3, 1, 2, brojevi));
    EXPECT_EQ(std::vector<int>({0, 0, 0}), reci);
}

// Entities, positions and formworks as lines of a drawing, their ids telling them apart; the
// copy steps recorded as text.
class KopijeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The place in m_id is the name by which the tests speak of an object: 0 to 3 are
        // entities, 4 to 8 positions, and copies are handed out from 9 on.
        for (int i = 0; i < 12; ++i)
            m_id.push_back(Append());
        m_oplata = m_id[10];
        m_druga = m_id[11];
    }
    CId Append()
    {
        AcDbBlockTable* blocks = nullptr;
        m_db.getBlockTable(blocks, AcDb::kForRead);
        AcDbBlockTableRecord* model = nullptr;
        blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
        blocks->close();
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
        AcDbObjectId id;
        EXPECT_EQ(Acad::eOk, model->appendAcDbEntity(id, line));
        model->close();
        line->close();
        return id;
    }
    // An unknown id gives -1, for which the at calls on the maps throw, so a step called with an
    // unexpected id fails the test.
    int Indeks(const CId& id) const
    {
        for (size_t i = 0; i < m_id.size(); ++i)
            if (m_id[i] == id) return (int)i;
        return -1;
    }
    // Entities 0..3; positions 4..7 in the formwork, 8 in the other one, numbered as given.
    B::SKoraci Koraci()
    {
        // The steps capture the fixture, so they may be used only while it lives.
        B::SKoraci k;
        k.izvor = [this](const CId& e) { return m_izvor.at(Indeks(e)); };
        k.oplataIBroj = [this](const CId& p)
        { return std::pair(Indeks(p) == 8 ? m_druga : m_oplata, m_broj.at(Indeks(p))); };
        k.kopija = [this](const CId& izvor, int broj)
        {
            m_zapis += "copy " + std::to_string(Indeks(izvor)) + " as " + std::to_string(broj) + "; ";
            // The record is written before the refusal, so a refused copy still shows in the text.
            // A null id is the sign of refusal.
            if (m_odbij == m_kopija) return CId();
            return m_id[m_kopija++];
        };
        k.premesti = [this](CArray<CId, CId>& entiteti, int od, const CId& izvor, const CId&)
        {
            // After a removal the next entity slides into place j, so j advances only when nothing
            // was removed.
            for (int j = od; j < entiteti.GetSize();)
                if (m_izvor.at(Indeks(entiteti[j])) == izvor)
                {
                    m_zapis += "move " + std::to_string(Indeks(entiteti[j])) + "; ";
                    entiteti.RemoveAt(j);
                }
                else
                    ++j;
        };
        return k;
    }
    CArray<CId, CId> Entiteti(std::initializer_list<int> koji)
    {
        CArray<CId, CId> out;
        for (int i : koji)
            out.Add(m_id[i]);
        return out;
    }
    std::vector<int> Indeksi(const CArray<CId, CId>& a) const
    {
        std::vector<int> out;
        for (const CId& id : a)
            out.push_back(Indeks(id));
        return out;
    }

    AcDbDatabase m_db;
    std::vector<CId> m_id;
    CId m_oplata, m_druga;
    // Entity index to the position it belongs to; m_broj below goes from position index to number.
    std::map<int, CId> m_izvor;
    std::map<int, int> m_broj;
    // m_kopija is the index of the next copy's id. The copy that would get index m_odbij is
    // refused, and -1 refuses none.
    int m_kopija = 9, m_odbij = -1;
    std::string m_zapis;
};

// A source with a free number gets a copy under it with all its entities; one of this formwork
// with a taken number leaves the list, one of another formwork stays.
TEST_F(KopijeTest, ASourceWithAFreeNumberIsCopiedUnderIt)
{
    m_izvor = {{0, m_id[4]}, {1, m_id[8]}, {2, m_id[5]}, {3, m_id[4]}};
    m_broj = {{4, 1}, {5, 2}, {8, 2}};
    const std::vector<int> reci = {0, 1, 0};
    CArray<CId, CId> e = Entiteti({0, 1, 2, 3});
    // Position 4 has the free number 1, so entities 0 and 3 move to its copy. Entity 2 leaves
    // because number 2 is taken, and entity 1 stays because position 8 is in the other formwork.
    B::KopijeSaSvojimBrojem(reci.data(), 3, m_oplata, e, Koraci());
    EXPECT_EQ("copy 4 as 1; move 0; move 3; ", m_zapis);
    EXPECT_EQ(std::vector<int>({1}), Indeksi(e));
}

TEST_F(KopijeTest, ARefusedCopyStopsTheSteps)
{
    m_izvor = {{0, m_id[4]}, {1, m_id[6]}};
    m_broj = {{4, 1}, {6, 3}};
    // Refuses the very first copy. Position 6 also has a free number but is not tried any more,
    // and both entities stay.
    m_odbij = 9;
    const std::vector<int> reci = {0, 0, 0};
    CArray<CId, CId> e = Entiteti({0, 1});
    B::KopijeSaSvojimBrojem(reci.data(), 3, m_oplata, e, Koraci());
    EXPECT_EQ("copy 4 as 1; ", m_zapis);
    EXPECT_EQ(std::vector<int>({0, 1}), Indeksi(e));
}

// The distinct sources in the order met get numbers from the first one given.
TEST_F(KopijeTest, NewNumbersGoToTheSourcesInTheOrderMet)
{
    m_izvor = {{0, m_id[5]}, {1, m_id[4]}, {2, m_id[5]}, {3, m_id[6]}};
    const std::vector<int> reci = {1, 0, 1, 0, 0};
    CArray<CId, CId> e = Entiteti({0, 1, 2, 3});
    // Numbers 1 and 3 are taken and the search begins at 3, so position 5 gets 4, position 4 gets
    // 5, and position 6 gets 2 after the wrap.
    B::KopijeSaNovimBrojevima(reci.data(), 5, 3, e, Koraci());
    EXPECT_EQ("copy 5 as 4; move 0; move 2; copy 4 as 5; move 1; copy 6 as 2; move 3; ", m_zapis);
    EXPECT_TRUE(Indeksi(e).empty());
}

TEST_F(KopijeTest, WithoutRoomForEverySourceNothingIsCopied)
{
    m_izvor = {{0, m_id[5]}, {1, m_id[4]}, {2, m_id[6]}};
    const std::vector<int> reci = {1, 0, 1, 0};
    CArray<CId, CId> e = Entiteti({0, 1, 2});
    // Three sources meet only two free numbers, 2 and 4. The shortage is found before the first
    // copy, so no source is copied halfway through.
    B::KopijeSaNovimBrojevima(reci.data(), 4, 1, e, Koraci());
    EXPECT_EQ("", m_zapis);
    EXPECT_EQ(std::vector<int>({0, 1, 2}), Indeksi(e));
    // A copy refused after the first stops there, its entities kept.
    m_odbij = 10;
    const std::vector<int> slobodni = {0, 0, 0, 0};
    // No copy was made above, so the next index is still 9: the first copy succeeds and the
    // second, at 10, is refused.
    B::KopijeSaNovimBrojevima(slobodni.data(), 4, 1, e, Koraci());
    EXPECT_EQ("copy 5 as 1; move 0; copy 4 as 2; ", m_zapis);
    EXPECT_EQ(std::vector<int>({1, 2}), Indeksi(e));
}

// Only the entities whose position has that number in that formwork leave.
TEST_F(KopijeTest, TheEntitiesOfANumberInTheFormworkLeaveTheList)
{
    m_izvor = {{0, m_id[4]}, {1, m_id[8]}, {2, m_id[5]}, {3, m_id[4]}};
    m_broj = {{4, 2}, {5, 3}, {8, 2}};
    CArray<CId, CId> e = Entiteti({0, 1, 2, 3});
    // Entities 0 and 3 leave with position 4. Entity 1 also has number 2, but in the other
    // formwork, and goes only with the next call.
    B::IzbaciSaBrojem(e, 2, m_oplata, Koraci());
    EXPECT_EQ(std::vector<int>({1, 2}), Indeksi(e));
    B::IzbaciSaBrojem(e, 2, m_druga, Koraci());
    EXPECT_EQ(std::vector<int>({2}), Indeksi(e));
    B::IzbaciSaBrojem(e, 4, m_oplata, Koraci());
    EXPECT_EQ(std::vector<int>({2}), Indeksi(e));
}
} // namespace
} // namespace BrojeviPozicijaTests
