// A whole constant position spliced by one division of its bar: the parts grouped into new
// positions, the positions made, the bars replaced by their parts and the series cut.
#include "command/splicing/tests/NastavljanjeFixture.h"
#include "entitystore/PodaciReprezentaZaSeriju.h"
#include "entitystore/Reprezent.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace NastavljanjeArmatureKonstPozicijaTests
{
typedef CNastavljanjeArmature N;

// Helpers that build a numbered source position in the fixture's formwork, run the splice and read
// the results back. List 0 of the formwork holds positions; in a position, list 0 holds drawn bars
// and list 1 holds series. Each helper opens its own manager and closes what it opened, so a test
// holds ids between steps rather than open objects.
class KonstPozicijaTest : public NastavljanjeFixture
{
protected:
    // With stock length 1200 the tests get parts of 742, 1200 and 1200. Their sum, 3142, exceeds
    // 2996 by 146, which is two laps of 73.
    static CPoliLinija3d Bar2996() { return Poli({CTacka(0, 0, 0), CTacka(2996, 0, 0)}); }
    // Positions numbered as given, bars 100 long.
    void Zauzmi(std::vector<int> const& brojevi)
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_idOplata));
        std::unique_ptr<AObjectIdArray> a(o->ObjectArrayW(0));
        for (int broj : brojevi)
        {
            auto* p = new CPozicijaSipke;
            p->SetRedniBr(broj);
            p->SetGeometrijuSipke(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)})));
            a->DodajNovi(p, mgr);
        }
        // The list wrapper is let go before the formwork it came from is closed; keep this order
        // when adding steps.
        a.reset();
        mgr.closeobj(o);
    }
    // Position 1 of the 29.96 m bar, B500B 12, a stirrup, with n drawn bars 100 apart across.
    CId Pozicija1(int n)
    {
        const CId poz = Pozicija(Bar2996(), 1);
        {
            CBaseManager mgr;
            auto* p = dynamic_cast<CPozicijaSipke*>(mgr.getobjW(poz));
            p->SetUzengija(1);
            mgr.closeobj(p);
        }
        for (int i = 0; i < n; i++)
        {
            const CId id = Sipka(poz);
            CBaseManager mgr;
            auto* s = dynamic_cast<CSipka*>(mgr.getentW(id));
            CTransform T;
            // Bar i lies at y = 100 * i, so a part can be traced back to its bar by y alone while
            // x tells which part it is.
            T.Transliraj(CVektor(0, 100.0 * i, 0));
            s->SetTransform(T);
            s->SetTipPokazivaca(1, 5);
            s->SetTipPokazivaca(2, 7);
            s->SetKomentar(L"k");
            s->SetKolicina(3);
            mgr.closeent(s);
        }
        return poz;
    }
    // The drawn bar's ends along x and its pointers.
    struct SSipka
    {
        double od = 0, doo = 0, y = 0;
        int p1 = -1, p2 = -1, kolicina = 0;
    };
    // The ends are read after the bar's own transform is applied, so they are drawing coordinates
    // and not those of the position's shape. An entity that is no drawn bar gives the defaults,
    // whose pointers of -1 match no expected value.
    SSipka Sipka_(const CId& id)
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CSipka*>(mgr.getentR(id));
        SSipka r;
        if (!s) return r;
        CPoliLinija3d p = s->GetGeometrijuSipke().GetPoliLinija3d();
        p.Transformisi(s->GetTransform());
        r.od = p.GetCvor(0).GetX();
        r.doo = p.GetCvor(p.BrojCvorova() - 1).GetX();
        r.y = p.GetCvor(0).GetY();
        r.p1 = s->GetTipPokazivaca(1);
        r.p2 = s->GetTipPokazivaca(2);
        r.kolicina = s->GetKolicina();
        mgr.closeent(s);
        return r;
    }
    // The whole position spliced in mode 0 with Ls 12 m: the result, the caller's id after, the
    // new series and positions.
    struct SCela
    {
        int r = -1;
        CId id;
        OCArray<CId> serije, pozicije;
    };
    // Runs the three steps in the order they depend on: the division fills P with parts, the
    // grouping turns the parts into reprezenti and mapa, and the cut uses both. The two 1200 parts
    // share a position, hence the 2. The cut takes c.id by reference and may clear it, so it
    // starts as a copy and the caller's poz stays usable.
    SCela Cela(const CId& poz, int pokazivacNastavka = 0)
    {
        CPodaciZaDlgNastavljanjeArm P;
        P.m_idPozicije = poz;
        P.m_tipPokazivacaNastavka = pokazivacNastavka;
        Podeli(P, Bar2996(), 1200, 0);
        CArray<int, int> reprezenti, mapa;
        EXPECT_EQ(2, P.OdrediBrojNovihPozicija(0, reprezenti, mapa));
        SCela c;
        c.id = poz;
        c.r = N::PodeliCeluPozicijuZaNastavljanje(P, c.serije, c.pozicije, c.id, reprezenti, mapa);
        return c;
    }
    // Puts an entity into list 0 or 1 of the position. The entity is handed over to the list, so
    // callers pass a fresh one and do not delete it.
    void Dodaj(const CId& poz, int lista, S4Entity* e)
    {
        CBaseManager mgr;
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjW(poz));
        std::unique_ptr<AEntityIdArray>(p->EntityArrayW(lista))->DodajNovi(e, mgr);
        mgr.closeobj(p);
    }
};

