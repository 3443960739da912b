// The values the constructive reinforcement dialog remembers from one use to the next, set back
// to their start for a test and put back as they were after it, so that tests do not depend on
// their order.
#pragma once

#include "cmdbarseries/MontaznaArmaturaDlg.h"
#include "geometryzvx/series/LinijaSerije.h"

class CZapamcenoMontazneArmature
{
public:
    // razmakSerije: the last spacing of any series during the test.
    explicit CZapamcenoMontazneArmature(double razmakSerije)
    {
        using Dlg = CMontaznaArmaturaDlg;
        Dlg::gm_dSirina = Dlg::gm_dRazmak = -1.0;
        Dlg::gm_nBrojKomada = -1;
        Dlg::gm_dRastur = 1.0;
        CLinijaSerije::gm_dPoslednjiZadatRazmak = razmakSerije;
    }
    ~CZapamcenoMontazneArmature()
    {
        using Dlg = CMontaznaArmaturaDlg;
        Dlg::gm_dSirina = m_sirina;
        Dlg::gm_dRazmak = m_razmak;
        Dlg::gm_dRastur = m_rastur;
        Dlg::gm_nBrojKomada = m_brojKomada;
        CLinijaSerije::gm_dPoslednjiZadatRazmak = m_razmakSerije;
    }
    CZapamcenoMontazneArmature(CZapamcenoMontazneArmature const&) = delete;
    CZapamcenoMontazneArmature& operator=(CZapamcenoMontazneArmature const&) = delete;

private:
    double m_sirina = CMontaznaArmaturaDlg::gm_dSirina;
    double m_razmak = CMontaznaArmaturaDlg::gm_dRazmak;
    double m_rastur = CMontaznaArmaturaDlg::gm_dRastur;
    int m_brojKomada = CMontaznaArmaturaDlg::gm_nBrojKomada;
    double m_razmakSerije = CLinijaSerije::gm_dPoslednjiZadatRazmak;
};
