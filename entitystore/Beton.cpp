#include "entitystore/Beton.h"
#include "entitystore/Propis.h"

#include <algorithm>
#include <cmath>

namespace
{
// Up to whole centimetres; a value a rounding error above a whole one stays that one.
double NaCentimetre(double m)
{
    return std::ceil(m * 100 - 1e-6) / 100;
}

// l_b,rqd of EN 1992-1-1 8.4.3 at the full design stress.
double OsnovnaDuzina(double d, double fykMPa, double fctk, int prianjanje)
{
    const double fyd = fykMPa / 1.15;
    const double fbd = 2.25 * (prianjanje ? 1.0 : 0.7) * fctk / 1.5;
    return d / 4 * fyd / fbd;
}

// The lap lengths of EN 1992-1-1 8.7.3 with alpha6 1.5.
double Preklop(double lb, double d)
{
    return NaCentimetre(std::max(1.5 * lb, std::max(15 * d, 0.20)));
}
} // namespace

double CBeton::GetFctk005() const
{
    return std::round(0.21 * std::cbrt(m_dFck * m_dFck) * 10) / 10;
}

bool CBeton::GetDuzineSidrenja(const CString& celik, const CString& oblArm, double& a, double& b,
                               int drugiPar, int prianjanje, const CPropis* propis) const
{
    const CPropis& p = propis ? *propis : CPropis::Ugradjeni();
    const CCelikItem* c = p.GetCelik(celik);
    const COblikovanjeArmatureItem* o = c ? c->GetOblArm(oblArm) : nullptr;
    const double fctk = GetFctk005();
    if (!o || o->GetPrecnik() <= 0 || fctk <= 0) return false;
    const double d = o->GetPrecnik();
    const double lb = OsnovnaDuzina(d, c->GetGranicaRazvlacenja() / 1000, fctk, prianjanje);
    if (drugiPar)
    {
        a = Preklop(lb, d);
        b = NaCentimetre(std::max(lb, std::max(15 * d, 0.20)));
    }
    else
    {
        // The hooked anchorage takes alpha1 = 1.0 as the straight one: 0.7 needs a cover above
        // three diameters, which slab and wall covers do not reach.
        a = b = NaCentimetre(std::max({lb, 10 * d, 0.10}));
    }
    return true;
}

double CBeton::GetPreklopZiceMreze(double d) const
{
    const double fctk = GetFctk005();
    if (d <= 0 || fctk <= 0) return 0;
    return Preklop(OsnovnaDuzina(d, 500, fctk, 1), d);
}
