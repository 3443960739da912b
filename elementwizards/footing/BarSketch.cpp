/*
 * Turns the dimensions of a bar shape into a flat polyline. The constructor fixes the unit
 * direction and its normal; the build then places the two ends of the bar and the leg tops, adds
 * hook tips for hooked kinds, and joins the points in the order the kind asks for. The same call
 * writes the marked segment numbers back into the shape, so the numbers belong to that drawing
 * order.
 */
#include "elementwizards/footing/BarSketch.h"
#include "elementwizards/footing/PodaciOblikSipke.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <initializer_list>

CBarSketch::CBarSketch(const CTacka2d& pocetak, const CVektor2d& pravac, double duzina, double ugaoKuke1,
                       double ugaoKuke2, double razmera)
    : m_pocetak(pocetak), m_pravac(pravac), m_dDuzina(duzina), m_dUgaoKuke1(ugaoKuke1),
      m_dUgaoKuke2(ugaoKuke2), m_dRazmera(razmera)
{
    // Has to come before the normal is taken, which copies this length: only with unit vectors are
    // the bar length and leg height true distances.
    m_pravac.Normalizuj(CToler::gDefltTol);
    m_normala = CVektor2d(-m_pravac.GetY(), m_pravac.GetX());
}

CPoliLinija2d CBarSketch::BuildPolyline(APodaciOblikSipke& oblik)
{
    m_poli.BrisiSve();
    // A leg of 0.5 m at 0.01 m per unit stands 50 units high.
    const double h = oblik.m_dH1 / m_dRazmera;
    const CTacka2d p = m_pocetak, q = m_pocetak + m_pravac * m_dDuzina;
    const CTacka2d ph = p + m_normala * h, qh = q + m_normala * h;
    // Each segment joins the end of the polyline it touches.
    auto duzi = [this](std::initializer_list<CTacka2d> tacke)
    {
        const CTacka2d* prethodna = nullptr;
        for (const CTacka2d& t : tacke)
        {
            if (prethodna)
                m_poli.DodajDuzBezProvereSamopresec(CDuz2d(*prethodna, t), CToler::gDefltTol, true);
            prethodna = &t;
        }
    };
    switch (oblik.GetTipOblika())
    {
    case etoPrava:
        duzi({p, q});
        oblik.m_nSegment1 = oblik.m_nSegment2 = -1;
        break;
    case etoU:
        duzi({ph, p, q, qh});
        oblik.m_nSegment1 = oblik.m_nSegment2 = -1;
        break;
    case etoZatvoren:
        duzi({qh, q, p, ph, qh});
        // Segments count from 0 in drawing order: qh-q is 0, q-p is 1, p-ph is 2, so the top side
        // ph-qh is 3.
        oblik.m_nSegment1 = 3;
        oblik.m_nSegment2 = -1;
        break;
    case etoZatvorenSPreklopom:
        duzi({q, qh, ph, p, q, qh});
        // Starting at q makes the top side segment 1; the leg q-qh is drawn twice, as segments 0
        // and 4, which is the overlap.
        oblik.m_nSegment1 = 1;
        oblik.m_nSegment2 = -1;
        break;
    case etoUSKukama:
    case etoUSDveKuke:
    {
        const double l1 = oblik.m_dL1 / m_dRazmera;
        const double l2 = (oblik.GetTipOblika() == etoUSKukama ? oblik.m_dL1 : oblik.m_dL2) / m_dRazmera;
        // The hooks mirror each other about the middle of the bar when the angles are equal.
        CVektor2d kuka1 = m_pravac, kuka2 = -m_pravac;
        // At angle 0 each hook runs along the top towards the other leg; the opposite signs turn
        // them as mirror images.
        kuka1.Rotacija(m_dUgaoKuke1);
        kuka2.Rotacija(-m_dUgaoKuke2);
        duzi({ph + kuka1 * l1, ph, p, q, qh, qh + kuka2 * l2});
        // Six points give five segments, so the hooks are the first and the last.
        oblik.m_nSegment1 = 0;
        oblik.m_nSegment2 = 4;
        break;
    }
    default:
        break;
    }
    return m_poli;
}
