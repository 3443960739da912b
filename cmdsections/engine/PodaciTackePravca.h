// One bar place of a row: the index of the bar laid there in the row's bar list (-1 empty), the
// bar's centre, the place before it was moved (every move starts again from it), its point type
// (-1 unset, 0 to 3 as a primary point, 4 secondary) and its label group.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "geometryzvx/primitives/Tacka.h"

class CMDSECTIONS_API CPodaciTackePravca
{
public:
    int m_nSipka = -1;

    const CTacka& DajTacku() const { return m_tacka; }
    void PostaviTacku(const CTacka& tacka) { m_tacka = tacka; }
    const CTacka& DajPomerenuTacku() const { return m_pomerenaTacka; }
    void PostaviPomerenuTacku(const CTacka& tacka) { m_pomerenaTacka = tacka; }
    int DajTipTacke() const { return m_nTip; }
    void PostaviTipTacke(int tip) { m_nTip = tip; }
    int DajIndeksSkupine() const { return m_nSkupina; }
    void PostaviIndeksSkupine(int skupina) { m_nSkupina = skupina; }

private:
    CTacka m_tacka;
    CTacka m_pomerenaTacka;
    int m_nTip = -1;
    int m_nSkupina = 0;
};
