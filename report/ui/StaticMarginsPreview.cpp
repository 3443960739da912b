#include "report/ui/StaticMarginsPreview.h"
#include "settings/ReportSettings.h"
#include "gfx/CBrush.h"
#include "gfx/CPen.h"
#include "ui/CPaintDC.h"
#include "ui/System.h"

void CStaticMarginsPreview::SetSettings(const CReportSettings* settings)
{
    m_pSettings = settings;
    Preslikavanje();
    if (m_hWnd) InvalidateRect(nullptr, TRUE);
}

void CStaticMarginsPreview::OnSize(UINT type, int cx, int cy)
{
    CStatic::OnSize(type, cx, cy);
    Preslikavanje();
}

void CStaticMarginsPreview::Preslikavanje()
{
    if (!m_pSettings || !m_hWnd) return;
    CRect client;
    GetClientRect(&client);
    const double c = client.Width() - 4, d = client.Height() - 4;
    const double a = m_pSettings->GetPaperWidth(), b = m_pSettings->GetPaperHeight();
    if (a <= 0 || b <= 0 || c <= 0 || d <= 0) return;
    if (c / d > a / b)
    {
        m_dRazmera = d / b;
        m_nPomakY = 0;
        m_nPomakX = int((c - d * a / b) * 0.5 + 0.5);
    }
    else
    {
        m_dRazmera = c / a;
        m_nPomakX = 0;
        m_nPomakY = int((d - c / (a / b)) * 0.5 + 0.5);
    }
}

void CStaticMarginsPreview::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    if (!m_pSettings) return;
    const CReportSettings& s = *m_pSettings;
    const double w = s.GetPaperWidth(), h = s.GetPaperHeight();

    CPen puna(PS_SOLID, 0, RGB(0, 0, 0));
    CBrush bela(RGB(255, 255, 255));
    CPen* staraOlovka = dc.SelectObject(&puna);
    CBrush* staraCetka = dc.SelectObject(&bela);
    dc.Rectangle(X(0), Y(0), X(w), Y(h));

    CPen tackasta(PS_DOT, 0, RGB(0, 0, 0));
    dc.SelectObject(&tackasta);
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(X(s.GetMarginLeft()), Y(s.GetMarginTop()), X(w - s.GetMarginRight()),
                 Y(h - s.GetMarginBottom()));
    const int zaglavlje = Y(s.GetMarginTop() + s.GetHeaderHeight());
    dc.MoveTo(X(s.GetMarginLeft()), zaglavlje);
    dc.LineTo(X(w - s.GetMarginRight()), zaglavlje);
    dc.SelectObject(staraOlovka);
    dc.SelectObject(staraCetka);

    const CRect desna(X(w), Y(0) + 4, X(w) + 4, Y(h) + 4);
    const CRect donja(X(0) + 4, Y(h), X(w) + 4, Y(h) + 4);
    dc.FillSolidRect(&desna, RGB(0, 0, 0));
    dc.FillSolidRect(&donja, RGB(0, 0, 0));
}
