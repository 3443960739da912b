// The host's coordinate systems: the working drawing's user coordinate system (UCS) and the
// current view's display coordinate system (DCS), both identity until a test or a script
// sets them, and the conversion of points between them and the world (WCS).
#pragma once

#include "host/AcDb.h"
#include "host/ge/AcGeMatrix3d.h"

typedef double ads_point[3];

// The matrix that maps UCS coordinates of the working drawing to WCS.
bool acdbUcsMatrix(AcGeMatrix3d& mat);
// Makes the system that maps UCS coordinates to WCS by mat the working drawing's UCS.
Acad::ErrorStatus acedSetCurrentUCS(const AcGeMatrix3d& mat);
// Converts pt between systems given as RTSHORT buffers (0 WCS, 1 UCS, 2 DCS); with disp
// non-zero pt is a displacement (no translation). RTERROR for another kind of system.
int acedTrans(const ads_point pt, const resbuf* from, const resbuf* to, int disp, ads_point result);

namespace host
{
void SetUcsMatrix(const AcGeMatrix3d& ucsToWorld);
// The matrix that maps DCS coordinates of the current view to WCS.
void SetViewMatrix(const AcGeMatrix3d& displayToWorld);
} // namespace host
