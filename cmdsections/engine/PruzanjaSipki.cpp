// The bar spans of a variable series, shared by the bar search and the cut tests.
#include "cmdsections/engine/PruzanjaSipki.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"

// Works in the 2D frame that t maps to, where the spans are computed from contour, line and bar
// parameters, then carries each one back through the inverse of t.
OCArray<CDuz> DajPruzanjaSipki(const COblastSerije& oblast, const CLinijaSerije& ls, const CToler& tol)
{
    OCArray<CDuz> pruzanja;
    CTransform t;
    ls.GetTransformToKesh(t, tol);
    CPoliLinija2d kontura, linija;
    ls.KonturaILinijaUKeshu(oblast, t, kontura, linija, tol);
    const OCArray<CSegmentLinijeSerije>& segmenti = ls.GetSegmenteLS();
    CArray<double, double> parametri, naNultoj, naDrugoj;
    for (int i = 0; i < segmenti.GetSize(); ++i)
    {
        // A segment ends where the next one starts and the last ends at 1: starts 0 and 0.4 give
        // ends 0.4 and 1.
        const double kraj = i + 1 < segmenti.GetSize() ? segmenti[i + 1].GetPocParam() : 1;
        // Number 0 is taken from the first segment only, so piece counts 3 and 4 add 3 + 3 = 6
        // parameters.
        for (int k = i == 0 ? 0 : 1; k < segmenti[i].GetBrojKomada(); ++k)
            parametri.Add(segmenti[i].GetParametarNaKomJeSipka(k, kraj));
    }
    OCArray<CDuz2d> sipke;
    COblastSerije::GetPruzanjaSipki(kontura, linija, parametri, naNultoj, naDrugoj, sipke, tol);
    CTransform nazad = t;
    // Without an inverse the spans cannot be returned to drawing coordinates; the result is then
    // empty, just as for a series without bars.
    if (!nazad.InvertujTransformaciju()) return pruzanja;
    for (int i = 0; i < sipke.GetSize(); ++i)
    {
        CDuz d(CTacka(sipke[i].GetTeme1().GetX(), sipke[i].GetTeme1().GetY(), 0),
               CTacka(sipke[i].GetTeme2().GetX(), sipke[i].GetTeme2().GetY(), 0));
        d.Transformisi(nazad);
        pruzanja.Add(d);
    }
    return pruzanja;
}
