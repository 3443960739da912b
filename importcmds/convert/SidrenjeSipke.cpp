/*
 * Builds the path of an imported bar from its two anchorages and its axis. DajSidrenjeSipke cuts
 * one anchorage to length, and DajPutanjeSipke calls it for each end, joins the pieces and notes
 * whether the second representation is needed. A false from either cut drops the whole bar.
 */
#include "importcmds/convert/SidrenjeSipke.h"

#include "geometryzvx/primitives/Toler.h"
#include "importcmds/exchange/ImportPylomar5.h"

bool DajSidrenjeSipke(CPodaciZaImport const& podaci, CPutanjaSidrenja const& putanja, CString const& celik,
                      CString const& oblArm, CPoliLinija3d& S, CToler const& tol)
{
    S.BrisiSve();
    if (putanja.m_nizSegmenata.GetSize() == 0) return true;
    const double duzina =
        podaci.DuzinaSidrenja(putanja.m_nVrstaDuzine, celik, oblArm) + putanja.m_dDodatnaDuzina;
    // A cut of length 0 writes no count: an empty cut is no anchorage, never a reason to skip.
    int u = 0;
    putanja.DajPutanjuDuzine(duzina, S, u, tol);
    if (S.BrojSegmenata() == 0) return true;
    // With a minimum of 3, a cut that ends after 2 segments refuses the bar; a minimum of 0 or
    // less asks for nothing.
    return putanja.m_nMinBrojSegmenata <= 0 || u >= putanja.m_nMinBrojSegmenata;
}

namespace
{
bool IzlaziIzRavni(CPoliLinija3d const& S, CToler const& tol)
{
    CGabarit g;
    S.GetGabarit(g);
    // Compares the z extent alone, so a flat path counts as in plane at whatever height it lies.
    return !CToler::Jednaki(g.GetMaxTeme().GetZ(), g.GetMinTeme().GetZ(), tol);
}
} // namespace

bool DajPutanjeSipke(CPodaciZaImport const& podaci, CExportovanaSipka const& b, CString const& celik,
                     CString const& oblArm, CToler const& tol, SPutanjeSipke& p)
{
    p = SPutanjeSipke();
    p.drugi = podaci.m_bPosebanDrugiPrikaz == 0 || b.m_nizOsa2.GetSize() > 0 ? 1 : 0;
    if (!DajSidrenjeSipke(podaci, b.m_sidrenjePocetak, celik, oblArm, p.S, tol)) return false;
    if (!p.drugi && p.S.BrojSegmenata() > 0 && IzlaziIzRavni(p.S, tol)) p.drugi = 1;
    // Reversed before joining, so that P runs on from the start anchorage into the axis.
    p.S.Obrni();
    p.P = p.S;
    b.DajOsu(p.A, tol, 0);
    if (p.A.BrojSegmenata() > 0) p.P.DodajNaKraj(p.A, tol);
    if (!DajSidrenjeSipke(podaci, b.m_sidrenjeKraj, celik, oblArm, p.E, tol)) return false;
    if (!p.drugi && p.E.BrojSegmenata() > 0 && IzlaziIzRavni(p.E, tol)) p.drugi = 1;
    if (p.E.BrojSegmenata() > 0) p.P.DodajNaKraj(p.E, tol);
    // Also reached with P empty, so callers check its segments.
    return true;
}
