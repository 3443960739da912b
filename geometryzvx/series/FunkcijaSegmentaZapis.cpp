// The binary and drawing records of the segment value function.
#include "geometryzvx/series/FunkcijaSegmenta.h"
#include "host/Arx.h"
#include "hostcadsvc/ZapisPolja.h"

namespace
{
const double kNajvecaVrednost = 99999.0;

bool UOpsegu(double v)
{
    return v > 0.0 && v <= kNajvecaVrednost;
}

// Values that some function has: the ends and the length in range, a known kind.
bool Ispravna(CFunkcijaSegmenta const& f)
{
    return (f.GetTip() == CFunkcijaSegmenta::eVrednosti || f.GetTip() == CFunkcijaSegmenta::eProcenatL) &&
           UOpsegu(f.GetDsp()) && UOpsegu(f.GetDsk()) && UOpsegu(f.GetL());
}
} // namespace

// The kind (not in version 1), the five reals and the constant flag.
template <class O, class Op> bool CFunkcijaSegmenta::Polja(O& o, Op& op, int verzija)
{
    return (verzija < 2 || op(o.m_nTip)) && op(o.m_dDsp) && op(o.m_dDsk) && op(o.m_dFna) && op(o.m_dFnb) &&
           op(o.m_dL) && op(o.m_bKonstantna);
}

// Version 1 holds functions of values; values that no function has are refused.
template <class Op> bool CFunkcijaSegmenta::Citaj(CFunkcijaSegmenta& o, Op& citac, int verzija)
{
    o.m_nTip = eVrednosti;
    return Polja(o, citac, verzija) && citac.Uslov(Ispravna(o), Acad::eInvalidInput);
}

void CFunkcijaSegmenta::NepoznataVerzija(int)
{
    acutPrintf(L"!%s@%d: %s\n", L"FunkcijaSegmenta", __LINE__, L"Class Version Control Break");
}

int CFunkcijaSegmenta::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

int CFunkcijaSegmenta::ToFiler2005(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CFunkcijaSegmenta::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer);
}

Acad::ErrorStatus CFunkcijaSegmenta::WriteToDWG(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG(*this, filer);
}

Acad::ErrorStatus CFunkcijaSegmenta::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG2005(*this, filer);
}

Acad::ErrorStatus CFunkcijaSegmenta::ReadFromDWG(AcDbDwgFiler* filer)
{
    return ZapisVrednosti::ReadFromDWG(*this, filer);
}

Acad::ErrorStatus CFunkcijaSegmenta::WriteToDXF(AcDbDxfFiler* filer) const
{
    return ZapisVrednosti::WriteToDXF(*this, filer);
}

Acad::ErrorStatus CFunkcijaSegmenta::ReadFromDXF(AcDbDxfFiler* filer)
{
    return ZapisVrednosti::ReadFromDXF(*this, filer);
}