// reprezenti holds, for each new position, the index of the part that stands for it; mapa holds,
// for each part, the index of its new position. With the second variant, its parts follow the
// first variant's in mapa: {0, 1, 1, 1, 1, 0} has three entries for each, and the last part of the
// second variant shares the position of part 0. A hook at the bar's end keeps parts 1 and 2 apart
// although both are 1200 long.
TEST_F(KonstPozicijaTest, PartsOfEqualShapeAndEndKindsShareANewPosition)
{
    struct
    {
        const char* sta;
        int nacin, t2, druga;
        std::vector<double> duzine;
        int pozicija;
        std::vector<int> reprezenti, mapa;
    } const slucajevi[] = {
        {"mode 0", 0, 0, 0, {742, 1200, 1200}, 2, {0, 1}, {0, 1, 1}},
        {"mode 2 with the second variant", 2, 0, 1, {742, 1200, 1200}, 2, {0, 1}, {0, 1, 1, 1, 1, 0}},
        {"the second variant left out", 2, 0, 0, {742, 1200, 1200}, 2, {0, 1}, {0, 1, 1}},
        {"a hook at end 2", 0, etkKuka, 0, {742, 1200, 1200}, 3, {0, 1, 2}, {0, 1, 2}},
    };
    for (const auto& c : slucajevi)
    {
        CPodaciZaDlgNastavljanjeArm P;
        Podeli(P, Bar2996(), 1200, c.nacin, 0, c.t2);
        // The second variant is divided by mode 1 into its own lists, so the lengths checked next
        // are still those of the first variant.
        if (c.nacin == 2) Podeli(P, Bar2996(), 1200, 1, 0, c.t2, 1);
        EXPECT_EQ(c.duzine, Duzine(P.m_geomDelova)) << c.sta;
        CArray<int, int> reprezenti, mapa;
        // A stale entry that the grouping has to clear; otherwise 7 would stand in front of the
        // expected indices.
        reprezenti.Add(7);
        EXPECT_EQ(c.pozicija, P.OdrediBrojNovihPozicija(c.druga, reprezenti, mapa)) << c.sta;
        EXPECT_EQ(c.reprezenti, Niz(reprezenti)) << c.sta;
        EXPECT_EQ(c.mapa, Niz(mapa)) << c.sta;
        // The hook belongs to the bar's end 2, so the last part alone carries it, while that
        // part's start is a cut and stays free.
        if (c.t2)
        {
            EXPECT_EQ(etkSlobodan, P.m_kukePocetka[2]);
            EXPECT_EQ(etkKuka, P.m_kukeKraja[2]);
        }
    }
}

