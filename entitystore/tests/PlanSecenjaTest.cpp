#include "MrezeCrtezTest.h"
#include "entitystore/PlanSecenja.h"
#include "entitystore/TablaIsecenaNaParcad.h"
#include "geometryzvx/primitives/Toler.h"
#include "testkit/Uzorak.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace
{
class PlanSecenjaTest : public CMrezeCrtezTest
{
protected:
    void SetUp() override
    {
        CMrezeCrtezTest::SetUp();
        m_pozicija = Pozicija();
    }

    void Postavi(int jedinstven, int iskoristi)
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        d->SetJedinstvenPlanSecenjaMreza(jedinstven);
        d->SetIskoristiParcadUDrugojPoziciji(iskoristi);
        mgr.closeobj(d);
    }

    void Kolicina(int kolicina, CId oplata = CId())
    {
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata.IsNull() ? Oplata() : oplata));
        o->SetKolicina(kolicina);
        mgr.closeobj(o);
    }

    CId NovaOplata(int kolicina = 1)
    {
        auto* o = new COplata;
        o->SetKolicina(kolicina);
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        const CId id = d->DodajOplatu(mgr, o);
        mgr.closeobj(d);
        return id;
    }

    // The 10.00 x 7.50 slab: four whole sheets, one 2.00 x 6.00, four 2.15 x 1.80, one 2.00 x 1.80.
    CId Ploca(int obostrano = 0)
    {
        return Mreza({Tabla(2.15, 6.0, 0, 0, 1), Tabla(2.15, 6.0, 2.15, 0, 1), Tabla(2.15, 6.0, 4.3, 0, 1),
                      Tabla(2.15, 6.0, 6.45, 0, 1), Tabla(2.0, 6.0, 8.6, 0), Tabla(2.15, 1.8, 0, 6),
                      Tabla(2.15, 1.8, 2.15, 6), Tabla(2.15, 1.8, 4.3, 6), Tabla(2.15, 1.8, 6.45, 6),
                      Tabla(2.0, 1.8, 8.6, 6)},
                     m_pozicija, obostrano);
    }

    CPlanSecenja Plan(int algoritam = 0, const CId& pretraga = CId(), const CId& oplata = CId(),
                      const CId& pozicija = CId())
    {
        return CPlanSecenja(pretraga, algoritam, 0, 0, oplata, pozicija, &m_db);
    }
};

int BrojTabli(const CPlanSecenja& plan)
{
    int n = 0;
    for (const CPlanSecenjaOplate& o : plan.GetArrOplata())
        for (const SPlanSecenjaMreze& m : o.GetArrMreza())
            n += m.BrojTabli();
    return n;
}

// Each cut sheet as its pieces' lengths along the stock sheet, "x" and the count after it.
std::vector<std::string> Sheme(const SPlanSecenjaMreze& m)
{
    std::vector<std::string> v;
    for (const CTablaIsecenaNaParcad& t : m.aTable)
    {
        std::string s;
        for (int id : t.DajNizIdovaIsecenihParcadi())
            s += (s.empty() ? "" : " ") + std::to_string(m.aParcad[id].nPodbroj);
        v.push_back(s + " x" + std::to_string(t.GetBrojTabli()) + (t.GetPrevelikoParce() ? " !" : ""));
    }
    return v;
}

double Povrsina(const CPovrsina2dSDuzimaSavijanja& p)
{
    return p.DajPovrsinu2d().Povrsina(CToler::gDefltTol);
}
} // namespace

