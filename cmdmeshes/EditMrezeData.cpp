/*
 * Copies what the preview tiles and draws out of a mesh entity into the record's own members; B, L
 * and the colour are the caller's to give.
 */
#include "cmdmeshes/EditMrezeData.h"

CEditMrezeData::CEditMrezeData(CMreza const& mreza, double B, double L)
    : m_nDijagonala(mreza.GetDijagonala()), m_refTabla(mreza.GetRefTablaR()), m_dB(B), m_dL(L),
      m_bAuto(mreza.IsAuto()), m_bCikCak(mreza.IsCikCak()), m_poplocavanje(mreza.GetPoplocavanje()),
      m_pocetnaOblast(mreza.GetOblast().GetPovrsinaPO()), m_oblast(mreza.GetOblast().GetPovrsinaPO()),
      m_nStanjePoplocanosti(mreza.GetStanjePoplocanosti()), m_tabli(mreza.GetArrTabli()),
      m_strStilKotiranja(mreza.GetStilKotiranja())
{
}
