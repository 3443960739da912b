/*
 * Carries host matrices into the kernel and kernel outlines back to the host. Both conversions
 * overwrite the caller's out and return it, so a call can be chained, as in
 * PolyLineToGePolyline(g, p).transformBy(m).
 */
#include "s3convert/Mesh/KernelConvert.h"

#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGeLineSeg3d.h"
#include "s3convert/Config/LegacyCheck.h"

s3kernel::KernelMatrix& KernelMatrixFromHost(s3kernel::KernelMatrix& out, const AcGeMatrix3d& m)
{
    out.SetScaledIdentity(1.0);
    // The column picks the group of four: the translation m(0, 3) lands in out.m[12].
    for (unsigned c = 0; c < 4; ++c)
        for (unsigned r = 0; r < 4; ++r)
            out.m[4 * c + r] = m(r, c);
    return out;
}

namespace
{
AcGePoint3d Tacka(const s3kernel::KernelPoint& p)
{
    return AcGePoint3d(p.x, p.y, 0.0);
}
} // namespace

s3poly::ClGePolyline3d& PolyLineToGePolyline(s3poly::ClGePolyline3d& out, s3kernel::PolyLine poly)
{
    out = s3poly::ClGePolyline3d();
    try
    {
        s3kernel::PolyLineLine line;
        s3kernel::PolyLineArc arc;
        // An empty polyline gives -1 steps, so the loop does not run.
        for (int i = 0; i < poly.GetCount() - 1; ++i)
        {
            const int vrsta = poly.GetNextSegment(i, line, arc);
            if (vrsta == 1)
                out.AppendSegment(AcGeLineSeg3d(Tacka(line.start), Tacka(line.end)));
            else if (vrsta == 2)
            {
                s3kernel::KernelPoint a, b, c;
                arc.GetStartPoint(a);
                arc.GetMidPoint(b);
                arc.GetEndPoint(c);
                out.AppendSegment(AcGeCircArc3d(Tacka(a), Tacka(b), Tacka(c)));
            }
        }
    }
    catch (const char*)
    {
        // Segments appended before the throw are dropped too, so a caller gets the whole outline
        // or nothing.
        out = s3poly::ClGePolyline3d();
        LegacyCheckFailed(L"Mesh\\KernelConvert", __LINE__, L"A mesh outline the area kernel cannot read.");
    }
    return out;
}
