/*
 * Writes down, as text, what the circular arcs and matrices of the geometry library answer to a
 * fixed set of questions. Each test goes through a table of named shapes or maps, appends every
 * answer to one string and hands that string, with the path of a text file, to uzorak::Proveri at
 * the end. The small formatters at the top bring numbers, points and hits into one stable form.
 * The order of the tables, loops and labels is therefore part of the result, and some table
 * entries are also picked out by index.
 */
#include "testkit/Uzorak.h"
#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGeLine2d.h"
#include "host/ge/AcGeLine3d.h"
#include "host/ge/AcGeLineSeg2d.h"
#include "host/ge/AcGeLineSeg3d.h"
#include "host/ge/AcGeMatrix2d.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGePlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace GeArcRecordTests
{
// A number rounded to nine places, a negative zero as zero.
std::string N(double x)
{
    // The longest output of %.9g is a sign, nine digits, a point and an exponent, well within 32
    // characters.
    char b[32];
    // Rounding first removes noise near zero: -1e-12 becomes a negative zero, which the next line
    // prints as 0. The format then keeps nine significant digits, so large values lose decimals:
    // 62.8318530718 prints as 62.8318531.
    const double r = std::round(x * 1e9) / 1e9;
    std::snprintf(b, sizeof b, "%.9g", r == 0 ? 0.0 : r);
    return b;
}

std::string P(const AcGePoint3d& p)
{
    return N(p.x) + "," + N(p.y) + "," + N(p.z);
}

std::string V(const AcGeVector3d& v)
{
    return N(v.x) + "," + N(v.y) + "," + N(v.z);
}

std::string P2(const AcGePoint2d& p)
{
    return N(p.x) + "," + N(p.y);
}

std::string Hits(bool any, int n, const std::string& p1, const std::string& p2)
{
    // The answer and the count are printed independently, so a disagreement between them would
    // show. Points follow only as far as the count reaches: "yes 1" has one point after it, and a
    // count of 0 or -1 has none.
    std::string r = std::string(any ? "yes" : "no") + " " + std::to_string(n);
    if (n > 0) r += " " + p1;
    if (n > 1) r += " " + p2;
    return r;
}

// Arcs through three points, in the plane and tilted, each asked everything it answers about
// points, lines and other arcs on it, near it and off it.
TEST(GeArcRecord, ArcsInSpaceThroughThreePointsAndWhatTheyAnswer)
{
    // The sine and cosine of 45 degrees: 5s,5s,0 lies on the circle of radius 5, and 0,s,s is a
    // unit vector in the tilted plane y = z.
    const double s = std::sqrt(0.5);
    struct SArc
    {
        const char* name;
        AcGePoint3d a, m, b;
    } const arcs[] = {
        {"upper half counter-clockwise", {10, 0, 0}, {0, 10, 0}, {-10, 0, 0}},
        {"upper half clockwise", {-10, 0, 0}, {0, 10, 0}, {10, 0, 0}},
        {"quarter", {5, 0, 0}, {5 * s, 5 * s, 0}, {0, 5, 0}},
        {"three quarters", {5, 0, 0}, {-5, 0, 0}, {0, -5, 0}},
        {"tilted", {1, 0, 0}, {0, s, s}, {-1, 0, 0}},
        {"raised small", {1.001, 1, 3}, {1, 1.001, 3}, {0.999, 1, 3}},
        {"collinear", {0, 0, 0}, {1, 1, 1}, {2, 2, 2}},
        {"coincident", {1, 1, 0}, {1, 1, 0}, {1, 1, 0}},
    };
    // The probes fall differently for each arc. 3,4,0 is at distance 5 from the origin and so on
    // the quarter arc, 0,-10,0 is on the full circle of the upper half but outside its arc, 0,12,0
    // lies beyond it, and 1,2,5 is off the plane.
    const AcGePoint3d probes[] = {{10, 0, 0}, {0, -10, 0}, {1, 1, 0}, {3, 4, 0}, {0, 12, 0}, {1, 2, 5}};
    // For the upper half of radius 10 the first segment crosses twice, at x = 8.66 and -8.66. The
    // second crosses the full circle twice but the arc only at 0,10,0, the third touches it there,
    // and the last passes above the plane without meeting it.
    const AcGeLineSeg3d segments[] = {{{-20, 5, 0}, {20, 5, 0}},
                                      {{0, -20, 0}, {0, 20, 0}},
                                      {{-20, 10, 0}, {20, 10, 0}},
                                      {{-3, 20, 1}, {3, 20, 1}}};
    // A full circle through the origin. It cuts the circle of radius 10 about the origin at 5,8.66
    // and 5,-8.66, of which only the first lies on the upper half.
    const AcGeCircArc3d other(AcGePoint3d(10, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0), 10, 0,
                              2 * std::numbers::pi);
    std::string r;
    for (const SArc& c : arcs)
    {
        const AcGeCircArc3d arc(c.a, c.m, c.b);
        AcGeInterval interval;
        arc.getInterval(interval);
        const AcGeBoundBlock3d box = arc.boundBlock();
        AcGePlane plane;
        arc.getPlane(plane);
        // The length is asked for the whole angle range and for its first half, so the second
        // number should be half the first on a proper arc.
        r += "== " + std::string(c.name) + ": centre " + P(arc.center()) + " r " + N(arc.radius()) + " n " +
             V(arc.normal()) + " ref " + V(arc.refVec()) + " angles " + N(arc.startAng()) + ".." +
             N(arc.endAng()) + " interval " + N(interval.lowerBound()) + ".." + N(interval.upperBound()) +
             (arc.isDegenerate() ? " degenerate" : "") + "\n  ends " + P(arc.startPoint()) + " " +
             P(arc.endPoint()) + " box " + P(box.minPoint()) + " .. " + P(box.maxPoint()) + " plane normal " +
             V(plane.normal()) + " length " + N(arc.length(arc.startAng(), arc.endAng())) + " half " +
             N(arc.length(arc.startAng(), (arc.startAng() + arc.endAng()) / 2)) + "\n";
        for (const AcGePoint3d& q : probes)
        {
            // The start value is a marker: a -99 in the text means that isOn left the parameter
            // untouched.
            double param = -99;
            const bool on = arc.isOn(q, param);
            AcGeLine3d tangent;
            // The tangent line is printed only when the call succeeds; otherwise its direction
            // would be that of a default line.
            const bool touches = arc.tangent(q, tangent);
            r += "  at " + P(q) + ": on " + std::to_string(on) + " param " + N(param) + " paramOf " +
                 N(arc.paramOf(q)) + " closest " + P(arc.closestPointTo(q)) + " distance " +
                 N(arc.distanceTo(q)) + " tangent " + (touches ? V(tangent.direction()) : "none") + "\n";
        }
        for (const AcGeLineSeg3d& seg : segments)
        {
            // A count of -1 in the text would mean that intersectWith did not set it.
            int n = -1;
            AcGePoint3d p1, p2, onOther;
            const bool any = arc.intersectWith(seg, n, p1, p2);
            // The call answers with two points: it returns the one on the arc and puts its partner
            // on the segment into onOther.
            const AcGePoint3d near = arc.closestPointTo(seg, onOther);
            r += "  segment " + P(seg.startPoint()) + " " + P(seg.endPoint()) + ": meets " +
                 Hits(any, n, P(p1), P(p2)) + "; closest " + P(near) + " to " + P(onOther) + "\n";
        }
        int n = -1;
        AcGePoint3d p1, p2, onOther;
        const bool any = arc.intersectWith(other, n, p1, p2);
        const AcGePoint3d near = arc.closestPointTo(other, onOther);
        r += "  circle about 10,0,0 of 10: meets " + Hits(any, n, P(p1), P(p2)) + "; closest " + P(near) +
             " to " + P(onOther) + "\n";
    }
    uzorak::Proveri("platform/tests/uzorci/GeArcs3d.txt", r);
}

// Arcs in the plane: through three points, full circles, turned and mirrored, asked the same.
TEST(GeArcRecord, ArcsInThePlaneAndWhatTheyAnswer)
{
    struct SArc
    {
        const char* name;
        AcGeCircArc2d arc;
    };
    // Mirroring in the x axis takes x,y to x,-y, which moves the upper half below the axis and
    // reverses its sense of turning.
    const AcGeMatrix2d mirror = AcGeMatrix2d::mirroring(AcGeLine2d(AcGePoint2d(0, 0), AcGeVector2d(1, 0)));
    // Both factors act about the origin and the scaling is uniform, so their order does not matter
    // here: 10,0 goes to 0,20.
    const AcGeMatrix2d turn = AcGeMatrix2d::rotation(std::numbers::pi / 2) * AcGeMatrix2d::scaling(2);
    std::vector<SArc> arcs = {
        {"upper half counter-clockwise", AcGeCircArc2d().set({10, 0}, {0, 10}, {-10, 0})},
        {"upper half clockwise", AcGeCircArc2d().set({-10, 0}, {0, 10}, {10, 0})},
        {"three quarters", AcGeCircArc2d().set({5, 0}, {-5, 0}, {0, -5})},
        {"full circle", AcGeCircArc2d({2, 3}, 4)},
        {"collinear", AcGeCircArc2d().set({0, 0}, {1, 1}, {2, 2})},
        {"small", AcGeCircArc2d().set({1e-4, 0}, {0, 1e-4}, {-1e-4, 0})},
    };
    // transformBy changes the arc it is called on, so a copy is transformed and arcs[0] stays as
    // the arc that the loop compares the others with.
    arcs.push_back({"upper half mirrored", AcGeCircArc2d(arcs[0].arc).transformBy(mirror)});
    arcs.push_back({"upper half turned and doubled", AcGeCircArc2d(arcs[0].arc).transformBy(turn)});
    // 3,4 lies on the circle of radius 5 about the origin, and 6,3 on the full circle of radius 4
    // about 2,3.
    const AcGePoint2d probes[] = {{10, 0}, {0, -10}, {1, 1}, {3, 4}, {-12, 1}, {6, 3}};
    // The last segment is short and lies inside the larger circles: only its extension would meet
    // them, so it shows whether the segment's ends are respected.
    const AcGeLineSeg2d segments[] = {
        {{-20, 5}, {20, 5}}, {{0, -20}, {0, 20}}, {{-20, 10}, {20, 10}}, {{1, 1}, {2, 2}}};
    std::string r;
    for (const SArc& c : arcs)
    {
        const AcGeCircArc2d& arc = c.arc;
        AcGeInterval interval;
        arc.getInterval(interval);
        AcGePoint2d min, max;
        arc.orthoBoundBlock().getMinMaxPoints(min, max);
        r += "== " + std::string(c.name) + ": centre " + P2(arc.center()) + " r " + N(arc.radius()) +
             (arc.isClockWise() ? " clockwise" : " counter-clockwise") +
             (arc.isDegenerate() ? " degenerate" : "") + " interval " + N(interval.lowerBound()) + ".." +
             N(interval.upperBound()) + " ends " + P2(arc.startPoint()) + " " + P2(arc.endPoint()) + " box " +
             P2(min) + " .. " + P2(max) + " equal to the first " +
             std::to_string(arc.isEqualTo(arcs[0].arc)) + "\n";
        for (const AcGePoint2d& q : probes)
        {
            // Two separate markers, since isOn and closestPointTo each have a parameter of their
            // own to fill in.
            double param = -99, closestParam = -99;
            const bool on = arc.isOn(q, param);
            AcGeLine2d tangent;
            const bool touches = arc.tangent(q, tangent);
            const AcGePoint2d closest = arc.closestPointTo(q, closestParam);
            r += "  at " + P2(q) + ": on " + std::to_string(on) + " param " + N(param) + " paramOf " +
                 N(arc.paramOf(q)) + " closest " + P2(closest) + " at " + N(closestParam) + " distance " +
                 N(arc.distanceTo(q)) + " tangent " +
                 (touches ? N(tangent.direction().x) + "," + N(tangent.direction().y) : "none") + "\n";
        }
        for (const AcGeLineSeg2d& seg : segments)
        {
            int n = -1;
            AcGePoint2d p1, p2;
            const bool any = arc.intersectWith(seg, n, p1, p2);
            r += "  segment " + P2(seg.startPoint()) + " " + P2(seg.endPoint()) + ": meets " +
                 Hits(any, n, P2(p1), P2(p2)) + "\n";
        }
        // The entries are picked by position: 0 is the upper half and 3 the full circle, so new
        // arcs belong at the end of the table. For the first arc this also asks how an arc meets
        // itself.
        for (const SArc& d : {arcs[0], arcs[3]})
        {
            int n = -1;
            AcGePoint2d p1, p2;
            const bool any = arc.intersectWith(d.arc, n, p1, p2);
            r += "  with " + std::string(d.name) + ": meets " + Hits(any, n, P2(p1), P2(p2)) + "\n";
        }
    }
    uzorak::Proveri("platform/tests/uzorci/GeArcs2d.txt", r);
}
} // namespace GeArcRecordTests

