#include "coresvc/OCArray.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/bars/tests/GeometrijaSipkePomoc.h"
#include "geometryzvx/bars/tests/ModifikatorPoliLinije3dPomoc.h"

#include <gtest/gtest.h>

#include <numbers>

namespace PravougaonoSavijanjePoliLinije3dTests
{
namespace
{
using std::numbers::pi;
CToler const& tol = CToler::gDefltTol;

// Sizes at 0.01 m per unit: the bar of 0.02 m is 2 units across, a hook of 0.1 m is 10 units.
CPravougaonoSavijanjePoliLinije3d Okvir(int pocetak, int kraj, double stepeni, double trn = 0.04,
                                        double duzina = 0.1)
{
    CPravougaonoSavijanjePoliLinije3d o;
    o.m_eKukaPocetak = pocetak;
    o.m_eKukaKraj = kraj;
    o.m_dUgaoKuke = stepeni * pi / 180;
    o.m_dDuzinaKuke = duzina;
    o.m_dPrecnikTrna = trn;
    o.m_dPrecnikSipke = 0.02;
    o.m_dMetaraPoJedinici = 0.01;
    return o;
}

CPoliLinija3d Sipka100()
{
    return Linije({CTacka(0, 0, 0), CTacka(100, 0, 0)});
}

TEST(PravougaonoSavijanjePoliLinije3d, OutlinesAtStraightEnds)
{
    const struct
    {
        const char* ime;
        int vrsta;
        double stepeni;
        double poprecno; // the stroke across
    } slucajevi[] = {
        // Kind 0 bends about the bar's own radius: R is the bar's diameter.
        {"kind 0, 90 degrees", 0, 90, 2 + 10},    {"kind 1, 90 degrees", 1, 90, 3 + 10},
        {"kind 0, 180 degrees", 0, 180, 4},       {"kind 1, 180 degrees", 1, 180, 6},
        {"kind 2, 90 degrees", 2, 90, -(3 + 10)},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija3d p = Sipka100();
        OCArray<int> mapa;
        int uspeh = 0;
        EXPECT_TRUE(Okvir(s.vrsta, s.vrsta, s.stepeni).Modifikuj(uspeh, p, CVektor(), &mapa)) << s.ime;
        EXPECT_EQ(1, uspeh) << s.ime;
        EXPECT_TRUE(JednakaMapa(mapa, {-8, -8, 0, -8, -8})) << s.ime;
        // The bar keeps its length; the strokes back along it are the full hook length.
        const double y = s.poprecno;
        EXPECT_TRUE(Cvorovi3d(p, {CTacka(10, y, 0), CTacka(0, y, 0), CTacka(0, 0, 0), CTacka(100, 0, 0),
                                  CTacka(100, y, 0), CTacka(90, y, 0)}))
            << s.ime;
    }
}

TEST(PravougaonoSavijanjePoliLinije3d, ShortEndAndSwitchedOff)
{
    // An end not longer than R still gets its outline; the bar's segment stays as it was.
    CPoliLinija3d p = Linije({CTacka(0, 0, 0), CTacka(1, 0, 0)});
    OCArray<int> mapa;
    int uspeh = 0;
    EXPECT_TRUE(Okvir(1, 1, 90).Modifikuj(uspeh, p, CVektor(), &mapa));
    EXPECT_TRUE(Cvorovi3d(p, {CTacka(10, 13, 0), CTacka(0, 13, 0), CTacka(0, 0, 0), CTacka(1, 0, 0),
                              CTacka(1, 13, 0), CTacka(-9, 13, 0)}));

    CPravougaonoSavijanjePoliLinije3d bezRazmere = Okvir(1, 1, 90);
    bezRazmere.m_dMetaraPoJedinici = 0;
    CPravougaonoSavijanjePoliLinije3d negativnaSipka = Okvir(1, 1, 90);
    negativnaSipka.m_dPrecnikSipke = -0.02;
    const struct
    {
        const char* ime;
        CPravougaonoSavijanjePoliLinije3d o;
        int uspeh;
    } slucajevi[] = {
        {"no hook angle", Okvir(1, 1, 0), 1},
        {"no metres per unit", bezRazmere, 0},
        {"negative mandrel diameter", Okvir(1, 1, 90, -0.04), 0},
        {"negative bar diameter", negativnaSipka, 0},
        // A 180 degree hook of 5 bar diameters on a mandrel of 7: the tail would run back over
        // the bend.
        {"a tail that would run back", Okvir(1, 1, 180, 0.14, 0.1), 1},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija3d q = Sipka100();
        OCArray<int> m;
        int u = -1;
        EXPECT_TRUE(s.o.Modifikuj(u, q, CVektor(), &m)) << s.ime;
        EXPECT_EQ(s.uspeh, u) << s.ime;
        EXPECT_TRUE(q == Sipka100()) << s.ime;
        EXPECT_TRUE(JednakaMapa(m, {0})) << s.ime;
    }
}

TEST(PravougaonoSavijanjePoliLinije3d, OutlinesAtArcEnds)
{
    // A quarter circle of radius 20 ending at (0, 20), in the XY plane.
    CPoliLinija3d luk;
    luk.DodajSegment(KruzniLukStepeni(0, 90, 20), TPL_KRAJ, 0, tol);
    const struct
    {
        const char* ime;
        int vrsta;
        double smer; // of the radial stroke along y
    } slucajevi[] = {{"toward the centre", 1, -1}, {"away from the centre", 2, 1}};
    for (auto const& s : slucajevi)
    {
        CPoliLinija3d p = luk;
        OCArray<int> mapa;
        int uspeh = 0;
        EXPECT_TRUE(Okvir(0, s.vrsta, 90).Modifikuj(uspeh, p, CVektor::zVektor, &mapa)) << s.ime;
        // The start is outlined too, about the bar's own radius.
        const int n = p.BrojSegmenata();
        ASSERT_GE(n, 3) << s.ime;
        ASSERT_EQ(n, mapa.GetSize()) << s.ime;
        EXPECT_EQ(0, mapa[n - 3]) << s.ime;
        EXPECT_EQ(-8, mapa[n - 2]) << s.ime;
        EXPECT_EQ(-8, mapa[n - 1]) << s.ime;
        const CDuz radijalna = DuzSegmenta(p, n - 2);
        EXPECT_TRUE(Blizu3d(radijalna.GetTeme1(), 0, 20, 0)) << s.ime;
        EXPECT_NEAR(0, radijalna.GetTeme2().GetX(), 1e-9) << s.ime;
        EXPECT_GT((radijalna.GetTeme2().GetY() - 20) * s.smer, 1) << s.ime;
        const CLuk okvir = LukSegmenta(p, n - 1);
        EXPECT_TRUE(Blizu3d(okvir.GetCentar(), 0, 0, 0)) << s.ime;
    }
    // A bend circle that does not fit inside the arc leaves the radial stroke to the centre.
    CPoliLinija3d p;
    p.DodajSegment(KruzniLukStepeni(0, 90, 3), TPL_KRAJ, 0, tol);
    OCArray<int> mapa;
    int uspeh = 0;
    Okvir(1, 1, 90).Modifikuj(uspeh, p, CVektor::zVektor, &mapa);
    EXPECT_TRUE(JednakaMapa(mapa, {-8, 0, -8}));
    EXPECT_TRUE(Cvorovi3d(p, {CTacka(0, 0, 0), CTacka(3, 0, 0), CTacka(0, 3, 0), CTacka(0, 0, 0)}));
}
} // namespace

} // namespace PravougaonoSavijanjePoliLinije3dTests
