#include "cmdmeshes/MrezaUPresekuEditData.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "settings/EntityDrawSettings.h"

CMrezaUPresekuEditData::CMrezaUPresekuEditData()
    : m_nBoja(gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaSimbolaUPreseku)
{
}

bool CMrezaUPresekuEditData::ImaOblast() const
{
    return m_oblast.GetPovrsina2d().GetKontura()->BrojSegmenata() > 0;
}
