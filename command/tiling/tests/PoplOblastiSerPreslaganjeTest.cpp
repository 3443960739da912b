// The split series of a direction re-arranged into rows and rebuilt as new series, and the
// dispatch of the tiling's result list by direction.
#include "command/tiling/PodaciZaPoplSerSipki.h"
#include "command/tiling/PoplOblastiSer.h"
#include "command/splicing/tests/SerijeUOsnoviFixture.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Gabarit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <vector>

// Runs the re-arrangement on an object whose constructor had nothing to tile.
struct PoplOblastiSerPreslaganjeUvid
{
    static std::unique_ptr<CPoplOblastiSer> Prazan(CPodaciZaPoplSerSipki& p)
    {
        const double fi1 = p.m_Armatura1.DajFi(), fi2 = p.m_Armatura2.DajFi();
        p.m_Armatura1.PostaviFi(0);
        p.m_Armatura2.PostaviFi(0);
        auto o = std::make_unique<CPoplOblastiSer>(&p, 0);
        p.m_Armatura1.PostaviFi(fi1);
        p.m_Armatura2.PostaviFi(fi2);
        return o;
    }
    static void Podeli(CPoplOblastiSer& o, const OCArray<CPodaciNapravljeneSerije>& R,
                       OCArray<CPodaciNapravljeneSerije>& ostaju, CArray<CId, const CId&>& dalje,
                       CArray<CId, const CId&>& nove)
    {
        o.PodeliSerijeIPreslozhi(R, ostaju, dalje, nove, CToler::gDefltTol);
    }
    static void Prijavi(CPoplOblastiSer& o) { o.PrijaviNastavljanjeCelihPozicija(); }
};

namespace PoplOblastiSerPreslaganjeTests
{
// Series of straight bars along x split by the tiling's record of both directions.
class PreslaganjeTest : public SerijeUOsnoviFixture
{
protected:
    void SetUp() override
    {
        SerijeUOsnoviFixture::SetUp();
        m_p.m_idOplata = m_idOplata;
        m_p.m_dMetaraPoJedinici = 1.0;
        for (CPodaciArmatureSerZaPopl* a : {&m_p.m_Armatura1, &m_p.m_Armatura2})
        {
            a->m_bBezVarPoz = 0;
            a->m_nNastavljanje = 0;
            a->m_dSidrenje1A = 0.73;
            a->m_dNabavnaDuzina = 12;
            a->m_dRazmak = 0.15;
        }
    }
    CId Pozicija(double h, int broj, const wchar_t* oblArm = L"12")
    {
        return SerijeUOsnoviFixture::Pozicija(Poli({CTacka(0, 0, 0), CTacka(h, 0, 0)}), broj, oblArm);
    }

    // What the new series are: per series its bar count and bar length, per position number
    // its series.
    struct SSerija
    {
        int broj = 0;
        int sipki = 0;
        double duzina = 0;
        double ukupno = 0;
        CString oblArm;
    };
    std::vector<SSerija> Pogledaj(CArray<CId, const CId&> const& ids)
    {
        std::vector<SSerija> r;
        CBaseManager mgr;
        for (int i = 0; i < ids.GetSize(); i++)
        {
            auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(ids[i]));
            EXPECT_TRUE(s) << i;
            if (!s) continue;
            SSerija v;
            std::vector<CPoliLinija3d> sipke;
            s->DajSipke(sipke);
            v.sipki = (int)sipke.size();
            for (auto const& p : sipke)
                v.ukupno += p.Duzina();
            auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjR(s->GetParent()));
            if (poz)
            {
                v.broj = poz->GetRedniBroj();
                v.duzina = poz->GetGeometrijuSipke().GetPoliLinija3d().Duzina();
                v.oblArm = poz->GetStrOblArm();
            }
            mgr.closeobj(poz);
            mgr.closeent(s);
            r.push_back(v);
        }
        return r;
    }

    CPodaciZaPoplSerSipki m_p;
};

TEST_F(PreslaganjeTest, DirectionsThatAreNotSplitPassThrough)
{
    const CId poz = Pozicija(29.96, 1);
    const CId a = Serija(poz, 29.96, 1, 0.15), b = Serija(poz, 29.96, 1, 0.15, 0, 5);
    OCArray<CPodaciNapravljeneSerije> R;
    R.Add(CPodaciNapravljeneSerije(a, 1));
    R.Add(CPodaciNapravljeneSerije(b, 0));
    struct SSlucaj
    {
        const char* naziv;
        int nacin, bezVarPoz;
    };
    for (const SSlucaj s : {SSlucaj{"mode -1", -1, 0}, SSlucaj{"without variable positions", 0, 1}})
    {
        m_p.m_Armatura1.m_nNastavljanje = m_p.m_Armatura2.m_nNastavljanje = s.nacin;
        m_p.m_Armatura1.m_bBezVarPoz = m_p.m_Armatura2.m_bBezVarPoz = s.bezVarPoz;
        auto o = PoplOblastiSerPreslaganjeUvid::Prazan(m_p);
        OCArray<CPodaciNapravljeneSerije> ostaju;
        CArray<CId, const CId&> dalje, nove;
        PoplOblastiSerPreslaganjeUvid::Podeli(*o, R, ostaju, dalje, nove);
        ASSERT_EQ(ostaju.GetSize(), 2) << s.naziv;
        EXPECT_EQ(ostaju[0].m_id, a) << s.naziv;
        EXPECT_EQ(ostaju[1].m_id, b) << s.naziv;
        ASSERT_EQ(dalje.GetSize(), 2) << s.naziv;
        EXPECT_EQ(dalje[0], a) << s.naziv;
        EXPECT_EQ(dalje[1], b) << s.naziv;
        EXPECT_EQ(nove.GetSize(), 0) << s.naziv;
        EXPECT_TRUE(Postoji(poz)) << s.naziv;
    }
}

