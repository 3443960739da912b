#include "gfxcontext/CrtezPoprecnogPreseka.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfx/CBrush.h"
#include "gfx/CPen.h"

void CCrtezPoprecnogPreseka::Crtaj(CCmndGfxContext* gc) const
{
    if (!gc) return;
    CToler const& tol = CToler::gDefltTol;
    const CVektor z(0, 0, 1);
    const CVektor n = m_vNormala.IsNull(tol) ? z : m_vNormala.Normalizovan(z, CVektor(1, 0, 0), tol);
    const CVektor u = n.GetProizvoljnuNormalu(tol);
    const double r = m_dPoluprecnik / m_dRazmera;
    const long c = gc->ToDevice(2 * r, 0);
    CVektor pogled = z;
    pogled.Transformisi(gc->GetMapping2d3d().GetTransform());
    const bool licem = pogled.Normal(tol) == n;
    const COLORREF boja = (COLORREF)m_boja;

    if (c <= 1)
    {
        for (int i = 0; i < m_centriSipki.GetSize(); ++i)
        {
            const CTacka2d p = gc->To2d(m_centriSipki[i]);
            CDC* pDC = gc->GetSafeDC();
            pDC->SetPixel(gc->ToDevice(p), boja);
            gc->ReleaseSafeDC();
            gc->UpdateZoomAllGabarit(p);
        }
        return;
    }
    if (licem || c < 4)
    {
        CDC* pDC = gc->GetSafeDC();
        CPen olovka(PS_SOLID, 1, boja);
        CBrush cetka(boja);
        CPen* staraOlovka = pDC->SelectObject(&olovka);
        CBrush* staraCetka = pDC->SelectObject(&cetka);
        const int stariMod = pDC->SetBkMode(OPAQUE);
        const long g = (c + 1) / 2;
        for (int i = 0; i < m_centriSipki.GetSize(); ++i)
        {
            const CTacka2d p = gc->To2d(m_centriSipki[i]);
            const CPoint q = gc->ToDevice(p);
            pDC->Ellipse(q.x - g, q.y - g, q.x - g + c + 1, q.y - g + c + 1);
            gc->UpdateZoomAllGabarit(p);
        }
        pDC->SetBkMode(stariMod);
        pDC->SelectObject(staraOlovka);
        pDC->SelectObject(staraCetka);
        gc->ReleaseSafeDC();
        return;
    }
    pgLinija olovka;
    olovka.m_crBoja = boja;
    gc->SelectPen(olovka);
    pgSrafura cetka;
    cetka.m_bProvidna = 0;
    cetka.m_crIspuna = cetka.m_crSrafura = boja;
    gc->SelectBrush(cetka);
    for (int i = 0; i < m_centriSipki.GetSize(); ++i)
    {
        CTacka const& P = m_centriSipki[i];
        CPoliLinija3d krug;
        if (krug.NapraviKrug(P, P + u * r, n, tol)) gc->Polyline3d(krug, CGfxContext::Plain);
    }
}
