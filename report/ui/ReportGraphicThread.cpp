#include "report/ui/ReportGraphicThread.h"
#include "report/ui/ReportFrm.h"
#include "report/ui/ReportPageDrawer.h"
#include "report/ui/ReportView.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "gfxcontext/CmndGfxContext.h"
#include "settings/ReportSettings.h"

#include <shared_mutex>

void (*CReportGraphicThread::s_pfnDrawnPage)(int, int) = nullptr;

namespace
{
// How far the shadow falls right and down, in device pixels.
constexpr long kSenka = 4;

pgSrafura Ispuna(COLORREF boja)
{
    pgSrafura s;
    s.m_nTip = 0;
    s.m_bProvidna = 0;
    s.m_crIspuna = boja;
    s.m_crSrafura = boja;
    return s;
}

CPovrsina2d Pravougaonik(const CTacka2d& a, const CTacka2d& b)
{
    int greska = 0;
    return CPovrsina2d(CPoliLinija2d(CGabarit2d(a, b)), greska);
}
} // namespace

std::vector<SPrikazanList> GetShownSheets(int first, int last, int pageCount, double pageWidth,
                                          double pageHeight)
{
    std::vector<SPrikazanList> listovi;
    const int broj = last - first + 1;
    if (broj <= 0) return listovi;
    const int redova = broj == 4 || broj == 6 ? 2 : 1;
    const int uRedu = broj / redova;
    for (int i = 0; i < redova; ++i)
        for (int j = 0; j < uRedu; ++j)
        {
            const int strana = first + i * uRedu + j;
            if (strana < 0 || strana >= pageCount) continue;
            listovi.push_back({strana, CVektor2d(j * pageWidth * 1.2, -(i * pageHeight * 1.2))});
        }
    return listovi;
}

void CReportGraphicThread::Draw(CCmndGfxContext* gc)
{
    CReportFrm* okvir = GetReportFrame();
    if (!okvir || !okvir->HasView()) return;
    CReportView& pogled = okvir->GetView();

    pgLinija ivica;
    ivica.m_crBoja = 0;
    const pgSrafura list = Ispuna(0xFFFFFF);
    const pgSrafura senka = Ispuna(0);
    const double d = gc->ToWorld(kSenka, 1);
    const CVektor2d pomak(d, -d);

    for (size_t i = 0;; ++i)
    {
        {
            // The main thread changes the layouts, the settings and the header thread only
            // under the exclusive lock. It is held for one page at a time and is always taken
            // last: IsInterrupt takes the base's lock again and runs without it.
            std::shared_lock<std::shared_mutex> zakljucano(pogled.GetDrawLock());
            const CReportSettings& s = okvir->GetReportSettings();
            const double sirina = s.GetPaperWidth(), visina = s.GetPaperHeight();
            const int broj = pogled.GetPageCount();
            int prva = 0, poslednja = 0;
            pogled.GetShownPageRange(prva, poslednja);
            // The sheets as they are now: a change between pages asks for a pass of its own.
            const std::vector<SPrikazanList> listovi = GetShownSheets(prva, poslednja, broj, sirina, visina);
            if (i >= listovi.size()) return;
            const SPrikazanList& l = listovi[i];
            const CTacka2d dole(l.offset.GetX(), l.offset.GetY());
            const CTacka2d gore = dole + CVektor2d(sirina, visina);

            gc->SelectPen(ivica);
            gc->SelectBrush(senka);
            const int azurira = gc->SetZoomAllUpdateStatus(0);
            gc->Polyarea(Pravougaonik(dole + pomak, gore + pomak), nullptr);
            gc->SetZoomAllUpdateStatus(azurira);
            gc->SelectBrush(list);
            gc->Polyarea(Pravougaonik(dole, gore), nullptr);

            CReportPageDrawer(*gc, pogled.m_timeStamp).DrawPage(l.page, l.offset);
            if (s_pfnDrawnPage) s_pfnDrawnPage(l.page, broj);
        }
        if (IsInterrupt()) return;
    }
}
