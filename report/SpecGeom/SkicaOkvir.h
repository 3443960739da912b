// What the bar and mesh sketches share while they stand as boxes: the box's proportion, its
// frame and diagonal in a rectangle, and one line of the drawing along a placement segment.
#pragma once

#include "host/ge/AcGeLineSeg3d.h"
#include "classlib/Types.h"

class AcDbObjectId;
class CDC;
class CRect;

namespace skica
{
// Height of a laid-out sketch over its width.
constexpr double kOdnosVisine = 0.4;

void OkvirIDijagonala(CDC* pDC, const CRect& rect, COLORREF boja, int debljina);
// A LINE in model space of the working drawing, on the layer unless it is null.
void LinijaUModelu(const AcGeLineSeg3d& segment, const AcDbObjectId& sloj, int boja);
} // namespace skica
