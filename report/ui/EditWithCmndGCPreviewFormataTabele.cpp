/*
 * Draws the first page of a table filled with sample rows, as a preview of its format. SetTable
 * builds the sample and prepares the layout, and Draw only paints what was prepared. Refresh and
 * Rebuild first ask IsStale whether the format has moved on and, if so, run SetTable again with
 * the remembered settings and table type. The settings are held by plain pointer, so they must
 * outlive their use here or be released with SetTable(nullptr, -1).
 */
#include "report/ui/EditWithCmndGCPreviewFormataTabele.h"
#include "report/ui/PrnGfxContext.h"
#include "report/model/CitacDokumenta.h"
#include "gfxcontext/CmndGfxContext.h"
#include "settings/ReportSettings.h"

CEditWithCmndGCPreviewFormataTabele::CEditWithCmndGCPreviewFormataTabele()
{
    m_Layout.m_bSample = true;
}

void CEditWithCmndGCPreviewFormataTabele::SetTable(CReportSettings* settings, int tip)
{
    // Assigning a fresh layout drops all prepared state and the sample flag with it, so the flag
    // is set again.
    m_Layout = CCrtezTabele();
    m_Layout.m_bSample = true;
    m_Tabela.m_chapters.RemoveAll();
    if (!settings || tip == -1)
    {
        m_pSettings = nullptr;
        m_nTip = -1;
        m_nKolonaPriPripremi = 0;
        return;
    }
    m_pSettings = settings;
    m_nTip = tip;
    CPoglavlje poglavlje;
    {
        CCitacDokumenta citac(nullptr);
        citac.FillSampleRows(*settings, tip, poglavlje);
    }
    m_Tabela.m_chapters.Add(poglavlje);
    // Remembered for IsStale, which compares it with the current number of columns.
    m_nKolonaPriPripremi = (int)settings->FormatTabele((ETipTabele)tip).m_Kolone.GetSize();
    // The printer context is needed only while preparing. If it yields no graphics context, the
    // layout stays unprepared and Draw paints nothing.
    CPrnGfxContext stampac(*settings, nullptr);
    if (stampac.m_pGfxContext) m_Layout.PrepareFull(*settings, *stampac.m_pGfxContext, m_Tabela);
}

bool CEditWithCmndGCPreviewFormataTabele::IsStale() const
{
    if (!m_pSettings || m_nTip == -1) return false;
    if (!m_Layout.IsUpToDate()) return true;
    // Catches a format that had no columns when prepared and has since gained some. A change from
    // 3 columns to 4 is left to the layout's own check above.
    return m_nKolonaPriPripremi == 0 && m_pSettings->FormatTabele((ETipTabele)m_nTip).m_Kolone.GetSize() > 0;
}

void CEditWithCmndGCPreviewFormataTabele::Refresh()
{
    // With nothing to rebuild, a redraw is enough and the user's zoom is kept.
    if (!IsStale())
    {
        RequestRedraw();
        return;
    }
    SetTable(m_pSettings, m_nTip);
    SetZoomAllGabarit(1);
}

void CEditWithCmndGCPreviewFormataTabele::Rebuild(bool zoomAll)
{
    if (IsStale())
    {
        SetTable(m_pSettings, m_nTip);
        // A rebuilt table may differ in size, so the zoom is fitted whatever the caller asked for.
        zoomAll = true;
    }
    SetZoomAllGabarit(zoomAll);
}

int CEditWithCmndGCPreviewFormataTabele::GetSampleStripItemCount() const
{
    // Counts the sketches of the first strip in the first chapter, or gives 0 when either is
    // absent.
    if (m_Tabela.m_chapters.GetSize() == 0 || m_Tabela.m_chapters[0].m_strips.GetSize() == 0) return 0;
    return (int)m_Tabela.m_chapters[0].m_strips[0].m_sketches.GetSize();
}

void CEditWithCmndGCPreviewFormataTabele::PreDraw()
{
    // The background is set before the base class prepares the drawing, so the page shows on
    // white.
    if (GetGC()) GetGC()->SetBackgroundColor(RGB(255, 255, 255));
    CEditWithCmndGC::PreDraw();
}

void CEditWithCmndGCPreviewFormataTabele::Draw()
{
    if (!m_pSettings || m_nTip == -1 || m_Tabela.m_chapters.GetSize() == 0) return;
    if (!m_Layout.m_bPrepared || !m_Layout.m_bValid || m_Layout.GetPageCount() <= 0) return;
    m_Layout.DrawPage(*GetGC(), CTacka2d(0, 0), 0);
}