TEST_F(PreslaganjeTest, ASlabIsRebuiltAsConstantSeriesOfPiecesWithinTheStockLength)
{
    // 135 bars of 29.96 m every 0.15 m, lap 0.73, stock length 12.
    struct SSlucaj
    {
        int nacin;
        int serija;
        // bars of each length
        std::map<double, int> sipki;
        // bars of each series, ascending: alternate bars keep the other division
        std::vector<int> uSeriji;
    };
    const SSlucaj slucajevi[] = {
        {0, 3, {{7.42, 135}, {12.0, 270}}, {135, 135, 135}},
        {2, 6, {{7.42, 135}, {12.0, 270}}, {67, 67, 67, 68, 68, 68}},
    };
    int broj = 1;
    for (const SSlucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.nacin);
        m_p.m_Armatura1.m_nNastavljanje = c.nacin;
        const CId poz = Pozicija(29.96, broj++);
        const CId id = Serija(poz, 29.96, 19.96, 0.15, 0, 100.0 * broj);
        OCArray<CPodaciNapravljeneSerije> R;
        R.Add(CPodaciNapravljeneSerije(id, 1));
        auto o = PoplOblastiSerPreslaganjeUvid::Prazan(m_p);
        OCArray<CPodaciNapravljeneSerije> ostaju;
        CArray<CId, const CId&> dalje, nove;
        PoplOblastiSerPreslaganjeUvid::Podeli(*o, R, ostaju, dalje, nove);

        EXPECT_EQ(ostaju.GetSize(), 0);
        EXPECT_FALSE(Postoji(id)) << "the split series is erased";
        EXPECT_FALSE(Postoji(poz)) << "with its emptied position";
        const std::vector<SSerija> serije = Pogledaj(nove);
        ASSERT_EQ(nove.GetSize(), c.serija);
        ASSERT_EQ(dalje.GetSize(), c.serija);
        std::map<double, int> sipki;
        std::map<int, double> pozicije;
        double ukupno = 0;
        std::vector<int> uSeriji;
        for (const SSerija& s : serije)
        {
            uSeriji.push_back(s.sipki);
            sipki[std::round(s.duzina * 100) / 100] += s.sipki;
            pozicije[s.broj] = s.duzina;
            ukupno += s.ukupno;
        }
        EXPECT_EQ(sipki, c.sipki);
        std::sort(uSeriji.begin(), uSeriji.end());
        EXPECT_EQ(uSeriji, c.uSeriji);
        EXPECT_EQ(pozicije.size(), 2u) << "one position per length";
        // The old length plus one lap per cut.
        EXPECT_NEAR(ukupno, 135 * (29.96 + 2 * 0.73), 1e-6);
        broj += 2;
    }
}
TEST_F(PreslaganjeTest, SeriesOfOneGradeAndItemAreJoinedAcrossTheirBounds)
{
    // Two series of 134 bars every 0.15 m, the second going on where the first ends; with the
    // same item their pieces form one run per row, with another item each keeps its own. Bars
    // that run the other way still share the group: its positions serve both.
    struct SSlucaj
    {
        const wchar_t* oblArm;
        int serija;
        int pozicija;
        bool obrnut = false;
    };
    int broj = 1;
    double y = 0;
    for (const SSlucaj c : {SSlucaj{L"12", 3, 2}, SSlucaj{L"14", 6, 4}, SSlucaj{L"12", 6, 2, true}})
    {
        SCOPED_TRACE(c.serija);
        const CId p1 = Pozicija(29.96, broj++), p2 = Pozicija(29.96, broj++, c.oblArm);
        OCArray<CPodaciNapravljeneSerije> R;
        R.Add(CPodaciNapravljeneSerije(Serija(p1, 29.96, 19.95, 0.15, 0, y), 1));
        const double ugao = c.obrnut ? -std::numbers::pi / 2 : std::numbers::pi / 2;
        R.Add(CPodaciNapravljeneSerije(Serija(p2, 29.96, 19.95, 0.15, 0, y + 20.1, ugao), 1));
        y += 100;
        auto o = PoplOblastiSerPreslaganjeUvid::Prazan(m_p);
        OCArray<CPodaciNapravljeneSerije> ostaju;
        CArray<CId, const CId&> dalje, nove;
        PoplOblastiSerPreslaganjeUvid::Podeli(*o, R, ostaju, dalje, nove);
        EXPECT_EQ(ostaju.GetSize(), 0);
        ASSERT_EQ(nove.GetSize(), c.serija);
        std::map<int, CString> pozicije;
        std::map<CString, int> sipki;
        for (const SSerija& s : Pogledaj(nove))
        {
            pozicije[s.broj] = s.oblArm;
            sipki[s.oblArm] += s.sipki;
        }
        EXPECT_EQ((int)pozicije.size(), c.pozicija);
        // Every item keeps its bars: 134 bars of three pieces each.
        if (CString(c.oblArm) == L"12")
            EXPECT_EQ(sipki, (std::map<CString, int>{{L"12", 2 * 134 * 3}}));
        else
            EXPECT_EQ(sipki, (std::map<CString, int>{{L"12", 134 * 3}, {L"14", 134 * 3}}));
    }
}

