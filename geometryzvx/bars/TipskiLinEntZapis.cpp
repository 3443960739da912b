// Standard bar shapes: filer records and the texts of projections and segments.
#include "coresvc/Translator.h"
#include "geometryzvx/bars/TipskiLinEnt.h"
#include "hostcadsvc/ZapisPolja.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
// The source name under which unknown versions are reported.
const char* const kIzvor = "TipskiLinEnt";

// An array of numbers or of values that store themselves: the count and the elements.
template <class Op, class N> bool Niz(Op& op, N& niz)
{
    return CZapisPolja::Niz(op, niz, [&](auto& e) { return op(e); });
}

bool IndeksiUOpsegu(CArray<int> const& niz, int n)
{
    return std::all_of(niz.begin(), niz.end(), [n](int k) { return k >= 0 && k < n; });
}

bool MarkerUOpsegu(int marker, int n)
{
    return marker >= -1 && marker <= 2 * n + 1;
}

// "%lg" of v followed by the text.
CString Broj(double v, wchar_t const* iza = L"")
{
    CString s;
    s.Format(L"%lg%s", v, iza);
    return s;
}

// Whole degrees, halves away from zero.
int Stepeni(double radijani)
{
    return (int)std::lround(radijani * 180 / M_PI);
}
} // namespace

template <class O, class Op> bool CVrednostProjekcije::Polja(O& o, Op& op, int)
{
    return op(UOpsegu(o.m_eTip, tvpPromenljiva, tvpProcL)) && op(o.m_nSlovo) && op(o.m_dKoef) &&
           op(o.m_dVrednost);
}

int CVrednostProjekcije::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

int CVrednostProjekcije::ToFiler2005(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CVrednostProjekcije::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer, kIzvor, __LINE__);
}

CString CVrednostProjekcije::GetStringZaIspis() const
{
    if (m_eTip == tvpPromenljiva)
    {
        const CString slovo = CTipskiLinEnt::GetSlovoOdIndexa(m_nSlovo);
        return m_dKoef == 1 ? slovo : Broj(m_dKoef, slovo);
    }
    return GetStringZaEdit();
}

CString CVrednostProjekcije::GetStringZaEdit() const
{
    if (m_eTip == tvpKonstanta) return Broj(m_dVrednost);
    if (m_eTip == tvpProcL) return m_dVrednost == 1 ? CTipskiLinEnt::GetSlovo_L() : Broj(m_dVrednost, L"L");
    return CString();
}

CString CVrednostProjekcije::GetStringZaLabelu() const
{
    return CString();
}

// From version 2 the kind and the arc datum, then the kind of direction, the segment, the
// indices of its projections and what was set on it. The 2005 layout is version 1.
template <class O, class Op> bool CSegmentTLE::Polja(O& o, Op& op, int verzija)
{
    return (verzija < 2 || (op(UOpsegu(o.m_nVrsta, 0, 3)) && op(o.m_dPodatakLuka))) &&
           op(UOpsegu(o.m_eTip, tstHorizontalan, tstKos)) && op(o.m_Duz) && Niz(op, o.m_NdxX) &&
           Niz(op, o.m_NdxY) && op(UOpsegu(o.m_ePodatak, spsNista, spsUgao)) && op(o.m_dPodatak);
}

template <class Op> bool CSegmentTLE::Citaj(CSegmentTLE& o, Op& citac, int verzija)
{
    o.m_nVrsta = 0;
    o.m_dPodatakLuka = 0;
    return Polja(o, citac, verzija);
}

int CSegmentTLE::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

int CSegmentTLE::ToFiler2005(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CSegmentTLE::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer, kIzvor, __LINE__);
}

CString CSegmentTLE::GetStringZaIspis() const
{
    CString s;
    if (m_ePodatak == spsUgao)
        s.Format(L"a=%d", Stepeni(m_dPodatak));
    else
        s = GetStringZaEdit();
    return s;
}

CString CSegmentTLE::GetStringZaEdit() const
{
    CString s;
    switch (m_ePodatak)
    {
    case spsDuzina:
        return Broj(m_dPodatak);
    case spsProcL:
        return Broj(m_dPodatak, L"L");
    case spsUgao:
        s.Format(L"%d", Stepeni(m_dPodatak));
        break;
    case spsNista:
        break;
    }
    return s;
}

