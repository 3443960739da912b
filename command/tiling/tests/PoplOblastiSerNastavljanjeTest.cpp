/*
 * Checks how long reinforcement bars are cut into lapped pieces no longer than the stock length,
 * both when whole positions are replaced by new ones and when a series is divided bar by bar. The
 * fixture builds a small drawing with a formwork, positions, bars and series, and records the
 * series in two lists with a map of spacing and lap for each. One group of tests runs the driver
 * over these lists and then reads back lists, maps, positions and messages. The others call the
 * cutting of one position, or the division of one series, directly and compare piece lengths and
 * places with worked figures. Objects are reached through ids, opened by a manager and closed
 * again, so a test keeps ids and reopens them after a cut.
 */
#include "command/splicing/NastavljanjeArmature.h"
#include "command/splicing/PodelaSipkeSerije.h"
#include "command/tiling/PodaciZaPoplSerSipki.h"
#include "command/tiling/PoplOblastiSer.h"
#include "testkit/CommandLineFixture.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/TestKlase.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numbers>
#include <vector>

// Runs the whole-position splicing of the driver on an object whose constructor had nothing to
// tile.
struct PoplOblastiSerNastavljanjeUvid
{
    static std::unique_ptr<CPoplOblastiSer> Prazan(CPodaciZaPoplSerSipki& p)
    {
        // Fi of both directions is zero only while the constructor runs, which leaves it nothing
        // to tile. The old values are put back before the object is returned, so the caller finds
        // p as it was.
        const double fi1 = p.m_Armatura1.DajFi(), fi2 = p.m_Armatura2.DajFi();
        p.m_Armatura1.PostaviFi(0);
        p.m_Armatura2.PostaviFi(0);
        auto o = std::make_unique<CPoplOblastiSer>(&p, 0);
        p.m_Armatura1.PostaviFi(fi1);
        p.m_Armatura2.PostaviFi(fi2);
        return o;
    }
    // Both lists as the driver splices them, then its messages.
    static int PodeliKonst(CPoplOblastiSer& o, const CPodaciArmatureSerZaPopl& arm, const CId& id,
                           OCArray<CPodelaSipkeSerije>& podele, CVektor& normala)
    {
        // Opens the series for reading, lets the driver fill podele and normala, and closes it
        // before returning the driver's result. An id of another kind of object gives -1. The
        // check is an EXPECT because gtest's ASSERT can't be used in a function that returns a
        // value, so the call needs its own guard against null.
        CBaseManager mgr;
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(id));
        EXPECT_TRUE(s);
        const int r = s ? o.PodeliSipkeKonstSerije(arm, s, id, 1.0, podele, normala) : -1;
        mgr.closeent(s);
        return r;
    }
    static int PodeliProm(CPoplOblastiSer& o, const CPodaciArmatureSerZaPopl& arm, const CId& id,
                          OCArray<CPodelaSipkeSerije>& podele, CVektor& normala)
    {
        // The same steps as for a constant series, but the cast accepts a variable one, whose bars
        // differ in length and are divided one by one.
        CBaseManager mgr;
        auto* s = dynamic_cast<CPromSerijaUosnovi*>(mgr.getentR(id));
        EXPECT_TRUE(s);
        const int r = s ? o.PodeliSipkePromSerije(arm, s, id, 1.0, podele, normala) : -1;
        mgr.closeent(s);
        return r;
    }
    // Both lists are cut before anything is reported, so that a cause met in both directions can
    // come out as one message. Lists and maps are changed in place: records of a cut series give
    // way to those of its pieces.
    static void Nastavi(CPoplOblastiSer& o, OCArray<CPodaciNapravljeneSerije>& R, CMapaPocPodataka& M,
                        OCArray<CPodaciNapravljeneSerije>& R2, CMapaPocPodataka& M2)
    {
        o.IspostujMaxDuzinuSipke(R, M);
        o.IspostujMaxDuzinuSipke(R2, M2);
        o.PrijaviNastavljanjeCelihPozicija();
    }
};

namespace PoplOblastiSerNastavljanjeTests
{
namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// One bar, one position and one series as the tiling leaves them, in a drawing of 1 m units.
class NastavljanjeTest : public CommandLineFixture
{
protected:
    void SetUp() override
    {
        CommandLineFixture::SetUp();
        ASSERT_TRUE(RegistrujKlase());
        // m_db becomes the working database before the first manager is used, since the later
        // calls that open the document and its objects name no database.
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        ASSERT_TRUE(CDokument::InitDocument(&m_db));
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        ASSERT_TRUE(d->SetKolikoJeMetaraACADUnit(1.0));
        // Every position a test makes goes into this formwork, and the counts of positions are
        // read from it.
        m_p.m_idOplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        m_p.m_dMetaraPoJedinici = 1.0;
        // Only the first direction is allowed to have its whole positions cut here. A test that
        // expects cuts in the second one sets the flag of m_Armatura2 itself.
        m_p.m_Armatura1.m_bBezVarPoz = 1;
        // The list's "Bez varijabilnih pozicija": no length limit, with the flag set.
        m_p.m_Armatura1.m_nNastavljanje = -1;
    }
    void TearDown() override
    {
        // m_db is a member and is destroyed after TearDown, so the host must let go of it first or
        // it would keep a pointer to a dead database.
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        CommandLineFixture::TearDown();
    }

