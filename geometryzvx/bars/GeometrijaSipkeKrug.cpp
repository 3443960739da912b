// Ring and spiral bars: set-up, offsets, drawing polylines and recognition of a drawn ring.
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"

#include <cmath>

namespace
{
// Keeps rings and spirals in one set of fields: two points, a radius, a normal and m_dPreklop,
// which is the lap of a ring but the pitch of a spiral, so m_tip must be known before reading it.
// For a ring the points are the centre and a point on the circle; for a spiral they are the ends
// of the axis. The setters and offsets check everything before they write, so a refused call
// leaves the bar as it was. The drawing methods compute polylines from these fields,
// PoliLinearizuj makes such a drawing the bar itself, and PokusajPrevestiUKrug goes the other way,
// from two arcs to a ring.
double Toler()
{
    return CToler::gDefltTol.GetTackaToler();
}

// A ring's lap stays below this share of its circumference.
double NajveciPreklop(double poluprecnik)
{
    // A radius of 100 has a circumference of about 628, so the limit is about 565.
    return 0.9 * 2.0 * M_PI * poluprecnik;
}

// A normal that is not null and is perpendicular to the line from a to b.
bool NormalaOkomita(CVektor const& n, CTacka const& a, CTacka const& b)
{
    return !n.IsNull(CToler::gDefltTol) && CVektor(a, b).Ortogonalan(n, CToler::gDefltTol);
}

// Appends the segment from a to b unless it is shorter than the tolerance.
bool DodajDuz(CPoliLinija3d& out, CTacka const& a, CTacka const& b)
{
    // The result tells the caller whether anything was drawn, so that it can keep its current
    // point when nothing was.
    if (CTacka::OdstojanjeTacaka(a, b) < Toler()) return false;
    out.DodajSegment(CDuz(a, b), TPL_BILO_KOJI, 0, CToler::gDefltTol);
    return true;
}
} // namespace

void CGeometrijaSipke::Postavi(ETipGeometrijeSipke tip, CTacka const& t1, CTacka const& t2,
                               double poluprecnik, double preklop, CVektor const& normala)
{
    m_Tacka1 = t1;
    m_Tacka2 = t2;
    m_dPoluprecnik = poluprecnik;
    m_dPreklop = preklop;
    m_Normala = normala;
    m_Normala.Normalizuj(CToler::gDefltTol);
    // A ring or spiral lives in the fields above, so a polyline from an earlier shape must not
    // stay behind.
    m_PoliLinija3d.BrisiSve();
    m_tip = tip;
}

int CGeometrijaSipke::SetKrug(CTacka const& centar, CTacka const& tackaNaKrugu, double preklop,
                              CVektor const& normala)
{
    if (preklop < 0.0) return 0;
    const double R = CTacka::OdstojanjeTacaka(centar, tackaNaKrugu);
    if (R <= Toler()) return 0;
    if (!NormalaOkomita(normala, centar, tackaNaKrugu)) return 0;
    if (preklop >= NajveciPreklop(R)) return 0;
    Postavi(tgsKrug, centar, tackaNaKrugu, R, preklop, normala);
    return 1;
}

void CGeometrijaSipke::GetKrug(CTacka& centar, CTacka& tackaNaKrugu, double& preklop, CVektor& normala) const
{
    centar = m_Tacka1;
    tackaNaKrugu = m_Tacka2;
    preklop = m_dPreklop;
    normala = m_Normala;
}

// A lap out of range, or a bar that is not a ring, is ignored without notice.
void CGeometrijaSipke::SetDuzinaPreklopa(double preklop)
{
    if (m_tip != tgsKrug) return;
    if (preklop >= 0.0 && preklop < NajveciPreklop(m_dPoluprecnik)) m_dPreklop = preklop;
}

// A positive d shrinks the ring and a negative one enlarges it: radius 500 with d = 40 gives 460.
// The lap limit is checked against the new radius, since a smaller ring allows less lap.
int CGeometrijaSipke::OfsetKruga(double d, double dodatniPreklop)
{
    if (dodatniPreklop < 0.0) return 0;
    const double R = m_dPoluprecnik - d;
    if (R <= 10.0 * Toler()) return 0;
    const double preklop = m_dPreklop + dodatniPreklop;
    if (preklop > NajveciPreklop(R)) return 0;
    // The direction to the point on the circle is kept, because the lap is centred there; just its
    // distance changes with the radius.
    CVektor smer(m_Tacka1, m_Tacka2);
    smer.Normalizuj(CToler::gDefltTol);
    m_dPoluprecnik = R;
    m_dPreklop = preklop;
    m_Tacka2 = m_Tacka1 + smer * R;
    return 1;
}

