// The pen of a line in the module's previews: solid, its width in pixels, an RGB colour.
#pragma once

#include "settings/DrawPrimitives.h"

inline pgLinija OlovkaPregleda(double debljina, unsigned long boja)
{
    pgLinija o;
    o.m_nTip = 0;
    o.m_dDebljina = debljina;
    o.m_bDebljinaUPikselima = 1;
    o.m_crBoja = (COLORREF)boja;
    return o;
}