    // A position of number broj with a bar along x from the origin, h long, its start of the
    // kind kuka; with tipPozicije 1 a variable one.
    CId Pozicija(double h, int broj, int tipPozicije = 0, int kuka = etkSlobodan)
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_p.m_idOplata));
        APozicijaSipke* p =
            tipPozicije ? static_cast<APozicijaSipke*>(new CVarPozicijaSipke) : new CPozicijaSipke;
        p->SetRedniBr(broj);
        p->SetStrCelik(L"B500B");
        p->SetStrOblArm(L"12");
        p->SetTipKuke(1, kuka);
        CGeometrijaSipke g(Poli({CTacka(0, 0, 0), CTacka(h, 0, 0)}));
        // A straight bar defines no plane, so its normal can't be found from the points and is
        // given here.
        g.SetNormala(CVektor(0, 0, 1), Tol());
        p->SetGeometrijuSipke(g);
        // Array 0 of the formwork holds its positions. The new position is handed to it and is
        // known from then on by the id it returns; p is not used again.
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return id;
    }
    // A series in plan of the position: bars along the line x = h / 2 from y = sirina down to 0,
    // each placed by its middle and running towards +x.
    CId Serija(const CId& pozicija, double h, double sirina = 1, double razmak = 0.2)
    {
        CLinijaSerije linija;
        // The h given here must be that of the position's bar, because the middle of the bar lies
        // on the line: with x = h / 2 the bars start at x = 0, which the checks of x rely on. A
        // width of 10 with spacing 2.5 gives four gaps and five bars.
        linija.SetDuz(CDuz(CTacka(h / 2, sirina, 0), CTacka(h / 2, 0, 0)), CVektor(0, 0, 1), Tol());
        // The line points towards -y, and a quarter turn to the left from there is +x.
        linija.SetUgao(std::numbers::pi / 2, -1, Tol(), 0);
        linija.SetRazmakNaSegmentu(0, razmak);
        auto* s = new CKonstSerijaUosnovi;
        s->SetLinijaSerije(linija);
        CBaseManager mgr;
        auto* poz = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
        // A position keeps its series in array 1 and its single bars in array 0.
        const CId id = std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(1))->DodajNovi(s, mgr);
        mgr.closeobj(poz);
        return id;
    }
    // A single bar of the position placed by T.
    CId Sipka(const CId& pozicija, const CTransform& T)
    {
        auto* s = new CSipka;
        s->SetTransform(T);
        // A quantity other than one, so that a test can see whether the pieces take it over from
        // the bar that was cut.
        s->SetKolicina(3);
        CBaseManager mgr;
        auto* poz = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
        const CId id = std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(0))->DodajNovi(s, mgr);
        mgr.closeobj(poz);
        return id;
    }

    int BrojPozicija()
    {
        CBaseManager mgr;
        auto* o = dynamic_cast<COplata*>(mgr.getobjR(m_p.m_idOplata));
        const int n = o ? o->GetBrojIskoriscenihPozSipki() : -1;
        mgr.closeobj(o);
        return n;
    }

    // What a series shows: the length of its position's bar, the position number and the
    // x extent of its bars.
    struct Pogled
    {
        double duzina = 0;
        int broj = 0;
        double x0 = 0, x1 = 0;
        int brojSipki = 0;
    };
    // Length and number come from the parent position, while the x extent comes from the first bar
    // the series draws, so a wrong length and a wrong place show up separately. One bar is enough
    // because the bars of these series start at the same x. Only constant series can be read;
    // another id fails the check and gives zeros.
    Pogled Pogledaj(const CId& idSerije)
    {
        Pogled r;
        CBaseManager mgr;
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(idSerije));
        EXPECT_TRUE(s);
        if (!s) return r;
        std::vector<CPoliLinija3d> sipke;
        s->DajSipke(sipke);
        r.brojSipki = (int)sipke.size();
        if (!sipke.empty())
        {
            r.x0 = sipke[0].GetGabarit().GetMinTeme().GetX();
            r.x1 = sipke[0].GetGabarit().GetMaxTeme().GetX();
        }
        auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjR(s->GetParent()));
        EXPECT_TRUE(poz);
        if (poz)
        {
            r.duzina = poz->GetGeometrijuSipke().GetPoliLinija3d().Duzina();
            r.broj = poz->GetRedniBroj();
        }
        mgr.closeobj(poz);
        mgr.closeent(s);
        return r;
    }

    // Relies on the manager giving null for an object that was erased. After closing, the pointer
    // is only compared with null and not followed.
    bool Postoji(const CId& id)
    {
        CBaseManager mgr;
        S4Object* o = mgr.getobjR(id);
        mgr.closeobj(o);
        return o != nullptr;
    }

    // The engine's reports.
    std::vector<CPoplOblastiSer::SPoruka> Nastavi()
    {
        // A new object for each run, so messages from an earlier run don't add up. It is built
        // from m_p as it stands, which means a test must set stock lengths and flags before
        // calling.
        auto o = PoplOblastiSerNastavljanjeUvid::Prazan(m_p);
        PoplOblastiSerNastavljanjeUvid::Nastavi(*o, m_R, m_M, m_R2, m_M2);
        return o->GetPoruke();
    }

    // Declared first and therefore destroyed last, after the lists and maps that hold ids of its
    // objects.
    AcDbDatabase m_db;
    CPodaciZaPoplSerSipki m_p;
    // Records of the made series, one list for each direction. m_M and m_M2 hold the spacing and
    // lap for the series of the list with the same ending, keyed by series id.
    OCArray<CPodaciNapravljeneSerije> m_R, m_R2;
    CMapaPocPodataka m_M, m_M2;
};

