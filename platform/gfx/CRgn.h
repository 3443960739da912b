// Region object of the class library.
#pragma once

#include "gfx/CGdiObject.h"

// Wraps a GDI region handle: the creating methods pass a new region to Attach and return its
// result, whereas CombineRgn overwrites the region already held, so one must exist before that
// call; a null operand goes to GDI as a null handle.
class CRgn : public CGdiObject
{
public:
    BOOL CreateRectRgn(int left, int top, int right, int bottom)
    {
        return Attach(::CreateRectRgn(left, top, right, bottom));
    }
    BOOL CreateRectRgnIndirect(LPCRECT rect) { return Attach(::CreateRectRgnIndirect(rect)); }
    BOOL CreateEllipticRgn(int left, int top, int right, int bottom)
    {
        return Attach(::CreateEllipticRgn(left, top, right, bottom));
    }
    int CombineRgn(const CRgn* a, const CRgn* b, int mode)
    {
        return ::CombineRgn((HRGN)m_hObject, a ? (HRGN)a->m_hObject : nullptr,
                            b ? (HRGN)b->m_hObject : nullptr, mode);
    }
    int GetRgnBox(LPRECT box) const { return ::GetRgnBox((HRGN)m_hObject, box); }
    operator HRGN() const { return (HRGN)m_hObject; }
};
