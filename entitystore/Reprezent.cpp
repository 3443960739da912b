#include "entitystore/Reprezent.h"
#include "entitystore/Serija.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "settings/EntityDrawSettings.h"
#include "host/AcGiWorldDraw.h"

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

Acad::ErrorStatus CReprezent::transformBy(const AcGeMatrix3d& xform)
{
    m_geometrija.Transformisi(CTransform(xform));
    double skala = 1;
    if (ASerija::GetTransformSkal(xform, skala)) SetScaleFactor(GetScaleFactor() * skala);
    return Acad::eOk;
}

// Bent at 1 / f and scaled back by f: the radii and hook lengths of the position's item grow with
// the scale factor.
Adesk::Boolean CReprezent::Nacrtaj(AcGiWorldDraw* wd)
{
    CGeometrijaSipke geometrija = m_geometrija;
    const double f = GetScaleFactor();
    if (const APozicijaSipke* pozicija = Pozicija(); pozicija && f > 0)
    {
        CGeometrijaSipke umanjena = m_geometrija;
        umanjena.Transformisi(CTransform(AcGeMatrix3d::scaling(1 / f)));
        CPoliLinija3d savijena;
        pozicija->DajSavijenuPolilinijuSaKukama(umanjena, savijena, GetPrikazZaobljen() != 0, m_nTipKuke[0],
                                                m_nTipKuke[1]);
        if (savijena.BrojSegmenata() > 0)
        {
            savijena.Transformisi(CTransform(AcGeMatrix3d::scaling(f)));
            geometrija = CGeometrijaSipke(savijena);
        }
    }
    geometrija.Transformisi(GetTransform());
    const int boja = GetSopstvenaBoja() >= 0 ? GetSopstvenaBoja() : BojaIzPodesavanja();
    wd->subEntityTraits().setColor((Adesk::UInt16)boja);
    geometrija.worldDraw(wd, 1);
    return true;
}
