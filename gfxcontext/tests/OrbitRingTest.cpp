// The compass ring of the orbit glyph: segments, edge circles, ticks and the normals of its
// faces, and what reaches OpenGL.
#include "GlSpy.h"
#include "gfxcontext/OrbitRing.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <numbers>

namespace OrbitRingTests
{
const double kDegree = std::numbers::pi / 180;
// The face is raised by the height at the inner edge and falls to 0 at the outer one; outlines and
// ticks run above it by the lift.
const double kInner = 0.8, kOuter = 1.0, kLift = 0.02, kHeight = 0.05;

double Radius(float const* v)
{
    return std::hypot(v[0], v[1]);
}
double Angle(float const* v)
{
    // Brings negative angles into 0 to 360, with a margin so that noise just below 0 is not read
    // as a full turn.
    double a = std::atan2(v[1], v[0]) / kDegree;
    return a < -1e-6 ? a + 360 : a;
}

class OrbitRingTest : public ::testing::Test
{
protected:
    // Four sectors, each split by 5 minor ticks into 6 parts of 15 degrees, and each part by 2
    // further divisions into 3 faces of 5 degrees: 4 * 6 * 3 = 72.
    void SetUp() override { BuildOrbitRing(ring, kInner, kOuter, kLift, 4, 5, 2, 1.0, 0.5, kHeight); }
    void TearDown() override { ring.Free(); }
    SOrbitRing ring;
};

TEST_F(OrbitRingTest, SeventyTwoFaceSlopingFromTheInnerEdgeWithTheirNormals)
{
    ASSERT_EQ(ring.nQuads, 72);
    // The radial width is 0.2 and the slope length hypot(0.05, 0.2), about 0.206. The unit normal
    // thus leans outwards by 0.05 / 0.206 and upwards by 0.2 / 0.206.
    const double w = kOuter - kInner, s = std::hypot(kHeight, w);
    for (int q = 0; q < 72; ++q)
    {
        float const* c = ring.pQuads + 12 * q;
        float const* n = ring.pNormals + 12 * q;
        // Corners run along the inner edge and come back along the outer one, so radius, height
        // and angle have to be read by the same index.
        const double radii[4] = {kInner, kInner, kOuter, kOuter};
        const double heights[4] = {kHeight, kHeight, 0, 0};
        const double angles[4] = {5.0 * q, std::fmod(5.0 * (q + 1), 360), std::fmod(5.0 * (q + 1), 360),
                                  5.0 * q};
        for (int v = 0; v < 4; ++v)
        {
            ASSERT_NEAR(Radius(c + 3 * v), radii[v], 1e-6);
            ASSERT_NEAR(c[3 * v + 2], heights[v], 1e-6);
            ASSERT_NEAR(Angle(c + 3 * v), angles[v], 1e-3);
            const double a = angles[v] * kDegree;
            // The slope is the same all round, so only the horizontal part of the normal turns
            // with the angle of the corner.
            ASSERT_NEAR(n[3 * v], kHeight / s * std::cos(a), 1e-6);
            ASSERT_NEAR(n[3 * v + 1], kHeight / s * std::sin(a), 1e-6);
            ASSERT_NEAR(n[3 * v + 2], w / s, 1e-6);
        }
    }
}

TEST_F(OrbitRingTest, OutlinesAreTwoCirclesAndTicksEveryFifteenDegrees)
{
    ASSERT_EQ(ring.nLines, 2 + 4 * 6);
    const double circles[2][2] = {{kInner, kHeight + kLift}, {kOuter, kLift}};
    for (int l = 0; l < 2; ++l)
    {
        // Here the first point is not repeated, because the circles are drawn as closed loops.
        ASSERT_EQ(ring.pLineCounts[l], 72);
        for (int i = 0; i < 72; ++i)
        {
            EXPECT_NEAR(Radius(ring.pLines[l] + 3 * i), circles[l][0], 1e-6);
            EXPECT_NEAR(ring.pLines[l][3 * i + 2], circles[l][1], 1e-6);
        }
    }
    // Per sector the minor ticks at 15 to 75 degrees, then the major one at the sector's start;
    // the minor ones reach half way (0.5), the major ones to the inner edge (1.0).
    for (int k = 0; k < 4; ++k)
        for (int m = 1; m <= 6; ++m)
        {
            // The two circles come first, then six ticks a sector. Sector 1 has its minor ticks at
            // 8 to 12, for 105 to 165 degrees, and its major one at 13, for 90 degrees.
            const int l = 2 + 6 * k + (m - 1);
            SCOPED_TRACE(l);
            const bool major = m == 6;
            ASSERT_EQ(ring.pLineCounts[l], 2);
            float const* tick = ring.pLines[l];
            const double angle = 90.0 * k + (major ? 0 : 15.0 * m);
            EXPECT_NEAR(Angle(tick), angle, 1e-3);
            EXPECT_NEAR(Angle(tick + 3), angle, 1e-3);
            EXPECT_NEAR(Radius(tick), kOuter, 1e-6);
            EXPECT_NEAR(tick[2], kLift, 1e-6);
            // A tick starts at the outer edge; a minor one ends at radius 0.9, a major one at 0.8.
            EXPECT_NEAR(Radius(tick + 3), major ? kInner : (kInner + kOuter) / 2, 1e-6);
            EXPECT_NEAR(tick[5], kHeight + kLift, 1e-6);
        }
}

TEST_F(OrbitRingTest, FacesGoToOpenGLWithTheirNormalsAndOutlinesPointUp)
{
    std::vector<GlSpy::SPrimitive> drawn = GlSpy::Record(
        [&]
        {
            ring.DrawFaces();
            ring.DrawOutlines();
        });

    // All faces go out as one primitive, and each circle and tick as its own.
    ASSERT_EQ(drawn.size(), 1u + 26u);
    EXPECT_EQ(drawn[0].mode, (unsigned)GL_QUADS);
    ASSERT_EQ(drawn[0].vertices.size(), 72u * 4);
    for (size_t v = 0; v < drawn[0].vertices.size(); ++v)
        for (int c = 0; c < 3; ++c)
        {
            ASSERT_FLOAT_EQ(drawn[0].vertices[v][c], ring.pQuads[3 * v + c]);
            ASSERT_FLOAT_EQ(drawn[0].normals[v][c], ring.pNormals[3 * v + c]);
        }
    for (size_t l = 1; l < drawn.size(); ++l)
    {
        // Primitives 1 and 2 are the circles, which the loop mode closes; the ticks are open
        // strips. The stored line index is one less, because the faces come first.
        EXPECT_EQ(drawn[l].mode, l <= 2 ? (unsigned)GL_LINE_LOOP : (unsigned)GL_LINE_STRIP);
        EXPECT_EQ((int)drawn[l].vertices.size(), ring.pLineCounts[l - 1]);
        for (auto const& n : drawn[l].normals)
            EXPECT_EQ(n, (std::array<float, 3>{0, 0, 1}));
    }
}

TEST_F(OrbitRingTest, FlatRingFacesUpAndFreeEmptiesIt)
{
    // Separate from the ring of the fixture, so the test has to free it itself.
    SOrbitRing flat;
    BuildOrbitRing(flat, 0.5, 0.8, 0, 4, 5, 2, 1, 1, 0);
    for (int v = 0; v < flat.nQuads * 4; ++v)
    {
        ASSERT_NEAR(flat.pNormals[3 * v], 0, 1e-9);
        ASSERT_NEAR(flat.pNormals[3 * v + 1], 0, 1e-9);
        // With height 0 the slope length equals the radial width, so the normal is exactly
        // vertical.
        ASSERT_NEAR(flat.pNormals[3 * v + 2], 1, 1e-9);
    }
    flat.Free();
    EXPECT_EQ(flat.pQuads, nullptr);
    EXPECT_EQ(flat.pNormals, nullptr);
    EXPECT_EQ(flat.pLines, nullptr);
    EXPECT_EQ(flat.pLineCounts, nullptr);
    EXPECT_EQ(flat.nQuads + flat.nLines, 0);
}
} // namespace OrbitRingTests
