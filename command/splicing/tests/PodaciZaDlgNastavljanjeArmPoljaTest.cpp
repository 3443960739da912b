// The splicing record: its defaults, its copies and the segment helpers that the splicing reads.
#include "command/splicing/PodaciZaDlgNastavljanjeArm.h"
#include "command/splicing/tests/SerijeUOsnoviFixture.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Ravan.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <gtest/gtest.h>

#include <numbers>

namespace PodaciZaDlgNastavljanjeArmPoljaTests
{
// Checks the record that carries the splicing of a bar: its choices, its two variants of parts and
// the series they need. The first tests work on plain records and static helpers, with no drawing
// behind them. The fixture further down first stores a bar position in the formwork, because the
// methods tested there find the bar through the record's m_idPozicije. Helpers that take a
// tolerance get the shared default one.
const CToler& Tol()
{
    return CToler::gDefltTol;
}

TEST(PodaciZaDlgNastavljanjeArmPoljaTest, DefaultsOfTheRecordAndOfTheRememberedChoices)
{
    const CPodaciZaDlgNastavljanjeArm p;
    EXPECT_EQ(0, p.m_eNacinNastavljanja);
    EXPECT_EQ(0.0, p.m_dDuzinaPreklopa);
    EXPECT_EQ(1, p.m_nBrojDelova);
    EXPECT_EQ(1.0, p.m_dDuzinaDela);
    EXPECT_EQ(1, p.m_bCelaPozicija);
    EXPECT_EQ(0, p.m_bCelaPozicijaObavezna);
    EXPECT_EQ(0.2, p.m_dRezerva);
    EXPECT_EQ(-1, p.m_nBrojPozicije);
    EXPECT_EQ(-1, p.m_nBrojKomada);
    ASSERT_EQ(2, p.m_razlomci.GetSize());
    EXPECT_EQ(4, p.m_razlomci[0]);
    EXPECT_EQ(3, p.m_razlomci[1]);
    // Sizes are not negative, so a sum of 0 shows that both variants start without parts.
    EXPECT_EQ(0, p.m_geomDelova.GetSize() + p.m_geomDelova2.GetSize());

    const CPodrazumevaniPodaciZaDlgNastavljanjeArm d;
    // These three values come from the global object and not from d, so they hold only while
    // nothing that ran earlier in the process has changed it.
    EXPECT_EQ(40, gDefaultNastavljanjeArm.m_nN);
    EXPECT_EQ(0.1, gDefaultNastavljanjeArm.m_dDuzinaDela);
    EXPECT_EQ(1, gDefaultNastavljanjeArm.m_nRezerva);
    EXPECT_EQ(1, d.m_bCelaPozicija);
    EXPECT_EQ(0, d.m_nNacinPreklopa);
}

TEST(PodaciZaDlgNastavljanjeArmPoljaTest, AssignmentCopiesBothVariantsAndTheNeededSeries)
{
    CPodaciZaDlgNastavljanjeArm izvor;
    izvor.m_eNacinNastavljanja = 2;
    // A new record already holds the fractions 4 and 3. With a single 5 in the source, a copy that
    // appended to the target's own list would show up as three entries.
    izvor.m_razlomci.RemoveAll();
    izvor.m_razlomci.Add(5);
    CTransform T;
    T.Transliraj(CVektor(3, 0, 0));
    // Variant v gets v + 1 parts: the first one of length 1, the second two of lengths 2 and 3.
    // The different sizes and lengths expose a copy that mixes up the variants or drops one of the
    // parallel lists.
    for (int v = 0; v < 2; v++)
        for (int i = 0; i <= v; i++)
        {
            (v ? izvor.m_geomDelova2 : izvor.m_geomDelova)
                .Add(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(1.0 + i + v, 0, 0)})));
            (v ? izvor.m_trDelova2 : izvor.m_trDelova).Add(T);
            (v ? izvor.m_kukePocetka2 : izvor.m_kukePocetka).Add(etkKuka);
            (v ? izvor.m_kukeKraja2 : izvor.m_kukeKraja).Add(etkNavoj);
            (v ? izvor.m_prviSegmentDelova2 : izvor.m_prviSegmentDelova).Add(i + 7);
        }
    izvor.m_potrebneKonstSerije.Add(CPodaciZaPotrebnuKonstSeriju());
    izvor.m_potrebnePromSerije.Add(CPodaciZaPotrebnuPromSeriju());
    izvor.m_potrebneKonstSerije2.SetSize(2);

    CPodaciZaDlgNastavljanjeArm kopija;
    kopija = izvor;
    const CPodaciZaDlgNastavljanjeArm sebi = [&]
    {
        // The reference makes the record its own source. An assignment that emptied its lists
        // before reading them would return a record without parts.
        CPodaciZaDlgNastavljanjeArm s = izvor;
        CPodaciZaDlgNastavljanjeArm& ista = s;
        s = ista;
        return s;
    }();
    // The cast gives both pointers one type; without it the element type of the braced list could
    // not be deduced.
    for (const CPodaciZaDlgNastavljanjeArm* p : {(const CPodaciZaDlgNastavljanjeArm*)&kopija, &sebi})
    {
        EXPECT_EQ(2, p->m_eNacinNastavljanja);
        ASSERT_EQ(1, p->m_razlomci.GetSize());
        EXPECT_EQ(5, p->m_razlomci[0]);
        for (int v = 0; v < 2; v++)
        {
            const auto& geom = v ? p->m_geomDelova2 : p->m_geomDelova;
            ASSERT_EQ(v + 1, geom.GetSize());
            ASSERT_EQ(v + 1, (v ? p->m_trDelova2 : p->m_trDelova).GetSize());
            ASSERT_EQ(v + 1, (v ? p->m_kukePocetka2 : p->m_kukePocetka).GetSize());
            ASSERT_EQ(v + 1, (v ? p->m_kukeKraja2 : p->m_kukeKraja).GetSize());
            ASSERT_EQ(v + 1, (v ? p->m_prviSegmentDelova2 : p->m_prviSegmentDelova).GetSize());
            // Entry v is the last of its variant, built with i equal to v, so its length is 1 +
            // 2v: 1 for the first variant and 3 for the second.
            EXPECT_NEAR(v + 1.0 + v, geom[v].Duzina(), 1e-9);
            EXPECT_EQ(etkNavoj, (v ? p->m_kukeKraja2 : p->m_kukeKraja)[v]);
            EXPECT_EQ(v + 7, (v ? p->m_prviSegmentDelova2 : p->m_prviSegmentDelova)[v]);
        }
        EXPECT_EQ(1, p->m_potrebneKonstSerije.GetSize());
        EXPECT_EQ(1, p->m_potrebnePromSerije.GetSize());
        EXPECT_EQ(2, p->m_potrebneKonstSerije2.GetSize());
    }
}