// Numbers 1 and 3 are in use, so three new positions get 2, 4 and 5: the gap is filled first, then
// counting goes on past 3.
TEST_F(KonstPozicijaTest, NewPositionsTakeTheFirstFreeNumbersAndTheSourcesData)
{
    Zauzmi({1, 3});
    const CId izvor = Pozicija1(0);
    CPodaciZaDlgNastavljanjeArm P;
    Podeli(P, Bar2996(), 1200, 0, 0, etkKuka);
    CArray<int, int> reprezenti, mapa;
    ASSERT_EQ(3, P.OdrediBrojNovihPozicija(0, reprezenti, mapa));
    OCArray<CId> nove;
    // A leftover id that must be dropped by the call, as the size of 3 below shows.
    nove.Add(CId());
    CBaseManager mgr;
    auto* src = dynamic_cast<APozicijaSipke*>(mgr.getobjR(izvor));
    ASSERT_EQ(0, P.NapraviNoveKonstPozicije(m_idOplata, src, reprezenti, mapa, nove, 0, nullptr, 1));
    mgr.closeobj(src);
    ASSERT_EQ(3, nove.GetSize());
    const int brojevi[] = {2, 4, 5};
    for (int k = 0; k < 3; k++)
    {
        auto* p = dynamic_cast<CPozicijaSipke*>(mgr.getobjR(nove[k]));
        ASSERT_NE(nullptr, p) << k;
        EXPECT_EQ(brojevi[k], p->GetRedniBroj()) << k;
        EXPECT_EQ(CString(L"B500B"), p->GetStrCelik());
        EXPECT_EQ(CString(L"12"), p->GetStrOblArm());
        EXPECT_EQ(1, p->GetUzengija());
        EXPECT_EQ(P.m_kukePocetka[reprezenti[k]], p->GetTipKuke(1)) << k;
        EXPECT_EQ(P.m_kukeKraja[reprezenti[k]], p->GetTipKuke(2)) << k;
        EXPECT_TRUE(p->GetGeometrijuSipke().GetPoliLinija3d() ==
                    P.m_geomDelova[reprezenti[k]].GetPoliLinija3d());
        mgr.closeobj(p);
    }
    // Two positions from the numbers taken, the source and three new ones.
    EXPECT_EQ(6u, Ids(m_idOplata, 0).size());
}

TEST_F(KonstPozicijaTest, NoPositionIsMadeBeyondTheLastNumber)
{
    // 9990 numbers in use, the source's among them; 9999 is the last number a formwork gives.
    std::vector<int> zauzeti;
    for (int b = 1; b < 9990; b++)
        zauzeti.push_back(b);
    Zauzmi(zauzeti);
    const CId izvor = Pozicija(Bar2996(), 9990);
    CPodaciZaDlgNastavljanjeArm P;
    Podeli(P, Bar2996(), 1200, 0);
    // Only 9991 to 9999 are free, nine numbers. Ten are asked for first: the call must refuse with
    // code 10 and leave nothing behind, since even one position made by it would take a number
    // that the request for nine needs.
    for (int n : {10, 9})
    {
        CArray<int, int> reprezenti, mapa;
        for (int k = 0; k < n; k++)
            reprezenti.Add(k % 3);
        OCArray<CId> nove;
        const size_t pre = Ids(m_idOplata, 0).size();
        CBaseManager mgr;
        auto* src = dynamic_cast<APozicijaSipke*>(mgr.getobjR(izvor));
        const int r = P.NapraviNoveKonstPozicije(m_idOplata, src, reprezenti, mapa, nove, 0, nullptr, 0);
        mgr.closeobj(src);
        EXPECT_EQ(n == 9 ? 0 : 10, r) << n;
        EXPECT_EQ(r ? 0 : n, nove.GetSize()) << n;
        EXPECT_EQ(pre + (r ? 0 : n), Ids(m_idOplata, 0).size()) << n;
    }
}

// With source 1 the index runs through both lists of needed series as one: index 0 is the 105 long
// shape of the first list and index 1 the 150 long one of the second. Source 2 counts from the
// start of the second list and leaves the shape where it was, so its first node is not at the
// origin.
TEST_F(KonstPozicijaTest, NeededSeriesPartsComeInCanonicalPositionAndInMemoryNothingIsStored)
{
    const CId izvor = Pozicija1(0);
    CPodaciZaDlgNastavljanjeArm P;
    for (double y : {5.0, 50.0})
    {
        CPodaciZaPotrebnuKonstSeriju d;
        // For y = 5 the bar runs from 5 to 110, 105 long; for y = 50 it runs from 50 to 200, 150
        // long.
        d.m_Geometrija = CGeometrijaSipke(Poli({CTacka(10, y, 0), CTacka(10, y + 100 + y, 0)}));
        d.m_eKuka1 = etkKuka;
        (y < 10 ? P.m_potrebneKonstSerije : P.m_potrebneKonstSerije2).Add(d);
    }
    struct
    {
        int izvorDelova, reprezent;
        bool kanonski;
        double duzina;
    } const slucajevi[] = {{1, 0, true, 105}, {1, 1, true, 150}, {2, 0, false, 150}};
    for (const auto& c : slucajevi)
    {
        CArray<int, int> reprezenti, mapa;
        reprezenti.Add(c.reprezent);
        OCArray<CId> nove;
        OCArray<CPozicijaSipke*> uMemoriji;
        CBaseManager mgr;
        auto* src = dynamic_cast<APozicijaSipke*>(mgr.getobjR(izvor));
        ASSERT_EQ(0, P.NapraviNoveKonstPozicije(m_idOplata, src, reprezenti, mapa, nove, c.izvorDelova,
                                                &uMemoriji, 1));
        mgr.closeobj(src);
        EXPECT_EQ(0, nove.GetSize());
        EXPECT_EQ(1u, Ids(m_idOplata, 0).size());
        ASSERT_EQ(1, uMemoriji.GetSize());
        // A position made in memory belongs to the caller, so the pointer is taken over at once
        // and freed on every way out.
        std::unique_ptr<CPozicijaSipke> p(uMemoriji[0]);
        const CPoliLinija3d g = p->GetGeometrijuSipke().GetPoliLinija3d();
        EXPECT_NEAR(c.duzina, g.Duzina(), 1e-9);
        EXPECT_EQ(c.kanonski, g.GetCvor(0).IsEqual(CTacka(0, 0, 0), Tol())) << c.izvorDelova;
        EXPECT_EQ(etkKuka, p->GetTipKuke(1));
        // The source has number 1. Nothing is stored, so 2 is still free in each case.
        EXPECT_EQ(2, p->GetRedniBroj());
    }
}

