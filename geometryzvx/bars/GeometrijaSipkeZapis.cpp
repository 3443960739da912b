// The bar geometry in drawings: its DWG and DXF records.
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/Arx.h"
#include "hostcadsvc/ZapisPolja.h"

// The kind, then for a ring or a spiral (from version 3 for a spiral its summed lap) the two
// points, the radius and the lap, else the polyline; last the normal. The 2005 layout is
// version 2.
template <class O, class Op> bool CGeometrijaSipke::Polja(O& o, Op& op, int verzija)
{
    if (!op(o.m_tip)) return false;
    if (o.m_tip == tgsKrug || o.m_tip == tgsSpirala)
    {
        if (verzija >= 3 && o.m_tip == tgsSpirala && !op(o.m_dZbirPreklopaSpirale)) return false;
        if (!op(o.m_Tacka1) || !op(o.m_Tacka2) || !op(o.m_dPoluprecnik) || !op(o.m_dPreklop)) return false;
    }
    else if (!op(o.m_PoliLinija3d))
        return false;
    return op(o.m_Normala);
}

// An unknown kind, a ring without radius or a spiral that cannot be drawn is refused. A DWG
// read without the summed lap has none.
template <class Op> bool CGeometrijaSipke::Citaj(CGeometrijaSipke& g, Op& citac, int verzija)
{
    if constexpr (Op::kMedij == CZapisPolja::emDwg) g.m_dZbirPreklopaSpirale = 0.0;
    int tip = 0;
    if (!citac(UOpsegu(tip, tgsPoli, tgsSpirala))) return false;
    if (tip == tgsPoli)
    {
        CPoliLinija3d p;
        if (!citac(p)) return false;
        g.SetPoliLinija3d(p, CToler::gDefltTol);
        // The first version derives the normal of a polyline bar.
        return verzija == 1 || citac(g.m_Normala);
    }
    g.m_tip = (ETipGeometrijeSipke)tip;
    g.m_PoliLinija3d.BrisiSve();
    if (verzija >= 3 && tip == tgsSpirala && !citac(g.m_dZbirPreklopaSpirale)) return false;
    if (!citac(g.m_Tacka1) || !citac(g.m_Tacka2) || !citac(g.m_dPoluprecnik) || !citac(g.m_dPreklop) ||
        !citac(g.m_Normala))
        return false;
    return citac.Uslov(!(tip == tgsKrug && g.m_dPoluprecnik <= CToler::gDefltTol.GetTackaToler()) &&
                           g.IspravnaSpirala(),
                       Acad::eInvalidInput);
}

void CGeometrijaSipke::NepoznataVerzija(int)
{
    acutPrintf(L"!%s@%d: %s\n", L"GeometrijaSipke", __LINE__, L"Class Version Control Break");
}

Acad::ErrorStatus CGeometrijaSipke::WriteToDWG(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG(*this, filer);
}

Acad::ErrorStatus CGeometrijaSipke::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG2005(*this, filer);
}

Acad::ErrorStatus CGeometrijaSipke::ReadFromDWG(AcDbDwgFiler* filer)
{
    return ZapisVrednosti::ReadFromDWG(*this, filer);
}

Acad::ErrorStatus CGeometrijaSipke::WriteToDXF(AcDbDxfFiler* filer) const
{
    return ZapisVrednosti::WriteToDXF(*this, filer);
}

Acad::ErrorStatus CGeometrijaSipke::ReadFromDXF(AcDbDxfFiler* filer)
{
    return ZapisVrednosti::ReadFromDXF(*this, filer);
}
