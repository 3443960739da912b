// The one drawing interface of the legacy objects: the same drawing code draws into the host's
// world drawing and into a device context with a world-to-screen mapping. Colours are legacy
// colour values; lengths and sizes are in drawing units.
#pragma once

#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector2d.h"
#include "host/ge/AcGeVector3d.h"

class AcGiTextStyle;
namespace s3poly
{
class ClGePolyline3d;
}

class ClWorldDC
{
public:
    virtual void DrawLine(const AcGePoint3d& start, const AcGePoint3d& end, int colour, double width) = 0;
    virtual void DrawPolyline(const s3poly::ClGePolyline3d& poly, int colour, double width) = 0;
    virtual void DrawSegment(const s3poly::ClGePolyline3d& poly, int segment, int colour, double width) = 0;
    virtual void DrawSegmentMark(const s3poly::ClGePolyline3d& poly, int segment, int colour) = 0;
    virtual void DrawPoint(const AcGePoint3d& point, int exclusiveOr, int colour) = 0;
    virtual void DrawCircle(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius, int colour,
                            int filled) = 0;
    // The third argument is read by neither context.
    virtual void DrawRectangle(const AcGePoint3d& corner, const AcGePoint3d& opposite, int unused, int colour,
                               int filled) = 0;
    virtual void DrawText(const AcGePoint3d& position, const AcGeVector3d& normal,
                          const AcGeVector3d& direction, const wchar_t* text, const AcGiTextStyle& style,
                          int colour) = 0;
    virtual AcGeVector2d GetTextExtent(const wchar_t* text, const AcGiTextStyle& style) = 0;
    virtual bool IsScreenDC() const = 0;
    virtual bool IsAcadDC() const = 0;
    virtual AcGeVector2d GetOffset() const = 0;

protected:
    // The contexts live on the stack of the drawing code and are never deleted through this
    // interface.
    ~ClWorldDC() = default;
};

// What an entity draws with into a legacy drawing context.
struct SLegacyDrawData
{
    int m_nColour = 7;
    double m_dWidth = 0.0;
};
