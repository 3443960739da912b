/*
 * Changes one measure of a pad footing and keeps the dependent values in step. A new side length
 * rebuilds the series and may move or shrink the column, while column measures that do not fit are
 * refused. Every change that is not refused ends with the slope angles being recomputed.
 */
#include "elementwizards/footing/MereTemeljneStope.h"
#include "elementwizards/footing/WizardTemeljnaStopa.h"
#include "geometryzvx/primitives/Toler.h"

#include <cmath>
#include <numbers>

namespace
{
double Ugao(double d, double delilac)
{
    // A column flush with the edge leaves no run, so the slope counts as upright. A rise of 0.2
    // over a run of 0.8 gives about 14 degrees.
    return CToler::Jednaki(delilac, 0.0, CToler::gDefltTol) ? std::numbers::pi / 2 : std::atan(d / delilac);
}

// a (duzinaX) or b of the footing with the column's side and centre along it.
struct SStrana
{
    // References into the wizard: writing through them changes the footing itself.
    double& duzina;
    double& stub;
    double& centar;
    CPodaciTriSegmentaSerije& serija;
};

SStrana Strana(CWizardTemeljnaStopa& w, bool poX)
{
    if (poX) return {w.m_dA, w.m_dAs, w.m_dXs, w.m_serija1};
    return {w.m_dB, w.m_dBs, w.m_dYs, w.m_serija2};
}

// The new length is split 30/40/30 over the three segments, so 2 becomes 0.6, 0.8 and 0.6. If the
// series cannot be built, length and segments are restored and ermBezSerije is returned.
ERezultatMere Duzina(CWizardTemeljnaStopa& w, bool poX, double v)
{
    SStrana s = Strana(w, poX);
    if (CToler::Jednaki(v, s.duzina, CToler::gDefltTol)) return ermOdbijena;
    const double stara = s.duzina;
    double stareDuzine[3];
    for (int i = 0; i < 3; ++i)
        stareDuzine[i] = s.serija.m_segmenti[i].m_dDuzina;
    s.duzina = v;
    const double udeli[3] = {0.3, 0.4, 0.3};
    for (int i = 0; i < 3; ++i)
        s.serija.m_segmenti[i].m_dDuzina = udeli[i] * v;
    ERezultatMere rezultat = ermPrimljena;
    if (!w.IzracunajSerije(false))
    {
        s.duzina = stara;
        for (int i = 0; i < 3; ++i)
            s.serija.m_segmenti[i].m_dDuzina = stareDuzine[i];
        // The line of the direction that was built with the refused value is built again.
        w.IzracunajSerije(false);
        rezultat = ermBezSerije;
    }
    // A column reaching past the new side is centred first. If it is still too wide, as 1.2 on a
    // side of 1, it shrinks to a quarter, 0.25.
    if (s.stub / 2 + s.centar > s.duzina) s.centar = s.duzina / 2;
    if (s.stub / 2 + s.centar >= s.duzina) s.stub = s.duzina / 4;
    return rezultat;
}
} // namespace

void IzracunajUgloveTemeljneStope(CWizardTemeljnaStopa& w)
{
    w.m_dUgaoX = Ugao(w.m_dD, w.m_dXs - w.m_dAs / 2);
    w.m_dUgaoY = Ugao(w.m_dD, w.m_dYs - w.m_dBs / 2);
}

ERezultatMere PostaviMeruTemeljneStope(CWizardTemeljnaStopa& w, int mera, double v)
{
    // The first page's ranges hold for a measured value too.
    constexpr double kMin[emtsBroj] = {0.05, 0.05, 0.05, 0, 0.05, 0.05, 0, 0};
    // Written as a negated comparison so that NaN is refused as well.
    if (mera < 0 || mera >= emtsBroj || !(v >= kMin[mera]) || v > 1000000) return ermOdbijena;
    ERezultatMere rezultat = ermPrimljena;
    switch (mera)
    {
    case emtsA:
    case emtsB:
        rezultat = Duzina(w, mera == emtsA, v);
        if (rezultat == ermOdbijena) return rezultat;
        break;
    case emtsC:
        w.m_dC = v;
        break;
    case emtsD:
        if (w.m_dD > 0 && v != 0)
            for (CPodaciOblikSipke* o : {&w.m_oblik1, &w.m_oblik2})
                if (o->GetTipOblika() == etoUSKukama) o->SetTipOblika(etoPrava);
        w.m_dD = v;
        break;
    case emtsAs:
    case emtsBs:
    {
        SStrana s = Strana(w, mera == emtsAs);
        if (v / 2 + s.centar >= s.duzina) return ermOdbijena;
        s.stub = v;
        // Widening past the near edge pushes the centre inward: side 0.6 at centre 0.2 moves to
        // 0.3.
        if (s.centar - s.stub / 2 < 0) s.centar = s.stub / 2;
        break;
    }
    case emtsXs:
    case emtsYs:
    {
        SStrana s = Strana(w, mera == emtsXs);
        if (s.stub / 2 + v > s.duzina || v - s.stub / 2 < 0) return ermOdbijena;
        s.centar = v;
        break;
    }
    default:
        return ermOdbijena;
    }
    IzracunajUgloveTemeljneStope(w);
    return rezultat;
}
