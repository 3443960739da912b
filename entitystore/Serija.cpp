#include "entitystore/Serija.h"
#include "settings/EntityDrawSettings.h"
#include "host/AcGiWorldDraw.h"

ACRX_DEFINE_MEMBERS(ASerija)
ACRX_DEFINE_MEMBERS(AKonstSerijaPresek)
ACRX_DEFINE_MEMBERS(APromSerija)
ACRX_DXF_DEFINE_MEMBERS(CKonstSerijaUosnovi, ASerija, 0, L"S4KONSTSERIJAOSNOVA", L"Stavrix7")
ACRX_DXF_DEFINE_MEMBERS(CKonstSerijaUpoduznomPreseku, AKonstSerijaPresek, 0, L"S4KONSTSERIJAPODUZNIPRESEK",
                        L"Stavrix7")
ACRX_DXF_DEFINE_MEMBERS(CKonstSerijaUpoprecnomPreseku, AKonstSerijaPresek, 0, L"S4KONSTSERIJAPOPRECNIPRESEK",
                        L"Stavrix7")
ACRX_DXF_DEFINE_MEMBERS(CPromSerijaUosnovi, APromSerija, 0, L"S4PROMSERIJAOSNOVA", L"Stavrix7")
ACRX_DXF_DEFINE_MEMBERS(CPromSerijaUpoduznomPreseku, APromSerija, 0, L"S4PROMSERIJAPODUZNIPRESEK",
                        L"Stavrix7")
ACRX_DXF_DEFINE_MEMBERS(CPromSerijaUpoprecnomPreseku, AKonstSerijaPresek, 0, L"S4PROMSERIJAPOPRECNIPRESEK",
                        L"Stavrix7")

bool ASerija::KlasaStilaKotiranja(EKlasaStilaKotiranja* klasa) const
{
    if (klasa) *klasa = KlasaStila();
    return true;
}

int ASerija::DajTipPokazivaca(int kraj) const
{
    return kraj == 1 || kraj == 2 ? m_nTipPokazivaca[kraj - 1] : tpBezSimbola;
}

void ASerija::PostaviTipPokazivaca(int kraj, int tip)
{
    if ((kraj == 1 || kraj == 2) && ASipka::IspravanPokazivac(tip)) m_nTipPokazivaca[kraj - 1] = tip;
}

void ASerija::SetBrojSipki(int broj)
{
    if (broj >= 0) m_nBrojSipki = broj;
}

Acad::ErrorStatus ASerija::transformBy(const AcGeMatrix3d& xform)
{
    m_linija.Transformisi(CTransform(xform));
    return Acad::eOk;
}

Adesk::Boolean ASerija::Nacrtaj(AcGiWorldDraw* wd)
{
    int boja = GetSopstvenaBoja() >= 0 ? GetSopstvenaBoja() : gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaSipke;
    wd->subEntityTraits().setColor((Adesk::UInt16)boja);
    m_linija.GetPoli3d().worldDraw(wd, 1);
    return true;
}

void CKonstSerijaUosnovi::PostaviParametar(int i, double p)
{
    if (IspravanParametar(p)) m_dParamPresekRep[i] = p;
}
