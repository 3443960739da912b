// A polyline of model space: a start point followed by lines and three-point arcs.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "classlib/CList.h"
#include "geometryzvx/primitives/Tacka.h"

class GFXCONTEXT_API CGeneralizedSegment
{
public:
    enum Type : int
    {
        Nedefinisan = 0,
        Duz = 1,
        Luk = 2,
    };

    CGeneralizedSegment() = default;
    // A line to the end point.
    explicit CGeneralizedSegment(CTacka const& end);
    // An arc to the end point through the arc point.
    CGeneralizedSegment(CTacka const& end, CTacka const& arcPoint);
    CGeneralizedSegment(CGeneralizedSegment const&) = default;
    CGeneralizedSegment& operator=(CGeneralizedSegment const&) = default;
    ~CGeneralizedSegment() = default;

    Type GetType() const { return (Type)m_Tip; }
    CTacka const& GetEndPoint() const { return m_Kraj; }
    CTacka const& GetArcPoint() const { return m_TackaLuka; }
    // Whether the segment has geometry when it starts at start.
    int IsValid(CTacka const& start) const;

private:
    int m_Tip = Nedefinisan;
    CTacka m_Kraj;
    CTacka m_TackaLuka;
};

class GFXCONTEXT_API CGeneralizedPolyline
{
public:
    CGeneralizedPolyline() = default;
    explicit CGeneralizedPolyline(CTacka const& start);
    CGeneralizedPolyline(CGeneralizedPolyline const& other);
    CGeneralizedPolyline& operator=(CGeneralizedPolyline const& other);
    ~CGeneralizedPolyline();

    void SetStartPoint(CTacka const& start) { m_Pocetak = start; }
    CTacka const& GetStartPoint() const { return m_Pocetak; }
    void AddNewSegment(CGeneralizedSegment const& segment) { m_Segments.AddTail(segment); }
    CGeneralizedSegment RemoveLastSegment() { return m_Segments.RemoveTail(); }
    // The next three only with enough segments.
    CGeneralizedSegment const& GetLastSegment() const { return m_Segments.GetTail(); }
    CGeneralizedSegment const& GetSegment(int index) const
    {
        return m_Segments.GetAt(m_Segments.FindIndex(index));
    }
    int GetNumSegments() const { return m_Segments.GetCount(); }

    // Iteration; each object keeps its own place.
    void LoopInit() const;
    // 0 at the end; otherwise the next segment with its start point.
    int LoopGetNext(CTacka& start, CGeneralizedSegment& segment) const;

    int AreAllSegmentsValid() const;
    // Two segments or more, or a single arc.
    int MozeDaSeZatvori() const;
    void Dump() const {}

private:
    CTacka m_Pocetak;
    CList<CGeneralizedSegment, CGeneralizedSegment const&> m_Segments{10};
    mutable POSITION m_NextPos = nullptr;
    mutable POSITION m_CurrentPos = nullptr;
};