// The slab of Q188 cut in strips: [V-1], [V-2 x3], [V-2, V-3]; the pieces lie on their stock
// sheets one after another along the length; the pieces' area and the waste.
TEST_F(PlanSecenjaTest, SlabInStrips)
{
    Ploca();
    const CPlanSecenja plan = Plan();
    ASSERT_EQ(1u, plan.GetArrOplata().size());
    const CPlanSecenjaOplate& o = plan.GetArrOplata()[0];
    EXPECT_EQ(Oplata(), o.GetId());
    ASSERT_EQ(1u, o.GetArrMreza().size());
    const SPlanSecenjaMreze& m = o.GetArrMreza()[0];
    EXPECT_EQ(L"Q188", m.strNaziv);
    EXPECT_EQ((std::vector<double>{2.15, 6.0}), (std::vector<double>{m.dB, m.dL}));
    EXPECT_NEAR(2.959, m.dTezina, 0.0005);
    CKarakteristikeMreze q188;
    ASSERT_TRUE(gBazaTipskihMreza.Get(L"Q188", q188));
    EXPECT_EQ(L"Q188", gBazaTipskihMreza.Get(m.nKljuc).GetNaziv());
    EXPECT_EQ((std::vector<std::string>{"1 x1", "2 2 2 x1", "2 3 x1"}), Sheme(m));
    ASSERT_EQ(3u, m.aParcad.size());
    std::vector<double> mere;
    for (const SParceMreze& p : m.aParcad)
        mere.insert(mere.end(),
                    {std::round(p.dDimenzija1 * 1e6) / 1e6, std::round(p.dDimenzija2 * 1e6) / 1e6});
    EXPECT_EQ((std::vector<double>{2.0, 6.0, 2.15, 1.8, 2.0, 1.8}), mere);
    EXPECT_EQ(1, m.aParcad[0].nBrojPozicije);
    EXPECT_EQ(m_pozicija, m.aParcad[0].idPozicije);

    // The third piece of the second sheet lies from 3.60 to 5.40 along the stock sheet.
    const CGabarit2d g = m.aTable[1].DajNizIsecenihParcadi()[2].DajPovrsinu2d().GetGabarit();
    EXPECT_NEAR(0, g.GetMinTeme().GetX(), 1e-9);
    EXPECT_NEAR(3.6, g.GetMinTeme().GetY(), 1e-9);
    EXPECT_NEAR(5.4, g.GetMaxTeme().GetY(), 1e-9);
    double parcad = 0;
    for (const CTablaIsecenaNaParcad& t : m.aTable)
        for (int i = 0; i < (int)t.DajNizIsecenihParcadi().GetSize(); ++i)
            parcad += Povrsina(t.DajNizIsecenihParcadi()[i]) * t.GetBrojTabli();
    EXPECT_NEAR(31.08, parcad, 1e-6);
    EXPECT_NEAR(7.62, m.BrojTabli() * m.dB * m.dL - parcad, 1e-6);
}

// The pieces are needed the formwork's quantity times, twice for a two-sided mesh; a formwork
// of quantity 0 needs none.
TEST_F(PlanSecenjaTest, QuantityAndTwoSidedMeshes)
{
    struct Slucaj
    {
        int kolicina, obostrano, tabli;
    };
    for (const Slucaj& s :
         {Slucaj{1, 0, 3}, Slucaj{2, 0, 6}, Slucaj{0, 0, 0}, Slucaj{1, 1, 6}, Slucaj{2, 1, 11}})
    {
        SCOPED_TRACE(s.kolicina * 10 + s.obostrano);
        const CId oplata = NovaOplata(s.kolicina);
        m_pozicija = Pozicija(1, oplata);
        Ploca(s.obostrano);
        const CPlanSecenja plan = Plan(0, CId(), oplata);
        ASSERT_EQ(1u, plan.GetArrOplata().size());
        EXPECT_EQ(s.tabli, BrojTabli(plan));
    }
}

