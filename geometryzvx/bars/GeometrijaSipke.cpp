// The bar geometry: set-up, normal rules, transformation, measures, drawing and the offset of
// a polyline bar.
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "classlib/CString.h"
#include "coresvc/Assert.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/AcGiWorldDraw.h"

#include <cmath>
#include <optional>

namespace
{
// The unit direction from node 0 to node 1 of a straight polyline.
CVektor PravacLinije(CPoliLinija3d const& p, CToler const& tol)
{
    CVektor D(p.GetCvor(0), p.GetCvor(1));
    D.Normalizuj(tol);
    return D;
}

// The offset of a polyline lying in the plane z = 0, in that plane: the projection with its
// arcs, the per-segment offset and back into 3D.
int OfsetURavni(CPoliLinija3d const& uRavni, CArray<double, double> const& ofseti, double pocetak,
                double kraj, int opcija, CPoliLinija3d& ofset)
{
    CToler const& tol = CToler::gDefltTol;
    CPoliLinija2d p2d, r2d;
    // The projection drops z, so the polyline must already lie in z = 0; OfsetPolilinije moves it
    // there first.
    uRavni.GetProjektovanuPoli2dSaLukovima(p2d, tol);
    int status = 0;
    if (!p2d.AdvancedOffset(ofseti, status, r2d, pocetak, kraj, opcija, tol)) return 0;
    // Offset and source must match segment for segment. A result that lost or gained a segment is
    // refused, and ofset is then left unwritten.
    if (r2d.BrojSegmenata() != p2d.BrojSegmenata()) return 0;
    ofset = CPoliLinija3d(r2d, tol);
    return 1;
}
} // namespace

// The default is a polyline bar without nodes and with zero measures. The constructor from a
// polyline delegates here because SetPoliLinija3d reads the kind, normal and polyline held so far
// before replacing them.
CGeometrijaSipke::CGeometrijaSipke()
    : m_tip(tgsPoli), m_dPoluprecnik(0.0), m_dZbirPreklopaSpirale(0.0), m_dPreklop(0.0)
{
}

CGeometrijaSipke::CGeometrijaSipke(CPoliLinija3d const& p) : CGeometrijaSipke()
{
    SetPoliLinija3d(p, CToler::gDefltTol);
}

// Tries in turn: the null vector for a bent polyline, the old normal if it is perpendicular to the
// new line, a normal derived from the old line or the old plane, and last an arbitrary
// perpendicular. Whatever it returns for a straight line is therefore meant to be perpendicular to
// that line.
CVektor CGeometrijaSipke::NormalaPoliLinije(CGeometrijaSipke const& dosad, CPoliLinija3d const& p,
                                            SRavanDelova& ravan, CToler const& tol)
{
    if (!p.DaLiJeLinija(tol)) return CVektor();
    CVektor const& m = dosad.m_Normala;
    const CVektor D = PravacLinije(p, tol);
    if (!m.IsNull(tol) && m.Ortogonalan(D, tol)) return m;
    // The cached description belongs to one dosad. Passing the same ravan with another bar, or
    // after dosad has changed, would give normals from the wrong geometry.
    if (!ravan.izracunata)
    {
        // The polyline so far: a polyline bar's own, a circle or spiral as polyline.
        std::optional<CGeometrijaSipke> kao;
        if (dosad.m_tip != tgsPoli)
        {
            // PoliLinearizuj changes the bar it is called on, so it works on a copy and dosad
            // stays a ring or spiral. The copy has to outlive the reference stara below.
            kao.emplace(dosad);
            kao->PoliLinearizuj();
        }
        CPoliLinija3d const& stara = kao ? kao->m_PoliLinija3d : dosad.m_PoliLinija3d;
        ravan.linija = stara.DaLiJeLinija(tol) != 0;
        if (ravan.linija)
            ravan.pravac = PravacLinije(stara, tol);
        else
            ravan.ravna = stara.NormalaRavni(ravan.normala, tol) != 0;
        ravan.izracunata = true;
    }
    if (ravan.linija)
    {
        // C is the old side direction, across both the old line and its normal; D x C keeps that
        // side and tilts the normal with the line. With m = z, an old line along x and D =
        // (1,0,1)/√2, C is y and N is (-1,0,1)/√2. If D runs along C the product is null and the
        // arbitrary normal is used.
        CVektor C = m * ravan.pravac;
        C.Normalizuj(tol);
        CVektor N = D * C;
        if (!N.IsNull(tol))
        {
            N.Normalizuj(tol);
            return N;
        }
    }
    else if (ravan.ravna && ravan.normala.Ortogonalan(D, tol))
        return ravan.normala;
    return D.GetProizvoljnuNormalu(tol);
}