// The expected length of a piece is P = (h + (n - 1) c) / n, with n the smallest number of pieces
// for which P is not above the stock length l. Each joint adds one lap c to the steel needed.
TEST_F(NastavljanjeTest, WholePositionsAreCutIntoEqualPartsWithinTheStockLength)
{
    struct Slucaj
    {
        double h, l, c;
        int delova;
        double deo;
    };
    // For 23.5 with lap 1, two pieces would be 24.5 / 2 = 12.25, above 12, so there are three of
    // 25.5 / 3 = 8.5. For 35.96 with lap 0.6, three would be 37.16 / 3 = 12.39, so there are four
    // of 37.76 / 4 = 9.44. A bar of exactly 12 is not cut.
    const std::vector<Slucaj> slucajevi = {
        {12, 12, 0.5, 1, 12},        {20, 12, 0.5, 2, 10.25},   {23.5, 12, 1, 3, 8.5},
        {29.96, 12, 0.6, 3, 10.387}, {35.96, 12, 0.6, 4, 9.44},
    };
    int broj = 0;
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.h);
        m_R.RemoveAll();
        m_M.RemoveAll();
        m_p.m_Armatura1.m_dNabavnaDuzina = s.l;
        const CId poz = Pozicija(s.h, ++broj);
        const CId serija = Serija(poz, s.h);
        m_R.Add(CPodaciNapravljeneSerije(serija, 1));
        // Spacing first, then lap. The spacing equals the one Serija uses by default, and both
        // values must reach the records of the pieces.
        m_M[serija] = CCuvaPocPodSerije(0.2, s.c);
        // Counted with the new position already in, so a cut takes one away and adds the pieces:
        // two pieces raise the count by one. Positions of earlier cases stay in the drawing, hence
        // the comparison with a count from before. The number of bars is also read now, because a
        // cut series can't be opened later.
        const int pre = BrojPozicija();
        const int brojSipki = Pogledaj(serija).brojSipki;
        Nastavi();

        ASSERT_EQ(m_R.GetSize(), s.delova);
        EXPECT_EQ(m_M.GetCount(), s.delova);
        EXPECT_EQ(BrojPozicija(), pre - 1 + s.delova);
        EXPECT_EQ(Postoji(poz), s.delova == 1);
        // Cutting adds positions, so the counter is brought up to the count in use before the next
        // position takes its number. After the second case three positions exist and the next one
        // gets number 4.
        broj = std::max(broj, BrojPozicija());
        // Piece k runs from k (P - c) along the old bar; the series keeps its bars.
        for (int k = 0; k < s.delova; k++)
        {
            SCOPED_TRACE(k);
            const Pogled v = Pogledaj(m_R[k].m_id);
            EXPECT_NEAR(v.duzina, s.deo, 0.0015);
            EXPECT_LE(v.duzina, s.l);
            // The table gives P to three decimals, and that rounding is multiplied by k in the
            // start of a piece, so the tolerance grows with k. In the third row the last piece
            // starts at 2 (8.5 - 1) = 15 and ends at 23.5, the end of the old bar.
            EXPECT_NEAR(v.x0, k * (s.deo - s.c), 0.0015 * (k + 1));
            EXPECT_NEAR(v.x1, k * (s.deo - s.c) + s.deo, 0.0015 * (k + 1));
            EXPECT_EQ(v.brojSipki, brojSipki);
            EXPECT_EQ(m_R[k].m_nPravac, 1);
            CCuvaPocPodSerije poc;
            ASSERT_TRUE(m_M.Lookup(m_R[k].m_id, poc));
            EXPECT_DOUBLE_EQ(poc.m_dPreklop, s.c);
            EXPECT_DOUBLE_EQ(poc.m_dRazmak, 0.2);
        }
    }
}

