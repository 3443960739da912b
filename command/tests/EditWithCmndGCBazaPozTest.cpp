/*
 * Drives CEditWithCmndGCBazaPoz directly, with no dialog behind it, and checks how it keeps its
 * views, current segment, reference point and chosen report orientation. SetUp makes a database
 * current, stores scale 50 in its document and only then constructs the object, because the scale
 * is expected to be there without a further call. A counting notifier takes the dialog's place.
 * Most tests hand geometry in through PostaviGeometriju, run one operation and read the members
 * back. Shapes are built from a few round coordinates and views are plain shifts along x, so the
 * expected values can be worked out by hand.
 */
#include "command/EditWithCmndGCBazaPoz.h"
#include "command/GCBazaPozicijaNotifier.h"
#include "command/tests/CommandLineFixture.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/tests/TestKlase.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <memory>

namespace EditWithCmndGCBazaPozTests
{
// Counts TekuciSegmentPromenjen and ignores the insert and delete notifications. The count is not
// reset within a test, so expectations on m_broj are running totals.
class Obavestenja : public CGCBazaPozicijaNotifier
{
public:
    void TekuciSegmentPromenjen() override { ++m_broj; }
    void UmetniSegment(int) override {}
    void ObrisiSegment() override {}
    int m_broj = 0;
};

// Joins each point to the one before it with a straight segment, so n points give n-1 segments. A
// single point gives none.
CGeometrijaSipke Poli(std::initializer_list<CTacka> tacke)
{
    CPoliLinija3d poli;
    // Null marks the first point, which has nothing to join to. Later it points into the list's
    // own array, which lives for the whole call, so keeping the address is valid.
    const CTacka* pre = nullptr;
    for (const CTacka& t : tacke)
    {
        if (pre) poli.DodajSegment(CDuz(*pre, t), TPL_KRAJ, 0, CToler::gDefltTol);
        pre = &t;
    }
    CGeometrijaSipke g;
    g.SetPoliLinija3d(poli, CToler::gDefltTol);
    return g;
}

CTransform Pomeraj(double x)
{
    CTransform t;
    t.Transliraj(CVektor(x, 0, 0));
    return t;
}

class EditWithCmndGCBazaPozTest : public CommandLineFixture
{
protected:
    void SetUp() override
    {
        CommandLineFixture::SetUp();
        ASSERT_TRUE(RegistrujKlase());
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        ASSERT_TRUE(CDokument::InitDocument(&m_db));
        CBaseManager mgr;
        // Opened for writing, so it has to be closed again before the object under test is built
        // and reads the scale.
        CDokument* d = CDokument::getW(mgr);
        d->SetRazmera(50);
        mgr.closeobj(d);
        m_pregled = std::make_unique<CEditWithCmndGCBazaPoz>();
        // A plain pointer to a member of the fixture: the notifier has to outlive m_pregled, which
        // the declaration order below and the reset in TearDown both ensure.
        m_pregled->m_pDlg = &m_obavestenja;
    }
    void TearDown() override
    {
        // The object goes while its database is still the current one; the database is detached
        // only afterwards.
        m_pregled.reset();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        CommandLineFixture::TearDown();
    }

