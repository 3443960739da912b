// The dimension-line jigs: the drag and its answer, the reference point in ortho mode, what the
// samples draw of the series in the drawing.
#include "cmdbarseries/jigs/UnosPozKotneLinKSPJig.h"
#include "cmdbarseries/jigs/UnosPozKotneLinOblastiJig.h"
#include "testkit/CrtezFixture.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/AcGiWorldDraw.h"
#include "settings/KonfigListaStilaKote_SerijaUPoduznomPreseku.h"
#include "settings/KonfigListaStilaKote_SerijaUPoprecnomPreseku.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace UnosPozKotneLinijeJigTests
{
using P = AcGiWorldGeometry::Primitive;

CToler const& Tol()
{
    return CToler::gDefltTol;
}

// A line of 100 along x with bars every 20.
CLinijaSerije Linija()
{
    CLinijaSerije l;
    EXPECT_TRUE(l.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(100, 0, 0)), CVektor::zVektor, Tol()));
    // 100 / 20 gives five gaps.
    l.SetRazmakNaSegmentu(0, 20);
    return l;
}

// A 10 x 5 area with its series line.
COblastSerije Oblast()
{
    COblastSerije o;
    o.Init(Poli({CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 5, 0), CTacka(0, 5, 0), CTacka(0, 0, 0)}), 0,
           Tol());
    return o;
}

// Keeps the order of drawing, so the texts of two drawings can be compared index by index.
std::vector<P> Tekstovi(std::vector<P> const& p)
{
    std::vector<P> t;
    for (const P& x : p)
        if (x.kind == P::kText) t.push_back(x);
    return t;
}

// Prepares a drawing with one bar position to which a test can attach a series. Dodaj stores the
// series and returns its id, Procitaj reads something from a stored series, and Crtez records what
// an entity draws.
class UnosPozKotneLinijeJigTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        // Has to come first, since the steps below already work with the document.
        CrtezFixture::SetUp();
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        // Intermediate dimensions always, in both section classes.
        for (int klasa : {(int)EKlasaStilaKotiranja::SerijaUPoduznomPreseku,
                          (int)EKlasaStilaKotiranja::SerijaUPoprecnomPreseku})
        {
            // The list comes back as its base type; the casts below give null for a list of
            // another class, which is then left as it is.
            AConfigList* lista = d->GetStilKoteW().ConfigListW(klasa);
            if (auto* l = dynamic_cast<CKonfigListaStilaKote_SerijaUPoduznomPreseku*>(lista))
                for (int i = 0; i < l->Count(); ++i)
                    l->DataSetW(i).m_stilOznake.m_nMedjukota = 1;
            if (auto* l = dynamic_cast<CKonfigListaStilaKote_SerijaUPoprecnomPreseku*>(lista))
                for (int i = 0; i < l->Count(); ++i)
                    l->DataSetW(i).m_stilOznake.m_nMedjukota = 1;
        }
        const CId oplata = d->GetTekucaOplata();
        // The id was copied out before closing, and d is not used after this.
        mgr.closeobj(d);
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(1);
        p->SetGeometrijuSipke(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(50, 0, 0)})));
        // The unique_ptr frees only the array object handed out by ObjectArrayW, at the end of
        // this statement. The new position is passed to DodajNovi and from then on reached through
        // its id.
        m_pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
    }
    // The series must come from new and is not deleted here; a test goes on with the returned id
    // and not with the pointer.
    CId Dodaj(ASerija* s)
    {
        CBaseManager mgr;
        auto* poz = static_cast<APozicijaSipke*>(mgr.getobjW(m_pozicija));
        CId id = std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(1))->DodajNovi(s, mgr);
        mgr.closeobj(poz);
        return id;
    }
    // f runs while the series is open, and its result is stored before closing. T should therefore
    // be a value of its own, not a pointer or reference into the series.
    template <class T> T Procitaj(CId const& id, std::function<T(ASerija&)> f)
    {
        CBaseManager mgr;
        auto* s = static_cast<ASerija*>(mgr.getentR(id));
        T t = f(*s);
        mgr.closeent(s);
        return t;
    }
    static std::vector<P> Crtez(AcDbEntity& e)
    {
        // The recorder is local, so the primitives are returned as a copy.
        AcGiWorldDraw wd;
        e.worldDraw(&wd);
        return wd.geometry().primitives();
    }

    CId m_pozicija;
};

