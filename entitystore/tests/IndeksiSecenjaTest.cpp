#include "MrezeCrtezTest.h"
#include "entitystore/BaseManager.h"
#include "entitystore/IndeksiSecenja.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/Tabla.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace
{
std::vector<int> Indeksi(const std::vector<CTabla>& table)
{
    std::vector<int> v;
    for (const CTabla& t : table)
        v.push_back(t.GetIndexSecenja());
    return v;
}

std::vector<CTabla*> Pokazivaci(std::vector<CTabla>& table)
{
    std::vector<CTabla*> v;
    for (CTabla& t : table)
        v.push_back(&t);
    return v;
}

const CIndeksiSecenja kQ188(2.15, 6.0, 0, 0.001);
} // namespace

// The 10.00 x 7.50 slab of Q188: whole sheets carry none, the pieces are numbered by length,
// then width, then first appearance, equal ones (moved only) alike.
TEST(IndeksiSecenja, SlabPiecesNumberedByLengthWidthAndAppearance)
{
    std::vector<CTabla> table = {Tabla(2.15, 6.0, 0, 0, 1),  Tabla(2.15, 1.80, 0, 6),
                                 Tabla(2.0, 6.0, 8.6, 0),    Tabla(2.15, 6.0, 2.15, 0, 1),
                                 Tabla(2.15, 1.80, 2.15, 6), Tabla(2.0, 1.80, 8.6, 6),
                                 Tabla(2.15, 1.80, 4.3, 6),  Tabla(2.15, 1.80, 6.45, 6)};
    EXPECT_TRUE(kQ188.Numerisi(Pokazivaci(table)));
    EXPECT_EQ((std::vector<int>{-1, 2, 1, -1, 2, 3, 2, 2}), Indeksi(table));
    EXPECT_FALSE(kQ188.Numerisi(Pokazivaci(table)));
}

// Which sheets are pieces and which pieces are equal.
TEST(IndeksiSecenja, PiecesAndEqualPieces)
{
    // Whole and unbent is none; the whole outline not laid whole is none unless it is bent
    // under the bend switch; any smaller outline is a piece.
    EXPECT_FALSE(kQ188.JeParce(Tabla(2.15, 6.0, 0, 0, 1)));
    EXPECT_FALSE(kQ188.JeParce(Tabla(2.15, 6.0)));
    EXPECT_FALSE(kQ188.JeParce(Tabla(2.15, 6.0, 0, 0, 1, 2.0)));
    EXPECT_TRUE(CIndeksiSecenja(2.15, 6.0, 1, 0.001).JeParce(Tabla(2.15, 6.0, 0, 0, 1, 2.0)));
    EXPECT_TRUE(kQ188.JeParce(Tabla(2.149, 6.0)));

    struct Slucaj
    {
        CTabla a, b;
        bool iste;
    };
    const Slucaj slucajevi[] = {
        {Tabla(2.0, 1.8), Tabla(2.0, 1.8, 5, 7), true},                        // moved
        {Tabla(2.0, 1.8), Tabla(2.0009, 1.8, 5, 7), true},                     // within 0.001
        {Tabla(2.0, 1.8), Tabla(2.0011, 1.8), false},                          // just outside
        {Tabla(2.0, 1.8), Tabla(1.8, 2.0), false},                             // turned
        {Tabla(2.0, 1.8, 0, 0, 0, 1.0), Tabla(2.0, 1.8, 3, 3, 0, 1.0), true},  // the same bend
        {Tabla(2.0, 1.8, 0, 0, 0, 1.0), Tabla(2.0, 1.8, 0, 0, 0, 1.1), false}, // another bend
        {Tabla(2.0, 1.8, 0, 0, 0, 1.0), Tabla(2.0, 1.8), false},               // bent and flat
    };
    for (const Slucaj& s : slucajevi)
    {
        EXPECT_EQ(s.iste, kQ188.IstoParce(s.a, s.b)) << s.a.GetB() << " " << s.b.GetB();
        EXPECT_EQ(s.iste, kQ188.IstoParce(s.b, s.a));
    }

    // A difference of just the tolerance still counts as equal, along either side (values exact
    // in binary, so the boundary is met exactly).
    const CIndeksiSecenja grub(2.15, 6.0, 0, 0.25);
    const Slucaj naGranici[] = {
        {Tabla(2.0, 1.5), Tabla(2.25, 1.5, 4, 4), true}, // longer by the tolerance
        {Tabla(2.0, 1.5), Tabla(2.0, 1.75, 4, 4), true}, // wider by the tolerance
        {Tabla(2.0, 1.5), Tabla(2.5, 1.5, 4, 4), false}, // longer by twice the tolerance
        {Tabla(2.0, 1.5), Tabla(2.0, 2.0, 4, 4), false}, // wider by twice the tolerance
    };
    for (const Slucaj& s : naGranici)
    {
        EXPECT_EQ(s.iste, grub.IstoParce(s.a, s.b)) << s.b.GetB() << " " << s.b.GetL();
        EXPECT_EQ(s.iste, grub.IstoParce(s.b, s.a)) << s.b.GetB() << " " << s.b.GetL();
    }
}

