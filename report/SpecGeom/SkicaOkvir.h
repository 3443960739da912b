// What the bar and mesh sketches share while they are drawn into model space as one line: that
// line of the drawing along a placement segment.
#pragma once

#include "host/ge/AcGeLineSeg3d.h"

class AcDbObjectId;

namespace skica
{
// A LINE in model space of the working drawing, on the layer unless it is null.
void LinijaUModelu(const AcGeLineSeg3d& segment, const AcDbObjectId& sloj, int boja);
} // namespace skica