    AcDbDatabase m_db;
    Obavestenja m_obavestenja;
    std::unique_ptr<CEditWithCmndGCBazaPoz> m_pregled;
};

// The state straight after construction: scale taken from the document, -1 for no orientation
// chosen, and no geometry.
TEST_F(EditWithCmndGCBazaPozTest, RazmeraIzDokumenta)
{
    EXPECT_EQ(50.0, m_pregled->m_dRazmera);
    EXPECT_EQ(50.0, m_pregled->GetRazmera());
    EXPECT_EQ(-1, m_pregled->DajIzabraniPogledZaIzvestaj());
    EXPECT_EQ(0, m_pregled->m_bImaGeometriju);
}

// Views differ by more than their translation; the creation view keeps its own.
TEST_F(EditWithCmndGCBazaPozTest, PogledBezPomeraja)
{
    m_pregled->PostaviGeometriju(Poli({{0, 0, 0}, {10, 0, 0}}), Pomeraj(5), CId(), 0);
    EXPECT_EQ(1, m_obavestenja.m_broj);
    // Accepted although it differs from the creation view by translation only: the new view is
    // compared without its shift, while the creation view still has its shift of 5.
    EXPECT_EQ(1, m_pregled->DodajPogled(Pomeraj(7)));
    // Without the shift of 9 this equals the view just added, so it is refused, as is the identity
    // after it. The list ends with the creation view and one more.
    EXPECT_EQ(0, m_pregled->DodajPogled(Pomeraj(9)));
    EXPECT_EQ(0, m_pregled->DodajPogled(CTransform()));
    EXPECT_EQ(2, m_pregled->m_pogledi.GetSize());
    EXPECT_EQ(0, m_pregled->m_nTekuciPogled);
    m_pregled->SledeciPogled();
    EXPECT_EQ(1, m_pregled->m_nTekuciPogled);
    // The node stays at the origin, which shows that the 7 was dropped when the view was stored;
    // the creation view below still moves it to x = 5.
    EXPECT_EQ(CTacka(0, 0, 0), m_pregled->GeometrijaUPogledu().GetPoliLinija3d().GetCvor(0));
    m_pregled->SledeciPogled();
    EXPECT_EQ(0, m_pregled->m_nTekuciPogled);
    EXPECT_EQ(CTacka(5, 0, 0), m_pregled->GeometrijaUPogledu().GetPoliLinija3d().GetCvor(0));
    // One notification from PostaviGeometriju and one from each of the two SledeciPogled calls.
    // Adding views, accepted or refused, sends none.
    EXPECT_EQ(3, m_obavestenja.m_broj);
}

TEST_F(EditWithCmndGCBazaPozTest, JedanPogledOstajeIObavestava)
{
    m_pregled->PostaviGeometriju(Poli({{0, 0, 0}, {10, 0, 0}}), CTransform(), CId(), 0);
    m_pregled->SledeciPogled();
    EXPECT_EQ(0, m_pregled->m_nTekuciPogled);
    // Stepping from the only view lands on the same view but still notifies: one call for the
    // geometry, one for the step.
    EXPECT_EQ(2, m_obavestenja.m_broj);
}

TEST_F(EditWithCmndGCBazaPozTest, KraciOblikVracaSegment)
{
    m_pregled->PostaviGeometriju(Poli({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}), CTransform(), CId(),
                                 0);
    // Four points give segments 0 to 2 and nodes 0 to 3, so both indices are set to the last valid
    // one.
    m_pregled->m_nTekuciSegment = 2;
    m_pregled->m_nReferentni = 3;
    // A bar of three segments keeps segment 2.
    m_pregled->PostaviGeometriju(Poli({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {0, 5, 0}}), CTransform(), CId(), 0);
    EXPECT_EQ(2, m_pregled->m_nTekuciSegment);
    // Three points leave segments 0 and 1 and nodes 0 to 2. Segment 2 and node 3 no longer exist,
    // and both indices return to 0.
    m_pregled->PostaviGeometriju(Poli({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}}), CTransform(), CId(), 0);
    EXPECT_EQ(0, m_pregled->m_nTekuciSegment);
    EXPECT_EQ(0, m_pregled->m_nReferentni);
}

TEST_F(EditWithCmndGCBazaPozTest, IzborPogledaZaIzvestaj)
{
    OCArray<CTransform> pogledi;
    CArray<int, int> indeksi;
    for (int i : {3, 5, 7})
        pogledi.Add(Pomeraj(i)), indeksi.Add(i);
    m_pregled->PostaviPogledeZaIzvestaj(pogledi, indeksi, 1);
    EXPECT_EQ(1, m_pregled->m_bUzengija);
    // Pairs of requested index and expected place in the list. The search goes by the stored
    // values 3, 5, 7, so 5 is found at place 1, while 4 and -2 are absent and give -1.
    const std::pair<int, int> slucajevi[] = {{5, 1}, {7, 2}, {4, -1}, {-2, -1}};
    for (auto [indeks, izabran] : slucajevi)
    {
        // The cases share one object, so 4 following 7 also shows that a failed search clears the
        // earlier choice.
        m_pregled->IzaberiPogledZaIzvestaj(indeks);
        EXPECT_EQ(izabran, m_pregled->DajIzabraniPogledZaIzvestaj()) << indeks;
    }
}

