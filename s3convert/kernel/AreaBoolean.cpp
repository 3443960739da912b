// The boolean operation on two areas with holes, built on the overlay of their outlines.
#include "s3convert/kernel/Overlay.h"

namespace s3kernel
{
namespace
{
// Polylines whose boxes lie apart share no point: the overlays, merges and containment tests
// between them answer nothing, and are skipped.
bool Apart(PolyLine const& a, PolyLine const& b)
{
    if (a.GetCount() == 0 || b.GetCount() == 0) return false;
    KernelBox2d p, q;
    a.GetBox(p, false);
    b.GetBox(q, false);
    const double margin = 10 * KernelTolerance();
    return p.x2 + margin < q.x1 || q.x2 + margin < p.x1 || p.y2 + margin < q.y1 || q.y2 + margin < p.y1;
}

void AppendAll(TOblasti& to, TOblasti const& from)
{
    for (int i = 0; i < from.GetCount(); ++i)
        to.Add(from.ElementAt(i));
}

// Cuts the holes out of the outline pieces in d0, one hole after another, and appends the
// pieces, each with the holes that lie inside it, as areas to into.
void CutHoles(ClCppArray<PolyLine>& d0, ClCppArray<PolyLine> const& holes, TOblasti& into)
{
    BoundaryPieceList pieces;
    for (int h = 0; h < holes.GetSize(); ++h)
        for (int x = d0.GetSize() - 1; x >= 0; --x)
        {
            ClCppArray<PolyLine> lists[3];
            const PolyLine piece = d0[x];
            if (Apart(piece, holes[h]) || !OverlayOutlines(piece, holes[h], lists, pieces)) continue;
            d0.RemoveAt(x, 1);
            if (lists[0].GetSize() > 0) d0.Append(lists[0]);
        }
    for (int x = 0; x < d0.GetSize(); ++x)
    {
        int status = 0;
        EntPov area(d0[x], status);
        for (int h = 0; h < holes.GetSize(); ++h)
            if (!Apart(holes[h], d0[x]) && holes[h].IsInside(d0[x])) area.AddHole(holes[h]);
        into.Add(area);
    }
}

// Subtracts the area from each of the areas in w[0] (walked from the last), whose pieces take its
// place; w[2] gathers the common parts.
void Subtract(TOblasti w[3], EntPov const& area)
{
    for (int y = w[0].GetCount() - 1; y >= 0; --y)
    {
        TOblasti inner[3];
        if (Apart(w[0].ElementAt(y).Outline(), area.Outline()) ||
            !AreaBoolean(w[0].ElementAt(y), area, inner))
            continue;
        w[0].RemoveAt(y, 1);
        AppendAll(w[0], inner[0]);
        AppendAll(w[1], inner[1]);
        AppendAll(w[2], inner[2]);
    }
}

// Merges g with every hole of the area that it overlaps (the last first), and adds the result as
// a hole.
void AddMergedHole(EntPov& area, PolyLine g)
{
    BoundaryPieceList pieces;
    for (int k = area.Holes().GetSize() - 1; k >= 0; --k)
    {
        PolyLine merged;
        if (Apart(g, area.Holes()[k]) || !MergeOutlines(g, area.Holes()[k], merged, pieces)) continue;
        g = merged;
        area.Holes().RemoveAt(k, 1);
    }
    area.Holes().SetAtGrow(area.Holes().GetSize(), g);
}

int Filter(TOblasti out[3])
{
    bool any = false;
    for (int l = 0; l < 3; ++l)
    {
        for (int i = 0; i < out[l].GetCount();)
            if (out[l].ElementAt(i).GetNetArea() <= KernelTolerance())
                out[l].RemoveAt(i, 1);
            else
                ++i;
        any = any || out[l].GetCount() > 0;
    }
    return any ? 1 : 0;
}
} // namespace

int AreaBoolean(EntPov const& a, EntPov const& b, TOblasti out[3])
{
    if (a.Holes().GetSize() + b.Holes().GetSize() > kMaxBooleanHoles) return 0;
    // Sound areas nest a few levels deep; damaged ones whose containment answers contradict each
    // other would recurse without end.
    static thread_local int depth = 0;
    if (depth >= kMaxBooleanDepth) return 0;
    struct Level
    {
        Level() { ++depth; }
        ~Level() { --depth; }
    } level;
    ClCppArray<PolyLine> r[3];
    BoundaryPieceList pieces;
    int status = 0;
    if (OverlayOutlines(a.Outline(), b.Outline(), r, pieces))
    {
        CutHoles(r[0], a.Holes(), out[0]);
        CutHoles(r[1], b.Holes(), out[1]);

        // The common pieces, with the holes of both inside them.
        TOblasti p, q, w[3];
        for (int x = 0; x < r[2].GetSize(); ++x)
        {
            PolyLine const& piece = r[2][x];
            EntPov common(piece, status);
            for (int h = 0; h < a.Holes().GetSize(); ++h)
            {
                PolyLine const& hole = a.Holes()[h];
                if (hole.IsSameShape(piece) || !hole.IsInside(piece)) continue;
                common.AddHole(hole);
                q.Add(EntPov(hole, status));
            }
            for (int h = 0; h < b.Holes().GetSize(); ++h)
            {
                PolyLine const& hole = b.Holes()[h];
                if (!hole.IsInside(piece)) continue;
                AddMergedHole(common, hole);
                p.Add(EntPov(hole, status));
            }
            w[0].Add(common);
        }
        for (int h = 0; h < a.Holes().GetSize(); ++h)
            Subtract(w, EntPov(a.Holes()[h], status));
        AppendAll(q, w[2]);
        w[2].RemoveAll();
        for (int h = 0; h < b.Holes().GetSize(); ++h)
            Subtract(w, EntPov(b.Holes()[h], status));
        AppendAll(p, w[2]);
        AppendAll(out[2], w[0]);

        // B's holes in the common part are A's, but for A's own holes; and the other way round.
        TOblasti fromP[3], fromQ[3];
        AppendAll(fromP[0], p);
        for (int z = 0; z < q.GetCount(); ++z)
            Subtract(fromP, q.ElementAt(z));
        AppendAll(out[0], fromP[0]);
        AppendAll(fromQ[0], q);
        for (int z = 0; z < p.GetCount(); ++z)
            Subtract(fromQ, p.ElementAt(z));
        AppendAll(out[1], fromQ[0]);
        return Filter(out);
    }

    // The outlines do not cross.
    if (!b.Outline().IsInside(a.Outline()))
    {
        if (!a.Outline().IsInside(b.Outline())) return 0;
        TOblasti w[3];
        const int result = AreaBoolean(b, a, w);
        AppendAll(out[0], w[1]);
        AppendAll(out[2], w[2]);
        AppendAll(out[1], w[0]);
        // The lists' earlier areas go through the filter on this path too.
        Filter(out);
        return result;
    }
    for (int h = 0; h < a.Holes().GetSize(); ++h)
        if (!Apart(b.Outline(), a.Holes()[h]) && b.Outline().IsInside(a.Holes()[h])) return 0;

    const int copy = out[0].Add(a);
    AddMergedHole(out[0].ElementAt(copy), b.Outline());

    TOblasti w[3];
    w[0].Add(b);
    for (int h = 0; h < a.Holes().GetSize(); ++h)
        Subtract(w, EntPov(a.Holes()[h], status));
    AppendAll(out[2], w[0]);
    AppendAll(out[1], w[2]);

    ClCppArray<PolyLine> d0 = b.Holes();
    CutHoles(d0, a.Holes(), out[0]);
    return Filter(out);
}

} // namespace s3kernel
