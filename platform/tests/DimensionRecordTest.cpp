/*
 * Writes down as text what dimensions measure and draw, and hands the whole record to
 * uzorak::Proveri together with the path of a text file. N and P turn numbers and points into
 * stable text, Shown lists one dimension with the entities of its block, and the test calls it for
 * rotated and aligned dimensions. Since everything ends up in one string, the order of the cases,
 * their labels and the number format are part of the record.
 */
#include "testkit/Uzorak.h"
#include "host/AcDbDimension.h"
#include "host/AcDbLine.h"
#include "host/AcDbMText.h"
#include "host/AcDbPolyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>

namespace DimensionRecordTests
{
// Rounds to nine decimals first, so that tiny errors of calculation vanish, and then prints nine
// significant digits. A value such as -4e-10 rounds to negative zero, which equals 0 and is
// printed as 0, not -0.
std::string N(double x)
{
    char b[32];
    const double r = std::round(x * 1e9) / 1e9;
    std::snprintf(b, sizeof b, "%.9g", r == 0 ? 0.0 : r);
    return b;
}

std::string P(const AcGePoint3d& p)
{
    return N(p.x) + "," + N(p.y) + "," + N(p.z);
}

// What a dimension shows: its measurement, its text and each entity of its block.
std::string Shown(const AcDbDimension& dim)
{
    std::string r =
        "  measures " + N(dim.measurement()) + " text \"" + uzorak::Utf8(dim.formattedText()) + "\"\n";
    for (const auto& e : dim.shownEntities())
    {
        // cast gives null for an entity of another class, so the chain tries each known kind in
        // turn; anything else is recorded by its class name alone.
        if (const auto* line = AcDbLine::cast(e.get()))
            r += "  line " + P(line->startPoint()) + " " + P(line->endPoint()) + "\n";
        else if (const auto* pl = AcDbPolyline::cast(e.get()))
        {
            r += std::string("  pline") + (pl->isClosed() ? " closed" : "");
            for (unsigned i = 0; i < pl->numVerts(); ++i)
            {
                AcGePoint3d p;
                pl->getPointAt(i, p);
                r += " " + P(p);
            }
            r += "\n";
        }
        else if (const auto* t = AcDbMText::cast(e.get()))
            r += "  mtext \"" + uzorak::Utf8(t->contents()) + "\" at " + P(t->location()) + " h " +
                 N(t->textHeight()) + " turn " + N(t->rotation()) + " attach " +
                 std::to_string((int)t->attachment()) + "\n";
        else
            r += "  " + uzorak::Utf8(e->isA()->name()) + "\n";
    }
    return r;
}

// Rotated dimensions in every quarter and between, aligned ones slanting and of no length, with
// texts of their own and linear factors: what each measures and shows.
TEST(DimensionRecord, DimensionsOfEveryDirectionTextAndFactor)
{
    const double pi = std::numbers::pi;
    std::string r;
    for (double rotation : {0.0, pi / 4, pi / 2, 3 * pi / 4, pi, 3 * pi / 2, -0.1})
    {
        // The points are 10 apart in x and 40 in y, so the angle decides the measurement: 10 at 0,
        // 40 at pi / 2, and (10 + 40) * 0.7071 = 35.355 at pi / 4.
        AcDbRotatedDimension dim(rotation, AcGePoint3d(10, 0, 0), AcGePoint3d(20, 40, 0),
                                 AcGePoint3d(-5, 7, 0));
        r += "== rotated by " + N(rotation) + "\n" + Shown(dim);
    }
    // A null text leaves the dimension to its measurement, and <> within a text marks the place
    // for it. A factor of 0 means that none is set.
    struct SAligned
    {
        const char* name;
        AcGePoint3d a, b, line;
        const wchar_t* text;
        double factor;
    } const aligned[] = {
        {"slanting", {0, 0, 0}, {30, 40, 0}, {-4, 3, 0}, nullptr, 0},
        {"the line on the other side", {0, 0, 0}, {30, 40, 0}, {4, -3, 0}, nullptr, 0},
        {"of no length", {5, 5, 0}, {5, 5, 0}, {5, 10, 0}, nullptr, 0},
        {"short", {0, 0, 0}, {0.001, 0, 0}, {0, 1, 0}, nullptr, 0},
        {"with its measurement in a text", {0, 0, 0}, {12.5, 0, 0}, {0, 5, 0}, L"L=<> mm", 0},
        {"with a text of its own", {0, 0, 0}, {12.5, 0, 0}, {0, 5, 0}, L"fiksno", 0},
        {"with two places of the measurement", {0, 0, 0}, {12.5, 0, 0}, {0, 5, 0}, L"<>/<>", 0},
        {"with the measurement alone", {0, 0, 0}, {12.5, 0, 0}, {0, 5, 0}, L"<>", 0},
        {"times ten", {0, 0, 0}, {12.5, 0, 0}, {0, 5, 0}, nullptr, 10},
        {"times a half, in a text", {0, 0, 0}, {12.5, 0, 0}, {0, 5, 0}, L"<>!", 0.5},
        {"rounded", {0, 0, 0}, {1.0 / 3, 0, 0}, {0, 5, 0}, nullptr, 0},
        {"large", {0, 0, 0}, {123456.789, 0, 0}, {0, 5, 0}, nullptr, 0},
    };
    for (const SAligned& a : aligned)
    {
        AcDbAlignedDimension dim(a.a, a.b, a.line, a.text);
        if (a.factor) dim.setDimlfac(a.factor);
        r += "== aligned " + std::string(a.name) +
             (dim.hasDimlfacOverride() ? " factor " + N(dim.dimlfac()) : "") + "\n" + Shown(dim);
    }
    uzorak::Proveri("platform/tests/uzorci/Dimensions.txt", r);
}
} // namespace DimensionRecordTests