TEST_F(NastavljanjeTest, APositionOfTwoSeriesIsCutOnceWithTheDataOfTheFirst)
{
    // A record with m_nPravac 0 is governed by m_Armatura2, so its flag has to be set for this
    // position to be cut.
    m_p.m_Armatura2.m_bBezVarPoz = 1;
    const CId poz = Pozicija(20, 1);
    const CId a = Serija(poz, 20), b = Serija(poz, 20);
    // The second series of the list comes first: its lap and direction rule.
    m_R.Add(CPodaciNapravljeneSerije(b, 0));
    // The two laps tell which record was used: 0.5 gives pieces of 20.5 / 2 = 10.25, while 2.0
    // would give 22 / 2 = 11. The stock length is left at its default, which has to be at least
    // 10.25 and below 20 for this result.
    m_R.Add(CPodaciNapravljeneSerije(a, 1));
    m_M[a] = CCuvaPocPodSerije(0.3, 2.0);
    m_M[b] = CCuvaPocPodSerije(0.2, 0.5);
    Nastavi();
    EXPECT_FALSE(Postoji(poz));
    // Two series times two pieces. If the position were cut once for each of its records, the
    // number or the lengths would differ.
    ASSERT_EQ(m_R.GetSize(), 4);
    for (int k = 0; k < 4; k++)
    {
        EXPECT_EQ(m_R[k].m_nPravac, 0);
        EXPECT_NEAR(Pogledaj(m_R[k].m_id).duzina, 10.25, 1e-6);
        CCuvaPocPodSerije poc;
        ASSERT_TRUE(m_M.Lookup(m_R[k].m_id, poc));
        EXPECT_DOUBLE_EQ(poc.m_dPreklop, 0.5);
    }
    CCuvaPocPodSerije stari;
    // Ids of series that are gone must not stay behind as keys in the map.
    EXPECT_FALSE(m_M.Lookup(a, stari));
    EXPECT_FALSE(m_M.Lookup(b, stari));
}

TEST_F(NastavljanjeTest, PositionsLeftWhole)
{
    // A variable position, a direction with variable positions and a record of a series that
    // is gone stay as they are.
    m_p.m_Armatura2.m_bBezVarPoz = 0;
    // Both bars are 30 long, so length alone would call for a cut. The first is kept because its
    // position is variable although its direction allows cutting, the second because the flag of
    // its direction is off.
    const CId var = Pozicija(30, 1, 1);
    const CId serijaVar = Serija(var, 30);
    const CId druga = Pozicija(30, 2);
    const CId serijaDruge = Serija(druga, 30);
    m_R.Add(CPodaciNapravljeneSerije(serijaVar, 1));
    m_R.Add(CPodaciNapravljeneSerije(serijaDruge, 0));
    m_M[serijaVar] = m_M[serijaDruge] = CCuvaPocPodSerije(0.2, 0.5);
    Nastavi();
    ASSERT_EQ(m_R.GetSize(), 2);
    // Order and ids must be untouched, not just the number of records.
    EXPECT_EQ(m_R[0].m_id, serijaVar);
    EXPECT_EQ(m_R[1].m_id, serijaDruge);
    EXPECT_EQ(BrojPozicija(), 2);
}

