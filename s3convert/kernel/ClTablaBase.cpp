#include "s3convert/kernel/ClTablaBase.h"

#include "s3convert/kernel/Overlay.h"

namespace s3kernel
{
void ClTablaBase::SetRectangle(double width, double height, KernelPoint const& origin, int32_t column,
                               int32_t row)
{
    static_cast<EntPov&>(*this) = EntPov();
    m_cut = 0;
    const KernelPoint p = origin;
    for (PolyLineVertex v : {p, PolyLineVertex{p.x + width, p.y}, PolyLineVertex{p.x + width, p.y + height},
                             PolyLineVertex{p.x, p.y + height}, p})
        Outline().AddPoint(v);
    m_column = column;
    m_row = row;
    m_origin = p;
}

int ClTablaBase::ClipToArea(EntPov area, ClCppArray<ClTablaBase>& list)
{
    if (Outline().IsInsideArea(area))
    {
        list.SetAtGrow(list.GetSize(), *this);
        return 1;
    }
    m_cut = 0;
    TOblasti out[3];
    m_cut =
        Outline().IsInside(area.Outline()) ? AreaBoolean(area, *this, out) : AreaBoolean(*this, area, out);
    if (out[2].GetCount() == 0) return 0;
    static_cast<EntPov&>(*this) = out[2].ElementAt(0);
    list.SetAtGrow(list.GetSize(), *this);
    for (int i = 1; i < out[2].GetCount(); ++i)
    {
        ClTablaBase piece(*this);
        static_cast<EntPov&>(piece) = out[2].ElementAt(i);
        piece.m_cut = 1;
        list.SetAtGrow(list.GetSize(), piece);
    }
    m_cut = 1;
    return 1;
}
} // namespace s3kernel