void CGeometrijaSipke::SetPoliLinija3d(CPoliLinija3d const& p, CToler const& tol)
{
    SRavanDelova ravan;
    // Has to come before the assignments below, since it reads the old kind, normal and polyline
    // from this same bar.
    m_Normala = NormalaPoliLinije(*this, p, ravan, tol);
    m_tip = tgsPoli;
    m_PoliLinija3d = p;
    m_Tacka1 = CTacka();
    m_Tacka2 = CTacka();
    m_dPreklop = 0.0;
    m_dPoluprecnik = 0.0;
}

bool CGeometrijaSipke::PostaviDeo(CGeometrijaSipke const& sipka, double od, double doDuzine,
                                  SRavanDelova& ravan, CToler const& tol)
{
    // The piece is cut straight into this bar's own polyline, so a caller must not count on the
    // previous geometry after false. The normal is then taken from sipka, which is why sipka must
    // be a different object.
    if (!sipka.m_PoliLinija3d.DajPodPoliLiniju3d(od, doDuzine, m_PoliLinija3d, tol) ||
        m_PoliLinija3d.BrojSegmenata() == 0)
        return false;
    m_Normala = NormalaPoliLinije(sipka, m_PoliLinija3d, ravan, tol);
    m_tip = tgsPoli;
    m_Tacka1 = CTacka();
    m_Tacka2 = CTacka();
    m_dPreklop = 0.0;
    m_dPoluprecnik = 0.0;
    // A copy of sipka would carry this sum and SetPoliLinija3d does not touch it, so it is copied
    // here explicitly.
    m_dZbirPreklopaSpirale = sipka.m_dZbirPreklopaSpirale;
    return true;
}

void CGeometrijaSipke::SetNormala(CVektor const& n, CToler const& tol)
{
    m_Normala = n;
    m_Normala.Normalizuj(tol);
}

void CGeometrijaSipke::PokusajPostavitiNormaluPoliLinijskojAkoJeNema(CToler const& tol)
{
    if (m_tip != tgsPoli) return;
    // A bent polyline defines its own plane, so the stored normal is cleared; only a straight one
    // needs it.
    if (!m_PoliLinija3d.DaLiJeLinija(tol))
    {
        m_Normala.SetNull();
        return;
    }
    const CVektor D = PravacLinije(m_PoliLinija3d, tol);
    if (m_Normala.IsNull(tol) || !m_Normala.Ortogonalan(D, tol))
        m_Normala = D.Ortogonalan(CVektor::zVektor, tol) ? CVektor::zVektor : D.GetProizvoljnuNormalu(tol);
    // The drawing's z axis wins whenever it is perpendicular to the bar, even over a normal that
    // was already usable. If the conversion leaves z as it is, a bar along x with normal y ends
    // with normal z.
    CVektor z = CVektor::zVektor;
    z.Transformisi(CTransform::GetConvert2dTo3d());
    z.Normalizuj(CToler::gDefltTol);
    if (z.Ortogonalan(D, CToler::gDefltTol)) m_Normala = z;
}

void CGeometrijaSipke::Transformisi(CTransform const& t)
{
    if (m_tip == tgsPoli)
    {
        m_PoliLinija3d.Transformisi(t);
        // A null normal means a bent bar and stays null. Any other is normalised again because the
        // transformation may scale it.
        if (!m_Normala.IsNull(CToler::gDefltTol))
        {
            m_Normala.Transformisi(t);
            m_Normala.Normalizuj(CToler::gDefltTol);
        }
        return;
    }
    m_Tacka1.Transformisi(t);
    m_Tacka2.Transformisi(t);
    m_Normala.Transformisi(t);
    m_Normala.Normalizuj(CToler::gDefltTol);
    const double s = t.GetScale();
    if (s == 1.0) return;
    // A ring's radius is measured again from its two moved points, so it agrees with them; a
    // spiral's points lie on its axis and say nothing of the radius, so that is scaled.
    m_dPoluprecnik = m_tip == tgsKrug ? CTacka::OdstojanjeTacaka(m_Tacka1, m_Tacka2) : s * m_dPoluprecnik;
    m_dPreklop *= s;
}