TEST_F(KonstPozicijaTest, EveryBarAndPlanSeriesOfThePositionIsReplacedByItsParts)
{
    const CId poz = Pozicija1(2);
    const CId serija = Serija(poz, 2996, 500, 50);
    // Left as they are: a representative bar, sections, a series drawn from a segment.
    Dodaj(poz, 0, new CReprezent);
    Dodaj(poz, 1, new CKonstSerijaUpoduznomPreseku);
    Dodaj(poz, 1, new CKonstSerijaUpoprecnomPreseku);
    const CId poSegmentu = Serija(poz, 2996, 500, 50);
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentW(poSegmentu));
        s->PostaviIndeksSegmentaZaRepr(0);
        mgr.closeent(s);
    }
    // Taken before the cut, while the indices still hold: list 0 has the two drawn bars and then
    // the representative, list 1 has the plan series, the two sections and the segment series.
    const std::vector<CId> ostaju0 = {Ids(poz, 0)[2]}, ostaju1 = {Ids(poz, 1)[1], Ids(poz, 1)[2], poSegmentu};

    const SCela c = Cela(poz, 1);
    EXPECT_EQ(0, c.r);
    // The entities left as they were still need their position, so it stays and the id is not
    // cleared.
    EXPECT_EQ(poz, c.id);
    ASSERT_EQ(2, c.pozicije.GetSize());
    EXPECT_EQ(ostaju0, Ids(poz, 0));
    EXPECT_EQ(ostaju1, Ids(poz, 1));
    EXPECT_FALSE(Postoji(serija));
    EXPECT_EQ(3, c.serije.GetSize());

    // Bar 0 of each new position: part 0; bars 0, 1 of the second: parts 1 and 2 of bar 0.
    const std::vector<CId> prva = Ids(c.pozicije[0], 0), druga = Ids(c.pozicije[1], 0);
    ASSERT_EQ(2u, prva.size());
    ASSERT_EQ(4u, druga.size());
    // Ordered by bar and then by part, so i % 3 is the part and i < 3 means bar 0. The second
    // position holds two parts of each bar, which is why bar 1 starts at druga[2].
    const SSipka delovi[] = {Sipka_(prva[0]), Sipka_(druga[0]), Sipka_(druga[1]),
                             Sipka_(prva[1]), Sipka_(druga[2]), Sipka_(druga[3])};
    const double od[] = {0, 669, 1796}, doo[] = {742, 1869, 2996};
    for (int i = 0; i < 6; i++)
    {
        EXPECT_NEAR(od[i % 3], delovi[i].od, 1e-6) << i;
        EXPECT_NEAR(doo[i % 3], delovi[i].doo, 1e-6) << i;
        EXPECT_NEAR(i < 3 ? 0 : 100, delovi[i].y, 1e-6) << i;
        EXPECT_EQ(3, delovi[i].kolicina);
    }
    EXPECT_EQ(3u, Ids(c.pozicije[0], 1).size() + Ids(c.pozicije[1], 1).size());
}

