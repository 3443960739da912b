// Bars in cross section drawn into a preview, one world unit a pixel: pixels, filled discs
// and circles in the section plane, by size and view.
#include "gfxcontext/CrtezPoprecnogPreseka.h"
#include "testkit/CmndPreview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CrtezPoprecnogPresekaTests
{
using namespace cmnd_preview;

const COLORREF kBar = RGB(200, 0, 0);

class CrtezPoprecnogPresekaTest : public CmndPreviewTest
{
protected:
    std::vector<std::string> Draw(double radius, CVektor const& normal)
    {
        CCrtezPoprecnogPreseka presek;
        presek.m_centriSipki.Add(CTacka(50, 50, 0));
        presek.m_dPoluprecnik = radius;
        presek.m_vNormala = normal;
        presek.m_boja = kBar;
        std::vector<std::string> names;
        for (gfx::SOutputCall const& c : OutputCallsOfPass(*preview, [&]() { presek.Crtaj(Gc()); }))
        {
            names.push_back(c.name);
            if (c.name == "Ellipse")
            {
                EXPECT_EQ(c.brush.lbColor, kBar);
            }
        }
        return names;
    }
    static int Count(std::vector<std::string> const& names, std::string const& name)
    {
        return (int)std::count(names.begin(), names.end(), name);
    }
};

TEST_F(CrtezPoprecnogPresekaTest, ATinyBarIsOnePixelOfItsColour)
{
    auto names = Draw(0.2, CVektor(0, 0, 1));
    EXPECT_EQ(Count(names, "Ellipse"), 0);
    const CPoint q = Gc()->ToDevice(CTacka2d(50, 50));
    auto pixels = preview->Buffer();
    EXPECT_EQ(pixels[q.y * kWidth + q.x], kBar);
    EXPECT_EQ(pixels[q.y * kWidth + q.x + 1], kPaper);
    EXPECT_EQ(pixels[(q.y + 1) * kWidth + q.x], kPaper);
}

TEST_F(CrtezPoprecnogPresekaTest, TheWayOfDrawingFollowsTheDeviceSizeAndTheView)
{
    struct
    {
        double radius;
        CVektor normal;
        int ellipses;
        bool circle;
    } cases[] = {
        {1.5, CVektor(1, 0, 1), 1, false}, // oblique, 3 pixels: a disc
        {2.0, CVektor(1, 0, 1), 0, true},  // oblique, 4 pixels: a circle in the section plane
        {10, CVektor(0, 0, 1), 1, false},  // seen along the normal: a disc at any size
        {10, CVektor(0, 0, 0), 1, false},  // the null normal is the z axis
    };
    for (auto const& c : cases)
    {
        auto names = Draw(c.radius, c.normal);
        EXPECT_EQ(Count(names, "Ellipse"), c.ellipses) << c.radius;
        EXPECT_EQ(Count(names, "Polyline") > 0, c.circle) << c.radius;
    }
}
} // namespace CrtezPoprecnogPresekaTests
