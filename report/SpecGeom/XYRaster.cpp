#include "report/SpecGeom/XYRaster.h"
#include "report/SpecGeom/GePoly3d.h"
#include "coresvc/Format.h"
#include "coresvc/UnitsConvertor.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

std::atomic<double> gRasterTolerance{0.4999};

namespace
{
typedef CArray<double, double> CLines;

double Tolerance()
{
    return gRasterTolerance.load(std::memory_order_relaxed);
}

bool UsableFactor(double f)
{
    return f > 0 && std::isfinite(f);
}

// The index of the nearest line; of equally near ones the last. -1 for an empty list.
int Nearest(const CLines& lines, double v)
{
    int found = -1;
    double best = 1e40;
    for (int i = 0; i < lines.GetSize(); ++i)
    {
        const double d = std::fabs(lines[i] - v);
        if (d <= best)
        {
            best = d;
            found = i;
        }
    }
    return found;
}

void SortAndMerge(CLines& lines, double t)
{
    std::vector<double> v(lines.GetData(), lines.GetData() + lines.GetSize());
    std::erase_if(v, [](double x) { return std::isnan(x); });
    std::sort(v.begin(), v.end());
    lines.RemoveAll();
    for (double x : v)
        if (lines.IsEmpty() || x - lines[lines.GetUpperBound()] >= t) lines.Add(x);
    if (lines.GetSize() == 1) lines.Add(lines[0] + 2 * t);
}

CLines Gaps(const CLines& lines)
{
    CLines gaps;
    for (int k = 0; k + 1 < lines.GetSize(); ++k)
        gaps.Add(lines[k + 1] - lines[k]);
    return gaps;
}

// Lays the lines out again from the first one.
void Rebuild(CLines& lines, const CLines& gaps)
{
    for (int k = 0; k < gaps.GetSize(); ++k)
        lines[k + 1] = lines[k] + gaps[k];
}

double Extent(const CLines& lines)
{
    return std::fabs(lines[lines.GetUpperBound()] - lines[0]);
}

// The gaps from index low up to high by f, the others by its square root.
void StretchGaps(CLines& gaps, int low, int high, double f)
{
    if (low > high) std::swap(low, high);
    const double root = std::sqrt(f);
    for (int k = 0; k < gaps.GetSize(); ++k)
        gaps[k] *= low <= k && k < high ? f : root;
}

void RaiseGaps(CLines& gaps, double minimum)
{
    for (double& g : gaps)
        g = std::max(g, minimum);
}

// One list of MoveCorner: line i moves by d.
void MoveLine(CLines& lines, int i, double d)
{
    if (d == 0 || std::isnan(d)) return;
    CLines gaps = Gaps(lines);
    const int last = lines.GetUpperBound();
    if (i < 0 || i > last) AfxThrowInvalidArgException();
    if (d > 0 && i > 0)
        gaps[i - 1] += d;
    else if (d > 0)
    {
        const double g = gaps[0];
        gaps[0] = 1.1 * d < g ? g - d : g / 2;
    }
    else if (i < last)
        gaps[i] += -d;
    else
    {
        const double g = gaps[i - 1];
        gaps[i - 1] = 1.1 * -d < g ? g + d : g / 2;
    }
    Rebuild(lines, gaps);
}

// The points AddArc and LocateArc share: start, arc middle, end and chord middle, the ends and
// the middle pushed apart where they nearly meet.
struct SArcPoints
{
    AcGePoint3d start, mid, end, chord;

    explicit SArcPoints(const AcGeCircArc3d& arc)
        : start(arc.startPoint()), mid(GetArcMidPoint(arc)), end(arc.endPoint()),
          chord(start + (end - start) / 2)
    {
        const double push = 2 * Tolerance();
        if (start.distanceTo(end) < push)
        {
            const AcGeVector3d along = (end - start).normal();
            start -= along * push;
            end += along * push;
        }
        if (chord.distanceTo(mid) < push) mid += (mid - chord).normal() * push;
    }
};
} // namespace

void CXYRaster::AddLine(const AcGeLineSeg3d& line)
{
    const AcGePoint3d s = line.startPoint(), e = line.endPoint();
    m_xs.Add(s.x);
    m_xs.Add(e.x);
    m_ys.Add(s.y);
    m_ys.Add(e.y);
}

void CXYRaster::AddArc(const AcGeCircArc3d& arc)
{
    const SArcPoints p(arc);
    for (const AcGePoint3d& q : {p.start, p.mid, p.end, p.chord})
    {
        m_xs.Add(q.x);
        m_ys.Add(q.y);
    }
    if (std::fabs(arc.endAng() - arc.startAng()) > std::numbers::pi)
        for (double t : {0.33, 0.66})
        {
            const AcGePoint3d q = GetArcPointAtParam(arc, t);
            m_xs.Add(q.x);
            m_ys.Add(q.y);
        }
}