// New pieces take an equal piece's number, else the next ones after the highest, in the
// numbering order among themselves.
TEST(IndeksiSecenja, NewPiecesContinueThePosition)
{
    std::vector<CTabla> stare = {Tabla(2.0, 6.0), Tabla(2.15, 1.8), Tabla(2.0, 1.8)};
    kQ188.Numerisi(Pokazivaci(stare));
    std::vector<const CTabla*> postojece = {&stare[0], &stare[1], &stare[2]};
    std::vector<CTabla> nove = {Tabla(1.0, 1.0), Tabla(2.15, 6.0, 0, 0, 1), Tabla(2.15, 1.8, 4, 4),
                                Tabla(2.15, 1.0)};
    // A whole sheet loses the number it had as a piece.
    nove[1].SetIndexSecenja(7);
    kQ188.Dodeli(postojece, Pokazivaci(nove));
    EXPECT_EQ((std::vector<int>{5, -1, 2, 4}), Indeksi(nove));
}

// Many pieces of a few sizes, each off by up to a little more than the tolerance (both sides of
// it, and of every cell the sizes are looked up in), some bent, one far too large for the lookup
// in the last cases: the pieces numbered alike are those the first equal piece found by trying
// every earlier class joins, and a new piece takes the number of the first equal existing one.
TEST(IndeksiSecenja, ManyPiecesGroupedAsByTryingEveryPiece)
{
    struct Slucaj
    {
        unsigned seme;
        int komada;
        bool ogroman;
    };
    for (const Slucaj& s :
         {Slucaj{1, 40, false}, Slucaj{2, 400, false}, Slucaj{3, 400, true}, Slucaj{4, 1, false}})
    {
        SCOPED_TRACE(s.seme);
        std::mt19937 slucaj(s.seme);
        std::uniform_int_distribution<int> mera(0, 5), pomak(-13, 13), savijeno(0, 9);
        auto komad = [&]
        {
            const double b = 0.5 + 0.25 * mera(slucaj) + 0.0001 * pomak(slucaj);
            const double l = 1.0 + 0.5 * mera(slucaj) + 0.0001 * pomak(slucaj);
            return Tabla(b, l, mera(slucaj), mera(slucaj), 0, savijeno(slucaj) == 0 ? l / 2 : -1);
        };
        std::vector<CTabla> table, nove;
        for (int i = 0; i < s.komada; ++i)
        {
            table.push_back(komad());
            nove.push_back(komad());
        }
        if (s.ogroman) table.push_back(Tabla(1e17, 1.0));
        // The plain grouping: each piece joins the first class whose first piece is the same.
        std::vector<int> prvi, klasa;
        for (const CTabla& t : table)
        {
            int k = 0;
            while (k < (int)prvi.size() && !kQ188.IstoParce(table[prvi[k]], t))
                ++k;
            if (k == (int)prvi.size()) prvi.push_back((int)klasa.size());
            klasa.push_back(k);
        }
        kQ188.Numerisi(Pokazivaci(table));
        std::map<int, int> klasaIndeksa, indeksKlase;
        for (size_t i = 0; i < table.size(); ++i)
        {
            const int indeks = table[i].GetIndexSecenja();
            EXPECT_EQ(klasa[i], klasaIndeksa.try_emplace(indeks, klasa[i]).first->second) << i;
            EXPECT_EQ(indeks, indeksKlase.try_emplace(klasa[i], indeks).first->second) << i;
        }
        std::vector<const CTabla*> postojece;
        for (const CTabla& t : table)
            postojece.push_back(&t);
        kQ188.Dodeli(postojece, Pokazivaci(nove));
        for (size_t i = 0; i < nove.size(); ++i)
        {
            size_t k = 0;
            while (k < table.size() && !kQ188.IstoParce(table[k], nove[i]))
                ++k;
            if (k < table.size())
                EXPECT_EQ(table[k].GetIndexSecenja(), nove[i].GetIndexSecenja()) << i;
            else
                EXPECT_LT((int)prvi.size(), nove[i].GetIndexSecenja()) << i;
        }
    }
}

