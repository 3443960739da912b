// The plan preview of the constant series dialog: the working series as it draws itself in a
// dialog, and the letters of its start and end at the edges of the view.
#pragma once

#include "classlib/CString.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "gfxcontext/EditWithCmndGC.h"

#include <functional>

class AInterfaceKaDijalogu;
class CCmndGfxContext;
class CDC;
class CKonstSerijaUosnovi;
class CPodaciZaDCCrtanjeKSO;

class CEditWithCmndGCprikaz : public CEditWithCmndGC
{
public:
    CEditWithCmndGCprikaz();

    using CEditWithCmndGC::RequestRedraw;
    using CEditWithCmndGC::SetZoomAllGabarit;

    void PreDraw() override;
    void Draw() override;
    void DrawEx() override;

    // What the series is drawn with: the dialog's position number and colour, the series' own
    // symbol and colours, the formwork of its position.
    void PopuniPodatke(CKonstSerijaUosnovi const& serija, CPodaciZaDCCrtanjeKSO& podaci) const;
    // Where the ray from the middle of the view along the direction leaves the view.
    static CTacka2d TackaNaIvici(CGabarit2d const& pogled, CVektor2d const& smer);
    // Labels over the finished picture of a preview: pisi writes them on the window's device
    // context with the labels' font (Arial, 8.5 points), transparent, in the dialogs' text
    // colour, aligned bottom and centre; everything is restored afterwards.
    static void NapisiOznake(CCmndGfxContext* gc, std::function<void(CDC*)> const& pisi);

    AInterfaceKaDijalogu* m_pDijalog = nullptr;
    CString m_strPocetak;
    CString m_strKraj;
};