// Two long positions, one in each list, that cannot be cut: both stay whole and one message
// says why.
TEST_F(NastavljanjeTest, PositionsLeftWholeGiveOneMessage)
{
    struct Slucaj
    {
        const char* sta;
        std::function<void(CPodaciZaPoplSerSipki&)> pripremi;
        const wchar_t* poruka;
        const wchar_t* naslov;
        unsigned ikona;
    };
    const std::vector<Slucaj> slucajevi = {
        {"stock length not above the lap",
         [](CPodaciZaPoplSerSipki& p)
         {
             // Equal to the lap of 0.5 used below, which already counts as too short: a piece no
             // longer than its lap gains no length. The second direction has no stock length at
             // all, and both must end in the same single message.
             p.m_Armatura1.m_dNabavnaDuzina = 0.5;
             p.m_Armatura2.m_dNabavnaDuzina = 0.0;
         },
         L"$$Nabavna duzina nije veca od duzine preklopa; pozicije nisu nastavljene.", L"Upozorenje", 48u},
        {"full formwork",
         [](CPodaciZaPoplSerSipki& p)
         {
             // 12 is well above the lap, so the run gets past the check of the stock length and
             // stops at the lack of room instead.
             p.m_Armatura1.m_dNabavnaDuzina = p.m_Armatura2.m_dNabavnaDuzina = 12;
             CBaseManager mgr;
             auto* o = dynamic_cast<COplata*>(mgr.getobjW(p.m_idOplata));
             ASSERT_TRUE(o);
             std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(0));
             // With the capacity brought down to the present number of positions, no piece can be
             // added. The formwork stays full, so this case has to be the last one.
             lista->PostaviKapacitet(lista->BrojElemenata());
             lista.reset();
             mgr.closeobj(o);
         },
         L"$$U tekucoj oplati nema mesta za novu poziciju.", L"Greska", 16u},
    };
    m_p.m_Armatura2.m_bBezVarPoz = 1;
    int broj = 0;
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        // The positions are added before pripremi runs, because the case of the full formwork
        // leaves no room for them afterwards.
        const CId a = Pozicija(30, ++broj), b = Pozicija(30, ++broj);
        const CId sa = Serija(a, 30), sb = Serija(b, 30);
        c.pripremi(m_p);
        // Only the lists are emptied. Entries of the first case may stay in the maps, as they
        // belong to other ids.
        m_R.RemoveAll();
        m_R2.RemoveAll();
        m_R.Add(CPodaciNapravljeneSerije(sa, 1));
        m_R2.Add(CPodaciNapravljeneSerije(sb, 0));
        m_M[sa] = m_M2[sb] = CCuvaPocPodSerije(0.2, 0.5);
        const std::vector<CPoplOblastiSer::SPoruka> poruke = Nastavi();
        ASSERT_EQ(poruke.size(), 1u);
        EXPECT_EQ(poruke[0].m_strPoruka, CString(c.poruka));
        EXPECT_EQ(poruke[0].m_strNaslov, CString(c.naslov));
        EXPECT_EQ(poruke[0].m_nIkona, c.ikona);
        EXPECT_TRUE(Postoji(a));
        EXPECT_TRUE(Postoji(b));
        EXPECT_EQ(m_R.GetSize(), 1);
        EXPECT_EQ(m_R2.GetSize(), 1);
    }
}

TEST_F(NastavljanjeTest, CuttingAPositionMovesItsBarsAndSeriesIntoTwoNewOnes)
{
    const CId poz = Pozicija(10, 5, 0, etkKuka);
    CTransform T;
    // The turn comes before the move, so a point (4.5, 0) of the bar goes to (0, 4.5) and then to
    // (100, 4.5). In the other order the move would be turned as well.
    T.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), std::numbers::pi / 2);
    T.Transliraj(CVektor(100, 0, 0));
    Sipka(poz, CTransform());
    Sipka(poz, T);
    Serija(poz, 10);

    CId par[2];
    // The first argument is a fraction of the bar's length and the third is the lap. The cut falls
    // at 5, and half a lap is added on each side, which gives pieces from 0 to 5.5 and from 4.5 to
    // 10.
    CNastavljanjeArmature::NastavljanjeCelePozicije(0.5, poz, 1.0, par, 1);
    ASSERT_FALSE(par[0].IsNull());
    ASSERT_FALSE(par[1].IsNull());
    EXPECT_FALSE(Postoji(poz));
    EXPECT_EQ(BrojPozicija(), 2);

    const double od[2] = {0.0, 4.5}, doo[2] = {5.5, 10.0};
    CBaseManager mgr;
    for (int j = 0; j < 2; j++)
    {
        SCOPED_TRACE(j);
        auto* p = dynamic_cast<CPozicijaSipke*>(mgr.getobjR(par[j]));
        ASSERT_TRUE(p);
        // The number 5 of the old position is not passed on; the pieces are numbered 1 and 2.
        EXPECT_EQ(p->GetRedniBroj(), j + 1);
        EXPECT_EQ(p->GetStrCelik(), CString(L"B500B"));
        EXPECT_EQ(p->GetStrOblArm(), CString(L"12"));
        EXPECT_EQ(p->GetTipKuke(1), etkKuka);
        EXPECT_NEAR(p->GetGeometrijuSipke().GetPoliLinija3d().Duzina(), 5.5, 1e-9);
        std::unique_ptr<AEntityIdArray> sipke(p->EntityArrayR(0)), serije(p->EntityArrayR(1));
        ASSERT_EQ(sipke->BrojElemenata(), 2);
        ASSERT_EQ(serije->BrojElemenata(), 1);
        // The bars stay where their parts were: along x, and along y turned by 90° about the
        // origin and moved by 100.
        for (int i = 0; i < 2; i++)
        {
            auto* s = dynamic_cast<CSipka*>(mgr.getentR(sipke->DajId(i)));
            ASSERT_TRUE(s);
            EXPECT_EQ(s->GetKolicina(), 3);
            CPoliLinija3d poli = s->GetGeometrijuSipke().GetPoliLinija3d();
            // The geometry is given in the position's own frame, so the bar's transform is applied
            // before its extent is compared with places in the drawing.
            poli.Transformisi(s->GetTransform());
            const CGabarit& g = poli.GetGabarit();
            if (i == 0)
            {
                EXPECT_NEAR(g.GetMinTeme().GetX(), od[j], 1e-9);
                EXPECT_NEAR(g.GetMaxTeme().GetX(), doo[j], 1e-9);
                EXPECT_NEAR(g.GetMaxTeme().GetY(), 0.0, 1e-9);
            }
            else
            {
                EXPECT_NEAR(g.GetMinTeme().GetY(), od[j], 1e-9);
                EXPECT_NEAR(g.GetMaxTeme().GetY(), doo[j], 1e-9);
                EXPECT_NEAR(g.GetMinTeme().GetX(), 100.0, 1e-9);
            }
            mgr.closeent(s);
        }
        mgr.closeobj(p);
    }
}

