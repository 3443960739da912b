// The dome of the orbit glyph: its counts and geometry with the glyph's arguments, what reaches
// OpenGL for either hemisphere, and Free.
#include "GlSpy.h"
#include "gfxcontext/OrbitDome.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <numbers>

namespace OrbitDomeTests
{
// The wire lines lie on a sphere larger by the lift, 0.65 + 1/60, about 0.6667, while the faces
// stay on the radius itself.
const double kRadius = 0.65, kLift = 1.0 / 60;
const double kDegree = std::numbers::pi / 180;

double Length(float const* v)
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

// Latitude and longitude in degrees.
double Latitude(float const* v)
{
    return std::asin(v[2] / Length(v)) / kDegree;
}
double Longitude(float const* v)
{
    // atan2 gives -180 to 180, and negative angles are moved up, so -90 becomes 270. The small
    // margin keeps rounding noise just below 0 near 0 instead of turning it into nearly 360.
    double a = std::atan2(v[1], v[0]) / kDegree;
    return a < -1e-6 ? a + 360 : a;
}

class OrbitDomeTest : public ::testing::Test
{
protected:
    // The last four numbers fix the mesh: 8 meridians with 4 divisions between them give 8 * 5 =
    // 40 segments of 9 degrees, and 2 inner parallels with 9 divisions between give 3 * 10 = 30
    // steps of 3 degrees.
    void SetUp() override { BuildOrbitDome(dome, kRadius, kLift, 8, 2, 4, 9); }
    void TearDown() override { dome.Free(); }
    SOrbitDome dome;
};

TEST_F(OrbitDomeTest, GlyphDomeHasFortySegmentsAndThirtyLatitudeSteps)
{
    // The counts are fatal checks because the loops below index the arrays by them.
    ASSERT_EQ(dome.nCapTriangles, 40);
    // One band fewer than the 30 steps, since the last step up to the pole is made of the cap
    // triangles.
    ASSERT_EQ(dome.nQuads, 40 * 29);
    ASSERT_EQ(dome.nLines, 8 + 3);
    // The cap: a ring at 87 degrees closed to the pole, 9 degrees a triangle.
    for (int i = 0; i < dome.nCapTriangles; ++i)
    {
        // Nine floats a triangle: two neighbouring points of the ring, then the pole.
        float const* t = dome.pCap + 9 * i;
        EXPECT_NEAR(Latitude(t), 87, 1e-3);
        EXPECT_NEAR(Longitude(t), 9.0 * i, 1e-3);
        // The last triangle ends at 360 degrees, which is the longitude 0 of the first.
        EXPECT_NEAR(Longitude(t + 3), std::fmod(9.0 * (i + 1), 360), 1e-3);
        EXPECT_FLOAT_EQ(t[6], 0);
        EXPECT_FLOAT_EQ(t[7], 0);
        EXPECT_FLOAT_EQ(t[8], (float)kRadius);
    }
    // The band: corners (k, i), (k, i + 1), (k + 1, i + 1), (k + 1, i) on the sphere.
    for (int q = 0; q < dome.nQuads; ++q)
    {
        // Quads are stored band by band from the equator up: number 85 is band 2, segment 5, so
        // latitudes 6 to 9 and longitudes 45 to 54.
        const int k = q / 40, i = q % 40;
        float const* c = dome.pQuads + 12 * q;
        const double latitudes[4] = {3.0 * k, 3.0 * k, 3.0 * (k + 1), 3.0 * (k + 1)};
        const double longitudes[4] = {9.0 * i, std::fmod(9.0 * (i + 1), 360), std::fmod(9.0 * (i + 1), 360),
                                      9.0 * i};
        for (int v = 0; v < 4; ++v)
        {
            ASSERT_NEAR(Length(c + 3 * v), kRadius, 1e-6);
            ASSERT_NEAR(Latitude(c + 3 * v), latitudes[v], 1e-3) << q;
            ASSERT_NEAR(Longitude(c + 3 * v), longitudes[v], 1e-3) << q;
        }
    }
}

TEST_F(OrbitDomeTest, WireLinesAreEightMeridiansAndThreeClosedParallelsOutsideTheSurface)
{
    for (int m = 0; m < 8; ++m)
    {
        SCOPED_TRACE(m);
        // Thirty steps need 31 points, the last of them the pole.
        ASSERT_EQ(dome.pLineCounts[m], 31);
        float const* line = dome.pLines[m];
        // Stops before the pole, where longitude has no meaning; that point is checked by its
        // height alone.
        for (int j = 0; j < 30; ++j)
        {
            EXPECT_NEAR(Length(line + 3 * j), kRadius + kLift, 1e-6);
            EXPECT_NEAR(Latitude(line + 3 * j), 3.0 * j, 1e-3);
            EXPECT_NEAR(Longitude(line + 3 * j), 45.0 * m, 1e-3);
        }
        EXPECT_FLOAT_EQ(line[3 * 30 + 2], (float)(kRadius + kLift));
    }
    const double latitudes[3] = {0, 30, 60};
    for (int p = 0; p < 3; ++p)
    {
        SCOPED_TRACE(p);
        // One point more than the segments: the first is repeated at the end, because the parallel
        // is drawn as an open strip and would otherwise keep a gap.
        ASSERT_EQ(dome.pLineCounts[8 + p], 41);
        float const* line = dome.pLines[8 + p];
        for (int i = 0; i < 41; ++i)
        {
            EXPECT_NEAR(Latitude(line + 3 * i), latitudes[p], 1e-3);
            EXPECT_NEAR(Length(line + 3 * i), kRadius + kLift, 1e-6);
        }
        for (int c = 0; c < 3; ++c)
            EXPECT_FLOAT_EQ(line[c], line[40 * 3 + c]);
    }
}

TEST_F(OrbitDomeTest, LowerHemisphereReachesOpenGLMirroredWithOutwardNormals)
{
    // Index 0 holds the upper hemisphere and 1 the lower, both drawn from the same stored mesh.
    std::vector<GlSpy::SPrimitive> drawn[2];
    for (bool upper : {true, false})
        drawn[upper ? 0 : 1] = GlSpy::Record(
            [&]
            {
                dome.DrawFaces(upper);
                dome.DrawLines(upper);
            });

    for (int h = 0; h < 2; ++h)
    {
        SCOPED_TRACE(h == 0 ? "upper" : "lower");
        std::vector<GlSpy::SPrimitive> const& p = drawn[h];
        // The cap and the band go out as one primitive each, followed by the 11 wire lines in
        // stored order.
        ASSERT_EQ(p.size(), 2u + 11u);
        EXPECT_EQ(p[0].mode, (unsigned)GL_TRIANGLES);
        EXPECT_EQ(p[0].vertices.size(), 40u * 3);
        EXPECT_EQ(p[1].mode, (unsigned)GL_QUADS);
        EXPECT_EQ(p[1].vertices.size(), 1160u * 4);
        for (size_t l = 2; l < p.size(); ++l)
        {
            EXPECT_EQ(p[l].mode, (unsigned)GL_LINE_STRIP);
            EXPECT_EQ((int)p[l].vertices.size(), dome.pLineCounts[l - 2]);
        }
        // The arrays hold only the upper half; the lower one is the same points with z negated.
        const float s = h == 0 ? 1.0f : -1.0f;
        for (size_t v = 0; v < p[1].vertices.size(); ++v)
        {
            auto const& at = p[1].vertices[v];
            float const* stored = dome.pQuads + 3 * v;
            ASSERT_FLOAT_EQ(at[0], stored[0]);
            ASSERT_FLOAT_EQ(at[1], stored[1]);
            ASSERT_FLOAT_EQ(at[2], s * stored[2]);
            auto const& n = p[1].normals[v];
            // On a sphere about the origin the outward normal is the position divided by the
            // radius. Comparing with the drawn point, not the stored one, makes sure that the
            // normals of the lower half are mirrored too.
            ASSERT_NEAR(n[0] * kRadius, at[0], 1e-5);
            ASSERT_NEAR(n[1] * kRadius, at[1], 1e-5);
            ASSERT_NEAR(n[2] * kRadius, at[2], 1e-5);
        }
        // The pole of a meridian in this hemisphere.
        EXPECT_FLOAT_EQ(p[2].vertices.back()[2], s * (float)(kRadius + kLift));
    }
}

TEST_F(OrbitDomeTest, FreeEmptiesTheRecordAndCountsThatMakeNoMeshLeaveItEmpty)
{
    dome.Free();
    EXPECT_EQ(dome.pCap, nullptr);
    EXPECT_EQ(dome.pQuads, nullptr);
    EXPECT_EQ(dome.pLines, nullptr);
    EXPECT_EQ(dome.pLineCounts, nullptr);
    EXPECT_EQ(dome.nCapTriangles + dome.nQuads + dome.nLines, 0);
    // With no meridians there are no segments, so nothing is built.
    BuildOrbitDome(dome, kRadius, kLift, 0, 2, 4, 9);
    EXPECT_EQ(dome.pCap, nullptr);
    EXPECT_EQ(dome.nQuads, 0);
    // Building again over a filled record replaces it.
    BuildOrbitDome(dome, 1, 0, 4, 0, 0, 0);
    BuildOrbitDome(dome, 1, 0, 4, 0, 0, 0);
    // Four segments and a single latitude step: that step is the cap, which leaves no band, and
    // the lines are 4 meridians and the equator.
    EXPECT_EQ(dome.nCapTriangles, 4);
    EXPECT_EQ(dome.nQuads, 0);
    EXPECT_EQ(dome.nLines, 5);
}
} // namespace OrbitDomeTests
