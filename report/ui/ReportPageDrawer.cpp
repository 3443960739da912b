#include "report/ui/ReportPageDrawer.h"
#include "report/Rtf/RtfDocument.h"
#include "report/ui/RepZaglavljeRender.h"
#include "report/ui/ReportFrm.h"
#include "report/ui/ReportView.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfxcontext/GfxContext.h"
#include "settings/ReportSettings.h"

namespace
{
// The footer line stands this far below the bottom margin.
constexpr double kSpustanjeLinije = 0.001;
constexpr double kVisinaTekstaPodnozja = 0.0015;
} // namespace

CString GetReportVersionStamp()
{
    // The same stamp as the footer of the RTF export of the report.
    return GetProgramIdText();
}

CString GetReportMakerText()
{
    return L"Stavrix 7";
}

void CReportPageDrawer::DrawPage(int k, const CVektor2d& v)
{
    CReportFrm* okvir = GetReportFrame();
    if (!okvir || !okvir->HasView()) return;
    CReportView& pogled = okvir->GetView();
    const CReportSettings& s = okvir->GetReportSettings();
    const double sirina = s.GetPaperWidth();

    DrawHeader(pogled, k, v);

    const CVektor2d dole(0, -kSpustanjeLinije);
    const CTacka2d levo = CTacka2d(s.GetMarginLeft(), s.GetMarginBottom()) + v + dole;
    const CTacka2d desno = CTacka2d(sirina - s.GetMarginRight(), s.GetMarginBottom()) + v + dole;
    pgLinija olovka;
    olovka.m_nTip = 0;
    olovka.m_dDebljina = 0.00025;
    olovka.m_bDebljinaUPikselima = 0;
    olovka.m_crBoja = 0;
    m_gc.SelectPen(olovka);
    m_gc.Line(levo, desno);

    pgTekst tekst;
    tekst.m_dVisina = kVisinaTekstaPodnozja;
    tekst.m_crBoja = 0;
    m_gc.SelectFont(tekst, L"Tahoma", 0, 1.0);
    m_gc.Text(GetReportVersionStamp(), levo, TA_LEFT | TA_TOP);
    m_gc.Text(GetReportMakerText(), desno, TA_RIGHT | TA_TOP);

    int tip = 0, strana = 0, indeks = 0;
    if (!pogled.FindPage(k, tip, strana, indeks)) return;
    const OCArray<CCrtezTabele>& tabele = pogled.m_layouts[tip];
    if (indeks >= tabele.GetSize()) return;
    const CCrtezTabele& crtez = tabele[indeks];
    if (crtez.m_bPrepared && crtez.m_bValid) crtez.DrawPage(m_gc, CTacka2d(v.GetX(), v.GetY()), strana);
}

void CReportPageDrawer::DrawHeader(CReportView& view, int k, const CVektor2d& v)
{
    CReportFrm* okvir = GetReportFrame();
    CReportSettings& s = okvir->GetReportSettings();
    const double slobodno = s.GetFreeWidth();
    const double visina = s.GetHeaderHeight();
    if (!view.HasHeaderRenderThread() || !CToler::Veci(slobodno, 0, CToler::gDefltTol) ||
        !CToler::Veci(visina, 0, CToler::gDefltTol))
        return;
    const double vrh = s.GetPaperHeight() - s.GetMarginTop();
    const CPoint a = m_gc.ToDevice(CTacka2d(s.GetMarginLeft(), vrh) + v);
    const CPoint b = m_gc.ToDevice(CTacka2d(s.GetPaperWidth() - s.GetMarginRight(), vrh - visina) + v);
    CDC* dc = m_gc.GetSafeDC();
    if (!dc) return;
    {
        CRepZaglavljeRenderContext kontekst(dc, CRect(a.x, a.y, b.x, b.y), slobodno, visina, nullptr, &s);
        kontekst.SetPageCount(view.GetPageCount());
        kontekst.SetPageNumber(k + 1);
        kontekst.SetTime(m_nTimeStamp);
        kontekst.SetUserName(GetReportMakerText());
        view.GetHeaderRenderThread()->RenderHeader(&s, &kontekst);
    }
    m_gc.ReleaseSafeDC();
}
