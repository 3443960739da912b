// Standard bar shapes: filer records and the texts of projections and segments.
#include "coresvc/Translator.h"
#include "geometryzvx/bars/TipskiLinEnt.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
// The source name under which unknown versions are reported.
const char* const kIzvor = "TipskiLinEnt";

template <class T> bool Pisi(AFiler& f, T v)
{
    return f.write(&v, sizeof v, 1) == AFiler::rOk;
}

template <class T> bool Citaj(AFiler& f, T& v)
{
    return f.ReadNumber(v) == AFiler::rOk;
}

bool PisiNiz(AFiler& f, CArray<int> const& niz)
{
    if (!Pisi<int32_t>(f, niz.GetSize())) return false;
    for (int v : niz)
        if (!Pisi<int32_t>(f, v)) return false;
    return true;
}

bool PisiNiz(AFiler& f, CArray<double> const& niz)
{
    if (!Pisi<int32_t>(f, niz.GetSize())) return false;
    for (double v : niz)
        if (!Pisi(f, v)) return false;
    return true;
}

template <class T> bool PisiNiz(AFiler& f, OCArray<T> const& niz)
{
    if (!Pisi<int32_t>(f, niz.GetSize())) return false;
    for (T const& v : niz)
        if (!v.ToFiler(f)) return false;
    return true;
}

// A count and the elements; the array grows with what the record really holds, so a damaged
// count cannot claim more memory than that.
template <class T, class A> bool CitajNiz(AFiler& f, A& niz)
{
    int32_t n = 0;
    if (!Citaj(f, n) || n < 0) return false;
    niz.RemoveAll();
    for (int32_t i = 0; i < n; ++i)
    {
        T v{};
        if constexpr (std::is_arithmetic_v<T>)
        {
            if (!Citaj(f, v)) return false;
        }
        else if (!v.FromFiler(f))
            return false;
        niz.Add(v);
    }
    return true;
}

bool UOpsegu(CArray<int> const& niz, int n)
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

int CVrednostProjekcije::ToFiler(AFiler& filer) const
{
    return ToFiler2005(filer);
}

int CVrednostProjekcije::ToFiler2005(AFiler& filer) const
{
    return Pisi<int32_t>(filer, Verzija) && Pisi<int32_t>(filer, m_eTip) && Pisi<int32_t>(filer, m_nSlovo) &&
                   Pisi(filer, m_dKoef) && Pisi(filer, m_dVrednost)
               ? 1
               : 0;
}

