// The members of the exchange record that reach the command layer: the tiling record of a slab
// area's segment and the formwork lines drawn into model space.
#include "command/core/DodavanjeUModelSpace.h"
#include "command/tiling/PodaciSegmentaOblArm.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "importcmds/exchange/ImportPylomar5.h"

void CPodaciSegmentaOblArmImp::DajPodatkeSegmenta(CPodaciSegmentaOblArm& podaci) const
{
    podaci.m_bDodir = m_nizSusednihOblasti.GetSize() > 0;
    podaci.m_bOslonac = m_bOslonac != 0;
    podaci.m_dSirinaOslUnutra = m_dSirinaOslUnutra;
    podaci.m_dSirinaOslSpolja = m_dSirinaOslSpolja;
    podaci.m_bIvica = m_bIvicaPloce != 0;
    podaci.m_bUnutar = m_bUnutarPloce != 0;
    podaci.m_bSmanjenaDebljina = m_bSmanjenaDebljina != 0;
    podaci.m_bBezKonstruktivne = m_nDodatak;
}

void CPodaciZaImport::MaterijalizujLinijeOplate(CTransform const& T) const
{
    const CToler& tol = CToler::gDefltTol;
    OCArray<AcDbObjectId> ids;
    for (int i = 0; i < m_nizSegmenataOplate.GetSize(); ++i)
    {
        CSegment s(m_nizSegmenataOplate[i]);
        CPoliLinija3d p;
        const int dodat = s.m_bDuz
                              ? (s.m_duz.Transformisi(T), p.DodajSegment(s.m_duz, TPL_BILO_KOJI, 0, tol))
                              : (s.m_luk.Transformisi(T), p.DodajSegment(s.m_luk, TPL_BILO_KOJI, 0, tol));
        if (dodat) MaterijalizujOplatu(p, ids, 1);
    }
}
