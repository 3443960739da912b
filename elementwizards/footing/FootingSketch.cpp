/*
 * Works out the corner points of a footing section from its dimensions and joins them into the
 * outlines and top lines of the previews. Pad and strip each have one function for their corners,
 * which both the outline and the top line call, so the two agree. Separately, a bar sketch is
 * bent: the bending item gives the angles, lengths and mandrels, and the result is stored as bar
 * geometry, with the straight-edged sketch standing in when bending fails.
 */
#include "elementwizards/footing/FootingSketch.h"

#include "entitystore/OblikovanjeArmatureItem.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace
{
// The points in order, a point equal to the one before left out.
CPoliLinija2d KrozTacke(std::initializer_list<CTacka2d> tacke)
{
    CPoliLinija2d poli;
    const CTacka2d* prethodna = nullptr;
    for (const CTacka2d& t : tacke)
    {
        if (prethodna && !prethodna->IsEqual(t, CToler::gDefltTol))
            poli.DodajSegment(CDuz2d(*prethodna, t), CToler::gDefltTol, false);
        // Moves on only past a point that was kept, so each distance is measured from the last
        // kept point and the segments stay joined.
        if (!prethodna || !prethodna->IsEqual(t, CToler::gDefltTol)) prethodna = &t;
    }
    return poli;
}

// Compares two coordinates with the point tolerance, for corners known to share the other
// coordinate.
bool Iste(double a, double b)
{
    return std::fabs(a - b) <= CToler::gDefltTol.GetTackaToler();
}

// Corners counterclockwise from the bottom left: P1 and P2 the base, P3 and C the tops of the
// outer faces, P4 and B the feet of the stub, A its top right and F its top left.
struct STackeStope
{
    CTacka2d P1, P2, P3, P4, A, F, B, C;
};

STackeStope TackeStope(const SFootingSketch& s)
{
    const double x = s.m_dX, y = s.m_dY, H = s.m_dStubHeight;
    const double desno = s.m_dColumnAxis + s.m_dColumnWidth / 2,
                 levo = s.m_dColumnAxis - s.m_dColumnWidth / 2;
    // The stub starts from the higher side, so its top is level even when the sides differ: sides
    // reaching 50 and 40 with a stub of 20 both go up to 70.
    const double vrh =
        std::max(y + s.m_dRightHeight + s.m_dRightRise, y + s.m_dLeftHeight + s.m_dLeftRise) + H;
    STackeStope t{CTacka2d(x, y),
                  CTacka2d(x + s.m_dPadWidth, y),
                  CTacka2d(x + s.m_dPadWidth, y + s.m_dRightHeight),
                  CTacka2d(x + desno, y + s.m_dRightHeight + s.m_dRightRise),
                  CTacka2d(x + desno, vrh),
                  CTacka2d(x + levo, vrh),
                  CTacka2d(x + levo, y + s.m_dLeftHeight + s.m_dLeftRise),
                  CTacka2d(x, y + s.m_dLeftHeight)};
    if (std::fabs(s.m_dAngle) > CToler::gDefltTol.GetVektorToler())
    {
        CTransform2d r;
        r.Rotiraj(t.P1, s.m_dAngle);
        // P1 is the centre of the rotation and stays where it is, so it is not in the list.
        for (CTacka2d* p : {&t.P2, &t.P3, &t.P4, &t.A, &t.F, &t.B, &t.C})
            p->Transformisi(r);
    }
    return t;
}

// Here A is the top left and F the top right, the reverse of the pad's corners. The stub is as
// wide as the strip, so the column axis and column width play no part.
struct STackeTrake
{
    CTacka2d P1, P2, P3, P4, F, A, B, C;
};

STackeTrake TackeTrake(const SFootingSketch& s)
{
    const double x = s.m_dX, y = s.m_dY, w = s.m_dStripWidth;
    const double vrh = std::max(y + s.m_dRightHeight + s.m_dRightRise, y + s.m_dLeftHeight + s.m_dLeftRise) +
                       s.m_dStubHeight;
    return {CTacka2d(x, y),
            CTacka2d(x + w, y),
            CTacka2d(x + w, y + s.m_dRightHeight),
            CTacka2d(x + w, y + s.m_dRightHeight + s.m_dRightRise),
            CTacka2d(x + w, vrh),
            CTacka2d(x, vrh),
            CTacka2d(x, y + s.m_dLeftHeight + s.m_dLeftRise),
            CTacka2d(x, y + s.m_dLeftHeight)};
}
} // namespace

void SFootingSketch::ClearDimensions()
{
    // Saved around a full reset, so a member added later is cleared unless it is saved here too.
    const double traka = m_dStripWidth, osa = m_dSecondAxis, sirina = m_dSecondWidth;
    *this = SFootingSketch();
    m_dStripWidth = traka;
    m_dSecondAxis = osa;
    m_dSecondWidth = sirina;
}

CPoliLinija2d PadFootingOutline(const SFootingSketch& s)
{
    const STackeStope t = TackeStope(s);
    // The stub's inner corners drop out where the column stands on a face without a rise.
    const bool bezP4 = t.P4.IsEqual(t.P3, CToler::gDefltTol), bezB = t.B.IsEqual(t.C, CToler::gDefltTol);
    // The outline runs from F down the left side, along the base and up to A. It stays open across
    // the top of the stub.
    if (bezP4 && bezB) return KrozTacke({t.F, t.C, t.P1, t.P2, t.P3, t.A});
    if (bezP4) return KrozTacke({t.F, t.B, t.C, t.P1, t.P2, t.P3, t.A});
    if (bezB) return KrozTacke({t.F, t.C, t.P1, t.P2, t.P3, t.P4, t.A});
    return KrozTacke({t.F, t.B, t.C, t.P1, t.P2, t.P3, t.P4, t.A});
}

