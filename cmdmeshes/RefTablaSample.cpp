/*
 * Draws a sheet outline in a plane and takes it to space for the host's display. The caller sets
 * the reference point and both side vectors; the outline follows these vectors, not m_dB and m_dL.
 */
#include "cmdmeshes/RefTablaSample.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcGiWorldDraw.h"
#include "settings/EntityDrawSettings.h"

#include <cmath>

// Both vectors start with zero length, because m_dB is still 0 here.
CRefTablaSample::CRefTablaSample(const CTransform& transformacija, double metaraPoJedinici)
    : m_dMetaraPoJedinici(metaraPoJedinici), m_refTacka(0, 0),
      m_vOrijentacija(CVektor2d::xVektor * (m_dB / metaraPoJedinici)), m_vUpravan(0, 0),
      m_transformacija(transformacija)
{
}

CPoliLinija2d CRefTablaSample::Obris() const
{
    CVektor2d O = m_vOrijentacija, N = m_vUpravan;
    if (m_dUgaoNagiba != 0)
    {
        // The sloped side shrinks by the cosine: at 60 degrees along L, a vector of length 6 is
        // drawn 3 long.
        if (m_nPravacNagiba == 1)
            N *= std::cos(m_dUgaoNagiba);
        else
            O *= std::cos(m_dUgaoNagiba);
    }
    const CToler& tol = CToler::gDefltTol;
    const CTacka2d P0 = m_refTacka, P1 = P0 + O, P2 = P1 + N, P3 = P2 - O;
    CPoliLinija2d obris;
    for (const CDuz2d& d : {CDuz2d(P0, P1), CDuz2d(P1, P2), CDuz2d(P2, P3), CDuz2d(P3, P0)})
        obris.DodajSegmentBezProvereSamopresec(d, tol, false);
    return obris;
}

int CRefTablaSample::Boja()
{
    const CParametriPrikazaEntiteta& p = g_parametriIzgledaMreze;
    // An own colour counts when painting with it is on and its index is not negative.
    if (p.m_bFarbajSopstvenomBojom == 1 && p.GetBoja() >= 0) return p.GetBoja();
    return gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaMreze;
}

Adesk::Boolean CRefTablaSample::subWorldDraw(AcGiWorldDraw* wd)
{
    CPoliLinija3d obris(Obris(), CToler::gDefltTol);
    obris.Transformisi(m_transformacija);
    wd->subEntityTraits().setColor(static_cast<Adesk::UInt16>(Boja()));
    return obris.worldDraw(wd, 0) != 0;
}
