#include "entitystore/PodaciZaDCCrtanjeBamTecOblasti.h"
#include "settings/EntityDrawSettings.h"

#include <algorithm>

CPodaciZaDCCrtanjeBamTecOblasti::CPodaciZaDCCrtanjeBamTecOblasti()
{
    const CEntPrDataSet_BamTec& bt = gEntDrawSett.getR().m_BamTec;
    const int boje[5] = {bt.m_Boja.m_nBoja1, bt.m_Boja.m_nBoja2, bt.m_Boja.m_nBoja3, bt.m_Boja.m_nBoja4,
                         bt.m_Boja.m_nBoja5};
    std::copy(boje, boje + 5, m_nBoja);
    m_simbol = bt.m_Simbol;
    m_nBojaSimbola = bt.m_VelicinaSimbola.m_nBoja;
    m_dVelicinaSimbola1 = bt.m_VelicinaSimbola.m_dVelicina1;
    m_dVelicinaSimbola2 = bt.m_VelicinaSimbola.m_dVelicina2;
}