TEST_F(NastavljanjeTest, CutsJoinThePositionsPassedInAndLeaveWhatCannotBeCut)
{
    const CId a = Pozicija(10, 1), b = Pozicija(10, 2);
    Sipka(a, CTransform());
    Sipka(b, CTransform());
    // A series drawn from a representative of its own is not cut: b stays with it.
    const CId sopstvena = Serija(b, 10);
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentW(sopstvena));
        ASSERT_TRUE(s);
        s->SetPodatkeReprezenta(CPodaciReprezentaZaSeriju(
            CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(10, 0, 0)})), etkSlobodan, etkSlobodan, 0, 0));
        mgr.closeent(s);
    }
    // Null ids ask for new positions. The first cut fills them in, and passing the same array
    // again makes the second cut put its pieces into those positions.
    CId par[2];
    CNastavljanjeArmature::NastavljanjeCelePozicije(0.5, a, 1.0, par, 0);
    ASSERT_FALSE(par[0].IsNull());
    const CId prvi = par[0], drugi = par[1];
    CNastavljanjeArmature::NastavljanjeCelePozicije(0.5, b, 1.0, par, 0);
    EXPECT_EQ(par[0], prvi);
    EXPECT_EQ(par[1], drugi);
    EXPECT_FALSE(Postoji(a));
    EXPECT_TRUE(Postoji(b));
    // The two positions of the pieces, plus b, which is still needed by its series.
    EXPECT_EQ(BrojPozicija(), 3);
    CBaseManager mgr;
    for (const CId& id : {prvi, drugi})
    {
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(id));
        ASSERT_TRUE(p);
        // One bar from a and one from b: the single bar of b was cut even though its series was
        // not.
        EXPECT_EQ(std::unique_ptr<AEntityIdArray>(p->EntityArrayR(0))->BrojElemenata(), 2);
        mgr.closeobj(p);
    }

    // A cut closer than half a lap to the bar's end changes nothing.
    CId prazan[2];
    // prvi is 5.5 long, so the cut would fall at 5.445 and leave 0.055, less than the 0.5 that
    // half the lap needs. The ids start as null, so finding them null afterwards shows that no
    // position was made.
    CNastavljanjeArmature::NastavljanjeCelePozicije(0.99, prvi, 1.0, prazan, 0);
    EXPECT_TRUE(prazan[0].IsNull());
    EXPECT_TRUE(prazan[1].IsNull());
    EXPECT_TRUE(Postoji(prvi));
    EXPECT_EQ(BrojPozicija(), 3);
}
// The pieces of a variant: their lengths and where each starts along x once placed.
std::vector<double> Duzine(const OCArray<CPodaciDelaPodeljeneSipke>& delovi)
{
    // Lengths keep the order of the pieces along the bar, which the checks of the first and last
    // piece depend on.
    std::vector<double> d;
    for (int k = 0; k < delovi.GetSize(); k++)
        d.push_back(delovi[k].m_Geometrija.GetPoliLinija3d().Duzina());
    return d;
}

void OcekujDuzine(const std::vector<double>& dobijeno, const std::vector<double>& ocekivano)
{
    // The sizes must agree before elements are compared, and an empty expected list requires an
    // empty variant. A failure here leaves only this helper, and the calling test goes on. The
    // tolerance below suits lengths given to two decimals.
    ASSERT_EQ(dobijeno.size(), ocekivano.size());
    for (size_t k = 0; k < ocekivano.size(); k++)
        EXPECT_NEAR(dobijeno[k], ocekivano[k], 0.005) << k;
}

