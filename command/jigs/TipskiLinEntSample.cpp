#include "command/jigs/TipskiLinEntSample.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "settings/EntityDrawSettings.h"
#include "host/AcGiWorldDraw.h"

void CTipskiLinEntSample::Isprazni()
{
    m_geometrije.RemoveAll();
    m_bNevazeci = 0;
    m_bImaVodilju = 0;
    m_vodilja = CDuz();
}

int CTipskiLinEntSample::Boja() const
{
    if (m_bNevazeci) return 1;
    if (g_parametriIzgledaSipke.GetBoja() >= 0) return g_parametriIzgledaSipke.GetBoja();
    if (m_nVrstaBoje == evbMrezaUPreseku) return gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaSimbolaUPreseku;
    const auto& boje = gEntDrawSett.getR().m_Sipka.m_Boja;
    return m_nVrstaBoje == evbUzengija ? boje.m_nBojaUzengije : boje.m_nBojaSipke;
}

Adesk::Boolean CTipskiLinEntSample::subWorldDraw(AcGiWorldDraw* wd)
{
    int rezultat = 1;
    wd->subEntityTraits().setColor(static_cast<Adesk::UInt16>(Boja()));
    for (int i = 0; i < m_geometrije.GetSize(); ++i)
        rezultat = m_geometrije[i].m_geometrija.worldDraw(wd, 0);
    if (m_bImaVodilju)
    {
        wd->subEntityTraits().setColor(2);
        AcGePoint3d tacke[2] = {m_vodilja.GetTeme1().GetAcGePoint(), m_vodilja.GetTeme2().GetAcGePoint()};
        wd->geometry().polyline(2, tacke);
    }
    return rezultat != 0;
}
