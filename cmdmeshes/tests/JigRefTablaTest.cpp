// The reference sheet placement on a sheet of B 2 m by L 5 m in a drawing of 0.01 m per unit,
// starting along (200, 0) and (0, 500): the three steps, the eight orientation cases, the slope,
// going back, cancelling, and the object snap modes of the third step.
#include "cmdmeshes/JigRefTabla.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcDb.h"
#include "host/Aced.h"
#include "host/ge/AcGePlane.h"
#include "testkit/CommandLineFixture.h"
#include "testkit/OpisPrimitiva.h"
#include "testkit/Uzorak.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace JigRefTablaTests
{
namespace
{
const double kU = 0.01;

class JigRefTablaTest : public CommandLineFixture
{
protected:
    void SetUp() override
    {
        CommandLineFixture::SetUp();
        host::SetSystemVariableInt(L"OSMODE", 4133);
        host::TakeJigDrawings();
    }
};

// The jig as a caller prepares it.
void Pripremi(CJigRefTabla& jig, double B = 2, double L = 5, double ugao = 0, int pravac = 0)
{
    jig.m_sample.m_dB = B;
    jig.m_sample.m_dL = L;
    jig.m_sample.m_dUgaoNagiba = ugao;
    jig.m_sample.m_nPravacNagiba = pravac;
    jig.m_vOrijentacijaPolazna = jig.m_sample.m_vOrijentacija = CVektor2d(B / kU, 0);
    jig.m_vUpravanPolazni = jig.m_sample.m_vUpravan = CVektor2d(0, L / kU);
}

int Osmode()
{
    resbuf rb{};
    EXPECT_EQ(RTNORM, acedGetVar(L"OSMODE", &rb));
    return rb.resval.rint;
}

void OcekujVektor(double x, double y, const CVektor2d& v, const char* sta)
{
    EXPECT_NEAR(x, v.GetX(), 0.01) << sta;
    EXPECT_NEAR(y, v.GetY(), 0.01) << sta;
}

void OcekujTacku(double x, double y, const CTacka2d& t, const char* sta)
{
    EXPECT_NEAR(x, t.GetX(), 0.01) << sta;
    EXPECT_NEAR(y, t.GetY(), 0.01) << sta;
}

TEST_F(JigRefTablaTest, TheAnglePointTurnsBothDirectionsAndThePromptsReadInOrder)
{
    CJigRefTabla jig(CTransform(), kU);
    Pripremi(jig);
    Answer({L"pt 0,0", L"pt 100,100", L"pt -100,300"});
    jig.Unos();
    EXPECT_EQ(CJigRefTabla::ekPostavljen, jig.m_nKorakUnosa);
    EXPECT_EQ(1, jig.m_nOrijentacija);
    OcekujVektor(141.42, 141.42, jig.m_sample.m_vOrijentacija, "orientation");
    OcekujVektor(-353.55, 353.55, jig.m_sample.m_vUpravan, "perpendicular");
    OcekujTacku(0, 0, jig.m_sample.m_refTacka, "reference point");
    EXPECT_EQ(
        std::wstring(L"\nReferentna tacka [Nazad] <Nazad>: \nTacka koja odredjuje ugao [Nazad] <Nazad>: "
                     L"\nOrijentacija [Nazad] <Nazad>: "),
        Output());
    // B, L and the slope come back as they were given.
    EXPECT_EQ(2.0, jig.m_sample.m_dB);
    EXPECT_EQ(5.0, jig.m_sample.m_dL);
}

// The third step with o = (200, 0) and t = (0, 500) at the base point (0, 0) (the angle point
// turns nothing): each quadrant once nearer the o axis and once nearer the t axis.
TEST_F(JigRefTablaTest, TheCursorChoosesTheQuadrantAndTheSideAlongEachAxis)
{
    struct Slucaj
    {
        const wchar_t* kursor;
        int E;
        double ox, oy, tx, ty, rx, ry;
    };
    const Slucaj slucajevi[] = {
        {L"pt 10,50", 1, 200, 0, 0, 500, 0, 0},
        {L"pt 50,10", 0, 0, -200, 500, 0, 0, 200},
        {L"pt -10,50", 2, 200, 0, 0, 500, -200, 0},
        {L"pt -50,10", 3, 0, 200, -500, 0, 0, 0},
        {L"pt -50,-10", 4, 0, 200, -500, 0, 0, -200},
        {L"pt -10,-50", 5, -200, 0, 0, -500, 0, 0},
        {L"pt 10,-50", 6, -200, 0, 0, -500, 200, 0},
        {L"pt 50,-10", 7, 0, -200, 500, 0, 0, 0},
        // On the +o axis: quadrant +o, +t, farther along o.
        {L"pt 50,0", 0, 0, -200, 500, 0, 0, 200},
    };
    for (const Slucaj& s : slucajevi)
    {
        CJigRefTabla jig(CTransform(), kU);
        Pripremi(jig);
        host::Input().Clear();
        Answer({L"pt 0,0", L"pt 100,0", s.kursor});
        jig.Unos();
        const std::string sta = std::string(s.kursor, s.kursor + wcslen(s.kursor));
        SCOPED_TRACE(sta);
        ASSERT_EQ(CJigRefTabla::ekPostavljen, jig.m_nKorakUnosa);
        EXPECT_EQ(s.E, jig.m_nOrijentacija);
        OcekujVektor(s.ox, s.oy, jig.m_sample.m_vOrijentacija, "orientation");
        OcekujVektor(s.tx, s.ty, jig.m_sample.m_vUpravan, "perpendicular");
        OcekujTacku(s.rx, s.ry, jig.m_sample.m_refTacka, "reference point");
        // The corner stays at the base point and the sheet lies on the cursor's side.
        const CPoliLinija2d obris = jig.m_sample.Obris();
        ASSERT_EQ(4, obris.BrojSegmenata());
        bool ugao = false;
        double sx = 0, sy = 0;
        for (int i = 0; i < 4; ++i)
        {
            const CTacka2d c = obris.GetCvor(i);
            ugao |= c.IsEqual(CTacka2d(0, 0), CToler::gDefltTol);
            sx += c.GetX(), sy += c.GetY();
        }
        EXPECT_TRUE(ugao);
        const wchar_t* zarez = wcschr(s.kursor, L',');
        EXPECT_EQ(std::wcstod(s.kursor + 3, nullptr) >= 0, sx > 0);
        EXPECT_EQ(std::wcstod(zarez + 1, nullptr) >= 0, sy > 0);
    }
}

TEST_F(JigRefTablaTest, ASlopeAlongBDrawsTheBSideAtItsPlanLength)
{
    // Case 1 keeps the corner at the reference point; case 2 moves it by the shortened B.
    for (auto [kursor, rx] : {std::pair{L"pt 10,50", 0.0}, std::pair{L"pt -10,50", -100.0}})
    {
        CJigRefTabla jig(CTransform(), kU);
        Pripremi(jig, 2, 5, std::numbers::pi / 3, 0);
        host::Input().Clear();
        Answer({L"pt 0,0", L"pt 100,0", kursor});
        jig.Unos();
        OcekujTacku(rx, 0, jig.m_sample.m_refTacka, "reference point");
        const CPoliLinija2d obris = jig.m_sample.Obris();
        EXPECT_NEAR(100.0, CTacka2d::OdstojanjeTacaka(obris.GetCvor(0), obris.GetCvor(1)), 1e-6);
        EXPECT_NEAR(500.0, CTacka2d::OdstojanjeTacaka(obris.GetCvor(1), obris.GetCvor(2)), 1e-6);
        OcekujTacku(rx, 0, obris.GetCvor(0), "first corner");
    }
    // Along L the L side is shortened and case 2 moves by the whole B.
    CJigRefTabla jig(CTransform(), kU);
    Pripremi(jig, 2, 5, std::numbers::pi / 3, 1);
    Answer({L"pt 0,0", L"pt 100,0", L"pt -10,50"});
    jig.Unos();
    OcekujTacku(-200, 0, jig.m_sample.m_refTacka, "reference point");
    const CPoliLinija2d obris = jig.m_sample.Obris();
    EXPECT_NEAR(250.0, CTacka2d::OdstojanjeTacaka(obris.GetCvor(1), obris.GetCvor(2)), 1e-6);
}

TEST_F(JigRefTablaTest, TheSamePointTwiceIsNoChangeAndIsNotDrawnAgain)
{
    CJigRefTabla jig(CTransform(), kU);
    Pripremi(jig);
    Answer({L"pt 0,0", L"pt 100,100", L"drag 20,300", L"drag 20,300", L"drag 30,300", L"pt 30,300"});
    jig.Unos();
    ASSERT_EQ(CJigRefTabla::ekPostavljen, jig.m_nKorakUnosa);
    // The two moves of the third step only.
    EXPECT_EQ(2u, host::TakeJigDrawings().size());

    jig.m_nKorakUnosa = CJigRefTabla::ekOrijentacija;
    Answer({L"pt 40,300", L"pt 40,300"});
    EXPECT_EQ(AcEdJig::kNormal, jig.sampler());
    EXPECT_EQ(AcEdJig::kNoChange, jig.sampler());
}

TEST_F(JigRefTablaTest, WithoutASideTheThirdStepLeavesTheSheetAsTheSecondPlacedIt)
{
    for (auto [B, L] : {std::pair{0.0, 5.0}, std::pair{2.0, 0.0}})
    {
        CJigRefTabla jig(CTransform(), kU);
        Pripremi(jig, B, L);
        host::Input().Clear();
        Answer({L"pt 10,20", L"pt 10,120", L"pt -50,-10"});
        jig.Unos();
        ASSERT_EQ(CJigRefTabla::ekPostavljen, jig.m_nKorakUnosa);
        OcekujTacku(10, 20, jig.m_sample.m_refTacka, "reference point");
        EXPECT_EQ(1, jig.m_nOrijentacija);
    }
}

TEST_F(JigRefTablaTest, ResultsOfEscapeAndBackAtEachPrompt)
{
    const std::wstring p1 = L"\nReferentna tacka [Nazad] <Nazad>: ";
    const std::wstring p2 = L"\nTacka koja odredjuje ugao [Nazad] <Nazad>: ";
    const std::wstring p3 = L"\nOrijentacija [Nazad] <Nazad>: ";
    struct Slucaj
    {
        std::vector<const wchar_t*> ulaz;
        int rezultat;
        std::wstring promptovi;
    };
    const Slucaj slucajevi[] = {
        {{L"esc"}, CJigRefTabla::ekOtkazan, p1},
        {{L"pt 0,0", L"esc"}, CJigRefTabla::ekOtkazan, p1 + p2},
        {{L"pt 0,0", L"pt 100,100", L"esc"}, CJigRefTabla::ekOtkazan, p1 + p2 + p3},
        {{L"kw Nazad"}, CJigRefTabla::ekNazad, p1},
        {{L"enter"}, CJigRefTabla::ekNazad, p1},
        {{L"pt 0,0", L"kw Nazad", L"enter"}, CJigRefTabla::ekNazad, p1 + p2 + p1},
        {{L"pt 0,0", L"enter", L"pt 5,5", L"pt 100,100", L"pt 20,300"},
         CJigRefTabla::ekPostavljen,
         p1 + p2 + p1 + p2 + p3},
        {{L"pt 0,0", L"pt 100,100", L"kw Nazad", L"pt 100,0", L"pt 20,300"},
         CJigRefTabla::ekPostavljen,
         p1 + p2 + p3 + p2 + p3},
    };
    for (const Slucaj& s : slucajevi)
    {
        CJigRefTabla jig(CTransform(), kU);
        Pripremi(jig);
        host::Input().Clear();
        Output();
        for (const wchar_t* u : s.ulaz)
            host::Input().Push(u);
        jig.Unos();
        EXPECT_EQ(s.rezultat, jig.m_nKorakUnosa) << s.promptovi.size();
        EXPECT_EQ(s.promptovi, Output());
        EXPECT_EQ(4133, Osmode());
    }
    // Back from the third step the sheet takes its starting directions again.
    CJigRefTabla jig(CTransform(), kU);
    Pripremi(jig);
    Answer({L"pt 5,5", L"pt 105,105", L"kw Nazad", L"pt 105,5", L"pt 20,300"});
    jig.Unos();
    OcekujVektor(200, 0, jig.m_sample.m_vOrijentacija, "orientation");
    OcekujTacku(5, 5, jig.m_sample.m_refTacka, "reference point");
}

// Records the object snap modes each sample sees.
struct JigSaOsmode : CJigRefTabla
{
    JigSaOsmode() : CJigRefTabla(CTransform(), kU) {}
    DragStatus sampler() override
    {
        osmode.push_back({m_nKorakUnosa, Osmode()});
        return CJigRefTabla::sampler();
    }
    std::vector<std::pair<int, int>> osmode;
};

TEST_F(JigRefTablaTest, ObjectSnapIsOffDuringTheThirdStepOnly)
{
    for (const wchar_t* kraj : {L"pt 20,300", L"esc"})
    {
        JigSaOsmode jig;
        Pripremi(jig);
        host::Input().Clear();
        Answer({L"pt 0,0", L"pt 100,100", kraj});
        jig.Unos();
        const std::vector<std::pair<int, int>> ocekivano = {{1, 4133}, {2, 4133}, {3, 0}};
        EXPECT_EQ(ocekivano, jig.osmode);
        EXPECT_EQ(4133, Osmode());
    }
}

// A second run on the same jig whose first point is the first run's: without forgetting the
// last point the sheet would keep the reference point where the first run's case left it.
TEST_F(JigRefTablaTest, EveryRunPlacesTheSheetAtItsOwnFirstPoint)
{
    CJigRefTabla jig(CTransform(), kU);
    Pripremi(jig);
    Answer({L"pt 30,40", L"pt 130,40", L"pt 80,50"});
    jig.Unos();
    ASSERT_EQ(0, jig.m_nOrijentacija);
    OcekujTacku(30, 240, jig.m_sample.m_refTacka, "first run");
    Answer({L"pt 30,40", L"pt 130,40", L"pt 40,90"});
    jig.Unos();
    EXPECT_EQ(1, jig.m_nOrijentacija);
    OcekujTacku(30, 40, jig.m_baznaTacka, "second run's base point");
    OcekujTacku(30, 40, jig.m_sample.m_refTacka, "second run");
}

// Back from the third step to an angle that turns nothing: the sheet is case 1 again, so the
// case the cursor had before must be applied anew.
TEST_F(JigRefTablaTest, BackFromTheThirdStepAppliesTheCursorsCaseAgain)
{
    CJigRefTabla jig(CTransform(), kU);
    Pripremi(jig);
    Answer({L"pt 0,0", L"pt 100,0", L"drag -50,-10", L"kw Nazad", L"pt 100,0", L"pt -50,-10"});
    jig.Unos();
    ASSERT_EQ(CJigRefTabla::ekPostavljen, jig.m_nKorakUnosa);
    EXPECT_EQ(4, jig.m_nOrijentacija);
    OcekujVektor(0, 200, jig.m_sample.m_vOrijentacija, "orientation");
    OcekujTacku(0, -200, jig.m_sample.m_refTacka, "reference point");
}

TEST_F(JigRefTablaTest, TheSampleIsNoPlanarEntity)
{
    CRefTablaSample sample(CTransform(), kU);
    EXPECT_FALSE(sample.isPlanar());
    AcGePlane ravan;
    AcDb::Planarity vrsta = AcDb::kPlanar;
    EXPECT_EQ(Acad::eNotApplicable, sample.getPlane(ravan, vrsta));
}

// Records the input controls each sample asks of the host.
struct JigSaKontrolama : CJigRefTabla
{
    JigSaKontrolama() : CJigRefTabla(CTransform(), kU) {}
    DragStatus sampler() override
    {
        const int korak = m_nKorakUnosa;
        const DragStatus s = CJigRefTabla::sampler();
        kontrole.push_back({korak, (int)userInputControls()});
        return s;
    }
    std::vector<std::pair<int, int>> kontrole;
};

// Every step takes Enter as Back; only the angle point follows the ortho mode.
TEST_F(JigRefTablaTest, OnlyTheAnglePointFollowsTheOrthoMode)
{
    JigSaKontrolama jig;
    Pripremi(jig);
    host::Input().Clear();
    Answer({L"pt 0,0", L"pt 100,100", L"pt 20,300"});
    jig.Unos();
    const int enter = AcEdJig::kNullResponseAccepted, orto = enter | AcEdJig::kGovernedByOrthoMode;
    const std::vector<std::pair<int, int>> ocekivano = {{1, enter}, {2, orto}, {3, enter}};
    EXPECT_EQ(ocekivano, jig.kontrole);
}
// The whole output of the placement for a table of inputs: the prompts, every drawing of the
// sheet under the cursor, the result and the sample it leaves.
TEST_F(JigRefTablaTest, WholeOutputOfEachInput)
{
    struct Slucaj
    {
        const char* ime;
        std::vector<const wchar_t*> ulaz;
        double B = 2, L = 5, ugao = 0;
        int pravac = 0;
        CTransform ravan = CTransform();
        // The caller's starting sides of unit length.
        bool jedinicne = false;
    };
    CTransform nagnuta;
    nagnuta.Rotiraj(CTacka(0, 0, 0), CVektor(1, 0, 0), std::numbers::pi / 6);
    nagnuta.Transliraj(CVektor(10, 20, 30));
    const Slucaj slucajevi[] = {
        {"dragged into the first quadrant",
         {L"pt 0,0", L"drag 100,100", L"pt 100,100", L"drag 30,20", L"pt 10,50"}},
        {"each side of the axes",
         {L"pt 0,0", L"pt 100,0", L"drag 50,10", L"drag -10,50", L"drag -50,-10", L"drag 10,-50",
          L"pt 50,-10"}},
        {"slope along B",
         {L"pt 0,0", L"pt 100,0", L"drag -10,50", L"pt -10,50"},
         2,
         5,
         std::numbers::pi / 3,
         0},
        {"slope along L",
         {L"pt 0,0", L"pt 100,0", L"drag -10,50", L"pt -10,50"},
         2,
         5,
         std::numbers::pi / 3,
         1},
        {"no side B", {L"pt 10,20", L"pt 10,120", L"pt -50,-10"}, 0, 5},
        {"back from the third step", {L"pt 5,5", L"pt 105,105", L"kw Nazad", L"pt 105,5", L"pt 20,300"}},
        {"escape at the angle", {L"pt 0,0", L"esc"}},
        {"back at the first point", {L"enter"}},
        {"a tilted plane", {L"pt 0,0", L"pt 100,100", L"drag -100,300", L"pt -100,300"}, 2, 5, 0, 0, nagnuta},
        {"on the diagonal", {L"pt 0,0", L"pt 100,0", L"drag 40,40", L"drag -40,40", L"pt -40,-40"}},
        {"unit starting sides",
         {L"pt 0,0", L"pt 100,0", L"drag 30,-20", L"pt 30,-20"},
         2,
         5,
         0,
         0,
         CTransform(),
         true},
    };
    const auto broj = [](double x)
    {
        char b[32];
        std::snprintf(b, sizeof b, "%.6g", std::abs(x) < 1e-9 ? 0.0 : x);
        return std::string(b);
    };
    std::string zapis;
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CJigRefTabla jig(s.ravan, kU);
        // Space into the plane, as the commands set it.
        jig.m_transformacija = s.ravan;
        ASSERT_TRUE(jig.m_transformacija.InvertujTransformaciju());
        Pripremi(jig, s.B, s.L, s.ugao, s.pravac);
        if (s.jedinicne)
        {
            jig.m_vOrijentacijaPolazna = jig.m_sample.m_vOrijentacija = CVektor2d(1, 0);
            jig.m_vUpravanPolazni = jig.m_sample.m_vUpravan = CVektor2d(0, 1);
        }
        host::Input().Clear();
        Output();
        host::TakeJigDrawings();
        for (const wchar_t* u : s.ulaz)
            host::Input().Push(u);
        jig.Unos();
        const CRefTablaSample& t = jig.m_sample;
        zapis += "== " + std::string(s.ime) + ": step " + std::to_string(jig.m_nKorakUnosa) + " case " +
                 std::to_string(jig.m_nOrijentacija) + " corner " + broj(t.m_refTacka.GetX()) + "," +
                 broj(t.m_refTacka.GetY()) + " B side " + broj(t.m_vOrijentacija.GetX()) + "," +
                 broj(t.m_vOrijentacija.GetY()) + " L side " + broj(t.m_vUpravan.GetX()) + "," +
                 broj(t.m_vUpravan.GetY()) + " B " + broj(t.m_dB) + " L " + broj(t.m_dL) + " osmode " +
                 std::to_string(Osmode()) + "\n";
        zapis += "prompts \"" + uzorak::Utf8(Output()) + "\"\n";
        for (const auto& crtez : host::TakeJigDrawings())
            zapis += "drawn\n" + uzorak::Opis(crtez);
    }
    uzorak::Proveri("cmdmeshes/tests/uzorci/JigRefTabla.txt", uzorak::BezSitnih(zapis));
}
} // namespace
} // namespace JigRefTablaTests
