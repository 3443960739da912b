/*
 * Asks for two points and builds a cutting line whose direction depends on its slope, not on which
 * end was picked first. The prompts repeat until the points differ. The direction is judged on a
 * copy in the UCS, while the caller gets the untransformed line.
 */
#include "cmdsections/UnosLinijePreseka.h"
#include "command/core/Ads.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "host/AcDb.h"

#include <cmath>

namespace
{
// RTNORM with the point, RTCAN; other answers ask again.
int Tacka(const wchar_t* prompt, CTacka& tacka, const CTacka* osnova)
{
    for (;;)
    {
        int opcija = -1;
        const int r = CAds::GetPoint3d(prompt, L"", opcija, tacka, osnova);
        if (r == RTNORM || r == RTCAN) return r;
    }
}
} // namespace

int UnosLinijePreseka(CDuz& linija)
{
    CTacka prva, druga;
    if (Tacka(ZA_PREVOD(L"Prva tacka"), prva, nullptr) != RTNORM) return 0;
    do
        if (Tacka(ZA_PREVOD(L"Krajnja tacka"), druga, &prva) != RTNORM) return 0;
    while (!druga.IsNotEqual(prva, CToler::gDefltTol));

    linija = CDuz(prva, druga);
    CGabarit gabarit;
    linija.GetGabarit(gabarit);
    CProveraVelikihKoordinata::Provera(gabarit);

    CDuz uUcs = linija;
    uUcs.Transformisi(CTransform::GetConvert3dTo2d());
    const CVektor2d v(uUcs.GetTeme1().To2d(), uUcs.GetTeme2().To2d());
    // Two different points can still coincide in the UCS plane, as on a line along its Z axis;
    // such a line keeps the picked direction.
    if (v.IsNull(CToler::gDefltTol)) return 1;
    const bool vodoravna = CToler::VeciJednak(std::fabs(v.GetX()), std::fabs(v.GetY()), CToler::gDefltTol);
    // In UCS terms (0,0) to (10,3) is reversed, and so is (0,0) to (2,-5).
    if (vodoravna ? v.GetX() > 0 : v.GetY() < 0) linija.Obrni();
    return 1;
}
