/*
 * Formats and stores the bar spacing of a segment for the series dialogs.
 */
#include "cmdbarseries/dialogs/SegmentSerijeUDijalogu.h"

#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"

#include <cmath>

CString TekstEfektivnogRazmaka(CLinijaSerije const& linija, int k, int decimale)
{
    const auto& segmenti = linija.GetSegmenteLS();
    const bool poslednjiNaKrugu =
        linija.GetTipGeomLinije() == CLinijaSerije::eKrug && k == static_cast<int>(segmenti.GetSize()) - 1;
    // Five bars leave 4 gaps, so a length of 200 gives 50; the last segment of a circle counts 3.
    const int razmaci =
        segmenti[k].ImaNulaKomada() ? 0 : segmenti[k].GetBrojKomada() - (poslednjiNaKrugu ? 2 : 1);
    CString tekst;
    if (razmaci <= 0) return tekst;
    // Dividing by the cosine of the inclination turns the length into the one along the slope.
    const double razmak =
        linija.GetDuzinaSegmenta(k, 0, CToler::gDefltTol) / razmaci / std::cos(linija.GetNagib());
    tekst.Format(L"(%.*f)", decimale, razmak);
    return tekst;
}

bool PostaviRazmakSegmenta(CLinijaSerije& linija, int k, double razmak)
{
    if (!linija.SetRazmakNaSegmentu(k, razmak)) return false;
    CLinijaSerije::gm_dPoslednjiZadatRazmak = razmak;
    return true;
}