// Draws the ring as two arcs that meet opposite m_Tacka2 and overlap around it. Each is half a
// circle plus half the lap, so the drawing is longer than the circumference by exactly the lap.
void CGeometrijaSipke::GetPoliLinijuKrugaZaCrtanje(CPoliLinija3d& out) const
{
    out.BrisiSve();
    const double R = m_dPoluprecnik;
    const CVektor V(m_Tacka1, m_Tacka2);
    const CTacka suprotna = m_Tacka1 - V;
    CVektor W = V * m_Normala;
    W.Normalizuj(CToler::gDefltTol);
    const CTacka Q1 = m_Tacka1 + W * R;
    const CTacka Q2 = m_Tacka1 - W * R;
    int err = 0;
    const CLuk A1(m_Tacka2, Q1, suprotna, err);
    const CLuk A2(suprotna, Q2, m_Tacka2, err);
    // Half the lap as a share of a half circle. Radius 100 and lap 62.8 give 31.4 / 314, about
    // 0.1: c lies that far before m_Tacka2 and d that far after it.
    const double x = (m_dPreklop * 0.5) / (R * M_PI);
    const CTacka c = A2.Linear(1.0 - x);
    const CTacka d = A1.Linear(x);
    out.DodajSegment(CLuk(c, Q1, suprotna, err), TPL_BILO_KOJI, 1, CToler::gDefltTol);
    out.DodajSegment(CLuk(suprotna, Q2, d, err), TPL_BILO_KOJI, 1, CToler::gDefltTol);
}

// Undoes the drawing: the joint of the two arcs is opposite the middle of the lap, so mirroring it
// through the centre gives the ring's point. Fields are written only after every check has passed.
int CGeometrijaSipke::PokusajPrevestiUKrug(CToler const& tol)
{
    CPoliLinija3d const& p = m_PoliLinija3d;
    if (m_tip != tgsPoli || p.BrojSegmenata() != 2 || p.BrojLukova() != 2) return 0;
    CDuz duz;
    CLuk A1, A2;
    if (p.GetSegment(0, duz, A1, tol) != ASegment3d::SG_LUK3D ||
        p.GetSegment(1, duz, A2, tol) != ASegment3d::SG_LUK3D)
        return 0;
    // Both arcs on one circle, turning the same way.
    const CTacka C = A1.GetCentar();
    const double R = A1.GetRadius();
    if (!A2.GetCentar().IsEqual(C, tol) || CToler::Razliciti(A2.GetRadius(), R, tol) ||
        !A1.Normala(tol).Istosmeran(A2.Normala(tol), tol))
        return 0;
    const CTacka E1 = A1.GetTeme2();
    const CTacka P2 = C - CVektor(C, E1);
    CLuk L;
    int err = 0;
    // The arc from the start of the first arc, through the mirrored point, to the end of the
    // second is the lap itself.
    L.Init(A1.GetTeme1(), P2, A2.GetTeme2(), err, tol);
    if (err != 0) return 0;
    // The arcs must close the circle and overlap by that arc: two arcs falling short of the
    // circle also give one through the three points.
    const double preklop = L.Duzina();
    // With radius 100, two arcs of 330 add up to 660, which is 628.3 plus a lap of 31.7. Two arcs
    // of 300 leave a gap of 28.3 and fail, as 600 is not 656.6.
    if (CToler::Razliciti(A1.Duzina() + A2.Duzina(), 2.0 * M_PI * R + preklop, tol) ||
        preklop >= NajveciPreklop(R))
        return 0;
    m_Tacka1 = C;
    m_Tacka2 = P2;
    m_dPoluprecnik = CTacka::OdstojanjeTacaka(C, E1);
    m_dPreklop = preklop;
    m_tip = tgsKrug;
    m_Normala = A1.Normala(tol);
    return 1;
}

// The pitch goes to Postavi in the place of the lap. The axis must be at least one pitch long, and
// the normal perpendicular to it.
int CGeometrijaSipke::SetSpirala(CTacka const& pocetak, CTacka const& kraj, double poluprecnik,
                                 double visinaFaze, CVektor const& normala)
{
    if (poluprecnik <= Toler() || visinaFaze <= Toler()) return 0;
    const double L = CTacka::OdstojanjeTacaka(pocetak, kraj);
    if (L <= Toler() || CToler::Manji(L, visinaFaze, CToler::gDefltTol)) return 0;
    if (!NormalaOkomita(normala, pocetak, kraj)) return 0;
    Postavi(tgsSpirala, pocetak, kraj, poluprecnik, visinaFaze, normala);
    return 1;
}

