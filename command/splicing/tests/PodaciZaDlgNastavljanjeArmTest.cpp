// Variable series made from evenly varying runs of bar pieces: one new variable position per
// class of equal runs, a series per run in its place, and nothing made when refused.
#include "command/splicing/PodaciZaDlgNastavljanjeArm.h"
#include "command/splicing/tests/SerijeUOsnoviFixture.h"
#include "entitystore/PodaciDelaPodeljeneSipke.h"
#include "entitystore/VarPozicijaSipke.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <vector>

namespace PodaciZaDlgNastavljanjeArmTests
{
class PromSerijeTest : public SerijeUOsnoviFixture
{
protected:
    // The records of runs of pieces from x 0, one run per list of lengths, the runs 5 apart
    // across the bars, pieces 0.15 apart.
    static CPodaciZaDlgNastavljanjeArm Nizovi(std::vector<std::vector<double>> const& nizovi)
    {
        CPodaciZaDlgNastavljanjeArm S;
        OCArray<CPodaciDelaPodeljeneSipke> delovi;
        for (size_t n = 0; n < nizovi.size(); n++)
        {
            for (size_t k = 0; k < nizovi[n].size(); k++)
            {
                const double y = 5.0 * n + 0.15 * k;
                CPodaciDelaPodeljeneSipke d;
                d.m_Geometrija = CGeometrijaSipke(Poli({CTacka(0, y, 0), CTacka(nizovi[n][k], y, 0)}));
                d.m_nBrojDelova = 1;
                delovi.Add(d);
            }
        }
        CTransform T;
        T.SetJed();
        OCArray<CPodaciZaPotrebnuKonstSeriju> A, C;
        CVarPozicijaSipke::PokusajSpojitiUSerije(delovi, T, 1, 0, A, S.m_potrebnePromSerije, C, 0, Tol(),
                                                 0.15);
        EXPECT_EQ(A.GetSize() + C.GetSize(), 0);
        return S;
    }

    // The same outline in the drawing, whatever the placement that puts it there.
    static bool IstoMesto(const COblastSerije& a, const COblastSerije& b)
    {
        CPoliLinija3d pa, pb;
        a.GetKaoPoli3d(pa, Tol());
        b.GetKaoPoli3d(pb, Tol());
        if (pa.BrojCvorova() != pb.BrojCvorova()) return false;
        for (int k = 0; k < pa.BrojCvorova(); k++)
            if (!pa.GetCvor(k).IsEqual(pb.GetCvor(k), Tol())) return false;
        return true;
    }

    // The bar lengths of a variable position, shortest first.
    static std::vector<double> Duzine(const CVarPozicijaSipke& p)
    {
        OCArray<CPoliLinija3d> sipke;
        int ok = -1;
        p.GetIzracunateGeometrijeSipki(sipke, 0, 0, 0, nullptr, 0, 0, Tol(), 0, nullptr, nullptr, false, &ok);
        std::vector<double> d;
        for (int k = 0; k < sipke.GetSize(); ++k)
            d.push_back(sipke[k].Duzina());
        std::sort(d.begin(), d.end());
        return d;
    }
};

TEST_F(PromSerijeTest, EqualRunsShareANewVariablePositionAndEachRunKeepsItsPlace)
{
    const CId poz = Pozicija(Poli({CTacka(0, 0, 0), CTacka(12, 0, 0)}), 1);
    const CId sablon = Serija(poz, 12, 1, 0.15);
    // Runs 0 and 1 are equal, run 2 varies by another step.
    const CPodaciZaDlgNastavljanjeArm S = Nizovi({{10, 11, 12}, {10, 11, 12}, {10, 12, 14}});
    ASSERT_EQ(S.m_potrebnePromSerije.GetSize(), 3);

    CArray<int, int> klase, koja;
    CArray<CTransform, const CTransform&> tr;
    ASSERT_EQ(S.OdrediBrojNovihPromenljivihPozicij(klase, koja, tr, Tol()), 2);
    EXPECT_EQ(klase[0], 0);
    EXPECT_EQ(klase[1], 2);
    EXPECT_EQ(koja[0], 0);
    EXPECT_EQ(koja[1], 0);
    EXPECT_EQ(koja[2], 1);
    // The transform moves the representative's area onto the part's.
    for (int i = 0; i < 3; i++)
    {
        COblastSerije o = S.m_potrebnePromSerije[klase[koja[i]]].m_Oblast;
        o.Transformisi(tr[i]);
        EXPECT_TRUE(IstoMesto(o, S.m_potrebnePromSerije[i].m_Oblast)) << i;
    }

    // Unwaived checks refuse a constant position, and nothing is made.
    int greska = 0;
    OCArray<CId> nove, pozicije;
    CTransform I;
    I.SetJed();
    EXPECT_EQ(S.NapraviPromSerije(sablon, 0, greska, nove, pozicije, klase, koja, tr, I, nullptr, nullptr,
                                  nullptr, 0, 1),
              0);
    EXPECT_EQ(greska, 13);
    EXPECT_EQ(nove.GetSize() + pozicije.GetSize(), 0);

    greska = 0;
    ASSERT_EQ(S.NapraviPromSerije(sablon, 1, greska, nove, pozicije, klase, koja, tr, I, nullptr, nullptr,
                                  nullptr, 0, 1),
              1);
    EXPECT_EQ(greska, 0);
    ASSERT_EQ(pozicije.GetSize(), 2);
    ASSERT_EQ(nove.GetSize(), 3);
    CBaseManager mgr;
    const std::vector<std::vector<double>> duzine = {{10, 11, 12}, {10, 12, 14}};
    std::vector<int> brojevi;
    for (int c = 0; c < 2; c++)
    {
        auto* p = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjR(pozicije[c]));
        ASSERT_TRUE(p) << c;
        brojevi.push_back(p->GetRedniBroj());
        EXPECT_EQ(p->GetStrOblArm(), CString(L"12"));
        const std::vector<double> d = Duzine(*p);
        ASSERT_EQ(d.size(), duzine[c].size()) << c;
        for (size_t k = 0; k < d.size(); k++)
            EXPECT_NEAR(d[k], duzine[c][k], 1e-6) << c;
        mgr.closeobj(p);
    }
    EXPECT_NE(brojevi[0], 1);
    EXPECT_NE(brojevi[1], 1);
    EXPECT_NE(brojevi[0], brojevi[1]);
    for (int i = 0; i < 3; i++)
    {
        auto* s = dynamic_cast<CPromSerijaUosnovi*>(mgr.getentR(nove[i]));
        ASSERT_TRUE(s) << i;
        EXPECT_TRUE(IstoMesto(s->GetOblastSerije(), S.m_potrebnePromSerije[i].m_Oblast)) << i;
        EXPECT_EQ(s->GetParent(), pozicije[koja[i]]) << i;
        mgr.closeent(s);
    }
}

