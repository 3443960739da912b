// The DWG and DXF records of the series line and of its segments.
#include "geometryzvx/series/LinijaSerije.h"
#include "host/Arx.h"
#include "hostcadsvc/ZapisPolja.h"

namespace
{
void PrijaviNepoznatuVerziju(int linija)
{
    acutPrintf(L"!%s@%d: %s\n", L"LinijaSerije", linija, L"Class Version Control Break");
}
} // namespace

// The segment: from version 5 the slope of the text line and how its link line is drawn, from
// version 4 the pieces shown in a row, from version 2 the parameter of its point, then the
// values every version holds. The 2005 layout is version 2.
template <class O, class Op> bool CSegmentLinijeSerije::Polja(O& o, Op& op, int verzija)
{
    const int zastavice = (int)o.m_nZastavice;
    return (verzija < 5 || (op(o.m_dNagibLinijeTeksta) && op(o.m_eNacinCrtanjaLinijeKote))) &&
           (verzija < 4 ||
            CZapisPolja::Niz(op, o.m_nizIndeksaZaRedakPrikaz, [&](auto& i) { return op(i); })) &&
           (verzija < 2 || op(o.m_dParamTackeNaSeg)) && op(o.m_dPocParam) && op(o.m_nBrojKomada) &&
           op(o.m_dRazmak) && op(zastavice) && op(o.m_dParamMK) && op(o.m_dOdstojanjeMK);
}

// Counts and indices that no segment can have are refused; older versions get the defaults of
// what they do not hold.
template <class Op> bool CSegmentLinijeSerije::Citaj(CSegmentLinijeSerije& p, Op& citac, int verzija)
{
    p.m_dNagibLinijeTeksta = 0.0;
    p.m_eNacinCrtanjaLinijeKote = eVeznaLinijaPodrazumevana;
    if (verzija >= 5 && (!citac(p.m_dNagibLinijeTeksta) || !citac(p.m_eNacinCrtanjaLinijeKote))) return false;
    if (verzija >= 4)
    {
        int k = 0;
        if (!citac(k) || !citac.Uslov(k >= 0 && k <= kMaxBrojKomada, Acad::eInvalidInput)) return false;
        p.m_nizIndeksaZaRedakPrikaz.RemoveAll();
        for (int i = 0; i < k; ++i)
        {
            int indeks = 0;
            if (!citac(indeks)) return false;
            p.m_nizIndeksaZaRedakPrikaz.Add(indeks);
        }
    }
    int zastavice = 0;
    if ((verzija >= 2 && !citac(p.m_dParamTackeNaSeg)) || !citac(p.m_dPocParam) || !citac(p.m_nBrojKomada) ||
        !citac(p.m_dRazmak) || !citac(zastavice) || !citac(p.m_dParamMK) || !citac(p.m_dOdstojanjeMK))
        return false;
    p.m_nZastavice = (uint32_t)zastavice;

    if (!citac.Uslov(p.m_nBrojKomada >= 2 && p.m_nBrojKomada <= kMaxBrojKomada, Acad::eInvalidInput))
        return false;
    if (verzija >= 4)
    {
        CArray<int> const& niz = p.m_nizIndeksaZaRedakPrikaz;
        if (!citac.Uslov(niz.GetSize() <= p.m_nBrojKomada, Acad::eInvalidInput)) return false;
        for (int i = 0; i < niz.GetSize(); ++i)
            if (!citac.Uslov(niz[i] >= 0 && niz[i] < p.m_nBrojKomada, Acad::eInvalidInput)) return false;
    }
    if (verzija <= 2) p.PostaviOdrzavajBrojKomada(0);
    if (verzija <= 3) p.PodrazumevaneVrednostiIndeksovZaRedakPrikaz(0);
    return true;
}

void CSegmentLinijeSerije::NepoznataVerzija(int)
{
    PrijaviNepoznatuVerziju(__LINE__);
}

