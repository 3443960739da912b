#include "command/typical/EditWithCmndGCTipskaGeometrija.h"
#include "command/typical/GCMatrixNotifier.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/DialogDrawSettings.h"
#include "settings/EntityDrawSettings.h"
#include "gfx/CDC.h"
#include "gfx/CFont.h"
#include "ui/System.h"

#include <algorithm>
#include <cmath>

CEditWithCmndGCTipskaGeometrija::CEditWithCmndGCTipskaGeometrija()
    : m_bojaLinije((COLORREF)gEntDrawSett.getR().m_Dijalog.m_NormalnaLinija)
{
}

CEditWithCmndGCTipskaGeometrija::~CEditWithCmndGCTipskaGeometrija() = default;

CGfxContext::Type CEditWithCmndGCTipskaGeometrija::TipGrafickogKonteksta() const
{
    return CGfxContext::OffScreen;
}

void CEditWithCmndGCTipskaGeometrija::BojeAktivne(COLORREF pozadina, COLORREF& pomerena, COLORREF& kursor)
{
    const int r = GetRValue(pozadina), g = GetGValue(pozadina), b = GetBValue(pozadina);
    const int d = (int)((r + g + b) / 3.0 + 0.49) < 128 ? 70 : -70;
    auto kanal = [d](int c) { return (BYTE)std::clamp(c + d, 0, 255); };
    pomerena = RGB(kanal(r), kanal(g), kanal(b));
    kursor = (int)((r + g + b) * 0.5 + 0.49) > 128 ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

void CEditWithCmndGCTipskaGeometrija::PreDraw()
{
    CCmndGfxContext* gc = GetGC();
    gc->SetZoomAllMargin(1.15);
    COLORREF pomerena = 0, kursor = 0;
    BojeAktivne(CDialogDrawSettings::Instance().Get_Pozadina(), pomerena, kursor);
    SetCurrentViewColors();
    if (m_poliLinije.GetSize() == 0)
    {
        gc->SetBackgroundColor(::GetSysColor(COLOR_BTNSHADOW));
        gc->SetCursorColor(kursor);
        m_strNaziv.Empty();
    }
    else if (m_bAktivna)
    {
        gc->SetBackgroundColor(pomerena);
        gc->SetCursorColor(kursor);
    }
}

double CEditWithCmndGCTipskaGeometrija::JedinicaKuka() const
{
    if (m_poliLinije.GetSize() == 0) return 1;
    const CGabarit2d g = m_poliLinije[0].GetGabarit();
    if (g.IsEmpty(CToler::gDefltTol)) return 1;
    return std::max(std::fabs(g.GetDeltaX()), std::fabs(g.GetDeltaY())) / (m_bUzengija ? 70 : 100);
}

void CEditWithCmndGCTipskaGeometrija::PostaviCrtez(CCrtezSipke& crtez) const
{
    crtez.m_dRazmera = 0.01;
    crtez.m_dFaktorSimbola = 100;
    crtez.m_olovka = pgLinija();
    crtez.m_olovka.m_crBoja = m_bojaLinije;
    if (!m_bUzengija) return;
    const double x = JedinicaKuka();
    crtez.m_eZavrsetakPocetka = 1;
    crtez.m_eZavrsetakKraja = 1;
    crtez.m_dUgaoKuke = 2.35619449;
    crtez.m_dDuzinaKuke = 0.08 * x;
    crtez.m_dPoluprecnikSipke = 0.01;
    crtez.m_dPoluprecnikSavijanja = 0.02 * x;
}

void CEditWithCmndGCTipskaGeometrija::Draw()
{
    CCmndGfxContext* gc = GetGC();
    pgLinija olovka;
    olovka.m_crBoja = m_bojaLinije;
    gc->SelectPen(olovka);
    for (int i = 0; i < m_poliLinije.GetSize(); ++i)
    {
        CGeometrijaSipke geometrija;
        geometrija.SetPoliLinija3d(CPoliLinija3d(m_poliLinije[i], CToler::gDefltTol), CToler::gDefltTol);
        CCrtezSipke crtez;
        crtez.m_pGeometrija = &geometrija;
        PostaviCrtez(crtez);
        crtez.Crtaj(gc);
    }
}

void CEditWithCmndGCTipskaGeometrija::DrawEx()
{
    if (m_strNaziv.IsEmpty()) return;
    if (m_strFont.IsEmpty()) m_strFont = L"MS Shell Dlg";
    CCmndGfxContext* gc = GetGC();
    CDC* dc = gc->GetSafeDisplayDC();
    if (!dc) return;
    CFont font;
    font.CreatePointFont(m_nVelicinaFonta, m_strFont, dc);
    CFont* stari = dc->SelectObject(&font);
    dc->SetTextColor((COLORREF)gEntDrawSett.getR().m_Dijalog.m_NormalanTekst);
    dc->SetBkMode(TRANSPARENT);
    CRect klijent;
    GetClientRect(&klijent);
    const int mesto = klijent.Width() - 9;
    if (dc->GetTextExtent(m_strNaziv).cx > mesto)
    {
        // The longest beginning that fits with "...", found by halving.
        auto staje = [&](int n) { return dc->GetTextExtent(m_strNaziv.Left(n) + L"...").cx <= mesto; };
        int dole = 0, gore = m_strNaziv.GetLength() - 3;
        while (dole < gore)
        {
            const int n = dole + (gore - dole + 1) / 2;
            if (staje(n))
                dole = n;
            else
                gore = n - 1;
        }
        m_strNaziv = dole >= 1 ? m_strNaziv.Left(dole) + L"..." : CString();
    }
    dc->TextOut(5, 5, m_strNaziv);
    dc->SelectObject(stari);
    gc->ReleaseSafeDisplayDC(dc);
}

void CEditWithCmndGCTipskaGeometrija::LeftMouseButton(CTacka2d const&)
{
    if (m_pNotifier) m_pNotifier->GCNotify_OnLeftMouseButton(m_nIndex);
}

void CEditWithCmndGCTipskaGeometrija::KeyPressed(unsigned long long key)
{
    // Page Up, Page Down, End, Home, the arrows, Insert and Delete.
    const bool navigacija = (key >= 0x21 && key <= 0x28) || key == 0x2D || key == 0x2E;
    if (navigacija && m_pNotifier) m_pNotifier->GCNotify_OnKeyPressed(m_nIndex, key);
}

void CEditWithCmndGCTipskaGeometrija::OnSetFocus(CWnd* oldWnd)
{
    CEditWithCmndGCAndContextMenu::OnSetFocus(oldWnd);
    if (!m_bAktivna && m_pNotifier) m_pNotifier->GCNotify_OnSetFocus(m_nIndex);
}

void CEditWithCmndGCTipskaGeometrija::OnKillFocus(CWnd* newWnd)
{
    CEditWithCmndGCAndContextMenu::OnKillFocus(newWnd);
    RequestRedraw();
}

void CEditWithCmndGCTipskaGeometrija::OnLButtonDblClk(UINT flags, CPoint point)
{
    CEditWithCmndGCAndContextMenu::OnLButtonDblClk(flags, point);
    if (m_pNotifier) m_pNotifier->GCNotify_OnLButtonDblClk(m_nIndex);
}