void CGeometrijaSipke::GetSpirala(CTacka& pocetak, CTacka& kraj, double& poluprecnik, double& visinaFaze,
                                  CVektor& normala) const
{
    pocetak = m_Tacka1;
    kraj = m_Tacka2;
    poluprecnik = m_dPoluprecnik;
    visinaFaze = m_dPreklop;
    normala = m_Normala;
}

int CGeometrijaSipke::IspravnaSpirala() const
{
    // Other types have nothing to check here and pass.
    if (m_tip != tgsSpirala) return 1;
    const double L = CTacka::OdstojanjeTacaka(m_Tacka1, m_Tacka2);
    if (m_dPoluprecnik <= Toler() || m_dPreklop <= Toler() || L <= Toler()) return 0;
    return CToler::Manji(L, m_dPreklop, CToler::gDefltTol) ? 0 : 1;
}

CTacka CGeometrijaSipke::GetSredinuOseSpirale() const
{
    return m_Tacka1 + CVektor(m_Tacka1, m_Tacka2) * 0.5;
}

// d reduces the radius, while a and b cut the axis at its start and end. An axis of 1000 with a =
// b = 30 becomes 940, which is accepted for a pitch of 200 and refused for one of 950.
int CGeometrijaSipke::OfsetSpirale(double d, double a, double b)
{
    const double R = m_dPoluprecnik - d;
    if (R <= 10.0 * Toler()) return 0;
    const double L = CTacka::OdstojanjeTacaka(m_Tacka1, m_Tacka2) - (a + b);
    if (L <= 10.0 * Toler()) return 0;
    // The axis never gets shorter than the pitch.
    if (CToler::Manji(L, m_dPreklop, CToler::gDefltTol)) return 0;
    // Taken before the points move, since both shifts must follow the same axis.
    CVektor A(m_Tacka1, m_Tacka2);
    A.Normalizuj(CToler::gDefltTol);
    m_dPoluprecnik = R;
    m_Tacka1 = m_Tacka1 + A * a;
    m_Tacka2 = m_Tacka2 - A * b;
    return 1;
}

// Draws the spiral flat, as a zigzag in the plane of the axis and W. There is a line across at
// each end, and between them one crossing per half pitch.
void CGeometrijaSipke::GetPoliLinijuSpiraleZaCrtanje(CPoliLinija3d& out) const
{
    out.BrisiSve();
    CVektor A(m_Tacka1, m_Tacka2);
    if (A.IsNull(CToler::gDefltTol)) return;
    const double L = A.Duzina();
    A.Normalizuj(CToler::gDefltTol);
    CVektor W = m_Normala * A;
    W.Normalizuj(CToler::gDefltTol);
    const double R = m_dPoluprecnik;
    const double pola = m_dPreklop / 2.0;

    DodajDuz(out, m_Tacka1 + W * R, m_Tacka1 - W * R);
    // The zigzag begins again on the +W side; the line across the start does not move it.
    CTacka f = m_Tacka1 + W * R;
    // Moves the current point to p when the segment there is drawn.
    auto idi = [&](CTacka const& p)
    {
        if (DodajDuz(out, f, p)) f = p;
    };
    // Whole half pitches only. A length of 1000 with a pitch of 300 gives 6 crossings of 150 and a
    // remainder r of 100.
    const int n = (int)(L / pola);
    for (int i = 0; i < n; i++)
        idi(f + W * (i % 2 == 0 ? -2.0 * R : 2.0 * R) + A * pola);
    const bool neparan = n % 2 != 0;
    const double r = L - n * pola;
    // The last crossing covers the share r / pola of the width. With R = 60 and r = 100 of 150 it
    // goes 80 across, leaving 40.
    double q = -2.0 * R * r / pola;
    // After an odd number of crossings the current point is on the -W side, so the directions
    // swap.
    if (neparan) q = -q;
    idi(f + W * q + A * r);
    // The rest of the width is drawn straight across at the end of the axis, to the far edge.
    double s = -(2.0 * R - std::fabs(q));
    if (neparan) s = -s;
    const CTacka preko = f + W * s;
    DodajDuz(out, f, preko);
    // Moved even if the line was too short to draw, so that the closing line starts exactly at the
    // edge.
    f = preko;
    idi(f + W * (neparan ? -2.0 * R : 2.0 * R));
}

// The drawing is built in a local polyline first, as it is computed from the fields of this same
// bar. A polyline bar is left alone.
void CGeometrijaSipke::PoliLinearizuj()
{
    CPoliLinija3d p;
    if (m_tip == tgsKrug)
        GetPoliLinijuKrugaZaCrtanje(p);
    else if (m_tip == tgsSpirala)
        GetPoliLinijuSpiraleZaCrtanje(p);
    else
        return;
    SetPoliLinija3d(p, CToler::gDefltTol);
}