// The line: from version 2 the parameters of the bar section at its ends, then the kind, the
// polyline, the segments and the values every version holds. The 2005 layout is version 1.
template <class O, class Op> bool CLinijaSerije::Polja(O& o, Op& op, int verzija)
{
    return (verzija < 2 || (op(o.m_dParamPresekaSipkePoc) && op(o.m_dParamPresekaSipkeKraj))) &&
           op(o.m_eTipGeomLinije) && op(o.m_Poli3d) &&
           CZapisPolja::Niz(op, o.m_nizSegmenata, [&](auto& segment) { return op(segment); }) &&
           op(o.m_bRadijalno) && op(o.m_dVisina) && op(o.m_Normala) && op(o.m_dUgao) &&
           op(o.m_dParamPresekaLS) && op(o.m_dParamPresekaSipkeSred) && op(o.m_nIndexFiksneTacke) &&
           op(o.m_dParamKL1) && op(o.m_dParamKL2) && op(o.m_bUodnosuNaLS) && op(o.m_dNagib);
}

// A kind, a segment count or segment starts that no line has are refused.
template <class Op> bool CLinijaSerije::Citaj(CLinijaSerije& p, Op& citac, int verzija)
{
    p.m_dParamPresekaSipkePoc = -1.0;
    p.m_dParamPresekaSipkeKraj = -1.0;
    if (verzija >= 2 && (!citac(p.m_dParamPresekaSipkePoc) || !citac(p.m_dParamPresekaSipkeKraj)))
        return false;
    if (!citac(UOpsegu(p.m_eTipGeomLinije, eDuz, eKrug)) || !citac(p.m_Poli3d)) return false;
    int n = 0;
    if (!citac(n) || !citac.Uslov(n >= 1 && n <= kMaxBrojSegmenata, Acad::eInvalidInput)) return false;
    p.m_nizSegmenata.SetSize(n);
    for (int i = 0; i < n; ++i)
        if (!citac(p.m_nizSegmenata[i])) return false;
    if (!citac(p.m_bRadijalno) || !citac(p.m_dVisina) || !citac(p.m_Normala) || !citac(p.m_dUgao) ||
        !citac(p.m_dParamPresekaLS) || !citac(p.m_dParamPresekaSipkeSred) || !citac(p.m_nIndexFiksneTacke) ||
        !citac(p.m_dParamKL1) || !citac(p.m_dParamKL2) || !citac(p.m_bUodnosuNaLS) || !citac(p.m_dNagib))
        return false;

    // The segments start within the line, in order.
    double prethodni = 0.0;
    for (int i = 0; i < n; ++i)
    {
        const double pocetak = p.m_nizSegmenata[i].GetPocParam();
        if (!citac.Uslov(pocetak >= prethodni && pocetak <= 1.0, Acad::eInvalidInput)) return false;
        prethodni = pocetak;
    }
    return true;
}

void CLinijaSerije::NepoznataVerzija(int)
{
    PrijaviNepoznatuVerziju(__LINE__);
}

Acad::ErrorStatus CSegmentLinijeSerije::WriteToDWG(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG(*this, filer);
}

Acad::ErrorStatus CSegmentLinijeSerije::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG2005(*this, filer);
}

Acad::ErrorStatus CSegmentLinijeSerije::ReadFromDWG(AcDbDwgFiler* filer)
{
    return ZapisVrednosti::ReadFromDWG(*this, filer);
}

Acad::ErrorStatus CSegmentLinijeSerije::WriteToDXF(AcDbDxfFiler* filer) const
{
    return ZapisVrednosti::WriteToDXF(*this, filer);
}

Acad::ErrorStatus CSegmentLinijeSerije::ReadFromDXF(AcDbDxfFiler* filer)
{
    return ZapisVrednosti::ReadFromDXF(*this, filer);
}

Acad::ErrorStatus CLinijaSerije::WriteToDWG(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG(*this, filer);
}

Acad::ErrorStatus CLinijaSerije::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG2005(*this, filer);
}

Acad::ErrorStatus CLinijaSerije::ReadFromDWG(AcDbDwgFiler* filer)
{
    return ZapisVrednosti::ReadFromDWG(*this, filer);
}

Acad::ErrorStatus CLinijaSerije::WriteToDXF(AcDbDxfFiler* filer) const
{
    return ZapisVrednosti::WriteToDXF(*this, filer);
}

Acad::ErrorStatus CLinijaSerije::ReadFromDXF(AcDbDxfFiler* filer)
{
    return ZapisVrednosti::ReadFromDXF(*this, filer);
}
