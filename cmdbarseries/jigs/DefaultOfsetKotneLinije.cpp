/*
 * The offset is worked out on paper in metres, from the largest symbol plus the largest clearance,
 * then doubled and brought to drawing units. The short overload reads the scale and unit of the
 * current drawing and passes them to the long one, which does the arithmetic. Both give 0 for a
 * kind without a dimension line offset.
 */
#include "cmdbarseries/jigs/DefaultOfsetKotneLinije.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "settings/EntityDrawSettings.h"

#include <algorithm>

double gfnDefaultOfsetKotneLinije(int tipSerije, double razmera, double metaraPoJedinici)
{
    const CEntityPropertyDataSet& podesavanja = gEntDrawSett.getR();
    const CEntPrDataSet_SerijaBazna* serija = nullptr;
    if (tipSerije == 1 || tipSerije == 4)
        serija = &podesavanja.m_SerijaUPoduznomPreseku;
    else if (tipSerije == 2 || tipSerije == 5)
        serija = &podesavanja.m_SerijaUPoprecnomPreseku;
    if (!serija) return 0.0;

    // Paper sizes in metres: the larger end symbol, then the largest of the stop, the gap of
    // the dimension line and the label.
    const double simbol =
        std::max(serija->m_KotnaLinija.m_dVelicinaSimbola, serija->m_LinijaSerije.m_dVelicinaSimbola);
    const double razmak = std::max({serija->m_LinijaSerije.m_dVelicinaGranicnika,
                                    serija->m_KotnaLinija.m_dZazor, serija->m_TekstKote.VisinaKote()});
    // A symbol of 0.002 and a clearance of 0.003 at scale 50 with 0.01 m per unit give 0.005 * 2 *
    // 50 / 0.01 = 50 units.
    return (simbol + razmak) * 2.0 * razmera / metaraPoJedinici;
}

double gfnDefaultOfsetKotneLinije(int tipSerije)
{
    if (tipSerije != 1 && tipSerije != 2 && tipSerije != 4 && tipSerije != 5) return 0.0;
    // Used when there is no current document.
    double razmera = 50.0, metaraPoJedinici = 0.01;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        if (CDokument* dokument = CDokument::getR(mgr))
        {
            razmera = dokument->GetRazmera();
            metaraPoJedinici = dokument->GetKolikoJeMetaraACADUnit();
        }
    }
    return gfnDefaultOfsetKotneLinije(tipSerije, razmera, metaraPoJedinici);
}