double CGeometrijaSipke::Duzina() const
{
    switch (m_tip)
    {
    case tgsPoli:
        return m_PoliLinija3d.Duzina();
    case tgsKrug:
        return 2.0 * M_PI * m_dPoluprecnik + m_dPreklop;
    case tgsSpirala:
    {
        // L / h is the number of turns, and each turn is the hypotenuse of the pitch and the
        // circumference. With L = 1000, h = 100 and radius 50 there are 10 turns of about 329.7,
        // in all about 3297.
        const double L = CTacka::OdstojanjeTacaka(m_Tacka1, m_Tacka2);
        const double h = m_dPreklop;
        const double obim = 2.0 * M_PI * m_dPoluprecnik;
        return L * std::sqrt(h * h + obim * obim) / h;
    }
    }
    return 0.0;
}

void CGeometrijaSipke::Okvir(CVektor ose[3]) const
{
    CVektor n = m_Normala;
    n.Normalizuj(CToler::gDefltTol);
    ose[0] = CVektor(m_Tacka1, m_Tacka2);
    ose[0].Normalizuj(CToler::gDefltTol);
    // Normal x axis completes a right-handed frame: normal z and axis x give y. This relies on the
    // normal being perpendicular to the line between the two points.
    ose[1] = n * ose[0];
    ose[1].Normalizuj(CToler::gDefltTol);
    ose[2] = n;
}

void CGeometrijaSipke::GetTransformacijuUkanonskiPolozaj(CTransform& T, CToler const& tol) const
{
    if (m_tip == tgsPoli)
    {
        m_PoliLinija3d.GetTransformacijuUkanonskiPolozaj(T, tol, nullptr);
        return;
    }
    T.SetJed();
    if (m_tip != tgsKrug && m_tip != tgsSpirala) return;
    CVektor ose[3];
    Okvir(ose);
    const CVektor svet[3] = {CVektor::xVektor, CVektor::yVektor, CVektor::zVektor};
    T.PrevediSistemUSistem(svet, CTacka(), ose, m_Tacka1);
}

CTacka CGeometrijaSipke::GetCentarGabarita() const
{
    switch (m_tip)
    {
    case tgsPoli:
        return m_PoliLinija3d.GetGabarit().GetCentar();
    case tgsKrug:
        return m_Tacka1;
    case tgsSpirala:
        return GetSredinuOseSpirale();
    }
    return CTacka();
}

CVektor CGeometrijaSipke::DajNormaluSegmenta(int i, CToler const& tol) const
{
    // For a ring, a spiral, a straight bar or a planar polyline the answer is the same for the
    // whole bar, and i is not checked.
    if (m_tip != tgsPoli || m_PoliLinija3d.DaLiJeLinija(tol)) return m_Normala;
    CVektor n;
    if (m_PoliLinija3d.NormalaRavni(n, tol)) return n;
    const int S = m_PoliLinija3d.BrojSegmenata();
    if (i < 0 || i >= S) return CVektor::zVektor;
    CDuz duz;
    CLuk luk;
    if (m_PoliLinija3d.GetSegment(i, duz, luk, tol) == ASegment3d::SG_LUK3D)
        n = luk.Normala(tol);
    else
    {
        // A straight segment takes its plane from the chord of the next one, and the last segment
        // from the one before. With S = 4, i = 3 gives prvi = 2 and nodes 2, 3 and 4. Collinear
        // nodes give a null product and fall back to z.
        const int prvi = i + 1 < S ? i : i - 1;
        CPoliLinija3d const& p = m_PoliLinija3d;
        n = CVektor(p.GetCvor(prvi), p.GetCvor(prvi + 1)) * CVektor(p.GetCvor(prvi + 1), p.GetCvor(prvi + 2));
        if (n.IsNull(tol))
            n = CVektor::zVektor;
        else
            n.Normalizuj(tol);
    }
    // Horizontal segments get +z whether the bar turns left or right there; other directions keep
    // their sign.
    if (n.IsEqual(-CVektor::zVektor, tol)) n = CVektor::zVektor;
    return n;
}

