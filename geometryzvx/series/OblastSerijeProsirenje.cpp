// Extending a series area to the shape of its bars and for anchorage.
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/series/OblastSerije.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace OblastSerijeProsirenje
{
// A range of x; empty until something is added.
struct Raspon
{
    // Inverted infinities mark the empty range without a flag, and the first Dodaj replaces both:
    // Dodaj(3, 1) gives 1 to 3.
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();

    void Dodaj(double a, double b)
    {
        min = std::min({min, a, b});
        max = std::max({max, a, b});
    }
    bool Prazan() const { return min > max; }
};

CPrava2d Nosac(CPoliLinija2d const& kontura, int i, CToler const& tol)
{
    int greska = 0;
    return CPrava2d(kontura.GetCvor(i), kontura.GetCvor(i + 1), greska, tol);
}

// Side i is an arc whose centre lies on the lines of sides 1 and 3.
bool LukOkoCentra(CPoliLinija2d const& kontura, int i, CToler const& tol)
{
    CDuz2d duz;
    CLuk2d luk;
    if (kontura.GetSegment(i, duz, luk, tol) != CSegment2d::SG_LUK2D) return false;
    // With the centre on the lines of both bar sides, an offset arc stays concentric and its ends
    // slide along the bars.
    const CTacka2d c = luk.GetCentar();
    return Nosac(kontura, 1, tol).PripadaTacka(c, tol) && Nosac(kontura, 3, tol).PripadaTacka(c, tol);
}
} // namespace OblastSerijeProsirenje

using namespace OblastSerijeProsirenje;

// Turns the bar shape so that x is the measuring direction, finds how far the segments flagged in
// krajnji reach past the others, and moves sides 0 and 2 by those lengths. With provera set it
// only tests whether the flagged segments lie outside the middle. A result of 0 leaves the area as
// it was.
int COblastSerije::Prosiri(CPoliLinija3d const& oblik, double ugao, int ogledalo,
                           CArray<int, int> const& krajnji, int uvecaj, int provera, CToler const& tol)
{
    const int Q = oblik.BrojSegmenata();
    if (krajnji.GetSize() < Q) return 0;
    CPoliLinija3d p(oblik);
    CTransform t;
    p.GetTransformacijuUkanonskiPolozaj(t, CToler::gDefltTol, nullptr);
    t.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), ugao);
    p.Transformisi(t);
    // Each segment judged by its chord.
    auto tetiva = [&](int i, Raspon& r) { r.Dodaj(p.GetCvor(i).GetX(), p.GetCvor(i + 1).GetX()); };

    if (provera)
    {
        // The flagged runs at both ends are cut off. A flagged segment inside what remains counts
        // as middle and is still tested below.
        int prvi = 0, posle = Q;
        while (prvi < Q && krajnji[prvi])
            ++prvi;
        while (posle > prvi && krajnji[posle - 1])
            --posle;
        Raspon sredina;
        for (int i = prvi; i < posle; ++i)
            tetiva(i, sredina);
        if (sredina.Prazan()) return 0;
        for (int i = 0; i < Q; ++i)
        {
            if (!krajnji[i]) continue;
            Raspon r;
            tetiva(i, r);
            // Touching is allowed: with a middle of 0 to 10, a flagged 10 to 13 passes and a
            // flagged 8 to 13 fails.
            if (!CToler::VeciJednak(r.min, sredina.max, tol) && !CToler::ManjiJednak(r.max, sredina.min, tol))
                return 0;
        }
        return 1;
    }

    Raspon oznaceni, ostali;
    for (int i = 0; i < Q; ++i)
        tetiva(i, krajnji[i] ? oznaceni : ostali);
    // Both parts are needed to measure one against the other.
    if (oznaceni.Prazan() || ostali.Prazan()) return 0;
    // Unflagged 0 to 10 with flagged -2 to 0 and 10 to 13 gives U = 2 for side 0 and S = 3 for
    // side 2; ogledalo swaps the two.
    double U = CToler::Manji(oznaceni.min, ostali.min, tol) ? ostali.min - oznaceni.min : 0.0;
    double S = CToler::Veci(oznaceni.max, ostali.max, tol) ? oznaceni.max - ostali.max : 0.0;
    // The exact comparison works because both get a literal 0.0 when nothing sticks out.
    if (U == 0.0 && S == 0.0) return 1;
    if (ogledalo) std::swap(U, S);

    if (!Paralelna(tol))
    {
        // Both offsets run on a copy, so a failure of the second does not leave the area half
        // changed.
        COblastSerije kopija(*this);
        if (U > 0 && (!LukOkoCentra(m_Poli2d, 0, tol) || !kopija.Ofsetuj(0, -U, tol))) return 0;
        if (S > 0 && (!LukOkoCentra(kopija.m_Poli2d, 2, tol) || !kopija.Ofsetuj(2, -S, tol))) return 0;
        *this = kopija;
        return 1;
    }

    CVektor2d d(m_Poli2d.GetCvor(1), m_Poli2d.GetCvor(2));
    d.Normalizuj(tol);
    CTacka2d c[4];
    for (int k = 0; k < 4; ++k)
        c[k] = m_Poli2d.GetCvor(k);
    // The middles move with the corners, so a curved side keeps its shape.
    CTacka2d m0 = SredinaStrane(m_Poli2d, 0), m2 = SredinaStrane(m_Poli2d, 2);
    if (U > 0)
    {
        const CVektor2d w = d * (uvecaj ? -U : U);
        c[0] += w, c[1] += w, m0 += w;
    }
    if (S > 0)
    {
        const CVektor2d w = d * (uvecaj ? S : -S);
        c[2] += w, c[3] += w, m2 += w;
    }
    if (!uvecaj)
    {
        // Shortening can carry one side past the other: a length of 6 cut by 4 and 3 comes out as
        // -1 along d, and the sign test refuses it.
        const CVektor2d s1(c[1], c[2]), s3(c[3], c[0]);
        if (s1.Duzina() <= 5 * tol.GetTackaToler() || CVektor2d::SkalarniProizvod(s1, d) <= 0.0) return 0;
        if (s3.Duzina() <= 5 * tol.GetTackaToler() || CVektor2d::SkalarniProizvod(s3, d) >= 0.0) return 0;
    }
    CPoliLinija2d kontura;
    if (!DodajStranu(kontura, c[0], m0, c[1], tol) || !kontura.DodajSegment(CDuz2d(c[1], c[2]), tol, false) ||
        !DodajStranu(kontura, c[2], m2, c[3], tol) || !kontura.DodajSegment(CDuz2d(c[3], c[0]), tol, false))
        return 0;
    if (!kontura.Zatvoren(tol) || kontura.ImaSamopresecanja(tol)) return 0;
    m_Poli2d = kontura;
    return 1;
}