void CXYRaster::Normalize()
{
    const double t = Tolerance();
    SortAndMerge(m_xs, t);
    SortAndMerge(m_ys, t);
}

void CXYRaster::LocateLine(const AcGeLineSeg3d& line, int& startX, int& startY, int& endX, int& endY) const
{
    const AcGePoint3d s = line.startPoint(), e = line.endPoint();
    startX = Nearest(m_xs, s.x);
    startY = Nearest(m_ys, s.y);
    endX = Nearest(m_xs, e.x);
    endY = Nearest(m_ys, e.y);
}

void CXYRaster::LocateArc(const AcGeCircArc3d& arc, int& startX, int& startY, int& midX, int& midY, int& endX,
                          int& endY, int& chordX, int& chordY) const
{
    const SArcPoints p(arc);
    startX = Nearest(m_xs, p.start.x);
    startY = Nearest(m_ys, p.start.y);
    midX = Nearest(m_xs, p.mid.x);
    midY = Nearest(m_ys, p.mid.y);
    endX = Nearest(m_xs, p.end.x);
    endY = Nearest(m_ys, p.end.y);
    chordX = Nearest(m_xs, p.chord.x);
    chordY = Nearest(m_ys, p.chord.y);
}

void CXYRaster::Stretch(int x1, int x2, int y1, int y2, double factor)
{
    if (!UsableFactor(factor)) return;
    double wt = Extent(m_xs), ht = Extent(m_ys);
    ht = std::max(ht, 0.05 * wt);
    wt = std::max(wt, 0.05 * ht);
    const double minimum = 0.05 * std::min(ht, wt);
    CLines gx = Gaps(m_xs), gy = Gaps(m_ys);
    StretchGaps(gx, x1, x2, factor);
    StretchGaps(gy, y1, y2, factor);
    RaiseGaps(gx, minimum);
    RaiseGaps(gy, minimum);
    Rebuild(m_xs, gx);
    Rebuild(m_ys, gy);
}

void CXYRaster::FitTo(double width, double height)
{
    const double t = Tolerance();
    for (CLines* lines : {&m_xs, &m_ys})
    {
        const double first = (*lines)[0];
        for (double& v : *lines)
            v -= first;
    }
    const double lastX = m_xs[m_xs.GetUpperBound()], lastY = m_ys[m_ys.GetUpperBound()];
    if (lastX > t && UsableFactor(width / lastX))
        for (double& x : m_xs)
            x *= width / lastX;
    if (lastY > t && UsableFactor(height / lastY))
        for (double& y : m_ys)
            y *= height / lastY;
}

void CXYRaster::ScaleY(double factor)
{
    if (!UsableFactor(factor)) return;
    CLines gaps = Gaps(m_ys);
    for (double& g : gaps)
        g *= factor;
    Rebuild(m_ys, gaps);
}

void CXYRaster::MoveCorner(int xIndex, int yIndex, const AcGePoint3d& displacement)
{
    MoveLine(m_xs, xIndex, displacement.x);
    MoveLine(m_ys, yIndex, displacement.y);
}

AcGeLineSeg3d CXYRaster::GetDiagonal() const
{
    return AcGeLineSeg3d(AcGePoint3d(m_xs[0], m_ys[0], 0),
                         AcGePoint3d(m_xs[m_xs.GetUpperBound()], m_ys[m_ys.GetUpperBound()], 0));
}

AcGePoint3d CXYRaster::GetCenter() const
{
    return GetDiagonal().midPoint();
}

int CXYRaster::Decimals(int request) const
{
    const long long p = m_decimals;
    const long long d = p >= -4 && p <= -1 ? p - request : request >= 0 ? request : p;
    // More decimals than a double holds print its binary noise.
    return (int)std::clamp(d, 0LL, 10LL);
}

CString CXYRaster::FormatLength(double length, int decimals) const
{
    const double v = m_unit.ToLocal(length * m_metersPerUnit);
    const CMeasurementUnit& unit = m_unit.GetUp();
    CString text;
    if (unit.m_kind == 0 && (unit.m_unit == eLength_in || unit.m_unit == eLength_ft))
    {
        const double inches = unit.m_unit == eLength_ft ? v * 12 : v;
        if (imperialnoZaokruzivanjeNaOsmine())
            mixedImperialFormat8(text, inches);
        else
            mixedImperialFormat12(text, inches);
        return text;
    }
    text.Format(L"%.*f", Decimals(decimals), v);
    gfnDoubleFormatMinimizer(text);
    return text;
}

CString CXYRaster::FormatNumber(double value, int decimals) const
{
    CString text;
    text.Format(L"%.*f", Decimals(decimals), value);
    gfnDoubleFormatMinimizer(text);
    return text;
}