TEST_F(PromSerijeTest, TheChoiceOfTheCurrentFormworkMakesThePositionsFormworkCurrent)
{
    const CId poz = Pozicija(Poli({CTacka(0, 0, 0), CTacka(12, 0, 0)}), 1);
    const CId sablon = Serija(poz, 12, 1, 0.15);
    const CPodaciZaDlgNastavljanjeArm S = Nizovi({{10, 11, 12}, {10, 12, 14}});
    CArray<int, int> klase, koja;
    CArray<CTransform, const CTransform&> tr;
    ASSERT_EQ(S.OdrediBrojNovihPromenljivihPozicij(klase, koja, tr, Tol()), 2);
    // Another formwork, current while the pieces are made in the spliced position's one.
    CId druga;
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        druga = d->DodajOplatu(mgr, new COplata);
        mgr.closeobj(d);
    }
    ASSERT_FALSE(druga.IsNull());
    ASSERT_NE(druga, m_idOplata);

    struct Slucaj
    {
        int tekuca;
        CId ocekivana;
    };
    for (const Slucaj& k : {Slucaj{1, m_idOplata}, Slucaj{0, druga}})
    {
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            d->SetTekucaOplata(druga);
            mgr.closeobj(d);
        }
        int greska = 0;
        OCArray<CId> nove, pozicije;
        CTransform I;
        I.SetJed();
        ASSERT_EQ(S.NapraviPromSerije(sablon, 1, greska, nove, pozicije, klase, koja, tr, I, nullptr, nullptr,
                                      nullptr, 0, k.tekuca),
                  1)
            << k.tekuca;
        ASSERT_EQ(pozicije.GetSize(), 2) << k.tekuca;
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        EXPECT_EQ(d->GetTekucaOplata(), k.ocekivana) << k.tekuca;
        mgr.closeobj(d);
        // Either way the new positions go into the spliced position's formwork.
        for (int c = 0; c < 2; c++)
        {
            S4Object* p = mgr.getobjR(pozicije[c]);
            ASSERT_TRUE(p) << k.tekuca << " " << c;
            EXPECT_EQ(p->GetParent(), m_idOplata) << k.tekuca << " " << c;
            mgr.closeobj(p);
        }
    }
}
} // namespace PodaciZaDlgNastavljanjeArmTests

// Classes of the constant parts of a spliced variable series: equal canonical shapes with equal
// end kinds share a class wherever the parts lie, numbered over both lists of needed pieces.
namespace PodaciZaDlgNastavljanjeArmKlaseTests
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// An L of legs a along x and b along y, turned by ugao and moved to (x, y).
CPoliLinija3d L(double a, double b, double ugao = 0, double x = 0, double y = 0)
{
    CPoliLinija3d p = Poli({CTacka(0, b, 0), CTacka(0, 0, 0), CTacka(a, 0, 0)});
    CTransform T;
    T.SetJed();
    T.Rotiraj(CTacka(0, 0, 0), CVektor::zVektor, ugao);
    T.Transliraj(CVektor(x, y, 0));
    p.Transformisi(T);
    return p;
}

