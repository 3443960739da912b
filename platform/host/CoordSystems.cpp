/*
 * Converts points and displacements between systems by taking them from the source system to WCS
 * and on to the target. The UCS and display matrices are shared by the whole process and stay
 * until a setter replaces them.
 */
#include "host/CoordSystems.h"

namespace
{
AcGeMatrix3d gUcsToWorld;
AcGeMatrix3d gDisplayToWorld;

// The matrix from a system to WCS; false for a system the host does not know.
bool ToWorld(const resbuf* system, AcGeMatrix3d& m)
{
    if (!system || system->restype != RTSHORT) return false;
    switch (system->resval.rint)
    {
    case 0:
        m.setToIdentity();
        return true;
    case 1:
        m = gUcsToWorld;
        return true;
    case 2:
        m = gDisplayToWorld;
        return true;
    }
    return false;
}
} // namespace

bool acdbUcsMatrix(AcGeMatrix3d& mat)
{
    mat = gUcsToWorld;
    return true;
}

Acad::ErrorStatus acedSetCurrentUCS(const AcGeMatrix3d& mat)
{
    gUcsToWorld = mat;
    return Acad::eOk;
}

int acedTrans(const ads_point pt, const resbuf* from, const resbuf* to, int disp, ads_point result)
{
    AcGeMatrix3d fromSystem, toSystem;
    if (!ToWorld(from, fromSystem) || !ToWorld(to, toSystem)) return RTERROR;
    // Read right to left: source to WCS, then WCS to target. With the UCS origin at (10, 0, 0) and
    // axes unturned, UCS point (1, 0, 0) becomes WCS (11, 0, 0); as a displacement it stays (1, 0,
    // 0).
    const AcGeMatrix3d m = toSystem.inverse() * fromSystem;
    if (disp)
    {
        AcGeVector3d v(pt[0], pt[1], pt[2]);
        v.transformBy(m);
        result[0] = v.x, result[1] = v.y, result[2] = v.z;
    }
    else
    {
        AcGePoint3d p(pt[0], pt[1], pt[2]);
        p.transformBy(m);
        result[0] = p.x, result[1] = p.y, result[2] = p.z;
    }
    return RTNORM;
}

namespace host
{
void SetUcsMatrix(const AcGeMatrix3d& ucsToWorld)
{
    gUcsToWorld = ucsToWorld;
}

void SetViewMatrix(const AcGeMatrix3d& displayToWorld)
{
    gDisplayToWorld = displayToWorld;
}
} // namespace host