CString CGeometrijaSipke::Dump() const
{
    static const wchar_t* const imena[] = {L"polilinija", L"krug", L"spirala"};
    // Guards the index into imena against a kind outside the enumeration, which is printed with an
    // empty name and "?".
    const bool poznat = m_tip >= tgsPoli && m_tip <= tgsSpirala;
    CString s;
    s.Format(L"{%s:", poznat ? imena[m_tip] : L"");
    CTacka const& a = m_Tacka1;
    CTacka const& b = m_Tacka2;
    CVektor const& n = m_Normala;
    switch (m_tip)
    {
    case tgsKrug:
        // R is measured between the two points, not read from m_dPoluprecnik. The last value is
        // the lap; for a spiral the same field is printed as the pitch V.
        s.AppendFormat(L"C=(%g,%g,%g) T=(%g,%g,%g) R=%g N=(%g,%g,%g) P=%g", a.GetX(), a.GetY(), a.GetZ(),
                       b.GetX(), b.GetY(), b.GetZ(), CTacka::OdstojanjeTacaka(a, b), n.GetX(), n.GetY(),
                       n.GetZ(), m_dPreklop);
        break;
    case tgsSpirala:
        s.AppendFormat(L"O1=(%g,%g,%g) O2=(%g,%g,%g) R=%g V=%g N=(%g,%g,%g)", a.GetX(), a.GetY(), a.GetZ(),
                       b.GetX(), b.GetY(), b.GetZ(), m_dPoluprecnik, m_dPreklop, n.GetX(), n.GetY(),
                       n.GetZ());
        break;
    case tgsPoli:
        s += m_PoliLinija3d.Dump();
        if (m_PoliLinija3d.DaLiJeLinija(CToler::gDefltTol))
            s.AppendFormat(L"N=(%g,%g,%g)", n.GetX(), n.GetY(), n.GetZ());
        break;
    default:
        s += L"?";
    }
    s += L"}";
    return s;
}

CPoliLinija3d const* CGeometrijaSipke::PoliLinijaZaCrtanje(CPoliLinija3d& pomocna) const
{
    switch (m_tip)
    {
    case tgsPoli:
        // Points at the member without copying, while the other kinds return the caller's pomocna.
        // The result is valid only as long as both the bar and pomocna live.
        return &m_PoliLinija3d;
    case tgsSpirala:
        // A spiral without a usable pitch, radius or axis has nothing to draw.
        if (!IspravnaSpirala()) return nullptr;
        GetPoliLinijuSpiraleZaCrtanje(pomocna);
        return &pomocna;
    case tgsKrug:
        GetPoliLinijuKrugaZaCrtanje(pomocna);
        return &pomocna;
    }
    return nullptr;
}

int CGeometrijaSipke::worldDraw(AcGiWorldDraw* draw, int marker) const
{
    CPoliLinija3d pomocna;
    CPoliLinija3d const* p = PoliLinijaZaCrtanje(pomocna);
    return p ? p->worldDraw(draw, marker) : 1;
}

int CGeometrijaSipke::worldDrawThick(AcGiWorldDraw* draw, double debljina, int marker) const
{
    CPoliLinija3d pomocna;
    CPoliLinija3d const* p = PoliLinijaZaCrtanje(pomocna);
    return p ? p->worldDrawThick(draw, debljina, marker) : 1;
}

int CGeometrijaSipke::OfsetPolilinije(CArray<double, double> const& ofseti, double promenaPocetka,
                                      double promenaKraja, int opcija)
{
    // A ring or spiral picked by the user has no per-segment offset.
    if (m_tip != tgsPoli)
    {
        S4_WARNING("Only a polyline bar can be offset in CGeometrijaSipke::OfsetPolilinije(...)");
        return 0;
    }
    CTransform T;
    if (!m_PoliLinija3d.Ravanska(T, CToler::gDefltTol)) return 0;
    if (ofseti.GetSize() != m_PoliLinija3d.BrojSegmenata()) return 0;
    // All work is done on copies, so each return of 0 leaves the bar unchanged.
    CPoliLinija3d uRavni(m_PoliLinija3d);
    uRavni.Transformisi(T);
    CPoliLinija3d ofset;
    if (!OfsetURavni(uRavni, ofseti, promenaPocetka, promenaKraja, opcija, ofset)) return 0;
    // T is inverted in place: up to here it leads into the plane z = 0, afterwards back to the
    // bar's position.
    if (ofset.BrojSegmenata() != uRavni.BrojSegmenata() || !T.InvertujTransformaciju()) return 0;
    ofset.Transformisi(T);
    // SetPoliLinija3d would choose the normal anew, so the bar's own is saved and put back.
    const CVektor normala = m_Normala;
    SetPoliLinija3d(ofset, CToler::gDefltTol);
    m_Normala = normala;
    return 1;
}