namespace
{
// The used letters by key, so that equal shapes write equal records.
std::vector<std::pair<int, int>> Slova(CMap<int, int, int, int> const& mapa)
{
    std::vector<std::pair<int, int>> slova;
    int k = 0, v = 0;
    for (POSITION pos = mapa.GetStartPosition(); pos;)
    {
        mapa.GetNextAssoc(pos, k, v);
        slova.emplace_back(k, v);
    }
    std::sort(slova.begin(), slova.end());
    return slova;
}
} // namespace

// From version 4 whether it is special and its heights, from version 3 the stirrup flag, the
// name and the offsets, from version 2 the markers, then the arrays, the used letters and the
// axis of L. The 2005 layout is version 3.
template <class O, class Op> bool CTipskiLinEnt::Polja(O& o, Op& op, int verzija)
{
    if (verzija >= 4 && (!op(o.m_bSpecijalna) || !op(o.m_dPocZ) || !op(o.m_dKrajZ))) return false;
    if (verzija >= 3 &&
        (!op(o.m_bUzengija) || !op(o.m_strIme) || o.m_strIme.GetLength() > kNajduzeIme ||
         !op(o.m_dOfsetLevo) || !op(o.m_dOfsetDesno) || !op(o.m_dOfsetGore) || !op(o.m_dOfsetDole)))
        return false;
    if (verzija >= 2 &&
        (!op(o.m_nPocMarkerX) || !op(o.m_nPocMarkerY) || !op(o.m_nKrajMarkerX) || !op(o.m_nKrajMarkerY)))
        return false;
    if (!Niz(op, o.m_Pocetci) || !Niz(op, o.m_Segmenti) || !Niz(op, o.m_ProjX) || !Niz(op, o.m_PozX) ||
        !Niz(op, o.m_ProjY) || !Niz(op, o.m_PozY))
        return false;
    // The used letters as pairs of key and value.
    if constexpr (std::is_const_v<O>)
    {
        const auto slova = Slova(o.m_KoriscenaSlova);
        const int n = (int)slova.size();
        if (!op(n)) return false;
        for (auto const& [k, v] : slova)
            if (!op(k) || !op(v)) return false;
    }
    else
    {
        int n = 0;
        if (!op(n) || n < 0) return false;
        o.m_KoriscenaSlova.RemoveAll();
        for (int i = 0; i < n; ++i)
        {
            int k = 0, v = 0;
            if (!op(k) || !op(v)) return false;
            o.m_KoriscenaSlova[k] = v;
        }
    }
    return op(o.m_nOsaL);
}

// Older versions get markers at the ends and no offsets. The data must hold together:
// positions one more than projections, indices and markers within their axes, polylines in
// order.
template <class Op> bool CTipskiLinEnt::Citaj(CTipskiLinEnt& t, Op& citac, int verzija)
{
    if (!Polja(t, citac, verzija)) return false;
    const int nX = t.m_ProjX.GetSize(), nY = t.m_ProjY.GetSize();
    t.m_bAzurirajMarkere = 1;
    if (verzija == 1)
    {
        t.SetPocMarker(0, 0);
        t.SetKrajMarker(2 * nX, 2 * nY);
    }
    if (verzija <= 2) t.m_dOfsetLevo = t.m_dOfsetDesno = t.m_dOfsetGore = t.m_dOfsetDole = 0;

    auto pozicije = [](int proj, int poz) { return poz == proj + 1 || (proj == 0 && poz == 0); };
    if (!pozicije(nX, t.m_PozX.GetSize()) || !pozicije(nY, t.m_PozY.GetSize())) return false;
    if (!MarkerUOpsegu(t.m_nPocMarkerX, nX) || !MarkerUOpsegu(t.m_nKrajMarkerX, nX) ||
        !MarkerUOpsegu(t.m_nPocMarkerY, nY) || !MarkerUOpsegu(t.m_nKrajMarkerY, nY))
        return false;
    for (CSegmentTLE const& s : t.m_Segmenti)
        if (!IndeksiUOpsegu(s.GetNizNdxXproj(), nX) || !IndeksiUOpsegu(s.GetNizNdxYproj(), nY)) return false;
    for (int i = 0; i < t.m_Pocetci.GetSize(); ++i)
        if (t.m_Pocetci[i] < 0 || t.m_Pocetci[i] > t.m_Segmenti.GetSize() ||
            (i > 0 && t.m_Pocetci[i] < t.m_Pocetci[i - 1]))
            return false;
    return true;
}

int CTipskiLinEnt::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

// The nested values write their 2005 layouts.
int CTipskiLinEnt::ToFiler2005(AFiler& filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CTipskiLinEnt::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer, kIzvor, __LINE__);
}
