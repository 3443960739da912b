/*
 * Draws the stored outlines one after another; returning true tells the host that no per-viewport
 * drawing is needed.
 */
#include "cmdbarseries/jigs/UnosLucneOblastiSample.h"
#include "host/AcGiWorldDraw.h"

Adesk::Boolean CUnosLucneOblastiSample::subWorldDraw(AcGiWorldDraw* wd)
{
    wd->subEntityTraits().setColor(0);
    for (int i = 0; i < m_konture.GetSize(); ++i)
        m_konture[i].worldDraw(wd, 0);
    return true;
}