TEST_F(UnosPozKotneLinijeJigTest, EscapeAnswersFalseAndTheSeriesStaysAsCreated)
{
    auto* s = new CKonstSerijaUpoduznomPreseku;
    s->SetLinijaSerije(Linija());
    const CId id = Dodaj(s);
    // Linija() builds an equal line at each call, so this is the reference point the stored series
    // started with.
    const CTacka pre = Linija().GetRefTackuKotneLinije(Tol());
    // The cursor is moved before Esc, so a jig that wrote its moves into the series would be
    // noticed.
    Answer({L"drag 50,30", L"esc"});
    CUnosPozKotneLinKSPJig jig(id, Linija());
    EXPECT_FALSE(UnesiPolozajKotneLinije(jig));
    EXPECT_NE(std::wstring::npos, Output().find(L"\nPolozaj linije serije:"));
    // Reads the stored series and not the jig's sample, which has followed the cursor.
    EXPECT_TRUE(
        Procitaj<CTacka>(id, [](ASerija& s) { return s.GetLinijaSerije().GetRefTackuKotneLinije(Tol()); })
            .IsEqual(pre, Tol()));

    // A point ends the drag with the line moved to it.
    Answer({L"drag 50,30", L"pt 40,-25"});
    CUnosPozKotneLinKSPJig drugi(id, Linija());
    EXPECT_TRUE(UnesiPolozajKotneLinije(drugi));
    // The expected point comes from the same setter applied to a fresh line with ortho off, so the
    // test does not repeat the rule for placing the dimension line.
    CLinijaSerije ocekivana = Linija();
    ocekivana.SetRefTackuKotneLinije(CTacka(40, -25, 0), 0, Tol());
    EXPECT_TRUE(drugi.m_sample.m_linija.GetRefTackuKotneLinije(Tol()).IsEqual(
        ocekivana.GetRefTackuKotneLinije(Tol()), Tol()));
    EXPECT_FALSE(drugi.m_sample.m_nizPoli.IsEmpty());
}

TEST_F(UnosPozKotneLinijeJigTest, OrthoModeOfTheDrawingReachesTheReferencePoint)
{
    // The point lies off both axes, so that ortho mode and free placement give different reference
    // points.
    const CTacka kursor(30, 17, 0);
    for (int orto : {0, 1})
    {
        SCOPED_TRACE(orto);
        // The mode is set on the drawing alone; neither jig is given it as an argument.
        m_db->setOrthomode(orto != 0);
        // An empty id means that no stored series takes part, only the line itself.
        CUnosPozKotneLinKSPJig jig(CId(), Linija());
        jig.m_kursor = kursor;
        jig.update();
        CUnosPozKotneLinOblastiJig oblastJig(CId(), Oblast());
        oblastJig.m_kursor = CTacka(3, 8, 0);
        oblastJig.update();
        for (int o : {0, 1})
        {
            CLinijaSerije l = Linija();
            l.SetRefTackuKotneLinije(kursor, o, Tol());
            // The sample must match the setter called with the current mode and differ from the
            // one called with the other. Checking the match alone would pass even if the mode made
            // no difference.
            EXPECT_EQ(jig.m_sample.m_linija.GetRefTackuKotneLinije(Tol()).IsEqual(
                          l.GetRefTackuKotneLinije(Tol()), Tol()),
                      o == orto);
        }
        // The area is compared with the current mode only.
        COblastSerije a = Oblast();
        a.SetRefTackuKotneLinije(CTacka(3, 8, 0), orto, Tol());
        EXPECT_TRUE(oblastJig.m_sample.m_oblast.GetRefTackuKotneLinije(Tol()).IsEqual(
            a.GetRefTackuKotneLinije(Tol()), Tol()));
    }
}

TEST_F(UnosPozKotneLinijeJigTest, ALeaderPointOnTheFirstNodeGivesOnePolyline)
{
    CPoliLinija3d kotna;
    CTacka pocetak;
    // The Oblast() temporary ends with this statement, so the results go into variables of their
    // own; pocetak is the one used below.
    Oblast().GetKotnaLinija(kotna, Tol(), &pocetak);
    struct Slucaj
    {
        const char* ime;
        CTacka kursor;
        int poli;
    };
    // With the cursor on the start of the dimension line there is no leader to draw and one
    // polyline remains; at (3, -4) the leader adds the second.
    for (const Slucaj& s : {Slucaj{"on the side", pocetak, 1}, Slucaj{"away from it", CTacka(3, -4, 0), 2}})
    {
        SCOPED_TRACE(s.ime);
        CUnosPozKotneLinOblastiJig jig(CId(), Oblast());
        jig.m_kursor = s.kursor;
        jig.update();
        EXPECT_EQ(jig.m_sample.m_nizPoli.GetSize(), s.poli);
    }
}

