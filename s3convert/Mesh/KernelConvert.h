// The links between the area kernel and the host geometry: a host matrix as the kernel's
// matrix, a kernel polyline as a legacy polyline.
#pragma once

#include "host/ge/AcGeMatrix3d.h"
#include "s3convert/GePoly/GePoly3d.h"
#include "s3convert/kernel/PolyLine.h"

// The same transformation in the kernel's column order; its orientation sign stays 1 whatever
// the determinant (a mirror too).
s3kernel::KernelMatrix& KernelMatrixFromHost(s3kernel::KernelMatrix& out, const AcGeMatrix3d& m);

// The kernel polyline's segments in order at z = 0: lines as lines, arcs as arcs through their
// middle; an arc that cannot be formed is left out. A polyline the kernel cannot walk (a damaged
// arc encoding) gives an empty polyline with a warning: nothing is drawn or converted of it.
s3poly::ClGePolyline3d& PolyLineToGePolyline(s3poly::ClGePolyline3d& out, s3kernel::PolyLine poly);
