// Cutting holes out of 2D areas, intersections with contours and new contours for areas with
// holes.
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"

namespace
{
// Each contour becomes an area appended to lista.
void DodajOblasti(OCArray<CPovrsina2d>& lista, OCArray<CPoliLinija2d> const& konture)
{
    // Appends without clearing lista, so DodajRupu can gather the islands of several merged holes
    // in one list.
    for (int i = 0; i < konture.GetSize(); i++)
    {
        int greska = 0;
        lista.Add(CPovrsina2d(konture[i], greska));
    }
}

// Replaces lista[j] by the areas in tmp; the next area moves into j.
void Zameni(OCArray<CPovrsina2d>& lista, int j, OCArray<CPovrsina2d> const& tmp)
{
    // The replacements go to the end, not to j: with [A, B, C], j = 0 and tmp [X, Y] the list
    // becomes [B, C, X, Y]. An empty tmp just shortens the list, so a caller must check j against
    // the size again.
    lista.RemoveAt(j);
    lista.Append(tmp);
}

// Cuts the hole h from every area of lista; the areas a cut leaves are not cut with h again.
void IsecRupu(OCArray<CPovrsina2d>& lista, CPoliLinija2d const& h, CToler const& tol)
{
    // n counts the areas still waiting from the original list, and pieces are appended behind
    // them. With [A, B] and A cut into X and Y the list is [B, X, Y] and n is 1, so B comes next
    // at the same j and the pieces are left alone.
    for (int j = 0, n = lista.GetSize(); j < n;)
    {
        OCArray<CPovrsina2d> tmp;
        OdnosPoliLinija odnos;
        if (CPovrsina2d::DodajRupu(lista[j], h, tmp, odnos, tol))
        {
            lista.RemoveAt(j);
            n--;
            lista.Append(tmp);
        }
        else
            j++;
    }
}
} // namespace

// True means that rezultat replaces oblast, even when it is empty because nothing is left; false
// means that oblast stands as it was and rezultat is not to be used. oblast must not be an element
// of rezultat, which is cleared before oblast is copied.
bool CPovrsina2d::DodajRupu(CPovrsina2d const& oblast, CPoliLinija2d const& rupa,
                            OCArray<CPovrsina2d>& rezultat, OdnosPoliLinija& odnos, CToler const& tol)
{
    if (CGabarit2d::Disjunktni(oblast.GetGabarit(), rupa.GetGabarit(), CToler::gDefltTol))
    {
        odnos = OPL_DISJUNKTNE;
        return false;
    }
    if (!rupa.IspravnaKontura(tol))
    {
        odnos = OPL_NIJE_KONTURA;
        return false;
    }
    rezultat.RemoveAll();
    CPovrsina2d w(oblast);
    OCArray<CPoliLinija2d> van, rupaVan, zajedno;
    odnos = CPoliLinija2d::RazlaganjeKonture(w.m_Kontura, rupa, van, rupaVan, zajedno, tol);
    switch (odnos)
    {
    case OPL_PREKLAPANJE:
        DodajOblasti(rezultat, van);
        // A hole in none of the pieces goes with the part cut off.
        for (int i = 0; i < oblast.BrojRupa(); i++)
            IsecRupu(rezultat, oblast.m_Rupe[i], tol);
        return true;
    case OPL_JEDNAKE:
    // The hole covers the whole area, so the empty rezultat is the answer.
    case OPL_PRVA_U_DRUGOJ:
        return true;
    case OPL_DRUGA_U_PRVOJ:
        break;
    default:
        return false;
    }

    // The new hole swallows or merges with the holes it meets.
    CPoliLinija2d m(rupa);
    // Gathers the old holes that stay separate. Each old hole is compared with m as it has grown
    // so far, not with the original rupa.
    OCArray<CPoliLinija2d> ostale;
    for (int i = 0; i < w.BrojRupa(); i++)
    {
        CPoliLinija2d unija;
        OCArray<CPoliLinija2d> ostrva;
        switch (const OdnosPoliLinija u = CPoliLinija2d::UnijaKontura(w.m_Rupe[i], m, unija, ostrva, tol))
        {
        case OPL_PREKLAPANJE:
            // Islands are solid parts enclosed by the two merged holes, such as the middle of a
            // C-shaped hole closed by a bar. They no longer hang together with the rest, so each
            // becomes an area of its own.
            DodajOblasti(rezultat, ostrva);
            m = unija;
            break;
        case OPL_DISJUNKTNE:
            ostale.Add(w.m_Rupe[i]);
            break;
        // The old hole disappears inside m, so it is not carried over to ostale.
        case OPL_PRVA_U_DRUGOJ:
            break;
        case OPL_JEDNAKE:
        // The material is already missing there, so the area does not change.
        case OPL_DRUGA_U_PRVOJ:
            return false;
        default:
            odnos = u;
            return false;
        }
    }
    // The new or merged hole goes last, so hole indices can shift: [A, B, C] with B merged becomes
    // [A, C, m].
    ostale.Add(m);
    w.m_Rupe = ostale;
    rezultat.Add(w);
    return true;
}

