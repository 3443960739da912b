/*
 * Strokes the same path twice, once with cairo_stroke and once with gfx::CRasteriser::Stroke, and
 * compares the two images byte by byte. Each case supplies a path, a dash pattern and an offset,
 * and each image comes from a fresh surface and context, so the two strokes share no drawing
 * state. A second test calls Stroke on its own context and reads the dash settings back
 * afterwards.
 */
#include "gfx/Rasteriser.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <functional>
#include <vector>

namespace RasteriserStrokeTests
{
namespace
{
const int kW = 160, kH = 90;

// The pixels of the path stroked on a small surface by the given stroke.
std::vector<unsigned char> Pixels(const std::function<void(cairo_t*)>& path,
                                  const std::vector<double>& dashes, double offset,
                                  const std::function<void(cairo_t*)>& stroke)
{
    // A8 holds one byte per pixel and a new image surface starts at zero, so with antialiasing off
    // a nonzero byte means the stroke covered that pixel.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, kW, kH);
    cairo_t* cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    // An empty vector gives a count of 0, which turns dashing off; that is how the undashed case
    // works.
    cairo_set_dash(cr, dashes.data(), (int)dashes.size(), offset);
    path(cr);
    stroke(cr);
    EXPECT_FALSE(cairo_has_current_point(cr)) << "the path is cleared";
    cairo_destroy(cr);
    // Cairo requires a flush before the pixel memory is read directly.
    cairo_surface_flush(s);
    std::vector<unsigned char> out;
    const unsigned char* data = cairo_image_surface_get_data(s);
    // Rows are copied one at a time because the stride may be wider than kW; the result is 160 *
    // 90 = 14400 bytes without padding.
    for (int y = 0; y < kH; ++y)
        out.insert(out.end(), data + y * cairo_image_surface_get_stride(s),
                   data + y * cairo_image_surface_get_stride(s) + kW);
    cairo_surface_destroy(s);
    return out;
}

struct SSlucaj
{
    // Printed when a check fails, and also compared by text to pick out the one case that must
    // stay blank.
    const char* naziv;
    std::function<void(cairo_t*)> path;
    std::vector<double> dashes;
    double offset;
};

// A dashed path reaching far past the surface is drawn as cairo draws it; the same without dashes,
// and paths near the surface, go to cairo unchanged.
TEST(RasteriserStroke, FarReachingDashedPathsDrawAsCairoDraws)
{
    const double far = 2e5;
    // The first line rises 50 over 400000 units, so it crosses the surface almost level at y of
    // about 45.3. Its dashes there depend on the roughly 200000 units already travelled outside.
    const std::vector<SSlucaj> slucajevi = {
        {"a line across, entering and leaving",
         [&](cairo_t* cr) { cairo_move_to(cr, -far, 20.3), cairo_line_to(cr, far, 70.3); },
         {7, 5},
         0},
        {"the same with an offset and an odd pattern",
         [&](cairo_t* cr) { cairo_move_to(cr, -far, 20.3), cairo_line_to(cr, far, 70.3); },
         {9, 2, 3, 4},
         5.5},
        {"in, out far away and in again",
         [&](cairo_t* cr)
         {
             // Leaves at x = 160 and comes back 20 lower, after 199840 + 20 + 199840 = 399700
             // units outside that still advance the dash pattern.
             cairo_move_to(cr, 10, 10), cairo_line_to(cr, 80, 40), cairo_line_to(cr, far, 40);
             cairo_line_to(cr, far, 60), cairo_line_to(cr, 20, 60), cairo_line_to(cr, 30, 85);
         },
         {6, 4},
         1},
        {"a closed rectangle inside beside a far line",
         [&](cairo_t* cr)
         {
             // Two subpaths in one stroke: cairo starts the pattern afresh for each, so the far
             // line must not disturb the rectangle's dashes.
             cairo_rectangle(cr, 20, 20, 60, 40);
             cairo_move_to(cr, -far, 80), cairo_line_to(cr, far, 80);
         },
         {5, 3},
         0},
        {"a far closed path crossing the surface",
         [&](cairo_t* cr)
         {
             // The closing segment runs from (far, far) back to (40, 30), so it crosses the
             // surface although no cairo_line_to draws it.
             cairo_move_to(cr, 40, 30), cairo_line_to(cr, far, 30), cairo_line_to(cr, far, far);
             cairo_close_path(cr);
         },
         {4, 4},
         2},
        {"undashed", [&](cairo_t* cr) { cairo_move_to(cr, -far, 20.3), cairo_line_to(cr, far, 70.3); }, {}, 0},
        {"near the surface",
         [&](cairo_t* cr) { cairo_move_to(cr, -50, 20), cairo_line_to(cr, 300, 70); },
         {7, 5},
         0},
        {"wholly outside",
         [&](cairo_t* cr) { cairo_move_to(cr, -far, -50), cairo_line_to(cr, far, -50); },
         {7, 5},
         0},
    };
    for (const SSlucaj& c : slucajevi)
    {
        const auto expected = Pixels(c.path, c.dashes, c.offset, cairo_stroke);
        const auto drawn = Pixels(c.path, c.dashes, c.offset, gfx::CRasteriser::Stroke);
        int differ = 0, inked = 0;
        for (size_t i = 0; i < expected.size(); ++i)
            differ += expected[i] != drawn[i], inked += expected[i] != 0;
        // Dash ends may move by a rounding of their distance along the path.
        EXPECT_LE(differ, 3) << c.naziv;
        // Requires cairo's image to have ink in every other case, since two blank images would
        // agree without testing anything.
        EXPECT_EQ(inked == 0, std::string(c.naziv) == "wholly outside") << c.naziv;
    }
}

// The pattern is left as it was set.
TEST(RasteriserStroke, KeepsTheDashPattern)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, kW, kH);
    cairo_t* cr = cairo_create(s);
    const double dashes[2] = {7, 5};
    // The nonzero offset makes a reset to 0 visible.
    cairo_set_dash(cr, dashes, 2, 3);
    cairo_move_to(cr, -1e6, 10), cairo_line_to(cr, 1e6, 10);
    gfx::CRasteriser::Stroke(cr);
    double got[2], offset = 0;
    // cairo_get_dash takes no buffer size, so the count must be known to be 2 before it fills got.
    ASSERT_EQ(cairo_get_dash_count(cr), 2);
    cairo_get_dash(cr, got, &offset);
    EXPECT_EQ(got[0], 7);
    EXPECT_EQ(got[1], 5);
    EXPECT_EQ(offset, 3);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}
} // namespace
} // namespace RasteriserStrokeTests