// The five values of the current segment: a straight one in the view's plane gives its angle
// in 0..360, out of that plane its rise; an arc its chord and signed rise.
TEST_F(EditWithCmndGCBazaPozTest, PodaciTekucegSegmenta)
{
    struct SSlucaj
    {
        CTacka kraj;
        double Ds, Dx, Dy, cetvrta;
    };
    // The segments start at the origin. (3,4) has length 5 and angle atan2(4,3) = 53.13 degrees;
    // (0,-2) must come out as 270, not -90.
    const SSlucaj slucajevi[] = {
        {{3, 4, 0}, 5, 3, 4, 53.13010235415598},
        {{-2, 0, 0}, 2, -2, 0, 180},
        {{0, -2, 0}, 2, 0, -2, 270},
    };
    for (const SSlucaj& s : slucajevi)
    {
        m_pregled->PostaviGeometriju(Poli({{0, 0, 0}, s.kraj}), CTransform(), CId(), 0);
        double v[5];
        m_pregled->PodaciTekucegSegmenta(v[0], v[1], v[2], v[3], v[4]);
        EXPECT_NEAR(s.Ds, v[0], 1e-9);
        EXPECT_NEAR(s.Dx, v[1], 1e-9);
        EXPECT_NEAR(s.Dy, v[2], 1e-9);
        EXPECT_NEAR(s.cetvrta, v[3], 1e-9);
        EXPECT_EQ(0.0, v[4]);
    }
    // Out of the plane: the fourth value is the rise of the segment.
    m_pregled->PostaviGeometriju(Poli({{0, 0, 0}, {3, 0, 0}, {3, 0, 4}}), CTransform(), CId(), 0);
    // Segment 1 runs from (3,0,0) to (3,0,4), straight out of the plane, so its length and its
    // rise are both 4.
    m_pregled->m_nTekuciSegment = 1;
    double v[5];
    m_pregled->PodaciTekucegSegmenta(v[0], v[1], v[2], v[3], v[4]);
    EXPECT_NEAR(4.0, v[0], 1e-9);
    EXPECT_NEAR(4.0, v[3], 1e-9);

    // A half circle to the left of its chord from (0,0) to (2,0): rise 1 to the right, negative.
    int err = 0;
    CPoliLinija3d luk;
    // The three points fix a circle of radius 1 about (1,0), which gives the arc length pi and the
    // chord of 2 expected below.
    luk.DodajSegment(CLuk(CTacka(0, 0, 0), CTacka(1, -1, 0), CTacka(2, 0, 0), err), TPL_KRAJ, 0,
                     CToler::gDefltTol);
    CGeometrijaSipke g;
    g.SetPoliLinija3d(luk, CToler::gDefltTol);
    m_pregled->PostaviGeometriju(g, CTransform(), CId(), 0);
    m_pregled->PodaciTekucegSegmenta(v[0], v[1], v[2], v[3], v[4]);
    EXPECT_NEAR(M_PI, v[0], 1e-9);
    EXPECT_NEAR(2.0, v[1], 1e-9);
    EXPECT_NEAR(0.0, v[3], 1e-9);
    EXPECT_NEAR(-1.0, v[4], 1e-9);

    // A ring: its diameter and overlap.
    ASSERT_EQ(1, g.SetKrug(CTacka(0, 0, 0), CTacka(10, 0, 0), 5, CVektor::zVektor));
    m_pregled->PostaviGeometriju(g, CTransform(), CId(), 0);
    m_pregled->PodaciTekucegSegmenta(v[0], v[1], v[2], v[3], v[4]);
    // The ring passes through (10,0,0) around the origin: radius 10, diameter 20. The second value
    // is the overlap of 5 given to SetKrug.
    EXPECT_NEAR(20.0, v[0], 1e-9);
    EXPECT_NEAR(5.0, v[1], 1e-9);
}

TEST_F(EditWithCmndGCBazaPozTest, PomeriPogledZaIzvestaj)
{
    OCArray<CTransform> pogledi;
    CArray<int, int> indeksi;
    m_pregled->PomeriPogledZaIzvestaj(1);
    EXPECT_EQ(-1, m_pregled->DajIzabraniPogledZaIzvestaj()) << "no orientations";
    for (int i = 0; i < 3; ++i)
        pogledi.Add(Pomeraj(i)), indeksi.Add(10 + i);
    m_pregled->PostaviPogledeZaIzvestaj(pogledi, indeksi, 0);
    struct Slucaj
    {
        int pre, napred, posle;
    };
    // Start, direction (1 forward, 0 back) and result for three orientations. Stepping wraps at
    // both ends, 2 forward to 0 and 0 back to 2; with nothing chosen, forward takes the first and
    // back the last.
    for (const Slucaj& s :
         {Slucaj{-1, 0, 2}, Slucaj{-1, 1, 0}, Slucaj{2, 1, 0}, Slucaj{0, 0, 2}, Slucaj{1, 0, 0}})
    {
        m_pregled->m_nIzabraniPogledZaIzvestaj = s.pre;
        m_pregled->PomeriPogledZaIzvestaj(s.napred);
        EXPECT_EQ(s.posle, m_pregled->DajIzabraniPogledZaIzvestaj()) << s.pre << " " << s.napred;
    }
}

