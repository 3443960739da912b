// The series-area preview of the variable series dialogs: the series line with the bars across
// the series area, the line itself (over the area) and, for a series in plan, its
// representative bar. A click on the bars makes their segment current, a right click on a
// marked candidate makes it the line's fixed point.
#pragma once

#include "geometryzvx/series/KeshZaCrtanjeLinijeSerije.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "gfxcontext/EditWithCmndGC.h"

class AInterfaceKaDijalogu2;
class COblastSerije;

class CEditWithCmndGCOblastSerije : public CEditWithCmndGC
{
public:
    CEditWithCmndGCOblastSerije();

    void SetTipPrikaza(EtipSerije tip) { m_eTip = tip; }
    EtipSerije DajTipPrikaza() const { return m_eTip; }
    // Kinds 3 and 4 over the area with the dialog's offsets, the others along the line alone.
    void NapuniKesh(CLinijaSerije const& linija, COblastSerije const& oblast);
    // Whether the first segment of the line lies on the upper side of the dialog's area as
    // this preview shows it.
    bool NultiSegmentGore();
    void IzaberiSegment(int i);

    using CEditWithCmndGC::RequestRedraw;
    using CEditWithCmndGC::SetZoomAllGabarit;

    void PreDraw() override;
    void Draw() override;
    void DrawEx() override;

    CKeshZaCrtanjeLinijeSerije const& DajKesh() const { return m_kesh; }
    OCArray<CTacka2d> const& DajKandidate() const { return m_kandidati; }
    int DajKandidatPodKursorom() const { return m_nKandidat; }

    AInterfaceKaDijalogu2* m_pDijalog = nullptr;
    int m_nTekuciSegment = 0;

protected:
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

private:
    // Kind 3: the representative bar of the series in plan.
    void NacrtajReprezent();

    EtipSerije m_eTip = eKonstSerijaUOsnovi;
    CKeshZaCrtanjeLinijeSerije m_kesh;
    int m_nKandidat = -1;
    OCArray<CTacka2d> m_kandidati;
};
