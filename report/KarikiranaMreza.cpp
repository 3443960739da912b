#include "report/KarikiranaMreza.h"
#include "report/SpecGeom/SkicaOkvir.h"
#include "classlib/CRect.h"
#include "entitystore/PlanSecenjaOplate.h"
#include "entitystore/TablaIsecenaNaParcad.h"
#include "gfxcontext/GfxContext.h"

void CKarikiranaMreza::SetFromCutSheet(const SPlanSecenjaMreze& plan, const CTablaIsecenaNaParcad& tabla)
{
    m_dSirinaTable = plan.dB;
    m_dDuzinaTable = plan.dL;
    m_nBrojTabli = tabla.GetBrojTabli();
    m_bUcitan = true;
    m_bRasporedjen = false;
}

void CKarikiranaMreza::SetSample()
{
    m_dSirinaTable = 2.15;
    m_dDuzinaTable = 6.0;
    m_nBrojTabli = 1;
    m_bUcitan = true;
    m_bRasporedjen = false;
}

int CKarikiranaMreza::Layout(CDC*, double sirina, double, AcGiTextStyle*, int jedinica, int brojDecimala)
{
    m_dSirina = sirina;
    m_nJedinica = jedinica;
    m_nBrojDecimala = brojDecimala;
    m_bRasporedjen = m_bUcitan;
    return 1;
}

double CKarikiranaMreza::GetHeight() const
{
    return m_bUcitan && m_bRasporedjen ? m_dSirina * skica::kOdnosVisine : 0;
}

double CKarikiranaMreza::GetWidth() const
{
    return m_bUcitan && m_bRasporedjen ? m_dSirina : 0;
}

void CKarikiranaMreza::DrawInRect(CGfxContext* gc, CDC* pDC, CRect& rect, COLORREF boja1, COLORREF, COLORREF,
                                  COLORREF, int debljina1, int, int) const
{
    if (!m_bUcitan || !m_bRasporedjen) return;
    rect.bottom = rect.top + (long)(rect.Width() * skica::kOdnosVisine);
    if (gc)
    {
        CDC* dc = gc->GetSafeDC();
        skica::OkvirIDijagonala(dc, rect, boja1, debljina1);
        gc->ReleaseSafeDC();
    }
    else
        skica::OkvirIDijagonala(pDC, rect, boja1, debljina1);
}

void CKarikiranaMreza::DrawMeshSketchToModelSpace(AcGiTextStyle&, AcGeLineSeg3d segment,
                                                  AcDbObjectId slojTable, AcDbObjectId, AcDbObjectId,
                                                  int boja1, int, int, int, int, int) const
{
    if (m_bUcitan && m_bRasporedjen) skica::LinijaUModelu(segment, slojTable, boja1);
}
