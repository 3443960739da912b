#include "command/core/UcsOse.h"
#include "host/CoordSystems.h"
#include "host/ge/AcGeMatrix3d.h"

SUcsOse UcsOse()
{
    AcGeMatrix3d ucs;
    acdbUcsMatrix(ucs);
    AcGePoint3d origin;
    SUcsOse ose;
    ucs.getCoordSystem(origin, ose.x, ose.y, ose.z);
    return ose;
}
