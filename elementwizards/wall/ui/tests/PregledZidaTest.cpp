// The wall sketch of the walls and levels page, read back from the recorded output calls: the plan
// bars' hooks by end type, the "S" and "C" ties of the side section, the fixed parts the same for
// every storey and alone for a wall or level that no longer exists. A paint leaves the data as
// they were; a picture is written beside the binaries.
#include "elementwizards/wall/ui/EditWithGCArmBetZid.h"
#include "elementwizards/framework/ui/tests/PregledWizarda.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "testkit/SlikaFilera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace PregledZidaTests
{
namespace
{
constexpr int kSirina = 500, kVisina = 500;
constexpr int kBojaSipke = 1, kBojaPreseka = 4, kBojaUzengije = 3;

using Pregled = TPregled<CEditWithGCArmBetZid>;

class PregledZidaTest : public PregledWizardaFixture
{
protected:
    PregledZidaTest() : PregledWizardaFixture(kSirina, kVisina) {}
    void SetUp() override
    {
        PregledWizardaFixture::SetUp();
        CEntityPropertyDataSet& s = gEntDrawSett.getW();
        s.m_Sipka.m_Boja.m_nBojaSipke = kBojaSipke;
        s.m_PoprecniPresek.m_BojaSipke.m_nBoja = kBojaPreseka;
        s.m_Sipka.m_Specifikator.m_nBojaSpecifikatoraUzengije = kBojaUzengije;
        m_podaci.NapuniPodrazumevano();
    }
    std::unique_ptr<Pregled> Napravi()
    {
        return PregledWizardaFixture::Napravi<CEditWithGCArmBetZid>(&m_podaci, 26108);
    }
    // The world points of the calls of a pen colour inside a world box.
    static std::vector<CTacka2d> Tacke(Pregled& p, const std::vector<gfx::SOutputCall>& pozivi, COLORREF boja,
                                       CTacka2d min, CTacka2d max)
    {
        std::vector<CTacka2d> r;
        CCmndGfxContext* gc = p.GetGC();
        for (const auto& c : pozivi)
            if (c.name == "Polyline" && c.pen.lopnColor == boja)
                for (const POINT& d : c.points)
                {
                    const CTacka2d t = gc->ToWorldFromMemDC(d);
                    if (t.GetX() >= min.GetX() && t.GetX() <= max.GetX() && t.GetY() >= min.GetY() &&
                        t.GetY() <= max.GetY())
                        r.push_back(t);
                }
        return r;
    }
    static double RasponY(const std::vector<CTacka2d>& t)
    {
        if (t.empty()) return -1;
        const auto [a, b] =
            std::minmax_element(t.begin(), t.end(), [](auto& x, auto& y) { return x.GetY() < y.GetY(); });
        return b->GetY() - a->GetY();
    }
    // The fixed parts: outlines, dimensions, dots and end loops (not the storey's bars and series).
    static std::vector<std::string> Nepromenljivo(const std::vector<gfx::SOutputCall>& pozivi)
    {
        const CEntPrDataSet_Dijalog& d = gEntDrawSett.getR().m_Dijalog;
        const COLORREF fiksne[] = {(COLORREF)d.m_NormalnaLinija, (COLORREF)d.m_SekundarnaLinija,
                                   (COLORREF)AcedGetRGB(kBojaUzengije)};
        std::vector<std::string> r;
        for (const auto& c : pozivi)
            if (c.name == "SetPixel" || c.name == "TextOut" ||
                (c.name != "SelectObject" &&
                 std::find(std::begin(fiksne), std::end(fiksne), c.pen.lopnColor) != std::end(fiksne)))
            {
                std::string s = c.name;
                for (const POINT& t : c.points)
                    s += " " + std::to_string(t.x) + "," + std::to_string(t.y);
                r.push_back(s);
            }
        return r;
    }
    std::string Bajtovi() const
    {
        return Slika([&](AFiler& f) { EXPECT_EQ(1, m_podaci.ToFiler(f)); });
    }
    CEtazniZid& Etaza() { return m_podaci.m_zidovi[0].m_aObjekti[0]; }

    CWizardArmBetZid m_podaci;
};

TEST_F(PregledZidaTest, ThePlanBarsHookOnlyWithHookedEnds)
{
    const struct
    {
        int kraj;
        bool kuke;
    } slucajevi[] = {
        {CEtazniZid::ekKuka, true}, {CEtazniZid::ekPokazivac, false}, {CEtazniZid::ekSlobodan, false}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.kraj);
        Etaza().m_nKrajH = c.kraj;
        const std::string pre = Bajtovi();
        auto p = Napravi();
        // The upper plan bar near its start, left of the first tie.
        const auto t = Tacke(*p, Pozivi(*p), AcedGetRGB(kBojaSipke), {10, -232}, {100, -182});
        ASSERT_FALSE(t.empty());
        if (c.kuke)
            EXPECT_GT(RasponY(t), 2.0);
        else
            EXPECT_LT(RasponY(t), 1.5);
        EXPECT_EQ(pre, Bajtovi());
    }
}

TEST_F(PregledZidaTest, ShapeSSlantsTheTiesAndShapeCShiftsThem)
{
    for (bool oblikC : {false, true})
    {
        SCOPED_TRACE(oblikC);
        Etaza().m_bOblikC = oblikC;
        auto p = Napravi();
        p->SetGabarit(CGabarit2d(CTacka2d(695, 150), CTacka2d(765, 190)));
        // The first tie of the side section, (702, 170) to (758, 170) before its shift.
        const auto t = Tacke(*p, Pozivi(*p), AcedGetRGB(kBojaSipke), {701, 160}, {759, 180});
        ASSERT_FALSE(t.empty());
        // The extents in y of the tie's left and right ends.
        double minL = 1e9, maxL = -1e9, minR = 1e9, maxR = -1e9;
        for (const CTacka2d& a : t)
        {
            if (a.GetX() < 705) minL = std::min(minL, a.GetY()), maxL = std::max(maxL, a.GetY());
            if (a.GetX() > 755) minR = std::min(minR, a.GetY()), maxR = std::max(maxR, a.GetY());
        }
        if (oblikC)
        {
            // Straight, 3 units down: both ends alike, the end at 167.
            EXPECT_NEAR(minL, minR, 0.3);
            EXPECT_NEAR(maxL, maxR, 0.3);
            EXPECT_NEAR(167, minL, 0.5);
        }
        else
        {
            // Slanting up to the right: the start 4 down, the end 4 up.
            EXPECT_GT(minR - minL, 2.0);
            EXPECT_GT(maxR - maxL, 2.0);
            EXPECT_NEAR(166, minL, 0.5);
            EXPECT_NEAR(174, maxR, 0.5);
        }
    }
}

TEST_F(PregledZidaTest, FixedPartsAreTheSameForEveryStoreyAndAloneForAMissingWall)
{
    auto p = Napravi();
    const auto prvi = Pozivi(*p);

    const auto fiksno = Nepromenljivo(prvi);
    EXPECT_FALSE(Tacke(*p, prvi, AcedGetRGB(kBojaSipke), {-1000, -1000}, {1000, 1000}).empty());
    EXPECT_TRUE(std::any_of(prvi.begin(), prvi.end(), [](const auto& c) { return c.name == "SetPixel"; }));
    EXPECT_FALSE(Tacke(*p, prvi, AcedGetRGB(kBojaUzengije), {-1000, -1000}, {1000, 1000}).empty());

    Etaza().m_nKrajH = CEtazniZid::ekSlobodan;
    Etaza().m_bOblikC = true;
    EXPECT_EQ(fiksno, Nepromenljivo(Pozivi(*p)));

    // A wall or level just deleted: the fixed parts only, never an index out of range.
    for (auto [zid, nivo] : {std::pair{5, 1}, {0, 9}, {-1, 1}})
    {
        SCOPED_TRACE(zid);
        m_podaci.m_settings.m_nTekuciZid = zid;
        m_podaci.m_settings.m_nTekuciNivo = nivo;
        const auto pozivi = Pozivi(*p);
        EXPECT_TRUE(Tacke(*p, pozivi, AcedGetRGB(kBojaSipke), {-1000, -1000}, {1000, 1000}).empty());
        EXPECT_EQ(fiksno, Nepromenljivo(pozivi));
    }
    m_podaci.m_settings.m_nTekuciZid = 0;
    m_podaci.m_settings.m_nTekuciNivo = 0;
    // The dimensions' arrow heads have the device size of size 0: 5 pixels long, 2 to each side.
    int glave = 0;
    for (const auto& c : prvi)
        if (c.name == "Polygon" && c.points.size() == 3)
        {
            ++glave;
            const POINT &t = c.points[0], &a = c.points[1], &b = c.points[2];
            const double polovina = std::hypot(a.x - b.x, a.y - b.y) / 2,
                         duzina = std::hypot(t.x - (a.x + b.x) / 2.0, t.y - (a.y + b.y) / 2.0);
            EXPECT_NEAR(2, polovina, 0.75);
            EXPECT_NEAR(5, duzina, 0.75);
        }
    EXPECT_GT(glave, 0);
    // Nothing of the drawing is left open by a paint: the document opens for writing.
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        EXPECT_TRUE(d);
        if (d) mgr.closeobj(d);
    }
    Sacuvaj(*p, "elementwizards_wall_sketch.png");
}
} // namespace
} // namespace PregledZidaTests