TEST(PodaciZaDlgNastavljanjeArmPoljaTest, TheSegmentThatRepresentsADirection)
{
    const CGeometrijaSipke L(Poli({CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 2, 0)}));
    CTransform I, okrenut, pola;
    okrenut.Rotiraj(CTacka(0, 0, 0), CVektor::zVektor, std::numbers::pi);
    pola.Rotiraj(CTacka(0, 0, 0), CVektor::zVektor, std::numbers::pi / 2);
    // The first leg answers with -1, the second with 1, and no match with -2. The direction is
    // compared with the segment after its transform: the quarter turn takes the second leg from +y
    // to -x, which is why it matches (-1, 0, 0).
    const struct
    {
        CVektor smer;
        const CTransform* T;
        int indeks, obrnut;
    } slucajevi[] = {
        {CVektor(1, 0, 0), &okrenut, -1, 1}, // x runs against the direction
        {CVektor(1, 0, 0), &I, -1, 0},       // along it
        {CVektor(0, 1, 0), &I, 1, 0},        // the second leg
        {CVektor(-1, 0, 0), &pola, 1, 0},    // the second leg, turned into the direction
        {CVektor(0, 0, 1), &I, -2, 0},       // no segment
    };
    for (const auto& s : slucajevi)
    {
        // No row expects -5, so a call that leaves the flag unwritten fails, also in the row where
        // no segment is found.
        int obrnut = -5;
        EXPECT_EQ(s.indeks,
                  CPodaciZaDlgNastavljanjeArm::NagjiIndeksSegmentaZaRepr(s.smer, L, *s.T, obrnut, Tol()));
        EXPECT_EQ(s.obrnut, obrnut);
    }
}