TEST_F(NastavljanjeTest, AConstantSeriesIsDividedOnceOnItsSymbolBar)
{
    // Five bars 29.96 long every 2.5 m, lap 0.6 and stock length 12.
    const CId poz = Pozicija(29.96, 1);
    const CId id = Serija(poz, 29.96, 10, 2.5);
    CPodaciArmatureSerZaPopl arm;
    arm.m_dSidrenje1A = 0.6;
    arm.m_dNabavnaDuzina = 12;
    auto o = PoplOblastiSerNastavljanjeUvid::Prazan(m_p);
    struct Slucaj
    {
        int nacin;
        std::vector<double> prva, druga;
    };
    // Lengths in a row add up to the bar plus one lap for each joint: 7.16 + 12 + 12 = 31.16 =
    // 29.96 + 2 * 0.6, and with four pieces 31.76 = 29.96 + 3 * 0.6. Mode 2 has the short piece
    // first in one variant and last in the other. In mode 3 it lies in the middle, so the row
    // reads the same from both ends and there is no second variant.
    const std::vector<Slucaj> slucajevi = {
        {2, {7.16, 12, 12}, {12, 12, 7.16}},
        {3, {12, 7.16, 12}, {}},
        {6, {6.00, 12, 12, 1.76}, {12, 12, 7.16}},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.nacin);
        arm.m_nNastavljanje = c.nacin;
        OCArray<CPodelaSipkeSerije> podele;
        CVektor normala;
        ASSERT_EQ(PoplOblastiSerNastavljanjeUvid::PodeliKonst(*o, arm, id, podele, normala), 1);
        EXPECT_TRUE(normala.Kolinearan(CVektor(0, 0, 1), Tol()));
        ASSERT_EQ(podele.GetSize(), 5);
        for (int i = 0; i < 5; i++)
        {
            SCOPED_TRACE(i);
            const CPodelaSipkeSerije& e = podele[i];
            EXPECT_EQ(e.m_nIndeksSipke, i);
            OcekujDuzine(Duzine(e.m_arrDelovi1), c.prva);
            OcekujDuzine(Duzine(e.m_arrDelovi2), c.druga);
            // Every piece lies on bar i: y of its representative, from x = 0 on.
            const double y = e.m_Reprezent.GetTeme1().GetY();
            // Only the distance from the first bar is checked, so it doesn't matter towards which
            // side the series runs.
            EXPECT_NEAR(std::fabs(y - podele[0].m_Reprezent.GetTeme1().GetY()), 2.5 * i, 1e-6);
            for (const OCArray<CPodaciDelaPodeljeneSipke>* delovi : {&e.m_arrDelovi1, &e.m_arrDelovi2})
                for (int k = 0; k < delovi->GetSize(); k++)
                {
                    const CPodaciDelaPodeljeneSipke& d = (*delovi)[k];
                    EXPECT_EQ(d.m_nSipka, i);
                    EXPECT_EQ(d.m_nDeo, k);
                    EXPECT_EQ(d.m_nBrojDelova, delovi->GetSize());
                    EXPECT_EQ(d.m_idSerije, id);
                    EXPECT_EQ(d.m_nSegmentZaNastavljanje, 0);
                    // Placing changes the piece, so it is done on a copy and the division itself
                    // stays as returned.
                    CPodaciDelaPodeljeneSipke naMestu = d;
                    naMestu.TransformisiGeometriju();
                    const CPoliLinija3d& p = naMestu.m_Geometrija.GetPoliLinija3d();
                    EXPECT_NEAR(p.GetGabarit().GetMinTeme().GetY(), y, 1e-6);
                    EXPECT_NEAR(p.GetGabarit().GetMaxTeme().GetY(), y, 1e-6);
                    const double x0 = p.GetGabarit().GetMinTeme().GetX();
                    const double x1 = p.GetGabarit().GetMaxTeme().GetX();
                    if (k == 0)
                    {
                        EXPECT_NEAR(x0, 0.0, 1e-6);
                    }
                    if (k == delovi->GetSize() - 1)
                    {
                        EXPECT_NEAR(x1, 29.96, 1e-6);
                    }
                }
        }
    }
}

