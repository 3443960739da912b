// The one drawing interface of the legacy objects: the same drawing code draws into the host's
// world drawing and into a device context with a world-to-screen mapping. Colours are legacy
// colour values; lengths and sizes are in drawing units.
#pragma once

#include "host/AcGiWorldDraw.h"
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
    virtual void DrawCircle(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius, int colour,
                            int filled) = 0;
    // A context draws nothing of what it does not take.
    virtual void DrawPolyline(const s3poly::ClGePolyline3d& /*poly*/, int /*colour*/, double /*width*/) {}
    virtual void DrawSegment(const s3poly::ClGePolyline3d& /*poly*/, int /*segment*/, int /*colour*/,
                             double /*width*/)
    {
    }
    virtual void DrawSegmentMark(const s3poly::ClGePolyline3d& /*poly*/, int /*segment*/, int /*colour*/) {}
    virtual void DrawPoint(const AcGePoint3d& /*point*/, int /*exclusiveOr*/, int /*colour*/) {}
    // The third argument is read by neither context.
    virtual void DrawRectangle(const AcGePoint3d& /*corner*/, const AcGePoint3d& /*opposite*/, int /*unused*/,
                               int /*colour*/, int /*filled*/)
    {
    }
    virtual void DrawText(const AcGePoint3d& /*position*/, const AcGeVector3d& /*normal*/,
                          const AcGeVector3d& /*direction*/, const wchar_t* /*text*/,
                          const AcGiTextStyle& /*style*/, int /*colour*/)
    {
    }
    virtual AcGeVector2d GetTextExtent(const wchar_t* /*text*/, const AcGiTextStyle& /*style*/)
    {
        return AcGeVector2d();
    }
    virtual bool IsScreenDC() const { return false; }
    virtual bool IsAcadDC() const { return false; }
    virtual AcGeVector2d GetOffset() const { return AcGeVector2d(); }
    // The host world-draw context drawn into; null for another target.
    virtual AcGiWorldDraw* GetWorldDraw() const { return nullptr; }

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

// Draws into the host's world-draw context (not owned).
class ClWorldACADDc final : public ClWorldDC
{
public:
    explicit ClWorldACADDc(AcGiWorldDraw* wd) : m_pWd(wd) {}

    // A line of the colour (the width is not drawn here).
    void DrawLine(const AcGePoint3d& start, const AcGePoint3d& end, int colour, double width) override;
    void DrawCircle(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius, int colour,
                    int filled) override;
    bool IsAcadDC() const override { return true; }
    AcGiWorldDraw* GetWorldDraw() const override { return m_pWd; }

private:
    AcGiWorldDraw* m_pWd;
};
