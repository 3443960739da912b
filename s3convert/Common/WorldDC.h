// The one drawing interface of the legacy objects: the same drawing code draws into the host's
// world drawing and into a device context with a world-to-screen mapping. Colours are legacy
// colour values; lengths and sizes are in drawing units.
#pragma once

#include "s3convert/GePoly/ScreenMapping.h"

#include "classlib/Types.h"
#include "host/AcGiWorldDraw.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector2d.h"
#include "host/ge/AcGeVector3d.h"

class AcGiTextStyle;
class CDC;
namespace s3poly
{
class ClGePolyline3d;
}

// The RGB colour (0x00BBGGRR) of a legacy colour value: -4 black, -3 white, -1 the host's
// model-space background, -2 that background inverted, any other a host colour index.
COLORREF LegacyColorToRGB(int colour);
COLORREF GetHostBackgroundColor();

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

    // Colours are host colour indexes. Points, segment marks, single segments and rectangles are
    // not drawn here.
    void DrawLine(const AcGePoint3d& start, const AcGePoint3d& end, int colour, double width) override;
    void DrawPolyline(const s3poly::ClGePolyline3d& poly, int colour, double width) override;
    void DrawCircle(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius, int colour,
                    int filled) override;
    void DrawText(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                  const wchar_t* text, const AcGiTextStyle& style, int colour) override;
    AcGeVector2d GetTextExtent(const wchar_t* text, const AcGiTextStyle& style) override;
    bool IsAcadDC() const override { return true; }
    AcGiWorldDraw* GetWorldDraw() const override { return m_pWd; }

private:
    AcGiWorldDraw* m_pWd;
};

// Draws into a device context (not owned) through a world-to-screen mapping (copied): points to
// pixels, world lengths to pixel lengths, legacy colours to RGB. Each drawing selects its own pen,
// brush and font and restores the previous ones.
class ClWorldScreenDC final : public ClWorldDC
{
public:
    ClWorldScreenDC(CDC* dc, s3poly::ClScreenMapping mapping) : m_pDC(dc), m_Mapping(mapping) {}

    void DrawLine(const AcGePoint3d& start, const AcGePoint3d& end, int colour, double width) override;
    void DrawPolyline(const s3poly::ClGePolyline3d& poly, int colour, double width) override;
    void DrawSegment(const s3poly::ClGePolyline3d& poly, int segment, int colour, double width) override;
    // The point in the middle of the segment.
    void DrawSegmentMark(const s3poly::ClGePolyline3d& poly, int segment, int colour) override;
    // A filled disc of the marker radius, exclusive-or with the screen when asked.
    void DrawPoint(const AcGePoint3d& point, int exclusiveOr, int colour) override;
    // Never smaller than 2 pixels in radius.
    void DrawCircle(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius, int colour,
                    int filled) override;
    void DrawRectangle(const AcGePoint3d& corner, const AcGePoint3d& opposite, int unused, int colour,
                       int filled) override;
    // The style's face with the host's codes: %%c, %%d and %%p the diameter, degree and plus-minus
    // signs of the Symbol face, any other letter after %% in that face, %%o and %%u nothing; a
    // trailing %% is text. The text stands on the point and runs along the screen's x axis piece
    // by piece, each turned by the direction's escapement.
    void DrawText(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                  const wchar_t* text, const AcGiTextStyle& style, int colour) override;
    // The pieces' widths added and their greatest height, in world units.
    AcGeVector2d GetTextExtent(const wchar_t* text, const AcGiTextStyle& style) override;
    bool IsScreenDC() const override { return true; }
    // Two marker radii of 5 pixels to the right.
    AcGeVector2d GetOffset() const override;

    static int GetScreenMarkerRadius() { return 5; }
    // The angle from the x axis to the direction about z, 0 to 2 pi, in tenths of a degree.
    static int Escapement(const AcGeVector3d& direction);
    const s3poly::ClScreenMapping& GetMapping() const { return m_Mapping; }

private:
    CPoint Tacka(const AcGePoint3d& p) const;
    // Draws (or only measures) the text's pieces from the point; their added width and greatest
    // height in pixels.
    CSize Tekst(const CPoint& start, const wchar_t* text, const AcGiTextStyle& style, int escapement,
                bool crtaj);

    CDC* m_pDC;
    s3poly::ClScreenMapping m_Mapping;
};
