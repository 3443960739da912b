// The base of the bar previews of the series dialogs: the document's scale and metres per unit,
// the names of the four sides, the view kind and the switch of the host drawing behind.
#pragma once

#include "classlib/CString.h"
#include "command/core/EditWithCmndGCPreview.h"
#include "gfxcontext/AOrbitNotifikator.h"

#include <memory>

class AAcadDrawingSwitch;
class CCmndGfxContext;
class CTransform;

class CEditWithCmndGCPrikazOsnova : public CEditWithCmndGCPreview, public AOrbitNotifikator
{
public:
    CEditWithCmndGCPrikazOsnova();
    ~CEditWithCmndGCPrikazOsnova() override;

    // A new kind zooms to all; the same kind changes nothing.
    void PostaviNacinPrikaza(int vrsta);
    int DajNacinPrikaza() const { return m_nNacinPrikaza; }

    // The scale and metres per unit of the working drawing's document; false, both unchanged,
    // without the drawing or its document.
    static bool ProcitajDokument(double& razmera, double& metaraPoJedinici);
    // The view of gc (none: nothing) turned by the orbit's transform.
    static void PostaviOrbitu(CCmndGfxContext* gc, CTransform const& transform);

    // The view takes the orbit's transform, zoomed to all when zoomAll, and is redrawn.
    void PromenaTransformacijeOrbite(CTransform const& transform, int zoomAll) override;

    // The dialog's zoom and redraw requests and its orbit switches.
    using CEditWithCmndGC::OrbitIskljuci;
    using CEditWithCmndGC::OrbitResetToDefault3DView;
    using CEditWithCmndGC::OrbitUkljuci;
    using CEditWithCmndGC::RequestRedraw;
    using CEditWithCmndGC::SetZoomAllGabarit;

protected:
    // The switch made anew at each subclassing (a dialog shown again after a pick subclasses the
    // control again).
    void PreSubclassWindow() override;
    virtual std::unique_ptr<AAcadDrawingSwitch> NoviPrekidac() = 0;

    int m_nNacinPrikaza = 0;
    double m_dMetaraPoJedinici = 0.01;
    CString m_strGore, m_strDole, m_strLevo, m_strDesno;
    std::unique_ptr<AAcadDrawingSwitch> m_pSwitch;
};
