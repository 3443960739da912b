#include "gfxcontext/SelectionPen.h"
#include "gfxcontext/GraphicStyle.h"
#include "coresvc/Assert.h"
#include "gfx/CMetaFileDC.h"
#include "settings/DialogDrawSettings.h"

CSelectionPen::CSelectionPen()
{
    m_MetafileLine.m_nTip = 2;
    m_MetafileLine.m_dDebljina = 0.0002;
    m_MetafileLine.m_bDebljinaUPikselima = 0;
    m_MetafileLine.m_crBoja = 0;
}

void CSelectionPen::Select(int kind, int on, CGraphicStyle& style, CDC* pDC)
{
    if (kind == 0) return;
    if (kind != 1)
    {
        if (on) S4_FATAL(L"CSelectionPen::Select[TRUE]\nProsledjen nepostojeci tip selekcije !");
        S4_FATAL(L"CSelectionPen::Select[FALSE]\nProsledjen nepostojeci tip selekcije !");
    }
    if (on)
    {
        m_bSelected = on;
        m_SavedLine = style.GetPen();
        if (pDC->IsKindOf(RUNTIME_CLASS(CMetaFileDC)))
            style.SelectPen(pDC, m_MetafileLine);
        else
            style.SelectPen(pDC, CDialogDrawSettings::Instance().Get_Selekcija());
    }
    else
    {
        m_bSelected = 0;
        style.SelectPen(pDC, m_SavedLine);
    }
}