TEST_F(PreslaganjeTest, ABarRunningAgainstTheGroupTakesTheOtherAlternateDivision)
{
    // Alternate bars keep alternate divisions. A series running the other way takes the other
    // division of each of its bars, so the short pieces lie where they would if all bars ran
    // one way.
    m_p.m_Armatura1.m_nNastavljanje = 2;
    std::vector<std::set<std::pair<long, long>>> kratki;
    int broj = 1;
    double y = 0;
    for (bool obrnut : {false, true})
    {
        SCOPED_TRACE(obrnut);
        const CId p1 = Pozicija(29.96, broj++), p2 = Pozicija(29.96, broj++);
        OCArray<CPodaciNapravljeneSerije> R;
        R.Add(CPodaciNapravljeneSerije(Serija(p1, 29.96, 19.95, 0.15, 0, y), 1));
        R.Add(CPodaciNapravljeneSerije(Serija(p2, 29.96, 19.95, 0.15, 0, y + 20.1,
                                              obrnut ? -std::numbers::pi / 2 : std::numbers::pi / 2),
                                       1));
        auto o = PoplOblastiSerPreslaganjeUvid::Prazan(m_p);
        OCArray<CPodaciNapravljeneSerije> ostaju;
        CArray<CId, const CId&> dalje, nove;
        PoplOblastiSerPreslaganjeUvid::Podeli(*o, R, ostaju, dalje, nove);
        EXPECT_EQ(ostaju.GetSize(), 0);
        // The middle of every short piece, in mm from the slab's corner.
        std::set<std::pair<long, long>> k;
        CBaseManager mgr;
        for (int i = 0; i < nove.GetSize(); i++)
        {
            auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(nove[i]));
            ASSERT_TRUE(s);
            std::vector<CPoliLinija3d> sipke;
            s->DajSipke(sipke);
            mgr.closeent(s);
            for (const CPoliLinija3d& p : sipke)
                if (p.Duzina() < 10)
                {
                    const CTacka c = p.GetGabarit().GetCentar();
                    k.insert({std::lround(c.GetX() * 1000), std::lround((c.GetY() - y) * 1000)});
                }
        }
        EXPECT_EQ(k.size(), 268u);
        kratki.push_back(k);
        y += 100;
        broj += 4;
    }
    EXPECT_EQ(kratki[1], kratki[0]);
}

TEST_F(PreslaganjeTest, AFullFormworkKeepsTheSeriesWhole)
{
    const CId poz = Pozicija(29.96, 1);
    const CId id = Serija(poz, 29.96, 19.96, 0.15);
    {
        CBaseManager mgr;
        auto* o = dynamic_cast<COplata*>(mgr.getobjW(m_p.m_idOplata));
        ASSERT_TRUE(o);
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(0));
        lista->PostaviKapacitet(lista->BrojElemenata());
        lista.reset();
        mgr.closeobj(o);
    }
    OCArray<CPodaciNapravljeneSerije> R;
    R.Add(CPodaciNapravljeneSerije(id, 1));
    auto o = PoplOblastiSerPreslaganjeUvid::Prazan(m_p);
    OCArray<CPodaciNapravljeneSerije> ostaju;
    CArray<CId, const CId&> dalje, nove;
    PoplOblastiSerPreslaganjeUvid::Podeli(*o, R, ostaju, dalje, nove);
    ASSERT_EQ(ostaju.GetSize(), 1);
    EXPECT_EQ(ostaju[0].m_id, id);
    EXPECT_EQ(nove.GetSize(), 0);
    EXPECT_TRUE(Postoji(id));
    EXPECT_TRUE(Postoji(poz));
    {
        CBaseManager mgr;
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(poz));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->BrojEntiteta(), 1) << "nothing was added";
        mgr.closeobj(p);
    }
    PoplOblastiSerPreslaganjeUvid::Prijavi(*o);
    ASSERT_EQ(o->GetPoruke().size(), 1u);
    EXPECT_EQ(o->GetPoruke()[0].m_strPoruka, CString(L"$$U tekucoj oplati nema mesta za novu poziciju."));
    EXPECT_EQ(o->GetPoruke()[0].m_strNaslov, CString(L"Greska"));
    EXPECT_EQ(o->GetPoruke()[0].m_nIkona, 16u);
}
} // namespace PoplOblastiSerPreslaganjeTests