namespace
{
class IndeksiSecenjaCrtezTest : public CMrezeCrtezTest
{
protected:
    void SetUp() override
    {
        CMrezeCrtezTest::SetUp();
        m_pozicija = Pozicija();
    }
};
} // namespace

// A second mesh of V continues the position's numbers; with the first erased, renewing every
// position makes them 1 and 2 and tells so once.
TEST_F(IndeksiSecenjaCrtezTest, SecondMeshContinuesAndRenewalRenumbers)
{
    const CId prva = Mreza({Tabla(2.0, 6.0), Tabla(2.15, 1.8), Tabla(2.15, 1.8, 2.15, 0), Tabla(2.0, 1.8),
                            Tabla(2.15, 6.0, 0, 0, 1)});
    EXPECT_EQ((std::vector<int>{1, 2, 2, 3, -1}), Indeksi(prva));
    const CId druga = Mreza({Tabla(1.0, 1.0), Tabla(2.15, 1.0), Tabla(2.15, 1.8, 9, 9)});
    EXPECT_EQ((std::vector<int>{5, 4, 2}), Indeksi(druga));

    EXPECT_FALSE(CIndeksiSecenja::ObnoviSve(&m_db));
    {
        CBaseManager mgr(&m_db);
        S4Entity* e = mgr.getentW(prva);
        ASSERT_TRUE(e);
        EXPECT_EQ(Acad::eOk, e->erase());
        mgr.closeent(e);
    }
    EXPECT_EQ(1, CPozicijaMreze::ResetSvihIndeksaSecenja(&m_db));
    EXPECT_EQ((std::vector<int>{3, 2, 1}), Indeksi(druga));
    EXPECT_EQ(0, CPozicijaMreze::ResetSvihIndeksaSecenja(&m_db));

    // Only the formwork's positions of that type and size are renewed.
    {
        CBaseManager mgr(&m_db);
        auto* m = static_cast<CMreza*>(mgr.getentW(druga));
        m->GetArrTabli()[0].SetIndexSecenja(7);
        mgr.closeent(m);
    }
    EXPECT_FALSE(CIndeksiSecenja::ObnoviUOplati(&m_db, Oplata(), L"Q131", 2.15, 6.0));
    EXPECT_FALSE(CIndeksiSecenja::ObnoviUOplati(&m_db, Oplata(), L"Q188", 2.15, 6.5));
    EXPECT_EQ(7, Indeksi(druga)[0]);
    EXPECT_TRUE(CIndeksiSecenja::ObnoviUOplati(&m_db, Oplata(), L"Q188", 2.15, 6.0));
    EXPECT_EQ((std::vector<int>{3, 2, 1}), Indeksi(druga));
}

// Outside a position the sheets are numbered in their order.
TEST(IndeksiSecenja, OutsideAPositionInOrder)
{
    CMreza m;
    m.GetArrTabli().Add(Tabla(2.15, 6.0, 0, 0, 1));
    m.GetArrTabli().Add(Tabla(1.0, 1.0));
    m.GenerisiIndexeSecenja();
    EXPECT_EQ(1, m.GetArrTabli()[0].GetIndexSecenja());
    EXPECT_EQ(2, m.GetArrTabli()[1].GetIndexSecenja());
}

