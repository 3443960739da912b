// What the bar and mesh sketches share while they are drawn as boxes: the frame and diagonal in
// a rectangle, and one line of the drawing along a placement segment.
#pragma once

#include "host/ge/AcGeLineSeg3d.h"
#include "classlib/Types.h"

class AcDbObjectId;
class CDC;
class CRect;

namespace skica
{
void OkvirIDijagonala(CDC* pDC, const CRect& rect, COLORREF boja, int debljina);
// A LINE in model space of the working drawing, on the layer unless it is null.
void LinijaUModelu(const AcGeLineSeg3d& segment, const AcDbObjectId& sloj, int boja);
} // namespace skica
