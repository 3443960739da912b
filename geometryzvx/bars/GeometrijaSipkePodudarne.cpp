// Congruence of two bar geometries.
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

// Decides whether two bars have the same shape and finds the T that carries A onto B. Rings and
// spirals are compared by their measures, and T then comes from matching their frames. Polylines
// are left to CPoliLinija3d::Podudarne, except when pravaSipka is set and both are straight: then
// the bars' normals also fix the turn about the axis.
int CGeometrijaSipke::Podudarne(CGeometrijaSipke const& A, CGeometrijaSipke const& B, CTransform& T,
                                CToler const& tol, int pravaSipka)
{
    if (A.m_tip != B.m_tip) return 0;
    if (A.m_tip == tgsKrug || A.m_tip == tgsSpirala)
    {
        // m_dPreklop is compared for both types, as the lap of a ring or the pitch of a spiral.
        if (CToler::Razliciti(A.m_dPoluprecnik, B.m_dPoluprecnik, tol) ||
            CToler::Razliciti(CTacka::OdstojanjeTacaka(A.m_Tacka1, A.m_Tacka2),
                              CTacka::OdstojanjeTacaka(B.m_Tacka1, B.m_Tacka2), tol) ||
            CToler::Razliciti(A.m_dPreklop, B.m_dPreklop, tol))
            return 0;
        if (A.m_tip == tgsSpirala &&
            CToler::Razliciti(A.m_dZbirPreklopaSpirale, B.m_dZbirPreklopaSpirale, tol))
            return 0;
        CVektor osaA[3], osaB[3];
        A.Okvir(osaA);
        B.Okvir(osaB);
        T.SetJed();
        return T.PrevediSistemUSistem(osaB, B.m_Tacka1, osaA, A.m_Tacka1) ? 1 : 0;
    }
    CPoliLinija3d const& pA = A.m_PoliLinija3d;
    CPoliLinija3d const& pB = B.m_PoliLinija3d;
    if (!pravaSipka || !pA.DaLiJeLinija(tol) || !pB.DaLiJeLinija(tol))
        return CPoliLinija3d::Podudarne(pA, pB, T, tol);
    // Straight bars: the first segment along x, the normal along y.
    CDuz dA, dB;
    CLuk luk;
    pA.GetSegment(0, dA, luk, tol);
    pB.GetSegment(0, dB, luk, tol);
    // Only the first segments are compared here; the rest is settled by the nodes at the end.
    if (CToler::Razliciti(dA.Duzina(), dB.Duzina(), tol)) return 0;
    auto okvir = [&](CDuz const& d, CVektor const& normala, CVektor ose[3])
    {
        ose[0] = d.GetVektor();
        ose[0].Normalizuj(tol);
        ose[1] = normala;
        ose[2] = ose[0] * ose[1];
        ose[2].Normalizuj(tol);
    };
    CVektor osaA[3], osaB[3];
    okvir(dA, A.m_Normala, osaA);
    okvir(dB, B.m_Normala, osaB);
    T.SetJed();
    if (!T.PrevediSistemUSistem(osaB, dB.GetTeme1(), osaA, dA.GetTeme1())) return 0;
    // T was built from the first segments and the normals alone, so it is tried on a copy of A,
    // whose nodes must then match those of B.
    CPoliLinija3d kopija(pA);
    kopija.Transformisi(T);
    return kopija.PodudarniCvorovi(pB, tol) ? 1 : 0;
}