void StripFootingOutline(const SFootingSketch& s, CPoliLinija2d (&poli)[3])
{
    const STackeTrake t = TackeTrake(s);
    // B lies above C and P4 above P3 at the same X, so comparing heights is enough.
    const bool bezB = Iste(t.B.GetY(), t.C.GetY()), bezP4 = Iste(t.P4.GetY(), t.P3.GetY());
    poli[0] = KrozTacke({t.C, t.P1, t.P2, t.P3});
    // Without a rise on a side, the slope starts or ends at the block's own corner; with none on
    // either side, only the line between block and stub is left.
    if (bezB && bezP4)
        poli[1] = KrozTacke({t.C, t.P3});
    else if (bezB)
        poli[1] = KrozTacke({t.C, t.P3, t.P4});
    else if (bezP4)
        poli[1] = KrozTacke({t.B, t.C, t.P3});
    else
        poli[1] = KrozTacke({t.B, t.C, t.P3, t.P4});
    poli[2] = KrozTacke({t.A, t.B, t.P4, t.F});
}

CDuz2d PadFootingTopLine(const SFootingSketch& s)
{
    const STackeStope t = TackeStope(s);
    const double h = s.m_dStubHeight / 2;
    // With a stub height of 20 the line passes F and A by 10 each. The shift is along X.
    return CDuz2d(CTacka2d(t.F.GetX() - h, t.F.GetY()), CTacka2d(t.A.GetX() + h, t.A.GetY()));
}

CDuz2d StripFootingTopLine(const SFootingSketch& s)
{
    const STackeTrake t = TackeTrake(s);
    const double h = s.m_dStubHeight / 2;
    // A comes first because it is the left corner in the strip.
    return CDuz2d(CTacka2d(t.A.GetX() - h, t.A.GetY()), CTacka2d(t.F.GetX() + h, t.F.GetY()));
}

SSavijanjeOblika::SSavijanjeOblika(const COblikovanjeArmatureItem& item, bool kaoUzengija)
    : m_dPrecnik(item.GetPrecnik())
{
    // Stirrups and bars read different fields of the same item. Bars keep one mandrel for hooks
    // and another for bends.
    if (kaoUzengija)
    {
        m_dUgaoKuke = item.GetAlfa_u();
        m_dDuzinaKuke = item.GetL2();
        m_dTrnKuke = m_dTrnSavijanja = item.GetR3();
    }
    else
    {
        m_dUgaoKuke = item.GetAlfa();
        m_dDuzinaKuke = item.GetL1();
        m_dTrnKuke = item.GetR1();
        m_dTrnSavijanja = item.GetR2();
    }
}

bool SaviOblikSipke(const CPoliLinija2d& skica, const SSavijanjeOblika& savijanje, int kukaPocetak,
                    int kukaKraj, double razmera, CGeometrijaSipke& geometrija)
{
    const CToler& tol = CToler::gDefltTol;
    const CPoliLinija3d nesavijena(skica, tol);

    CZaobljavanjePoliLinije3d zaobljavanje;
    zaobljavanje.m_bZaobli = true;
    zaobljavanje.m_dPrecnikTrna = savijanje.m_dTrnSavijanja;
    zaobljavanje.m_dPrecnikSipke = savijanje.m_dPrecnik;
    zaobljavanje.m_dMetaraPoJedinici = razmera;

    // Holds a pointer to the rounding settings, which must therefore outlive the bending call
    // below.
    CSavijanjePoliLinije3d savijanjeKuka(&zaobljavanje);
    savijanjeKuka.m_dMetaraPoJedinici = razmera;
    savijanjeKuka.m_dUgaoKuke = savijanje.m_dUgaoKuke;
    savijanjeKuka.m_dDuzinaKuke = savijanje.m_dDuzinaKuke;
    savijanjeKuka.m_dPrecnikTrna = savijanje.m_dTrnKuke;
    savijanjeKuka.m_dPrecnikSipke = savijanje.m_dPrecnik;
    savijanjeKuka.m_eKukaPocetak = kukaPocetak;
    savijanjeKuka.m_eKukaKraj = kukaKraj;

    geometrija = CGeometrijaSipke(nesavijena);
    // One straight segment does not define a plane, so the bending is given the Z axis as normal;
    // other shapes pass a zero vector.
    const bool prava = nesavijena.BrojSegmenata() == 1 && nesavijena.DaLiJeLinija(tol);
    // Bent as a copy, so the straight-edged sketch is still whole if bending fails.
    CPoliLinija3d poli = nesavijena;
    int uspeh = 1;
    savijanjeKuka.Modifikuj(uspeh, poli, prava ? CVektor::zVektor : CVektor(0, 0, 0), nullptr);
    // A half-bent bar would show a shape that cannot be made.
    const bool savijena = uspeh == 1;
    // The geometry is filled in either case; the caller learns from the result which of the two it
    // holds.
    geometrija.SetPoliLinija3d(savijena ? poli : nesavijena, tol);
    if (prava) geometrija.SetNormala(CVektor::zVektor, tol);
    return savijena;
}
