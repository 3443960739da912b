// Small drawing steps shared by the page drawings of report tables: points moved on paper,
// bands of lines, a cell text between two points and the table line pen.
#pragma once

#include "report/KontekstMera.h"
#include "report/tables/CrtezTabele.h"
#include "settings/DrawPrimitives.h"
#include "settings/ReportSettings.h"

namespace crtanjestrane
{
inline CTacka2d Nize(const CTacka2d& t, double d)
{
    return CTacka2d(t.GetX(), t.GetY() - d);
}

inline CTacka2d Pomereno(const CTacka2d& t, double dx, double dy)
{
    return CTacka2d(t.GetX() + dx, t.GetY() + dy);
}

// A band from the top line's two points down by h, with the chosen lines.
inline void Pojas(CGfxContext& gc, const CTacka2d& a, const CTacka2d& b, double h, bool gore, bool strane,
                  bool dole)
{
    if (gore) kontekst::Linija(gc, a, b);
    if (strane)
    {
        kontekst::Linija(gc, a, Nize(a, h));
        kontekst::Linija(gc, b, Nize(b, h));
    }
    if (dole) kontekst::Linija(gc, Nize(a, h), Nize(b, h));
}

inline void TekstIzmedju(CGfxContext& gc, const CString& tekst, const CTacka2d& a, const CTacka2d& b,
                         int poravnanje)
{
    DrawCellText(gc, tekst, GetCellTextAnchor(a, b, poravnanje), poravnanje);
}

// The table line pen of the settings, selected; returned for selecting it again.
inline pgLinija IzaberiOlovkuTabele(CGfxContext& gc, const CReportBojeIFontovi& bf)
{
    pgLinija olovka;
    olovka.m_nTip = 0;
    olovka.m_bDebljinaUPikselima = 0;
    olovka.m_dDebljina = bf.m_dDebljinaLinijaTabele;
    olovka.m_crBoja = bf.m_bojaLinijaTabele;
    kontekst::IzaberiOlovku(gc, olovka);
    return olovka;
}
} // namespace crtanjestrane
