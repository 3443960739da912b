// Shared pieces of the area kernel's tests: polylines from point lists, comparisons with the
// values shown, and the tolerance put back after a test that changes it.
#pragma once

#include "s3convert/kernel/EntPov.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>

namespace s3kernel::test
{
inline constexpr double kPi = std::numbers::pi;

inline PolyLine Poly(std::initializer_list<PolyLineVertex> vertices)
{
    PolyLine p;
    for (PolyLineVertex const& v : vertices)
        p.AddPoint(v);
    return p;
}

inline PolyLineVertex Arc(double bulge)
{
    return {kArcMarker, bulge};
}

// The axis-parallel rectangle from (x0, y0) to (x1, y1), closed, counter-clockwise unless cw.
inline PolyLine Rectangle(double x0, double y0, double x1, double y1, bool cw = false)
{
    if (cw) return Poly({{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}});
    return Poly({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
}

// The middle of the arc that starts at vertex i.
inline KernelPoint ArcMiddle(PolyLine const& p, int i)
{
    PolyLineLine line;
    PolyLineArc arc;
    EXPECT_EQ(p.GetNextSegment(i, line, arc), 2);
    KernelPoint m;
    arc.GetMidPoint(m);
    return m;
}

inline testing::AssertionResult Near(KernelPoint const& p, double x, double y, double e = 1e-9)
{
    if (std::fabs(p.x - x) <= e && std::fabs(p.y - y) <= e) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << p.x << ", " << p.y << ") is not (" << x << ", " << y << ")";
}

inline std::string Show(PolyLine const& p)
{
    std::string s;
    for (int i = 0; i < p.GetCount(); ++i)
        s += "(" + std::to_string(p.Vertex(i).x) + ", " + std::to_string(p.Vertex(i).y) + ") ";
    return s;
}

// The same vertices bit for bit.
inline testing::AssertionResult SamePolyLine(PolyLine const& a, PolyLine const& b)
{
    bool same = a.GetCount() == b.GetCount();
    for (int i = 0; same && i < a.GetCount(); ++i)
        same = a.Vertex(i).x == b.Vertex(i).x && a.Vertex(i).y == b.Vertex(i).y;
    if (same) return testing::AssertionSuccess();
    return testing::AssertionFailure() << Show(a) << "is not " << Show(b);
}

inline testing::AssertionResult SameArea(EntPov const& a, EntPov const& b)
{
    if (auto r = SamePolyLine(a.Outline(), b.Outline()); !r) return r << " (outline)";
    if (a.Holes().GetSize() != b.Holes().GetSize())
        return testing::AssertionFailure() << a.Holes().GetSize() << " holes, not " << b.Holes().GetSize();
    for (int i = 0; i < a.Holes().GetSize(); ++i)
        if (auto r = SamePolyLine(a.Holes()[i], b.Holes()[i]); !r) return r << " (hole " << i << ")";
    return testing::AssertionSuccess();
}

// The text of the kernel's array failure, or what else f threw.
template <class F> std::string Failure(F&& f)
{
    try
    {
        f();
    }
    catch (const char* text)
    {
        return text;
    }
    return "nothing thrown";
}

// Sets the kernel tolerance for one test and puts the default back.
class ToleranceScope
{
public:
    explicit ToleranceScope(double t) { SetKernelTolerance(t); }
    ~ToleranceScope() { SetKernelTolerance(1e-4); }
};

} // namespace s3kernel::test
