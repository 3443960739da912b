// Tiling an area with mesh sheets: the grid, the straight and the zigzag layouts, and the clean-up
// passes (remainders, standard fractions, covered sheets).
#include "s3convert/kernel/ClTablaBase.h"
#include "s3convert/kernel/Overlay.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <tuple>
#include <vector>

namespace s3kernel
{
namespace
{
struct TileCell
{
    int32_t first = 0;
    int32_t count = 0;
};

// The grid counts and the cell table; a cell of grid column i, row j at [j + nDown][i + nLeft].
struct TileGrid
{
    int nLeft = 0, nRight = 0, nUp = 0, nDown = 0;
    std::vector<TileCell> cells;

    int Rows() const { return nDown + nUp; }
    int Cols() const { return nLeft + nRight; }
    bool HasColumn(int i) const { return i >= -nLeft && i < nRight; }
    bool HasRow(int j) const { return j >= -nDown && j < nUp; }
    TileCell& At(int i, int j) { return cells[(size_t)(j + nDown) * Cols() + (i + nLeft)]; }
};

struct Progress
{
    TileProgressStart start;
    TileProgressStep step;
    TileProgressEnd end;

    void Start(char const* text, int range) const
    {
        if (start) start(text, range);
    }
    void Step() const
    {
        if (step) step();
    }
    void End() const
    {
        if (end) end();
    }
};

double StartX(int startMode, double c)
{
    return startMode == 1 || startMode == 2 ? -c : 0;
}
double StartY(int startMode, double d)
{
    return startMode == 2 || startMode == 3 ? -d : 0;
}

// The remainder with the quotient truncated towards zero to a 32-bit integer.
double Fmod(double u, double v)
{
    const double q = std::trunc(u / v);
    const double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    return u - v * (double)(int32_t)std::clamp(std::isnan(q) ? 0.0 : q, lo, hi);
}

// The grid counts; false when one of them would pass the largest grid.
bool CountTileGrid(bool zigzag, int startMode, KernelBox2d const& box, double a, double c, double b, double d,
                   TileGrid& g)
{
    const double eps = KernelTolerance();
    const long long cap = kMaxTileCells;
    auto forward = [&](double s, double size, double step, double max, int& n)
    {
        if (s < max - eps)
        {
            s += size;
            ++n;
            while (s < max - eps && n <= cap)
            {
                ++n;
                s += step;
            }
        }
    };
    auto backward = [&](double s, double step, double min, int& n)
    {
        while (min + eps < s && n <= cap)
        {
            ++n;
            s -= step;
        }
    };
    forward(StartX(startMode, c), a, a - c, box.x2, g.nRight);
    forward(StartY(startMode, d), b, b - d, box.y2, g.nUp);
    backward(StartX(startMode, c), a - c, box.x1, g.nLeft);
    backward(StartY(startMode, d) + (zigzag ? b / 2 : 0), b - d, box.y1, g.nDown);
    if (std::max({g.nRight, g.nUp, g.nLeft, g.nDown}) > cap) return false;
    if (zigzag)
    {
        const int more = std::max(g.nLeft, g.nRight);
        g.nUp += more;
        g.nDown += more;
    }
    return (long long)g.Rows() * g.Cols() <= cap;
}

void PlaceSheet(double a, double b, KernelPoint const& origin, int column, int row, EntPov const& area,
                ClCppArray<ClTablaBase>& sheets, TileGrid& g, Progress const& progress)
{
    ClTablaBase sheet;
    sheet.SetRectangle(a, b, origin, column, row);
    const int before = sheets.GetSize();
    sheet.ClipToArea(area, sheets);
    g.At(column, row) = {before, sheets.GetSize() - before};
    progress.Step();
}

void LayStraightSheets(double a, double b, double c, double d, Progress const& progress, int startMode,
                       EntPov const& area, ClCppArray<ClTablaBase>& sheets, TileGrid& g)
{
    const double x0 = StartX(startMode, c), y0 = StartY(startMode, d);
    auto row = [&](int j)
    {
        const double y = y0 + j * (b - d);
        return [&, j, y](bool right)
        {
            if (right)
                for (int i = 0; i < g.nRight; ++i)
                    PlaceSheet(a, b, {x0 + i * (a - c), y}, i, j, area, sheets, g, progress);
            else
                for (int k = 1; k <= g.nLeft; ++k)
                    PlaceSheet(a, b, {x0 - k * (a - c), y}, -k, j, area, sheets, g, progress);
        };
    };
    for (bool right : {true, false})
        for (int j = 0; j < g.nUp; ++j)
            row(j)(right);
    for (bool right : {true, false})
        for (int k = 1; k <= g.nDown; ++k)
            row(-k)(right);
}

// The highest and lowest outline vertices of the area within a column strip, and the runners-up.
struct ColumnProfile
{
    KernelPoint top, bottom, top2, bottom2;
};

ColumnProfile ProfileColumn(EntPov const& area, double x, double a, double yLow, double yHigh)
{
    EntPov strip;
    strip.Outline() = [&]
    {
        int status = 0;
        return PolyLine(KernelBox2d{x, yLow, x + a, yHigh}, status);
    }();
    TOblasti out[3];
    AreaBoolean(area, strip, out);
    ColumnProfile p;
    TOblasti const& pieces = out[2];
    auto forEach = [&](auto&& f)
    {
        for (int i = 0; i < pieces.GetCount(); ++i)
        {
            PolyLine const& o = pieces.ElementAt(i).Outline();
            for (int k = 0; k < o.GetCount(); ++k)
                if (!IsArcMarker(o.Vertex(k))) f(KernelPoint{o.Vertex(k).x, o.Vertex(k).y});
        }
    };
    if (pieces.GetCount() > 0 && pieces.ElementAt(0).Outline().GetCount() > 0)
        p.top =
            p.bottom = {pieces.ElementAt(0).Outline().Vertex(0).x, pieces.ElementAt(0).Outline().Vertex(0).y};
    forEach(
        [&](KernelPoint v)
        {
            if (v.y >= p.top.y) p.top = v;
            if (v.y <= p.bottom.y) p.bottom = v;
        });
    p.top2 = p.bottom;
    p.bottom2 = p.top;
    forEach(
        [&](KernelPoint v)
        {
            if (PointsDiffer(v, p.top) && v.y >= p.top2.y) p.top2 = v;
            if (PointsDiffer(v, p.bottom) && v.y <= p.bottom2.y) p.bottom2 = v;
        });
    return p;
}

int LayZigzagSheets(double a, double b, double c, double d, Progress const& progress, int startMode,
                    EntPov const& area, ClCppArray<ClTablaBase>& sheets, TileGrid& g)
{
    const double stepX = a - c, stepY = b - d;
    const double x0 = StartX(startMode, c), y0 = StartY(startMode, d);
    const double yLow = y0 - g.nDown * stepY, yHigh = y0 + g.nUp * stepY + d;
    const double m = b / 2 - 2 * d - 10;
    double q0 = 0;
    bool tall0 = false;

    auto column = [&](double x, int index, int k, bool first, double& q, bool& prevTall)
    {
        const ColumnProfile pr = ProfileColumn(area, x, a, yLow, yHigh);
        const KernelPoint pt = pr.top, pb = pr.bottom;
        const bool preferBottom = pr.bottom2.y - pb.y <= pt.y - pr.top2.y;
        const bool gapsEqual = (pb.y + pt.y - pr.top2.y) - pr.bottom2.y == 0.0;
        const bool tall = pt.y - pb.y - 0.0001 > b;
        double p;
        if (first)
        {
            if (preferBottom)
                p = Fmod(pb.y + g.nDown * stepY, stepY);
            else if (g.nUp > 0)
                p = Fmod(pt.y - d - g.nUp * stepY, stepY);
            else
                p = Fmod(stepY - Fmod(std::fabs(pt.y - d), stepY), stepY);
        }
        else
        {
            const double r = Fmod(q - pb.y, stepY);
            const double shiftA = q <= pb.y ? -r : stepY - r;
            const double t = pt.y - d;
            const double r2 = Fmod(t - q, stepY);
            const double shiftB = t < q ? stepY + r2 : r2;
            auto ok = [&](double s) { return d + 10 < s && s < b - 2 * d - 10; };
            const double dx = std::fabs(pb.x - pr.bottom2.x) - std::fabs(pt.x - pr.top2.x);
            // True for the candidate at the bottom point.
            auto choose = [&](double sA, double sB, bool byX)
            {
                if (!gapsEqual) return preferBottom;
                if (byX && dx > 0) return true;
                if (byX && dx < 0) return false;
                return std::fabs(sA - m) < std::fabs(sB - m);
            };
            double shift;
            if (!tall || !prevTall)
            {
                const bool takeA = choose(shiftA, shiftB, true);
                shift = takeA ? shiftA : shiftB;
                if (!tall && !prevTall) shift = takeA ? -r : r2;
            }
            else if (ok(shiftA) != ok(shiftB))
                shift = ok(shiftA) ? shiftA : shiftB;
            else if (ok(shiftA))
                shift = choose(shiftA, shiftB, true) ? shiftA : shiftB;
            else
            {
                // Neither keeps clear of the previous joints: half a sheet past the points.
                const double u = q - pb.y + b / 2;
                const double rh = Fmod(std::fabs(u), stepY);
                const double shiftAh = u > 0 ? stepY - rh : rh;
                const double th = b / 2 + pt.y - d;
                const double r2h = Fmod(std::fabs(th - q), stepY);
                const double shiftBh = th < q ? stepY - r2h : r2h;
                shift = choose(shiftAh, shiftBh, false) ? shiftAh : shiftBh;
            }
            if ((tall || prevTall) && k % 2 == 1) q -= stepY;
            p = q + shift;
        }
        for (int row = 0; row < g.nUp; ++row)
            PlaceSheet(a, b, {x, p + row * stepY}, index, row, area, sheets, g, progress);
        for (int row = -1; row >= -g.nDown; --row)
            PlaceSheet(a, b, {x, p + row * stepY}, index, row, area, sheets, g, progress);
        q = p;
        prevTall = tall;
    };

    double q = 0;
    bool prevTall = false;
    for (int k = 0; k < g.nRight; ++k)
    {
        column(x0 + k * stepX, k, k, k == 0, q, prevTall);
        if (k == 0)
        {
            q0 = q;
            tall0 = prevTall;
        }
    }
    q = q0;
    prevTall = tall0;
    for (int k = 0; k < g.nLeft; ++k)
        column(x0 - (k + 1) * stepX, -1 - k, k, false, q, prevTall);
    return 1;
}

void AddCellSheets(TileGrid& g, int column, int row, std::vector<int>& out)
{
    if (!g.HasColumn(column) || !g.HasRow(row)) return;
    TileCell const& cell = g.At(column, row);
    for (int k = 0; k < cell.count; ++k)
        out.push_back(cell.first + k);
}

void AddRowNeighbourSheets(TileGrid& g, int column, int row, std::vector<int>& out)
{
    if (g.HasColumn(column)) AddCellSheets(g, column, row, out);
}

void AddColumnNeighbourSheets(TileGrid& g, int column, int row, std::vector<int>& out)
{
    if (g.HasRow(row)) AddCellSheets(g, column, row, out);
}

void AddAdjacentCellSheets(TileGrid& g, int column, int row, std::vector<int>& out)
{
    for (int dj : {-1, 0, 1})
        for (int di : {-1, 0, 1})
            if (di != 0 || dj != 0) AddCellSheets(g, column + di, row + dj, out);
}

bool Touches(ClTablaBase const& s, ClTablaBase const& t)
{
    return !s.Outline().IntersectPolyLine(t.Outline()).empty();
}

bool KeepFirstTouchingSheet(ClCppArray<ClTablaBase> const& sheets, int i, std::vector<int>& candidates)
{
    auto it = std::find_if(candidates.begin(), candidates.end(),
                           [&](int k) { return Touches(sheets[i], sheets[k]); });
    candidates.erase(candidates.begin(), it);
    return !candidates.empty();
}

bool ReplaceSheet(int k, double width, double height, EntPov const& area, KernelPoint const& origin,
                  ClCppArray<ClTablaBase>& sheets)
{
    ClTablaBase sheet(sheets[k]);
    sheet.SetRectangle(width, height, origin, sheet.GetColumn(), sheet.GetRow());
    ClCppArray<ClTablaBase> pieces;
    sheet.ClipToArea(area, pieces);
    if (pieces.GetSize() != 1) return false;
    sheets.ElementAt(k) = pieces[0];
    return true;
}

KernelBox2d Box(EntPov const& e)
{
    KernelBox2d box;
    e.GetBoundingBox(box);
    return box;
}

// Rounds e up to the next standard fraction of s: (size, size − e). The bounds are open, so an
// extent exactly at a fraction takes the whole size; this is the stored behaviour and is kept.
std::pair<double, double> StandardFraction(double s, double e)
{
    for (double f : {0.25, 0.3333, 0.5, 0.6667, 0.75})
        if (e == f * s) return {s, 0};
    for (double f : {0.25, 0.3333, 0.5, 0.6667, 0.75})
        if (e < f * s) return {f * s, f * s - e};
    return {s, s - e};
}

bool IsCoveredBySheets(ClCppArray<ClTablaBase> const& sheets, int j, std::vector<int> const& neighbours)
{
    std::vector<EntPov> rest{sheets[j]};
    for (int n : neighbours)
    {
        if (rest.empty()) break;
        EntPov const& cover = sheets[n];
        std::vector<EntPov> next;
        for (EntPov const& piece : rest)
        {
            if (piece.Outline().IsInsideArea(cover)) continue;
            TOblasti out[3];
            if (AreaBoolean(piece, cover, out) == 0)
                next.push_back(piece);
            else
                for (int k = 0; k < out[0].GetCount(); ++k)
                    next.push_back(out[0].ElementAt(k));
        }
        rest = std::move(next);
    }
    return rest.empty();
}

} // namespace

int EntPov::Tile(double a, double b, double c, double d, bool zigzag, KernelVector const& start, double angle,
                 double T, bool autoAdjust, int startMode, TileProgressStart progressStart,
                 TileProgressStep progressStep, TileProgressEnd progressEnd,
                 ClCppArray<ClTablaBase>& sheets) const
{
    const double eps = KernelTolerance();
    const Progress progress{progressStart, progressStep, progressEnd};
    if (startMode == 2 && angle == 0.0)
    {
        startMode = 0;
        angle = std::numbers::pi;
    }
    // A pitch of nothing would never end the grid.
    if (!(a - c > eps) || !(b - d > eps)) return 0;

    KernelMatrix frame;
    frame.SetScaledIdentity(1);
    frame.Translate({-start.x, -start.y, 0});
    RotateMatrixAboutZ(frame, -angle);
    KernelMatrix back;
    InverseMatrix(frame, back);
    EntPov local;
    Transform(local, frame);
    const KernelBox2d box = Box(local);

    TileGrid g;
    if (!CountTileGrid(zigzag, startMode, box, a, c, b, d, g)) return 0;

    if ((long long)g.Rows() * g.Cols() <= 4 && local.Holes().GetSize() == 0 &&
        std::fabs(box.x2 - box.x1 - a) < eps && std::fabs(box.y2 - box.y1 - b) < eps &&
        local.Outline().FindVertex({0, 0}, 0) >= 0)
    {
        int status = 0;
        if (local.Outline().IsSameShape(PolyLine(box, status)))
        {
            ClTablaBase sheet;
            sheet.SetRectangle(a, b, {box.x1, box.y1}, 0, 0);
            sheet.TransformBy(back);
            sheets.SetAtGrow(sheets.GetSize(), sheet);
            return 1;
        }
    }

    g.cells.assign((size_t)g.Rows() * g.Cols(), TileCell{});
    // The sheets are laid in a list of their own, the cells indexing it.
    ClCppArray<ClTablaBase> list;
    progress.Start("Phase 1/6", g.Rows() * g.Cols());
    if (zigzag)
        LayZigzagSheets(a, b, c, d, progress, startMode, local, list, g);
    else
        LayStraightSheets(a, b, c, d, progress, startMode, local, list, g);
    progress.End();
    std::vector<unsigned char> marked((size_t)list.GetSize(), 0);
    const int count = list.GetSize();

    if (std::fabs(T) > eps)
    {
        progress.Start("Phase 2/6", count);
        for (int i = 0; i < count; ++i)
        {
            ClTablaBase& s = list.ElementAt(i);
            const KernelBox2d bx = Box(s);
            const KernelPoint o = s.GetOrigin();
            const double w = bx.x2 - bx.x1, h = bx.y2 - bx.y1;
            if (s.IsCut() == 0 || (w > c + T && h > d + T))
            {
            }
            else if (h < d || w < c)
            {
                if (h < T || w < T) marked[i] = 1;
            }
            else if (g.At(s.GetColumn(), s.GetRow()).count == 1)
            {
                const double wx = w - c, hy = h - d;
                auto side = [&](double lo, double hi, double o0, double size) {
                    return std::fabs(lo - o0) < eps ? 1 : std::fabs(hi - (o0 + size)) < eps ? -1 : 0;
                };
                const int sx = wx < eps + T && !zigzag ? side(bx.x1, bx.x2, o.x, a) : 0;
                const int sy = hy < eps + T ? side(bx.y1, bx.y2, o.y, b) : 0;
                // Drops the remainder and shifts its one neighbour over it.
                auto merge = [&](bool alongX)
                {
                    const int column = s.GetColumn(), row = s.GetRow();
                    std::vector<int> n;
                    if (alongX)
                        AddRowNeighbourSheets(g, column - sx, row, n);
                    else
                        AddColumnNeighbourSheets(g, column, row - sy, n);
                    if (n.size() != 1 || !KeepFirstTouchingSheet(list, i, n)) return false;
                    marked[i] = 1;
                    const int k = n[0];
                    ClTablaBase const& nk = list[k];
                    std::vector<int> n2;
                    if (alongX)
                        AddRowNeighbourSheets(g, nk.GetColumn() - sx, nk.GetRow(), n2);
                    else
                        AddColumnNeighbourSheets(g, nk.GetColumn(), nk.GetRow() - sy, n2);
                    const bool free =
                        std::none_of(n2.begin(), n2.end(), [&](int t) { return Touches(nk, list[t]); });
                    const KernelBox2d kb = Box(nk);
                    if (free && (alongX ? kb.x2 - kb.x1 >= a - T : kb.y2 - kb.y1 >= b - T)) return true;
                    const KernelPoint ko = nk.GetOrigin();
                    const KernelPoint to =
                        alongX ? KernelPoint{ko.x + sx * wx, ko.y} : KernelPoint{ko.x, ko.y + sy * hy};
                    return ReplaceSheet(k, a, b, local, to, list);
                };
                const bool merged = sx != 0 && merge(true);
                if (!merged && sy != 0) merge(false);
            }
            progress.Step();
        }
        progress.End();
    }

    if (autoAdjust)
    {
        progress.Start("Phase 3/6", count);
        for (int i = 0; i < count; ++i)
        {
            ClTablaBase& s = list.ElementAt(i);
            if (s.IsCut() == 0 || marked[i] || g.At(s.GetColumn(), s.GetRow()).count != 1)
            {
                progress.Step();
                continue;
            }
            const KernelPoint o = s.GetOrigin();
            const KernelBox2d bx = Box(s);
            const double w = bx.x2 - bx.x1, h = bx.y2 - bx.y1;
            auto axis = [&](double lo, double hi, double o0, double size, double extent, int& sgn, double& M,
                            double& e, double& at)
            {
                if (extent >= size)
                {
                    sgn = 0;
                    M = size;
                    e = 0;
                    at = o0;
                    return;
                }
                sgn = std::fabs(lo - o0) < eps ? 1 : std::fabs(hi - (o0 + size)) < eps ? -1 : 0;
                std::tie(M, e) = StandardFraction(size, extent);
                at = sgn == 1 ? lo - e : lo;
            };
            int sx, sy;
            double mx, ex, x, my, ey, y;
            axis(bx.x1, bx.x2, o.x, a, w, sx, mx, ex, x);
            axis(bx.y1, bx.y2, o.y, b, h, sy, my, ey, y);
            auto keep = [&](int column, int row, bool alongX, double need)
            {
                std::vector<int> n, unmarked;
                AddCellSheets(g, column, row, n);
                for (int k : n)
                    if (!marked[k]) unmarked.push_back(k);
                if (unmarked.empty() || !KeepFirstTouchingSheet(list, i, unmarked)) return false;
                const KernelBox2d nb = Box(list[unmarked[0]]);
                return (alongX ? nb.x2 - nb.x1 : nb.y2 - nb.y1) >= need;
            };
            if (sx != 0 && !keep(s.GetColumn() - sx, s.GetRow(), true, ex + c)) sx = 0;
            if (sy != 0 && !keep(s.GetColumn(), s.GetRow() - sy, false, ey + d)) sy = 0;
            if (sx != 0 || sy != 0)
            {
                ReplaceSheet(i, mx, my, local, {x, y}, list);
                ClTablaBase& r = list.ElementAt(i);
                if (r.IsCut() == 0 && (a > mx || b > my)) r.SetCut(1);
            }
            progress.Step();
        }
        progress.End();
    }

    progress.Start("Phase 4/6", count);
    const double ring = a * b - (a - 2 * c) * (b - 2 * d);
    for (int j = 0; j < count; ++j)
    {
        ClTablaBase const& s = list[j];
        const bool intact = s.Holes().GetSize() == 0 && s.Outline().GetCount() == 5 && s.IsCut() == 0;
        if (!intact && !marked[j] && (autoAdjust || std::fabs(s.GetNetArea()) - ring <= eps))
        {
            std::vector<int> n, unmarked;
            AddAdjacentCellSheets(g, s.GetColumn(), s.GetRow(), n);
            for (int k : n)
                if (!marked[k]) unmarked.push_back(k);
            if (IsCoveredBySheets(list, j, unmarked)) marked[j] = 1;
        }
        progress.Step();
    }

    // The marked sheets are left out, the others mapped back in their order.
    progress.End();
    for (int i = 0; i < count; ++i)
        if (!marked[i])
        {
            list.ElementAt(i).TransformBy(back);
            sheets.SetAtGrow(sheets.GetSize(), list[i]);
        }
    return 1;
}
} // namespace s3kernel