CPodaciZaPotrebnuKonstSeriju Deo(const CPoliLinija3d& p, ETipKuke k1 = etkSlobodan, ETipKuke k2 = etkSlobodan)
{
    CPodaciZaPotrebnuKonstSeriju d;
    d.m_Geometrija = CGeometrijaSipke(p);
    d.m_eKuka1 = k1;
    d.m_eKuka2 = k2;
    return d;
}

struct SKlase
{
    std::vector<int> reprezenti, mapa;
};

SKlase Klase(const std::vector<CPodaciZaPotrebnuKonstSeriju>& prva,
             const std::vector<CPodaciZaPotrebnuKonstSeriju>& druga = {})
{
    CPodaciZaDlgNastavljanjeArm P;
    for (const auto& d : prva)
        P.m_potrebneKonstSerije.Add(d);
    for (const auto& d : druga)
        P.m_potrebneKonstSerije2.Add(d);
    CArray<int, int> r, m;
    const int n = P.OdrediBrojNovihPozKonstSerijaOdPromSerije(r, m);
    SKlase k{{r.GetData(), r.GetData() + r.GetSize()}, {m.GetData(), m.GetData() + m.GetSize()}};
    EXPECT_EQ(n, r.GetSize());
    return k;
}

TEST(PodaciZaDlgNastavljanjeArmKlaseTest, EqualShapesWithEqualEndKindsShareAClass)
{
    struct Slucaj
    {
        const char* sta;
        std::vector<CPodaciZaPotrebnuKonstSeriju> prva, druga;
        std::vector<int> reprezenti, mapa;
    };
    const Slucaj slucajevi[] = {
        {"equal parts in different places",
         {Deo(L(200, 50)), Deo(L(200, 50, 1.1, 700, -300))},
         {},
         {0},
         {0, 0}},
        {"other end kind at end 1", {Deo(L(200, 50)), Deo(L(200, 50), etkKuka)}, {}, {0, 1}, {0, 1}},
        {"other end kind at end 2",
         {Deo(L(200, 50)), Deo(L(200, 50), etkSlobodan, etkNavoj)},
         {},
         {0, 1},
         {0, 1}},
        {"a leg longer", {Deo(L(200, 50)), Deo(L(200, 51))}, {}, {0, 1}, {0, 1}},
        {"a straight bar and an L",
         {Deo(Poli({CTacka(0, 0, 0), CTacka(250, 0, 0)})), Deo(L(200, 50))},
         {},
         {0, 1},
         {0, 1}},
        {"the first class found wins",
         {Deo(L(200, 50)), Deo(L(90, 20)), Deo(L(200, 50, 2)), Deo(L(90, 20, 0, 5))},
         {},
         {0, 1},
         {0, 1, 0, 1}},
        // The single bars are numbered after the series.
        {"single bars after the series",
         {Deo(L(200, 50)), Deo(L(90, 20))},
         {Deo(L(90, 20, 3)), Deo(L(40, 40))},
         {0, 1, 3},
         {0, 1, 1, 2}},
        {"only single bars", {}, {Deo(L(40, 40)), Deo(L(40, 40, 1))}, {0}, {0, 0}},
        {"nothing", {}, {}, {}, {}},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        const SKlase k = Klase(c.prva, c.druga);
        EXPECT_EQ(c.reprezenti, k.reprezenti);
        EXPECT_EQ(c.mapa, k.mapa);
    }
}

TEST(PodaciZaDlgNastavljanjeArmKlaseTest, PartsWithinTheToleranceShareAClassWhereverTheyLie)
{
    // A sweep of lengths in small steps: each part and its twin longer by just under the
    // tolerance fall into one class, whatever cell of coordinates either lies in; a twin longer
    // by twice the tolerance never does.
    const double t = Tol().GetTackaToler();
    for (int j = 0; j < 1000; j++)
    {
        const double a = 300 + j * 0.37 * t;
        const SKlase blizu = Klase({Deo(L(a, 50)), Deo(L(a + 0.9 * t, 50, 0.4, 20, 30))});
        ASSERT_EQ(std::vector<int>({0, 0}), blizu.mapa) << j;
        const SKlase obrnuto = Klase({Deo(L(a + 0.9 * t, 50, 0.4, 20, 30)), Deo(L(a, 50))});
        ASSERT_EQ(std::vector<int>({0, 0}), obrnuto.mapa) << j;
        const SKlase dalje = Klase({Deo(L(a, 50)), Deo(L(a + 2 * t, 50))});
        ASSERT_EQ(std::vector<int>({0, 1}), dalje.mapa) << j;
    }
}
} // namespace PodaciZaDlgNastavljanjeArmKlaseTests
