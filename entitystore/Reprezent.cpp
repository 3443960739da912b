#include "entitystore/Reprezent.h"
#include "settings/EntityDrawSettings.h"

ACRX_DXF_DEFINE_MEMBERS(CReprezent, ASipka, 0, L"S4REPREZENT", L"Stavrix7")

int CReprezent::GetTipKuke(int kraj) const
{
    return kraj == 1 || kraj == 2 ? m_nTipKuke[kraj - 1] : etkSlobodan;
}

void CReprezent::SetPodatkeReprezenta(const CGeometrijaSipke& geometrija, int tipKuke1, int tipKuke2)
{
    m_geometrija = geometrija;
    m_nTipKuke[0] = APozicijaSipke::IspravanTipKuke(tipKuke1) ? tipKuke1 : etkSlobodan;
    m_nTipKuke[1] = APozicijaSipke::IspravanTipKuke(tipKuke2) ? tipKuke2 : etkSlobodan;
}

int CReprezent::BojaIzPodesavanja() const
{
    const epgBojaSipke& boje = gEntDrawSett.getR().m_Sipka.m_Boja;
    return JeUzengija() ? boje.m_nBojaReprezentaUzengije : boje.m_nBojaReprezentaSipke;
}