// The staggered modes cut each plan series into two alternating ones, every other bar of the
// line in each; the other modes keep every bar of the line in each new series.
TEST_F(KonstPozicijaTest, OnlyTheStaggeredModesAlternateTheSeriesBars)
{
    // The bars of each new series of the 11 of the line; a staggered mode's second variant by mode 1.
    const struct
    {
        int nacin;
        bool cikCak;
        const char* sipke;
    } slucajevi[] = {
        {0, false, " 11 11 11"},     {1, false, " 11 11 11"},     {2, true, " 6 6 6 5 5 5"},
        {3, false, " 11 11 11"},     {4, false, " 11 11 11"},     {5, true, " 6 6 6 5 5 5"},
        {6, true, " 6 6 6 6 5 5 5"}, {7, true, " 6 6 6 6 5 5 5"},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.nacin);
        const int nacin = c.nacin;
        const bool cikCak = c.cikCak;
        const CId poz = Pozicija1(1);
        Serija(poz, 2996, 500, 50);
        CPodaciZaDlgNastavljanjeArm P;
        P.m_idPozicije = poz;
        // A fatal failure inside the helper would only leave the helper; this stops the test
        // before it works on an incomplete division.
        ASSERT_NO_FATAL_FAILURE(Podeli(P, Bar2996(), 1200, nacin));
        if (cikCak)
        {
            ASSERT_NO_FATAL_FAILURE(Podeli(P, Bar2996(), 1200, 1, 0, 0, 1));
        }
        CArray<int, int> reprezenti, mapa;
        P.OdrediBrojNovihPozicija(cikCak, reprezenti, mapa);
        OCArray<CId> serije, pozicije;
        // The cut may clear the id it is given, so it gets a copy.
        CId id = poz;
        EXPECT_EQ(0, N::PodeliCeluPozicijuZaNastavljanje(P, serije, pozicije, id, reprezenti, mapa));
        ASSERT_LT(0, serije.GetSize());
        std::string sipke;
        for (int i = 0; i < serije.GetSize(); i++)
        {
            CBaseManager mgr;
            const auto* s = dynamic_cast<const CKonstSerijaUosnovi*>(mgr.getentR(serije[i]));
            ASSERT_TRUE(s);
            std::vector<CPoliLinija3d> b;
            s->DajSipke(b);
            sipke += " " + std::to_string(b.size());
            mgr.closeent(s);
        }
        EXPECT_EQ(c.sipke, sipke);
    }
}

// Once its only bar is replaced the position is empty: it is erased, the caller's id becomes null,
// and the formwork lists just the new positions.
TEST_F(KonstPozicijaTest, TheOnlyBarTakesItsPositionAlong)
{
    const CId poz = Pozicija1(1);
    const SCela c = Cela(poz);
    EXPECT_EQ(0, c.r);
    EXPECT_TRUE(c.id.IsNull());
    EXPECT_FALSE(Postoji(poz));
    EXPECT_EQ(Niz(c.pozicije), Ids(m_idOplata, 0));
}

// Every part of a drawn bar keeps the bar's note, quantity, both-sides and schedule flags and
// its own display: thickness, rounding and colour.
TEST_F(KonstPozicijaTest, PartsKeepTheBarsDataAndDisplay)
{
    const CId poz = Pozicija1(1);
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CSipka*>(mgr.getentW(Ids(poz, 0)[0]));
        ASSERT_TRUE(s);
        s->SetObostrano(1);
        s->SetSpecifikacija(0);
        s->SetPrikazSaDebljinom(2);
        s->SetPrikazZaobljen(1);
        s->SetSopstvenaBoja(3);
        mgr.closeent(s);
    }
    const SCela c = Cela(poz);
    ASSERT_EQ(0, c.r);
    int delova = 0;
    for (int k = 0; k < c.pozicije.GetSize(); k++)
        for (const CId& id : Ids(c.pozicije[k], 0))
        {
            SCOPED_TRACE(delova);
            CBaseManager mgr;
            auto* s = dynamic_cast<CSipka*>(mgr.getentR(id));
            ASSERT_TRUE(s);
            EXPECT_EQ(CString(L"k"), s->GetKomentar());
            EXPECT_EQ(3, s->GetKolicina());
            EXPECT_EQ(1, s->GetObostrano());
            EXPECT_EQ(0, s->GetSpecifikacija());
            EXPECT_EQ(2, s->GetPrikazSaDebljinom());
            EXPECT_EQ(1, s->GetPrikazZaobljen());
            EXPECT_EQ(3, s->GetSopstvenaBoja());
            mgr.closeent(s);
            ++delova;
        }
    // One part in the first position and two in the second. Without this count, empty lists would
    // pass unnoticed.
    EXPECT_EQ(3, delova);
}

