/*
 * Holds the rules for an obstacle's kind, anchorage and outline. An outline is first brought into
 * the plane of an area, where it becomes a closed contour or bare edges, and that result decides
 * which kinds may be set afterwards. The anchorage is kept as a type plus a number, converted to
 * and from text for editing and turned into metres once steel, diameter and concrete are known.
 * The setters, the text reader and the outline reader check their input before storing it, so a
 * refusal leaves the obstacle unchanged.
 */
#include "entitystore/KonturaPrepreke.h"
#include "entitystore/Propis.h"
#include "classlib/CStringArray.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/contours/OdnosPoliLinija.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

bool CKonturaPrepreke::PostaviVrstuPrepreke(int vrsta)
{
    const bool dozvoljena =
        vrsta == evpPrepreka || (JeLiZatvorena() && (vrsta == evpRupa || vrsta == evpPreprekaDeltaL));
    if (dozvoljena) m_nVrsta = vrsta;
    return dozvoljena;
}

bool CKonturaPrepreke::PostaviPostotakDeltaL(int postotak)
{
    if (!DozvoljenPostotak(postotak)) return false;
    m_nPostotakDeltaL = postotak;
    return true;
}

// Offers the same kinds that PostaviVrstuPrepreke accepts. Names and codes run in parallel, and a
// list index is not a code: ΔL stands at index 2 with code 3.
void CKonturaPrepreke::DajNizkeZaVrstu(CStringArray& nazivi, CArray<int, int>& kodovi, int zatvorena)
{
    nazivi.RemoveAll();
    kodovi.RemoveAll();
    nazivi.Add(L"Prepreka");
    kodovi.Add(evpPrepreka);
    if (!zatvorena) return;
    nazivi.Add(L"Rupa");
    kodovi.Add(evpRupa);
    nazivi.Add(L"Prepreka \u0394L");
    kodovi.Add(evpPreprekaDeltaL);
}

void CKonturaPrepreke::DajNizkeZaDeltaL(CStringArray& nazivi, CArray<int, int>& postoci)
{
    nazivi.RemoveAll();
    postoci.RemoveAll();
    for (int p : {25, 50, 75, 100})
    {
        CString naziv;
        // The doubled percent sign prints one, giving "25 %".
        naziv.Format(L"%d %%", p);
        nazivi.Add(naziv);
        postoci.Add(p);
    }
}

namespace
{
// A number without trailing zeros, at most 4 decimals.
CString Broj(double v)
{
    CString tekst;
    tekst.Format(L"%.4f", v);
    // Zeros go first and the point second. Thus 10.0000 becomes "10." and then "10"; the point
    // keeps the zeros of the whole part from being trimmed.
    tekst.TrimRight(L"0");
    tekst.TrimRight(L".");
    // A tiny negative such as -0.00001 prints as -0.0000 and would be left as "-0".
    return tekst == L"-0" ? CString(L"0") : tekst;
}

// The whole text as a number not below 0.
bool CeoBroj(const CString& tekst, double& v)
{
    if (tekst.IsEmpty()) return false;
    const wchar_t* pocetak = tekst;
    wchar_t* kraj = nullptr;
    v = std::wcstod(pocetak, &kraj);
    // Parsing must end at the terminator, so "12x" fails, and the finite test refuses "inf", "nan"
    // and overflow. On failure v may still have been written; callers must look at the answer
    // first.
    return kraj && *kraj == 0 && std::isfinite(v) && v >= 0;
}
} // namespace

CString CKonturaPrepreke::DajZapisPodatkaSidrenja(double jedinicaPoMetru) const
{
    switch (m_nSidrenje)
    {
    case esDuzina:
        // Stored metres become drawing units: 0.5 m at 100 units per metre gives "50".
        return Broj(m_dSidrenje * jedinicaPoMetru);
    case esPrecnika:
        return Broj(m_dSidrenje) + L"d";
    case esLb:
        return L"lb";
    default:
        return CString();
    }
}

bool CKonturaPrepreke::ProtumaciZapisPodatkaSidrenja(const CString& zapis, const CPropis&, double u)
{
    CString tekst(zapis);
    tekst.Trim();
    double v = 0;
    if (tekst.IsEmpty() || tekst == L"0")
    {
        m_nSidrenje = esBez;
        m_dSidrenje = 0;
        return true;
    }
    if (tekst == L"lb")
    {
        m_nSidrenje = esLb;
        m_dSidrenje = 0;
        return true;
    }
    // "40d" stores 40 diameters. A lone "d" leaves an empty number, which CeoBroj refuses.
    if (tekst.Right(1) == L"d")
    {
        if (!CeoBroj(tekst.Left(tekst.GetLength() - 1), v) || v > 1000) return false;
        m_nSidrenje = esPrecnika;
        m_dSidrenje = v;
        return true;
    }
    // The limit applies to metres, after conversion: "50" with u = 0.01 stores 0.5. It matches the
    // range that Polja demands of a record. Writing !(u > 0) also refuses a NaN unit.
    if (!CeoBroj(tekst, v) || !(u > 0) || v * u > 1000) return false;
    // Zero written another way, such as "0.0", ends up as no anchorage, like "0".
    m_nSidrenje = v > 0 ? esDuzina : esBez;
    m_dSidrenje = v * u;
    return true;
}

