/*
 * Collects two separate extents, one of the drawn objects and one of the global graphic objects,
 * each with its own switch. ComputeZoomAllGabarit joins them into a third, which GetZoomAllGabarit
 * repairs and returns. Later updates therefore show in the result only after another compute.
 */
#include "gfxcontext/ZoomAllGabarit.h"
#include "geometryzvx/primitives/Toler.h"

void CZoomAllGabarit::UpdateObjectGabarit(CTacka2d const& p)
{
    if (m_nObjectUpdateStatus) m_Objects.ProsiriZaTacku(p);
}

void CZoomAllGabarit::UpdateObjectGabarit(CGabarit2d const& g)
{
    if (m_nObjectUpdateStatus) m_Objects.Prosiri(g);
}

void CZoomAllGabarit::UpdateObjectGabarit(double value, int yAxis)
{
    if (yAxis)
        m_Objects.ProsiriPoY(value);
    else
        m_Objects.ProsiriPoX(value);
}

int CZoomAllGabarit::SetObjectUpdateStatus(int status)
{
    // The old status is returned so that a caller can switch collection off for a while and then
    // restore it.
    int previous = m_nObjectUpdateStatus;
    m_nObjectUpdateStatus = status;
    return previous;
}

void CZoomAllGabarit::ClearObjectGabarit()
{
    m_Objects.SetEmpty();
    // A caller that had collection off must switch it off again after clearing.
    m_nObjectUpdateStatus = 1;
}

void CZoomAllGabarit::UpdateGGOGabarit(CTacka2d const& p)
{
    if (m_nGGOUpdateStatus) m_GGO.ProsiriZaTacku(p);
}

void CZoomAllGabarit::ClearGGOGabarit()
{
    m_GGO.SetEmpty();
    m_nGGOUpdateStatus = 1;
}

int CZoomAllGabarit::SetGGOUpdateStatus(int status)
{
    int previous = m_nGGOUpdateStatus;
    m_nGGOUpdateStatus = status;
    return previous;
}

void CZoomAllGabarit::SetZoomAllMargin(double margin)
{
    // A smaller factor would cut into the extents; a NaN fails the comparison and is ignored as
    // well.
    if (margin >= 1.0) m_dZoomAllMargin = margin;
}

void CZoomAllGabarit::ComputeZoomAllGabarit(CGabarit2d const& defaultWindow)
{
    CToler const& tol = CToler::gDefltTol;
    if (!m_Objects.IsEmpty(tol))
    {
        m_ZoomAll = m_Objects;
        if (!m_GGO.IsEmpty(tol)) m_ZoomAll.Prosiri(m_GGO);
        m_ZoomAll.Skaliranje(1.0);
        m_ZoomAll.Skaliranje(m_dZoomAllMargin);
    }
    else if (!m_GGO.IsEmpty(tol))
    {
        // With no objects drawn, the global graphic objects alone set the window, with the same
        // margin.
        m_ZoomAll = m_GGO;
        m_ZoomAll.Skaliranje(m_dZoomAllMargin);
    }
    else
        m_ZoomAll = defaultWindow;
}

CGabarit2d const& CZoomAllGabarit::GetZoomAllGabarit()
{
    CToler const& tol = CToler::gDefltTol;
    // The empty case comes first, so the flatness test works on the result of this step.
    if (m_ZoomAll.IsEmpty(tol)) m_ZoomAll.Skaliranje(1.0);
    if (m_ZoomAll.Neispravan(tol)) m_ZoomAll.NapraviIspravan(2.0, tol);
    return m_ZoomAll;
}
