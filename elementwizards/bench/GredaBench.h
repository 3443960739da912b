// The beam of the benchmarks: spans of 6 m between supports 0.3 m wide, cantilevers of 2 m, 5
// secondary beams per part.
#pragma once

#include "elementwizards/beam/WizardKontGreda.h"

// Gives one span or cantilever its length, steels, bar sizes and secondary beams. The beams are
// appended, so a second call on the same part would leave ten.
inline void PostaviDeoZaBench(CDeoGrede& d, double duzina, double pocetak)
{
    d.m_dDuzina = duzina;
    d.m_strCelikGornja = d.m_strCelikDonja = d.m_strCelikUzengije = L"B500B";
    d.m_strOblArmGornja = d.m_strOblArmDonja = L"12";
    d.m_strOblArmUzengije = L"8";
    d.m_bProguscenje = 1;
    for (int k = 0; k < 5; ++k)
    {
        CSekundarnaGreda g;
        g.m_dSirina = 0.2;
        // Five beams split the length into six equal gaps, shifted by pocetak: 6 m from 0.15 gives
        // 1.15, 2.15 and so on to 5.15.
        g.m_dPolozaj = pocetak + duzina * (k + 1) / 6;
        d.m_arrSekundarneGrede.Add(g);
    }
}

inline CWizardKontGreda GredaZaBench(int polja)
{
    CWizardKontGreda g;
    g.m_dZastitniSloj = 0.03;
    g.m_strBetonZaSidrenje = L"C25/30";
    // The count comes first, as the loop then fills spans 0 to polja - 1 in place by reference.
    g.SetBrojPolja(polja);
    for (int j = 0; j < polja; ++j)
    {
        CPoljeGrede& p = g.DajPolje(j);
        PostaviDeoZaBench(p, 6, 0.15);
        p.m_strCelikLevo = p.m_strCelikDesno = L"B500B";
        p.m_strOblArmLevo = p.m_strOblArmDesno = L"12";
    }
    g.m_bLevaKonzola = g.m_bDesnaKonzola = 1;
    PostaviDeoZaBench(g.m_LevaKonzola, 2, 0);
    PostaviDeoZaBench(g.m_DesnaKonzola, 2, 0.15);
    return g;
}
