// The series-area preview of the variable series dialogs: the series line with the bars across
// the series area, the line itself (over the area) and, for a series in plan, its
// representative bar. A click on the bars makes their segment current, a right click on a
// marked candidate makes it the line's fixed point.
#pragma once

#include "cmdbarseries/previews/EditWithCmndGCLinijaSerijeOsnova.h"
#include "geometryzvx/series/LinijaSerije.h"

class AInterfaceKaDijalogu2;
class COblastSerije;

class CEditWithCmndGCOblastSerije : public CEditWithCmndGCLinijaSerijeOsnova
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
    void IzaberiSegment(int i) override;

    using CEditWithCmndGC::RequestRedraw;
    using CEditWithCmndGC::SetZoomAllGabarit;

    void PreDraw() override;
    void Draw() override;
    void DrawEx() override;

    AInterfaceKaDijalogu2* m_pDijalog = nullptr;

protected:
    bool BiraSegment() const override;
    void OnRButtonDown(UINT flags, CPoint point) override;

private:
    // Kind 3: the representative bar of the series in plan.
    void NacrtajReprezent();

    EtipSerije m_eTip = eKonstSerijaUOsnovi;
};
