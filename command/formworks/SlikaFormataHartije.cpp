/*
 * Paints a scaled preview of a paper sheet: white sheet, dashed green folds, black margin lines
 * and a blue page outline. All of it is drawn into a memory bitmap and copied to the window in one
 * step, which avoids flicker. Later lines cover earlier ones where they meet.
 */
#include "command/formworks/SlikaFormataHartije.h"

#include "geometryzvx/primitives/Gabarit2d.h"
#include "gfx/CBitmap.h"
#include "gfx/CBrush.h"
#include "gfx/CPen.h"
#include "gfxcontext/MappingWorldDevice.h"
#include "ui/CPaintDC.h"
#include "ui/System.h"

namespace
{
void Linija(CDC& dc, const CMappingWorldDevice& mapa, double x0, double y0, double x1, double y1)
{
    dc.MoveTo(mapa.ToDevice(CTacka2d(x0, y0)));
    dc.LineTo(mapa.ToDevice(CTacka2d(x1, y1)));
}
} // namespace

void CSlikaFormataHartije::OnPaint()
{
    // Constructed ahead of the size check: it validates the update region, without which Windows
    // would keep sending paint messages.
    CPaintDC dc(this);
    const double sirina = m_Velicina.GetX(), visina = m_Velicina.GetY();
    if (!(sirina > 0) || !(visina > 0)) return;

    CRect klijent;
    GetClientRect(&klijent);
    CDC mem;
    mem.CreateCompatibleDC(&dc);
    CBitmap slika;
    slika.CreateCompatibleBitmap(&dc, klijent.Width(), klijent.Height());
    CBitmap* staraSlika = mem.SelectObject(&slika);
    mem.FillSolidRect(&klijent, ::GetSysColor(COLOR_BTNFACE));

    const bool strana = m_dSirinaStrane > 0 && m_dVisinaStrane > 0;
    CGabarit2d svet(CTacka2d(0, 0), CTacka2d(sirina, visina));
    // The world covers both sheet and page: a 420 x 297 sheet with a 500 x 200 page gives 500 x
    // 297.
    if (strana) svet.ProsiriZaTacku(CTacka2d(m_dSirinaStrane, m_dVisinaStrane));
    CMappingWorldDevice mapa;
    mapa.Initialize(svet, klijent, 0, CPoint(0, 0));

    CPen bela(PS_SOLID, 1, RGB(255, 255, 255));
    CBrush belaCetka(RGB(255, 255, 255));
    CPen* staraOlovka = mem.SelectObject(&bela);
    CBrush* staraCetka = mem.SelectObject(&belaCetka);
    const CPoint dole = mapa.ToDevice(CTacka2d(0, 0)), gore = mapa.ToDevice(CTacka2d(sirina, visina));
    // Device y grows downwards, so the upper edge comes from gore.
    mem.Rectangle(dole.x, gore.y, gore.x, dole.y);
    mem.SelectObject(staraCetka);

    if (strana)
    {
        CPen zelena(PS_DASH, 1, RGB(0, 255, 0));
        mem.SelectObject(&zelena);
        for (int i = 0; i < m_PregibiX.GetSize(); ++i)
            Linija(mem, mapa, m_PregibiX[i], 0, m_PregibiX[i], visina);
        for (int i = 0; i < m_PregibiY.GetSize(); ++i)
            Linija(mem, mapa, 0, m_PregibiY[i], sirina, m_PregibiY[i]);
        // zelena is destroyed at the end of this block, so another pen is selected first.
        mem.SelectObject(&bela);
    }

    CPen crna(PS_SOLID, 1, RGB(0, 0, 0));
    mem.SelectObject(&crna);
    // Margins are measured inwards: a width of 210 with a right margin of 10 puts the line at 200.
    // A zero margin draws no line of its own but still bounds the others.
    const double levo = m_dMarginaLevo, desno = sirina - m_dMarginaDesno;
    const double donja = m_dMarginaDole, gornja = visina - m_dMarginaGore;
    if (m_dMarginaLevo > 0) Linija(mem, mapa, levo, donja, levo, gornja);
    if (m_dMarginaDesno > 0) Linija(mem, mapa, desno, donja, desno, gornja);
    if (m_dMarginaDole > 0) Linija(mem, mapa, levo, donja, desno, donja);
    if (m_dMarginaGore > 0) Linija(mem, mapa, desno, gornja, levo, gornja);

    if (strana)
    {
        CPen plava(PS_SOLID, 1, RGB(0, 0, 255));
        mem.SelectObject(&plava);
        Linija(mem, mapa, 0, 0, m_dSirinaStrane, 0);
        Linija(mem, mapa, m_dSirinaStrane, 0, m_dSirinaStrane, m_dVisinaStrane);
        Linija(mem, mapa, m_dSirinaStrane, m_dVisinaStrane, 0, m_dVisinaStrane);
        Linija(mem, mapa, 0, m_dVisinaStrane, 0, 0);
    }
    mem.SelectObject(staraOlovka);

    // The copy has to precede the next line, which takes the drawn bitmap out of mem.
    dc.BitBlt(0, 0, klijent.Width(), klijent.Height(), &mem, 0, 0, SRCCOPY);
    mem.SelectObject(staraSlika);
}
