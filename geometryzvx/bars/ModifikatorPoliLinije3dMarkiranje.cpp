// End marks: a short stroke at each end of a polyline at an angle to its end direction.
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3d.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3dInterno.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"

#include <numbers>

namespace
{
CToler const& tol = CToler::gDefltTol;

bool CrtaSe(int vrsta)
{
    return vrsta >= 1 && vrsta <= 8;
}

// Kinds 1, 2, 5, 6 stand at the mark angle, 3, 4, 7, 8 at its supplement.
double UgaoVrste(int vrsta, double ugao)
{
    // Kind 7 gives v = 2 and so the supplement: with a mark angle of pi/4 it stands at 3*pi/4.
    // Kind 6 gives v = 1 and keeps pi/4.
    const int v = (vrsta - 1) % 4;
    return v < 2 ? ugao : std::numbers::pi - ugao;
}
} // namespace

CMarkiranjePoliLinije3d::CMarkiranjePoliLinije3d(AModifikatorPoliLinije3d const* pUnutrasnji)
    : AModifikatorPoliLinije3d(pUnutrasnji), m_dUgaoPokazivaca(std::numbers::pi / 4)
{
}

bool CMarkiranjePoliLinije3d::_Modifikuj(CPoliLinija3d& p, CVektor const& normala, OCArray<int>* mapa,
                                         int& uspeh) const
{
    uspeh = 1;
    const bool pocetak = CrtaSe(m_ePokazivacPocetak), kraj = CrtaSe(m_ePokazivacKraj);
    // The return value tells only whether a mark was asked for; whether each one was made goes
    // into uspeh.
    if (!pocetak && !kraj) return false;
    // Without a scale the stroke would be infinite.
    if (!(m_dMetaraPoJedinici > 0))
    {
        uspeh = 0;
        return true;
    }
    // Both axes come from the unmarked polyline, before the first stroke adds a segment to it. Odd
    // kinds pass true for the side, even kinds false.
    const CVektor osaPocetka =
        pocetak ? CSavijanjePoliLinije3d::DajPravacSavijanja(p, normala, true, m_ePokazivacPocetak % 2 == 1)
                : CVektor();
    const CVektor osaKraja =
        kraj ? CSavijanjePoliLinije3d::DajPravacSavijanja(p, normala, false, m_ePokazivacKraj % 2 == 1)
             : CVektor();
    // Paper length times the scale gives metres, and the division gives drawing units: 0.1 at
    // scale 50 with 0.001 m per unit is 5000 units.
    const double duzina = m_dDuzinaPokazivaca * m_dRazmera / m_dMetaraPoJedinici;
    // A failure at one end does not stop the other; it only clears uspeh.
    if (pocetak &&
        !_Markiraj(p, mapa, UgaoVrste(m_ePokazivacPocetak, m_dUgaoPokazivaca), duzina, true, osaPocetka))
        uspeh = 0;
    if (kraj && !_Markiraj(p, mapa, UgaoVrste(m_ePokazivacKraj, m_dUgaoPokazivaca), duzina, false, osaKraja))
        uspeh = 0;
    return true;
}

bool CMarkiranjePoliLinije3d::_Markiraj(CPoliLinija3d& p, OCArray<int>* mapa, double ugao, double duzina,
                                        bool naPocetku, CVektor const& osa)
{
    if (p.BrojSegmenata() == 0 || osa.IsNull(tol)) return false;
    CDuz duz;
    CLuk luk;
    CTacka P;
    CVektor napolje;
    KrajPoliLinije(p, naPocetku, duz, luk, P, napolje);
    // napolje is a unit vector, so the stroke keeps the length duzina after the turn. An angle of
    // 0 would carry the bar straight on.
    const CDuz crta(P, P + Rotiran(napolje * duzina, ugao, osa));
    return DodajNaKraj(p, mapa, crta, naPocetku, dsPokazivac);
}
