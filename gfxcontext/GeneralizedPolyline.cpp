/*
 * Keeps a chain of lines and arcs in which a segment stores only its own end, so its start is the
 * end of the one before it. LoopInit and then repeated LoopGetNext calls rebuild these pairs. The
 * cursor for that lives in the polyline itself and moves even in const calls.
 */
#include "gfxcontext/GeneralizedPolyline.h"
#include "coresvc/Assert.h"

CGeneralizedSegment::CGeneralizedSegment(CTacka const& end) : m_Tip(Duz), m_Kraj(end) {}

CGeneralizedSegment::CGeneralizedSegment(CTacka const& end, CTacka const& arcPoint)
    : m_Tip(Luk), m_Kraj(end), m_TackaLuka(arcPoint)
{
}

int CGeneralizedSegment::IsValid(CTacka const& start) const
{
    switch (m_Tip)
    {
    case Nedefinisan:
        return 1;
    case Duz:
        return start == m_Kraj ? 0 : 1;
    case Luk:
        // Two equal points among the three leave no single circle to follow; three different
        // points on one line still pass.
        return (start == m_TackaLuka || m_TackaLuka == m_Kraj || start == m_Kraj) ? 0 : 1;
    default:
        S4_WARNING(L"CGeneralizedSegment::IsValid\nNepoznat tip segmenta.");
        return 1;
    }
}

CGeneralizedPolyline::CGeneralizedPolyline(CTacka const& start) : m_Pocetak(start) {}

CGeneralizedPolyline::CGeneralizedPolyline(CGeneralizedPolyline const& other)
{
    *this = other;
}

CGeneralizedPolyline& CGeneralizedPolyline::operator=(CGeneralizedPolyline const& other)
{
    if (this == &other) return *this;
    m_Pocetak = other.m_Pocetak;
    m_Segments.RemoveAll();
    for (POSITION pos = other.m_Segments.GetHeadPosition(); pos;)
        m_Segments.AddTail(other.m_Segments.GetNext(pos));
    // The positions of the other list mean nothing here: a copy starts over with LoopInit.
    m_NextPos = nullptr;
    m_CurrentPos = nullptr;
    return *this;
}

CGeneralizedPolyline::~CGeneralizedPolyline() = default;

void CGeneralizedPolyline::LoopInit() const
{
    m_CurrentPos = nullptr;
    m_NextPos = m_Segments.GetHeadPosition();
}

int CGeneralizedPolyline::LoopGetNext(CTacka& start, CGeneralizedSegment& segment) const
{
    if (!m_NextPos) return 0;
    // With start A and segments to B and C, the calls give A with the first, B with the second,
    // then 0 with both outputs untouched.
    start = m_CurrentPos ? m_Segments.GetAt(m_CurrentPos).GetEndPoint() : m_Pocetak;
    m_CurrentPos = m_NextPos;
    segment = m_Segments.GetNext(m_NextPos);
    return 1;
}

int CGeneralizedPolyline::AreAllSegmentsValid() const
{
    CTacka start;
    CGeneralizedSegment segment;
    // Restarts the shared cursor, so a caller's own LoopGetNext walk loses its place here.
    LoopInit();
    while (LoopGetNext(start, segment))
        if (!segment.IsValid(start)) return 0;
    return 1;
}

int CGeneralizedPolyline::MozeDaSeZatvori() const
{
    const int n = GetNumSegments();
    return (n >= 2 || (n == 1 && m_Segments.GetHead().GetType() == CGeneralizedSegment::Luk)) ? 1 : 0;
}