TEST_F(UnosPozKotneLinijeJigTest, TheSampleWritesTheSeriesIntermediateDimensionsForItsKind)
{
    // tip has to name the kind of series that napravi creates, since it is passed on below when
    // the expected texts are written.
    struct Slucaj
    {
        const char* ime;
        std::function<ASerija*()> napravi;
        EtipSerije tip;
    };
    const std::vector<Slucaj> slucajevi = {
        {"longitudinal", [] { return new CKonstSerijaUpoduznomPreseku; }, eKonstSerijaUPoduznomPreseku},
        {"cross", [] { return new CKonstSerijaUpoprecnomPreseku; }, eKonstSerijaUPoprecnomPreseku},
        {"variable cross", [] { return new CPromSerijaUpoprecnomPreseku; }, ePromSerijaUPoprecnomPreseku},
        {"plan", [] { return new CKonstSerijaUosnovi; }, eKonstSerijaUOsnovi},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        ASerija* s = c.napravi();
        s->SetLinijaSerije(Linija());
        const CId id = Dodaj(s);
        CUnosPozKotneLinKSPJig jig(id, Linija());
        jig.m_kursor = CTacka(50, 12, 0);
        jig.update();
        const std::vector<P> tekstovi = Tekstovi(Crtez(jig.m_sample));
        // A series in plan writes no intermediate dimensions, and the check further down that some
        // are expected would fail for it.
        if (c.tip == eKonstSerijaUOsnovi)
        {
            EXPECT_TRUE(tekstovi.empty());
            continue;
        }
        // The expected texts come from the stored series itself, drawn on a separate recorder
        // along the line the jig has already moved.
        AcGiWorldDraw wd;
        CBaseManager mgr;
        auto* e = static_cast<ASerija*>(mgr.getentR(id));
        e->IspisivanjeMedjukota(jig.m_sample.m_linija, jig.m_sample.m_linija, CTransform(), &wd, c.tip,
                                nullptr, nullptr);
        mgr.closeent(e);
        const std::vector<P> ocekivani = Tekstovi(wd.geometry().primitives());
        // Without this check two empty lists would count as a match.
        ASSERT_FALSE(ocekivani.empty());
        // Stops here on a difference, because the loop uses one index for both lists.
        ASSERT_EQ(tekstovi.size(), ocekivani.size());
        for (size_t i = 0; i < tekstovi.size(); ++i)
        {
            EXPECT_EQ(tekstovi[i].text, ocekivani[i].text);
            EXPECT_TRUE(tekstovi[i].points[0].isEqualTo(ocekivani[i].points[0]));
        }
    }
}

TEST_F(UnosPozKotneLinijeJigTest, TheAreaSampleShowsTheDimensionLineOfAVariableLongitudinalSeries)
{
    auto* s = new CPromSerijaUpoduznomPreseku;
    s->SetOblastSerije(Oblast());
    const CId id = Dodaj(s);
    CUnosPozKotneLinOblastiJig jig(id, Oblast());
    jig.m_kursor = CTacka(3, -4, 0);
    jig.update();
    const std::vector<P> crtez = Crtez(jig.m_sample);

    AcGiWorldDraw wd;
    {
        CBaseManager mgr;
        auto* e = static_cast<CPromSerijaUpoduznomPreseku*>(mgr.getentR(id));
        // Takes the reference point from the sample and not from the raw cursor, so both drawings
        // start from the same point.
        e->PrevjuKotneLinije(&wd, jig.m_sample.m_oblast.GetRefTackuKotneLinije(Tol()));
        mgr.closeent(e);
    }
    // A reference is enough, as wd is declared outside the block and outlives it.
    const std::vector<P>& prevju = wd.geometry().primitives();
    ASSERT_FALSE(prevju.empty());
    // The jig's own polylines, then the series' preview.
    ASSERT_EQ(crtez.size(), (size_t)jig.m_sample.m_nizPoli.GetSize() + prevju.size());
    for (size_t i = 0; i < prevju.size(); ++i)
    {
        // The preview is the tail of the jig's drawing. With 2 polylines and 5 preview primitives,
        // for example, i = 0 reads index 7 - 5 + 0 = 2, the first one after the polylines.
        const P& a = crtez[crtez.size() - prevju.size() + i];
        // Equal counts are required before the points are compared by a common index.
        ASSERT_EQ(a.points.size(), prevju[i].points.size());
        for (size_t k = 0; k < a.points.size(); ++k)
            EXPECT_TRUE(a.points[k].isEqualTo(prevju[i].points[k]));
    }
}
} // namespace UnosPozKotneLinijeJigTests
