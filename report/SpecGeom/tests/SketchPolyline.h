// Sketch polylines for the tests, filled vertex by vertex in their stored form, and the texts
// of the internal warnings that an operation raised.
#pragma once

#include "report/SpecGeom/GePoly3d.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

class CTestPolyline : public ClGePolyline3d
{
public:
    // A vertex in local coordinates.
    CTestPolyline& Add(double x, double y, double z, int flag = 0)
    {
        m_vertices.append(AcGePoint3d(x, y, z));
        m_arcFlags.append(flag);
        return *this;
    }
    CTestPolyline& Add(const AcGePoint3d& p, int flag = 0) { return Add(p.x, p.y, p.z, flag); }
    // An arc from the last vertex through mid to end; mid is stored flagged as it is given.
    CTestPolyline& Arc(const AcGePoint3d& mid, const AcGePoint3d& end) { return Add(mid, 1).Add(end); }
    CTestPolyline& Type(int type)
    {
        m_type = type;
        return *this;
    }
    const AcGePoint3dArray& Stored() const { return m_vertices; }
    const AcDbIntArray& Flags() const { return m_arcFlags; }
};

inline AcGePoint3d OnCircle(double r, double angle)
{
    return AcGePoint3d(r * std::cos(angle), r * std::sin(angle), 0);
}

// A circle of radius r about the origin in the XY plane as the circle builder lays it out:
// from the seam on +x over +y to the opposite point, then on past the seam by the angle lap.
inline CTestPolyline Circle(double r, double lap)
{
    const double pi = std::numbers::pi;
    CTestPolyline p;
    p.Add(OnCircle(r, 0)).Arc(OnCircle(r, pi / 2), OnCircle(r, pi));
    p.Arc(OnCircle(r, (3 * pi + lap) / 2), OnCircle(r, lap));
    return p.Type(ClGePolyline3d::typeKrug);
}

// The side view of a spiral of diameter D and pitch about the x axis from the origin to
// x = axis: a diameter across y, then crossings half a pitch apart.
inline CTestPolyline Spiral(double D, double pitch, double axis)
{
    CTestPolyline p;
    p.Add(0, D / 2, 0).Add(0, -D / 2, 0);
    const int crossings = static_cast<int>(std::lround(axis / (pitch / 2)));
    for (int k = 1; k <= crossings; ++k)
        p.Add(k * pitch / 2, k % 2 ? D / 2 : -D / 2, 0);
    return p.Type(ClGePolyline3d::typeSpirala);
}

// A circle whose second segment is straight.
inline CTestPolyline BrokenCircle()
{
    CTestPolyline p;
    p.Add(10, 0, 0).Arc(AcGePoint3d(0, 10, 0), AcGePoint3d(-10, 0, 0)).Add(10, 0, 0);
    return p.Type(ClGePolyline3d::typeKrug);
}

// A spiral that ends in an arc.
inline CTestPolyline SpiralWithArc()
{
    CTestPolyline p = Spiral(300, 100, 1000);
    return p.Arc(AcGePoint3d(1010, 0, 10), AcGePoint3d(1020, 0, 0));
}

// The texts of the internal warnings shown since the log was last cleared.
inline std::vector<std::wstring> Warnings()
{
    std::vector<std::wstring> texts;
    for (const os::SMessageBoxRecord& box : os::MessageBoxLog())
    {
        if (box.caption != L"INTERNAL WARNING") continue;
        const size_t from = box.text.find(L"]\n"), to = box.text.find(L"\n\nContinue anyway?");
        texts.push_back(from == std::wstring::npos || to == std::wstring::npos
                            ? box.text
                            : box.text.substr(from + 2, to - from - 2));
    }
    os::ClearMessageBoxLog();
    return texts;
}

typedef std::vector<std::wstring> Texts;

#define EXPECT_POINT(p, q) ExpectPoint((p), (q), #p)
inline void ExpectPoint(const AcGePoint3d& p, const AcGePoint3d& q, const char* what)
{
    EXPECT_LE(p.distanceTo(q), 1e-6) << what << ": (" << p.x << ", " << p.y << ", " << p.z << ") != (" << q.x
                                     << ", " << q.y << ", " << q.z << ")";
}

inline AcGeMatrix3d Translation(double x, double y, double z)
{
    AcGeMatrix3d m;
    m(0, 3) = x, m(1, 3) = y, m(2, 3) = z;
    return m;
}

// Each test starts with no answers queued (every warning is answered by going on) and an
// empty message-box log.
class CSketchPolylineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        os::ClearMessageBoxAnswers();
        os::ClearMessageBoxLog();
    }
    void TearDown() override { os::ClearMessageBoxLog(); }
};