// An unscheduled mesh neither counts nor gets numbers; a mesh in section with a length across
// takes the position's numbers and is recorded.
TEST_F(IndeksiSecenjaCrtezTest, UnscheduledMeshesAndMeshesInSection)
{
    const CId prva = Mreza({Tabla(2.0, 6.0), Tabla(2.15, 1.8)});
    CBaseManager mgr(&m_db);
    auto* m = new CMreza;
    m->SetSpecifikacija(0);
    m->GetArrTabli().Add(Tabla(2.15, 0.5));
    auto* s = new CMrezaUPreseku;
    s->SetUpravnuDuzinu(1.0);
    s->GetArrayTabli().Add(Tabla(2.15, 1.8, 3, 3));
    s->GetArrayTabli().Add(Tabla(0.5, 0.5));
    auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(m_pozicija));
    const CId neSpec = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(0))->DodajNovi(m, mgr);
    const CId presek = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(1))->DodajNovi(s, mgr);
    mgr.closeobj(p);
    for (const CId& id : {neSpec, presek})
    {
        S4Entity* e = mgr.getentW(id);
        if (auto* mr = dynamic_cast<CMreza*>(e)) mr->GenerisiIndexeSecenja();
        if (auto* sr = dynamic_cast<CMrezaUPreseku*>(e)) sr->GenerisiIndexeSecenja();
        mgr.closeent(e);
    }
    EXPECT_EQ(std::vector<int>{-1}, Indeksi(neSpec));
    EXPECT_EQ(presek, CMrezaUPreseku::gm_generisaniIndeksi.back());
    auto* sr = static_cast<CMrezaUPreseku*>(mgr.getentR(presek));
    EXPECT_EQ(2, sr->GetArrayTabli()[0].GetIndexSecenja());
    EXPECT_EQ(3, sr->GetArrayTabli()[1].GetIndexSecenja());
    mgr.closeent(sr);
    EXPECT_EQ((std::vector<int>{1, 2}), Indeksi(prva));
}

// The meshes in section with a length across are tiled again under the document's bend switch
// with the tolerance of the tilings, and numbered; one without is left alone.
TEST_F(IndeksiSecenjaCrtezTest, MeshesInSectionTiledAgainForThePlan)
{
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        d->PostaviSavijanjeMrezUPreseku(1);
        mgr.closeobj(d);
    }
    CId preseci[2];
    for (int i : {0, 1})
    {
        CBaseManager mgr(&m_db);
        auto* s = new CMrezaUPreseku;
        s->SetUpravnuDuzinu(i == 0 ? 1.0 : 0.0);
        s->GetArrayTabli().Add(Tabla(0.5, 0.5));
        auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(m_pozicija));
        preseci[i] = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(1))->DodajNovi(s, mgr);
        mgr.closeobj(p);
    }
    CMrezaUPreseku::gm_svaPoplocavanja.clear();
    CMrezaUPreseku::gm_generisaniIndeksi.clear();
    CPozicijaMreze::ObrishiTableMrezaUPreseku(&m_db);
    ASSERT_EQ(1u, CMrezaUPreseku::gm_svaPoplocavanja.size());
    const SUlazPoplocavanja& u = CMrezaUPreseku::gm_svaPoplocavanja[0];
    EXPECT_EQ(preseci[0], u.idMreze);
    EXPECT_EQ(1, u.nSavijanje);
    EXPECT_EQ(CPozicijaMreze::kTolerancijaPoplocavanja, u.dToler);
    EXPECT_EQ(std::vector<CId>{preseci[0]}, CMrezaUPreseku::gm_generisaniIndeksi);
    CBaseManager mgr(&m_db);
    auto* ostao = static_cast<CMrezaUPreseku*>(mgr.getentR(preseci[1]));
    ASSERT_EQ(1, ostao->GetArrayTabli().GetSize());
    mgr.closeent(ostao);
}
