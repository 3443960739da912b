// The DWG and DXF records of the series area.
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/OblastSerije.h"
#include "host/Arx.h"
#include "hostcadsvc/ZapisPolja.h"

// The contour and the placement through their own records, then the two parameters.
template <class O, class Op> bool COblastSerije::Polja(O& o, Op& op, int)
{
    return op(o.m_Poli2d) && op(o.m_Transform) && op(o.m_dParamKL1) && op(o.m_dParamKL2);
}

// Every side operation of the area counts on a closed outline of four sides.
template <class Op> bool COblastSerije::Citaj(COblastSerije& o, Op& citac, int verzija)
{
    return Polja(o, citac, verzija) &&
           citac.Uslov(o.m_Poli2d.BrojSegmenata() == 4 && o.m_Poli2d.Zatvoren(CToler::gDefltTol),
                       Acad::eInvalidInput);
}

void COblastSerije::NepoznataVerzija(int)
{
    acutPrintf(L"!%s@%d: %s\n", L"OblastSerije", __LINE__, L"Class Version Control Break");
}

Acad::ErrorStatus COblastSerije::WriteToDWG(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG(*this, filer);
}

// The contour and the placement write their 2005 layouts.
Acad::ErrorStatus COblastSerije::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG2005(*this, filer);
}

Acad::ErrorStatus COblastSerije::ReadFromDWG(AcDbDwgFiler* filer)
{
    return ZapisVrednosti::ReadFromDWG(*this, filer);
}

Acad::ErrorStatus COblastSerije::WriteToDXF(AcDbDxfFiler* filer) const
{
    return ZapisVrednosti::WriteToDXF(*this, filer);
}

Acad::ErrorStatus COblastSerije::ReadFromDXF(AcDbDxfFiler* filer)
{
    return ZapisVrednosti::ReadFromDXF(*this, filer);
}
