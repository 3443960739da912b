// World drawing of the host's graphics interface: an entity draws itself through it. The
// stand-in records what is drawn, with the selection marker in force, for the caller to look
// at.
#pragma once

#include "host/AcDb.h"
#include "host/ge/AcGePoint3d.h"

#include <vector>

enum AcGiArcType
{
    kAcGiArcSimple = 0,
    kAcGiArcSector = 1,
    kAcGiArcChord = 2,
};

class AcGiSubEntityTraits
{
public:
    void setSelectionMarker(Adesk::LongPtr marker) { m_marker = marker; }
    Adesk::LongPtr selectionMarker() const { return m_marker; }

private:
    Adesk::LongPtr m_marker = 0;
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
        };
        Kind kind;
        std::vector<AcGePoint3d> points;
        bool hasNormal = false;
        AcGeVector3d normal;
        Adesk::LongPtr baseSubEntMarker = -1;
        AcGiArcType arcType = kAcGiArcSimple;
        // The selection marker of the traits when the primitive was drawn.
        Adesk::LongPtr selectionMarker = 0;
    };

    explicit AcGiWorldGeometry(const AcGiSubEntityTraits& traits) : m_traits(traits) {}

    // Both return false: the drawing goes on.
    Adesk::Boolean polyline(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList,
                            const AcGeVector3d* pNormal = nullptr, Adesk::LongPtr lBaseSubEntMarker = -1);
    Adesk::Boolean circularArc(const AcGePoint3d& start, const AcGePoint3d& point, const AcGePoint3d& end,
                               AcGiArcType arcType = kAcGiArcSimple);

    const std::vector<Primitive>& primitives() const { return m_primitives; }

private:
    const AcGiSubEntityTraits& m_traits;
    std::vector<Primitive> m_primitives;
};

class AcGiWorldDraw
{
public:
    AcGiWorldDraw() : m_geometry(m_traits) {}
    AcGiWorldDraw(const AcGiWorldDraw&) = delete;
    AcGiWorldDraw& operator=(const AcGiWorldDraw&) = delete;

    AcGiWorldGeometry& geometry() { return m_geometry; }
    AcGiSubEntityTraits& subEntityTraits() { return m_traits; }

private:
    AcGiSubEntityTraits m_traits;
    AcGiWorldGeometry m_geometry;
};