TEST_F(KonstPozicijaTest, CutEndsTakeTheirPointerFromTheEndKindThere)
{
    // The bar's own ends keep 5 and 7; a hook at a cut shows no pointer, as the preview does.
    struct
    {
        int kuka;
        // pocetak is the pointer expected at the start of the part after a cut, kraj the one at
        // the end of the part before it. A free end takes the splice pointer 9 set below.
        int pocetak, kraj;
    } const slucajevi[] = {{etkSlobodan, 9, 9}, {etkNavoj, 0, 10}, {etkSpojnica, 0, 0}, {etkKuka, 0, 0}};
    for (const auto& c : slucajevi)
    {
        const CId poz = Pozicija1(1);
        const CId sipka = Ids(poz, 0)[0];
        CPodaciZaDlgNastavljanjeArm P;
        P.m_tipPokazivacaNastavka = 9;
        Podeli(P, Bar2996(), 1200, 0, 0, 0, 0, c.kuka);
        ASSERT_EQ(c.kuka, P.m_kukeKraja[0]);
        CArray<int, int> reprezenti, mapa;
        P.OdrediBrojNovihPozicija(0, reprezenti, mapa);
        OCArray<CId> neKoristi, novePozicije;
        CId id;
        ASSERT_EQ(0, N::PodeliSipkuZaNastavljanje(sipka, P, neKoristi, novePozicije, id, reprezenti, mapa));
        std::vector<SSipka> delovi;
        for (int i = 0; i < 3; i++)
        {
            const std::vector<CId> u = Ids(novePozicije[mapa[i]], 0);
            ASSERT_FALSE(u.empty());
            // Parts are found through mapa. When parts 1 and 2 share a position, part 1 is first
            // in its list and part 2 last; when a part has a position to itself, first and last
            // are the same bar.
            delovi.push_back(Sipka_(u[i == 2 ? u.size() - 1 : 0]));
        }
        EXPECT_EQ(5, delovi[0].p1) << c.kuka;
        EXPECT_EQ(7, delovi[2].p2) << c.kuka;
        for (int i = 0; i < 2; i++)
        {
            EXPECT_EQ(c.kraj, delovi[i].p2) << c.kuka << " " << i;
            EXPECT_EQ(c.pocetak, delovi[i + 1].p1) << c.kuka << " " << i;
        }
    }
}

TEST_F(KonstPozicijaTest, WithoutRoomTheBarStaysAndTheCodeIsAnswered)
{
    const CId poz = Pozicija1(2);
    const CId serija = Serija(poz, 2996, 500, 50);
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_idOplata));
        // The source takes one of the two places, leaving one for the two positions needed. The
        // refusal comes before either is made, so bars, series and the formwork's list must all be
        // unchanged.
        std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->PostaviKapacitet(2);
        mgr.closeobj(o);
    }
    const std::vector<CId> sipke = Ids(poz, 0);
    const SCela c = Cela(poz);
    EXPECT_EQ(10, c.r);
    EXPECT_EQ(poz, c.id);
    EXPECT_EQ(sipke, Ids(poz, 0));
    EXPECT_EQ(std::vector<CId>{serija}, Ids(poz, 1));
    EXPECT_EQ(0, c.pozicije.GetSize());
    EXPECT_EQ(1u, Ids(m_idOplata, 0).size());
}

// A nonzero answer here does not mean that nothing changed. The series with representative data is
// refused with 14, but the drawn bar has already been replaced by parts in two new positions. The
// old position loses its bar and survives because the series is still in it.
TEST_F(KonstPozicijaTest, ARefusedSeriesIsAnsweredAndKeepsThePositionWhileTheBarIsCut)
{
    const CId poz = Pozicija1(1);
    const CId serija = Serija(poz, 2996, 500, 50);
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentW(serija));
        s->SetPodatkeReprezenta(CPodaciReprezentaZaSeriju());
        mgr.closeent(s);
    }
    const SCela c = Cela(poz);
    EXPECT_EQ(14, c.r);
    EXPECT_EQ(poz, c.id);
    EXPECT_TRUE(Ids(poz, 0).empty());
    EXPECT_EQ(std::vector<CId>{serija}, Ids(poz, 1));
    EXPECT_EQ(2, c.pozicije.GetSize());
    EXPECT_EQ(0, c.serije.GetSize());
}
} // namespace NastavljanjeArmatureKonstPozicijaTests
