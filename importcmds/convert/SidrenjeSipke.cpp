#include "importcmds/convert/SidrenjeSipke.h"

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
    return putanja.m_nMinBrojSegmenata <= 0 || u >= putanja.m_nMinBrojSegmenata;
}