TEST_F(NastavljanjeTest, SeriesDivisionResults)
{
    auto o = PoplOblastiSerNastavljanjeUvid::Prazan(m_p);
    CPodaciArmatureSerZaPopl arm;
    arm.m_dSidrenje1A = 0.6;
    arm.m_dNabavnaDuzina = 12;
    struct Slucaj
    {
        const char* sta;
        double h;
        int nacin;
        int rezultat;
        int delova;
    };
    // For 23.5, two pieces reach at most 24 - 0.6 = 23.4, so a third is needed. With full pieces
    // at both ends, as in mode 3, the middle one would be 23.5 + 1.2 - 24 = 0.7, less than two
    // laps (1.2), and the division is refused.
    const std::vector<Slucaj> slucajevi = {
        {"bars within the stock length stay whole, accepted", 11, 0, 0, 1},
        {"a middle piece under two laps", 23.5, 3, 0, 3},
        {"divided", 23.5, 0, 1, 3},
    };
    int broj = 0;
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        arm.m_nNastavljanje = c.nacin;
        const CId id = Serija(Pozicija(c.h, ++broj), c.h, 10, 2.5);
        OCArray<CPodelaSipkeSerije> podele;
        CVektor normala;
        EXPECT_EQ(PoplOblastiSerNastavljanjeUvid::PodeliKonst(*o, arm, id, podele, normala), c.rezultat);
        // Result 0 stands both for bars that fit whole and for a refused division. The list is
        // checked for the first, where each bar is listed as one piece, while for a refusal only
        // the result counts.
        if (c.rezultat == 1 || c.delova == 1)
        {
            ASSERT_EQ(podele.GetSize(), 5);
            EXPECT_EQ(podele[4].m_arrDelovi1.GetSize(), c.delova);
        }
    }
}
TEST_F(NastavljanjeTest, AVariableSeriesIsDividedBarByBar)
{
    // Bars along y over the trapezoid (0, 0), (10, 0), (10, 25), (0, 10), every 2.5 m from x = 10
    // to 0: 25, 21.25, 17.5, 13.75 and 10 long.
    COblastSerije oblast;
    ASSERT_EQ(1, oblast.Init(Poli({CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 25, 0), CTacka(0, 10, 0),
                                   CTacka(0, 0, 0)}),
                             1, Tol()));
    CLinijaSerije linija;
    // At y = 5 the line crosses the area at each x, since the height there, 10 + 1.5 x, is never
    // below 10.
    linija.SetDuz(CDuz(CTacka(10, 5, 0), CTacka(0, 5, 0)), CVektor(0, 0, 1), Tol());
    ASSERT_EQ(1, oblast.NapraviLinijuSerije(linija, -1, Tol(), 0));
    ASSERT_EQ(1, linija.SetRazmakNaSegmentu(0, 2.5));
    CId id;
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_p.m_idOplata));
        auto* p = new CVarPozicijaSipke;
        p->SetRedniBr(1);
        CGeometrijaSipke g;
        // The position's own bar is the shortest one, at x = 0. The area and line set below go to
        // the position as well as to the series, so both describe the same bars.
        g.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(0, 10, 0)}), Tol());
        g.PokusajPostavitiNormaluPoliLinijskojAkoJeNema(Tol());
        p->SetGeometrijuSipke(g);
        p->SetOblastLinijuSerije(oblast, linija, 1, 0);
        const CId poz = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        auto* s = new CPromSerijaUosnovi;
        s->SetOblastSerije(oblast);
        s->SetLinijaSerije(linija);
        auto* pp = static_cast<APozicijaSipke*>(mgr.getobjW(poz));
        id = std::unique_ptr<AEntityIdArray>(pp->EntityArrayW(1))->DodajNovi(s, mgr);
        mgr.closeobj(pp);
    }
    auto o = PoplOblastiSerNastavljanjeUvid::Prazan(m_p);
    CPodaciArmatureSerZaPopl arm;
    arm.m_dSidrenje1A = 0.6;
    arm.m_dNabavnaDuzina = 12;
    arm.m_nNastavljanje = 2;
    OCArray<CPodelaSipkeSerije> podele;
    CVektor normala;
    ASSERT_EQ(PoplOblastiSerNastavljanjeUvid::PodeliProm(*o, arm, id, podele, normala), 1);
    EXPECT_TRUE(normala.Kolinearan(CVektor(0, 0, 1), Tol()));
    ASSERT_EQ(podele.GetSize(), 5);
    // With lap 0.6, two pieces of 12 reach 23.4 and three reach 34.8. So 25 needs three, 21.25,
    // 17.5 and 13.75 need two, and 10 stays whole.
    const int delova[5] = {3, 2, 2, 2, 1};
    for (int i = 0; i < 5; i++)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(podele[i].m_nIndeksSipke, i);
        EXPECT_NEAR(podele[i].m_Reprezent.GetTeme1().GetX(), 10 - 2.5 * i, 1e-6);
        ASSERT_EQ(podele[i].m_arrDelovi1.GetSize(), delova[i]);
        ASSERT_EQ(podele[i].m_arrDelovi2.GetSize(), delova[i]);
        // Mode 0 first, mode 1 second: the cut piece first, then last.
        if (delova[i] > 1)
        {
            // The short piece takes up what is left: for 21.25 it is 21.25 + 0.6 - 12 = 9.85, for
            // 25 it is 25 + 1.2 - 24 = 2.2. The last bar has one piece and so no cut piece to look
            // for.
            EXPECT_LT(Duzine(podele[i].m_arrDelovi1).front(), 12 - 1e-6);
            EXPECT_NEAR(Duzine(podele[i].m_arrDelovi1).back(), 12, 1e-6);
            EXPECT_NEAR(Duzine(podele[i].m_arrDelovi2).front(), 12, 1e-6);
            EXPECT_LT(Duzine(podele[i].m_arrDelovi2).back(), 12 - 1e-6);
        }
    }

    // All within a longer stock length: accepted, nothing divided.
    arm.m_dNabavnaDuzina = 30;
    // podele still holds the five entries of the previous call, so a size of five afterwards also
    // shows that the list is filled anew and not added to.
    EXPECT_EQ(PoplOblastiSerNastavljanjeUvid::PodeliProm(*o, arm, id, podele, normala), 0);
    ASSERT_EQ(podele.GetSize(), 5);
    EXPECT_EQ(podele[0].m_arrDelovi1.GetSize(), 1);
}
} // namespace
} // namespace PoplOblastiSerNastavljanjeTests
