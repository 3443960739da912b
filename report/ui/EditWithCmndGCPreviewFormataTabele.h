// The preview of a table page: made-up rows of the page's table type laid out with the settings
// being edited exactly as a printed page, its first page drawn.
#pragma once

#include "report/model/Izvestaj.h"
#include "report/tables/CrtezTabele.h"
#include "gfxcontext/EditWithCmndGC.h"

class CReportSettings;

class CEditWithCmndGCPreviewFormataTabele : public CEditWithCmndGC
{
public:
    CEditWithCmndGCPreviewFormataTabele();

    // Binds and rebuilds the sample table and its layout; null settings or type -1 unbind and
    // empty it.
    void SetTable(CReportSettings* settings, int tip);
    // Redraws; a stale layout is rebuilt first and zoomed to all.
    void Refresh();
    // Rebuilds a stale layout; zooms to all when it rebuilt or when asked.
    void Rebuild(bool zoomAll);
    // Pieces of the first strip of the first chapter; 0 without them.
    int GetSampleStripItemCount() const;
    // The layout no longer matches the settings: paper, margins or text heights changed, or it
    // was made while the format had no column and now has one.
    bool IsStale() const;

    void PreDraw() override;
    void Draw() override;

    CReportSettings* m_pSettings = nullptr;
    int m_nTip = -1;
    CTabela m_Tabela;
    CCrtezTabele m_Layout;

private:
    int m_nKolonaPriPripremi = 0;
};
