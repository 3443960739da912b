/*
 * Changes one dimension of the strip footing at a time and keeps the bar series, the wall and the
 * slope angles in step with it. A measured length first passes stricter tests, then takes the same
 * path as a typed one. That path stores the value before it builds the series, so a failed build
 * has to put the old value back.
 */
#include "elementwizards/footing/MereTemeljneTrake.h"
#include "elementwizards/footing/WizardTemeljnaTraka.h"
#include "geometryzvx/primitives/Toler.h"

#include <cmath>
#include <numbers>

namespace
{
double* Vrednost(CWizardTemeljnaTraka& w, int mera)
{
    switch (mera)
    {
    case emttA:
        return &w.m_dSirina;
    case emttC:
        return &w.m_dVisina;
    case emttD:
        return &w.m_dVisinaNagiba;
    case emttL:
        return &w.m_dDuzina;
    case emttX:
        return &w.m_dPolozajZida;
    case emttB:
        return &w.m_dSirinaZida;
    default:
        return nullptr;
    }
}
} // namespace

void IzracunajUgloveTemeljneTrake(CWizardTemeljnaTraka& w)
{
    const double pola = std::numbers::pi / 2;
    const double d = w.m_dVisinaNagiba, x = w.m_dPolozajZida;
    const double desno = w.m_dSirina - x - w.m_dSirinaZida;
    // The test keeps x = 0 out of the division. With a = 2, x = 0.8, b = 0.4 and a rise of 0.4
    // both sides are 0.8 wide, so both angles are atan(0.5), about 0.46.
    w.m_dUgaoNagiba1 = x > 0 ? std::atan(d / x) : pola;
    w.m_dUgaoNagiba2 = desno > 0 ? std::atan(d / std::fabs(desno)) : pola;
}

ERezultatMere PostaviMeruTemeljneTrake(CWizardTemeljnaTraka& w, int mera, double vrednost)
{
    double* polje = Vrednost(w, mera);
    if (!polje) return ermOdbijena;
    const CToler& tol = CToler::gDefltTol;
    const double a = w.m_dSirina, x = w.m_dPolozajZida, b = w.m_dSirinaZida;
    switch (mera)
    {
    case emttA:
        if (CToler::Jednaki(vrednost, a, tol)) return ermOdbijena;
        break;
    case emttB:
        if (x + vrednost > a) return ermOdbijena;
        break;
    case emttX:
        if (b + vrednost > a) return ermOdbijena;
        break;
    case emttL:
        if (CToler::Jednaki(vrednost, w.m_dDuzina, tol) || vrednost <= 0.1) return ermOdbijena;
        break;
    default:
        break;
    }
    const double staro = *polje;
    *polje = vrednost;
    ERezultatMere rezultat = ermPrimljena;
    if (!w.IzracunajSerije(false))
    {
        *polje = staro;
        // The failed build ran with the new value, so the series are built again from the restored
        // one.
        w.IzracunajSerije(false);
        rezultat = ermBezSerije;
    }
    else if (mera == emttA && w.m_dPolozajZida + w.m_dSirinaZida > w.m_dSirina)
    {
        // The width is set first because the position is worked out from it: a = 1 gives b = 0.25
        // and x = 0.5 - 0.125 = 0.375.
        w.m_dSirinaZida = w.m_dSirina / 4;
        w.m_dPolozajZida = w.m_dSirina / 2 - w.m_dSirinaZida / 2;
    }
    IzracunajUgloveTemeljneTrake(w);
    return rezultat;
}

ERezultatMere PrimeniIzmerenuDuzinuTrake(CWizardTemeljnaTraka& w, int mera, double vrednost)
{
    const CToler& tol = CToler::gDefltTol;
    const double a = w.m_dSirina, x = w.m_dPolozajZida, b = w.m_dSirinaZida;
    switch (mera)
    {
    case emttA:
        if (CToler::Jednaki(vrednost, a, tol) || !(vrednost > x + b)) return ermOdbijena;
        break;
    case emttL:
        if (CToler::Jednaki(vrednost, w.m_dDuzina, tol) || !(vrednost > 2 * a)) return ermOdbijena;
        break;
    case emttX:
        // A wall that just reaches the edge is refused here, though the typed path takes it; the
        // negated comparison refuses NaN as well.
        if (!(b + vrednost < a)) return ermOdbijena;
        break;
    case emttB:
        if (!(x + vrednost < a)) return ermOdbijena;
        break;
    default:
        break;
    }
    return PostaviMeruTemeljneTrake(w, mera, vrednost);
}