int CVrednostProjekcije::FromFiler(AFiler& filer)
{
    int32_t verzija = 0, tip = 0, slovo = 0;
    double koef = 0, vrednost = 0;
    if (!Citaj(filer, verzija)) return 0;
    if (verzija != Verzija)
    {
        CFilerUser::ObjectVersionError(verzija, kIzvor, __LINE__);
        return 0;
    }
    if (!Citaj(filer, tip) || !Citaj(filer, slovo) || !Citaj(filer, koef) || !Citaj(filer, vrednost))
        return 0;
    if (tip < tvpPromenljiva || tip > tvpProcL) return 0;
    m_eTip = (ETipVrednostiProj)tip;
    m_nSlovo = slovo;
    m_dKoef = koef;
    m_dVrednost = vrednost;
    return 1;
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

int CSegmentTLE::UpisiOsnovu(AFiler& filer) const
{
    return Pisi<int32_t>(filer, m_eTip) && m_Duz.ToFiler(filer) && PisiNiz(filer, m_NdxX) &&
                   PisiNiz(filer, m_NdxY) && Pisi<int32_t>(filer, m_ePodatak) && Pisi(filer, m_dPodatak)
               ? 1
               : 0;
}

int CSegmentTLE::ToFiler(AFiler& filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return ToFiler2005(filer);
    return Pisi<int32_t>(filer, Verzija) && Pisi<int32_t>(filer, m_nVrsta) && Pisi(filer, m_dPodatakLuka) &&
                   UpisiOsnovu(filer)
               ? 1
               : 0;
}

int CSegmentTLE::ToFiler2005(AFiler& filer) const
{
    return Pisi<int32_t>(filer, 1) && UpisiOsnovu(filer) ? 1 : 0;
}

int CSegmentTLE::FromFiler(AFiler& filer)
{
    CSegmentTLE s(*this);
    s.m_nVrsta = 0;
    s.m_dPodatakLuka = 0;
    int32_t verzija = 0;
    if (!Citaj(filer, verzija)) return 0;
    if (verzija != 1 && verzija != 2)
    {
        CFilerUser::ObjectVersionError(verzija, kIzvor, __LINE__);
        return 0;
    }
    int32_t vrsta = 0, tip = 0, podatak = 0;
    if (verzija == 2)
    {
        if (!Citaj(filer, vrsta) || !Citaj(filer, s.m_dPodatakLuka)) return 0;
        s.m_nVrsta = vrsta;
    }
    if (!Citaj(filer, tip) || !s.m_Duz.FromFiler(filer) || !CitajNiz<int>(filer, s.m_NdxX) ||
        !CitajNiz<int>(filer, s.m_NdxY) || !Citaj(filer, podatak) || !Citaj(filer, s.m_dPodatak))
        return 0;
    if (vrsta < 0 || vrsta > 3 || tip < tstHorizontalan || tip > tstKos || podatak < spsNista ||
        podatak > spsUgao)
        return 0;
    s.m_eTip = (ETipSegTLE)tip;
    s.m_ePodatak = (ESetovanPodatakSeg)podatak;
    *this = s;
    return 1;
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

int CTipskiLinEnt::ToFiler(AFiler& filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return ToFiler2005(filer);
    if (!Pisi<int32_t>(filer, Verzija) || !Pisi<int32_t>(filer, m_bSpecijalna) || !Pisi(filer, m_dPocZ) ||
        !Pisi(filer, m_dKrajZ))
        return 0;
    return UpisiOdUzengije(filer);
}

int CTipskiLinEnt::ToFiler2005(AFiler& filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    return Pisi<int32_t>(filer, 3) ? UpisiOdUzengije(filer) : 0;
}

int CTipskiLinEnt::UpisiOdUzengije(AFiler& filer) const
{
    bool ok = Pisi<int32_t>(filer, m_bUzengija) && ClTranslator::ToFiler(m_strIme, filer, 0) == AFiler::rOk &&
              Pisi(filer, m_dOfsetLevo) && Pisi(filer, m_dOfsetDesno) && Pisi(filer, m_dOfsetGore) &&
              Pisi(filer, m_dOfsetDole) && Pisi<int32_t>(filer, m_nPocMarkerX) &&
              Pisi<int32_t>(filer, m_nPocMarkerY) && Pisi<int32_t>(filer, m_nKrajMarkerX) &&
              Pisi<int32_t>(filer, m_nKrajMarkerY) && PisiNiz(filer, m_Pocetci) &&
              PisiNiz(filer, m_Segmenti) && PisiNiz(filer, m_ProjX) && PisiNiz(filer, m_PozX) &&
              PisiNiz(filer, m_ProjY) && PisiNiz(filer, m_PozY);
    const auto slova = Slova(m_KoriscenaSlova);
    ok = ok && Pisi<int32_t>(filer, (int32_t)slova.size());
    for (auto const& [k, v] : slova)
        ok = ok && Pisi<int32_t>(filer, k) && Pisi<int32_t>(filer, v);
    return ok && Pisi<int32_t>(filer, m_nOsaL) ? 1 : 0;
}

int CTipskiLinEnt::FromFiler(AFiler& filer)
{
    CTipskiLinEnt t(*this);
    int32_t verzija = 0;
    if (!Citaj(filer, verzija)) return 0;
    if (verzija < 1 || verzija > Verzija)
    {
        CFilerUser::ObjectVersionError(verzija, kIzvor, __LINE__);
        return 0;
    }
    if (verzija == 4 &&
        (!Citaj(filer, t.m_bSpecijalna) || !Citaj(filer, t.m_dPocZ) || !Citaj(filer, t.m_dKrajZ)))
        return 0;
    if (verzija >= 3 &&
        (!Citaj(filer, t.m_bUzengija) || ClTranslator::FromFiler(t.m_strIme, filer, 0) != AFiler::rOk ||
         !Citaj(filer, t.m_dOfsetLevo) || !Citaj(filer, t.m_dOfsetDesno) || !Citaj(filer, t.m_dOfsetGore) ||
         !Citaj(filer, t.m_dOfsetDole)))
        return 0;
    if (verzija >= 2 && (!Citaj(filer, t.m_nPocMarkerX) || !Citaj(filer, t.m_nPocMarkerY) ||
                         !Citaj(filer, t.m_nKrajMarkerX) || !Citaj(filer, t.m_nKrajMarkerY)))
        return 0;
    if (!CitajNiz<int>(filer, t.m_Pocetci) || !CitajNiz<CSegmentTLE>(filer, t.m_Segmenti) ||
        !CitajNiz<CVrednostProjekcije>(filer, t.m_ProjX) || !CitajNiz<double>(filer, t.m_PozX) ||
        !CitajNiz<CVrednostProjekcije>(filer, t.m_ProjY) || !CitajNiz<double>(filer, t.m_PozY))
        return 0;
    int32_t n = 0;
    if (!Citaj(filer, n) || n < 0) return 0;
    t.m_KoriscenaSlova.RemoveAll();
    for (int32_t i = 0; i < n; ++i)
    {
        int32_t k = 0, v = 0;
        if (!Citaj(filer, k) || !Citaj(filer, v)) return 0;
        t.m_KoriscenaSlova[k] = v;
    }
    if (!Citaj(filer, t.m_nOsaL)) return 0;

    const int nX = t.m_ProjX.GetSize(), nY = t.m_ProjY.GetSize();
    t.m_bAzurirajMarkere = 1;
    if (verzija == 1)
    {
        t.SetPocMarker(0, 0);
        t.SetKrajMarker(2 * nX, 2 * nY);
    }
    if (verzija <= 2) t.m_dOfsetLevo = t.m_dOfsetDesno = t.m_dOfsetGore = t.m_dOfsetDole = 0;

    // The data must hold together: positions one more than projections, indices and markers
    // within their axes, polylines in order.
    auto pozicije = [](int proj, int poz) { return poz == proj + 1 || (proj == 0 && poz == 0); };
    if (!pozicije(nX, t.m_PozX.GetSize()) || !pozicije(nY, t.m_PozY.GetSize())) return 0;
    if (!MarkerUOpsegu(t.m_nPocMarkerX, nX) || !MarkerUOpsegu(t.m_nKrajMarkerX, nX) ||
        !MarkerUOpsegu(t.m_nPocMarkerY, nY) || !MarkerUOpsegu(t.m_nKrajMarkerY, nY))
        return 0;
    for (CSegmentTLE const& s : t.m_Segmenti)
        if (!UOpsegu(s.GetNizNdxXproj(), nX) || !UOpsegu(s.GetNizNdxYproj(), nY)) return 0;
    for (int i = 0; i < t.m_Pocetci.GetSize(); ++i)
        if (t.m_Pocetci[i] < 0 || t.m_Pocetci[i] > t.m_Segmenti.GetSize() ||
            (i > 0 && t.m_Pocetci[i] < t.m_Pocetci[i - 1]))
            return 0;
    *this = t;
    return 1;
}