double CKonturaPrepreke::DajDuzinuSidrenjaM(const CString& celik, const CString& fiArm, const CString& beton,
                                            const CPropis& propis) const
{
    switch (m_nSidrenje)
    {
    case esDuzina:
        return m_dSidrenje;
    case esPrecnika:
    {
        const CCelikItem* c = propis.GetCelik(celik);
        const COblikovanjeArmatureItem* o = c ? c->GetOblArm(fiArm) : nullptr;
        return o ? m_dSidrenje * o->GetPrecnik() : 0;
    }
    case esLb:
    {
        const CBeton* b = propis.GetBeton(beton);
        double a = 0, drugi = 0;
        // Of the two lengths returned, the first is the one used.
        return b && b->GetDuzineSidrenja(celik, fiArm, a, drugi, 0, 1, &propis) ? a : 0;
    }
    default:
        return 0;
    }
}

bool CKonturaPrepreke::PokusajDodatiPrepreku(const CPoliLinija2d& obris, const CTransform& postavka,
                                             const CPovrsina3d& oblast, double prosirenje, double,
                                             const CToler& tol)
{
    if (prosirenje != 0 || obris.BrojSegmenata() < 1) return false;
    CPoliLinija3d u3d(obris, tol);
    u3d.Transformisi(postavka);
    // From the outline's own placement to the area's coordinates, where lying in the plane means Z
    // near 0. The order of the two transforms matters.
    u3d.Transformisi(oblast.GetInvTransform());
    const CGabarit& g = u3d.GetGabarit();
    const double velicina = std::max({g.GetDeltaX(), g.GetDeltaY(), g.GetDeltaZ()});
    // The tolerance grows with the largest extent: an outline 10 units across may deviate by
    // 0.00001.
    if (std::fabs(g.GetMinTeme().GetZ()) > 1e-6 * velicina ||
        std::fabs(g.GetMaxTeme().GetZ()) > 1e-6 * velicina)
        return false;
    CPoliLinija2d ravna;
    u3d.GetProjektovanuPoli2dSaLukovima(ravna, tol);
    if (ravna.ImaSamopresecanja(tol)) return false;
    // Two segments are enough because arcs are kept, and two arcs can close a circle.
    if (ravna.Zatvoren(tol) && ravna.BrojSegmenata() >= 2)
    {
        int greska = 0;
        CPovrsina2d kontura(ravna, greska);
        if (greska) return false;
        m_kontura = kontura;
    }
    else
    {
        // JeLiZatvorena is derived from the contour, so an earlier closed one must be emptied
        // here. The kind is reset with it, since a hole or ΔL obstacle needs a closed contour.
        m_kontura = CPovrsina2d();
        m_nVrsta = evpPrepreka;
    }
    m_ivice = ravna;
    return true;
}

// A closed obstacle is tested area against area, so it also counts when none of its edges crosses
// the oblast boundary. Bare edges are tested as a line cut by the area.
bool CKonturaPrepreke::ImaLiPreprekaZajednickogaSaOblastju(const CPovrsina2d& oblast, const CToler& tol) const
{
    if (JeLiZatvorena())
    {
        OCArray<CPovrsina2d> presek;
        OdnosPoliLinija odnos = OPL_DISJUNKTNE;
        return CPovrsina2d::NadjiPresek(oblast, *m_kontura.GetKontura(), presek, odnos, tol) &&
               presek.GetSize() > 0;
    }
    OCArray<CPoliLinija2d> delovi;
    oblast.PresekSaPoliLinijom(m_ivice, delovi, tol, false, nullptr);
    return delovi.GetSize() > 0;
}

int CKonturaPrepreke::Dodaj(OCArray<CKonturaPrepreke>& niz, const CKonturaPrepreke& prepreka)
{
    for (int i = 0; i < niz.GetSize(); ++i)
        if (niz[i] == prepreka) return 0;
    niz.Add(prepreka);
    return 1;
}

// Dodaj relies on this to find duplicates. Numbers are compared exactly, and the directions count:
// the same outline selected for another direction is a different obstacle.
bool CKonturaPrepreke::operator==(const CKonturaPrepreke& p) const
{
    return m_nVrsta == p.m_nVrsta && m_strOpis == p.m_strOpis && m_ivice == p.m_ivice &&
           m_kontura == p.m_kontura && m_nSidrenje == p.m_nSidrenje && m_dSidrenje == p.m_dSidrenje &&
           m_nPostotakDeltaL == p.m_nPostotakDeltaL && std::equal(m_bPravci, m_bPravci + 4, p.m_bPravci);
}