// Two narrow long pieces: a strip each, or side by side on one shelf; a piece wider than the
// sheet stands turned on a shelf of an isotropic mesh, unless it is bent or the mesh is not
// isotropic; a piece larger than its stock sheet gets one of its own, flagged, and no other
// piece joins it.
TEST_F(PlanSecenjaTest, StripsShelvesTurnsAndPiecesTooLarge)
{
    struct Slucaj
    {
        const char* ime;
        const wchar_t* mreza;
        std::vector<CTabla> table;
        int algoritam;
        std::vector<std::string> sheme;
    };
    const Slucaj slucajevi[] = {
        {"strips", L"Q188", {Tabla(0.8, 6.0), Tabla(0.8, 6.0, 1, 0)}, 0, {"1 x2"}},
        {"shelves", L"Q188", {Tabla(0.8, 6.0), Tabla(0.8, 6.0, 1, 0)}, 1, {"1 1 x1"}},
        {"side by side, then a new shelf",
         L"Q188",
         {Tabla(1.0, 3.0), Tabla(1.0, 2.0), Tabla(0.5, 3.1)},
         1,
         {"1 2 3 x1"}},
        {"turned on a shelf", L"Q188", {Tabla(3.0, 1.0)}, 1, {"1 x1"}},
        {"not turned in strips", L"Q188", {Tabla(3.0, 1.0)}, 0, {"1 x1 !"}},
        {"bent is not turned", L"Q188", {Tabla(3.0, 1.0, 0, 0, 0, 0.5)}, 1, {"1 x1 !"}},
        {"too long", L"Q188", {Tabla(1.0, 6.5), Tabla(1.0, 1.0)}, 1, {"1 x1 !", "2 x1"}},
        {"too long in strips", L"Q188", {Tabla(2.15, 6.002), Tabla(2.15, 1.0)}, 0, {"1 x1 !", "2 x1"}},
        {"within the tolerance", L"Q188", {Tabla(2.1505, 5.0), Tabla(2.1505, 1.0009)}, 0, {"1 2 x1"}},
        {"not isotropic", L"R188", {Tabla(3.0, 1.0)}, 1, {"1 x1 !"}},
        // A full sheet's shelf with room for the narrowest piece only within the tolerance, or not.
        {"narrowest in the room left", L"Q188", {Tabla(1.8509, 6.0), Tabla(0.3, 6.0)}, 1, {"1 2 x1"}},
        {"narrowest past the room left", L"Q188", {Tabla(1.8511, 6.0), Tabla(0.3, 6.0)}, 1, {"1 x1", "2 x1"}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        const CId oplata = NovaOplata();
        m_pozicija = Pozicija(1, oplata, s.mreza);
        Mreza(s.table);
        const CPlanSecenja plan = Plan(s.algoritam, CId(), oplata);
        ASSERT_EQ(1u, plan.GetArrOplata().size());
        ASSERT_EQ(1u, plan.GetArrOplata()[0].GetArrMreza().size());
        std::vector<std::string> sheme = Sheme(plan.GetArrOplata()[0].GetArrMreza()[0]);
        EXPECT_EQ(s.sheme, sheme);
    }
}

// Positions 1 (2.15 x 2.50) and 2 (2.15 x 3.00): each on its own stock sheet, or both on one when
// the pieces may share within the formwork, or within the drawing (one entry, no id) even
// across formworks; across formworks sharing in the formwork does not join them. The position's
// cut sheets only, when it is asked for.
TEST_F(PlanSecenjaTest, SharingScopesAndOnePosition)
{
    struct Slucaj
    {
        const char* ime;
        int jedinstven, iskoristi;
        bool drugaOplata;
        int tabli;
        size_t unosa;
    };
    const Slucaj slucajevi[] = {
        {"within a position", 0, 0, false, 2, 1}, {"within the formwork", 0, 1, false, 1, 1},
        {"within the drawing", 1, 0, true, 1, 1}, {"both switches", 1, 1, true, 1, 1},
        {"formworks apart", 0, 1, true, 2, 2},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        const CId prva = NovaOplata();
        const CId druga = s.drugaOplata ? NovaOplata() : prva;
        const CId p1 = Pozicija(1, prva), p2 = Pozicija(2, druga);
        Mreza({Tabla(2.15, 2.5)}, p1);
        Mreza({Tabla(2.15, 3.0)}, p2);
        Postavi(s.jedinstven, s.iskoristi);
        const CPlanSecenja plan = Plan(0, CId(), s.drugaOplata && !s.jedinstven ? CId() : prva);
        // Without a formwork asked for, the formworks of the earlier cases answer empty.
        int tabli = 0;
        size_t unosa = 0;
        for (const CPlanSecenjaOplate& o : plan.GetArrOplata())
        {
            unosa += o.GetArrMreza().empty() ? 0 : 1;
            for (const SPlanSecenjaMreze& m : o.GetArrMreza())
                tabli += m.BrojTabli();
        }
        EXPECT_EQ(s.tabli, tabli);
        EXPECT_EQ(s.unosa, unosa);
        if (s.jedinstven)
        {
            EXPECT_TRUE(plan.GetArrOplata()[0].GetId().IsNull());
        }
        // Position 2's cut sheets: its own, or the shared one with both pieces.
        const CPlanSecenja samoDruga = Plan(0, CId(), CId(), p2);
        int komada = 0;
        for (const CPlanSecenjaOplate& o : samoDruga.GetArrOplata())
            for (const SPlanSecenjaMreze& m : o.GetArrMreza())
                for (const CTablaIsecenaNaParcad& t : m.aTable)
                    komada += (int)t.DajNizIdovaIsecenihParcadi().size();
        EXPECT_EQ(s.tabli == 1 ? 2 : 1, komada);
        // Clear the drawing's plan for the next case.
        Kolicina(0, prva);
        Kolicina(0, druga);
    }
}

// Positions 1 to 4 with one full-width piece each, 2.50, 3.00, 3.50 and 3.00, sharing in the
// formwork: the ordinals need 3 stock sheets, the order 3, 2, 4, 1 two; an order that cannot
// be bettered is kept. The arrangement indexes the formwork's list, whatever its ordinals. The
// first move tried (the first position after the second) lays the first's piece on the second's
// sheet, which leaves that order at three sheets.
TEST_F(PlanSecenjaTest, ArrangementSearch)
{
    struct Slucaj
    {
        const char* ime;
        std::vector<int> redniBrojevi;
        std::vector<std::vector<double>> duzine;
        int tekuci, najbolji;
        std::vector<int> raspored;
    };
    const Slucaj slucajevi[] = {
        {"fewer sheets", {1, 2, 3, 4}, {{2.5}, {3.0}, {3.5}, {3.0}}, 3, 2, {2, 1, 3, 0}},
        {"list not in ordinal order", {3, 1, 4, 2}, {{3.5}, {2.5}, {3.0}, {3.0}}, 3, 2, {0, 3, 2, 1}},
        // Neither the ordinals nor the longest first do it: a position moved does.
        {"a move",
         {1, 2, 3, 4, 5, 6},
         {{2.35}, {2.95}, {2.35}, {1.75}, {1.15}, {1.15}},
         3,
         2,
         {0, 2, 1, 3, 4, 5}},
        {"a tie keeps the order", {1, 2}, {{3.0}, {3.0}}, 1, 1, {0, 1}},
        {"no pieces", {5, 4}, {{}, {}}, 0, 0, {1, 0}},
        {"the first move", {1, 2, 3, 4}, {{3.0}, {2.0}, {4.0}, {2.5, 0.5}}, 3, 2, {1, 2, 0, 3}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        const CId oplata = NovaOplata();
        for (size_t i = 0; i < s.redniBrojevi.size(); ++i)
        {
            const CId p = Pozicija(s.redniBrojevi[i], oplata);
            std::vector<CTabla> table;
            for (double l : s.duzine[i])
                table.push_back(Tabla(2.15, l, 0, 10 * (double)table.size()));
            if (!table.empty()) Mreza(table, p);
        }
        const CPlanSecenja plan = Plan(0, oplata);
        EXPECT_EQ(s.tekuci, plan.DajBrojTabliTekuciRaspored());
        EXPECT_EQ(s.najbolji, plan.DajBrojTabliNajboljiRaspored());
        CArray<int, int> raspored;
        plan.DajNajboljiRaspored(raspored);
        std::vector<int> v;
        for (int i = 0; i < raspored.GetSize(); ++i)
            v.push_back(raspored[i]);
        EXPECT_EQ(s.raspored, v);
    }
}

// Built with every id empty the plan renews the cutting indices first; built for a formwork it
// leaves them as they are.
TEST_F(PlanSecenjaTest, RenewsTheIndicesOnlyForTheWholeDrawing)
{
    const CId mreza = Mreza({Tabla(2.15, 1.0), Tabla(1.0, 1.0)});
    EXPECT_EQ((std::vector<int>{1, 2}), Indeksi(mreza));
    {
        CBaseManager mgr(&m_db);
        auto* m = static_cast<CMreza*>(mgr.getentW(mreza));
        m->GetArrTabli()[0].SetIndexSecenja(4);
        mgr.closeent(m);
    }
    Plan(0, CId(), Oplata());
    EXPECT_EQ((std::vector<int>{4, 2}), Indeksi(mreza));
    const CPlanSecenja plan = Plan();
    EXPECT_EQ((std::vector<int>{1, 2}), Indeksi(mreza));
    EXPECT_EQ((std::vector<std::string>{"1 2 x1"}), Sheme(plan.GetArrOplata()[0].GetArrMreza()[0]));
    EXPECT_EQ(0, CPozicijaMreze::ResetSvihIndeksaSecenja(&m_db));
}

// A mesh that cannot be opened for writing while the plan renews the indices keeps its index;
// the plan still answers with its pieces.
TEST_F(PlanSecenjaTest, AMeshHeldOpenKeepsItsIndexAndThePlanAnswers)
{
    const CId mreza = Mreza({Tabla(2.15, 1.0)});
    {
        CBaseManager mgr(&m_db);
        auto* m = static_cast<CMreza*>(mgr.getentW(mreza));
        m->GetArrTabli()[0].SetIndexSecenja(3);
        mgr.closeent(m);
    }
    CBaseManager drugi(&m_db);
    S4Entity* otvoren = drugi.getentR(mreza);
    ASSERT_TRUE(otvoren);
    const CPlanSecenja plan = Plan();
    drugi.closeent(otvoren);
    EXPECT_EQ(std::vector<int>{3}, Indeksi(mreza));
    ASSERT_EQ(1u, plan.GetArrOplata()[0].GetArrMreza().size());
    EXPECT_EQ((std::vector<std::string>{"3 x1"}), Sheme(plan.GetArrOplata()[0].GetArrMreza()[0]));
}

namespace
{
// FNV-1a over the values, after their count.
std::string Otisak(const std::vector<long long>& v, int broj)
{
    unsigned long long h = 1469598103934665603ull;
    for (long long x : v)
    {
        h ^= (unsigned long long)x;
        h *= 1099511628211ull;
    }
    char s[40];
    std::snprintf(s, sizeof s, "%d:%016llx", broj, h);
    return s;
}

// Every cut sheet of a plan: its count, its flag and each piece's entry, index and corner, after
// the stock sheets used.
std::string Otisak(const CPlanSecenja& plan)
{
    std::vector<long long> v;
    for (const CPlanSecenjaOplate& o : plan.GetArrOplata())
        for (const SPlanSecenjaMreze& m : o.GetArrMreza())
            for (const CTablaIsecenaNaParcad& t : m.aTable)
            {
                v.insert(v.end(), {t.GetBrojTabli(), t.GetPrevelikoParce() ? 1 : 0});
                const auto& ids = t.DajNizIdovaIsecenihParcadi();
                for (int k = 0; k < t.DajNizIsecenihParcadi().GetSize(); ++k)
                {
                    const CTacka2d a = t.DajNizIsecenihParcadi()[k].DajPovrsinu2d().GetGabarit().GetMinTeme();
                    v.insert(v.end(), {ids[k], m.aParcad[ids[k]].nPodbroj, std::llround(a.GetX() * 1e6),
                                       std::llround(a.GetY() * 1e6)});
                }
            }
    return Otisak(v, BrojTabli(plan));
}
} // namespace

// Random formworks, laid and searched, against the plans and orders recorded from the plain
// method: strips and shelves of many positions sharing the formwork, pieces turned, bent, too
// large, equal within the tolerance, a second and a non-isotropic mesh type, two-sided meshes
// and a formwork of two.
TEST_F(PlanSecenjaTest, RandomFormworksKeepTheirRecordedPlansAndOrders)
{
    struct Slucaj
    {
        unsigned seme;
        int pozicija, parcadi, algoritam, kolicina;
        const char* plan;
        int tekuci, najbolji;
        const char* raspored;
    };
    const Slucaj slucajevi[] = {
        {1, 8, 3, 0, 1, "34:b6f66c0a2b24e48f", 34, 33, "8:701d6e6e004a1c1b"},
        {2, 8, 3, 1, 1, "33:8ab8bc98ce7c4d7c", 33, 32, "8:aefb6b17cfb1cde9"},
        {3, 30, 6, 0, 1, "228:33d92abca36a5f64", 228, 224, "30:eb06fa95db4e7e14"},
        {4, 30, 6, 1, 1, "140:f1f1cd6e00bf05d9", 140, 135, "30:4b5c971f56dbae24"},
        {5, 60, 12, 0, 2, "1647:cd555a5e9676a3ff", 1647, 1627, "60:e9d00103cc3c7f61"},
        {6, 60, 12, 1, 2, "1090:8ffc31fa88ce4316", 1090, 1063, "60:7ab79f641bcf890b"},
        {7, 120, 10, 0, 1, "1347:0f6e1ad062be8b76", 1347, 1337, "120:434e3d5cb78c2ee3"},
        {8, 2, 1, 0, 1, "2:2eaf76e359755a5c", 2, 2, "2:9a691200c548b748"},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.seme);
        const CId oplata = NovaOplata(s.kolicina);
        Postavi(0, 1);
        std::mt19937 slucaj(s.seme);
        std::uniform_real_distribution<double> sirina(0.2, 2.3), duzina(0.3, 6.3), jedan(0, 1);
        for (int i = 0; i < s.pozicija; ++i)
        {
            // Every seventh position of the non-isotropic type, every fifth with a second mesh type.
            const CId p = Pozicija((i * 7) % s.pozicija + 1, oplata, i % 7 == 3 ? L"R188" : L"Q188");
            if (i % 5 == 2)
            {
                CBaseManager mgr(&m_db);
                auto* w = static_cast<CPozicijaMreze*>(mgr.getobjW(p));
                CKarakteristikeMreze q257;
                EXPECT_TRUE(gBazaTipskihMreza.Get(L"Q257", q257));
                w->SetKarakteristikeMreze2(&q257);
                w->SetKolicina2(2);
                mgr.closeobj(w);
            }
            // A third of the pieces repeat an earlier one, some off by less than the tolerance.
            std::vector<CTabla> table;
            std::vector<std::pair<double, double>> mere;
            for (int k = 0; k < s.parcadi; ++k)
            {
                double b = std::round(sirina(slucaj) * 100) / 100, l = std::round(duzina(slucaj) * 100) / 100;
                if (!mere.empty() && jedan(slucaj) < 0.35)
                {
                    const auto& m = mere[(size_t)(jedan(slucaj) * mere.size()) % mere.size()];
                    b = m.first + (jedan(slucaj) < 0.5 ? 0.0004 : 0);
                    l = m.second;
                }
                mere.emplace_back(b, l);
                table.push_back(Tabla(b, l, 3 * k, 0, 0, jedan(slucaj) < 0.1 ? l / 2 : -1));
            }
            Mreza(table, p, i % 4 == 1);
        }
        const CPlanSecenja plan = Plan(s.algoritam, CId(), oplata);
        const CPlanSecenja pretraga = Plan(s.algoritam, oplata, oplata);
        CArray<int, int> r;
        pretraga.DajNajboljiRaspored(r);
        std::vector<long long> raspored;
        for (int i = 0; i < r.GetSize(); ++i)
            raspored.push_back(r[i]);
        EXPECT_EQ(s.plan, Otisak(plan));
        EXPECT_EQ(s.plan, Otisak(pretraga));
        EXPECT_EQ(s.tekuci, pretraga.DajBrojTabliTekuciRaspored());
        EXPECT_EQ(s.najbolji, pretraga.DajBrojTabliNajboljiRaspored());
        EXPECT_EQ(s.raspored, Otisak(raspored, (int)raspored.size()));
        Kolicina(0, oplata);
    }
}

// A cut sheet moved, into a new one or over another, takes its pieces, their entries, its count
// and its mark along; a copy keeps its own, and a row of sheets growing keeps every piece.
TEST(TablaIsecenaNaParcad, MovesTakeThePiecesAlongAndCopiesKeepTheirOwn)
{
    auto tabla = [](int n, int broj, bool preveliko)
    {
        CTablaIsecenaNaParcad t;
        for (int k = 0; k < n; ++k)
            t.DodajParce(Tabla(0.5 + k, 2, k).GetPovrsina(), 10 + k);
        t.SetBrojTabli(broj);
        t.SetPrevelikoParce(preveliko);
        return t;
    };
    auto isto = [](const CTablaIsecenaNaParcad& a, const CTablaIsecenaNaParcad& b)
    {
        EXPECT_EQ(a.GetBrojTabli(), b.GetBrojTabli());
        EXPECT_EQ(a.GetPrevelikoParce(), b.GetPrevelikoParce());
        EXPECT_EQ(a.DajNizIdovaIsecenihParcadi(), b.DajNizIdovaIsecenihParcadi());
        ASSERT_EQ(a.DajNizIsecenihParcadi().GetSize(), b.DajNizIsecenihParcadi().GetSize());
        for (int k = 0; k < a.DajNizIsecenihParcadi().GetSize(); ++k)
            EXPECT_TRUE(a.DajNizIsecenihParcadi()[k] == b.DajNizIsecenihParcadi()[k]) << k;
    };
    const CTablaIsecenaNaParcad uzor = tabla(3, 4, true);
    CTablaIsecenaNaParcad izvor = uzor;
    const CTablaIsecenaNaParcad nova(std::move(izvor));
    isto(nova, uzor);
    CTablaIsecenaNaParcad druga = tabla(1, 2, false);
    CTablaIsecenaNaParcad treca = uzor;
    druga = std::move(treca);
    isto(druga, uzor);
    CTablaIsecenaNaParcad kopija = druga;
    kopija.DodajParce(Tabla(9, 9).GetPovrsina(), 99);
    isto(druga, uzor);
    std::vector<CTablaIsecenaNaParcad> red;
    for (int i = 0; i < 40; ++i)
        red.push_back(tabla(i % 4, i + 1, i % 2 == 0));
    for (int i = 0; i < 40; ++i)
        isto(red[i], tabla(i % 4, i + 1, i % 2 == 0));
    // Pieces set at once, over a sheet that held others, are those added one by one; what
    // PostaviParce hands back is the piece kept.
    for (int n : {0, 1, 3})
    {
        CTablaIsecenaNaParcad t = tabla(2, 4, true);
        t.PostaviBrojParcadi(n);
        for (int k = n - 1; k >= 0; --k)
            EXPECT_EQ(&t.PostaviParce(k, Tabla(0.5 + k, 2, k).GetPovrsina(), 10 + k),
                      &t.DajNizIsecenihParcadi()[k]);
        isto(t, tabla(n, 4, true));
    }
}

namespace
{
std::string BrojUPlanu(double x)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.6g", std::fabs(x) < 5e-10 ? 0.0 : x);
    return b;
}

// Of an id, its place among the known ones ("-" for none, "?" for one unknown).
std::string MestoUPlanu(const CId& id, const std::vector<CId>& poznati, const char* ime)
{
    if (id.IsNull()) return "-";
    for (size_t i = 0; i < poznati.size(); ++i)
        if (poznati[i] == id) return ime + std::to_string(i + 1);
    return "?";
}
} // namespace