// The reference candidates: polyline nodes and midpoints, circle centre and four quadrants,
// spiral axis ends and middle on the axis and on both sides.
TEST_F(EditWithCmndGCBazaPozTest, TackePolozaja)
{
    const CGeometrijaSipke poli = Poli({CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 2, 0)});
    CGeometrijaSipke krug, spirala;
    ASSERT_EQ(1, krug.SetKrug(CTacka(0, 0, 0), CTacka(2, 0, 0), 1, CVektor::zVektor));
    ASSERT_EQ(1, spirala.SetSpirala(CTacka(0, 0, 0), CTacka(50, 0, 0), 5, 10, CVektor::zVektor));
    struct Slucaj
    {
        const CGeometrijaSipke* g;
        int indeks, sredina;
        bool ima;
        CTacka p;
    };
    // A polyline of three nodes has midpoints 0 and 1 only, so node 3 and midpoint 2 are refused.
    // On the ring of radius 2, quadrant 2 is at -x and 3 at -y. On the spiral of radius 5, index 2
    // is the middle of the axis, 4 its far end on the -y side and 6 its near end on the +y side.
    const Slucaj slucajevi[] = {
        {&poli, 2, 0, true, CTacka(4, 2, 0)},     {&poli, 3, 0, false, CTacka()},
        {&poli, 1, 1, true, CTacka(4, 1, 0)},     {&poli, 2, 1, false, CTacka()},
        {&krug, 0, 1, true, CTacka(0, 0, 0)},     {&krug, 2, 0, true, CTacka(-2, 0, 0)},
        {&krug, 3, 0, true, CTacka(0, -2, 0)},    {&krug, 5, 0, false, CTacka()},
        {&spirala, 2, 0, true, CTacka(25, 0, 0)}, {&spirala, 4, 0, true, CTacka(50, -5, 0)},
        {&spirala, 6, 0, true, CTacka(0, 5, 0)},  {&spirala, 9, 0, false, CTacka()},
        {&poli, -1, 0, false, CTacka()},
    };
    for (const Slucaj& s : slucajevi)
    {
        CTacka p;
        ASSERT_EQ(s.ima, CEditWithCmndGCBazaPoz::TackaPolozaja(*s.g, s.indeks, s.sredina, p))
            << s.g->GetTip() << " " << s.indeks;
        // The point is compared only when one was found; after a refusal its contents carry no
        // meaning.
        if (s.ima)
        {
            EXPECT_TRUE(p.IsEqual(s.p, CToler::gDefltTol))
                << s.g->GetTip() << " " << s.indeks << ": " << p.GetX() << "," << p.GetY() << "," << p.GetZ();
        }
    }
}

TEST_F(EditWithCmndGCBazaPozTest, MozeSeBrisatiSegment)
{
    m_pregled->PostaviGeometriju(Poli({CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 2, 0)}), CTransform(),
                                 CId(), 0);
    m_pregled->m_nTekuciSegment = 1;
    EXPECT_EQ(1, m_pregled->MozeSeBrisatiSegment());
    // The reference is now the midpoint of segment 1, the current segment. Erasing that segment
    // would take the reference with it, so it is refused; with the midpoint of segment 0 it is
    // allowed again.
    m_pregled->m_nReferentni = 1, m_pregled->m_bReferentniSredina = 1;
    EXPECT_EQ(0, m_pregled->MozeSeBrisatiSegment());
    m_pregled->m_nReferentni = 0;
    EXPECT_EQ(1, m_pregled->MozeSeBrisatiSegment());
    m_pregled->PostaviGeometriju(Poli({CTacka(0, 0, 0), CTacka(4, 0, 0)}), CTransform(), CId(), 0);
    EXPECT_EQ(0, m_pregled->MozeSeBrisatiSegment()) << "the only segment";
}
} // namespace EditWithCmndGCBazaPozTests