TEST(PodaciZaDlgNastavljanjeArmPoljaTest, PolylinesTurningTheSameWay)
{
    // Going along it, this line turns left at (3, 0) and right at (3, 2). The mirror image turns
    // right and then left, so it differs from either end, while the hook has just the left turn.
    const CPoliLinija3d a = Poli({CTacka(0, 0, 0), CTacka(3, 0, 0), CTacka(3, 2, 0), CTacka(5, 2, 0)});
    CPoliLinija3d ogledalo = a;
    CTransform M;
    M.Simetrija(CRavan::ravanxz);
    ogledalo.Transformisi(M);
    // The same first turn; its last turn differs from a's.
    const CPoliLinija3d kuka = Poli({CTacka(0, 0, 0), CTacka(3, 0, 0), CTacka(3, 2, 0)});
    for (int odPocetka : {0, 1})
    {
        SCOPED_TRACE(odPocetka);
        for (int kanonski : {0, 1})
            EXPECT_EQ(1, CPodaciZaDlgNastavljanjeArm::JesuLiIstogaUsmerenja(a, a, odPocetka, kanonski));
        EXPECT_EQ(0, CPodaciZaDlgNastavljanjeArm::JesuLiIstogaUsmerenja(a, ogledalo, odPocetka, 0));
    }
    EXPECT_EQ(1, CPodaciZaDlgNastavljanjeArm::JesuLiIstogaUsmerenja(a, kuka, 1, 0));
    EXPECT_EQ(0, CPodaciZaDlgNastavljanjeArm::JesuLiIstogaUsmerenja(a, kuka, 0, 0));
}

class PodaciZaDlgNastavljanjeArmPozicijaTest : public SerijeUOsnoviFixture
{
protected:
    // Adds a position with the given shape to the formwork and returns its id. The free number is
    // read before the position is added, and the formwork stays open for writing until the new
    // entry is in. The array wrapper is deleted at the end of its statement through the
    // unique_ptr.
    CId Pozicija(const CGeometrijaSipke& g)
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_idOplata));
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(o->GetPrviNekorisceniRedniBrojPozicije());
        p->SetGeometrijuSipke(g);
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return id;
    }
};

TEST_F(PodaciZaDlgNastavljanjeArmPozicijaTest, TheMainSegmentIsAnArcOnlyForAPolylineWhoseLongestIs)
{
    CGeometrijaSipke krug;
    ASSERT_TRUE(krug.SetKrug(CTacka(0, 0, 0), CTacka(5, 0, 0), 0.5, CVektor::zVektor));
    // A straight piece of length 1 followed by a half circle of radius 5, about 15.7 long, so the
    // longest segment is the arc. The full circle is expected to answer 0 although it is curved.
    CPoliLinija3d luk = Poli({CTacka(-1, 0, 0), CTacka(0, 0, 0)});
    CLuk l;
    int greska = 0;
    l.Init(CTacka(0, 0, 0), CTacka(5, 5, 0), CTacka(10, 0, 0), greska, Tol());
    ASSERT_EQ(0, greska);
    ASSERT_TRUE(luk.DodajSegment(l, TPL_KRAJ, 0, Tol()));
    const struct
    {
        CGeometrijaSipke g;
        int lucni;
    } slucajevi[] = {
        {krug, 0},
        {CGeometrijaSipke(luk), 1},
        {CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(9, 0, 0), CTacka(9, 1, 0)})), 0},
    };
    for (const auto& s : slucajevi)
    {
        CPodaciZaDlgNastavljanjeArm p;
        p.m_idPozicije = Pozicija(s.g);
        EXPECT_EQ(s.lucni, p.JeLiGlavniSegmentLucni());
    }
}

TEST_F(PodaciZaDlgNastavljanjeArmPozicijaTest, APartOfOnlyTheShortLegChangesTheCanonicalAngle)
{
    CPodaciZaDlgNastavljanjeArm p;
    p.m_idPozicije = Pozicija(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 3, 0)})));
    // Each part in its own frame, along its x: the long leg in place, the short leg turned up.
    CTransform I, gore;
    // The turn has to come before the move: the part from (0, 0) to (3, 0) then lands on (10, 0)
    // to (10, 3), the short leg. The other way round it would be swung about the origin to x 0.
    gore.Rotiraj(CTacka(0, 0, 0), CVektor::zVektor, std::numbers::pi / 2);
    gore.Transliraj(CVektor(10, 0, 0));
    p.m_geomDelova.Add(CGeometrijaSipke(Poli({CTacka(2, 0, 0), CTacka(10, 0, 0), CTacka(10, 3, 0)})));
    p.m_trDelova.Add(I);
    p.m_geomDelova2.Add(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(3, 0, 0)})));
    p.m_trDelova2.Add(gore);
    // The argument 1 asks about the first variant, whose part keeps the long leg, and 0 about the
    // second, whose part is the short leg alone.
    EXPECT_EQ(0, p.ImaPromeneUglaKanonskogaPolozaja(1));
    EXPECT_EQ(1, p.ImaPromeneUglaKanonskogaPolozaja(0));
}
} // namespace PodaciZaDlgNastavljanjeArmPoljaTests
