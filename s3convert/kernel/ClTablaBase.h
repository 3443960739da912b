// A mesh sheet of the area kernel: an area that knows its cell in the grid of a tiling, whether it
// was cut, and the first corner of its full rectangle.
#pragma once

#include "s3convert/kernel/EntPov.h"

namespace s3kernel
{
class ClTablaBase : public EntPov
{
public:
    ClTablaBase() = default;

    void SetColumn(int32_t column) { m_column = column; }
    int32_t GetColumn() const { return m_column; }
    void SetRow(int32_t row) { m_row = row; }
    int32_t GetRow() const { return m_row; }
    void SetCut(int32_t cut) { m_cut = cut; }
    int32_t IsCut() const { return m_cut; }
    void SetOrigin(KernelPoint const& origin) { m_origin = origin; }
    KernelPoint GetOrigin() const { return m_origin; }

    // The closed w x h rectangle from origin, no holes, not cut.
    void SetRectangle(double width, double height, KernelPoint const& origin, int32_t column, int32_t row);
    // Appends the sheet when it lies in the area; else each piece it has in common with the area
    // as a cut sheet of the same cell and origin (the sheet itself becoming the first). 1 when
    // anything was appended.
    int ClipToArea(EntPov area, ClCppArray<ClTablaBase>& list);

private:
    int32_t m_column = 0;
    int32_t m_row = 0;
    int32_t m_cut = 0;
    KernelPoint m_origin;
};
} // namespace s3kernel
