// The bar points of a whole section: rows along straight legs between the corner bars, their
// end bars and shifts against slanting legs, arc legs, lines waiting on other lines and the bars
// of a single circular stirrup.
#include "CeoPresekFixture.h"
#include "cmdsections/kernel/KljucMesta.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Vektor.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace TackeSipkiPresekaTests
{
namespace
{
CToler const kTol;

// The three arrays run in parallel: entry j of each gives one bar's centre, place key and
// diameter. Bars are looked up by key and not by a fixed index, because the order of the lines
// changes with their dependencies.
struct STacke
{
    OCArray<CTacka> t;
    CArray<int, int> k;
    CArray<double, double> d;
    // The indices of the bars of one line's row, in output order.
    std::vector<int> Reda(int linija, int red) const
    {
        // Corner bars have keys of their own, so they do not turn up in a row even when they lie
        // at its ends.
        std::vector<int> i;
        for (int j = 0; j < k.GetSize(); ++j)
            if (KljucMesta::Linija(k[j]) == linija && KljucMesta::Red(k[j]) == red) i.push_back(j);
        return i;
    }
    // Gives the lines in the order their bars came out. Just neighbouring repeats are folded, so a
    // line whose bars came out in two separate runs would be listed twice and fail the order
    // checks.
    std::vector<int> Linije() const
    {
        std::vector<int> l;
        for (int j = 0; j < k.GetSize(); ++j)
            if (KljucMesta::Linija(k[j]) != KljucMesta::kUgao &&
                (l.empty() || l.back() != KljucMesta::Linija(k[j])))
                l.push_back(KljucMesta::Linija(k[j]));
        return l;
    }
};

// A record without a drawing: lines with their corner bars set by hand, no stirrup diameter.
struct SRucni
{
    CRasporedSipkiPreseka r;
    explicit SRucni(double d0) { r.m_dFiGlavne = d0; }
    // Returns the index of the new line, through which a test then sets its legs and dependencies.
    // Here bs and be are bar centres, while s is the line the bars lie along.
    int Linija(CSegment2d const& s, CTacka2d const& bs, CTacka2d const& be, int n, int redova = 1,
               double razmak = 0)
    {
        CUgaoniKrstic a, b;
        a.SetSipka(bs, r.m_dFiGlavne);
        b.SetSipka(be, r.m_dFiGlavne);
        r.m_aKrstici.Add(a);
        r.m_aKrstici.Add(b);
        CLinijaArm l;
        l.SetSegment(s);
        // The two crosses just added are the last two entries, so this has to follow both Add
        // calls. Each line gets its own pair and shares none with a neighbour.
        l.SetKrsticPocetka(r.m_aKrstici.GetSize() - 2);
        l.SetKrsticKraja(r.m_aKrstici.GetSize() - 1);
        // With both ends owned, the inner rows checked below come out with a bar at each leg
        // besides their numbered places.
        l.SetVlasnikPocetka(true);
        l.SetVlasnikKraja(true);
        l.SetSipkiURedu(n);
        l.SetRedova(redova);
        l.SetRazmakRedova(razmak);
        r.m_aLinije.Add(l);
        return r.m_aLinije.GetSize() - 1;
    }
    STacke Tacke() const
    {
        STacke s;
        r.DajTackeSipki(s.t, s.k, s.d, kTol);
        return s;
    }
};

class TackeSipkiPreseka : public CeoPresekFixture
{
};
} // namespace

TEST_F(TackeSipkiPreseka, RowsOfTheBottomLineLieBetweenTheCornerBarsAndMoveInByTheirSpacing)
{
    CRasporedSipkiPreseka r;
    ASSERT_TRUE(Raspored(Pravougaonik(), Uzengija(Pravougaonik(), etkKuka, etkKuka), r, true));
    r.PostaviPozicijuUglova(Sipka(20), m_tol, false);
    // A copy of the line: the changes to l reach the record when PostaviLiniju writes it back.
    CLinijaArm l = r.m_aLinije[0];
    ASSERT_TRUE(l.VlasnikPocetka() && l.VlasnikKraja());
    l.SetSipkiURedu(2);
    r.PostaviLiniju(0, l);

    STacke s;
    r.DajTackeSipki(s.t, s.k, s.d, m_tol);
    // The corner bars come first.
    ASSERT_LE(4, s.k.GetSize());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(KljucMesta::Ugao(i), s.k[i]);
    std::vector<int> red0 = s.Reda(0, 0);
    ASSERT_EQ(2u, red0.size());
    // Two bars leave three equal gaps. The bars are 8.9496 apart, so the corner bars sit at x
    // 1.5756 and 28.4244.
    EXPECT_NA_TACKI(10.5252, 1.4, s.t[red0[0]]);
    EXPECT_NA_TACKI(19.4748, 1.4, s.t[red0[1]]);
    EXPECT_EQ(2.0, s.d[red0[0]]);

    // Row 1 lies one spacing further in, at y 1.4 + 4.5 = 5.9, and keeps the x values of row 0.
    // Its end bars go to x 1.4 and 28.6, closer to the legs than the corner bars.
    l.SetRedova(2);
    l.SetRazmakRedova(4.5);
    r.PostaviLiniju(0, l);
    r.DajTackeSipki(s.t, s.k, s.d, m_tol);
    std::vector<int> const red1 = s.Reda(0, 1);
    ASSERT_EQ(4u, red1.size());
    struct
    {
        int kljuc;
        double x, y;
    } const ocekivane[] = {{KljucMesta::Napravi(0, 1, 0), 10.5252, 5.9},
                           {KljucMesta::Napravi(0, 1, 1), 19.4748, 5.9},
                           {KljucMesta::Napravi(0, 1, KljucMesta::kKrajPocetka), 1.4, 5.9},
                           {KljucMesta::Napravi(0, 1, KljucMesta::kKrajKraja), 28.6, 5.9}};
    for (size_t i = 0; i < red1.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(ocekivane[i].kljuc, s.k[red1[i]]);
        EXPECT_NA_TACKI(ocekivane[i].x, ocekivane[i].y, s.t[red1[i]]);
    }
    // An assigned place takes its own diameter: a 12 mm bar lies nearer the stirrup.
    r.m_Dodela.Postavi(KljucMesta::Napravi(0, 0, 1), m_pozicija, 1.2, 0);
    // The same s is filled again. If the call appended to it, red0[1] would still be the earlier
    // 20 mm bar at y 1.4.
    r.DajTackeSipki(s.t, s.k, s.d, m_tol);
    red0 = s.Reda(0, 0);
    // The gap below the bar stays 0.4: 1.4 less radius 1 for the 20 mm bar, 1.0 less radius 0.6
    // for the 12 mm one.
    EXPECT_NA_TACKI(19.4748, 1.0, s.t[red0[1]]);
    EXPECT_EQ(1.2, s.d[red0[1]]);
}

TEST_F(TackeSipkiPreseka, InnerRowsAgainstSlantingLegsShiftByWholeStepsWithinTheirLimits)
{
    // Bottom 40 wide, corner bars at x 2 and 38, three bars 9 apart (step 0.225); a bar radius 1.
    struct
    {
        char const* ime;
        CTacka2d krajPre, krajPosle;
        int n;
        double razmak;
        // First and last place left in row 1. At spacing 18 the row end moves from x 2 to 5.78,
        // which is 0.42 of the step 9, so places 0 to 2 stay. At 38 it moves to 10.78, or 0.98 of
        // a step, so one place drops at each end and place 1 remains.
        int k0, k1;
        // The x of the start bar against its leg. At spacing 18 the row is at y 19, where the leg
        // is at x 19 / 4 = 4.75. Radius 1 square to that slope takes 1.0308 along the row, giving
        // 5.7808. The outward case has no such check, hence the NaN.
        double xRS;
    } const slucajevi[] = {
        {"inward, less than half a step", {10, 40}, {30, 40}, 3, 18, 0, 2, 5.7808},
        {"inward, one step", {10, 40}, {30, 40}, 3, 38, 1, 1, 10.7810},
        {"outward, nearly along the row", {-40000, 1}, {40040, 1}, 900, 38, -200, 1000, std::nan("")},
    };
    for (auto const& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        SRucni m(2.0);
        int const l = m.Linija(CDuz2d(CTacka2d(0, 0), CTacka2d(40, 0)), CTacka2d(2, 1), CTacka2d(38, 1), c.n,
                               2, c.razmak);
        m.r.m_aLinije[l].SetKrakPre(CDuz2d(CTacka2d(0, 0), c.krajPre));
        m.r.m_aLinije[l].SetKrakPosle(CDuz2d(CTacka2d(40, 0), c.krajPosle));
        STacke const s = m.Tacke();
        std::vector<int> const red = s.Reda(l, 1);
        // The places k0 to k1 plus the two end bars. Outward, the leg rises 1 in 40000 and would
        // meet the row over a million units away, so the expected count comes from the limits:
        // 1201 places and 2 end bars.
        ASSERT_EQ(size_t(c.k1 - c.k0 + 1 + 2), red.size());
        EXPECT_EQ(KljucMesta::Napravi(l, 1, c.k0), s.k[red.front()]);
        // The two end bars close the row, start before end, so the last numbered place is third
        // from the back.
        EXPECT_EQ(KljucMesta::Napravi(l, 1, c.k1), s.k[red[red.size() - 3]]);
        // The inner row keeps the step of row 0.
        if (c.n == 3)
        {
            EXPECT_NA_TACKI(2 + 9 * (c.k0 + 1), 1 + c.razmak, s.t[red.front()]);
            EXPECT_NA_TACKI(c.xRS, 1 + c.razmak, s.t[red[red.size() - 2]]);
            EXPECT_NA_TACKI(40 - c.xRS, 1 + c.razmak, s.t[red.back()]);
        }
        // Row 0 spans the corner bars themselves, so the slant of the legs neither adds nor drops
        // places there.
        EXPECT_EQ(size_t(c.n), s.Reda(l, 0).size());
    }
}

TEST_F(TackeSipkiPreseka, CornerBarsProjectingOntoOnePointShiftNoRow)
{
    // With both corner bars at x 20 the step between places is zero, so a shift counted in steps
    // would divide by zero. The row has to keep places 0 and 1 and finite coordinates.
    SRucni m(2.0);
    int const l =
        m.Linija(CDuz2d(CTacka2d(0, 0), CTacka2d(40, 0)), CTacka2d(20, 1), CTacka2d(20, 1), 2, 2, 10);
    m.r.m_aLinije[l].SetKrakPre(CDuz2d(CTacka2d(0, 0), CTacka2d(10, 40)));
    m.r.m_aLinije[l].SetKrakPosle(CDuz2d(CTacka2d(40, 0), CTacka2d(30, 40)));
    STacke const s = m.Tacke();
    std::vector<int> const red = s.Reda(l, 1);
    ASSERT_EQ(4u, red.size());
    EXPECT_EQ(KljucMesta::Napravi(l, 1, 0), s.k[red[0]]);
    EXPECT_EQ(KljucMesta::Napravi(l, 1, 1), s.k[red[1]]);
    for (int i : red)
        EXPECT_TRUE(std::isfinite(s.t[i].GetX()) && std::isfinite(s.t[i].GetY()));
    EXPECT_NA_TACKI(20, 11, s.t[red[0]]);
}

TEST_F(TackeSipkiPreseka, AnArcLegSplitsTheAngleBetweenItsCornerBarsEvenly)
{
    auto luk = [](CTacka2d a, CTacka2d m, CTacka2d b)
    {
        int err = 0;
        return CLuk2d(a, m, b, err);
    };
    double const pi = std::numbers::pi;
    struct
    {
        char const* ime;
        CLuk2d l;
        CTacka2d s, e;
        double d0;
        // Three bars make four equal parts: from angle 0 to pi they stand at pi / 4, pi / 2 and 3
        // pi / 4. The list follows the arc's own direction, so it falls for clockwise arcs.
        std::vector<double> uglovi;
    } const slucajevi[] = {
        {"counter-clockwise",
         luk({10, 0}, {0, 10}, {-10, 0}),
         {9, 0},
         {-9, 0},
         2,
         {pi / 4, pi / 2, 3 * pi / 4}},
        {"counter-clockwise through the x axis",
         luk({0, 10}, {-10, 0}, {0, -10}),
         {0, 9},
         {0, -9},
         2,
         {3 * pi / 4, pi, 5 * pi / 4}},
        {"clockwise", luk({-10, 0}, {0, 10}, {10, 0}), {-9, 0}, {9, 0}, 2, {3 * pi / 4, pi / 2, pi / 4}},
        {"clockwise through the x axis",
         luk({0, -10}, {-10, 0}, {0, 10}),
         {0, -9},
         {0, 9},
         2,
         {5 * pi / 4, pi, 3 * pi / 4}},
        {"bars as thick as the arc", luk({1, 0}, {0, 1}, {-1, 0}), {0.5, 0}, {-0.5, 0}, 2, {}},
    };
    // The cases through the x axis cross the negative half, where atan2 jumps from pi to -pi.
    // Plain subtraction of the corner angles would then send the bars round the wrong side.
    for (auto const& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        SRucni m(c.d0);
        int const l = m.Linija(c.l, c.s, c.e, 3);
        STacke const s = m.Tacke();
        std::vector<int> const red = s.Reda(l, 0);
        ASSERT_EQ(c.uglovi.size(), red.size());
        for (size_t i = 0; i < red.size(); ++i)
        {
            // Bars lie on a circle one bar radius inside the arc: 10 - 1 = 9. In the last case 1 -
            // 1 leaves 0, and no bar is expected.
            double const r = c.l.GetRadius() - c.d0 / 2;
            EXPECT_NA_TACKI(r * std::cos(c.uglovi[i]), r * std::sin(c.uglovi[i]), s.t[red[i]]);
            EXPECT_EQ(KljucMesta::Napravi(l, 0, int(i)), s.k[red[i]]);
        }
    }
}

TEST_F(TackeSipkiPreseka, LinesWaitForTheLinesTheirRowsStartFromAndACycleStillEnds)
{
    // Line 2 gives its inner row's start bar (1, 11) to line 1, line 1 is waited for by line 0.
    SRucni m(2.0);
    m.Linija(CDuz2d(CTacka2d(0, 40), CTacka2d(40, 40)), CTacka2d(9, 39), CTacka2d(29, 39), 1);
    m.r.m_aLinije[0].SetUnutraPlus(false);
    m.Linija(CDuz2d(CTacka2d(0, 20), CTacka2d(40, 20)), CTacka2d(9, 21), CTacka2d(29, 21), 1);
    m.Linija(CDuz2d(CTacka2d(0, 0), CTacka2d(40, 0)), CTacka2d(2, 1), CTacka2d(38, 1), 0, 2, 10);
    m.r.m_aLinije[1].SetZavisnaPocetak(2, true);
    m.r.m_aLinije[1].SetPocetakZavisan(true);
    m.r.m_aLinije[0].SetZavisnaPocetak(1, true);
    m.r.m_aLinije[0].SetPocetakZavisan(true);
    STacke s = m.Tacke();
    // Each line comes after the one it takes its start from, the reverse of their index order
    // here.
    EXPECT_EQ((std::vector<int>{2, 1, 0}), s.Linije());
    // Line 1 spaces its bar from x 1 (line 2's) to x 29 (its own end corner).
    ASSERT_EQ(1u, s.Reda(1, 0).size());
    // Halfway between 1 and 29. From its own corners, x 9 and 29, the bar would be at 19, so 15
    // shows that the start was taken over.
    EXPECT_NA_TACKI(15, 21, s.t[s.Reda(1, 0)[0]]);
    // A one-row line hands on what it took.
    EXPECT_NA_TACKI(15, 39, s.t[s.Reda(0, 0)[0]]);

    // Lines 0 and 1 wait on each other: both are placed from their own corner bars.
    m.r.m_aLinije[1].SetZavisnaPocetak(0, true);
    s = m.Tacke();
    EXPECT_EQ((std::vector<int>{2, 0, 1}), s.Linije());
    EXPECT_NA_TACKI(19, 39, s.t[s.Reda(0, 0)[0]]);
    EXPECT_NA_TACKI(19, 21, s.t[s.Reda(1, 0)[0]]);
    // A dependency on no line ends the same way.
    m.r.m_aLinije[1].SetZavisnaPocetak(7, true);
    m.r.m_aLinije[1].SetPocetakZavisan(true);
    s = m.Tacke();
    EXPECT_EQ(1u, s.Reda(1, 0).size());
}

TEST_F(TackeSipkiPreseka, BarsOfACircularStirrupStartHalfItsLapOnOrInItsStartHook)
{
    double const pi = std::numbers::pi, preklop = 5, R = 10;
    struct
    {
        char const* ime;
        CVektor normala;
        int kuka;
    } const slucajevi[] = {{"normal up", CVektor(0, 0, 1), etkSlobodan},
                           {"normal down", CVektor(0, 0, -1), etkSlobodan},
                           {"hooked start", CVektor(0, 0, 1), etkKuka},
                           {"hooked to the other side", CVektor(0, 0, 1), etkKukaObrnuta}};
    for (auto const& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        CGeometrijaSipke krug;
        ASSERT_TRUE(krug.SetKrug(CTacka(100, 40, 0), CTacka(110, 40, 0), preklop, c.normala));
        CId const id = Pozicija(L"B500B", L"8", &krug);
        {
            // The hook change is closed inside this block, before UcitajPozicijeUzengija loads the
            // position.
            CBaseManager mgr;
            auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjW(id));
            ASSERT_TRUE(p);
            p->SetUzengija(1);
            p->SetTipKuke(1, c.kuka);
            mgr.closeobj(p);
        }
        OCArray<CId> ids;
        ids.Add(id);
        CRasporedSipkiPreseka r;
        r.UcitajPozicijeUzengija(ids);
        ASSERT_EQ(1, r.m_bKruzna);
        r.PostaviPozicijuUglova(Sipka(20), m_tol, false);
        CLinijaArm l = r.m_aLinije[0];
        l.SetSipkiURedu(6);
        r.PostaviLiniju(0, l);
        STacke s;
        r.DajTackeSipki(s.t, s.k, s.d, m_tol);
        // Exactly the six bars of the line: a circular stirrup brings no corner bars.
        ASSERT_EQ(6, s.t.GetSize());

        CPoliLinija2d osa;
        // Angles are measured about the centre of the record's own projected axis, so the checks
        // do not depend on where the projection puts the circle.
        r.m_aUzengije[0].GetProjektovanuPoli2dSaLukovima(osa, m_tol);
        CDuz2d d;
        CLuk2d prvi;
        ASSERT_EQ(CSegment2d::SG_LUK2D, osa.GetSegment(0, d, prvi, m_tol));
        CTacka2d const C = prvi.GetCentar();
        auto ugao = [&](int i) { return std::atan2(s.t[i].GetY() - C.GetY(), s.t[i].GetX() - C.GetX()); };
        // Wraps the difference into -pi to pi, so angles a full turn apart count as equal.
        auto razlika = [&](double a, double b) { return std::remainder(a - b, 2 * pi); };
        if (c.kuka == etkSlobodan)
        {
            // Half the lap as an angle is 2.5 / 10 = 0.25 radians. Its sign follows the direction
            // of the projected arc, which is why both normals are tried.
            double const faza = (prvi.GetSmer() ? -1 : 1) * (preklop / 2) / R;
            EXPECT_NEAR(0, razlika(ugao(0), faza), 1e-6);
            // The bar's centre is 8.6 from the middle: radius 10 less half the 8 mm stirrup and
            // the radius of the 20 mm bar.
            EXPECT_NEAR(R - 1.4, std::hypot(s.t[0].GetX() - C.GetX(), s.t[0].GetY() - C.GetY()), kEps);
        }
        else
            EXPECT_GT(std::fabs(razlika(ugao(0), (prvi.GetSmer() ? -1 : 1) * (preklop / 2) / R)), 1e-3);
        for (int i = 1; i < 6; ++i)
        {
            // The bars advance counter-clockwise by 60 degrees in all four cases; the arc's
            // direction enters through the first bar alone.
            EXPECT_NEAR(0, razlika(ugao(i), ugao(0) + i * pi / 3), 1e-6) << i;
            EXPECT_EQ(KljucMesta::Napravi(0, 0, i), s.k[i]);
        }
    }
}
} // namespace TackeSipkiPresekaTests
