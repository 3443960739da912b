// The headless rules of dimensions: which entities at a point join one dimension, the stacking
// step, the angle to the fence and the line spacing of a class.
#include "cmdrefs/dimensioning/KotiranjeEntiteta.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"
#include "testkit/ArmaturaFixture.h"
#include "testkit/DokumentFixture.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace KotiranjeEntitetaTests
{
namespace
{
class RazmakRedovaTest : public DokumentFixture
{
};

// At (50, 0): a straight bar from (0, 0) to (100, 0), a series in plan of that position (drawn
// through the point), a spiral (its end stroke crosses the point) and a cross section.
class IzborEntitetaTest : public ArmaturaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ArmaturaFixture::SetUp());
        CGeometrijaSipke g;
        g.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)}), CToler::gDefltTol);
        CBaseManager mgr(&m_db);
        auto* p = static_cast<CPozicijaSipke*>(mgr.getobjW(m_poli));
        p->SetGeometrijuSipke(g);
        mgr.closeobj(p);
    }
};

TEST_F(IzborEntitetaTest, TheFirstEntityFixesTheClassAndOnlyBarsGather)
{
    enum EVrsta
    {
        S,  // bar
        Se, // series in plan
        Sp, // spiral
        Pp, // cross section (never)
    };
    struct Slucaj
    {
        const char* ime;
        CId zadati;
        std::vector<EVrsta> ponudjeni;
        std::vector<int> uzeti; // indices of the offered ones taken
        int rezultat;
    };
    const auto napravi = [this](EVrsta v)
    {
        switch (v)
        {
        case S:
            return U(m_poli, 0, new CSipka);
        case Se:
            return U(m_poli, 1, new CKonstSerijaUosnovi);
        case Sp:
            return U(m_spirala, 0, new CSipka);
        default:
            return U(m_poli, 2, new CPoprecniPresek);
        }
    };
    const Slucaj slucajevi[] = {
        {"two bars", CId(), {S, S}, {0, 1}, CIzborEntitetaKote::erObicno},
        {"bar, then a series", CId(), {S, Se}, {0}, CIzborEntitetaKote::erObicno},
        {"series, then a bar", CId(), {Se, S}, {0}, CIzborEntitetaKote::erObicno},
        {"two series: one entity", CId(), {Se, Se}, {0}, CIzborEntitetaKote::erObicno},
        {"spiral first: nothing joins", CId(), {Sp, S}, {0}, CIzborEntitetaKote::erSpirala},
        {"bar first: no spiral joins", CId(), {S, Sp}, {0}, CIzborEntitetaKote::erObicno},
        {"cross section never", CId(), {Pp, S}, {1}, CIzborEntitetaKote::erObicno},
        {"only a cross section", CId(), {Pp}, {}, CIzborEntitetaKote::erNista},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        std::vector<CId> ids;
        for (EVrsta v : c.ponudjeni)
            ids.push_back(napravi(v));
        CBaseManager mgr(&m_db);
        CIzborEntitetaKote izbor(mgr, c.zadati);
        for (const CId& id : ids)
            izbor.PonudiUTacki(id, CTacka(50, 0, 0));
        EXPECT_EQ(c.rezultat, izbor.Rezultat());
        ASSERT_EQ(int(c.uzeti.size()), izbor.Entiteti().GetSize());
        for (size_t i = 0; i < c.uzeti.size(); ++i)
            EXPECT_EQ(ids[c.uzeti[i]], izbor.Entiteti()[int(i)]);
    }
    // Off the bar nothing is taken.
    CBaseManager mgr(&m_db);
    CIzborEntitetaKote izbor(mgr, CId());
    EXPECT_FALSE(izbor.PonudiUTacki(napravi(S), CTacka(50, 1, 0)));
    EXPECT_EQ(CIzborEntitetaKote::erNista, izbor.Rezultat());
}

TEST_F(IzborEntitetaTest, APresetEntityComesFirstAndFixesTheClass)
{
    const CId serija = U(m_poli, 1, new CKonstSerijaUosnovi), sipka = U(m_poli, 0, new CSipka);
    CBaseManager mgr(&m_db);
    CIzborEntitetaKote izbor(mgr, serija);
    EXPECT_FALSE(izbor.PonudiUTacki(serija, CTacka(50, 0, 0)));
    EXPECT_FALSE(izbor.PonudiUTacki(sipka, CTacka(50, 0, 0)));
    ASSERT_EQ(1, izbor.Entiteti().GetSize());
    EXPECT_EQ(serija, izbor.Entiteti()[0]);
}

TEST_F(IzborEntitetaTest, AFenceSkipsTheExcludedAndGroupsByCrossingPoint)
{
    const CId a = U(m_poli, 0, new CSipka), b = U(m_poli, 0, new CSipka), c = U(m_poli, 0, new CSipka);
    CBaseManager mgr(&m_db);
    CIzborEntitetaKote izbor(mgr, CId());
    OCArray<CId> iskljuceni;
    iskljuceni.Add(b);
    const CDuz ograda(CTacka(50, -10, 0), CTacka(50, 10, 0));
    EXPECT_TRUE(izbor.PonudiNaOgradi(a, ograda, iskljuceni));
    EXPECT_FALSE(izbor.PonudiNaOgradi(b, ograda, iskljuceni));
    EXPECT_TRUE(izbor.PonudiNaOgradi(c, ograda, iskljuceni));
    const std::vector<SGrupaPreseka> grupe = GrupisiPreseke(izbor.Entiteti(), izbor.Tacke());
    ASSERT_EQ(1u, grupe.size());
    EXPECT_EQ(2, grupe[0].ids.GetSize());
    EXPECT_TRUE(grupe[0].tacka.IsEqual(CTacka(50, 0, 0), CToler::gDefltTol));
}