// Replaces side 0 (pocetak set) or side 2 by a line or arc through the bars' ends and joins it to
// the opposite side, which is kept. The area changes only when the result is 1.
int COblastSerije::ProsiriOblastZaSidrenje(int pocetak, OCArray<CDuz> const& sipke, CToler const& tol)
{
    const int n = sipke.GetSize();
    // One bar gives no side, none nothing to measure.
    if (n < 2) return 0;
    auto kraj = [&](int i) { return URavan(pocetak ? sipke[i].GetTeme1() : sipke[i].GetTeme2()); };
    const CTacka2d A = kraj(0), B = kraj(n - 1);

    std::unique_ptr<CSegment2d> nova;
    CLuk2d luk;
    // Three or more bars are tried as an arc through the first, middle and last end; when Init
    // refuses, a straight side is used.
    if (n > 2 && luk.Init(A, kraj(n / 2), B, tol))
        nova = std::make_unique<CLuk2d>(luk);
    else
        nova = std::make_unique<CDuz2d>(A, B);
    if (nova->tip() == CSegment2d::SG_DUZ2D && CTacka2d::OdstojanjeTacaka(A, B) <= 2 * tol.GetTackaToler())
        return 0;
    // At most three ends define the new side, so the rest must be checked to lie on it too.
    for (int i = 0; i < n; ++i)
        if (!nova->PripadaTacka(kraj(i), tol)) return 0;

    const CPrava2d s1 = Nosac(m_Poli2d, 1, tol);
    const double d1 = s1.OdstojanjeDoTacke(nova->GetTeme1(), tol),
                 d2 = s1.OdstojanjeDoTacke(nova->GetTeme2(), tol);
    // Side 0 must end at side 1, and side 2 must start there. For side 0, d1 = 0 and d2 = 8 mean
    // that the new side runs the other way, so it is reversed.
    if (pocetak ? d1 < d2 : d1 > d2) nova->Obrni();
    const CTacka2d E1 = nova->GetTeme1(), E2 = nova->GetTeme2();

    CPoliLinija2d kontura;
    CSegment2d* s = nullptr;
    bool dobro = true;
    if (pocetak)
    {
        m_Poli2d.GetSegment(2, s);
        const std::unique_ptr<CSegment2d> druga(s);
        dobro = kontura.DodajSegment(*nova, tol, false) &&
                kontura.DodajSegment(CDuz2d(E2, m_Poli2d.GetCvor(2)), tol, false) &&
                kontura.DodajSegment(*druga, tol, false) &&
                kontura.DodajSegment(CDuz2d(m_Poli2d.GetCvor(3), E1), tol, false);
    }
    else
    {
        m_Poli2d.GetSegment(0, s);
        const std::unique_ptr<CSegment2d> nulta(s);
        dobro = kontura.DodajSegment(*nulta, tol, false) &&
                kontura.DodajSegment(CDuz2d(m_Poli2d.GetCvor(1), E1), tol, false) &&
                kontura.DodajSegment(*nova, tol, false) &&
                kontura.DodajSegment(CDuz2d(E2, m_Poli2d.GetCvor(4)), tol, false);
    }
    if (!dobro) return 0;

    // The contour goes back into the drawing and a new area is initialised from it; the current
    // one is overwritten only once that works.
    CPoliLinija3d p(kontura, tol);
    p.Transformisi(m_Transform);
    COblastSerije sveza;
    if (!sveza.Init(p, 0, tol)) return 0;
    *this = sveza;
    return 1;
}
