// World drawing of the host's graphics interface: an entity draws itself through it. The
// stand-in records what is drawn, with the selection marker in force, for the caller to look
// at.
#pragma once

#include "host/AcDb.h"
#include "host/DbObject.h"
#include "host/ge/AcGePoint3d.h"

#include <string>
#include <utility>
#include <vector>

enum AcGiArcType
{
    kAcGiArcSimple = 0,
    kAcGiArcSector = 1,
    kAcGiArcChord = 2,
};

enum AcGiFillType
{
    kAcGiFillAlways = 1,
    kAcGiFillNever = 2,
};

// Why the drawing is made; the host's numbers.
enum AcGiRegenType
{
    eAcGiRegenTypeInvalid = 0,
    kAcGiStandardDisplay = 2,
    kAcGiHideOrShadeCommand = 3,
    kAcGiRenderCommand = 4,
    kAcGiForExplode = 5,
    kAcGiSaveWorldDrawForProxy = 6,
};

class AcDbPolyline;
class AcDbObject;
class AcGiWorldDraw;
class AcGiTextStyle;

class AcGiSubEntityTraits
{
public:
    void setSelectionMarker(Adesk::LongPtr marker) { m_marker = marker; }
    Adesk::LongPtr selectionMarker() const { return m_marker; }
    void setFillType(AcGiFillType fill) { m_fill = fill; }
    AcGiFillType fillType() const { return m_fill; }
    // A colour index; 256 (by layer) until set.
    void setColor(Adesk::UInt16 color) { m_color = color; }
    Adesk::UInt16 color() const { return m_color; }
    // A layer or line type record of the drawing; null (the entity's own) until set.
    void setLayer(AcDbObjectId layerId) { m_layer = layerId; }
    AcDbObjectId layerId() const { return m_layer; }
    void setLineType(AcDbObjectId linetypeId) { m_linetype = linetypeId; }
    AcDbObjectId lineTypeId() const { return m_linetype; }

private:
    Adesk::LongPtr m_marker = 0;
    Adesk::UInt16 m_color = 256;
    AcGiFillType m_fill = kAcGiFillNever;
    AcDbObjectId m_layer;
    AcDbObjectId m_linetype;
};

class AcGiWorldGeometry
{
public:
    struct Primitive
    {
        enum Kind
        {
            kPolyline,
            kCircularArc,
            kPline,
            kCircle,
            kText,
            kPolygon,
        };
        // Provided, so that a primitive made in place is not first filled with zeros.
        Primitive() {}

        Kind kind = kPolyline;
        std::vector<AcGePoint3d> points;
        bool hasNormal = false;
        AcGeVector3d normal;
        Adesk::LongPtr baseSubEntMarker = -1;
        AcGiArcType arcType = kAcGiArcSimple;
        // For a circle: the centre is the only point.
        double radius = 0.0;
        // The selection marker of the traits when the primitive was drawn.
        Adesk::LongPtr selectionMarker = 0;
        // The colour, layer and line type of the traits when the primitive was drawn.
        Adesk::UInt16 color = 256;
        AcDbObjectId layer;
        AcDbObjectId linetype;
        // For a lightweight polyline: the vertices in the world, their bulges, the start width
        // of vertex 0, the start and end widths of each vertex and whether the drawing runs back
        // to the first vertex. The fill type in force (for a circle and a polygon too).
        std::vector<double> bulges;
        double width = 0.0;
        std::vector<std::pair<double, double>> widths;
        bool closed = false;
        AcGiFillType fillType = kAcGiFillNever;
        // For a text: the position is the only point, the normal is set; the direction of the
        // base line, the height, the width factor, the oblique angle and the string.
        AcGeVector3d direction;
        double height = 0.0;
        double widthFactor = 1.0;
        double oblique = 0.0;
        std::wstring text;
        // For a text drawn with a style: the style's TrueType typeface and character set.
        std::wstring typeface;
        int charset = 0;
    };

