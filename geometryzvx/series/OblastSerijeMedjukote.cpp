// Intermediate dimensions of a series area: placed on the pieces of the area's dimension line.
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "geometryzvx/series/PodaciMedjukoteSerije.h"

// Splits the dimension line of a series area into one straight or curved piece per series segment
// and hangs the intermediate dimensions on those pieces. KomadiMedjukota builds the pieces with a
// direction for each; GetPodatkeZaMedjukote turns them into dimension data, and
// PostaviTackuMedjukote measures a picked point against them. Both rebuild the pieces on each
// call, so reading and moving a dimension work on the same geometry. Index i means the same
// segment in the series line, the pieces, the directions and the output.
void COblastSerije::KomadiMedjukota(CLinijaSerije const& s, OCArray<CPoliLinija3d>& komadi,
                                    OCArray<CVektor>& smerovi, CToler const& tol) const
{
    const int n = s.m_nizSegmenata.GetSize();
    komadi.RemoveAll();
    smerovi.RemoveAll();
    komadi.SetSize(n);
    smerovi.SetSize(n);
    const bool paralelna = Paralelna(tol);
    // Zero counts as side 2 here, and the strict test that sets smerovi leaves the direction
    // unflipped for it, so the two choices agree.
    const bool kodDruge = CToler::ManjiJednak(m_dParamKL2, 0.0, tol);
    CPoliLinija3d K;
    GetKotnaLinija(K, tol, nullptr);
    // Along the series-line parameters.
    if (s.GetTipGeomLinije() == CLinijaSerije::eLuk || kodDruge) K.Obrni();
    const double L = K.Duzina();

    // Two entries per segment, at 2 * i and 2 * i + 1: segment 1 owns entries 2 and 3. The last
    // loop relies on this layout.
    CArray<double, double> parametri;
    for (int i = 0; i < n; ++i)
    {
        double p0 = 0.0, p1 = 0.0;
        // Fewer than two bars span nothing, so the segment's own start and end are used.
        if (s.OpsegSipkiSegmenta(i, p0, p1) < 2)
        {
            p0 = s.m_nizSegmenata[i].GetPocParam();
            p1 = s.KrajSegmenta(i);
        }
        parametri.Add(p0);
        parametri.Add(p1);
    }
    if (paralelna)
    {
        // Carried over to the long side that K copies.
        CTransform nazad = m_Transform;
        nazad.InvertujTransformaciju();
        CArray<double, double> naNultoj, naDrugoj;
        StopeSipki(s, nazad, parametri, naNultoj, naDrugoj, tol);
        parametri.Copy(kodDruge ? naDrugoj : naNultoj);
    }

    CVektor uz(UCrtez(m_Poli2d.GetCvor(3)), UCrtez(m_Poli2d.GetCvor(4)));
    uz.Normalizuj(tol);
    const CTacka c = paralelna ? CTacka()
                               : [&]
    {
        CTacka2d centar;
        CDuz2d s3;
        double rIn = 0.0;
        SrednjiRadijus(centar, s3, rIn, tol);
        return UCrtez(centar);
    }();
    const bool luk = K.BrojLukova() > 0;
    for (int i = 0; i < n; ++i)
    {
        int segment = 0;
        double u = 0.0;
        const double a = parametri[2 * i], b = parametri[2 * i + 1];
        const CTacka Q0 = K.GetTackuOdParam(a, L, segment, u, tol);
        const CTacka Q1 = K.GetTackuOdParam(b, L, segment, u, tol);
        const CTacka Qm = K.GetTackuOdParam((a + b) / 2, L, segment, u, tol);
        int greska = 1;
        // When the three points give no arc, the piece falls back to the chord from Q0 to Q1.
        const CLuk komad = luk ? CLuk(Q0, Qm, Q1, greska) : CLuk();
        if (luk && !greska)
            komadi[i].DodajSegment(komad, TPL_KRAJ, 0, tol);
        else
            komadi[i].DodajSegment(CDuz(Q0, Q1), TPL_KRAJ, 0, tol);

        // Bars of a parallel area share one direction, from side 2 to side 0; in a radial area it
        // runs from the centre to the middle of the piece. A positive m_dParamKL2 turns it round.
        CVektor d = paralelna ? uz : CVektor(c, Qm);
        d.Normalizuj(tol);
        smerovi[i] = CToler::Veci(m_dParamKL2, 0.0, tol) ? -d : d;
    }
}

void COblastSerije::GetPodatkeZaMedjukote(CLinijaSerije const& s, CLinijaSerije const& l,
                                          OCArray<CPodaciMedjukoteSerije>& out, CToler const& tol) const
{
    const int n = s.m_nizSegmenata.GetSize();
    out.SetSize(n);
    const CVektor ni = s.GetNormaluNaRavan();
    CVektor z(0, 0, 1);
    z.Transformisi(CTransform::GetConvert2dTo3d());
    // The output normal is turned to the side of the converted z axis; PopuniMedjukotu still
    // receives ni as the series line gives it.
    const CVektor N = CVektor::SkalarniProizvod(ni, z) < 0.0 ? -ni : ni;
    OCArray<CPoliLinija3d> komadi;
    OCArray<CVektor> smerovi;
    KomadiMedjukota(s, komadi, smerovi, tol);
    for (int i = 0; i < n; ++i)
    {
        CPodaciMedjukoteSerije& d = out[i];
        d.m_Normala = N;
        // The caller passes a line with at least as many segments; a shorter one labels none.
        if (i < l.m_nizSegmenata.GetSize())
        {
            d.m_dDuzinaSegmenta = l.GetDuzinaSegmenta(i, 0, tol);
            d.m_nBrojSipki = CLinijaSerije::BrojSipki(l.m_nizSegmenata[i], 0);
            d.m_dRazmak = l.m_nizSegmenata[i].GetRazmak();
        }
        CDuz duz;
        CLuk luk;
        if (komadi[i].BrojSegmenata() < 1) continue;
        const int jeDuz = komadi[i].GetSegment(0, duz, luk, tol) == ASegment3d::SG_DUZ3D;
        s.PopuniMedjukotu(d, i, jeDuz, duz, luk, ni, 1, tol);
        // Reads m_TackaKote, so it has to follow the call that fills d; the direction is
        // normalised, which puts the point 1000 units away.
        d.m_TackaSmeraVezneLinije = d.m_TackaKote + smerovi[i] * 1000.0;
    }
}

void COblastSerije::PostaviTackuMedjukote(CTacka const& p, int i, CLinijaSerije& s, int bTackaNaSeg,
                                          CToler const& tol, int bTekst, double duzinaTeksta,
                                          CPodaciMedjukoteSerije const* podaci) const
{
    if (i < 0 || i >= s.m_nizSegmenata.GetSize()) return;
    OCArray<CPoliLinija3d> komadi;
    OCArray<CVektor> smerovi;
    KomadiMedjukota(s, komadi, smerovi, tol);
    if (komadi[i].BrojSegmenata() < 1) return;
    CDuz duz;
    CLuk luk;
    const int jeDuz = komadi[i].GetSegment(0, duz, luk, tol) == ASegment3d::SG_DUZ3D;
    // bTekst wins over bTackaNaSeg when both are set.
    if (bTekst)
        s.MedjukotaIzTacke(i, p, jeDuz, duz, luk, tol, 1, duzinaTeksta, podaci, 1);
    else if (bTackaNaSeg)
        s.TackaNaSegmentuIzTacke(i, p, jeDuz, duz, luk, tol);
    else
        s.MedjukotaIzTacke(i, p, jeDuz, duz, luk, tol, 0, duzinaTeksta, podaci, 0);
}