namespace GeArcRecordTests
{
// Maps of every kind the library makes: their entries, determinant, singularity, inverse, scale
// and coordinate system, and where they take a point.
TEST(GeMatrixRecord, MapsOfEveryKindAndWhatTheyAnswer)
{
    const double pi = std::numbers::pi;
    AcGeMatrix3d singular;
    // A new matrix is the identity; clearing this entry drops z, so the map has no inverse.
    singular(2, 2) = 0;
    // The determinant is 1e-15, which N rounds to 0. In the text only the singular mark tells this
    // small map from a flat one.
    AcGeMatrix3d tiny = AcGeMatrix3d::scaling(1e-5);
    AcGeMatrix3d sheared;
    // Gives x' = x + 2y, and the next entry, in the translation column, y' = y - 3: 1,2,3 goes to
    // 5,-1,3.
    sheared(0, 1) = 2;
    sheared(1, 3) = -3;
    // The products at the end take entries 1 and 5 by index, so inserting a map before them
    // changes what is multiplied. The axes are deliberately varied: some are not of unit length
    // and one is zero. The turn about 1,1,1 by a third of a circle swaps the axes round and takes
    // 1,2,3 to 3,1,2.
    const struct
    {
        const char* name;
        AcGeMatrix3d m;
    } maps[] = {
        {"identity", AcGeMatrix3d()},
        {"a quarter turn about z at 1,2,0",
         AcGeMatrix3d::rotation(pi / 2, AcGeVector3d(0, 0, 1), AcGePoint3d(1, 2, 0))},
        {"a turn about x", AcGeMatrix3d::rotation(0.3, AcGeVector3d(2, 0, 0))},
        {"a turn about 1,1,1", AcGeMatrix3d::rotation(2 * pi / 3, AcGeVector3d(1, 1, 1))},
        {"a turn about no axis", AcGeMatrix3d::rotation(1, AcGeVector3d(0, 0, 0))},
        {"scaling by 3 about 1,1,1", AcGeMatrix3d::scaling(3, AcGePoint3d(1, 1, 1))},
        {"scaling by a hundred thousandth", tiny},
        {"mirroring through 1,2,3", AcGeMatrix3d::mirroring(AcGePoint3d(1, 2, 3))},
        {"mirroring in the plane x=2",
         AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(2, 0, 0), AcGeVector3d(1, 0, 0)))},
        {"mirroring about the line along y through 1,0,0",
         AcGeMatrix3d::mirroring(AcGeLine3d(AcGePoint3d(1, 0, 0), AcGeVector3d(0, 1, 0)))},
        {"plane to world of a tilted plane",
         AcGeMatrix3d::planeToWorld(AcGePlane(AcGePoint3d(0, 0, 5), AcGeVector3d(0, 1, 1)))},
        {"aligning a system onto a turned one",
         AcGeMatrix3d::alignCoordSys(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0),
                                     AcGeVector3d(0, 0, 1), AcGePoint3d(5, 5, 0), AcGeVector3d(0, 1, 0),
                                     AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 0, 1))},
        {"a shear with a move", sheared},
        {"flat in z", singular},
    };
    std::string r;
    for (const auto& c : maps)
    {
        const AcGeMatrix3d& m = c.m;
        r += "== " + std::string(c.name) + ": det " + N(m.det()) + (m.isSingular() ? " singular" : "") +
             " scale " + N(m.scale()) + "\n  rows";
        for (int i = 0; i < 4; ++i)
        {
            r += " |";
            for (int j = 0; j < 4; ++j)
                r += " " + N(m(i, j));
        }
        AcGePoint3d origin;
        AcGeVector3d x, y, z;
        // The origin is the translation column and the axes are the first three columns. For the
        // shear with a move, the origin is 0,-3,0 and y is 2,1,0.
        m.getCoordSystem(origin, x, y, z);
        AcGePoint3d p(1, 2, 3);
        p.transformBy(m);
        // The product is compared within the tolerance of isEqualTo, since rounding can keep it
        // from being exactly the identity.
        const AcGeMatrix3d back = m.inverse() * m;
        AcGeMatrix3d inverted = m;
        inverted.invert();
        r += "\n  system " + P(origin) + " x " + V(x) + " y " + V(y) + " z " + V(z) + "; 1,2,3 goes to " +
             P(p) + "; inverse times it the identity " + std::to_string(back.isEqualTo(AcGeMatrix3d())) +
             ", inverted the same as the inverse " + std::to_string(inverted.isEqualTo(m.inverse())) +
             ", the same as itself " + std::to_string(m.isEqualTo(maps[0].m)) + "\n";
    }
    // Nearly flat maps about the singularity tolerance: a shear whose columns span a volume of 1.5
    // and 0.5 times the tolerance of their lengths' product.
    for (double height : {1.5e-12, 0.5e-12})
    {
        AcGeMatrix3d flat;
        // The columns become 1,0,0 and 1,height,0 and 0,0,1. Their volume is the height and the
        // product of their lengths is practically 1, so the height alone decides on which side of
        // the tolerance the map falls.
        flat(0, 1) = 1;
        flat(1, 1) = height;
        // to_string gives six decimals, such as 1.500000, and the first three characters keep 1.5
        // or 0.5.
        r += "shear of height " + std::to_string(height / 1e-12).substr(0, 3) +
             " tolerances: " + (flat.isSingular() ? "singular" : "not singular") + "\n";
    }
    // Products in both orders and the product taken in place.
    const AcGeMatrix3d a = maps[1].m, b = maps[5].m;
    AcGeMatrix3d ab = a, pre = a;
    // Multiplying in place puts b on the right, giving a * b, while preMultiplyBy puts it on the
    // left, giving b * a.
    ab *= b;
    pre.preMultiplyBy(b);
    AcGePoint3d p1(1, 0, 0), p2(1, 0, 0);
    // The right factor acts first. a * b scales 1,0,0 to 1,-2,-2 and then turns it to 5,2,-2; b *
    // a turns it to 3,2,0 and then scales it to 7,4,-2.
    p1.transformBy(a * b);
    p2.transformBy(b * a);
    r += "turn then scale takes 1,0,0 to " + P(p2) + ", scale then turn to " + P(p1) +
         "; in place the same " + std::to_string(ab.isEqualTo(a * b)) + ", before the same " +
         std::to_string(pre.isEqualTo(b * a)) + "\n";
    uzorak::Proveri("platform/tests/uzorci/GeMatrices.txt", r);
}
} // namespace GeArcRecordTests
