#include "entitystore/OblastZaPravljenjeBamTecProstiraka.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "settings/EntityDrawSettings.h"
#include "host/AcGiWorldDraw.h"

ACRX_DXF_DEFINE_MEMBERS(COblastZaPravljenjeBamTecProstiraka, AInstanca, 0, L"S6OBLASTZABAMTEC", L"Stavrix7")

Acad::ErrorStatus COblastZaPravljenjeBamTecProstiraka::transformBy(const AcGeMatrix3d& xform)
{
    m_oblast.Transformisi(CTransform(xform));
    return Acad::eOk;
}

Adesk::Boolean COblastZaPravljenjeBamTecProstiraka::Nacrtaj(AcGiWorldDraw* wd)
{
    int boja = GetSopstvenaBoja() >= 0 ? GetSopstvenaBoja() : gEntDrawSett.getR().m_BamTec.m_Boja.m_nBoja1;
    wd->subEntityTraits().setColor((Adesk::UInt16)boja);
    CPoliLinija3d kontura;
    m_oblast.GetKaoPoli3d(-1, kontura, CToler::gDefltTol);
    CGeometrijaSipke(kontura).worldDraw(wd, 1);
    return true;
}
