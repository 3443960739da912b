// The anchoring dialog's preview: in mode 0 it builds the anchorage on a copy of the bar, draws
// it with its leg labels and tells the dialog; in mode 2 it draws the bar divided into lapped
// parts; in mode 1 it is hidden.
#pragma once

#include "geometryzvx/bars/GeometrijaSipke.h"
#include "gfxcontext/EditWithCmndGC.h"

class CPodaciZaDlgTipSidrenja;

class CGCTipSidrenjaNotifier
{
public:
    virtual ~CGCTipSidrenjaNotifier() = default;
    // After each mode-0 drawing.
    virtual void OnTipSidrenjaNacrtan() = 0;
};

class CEditWithCmndGCTipSidrenja : public CEditWithCmndGCAndContextMenu
{
public:
    CEditWithCmndGCTipSidrenja(CGCTipSidrenjaNotifier* notifier, CPodaciZaDlgTipSidrenja* data);

    void PreDraw() override;
    void Draw() override;
    void DrawEx() override;

    // The working bar := the data's bar with the anchorage of the current values; the data gets
    // the anchorage polyline. The result of the shape's construction.
    int IzgradiSidrenje();
    using CEditWithCmndGC::SetZoomAllGabarit;
    // The label of segment i of the anchorage of the shape, counted from the bar end.
    static CString const& OznakaSegmenta(int oblik, int i);

    CGCTipSidrenjaNotifier* m_pNotifier;
    CPodaciZaDlgTipSidrenja* m_pData;
    CGeometrijaSipke m_geometrija;
    double m_dMetaraPoJedinici = 0.01;
    int m_bObrni = 0;
    int m_nOblik = 1;
    int m_bIspravno = 1;
    // Drawing units.
    double m_dLs = 0.0, m_dD1 = 0.0, m_dD2 = 0.0;
    int m_nBrojDelova = 1;
    double m_dDuzinaDela = -1.0;
    double m_dPreklop = 0.0;

private:
    void CrtajSidrenje();
    void CrtajPodelu();
};