TEST(KotiranjeEntiteta, StackingAndTheAngleToTheFence)
{
    const CTacka S(0, 0, 0), P(0, 50, 0);
    // Across the fence the step is the spacing; at 60 degrees to it, spacing / sin 60.
    const CVektor k90 = KorakSlaganja(P, S, CVektor(1, 0, 0), 10);
    EXPECT_NEAR(0, k90.GetX(), 1e-9);
    EXPECT_NEAR(10, k90.GetY(), 1e-9);
    CVektor d60(1, 0, 0);
    d60.Rotiranje(M_PI / 6, CVektor::zVektor);
    const CVektor k60 = KorakSlaganja(P, S, d60, 10);
    EXPECT_NEAR(10 / std::sin(M_PI / 3), k60.Duzina(), 1e-9);
    EXPECT_GT(k60.GetY(), 0);
    // Along the fence the lines do not meet; a fence of no length gives nothing.
    EXPECT_TRUE(KorakSlaganja(P, S, CVektor(0, 1, 0), 10).IsNull(CToler::gDefltTol));
    EXPECT_TRUE(KorakSlaganja(S, S, CVektor(1, 0, 0), 10).IsNull(CToler::gDefltTol));

    struct Slucaj
    {
        double stepeni;
        bool dozvoljen;
    };
    for (const Slucaj s : {Slucaj{0, false}, Slucaj{22.4, false}, Slucaj{22.6, true}, Slucaj{90, true},
                           Slucaj{157.4, true}, Slucaj{157.6, false}, Slucaj{180, false}})
    {
        CVektor d(1, 0, 0);
        d.Rotiranje(s.stepeni * M_PI / 180, CVektor::zVektor);
        EXPECT_EQ(s.dozvoljen, PravacDozvoljenPremaOgradi(d, CVektor(1, 0, 0))) << s.stepeni;
    }
    EXPECT_TRUE(PravacDozvoljenPremaOgradi(CVektor(1, 0, 0), CVektor(0, 0, 0)));
}

// The multi-segment stacking from P0 = (0, 0) to P = (0, 50) with the spacing 10, by the angle of
// the direction to the segment: across it the spacing, up to 45 degrees s / sin, capped at s·√2
// below; along it (no meeting) the segment's direction at s·√2; nothing without a direction
// or for a segment of no length.
TEST(VektorSlaganjaTest, TheStepFollowsTheDirectionAndIsCapped)
{
    const CTacka P0(0, 0, 0), P(0, 50, 0);
    const double s = 10, najvise = 10 * std::sqrt(2.0);
    struct Slucaj
    {
        double stepeni, duzina;
    };
    for (const Slucaj c :
         {Slucaj{90, s}, Slucaj{60, s / std::sin(M_PI / 3)}, Slucaj{46, s / std::sin(46 * M_PI / 180)},
          Slucaj{44, najvise}, Slucaj{30, najvise}, Slucaj{150, najvise}, Slucaj{0, najvise},
          Slucaj{180, najvise}})
    {
        SCOPED_TRACE(c.stepeni);
        CVektor v(0, 1, 0);
        v.Rotiranje(c.stepeni * M_PI / 180, CVektor::zVektor);
        const CVektor k = VektorSlaganja(P0, P, v, s);
        EXPECT_NEAR(c.duzina, k.Duzina(), 1e-9);
        // Away from P0, along the segment when the lines meet across it.
        EXPECT_GT(k.GetY(), 0);
    }
    EXPECT_TRUE(VektorSlaganja(P0, P, CVektor(0, 0, 0), s).IsNull(CToler::gDefltTol));
    EXPECT_TRUE(VektorSlaganja(P, P, CVektor(1, 0, 0), s).IsNull(CToler::gDefltTol));
}

TEST_F(RazmakRedovaTest, TheLineSpacingFollowsTheDrawing)
{
    const CEntityPropertyDataSet sacuvana = gEntDrawSett.getR();
    gEntDrawSett.getW().m_Sipka.m_TekstKote.m_FontKote.m_dVisina = 0.0025;
    gEntDrawSett.getW().m_Sipka.m_TekstKote.m_FontPozicije.m_dVisina = 0.001;
    PostaviRazmeru(50, 0.01);
    {
        // One non-empty format in the default bar style, h = 2.5 mm: 2 · 2.5 mm · 50 / 0.01 m;
        // two for the other classes.
        CBaseManager mgr(&m_db);
        EXPECT_NEAR(25, RazmakRedova(mgr, Sipka), 1e-9);
    }
    PostaviRazmeru(100, 0.001);
    {
        CBaseManager mgr(&m_db);
        EXPECT_NEAR(500, RazmakRedova(mgr, Sipka), 1e-9);
    }
    gEntDrawSett.getW() = sacuvana;
}
} // namespace
} // namespace KotiranjeEntitetaTests