// A table of drawings and their whole plans, every field of every entry, sheet type, piece and
// cut sheet (the pieces' places and bend lines), and the search's counts and order: strips and
// shelves, pieces turned, bent, too large and within the tolerance, three mesh types of one
// position, two-sided meshes and quantities, the sharing scopes, the answer for a formwork or a
// position, a drawing in centimetres.
TEST_F(PlanSecenjaTest, WholePlansOfATableOfDrawings)
{
    std::vector<CId> oplate, pozicije;
    std::string zapis;
    auto nova = [&](int kolicina, const wchar_t* naziv)
    {
        const CId id = NovaOplata(kolicina);
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(id));
        o->SetNaziv(naziv);
        mgr.closeobj(o);
        oplate.push_back(id);
        return id;
    };
    auto pozicija =
        [&](int redniBroj, const CId& oplata, const wchar_t* mreza = L"Q188", const wchar_t* oznaka = L"")
    {
        const CId id = Pozicija(redniBroj, oplata, mreza);
        if (*oznaka)
        {
            CBaseManager mgr(&m_db);
            auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(id));
            p->PostaviStrDodatnuOznaku(oznaka);
            mgr.closeobj(p);
        }
        pozicije.push_back(id);
        return id;
    };
    auto jos = [&](const CId& p, const wchar_t* mreza2, int kolicina2, const wchar_t* mreza3, int kolicina3)
    {
        CBaseManager mgr(&m_db);
        auto* w = static_cast<CPozicijaMreze*>(mgr.getobjW(p));
        CKarakteristikeMreze k2, k3;
        EXPECT_TRUE(gBazaTipskihMreza.Get(mreza2, k2));
        w->SetKarakteristikeMreze2(&k2);
        w->SetKolicina2(kolicina2);
        if (mreza3)
        {
            EXPECT_TRUE(gBazaTipskihMreza.Get(mreza3, k3));
            w->SetKarakteristikeMreze3(&k3);
            w->SetKolicina3(kolicina3);
        }
        mgr.closeobj(w);
    };
    auto opisi = [&](const char* ime, const CPlanSecenja& plan)
    {
        zapis += std::string("== ") + ime + ": sheets " + std::to_string(plan.DajBrojTabliTekuciRaspored()) +
                 " -> " + std::to_string(plan.DajBrojTabliNajboljiRaspored()) + ", order";
        CArray<int, int> r;
        plan.DajNajboljiRaspored(r);
        for (int i = 0; i < r.GetSize(); ++i)
            zapis += " " + std::to_string(r[i]);
        zapis += "\n";
        for (const CPlanSecenjaOplate& o : plan.GetArrOplata())
        {
            zapis += "formwork " + MestoUPlanu(o.GetId(), oplate, "F") + " \"" +
                     uzorak::Utf8(o.GetNaziv().GetString()) + "\"\n";
            for (const SPlanSecenjaMreze& m : o.GetArrMreza())
            {
                zapis += " type " + uzorak::Utf8(m.strNaziv.GetString()) + " " + BrojUPlanu(m.dB) + " x " +
                         BrojUPlanu(m.dL) + " weight " + BrojUPlanu(m.dTezina) + " key " +
                         (m.nKljuc == SPlanSecenjaMreze::kNemaUBazi
                              ? std::string("none")
                              : uzorak::Utf8(gBazaTipskihMreza.Get(m.nKljuc).GetNaziv().GetString())) +
                         " m/unit " + BrojUPlanu(m.dMetaraPoJedinici) + " stock " +
                         std::to_string(m.BrojTabli()) + "\n";
                for (size_t k = 0; k < m.aParcad.size(); ++k)
                {
                    const SParceMreze& p = m.aParcad[k];
                    zapis += "  piece " + std::to_string(k) + ": " + BrojUPlanu(p.dDimenzija1) + " x " +
                             BrojUPlanu(p.dDimenzija2) + " pos " + std::to_string(p.nBrojPozicije) + " \"" +
                             uzorak::Utf8(p.strOznaka.GetString()) + "\" index " +
                             std::to_string(p.nPodbroj) + " " + MestoUPlanu(p.idPozicije, pozicije, "P") +
                             "\n";
                }
                for (const CTablaIsecenaNaParcad& t : m.aTable)
                {
                    zapis += "  sheet x" + std::to_string(t.GetBrojTabli()) +
                             (t.GetPrevelikoParce() ? " too large" : "") + ":";
                    for (int k = 0; k < t.DajNizIsecenihParcadi().GetSize(); ++k)
                    {
                        const CPovrsina2dSDuzimaSavijanja& p = t.DajNizIsecenihParcadi()[k];
                        const CGabarit2d g = p.DajPovrsinu2d().GetGabarit();
                        zapis += " " + std::to_string(t.DajNizIdovaIsecenihParcadi()[k]) + "@" +
                                 BrojUPlanu(g.GetMinTeme().GetX()) + "," + BrojUPlanu(g.GetMinTeme().GetY()) +
                                 ".." + BrojUPlanu(g.GetMaxTeme().GetX()) + "," +
                                 BrojUPlanu(g.GetMaxTeme().GetY());
                        const auto& duzi = p.DajNizDuzijSavijanja2d();
                        for (int d = 0; d < duzi.GetSize(); ++d)
                            zapis += " bend " + BrojUPlanu(duzi[d].GetTeme1().GetX()) + "," +
                                     BrojUPlanu(duzi[d].GetTeme1().GetY()) + "-" +
                                     BrojUPlanu(duzi[d].GetTeme2().GetX()) + "," +
                                     BrojUPlanu(duzi[d].GetTeme2().GetY());
                    }
                    zapis += "\n";
                }
            }
        }
    };
    auto isprazni = [&]
    {
        for (const CId& o : oplate)
            Kolicina(0, o);
    };
    // The drawing's own formwork, empty.
    Kolicina(0);
    oplate.push_back(Oplata());

    {
        const CId o = nova(1, L"Slab");
        m_pozicija = pozicija(1, o);
        Ploca();
        opisi("slab in strips", Plan(0, o, o));
        opisi("slab on shelves", Plan(1, o, o));
        isprazni();
    }
    {
        const CId o = nova(2, L"Two of them");
        m_pozicija = pozicija(7, o, L"Q188", L"ab");
        Ploca(1);
        opisi("two-sided, quantity 2", Plan(0, CId(), o));
        isprazni();
    }
    {
        const CId o = nova(1, L"Types");
        const CId p = pozicija(3, o, L"Q188", L"c");
        jos(p, L"Q257", 2, L"R188", 1);
        Mreza(
            {Tabla(2.0, 3.0), Tabla(3.0, 1.0, 3, 0), Tabla(1.0, 2.0, 7, 0, 0, 0.5), Tabla(2.15, 6.01, 9, 0)},
            p);
        opisi("three types in strips", Plan(0, CId(), o));
        opisi("three types on shelves", Plan(1, CId(), o));
        isprazni();
    }
    {
        const CId o = nova(1, L"Pieces");
        const CId p = pozicija(2, o);
        Mreza({Tabla(2.1505, 5.0), Tabla(2.1505, 1.0009, 3, 0), Tabla(0.5, 1.0, 6, 0),
               Tabla(0.5, 1.0004, 7, 0), Tabla(1.8, 6.5, 9, 0), Tabla(0.3, 2.0, 12, 0, 0, 1.2)},
              p);
        opisi("pieces in strips", Plan(0, CId(), o));
        opisi("pieces on shelves", Plan(1, CId(), o));
        isprazni();
    }
    {
        const CId o = nova(1, L"Shared");
        const CId p1 = pozicija(1, o), p2 = pozicija(2, o);
        Mreza({Tabla(2.15, 2.5), Tabla(1.0, 1.0, 3, 0)}, p1);
        Mreza({Tabla(2.15, 3.0), Tabla(1.0, 1.0, 3, 0)}, p2);
        opisi("each position apart", Plan(0, CId(), o));
        Postavi(0, 1);
        opisi("within the formwork", Plan(0, CId(), o));
        opisi("within the formwork, position 2", Plan(0, CId(), CId(), p2));
        const CId d = nova(1, L"Other");
        const CId p3 = pozicija(1, d);
        Mreza({Tabla(2.15, 0.5), Tabla(1.0, 1.0, 3, 0)}, p3);
        opisi("two formworks", Plan(0, CId(), CId(), p3));
        Postavi(1, 0);
        opisi("within the drawing", Plan(0, CId(), CId()));
        opisi("within the drawing, formwork Shared", Plan(0, CId(), o));
        opisi("within the drawing, position 3", Plan(1, CId(), CId(), p3));
        Postavi(0, 0);
        isprazni();
    }
    {
        const CId o = nova(1, L"Search");
        Postavi(0, 1);
        const double duzine[] = {2.35, 2.95, 2.35, 1.75, 1.15, 1.15};
        for (int i = 0; i < 6; ++i)
            Mreza({Tabla(2.15, duzine[i])}, pozicija(i + 1, o));
        opisi("search in strips", Plan(0, o, o));
        opisi("search on shelves", Plan(1, o, o));
        opisi("search of another formwork", Plan(0, oplate[1], o));
        Postavi(0, 0);
        isprazni();
    }
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d && d->SetKolikoJeMetaraACADUnit(0.01));
        mgr.closeobj(d);
    }
    {
        const CId o = nova(1, L"Centimetres");
        const CId p = pozicija(4, o);
        Mreza({Tabla(200, 300), Tabla(215, 300, 300, 0), Tabla(100, 100.05, 600, 0), Tabla(100, 100, 800, 0)},
              p);
        opisi("centimetres", Plan(0, CId(), o));
        opisi("centimetres on shelves", Plan(1, o, o));
    }
    uzorak::Proveri("entitystore/tests/uzorci/PlanSecenja.txt", zapis);
}
