// Editing a series area: offset of one side, grip moves.
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"

#include <memory>

CTacka2d COblastSerije::SredinaStrane(CPoliLinija2d const& kontura, int i)
{
    CSegment2d* s = nullptr;
    kontura.GetSegment(i, s);
    const std::unique_ptr<CSegment2d> strana(s);
    return strana->SrednjaTacka();
}

bool COblastSerije::DodajStranu(CPoliLinija2d& kontura, CTacka2d const& p, CTacka2d const& m,
                                CTacka2d const& q, CToler const& tol)
{
    CLuk2d luk;
    // Init of the arc fails for three collinear points, and the side then becomes the plain
    // segment from p to q.
    if (luk.Init(p, m, q, tol)) return kontura.DodajSegment(luk, tol, false);
    return kontura.DodajSegment(CDuz2d(p, q), tol, false);
}

int COblastSerije::Ofsetuj(int i, double distanca, CToler const& tol)
{
    if (CToler::Jednaki(distanca, 0.0, tol)) return 1;
    // The sign depends on the contour's sense, so that a positive distance leads into the area
    // whichever way the nodes run.
    const double s = m_Poli2d.GetSmer() ? -distanca : distanca;
    CArray<double, double> ofseti;
    ofseti.SetSize(4);
    for (int k = 0; k < 4; ++k)
        ofseti[k] = 0.0;
    // The moved side at place 1 or 2 of the copy, so that the closing node stays.
    int napred = 0, nazad = 0;
    switch (i)
    {
    case 0:
        // Shifting by 3 puts old side 0 at place 1, and shifting the result by 1 restores the
        // numbering, as 3 + 1 = 4. Side 3 uses the opposite pair: 1 forward, to place 2, and 3
        // back.
        napred = 3, nazad = 1, ofseti[1] = s;
        break;
    case 1:
        ofseti[1] = s;
        break;
    case 2:
        ofseti[2] = s;
        break;
    case 3:
        napred = 1, nazad = 3, ofseti[2] = s;
        break;
    default:
        return 0;
    }
    CPoliLinija2d kopija = m_Poli2d;
    if (napred) ShiftujPoli2d(kopija, napred, tol);
    CPoliLinija2d rezultat;
    int status = 0;
    if (!kopija.AdvancedOffset(ofseti, status, rezultat, 0.0, 0.0, 0, tol)) return 0;
    if (rezultat.BrojSegmenata() != 4 || !rezultat.Zatvoren(tol) || rezultat.ImaSamopresecanja(tol)) return 0;
    if (nazad) ShiftujPoli2d(rezultat, nazad, tol);

    CPoliLinija3d p(rezultat, tol);
    p.Transformisi(m_Transform);
    COblastSerije proba;
    if (!proba.Init(p, 0, tol)) return 0;
    // The line is thrown away; making it only proves that the new area still admits a series line.
    CLinijaSerije linija;
    if (!proba.NapraviLinijuSerije(linija, -1.0, tol, 0)) return 0;
    // Read while the old contour and placement are still in force. Init resets both parameters to
    // 0, so the point is set again afterwards, measured from the new side 3.
    const CTacka ref = GetRefTackuKotneLinije(tol);
    *this = proba;
    SetRefTackuKotneLinije(ref, 0, tol);
    return 1;
}

int COblastSerije::Gripuj(int const* gripovi, CVektor const& v, CToler const& tol)
{
    CTransform nazad = m_Transform;
    if (!nazad.InvertujTransformaciju()) return 0;
    CVektor u = v;
    u.Transformisi(nazad);
    // Only the part of the move within the area's plane counts; a move straight out of the plane
    // ends as a null shift and gives 0.
    const CVektor2d pomak(u.GetX(), u.GetY());
    if (pomak.IsNull(tol)) return 0;

    CTacka2d p[4];
    for (int k = 0; k < 4; ++k)
    {
        p[k] = m_Poli2d.GetCvor(k);
        if (gripovi[k]) p[k] += pomak;
    }
    // Points through which sides 0 and 2 are rebuilt, indexed by half the side number. gripovi is
    // read up to entry 6.
    CTacka2d m[2];
    for (int k : {0, 1})
    {
        const int strana = 2 * k;
        if (gripovi[4 + strana])
            m[k] = SredinaStrane(m_Poli2d, strana) + pomak;
        else if (m_Poli2d.SegmentDuz(strana))
            m[k] = p[strana] + (p[strana + 1] - p[strana]) * 0.5;
        else
            m[k] = SredinaStrane(m_Poli2d, strana);
    }

    // The sides are appended head to tail from p[0] back to p[0]; sides 1 and 3 are made as
    // segments, whatever was moved.
    CPoliLinija2d kontura;
    if (!DodajStranu(kontura, p[0], m[0], p[1], tol) ||
        !kontura.DodajSegment(CDuz2d(p[1], p[2]), tol, false) ||
        !DodajStranu(kontura, p[2], m[1], p[3], tol) || !kontura.DodajSegment(CDuz2d(p[3], p[0]), tol, false))
        return 0;

    COblastSerije proba;
    if (!proba.Init(CPoliLinija3d(kontura, tol), 1, tol)) return 0;
    CLinijaSerije linija;
    if (!proba.NapraviLinijuSerije(linija, -1.0, tol, 1)) return 0;
    // The probe serves as a test only. The placement and both dimension-line parameters keep their
    // values, so the dimension line follows the middle of side 3.
    m_Poli2d = kontura;
    return 1;
}