    AcGiWorldGeometry(const AcGiSubEntityTraits& traits, AcGiWorldDraw& owner)
        : m_traits(traits), m_owner(owner)
    {
    }

    // Each returns false: the drawing goes on.
    Adesk::Boolean polyline(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList,
                            const AcGeVector3d* pNormal = nullptr, Adesk::LongPtr lBaseSubEntMarker = -1);
    Adesk::Boolean circularArc(const AcGePoint3d& start, const AcGePoint3d& point, const AcGePoint3d& end,
                               AcGiArcType arcType = kAcGiArcSimple);
    Adesk::Boolean circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal);
    // A filled outline when the fill type is kAcGiFillAlways.
    Adesk::Boolean polygon(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList);
    // A single line of text from position along direction; width and oblique are recorded.
    Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal,
                        const AcGeVector3d& direction, double height, double width, double oblique,
                        const wchar_t* pMsg);
    // The same with the size, width factor and oblique angle of the style; length -1 is the
    // whole text, else its first length characters. Raw changes nothing: codes are recorded as
    // they stand.
    Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal,
                        const AcGeVector3d& direction, const wchar_t* pMsg, int length, Adesk::Boolean raw,
                        const AcGiTextStyle& style);
    // numSegs 0 draws every segment from fromIndex on.
    Adesk::Boolean pline(const AcDbPolyline& lwBuf, Adesk::UInt32 fromIndex = 0, Adesk::UInt32 numSegs = 0);
    // Another drawable (an entity) draws itself into the same drawing; what it draws is recorded
    // here.
    Adesk::Boolean draw(AcDbObject* drawable);

    const std::vector<Primitive>& primitives() const { return m_primitives; }
    // A primitive drawn as it stands (a proxy's recorded graphics).
    void add(const Primitive& primitive) { m_primitives.push_back(primitive); }
    // Forgets what was drawn; the room of the primitives' points and texts is kept for the next
    // ones drawn.
    void clear();

private:
    // Added at the end, room made for a few at the first.
    Primitive& traced(Primitive::Kind kind);

    const AcGiSubEntityTraits& m_traits;
    AcGiWorldDraw& m_owner;
    std::vector<Primitive> m_primitives;
    // Primitives cleared, whose room is taken again, the first m_spareTaken of them taken.
    std::vector<Primitive> m_spare;
    size_t m_spareTaken = 0;
};

// What world and viewport drawing share.
class AcGiCommonDraw
{
public:
    virtual ~AcGiCommonDraw() = default;
    virtual AcGiSubEntityTraits& subEntityTraits() = 0;
    virtual AcGiWorldGeometry* rawGeometry() = 0;
};

class AcGiWorldDraw : public AcGiCommonDraw
{
public:
    AcGiWorldDraw() : m_geometry(m_traits, *this) {}
    AcGiWorldDraw(const AcGiWorldDraw&) = delete;
    AcGiWorldDraw& operator=(const AcGiWorldDraw&) = delete;

    AcGiWorldGeometry& geometry() { return m_geometry; }
    AcGiSubEntityTraits& subEntityTraits() override { return m_traits; }
    // As it was made, for another entity's drawing; the geometry keeps its room.
    void clear()
    {
        m_traits = AcGiSubEntityTraits();
        m_regenType = kAcGiStandardDisplay;
        m_dragging = false;
        m_geometry.clear();
    }
    AcGiWorldGeometry* rawGeometry() override { return &m_geometry; }
    // Standard display until set; a saved drawing's proxy graphics are drawn with
    // kAcGiSaveWorldDrawForProxy.
    AcGiRegenType regenType() const { return m_regenType; }
    void setRegenType(AcGiRegenType type) { m_regenType = type; }
    // Whether the drawing follows the cursor; false until set.
    Adesk::Boolean isDragging() const { return m_dragging; }
    void setDragging(bool dragging) { m_dragging = dragging; }

private:
    AcGiSubEntityTraits m_traits;
    AcGiRegenType m_regenType = kAcGiStandardDisplay;
    bool m_dragging = false;
    AcGiWorldGeometry m_geometry;
};