bool CPovrsina2d::DodajRupe(CPovrsina2d const& oblast, OCArray<CPoliLinija2d> const& rupe,
                            OCArray<CPovrsina2d>& rezultat, CToler const& tol)
{
    rezultat.RemoveAll();
    rezultat.Add(oblast);
    bool promenjeno = false;
    for (int r = 0; r < rupe.GetSize(); r++)
    {
        OCArray<CPovrsina2d> acc;
        for (int i = 0; i < rezultat.GetSize(); i++)
        {
            OCArray<CPovrsina2d> tmp;
            OdnosPoliLinija odnos;
            if (DodajRupu(rezultat[i], rupe[r], tmp, odnos, tol))
            {
                acc.Append(tmp);
                promenjeno = true;
            }
            else
                acc.Add(rezultat[i]);
        }
        // Until the first change acc equals rezultat and the copy can be skipped. Afterwards acc
        // is taken even when empty, as when a hole has consumed the last piece.
        if (promenjeno) rezultat = acc;
    }
    return promenjeno;
}

bool CPovrsina2d::NadjiPresek(CPovrsina2d const& oblast, CPoliLinija2d const& p,
                              OCArray<CPovrsina2d>& rezultat, OdnosPoliLinija& odnos, CToler const& tol)
{
    rezultat.RemoveAll();
    OCArray<CPoliLinija2d> delovi;
    odnos = CPoliLinija2d::PresekKontura(oblast.m_Kontura, p, delovi, tol);
    // Other relations count as success even if they give no pieces, so a caller has to look at the
    // size of rezultat too.
    if (odnos == OPL_NIJE_KONTURA || odnos == OPL_NEMA_REZULTATA) return false;
    OCArray<CPovrsina2d> lista;
    DodajOblasti(lista, delovi);
    for (int i = 0; i < lista.GetSize(); i++)
    {
        for (int k = 0; k < oblast.BrojRupa() && i < lista.GetSize(); k++)
        {
            OCArray<CPovrsina2d> tmp;
            OdnosPoliLinija o;
            if (DodajRupu(lista[i], oblast.m_Rupe[k], tmp, o, tol))
            {
                // Starting over comes to an end because a hole already cut into the area compares
                // as equal in DodajRupu, which then returns false. The size test in the loop
                // covers an empty tmp that removed the last area.
                Zameni(lista, i, tmp);
                // The area now at i starts again with the first hole.
                k = -1;
            }
        }
    }
    rezultat = lista;
    return true;
}

bool CPovrsina2d::SafePreseci(CPovrsina2d const& oblast, CPoliLinija2d const& p,
                              OCArray<CPovrsina2d>& rezultat, OdnosPoliLinija& odnos, CToler const& tol)
{
    // Retries the intersection with p shifted slightly, nearest shifts first and eight directions
    // for each distance. With e = 0.01 the first shift is (0.03, 0) and the last (0.1, -0.1), so
    // the result belongs to the shifted contour and not exactly to p.
    static const int smerovi[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    const double e = tol.GetTackaToler();
    for (int m = 3; m <= 10; m++)
        for (auto const& s : smerovi)
        {
            CTransform2d t;
            t.Transliraj(CVektor2d(m * e * s[0], m * e * s[1]));
            CPoliLinija2d pomerena(p);
            pomerena.Transformisi(t);
            if (NadjiPresek(oblast, pomerena, rezultat, odnos, CToler::gDefltTol) &&
                odnos != OPL_NIJE_KONTURA && odnos != OPL_NEMA_REZULTATA)
                return true;
        }
    return false;
}

bool CPovrsina2d::SetKontura(CPovrsina2d const& oblast, CPoliLinija2d const& kontura,
                             OCArray<CPovrsina2d>& rezultat, CToler const& tol)
{
    CPovrsina2d n;
    // rezultat is cleared only after the contour is accepted, so a refused contour leaves it
    // untouched. A hole crossing the new contour can split the area, hence the list.
    if (!n.SetKontura(kontura, tol)) return false;
    rezultat.RemoveAll();
    rezultat.Add(n);
    for (int i = 0; i < oblast.BrojRupa(); i++)
        IsecRupu(rezultat, oblast.m_Rupe[i], tol);
    return true;
}
